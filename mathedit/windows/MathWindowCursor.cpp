// The math window's caret, selection, focus, drawing and automatic
// scrolling of its container.
#include "mathedit/windows/MathWindowQD.h"

#include "mathedit/MathInputArray.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"

namespace {

// An empty stretch is never a selection here, not even in an empty object.
bool isTrivial(const CursorSelection& s) { return s.IsTrivial() || s.m_start == s.m_end; }

} // namespace

// Deactivates the shared caret only if this window owns the input cursor. There is one caret
// instance for all its users, so without the owner test this call could switch off a caret that
// another window is showing. cursorShown is left alone; callers clear it themselves when the
// cursor is to be gone rather than just hidden for a redraw.
void MathWindowQD::switchCaretOff() {
    if (KitInputCursor::GetCursorOwner() == this && KitTextInputCursor::CursorExists())
        KitTextInputCursor::Instance()->DeactivateCursor();
}

// Places the caret from cursorLine, so cursorLine must be brought up to date with updateCursorLine
// before this is called after a cursor change. It does not set cursorShown, and a read-only window
// gets no caret.
void MathWindowQD::ShowCursor() {
    if (flags & FlagReadOnly)
        return;
    if (KitInputCursor::GetCursorOwner() != this)
        caretUser.InitCursor(this);
    // The shared caret stays off until its user enables it, and an edit box
    // that had it may have left it disabled; initialising clears the short
    // bar the math rows draw.
    KitTextInputCursor* caret = KitTextInputCursor::Instance();
    caret->shortened = 1;
    caret->enabled = 1;
    // cursorLine is relative to the client origin while the caret wants the same space as
    // clientRect. With cursorLine left 10 and top 4 and a client origin of (100, 50), the caret
    // goes to (111, 54); the extra 1 applies to x only.
    KitPoint at(static_cast<short>(cursorLine.Left() + clientRect.left + 1),
                static_cast<short>(cursorLine.Top() + clientRect.top));
    caret->ActivateCursor(at, 0, static_cast<short>(cursorLine.Bottom() - cursorLine.Top()));
}

void MathWindowQD::HideCursor() { switchCaretOff(); }

KitRect MathWindowQD::caretRect(const CursorLocation& at) { return MathCaretRect(at, clientRect); }

KitRect MathWindowQD::GetCursorRect() { return caretRect(cursor); }

KitRect MathWindowQD::GetSelectionEdgeRect() { return caretRect(activeEdge); }

// Repairs a cursor whose object is no longer part of the content tree by moving it to the end of
// the content. While a selection exists nothing is touched, since cursor is then the selection's
// fixed end.
void MathWindowQD::SettleCursor() {
    if (hasSelection || !content.IsValidObject())
        return;
    LinearMathObject* at = cursor.m_object.Get();
    if (!at || (at != content.Get() && !content->Contains(at))) {
        cursor = CursorLocation(content, content->m_length);
        at = content.Get();
    }
    // Only a cursor that sits on the array object itself is redirected into a cell. An object that
    // merely yields some other array keeps its cursor.
    MathInputArray* grid = at->GetArray();
    if (grid && static_cast<LinearMathObject*>(grid) == at)
        cursor = grid->CellLocation(cursor.m_index);
}

// Collapses any selection and puts the caret at the location, without telling the parent;
// MoveCursorLocation adds that notice.
void MathWindowQD::SetCursorLocation(const CursorLocation& location) {
    cursor = location;
    if (hasSelection) {
        // The highlight is removed by exchanging colours again, so it has to go while selection
        // still describes the highlighted range.
        DrawXORSelection(false, false);
        hasSelection = 0;
    } else {
        switchCaretOff();
    }
    updateCursorLine();
    ShowCursor();
    cursorShown = 1;
}

void MathWindowQD::MoveCursorLocation(const CursorLocation& location) {
    SetCursorLocation(location);
    OnCursorMoved(false);
}

void MathWindowQD::MoveCursorLocation(const QDPoint& screenPoint) {
    if (!content.IsValidObject())
        return;
    // The point arrives in screen coordinates and the content is measured from the client origin.
    // A point (130, 70) with the origin at (100, 50) becomes (30, 20). The R variants below take
    // window points and skip this step.
    const QDPoint p(static_cast<short>(screenPoint.x - clientRect.left),
                    static_cast<short>(screenPoint.y - clientRect.top));
    SetCursorLocation(content->ClosestCursorLocation(p));
    OnCursorMoved(false);
}

void MathWindowQD::MoveCursorLocationR(const QDPoint& windowPoint) {
    MoveMathCursorTo(*this, [&](const CLinearMathObject& c) { return c->ClosestCursorLocation(windowPoint); });
}

void MathWindowQD::MoveCursorLocationRMinScroll(const QDPoint& windowPoint) {
    MoveMathCursorTo(*this, [&](const CLinearMathObject& c) { return c->ClosestCursorLocation(windowPoint); }, true);
}

void MathWindowQD::SetCursorLocationToTextIndex(short index, bool bytes) {
    MoveMathCursorTo(*this, [&](const CLinearMathObject& c) { return c->TextIndexToCursorLocation(index, bytes); });
}

// A pending bold or plain choice belongs to the place where it was made, so a cursor move drops
// it. The flag is true when Scroll causes the move and false for the direct moves here.
void MathWindowQD::OnCursorMoved(bool flag) {
    ClearPendingFormat();
    if (parent && cursor.m_object.IsValidObject())
        postToParent(MathMsgCursorMoved, toScreen(cursor.CursorCenter()), flag ? 1 : 0, true);
}

void MathWindowQD::OnSelectionMoved(bool flag) {
    ClearPendingFormat();
    if (parent && parent->IsVisible())
        postToParent(MathMsgSelectionMoved, toScreen(activeEdge.CursorCenter()), flag ? 1 : 0, true);
}

void MathWindowQD::FoldSimpleMessageToParent(unsigned short msgType) {
    postToParent(msgType, QDPoint(0, 0), 0, true);
}

// Builds the selection between the cursor, which is the fixed end, and another location.
// GetSelection is given the earlier end first, so the two are ordered by their centre points. With
// invalid content the output stays as it was.
void MathWindowQD::ComputeSelection(CursorLocation other, CursorSelection& out) {
    if (!content.IsValidObject())
        return;
    CursorLocation here = cursor;
    if (content->IsPointBefore(other.CursorCenter(), cursor.CursorCenter()))
        content->GetSelection(other, here, out);
    else
        content->GetSelection(here, other, out);
}

// Finishes a change of selection: an empty stretch turns back into a caret, anything else is
// highlighted. Callers must have removed the previous highlight or caret first, because this only
// draws the new state.
void MathWindowQD::AfterMovedSelection() {
    if (isTrivial(selection)) {
        ShowCursor();
        hasSelection = 0;
    } else {
        DrawXORSelection(false, true);
        hasSelection = 1;
    }
}

void MathWindowQD::SetSelection(const CursorLocation& location) { SelectToMathLocation(*this, location); }

// Moves the active end of the selection to a window point while cursor stays as the fixed end.
// Without a shown cursor there is nothing to extend from, so the call does nothing.
void MathWindowQD::SetSelection(const QDPoint& windowPoint) {
    if (!cursorShown || !content.IsValidObject())
        return;
    const CursorLocation location = content->ClosestCursorLocation(windowPoint);
    if (hasSelection) {
        CursorSelection next;
        ComputeSelection(location, next);
        // A drag often lands on the same stretch again; leaving here avoids removing and redrawing
        // an identical highlight.
        if (next == selection)
            return;
        KitScreen* screen = Screen();
        if (screen)
            screen->BeginDraw(this);
        // The old highlight must come off before selection is overwritten, or the wrong boxes
        // would have their colours exchanged and the old ones would stay marked.
        DrawXORSelection(true, false);
        selection = next;
        AfterMovedSelection();
        activeEdge = location;
        if (screen)
            screen->EndDraw();
        return;
    }
    if (location == cursor)
        return;
    switchCaretOff();
    ComputeSelection(location, selection);
    AfterMovedSelection();
    activeEdge = location;
    flags = static_cast<unsigned short>(flags & ~FlagSelectAll);
}

// Anchors the cursor at index 0 and puts the active edge at the content's full length. Afterwards
// cursorShown and hasSelection can both be set; the drawing helpers then give the selection
// precedence. An empty content ends with a caret instead of a selection.
void MathWindowQD::SelectAll() {
    if (!content.IsValidObject())
        return;
    KitScreen* screen = Screen();
    if (screen)
        screen->BeginDraw(this);
    if (cursorShown) {
        switchCaretOff();
        cursorShown = 0;
    }
    if (hasSelection && !isTrivial(selection))
        DrawXORSelection(true, false);
    cursor = CursorLocation(content, 0);
    updateCursorLine();
    cursorShown = 1;
    const CursorLocation end(content, content->m_length);
    ComputeSelection(end, selection);
    AfterMovedSelection();
    activeEdge = end;
    flags = static_cast<unsigned short>(flags & ~FlagSelectAll);
    if (screen)
        screen->EndDraw();
    if (!(flags & FlagReadOnly))
        flags |= FlagSelectAll;
}

// Judges by the actual range and not by FlagSelectAll. For a content of length 5 the selection
// must lie on the top object and run from 0 to 5; a selection of everything inside a nested object
// does not count.
bool MathWindowQD::IsSelectAll() const {
    return hasSelection && content.IsValidObject() && selection.m_object.Get() == content.Get() &&
           selection.m_start == 0 && selection.m_end == content->m_length;
}

// The cursor is not moved, so the caret reappears at the fixed end of the former selection and not
// at activeEdge.
void MathWindowQD::UnSelect() {
    const bool wasShown = cursorShown;
    if (hasSelection) {
        DrawXORSelection(false, false);
        cursorShown = 0;
        hasSelection = 0;
    }
    if (wasShown)
        ShowCursor();
}

void MathWindowQD::UnSelectAll() {
    // This reads hasSelection and cursorShown to decide what to erase, so it has to run before
    // both are cleared.
    HideSelectionOrCursor(false);
    cursorShown = 0;
    hasSelection = 0;
}

// Moves the active edge one step and rebuilds the selection from the cursor to it. In plain text
// with the cursor at 3, a step right selects 3 to 4; a step back left makes the stretch empty, and
// AfterMovedSelection brings the caret back. If the edge cannot move, the answer is false and
// nothing has changed.
bool MathWindowQD::ExtendSelection(CursorDirection direction) {
    if (!content.IsValidObject())
        return false;
    // Without a selection the moving end starts at the cursor.
    CursorLocation edge = hasSelection ? activeEdge : cursor;
    if (content->MoveCursorLocation(edge, direction, false) != CursorMoved)
        return false;
    activeEdge = edge;
    if (hasSelection) {
        KitScreen* screen = Screen();
        if (screen)
            screen->BeginDraw(this);
        DrawXORSelection(true, false);
        ComputeSelection(activeEdge, selection);
        AfterMovedSelection();
        flags = static_cast<unsigned short>(flags & ~FlagSelectAll);
        if (screen)
            screen->EndDraw();
        ClearPendingFormat();
    } else {
        switchCaretOff();
        ComputeSelection(activeEdge, selection);
        AfterMovedSelection();
        flags = static_cast<unsigned short>(flags & ~(FlagSelectAll | FlagFormatMask));
    }
    if (parent && parent->IsVisible())
        postToParent(MathMsgSelectionMoved, toScreen(activeEdge.CursorCenter()), 0, true);
    return true;
}

// Makes the cursor the end opposite the active edge, so later steps that work from the cursor find
// it again. For a selection from 2 to 6 with the active edge at 6, the cursor goes to 2.
// RecoverActiveEdgeFromCursor is the mirror image.
void MathWindowQD::RecoverCursorFromActiveEdge() {
    if (!hasSelection)
        return;
    cursor = OtherSelectionEnd(selection, activeEdge.m_index);
    updateCursorLine();
    cursorShown = 1;
}

void MathWindowQD::RecoverActiveEdgeFromCursor() {
    if (!hasSelection)
        return;
    activeEdge = OtherSelectionEnd(selection, cursor.m_index);
}

// Takes the visible mark off without changing any state, so ShowSelectionOrCursor can put the same
// mark back. The selection is tested first because cursorShown may be set along with it.
void MathWindowQD::HideSelectionOrCursor(bool inDraw) {
    if (hasSelection)
        DrawXORSelection(inDraw, false);
    else if (cursorShown)
        switchCaretOff();
}

void MathWindowQD::ShowSelectionOrCursor(bool inDraw) {
    if (hasSelection)
        DrawXORSelection(inDraw, true);
    else if (cursorShown)
        ShowCursor();
}

// Highlighting by raster modes 5 and 6 exchanges the text colour on white
// with white on the highlight colour, so removing restores the pixels.
void MathWindowQD::DrawXORSelection(bool inDraw, bool show) {
    if (isTrivial(selection))
        return;
    const KitColor pair(GetTextColor(), HighlightColour, KitColor::Fill);
    bool last = false;
    // A selection may consist of several boxes, and MultiSelectionBox sets last on the final one.
    // The cap of 4096 ends the loop even if last is never set.
    for (int i = 0; !last && i < 4096; ++i) {
        const QDRect box = selection.MultiSelectionBox(i, last);
        // The screen draws only where it was invalidated, in a caller's bracket too.
        if (inDraw)
            InvalidateR(KitRect(box.left, box.top, box.right, box.bottom));
        FillRectFontColor(box, pair, inDraw, show ? 5 : 6);
    }
}

void MathWindowQD::DrawSelection() {
    const QDRect box = selection.SelectionBox();
    DrawShape(QDPoint(box.left, box.top), QDPoint(box.right, box.top));
    DrawShape(QDPoint(box.right, box.top), QDPoint(box.right, box.bottom));
    DrawShape(QDPoint(box.left, box.bottom), QDPoint(box.right, box.bottom));
    DrawShape(QDPoint(box.left, box.top), QDPoint(box.left, box.bottom));
}

// Repaints frame, content and mark inside one screen bracket. The caret is switched off before the
// content is painted over it.
void MathWindowQD::Draw() {
    if (!MathWindowOnScreen(this))
        return;
    KitScreen* screen = Screen();
    if (!screen)
        return;
    screen->BeginDraw(this);
    if (cursorShown)
        switchCaretOff();
    DrawFrame(1);
    if (content.IsValidObject())
        content->Draw(this, 0);
    // The highlight exchanges colours that are already on the screen, so it can only be applied
    // after the content has been drawn.
    ShowSelectionOrCursor(true);
    screen->EndDraw();
}

void MathWindowQD::ReDraw() {
    // Drawing reaches only invalidated areas, so the whole client area is marked before Draw is
    // called.
    if (KitScreen* screen = Screen())
        screen->Invalidate(clientRect);
    Draw();
}

void MathWindowQD::GainingFocus() {
    if (cursorShown) {
        SetCursorLocation(cursor);
        return;
    }
    if (parent && content.IsValidObject()) {
        // The parent's top left corner, seen from this window, is where the visible part of
        // scrolled content begins. With the parent at 100 and this window's left at 40, x is 60,
        // so the caret starts in view and not at the hidden beginning.
        const QDPoint corner(static_cast<short>(parent->clientRect.left - clientRect.left),
                             static_cast<short>(parent->clientRect.top - clientRect.top));
        SetCursorLocation(content->ClosestCursorLocationRightOf(corner));
    }
}

void MathWindowQD::LosingFocus() {
    if (hasSelection) {
        DrawXORSelection(false, false);
        hasSelection = 0;
    } else if (cursorShown) {
        switchCaretOff();
        cursorShown = 0;
    }
}

// ---- automatic scrolling -------------------------------------------------

KitRect MathWindowQD::GetScrollLimitRect() { return parent ? parent->clientRect : clientRect; }

// Gives up the pointer capture and queues a pointer move at p, a screen point, so that the
// position is handled again without this window's capture. Capture may need several releases; the
// count of 16 keeps the loop finite.
void MathWindowQD::CancelCapture(const QDPoint& p) {
    if (!IsCapturing())
        return;
    for (int i = 0; i < 16 && IsCapturing(); ++i)
        ReleasePointer();
    if (KitMessageQueue* queue = MessageQueue()) {
        KitMessage m(MsgPointerMove);
        m.point = KitPoint(p.x, p.y);
        queue->Push(&m);
    }
}

// Decides on a pointer event during capture whether automatic scrolling starts, goes on or ends.
// Leaving the limits vertically ends both the capture and the scrolling.
void MathWindowQD::CheckForScroll(SCEvent& event, bool extend) {
    if (!IsCapturing())
        return;
    const QDPoint q = toScreen(event.point);
    const KitRect limit = GetScrollLimitRect();
    // Extending a selection tolerates 5 units above and below. With limits 100 to 200, y 203 still
    // counts as inside and 206 cancels. A plain drag has no such margin and is also held within
    // clipRect.
    short top = static_cast<short>(limit.top - 5), bottom = static_cast<short>(limit.bottom + 5);
    if (!extend) {
        top = limit.top > clipRect.top ? limit.top : clipRect.top;
        bottom = limit.bottom < clipRect.bottom ? limit.bottom : clipRect.bottom;
    }
    if (q.y < top || q.y > bottom) {
        CancelCapture(q);
        StopScrolling();
        return;
    }
    if (clientRect.right - clientRect.left <= limit.right - limit.left)
        return;
    // Scrolling needs both a pointer beyond the edge and content still hidden on that side;
    // otherwise the timer would run with nothing more to reveal.
    if (q.x < limit.left && fullRect.left < limit.left)
        StartScrolling(KeyLeft, extend);
    else if (q.x > limit.right && limit.right < fullRect.right)
        StartScrolling(KeyRight, extend);
    else
        StopScrolling();
}

void MathWindowQD::StartScrolling(int key, bool extend) {
    if (key != KeyLeft && key != KeyRight)
        return;
    // Pointer moves can call this repeatedly, so the timer and the parent's message are issued
    // only when scrolling begins. Later calls just refresh the flags.
    if (!IsScrolling()) {
        if (KitMessageQueue* queue = MessageQueue())
            queue->SetTimer(this, ScrollTimer, ScrollTicks, ScrollTicks);
        FoldSimpleMessageToParent(key == KeyLeft ? MathMsgScrollLeft : MathMsgScrollRight);
    }
    // All three flags are cleared first so that neither the opposite direction nor an earlier
    // extend setting survives.
    flags = static_cast<unsigned short>(flags & ~(FlagScrollLeft | FlagScrollRight | FlagScrollExtends));
    flags |= key == KeyLeft ? FlagScrollLeft : FlagScrollRight;
    if (extend)
        flags |= FlagScrollExtends;
}

// Acts as if the pointer were 40 units beyond the scrolled edge at mid height. With limits 100 to
// 300, this window's left at 60 and scrolling right, x is 340 and the window point is 280. A plain
// scroll drags the cursor there, an extending one moves the active edge.
void MathWindowQD::Scroll() {
    if (!IsScrolling())
        return;
    const KitRect limit = GetScrollLimitRect();
    const short x = static_cast<short>((flags & FlagScrollLeft) ? limit.left - 40 : limit.right + 40);
    const QDPoint point(static_cast<short>(x - clientRect.left),
                        static_cast<short>((limit.top + limit.bottom) / 2 - clientRect.top));
    if (!(flags & FlagScrollExtends)) {
        Drag(point);
        OnCursorMoved(true);
        return;
    }
    SetSelection(point);
    ClearPendingFormat();
    if (parent && parent->IsVisible())
        postToParent(MathMsgSelectionMoved, toScreen(activeEdge.CursorCenter()), 1, true);
}

// Calling this when nothing scrolls has no effect, which CheckForScroll relies on for ordinary
// moves inside the limits. FlagScrollExtends stays as it is until StartScrolling resets it.
void MathWindowQD::StopScrolling() {
    if (!IsScrolling())
        return;
    if (KitMessageQueue* queue = MessageQueue())
        queue->KillTimer(this, ScrollTimer);
    FoldSimpleMessageToParent(MathMsgScrollStopped);
    flags = static_cast<unsigned short>(flags & ~(FlagScrollLeft | FlagScrollRight));
}
