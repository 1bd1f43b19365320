// The fields of a backup's record stream: numbers as fixed-width hex text,
// names and data as raw bytes, and the running 8-bit sum (hex fields add
// the bytes they stand for, raw fields their own bytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class VqdRecordWriter {
public:
    // A measuring writer only counts.
    explicit VqdRecordWriter(bool measure) : measure(measure) {}

    // digits hex digits of value, lower case unless upper.
    void Hex(uint32_t value, int digits, bool upper = false);
    void Raw(const void* data, size_t n);
    // Text that stands for hex digits ("0002"), added to the sum as such.
    void Text(const char* digits);
    // A folder (tag 1) or file (tag 2) record's head: tag, length, name.
    void Name(int tag, const char* name);
    // (256 - sum) mod 256, not itself added.
    void Checksum();

    bool measure;
    size_t size = 0;
    unsigned char sum = 0;
    std::vector<unsigned char> bytes;
};

class VqdRecordReader {
public:
    VqdRecordReader(const unsigned char* data, size_t size) : data(data), size(size) {}

    // digits hex digits of either case into value; false on a short read
    // or a byte that is not a digit.
    bool Hex(int digits, uint32_t* value);
    // n raw bytes; null on a short read.
    const unsigned char* Raw(size_t n);
    size_t Left() const { return size - at; }

    const unsigned char* data;
    size_t size;
    size_t at = 0;
    unsigned char sum = 0;
};
