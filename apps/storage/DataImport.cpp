/*
 * Reads an exported-data file in the order ExportDataSave writes it and accepts it only as a
 * whole. Read takes the fields through an ImportReader, which carries the handle, position and
 * running sum, and runs GetDivideData over the data to finish the checksum. The data itself is not
 * kept, only its offset and length. The import calls GetDivideData again later, in mode 1, to copy
 * a document's bytes to their target.
 */
#include "apps/storage/DataImport.h"

#include <cstring>
#include <string>

#include "apps/storage/ExportedDataFormat.h"
#include "core/storage/ExportedDataFile.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageInternal.h"

namespace data_import {

constexpr int kRefused = 32;

// The fields of one file being read; every length the file states is held
// against what it still holds before anything is read or allocated.
struct ImportReader {
    StorageAPI& fs;
    int handle;
    int size;
    int position = 0;
    unsigned char sum = 0;

    // The cast needs position to be no greater than size. Read refuses a negative size before the
    // first use.
    uint32_t left() const { return static_cast<uint32_t>(size - position); }

    bool hex(int bytes, uint32_t* value) {
        // Four bytes make eight digits, so bytes may be at most 4. The buffer has one byte more
        // because HexToDec takes a string.
        unsigned char text[9];
        if (!ReadFileSub(fs, handle, text, bytes * 2, &position, &sum, 1))
            return false;
        *value = HexToDec(reinterpret_cast<const char*>(text));
        return true;
    }
    // A length byte and a field of that many bytes holding a NUL; out gets
    // the name up to it.
    bool name(char* out) {
        uint32_t length = 0;
        unsigned char field[256];
        // Two hex digits give at most 255, which fits the field. The NUL must lie within the
        // stated length, or later string calls would run past the name.
        if (!hex(1, &length) || length == 0 || length > left() ||
            !ReadFileSub(fs, handle, field, static_cast<int>(length), &position, &sum, 0) ||
            !std::memchr(field, 0, length))
            return false;
        if (out)
            std::memcpy(out, field, length);
        return true;
    }
};

} // namespace data_import

using data_import::ImportReader;

int DataImport::Read(StorageAPI& fileSystem, const char* path) {
    // Cleared first, so that after a failed read the record is empty, which ImportFile takes as
    // nothing held.
    kind = dataLength = recordLength = dataOffset = 0;
    record.clear();
    record.shrink_to_fit();
    std::memset(itemName, 0, sizeof itemName);

    const std::vector<StorageChar> path16 = storage_internal::widen(path ? path : "");
    const int handle = fileSystem.Dfile_OpenFile(path16.data(), 1);
    if (handle < 0)
        return data_import::kRefused;
    ImportReader in{fileSystem, handle, fileSystem.Dfile_GetFileSize(handle, path16.data())};
    int result = data_import::kRefused;
    // Run in place so that each early return still reaches the close below. The result stays 32
    // unless the last line is reached.
    [&] {
        if (in.size < 0)
            return;
        unsigned char signature[sizeof kExportSignature + 1];
        if (!ReadFileSub(fileSystem, handle, signature, sizeof kExportSignature, &in.position, &in.sum, 0) ||
            std::memcmp(signature, kExportSignature, sizeof kExportSignature) != 0)
            return;
        uint32_t fileKind = 0;
        if (!in.hex(4, &fileKind) || (fileKind != kExportedFlashFile && fileKind != kExportedVariable))
            return;
        char name[256] = {};
        if (!in.name(nullptr) || !in.name(name) || IsReservedDataName(name))
            return;
        // The record, the data length field and the checksum still to come.
        uint32_t h = 0;
        // Eight digits of data length and two of checksum must still follow. Testing left() < 10
        // first keeps the subtraction from wrapping: with 60 bytes left, h may be at most 50.
        if (!in.hex(4, &h) || in.left() < 10 || h > in.left() - 10)
            return;
        // One byte over the stated length, so the record is not empty even when h is 0.
        std::vector<unsigned char> header(static_cast<size_t>(h) + 1);
        if (!ReadFileSub(fileSystem, handle, header.data(), static_cast<int>(h), &in.position, &in.sum, 0))
            return;
        uint32_t d = 0;
        if (!in.hex(4, &d) || in.left() < 2 || d > in.left() - 2)
            return;
        // Taken before GetDivideData moves the position past the data.
        const int start = in.position;
        if (!GetDivideData(fileSystem, handle, 0, d, &in.sum, &in.position, 0))
            return;
        unsigned char stored[3];
        unsigned char ignored = 0;
        if (!ReadFileSub(fileSystem, handle, stored, 2, &in.position, &ignored, 1) ||
            HexToDec(reinterpret_cast<const char*>(stored)) != ExportCheckSum(in.sum))
            return;
        // Members are set only now, with every check passed, so a refused file leaves no
        // half-filled item.
        kind = fileKind;
        std::memcpy(itemName, name, sizeof itemName);
        record = std::move(header);
        recordLength = h;
        dataLength = d;
        dataOffset = static_cast<uint32_t>(start);
        result = 0;
    }();
    fileSystem.Dfile_CloseFile(handle);
    return result;
}

int DataImport::GetDivideData(StorageAPI& fileSystem, int handle, cFileHandle target, uint32_t length,
                              unsigned char* sum, int* position, int mode) {
    if (mode != 0 && mode != 1)
        return 0;
    // The sum is used only in mode 0 and the target only in mode 1, so the caller may pass null or
    // 0 for the other. A length of 0 succeeds without a read.
    std::vector<unsigned char> piece(static_cast<size_t>(length < kExportPiece ? length : kExportPiece));
    for (uint32_t left = length; left > 0;) {
        const int n = static_cast<int>(left < kExportPiece ? left : kExportPiece);
        if (fileSystem.Dfile_ReadFile(handle, piece.data(), n, *position) != n)
            return 0;
        *position += n;
        left -= static_cast<uint32_t>(n);
        if (mode == 0)
            AddCheckSum(piece.data(), n, sum, 0);
        else if (cFile_Write(target, piece.data(), n) != n)
            return 0;
    }
    return 1;
}
