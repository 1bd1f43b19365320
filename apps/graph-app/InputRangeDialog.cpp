/*
 * Builds a dialog of one or three value rows over three named system reals. Build loads the reals
 * into values and makes the fields; Committed and CheckAndWrite copy evaluated fields back by
 * slot. CheckAndWrite then tests the values and stores all three, whether their rows are shown or
 * not.
 */
#include "apps/graph-app/InputRangeDialog.h"

#include <algorithm>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/ViewWindow.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SystemReals.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace {

constexpr unsigned short kIrdIds[3] = {3000, 3001, 3002};
constexpr int kIrdErrDomain = 16;
constexpr int kIrdErrTableStep = 118;

} // namespace

const char* InputRangeDialog::TableStartName() { return "\xE4\x2C"; }
const char* InputRangeDialog::TableEndName() { return "\xE4\x2D"; }
const char* InputRangeDialog::TableStepName() { return "\xE4\x2E"; }

InputRangeDialog::InputRangeDialog() : InputRangeDialog(TableStartName(), TableEndName(), TableStepName()) {}

InputRangeDialog::InputRangeDialog(const char* startName, const char* endName, const char* stepName)
    : InputDialogFields(IsSideway() ? 4 : 1, 0, GetLangText(302), KeypadPage0) {
    names[0] = QDString(startName);
    names[1] = QDString(endName);
    names[2] = QDString(stepName);
    Build(false);
}

InputRangeDialog::InputRangeDialog(const char* startName, const char* endName, const char* stepName, bool check,
                                   IrdShowItem show, DialogSize size)
    : InputDialogFields(size, 0, GetLangText(302), KeypadPage0), checkViewWindow(check ? 1 : 0) {
    names[0] = QDString(startName);
    names[1] = QDString(endName);
    names[2] = QDString(stepName);
    Build((show & 1) == 0);
}

void InputRangeDialog::Build(bool stepOnly) {
    // All three reals are read even when only the step shows, since CheckAndWrite writes all three
    // back.
    for (int i = 0; i < 3; ++i)
        ReadSystemRealData(names[i].Text(), &values[i]);
    const KitRect c = clientRect;
    static const int kLabels[3] = {717, 715, 802};
    const int first = stepOnly ? 2 : 0;
    short widest = 0;
    // The first pass finds the rightmost label end, so that colons and fields of the second pass
    // line up behind the longest label.
    for (int i = first; i < 3; ++i) {
        short right = 0;
        AddLabel(static_cast<short>(c.left + 3), static_cast<short>(c.top + 15 + 30 * (i - first)),
                 GetLangText(kLabels[i]), &right);
        widest = std::max(widest, right);
    }
    for (int i = first; i < 3; ++i) {
        const short row = static_cast<short>(30 * (i - first));
        AddLabel(widest, static_cast<short>(c.top + 15 + row), ":");
        char text[64];
        InputDialogValueText(values[i], text, sizeof text);
        LineEdit* f = AddField(KitRect(static_cast<short>(widest + 10), static_cast<short>(c.top + 9 + row),
                                       static_cast<short>(c.right - 6), static_cast<short>(c.top + 34 + row)),
                               text, kIrdIds[i]);
        if (i == first)
            SetDefaultFocus(f);
    }
    AddOkCancel();
}

// Relies on the ids being consecutive. In a step-only dialog field 0 has id 3002, and 3002 - 3000
// gives slot 2; a missing field gives -1.
int InputRangeDialog::SlotOf(int index) const {
    LineEdit* f = Field(index);
    return f ? f->id - kIrdIds[0] : -1;
}

void InputRangeDialog::Committed(int index, const obcd& value) {
    const int slot = SlotOf(index);
    if (slot >= 0 && slot < 3)
        values[slot] = value;
}

// Returns 1 once the reals are written, 0 when a value was refused. An empty field is skipped and
// its slot keeps the value it had.
int InputRangeDialog::CheckAndWrite() {
    for (int i = FieldCount() - 1; i >= 0; --i) {
        if (Field(i)->Length() == 0)
            continue;
        obcd value{};
        if (EvaluateField(i, value, true))
            return 0;
        values[SlotOf(i)] = value;
    }
    using namespace graphbcd;
    int error = 0;
    if (checkViewWindow) {
        _ViewWindow w{};
        LoadVWin(w);
        // With a stored window from -10 to 10, a start of -12, an end of 11 or a step of 21 (the
        // span is 20) is a domain error. A step of 0 or less passes these tests and gets the step
        // error instead.
        if (Less(values[0], w.xmin) || Less(w.xmax, values[1]) || Less(Sub(w.xmax, w.xmin), values[2]))
            error = kIrdErrDomain;
        else if (!IsPositive(values[2]))
            error = kIrdErrTableStep;
    } else if (IsZero(values[2])) {
        // No table steps by 0: refused here, while the range the table was
        // made of is still stored and the user can mend the field.
        error = kIrdErrTableStep;
    }
    if (error) {
        ErrWin(error, 0);
        return 0;
    }
    for (int i = 0; i < 3; ++i)
        WriteSystemRealData(names[i].Text(), &values[i]);
    return 1;
}
