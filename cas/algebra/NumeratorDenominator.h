// Numerators, denominators and common denominators. The canonical form keeps
// a/b as a*b^(-1); these functions give the quotient view: an expression
// split into numerator and denominator, sums of fractions brought over one
// denominator with common factors cancelled, and the numerator, denominator
// and combine commands. Results in pairs come through out-parameters, both
// new trees; a missing denominator is 1.
#pragma once

struct alg_expr_node;

// Splits t (consumed): a rational into its integers, a complex number with
// rational parts over the lcm of their denominators, a product factor by
// factor, a power with a negative-looking exponent into 1 over the power.
void alg_extract_numerator_denominator(alg_expr_node* t, alg_expr_node** num, alg_expr_node** den);
// The same, with the unsigned infinity Undefined (251) twice and a leaf its
// own numerator.
void alg_extract_num_denom(alg_expr_node* t, alg_expr_node** num, alg_expr_node** den);
// 1 when x looks negative: a number below 0, a product by its first factor,
// a sum by its last term, a complex number by its real part (its imaginary
// part when the real part is 0). x borrowed.
int alg_smart_sign_is_minus(const alg_expr_node* x);
// f appended to a product under construction; null is ignored and 1 is
// dropped once the product holds two factors.
void alg_append_a_factor(alg_expr_node* f, alg_expr_node** product);

// One level over a common denominator, as num*den^(-1) (consumed).
alg_expr_node* alg_comden(alg_expr_node* t);
// Every level, innermost first, lists and relations operand by operand.
alg_expr_node* alg_comden_recursive(alg_expr_node* t);
// Whether alg_comden_recursive gives the evaluated product t (borrowed)
// back as it is: an integer, symbols and whole powers of symbols times one
// power -1 of a sum with nothing to combine, the two sides proven coprime.
// Both sides then split off unchanged, nothing cancels and the quotient is
// the product again.
bool alg_comden_keeps_quotient(const alg_expr_node* t);
// The same with numerator and denominator handed out separately.
void alg_comden_num_den_recursive(alg_expr_node* t, alg_expr_node** num, alg_expr_node** den);
// One level, separate results.
void alg_comden_num_den(alg_expr_node* t, alg_expr_node** num, alg_expr_node** den);
// The sum step: the terms combined over the lcm of their denominators.
void alg_comden_PLUS_num_den(alg_expr_node* sum, alg_expr_node** num, alg_expr_node** den);
alg_expr_node* alg_comden_PLUS(alg_expr_node* sum);
// The product step: split and cancelled.
void alg_comden_TIMES_num_den(alg_expr_node* product, alg_expr_node** num, alg_expr_node** den);
alg_expr_node* alg_comden_TIMES(alg_expr_node* product);
// The power step: b^n as num(b)^n / den(b)^n, whatever the exponent.
void alg_comden_POWER_num_den(alg_expr_node* power, alg_expr_node** num, alg_expr_node** den);
// A complex number with a rational part and no zero part as the final
// product num*den^(-1); others unchanged.
alg_expr_node* alg_comden_COMPLEX(alg_expr_node* c);

// Handlers of numerator (tag 44), denominator (tag 45) and combine (tag 60).
alg_expr_node* alg_numer_main(alg_expr_node* node);
alg_expr_node* alg_denom_main(alg_expr_node* node);
alg_expr_node* alg_comdenom_main(alg_expr_node* node);
