// The 3D functions, the lists "Sheet3D" and "Graph3D" and the 3D view
// window live in main memory, which whole-state files, documents and
// exported data fill: any bytes may stand there. Finding the functions,
// the 3D editor loading its lines and storing them back, and the 3D graph
// window drawing the selected ones (then turning, tracing and zooming)
// must answer, never read outside a variable. A budget of break tests
// bounds the drawing.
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
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/conics3d/DDDGraphNoteBook.h"
#include "apps/conics3d/DDDGraphRecords.h"
#include "apps/conics3d/DDDGraphWindow.h"
#include "apps/graph-app/ViewWindowDialog3D.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphFunctionRecords.h"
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
int noDialog(short, bool, obcd& p, obcd& q) {
    p = obcd{};
    q = obcd{};
    return 1002;
}

DDDGraphWindow* graphWindow() {
    static DDDGraphWindow* window = [] {
        SetErrorWindowPresenter(noWindow);
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        gDDDValueDialog = noDialog;
        auto* w = new DDDGraphWindow(KitRect(0, 28, 319, 460), nullptr);
        KitThing::Presentation()->Add(w, 0);
        return w;
    }();
    return window;
}

void send(DDDGraphWindow* w, unsigned short type, unsigned short data) {
    KitMessage m(type, w, nullptr, data);
    w->Message(m);
    KitThing::MessageQueue()->Flush();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    fuzz::startToolkit();
    fuzz::startCasHeap();
    do_free_all();
    if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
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
    for (int n = 1; n <= 40; ++n) {
        unsigned char *a, *b, *c;
        _GRAPHTYPE g;
        DDDGetMCSGraph(n, a, b, c, g);
    }
    {
        auto* client = new KitWindow(KitRect(0, 60, 319, 300), 0);
        DDDGraphNoteBook book(KitRect(0, 40, 319, 300), client);
        book.AddCurrentPageClient(0);
        book.CreateLine();
        book.SaveFunction(0);
        for (int k = 0; k < DDDGraphNoteBook::kSheets; ++k)
            book.RemovePageClient(static_cast<unsigned char>(k));
        delete client;
    }
    {
        DDDGraphWindow* w = graphWindow();
        breakTestsLeft = 20000;
        SysGlobalSet(kSysBusyPhase, 1);
        SysGlobalSet(kSysBreakSeen, 0);
        send(w, SignalType(3101), 3101);
        for (unsigned short key : {609, 606, 43, 122})
            send(w, 31, key);
        send(w, SignalType(3008), 3008);
        for (unsigned short key : {608, 607, 13, 27})
            send(w, 31, key);
        send(w, SignalType(3068), 3068);
        send(w, 31, 27);
        // Nothing of this input stays for the next.
        w->ClearDrawing();
        SysGlobalSet(kSysBusyPhase, 0);
        SysGlobalSet(kSysBreakSeen, 0);
    }
    QD_destroy_system();
    BMCSFreeBlock();
    return 0;
}
