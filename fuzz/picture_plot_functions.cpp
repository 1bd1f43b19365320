// The picture plot's graph functions as main memory may hold them: the
// input is cut into five pieces stored as the variables py1..py5 of
// "system" (byte 0 picks for each whether it is stored as a user function
// as it stands or converted from its bytes as text), then the Graph Editor
// reads them into its lines, the checked lines become function objects, and
// G-Solve searches the first function for its roots and extrema over a
// small view window. Nothing may read past a variable, and every answer of
// a search is 0, 21 or an evaluation error.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphFunction.h"
#include "apps/pictureplot/PPGraphDialog.h"
#include "apps/pictureplot/PPGraphFunctions.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

long breakTestsLeft = 0;

void CheckAnswer(int e) {
    if (e < 0) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8 * 1024) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        fuzz::startToolkit();
        SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        return true;
    }();
    (void)started;
    do_free_all();
    BMCSFreeBlock();
    if (BMCSInitial() != 0) std::abort();
    breakTestsLeft = 4000;

    const uint8_t how = data[0];
    const size_t piece = (size - 1) / 5;
    for (int n = 1; n <= 5; ++n) {
        const uint8_t* p = data + 1 + piece * static_cast<size_t>(n - 1);
        std::vector<unsigned char> bytes(p, p + piece);
        unsigned char name[16] = {};
        SetFunctionString(name, ppgraph::kGraphCode, n);
        if (how & (1 << (n - 1))) {
            // Raw: the variable as main memory would hold it.
            bytes.resize((bytes.size() + 3) / 4 * 4 + 4, 0);
            BMCSCreateVariable("system", name, MCS_TYPE_FUNCTION, static_cast<uint32_t>(bytes.size()), bytes.data());
        } else {
            std::string text(bytes.begin(), bytes.end());
            text = text.substr(0, text.find('\0'));
            _GRAPHTYPE type{};
            type.type = ppgraph::kGraphCode;
            type.checked = static_cast<uint8_t>(how >> 5 & 1);
            type.color = static_cast<uint16_t>(n * 0x1111);
            PPStoreMCSGraph(n, text.c_str(), type);
        }
    }

    // The editor over them; its checked lines as function objects.
    auto* dialog = new PPGraphDialog(17);
    dialog->UpdateGObject();
    QDString first;
    for (gobject* o : dialog->functions)
        if (auto* f = dynamic_cast<gfunction*>(o); f && first.IsEmpty()) first = f->AsString();
    delete dialog;

    // G-Solve of the first function with text.
    unsigned char* code = nullptr;
    unsigned char* second = nullptr;
    _GRAPHTYPE type{};
    std::string stored;
    for (int n = 1; n <= 5 && stored.empty(); ++n)
        if (PPGetMCSGraph(n, code, second, type) && code) stored = reinterpret_cast<const char*>(code);
    if (!stored.empty()) {
        using namespace graphbcd;
        auto* window = new PicturePlotGraphModuleWindow(KitRect(0, 0, 319, 527), nullptr, nullptr, nullptr, true);
        window->viewWindow.xmin = Num(-2);
        window->viewWindow.xmax = Num(2);
        window->viewWindow.xdot = Text("0.25");
        window->viewWindow.ymin = Num(-2);
        window->viewWindow.ymax = Num(2);
        window->viewWindow.ydot = Text("0.25");
        window->solveFunctions[0] = new GraphFunction(GK_X | GK_OWNS_TEXT, stored.c_str(), 4, 0, 0xBDE0);
        window->solveCount = 1;
        window->solvePoint = new _COORD_();
        obcd target = Num(0), start = window->viewWindow.xmin, result = ErrorValue(3);
        for (int i = 0; i < 3; ++i) {
            const int e = window->GraphSolveX(609, target, start, result, 3060);
            CheckAnswer(e);
            if (e != 0) break;
        }
        for (int kind : {3061, 3062}) {
            obcd from = window->viewWindow.xmin, found = ErrorValue(3);
            CheckAnswer(window->GraphSolveM(kind, 609, from, found));
        }
        delete window;
    }
    KitMessage m;
    while (KitThing::MessageQueue()->PopNoIdle(&m)) {
    }
    return 0;
}
