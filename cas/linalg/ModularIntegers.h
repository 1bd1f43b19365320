// Residues of big integers modulo a positive modulus p, as the polynomial
// factorisation computes with them.
#pragma once

#include <cstdint>

struct alg_expr_node;
struct ip_integer;

// The least non-negative residue of a; a and p consumed.
ip_integer* ip_mod(ip_integer* a, ip_integer* p);
// A residue in [0, p) moved into the symmetric range (-p/2, p/2]; a and p
// consumed.
ip_integer* ip_mod_symmetric(ip_integer* a, ip_integer* p);
// (a + b) mod p, (a * b) mod p and (a - b) mod p, non-negative; all consumed.
ip_integer* ip_mod_add(ip_integer* a, ip_integer* b, ip_integer* p);
ip_integer* ip_mod_multiply(ip_integer* a, ip_integer* b, ip_integer* p);
ip_integer* ip_mod_subtract(ip_integer* a, ip_integer* b, ip_integer* p);
// The inverse of a modulo p, or 0 when a has none (a shares a factor with
// p, or is 0); a and p consumed.
ip_integer* ip_mod_invert(ip_integer* a, ip_integer* p);
// An integer or rational value reduced modulo the integer node p (a
// rational's denominator inverted modulo p); anything else comes back as it
// is. Both consumed.
alg_expr_node* alg_evaluate_mod(alg_expr_node* x, alg_expr_node* p);

// Residues of a small modulus m (a prime below 2^15) in 0 .. m-1, as the
// modular factorisation computes with them. Products are formed in 32 bits,
// so every prime of the table is served.
int16_t short_mod(int32_t a, int16_t m);
int16_t short_mod_add(int16_t a, int16_t b, int16_t m);
int16_t short_mod_subtract(int16_t a, int16_t b, int16_t m);
int16_t short_mod_multiply(int16_t a, int16_t b, int16_t m);
// 0 when a has no inverse.
int16_t short_mod_invert(int16_t a, int16_t m);
