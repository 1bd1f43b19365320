/*
 * Checks, creates and reads variables whose data starts with a header of two names, and shifts
 * offsets so that callers can address the data behind it. ClibMCSChkMemVariableHeader is the gate:
 * creation refuses data that fails it, and the two names are copied out only after it passes
 * again. findMem limits the header readers to variables of type MCS_TYPE_MEM. The insert, delete,
 * overwrite and read calls check neither type nor header and just add the header length to the
 * offset.
 */
#include "core/storage/ClibMemVariable.h"

#include <cstring>

#include "core/CoreHooks.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/ClibInternal.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSVariables.h"

using namespace clib;

namespace {

bool fieldLength(unsigned l) { return l >= 4 && l <= 20 && l % 4 == 0; }

// A printable first character of a field; a lead byte needs its trail byte
// inside the field.
bool startsPrintable(const unsigned char* field, unsigned length) {
    if (field[0] >= 0xEC && field[0] <= 0xEE && length < 2)
        return false;
    return coreHooks().QdCodeCheck(reinterpret_cast<const char*>(field)) == 1;
}

int findMem(const void* folder, const void* name, mcs::Var& v) {
    if (int e = mcs::findVar(folder, name, v))
        return e;
    return v.entry->type == MCS_TYPE_MEM ? 0 : kErrNotMem;
}

} // namespace

int ClibMCSChkMemVariableHeader(const void* data, uint32_t size) {
    const auto* h = static_cast<const unsigned char*>(data);
    if (!h || size < 4)
        return 0;
    const unsigned l1 = h[0], l2 = h[1];
    // The two lengths are tested first, which keeps the sum at 44 or less. Lengths 8 and 4 need at
    // least 4 + 8 + 4 = 16 bytes.
    if (!fieldLength(l1) || !fieldLength(l2) || h[2] != 1 || h[3] != 0 || 4 + l1 + l2 > size)
        return 0;
    const unsigned char* app = h + 4;
    const unsigned char* type = app + l1;
    // Each field must end in a zero byte inside its own length, so a 20-byte field holds at most
    // 19 bytes of text and can be handled as a terminated string.
    if (app[l1 - 1] != 0 || type[l2 - 1] != 0)
        return 0;
    // One printable field is enough; the header is refused only when both fail.
    if (!startsPrintable(app, l1) && !startsPrintable(type, l2))
        return 0;
    auto blank = [](unsigned char c) { return c == 0x00 || c == 0x20; };
    if (blank(app[0]) && blank(type[0]))
        return 0;
    return 1;
}

int ClibMCSCreateMemVariable(const void* folder, const void* name, uint32_t size, const void* data) {
    if (!ClibMCSChkMemVariableHeader(data, size))
        return kErrMemHeader;
    char f9[9] = {}, n9[9] = {};
    mcs::name8(folder, reinterpret_cast<unsigned char*>(f9));
    mcs::name8(name, reinterpret_cast<unsigned char*>(n9));
    // "main" is let through without the name checks; any other folder must pass ClibMCSNameChk and
    // not be a system folder name.
    if (std::strcmp(f9, "main") != 0) {
        if (ClibMCSNameChk(f9) != 0 || ClibSytemFolderNameChk(f9))
            return kErrBadFolderName;
    }
    if (ClibMCSNameChk(n9) != 0)
        return kErrBadVarName;
    return BMCSCreateVariable(f9, n9, MCS_TYPE_MEM, size, data);
}

int ClibMCSGetMemVariableHeader(const void* folder, const void* name, unsigned char* header) {
    mcs::Var v;
    if (int e = findMem(folder, name, v))
        return e;
    // A 20-byte variable gives 20 bytes of its own and 24 zero bytes. The caller's buffer must
    // hold all 44, and the header is not validated here.
    const uint32_t n = v.entry->size < MCS_MEM_HEADER_MAX ? v.entry->size : MCS_MEM_HEADER_MAX;
    std::memset(header, 0, MCS_MEM_HEADER_MAX);
    std::memcpy(header, v.data, n);
    return 0;
}

int ClibMCSGetMemVariableAppName(const void* folder, const void* name, unsigned char* application,
                                 unsigned char* dataType) {
    mcs::Var v;
    if (int e = findMem(folder, name, v))
        return e;
    // The stored lengths decide how much is copied, so they are checked again before use.
    if (!ClibMCSChkMemVariableHeader(v.data, v.entry->size))
        return kErrMemHeader;
    const unsigned l1 = v.data[0], l2 = v.data[1];
    // Either destination may be null to skip that name. The others receive the whole field with
    // its padding, up to 20 bytes, not just the text.
    if (application)
        std::memcpy(application, v.data + 4, l1);
    if (dataType)
        std::memcpy(dataType, v.data + 4 + l1, l2);
    return 0;
}

int ClibMCSCompMemVariableHeader(const void* folder, const void* name, uint32_t length, const void* bytes) {
    mcs::Var v;
    // Any failure, such as a missing variable, another type or too little data, counts as "no
    // match" and is not reported as an error code.
    if (findMem(folder, name, v) || v.entry->size < length)
        return 0;
    // A length of 0 matches any memory variable without reading bytes.
    return length == 0 || std::memcmp(v.data, bytes, length) == 0 ? 1 : 0;
}

// The header length comes from the caller and is not read from the variable. For name fields of 8
// and 8 bytes it is 20, so offset 4 addresses byte 24 of the variable.
int ClibMCSInsertMemArea(const void* folder, const void* name, uint32_t offset, uint32_t length, int fill,
                         uint32_t headerLength) {
    return BMCSInsertArea(folder, name, offset + headerLength, length, fill);
}

int ClibMCSInsertMemData(const void* folder, const void* name, uint32_t offset, uint32_t length,
                         const void* source, uint32_t headerLength) {
    return BMCSInsertData(folder, name, offset + headerLength, length, source);
}

int ClibMCSDeleteMemData(const void* folder, const void* name, uint32_t offset, uint32_t length,
                         uint32_t headerLength) {
    return BMCSDeleteData(folder, name, offset + headerLength, length);
}

int ClibMCSOverWriteMemData(const void* folder, const void* name, uint32_t offset, uint32_t length,
                            const void* source, uint32_t headerLength) {
    return BMCSOverWriteData(folder, name, offset + headerLength, length, source);
}

int ClibMCSReadMemData(const void* folder, const void* name, uint32_t offset, uint32_t length,
                       void* destination, uint32_t headerLength) {
    return BMCSReadData(folder, name, offset + headerLength, length, destination);
}
