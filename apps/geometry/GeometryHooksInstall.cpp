// Fills this application's entries of the lower layers' hooks when the
// program loads.
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/geometry/GeometrySelectionKinds.h"
#include "apps/geometry/GeometryStaticGlobals.h"
#include "core/SystemHooks.h"

namespace {

[[maybe_unused]] const bool geometryHooksInstalled = [] {
    SystemHooks& h = systemHooks();
    h.ResetGeometryStaticGlobals = &ResetGeometryStaticGlobals;
    PGeometrySelection::SetKindMaker(&MakeGeometrySelection);
    return true;
}();

} // namespace
