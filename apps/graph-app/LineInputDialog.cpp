/*
 * Builds four stacked input rows for two coordinate pairs and hands the evaluated numbers back
 * through the caller's references. The constructor ties each field id to one target, and
 * CheckAndWrite uses that id to find where a value goes. The references must outlive the dialog.
 */
#include "apps/graph-app/LineInputDialog.h"

#include <algorithm>

#include "apps/shared/dialogs/LineEdit.h"
#include "system/Messages.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/kit/ToolkitHostServices.h"

LineInputDialog::LineInputDialog(obcd& x1, obcd& y1, obcd& x2, obcd& y2, short firstChar)
    : InputDialogFields(IsSideway() ? 4 : 1, 0, GetLangText(86), KeypadPage0), targets{&x1, &y1, &x2, &y2} {
    const KitRect c = clientRect;
    panel = new KitWindow(KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 10),
                                  static_cast<short>(c.right - 4), static_cast<short>(c.bottom - 42)),
                          1);
    Add(panel, 0);
    panel->SetScrollMode(2);
    container = panel;
    static const char* const kLabels[4] = {"x1:", "y1:", "x2:", "y2:"};
    // The widest label sets the left edge shared by the four fields, so they line up.
    short widest = 0;
    for (int i = 0; i < 4; ++i) {
        short right = 0;
        AddLabel(static_cast<short>(c.left + 3), static_cast<short>(c.top + 15 + 30 * i), kLabels[i], &right);
        widest = std::max(widest, right);
    }
    // A code above 0xFF is split high byte first: 0xE601 gives E6 01, while 0x41 gives one byte.
    // The zeroed third byte ends the string.
    char first[3] = {};
    if (firstChar) {
        const auto ch = static_cast<unsigned short>(firstChar);
        if (ch > 0xFF) {
            first[0] = static_cast<char>(ch >> 8);
            first[1] = static_cast<char>(ch & 0xFF);
        } else {
            first[0] = static_cast<char>(ch);
        }
    }
    for (int i = 0; i < 4; ++i) {
        LineEdit* f = AddField(KitRect(widest, static_cast<short>(c.top + 10 + 30 * i),
                                       static_cast<short>(c.right - 31), static_cast<short>(c.top + 35 + 30 * i)),
                               i == 0 ? first : "", static_cast<unsigned short>(3000 + i));
        if (i == 0)
            SetDefaultFocus(f);
    }
    container = nullptr;
    cursorToEndOnFirstFocus = 1;
    AddOkCancel();
}

int LineInputDialog::CheckAndWrite() {
    // Runs from y2 back to x1, writing each value once it evaluates; the targets are complete only
    // when 1 is returned.
    for (int i = FieldCount() - 1; i >= 0; --i) {
        LineEdit* f = Field(i);
        if (f->Length() == 0)
            return -1;
        obcd value{};
        if (EvaluateField(i, value, true))
            return 0;
        *targets[f->id - 3000] = value;
    }
    return 1;
}
