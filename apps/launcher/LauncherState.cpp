/*
 * Keeps the one LauncherState, created on first use, and resets its paging; Restart sets
 * restart_flag before LaunchIconMenu, and the next MenuIcons constructor clears it.
 */
#include "apps/launcher/LauncherState.h"

#include "apps/launcher/OffFlag.h"
#include "apps/system/AppList.h"
#include "runtime/SystemState.h"

LauncherState& launcherState() {
    static LauncherState state;
    return state;
}

void InitIconPage() {
    LauncherState& s = launcherState();
    s.icon_page = 0;
    s.one_page_appli_num = 11;
    s.main_menu_rotate_flag = 0;
    setoff_flag(0);
}

bool CheckOS() { return IsMODELTYPE_ABStoOS_OK() != 0; }

void Restart() {
    launcherState().restart_flag = 1;
    LaunchIconMenu();
}
