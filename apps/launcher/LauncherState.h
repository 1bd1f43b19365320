// The launcher's state that outlives a restart of the calculator's main
// loop: the page shown, the last page, the per-page icon count and the
// gesture in progress. Calculator thread only.
#pragma once

#include "toolkit/kit/KitRect.h"

// Messages of the launcher's windows.
enum : unsigned short {
    kLauncherPenDownEcho = 296,  // a grid pen down, re-sent to the screen
    kLauncherRotationRequest = 66,
    kLauncherRotate = 67,
    kLauncherRemovePopup = 2530,
    kLauncherScrollToBar = 1752,
};

struct LauncherState {
    int icon_page = 0;
    int max_page = 0;
    int one_page_appli_num = 11;
    KitPoint StartPoint;  // (0, 0): no start point
    KitPoint EndPoint;
    int swaipping = 0;
    // 1 while the popup menu is being opened, 2 after it was removed.
    int need_redraw = 0;
    // The launcher asked for its own restart (a new layout or page).
    int restart_flag = 0;
    int main_menu_rotate_flag = 0;
    // The strip's offset while it follows the pen or slides.
    int stripOffset = 0;
};

LauncherState& launcherState();

// Back to the first page with the default per-page count.
void InitIconPage();
// The OS and model check; always passes here.
bool CheckOS();
// Sets restart_flag and returns to the launcher.
void Restart();
