/*
 * Simplifies function arguments that contain an integer parameter, a node tagged TAG_CONSTN. One
 * entry point drops a parameter term from sin, cos or tan when it only adds whole periods. The
 * other looks for the single integer that keeps a linear argument between -1 and 1, by solving for
 * both limits and choosing from the two solutions. It returns 1 when the slot has a new node, 0
 * when no integer fits and 2 when nothing was decided; in the last two cases the slot is
 * unchanged.
 */
#include "cas/algebra/PeriodicParameters.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/commands/ConstnParameters.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Degree.h"
#include "cas/solve/Solve.h"
#include "cas/solve/SystemUnknowns.h"

namespace {

// Whether c/period is integer-valued.
bool pp_whole_periods(const alg_expr_node* c, alg_expr_node* period) {
    // A coefficient 4*pi over the period 2*pi gives 2 and passes; 3*pi gives 3/2 and fails.
    alg_expr_node* q = alg_expression_divided_by_expression(alg_copy(c), period);
    const bool whole = alg_is_integer_value(q);
    alg_delete(q);
    return whole;
}

// The right-hand side of the first solution of e = 0 for s, or an error
// node; null when there is none.
alg_expr_node* pp_solve_for(alg_expr_node* e, const alg_expr_node* s) {
    alg_expr_node* sols = alg_solve(e, s);
    if (!sols || sols->tag == TAG_ERROR) return sols;
    alg_expr_node* r = nullptr;
    // Taking the first solution is enough because the caller has checked that the equation is
    // linear in s.
    if (sols->tag == TAG_LIST && sols->count >= 1 && sols->first->tag == TAG_EQUAL && sols->first->count == 2)
        r = alg_copy(sols->first->rest->operand);
    alg_delete(sols);
    return r;
}

bool pp_is_integer(const alg_expr_node* x) { return x && x->tag == TAG_INTEGER; }

// |a - b| < 1.
bool pp_closer_than_one(const alg_expr_node* a, const alg_expr_node* b) {
    alg_expr_node* d = alg_expression_minus_expression(alg_copy(a), alg_copy(b));
    const int c = alg_expression_unsigned_compare_to_one(d);
    alg_delete(d);
    return c == 2;
}

// The value the parameter must take, null when the rule goes on (*none set
// when no integer fits).
alg_expr_node* pp_choose(const alg_expr_node* lo, const alg_expr_node* hi, bool* none) {
    // lo and hi are the parameter values where the argument is -1 and 1; with a negative slope lo
    // is the larger. An integer limit fits by itself, and with the other limit less than 1 away no
    // second integer does. At a distance of 1 or more the choice is open and the result is null.
    if (pp_is_integer(lo)) return pp_closer_than_one(hi, lo) ? alg_copy(lo) : nullptr;
    if (pp_is_integer(hi)) return pp_closer_than_one(lo, hi) ? alg_copy(hi) : nullptr;
    if (!alg_is_number(lo) || !alg_is_number(hi)) return nullptr;
    alg_expr_node* fl = alg_numeric_floor(alg_copy(lo));
    alg_expr_node* fh = alg_numeric_floor(alg_copy(hi));
    // fh is consumed by the negation, which is why only diff and fl are released below.
    alg_expr_node* diff = alg_numeric_add(alg_copy(fl), alg_numeric_neg(fh));
    alg_expr_node* r = nullptr;
    // Limits 1/4 and 3/4 have floors 0 and 0: no integer fits. 1/2 and 3/2 have floors 0 and 1,
    // difference -1, so the value is 0+1 = 1; in reverse order the difference is 1 and the floor
    // of lo, again 1, is the value. Larger differences leave several candidates and give null.
    if (alg_is_numeric_zero(diff)) *none = true;
    else if (alg_is_numeric_one(diff)) r = alg_copy(fl);
    else if (alg_is_numeric_minus_one(diff)) r = alg_numeric_add(alg_copy(fl), alg_one());
    alg_delete(diff);
    alg_delete(fl);
    return r;
}

// The auxiliary symbol of the parameter, protected while it is in use.
class PpAuxSymbol {
public:
    PpAuxSymbol() : symbol_(alg_single_letter_variable('0')) { alg_delete(alg_protect(symbol_)); }
    ~PpAuxSymbol() {
        // Protection is lifted first, while the symbol still exists.
        alg_unprotect(symbol_);
        alg_delete(symbol_);
    }
    PpAuxSymbol(const PpAuxSymbol&) = delete;
    PpAuxSymbol& operator=(const PpAuxSymbol&) = delete;
    const alg_expr_node* get() const { return symbol_; }

private:
    alg_expr_node* symbol_;
};

} // namespace

alg_expr_node* alg_remove_2pi_k(alg_expr_node* n) {
    if (!n || (n->tag != TAG_SIN && n->tag != TAG_COS && n->tag != TAG_TAN) || n->count != 1) return n;
    if (!alg_type_is_present(n->first, TAG_CONSTN) || alg_type_is_present(n, TAG_REAL)) return n;
    alg_expr_node* q = alg_find_system_unknown(n->first);
    alg_expr_node* list = alg_coefficient_list(alg_copy(n->first), q);
    alg_delete(q);
    // The list holds pairs of power and coefficient: x+2*pi*k gives (1, 2*pi) and (0, x). Only a
    // linear term, alone or with a constant term, is accepted.
    if (list->tag != TAG_LIST || list->count < 1 || list->count > 2 || list->first->count != 2 ||
        !alg_is_numeric_one(list->first->first) ||
        (list->count == 2 && !alg_is_numeric_zero(list->rest->operand->first))) {
        alg_delete(list);
        return n;
    }
    const alg_expr_node* c = list->first->rest->operand;
    const bool alone = list->count == 1;
    bool whole = pp_whole_periods(c, n->tag == TAG_TAN ? alg_pi() : alg_two_pi());
    // Without a constant term half a period is enough for sin, since sin(pi*k) is 0 for every
    // integer k; cos(pi*k) changes between 1 and -1.
    if (!whole && alone && n->tag == TAG_SIN) whole = pp_whole_periods(c, alg_pi());
    if (whole) {
        alg_delete(n->first);
        // The constant term is copied because the list is released below. The function is not
        // evaluated here, so sin(2*pi*k) comes back as sin(0).
        n->first = alone ? alg_zero() : alg_copy(list->rest->operand->rest->operand);
        alg_compute_numeric_flag(n);
    }
    alg_delete(list);
    return n;
}

int alg_arc_constn_check_and_subst(alg_expr_node** slot) {
    alg_expr_node* n = *slot;
    const alg_expr_node* a = n->first;
    // Another symbol in the argument would keep the limits from being plain numbers.
    if (get_complex_result_ok() || !alg_has_one_constn(a) || alg_type_is_present(a, TAG_SYMBOL)) return 2;
    PpAuxSymbol s;
    alg_expr_node* copy = alg_copy(a);
    // Repeats until the call reports no further replacement.
    while (alg_subst_const_to_sym(&copy, s.get())) {
    }
    copy = alg_evaluate(copy);
    if (alg_degree(copy, s.get()) != 1) {
        alg_delete(copy);
        return 2;
    }
    // For the argument 2n-1/2 the limits are -1/4 and 3/4, so pp_choose gives 0 and the argument
    // becomes -1/2.
    alg_expr_node* lo = pp_solve_for(alg_expression_plus_expression(alg_copy(copy), alg_one()), s.get());
    alg_expr_node* hi = pp_solve_for(alg_expression_minus_expression(alg_copy(copy), alg_one()), s.get());
    if ((lo && lo->tag == TAG_ERROR) || (hi && hi->tag == TAG_ERROR)) {
        // An error from solving becomes the result; if both failed, the one from lo is kept and
        // the other released.
        alg_expr_node* err = (lo && lo->tag == TAG_ERROR) ? lo : hi;
        if (err == lo) alg_delete(hi);
        else alg_delete(lo);
        alg_delete(copy);
        alg_delete(n);
        *slot = err;
        return 1;
    }
    bool none = false;
    alg_expr_node* value = (lo && hi) ? pp_choose(lo, hi, &none) : nullptr;
    alg_delete(lo);
    alg_delete(hi);
    if (!value) {
        alg_delete(copy);
        return none ? 0 : 2;
    }
    alg_safe_subst_and_eval(&copy, s.get(), value);
    alg_delete(value);
    // The tag is saved because n, and with it the argument a, is deleted before the new node is
    // built.
    const uint8_t tag = n->tag;
    alg_delete(n);
    *slot = alg_apply_unary_tag(tag, copy);
    return 1;
}
