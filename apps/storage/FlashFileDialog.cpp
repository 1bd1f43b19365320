/*
 * Fills the storage dialog's list from one of two sources picked by storageType: 0 turns the flash
 * image's folders and documents into a ready tree, and any other value turns the records
 * fileManager reads into fileList into lines. The three constructors finish in Install, which
 * settles the storage type, file system, validator and name limits before it calls Start. Folder
 * creation follows the same split and shows its failures in an error box. The folder chooser at
 * the end writes into the caller's string as soon as it opens and again at each choice.
 */
#include "apps/storage/FlashFileDialog.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageArrowDialog.h"
#include "apps/storage/StorageNameChecks.h"
#include "core/storage/FlashNames.h"
#include "core/storage/StorageState.h"
#include "core/storage/cFile.h"
#include "core/streams/QDFileErrorStrings.h"
#include "mathedit/windows/CMNPUPInputType1.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace {
constexpr unsigned short kLineStyle = 0xA041;
constexpr unsigned short kOk = 1002;
// The first form's storage type: the flash image itself.
constexpr int kFlashImage = -2;
// The storage manager's name limit of the drive's forms, and the limit of
// a file name on the drive (the extension included).
constexpr int kDriveNameLimit = 244, kDriveFileNameLimit = 256;

// The error box of a folder that could not be made: "Can't Create" with
// the code's message.
void CannotCreate(int message) { ErrorWindow(GetLangText(190), GetLangText(message), true); }

void CannotCreate(const char* text) { ErrorWindow(GetLangText(190), text, true); }

// Null for list items that are not lines, so callers can walk a mixed list; the cast holds only
// because IsLine was asked first.
QDLineItem* lineOf(KitThing* t) { return QDFileList::IsLine(t) ? static_cast<QDLineItem*>(t) : nullptr; }

// Adds the lines of one flash-image level, folders with their documents.
void AddFlashLines(QDFileList* list, FlashFileDialog* owner, std::vector<eZetLine>& lines) {
    // Recurses once per folder: the sub-list gets its children first, is then laid out, and only
    // then is attached to its line.
    for (eZetLine& l : lines) {
        auto* line = new QDLineItem(l.name.c_str(), static_cast<unsigned short>(l.index), 0, kLineStyle, 0);
        line->SetLocked(l.locked ? 1 : 0);
        line->SetIndent(l.indent);
        list->AddToEnd(line, 0);
        if (l.folder) {
            auto* sub = new QDFileList(list->fullRect, owner, 1, 1);
            AddFlashLines(sub, owner, l.children);
            sub->PositionAndSize();
            line->SetDirectory(sub);
        }
    }
}
} // namespace

FlashFileDialog::FlashFileDialog(QDString* file, QDString* path, ActionStates a)
    : StorageManager(file, path, a, 9, nullptr, false, GetLangText(0), Deferred{}) {
    Install(0, kFlashImage, true);
}

FlashFileDialog::FlashFileDialog(QDString* file, QDString* path, ActionStates a, int title)
    : StorageManager(file, path, a, 9, nullptr, true, GetLangText(title), Deferred{}) {
    // The prompt is dropped only when both hold: sideway display and action 14 or 18.
    const bool noPrompt = IsSideway() && (a == 14 || a == 18);
    Install(title, -1, !noPrompt);
}

FlashFileDialog::FlashFileDialog(QDString* file, QDString* path, ActionStates a, int title, int type,
                                 KitThing* owner)
    : StorageManager(file, path, a, 9, owner, true, GetLangText(title), Deferred{}) {
    Install(title, type, true);
}

// Maps given to the storage type: -2 gives 0, the flash image; -1 and 0 ask the action; a positive
// value such as 8 is taken as it is. An explicit 0 from the last constructor therefore does not
// force the flash image.
void FlashFileDialog::Install(int, int given, bool prompt) {
    if (given == kFlashImage)
        storageType = 0;
    else if (given <= 0)
        storageType = GetStorageTypeFromAction(action);
    else
        storageType = given;
    SetFileSystem(new eZetFlashFileSystem());
    SetFileValidator(new eZetNameValidator());
    // For this type the strings are edited in place, so the dialog starts with bare names;
    // SetFileName and SetPathName put the extensions back.
    if (storageType == kEZettelStorageType) {
        if (pathName) RemoveFlashFolderName(*pathName, storageType);
        if (fileName) RemoveFlashFileName(*fileName, storageType);
    }
    // Reached when the action, not the flash-image constructor, led to type 0. The dialog's limit
    // and the two limits of the input field have to change together.
    if (given != kFlashImage && storageType == 0 && nameInput) {
        nameLimit = 21;
        nameInput->maxObjects = nameInput->maxCharacters = 21;
    } else if (storageType != 0 && nameInput && nameLimit == kDriveNameLimit) {
        // The drive's names reach 256 bytes with their extension: a line
        // picked in the list must fit the field whole, or its name stays
        // out and the name typed before is the one saved over.
        nameLimit = kDriveFileNameLimit;
        nameInput->maxObjects = nameInput->maxCharacters = kDriveFileNameLimit;
    }
    // Records still held are given back before the list is set up anew for the storage type just
    // chosen.
    FileManager::ListFree(&fileList);
    FileManager::ListInit(&fileList, static_cast<unsigned char>(storageType));
    // Called from this class's constructor and not the base's, because virtual calls made during
    // base construction would not reach the overrides here.
    Start();
    if (prompt) SetFilePrompt();
}

int FlashFileDialog::FreeSpace() { return cFile_GetFreeSize(); }

// Without a target string nothing happens, and null text counts as empty. The extension is added
// to a local copy, so fileName only ever receives the finished name.
void FlashFileDialog::SetFileName(const char* text) {
    if (!fileName) return;
    QDString s(text ? text : "");
    if (Extended()) MakeFlashFileName(s);
    *fileName = s;
}

void FlashFileDialog::SetPathName(const char* text) {
    if (!pathName) return;
    QDString s(text ? text : "");
    if (Extended()) MakeFlashFolderName(s);
    *pathName = s;
}

// Strips a copy; the stored file name keeps its extension.
QDString FlashFileDialog::GetUserFileName() {
    QDString s = GetFileName();
    StripFlashExtension(s, eZetFileExtension);
    return s;
}

QDString FlashFileDialog::GetUserPathName() {
    QDString s = GetPathName();
    StripFlashExtension(s, eZetFolderExtension);
    return s;
}

int FlashFileDialog::GetFileDataSize(const uint32_t* entry) { return VZAPPfList::GetFileDataSize(entry); }

void FlashFileDialog::SetItemData(eZetSortData* record, QDLineItem* line) {
    std::snprintf(record->name, sizeof record->name, "%s", line->GetName());
    record->locked = line->IsLocked();
    record->subList = line->subList;
}

void FlashFileDialog::SetSortData(QDLineItem* line, const eZetSortData* record) {
    line->DataSet(record->name);
    line->SetLocked(record->locked ? 1 : 0);
    line->subList = static_cast<QDFileList*>(record->subList);
    // The sub-list moved to another line object, so its back pointer must follow, or it would
    // still name the line it came from.
    if (line->subList) line->subList->owner = line;
}

// Sorts contents, not objects: the lines stay linked where they are and take over name, lock and
// sub-list from the sorted records. Lines "B", "A" become "A", "B", each name still with its own
// sub-list. Both passes skip items that are not lines, which keeps the n-th record matched to the
// n-th line. Only this one level is sorted.
void FlashFileDialog::eZetListSort(QDFileList* list) {
    std::vector<eZetSortData> records;
    for (KitThing* c = list->first; c; c = c->next)
        if (QDLineItem* line = lineOf(c)) {
            records.emplace_back();
            SetItemData(&records.back(), line);
        }
    ::eZetListSort(records);
    size_t i = 0;
    for (KitThing* c = list->first; c && i < records.size(); c = c->next)
        if (QDLineItem* line = lineOf(c)) SetSortData(line, &records[i++]);
}

// Returns 1 when the level was listed in full and 0 when MakeList reported a failure. The index is
// the caller's running counter, so line ids continue from one call to the next.
int FlashFileDialog::PopulateFileList(QDFileList* list, const char* folder, int& index, int indent) {
    if (storageType == 0) {
        std::vector<eZetLine> lines;
        // Stands in when the dialog has no validator, since PopulateFlashLines takes a reference.
        eZetNameValidator fallback;
        FileValidater& v = validator ? *validator : fallback;
        PopulateFlashLines(folder, v, lines, index, indent);
        AddFlashLines(list, this, lines);
        eZetListSort(list);
        return 1;
    }
    std::string path = "\\\\fls0\\";
    if (folder && *folder) path += std::string(folder) + "\\*";
    StorageChar wide[StorageAPI::kPathUnits];
    StorageString::flib_scstowcs(wide, path.c_str(), StorageAPI::kPathUnits);
    // Guarantees an end even if the converted path filled the whole buffer.
    wide[StorageAPI::kPathUnits - 1] = 0;
    const int depth = folderLevel;
    int styleFlags = displayType ? 5 : 4;
    FileManager::ListClear(&fileList, static_cast<unsigned char>(storageType));
    int r;
    // The two flags after the zero for reserveFirst are foldersOnly and filesOnly. Types 4 to 6
    // ask for folders only; eZettel asks for files at depth 1 and for folders at any other depth;
    // the rest ask for both. With displayType set, the style flags end as 7 for types that add 2
    // and as 5 for the others.
    switch (storageType) {
    case 4: case 5: case 6:
        r = fileManager.MakeList(wide, &fileList, storageType, 0, 0, 1, 0, 1, 1, nullptr, 2298);
        styleFlags += 2;
        break;
    case kEZettelStorageType:
        r = fileManager.MakeList(wide, &fileList, storageType, depth, 0, depth != 1, depth == 1, 1, 0, nullptr, 2298);
        break;
    case 1:
        r = fileManager.MakeList(wide, &fileList, storageType, 0, 0, 0, 0, 1, 1, nullptr, 2298);
        break;
    default:
        r = fileManager.MakeList(wide, &fileList, storageType, 0, 0, 0, 0, 1, 1, this, 2298);
        styleFlags += 2;
        break;
    }
    // Runs even after MakeList returned -1, so the entries that did fit are still shown.
    for (int i = 0; i < fileList.count; ++i) {
        const LISTDSECT& e = fileList.records[i];
        const int folderBit = VZAPPfList::GetfListData(&e.word, FileManager::FolderFlag);
        auto* line = new QDLineItem(e.longName, static_cast<unsigned short>(index++), static_cast<long long>(e.size),
                                    kLineStyle, e.longName, storageType, folderBit,
                                    static_cast<unsigned char>(styleFlags));
        // Bit 28 of the entry word counts as the lock for eZettel entries only; lines of other
        // types are set unlocked.
        line->SetLocked(storageType == kEZettelStorageType && (e.word & (1u << 28)) ? 1 : 0);
        list->AddToEnd(line, 0);
        if (folderBit) {
            // This sub-list starts empty, unlike those of the flash image, which AddFlashLines
            // fills at once.
            auto* sub = new QDFileList(list->fullRect, this, 1, 1);
            sub->PositionAndSize();
            line->SetDirectory(sub);
        }
    }
    return !r;
}

// Makes the folder without any dialog: 0 on success, otherwise an error code that CreateFolder()
// turns into a message. Null or empty names give -2 for every storage type.
int FlashFileDialog::CreateFolder(char* name) {
    if (!name || !*name) return -2;
    if (storageType == 0) {
        if (IsErrorName(name, 1)) return FLASH_ERR_INVALID_NAME;
        QDString stored(name);
        // The extension goes on before PathCheck, so the check and cFile_MkFolder both see the
        // name as it will be stored.
        stored += eZetFolderExtension;
        if (fileSystem)
            if (const int r = fileSystem->PathCheck(stored.Text())) return r;
        return cFile_MkFolder(stored.Text());
    }
    if (!CheckInvalidName(name, 3)) return -2;
    if (SearchStorageFile(name)) return DFILE_ERR_EXISTS;
    StorageChar wide[StorageAPI::kPathUnits];
    GetSelectedFilepath(storageFolder, name, wide);
    return fileManager.storage.Efile_CreateEntry(wide, storageType, 5, nullptr);
}

// Returns 0 when the folder was made and 1 when the user left the dialog. The flash image gets a
// single try and hands its error code back; on the drive the dialog comes up again until a folder
// is made or the user gives up.
int FlashFileDialog::CreateFolder() {
    if (storageType == 0) {
        char name[64] = {};
        const int limit = MaxNameLength();
        SmartKitWindow popup(new CMNPUPInputType1(GetLangText(174), GetLangText(129), name, limit, KeypadLeave));
        if (popup.DoModal() != kOk) return 1;
        popup.Destroy();
        CalcBusyDispON();
        const int r = CreateFolder(name);
        if (r == 0) {
            // Makes the new folder the current path; SetPathName adds the extension the typed name
            // lacks.
            SetPathName(name);
            return 0;
        }
        if (r == FLASH_ERR_TOO_MANY)
            CannotCreate(470);
        else if (const char* text = FlashErrorString(r))
            CannotCreate(text);
        else
            CannotCreate(190);
        return r;
    }
    // Declared outside the loop, so a rejected name is handed to the next dialog instead of being
    // lost. The 256 bytes hold the longest limit, 244, and its terminator.
    char name[256] = {};
    const int limit = storageType == kEZettelStorageType ? 20 : 244;
    for (;;) {
        SmartKitWindow arrow(new StorageArrowDialog(GetLangText(174), "", name, StorageArrowDialog::TypeCreateFolder,
                                                    limit, KeypadLeave, storageType == 2 || storageType == 3));
        if (arrow.DoModal() != kOk) return 1;
        arrow.Destroy();
        if (IsErrorName(name, 3)) {
            ErrWin(38, 0);
            continue;
        }
        const int r = CreateFolder(name);
        if (r == 0) return 0;
        // These three codes share one message and must be caught before the general lookup in
        // FlashErrorString.
        if (r == -38 || r == -12 || r == DFILE_ERR_FULL)
            CannotCreate(2292);
        else if (const char* text = FlashErrorString(r))
            CannotCreate(text);
        else
            CannotCreate(190);
    }
}

bool FlashFileDialog::SelectFolderName(QDString* result) { return SelectFolderName(result, 136, 1365); }

bool FlashFileDialog::SelectFolderName(QDString* result, int title, int prompt) {
    return SelectFolderNamePop(result, title, prompt);
}

// The base gets scratch as its buffer, while the real choice goes to flashResult, which is not
// bound to nine bytes. Scratch is zeroed only after the base constructor has run, so nothing
// written there by then survives.
GetSelectedFlashFolderName::GetSelectedFlashFolderName(QDString* result, int title, int prompt)
    : GetSelectedFolderName(scratch, GetLangText(title), GetLangText(prompt)), flashResult(result) {
    KitThing* control = Find(IdList, 1);
    if (!control || control->type != KitList::TypeComboBox) return;
    auto* combo = static_cast<KitComboBox*>(control);
    // Drops whatever the list already holds before the eZettel folders go in.
    combo->Clear();
    const int folders = GeteZettelFileCnt("");
    // One spare element keeps names.data() usable when there are no folders, and a negative count
    // is treated as zero.
    std::vector<QDString> names(static_cast<size_t>(folders > 0 ? folders : 0) + 1);
    int count = 0;
    SorteZettelFile("", names.data(), &count);
    for (int i = 0; i < count; ++i)
        combo->AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, 200, KitComboBoxItemPrompt::Height - 1), names[i].Text(),
                                                  static_cast<unsigned short>(i + 1), 41025),
                        0);
    // The first folder is selected and also stored, so pressing OK without touching the list still
    // yields a folder.
    if (count > 0) {
        combo->SetSelected(static_cast<short>(0));
        if (flashResult) *flashResult = names[0];
    } else if (flashResult) {
        *flashResult = QDString();
    }
}

// A choice is consumed here and never reaches the base handler. The item is looked up by its id,
// and the result stays as it was if none is found.
unsigned short GetSelectedFlashFolderName::Message(const KitMessage& m) {
    if (m.type == MsgChosen) {
        KitThing* combo = Find(IdList, 1);
        KitThing* item = combo ? combo->Find(m.data, 0) : nullptr;
        if (item && item->type == KitPrompt::TypePrompt && flashResult)
            *flashResult = QDString(static_cast<KitPrompt*>(item)->GetText());
        return 0;
    }
    return GetSelectedFolderName::Message(m);
}

bool SelectFolderNamePop(QDString* result, int title, int prompt) {
    SmartKitWindow dialog(new GetSelectedFlashFolderName(result, title, prompt));
    const unsigned short button = dialog.DoModal();
    if (button == kOk && result && !result->IsEmpty()) return true;
    // Needed on cancel too, because the chooser's constructor has already put the first folder
    // into the result.
    if (result) *result = QDString();
    return false;
}
