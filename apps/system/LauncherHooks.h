// What the System application asks of the launcher, which stands above it
// and starts it: going back to the first launcher page after a reset, and
// the warning before an operating-system update. The launcher fills this
// table when the program loads; an empty entry does nothing, and the
// warning then answers Cancel.
#pragma once

struct LauncherHooks {
    // InitIconPage (apps/launcher/LauncherState.h).
    void (*InitIconPage)() = nullptr;
    // LinkOSUpdatePopup (apps/launcher/LinkOSUpdatePopup.h): the button
    // that closed it, 1002 (OK) or 1003 (Cancel).
    int (*LinkOSUpdatePopup)() = nullptr;
};

LauncherHooks& launcherHooks();

// Through the table.
void LauncherInitIconPage();
int LauncherOSUpdatePopup();
