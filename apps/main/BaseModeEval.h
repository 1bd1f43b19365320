// Base-N evaluation of a Main entry line: integer arithmetic in binary,
// octal, decimal or hexadecimal with 32-bit two's-complement results. The
// line is parenthesised first (InsertQuote), then read strictly from left
// to right on CAS big integers, recursing into parentheses.
#pragma once

struct ip_integer;

// Evaluates text in base (2, 8, 10, 16) into result (at least 3072 bytes):
// 0 with the printed value ("Undefined" for a division by zero or 0^0), or
// the error code: 2 syntax, 4 a limit, 28 a value out of range, or a CAS
// error (such as the break) raised inside.
int QD_BaseModeEval(const char* text, char* result, int base);

// The value of a parenthesised text; *outputBase receives the to-base of a
// baseConvert call (0 otherwise). Null with *error set on failure.
ip_integer* QD_AscToip_integer(char* text, int base, int* error, int* outputBase);

// The digit readers (suffix allowed as the last character); the 2, 8 and
// 16 readers apply the 32-bit pattern rule.
ip_integer* QD_BinToip_integer(const char* text, int* error);
ip_integer* QD_OctToip_integer(const char* text, int* error);
ip_integer* QD_DecToip_integer(const char* text, int* error);
ip_integer* QD_HexToip_integer(const char* text, int* error);

// left (op) right, consuming both: 1 + 2 - 3 * 4 / 5 ^ 6 and 7 or 8 xor
// 9 not (0: right alone). rightText is the right operand as written.
ip_integer* calc_int(ip_integer* left, ip_integer* right, int op, int* error, const char* rightText);
// The bitwise operators over the 32-bit patterns.
ip_integer* base_logic(ip_integer* left, ip_integer* right, int op, int* error);
// The operator at position after spaces: 1..8, 0 at the end, -1 otherwise.
int check_next_char(const char* position);
