/*
 * Keeps one shared table of hooks, built on the first call.
 */
#include "apps/stat-engine/StatListEditorHooks.h"

StatListEditorHooks& statListEditorHooks() {
    static StatListEditorHooks hooks;
    return hooks;
}
