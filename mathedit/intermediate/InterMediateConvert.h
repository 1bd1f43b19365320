// Conversion of calculator text into the intermediate code.
#pragma once

// Buffer size of the code of one line.
constexpr int INTERMEDIATE_LINE_SIZE = 30720;

// Converts one line of text into intermediate code in out (at most outSize
// bytes, terminator included). Returns 0 on success with the code's length
// (without the terminator) in *length, else the error number with the byte
// offset of the failing block in *errorPosition; out then holds the code
// converted so far.
//
// For now the text may hold number text only: digits and points, blanks,
// "+" and "-" and the two-byte signs 0xEC 0xEA and 0xEC 0xEB, and the
// exponent mark 0xEE 0x03 with its signs and digits (written as the token
// 0xE4 0x04). Anything else is refused with error 2.
int InterMediate_ConvertLine(char* text, char* out, int* length, int* errorPosition,
                             int outSize = INTERMEDIATE_LINE_SIZE);
