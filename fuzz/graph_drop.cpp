// Graphs dropped onto the graph window as text (from the desktop, a
// document or another application) are converted, drawn in the variable
// they use and removed again: any text must end with a result code, never a
// crash or a hang. A budget of break tests bounds every evaluation.
//
// Byte 0: bits 0-1 the kind word (y=f(x), x=f(y), polar, parametric), bit 2
// temporary, bits 4-7 the break-test budget (in thousands, plus one). The
// rest is the text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/QDString.h"
#include "core/SystemHooks.h"
#include "core/storage/MCSStore.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"

namespace {

long breakTestsLeft = 0;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 300) return 0;
    static GraphWindow* window = [] {
        fuzz::startCasHeap();
        fuzz::startToolkit();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        const obcd zero{};
        for (int i = 0; i < 11; ++i) CreateSystemReal(ViewWindowRealName(i), &zero);
        CreateSystemReal(ViewWindowAngleUnitName(), &zero);
        InitialViewWin();
        auto* w = new GraphWindow(KitRect(0, 28, 319, 460), nullptr, false);
        KitThing::Presentation()->Add(w, 0);
        return w;
    }();
    static const unsigned kinds[4] = {0x108, 0x208, 0x40A, 0x409};
    const unsigned setup = data[0];
    breakTestsLeft = (static_cast<long>(setup >> 4) + 1) * 1000;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (text.find('\0') != std::string::npos) return 0;

    GraphDraw& engine = *window->drawEngine;
    engine.quietDrop = 1;
    SysGlobalSet(kSysBusyPhase, 1);
    SysGlobalSet(kSysBreakSeen, 0);
    const int code = engine.DrawDropGraph(QDString(text.c_str()), kinds[setup & 3], (setup >> 2) & 1, 0x633F);
    if (code != 0 && code != 1) std::abort();
    engine.DeleteAllGraph();
    SysGlobalSet(kSysBusyPhase, 0);
    SysGlobalSet(kSysBreakSeen, 0);
    do_free_all();
    return 0;
}
