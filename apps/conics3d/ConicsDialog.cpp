#include "apps/conics3d/ConicsDialog.h"

#include "apps/graph-app/InputDialogFields.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "system/Messages.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitTextButton.h"

namespace {

struct Form {
    const char* text;
    int mode;
};
// The forms in the dialog's order; the last is the general equation, which
// is offered by no row.
constexpr Form kConicsForms[] = {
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
constexpr unsigned short kFirstRow = 1280;

} // namespace

const char* ConicsFormTemplate(int form) { return form >= 0 && form <= 10 ? kConicsForms[form].text : ""; }

int ConicsFormMode(int form) { return form >= 0 && form <= 10 ? kConicsForms[form].mode : form; }

ConicsDialog::ConicsDialog(int& out)
    : QDDialog(IsSideway() ? 5 : 3, 0, GetLangText(850), nullptr, 4, KeypadBehind), result(&out) {
    const KitRect c = clientRect;
    for (int i = 0; i < kForms; ++i) {
        buttons[i] = new KitRadioButton(static_cast<short>(c.left + 5), static_cast<short>(c.top + 6 + 32 * i),
                                        kConicsForms[i].text, static_cast<unsigned short>(kFirstRow + i), 0);
        Add(buttons[i], 0);
    }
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
        if (chosen < 0)
            return 0;
        if (result)
            *result = chosen;
    }
    return QDDialog::Message(m);
}
