// The geometry window's own commands: File, the view (zooms, pan, grid,
// style), the selection's properties and drawing order, the measurement
// box, the lock toggle, measurements and annotations, and the basic
// drawing modes.
#include "apps/geometry/GeometryCommands.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry-objects/GMExpressionString.h"
#include "apps/graphics/GeomWindow.h"
#include "cas/kernel/Modes.h"
#include "core/storage/MCSPrimitives.h"
#include "runtime/SystemState.h"
#include "system/GeometrySetupFlags.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/QDWindow.h"

namespace geometry_commands {

using W = GeometryModuleWindow;
using M = const KitMessage&;

// A window without a document counts as empty too, so ConfirmClear then passes without asking.
bool DrawingEmpty(W& w) { return !w.Document() || w.Document()->engine.count() == 0; }

// New and Clear All ask before a drawing is dropped; a refusal changes
// nothing but the mode.
bool ConfirmClear(W& w) { return DrawingEmpty(w) || ClearAll() == 1002; }

// Chooses a measurement kind for the selection, with the kind's id taken from the message type.
// SliderClose runs once on either path: ahead of the change when the slider window is animating,
// so that no animation runs across it, and otherwise as the last step.
void ChooseMeasureItem(W& w, M m) {
    const unsigned short t = W::CommandOf(m.type);
    const bool animating = w.SliderWindowAnimating();
    if (animating) w.SliderClose();
    CalcBusyDispON();
    // This call refreshes the expression mode and the measurement keys itself, so the mode is
    // cleared and the keys are removed after it, not before.
    w.OnMeasurementSelectionChanged(t);
    if (w.measurementBox) w.measurementBox->expression_mode = 0;
    w.RemoveMeasurementButtons();
    if (!animating) w.SliderClose();
}

// A change of the selection's properties, undoable: the state before it
// is kept first, then the drawing is redrawn and Undo offered.
template <typename Change>
void PropertyChange(W& w, Change change) {
    // The callback gets the document and a flag that is true when there is no typed selection;
    // several callers use the flag to mean the whole drawing. Without a document nothing is saved,
    // changed or redrawn.
    GeometryDocument* d = w.Document();
    if (!d) return;
    w.ClearStatusBar();
    d->SaveStateForUndo();
    // The flag is worked out before the callback runs, so a callback that deselects, as the one
    // for Hide does, still sees the state the user acted on.
    change(*d, w.CurrentSelection() == nullptr);
    w.FullRedraw();
    w.ActivateUndo();
}

// The second argument is true here, while OnMeasurementSelectionChanged passes false when it turns
// the kind already shown into a label.
void NewMeasurement(W& w, M m) {
    w.StopAnimation();
    CalcBusyDispON();
    w.CreateMeasurement(W::CommandOf(m.type), true, w.GetInitialAnnotationPosition());
}

// PrepareDrawing comes first because it clears the selection, stops a running animation and closes
// the slider; the member function passed in then starts from that state.
void DrawMode(W& w, void (W::*install)()) {
    w.PrepareDrawing();
    (w.*install)();
}

// The one id both makes the mode and is kept in returnMode, so the two name the same select
// command. InstallMode takes over the new mode, even when the window has no view.
void SelectMode(W& w, unsigned short id) {
    w.InstallMode(w.NewSelectMode(id));
    w.returnMode = id;
    w.ClearStatusBar();
}

// Each row holds a command id, a signal and a handler. FindGeometryCommand compares both numbers,
// so one id may have several rows: CmdLock has one for signal 9 and one for signal 10. Where two
// rows share both numbers, the earlier one wins.
const GeometryCommand kCommands[] = {
    // ---- View
    {W::CmdZoomIn, 8, [](W& w, M) { w.OnZoomIn(); }},
    {W::CmdZoomOut, 8, [](W& w, M) { w.OnZoomOut(); }},
    {W::CmdZoomBox, 8,
     [](W& w, M) {
         w.ClearStatusBar();
         w.StopAnimation();
         CalcBusyDispON();
         if (w.View()) w.View()->OnZoomBox();
     }},
    {W::CmdPan, 8,
     [](W& w, M) {
         w.ClearStatusBar();
         if (w.View()) w.View()->OnPan();
     }},
    {W::CmdZoomFit, 8,
     [](W& w, M) {
         w.ClearStatusBar();
         CalcBusyDispON();
         // The view is restored first and its region copied after, so that the document keeps the
         // region now shown and not the one before the zoom.
         if (w.View()) w.View()->OnZoomRestore();
         w.KeepViewRegion();
         w.ReturnToSelection();
     }},
    {W::CmdViewWindow, 8,
     [](W& w, M) {
         w.ClearStatusBar();
         // The dialog reads its values in the drawing's angle unit. The
         // swap and its undoing keep the redraw flags: the unit ends as it
         // was, and a raised flag would drop the selection when the next
         // dialog closes.
         const int kept = alg_get_angle_mode();
         const int format = GetGeometryGraphFormat();
         // A format outside 0 to 2 leaves the angle unit as it is. Setting the kept unit again
         // further down then changes nothing, so that step needs no condition.
         if (format >= 0 && format <= 2) {
             PreserveRedrawFlags keep;
             alg_set_angle_mode(format);
         }
         w.OnViewWindow();
         {
             // The block ends the guard's life right after the unit is set. The dialog itself runs
             // outside both guards, so redraw flags raised by it are not held back.
             PreserveRedrawFlags keep;
             alg_set_angle_mode(kept);
         }
         w.KeepViewRegion();
     }},
    {W::CmdToggleAxes, 8, [](W& w, M) { w.OnToggleAxes(); }},
    {W::CmdGridOn, 11, [](W& w, M) { w.OnGridCommand(1); }},
    {W::CmdGridOff, 11, [](W& w, M) { w.OnGridCommand(2); }},
    {W::CmdGridLine, 11, [](W& w, M) { w.OnGridCommand(3); }},
    {W::CmdSelectDeselect, 8, [](W& w, M) { SelectMode(w, W::CmdSelectDeselect); }},
    {W::CmdSelectCopy, 8, [](W& w, M) { SelectMode(w, W::CmdSelectCopy); }},
    {W::CmdSelect, 8, [](W& w, M) { SelectMode(w, W::CmdSelect); }},

    // ---- File
    {W::CmdNew, 8,
     [](W& w, M) {
         w.StopAnimation();
         // The question is put only when the drawing has objects, because ConfirmClear tests for
         // an empty drawing first. The animation is already stopped by then, whatever the answer.
         if (ConfirmClear(w)) {
             CalcBusyDispON();
             w.OnClear();
             CalcBusyDispON();
             // The defaults go into the document before SetViewParameters and the redraw, the same
             // order as for the Default Setup message in OnSettingsChanged.
             if (GeometryDocument* d = w.Document()) d->SetDefaults();
             w.SetViewParameters();
             w.FullRedraw();
         }
         w.ReturnToSelection();
     }},
    {W::CmdOpen, 8,
     [](W& w, M) {
         w.StopAnimation();
         w.OnOpen();
         // No result of OnOpen is looked at, so the button, the measurement box and the grid
         // button are refreshed whatever it did.
         w.UpdateMeasureButton();
         w.UpdateEditDisplay(false);
         w.SetViewGridButton(true);
         w.FlagSetGrid(0);
         w.FullRedraw();
     }},
    {W::CmdSave, 8,
     [](W& w, M) {
         w.StopAnimation();
         w.OnSave();
     }},

    // ---- Edit
    {W::CmdSelectAll, 8,
     [](W& w, M) {
         // Focus is settled before anything is selected: a focus gain that arrives afterwards
         // without keepStateOnFocus could go through UnselectAll in OnGainFocus and lose the new
         // selection.
         w.ClaimFocus();
         w.ClearStatusBar();
         if (GeometryDocument* d = w.Document()) d->SelectAll(true);
         w.UpdateMeasureButton();
         w.UpdateEditDisplay(false);
         w.FullRedraw();
     }},
    {W::CmdClearAll, 8,
     [](W& w, M) {
         w.StopAnimation();
         // Unlike New, this row neither sets the defaults nor the view parameters; it clears the
         // drawing and refreshes the properties menu.
         if (ConfirmClear(w)) {
             w.OnClear();
             w.UpdatePropertiesMenu();
         }
         w.ReturnToSelection();
     }},
    {W::CmdClearConstraints, 8,
     [](W& w, M) {
         GeometryDocument* d = w.Document();
         if (!d) return;
         d->ClearConstraints();
         w.UpdateMeasureButton();
         w.UpdateEditDisplay(false);
         w.FullRedraw();
         // The document announces the change only after the constraints are gone and the window
         // has been redrawn.
         d->OnChangedData(&w);
         w.ClearStatusBar();
         w.ReturnToSelection();
     }},
    {W::CmdShowAll, 8,
     [](W& w, M) { PropertyChange(w, [](GeometryDocument& d, bool) { d.MakeAllVisible(); }); }},
    {W::CmdShowName, 8,
     [](W& w, M) {
         // Without a typed selection, or over several polygons, every name.
         PropertyChange(w, [&w](GeometryDocument& d, bool none) {
             // With no typed selection the flag is true and the right side is not evaluated, so
             // the null selection is never followed. With one, type 21 alone widens the command to
             // every name.
             d.DisplaySelectionName(true, none || w.CurrentSelection()->type() == 21);
         });
     }},
    {W::CmdHideName, 8,
     [](W& w, M) {
         // The same short circuit protects this call when there is no typed selection.
         PropertyChange(w, [&w](GeometryDocument& d, bool none) {
             d.DisplaySelectionName(false, none || w.CurrentSelection()->type() == 21);
         });
     }},
    {W::CmdThicker, 8,
     [](W& w, M) { PropertyChange(w, [](GeometryDocument& d, bool all) { d.MakeSelectionThicker(1, all); }); }},
    {W::CmdThinner, 8,
     [](W& w, M) { PropertyChange(w, [](GeometryDocument& d, bool all) { d.MakeSelectionThicker(-1, all); }); }},
    {W::CmdHide, 8,
     [](W& w, M) {
         // Hidden objects are deselected inside the same change, so that later commands do not act
         // on something the user cannot see. The measure button and the box are refreshed below
         // because their selection has gone.
         PropertyChange(w, [](GeometryDocument& d, bool) {
             d.MakeSelectionVisible(false);
             d.SelectAll(false);
         });
         w.UpdateMeasureButton();
         w.UpdateEditDisplay(false);
     }},
    {W::CmdPin, 8,
     [](W& w, M) {
         // The second argument is true without a typed selection, the same test PropertyChange
         // makes for its callbacks.
         w.PinSelection(true, w.CurrentSelection() == nullptr);
         w.FullRedraw();
         w.ActivateUndo();
     }},
    {W::CmdUnpin, 8,
     [](W& w, M) {
         w.PinSelection(false, w.CurrentSelection() == nullptr);
         w.FullRedraw();
         w.ActivateUndo();
     }},
    {W::CmdNumberFormat, 8, [](W& w, M) { w.OnNumberFormat(); }},
    {W::CmdStyle, 8,
     [](W& w, M) {
         w.StopSliderAnimation();
         w.onStyle();
     }},
    {W::CmdToFront, 8, [](W& w, M) { w.ToSurface(); }},
    {W::CmdToBack, 8, [](W& w, M) { w.ToBack(); }},
    {W::CmdAllText, 8, [](W& w, M) { w.AllText(); }},

    // ---- the measurement box, the lock toggle and the toolbar panel
    {W::CmdMeasurementBox, 13, [](W& w, M) { w.OnMeasurementBoxConfirmed(); }},
    {W::CmdLock, 9, [](W& w, M) { w.OnLockToggled(true); }},
    {W::CmdLock, 10, [](W& w, M) { w.OnLockToggled(false); }},
    {2086, 8, [](W&, M) {}},
    // The toolbar strip signals 10 when its first pane comes back and 9
    // when the second (the animation controls) is shown.
    {W::CmdToolbar, 10,
     [](W& w, M) {
         // The order matters: CheckEditExpressionMode reads the id of the measure button, so
         // UpdateMeasureButton must have brought the button up to date before it. The keys and the
         // focus then follow from the mode.
         w.ReturnToSelection();
         w.UpdateMeasureButton();
         w.UpdateEditDisplay(false);
         w.CheckEditExpressionMode();
         w.UpdateMeasurementButtons();
         w.UpdateMeasurementFocus();
         if (!w.CurrentSelection()) w.SetStatusMessage(2214);
     }},
    {W::CmdToolbar, 9, [](W& w, M) { w.ClearEditExpressionMode(); }},
    {W::CmdViewDrawn, 8, [](W& w, M) { w.RefreshMeasurementButtons(); }},
    {2057, 8, ChooseMeasureItem}, {2058, 8, ChooseMeasureItem}, {2059, 8, ChooseMeasureItem},
    {2060, 8, ChooseMeasureItem}, {2061, 8, ChooseMeasureItem}, {2062, 8, ChooseMeasureItem},
    {2063, 8, ChooseMeasureItem}, {2064, 8, ChooseMeasureItem}, {2065, 8, ChooseMeasureItem},
    {2066, 8, ChooseMeasureItem}, {2067, 8, ChooseMeasureItem},
    {2068, 8,
     [](W& w, M) {
         // The expression kind has its own row because it ends with the mode at 1, where
         // ChooseMeasureItem ends with 0 and removes the keys. It also leaves the slider alone.
         w.OnMeasurementSelectionChanged(2068);
         if (w.measurementBox) w.measurementBox->expression_mode = 1;
     }},
    {2069, 8, ChooseMeasureItem}, {2070, 8, ChooseMeasureItem}, {2071, 8, ChooseMeasureItem},
    {2072, 8, ChooseMeasureItem}, {2073, 8, ChooseMeasureItem}, {2074, 8, ChooseMeasureItem},
    {2075, 8, ChooseMeasureItem}, {2076, 8, ChooseMeasureItem}, {2077, 8, ChooseMeasureItem},
    {2078, 8, ChooseMeasureItem}, {2079, 8, ChooseMeasureItem}, {2080, 8, ChooseMeasureItem},
    {2081, 8, ChooseMeasureItem},

    // ---- Draw: measurements and annotations
    {2201, 8, NewMeasurement}, {2203, 8, NewMeasurement}, {2204, 8, NewMeasurement},
    {2207, 8, NewMeasurement}, {2210, 8, NewMeasurement}, {2211, 8, NewMeasurement},
    {2214, 8, NewMeasurement}, {2218, 8, NewMeasurement}, {2220, 8, NewMeasurement},
    {2221, 8, NewMeasurement}, {W::CmdAttachedAngle, 8, NewMeasurement},
    {W::CmdText, 8,
     [](W& w, M) {
         w.StopAnimation();
         w.CreateAnnotation2D();
         w.ReturnToSelection();
     }},
    {W::CmdExpression, 8,
     [](W& w, M) {
         w.StopAnimation();
         w.CreateExpression();
         w.ReturnToSelection();
     }},

    // ---- Draw: the basic drawing modes
    {W::CmdPoint, 8, [](W& w, M) { DrawMode(w, &W::OnLineTypePoint); }},
    {W::CmdSegment, 8, [](W& w, M) { DrawMode(w, &W::OnLineTypeSegment); }},
    {W::CmdLine, 8, [](W& w, M) { DrawMode(w, &W::OnLineTypeInfinite); }},
    {W::CmdVector, 8, [](W& w, M) { DrawMode(w, &W::OnLineTypeVector); }},
    {W::CmdRay, 8, [](W& w, M) { DrawMode(w, &W::OnLineTypeRay); }},
    {W::CmdCircle, 8, [](W& w, M) { DrawMode(w, &W::OnCurveTypeCircle); }},
};

} // namespace geometry_commands

// The span points into a constant array that lives as long as the program, so callers may keep it.
// FindGeometryCommand searches this list first, so a row here wins over one with the same id and
// signal in the tool or panel list.
std::span<const GeometryCommand> GeometryWindowCommands() { return geometry_commands::kCommands; }
