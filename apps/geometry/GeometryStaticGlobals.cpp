#include "apps/geometry/GeometryStaticGlobals.h"

// No geometry selection kind remembers a display kind yet.
void ResetGeometryStaticGlobals() {}
