// The Files dialog's keys, the picture preview of the "View" button and
// the folder browser of the sideways save.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/shared/Q2dFileIO.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "apps/storage/ViewBitmapPOPUP.h"
#include "core/KitBitmap.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageString.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/widgets/SmartKitWindow.h"

// Returns 0 for every key, whether it did something or not. Main memory here means storage type 0
// without the storage form, and several keys act differently there.
unsigned short StorageManager::OnKey(unsigned short key) {
    const bool mainMemory = !storageForm && storageType == 0;
    switch (key) {
    case 8:
    case 600:
        // The delete keys do nothing for these types. For the others OnDelete still asks before it
        // removes anything.
        switch (storageType) {
        case 2: case 3: case 8: case 9: case 10: return 0;
        default: break;
        }
        OnDelete();
        if (IsVisible()) Draw();
        return 0;
    case 13:
    case 607:
        // In main memory the focus goes to the name line, for both keys. Elsewhere, and for action
        // 5, only key 13 moves it to the input field and selects the text there; 607 does nothing.
        if (mainMemory && action != 5) {
            if (nameLine) MoveFocusTree(nameLine);
        } else if (key == 13 && nameInput) {
            MoveFocusTree(nameInput);
            ArrowTextSelectAll();
        }
        return 0;
    case 27: {
        // Escape closes as Cancel does, through the queue.
        KitMessage cancel(SignalType(IdCancel), this, this, IdCancel);
        if (KitMessageQueue* q = MessageQueue()) q->Push(&cancel);
        return 0;
    }
    case 608:
        if (!mainMemory) StorageUpOneFolder();
        return 0;
    default:
        return 0;
    }
}

void StorageManager::StorageUpOneFolder() {
    if (folderLevel == 0 || !storageFolder[0]) {
        // At the root there is no folder to leave. Types 4 to 6 drop the highlight instead and
        // refresh the prompt.
        if (folderLevel == 0 && storageType >= 4 && storageType <= 6 && tree) {
            tree->ClearSelectItem(tree->selected);
            SetFilePrompt();
        }
        return;
    }
    // Null asks for the move upwards, where OnOpen passes the name of the folder to enter.
    StorageMoveFolder(nullptr);
}

void StorageManager::PreviewPicture() {
    QDLineItem* line = GetCurrentSelection();
    if (!line || line->IsDirectory()) return;
    const QDString file = GetFileName();
    StorageChar path[StorageAPI::kPathUnits];
    GetSelectedFilepath(storageFolder, file.Text(), path);
    Q2dFileIO io;
    int dataLength = 0, settingsLength = 0;
    KitBitmap picture;
    viewwindowdata window{};
    const KitRect area(0, 0, 319, 527);
    // The view window settings are requested only if GetPictureNum returns nonzero; otherwise the
    // recall gets a null pointer in their place.
    const int r = io.GetPictureNum(path, dataLength, settingsLength) != 0
                      ? io.RecallPictureFile(path, 2, area, 0, &picture, &window)
                      : io.RecallPictureFile(path, 2, area, 0, &picture, nullptr);
    if (r != 0) {
        ErrWin(r, 0);
        return;
    }
    {
        SmartKitWindow view(new ViewBitmapPOPUP(GetLangText(2578), &picture));
        view.DoModal();
    }
    // The popup was given the address of the picture, so the pixels are freed only after the block
    // above has ended the window.
    delete[] static_cast<unsigned char*>(picture.data);
}

void StorageManager::BrowseFolder() {
    QDString name, folder;
    unsigned short r;
    {
        SmartKitWindow chooser(new FlashFileDialog(&name, &folder, 17, action == 6 ? 2298 : 1523));
        r = chooser.DoModal();
    }
    // Read before the list is rebuilt, so that the typed name can be put back at the end if the
    // chooser gives none.
    const QDString typed = GetArrowWinString();
    KitScreen* scr = Screen();
    if (scr) scr->BeginDraw(this);
    if (r == 1002) {
        std::snprintf(storageFolder, sizeof storageFolder, "%s", folder.Text());
        SetFolderLevel(storageFolder);
    }
    RemakeList(0);
    if (storageFolder[0]) {
        StorageChar path[StorageAPI::kPathUnits];
        GetSelectedFilepath("", storageFolder, path);
        int isFile = 0;
        StorageAPI storage;
        // Without 1002 the dialog keeps its old folder, which may be gone by now. It is looked up
        // on the drive again, and if it is missing the dialog falls back to the root.
        if (r != 1002 && !storage.ExistFileOrFolderInFlash(path, &isFile)) {
            storageFolder[0] = 0;
            folderLevel = 0;
        }
    }
    std::string shown = "\\";
    // The folder "docs" is shown as \docs; the root as a backslash, a space and text 2286.
    shown += storageFolder[0] ? std::string(storageFolder) : std::string(" ") + GetLangText(2286);
    std::snprintf(pathText, sizeof pathText, "%s", shown.c_str());
    if (nameLine) {
        nameLine->DataSet(pathText);
        if (nameLine->IsVisible()) nameLine->Draw();
    }
    // The chooser's name is used only if it was confirmed and is not empty. The cursor then goes
    // behind the last character.
    SetNameText(r == 1002 && !name.IsEmpty() ? name.Text() : typed.Text());
    if (nameInput) nameInput->SetCursorLocation(CursorLocation(nameInput->content, nameInput->content->m_length));
    if (scr) scr->EndDraw();
}
