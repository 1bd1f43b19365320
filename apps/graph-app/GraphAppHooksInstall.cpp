// Fills this application's entries of the lower layers' hooks when the
// program loads.
#include "apps/graph-app/ColorSettings.h"
#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/GraphWindowQueries.h"
#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph-app/ProgramTangentLine.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphLineDialogs.h"
#include "apps/graph/GraphWindowHooks.h"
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
    // A graph line's colour and style, in the editor and the shade dialog.
    graphStylePicker() = &RunGraphLineStyle;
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
    // The graph window's operations that the engine starts. Every window
    // the engine draws for is a graph window.
    GraphWindowHooks& window = graphWindowHooks();
    window.CloseEvent = [](GraphWindowState& w, int redraw, bool clearDisplays, bool hideSlider, bool keepPanToggle) {
        return static_cast<GraphWindow&>(w).CloseEvent(redraw, clearDisplays, hideSlider, keepPanToggle);
    };
    window.AddPrompt = [](GraphWindowState& w, const char* text) { static_cast<GraphWindow&>(w).AddPrompt(text); };
    window.AddPrompt2 = [](GraphWindowState& w, const char* text) { static_cast<GraphWindow&>(w).AddPrompt2(text); };
    window.AddPrompt_Shiki = [](GraphWindowState& w, const char* text, unsigned short colour) {
        static_cast<GraphWindow&>(w).AddPrompt_Shiki(text, colour);
    };
    window.AddPrompt_Shiki2 = [](GraphWindowState& w, const char* text, unsigned short colour) {
        static_cast<GraphWindow&>(w).AddPrompt_Shiki2(text, colour);
    };
    window.RemoveFormulaPrompts = [](GraphWindowState& w) { static_cast<GraphWindow&>(w).RemoveFormulaPrompts(); };
    window.SliderClose = [](GraphWindowState& w, bool refocus) { static_cast<GraphWindow&>(w).SliderClose(refocus); };
    window.PointerStatus = [](GraphWindowState& w, bool point) {
        if (GraphStatusBar* bar = static_cast<GraphWindow&>(w).Bar()) {
            if (point)
                bar->PointStatusBar();
            else
                bar->DefaultStatusBar();
        }
    };
    return true;
}();

} // namespace
