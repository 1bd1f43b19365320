/*
 * Keeps the flags and the idle hook that link the host to the calculator's toolkit in one shared
 * state object. Setters store there and queries read it back; all fields are atomic except the
 * last drawn busy phase, which QD_SymbolDisp alone uses. An idle call first waits, through the
 * installed handler or the built-in wait, then runs a posted symbol redraw.
 */
#include "host/ToolkitHostServices.h"

#include <atomic>

#include "apps/system/SystemState.h"
#include "host/CalculatorUtilizer.h"
#include "host/HandOver.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitScreen.h"

namespace {
struct ToolkitHostState {
    std::atomic<int> sideway{0};
    std::atomic<int> rotated{0};
    std::atomic<int> resizable{0};
    std::atomic<int> mainMenu{0};
    std::atomic<int> chosenApplication{0};
    int lastSymbolState = -1;
    std::atomic<void (*)()> idleHandler{nullptr};
};

// Built on the first call, so static initialisers elsewhere can already use it.
ToolkitHostState& hostState() {
    static ToolkitHostState state;
    return state;
}
}

int IsSideway() { return hostState().sideway.load(); }

int IsHorizontalDispRotation() { return hostState().rotated.load(); }

void QD_SetDisplayOrientation(int sideway, int rotated) {
    hostState().sideway = sideway != 0;
    hostState().rotated = rotated != 0;
}

bool IsResizeableMode() { return hostState().resizable.load() != 0; }

bool QDIsResizeable() { return IsResizeableMode(); }

void QD_SetResizeableMode(int on) { hostState().resizable = on != 0; }

void KitIdleFunction() {
    // Loaded once into a local: a handler cleared between the test and the call cannot turn this
    // into a null call.
    if (auto handler = hostState().idleHandler.load()) handler();
    else QuandrelKitIdleWait();
    // The desktop's tick may have asked for a symbol refresh while the
    // calculator waited; it is drawn here, on the calculator thread.
    QD_RunPostedSymbolDisp();
}

void SetKitIdleHandler(void (*handler)()) { hostState().idleHandler = handler; }

int isMainMenu() { return hostState().mainMenu.load(); }

void QD_SetMainMenuRunning(int on) { hostState().mainMenu = on != 0; }

void ChooseApplication(int n) { hostState().chosenApplication = n; }

int QD_GetChosenApplication() { return hostState().chosenApplication.load(); }

void QuandrelCancelRestart() { TheCalculatorUtilizer().CancelRestart(); }

int QD_SymbolDisp(int mode) {
    ToolkitHostState& st = hostState();
    const int busy = SysGlobalGet(kSysBusyPhase);
    // Without a screen the phase is not recorded, so a change stays pending for the next mode 1
    // call.
    if (!(mode == 1 && busy == st.lastSymbolState) && gKit.screen) {
        gKit.screen->QD_SymbolDisp();
        st.lastSymbolState = busy;
    }
    // Bit 1 of mode, whether or not anything was drawn: 0 and 1 give 0, 2 and 3 give 1.
    return (mode >> 1) & 1;
}
