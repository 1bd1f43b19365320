// The import of one exported-data file: its item becomes a document of the
// flash image or a variable of main memory, asked about before an existing
// one is replaced. The file is outside input: the kind field decides the
// store, the record is read only where it reaches, and no name leaves its
// folder.
#include <cstring>
#include <string>
#include <vector>

#include "apps/storage/DataImport.h"
#include "apps/storage/ExportedDataFormat.h"
#include "apps/storage/StorageNameConversion.h"
#include "apps/storage/StoragePopup.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/ExportedDataFile.h"
#include "core/storage/FlashNames.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageInternal.h"
#include "core/storage/cFile.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"

namespace data_import_write {

// The variable record's layout: size at 32, data type at 36, lock at 37.
constexpr uint32_t kVariableRecord = 49;
// The document record: size, "b", "R"/"N" at 5, "W", path length, path.
constexpr uint32_t kDocumentRecord = 8;
// The new variable is made under this name first; no user can type it.
const char kStagingName[] = "\x01IMPORT";

bool endsWithEZE(const char* name) {
    const size_t n = std::strlen(name);
    // The comparison is case-sensitive, and the name needs at least one character before the
    // extension.
    return n > 4 && std::strcmp(name + n - 4, ".EZE") == 0;
}

// A name that would reach another folder or leave the drive.
bool leavesFolder(const char* name) {
    // An empty name is refused as well, and so are two dots in a row anywhere, as in "A..B".
    return !*name || std::strchr(name, '\\') || std::strchr(name, '/') || std::strstr(name, "..");
}

// The data types an export writes (see DataExport::GetExportType).
bool exportableType(int type) {
    // Mirrors the case labels of GetExportType, and the two lists must change together. Type 71
    // passes by its number alone, without a look at the program's display kind.
    switch (type) {
    case 1: case 2: case 5: case 6: case 10: case 12: case 18:
    case 71: case 72: case 77: case 78: case 80: case 84: return true;
    default: return false;
    }
}

// The overwrite question: 1002, 1009 Skip, 24 Cancel or closed.
int askOverwrite(const char* name) {
    const int r = DispNameErrWin(GetLangText(450), name, GetLangText(144), 1);
    CalcBusyDispON();
    // A dialog closed in some other way counts as Cancel, so only an explicit 1002 leads to a
    // replacement.
    return r == 1002 || r == 1009 ? r : 24;
}

} // namespace data_import_write

using namespace data_import_write;

int DataImport::IseZetFile(const char* path, QDFileSystem*, int* error) {
    StorageAPI api;
    int r = Read(api, path);
    // The kind decides the store; a file whose name or record disagrees
    // with it was not written by an export.
    if (r == 0) {
        // The name has to agree with the kind: a document ends in ".EZE" and a variable must not.
        // The length tests make sure the fixed record fields read later are there.
        if (kind == kExportedFlashFile && (!endsWithEZE(itemName) || recordLength < kDocumentRecord)) r = 32;
        if (kind == kExportedVariable && (endsWithEZE(itemName) || recordLength < kVariableRecord)) r = 32;
    }
    if (r) {
        // An empty record makes ImportFile read the file again instead of using the item refused
        // here.
        record.clear();
        if (error) *error = r;
        return 0;
    }
    return kind == kExportedFlashFile ? 1 : 2;
}

int DataImport::GetFileType(const char* path, QDFileSystem*) {
    StorageAPI api;
    // This replaces whatever item an earlier read left in the object, even when the file turns out
    // to be of no use.
    if (Read(api, path) != 0) return 12;
    const size_t n = std::strlen(itemName);
    if (n < 5 || itemName[n - 4] != '.') return 12;
    const char* extension = itemName + n - 4;
    if (!std::strcmp(extension, ".vqd") || !std::strcmp(extension, ".xqd")) return 0;
    return !std::strcmp(extension, ".EZE") ? 1 : 12;
}

int DataImport::ImportFile(const char* destinationFolder, const char* path, QDFileSystem*, int type) {
    CalcBusyDispON();
    if (BreakCheck()) return 1;
    // An item held from IseZetFile is used without a second read, so path must still name the same
    // file: the data is fetched from it at the held offset.
    if (record.empty()) {
        StorageAPI api;
        if (const int r = Read(api, path)) return r;
    }
    // Stays 144 when the folder type and the kind of item disagree, for example a document offered
    // to a main-memory folder.
    int r = 144;
    if (type == 2 && kind == kExportedVariable && recordLength >= kVariableRecord)
        r = McsWrite(destinationFolder, path);
    else if (type == 1 && kind == kExportedFlashFile && recordLength >= kDocumentRecord)
        r = eZetWrite(destinationFolder, path);
    CalcBusyDispOFF();
    return r;
}

int DataImport::DividedVariableDataWrite(const char* folder, const char* name, const char* path, int type,
                                         uint32_t length) {
    StorageAPI api;
    const std::vector<StorageChar> path16 = storage_internal::widen(path ? path : "");
    const int handle = api.Dfile_OpenFile(path16.data(), 1);
    if (handle < 0) return 32;
    // Holds one piece and is empty for a variable without data, in which case the read below is
    // skipped.
    std::vector<unsigned char> piece(length < (uint32_t)kExportPiece ? (size_t)length : (size_t)kExportPiece);
    int result = 0;
    uint32_t done = 0;
    int position = (int)dataOffset;
    // D / 32768 + 1 pieces; the first makes the variable, the others are
    // added at its end.
    for (bool first = true; result == 0 && (first || done < length); first = false) {
        // The first pass runs even for length 0, so that an empty variable is still created. With
        // pieces of 32768, a length of 70000 creates the variable with 32768 bytes, then inserts
        // 32768 at 32768 and 4464 at 65536.
        const uint32_t n = length - done < (uint32_t)kExportPiece ? length - done : (uint32_t)kExportPiece;
        if (n && api.Dfile_ReadFile(handle, piece.data(), (int)n, position) != (int)n) {
            result = 32;
            break;
        }
        position += (int)n;
        if (first) {
            result = BMCSCreateVariable(folder, name, type, n, piece.data());
        } else if ((result = BMCSInsertData(folder, name, done, n, piece.data())) != 0) {
            // A failed insertion would leave a variable cut short, so the whole variable is
            // removed.
            BMCSDeleteVariable(folder, name);
        }
        done += n;
    }
    api.Dfile_CloseFile(handle);
    return result;
}

int DataImport::McsWrite(const char* folder, const char* path) {
    if (recordLength < kVariableRecord || record.size() < kVariableRecord) return 32;
    char name[16] = {};
    // At most 8 characters are copied into 16 zeroed bytes, so the name keeps its closing NUL.
    if (std::strlen(itemName) > 8) return 38;
    std::memcpy(name, itemName, std::strlen(itemName));
    if (std::strlen(folder) + std::strlen(name) + 2 >= 266) return 38;
    // The type byte comes from the file, so it must pass the checks below before main memory gets
    // it.
    const int type = record[36];
    // Picture-plot items are never imported: reported as skipped.
    if (type == 77) return 1009;
    if (!exportableType(type)) return 32;
    if (ClibMCSNameChk(name) != 0) return 38;

    unsigned char* freeTop = nullptr;
    const uint32_t freeBytes = MCSGetFreeTopAddress(&freeTop);
    unsigned char attr = 0;
    const bool exists = BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0;
    // The free space has to hold all the new data without counting the old variable, because both
    // exist side by side during a replacement. Testing it here means no question is asked and no
    // folder is made for an import that cannot fit.
    if (freeBytes < dataLength) return 4;
    if (exists) {
        const int r = askOverwrite(name);
        if (r != 1002) return r;
        if (BMCSGetVariableAttribute(folder, name, &attr) == 0 && (attr & 1)) return 47;
    } else if (BMCSSearchFolder(folder, nullptr, nullptr) != 0) {
        // Reached only when neither the variable nor its folder was found. An existing variable
        // already proves its folder.
        unsigned char number = 0;
        const int r = BMCSCreateFolder(folder, &number);
        if (r == 80) return 4;
        if (r) return 38;
    }
    // The new variable is complete before the old one goes.
    const char* target = exists ? kStagingName : name;
    // Removes what an earlier import may have left under the staging name. There is usually
    // nothing, so the answer is not looked at.
    if (exists) BMCSDeleteVariable(folder, kStagingName);
    int r = DividedVariableDataWrite(folder, target, path, type, dataLength);
    if (r == 0 && exists) {
        // The old variable has to go before the rename, since the new one takes over its name.
        r = BMCSDeleteVariable(folder, name);
        if (r == 0) r = BMCSRenameVariable(folder, kStagingName, name);
        if (r) {
            BMCSDeleteVariable(folder, kStagingName);
            // 50 and 52 are passed on as 47, the answer for a locked target.
            return r == 50 || r == 52 ? 47 : 38;
        }
    }
    if (r == 0) {
        // The lock is taken over last, after the data pieces and the rename are done, and is set
        // on the final name.
        if (record[37] == 'L') BMCSVariableLockOn(folder, name);
        return 0;
    }
    // 17 and 80 are reported as no room. Everything else, a failed read of the file included,
    // becomes 38.
    return r == 17 || r == 80 ? 4 : 38;
}

int DataImport::eZetWrite(const char* folder, const char* path) {
    if (recordLength < kDocumentRecord || record.size() < kDocumentRecord) return 144;
    if (leavesFolder(itemName) || leavesFolder(folder)) return 38;
    char name[kStorageNameBuffer] = {};
    // Copies at most one byte less than the buffer, which was zeroed, so the last byte stays 0.
    std::strncpy(name, itemName, sizeof name - 1);
    Convert2Char(name, sizeof name);
    // Checked a second time because the conversion can change the name, and it is the converted
    // name that goes into the target path.
    if (leavesFolder(name)) return 38;
    if (std::strlen(folder) + std::strlen(name) + 2 >= 266) return 38;
    const int made = cFile_MkFolder(folder);
    if (made == FLASH_ERR_TOO_MANY) return 114;
    // A folder that already exists is as good as a new one.
    if (made != 0 && made != FLASH_ERR_EXISTS) return 144;
    const std::string target = std::string(folder) + "\\" + name;
    int targetSize = 0, targetType = 0, targetAttr = 0;
    const bool exists = cFile_GetFileInfo(target.c_str(), &targetSize, &targetType, &targetAttr) == 0;

    StorageAPI api;
    const std::vector<StorageChar> path16 = storage_internal::widen(path ? path : "");
    const int handle = api.Dfile_OpenFile(path16.data(), 1);
    if (handle < 0) return 144;
    const int fileSize = api.Dfile_GetFileSize(handle, path16.data());
    // The length of the whole exported file is used, not just of its data. It is a little more
    // than the document needs, because names, record and checksum count too.
    const int64_t needed = fileSize < 0 ? 0 : fileSize;
    int result = 0;
    // The need must be strictly below the free space plus held. On a first shortfall garbage
    // collection runs and the space is measured again: a need of 5000 fails with 4000 free, but
    // passes if the collection brings that to 6000. The member collected keeps later calls from
    // running it again.
    const auto enoughRoom = [&](int64_t held) {
        if (needed < (int64_t)cFile_GetFreeSize() + held) return true;
        if (!collected) {
            collected = true;
            cFile_GarbageCollection();
        }
        return needed < (int64_t)cFile_GetFreeSize() + held;
    };
    cFileHandle out = -1;
    // Run in place so that every early return still closes the exported file below.
    [&] {
        if (!exists) {
            if (!enoughRoom(0)) {
                result = 4;
                return;
            }
            // The entry is made at the full data length before anything is copied. From here on, a
            // failure has to remove it again.
            const int r = cFile_CreateEntry(target.c_str(), (int)dataLength);
            if (r) {
                result = r == FLASH_ERR_TOO_MANY ? 114 : r == FLASH_ERR_NO_SPACE ? 4 : 144;
                return;
            }
            out = cFile_Open(target.c_str(), 2);
        } else {
            // The user is asked first, so Cancel or Skip is answered before room and read-only
            // mark are tested.
            const int answer = askOverwrite(name);
            if (answer != 1002) {
                result = answer;
                return;
            }
            if (!enoughRoom(targetSize)) {
                result = 4;
                return;
            }
            if (targetAttr & 1) {
                result = 47;
                return;
            }
            // The old document stays until the new content is complete.
            out = cFile_OpenForReplace(target.c_str());
        }
        if (out <= 0) {
            // Only an entry made by this call is removed. An existing document is left alone.
            if (!exists) cFile_RemoveEntry(target.c_str());
            result = 144;
            return;
        }
        int position = (int)dataOffset;
        // Mode 1 copies without summing, hence the null sum: Read has already compared the
        // checksum.
        if (!GetDivideData(api, handle, out, dataLength, nullptr, &position, 1)) {
            if (exists) {
                // Abandoning gives up the unfinished replacement, while a new document is closed
                // and its entry deleted.
                cFile_Abandon(out);
            } else {
                cFile_Close(out);
                cFile_RemoveEntry(target.c_str());
            }
            result = 4;
            return;
        }
        // The close can fail too, so the import counts as done only after it has answered 0.
        if (cFile_Close(out) != 0) {
            if (!exists) cFile_RemoveEntry(target.c_str());
            result = 4;
            return;
        }
        // Byte 5 is where SetExportDataHeader puts "R" for a read-only document. The mark is set
        // after the close, when the content is complete.
        if (record[5] == 'R') cFile_ChangeEntry(target.c_str(), 0x8001);
    }();
    api.Dfile_CloseFile(handle);
    return result;
}
