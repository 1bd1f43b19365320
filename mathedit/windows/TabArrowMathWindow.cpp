/*
 * Shows a math line that may be wider than its frame, with an arrow key at each end where content
 * is hidden. leftX and rightX keep the outer edges, while clientRect shrinks to make room for the
 * keys. ResizeToFitMath adapts the frame to the height of the content, ResizeMathWindow places the
 * content sideways, and AddTabsIfNecessary updates the keys. The last two call each other, because
 * a key changes the client area and a slide can change which keys are needed. Arrow clicks, caret
 * moves and pan drags all end in this layout.
 */
#include "mathedit/windows/TabArrowMathWindow.h"

#include <algorithm>

#include "mathedit/keyboard/QDKey.h"
#include "mathedit/keyboard/SoftkeyArt.h"
#include "mathedit/windows/MathWindow.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"

TabArrowMathWindow::TabArrowMathWindow(const KitRect& rect, int justification, unsigned short widgetId,
                                       unsigned short styleBits, bool readOnly, short objects, short characters)
    : SlidingMathWindow(rect, widgetId, styleBits, readOnly, objects, characters) {
    // The justification sits in bits 2 and 3, so a value of 2 is stored as 8; the pan flags start
    // clear.
    flags = static_cast<unsigned char>((justification & 3) << 2);
    leftX = rect.left;
    rightX = rect.right;
    if (mathWindow) {
        lastRight = mathWindow->fullRect.right;
        // Height comes first, since the key rectangles take their top and bottom from the client
        // area.
        ResizeToFitMath();
        PositionButtons();
        AddTabsIfNecessary();
    }
}

TabArrowMathWindow::~TabArrowMathWindow() {
    RemoveLeftArrow();
    RemoveRightArrow();
}

void TabArrowMathWindow::redraw(const KitRect& area) {
    if (IsVisible())
        DrawNow(area);
}

// ---- the arrow keys ----------------------------------------------------------------

KitRect TabArrowMathWindow::LeftTabRectangle() const {
    // Measured from leftX, because clientRect.left moves inward once the key is shown.
    return KitRect(leftX, clientRect.top, static_cast<short>(leftX + ArrowWidth), clientRect.bottom);
}

KitRect TabArrowMathWindow::RightTabRectangle() const {
    return KitRect(static_cast<short>(rightX - ArrowWidth), clientRect.top, rightX, clientRect.bottom);
}

void TabArrowMathWindow::PositionButtons() {
    const auto taller = [](KitRect r) {
        r.bottom = static_cast<short>(r.bottom + 1);
        return r;
    };
    if (leftArrow)
        leftArrow->Resize(taller(LeftTabRectangle()));
    if (rightArrow)
        rightArrow->Resize(taller(RightTabRectangle()));
}

void TabArrowMathWindow::frameResize(const KitRect& r) {
    // The base resize runs first; the client edges are then set for the keys, and the clip is
    // taken from the final client area.
    SlidingMathWindow::Resize(r);
    // The keys keep their room beside the client area.
    if (leftArrow)
        clientRect.left = static_cast<short>(leftX + ArrowWidth + KeyGap);
    if (rightArrow)
        clientRect.right = static_cast<short>(rightX - ArrowWidth - KeyGap);
    SetMathClipRectangle();
}

void TabArrowMathWindow::Resize(KitRect r) {
    const KitRect old = fullRect;
    leftX = r.left;
    rightX = r.right;
    frameResize(r);
    // A purely vertical change leaves the sideways layout alone.
    if (old.left != r.left || old.right != r.right)
        ResizeMathWindow();
    if (old == r)
        return;
    PositionButtons();
}

QDKey* TabArrowMathWindow::makeKey(const KitRect& at, unsigned short keyId, KitBitmap* art) {
    auto* key = new QDKey(at, "", keyId, 0xA000);
    key->SetBitmap(art);
    key->status = static_cast<unsigned short>((key->status & ~0x0040) | 0x1020);
    Add(key, 0);
    if (Screen())
        Screen()->Invalidate(key->fullRect);
    return key;
}

void TabArrowMathWindow::AddLeftArrow() {
    if (leftArrow)
        return;
    leftArrow = makeKey(LeftTabRectangle(), LeftArrowId, &gbTinyLArrowBitmap);
    clientRect.left = static_cast<short>(leftArrow->fullRect.right + KeyGap);
}

void TabArrowMathWindow::AddRightArrow() {
    if (rightArrow)
        return;
    rightArrow = makeKey(RightTabRectangle(), RightArrowId, &gbTinyRArrowBitmap);
    clientRect.right = static_cast<short>(rightArrow->fullRect.left - KeyGap);
}

void TabArrowMathWindow::dropKey(QDKey*& key, bool left) {
    if (!key)
        return;
    QDKey* gone = key;
    // The member is cleared before the removal, so a layout running meanwhile does not touch the
    // key. Its rectangle is copied because it is still needed for repainting.
    key = nullptr;
    const KitRect place = gone->fullRect;
    SafeRemove(gone);
    // With the key gone, the client area reaches the outer edge again.
    if (left)
        clientRect.left = leftX;
    else
        clientRect.right = rightX;
    SetMathClipRectangle();
    if (Screen())
        Screen()->Invalidate(place);
    delete gone;
}

void TabArrowMathWindow::RemoveLeftArrow() { dropKey(leftArrow, true); }

void TabArrowMathWindow::RemoveRightArrow() { dropKey(rightArrow, false); }

bool TabArrowMathWindow::AddLeftTabIfNecessary() {
    // The test uses the outer edge, not the client edge, so showing the key does not alter its own
    // condition. With leftX at 0, content starting at -5 needs the key and content starting at 0
    // does not.
    return mathWindow && ShowArrowKeyWhen(mathWindow->fullRect.left < leftX, leftArrow != nullptr,
                                          [this] { AddLeftArrow(); }, [this] { RemoveLeftArrow(); });
}

bool TabArrowMathWindow::AddRightTabIfNecessary() {
    return mathWindow && ShowArrowKeyWhen(mathWindow->fullRect.right > rightX, rightArrow != nullptr,
                                          [this] { AddRightArrow(); }, [this] { RemoveRightArrow(); });
}

void TabArrowMathWindow::AddTabsIfNecessary() {
    if (!mathWindow)
        return;
    bool changed = AddLeftTabIfNecessary();
    // The call stands before the || so that the right key is checked even when the left one has
    // changed.
    changed = AddRightTabIfNecessary() || changed;
    if (!changed)
        return;
    // Clipping follows the new client area.
    frameResize(fullRect);
    // The client area has a new width, so the content is placed again. This calls back into the
    // present method, which ends when no key changes or the depth limit is reached.
    ResizeMathWindow();
    redraw(fullRect);
}

void TabArrowMathWindow::SetMathClipRectangle() {
    // Clipping to the client area keeps wide content from painting over the arrow keys.
    if (mathWindow)
        mathWindow->clipRect = mathWindow->fullRect & clientRect;
}

// ---- layout ----------------------------------------------------------------------

void TabArrowMathWindow::slideInner(int dx) {
    if (!mathWindow || !dx)
        return;
    KitRect r = mathWindow->fullRect;
    r.Shift(static_cast<short>(dx), 0);
    mathWindow->Resize(r);
    SetMathClipRectangle();
}

bool TabArrowMathWindow::ResizeMathWindow() {
    // Layout and key updates can call each other in turn. Entry is allowed at depths 0, 1 and 2,
    // so at most three runs are nested.
    if (!mathWindow || layoutDepth > 2)
        return false;
    ++layoutDepth;
    const KitRect container = fullRect;
    // A copy, since the slides below change the window's own rectangle; c and m, in contrast, show
    // the current values after each step.
    const KitRect before = mathWindow->fullRect;
    const KitRect& c = clientRect;
    auto m = [&]() -> const KitRect& { return mathWindow->fullRect; };
    const int j = Justification();
    if (j == JustifyRight && m().right + 1 - m().left < c.right + 1 - c.left && m().right != lastRight)
        slideInner(m().right - lastRight);
    // Content slid left with a gap on the right comes back.
    if (m().right < c.right && m().left < c.left)
        slideInner(std::min(c.right - m().right, c.left - m().left));
    // Left-justified content does not start to the right of the outer edge.
    if (j == JustifyLeft && leftX < m().left)
        slideInner(leftX - m().left);
    if (j == JustifyRight) {
        // Content that overruns the right while leaving room on the left moves back by the smaller
        // amount: in a client area of 0 to 100, content at 30 to 120 moves by 20 to 10 to 100.
        if (m().left > c.left && m().right > c.right)
            slideInner(-std::min(m().left - c.left, m().right - c.right));
        if (rightX > m().right)
            slideInner(rightX - m().right);
        lastRight = m().right;
    }
    AddTabsIfNecessary();
    --layoutDepth;
    // Slides that cancel out count as no move, and nothing is invalidated.
    if (mathWindow->fullRect == before)
        return false;
    if (KitScreen* screen = Screen()) {
        screen->Invalidate(before);
        screen->Invalidate(container);
    }
    return true;
}

void TabArrowMathWindow::Justify() {
    if (!mathWindow)
        return;
    const KitRect& m = mathWindow->fullRect;
    if (Justification() == JustifyRight && m.right + 1 - m.left < clientRect.right + 1 - clientRect.left &&
        m.right != lastRight)
        slideInner(m.right - lastRight);
}

void TabArrowMathWindow::ResizeToFitMath() {
    if (!mathWindow)
        return;
    const KitRect old = fullRect;
    // Kept as a copy because resizing the frame moves the inner window.
    const KitRect inner = mathWindow->fullRect;
    bool resized = false;
    if (inner.top != clientRect.top || inner.bottom != clientRect.bottom) {
        KitRect r = fullRect;
        // The frame's edges move by the difference between content and client area, which keeps
        // the borders. With the client area at 10 to 40, content at 8 to 45 and the frame at 8 to
        // 42, the frame becomes 6 to 47.
        r.top = static_cast<short>(r.top + inner.top - clientRect.top);
        r.bottom = static_cast<short>(r.bottom + inner.bottom - clientRect.bottom);
        frameResize(r);
        // The frame's resize carried the inner window along; it stays put.
        mathWindow->Resize(inner);
        SetMathClipRectangle();
        PositionButtons();
        resized = true;
        if (parent) {
            if (KitMessageQueue* queue = MessageQueue()) {
                // The parent learns of the new height through the queue, not by a direct call from
                // the middle of this layout.
                KitMessage m(MathMsgResized, parent, mathWindow);
                queue->Push(&m);
            }
        }
    }
    const bool moved = ResizeMathWindow();
    if ((resized || moved) && IsVisible()) {
        // The old area is invalidated too, as the frame may have shrunk.
        if (KitScreen* screen = Screen())
            screen->Invalidate(old);
        redraw(fullRect);
    }
}

// ---- sliding and panning -------------------------------------------------------

void TabArrowMathWindow::showPoint(short x, short y, int edge) {
    // Scrolling comes first; the clip and the keys depend on where the content ends up.
    PutRectInView(KitRect(x, y, x, y), edge);
    SetMathClipRectangle();
    AddTabsIfNecessary();
    redraw(fullRect);
}

// A point just past the outer edge is out of view, so bringing it in slides the content toward the
// left.
void TabArrowMathWindow::TabRight() { showPoint(static_cast<short>(rightX + 1), clientRect.top, 0); }

void TabArrowMathWindow::TabLeft() { showPoint(static_cast<short>(leftX - 1), clientRect.top, 0); }

void TabArrowMathWindow::PanModeOn() { SetMathPanMode(*this, true); }

void TabArrowMathWindow::PanModeOff() { SetMathPanMode(*this, false); }

void TabArrowMathWindow::Pan(short x) {
    if (!mathWindow)
        return;
    // Small moves leave the anchor in place, so they add up: if the threshold were 4, two moves of
    // 2 would pan by 4 on the second.
    const int d = x - panAnchor;
    if (d > -PanThreshold && d < PanThreshold)
        return;
    PanDelta(static_cast<short>(d));
}

void TabArrowMathWindow::PanDelta(short dx) {
    if (!mathWindow)
        return;
    // The place the content is leaving is marked before the slide, while its rectangle is still
    // known.
    if (KitScreen* screen = Screen())
        screen->Invalidate(mathWindow->fullRect);
    slideInner(dx);
    // The anchor follows the pointer, so the next distance counts from here: anchor 50 and pointer
    // 62 pan by 12 and leave the anchor at 62.
    panAnchor = static_cast<short>(panAnchor + dx);
    // The layout may take back part of the slide where it opened a gap.
    ResizeToFitMath();
    AddTabsIfNecessary();
    redraw(fullRect);
}

void TabArrowMathWindow::CopyMathWindow(MathWindow* other) {
    SlidingMathWindow::CopyMathWindow(other);
    // The copied content may have another width, so the keys are checked again.
    AddTabsIfNecessary();
}

// ---- messages ------------------------------------------------------------------

unsigned short TabArrowMathWindow::Message(const KitMessage& m) {
    // A drag pans only when pan mode is on and a press has started it.
    const bool panning = (flags & (FlagPanMode | FlagPanning)) == (FlagPanMode | FlagPanning);
    switch (m.type) {
    case MsgPointerDown:
        if (!(flags & FlagPanMode))
            break;
        // A second press during a drag keeps the first anchor. In pan mode the press ends here and
        // does not reach the base class.
        if (!(flags & FlagPanning)) {
            panAnchor = m.point.x;
            flags |= FlagPanning;
        }
        return 0;
    case MsgPointerMove:
        if (!panning)
            break;
        Pan(m.point.x);
        return 0;
    case MsgPointerUp:
        if (!panning)
            break;
        // The last stretch is panned before the drag flag is cleared.
        Pan(m.point.x);
        flags = static_cast<unsigned char>(flags & ~FlagPanning);
        return 0;
    // Answered here, so the base class does not react to the parent's new size.
    case MsgParentResized:
        return 0;
    case MathMsgResized:
        ResizeToFitMath();
        return 0;
    case MathMsgCursorMoved: {
        const KitRect caret = OlderCaretRectangle(mathWindow);
        // A hidden caret does not scroll the line, nor does one already inside the client area.
        if (mathWindow && mathWindow->cursorShown && !clientRect.Contains(caret)) {
            PutRectInView(caret, m.data);
            AddTabsIfNecessary();
            redraw(fullRect);
        }
        // Goes straight to QDFrameWindow, past the handling in SlidingMathWindow.
        return QDFrameWindow::Message(m);
    }
    case MathMsgSelectionMoved:
        if (mathWindow && !clientRect.Contains(m.point))
            showPoint(m.point.x, m.point.y, m.data);
        return 0;
    case LeftArrowClicked:
        TabLeft();
        return 0;
    case RightArrowClicked:
        TabRight();
        return 0;
    default:
        break;
    }
    return SlidingMathWindow::Message(m);
}
