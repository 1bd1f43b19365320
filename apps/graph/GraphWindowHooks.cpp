/*
 * Keeps one shared hook table, built empty on first use.
 */
#include "apps/graph/GraphWindowHooks.h"

GraphWindowHooks& graphWindowHooks() {
    static GraphWindowHooks hooks;
    return hooks;
}
