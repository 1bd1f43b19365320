/*
 * Rewrites equations whose unknown sits in logarithms or exponents until they have other, simpler
 * kernels. alg_reduce_logs splits logarithms, gathers domain conditions in real mode and, if
 * several kernels remain, raises a base to the whole equation. alg_reduce_powers splits bases and
 * exponents, then may divide by a kernel or take logarithms. Both work on a copy and compare its
 * kernels with the old set V: progress goes to the pending list, while an equation that resists
 * goes to the solutions as eq = 0. Both consume eq and V.
 */
#include "cas/solve/LogExpEquations.h"

#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/IntegerFactor.h"
#include "cas/solve/Inequalities.h"
#include "cas/solve/InertForms.h"
#include "cas/solve/OperandVectors.h"
#include "cas/solve/VarList.h"

namespace {

// A logarithm with a second operand fails the count test and is therefore not split by
// alg_log_expand.
bool le_is_log(const alg_expr_node* e) { return (e->tag == TAG_LN || e->tag == TAG_LOG) && e->count == 1; }

alg_expr_node* le_func(uint8_t tag, alg_expr_node* u) {
    alg_expr_node* n = alg_create_tagged(tag, 0);
    alg_append(n, u);
    return alg_evaluate(n);
}

// eq with the common logarithm l = log(u) written ln(u)/ln(10), evaluated
// again. eq consumed, l borrowed.
alg_expr_node* alg_replace_log(alg_expr_node* eq, const alg_expr_node* l) {
    alg_expr_node* with = alg_expression_divided_by_expression(le_func(TAG_LN, alg_copy(l->first)), le_func(TAG_LN, alg_from_long(10)));
    alg_simple_subst_and_eval(&eq, l, with);
    alg_delete(with);
    return eq;
}

// The node is built without evaluation, so that alg_power_expand still finds the exponent as it
// was written; evaluation follows once the whole equation is rewritten.
alg_expr_node* le_power(alg_expr_node* b, alg_expr_node* y) { return alg_create_binary(TAG_POWER, b, y); }

// c >= 0 solved for x, its pieces appended to *conds.
void le_add_condition(const alg_expr_node* c, const alg_expr_node* x, alg_expr_node** conds) {
    alg_expr_node* r = alg_solve_inequality(alg_create_binary(TAG_GREATER_EQUAL, alg_copy(c), alg_zero()), x);
    if (r->tag == TAG_LIST) {
        for (alg_expr_node* p : opvec::operands(r)) alg_append(*conds, alg_copy(p));
        alg_delete(r);
    } else {
        alg_append(*conds, r);
    }
}

// The logarithm of one term c*b1^u1*...: ln(c) + u1*ln(b1) + ...; null when
// a factor holding x is not a power of a positive base free of x. The
// constant factors are multiplied into *c instead (consumed and returned).
alg_expr_node* le_term_log(const alg_expr_node* t, const alg_expr_node* x, alg_expr_node** c) {
    std::vector<const alg_expr_node*> factors;
    if (t->tag == TAG_TIMES) {
        for (const alg_expr_node* f : opvec::operands(t)) factors.push_back(f);
    } else {
        factors.push_back(t);
    }
    alg_expr_node* sum = alg_zero();
    for (const alg_expr_node* f : factors) {
        // Constant factors leave the sum and collect in *c, so that the sign of the whole equation
        // can be judged from the two constants alone. On a null return *c may already have
        // absorbed some of them and still belongs to the caller.
        if (!alg_is_present(x, f)) {
            *c = alg_expression_times_expression(*c, alg_copy(f));
            continue;
        }
        if (f->tag != TAG_POWER || f->count != 2 || alg_is_present(x, f->first) || !alg_is_positive_real(f->first)) {
            alg_delete(sum);
            return nullptr;
        }
        sum = alg_expression_plus_expression(
            sum, alg_expression_times_expression(alg_copy(f->rest->operand), le_func(TAG_LN, alg_copy(f->first))));
    }
    return sum;
}

// a*b^u + c*d^v = 0, with -c/a positive, is u*ln(b) - v*ln(d) - ln(-c/a) = 0:
// powers of different bases never merge into one kernel, so without the
// logarithms the equation would only be solved numerically and lose roots.
// With positive bases b^u is e^(u*ln(b)) for complex u too, so in complex
// mode the logarithms give the principal roots, every real one among them,
// as the inversion of a single power does. Null when eq has not that shape.
alg_expr_node* le_two_power_logs(const alg_expr_node* eq, const alg_expr_node* x) {
    // For 3*2^x - 5^x the constants are a = 3 and c = -1, the ratio is 1/3, and the result is
    // x*ln(2) - x*ln(5) - ln(1/3), which is linear in x.
    if (eq->tag != TAG_PLUS || eq->count != 2) return nullptr;
    alg_expr_node* a = alg_one();
    alg_expr_node* c = alg_one();
    alg_expr_node* left = le_term_log(eq->first, x, &a);
    alg_expr_node* right = left ? le_term_log(eq->rest->operand, x, &c) : nullptr;
    // Built even when a term was refused, because this is what consumes a and c on both paths.
    alg_expr_node* ratio = alg_expression_divided_by_expression(alg_expression_times_expression(alg_minus_one(), c), a);
    alg_expr_node* r = nullptr;
    // A ratio that is not positive ends the attempt: 2^x + 3^x has the ratio -1, whose logarithm
    // is not real. At least one side must hold x, or nothing would be left to solve for.
    if (right && alg_is_positive_real(ratio) && (alg_is_present(x, left) || alg_is_present(x, right))) {
        r = alg_expression_minus_expression(alg_expression_minus_expression(left, right), le_func(TAG_LN, ratio));
        // All three now belong to r, so the pointers are cleared before the deletions shared with
        // the failing path.
        left = right = ratio = nullptr;
    }
    alg_delete(left);
    alg_delete(right);
    alg_delete(ratio);
    return r;
}

// The last resort for an equation of powers: logarithms of both sides when
// it has two terms, else eq = 0 left for the numeric solver.
void le_give_up_powers(alg_expr_node* eq, const alg_expr_node* x, alg_expr_node** solutions,
                       alg_expr_node** pending) {
    if (alg_expr_node* logs = le_two_power_logs(eq, x)) {
        alg_append(*pending, alg_evaluate(logs));
        alg_delete(eq);
        return;
    }
    alg_append(*solutions, alg_create_binary(TAG_EQUAL, eq, alg_zero()));
}

} // namespace

alg_expr_node* alg_combine_ln_log(alg_expr_node* eq, const alg_expr_node* V) {
    bool ln = false;
    bool log = false;
    for (alg_expr_node* k : opvec::operands(V)) {
        if (k->tag == TAG_LN) ln = true;
        if (k->tag == TAG_LOG) log = true;
    }
    // With one kind of logarithm alone nothing is rewritten. An equation purely in log thus keeps
    // base 10, which alg_power_equation later looks for when it chooses its base.
    if (!ln || !log) return eq;
    for (alg_expr_node* k : opvec::operands(V))
        if (k->tag == TAG_LOG && k->count == 1) eq = alg_replace_log(eq, k);
    return eq;
}

alg_expr_node* alg_log_expand_times(alg_expr_node* expr, const alg_expr_node* x, alg_expr_node** conds, int collect) {
    const uint8_t tag = expr->tag;
    const alg_expr_node* product = expr->first;
    if (collect) {
        // Splitting changes the real domain, so the conditions cover the product and its factors
        // with x. ln(x*(x - 1)) records x*(x - 1) >= 0, x >= 0 and x - 1 >= 0, and becomes ln(x) +
        // ln(x - 1).
        le_add_condition(product, x, conds);
        for (alg_expr_node* f : opvec::operands(product))
            if (alg_is_present(x, f)) le_add_condition(f, x, conds);
    }
    alg_expr_node* sum = alg_zero();
    for (alg_expr_node* f : opvec::operands(product)) sum = alg_expression_plus_expression(sum, le_func(tag, alg_copy(f)));
    // product points into expr, so expr can go only after the last factor is copied.
    alg_delete(expr);
    return sum;
}

alg_expr_node* alg_log_expand_power(alg_expr_node* expr, const alg_expr_node* x, alg_expr_node** conds, int collect) {
    const alg_expr_node* power = expr->first;
    const alg_expr_node* n = power->rest->operand;
    // Returning the same node signals that nothing changed. An integer exponent moves in front:
    // ln((x - 1)^3) becomes 3*ln(x - 1), with x - 1 >= 0 recorded when collecting.
    if (n->tag != TAG_INTEGER) return expr;
    if (collect && alg_is_present(x, power->first)) le_add_condition(power->first, x, conds);
    alg_expr_node* r = alg_expression_times_expression(alg_copy(n), le_func(expr->tag, alg_copy(power->first)));
    alg_delete(expr);
    return r;
}

alg_expr_node* alg_log_expand_map(alg_expr_node* expr, const alg_expr_node* x, alg_expr_node** conds, int collect) {
    if (alg_is_leaf(expr) || expr->tag == TAG_PI || expr->tag == TAG_E) return expr;
    bool changed = false;
    if (expr->count > 0) {
        alg_expr_node* before = expr->first;
        expr->first = alg_log_expand(expr->first, x, conds, collect);
        // A different pointer counts as a change and leads to a new evaluation of the parent, so a
        // helper that changes nothing must hand back its own argument.
        if (expr->first != before) changed = true;
        for (alg_link_node* c = expr->rest; c; c = c->next) {
            alg_expr_node* b = c->operand;
            c->operand = alg_log_expand(c->operand, x, conds, collect);
            if (c->operand != b) changed = true;
        }
    }
    if (alg_get_first_fatal_error(expr)) return expr;
    if (!changed) return expr;
    // The mark was set for the old operands and is dropped before the node is evaluated again.
    expr->flags = static_cast<uint8_t>(expr->flags & ~ALG_FINAL);
    return alg_evaluate(expr);
}

alg_expr_node* alg_log_expand(alg_expr_node* expr, const alg_expr_node* x, alg_expr_node** conds, int collect) {
    if (!expr || expr->tag < TAG_RATIONAL || alg_is_leaf(expr)) return expr;
    // One step splits only the outermost logarithm; the walk below then handles the pieces, so
    // ln(x^2*y) becomes ln(x^2) + ln(y) and then 2*ln(x) + ln(y). The logarithm of an absolute
    // value is left whole and adds no condition.
    if (le_is_log(expr)) {
        const alg_expr_node* u = expr->first;
        if (u->tag == TAG_TIMES) expr = alg_log_expand_times(expr, x, conds, collect);
        else if (u->tag == TAG_ABS) return expr;
        else if (u->tag == TAG_POWER) expr = alg_log_expand_power(expr, x, conds, collect);
        else if (collect && alg_is_present(x, u)) le_add_condition(u, x, conds);
    }
    return alg_log_expand_map(expr, x, conds, collect);
}

alg_expr_node* alg_power_equation(alg_expr_node* expr) {
    // s = 0 is the same as b^s - 1 = 0. With b = 10, log(x) + log(x - 3) - 1 = 0 turns into x*(x -
    // 3)/10 - 1 = 0, which has the root 5.
    alg_expr_node* base = alg_poly_type_is_present(expr, TAG_LOG) ? alg_from_long(10) : alg_e();
    alg_expr_node* sum = alg_create_tagged(TAG_PLUS, 0);
    alg_append(sum, le_power(base, expr));
    alg_append(sum, alg_minus_one());
    return sum;
}

alg_expr_node* alg_power_expand_plus(alg_expr_node* p) {
    alg_expr_node* product = alg_create_tagged(TAG_TIMES, 0);
    for (alg_expr_node* t : opvec::operands(p->rest->operand))
        alg_append(product, alg_expression_to_power(alg_copy(p->first), alg_copy(t)));
    alg_delete(p);
    return product;
}

alg_expr_node* alg_power_expand_times(alg_expr_node* p) {
    const alg_expr_node* y = p->rest->operand;
    // Only a leading integer is pulled out: 2^(2*x) becomes (2^x)^2, so that 2^x can serve as the
    // single kernel of a quadratic.
    if (y->tag != TAG_TIMES || y->first->tag != TAG_INTEGER) return p;
    alg_expr_node* rest = alg_one();
    for (alg_link_node* c = y->rest; c; c = c->next) rest = alg_expression_times_expression(rest, alg_copy(c->operand));
    alg_expr_node* r = le_power(alg_expression_to_power(alg_copy(p->first), rest), alg_copy(y->first));
    alg_delete(p);
    return r;
}

alg_expr_node* alg_power_expand_integer_base(alg_expr_node* p) {
    alg_expr_node* factors = alg_integer_quickfactor(ip_copy(alg_integer_of(p->first)));
    // Only a power of one prime is rewritten: 8^x becomes 2^(3*x), while 12, with two primes,
    // stays as it is. A prime itself has exponent 1 and is returned unchanged by the next test.
    if (factors->tag != TAG_LIST || factors->count != 1) {
        alg_delete(factors);
        return p;
    }
    const alg_expr_node* pair = factors->first;
    if (alg_sameas_byte(pair->rest->operand, 1)) {
        alg_delete(factors);
        return p;
    }
    alg_expr_node* r = le_power(alg_copy(pair->first), alg_expression_times_expression(alg_copy(pair->rest->operand),
                                                                                      alg_copy(p->rest->operand)));
    alg_delete(factors);
    alg_delete(p);
    return r;
}

alg_expr_node* alg_power_expand_rational_base(alg_expr_node* p) {
    alg_expr_node* n = nullptr;
    alg_expr_node* d = nullptr;
    alg_extract_numerator_denominator(alg_copy(p->first), &n, &d);
    // Numerator and denominator are treated separately: (4/9)^x becomes 2^(2*x) times the inverse
    // of 3^(2*x). Their exponents are split later, when alg_power_expand walks into the product.
    alg_expr_node* top = alg_power_expand_integer_base(le_power(n, alg_copy(p->rest->operand)));
    alg_expr_node* bottom = alg_power_expand_integer_base(le_power(d, alg_copy(p->rest->operand)));
    alg_delete(p);
    alg_expr_node* product = alg_create_tagged(TAG_TIMES, 0);
    alg_append(product, top);
    alg_append(product, le_power(bottom, alg_minus_one()));
    return product;
}

alg_expr_node* alg_power_expand(alg_expr_node* expr) {
    if (!expr || alg_is_leaf(expr) || expr->tag == TAG_PI || expr->tag == TAG_E) return expr;
    if (expr->tag == TAG_POWER && expr->count == 2) {
        const alg_expr_node* b = expr->first;
        if (b->tag == TAG_RATIONAL && alg_is_positive_real(b)) expr = alg_power_expand_rational_base(expr);
        else if (b->tag == TAG_INTEGER && alg_is_positive_real_nonzero(b)) expr = alg_power_expand_integer_base(expr);
        // The base comes before the exponent because it can create a new integer factor: 4^x is
        // first 2^(2*x), then (2^x)^2, and so shares its kernel with 2^x. The tag is tested again
        // since a rational base has turned the power into a product.
        if (expr->tag == TAG_POWER) {
            const uint8_t et = expr->rest->operand->tag;
            if (et == TAG_TIMES) expr = alg_power_expand_times(expr);
            else if (et == TAG_PLUS) expr = alg_power_expand_plus(expr);
        }
    }
    if (alg_is_leaf(expr) || expr->count == 0) return expr;
    expr->first = alg_power_expand(expr->first);
    for (alg_link_node* c = expr->rest; c; c = c->next) c->operand = alg_power_expand(c->operand);
    // A factor such as 2^(x + 3) has itself become a product, which is merged into this one.
    if (expr->tag == TAG_TIMES) expr = alg_flatten_top(expr);
    return expr;
}

void alg_reduce_logs(alg_expr_node* eq, const alg_expr_node* x, alg_expr_node** solutions, alg_expr_node** pending,
                     alg_expr_node* V, alg_expr_node** conditions) {
    const int real = !get_complex_result_ok();
    // Complex results are allowed while the logarithms are taken apart, and the real domain is
    // kept through the collected conditions instead. The setting is restored on the last line, so
    // a return added in between would have to restore it too.
    if (real) set_complex_result_ok(1);
    alg_expr_node* conds = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* p = alg_log_expand(alg_combine_ln_log(alg_copy(eq), V), x, &conds, real);
    for (alg_expr_node* c : opvec::operands(conds)) {
        // Conditions without x, equalities with identical sides and those already on the list
        // would add nothing about x.
        if (!alg_is_present(x, c)) continue;
        if (c->tag == TAG_EQUAL && alg_are_same(c->first, c->rest->operand)) continue;
        bool known = false;
        for (alg_expr_node* k : opvec::operands(*conditions))
            if (alg_are_same(k, c)) known = true;
        if (!known) alg_append(*conditions, alg_copy(c));
    }
    alg_delete(conds);
    alg_expr_node* kernels = alg_var_list_containing(p, x);
    // Two logarithms such as ln(x) + ln(x + 1) cannot be inverted as one kernel. The power is
    // expanded before evaluation, giving e^ln(x)*e^ln(x + 1) - 1, which equals x*(x + 1) - 1.
    if (kernels->count > 1) {
        alg_delete(kernels);
        p = alg_evaluate(alg_power_expand(alg_power_equation(p)));
        kernels = alg_var_list_containing(p, x);
    }
    // If the old kernels are all still there, the rewriting has gained nothing, and putting the
    // equation on the pending list would only bring the same problem back. The original eq is
    // reported, not the rewritten copy.
    if (alg_all_are_present(V, kernels) || V->count == 0) {
        alg_delete(p);
        alg_append(*solutions, alg_create_binary(TAG_EQUAL, eq, alg_zero()));
    } else {
        alg_append(*pending, alg_evaluate(p));
        alg_delete(eq);
    }
    alg_delete(kernels);
    alg_delete(V);
    if (real) set_complex_result_ok(0);
}

void alg_reduce_powers(alg_expr_node* eq, const alg_expr_node* x, alg_expr_node** solutions, alg_expr_node** pending,
                       alg_expr_node* V, int budget) {
    alg_expr_node* p = alg_power_expand(alg_copy(eq));
    alg_expr_node* C = alg_var_list_containing(p, x);
    const bool differs = !alg_are_same(C, V);
    alg_delete(C);
    // A negative budget permits the plain rewriting, and only if it changed the set of kernels. At
    // zero, or when the set stayed the same, division by the first kernel is tried; a positive
    // budget goes straight to the last resort.
    if (budget < 0 && differs) {
        alg_append(*pending, alg_evaluate(alg_make_inert_rational(p)));
        alg_delete(eq);
    } else if (budget <= 0 && V->count > 0 && V->first->tag == TAG_POWER) {
        // Dividing and expanding can cancel the first kernel in some terms and merge others. The
        // new set of kernels is compared with V again, so an equation that comes out no different
        // is not queued.
        p = alg_expand(alg_expression_divided_by_expression(alg_evaluate(p), alg_copy(V->first)));
        alg_expr_node* C2 = alg_var_list_containing(p, x);
        const bool changed = !alg_are_same(C2, V);
        alg_delete(C2);
        if (changed) {
            alg_append(*pending, alg_evaluate(alg_make_inert_rational(p)));
            alg_delete(eq);
        } else {
            alg_delete(p);
            le_give_up_powers(eq, x, solutions, pending);
        }
    } else {
        alg_delete(p);
        le_give_up_powers(eq, x, solutions, pending);
    }
    alg_delete(V);
}
