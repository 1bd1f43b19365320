// Fills this application's entries of the lower layers' hooks when the
// program loads.
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/graphics/GeoViewWindowHooks.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/GeometrySelectionKinds.h"
#include "apps/geometry/GeometryStaticGlobals.h"
#include "apps/geometry/GeometryViewWindowDialog.h"
#include "core/SystemHooks.h"

namespace {

// Initialising this constant runs the lambda at load time; the value itself carries nothing.
[[maybe_unused]] const bool geometryHooksInstalled = [] {
    SystemHooks& h = systemHooks();
    h.ResetGeometryStaticGlobals = &ResetGeometryStaticGlobals;
    PGeometrySelection::SetKindMaker(&MakeGeometrySelection);
    // The dialog takes pointers and this hook passes references, so a small adapter converts them
    // and narrows the answer to unsigned short. The next hook takes the dialog function directly.
    geometryViewWindowRun() = [](int heading, SCReal& xmin, SCReal& xmax, SCReal& ymid) -> unsigned short {
        return static_cast<unsigned short>(OnGeoViewWindowDialog(heading, &xmin, &xmax, &ymid, nullptr));
    };
    geoViewWindowHooks().run = &OnGeoViewWindowDialog;
    return true;
}();

} // namespace
