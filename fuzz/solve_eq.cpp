// The numeric solver's stored equation comes from main memory, which an
// imported file may have filled: an item "SolveEq" of any bytes and size,
// with or without a zero byte, must open the solver window with some text
// (never reading past the item) and lay out its rows or report an error,
// never crash or hang. A budget of break tests bounds every evaluation.
//
// Byte 0: bits 0-2 the break-test budget (in thousands, plus one), bit 3
// pads the item with zero bytes instead of blanks. The rest is the item.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/addins/numsolve/NumSolveBounds.h"
#include "apps/addins/numsolve/NumSolveEquation.h"
#include "apps/addins/numsolve/NumSolveWindow.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/SystemHooks.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

long breakTestsLeft = 0;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 400) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        fuzz::startToolkit();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        // Errors are answered at once: a message window would wait.
        SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        if (InitNumSolve() != 0) std::abort();
        return true;
    }();
    (void)started;
    const unsigned setup = data[0];
    breakTestsLeft = (static_cast<long>(setup & 7) + 1) * 1000;
    std::string item(reinterpret_cast<const char*>(data + 1), size - 1);
    // Main memory keeps sizes in whole words.
    item.resize((item.size() + 3) & ~size_t{3}, (setup & 8) ? '\0' : ' ');
    BMCSDeleteVariable("system", "SolveEq");
    if (!item.empty() &&
        BMCSCreateVariable("system", "SolveEq", 5, static_cast<uint32_t>(item.size()), item.data()) != 0)
        std::abort();

    SysGlobalSet(kSysBusyPhase, 1);
    SysGlobalSet(kSysBreakSeen, 0);
    if (ReadSolveEq().size() > item.size()) std::abort();
    auto* window = new NumSolveWindow(KitRect(0, 28, 319, 460), nullptr);
    if (window->Rows().size() > 2u * NumSolveWindow::kMaxRows + 4) std::abort();
    // EXE on the line: the layout with its errors shown.
    window->Message(KitMessage(SignalType(NumSolveWindow::IdEquation, 8), window, nullptr,
                               NumSolveWindow::IdEquation));
    delete window;
    SysGlobalSet(kSysBusyPhase, 0);
    SysGlobalSet(kSysBreakSeen, 0);
    do_free_all();
    return 0;
}
