// Byte-level text helpers of the geometry objects: lengths and copies of
// names in the calculator's character set (two-byte characters by the one
// lead-byte rule of core/CalculatorCharset.h), and integers as decimal text.
#pragma once

// The byte length of s, a two-byte character counting 2 (a lead byte right
// before the terminator counts 1); 0 for null.
int CcodeBLen(const unsigned char* s);
// Copies src with its terminator into dst; a null src copies nothing.
unsigned char* CcodeCpy(unsigned char* dst, const unsigned char* src);
// Appends src with its terminator to dst.
unsigned char* CcodeCat(unsigned char* dst, const unsigned char* src);
// The byte length of the first character of s: 2 for a lead byte followed by
// a second byte, 1 otherwise, 0 at the terminator.
int CcodeCharBytes(const unsigned char* s);
// The longest prefix of s of at most max_bytes bytes that ends on a character
// boundary.
int CcodeFitBytes(const unsigned char* s, int max_bytes);

// value in decimal over `digits` positions without leading zeros ("0" for
// 0, a leading "-" when negative); buffer holds digits + 2 bytes.
char* s_itoa(int value, char* buffer, short digits);
