/*
 * Brings a system of equations towards triangular form by combining two equations that share an
 * unknown and filing the result under an unknown it still contains. Beside each subset runs a list
 * of pairs still to be combined: filing an equation pairs it with the members already there, and
 * the main loop draws from the longest pair list until the pairs run out or a stopping test ends
 * the run. The filing functions consume their equation, storing or freeing it, so it must not be
 * used afterwards. The closing functions stand apart from that loop and compute a resultant as the
 * determinant of a Bezout matrix built from coefficient lists.
 */
#include "cas/solve/NonlinearElimination.h"

#include <utility>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Degree.h"
#include "cas/solve/ExpressionCoefficientLists.h"
#include "cas/solve/FactorDriver.h"
#include "cas/solve/FloatCleaning.h"
#include "cas/solve/InertForms.h"
#include "cas/solve/PolynomialGcd.h"
#include "cas/solve/RemoveInert.h"
#include "cas/solve/Resultants.h"
#include "cas/solve/SystemUnknowns.h"
#include "cas/solve/OperandVectors.h"
#include "numbers/Primitives.h"

namespace {

// A bound on the passes, far above what any system that finishes needs; a
// user break ends longer runs anyway.
constexpr int kElimMaxPasses = 2000;

int ne_length(const alg_expr_node* list) { return list && list->tag == TAG_LIST ? list->count : 0; }

// The first operand of a list, detached; the list keeps the rest.
alg_expr_node* ne_take_first(alg_expr_node* list) {
    // The list must not be empty. A list node holds its first operand itself and the others in
    // link cells, so the second operand moves up into the node: {a, b, c} returns a, and b's cell
    // goes while b becomes the new first.
    alg_expr_node* first = list->first;
    alg_link_node* cell = list->rest;
    list->first = cell ? cell->operand : nullptr;
    list->rest = cell ? cell->next : nullptr;
    // Only the cell is freed; its operand now belongs to the list node.
    if (cell) do_free(cell);
    --list->count;
    return first;
}

bool ne_has_symbol(const alg_expr_node* e) { return e->tag == TAG_SYMBOL || alg_type_is_present(e, TAG_SYMBOL); }

// Places eq at subset index (the unknown there), or frees it when index is
// outside.
void ne_place_at(alg_expr_node* eq, int index, const alg_expr_node* unknowns, alg_expr_node** subsets,
                 alg_expr_node** pairs) {
    // Without an unknown there is nothing to eliminate, so the equation is dropped here rather
    // than handed back.
    if (index < 0) {
        alg_delete(eq);
        return;
    }
    // Subsets are indexed from 0 while alg_operand counts from 1, hence index + 1.
    alg_nonlinear_elim_add_to_subset(eq, alg_operand(unknowns, index + 1), &subsets[index], &pairs[index]);
}

} // namespace

// Judges by decimal value and not by form, so an exact expression that is zero without looking it
// is still caught. The mode is put back before the cleaning step, and e itself stays untouched
// because a copy is approximated.
int alg_cleans_to_zero(const alg_expr_node* e) {
    const int saved = alg_set_obcd_mode(1);
    alg_expr_node* a = alg_approximate(alg_copy(e));
    alg_set_obcd_mode(saved);
    a = alg_clean_floats_solve(a);
    const int zero = alg_is_numeric_zero(a);
    alg_delete(a);
    return zero;
}

int alg_nonlinear_elim_find_subset(const alg_expr_node* eq, const alg_expr_node* unknowns, const alg_expr_node** u) {
    const std::vector<alg_expr_node*> us = opvec::operands(unknowns);
    // Two passes, so the kind of occurrence outranks position: a later unknown that passes
    // alg_is_rationaly_present is chosen before an earlier one that only passes alg_is_present in
    // the second loop.
    for (size_t i = 0; i < us.size(); ++i)
        if (alg_is_rationaly_present(us[i], eq)) {
            *u = us[i];
            return static_cast<int>(i);
        }
    for (size_t i = 0; i < us.size(); ++i)
        if (alg_is_present(us[i], eq)) {
            *u = us[i];
            return static_cast<int>(i);
        }
    *u = nullptr;
    return -1;
}

int alg_nonlinear_elim_should_add(const alg_expr_node* eq, const alg_expr_node* subset) {
    for (alg_expr_node* r : opvec::operands(subset)) {
        // If the gcd equals one of the two, that one divides the other. With r = x - 1 and eq =
        // x^2 - 1 the gcd is x - 1 = r, so eq adds nothing and is refused. The inert wrapping must
        // come off before the comparison, since r and eq are plain.
        alg_expr_node* g = alg_remove_inert(alg_gcd(alg_make_inert_gcd(alg_copy(r)), alg_make_inert_gcd(alg_copy(eq))));
        const bool same = alg_compare(g, r) == 0 || alg_compare(g, eq) == 0;
        alg_delete(g);
        if (same) return 0;
    }
    return 1;
}

void alg_nonlinear_elim_add_to_subset(alg_expr_node* eq, const alg_expr_node* u, alg_expr_node** subset,
                                      alg_expr_node** pairs) {
    // For u = x, 2*x + 4 loses its content 2 and is stored as x + 2, while x*y + y has content y,
    // which is multiplied back because y = 0 may be a solution.
    alg_expr_node* content = nullptr;
    eq = alg_primitive_part_content(eq, u, &content, 0);
    if (content) {
        // A content with symbols may vanish: it stays a factor.
        if (ne_has_symbol(content)) eq = alg_expression_times_expression(eq, content);
        else alg_delete(content);
    }
    if (!alg_nonlinear_elim_should_add(eq, *subset)) {
        alg_delete(eq);
        return;
    }
    // Pairs are made before eq joins the subset, otherwise eq would be paired with itself. A third
    // member adds two pairs to the one already made, three in all. Pairs hold copies, so freeing a
    // pair leaves the subset intact.
    for (alg_expr_node* r : opvec::operands(*subset)) alg_append(*pairs, alg_create_binary(TAG_LIST, alg_copy(r), alg_copy(eq)));
    alg_append(*subset, eq);
}

void alg_nonlinear_elim_add_to_appropriate_subset(alg_expr_node* eq, const alg_expr_node* unknowns,
                                                  alg_expr_node** subsets, alg_expr_node** pairs) {
    const alg_expr_node* u = nullptr;
    ne_place_at(eq, alg_nonlinear_elim_find_subset(eq, unknowns, &u), unknowns, subsets, pairs);
}

void alg_nonlinear_elim_add_to_appropriate_subset2(alg_expr_node* eq, const alg_expr_node* unknowns,
                                                   alg_expr_node** subsets, alg_expr_node** pairs) {
    const alg_expr_node* u = nullptr;
    // With three unknowns, index 0 becomes 1, 1 becomes 2 and 2 stays 2; -1 also stays, and
    // ne_place_at then frees the equation. The primitive part is later taken in the unknown of the
    // new index.
    int index = alg_nonlinear_elim_find_subset(eq, unknowns, &u);
    if (index >= 0 && index + 1 < ne_length(unknowns)) ++index;
    ne_place_at(eq, index, unknowns, subsets, pairs);
}

void alg_nonlinear_elim_create_subsets(alg_expr_node* eqs, const alg_expr_node* unknowns, alg_expr_node** subsets,
                                       alg_expr_node** pairs) {
    const int n = ne_length(unknowns);
    // The slots need empty lists before the first equation is filed, because filing reads and
    // appends to both.
    for (int i = 0; i < n; ++i) {
        subsets[i] = alg_create_tagged(TAG_LIST, 0);
        pairs[i] = alg_create_tagged(TAG_LIST, 0);
    }
    for (alg_expr_node* eq : opvec::operands(eqs)) alg_nonlinear_elim_add_to_appropriate_subset(alg_copy(eq), unknowns, subsets, pairs);
    alg_delete(eqs);
}

int alg_nonlinear_elim_max_non_empty(alg_expr_node* const* pairs, int n) {
    int best = -1;
    int most = 0;
    for (int i = n - 1; i >= 0; --i)
        if (pairs[i]->count > most) {
            most = pairs[i]->count;
            best = i;
        }
    return best;
}

int alg_nonlinear_elim_subsets_full(alg_expr_node* const* subsets, int n, alg_expr_node* const* pairs) {
    for (int i = 0; i < n; ++i) {
        if (subsets[i]->count != 0) continue;
        for (int j = 0; j < n; ++j)
            if (j != i && pairs[j]->count == 0) return 0;
    }
    return 1;
}

alg_expr_node* alg_symbol_list_of_var_in_eqn(const alg_expr_node* eq, const alg_expr_node* unknowns) {
    alg_expr_node* symbols = alg_symbol_list(eq);
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node* s : opvec::operands(symbols))
        for (alg_expr_node* u : opvec::operands(unknowns))
            if (alg_are_same(s, u)) {
                alg_append(out, alg_copy(s));
                break;
            }
    alg_delete(symbols);
    return out;
}

alg_expr_node* alg_choose_lowest_degree(const alg_expr_node* eq, const alg_expr_node* unknowns) {
    const alg_expr_node* best = nullptr;
    int lowest = 100;
    for (alg_expr_node* u : opvec::operands(unknowns)) {
        // An absent unknown must not compete: with degree 0 it could beat the unknowns that do
        // occur.
        if (!alg_is_present(u, eq)) continue;
        const int d = alg_degree_max(eq, u);
        if (d < lowest) {
            lowest = d;
            best = u;
        }
    }
    return best ? alg_copy(best) : nullptr;
}

alg_expr_node* alg_remove_multiples(alg_expr_node* list) { return list; }

void alg_nonlinear_elim(alg_expr_node* eqs, const alg_expr_node* unknowns, alg_expr_node** subsets, int* status) {
    const int n = ne_length(unknowns);
    // Complex results are switched on for the whole run and switched off at the end only if they
    // were off on entry.
    const int savedComplex = get_complex_result_ok();
    if (!savedComplex) set_complex_result_ok(1);
    // At least one slot, even for an empty list of unknowns; the loop then ends at once because no
    // pair list is found.
    std::vector<alg_expr_node*> pairs(static_cast<size_t>(n > 0 ? n : 1), nullptr);
    alg_nonlinear_elim_create_subsets(eqs, unknowns, subsets, pairs.data());
    *status = ELIM_OK;
    for (int pass = 0; pass < kElimMaxPasses; ++pass) {
        const int b = alg_nonlinear_elim_max_non_empty(pairs.data(), n);
        if (b < 0) break;
        alg_expr_node* pair = ne_take_first(pairs[b]);
        alg_expr_node* e = nullptr;
        alg_expr_node* f = nullptr;
        // e and f belong to this pass from here on, so each branch has to free them, file them or
        // pass them on.
        alg_split_first_second(pair, &e, &f);
        const alg_expr_node* v = alg_operand(unknowns, b + 1);
        bool stop = false;
        // An error does not end the loop: the other pairs are still worked through, but the status
        // can no longer return to ELIM_OK.
        if (e->tag == TAG_ERROR || f->tag == TAG_ERROR) {
            *status = ELIM_ERROR;
            alg_delete(e);
            alg_delete(f);
        } else if (alg_is_polynomial(e, v) && alg_is_polynomial(f, v)) {
            // The resultant vanishes where e and f share a root in v. For x + y - 3 and x - y - 1
            // it is 2*y - 2 up to sign: x is gone, and the result is filed under y.
            alg_expr_node* r = alg_resultant(e, f, v);
            if (alg_cleans_to_zero(r)) {
                // A zero resultant means a common factor in v, which yields no new condition.
                alg_delete(r);
            } else if (alg_is_one_in_this_mode(r, v)) {
                // A resultant of one cannot vanish, so e and f have no common root and the system
                // has no solution.
                alg_delete(r);
                *status = ELIM_INCONSISTENT;
                stop = true;
            } else {
                alg_nonlinear_elim_add_to_appropriate_subset(r, unknowns, subsets, pairs.data());
            }
        } else if (alg_poly_degree(e, v) == 1 || alg_poly_degree(f, v) == 1) {
            // After the swap e is the linear one, a*v + c, and v = -c/a goes into f: 2*x + y gives
            // x = -y/2, which turns sin(x) + y into sin(-y/2) + y. A list with a single entry has
            // no constant term, and the value is then 0.
            if (alg_poly_degree(e, v) != 1) std::swap(e, f);
            // Substitution of the linear one into the other.
            alg_expr_node* list = alg_coefficient_list(e, v);
            alg_expr_node* a = alg_cl_ex_coefficient(list, 1);
            alg_expr_node* c = alg_cl_ex_coefficient(list, 0);
            alg_expr_node* value;
            if (list->count == 2) {
                value = alg_expand(alg_expression_times_expression(alg_minus_one(), alg_expression_divided_by_expression(c, a)));
            } else {
                alg_delete(c);
                value = alg_zero();
                alg_nonlinear_elim_add_to_appropriate_subset(a, unknowns, subsets, pairs.data());
            }
            alg_delete(list);
            alg_simple_subst_and_eval(&f, v, value);
            alg_delete(value);
            alg_nonlinear_elim_add_to_appropriate_subset(f, unknowns, subsets, pairs.data());
        } else {
            unsigned char mark = 0;
            // Copies are passed because e and f may have to be filed again, depending on the
            // result and on mark.
            alg_expr_node* r = alg_resultant_nonlinear(alg_copy(e), alg_copy(f), v, &mark);
            if (alg_cleans_to_zero(r)) {
                alg_delete(r);
                alg_delete(e);
                alg_delete(f);
            } else if (alg_is_one_in_this_mode(r, v)) {
                alg_delete(r);
                // Unlike in the polynomial branch, a result of one is not taken as a
                // contradiction. f moves one subset on, where it can be paired with equations of
                // the next unknown.
                alg_nonlinear_elim_add_to_appropriate_subset(e, unknowns, subsets, pairs.data());
                alg_nonlinear_elim_add_to_appropriate_subset2(f, unknowns, subsets, pairs.data());
            } else {
                alg_nonlinear_elim_add_to_appropriate_subset2(r, unknowns, subsets, pairs.data());
                if (mark == 0) {
                    alg_nonlinear_elim_add_to_appropriate_subset(e, unknowns, subsets, pairs.data());
                    alg_nonlinear_elim_add_to_appropriate_subset(f, unknowns, subsets, pairs.data());
                } else {
                    alg_delete(e);
                    alg_delete(f);
                }
            }
        }
        // Once no subset is empty the test returns 1 and the run ends even if pairs are left,
        // since back-substitution then has an equation for each unknown.
        if (stop || alg_nonlinear_elim_subsets_full(subsets, n, pairs.data())) break;
    }
    // Pairs not yet combined go with their lists; the subsets stay with the caller.
    for (int i = 0; i < n; ++i) alg_delete(pairs[static_cast<size_t>(i)]);
    if (!savedComplex) set_complex_result_ok(0);
}

// Multiplies the polynomial by x^k: {{2, a}, {0, b}} with k = 1 becomes {{3, a}, {1, b}}. Anything
// but a filled list comes back as it is.
alg_expr_node* polynomial_times_x_to_the_i(alg_expr_node* cl, int k) {
    if (!cl || cl->tag != TAG_LIST || cl->count == 0) return cl;
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node* pair : opvec::operands(cl)) {
        alg_expr_node* e = alg_expression_plus_expression(alg_copy(pair->first), alg_from_long(k));
        alg_append(out, alg_create_binary(TAG_LIST, e, alg_copy(pair->rest->operand)));
    }
    alg_delete(cl);
    return out;
}

// F and G take the top i + 1 coefficients of f and g, both read as degree m. In f*G - g*F the
// powers from x^m up cancel, so the m columns hold the whole row, column j being the coefficient
// of x^j. For x^2 - 3*x + 2 and x^2 - 1, row 0 is {3, -3} and row 1 is {-3, 3}; the determinant 0
// shows the common root 1.
void get_bezout_row(int m, expression_matrix matrix, alg_expr_node* f, alg_expr_node* g, int i, int row) {
    alg_expr_node* F = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* G = alg_create_tagged(TAG_LIST, 0);
    for (int t = 0; t <= i; ++t) {
        F = alg_cl_ex_set_coefficient(F, static_cast<int16_t>(t), alg_cl_ex_coefficient(f, static_cast<int16_t>(m - i + t)));
        G = alg_cl_ex_set_coefficient(G, static_cast<int16_t>(t), alg_cl_ex_coefficient(g, static_cast<int16_t>(m - i + t)));
    }
    alg_expr_node* q = ex_cl_minus_cl(alg_cl_ex_multiply(f, G), alg_cl_ex_multiply(g, F));
    for (int j = 0; j < m; ++j) em_reset_component(matrix, row, j, alg_cl_ex_coefficient(q, static_cast<int16_t>(j)));
    alg_delete(q);
}

expression_matrix bezout_matrix(const alg_expr_node* f, const alg_expr_node* g) {
    const int m = alg_cl_ex_degree(f);
    const int n = alg_cl_ex_degree(g);
    if (m < n) return bezout_matrix(g, f);
    expression_matrix matrix = new_expression_matrix(m, m);
    // With degrees m > n, the first m - n rows are g, x*g and so on, and the last n are Bezout
    // rows. Degrees 3 and 1 give two shifted rows and one Bezout row.
    const int k = m - n;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < m; ++j) {
            const int d = j - i;
            em_set_component(matrix, i, j, d >= 0 && d <= n ? alg_cl_ex_coefficient(g, static_cast<int16_t>(d)) : alg_zero());
        }
    // get_bezout_row reads both lists at degree m, so g is first raised to that degree. It is
    // copied even when k is 0, so that the delete below does not free the caller's list.
    alg_expr_node* shifted = k > 0 ? polynomial_times_x_to_the_i(alg_copy(g), k) : alg_copy(g);
    for (int i = 0; i < n; ++i) get_bezout_row(m, matrix, alg_copy(f), alg_copy(shifted), i, k + i);
    alg_delete(shifted);
    return matrix;
}

alg_expr_node* resultant_using_bezout(alg_expr_node* f, alg_expr_node* g, const alg_expr_node* x) {
    alg_expr_node* a = alg_coefficient_list(f, x);
    alg_expr_node* b = alg_coefficient_list(g, x);
    // For x - a and x - b the matrix is 1 x 1 with the entry b - a, which is zero exactly when the
    // roots agree.
    expression_matrix matrix = bezout_matrix(a, b);
    alg_delete(a);
    alg_delete(b);
    alg_expr_node* det = em_determinant(matrix);
    free_expression_matrix(matrix);
    return det;
}
