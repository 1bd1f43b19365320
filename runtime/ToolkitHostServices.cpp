#include "runtime/ToolkitHostServices.h"

#include "runtime/CalculatorUtilizer.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitScreen.h"

namespace {

void hostIdleWait() {
    QuandrelKitIdleWait();
    // The desktop's tick may have asked for a symbol refresh while the
    // calculator waited; it is drawn here, on the calculator thread.
    QD_RunPostedSymbolDisp();
}

[[maybe_unused]] const bool toolkitHooksInstalled = [] {
    ToolkitHostHooks& hooks = toolkitHostHooks();
    hooks.idleWait = &hostIdleWait;
    hooks.cancelRestart = [] { TheCalculatorUtilizer().CancelRestart(); };
    return true;
}();

int lastSymbolBusyState = -1;

} // namespace

int QD_SymbolDisp(int mode) {
    const int busy = SysGlobalGet(kSysBusyPhase);
    if (!(mode == 1 && busy == lastSymbolBusyState) && gKit.screen) {
        gKit.screen->QD_SymbolDisp();
        lastSymbolBusyState = busy;
    }
    return (mode >> 1) & 1;
}
