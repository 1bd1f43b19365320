/*
 * Solves a system of nonlinear equations, each read as an expression equal to zero, in stages from
 * cheap to costly. Direct substitution is tried first; if it cannot determine all the unknowns,
 * the equations are reduced in degree, the unknowns are sorted by weight, and the elimination's
 * subsets are solved from the last unknown back to the first. A solution is a list of equations
 * unknown = value, and u = u marks a free unknown. Back-substitution keeps these equations in
 * elimination order, which the reordering functions undo by position, so that order must survive
 * until then. Most helpers consume the trees they are given and return a replacement.
 */
#include "cas/solve/NonlinearSystems.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/EquationToExpression.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/Simplify.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/CommonRoots.h"
#include "cas/solve/Degree.h"
#include "cas/solve/ExpressionCoefficientLists.h"
#include "cas/solve/FloatCleaning.h"
#include "cas/solve/InertForms.h"
#include "cas/solve/IntegerCoefficientLists.h"
#include "cas/solve/LinearSystems.h"
#include "cas/solve/NonlinearElimination.h"
#include "cas/solve/PolynomialGcd.h"
#include "cas/solve/RemoveInert.h"
#include "cas/solve/Solve.h"
#include "cas/solve/SystemUnknowns.h"
#include "cas/solve/VarList.h"
#include "cas/solve/OperandVectors.h"

namespace {

using opvec::Items;

int ns_length(const alg_expr_node* list) { return list && list->tag == TAG_LIST ? list->count : 0; }
bool ns_is_list(const alg_expr_node* e) { return e && e->tag == TAG_LIST; }
bool ns_has_symbol(const alg_expr_node* e) { return e->tag == TAG_SYMBOL || alg_type_is_present(e, TAG_SYMBOL); }
bool ns_has_error(const alg_expr_node* e) { return e->tag == TAG_ERROR || alg_type_is_present(e, TAG_ERROR); }
bool ns_is_identity(const alg_expr_node* eq) { return eq->tag == TAG_EQUAL && alg_are_same(eq->first, eq->rest->operand); }

alg_expr_node* ns_identity(const alg_expr_node* u) { return alg_create_binary(TAG_EQUAL, alg_copy(u), alg_copy(u)); }

// e with every equation symbol = value of the solution put in, evaluated.
alg_expr_node* ns_substitute(alg_expr_node* e, const alg_expr_node* solution) {
    // Identities are passed over because replacing u by itself changes nothing, and entries that
    // are not of the form symbol = value have nothing to put in.
    for (alg_expr_node* eq : opvec::operands(solution))
        if (eq->tag == TAG_EQUAL && eq->first->tag == TAG_SYMBOL && !ns_is_identity(eq))
            alg_simple_subst_and_eval(&e, eq->first, eq->rest->operand);
    return e;
}

bool ns_contains_tree(const Items& items, const alg_expr_node* e) {
    for (alg_expr_node* i : items)
        if (alg_are_same(i, e)) return true;
    return false;
}

// The unknowns protected for the duration of a solve, released at its end
// so that repeated solves leave the protection table as they found it.
class ProtectedUnknowns {
public:
    ~ProtectedUnknowns() {
        for (alg_expr_node* u : protected_) {
            // The unknown is unprotected while the copy still exists, then the copy is freed.
            alg_unprotect(u);
            alg_delete(u);
        }
    }
    void alg_protect_vars(const alg_expr_node* unknowns) {
        for (alg_expr_node* u : opvec::operands(unknowns)) {
            // Unknowns that were protected beforehand are skipped and not recorded, so the
            // destructor does not lift a protection this object did not set. A name listed twice
            // is likewise recorded once.
            if (u->tag != TAG_SYMBOL || !alg_is_unprotected(u)) continue;
            // A tree coming back from alg_protect means that it refused; it is freed and the
            // unknown is not recorded.
            alg_expr_node* refused = alg_protect(u);
            if (refused) alg_delete(refused);
            else protected_.push_back(alg_copy(u));
        }
    }

private:
    Items protected_;
};

// The total degree of e in the unknowns.
int ns_total_degree(const alg_expr_node* e, const alg_expr_node* unknowns) { return alg_degree(e, unknowns); }

alg_expr_node* ns_solve_one(alg_expr_node* eq, const alg_expr_node* v, int shared) {
    int status = 0;
    // The status is dropped; callers judge the outcome with alg_check_solution instead.
    return alg_sssv_solve_poly(eq, v, shared, &status);
}

} // namespace

// Counts contradictions such as 3 = 0. An equation with a parameter, such as a - 1, is left out
// because it may hold for some a, and one that cleans to zero holds anyway.
int number_constant_equations(const alg_expr_node* eqs, const alg_expr_node* unknowns) {
    int count = 0;
    for (alg_expr_node* e : opvec::operands(eqs))
        if (!alg_some_are_present(unknowns, e) && !ns_has_symbol(e) && !alg_cleans_to_zero(e)) ++count;
    return count;
}

int alg_check_solution(const alg_expr_node* values, const alg_expr_node* eq) {
    if (!ns_is_list(values) || values->count == 0) return 0;
    const alg_expr_node* first = values->first;
    if (first->tag == TAG_ERROR) return 0;
    // The equation itself handed back as the first entry means the solver got nowhere; any other
    // entry that is not an error is accepted.
    return first->tag == TAG_EQUAL || !alg_are_same(first, eq);
}

// Combines each value with each solution: {x = 1, x = 2} and {{y = 3}, {y = 4}} give four
// solutions, starting with {x = 1, y = 3}. With no solutions yet, each value starts one. The new
// equation goes to the front, where alg_solve_next_eqn looks for it.
alg_expr_node* alg_add_single_var_solutions(alg_expr_node* values, alg_expr_node* solutions) {
    const Items vs = opvec::take(values);
    const Items old = opvec::take(solutions);
    Items out;
    for (alg_expr_node* v : vs) {
        if (old.empty()) {
            out.push_back(opvec::make_list({alg_copy(v)}));
            continue;
        }
        for (alg_expr_node* s : old) {
            alg_expr_node* n = opvec::make_list({alg_copy(v)});
            for (alg_expr_node* eq : opvec::operands(s)) alg_append(n, alg_copy(eq));
            out.push_back(n);
        }
    }
    for (alg_expr_node* v : vs) alg_delete(v);
    for (alg_expr_node* s : old) alg_delete(s);
    return opvec::make_list(out);
}

// Extends solution i alone. The first value replaces it in place and the others go to the end:
// values p, q on {{a}, {b}} with i = 0 give {{p, a}, {b}, {q, a}}. The positions of the other
// solutions do not move, which the loop in alg_solve_next_eqn relies on.
alg_expr_node* alg_add_solution_for_index(alg_expr_node* values, alg_expr_node* solutions, int i) {
    Items vs = opvec::take(values);
    Items sols = opvec::take(solutions);
    // Without values or with an index out of range, the solutions come back unchanged and the
    // values are freed.
    if (vs.empty() || i < 0 || i >= static_cast<int>(sols.size())) {
        for (alg_expr_node* v : vs) alg_delete(v);
        return opvec::make_list(sols);
    }
    alg_expr_node* base = sols[static_cast<size_t>(i)];
    for (size_t k = 1; k < vs.size(); ++k) {
        alg_expr_node* n = opvec::make_list({vs[k]});
        for (alg_expr_node* eq : opvec::operands(base)) alg_append(n, alg_copy(eq));
        sols.push_back(n);
    }
    alg_expr_node* n = opvec::make_list({vs[0]});
    for (alg_expr_node* eq : opvec::operands(base)) alg_append(n, alg_copy(eq));
    alg_delete(base);
    sols[static_cast<size_t>(i)] = n;
    return opvec::make_list(sols);
}

alg_expr_node* alg_solve_next_eqn(alg_expr_node* eq, alg_expr_node* solutions, const alg_expr_node* unknowns) {
    alg_expr_node* vars = alg_symbol_list_of_var_in_eqn(eq, unknowns);
    // An equation in one unknown is solved on its own and its values are combined with all the
    // solutions found so far.
    if (vars->count == 1) {
        const alg_expr_node* v = vars->first;
        for (alg_expr_node* s : opvec::operands(solutions))
            if (s->count > 0 && s->first->tag == TAG_EQUAL && alg_are_same(s->first->first, v)) {
                alg_delete(vars);
                alg_delete(eq);
                return solutions;
            }
        alg_expr_node* values = ns_solve_one(alg_copy(eq), v, 0);
        if (alg_check_solution(values, eq)) solutions = alg_add_single_var_solutions(values, solutions);
        else alg_delete(values);
    } else if (vars->count > 1) {
        // The count and lengths are taken before the loop because extending a solution may append
        // more at the end; those are already complete for this equation and must not be visited
        // again.
        const int count = ns_length(solutions);
        std::vector<int> lengths;
        for (alg_expr_node* s : opvec::operands(solutions)) lengths.push_back(s->count);
        bool extended = false;
        for (int i = 0; i < count; ++i) {
            // With x + y - 3 and the solutions {x = 1} and {x = 2}, one unknown is left each time,
            // giving {y = 2, x = 1} and {y = 1, x = 2}. If several unknowns or none remain, the
            // solution is not extended.
            alg_expr_node* q = ns_substitute(alg_copy(eq), alg_operand(solutions, i + 1));
            alg_expr_node* left = alg_symbol_list_of_var_in_eqn(q, unknowns);
            if (left->count == 1) {
                alg_expr_node* values = ns_solve_one(alg_copy(q), left->first, 1);
                if (alg_check_solution(values, q)) {
                    solutions = alg_add_solution_for_index(values, solutions, i);
                    extended = true;
                } else {
                    alg_delete(values);
                }
            }
            alg_delete(left);
            alg_delete(q);
        }
        // Only solutions this equation extended go on.
        if (extended) {
            Items kept;
            int k = 0;
            for (alg_expr_node* s : opvec::take(solutions)) {
                // Solutions past the old count were appended by the extension, so their earlier
                // length is set one lower and they pass the test below.
                const int before = k < count ? lengths[static_cast<size_t>(k)] : s->count - 1;
                ++k;
                if (s->count > before) kept.push_back(s);
                else alg_delete(s);
            }
            solutions = opvec::make_list(kept);
        }
    }
    alg_delete(vars);
    alg_delete(eq);
    return solutions;
}

// Returns the solutions when the method succeeds and eqs itself when it does not, so the caller
// tells the two apart by comparing the result with eqs.
alg_expr_node* alg_solve_by_substitution(alg_expr_node* eqs, const alg_expr_node* unknowns) {
    const int n = ns_length(unknowns);
    if (n == 0) {
        alg_delete(eqs);
        return alg_create_tagged(TAG_LIST, 0);
    }
    const Items list = opvec::operands(eqs);
    std::vector<bool> used(list.size(), false);
    alg_expr_node* sols = alg_create_tagged(TAG_LIST, 0);
    int solved = 0;
    // An equation may have to wait for another. For x + y - 3 and x - 1, the first sweep can use
    // only x - 1, and the second puts x = 1 into x + y - 3 to get y = 2. A sweep without progress
    // ends the search.
    for (int sweep = 0; sweep < n && solved < n; ++sweep) {
        int progress = 0;
        for (size_t i = 0; i < list.size() && solved < n; ++i) {
            if (used[i]) continue;
            alg_expr_node* before = alg_copy(sols);
            sols = alg_solve_next_eqn(alg_copy(list[i]), sols, unknowns);
            // A change in the solution list is the sign that the equation was used; an unchanged
            // list leaves it for the next sweep.
            if (!alg_are_same(before, sols)) {
                ++solved;
                ++progress;
                used[i] = true;
            }
            alg_delete(before);
        }
        if (!progress) break;
    }
    // Every solution must determine every unknown.
    bool complete = solved == n && sols->count > 0;
    for (alg_expr_node* s : opvec::operands(sols))
        if (s->count != n) complete = false;
    if (complete) {
        alg_delete(eqs);
        return sols;
    }
    alg_delete(sols);
    return eqs;
}

// Takes the first unknown in which p and q both have degree d; failing that, the one with the
// highest degree they share. It returns -1 when they share no positive degree.
int alg_find_var_of_highest_degree(const alg_expr_node* p, const alg_expr_node* q, int d, const alg_expr_node* unknowns) {
    int best = -1;
    int highest = 0;
    int i = 0;
    for (alg_expr_node* v : opvec::operands(unknowns)) {
        const int dp = alg_degree(p, v);
        const int dq = alg_degree(q, v);
        if (dp == dq && dp == d) return i;
        if (dp == dq && dp > highest) {
            highest = dp;
            best = i;
        }
        ++i;
    }
    return best;
}

// Cancels the leading terms of two equations of equal total degree. From x^2 + y^2 - 4 and x^2 +
// y^2 - 2*x the difference is -2*x + 4, of degree 1, which replaces q. p is consumed, and the
// result is q or its replacement.
alg_expr_node* alg_try_to_eliminate_sphere(alg_expr_node* p, alg_expr_node* q, const alg_expr_node* unknowns) {
    const int d = ns_total_degree(p, unknowns);
    const int e = ns_total_degree(q, unknowns);
    if (d > 1 && d == e && ns_length(unknowns) > 0) {
        const int k = alg_find_var_of_highest_degree(p, q, d, unknowns);
        if (k >= 0) {
            const alg_expr_node* v = alg_operand(unknowns, k + 1);
            alg_expr_node* P = alg_coefficient_list(alg_copy(p), v);
            alg_expr_node* Q = alg_coefficient_list(alg_copy(q), v);
            alg_expr_node* lp = alg_cl_ex_leading_coefficient(P);
            alg_expr_node* lq = alg_cl_ex_leading_coefficient(Q);
            // The factors used for cross-multiplying must be free of the unknowns, since one that
            // can vanish would bring in roots that q does not have.
            if (!alg_some_are_present(unknowns, lp) && !alg_some_are_present(unknowns, lq)) {
                alg_expr_node* w = ex_cl_minus_cl(alg_cl_multiply_coefficients(Q, lp), alg_cl_multiply_coefficients(P, lq));
                w = alg_polynomial_from_coefficient_list(w, alg_copy(v));
                // The combination is kept only if its total degree really fell; otherwise q stays
                // as it was.
                if (ns_total_degree(w, unknowns) < d) {
                    alg_delete(q);
                    q = w;
                } else {
                    alg_delete(w);
                }
            } else {
                alg_delete(P);
                alg_delete(Q);
                alg_delete(lp);
                alg_delete(lq);
            }
        }
    }
    alg_delete(p);
    return q;
}

namespace {

// The coefficient list in v of the first of the first n equations whose
// coefficients are free of symbols, else of the first equation; *k its
// position, where the equation is freed for the caller's replacement.
alg_expr_node* alg_find_suitable_expression(Items& list, const alg_expr_node* v, size_t n, size_t* k) {
    *k = 0;
    alg_expr_node* cl = nullptr;
    for (size_t i = 0; i < n; ++i) {
        // Symbol-free coefficients are preferred because v then gets a plain number, which
        // simplifies the other equations most.
        alg_expr_node* c = alg_coefficient_list(alg_copy(list[i]), v);
        bool plain = true;
        for (alg_expr_node* pair : opvec::operands(c))
            if (ns_has_symbol(pair->rest->operand)) plain = false;
        if (plain) {
            cl = c;
            *k = i;
            break;
        }
        alg_delete(c);
    }
    if (!cl) cl = alg_coefficient_list(alg_copy(list[0]), v);
    alg_delete(list[*k]);
    // The empty slot must be filled again before the list is read; both paths in
    // alg_try_to_reduce_order do so.
    list[*k] = nullptr;
    return cl;
}

} // namespace

// First lowers degrees pairwise, then removes unknowns that are linear throughout. From x + y - 3
// and x - y - 1, solving for x gives 3 - y and turns the second into 2 - 2*y; solving that for y
// gives 1, and the list ends as x - 2 and y - 1.
alg_expr_node* alg_try_to_reduce_order(alg_expr_node* eqs, const alg_expr_node* unknowns) {
    Items list = opvec::take(eqs);
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            list[j] = alg_try_to_eliminate_sphere(alg_copy(list[i]), list[j], unknowns);
    // Only as many equations as there are unknowns take part in the linear step; further ones stay
    // as they are.
    const size_t n = std::min(list.size(), static_cast<size_t>(ns_length(unknowns)));
    for (alg_expr_node* v : opvec::operands(unknowns)) {
        bool linear = n > 0;
        // A single equation that lacks v, or has it in a higher degree, rules v out.
        for (size_t i = 0; i < n && linear; ++i)
            linear = alg_is_polynomial(list[i], v) && alg_poly_degree(list[i], v) == 1;
        if (!linear) continue;
        size_t k = 0;
        alg_expr_node* cl = alg_find_suitable_expression(list, v, n, &k);
        // Two entries mean both a*v and a constant term b are present; a lone a*v is not solved
        // for.
        bool solveFor = cl->count == 2;
        alg_expr_node* a = alg_cl_ex_coefficient(cl, 1);
        alg_expr_node* b = alg_cl_ex_coefficient(cl, 0);
        if (solveFor) {
            // Solving for v needs a coefficient that cannot vanish.
            alg_expr_node* kernels = alg_var_list(a);
            for (alg_expr_node* u : opvec::operands(kernels)) {
                alg_expr_node* roots = alg_solve(alg_copy(a), u);
                // A coefficient y has the root y = 0, and dividing by it would lose the solutions
                // with y = 0. Several roots, or a result that is not a list, block the division as
                // well.
                const bool vanishes = !ns_is_list(roots) || roots->count > 1 ||
                                      (roots->count == 1 && roots->first->tag == TAG_EQUAL && alg_are_same(roots->first->first, u));
                alg_delete(roots);
                if (vanishes) solveFor = false;
            }
            alg_delete(kernels);
        }
        if (!solveFor) {
            alg_delete(a);
            alg_delete(b);
            // The equation was taken out of the list and its coefficients are all that is left of
            // it, so it is rebuilt from them.
            list[k] = alg_polynomial_from_coefficient_list(cl, alg_copy(v));
            continue;
        }
        alg_delete(cl);
        alg_expr_node* r = alg_simplify(alg_expression_divided_by_expression(b, a));
        // From a*v + b = 0 the value of v is -b/a, while r keeps b/a for the solved equation v +
        // b/a stored below.
        alg_expr_node* minusR = alg_expand(alg_expression_times_expression(alg_minus_one(), alg_copy(r)));
        for (size_t i = 0; i < n; ++i) {
            if (i == k) continue;
            alg_simple_subst_and_eval(&list[i], v, minusR);
            list[i] = alg_simplify_lite(list[i]);
        }
        alg_delete(minusR);
        list[k] = alg_expression_plus_expression(alg_copy(v), r);
    }
    return opvec::make_list(list);
}

alg_expr_node* alg_order_equations_linear_first(alg_expr_node* eqs, const alg_expr_node* unknowns) {
    Items linear;
    Items others;
    // Both groups keep their inner order, so the sorting only moves linear equations ahead of the
    // rest.
    for (alg_expr_node* e : opvec::take(eqs)) (alg_is_linear_in_vars(e, unknowns) ? linear : others).push_back(e);
    linear.insert(linear.end(), others.begin(), others.end());
    return opvec::make_list(linear);
}

// True when at most one equation goes beyond degree 1. The solver passes the opposite as prune, so
// that flag is set from two such equations on.
int alg_check_for_almost_linear(const alg_expr_node* eqs, const alg_expr_node* unknowns) {
    int high = 0;
    for (alg_expr_node* e : opvec::operands(eqs))
        if (alg_degree_max(e, unknowns) > 1) ++high;
    return high <= 1;
}

int alg_eqns_are_polynomial(const alg_expr_node* eqs, const alg_expr_node* unknowns) {
    for (alg_expr_node* e : opvec::operands(eqs))
        for (alg_expr_node* u : opvec::operands(unknowns))
            if (alg_is_present(u, e) && !alg_is_polynomial(e, u)) return 0;
    return 1;
}

int alg_sum_of_degrees(const alg_expr_node* eqs, const alg_expr_node* u, int* count) {
    int sum = 0;
    *count = 0;
    for (alg_expr_node* e : opvec::operands(eqs)) {
        if (!alg_is_present(u, e)) continue;
        // Where e is not a polynomial in u the degree is set to 0, which sends it to *count. For u
        // = x, x^2 + y and sin(x) give the sum 2 and the count 1.
        const int d = alg_is_polynomial(e, u) ? alg_poly_degree(e, u) : 0;
        if (d > 0) sum += d;
        else ++*count;
    }
    return sum;
}

void alg_get_order_by_degree(const alg_expr_node* eqs, const alg_expr_node* unknowns, int16_t* order, int n) {
    std::vector<long> weight(static_cast<size_t>(n), 0);
    int k = 0;
    for (int i = 0; i < n; ++i) {
        int count = 0;
        const int sum = alg_sum_of_degrees(eqs, alg_operand(unknowns, i + 1), &count);
        // The factor 1000 ranks a non-polynomial occurrence above polynomial degrees that add up
        // to less than 1000.
        weight[static_cast<size_t>(i)] = sum + 1000L * count;
        if (count > 0) ++k;
        order[i] = static_cast<int16_t>(i);
    }
    // A bubble sort that puts light unknowns first and heavy ones last, equal weights keeping
    // their order. There is one exception: if a single unknown has non-polynomial occurrences and
    // its weight is exactly 1000, it moves to the front. Weights {4, 1000, 2} give the order {1,
    // 2, 0}.
    for (int end = n; end > 1; --end)
        for (int j = 1; j < end; ++j) {
            const long wj = weight[static_cast<size_t>(order[j])];
            const long wp = weight[static_cast<size_t>(order[j - 1])];
            bool swap;
            if (k == 1 && wj == 1000) swap = true;
            else swap = wj < wp && !(k == 1 && wp == 1000);
            if (swap) std::swap(order[j], order[j - 1]);
        }
}

alg_expr_node* alg_reorder(alg_expr_node* list, const int16_t* order, int n) {
    if (ns_length(list) <= 1) return list;
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    // order[i] names the old position of the new entry i: with order {2, 0, 1}, {x, y, z} becomes
    // {z, x, y}.
    for (int i = 0; i < n; ++i) alg_append(out, alg_copy(alg_operand(list, order[i] + 1)));
    alg_delete(list);
    return out;
}

alg_expr_node* alg_inverse_reorder(alg_expr_node* list, const int16_t* order, int n) {
    // The mapping goes by position and fits only a list with one entry for each unknown; errors
    // and lists of another length pass through unchanged.
    if (!ns_is_list(list) || list->count <= 1 || list->count != n) return list;
    Items items = opvec::take(list);
    Items out(items.size(), nullptr);
    // Undoes alg_reorder: with order {2, 0, 1}, {z, x, y} goes back to {x, y, z}.
    for (int i = 0; i < n; ++i) out[static_cast<size_t>(order[i])] = items[static_cast<size_t>(i)];
    return opvec::make_list(out);
}

alg_expr_node* alg_inv_reorder(alg_expr_node* list, const int16_t* order, int n) {
    if (ns_length(list) <= 1) return list;
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    // Reads order from its end, which gives the reverse of alg_reorder: with order {2, 0, 1}, {x,
    // y, z} becomes {y, x, z}.
    for (int i = 0; i < n; ++i) alg_append(out, alg_copy(alg_operand(list, order[n - 1 - i] + 1)));
    alg_delete(list);
    return out;
}

namespace {

// Every solution of the list (consumed) put back in the user's order of the
// unknowns, the solutions kept in their order.
Items alg_reorder_solutions(alg_expr_node* solutions, const int16_t* order, int n) {
    Items S;
    for (alg_expr_node* a : opvec::take(solutions)) S.push_back(alg_inverse_reorder(a, order, n));
    return S;
}

// The same, the solutions in reverse order.
Items alg_inv_reorder_solutions(alg_expr_node* solutions, const int16_t* order, int n) {
    Items S;
    for (alg_expr_node* a : opvec::take(solutions)) S.insert(S.begin(), alg_inverse_reorder(a, order, n));
    return S;
}

} // namespace

// A single u = u in one of the solutions is enough for 1; the solver then tries a second
// elimination.
int alg_solution_has_identity(const alg_expr_node* solutions) {
    for (alg_expr_node* s : opvec::operands(solutions))
        for (alg_expr_node* eq : opvec::operands(s))
            if (ns_is_identity(eq)) return 1;
    return 0;
}

alg_expr_node* alg_list_remove_zeros(alg_expr_node* list) {
    Items kept;
    for (alg_expr_node* e : opvec::take(list)) {
        // Equations that already hold, if only up to rounding, carry no condition and would get in
        // the way of solving the others.
        if (alg_cleans_to_zero(e)) alg_delete(e);
        else kept.push_back(e);
    }
    return opvec::make_list(kept);
}

alg_expr_node* alg_list_gcd(alg_expr_node* list) {
    Items items = opvec::take(list);
    // An empty list gives 1, and a single item comes back as it is.
    if (items.empty()) return alg_one();
    alg_expr_node* g = items[0];
    for (size_t i = 1; i < items.size(); ++i)
        g = alg_remove_inert(alg_gcd(alg_make_inert_gcd(g), alg_make_inert_gcd(items[i])));
    return g;
}

// Solves the last unknown from its own subset, then goes backwards, putting each partial solution
// into the next subset and branching on each value found. With x + y - 3 and y - 1, y = 1 comes
// first, then 1 + x - 3 gives x = 2 and the solution {x = 2, y = 1}.
alg_expr_node* alg_nonlinear_backsubstitute(alg_expr_node* const* subsets, const alg_expr_node* unknowns, int prune) {
    const int n = ns_length(unknowns);
    int status = 0;
    alg_expr_node* last = alg_operand(unknowns, n);
    alg_expr_node* values = alg_solve_system_single_variable(alg_copy(subsets[n - 1]), last, &status, prune);
    Items partials;
    for (alg_expr_node* v : opvec::take(values)) partials.push_back(opvec::make_list({v}));
    bool found = !partials.empty();
    // The complex values found here are only counted and then freed: they decide between an empty
    // result and the error, and do not become solutions.
    if (partials.empty() && !get_complex_result_ok() && status == 0) {
        // Values that exist only as complex numbers make "No Solution".
        set_complex_result_ok(1);
        int complexStatus = 0;
        alg_expr_node* complexValues = alg_solve_system_single_variable(alg_copy(subsets[n - 1]), last, &complexStatus, prune);
        found = ns_length(complexValues) > 0;
        alg_delete(complexValues);
        set_complex_result_ok(0);
    }
    for (int c = n - 2; c >= 0; --c) {
        const alg_expr_node* u = alg_operand(unknowns, c + 1);
        Items next;
        for (alg_expr_node* s : partials) {
            if (ns_has_error(s)) {
                alg_delete(s);
                continue;
            }
            const alg_expr_node* E = subsets[c];
            // An equation filed one subset further on by the elimination can still contain u, so
            // the next subset stands in when u's own is empty. c + 1 stays in range because c
            // starts at n - 2.
            if (E->count == 0 && alg_is_present(u, subsets[c + 1])) E = subsets[c + 1];
            alg_expr_node* W = ns_substitute(alg_copy(E), s);
            // Looked for before evaluation; one decimal number is enough to have the whole list
            // approximated afterwards.
            const bool reals = alg_type_is_present(W, TAG_REAL);
            W = alg_simplify_lite(alg_evaluate(W));
            if (reals) W = alg_approximate(W);
            // The steps below need a list, so any other result of the evaluation is wrapped in
            // one.
            if (!ns_is_list(W)) W = opvec::make_list({W});
            W = alg_list_remove_zeros(W);
            int st = 0;
            alg_expr_node* hs = alg_solve_system_single_variable(W, u, &st, prune);
            if (st != 0) status = st;
            for (alg_expr_node* h : opvec::operands(hs)) {
                // Each value gets its own copy of the partial solution, and earlier values that
                // depend on u are brought up to date: {y = x + 1} with x = 2 becomes {y = 3}.
                alg_expr_node* l = alg_copy(s);
                if (h->tag == TAG_EQUAL && h->first->tag == TAG_SYMBOL && !ns_is_identity(h))
                    alg_simple_subst_and_eval(&l, h->first, h->rest->operand);
                bool drop = l->tag == TAG_ERROR;
                // A partial solution that already has an equation for this unknown would end up
                // with two, so that branch is dropped.
                if (!drop && h->tag == TAG_EQUAL && h->first->tag == TAG_SYMBOL)
                    for (alg_expr_node* eq : opvec::operands(l))
                        if (eq->tag == TAG_EQUAL && alg_are_same(eq->first, h->first)) drop = true;
                if (drop) {
                    alg_delete(l);
                    continue;
                }
                // An undefined value leaves that unknown free.
                Items eqs = opvec::take(l);
                for (size_t k = 0; k < eqs.size(); ++k)
                    if (eqs[k]->tag == TAG_EQUAL && alg_contains_error_number(eqs[k], 251)) {
                        // The left side is copied first, because freeing the equation frees it
                        // too.
                        alg_expr_node* lhs = alg_copy(eqs[k]->first);
                        alg_delete(eqs[k]);
                        eqs[k] = alg_create_binary(TAG_EQUAL, alg_copy(lhs), lhs);
                    }
                // The newest unknown goes in front, so working from the last unknown to the first
                // leaves the equations in the order of unknowns, as alg_inverse_reorder expects.
                alg_expr_node* candidate = opvec::make_list({alg_copy(h)});
                for (alg_expr_node* eq : eqs) alg_append(candidate, eq);
                // Different branches or repeated roots can lead to the same solution, which is
                // kept once.
                if (ns_contains_tree(next, candidate)) alg_delete(candidate);
                else next.push_back(candidate);
            }
            alg_delete(hs);
            alg_delete(s);
        }
        partials = next;
    }
    if (partials.empty() && (status == 4 || (found && status == 0)))
        return opvec::make_list({alg_create_error_node(18)});
    if (!partials.empty() && status == 4) {
        for (alg_expr_node* s : partials) alg_delete(s);
        return opvec::make_list({alg_create_error_node(18)});
    }
    return opvec::make_list(partials);
}

// Consumes eqs and unknowns. The result is the list of solutions, or the equations when the solver
// gives up with a nonzero status, so a caller must look at *status before reading it as solutions.
alg_expr_node* alg_solve_nonlinears(alg_expr_node* eqs, alg_expr_node* unknowns, int* status) {
    *status = NONLINEAR_OK;
    const int n = ns_length(unknowns);
    if (ns_length(eqs) < n) {
        *status = NONLINEAR_TOO_FEW_EQUATIONS;
        alg_delete(unknowns);
        return eqs;
    }
    // A nonzero constant among the equations rules out a solution before any solving is done.
    if (ns_length(eqs) == 0 || number_constant_equations(eqs, unknowns) > 0) {
        *status = NONLINEAR_NO_SOLUTION;
        alg_delete(unknowns);
        return eqs;
    }
    // The guard releases the unknowns on each return path below, and it has to be in place before
    // the first equation is solved.
    ProtectedUnknowns guard;
    guard.alg_protect_vars(unknowns);
    alg_expr_node* quick = alg_solve_by_substitution(alg_copy(eqs), unknowns);
    // A result equal to eqs is the sign that substitution failed, since that function hands its
    // input back.
    if (ns_length(quick) > 0 && !alg_are_same(quick, eqs)) {
        alg_delete(eqs);
        alg_delete(unknowns);
        return quick;
    }
    alg_delete(quick);
    eqs = alg_order_equations_linear_first(alg_try_to_reduce_order(eqs, unknowns), unknowns);
    // Checked again because the reduction can expose a contradiction: x + y - 1 and x + y - 2
    // become x + y - 1 and -1.
    if (number_constant_equations(eqs, unknowns) > 0) {
        *status = NONLINEAR_NO_SOLUTION;
        alg_delete(unknowns);
        return eqs;
    }
    const int prune = !alg_check_for_almost_linear(eqs, unknowns);
    std::vector<int16_t> order(static_cast<size_t>(n));
    alg_get_order_by_degree(eqs, unknowns, order.data(), n);
    // From here on unknowns is in elimination order; order is kept so that the solutions can be
    // put back into the caller's order.
    unknowns = alg_reorder(unknowns, order.data(), n);
    std::vector<alg_expr_node*> subsets(static_cast<size_t>(n), nullptr);
    int elim = 0;
    alg_nonlinear_elim(alg_copy(eqs), unknowns, subsets.data(), &elim);
    // Setting the slots to null lets the same array serve the second elimination and be freed
    // again after it.
    auto freeSubsets = [&]() {
        for (alg_expr_node*& s : subsets) {
            if (s) alg_delete(s);
            s = nullptr;
        }
    };
    // When the elimination fails, the equations go back to the caller in their reduced form.
    if (elim != 0) {
        *status = elim;
        freeSubsets();
        alg_delete(unknowns);
        return eqs;
    }
    Items S = alg_reorder_solutions(alg_nonlinear_backsubstitute(subsets.data(), unknowns, prune), order.data(), n);
    freeSubsets();
    alg_expr_node* solutions = opvec::make_list(S);
    if (alg_solution_has_identity(solutions)) {
        // A free unknown: a second elimination in the reverse order may
        // determine it.
        alg_expr_node* unknowns2 = alg_create_tagged(TAG_LIST, 0);
        for (int i = n; i >= 1; --i) alg_append(unknowns2, alg_copy(alg_operand(unknowns, i)));
        int elim2 = 0;
        alg_nonlinear_elim(alg_copy(eqs), unknowns2, subsets.data(), &elim2);
        if (elim2 == 0) {
            std::vector<int16_t> reversed(static_cast<size_t>(n));
            // The second run uses the reversed list of unknowns, so its order array is reversed
            // too: {2, 0, 1} becomes {1, 0, 2}. Otherwise values would be put back under the wrong
            // positions.
            for (int i = 0; i < n; ++i) reversed[static_cast<size_t>(i)] = order[static_cast<size_t>(n - 1 - i)];
            Items S2 = alg_inv_reorder_solutions(alg_nonlinear_backsubstitute(subsets.data(), unknowns2, prune),
                                                 reversed.data(), n);
            Items merged;
            // The solutions of both runs are joined, those of the first in front, and error
            // entries from either are left out.
            for (alg_expr_node* a : opvec::take(solutions)) {
                if (a->tag == TAG_ERROR) alg_delete(a);
                else merged.push_back(a);
            }
            for (alg_expr_node* a : S2) {
                if (a->tag == TAG_ERROR) alg_delete(a);
                else merged.push_back(a);
            }
            solutions = opvec::make_list(merged);
        } else {
            *status = elim2;
        }
        freeSubsets();
        alg_delete(unknowns2);
    }
    // The equations had to last until here, since the second elimination works from another copy
    // of them.
    alg_delete(eqs);
    // Unknowns no solution determines are free in every solution.
    if (solutions->count > 0 && ns_is_list(solutions->first) && solutions->first->count > 0 &&
        solutions->first->first->tag != TAG_ERROR) {
        // With the unknowns x and y and a solution {x = 1}, y = y is appended. The first solution
        // decides whether an unknown needs this at all; each solution is then checked for itself,
        // so none gets a second entry.
        for (alg_expr_node* u : opvec::operands(unknowns)) {
            bool named = false;
            for (alg_expr_node* eq : opvec::operands(solutions->first))
                if (eq->tag == TAG_EQUAL && alg_is_present(u, eq->first)) named = true;
            if (named) continue;
            for (alg_expr_node* s : opvec::operands(solutions)) {
                if (!ns_is_list(s)) continue;
                bool has = false;
                for (alg_expr_node* eq : opvec::operands(s))
                    if (eq->tag == TAG_EQUAL && alg_is_present(u, eq->first)) has = true;
                if (!has) alg_append(s, ns_identity(u));
            }
        }
    }
    alg_delete(unknowns);
    return solutions;
}
