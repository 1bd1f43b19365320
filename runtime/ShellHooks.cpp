/*
 * Hands out two process-wide records built on first use; registration raises the flag last, after
 * both entries are in place.
 */
#include "runtime/ShellHooks.h"

ShellHooks& shellHooks() {
    static ShellHooks hooks;
    return hooks;
}

ShellRequestWatch& shellRequestWatch() {
    static ShellRequestWatch watch;
    return watch;
}

void watchShellRequests(bool (*breakEntry)(), bool (*pauseEntry)()) {
    ShellRequestWatch& watch = shellRequestWatch();
    watch.breakEntry = breakEntry;
    watch.pauseEntry = pauseEntry;
    watch.noted.store(true);
}
