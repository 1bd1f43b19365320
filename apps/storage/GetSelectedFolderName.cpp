/*
 * Lets the user pick a main-memory folder and keeps the caller's buffer in step with the list. The
 * constructor reads the folders into an array, makes an item for each offered one and presets the
 * buffer with the item shown; Message later looks a chosen code up in the same array, which
 * therefore lives until the destructor.
 */
#include "apps/storage/GetSelectedFolderName.h"

#include <cstring>

#include "core/storage/MCSFolders.h"
#include "apps/storage/StorageDialogButtons.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/widgets/KitComboBox.h"

GetSelectedFolderName::GetSelectedFolderName(char* out, const char* title, const char* text, bool allFolders)
    : QDDialog(1, 1, title, nullptr, 0, KeypadLeave), result(out) {
    const KitRect& c = clientRect;
    std::string copy = text ? text : "";
    auto* box = new KitTextBox(KitRect((short)(c.left + 5), (short)(c.top + 5), (short)(c.right - 5), (short)(c.top + 44)),
                               0, 0x401 | KitTextBox::StyleCopyText, copy.data(), 1000);
    Add(box, 0);
    const short top = (short)(c.bottom - 40);
    AddOkCancelButtons(this);
    Add(new KitPrompt((short)(c.left + 7), (short)(c.top + 56), GetLangText(151), 0, 0x41, nullptr), 0);
    auto* combo = new KitComboBox(KitRect((short)(c.left + 7), (short)(c.top + 76), (short)(c.left + 303), (short)(top - 3)),
                                  IdList, 2);
    combo->SetScrollMode(2);
    list = new _FOLDERDISPLISTSTRUCT[kFolderDispListEntries];
    const int count = MakeFolderDispList(list, 1);
    char current[9] = {};
    BMCSGetCurrentFolder(current, nullptr, nullptr);
    KitThing* shown = nullptr;
    KitThing* mainItem = nullptr;
    for (int i = 0; i < count && i < kFolderDispListEntries && list[i].name[0]; ++i) {
        if (!allFolders && (std::strcmp(list[i].name, "library") == 0 || std::strcmp(list[i].name, "eZet") == 0))
            continue;
        // The code is the array position plus one, counted before skipping: with main, library,
        // abc the item abc keeps code 3, and Message reads list[2].
        auto* item = new KitComboBoxItemPrompt(KitRect(0, 0, 200, KitComboBoxItemPrompt::Height - 1), list[i].name,
                                               (unsigned short)(i + 1), 41025);
        combo->AddToEnd(item, 0);
        if (std::strcmp(list[i].name, current) == 0) shown = item;
        if (std::strcmp(list[i].name, "main") == 0) mainItem = item;
    }
    // The current folder may have been skipped above, so main stands in. With neither in the list,
    // the buffer is left untouched.
    if (!shown) shown = mainItem;
    Add(combo, 0);
    if (shown) {
        combo->SetSelected(shown);
        if (result) {
            std::memset(result, 0, 9);
            std::strncpy(result, static_cast<KitComboBoxItemPrompt*>(shown)->GetText(), 8);
        }
    }
}

GetSelectedFolderName::~GetSelectedFolderName() { delete[] list; }

unsigned short GetSelectedFolderName::Message(const KitMessage& m) {
    if (m.type == MsgChosen && list && result && m.data >= 1 && m.data <= kFolderDispListEntries) {
        std::memset(result, 0, 9);
        // A name may fill all 8 bytes without a terminator; the cleared ninth byte supplies it.
        std::memcpy(result, list[m.data - 1].name, strnlen(list[m.data - 1].name, 8));
        return 0;
    }
    return QDDialog::Message(m);
}
