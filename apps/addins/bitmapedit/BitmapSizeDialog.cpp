/*
 * Asks for a picture's width and height in a modal dialog. InputBitmapSize builds the dialog from
 * the caller's values, runs it, and copies the fields back only after OK. ValidateItems adds a
 * memory check to the checks the dialog base makes.
 */
#include "apps/addins/bitmapedit/BitmapSizeDialog.h"

#include "apps/shared/dialogs/QDPositioningWindow.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "system/Messages.h"
#include "toolkit/widgets/QDBitmap.h"

BitmapSizeDialog::BitmapSizeDialog(int titleMessage, int width, int height)
    : QDAutoFitDialog(0, 1, GetLang(titleMessage), KeypadLeave) {
    widthField = new QDIntEdit(120, width, 1);
    heightField = new QDIntEdit(120, height, 2);
    widthField->SetValidRange(1, 1000);
    heightField->SetValidRange(1, 1000);
    window->AddDialogRow(1690, widthField, 0);
    window->AddDialogRow(1691, heightField, 0);
    window->AddOkCancelButtons();
    SetDefaultFocus(widthField);
}

unsigned short BitmapSizeDialog::ValidateItems() {
    const unsigned short base = QDAutoFitDialog::ValidateItems();
    if (base)
        return base;
    // The base checks come first, so memory is tested only for numbers they accepted.
    if (!BitEditNewBitmapCheck(widthField->GetInt(), heightField->GetInt(), true))
        return 134;
    return 0;
}

bool InputBitmapSize(int titleMessage, int& width, int& height) {
    auto* dialog = new BitmapSizeDialog(titleMessage, width, height);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    bool ok = false;
    if (answer == 1002) {
        // The fields are reached through the dialog, so they are read before it is deleted.
        width = dialog->widthField->GetInt();
        height = dialog->heightField->GetInt();
        ok = true;
    }
    delete dialog;
    return ok;
}
