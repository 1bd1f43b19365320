/*
 * Finds the values of one unknown x that satisfy several polynomial equations at once.
 * alg_solve_system_single_variable turns each equation into a coefficient list and files it by
 * degree, in groups kept in ascending order. One elimination pass combines two polynomials of
 * equal degree into one of lower degree. alg_sssv_backsolve then solves a single polynomial,
 * preferably one without other symbols, and uses the remaining groups to strike out answers that
 * clearly fail. Lists mostly change owner from step to step, so a list passed on must not be used
 * again, and *status separates an unsolved system from one without solutions.
 */
#include "cas/solve/CommonRoots.h"

#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/Denesting.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/ExpressionCoefficientLists.h"
#include "cas/solve/IntegerCoefficientLists.h"
#include "cas/solve/NonlinearElimination.h"
#include "cas/solve/SolveCommand.h"
#include "cas/solve/SystemUnknowns.h"
#include "cas/solve/OperandVectors.h"

namespace {

// The operands of a list taken out; the list node is freed.
bool cr_is_list(const alg_expr_node* e) { return e && e->tag == TAG_LIST; }
bool cr_has_symbol(const alg_expr_node* e) { return e->tag == TAG_SYMBOL || alg_type_is_present(e, TAG_SYMBOL); }

// A group is a two-element list: the degree, then the list of coefficient lists that have this
// degree. Both accessors return borrowed nodes.
alg_expr_node* cr_group_degree(const alg_expr_node* group) { return group->first; }
alg_expr_node* cr_group_lists(const alg_expr_node* group) { return group->rest->operand; }

// A group inserted before the first of higher degree.
alg_expr_node* cr_insert_group(alg_expr_node* groups, alg_expr_node* group) {
    std::vector<alg_expr_node*> items = opvec::take(groups);
    // Groups of lower or equal degree are passed over, so the front group has the lowest degree
    // and a group of equal degree goes behind the one already there. Nothing is merged here.
    size_t i = 0;
    while (i < items.size() && alg_compare(cr_group_degree(items[i]), cr_group_degree(group)) != 1) ++i;
    items.insert(items.begin() + static_cast<long>(i), group);
    return opvec::make_list(items);
}

// Some polynomial of the group with x set to 1 still holds a symbol.
bool cr_group_is_symbolic(const alg_expr_node* group, const alg_expr_node* x) {
    for (alg_expr_node* cl : opvec::operands(cr_group_lists(group))) {
        alg_expr_node* p = alg_polynomial_from_coefficient_list(alg_copy(cl), alg_copy(x));
        alg_expr_node* one = alg_one();
        // Setting x to 1 removes the unknown itself, so that only symbols from the coefficients
        // can still be found.
        alg_simple_subst(&p, x, one);
        alg_delete(one);
        const bool symbolic = cr_has_symbol(p);
        alg_delete(p);
        if (symbolic) return true;
    }
    return false;
}

// e with the answer (an equation symbol = value) put in, expanded.
alg_expr_node* cr_substitute(alg_expr_node* e, const alg_expr_node* answer) {
    // An answer of another form is not substituted; e is then only expanded and keeps its x.
    if (answer->tag == TAG_EQUAL && answer->first->tag == TAG_SYMBOL)
        alg_simple_subst_and_eval(&e, answer->first, answer->rest->operand);
    return alg_expand(e);
}

} // namespace

alg_expr_node* alg_sssv_solve_poly(alg_expr_node* p, const alg_expr_node* x, int shared, int* status) {
    alg_expr_node* answers = alg_solve_exact_or_numeric_poly(p, x, shared, status);
    if (answers->tag == TAG_LIST) return answers;
    // Not solved: the caller gives up rather than report no solution.
    alg_delete(answers);
    *status = SSSV_FAILED;
    // An empty list stands in for the unsolved result, so callers can take its items without a
    // test. Only *status tells it from a polynomial without roots.
    return alg_create_tagged(TAG_LIST, 0);
}

// Starts a walk over the pairs: *e and *c borrow the first pair and the result is the link to hand
// to alg_cl_ex_next_expression. Null comes back for an empty list, with *e and *c untouched, but
// also for a list of one pair, with both set.
alg_link_node* alg_cl_ex_first_expression(const alg_expr_node* cl, const alg_expr_node** c, const alg_expr_node** e) {
    if (!cr_is_list(cl) || cl->count == 0) return nullptr;
    *e = cl->first->first;
    *c = cl->first->rest->operand;
    return cl->rest;
}

// The pair is read from the given link and the link after it is returned, so null also comes back
// together with the last pair. A null link leaves *e and *c as they were.
alg_link_node* alg_cl_ex_next_expression(const alg_link_node* link, const alg_expr_node** c, const alg_expr_node** e) {
    if (!link) return nullptr;
    *e = link->operand->first;
    *c = link->operand->rest->operand;
    return link->next;
}

alg_expr_node* alg_cl_ex_coefficient_expression(const alg_expr_node* cl, const alg_expr_node* e) {
    for (alg_expr_node* pair : opvec::operands(cr_is_list(cl) ? cl : nullptr)) {
        // The comparison gives 0 for equal, 1 for greater and 2 for less. As exponents decrease
        // along the list, a 2 means e cannot follow: asking for exponent 1 among exponents 2 and 0
        // stops at 0 and yields zero.
        const int cmp = alg_expression_compare(pair->first, e);
        if (cmp == 0) return alg_copy(pair->rest->operand);
        if (cmp == 2) break;
    }
    return alg_zero();
}

// Consumes cl and c but copies e. The caller must go on with the returned list. A zero coefficient
// is never stored, so the first pair stays the leading term and an empty list means the zero
// polynomial.
alg_expr_node* alg_cl_ex_set_coefficient_expression(alg_expr_node* cl, const alg_expr_node* e, alg_expr_node* c) {
    std::vector<alg_expr_node*> pairs = opvec::take(cl);
    const bool zero = alg_is_numeric_zero(c);
    size_t i = 0;
    for (; i < pairs.size(); ++i) {
        const int cmp = alg_expression_compare(pairs[i]->first, e);
        if (cmp == 0) {
            if (zero) {
                alg_delete(pairs[i]);
                alg_delete(c);
                pairs.erase(pairs.begin() + static_cast<long>(i));
            } else {
                alg_delete(pairs[i]->rest->operand);
                pairs[i]->rest->operand = c;
            }
            return opvec::make_list(pairs);
        }
        // The loop leaves i at the first smaller exponent, or at the end, which is where a new
        // pair keeps the order decreasing.
        if (cmp == 2) break;
    }
    if (zero) alg_delete(c);
    else pairs.insert(pairs.begin() + static_cast<long>(i), alg_create_binary(TAG_LIST, alg_copy(e), c));
    return opvec::make_list(pairs);
}

alg_expr_node* alg_cl_ex_add_to_coefficient_expression(alg_expr_node* cl, const alg_expr_node* e, alg_expr_node* c) {
    // The old coefficient is copied out before cl is consumed below. Expanding lets terms that
    // cancel become a plain 0, which makes the setter remove the pair instead of keeping a hidden
    // zero as leading term.
    alg_expr_node* sum = alg_expand(alg_expression_plus_expression(c, alg_cl_ex_coefficient_expression(cl, e)));
    return alg_cl_ex_set_coefficient_expression(cl, e, sum);
}

// Computes a - b and consumes both. An empty a needs no merging: the result is b with each
// coefficient negated. Otherwise the negated coefficients of b are added to a one exponent at a
// time.
alg_expr_node* ex_cl_minus_cl_expression(alg_expr_node* a, alg_expr_node* b) {
    if (!cr_is_list(a) || a->count == 0) {
        alg_delete(a);
        return alg_cl_multiply_coefficients(b, alg_minus_one());
    }
    for (alg_expr_node* pair : opvec::operands(cr_is_list(b) ? b : nullptr))
        a = alg_cl_ex_add_to_coefficient_expression(
            a, pair->first, alg_expression_times_expression(alg_minus_one(), alg_copy(pair->rest->operand)));
    alg_delete(b);
    return a;
}

alg_expr_node* alg_sssv_add_equation(alg_expr_node* groups, alg_expr_node* cl) {
    if (cl->tag == TAG_ERROR) {
        alg_delete(cl);
        return groups;
    }
    // The first pair holds the highest exponent, so it gives the degree. An empty list is filed
    // under degree 0.
    alg_expr_node* key = cl->count > 0 ? alg_copy(cl->first->first) : alg_zero();
    for (alg_expr_node* group : opvec::operands(groups))
        if (alg_compare(cr_group_degree(group), key) == 0) {
            alg_delete(key);
            alg_append(cr_group_lists(group), cl);
            return groups;
        }
    alg_expr_node* lists = alg_create_tagged(TAG_LIST, 0);
    alg_append(lists, cl);
    return cr_insert_group(groups, alg_create_binary(TAG_LIST, key, lists));
}

// Replaces u and v, which must have equal degree, by one of them and w = lu*v - lv*u, where the
// leading terms cancel. For u = x^2 - 3x + 2 and v = x^2 - 1 this gives w = 3x - 3, which leads
// straight to the common root 1. Every common root of u and v is also a root of w.
alg_expr_node* alg_ssv_eliminate_one_step_uv(alg_expr_node* out, alg_expr_node* u, alg_expr_node* v, int* status) {
    (void)status;
    // The polynomial without symbols in its coefficients is preferred, as it is kept unchanged for
    // solving; in all other cases u is kept.
    const bool keepV = cr_has_symbol(u) && !cr_has_symbol(v);
    out = alg_sssv_add_equation(out, alg_copy(keepV ? v : u));
    // Both leading coefficients are taken first because the multiplications on the next step
    // consume u and v.
    alg_expr_node* lu = alg_cl_ex_leading_coefficient(u);
    alg_expr_node* lv = alg_cl_ex_leading_coefficient(v);
    alg_expr_node* w = ex_cl_minus_cl_expression(alg_cl_multiply_coefficients(v, lu), alg_cl_multiply_coefficients(u, lv));
    // An empty w means the two were proportional and the second one adds no condition.
    if (cr_is_list(w) && w->count == 0) alg_delete(w);
    else out = alg_sssv_add_equation(out, w);
    return out;
}

alg_expr_node* alg_sssv_eliminate_one_step(alg_expr_node* out, alg_expr_node* group, alg_expr_node* spare, int* status) {
    (void)spare;
    alg_expr_node* lists = cr_group_lists(group);
    if (lists->count == 0) {
        alg_delete(group);
        return out;
    }
    // A lone polynomial has no partner of its degree and passes through unchanged.
    if (lists->count == 1) return cr_insert_group(out, group);
    std::vector<alg_expr_node*> items = opvec::take(lists);
    // The old list was used up by take, so the group gets a fresh one for the polynomials beyond
    // the first two.
    group->rest->operand = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* u = items[0];
    alg_expr_node* v = items[1];
    for (size_t i = 2; i < items.size(); ++i) alg_append(group->rest->operand, items[i]);
    // The rest goes into out before the pair is combined, so that the kept polynomial joins this
    // group again. Three polynomials u, v, t leave t and u at their degree and w below it.
    if (group->rest->operand->count > 0) out = cr_insert_group(out, group);
    else alg_delete(group);
    return alg_ssv_eliminate_one_step_uv(out, u, v, status);
}

alg_expr_node* alg_sssv_eliminate_one_pass(alg_expr_node* groups, int* status, int* count) {
    *count = 0;
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    // Groups come in ascending degree, so a w of lower degree lands among groups already handled
    // and is not combined again in this pass.
    for (alg_expr_node* group : opvec::take(groups)) out = alg_sssv_eliminate_one_step(out, group, nullptr, status);
    return out;
}

alg_expr_node* alg_sssv_eliminate(alg_expr_node* groups, int* status) {
    int count = 0;
    return alg_sssv_eliminate_one_pass(groups, status, &count);
}

// Returns 1 only when the value is clearly nonzero: no symbol is left and it does not clean to
// zero. A value that still holds a symbol is undecided and gives 0, so the answer behind it
// survives.
int alg_sssv_assess_solution(const alg_expr_node* e) {
    alg_expr_node* t = alg_copy(e);
    if (alg_type_is_present(t, TAG_COMPLEX) && alg_simple_to_cexpand(t)) t = alg_complex_expand(t);
    t = alg_comden_recursive(alg_simplify_rationalize(alg_expand(t)));
    const int clear = !cr_has_symbol(t) && !alg_cleans_to_zero(t);
    alg_delete(t);
    return clear;
}

// Keeps the answers for which poly may vanish. With poly x - 1, the answer x = 1 gives 0 and
// stays, while x = 2 gives 1 and is dropped.
alg_expr_node* alg_sssv_prune_answers(alg_expr_node* answers, alg_expr_node* poly, int* status) {
    (void)status;
    std::vector<alg_expr_node*> kept;
    for (alg_expr_node* a : opvec::take(answers)) {
        alg_expr_node* e = cr_substitute(alg_copy(poly), a);
        if (alg_sssv_assess_solution(e)) alg_delete(a);
        else kept.push_back(a);
        alg_delete(e);
    }
    alg_delete(poly);
    return opvec::make_list(kept);
}

alg_expr_node* alg_sssv_backsolve(alg_expr_node* out, const alg_expr_node* x, int* status, int prune) {
    std::vector<alg_expr_node*> groups = opvec::take(out);
    if (groups.empty()) return alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* g = groups.front();
    groups.erase(groups.begin());
    // Constant polynomials only check the others.
    if (!groups.empty() && alg_is_numeric_zero(cr_group_degree(g))) {
        // Moved to the back, a nonzero constant such as 5 strikes out every answer when pruning,
        // which is right for a system that contradicts itself.
        groups.push_back(g);
        g = groups.front();
        groups.erase(groups.begin());
    }
    // A polynomial with symbolic coefficients would give answers in terms of those symbols. If
    // another group has none, the first such group is solved instead, and g goes to the front of
    // the groups used for checking.
    if (!groups.empty() && cr_group_is_symbolic(g, x)) {
        for (size_t i = 0; i < groups.size(); ++i) {
            if (cr_group_is_symbolic(groups[i], x)) continue;
            alg_expr_node* chosen = groups[i];
            groups.erase(groups.begin() + static_cast<long>(i));
            groups.insert(groups.begin(), g);
            g = chosen;
            break;
        }
    }
    std::vector<alg_expr_node*> lists = opvec::take(cr_group_lists(g));
    // The list was used up by take, so the pointer is cleared until g receives a new list, either
    // the remaining polynomials or an empty one.
    g->rest->operand = nullptr;
    alg_expr_node* r = lists.front();
    lists.erase(lists.begin());
    if (!lists.empty()) {
        g->rest->operand = opvec::make_list(lists);
        groups.push_back(g);
    } else {
        g->rest->operand = alg_create_tagged(TAG_LIST, 0);
        alg_delete(g);
    }
    std::vector<alg_expr_node*> extra;
    if (r->count == 1 && !alg_is_numeric_zero(r->first->first) && cr_has_symbol(r->first->rest->operand)) {
        // c*x^k = 0 also holds where the coefficient c vanishes.
        const alg_expr_node* c = r->first->rest->operand;
        alg_expr_node* symbols = alg_symbol_list(c);
        // Only the first symbol of c is solved for. For a*x^2 = 0 this adds a = 0 to the answer x
        // = 0.
        alg_expr_node* s = alg_copy(symbols->first);
        alg_delete(symbols);
        alg_expr_node* found = alg_sssv_solve_poly(alg_copy(c), s, 0, status);
        std::vector<alg_expr_node*> items = cr_is_list(found) ? opvec::take(found) : std::vector<alg_expr_node*>{found};
        // A single result that is not an equation for s says nothing about where c vanishes, so it
        // is discarded.
        if (items.size() == 1 && !(items[0]->tag == TAG_EQUAL && alg_are_same(items[0]->first, s))) {
            alg_delete(items[0]);
            items.clear();
        }
        extra = items;
        alg_delete(s);
    }
    // This consumes r, and c pointed into it, so the vanishing coefficient had to be dealt with
    // before.
    alg_expr_node* p = alg_polynomial_from_coefficient_list(r, alg_copy(x));
    const int shared = alg_type_is_present(p, TAG_CONSTN) ? 1 : 0;
    alg_expr_node* answers = alg_sssv_solve_poly(p, x, shared, status);
    if (!cr_is_list(answers)) answers = opvec::make_list({answers});
    // The extra answers are added before the loop below, so they are pruned like the others.
    for (alg_expr_node* e : extra) alg_append(answers, e);
    for (alg_expr_node* group : groups) {
        // With prune 0 the remaining groups are only freed and the answers stay unchecked.
        if (prune && cr_group_lists(group)->count > 0) {
            alg_expr_node* first = alg_copy(cr_group_lists(group)->first);
            answers = alg_sssv_prune_answers(answers, alg_polynomial_from_coefficient_list(first, alg_copy(x)), status);
        }
        alg_delete(group);
    }
    return answers;
}

alg_expr_node* alg_solve_system_single_variable(alg_expr_node* eqs, const alg_expr_node* x, int* status, int prune) {
    *status = SSSV_OK;
    // A single equation that is not in a list is treated as a system of one.
    const std::vector<alg_expr_node*> items = cr_is_list(eqs) ? opvec::take(eqs) : std::vector<alg_expr_node*>{eqs};
    const size_t m = items.size();
    alg_expr_node* groups = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node* eq : items) groups = alg_sssv_add_equation(groups, alg_coefficient_list(eq, x));
    alg_expr_node* out = alg_sssv_eliminate(groups, status);
    if (*status != SSSV_OK) {
        alg_delete(out);
        return alg_create_tagged(TAG_LIST, 0);
    }
    alg_expr_node* answers = alg_sssv_backsolve(out, x, status, prune);
    // Without equations x is unrestricted. The answer x = x says so, where an empty list would
    // mean that no value fits.
    if (m == 0 && answers->count == 0) alg_append(answers, alg_create_binary(TAG_EQUAL, alg_copy(x), alg_copy(x)));
    return answers;
}
