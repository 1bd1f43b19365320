// Exact integers of the CAS: signed magnitudes of up to 254 base-256 digits in
// CAS heap blocks. Arithmetic consumes its operands (freeing them or reusing
// their storage for the result); comparisons, ip_copy and the conversions to
// machine integers leave them alone. A result beyond 254 digits carries the
// overflow status instead of a value, and the status travels on.
#pragma once

#include <cstdint>

#include "cas/kernel/Nodes.h"

constexpr int IP_MAX_DIGITS = 254;
constexpr uint8_t IP_SIGN = 1;
constexpr uint8_t IP_STATUS_MASK = 0x0E;
constexpr uint8_t IP_STATUS_OVERFLOW = 4;  // status value (flag bits 0x08)

// A digit string: a 16-bit count, then that many bytes (ASCII digits, or
// base-100 digits least significant first). No sign.
struct ip_string {
    uint16_t count;
};
inline uint8_t* ip_string_digits(ip_string* s) { return reinterpret_cast<uint8_t*>(s) + 2; }
inline const uint8_t* ip_string_digits(const ip_string* s) { return reinterpret_cast<const uint8_t*>(s) + 2; }

inline int ip_status(const ip_integer* x) { return (x->flags & IP_STATUS_MASK) >> 1; }
inline bool ip_is_negative(const ip_integer* x) { return x->flags & IP_SIGN; }
inline bool ip_is_zero(const ip_integer* x) { return x->length == 1 && x->digit[0] == 0; }
void ip_set_overflow(ip_integer* x);

// Allocation and small values.
ip_integer* ip_new(int n);
ip_string* ip_new_string(int n);
ip_integer* ip_change_length(ip_integer* x, int n);
ip_integer* ip_change_length_no_overflow(ip_integer* x, int n);
ip_string* ip_change_string_length(ip_string* s, int n);
void ip_delete(ip_integer* x);
void ip_delete_string(ip_string* s);
ip_integer* ip_copy(const ip_integer* x);
ip_integer* ip_set_value_byte(ip_integer* x, uint8_t v);
ip_integer* ip_integer_from_byte(uint8_t v);
ip_integer* ip_integer_from_short(int16_t v);
ip_integer* ip_integer_from_long(int32_t v);
int16_t ip_integer_to_short(const ip_integer* x);
int32_t ip_integer_to_long(const ip_integer* x);
void ip_reduce_length_for_initial_zeros(ip_integer* x);

// Comparisons: 0 equal, 1 first greater, 2 first less.
int ip_compare(const ip_integer* a, const ip_integer* b);
int ip_unsigned_compare(const ip_integer* a, const ip_integer* b);
int ip_compare_byte(const ip_integer* a, uint8_t v);
int ip_unsigned_compare_byte(const ip_integer* a, uint8_t v);
int ip_compare_short(const ip_integer* a, int16_t v);
int ip_unsigned_compare_short(const ip_integer* a, uint16_t v);
int ip_compare_long(const ip_integer* a, int32_t v);
int ip_unsigned_compare_long(const ip_integer* a, uint32_t v);

// Digit-level steps.
uint8_t add_with_carry(uint8_t a, uint8_t b, uint8_t* c);
uint8_t add_with_carry_zero(uint8_t a, uint8_t* c);
uint8_t subtract_with_borrow(uint8_t a, uint8_t b, uint8_t* c);
uint8_t subtract_with_borrow_zero(uint8_t a, uint8_t* c);
uint16_t multiply_bytes(uint8_t a, uint8_t b);
uint8_t byte_qr(uint8_t a, uint8_t b, uint8_t* r);
uint8_t double_with_carry(uint8_t a, uint8_t* c);
uint8_t half_with_carry(uint8_t a, uint8_t* c);
ip_integer* ip_double_with_carry(ip_integer* x, uint8_t* c);
ip_integer* ip_half_with_carry(ip_integer* x, uint8_t* c);
ip_integer* ip_unsigned_add_x_bigger(ip_integer* x, ip_integer* y);
ip_integer* ip_unsigned_subtract_x_bigger(ip_integer* x, ip_integer* y);

// Arithmetic.
ip_integer* ip_add(ip_integer* a, ip_integer* b);
ip_integer* ip_subtract(ip_integer* a, ip_integer* b);
ip_integer* ip_add_integers(ip_integer* a, ip_integer* b);
ip_integer* ip_multiply(ip_integer* a, ip_integer* b);
// a times b as a fresh integer, both borrowed, saving the copies the
// consuming form needs; null when either carries a status or the product
// has too many digits to form (ip_multiply then gives the marked answer).
ip_integer* ip_multiply_borrowed(const ip_integer* a, const ip_integer* b);
ip_integer* ip_unsigned_multiply(ip_integer* a, ip_integer* b);
// The remainder keeps the dividend's sign, so a = q b + r.
ip_integer* ip_quotient_remainder(ip_integer* a, ip_integer* b, ip_integer** r);
ip_integer* ip_unsigned_qr(ip_integer* a, ip_integer* b, ip_integer** r);
ip_integer* ip_neg(ip_integer* x);
ip_integer* ip_abs(ip_integer* x);
ip_integer* ip_double(ip_integer* x);
ip_integer* ip_half(ip_integer* x);
ip_integer* ip_integer_plus_byte(ip_integer* x, uint8_t v);
ip_integer* ip_integer_minus_byte(ip_integer* x, uint8_t v);
ip_integer* ip_integer_times_byte(ip_integer* x, uint8_t v);
ip_integer* ip_unsigned_integer_times_byte(ip_integer* x, uint8_t v);
ip_integer* ip_unsigned_qr_byte(ip_integer* x, uint8_t v, uint8_t* r);
ip_integer* ip_power(ip_integer* x, ip_integer* e);
ip_integer* ip_integer_power_byte(ip_integer* x, uint8_t e);
ip_integer* ip_factorial(ip_integer* n);
ip_integer* ip_factorial_byte(uint8_t n);
ip_integer* ip_factorial_long(ip_integer* n);
ip_integer* ip_binomial(ip_integer* n, ip_integer* k);
ip_integer* ip_binomial_byte(uint8_t n, uint8_t k);
uint8_t BYTE_gcd(uint8_t a, uint8_t b);
ip_integer* ip_gcd(ip_integer* a, ip_integer* b);
ip_integer* ip_extended_gcd(ip_integer* u, ip_integer* v, ip_integer** s, ip_integer** t);
int ip_get_bit(const ip_integer* x, int i);
int bit(uint8_t b, int i);

// Conversions.
ip_string* base_256_to_base_100(ip_integer* x);
ip_integer* base_100_to_base_256(ip_string* s);
ip_string* base_100_to_ascii(ip_string* s);
ip_string* ascii_to_base_100(ip_string* s);
uint8_t base_10_to_base_100(uint8_t u, uint8_t t);
void base_100_to_base_10(uint8_t v, uint8_t* u, uint8_t* t);
ip_string* ip_invert_string(ip_string* s);
ip_integer* ip_integer_from_string(ip_string* s);
ip_string* ip_string_from_integer(ip_integer* x);
ip_string* ip_string_from_cstring(const char* c);
const char* strip_leading_zeros(const char* c);
ip_integer* ip_integer_from_cstring(const char* c);
int ip_cstring_from_integer_length(const ip_integer* x);
char* ip_cstring_from_integer(ip_integer* x, char* out);
char* string_from_integer(ip_integer* x, char* out);
char* ip_cstring_from_integer_u(ip_integer* x, char* out, int reset);
obcd ip_integer_to_real(ip_integer* x, int* err);
ip_integer* ip_integer_from_real(obcd r);
// Whether the integral part of r is within the exact integers' range.
bool ip_real_fits_integer(obcd r);
obcd ip_rational_to_real(ip_integer* n, ip_integer* d, int* err);

// Rationals of two big integers.
int ip_rat_make_canonical(ip_integer* n, ip_integer* d, ip_integer** n2, ip_integer** d2);
void ip_rat_add_integer(ip_integer* n, ip_integer* d, ip_integer* a, ip_integer** n2, ip_integer** d2);
void ip_rat_add(ip_integer* n1, ip_integer* d1, ip_integer* n2, ip_integer* d2, ip_integer** n, ip_integer** d);
void ip_rat_multiply(ip_integer* n1, ip_integer* d1, ip_integer* n2, ip_integer* d2, ip_integer** n,
                     ip_integer** d);
int ip_rat_compare(const ip_integer* n1, const ip_integer* d1, const ip_integer* n2, const ip_integer* d2);
