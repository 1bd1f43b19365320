// Fills this application's entries of the lower layers' hooks when the
// program loads.
#include "apps/graph-app/GraphWindowQueries.h"
#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph-app/ProgramTangentLine.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graphics/SliderWindowHooks.h"
#include "cas/commands/EquationCommands.h"
#include "core/SystemHooks.h"

namespace {

[[maybe_unused]] const bool graphAppHooksInstalled = [] {
    SystemHooks& h = systemHooks();
    h.GraphWindowOpenerCode = &GraphWindowOpenerCode;
    // plotTest and pxlTest read the open graph window.
    alg_set_graph_point_tests(&PlotTest_, &PixelTest_);
    // TangentLine and NormalLine trace the point as the Sketch menu does.
    programDrawHooks().tangentLine = &TraceTangentLine;
    // The variable-slider window of a module window, for the main frame
    // and the zoomable graph window below.
    h.FloatSliderOfOwner = [](const KitThing* owner, bool* shown) -> KitWindow* {
        QDFloatSliderWindowMain* slider = QDFloatSliderWindowMain::OfOwner(owner);
        if (shown)
            *shown = slider && slider->shown;
        return slider;
    };
    SliderWindowHooks& sliders = sliderWindowHooks();
    sliders.shown = [](const KitThing* owner) {
        const QDFloatSliderWindowMain* s = QDFloatSliderWindowMain::OfOwner(owner);
        return s && s->inPresentation;
    };
    sliders.animating = [](const KitThing* owner) {
        const QDFloatSliderWindowMain* s = QDFloatSliderWindowMain::OfOwner(owner);
        return s && s->busy;
    };
    sliders.key = [](const KitThing* owner, KitThing* from, unsigned short code) {
        QDFloatSliderWindowMain* s = QDFloatSliderWindowMain::OfOwner(owner);
        if (!s)
            return false;
        s->OnKey(KitMessage(MsgKeyDown, s, from, code));
        return true;
    };
    return true;
}();

} // namespace
