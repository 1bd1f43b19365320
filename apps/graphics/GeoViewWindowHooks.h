// The View Window dialog of a world window given as four bounds, which the
// geometry application builds and other world windows (the sheet's charts)
// run too. The geometry application sits beside them and fills the table
// when the program loads (apps/geometry/GeometryHooksInstall.cpp); until
// then the dialog answers as if cancelled.
#pragma once

#include "core/SCReal.h"

struct GeoViewWindowHooks {
    // Runs the dialog modally under the heading message: 1002 after OK with
    // the four values changed, 1003 with them as they were.
    int (*run)(int heading, SCReal* xMin, SCReal* xMax, SCReal* yMin, SCReal* yMax) =
        [](int, SCReal*, SCReal*, SCReal*, SCReal*) { return 1003; };
};

GeoViewWindowHooks& geoViewWindowHooks();
