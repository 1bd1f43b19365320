/*
 * Draws a window's frame, lays out and scrolls its children, follows the pen while the window is
 * moved or resized, and runs the window modally. Input enters through Message; a nonzero answer
 * from there travels back through ExecuteDispatch and ends the loop in ExecuteFlush. Scrolling
 * shifts the children's absolute rectangles instead of keeping an offset, so the scroll position
 * is worked out each time from where the children lie relative to clientRect. The bars take their
 * room out of clientRect, so code that adds or removes one must adjust clientRect and tell the
 * children. Frame dragging and strip redraws swap clipRect for a moment and put it back
 * afterwards.
 */
#include "toolkit/kit/KitWindow.h"

#include <vector>

#include "core/SystemHooks.h"
#include "toolkit/kit/KitDispatchGuard.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitModalRun.h"
#include "toolkit/kit/KitTypeAndSourceVisitor.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitInputStateContainer.h"
#include "toolkit/widgets/KitScrollBar.h"

namespace {
constexpr short kBar = KitWindow::ScrollBarSize;

// Standard buttons in their order of placement: the request bit, whether it
// lies in the style word (else in the extra word), the text and the id.
struct StandardButton {
    // Unique only together with inStyle: 0x20 in the style word asks for id 1002, in the extra
    // word for id 1021.
    unsigned short bit;
    bool inStyle;
    int message;
    // Every id in the table lies in the ranges KitIsEndingSignal accepts, which is how a press on
    // a standard button can end the window.
    unsigned short id;
};
// The order here is the order from left to right on screen, whatever the bit values: a style of
// 0x60 puts id 1006 at the left and id 1002 at the right, as the 0x40 entry comes first.
constexpr StandardButton kStandardButtons[] = {
    {0x01, false, 100, 1023}, {0x02, false, 97, 1022},  {0x04, false, 102, 1025}, {0x40, true, 98, 1006},
    {0x08, false, 95, 1020},  {0x20, true, 93, 1002},   {0x200, true, 104, 1008}, {0x10, false, 101, 1024},
    {0x80, true, 99, 1007},   {0x20, false, 96, 1021},  {0x400, true, 94, 1003},  {0x100, true, 103, 1005},
};

bool isRequested(const StandardButton& b, short style, short extra) {
    return ((b.inStyle ? style : extra) & b.bit) != 0;
}

int countRequested(short style, short extra) {
    int n = 0;
    for (const StandardButton& b : kStandardButtons) n += isRequested(b, style, extra);
    return n;
}


// The same five types that ExecuteDispatch routes by position. ExecuteFlush uses this test to hold
// back pen input, so a type added to only one of the two lists would be treated unevenly.
bool isPenMessage(unsigned short type) {
    return type == MsgPointerMove || type == MsgPointerDown || type == MsgPointerUp || type == MsgAltPointerDown ||
           type == MsgAltPointerUp;
}

// Finds a queued close or closing signal addressed to the window.
class EndingQueuedVisitor : public KitMessageVisitor {
public:
    explicit EndingQueuedVisitor(KitThing* w) : window(w) {}
    // The target must be the window itself; a close on its way to a child or another window does
    // not count.
    int Apply(KitMessage* m) override {
        return m->target == window && (m->type == MsgClose || KitIsEndingSignal(m->type));
    }

private:
    // Only compared with message targets, never dereferenced.
    KitThing* window;
};

// Carries the old position in data and the new one in number. It calls Message directly and not
// through the queue, so the children have already moved when it returns and the callers can go on
// with the new layout.
void sendScroll(KitWindow* w, unsigned short type, short from, short to) {
    KitMessage m(type, w, w, (unsigned short)from);
    m.number = to;
    w->Message(m);
}
} // namespace

// Accepts a type only if it separates into an id and a notice of 8, so it can be asked about any
// message type. Id 1001 and ids 1010 to 1019 are not endings.
bool KitIsEndingSignal(unsigned short type) {
    unsigned short id = 0, n = 0;
    if (!SeparateSignal((short)type, id, n) || n != 8) return false;
    return id == 1000 || (id >= 1002 && id <= 1009) || (id >= 1020 && id <= 1025) || id == 1042 || id == 1043;
}

KitWindow::KitWindow(const KitRect& r, unsigned short s) : KitThing(r, 0, s) { InitWindow(); }

KitWindow::KitWindow(unsigned short s) : KitThing(KitRect(0, 0, 20, 20), 0, s) { InitWindow(); }

KitWindow::~KitWindow() = default;

// Runs inside the constructor, so the InitClient call reaches this class's version even if a
// derived class overrides it. A derived class sets its own type afterwards.
void KitWindow::InitWindow() {
    type = TypeWindow;
    colors[0] = 0xFFFF;
    status |= StatusViewport | StatusWindow;
    // Only a thick border makes the window movable and sizeable: MsgBeginMove asks for
    // StatusMoveable and BorderContains for StatusSizeable.
    if (style & BorderThick) status |= StatusSizeable | StatusMoveable;
    InitClient();
}

// ---- drawing ----------------------------------------------------------------

void KitWindow::Draw() {
    KitScreen* scr = Screen();
    if (systemHooks().getoff_flag() == 1 || !scr) return;
    // The drawing pairs nest: FillScrollCorner opens its own inside this one, and
    // MoveClientObjects calls Draw inside another.
    scr->BeginDraw(this);
    DrawFrame(1);
    DrawChildren();
    // Comes after the frame, whose fill covers the corner with the window's own colour; neither
    // bar paints that square.
    if (vScroll && hScroll) FillScrollCorner();
    scr->EndDraw();
}

void KitWindow::FillScrollCorner() {
    KitScreen* scr = Screen();
    if (!scr || !vScroll || !hScroll) return;
    // The square starts one past the end of each bar and reaches their outer edges. With a
    // vertical bar ending at right 199, bottom 179 and a horizontal one at right 179, bottom 199,
    // it is 180,180 to 199,199.
    const KitRect corner((short)(hScroll->fullRect.right + 1), (short)(vScroll->fullRect.bottom + 1),
                         vScroll->fullRect.right, hScroll->fullRect.bottom);
    scr->BeginDraw(this);
    scr->Rectangle(this, corner, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    scr->EndDraw();
}

// With fill zero only the edge lines are drawn and the content stays as it is.
void KitWindow::DrawFrame(int fill) {
    KitScreen* scr = Screen();
    if (!scr) return;
    const short L = fullRect.left, T = fullRect.top, R = fullRect.right, B = fullRect.bottom;
    const unsigned short white = 0xFFFF, dark = 0x8410;
    auto line = [&](int x1, int y1, int x2, int y2, unsigned short c) {
        scr->Line(this, (short)x1, (short)y1, (short)x2, (short)y2, KitColor(c, c, 0), 1, 0);
    };
    if (fill) {
        // The fill compares all five low bits at once, while the edge lines below test single
        // bits. A combined border therefore gets the plain fill but still its lines.
        const unsigned short border = style & 0x1F;
        if (border == BorderThin)
            scr->Rectangle(this, fullRect, KitColor(dark, colors[0], KitColor::Fill), 1, 0, 0);
        else if (border == BorderThick)
            scr->Rectangle(this, fullRect, KitColor(0xC618, colors[0], KitColor::Fill), 5, 0, 0);
        else
            scr->Rectangle(this, fullRect, KitColor(colors[0], colors[0], KitColor::Fill), 0, 0, 0);
    }
    // Light lines at the left and top with dark ones at the right and bottom make the frame stand
    // out; the recessed border below swaps the two.
    if (style & (BorderRaised | BorderThick)) {
        line(L + 1, T + 1, L + 1, B, white);
        line(L + 2, T + 1, R - 1, T + 1, white);
        line(R - 1, T + 1, R - 1, B - 1, dark);
        line(L + 1, B - 1, R - 1, B - 1, dark);
        line(R, T, R, B, dark);
        line(L, B, R, B, dark);
    }
    if (style & BorderRecessed) {
        line(L, B, R, B, white);
        line(R, T, R, B, white);
        line(L, T, R, T, dark);
        line(L, T + 1, L, B, dark);
        line(L + 1, T + 1, R - 2, T + 1, dark);
        line(L + 1, T + 1, L + 1, B - 1, dark);
        line(L + 1, B - 1, R - 1, B - 1, white);
        line(R - 1, T + 1, R - 1, B - 1, white);
    }
    if (style & BorderThick) {
        // The inner dark lines follow clientRect at the left and top, which the scroll bars leave
        // alone; they take room only at the right and bottom, where the lines are placed from
        // fullRect.
        const short CL = clientRect.left, CT = clientRect.top;
        line(R - 3, T + 4, R - 3, B - 3, white);
        line(L + 4, B - 3, R - 3, B - 3, white);
        line(L + 4, CT - 1, R - 5, CT - 1, dark);
        line(CL - 1, CT, CL - 1, B - 4, dark);
    }
}

// ---- children and layout ---------------------------------------------------

void KitWindow::InitClient() {
    // Must come first: the bar widths are subtracted in place, so the base call has to set
    // clientRect afresh or each further call would shrink it again.
    KitThing::InitClient();
    const KitMessage resized(MsgParentResized, nullptr, this);
    // The client always gives up the room of each bar; the bars are placed
    // again only while the window shows.
    if (vScroll) clientRect.right = (short)(clientRect.right - kBar);
    if (hScroll) clientRect.bottom = (short)(clientRect.bottom - kBar);
    if (!IsVisible()) return;
    if (vScroll) vScroll->Message(resized);
    if (hScroll) hScroll->Message(resized);
}

void KitWindow::Add(KitThing* thing, int draw) {
    if (!thing || thing == first) return;
    // Read before the base Add, which can make the thing visible.
    const bool wasVisible = thing->IsVisible();
    KitThing::Add(thing, draw);
    // The focus goes to a newcomer only if it was not visible before and the window is both
    // visible and current, so filling a background window does not pull the focus away.
    if (!wasVisible && IsVisible() && (status & StatusCurrent) && (thing->status & StatusAcceptsFocus) &&
        !(thing->status & StatusNonClient))
        MoveFocusTree(thing);
}

// Takes a rectangle relative to the client area, while Add expects absolute coordinates. In a
// client area starting at 5,36, a child at 10,10 ends up at 15,46.
void KitWindow::AddR(KitThing* thing, int draw) {
    if (!thing) return;
    KitRect r = thing->fullRect;
    r.Shift(clientRect.left, clientRect.top);
    thing->Resize(r);
    if (thing == first) return;
    Add(thing, draw);
}

void KitWindow::DeleteChildren() {
    while (first) {
        KitThing* child = first;
        // The child is fully unlinked before its deletion, so its destructor finds no parent or
        // siblings to work on, and the bar pointers are cleared before they could dangle.
        first = child->next;
        child->parent = nullptr;
        child->next = child->prev = nullptr;
        if (child == vScroll) vScroll = nullptr;
        if (child == hScroll) hScroll = nullptr;
        delete child;
    }
}

// Drops only the head of the list. The children are not deleted and keep their own links, so
// deleting them is up to the caller.
void KitWindow::RemoveChildren() { first = nullptr; }

KitRect KitWindow::ChildrenRect() {
    // Starts as the single point at the window's top left corner, so the result includes that
    // corner, and a window without children returns just that point.
    KitRect r(fullRect.left, fullRect.top, fullRect.left, fullRect.top);
    for (KitThing* c = first; c; c = c->next) r |= c->fullRect;
    return r;
}

void KitWindow::Resize(KitRect r) {
    KitThing::Resize(r);
    // The bars are settled before the children hear of the new size, so that they lay themselves
    // out in the final client area. A bar that came or went also changes the clipping, hence the
    // update.
    if ((scrollMode & (ScrollVerticalAuto | ScrollHorizontalAuto)) && CheckAutoScroll()) {
        UpdateChildClipping();
        if (IsVisible() && Screen()) {
            if (status & StatusViewport) Screen()->GenerateViewportList(this);
            Screen()->Invalidate(fullRect);
        }
    }
    MessageChildren(KitMessage(MsgParentResized, nullptr, this));
}

// ---- focus ------------------------------------------------------------------

KitThing* KitWindow::GetDefaultFocus() {
    KitThing* candidate = nullptr;
    // Goes down one level per turn, taking the first focusable client child each time, until a
    // level has none or the child found manages the focus of its own children. The deepest one
    // found wins.
    for (KitThing* level = this;;) {
        KitThing* found = nullptr;
        for (KitThing* c = level->first; c; c = c->next)
            if ((c->status & StatusAcceptsFocus) && !(c->status & StatusNonClient)) {
                found = c;
                break;
            }
        if (!found) break;
        candidate = found;
        if (found->status & StatusKeepsChildFocus) break;
        level = found;
    }
    if (candidate && candidate->ChildOfType(164)) {
        // For such a candidate the enclosing dialog chooses instead; the check against this keeps
        // a dialog from calling itself without end.
        KitThing* dialog = FindThingOrParentOfType(TypeDialog);
        if (dialog && dialog != this) candidate = dialog->GetDefaultFocus();
    }
    // Null thus means either that nothing can take the focus or that the right child has it
    // already; callers do nothing in both cases.
    if (candidate && (candidate->status & StatusCurrent)) return nullptr;
    return candidate;
}

void KitWindow::MoveFocusToFirstClientChild() {
    KitThing* d = GetDefaultFocus();
    if (d && !(d->status & StatusCurrent)) MoveFocusTree(d);
}

// ---- messages ---------------------------------------------------------------

unsigned short KitWindow::Message(const KitMessage& m) {
    KitPresentationManager* pm = Presentation();
    // An answer of 0 means handled and lets a modal run go on. A close answers 1000 and an ending
    // signal its data, and that value becomes the result of the run.
    switch (m.type) {
    case MsgClose:
        // The title's close button tells its window directly. A modal run
        // only ends on an answer of its own loop, and a window destroyed
        // outside it would be deleted while the run still uses it: the
        // close goes round the queue instead.
        if (executing && m.target != this && MessageQueue()) {
            // Addressed to the window itself, so when it comes back from the queue the test above
            // fails and it reaches Destroy instead of being queued again.
            KitMessage again(MsgClose, this, this);
            MessageQueue()->Push(&again);
            return 0;
        }
        Destroy(this);
        return 1000;
    case MsgShow:
        // The base call comes first, as it makes the window visible. SetScrollMode leaves the
        // automatic bars of a hidden window for this moment.
        KitThing::Message(m);
        if (scrollMode & (ScrollVerticalAuto | ScrollHorizontalAuto)) CheckAutoScroll();
        return 0;
    case MsgPointerMove:
        if (moveMode && m.point != moveCurrent) {
            // The old frame must be erased while moveCurrent still holds the old point, because
            // DrawMoveFrame works out the rectangle from it.
            DrawMoveFrame(1);
            moveCurrent = m.point;
            DrawMoveFrame(0);
        }
        return 0;
    case MsgPointerDown: return 0;
    case MsgPointerUp: {
        if (!moveMode) break;
        DrawMoveFrame(1);
        ReleasePointer();
        moveCurrent = m.point;
        ClampMovePoint();
        // A press and release on the same spot leaves the window as it was, without a resize or
        // redraw.
        if (moveCurrent != moveStart) {
            const KitRect old = fullRect;
            KitMessage resize(MsgResize, this, this);
            // MoveRect depends on moveMode, so the mode is cleared only after the new rectangle
            // has been applied.
            resize.rect = MoveRect();
            Message(resize);
            if (IsVisible()) {
                // If the new rectangle covers the old one, drawing the window is enough. Otherwise
                // some of the parent lies bare and the parent has to draw.
                if (fullRect.Contains(old)) Draw();
                else if (parent) parent->Draw();
            }
        }
        moveMode = 0;
        return 0;
    }
    case MsgGainFocus:
        KitThing::Message(m);
        // Passes the focus on only if the window itself received it, not when one of its children
        // is the input thing already.
        if (pm && pm->inputThing == this && !(status & StatusKeepsChildFocus)) MoveFocusToFirstClientChild();
        return 0;
    case MsgBeginMove:
        if (!moveMode && (status & StatusMoveable)) {
            // The low byte of data is the mode: MoveWhole or the edge bits that MoveRect
            // understands.
            moveMode = (unsigned char)(m.data & 0xFF);
            moveFrameShown = 0;
            CapturePointer();
            // Start and current are equal at first, so MoveRect yields the present position until
            // the pen moves.
            moveStart = moveCurrent = m.point;
        }
        return 0;
    // Old position minus new one: going from 100 to 120 shifts the children by -20. The cast to
    // short also makes a negative old position come out right, as data holds it unsigned: 65526
    // (for -10) minus 10 becomes -20.
    case MsgVScroll: MoveClientObjects(0, (short)(m.data - m.number), 1); return 0;
    case MsgHScroll: MoveClientObjects((short)(m.data - m.number), 0, 1); return 0;
    case MsgKeyDown:
        if (parent && parent == (KitThing*)pm && m.data == 653 && (m.number & 0x4)) {
            // Queued rather than handled here, and aimed at the window, so a modal run takes it in
            // its own loop and gets 1000 as the answer.
            KitMessage close(MsgClose, this);
            if (MessageQueue()) MessageQueue()->Push(&close);
            return 0;
        }
        break;
    case MsgSidewayError: systemHooks().SidewayErrWin(1); return 0;
    default:
        if (KitIsEndingSignal(m.type)) {
            Destroy(this);
            return m.data;
        }
        break;
    }
    return KitThing::Message(m);
}

// ---- moving and resizing -----------------------------------------------------

unsigned char KitWindow::BorderContains(KitPoint p) {
    // Each axis is tested alone, so the point must already lie inside the window: one far below it
    // but near the left edge's column would still answer MoveLeft. In a window from 0,0 to 199,149
    // the point 3,147 gives MoveLeft and MoveBottom, the corner.
    if (!(status & StatusSizeable)) return 0;
    unsigned char mode = 0;
    const KitRect& f = fullRect;
    if (p.x >= f.left && p.x <= f.left + 5) mode |= MoveLeft;
    else if (p.x >= f.right - 5 && p.x <= f.right) mode |= MoveRight;
    if (p.y >= f.top && p.y <= f.top + 5) mode |= MoveTop;
    else if (p.y >= f.bottom - 5 && p.y <= f.bottom) mode |= MoveBottom;
    return mode;
}

void KitWindow::CheckResizeRect(KitRect& r) {
    if (moveMode == MoveWhole) return;
    const int width = fullRect.Width(), height = fullRect.Height();
    // The most the width may lose. Other types than the plain window keep at least 125 pixels: at
    // a width of 300 the limit is 175, so a drag down to 100 is put back to 125.
    const int maxShrinkX = type == TypeWindow ? clientRect.Width() - 4 : width - 125;
    if (width - r.Width() > maxShrinkX) {
        const int keep = width - maxShrinkX;
        // Modes 4 to 6 drag the left edge, so that edge is corrected and the right one stays put;
        // otherwise the left edge is the anchor. The 1 is there because both edges belong to the
        // rectangle.
        if (moveMode >= 4 && moveMode <= 6) r.left = (short)(r.right - keep + 1);
        else r.right = (short)(r.left + keep - 1);
    }
    // The client area may shrink away but the rest of the frame stays: a height of 200 with 160 of
    // client area cannot go below 40.
    const int maxShrinkY = clientRect.Height();
    if (height - r.Height() > maxShrinkY) {
        const int keep = height - maxShrinkY;
        if (moveMode == 1 || moveMode == 5 || moveMode == 9) r.top = (short)(r.bottom - keep + 1);
        else r.bottom = (short)(r.top + keep - 1);
    }
}

KitRect KitWindow::MoveRect() {
    // Measured from the press and applied to the unchanged fullRect, not added up step by step.
    // The same moveCurrent therefore gives the same rectangle, which erasing the frame relies on.
    const short dx = (short)(moveCurrent.x - moveStart.x), dy = (short)(moveCurrent.y - moveStart.y);
    KitRect r = fullRect;
    switch (moveMode) {
    case MoveWhole: r.Shift(dx, dy); break;
    // An edge or a corner: one vertical and one horizontal edge at most.
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 10:
        if (moveMode & MoveTop) r.top = (short)(r.top + dy);
        if (moveMode & MoveBottom) r.bottom = (short)(r.bottom + dy);
        if (moveMode & MoveLeft) r.left = (short)(r.left + dx);
        if (moveMode & MoveRight) r.right = (short)(r.right + dx);
        break;
    default: break;
    }
    CheckResizeRect(r);
    return r;
}

void KitWindow::ClampMovePoint() {
    if (!parent) return;
    // Limits the pen's point, not the window: the window may reach past its parent, but the spot
    // where it is held stays inside.
    const KitRect& area = parent->clientRect;
    if (moveCurrent.x < area.left) moveCurrent.x = area.left;
    if (moveCurrent.x > area.right) moveCurrent.x = area.right;
    if (moveCurrent.y < area.top) moveCurrent.y = area.top;
    if (moveCurrent.y > area.bottom) moveCurrent.y = area.bottom;
}

void KitWindow::DrawMoveFrame(int erase) {
    if (erase) {
        // The frame is drawn by inverting pixels, so drawing it twice removes it. The flag keeps
        // the calls in pairs; a second erase would otherwise leave a frame behind.
        if (!moveFrameShown) return;
        moveFrameShown = 0;
    } else {
        if (moveFrameShown) return;
        moveFrameShown = 1;
    }
    // Must precede MoveRect, and changes moveCurrent itself, so a later erase starts from the same
    // limited point.
    ClampMovePoint();
    KitScreen* scr = Screen();
    if (!scr) return;
    const KitRect r = MoveRect();
    const KitRect keep = clipRect;
    // The frame may lie outside the window, so it is clipped to the parent's client area for this
    // drawing and the own clip comes back below.
    if (parent) clipRect = parent->clipRect & parent->clientRect;
    scr->Invalidate(r);
    scr->BeginDraw(this);
    scr->RectangleXOR(this, r);
    scr->EndDraw();
    clipRect = keep;
}

// ---- scroll bars --------------------------------------------------------------

unsigned char KitWindow::GetScrollMode() { return scrollMode; }

void KitWindow::SetFixedBar(bool vertical, bool wanted, bool otherAlsoWanted) {
    KitThing* bar = vertical ? (KitThing*)vScroll : (KitThing*)hScroll;
    short& edge = vertical ? clientRect.right : clientRect.bottom;
    // Nothing happens when the bar is already as wanted, so calling this again with the same mode
    // does not shrink clientRect twice.
    if (wanted && !bar) {
        edge = (short)(edge - kBar);
        KitThing* fresh;
        if (vertical) fresh = vScroll = new KitVScroll();
        else fresh = hScroll = new KitHScroll();
        // A horizontal bar placed before its vertical partner leaves room
        // for it.
        const bool makeRoom = !vertical && otherAlsoWanted && !vScroll;
        if (makeRoom) clientRect.right = (short)(clientRect.right - kBar);
        Add(fresh, 1);
        // Given back at once: the vertical bar takes this room itself when SetScrollMode asks for
        // it next.
        if (makeRoom) clientRect.right = (short)(clientRect.right + kBar);
    } else if (!wanted && bar) {
        KitThing::Remove(bar, 1);
        // Messages still queued for the bar have to go before it is deleted, or they would reach a
        // dead object.
        if (MessageQueue()) MessageQueue()->Purge(bar);
        if (vertical) vScroll = nullptr;
        else hScroll = nullptr;
        delete bar;
        edge = (short)(edge + kBar);
    }
}

void KitWindow::SetScrollMode(unsigned char mode) {
    scrollMode = mode;
    if (mode & ScrollContinuous) AddStatus(StatusContinuousScroll);
    else RemoveStatus(StatusContinuousScroll);
    // While the window shows, automatic modes leave the bars entirely to CheckAutoScroll. A hidden
    // window goes on to the fixed bars, and MsgShow checks the automatic ones later.
    if ((mode & (ScrollVerticalAuto | ScrollHorizontalAuto)) && IsVisible()) {
        CheckAutoScroll();
        return;
    }
    SetFixedBar(false, (mode & ScrollHorizontal) != 0, (mode & ScrollVertical) != 0);
    SetFixedBar(true, (mode & ScrollVertical) != 0, false);
    KitScreen* scr = Screen();
    if (!IsVisible() || !scr) return;
    scr->Invalidate(fullRect);
    if (vScroll && hScroll) FillScrollCorner();
    else Draw();
}

// Returns 1 only if a bar was added or removed, which may change the answer for the other axis;
// CheckAutoScroll repeats the check for that reason.
int KitWindow::AutoScrollAxis(bool vertical) {
    const unsigned char need = vertical ? ScrollVerticalAuto : ScrollHorizontalAuto;
    if (!(scrollMode & need)) return 0;
    KitScrollInfo info;
    if (vertical) GetVScrollInfo(&info);
    else GetHScrollInfo(&info);
    // The other bar may go away, which gives this axis its room back.
    KitThing* other = vertical ? (KitThing*)hScroll : (KitThing*)vScroll;
    const unsigned char otherNeed = vertical ? ScrollHorizontalAuto : ScrollVerticalAuto;
    if ((scrollMode & otherNeed) && other) {
        KitScrollInfo o;
        if (vertical) GetHScrollInfo(&o);
        else GetVScrollInfo(&o);
        // Without this, two bars could keep each other alive. Say bars are 20 wide, the room
        // without bars is 110 each way and the content 100: with both bars 90 is visible, less
        // than 100, yet the other axis would fit into 110. So 110 counts as visible here and this
        // bar can go.
        if (o.maximum - o.minimum <= o.visible + kBar) info.visible = (short)(info.visible + kBar);
    }
    const unsigned short scrollType = vertical ? MsgVScroll : MsgHScroll;
    short& edge = vertical ? clientRect.right : clientRect.bottom;
    KitThing* bar = vertical ? (KitThing*)vScroll : (KitThing*)hScroll;
    const KitMessage resized(MsgParentResized, nullptr, this);
    if (info.maximum - info.minimum > info.visible) {
        if (bar) {
            // After the window has grown, the content may end before the view does. With current
            // 30, visible 100 and maximum 120 the position becomes 20, and the children move down
            // by 10 to close the gap.
            if (info.current + info.visible > info.maximum) {
                sendScroll(this, scrollType, info.current, (short)(info.maximum - info.visible));
                // The children have moved but minimum and maximum still hold their earlier
                // coordinates, so current is set in those same coordinates for the bar.
                info.current = (short)(info.maximum - info.visible);
            }
            if (vertical) vScroll->Reset(&info);
            else hScroll->Reset(&info);
            return 0;
        }
        edge = (short)(edge - kBar);
        if (vertical) bar = vScroll = new KitVScroll();
        else bar = hScroll = new KitHScroll();
        // Uses the base Add on purpose of order: the client edge is already reduced, and the focus
        // handling of KitWindow::Add is skipped.
        KitThing::Add(bar, 0);
        if (other && IsVisible()) other->Message(resized);
        return 1;
    }
    if (!bar) return 0;
    KitThing::Remove(bar, 0);
    edge = (short)(edge + kBar);
    if (MessageQueue()) MessageQueue()->Purge(bar);
    if (vertical) vScroll = nullptr;
    else hScroll = nullptr;
    delete bar;
    if (other && IsVisible()) other->Message(resized);
    // Everything fits now, so content that was scrolled out of view is brought back to the origin;
    // no bar is left to do it.
    sendScroll(this, scrollType, info.current, info.minimum);
    return 1;
}

int KitWindow::CheckAutoScroll() {
    // Each pass settles one bar more; the bars cannot keep changing.
    int changed = 0;
    for (int pass = 0; pass < 4; ++pass) {
        // A plain or, not a short-circuit one, so both axes are checked in every pass even if the
        // first has changed.
        const int now = AutoScrollAxis(false) | AutoScrollAxis(true);
        if (!now) break;
        changed = 1;
    }
    if (changed) MessageChildren(KitMessage(MsgParentResized, nullptr, this));
    return changed;
}

// Works in absolute coordinates. With a client area from row 31, 100 high, and children from 11 to
// 210, current is 31, minimum 11, maximum 211 and visible 100: the first 20 rows are scrolled off.
void KitWindow::FillScrollInfo(KitScrollInfo* info, bool vertical) {
    if (!info) return;
    const short origin = vertical ? clientRect.top : clientRect.left;
    int minimum = origin, maximum = origin;
    for (KitThing* c = first; c; c = c->next) {
        // Bars and other non-client children do not scroll and must not widen the range.
        if (c->status & StatusNonClient) continue;
        const short start = vertical ? c->fullRect.top : c->fullRect.left;
        short end = vertical ? c->fullRect.bottom : c->fullRect.right;
        // A drop-down list reaches below its box.
        if (vertical && c->type == KitList::TypeComboBox)
            if (auto* combo = dynamic_cast<KitComboBox*>(c)) end = (short)(end + combo->DropHeight());
        if (start < minimum) minimum = start;
        // Rectangles include their last row, while maximum is the first one past it.
        if (end + 1 > maximum) maximum = end + 1;
    }
    const short length = vertical ? clientRect.Height() : clientRect.Width();
    info->visible = length;
    info->current = origin;
    info->minimum = (short)minimum;
    info->maximum = (short)maximum;
    info->step = (short)(length / 10);
}

void KitWindow::GetVScrollInfo(KitScrollInfo* info) { FillScrollInfo(info, true); }

void KitWindow::GetHScrollInfo(KitScrollInfo* info) { FillScrollInfo(info, false); }

void KitWindow::MoveClientObjects(short dx, short dy, int redraw) {
    KitScreen* scr = Screen();
    // The text cursor of an editing child moves with the content.
    KitThing* owner = KitInputCursor::GetCursorOwner();
    const bool paused =
        redraw && owner && !(owner->status & StatusNonClient) && KitInputCursor::IsInputCursorOwnerOrParent(this);
    // The cursor is taken off before pixels move and returns at its shifted place; every way out
    // below therefore calls resume.
    if (paused) KitInputCursor::PauseInputCursor();
    auto resume = [&] {
        if (!paused) return;
        KitInputCursor::ShiftInputCursor(dx, dy);
        KitInputCursor::ResumeInputCursor(0);
    };
    if (IsVisible() && scr) scr->Invalidate(clientRect);
    for (KitThing* c = first; c; c = c->next) {
        if (c->status & StatusNonClient) continue;
        KitRect r = c->fullRect;
        r.Shift(dx, dy);
        c->Resize(r);
    }
    // Without redraw only the rectangles change, and the drawing is left to the caller.
    if (!redraw || !scr) {
        resume();
        return;
    }
    // Only a current window goes on to the pixel copy below; another one is drawn whole.
    if (!(status & StatusCurrent)) {
        resume();
        Draw();
        return;
    }
    if (!dx && !dy) {
        resume();
        return;
    }
    KitRect view = clientRect & clipRect;
    if (view.IsEmpty()) view = clientRect;
    const KitRect& c = clientRect;
    KitRect source = c, strip;
    KitPoint to(c.left, c.top);
    // One axis at a time: the scroll messages pass 0 for the other, and with both set only the
    // horizontal shift would be copied.
    if (dx > 0) {
        source.right = (short)(c.right - dx);
        to.x = (short)(c.left + dx);
        strip = KitRect(view.left, view.top, (short)(view.left + dx), view.bottom);
    } else if (dx < 0) {
        source.left = (short)(c.left - dx);
        strip = KitRect((short)(view.right + dx), view.top, view.right, view.bottom);
    } else if (dy > 0) {
        source.bottom = (short)(c.bottom - dy);
        to.y = (short)(c.top + dy);
        strip = KitRect(view.left, view.top, view.right, (short)(view.top + dy));
    } else {
        // For dy -20 and a client area from 31 to 130, the rows from 51 on are copied up to 31,
        // and the strip from 110 to 130 is drawn anew.
        source.top = (short)(c.top - dy);
        strip = KitRect(view.left, (short)(view.bottom + dy), view.right, view.bottom);
    }
    scr->BeginDraw(this);
    // A shift by more than the client area leaves nothing to copy.
    if (!source.IsEmpty()) scr->RectMove(this, source, to);
    scr->Invalidate(strip);
    // Only the uncovered strip is drawn again: the window and its children
    // are clipped to it for this pass.
    const KitRect keep = clipRect;
    clipRect &= strip;
    UpdateChildClipping();
    Draw();
    clipRect = keep;
    UpdateChildClipping();
    scr->EndDraw();
    resume();
}

void KitWindow::ScrollRectOnScreen(const KitRect& r) { ScrollHVRectOnScreen(r, 2); }

// Bit 1 of axes stands for horizontal and bit 2 for vertical; both may be set.
void KitWindow::ScrollHVRectOnScreen(const KitRect& r, int axes) {
    if (!IsVisible()) return;
    bool scrolled = false;
    for (int axis = 1; axis <= 2; ++axis) {
        if (!(axes & axis)) continue;
        const bool vertical = axis == 2;
        KitScrollInfo info;
        if (vertical) GetVScrollInfo(&info);
        else GetHScrollInfo(&info);
        // e is the first row (column) past the rectangle, as the scroll
        // information's maximum is.
        const int s = vertical ? r.top : r.left, e = (vertical ? r.bottom : r.right) + 1;
        const int c = info.current, v = info.visible;
        int p = c;
        bool move = false;
        // A rectangle larger than the view is moved only until it fills it: with the view at 0,
        // 100 long, one from 20 up to 170 gives position 20. A smaller one is moved just far
        // enough to be seen whole: from 120 up to 150 gives 50.
        if (e - s > v) {
            if (e < c + v) p = e - v, move = true;
            else if (s > c) p = s, move = true;
        } else {
            if (e > c + v) p = e - v, move = true;
            else if (s < c) p = s, move = true;
        }
        if (!move) continue;
        // The minimum is applied last, so it wins when the content is shorter than the view.
        if (p + v > info.maximum) p = info.maximum - v;
        if (p < info.minimum) p = info.minimum;
        sendScroll(this, vertical ? MsgVScroll : MsgHScroll, (short)c, (short)p);
        info.current = (short)p;
        if (vertical && vScroll) vScroll->Reset(&info);
        if (!vertical && hScroll) hScroll->Reset(&info);
        scrolled = true;
    }
    if (!scrolled) return;
    if (Screen()) Screen()->Invalidate(fullRect);
    Redraw();
}

// ---- modal run -----------------------------------------------------------------

unsigned short KitWindow::Execute() { return ExecuteFlush(true, true); }

// The window is not destroyed after the run and stays with the caller.
unsigned short KitWindow::Popup(bool flush) { return ExecuteFlush(flush, false); }

unsigned short KitWindow::ExecuteFlush(bool flush, bool destroyAfter) {
    KitPresentationManager* pm = Presentation();
    KitMessageQueue* q = MessageQueue();
    // Zero means that no run took place; a run that did answers with something else, 1000 if
    // nothing better is known.
    if (!pm || !q) return 0;
    executing = 1;
    KitModalRun run(this);
    // Sent before the flush, while the current thing still has its messages in the queue.
    if (KitThing* in = pm->GetSafeCurrentThing()) in->Message(KitMessage(MsgModalPrepare, in, this));
    if (flush) q->Flush();
    KitThing* saved = pm->inputThing;
    KitInputStateContainer holder;
    bool pushed = false;
    if (saved && (saved != pm->GetPointerOwner() || (saved->status & StatusAcceptsFocus))) {
        pm->PushSavedStack(saved);
        pushed = true;
        // The input state is saved before the widget hears of the modal start. Both messages point
        // into holder, which lives until this function returns.
        for (unsigned short t : {(unsigned short)MsgSaveInputState, (unsigned short)MsgModalStart}) {
            KitMessage m(t, saved, this);
            m.pointer = &holder.state;
            saved->Message(m);
        }
    }
    if (!IsVisible()) pm->AddIgnoreCaptures(this, 1);
    unsigned short result = 0;
    // The pen once the window's close is queued (a tap right after OK,
    // handed over with it) is meant for what lies there when the window has
    // gone: it waits for the end of the run instead of being taken by the
    // window or dropped as a tap beside a modal one. A widget holding the
    // pointer still gets its release.
    std::vector<KitMessage> afterRun;
    EndingQueuedVisitor ending(this);
    while (!result && !run.WindowGone()) {
        KitMessage m;
        q->Pop(&m);
        if (isPenMessage(m.type) && !m.target && !pm->GetPointerOwner() && q->Contains(ending)) {
            afterRun.push_back(m);
            continue;
        }
        result = KitDispatchGuarded([&] { return ExecuteDispatch(m); });
    }
    // Closed from a run nested in this one: it answers as a close does.
    if (!result) result = 1000;
    KitDoNotDestroyVisitor mine(this);
    // The purge stands first so that it runs in any case: a destroy request left in the queue
    // would delete the window whatever destroyAfter says.
    bool destroyed = (q->Purge(mine) != 0) || run.WindowGone();
    if (!destroyed && q->IsStopped()) {
        Destroy(this);
        destroyed = q->Purge(mine) != 0;
    }
    if (pushed) {
        // The widget may have left the tree during the run: the saved
        // stack forgets such widgets, so only a live one gets the focus.
        KitThing* back = pm->PopSavedStack();
        if (back) {
            // Focus moves still queued from the run would otherwise take the focus away again
            // after it is given back.
            q->Purge((unsigned short)MsgMoveFocus);
            pm->MoveFocusTree(back);
            holder.RestoreStateNoMessages();
            if (result == 1022) PasteStringInput(back);
        }
    }
    run.End();
    if (destroyed && destroyAfter) {
        // Pushed after the purge above, so it stays in the queue and the window goes once control
        // is back in the outer loop.
        KitMessage d(MsgDestroy, pm, this);
        q->Push(&d);
    }
    for (KitMessage& m : afterRun) {
        // The copies still carry the link from their time in the queue. They follow the destroy
        // request, in their old order, so the window is dealt with before the pen.
        m.next = nullptr;
        q->Push(&m);
    }
    return result;
}

unsigned short KitWindow::ExecuteDispatch(KitMessage& m) {
    KitPresentationManager* pm = Presentation();
    if (!pm) return 0;
    switch (m.type) {
    case MsgPointerMove:
    case MsgPointerDown:
    case MsgPointerUp:
    case MsgAltPointerDown:
    case MsgAltPointerUp:
        // Pen input beside the window is dropped unless some widget holds the pointer. The answer
        // is ignored, so a pen message does not end the run by itself.
        if (fullRect.Contains(m.point) || pm->GetPointerOwner()) pm->DispatchMessage(pm, &m);
        return 0;
    case MsgExit:
        // Queued again because this run has used up the message, and the loops around it need to
        // see the exit too.
        for (int i = 0; i < 2; ++i) {
            KitMessage exit(MsgExit, pm);
            if (MessageQueue()) MessageQueue()->Push(&exit);
        }
        return MsgExit;
    case MsgKeyDown:
        if (m.data == 9 && (m.number & 0x4)) return 0;
        break;
    case MsgSettingsKey:
        if (type == TypeDialog || type == TypeMessageWindow) return 0;
        break;
    default: break;
    }
    // A nonzero answer, such as the 1000 of a close or the data of an ending signal, ends the run
    // with that value.
    return pm->DispatchMessage(this, &m);
}

// ---- standard buttons -------------------------------------------------------------

void KitWindow::CalcButtonWidth(short* buttonWidth, short* totalWidth, short s, short extra) {
    int n = countRequested(s, extra);
    // Widths are given for three buttons at most. Three take three button widths plus 32 for the
    // two gaps; none takes 0.
    if (n > 3) n = 3;
    if (buttonWidth) *buttonWidth = StandardButtonWidth;
    if (totalWidth) *totalWidth = (short)(n ? n * StandardButtonWidth + (n - 1) * 16 : 0);
}

void KitWindow::AddButtons(short s, short extra) {
    const int n = countRequested(s, extra);
    // Three places exist, so a request for more adds no button at all.
    if (n == 0 || n > 3) return;
    const short CL = clientRect.left, CR = clientRect.right, half = (short)(clientRect.Width() / 2);
    const short top = (short)(clientRect.bottom - 41), bottom = (short)(clientRect.bottom - 7);
    // For a client area from 0 to 299 the places are 5 to 102, 102 to 199 and 199 to 296, each 98
    // wide.
    const KitRect left((short)(CL + 5), top, (short)(CL + 102), bottom);
    const KitRect centre((short)(CL + half - 48), top, (short)(CL + half + 49), bottom);
    const KitRect right((short)(CR - 100), top, (short)(CR - 3), bottom);
    // Chosen by the number of buttons: one sits in the centre, two at the sides, three in all
    // places.
    const KitRect* places[3][3] = {{&centre}, {&left, &right}, {&left, &centre, &right}};
    int placed = 0;
    for (const StandardButton& b : kStandardButtons) {
        if (!isRequested(b, s, extra)) continue;
        auto* button = new KitTextButton(*places[n - 1][placed++], systemHooks().GetLang(b.message), b.id, 0x8080, 0xFFFF);
        // The button now belongs to the child list, and DeleteChildren frees it with the others.
        Add(button, 1);
    }
}
