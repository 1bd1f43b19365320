/*
 * Offers three combo entries, the built-in picture, the picture file and a file picker, and
 * previews the selected picture. The constructor reads the stored file before filling the combo,
 * because the second entry's text is built from folder and fileName. The message handler works by
 * the combo's index, so the order in FillCombo must match its tests for 0, 1 and 2. A newly picked
 * file changes just those two members and the combo.
 */
#include "apps/system/sysapp/EndingScreenPopup.h"

#include <string>
#include <vector>

#include "apps/shared/Q2dFileIO.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/ViewBitmapPOPUP.h"
#include "apps/system/dialogs/PopupParts.h"
#include "core/KitBitmap.h"
#include "core/storage/StorageString.h"
#include "runtime/AppTable.h"
#include "runtime/EndingScreen.h"
#include "system/Messages.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/SmartKitWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace ending_screen_popup {
constexpr unsigned short kComboChanged = SignalType(EndingScreenPopup::ComboId, 13);
constexpr unsigned short kItemStyle = 41025;
} // namespace ending_screen_popup

using namespace ending_screen_popup;

EndingScreenPopup::EndingScreenPopup() : QDDialog(1, 0, GetLangText(986), nullptr, 0, KeypadLeave) {
    const KitRect& c = clientRect;
    popup::AddText(this,
                   KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 40),
                           static_cast<short>(c.right - 4), static_cast<short>(c.top + 170)),
                   GetLangText(1019), 1089);
    popup::AddButton(this, popup::Place::Left, 100, 1002);
    popup::AddButton(this, popup::Place::Centre, 1022, ViewId);
    popup::AddButton(this, popup::Place::Right, 94, 1003);
    combo = new KitComboBox(KitRect(static_cast<short>(c.left + 10), static_cast<short>(c.top + 4),
                                    static_cast<short>(c.right - 10), static_cast<short>(c.bottom - 4)),
                            ComboId, 2);
    combo->SetScrollMode(2);
    unsigned char storedFolder[16] = {};
    unsigned char storedName[300] = {};
    const bool known = EndingScreenFile::Read(storedFolder, storedName) != 0;
    if (known) {
        folder = QDString(reinterpret_cast<const char*>(storedFolder));
        fileName = QDString(reinterpret_cast<const char*>(storedName));
    }
    FillCombo();
    Add(combo, 0);
    // A stored file makes entry 1 the first selection; otherwise both strings stay empty and entry
    // 0 is selected.
    combo->SetSelected(static_cast<short>(known ? 1 : 0));
}

std::string EndingScreenPopup::ChosenPath() const {
    const std::string name(fileName.Text());
    // No file name means no path, whatever the folder. Folder "Pics" with file "a.bin" gives
    // "\Pics\a.bin"; without a folder it is "\a.bin".
    if (name.empty()) return std::string();
    const std::string dir(folder.Text());
    return dir.empty() ? "\\" + name : "\\" + dir + "\\" + name;
}

void EndingScreenPopup::FillCombo() {
    combo->Clear();
    const std::string path = ChosenPath();
    const std::string select = std::string(GetLangText(2579)) + "\xEE\x8F";
    const struct {
        std::string text;
        unsigned short id;
    } items[3] = {{GetLangText(1048), 2}, {path.empty() ? GetLangText(224) : path, 3}, {select, 4}};
    for (const auto& item : items)
        combo->AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, 200, KitComboBoxItemPrompt::Height - 1),
                                                  item.text.c_str(), item.id, kItemStyle | 0x2000),
                        0);
}

unsigned short EndingScreenPopup::Message(const KitMessage& m) {
    // OK shows a notice in place of storing, and returning 0 keeps the message from the base
    // class.
    if (m.type == SignalType(1002)) {
        ShowFeatureIsQDOnlyDialog();
        return 0;
    }
    if (m.type == SignalType(ViewId)) {
        const short index = combo->GetSelectedIndex();
        if (index == 0) {
            // The bitmap is given the address of these pixels; declared first, they are destroyed
            // after the popup and the bitmap.
            std::vector<unsigned char> pixels(kEndingPictureBytes);
            SetEndingScreenFile(pixels.data(), 0, 0);
            KitBitmap picture = KitConstBitmap16(reinterpret_cast<const unsigned short*>(pixels.data()),
                                                 kEndingPictureWidth, kEndingPictureHeight, 1040);
            SmartKitWindow view(new ViewBitmapPOPUP(GetLangText(1048), &picture));
            view.DoModal();
        } else if (index == 1 && *fileName.Text()) {
            // Reading needs the full storage path: file "a.bin" in folder "Pics" becomes
            // "\\fls0\Pics\a.bin".
            std::string bytes = "\\\\fls0\\";
            if (*folder.Text()) bytes += std::string(folder.Text()) + "\\";
            bytes += fileName.Text();
            // One unit more than the byte count leaves room for the closing zero, and the same
            // size is the conversion's limit.
            std::vector<StorageChar> path(bytes.size() + 1, 0);
            StorageString::flib_scstowcs(path.data(), bytes.c_str(), static_cast<int>(bytes.size() + 1));
            KitBitmap picture;
            Q2dFileIO io;
            // Only an answer of 0 opens a preview; the pixels then belong to this code.
            if (io.RecallPictureFile(path.data(), 2, KitRect(0, 0, 319, 527), 0, &picture, nullptr) == 0) {
                {
                    // The inner block ends the popup's life before the pixels of the picture it
                    // was given are deleted below.
                    SmartKitWindow view(new ViewBitmapPOPUP(GetLangText(2578), &picture));
                    view.DoModal();
                }
                delete[] static_cast<unsigned char*>(picture.data);
            }
        }
        return 0;
    }
    if (m.type == kComboChanged) {
        if (combo->GetSelectedIndex() == 2) {
            // The picker works on copies, so leaving it without 1002 keeps the earlier file.
            QDString name = fileName, dir = folder;
            SmartKitWindow dialog(new FlashFileDialog(&name, &dir, static_cast<ActionStates>(13), 1523));
            if (dialog.DoModal() == 1002) {
                fileName = name;
                folder = dir;
                if (KitScreen* scr = Screen()) scr->BeginDraw(combo);
                FillCombo();
                combo->SetSelected(static_cast<short>(1));
                if (KitScreen* scr = Screen()) scr->EndDraw();
            } else {
                // Entry 2 is a command, not a picture, so it must not stay selected. The built-in
                // picture is selected, while an earlier file remains in entry 1.
                combo->SetSelected(static_cast<short>(0));
            }
        }
        return 0;
    }
    return QDDialog::Message(m);
}
