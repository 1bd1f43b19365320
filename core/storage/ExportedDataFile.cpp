/*
 * Reads an exported item in fixed order: signature, kind, folder and name, header and data with
 * their sizes, and a checksum byte. Each step must succeed before the next is trusted to follow,
 * and the first failure ends the reading.
 */
#include "core/storage/ExportedDataFile.h"

#include <cstring>

#include "core/storage/FlashFileSystem.h"
#include "core/storage/UtlFile.h"

namespace {

const char kSignature[] = "VQD.XDATA";
// Nine characters and the zero byte, which the strcmp on the block relies on.
constexpr uint32_t kSignatureSize = 10;

// n raw bytes, refused when the file holds fewer.
bool readBlock(UtlFile& file, uint32_t n, std::string& out) {
    const long long left = file.BytesLeft();
    // The size is held against the bytes left before memory is taken, so a damaged 32-bit size
    // cannot ask for gigabytes.
    if (!file.IsValid() || left < 0 || static_cast<unsigned long long>(n) > static_cast<unsigned long long>(left))
        return false;
    out.assign(n, '\0');
    file.Read(out.data(), n);
    return file.IsValid();
}

// A length byte (not 0) and a name field that ends with its zero byte.
bool readName(UtlFile& file, bool flash, std::string& out) {
    unsigned char length = 0;
    file.ReadByte(&length);
    std::string field;
    if (!file.IsValid() || length == 0 || !readBlock(file, length, field))
        return false;
    // Bytes after the first zero are dropped; a field without one is refused.
    const size_t end = field.find('\0');
    if (end == std::string::npos)
        return false;
    field.resize(end);
    if (flash) {
        // The flash form may be longer than the calculator's name.
        std::string converted(field);
        // The conversion works in place, so the buffer is enlarged first: 3 bytes get room for 13.
        converted.resize(field.size() * 4 + 1, '\0');
        GetActiveFlashImage()->Convert2Char(converted.data(), converted.size());
        field = converted.c_str();
    }
    out = field;
    return true;
}

bool readSized(UtlFile& file, std::string& out) {
    uint32_t size = 0;
    file.ReadDword(&size);
    return file.IsValid() && readBlock(file, size, out);
}

} // namespace

bool ReadExportedDataFile(const char* path, ExportedDataItem& item) {
    item.kind = 0;
    UtlFile file(path, 0);
    if (!file.IsValid())
        return false;
    std::string signature;
    if (!readBlock(file, kSignatureSize, signature) || std::strcmp(signature.c_str(), kSignature) != 0)
        return false;
    uint32_t kind = 0;
    file.ReadDword(&kind);
    if (!file.IsValid())
        return false;
    const bool flash = kind == kExportedFlashFile;
    if (!readName(file, flash, item.folder) || !readName(file, flash, item.name))
        return false;
    if (!readSized(file, item.header) || !readSized(file, item.data))
        return false;
    // Computed while the stored checksum byte is still unread.
    const unsigned char expected = file.CalculateChecksum();
    unsigned char stored = 0;
    file.ReadByte(&stored);
    if (!file.IsValid() || stored != expected)
        return false;
    // Set last: after a failure kind is 0, though other fields may already be filled.
    item.kind = kind;
    return true;
}
