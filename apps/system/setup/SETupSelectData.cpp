/*
 * Asks for a folder and a variable in it and writes both names into buffers that belong to the
 * caller. The constructor builds the controls, lists the folders, selects the current one and
 * fills the name list from it. A new folder choice fills the name list again. On OK the names are
 * read afresh and the choice is copied out before the base class gets the message, so the results
 * are in place by then.
 */
#include "apps/system/setup/SETupSelectData.h"

#include <cstring>
#include <vector>

#include "core/storage/ClibTypeValNames.h"
#include "core/storage/MCSFolders.h"
#include "system/FolderDispList.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/kit/KitSignal.h"

namespace {

short sel16(int v) { return static_cast<short>(v); }

// The largest number of names asked for at once. Each takes 9 bytes, so the buffers below hold
// 2700 bytes.
constexpr int MaxNames = 300;
constexpr unsigned short OkClicked = SignalType(1002, 8);
constexpr unsigned short FolderChosen = SignalType(SETupSelectData::FolderId, 13);

KitComboBoxItemPrompt* Entry(const char* text, int id) {
    return new KitComboBoxItemPrompt(KitRect(0, 0, 200, KitComboBoxItemPrompt::Height - 1), text,
                                     static_cast<unsigned short>(id), 0xA041);
}

} // namespace

// Only the two output pointers are kept, so the caller's buffers must live as long as the dialog
// can receive OK, and each needs room for 8 bytes.
SETupSelectData::SETupSelectData(int k, unsigned char* folder, unsigned char* name)
    : QDDialog(1, 0, GetLangText(88), nullptr, 4, KeypadLeave), kind(k), folderOut(folder), nameOut(name) {
    InitClient();
    const KitRect c = clientRect;
    const short top = sel16(c.bottom - 40);
    Add(new KitTextButton(KitRect(sel16(c.left + 5), top, sel16(c.left + 102), sel16(top + 34)), GetLangText(93),
                          1002, 0x8080, 0xFFFF),
        0);
    Add(new KitTextButton(KitRect(sel16(c.right - 100), top, sel16(c.right - 3), sel16(top + 34)), GetLangText(94),
                          1003, 0x8080, 0xFFFF),
        0);
    const short x = sel16(c.left + 5);
    Add(new KitPrompt(x, sel16(c.top + 10), kind == 0 ? "LIST" : "PICT", 0, 0x4041, nullptr), 0);
    auto* folderLabel = new KitPrompt(x, sel16(c.top + 30), GetLangText(129), 0, 0x4041, nullptr);
    auto* nameLabel = new KitPrompt(x, sel16(c.top + 60), GetLangText(162), 0, 0x4041, nullptr);
    Add(folderLabel, 0);
    Add(nameLabel, 0);
    const KitRect& nl = nameLabel->fullRect;
    // The name list is added before the folder list above it, so that the open folder list covers
    // it.
    nameBox = new KitComboBox(KitRect(nl.right, nl.top, sel16(c.right - 5), sel16(nl.top + 132)), NameId, 8);
    nameBox->SetScrollMode(2);
    Add(nameBox, 0);
    const KitRect& fl = folderLabel->fullRect;
    folderBox = new KitComboBox(KitRect(fl.right, fl.top, sel16(c.right - 5), sel16(fl.top + 132)), FolderId, 8);
    folderBox->SetScrollMode(2);
    Add(folderBox, 0);

    // The parentheses zero the array, so unused entries have an empty name, which is where
    // SetCurrentComboBox stops.
    folders = new _FOLDERDISPLISTSTRUCT[kFolderDispListEntries]();
    MakeFolderDispList(folders, 1);
    SetCurrentComboBox();
    // The names depend on the folder that SetCurrentComboBox selected. Without a selection the
    // name list stays empty.
    const short chosen = folderBox->GetSelectedIndex();
    if (chosen >= 0)
        MakeValCombDisp(reinterpret_cast<const unsigned char*>(folders[chosen].name));
    SetDataComboBox();
}

SETupSelectData::~SETupSelectData() { delete[] folders; }

int SETupSelectData::SetCurrentComboBox() {
    folderBox->Clear();
    folderCount = 0;
    // Counts exactly the entries it adds, so an index in the folder list is also an index into
    // folders. Message depends on this when it checks against folderCount.
    for (int i = 0; i < 88 && folders[i].name[0]; ++i, ++folderCount)
        folderBox->AddToEnd(Entry(folders[i].name, i + 1), 0);
    char current[9] = {};
    // On an error the folders are already listed, but none has been selected here.
    if (const int error = BMCSGetCurrentFolder(current, nullptr, nullptr))
        return error;
    // At most 8 characters are compared. If the current folder is not in the list, no selection is
    // made and the result is still 0.
    for (int i = 0; i < folderCount; ++i)
        if (std::strncmp(folders[i].name, current, 8) == 0) {
            folderBox->SetSelected(static_cast<short>(i));
            break;
        }
    return 0;
}

int SETupSelectData::MakeValCombDisp(const unsigned char* folderName) {
    nameBox->Clear();
    std::vector<unsigned char> names(static_cast<size_t>(MaxNames) * 9);
    // Names are packed 9 bytes apart, so the third starts at byte 18. A count of zero or below
    // leaves the list empty and is handed back as it is.
    const int n = ClibGetTypeValNames(folderName, VariableType(), names.data(), MaxNames);
    for (int i = 0; i < n; ++i)
        nameBox->AddToEnd(Entry(reinterpret_cast<const char*>(&names[static_cast<size_t>(i) * 9]), i + 1), 0);
    return n;
}

void SETupSelectData::SetDataComboBox() {
    // Selects the first name if there is one; an empty list has nothing to select.
    if (nameBox->first)
        nameBox->SetSelected(static_cast<short>(0));
}

unsigned short SETupSelectData::Message(const KitMessage& m) {
    if (m.type == FolderChosen) {
        const short i = folderBox->GetSelectedIndex();
        if (i >= 0 && i < folderCount)
            MakeValCombDisp(reinterpret_cast<const unsigned char*>(folders[i].name));
        SetDataComboBox();
        return 0;
    }
    if (m.type == OkClicked) {
        const short folder = folderBox->GetSelectedIndex();
        const short name = nameBox->GetSelectedIndex();
        // Returns without passing OK on, so the base class does not act on it while no valid
        // folder and name are chosen.
        if (name < 0 || folder < 0 || folder >= folderCount)
            return 0;
        // The folder again, as it stands now: it may have gone meanwhile.
        std::vector<unsigned char> names(static_cast<size_t>(MaxNames) * 9);
        const auto* folderName = reinterpret_cast<const unsigned char*>(folders[folder].name);
        const int n = ClibGetTypeValNames(folderName, VariableType(), names.data(), MaxNames);
        // The index was chosen from the earlier listing, so it is checked against the new count
        // before it is used on the new names. A failed call with a negative count ends here too.
        if (name >= n)
            return 0;
        // Copies the folder name without a terminator: "main" writes 4 bytes and leaves the other
        // 4 as the caller set them. The variable name takes 8 bytes, with no terminator after a
        // name of full length.
        std::memcpy(folderOut, folderName, strnlen(folders[folder].name, 8));
        std::memcpy(nameOut, &names[static_cast<size_t>(name) * 9], 8);
    }
    return QDDialog::Message(m);
}
