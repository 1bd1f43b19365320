// The output normal form: every result is brought into the form a person
// reads before it is printed, shown or stored. Terms and factors go into
// output order, leading signs are pulled out into unary minus nodes, negative
// powers become divisions, complex numbers become sums a+b*i, pairs of
// inequalities become chains and the wrappers of the evaluator go.
//
// Every function takes its tree by ownership and returns the result; the
// argument must not be used afterwards. The steps read the printing switches
// of the CAS (lite_deparse, lite_parse, output_as_is_flag, the output sort
// switch, complex_result_ok).
#pragma once

#include <cstdint>

struct alg_expr_node;

// The full form; a non-zero sort also orders terms and factors, makes
// leading terms positive and cleans written binary minuses.
alg_expr_node* alg_clean_for_output(alg_expr_node* t, int sort);
// The same, and *may_hold_forced false when the result surely holds no
// error, Undefined or infinity (alg_force_errors2 would leave it as it is).
alg_expr_node* alg_clean_for_output_noting(alg_expr_node* t, int sort, bool* may_hold_forced);
// The light form for results shown as written: no rounding of near-ones,
// no merging of powers, no sorting, no sign normalisation, complex numbers
// kept.
alg_expr_node* alg_clean_for_output_light(alg_expr_node* t);

// 1 when a step may reshape the node: not printing as written
// (lite_deparse), no as-written mark, output_as_is_flag clear.
int alg_output_guard(const alg_expr_node* n);

// Reals within 11 significant digits of 1 or -1 become exactly that.
alg_expr_node* alg_clean_fuzzy_one(alg_expr_node* t);
// Every and of two inequalities that share a side becomes a chain a<b<c;
// _node treats one and node alone.
alg_expr_node* alg_make_pretty_AND(alg_expr_node* t);
alg_expr_node* alg_make_pretty_AND_node(alg_expr_node* n);
// Written binary minuses a-b become sums a+(-b).
alg_expr_node* alg_clean_minus_basic(alg_expr_node* t);
// Complex numbers become sums with the symbol i; an explicitly complex
// result in real mode becomes error 17; infinities in a complex direction
// become (+infinity)*direction, the unsigned one Undefined.
alg_expr_node* alg_remove_complex(alg_expr_node* t);
// Powers with a negative exponent become divisions (e^-x stays a power).
alg_expr_node* alg_insert_divides(alg_expr_node* t);
// The assistant's divisions: a product with negative powers becomes one
// numerator over one denominator.
alg_expr_node* alg_assistant_insert_divides(alg_expr_node* t);
// Products split into numerator/denominator.
alg_expr_node* alg_clean_divides(alg_expr_node* t);
// A bare e becomes e^1 (the printer's form of the constant).
alg_expr_node* alg_clean_E_non_power(alg_expr_node* t);
// Wrappers that kept parts unevaluated or unchanged (89, 90, 116, 117,
// 119) are replaced by what they hold; a fixed product (91) becomes a
// product. Throughout the tree.
alg_expr_node* alg_clean_inert_nodes(alg_expr_node* t);
// The protection wrappers (116, 117) alone, throughout the tree.
alg_expr_node* alg_clean_protected_nodes(alg_expr_node* t);

// The polar output form asked for by the one-shot complex_r_theta_mode
// (1: compToPol outside radians, or an input written with r∠θ): a numeric
// result becomes ∠(r,θ) with θ in the angle unit, in [-1/4, 3/4) of a turn;
// a list element by element. Mode 2, errors and results holding an infinity
// stay; a result holding a symbol gives error 2, a non-real one outside
// complex mode error 17. Clears the request; t consumed.
alg_expr_node* alg_convert_r_theta_format(alg_expr_node* t);
// Removes the inert wrappers (tag 89) around nodes of `tag` throughout the
// tree in the slot; non-zero when anything was removed.
int alg_remove_inert_on_func(alg_expr_node** slot, uint8_t tag);
