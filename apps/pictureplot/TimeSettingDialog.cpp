/*
 * Asks for a start time and a step, and holds back the OK signal while either number is out of
 * range. The fields keep the text, and each query parses it afresh, so Start() and Step() follow
 * later edits. Range checks and results share one parser, FieldValue, and the calculator's decimal
 * arithmetic.
 */
#include "apps/pictureplot/TimeSettingDialog.h"

#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/QDPositioningWindow.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "numbers/CalArith.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRelations.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

constexpr unsigned short kOkSignal = 16168;
constexpr short kFieldWidth = 120;

// The typed value; false when the text is no finite number.
bool FieldValue(const QDOBCDEdit* field, obcd& value) {
    const char* text = field ? field->GetText() : nullptr;
    return text && ExecuteToOBCD(text, value, 1) == 0;
}

// Cal_pow_OBC leaves its result in the first operand, so ten holds 10^10 afterwards.
obcd TenToTheTen() {
    obcd ten{}, power{};
    Cal_longto_OBC(10, &ten);
    Cal_longto_OBC(10, &power);
    Cal_pow_OBC(&ten, &power);
    return ten;
}

// The operands are copies because Cal_relat takes pointers. Equality is not below, so a step of 0
// or a start of exactly 10^10 is refused.
bool Below(obcd a, obcd b) { return Cal_relat(&a, &b) == RLT; }

} // namespace

TimeSettingDialog::TimeSettingDialog(const SCReal& start, const SCReal& step)
    : QDAutoFitDialog(GetLangText(2783), KeypadShow) {
    startField = new QDOBCDEdit(kFieldWidth, start.Value(), 1);
    stepField = new QDOBCDEdit(kFieldWidth, step.Value(), 1);
    window->AddDialogRow(1444, startField, 2);
    window->AddDialogRow(1443, stepField, 2);
    window->FitOkCancelButtons();
    SetDefaultFocus(startField);
}

bool TimeSettingDialog::InRange() const {
    obcd start{}, step{};
    // A text that is no number is the fields' own error, reported by the
    // validation that follows.
    if (!FieldValue(startField, start) || !FieldValue(stepField, step)) return true;
    const obcd high = TenToTheTen();
    obcd low = high, zero{};
    Cal_minus_OBC(&low);
    Cal_longto_OBC(0, &zero);
    return Below(low, start) && Below(start, high) && Below(zero, step) && Below(step, high);
}

unsigned short TimeSettingDialog::Message(const KitMessage& m) {
    // The range is tested before the base class sees OK; returning here keeps it from acting on
    // the signal.
    if (m.type == kOkSignal && !InRange()) {
        ErrorWindow(GetLangText(340), GetLangText(349), true);
        return 0;
    }
    return QDAutoFitDialog::Message(m);
}

SCReal TimeSettingDialog::Start() const {
    obcd v{};
    // A failed parse may have left something in v, so zero is set explicitly.
    if (!FieldValue(startField, v)) Cal_longto_OBC(0, &v);
    return SCReal(v);
}

SCReal TimeSettingDialog::Step() const {
    obcd v{};
    if (!FieldValue(stepField, v)) Cal_longto_OBC(0, &v);
    return SCReal(v);
}
