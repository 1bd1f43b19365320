/*
 * Turns a function template and up to four typed coefficients into one finished equation. The
 * constructor puts the template into the caller's string and makes a field per coefficient;
 * CheckAndWrite reads the fields, appends the values as conditions and has the engine substitute
 * them. The string is held by reference, so it has to outlive the dialog.
 */
#include "apps/graph-app/BuiltinDialog.h"

#include <algorithm>
#include <string>

#include "apps/shared/dialogs/LineEdit.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/QDExpression.h"
#include "system/Messages.h"
#include "toolkit/kit/ToolkitHostServices.h"

// "\xEE\x92" is the multiplication sign, "\xEE\x02" the exponential base;
// the pieces are split (one literal, in parentheses) so that no letter
// continues a hex escape.
const char* const pBuiltInFunction[kBuiltinFunctionCount] = {
    "y=a\xEE\x92x+b",
    "y=a\xEE\x92x^2+b\xEE\x92x+c",
    "y=a\xEE\x92x^3+b\xEE\x92x^2+c\xEE\x92x+d",
    "y=a\xEE\x92sin(b\xEE\x92x+c)+d",
    ("y=a\xEE\x92" "cos(b\xEE\x92x+c)+d"),
    "y=a\xEE\x92tan(b\xEE\x92x+c)+d",
    "y=a\xEE\x92log(b\xEE\x92x+c)+d",
    "y=a\xEE\x92ln(b\xEE\x92x+c)+d",
    "y=a\xEE\x92\xEE\x02^(b\xEE\x92x+c)+d",
    "y=a^(b\xEE\x92x+c)+d",
    "y=a/(b\xEE\x92x+c)+d",
};

int BuiltinCoefficientCount(int index) { return index == 0 ? 2 : index == 1 ? 3 : 4; }

namespace {

// An index of -1 becomes 0 and 11 becomes 10, so the template lookup stays inside the table and
// agrees with the coefficient count.
int ClampIndex(int index) { return std::clamp(index, 0, kBuiltinFunctionCount - 1); }

} // namespace

BuiltinDialog::BuiltinDialog(int index, QDString& out)
    : InputDialogFields(1, 0, GetLangText(762), IsSideway() ? KeypadBehind : KeypadPage0), text(out),
      coefficientCount(BuiltinCoefficientCount(ClampIndex(index))) {
    const char* formula = pBuiltInFunction[ClampIndex(index)];
    text = QDString(formula);
    const KitRect c = clientRect;
    short right = 0;
    AddLabel(static_cast<short>(c.left + 3), static_cast<short>(c.top + 2), formula, &right);
    const short top = static_cast<short>(c.top + 30);
    for (int i = 0; i < coefficientCount; ++i) {
        const char label[3] = {static_cast<char>('a' + i), ':', 0};
        const short g = static_cast<short>(top + 17 + 30 * i);
        short labelRight = 0;
        AddLabel(static_cast<short>(c.left + 3), g, label, &labelRight);
        // The field starts where its label ended. Its id carries the coefficient number that
        // CheckAndWrite takes back out: 3002 is c.
        LineEdit* f = AddField(KitRect(labelRight, static_cast<short>(g - 4), static_cast<short>(c.right - 6),
                                       static_cast<short>(g + 21)),
                               "", static_cast<unsigned short>(3000 + i));
        if (i == 0)
            SetDefaultFocus(f);
    }
    AddOkCancel();
}

int BuiltinDialog::CheckAndWrite() {
    // Runs from the highest index down, so with several fields empty the focus goes to the last of
    // them.
    for (int i = FieldCount() - 1; i >= 0; --i) {
        LineEdit* f = Field(i);
        if (f->Length() == 0) {
            FocusField(i);
            return 0;
        }
        obcd value{};
        // Nonzero means no usable value. The text still holds the template then, as it is replaced
        // only after the evaluation below.
        if (EvaluateField(i, value, true))
            return 0;
        coefficients[f->id - 3000] = value;
    }
    std::string equation = text.Text() ? text.Text() : "";
    // With 2 and 3 entered for the first template this appends |a=2|b=3 to it.
    for (int i = 0; i < coefficientCount; ++i) {
        equation += '|';
        equation += static_cast<char>('a' + i);
        equation += '=';
        QDString value = QDExpression(coefficients[i]).AsString();
        equation += value.Text() ? value.Text() : "";
    }
    QDExpression e(equation.c_str(), 0);
    // Protection has to be in place while Evaluate runs; an early return before the two unprotect
    // calls would leave it on.
    extern_protect_variable_xy();
    extern_protect_variable("a", "b");
    extern_protect_variable("c", "d");
    e.Evaluate();
    extern_unprotect_variable();
    extern_unprotect_variable_xy();
    text = e.AsString();
    return 1;
}
