/*
 * Keeps the one hook table, built with its default on first use.
 */
#include "apps/graphics/GeoViewWindowHooks.h"

GeoViewWindowHooks& geoViewWindowHooks() {
    static GeoViewWindowHooks hooks;
    return hooks;
}
