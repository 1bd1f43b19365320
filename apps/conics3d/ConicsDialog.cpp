/*
 * Maps conic form numbers to template texts and conicsForm modes, and lets the user pick a form
 * from a scrolling list. One table serves both uses: its index is the form number, the row in the
 * list and the value handed back. The constructor builds the rows and the two buttons, and Message
 * copies the selected row into the caller's variable on OK before the base dialog handles the
 * click. That variable must outlive the dialog, since its address is kept.
 */
#include "apps/conics3d/ConicsDialog.h"

#include "apps/conics3d/ConicsFormPictures.h"
#include "apps/shared/dialogs/InputDialogFields.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace {

// One table row: the template text and the mode number that goes into the conicsForm call when an
// equation is fitted to this form.
struct Form {
    const char* text;
    int mode;
};
// The forms in the dialog's order; the last is the general equation, which
// is offered by no row.
constexpr Form ConicsFunction[] = {
    {"x=A*(y-K)^2+H", 2},
    {"x=A*y^2+B*y+C", 3},
    {"y=A*(x-H)^2+K", 4},
    {"y=A*x^2+B*x+C", 5},
    {"(x-H)^2+(y-K)^2=R^2", 7},
    {"A*x^2+A*y^2+B*x+C*y+D=0", 8},
    {"(x-H)^2/A^2+(y-K)^2/B^2=1", 9},
    {"(x-H)^2/A^2-(y-K)^2/B^2=1", 11},
    {"(y-K)^2/A^2-(x-H)^2/B^2=1", 12},
    {"A*x^2+B*x*y+C*y^2+D*x+E*y+F=0", 1},
    {"f(x,y)=g(x,y)", 0},
};
// Control id of the first radio button; row i has id 1280 + i, so the ten rows take 1280 to 1289.
constexpr unsigned short kFirstRow = 1280;

} // namespace

const char* ConicsFormTemplate(int form) { return form >= 0 && form <= 10 ? ConicsFunction[form].text : ""; }

// Form numbers and modes differ: form 4, the circle, has mode 7. A number outside the table passes
// through unchanged, so 11 stays 11.
int ConicsFormMode(int form) { return form >= 0 && form <= 10 ? ConicsFunction[form].mode : form; }

ConicsDialog::ConicsDialog(int& out)
    : QDDialog(IsSideway() ? 5 : 3, 0, GetLangText(850), nullptr, 4, KeypadBehind), result(&out) {
    const KitRect c = clientRect;
    // The forms scroll in a list of rows: a radio button and the form's
    // picture (its template as text when no picture can be drawn).
    list = new KitWindow(KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 10),
                                 static_cast<short>(c.right - 4), static_cast<short>(c.bottom - 42)),
                         KitWindow::ScrollVertical);
    list->status = static_cast<unsigned short>(list->status & ~64u);
    Add(list, 0);
    const KitRect l = list->clientRect;
    // Rows are 32 units apart. Row 2 has dy = 64, so its button runs from l.top + 86 to l.top +
    // 107. The loop stops before the table's last entry, which has no row.
    for (int i = 0; i < kForms; ++i) {
        const short dy = static_cast<short>(32 * i);
        KitBitmap* picture = ConicsFormPicture(i);
        // The picture decides the button's label: with a picture the label is empty, otherwise the
        // template text stands in and pictures[i] stays null.
        buttons[i] = new KitRadioButton(KitRect(static_cast<short>(l.left + 3), static_cast<short>(l.top + 22 + dy),
                                                static_cast<short>(l.left + 25), static_cast<short>(l.top + 43 + dy)),
                                        picture ? "" : ConicsFunction[i].text, static_cast<unsigned short>(kFirstRow + i),
                                        0x8000);
        buttons[i]->status = static_cast<unsigned short>(buttons[i]->status & ~64u);
        list->Add(buttons[i], 0);
        if (picture) {
            KitRect r(static_cast<short>(l.left + 25), static_cast<short>(l.top + 14 + dy), static_cast<short>(l.left + 285),
                      static_cast<short>(l.top + 47 + dy));
            auto* shown = new KitBitmapButton(r, picture, 0, 1, KitBitmapButton::TypeBitmapButton, 0);
            shown->status = static_cast<unsigned short>(shown->status & ~64u);
            list->Add(shown, 0);
            pictures[i] = shown;
        }
    }
    list->SetScrollMode(2);
    // The first row starts selected, so pressing OK straight away answers form 0.
    buttons[0]->SetSelected(1);
    const short top = static_cast<short>(c.bottom - 40);
    Add(new KitTextButton(KitRect(static_cast<short>(c.left + 5), top, static_cast<short>(c.left + 102),
                                  static_cast<short>(top + 34)),
                          GetLangText(93), InputDialogFields::kOk, 0x8080, 0xFFFF),
        0);
    Add(new KitTextButton(KitRect(static_cast<short>(c.right - 100), top, static_cast<short>(c.right - 3),
                                  static_cast<short>(top + 34)),
                          GetLangText(94), InputDialogFields::kCancel, 0x8080, 0xFFFF),
        0);
}

unsigned short ConicsDialog::Message(const KitMessage& m) {
    if (m.type == InputDialogFields::kOkClicked) {
        int chosen = -1;
        for (int i = 0; i < kForms; ++i)
            if (buttons[i]->IsSelected())
                chosen = i;
        // With no row selected the click is swallowed here: the base class does not get it and the
        // result keeps its value.
        if (chosen < 0)
            return 0;
        if (result)
            *result = chosen;
    }
    return QDDialog::Message(m);
}
