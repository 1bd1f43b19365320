/*
 * Creates the one shared hook table on first call, ready for owners to fill.
 */
#include "core/CoreHooks.h"

CoreHooks& coreHooks() {
    static CoreHooks hooks;
    return hooks;
}
