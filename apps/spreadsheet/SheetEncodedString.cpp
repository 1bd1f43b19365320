/*
 * Packs a 16-bit number and a typed text into one CAS string node and takes them apart again. Each
 * nibble travels in the low half of a character whose high half is 0xF, and that high half is how
 * EncodedText recognises such a string.
 */
#include "apps/spreadsheet/SheetEncodedString.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "apps/spreadsheet/QDExpressionPtr.h"
#include "apps/spreadsheet/QDSimpleString.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"

namespace {

constexpr int kCodeChars = 4;

// The check stops at the first character without the mark, a terminator included, so a short
// string is not read past its end.
const char* EncodedText(const alg_expr_node* t) {
    if (!t || t->tag != TAG_STRING) return nullptr;
    const char* s = alg_string_of(t);
    if (!s) return nullptr;
    // A text too short for its code was not written here.
    for (int i = 0; i < kCodeChars; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xF0) != 0xF0) return nullptr;
    return s;
}

} // namespace

char* encode_short(char* out, uint16_t code) {
    // 0x0123 becomes the characters 0xF0 0xF1 0xF2 0xF3.
    for (int shift = 12; shift >= 0; shift -= 4) *out++ = static_cast<char>(0xF0 | ((code >> shift) & 0x0F));
    return out;
}

char* encoded_byte(char* out, uint8_t value) {
    *out++ = static_cast<char>(0xF0 | (value >> 4));
    *out++ = static_cast<char>(0xF0 | (value & 0x0F));
    return out;
}

uint16_t decode_short(const char* in) {
    uint16_t code = 0;
    for (int i = 0; i < kCodeChars; ++i) code = static_cast<uint16_t>(code << 4 | (in[i] & 0x0F));
    return code;
}

uint8_t decode_byte(const char* in) { return static_cast<uint8_t>((in[0] & 0x0F) << 4 | (in[1] & 0x0F)); }

alg_expr_node* encoded_string(const char* text, uint16_t code) {
    char head[kCodeChars];
    encode_short(head, code);
    std::string s(head, kCodeChars);
    if (text) s += text;
    // The number cannot cut the text short: even a zero nibble is stored as 0xF0, not as a
    // terminator.
    return extern_create_string(s.c_str());
}

int string_errcode(const alg_expr_node* t) {
    // A string entry stored with number 0 answers 0 too; the result of dencoded_string tells it
    // from an unencoded tree.
    const char* s = EncodedText(t);
    return s ? decode_short(s) : 0;
}

bool dencoded_string(const alg_expr_node* t, int* code, QDSimpleString& text) {
    const char* s = EncodedText(t);
    if (code) *code = s ? decode_short(s) : 0;
    if (!s) {
        text.Clear();
        return false;
    }
    text.Init(s + kCodeChars);
    return true;
}
