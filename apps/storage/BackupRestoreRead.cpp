// The restore: a backup is read whole from the drive and checked in both
// passes before anything changes (every record, count, size and name, the
// main-memory image and the checksum); the second pass then writes it.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "apps/shared/DriveFiles.h"
#include "apps/storage/BackupRestore.h"
#include "apps/storage/CleareZetandMCSPopup.h"
#include "apps/storage/StorageNameConversion.h"
#include "apps/storage/UniversalProgressWindow.h"
#include "apps/storage/VqdRecords.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/FlashNames.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageInternal.h"
#include "core/storage/SystemHeap.h"
#include "core/storage/VqdMainMemory.h"
#include "core/storage/cFile.h"
#include "numbers/QDStringFunctions.h"
#include "core/QDString.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"

namespace {

constexpr int kVqdDamaged = 32;
constexpr int kVqdTooMany = 114;
constexpr int kVqdNoRoom = 4;
constexpr int kVqdNoMemoryToRead = 120;
constexpr int kVqdTooManyFolders = 91;
constexpr size_t kVqdLongestName = 264;
constexpr int kVqdLargestBackup = 64 * 1024 * 1024;
constexpr uint32_t kVqdLargestStream = 0x80000;
constexpr int kVqdCopyPiece = 32768;
// The name a variable's new copy has until the old one is gone.
constexpr char kVqdStagingName[] = "\x01RESTORE";

struct VqdDocument {
    std::string name;
    unsigned attributes = 0;
    uint32_t size = 0;
    const unsigned char* data = nullptr;
};

struct VqdFolder {
    std::string name;
    std::vector<VqdDocument> files;
};

struct VqdVariable {
    char name[9] = {};
    unsigned char type = 0;
    unsigned char attributes = 0;
    std::vector<unsigned char> data;
};

struct VqdMcsFolder {
    char name[9] = {};
    std::vector<VqdVariable> variables;
};

// A backup read and checked whole.
struct VqdBackup {
    std::vector<unsigned char> bytes;
    std::vector<VqdFolder> folders;
    std::vector<VqdMcsFolder> memory;
};

struct VqdBlockFree {
    void operator()(unsigned char* p) const { std::free(p); }
};

struct VqdBusy {
    VqdBusy() { CalcBusyDispON(); }
    ~VqdBusy() { CalcBusyDispOFF(); }
    VqdBusy(const VqdBusy&) = delete;
    VqdBusy& operator=(const VqdBusy&) = delete;
};

int vqdInterrupted() {
    if (BackupRestore::breakCheck())
        return 1;
    return BackupRestore::lowBatteryCheck() ? 94 : 0;
}

bool vqdFileExists(const std::string& path, int* size = nullptr, int* attributes = nullptr) {
    int s = 0, type = 0, attr = 0;
    if (cFile_GetFileInfo(path.c_str(), &s, &type, &attr) != 0)
        return false;
    if (size)
        *size = s;
    if (attributes)
        *attributes = attr;
    return true;
}

bool vqdFolderExists(const std::string& name) { return GetActiveFlashImage()->FindFolder(name.c_str()) != nullptr; }

// A record's name: the tag, a length of 1 to 264, the bytes, and as the
// flash image names it a valid name that stays in its folder.
bool vqdReadName(VqdRecordReader& in, uint32_t tag, std::string& name) {
    uint32_t t = 0, n = 0;
    if (!in.Hex(2, &t) || t != tag || !in.Hex(4, &n) || n == 0 || n > kVqdLongestName)
        return false;
    const unsigned char* p = in.Raw(n);
    if (!p || std::memchr(p, 0, n))
        return false;
    char text[kStorageNameBuffer] = {};
    std::memcpy(text, p, n);
    Convert2Char(text, sizeof text);
    name = text;
    return !name.empty() && !std::strchr(text, '\\') && !std::strchr(text, '/') && !std::strstr(text, "..") &&
           FlashNameFits(text) && IsValidFlashName(text);
}

// The variables of the inflated image, folder by folder; false when an
// entry leaves the block.
bool vqdCollectVariables(unsigned char* block, std::vector<VqdMcsFolder>& memory) {
    MCSActiveBlockScope active(block);
    const unsigned char* end = block + MCS_TOTAL_SIZE;
    for (int n = 1; n <= MCS_FOLDER_COUNT; ++n) {
        MCSFolderRecord* record = nullptr;
        if (GetFolderManagementAdr(n, &record) != 0 || !record || !record->name[0])
            continue;
        VqdMcsFolder folder;
        std::memcpy(folder.name, record->name, 8);
        const unsigned char* area = record->count ? QtMCSAddAddress(record->area) : nullptr;
        if (record->count && (!area || area + static_cast<size_t>(record->count) * MCS_ENTRY_SIZE > end))
            return false;
        for (uint32_t k = 0; k < record->count; ++k) {
            MCSDirEntry e;
            std::memcpy(&e, area + k * MCS_ENTRY_SIZE, sizeof e);
            const unsigned char* data = area + e.offset;
            if (e.offset > static_cast<size_t>(end - area) || e.size > static_cast<size_t>(end - data) || !e.name[0])
                return false;
            VqdVariable v;
            std::memcpy(v.name, e.name, 8);
            v.type = e.type;
            v.attributes = e.attr;
            v.data.assign(data, data + e.size);
            folder.variables.push_back(std::move(v));
        }
        memory.push_back(std::move(folder));
    }
    return true;
}

// Reads and checks the backup at path. Pass 0 also counts the items into
// *total and the entries the flash image would hold.
int vqdReadBackup(const std::string& path, int kind, int pass, VqdBackup& b, int* total) {
    if (!ReadDriveFile(storage_internal::widen(path).data(), b.bytes, kVqdLargestBackup))
        return kVqdDamaged;
    VqdRecordReader in(b.bytes.data(), b.bytes.size());
    const bool replace = kind == BackupRestore::Replace;

    long entries = GeteZetCount();
    if (replace) {
        int folders = 0, files = 0;
        BackupRestore::GeteZetDataNum(&folders, &files);
        entries -= folders + files;
        if (entries < 0)
            return kVqdDamaged;
    }
    const unsigned char* version = in.Raw(4);
    if (!version || std::memcmp(version, "0002", 4) != 0)
        return kVqdDamaged;
    // The digits stand for the version word in the sum.
    in.sum = 2;
    uint32_t folderCount = 0;
    if (!in.Hex(4, &folderCount))
        return kVqdDamaged;
    if (pass == 0 && replace && entries + static_cast<long>(folderCount) > 0xFFFF)
        return kVqdTooMany;
    for (uint32_t f = 0; f < folderCount; ++f) {
        VqdFolder folder;
        uint32_t fileCount = 0;
        if (!vqdReadName(in, 1, folder.name) || !in.Hex(4, &fileCount))
            return kVqdDamaged;
        // The flash image reaches documents only inside eZettel folders.
        if (fileCount && !(folder.name.size() > 4 && folder.name.compare(folder.name.size() - 4, 4, ".ZET") == 0))
            return kVqdDamaged;
        if (pass == 0) {
            if (!replace && !vqdFolderExists(folder.name) && ++entries > 0xFFFF)
                return kVqdTooMany;
            if (replace && (entries += fileCount) > 0xFFFF)
                return kVqdTooMany;
            if (total)
                *total += static_cast<int>(fileCount);
        }
        for (uint32_t k = 0; k < fileCount; ++k) {
            if (const int r = vqdInterrupted())
                return r;
            VqdDocument doc;
            uint32_t type = 0, attributes = 0, size = 0;
            if (!vqdReadName(in, 2, doc.name) || !in.Hex(2, &type) || !in.Hex(2, &attributes) || !in.Hex(8, &size))
                return kVqdDamaged;
            if (size >= 0x80000000u || !(doc.data = in.Raw(size)))
                return kVqdDamaged;
            if (pass == 0 && !replace && !vqdFileExists(folder.name + "\\" + doc.name) && ++entries > 0xFFFF)
                return kVqdTooMany;
            doc.attributes = attributes;
            doc.size = size;
            folder.files.push_back(std::move(doc));
        }
        b.folders.push_back(std::move(folder));
    }

    uint32_t tag = 0, base = 0, length = 0, compressed = 0;
    if (!in.Hex(2, &tag) || tag != 3 || !in.Hex(8, &base) || !in.Hex(8, &length) || !in.Hex(8, &compressed))
        return kVqdDamaged;
    if (compressed > kVqdLargestStream || compressed > in.Left())
        return kVqdDamaged;
    if (!CheckMalloc(compressed + MCS_TOTAL_SIZE))
        return kVqdNoMemoryToRead;
    const unsigned char* stream = in.Raw(compressed);
    if (const int r = vqdInterrupted())
        return r;
    const std::unique_ptr<unsigned char, VqdBlockFree> block(VqdInflateMainMemory(base, length, stream, compressed));
    if (!block || !vqdCollectVariables(block.get(), b.memory))
        return kVqdDamaged;
    if (pass == 0 && total)
        for (const VqdMcsFolder& folder : b.memory)
            *total += static_cast<int>(folder.variables.size());

    uint32_t end = 0, check = 0;
    if (!in.Hex(2, &end) || end != 4)
        return kVqdDamaged;
    const unsigned char expected = static_cast<unsigned char>(256 - in.sum);
    if (!in.Hex(2, &check) || check != expected)
        return kVqdDamaged;
    return 0;
}

bool vqdSameBytes(const std::string& path, const VqdDocument& doc) {
    int size = 0;
    if (!vqdFileExists(path, &size) || static_cast<uint32_t>(size) != doc.size)
        return false;
    const cFileHandle h = cFile_Open(path.c_str(), 1);
    if (h <= 0)
        return false;
    std::vector<unsigned char> piece(8192);
    bool same = true;
    for (uint32_t done = 0; same && done < doc.size;) {
        const uint32_t n = std::min<uint32_t>(doc.size - done, static_cast<uint32_t>(piece.size()));
        same = cFile_Read(h, piece.data(), static_cast<int>(n)) == static_cast<int>(n) &&
               std::memcmp(piece.data(), doc.data + done, n) == 0;
        done += n;
    }
    cFile_Close(h);
    return same;
}

bool vqdWriteAll(cFileHandle h, const VqdDocument& doc) {
    for (uint32_t done = 0; done < doc.size;) {
        const uint32_t n = std::min<uint32_t>(doc.size - done, kVqdCopyPiece);
        if (cFile_Write(h, doc.data + done, static_cast<int>(n)) != static_cast<int>(n))
            return false;
        done += n;
    }
    return true;
}

// One document into the flash image. An existing one is replaced only once
// its new content is complete.
int vqdRestoreDocument(const std::string& target, const VqdDocument& doc, int kind) {
    int existingSize = 0, attributes = 0;
    const bool exists = vqdFileExists(target, &existingSize, &attributes);
    if (static_cast<int64_t>(cFile_GetFreeSize()) + (exists ? existingSize : 0) < doc.size)
        return kVqdNoRoom;
    const bool readOnly = doc.attributes & 1;
    if (exists && (attributes & 1))
        return 0;
    if (exists && kind == BackupRestore::Merge && vqdSameBytes(target, doc)) {
        if (readOnly)
            cFile_ChangeEntry(target.c_str(), 0x8001);
        return 0;
    }
    if (exists) {
        const cFileHandle h = cFile_OpenForReplace(target.c_str());
        if (h <= 0)
            return kVqdDamaged;
        if (!vqdWriteAll(h, doc)) {
            cFile_Abandon(h);
            return kVqdDamaged;
        }
        if (cFile_Close(h) != 0)
            return kVqdDamaged;
    } else {
        const int made = cFile_CreateEntry(target.c_str(), static_cast<int>(doc.size));
        if (made == FLASH_ERR_TOO_MANY)
            return kVqdTooMany;
        if (made != 0 && made != FLASH_ERR_EXISTS)
            return made == FLASH_ERR_NO_SPACE ? kVqdNoRoom : kVqdDamaged;
        const cFileHandle h = cFile_Open(target.c_str(), 2);
        bool ok = h > 0 && vqdWriteAll(h, doc);
        if (h > 0 && cFile_Close(h) != 0)
            ok = false;
        if (!ok) {
            cFile_RemoveEntry(target.c_str());
            return kVqdDamaged;
        }
    }
    if (readOnly)
        cFile_ChangeEntry(target.c_str(), 0x8001);
    return 0;
}

int vqdRestoreDocuments(const VqdBackup& b, int kind, UniversalProgressWindow* window, int* position, int total) {
    for (const VqdFolder& folder : b.folders) {
        if (!vqdFolderExists(folder.name)) {
            const int made = cFile_MkFolder(folder.name.c_str());
            if (made == FLASH_ERR_TOO_MANY)
                return kVqdTooMany;
            if (made != 0 && made != FLASH_ERR_EXISTS)
                return kVqdDamaged;
        }
        for (const VqdDocument& doc : folder.files) {
            if (const int r = vqdInterrupted())
                return r;
            if (const int r = vqdRestoreDocument(folder.name + "\\" + doc.name, doc, kind))
                return r;
            if (window)
                window->UpdateProgressBar(*position, total);
            ++*position;
        }
    }
    return 0;
}

bool vqdIsName(const char* a, const char* b) { return std::strncmp(a, b, 8) == 0; }

// The variable written from the backup. An existing one is replaced only
// once its new copy is in main memory. 0, 4 when main memory is full, or
// -1 when main memory refused it otherwise (it is then left out).
int vqdRestoreVariable(const char* folder, const VqdVariable& v) {
    const auto size = static_cast<uint32_t>(v.data.size());
    unsigned char* live = nullptr;
    uint32_t liveSize = 0;
    const bool exists = BMCSSearchVariable(folder, v.name, nullptr, nullptr, &live, &liveSize) == 0;
    int r = 0;
    if (QD_StringCmpi(folder, "@REV3") == 0 && vqdIsName(v.name, "StupFLG2") && exists) {
        r = BMCSOverWriteData(folder, v.name, 0, std::min(size, liveSize), v.data.data());
    } else {
        r = BMCSCreateVariable(folder, v.name, v.type, size, v.data.data());
        if (exists && r != 0 && r != 80) {
            // Main memory does not replace this one in place: the new copy
            // is made beside it first.
            BMCSDeleteVariable(folder, kVqdStagingName);
            r = BMCSCreateVariable(folder, kVqdStagingName, v.type, size, v.data.data());
            if (r == 0 && (r = BMCSDeleteVariable(folder, v.name)) == 0)
                r = BMCSRenameVariable(folder, kVqdStagingName, v.name);
            if (r)
                BMCSDeleteVariable(folder, kVqdStagingName);
        }
    }
    if (r == 80)
        return kVqdNoRoom;
    if (r)
        return -1;
    if (v.attributes & MCS_ATTR_LOCKED)
        BMCSVariableLockOn(folder, v.name);
    return 0;
}

int vqdRestoreMainMemory(const VqdBackup& b, UniversalProgressWindow* window, int* position, int total) {
    for (const VqdMcsFolder& folder : b.memory) {
        unsigned char number = 0;
        switch (BMCSCreateFolder(folder.name, &number)) {
        case 0:
        case 66:
            break;
        case 67:
            return kVqdTooManyFolders;
        case 80:
            return kVqdNoRoom;
        default:
            return kVqdDamaged;
        }
        for (const VqdVariable& v : folder.variables) {
            unsigned char attributes = 0;
            const bool locked = BMCSGetVariableAttribute(folder.name, v.name, &attributes) == 0 &&
                                (attributes & MCS_ATTR_LOCKED);
            if (v.type != MCS_TYPE_PICTURE && BackupRestore::UnnecessityImportDataCheck(folder.name, v.name) &&
                !locked && vqdRestoreVariable(folder.name, v) == kVqdNoRoom)
                return kVqdNoRoom;
            if (window)
                window->UpdateProgressBar(*position, total);
            ++*position;
        }
    }
    return 0;
}

// The room the documents of a replacing restore need, against what the
// flash image has once its documents are gone.
bool vqdDocumentsFit(const VqdBackup& b) {
    uint64_t needed = 0, held = 0;
    for (const VqdFolder& folder : b.folders)
        for (const VqdDocument& doc : folder.files)
            needed += doc.size;
    for (const FlashFolder* folder : GetActiveFlashImage()->Folders())
        if (BackupRestore::IseZetData(folder->Name()))
            held += folder->GetUsedSpace();
    return needed <= static_cast<uint64_t>(cFile_GetFreeSize()) + held;
}

} // namespace

int BackupRestore::UnnecessityImportDataCheck(const char* folder, const char* name) {
    static const char* const kKept[] = {"_osver",   "eScreen",  "shiftK",   "Calc",  "fontset", "ICONBOOT",
                                        "ICONMENU", "ICONMENP", "Setup",    "softkey", "imgchar"};
    if (!folder || !name || (std::strncmp(folder, "system", 6) != 0 && std::strncmp(folder, "@REV3", 5) != 0))
        return 1;
    for (const char* kept : kKept)
        if (std::strncmp(name, kept, std::strlen(kept)) == 0)
            return 0;
    return 1;
}

bool BackupRestore::CheckInputFileIsMyself(const char* path) {
    if (!path || std::strlen(path) < 7)
        return false;
    char folder[StorageAPI::kPathUnits] = {};
    StorageAPI().GetFlashImageFolder(folder);
    const auto normal = [](std::string s) {
        for (char& c : s) {
            if (c == '\\')
                c = '/';
            else if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
        return s;
    };
    const std::string active = GetActiveDocPath().Text();
    return !active.empty() && normal(std::string(folder) + (path + 7)) == normal(active);
}

int BackupRestore::RestoreVQDSub(const char* folderPath, const char* fileName, int pass, int* total,
                                 UniversalProgressWindow* window, KitThing* parent) {
    VqdBusy busy;
    const std::string path = std::string(folderPath ? folderPath : "") + "\\" + (fileName ? fileName : "");
    if (CheckInputFileIsMyself(path.c_str()))
        return kVqdDamaged;
    VqdBackup b;
    // The second pass checks the file again before its first change: the
    // file may have changed since, and nothing is trusted unchecked.
    if (const int r = vqdReadBackup(path, kind, pass, b, total))
        return r;
    if (pass == 0)
        return 0;
    if (kind == Replace) {
        if (!vqdDocumentsFit(b))
            return kVqdNoRoom;
        if (parent)
            CleareZetandMCS(parent, window, 1);
        else
            ClearDocumentsAndMainMemory();
    }
    int position = 1;
    const int all = total ? *total : 0;
    if (const int r = vqdRestoreDocuments(b, kind, window, &position, all))
        return r;
    if (const int r = vqdRestoreMainMemory(b, window, &position, all))
        return r;
    if (window)
        window->UpdateProgressBar(1, 1);
    return 0;
}

int BackupRestore::RestoreVQD(const char* folderPath, const char* fileName, const char* title, const char* busyText,
                              KitThing* parent) {
    UniversalProgressWindow window;
    window.CreateProgressWindow(title, busyText, parent);
    int total = 0;
    int r = RestoreVQDSub(folderPath, fileName, 0, &total, &window, parent);
    if (r == 0)
        r = RestoreVQDSub(folderPath, fileName, 1, &total, &window, parent);
    window.CloseProgressWindow();
    return r;
}

int GetMcsDataCount() {
    int n = 0;
    for (int k = 1; k <= MCS_FOLDER_COUNT; ++k) {
        MCSFolderRecord* record = nullptr;
        if (GetFolderManagementAdr(k, &record) == 0 && record)
            n += record->count;
    }
    return n;
}
