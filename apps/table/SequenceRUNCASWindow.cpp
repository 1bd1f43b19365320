/*
 * Takes an entry from its line, through the rewrite and the CAS, to an output line in the history.
 * EvaluateMathWindow decides what a confirmed line means: a finished line becomes the stored
 * answer, an empty entry repeats an earlier one, and other entries go to EvaluateEntry. That
 * method calls Evaluate for the result text and touches the history only after the text has become
 * a valid math object. Message sorts commands from other messages and passes on what it does not
 * use. The text field and the table button may still be null, so code that uses them tests first.
 */
#include "apps/table/SequenceRUNCASWindow.h"

#include <algorithm>
#include <vector>

#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/shared/SequenceToolbarArt.h"
#include "apps/shared/TextToMath.h"
#include "apps/table/SequenceEditorWindow.h"
#include "apps/table/SequenceMenus.h"
#include "apps/table/SequenceStringConvert.h"
#include "apps/table/TableDialogHooks.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasErrWin.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/SystemFlags.h"
#include "toolkit/widgets/ToolbarButtons.h"

namespace {

// recall_error_msg gets only a pointer and no size, so each message has to fit in this many bytes
// with its terminator.
constexpr size_t kSeqErrorText = 30720;

// Null when there is no presentation manager, so a caller must compare against a pointer it knows
// to be set.
KitThing* SeqCalcInput() {
    KitPresentationManager* pm = KitThing::Presentation();
    return pm ? pm->inputThing : nullptr;
}

} // namespace

SequenceRUNCASWindow::SequenceRUNCASWindow(const KitRect& rect, QDMainFrame* frame)
    : RUNCASModuleWindow(rect, frame, "system", "seq_hist") {
    textField = new QDResizableLineEdit(TextFieldRect(), "", kTextFieldId, 0x2102, 1365);
    textField->status |= 32;
    Add(textField, 0);
    type = kModuleType;
    // Runs this class's Resize now that textField exists, which cuts the history area and places
    // the field.
    Resize(fullRect);
}

KitRect SequenceRUNCASWindow::TextFieldRect() const {
    // The strip is the lowest 23 rows at full width: a bottom of 300 puts its top at 277.
    return KitRect(fullRect.left, static_cast<short>(fullRect.bottom - kTextFieldHeight), fullRect.right,
                   fullRect.bottom);
}

void SequenceRUNCASWindow::InitClient() {
    RUNCASModuleWindow::InitClient();
    clientRect.bottom = static_cast<short>(clientRect.bottom - kTextFieldHeight);
}

void SequenceRUNCASWindow::Resize(KitRect r) {
    RUNCASModuleWindow::Resize(r);
    // The history keeps clear of the text field's strip.
    const short limit = static_cast<short>(fullRect.bottom - kTextFieldHeight);
    // Measured against fullRect, so a client area that InitClient has already shortened is not
    // shortened a second time. The children are placed again only when the height changed here.
    if (clientRect.bottom > limit) {
        clientRect.bottom = limit;
        PositionChildren();
    }
    // The member starts as null, so a Resize that comes before the field is created skips it.
    if (textField)
        textField->Resize(TextFieldRect());
}

void SequenceRUNCASWindow::OnGetFocus() {
    flags |= FlagFocus;
    // The button has the indexes 0 to 4, matching commands 3104 to 3108; the clamp keeps a stored
    // value outside them from reaching it.
    if (tableButton)
        tableButton->SetIndex(std::clamp(Table(), 0, 4));
    UpdateSetup();
}

void SequenceRUNCASWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    // Without a QDWindow toolbar tableButton stays null, which is why its other users test it.
    if (!toolbar)
        return;
    tableButton = NewSequenceTableButton();
    toolbar->AddToolbarButton(tableButton, 0);
    AddToolbarButtons(toolbar,
                      {{210, &gbSequenceEditor, "ModSeqEditor"},
                       {1905, &gbGraphViewWindow, "VWindow"},
                       {3006, &gbGraphTableRange, "TableRange"}},
                      0);
}

KitMenuDescriptionML* SequenceRUNCASWindow::GetMenuDescriptionML() {
    // Built on the first call and kept for the whole run, so all windows of this class share one
    // menu description.
    static KitMenuDescriptionML* bar =
        BuildSequenceMenu({SequenceEditMenu(), SequenceTermMenu(), SequenceInitialMenu(), SequenceCalcMenu()});
    return bar;
}

bool SequenceRUNCASWindow::Evaluate(EZettelMathWindowQD* line, QDString& result, bool selectionOnly) {
    PreserveAllFlags keep;
    // Cleared before the first return, so a false answer for a missing, read-only or empty line
    // leaves no old text with the caller.
    result = QDString("");
    MathWindowQD* math = line ? line->GetMathWindow() : nullptr;
    if (!math || line->IsReadOnlyLine())
        return false;
    QDString text = math->GetRawText(selectionOnly);
    if (text.IsEmpty())
        return false;
    CalcBusyDispON();
    const int calc = alg_get_calc_mode();
    int switched = 0;
    // The line's own mode wins over the global one for this evaluation. The calculation mode and
    // the set-up flag move together. switched remembers the direction: a decimal line under mode 0
    // sets mode 1 and switched 2, which later leads back to 0.
    if (line->evalMode == EvalDecimal && calc == 0) {
        alg_set_calc_mode(1);
        SetGSETUP_FLAG(GSETUP_DECIMAL, 1);
        switched = 2;
    } else if (line->evalMode == EvalExact && calc == 1) {
        alg_set_calc_mode(0);
        SetGSETUP_FLAG(GSETUP_DECIMAL, 0);
        switched = 1;
    }
    // The return value is not needed: when nothing was rewritten, text is still what was typed and
    // is evaluated as such.
    StringConvert(text);
    int error = 0, position = 0;
    {
        // The answer is turned into text while the line's mode still applies, and the inner block
        // ends e before the mode is set back.
        QDExpression e(text, &error, 1, &position, 1);
        if (!error)
            result = e.AsString(&error);
    }
    // No return lies between the switch and this point. A new early exit above would leave the
    // global mode changed and the busy display on.
    if (switched) {
        const int back = switched == 2 ? 0 : 1;
        alg_set_calc_mode(back);
        SetGSETUP_FLAG(GSETUP_DECIMAL, back);
    }
    CalcBusyDispOFF();
    if (!error && !result.IsEmpty()) {
        store_answer(result.Text());
        return true;
    }
    // Error 134 ends quietly, without an error window.
    if (error == 134)
        return false;
    // An answer of 1000 from the error window ends here, before the cursor is moved or a message
    // becomes the result.
    if (CasErrWin(error) == 1000)
        return false;
    if (position)
        math->SetCursorLocationToTextIndex(static_cast<short>(position), true);
    // These three errors answer true with their message as the result, so EvaluateEntry shows it
    // like an answer. store_answer is not reached, so the message does not replace the stored
    // answer.
    if (error == 4 || error == 15 || error == 17) {
        std::vector<char> message(kSeqErrorText, 0);
        recall_error_msg(message.data(), error);
        result = QDString(message.data());
        return true;
    }
    return false;
}

bool SequenceRUNCASWindow::EvaluateEntry(EZettelMathWindowQD* line, KitThing* next) {
    MathWindowQD* inner = line->GetMathWindow();
    inner->SetCursorLocationToTextIndex(0, true);
    inner->HideCursor();
    QDString answer;
    if (!Evaluate(line, answer, true) || answer.IsEmpty())
        return false;
    // Parsed before CheckHistory, so text that gives no valid object leaves the history alone.
    CLinearMathObject result = QDString_to_LinearMathObject(answer, false, true, false);
    if (!result.IsValidObject())
        return false;
    if (!CheckHistory(0, answer.CharCount(), next, result))
        return false;
    evaluated = 1;
    // The output line comes before StoreHistory so that the saved history includes it. GetNext is
    // asked again afterwards instead of using next, which was read before the output was made.
    const int shown = MakeOutputMathWindow(next, result, line->evalMode);
    StoreHistory();
    if (shown == 0)
        SetFocus(GetNext(line));
    return true;
}

int SequenceRUNCASWindow::EvaluateMathWindow(EZettelMathWindowQD* line) {
    if (!line)
        return 0;
    MathWindowQD* inner = line->GetMathWindow();
    KitThing* next = GetNext(line);
    KitThing* second = next ? GetNext(next) : nullptr;
    if (line->IsReadOnlyLine()) {
        // Confirming a read-only line evaluates nothing: its text becomes the stored answer and
        // the focus moves on.
        const QDString text = RemoveSelect(inner->GetRawText(true));
        if (store_answer(text.Text()) != 0) {
            ErrWin(4, 0);
            return 0;
        }
        SetFocus(next);
        return 1;
    }
    if (!inner->GetRawText(true).IsEmpty())
        return EvaluateEntry(line, next) ? 1 : 0;
    // With an evaluation already done and fewer than two lines below, an empty entry only passes
    // the focus on.
    if (!second && evaluated) {
        SetFocus(next);
        return 1;
    }
    // An empty entry takes the entry above it again.
    KitThing* above = GetPrevious(line);
    // Two steps back, because the line directly above is taken for the output of the earlier
    // entry.
    above = above ? GetPrevious(above) : nullptr;
    auto* previous = dynamic_cast<EZettelMathWindowQD*>(above);
    if (!previous || previous->GetMathWindow()->GetRawText(true).IsEmpty())
        return 0;
    if (KitScreen* scr = Screen())
        scr->BeginDraw(this);
    // The clone gives this line its own content, so editing it later leaves the earlier entry
    // unchanged.
    inner->SetMathObject(CLinearMathObject(previous->GetMathWindow()->content->Clone()), true);
    if (KitScreen* scr = Screen())
        scr->EndDraw();
    return EvaluateEntry(line, next) ? 1 : 0;
}

unsigned short SequenceRUNCASWindow::Message(const KitMessage& m) {
    const unsigned short t = m.type;
    // Only copies the changed expression into the text field; the base class still gets the
    // message.
    if (t == 3855 && m.source && m.source->type == 88) {
        if (auto* math = dynamic_cast<MathWindowQD*>(m.source)) {
            const QDString text = math->GetExpressionText(false);
            if (!text.IsEmpty() && textField) {
                textField->DataSet(text.Text());
                textField->Redraw();
            }
        }
        return RUNCASModuleWindow::Message(m);
    }
    // A command carries its id above the low four bits, which must be 8 once 128 is taken off. Id
    // 210 arrives as 128 + 210 * 16 + 8 = 3496, and (3496 - 128) >> 4 gives 210 again.
    if (t >= 128 && ((t - 128) & 15) == 8) {
        const unsigned short id = static_cast<unsigned short>((t - 128) >> 4);
        switch (id) {
        case 210:
        case 3006:
            ReplaceModuleWindow(static_cast<short>(id), nullptr, 1, false);
            return 0;
        case 3104:
        case 3105:
        case 3106:
        case 3107:
        case 3108:
            // Id 3106 selects table 2. The choice is stored before the module window is replaced.
            Table(id - 3104);
            ReplaceModuleWindow(static_cast<short>(id), nullptr, 1, false);
            return 0;
        case 1030:
            // Selects within the text field only while it has the input; otherwise the base class
            // handles the command.
            if (textField && SeqCalcInput() == static_cast<KitThing*>(textField)) {
                textField->SelectAll();
                return 0;
            }
            break;
        case 1914: {
            const unsigned short answer =
                tableDialogHooks().confirmClearAll ? tableDialogHooks().confirmClearAll() : ClearAll();
            // Any answer but 1002 keeps everything, and the command counts as handled either way.
            if (answer == 1002) {
                if (textField)
                    textField->DataSet("");
                DeleteAllMathWindow();
                if (!lines.empty())
                    SetFocus(lines.front());
                // The stored table and the button are reset together, so the button does not show
                // an old choice.
                Table(0);
                if (tableButton)
                    tableButton->SetIndex(0);
            }
            return 0;
        }
        default:
            if (id >= 3159 && id <= 3182) {
                EchoMenuString(GetMenuDescriptionML(), id);
                return 0;
            }
            break;
        }
    }
    return RUNCASModuleWindow::Message(m);
}
