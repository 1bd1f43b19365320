/*
 * Offers two radio buttons with OK and Cancel and hands the choice back through an int that the
 * caller owns. The first button starts selected, so OK without another choice gives 0.
 */
#include "apps/graph-app/SequenceDrawDialog.h"

#include "apps/shared/dialogs/InputDialogFields.h"
#include "system/Messages.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitTextButton.h"

// Only the address of the caller's int is kept, so that int must outlive the dialog.
SequenceDrawDialog::SequenceDrawDialog(int& out)
    : QDDialog(0, 1, GetLangText(719), nullptr, 4, KeypadPage0 - 1), result(&out) {
    const KitRect c = clientRect;
    first = new KitRadioButton(static_cast<short>(c.left + 5), static_cast<short>(c.top + 1), "a\xEC\xFE", 1280, 0);
    Add(first, 0);
    first->SetSelected(1);
    Add(new KitRadioButton(static_cast<short>(c.left + 5), static_cast<short>(c.top + 25), "\xEE\x51" "a\xEC\xFE",
                           1281, 0),
        0);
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

unsigned short SequenceDrawDialog::Message(const KitMessage& m) {
    // The choice is stored before the base class handles OK; other messages leave the int as it
    // was, so the caller should set it beforehand.
    if (m.type == InputDialogFields::kOkClicked && result)
        *result = first->IsSelected() ? 0 : 1;
    return QDDialog::Message(m);
}
