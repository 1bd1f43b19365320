#include "apps/shared/dialogs/StoreDialog.h"

#include <cctype>
#include <cstring>

#include "apps/shared/MCSNameCheck.h"
#include "apps/shared/dialogs/InputDialog.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "core/storage/ClibTypeValNames.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "kernel/common/KernelListReals.h"
#include "runtime/ErrWin.h"
#include "system/FolderDispList.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kSdOk = 1002;
constexpr unsigned short kSdCancel = 1003;
constexpr unsigned short kSdOkClicked = SignalType(kSdOk);
constexpr unsigned short kSdFolderChosen = SignalType(StoreDialog::kFolderBoxId, 13);
constexpr unsigned short kSdNameDone = SignalType(StoreDialog::kNameId, 13);
constexpr int kSdErrLocked = 47;
constexpr int kSdMaxNames = 300;

const char* SdTypeText(unsigned char type, bool viewWindow) {
    if (type == 10)
        return GetLangText(viewWindow ? 155 : 1618);
    if (type == 77)
        return GetLangText(1580);
    return GetLangText(2582);
}

} // namespace

StoreDialogHooks& storeDialogHooks() {
    static StoreDialogHooks hooks;
    return hooks;
}

int MCSProtectCheck(const unsigned char* folder, const unsigned char* name) {
    MCSDirEntry* entry = nullptr;
    if (BMCSSearchVariable(folder, name, nullptr, &entry, nullptr, nullptr) != 0 || !entry)
        return 0;
    if (!(entry->attr & MCS_ATTR_LOCKED))
        return 0;
    ErrWin(kSdErrLocked, 0);
    return 1;
}

int Exist(const unsigned char* folder, const unsigned char* name) {
    return BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0 ? 1 : 0;
}

bool AskOverwriteVariable(const char* name) {
    KitMessageWindow ask(GetLangText(450), name, GetLangText(515), 0x424, 0, nullptr, 0, MessageWindowPlain);
    return ask.Execute() == kSdOk;
}

bool MayWriteNumberOver(const char* folder, const char* name) {
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(folder, name, &type, &entry, &data, &size) != 0 || !entry ||
        (entry->attr & MCS_ATTR_LOCKED))
        return true;
    obcd number{};
    if (type == MCS_TYPE_REAL || (type == MCS_TYPE_TREE && KernelElementReal(data, size, type, &number) == 0))
        return true;
    return AskOverwriteVariable(name);
}

int RunStoreDialog(const char* title, unsigned char* folder, unsigned char* name, unsigned char type, int recall,
                   bool viewWindow, StoreDialog::NameFilter accept) {
    if (storeDialogHooks().run)
        return storeDialogHooks().run(type, recall, folder, name);
    StoreDialog* dialog = recall ? new StoreDialog(title, folder, name, type, recall, viewWindow)
                                 : new StoreDialog(title, folder, name, type, viewWindow);
    if (recall && accept)
        dialog->SetNameFilter(accept);
    else if (accept)
        dialog->SetSameKind(accept);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    delete dialog;
    return answer == kSdOk ? kSdOk : kSdCancel;
}

StoreDialog::StoreDialog(const char* title, unsigned char* folder, unsigned char* name, unsigned char type,
                         bool viewWindow)
    : QDDialog(IsSideway() ? 4 : 1, 0, title, nullptr, 4, KeypadPage0 + 5) {
    StoreDialog_(folder, name, type, viewWindow);
}

StoreDialog::StoreDialog(const char* title, unsigned char* folder, unsigned char* name, unsigned char type,
                         int recall, bool viewWindow)
    : QDDialog(1, 0, title, nullptr, 4, KeypadBehind), recallMode(recall) {
    if (recall && IsSideway())
        keypadToggleAllowed = false;
    StoreDialog_(folder, name, type, viewWindow);
}

StoreDialog::~StoreDialog() { delete[] folderList; }

void StoreDialog::StoreDialog_(unsigned char* folder, unsigned char* name, unsigned char type, bool viewWindow) {
    folderBuffer = folder;
    nameBuffer = name;
    variableType = type;
    const KitRect c = clientRect;
    const short buttonTop = static_cast<short>(c.bottom - 40);
    Add(new KitTextButton(KitRect(static_cast<short>(c.left + 5), buttonTop, static_cast<short>(c.left + 102),
                                  static_cast<short>(buttonTop + 34)),
                          GetLangText(93), kSdOk, 0x8080, 0xFFFF),
        0);
    Add(new KitTextButton(KitRect(static_cast<short>(c.right - 100), buttonTop, static_cast<short>(c.right - 3),
                                  static_cast<short>(buttonTop + 34)),
                          GetLangText(94), kSdCancel, 0x8080, 0xFFFF),
        0);
    typeLabel = new KitPrompt(static_cast<short>(c.left + 5), static_cast<short>(c.top + 10),
                              SdTypeText(type, viewWindow), 0, 0x4041, nullptr);
    folderLabel = new KitPrompt(static_cast<short>(c.left + 5), static_cast<short>(c.top + 40), GetLangText(129), 0,
                                0x4041, nullptr);
    nameLabel = new KitPrompt(static_cast<short>(c.left + 5), static_cast<short>(c.top + 75), GetLangText(162), 0,
                              0x4041, nullptr);
    Add(typeLabel, 0);
    Add(folderLabel, 0);
    Add(nameLabel, 0);

    folderList = new _FOLDERDISPLISTSTRUCT[kFolderDispListEntries];
    folderCount = MakeFolderDispList(folderList, 1);
    const KitRect& fl = folderLabel->fullRect;
    short folderBottom = static_cast<short>(fl.top + 24 * folderCount + 31 + (folderCount == 0 ? 55 : 0) - 1);
    if (IsSideway()) {
        if (folderBottom > c.bottom - 4)
            folderBottom = static_cast<short>(c.bottom - 4);
    } else if (c.bottom - 39 < folderBottom) {
        folderBottom = static_cast<short>(c.bottom - 46);
    }
    folderBox = new KitComboBox(KitRect(fl.right, static_cast<short>(fl.top - 5), static_cast<short>(c.right - 5),
                                        folderBottom),
                                kFolderBoxId, 8);
    folderBox->SetScrollMode(2);

    const KitRect& nl = nameLabel->fullRect;
    if (recallMode) {
        short nameBottom = static_cast<short>(nl.top + 102);
        if (c.bottom - 40 < nameBottom)
            nameBottom = static_cast<short>(c.bottom - 46);
        nameBox = new KitComboBox(KitRect(nl.right, static_cast<short>(nl.top - 5), static_cast<short>(c.right - 5),
                                          nameBottom),
                                  kNameId, 8);
        nameBox->SetScrollMode(2);
        Add(nameBox, 0);
    } else {
        nameField = new LineEdit(KitRect(nl.right, static_cast<short>(nl.top - 5), static_cast<short>(c.right - 5),
                                         static_cast<short>(nl.bottom + 4)),
                                 "", kNameId, 0x2102, 8, 1);
        Add(nameField, 0);
        SetDefaultFocus(nameField);
    }
    // The folder box goes last so that its open list covers the name.
    Add(folderBox, 0);
    SetCurrentComboBox();
    if (recallMode) {
        if (MakeValCombDisp(folderBuffer) == 0)
            SetDefaultFocus(folderBox);
        nameBox->SetSelected(static_cast<short>(0));
    }
}

int StoreDialog::SetCurrentComboBox() {
    for (int i = 0; i < folderCount && i < kFolderDispListEntries && folderList[i].name[0]; ++i)
        folderBox->AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, 200, KitComboBoxItemPrompt::Height - 1),
                                                      folderList[i].name, static_cast<unsigned short>(i + 1), 0xA041),
                            0);
    std::memset(folderBuffer, 0, 9);
    const int error = BMCSGetCurrentFolder(folderBuffer, nullptr, nullptr);
    if (error)
        return error;
    for (int i = 0; i < folderCount && folderList[i].name[0]; ++i)
        if (std::strncmp(folderList[i].name, reinterpret_cast<const char*>(folderBuffer), 8) == 0) {
            folderBox->SetSelected(static_cast<short>(i));
            break;
        }
    return 0;
}

int StoreDialog::MakeValCombDisp(const unsigned char* folder) {
    if (!nameBox)
        return 0;
    nameBox->Clear();
    MCSFolderRecord* record = nullptr;
    if (BMCSSearchFolder(folder, &record, nullptr) != 0 || !record)
        return 0;
    auto* names = new unsigned char[kSdMaxNames * 9];
    const int n = ClibGetTypeValNames(folder, variableType, names, kSdMaxNames);
    unsigned short shown = 0;
    for (int i = 0; i < n; ++i) {
        const char* entry = reinterpret_cast<const char*>(names + 9 * i);
        // A variable of the right type that the caller cannot read is not
        // offered: choosing it could only end in an error.
        if (nameFilter && !nameFilter(reinterpret_cast<const char*>(folder), entry))
            continue;
        nameBox->AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, 200, KitComboBoxItemPrompt::Height - 1), entry,
                                                    ++shown, 0xA041),
                          0);
    }
    delete[] names;
    return record->count;
}

void StoreDialog::SetNameFilter(NameFilter accept) {
    nameFilter = accept;
    if (!recallMode || !nameBox)
        return;
    unsigned char folder[9] = {};
    SelectedFolderName(folder);
    MakeValCombDisp(folder);
    nameBox->SetSelected(static_cast<short>(0));
}

void StoreDialog::SelectedFolderName(unsigned char* out) {
    std::memset(out, 0, 9);
    const short index = folderBox ? folderBox->GetSelectedIndex() : -1;
    if (index < 0 || index >= folderCount)
        return;
    MCSFolderRecord* record = nullptr;
    if (BMCSSearchFolder(folderList[index].name, &record, nullptr) == 0 && record)
        std::memcpy(out, record->name, 8);
}

int StoreDialog::CheckAndWrite() {
    if (recallMode ? (!nameBox || nameBox->GetSelectedIndex() < 0) : (!nameField || nameField->Length() == 0))
        return 0;
    SelectedFolderName(folderBuffer);
    if (recallMode) {
        const short index = nameBox->GetSelectedIndex();
        KitThing* item = nameBox->GetSelectedId() ? nameBox->Find(nameBox->GetSelectedId(), 0) : nullptr;
        auto* prompt = dynamic_cast<KitComboBoxItemPrompt*>(item);
        std::memset(nameBuffer, 0, 9);
        if (prompt && prompt->GetText())
            std::strncpy(reinterpret_cast<char*>(nameBuffer), prompt->GetText(), 8);
        (void)index;
        return 1;
    }
    // At most 8 bytes, never ending inside a two-byte character.
    CopyTextAtCharBoundary(nameBuffer, nameField->GetText(), 8);
    if (variableType == 10 && std::strlen(reinterpret_cast<char*>(nameBuffer)) == 5) {
        char lower[6] = {};
        for (int i = 0; i < 5; ++i)
            lower[i] = static_cast<char>(std::tolower(nameBuffer[i]));
        if (std::strncmp(lower, "list", 4) == 0 && lower[4] >= '1' && lower[4] <= '6') {
            std::memset(folderBuffer, 0, 9);
            std::strcpy(reinterpret_cast<char*>(folderBuffer), "system");
            std::memset(nameBuffer, 0, 9);
            nameBuffer[0] = 0xE4;
            nameBuffer[1] = static_cast<unsigned char>(0x5D + (lower[4] - '1'));
            return MayReplace() ? 1 : 0;
        }
    }
    if (MCSNameCheck(reinterpret_cast<const char*>(nameBuffer)))
        return 0;
    if (MCSProtectCheck(folderBuffer, nameBuffer))
        return 0;
    return MayReplace() ? 1 : 0;
}

bool StoreDialog::MayReplace() {
    unsigned char type = 0;
    if (BMCSSearchVariable(folderBuffer, nameBuffer, &type, nullptr, nullptr, nullptr) != 0)
        return true;
    const auto* folder = reinterpret_cast<const char*>(folderBuffer);
    const auto* name = reinterpret_cast<const char*>(nameBuffer);
    if (sameKind ? sameKind(folder, name) : type == variableType)
        return true;
    // A list typed over a matrix, a view window over a list of data: what
    // is there goes only when the user says so.
    return AskOverwriteVariable(name);
}

unsigned short StoreDialog::Message(const KitMessage& m) {
    switch (m.type) {
    case kSdOkClicked:
        if (CheckAndWrite())
            return QDDialog::Message(m);
        actionKeys.ResetKeyPushedStatus();
        return 0;
    case kSdFolderChosen:
        if (recallMode) {
            unsigned char folder[9] = {};
            SelectedFolderName(folder);
            MakeValCombDisp(folder);
            nameBox->SetSelected(static_cast<short>(0));
            nameBox->Draw();
        }
        return 0;
    case kSdNameDone:
        if (KitPresentationManager* pm = Presentation())
            pm->MoveFocusTree(this);
        return 0;
    default: return QDDialog::Message(m);
    }
}
