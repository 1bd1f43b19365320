/*
 * Fills combo boxes with list candidates or plot marks and turns a chosen list back into folder
 * and name. Both list constructors end in MakeData, which numbers the candidates, adds those not
 * excluded and selects the given list or position. SelectedItemName does not use the item id: it
 * takes the selected item's text and has SplitListReference parse it, so the text ItemText builds
 * and the parser must agree on the backslash between folder and name.
 */
#include "apps/stat-engine/ListSelectComboBox.h"

#include <cstring>
#include <string>

#include "apps/stat-engine/StatRecordNames.h"
#include "apps/stat-engine/StatRecords.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "system/Messages.h"

namespace {

constexpr unsigned short kItemStyle = 0xA041;

// The names of list1 to list6 in "system".
std::string SystemListCode(int n) { return std::string{'\xE4', static_cast<char>(0x5C + n)}; }

// Compares byte by byte, folding only the ASCII letters, so "SYSTEM" equals "system" while other
// bytes must match exactly.
bool SameName(const char* a, const char* b) {
    for (;; ++a, ++b) {
        unsigned char x = static_cast<unsigned char>(*a);
        unsigned char y = static_cast<unsigned char>(*b);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
        if (!x) return true;
    }
}

// The array is read up to its first 0, so it must end with one; a null pointer excludes nothing.
bool Excluded(const short* exclude, int ordinal) {
    for (; exclude && *exclude; ++exclude)
        if (*exclude == ordinal) return true;
    return false;
}

std::string DisplayName(const char* code) {
    char text[64] = {};
    int length = 0;
    // A name that cannot be converted is shown by its raw bytes rather than dropped.
    if (InterMediate_ConvertReverse(code, text, &length, sizeof text) != 0) return code;
    return text;
}

std::string ItemText(const char* folder, const char* name, bool showFolders) {
    const std::string shown = DisplayName(name);
    return showFolders ? std::string(folder) + "\\" + shown : shown;
}

bool IsSystemListCode(const char* name) {
    for (int n = 1; n <= 6; ++n)
        if (SystemListCode(n) == name) return true;
    return false;
}

}  // namespace

ListSelectComboBox::ListSelectComboBox(const KitRect& r, short selected, bool withOne, unsigned short idValue, bool,
                                       const short* exclude)
    : KitComboBox(r, idValue, 2) {
    MakeData(selected, withOne, exclude, nullptr, nullptr, true);
}

ListSelectComboBox::ListSelectComboBox(const KitRect& r, const char* folder, const char* name, bool withOne,
                                       unsigned short idValue, bool showFolders, const short* exclude)
    : KitComboBox(r, idValue, 2) {
    MakeData(0, withOne, exclude, folder, name, showFolders);
}

void ListSelectComboBox::AddItem(const char* text, unsigned short itemId) {
    const short width = static_cast<short>(fullRect.Width() > 2 ? fullRect.Width() - 2 : 1);
    AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, width, KitComboBoxItemPrompt::Height - 1), text, itemId,
                                       kItemStyle),
             0);
}

void ListSelectComboBox::MakeData(short selected, bool withOne, const short* exclude, const char* folder,
                                  const char* name, bool showFolders) {
    const bool given = folder && name;
    int ordinal = 0;
    unsigned short matchId = 0;
    for (int n = 1; n <= 6; ++n) {
        // Counted before the exclusion test, so a skipped candidate still uses up its number:
        // excluding 2 gives the ids 1, 3, 4, 5, 6.
        ++ordinal;
        if (Excluded(exclude, ordinal)) continue;
        const std::string text = "list" + std::to_string(n);
        AddItem(text.c_str(), static_cast<unsigned short>(ordinal));
        if (given && !matchId && SameName(folder, statrec::kSystem) && SameName(name, SystemListCode(n).c_str()))
            matchId = static_cast<unsigned short>(ordinal);
    }
    const int columns = DispListData::NowMaxList();
    for (int c = 1; c <= columns; ++c) {
        char f[9] = {};
        char l[9] = {};
        // Columns without a name and those showing list1 to list6, which the loop above has dealt
        // with, are passed over before the count and take no ordinal.
        if (!DispListData::GetListName(c, f, l) || IsSystemListCode(l)) continue;
        ++ordinal;
        if (Excluded(exclude, ordinal)) continue;
        AddItem(ItemText(f, l, showFolders).c_str(), static_cast<unsigned short>(ordinal));
        if (given && !matchId && SameName(folder, f) && SameName(name, l))
            matchId = static_cast<unsigned short>(ordinal);
    }
    // A given list that matched no item so far gets an item of its own, so that it can still be
    // selected. An empty name adds nothing and leaves the choice to the position in selected.
    if (given && !matchId && *name) {
        ++ordinal;
        AddItem(ItemText(folder, name, showFolders).c_str(), static_cast<unsigned short>(ordinal));
        matchId = static_cast<unsigned short>(ordinal);
    }
    // The ordinal of "1" is counted even when that item is not offered, so highestId does not
    // depend on withOne: with list1 to list6 alone it is 7 either way.
    ++ordinal;
    if (withOne) {
        // Above all others.
        const short width = static_cast<short>(fullRect.Width() > 2 ? fullRect.Width() - 2 : 1);
        Add(new KitComboBoxItemPrompt(KitRect(0, 0, width, KitComboBoxItemPrompt::Height - 1), "1",
                                      static_cast<unsigned short>(ordinal), kItemStyle),
            0);
    }
    highestId = static_cast<unsigned short>(ordinal);
    SetScrollMode(1);
    // The match is selected by its item, not by its ordinal: excluded
    // ordinals before it would otherwise select a neighbour.
    KitThing* match = nullptr;
    for (KitThing* t = first; t && matchId; t = t->next)
        if (IsEntry(t) && t->id == matchId) match = t;
    if (match)
        SetSelected(match);
    else
        SetSelected(selected);
}

// Only the first separating backslash counts: "main\abc" gives "main" and "abc". A null text gives
// the folder "system" and an empty name.
bool SplitListReference(const char* textIn, char* folder, char* name) {
    const std::string text = textIn ? textIn : "";
    // The first backslash that is a character of its own: the second byte
    // of a 2-byte character may have its value.
    size_t slash = std::string::npos;
    for (size_t k = 0; k < text.size(); k += InterMediate_2Byte(text.c_str() + k) && k + 1 < text.size() ? 2 : 1) {
        if (text[k] == '\\') {
            slash = k;
            break;
        }
    }
    std::string f = statrec::kSystem;
    std::string n = text;
    if (slash != std::string::npos) {
        f = text.substr(0, slash);
        n = text.substr(slash + 1);
    }
    statrec::CopyText(folder, f.c_str());
    statrec::CopyText(name, n.c_str());
    const int code = InterMediate_ReservedVarCheck(name);
    // A code above 0xFF is stored high byte first: 0xE45D becomes the bytes E4 5D, the form
    // SystemListCode gives for list1.
    if (code > 0xFF) {
        name[0] = static_cast<char>(code >> 8);
        name[1] = static_cast<char>(code & 0xFF);
        name[2] = 0;
    }
    return std::strcmp(name, "1") == 0;
}

bool ListSelectComboBox::SelectedItemName(char* folder, char* name) {
    // With nothing selected, or an item that is no text, the split gets null and returns "system"
    // with an empty name.
    const auto* item = dynamic_cast<KitTextThing*>(selected);
    return SplitListReference(item ? item->GetText() : nullptr, folder, name);
}

MarkSelectComboBox::MarkSelectComboBox(const KitRect& r, short mark, unsigned short idValue)
    : KitComboBox(r, idValue, 2) {
    const short width = static_cast<short>(r.Width() > 2 ? r.Width() - 2 : 1);
    for (int m = 1; m <= 4; ++m)
        AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, width, KitComboBoxItemPrompt::Height - 1),
                                           GetLangText(648 + m), static_cast<unsigned short>(m), kItemStyle),
                 0);
    SetScrollMode(1);
    // Marks count from 1 but positions from 0, so mark 3 selects position 2.
    SetSelected(static_cast<short>(mark - 1));
}
