/*
 * Tests whether a main-memory variable starts with a stored-item header that carries a given
 * application name and tag. CheckMemType finds the variable, requires at least a full header's
 * worth of bytes and compares both text fields at their offsets.
 */
#include "core/storage/FileValidater.h"

#include <cstring>

#include "core/storage/MCSVariables.h"
#include "core/streams/QDMEMFileHeader.h"

namespace {
// A zero-padded header field equals text.
bool fieldIs(const unsigned char* field, int size, const char* text) {
    const size_t n = std::strlen(text);
    if (n > static_cast<size_t>(size) || std::memcmp(field, text, n) != 0)
        return false;
    // The rest must be zero, so a longer stored name is no match: "AB" in a 4-byte field fits 41
    // 42 00 00 but not 41 42 43 00.
    for (size_t i = n; i < static_cast<size_t>(size); ++i)
        if (field[i] != 0)
            return false;
    return true;
}
} // namespace

bool FileValidater::CheckMemType(const char* folder, const char* name, const char* appName, const char* appTag) {
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (!folder || !name || !appName || !appTag ||
        BMCSSearchVariable(folder, name, &type, &entry, &data, &size) != 0 || !data ||
        size < static_cast<uint32_t>(QDMEMFileHeader::kSize))
        return false;
    // Field sizes, version, then the two names.
    return fieldIs(data + 4, QDMEMFileHeader::kApplicationField, appName) &&
           fieldIs(data + 4 + QDMEMFileHeader::kApplicationField, QDMEMFileHeader::kKindField, appTag);
}
