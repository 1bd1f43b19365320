// How the geometry window turns pen positions into world positions, pick
// boxes and snap targets: the highlight of the object under the pen, the
// status text while the pen hovers or drags, moving, copying and pinning
// the selection, and the selection modes one-shot commands go back to.
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry-objects/GMeasurement.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "system/Messages.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitStatusBar.h"

namespace geometry_picking {

// One pixel's width in world units, from the horizontal scale.
SCReal Pixel(const SCWorldWindow* w) {
    // A missing window or a scale that is not finite gives a default SCReal instead of a division.
    // At 40 pixels per unit the result is 1/40 = 0.025.
    return w && w->xPixelsPerUnit.IsFinite() ? plane::Int(1) / w->xPixelsPerUnit : SCReal();
}

} // namespace geometry_picking

// Converts a pen displacement, not a position, so only the scales matter and the view's origin
// plays no part. Without a view it returns a default vector.
s_vector GeometryModuleWindow::PixelsToWorld(int dx, int dy) const {
    if (!view || !view->worldWindow) return s_vector();
    const SCWorldWindow* w = view->worldWindow;
    // Screen y grows downwards and world y upwards, hence the minus sign. At 40 pixels per unit on
    // both axes, dx = 10 and dy = 20 give (0.25, -0.5).
    return s_vector(plane::Int(dx) * (plane::Int(1) / w->xPixelsPerUnit),
                    -(plane::Int(dy) * (plane::Int(1) / w->yPixelsPerUnit)));
}

// The box reaches pickRadius pixels to each side of the point: with a radius of 4, the point (100,
// 50) gives left 96, top 46, right 104, bottom 54.
QDRect GeometryModuleWindow::ScreenPickBox(const QDPoint& screen) const {
    QDRect r;
    r.left = static_cast<short>(screen.x - pickRadius);
    r.top = static_cast<short>(screen.y - pickRadius);
    r.right = static_cast<short>(screen.x + pickRadius);
    r.bottom = static_cast<short>(screen.y + pickRadius);
    return r;
}

QDRect GeometryModuleWindow::ScreenPickBox(const s_point& world) const {
    if (!view || !view->worldWindow) return QDRect();
    return ScreenPickBox(view->worldWindow->WorldToScreen(world));
}

// Without a status bar the text is dropped, so callers need not check for one.
void GeometryModuleWindow::SetStatusText(const QDString& text) {
    if (statusBar) statusBar->SetTextField(1, text.Text());
}

void GeometryModuleWindow::SetStatusMessage(int message) { SetStatusText(QDString(GetLang(message))); }

void GeometryModuleWindow::ClearStatusBar() { SetStatusText(QDString("")); }

// snapObject and snapPartner point at objects held in the document's display list. Either one is
// reset once the list no longer contains it, and both are when there is no document. Call this
// before using them, or a deleted object could be dereferenced.
void GeometryModuleWindow::ForgetVanishedSnapTargets() {
    // The drawing may have lost them since (undo, delete, a new drawing).
    GeometryDocument* d = Document();
    for (gobject** o : {&snapObject, &snapPartner})
        if (*o && !(d && d->engine.display_list.contains(*o))) *o = nullptr;
}

// Leaves selected objects alone, and leaves both pointers set. The highlight methods below
// overwrite them straight afterwards.
void GeometryModuleWindow::UnhighlightSnapEntities() {
    ForgetVanishedSnapTargets();
    SCWorldWindow* w = view ? view->worldWindow : nullptr;
    for (gobject* o : {snapObject, snapPartner})
        if (o && !o->selected()) o->highlight(w, false);
}

void GeometryModuleWindow::HighlightSnapEntities(QDPoint pen) {
    GeometryDocument* d = Document();
    if (!d || !view || !view->worldWindow) return;
    s_region box;
    // The pick radius is scaled from pixels to world units, so the reach on screen stays the same
    // at any zoom: 4 pixels at 0.025 units each give 0.1.
    box.MakePickBox(ToWorld(pen), plane::Int(pickRadius) * geometry_picking::Pixel(view->worldWindow));
    gobject *first = nullptr, *second = nullptr;
    const int code = d->GetSnapObjects(box, first, second);
    // Has to come before the comparison, so that the new targets are compared only with objects
    // still in the drawing.
    ForgetVanishedSnapTargets();
    // The same target keeps its highlight: nothing is drawn.
    if (first == snapObject && second == snapPartner && code == snapCode) return;
    // Must run before the members are overwritten, because it finds the old targets through them.
    UnhighlightSnapEntities();
    snapObject = first;
    snapPartner = second;
    snapCode = code;
    SCWorldWindow* w = view->worldWindow;
    // A pair of targets is highlighted object by object and the code is not used for drawing. This
    // relies on first being set whenever second is.
    if (second) {
        second->highlight(w, false);
        first->highlight(w, false);
    } else if (first) {
        first->special_highlight(w, code);
    }
}

// Finds the object under the pen, shows it as hovered and, if select is true, selects it. The
// result tells whether that object was already selected before the call, and found is null when
// nothing was hit.
bool GeometryModuleWindow::HighlightSelectEntity(QDPoint pen, bool select, gobject*& found) {
    GeometryDocument* d = Document();
    found = nullptr;
    if (!d || !view || !view->worldWindow) return false;
    const s_point at = ToWorld(pen);
    s_region box;
    box.MakePickBox(at, plane::Int(pickRadius) * geometry_picking::Pixel(view->worldWindow));
    // The pen is relative to the client area, so its corner is added to get the screen position
    // for the second pick box.
    const QDPoint screen(static_cast<short>(pen.x + view->clientRect.left),
                         static_cast<short>(pen.y + view->clientRect.top));
    found = d->SelectObject(box, ScreenPickBox(screen));
    // Read before the flag is changed below, otherwise a newly selected object would be reported
    // as selected all along.
    const bool wasSelected = found && found->selected();
    // The hover shares snapObject with the snap highlight, so whichever ran last owns it. While
    // the pen stays on one object, nothing is redrawn.
    if (found != snapObject) {
        UnhighlightSnapEntities();
        snapObject = found;
        snapPartner = nullptr;
        if (found && !found->selected()) {
            // Drawn as selected for the hover, without being selected.
            found->set_selected(true);
            view->SetDirtyFlag();
            FullRedraw();
            // The flag is reset right after drawing, so a mere hover does not count as a
            // selection.
            found->set_selected(false);
        }
    }
    // By now snapObject equals found, whether or not the target changed.
    if (select) {
        if (snapObject) {
            snapObject->set_selected(true);
        } else {
            d->SelectAll0();
            view->SetDirtyFlag();
            if (KitScreen* s = Screen()) s->Invalidate(clientRect);
            if (parent) Redraw();
        }
        // Comes after the flags have changed in either branch, as the current selection is worked
        // out anew from here.
        d->FindCurrentSelection();
        UpdateMeasureButton();
        UpdateEditDisplay(false);
    }
    return wasSelected;
}

// A pair of snap targets takes precedence over a single one, and the pen's coordinates appear only
// when there is neither.
void GeometryModuleWindow::UpdateStatusBar(QDPoint pen) {
    GeometryDocument* d = Document();
    ForgetVanishedSnapTargets();
    if (snapPartner) {
        SetStatusMessage(1196);
    } else if (snapObject) {
        QDString text(GetLang(1195));
        text += " ";
        text += snapObject->StringInfo();
        SetStatusText(text);
    } else if (d && view && view->worldWindow) {
        // The tolerance is half a pixel, 0.0125 units at 40 pixels per unit, so cleaning is tied
        // to what the screen can resolve.
        s_point p = d->CleanPoint(ToWorld(pen), geometry_picking::Pixel(view->worldWindow) / plane::Int(2));
        SetStatusText(p.as_string());
    }
}

void GeometryModuleWindow::UpdateStatusOnMove(int dx, int dy) {
    GeometryDocument* d = Document();
    if (!d || !view || !view->worldWindow) return;
    const SCReal tolerance = geometry_picking::Pixel(view->worldWindow) / plane::Int(2);
    const s_vector offset = PixelsToWorld(dx, dy);
    GeometrySelection* s = CurrentSelection();
    // A single point shows where it would land rather than how far it moves: from (1, 2), a drag
    // 10 pixels right at 40 pixels per unit aims at (1.25, 2). If the cast fails, the offset is
    // shown instead.
    if (s && s->type() == 7) {
        if (auto* point = dynamic_cast<gpoint*>(s->Object(0))) {
            s_point to = d->CleanPoint(point->as_point() + offset, tolerance);
            SetStatusText(to.as_string());
            return;
        }
    }
    // The offset is wrapped in a point so that CleanPoint can treat it too; the "d:" prefix marks
    // it as a displacement.
    s_point moved = d->CleanPoint(s_point(offset.x, offset.y), tolerance);
    QDString text("d:");
    text += moved.as_string();
    SetStatusText(text);
}

void GeometryModuleWindow::MoveSelectedEntities(const QDPoint& from, const QDPoint& to) {
    GeometryDocument* d = Document();
    if (!d || !view || !view->worldWindow) return;
    // The pen positions are the window's; the view lies a pixel inside it.
    const KitPoint a(static_cast<short>(from.x + fullRect.left), static_cast<short>(from.y + fullRect.top));
    const KitPoint b(static_cast<short>(to.x + fullRect.left), static_cast<short>(to.y + fullRect.top));
    Movement m{view->worldWindow->ScreenToWorld(a), view->worldWindow->ScreenToWorld(b),
               geometry_picking::Pixel(view->worldWindow) / plane::Int(2)};
    d->MoveSelectedEntities(m);
    // Pinned objects move by screen pixels, not world units. The fullRect offset cancels out in
    // the difference, so the raw pen positions will do.
    MovePinnedEntities(static_cast<short>(to.x - from.x), static_cast<short>(to.y - from.y));
    FullRedraw();
    UpdateEditDisplay(false);
    d->OnChangedData(this);
    ActivateUndo();
}

// Every selected object gets the call, pinned or not; any distinction is left to move_pinned.
void GeometryModuleWindow::MovePinnedEntities(int dx, int dy) {
    if (GeometryDocument* d = Document())
        for (gobject* o : d->engine.display_list.live())
            if (o->selected()) o->move_pinned(dx, dy);
}

void GeometryModuleWindow::CopySelectedEntities(int dx, int dy) {
    GeometryDocument* d = Document();
    if (!d || !view || !view->worldWindow) return;
    const s_vector offset = PixelsToWorld(dx, dy);
    // The copy takes a world offset and the same half-pixel tolerance as a move.
    d->CopySelectedEntities(offset.x, offset.y, geometry_picking::Pixel(view->worldWindow) / plane::Int(2));
    FullRedraw();
    d->OnChangedData(this);
    ActivateUndo();
}

void GeometryModuleWindow::PinSelection(bool pin, bool all) {
    GeometryDocument* d = Document();
    if (!d) return;
    // Saved before any pin flag changes, so that undo can bring back the earlier state.
    d->SaveStateForUndo();
    if (d->engine.display_list.live().empty()) return;
    SCWorldWindow* w = view ? view->worldWindow : nullptr;
    for (gobject* o : d->engine.display_list.live())
        if (all || o->selected()) o->set_pinned(w, pin);
    ActivateUndo();
}

// The same command id locks the button and picks the mode, which keeps the two in step.
void GeometryModuleWindow::SetSelectMode(unsigned short commandId) {
    LockButton(commandId);
    InstallMode(NewSelectMode(commandId));
}

// Replaces the document's whole set of snap kinds rather than adding to it.
void GeometryModuleWindow::SetSnapStyle(unsigned kinds) {
    if (GeometryDocument* d = Document()) d->snap_kinds = kinds;
}

void GeometryModuleWindow::InvertScreen() {
    KitScreen* s = Screen();
    if (!s || !view) return;
    s->Invalidate(view->fullRect);
    // The rectangle has to be drawn between BeginDraw and EndDraw.
    s->BeginDraw(this);
    const KitColor colour(0, 0, KitColor::Fill);
    s->Rectangle(view, view->fullRect, colour, 1, 2, 0);
    s->EndDraw();
}
