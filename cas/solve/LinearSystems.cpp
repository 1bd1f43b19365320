/*
 * Turns linear equations with symbolic coefficients into a list of unknown = value.
 * alg_solve_linears fills one matrix row per equation through sl_get_row, em_solve eliminates, and
 * em_backsubstitute judges consistency and computes the values from the last unknown upwards.
 * Matrix columns and the unknown list belong together: an exchange made in one must be made in the
 * other, because answers are matched to names by position at the end. The status travels through
 * these stages and decides which lists the caller still owns. alg_is_linear_system is a separate
 * test on borrowed lists and changes nothing.
 */
#include "cas/solve/LinearSystems.h"

#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Degree.h"
#include "cas/solve/Solve.h"
#include "cas/solve/SystemUnknowns.h"
#include "cas/solve/OperandVectors.h"

namespace {

bool sl_is_zero(const alg_expr_node* e) { return !e || alg_sameas_byte(e, 0); }
bool sl_has_symbol(const alg_expr_node* e) { return e && (e->tag == TAG_SYMBOL || alg_type_is_present(e, TAG_SYMBOL)); }
// Null and non-list nodes count as empty, so alg_is_linear_system answers 0 for them instead of
// walking their operands.
int sl_length(const alg_expr_node* list) { return list && list->tag == TAG_LIST ? list->count : 0; }

// The operands of a list, borrowed, in order.
// Splits the coefficient list of a polynomial of degree at most 1 into the
// coefficients of x^1 and x^0; false for any other exponent.
bool sl_linear_coefficients(alg_expr_node* list, alg_expr_node** c1, alg_expr_node** c0) {
    *c1 = alg_zero();
    *c0 = alg_zero();
    // Both outputs already hold a zero here, so they are valid nodes even when the answer is
    // false. sl_get_row depends on this: it stores c1 and takes over c0 before it looks at the
    // result.
    if (!list || list->tag != TAG_LIST) return false;
    for (alg_expr_node* pair : opvec::operands(list)) {
        const alg_expr_node* e = pair->first;
        if (e->tag != TAG_INTEGER || !(alg_sameas_byte(e, 0) || alg_sameas_byte(e, 1))) return false;
        // The slot still holds the zero set at the start, which must be freed before the copy
        // replaces it. For 3*x + 5 the pair {1, 3} fills c1 and {0, 5} fills c0; an exponent
        // without a pair keeps its zero.
        alg_expr_node*& slot = alg_sameas_byte(e, 1) ? *c1 : *c0;
        alg_delete(slot);
        slot = alg_copy(pair->rest->operand);
    }
    return true;
}

// The conditions on the parameters, each = 0, decided as far as they can
// be: each is solved for its first symbol and the single value it gives is
// substituted into the later ones. A condition that reduces to a nonzero
// constant, or that no value of its symbol satisfies, makes the system
// inconsistent.
bool sl_conditions_consistent(std::vector<alg_expr_node*>& conditions) {
    bool consistent = true;
    std::vector<alg_expr_node*> values;
    for (alg_expr_node*& c : conditions) {
        if (!consistent) break;
        // c refers into the caller's vector, so the rewritten condition stays owned there. With
        // the conditions a - 2 and a - 3, the first gives a = 2, the second turns into -1, and the
        // system is inconsistent.
        for (alg_expr_node* v : values) alg_simple_subst_and_eval(&c, v->first, v->rest->operand);
        c = alg_expand(c);
        if (!sl_has_symbol(c)) {
            if (!alg_is_numeric_zero(c)) consistent = false;
            continue;
        }
        alg_expr_node* symbols = alg_symbol_list(c);
        alg_expr_node* y = alg_copy(symbols->first);
        alg_delete(symbols);
        alg_expr_node* answers = alg_solve(alg_copy(c), y);
        // Only an empty list of answers proves a contradiction. Several answers, or one that still
        // contains y, leave the condition undecided: nothing is substituted and the system still
        // counts as consistent.
        if (answers->tag == TAG_LIST && answers->count == 0) {
            consistent = false;
        } else if (answers->tag == TAG_LIST && answers->count == 1 && answers->first->tag == TAG_EQUAL &&
                   alg_are_same(answers->first->first, y) && !alg_is_present(y, answers->first->rest->operand)) {
            values.push_back(alg_copy(answers->first));
        }
        alg_delete(answers);
        alg_delete(y);
    }
    for (alg_expr_node* v : values) alg_delete(v);
    return consistent;
}

} // namespace

int alg_polynomial_dependence(const alg_expr_node* expr, const alg_expr_node* x) {
    // Negative powers of x count as kernels too: 1/x is no linear term.
    return alg_is_polynomial(expr, x);
}

int alg_is_linear_in_vars(const alg_expr_node* expr, const alg_expr_node* unknowns) {
    for (alg_expr_node* u : opvec::operands(const_cast<alg_expr_node*>(unknowns)))
        if (!alg_polynomial_dependence(expr, u)) return 0;
    return alg_degree_max(expr, unknowns) < 2;
}

int alg_is_linear_system(const alg_expr_node* eqs, const alg_expr_node* unknowns) {
    if (sl_length(eqs) == 0 || sl_length(unknowns) == 0) return 0;
    for (alg_expr_node* u : opvec::operands(const_cast<alg_expr_node*>(unknowns)))
        if (u->tag != TAG_SYMBOL) return 0;
    for (alg_expr_node* e : opvec::operands(const_cast<alg_expr_node*>(eqs)))
        if (!alg_is_linear_in_vars(e, unknowns)) return 0;
    return 1;
}

void sl_get_row(expression_matrix m, int32_t i, const alg_expr_node* eq, const alg_expr_node* unknowns,
                unsigned* status) {
    const std::vector<alg_expr_node*> us = opvec::operands(const_cast<alg_expr_node*>(unknowns));
    const int32_t n = static_cast<int32_t>(us.size());
    alg_expr_node* rest = alg_copy(eq);
    // The unknowns are peeled off one by one, the constant part of each step being the input of
    // the next. 2*x + 3*y - 5 gives 2 and the rest 3*y - 5, then 3 and the rest -5, and the last
    // column receives 5.
    for (int32_t j = 0; j < n; ++j) {
        alg_expr_node* c1 = nullptr;
        alg_expr_node* c0 = nullptr;
        // The order of the two tests matters, since c1 is filled by the first. The second catches
        // products of unknowns: in x*y + 3 the coefficient of x is y, so the row is not linear
        // although x has degree 1.
        const bool linear = sl_linear_coefficients(alg_coefficient_list(rest, us[j]), &c1, &c0) &&
                            !alg_some_are_present(unknowns, c1);
        em_reset_component(m, i, j, c1);
        rest = c0;
        if (!linear) {
            *status = LINEAR_NOT_LINEAR;
            for (int32_t k = j + 1; k < n; ++k) em_reset_component(m, i, k, alg_zero());
            break;
        }
    }
    em_reset_component(m, i, n, alg_distribute(alg_minus_one(), rest));
}

expression_matrix em_backsubstitute(expression_matrix m, unsigned* status, alg_expr_node* unknowns) {
    const int32_t n = sl_length(unknowns);
    const int32_t rhs = n;
    *status = LINEAR_UNIQUE;
    // Diagonal repair: a later nonzero column of the row moves onto it.
    for (int32_t i = 0; i + 1 < n && i < m.rows; ++i) {
        if (!sl_is_zero(em_component(m, i, i))) continue;
        for (int32_t j = i + 1; j < n; ++j) {
            if (sl_is_zero(em_component(m, i, j))) continue;
            em_swap_columns(m, i, j);
            // The names follow their columns; without this swap the values would later be paired
            // with the wrong unknowns.
            alg_list_swap(unknowns, i, j);
        }
    }
    std::vector<alg_expr_node*> conditions;
    bool inconsistent = false;
    for (int32_t i = (n < m.rows ? n : m.rows) - 1; i >= 0 && !inconsistent; --i) {
        if (!sl_is_zero(em_component(m, i, i))) continue;
        *status = LINEAR_FAMILY;
        // After the repair a zero on the diagonal means that the later columns of the row are zero
        // too, so the row reads 0 = r. With r = a - 2 that is a condition on a, with r = 3 it
        // cannot hold.
        const alg_expr_node* r = em_component(m, i, rhs);
        if (sl_is_zero(r)) continue;
        if (sl_has_symbol(r)) conditions.push_back(alg_copy(r));
        else inconsistent = true;
    }
    for (int32_t i = n; i < m.rows && !inconsistent; ++i) {
        for (int32_t j = 0; j <= rhs; ++j) {
            const alg_expr_node* e = em_component(m, i, j);
            if (sl_is_zero(e)) continue;
            // Rows below the n-th have no unknown left to determine, so each entry has to vanish:
            // one with a symbol becomes a condition, a nonzero number ends the analysis.
            if (sl_has_symbol(e)) {
                conditions.push_back(alg_copy(e));
                *status = LINEAR_FAMILY;
            } else {
                inconsistent = true;
                break;
            }
        }
    }
    if (!inconsistent && !conditions.empty()) inconsistent = !sl_conditions_consistent(conditions);
    for (alg_expr_node* c : conditions) alg_delete(c);
    if (inconsistent) {
        *status = LINEAR_NO_SOLUTION;
        return m;
    }
    expression_matrix values = new_expression_matrix(n, 1);
    const std::vector<alg_expr_node*> us = opvec::operands(unknowns);
    // Values are found bottom up because row i needs those of the later unknowns. From 2*x + y = 5
    // and 3*y = 6 comes y = 2 first, then x = (5 - 1*2)/2 = 3/2.
    for (int32_t i = n - 1; i >= 0; --i) {
        if (i >= m.rows || sl_is_zero(em_component(m, i, i))) {
            // A free unknown stands for itself.
            em_set_component(values, i, 0, alg_copy(us[static_cast<size_t>(i)]));
            continue;
        }
        alg_expr_node* sum = alg_copy(em_component(m, i, rhs));
        for (int32_t j = i + 1; j < n; ++j) {
            const alg_expr_node* a = em_component(m, i, j);
            if (sl_is_zero(a)) continue;
            sum = alg_comden(alg_expression_minus_expression(
                sum, alg_expression_times_expression(alg_copy(a), alg_copy(em_component(values, j, 0)))));
        }
        em_set_component(values, i, 0,
                         alg_comden(alg_expression_divided_by_expression(sum, alg_copy(em_component(m, i, i)))));
    }
    free_expression_matrix(m);
    return values;
}

expression_matrix em_solve(expression_matrix m, unsigned* status, alg_expr_node* unknowns) {
    zero_rows_to_bottom(m);
    fraction_free_gauss(m, unknowns);
    return em_backsubstitute(m, status, unknowns);
}

alg_expr_node* alg_solve_linears(alg_expr_node* eqs, alg_expr_node* unknowns, unsigned* status) {
    const int32_t rows = sl_length(eqs);
    const int32_t n = sl_length(unknowns);
    if (rows < n) {
        *status = LINEAR_TOO_FEW_EQUATIONS;
        alg_delete(unknowns);
        return eqs;
    }
    *status = LINEAR_UNIQUE;
    expression_matrix m = new_expression_matrix(rows, n + 1);
    int32_t i = 0;
    for (alg_expr_node* eq : opvec::operands(eqs)) {
        sl_get_row(m, i++, eq, unknowns, status);
        if (*status == LINEAR_NOT_LINEAR) {
            free_expression_matrix(m);
            alg_delete(eqs);
            return alg_create_tagged(TAG_LIST, 0);
        }
    }
    alg_delete(eqs);
    m = em_solve(m, status, unknowns);
    alg_expr_node* result = alg_create_tagged(TAG_LIST, 0);
    if (*status != LINEAR_NO_SOLUTION) {
        int32_t j = 0;
        // The list is read after em_solve on purpose: column exchanges have reordered it, and
        // entry j now names the value in row j.
        for (alg_expr_node* u : opvec::operands(unknowns))
            alg_append(result, alg_create_binary(TAG_EQUAL, alg_copy(u), em_extract_component(m, j++, 0)));
    }
    free_expression_matrix(m);
    alg_delete(unknowns);
    return result;
}
