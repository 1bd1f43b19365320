// Factorisation of a square-free polynomial in one variable over the
// integers (Zassenhaus): factors modulo a small prime chosen among several,
// every subset of modular factors of a candidate degree lifted p-adically
// up to a coefficient bound, the first exact split kept. Factors x and
// common powers of the exponents are taken out first.
#pragma once

#include <cstdint>
#include <vector>

#include "numbers/obcd.h"

struct alg_expr_node;
struct ip_integer;

// poly (an expression polynomial in x) factored; both consumed.
alg_expr_node* alg_univariate_factor(alg_expr_node* poly, alg_expr_node* x);
// Polynomial factor list of the integer coefficient list f (consumed);
// *changed tells whether the last polynomial taken from the work queue split.
alg_expr_node* alg_cl_univariate_factor(alg_expr_node* f, int extract_powers, int* changed);
// One factor of lowest degree (>= min_degree): its degree with *g and *h
// (factor and cofactor), or 0 when f (borrowed) has none.
int alg_cl_univariate_factors(const alg_expr_node* f, int min_degree, alg_expr_node** g, alg_expr_node** h);
// The whole factor list of a primitive square-free f (borrowed), the prime
// used (not dividing content, consumed) and the least l >= 2 with
// prime^l >= 2*B*content.
alg_expr_node* alg_cl_univariate_factor_list(const alg_expr_node* f, ip_integer** prime, int* exponent, ip_integer* content);
// The chosen prime (0 when none was usable) with its modular factors (the
// first times lc(f)) and the degrees that factors of f may have; f borrowed,
// avoid consumed.
int16_t alg_select_prime_for_factor(const alg_expr_node* f, alg_expr_node** factors, std::vector<int>* degrees, ip_integer* avoid);
int alg_unlucky_prime(const alg_expr_node* f, int16_t p);
// f consumed.
int alg_cl_mod_has_repeated_factors(alg_expr_node* f, ip_integer* p);
// Degree sums of the non-empty proper subsets, sorted; empty for fewer than
// 2 or more than 15 factors.
std::vector<int> possible_factor_degrees(const alg_expr_node* factors);
int degree_of_factor_list_subset(const alg_expr_node* factors, uint64_t mask);
int lowest_factor_degree(const alg_expr_node* factors);
void factor_list_subsets(const alg_expr_node* factors, uint64_t mask, alg_expr_node** in, alg_expr_node** out);
// 1 on the first subset of degree d that lifts; B, p borrowed.
int alg_lift_factors(const alg_expr_node* f, const alg_expr_node* factors, int d, const ip_integer* B, int16_t p,
                     alg_expr_node** g, alg_expr_node** h, uint64_t* mask);
// Linear Hensel lifting of f = g0*h0 mod p; f, g0, h0 consumed.
int alg_cl_univariate_hensel(alg_expr_node* f, alg_expr_node* g0, alg_expr_node* h0, const ip_integer* B, int16_t p,
                             alg_expr_node** g, alg_expr_node** h);
// The bound on the coefficients of factors of f (borrowed); null with *error
// set on a BCD arithmetic error.
ip_integer* alg_coefficient_bound(const alg_expr_node* f, int* error);
obcd alg_cl_2_norm(const alg_expr_node* f, int* error);
int alg_power_to_exceed(int16_t p, const ip_integer* bound);
int alg_cl_extract_power(const alg_expr_node* f);
// Exponents divided (multiplied) by a in place.
void alg_cl_lower_power(alg_expr_node* f, int a);
void alg_cl_raise_power(alg_expr_node* f, int a);
void alg_fl_raise_power(alg_expr_node* list, int a);
void alg_cl_subtract_power(alg_expr_node* f, int a);
void alg_cl_neg(alg_expr_node* f);
int alg_cl_lc_is_negative(const alg_expr_node* f);
alg_expr_node* alg_cl_factor_list_product(alg_expr_node* list);
// f times c*lc(f)^-1 mod p, symmetric range; f consumed.
alg_expr_node* alg_cl_mod_multiply_normal(alg_expr_node* f, const ip_integer* c, int16_t p);
uint64_t alg_factorization_signature(const alg_expr_node* list);
int alg_signature_preferable(uint64_t a, uint64_t b);
int alg_signature_good_enough(uint64_t s);
int alg_biggest_divisor(int n);
int alg_should_use_decimal_factor(const alg_expr_node* expr, const alg_expr_node* x);
