// Free functions on NUL-terminated texts of the calculator's character set.
// Here every byte 0x80-0xFE is the lead byte of a two-byte character (the
// next byte is its second byte); every other byte is a character of its own.
// A lead byte directly before the terminator is treated as a character of
// its own, so no function reads past a text's end.
//
// Null pointers are allowed: a null destination makes a function return
// null; a null source counts as an empty text.
//
// The copy and append functions without a size trust the caller's buffer.
// Each has a twin taking the destination's size in bytes (terminator
// included) that never writes past it: a character that does not fit whole
// is left out and the text is always terminated.
#pragma once

#include <cstdint>
#include <cstring>

char* QD_StringCopy(char* dst, const char* src);
char* QD_StringCopy(char* dst, const char* src, int dstSize);
// At most n characters; a terminator unless exactly n characters were copied.
char* QD_StringnCopy(char* dst, const char* src, int n);
char* QD_StringnCopy(char* dst, const char* src, int n, int dstSize);
// Whole characters while the budget of n bytes lasts; a terminator unless
// the budget was used up exactly. Never writes more than n bytes: a
// two-byte character that finds one byte left is not copied.
char* QD_StringnsCopy(char* dst, const char* src, int n);
// At most n bytes regardless of characters; a terminator unless n bytes
// were copied.
char* QD_StringByteCopy(char* dst, const char* src, int n);
char* QD_StringByteCopy(char* dst, const char* src, int n, int dstSize);

// Append; a null source empties the destination.
char* QD_StringCat(char* dst, const char* src);
char* QD_StringCat(char* dst, const char* src, int dstSize);
// At most n characters; always terminated.
char* QD_StringnCat(char* dst, const char* src, int n);
char* QD_StringnCat(char* dst, const char* src, int n, int dstSize);
// At most n bytes; always terminated; a null source empties the destination.
char* QD_StringByteCat(char* dst, const char* src, int n);
char* QD_StringByteCat(char* dst, const char* src, int n, int dstSize);

// Comparisons: < 0, 0 or > 0, the difference of the first differing bytes
// (as unsigned bytes). A null first text gives -1, a null second text 1.
int QD_StringCmp(const char* a, const char* b);
// Over at most n characters; -1 for n <= 0.
int QD_StringnCmp(const char* a, const char* b, int n);
// Bytes only, at most n; -1 for n <= 0.
int QD_StringByteCmp(const char* a, const char* b, int n);
// Ignoring the case of ASCII letters and of the two-byte letters.
int QD_StringCmpi(const char* a, const char* b);

// Characters and bytes before the terminator; 0 for null.
int QD_StringLen(const char* s);
int QD_StringByteLen(const char* s);

// Case of the one character at p, in place. The F forms also change the
// two-byte letters: lead 0xED (small) and 0xEC (capital) with a second byte
// 0x01-0xDF.
void QD_CharacterUpper(char* p);
void QD_CharacterLower(char* p);
void QD_FCharacterUpper(char* p);
void QD_FCharacterLower(char* p);

// Decimal text to integer: blanks and tabs skipped, then any run of "+" and
// "-" (each "-" flips the sign), then digits up to the first non-digit,
// wrapping on overflow. Null or no digit gives 0.
int QD_StringToInt(const char* s);
int32_t QD_StringToLong(const char* s);
int32_t QD_StringToX(const char* s);
int16_t QD_StringToShort(const char* s);
signed char QD_StringToChar(const char* s);

// Integer to text in the caller's buffer (returned; null gives null).
// Decimal: "-" when negative, no leading zeros; at most 12 bytes.
char* QD_IntToString(int value, char* text);
char* QD_LongToString(int32_t value, char* text);
char* QD_ShortToString(int value, char* text);
char* QD_CharToString(int value, char* text);
// Decimal of the low n digits of the magnitude, signed; at most n + 2 bytes.
char* QD_XToString(int32_t value, char* text, int n);
// Hexadecimal, upper case, with leading zeros: 8, 8, 4, 2 and n digits.
char* QD_IntToStringHex(int value, char* text);
char* QD_LongToStringHex(int32_t value, char* text);
char* QD_ShortToStringHex(int value, char* text);
char* QD_CharToStringHex(int value, char* text);
char* QD_XToStringHex(uint32_t value, char* text, int n);

// The first length bytes of a and b are equal: compared a word at a time,
// for the short texts a running program looks up again at every turn.
inline bool QD_SameBytes(const char* a, const char* b, int length) {
    // Words that overlap at the end take the place of a byte loop.
    const auto same = [a, b](int at, auto word) {
        decltype(word) x, y;
        std::memcpy(&x, a + at, sizeof x);
        std::memcpy(&y, b + at, sizeof y);
        return x == y;
    };
    if (length >= 8) {
        for (int i = 0; i + 8 < length; i += 8)
            if (!same(i, uint64_t{}))
                return false;
        return same(length - 8, uint64_t{});
    }
    if (length >= 4)
        return same(0, uint32_t{}) && same(length - 4, uint32_t{});
    if (length >= 2)
        return same(0, uint16_t{}) && same(length - 2, uint16_t{});
    return length <= 0 || a[0] == b[0];
}
