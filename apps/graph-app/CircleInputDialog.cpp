/*
 * Asks for three numbers and stores them through pointers to the caller's variables, which must
 * therefore live as long as the dialog. The constructor can start the first field with a given
 * character; CheckAndWrite evaluates the fields and finds the variable for each from its id.
 */
#include "apps/graph-app/CircleInputDialog.h"

#include <algorithm>

#include "apps/shared/dialogs/LineEdit.h"
#include "system/Messages.h"
#include "toolkit/kit/ToolkitHostServices.h"

CircleInputDialog::CircleInputDialog(obcd& x, obcd& y, obcd& r, short firstChar)
    : InputDialogFields(IsSideway() ? 4 : 1, 0, GetLangText(86), KeypadPage0), targets{&x, &y, &r} {
    const KitRect c = clientRect;
    static const int kLabels[3] = {157, 158, 841};
    short widest = 0;
    for (int i = 0; i < 3; ++i) {
        short right = 0;
        AddLabel(static_cast<short>(c.left + 3), static_cast<short>(c.top + 15 + 30 * i), GetLangText(kLabels[i]),
                 &right);
        // The widest label sets the common left edge of the fields.
        widest = std::max(widest, right);
    }
    char first[3] = {};
    if (firstChar) {
        // A two-byte character such as 0xEE92 is negative as a short; the unsigned cast keeps it
        // above 0xFF, and it is stored as 0xEE, 0x92 and a terminator.
        const auto ch = static_cast<unsigned short>(firstChar);
        if (ch > 0xFF) {
            first[0] = static_cast<char>(ch >> 8);
            first[1] = static_cast<char>(ch & 0xFF);
        } else {
            first[0] = static_cast<char>(ch);
        }
    }
    for (int i = 0; i < 3; ++i) {
        LineEdit* f = AddField(KitRect(widest, static_cast<short>(c.top + 11 + 30 * i), static_cast<short>(c.right - 6),
                                       static_cast<short>(c.top + 36 + 30 * i)),
                               i == 0 ? first : "", static_cast<unsigned short>(3000 + i));
        if (i == 0)
            SetDefaultFocus(f);
    }
    cursorToEndOnFirstFocus = 1;
    AddOkCancel();
}

int CircleInputDialog::CheckAndWrite() {
    for (int i = FieldCount() - 1; i >= 0; --i) {
        LineEdit* f = Field(i);
        // An empty field answers -1, a failed evaluation 0.
        if (f->Length() == 0)
            return -1;
        obcd value{};
        if (EvaluateField(i, value, true))
            return 0;
        *targets[f->id - 3000] = value;
    }
    return 1;
}
