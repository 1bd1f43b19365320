/*
 * Resets the calculator's data behind a "now resetting" popup: document folders are removed from
 * flash, main memory is cleared, then the state after an initialization is set up. CleareZetandMCS
 * shows the popup and moves the focus to it, which may already start the work through Message; its
 * own call of DoWork covers the case where it did not. The pending flag makes these two routes run
 * the work once.
 */
#include "apps/storage/CleareZetandMCSPopup.h"

#include <string>
#include <vector>

#include "apps/storage/BackupRestore.h"
#include "apps/storage/StorageReset.h"
#include "apps/storage/UniversalProgressWindow.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/cFile.h"
#include "runtime/McsAreaClear.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/KitProgressWindow.h"

namespace {

constexpr int kClearInitialize = 499;
constexpr int kClearReset = 497;
constexpr int kClearResetting = 498;

} // namespace

void ClearDocumentsAndMainMemory() {
    // The names are copied out first, because removing entries would change the folder list while
    // the loop still walks it.
    std::vector<std::string> names;
    for (const FlashFolder* folder : GetActiveFlashImage()->Folders())
        if (BackupRestore::IseZetData(folder->Name()))
            names.emplace_back(folder->Name());
    // A folder goes with its documents.
    for (const std::string& name : names)
        cFile_RemoveEntry(name.c_str());
    Glib_ClearMcsAreaAndSave();
}

CleareZetandMCSPopup::CleareZetandMCSPopup(int menu)
    : QDDialog(0, 1, GetLangText(kClearInitialize), nullptr, 0, KeypadLeave), dummyMenu(menu) {
    // Built as the initialization's popup, shown as the reset's.
    if (auto* t = dynamic_cast<KitTitle*>(title))
        t->DataSet(GetLangText(kClearReset));
    SetPlainTitle();
    // "Now resetting" and the ellipsis character.
    const std::string text = std::string(GetLangText(kClearResetting)) + "\xEE\x8F";
    // The text is a local string that ends with the constructor, hence the style that copies it.
    auto* box = new KitTextBox(KitRect(static_cast<short>(clientRect.left + 4), static_cast<short>(clientRect.top + 10),
                                       static_cast<short>(clientRect.right - 4),
                                       static_cast<short>(clientRect.bottom - 10)),
                               0, 0x441 | KitTextBox::StyleCopyText, nullptr, 1000);
    box->DataSet(text.c_str());
    Add(box, 0);
}

void CleareZetandMCSPopup::DoWork() {
    if (!pending)
        return;
    // Cleared before the work, so a focus message arriving during it cannot start it again. A stop
    // for low battery uses up the one run too: nothing is erased and no second try follows.
    pending = false;
    if (BackupRestore::lowBatteryCheck())
        return;
    ClearDocumentsAndMainMemory();
    CreateSameConditionAfterInit().CreateSameConditionAfterInit_Main(dummyMenu);
}

unsigned short CleareZetandMCSPopup::Message(const KitMessage& m) {
    if (m.type == MsgGainFocus && pending)
        DoWork();
    return QDDialog::Message(m);
}

void CleareZetandMCS(KitThing* parent, UniversalProgressWindow* window, int dummyMenu) {
    auto* popup = new CleareZetandMCSPopup(dummyMenu);
    // Takes over the progress window's rectangle, so the popup appears in the same place.
    if (window && window->window)
        popup->Resize(window->window->fullRect);
    KitPresentationManager* pm = KitThing::Presentation();
    if (parent && pm) {
        pm->Add(popup, 1);
        pm->MoveFocusTree(popup);
    }
    // Whether or not the focus reached it, the work is done once.
    popup->DoWork();
    // Taken out of the manager before the delete, so that it keeps no pointer to a freed popup.
    if (pm && popup->parent)
        pm->Remove(popup, 1);
    delete popup;
}
