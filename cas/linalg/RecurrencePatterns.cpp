#include "cas/linalg/RecurrencePatterns.h"

#include <cstring>
#include <initializer_list>

#include "cas/algebra/Builders.h"
#include "cas/algebra/FactorialQuotients.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/RecurrencePower.h"
#include "cas/linalg/RecurrenceTrees.h"
#include "cas/linalg/RecurrenceVariables.h"

using namespace rec;

namespace {

// m: n from index 0, n - 1 from index 1.
alg_expr_node* mOf(int s) { return s ? nSym() : plus(nSym(), num(-1)); }

alg_expr_node* closedForm(alg_expr_node* f) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_append(list, alg_create_binary_nonnumber(TAG_EQUAL, exCreateSymbol(n_An), f));
    return list;
}

// The right side of a closed form (consumed), or null for an empty list or
// an error node.
alg_expr_node* rightSideOf(alg_expr_node* result) {
    if (!result || result->tag != TAG_LIST || result->count != 1) return nullptr;
    alg_expr_node* f = alg_copy(result->first->rest->operand);
    alg_delete(result);
    return f;
}

bool holdsSymbol(const alg_expr_node* t, const char* name) {
    if (t->tag == TAG_SYMBOL) return std::strncmp(alg_symbol_name(t), name, ALG_SYMBOL_NAME_SIZE) == 0;
    if (alg_is_leaf(t)) return false;
    if (holdsSymbol(t->first, name)) return true;
    for (const alg_link_node* c = t->rest; c; c = c->next)
        if (holdsSymbol(c->operand, name)) return true;
    return false;
}

// The sum (tag 40) or product (39) of f(j) for j from the start index to
// n - 1, evaluated.
alg_expr_node* overRange(uint8_t tag, alg_expr_node* f, int s) {
    alg_expr_node* j = nullptr;
    alg_non_use_variable_search2(f, &j);
    j->flags |= ALG_FINAL;
    alg_expr_node* n = nSym();
    alg_safe_subst_and_eval(&f, n, j);
    alg_delete(n);
    alg_expr_node* node = alg_create_tagged(tag, 0);
    for (alg_expr_node* op : {f, j, num(s ? 0 : 1), plus(nSym(), num(-1))}) alg_append(node, op);
    node = alg_evaluate(alg_compute_numeric_flag(node));
    // No free name was left for the running index.
    if (holdsSymbol(node, "0")) do_error(4);
    return node;
}

} // namespace

alg_expr_node* alg_rsolve_patt_one(alg_expr_node* g, alg_expr_node* V, int s) {
    return closedForm(plus(V, overRange(TAG_SUM_RANGE, g, s)));
}

alg_expr_node* alg_rsolve_patt_two(alg_expr_node* f, alg_expr_node* V, int s) {
    return closedForm(times(V, alg_simplify_factorial(overRange(TAG_PRODUCT_RANGE, f, s))));
}

alg_expr_node* alg_rsolve_patt_three(alg_expr_node* d, alg_expr_node* e, alg_expr_node* V, int s) {
    if (alg_is_numeric_one(d)) {
        alg_delete(d);
        return closedForm(plus(V, times(e, mOf(s))));
    }
    if (alg_is_numeric_zero(e)) {
        alg_delete(e);
        return closedForm(times(V, power(d, mOf(s))));
    }
    alg_expr_node* q = divided(e, minus(num(1), alg_copy(d)));
    alg_expr_node* q2 = alg_copy(q);
    alg_expr_node* rest = times(minus(V, q), power(d, mOf(s)));
    return closedForm(plus(q2, rest));
}

alg_expr_node* alg_rsolve_patt_four(alg_expr_node* d, alg_expr_node* k, alg_expr_node* b, alg_expr_node* V,
                                    int s) {
    if (alg_is_numeric_one(d)) {
        alg_delete(d);
        return alg_rsolve_patt_one(times(k, power(b, nSym())), V, s);
    }
    // a[n] = d^n·c[n] with c[n+1] = c[n] + (k/d)·(b/d)^n.
    alg_expr_node* g = times(divided(k, alg_copy(d)), power(divided(b, alg_copy(d)), nSym()));
    alg_expr_node* start = s ? V : divided(V, alg_copy(d));
    alg_expr_node* A = rightSideOf(alg_rsolve_patt_one(g, start, s));
    if (!A) {
        alg_delete(d);
        return alg_create_tagged(TAG_LIST, 0);
    }
    return closedForm(alg_correct_power_n(times(A, power(d, nSym()))));
}

alg_expr_node* alg_rsolve_patt_five(alg_expr_node* d, alg_expr_node* c, alg_expr_node* e, alg_expr_node* V,
                                    int s) {
    if (alg_is_numeric_one(d)) {
        alg_delete(d);
        return alg_rsolve_patt_one(plus(times(c, nSym()), e), V, s);
    }
    // The particular solution P(n) = c·n/(1 - d) + (e·(1 - d) - c)/(1 - d)^2.
    alg_expr_node* oneMinusD = minus(num(1), alg_copy(d));
    alg_expr_node* linear = divided(times(alg_copy(c), nSym()), alg_copy(oneMinusD));
    alg_expr_node* constant = minus(times(e, alg_copy(oneMinusD)), c);
    constant = divided(constant, power(oneMinusD, num(2)));
    alg_expr_node* P = plus(linear, constant);
    alg_expr_node* P0 = alg_copy(P);
    alg_expr_node* n = nSym();
    alg_expr_node* at = num(s ? 0 : 1);
    alg_safe_subst_and_eval(&P0, n, at);
    alg_delete(n);
    alg_delete(at);
    alg_expr_node* H = rightSideOf(alg_rsolve_patt_three(d, num(0), minus(V, P0), s));
    if (!H) {
        alg_delete(P);
        return alg_create_tagged(TAG_LIST, 0);
    }
    return closedForm(alg_correct_power_n(plus(H, P)));
}

alg_expr_node* alg_rsolve_patt_nine(alg_expr_node* k, alg_expr_node* C, alg_expr_node* V, int s) {
    if (alg_is_numeric_zero(V)) {
        for (alg_expr_node* x : {k, C, V}) alg_delete(x);
        return closedForm(num(0));
    }
    alg_expr_node* p = power(alg_copy(k), mOf(s));
    alg_expr_node* exponentOfC = divided(minus(alg_copy(p), num(1)), minus(k, num(1)));
    return closedForm(times(power(V, p), power(C, exponentOfC)));
}
