/*
 * Builds constant trees with fixed tags and flags, and answers questions about the tag, value or
 * contents of a tree. Private const_ helpers hold the shared integer, real and fraction tests, and
 * the public predicates mostly add a tag check or pass in the value to compare. Questions about a
 * whole tree recurse through its operands. Two converters turn integer-valued reals into integers
 * inside a tree they are given, while the mode-dependent tests clean or solve a copy, test the
 * outcome and delete it.
 */
#include "cas/kernel/Constants.h"

#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/FloatCleaning.h"
#include "cas/solve/Solve.h"
#include "numbers/Primitives.h"

namespace {

// The flags are assigned, not or-ed in, so whatever creation put there is replaced. The other
// const_ constructors do the same.
alg_expr_node* const_real(const obcd& x) {
    alg_expr_node* n = alg_create_tagged(TAG_REAL, 0);
    n->flags = ALG_FINAL | ALG_NUMERIC;
    alg_set_real(n, x);
    return n;
}

// The constant keeps its decimal value as its single operand, so a tree holding pi also holds a
// TAG_REAL node below it. The tag is what tells the two apart.
alg_expr_node* const_wrapped_real(uint8_t tag, const obcd& x) {
    alg_expr_node* n = alg_create_unary(tag, const_real(x));
    n->flags = ALG_FINAL | ALG_NUMERIC;
    return n;
}

// Takes both parts into the new node. Unlike the reals and infinities, the result is marked
// numeric but not ALG_FINAL, and const_product follows the same rule.
alg_expr_node* const_complex(alg_expr_node* re, alg_expr_node* im) {
    alg_expr_node* z = alg_create_binary(TAG_COMPLEX, re, im);
    z->flags = ALG_NUMERIC;
    return z;
}

alg_expr_node* const_product(alg_expr_node* a, alg_expr_node* b) {
    alg_expr_node* p = alg_create_binary(TAG_TIMES, a, b);
    p->flags = ALG_NUMERIC;
    return p;
}

// The direction lives in the operand: 1 for plus, -1 for minus and 0 for an infinity without a
// sign. The infinity predicates further down read it back from there.
alg_expr_node* const_infinity(alg_expr_node* sign) {
    alg_expr_node* n = alg_create_unary(TAG_INFINITY, sign);
    n->flags = ALG_FINAL | ALG_NUMERIC;
    return n;
}

bool const_is(const alg_expr_node* n, uint8_t tag) { return n && n->tag == tag; }
// The tag is not checked here, so n must already be known to be a TAG_INTEGER node. The same holds
// for const_int_magnitude_is.
bool const_int_negative(const alg_expr_node* n) { return ip_is_negative(alg_integer_of(n)); }
// Magnitude of an integer node compared with a small byte value.
bool const_int_magnitude_is(const alg_expr_node* n, int v) {
    // The sign is ignored: both 2 and -2 match v = 2, and callers test the sign separately. An
    // integer with a nonzero status or more than one digit never matches.
    const ip_integer* x = alg_integer_of(n);
    return !ip_status(x) && x->length == 1 && x->digit[0] == v;
}

bool const_real_equals(const alg_expr_node* n, const obcd& v) {
    return const_is(n, TAG_REAL) && real_is_equal(alg_real_of(n), v);
}

// The rational num/den (the numerator carries the sign, den > 0), exactly
// two operands; or a real equal to value.
bool const_is_fraction(const alg_expr_node* n, int num, int den, const obcd& value) {
    // For -2/3 the call passes num = -2 and den = 3: the numerator must be negative with magnitude
    // 2, the denominator non-negative with magnitude 3. The terms are compared as stored, so 2/4
    // does not match 1/2. A two-operand rational that fails is not compared with the real value
    // afterwards.
    if (const_is(n, TAG_RATIONAL) && n->count == 2) {
        const alg_expr_node* a = n->first;
        const alg_expr_node* b = n->rest->operand;
        if (!const_is(a, TAG_INTEGER) || !const_is(b, TAG_INTEGER)) return false;
        return const_int_negative(a) == (num < 0) && const_int_magnitude_is(a, num < 0 ? -num : num) &&
               !const_int_negative(b) && const_int_magnitude_is(b, den);
    }
    return const_real_equals(n, value);
}

bool const_real_number(const alg_expr_node* n) {
    return n && (n->tag == TAG_INTEGER || n->tag == TAG_REAL || n->tag == TAG_RATIONAL);
}

// Only integers and reals can be zero here; a rational, a complex number or a null pointer gives
// false.
bool const_is_zero_value(const alg_expr_node* n) {
    if (const_is(n, TAG_INTEGER)) return ip_is_zero(alg_integer_of(n)) && !const_int_negative(n);
    return const_is(n, TAG_REAL) && real_is_zero(alg_real_of(n));
}

} // namespace

alg_expr_node* alg_zero() { return alg_from_byte(0); }
alg_expr_node* alg_one() { return alg_from_byte(1); }
alg_expr_node* alg_minus_one() { return alg_from_short(-1); }
alg_expr_node* alg_two() { return alg_from_byte(2); }
alg_expr_node* alg_three() { return alg_from_byte(3); }
// The cast keeps only the low eight bits, so v must lie in 0..255: 256 would build 0 and -1 would
// build 255. Larger or negative constants go through alg_from_short, as 180 and -1 do.
alg_expr_node* alg_num(int v) { return alg_from_byte(static_cast<uint8_t>(v)); }
alg_expr_node* alg_five() { return alg_from_byte(5); }
alg_expr_node* alg_minus_two() { return alg_from_short(-2); }
alg_expr_node* alg_ten() { return alg_from_byte(10); }
alg_expr_node* alg_180() { return alg_from_short(180); }
alg_expr_node* alg_real_zero() { return const_real(real_zero); }
alg_expr_node* alg_smallnumber() { return const_real(real_smallnumber); }

alg_expr_node* alg_rational_from_shorts(int16_t n, int16_t d) {
    return alg_make_rational(ip_integer_from_short(n), ip_integer_from_short(d));
}

alg_expr_node* alg_half() { return alg_rational_from_shorts(1, 2); }
alg_expr_node* alg_minus_half() { return alg_rational_from_shorts(-1, 2); }
// Both parts are integer nodes, which is the form alg_is_i recognises.
alg_expr_node* alg_i() { return const_complex(alg_zero(), alg_one()); }
alg_expr_node* alg_minus_i() { return const_complex(alg_zero(), alg_minus_one()); }
alg_expr_node* alg_pi() { return const_wrapped_real(TAG_PI, real_Pi); }
alg_expr_node* alg_e() { return const_wrapped_real(TAG_E, real_E); }
// These products are left unevaluated: half pi is a TAG_TIMES node over the rational 1/2 and the
// pi node, not a single number.
alg_expr_node* alg_half_pi() { return const_product(alg_half(), alg_pi()); }
alg_expr_node* alg_two_pi() { return const_product(alg_two(), alg_pi()); }
alg_expr_node* alg_pi_i() { return const_product(alg_i(), alg_pi()); }
// alg_contains_undef treats this zero-signed infinity as undefined, while the two signed ones
// pass.
alg_expr_node* alg_null_infinity() { return const_infinity(alg_zero()); }
alg_expr_node* alg_infinity() { return const_infinity(alg_one()); }
alg_expr_node* alg_minus_infinity() { return const_infinity(alg_minus_one()); }

int alg_is_numeric_zero(const alg_expr_node* n) { return const_is_zero_value(n); }

// Accepts the integer 1 and a real equal to one. Use alg_sameas_byte where a real must not match,
// or alg_is_real_one where an integer must not.
int alg_is_numeric_one(const alg_expr_node* n) {
    if (const_is(n, TAG_INTEGER)) return !const_int_negative(n) && const_int_magnitude_is(n, 1);
    return const_real_equals(n, real_one);
}

int alg_is_numeric_minus_one(const alg_expr_node* n) {
    if (const_is(n, TAG_INTEGER)) return const_int_negative(n) && const_int_magnitude_is(n, 1);
    return const_real_equals(n, real_minus_one);
}

int alg_is_real_one(const alg_expr_node* n) { return const_real_equals(n, real_one); }
int alg_is_real_zero(const alg_expr_node* n) { return const_is(n, TAG_REAL) && real_is_zero(alg_real_of(n)); }

int alg_is_real_approx_one(const alg_expr_node* n) {
    if (!const_is(n, TAG_REAL)) return 0;
    // The value is copied to a local because the approximate test takes an address, and the node
    // itself is const.
    obcd x = alg_real_of(n);
    return real_is_approx_one(&x);
}

// Exact integers only: a real 3.0 does not match v = 3. The magnitude test reads one digit, so v
// is meant to be a byte value.
int alg_sameas_byte(const alg_expr_node* n, int v) {
    return const_is(n, TAG_INTEGER) && !const_int_negative(n) && const_int_magnitude_is(n, v);
}

int alg_isminus_byte(const alg_expr_node* n, int v) {
    return const_is(n, TAG_INTEGER) && const_int_negative(n) && const_int_magnitude_is(n, v);
}

int alg_is_half(const alg_expr_node* n) { return const_is_fraction(n, 1, 2, real_Half); }
int alg_is_minus_half(const alg_expr_node* n) { return const_is_fraction(n, -1, 2, real_neg(real_Half)); }
int alg_is_onethird(const alg_expr_node* n) { return const_is_fraction(n, 1, 3, real_onethird); }
int alg_is_minus_onethird(const alg_expr_node* n) { return const_is_fraction(n, -1, 3, real_neg(real_onethird)); }
int alg_is_twothird(const alg_expr_node* n) { return const_is_fraction(n, 2, 3, real_twothird); }
int alg_is_minus_twothird(const alg_expr_node* n) { return const_is_fraction(n, -2, 3, real_neg(real_twothird)); }

// Needs a zero real part and an imaginary part that is not zero, so 0 + 0i gives 0. An imaginary
// part that is neither integer nor real, such as 1/2 or a symbol, is accepted without a further
// test.
int alg_is_imaginary(const alg_expr_node* n) {
    if (!const_is(n, TAG_COMPLEX) || n->count < 2) return 0;
    const alg_expr_node* re = n->first;
    const alg_expr_node* im = n->rest->operand;
    const bool reZero = const_is_zero_value(re);
    if (!reZero) return 0;
    if (const_is(im, TAG_INTEGER)) return const_int_negative(im) || !ip_is_zero(alg_integer_of(im));
    if (const_is(im, TAG_REAL)) return !real_is_zero(alg_real_of(im));
    return 1;
}

int alg_is_i(const alg_expr_node* n) {
    // The imaginary test comes first because it also establishes that a second operand exists to
    // be read. Only the integer 1 counts, so 0 + 1.0i is not matched.
    return alg_is_imaginary(n) && alg_sameas_byte(n->rest->operand, 1);
}

// The sign operand must be an integer, real or rational before its sign is taken. An infinity with
// a symbolic sign therefore answers 0 here and in the next three predicates.
int alg_is_null_infinity(const alg_expr_node* n) {
    return const_is(n, TAG_INFINITY) && n->count >= 1 && const_real_number(n->first) &&
           alg_numeric_sign(n->first) == 0;
}

int alg_is_infinity(const alg_expr_node* n) {
    return const_is(n, TAG_INFINITY) && n->count >= 1 && const_real_number(n->first) &&
           alg_numeric_sign(n->first) == 1;
}

int alg_is_minus_infinity(const alg_expr_node* n) {
    return const_is(n, TAG_INFINITY) && n->count >= 1 && const_real_number(n->first) &&
           alg_numeric_sign(n->first) == -1;
}

// True for either direction; only a zero sign or one that is not a plain number gives 0.
int alg_is_real_infinity(const alg_expr_node* n) {
    if (!const_is(n, TAG_INFINITY) || n->count < 1 || !const_real_number(n->first)) return 0;
    const alg_expr_node* s = n->first;
    if (const_is(s, TAG_INTEGER) && const_int_negative(s)) return 1;
    return alg_numeric_sign(s) != 0;
}

int alg_is_integer_value(const alg_expr_node* n) {
    if (const_is(n, TAG_INTEGER)) return 1;
    return const_is(n, TAG_REAL) && real_is_integer(alg_real_of(n));
}

// An ordering for integers only. Null counts as less than v, and a tree that is not an integer
// counts as greater whatever its value: a real 0.5 against 3 gives 1.
int alg_compare_to_byte(const alg_expr_node* n, int v) {
    if (!n) return -1;
    if (n->tag != TAG_INTEGER) return 1;
    switch (ip_compare_byte(alg_integer_of(n), static_cast<uint8_t>(v))) {
    case 0: return 0;
    case 1: return 1;
    default: return -1;
    }
}

int alg_is_number(const alg_expr_node* n) { return alg_is_number_tag(n); }
int alg_is_non_complex_number(const alg_expr_node* n) { return const_real_number(n); }

int alg_is_non_complex_number2(const alg_expr_node* n) {
    return const_real_number(n) || const_is(n, TAG_PI) || const_is(n, TAG_E);
}

int alg_is_exact_real_number(const alg_expr_node* n) { return const_is(n, TAG_INTEGER) || const_is(n, TAG_RATIONAL); }

int alg_is_exact_number_or_constant(const alg_expr_node* n) {
    if (!n) return 0;
    switch (n->tag) {
    case TAG_INTEGER:
    case TAG_RATIONAL:
    case TAG_PI:
    case TAG_E:
        return 1;
    case TAG_COMPLEX:
        return n->count >= 1 && n->first && n->first->tag != TAG_REAL;
    default:
        return 0;
    }
}

// Relies on the inequality tags being numbered without a gap from TAG_LESS to TAG_GREATER_EQUAL.
// Renumbering the tags would change the answer.
int tag_is_inequality(int t) { return t >= TAG_LESS && t <= TAG_GREATER_EQUAL; }

int alg_is_eqn_type(const alg_expr_node* n) {
    // TAG_NOT_EQUAL is tested apart from the numeric range that covers the other relations.
    return n && ((n->tag >= TAG_EQUAL && n->tag <= TAG_GREATER_EQUAL) || n->tag == TAG_NOT_EQUAL);
}

int alg_is_eqn_solution_type(const alg_expr_node* n) {
    // 18 is the code check_error_after_eval turns into TAG_NO_SOLUTION. The search covers the
    // tree, so n need not be the error node itself.
    return alg_contains_error_number(n, 18) || alg_contains_error_number(n, 291);
}

int alg_is_general_eqn_type(const alg_expr_node* n) { return alg_is_eqn_type(n) || alg_is_eqn_solution_type(n); }
// A range test, so a tag numbered between TAG_AND and TAG_XOR passes too. alg_is_logical_operator2
// names its three operators one by one.
int alg_is_logical_operator(const alg_expr_node* n) { return n && n->tag >= TAG_AND && n->tag <= TAG_XOR; }

int alg_is_logical_operator2(const alg_expr_node* n) {
    return n && (n->tag == TAG_AND || n->tag == TAG_OR || n->tag == TAG_XOR);
}

int alg_is_container(const alg_expr_node* n) {
    return n && (n->tag == TAG_LIST || n->tag == TAG_MATRIX || alg_is_eqn_type(n) || alg_is_logical_operator(n));
}

int alg_is_exact_number_or_constant_type(const alg_expr_node* e) {
    if (!e) return 0;
    switch (e->tag) {
    case TAG_INTEGER:
    case TAG_RATIONAL:
    case TAG_PI:
    case TAG_E:
    case TAG_COMPLEX:
        return alg_is_exact_number_or_constant(e);
    // A power needs an integer exponent and an acceptable base: 2^3 and pi^2 pass, 2^(1/2) does
    // not. Sums and products need exactly two operands, so a flattened sum of three terms is
    // refused.
    case TAG_POWER:
        if (e->count != 2 || !const_is(e->rest->operand, TAG_INTEGER)) return 0;
        return alg_is_exact_number_or_constant_type(e->first);
    case TAG_PLUS:
    case TAG_TIMES:
        return e->count == 2 && alg_is_exact_number_or_constant_type(e->first) &&
               alg_is_exact_number_or_constant_type(e->rest->operand);
    default:
        return 0;
    }
}

namespace {
bool const_unevaluated_tag(uint8_t t) {
    switch (t) {
    case TAG_DIFF:
    case TAG_INTEGRAL:
    case TAG_LIM:
    case TAG_TAYLOR:
    case TAG_PRODUCT_RANGE:
    case TAG_SUM_RANGE:
    case TAG_TANLINE:
    case TAG_WITH:
    case TAG_INERT:
    case TAG_HELD:
    case TAG_FIXED_PRODUCT:
    case TAG_INERT_POWER:
    case TAG_MOD:
    case TAG_RESULT_WRAPPER:
    case TAG_NORMAL:
    case TAG_FROUND:
    case TAG_SROUND:
    case TAG_USERFUNC:
        return true;
    default:
        return false;
    }
}

// Looks only below n, never at n itself, which lets callers choose whether the root counts. A
// missing operand is taken as unevaluated.
bool const_below_has_unevaluated(const alg_expr_node* n) {
    if (alg_is_leaf(n)) return false;
    for (int i = 1; i <= n->count; ++i) {
        const alg_expr_node* op = alg_operand(n, i);
        if (!op || const_unevaluated_tag(op->tag) || const_below_has_unevaluated(op)) return true;
    }
    return false;
}
} // namespace

// Null answers 1 here and in alg_any_unevaluated_functions, but 0 in
// alg_contains_unevaluated_function.
int alg_is_unevaluated_function(const alg_expr_node* n) { return !n || const_unevaluated_tag(n->tag); }
int alg_contains_unevaluated_function(const alg_expr_node* n) { return n && const_below_has_unevaluated(n); }

int alg_any_unevaluated_functions(const alg_expr_node* n) {
    return !n || const_unevaluated_tag(n->tag) || const_below_has_unevaluated(n);
}

int alg_contains_undef(const alg_expr_node* e) {
    if (!e) return 0;
    if (e->tag == TAG_UNDEFINED || e->tag == TAG_ERROR) return 1;
    // An infinity whose sign is zero has no direction and counts as undefined, even though no
    // undefined or error node is present.
    if (e->tag == TAG_INFINITY && e->count >= 1 && const_is_zero_value(e->first)) return 1;
    if (alg_is_leaf(e)) return 0;
    for (int i = 1; i <= e->count; ++i)
        if (alg_contains_undef(alg_operand(e, i))) return 1;
    return 0;
}

int alg_llist_contains_infinity(const alg_link_node* cell) {
    for (; cell; cell = cell->next)
        if (alg_type_is_present(cell->operand, TAG_INFINITY)) return 1;
    return 0;
}

alg_expr_node* alg_make_integer_values(alg_expr_node* e) {
    if (!e) return e;
    // 3.0 becomes the integer 3, while 2.5 is returned as it is. The root may be replaced, so
    // callers must keep the returned pointer instead of the one they passed.
    if (e->tag == TAG_REAL) return alg_is_integer_value(e) ? alg_exact(e) : e;
    // Both parts are checked before either is changed: 2.0 + 3.0i becomes 2 + 3i in the same node.
    if (e->tag == TAG_COMPLEX && e->count == 2 && const_is(e->first, TAG_REAL) &&
        const_is(e->rest->operand, TAG_REAL) && alg_is_integer_value(e->first) &&
        alg_is_integer_value(e->rest->operand)) {
        e->first = alg_exact(e->first);
        e->rest->operand = alg_exact(e->rest->operand);
        return e;
    }
    alg_map1(&e, alg_make_integer_values);
    return e;
}

int alg_make_integer_value(alg_expr_node* list, int i) {
    // The index counts from 0, unlike alg_operand, which counts from 1. The result is 1 when the
    // element is an integer on return, converted or not, and 0 for a bad index or another kind of
    // element.
    if (!list || i < 0 || i >= list->count) return 0;
    alg_expr_node** slot = &list->first;
    if (i > 0) {
        alg_link_node* cell = list->rest;
        // rest starts at element 1, so i = 3 takes two steps along the chain.
        for (int k = 1; k < i; ++k) cell = cell->next;
        slot = &cell->operand;
    }
    if (const_is(*slot, TAG_INTEGER)) return 1;
    if (const_is(*slot, TAG_REAL) && alg_is_integer_value(*slot)) {
        *slot = alg_exact(*slot);
        return 1;
    }
    return 0;
}

int alg_is_zero_in_this_mode(const alg_expr_node* e) {
    // The mode is changed only around fuzzifying and cleaning the copy, and is put back before the
    // zero test.
    const int saved = alg_set_obcd_mode(1);
    int changed = 0;
    alg_expr_node* x = alg_clean_floats_solve(alg_fuzzify(alg_copy(e), &changed, 0));
    alg_set_obcd_mode(saved);
    const int r = alg_is_numeric_zero(x);
    alg_delete(x);
    return r;
}

int alg_is_numeric_one_in_this_mode(const alg_expr_node* e) {
    alg_expr_node* x = alg_clean_floats_solve(alg_copy(e));
    const int r = alg_is_numeric_one(x);
    alg_delete(x);
    return r;
}

int alg_is_minus_one_in_this_mode(const alg_expr_node* e) {
    alg_expr_node* x = alg_clean_floats_solve(alg_copy(e));
    const int r = alg_is_numeric_minus_one(x);
    alg_delete(x);
    return r;
}

int alg_is_one_in_this_mode(const alg_expr_node* e, const alg_expr_node* v) {
    // Without v, or when v does not occur in e, there is nothing to solve for and the plain test
    // for one decides.
    if (!v || !alg_is_present(v, e)) return alg_is_numeric_one_in_this_mode(e);
    alg_expr_node* solutions = alg_solve(alg_copy(e), v);
    // A null result from the solver counts as 1, like an error or an empty node.
    const int r = !solutions || solutions->tag == TAG_ERROR || solutions->count == 0;
    alg_delete(solutions);
    return r;
}
