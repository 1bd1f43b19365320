// The Files dialog's open and save on the storage drive: the typed name is
// checked, a save gets its extension and asks before it replaces a file
// that is there (listed or not), an open enters a folder of that name or
// says "Not Found", and only then does the dialog close.
#include <cstring>
#include <string>

#include "apps/storage/CheckFileNameIsSetExtention.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "apps/storage/StorageNameChecks.h"
#include "apps/storage/StorageOverwrite.h"
#include "core/storage/EZettelNames.h"
#include "core/storage/StorageAPI.h"
#include "core/streams/QDFileErrorStrings.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/widgets/ConfirmationWindow.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

const char* extensionOf(int storageType) {
    switch (storageType) {
    case 2: return ".vqd";
    case 9: return ".q2d";
    case 10: return ".q2k";
    case 11: return ".csv";
    default: return nullptr;
    }
}

std::string lowered(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    return s;
}

// "\\fls0\" folder "\" name (no separator at the root).
std::string drivePath(const char* folder, const char* name) {
    std::string path = "\\\\fls0\\";
    if (folder && *folder) path += std::string(folder) + "\\";
    return path + name;
}

} // namespace

bool StorageManager::IsSaveAsType(int type) { return type == 2 || (type >= 8 && type <= 11); }

bool StorageManager::IsOpenType(int type) { return type == 3 || (type >= 8 && type <= 11); }

unsigned short StorageManager::OnSaveAs() {
    const QDString typed = GetArrowWinString();
    if (storageType == kEZettelStorageType && folderLevel == 0) {
        ErrorWindow(GetLangText(340), GetLangText(2335), true);
        return 0;
    }
    if (typed.IsEmpty()) return 0;
    const auto refuse = [this](int error) {
        errorShownDuringSave = 1;
        ErrWin(error, 0);
        errorShownDuringSave = 0;
        return (unsigned short)0;
    };
    if (isCheck2ByteCodeInStrings(typed.Text()) || !CheckInvalidName(typed.Text(), 1) ||
        !CheckNotAvailableString(typed.Text(), 0))
        return refuse(38);
    char name[265] = {};
    if ((size_t)typed.ByteLength() >= sizeof name) return refuse(146);
    std::memcpy(name, typed.Text(), (size_t)typed.ByteLength());
    if (const char* extension = extensionOf(storageType);
        extension && !CheckFileNameIsSetExtention(name, extension))
        return refuse(146);
    if (std::strlen(name) >= 256) return refuse(146);
    if (!CheckEZetSaveFileName(storageFolder, name, 38)) return 0;
    // The listing may leave the file out (past its 200 entries, or of
    // another type): the drive is asked as well.
    QDLineItem* line = nullptr;
    for (KitThing* c = tree ? tree->first : nullptr; c; c = c->next) {
        if (!QDFileList::IsLine(c)) continue;
        auto* l = static_cast<QDLineItem*>(c);
        if (lowered(l->secondName[0] ? l->secondName : l->GetName()) == lowered(name)) {
            line = l;
            break;
        }
    }
    if (line && line->IsDirectory()) return refuse(38);
    const std::string path = drivePath(storageFolder, name);
    const bool onDrive = storageType != kEZettelStorageType && CheckAlreadyExistEntry(path.c_str(), 0) != 0;
    if (line || onDrive) {
        if (path.size() >= 265) return refuse(38);
        if (storageType != kEZettelStorageType && CheckAlreadyExistEntry(path.c_str(), 0) == 38) return refuse(38);
        if (OverWritePop(path.c_str(), 2) != 1002) return 0;
        overwriteConfirmed = 1;
        if (storageType == kEZettelStorageType && line && line->IsLocked()) {
            ErrorWindow(GetLangText(340), GetLangText(357), true);
            return 0;
        }
    }
    SetPathName(storageFolder);
    SetFileName(name);
    return CloseWith(IdSave, 1006);
}

unsigned short StorageManager::OnOpen() {
    QDString typed = GetArrowWinString();
    // The whole name check: a name that would reach another folder is
    // refused with the error box and counts as none.
    if (!typed.IsEmpty() && !CheckIconName(typed.Text())) typed = QDString();
    if (typed.IsEmpty()) {
        if (action != 17) return 0;
        SetPathName(storageFolder);
        return CloseWith(IdOpen, 1002);
    }
    if (storageType != kEZettelStorageType) {
        StorageChar wide[StorageAPI::kPathUnits];
        GetSelectedFilepath(storageFolder, typed.Text(), wide);
        const int found = CheckAlreadyExistEntry(wide);
        if (found == 38) {
            QDLineItem* line = GetCurrentSelection();
            if (line && line->IsDirectory() && tree->marker == 0)
                StorageMoveFolder(line->secondName[0] ? line->secondName : line->GetName());
            return 0;
        }
        if (found == 0) {
            errorShownDuringSave = 1;
            ErrWin(21, 0);
            errorShownDuringSave = 0;
            return 0;
        }
    }
    SetPathName(storageFolder);
    SetFileName(typed.Text());
    return CloseWith(IdOpen, 1002);
}

int StorageManager::CheckFile(int messageType) {
    if (!nameLine && !nameInput) return 0;
    if (storageForm || storageType != 0) {
        const QDString typed = GetArrowWinString();
        if (isCheck2ByteCodeInStrings(typed.Text()) || !CheckInvalidName(typed.Text(), 1) ||
            !CheckNotAvailableString(typed.Text(), 0)) {
            ErrWin(38, 0);
            return 0;
        }
        SetFileName(typed.Text());
        // The flash image's tree names the folder of the line chosen; on the
        // drive the folder is the one the dialog is in.
        if (storageType != 0) SetPathName(storageFolder);
    } else if (nameLine) {
        SetFileName(nameLine->GetText());
    }
    if (!fileSystem) return 1;
    const QDString name = GetFileName(), folder = GetPathName();
    // The stored forms, as the dialog keeps them.
    fileSystem->Set(name.Text(), folder.Text(), true);
    if (const int e = fileSystem->ValidateNames()) {
        fileSystem->SetErrorCode(e);
        QDString text;
        fileSystem->ErrorMessage(&text);
        ErrorWindow(GetLangText(340), text.Text(), true);
        return 0;
    }
    const int exists = fileSystem->FileExists();
    SetFileName(GetFileName().Text());
    SetPathName(GetPathName().Text());
    if (messageType == SignalType(IdOpen)) {
        if (!exists) {
            ErrorWindow(GetLangText(340), GetLangText(370), true);
            return 0;
        }
        if (severalDocuments && tree) {
            DeleteCheckedFiles();
            const int count = GetSelectNum(tree, 0, false);
            if (count >= 1) {
                chosenNames = new char*[count];
                for (int i = 0; i < count; ++i) chosenNames[i] = new char[530]();
                chosenCount = count;
                GetSelectNum(tree, 0, false);
            }
        }
        return 1;
    }
    if (!exists) return 1;
    // The file's line: in its folder's open line, else anywhere in the tree;
    // without a line of its folder the question comes at once.
    const QDString file = GetFileName(), path = GetPathName();
    QDLineItem* folderLine = tree ? tree->FindString(path.Text(), true, false) : nullptr;
    QDLineItem* line = nullptr;
    bool ask = false;
    if (folderLine && folderLine->IsDirectory() && folderLine->IsExpanded() && storageType != kEZettelStorageType)
        line = folderLine->subList->FindString(file.Text(), false, false);
    else if (folderLine || storageType == kEZettelStorageType)
        line = tree ? tree->FindString(file.Text(), true, false) : nullptr;
    else
        ask = true;
    if (!ask && !line) {
        // The error box wraps its text: on one line this one is wider than
        // the box in every language.
        ErrorWindow(GetLangText(340), GetLangText(1501), true);
        return 0;
    }
    if (line && line->IsLocked()) {
        ErrorWindow(GetLangText(340), GetLangText(357), true);
        return 0;
    }
    const QDString shown = nameInput ? GetArrowWinString() : QDString(nameLine->GetText());
    if (ConfirmationWindow(shown.Text(), GetLangText(144)) != 1002) return 0;
    if (KitMessageQueue* q = MessageQueue()) q->Flush();
    return 1;
}

unsigned short StorageManager::CloseWith(unsigned short id, unsigned short code) {
    closedWith = code;
    KitMessage done(SignalType(id), this, this, code);
    return QDDialog::Message(done);
}
