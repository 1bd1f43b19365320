/*
 * Answers fMin and fMax in three stages: alg_fmin_fmax_top checks the operands and settles the
 * range, alg_fmin_fmax_main protects the variable and chooses the method, and
 * alg_numeric_fmin_fmax runs the kernel's search. A constant expression is answered directly;
 * otherwise the exact method goes first, unless a precision operand was given, and the numeric
 * search follows when it returns null. Expression and variable are borrowed from the command node,
 * which therefore has to outlive the calculation, while the range ends are copies that the main
 * stage frees.
 */
#include "cas/commands/FminFmax.h"

#include <cstdlib>
#include <vector>

#include "cas/commands/FminFmaxExact.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/FlatBlock.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumericKernelHooks.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "numbers/Cal.h"

namespace {

// A range end (a real or an infinity) as a BCD value.
bool fm_end_value(const alg_expr_node* t, obcd* out) {
    // A copy is approximated, so t stays exact for the caller. The two converters report success
    // differently: 0 for a finite value, 1 for an infinity.
    alg_expr_node* a = alg_approximate(alg_copy(t));
    bool ok = false;
    if (a->tag == TAG_REAL || a->tag == TAG_INTEGER)
        ok = expression_convert_OBCD(a, out) == 0;
    else if (a->tag == TAG_INFINITY || (a->tag == TAG_TIMES && alg_type_is_present(a, TAG_INFINITY)))
        ok = special_convert_OBCD(a, out) == 1;
    alg_delete(a);
    return ok;
}

// Takes f over; the answer {f} stands for an extremum that was not found.
alg_expr_node* fm_unsolved(alg_expr_node* f) { return alg_create_unary(TAG_LIST, f); }

bool fm_is_kind(const alg_expr_node* t, uint8_t tag) { return t->tag == tag; }

bool fm_is_relation(const alg_expr_node* t) {
    return (t->tag >= TAG_EQUAL && t->tag <= TAG_GREATER_EQUAL) || t->tag == 174;
}

// Looks only below t; the caller tests t itself with fm_is_relation.
bool fm_has_relation(const alg_expr_node* t) {
    if (alg_is_leaf(t)) return false;
    for (int i = 1; i <= t->count; ++i) {
        const alg_expr_node* op = alg_operand(t, i);
        if (fm_is_relation(op) || fm_has_relation(op)) return true;
    }
    return false;
}

} // namespace

alg_expr_node* alg_numeric_fmin_fmax(alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* start,
                                     const alg_expr_node* end, int precision, int isMin) {
    {
        // Puts 0 for x in a copy: whatever symbol or constant parameter is left has no number, so
        // the search could not compute f. In a*x^2 the a remains, and the answer is {f}.
        alg_expr_node* probe = alg_copy(f);
        alg_expr_node* zero = alg_zero();
        alg_simple_subst(&probe, x, zero);
        alg_delete(zero);
        const bool free = alg_type_is_present3(probe, TAG_SYMBOL, TAG_CONST, TAG_CONSTN);
        alg_delete(probe);
        if (free) return fm_unsolved(f);
    }
    obcd lower, upper;
    if (!fm_end_value(start, &lower) || !fm_end_value(end, &upper)) return fm_unsolved(f);
    obcd places, point, value;
    Cal_setn_OBC(precision, &places);
    int e;
    {
        // The flat blocks are built from copies, because f is still needed below for the unsolved
        // answer; they end with this scope.
        FlatBlock flatF(alg_copy(f));
        FlatBlock flatX(alg_copy(x));
        e = numericKernelHooks().Fminmax(isMin ? 0 : 1, flatF.p, flatX.p, &lower, &upper, &places, 1,
                                         get_complex_result_ok() ? 2 : 1, &point, &value);
    }
    // The listed codes give {f} instead of an error, code 4 after being raised through do_error.
    // Other codes become an error node, and f is freed.
    switch (e) {
    case 0: break;
    case 3:
    case 14:
    case 18:
    case 27:
    case 29:
    case 65: return fm_unsolved(f);
    case 4: do_error(4); return fm_unsolved(f);
    default: alg_delete(f); return alg_create_error_node(e);
    }
    if (Cal_jdata_OBC(&point) == CERR) {
        alg_delete(f);
        return alg_create_error_node(Cal_werror_OBC(&point));
    }
    alg_delete(f);
    int status = 0;
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_append(list,
               alg_create_binary_nonnumber(TAG_EQUAL, exCreateF(isMin), convert_OBCD_to_expression(value, &status)));
    alg_append(list, alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(x), convert_OBCD_to_expression(point, &status)));
    return list;
}

alg_expr_node* alg_fmin_fmax_main(const alg_expr_node* f, const alg_expr_node* x, alg_expr_node* start,
                                  alg_expr_node* end, bool numericOnly, int precision, int isMin) {
    // The range ends are consumed even when the variable is refused.
    if (alg_expr_node* refused = alg_protect(x)) {
        alg_delete(start);
        alg_delete(end);
        return refused;
    }
    // The guard frees this copy and both ends on every return below, so the results are built from
    // copies and never hold these trees themselves.
    alg_expr_node* held = alg_copy(x);
    ScopedRestore unprotect([held, start, end] {
        alg_unprotect(held);
        alg_delete(held);
        alg_delete(start);
        alg_delete(end);
    });
    // The solves inside number their families from 1; the families of the
    // answer continue from the counter as it was.
    const int counter = get_nconst_number();
    alg_expr_node* result = nullptr;
    // alg_are_same covers the expression that is x itself, which the presence test is not relied
    // on to find.
    if (!alg_is_present(held, f) && !alg_are_same(held, f)) {
        // Constant: its value at every x.
        result = alg_create_tagged(TAG_LIST, 0);
        alg_append(result, alg_create_binary_nonnumber(TAG_EQUAL, exCreateF(isMin), alg_evaluate(alg_copy(f))));
        alg_append(result, alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(held), alg_copy(held)));
    } else if (!numericOnly) {
        result = alg_fmin_fmax_exact(f, held, start, end, isMin);
        if (result) alg_fmin_fmax_renumber(result, counter);
    }
    if (!result) {
        // The exact attempt may have moved the counter, so it is put back before the search.
        set_nconst_number(counter);
        result = alg_numeric_fmin_fmax(alg_copy(f), held, start, end, precision, isMin);
        // The search's "Can't Solve!" leaves the expression as the answer.
        if (result->tag == TAG_ERROR && alg_contains_error_number(result, 27)) {
            alg_delete(result);
            result = fm_unsolved(alg_copy(f));
        }
    }
    return result;
}

alg_expr_node* alg_fmin_fmax_top(alg_expr_node* node, int isMin) {
    if (alg_propagate_error_expression(&node)) return node;
    const int n = node->count;
    if (n != 2 && n != 4 && n != 5) return alg_make_error_expression(node, 45);
    const alg_expr_node* x = alg_operand(node, 2);
    if (!fm_is_kind(x, TAG_SYMBOL)) return alg_make_error_expression(node, 43);
    // The with-operator's conditions on x narrow the range.
    const alg_expr_node* f = node->first;
    // The conditions and f keep pointing into node. For (x^2 | x>1) | x<3 the loop collects x<3,
    // then x>1, and leaves f at x^2.
    std::vector<const alg_expr_node*> conditions;
    while (f->tag == TAG_WITH && f->count == 2) {
        conditions.push_back(alg_operand(f, 2));
        f = f->first;
    }
    const bool piecewise = alg_type_is_present(f, TAG_PIECEWISE) || f->tag == TAG_PIECEWISE;
    for (int i = 1; i <= n; ++i) {
        const alg_expr_node* op = i == 1 ? f : alg_operand(node, i);
        if (op->tag == TAG_LIST || op->tag == TAG_MATRIX) return alg_make_error_expression(node, 43);
    }
    // A piecewise expression is exempt, as its branches carry relations of their own.
    if (!piecewise && (fm_is_relation(f) || fm_has_relation(f))) return alg_make_error_expression(node, 43);
    if (alg_is_explicitly_complex(f)) return alg_make_error_expression(node, get_complex_result_ok() ? 43 : 17);
    int precision = 4;
    if (n == 5) {
        obcd p;
        int16_t places = 0;
        alg_expr_node* a = alg_approximate(alg_copy(alg_operand(node, 5)));
        bool ok = (a->tag == TAG_REAL || a->tag == TAG_INTEGER) && expression_convert_OBCD(a, &p) == 0;
        alg_delete(a);
        if (ok) {
            // Cal_frac_OBC works in place, hence the copy. 2.5 leaves a fraction and is refused;
            // whole numbers from 1 to 9 pass.
            obcd fraction = p;
            Cal_frac_OBC(&fraction);
            ok = Cal_relateq0(&fraction) == REQ && Cal_toshort_OBC(&p, &places) == 0;
        }
        if (!ok || places < 1 || places > 9) return alg_make_error_expression(node, 43);
        precision = places;
    }
    alg_expr_node* start = nullptr;
    alg_expr_node* end = nullptr;
    if (n >= 4) {
        // The ends must be in strictly ascending order: 1 and 3 pass, 3 and 3 give error 43. The
        // BCD values serve only this test; the exact trees are what is passed on.
        obcd s, t;
        const alg_expr_node* a = alg_operand(node, 3);
        const alg_expr_node* b = alg_operand(node, 4);
        if (fm_is_relation(a) || fm_is_relation(b) || alg_is_explicitly_complex(a) || alg_is_explicitly_complex(b) ||
            !fm_end_value(a, &s) || !fm_end_value(b, &t) || Cal_relat(&s, &t) != RLT)
            return alg_make_error_expression(node, 43);
        start = alg_copy(a);
        end = alg_copy(b);
    } else {
        start = alg_minus_infinity();
        end = alg_infinity();
    }
    // A condition can only tighten the range: x>2 turns 0 to 10 into 2 to 10, while x>-1 changes
    // nothing.
    for (const alg_expr_node* c : conditions) alg_reset_st_and_end(c, x, &start, &end);
    alg_expr_node* result = alg_fmin_fmax_main(f, x, start, end, n == 5, precision, isMin);
    // Freed only now, because f, x and the conditions lie inside it.
    alg_delete(node);
    return result;
}
