/*
 * Finds the eigenvalues of a numeric matrix by the cheapest route that gives all of them.
 * alg_eigvl_main unpacks the command's argument; alg_eigvl_top validates the matrix, answers from
 * its diagonal when that suffices, and otherwise lets eig_symbolic solve the characteristic
 * polynomial. If that route returns null or fails with error 15, and directly above
 * kSymbolicLimit, alg_eigvl_top2 runs the iteration instead. Both computed routes clean the
 * values, put the complex-result setting back, refuse complex values in real mode and sort, in
 * that order. Trees usually change owner when passed on, so a caller that still needs one passes a
 * copy.
 */
#include "cas/linalg/Eigenvalues.h"

#include <utility>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/calculus/Derivative.h"
#include "cas/commands/CheckSolveAnswers.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/ApproxType.h"
#include "cas/linalg/Determinant.h"
#include "cas/linalg/EigenIteration.h"
#include "cas/linalg/MatrixAccess.h"
#include "cas/linalg/MatrixScans.h"
#include "cas/solve/Solve.h"
#include "numbers/CalRounding.h"

namespace {

// The symbolic path solves the characteristic polynomial up to this size.
constexpr int kSymbolicLimit = 6;

// complex_result_ok set for one eigenvalue computation, put back on every
// way out; whether it was set here decides the real-mode check.
class ComplexResults {
public:
    // set_ records that the setting was off on entry, which is what this code treats as real mode.
    // If it was already on, nothing is changed here and nothing is put back later.
    ComplexResults() : set_(!get_complex_result_ok()) {
        if (set_) set_complex_result_ok(1);
    }
    ~ComplexResults() { restore(); }
    ComplexResults(const ComplexResults&) = delete;
    ComplexResults& operator=(const ComplexResults&) = delete;
    // Runs once by explicit call and again from the destructor; done_ keeps the second run from
    // touching the setting. The return value is the state found on entry, so it stays the same
    // however often this is called.
    bool restore() {
        if (set_ && !done_) set_complex_result_ok(0);
        done_ = true;
        return set_;
    }

private:
    bool set_;
    bool done_ = false;
};

// The polynomial variable "0X", a name no user variable can have,
// protected while it exists.
class PolynomialVariable {
public:
    PolynomialVariable() : x_(exCreateSymbol("0X")) { alg_delete(alg_protect(x_)); }
    ~PolynomialVariable() {
        alg_unprotect(x_);
        alg_delete(x_);
    }
    PolynomialVariable(const PolynomialVariable&) = delete;
    PolynomialVariable& operator=(const PolynomialVariable&) = delete;
    const alg_expr_node* get() const { return x_; }

private:
    alg_expr_node* x_;
};

alg_expr_node* eig_final_error(alg_expr_node* m, int code) {
    alg_expr_node* e = alg_delete_and_error(m, code);
    e->flags |= ALG_FINAL;
    return e;
}

// A single element that is not of an approximable type rejects the whole matrix, which
// alg_eigvl_top reports as error 43.
bool eig_all_approx(const alg_expr_node* m) {
    for (int i = 1; i <= m->count; ++i) {
        const alg_expr_node* row = alg_operand(m, i);
        for (int j = 1; j <= row->count; ++j)
            if (!alg_is_approx_type(alg_operand(row, j))) return false;
    }
    return true;
}

// A complex result in real mode: error 17 with the codes of the error
// elements merged in.
alg_expr_node* eig_real_mode_check(alg_expr_node* list, bool wasReal) {
    // wasReal is the result of ComplexResults::restore(). With complex results allowed on entry,
    // or with a list free of complex values, the list passes through untouched.
    if (!wasReal || !alg_is_explicitly_complex(list)) return list;
    alg_expr_node* e = alg_create_error_node(17);
    for (int i = 1; i <= list->count; ++i) {
        const alg_expr_node* x = alg_operand(list, i);
        if (x->tag == TAG_ERROR) e = alg_accumulate_error_nodes(alg_copy(x), e);
    }
    alg_delete(list);
    return e;
}

// The parts of a number as BCD values; false for what is no number. An
// infinity gives its sign in *infinite.
bool eig_parts(const alg_expr_node* x, obcd* re, obcd* im, bool* complex, int* infinite) {
    *complex = false;
    *infinite = 0;
    *im = real_0();
    if (alg_is_infinity(x)) return (*infinite = 1), true;
    if (alg_is_minus_infinity(x)) return (*infinite = -1), true;
    int failed = 0;
    // The first operand is the real part and the second the imaginary part. *complex is set only
    // after the real part was read without failure.
    if (x->tag == TAG_COMPLEX && x->count == 2) {
        *re = alg_approx_value(x->first, &failed);
        if (failed) return false;
        *im = alg_approx_value(x->rest->operand, &failed);
        *complex = true;
        return !failed;
    }
    if (!alg_is_non_complex_number(x)) return false;
    *re = alg_approx_value(x, &failed);
    return !failed;
}

// Whether a ranks below b in the descending order.
bool eig_below(const alg_expr_node* a, const alg_expr_node* b) {
    obcd ar, ai, br, bi;
    bool ac, bc;
    int ainf, binf;
    // Anything that is no number never ranks below or above another element, so alg_complex_sortd
    // leaves it at its index.
    if (!eig_parts(a, &ar, &ai, &ac, &ainf) || !eig_parts(b, &br, &bi, &bc, &binf)) return false;
    // Infinities are settled first because eig_parts leaves the real part unset for them. Minus
    // infinity is below everything but itself, and everything but plus infinity is below plus
    // infinity.
    if (ainf || binf) return (ainf == -1 && binf != -1) || (binf == 1 && ainf != 1);
    if (ac && bc) return real_is_less(ar, br) || (real_is_equal(ar, br) && real_is_less(ai, bi));
    // With equal real parts the complex number is the lower one whatever the sign of its imaginary
    // part: 2+3i and 2-3i both rank below 2. The next case is the mirror image, so a real needs a
    // strictly smaller real part to rank below a complex.
    if (ac) return !real_is_greater(ar, br);
    if (bc) return real_is_less(ar, br);
    return real_is_less(ar, br);
}

// Works on one element and consumes it. With the 1E-6 tolerance, 2+1E-9i becomes the real 2, while
// 1E-9+3i stays complex with a real part of exactly 0.
alg_expr_node* eig_clean(alg_expr_node* x) {
    x = alg_approximate(x);
    if (x->tag == TAG_COMPLEX && x->count == 2 && x->first->tag == TAG_REAL && x->rest->operand->tag == TAG_REAL) {
        const obcd re = alg_real_of(x->first), im = alg_real_of(x->rest->operand);
        if (is_tiny(im)) {
            alg_delete(x);
            return exCreateReal(is_tiny(re) ? real_0() : re);
        }
        if (is_tiny(re)) alg_set_real(x->first, real_0());
        return x;
    }
    if (x->tag == TAG_REAL) {
        obcd v = alg_real_of(x);
        // Only a tiny fractional part is cut: 3.0000004 becomes 3, but 2.9999997 has the
        // fractional part 0.9999997 and stays as it is.
        if (!real_is_integer(v) && is_tiny(real_fp(v))) {
            Cal_int_OBC(&v);
            check_real_error(v);
            alg_set_real(x, v);
        }
    }
    return x;
}

// The right side of each solution equation, or null when one is no
// equation of the variable with a numeric value.
alg_expr_node* eig_values_of(const alg_expr_node* solutions, const alg_expr_node* x) {
    // One solution of another form discards the whole list, since a partial set of eigenvalues
    // would be wrong; eig_symbolic then returns null and the iteration answers.
    alg_expr_node* values = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; i <= solutions->count; ++i) {
        const alg_expr_node* s = alg_operand(solutions, i);
        if (s->tag != TAG_EQUAL || s->count != 2 || !alg_are_same(s->first, x) ||
            !(alg_is_number(s->rest->operand) || alg_is_infinity(s->rest->operand) ||
              alg_is_minus_infinity(s->rest->operand))) {
            alg_delete(values);
            return nullptr;
        }
        alg_append(values, alg_copy(s->rest->operand));
    }
    return values;
}

// The list must not be empty, because each copy is taken from its last element. A count of 0
// leaves it unchanged.
void eig_repeat_last(alg_expr_node* list, int copies) {
    for (int k = 0; k < copies; ++k) alg_append(list, alg_copy(alg_last(list)));
}

// The full list of n solutions from the solve, or null when it cannot be
// made (the numeric path then answers). solutions consumed.
alg_expr_node* eig_complete(alg_expr_node* solutions, const alg_expr_node* p, const alg_expr_node* x, int n) {
    if (n == 3) solutions = alg_check_solve_ans(solutions, alg_copy(p), x);
    if (!solutions || solutions->tag != TAG_LIST || solutions->count == 0) {
        alg_delete(solutions);
        return nullptr;
    }
    const int count = solutions->count;
    // For small n the missing multiplicity is given to the last solution: n = 3 with x=1, x=4
    // becomes 1, 4, 4. The order of the solutions therefore matters, and for n = 3 it is the one
    // alg_check_solve_ans leaves.
    if (n <= 3) {
        if (count > n) {
            alg_delete(solutions);
            return nullptr;
        }
        eig_repeat_last(solutions, n - count);
        return solutions;
    }
    if (count == n) return solutions;
    // A single distinct root must carry the full multiplicity, so no derivative is needed: (x-2)^4
    // gives x=2 once, and three copies are added.
    if (count == 1) {
        const alg_expr_node* s = solutions->first;
        if (s->tag != TAG_EQUAL || !alg_are_same(s->first, x)) {
            alg_delete(solutions);
            return nullptr;
        }
        eig_repeat_last(solutions, n - 1);
        return solutions;
    }
    // Several roots but too few: the derivative test decides which ones repeat. The tolerances are
    // tried in the order 1E-10, 1E-18, 1E-6, and the first that yields exactly n entries wins.
    // Each try works on a copy because alg_change_ans_double consumes its list.
    for (int mode = 1; mode <= 3; ++mode) {
        alg_expr_node* doubled = alg_change_ans_double(alg_copy(solutions), p, x, mode);
        if (doubled->count == n) {
            alg_delete(solutions);
            return doubled;
        }
        alg_delete(doubled);
    }
    alg_delete(solutions);
    return nullptr;
}

// The symbolic path: null when the numeric path must answer.
alg_expr_node* eig_symbolic(const alg_expr_node* m, const alg_expr_node* p, int n) {
    // This is a new symbol, but it has the same name as the one p was built with, so the two match
    // in the solve and in eig_values_of.
    PolynomialVariable x;
    ComplexResults complex;
    alg_expr_node* eq = alg_create_binary_nonnumber(TAG_EQUAL, alg_exact(alg_copy(p)), alg_zero());
    alg_expr_node* solutions = alg_solve(eq, x.get());
    // An error goes back as the result and not as null; alg_eigvl_top replaces only error 15 by
    // the numeric route and returns the others to its caller.
    if (solutions->tag == TAG_ERROR) return solutions;
    solutions = alg_approximate(solutions);
    solutions = eig_complete(solutions, p, x.get(), n);
    if (!solutions) return nullptr;
    alg_expr_node* values = eig_values_of(solutions, x.get());
    alg_delete(solutions);
    if (!values) return nullptr;
    // Polishing comes before cleaning so that the tolerances are applied to the refined values. m
    // is only borrowed here, which leaves it available for the numeric route.
    values = alg_polish_eigenvalues(m, n, values);
    values = alg_rset_eigval_with_marume(values);
    values = eig_real_mode_check(values, complex.restore());
    if (values->tag != TAG_LIST) return values;
    return alg_complex_sortd(values);
}

// Expects a square matrix. Each nonzero element off the diagonal rules out one of the two shapes,
// so a diagonal matrix keeps both flags and also counts as triangular.
bool eig_is_triangular(const alg_expr_node* m) {
    const int n = alg_mat_rows(m);
    bool upper = true, lower = true;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            if (i == j || alg_is_numeric_zero(alg_mat_entry(m, i, j))) continue;
            if (i > j) upper = false;
            else lower = false;
        }
    return upper || lower;
}

} // namespace

alg_expr_node* alg_rset_eigval_with_marume(alg_expr_node* list) {
    if (!list || list->tag != TAG_LIST) return list;
    alg_map1(&list, eig_clean);
    return list;
}

// Each solution is copied once, then once more for each successive derivative that vanishes at it.
// For P = (x-2)^3 at 2, P' and P'' are 0 and add two copies, and P''' = 6 no longer holds x and
// ends the loop, giving three entries. P itself is not evaluated, as its solutions are taken as
// given.
alg_expr_node* alg_change_ans_double(alg_expr_node* solutions, const alg_expr_node* p, const alg_expr_node* x,
                                     int mode) {
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    auto within = [mode](obcd v) {
        return mode == 1 ? is_more_tiny(v) : mode == 2 ? is_very_tiny(v) : is_tiny(v);
    };
    for (int i = 1; i <= solutions->count; ++i) {
        const alg_expr_node* s = alg_operand(solutions, i);
        alg_append(out, alg_copy(s));
        if (s->tag != TAG_EQUAL || s->count != 2) continue;
        alg_expr_node* d = alg_copy(p);
        for (;;) {
            CASBreakCheck0();
            d = alg_derivative(d, x);
            // A constant derivative ends the search; this bounds the loop by the degree of P.
            if (!alg_is_present(x, d)) break;
            alg_expr_node* v = alg_copy(d);
            alg_safe_subst_and_eval(&v, x, s->rest->operand);
            v = alg_approximate(v);
            bool zero = false;
            // An approximated value of any other form counts as not zero and ends the repetition.
            // A complex value must have both parts within the tolerance.
            if (v->tag == TAG_REAL) zero = within(alg_real_of(v));
            else if (v->tag == TAG_INTEGER) zero = alg_is_numeric_zero(v);
            else if (v->tag == TAG_COMPLEX && v->count == 2 && v->first->tag == TAG_REAL &&
                     v->rest->operand->tag == TAG_REAL)
                zero = within(alg_real_of(v->first)) && within(alg_real_of(v->rest->operand));
            alg_delete(v);
            if (!zero) break;
            alg_append(out, alg_copy(s));
        }
        alg_delete(d);
    }
    alg_delete(solutions);
    return out;
}

alg_expr_node* alg_complex_sortd(alg_expr_node* list) {
    if (!list || list->tag != TAG_LIST || list->count < 2) return list;
    std::vector<alg_expr_node*> xs;
    for (int i = 1; i <= list->count; ++i) xs.push_back(alg_operand(list, i));
    // Exchanges until no earlier element ranks below a later one; the bound
    // only guards against an order that is not transitive.
    const size_t n = xs.size();
    // Each round makes at most one exchange and starts over from the front: 1, 3, 2 becomes 3, 1,
    // 2, then 3, 2, 1, and the third round finds nothing to do.
    for (size_t rounds = 0; rounds < n * n * n + 8; ++rounds) {
        bool swapped = false;
        for (size_t i = 0; i < n && !swapped; ++i)
            for (size_t j = i + 1; j < n && !swapped; ++j)
                if (eig_below(xs[i], xs[j])) {
                    std::swap(xs[i], xs[j]);
                    swapped = true;
                }
        if (!swapped) break;
    }
    // Only the list node goes; its elements live on in xs and are handed to the new list in sorted
    // order.
    alg_free_node_shell(list);
    alg_expr_node* sorted = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node* x : xs) alg_append(sorted, x);
    return sorted;
}

int alg_compare_complex(const alg_expr_node* a, const alg_expr_node* b) {
    obcd ar, ai, br, bi;
    bool ac, bc;
    int ainf, binf;
    if (!eig_parts(a, &ar, &ai, &ac, &ainf) || !eig_parts(b, &br, &bi, &bc, &binf)) return 0;
    if (real_is_less(ar, br)) return -1;
    if (real_is_greater(ar, br)) return 1;
    // The real parts are equal here and just one side is complex, so the sign of its imaginary
    // part decides: 2+3i against 2 gives 1, and 2 against 2+3i gives -1. This differs from
    // eig_below, which puts the real number first in both directions.
    if (ac != bc) {
        const obcd im = ac ? ai : bi;
        if (is_tiny(im)) return 0;
        const int sign = real_is_less(im, real_0()) ? -1 : 1;
        return ac ? sign : -sign;
    }
    if (real_is_less(ai, bi)) return -1;
    return real_is_greater(ai, bi) ? 1 : 0;
}

// Consumes m. Complex results are switched on because a real matrix can have complex eigenvalues;
// eig_real_mode_check judges them afterwards by the setting found on entry.
alg_expr_node* alg_eigvl_top2(alg_expr_node* m, int n) {
    ComplexResults complex;
    const int evaluateMode = alg_get_evaluate_mode();
    const int angle = alg_get_angle_mode();
    // A local guard, so that both modes are put back on every return below, including the error
    // returns. They stay changed while the values are cleaned and sorted.
    struct Modes {
        int evaluate, angle;
        ~Modes() {
            alg_set_angle_mode(angle);
            alg_set_evaluate_mode(evaluate);
        }
    } restore{evaluateMode, angle};
    if (evaluateMode == 1) alg_set_evaluate_mode(0);
    if (angle != 1) alg_set_angle_mode(1);
    int stalled = 0;
    alg_expr_node* values = Complex_QR_2(alg_approximate(m), n, &stalled);
    // A stalled iteration still returns the eigenvalues it had found. Such a partial list is
    // turned into an error and never returned as the answer.
    if (stalled || values->count != n) return alg_delete_and_error(values, 27);
    values = alg_rset_eigval_with_marume(values);
    values = eig_real_mode_check(values, complex.restore());
    if (values->tag != TAG_LIST) return values;
    return alg_complex_sortd(values);
}

// Validation runs from shape to size to elements, and each failure consumes m. n must be the row
// count, since the comparison with the columns is what establishes that the matrix is square.
alg_expr_node* alg_eigvl_top(alg_expr_node* m, int n) {
    if (!m || m->tag != TAG_MATRIX || m->count == 0 || m->first->tag != TAG_MATRIX) return eig_final_error(m, 43);
    if (alg_mat_cols(m) != n) return eig_final_error(m, 9);
    if (!eig_all_approx(m)) return eig_final_error(m, 43);
    if (n == 1) {
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        alg_append(list, alg_approximate(alg_get_mat(m, 1, 1)));
        alg_delete(m);
        return list;
    }
    alg_expr_node* diagonal = alg_create_tagged(TAG_LIST, 0);
    for (int k = 1; k <= n; ++k) alg_append(diagonal, alg_get_mat(m, k, k));
    if (n > kSymbolicLimit) {
        // The characteristic polynomial of a large decimal matrix costs far
        // more than the iteration; only a triangular matrix is answered
        // from its diagonal without it.
        if (eig_is_triangular(m)) {
            alg_delete(m);
            return alg_complex_sortd(alg_approximate(diagonal));
        }
        alg_delete(diagonal);
        return alg_eigvl_top2(m, n);
    }
    alg_expr_node* p;
    alg_expr_node* t;
    {
        PolynomialVariable x;
        // Decimals made exact first: the elimination then divides exactly
        // instead of building ever larger quotients of decimal polynomials.
        alg_expr_node* exact = alg_mat_has_fuzzy(m) ? alg_exact(alg_copy(m)) : alg_copy(m);
        p = alg_expand(alg_minor_mat(alg_expression_minus_expression(alg_ident_e(alg_copy(x.get()), n), exact)));
        // The product of (x - d) over the diagonal elements d. It is built from exact values and
        // expanded like p, so that the two can be compared term by term.
        t = alg_one();
        for (int k = 1; k <= n; ++k)
            t = alg_expression_times_expression(
                t, alg_expression_minus_expression(alg_copy(x.get()), alg_exact(alg_copy(alg_operand(diagonal, k)))));
        t = alg_expand(t);
    }
    // No route is tried after a failed determinant: the error is the answer, and the other trees
    // are released first.
    if (p->tag == TAG_ERROR) {
        alg_delete(t);
        alg_delete(diagonal);
        alg_delete(m);
        return p;
    }
    // If both polynomials agree, the diagonal already holds the eigenvalues. For rows (1, 2), (0,
    // 3) both are x^2-4x+3, giving 3, 1. For rows (1, 2), (2, 1) they are x^2-2x-3 and x^2-2x+1,
    // so the polynomial has to be solved. The test also accepts matrices that become triangular
    // only after reordering rows and columns alike.
    alg_expr_node* difference = alg_expand(alg_expression_minus_expression(alg_copy(p), t));
    const bool triangular = alg_is_numeric_zero(difference);
    alg_delete(difference);
    if (triangular) {
        alg_delete(p);
        alg_delete(m);
        return alg_complex_sortd(alg_approximate(diagonal));
    }
    alg_delete(diagonal);
    // Exact solving of a polynomial with huge coefficients can overflow the
    // machine-size numbers it works with; the iteration has no such limit.
    alg_expr_node* values = nullptr;
    // (Only inside a calculation's frame: an outermost frame would reset the
    // heap that m and p live in.)
    int code = 0;
    if (has_error_set())
        code = alg_run_guarded([&] { values = eig_symbolic(m, p, n); });
    else
        values = eig_symbolic(m, p, n);
    // Error 15 raised during the solve leaves values null and leads to the iteration; any other
    // code is raised again. The next test treats an error 15 that was returned as a node in the
    // same way.
    if (code && code != 15) do_error(code);
    if (values && values->tag == TAG_ERROR && alg_contains_error_number(values, 15)) {
        alg_delete(values);
        values = nullptr;
    }
    if (values) {
        alg_delete(p);
        alg_delete(m);
        return values;
    }
    alg_delete(p);
    // eig_symbolic only borrowed m, so it is still owned here and can be consumed now.
    return alg_eigvl_top2(m, n);
}

alg_expr_node* alg_eigvl_main(alg_expr_node* node) {
    if (node->count != 1) return alg_delete_and_error(node, 45);
    alg_expr_node* m = alg_extract_first(node);
    if (alg_mlv_syntax(m)) {
        alg_delete(m);
        do_error(43);
    }
    return alg_eigvl_top(m, alg_mat_rows(m));
}
