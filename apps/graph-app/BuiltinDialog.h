// "Built-in Function": the coefficients of one of eleven function
// templates, handed back as the equation with the coefficients put in.
#pragma once

#include "apps/shared/dialogs/InputDialogFields.h"
#include "core/QDString.h"

constexpr int kBuiltinFunctionCount = 11;
// The templates, in calculator text ("y=" and the formula).
extern const char* const pBuiltInFunction[kBuiltinFunctionCount];
// Coefficients of template index: 2, 3 or 4.
int BuiltinCoefficientCount(int index);

class BuiltinDialog : public InputDialogFields {
public:
    // text becomes the template at once; OK leaves the finished equation
    // in it (1002), Cancel the template (1003).
    BuiltinDialog(int index, QDString& text);

protected:
    int CheckAndWrite() override;

private:
    QDString& text;
    int coefficientCount;
    obcd coefficients[4]{};
};
