/*
 * Holds the one shared platform hook table, created on first call.
 */
#include "core/PlatformHooks.h"

CorePlatformHooks& corePlatformHooks() {
    static CorePlatformHooks hooks;
    return hooks;
}
