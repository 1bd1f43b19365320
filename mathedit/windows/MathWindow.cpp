// The older math window's content, limits, caret, inverted-box selection,
// drawing, automatic scrolling and whole-content font switch.
#include "mathedit/windows/MathWindow.h"

#include "core/SystemHooks.h"
#include "mathedit/LMOFunctional.h"
#include "mathedit/MathFonts.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/MathSelectMode.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"

namespace {

// Keeps one line of math, places it, draws it with a caret or an inverted selection, and tells the
// parent by posted messages. A change of content runs in a fixed order: layout, invalidation,
// fitting the window's size, then the notice to the parent. The cursor is the fixed end of a
// selection and activeEdge the moving one; cursorLine and selectionBox are their cached shapes and
// must be refreshed after layout and before drawing. Points are relative to the window until
// toScreen adds the client origin. Undo states hold their own tree, with cursor and selection
// translated into it.
KitRect mwKitRect(const QDCompactRect& r) { return KitRect(r.left, r.top, r.right, r.bottom); }

// The walk of the whole-content font switch: text objects of the top
// sequence and of sequences nested in it, up to the first object of any
// other kind, which ends the walk for good. Given a font it sets it;
// GetFontLMOFunctional walks the same objects and reads the font instead.
class SetFontLMOFunctional : public LMOFunctional {
public:
    // A null font turns the walk into a reading one, so a caller that means to set a font must not
    // pass null.
    explicit SetFontLMOFunctional(KitFont* f) : font(f), setting(f != nullptr) {}
    void ApplyRecursive(LinearMathObject* object) override {
        // Tested before Apply, which sets goOn back to 1; without this test the next sibling would
        // start a stopped walk again.
        if (!goOn)
            return;
        Apply(object);
        if (goOn)
            object->ApplyFunctional(this);
    }
    void Apply(LinearMathObject* object) override {
        goOn = 1;
        const int kind = object ? object->Type() : -1;
        // A row is passed over with goOn still 1, so ApplyRecursive goes on into its children.
        if (kind == LinearMathObject::KindRow)
            return;
        // A null object has kind -1 and stops here too, which keeps ApplyRecursive from calling
        // through it.
        if (kind != LinearMathObject::KindText) {
            goOn = 0;
            return;
        }
        auto* text = static_cast<StringMathObject*>(object);
        // When reading, each text object overwrites font, so the last one visited decides the
        // result.
        if (setting)
            text->SetFont(font);
        else
            font = text->GetFont();
    }

    KitFont* font;
    bool setting;
    unsigned char goOn = 1;
};

// The font of the last text object the walk visits; null when none.
class GetFontLMOFunctional : public SetFontLMOFunctional {
public:
    GetFontLMOFunctional() : SetFontLMOFunctional(nullptr) {}
};

} // namespace

MathWindow::MathWindow(const KitRect& rect, bool autoSize, unsigned short widgetId, bool readOnly, short objects,
                       short characters)
    : SCWindowWithMode(rect), maxObjects(objects), maxCharacters(characters),
      m_life(std::make_shared<MathWindow*>(this)) {
    // The flags come first because CreateInitialMathObject asks GetBoxMode, which reads them. A
    // read-only window starts without the box display.
    flags = FlagBoxDisplay;
    if (autoSize)
        flags |= FlagAutoSize;
    if (readOnly)
        flags = static_cast<unsigned char>((flags | FlagReadOnly) & ~FlagBoxDisplay);
    CreateInitialMathObject();
    // The mode and the layout follow the content, since layout and size fitting work on the tree
    // made just before.
    SetMode(new MathWaitForDropMode(this, 1, 0));
    RecomputeObjectLocation();
    OnSizeChanged(false);
    id = widgetId;
    signalMask = 0x0100;
    type = ThingType;
    status = static_cast<unsigned short>((status | 0x0080) & ~0x8200);
}

MathWindow::~MathWindow() {
    // The modes let go of the pen while the window is still whole.
    ClearMode();
    // Both the running mode and the one waiting to follow are dropped here, while the members they
    // may use through the window still exist.
    SetNextMode(nullptr);
    if (KitInputCursor::GetCursorOwner() == this) {
        // Must precede the release of ownership: switchCaretOff does nothing once another owner,
        // or none, is registered.
        switchCaretOff();
        // No owner is left pointing at a window that is gone.
        KitInputCursor::ReleaseCursorOwner(this);
    }
    // Ends the token that saved records hold weakly, so a later lock on it yields null instead of
    // a dangling window.
    m_life.reset();
}

// With clientRect.left at 20, a window x of 5 becomes a screen x of 25. MoveCursorLocation for a
// screen point does the reverse.
QDPoint MathWindow::toScreen(const QDPoint& p) const {
    return QDPoint(static_cast<short>(p.x + clientRect.left), static_cast<short>(p.y + clientRect.top));
}

// Takes a point already in screen coordinates. Without a parent or a queue the notice is dropped
// silently.
void MathWindow::postToParent(unsigned short msgType, QDPoint screenPoint, unsigned short data) {
    KitMessageQueue* queue = MessageQueue();
    if (!parent || !queue)
        return;
    KitMessage m(msgType, parent, this, data);
    m.point = KitPoint(screenPoint.x, screenPoint.y);
    queue->FoldEnd(&m);
}

void MathWindow::layoutContent() { LayOutMathContent(content, this); }

void MathWindow::updateCursorLine() { cursorLine = cursor.CursorLine(); }

// ---- content ------------------------------------------------------------

void MathWindow::CreateInitialMathObject() {
    content = CLinearMathObject(new StringMathObject(QDString(""), StringMathObject::FontNormal,
                                                     static_cast<unsigned char>(GetBoxMode())));
    ValidateMathObject();
}

// A window without a usable tree becomes read-only, so editing paths that test IsReadOnly turn
// back. The content is returned as it is, valid or not.
CLinearMathObject MathWindow::ValidateMathObject() {
    if (!content.IsValidObject())
        flags |= FlagReadOnly | FlagNoContent;
    return content;
}

// Wraps the text in one leaf with the current box mode and hands it to the object overload, so the
// same limits apply to it.
bool MathWindow::SetMathObject(const QDString& text, bool grow) {
    CLinearMathObject leaf(new StringMathObject(text, StringMathObject::FontNormal,
                                                static_cast<unsigned char>(GetBoxMode())));
    const bool done = SetMathObject(leaf, grow);
    if (!content.IsValidObject())
        flags |= FlagReadOnly | FlagNoContent;
    return done;
}

// An object over the limits is refused before anything changes, and the old content stays. The
// result otherwise tells whether content and mode are both present.
bool MathWindow::SetMathObject(CLinearMathObject object, bool grow) {
    if (!CheckSizeLimits(object, grow))
        return false;
    // Marks the old extent while the old tree is still there; the second call below marks the new
    // one.
    InvalidateObjectRectangle();
    QDPoint centre;
    // The cursor names an object of the old tree, so just its place on the window is kept. The
    // closest position in the new tree is looked up once that is laid out.
    if (cursorShown)
        centre = cursor.CursorCenter();
    content = object;
    SetBoxMode(content, GetBoxMode(), false);
    // The selection refers to the replaced tree and cannot be carried over.
    hasSelection = 0;
    RecomputeObjectLocation();
    InvalidateObjectRectangle();
    OnSizeChanged(true);
    OnContentsChanged();
    if (cursorShown)
        MoveCursorLocationR(centre);
    return IsValid();
}

bool MathWindow::IsValid() const { return content.IsValidObject() && mode != nullptr; }

QDString MathWindow::GetRawText(bool selectionOnly) {
    return MathContentText(content, hasSelection, selection, selectionOnly);
}

QDString MathWindow::GetExpressionText(bool selectionOnly) {
    QDString text = GetRawText(selectionOnly);
    systemHooks().CleanupMathString(text);
    return text;
}

bool MathWindow::CheckSizeLimits(const CLinearMathObject& object, bool grow) {
    return CheckMathSizeLimits(object, maxObjects, maxCharacters, grow);
}

// Call after an edit whose earlier state was put in undoState. True means the edit has been taken
// back and the window redrawn, so the caller should not refresh again.
bool MathWindow::RevertIfSizeLimitReached() {
    if (!MathSizeLimitPassed(content, maxObjects, maxCharacters))
        return false;
    DrawScope bracket(this);
    // Covers the oversized content before it goes; RestoreMathState invalidates just the extent of
    // the content it puts back.
    InvalidateObjectRectangle();
    // The mode is left alone, since the edit that went too far may be running under it.
    RestoreMathState(undoState, false, true);
    Draw();
    return true;
}

// Works on a detached tree, so later edits in the window do not reach the state. Cursor and
// selection point at objects, and therefore have to be mapped from the window's tree to that copy.
void MathWindow::SaveState(MathState& state) {
    state.content = content;
    state.content.OwnContents();
    state.cursor = CursorLocation();
    state.selection = CursorSelection();
    LinearMathObject* copy = state.content.Get();
    if ((cursorShown || hasSelection) && content.IsValidObject()) {
        state.cursor = content->MoveCursorToCopy(copy, cursor);
        if (hasSelection)
            state.selection = content->MoveSelectionToCopy(copy, selection);
    }
    state.flags = MathState::HoldsState;
    if (cursorShown)
        state.flags |= MathState::CursorWasShown;
    if (hasSelection)
        state.flags |= MathState::HadSelection;
    // A selection that found no counterpart in the copy is given up, so a restore does not show
    // one without an object.
    if ((state.flags & MathState::HadSelection) && !state.selection.m_object.IsValidObject())
        state.flags = static_cast<unsigned char>(state.flags & ~MathState::HadSelection);
    // A cursor without a counterpart falls back to the start of the copied content, keeping the
    // promise made by CursorWasShown.
    if ((state.flags & MathState::CursorWasShown) && !state.cursor.m_object.IsValidObject())
        state.cursor = CursorLocation(state.content, 0);
    state.window = m_life;
    state.SetMode(mode);
}

// Puts back content, cursor and selection together, because the latter two name objects of that
// tree. A state without HoldsState changes none of them and merely leads to a new layout. With
// notify off, the size and content notices are left out, but cursor and selection notices still go
// out.
void MathWindow::RestoreMathState(MathState& state, bool withMode, bool notify) {
    if (state.flags & MathState::HoldsState) {
        // The window gets a clone, so the state keeps its own mode and can be restored again.
        if (withMode)
            SetMode(state.mode ? state.mode->Clone() : nullptr);
        content = state.content;
        cursor = state.cursor;
        selection = state.selection;
        cursorShown = (state.flags & MathState::CursorWasShown) ? 1 : 0;
        hasSelection = (state.flags & MathState::HadSelection) ? 1 : 0;
        // The state does not record activeEdge. It is worked out from cursor and selection, so
        // both must be in place by now.
        RecoverActiveEdgeFromCursor();
    }
    SetBoxMode(content, GetBoxMode(), false);
    RecomputeObjectLocation();
    InvalidateObjectRectangle();
    if (notify) {
        OnSizeChanged(true);
        OnContentsChanged();
    }
    if (hasSelection)
        OnSelectionMoved(false);
    if (cursorShown)
        OnCursorMoved(false);
}

int MathWindow::GetBoxMode() const { return MathBoxMode(flags & FlagReadOnly, flags & FlagBoxDisplay); }

void MathWindow::ApplyBoxMode(CLinearMathObject& object, bool allLevels) {
    SetBoxMode(object, GetBoxMode(), allLevels);
}

void MathWindow::SetReadOnly(bool on) {
    // The box mode depends on this flag as well as on the display flag, so the content is given
    // the new mode right after the change.
    flags = static_cast<unsigned char>(on ? flags | FlagReadOnly : flags & ~FlagReadOnly);
    SetBoxMode(content, GetBoxMode(), false);
}

void MathWindow::SetDisplayBox(bool on) {
    flags = static_cast<unsigned char>(on ? flags | FlagBoxDisplay : flags & ~FlagBoxDisplay);
    SetBoxMode(content, GetBoxMode(), false);
}

// Layout must come first: the caret line and the selection box are taken from object positions
// that it may move.
void MathWindow::RecomputeObjectLocation() {
    layoutContent();
    if (cursorShown)
        updateCursorLine();
    if (hasSelection)
        selectionBox = selection.SelectionBox();
}

void MathWindow::OnSizeChanged(bool clearAbandoned) { FitMathWindowToContent(*this, clearAbandoned); }

void MathWindow::ClearAreaToBeAbandoned(KitRect next) { ClearAbandonedMathArea(this, fullRect, next, 0); }

void MathWindow::ClearArea(KitRect r) { FillMathArea(this, r); }

void MathWindow::InvalidateObjectRectangle() {
    if (content.IsValidObject())
        InvalidateR(mwKitRect(content->m_boundingBox));
}

// If the content spans x 0 to 100 and the position left of loc lies at 40, the result spans 40 to
// 100. With no position further left it stays the full box; without content rect is not touched.
void MathWindow::GetInvalidRectangle(const CursorLocation& loc, QDRect& rect) {
    if (!content.IsValidObject())
        return;
    rect = QDRect(content->m_boundingBox);
    CursorLocation left = loc;
    if (content->MoveCursorLocation(left, CursorLeft, false) == CursorMoved)
        rect.SetLeft(left.CursorCenter().x);
}

void MathWindow::OnChanged() {
    OnSizeChanged(true);
    OnContentsChanged();
}

// For changes that move objects. OnChanged alone skips the layout and relies on positions being up
// to date.
void MathWindow::OnFullChanged() {
    RecomputeObjectLocation();
    InvalidateObjectRectangle();
    OnChanged();
}

void MathWindow::OnContentsChanged() {
    if (parent && parent->IsVisible())
        postToParent(MathMsgContentsChanged, QDPoint(0, 0), 0);
}

// Replacing the record lets go of the tree and the mode it held for undo.
void MathWindow::Release() { undoState = MathState(); }

// ---- caret and selection ----------------------------------------------------

void MathWindow::switchCaretOff() {
    if (KitInputCursor::GetCursorOwner() == this && KitTextInputCursor::CursorExists())
        KitTextInputCursor::Instance()->DeactivateCursor();
}

// Draws from cursorLine, so updateCursorLine has to run after each cursor change. In a read-only
// window nothing appears, although cursorShown may be 1.
void MathWindow::ShowCursor() {
    if (IsReadOnly())
        return;
    if (KitInputCursor::GetCursorOwner() != this)
        caretUser.InitCursor(this);
    // A caret line at x 12 in a window whose client area starts at 100 gives 113, one pixel right
    // of the line.
    KitPoint at(static_cast<short>(cursorLine.Left() + clientRect.left + 1),
                static_cast<short>(cursorLine.Top() + clientRect.top));
    KitTextInputCursor::Instance()->ActivateCursor(at, 0, static_cast<short>(cursorLine.Bottom() - cursorLine.Top()));
}

void MathWindow::HideCursor() { switchCaretOff(); }

KitRect MathWindow::GetCursorRect() { return caretRect(cursor); }

// Moves the cursor without telling the parent; MoveCursorLocation adds the notice. Any selection
// is dropped.
void MathWindow::SetCursorLocation(const CursorLocation& location) {
    cursor = location;
    if (hasSelection) {
        // A second inversion of the same box removes the first, so this has to happen while
        // selection and selectionBox are unchanged.
        DrawXORSelection(false);
        hasSelection = 0;
    } else if (cursorShown) {
        switchCaretOff();
    }
    updateCursorLine();
    ShowCursor();
    cursorShown = 1;
}

void MathWindow::MoveCursorLocation(const CursorLocation& location) {
    SetCursorLocation(location);
    OnCursorMoved(false);
}

void MathWindow::MoveCursorLocation(const QDPoint& screenPoint) {
    MoveCursorLocationR(QDPoint(static_cast<short>(screenPoint.x - clientRect.left),
                                static_cast<short>(screenPoint.y - clientRect.top)));
}

void MathWindow::MoveCursorLocationR(const QDPoint& windowPoint) {
    MoveMathCursorTo(*this, [&](const CLinearMathObject& c) { return c->ClosestCursorLocation(windowPoint); });
}

void MathWindow::SetCursorLocationToTextIndex(short index, bool bytes) {
    MoveMathCursorTo(*this, [&](const CLinearMathObject& c) { return c->TextIndexToCursorLocation(index, bytes); });
}

void MathWindow::OnCursorMoved(bool flag) {
    if (parent)
        postToParent(MathMsgCursorMoved, toScreen(cursor.CursorCenter()), flag ? 1 : 0);
}

void MathWindow::OnSelectionMoved(bool flag) {
    if (parent && parent->IsVisible())
        postToParent(MathMsgSelectionMoved, toScreen(activeEdge.CursorCenter()), flag ? 1 : 0);
}

// The end further left is passed first. With the cursor at x 30 and the other end at 10, the other
// end leads; at equal x the cursor leads. Without content out keeps its value.
void MathWindow::ComputeSelection(const CursorLocation& other, CursorSelection& out) {
    if (!content.IsValidObject())
        return;
    CursorLocation a = other, b = cursor;
    if (static_cast<short>(other.CursorCenter().x) < static_cast<short>(cursor.CursorCenter().x))
        content->GetSelection(a, b, out);
    else
        content->GetSelection(b, a, out);
}

// Expects the previous inversion to be gone already. A selection that has shrunk to nothing turns
// back into the caret.
void MathWindow::AfterMovedSelection() {
    if (selection.IsTrivial() || selection.m_start == selection.m_end) {
        ShowCursor();
        hasSelection = 0;
        return;
    }
    // The box is stored before it is inverted, because the next call that hides the selection
    // inverts this stored box.
    selectionBox = selection.SelectionBox();
    DrawXORSelection(false);
    hasSelection = 1;
}

void MathWindow::SetSelection(const CursorLocation& location) { SelectToMathLocation(*this, location); }

void MathWindow::SetSelection(const QDPoint& windowPoint) {
    // The cursor serves as the anchor, so without one there is nothing to select from.
    if (!cursorShown || !content.IsValidObject())
        return;
    const CursorLocation location = content->ClosestCursorLocation(windowPoint);
    if (hasSelection) {
        CursorSelection next;
        ComputeSelection(location, next);
        // A pen move that leaves the selection as it was ends here, without drawing.
        if (next == selection)
            return;
        DrawScope bracket(this);
        // Erases with the old selection and box; assigning next first could make DrawXORSelection
        // judge the wrong selection.
        DrawXORSelection(true);
        selection = next;
        AfterMovedSelection();
        activeEdge = location;
        return;
    }
    if (location == cursor)
        return;
    switchCaretOff();
    SetSelection(location);
}

void MathWindow::SelectAll() {
    if (!content.IsValidObject())
        return;
    {
        DrawScope bracket(this);
        if (cursorShown) {
            switchCaretOff();
            cursorShown = 0;
        }
        if (hasSelection)
            DrawXORSelection(true);
        hasSelection = 0;
        // The anchor goes to index 0 and the moving end to m_length, which covers the whole top
        // sequence.
        cursor = CursorLocation(content, 0);
        updateCursorLine();
        cursorShown = 1;
        SetSelection(CursorLocation(content, content->m_length));
    }
    if (!IsReadOnly())
        flags |= FlagSelectAll;
}

void MathWindow::UnSelect() {
    const bool wasShown = cursorShown;
    if (hasSelection) {
        DrawXORSelection(false);
        cursorShown = 0;
        hasSelection = 0;
    }
    if (wasShown)
        ShowCursor();
}

void MathWindow::UnSelectAll() {
    // Must run before the two fields are cleared, as they decide what there is to hide.
    HideSelectionOrCursor(false);
    cursorShown = 0;
    hasSelection = 0;
}

// Moves the active edge one step and leaves the cursor as anchor. False means the edge could not
// move, and then nothing has changed.
bool MathWindow::ExtendSelection(CursorDirection direction) {
    if (!content.IsValidObject())
        return false;
    CursorLocation edge = hasSelection ? activeEdge : cursor;
    if (content->MoveCursorLocation(edge, direction, false) != CursorMoved)
        return false;
    {
        DrawScope bracket(this);
        if (hasSelection)
            DrawXORSelection(true);
        else
            switchCaretOff();
        SetSelection(edge);
    }
    OnSelectionMoved(false);
    return true;
}

// The anchor becomes the end opposite to the active edge; RecoverActiveEdgeFromCursor is the
// mirror image.
void MathWindow::RecoverCursorFromActiveEdge() {
    if (!hasSelection)
        return;
    cursor = OtherSelectionEnd(selection, activeEdge.m_index);
    updateCursorLine();
    cursorShown = 1;
}

void MathWindow::RecoverActiveEdgeFromCursor() {
    if (!hasSelection)
        return;
    activeEdge = OtherSelectionEnd(selection, cursor.m_index);
}

// The selection is tested first because cursorShown can stay 1 beneath it, holding the anchor.
void MathWindow::HideSelectionOrCursor(bool inDraw) {
    if (hasSelection)
        DrawXORSelection(inDraw);
    else if (cursorShown)
        switchCaretOff();
}

void MathWindow::ShowSelectionOrCursor(bool inDraw) {
    if (hasSelection)
        DrawXORSelection(inDraw);
    else if (cursorShown)
        ShowCursor();
}

// Calls have to pair up: one shows the inversion, the next over the same box takes it away. A
// trivial selection is skipped both times.
void MathWindow::DrawXORSelection(bool inDraw) {
    if (selection.IsTrivial())
        return;
    // The screen draws only where it was invalidated, in a caller's bracket too.
    if (inDraw)
        InvalidateR(mwKitRect(selectionBox));
    FillRectXOR(selectionBox, inDraw);
}

void MathWindow::DrawSelection() {
    const QDRect& box = selectionBox;
    DrawShape(QDPoint(box.left, box.top), QDPoint(box.right, box.top));
    DrawShape(QDPoint(box.right, box.top), QDPoint(box.right, box.bottom));
    DrawShape(QDPoint(box.left, box.bottom), QDPoint(box.right, box.bottom));
    DrawShape(QDPoint(box.left, box.top), QDPoint(box.left, box.bottom));
}

void MathWindow::CancelSelection(int key) {
    if (!(status & StatusCurrent) || !hasSelection)
        return;
    // Left collapses to the start and any other key to the end: a selection from 2 to 5 leaves the
    // cursor at 2 or at 5.
    SetCursorLocation(CursorLocation(selection.m_object, key == KeyLeft ? selection.m_start : selection.m_end));
    hasSelection = 0;
    SetMode(new MathSelectMode(this, 0));
    OnCursorMoved(false);
    InvalidateR(KitRect(0, 0, static_cast<short>(clientRect.right - clientRect.left),
                        static_cast<short>(clientRect.bottom - clientRect.top)));
    Draw();
}

void MathWindow::Draw() {
    if (!MathWindowOnScreen(this))
        return;
    DrawScope bracket(this);
    if (cursorShown)
        switchCaretOff();
    // The caret is already off, so it is not painted over while visible. The inversion must wait
    // until the content is drawn, since it flips the pixels it finds.
    DrawFrame(1);
    if (content.IsValidObject())
        content->Draw(this, 0);
    ShowSelectionOrCursor(true);
}

void MathWindow::ReDraw() {
    if (KitScreen* screen = Screen())
        screen->Invalidate(clientRect);
    Draw();
}

void MathWindow::GainingFocus() {
    // Goes back to the remembered cursor; SetCursorLocation also drops a selection that is still
    // marked.
    if (cursorShown) {
        SetCursorLocation(cursor);
        return;
    }
    if (parent)
        MoveCursorLocationR(QDPoint(static_cast<short>(parent->clientRect.left - clientRect.left),
                                    static_cast<short>(parent->clientRect.top - clientRect.top)));
}

void MathWindow::LosingFocus() {
    // Dropping a selection leaves cursorShown alone, so a set one lets GainingFocus return to the
    // anchor. Losing a plain caret clears it, and the next focus picks a new place.
    if (hasSelection) {
        DrawXORSelection(false);
        hasSelection = 0;
    } else if (cursorShown) {
        switchCaretOff();
        cursorShown = 0;
    }
}

// ---- automatic scrolling -------------------------------------------------

KitRect MathWindow::GetScrollLimitRect() { return parent ? parent->clientRect : clientRect; }

void MathWindow::ReleasePenOnce() {
    if (IsCapturing())
        ReleasePointer();
}

void MathWindow::CancelCapture(const QDPoint& p) {
    if (!IsCapturing())
        return;
    ReleasePointer();
    if (KitMessageQueue* queue = MessageQueue()) {
        // Sent after the release, in screen coordinates, so the pen's position is processed again
        // without the capture.
        KitMessage m(MsgPointerMove);
        m.point = KitPoint(p.x, p.y);
        queue->Push(&m);
    }
}

void MathWindow::CheckForScroll(SCEvent& event, bool extendSelection) {
    if (!IsCapturing())
        return;
    const QDPoint p = toScreen(event.point);
    const KitRect limit = GetScrollLimitRect();
    // Selecting tolerates a little vertical drift: with a limit from 10 to 90, y 94 keeps the
    // capture and 96 gives it up. Without selecting, 91 is enough.
    const short slack = extendSelection ? 5 : 0;
    if (p.y < limit.top - slack || p.y > limit.bottom + slack) {
        CancelCapture(p);
        StopScrolling();
        return;
    }
    // A window no wider than the limit has nothing to scroll to.
    if (clientRect.right - clientRect.left <= limit.right - limit.left)
        return;
    if (p.x < limit.left)
        StartScrolling(KeyLeft, extendSelection);
    else if (p.x > limit.right)
        StartScrolling(KeyRight, extendSelection);
    else
        StopScrolling();
}

void MathWindow::StartScrolling(int key, bool extendSelection) {
    if (key != KeyLeft && key != KeyRight)
        return;
    // Tested before the flags change: a new direction during scrolling reuses the running timer.
    if (!IsScrolling()) {
        if (KitMessageQueue* queue = MessageQueue())
            queue->SetTimer(this, ScrollTimer, ScrollTicks, ScrollTicks);
    }
    // All three are cleared so that a change of direction cannot leave both direction flags set,
    // nor an old extend flag.
    flags = static_cast<unsigned char>(flags & ~(FlagScrollLeft | FlagScrollRight | FlagScrollExtends));
    flags |= key == KeyLeft ? FlagScrollLeft : FlagScrollRight;
    if (extendSelection)
        flags |= FlagScrollExtends;
}

void MathWindow::StopScrolling() {
    if (!IsScrolling())
        return;
    if (KitMessageQueue* queue = MessageQueue())
        queue->KillTimer(this, ScrollTimer);
    // The extend flag may remain; Scroll ignores it without a direction, and StartScrolling clears
    // it.
    flags = static_cast<unsigned char>(flags & ~(FlagScrollLeft | FlagScrollRight));
}

void MathWindow::Scroll() {
    if (!IsScrolling())
        return;
    const KitRect limit = GetScrollLimitRect();
    // The target lies 40 beyond the limit. With limit.left at 100 and the window at 60, the left
    // target is screen x 60, which is window x 0.
    const short x = static_cast<short>((flags & FlagScrollLeft) ? limit.left - 40 : limit.right + 40);
    const QDPoint point(static_cast<short>(x - clientRect.left),
                        static_cast<short>((limit.top + limit.bottom) / 2 - clientRect.top));
    if (flags & FlagScrollExtends) {
        SetSelection(point);
        OnSelectionMoved(true);
    } else {
        Drag(point);
        OnCursorMoved(true);
    }
}

// ---- fonts ------------------------------------------------------------------

void MathWindow::SetFont(KitFont* font) {
    // A null font must stop here, since the walk would read fonts instead of setting them.
    if (!content.IsValidObject() || !font)
        return;
    SetFontLMOFunctional walk(font);
    walk.ApplyRecursive(content.Object());
    // Another font can change the size of the text, so positions are computed anew before the
    // window is fitted.
    RecomputeObjectLocation();
    InvalidateObjectRectangle();
    OnSizeChanged(true);
    OnContentsChanged();
}

bool MathWindow::HasBoldFont() {
    if (!content.IsValidObject())
        return false;
    GetFontLMOFunctional walk;
    walk.ApplyRecursive(content.Object());
    // The walk's last text object decides for the whole content; without any text the answer is
    // false.
    return walk.font && walk.font == MathFontOfRole(BoldTextFontRole);
}

void MathWindow::ToggleFont() {
    if (!content.IsValidObject())
        return;
    GetFontLMOFunctional walk;
    walk.ApplyRecursive(content.Object());
    if (!walk.font)
        return;
    // Any font other than the bold one counts as regular, so the first toggle makes such content
    // bold.
    const bool bold = walk.font == MathFontOfRole(BoldTextFontRole);
    SetFont(MathFontOfRole(bold ? RegularTextFontRole : BoldTextFontRole));
}
