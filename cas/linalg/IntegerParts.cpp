/*
 * Takes integer parts, floors and fractions from one remainder call, and splits rationals into a
 * whole number plus a proper fraction. The three part commands share one driver: it maps lists and
 * matrices, folds nested part commands, settles integer parameters, and only then applies the
 * chosen rule to the real and imaginary parts and rebuilds the complex value. The proper fraction
 * goes its own way, through exact form, expansion and a common denominator. Calls consume the
 * nodes passed to them, so a value needed after a call is copied before it.
 */
#include "cas/linalg/IntegerParts.h"

#include <initializer_list>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/commands/OutputForm.h"
#include "cas/commands/OutputSort.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/CommandErrors.h"
#include "cas/linalg/NumericMod.h"

using namespace alg_err;

namespace {

enum class Part { Int, Intg, Frac };

// The tags of the command nodes themselves, needed to recognise one part command nested directly
// in another.
constexpr uint8_t kTagInt = 181;
constexpr uint8_t kTagIntg = 182;
constexpr uint8_t kTagFrac = 183;

bool ip_is_negative_value(const alg_expr_node* x) { return alg_is_negative_real(x); }

// Judges the written form, not the value. False therefore means only that the form does not show
// an integer: a product n*(n+1)*(1/2) is refused for its rational factor although it is whole for
// integer n.
bool ip_integral_form(const alg_expr_node* e) {
    switch (e->tag) {
    case TAG_INTEGER:
    case TAG_CONSTN:
        return true;
    case TAG_PLUS:
    case TAG_TIMES:
        for (int i = 1; i <= e->count; ++i)
            if (!ip_integral_form(alg_operand(e, i))) return false;
        return true;
    // The base must be the bare parameter and the exponent a positive integer, since n^(-1) is not
    // whole.
    case TAG_POWER:
        return e->first->tag == TAG_CONSTN && e->rest->operand->tag == TAG_INTEGER &&
               alg_numeric_sign(e->rest->operand) > 0;
    default:
        return false;
    }
}

alg_expr_node* ip_apply(Part part, alg_expr_node* x) {
    switch (part) {
    case Part::Int: return alg_int_eval(x);
    case Part::Intg: {
        alg_expr_node* r = alg_intg_eval(x);
        // The floor alone is forced to an exact number when it did not come out as an integer
        // node. An error node passes through unchanged, because the caller searches it for an
        // overflow.
        if (r->tag != TAG_INTEGER && r->tag != TAG_ERROR) r = alg_exact(alg_approximate(r));
        return r;
    }
    case Part::Frac: return alg_frac_eval(x);
    }
    return x;
}

bool ip_no_value(const alg_expr_node* x) {
    return alg_type_is_present2(x, TAG_INFINITY, TAG_ERROR) || x->tag == TAG_INFINITY || x->tag == TAG_ERROR;
}

// Three outcomes are possible: a value, an error, or the command node itself handed back when its
// argument cannot be decided. That is why the node stays intact until an answer is certain and the
// work is done on copies.
alg_expr_node* ip_main(alg_expr_node* node, Part part) {
    if (node->count != 1) return alg_make_error_expression(node, kArgumentCount);
    if (node->first->tag == TAG_MATRIX) return alg_unary_apply_to_mat(node);
    if (node->first->tag == TAG_LIST) return alg_unary_apply_to_list(node);
    // The call receives the address of the node, so x must be read only after it.
    if (basic_unary_simplify(&node)) return node;
    const alg_expr_node* x = node->first;
    const bool inner_int = x->tag == kTagInt || x->tag == kTagIntg;
    // An inner int or intg is already whole, so an outer one adds nothing.
    if (part != Part::Frac && inner_int) return alg_extract_first(node);
    // The part that frac leaves is smaller than 1 in size, so int of it is 0. The floor is not
    // folded this way: frac(-1.25) is -0.25, whose floor is -1, not 0.
    if ((part == Part::Int && x->tag == kTagFrac) || (part == Part::Frac && inner_int)) {
        alg_delete(node);
        return alg_zero();
    }
    if (part == Part::Frac && x->tag == kTagFrac) return alg_extract_first(node);
    if (alg_type_is_present(x, TAG_CONSTN)) {
        // The check consumes its argument and may attach an error to it, so it gets a copy and the
        // error reported below is built on the original command.
        alg_expr_node* checked = alg_int_eval_check(alg_copy(x));
        if (checked->tag == TAG_ERROR || alg_get_first_error(checked)) {
            alg_delete(checked);
            return alg_make_error_expression(node, kConstnNotIntegral);
        }
        alg_delete(node);
        if (part == Part::Frac) {
            alg_delete(checked);
            return alg_zero();
        }
        return checked;
    }
    if (alg_type_is_present3(x, TAG_SYMBOL, TAG_STRING, TAG_CONST)) return node;
    if (alg_type_is_present(x, TAG_INFINITY) || x->tag == TAG_INFINITY) return alg_make_error_expression(node, kUndefined);
    if (alg_is_non_cexpandable(x)) return node;
    alg_expr_node* re = alg_re(alg_copy(x));
    alg_expr_node* im = alg_im(alg_copy(x));
    // A part that is infinite or in error leaves the whole command unevaluated rather than half
    // computed.
    if (ip_no_value(re) || ip_no_value(im)) {
        alg_delete(re);
        alg_delete(im);
        return node;
    }
    re = ip_apply(part, re);
    im = ip_apply(part, im);
    if (re->tag != TAG_ERROR && im->tag != TAG_ERROR) {
        alg_delete(node);
        return alg_expression_plus_expression(re, alg_expression_times_expression(im, alg_i()));
    }
    // Only an overflow replaces the command as the answer, the real part's before the imaginary
    // part's. Other errors leave the command as it was.
    alg_expr_node* overflow = nullptr;
    for (alg_expr_node** p : {&re, &im})
        if (!overflow && (*p)->tag == TAG_ERROR && alg_contains_error_number(*p, kOverflow)) {
            // The error node changes owner here: clearing its slot keeps it from being deleted
            // with the parts below.
            overflow = *p;
            *p = nullptr;
        }
    alg_delete(re);
    alg_delete(im);
    if (!overflow) return node;
    alg_delete(node);
    return overflow;
}

// k + f shown as written: the parts of a proper fraction.
alg_expr_node* ip_as_written(alg_expr_node* sum) {
    sum->flags = static_cast<uint8_t>(sum->flags | ALG_KEEP_FORM);
    return sum;
}

// A product over a denominator that is no number is collected with respect
// to that denominator; a sum term by term; anything else is kept.
alg_expr_node* alg_propfrac_sym(alg_expr_node* e) {
    if (e->tag == TAG_PLUS) {
        alg_expr_node* out = alg_zero();
        for (int i = 1; i <= e->count; ++i) out = alg_expression_plus_expression(out, alg_propfrac_sym(alg_copy(alg_operand(e, i))));
        alg_delete(e);
        return out;
    }
    if (e->tag != TAG_TIMES) return e;
    alg_expr_node* d = alg_denom_main(alg_create_unary(TAG_DENOMINATOR, alg_copy(e)));
    // This leans on the numeric order of the tags: what sorts up to TAG_STRING, a symbol excepted,
    // counts as a denominator with nothing to collect by.
    if (d->tag <= TAG_STRING && d->tag != TAG_SYMBOL) {
        alg_delete(d);
        return e;
    }
    // Collect works on a copy of e, so that e can still be returned when collect gives back its
    // own command or an error.
    alg_expr_node* c = alg_collect_main(alg_create_binary(TAG_COLLECT, alg_copy(e), d));
    if (c->tag == TAG_COLLECT || c->tag == TAG_ERROR) {
        alg_delete(c);
        return e;
    }
    alg_delete(e);
    c->flags = static_cast<uint8_t>(c->flags & ~ALG_KEEP_FORM);
    return alg_evaluate(c);
}

} // namespace

// Subtracts the remainder by a modulus with the sign of x, which truncates toward zero: 7/2 leaves
// 1/2 and gives 3, -7/2 by -1 leaves -1/2 and gives -3. The sign and the copy are taken first, as
// the remainder call consumes x.
alg_expr_node* alg_int_eval(alg_expr_node* x) {
    alg_expr_node* s = ip_is_negative_value(x) ? alg_minus_one() : alg_one();
    alg_expr_node* copy = alg_copy(x);
    return alg_expression_minus_expression(copy, alg_numeric_mod(x, s));
}

// With the modulus fixed at 1 the remainder is not negative, which makes this the floor: -7/2
// leaves 1/2 and gives -4.
alg_expr_node* alg_intg_eval(alg_expr_node* x) {
    alg_expr_node* copy = alg_copy(x);
    return alg_expression_minus_expression(copy, alg_numeric_mod(x, alg_one()));
}

// Uses the same signed modulus as alg_int_eval, so the two results add up to x again.
alg_expr_node* alg_frac_eval(alg_expr_node* x) {
    alg_expr_node* s = ip_is_negative_value(x) ? alg_minus_one() : alg_one();
    return alg_numeric_mod(x, s);
}

alg_expr_node* alg_int_eval_check(alg_expr_node* e) {
    if (ip_integral_form(e)) return e;
    return alg_make_error_expression(e, kConstnNotIntegral);
}

alg_expr_node* alg_int_main(alg_expr_node* node) { return ip_main(node, Part::Int); }
alg_expr_node* alg_intg_main(alg_expr_node* node) { return ip_main(node, Part::Intg); }
alg_expr_node* alg_frac_main(alg_expr_node* node) { return ip_main(node, Part::Frac); }

alg_expr_node* alg_propfrac(alg_expr_node* x) {
    x = alg_exact(x);
    if (alg_type_is_present2(x, TAG_SYMBOL, TAG_STRING) || x->tag == TAG_SYMBOL) return alg_expand(alg_propfrac_sym(x));
    if (x->tag != TAG_RATIONAL) return x;
    const bool negative = alg_numeric_sign(x) < 0;
    // The split is done on the absolute value and both parts get the sign back: -7/2 becomes 3 and
    // 1/2, then -3 and -1/2.
    if (negative) x = alg_numeric_neg(x);
    alg_expr_node* k = alg_int_eval(alg_copy(x));
    alg_expr_node* f = alg_frac_eval(x);
    if (negative) {
        k = alg_numeric_neg(k);
        f = alg_numeric_neg(f);
    }
    if (alg_is_numeric_zero(k)) {
        alg_delete(k);
        return f;
    }
    // The sum is built as a raw node, since adding the parts by arithmetic would merge 3 + 1/2
    // back into 7/2.
    return ip_as_written(alg_create_binary(TAG_PLUS, k, f));
}

alg_expr_node* alg_propfrac_main(alg_expr_node* node) {
    if (node->count != 1) return alg_make_error_expression(node, kArgumentCount);
    if (node->first->tag == TAG_MATRIX) return alg_unary_apply_to_mat(node);
    if (node->first->tag == TAG_LIST) return alg_unary_apply_to_list(node);
    if (general_unary_simplify(&node)) return node;
    alg_expr_node* x = alg_extract_first(node);
    if (alg_type_is_present(x, TAG_INFINITY) || x->tag == TAG_INFINITY) return x;
    // Decimals are split in exact form, so the fact is remembered here and the parts are turned
    // back into decimals below unless the calculation mode is 1.
    const bool hadDecimal = x->tag == TAG_REAL || alg_type_is_present(x, TAG_REAL);
    if (hadDecimal) x = alg_exact(x);
    x = alg_comden_recursive(alg_expand(x));
    alg_expr_node* r = alg_propfrac(alg_re(alg_copy(x)));
    alg_expr_node* i = alg_propfrac(alg_im(x));
    const bool approximate = hadDecimal && alg_get_calc_mode() != 1;
    if (approximate) {
        r = alg_approximate(r);
        i = alg_approximate(i);
    }
    const bool iNumber = i->tag == TAG_INTEGER || i->tag == TAG_REAL;
    if (iNumber && alg_is_numeric_zero(i)) {
        alg_delete(i);
        return r;
    }
    // A plain number is multiplied by i at once. A part already split into a sum goes into a raw
    // product, which leaves its written form alone.
    alg_expr_node* imaginary = iNumber ? alg_expression_times_expression(alg_i(), i)
                                       : alg_create_binary(TAG_TIMES, i, alg_i());
    if (alg_is_numeric_zero(r)) {
        alg_delete(r);
        return imaginary;
    }
    return ip_as_written(alg_create_binary(TAG_PLUS, r, imaginary));
}
