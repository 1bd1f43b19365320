/*
 * Judges relations by their two sides. Each evaluation rule first lets the shape check replace the
 * node, then refuses misplaced relations and logic, passes on errors found in the operands, and
 * only then compares the sides. Exact sides are compared through their expanded difference, others
 * through a cheaper check that may stay undecided. The not-equal rule evaluates a copy as an
 * equation and inverts the outcome, and a chained inequality is cut into two halves that go
 * through the inequality rule again. Nodes are consumed and often changed in place, so callers
 * continue with the returned pointer only.
 */
#include "cas/algebra/Relations.h"

#include <initializer_list>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/MatrixOps.h"
#include "numbers/QDStringFunctions.h"

namespace {

int rel_is_logical(const alg_expr_node* n) { return alg_is_logical_operator(n); }

// Looks through the whole tree, so a logical operator or a truth value nested deep inside a side
// counts as well.
bool rel_has_logic(const alg_expr_node* n) { return alg_test_map(n, rel_is_logical) || alg_has_true_or_false(n); }

alg_expr_node* rel_left(const alg_expr_node* n) { return n->first; }
alg_expr_node* rel_right(const alg_expr_node* n) { return n->rest->operand; }

bool rel_is_strict(int tag) { return tag == TAG_LESS || tag == TAG_GREATER; }

// Consumes n, so every caller returns the result at once.
alg_expr_node* rel_false(alg_expr_node* n) { return alg_make_error_expression(n, 18); }

bool rel_is_exact(const alg_expr_node* x) { return alg_is_exact_number_or_constant_type(x); }

// left - right multiplied out.
alg_expr_node* rel_difference(const alg_expr_node* n) {
    return alg_expand(alg_expression_minus_expression(alg_copy(rel_left(n)), alg_copy(rel_right(n))));
}

// Both sides strings: the comparison of their texts; null otherwise. A
// string against anything else is refused.
alg_expr_node* rel_strings(alg_expr_node* n, bool* handled) {
    // Once either side is a string the result is final and n is consumed. With handled left false,
    // null is returned and n is untouched, so the caller goes on with it.
    const alg_expr_node* l = rel_left(n);
    const alg_expr_node* r = rel_right(n);
    const bool ls = l->tag == TAG_STRING;
    const bool rs = r->tag == TAG_STRING;
    *handled = ls || rs;
    if (!*handled) return nullptr;
    if (!(ls && rs)) return alg_make_error_expression(n, 43);
    const char* a = alg_string_of(l) ? alg_string_of(l) : "";
    const char* b = alg_string_of(r) ? alg_string_of(r) : "";
    // The sign of the text comparison stands in for left minus right, so each tag tests c against
    // 0 as it would test a difference.
    const int c = QD_StringCmp(a, b);
    bool truth;
    switch (n->tag) {
    case TAG_EQUAL: truth = c == 0; break;
    case TAG_NOT_EQUAL: truth = c != 0; break;
    case TAG_LESS: truth = c < 0; break;
    case TAG_GREATER: truth = c > 0; break;
    case TAG_LESS_EQUAL: truth = c <= 0; break;
    default: truth = c >= 0; break;
    }
    return alg_make_error_expression(n, truth ? 296 : 18);
}

// Real and imaginary parts of two numbers compared: 1 when they differ, 0
// when both agree, 2 when a pair cannot be decided.
int rel_complex_parts_differ(const alg_expr_node* a, const alg_expr_node* b) {
    // A number that is not complex counts as its own real part with imaginary part 0. Both cases
    // return a fresh node, which lets the loop delete the parts without asking where they came
    // from.
    auto part = [](const alg_expr_node* x, bool imaginary) -> alg_expr_node* {
        if (x->tag == TAG_COMPLEX && x->count == 2) return alg_copy(imaginary ? x->rest->operand : x->first);
        return imaginary ? alg_zero() : alg_copy(x);
    };
    // One differing pair settles the matter, even after an undecided one, so undecided is only
    // remembered and reported at the end. For 2+3i against 2 the real parts agree, then 3 against
    // 0 differs and the result is 1.
    int undecided = 0;
    for (int k = 0; k < 2; ++k) {
        alg_expr_node* pa = part(a, k == 1);
        alg_expr_node* pb = part(b, k == 1);
        int differ;
        if (rel_is_exact(pa) && rel_is_exact(pb)) {
            alg_expr_node* d = alg_expand(alg_expression_minus_expression(alg_copy(pa), alg_copy(pb)));
            differ = alg_is_numeric_zero(d) ? 0 : 1;
            alg_delete(d);
        } else {
            // The check answers 0 for equal sides, 1 for a greater left side and 2 for a smaller
            // one. Other answers mean undecided and must not be read as a difference.
            const int c = alg_easy_check(pa, pb);
            differ = (c == 1 || c == 2) ? 1 : (c == 0 ? 0 : 2);
        }
        alg_delete(pa);
        alg_delete(pb);
        if (differ == 1) return 1;
        if (differ == 2) undecided = 1;
    }
    return undecided ? 2 : 0;
}

bool rel_complex_numbers(const alg_expr_node* n) {
    const alg_expr_node* l = rel_left(n);
    const alg_expr_node* r = rel_right(n);
    return alg_is_number_tag(l) && alg_is_number_tag(r) && (l->tag == TAG_COMPLEX || r->tag == TAG_COMPLEX);
}

bool rel_is_inequality_node(const alg_expr_node* n) { return n && tag_is_inequality(n->tag) && n->count == 2; }

// c - a or a - c, the ends of a chain, against 0: 1 consistent, 0 equal
// ends, -1 contradiction.
int rel_chain_ends(const alg_expr_node* a, const alg_expr_node* c, int direction) {
    // The difference is taken so that a consistent chain makes it positive. For 3 < x < 1 it is 1
    // - 3 = -2, a contradiction. Ends that cannot be compared, such as symbols, count as
    // consistent, which keeps the chain.
    alg_expr_node* d = direction < 0 ? alg_expression_minus_expression(alg_copy(c), alg_copy(a))
                                     : alg_expression_minus_expression(alg_copy(a), alg_copy(c));
    int r = 1;
    if (alg_is_positive_real(d)) r = 1;
    else {
        alg_expr_node* zero = alg_zero();
        const int cmp = alg_expression_compare(d, zero);
        alg_delete(zero);
        if (alg_is_negative_real(d) || cmp == 2) r = -1;
        else if (cmp == 0) r = 0;
    }
    alg_delete(d);
    return r;
}

// a R1 b R2 c, the chain given as its two inequalities (both consumed,
// evaluated here); direction of both.
alg_expr_node* rel_chain(alg_expr_node* first, alg_expr_node* second, int direction) {
    // Both halves are owned here, so whichever fails first is returned and the other is released.
    first = alg_apply_inequality(first);
    if (first->tag == TAG_ERROR) {
        alg_delete(second);
        return first;
    }
    second = alg_apply_inequality(second);
    if (second->tag == TAG_ERROR) {
        alg_delete(first);
        return second;
    }
    // A half that is no longer a plain inequality, such as the conjunction from a longer chain,
    // has no ends to compare and is joined as it is.
    if (!rel_is_inequality_node(first) || !rel_is_inequality_node(second))
        return alg_create_binary_nonnumber(TAG_AND, first, second);
    const int ends = rel_chain_ends(rel_left(first), rel_right(second), direction);
    if (ends < 0) {
        alg_delete(first);
        return rel_false(second);
    }
    if (ends == 0) {
        // Equal ends leave only the middle value, and only if neither relation is strict: 2 <= x
        // <= 2 becomes x = 2, while 2 < x <= 2 is false. The second half already holds x and the
        // end value, so changing its tag is enough.
        const bool bothLoose = !rel_is_strict(first->tag) && !rel_is_strict(second->tag);
        alg_delete(first);
        if (!bothLoose) return rel_false(second);
        second->tag = TAG_EQUAL;
        return alg_apply_equal(second);
    }
    return alg_create_binary_nonnumber(TAG_AND, first, second);
}

} // namespace

int alg_inequality_direction(const alg_expr_node* n) {
    if (!n) return 0;
    switch (n->tag) {
    case TAG_LESS:
    case TAG_LESS_EQUAL:
        return -1;
    case TAG_GREATER:
    case TAG_GREATER_EQUAL:
        return 1;
    default:
        return 0;
    }
}

int alg_flip_inequality_tag(int tag) {
    switch (tag) {
    case TAG_LESS: return TAG_GREATER;
    case TAG_GREATER: return TAG_LESS;
    case TAG_LESS_EQUAL: return TAG_GREATER_EQUAL;
    case TAG_GREATER_EQUAL: return TAG_LESS_EQUAL;
    default: return tag;
    }
}

alg_expr_node* alg_exchange(alg_expr_node* r) {
    if (!alg_is_eqn_type(r) || r->count != 2) return alg_make_error_expression(r, 43);
    // The operands trade places by pointer, nothing is copied. The tag has to turn with them to
    // keep the meaning; an equation keeps its tag, as the flip leaves it alone.
    alg_expr_node* l = r->first;
    r->first = r->rest->operand;
    r->rest->operand = l;
    r->tag = static_cast<uint8_t>(alg_flip_inequality_tag(r->tag));
    return r;
}

alg_expr_node* alg_eqn_mlv_syntax(const alg_expr_node* left, const alg_expr_node* right) {
    // Inside solve a matrix equation is taken apart by elements. A 1 by 1 pair has to be tested
    // first, since it would also pass as a column pair and give a list of one equation. Two
    // columns of 3 rows give a list of 3 equations, and other shapes are refused.
    if (is_inside_solve() && left->tag == TAG_MATRIX) {
        if (right->tag != TAG_MATRIX) return alg_create_error_node(43);
        const int rows = alg_mat_rows(left);
        if (rows == 1 && alg_mat_cols(left) == 1 && alg_mat_rows(right) == 1 && alg_mat_cols(right) == 1)
            return alg_create_binary_nonnumber(TAG_EQUAL, alg_get_mat(left, 1, 1), alg_get_mat(right, 1, 1));
        if (rows == alg_mat_rows(right) && alg_mat_cols(left) == 1 && alg_mat_cols(right) == 1) {
            alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
            for (int i = 1; i <= rows; ++i)
                alg_append(list, alg_create_binary_nonnumber(TAG_EQUAL, alg_get_mat(left, i, 1), alg_get_mat(right, i, 1)));
            return list;
        }
        return alg_create_error_node(43);
    }
    auto container = [](const alg_expr_node* x) { return x->tag == TAG_LIST || x->tag == TAG_MATRIX; };
    if (container(left) || container(right)) return alg_create_error_node(43);
    // The third operand of this node is inspected because a list there makes the side a list in
    // effect, though its own tag does not show it.
    auto finCalcList = [](const alg_expr_node* x) {
        return x->tag == TAG_FINCALC && x->count >= 3 && alg_member_has_type(alg_operand(x, 3), TAG_LIST);
    };
    if (finCalcList(left) || finCalcList(right)) return alg_create_error_node(43);
    return nullptr;
}

alg_expr_node* alg_apply_equal(alg_expr_node* n) {
    if (!n || n->count < 2) return n;
    // Cleared before any return, so a relation that stands does not carry the numeric flag.
    n->flags = static_cast<uint8_t>(n->flags & ~ALG_NUMERIC);
    if (alg_expr_node* r = alg_eqn_mlv_syntax(rel_left(n), rel_right(n))) {
        alg_delete(n);
        return r;
    }
    if (n->count > 2 || alg_is_general_eqn_type(rel_left(n)) || alg_is_general_eqn_type(rel_right(n)) ||
        (rel_has_logic(n) && !alg_type_is_present(n, TAG_PIECEWISE)))
        return alg_make_error_expression(n, 2);
    // Strings are settled before the numeric tests below, which have no meaning for them.
    bool strings = false;
    if (alg_expr_node* r = rel_strings(n, &strings)) return r;
    if (alg_propagate_error_expression(&n)) return n;
    // In this mode the relation is returned unjudged, though the shape and error checks above have
    // already applied.
    if (alg_get_evaluate_mode()) return n;
    if (rel_is_exact(rel_left(n)) && rel_is_exact(rel_right(n))) {
        alg_expr_node* d = rel_difference(n);
        const bool zero = alg_is_numeric_zero(d);
        alg_delete(d);
        return zero ? n : rel_false(n);
    }
    // Only a proven difference of a part makes the equation false; an undecided pair leaves it
    // standing.
    if (rel_complex_numbers(n)) return rel_complex_parts_differ(rel_left(n), rel_right(n)) == 1 ? rel_false(n) : n;
    const int c = alg_easy_check(rel_left(n), rel_right(n));
    return (c == 1 || c == 2) ? rel_false(n) : n;
}

alg_expr_node* alg_apply_inequality(alg_expr_node* n) {
    if (!n || n->count < 2) return n;
    n->flags = static_cast<uint8_t>(n->flags & ~ALG_NUMERIC);
    if (alg_expr_node* r = alg_eqn_mlv_syntax(rel_left(n), rel_right(n))) {
        alg_delete(n);
        return r;
    }
    const alg_expr_node* l = rel_left(n);
    const alg_expr_node* r = rel_right(n);
    if (n->count > 2 || l->tag == TAG_EQUAL || l->tag == TAG_NOT_EQUAL || r->tag == TAG_EQUAL ||
        r->tag == TAG_NOT_EQUAL || rel_has_logic(n))
        return alg_make_error_expression(n, 2);
    if (alg_propagate_error_expression(&n)) return n;
    // The sides are read again from n, because passing on errors may have replaced the node that l
    // and r were taken from.
    const bool complexSide = alg_is_explicitly_complex(rel_left(n)) || alg_is_explicitly_complex(rel_right(n));
    if (complexSide) {
        if (!get_complex_result_ok()) return alg_make_error_expression(n, 17);
        // A side written with complex parts may still have a real value, so it is judged by its
        // approximation. If both turn out real the relation goes on, but is later returned without
        // a comparison.
        for (const alg_expr_node* side : {rel_left(n), rel_right(n)}) {
            alg_expr_node* v = alg_approximate(alg_copy(side));
            const bool complexValue = alg_type_is_present(v, TAG_COMPLEX);
            alg_delete(v);
            if (complexValue) return alg_make_error_expression(n, 16);
        }
    }
    const int direction = alg_inequality_direction(n);
    // For (a < b) < c the inner node becomes the first half, and n, given a copy of b as its left
    // side, becomes b < c. Both directions must agree, so a < b > c is refused, as is an
    // inequality on both sides.
    if (rel_is_inequality_node(rel_left(n))) {
        if (alg_inequality_direction(rel_left(n)) != direction || rel_is_inequality_node(rel_right(n)))
            return alg_make_error_expression(n, 2);
        alg_expr_node* first = n->first;
        n->first = alg_copy(rel_right(first));
        return rel_chain(first, n, direction);
    }
    if (rel_is_inequality_node(rel_right(n))) {
        if (alg_inequality_direction(rel_right(n)) != direction) return alg_make_error_expression(n, 2);
        // The mirrored case a < (b < c): n becomes a < b and the inner node is the second half.
        // The copy of b is needed because each half owns its operands.
        alg_expr_node* second = n->rest->operand;
        n->rest->operand = alg_copy(rel_left(second));
        return rel_chain(n, second, direction);
    }
    bool strings = false;
    if (alg_expr_node* s = rel_strings(n, &strings)) return s;
    if (alg_get_evaluate_mode()) return n;
    if (complexSide) return n;
    if (!rel_is_exact(rel_left(n)) || !rel_is_exact(rel_right(n))) {
        // Without exact sides the relation falls only on a proven contradiction, so x < y stays
        // when the check is undecided.
        const int c = alg_easy_check(rel_left(n), rel_right(n));
        bool contradicts;
        switch (n->tag) {
        case TAG_LESS: contradicts = c == 0 || c == 1; break;
        case TAG_GREATER: contradicts = c == 0 || c == 2; break;
        case TAG_LESS_EQUAL: contradicts = c == 1; break;
        default: contradicts = c == 2; break;
        }
        if (contradicts) return rel_false(n);
    } else {
        // With exact sides it is the other way round: the sign of left minus right must support
        // the relation, or it is false. For 2 < 3 the difference -1 is negative and it stays; for
        // 3 < 3 the difference 0 fails, while 3 <= 3 accepts it.
        alg_expr_node* d = rel_difference(n);
        const bool p = alg_is_positive_real(d);
        const bool neg = alg_is_negative_real(d);
        alg_expr_node* zero = alg_zero();
        const int c = alg_expression_compare(d, zero);
        alg_delete(zero);
        alg_delete(d);
        bool stays;
        switch (n->tag) {
        case TAG_LESS: stays = neg || c == 2; break;
        case TAG_GREATER: stays = p || c == 1; break;
        case TAG_LESS_EQUAL: stays = neg || c == 0 || c == 2; break;
        default: stays = p || c == 0 || c == 1; break;
        }
        if (!stays) return rel_false(n);
    }
    alg_propagate_error_expression(&n);
    return n;
}

alg_expr_node* alg_apply_nequal(alg_expr_node* n) {
    if (!n || n->count < 2) return n;
    n->flags = static_cast<uint8_t>(n->flags & ~ALG_NUMERIC);
    if (rel_has_logic(n)) return alg_make_error_expression(n, 2);
    if (rel_left(n)->tag == TAG_STRING) {
        bool strings = false;
        return rel_strings(n, &strings);
    }
    if (alg_propagate_error_expression(&n)) return n;
    // The equation rule consumes its node, so it works on a copy and n remains available as the
    // result.
    alg_expr_node* equation = alg_copy(n);
    equation->tag = TAG_EQUAL;
    equation = alg_apply_equal(equation);
    if (equation->tag == TAG_ERROR) {
        // A false equation: the relation holds and stands.
        if (alg_get_first_error(equation) == 18) {
            alg_delete(equation);
            return n;
        }
        // Errors other than a false equation, for instance a list as a side, belong to the
        // relation itself and are passed on.
        alg_delete(n);
        return equation;
    }
    alg_delete(equation);
    if (alg_get_evaluate_mode()) return n;
    // The equation was not refuted, and for exact sides that means they are equal. In the other
    // cases equality must be proven before the relation is called false.
    if (rel_is_exact(rel_left(n)) && rel_is_exact(rel_right(n))) return rel_false(n);
    if (rel_complex_numbers(n)) return rel_complex_parts_differ(rel_left(n), rel_right(n)) == 0 ? rel_false(n) : n;
    return alg_easy_check(rel_left(n), rel_right(n)) == 0 ? rel_false(n) : n;
}
