/*
 * Walks text whose characters take one or two bytes, and appends bytes to an output of fixed size.
 * One helper finds the length of a character for advancing, counting and searching alike, so they
 * agree on where the next one starts. The appending methods work whole or not at all: without room
 * they return false and leave data and length as they were.
 */
#include "mathedit/intermediate/InterMediateChars.h"

#include <cstring>

#include "mathedit/intermediate/InterMediateBlock.h"
#include "mathedit/intermediate/InterMediateTable.h"

namespace {

// A first byte right before the ending zero counts as one byte, so a walk lands on the zero
// instead of stepping over it.
int imchLength(const char* p) { return InterMediate_2Byte(p) && p[1] ? 2 : 1; }

} // namespace

bool InterMediateOutput::put(const void* bytes, uint32_t n) {
    // Testing n against size first keeps size - n from wrapping. With size 10 and length 8, n = 2
    // fits (8 > 8 is false) and n = 3 does not (8 > 7).
    if (n > size || length > size - n)
        return false;
    if (n)
        std::memcpy(data + length, bytes, n);
    length += n;
    return true;
}

bool InterMediateOutput::putCode(uint16_t code) {
    const char b[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    return put(b, 2);
}

bool InterMediateOutput::fill(unsigned char c, uint32_t n) {
    if (n > size || length > size - n)
        return false;
    for (uint32_t i = 0; i < n; ++i)
        data[length + i] = static_cast<char>(c);
    length += n;
    return true;
}

bool InterMediate_2Byte(const char* p) {
    const auto c = static_cast<unsigned char>(*p);
    return c >= 0x80 && c <= 0xFE;
}

const char* InterMediate_Inc(const char** p) {
    *p += imchLength(*p);
    return *p;
}

int InterMediate_CharCount(const char* start, const char* end) {
    int n = 0;
    for (const char* p = start; p < end; p += imchLength(p))
        ++n;
    return n;
}

uint16_t InterMediate_CharToShort(const char* p) {
    return static_cast<uint16_t>(static_cast<unsigned char>(p[0]) << 8 | static_cast<unsigned char>(p[1]));
}

char* InterMediate_ShortToChar(char* out, uint16_t code) {
    // This form takes three bytes against two below, and neither gets an ending zero: the caller
    // provides the room and ends the text.
    if (code == IM_CODE_EXP) {
        out[0] = static_cast<char>(IM_CODE_CONST_E >> 8);
        out[1] = static_cast<char>(IM_CODE_CONST_E & 0xFF);
        out[2] = '^';
        return out + 3;
    }
    out[0] = static_cast<char>(code >> 8);
    out[1] = static_cast<char>(code & 0xFF);
    return out + 2;
}

int InterMediate_SearchCode(const char* text, uint16_t code, int* offset) {
    const uint16_t wanted = code == IM_CODE_EXP ? static_cast<uint16_t>(IM_CODE_CONST_E) : code;
    // Going by characters keeps the second byte of a 2-byte character from matching a 1-byte code.
    for (const char* p = text; *p; p += imchLength(p)) {
        const bool two = imchLength(p) == 2;
        const bool hit = wanted >= 0x8000 ? two && InterMediate_CharToShort(p) == wanted
                                          : !two && static_cast<unsigned char>(*p) == (wanted & 0xFF);
        if (hit) {
            if (offset)
                *offset = static_cast<int>(p - text);
            return 1;
        }
    }
    return 0;
}

int InterMediate_ConvIn(const char* source, char* output, int direction, int* length, int /*flag*/) {
    const auto* s = reinterpret_cast<const unsigned char*>(source);
    if (length)
        *length = imchLength(source);
    // s[1] is read only once 0xEE has matched, so an empty text is not read past its zero.
    if (direction == 2 && s[0] == 0xEE && (s[1] == 0x10 || s[1] == 0x92 || s[1] == 0x15)) {
        output[0] = s[1] == 0x15 ? '/' : '*';
        return 1;
    }
    if (direction == 1 && s[0] == '*') {
        output[0] = static_cast<char>(0xEE);
        output[1] = static_cast<char>(0x92);
        return 1;
    }
    return 0;
}
