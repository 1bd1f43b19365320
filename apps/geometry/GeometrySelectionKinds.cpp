#include "apps/geometry/GeometrySelectionKinds.h"

#include "apps/geometry/PointGeometrySelection.h"

GeometrySelection* MakeGeometrySelection(int kind) {
    switch (kind) {
    case 7:
        return new PointGeometrySelection;
    default:
        return nullptr;
    }
}
