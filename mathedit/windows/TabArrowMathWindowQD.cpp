/*
 * Layout, panning and messages lead to the same few steps: move the inner window, clip it to the
 * client area, decide which arrows are needed and redraw. ResizeToFitMath takes the height from
 * the inner window, then calls ResizeMathWindow, which justifies through JustifyStep and can call
 * AddTabsIfNecessary. leftX and rightX are the outer limits and stay put when arrows come and go,
 * while clientRect gives up room to an arrow. The limits must therefore be set before arrows are
 * placed or content is justified. Message turns pen, focus, caret and arrow signals into these
 * calls.
 */
#include "mathedit/windows/TabArrowMathWindowQD.h"

#include <algorithm>

#include "mathedit/keyboard/SoftkeyArt.h"
#include "mathedit/windows/QDTabArrowKey.h"
#include "toolkit/kit/KitTypeAndSourceVisitor.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr int kInsetPixels = 2;
constexpr int kKeyGap = 2;

KitRect pointRect(short x, short y) { return KitRect(x, y, x, y); }

} // namespace

// The limits come first because justifying and the arrow rectangles read them. lastRight is seeded
// from the inner window before ResizeToFitMath, since right justification compares against it in
// its first step.
TabArrowMathWindowQD::TabArrowMathWindowQD(const KitRect& rect, int justification, unsigned short widgetId,
                                           unsigned short styleBits, bool readOnly, MathWindowType windowType,
                                           short objects, short characters, int insetOn, int graphNumber,
                                           unsigned short colourSource)
    : SlidingMathWindowQD(rect, widgetId, styleBits, readOnly, windowType, objects, characters, graphNumber,
                          colourSource, 0),
      inset(insetOn) {
    SetJustification(justification);
    SetLimits(fullRect);
    if (mathWindow) {
        lastRight = mathWindow->fullRect.right;
        ResizeToFitMath();
        PositionButtons();
        AddTabsIfNecessary();
    }
}

// The arrows are taken out of the container and deleted here, while the container's own parts
// still exist.
TabArrowMathWindowQD::~TabArrowMathWindowQD() {
    RemoveLeftArrow();
    RemoveRightArrow();
}

void TabArrowMathWindowQD::SetLimits(const KitRect& r) {
    leftX = static_cast<short>(r.left + (inset ? kInsetPixels : 0));
    rightX = static_cast<short>(r.right - (inset ? kInsetPixels : 0));
}

// ---- layout ------------------------------------------------------------------

void TabArrowMathWindowQD::Resize(KitRect r) {
    // The old rectangle is kept because the base resize replaces it, and the comparison below
    // decides how much has to be laid out again.
    const KitRect old = fullRect;
    SetLimits(r);
    AbstractMathWindowQD::Resize(r);
    // A changed left or right edge shifts the limits, so the content is justified anew before the
    // arrows are placed; a change of height alone leaves the content where it is sideways.
    if (old.left != r.left || old.right != r.right) {
        ResizeMathWindow(true);
        PositionButtons();
    } else if (old.bottom - old.top != r.bottom - r.top) {
        PositionButtons();
    } else if (old.top != r.top) {
        // Moved whole, as a scrolled window moves its rows: the arrows go
        // along, and what the screen shows of them is moved by the window
        // that scrolls, so nothing is cleared where they stood.
        PositionButtons(false);
    }
    AddTabsIfNecessary();
}

// The right coordinate belongs to the key, hence the minus one: with leftX 2 and ArrowWidth 18 the
// key spans 2 to 19, and AddLeftArrow then starts the client area at 21.
KitRect TabArrowMathWindowQD::LeftTabRectangle() const {
    return KitRect(leftX, clientRect.top, static_cast<short>(leftX + ArrowWidth - 1), clientRect.bottom);
}

KitRect TabArrowMathWindowQD::RightTabRectangle() const {
    return KitRect(static_cast<short>(rightX - ArrowWidth + 1), clientRect.top, rightX, clientRect.bottom);
}

void TabArrowMathWindowQD::PositionButtons(bool clear) {
    KitScreen* screen = Screen();
    const KitColor paper(colors[0], colors[0], KitColor::Fill);
    auto place = [&](QDTabArrowKey* key, const KitRect& at) {
        if (!key)
            return;
        // The old place must be painted before key->Resize, as key->fullRect still holds it here.
        if (clear && screen && IsVisible()) {
            screen->BeginDraw(this);
            screen->Invalidate(key->fullRect);
            screen->Rectangle(this, key->fullRect, paper, 0, 0, 0);
            screen->EndDraw();
        }
        key->Resize(at);
    };
    place(leftArrow, LeftTabRectangle());
    place(rightArrow, RightTabRectangle());
}

void TabArrowMathWindowQD::AddLeftArrow() {
    if (leftArrow)
        return;
    leftArrow = new QDTabArrowKey(LeftTabRectangle(), &gbScrollLArrowBitmap, LeftArrowId);
    Add(leftArrow, 0);
    if (Screen())
        Screen()->Invalidate(leftArrow->fullRect);
    // Only clientRect gives way to the key; leftX stays, so the test for needing the key does not
    // change because the key is there.
    clientRect.left = static_cast<short>(leftArrow->fullRect.right + kKeyGap);
}

void TabArrowMathWindowQD::AddRightArrow() {
    if (rightArrow)
        return;
    rightArrow = new QDTabArrowKey(RightTabRectangle(), &gbScrollRArrowBitmap, RightArrowId);
    Add(rightArrow, 0);
    if (Screen())
        Screen()->Invalidate(rightArrow->fullRect);
    clientRect.right = static_cast<short>(rightArrow->fullRect.left - kKeyGap);
}

void TabArrowMathWindowQD::RemoveLeftArrow() {
    if (!leftArrow)
        return;
    QDTabArrowKey* key = leftArrow;
    // The member is cleared before the key is detached, so code reached from SafeRemove already
    // finds no left arrow. The rectangle is saved for the invalidation, and the key is deleted
    // last.
    leftArrow = nullptr;
    const KitRect place = key->fullRect;
    SafeRemove(key);
    clientRect.left = leftX;
    SetMathClipRectangle();
    if (Screen())
        Screen()->Invalidate(place);
    delete key;
}

void TabArrowMathWindowQD::RemoveRightArrow() {
    if (!rightArrow)
        return;
    QDTabArrowKey* key = rightArrow;
    rightArrow = nullptr;
    if (Screen())
        Screen()->Invalidate(key->fullRect);
    SafeRemove(key);
    clientRect.right = rightX;
    // The inner window is clipped to the client area on both sides.
    SetMathClipRectangle();
    delete key;
}

bool TabArrowMathWindowQD::AddLeftTabIfNecessary() {
    // The test uses leftX, not clientRect.left. Against the client edge, which moves by 19 pixels
    // with the key, content near the edge could make the key appear and vanish in turn.
    return mathWindow && ShowArrowKeyWhen(mathWindow->fullRect.left < leftX, leftArrow != nullptr,
                                          [this] { AddLeftArrow(); }, [this] { RemoveLeftArrow(); });
}

bool TabArrowMathWindowQD::AddRightTabIfNecessary() {
    return mathWindow && ShowArrowKeyWhen(mathWindow->fullRect.right > rightX, rightArrow != nullptr,
                                          [this] { AddRightArrow(); }, [this] { RemoveRightArrow(); });
}

void TabArrowMathWindowQD::AddTabsIfNecessary() {
    if (!mathWindow)
        return;
    bool changed = AddLeftTabIfNecessary();
    // The call stands left of the || so that the right arrow is checked even when the left one has
    // already changed.
    changed = AddRightTabIfNecessary() || changed;
    UpdateLineWrapWidth();
    if (!changed)
        return;
    // Clipping follows the new client area.
    QDFrameWindow::Resize(fullRect);
    // Passing false keeps ResizeMathWindow from calling back into this method. The frame's Resize
    // is named explicitly above for the same reason: this class's own Resize ends with
    // AddTabsIfNecessary.
    ResizeMathWindow(false);
    RedrawAll();
}

void TabArrowMathWindowQD::SetMathClipRectangle() {
    // The clip is the overlap of two rectangles, so it goes stale when either one changes and has
    // to be set again after a slide or a resize.
    if (mathWindow)
        mathWindow->clipRect = mathWindow->fullRect & clientRect;
}

void TabArrowMathWindowQD::SlideInner(int dx) {
    if (!mathWindow || !dx)
        return;
    // Both the old and the new place are invalidated, because the strip the content leaves must be
    // repainted too.
    KitScreen* screen = Screen();
    if (screen)
        screen->Invalidate(mathWindow->fullRect);
    KitRect r = mathWindow->fullRect;
    r.Shift(static_cast<short>(dx), 0);
    mathWindow->Resize(r);
    SetMathClipRectangle();
    if (screen)
        screen->Invalidate(mathWindow->fullRect);
}

// Expects an inner window; the callers check for it. The steps run in order and each sees the
// result of the one before, which is why m reads the rectangle afresh. With rightOnly just the
// first step runs. The result compares start and end, so slides that cancel out count as no move.
bool TabArrowMathWindowQD::JustifyStep(bool rightOnly) {
    const KitRect start = mathWindow->fullRect;
    const KitRect& c = clientRect;
    auto m = [&]() -> const KitRect& { return mathWindow->fullRect; };
    const int justification = Justification();
    // Right-justified content keeps its right edge where it was laid out.
    if (justification == JustifyRight && m().Width() < c.Width() && m().right != lastRight)
        SlideInner(lastRight - m().right);
    // The smaller of gap and hidden width is used, so closing the gap never pushes the left edge
    // past the client area. With client 21 to 100 and content -10 to 60 the slide is min(40, 31) =
    // 31, giving 21 to 91; left justification then pulls it on to leftX, say 2, where the left
    // arrow is no longer needed.
    if (!rightOnly) {
        // Content slid left with a gap on the right comes back.
        if (m().right < c.right && m().left < c.left)
            SlideInner(std::min(c.right - m().right, c.left - m().left));
        if (justification == JustifyLeft && leftX < m().left)
            SlideInner(leftX - m().left);
        // The mirror case: content with a gap on the left and a hidden part on the right moves
        // left by the smaller amount. With client 21 to 100 and content 30 to 120 that is min(9,
        // 20) = 9, giving 21 to 111.
        if (justification == JustifyRight) {
            if (c.left < m().left && c.right < m().right)
                SlideInner(-std::min(m().left - c.left, m().right - c.right));
            if (m().right < rightX)
                SlideInner(rightX - m().right);
            // Remembered after the slides, so that content which later grows or shrinks is brought
            // back to this right edge by the first step.
            lastRight = m().right;
        }
    }
    return !(mathWindow->fullRect == start);
}

bool TabArrowMathWindowQD::ResizeMathWindow(bool addTabs) {
    if (!mathWindow)
        return false;
    const KitRect container = fullRect;
    const KitRect before = mathWindow->fullRect;
    JustifyStep(false);
    if (addTabs)
        AddTabsIfNecessary();
    // Compared after the arrows are settled, since AddTabsIfNecessary can justify once more in the
    // changed client area.
    if (mathWindow->fullRect == before)
        return false;
    if (KitScreen* screen = Screen()) {
        screen->Invalidate(before);
        screen->Invalidate(container);
    }
    return true;
}

void TabArrowMathWindowQD::Justify() {
    if (mathWindow)
        JustifyStep(true);
}

bool TabArrowMathWindowQD::ResizeToFitMath() {
    if (!mathWindow)
        return false;
    KitScreen* screen = Screen();
    const KitRect oldRect = fullRect;
    const KitRect inner = mathWindow->fullRect;
    bool resized = false;
    // The container follows when the inner window's top or bottom no longer meets the client area.
    if (inner.top != clientRect.top || inner.bottom != clientRect.bottom) {
        if (IsVisible() && screen) {
            screen->BeginDraw(this);
            screen->Invalidate(fullRect);
            screen->Rectangle(this, fullRect, KitColor(colors[0], colors[0], KitColor::Fill), 0, 0, 0);
            screen->EndDraw();
        }
        KitRect r = fullRect;
        // Each edge moves by the difference at its own side, which preserves the frame's margins:
        // with client 10 to 30 and inner 8 to 35 the top goes up by 2 and the bottom down by 5.
        r.top = static_cast<short>(r.top + inner.top - clientRect.top);
        r.bottom = static_cast<short>(r.bottom + inner.bottom - clientRect.bottom);
        // The base version is called because this class's Resize would justify and place arrows
        // before the inner window is put back.
        AbstractMathWindowQD::Resize(r);
        // The frame's resize carried the inner window along; it stays put.
        mathWindow->Resize(inner);
        SetMathClipRectangle();
        PositionButtons();
        resized = true;
        if (parent) {
            if (KitMessageQueue* queue = MessageQueue()) {
                // Waiting resize messages from the same inner window are purged first, so that
                // several changes in a row leave the parent one to handle.
                KitTypeAndSourceVisitor waiting(MathMsgResized, mathWindow);
                queue->Purge(waiting);
                KitMessage m(MathMsgResized, parent, mathWindow);
                queue->Push(&m);
            }
        }
    }
    // Runs even when the height fitted, because the width may have changed and with it the
    // justification and the arrows.
    const bool moved = ResizeMathWindow(true);
    if ((resized || moved) && IsVisible() && screen) {
        screen->Invalidate(oldRect);
        screen->Invalidate(fullRect);
        Draw();
    }
    return resized || moved;
}

// ---- sliding and panning -------------------------------------------------------

void TabArrowMathWindowQD::ShowInView(const KitRect& r, int edge) {
    if (!mathWindow)
        return;
    PutChildRectInView(mathWindow, r, edge);
    // The inner window may have moved, so the clip and then the arrows are worked out again before
    // drawing.
    SetMathClipRectangle();
    AddTabsIfNecessary();
    RedrawAll();
}

// Asks for the point one pixel outside the limit, so the content hidden just past the edge is what
// comes into view.
void TabArrowMathWindowQD::TabRight() { ShowInView(pointRect(static_cast<short>(rightX + 1), clientRect.top), 0); }

void TabArrowMathWindowQD::TabLeft() { ShowInView(pointRect(static_cast<short>(leftX - 1), clientRect.top), 0); }

void TabArrowMathWindowQD::PanModeOn() { SetMathPanMode(*this, true); }

void TabArrowMathWindowQD::PanModeOff() { SetMathPanMode(*this, false); }

void TabArrowMathWindowQD::Pan(short x) {
    if (!mathWindow)
        return;
    const int d = x - panAnchor;
    // Moves of up to 4 pixels are ignored without touching the anchor, so slow movement adds up:
    // from anchor 50 a pen at 53 does nothing, and at 55 the content slides by 5.
    if (d > -PanThreshold && d < PanThreshold)
        return;
    SlideInner(d);
    // Justification runs in here, so a pan that opens a gap beside the content is pulled back at
    // once.
    ResizeToFitMath();
    panAnchor = x;
    RedrawAll();
}

void TabArrowMathWindowQD::PanDelta(short dx) {
    if (!mathWindow)
        return;
    KitScreen* screen = Screen();
    if (screen)
        screen->BeginDraw(this);
    SlideInner(dx);
    // The anchor moves along so that the same distance is not applied twice: with anchor 50 and dx
    // 10, a pen then at 60 gives Pan a difference of 0.
    panAnchor = static_cast<short>(panAnchor + dx);
    ResizeToFitMath();
    AddTabsIfNecessary();
    if (IsVisible())
        Draw();
    if (screen)
        screen->EndDraw();
}

void TabArrowMathWindowQD::CopyMathWindow(MathWindowQD* other) {
    AbstractMathWindowQD::CopyMathWindow(other);
    AddTabsIfNecessary();
}

// ---- messages ------------------------------------------------------------------

bool TabArrowMathWindowQD::CaretHidden() {
    // False without an inner window, which lets the callers use mathWindow once this is true.
    return mathWindow && !clientRect.Contains(mathWindow->GetCursorRect());
}

unsigned short TabArrowMathWindowQD::Message(const KitMessage& m) {
    // Both bits are needed: the mode alone does not pan until a press sets FlagPanning, and the
    // release clears that bit but leaves the mode on.
    const bool panning = (flags & (FlagPanMode | FlagPanning)) == (FlagPanMode | FlagPanning);
    switch (m.type) {
    case MsgPointerMove:
        if (panning) {
            Pan(m.point.x);
            return 0;
        }
        break;
    case MsgPointerDown:
        if (flags & FlagPanMode) {
            if (!(flags & FlagPanning)) {
                panAnchor = m.point.x;
                flags |= FlagPanning;
            }
            return 0;
        }
        // A document entry line: the first tap after the focus came keeps
        // the whole content selected. A press that took the focus from the
        // line's math window to this row (a tap beside the text) is a tap
        // like any other: kept here, it left the keys with the row, where
        // they were lost.
        if (inset && mathWindow && mathWindow->tapState == 1) {
            const KitPresentationManager* pm = Presentation();
            if (pm && pm->inputThing == mathWindow) {
                mathWindow->tapState = 2;
                return 0;
            }
            mathWindow->tapState = 0;
        }
        break;
    case MsgPointerUp:
        if (panning) {
            Pan(m.point.x);
            flags = static_cast<unsigned char>(flags & ~FlagPanning);
            return 0;
        }
        // Completes the kept tap: focus sets tapState to 1, the press 2, the release 3. At 3
        // neither test matches, so later taps take the usual path.
        if (inset && mathWindow && mathWindow->tapState == 2) {
            mathWindow->tapState = 3;
            return 0;
        }
        break;
    case MsgGainFocus: {
        if (!TakeFocus(m))
            return 0;
        if (PutCursorInView(0) && IsVisible()) {
            AddTabsIfNecessary();
            RedrawAll();
        }
        // Read-only or empty lines have nothing to select for replacement and keep tapState as it
        // was.
        if (inset && mathWindow && !(mathWindow->flags & MathWindowQD::FlagReadOnly) &&
            mathWindow->GetRawText(true).ByteLength() > 0) {
            mathWindow->tapState = 1;
            mathWindow->SetCursorLocation(CursorLocation(mathWindow->content, 0));
            mathWindow->SelectAll();
            mathWindow->activeEdge.m_index = 0;
            mathWindow->skipPointerMove = 1;
        }
        return 0;
    }
    case MsgParentResized:
        ResizeToFitMath();
        return 0;
    case MathMsgResized:
        ResizeToFitMath();
        if (mathWindow && mathWindow->cursorShown && CaretHidden())
            ShowInView(mathWindow->GetCursorRect(), m.data);
        return 0;
    case MathMsgCursorMoved:
        // The caret is brought into view first; the message then goes to the frame's handler
        // directly, bypassing AbstractMathWindowQD.
        if (CaretHidden())
            ShowInView(mathWindow->GetCursorRect(), m.data);
        return QDFrameWindow::Message(m);
    case MathMsgSelectionMoved:
        if (mathWindow && m.data != 0 && !clientRect.Contains(m.point))
            ShowInView(pointRect(m.point.x, m.point.y), m.data);
        return QDFrameWindow::Message(m);
    case MathMsgScrollStopped:
    case MathMsgScrollLeft:
    case MathMsgScrollRight:
        // Each key is latched only for its own direction, so MathMsgScrollStopped matches neither
        // and releases both.
        if (leftArrow)
            leftArrow->LatchDown(m.type == MathMsgScrollLeft);
        if (rightArrow)
            rightArrow->LatchDown(m.type == MathMsgScrollRight);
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
    return AbstractMathWindowQD::Message(m);
}
