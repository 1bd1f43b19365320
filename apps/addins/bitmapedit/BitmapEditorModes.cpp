/*
 * Turns pointer and key events into drawing on a BitmapEditorWindow, with one class for each tool.
 * The base class runs a two-point gesture: presses place start and end, moves redraw the shape
 * into a mode buffer, and a later press elsewhere or ResetMode commits it. Line and box tools
 * replace Draw and, where needed, the point or box calculation. The pencil draws without the mode
 * buffer, the polygon keeps its own list of points, and pan moves the window instead of drawing.
 */
#include "apps/addins/bitmapedit/BitmapDrawing.h"
#include "apps/addins/bitmapedit/BitmapEditorModes.h"

#include <algorithm>
#include <cstdlib>

#include "mathedit/windows/SCWindow.h"
#include "numbers/CalArith.h"
#include "numbers/CalIntegerConversions.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitDrawBracket.h"
#include "toolkit/kit/KitSignal.h"

using namespace bitmapedit;

namespace {

constexpr unsigned short kUndoRedo = 3846;

using ScreenBracket = KitDrawBracket;

// Looks at the widget itself and its direct children, not deeper; ScrollByArrow widens the search
// by climbing.
KitThing* findScrollBar(KitThing* from, unsigned char type) {
    if (!from)
        return nullptr;
    if (from->type == type)
        return from;
    for (KitThing* c = from->first; c; c = c->next)
        if (c->type == type)
            return c;
    return nullptr;
}

} // namespace

void ScrollByArrow(unsigned char type, unsigned short arrowId) {
    KitPresentationManager* pm = KitThing::Presentation();
    KitThing* input = pm ? pm->inputThing : nullptr;
    if (!input)
        return;
    KitThing* bar = findScrollBar(input, type);
    // Starts at the widget that has the input and climbs through its parents, so the nearest
    // scroll bar of the wanted type is taken. Without one nothing happens.
    for (KitThing* a = input->parent; !bar && a; a = a->parent)
        bar = findScrollBar(a, type);
    if (!bar)
        return;
    // Acts as if the bar's arrow had been clicked. The message goes straight to the bar and not
    // through the queue.
    KitMessage click(SignalType(arrowId, 8), bar, nullptr, arrowId);
    bar->Message(click);
}

// ------------------------------------------------------------- base

BitmapEditorMode::BitmapEditorMode(BitmapEditorWindow* w) : SCWMode(w), editor(w) {}

KitPoint BitmapEditorMode::GetWindowPoint(const SCEvent& e) const {
    return editor->Window2Image(KitPoint(e.point.x, e.point.y));
}

// Writes the point being dragged: end normally, start when swapped is set. Move handling therefore
// needs no separate case for the two ends.
KitPoint BitmapEditorMode::SetWindowPoint(SCEvent& e) {
    const KitPoint p = GetWindowPoint(e);
    (swapped ? start : end) = p;
    return p;
}

// Adds the window's own origin, so the point does not depend on where the window is. Panning needs
// this because it moves the window under the pointer; the result is not in picture coordinates.
KitPoint BitmapEditorMode::SetScreenPoint(SCEvent& e) {
    const KitPoint p(sh(e.point.x + editor->clientRect.left), sh(e.point.y + editor->clientRect.top));
    (swapped ? start : end) = p;
    return p;
}

// The reach is a square, not a circle: with r = 4 an offset of (4, 4) hits and (5, 0) misses. A
// radius below 1 counts as 4.
bool BitmapEditorMode::IsPick(KitPoint p, KitPoint q, int r) {
    if (r < 1)
        r = 4;
    return std::abs(p.x - q.x) <= r && std::abs(p.y - q.y) <= r;
}

KitRect BitmapEditorMode::BoundingBox() { return Spanned(start, end); }

void BitmapEditorMode::Capture() {
    if (!(editor->status & KitThing::StatusOwnsPointer))
        editor->CapturePointer();
}

void BitmapEditorMode::Release() { editor->ReleasePointer(); }

void BitmapEditorMode::BeginDraw(int t) {
    // Target 1 asks for the mode buffer, whose content still needs a commit.
    target = t;
    editor->BeginModeDraw(t == 1);
}

void BitmapEditorMode::EndDraw(int t) {
    target = t;
    editor->EndModeDraw(t == 1);
}

// Handles are drawn after the shape so that they lie on top of it. Callers that are about to
// commit set handles to 0 first, or the dots would end up in the picture.
void BitmapEditorMode::DrawMode(int t, bool invalidate) {
    target = t;
    editor->BeginModeDraw(t == 1);
    if (invalidate)
        editor->InvalidateZ(BoundingBox());
    Draw();
    if (CanDrawHandles()) {
        editor->BMDot(start, 2);
        editor->BMDot(end, 2);
    }
    editor->EndModeDraw(t == 1);
}

void BitmapEditorMode::ResetMode() {
    // A shape with both points is redrawn without handles and committed; a lone first point is
    // discarded along with the buffer. The commit has to come before DestroyModeBuffer.
    if (count > 1) {
        handles = 0;
        DrawMode(1, true);
        editor->CommitModeBuffer();
        count = 0;
    }
    editor->DestroyModeBuffer();
    editor->FullReDraw();
}

void BitmapEditorMode::UpdateMode() {
    // Redraws a pending shape with the current colour and width but leaves it uncommitted.
    if (count > 1)
        DrawMode(1, true);
    editor->FullReDraw();
}

void BitmapEditorMode::Pan(int dx, int dy) {
    ScreenBracket bracket(editor);
    // Just the signs of dx and dy matter: a call scrolls by one arrow click per axis, however
    // large the values are.
    if (dx)
        ScrollByArrow(6, dx < 0 ? 902 : 903);
    if (dy)
        ScrollByArrow(7, dy < 0 ? 900 : 901);
}

// count is the number of points placed. The first press makes it 1 and the second makes it 2, so a
// line from A to B takes a press at A and one at B. A third press on either point drags that
// point, and one elsewhere commits the line and starts a new one with count 1.
void BitmapEditorMode::OnLButtonDownEvent(SCEvent& e) {
    swapped = 0;
    const KitPoint p = GetWindowPoint(e);
    bool grabbed = false;
    bool restart = false;
    if (count > 0) {
        if (IsPick(start, p, 4)) {
            // Pressing again on a lone first point places it anew: count goes to 0 here and back
            // to 1 below, instead of on to 2.
            if (count == 1) {
                count = 0;
                restart = true;
            } else {
                swapped = 1;
                grabbed = true;
            }
        }
        if (!grabbed && !restart && count == 2 && IsPick(end, p, 4))
            grabbed = true;
        // The finished shape is committed before SetUndo runs for the next one, so the undo state
        // taken there already includes it.
        if (!grabbed && !restart && count == 2) {
            handles = 0;
            DrawMode(1, true);
            editor->CommitModeBuffer();
            count = 0;
        }
    }
    // A grabbed point skips this block, so the undo state and the mode buffer from its last
    // placement stay in use.
    if (!grabbed) {
        editor->DestroyModeBuffer();
        editor->FullReDraw();
        SetWindowPoint(e);
        handles = 1;
        count = count <= 1 ? count + 1 : 1;
        if (count == 1)
            start = p;
        editor->SetUndo();
        editor->CreateModeBuffer();
    }
    Capture();
    button = 1;
    // Draws at once without waiting for a real move. button must be set before, or the move
    // handler would return.
    OnMouseMoveEvent(e);
}

void BitmapEditorMode::OnMouseMoveEvent(SCEvent& e) {
    if (!button)
        return;
    SetWindowPoint(e);
    // With one point placed both follow the pointer, so dragging during the first press moves the
    // starting point.
    if (count == 1)
        start = end;
    DrawMode(1, true);
    editor->FullReDraw();
}

// The shape stays pending after the release, and its points can still be grabbed.
void BitmapEditorMode::OnLButtonUpEvent(SCEvent&) {
    button = 0;
    Release();
    editor->FullReDraw();
}

int BitmapEditorMode::OnKeyEvent(SCEvent& e) {
    if (e.code == '+') {
        editor->IncreaseZoom();
        return 1;
    }
    if (e.code == '-') {
        editor->DecreaseZoom();
        return 1;
    }
    return SCWMode::OnKeyEvent(e);
}

int BitmapEditorMode::OnExtendedKeyEvent(SCEvent& e) {
    switch (e.code) {
    case KeyUp:
    case KeyDown:
    case KeyLeft:
    case KeyRight: {
        ScreenBracket bracket(editor);
        // The key codes and arrow ids run in the same order: KeyLeft gives 900 + (608 - 606) = 902
        // and goes to bar type 6, while KeyDown gives 901 and goes to type 7.
        const unsigned short arrow = static_cast<unsigned short>(900 + (e.code - KeyUp));
        ScrollByArrow(e.code <= KeyDown ? 7 : 6, arrow);
        return 1;
    }
    case KeyBackspace:
        // The qualified call runs the base version for any tool. It settles a pending shape before
        // the undo command is queued, so undo does not meet a half-finished one.
        BitmapEditorMode::ResetMode();
        if (QDMainFrame* frame = QDWindow::GetMainFrame()) {
            KitMessage undo(kUndoRedo, frame);
            if (KitMessageQueue* q = KitThing::MessageQueue())
                q->Push(&undo);
        }
        return 1;
    default:
        return SCWMode::OnExtendedKeyEvent(e);
    }
}

// ------------------------------------------------------------- pencil

BitmapEditorPencilMode::BitmapEditorPencilMode(BitmapEditorWindow* w) : BitmapEditorMode(w) { freehand = 1; }

void BitmapEditorPencilMode::OnLButtonDownEvent(SCEvent& e) {
    // SetUndo is called here and not during moves, which makes the whole stroke one undo step.
    editor->SetUndo();
    editor->BeginModeDraw(false);
    start = end = GetWindowPoint(e);
    editor->BMPutPixel(start, GetDrawColor().foreground, GetDrawWidth());
    button = 1;
    Capture();
    editor->EndModeDraw(false);
    editor->FullReDraw();
}

void BitmapEditorPencilMode::OnMouseMoveEvent(SCEvent& e) {
    if (!button || !freehand)
        return;
    // The previous position must be read before SetWindowPoint overwrites end. Joining the two by
    // a line leaves no gaps when the pointer moves fast.
    const KitPoint old = end;
    const KitPoint now = SetWindowPoint(e);
    if (now == old)
        return;
    editor->BeginModeDraw(false);
    // The segment is drawn with rop 0 whatever is set, and the old value is put back for later
    // drawing.
    const unsigned char keep = editor->rop;
    editor->rop = 0;
    editor->BMLine(now, old, GetDrawColor(), GetDrawWidth());
    editor->rop = keep;
    editor->EndModeDraw(false);
    editor->FullReDraw();
}

void BitmapEditorPencilMode::OnLButtonUpEvent(SCEvent&) {
    button = 0;
    Release();
}

// ------------------------------------------------------------- shapes

void BitmapEditorLineMode::Draw() {
    // While the first point is being placed start equals end, and no line is drawn.
    if (count && start != end)
        editor->BMLine(start, end, GetDrawColor(), GetDrawWidth());
}

KitPoint BitmapEditorHVLineMode::SetWindowPoint(SCEvent& e) {
    KitPoint p = GetWindowPoint(e);
    // Snapping needs a fixed second point, so the first point stays free. The fixed one is the end
    // that is not being dragged.
    if (button && count == 2) {
        const KitPoint fixed = swapped ? end : start;
        const int dx = fixed.x - p.x, dy = fixed.y - p.y;
        // The slope is dx / dy in hundredths, and 42 to 241 covers roughly 23 to 67 degrees, which
        // snaps to a diagonal. From (10, 10) to (20, 16) it is 166, so x becomes 16 and the line
        // ends at (16, 16). To (30, 14) it is 500, and y goes back to 10 for a horizontal line. A
        // dy of 0 takes 99999 to avoid the division.
        const int slope = dy ? dx * 100 / dy : 99999;
        if (std::abs(slope) >= 42 && std::abs(slope) <= 241)
            p.x = sh(slope < 0 ? fixed.x + dy : fixed.x - dy);
        else if (std::abs(dx) > std::abs(dy))
            p.y = fixed.y;
        else
            p.x = fixed.x;
    }
    (swapped ? start : end) = p;
    return p;
}

void BitmapEditorVectorMode::Draw() {
    if (count && start != end)
        editor->BMVector(start, end, GetDrawColor(), GetDrawWidth());
}

void BitmapEditorRectMode::Draw() {
    if (!count || start == end)
        return;
    const KitRect box = BoundingBox();
    KitColor c = GetDrawColor();
    // The filling goes first so that the outline covers its edge. The flags are then cleared in
    // the local colour, which leaves BMRectangle with the outline alone.
    if (c.flags & KitColor::Fill)
        editor->PatternFill(box, GetDrawPattern(), GetDrawWidth());
    c.flags = 0;
    editor->BMRectangle(box, c, GetDrawWidth());
}

KitPoint BitmapEditorSquareMode::SetWindowPoint(SCEvent& e) {
    KitPoint p = GetWindowPoint(e);
    if (button && count == 2) {
        const KitPoint fixed = swapped ? end : start;
        const int dx = p.x - fixed.x, dy = p.y - fixed.y;
        // The shorter distance sets the side, and the signs keep the direction of the drag. With
        // the fixed corner at (10, 10) and the pointer at (30, 4), m is 6 and the corner becomes
        // (16, 4).
        const int m = std::min(std::abs(dx), std::abs(dy));
        p = KitPoint(sh(fixed.x + (dx < 0 ? -m : m)), sh(fixed.y + (dy < 0 ? -m : m)));
    }
    (swapped ? start : end) = p;
    return p;
}

KitRect BitmapEditorEllipseMode::BoundingBox() {
    KitRect r = Spanned(start, end);
    // Makes the number of rows odd, so that there is a middle row: top 2 and bottom 5 are 4 rows,
    // and bottom becomes 6.
    if ((r.bottom - r.top + 1) % 2 == 0)
        r.bottom = sh(r.bottom + 1);
    return r;
}

void BitmapEditorEllipseMode::Draw() {
    if (!count || start == end)
        return;
    editor->BMEllipse(BoundingBox(), GetDrawColor(), GetDrawWidth());
}

int BitmapEditorCircleMode::Radius() {
    const KitRect r = Spanned(start, end);
    // Both sides include their end pixels, so the radius is a little more than the distance
    // between the points: from (10, 10) to (12, 13) the sides are 3 and 4, and the radius is 5.
    // The root is taken with the calculator's own number routines.
    const int w = r.right - r.left + 1, h = r.bottom - r.top + 1;
    obcd v{};
    Cal_longto_OBC(w * w + h * h, &v);
    Cal_sqrt_OBC(&v);
    int32_t out = 0;
    Cal_tolong_OBC(&v, &out);
    return out;
}

KitRect BitmapEditorCircleMode::BoundingBox() {
    // start is the centre, not a corner: radius 5 around (10, 10) gives the box from (5, 5) to
    // (15, 15).
    const int r = Radius();
    return KitRect(sh(start.x - r), sh(start.y - r), sh(start.x + r), sh(start.y + r));
}

void BitmapEditorCircleMode::Draw() {
    if (!count || start == end)
        return;
    editor->BMCircle(start, Radius(), GetDrawColor(), GetDrawWidth());
}

// ------------------------------------------------------------- polygon

int BitmapEditorPolyLineMode::PickPoint(KitPoint p) const {
    // Where corners lie close together the lowest index wins, so the first corner, which closes
    // the polygon, is preferred. -1 means no corner is near.
    for (size_t i = 0; i < points.size(); ++i)
        if (IsPick(points[i], p, 6))
            return static_cast<int>(i);
    return -1;
}

void BitmapEditorPolyLineMode::AddPoint(KitPoint p) {
    points.push_back(p);
    // count follows the list size, because base class code tests count to see whether a shape is
    // pending.
    count = static_cast<int>(points.size());
    handles = 1;
}

void BitmapEditorPolyLineMode::ClearPoints() {
    points.clear();
    picked = -1;
    count = 0;
    handles = 0;
}

void BitmapEditorPolyLineMode::ChangePoint(KitPoint p, int index) {
    // An index of -1, meaning that no corner is picked, falls out here and changes nothing.
    if (index >= 0 && index < static_cast<int>(points.size()))
        points[static_cast<size_t>(index)] = p;
}

void BitmapEditorPolyLineMode::OnLButtonDownEvent(SCEvent& e) {
    swapped = 0;
    const KitPoint p = GetWindowPoint(e);
    // Undo state and buffer are set up once, at the first corner, and serve the polygon until it
    // is closed.
    if (points.empty()) {
        editor->SetUndo();
        editor->CreateModeBuffer();
    }
    // A press away from the corners adds one, which can be dragged at once; a press on an existing
    // corner drags it. The first corner closes the polygon when there are at least two, and this
    // path returns before capturing the pointer.
    picked = PickPoint(p);
    if (picked < 0) {
        SetWindowPoint(e);
        AddPoint(p);
        picked = static_cast<int>(points.size()) - 1;
    } else if (picked == 0 && points.size() >= 2) {
        ResetMode();
        return;
    }
    Capture();
    button = 1;
}

void BitmapEditorPolyLineMode::OnMouseMoveEvent(SCEvent& e) {
    if (!button)
        return;
    const KitPoint p = SetWindowPoint(e);
    ChangePoint(p, picked);
    DrawMode(1, true);
    editor->FullReDraw();
}

void BitmapEditorPolyLineMode::OnLButtonUpEvent(SCEvent&) {
    button = 0;
    picked = -1;
    Release();
    editor->FullReDraw();
}

void BitmapEditorPolyLineMode::Draw() {
    if (!points.empty())
        editor->BMPolygon(points.data(), static_cast<int>(points.size()), GetDrawColor(), GetDrawWidth());
}

void BitmapEditorPolyLineMode::DrawMode(int t, bool invalidate) {
    target = t;
    editor->BeginModeDraw(t == 1);
    if (invalidate)
        editor->InvalidateZ(BoundingBox());
    Draw();
    // Marks the corners in the list, where the base version marks start and end.
    if (CanDrawHandles())
        for (const KitPoint& q : points)
            editor->BMDot(q, 2);
    editor->EndModeDraw(t == 1);
}

KitRect BitmapEditorPolyLineMode::BoundingBox() {
    if (points.empty())
        return KitRect(0, 0, 0, 0);
    // Starts from the first corner and not from (0, 0), which would stretch the box to the origin.
    KitRect r(points[0].x, points[0].y, points[0].x, points[0].y);
    for (const KitPoint& q : points)
        r = KitRect(std::min(r.left, q.x), std::min(r.top, q.y), std::max(r.right, q.x), std::max(r.bottom, q.y));
    return r;
}

void BitmapEditorPolyLineMode::ResetMode() {
    if (points.size() >= 2) {
        // Repeating the first corner closes the outline: A, B, C is drawn as A, B, C, A. The list
        // may be cleared only after DrawMode, which still reads it.
        points.push_back(points.front());
        handles = 0;
        DrawMode(1, true);
        editor->CommitModeBuffer();
        count = 0;
        editor->DestroyModeBuffer();
        editor->FullReDraw();
    }
    ClearPoints();
}

// ------------------------------------------------------------- pan

void BitmapEditorPanMode::OnLButtonDownEvent(SCEvent& e) {
    // Moves are worked out from the window's place at the press, so clamping or rounding in one
    // move does not carry over to the next.
    windowAtDown = editor->fullRect;
    start = SetScreenPoint(e);
    button = 1;
    Capture();
}

void BitmapEditorPanMode::OnMouseMoveEvent(SCEvent& e) {
    if (!button || !editor->parent)
        return;
    // The event's point is relative to where the window is now.
    const KitPoint now(sh(e.point.x + editor->clientRect.left), sh(e.point.y + editor->clientRect.top));
    const KitRect& pc = editor->parent->clientRect;
    KitRect r = windowAtDown;
    const short w = r.Width(), h = r.Height();
    short left = sh(windowAtDown.left + (now.x - start.x));
    short top = sh(windowAtDown.top + (now.y - start.y));
    // Keeps the window covering its parent. With the parent from 0 to 99 and a window 150 wide,
    // left stays between -50 and 0. A window 50 wide is first put at 50 and then at 0, so the
    // second test wins and a small picture sits at the left; the vertical pair works the same way.
    if (left + w - 1 < pc.right)
        left = sh(pc.right - (w - 1));
    if (left > pc.left)
        left = pc.left;
    if (top + h - 1 < pc.bottom)
        top = sh(pc.bottom - (h - 1));
    if (top > pc.top)
        top = pc.top;
    r = KitRect(left, top, sh(left + w - 1), sh(top + h - 1));
    // The bracket is on the parent because moving the window also uncovers parts of it.
    ScreenBracket bracket(editor->parent);
    editor->Resize(r);
    if (auto* host = dynamic_cast<KitWindow*>(editor->parent))
        host->CheckAutoScroll();
    editor->parent->Draw();
}

void BitmapEditorPanMode::OnLButtonUpEvent(SCEvent& e) {
    SetScreenPoint(e);
    button = 0;
    Release();
}

// ------------------------------------------------------------- factory

BitmapEditorMode* CreateBitmapEditorMode(int id, BitmapEditorWindow* w) {
    switch (id) {
    case bmid::Select: return new BitmapEditorSelectMode(w);
    case bmid::Pan: return new BitmapEditorPanMode(w);
    case bmid::Eraser: return new BitmapEditorEraserMode(w);
    case bmid::Line: return new BitmapEditorLineMode(w);
    case bmid::Vector: return new BitmapEditorVectorMode(w);
    case bmid::HVLine: return new BitmapEditorHVLineMode(w);
    case bmid::PolyLine: return new BitmapEditorPolyLineMode(w);
    case bmid::Text: return new BitmapEditorTextMode(w);
    case bmid::Rect: return new BitmapEditorRectMode(w);
    case bmid::Square: return new BitmapEditorSquareMode(w);
    case bmid::Ellipse: return new BitmapEditorEllipseMode(w);
    case bmid::Circle: return new BitmapEditorCircleMode(w);
    // Ids without a case of their own give the pencil, so the result is a usable mode for any id.
    // The caller receives a newly allocated object.
    default: return new BitmapEditorPencilMode(w);
    }
}
