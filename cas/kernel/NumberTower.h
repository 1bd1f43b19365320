// The exact number tower of the CAS: integers, canonical rationals, BCD reals
// and complex numbers, combined by promotion (integer, rational, real,
// complex) and computed exactly where possible. Arithmetic consumes its
// operand nodes and returns the result; queries leave them alone. An error
// node among the operands gives the merged error node.
#pragma once

struct alg_expr_node;
struct ip_integer;

bool alg_is_number_tag(const alg_expr_node* n);

// Conversions and construction.
alg_expr_node* alg_set_integer_value(alg_expr_node* node, ip_integer* x);
void alg_numerator_denominator(alg_expr_node* r, ip_integer** n, ip_integer** d);
alg_expr_node* alg_make_rational(ip_integer* n, ip_integer* d);
alg_expr_node* alg_simplify_rational(alg_expr_node* r);
alg_expr_node* alg_rational_from_integers(alg_expr_node* n, alg_expr_node* d);
alg_expr_node* alg_numeric_integer_to_rational(alg_expr_node* i);
alg_expr_node* alg_number_to_complex(alg_expr_node* x);
alg_expr_node* alg_numeric_integer_to_real(alg_expr_node* i);
alg_expr_node* alg_numeric_rational_to_real(alg_expr_node* r);
alg_expr_node* alg_numeric_to_real(alg_expr_node* x);
void alg_numeric_equalize_types(alg_expr_node** a, alg_expr_node** b);

// Arithmetic.
alg_expr_node* alg_numeric_add(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_numeric_multiply(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_numeric_neg(alg_expr_node* a);
alg_expr_node* alg_numeric_invert(alg_expr_node* a);
alg_expr_node* alg_numeric_power(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_make_power(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_numeric_abs_signum(alg_expr_node* a, int* s);
// Floor: integer part rounded down (-7/2 gives -4).
alg_expr_node* alg_numeric_floor(alg_expr_node* a);
alg_expr_node* alg_numeric_floor_approximate(alg_expr_node* a);

alg_expr_node* alg_numeric_add_integer(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_numeric_add_rational(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_numeric_add_complex(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_numeric_multiply_integer(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_numeric_multiply_rational(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_numeric_multiply_complex(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_numeric_neg_integer(alg_expr_node* a);
alg_expr_node* alg_numeric_neg_rational(alg_expr_node* a);
alg_expr_node* alg_numeric_neg_complex(alg_expr_node* a);
alg_expr_node* alg_numeric_invert_integer(alg_expr_node* a);
alg_expr_node* alg_numeric_invert_rational(alg_expr_node* a);
alg_expr_node* alg_numeric_invert_complex(alg_expr_node* a);
alg_expr_node* alg_numeric_abs_signum_integer(alg_expr_node* a, int* s);
alg_expr_node* alg_numeric_abs_signum_rational(alg_expr_node* a, int* s);
int alg_numeric_compare_integer(const alg_expr_node* a, const alg_expr_node* b);
int alg_numeric_compare_rational(const alg_expr_node* a, const alg_expr_node* b);
alg_expr_node* alg_numeric_floor_rational(alg_expr_node* a);

// Queries: comparisons answer 0 equal, 1 greater, 2 less, 3 not comparable.
int alg_numeric_sign(const alg_expr_node* a);
int alg_numeric_is_minus(const alg_expr_node* a);
int alg_numeric_compare(const alg_expr_node* a, const alg_expr_node* b);
int alg_numeric_unsigned_compare(const alg_expr_node* a, const alg_expr_node* b);
int alg_numeric_unsigned_gt_one(const alg_expr_node* a);
int alg_numeric_unsigned_lt_one(const alg_expr_node* a);

// Powers.
alg_expr_node* alg_numeric_integer_power_byte(alg_expr_node* x, int e);
alg_expr_node* alg_numeric_integer_power_integer(alg_expr_node* x, alg_expr_node* e);
alg_expr_node* alg_numeric_rational_power_integer(alg_expr_node* x, alg_expr_node* e);
alg_expr_node* alg_numeric_expression_power_integer(alg_expr_node* x, alg_expr_node* e);
alg_expr_node* alg_numeric_integer_power_rational(alg_expr_node* x, alg_expr_node* e);
alg_expr_node* alg_numeric_rational_power_rational(alg_expr_node* x, alg_expr_node* e);
alg_expr_node* alg_numeric_complex_power_rational(alg_expr_node* x, alg_expr_node* e);
alg_expr_node* alg_numeric_power_exp_ln(alg_expr_node* z, alg_expr_node* w);
// (P^(r/g))^(1/(q/g)) with g = gcd(q, r), the outer exponent negated when
// negative is set; P consumed.
alg_expr_node* alg_numeric_super_helper(ip_integer* P, int r, int q, int negative);
// (-1)^(p/q) for a canonical p/q with q >= 2.
alg_expr_node* rational_power_of_minus_one(const alg_expr_node* e);
// List of the n-th roots of unity (n an integer node, consumed).
alg_expr_node* complex_roots_of_one(alg_expr_node* n, int real_only);
