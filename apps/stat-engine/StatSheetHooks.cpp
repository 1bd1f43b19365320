/*
 * Returns the one shared hook table, built empty on first call.
 */
#include "apps/stat-engine/StatSheetHooks.h"

StatSheetHooks& statSheetHooks() {
    static StatSheetHooks hooks;
    return hooks;
}
