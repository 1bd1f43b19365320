/*
 * Builds a modal dialog with two number fields, fills them from stored system reals and writes
 * each value back once it has passed its check. RunSetInterval creates the dialog, runs it and
 * returns its answer; CheckAndWrite sends the start and then the step through CheckData, which
 * evaluates, tests and stores. Message stands in front of the base dialog and picks out an outside
 * close, the first focus and the keys that move between the fields. Field indexes are 0 for the
 * start and 1 for the step, while CheckData takes 1 and 2.
 */
#include "apps/graph-app/SetInterval.h"

#include "apps/graph/ViewWindow.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "numbers/CalRelations.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitMessage.h"

namespace {

const char kSiHStart[3] = {'\xE4', '\x94', 0};
const char kSiHStep[3] = {'\xE4', '\x95', 0};

// The stored value of name, else of fallback (when given), else dflt.
obcd SiInitial(const char* name, const char* fallback, int dflt) {
    obcd v{};
    if (ReadSystemRealData(name, &v) == 0) return v;
    if (fallback && ReadSystemRealData(fallback, &v) == 0) return v;
    Cal_setn_OBC(dflt, &v);
    return v;
}

} // namespace

SetInterval::SetInterval(bool closeFlag)
    : InputDialogFields(0, 1, GetLangText(653), KeypadBehind), closeFlag(closeFlag) {
    const KitRect c = clientRect;
    AddLabel(static_cast<short>(c.left + 2), static_cast<short>(c.top + 5), GetLangText(654));
    AddLabel(static_cast<short>(c.left + 2), static_cast<short>(c.top + 32), GetLangText(655));
    char start[64] = {}, step[64] = {};
    InputDialogValueText(SiInitial(kSiHStart, ViewWindowRealName(0), 0), start, sizeof start);
    // The step has no fallback name, so it begins at 1 when nothing is stored; the start tries the
    // view window's first real before it settles for 0.
    InputDialogValueText(SiInitial(kSiHStep, nullptr, 1), step, sizeof step);
    LineEdit* first = AddField(KitRect(static_cast<short>(c.left + 118), static_cast<short>(c.top + 2),
                                       static_cast<short>(c.left + 304), static_cast<short>(c.top + 27)),
                               start, kHStartId);
    AddField(KitRect(static_cast<short>(c.left + 118), static_cast<short>(c.top + 29), static_cast<short>(c.left + 304),
                     static_cast<short>(c.top + 54)),
             step, kHStepId);
    SetDefaultFocus(first);
    AddOkCancel();
}

void SetInterval::FocusSelected(int index) {
    FocusField(index);
    if (LineEdit* f = Field(index)) f->SelectAll();
}

int SetInterval::CheckData(int field) {
    const int index = field == 1 ? 0 : 1;
    LineEdit* f = Field(index);
    const char* text = f ? f->GetText() : nullptr;
    obcd value{};
    int error = 0;
    if (!text || !text[0]) {
        error = 2;
    } else {
        error = ExecuteToOBCD(text, value, 1);
        if (error == 0) {
            // Both values must pass the range check, but only the step is compared with 0: a width
            // of 0 or below ends as error 51.
            if (Check1e98(value) != 0) error = 51;
            else if (index == 1) {
                obcd zero{};
                Cal_setn_OBC(0, &zero);
                if (Cal_relat(&value, &zero) != RGT) error = 51;
            }
        }
        // Creating is tried only after writing has failed, so error 4 means that neither worked.
        // The test of error in front keeps a rejected value out of the store.
        if (error == 0 && WriteSystemRealData(index == 0 ? kSiHStart : kSiHStep, &value) != 0 &&
            CreateSystemReal(index == 0 ? kSiHStart : kSiHStep, &value) != 0)
            error = 4;
    }
    if (error) {
        ErrWin(error, 0);
        FocusField(index);
    }
    return error;
}

int SetInterval::CheckAndWrite() {
    // HStart is stored as soon as it passes, even when HStep then fails.
    if (CheckData(1) != 0 || CheckData(2) != 0) return 0;
    return 1;
}

unsigned short SetInterval::Message(const KitMessage& m) {
    if (m.type == MsgClose && closeFlag) {
        // Closed from outside (the program quits or switches): the caller
        // learns it was not the user's answer.
        const unsigned short r = QDDialog::Message(m);
        return r == 1000 ? kClosed : r;
    }
    if (m.type == MsgGainFocus && firstFocus) {
        // The flag drops before the base class runs, so a focus message arriving meanwhile is not
        // taken for the first one again.
        firstFocus = false;
        const unsigned short r = InputDialogFields::Message(m);
        if (LineEdit* f = Field(0)) f->SelectAll();
        return r;
    }
    if (m.type >= 128) {
        // Field messages carry the id above the low four bits: 1740 gives (1740 - 128) >> 4 = 100,
        // the start field, and 1740 & 15 = 12.
        const unsigned short id = static_cast<unsigned short>((m.type - 128) >> 4);
        const unsigned short n = static_cast<unsigned short>(m.type & 15);
        // The cursor keys and EXE go from field to field; nothing is
        // evaluated before OK.
        if (id == kHStartId && n >= 11 && n <= 13) {
            FocusSelected(1);
            return 0;
        }
        if (id == kHStepId && (n == 11 || n == 12)) {
            FocusSelected(0);
            return 0;
        }
        // FieldCount() is one past the last field index, so 13 leaves the fields here, whereas 11
        // and 12 go back to the start.
        if (id == kHStepId && n == 13) {
            FocusField(FieldCount());
            return 0;
        }
    }
    return InputDialogFields::Message(m);
}

unsigned short RunSetInterval(bool closeOn6) {
    auto* dialog = new SetInterval(closeOn6);
    const unsigned short answer = dialog->Execute();
    delete dialog;
    return answer;
}
