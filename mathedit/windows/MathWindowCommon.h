// What the live math window and the older one share: the messages to the
// parent, the size limits, the caret rectangle, the command table of the
// templates, the clipboard's place, pasting arrays, the questions of drag
// and drop, the content's text and layout, fitting to the content, moving
// the cursor and the cursor record.
#pragma once

#include <functional>

#include "core/QDString.h"
#include "mathedit/CursorLocation.h"
#include "mathedit/windows/BoxMode.h"
#include "mathedit/LinearMathObject.h"
#include "toolkit/kit/QDGeometry.h"
#include "toolkit/kit/KitRect.h"
#include "toolkit/kit/KitThing.h"

class KitScreen;
class KitThing;
struct KitMessage;
struct SCEvent;
class MathInputArray;
class MathObjectTemplate;
class QDClipboard;
class QDDragAndDropObject;
class SCWindow;

// Messages to the parent (the source is the window).
enum : unsigned short {
    MathMsgResized = 3848,
    MathMsgContentsChanged = 3849,
    MathMsgCursorMoved = 3850,
    MathMsgSelectionMoved = 3851,
    MathMsgPenLeftSelecting = 3853,
    MathMsgFocusGained = 3855,
    MathMsgFocusLost = 3856,
    MathMsgScrollStopped = 3915,
    MathMsgScrollLeft = 3916,
    MathMsgScrollRight = 3917,
    MathMsgTemplateInserted = 59,
    MathMsgDragObject = 3854,
};

// A negative limit switches both off. With grow, a limit below the
// object's count rises to it and the answer is true.
bool CheckMathSizeLimits(const CLinearMathObject& object, short& maxObjects, short& maxCharacters, bool grow);
// The location at index (kept within the object) of the object numbered
// objectNumber in content; the content's end when there is no such object.
CursorLocation MathLocationByNumber(const CLinearMathObject& content, int objectNumber, int index);
// Both limits set and one of them passed.
bool MathSizeLimitPassed(const CLinearMathObject& object, short maxObjects, short maxCharacters);
// 2 read-only (no room for boxes), 0 boxes shown, 1 room kept without them.
int MathBoxMode(bool readOnly, bool boxDisplay);
// The caret's screen rectangle at a location of a window with that client area.
KitRect MathCaretRect(const CursorLocation& at, const KitRect& client);
// Clears the strips of w's old rectangle that next leaves; the side strips
// start sideTop rows below the old top.
void ClearAbandonedMathArea(KitThing* w, const KitRect& old, const KitRect& next, short sideTop);

// Runs the template that a template command (3862-3918) names; false for
// any other command.
bool RunMathTemplateCommand(int command, const std::function<void(MathObjectTemplate*)>& insert);

// The clipboard lives with the presentation manager; the main frame is its
// usual way there, and without a frame the window goes there itself.
QDClipboard* MathClipboard(const KitThing* w);
// Takes c (deleted when there is nowhere to put it).
void SetMathClipboard(const KitThing* w, QDClipboard* c);
// Math input (when mathToo) of non-zero length, else one text object of
// the clipboard's text; false for nothing usable.
bool ReadMathClipboard(QDClipboard* c, CLinearMathObject& out, bool mathToo);

// Arrays that belong whole to their object: pasted or dropped as they are.
bool MathArrayKeptWhole(int kind);
// Pastes the cells of pasted into target from (row, column), following a
// cursor in a replaced cell. Without a target: the matrix of the pasted
// cells, for the caller to insert.
CLinearMathObject PasteMathArray(MathInputArray* target, MathInputArray* pasted, short row, short column,
                                 CursorLocation& cursor);

// Gives d a private copy of the selection; false when there is none.
bool OfferMathSelection(QDDragAndDropObject* d, bool hasSelection, const CursorSelection& selection);
// Asks the thing being dragged (or the focus holding a desktop drop) for
// its object; false when nothing is offered.
bool FetchDropClipboard(KitThing* w, QDDragAndDropObject& transfer);
// 0 no, 1 copy, 2 move within the window.
int MathCanDrop(const CLinearMathObject& content, const CursorLocation& cursor, const CLinearMathObject& object);

// The other end of a selection from the end at index.
CursorLocation OtherSelectionEnd(const CursorSelection& s, short index);
// The rectangle of an auto-sized window that fits its content (and the
// caret after it where caretRoom); false when it is the window's own
// already.
bool MathFitRect(const KitThing* w, const CLinearMathObject& content, KitRect& next, bool caretRoom);
// Tells the parent at once that the window's size changed.
void TellMathParentResized(KitThing* w);
// The window is visible and not clipped away by an ancestor.
bool MathWindowOnScreen(const KitThing* w);
// Marks a screen area for the next drawing.
void InvalidateMathArea(const KitRect& area);
// Invalidates the area and draws t inside one bracket.
void DrawMathAreaNow(KitThing* t, const KitRect& area);
// Paints r (screen) in the window's paper colour.
void FillMathArea(KitThing* w, const KitRect& r);
// The pen entering or leaving, as the window's event.
SCEvent MathPenCrossing(const KitThing* w, const KitMessage& m);
// Puts a private copy of the selection on the clipboard; false without one.
bool CopyMathSelection(const KitThing* w, bool hasSelection, const CursorSelection& selection);

// The content's text, or the selection's when selectionOnly and there is
// one; empty without content.
QDString MathContentText(const CLinearMathObject& content, bool hasSelection, const CursorSelection& selection,
                         bool selectionOnly);
// Measures the content in w and lays it out from the window's origin.
void LayOutMathContent(const CLinearMathObject& content, SCWindow* w);
// Hands a key to w's parent, with the caret line when there is one.
void PostMathKeyToParent(KitThing* w, unsigned short key, const QDLine* caretLine);

// A screen draw bracket around a scope.
class MathDrawScope {
public:
    explicit MathDrawScope(KitThing* t);
    ~MathDrawScope();
    MathDrawScope(const MathDrawScope&) = delete;
    MathDrawScope& operator=(const MathDrawScope&) = delete;

private:
    KitScreen* m_screen;
};

// A pan-arrow key shown exactly while needed; true when it came or went.
template <class Add, class Remove>
bool ShowArrowKeyWhen(bool needed, bool shown, Add add, Remove remove) {
    if (needed == shown)
        return false;
    if (needed)
        add();
    else
        remove();
    return true;
}

// Pan mode of a pan-arrow container: the pen pans the content instead of
// editing it, so the inner window takes neither the focus nor the pen.
template <class C>
void SetMathPanMode(C& c, bool on) {
    if (!c.mathWindow)
        return;
    if (on) {
        c.flags |= C::FlagPanMode;
        c.mathWindow->RemoveStatus(KitThing::StatusAcceptsFocus | KitThing::StatusSelectable);
        c.MoveFocusTree(&c);
    } else {
        c.flags = static_cast<unsigned char>(c.flags & ~C::FlagPanMode);
        c.mathWindow->AddStatus(KitThing::StatusAcceptsFocus | KitThing::StatusSelectable);
    }
}

// An arrow key: the cursor steps when it may and can, else the key goes
// to the parent (when sendAtEdge).
template <class W, class Step>
void MathArrowKey(W& w, bool may, Step step, short key, bool sendAtEdge) {
    if (may && step())
        w.OnCursorMoved(false);
    else if (sendAtEdge)
        w.SendDirectionKey(key);
}

// The one-step undo: the saved state and the present one change places
// (a second undo redoes); then fixMode adjusts the restored mode.
template <class W, class State, class FixMode>
void SwapMathUndo(W& w, FixMode fixMode) {
    if (!(w.undoState.flags & State::HoldsState))
        return;
    MathDrawScope bracket(&w);
    w.MoveFocusTree(&w);
    State present;
    w.SaveState(present);
    w.RestoreMathState(w.undoState, true, true);
    w.undoState = present;
    fixMode();
    w.InvalidateObjectRectangle();
    w.Draw();
}

// Puts a saved state back into its window inside one draw bracket.
template <class W, class State>
void RestoreStateIntoWindow(W* w, State& state) {
    if (!w)
        return;
    MathDrawScope bracket(w);
    InvalidateMathArea(w->fullRect);
    w->RestoreMathState(state, true, false);
    w->Draw();
}

// The box mode follows a change, then an auto-sized window takes the
// rectangle that fits its content (clearing the strips it leaves when
// clearAbandoned) and tells its parent.
template <class W>
void FitMathWindowToContent(W& w, bool clearAbandoned) {
    if (!(w.flags & W::FlagBoxDisplay))
        SetBoxMode(w.content, w.GetBoxMode(), false);
    if (!(w.flags & W::FlagAutoSize) || !w.content.IsValidObject())
        return;
    KitRect next;
    if (!MathFitRect(&w, w.content, next, !w.IsReadOnly()))
        return;
    if (clearAbandoned)
        w.ClearAreaToBeAbandoned(next);
    w.Resize(next);
    TellMathParentResized(&w);
}

// The cursor to where locate(content) puts it, and the parent told; nothing
// without content.
template <class W, class Locate>
void MoveMathCursorTo(W& w, Locate locate, bool minScroll = false) {
    if (!w.content.IsValidObject())
        return;
    w.SetCursorLocation(locate(w.content));
    w.OnCursorMoved(minScroll);
}

// Selects from the cursor to location, which becomes the active end.
template <class W>
void SelectToMathLocation(W& w, const CursorLocation& location) {
    w.ComputeSelection(location, w.selection);
    w.AfterMovedSelection();
    w.activeEdge = location;
    w.flags = static_cast<decltype(w.flags)>(w.flags & ~W::FlagSelectAll);
}

// Notes a window's cursor, and the other end of its selection, by object
// numbers; false (nothing noted) for a window off the focus path.
template <class W, class Record>
bool TakeCursorRecord(const W* w, Record& r) {
    if (!w || !(w->status & KitThing::StatusCurrent))
        return false;
    if (w->content.IsValidObject()) {
        r.cursorObject = w->content->GetChildObjectNumber(w->cursor.m_object.Get());
        r.cursorIndex = w->cursor.m_index;
    }
    r.hasSelection = w->hasSelection;
    if (r.hasSelection && w->content.IsValidObject()) {
        r.edgeObject = w->content->GetChildObjectNumber(w->activeEdge.m_object.Get());
        r.edgeIndex = w->activeEdge.m_index;
    }
    return true;
}

// Puts a cursor record back into a window that still has the focus path:
// the cursor, then the selection unless its ends meet or the content is
// empty; settle(true/false) follows with what the window adds.
template <class W, class Record, class Settle>
void RestoreCursorRecord(W* w, const Record& r, Settle settle) {
    if (!w || !(w->status & KitThing::StatusCurrent) || !w->content.IsValidObject())
        return;
    w->SetCursorLocation(MathLocationByNumber(w->content, r.cursorObject, r.cursorIndex));
    w->OnCursorMoved(false);
    w->hasSelection = 0;
    if (r.hasSelection) {
        w->activeEdge = MathLocationByNumber(w->content, r.edgeObject, r.edgeIndex);
        if (w->activeEdge != w->cursor && w->content->m_length != 0) {
            w->ComputeSelection(w->activeEdge, w->selection);
            w->AfterMovedSelection();
            w->flags = static_cast<decltype(w->flags)>(w->flags & ~W::FlagSelectAll);
            w->hasSelection = r.hasSelection;
        }
    }
    settle();
    w->InvalidateR(KitRect(0, 0, static_cast<short>(w->clientRect.right - w->clientRect.left),
                           static_cast<short>(w->clientRect.bottom - w->clientRect.top)));
    w->Draw();
}
