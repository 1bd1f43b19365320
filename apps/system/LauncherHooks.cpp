#include "apps/system/LauncherHooks.h"

LauncherHooks& launcherHooks() {
    static LauncherHooks hooks;
    return hooks;
}

void LauncherInitIconPage() {
    if (const auto f = launcherHooks().InitIconPage)
        f();
}

int LauncherOSUpdatePopup() {
    const auto f = launcherHooks().LinkOSUpdatePopup;
    return f ? f() : 1003;
}
