/*
 * Holds the one shared hook table, made on first use.
 */
#include "apps/geometry/GeometryFileHooks.h"

GeometryFileHooks& geometryFileHooks() {
    static GeometryFileHooks hooks;
    return hooks;
}
