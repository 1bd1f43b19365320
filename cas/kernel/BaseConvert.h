// Base-N numbers: the 32-bit rule, printing in a base, and the baseConvert
// call, shared by the Main application's base-N arithmetic and the CAS
// entry line (which hands a line that is one baseConvert call here).
#pragma once

#include <cstdint>

struct ip_integer;

// A CAS-heap big integer of a machine value.
ip_integer* ip_integer_from_i64(int64_t v);
// The value of x when it fits in 64 bits signed (and carries no status).
bool ip_integer_to_i64(const ip_integer* x, int64_t* out);

// Sets *outOfRange when value lies outside -2^31..2^31-1 (or overflowed).
void Check_Minus_integer(const ip_integer* value, int* outOfRange);
// The 32-bit pattern rule for a non-negative literal of base 2, 8 or 16:
// 2^31..2^32-1 become negative, anything above is error 28 (value kept).
ip_integer* Check_Minus_integer2(ip_integer* value, int* error);

// value in base 2..16 (digits 0-9, then capitals), negatives as their
// 32-bit pattern outside base 10; 0, or 28 outside the signed 32-bit range,
// 2 for a bad base or buffer.
int ip_integerToString(const ip_integer* value, char* text, int base);
// The same with the base's suffix (b, o, d, h) after a digit-count check
// (at most 32 binary, 12 octal, 8 hexadecimal digits): else 28.
int ip_integerToStringBO(const ip_integer* value, char* text, int base);

// digits read in fromBase (0-9, A-F, a-f) with the 32-bit rule; toBase only
// checked. Null with *error 2 for a bad base or digit, 28 past 32 bits.
ip_integer* base_n(const char* digits, int fromBase, int toBase, int* error);
// The arguments of "baseConvert(" (number, from-base, to-base and ")"): the
// number's value with the to-base in *base; null with *error 2 for a
// malformed list, a base outside 2..16 or a digit that does not fit.
ip_integer* base_n_func(const char* arguments, int* error, int* base);
