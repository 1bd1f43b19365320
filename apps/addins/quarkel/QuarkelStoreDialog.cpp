#include "apps/addins/quarkel/QuarkelStoreDialog.h"

#include <cstring>

#include "apps/addins/quarkel/QuarkelData.h"
#include "apps/addins/quarkel/QuarkelToolbarArt.h"
#include "apps/addins/quarkel/QuarkelWindows.h"
#include "apps/storage/VariableManager.h"
#include "core/storage/ClibVariables.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitString.h"

namespace quarkel_storedialog {

constexpr unsigned short kVariableId = 1;
constexpr short kNameBytes = 8;

} // namespace quarkel_storedialog

using namespace quarkel_storedialog;

QuarkelStoreDialog::QuarkelStoreDialog(int label, const char* shown)
    : QDAutoFitDialog(4, 1, GetLangText(148), KeypadLeave), value(shown ? shown : "") {
    auto* number = new KitString(KitRect(0, 0, 150, 21), value.c_str(), 0, 0, 60, 0);
    number->SetFont(&bold_font);
    number->RemoveStatus(0x44);
    window->AddDialogRow(label < 0 ? "" : GetLangText(label), number, 0);
    variable = new KitString(KitRect(0, 0, 110, 21), "", kVariableId, KitString::StyleEditable, kNameBytes, 1);
    window->AddDialogRow(1614, variable, 0);
    window->FitOkCancelButtons();
    // The browse button at the row's right end, the field up to it.
    const short right = static_cast<short>(window->clientRect.right - 4);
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

int QuarkelStoreDialog::StoreValue(const std::string& entry, const char* shown) {
    // "folder\name" or a name alone.
    const size_t slash = entry.find('\\');
    const std::string folder = slash == std::string::npos ? "" : entry.substr(0, slash);
    const std::string name = slash == std::string::npos ? entry : entry.substr(slash + 1);
    if (name.empty() || name.size() > static_cast<size_t>(kNameBytes) || folder.size() > static_cast<size_t>(kNameBytes))
        return 38;
    char system[16] = {};
    if (InterMediate_SysVarCheck(name.c_str(), system))
        return 35;
    obcd number{};
    if (!QD_codech_OBC(QuarkelNumberText(shown).c_str(), &number))
        return 4;
    char folderBuffer[16] = {}, nameBuffer[16] = {};
    std::memcpy(folderBuffer, folder.data(), folder.size());
    std::memcpy(nameBuffer, name.data(), name.size());
    switch (ClibWriteValOBCD(folderBuffer, nameBuffer, &number)) {
    case 0: return 0;
    case 50:
    case 53: return 47;
    case 52: return 64;
    default: return 4;
    }
}

unsigned short QuarkelStoreDialog::ValidateItems() {
    const char* entry = variable && variable->GetText() ? variable->GetText() : "";
    if (const int error = StoreValue(entry, value.c_str())) {
        ErrWin(error, 0);
        return ValidReported;
    }
    return 0;
}

void QuarkelStoreDialog::Browse() {
    const std::string kept = variable->GetText() ? variable->GetText() : "";
    variable->DataSet("");
    if (VariableManagerMain() == 1000)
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
