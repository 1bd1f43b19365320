// One token of the conversion into intermediate code, and the conversion's
// buffer size and modes.
#pragma once

#include <cstdint>

// Buffer size of the code of one line or program statement, and of the
// text of the reverse conversion.
constexpr int INTERMEDIATE_LINE_SIZE = 30720;

// Conversion modes.
constexpr int IM_MODE_LINE = 0;
constexpr int IM_MODE_PROGRAM = 1;

// Block kinds.
enum : unsigned char {
    IM_KIND_NONE = 0,
    IM_KIND_NUMBER = 1,
    IM_KIND_NAME = 2,
    IM_KIND_SYMBOL = 3,
    IM_KIND_END = 4,
    IM_KIND_BLANK = 5,
    IM_KIND_OPERATOR = 6,
    IM_KIND_CONSTANT = 7,
    IM_KIND_FUNCTION = 8,
    IM_KIND_SYSVAR = 9,
    IM_KIND_ONECHAR = 10,
    IM_KIND_COMMAND = 11,
    IM_KIND_KEYWORD = 12,
};

struct ConvertBlock {
    const char* source = nullptr; // first byte of the block
    char converted[9] = {};       // written form; empty: the source bytes
    unsigned char kind = IM_KIND_NONE;
    uint32_t sourceLength = 0;
    uint32_t writtenLength = 0; // 0: as sourceLength
    uint16_t code = 0;          // reserved-word code, 1 graph function, E404 exponent
    int32_t tableSlot = -1;
    unsigned char prefixChar = 0;
    uint32_t prefixCount = 0;
};

// The output of one line or statement: data[0..length) written, at most
// size bytes.
struct InterMediateOutput {
    char* data;
    uint32_t length;
    uint32_t size;
    // Appends n bytes; false (nothing written) when they would pass size.
    bool put(const void* bytes, uint32_t n);
    bool putCode(uint16_t code);
    // n copies of one byte.
    bool fill(unsigned char c, uint32_t n);
};

// The block's first byte (0 for an empty block).
inline unsigned char IM_BlockFirst(const ConvertBlock& b) {
    return b.source && b.sourceLength ? static_cast<unsigned char>(b.source[0]) : 0;
}
