/*
 * Derives a view window for a function and stores it only when every step succeeds. AutoZoom picks
 * the function, given as text or found on the current sheet, and passes its plain form to
 * SolveDerivative for the x range. AutoViewWindow then fits the y range to the tokenised form
 * through AutoZoomY, working on a local copy of the window.
 */
#include "apps/table/AutoZoom.h"

#include "apps/graph-app/GraphWindowQueries.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/graph/YViewWindowWiden.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/table/AutoZoomY.h"
#include "apps/table/SolveDerivative.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/QDModuleWindow.h"

using namespace graphbcd;

namespace {

constexpr int kAZFunctionsPerSheet = 20;
constexpr int kAZErrRange = 84, kAZErrCannotSolve = 27, kAZErrUndefinedWindow = 85;

bool azIsYType(int type) {
    return type == 3123 || type == 3127 || type == 3129 || type == 3131 || type == 3133;
}

void azPurge(KitThing* window) {
    if (KitMessageQueue* queue = KitThing::MessageQueue(); queue && window)
        queue->Purge(window);
}

} // namespace

int AutoViewWindow(const QDString& tokenised, const obcd& lo, const obcd& hi, bool* rangeFailed) {
    if (rangeFailed)
        *rangeFailed = false;
    _ViewWindow w{};
    LoadVWin(w);
    w.xmin = lo;
    w.xmax = hi;
    if (Check1e98(w.xmin) || Check1e98(w.xmax)) {
        if (rangeFailed)
            *rangeFailed = true;
        return kAZErrRange;
    }
    w.xdot = Div(graphbcd::Sub(w.xmax, w.xmin), Num(GraphClientWidth()));
    const int e = Exponent(w.xdot);
    // The scale is a power of ten some tens of dots wide: an xdot of 0.1 has leading digit 1 and
    // gives 1, while 0.2 gives 10.
    const bool leadingOne = Less(Div(w.xdot, Exp10(Num(e))), Num(2));
    w.xscale = Exp10(Num(leadingOne ? e + 1 : e + 2));
    const int full = IsGraphFullScreen();
    // The y range is put in its full-screen form for the fitting and turned back before storing,
    // so the two calls must stay paired.
    if (full)
        YViewWindowWiden(w, 0, 0, 1);
    if (const int fit = AutoZoomY(tokenised.Text(), w))
        return fit;
    if (full)
        YViewWindowWiden(w, 0, 1, 1);
    StoreVWin(w);
    // Only now: a failure above leaves the window marked undefined rather
    // than defined with its old values.
    SetUndefined(0);
    return 0;
}

int AutoZoom(KitThing* window, const char* text) {
    const auto* module = dynamic_cast<QDModuleWindow*>(window);
    // A null window or one that is no QDModuleWindow counts as type 0 and takes the graph function
    // path.
    const int moduleType = module ? module->ModuleType() : 0;
    QDString plain, tokenised;
    if (moduleType == 199 || moduleType == 255) {
        if (!text || !*text)
            return 1;
        int status = 0;
        plain = QDString(text);
        tokenised = ConvertToInterMediate(plain, &status);
        if (status || tokenised.IsEmpty())
            return 1;
    } else {
        bool found = false;
        for (int i = 1; i <= kAZFunctionsPerSheet && !found; ++i) {
            const unsigned char* first = nullptr;
            const unsigned char* second = nullptr;
            _GRAPHTYPE record;
            // Records are numbered from 1 across the sheets: with Sheet() at 2 the loop reads 41
            // to 60.
            if (!GetMCSGraph(Sheet() * kAZFunctionsPerSheet + i, &first, &second, &record) || !record.checked)
                continue;
            // The first ticked function ends the search even when its type is unsuitable; plain
            // then stays empty and the request is dropped below.
            found = true;
            if (azIsYType(record.type) && first && *first) {
                tokenised = QDString(reinterpret_cast<const char*>(first));
                plain = ConvertToAscii(first);
            }
        }
        if (plain.IsEmpty()) {
            azPurge(window);
            azPurge(window);
            return 1;
        }
    }
    QDString d1, d2, list;
    int count = 0, undefinedWindow = 0;
    obcd lo{}, hi{};
    int e = SolveDerivative(plain, d1, d2, list, count, lo, hi, undefinedWindow, 1);
    if (e == 0 && !undefinedWindow) {
        // Called with a defined window: there is no range to derive.
        azPurge(window);
        azPurge(window);
        return 1;
    }
    if (e == 0) {
        bool rangeFailed = false;
        e = AutoViewWindow(tokenised, lo, hi, &rangeFailed);
        // An x range that is too large ends without an error window, unlike an error from the
        // fitting.
        if (rangeFailed) {
            azPurge(window);
            azPurge(window);
            return 1;
        }
        if (e == 0)
            return 0;
    }
    azPurge(window);
    // A failed search is reported as an undefined window, the condition the user can act on; other
    // codes are shown unchanged.
    ErrWin(e == kAZErrCannotSolve ? kAZErrUndefinedWindow : e, 0);
    azPurge(window);
    return 1;
}
