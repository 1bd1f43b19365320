/*
 * Carries a selection that spans several worksheet rows, from the first drag to copying, deleting
 * or changing the rows. The range is held as two points in window coordinates, anchor and current,
 * which StartPoint and EndPoint put in vertical order and widen to whole input and result pairs.
 * An operation builds a visitor over that range, lets visit() walk the rows, and then reads from
 * the visitor's fields what happened. The active flag tells whether the points count; Delete and
 * SetDecimalMode clear it before they change rows. A range that turns out to lie in one row is
 * handed to that row's math window by replaying the drag as pointer messages.
 */
#include "apps/ezettel/EZettelSelect.h"

#include <algorithm>

#include "apps/ezettel/EZettelModuleWindow.h"
#include "apps/ezettel/EZettelUndo.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/main/LinkableMathWindow.h"
#include "apps/storage/UnSelectVisitor.h"
#include "core/SystemHooks.h"
#include "mathedit/windows/MathStateQD.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitDrawBracket.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/QDInputSimulation.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

// 8, 9, 13 and 27 are the ASCII control codes; the others do not fit in a byte, so the type is
// unsigned short.
enum : unsigned short {
    KeyBackspace = 8,
    KeyTab = 9,
    KeyEnter = 13,
    KeyEscape = 27,
    KeyDelete = 600,
    KeyUp = 606,
    KeyDown = 607,
    KeyLeft = 608,
    KeyRight = 609,
};

// 7 * 1024, the amount that must be available before a row is copied.
constexpr int kCloneMemory = 7168;

// Both edges count as inside: with a rectangle from 10 to 150, an x of 200 becomes 150 and an x of
// 150 stays.
KitPoint clampInto(KitPoint p, const KitRect& r) {
    p.x = std::clamp(p.x, r.left, r.right);
    p.y = std::clamp(p.y, r.top, r.bottom);
    return p;
}

// The thing kinds a click after a selection must not land on directly: it
// is moved to the middle of their parent.
bool avoidsClick(unsigned char t) {
    switch (t) {
    case 5: case 10: case 11: case 12: case 14: case 24: case 30: case 31: case 33: return true;
    default: return false;
    }
}

void flushQueue() {
    if (KitMessageQueue* q = KitThing::MessageQueue()) q->Flush();
}

// Flushes after the push, so that a message has been handled before the next one of a replayed
// drag is made.
void pushAndFlush(KitMessage m) {
    if (KitMessageQueue* q = KitThing::MessageQueue()) {
        q->Push(&m);
        q->Flush();
    }
}

// A copy of the row over the same rectangle, with its math window's
// content, cursor and selection; null when memory is short or it cannot be
// made. A hot-link row copies as text.
KitThing* cloneWithSelection(KitThing* row) {
    if (!QDWindow::MemoryCheck(kCloneMemory, false, false)) return nullptr;
    KitThing* copy = nullptr;
    if (EZettelModuleWindow::IsMathControlWindow(row)) copy = static_cast<EZettelMathWindowQD*>(row)->Clone();
    else if (EZettelModuleWindow::IsTextMathWindow(row)) copy = static_cast<EZettelTextWindowQD*>(row)->Clone();
    else if (auto* hot = dynamic_cast<EZettelHotlinkWindowQD*>(row)) copy = hot->Clone();
    MathWindowQD* from = EZettelModuleWindow::GetMathWindow(row);
    MathWindowQD* to = EZettelModuleWindow::GetMathWindow(copy);
    // The copy may exist without a usable math window, so it is deleted here; deleting null does
    // nothing.
    if (!copy || !from || !to) {
        delete copy;
        return nullptr;
    }
    // Carries the cursor and the selection over, so that DeleteSelectVisitor can delete the
    // selected part in the copy and leave the original as it was for undo.
    MathStateQD state;
    from->SaveState(state);
    to->RestoreState(state, false);
    return copy;
}

} // namespace

// ---- the selection ------------------------------------------------------------------

EZettelSelect::EZettelSelect(EZettelModuleWindow* w)
    : KitThing(KitRect(w->clientRect.left, w->clientRect.top, w->clientRect.left, w->clientRect.top), kId, 1),
      window(w) {
    type = kKind;
    AddStatus(StatusNonClient);
}

// The presentation manager would otherwise keep a destroyed thing as the pointer's owner.
EZettelSelect::~EZettelSelect() {
    if (isCaptured()) ReleasePointer();
}

bool EZettelSelect::isCaptured() const {
    KitPresentationManager* pm = Presentation();
    return pm && pm->GetPointerOwner() == this;
}

KitThing* EZettelSelect::GetDefaultFocus() { return window->FindDocumentObject(current); }

// Both ends move by the same amount, so the selection stays on the same rows when these move in
// the window. Without an active selection the points mean nothing and are left alone.
void EZettelSelect::Shift(short dx, short dy) {
    if (!active) return;
    anchor.x = static_cast<short>(anchor.x + dx);
    anchor.y = static_cast<short>(anchor.y + dy);
    current.x = static_cast<short>(current.x + dx);
    current.y = static_cast<short>(current.y + dy);
}

// The ends come ordered by y. With fullWidth their x values are dropped and the rectangle spans
// the client area.
KitRect EZettelSelect::SelectionRect(bool fullWidth) const {
    const KitPoint s = StartPoint(false), e = EndPoint(false);
    if (fullWidth) return KitRect(window->clientRect.left, s.y, window->clientRect.right, e.y);
    return KitRect(s.x, s.y, e.x, e.y);
}

// The math windows of this system answer message 61 with their caret, not
// a scroll rectangle: the ends are not widened by it.
KitPoint EZettelSelect::StartPoint(bool) const {
    KitPoint p = anchor.y < current.y ? anchor : current;
    const short other = std::max(anchor.y, current.y);
    KitThing* row = window->FindDocumentObject(p);
    if (!row) return KitPoint(window->clientRect.left, window->clientRect.top);
    // Widened only if the other end lies outside this row, so that part of a single result can
    // still be selected. With an input row at 10 to 30, its result at 31 to 50 and ends at y 40
    // and 90, the start moves from 40 up to 10.
    if (other < row->fullRect.top || other > row->fullRect.bottom) {
        // An input row and its result go together.
        KitThing* before = window->GetPrevious(row);
        if (EZettelModuleWindow::IsOutputMathWindow(row) && EZettelModuleWindow::IsInputMathWindow(before))
            p = KitPoint(before->fullRect.left, before->fullRect.top);
    }
    return p;
}

KitPoint EZettelSelect::EndPoint(bool) const {
    KitPoint p = anchor.y > current.y ? anchor : current;
    const short other = std::min(anchor.y, current.y);
    KitThing* row = window->FindDocumentObject(p);
    if (!row) return KitPoint(window->clientRect.left, window->clientRect.top);
    if (other < row->fullRect.top || other > row->fullRect.bottom) {
        // The mirror of StartPoint: with an input row at 60 to 80, its result at 81 to 100 and
        // ends at y 20 and 70, the end moves from 70 down to 100. An input row without a result
        // leaves the point where it is.
        if (EZettelModuleWindow::IsInputMathWindow(row)) row = window->GetNext(row);
        if (EZettelModuleWindow::IsOutputMathWindow(row)) p = KitPoint(row->fullRect.right, row->fullRect.bottom);
    }
    return p;
}

int EZettelSelect::visit(SelectVisitor& visitor) const {
    QDList* list = window->GetExpressionList();
    if (!list) return 0;
    // Rows may leave the list while a visitor acts: the walk goes over a copy.
    std::vector<KitThing*> rows;
    QDListIterator it(list);
    for (auto* t = static_cast<KitThing*>(it.Head()); t; t = static_cast<KitThing*>(it.Next())) rows.push_back(t);
    int inRange = 0;
    for (KitThing* row : rows) {
        // Read before Apply, which may move or remove the row. A row whose bottom is at or above
        // the start is not counted.
        const bool before = visitor.start.y >= row->fullRect.bottom;
        // A true result ends the walk, and that row is not counted either. The count is thus the
        // number of rows met from the start on, and 1 tells Select and endDrag that the selection
        // stayed in one row.
        if (visitor.Apply(row)) break;
        if (!before) ++inRange;
    }
    return inRange;
}

void EZettelSelect::beginDrag(const KitPoint& p) {
    anchor = current = p;
    active = true;
    if (KitPresentationManager* pm = Presentation()) pm->MoveFocusTree(this);
    CapturePointer();
    // The timer drives the scrolling while the pointer rests above or below the client area and
    // sends no moves.
    if (KitMessageQueue* q = MessageQueue()) q->SetTimer(this, kTimer, kTimerPeriod, kTimerPeriod);
}

void EZettelSelect::StartSelection(const KitPoint& p) { beginDrag(p); }

void EZettelSelect::OnSelectAll() {
    if (KitPresentationManager* pm = Presentation()) pm->MoveFocusTree(this);
    KitScrollInfo info;
    window->GetVScrollInfo(&info);
    // The ends come from the scroll range and not from the visible area, so rows scrolled out of
    // view are included.
    anchor = KitPoint(window->clientRect.left, info.minimum);
    current = KitPoint(window->clientRect.right, info.maximum);
    active = true;
    Select();
}

// Marks the rows between the two ends. The draw bracket sits in its own block so that it is closed
// before EndSingleSelection sends messages to the row.
void EZettelSelect::Select() {
    MathWindowQD* single = nullptr;
    {
        KitDrawBracket bracket(window);
        SelectVisitor visitor(StartPoint(true), EndPoint(true));
        const int met = visit(visitor);
        if (met == 1 && visitor.firstWindow) {
            KitThing* row = window->FindDocumentObject(visitor.firstWindow);
            // The count alone is not enough here: both ends must lie in that row before it takes
            // over the selection.
            if (row && row->fullRect.Contains(anchor) && row->fullRect.Contains(current)) single = visitor.firstWindow;
        }
    }
    if (single) EndSingleSelection(single);
}

// Replays the drag inside one row: pointer down at the anchor, move to the current point, each
// clamped into the window because the ends may lie outside it.
void EZettelSelect::EndSingleSelection(MathWindowQD* w) {
    if (isCaptured()) ReleasePointer();
    KitPresentationManager* pm = Presentation();
    const bool penStillDown = pm && pm->penDown;
    // The row's own selection takes over: this one ends with the focus.
    window->MoveFocusTree(w);
    // Cleared after the focus has moved, so that an OnUnSelect set off by the move still finds the
    // selection active and takes the marks off the rows.
    active = false;
    flushQueue();
    KitMessage down(MsgPointerDown, w, w);
    down.point = clampInto(anchor, w->fullRect);
    pushAndFlush(down);
    KitMessage move(MsgPointerMove, w, w);
    move.point = clampInto(current, w->fullRect);
    pushAndFlush(move);
    // While the pen is down the release is left out: the user's own one will end the drag in the
    // row.
    if (!penStillDown) {
        KitMessage up(MsgPointerUp, w, w);
        up.point = move.point;
        pushAndFlush(up);
    }
}

// Can be called at any time, also twice: the pointer is released only if it is held here.
void EZettelSelect::stopTracking() {
    if (isCaptured()) ReleasePointer();
    if (KitMessageQueue* q = MessageQueue()) q->KillTimer(this, kTimer);
}

void EZettelSelect::OnUnSelect() {
    window->EndSelection();
    stopTracking();
    // The two calls above also run without an active selection, to end leftover tracking. The flag
    // is cleared before the walk, so a nested call stops here.
    if (!active) return;
    active = false;
    KitDrawBracket bracket(window);
    UnSelectVisitor visitor(StartPoint(true), EndPoint(true));
    visit(visitor);
}

void EZettelSelect::OnUnSelect(const KitPoint& p) {
    OnUnSelect();
    window->MoveFocusTree(window);
    clickAt(p);
}

// Sets the cursor by a simulated click and returns false if none was made. Queued messages are
// handled first, so the search sees the things as they are now.
bool EZettelSelect::clickAt(const KitPoint& at) {
    flushQueue();
    KitPresentationManager* pm = Presentation();
    if (!pm) return false;
    KitPoint p = at;
    KitThing* found = pm->FindLowestThingContaining(pm, p);
    if (found && avoidsClick(found->type)) {
        if (!found->parent) return false;
        // Moves x to the middle of the parent and keeps y: a parent from 0 to 160 gives 80. If
        // that spot is to be avoided as well, there is no click.
        p.x = static_cast<short>((found->parent->clientRect.left + found->parent->clientRect.right) / 2);
        KitThing* there = pm->FindLowestThingContaining(pm, p);
        if (there && avoidsClick(there->type)) return false;
    }
    SimulateClick(window, p, 1);
    return true;
}

void EZettelSelect::OnMouseMove(const KitPoint& p) {
    {
        KitDrawBracket bracket(window);
        // The old range has to be unmarked before current changes, because StartPoint and EndPoint
        // are worked out from it. Select then marks the new range.
        UnSelectVisitor visitor(StartPoint(true), EndPoint(true));
        visit(visitor);
        current = p;
    }
    Select();
}

void EZettelSelect::endDrag(const KitPoint& p) {
    // Without the capture the point is not taken over, and the selection ends where the last move
    // left it.
    if (isCaptured()) {
        current = p;
        ReleasePointer();
    }
    if (KitMessageQueue* q = MessageQueue()) q->KillTimer(this, kTimer);
    MathWindowQD* single = nullptr;
    {
        KitDrawBracket bracket(window);
        SelectVisitor visitor(StartPoint(true), EndPoint(true));
        // Here the count alone decides; Select also checks that both ends lie in the row. If
        // several rows were met, the selection stays active.
        if (visit(visitor) == 1) single = visitor.firstWindow;
    }
    if (single) EndSingleSelection(single);
}

bool EZettelSelect::Copy() {
    systemHooks().CalcBusyDispON();
    // Nothing selected counts as success. False means that the clipboard copy failed, which the
    // callers answer with a memory error.
    if (!active) return true;
    SelectRangeVisitor range(StartPoint(true), EndPoint(true));
    visit(range);
    return window->CopyRowsToClipboard(range.FirstLine(), range.LastLine());
}

// Removes the selected rows. Rows selected in part are replaced by shortened copies, and the
// copies left at the two ends are merged. With enter set, an Enter key follows in the same undo
// step, but only if undo is being recorded.
void EZettelSelect::Delete(bool enter) {
    if (!active) {
        window->EndSelection();
        stopTracking();
        return;
    }
    // Cleared first, so that a loss of focus during the deletion does not start an unselect walk
    // over rows that are going away.
    active = false;
    // Short of memory the rows still go, without a way back.
    const bool recordUndo = QDWindow::MemoryCheck(EZettelModuleWindow::kRowMemory, false, false);
    bool outOfMemory = !recordUndo;
    if (recordUndo) window->BeginUndo();
    // Kept in a variable because StartPoint looks up rows by position, and these will have changed
    // when the click further down needs the point.
    const KitPoint startPoint = StartPoint(true);
    DeleteSelectVisitor visitor(window, recordUndo, startPoint, EndPoint(true));
    bool clicked = false;
    {
        KitDrawBracket bracket(window);
        visit(visitor);
        KitThing* first = visitor.firstReplacement;
        // If the selection runs from the middle of text row 1 to the middle of row 3, rows 1 and 3
        // leave copies, row 2 goes, and the two copies are merged. A single copy leaves last null
        // and nothing is merged.
        KitThing* last = visitor.currentReplacement != first ? visitor.currentReplacement : nullptr;
        if (first && last) {
            window->MergeAdjacent(first, last, false, recordUndo);
        } else {
            if (KitMessageQueue* q = MessageQueue())
                if (q->Purge(EZettelModuleWindow::MsgOutOfMemory)) outOfMemory = true;
            if (!window->PositionAfterDelete()) outOfMemory = true;
        }
        // Ended by hand, ahead of the block's end, so that the focus and the cursor are set after
        // the drawing.
        bracket.End();
        if (!(first && last)) {
            if (KitThing* row = first ? first : visitor.currentReplacement) {
                window->MoveFocusTree(window);
                window->SetFocus(row, true);
                // After a shortened first row the cursor goes to the end of what is left, where
                // the gap was. If the first row went whole, it goes to index 0 of the copy from
                // further down.
                if (MathWindowQD* w = EZettelModuleWindow::GetMathWindow(row))
                    w->SetCursorLocationToTextIndex(first ? w->GetRawText(false).ByteLength() : 0, true);
            } else {
                // No copy is left, so whole rows went. The cursor is put where the selection
                // began.
                PurgeOutOfMemoryMessage();
                window->EndSelection();
                stopTracking();
                clicked = clickAt(startPoint);
            }
        }
    }
    if (recordUndo && enter) window->EnterKey();
    if (recordUndo) window->EndUndo();
    if (outOfMemory) FoldOutOfMemoryMessage();
    // After a successful click the selection has been ended already; ending it again could disturb
    // the cursor just set.
    if (!clicked) {
        window->EndSelection();
        stopTracking();
    }
}

// Leaves the selection active, so the same rows can be toggled again.
void EZettelSelect::ToggleFont() {
    if (!active) return;
    window->BeginUndo();
    {
        KitDrawBracket bracket(window);
        ToggleFontSelectVisitor visitor(window, StartPoint(true), EndPoint(true));
        visit(visitor);
    }
    window->EndUndo();
}

void EZettelSelect::SetDecimalMode(int mode) {
    if (!active) {
        window->EndSelection();
        stopTracking();
        return;
    }
    window->BeginUndo();
    active = false;
    SetDecimalSelectVisitor visitor(window, mode, StartPoint(true), EndPoint(true));
    visit(visitor);
    window->EndSelection();
    stopTracking();
    // Recalculates from the first row that changed; if none did, the sheet is left as it is.
    if (visitor.firstChanged)
        window->EvaluateSheet(EZettelModuleWindow::GetMathWindow(visitor.firstChanged), false, false);
    window->MoveFocusTree(window);
    // Looked up again, because the evaluation may have replaced rows. If the row is gone, the last
    // row gets the focus.
    KitThing* to = visitor.after && window->FindDocumentObject(visitor.after) ? window->FindDocumentObject(visitor.after)
                                                                               : window->GetLast();
    window->SetFocus(to, true);
    window->EndUndo();
}

void EZettelSelect::FoldOutOfMemoryMessage() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    KitMessageQueue* q = MessageQueue();
    if (!frame || !q) return;
    KitMessage m(EZettelModuleWindow::MsgOutOfMemory, frame);
    q->Fold(&m);
}

void EZettelSelect::PurgeOutOfMemoryMessage() {
    if (KitMessageQueue* q = MessageQueue()) q->Purge(EZettelModuleWindow::MsgOutOfMemory);
}

// Handles input while the selection has the focus. Commands that change rows open an undo group
// here, and the one that Delete opens nests in it, so a whole command is undone at once.
unsigned short EZettelSelect::Message(const KitMessage& m) {
    // Typing over the selection replaces it.
    auto typeOver = [&] {
        window->BeginUndo();
        {
            KitDrawBracket bracket(window);
            Delete(false);
            // Asked after the deletion, which has given the focus to a row: the typed input now
            // goes there.
            KitPresentationManager* pm = Presentation();
            KitThing* focus = pm ? pm->inputThing : nullptr;
            if (focus && focus != this) {
                focus->Message(m);
            } else if (m.source != this) {
                KitMessage copy = m;
                // The source marks a message that has been queued once already. If it comes back
                // and there is still no row to take it, it is dropped and does not circle forever.
                copy.source = this;
                if (KitMessageQueue* q = MessageQueue()) q->Push(&copy);
            }
        }
        window->EndUndo();
        window->Draw();
        return static_cast<unsigned short>(0);
    };
    if (IsMathInputMessage(m)) return typeOver();

    switch (m.type) {
    case MsgPointerMove:
        if (isCaptured()) OnMouseMove(m.point);
        return 0;
    case MsgPointerDown:
        beginDrag(m.point);
        return 0;
    case MsgPointerUp:
        endDrag(m.point);
        return 0;
    case MsgRedraw:
    case MsgPointerEnter:
        return 0;
    case MsgLoseFocus:
    case MsgPointerExit:
        OnUnSelect();
        return KitThing::Message(m);
    case MsgTimer:
        if (m.data == kTimer && active) {
            int scrolled = 0;
            if (current.y < window->clientRect.top) scrolled = window->VerticalScroll(-1);
            else if (current.y > window->clientRect.bottom) scrolled = window->VerticalScroll(1);
            // Scrolling brings other rows under the resting pointer, so the range is marked
            // afresh. When nothing scrolled there is nothing to do.
            if (scrolled) OnMouseMove(current);
        }
        return 0;
    case MsgKeyDown: {
        const unsigned short key = m.data;
        // A key outside this list that is not an extended key is ordinary typing and replaces the
        // selection.
        if (key != KeyTab && key != KeyBackspace && key != KeyEnter && key != KeyDelete && key != KeyEscape &&
            key != KeyUp && key != KeyDown && key != KeyLeft && key != KeyRight && !IsExtendedKey(key))
            return typeOver();
        window->BeginUndo();
        // Escape, Down and Right leave the cursor at the end of the selection, Up and Left at its
        // start. Tab and the remaining extended keys do nothing to it.
        switch (key) {
        case KeyBackspace:
        case KeyEnter:
        case KeyDelete: Delete(key == KeyEnter); break;
        case KeyEscape:
        case KeyDown:
        case KeyRight: OnUnSelect(EndPoint(false)); break;
        case KeyUp:
        case KeyLeft: OnUnSelect(StartPoint(false)); break;
        default: break;
        }
        window->EndUndo();
        window->Draw();
        return 0;
    }
    case MsgCut:
    case EZettelModuleWindow::MsgCutCommand:
        window->BeginUndo();
        // The rows go only once they are on the clipboard; a failed copy ends the selection and
        // leaves the rows in the sheet.
        if (Copy()) {
            Delete(false);
        } else {
            OnUnSelect(current);
            QDWindow::DisplayMemoryError(false);
        }
        window->EndUndo();
        window->Draw();
        return 0;
    case MsgCopy:
    case EZettelModuleWindow::MsgCopyCommand:
        if (!Copy()) {
            OnUnSelect(current);
            QDWindow::DisplayMemoryError(false);
        }
        window->Draw();
        return 0;
    case MsgPaste:
    case EZettelModuleWindow::MsgPasteCommand: {
        window->BeginUndo();
        Delete(false);
        window->Draw();
        KitMessage copy = m;
        // The message was addressed to the selection. After the deletion the window does the
        // pasting, within the same undo step.
        copy.target = window;
        const unsigned short answer = window->Message(copy);
        window->EndUndo();
        return answer;
    }
    case MsgKeyCommand2:
    case EZettelModuleWindow::MsgDeleteLine:
        window->BeginUndo();
        Delete(false);
        window->EndUndo();
        window->Draw();
        return 0;
    case EZettelModuleWindow::MsgBoldBasic:
    case EZettelModuleWindow::MsgBoldOn:
    case EZettelModuleWindow::MsgBoldDisabled:
        ToggleFont();
        window->Draw();
        return 0;
    case EZettelModuleWindow::MsgDecimalOn:
    case EZettelModuleWindow::MsgDecimalOff:
        // The values are handed on to the rows' ToggleEvalMode: 2 for on, 1 for off.
        SetDecimalMode(m.type == EZettelModuleWindow::MsgDecimalOn ? 2 : 1);
        window->Draw();
        return 0;
    case MsgSaveInputState:
        if (m.pointer) StoreInputState(m.pointer, new EZettelSelectState(this));
        return 0;
    default:
        return KitThing::Message(m);
    }
}

// ---- the window's side ------------------------------------------------------------------

bool EZettelModuleWindow::IsMultiSelect() const { return selection && selection->active; }

// With a single row its own math window selects the content, so the usual editing within a row
// applies. The selection across rows is used from two rows on.
void EZettelModuleWindow::SelectAll() {
    if (RowCount() == 1) {
        if (MathWindowQD* w = GetMathWindow(GetFirst())) {
            SetFocus(GetFirst(), false);
            w->SelectAll();
        }
        return;
    }
    if (selection) selection->OnSelectAll();
}

void EZettelModuleWindow::StartSelection() {
    if (!selection) return;
    // A second call ends the selection and puts the cursor at its moving end.
    if (selection->active) {
        selection->OnUnSelect(selection->current);
        return;
    }
    KitThing* row = GetSelected();
    MathWindowQD* w = GetMathWindow(row);
    if (!w) return;
    const KitRect caret = w->GetCursorRect();
    // Starts at half the caret's height, which lies well inside the row: a caret from 20 to 36
    // gives y = 28.
    selection->StartSelection(KitPoint(caret.left, static_cast<short>((caret.top + caret.bottom) / 2)));
}

// ---- its undo snapshot ------------------------------------------------------------------------

EZettelSelectState::EZettelSelectState(EZettelSelect* s) : selection(s) {
    // Clone passes null and then fills the fields itself.
    if (!s) return;
    anchor = s->anchor;
    current = s->current;
    active = s->active;
}

void EZettelSelectState::Restore() {
    if (!selection) return;
    selection->anchor = anchor;
    selection->current = current;
    selection->active = active;
    // The points alone show nothing; Select marks the rows again.
    if (active) selection->Select();
}

// Copies the saved values and not the selection's present ones, which may have moved on since the
// snapshot.
EZettelSelectState* EZettelSelectState::Clone() const {
    auto* copy = new EZettelSelectState(nullptr);
    copy->selection = selection;
    copy->anchor = anchor;
    copy->current = current;
    copy->active = active;
    return copy;
}

// ---- visitors -------------------------------------------------------------------------------

DeleteSelectVisitor::DeleteSelectVisitor(EZettelModuleWindow* w, bool undo, const KitPoint& a, const KitPoint& b)
    : SelectVisitor(a, b), window(w), recordUndo(undo) {}

void DeleteSelectVisitor::ActionBefore(MathWindowQD* w) {
    before = true;
    boundary = window->FindDocumentObject(w);
}

void DeleteSelectVisitor::ActionAfter(MathWindowQD* w) {
    before = false;
    boundary = window->FindDocumentObject(w);
}

void DeleteSelectVisitor::Action(MathWindowQD* w) {
    KitThing* row = window->FindDocumentObject(w);
    if (!w) return;
    // A window that no longer belongs to a document row just loses its marks.
    if (!row) {
        w->UnSelectAll();
        return;
    }
    EZettelDocument* doc = window->Document();
    // Read before the row leaves the list; the undo records need it to find the place again.
    KitThing* reference = window->GetPrevious(row);
    // A read-only row, such as a result, goes whole even when only part of it is selected, since
    // its content cannot be shortened.
    if (w->IsSelectAll() || w->IsReadOnly()) {
        w->UnSelectAll();
        if (doc) doc->Remove(row);
        window->SafeRemove(row);
        if (recordUndo) {
            auto* record = new EZettelUndoRemove(window, reference);
            record->Append(row);
            window->AddUndo(record);
        } else {
            window->SafeDestroy(row, false);
        }
    } else if (w->hasSelection) {
        // The selected part is deleted in a copy, so the original can go into the undo record
        // unchanged. If no copy can be made, the row stays as it is.
        if (KitThing* copy = cloneWithSelection(row)) {
            if (MathWindowQD* cw = EZettelModuleWindow::GetMathWindow(copy)) cw->DeleteSelection();
            if (doc) {
                doc->Remove(row);
                doc->InsertAfter(reference, copy);
            }
            window->Add(copy, 0);
            currentReplacement = copy;
            if (recordUndo) {
                auto* out = new EZettelUndoRemove(window, reference);
                out->Append(row);
                window->AddUndo(out);
                auto* in = new EZettelUndoAdd(window, reference);
                in->Append(copy);
                window->AddUndo(in);
                window->SafeRemove(row);
            } else {
                window->SafeDestroy(row, true);
            }
        }
        if (KitMessageQueue* q = KitThing::MessageQueue()) q->Purge(row);
    }
    // Fixes what the first row left behind: its copy, or null if it went whole. Later rows change
    // currentReplacement alone, and by comparing the two Delete decides whether to merge.
    if (firstCall) {
        firstCall = false;
        firstReplacement = currentReplacement;
    }
}

ToggleFontSelectVisitor::ToggleFontSelectVisitor(EZettelModuleWindow* w, const KitPoint& a, const KitPoint& b)
    : SelectVisitor(a, b), window(w) {}

void ToggleFontSelectVisitor::Action(MathWindowQD* w) {
    KitThing* row = window->FindDocumentObject(w);
    // Math rows in the range are passed over, as their font is not toggled.
    if (row && !EZettelModuleWindow::IsMathControlWindow(row)) window->ToggleFont(row);
}

SetDecimalSelectVisitor::SetDecimalSelectVisitor(EZettelModuleWindow* w, int m, const KitPoint& a, const KitPoint& b)
    : SelectVisitor(a, b), window(w), mode(m) {}

void SetDecimalSelectVisitor::Action(MathWindowQD* w) {
    if (!w) return;
    // Marks come off text rows too, although only math rows change their mode.
    w->UnSelectAll();
    KitThing* row = window->FindDocumentObject(w);
    if (!EZettelModuleWindow::IsMathControlWindow(row)) return;
    // Recorded before the toggle, while the row still has its old mode.
    window->RecordEvalMode(row);
    static_cast<EZettelMathWindowQD*>(row)->ToggleEvalMode(mode);
    if (!firstChanged) firstChanged = row;
}

// SetDecimalMode gives this window's row the focus when it is done, if the row is still in the
// document.
void SetDecimalSelectVisitor::ActionAfter(MathWindowQD* w) { after = w; }
