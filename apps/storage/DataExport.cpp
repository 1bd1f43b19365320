/*
 * Builds an exported-data file field by field on the storage drive and maps variables to export
 * types and file names. ExportDataSave drives the work: it creates the file at its full length,
 * sends signature, names, record and data through DataWrite, then adds the checksum. DataWrite
 * reopens the file for each piece, so the path, the running offset and the running sum are the
 * whole state between pieces. The two body methods feed it from a flash-image file or from a
 * variable's bytes. The header builders fill a caller's buffer beforehand, because the record's
 * length is part of the file length.
 */
#include "apps/storage/DataExport.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "apps/storage/ExportedDataFormat.h"
#include "apps/storage/StorageNameConversion.h"
#include "core/storage/ExportedDataFile.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageInternal.h"
#include "core/storage/cFile.h"
#include "mathedit/intermediate/InterMediateProgram.h"

namespace data_export {

constexpr int kRefused = 32;
constexpr int kNoRoom = 143;
constexpr int kGone = 38;

// Indexed by export type minus 1, so the order must stay in step with the numbers GetExportType
// answers: type 6 takes entry 5, "-(Program)". Both users hold the type within 1 to 11 first.
const char* const kSuffixes[] = {"-(eZettel)", "-(Expression)", "-(String)",   "-(List)",
                                 "-(Matrix)",  "-(Program)",    "-(Function)", "-(Picture)",
                                 "-(GMem)",    "-(Geometry)",   "-(Mem)"};

// The shift falls from 24 to 0, so 0x00012345 is stored as 00 01 23 45 whatever the byte order of
// the processor.
void putBigEndian(unsigned char* at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// A name in a 16-byte slot, the rest 0xFF.
void putSlot(unsigned char* at, const char* name) {
    std::memset(at, 0xFF, 16);
    // A name of 16 or more bytes fills the slot and is cut there. No NUL is stored, so a reader
    // has to stop at 0xFF or at the slot's end.
    const size_t n = std::min<size_t>(std::strlen(name), 16);
    std::memcpy(at, name, n);
}

} // namespace data_export

using data_export::kGone;
using data_export::kNoRoom;
using data_export::kRefused;
using data_export::kSuffixes;
using data_export::putBigEndian;
using data_export::putSlot;

uint32_t DataExport::SetExportDataHeader(unsigned char* record, const char* sourcePath, uint32_t size, int readOnly) {
    const size_t p = std::strlen(sourcePath);
    // The path length has to fit the single byte at record[7]. This limit also means the caller's
    // buffer needs at most 8 + 255 bytes.
    if (p > 255)
        return 0;
    putBigEndian(record, size);
    record[4] = 'b';
    record[5] = readOnly ? 'R' : 'N';
    record[6] = 'W';
    record[7] = static_cast<unsigned char>(p);
    std::memcpy(record + 8, sourcePath, p);
    return static_cast<uint32_t>(8 + p);
}

void DataExport::SetExportVariableHeader(unsigned char* record, const char* folder, const char* name, uint32_t size,
                                         int type, int locked) {
    // The fields fill the record without a gap: 16 + 16 + 4 + 1 + 1 + 1 + 10 = 49 bytes. McsWrite
    // reads the type at 36 and the lock at 37, so these offsets are fixed.
    putSlot(record, folder);
    putSlot(record + 16, name);
    putBigEndian(record + 32, size);
    record[36] = static_cast<unsigned char>(type);
    record[37] = locked ? 'L' : 'U';
    record[38] = 'Q';
    std::memset(record + 39, 0xFF, 10);
}

int DataExport::DataWrite(const StorageChar* path16, const void* bytes, int length, int* offset, unsigned char* sum,
                          int hex) {
    const int handle = fs.Dfile_OpenFile(path16, 2);
    if (handle < 0)
        return kRefused;
    // Nothing is written unless the seek landed exactly on the offset, and a short write counts as
    // a failure. The file is closed before the outcome is looked at, so no path leaves the handle
    // open.
    const bool written = fs.Dfile_SeekFile(handle, *offset, 0) == *offset &&
                         fs.Dfile_WriteFile(handle, bytes, length) == length;
    fs.Dfile_CloseFile(handle);
    if (!written)
        return kRefused;
    *offset += length;
    // Offset and sum move only after a complete write, so they describe just the bytes that
    // reached the file.
    AddCheckSum(static_cast<const unsigned char*>(bytes), length, sum, hex);
    return 0;
}

int DataExport::SetExportDataBody_eZet(const char* sourcePath, uint32_t size, const StorageChar* path16,
                                       unsigned char* sum, int* offset) {
    const cFileHandle source = cFile_Open(sourcePath, 1);
    if (source < 0)
        return kRefused;
    // The buffer is no larger than the document itself. A size of 0 gives an empty buffer, no pass
    // through the loop and the answer 0.
    std::vector<unsigned char> piece(static_cast<size_t>(size < kExportPiece ? size : kExportPiece));
    int result = 0;
    // With pieces of 32768 bytes, a document of 70000 goes as 32768, 32768 and 4464. A failure
    // sets result, which ends the loop, and the source is still closed below.
    for (uint32_t left = size; left > 0 && result == 0;) {
        const int n = static_cast<int>(left < kExportPiece ? left : kExportPiece);
        if (cFile_Read(source, piece.data(), n) != n)
            result = kRefused;
        else
            result = DataWrite(path16, piece.data(), n, offset, sum, 0);
        left -= static_cast<uint32_t>(n);
    }
    cFile_Close(source);
    return result;
}

int DataExport::SetExportDataBody_Variable(const char* folder, const char* name, uint32_t dataLength,
                                           const StorageChar* path16, unsigned char* sum, int* offset) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(folder, name, nullptr, nullptr, &data, &size) != 0)
        return kGone;
    // A variable that changed since its record was made would not match it.
    if (size != dataLength)
        return kRefused;
    for (uint32_t done = 0; done < size;) {
        // Here the pieces come straight from the variable's own memory, so no buffer is needed.
        // The data must not move while the loop runs.
        const int n = static_cast<int>(size - done < kExportPiece ? size - done : kExportPiece);
        if (DataWrite(path16, data + done, n, offset, sum, 0))
            return kRefused;
        done += static_cast<uint32_t>(n);
    }
    return 0;
}

int DataExport::ExportDataSave(const char* path, uint32_t kind, const char* folder, const char* name,
                               const unsigned char* record, uint32_t recordLength, uint32_t dataLength,
                               uint32_t fileLength, int overwrite, int source) {
    // Two bytes are the least that leaves room for the checksum at fileLength - 2, and the upper
    // bound keeps every offset within an int.
    if (fileLength < 2 || fileLength > 0x7FFFFFFFu || (source != 0 && source != 1))
        return kRefused;
    // Both lengths count the closing NUL, which is written too because the import refuses a name
    // without one. Each must fit a one-byte field, so a name may have at most 254 characters.
    const size_t folderLength = std::strlen(folder) + 1;
    const size_t nameLength = std::strlen(name) + 1;
    if (folderLength > 255 || nameLength > 255)
        return kRefused;
    const std::vector<StorageChar> path16 = storage_internal::widen(path);
    // The old file goes before the new one is created, so the caller must have asked the user and
    // checked the room by now.
    if (overwrite && fs.Dfile_DeleteEntry(path16.data()) != 0)
        return kRefused;
    int size = static_cast<int>(fileLength);
    if (const int r = fs.Dfile_CreateEntry(path16.data(), 1, &size))
        return r == DFILE_ERR_FULL ? kNoRoom : kRefused;

    unsigned char sum = 0;
    int offset = 0;
    auto raw = [&](const void* bytes, size_t length) {
        return DataWrite(path16.data(), bytes, static_cast<int>(length), &offset, &sum, 0);
    };
    auto hex = [&](uint32_t value, int bytes) {
        const std::string text = ExportHexField(value, bytes);
        return DataWrite(path16.data(), text.data(), static_cast<int>(text.size()), &offset, &sum, 1);
    };
    // The order of these calls is the file layout. Each answers nonzero on failure and || stops at
    // the first one, so no later field is written at a wrong offset.
    if (raw(kExportSignature, sizeof kExportSignature) || hex(kind, 4) ||
        hex(static_cast<uint32_t>(folderLength), 1) || raw(folder, folderLength) ||
        hex(static_cast<uint32_t>(nameLength), 1) || raw(name, nameLength))
        return kRefused;
    if (recordLength > 0 && (hex(recordLength, 4) || raw(record, recordLength)))
        return kRefused;
    if (hex(dataLength, 4))
        return kRefused;
    int r = 0;
    if (source == 1) {
        r = SetExportDataBody_Variable(folder, name, dataLength, path16.data(), &sum, &offset);
    } else {
        // A document without a folder is opened by its bare name, without a leading backslash.
        const std::string sourcePath = *folder ? std::string(folder) + "\\" + name : std::string(name);
        r = SetExportDataBody_eZet(sourcePath.c_str(), dataLength, path16.data(), &sum, &offset);
    }
    if (r)
        return r;
    // The fields must end where the caller's length puts the checksum.
    if (offset != static_cast<int>(fileLength) - 2)
        return kRefused;
    // The checksum is taken once all other fields are in the sum. Its own two digits go into a
    // throwaway sum, as the import does when it reads them back.
    const std::string check = ExportHexField(ExportCheckSum(sum), 1);
    unsigned char ignored = 0;
    return DataWrite(path16.data(), check.data(), 2, &offset, &ignored, 1) ? kRefused : 0;
}

std::string DataExport::SetUniqueFileName(const char* destinationFolder, const char* name, int exportType) {
    std::string path = "\\\\fls0\\";
    path += destinationFolder;
    if (*destinationFolder && path.back() != '\\')
        path += '\\';
    char escaped[kStorageNameBuffer];
    std::string base = Convert2ByteCode(name, escaped);
    // An extension is a dot in fourth place from the end with at least one character before it. If
    // the conversion leaves the name unchanged, "DOC1.EZE" in folder "AB" as type 1 becomes
    // "\\fls0\AB\DOC1-(eZettel).xqd".
    if (base.size() >= 5 && base[base.size() - 4] == '.')
        base.resize(base.size() - 4);
    path += base;
    if (exportType >= 1 && exportType <= 11)
        path += kSuffixes[exportType - 1];
    return path + ".xqd";
}

int DataExport::GetExtentionLen(int exportType) {
    // The path length check relies on this, so the range test has to match the one in
    // SetUniqueFileName.
    return exportType >= 1 && exportType <= 11 ? static_cast<int>(std::strlen(kSuffixes[exportType - 1])) : 0;
}

int DataExport::GetExportType(const MCSDirEntry* entry, const char* folder) {
    // Type 1 is never answered here, since it belongs to flash-image documents. A data type added
    // to this switch must also be accepted by exportableType, or the exported file cannot be
    // imported again.
    switch (entry->type) {
    case 1:
    case 2:
    case 6:
    case 18: return 2;
    case 5: return 3;
    case 10: return 4;
    case 12: return 5;
    case 72: return 7;
    case 77: return 8;
    case 78: return 11;
    case 80: return 9;
    case 84: return 10;
    case 71: {
        // Only programs the program editor shows as programs go.
        char name[sizeof entry->name + 1] = {};
        // The directory name may fill its field without a NUL. The zeroed buffer is one byte
        // longer, so the copy is always terminated.
        std::memcpy(name, entry->name, sizeof entry->name);
        unsigned char* data = nullptr;
        uint32_t size = 0;
        const unsigned char* text = nullptr;
        const unsigned char* rest = nullptr;
        int kind = 0;
        if (BMCSSearchVariable(folder, name, nullptr, nullptr, &data, &size) != 0 ||
            InterMediate_VarDisp2(data, size, 71, &text, &rest, &kind) != 0)
            return 12;
        return kind < 3 ? 6 : 12;
    }
    default: return 12;
    }
}
