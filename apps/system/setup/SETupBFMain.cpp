/*
 * Shows the current folder, number format, angle unit and six switches, and writes them back when
 * the settings are accepted. The constructor builds the controls, reads the folder list into an
 * array that the dialog owns, and then selects the stored values. Positions in the folder list
 * equal positions in that array, which is how WriteSettings finds the chosen name again. Number
 * format and angle unit use list orders that differ from their flags, so SetDataComboBox and
 * WriteSettings must be changed as a pair.
 */
#include "apps/system/setup/SETupBFMain.h"

#include <cstring>

#include "cas/kernel/Modes.h"
#include "core/storage/MCSFolders.h"
#include "system/FolderDispList.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitComboBox.h"

namespace {

short bf16(int v) { return static_cast<short>(v); }

// An upper bound for walking the folder array; the loops also stop at the first entry with an
// empty name.
constexpr int FolderEntries = 88;

// Label messages of the check boxes, top first, and their flags.
constexpr int CheckMessages[SETupBFMain::CheckCount] = {232, 233, 234, 1527, 1576, 304};

} // namespace

SETupBFMain::SETupBFMain() : SetupDialog(220, 3) {
    AddButtons(true);
    const bool sideways = IsSideway() != 0;
    if (sideways)
        AddNotebook(NotebookId, {268, 269}, false);
    KitThing* basic = Page(0);
    KitThing* special = Page(1);
    const short t0 = PageTop(0), t1 = PageTop(1);
    const short x = bf16(PageLeft(0) + 10), right = bf16(PageRight(0) - 10);

    KitPrompt* folderLabel = AddLabel(basic, x, bf16(t0 + 9), 121);
    KitPrompt* formatLabel = AddLabel(basic, x, bf16(t0 + (sideways ? 56 : 64)), 1426);
    KitPrompt* angleLabel = AddLabel(basic, x, bf16(t0 + (sideways ? 103 : 119)), 230);
    // Sideways the switches have a page to themselves and start near its top; otherwise they
    // follow the basic settings, hence 174 instead of 9.
    KitPrompt* advanced = AddLabel(special, bf16(PageLeft(1) + 10), bf16(t1 + (sideways ? 9 : 174)), 231);

    for (int i = 0; i < CheckCount; ++i) {
        // The boxes are 30 apart and their ids run on from FirstCheckId, 1094 to 1099, in the
        // order of CheckMessages. The same order is assumed wherever checks[i] is paired with a
        // flag.
        const short y = bf16(advanced->fullRect.bottom + 2 + 30 * i);
        const unsigned short id = static_cast<unsigned short>(FirstCheckId + i);
        checks[i] = AddCheck(special, bf16(PageLeft(1) + 15), y, CheckMessages[i], id);
    }
    // Lower lists first, so that an open list covers the lines below it.
    angleBox = AddCombo(basic, angleLabel, x, right, sideways ? 86 : 109, AngleId, {257, 258, 1525});
    // The order carries meaning: entries 0 and 1 are kind 0, entries 2 to 11 are kind 1 with 0 to
    // 9 digits, and entries 12 to 21 are kind 2 with 0 to 9 digits.
    std::initializer_list<unsigned short> formats = {235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245,
                                                     246, 247, 248, 249, 250, 251, 252, 253, 254, 255, 256};
    formatBox = AddCombo(basic, formatLabel, x, right, sideways ? 112 : 181, NumberFormatId, formats);
    folderBox = AddCombo(basic, folderLabel, x, right, 109, FolderId, {});

    folders = new _FOLDERDISPLISTSTRUCT[kFolderDispListEntries]();
    // The array must be filled before SetCurrentComboBox copies its names into the list.
    MakeFolderDispList(folders, 0);
    SetCurrentComboBox();
    SetDataComboBox();
}

SETupBFMain::~SETupBFMain() {
    alg_update_system_angles_from_mode();
    delete[] folders;
}

int SETupBFMain::SetCurrentComboBox() {
    folderBox->Clear();
    // Entries are added in array order without gaps, so list index i stands for folders[i]; the
    // item id is i + 1. Sorting or skipping here would make WriteSettings pick another folder.
    for (int i = 0; i < FolderEntries && folders[i].name[0]; ++i)
        folderBox->AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, 200, KitComboBoxItemPrompt::Height - 1),
                                                      folders[i].name, static_cast<unsigned short>(i + 1), 0xA041),
                            0);
    char current[9] = {};
    const int error = BMCSGetCurrentFolder(current, nullptr, nullptr);
    // The list stays filled when the current folder cannot be read; only the selection step is
    // skipped.
    if (error)
        return error;
    SelectFolder(current);
    return 0;
}

void SETupBFMain::SelectFolder(const char* name) {
    for (int i = 0; i < FolderEntries && folders[i].name[0]; ++i)
        if (std::strncmp(folders[i].name, name, 8) == 0) {
            SelectIndex(folderBox, i);
            return;
        }
}

void SETupBFMain::SetDefaultComboBox() { SelectFolder("main"); }

void SETupBFMain::SetDataComboBox() {
    // Kind and digits together pick one entry: kind 1 with 4 digits is entry 6, kind 2 with 4
    // digits is entry 16. A pair outside these ranges leaves the selection untouched.
    const int kind = GetGSETUP_FLAG(0), digits = GetGSETUP_FLAG(1);
    if (kind == 2 && digits >= 0 && digits <= 9)
        SelectIndex(formatBox, digits + 12);
    else if (kind == 1 && digits >= 0 && digits <= 9)
        SelectIndex(formatBox, digits + 2);
    else if (kind == 0 && digits == 2)
        SelectIndex(formatBox, 1);
    else if (kind == 0 && digits == 1)
        SelectIndex(formatBox, 0);
    // Flag values 0 and 1 sit in swapped list positions and 2 keeps its place; the angles table in
    // WriteSettings undoes the swap.
    switch (GetGSETUP_FLAG(2)) {
    case 0: SelectIndex(angleBox, 1); break;
    case 1: SelectIndex(angleBox, 0); break;
    case 2: SelectIndex(angleBox, 2); break;
    default: break;
    }
    // Two switches do not follow the usual 0 and 1: this one is stored as 2 or 1, and flag 32 is
    // inverted, so its box is ticked when the flag is 0.
    Check(checks[0], GetGSETUP_FLAG(3) == 2);
    Check(checks[1], GetGSETUP_FLAG(4) != 0);
    Check(checks[2], GetGSETUP_FLAG(5) != 0);
    Check(checks[3], GetGSETUP_FLAG(32) == 0);
    Check(checks[4], GetGSETUP_FLAG(37) != 0);
    Check(checks[5], GetGSETUP_FLAG(34) != 0);
}

void SETupBFMain::ShowDefaults() {
    SetDefaultComboBox();
    SelectIndex(formatBox, 0);
    SelectIndex(angleBox, 0);
    // The ticked fourth box belongs to the inverted flag 32, so this default is written as 0.
    const bool defaults[CheckCount] = {false, false, false, true, false, false};
    for (int i = 0; i < CheckCount; ++i)
        Check(checks[i], defaults[i]);
}

void SETupBFMain::WriteSettings() {
    folderError = 0;
    const short folder = SelectedIndex(folderBox);
    if (folder >= 0 && folder < FolderEntries && folders[folder].name[0]) {
        char name[9] = {};
        // At most 8 characters are copied into a zeroed 9-byte buffer, so the name is terminated
        // even when it fills all 8.
        std::memcpy(name, folders[folder].name, strnlen(folders[folder].name, 8));
        folderError = BMCSSetCurrentFolder(name, nullptr, nullptr);
    }
    // A list shown without a selection shows its first entry.
    const short format = SelectedIndex(formatBox) < 0 ? 0 : SelectedIndex(formatBox);
    // Reverses the mapping of SetDataComboBox: entry 1 gives kind 0 with 2, entry 6 gives kind 1
    // with 4, and entry 16 gives kind 2 with 4.
    if (format <= 1) {
        SetGSETUP_FLAG(0, 0);
        SetGSETUP_FLAG(1, format + 1);
    } else if (format <= 11) {
        SetGSETUP_FLAG(0, 1);
        SetGSETUP_FLAG(1, format - 2);
    } else {
        SetGSETUP_FLAG(0, 2);
        SetGSETUP_FLAG(1, format - 12);
    }
    static constexpr int angles[3] = {1, 0, 2};
    const short angle = SelectedIndex(angleBox);
    // An index outside 0 to 2 is treated as entry 0, which stores 1.
    SetGSETUP_FLAG(2, angles[angle >= 0 && angle <= 2 ? angle : 0]);
    SetGSETUP_FLAG(3, Checked(checks[0]) ? 2 : 1);
    SetGSETUP_FLAG(4, Checked(checks[1]) ? 1 : 0);
    SetGSETUP_FLAG(5, Checked(checks[2]) ? 1 : 0);
    SetGSETUP_FLAG(32, Checked(checks[3]) ? 0 : 1);
    SetGSETUP_FLAG(37, Checked(checks[4]) ? 1 : 0);
    SetGSETUP_FLAG(34, Checked(checks[5]) ? 1 : 0);
    // The flags are written; a folder that could not be made current is
    // still reported rather than passed over.
    if (folderError)
        ErrorWindow(GetLangText(340), GetLangText(MCSErrorToLangNo(folderError)), true);
}
