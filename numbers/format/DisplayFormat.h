// Display text of numbers: the Norm, Fix, Sci, 15-digit, width-limited,
// complex, polar and degrees-minutes-seconds forms of the set-up, and the
// reader of number text in intermediate code.
//
// Texts are NUL-terminated in the calculator's character set; the
// formatter writes these two-byte characters:
//   0xEE 0x03 exponent mark         0xEC 0xEA exponent plus (PLUS_STRING)
//   0xEC 0xEB exponent minus        0xEE 0x01 imaginary unit
//   0xEE 0x02 polar mark            0xEE 0x05 infinity
//   0xEE 0x06 degree sign           0xEE 0x2E second sign
//   0xEE 0x8F continuation mark     (the minute sign is "'")
//
// Every function takes the size of its buffer, defaulting to the size a
// text of its kind needs (QD_TEXT_SIZE for one real, QD_CTEXT_SIZE for a
// complex or polar text). Nothing is written past that size: a text that
// does not fit leaves an empty text and the function returns 0.
//
// "plus" asks for a "+" before a positive number. Norm variants: 2 is Norm 1
// (exponent form below 1e-2), any other value Norm 2 (below 1e-9).
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

constexpr int QD_TEXT_SIZE = 25;
constexpr int QD_CTEXT_SIZE = 52;

extern const char PLUS_STRING[];
extern const char MINUS_STRING[];
extern const char PLUS_ONE_STRING[];
extern const char MINUS_ONE_STRING[];

// The digits of a finite value as a format lays them out.
struct DisplayDigits {
    int16_t exponent = 0;   // of the first significant digit
    int16_t point = 0;      // p >= 0: point after digit p; p < 0: "0." and -p-1 zeros first
    int16_t negative = 0;
    unsigned char digits[15] = {};
};

// Width-limited format codes.
constexpr int QD_FORMAT_FIX = 0;
constexpr int QD_FORMAT_SCI = 1;
constexpr int QD_FORMAT_NORM1 = 2;
constexpr int QD_FORMAT_NORM2 = 3;

int QD_Norm_OBC(const obcd* x, char* text, int variant, int size = QD_TEXT_SIZE);
int QD_Norm_Main(const obcd* x, char* text, int variant, DisplayDigits* d, int16_t plus, int size = QD_TEXT_SIZE);
int QD_Fix_OBC(const obcd* x, char* text, int n, int size = QD_TEXT_SIZE);
int QD_Fix_Main(const obcd* x, char* text, int n, DisplayDigits* d, int16_t plus, int size = QD_TEXT_SIZE);
// n significant digits; 0 means 10.
int QD_Sci_OBC(const obcd* x, char* text, int n, int size = QD_TEXT_SIZE);
int QD_Sci_Main(const obcd* x, char* text, int n, DisplayDigits* d, int16_t plus, int size = QD_TEXT_SIZE);
int QD_15digit_OBC(const obcd* x, char* text, int size = QD_TEXT_SIZE);
int QD_15digit_Main(const obcd* x, char* text, DisplayDigits* d, int16_t plus, int size = QD_TEXT_SIZE);
// Fitted to w characters; format code 0-3, n (fixSciDigits) decimals (Fix)
// or digits (Sci).
// Other format codes give 0 and an empty text.
int QD_digit_OBC(const obcd* x, char* text, int w, int format, int fixSciDigits, int size = QD_TEXT_SIZE);
int QD_digit_Main(const obcd* x, char* text, int w, int format, int n, int16_t plus, int size = QD_TEXT_SIZE);
// As QD_digit_OBC, but a negative value's minus sign stands before the w
// characters and takes none of them, so that -v shows the digits v shows
// (for fields where the value has room beside its sign).
int QD_digit_signed_OBC(const obcd* x, char* text, int w, int format, int fixSciDigits, int size = QD_TEXT_SIZE);

// Current set-up format: set-up flag 0 chooses, flag 1 gives the digits.
int QD_Display_OBC(const obcd* x, char* text, int size = QD_TEXT_SIZE);

// Complex a+bi.
int QD_Norm_CMP(const cbcd* z, char* text, int variant, int size = QD_CTEXT_SIZE);
int QD_Norm0_CMP(const cbcd* z, char* text, int variant, int size = QD_CTEXT_SIZE);
int QD_Fix_CMP(const cbcd* z, char* text, int n, int size = QD_CTEXT_SIZE);
int QD_Fix0_CMP(const cbcd* z, char* text, int n, int size = QD_CTEXT_SIZE);
int QD_Sci_CMP(const cbcd* z, char* text, int n, int size = QD_CTEXT_SIZE);
int QD_Sci0_CMP(const cbcd* z, char* text, int n, int size = QD_CTEXT_SIZE);
int QD_15digit_CMP(const cbcd* z, char* text, int size = QD_CTEXT_SIZE);
int QD_15digit0_CMP(const cbcd* z, char* text, int size = QD_CTEXT_SIZE);
int QD_digit_CMP(const cbcd* z, char* text, int w, int format, int fixSciDigits, int size = QD_CTEXT_SIZE);
int QD_digit0_CMP(const cbcd* z, char* text, int w, int format, int n, int size = QD_CTEXT_SIZE);

// Polar form; angle unit 0 degrees, 1 radians, 2 grads.
int QD_Norm_ARG(const cbcd* z, char* text, int variant, int unit, int size = QD_CTEXT_SIZE);
int QD_Norm0_ARG(const cbcd* z, char* text, int variant, int unit, int size = QD_CTEXT_SIZE);
int QD_Fix_ARG(const cbcd* z, char* text, int n, int unit, int size = QD_CTEXT_SIZE);
int QD_Fix0_ARG(const cbcd* z, char* text, int n, int unit, int size = QD_CTEXT_SIZE);
int QD_Sci_ARG(const cbcd* z, char* text, int n, int unit, int size = QD_CTEXT_SIZE);
int QD_Sci0_ARG(const cbcd* z, char* text, int n, int unit, int size = QD_CTEXT_SIZE);
int QD_digit_ARG(const cbcd* z, char* text, int w, int format, int n, int unit, int size = QD_CTEXT_SIZE);
int QD_digit0_ARG(const cbcd* z, char* text, int w, int format, int n, int unit, int size = QD_CTEXT_SIZE);

// Degrees-minutes-seconds; 0 (and an empty text) for values outside
// (-1e7, 1e7) and values that cannot be split.
int QD_dms_OBC(const obcd* x, char* text, int size = QD_TEXT_SIZE);
int QD_dms_Main(const obcd* x, char* text, int16_t plus, int size = QD_TEXT_SIZE);
int QD_dms_CBC(const cbcd* z, char* text, int size = QD_CTEXT_SIZE);
int QD_dms0_CBC(const cbcd* z, char* text, int size = QD_CTEXT_SIZE);
// Splits x into signed degrees, minutes and seconds (seconds + 0.005, with
// the carries); 0 when an operation fails.
int Cal_dms_Main(const obcd* x, obcd* degrees, obcd* minutes, obcd* seconds);

// Steps shared by the forms.
// 1 for a value that is not a finite number (record untouched), else 0.
int QD_analyze_OBC(const obcd* x, DisplayDigits* d);
// TRUE, FALSE, Undefined, Error (empty for error 31) or a signed infinity.
int QD_mark_OBC(const obcd* x, char* text, int16_t plus, int size = QD_TEXT_SIZE);
// Mantissa text of count digits; mode bit 0 strips trailing zeros, bit 1
// always writes the point.
int QD_makedat_OBC(const DisplayDigits* d, int count, int mode, char* text, int16_t plus, int size = QD_TEXT_SIZE);
// Exponent mark, exponent sign, 1-3 digits.
int QD_makexp_OBC(const short* exponent, char* text, int size = QD_TEXT_SIZE);

// Reads number text in intermediate code (digits, point, signs, the
// exponent token 0xE4 0x04 and the tokens of the constants and special
// values). Returns 1; 0 for a text holding anything else, which leaves out
// undefined.
int QD_codech_OBC(const char* text, obcd* out);

// Virtual screen size, landscape mode and the input-mode flag.
void QD_Bdisp_DispSize_DD(int* width, int* height);
int cIsSideway();
bool IsInputMode();
void SetIsInputFlag(bool on);
