/*
 * Swaps recorded worksheet state with the current state, so that running the same record again
 * reverses it. The view markers take turns at capturing and restoring, the row record moves rows
 * in and out of the document and changes their owner as it does, and the remaining records
 * exchange a math window's content, an evaluation mode or a link's text. The window and the things
 * in it are mostly held through references that are tested before use, so a record whose target is
 * gone does nothing.
 */
#include "apps/ezettel/EZettelUndo.h"

#include "apps/ezettel/EZettelContainer.h"
#include "apps/ezettel/EZettelModuleWindow.h"
#include "apps/ezettel/EZettelSelect.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/main/LinkableMathWindow.h"
#include "apps/shared/TextToMath.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"

// ---- view state ------------------------------------------------------------------

EZettelUndoState::EZettelUndoState(EZettelModuleWindow* w) : window(w) { EndUndo(); }

EZettelUndoState::~EZettelUndoState() { delete focusState; }

EZettelModuleWindow* EZettelUndoState::Window() const { return static_cast<EZettelModuleWindow*>(window.Get()); }

// Window and marker are kept, so the record can capture again on its next turn. The scroll
// position may stay stale, because it is read only while hadScrollBar is set.
void EZettelUndoState::Clear() {
    delete focusState;
    focusState = nullptr;
    focus = nullptr;
    openStrip = nullptr;
    modified = false;
    hadScrollBar = false;
}

// Also run by the constructor, so a begin marker holds the view from before the step without a
// separate call.
void EZettelUndoState::EndUndo() {
    EZettelModuleWindow* w = Window();
    if (!w) return;
    client = w->clientRect;
    modified = w->IsModified();
    openStrip = w->OpenStrip();
    focus = w->GetCurrentFocus();
    delete focusState;
    focusState = nullptr;
    if (KitThing* f = focus.Get()) {
        // The focused thing answers by writing a new state through this pointer. It was set to
        // null just before, so a thing that does not answer leaves null, which BeginUndo tests.
        KitMessage ask(MsgSaveInputState, f, w);
        ask.pointer = &focusState;
        f->Message(ask);
    }
    w->CheckAutoScroll();
    // A scroll bar shows as a client area that ends more than one pixel short of the full one.
    // With a full right edge of 200, a client edge of 199 means no bar and 185 means there is one.
    hadScrollBar = w->clientRect.right < w->fullRect.right - 1;
    if (hadScrollBar) w->GetVScrollInfo(&scroll);
}

// Runs from the outside in: strip, row layout, scroll position, then focus and cursor. Each step
// relies on the ones before it being settled.
void EZettelUndoState::BeginUndo() {
    EZettelModuleWindow* w = Window();
    if (!w) return;
    if (modified)
        w->windowFlags |= EZettelModuleWindow::FlagModified;
    else
        w->windowFlags = static_cast<unsigned char>(w->windowFlags & ~EZettelModuleWindow::FlagModified);
    restoreOpenStrip(w);
    w->PositionChildren(true, false, 0);
    // A true answer calls for a second layout, and the old scroll position is put back only after
    // that.
    if (w->CheckScrollBar()) w->PositionChildren(true, false, 0);
    if (hadScrollBar) w->ResetVScroll(scroll);
    // The focus goes back to a row's math window still in the sheet, or to
    // the selection across rows, with the state it had.
    if (KitThing* f = focus.Get()) {
        // Null when the focused thing belongs to no row in the sheet. If it is not the selection
        // either, the focus stays where it is and Clear drops the saved input state.
        KitThing* row = w->FindDocumentObject(f);
        if (row) w->SetFocus(row, true);
        if (row || f == static_cast<KitThing*>(w->Selection())) {
            if (!row) w->MoveFocusTree(f);
            if (focusState) focusState->Restore();
            w->ChangeObjectIndicator(f);
        }
    }
    Clear();
    w->UpdateModeIndicators();
    if (w->IsVisible()) w->Draw();
}

void EZettelUndoState::restoreOpenStrip(EZettelModuleWindow* w) {
    auto* recorded = dynamic_cast<EZettelContainer*>(openStrip.Get());
    // A strip the step took out of the worksheet is not reopened.
    if (recorded && recorded->parent != w) recorded = nullptr;
    // Also covers no strip recorded and none open. With none recorded but one open, the open one
    // is closed below.
    if (recorded == w->OpenStrip()) return;
    // Closing saves the open application's data into its own strip; opening
    // puts the recorded strip's data back into main memory.
    if (recorded)
        w->OpenContainer(recorded);
    else
        w->FullCloseContainer();
    // The step was the worksheet's: it stays in front.
    if (w->mainFrame && w->mainFrame->ActiveWindow() != w) w->mainFrame->ShowWindow(w, true);
}

// In a group the begin marker starts as restoring and the end marker as capturing. The first Undo
// thus restores the view from before the step and records the one after it; both markers flip, and
// the next Undo does the reverse. A plain record still at MarkerNew captures.
void EZettelUndoState::Undo() {
    EZettelModuleWindow* w = Window();
    if (!w || !w->mainFrame) return;
    w->mainFrame->ShowWindow(w, true);
    if (marker == MarkerRestores) {
        BeginUndo();
        marker = MarkerCaptures;
    } else {
        EndUndo();
        marker = MarkerRestores;
    }
}

// ---- rows -------------------------------------------------------------------------

EZettelUndoDoc::EZettelUndoDoc(EZettelModuleWindow* w, KitThing* ref, unsigned char at)
    : where(at), reference(ref), window(w) {}

// Rows that are in the worksheet belong to it, so only the list is emptied then.
EZettelUndoDoc::~EZettelUndoDoc() {
    if (where == RowsOut) deleteRows();
    rows.Clear();
}

EZettelModuleWindow* EZettelUndoDoc::Window() const { return static_cast<EZettelModuleWindow*>(window.Get()); }

// Relies on Get taking each row off the list as it answers it, which also ends the loop.
void EZettelUndoDoc::deleteRows() {
    while (auto* row = static_cast<KitThing*>(rows.Get())) delete row;
}

// Append rows in document order, since UndoRemove chains them one after another.
void EZettelUndoDoc::Append(KitThing* row) {
    if (!row) return;
    rows.Append(row);
    hasRows = true;
}

void EZettelUndoDoc::Undo() {
    if (where == RowsIn) {
        UndoAdd();
        where = RowsOut;
    } else {
        UndoRemove();
        where = RowsIn;
    }
}

// Takes the rows out of the window and the document but does not delete them. They stay in the
// list for the way back.
void EZettelUndoDoc::UndoAdd() {
    EZettelModuleWindow* w = Window();
    if (!hasRows || !w) return;
    QDListIterator it(&rows);
    for (auto* row = static_cast<KitThing*>(it.Head()); row; row = static_cast<KitThing*>(it.Next())) {
        w->SafeRemove(row);
        if (EZettelDocument* doc = w->Document()) doc->Remove(row);
    }
}

void EZettelUndoDoc::UndoRemove() {
    EZettelModuleWindow* w = Window();
    EZettelDocument* doc = w ? w->Document() : nullptr;
    if (!hasRows || !doc) return;
    KitThing* after = reference;
    QDListIterator it(&rows);
    for (auto* row = static_cast<KitThing*>(it.Head()); row; row = static_cast<KitThing*>(it.Next())) {
        doc->InsertAfter(after, row);
        w->Add(row, 0);
        // Each row becomes the anchor of the next. With reference A and rows B, C the sheet reads
        // A, B, C; inserting both after A would give A, C, B.
        after = row;
    }
    w->SetDirtyDocument();
}

void EZettelUndoDoc::Release() {
    // Must come before Clear, which forgets the rows without deleting them.
    if (where == RowsOut) deleteRows();
    Clear();
}

void EZettelUndoDoc::Clear() {
    rows.Clear();
    reference = nullptr;
    hasRows = false;
}

// ---- a math window ------------------------------------------------------------------

EZettelUndoMathState::EZettelUndoMathState(MathWindowQD* w) : mathWindow(w) {
    if (w) w->SaveState(snapshot);
}

EZettelUndoMathState::EZettelUndoMathState(MathWindowQD* w, const MathStateQD& before)
    : mathWindow(w), snapshot(before) {}

void EZettelUndoMathState::Undo() {
    auto* w = static_cast<MathWindowQD*>(mathWindow.Get());
    // Nothing is restored from a snapshot that was never filled, as when the record was made
    // without a window.
    if (!w || !(snapshot.flags & MathStateQD::HoldsState)) return;
    MathStateQD now;
    // Saved before the restore overwrites it; this becomes the snapshot for the next Undo.
    w->SaveState(now);
    w->RestoreState(snapshot, true);
    snapshot = now;
    if (KitScreen* scr = KitThing::Screen()) scr->Invalidate(w->clientRect);
}

// ---- a math row's evaluated input -------------------------------------------------------

EZettelUndoInput::EZettelUndoInput(EZettelModuleWindow* w, KitThing* r, const MathStateQD& input)
    : EZettelUndoMathState(EZettelModuleWindow::GetMathWindow(r), input), window(w), row(r) {}

void EZettelUndoInput::Undo() {
    // The swap comes first, because the worksheet then takes the input the row shows.
    EZettelUndoMathState::Undo();
    if (auto* w = static_cast<EZettelModuleWindow*>(window.Get())) w->KeepEvaluatedInput(row.Get());
}

// ---- a math row's evaluation mode -------------------------------------------------------

EZettelUndoEvalMode::EZettelUndoEvalMode(EZettelMathWindowQD* r) : row(r) {
    if (r) mode = r->evalMode;
}

void EZettelUndoEvalMode::Undo() {
    auto* r = static_cast<EZettelMathWindowQD*>(row.Get());
    if (!r) return;
    // With 0 recorded and the row at 1, the row gets 0 and the record keeps 1 for the redo.
    const unsigned char now = r->evalMode;
    r->evalMode = mode;
    mode = now;
}

// ---- a hot link ------------------------------------------------------------------------

namespace {

// Null for a null row, a row of another kind, or a hot link whose math window is not linkable.
LinkableMathWindow* linkOf(KitThing* row) {
    auto* hot = dynamic_cast<EZettelHotlinkWindowQD*>(row);
    return hot ? dynamic_cast<LinkableMathWindow*>(hot->GetMathWindow()) : nullptr;
}

} // namespace

EZettelUndoHotlink::EZettelUndoHotlink(EZettelModuleWindow* w, EZettelHotlinkWindowQD* r) : window(w), row(r) {
    if (w && r)
        if (LinkableMathWindow* link = linkOf(r))
            if (LinkableMathString* s = link->LinkedString()) text = s->GetString();
}

void EZettelUndoHotlink::Clear() {
    text = QDString();
    row = nullptr;
    window = nullptr;
}

void EZettelUndoHotlink::Undo() {
    LinkableMathWindow* link = window.Get() ? linkOf(row.Get()) : nullptr;
    if (!link) return;
    LinkableMathString* s = link->LinkedString();
    // Read before the content is replaced; it becomes the text for the next Undo.
    const QDString now = s ? s->GetString() : QDString();
    CLinearMathObject object = QDString_to_LinearMathObject(text, false, false, true);
    if (object.IsValidObject()) link->SetMathObject(object, true);
    // A selection made in the old content has no meaning in the new one. If the link has the
    // focus, its cursor goes behind the last character: index 5 for five characters.
    link->hasSelection = 0;
    if (link->status & KitThing::StatusCurrent) link->SetCursorLocationToTextIndex(link->GetRawText(false).CharCount(), true);
    text = now;
    // The link follows the restored content without a record of its own.
    if (auto* w = static_cast<EZettelModuleWindow*>(window.Get())) w->UpdateHotlink(row.Get(), false);
}
