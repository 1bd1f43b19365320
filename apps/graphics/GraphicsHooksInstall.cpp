// Fills this application's entries of the lower layers' hooks when the
// program loads.
#include "apps/graphics/QDFloatSliderWindowMain.h"
#include "core/SystemHooks.h"

namespace {

[[maybe_unused]] const bool graphicsHooksInstalled = [] {
    SystemHooks& h = systemHooks();
    h.FloatSliderOfOwner = [](const KitThing* owner, bool* shown) -> KitWindow* {
        QDFloatSliderWindowMain* slider = QDFloatSliderWindowMain::OfOwner(owner);
        if (shown)
            *shown = slider && slider->shown;
        return slider;
    };
    return true;
}();

} // namespace
