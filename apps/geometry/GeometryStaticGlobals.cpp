#include "apps/geometry/GeometryStaticGlobals.h"

#include "apps/geometry/PointGeometrySelection.h"

void ResetGeometryStaticGlobals() {
    PointGeometrySelection::m_last_display_type = PointGeometrySelection::kStartDisplayType;
}
