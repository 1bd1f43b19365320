// Evaluating the worksheet: each math input row goes through the CAS (the
// row window's Evaluate_AssistantOK) and its result is shown in the
// read-only result row directly below it. A walk from a row downwards feeds
// each row the previous result as "ans" and stops at the first failure.
#include "apps/ezettel/EZettelModuleWindow.h"

#include "apps/ezettel/EZettelUndo.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/shared/TextToMath.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasErrWin.h"
#include "mathedit/windows/MathWindowCommon.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

// A result the CAS answered with nothing: shown as its own error, since the
// row keeps the result it had and the walk must not go on as if it had one.
constexpr int kNoResultError = 4;

bool dropQueued(unsigned short type) {
    KitMessageQueue* q = KitThing::MessageQueue();
    return q && q->Purge(type) != 0;
}

} // namespace

KitThing* EZettelModuleWindow::newOutputRow() {
    // The row limit and the memory check report themselves.
    if (!InsertMemoryCheck(false)) return nullptr;
    auto* row = new EZettelMathWindowQD(DefaultObjectBox(), EZettelMathWindowQD::StyleResult, 0, 0, true,
                                        kRowMathLimit, kRowMathLimit);
    MathWindowQD* w = row->GetMathWindow();
    if (!w || !w->IsValid()) {
        delete row;
        DisplayMemoryError(true);
        return nullptr;
    }
    w->id = EZettelDocument::MathRowMathId;
    w->SetReadOnly(true);
    return row;
}

EZettelModuleWindow::EvaluatedInput* EZettelModuleWindow::evaluatedInputOf(KitThing* row) {
    for (EvaluatedInput& kept : evaluatedInputs)
        if (row && kept.row.Get() == row) return &kept;
    return nullptr;
}

void EZettelModuleWindow::KeepEvaluatedInput(KitThing* row) {
    MathWindowQD* w = GetMathWindow(row);
    if (!w || !IsInputMathWindow(row)) return;
    EvaluatedInput* kept = evaluatedInputOf(row);
    if (!kept) {
        // Rows gone from the worksheet leave their places to new ones.
        std::erase_if(evaluatedInputs, [](const EvaluatedInput& e) { return !e.row.Get(); });
        kept = &evaluatedInputs.emplace_back();
        kept->row = row;
    }
    w->SaveState(kept->state);
    kept->text = w->GetRawText(false);
}

void EZettelModuleWindow::recordEvaluatedInput(KitThing* row, const QDString& text) {
    if (!undoGroup || !IsOutputMathWindow(GetNext(row))) return;
    const EvaluatedInput* kept = evaluatedInputOf(row);
    if (kept && kept->text != text) AddUndo(new EZettelUndoInput(this, row, kept->state));
}

int EZettelModuleWindow::EvaluateMathWindow(EZettelMathWindowQD* row) {
    MathWindowQD* w = GetMathWindow(row);
    if (!w || IsOutputMathWindow(row)) return 0;
    const QDString text = w->GetRawText(false);
    // The result shown goes back with the input it was worked out from.
    recordEvaluatedInput(row, text);
    KitThing* next = GetNext(row);
    int answer = 0;
    if (text.IsEmpty()) {
        if (IsOutputMathWindow(next)) DeleteObject(next, 1, 1, 1);
        answer = 1;
    } else {
        QDString result;
        if (!row->Evaluate_AssistantOK(result, false, false)) {
            // The row window has shown the error and placed the cursor.
            MoveFocusTree(w);
            return 0;
        }
        if (result.IsEmpty()) {
            CasErrWin(kNoResultError);
            MoveFocusTree(w);
            return 0;
        }
        if (IsOutputMathWindow(next)) {
            answer = ChangeMathWindow(next, result);
        } else {
            CLinearMathObject object = QDString_to_CalcModeLinearMathObject(result, true, false, false);
            if (!object.IsValidObject()) return 0;
            KitThing* output = newOutputRow();
            if (!output) return 0;
            const bool set = SetMathWindow(GetMathWindow(output), object);
            fitNewRow(output);
            // A walk lays the rows out once, at its end.
            InsertAfter(row, output, !walking, !walking);
            if (walking) walkNeedsLayout = true;
            MoveFocusTree(w);
            if (!set) CasErrWin(kNoResultError);
            answer = set ? 1 : 0;
        }
    }
    if (answer) KeepEvaluatedInput(row);
    // A walk through the worksheet draws once, at its end.
    if (!walking) {
        if (KitScreen* scr = Screen()) scr->Invalidate(fullRect);
        if (IsVisible()) Draw();
    }
    return answer;
}

int EZettelModuleWindow::EvaluateSheet(KitThing* start, bool single, bool resetModes) {
    KitThing* from = FindDocumentObject(start);
    // The previous answer: the result row itself, else the last result
    // above the row, else 0.
    QDString previous("0");
    if (from) {
        for (KitThing* r = GetFirst(); r; r = GetNext(r)) {
            if (IsOutputMathWindow(r)) previous = GetMathWindow(r)->GetRawText(false);
            if (r == from) break;
        }
    } else {
        from = GetFirst();
    }
    store_answer(previous.Text());

    bool ok = true;
    walkNeedsLayout = false;
    KitThing* last = nullptr;
    for (KitThing* r = from; r;) {
        if (!IsInputMathWindow(r)) {
            r = GetNext(r);
            continue;
        }
        auto* row = static_cast<EZettelMathWindowQD*>(r);
        MathWindowQD* w = GetMathWindow(row);
        // One row takes the focus; a walk leaves it where it is until the
        // end (or the failing row, which takes it), so that the worksheet
        // does not scroll through every row.
        if (single && GetCurrentFocus() != w) SetFocus(row, false);
        if (resetModes) {
            // The reset changes only a row set to exact or decimal.
            if (row->evalMode == EvalExact || row->evalMode == EvalDecimal) RecordEvalMode(row);
            row->ResetEvalMode();
        }
        last = row;
        walking = !single;
        const int evaluated = EvaluateMathWindow(row);
        walking = false;
        if (!evaluated) {
            ok = false;
            break;
        }
        if (single) break;
        if (dropQueued(MathMsgContentsChanged)) SetDirtyDocument();
        if (dropQueued(MathMsgResized)) walkNeedsLayout = true;
        // The row's result (when it made one) is skipped with the row.
        r = GetNext(GetInsertAfterThing(row));
    }
    if (!ok) {
        finishWalk(!single);
        return 0;
    }

    KitThing* focus = nullptr;
    if (!last) {
        focus = InsertNewObject(EZettelDocument::KindMath, false, GetLast());
    } else {
        MathWindowQD* w = GetMathWindow(last);
        if (w && w->content.IsValidObject() && w->content->m_length == 0) {
            focus = last;
        } else {
            KitThing* after = GetNext(GetInsertAfterThing(last));
            if (IsInputMathWindow(after)) {
                focus = after;
            } else if (after) {
                focus = NewMathWindow(QDString(""), 0);
                if (focus) {
                    InsertBefore(after, focus);
                    walkNeedsLayout = true;
                }
            } else {
                focus = InsertNewObject(EZettelDocument::KindMath, false, GetLast());
            }
        }
    }
    // Laid out before the focus moves, so that it scrolls to where the row is.
    if (walkNeedsLayout) {
        walkNeedsLayout = false;
        PositionChildren(false, true, 0);
        CheckScrollBar();
    }
    if (focus) SetFocus(focus, true);
    finishWalk(!single);
    return 1;
}

void EZettelModuleWindow::finishWalk(bool walked) {
    if (walkNeedsLayout) {
        walkNeedsLayout = false;
        PositionChildren(true, true, 0);
        CheckScrollBar();
    }
    if (!walked || !IsVisible()) return;
    if (KitScreen* scr = Screen()) scr->Invalidate(fullRect);
    Draw();
}

void EZettelModuleWindow::UpdateDecimalDisplay() {
    KitThing* input = GetSelectedInput();
    KitThing* output = input ? GetNext(input) : nullptr;
    if (!IsOutputMathWindow(output)) return;
    MathWindowQD* w = GetMathWindow(output);
    if (!w || !w->UpdateOBCDDisplay(true)) return;
    if (KitThing* focus = GetCurrentFocus()) RequestCursorOnScreen(focus);
    if (KitScreen* scr = Screen()) scr->Invalidate(clientRect);
    if (IsVisible()) Draw();
}

// ---- the commands that evaluate -------------------------------------------------

void EZettelModuleWindow::OnEvaluate(KitThing* source) {
    BeginUndo();
    EvaluateSheet(source, false, true);
    EndUndo();
}

void EZettelModuleWindow::OnEvaluateRow() {
    BeginUndo();
    KitThing* row = GetSingleSelected();
    if (row && row->type == EZettelDocument::KindHotLink)
        UpdateHotlink(row, true);
    else if (KitThing* input = GetSelectedInput())
        EvaluateSheet(GetMathWindow(input), true, true);
    EndUndo();
}

void EZettelModuleWindow::OnDecimalButton() {
    KitThing* input = GetSelectedInput();
    if (!input) {
        UpdateModeIndicators();
        return;
    }
    BeginUndo();
    RecordEvalMode(input);
    static_cast<EZettelMathWindowQD*>(input)->ToggleEvalMode();
    EvaluateSheet(GetMathWindow(input), true, false);
    EndUndo();
}

void EZettelModuleWindow::OnSettingsChanged(int setting) {
    if (setting != 1907 && setting != 1911) return;
    UpdateModeIndicators();
    FlagsFromSystem();
    UpdateDecimalDisplay();
}
