/*
 * Keeps one table of display hooks and one of window hooks for the whole program, each built on
 * its first call, so they can be filled during loading in any order.
 */
#include "apps/stat-engine/StatResultLines.h"

StatResultDisplayHooks& statResultDisplayHooks() {
    static StatResultDisplayHooks hooks;
    return hooks;
}

StatResultWindowHooks& statResultWindowHooks() {
    static StatResultWindowHooks hooks;
    return hooks;
}
