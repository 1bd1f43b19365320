/*
 * Holds the program's single table of window hooks, built on first call.
 */
#include "apps/graph-app/ModuleWindowHooks.h"

ModuleWindowHooks& moduleWindowHooks() {
    static ModuleWindowHooks hooks;
    return hooks;
}
