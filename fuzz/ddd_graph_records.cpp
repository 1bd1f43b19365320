// The 3D functions, the lists "Sheet3D" and "Graph3D" and the 3D view
// window live in main memory, which whole-state files, documents and
// exported data fill: any bytes may stand there. What the 3D editor and
// graph read of them is read without building their windows: the sheet
// names and the current sheet, every function found (its records' code as
// the editor shows it and the graph takes it, then stored back as the
// editor's line stores it), the view window loaded and checked for both
// kinds of surface, and the checked functions evaluated at a few points of
// the window's ranges as the drawing evaluates its grid. Nothing may read
// outside a variable; a budget of break tests bounds the evaluations.
//
// Input: records as [form byte][number byte][size byte][size bytes of
// data] while bytes remain. Forms 0-3 are the variables z, Xst, Yst and Zst
// of function 1-40; form 4 fills "Sheet3D" (16 bytes an element), form 5
// "Graph3D" (4 bytes), form 6 the view-window real chosen by the number
// byte (its bytes taken as the value).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/conics3d/DDDGraphRecords.h"
#include "apps/conics3d/ViewWindow3DCheck.h"
#include "apps/graph-app/ViewWindowDialog3D.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/GraphEval.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"
#include "core/SystemHooks.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "system/SystemReals.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

long breakTestsLeft = 0;

struct FreeFlat {
    void operator()(unsigned char* p) const { std::free(p); }
};

// The records' code of function n as text, copied at once: the pointers go
// stale with the next store.
struct Found {
    int n = 0;
    _GRAPHTYPE flags{};
    std::string code[3];
};

// The text the editor's line takes back in: converted, parsed, and stored
// under the record's own name with its flags.
void StoreBack(const char* name, const std::string& text, const _GRAPHTYPE& flags) {
    int status = 0;
    ConvertToInterMediate(QDString(text.c_str()), &status);
    if (status) return;
    int parseCode = 0, parsePosition = 0;
    const QDExpression parsed(QDString(text.c_str()), &parseCode, 0, &parsePosition, 0);
    if (parseCode) return;
    unsigned char bytes[8];
    std::memcpy(bytes, &flags, 8);
    int position = 0;
    InterMediate_ConvertMacro2("system", name, text.c_str(), InterMediate_GraphArg(name), bytes, &position);
}

// The function at the corners and the middle of the ranges, as the drawing
// evaluates its grid.
void Evaluate(const Found& f, const _ViewWindow3D& view) {
    const bool param = f.flags.type == GRAPH_TYPE_PARAM;
    const obcd lo1 = param ? view.smin : view.xmin, hi1 = param ? view.smax : view.xmax;
    const obcd lo2 = param ? view.tmin : view.ymin, hi2 = param ? view.tmax : view.ymax;
    for (int k = 0; k < (param ? 3 : 1); ++k) {
        int code = 0;
        const std::unique_ptr<unsigned char, FreeFlat> flat(extern_str_to_flat(f.code[k].c_str(), std::malloc, &code));
        if (!flat) continue;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                obcd u = i == 0 ? lo1 : i == 1 ? graphbcd::Div(graphbcd::Add(lo1, hi1), graphbcd::Num(2)) : hi1;
                obcd v = j == 0 ? lo2 : j == 1 ? graphbcd::Div(graphbcd::Add(lo2, hi2), graphbcd::Num(2)) : hi2;
                graph_calc_3d(flat.get(), param ? "s" : "x", param ? "t" : "y", &u, &v, 0);
            }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    static const bool started = [] {
        fuzz::startToolkit();
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        // The lists and the view window as a reset leaves them, before the
        // input overwrites parts of them.
        char folder[9] = "system";
        char sheetList[9] = "Sheet3D", graphList[9] = "Graph3D";
        ClibCreateList(folder, sheetList, 16, 6, 5);
        ClibCreateList(folder, graphList, 4, 1, 5);
        _ViewWindow3D initial{};
        InitialViewWin3D(initial);
        for (int row = 0; row < 14; ++row)
            CreateSystemReal(ViewWindow3DRealName(row), &ViewWindow3DField(initial, row));
        fuzz::keepMainMemory();
        return true;
    }();
    (void)started;
    // That main memory afresh for each input.
    fuzz::restoreMainMemory();
    do_free_all();

    static const char* const kForms[] = {"z", "Xst", "Yst", "Zst"};
    size_t i = 0;
    while (i + 3 <= size) {
        const uint8_t form = data[i] % 7;
        const int n = 1 + data[i + 1] % 40;
        const size_t length = data[i + 2];
        i += 3;
        const size_t take = std::min(length, size - i);
        // An exact-size copy, so a read past the variable is caught.
        const std::vector<unsigned char> bytes(data + i, data + i + take);
        i += take;
        if (form < 4) {
            char name[12];
            std::snprintf(name, sizeof name, "%s%d", kForms[form], n);
            BMCSCreateVariable("system", reinterpret_cast<unsigned char*>(name), MCS_TYPE_FUNCTION,
                               static_cast<uint32_t>(bytes.size()), bytes.data());
        } else if (form == 4) {
            for (uint32_t k = 0; k < 6 && k * 16 < bytes.size(); ++k) {
                unsigned char element[16] = {};
                std::memcpy(element, bytes.data() + k * 16, std::min<size_t>(16, bytes.size() - k * 16));
                ClibSetListData("system", "Sheet3D", 16, k, 5, element);
            }
        } else if (form == 5) {
            unsigned char element[4] = {};
            if (!bytes.empty())
                std::memcpy(element, bytes.data(), std::min<size_t>(4, bytes.size()));
            ClibSetListData("system", "Graph3D", 4, 0, 5, element);
        } else {
            obcd value{};
            if (!bytes.empty())
                std::memcpy(&value, bytes.data(), std::min(sizeof value, bytes.size()));
            WriteSystemRealData(ViewWindow3DRealName(n % 14), &value);
        }
    }

    // The editor's tabs and page.
    for (int k = 0; k < 6; ++k) {
        char name[32] = {};
        GetSheetNameElement("Sheet3D", k, name);
    }
    (void)Sheet3();
    // The view window, as the graph checks it before drawing either kind.
    _ViewWindow3D view{};
    LoadVWin3D(view);
    ViewWindow3DCounts counts;
    const bool surfaces = CheckViewWin3D(view, false, counts) == 0;
    const bool parametric = CheckViewWin3D(view, true, counts) == 0;

    std::vector<Found> found;
    for (int n = 1; n <= 40; ++n) {
        unsigned char *a, *b, *c;
        Found f;
        f.n = n;
        if (!DDDGetMCSGraph(n, a, b, c, f.flags)) continue;
        const unsigned char* parts[3] = {a, b, c};
        for (int k = 0; k < 3; ++k)
            if (parts[k]) f.code[k] = reinterpret_cast<const char*>(parts[k]);
        found.push_back(std::move(f));
    }
    breakTestsLeft = 2000;
    SysGlobalSet(kSysBusyPhase, 1);
    SysGlobalSet(kSysBreakSeen, 0);
    for (const Found& f : found)
        if (f.flags.checked && (f.flags.type == GRAPH_TYPE_PARAM ? parametric : surfaces)) Evaluate(f, view);
    SysGlobalSet(kSysBusyPhase, 0);
    SysGlobalSet(kSysBreakSeen, 0);
    for (const Found& f : found) {
        static const char* const kParts[] = {"Xst", "Yst", "Zst"};
        const bool param = f.flags.type == GRAPH_TYPE_PARAM;
        for (int k = 0; k < (param ? 3 : 1); ++k) {
            if (f.code[k].empty()) continue;
            const std::string text = ConvertToAscii(reinterpret_cast<const unsigned char*>(f.code[k].c_str())).Text();
            if (text.empty()) continue;
            char name[12];
            std::snprintf(name, sizeof name, "%s%d", param ? kParts[k] : "z", f.n);
            StoreBack(name, text, f.flags);
        }
    }
    do_free_all();
    return 0;
}
