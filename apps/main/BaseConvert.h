// The baseConvert call that the CAS's entry line hands to the Main
// application's base-N arithmetic when a line is that one call.
#pragma once

struct ip_integer;

// The arguments of "baseConvert(" (number, from-base, to-base and ")"): the
// number's value (a CAS-heap big integer, kept to 32 bits) with the to-base
// in *base; null with *error 2 for a malformed list, a base outside 2..16
// or a digit that does not fit the from-base.
ip_integer* base_n_func(const char* arguments, int* error, int* base);
// value written in base (digits 0-9, then capital letters) with a zero
// byte: 0, 2 for a null buffer or a base outside 2..16.
int ip_integerToString(const ip_integer* value, char* text, int base);
