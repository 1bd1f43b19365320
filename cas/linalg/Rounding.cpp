/*
 * Both commands run through one routine that checks the digit count, lets lists and equations be
 * split up, settles nested and symbolic arguments, and then rounds the real and imaginary parts of
 * the exact value. Each part is rounded to a multiple of a power of ten; the two commands differ
 * in how that power is chosen. A null from the part routine means the command node stays as the
 * answer, while an error node replaces it. The rounded sum is turned into a decimal as the last
 * step when decimal mode is on.
 */
#include "cas/linalg/Rounding.h"

#include <initializer_list>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/commands/RemovedTypes.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/CommandErrors.h"
#include "cas/linalg/IntegerParts.h"
#include "cas/linalg/NumericMod.h"

using namespace alg_err;

namespace {

constexpr uint8_t kTagInt = 181;
constexpr uint8_t kTagIntg = 182;

enum class Kind { Places, Digits };

alg_expr_node* rd_final(alg_expr_node* node) {
    node->flags = static_cast<uint8_t>(node->flags | ALG_FINAL);
    return node;
}

alg_expr_node* rd_power_of_ten(long e) {
    return alg_expression_to_power(alg_ten(), alg_from_long(static_cast<int32_t>(e)));
}

// v rounded half away from zero to a multiple of h: v + h/2 less its
// remainder by h, with h taken negative for a negative v. v and h consumed.
alg_expr_node* rd_round(alg_expr_node* v, alg_expr_node* h) {
    // 1.35 with h 1/10 gives w 7/5 and remainder 0, so 7/5. For -5/2 with h 1, h becomes -1, w is
    // -3, and the tie moves away from zero.
    if (alg_is_negative_real(v)) h = alg_expression_times_expression(alg_minus_one(), h);
    alg_expr_node* w = alg_expression_plus_expression(v, alg_expression_divided_by_expression(alg_copy(h), alg_two()));
    alg_expr_node* wCopy = alg_copy(w);
    alg_expr_node* r = alg_numeric_mod(w, h);
    if (r->tag == TAG_ERROR) {
        alg_delete(wCopy);
        return r;
    }
    return alg_expression_minus_expression(wCopy, r);
}

// The exponent of the leading digit of a non-zero real v: the e with
// 10^e <= |v| < 10^(e+1), found from the decimal logarithm and checked
// exactly.
long rd_leading_exponent(const alg_expr_node* v) {
    int sign = 1;
    // Numbers compare exactly; other values (pi, roots) by their decimals.
    alg_expr_node* value = alg_is_non_complex_number(v) ? alg_copy(v) : alg_approximate(alg_copy(v));
    alg_expr_node* a = alg_numeric_abs_signum(value, &sign);
    alg_expr_node* lg = alg_approximate(alg_apply_unary_tag(TAG_LOG, alg_copy(a)));
    long e = 0;
    if (lg->tag == TAG_REAL) {
        alg_expr_node* f = alg_exact(alg_numeric_floor(lg));
        if (f->tag == TAG_INTEGER && ip_unsigned_compare_long(alg_integer_of(f), 100000) != 1)
            e = ip_integer_to_long(alg_integer_of(f));
        alg_delete(f);
    } else {
        alg_delete(lg);
    }
    // Corrects a logarithm that falls on the wrong side of a power of ten. If 1000 gave 2.999 and
    // so e = 2, the test against 10^3 raises e to 3 and the next pass ends the loop.
    for (int guard = 0; guard < 4; ++guard) {
        alg_expr_node* low = rd_power_of_ten(e);
        const bool below = alg_numeric_compare(a, low) == 2;
        alg_delete(low);
        if (below) {
            --e;
            continue;
        }
        alg_expr_node* high = rd_power_of_ten(e + 1);
        const bool above = alg_numeric_compare(a, high) != 2;
        alg_delete(high);
        if (!above) break;
        ++e;
    }
    alg_delete(a);
    return e;
}

// One part rounded; error 15 passes on as the answer, null asks for the
// node unevaluated.
alg_expr_node* rd_part(alg_expr_node* v, Kind kind, long n) {
    if (kind == Kind::Places) {
        // A part with such a constant is left to alg_int_eval_check, and an error in its answer
        // turns into null, which keeps the command unevaluated.
        if (alg_type_is_present(v, TAG_CONSTN) || v->tag == TAG_CONSTN) {
            alg_expr_node* checked = alg_int_eval_check(v);
            if (checked->tag == TAG_ERROR || alg_get_first_error(checked)) {
                alg_delete(checked);
                return nullptr;
            }
            return checked;
        }
        return rd_round(v, rd_power_of_ten(-n));
    }
    // Zero has no leading digit, and the imaginary part of a real argument arrives here as zero.
    if (alg_is_numeric_zero(v)) return v;
    alg_expr_node* d = alg_approximate(alg_copy(v));
    const bool real = d->tag == TAG_REAL;
    alg_delete(d);
    if (!real) {
        alg_delete(v);
        return nullptr;
    }
    const long e = rd_leading_exponent(v);
    // For 12345 and n = 2, e is 4 and the step is 10^3, giving 12000.
    return rd_round(v, rd_power_of_ten(e + 1 - n));
}

alg_expr_node* rd_main(alg_expr_node* node, Kind kind) {
    if (node->count != 2) return alg_make_error_expression(node, kArgumentCount);
    alg_make_integer_value(node, 0);
    alg_make_integer_value(node, 1);
    const alg_expr_node* digits = node->rest->operand;
    // The sign is tested apart because the size comparison is unsigned and would take -3 for 3.
    const bool valid = digits->tag == TAG_INTEGER && alg_numeric_sign(digits) >= 0 &&
                       ip_unsigned_compare_short(alg_integer_of(digits), 9) != 1;
    if (!valid) {
        int code = kDomain;
        if (alg_is_removed_type1(digits) && !(digits->tag != TAG_LIST && alg_has_true_or_false(digits))) code = kWrongType;
        return alg_make_error_expression(node, code);
    }
    // Read before the next call, which may replace node and with it digits.
    const long n = ip_integer_to_long(alg_integer_of(digits));
    if (alg_binary_simplify_with_eqns(&node)) return node;
    const alg_expr_node* x = node->first;
    if (alg_is_general_eqn_type(x)) return alg_delete_and_error(node, kWrongType);
    if (kind == Kind::Places && (x->tag == kTagInt || x->tag == kTagIntg)) return alg_extract_first(node);
    if (x->tag == node->tag && x->count == 2 && x->rest->operand->tag == TAG_INTEGER) {
        const long m = ip_integer_to_long(alg_integer_of(x->rest->operand));
        // fRound(fRound(x, 2), 3) keeps the inner result, since 3 places cannot change it; with 4
        // inside and 2 outside, x is rounded once to 2 places. For sRound a count of 0 means no
        // rounding, so the other count decides.
        const bool innerHolds = kind == Kind::Places ? n >= m : m != 0 && (n >= m || n == 0);
        if (innerHolds) return alg_extract_first(node);
        alg_expr_node* inner = alg_extract_first(alg_extract_first(node));
        return rd_final(alg_create_binary(kind == Kind::Places ? TAG_FROUND : TAG_SROUND, inner, alg_from_long(n)));
    }
    if (alg_type_is_present3(x, TAG_SYMBOL, TAG_STRING, TAG_INFINITY) || alg_type_is_present(x, TAG_CONST) ||
        alg_is_non_cexpandable(x) || (kind == Kind::Digits && alg_type_is_present(x, TAG_CONSTN)))
        return rd_final(node);
    // 1.005 becomes 201/200, so fRound to 2 places adds 1/200 and gets 101/100.
    alg_expr_node* exact = alg_exact(alg_copy(x));
    if (kind == Kind::Digits && (n == 0 || alg_is_numeric_zero(exact))) {
        alg_delete(node);
        return alg_evaluate(exact);
    }
    alg_expr_node* re = alg_re(alg_copy(exact));
    alg_expr_node* im = alg_im(exact);
    for (const alg_expr_node* p : {re, im})
        if (alg_type_is_present2(p, TAG_INFINITY, TAG_ERROR) || p->tag == TAG_ERROR) {
            alg_delete(re);
            alg_delete(im);
            return rd_final(node);
        }
    re = rd_part(re, kind, n);
    // When the real part gave null, im has not been handed on yet and is freed here.
    im = re ? rd_part(im, kind, n) : (alg_delete(im), nullptr);
    if (!re || !im) {
        alg_delete(re);
        alg_delete(im);
        return rd_final(node);
    }
    for (alg_expr_node** p : {&re, &im})
        if ((*p)->tag == TAG_ERROR) {
            // Taken out of the pair first so that the deletes below do not free the error being
            // returned.
            alg_expr_node* error = *p;
            *p = nullptr;
            alg_delete(re);
            alg_delete(im);
            alg_delete(node);
            return error;
        }
    alg_delete(node);
    alg_expr_node* out = alg_expression_plus_expression(re, alg_expression_times_expression(im, alg_i()));
    return get_decimal_calc_ok() ? alg_approximate_after_eval(out) : out;
}

} // namespace

alg_expr_node* alg_fround_main(alg_expr_node* node) { return rd_main(node, Kind::Places); }

alg_expr_node* alg_sround_main(alg_expr_node* node) { return rd_main(node, Kind::Digits); }
