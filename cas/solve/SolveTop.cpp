#include "cas/solve/SolveTop.h"

#include <functional>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/EquationToExpression.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Degree.h"
#include "cas/solve/FocalAbsEquations.h"
#include "cas/solve/Solve.h"
#include "cas/solve/SolveFlags.h"
#include "cas/solve/Inequalities.h"
#include "cas/solve/RealAbsEquations.h"
#include "cas/solve/RelationInclusion.h"
#include "cas/solve/SystemSolve.h"

namespace {

bool st_is_inequality(uint8_t tag) { return tag >= TAG_LESS && tag <= TAG_GREATER_EQUAL; }

// A one-element list stands for its element inside a connective.
alg_expr_node* st_unwrap_single(alg_expr_node* r) {
    if (r && r->tag == TAG_LIST && r->count == 1) return alg_extract_first(r);
    return r;
}

// lhs - rhs with a positive leading coefficient in x.
alg_expr_node* st_normalised_difference(alg_expr_node* p, const alg_expr_node* x) {
    alg_expr_node* e = alg_equation_to_expression(p);
    alg_expr_node* lead = alg_leading_coefficient(e, x);
    bool negative = alg_expression_compare_to_zero(lead) == 2;
    if (!negative && lead->tag == TAG_TIMES && lead->count >= 1)
        negative = alg_expression_compare_to_zero(lead->first) == 2;
    alg_delete(lead);
    if (negative) e = alg_expression_times_expression(alg_minus_one(), e);
    return e;
}

// r (an answer of solve_top) is the solve node back or holds an equation
// not solved for x.
bool st_left_unsolved(const alg_expr_node* r, const alg_expr_node* x) {
    if (r->tag == TAG_SOLVE) return true;
    auto unsolved = [x](const alg_expr_node* g) {
        return g->tag == TAG_EQUAL && g->count == 2 &&
               !(alg_are_same(g->first, x) && !alg_is_present(x, alg_operand(g, 2)));
    };
    if (r->tag != TAG_LIST) return unsolved(r);
    for (int i = 1; i <= r->count; ++i)
        if (unsolved(alg_operand(r, i))) return true;
    return false;
}

// An answer with no point: the empty list, or error 18 (no solution).
bool st_holds_nowhere(const alg_expr_node* r) {
    return (r->tag == TAG_LIST && r->count == 0) || (r->tag == TAG_ERROR && alg_contains_error_number(r, 18));
}

// Inside the solver a truth value can be the error of its number (297 is
// false, 296 true).
bool st_is_truth(const alg_expr_node* g, uint8_t tag, int code) {
    return g->tag == tag || (g->tag == TAG_ERROR && alg_contains_error_number(g, code));
}

// An inequality between real numbers (complex mode leaves 4 > 1 as it is):
// 1 when it holds, 0 when it fails, -1 for anything else.
int st_closed_inequality(const alg_expr_node* t) {
    if (!st_is_inequality(t->tag) || t->count != 2 || alg_type_is_present(t, TAG_SYMBOL)) return -1;
    OwnedNode d(alg_evaluate(alg_create_binary(
        TAG_PLUS, alg_copy(t->first), alg_create_binary(TAG_TIMES, alg_minus_one(), alg_copy(alg_operand(t, 2))))));
    int sign = 0;
    if (!alg_is_numeric_zero(d.get())) {
        OwnedNode a(alg_approximate(alg_copy(d.get())));
        if (a->tag != TAG_INTEGER && a->tag != TAG_RATIONAL && a->tag != TAG_REAL) return -1;
        sign = alg_is_positive_real(a.get()) ? 1 : alg_is_negative_real(a.get()) ? -1 : 0;
        if (sign == 0) return -1;
    }
    switch (t->tag) {
    case TAG_LESS: return sign < 0;
    case TAG_GREATER: return sign > 0;
    case TAG_LESS_EQUAL: return sign <= 0;
    default: return sign >= 0;
    }
}

// An equation between numbers (complex mode leaves -2^(1/2) = 2^(1/2)*i
// as it is): 1 when its sides are the same number, 0 when they differ by
// more than rounding, -1 for anything else. The exact difference of two
// equal radicals need not simplify to 0; such a pair stays undecided.
int st_closed_equation(const alg_expr_node* t) {
    if (t->tag != TAG_EQUAL || t->count != 2 || alg_type_is_present(t, TAG_SYMBOL) ||
        alg_type_is_present(t, TAG_CONST) || alg_type_is_present(t, TAG_CONSTN))
        return -1;
    OwnedNode d(alg_evaluate(alg_create_binary(
        TAG_PLUS, alg_copy(t->first), alg_create_binary(TAG_TIMES, alg_minus_one(), alg_copy(alg_operand(t, 2))))));
    if (alg_is_numeric_zero(d.get())) return 1;
    // |d| - 10^-8 (|lhs| + |rhs| + 1) > 0: apart by more than rounding.
    alg_expr_node* size = alg_create_binary(
        TAG_PLUS, alg_create_unary(TAG_ABS, alg_copy(t->first)),
        alg_create_binary(TAG_PLUS, alg_create_unary(TAG_ABS, alg_copy(alg_operand(t, 2))), alg_one()));
    alg_expr_node* tolerance = alg_create_binary(
        TAG_TIMES, alg_rational_from_shorts(-1, 10000),
        alg_create_binary(TAG_TIMES, alg_rational_from_shorts(1, 10000), size));
    OwnedNode gap(alg_approximate(alg_evaluate(
        alg_create_binary(TAG_PLUS, alg_create_unary(TAG_ABS, alg_copy(d.get())), tolerance))));
    return alg_is_positive_real(gap.get()) ? 0 : -1;
}

// An item "x = v and R" with v free of x is x = v where R holds at v and
// FALSE where it fails; otherwise the item stays as it is. item consumed.
alg_expr_node* st_decide_point(alg_expr_node* item, const alg_expr_node* x) {
    if (item->tag != TAG_AND || item->count != 2) return item;
    for (int k = 1; k <= 2; ++k) {
        const alg_expr_node* point = alg_operand(item, k);
        const alg_expr_node* other = alg_operand(item, 3 - k);
        if (point->tag != TAG_EQUAL || point->count != 2 || !alg_are_same(point->first, x) ||
            alg_is_present(x, alg_operand(point, 2)) || !alg_is_present(x, other))
            continue;
        // An inequality holds for real x only: x = i meets no x > a.
        if (st_is_inequality(other->tag)) {
            OwnedNode v(alg_approximate(alg_copy(alg_operand(point, 2))));
            if (v->tag == TAG_COMPLEX) {
                alg_delete(item);
                return alg_create_error_node(297);
            }
        }
        alg_expr_node* t = alg_evaluate(alg_create_binary_nonnumber(TAG_WITH, alg_copy(other), alg_copy(point)));
        const int closed = other->tag == TAG_EQUAL ? st_closed_equation(t) : st_closed_inequality(t);
        const bool holds = closed == 1 || st_is_truth(t, TAG_TRUE, 296);
        const bool fails = closed == 0 || st_is_truth(t, TAG_FALSE, 297) || alg_contains_error_number(t, 18) ||
                           alg_contains_error_number(t, 17);
        alg_delete(t);
        if (fails) {
            alg_delete(item);
            return alg_create_error_node(297);
        }
        if (holds) {
            alg_expr_node* kept = alg_copy(point);
            alg_delete(item);
            return kept;
        }
    }
    return item;
}

// The alternatives of an or-answer list (each item an or of relations)
// with every one that another alternative covers taken out: the or of a
// list goes item by item, so |x| = 2 or x > 0 came back as {x > 0 or
// x = -2, x > 0}. Null when nothing is covered and join is false (the
// list stays as it is); otherwise a list of one item, the or of what is
// left, as the same set with its points written out reads. list borrowed.
alg_expr_node* st_union_without_covered(const alg_expr_node* list, bool join = false) {
    std::vector<const alg_expr_node*> items;
    std::function<void(const alg_expr_node*)> split = [&](const alg_expr_node* g) {
        if (g->tag == TAG_OR && g->count == 2) {
            split(g->first);
            split(alg_operand(g, 2));
        } else {
            items.push_back(g);
        }
    };
    for (int i = 1; i <= list->count; ++i) split(alg_operand(list, i));
    std::vector<bool> dropped(items.size(), false);
    bool any = false;
    for (size_t i = 0; i < items.size(); ++i) {
        for (size_t j = i + 1; j < items.size() && !dropped[i]; ++j) {
            if (dropped[j]) continue;
            int code = 0;
            if (alg_check_same_type(items[i], items[j])) {
                code = 3;
            } else {
                alg_delete(alg_eqn_or_true_inclution_check(items[i], items[j], &code));
            }
            // 3 the same, 4 the first covers the second, 2 the reverse.
            if (code == 3 || code == 4) dropped[j] = true;
            else if (code == 2) dropped[i] = true;
            any = any || code == 2 || code == 3 || code == 4;
        }
    }
    if (!any && !join) return nullptr;
    alg_expr_node* joined = nullptr;
    for (size_t i = 0; i < items.size(); ++i) {
        if (dropped[i]) continue;
        joined = joined ? alg_create_binary_nonnumber(TAG_OR, joined, alg_copy(items[i])) : alg_copy(items[i]);
    }
    return alg_create_unary(TAG_LIST, joined);
}

// The connective of two answer lists of several items each. The
// element-wise rule pairs the items by their places: lists of two lengths
// were Invalid Dimension (x^2 = 4 or x^3 = x), and an and met only the items
// at the same place (x^2 = 1 and (x - 1)(x - 5) = 0 was FALSE). An or of
// two lengths pairs what it can as the element-wise rule does, the rest of
// the longer list after, and reads as the union with its points written
// out; an or of one length stays with the element-wise rule. An and meets
// each item of a with each of b. Null when the element-wise rule stands;
// otherwise the list to decide item by item, or the decided answer.
// Borrows both.
alg_expr_node* st_list_connective(uint8_t connective, const alg_expr_node* a, const alg_expr_node* b) {
    if (a->tag != TAG_LIST || b->tag != TAG_LIST || a->count < 2 || b->count < 2) return nullptr;
    if (connective == TAG_OR && a->count == b->count) return nullptr;
    const int active = solve_command_active();
    ScopedRestore back([active] { set_solve_command_active(active); });
    set_solve_command_active(0);
    alg_expr_node* items = alg_create_tagged(TAG_LIST, 0);
    if (connective == TAG_AND) {
        for (int i = 1; i <= a->count; ++i)
            for (int j = 1; j <= b->count; ++j)
                alg_append(items, alg_create_binary_nonnumber(TAG_AND, alg_copy(alg_operand(a, i)),
                                                             alg_copy(alg_operand(b, j))));
        return items;
    }
    const int longer = a->count > b->count ? a->count : b->count;
    for (int i = 1; i <= longer; ++i) {
        if (i <= a->count && i <= b->count) {
            alg_expr_node* pair =
                alg_create_binary_nonnumber(TAG_OR, alg_copy(alg_operand(a, i)), alg_copy(alg_operand(b, i)));
            alg_append(items, alg_evaluate(pair));
        } else {
            alg_append(items, alg_copy(alg_operand(i <= a->count ? a : b, i)));
        }
    }
    // An item that came back true makes the whole or true; one that came
    // back an error (other than false or undefined) is the answer.
    for (int i = 1; i <= items->count; ++i) {
        const alg_expr_node* g = alg_operand(items, i);
        if (st_is_truth(g, TAG_TRUE, 296)) {
            alg_delete(items);
            return alg_create_error_node(296);
        }
        if (g->tag == TAG_ERROR && !alg_contains_error_number(g, 297) && !alg_contains_error_number(g, 251)) {
            alg_expr_node* kept = alg_copy(g);
            alg_delete(items);
            return kept;
        }
    }
    alg_expr_node* joined = st_union_without_covered(items, true);
    alg_delete(items);
    return joined;
}

// list without the items that an earlier one repeats. Consumes list.
alg_expr_node* st_without_repeats(alg_expr_node* list) {
    if (list->tag != TAG_LIST) return list;
    alg_expr_node* kept = alg_create_tagged(TAG_LIST, 0);
    while (list->count) {
        alg_expr_node* g = alg_list_pop(list);
        bool seen = false;
        for (int i = 1; i <= kept->count && !seen; ++i) seen = alg_are_same(alg_operand(kept, i), g);
        if (seen)
            alg_delete(g);
        else
            alg_append(kept, g);
    }
    alg_delete(list);
    return kept;
}

} // namespace

alg_expr_node* alg_connective_answers(alg_expr_node* list, const alg_expr_node* x) {
    alg_expr_node* kept = alg_create_tagged(TAG_LIST, 0);
    bool every = false;
    while (list->count) {
        alg_expr_node* g;
        {
            const int active = solve_command_active();
            ScopedRestore back([active] { set_solve_command_active(active); });
            set_solve_command_active(0);
            g = st_decide_point(alg_evaluate(alg_list_pop(list)), x);
        }
        const bool holds = st_is_truth(g, TAG_TRUE, 296);
        every = every || holds;
        if (holds || st_is_truth(g, TAG_FALSE, 297))
            alg_delete(g);
        else
            alg_append(kept, g);
    }
    alg_delete(list);
    if (every || kept->count == 0) {
        alg_delete(kept);
        return alg_create_error_node(every ? 296 : 297);
    }
    return kept;
}

void alg_rset_nequal(alg_expr_node** tree) {
    alg_expr_node* t = *tree;
    if (!t || alg_is_leaf(t)) return;
    if (t->tag == TAG_EQUAL && t->count == 2) {
        if (alg_are_same(t->first, alg_operand(t, 2))) {
            *tree = alg_delete_and_error(t, 18);
            return;
        }
        t->tag = TAG_NOT_EQUAL;
        return;
    }
    alg_rset_nequal(&t->first);
    for (alg_link_node* c = t->rest; c; c = c->next) alg_rset_nequal(&c->operand);
}

alg_expr_node* alg_solve_top(alg_expr_node* node, int* flag) {
    if (!node) return nullptr;
    set_solve_shared_constn(0);
    alg_expr_node* p = alg_operand(node, 1);
    const alg_expr_node* x = alg_operand(node, 2);
    const bool symbol = x && x->tag == TAG_SYMBOL;
    if (st_is_inequality(p->tag)) {
        if (!symbol) return alg_delete_and_error(node, 43);
        alg_expr_node* r = alg_solve_inequality(alg_copy(p), x);
        // The inequality itself back means it was not solved.
        if (r && r->tag == p->tag && alg_are_same(r, p)) {
            alg_delete(r);
            *flag = 1;
            return node;
        }
        alg_delete(node);
        return r;
    }
    if (p->tag == TAG_AND || p->tag == TAG_OR) {
        const uint8_t connective = p->tag;
        // Beside an inequality in x, x is real: an equation whose complex
        // answer is a family (|x| = 1 is e^(c i)) is answered as in real
        // mode, where the inequality can cut its points (the family and
        // x > -5 read false).
        const bool realBeside = connective == TAG_AND && symbol && get_complex_result_ok() && !alg_get_variablereal();
        auto part = [&](const alg_expr_node* q, const alg_expr_node* other) {
            const int unsolved = *flag;
            alg_expr_node* r = alg_solve_top(alg_create_binary(TAG_SOLVE, alg_copy(q), alg_copy(x)), flag);
            // An equation left unsolved is tried for real x too.
            if (realBeside && q->tag == TAG_EQUAL && st_is_inequality(other->tag) && alg_is_present(x, other) &&
                (alg_type_is_present(r, TAG_CONST) || st_left_unsolved(r, x))) {
                ScopedRestore back([] { alg_set_variablereal(0); });
                alg_set_variablereal(1);
                alg_delete(r);
                *flag = unsolved;
                r = alg_solve_top(alg_create_binary(TAG_SOLVE, alg_copy(q), alg_copy(x)), flag);
            }
            return st_unwrap_single(r);
        };
        alg_expr_node* a = part(p->first, alg_operand(p, 2));
        alg_expr_node* b = part(alg_operand(p, 2), p->first);
        OwnedNode unknown(alg_copy(x));
        alg_delete(node);
        if (a->tag == TAG_SOLVE) a = st_unwrap_single(alg_extract_first(a));
        if (b->tag == TAG_SOLVE) b = st_unwrap_single(alg_extract_first(b));
        // A part that holds nowhere (x^2 = -1) makes an and FALSE and
        // leaves an or the other part; the connective of an empty answer
        // list was a wrong argument.
        const bool noneA = st_holds_nowhere(a), noneB = st_holds_nowhere(b);
        if (noneA || noneB) {
            if (connective == TAG_AND || (noneA && noneB)) {
                alg_delete(a);
                alg_delete(b);
                return alg_create_error_node(297);
            }
            alg_delete(noneA ? a : b);
            alg_expr_node* other = noneA ? b : a;
            if (other->tag == TAG_LIST || other->tag == TAG_ERROR) return other;
            return alg_create_unary(TAG_LIST, other);
        }
        if (alg_expr_node* items = st_list_connective(connective, a, b)) {
            alg_delete(a);
            alg_delete(b);
            if (items->tag != TAG_LIST) return items;
            return st_without_repeats(alg_connective_answers(items, unknown.get()));
        }
        alg_expr_node* r;
        {
            const int active = solve_command_active();
            ScopedRestore back([active] { set_solve_command_active(active); });
            set_solve_command_active(0);
            r = alg_evaluate(alg_create_binary_nonnumber(connective, a, b));
        }
        if (r->tag == TAG_LIST && connective == TAG_OR) {
            if (alg_expr_node* fewer = st_union_without_covered(r)) {
                alg_delete(r);
                r = fewer;
            }
        }
        if (r->tag == TAG_LIST) return alg_connective_answers(r, unknown.get());
        if (r->tag == TAG_ERROR) return r;
        return alg_create_unary(TAG_LIST, r);
    }
    if (p->tag == TAG_NOT_EQUAL) {
        if (!symbol) return alg_delete_and_error(node, 43);
        alg_expr_node* answer = alg_solve(alg_equation_to_expression(alg_copy(p)), x);
        if (answer->tag == TAG_LIST && answer->count == 0) {
            alg_delete(answer);
            alg_expr_node* all = alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(x), alg_copy(x));
            alg_delete(node);
            return alg_create_unary(TAG_LIST, all);
        }
        alg_delete(node);
        answer = alg_evaluate(answer);
        alg_rset_nequal(&answer);
        return answer;
    }
    if (p->tag == TAG_LIST) return alg_solve_top_system(node, flag);
    if (!symbol) return alg_delete_and_error(node, 43);
    alg_expr_node* e = st_normalised_difference(alg_copy(p), x);
    if (alg_type_is_present(e, TAG_INFINITY) && !alg_type_is_present(e, TAG_PIECEWISE)) {
        alg_delete(e);
        return alg_delete_and_error(node, 18);
    }
    // Where the equation holds for real x only, complex mode answers as
    // real mode does: |x - 1| + |x - 2| = 1 is the interval 1 <= x <= 2.
    const int assumed = alg_get_variablereal();
    ScopedRestore back([assumed] { alg_set_variablereal(assumed); });
    if (get_complex_result_ok() && !assumed) {
        if (alg_abs_equation_forces_real(e, x)) {
            alg_set_variablereal(1);
        } else if (alg_expr_node* foci = alg_solve_two_foci(e, x)) {
            // |x - i| + |x + i| = 2: the segment from i to -i, not x = 0.
            alg_delete(e);
            alg_delete(node);
            return alg_evaluate(foci);
        }
    }
    alg_expr_node* answer = alg_evaluate(alg_solve(e, x));
    alg_delete(node);
    return answer;
}
