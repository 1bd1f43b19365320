/*
 * Multiplies trees out according to the current expansion mode, a global setting that
 * ExpansionModeScope changes and puts back. alg_expand_top dispatches on the tag: a product has
 * its factors expanded and then folded together through alg_distribute, while a power is sent to
 * the binomial, repeated-multiplication or rational rule. alg_expand and alg_expand2 evaluate
 * their tree first and then run that dispatcher in full or recursive mode. alg_expand_main serves
 * the command, passing containers to the element-wise appliers, logical operations to the xor
 * rewriting and the two-argument form to partial fractions.
 */
#include "cas/algebra/Expansion.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/Logarithms.h"
#include "cas/algebra/MergePowers.h"
#include "cas/algebra/ProductRules.h"
#include "cas/algebra/SumRules.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/FactorLite.h"
#include "cas/solve/PartialFractions.h"

// The old mode is read in the initialiser, before the body overwrites it, so nested scopes restore
// correctly in reverse order.
ExpansionModeScope::ExpansionModeScope(int mode) : saved_(get_const_expand()) { set_const_expandN(mode); }
ExpansionModeScope::~ExpansionModeScope() { set_const_expandN(saved_); }

namespace {

bool ex_is(const alg_expr_node* x, uint8_t tag) { return x && x->tag == tag && x->count > 0; }

// Each term t of the sum s becomes make(t, copy of other); the first term
// takes other itself. The sum then goes through the sum rule.
template <class Make>
alg_expr_node* ex_over_terms(alg_expr_node* s, alg_expr_node* other, Make make) {
    // The later terms go first because they copy other; once the first term has consumed it, there
    // is nothing left to copy from.
    for (alg_link_node* c = s->rest; c; c = c->next) c->operand = make(c->operand, alg_copy(other));
    s->first = make(s->first, other);
    // The operands were replaced in place, so the flag of s must be computed again before the sum
    // rule sees it.
    alg_compute_numeric_flag(s);
    return alg_plus_top(s);
}

// The small exponent of a non-negative integer node below 256, else -1.
int ex_small_exponent(const alg_expr_node* n) {
    if (!n || n->tag != TAG_INTEGER) return -1;
    const ip_integer* v = alg_integer_of(n);
    // A value of 256 needs a second digit and gives -1, which makes alg_expand_POWER leave the
    // power unexpanded.
    if (ip_is_negative(v) || v->length != 1) return -1;
    return v->digit[0];
}

bool ex_is_nonnegative_integer(const alg_expr_node* n) {
    return n && n->tag == TAG_INTEGER && !ip_is_negative(alg_integer_of(n));
}

// Mode 1 goes on while a product's outcome is a sum of which some term
// still holds both a power and a sum.
bool ex_wants_another_pass(const alg_expr_node* s) {
    // The power is looked for in the whole sum and the nested sum in each term, so they may sit in
    // different terms: x^2+ln(y+1) qualifies.
    if (!ex_is(s, TAG_PLUS) || !alg_type_is_present(s, TAG_POWER)) return false;
    for (int i = 1; i <= s->count; ++i)
        if (alg_type_is_present(alg_operand(s, i), TAG_PLUS)) return true;
    return false;
}

alg_expr_node* ex_product(alg_expr_node* x) {
    alg_map1(&x, alg_expand_top);
    if (x->tag == TAG_ERROR) return x;
    // Evaluation can collapse the product into a node of another tag, hence the tag tests after
    // it; a result that is no longer a product is returned as it is.
    x = alg_evaluate_node(x);
    const bool recursive = get_const_expand() == EXPAND_RECURSIVE;
    if (recursive && ex_is(x, TAG_TIMES)) x = alg_merge_power(alg_flatten_top(x));
    if (!ex_is(x, TAG_TIMES)) return x;
    alg_expr_node* first = x->first;
    alg_link_node* rest = x->rest;
    // The chain is detached before the shell is freed, since alg_expand_TIMES_rest takes it over
    // and frees its cells.
    x->rest = nullptr;
    alg_free_node_shell(x);
    // For (a+b)*(c+d)*e the chain is folded to c*e+d*e first, and a+b is then spread over it,
    // giving four products.
    alg_expr_node* out = alg_distribute(first, alg_expand_TIMES_rest(rest));
    if (recursive && ex_wants_another_pass(out)) return alg_expand_top(out);
    return out;
}

alg_expr_node* ex_power(alg_expr_node* x) {
    const bool recursive = get_const_expand() == EXPAND_RECURSIVE;
    if (x->count != 2) return x;
    alg_expr_node* e = x->rest->operand;
    // Outside the recursive mode, a power with any other exponent comes back with even its base
    // unexpanded.
    if (!recursive && !ex_is_nonnegative_integer(e)) return x;
    alg_expr_node *base, *exponent;
    alg_split_first_second(x, &base, &exponent);
    base = alg_expand_top(base);
    if (exponent->tag == TAG_INTEGER) {
        if (!ip_is_negative(alg_integer_of(exponent))) return alg_expand_POWER(base, exponent);
        // A negative exponent expands the positive power and inverts it: (a+b)^-2 becomes
        // (a^2+2*a*b+b^2)^-1.
        return alg_expression_to_power(alg_expand_POWER(base, alg_numeric_neg(exponent)), alg_minus_one());
    }
    if (exponent->tag == TAG_RATIONAL) return alg_rational_power(base, exponent);
    if (recursive && exponent->tag == TAG_PLUS) exponent = alg_expand_top(exponent);
    return alg_expression_to_power(base, exponent);
}

} // namespace

alg_expr_node* alg_distribute(alg_expr_node* a, alg_expr_node* b) {
    // An infinity spread over a sum turns ∞·(4-1) into ∞-∞: the product
    // stays whole rather than become undefined where it has a value.
    if ((ex_is(b, TAG_PLUS) && alg_type_is_present(a, TAG_INFINITY)) ||
        (ex_is(a, TAG_PLUS) && alg_type_is_present(b, TAG_INFINITY)))
        return alg_expression_times_expression(a, b);
    // When both sides are sums, a is opened first and each of its terms comes back here to be
    // spread over b: (p+q)*(r+s) passes through p*(r+s) and q*(r+s).
    if (ex_is(a, TAG_PLUS)) return ex_over_terms(a, b, [](alg_expr_node* t, alg_expr_node* o) { return alg_distribute(t, o); });
    if (!ex_is(b, TAG_PLUS)) return alg_expression_times_expression(a, b);
    // The lambda swaps its arguments back, so that a remains the left factor.
    return ex_over_terms(b, a, [](alg_expr_node* t, alg_expr_node* o) { return alg_distribute(o, t); });
}

alg_expr_node* alg_expand_TIMES_rest(alg_link_node* cells) {
    // Starting from 1 makes an empty chain yield 1.
    alg_expr_node* product = alg_one();
    while (cells) {
        alg_link_node* cell = cells;
        cells = cell->next;
        // The cell is unlinked and its operand taken out before the deletion, which would
        // otherwise free the remaining chain and the operand about to be multiplied.
        cell->next = nullptr;
        alg_expr_node* operand = cell->operand;
        cell->operand = nullptr;
        alg_delete_rest(cell);
        product = alg_distribute(product, operand);
        // Only an integer 0 ends the loop early, and the unused cells are then freed; a real 0
        // goes on through the remaining factors.
        if (alg_is_numeric_zero(product) && product->tag == TAG_INTEGER) {
            alg_delete_rest(cells);
            return product;
        }
    }
    return product;
}

alg_expr_node* alg_expand_POWER(alg_expr_node* base, alg_expr_node* n) {
    // (2*x)^3 becomes 2^3*x^3. The factors go through alg_expression_to_power, not back through
    // this function, so a sum among them is not multiplied out by this step.
    if (ex_is(base, TAG_TIMES)) {
        base = alg_map2(base, n, alg_expression_to_power);
        return alg_times_top(base);
    }
    if (!ex_is(base, TAG_PLUS) || ex_small_exponent(n) < 0) return alg_expression_to_power(base, n);
    if (base->count == 2) return alg_expand_POWER_binomial(base, n);
    return alg_expand_POWER_PLUS(base, n);
}

// The sum must have exactly two operands and n must be an integer below 256, as alg_expand_POWER
// checks before calling. The exponent is read into k before n is deleted.
alg_expr_node* alg_expand_POWER_binomial(alg_expr_node* sum, alg_expr_node* n) {
    const int k = ex_small_exponent(n);
    alg_delete(n);
    if (k == 0) {
        alg_delete(sum);
        return alg_one();
    }
    if (k == 1) return sum;
    alg_expr_node* a = sum->first;
    alg_expr_node* b = sum->rest->operand;
    alg_expr_node* terms = alg_create_tagged(TAG_PLUS, 0);
    // Term i is C(k,i)*a^i*b^(k-i): (x+3)^2 yields 3^2, then 2*x*3, then x^2. The two end terms
    // are built without the coefficient 1 and the zeroth power.
    for (int i = 0; i <= k; ++i) {
        alg_expr_node* term;
        if (i == 0) term = alg_expand_POWER(alg_copy(b), alg_from_long(k));
        else if (i == k) term = alg_expand_POWER(alg_copy(a), alg_from_long(k));
        else {
            term = alg_create_tagged(TAG_TIMES, 0);
            alg_append(term, exCreateInteger(ip_binomial_byte(static_cast<uint8_t>(k), static_cast<uint8_t>(i))));
            alg_append(term, alg_expand_POWER(alg_copy(a), alg_from_long(i)));
            alg_append(term, alg_expand_POWER(alg_copy(b), alg_from_long(k - i)));
            alg_compute_numeric_flag(term);
        }
        if (term->tag == TAG_TIMES) term = alg_times_top(term);
        alg_append(terms, term);
    }
    // a and b point into sum, so it can be deleted only after the last term has been copied from
    // them.
    alg_delete(sum);
    alg_compute_numeric_flag(terms);
    return alg_plus_top(terms);
}

alg_expr_node* alg_expand_POWER_PLUS(alg_expr_node* sum, alg_expr_node* n) {
    const int k = ex_small_exponent(n);
    alg_delete(n);
    if (k == 0) {
        alg_delete(sum);
        return alg_one();
    }
    alg_expr_node* result = alg_copy(sum);
    // Runs k-1 times, so k=1 returns the plain copy. Each step passes through the sum rule inside
    // alg_distribute before the next multiplication.
    for (int i = 1; i < k; ++i) result = alg_distribute(alg_copy(sum), result);
    alg_delete(sum);
    return result;
}

alg_expr_node* alg_rational_power(alg_expr_node* base, alg_expr_node* r) {
    alg_expr_node* k = nullptr;
    // For r=-3/2 the floor of 3/2 is 1, so k=-2 and 1/2 remains: base^-2*base^(1/2). For r=7/3,
    // k=2 and 1/3 remains. For r=1/2, k stays null and the power is built unsplit.
    if (alg_numeric_is_minus(r)) {
        // -(floor(-r) + 1)
        alg_expr_node* f = alg_numeric_floor(alg_numeric_neg(alg_copy(r)));
        k = alg_numeric_neg(alg_numeric_add(f, alg_one()));
    } else {
        alg_expr_node* one = alg_one();
        const bool above = alg_numeric_compare(r, one) == 1;
        alg_delete(one);
        if (above) k = alg_numeric_floor(alg_copy(r));
    }
    if (!k || alg_is_numeric_zero(k)) {
        alg_delete(k);
        return alg_make_power(base, r);
    }
    alg_expr_node* remaining = alg_numeric_add(r, alg_numeric_neg(alg_copy(k)));
    // With k=1 the base itself stands in for base^1, so 3/2 gives base*base^(1/2); k is freed here
    // because no power takes it over.
    alg_expr_node* whole = alg_is_numeric_one(k) ? (alg_delete(k), alg_copy(base)) : alg_make_power(alg_copy(base), k);
    return alg_create_binary(TAG_TIMES, whole, alg_make_power(base, remaining));
}

alg_expr_node* alg_ln_or_log_expand2(alg_expr_node* node, uint8_t tag) {
    if (!node || node->count != 1) return node;
    alg_expr_node* u = node->first;
    // Negative numbers stay inside the logarithm, and 0 is an error. The integer 1 gives 0, other
    // positive integers are factored, and a nonzero real such as 1. or 2.5 keeps its node.
    if (u->tag == TAG_INTEGER || u->tag == TAG_REAL) {
        if (alg_numeric_is_minus(u)) return node;
        if (alg_is_numeric_zero(u)) return alg_delete_and_error(node, 251);
        if (alg_is_numeric_one(u) && u->tag == TAG_INTEGER) {
            alg_delete(node);
            return alg_zero();
        }
        if (u->tag == TAG_REAL) return node;
        return alg_ln_factor(alg_extract_first(node), tag);
    }
    if (u->tag == TAG_RATIONAL) {
        if (alg_numeric_is_minus(u)) return node;
        alg_expr_node *p, *q;
        alg_split_first_second(alg_extract_first(node), &p, &q);
        // ln(3/4) becomes the factored ln of 3 plus -1 times the factored ln of 4.
        return alg_expression_plus_expression(alg_ln_factor(p, tag),
                                              alg_expression_times_expression(alg_minus_one(), alg_ln_factor(q, tag)));
    }
    // A sum is factored before the logarithm rule sees it: x^2+x may become x*(x+1), whose
    // logarithm can be split.
    if (u->tag == TAG_PLUS) node->first = alg_factor_lite(u);
    return alg_ln_or_log_expand(node, tag);
}

alg_expr_node* alg_expand_top(alg_expr_node* x) {
    if (!x || alg_is_leaf(x)) return x;
    CASBreakCheck0();
    alg_check_stack();
    switch (x->tag) {
    case TAG_TIMES:
        return ex_product(x);
    case TAG_PLUS:
        alg_map1(&x, alg_expand_top);
        // The mapping can put an error in place of x, and that must be returned without evaluating
        // it.
        if (x->tag == TAG_ERROR) return x;
        return alg_evaluate_node(x);
    case TAG_POWER:
        return ex_power(x);
    case TAG_ABS:
        x->first = alg_expand_top(x->first);
        return x;
    case TAG_LN:
    case TAG_LOG:
        if (get_const_expand() == EXPAND_RECURSIVE) return alg_ln_or_log_expand2(x, x->tag);
        return x;
    // Other functions keep their arguments untouched: sin(a*(b+c)) is not opened.
    default:
        return x;
    }
}

alg_expr_node* alg_expand(alg_expr_node* x) {
    // A plain polynomial is its own expansion (the factoriser and the
    // common denominators expand the ones they have just built, again and
    // again).
    if (x && !alg_eval_hooks_set() && alg_is_plain_polynomial(x)) return x;
    // The scope opens before alg_evaluate runs, so the evaluation rules see the full mode as well.
    ExpansionModeScope mode(EXPAND_FULL);
    return alg_expand_top(alg_evaluate(x));
}

alg_expr_node* alg_expand2(alg_expr_node* x) {
    if (x && !alg_eval_hooks_set() && alg_is_plain_polynomial(x)) return x;
    ExpansionModeScope mode(EXPAND_RECURSIVE);
    return alg_expand_top(alg_evaluate(x));
}

namespace {

alg_expr_node* ex_xor_by_others(alg_expr_node* x) {
    if (!x || alg_is_leaf(x)) return x;
    alg_map1(&x, ex_xor_by_others);
    // Operands were rewritten first, so a nested xor is already gone here; an xor with other than
    // two operands is kept.
    if (x->tag != TAG_XOR || x->count != 2) return x;
    alg_expr_node *a, *b;
    alg_split_first_second(x, &a, &b);
    // a xor b becomes (not a and b) or (a and not b). The left half uses copies because the right
    // half consumes a and b.
    alg_expr_node* left = alg_create_binary(TAG_AND, alg_create_unary(TAG_NOT, alg_copy(a)), alg_copy(b));
    alg_expr_node* right = alg_create_binary(TAG_AND, a, alg_create_unary(TAG_NOT, b));
    return alg_create_binary(TAG_OR, left, right);
}

bool ex_is_logical(const alg_expr_node* x) {
    return x && (x->tag == TAG_AND || x->tag == TAG_OR || x->tag == TAG_NOT || x->tag == TAG_XOR);
}

} // namespace

alg_expr_node* alg_subst_xor_by_others(alg_expr_node* x) {
    x = ex_xor_by_others(x);
    return alg_get_evaluate_mode() != 0 ? assist_evaluate(x) : alg_evaluate(x);
}

alg_expr_node* alg_expand_main(alg_expr_node* node) {
    if (!node || node->tag != TAG_EXPAND) return node;
    if (node->count == 1) {
        if (node->first->tag == TAG_MATRIX) return alg_unary_apply_to_mat(node);
        if (node->first->tag == TAG_LIST) return alg_unary_apply_to_list(node);
        if (general_unary_simplify2(&node)) return node;
        if (ex_is_logical(node->first)) return alg_subst_xor_by_others(alg_extract_first(node));
        // The mode holds for this command only: later rules of the same
        // calculation must not see it.
        ExpansionModeScope mode(EXPAND_RECURSIVE);
        // A copy is expanded because the original node is handed back when the result is the empty
        // mark.
        alg_expr_node* r = alg_expand_top(alg_copy(node->first));
        if (!alg_is_expanded_polynomial(r)) r = alg_expand_top(r);
        if (r && r->tag == TAG_EMPTY_MARK) {
            alg_delete(r);
            return node;
        }
        alg_delete(node);
        // Still evaluated in the recursive mode, as the scope ends only after the return value has
        // been computed.
        return alg_evaluate(r);
    }
    if (node->count == 2) {
        const uint8_t t = node->first->tag;
        // The range test needs the relation tags to be five consecutive values starting at
        // TAG_EQUAL.
        if (t == TAG_LIST || (t >= TAG_EQUAL && t <= TAG_EQUAL + 4)) return alg_binary_apply_to_list(node, TAG_EXPAND);
        if (t == TAG_MATRIX) return alg_binary_apply_to_mat(node, TAG_EXPAND);
        node = alg_exact(node);
        // The variable is copied before alg_extract_first consumes the node that holds it.
        alg_expr_node* x = alg_copy(node->rest->operand);
        alg_expr_node* e = alg_extract_first(node);
        set_pfex(1);
        // Puts the flag back to 0 when the block is left, not to whatever it held before.
        ScopedRestore restorePfex([] { set_pfex(0); });
        alg_expr_node* r = alg_pfe_fractional_powers(e, x);
        alg_delete(x);
        return r;
    }
    return node;
}
