// Creating, inserting, replacing and removing the rows of the worksheet,
// and the undo group that makes each command one undo step. A math input
// row and its result row always stay together.
#include <algorithm>

#include "apps/ezettel/EZettelContainer.h"
#include "apps/ezettel/EZettelModuleWindow.h"
#include "apps/ezettel/EZettelUndo.h"
#include "apps/ezettel/MCSVariable.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/main/LinkableMathWindow.h"
#include "apps/shared/TextToMath.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/storage/MCSStore.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDUndo.h"

namespace {

// Main memory keeps room for the strips' data; a failing query lets the
// insertion go ahead.
bool mainMemoryShort() {
    uint32_t total = 0, used = 0, freeBytes = 0;
    if (BMCSGetCapacity(&total, &used, &freeBytes) != 0) return false;
    // Exactly kMainMemoryReserve free bytes already count as short; one byte more passes.
    return freeBytes <= static_cast<uint32_t>(EZettelModuleWindow::kMainMemoryReserve);
}

void processQueued() { MessageFlush(); }

// Holds a draw pass open for as long as the object lives, so the block around it decides when
// drawing ends, also on an early exit. Copying is deleted because a second destructor would call
// EndDraw twice for one BeginDraw.
class RowDrawPass {
public:
    explicit RowDrawPass(KitThing* thing) {
        if (KitScreen* scr = KitThing::Screen()) scr->BeginDraw(thing);
    }
    ~RowDrawPass() {
        if (KitScreen* scr = KitThing::Screen()) scr->EndDraw();
    }
    RowDrawPass(const RowDrawPass&) = delete;
    RowDrawPass& operator=(const RowDrawPass&) = delete;
};

} // namespace

// ---- creating rows ----------------------------------------------------------------

KitThing* EZettelModuleWindow::fitNewRow(KitThing* row) {
    // The kind selects the cast, since each row class has its own fit method. Other kinds come
    // back unchanged. The row must not be null, as its type is read at once.
    switch (row->type) {
    case EZettelDocument::KindMath:
        static_cast<EZettelMathWindowQD*>(row)->ResizeToFitMath();
        break;
    case EZettelDocument::KindText:
        static_cast<EZettelTextWindowQD*>(row)->ResizeToFit();
        break;
    case EZettelDocument::KindHotLink:
        static_cast<EZettelHotlinkWindowQD*>(row)->ResizeToFit();
        break;
    default:
        break;
    }
    return row;
}

// Gate for new rows. The creating methods pass false and skip the main memory test;
// UndoableInsertNewObject passes true, because a strip needs room there for its data.
bool EZettelModuleWindow::InsertMemoryCheck(bool checkMain) {
    if (!MemoryCheck(kRowMemory, true, true)) return false;
    // With n = kMaxRows, a sheet of n - 1 rows still takes one more and a sheet of n rows is
    // refused.
    if (RowCount() > kMaxRows - 1 || (checkMain && mainMemoryShort())) {
        DisplayMemoryError(true);
        return false;
    }
    return true;
}

// Takes over a bad row: a document row without a valid math window is deleted and null comes back,
// so callers must go by the result and not by the pointer they passed in. Strips are exempt from
// the math window test.
KitThing* EZettelModuleWindow::CheckObject(KitThing* row) {
    if (!row) return nullptr;
    MathWindowQD* w = GetMathWindow(row);
    if (EZettelDocument::IsRow(row) && !IsContainerWindow(row) && (!w || !w->IsValid())) {
        delete row;
        return nullptr;
    }
    return row;
}

KitThing* EZettelModuleWindow::NewTextWindow(const QDString& text) {
    // The text goes in as one StringMathObject, while NewMathWindow converts its text into a math
    // object.
    return NewTextWindow(CLinearMathObject(new StringMathObject(text, 1, 0, 0)));
}

KitThing* EZettelModuleWindow::NewTextWindow(const CLinearMathObject& object) {
    if (!InsertMemoryCheck(false)) return nullptr;
    auto* row = new EZettelTextWindowQD(DefaultObjectBox(), 0, 0);
    MathWindowQD* w = row->GetMathWindow();
    if (!w) {
        // The row belongs to nobody yet, so each failure path in these creating methods has to
        // delete it itself.
        delete row;
        return nullptr;
    }
    w->id = EZettelDocument::TextRowMathId;
    // The row gets a clone, so that it and the caller do not edit the same object.
    if (object.IsValidObject()) w->SetMathObject(CLinearMathObject(object->Clone()), true);
    return CheckObject(fitNewRow(row));
}

// A nonzero output makes a read-only result row, zero an input row. Both kinds get the same math
// id and size limits.
KitThing* EZettelModuleWindow::NewMathWindow(const QDString& text, int output) {
    if (!InsertMemoryCheck(false)) return nullptr;
    auto* row = new EZettelMathWindowQD(DefaultObjectBox(),
                                        output ? EZettelMathWindowQD::StyleResult : EZettelMathWindowQD::StyleEntry,
                                        0, 0, true, kRowMathLimit, kRowMathLimit);
    MathWindowQD* w = row->GetMathWindow();
    if (!w) {
        delete row;
        return nullptr;
    }
    w->id = EZettelDocument::MathRowMathId;
    if (output) w->SetReadOnly(true);
    if (!text.IsEmpty()) {
        CLinearMathObject object = QDString_to_CalcModeLinearMathObject(text, true, false, false);
        // Text that cannot be converted leaves the row empty; the row is still made.
        if (object.IsValidObject()) w->SetMathObject(object, true);
    }
    return CheckObject(fitNewRow(row));
}

KitThing* EZettelModuleWindow::NewHotLinkWindow() {
    if (!InsertMemoryCheck(false)) return nullptr;
    auto* row = new EZettelHotlinkWindowQD(DefaultObjectBox(), EZettelDocument::TextRowMathId, 0);
    if (!row->GetMathWindow()) {
        delete row;
        return nullptr;
    }
    return CheckObject(fitNewRow(row));
}

// Makes a text row with a clone of the source's content, over the source's rectangle. The source
// stays where it is: putting the new row in its place is a separate step for the caller.
KitThing* EZettelModuleWindow::TextFromMathWindow(KitThing* source) {
    MathWindowQD* from = GetMathWindow(source);
    if (!from || !InsertMemoryCheck(false)) return nullptr;
    auto* row = new EZettelTextWindowQD(source->fullRect, 0, 0);
    MathWindowQD* w = row->GetMathWindow();
    if (!w) {
        delete row;
        return nullptr;
    }
    w->id = EZettelDocument::TextRowMathId;
    if (from->content.IsValidObject()) w->SetMathObject(CLinearMathObject(from->content->Clone()), true);
    KitThing* made = CheckObject(fitNewRow(row));
    if (made) PositionChildren(true, false, 0);
    return made;
}

KitThing* EZettelModuleWindow::MathFromTextWindow(KitThing* source) {
    MathWindowQD* from = GetMathWindow(source);
    if (!from || !InsertMemoryCheck(false)) return nullptr;
    // The converted row is an input row in entry style; no result row is made for it here.
    auto* row = new EZettelMathWindowQD(source->fullRect, EZettelMathWindowQD::StyleEntry, 0, 0, true, kRowMathLimit,
                                        kRowMathLimit);
    MathWindowQD* w = row->GetMathWindow();
    if (!w) {
        delete row;
        return nullptr;
    }
    w->id = EZettelDocument::MathRowMathId;
    if (from->content.IsValidObject()) w->SetMathObject(CLinearMathObject(from->content->Clone()), true);
    KitThing* made = CheckObject(fitNewRow(row));
    if (made) PositionChildren(true, false, 0);
    return made;
}

// ---- inserting ------------------------------------------------------------------------

KitThing* EZettelModuleWindow::GetInsertAfterThing(KitThing* row) const {
    // Keeps an input row and its result together. With rows in1, out1, text, inserting after in1
    // gives out1 as the place, so the new row lands between out1 and text. An input row without a
    // result, and any other row, comes back as it was.
    if (IsInputMathWindow(row)) {
        KitThing* next = GetNext(row);
        if (IsOutputMathWindow(next)) return next;
    }
    return row;
}

// A null after means the end of the sheet. A row that could not be created gives null, and then
// nothing has been inserted.
KitThing* EZettelModuleWindow::InsertNewObject(int kind, bool open, KitThing* after) {
    KitThing* row = nullptr;
    switch (kind) {
    case EZettelDocument::KindHotLink:
        row = NewHotLinkWindow();
        break;
    case EZettelDocument::KindText:
        row = NewTextWindow(QDString(""));
        break;
    case EZettelDocument::KindMath:
        row = NewMathWindow(QDString(""), 0);
        break;
    default: {
        // Any other kind is the module type of a strip, which opens at once
        // when asked.
        if (kind < 0 || kind > 0xFFFF) return nullptr;
        EZettelContainer* strip = EZettelContainer::Factory(static_cast<unsigned short>(kind));
        // In the column of the other rows: the layout moves rows only up and
        // down, and a strip left where the factory made it would have its
        // left edge under the window's border.
        strip->Resize(DefaultObjectBox());
        strip->NewDocument();
        InsertAfter(after ? after : GetLast(), strip, true, true);
        if (open) {
            // The open message is queued and not sent directly, so the strip is already part of
            // the sheet when it is handled.
            KitMessage m(EZettelContainer::MsgOpen, strip, strip, strip->id);
            if (KitMessageQueue* q = MessageQueue()) q->Push(&m);
        }
        return strip;
    }
    }
    if (!row) return nullptr;
    InsertAfter(after ? after : GetLast(), row, true, true);
    return row;
}

KitThing* EZettelModuleWindow::UndoableInsertNewObject(int kind, bool open) {
    // Checked before BeginUndo, which drops the previous undo step: a refused insertion must not
    // cost the user that step.
    if (!InsertMemoryCheck(true)) return nullptr;
    BeginUndo();
    KitThing* row = nullptr;
    {
        // The inner block closes the draw pass before the undo group ends and the window is drawn.
        RowDrawPass bracket(this);
        // After the current row (after its result, for an input row); in a
        // text row at the cursor, which may split the row.
        row = InsertNewObject(kind, open, SplitTextMathWindowTwoLines(GetSelected(), true));
    }
    EndUndo();
    if (IsVisible()) Draw();
    return row;
}

// Puts row behind after, or behind its result if after is an input row. The undo record is written
// first, then the document list changes, then the window takes the row as a child. With relayout
// false the caller has to position the rows.
void EZettelModuleWindow::InsertAfter(KitThing* after, KitThing* row, bool relayout, bool cursorOnScreen) {
    if (!row) return;
    if (!CheckObject(row)) return;
    EZettelDocument* doc = Document();
    if (!doc) return;
    SetDirtyDocument();
    after = GetInsertAfterThing(after);
    if (after && row->fullRect.top != after->fullRect.bottom + 1) {
        KitRect r = row->fullRect;
        // Moves the row directly under its predecessor and keeps its height. If after ends at 80
        // and the row spans 10 to 30, dy is 81 - 10 = 71 and the row becomes 81 to 101.
        const short dy = static_cast<short>(after->fullRect.bottom + 1 - r.top);
        r.top = static_cast<short>(r.top + dy);
        r.bottom = static_cast<short>(r.bottom + dy);
        row->Resize(r);
    }
    // The test matters because AddUndo opens a group when there is none, and an insertion outside
    // a command would then start an undo step that nobody ends.
    if (undoGroup) {
        auto* record = new EZettelUndoAdd(this, after);
        record->Append(row);
        AddUndo(record);
    }
    doc->InsertAfter(after, row);
    Add(row, 0);
    // Must be read after the document has taken the row, since it decides between the two layouts
    // below.
    const bool last = GetLast() == row;
    if (relayout) {
        if (last) {
            if (CheckScrollBar()) PositionChildren(cursorOnScreen, false, 0);
        } else {
            PositionChildren(cursorOnScreen, false, 0);
            SetFocus(row, cursorOnScreen);
            return;
        }
    } else if (!last) {
        return;
    }
    // Only a row at the end gets this far. A strip there is followed by an empty text row even
    // when relayout is false; if that row cannot be made, InsertBefore ignores the null.
    if (IsMathWindowType(row)) {
        if (relayout) SetFocus(row, cursorOnScreen);
    } else if (IsContainerWindow(row)) {
        // The worksheet ends with an editable row.
        InsertBefore(nullptr, NewTextWindow(QDString("")));
    }
}

// A null before appends the row, and only then are the layout and the focus updated here. After an
// insertion further up, the caller does that.
void EZettelModuleWindow::InsertBefore(KitThing* before, KitThing* row) {
    if (!row) return;
    if (!CheckObject(row)) return;
    EZettelDocument* doc = Document();
    if (!doc) return;
    SetDirtyDocument();
    // Never between a result row and the input row after it... nor between
    // an input row and its result.
    if (IsOutputMathWindow(before)) {
        // With rows in1, out1, in2 and before = out1, the new row goes in front of in2 and the
        // first pair stays whole.
        KitThing* next = GetNext(before);
        if (IsInputMathWindow(next)) before = next;
    }
    if (undoGroup) {
        // The record names the row in front of the new one. It has to be looked up before the
        // document changes: afterwards GetLast() would be the new row itself.
        auto* record = new EZettelUndoAdd(this, before ? GetPrevious(before) : GetLast());
        record->Append(row);
        AddUndo(record);
    }
    doc->InsertBefore(before, row);
    Add(row, 0);
    if (!before) {
        CheckScrollBar();
        PositionChildren(false, false, 0);
        SetFocus(row, true);
    }
}

void EZettelModuleWindow::AddTextWindow(const QDString& text) { InsertBefore(nullptr, NewTextWindow(text)); }

// Swaps old for row in the document and in the window. With undo set and a group open the old row
// lives on in the records; otherwise it is deleted, so the caller must not use it afterwards. A
// null old is passed on to the document.
void EZettelModuleWindow::Replace(KitThing* old, KitThing* row, bool undo) {
    if (!row) return;
    if (!CheckObject(row)) return;
    EZettelDocument* doc = Document();
    if (!doc) return;
    Add(row, 0);
    // The focus passes to the new row while the old one is still in the window.
    if (old && GetSingleSelected() == old) SetFocus(row, false);
    SetDirtyDocument();
    if (!old) {
        doc->Replace(nullptr, row);
    } else {
        // Read before the swap, while old still has a place in the list. Both undo records use
        // this same reference, the removal first and then the addition.
        KitThing* reference = GetPrevious(old);
        doc->Replace(old, row);
        Remove(old, 0);
        UpdateMemberPointers(old);
        if (undo && undoGroup) {
            // The records keep the old row for the way back.
            auto* removed = new EZettelUndoRemove(this, reference);
            removed->Append(old);
            AddUndo(removed);
            auto* added = new EZettelUndoAdd(this, reference);
            added->Append(row);
            AddUndo(added);
        } else {
            delete old;
        }
    }
    if (KitScreen* scr = Screen()) scr->Invalidate(clientRect);
    CheckScrollBar();
    PositionChildren(false, false, 0);
    if (IsVisible()) Draw();
}

// ---- removing --------------------------------------------------------------------------

void EZettelModuleWindow::UpdateMemberPointers(KitThing* row) {
    // An open strip leaving the window is closed first.
    if (row && row == openStrip) FullCloseContainer();
    // Reads the row's type, so callers have to run this before they delete the row.
    if (row && row->type == EZettelDocument::KindHotLink)
        if (EZettelDocument* doc = Document()) doc->UpdateHotLinks();
}

// Leaves the document's list alone, so the row has to be taken out there separately. With remove
// set the row is deleted at once, otherwise it is handed to Destroy.
void EZettelModuleWindow::SafeDestroy(KitThing* row, bool remove) {
    if (!row) return;
    SetDirtyDocument();
    UpdateMemberPointers(row);
    if (remove) {
        Remove(row, 0);
        delete row;
    } else {
        Destroy(row);
    }
}

// Takes the row out of the window but keeps it alive, which an undo record needs. The row stays in
// the caller's care.
void EZettelModuleWindow::SafeRemove(KitThing* row) {
    if (!row) return;
    SetDirtyDocument();
    Remove(row, 0);
    UpdateMemberPointers(row);
}

void EZettelModuleWindow::DeleteObject(KitThing* row, int relayout, int focusNext, int undo) {
    EZettelDocument* doc = Document();
    if (!row || !doc) return;
    SetDirtyDocument();
    // Looked up now, because a removed row no longer has a successor.
    KitThing* following = relayout && focusNext ? GetNext(row) : nullptr;
    // Asking for undo is not enough: without an open group the row is deleted for good.
    if (undo && undoGroup) {
        auto* record = new EZettelUndoRemove(this, GetPrevious(row));
        record->Append(row);
        AddUndo(record);
        doc->Remove(row);
        Remove(row, 0);
        UpdateMemberPointers(row);
    } else {
        doc->Remove(row);
        Remove(row, 0);
        UpdateMemberPointers(row);
        delete row;
    }
    if (relayout && !PositionAfterDelete()) DisplayMemoryError(true);
    if (relayout && focusNext) {
        // If the deleted row was the last one, the focus goes to what is last now. That can be a
        // text row which PositionAfterDelete has just added.
        KitThing* to = following ? following : GetLast();
        if (to) {
            SetFocus(to, true);
            if (MathWindowQD* w = GetMathWindow(to)) w->SetCursorLocationToTextIndex(0, true);
        }
    }
}

void EZettelModuleWindow::Delete(KitThing* row, int relayout, int undo) {
    // The other half of a pair goes first, without layout or focus, so that both run once, when
    // the whole pair is gone.
    if (KitThing* match = GetMatchingMathWindow(row)) DeleteObject(match, 0, 0, undo);
    DeleteObject(row, relayout, 1, undo);
}

void EZettelModuleWindow::DeleteMathWindow() {
    KitThing* row = GetSelected();
    if (!row) return;
    BeginUndo();
    {
        RowDrawPass bracket(this);
        // A text row has its own way of being deleted; other rows go together with their partner.
        // The group opened above makes the pair one undo step.
        if (!IsTextMathWindow(row)) {
            if (KitThing* match = GetMatchingMathWindow(row)) DeleteObject(match, 0, 0, 1);
            DeleteObject(row, 1, 1, 1);
        } else {
            DeleteTextMathWindow(row);
        }
        if (KitScreen* scr = Screen()) scr->Invalidate(clientRect);
    }
    EndUndo();
}

// Returns false when memory is short, and the callers then report it. An emptied sheet gets a new
// text row if memory allows.
bool EZettelModuleWindow::PositionAfterDelete() {
    bool result = true;
    if (RowCount() == 0) {
        if (!MemoryCheck(kRowMemory, false, false)) return false;
        if (mainMemoryShort()) {
            DisplayMemoryError(true);
            result = false;
        } else {
            InsertBefore(nullptr, NewTextWindow(QDString("")));
        }
    }
    PositionChildren(true, false, 0);
    CheckScrollBar();
    if (!MemoryCheck(kRowMemory, false, false)) return false;
    EnsureTextAtBottom();
    return result;
}

// Keeps an editable row at the end: a result row or a strip in last place gets an empty text row
// after it. InsertBefore also moves the focus there.
void EZettelModuleWindow::EnsureTextAtBottom() {
    KitThing* last = GetLast();
    if (IsTextMathWindow(last) || IsInputMathWindow(last)) return;
    InsertBefore(nullptr, NewTextWindow(QDString("")));
}

void EZettelModuleWindow::DeleteAllMathWindow(bool destroy) {
    RowDrawPass bracket(this);
    // Handles what is still queued before the rows go, so that no message waits for a row about to
    // be deleted.
    processQueued();
    RemoveProgressWindow();
    evaluatedInputs.clear();
    EZettelDocument* doc = Document();
    if (doc) {
        doc->Clear();
        Clear_eZetFolder();
    }
    SetDirtyDocument();
    for (KitThing* c = first; c;) {
        // Fetched before the row is removed and perhaps deleted, when its own link can no longer
        // be followed.
        KitThing* next = c->next;
        if (EZettelDocument::IsRow(c)) {
            Remove(c, 0);
            UpdateMemberPointers(c);
            if (destroy) delete c;
        }
        c = next;
    }
    if (doc) doc->UpdateHotLinks();
    if (CheckScrollBar() && IsVisible()) Draw();
    processQueued();
    store_answer("0");
}

void EZettelModuleWindow::OnClearAll() {
    // Comes first, because undo records refer to rows that are about to be deleted.
    NullUndo();
    DeleteAllMathWindow(true);
    InsertNewObject(EZettelDocument::KindText, false, nullptr);
    // Must follow the deletion and the insertion, as both call SetDirtyDocument.
    windowFlags = static_cast<unsigned char>(windowFlags & ~FlagModified);
    if (KitScreen* scr = Screen()) scr->Invalidate(clientRect);
    if (IsVisible()) Draw();
    UpdateModeIndicators();
}

// ---- undo grouping ------------------------------------------------------------------------

void EZettelModuleWindow::BeginUndo() {
    // Inside an open group a further call only raises the count, so a command may call other
    // undoable commands and still be one step.
    if (undoGroup) {
        ++undoNesting;
        return;
    }
    if (mainFrame) mainFrame->SetUndoThing(nullptr);
    // When memory is short no group is opened. The old step is gone already, and the matching
    // EndUndo finds no group and returns.
    if (!MemoryCheck(kRowMemory, false, false)) return;
    undoGroup = new QDUndoGroup();
    undoNesting = 1;
    undoGroup->Add(new EZettelUndoBegin(this));
}

void EZettelModuleWindow::EndUndo() {
    if (!undoGroup) return;
    // Begin, Begin, End takes the nesting from 1 to 2 and back to 1 with the group still open; the
    // second End closes it.
    if (undoNesting > 1) {
        --undoNesting;
        return;
    }
    QDUndoGroup* group = undoGroup;
    undoGroup = nullptr;
    undoNesting = 0;
    // Edits a row's math window recorded itself belong to the same step.
    if (mainFrame) group->Add(mainFrame->TakeOwnershipUndoThing());
    // BeginUndo has put one record in already, so a length of 1 means that the command changed
    // nothing. Such a group is thrown away and not offered as a step.
    if (group->Length() > 1 && mainFrame) {
        group->Add(new EZettelUndoEnd(this));
        mainFrame->SetUndoThing(group);
    } else {
        group->Release();
        delete group;
    }
}

// Takes ownership of the record. Without a group it opens one, which stays open until an EndUndo;
// if memory is too short for that, the record is deleted.
void EZettelModuleWindow::AddUndo(QDUndoThing* record) {
    if (!record) return;
    if (!undoGroup) BeginUndo();
    if (!undoGroup) {
        delete record;
        return;
    }
    undoGroup->Add(record);
}

// Has to be called before the mode changes, as SetDecimalSelectVisitor does. Without an open group
// nothing is recorded.
void EZettelModuleWindow::RecordEvalMode(KitThing* row) {
    if (undoGroup && IsMathControlWindow(row)) AddUndo(new EZettelUndoEvalMode(static_cast<EZettelMathWindowQD*>(row)));
}

void EZettelModuleWindow::AddMainFrameUndo() {
    // Taking the main frame's record now, and not in EndUndo, keeps it ahead of the records that
    // the command adds later.
    if (undoGroup && mainFrame) undoGroup->Add(mainFrame->TakeOwnershipUndoThing());
}

// Drops the open group at whatever nesting, and the finished step as well. EndUndo calls still to
// come from the dropped group find none and return.
void EZettelModuleWindow::NullUndo() {
    if (undoGroup) {
        QDUndoGroup* group = undoGroup;
        undoGroup = nullptr;
        undoNesting = 0;
        group->Release();
        delete group;
    }
    if (mainFrame) mainFrame->SetUndoThing(nullptr);
}
