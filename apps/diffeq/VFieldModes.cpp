/*
 * Mouse and arrow-key events are turned here into view shifts, cursor steps, and added or moved
 * start points. Arrow keys enter through VFieldMode::OnExtendedKeyEvent, which calls the virtual
 * Pan; cursor modes answer with their own Move and shift the view when the point needs it. In the
 * cursor modes a pen position becomes a window pixel in screenPoint, Snap derives worldPoint from
 * it, and then the cursor and status text follow, so that order matters. Pen handlers depend on
 * penHeld, set on button down and cleared on button up.
 */
#include "apps/diffeq/VFieldModes.h"

#include <cstdlib>

#include "apps/diffeq/VFieldGraph.h"
#include "apps/diffeq/VFieldGraphWindow.h"
#include "apps/diffeq/VGraphCursor.h"
#include "apps/graphics/Graph.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/SCWorldWindow.h"
#include "core/storage/ClibVariables.h"
#include "mathedit/windows/SCWindow.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kBlack = 0x0000;

// A cursor shared by a mode and its copies: the last holder takes it off
// the window and destroys it.
template <typename Cursor>
std::shared_ptr<Cursor> Shared(Cursor* c) {
    return std::shared_ptr<Cursor>(c, [](Cursor* p) { VGraphCursor::Dispose(p); });
}

KitPoint Kit(const QDPoint& p) { return KitPoint(p.x, p.y); }

// The centre is taken from fullRect because screenPoint counts in window pixels, not client
// pixels. Edges 10 and 210 give 110; a null window gives a default point.
QDPoint WindowCentre(GeomWindow* w) {
    if (!w) return QDPoint();
    const KitRect& r = w->fullRect;
    return QDPoint(static_cast<short>((r.left + r.right) / 2), static_cast<short>((r.top + r.bottom) / 2));
}

} // namespace

VFieldMode::VFieldMode(GeomWindow* w) : SCWMode(w) {}

VFieldGraphWindow* VFieldMode::Window() const { return dynamic_cast<VFieldGraphWindow*>(window); }

GeomWindow* VFieldMode::Geom() const { return dynamic_cast<GeomWindow*>(window); }

// Pen events arrive relative to the client area, so the cursor modes add this origin to get window
// pixels. With an origin of (12, 30), a pen at (100, 50) becomes (112, 80).
QDPoint VFieldMode::ClientOrigin() const {
    GeomWindow* w = Geom();
    return w ? QDPoint(w->clientRect.left, w->clientRect.top) : QDPoint();
}

bool VFieldMode::Pan(int dx, int dy) {
    // A redraw may replace this mode; it stays alive until it returns.
    PSCMode keep(this);
    // Screen y grows downward while a positive dy means up, hence the minus sign: Pan(0, 2) shifts
    // by (0, -40) pixels.
    if (GeomWindow* w = Geom()) w->GeomWindow::Pan(QDPoint(static_cast<short>(20 * dx), static_cast<short>(-20 * dy)));
    return true;
}

int VFieldMode::OnExtendedKeyEvent(SCEvent& e) {
    // A redraw may replace this mode; it stays alive until it returns.
    PSCMode keep(this);
    // A key that arrives while an earlier one is still being handled is dropped with answer 0, so
    // a pan cannot start inside another pan.
    if (keyGuard) return 0;
    keyGuard = 1;
    const int id = Id();
    // The step sizes suit each mode's Move. Value mode steps one field cell either way; trace mode
    // steps one curve vertically but two curve points horizontally; the others use 2 both ways.
    const int vertical = (id == 1018 || id == 915) ? 1 : 2;
    const int horizontal = id == 1018 ? 1 : 2;
    bool panned = false;
    bool arrow = true;
    switch (e.code) {
    case 606: panned = Pan(0, vertical); break;
    case 607: panned = Pan(0, -vertical); break;
    case 608: panned = Pan(-horizontal, 0); break;
    case 609: panned = Pan(horizontal, 0); break;
    default: arrow = false; break;
    }
    // Both Pan versions return true, so an arrow key ends here with answer 0, and the window's own
    // handler gets the remaining keys.
    int answer = 0;
    if (!arrow || !panned)
        if (GeomWindow* w = Geom()) answer = w->GeomWindow::OnExtendedKeyEvent(e);
    keyGuard = 0;
    return answer;
}

int VFieldMode::AxisMode() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame || !frame->ActiveWindow() || frame->ActiveWindow()->ModuleType() != 243) return 0;
    char folder[] = "@APLWORK";
    char name[] = "@PPMODE";
    int32_t value = 0;
    // A failed read gives 0, which StatusText labels as plain "x,y:".
    return ClibReadValINT(folder, name, &value) == 0 ? value : 0;
}

QDString VFieldMode::StatusText(const s_vector& p, bool clear, int axisMode) {
    QDString text;
    if (clear || !p.IsReal()) return text;
    text.Init(axisMode == 1 ? "t,x:" : axisMode == 2 ? "t,y:" : "x,y:");
    s_vector copy = p;
    text += copy.as_string();
    return text;
}

void VFieldMode::UpdateStatusMessage(bool clear) {
    const QDString text = StatusText(worldPoint, clear, AxisMode());
    VFieldGraph::DisplayMessage(text.Text());
}

// ---- pan

void VFieldPanMode::OnLButtonDownEvent(SCEvent& e) {
    GeomWindow* w = Geom();
    if (!w) return;
    // The raw client position is enough here, since panning uses only differences between pen
    // positions.
    lastPoint = e.point;
    penHeld = 1;
    w->CapturePointer();
    // The picture to be dragged is the client area less an 8-pixel margin on each side.
    KitRect r = w->clientRect;
    r.left = static_cast<short>(r.left + 8);
    r.top = static_cast<short>(r.top + 8);
    r.right = static_cast<short>(r.right - 8);
    r.bottom = static_cast<short>(r.bottom - 8);
    capture = std::make_shared<KitCapture>();
    if (KitScreen* screen = KitThing::Screen()) screen->Capture(capture.get(), r);
}

void VFieldPanMode::OnMouseMoveEvent(SCEvent& e) {
    GeomWindow* w = Geom();
    if (!penHeld || !w) return;
    // lastPoint stays at the press position during the drag, so dx and dy are the whole
    // displacement so far, not the step since the last event.
    const int dx = e.point.x - lastPoint.x;
    const int dy = e.point.y - lastPoint.y;
    if (std::abs(dx) <= 1 && std::abs(dy) <= 1) return;
    KitScreen* screen = KitThing::Screen();
    if (!screen || !capture || !capture->valid) return;
    screen->BeginDraw(w);
    screen->Invalidate(w->clientRect);
    w->ClearScreen();
    KitCapture shifted;
    const KitPoint at(static_cast<short>(capture->rect.left + dx), static_cast<short>(capture->rect.top + dy));
    // The capture is moved just for this drawing and then put back, because the next displacement
    // again counts from its original place. With left at 8 and dx 30 it is drawn at 38 and returns
    // to 8; without the return the shifts would add up.
    const KitPoint back = capture->Point();
    capture->MoveTo(at.x, at.y);
    screen->Restore(w, capture.get(), 1);
    capture->MoveTo(back.x, back.y);
    KitRect outline = w->clientRect;
    outline.Shift(static_cast<short>(dx), static_cast<short>(dy));
    screen->Rectangle(w, outline, KitColor(kBlack, 0xFFFF), 1, 0, 0);
    screen->EndDraw();
}

void VFieldPanMode::OnLButtonUpEvent(SCEvent& e) {
    // A redraw may replace this mode; it stays alive until it returns.
    PSCMode keep(this);
    GeomWindow* w = Geom();
    if (penHeld && w) {
        w->ReleasePointer();
        penHeld = 0;
        // The difference is press minus release, so the view moves against the pen: dragging 30
        // pixels to the right gives d.x = -30 and the picture follows the pen.
        const QDPoint d(static_cast<short>(lastPoint.x - e.point.x), static_cast<short>(lastPoint.y - e.point.y));
        if (std::abs(d.x) > 1 || std::abs(d.y) > 1) {
            // The view must be saved before the pan, or the saved one would already be the shifted
            // one.
            if (VFieldGraphWindow* v = Window()) v->SaveWindow();
            w->GeomWindow::Pan(d);
            lastPoint = e.point;
            w->OnContentsChanged();
        }
    }
    capture.reset();
}

// ---- cursor modes

VFieldCursorMode::VFieldCursorMode(GeomWindow* w) : VFieldCursorMode(w, WindowCentre(w)) {}

VFieldCursorMode::VFieldCursorMode(GeomWindow* w, const QDPoint& start) : VFieldMode(w) { screenPoint = start; }

void VFieldCursorMode::StartCursor() {
    // The qualified call does the plain pixel-to-world mapping even when a value or trace mode is
    // being built. It gives worldPoint a starting value, and those constructors apply their own
    // Snap afterwards, once the cursor exists.
    VFieldCursorMode::Snap();
    GeomWindow* w = Geom();
    if (!w) return;
    cursor = Shared(new VGraphCursor(Kit(screenPoint)));
    w->Add(cursor.get(), 0);
    Draw();
    UpdateStatusMessage(false);
}

void VFieldCursorMode::RecentreCursor() {
    if (cursor) cursor->CenterCursor(Kit(screenPoint));
}

// Overrides may also change screenPoint, so callers recentre the cursor after Snap, not before.
// Without a world window worldPoint keeps its former value.
void VFieldCursorMode::Snap() {
    GeomWindow* w = Geom();
    if (w && w->worldWindow) worldPoint = w->worldWindow->ScreenToWorld(Kit(screenPoint));
}

void VFieldCursorMode::OnLButtonDownEvent(SCEvent& e) {
    GeomWindow* w = Geom();
    if (!w) return;
    const QDPoint o = ClientOrigin();
    screenPoint = QDPoint(static_cast<short>(e.point.x + o.x), static_cast<short>(e.point.y + o.y));
    // This must be set before the call to OnMouseMoveEvent below, which returns at once when the
    // pen is not held; that call does the snapping and the cursor update.
    penHeld = 1;
    w->CapturePointer();
    OnMouseMoveEvent(e);
}

void VFieldCursorMode::OnMouseMoveEvent(SCEvent& e) {
    if (!penHeld) return;
    const QDPoint o = ClientOrigin();
    screenPoint = QDPoint(static_cast<short>(e.point.x + o.x), static_cast<short>(e.point.y + o.y));
    Snap();
    RecentreCursor();
    UpdateStatusMessage(false);
}

// The release position is not read: the point stays where the last move event put it.
void VFieldCursorMode::OnLButtonUpEvent(SCEvent&) {
    if (!penHeld) return;
    if (GeomWindow* w = Geom()) w->ReleasePointer();
    penHeld = 0;
}

void VFieldCursorMode::CursorOff() {
    if (cursor) cursor->DrawOff();
}

void VFieldCursorMode::OnResize() {
    GeomWindow* w = Geom();
    if (!cursor || !w || !w->worldWindow) return;
    // After a resize the world point is what stays fixed, so its pixel is computed anew, the
    // reverse of what Snap does. Snap then lets the mode settle on its nearest cell or curve point
    // again.
    screenPoint = w->worldWindow->WorldToScreen(s_point(worldPoint));
    Snap();
    RecentreCursor();
    UpdateStatusMessage(false);
    CursorOff();
}

// With a cursor, an arrow key moves the point, and the view shifts just when PanPointOnScreen has
// to bring that point back. Without one, as in the add-flow and edit-flow modes, the view itself
// scrolls.
bool VFieldCursorMode::Pan(int dx, int dy) {
    // A redraw may replace this mode; it stays alive until it returns.
    PSCMode keep(this);
    GeomWindow* w = Geom();
    if (!w || !w->worldWindow) return true;
    CursorOff();
    // Saved before anything moves, so that the kept view is the one from before this key.
    if (VFieldGraphWindow* v = Window()) v->SaveWindow();
    if (cursor) {
        Move(dx, dy);
        // A point on a curve is the curve's own value; the cursor's pixel
        // would only come near it.
        if (!OnCurve()) worldPoint = w->worldWindow->ScreenToWorld(Kit(screenPoint));
        if (VFieldGraphWindow::PanPointOnScreen(*w, s_point(worldPoint))) {
            // The view moved: map the point with the new mapping.
            if (w->graph) w->graph->AdjustMapping(*w->worldWindow);
            // The pixel found by Move belongs to the old view. It is recomputed from worldPoint,
            // which therefore had to be settled before the view moved.
            screenPoint = w->worldWindow->WorldToScreen(s_point(worldPoint));
            Snap();
        }
        RecentreCursor();
        UpdateStatusMessage(false);
    } else {
        w->GeomWindow::Pan(QDPoint(static_cast<short>(20 * dx), static_cast<short>(-20 * dy)));
        // The world point has not changed, but the scroll has given it another pixel.
        screenPoint = w->worldWindow->WorldToScreen(s_point(worldPoint));
    }
    return true;
}

VFieldPointMode::VFieldPointMode(GeomWindow* w) : VFieldCursorMode(w) { StartCursor(); }

VFieldPointMode::VFieldPointMode(GeomWindow* w, const QDPoint& start) : VFieldCursorMode(w, start) {
    StartCursor();
}

// No StartCursor here, so cursor stays null; that is what sends Pan to its scrolling branch.
VFieldPointMode::VFieldPointMode(GeomWindow* w, NoCursor) : VFieldCursorMode(w) { VFieldCursorMode::Snap(); }

void VFieldPointMode::Move(int dx, int dy) {
    // Up is a positive dy but a smaller y: from (100, 100), Pan(0, 2) leads to (100, 98). The
    // window edges are not checked here, because Pan brings the point back into view afterwards.
    screenPoint = QDPoint(static_cast<short>(screenPoint.x + dx), static_cast<short>(screenPoint.y - dy));
    Snap();
}

VFieldValueMode::VFieldValueMode(GeomWindow* w) : VFieldValueMode(w, WindowCentre(w)) {}

VFieldValueMode::VFieldValueMode(GeomWindow* w, const QDPoint& start) : VFieldCursorMode(w, start) {
    // StartCursor comes first because RecentreCursor does nothing without a cursor. The cross-hair
    // appears at the plain pixel and is then moved to the snapped one.
    StartCursor();
    Snap();
    RecentreCursor();
    UpdateStatusMessage(false);
}

void VFieldValueMode::Snap() {
    GeomWindow* w = Geom();
    if (!w) return;
    s_point p(worldPoint);
    // The pixel, the world point and the field vector are all passed by reference. The local p is
    // needed because worldPoint is an s_vector, not an s_point.
    VFieldGraphWindow::ClosestVector(*w, screenPoint, p, vectorValue);
    worldPoint = p;
}

void VFieldValueMode::Move(int dx, int dy) {
    // Only the pixel is stepped here; Pan then derives worldPoint from it, since OnCurve is false
    // for this mode.
    if (GeomWindow* w = Geom()) VFieldGraphWindow::MoveToVector(*w, screenPoint, dx, dy);
}

VFieldTraceMode::VFieldTraceMode(GeomWindow* w) : VFieldCursorMode(w) {
    StartCursor();
    Snap();
    RecentreCursor();
    UpdateStatusMessage(false);
}

void VFieldTraceMode::Snap() {
    GeomWindow* w = Geom();
    if (!w) return;
    // With no curve near, the point stays where the pen put it.
    s_point p(worldPoint);
    // The call also updates flowLine and point, the indices from which Move steps and by which
    // OnCurve decides whether worldPoint is a stored curve value.
    VFieldGraphWindow::ClosestFlowPoint(*w, screenPoint, p, flowLine, point);
    worldPoint = p;
}

void VFieldTraceMode::Move(int dx, int dy) {
    GeomWindow* w = Geom();
    if (!w) return;
    // This first lookup only tests whether the current indices name a curve point; its pixel is
    // discarded.
    QDPoint on;
    s_point p;
    if (VFieldGraphWindow::GetFlowLinePoint(*w, on, p, flowLine, point)) {
        // The order is dy, then dx: vertical keys change the curve and horizontal keys the point
        // along it. A right arrow, Pan(2, 0), asks for two points further on the same curve.
        VFieldGraphWindow::MoveToFlowLine(*w, flowLine, point, dy, dx);
        if (VFieldGraphWindow::GetFlowLinePoint(*w, screenPoint, p, flowLine, point)) worldPoint = p;
        return;
    }
    // No curve to follow (picture plot traces a graph without any): the
    // cursor steps by pixels as the point mode's does, kept on the window.
    const KitRect& c = w->clientRect;
    // The new position is tested as int before it is stored, and a step past an edge is ignored
    // whole: with left at 0, going from x = 1 by -2 gives -1 and the cursor stays.
    const int x = screenPoint.x + dx, y = screenPoint.y - dy;
    if (x < c.left || x > c.right || y < c.top || y > c.bottom) return;
    screenPoint = QDPoint(static_cast<short>(x), static_cast<short>(y));
    if (w->worldWindow) worldPoint = w->worldWindow->ScreenToWorld(Kit(screenPoint));
}

// ---- add and edit start points

VFieldAddFlowMode::VFieldAddFlowMode(VFieldGraphWindow* w, bool editing) : VFieldPointMode(w, NoCursor{}) {
    edit = editing ? 1 : 0;
    // No point has been placed yet, so the status text starts empty.
    UpdateStatusMessage(true);
}

// The use count is 0 when no drag is under way and 1 when this mode alone holds the marker. A
// count of 2 or more means that a copy still shares the drag and needs the selection.
VFieldAddFlowMode::~VFieldAddFlowMode() {
    // Only the last copy lets go of the picked conditions.
    if (pointCursor.use_count() <= 1)
        if (VFieldGraphWindow* w = Window()) w->UnSelectAllFlowLines();
}

void VFieldAddFlowMode::OnLButtonDownEvent(SCEvent& e) {
    VFieldGraphWindow* w = Window();
    if (!w || !w->worldWindow) return;
    const QDPoint o = ClientOrigin();
    screenPoint = QDPoint(static_cast<short>(e.point.x + o.x), static_cast<short>(e.point.y + o.y));
    Snap();
    picked = w->SelectFlowPoint(screenPoint);
    // A new point follows the pen at once, whereas a picked one waits until the pen has gone far
    // enough, so a mere click does not shift it.
    follow = picked == -1 ? 1 : 0;
    if (picked != -1) {
        worldPoint = w->GetFlowline(picked);
        const QDPoint start = w->worldWindow->WorldToScreen(s_point(worldPoint));
        // Keeps the pixel distance from the pen to the picked start point, since a pick need not
        // hit it exactly.
        pickOffset = QDPoint(static_cast<short>(start.x - screenPoint.x), static_cast<short>(start.y - screenPoint.y));
    }
    // In edit mode a press on empty space starts no drag: penHeld stays 0, and the move and
    // release handlers then change nothing.
    if (!edit || picked != -1) {
        penHeld = 1;
        pointCursor = Shared(new VPointCursor(Kit(screenPoint)));
        w->Add(pointCursor.get(), 0);
        UpdateStatusMessage(false);
        w->CapturePointer();
    }
    OnMouseMoveEvent(e);
}

void VFieldAddFlowMode::OnMouseMoveEvent(SCEvent& e) {
    if (!penHeld) return;
    const QDPoint o = ClientOrigin();
    const QDPoint pen(static_cast<short>(e.point.x + o.x), static_cast<short>(e.point.y + o.y));
    // Until following begins, screenPoint is still the press position, so adding the offset
    // measures from the start point itself. With the start at 205 and the press at 203, a pen at
    // 202 gives 3 and waits, while 201 gives 4 and starts the drag.
    const int dx = pickOffset.x + screenPoint.x - pen.x;
    const int dy = pickOffset.y + screenPoint.y - pen.y;
    if (std::abs(dx) > 3 || std::abs(dy) > 3) follow = 1;
    if (!follow) return;
    screenPoint = pen;
    Snap();
    if (pointCursor) pointCursor->CenterCursor(Kit(screenPoint));
    UpdateStatusMessage(false);
}

void VFieldAddFlowMode::OnLButtonUpEvent(SCEvent& e) {
    // A redraw may replace this mode; it stays alive until it returns.
    PSCMode keep(this);
    VFieldGraphWindow* w = Window();
    // The marker's share is dropped first, before the graph is changed and whether or not a point
    // results.
    pointCursor.reset();
    if (!w) return;
    const bool held = penHeld != 0;
    if (held) {
        w->ReleasePointer();
        penHeld = 0;
    }
    // Without follow the release was just a click on an existing point, which stays selected and
    // unmoved.
    if (held && follow && (picked != -1 || !edit)) {
        const QDPoint o = ClientOrigin();
        screenPoint = QDPoint(static_cast<short>(e.point.x + o.x), static_cast<short>(e.point.y + o.y));
        Snap();
        // A release up to 3 pixels beyond the window still counts; farther out, nothing is added
        // or moved.
        KitRect grown = w->fullRect;
        grown.left = static_cast<short>(grown.left - 3);
        grown.top = static_cast<short>(grown.top - 3);
        grown.right = static_cast<short>(grown.right + 3);
        grown.bottom = static_cast<short>(grown.bottom + 3);
        if (grown.Contains(Kit(screenPoint))) {
            if (picked == -1) {
                w->AddFlowPoint(screenPoint, true);
                // Selects the curve just added, as a press on its start point would.
                w->SelectFlowPoint(screenPoint);
            } else {
                w->MoveFlowPoint(picked, s_point(worldPoint));
            }
        }
    }
    // The switch to mode 917 is queued rather than made directly, so this handler can finish
    // first. It is requested after every release in add mode, even when no point was added.
    if (!edit) {
        // After one new curve the window returns to the select mode.
        if (KitMessageQueue* queue = KitThing::MessageQueue()) {
            KitMessage m(SignalType(917, 8), w, nullptr, 917);
            queue->Push(&m);
        }
    }
}
