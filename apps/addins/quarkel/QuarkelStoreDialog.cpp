/*
 * Shows a value and writes it as a number into a variable the user names. The write is part of
 * validation: ValidateItems checks the name, asks whether the target may be overwritten and then
 * calls StoreValue, so it returns 0 only once the number is stored. The browse button runs the
 * variable manager and redraws the name field afterwards.
 */
#include "apps/addins/quarkel/QuarkelStoreDialog.h"

#include <cstring>

#include "apps/addins/quarkel/QuarkelData.h"
#include "apps/addins/quarkel/QuarkelToolbarArt.h"
#include "apps/addins/quarkel/QuarkelWindows.h"
#include "apps/shared/dialogs/QDMCSVarEdit.h"
#include "apps/shared/dialogs/StoreDialog.h"
#include "apps/storage/VariableManager.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitString.h"

namespace quarkel_storedialog {

constexpr unsigned short kVariableId = 1;
// Half of the 16-byte zeroed buffers used below, so a strncpy of this length always leaves a
// terminator.
constexpr short kNameBytes = 8;
constexpr short kFieldWidth = 110;
constexpr unsigned short kFieldStyle = 0x8108;
constexpr int kInvalidName = 38;

// Whether the number may go into folder\name (the current folder for an
// empty one); see MayWriteNumberOver.
bool MayWriteOver(const char* folder, const char* name) {
    // When the current folder cannot be read there is nothing to check against, so the answer is
    // yes and the write itself decides.
    char f[16] = {}, n[16] = {};
    if (folder && *folder)
        std::strncpy(f, folder, kNameBytes);
    else if (BMCSGetCurrentFolder(f, nullptr, nullptr) != 0)
        return true;
    std::strncpy(n, name, kNameBytes);
    return MayWriteNumberOver(f, n);
}

} // namespace quarkel_storedialog

using namespace quarkel_storedialog;

QuarkelStoreDialog::QuarkelStoreDialog(int label, const char* shown)
    : QDAutoFitDialog(4, 1, GetLangText(148), KeypadLeave), value(shown ? shown : "") {
    auto* number = new KitString(KitRect(0, 0, 150, 21), value.c_str(), 0, 0, 60, 0);
    number->SetFont(&bold_font);
    number->RemoveStatus(0x44);
    window->AddDialogRow(label < 0 ? "" : GetLangText(label), number, 0);
    variable = new QDMCSVarEdit(kFieldWidth, "", kVariableId, kFieldStyle, kNameBytes);
    // A place to store: the folder must exist, the variable need not.
    variable->folderOnly = true;
    window->AddDialogRow(1614, variable, 0);
    window->FitOkCancelButtons();
    // The browse button at the row's right end, the field up to it.
    const short right = static_cast<short>(window->clientRect.right - 4);
    // With a client right edge of 300 the button spans 272 to 296 and the field is cut back to
    // 268. A field that already ends before that keeps its width.
    KitRect r(static_cast<short>(right - 24), variable->fullRect.top, right, variable->fullRect.bottom);
    if (variable->fullRect.right > r.left - 4) {
        KitRect field = variable->fullRect;
        field.right = static_cast<short>(r.left - 4);
        variable->Resize(field);
    }
    window->Add(new KitBitmapButton(r, &gbQuarkelSearch, quarkel::kBrowse, 0x8000, KitBitmapButton::TypeBitmapButton, 0),
                0);
    SetDefaultFocus(variable);
}

// Returns 0 or the number of the message for ErrWin. The name is checked and the text converted
// before the write, so either failure leaves the storage untouched. Unlike in MayWriteOver, folder
// must not be null here; an empty one is passed on as it is.
int QuarkelStoreDialog::StoreValue(const char* folder, const char* name, const char* shown) {
    char system[16] = {};
    if (InterMediate_SysVarCheck(name, system))
        return 35;
    obcd number{};
    if (!QD_codech_OBC(QuarkelNumberText(shown).c_str(), &number))
        return 4;
    char folderBuffer[16] = {}, nameBuffer[16] = {};
    std::strncpy(folderBuffer, folder, kNameBytes);
    std::strncpy(nameBuffer, name, kNameBytes);
    switch (ClibWriteValOBCD(folderBuffer, nameBuffer, &number)) {
    case 0: return 0;
    case 50:
    case 53: return 47;
    case 52: return 64;
    default: return 4;
    }
}

unsigned short QuarkelStoreDialog::ValidateItems() {
    // The field refuses a name the storage would not take and a folder that
    // is not there, each with its own message; an empty field it refuses
    // without one, so that is said here.
    if (!variable->GetText() || !*variable->GetText()) {
        ErrWin(kInvalidName, 0);
        return ValidReported;
    }
    if (const unsigned short r = QDAutoFitDialog::ValidateItems())
        return r;
    // No ErrWin here: a refusal just ends the validation.
    if (!MayWriteOver(variable->folderName.Text(), variable->varName.Text()))
        return ValidReported;
    // Last on purpose, as it changes storage: every earlier refusal leaves the variable as it was.
    if (const int error = StoreValue(variable->folderName.Text(), variable->varName.Text(), value.c_str())) {
        ErrWin(error, 0);
        return ValidReported;
    }
    return 0;
}

// The field is emptied before the manager runs, and the old text returns only when the result is
// 1000. It is copied into a string first because the DataSet call replaces the field's text.
void QuarkelStoreDialog::Browse() {
    const std::string kept = variable->GetText() ? variable->GetText() : "";
    variable->DataSet("");
    if (RunVariableManager() == 1000)
        variable->DataSet(kept.c_str());
    variable->Draw();
}

unsigned short QuarkelStoreDialog::Message(const KitMessage& m) {
    if (quarkel::CommandOf(m) == quarkel::kBrowse) {
        Browse();
        return 0;
    }
    return QDAutoFitDialog::Message(m);
}
