// The exports of one document or one variable into the storage drive: the
// name and path checks, the overwrite question, the room, then the file.
#include <cstring>
#include <string>

#include "apps/storage/DataExport.h"
#include "apps/storage/StorageNameConversion.h"
#include "apps/storage/StorageOverwrite.h"
#include "core/storage/ExportedDataFile.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDFileSystem.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"

namespace data_export_actions {

// Compared with a length that includes the closing NUL, so a path may have up to 263 characters.
constexpr size_t kPathLimit = 264;

bool dotAtAnEnd(const char* name) {
    const size_t n = std::strlen(name);
    // The n > 0 test keeps name[n - 1] inside the string. An empty name answers false.
    return n > 0 && (name[0] == '.' || name[n - 1] == '.');
}

// The length of an export path: "\\fls0\" folder "\" base suffix ".xqd"
// and the NUL.
size_t exportPathLength(const char* destinationFolder, size_t baseLength, int exportType) {
    // Folder "AB", a base of 4 and type 1 give 7 + 2 + 1 + 4 + 10 + 4 + 1 = 29: the 28 characters
    // of "\\fls0\AB\DOC1-(eZettel).xqd" and the NUL.
    return 7 + std::strlen(destinationFolder) + 1 + baseLength + (size_t)DataExport::GetExtentionLen(exportType) + 4 +
           1;
}

// Existence check and question: 0 a new file, 1 a replacement, else the
// answer to return.
int existingFile(const std::string& path, int* replace) {
    *replace = 0;
    // Here 24 means that a file is in the way and the user can be asked. Other nonzero answers end
    // the export unchanged.
    const int found = CheckAlreadyExistEntry(path.c_str(), 0);
    if (found == 0) return 0;
    if (found != 24) return found;
    // Only 1002 allows the replacement. The busy display is switched on again after the question,
    // whatever the answer was.
    const int r = OverWritePop(path.c_str(), 1);
    CalcBusyDispON();
    if (r != 1002) return r;
    *replace = 1;
    return 0;
}

int exportRoom(const std::string& path, uint32_t fileLength, int replace) {
    // A replacement has its own room test, made on the path of the old file. A new file must be
    // smaller than the free space: one that would fill the drive exactly is refused with 143.
    if (replace) return IsEnableOverwrite(path.c_str(), fileLength);
    return fileLength >= StorageDriveFree() ? 143 : 0;
}

} // namespace data_export_actions

using namespace data_export_actions;

int DataExport::StorageActionExport_eZet(const char* sourceFolder, const char* name, const char* destinationFolder,
                                         QDFileSystem* fileSystem) {
    if (BreakCheck()) return 1;
    if (!name || !sourceFolder || !destinationFolder || !fileSystem) return 32;
    if (dotAtAnEnd(name)) return 38;
    char escaped[kStorageNameBuffer];
    Convert2ByteCode(name, escaped);
    size_t base = std::strlen(escaped);
    // The same cut as in SetUniqueFileName, so that the length checked belongs to the name built:
    // "DOC1.EZE" counts 4, not 8.
    if (base >= 5 && escaped[base - 4] == '.') base -= 4;
    if (exportPathLength(destinationFolder, base, 1) > kPathLimit) return 146;
    const std::string path = SetUniqueFileName(destinationFolder, name, 1);
    int replace = 0;
    // Asked before the size and room are looked at, so Cancel or Skip ends the export with nothing
    // changed on the drive.
    if (const int r = existingFile(path, &replace)) return r;
    const int size = fileSystem->FileSize();
    if (size <= 0) return 143;
    int locked = 0;
    fileSystem->IsLocked(locked);
    const std::string source = *sourceFolder ? std::string(sourceFolder) + "\\" + name : std::string(name);
    unsigned char record[8 + 256];
    const uint32_t recordLength = SetExportDataHeader(record, source.c_str(), (uint32_t)size, locked);
    if (recordLength == 0) return 146;
    // The fields beside names, path and data take 8 + 2 + 1 + 2 + 1 + 8 + 8 + 8 + 2 = 40 bytes,
    // which leaves 10 of the 50 for the signature. ExportDataSave refuses a file whose fields end
    // elsewhere, so a layout change must change this number. The 64-bit sum cannot wrap before the
    // limit test.
    const uint64_t fileLength =
        (uint64_t)size + source.size() + std::strlen(sourceFolder) + std::strlen(name) + 50;
    if (fileLength > 0x7FFFFFFF) return 143;
    if (const int r = exportRoom(path, (uint32_t)fileLength, replace)) return r;
    return ExportDataSave(path.c_str(), kExportedFlashFile, sourceFolder, name, record, recordLength, (uint32_t)size,
                          (uint32_t)fileLength, replace, 0);
}

int DataExport::StorageActionExport_variable(const char* folder, const char* name, const char* destinationFolder) {
    if (BreakCheck()) return 1;
    if (!name || !folder || !destinationFolder) return 32;
    if (dotAtAnEnd(name)) return 38;
    char escaped[kStorageNameBuffer];
    Convert2ByteCode(name, escaped);
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    // This first search finds the type, which decides the suffix and therefore which file the
    // question is about.
    if (BMCSSearchVariable(folder, name, nullptr, &entry, &data, &size) != 0 || !entry) return 32;
    const int type = GetExportType(entry, folder);
    if (type == 12) return 32;
    if (exportPathLength(destinationFolder, std::strlen(escaped), type) > kPathLimit) return 146;
    const std::string path = SetUniqueFileName(destinationFolder, name, type);
    int replace = 0;
    if (const int r = existingFile(path, &replace)) return r;
    // The question ran a dialog: look the variable up again.
    if (BMCSSearchVariable(folder, name, nullptr, &entry, &data, &size) != 0 || !entry) return 38;
    unsigned char record[kVariableRecordLength];
    // Entry and size come from the second search. ExportDataSave searches once more for the data
    // and refuses it if the length no longer matches.
    SetExportVariableHeader(record, folder, name, size, entry->type, entry->attr & 1);
    // As for a document, but the record has a fixed 49 bytes: 8 + 2 + 1 + 2 + 1 + 8 + 49 + 8 + 2 =
    // 81, and 10 for the signature.
    const uint64_t fileLength = (uint64_t)std::strlen(folder) + std::strlen(name) + size + 91;
    if (fileLength > 0x7FFFFFFF) return 143;
    if (const int r = exportRoom(path, (uint32_t)fileLength, replace)) return r;
    return ExportDataSave(path.c_str(), kExportedVariable, folder, name, record, kVariableRecordLength, size,
                          (uint32_t)fileLength, replace, 1);
}
