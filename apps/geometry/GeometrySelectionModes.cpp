/*
 * Turns pen presses, moves and releases in the geometry window into selecting, toggling, moving or
 * copying objects, dropping, placing ready-made shapes and picking the object that defines a
 * construction. The modes keep little more than the state of one press and leave changes of the
 * drawing to the window or its document. Selecting and dragging work as a pair: a press on
 * something selected queues a drag mode and sends it the same press, and a finished drag goes back
 * to a select mode. The box outlines are drawn by XOR, so a box must be drawn again at the same
 * place to disappear.
 */
#include "apps/geometry/GeometrySelectionModes.h"

#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/GeometryWindowDrawing.h"
#include "apps/geometry/SpecialShapes.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/GraphAngles.h"
#include "apps/graphics/SRegion.h"
#include "mathedit/windows/SCWindow.h"
#include "cas/kernel/Modes.h"
#include "runtime/SystemState.h"
#include "system/GeometrySetupFlags.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace selection_modes {

// Two calls with the same rectangle cancel out, so a caller must not change its box between
// drawing and erasing it. Without a window nothing is drawn.
void XORRectangle(SCWindow* w, const QDRect& r) {
    if (!w) return;
    const QDPoint tl(r.left, r.top), tr(r.right, r.top), br(r.right, r.bottom), bl(r.left, r.bottom);
    w->DrawXOR(QDLine(tl, tr), false);
    w->DrawXOR(QDLine(tr, br), false);
    w->DrawXOR(QDLine(br, bl), false);
    w->DrawXOR(QDLine(bl, tl), false);
}

// Pen jitter of less than 2 pixels each way is no move.
bool Jitter(QDPoint a, QDPoint b) { return a.x - b.x < 2 && b.x - a.x < 2 && a.y - b.y < 2 && b.y - a.y < 2; }

// Only the pointers and the code are cleared; nothing is redrawn here.
void ForgetHighlights(GeometryModuleWindow* g) {
    g->snapObject = g->snapPartner = nullptr;
    g->snapCode = 0;
}

// The view takes m at its next event.
void MakePending(SCWindow* view, SCWMode* m) {
    // This function takes over m: it is either stored in the view or, when the view cannot hold a
    // pending mode, deleted. The caller must not use the pointer afterwards.
    auto* v = dynamic_cast<SCWindowWithPMode*>(view);
    if (!v) {
        delete m;
        return;
    }
    m->SetScreen(v);
    v->nextMode = m;
}

} // namespace selection_modes

using namespace selection_modes;
using geometry_window::ScreenDrawing;

// ---- selecting, and a press on the selection

void SelectObjectMode::XORBox() { XORRectangle(window, box); }

// The rectangle is read from the selection at the time of the call, so the pick that settles the
// selection has to come first.
SCWMode* SelectObjectMode::NewDragMode() const {
    const QDRect r = geometry->GetSelectionRect();
    if (copy) return new GeometryDragPlusMode(geometry, r);
    return new GeometryDragMode(geometry, r);
}

void SelectObjectMode::OnLButtonDownEvent(SCEvent& e) {
    if (penDown || !geometry || !window) return;
    bool dragging = false;
    {
        // The inner block ends this drawing object before the press is sent to the view a second
        // time below.
        ScreenDrawing drawing(window);
        geometry->ClearStatusBar();
        penDown = true;
        window->SetDragObject();
        ForgetHighlights(geometry);
        last = e.point;
        gobject* picked = nullptr;
        // True means the pen is on something already selected, which starts a drag. Otherwise the
        // press stays in this mode and the release decides.
        if (geometry->HighlightSelectEntity(e.point, false, picked)) {
            box = geometry->GetSelectionRect();
            boxDrawn = true;
            XORBox();
            // The drag mode gets the same selection rectangle as the box just drawn, so the first
            // XOR of its first move erases this one.
            MakePending(window, NewDragMode());
            dragging = true;
        }
    }
    if (!dragging) return;
    // The drag mode takes this very press.
    SCWindow* view = window;
    view->ProcessEvent(e);
    geometry->RemoveMeasurementButtons();
}

void SelectObjectMode::OnMouseMoveEvent(SCEvent& e) {
    // A move counts from 2 pixels in either direction: with last at (10,10), (11,9) is ignored and
    // (12,10) is taken. Since last changes only on a counted move, slow drift adds up and is
    // noticed in the end.
    if (!penDown || !geometry || Jitter(e.point, last)) return;
    last = e.point;
    gobject* picked = nullptr;
    const bool overSelection = geometry->HighlightSelectEntity(e.point, false, picked);
    if (overSelection && !boxDrawn) {
        box = geometry->GetSelectionRect();
        XORBox();
        boxDrawn = true;
    } else if (!overSelection && boxDrawn) {
        // The box has not changed since it was drawn, so this second XOR removes it.
        XORBox();
        boxDrawn = false;
    }
}

void SelectObjectMode::OnLButtonUpEvent(SCEvent& e) {
    if (!penDown || !geometry) return;
    penDown = false;
    gobject* picked = nullptr;
    // A second press on what is now selected drags it.
    if (geometry->HighlightSelectEntity(e.point, true, picked)) MakePending(window, NewDragMode());
    // The flag is cleared without another XOR because the full redraw follows.
    boxDrawn = false;
    geometry->FullRedraw();
    geometry->UpdateStatusFromSelection();
}

// Entering with the pen down ends the press like a release. This also finishes the select mode
// that a drag leaves behind with penDown set when the pen goes out of the window; without a press
// it does nothing.
void SelectObjectMode::OnMouseEnterEvent(SCEvent& e) { OnLButtonUpEvent(e); }

void SelectObjectMode::OnMouseExitEvent(SCEvent& e) { OnLButtonUpEvent(e); }

void SelectObjectMode::OnGetDragObject(QDDragAndDropObject* transfer) {
    // The selection is handed over only during a press that made this window the drag object.
    if (geometry && window && penDown && window->IsDragObject()) geometry->GetSelection(transfer);
}

// ---- toggling one object

void SelectDeselectMode::OnLButtonDownEvent(SCEvent& e) {
    if (penDown || !geometry || !window) return;
    ScreenDrawing drawing(window);
    geometry->ClearStatusBar();
    penDown = true;
    ForgetHighlights(geometry);
    last = e.point;
    gobject* picked = nullptr;
    const bool selected = geometry->HighlightSelectEntity(e.point, false, picked);
    // At most one of the two pointers is set: a selected object goes to toDeselect, an unselected
    // one to toSelect. With nothing under the pen both are null and the release toggles nothing.
    toDeselect = selected ? picked : nullptr;
    toSelect = selected ? nullptr : picked;
}

void SelectDeselectMode::OnMouseMoveEvent(SCEvent& e) {
    if (!penDown || !geometry || Jitter(e.point, last)) return;
    last = e.point;
    gobject* picked = nullptr;
    // The window moves the highlight from the object before to this one.
    const bool selected = geometry->HighlightSelectEntity(e.point, false, picked);
    toDeselect = selected ? picked : nullptr;
    toSelect = selected ? nullptr : picked;
}

// The release point is not looked at: what gets toggled is the object of the press or of the last
// counted move.
void SelectDeselectMode::OnLButtonUpEvent(SCEvent&) {
    if (!penDown || !geometry) return;
    penDown = false;
    GeometryDocument* d = geometry->Document();
    // Only objects still in the drawing: a redraw or an undo may have
    // taken them.
    auto live = [d](gobject* o) { return o && d && d->engine.display_list.contains(o) && !o->is_deleted(); };
    if (live(toDeselect)) {
        toDeselect->set_selected(false);
        geometry->FullRedraw();
    } else if (live(toSelect)) {
        toSelect->set_selected(true);
        geometry->FullRedraw();
    }
    toDeselect = toSelect = nullptr;
    // The document finds its selection again before the button, the edit display and the status
    // are updated, so that these follow the toggle.
    if (d) d->FindCurrentSelection();
    geometry->UpdateMeasureButton();
    geometry->UpdateEditDisplay(false);
    geometry->UpdateStatusFromSelection();
}

// ---- dragging the selection

void GeometryDragMode::XORBox() { XORRectangle(window, box); }

void GeometryDragMode::OnLButtonDownEvent(SCEvent& e) {
    penDown = true;
    // start stays at the press for the whole drag, last is the point the box was drawn for, and
    // end becomes the point of release.
    start = last = end = e.point;
}

void GeometryDragMode::OnMouseMoveEvent(SCEvent& e) {
    if (!penDown || !geometry) return;
    end = e.point;
    if (e.point.x != last.x || e.point.y != last.y) {
        // The box is erased at its old place, shifted by the step since last and drawn again: from
        // (10,10) to (13,8) it moves by (3,-2). Shifting before the first XOR would leave the old
        // outline on the screen.
        XORBox();
        box.Translate(QDPoint(static_cast<short>(e.point.x - last.x), static_cast<short>(e.point.y - last.y)));
        XORBox();
        last = e.point;
    }
    geometry->UpdateStatusOnMove(e.point.x - start.x, e.point.y - start.y);
}

void GeometryDragMode::OnLButtonUpEvent(SCEvent& e) {
    if (!penDown) return;
    penDown = false;
    XORBox();
    // end must be set before AfterButtonUp, which compares it with start.
    end = e.point;
    AfterButtonUp();
}

void GeometryDragMode::AfterButtonUp() {
    if (!geometry) return;
    // Only the two end points count, so a pen brought back to its starting pixel moves nothing.
    if (end.x != start.x || end.y != start.y) geometry->MoveSelectedEntities(start, end);
    geometry->UpdateStatusFromSelection();
    geometry->SetSelectMode();
    geometry->UpdateMeasurementButtons();
}

void GeometryDragMode::OnMouseExitEvent(SCEvent&) {
    if (!penDown || leftView || !geometry) return;
    XORBox();
    // The press goes on in the window the pen went to; a select mode with
    // the pen down hands it the selection.
    auto* select = new SelectObjectMode(geometry, false);
    select->penDown = true;
    MakePending(window, select);
    // From here on a further exit is ignored and OnGetDragObject may hand out the selection.
    leftView = true;
    geometry->UpdateStatusFromSelection();
}

void GeometryDragMode::OnGetDragObject(QDDragAndDropObject* transfer) {
    if (leftView && geometry) geometry->GetSelection(transfer);
}

void GeometryDragPlusMode::AfterButtonUp() {
    if (!geometry) return;
    // The copy is given the displacement, not the two points: a drag from (10,10) to (25,4) passes
    // 15 and -6.
    if (end.x != start.x || end.y != start.y) geometry->CopySelectedEntities(end.x - start.x, end.y - start.y);
    geometry->SetSelectMode(GeometryModuleWindow::CmdSelectCopy);
    leftView = false;
}

void GeometryDragPlusMode::OnMouseExitEvent(SCEvent&) {
    if (!penDown || leftView || !geometry) return;
    XORBox();
    // leftView is set before the switch of mode; the original objects stay where they are, as no
    // copy is made on this path.
    leftView = true;
    geometry->SetSelectMode(GeometryModuleWindow::CmdSelectCopy);
}

// ---- drops from other windows

void GeometryWaitForDropMode::OnMouseEnterEvent(SCEvent&) {
    // The inverted screen marks a waiting drop. The flag keeps the inversions in pairs, so
    // entering twice does not undo the mark.
    if (inverted || !geometry || !geometry->HaveDrop()) return;
    geometry->InvertScreen();
    inverted = true;
}

void GeometryWaitForDropMode::OnMouseExitEvent(SCEvent&) {
    if (inverted && geometry) geometry->InvertScreen();
    inverted = false;
    // A press begun here is forgotten once the pen leaves, so a release after it comes back counts
    // as a drop.
    penDown = false;
}

// Marks the press as begun in this window, so that its release is not taken for a drop.
void GeometryWaitForDropMode::OnLButtonDownEvent(SCEvent&) { penDown = true; }

void GeometryWaitForDropMode::OnLButtonUpEvent(SCEvent& e) {
    if (penDown) {
        penDown = false;
        return;
    }
    // Pressed in another window and released here: a drop.
    if (!geometry) return;
    if (inverted) geometry->InvertScreen();
    inverted = false;
    geometry->DoDrop(e.point);
    if (KitPresentationManager* pm = KitThing::Presentation()) pm->MoveFocusTree(geometry);
}

// ---- ready-made shapes

GeometrySpecialShapeMode::GeometrySpecialShapeMode(GeometryModuleWindow* owner, SpecialShape* shape, int id)
    : geometry(owner), generator(shape), id(id) {}

// A band under 5 pixels in either direction counts as a tap and gives a rectangle 40 pixels inside
// the view. In a view of 320 by 240 that is (40,40) to (279,199); a band of 4 by 100 gives the
// same, one of 5 by 5 is kept.
QDRect GeometrySpecialShapeMode::ShapeRectangle(QDPoint a, QDPoint b, short width, short height) {
    const QDRect band(a, b);
    if (band.right - band.left < 5 || band.bottom - band.top < 5)
        return QDRect(40, 40, static_cast<short>(width - 1 - 40), static_cast<short>(height - 1 - 40));
    return band;
}

void GeometrySpecialShapeMode::OnLButtonUpEvent(SCEvent& e) {
    if (!dragging) return;
    SCWRubberRectangleMode::OnLButtonUpEvent(e);
    GeometryDocument* d = geometry ? geometry->Document() : nullptr;
    GeomWindow* view = geometry ? geometry->View() : nullptr;
    if (!d || !view || !generator) return;
    const KitRect& client = view->clientRect;
    // The client edges are inclusive, hence the 1: left 0 and right 319 make a width of 320.
    const QDRect r = ShapeRectangle(start, end, static_cast<short>(client.right - client.left + 1),
                                    static_cast<short>(client.bottom - client.top + 1));
    const s_point topLeft = geometry->ToWorld(QDPoint(r.left, r.top));
    const s_point bottomRight = geometry->ToWorld(QDPoint(r.right, r.bottom));
    // Screen y grows downwards and world y upwards, so the bottom corner supplies the lower y of
    // the region.
    s_region region(topLeft.x, bottomRight.y, bottomRight.x, topLeft.y);
    // The state is saved before the shape is created, so that undo goes back to the drawing
    // without it. Constraints are resolved before the redraw, which then shows the final
    // positions.
    d->SaveStateForUndo();
    CalcBusyDispON();
    generator->CreateShape(d, region);
    d->engine.resolve_constraints();
    geometry->FullRedraw();
    d->OnChangedData(geometry);
    geometry->ActivateUndo();
    geometry->SetSelectMode();
}

// ---- one object picked

bool SelectSingleObjectMode::Pick(QDPoint pen, gobject*& picked) {
    picked = nullptr;
    if (!geometry) return false;
    geometry->SetSnapStyle(snapKinds);
    const bool selected = geometry->HighlightSelectEntity(pen, false, picked);
    // 511 is 0x1FF, all the kind bits of GeometryObjectSelector. Without this reset, later picks
    // would stay limited to the kinds of this mode.
    geometry->SetSnapStyle(511);
    return selected;
}

void SelectSingleObjectMode::OnLButtonDownEvent(SCEvent& e) {
    if (penDown || !geometry) return;
    penDown = true;
    ForgetHighlights(geometry);
    gobject* picked = nullptr;
    // The result is dropped: during the press and the moves the pick serves the highlight alone,
    // and the release picks again.
    Pick(e.point, picked);
}

void SelectSingleObjectMode::OnMouseMoveEvent(SCEvent& e) {
    if (!penDown) return;
    gobject* picked = nullptr;
    Pick(e.point, picked);
}

void SelectSingleObjectMode::OnLButtonUpEvent(SCEvent& e) {
    if (!penDown || !geometry) return;
    penDown = false;
    gobject* picked = nullptr;
    const bool selected = Pick(e.point, picked);
    // This is called even when nothing was picked, so each MadeSelection has to cope with a null
    // object.
    MadeSelection(e.point, picked, selected);
    geometry->SetSelectMode();
}

void CreateCurveTangentMode::MadeSelection(QDPoint pen, gobject* picked, bool) {
    geometry->ClearStatusBar();
    if (picked) geometry->CreateCurveTangent(picked, pen);
}

// ---- transformations defined by a picked object

namespace selection_modes {

// The number a dilatation or rotation asks for, typed in the unit the
// CAS is set to for the dialog (put back whatever the answer); false for
// Cancel, a value out of range, or one too small to make anything.
bool AskNumber(GeometryModuleWindow* g, int title, int prompt, int unit, const SCReal& proposed, SCReal& out) {
    const int kept = alg_get_angle_mode();
    // A unit outside 0 to 2 leaves the angle mode as it is.
    if (unit >= 0 && unit <= 2) alg_set_angle_mode(unit);
    obcd value = proposed.Value();
    const unsigned short answer = g->GetUserInput(title, prompt, value, nullptr, nullptr);
    alg_set_angle_mode(kept);
    // out is written even after Cancel, so a caller must go by the returned value.
    out = SCReal(value);
    return answer == 1002 && out.IsAcceptableNumber() && !istiny(out);
}

} // namespace selection_modes

void CreateReflectionMode::MadeSelection(QDPoint, gobject* picked, bool) {
    geometry->ClearStatusBar();
    // The cast gives null both for no object and for one that is not a line, and then nothing is
    // made.
    if (auto* line = dynamic_cast<gline*>(picked)) geometry->CreateReflection(line);
}

void CreateTranslationMode::MadeSelection(QDPoint, gobject* picked, bool) {
    geometry->ClearStatusBar();
    if (auto* vector = dynamic_cast<gvector*>(picked)) geometry->CreateTranslation(vector);
    // The translation dialog's pick is over, with a vector or without: the
    // window takes drops and focus changes again.
    geometry->dialogOpen = false;
}

void CreateDilatationMode::MadeSelection(QDPoint pen, gobject* picked, bool) {
    geometry->ClearStatusBar();
    SCReal factor;
    // Asking comes first, so Cancel leaves neither a new point nor a saved undo state behind.
    if (!AskNumber(geometry, 1166, 1381, GetGeometryGraphFormat(), SCReal(QDString("0.5")), factor)) return;
    CalcBusyDispON();
    auto* centre = dynamic_cast<gpoint*>(picked);
    if (centre) {
        if (GeometryDocument* d = geometry->Document()) d->SaveStateForUndo();
    } else {
        // Without a picked point, the place where the pen was lifted becomes the centre.
        centre = geometry->CreatePoint(pen, false);
    }
    geometry->CreateDilatation(centre, factor);
}

void CreateRotationMode::MadeSelection(QDPoint pen, gobject* picked, bool) {
    geometry->ClearStatusBar();
    const int unit = GetGeometryAngleFormat();
    // The proposal is a quarter turn written in the current unit: pi/2, 100 or 90.
    const char* rightAngle = unit == 1 ? "1.570796326794896619" : unit == 2 ? "100" : "90";
    SCReal angle;
    if (!AskNumber(geometry, 1192, 230, unit, SCReal(QDString(rightAngle)), angle)) return;
    const SCReal radians = DisplayToRadians(angle);
    // The test is repeated because the conversion can shrink the number: a degree is about 0.017
    // radians, so an angle that just passed in AskNumber may be tiny now.
    if (istiny(radians)) return;
    CalcBusyDispON();
    auto* centre = dynamic_cast<gpoint*>(picked);
    if (centre) {
        if (GeometryDocument* d = geometry->Document()) d->SaveStateForUndo();
    } else {
        centre = geometry->CreatePoint(pen, false);
    }
    geometry->CreateRotation(centre, radians);
}
