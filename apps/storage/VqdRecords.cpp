/*
 * Writes and reads the fields of a record stream while keeping an 8-bit sum on both sides. Text,
 * Name and Checksum all go through the writer's Hex and Raw, so size and sum are kept in those two
 * places only. The reader's Hex and Raw mirror them, and its sum matches the writer's after the
 * same fields.
 */
#include "apps/storage/VqdRecords.h"

#include <cstring>

#include "core/storage/UtlFile.h"

void VqdRecordWriter::Hex(uint32_t value, int digits, bool upper) {
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    for (int i = digits - 1; i >= 0; --i) {
        const unsigned char c = static_cast<unsigned char>(set[(value >> (4 * i)) & 0xF]);
        // Only the bytes are left out when measuring; size and sum come out as in a real pass.
        if (!measure)
            bytes.push_back(c);
    }
    // Adds the number's bytes, not its characters: 0x0102 in 4 digits adds 1 and 2.
    for (int i = digits / 2 - 1; i >= 0; --i)
        sum = static_cast<unsigned char>(sum + ((value >> (8 * i)) & 0xFF));
    size += static_cast<size_t>(digits);
}

void VqdRecordWriter::Raw(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i)
        sum = static_cast<unsigned char>(sum + p[i]);
    if (!measure && n)
        bytes.insert(bytes.end(), p, p + n);
    size += n;
}

void VqdRecordWriter::Text(const char* digits) {
    uint32_t value = 0;
    const int n = static_cast<int>(std::strlen(digits));
    for (int i = 0; i < n; ++i)
        value = value * 16 + static_cast<uint32_t>(UtlHexValue(digits[i]));
    // The digits are written anew from the number, so "00AB" goes out as "00ab".
    Hex(value, n);
}

void VqdRecordWriter::Name(int tag, const char* name) {
    const size_t n = std::strlen(name);
    Hex(static_cast<uint32_t>(tag), 2);
    Hex(static_cast<uint32_t>(n), 4);
    Raw(name, n);
}

void VqdRecordWriter::Checksum() {
    const unsigned char check = static_cast<unsigned char>(256 - sum);
    // Hex adds the check byte to the sum as well, so the old sum is put back. A sum of 0x30 writes
    // "d0".
    const unsigned char kept = sum;
    Hex(check, 2);
    sum = kept;
}

bool VqdRecordReader::Hex(int digits, uint32_t* value) {
    if (Left() < static_cast<size_t>(digits))
        return false;
    uint32_t v = 0;
    for (int i = 0; i < digits; ++i) {
        const int d = UtlHexValue(data[at + static_cast<size_t>(i)]);
        // Position and sum have not moved yet, so a failed read leaves the reader where it was.
        if (d < 0)
            return false;
        v = v * 16 + static_cast<uint32_t>(d);
    }
    at += static_cast<size_t>(digits);
    for (int i = digits / 2 - 1; i >= 0; --i)
        sum = static_cast<unsigned char>(sum + ((v >> (8 * i)) & 0xFF));
    *value = v;
    return true;
}

const unsigned char* VqdRecordReader::Raw(size_t n) {
    if (Left() < n)
        return nullptr;
    // The answer points into the reader's own buffer and lives only as long as that buffer.
    const unsigned char* p = data + at;
    for (size_t i = 0; i < n; ++i)
        sum = static_cast<unsigned char>(sum + p[i]);
    at += n;
    return p;
}
