// Shared steps of the display formats. Internal to numbers/format/.
// Texts are composed in std::string and copied out once, so no form can
// write past a caller's buffer.
#pragma once

#include <string>

#include "numbers/format/DisplayFormat.h"

namespace dispfmt {

inline const char* const kExpMark = "\xEE\x03";
inline const char* const kUnit = "\xEE\x01";
inline const char* const kPolarMark = "\xEE\x02";
inline const char* const kInfinity = "\xEE\x05";
inline const char* const kDegree = "\xEE\x06";
inline const char* const kSecond = "\xEE\x2E";
inline const char* const kContinuation = "\xEE\x8F";

inline bool isFinite(const obcd& x) { return (x.b[0] >> 4) == 0; }
inline bool isZero(const obcd& x) { return isFinite(x) && obcd_expword(&x) == 0; }
inline bool isNegative(const obcd& x) { return obcd_expword(&x) >= EXPW_NEG; }
// Exactly 1 or -1.
bool isUnit(const obcd& x, bool negative);
// Zero, or a finite number of magnitude below 0.01.
bool belowHundredth(const obcd& x);
// The value with its sign cleared (numbers and infinities).
obcd absOf(const obcd& x);

// Rounds x half away from zero to k - 1 significant digits. False (x left
// as it was) when x is not a finite number, k is outside 1..15 or the
// result is not a finite number.
bool roundDigits(obcd* x, int k);
// Integer part (toward zero) and fraction, on finite values.
obcd intPart(const obcd& x);
obcd fracPart(const obcd& x);

// Copies s out when it fits size (terminator included); otherwise an empty
// text and 0.
int emit(char* text, int size, const std::string& s, int result = 1);

std::string markText(const obcd& x, bool plus);
std::string makedat(const DisplayDigits& d, int count, int mode, bool plus);
std::string makexp(int exponent);

std::string normText(const obcd& x, int variant, DisplayDigits* d, bool plus);
std::string fixText(const obcd& x, int n, DisplayDigits* d, bool plus);
std::string sciText(const obcd& x, int n, DisplayDigits* d, bool plus);
std::string digit15Text(const obcd& x, DisplayDigits* d, bool plus);
// ok is false for a format code outside 0-3.
std::string widthText(const obcd& x, int w, int format, int n, bool plus, bool* ok);
// False when the value cannot be shown.
bool dmsText(const obcd& x, bool plus, std::string* out);

// Character count by the formatter's rule (lead bytes 0x80-0xFE).
int charCount(const std::string& s);
// The first n characters.
std::string firstChars(const std::string& s, int n);
// s, or its first w - 1 characters and the continuation mark.
std::string fitWidth(const std::string& s, int w);

} // namespace dispfmt
