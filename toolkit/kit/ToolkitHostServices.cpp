#include "toolkit/kit/ToolkitHostServices.h"

#include <atomic>

namespace {
struct ToolkitHostState {
    std::atomic<int> sideway{0};
    std::atomic<int> rotated{0};
    std::atomic<int> resizable{0};
    std::atomic<int> mainMenu{0};
    std::atomic<int> chosenApplication{0};
    std::atomic<void (*)()> idleHandler{nullptr};
};

ToolkitHostState& hostState() {
    static ToolkitHostState state;
    return state;
}
}

ToolkitHostHooks& toolkitHostHooks() {
    static ToolkitHostHooks hooks;
    return hooks;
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
    if (auto handler = hostState().idleHandler.load()) handler();
    else if (auto wait = toolkitHostHooks().idleWait) wait();
}

void SetKitIdleHandler(void (*handler)()) { hostState().idleHandler = handler; }

int isMainMenu() { return hostState().mainMenu.load(); }

void QD_SetMainMenuRunning(int on) { hostState().mainMenu = on != 0; }

void ChooseApplication(int n) { hostState().chosenApplication = n; }

int QD_GetChosenApplication() { return hostState().chosenApplication.load(); }

bool CopyToWinClipboard(QDClipboard* clip, bool asMathML) {
    auto copy = toolkitHostHooks().copyToDesktopClipboard;
    return copy && copy(clip, asMathML);
}

void QuandrelCancelRestart() {
    if (auto cancel = toolkitHostHooks().cancelRestart) cancel();
}
