/*
 * Converts trees between circular or hyperbolic functions and exponentials, and writes the inverse
 * functions as logarithms. For each direction a rule converts a single node and a recursive walk
 * applies it from the operands upward; the raw entries return that unevaluated tree, the plain
 * ones evaluate it. The rules build nodes without simplifying and mark them, so a later evaluation
 * has to finish the work. The safe variants convert less: tangents and hyperbolic functions stay
 * on the way to exponentials, and real exponentials stay on the way back. Both command handlers
 * run the shared preamble first and, when complex results are not allowed, hand back the operand
 * if the conversion made it complex.
 */
#include "cas/algebra/TrigConversions.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/Hyperbolic.h"
#include "cas/algebra/RewriteWalk.h"
#include "cas/algebra/SignTests.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"

// Clears the final mark and sets the substituted one in a single step, so that a node whose
// operands were changed by hand is not taken for finished. Null is accepted.
void alg_mark_reevaluate(alg_expr_node* n) {
    if (n) n->flags = static_cast<uint8_t>((n->flags & ~ALG_FINAL) | ALG_SUBSTITUTED);
}

namespace {

// New nodes of the conversions: unevaluated and marked, evaluated at the end
// of the whole-tree conversion.
alg_expr_node* mk1(uint8_t tag, alg_expr_node* a) {
    alg_expr_node* n = alg_create_unary(tag, a);
    alg_mark_reevaluate(n);
    return n;
}
alg_expr_node* mk2(uint8_t tag, alg_expr_node* a, alg_expr_node* b) {
    alg_expr_node* n = alg_create_binary(tag, a, b);
    alg_mark_reevaluate(n);
    return n;
}
// The third operand is appended to a node that mk2 has already marked, so the result counts as
// unevaluated too.
alg_expr_node* mk3(uint8_t tag, alg_expr_node* a, alg_expr_node* b, alg_expr_node* c) {
    alg_expr_node* n = mk2(tag, a, b);
    return alg_append(n, c);
}
alg_expr_node* neg(alg_expr_node* a) { return mk2(TAG_TIMES, alg_minus_one(), a); }
alg_expr_node* recip(alg_expr_node* a) { return mk2(TAG_POWER, a, alg_minus_one()); }
alg_expr_node* e_to(alg_expr_node* exponent) {
    alg_expr_node* n = alg_make_power(alg_e(), exponent);
    alg_mark_reevaluate(n);
    return n;
}

int is_null_infinity_node(const alg_expr_node* n) { return alg_is_null_infinity(n); }

// Takes the operand out of a one-operand node and frees the node.
alg_expr_node* take_operand(alg_expr_node* node) {
    alg_expr_node* u = node->first;
    node->first = nullptr;
    alg_delete(node);
    return u;
}

// Matches a power with base e, not an exp node; alg_safe_trig_to_exp_util turns the first form
// into the second.
bool is_e_power(const alg_expr_node* x) { return rw_is(x, TAG_POWER) && rw_is(x->first, TAG_E); }

alg_expr_node* trig_to_exp_walk(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    // The operands are converted before the node, so an angle that itself holds a sine is already
    // exponential when the rule copies it.
    rw_each_operand(x, trig_to_exp_walk);
    return alg_node_trig_to_exp(x, 1, 1);
}

alg_expr_node* arc_walk(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    rw_each_operand(x, arc_walk);
    return alg_node_arc_trig_to_exp(x);
}

alg_expr_node* exp_to_trig_walk(alg_expr_node* x, int withHyp) {
    if (rw_is_atom(x)) return x;
    rw_each_operand(x, [withHyp](alg_expr_node* o) { return exp_to_trig_walk(o, withHyp); });
    // Operands of sums, products and ordinary powers are walked a second time, which catches e
    // powers that the first pass left inside its results. An e power is exempt, as its exponent is
    // split by the node rule next.
    if (x->tag == TAG_PLUS || x->tag == TAG_TIMES || (x->tag == TAG_POWER && !is_e_power(x)))
        rw_each_operand(x, [withHyp](alg_expr_node* o) { return exp_to_trig_walk(o, withHyp); });
    return alg_node_exp_to_trig(x, withHyp);
}

} // namespace

// Multiplies the first factor into the expanded product of the others; anything but a product
// comes back unchanged. For (a + b)*c the first factor is a + b and the rest is c.
alg_expr_node* alg_multiply_out(alg_expr_node* product) {
    if (!rw_is(product, TAG_TIMES)) return product;
    alg_expr_node* first = product->first;
    alg_link_node* rest = product->rest;
    // First factor and rest are unhooked and the count is cleared, so that freeing the head leaves
    // the factors alive.
    product->first = nullptr;
    product->rest = nullptr;
    product->count = 0;
    alg_delete(product);
    return alg_distribute(first, alg_expand_TIMES_rest(rest));
}

// Builds e^(i*u), or e^(-i*u) with negate set, from the operand of node and consumes node. An
// operand that holds an unsigned infinity gives error 251 instead, so callers have to check the
// tag.
alg_expr_node* e_power_i_x_util(alg_expr_node* node, int negate) {
    if (alg_test_map(node->first, is_null_infinity_node)) return alg_make_error_expression(node, 251);
    alg_expr_node* u = take_operand(node);
    return e_to(alg_distribute(negate ? alg_minus_i() : alg_i(), u));
}

// The real counterpart, e^u or e^(-u), which the hyperbolic functions use. It makes no infinity
// test, and therefore its callers make no error check.
alg_expr_node* e_power_x_util(alg_expr_node* node, int negate) {
    alg_expr_node* u = take_operand(node);
    return e_to(negate ? alg_distribute(alg_minus_one(), u) : u);
}

// Converts one node and leaves its operand's own functions to the walk. The sine becomes
// (1/2)*(-i)*(e^(i*u) - e^(-i*u)); for u = pi/2 that is (1/2)*(-i)*(2*i) = 1. The flags hold back
// tan and the hyperbolic functions, and tanh needs both of them. Nodes that do not have exactly
// one operand are returned as they are.
alg_expr_node* alg_node_trig_to_exp(alg_expr_node* node, int with_tan, int with_hyp) {
    if (!node || node->count != 1) return node;
    const uint8_t tag = node->tag;
    switch (tag) {
    case TAG_SIN:
    case TAG_COS: {
        // The helper consumes its node, so the first call gets a copy and the second gets the
        // original.
        alg_expr_node* plus = e_power_i_x_util(alg_copy(node), 0);
        // On an error the original is still owned here and must be freed. One check covers both
        // calls, since they test the same operand.
        if (plus->tag == TAG_ERROR) {
            alg_delete(node);
            return plus;
        }
        alg_expr_node* minus = e_power_i_x_util(node, 1);
        if (tag == TAG_COS) return mk2(TAG_TIMES, alg_half(), mk2(TAG_PLUS, plus, minus));
        return mk3(TAG_TIMES, alg_half(), alg_minus_i(), mk2(TAG_PLUS, plus, neg(minus)));
    }
    case TAG_TAN: {
        if (!with_tan) return node;
        if (alg_test_map(node->first, is_null_infinity_node)) return alg_make_error_expression(node, 251);
        alg_expr_node* u = take_operand(node);
        // The tangent uses the single exponent 2*i*u: -i*(e^(2*i*u) - 1)/(e^(2*i*u) + 1). The
        // exponent is copied for the numerator and handed over to the denominator.
        alg_expr_node* twoIU = alg_distribute(alg_i(), alg_distribute(alg_two(), u));
        alg_expr_node* top = mk2(TAG_PLUS, e_to(alg_copy(twoIU)), alg_minus_one());
        alg_expr_node* bottom = mk2(TAG_PLUS, e_to(twoIU), alg_one());
        return mk3(TAG_TIMES, alg_minus_i(), top, recip(bottom));
    }
    case TAG_SINH:
    case TAG_COSH: {
        if (!with_hyp) return node;
        alg_expr_node* plus = e_power_x_util(alg_copy(node), 0);
        alg_expr_node* minus = e_power_x_util(node, 1);
        if (tag == TAG_COSH) return mk2(TAG_TIMES, alg_half(), mk2(TAG_PLUS, plus, minus));
        return mk2(TAG_TIMES, alg_half(), mk2(TAG_PLUS, plus, neg(minus)));
    }
    case TAG_TANH: {
        // Needs both flags, because tanh counts as a tangent and as a hyperbolic function.
        if (!with_tan || !with_hyp) return node;
        alg_expr_node* twoU = alg_distribute(alg_two(), take_operand(node));
        alg_expr_node* top = mk2(TAG_PLUS, e_to(alg_copy(twoU)), alg_minus_one());
        return mk2(TAG_TIMES, top, recip(mk2(TAG_PLUS, e_to(twoU), alg_one())));
    }
    default:
        return node;
    }
}

alg_expr_node* alg_trig_to_exp_raw(alg_expr_node* x) { return trig_to_exp_walk(x); }

alg_expr_node* alg_trig_to_exp(alg_expr_node* x) { return alg_evaluate(trig_to_exp_walk(x)); }

// Builds the logarithmic form of one inverse function. The operand u stays owned by node and each
// formula copies it, so node is freed only after r is complete; nodes without a rule are returned
// untouched.
alg_expr_node* alg_node_arc_trig_to_exp(alg_expr_node* node) {
    if (!node || node->count != 1) return node;
    const alg_expr_node* u = node->first;
    auto square = [](const alg_expr_node* v) { return mk2(TAG_POWER, alg_copy(v), alg_two()); };
    auto root = [](alg_expr_node* v) { return mk2(TAG_POWER, v, alg_half()); };
    alg_expr_node* r = nullptr;
    switch (node->tag) {
    // For u = 1 the root vanishes and -i*ln(i) = -i*(i*pi/2) gives pi/2.
    case TAG_ARCSIN:  // -i ln(i u + (1 - u^2)^(1/2))
        r = mk2(TAG_TIMES, alg_minus_i(),
                mk1(TAG_LN, mk2(TAG_PLUS, mk2(TAG_TIMES, alg_i(), alg_copy(u)),
                                root(mk2(TAG_PLUS, alg_one(), neg(square(u)))))));
        break;
    case TAG_ARCCOS:  // -i ln(u + i (1 - u^2)^(1/2))
        r = mk2(TAG_TIMES, alg_minus_i(),
                mk1(TAG_LN, mk2(TAG_PLUS, alg_copy(u),
                                mk2(TAG_TIMES, alg_i(), root(mk2(TAG_PLUS, alg_one(), neg(square(u))))))));
        break;
    // For u = 1 the quotient (i + 1)/(i - 1) is -i, its logarithm is -i*pi/2, and the product
    // gives pi/4.
    case TAG_ARCTAN:  // (i/2) ln((i + u)/(i - u))
        r = mk3(TAG_TIMES, alg_half(), alg_i(),
                mk1(TAG_LN, mk2(TAG_TIMES, mk2(TAG_PLUS, alg_i(), alg_copy(u)),
                                recip(mk2(TAG_PLUS, alg_i(), neg(alg_copy(u)))))));
        break;
    case TAG_ARCSINH:  // ln(u + (u^2 + 1)^(1/2))
        r = mk1(TAG_LN, mk2(TAG_PLUS, alg_copy(u), root(mk2(TAG_PLUS, square(u), alg_one()))));
        break;
    case TAG_ARCCOSH: {
        // The comparisons answer 0 for equal, 1 for greater and 2 for less, the second one for the
        // magnitude of u. The usual formula serves u >= 1 and -1 < u < 1. Below -1 the logarithm
        // takes sqrt(u^2 - 1) - u, which is positive, and i*pi is added: u = -2 gives ln(sqrt(3) +
        // 2) + i*pi.
        const int toOne = alg_expression_compare_to_one(u);
        const int unsignedToOne = alg_expression_unsigned_compare_to_one(u);
        if (toOne == 0 || toOne == 1 || unsignedToOne == 2) {
            r = mk1(TAG_LN, mk2(TAG_PLUS, alg_copy(u), root(mk2(TAG_PLUS, square(u), alg_minus_one()))));
        } else if (toOne == 2 && unsignedToOne == 1) {
            r = mk2(TAG_PLUS, mk1(TAG_LN, mk2(TAG_PLUS, root(mk2(TAG_PLUS, square(u), alg_minus_one())), neg(alg_copy(u)))),
                    mk2(TAG_TIMES, alg_i(), alg_pi()));
        } else {
            return node;  // u = -1, or not comparable with 1
        }
        break;
    }
    // For u = 1/2 this is (ln(3/2) - ln(1/2))/2 = ln(3)/2.
    case TAG_ARCTANH:  // (1/2)(ln(1 + u) - ln(1 - u))
        r = mk2(TAG_TIMES, alg_half(),
                mk2(TAG_PLUS, mk1(TAG_LN, mk2(TAG_PLUS, alg_one(), alg_copy(u))),
                    neg(mk1(TAG_LN, mk2(TAG_PLUS, alg_one(), neg(alg_copy(u)))))));
        break;
    default:
        return node;
    }
    alg_delete(node);
    return r;
}

alg_expr_node* alg_arc_trig_to_exp_raw(alg_expr_node* x) { return arc_walk(x); }

alg_expr_node* alg_arc_trig_to_exp(alg_expr_node* x) { return alg_evaluate(arc_walk(x)); }

// The form that trig_combine_util starts from. Only products and powers are walked down; another
// node goes to the node rule itself, so functions inside a sum operand are not reached. Sine and
// cosine are converted, while tan and the hyperbolic functions stay because both flags are 0.
alg_expr_node* alg_safe_trig_to_exp_util(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    if (x->tag == TAG_TIMES) {
        rw_each_operand(x, alg_safe_trig_to_exp_util);
        // An error that came up in a factor ends the work here, before evaluation and multiplying
        // out.
        if (alg_get_first_fatal_error(x)) return x;
        x = alg_evaluate(x);
        return alg_multiply_out(x);
        return x;
    }
    if (x->tag == TAG_POWER) {
        rw_each_operand(x, alg_safe_trig_to_exp_util);
        if (alg_get_first_fatal_error(x)) return x;
        if (rw_is(x->first, TAG_E)) {
            // exp nodes, so that the exponential rules combine the exponents.
            alg_expr_node* exponent = rw_second(x);
            // The exponent is unhooked first so that it survives the freed power.
            x->rest->operand = nullptr;
            alg_delete(x);
            return mk1(TAG_EXP, exponent);
        }
        alg_make_integer_value(x, 1);
        alg_expr_node* n = rw_second(x);
        // An integer power whose base now contains e is multiplied out by the magnitude of its
        // exponent, and a negative one is inverted afterwards. The sign is read before
        // alg_numeric_abs_signum takes the exponent.
        if (rw_is(n, TAG_INTEGER) && alg_type_is_present(x->first, TAG_E)) {
            const bool negative = alg_numeric_is_minus(n);
            alg_expr_node* base = x->first;
            x->first = nullptr;
            x->rest->operand = nullptr;
            alg_delete(x);
            int sign = 1;
            alg_expr_node* magnitude = alg_numeric_abs_signum(n, &sign);
            alg_expr_node* r = alg_expand_POWER(alg_expand(base), magnitude);
            return negative ? alg_expression_to_power(r, alg_minus_one()) : r;
        }
        return x;
    }
    return alg_node_trig_to_exp(x, 0, 0);
}

alg_expr_node* alg_safe_trig_to_exp(alg_expr_node* x) { return alg_reevaluate(alg_safe_trig_to_exp_util(x)); }

namespace {

// T*part in the assistant's written form: part 1 gives T, part 0 gives 0.
alg_expr_node* assistant_scaled(alg_expr_node* t, alg_expr_node* part) {
    if (alg_is_numeric_zero(part)) {
        alg_delete(t);
        return part;
    }
    if (alg_is_numeric_one(part)) {
        alg_delete(part);
        return t;
    }
    // Any other part stays a written product of t and part; both trees are consumed in all three
    // cases.
    return assistant_times_top(alg_create_binary(TAG_TIMES, t, part));
}

// The assistant keeps the user's factors as written: only the explicitly
// complex ones are multiplied out and split.
void split_assistant_product(alg_expr_node* x, alg_expr_node** re, alg_expr_node** im) {
    // c collects the explicitly complex factors and t the others, in their order. For x*(2 +
    // 3*i)*y, c is 2 + 3*i and t is x*y, so the parts become x*y times 2 and x*y times 3.
    alg_expr_node* c = nullptr;
    alg_expr_node* t = alg_create_tagged(TAG_TIMES, 0);
    while (x->count > 0) {
        alg_expr_node* f = alg_list_pop(x);
        if (alg_is_explicitly_complex(f)) c = c ? alg_expression_times_expression(c, f) : f;
        else alg_append(t, f);
    }
    alg_delete(x);
    // Without a complex factor c is 1, with the parts 1 and 0, which makes t the whole real part
    // and the imaginary part 0.
    if (!c) c = alg_one();
    *re = alg_re(alg_copy(c));
    *im = alg_im(c);
    // When all factors were complex, the parts of c are already the answer.
    if (t->count == 0) {
        alg_delete(t);
        return;
    }
    t = assistant_times_top(t);
    *re = assistant_scaled(alg_copy(t), *re);
    *im = assistant_scaled(t, *im);
}

} // namespace

// Consumes x and returns two trees that the caller owns. Complex numbers, products led by one, and
// sums are split; anything else counts as real, so a plain symbol gets the imaginary part 0.
void alg_split_re_im(alg_expr_node* x, alg_expr_node** re, alg_expr_node** im) {
    if (rw_is(x, TAG_COMPLEX)) {
        *re = alg_copy(x->first);
        *im = alg_copy(rw_second(x));
        alg_delete(x);
        return;
    }
    // Evaluate mode 1 must be tested before the general product rule, which looks only at the
    // first factor and would evaluate the products.
    if (rw_is(x, TAG_TIMES) && x->count >= 2 && alg_get_evaluate_mode() == 1) {
        split_assistant_product(x, re, im);
        return;
    }
    if (rw_is(x, TAG_TIMES) && x->count >= 2 && rw_is(x->first, TAG_COMPLEX)) {
        alg_expr_node* a = alg_copy(x->first->first);
        alg_expr_node* b = alg_copy(rw_second(x->first));
        // With the complex factor removed, the remaining factors are taken as real: (2 + 3*i)*x
        // gives 2*x and 3*x. If one factor is left, its product node is dropped.
        alg_remove_first_element(x);
        alg_expr_node* r = x;
        if (r->count == 1) r = take_operand(r);
        *re = alg_is_numeric_zero(a) ? (alg_delete(a), alg_zero()) : alg_expression_times_expression(a, alg_copy(r));
        *im = alg_expression_times_expression(b, r);
        return;
    }
    if (rw_is(x, TAG_PLUS)) {
        alg_expr_node* sumRe = alg_zero();
        alg_expr_node* sumIm = alg_zero();
        // Each term is split as a copy, because the recursion consumes its argument while x still
        // owns the term. Zero parts are freed instead of added.
        for (int i = 1; i <= x->count; ++i) {
            alg_expr_node *r = nullptr, *m = nullptr;
            alg_split_re_im(alg_copy(alg_operand(x, i)), &r, &m);
            if (alg_is_numeric_zero(r)) alg_delete(r);
            else sumRe = alg_expression_plus_expression(sumRe, r);
            if (alg_is_numeric_zero(m)) alg_delete(m);
            else sumIm = alg_expression_plus_expression(sumIm, m);
        }
        alg_delete(x);
        *re = sumRe;
        *im = sumIm;
        return;
    }
    *re = x;
    *im = alg_zero();
}

// Writes e^(a + i*b) as (cos(b) + i*sin(b)) times e^a, or times cosh(a) + sinh(a) with with_hyp
// set; e^(2 + 3*i) becomes (cos(3) + i*sin(3))*e^2. A purely real exponent has no circular part
// and is changed only with with_hyp.
alg_expr_node* alg_node_exp_to_trig(alg_expr_node* node, int with_hyp) {
    if (!is_e_power(node)) return node;
    alg_expr_node *a = nullptr, *b = nullptr;
    // The exponent is split as a copy, so that node is still whole if it has to be returned
    // unchanged.
    alg_split_re_im(alg_copy(rw_second(node)), &a, &b);
    if (alg_is_numeric_zero(b)) {
        alg_delete(b);
        if (!with_hyp) {
            alg_delete(a);
            return node;
        }
        alg_delete(node);
        // Built one after the other: the sinh rule takes a over, and the
        // operands of a call are evaluated in no set order.
        alg_expr_node* c = alg_apply_cosh(alg_create_unary(TAG_COSH, alg_copy(a)));
        return mk2(TAG_PLUS, c, alg_apply_sinh(alg_create_unary(TAG_SINH, a)));
    }
    alg_delete(node);
    // A minus sign is moved out of the angle and into the unit, since cosine is even and sine is
    // odd: e^(-i*x) gives cos(x) - i*sin(x).
    b = alg_collect_minuses(b);
    alg_expr_node* unit = nullptr;
    if (rw_is(b, TAG_TIMES) && b->count == 2 && alg_is_numeric_minus_one(b->first)) {
        alg_expr_node* f = alg_copy(rw_second(b));
        alg_delete(b);
        b = f;
        unit = alg_minus_i();
    } else {
        unit = alg_i();
    }
    alg_expr_node* t = mk2(TAG_PLUS, mk1(TAG_COS, alg_copy(b)), mk2(TAG_TIMES, unit, mk1(TAG_SIN, b)));
    alg_expr_node* second = with_hyp ? mk2(TAG_PLUS, mk1(TAG_COSH, alg_copy(a)), mk1(TAG_SINH, a)) : e_to(a);
    return mk2(TAG_TIMES, t, second);
}

alg_expr_node* alg_exp_to_trig_raw(alg_expr_node* x) { return exp_to_trig_walk(x, 1); }

alg_expr_node* alg_safe_exp_to_trig(alg_expr_node* x) { return exp_to_trig_walk(x, 0); }

// Replaces the first bare e found below the slot by sinh(1) + cosh(1) and stops there. The nodes
// above it are marked on the way back, otherwise they would still pass as evaluated. Callers
// repeat the call until it returns 0; this ends because the replacement contains no e.
int alg_replace_e_to_hyp(alg_expr_node** slot) {
    alg_expr_node* x = *slot;
    if (!x) return 0;
    if (x->tag == TAG_E) {
        alg_delete(x);
        *slot = mk2(TAG_PLUS, mk1(TAG_SINH, alg_one()), mk1(TAG_COSH, alg_one()));
        return 1;
    }
    if (rw_is_atom(x)) return 0;
    for (int i = 1; i <= x->count; ++i) {
        if (alg_replace_e_to_hyp(rw_slot(x, i))) {
            alg_mark_reevaluate(x);
            return 1;
        }
    }
    return 0;
}

alg_expr_node* alg_exp_to_trig(alg_expr_node* x) {
    x = alg_exp_to_trig_raw(x);
    // Runs after the walk, which has by then turned the e powers it can convert into functions, so
    // what it finds is e left standing elsewhere.
    while (alg_replace_e_to_hyp(&x)) {
    }
    return alg_evaluate(x);
}

alg_expr_node* alg_exp_to_hyp(alg_expr_node* u) {
    // The cosh gets a copy and is built first, because the sinh takes u over.
    alg_expr_node* c = alg_apply_cosh(alg_create_unary(TAG_COSH, alg_copy(u)));
    alg_expr_node* s = alg_apply_sinh(alg_create_unary(TAG_SINH, u));
    return mk2(TAG_PLUS, c, s);
}

// Frees b after the comparison, which lets a caller pass a freshly built tree; a is only borrowed.
int alg_destructive_is_same(const alg_expr_node* a, alg_expr_node* b) {
    const int same = alg_are_same(a, b);
    alg_delete(b);
    return same;
}

// Deals with operands that a command handler does not convert itself. On 1, *node is already the
// final result and must be returned as it is; on 0 the handler goes on with *node.
int alg_trig_command_preamble(alg_expr_node** node) {
    alg_expr_node* n = *node;
    if (!n || n->count != 1) return 0;
    alg_expr_node* u = n->first;
    if (u->tag == TAG_MATRIX) {
        *node = alg_unary_apply_to_mat(n);
        return 1;
    }
    if (u->tag == TAG_LIST) {
        *node = alg_unary_apply_to_list(n);
        return 1;
    }
    int rows = 0, cols = 0;
    // An operand that is a matrix without having the matrix tag yet is evaluated first. If it then
    // is a real matrix node, the command is evaluated again on it; if it still only counts as a
    // matrix, the result is error 43.
    if (u->tag != TAG_MATRIX && assistant_is_mat(u, &rows, &cols)) {
        n->first = alg_evaluate(alg_copy(u));
        alg_delete(u);
        u = n->first;
        if (u->tag != TAG_MATRIX && assistant_is_mat(u, &rows, &cols)) {
            *node = alg_delete_and_error(n, 43);
            return 1;
        }
        *node = alg_evaluate_node(n);
        return 1;
    }
    return general_unary_simplify(node);
}

namespace {

// In real mode a conversion that brings explicit complex numbers is not
// taken: the operand comes back.
alg_expr_node* real_mode_guard(alg_expr_node* result, alg_expr_node* operand) {
    // A null operand says that complex results are allowed, so the result passes. Otherwise
    // exactly one of the two trees is returned and the other is freed.
    if (!operand) return result;
    if (alg_is_explicitly_complex(result)) {
        alg_delete(result);
        return operand;
    }
    alg_delete(operand);
    return result;
}

} // namespace

alg_expr_node* exp2trig_main(alg_expr_node* node) {
    if (alg_trig_command_preamble(&node)) return node;
    alg_expr_node* u = take_operand(node);
    // The copy is taken before the conversion consumes u, and only when complex results are not
    // allowed.
    alg_expr_node* keep = get_complex_result_ok() ? nullptr : alg_copy(u);
    u = alg_exp_to_trig_raw(u);
    while (alg_replace_e_to_hyp(&u)) {
    }
    u = alg_evaluate(u);
    // In evaluate mode 1 the sum keeps the form that the conversion gave it; otherwise it is
    // expanded.
    if (alg_get_evaluate_mode() != 1 && rw_is(u, TAG_PLUS)) u = alg_expand(u);
    return real_mode_guard(u, keep);
}

alg_expr_node* trig2exp_main(alg_expr_node* node) {
    if (alg_trig_command_preamble(&node)) return node;
    alg_expr_node* u = take_operand(node);
    alg_expr_node* keep = get_complex_result_ok() ? nullptr : alg_copy(u);
    // Sines and hyperbolic functions go first and are evaluated, and the pass for the inverse
    // functions then works on that result. In real mode sinh(x) can be converted, as its formula
    // uses only real factors, while the formula for sin(x) brings in i.
    u = alg_evaluate(alg_trig_to_exp_raw(u));
    u = alg_evaluate(alg_arc_trig_to_exp_raw(u));
    if (alg_get_evaluate_mode() != 1 && rw_is(u, TAG_PLUS)) u = alg_expand(u);
    return real_mode_guard(u, keep);
}
