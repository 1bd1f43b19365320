// Graph function records and the sheet names live in main memory, which
// whole-state files, documents and exported data fill: any bytes may stand
// there. Finding a function, loading the editor's lines from the records
// and saving them back, and the graph window making items of the checked
// records and drawing them (for a quarter of the inputs, by their hash) must
// answer, never read outside a variable. A budget of break tests bounds the
// drawing.
//
// Input: records as [form byte][number byte][size byte][size bytes of
// data] while bytes remain, the form choosing y, x, r, the shade form, xt,
// yt or the sheet names (form 6: the data becomes the "Sheet" list's
// elements, 16 bytes each).
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/SystemHooks.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

long breakTestsLeft = 0;

int noWindow(const char*, const char*, bool) { return 1002; }

// The graph window the items are drawn in, made once and small (the curves
// are worked out column by column); its engine keeps no item between runs.
GraphWindow* graphWindow() {
    static GraphWindow* window = [] {
        SetErrorWindowPresenter(noWindow);
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        auto* w = new GraphWindow(KitRect(0, 28, 127, 127), nullptr, false);
        KitThing::Presentation()->Add(w, 0);
        return w;
    }();
    return window;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    fuzz::startToolkit();
    fuzz::startCasHeap();
    do_free_all();
    if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
    static const char* const kForms[] = {"y", "x", "r", "\xED\xB9", "xt", "yt"};
    size_t i = 0;
    while (i + 3 <= size) {
        const uint8_t form = data[i] % 7;
        const int n = data[i + 1] % 24;
        const size_t length = data[i + 2];
        i += 3;
        const size_t take = length < size - i ? length : size - i;
        // An exact-size copy, so a read past the variable is caught.
        const std::vector<unsigned char> bytes(data + i, data + i + take);
        i += take;
        if (form == 6) {
            char folder[9] = "system", name[9] = "Sheet";
            if (ClibCreateList(folder, name, 16, 6, 5) == 0)
                for (uint32_t k = 0; k < 6 && k * 16 < bytes.size(); ++k) {
                    unsigned char element[16] = {};
                    std::memcpy(element, bytes.data() + k * 16, std::min<size_t>(16, bytes.size() - k * 16));
                    ClibSetListData("system", "Sheet", 16, k, 5, element);
                }
            continue;
        }
        unsigned char name[12];
        GraphFunctionName(kForms[form], n, name);
        BMCSCreateVariable("system", name, MCS_TYPE_FUNCTION, static_cast<uint32_t>(bytes.size()), bytes.data());
    }
    for (int n = 0; n <= 21; ++n) {
        const unsigned char* first = nullptr;
        const unsigned char* second = nullptr;
        _GRAPHTYPE flags;
        GetMCSGraph(n, &first, &second, &flags);
        GetGraphFunctionColor(flags.type, n);
        GetChecked(flags.type, n);
    }
    {
        auto* client = new KitWindow(KitRect(0, 60, 319, 300), 0);
        GraphNoteBook book(KitRect(0, 40, 319, 300), client);
        book.AddCurrentPageClient(0);
        book.CreateLine();
        book.SaveFunction(false, false);
        for (int k = 0; k < GraphNoteBook::kSheets; ++k)
            book.RemovePageClient(static_cast<unsigned char>(k));
        delete client;
    }
    {
        // The items of the checked records, drawn in a fresh view window.
        const obcd zero{};
        for (int k = 0; k < 11; ++k) CreateSystemReal(ViewWindowRealName(k), &zero);
        CreateSystemReal(ViewWindowAngleUnitName(), &zero);
        InitialViewWin();
        GraphDraw& engine = *graphWindow()->drawEngine;
        breakTestsLeft = 20000;
        SysGlobalSet(kSysBusyPhase, 1);
        SysGlobalSet(kSysBreakSeen, 0);
        // Drawn for a quarter of the inputs (by their hash): the drawing
        // costs more than all the reading, and the items are made of the
        // records for every input below.
        if (fuzz::oneInFour(data, size)) {
            KitMessage draw(SignalType(3097), graphWindow(), nullptr, 3097);
            graphWindow()->Message(draw);
            KitThing::MessageQueue()->Flush();
            engine.DeleteAllGraph();
        }
        engine.AddAllMCSGraphs();
        engine.DeleteAllGraph();
        SysGlobalSet(kSysBusyPhase, 0);
        SysGlobalSet(kSysBreakSeen, 0);
    }
    QD_destroy_system();
    BMCSFreeBlock();
    return 0;
}
