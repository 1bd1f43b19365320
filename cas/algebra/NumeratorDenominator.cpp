#include "cas/algebra/NumeratorDenominator.h"

#include <utility>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/MergeLogs.h"
#include "cas/algebra/PowerRules.h"
#include "cas/algebra/ProductRules.h"
#include "cas/algebra/SumRules.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/CommonFactors.h"
#include "cas/solve/GcdImage.h"
#include "cas/solve/VarList.h"

namespace {

constexpr int kComdenGuardNodes = 100;
constexpr int kComdenGuardVariables = 30;

bool nd_is(const alg_expr_node* x, uint8_t tag) { return x && x->tag == tag && x->count > 0; }
bool nd_is_error(const alg_expr_node* x) { return x && x->tag == TAG_ERROR; }

// The exact 1 only: a decimal 1 times a term changes the term.
bool nd_is_integer_one(const alg_expr_node* e) { return e && e->tag == TAG_INTEGER && alg_is_numeric_one(e); }

bool nd_is_odd_integer(const alg_expr_node* e) {
    return e && e->tag == TAG_INTEGER && (alg_integer_of(e)->digit[0] & 1) != 0;
}

// The denominator of a rational part of a complex number, or null.
const alg_expr_node* nd_rational_denominator(const alg_expr_node* part) {
    return part && part->tag == TAG_RATIONAL && part->count == 2 ? part->rest->operand : nullptr;
}

alg_expr_node* nd_integer_lcm(const alg_expr_node* a, const alg_expr_node* b) {
    ip_integer* g = ip_gcd(ip_copy(alg_integer_of(a)), ip_copy(alg_integer_of(b)));
    ip_integer* r = nullptr;
    ip_integer* q = ip_quotient_remainder(ip_multiply(ip_copy(alg_integer_of(a)), ip_copy(alg_integer_of(b))), g, &r);
    ip_delete(r);
    return exCreateInteger(ip_abs(q));
}

// b^(e-1)*b expanded, so that an even power of an absolute value drops it.
alg_expr_node* nd_odd_abs_power(alg_expr_node* b, alg_expr_node* e) {
    alg_expr_node* lower = alg_expression_to_power(alg_copy(b), alg_numeric_add(e, alg_minus_one()));
    return alg_expand(alg_expression_times_expression(lower, b));
}

// A power with this exponent goes to the denominator: the solver's strict
// mode counts only negative reals, otherwise the exponent's look decides.
bool nd_exponent_is_negative(const alg_expr_node* e) {
    return get_solve_denominator() ? alg_is_negative_real(e) != 0 : alg_smart_sign_is_minus(e) != 0;
}

void nd_split_power(alg_expr_node* t, alg_expr_node** num, alg_expr_node** den) {
    const alg_expr_node* e = t->rest->operand;
    const bool negative = nd_exponent_is_negative(e);
    alg_expr_node *b, *exponent;
    if (negative) {
        alg_split_first_second(t, &b, &exponent);
        *num = alg_one();
        exponent = alg_distribute(alg_minus_one(), exponent);
        if (alg_is_numeric_zero(exponent)) {
            alg_delete(b);
            alg_delete(exponent);
            *den = alg_one();
            return;
        }
        if (alg_is_numeric_one(exponent)) {
            alg_delete(exponent);
            *den = b;
            return;
        }
        if (b->tag == TAG_ABS && nd_is_odd_integer(exponent)) {
            alg_expr_node* x = nd_odd_abs_power(b, exponent);
            if (x->tag != TAG_POWER) {
                alg_delete(*num);
                alg_extract_numerator_denominator(x, den, num);
                return;
            }
            *den = x;
            return;
        }
        *den = alg_make_power(b, exponent);
        return;
    }
    if (t->first->tag == TAG_ABS && nd_is_odd_integer(e)) {
        alg_split_first_second(t, &b, &exponent);
        alg_expr_node* x = nd_odd_abs_power(b, exponent);
        if (x->tag != TAG_POWER) {
            alg_extract_numerator_denominator(x, num, den);
            return;
        }
        t = x;
    }
    *num = t;
    *den = alg_one();
}

void nd_split_complex(alg_expr_node* t, alg_expr_node** num, alg_expr_node** den) {
    const alg_expr_node* a = nd_rational_denominator(t->first);
    const alg_expr_node* b = t->count == 2 ? nd_rational_denominator(t->rest->operand) : nullptr;
    alg_expr_node* s = a && b ? nd_integer_lcm(a, b) : a ? alg_copy(a) : b ? alg_copy(b) : nullptr;
    if (!s) {
        *num = t;
        *den = alg_one();
        return;
    }
    *num = alg_expression_times_expression(t, alg_copy(s));
    *den = s;
}

alg_expr_node* nd_finish_product(alg_expr_node* p) { return alg_safe_times_top(alg_compute_numeric_flag(p)); }

void nd_split_product(alg_expr_node* t, alg_expr_node** num, alg_expr_node** den) {
    alg_expr_node* n = alg_create_tagged(TAG_TIMES, 0);
    alg_expr_node* d = alg_create_tagged(TAG_TIMES, 0);
    while (t->count > 0) {
        alg_expr_node *fn, *fd;
        alg_extract_numerator_denominator(alg_list_pop(t), &fn, &fd);
        alg_append_a_factor(fn, &n);
        alg_append_a_factor(fd, &d);
    }
    alg_delete(t);
    *num = nd_finish_product(n);
    *den = nd_finish_product(d);
}

alg_expr_node* nd_quotient(alg_expr_node* num, alg_expr_node* den) {
    return alg_expression_times_expression(num, alg_expression_to_power(den, alg_minus_one()));
}

// Cancels when the calculation asks for it and there is a denominator.
void nd_cancel(alg_expr_node** num, alg_expr_node** den) {
    if (get_try_gcd() && !alg_is_numeric_one(*den)) alg_remove_gcd(num, den);
}

// Integers and variables under sums, products and whole powers, and powers
// of an integer or a variable to such a polynomial that does not count as
// negative (2^(n+1)): no term of such a sum has a denominator, and its terms
// add up exactly in any order.
bool nd_is_whole_polynomial(const alg_expr_node* t) {
    switch (t->tag) {
    case TAG_INTEGER:
    case TAG_SYMBOL:
        return true;
    case TAG_PLUS:
    case TAG_TIMES:
        return alg_is_leaf(t) ? false : !alg_any_operand(t, [](const alg_expr_node* op) { return !op || !nd_is_whole_polynomial(op); });
    case TAG_POWER: {
        if (t->count != 2) return false;
        const alg_expr_node* e = t->rest->operand;
        if (e->tag == TAG_INTEGER) return !alg_numeric_is_minus(e) && nd_is_whole_polynomial(t->first);
        return (t->first->tag == TAG_INTEGER || t->first->tag == TAG_SYMBOL) && nd_is_whole_polynomial(e) &&
               !nd_exponent_is_negative(e);
    }
    default:
        return false;
    }
}

// A sum whose terms all have denominator 1 is its expanded terms added at
// once. Term by term, the numerator so far would be expanded and merged
// again for every term.
bool nd_sum_of_whole_terms(alg_expr_node* sum, alg_expr_node** num, alg_expr_node** den) {
    if (sum->count < 2 || !nd_is_whole_polynomial(sum)) return false;
    alg_expr_node* terms = alg_create_tagged(TAG_PLUS, 0);
    alg_appender add(terms);
    *den = alg_one();
    while (sum->count > 0) {
        alg_expr_node *n, *d;
        alg_comden_num_den(alg_list_pop(sum), &n, &d);
        alg_delete(d);
        n = alg_expand(n);
        if (nd_is_error(n)) {
            // As term by term: the first error is the numerator.
            alg_delete(terms);
            alg_delete(sum);
            *num = n;
            return true;
        }
        add.add(n);
    }
    alg_delete(sum);
    *num = alg_plus_top(alg_compute_numeric_flag(terms));
    return true;
}

// Whether a power's exponent puts it under the line, as the split of a
// power decides.
bool nd_negative_exponent(const alg_expr_node* e) {
    return get_solve_denominator() ? alg_is_negative_real(e) != 0 : alg_smart_sign_is_minus(e) != 0;
}

// A factor, term or power base that the common denominator leaves as it is:
// an integer, decimal, symbol or constant, an elementary function (whose
// argument neither the common denominator nor the expansion enters), or a
// power of one of these with an exponent that puts nothing under the line.
// Sums, absolute values and numbers with a denominator are not.
bool nd_is_settled_factor(const alg_expr_node* t) {
    switch (t->tag) {
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_SYMBOL:
    case TAG_PI:
    case TAG_E:
        return true;
    case TAG_LN:
    case TAG_LOG:
    case TAG_SIN:
    case TAG_COS:
    case TAG_TAN:
    case TAG_ARCSIN:
    case TAG_ARCCOS:
    case TAG_ARCTAN:
    case TAG_SINH:
    case TAG_COSH:
    case TAG_TANH:
        return t->count == 1;
    case TAG_POWER: {
        if (t->count != 2) return false;
        const alg_expr_node* e = t->rest->operand;
        if (e->tag != TAG_INTEGER) return !nd_negative_exponent(e);
        // A whole power is expanded: only that of a single factor stays.
        const alg_expr_node* b = t->first;
        return !alg_numeric_is_minus(e) && !alg_is_numeric_zero(e) && b->tag != TAG_POWER && nd_is_settled_factor(b);
    }
    default:
        return false;
    }
}

bool nd_is_number(const alg_expr_node* t) {
    return t->tag == TAG_INTEGER || t->tag == TAG_RATIONAL || t->tag == TAG_REAL;
}

bool nd_is_constant(const alg_expr_node* t) { return t->tag == TAG_E || t->tag == TAG_PI; }

// A power of a number beside a number, or of e or pi beside that constant,
// is simplified again into one power (2*2^x is 2^(x+1)); such a product
// arises when like terms of a sum are added, so it is not settled.
bool nd_merges_into_a_power(const alg_expr_node* product) {
    bool number = false, constant = false, numberBase = false, constantBase = false;
    for (int i = 1; i <= product->count; ++i) {
        const alg_expr_node* f = alg_operand(product, i);
        number |= nd_is_number(f);
        constant |= nd_is_constant(f);
        if (f->tag == TAG_POWER && f->count == 2) {
            numberBase |= nd_is_number(f->first);
            constantBase |= nd_is_constant(f->first);
        }
    }
    return (number && numberBase) || (constant && constantBase);
}

bool nd_is_settled_term(const alg_expr_node* t) {
    if (t->tag != TAG_TIMES) return nd_is_settled_factor(t);
    return t->count > 0 && !alg_any_operand(t, [](const alg_expr_node* f) { return !f || !nd_is_settled_factor(f); }) &&
           !nd_merges_into_a_power(t);
}

// A sum or product of settled factors with no sum inside a product: no
// term has a denominator and there is nothing to expand, so the common
// denominator would only simplify the evaluated tree again into itself.
bool nd_nothing_to_combine(const alg_expr_node* t) {
    if (alg_is_final(t)) return false;
    if (t->tag != TAG_PLUS) return nd_is_settled_term(t);
    return t->count > 0 && !alg_any_operand(t, [](const alg_expr_node* u) { return !u || !nd_is_settled_term(u); });
}

// A rational number times settled factors (1/2*ln(x + 1)): its common
// denominator is the number's denominator under the rest, which evaluates
// back into the term itself, and the sum's own step takes the term apart
// again anyway.
bool nd_is_rational_multiple(const alg_expr_node* t) {
    if (t->tag != TAG_TIMES || t->count < 2 || alg_is_final(t) || t->first->tag != TAG_RATIONAL) return false;
    for (const alg_link_node* c = t->rest; c; c = c->next)
        if (!c->operand || !nd_is_settled_factor(c->operand)) return false;
    return !nd_merges_into_a_power(t);
}

alg_expr_node* nd_comden_recursive_term(alg_expr_node* t) {
    return t && nd_is_rational_multiple(t) ? t : alg_comden_recursive(t);
}

bool nd_is_relation_or_list(const alg_expr_node* t) {
    return t->tag == TAG_LIST || (t->tag >= TAG_EQUAL && t->tag <= TAG_GREATER_EQUAL) || t->tag == TAG_NOT_EQUAL;
}

alg_expr_node* nd_numerator_or_denominator(alg_expr_node* node, bool wantNumerator) {
    if (!node || node->count != 1) return node;
    if (node->first->tag == TAG_MATRIX) return alg_delete_and_error(node, 43);
    if (raw_unary_simplify(&node)) return node;
    alg_expr_node* x = alg_extract_first(node);
    if (!alg_is_leaf(x)) {
        // Nothing is cancelled while the command combines.
        const int saved = get_try_gcd();
        set_try_gcd(0);
        ScopedRestore restore([saved] { set_try_gcd(saved); });
        x = alg_evaluate(alg_comden_recursive(x));
    }
    alg_expr_node *num, *den;
    alg_extract_num_denom(x, &num, &den);
    alg_delete(wantNumerator ? den : num);
    return wantNumerator ? num : den;
}

} // namespace

int alg_smart_sign_is_minus(const alg_expr_node* x) {
    if (!x) return 0;
    if (alg_is_non_complex_number(x)) return alg_numeric_is_minus(x);
    switch (x->tag) {
    case TAG_TIMES:
        return x->count > 0 ? alg_smart_sign_is_minus(x->first) : 0;
    case TAG_PLUS:
        return x->count > 0 ? alg_smart_sign_is_minus(alg_last(x)) : 0;
    case TAG_COMPLEX:
        if (x->count != 2) return 0;
        return alg_is_numeric_zero(x->first) ? alg_smart_sign_is_minus(x->rest->operand) : alg_smart_sign_is_minus(x->first);
    default:
        return 0;
    }
}

void alg_append_a_factor(alg_expr_node* f, alg_expr_node** product) {
    if (!f) return;
    if ((*product)->count >= 2 && alg_is_numeric_one(f) && f->tag == TAG_INTEGER) {
        alg_delete(f);
        return;
    }
    alg_append(*product, f);
}

void alg_extract_numerator_denominator(alg_expr_node* t, alg_expr_node** num, alg_expr_node** den) {
    *num = nullptr;
    *den = nullptr;
    if (!t) {
        *den = alg_one();
        return;
    }
    alg_check_stack();
    switch (t->tag) {
    case TAG_DIVIDE:  // an unevaluated quotient some callers still hand in
    case TAG_RATIONAL:
        if (t->count == 2) {
            alg_split_first_second(t, num, den);
            return;
        }
        break;
    case TAG_COMPLEX:
        nd_split_complex(t, num, den);
        return;
    case TAG_TIMES:
        if (t->count > 0) {
            nd_split_product(t, num, den);
            return;
        }
        break;
    case TAG_POWER:
        if (t->count == 2) {
            nd_split_power(t, num, den);
            return;
        }
        break;
    default:
        break;
    }
    *num = t;
    *den = alg_one();
}

void alg_extract_num_denom(alg_expr_node* t, alg_expr_node** num, alg_expr_node** den) {
    if (t && t->tag == TAG_RATIONAL && t->count == 2) {
        alg_split_first_second(t, num, den);
        return;
    }
    if (t && t->tag == TAG_INFINITY && alg_is_null_infinity(t)) {
        alg_delete(t);
        *num = alg_create_error_node(251);
        *den = alg_create_error_node(251);
        return;
    }
    if (t && !alg_is_leaf(t)) {
        alg_extract_numerator_denominator(t, num, den);
        return;
    }
    *num = t;
    *den = alg_one();
}

alg_expr_node* alg_comden_COMPLEX(alg_expr_node* c) {
    if (c->count != 2) return c;
    const alg_expr_node* re = c->first;
    const alg_expr_node* im = c->rest->operand;
    const bool rational = re->tag == TAG_RATIONAL || im->tag == TAG_RATIONAL;
    if (!rational || alg_is_numeric_zero(re) || alg_is_numeric_zero(im)) return c;
    alg_expr_node *num, *den;
    alg_extract_num_denom(c, &num, &den);
    // Marked final so that the evaluator keeps the quotient form.
    alg_expr_node* r = alg_create_binary(TAG_TIMES, num, alg_make_power(den, alg_minus_one()));
    r->flags |= ALG_FINAL;
    return r;
}

void alg_comden_TIMES_num_den(alg_expr_node* product, alg_expr_node** num, alg_expr_node** den) {
    alg_extract_numerator_denominator(product, num, den);
    nd_cancel(num, den);
}

alg_expr_node* alg_comden_TIMES(alg_expr_node* product) {
    alg_expr_node *num, *den;
    alg_comden_TIMES_num_den(product, &num, &den);
    return nd_quotient(num, den);
}

void alg_comden_PLUS_num_den(alg_expr_node* sum, alg_expr_node** num, alg_expr_node** den) {
    if (nd_sum_of_whole_terms(sum, num, den)) return;
    alg_comden_num_den(alg_list_pop(sum), num, den);
    while (sum->count > 0) {
        alg_expr_node *n, *d;
        alg_comden_num_den(alg_list_pop(sum), &n, &d);
        alg_expr_node* r = alg_remove_and_return_gcd(den, &d);
        // Terms without a denominator (the usual case) skip the products
        // by 1; the expansions evaluate what they are given anyway.
        const bool oneD = nd_is_integer_one(d);
        const bool oneDen = nd_is_integer_one(*den);
        alg_expr_node* left = alg_expand(oneD ? *num : alg_expression_times_expression(alg_copy(d), *num));
        alg_expr_node* right = alg_expand(oneDen ? n : alg_expression_times_expression(alg_copy(*den), n));
        *num = alg_expression_plus_expression(left, right);
        if (oneD) alg_delete(d);
        else if (oneDen) {
            alg_delete(*den);
            *den = d;
        } else {
            *den = alg_expression_times_expression(*den, d);
        }
        if (alg_is_numeric_one(r)) alg_delete(r);
        else *den = alg_expression_times_expression(r, *den);
        if (nd_is_error(*num) || nd_is_error(*den)) {
            if (nd_is_error(*den)) std::swap(*num, *den);
            alg_delete(*den);
            *den = alg_one();
            break;
        }
        nd_cancel(num, den);
    }
    alg_delete(sum);
}

alg_expr_node* alg_comden_PLUS(alg_expr_node* sum) {
    alg_expr_node *num, *den;
    alg_comden_PLUS_num_den(sum, &num, &den);
    return nd_quotient(num, den);
}

void alg_comden_POWER_num_den(alg_expr_node* power, alg_expr_node** num, alg_expr_node** den) {
    alg_expr_node *base, *n, *bn, *bd;
    alg_split_first_second(power, &base, &n);
    alg_comden_num_den(base, &bn, &bd);
    *num = alg_expression_to_power(bn, alg_copy(n));
    *den = alg_expression_to_power(bd, n);
}

void alg_comden_num_den(alg_expr_node* t, alg_expr_node** num, alg_expr_node** den) {
    if (!t) {
        *num = alg_zero();
        *den = alg_one();
        return;
    }
    if (nd_is(t, TAG_TIMES)) return alg_comden_TIMES_num_den(t, num, den);
    if (nd_is(t, TAG_PLUS)) return alg_comden_PLUS_num_den(t, num, den);
    if (nd_is(t, TAG_POWER) && t->count == 2 && t->rest->operand->tag == TAG_INTEGER &&
        !alg_numeric_is_minus(t->rest->operand) && !alg_is_numeric_zero(t->rest->operand))
        return alg_comden_POWER_num_den(t, num, den);
    alg_extract_numerator_denominator(t, num, den);
}

alg_expr_node* alg_comden(alg_expr_node* t) {
    if (!t || alg_is_leaf(t)) return t;
    alg_check_stack();
    if (t->tag == TAG_MATRIX) {
        alg_matrix_map1(&t, alg_comden);
        return t;
    }
    if (t->tag == TAG_LIST) {
        alg_map1(&t, alg_comden);
        return t;
    }
    if (alg_nodecount(t) > kComdenGuardNodes) {
        alg_expr_node* vars = alg_var_list(t);
        const bool many = vars->count > kComdenGuardVariables;
        alg_delete(vars);
        if (many) return t;
    }
    switch (t->tag) {
    case TAG_COMPLEX:
        return alg_comden_COMPLEX(t);
    case TAG_TIMES:
        return alg_comden_TIMES(t);
    case TAG_PLUS:
        return alg_comden_PLUS(t);
    default:
        return t;
    }
}

bool alg_comden_keeps_quotient(const alg_expr_node* t) {
    if (!t || t->tag != TAG_TIMES || t->count < 2 || alg_is_final(t)) return false;
    const alg_expr_node* base = nullptr;
    for (int i = 1; i <= t->count; ++i) {
        const alg_expr_node* f = alg_operand(t, i);
        if (f->tag == TAG_POWER && f->count == 2 && f->first->tag == TAG_PLUS && f->rest->operand->tag == TAG_INTEGER &&
            alg_is_numeric_minus_one(f->rest->operand)) {
            if (base) return false;
            base = f->first;
            continue;
        }
        if (f->tag == TAG_SYMBOL) continue;
        if (f->tag == TAG_INTEGER && i == 1 && !alg_is_numeric_zero(f)) continue;
        if (f->tag == TAG_POWER && f->count == 2 && f->first->tag == TAG_SYMBOL && f->rest->operand->tag == TAG_INTEGER &&
            alg_numeric_sign(f->rest->operand) > 0)
            continue;
        return false;
    }
    if (!base || !nd_nothing_to_combine(base)) return false;
    // The sides as the split makes them: the sum itself below, and above the
    // other factor, or the others in their order (a part of an evaluated
    // product is one), which the cancellation's own coprimality test sees.
    if (t->count == 2) {
        const alg_expr_node* f = t->first;
        return alg_coprime_over_integers(f->tag == TAG_POWER && f->first == base ? t->rest->operand : f, base);
    }
    // A few factors go to the test as a product borrowed on the stack: it
    // only reads them, and a copy would cost more than the test.
    constexpr int kBorrowedFactors = 8;
    if (t->count <= kBorrowedFactors) {
        alg_link_node links[kBorrowedFactors];
        alg_expr_node others{TAG_TIMES, 0, 0, nullptr, nullptr};
        alg_link_node** tail = &others.rest;
        int used = 0;
        const alg_expr_node* f = t->first;
        for (const alg_link_node* c = t->rest;; c = c->next) {
            if (!(f->tag == TAG_POWER && f->first == base)) {
                if (others.count == 0) {
                    others.first = const_cast<alg_expr_node*>(f);
                } else {
                    links[used] = {const_cast<alg_expr_node*>(f), nullptr};
                    *tail = &links[used];
                    tail = &links[used].next;
                    ++used;
                }
                ++others.count;
            }
            if (!c) break;
            f = c->operand;
        }
        return alg_coprime_over_integers(&others, base);
    }
    alg_expr_node* n = alg_create_tagged(TAG_TIMES, 0);
    for (int i = 1; i <= t->count; ++i) {
        const alg_expr_node* f = alg_operand(t, i);
        if (!(f->tag == TAG_POWER && f->first == base)) alg_append(n, alg_copy(f));
    }
    const bool coprime = alg_coprime_over_integers(n, base);
    alg_delete(n);
    return coprime;
}

alg_expr_node* alg_comden_recursive(alg_expr_node* t) {
    if (!t || alg_is_leaf(t) || nd_nothing_to_combine(t)) return t;
    alg_check_stack();
    CASBreakCheck0();
    if (nd_is_relation_or_list(t)) {
        alg_map1(&t, alg_comden_recursive);
        return t;
    }
    switch (t->tag) {
    case TAG_TIMES:
    case TAG_PLUS:
        alg_map1(&t, t->tag == TAG_PLUS ? nd_comden_recursive_term : alg_comden_recursive);
        if (nd_is_error(t)) return t;
        t = t->tag == TAG_TIMES ? alg_times_top(t) : alg_plus_top(t);
        break;
    case TAG_POWER:
        if (t->count == 2 && t->rest->operand->tag == TAG_INTEGER) t->first = alg_comden_recursive(t->first);
        if (nd_is_error(t->first)) {
            alg_expr_node* e = alg_extract_first(t);
            return e;
        }
        t = alg_power_top(t);
        break;
    default:
        break;
    }
    if (nd_is_error(t)) return t;
    return alg_comden(t);
}

void alg_comden_num_den_recursive(alg_expr_node* t, alg_expr_node** num, alg_expr_node** den) {
    t = alg_comden_recursive(t);
    if (nd_is_error(t)) {
        *num = t;
        *den = alg_one();
        return;
    }
    alg_extract_numerator_denominator(t, num, den);
}

alg_expr_node* alg_numer_main(alg_expr_node* node) { return nd_numerator_or_denominator(node, true); }
alg_expr_node* alg_denom_main(alg_expr_node* node) { return nd_numerator_or_denominator(node, false); }

alg_expr_node* alg_comdenom_main(alg_expr_node* node) {
    if (!node || node->count != 1) return node;
    if (node->first->tag == TAG_MATRIX) return alg_unary_apply_to_mat(node);
    if (node->first->tag == TAG_LIST) return alg_unary_apply_to_list(node);
    if (general_unary_simplify(&node)) return node;
    alg_expr_node* x = alg_extract_first(node);
    if (alg_is_leaf(x)) return x;
    x = alg_comden_recursive(x);
    if (alg_is_final(x)) {
        x->flags = static_cast<uint8_t>(x->flags & ~ALG_FINAL);
        return x;
    }
    return alg_simplify_logs(alg_evaluate(x));
}
