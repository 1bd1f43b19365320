/*
 * Keeps the window's math tree within its limits and in step with its layout, size, undo state and
 * parent. New content passes through SetMathObject, which normalises and measures it before
 * installing it; edits are checked afterwards by the two RevertIf methods, which go back to
 * undoState through RestoreMathState. The cursor, active edge and selection refer to objects
 * inside the tree, so code that replaces the root must carry them over or reset them. Changes then
 * go through layout, OnSizeChanged and a message posted to the parent.
 */
#include "mathedit/windows/MathWindowQD.h"

#include "core/SystemHooks.h"
#include "mathedit/MathObjectStorage.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/MathWindowHooks.h"
#include "toolkit/kit/KitDrawingPause.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"

namespace {

// The largest box a content may have when set, and after an edit.
constexpr int SetBoundLimit = 32765;
// Nine less than the set limit: a box 32760 wide passes SetMathObject, but
// RevertIfBoundLimitReached takes back an edit that leaves it that wide.
constexpr int EditBoundLimit = 32756;

KitRect kitRect(const QDCompactRect& r) { return KitRect(r.left, r.top, r.right, r.bottom); }

// The order checks make an inverted box, such as one whose coordinates wrapped around, count as
// too large instead of giving a negative width that would pass. An empty box with equal edges
// passes.
bool boxWithin(const QDCompactRect& r, int limit) {
    return r.right >= r.left && r.right - r.left <= limit && r.bottom >= r.top && r.bottom - r.top <= limit;
}

} // namespace

// Edges are inclusive, so the width is right + 1 - left. With left 10 and right 10 the width is 1,
// and right becomes 12 for a width of 3. The left and top edges stay where they are.
KitRect GetMinimumMathWindowRect(KitRect r) {
    if (r.right + 1 - r.left < 3)
        r.right = static_cast<short>(r.left + 2);
    if (r.bottom + 1 - r.top < 3)
        r.bottom = static_cast<short>(r.top + 2);
    return r;
}

MathWindowQD::MathWindowQD(KitRect& rect, bool autoSize, unsigned short widgetId, bool readOnly,
                           MathWindowType windowType, short objects, short characters, int leftEscape, int graph,
                           unsigned short source)
    : SCWindowWithPMode(rect, graph, source, 1), maxObjects(objects), maxCharacters(characters),
      noLeftEscape(leftEscape), m_life(std::make_shared<MathWindowQD*>(this)) {
    // The flags must be complete before CreateInitialMathObject, because the box mode given to the
    // first text object is derived from them.
    flags = FlagBoxDisplay;
    if (autoSize)
        flags |= FlagAutoSize;
    if (readOnly)
        flags |= FlagReadOnly;
    if (windowType == MathWindowMultiLine)
        flags |= FlagMultiLine | FlagKeepTopFonts;
    // Read-only overrides the box display set above.
    if (readOnly)
        flags = static_cast<unsigned short>(flags & ~FlagBoxDisplay);
    CreateInitialMathObject();
    SetMode(new MathWaitForDropModeQD(this));
    layoutContent();
    if (cursorShown)
        updateCursorLine();
    OnSizeChanged(false);
    id = widgetId;
    signalMask = 0x0100;
    type = 88;
    status = static_cast<unsigned short>((status | 0x0080) & ~0x8200);
}

MathWindowQD::~MathWindowQD() {
    // The modes let go of the pen while the window is still whole.
    nextMode.DestroyObject();
    // Both modes are inherited members, so without these explicit calls they would be destroyed
    // only after content, cursor and selection are gone, while their destructors still use the
    // window.
    mode.DestroyObject();
    // The text caret is a shared instance, so it is switched off only when this window owns it.
    if (KitInputCursor::GetCursorOwner() == this) {
        if (KitTextInputCursor::CursorExists())
            KitTextInputCursor::Instance()->DeactivateCursor();
    }
    KitInputCursor::ReleaseCursorOwner(this);
    m_life.reset();
}

QDPoint MathWindowQD::toScreen(const QDPoint& p) const {
    return QDPoint(static_cast<short>(p.x + clientRect.left), static_cast<short>(p.y + clientRect.top));
}

void MathWindowQD::layoutContent() { LayOutMathContent(content, this); }

void MathWindowQD::updateCursorLine() {
    SettleCursor();
    cursorLine = cursor.CursorLine();
}

// Without a parent or a queue the message is dropped silently. The point is expected in screen
// coordinates, hence the toScreen calls in callers.
void MathWindowQD::postToParent(unsigned short msgType, QDPoint screenPoint, unsigned short data, bool fold) {
    KitMessageQueue* queue = MessageQueue();
    if (!parent || !queue)
        return;
    KitMessage m(msgType, parent, this, data);
    m.point = KitPoint(screenPoint.x, screenPoint.y);
    if (fold)
        queue->FoldEnd(&m);
    else
        queue->Push(&m);
}

// ---- content ------------------------------------------------------------

void MathWindowQD::CreateInitialMathObject() {
    auto* text = new StringMathObject(QDString(""), StringMathObject::FontNormal,
                                      static_cast<unsigned char>(GetBoxMode()));
    content = CLinearMathObject(text);
    ValidateMathObject();
}

// Invalid content makes the window read-only and marks it as empty. The flags are only added here;
// finding valid content later does not clear them.
CLinearMathObject MathWindowQD::ValidateMathObject() {
    if (!content.IsValidObject())
        flags |= FlagReadOnly | FlagNoContent;
    return content;
}

bool MathWindowQD::SetMathObject(const QDString& text, bool grow) {
    CLinearMathObject leaf(new StringMathObject(text, StringMathObject::FontNormal,
                                                static_cast<unsigned char>(GetBoxMode())));
    const bool done = SetMathObject(leaf, grow);
    if (done)
        ValidateMathObject();
    return done && IsValid();
}

// Every check comes before the content is replaced, so a refusal leaves the window's content,
// cursor and selection as they were.
bool MathWindowQD::SetMathObject(CLinearMathObject object, bool grow) {
    if (!object.IsValidObject() || !CheckSizeLimits(object, grow))
        return false;
    // Takes a separate tree first, so that the cleanup and line conversion below do not rewrite
    // one the caller still holds.
    object.OwnContents();
    object = CleanupOBCDMathObject(object);
    CleanupFonts(object);
    // The conversions take the cursor by reference and may change it. They get a copy, so the real
    // cursor is untouched if the object is refused further down.
    CursorLocation at = cursor;
    if (!(flags & FlagMultiLine))
        object = object->ConvertToSingleLine(at);
    else if (wrapWidth > 0) {
        object->SetOrigin(QDPoint(0, 0));
        object->ComputeBoundingBox(this);
        object = object->WrapLines(at, wrapWidth);
    }
    if (!object.IsValidObject())
        return false;
    // Measured again because the line conversion may have changed the tree, and the limit check
    // needs the final box.
    object->ComputeBoundingBox(this);
    object->SetOrigin(QDPoint(0, 0));
    if (!boxWithin(object->m_boundingBox, SetBoundLimit))
        return false;

    // Invalidated here for the old box and again after the swap for the new one, so a smaller
    // content leaves no remains of the larger one.
    InvalidateObjectRectangle();
    // The cursor's screen position is read while its object is still in the content. After the
    // swap the cursor is settled in the new tree and then moved to the same screen point.
    QDPoint oldCentre;
    if (cursorShown)
        oldCentre = toScreen(cursor.CursorCenter());
    content = object;
    SetBoxMode(content, GetBoxMode(), false);
    hasSelection = 0;
    InvalidateObjectRectangle();
    if (cursorShown) {
        updateCursorLine();
        MoveCursorLocation(oldCentre);
    }
    ClearPendingFormat();
    OnSizeChanged(true);
    OnContentsChanged();
    return IsValid();
}

bool MathWindowQD::IsValid() const { return content.IsValidObject() && static_cast<bool>(mode); }

QDString MathWindowQD::GetRawText(bool selectionOnly) {
    return MathContentText(content, hasSelection, selection, selectionOnly);
}

QDString MathWindowQD::GetExpressionText(bool selectionOnly) {
    QDString text = GetRawText(selectionOnly);
    systemHooks().CleanupMathString(text);
    return text;
}

QDString MathWindowQD::GetRawText_Nonselect() {
    return content.IsValidObject() ? content->GetString() : QDString("");
}

bool MathWindowQD::CheckSizeLimits(const CLinearMathObject& object, bool grow) {
    return CheckMathSizeLimits(object, maxObjects, maxCharacters, grow);
}

// Leaves the current mode in place but notifies the parent. The edited content's area is
// invalidated before the restore, which itself invalidates the restored one.
void MathWindowQD::revertToUndoState() {
    KitScreen* screen = Screen();
    if (screen)
        screen->BeginDraw(this);
    InvalidateObjectRectangle();
    RestoreMathState(undoState, false, true);
    Draw();
    if (screen)
        screen->EndDraw();
}

// Returns false for invalid content. Passing the object or character limit reverts without a
// report; excessive depth also calls the refuse hook, if one is set.
bool MathWindowQD::RevertIfSizeLimitReached() {
    if (!content.IsValidObject())
        return false;
    if (MathSizeLimitPassed(content, maxObjects, maxCharacters)) {
        revertToUndoState();
        return true;
    }
    // What is edited is stored (history, documents) and must read back.
    if (StoredDepth(content.Get()) > kMaxStoredDepth) {
        // Reverts before the hook runs, so whatever the hook shows or reads meets the restored
        // content.
        revertToUndoState();
        if (void (*refuse)(int) = mathWindowHooks().refuseEdit) {
            // Every edit checks this inside its drawing bracket.
            KitDrawingPause pause;
            refuse(kErrTreeTooDeep);
        }
        return true;
    }
    return false;
}

// With relayout false, the bounding box must already be up to date, since it is compared as it
// stands.
bool MathWindowQD::RevertIfBoundLimitReached(bool relayout) {
    if (relayout) {
        layoutContent();
        if (cursorShown)
            updateCursorLine();
    }
    if (!content.IsValidObject() || boxWithin(content->m_boundingBox, EditBoundLimit))
        return false;
    revertToUndoState();
    return true;
}

// Stores an independent copy of the tree, with the cursor and selection translated to point into
// that copy instead of the live content.
void MathWindowQD::SaveState(MathStateQD& state) {
    state.content = content;
    state.content.OwnContents();
    LinearMathObject* copy = state.content.Get();
    if (hasSelection && content.IsValidObject())
        state.selection = content->MoveSelectionToCopy(copy, selection);
    // The cursor is saved for a selection too, because activeEdge is not stored and
    // RestoreMathState rebuilds it from the cursor.
    if ((cursorShown || hasSelection) && content.IsValidObject()) {
        state.cursor = content->MoveCursorToCopy(copy, cursor);
        // If the cursor found no counterpart but shared the selection's object, the selection's
        // translated object stands in, with the cursor's own index.
        if (!state.cursor.m_object.IsValidObject() && cursor.m_object.Get() == selection.m_object.Get())
            state.cursor = CursorLocation(state.selection.m_object, cursor.m_index);
    }
    state.flags = MathStateQD::HoldsState;
    if (cursorShown)
        state.flags |= MathStateQD::CursorWasShown;
    if (hasSelection)
        state.flags |= MathStateQD::HadSelection;
    // A selection that could not be translated is dropped from the flags, so a restore never
    // highlights an invalid object.
    if ((state.flags & MathStateQD::HadSelection) && !state.selection.m_object.IsValidObject())
        state.flags = static_cast<unsigned char>(state.flags & ~MathStateQD::HadSelection);
    // A shown cursor must have a place to return to; the fallback is index 0 of the copied root.
    if ((state.flags & MathStateQD::CursorWasShown) && !state.cursor.m_object.IsValidObject())
        state.cursor = CursorLocation(state.content, 0);
    state.SetMode(mode);
}

// A state without HoldsState, such as one emptied by Release, leaves content, cursor and selection
// alone, but the rewrap, redraw and notifications below still run.
void MathWindowQD::RestoreMathState(MathStateQD& state, bool withMode, bool notify) {
    if (state.flags & MathStateQD::HoldsState) {
        // Installs a clone, so the state keeps its own mode and can be restored again. An
        // extend-selection mode clones into a plain select mode.
        if (withMode && state.mode) {
            SetMode(state.mode->Clone());
        }
        content = state.content;
        cursor = state.cursor;
        selection = state.selection;
        cursorShown = (state.flags & MathStateQD::CursorWasShown) ? 1 : 0;
        hasSelection = (state.flags & MathStateQD::HadSelection) ? 1 : 0;
        content = CleanupOBCDMathObject(content);
        // The cursor is passed by reference, so it must already be the restored one for the
        // conversion to carry it along.
        if (!(flags & FlagMultiLine) && content.IsValidObject())
            content = content->ConvertToSingleLine(cursor);
        RecoverActiveEdgeFromCursor();
    }
    SetBoxMode(content, GetBoxMode(), false);
    ReWrap();
    InvalidateObjectRectangle();
    if (notify) {
        ClearPendingFormat();
        OnSizeChanged(true);
        OnContentsChanged();
    }
    if (hasSelection) {
        ClearPendingFormat();
        if (parent && parent->IsVisible())
            postToParent(MathMsgSelectionMoved, toScreen(activeEdge.CursorCenter()), 0, true);
    }
    if (cursorShown)
        OnCursorMoved(false);
}

// ---- box display and read-only state ----------------------------------

int MathWindowQD::GetBoxMode() const { return MathBoxMode(flags & FlagReadOnly, flags & FlagBoxDisplay); }

void MathWindowQD::ApplyBoxMode(CLinearMathObject& object, bool allLevels) {
    SetBoxMode(object, GetBoxMode(), allLevels);
}

// A window built read-only had FlagBoxDisplay cleared, so making it writable here does not set
// that flag again; SetDisplayBox does.
void MathWindowQD::SetReadOnly(bool on) {
    if (((flags & FlagReadOnly) != 0) == on)
        return;
    flags = static_cast<unsigned short>(on ? flags | FlagReadOnly : flags & ~FlagReadOnly);
    SetBoxMode(content, GetBoxMode(), false);
}

void MathWindowQD::SetDisplayBox(bool on) {
    if (((flags & FlagBoxDisplay) != 0) == on)
        return;
    flags = static_cast<unsigned short>(on ? flags | FlagBoxDisplay : flags & ~FlagBoxDisplay);
    SetBoxMode(content, GetBoxMode(), false);
}

// ---- wrapping ------------------------------------------------------------

void MathWindowQD::SetLineWrapWidth(int width) {
    if (width == wrapWidth)
        return;
    // The field is a short, so the width is saturated. A width outside that range never equals the
    // stored value and therefore rewraps on each call.
    wrapWidth = QDSaturate16(width);
    ReWrap();
    InvalidateObjectRectangle();
    OnSizeChanged(true);
}

// A null or single-line source gives 0, which turns wrapping off. Existing lines stay as they are
// until ReWrap or Wrap runs.
void MathWindowQD::CopyLineWrapWidthNoRewrap(MathWindowQD* other) {
    wrapWidth = other && (other->flags & FlagMultiLine) ? other->wrapWidth : 0;
}

// A width of 0 skips wrapping but does not join lines that were already broken; UnWrap does that.
// The layout is recomputed either way.
void MathWindowQD::ReWrap() {
    if ((flags & FlagMultiLine) && wrapWidth > 0)
        Wrap();
    RecomputeObjectLocation();
}

void MathWindowQD::RecomputeObjectLocation() {
    layoutContent();
    if (cursorShown)
        updateCursorLine();
}

void MathWindowQD::Wrap() {
    if (!content.IsValidObject())
        return;
    content->ComputeBoundingBox(nullptr);
    CLinearMathObject wrapped = content->WrapLines(cursor, wrapWidth);
    // Must run before content is assigned, because it recognises stale references by comparing
    // them with the old root.
    UpdateReferencesAfterWrap(wrapped);
    content = wrapped;
}

// Joins the lines without laying them out, so the caller has to follow with
// RecomputeObjectLocation or a similar layout.
void MathWindowQD::UnWrap() {
    if (!content.IsValidObject())
        return;
    CLinearMathObject joined = content->UnwrapLines(cursor);
    UpdateReferencesAfterWrap(joined);
    content = joined;
}

// Replaces only references to the root itself and keeps their indexes. References to deeper
// objects are left alone, and a null new root changes nothing.
void MathWindowQD::UpdateReferencesAfterWrap(const CLinearMathObject& newRoot) {
    if (!newRoot.Get())
        return;
    LinearMathObject* old = content.Get();
    if (cursor.m_object.Get() == old)
        cursor.m_object = newRoot;
    if (activeEdge.m_object.Get() == old)
        activeEdge.m_object = newRoot;
    if (selection.m_object.Get() == old)
        selection.m_object = newRoot;
}

// ---- size --------------------------------------------------------------

void MathWindowQD::OnSizeChanged(bool clearAbandoned) { FitMathWindowToContent(*this, clearAbandoned); }

void MathWindowQD::ClearAreaToBeAbandoned(KitRect next) { ClearAbandonedMathArea(this, fullRect, next, 3); }

void MathWindowQD::ClearArea(KitRect r) { FillMathArea(this, r); }

void MathWindowQD::InvalidateObjectRectangle() {
    if (content.IsValidObject())
        InvalidateR(kitRect(content->m_boundingBox));
}

// Expects content that is already laid out, because the window is sized from it; OnFullChanged is
// the variant that rewraps first.
void MathWindowQD::OnChanged() {
    ClearPendingFormat();
    OnSizeChanged(true);
    OnContentsChanged();
}

void MathWindowQD::OnFullChanged() {
    ReWrap();
    InvalidateObjectRectangle();
    OnChanged();
}

// Posted unfolded, unlike the selection message in RestoreMathState, and skipped while the parent
// is hidden.
void MathWindowQD::OnContentsChanged() {
    if (parent && parent->IsVisible())
        postToParent(MathMsgContentsChanged, QDPoint(0, 0), 0, false);
}

// Frees the saved undo tree and leaves the shown content alone. Until a new state is saved, a
// revert has no earlier content to bring back.
void MathWindowQD::Release() { undoState = MathStateQD(); }
