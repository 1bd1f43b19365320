// The commands of the slider items (the measure select button's and Draw >
// Slider), of the animation controls that replace the measurement box, and
// of the maps of the selection.
#include "apps/geometry/GeometryCommands.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/GeometryWindowDrawing.h"
#include "apps/geometry-objects/GMExpressionString.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitMessage.h"

namespace geometry_panel_commands {

using W = GeometryModuleWindow;
using M = const KitMessage&;
using geometry_window::ScreenDrawing;
using geometry_window::SliderKindOf;

// 2299 opens the slider of what the selection shows; 2300-2303 first make
// the selection show the angle, supplementary angle, length or radius.
void Slider(W& w, M m) {
    const unsigned short id = W::CommandOf(m.type);
    if (w.SliderWindowAnimating()) {
        if (id == W::CmdSlider) {
            ScreenDrawing drawing(&w);
            w.UpdateMeasureButton();
        } else {
            w.SliderClose();
        }
        return;
    }
    GeometrySelection* s = w.CurrentSelection();
    unsigned short kind = 0;
    if (id == W::CmdSlider) {
        kind = static_cast<unsigned short>(s ? SliderKindOf(s->LastDisplayType()) : 0);
        ScreenDrawing drawing(&w);
        w.UpdateMeasureButton();
    } else {
        kind = static_cast<unsigned short>(id - W::CmdSlider + 1);
        const unsigned short type = W::GetMeasurementSelectType(kind);
        if ((s ? s->LastDisplayType() : 0) != type) {
            ScreenDrawing drawing(&w);
            w.OnMeasurementSelectionChanged(type);
            if (w.measurementBox) w.measurementBox->expression_mode = 0;
            w.RemoveMeasurementButtons();
            w.UpdateMeasureButton(type);
        }
    }
    if (kind == 0) return;
    w.reopenSlider = false;
    if (w.sliderWindow && w.sliderWindow->shown) {
        // Its close notice opens it again for the new kind.
        w.reopenSlider = true;
        w.sliderWindow->CloseSliderWindow();
    } else {
        w.OpenSliderWindow(kind, true, true);
    }
}

bool Empty(W& w) { return !w.Document() || w.Document()->engine.count() == 0; }

const GeometryCommand kCommands[] = {
    {W::CmdSlider, 8, Slider}, {2300, 8, Slider}, {2301, 8, Slider}, {2302, 8, Slider}, {2303, 8, Slider},
    // View > Animation UI and the close button of the animation controls.
    {W::CmdAnimationUI, 8,
     [](W& w, M) {
         w.ClearStatusBar();
         if (w.animationUIShown) w.RemoveAnimationUI();
         else w.AddAnimationUI();
         w.SliderClose();
     }},
    // Construct > General Transform and Translation: with nothing drawn
    // there is nothing to map.
    {2126, 8,
     [](W& w, M) {
         w.StopAnimation();
         w.ClearStatusBar();
         CalcBusyDispON();
         if (!Empty(w)) w.CreateMatrixTransformation();
         w.ReturnToSelection();
     }},
    {2129, 8,
     [](W& w, M) {
         w.ClaimFocus();
         w.StopAnimation();
         w.ClearStatusBar();
         CalcBusyDispON();
         if (!Empty(w)) w.CreateTranslation();
     }},
    // The bar over the animation's steps was moved.
    {W::CmdAnimationBar, 8,
     [](W& w, M) {
         w.ClearStatusBar();
         w.UpdateAnimationFromSlider();
     }},
};

} // namespace geometry_panel_commands

std::span<const GeometryCommand> GeometryPanelCommands() { return geometry_panel_commands::kCommands; }
