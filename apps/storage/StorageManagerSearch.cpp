// The Files dialog's search: a name part asked for, the next line holding
// it (from the top or after the selected line) opened and selected; after
// "Not Found" the next search again starts at the top.
#include <cstring>
#include <string>

#include "apps/storage/LineItemVisitor.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/SearchDialog.h"
#include "apps/storage/StorageArrowDialog.h"
#include "apps/storage/StorageManager.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "system/Messages.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/SmartKitWindow.h"

// A null start searches from the top, otherwise the visitor is given the line to start from. Null
// or empty text finds nothing. The last visitor argument is 1 for the drive and 0 for main memory.
QDLineItem* StorageManager::SearchNext(const char* text, KitThing* start) {
    if (!tree || !text || !*text) return nullptr;
    SearchVisitor search(tree, start, text, storageType != 0 ? 1 : 0);
    search.ApplyToContainer(tree);
    return search.hit;
}

QDLineItem* StorageManager::Search(const char* text) { return SearchNext(text, nullptr); }

void StorageManager::OnSearch() {
    char buffer[256] = {};
    std::strncpy(buffer, searchText.Text(), sizeof buffer - 1);
    unsigned short result;
    // The drive dialog edits a local copy, so searchText changes only when the dialog was not left
    // with 1000 or 1003. The main memory dialog is handed searchText itself. Result 1006 asks for
    // a search from the top.
    if (storageType != 0) {
        SmartKitWindow popup(new StorageArrowDialog(GetLangText(146), "", buffer, StorageArrowDialog::TypeSearch, 255,
                                                    KeypadPage0 + 5, storageType == 2 || storageType == 3));
        result = popup.DoModal();
        if (result != 1000 && result != 1003) searchText = QDString(buffer);
    } else {
        SmartKitWindow popup(new SearchDialog(GetLangText(146), &searchText, KeypadPage0 + 5));
        result = popup.DoModal();
    }
    if (result == 1000 || result == 1003) return;
    DoSearch(result == 1006);
}

void StorageManager::OnSearchAgain() {
    if (searchText.IsEmpty())
        OnSearch();
    else
        DoSearch(searchFromTop != 0);
}

void StorageManager::DoSearch(bool fromTop) {
    if (!tree) return;
    KitThing* start = fromTop ? nullptr : tree->GetSelected();
    QDLineItem* hit = SearchNext(searchText.Text(), start);
    if (!hit) {
        ErrorWindow(GetLangText(146), (std::string(searchText.Text()) + "\r" + GetLangText(370)).c_str(), false);
        if (start) searchFromTop = 1;
        if (!keypadToggleAllowed && QDKeyboardInstance::IsKeypadOn()) QDKeyboardInstance::HideKeypad();
        return;
    }
    KitScreen* screen = IsVisible() ? Screen() : nullptr;
    if (screen) screen->BeginDraw(this);
    // A hit inside a closed folder needs the folder opened before the line is selected and drawn.
    if (QDLineItem* folder = hit->GetFolder(); folder && !folder->IsExpanded()) folder->OnExpanded(1);
    // A drive folder that is already the selected line is not selected a second time, and the
    // focus stays where it is.
    const bool alreadyThere = storageType != 0 && hit->IsDirectory() && tree->GetSelected() == hit;
    if (!alreadyThere) {
        // A folder found on the drive is shown selected, not entered.
        if (storageType != 0) hit->suppressFolderEntry = 1;
        tree->SelectItem(hit);
        // The mark covers just this one SelectItem call; left set, it would also hold for later
        // selections of the line.
        hit->suppressFolderEntry = 0;
        MoveFocusTree(hit);
    }
    if (tree->IsVisible()) tree->Draw();
    if (screen) screen->EndDraw();
    UpdateFilePrompt();
    searchFromTop = 0;
}
