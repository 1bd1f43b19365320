/*
 * Carries out the equation commands: exchanging, splitting, rearranging, substituting and joining
 * relations, choosing a piecewise branch, testing graph points and turning a string into an
 * expression. A command entry point takes over an operator node whose operands are the arguments,
 * checks their count and kind, and hands back a result tree or an error node, freeing or reusing
 * what it was given. Elimination solves for its variable and then runs the substitution loop,
 * while absolute-value expansion, joining and piecewise all depend on the sign or truth of an
 * evaluated expression. The evaluate mode is global state that decides between step-by-step and
 * fully evaluated answers, so helpers that need a plain value switch it to 0 and put it back. The
 * two graph tests depend on callbacks that have to be registered first.
 */
#include "cas/commands/EquationCommands.h"

#include <cstring>
#include <vector>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ExpandLite.h"
#include "cas/algebra/Relations.h"
#include "cas/algebra/SignTests.h"
#include "cas/commands/ArrangeSort.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/commands/Judge.h"
#include "cas/commands/RecallAllVars.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Parser.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/UserFunctions.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/ApproxType.h"
#include "cas/solve/Connectives.h"
#include "cas/solve/Solve.h"
#include "cas/solve/VarList.h"
#include "mathedit/intermediate/InterMediateConvert.h"

namespace {

constexpr int eq_kTextLimit = 30720;  // bytes of one calculation's text buffer

// Both stay null until alg_set_graph_point_tests is called. While one is null, its command takes
// the answer as -1, which eq_graph_answer turns into error 21.
alg_point_test_fn eq_g_plot_test = nullptr;
alg_pixel_test_fn eq_g_pixel_test = nullptr;

// Reads the mode afresh on every call, so code running inside eq_with_ordinary_mode gets false
// here even when the command itself was started in mode 1.
bool eq_assistant() { return alg_get_evaluate_mode() == 1; }
bool eq_is_relation(const alg_expr_node* n) { return n && alg_is_eqn_type(n); }
bool eq_is_inequality(const alg_expr_node* n) { return n && tag_is_inequality(n->tag); }

// Both accessors return borrowed pointers into r, so anything needed after r is split or deleted
// must be copied first. eq_rhs follows r->rest without a test; callers must know there are two
// operands.
alg_expr_node* eq_lhs(const alg_expr_node* r) { return r->first; }
alg_expr_node* eq_rhs(const alg_expr_node* r) { return r->rest->operand; }

// Runs f with the evaluate mode 0, restoring the mode on every path.
template <typename F>
auto eq_with_ordinary_mode(F f) {
    // The mode found on entry is saved and put back, not a fixed value, so calls may be nested.
    const int mode = alg_get_evaluate_mode();
    alg_set_evaluate_mode(0);
    try {
        auto r = f();
        alg_set_evaluate_mode(mode);
        return r;
    } catch (...) {
        // Without this branch an exception out of f would leave mode 0 in force for whatever runs
        // next, and eq_assistant would answer false there.
        alg_set_evaluate_mode(mode);
        throw;
    }
}

alg_expr_node* eq_error_code_node(int code) { return alg_create_error_node(code); }

// Brings two forms of a truth value to one number: the TRUE and FALSE tags give 296 and 297, and
// an error node gives its own code, so a verdict delivered as error 297 is treated like FALSE.
// Null and ordinary expressions give 0.
int eq_truth_code(const alg_expr_node* n) {
    if (!n) return 0;
    if (n->tag == TAG_TRUE) return 296;
    if (n->tag == TAG_FALSE) return 297;
    if (n->tag == TAG_ERROR && n->count >= 1) return alg_error_code_of(n->first);
    return 0;
}

// The sides of r eq_exchanged, an inequality reversed (r consumed).
alg_expr_node* eq_exchanged(alg_expr_node* r) { return alg_exchange(r); }

} // namespace

void alg_set_graph_point_tests(alg_point_test_fn plot, alg_pixel_test_fn pixel) {
    eq_g_plot_test = plot;
    eq_g_pixel_test = pixel;
}

// ---- exchange, getLeft, getRight, rewrite ------------------------------------

alg_expr_node* alg_exchange_main(alg_expr_node* node) {
    if (node->count != 1) return alg_make_error_expression(node, 45);
    alg_expr_node* a = node->first;
    if (a->tag == TAG_LIST || a->tag == TAG_MATRIX) {
        alg_expr_node* c = alg_extract_first(node);
        // Each element is wrapped in its own exchange node and sent through this function again,
        // so nested lists work. An element that is no relation becomes an error in its own place,
        // and the others are still exchanged.
        for (int i = 0; i < c->count; ++i) {
            alg_expr_node* e = alg_expression_element(c, i);
            alg_set_expression_element(c, i, alg_exchange_main(alg_create_unary(46, e)));
        }
        return c;
    }
    if (a->tag == TAG_ERROR) return alg_extract_first(node);
    if (!eq_is_relation(a) || a->count != 2) return alg_make_error_expression(node, 43);
    return eq_exchanged(alg_extract_first(node));
}

namespace {

// Shared by getLeft and getRight. Lists are handled element by element, each wrapped in the
// matching operator (47 or 48) because the function reads its argument as the operand of a node.
alg_expr_node* eq_side_of(alg_expr_node* node, bool left) {
    if (node->count != 1) return alg_make_error_expression(node, 45);
    alg_expr_node* a = node->first;
    if (a->tag == TAG_ERROR) return alg_extract_first(node);
    if (a->tag == TAG_STRING) return alg_make_error_expression(node, 2);
    if (a->tag == TAG_LIST) {
        alg_expr_node* c = alg_extract_first(node);
        for (int i = 0; i < c->count; ++i) {
            alg_expr_node* e = alg_expression_element(c, i);
            alg_set_expression_element(c, i, eq_side_of(alg_create_unary(left ? 47 : 48, e), left));
        }
        return c;
    }
    // Logical connectives have sides too, and unlike a relation they may hold more than two
    // operands.
    const bool connective = a->tag == TAG_AND || a->tag == TAG_OR || a->tag == TAG_XOR;
    if ((!eq_is_relation(a) && !connective) || a->count < 2) return alg_make_error_expression(node, 43);
    alg_expr_node* r = alg_extract_first(node);
    if (left) {
        // The side is copied before r is freed, because r owns it.
        alg_expr_node* l = alg_copy(r->first);
        alg_delete(r);
        return l;
    }
    if (r->count == 2) {
        alg_expr_node* s = alg_copy(r->rest->operand);
        alg_delete(r);
        return s;
    }
    // With more than two operands the right side is everything after the first: a and b and c
    // gives b and c.
    return alg_remove_first(r);
}

} // namespace

alg_expr_node* alg_get_left_main(alg_expr_node* node) { return eq_side_of(node, true); }
alg_expr_node* alg_get_right_main(alg_expr_node* node) { return eq_side_of(node, false); }

alg_expr_node* alg_rewrite_main(alg_expr_node* node) {
    if (node->count != 1) return alg_make_error_expression(node, 45);
    alg_expr_node* a = node->first;
    if (a->tag == TAG_ERROR) return alg_extract_first(node);
    if (a->tag == TAG_LIST) {
        alg_expr_node* c = alg_extract_first(node);
        for (int i = 0; i < c->count; ++i)
            alg_set_expression_element(c, i, alg_rewrite_main(alg_create_unary(53, alg_expression_element(c, i))));
        return c;
    }
    if (!eq_is_relation(a) || a->count != 2) return alg_make_error_expression(node, 43);
    alg_expr_node* r = alg_extract_first(node);
    alg_expr_node *l, *s;
    // The tag is read now because alg_split_first_second takes r apart, and the result needs the
    // same relation: x < 3 becomes x - 3 < 0.
    const uint8_t tag = r->tag;
    alg_split_first_second(r, &l, &s);
    // In assistant mode the difference stays as a visible minus node; otherwise it is computed by
    // the subtraction routine.
    alg_expr_node* left = eq_assistant() ? alg_create_binary_nonnumber(TAG_MINUS, l, s) : alg_expression_minus_expression(l, s);
    return alg_create_binary_nonnumber(tag, left, alg_zero());
}

// ---- invert ------------------------------------------------------------------

alg_expr_node* alg_invert_main(alg_expr_node* node) {
    // A nonzero return from the simplifier means that node already holds the finished result, so
    // it goes back unchanged. The same convention holds for the other preparation calls below.
    if (core_general_simplify(&node)) return node;
    // With the expression alone, x and y are the variables to swap. Naming just one variable
    // leaves two operands and ends in error 45.
    if (node->count == 1) {
        node = alg_append(node, exCreateSymbol("x"));
        node = alg_append(node, exCreateSymbol("y"));
    }
    if (node->count != 3) return alg_make_error_expression(node, 45);
    const alg_expr_node* e = node->first;
    if (e->tag == TAG_MATRIX || (e->tag == TAG_LIST && e->count == 0)) return alg_make_error_expression(node, 43);
    const alg_expr_node* v1 = alg_operand(node, 2);
    const alg_expr_node* v2 = alg_operand(node, 3);
    if (v1->tag != TAG_SYMBOL || v2->tag != TAG_SYMBOL) return alg_make_error_expression(node, 43);
    alg_expr_node* temp = exCreateSymbol("1");
    temp->flags |= ALG_FINAL;
    alg_expr_node* a = alg_copy(v1);
    alg_expr_node* b = alg_copy(v2);
    alg_expr_node* t = alg_copy(e);
    alg_delete(node);
    // The swap needs three steps through a temporary symbol. With x + 2y, the first gives temp +
    // 2y, the second temp + 2x and the third y + 2x. Replacing x by y directly would give y + 2y,
    // where the two variables can no longer be told apart.
    alg_simple_subst(&t, a, temp);
    alg_simple_subst(&t, b, a);
    alg_simple_subst(&t, temp, b);
    alg_delete(temp);
    alg_delete(a);
    alg_delete(b);
    return t;
}

// ---- arrange, replace --------------------------------------------------------

namespace {

// The preparation of one-operand commands by mode; 1 when *p is the result.
int eq_prepare_unary(alg_expr_node** p) {
    if (eq_assistant()) return assistant_unary_simplify3(p);
    return basic_general_simplify(p);
}

// True for an expression that has a matrix value but is not yet a matrix node, such as a sum of
// matrices. The callers evaluate it first and then prepare it again.
bool eq_matrix_expression(const alg_expr_node* t) {
    int r = 0, c = 0;
    return t->tag != TAG_MATRIX && assistant_is_mat(t, &r, &c);
}

// Stored values, each recalled value recalled again; a chain longer than
// the limit refers back to itself.
constexpr int eq_kRecallDepth = 64;

alg_expr_node* eq_recall_all(alg_expr_node* t, int depth);

// Whether a value was recalled is found by comparing with a copy taken beforehand. A symbol that
// comes back unchanged ends the chain. If a holds b + 1 and b holds 2, a becomes b + 1 and then 2
// + 1.
alg_expr_node* eq_recall_symbol(alg_expr_node* t, int depth) {
    alg_expr_node* before = alg_copy(t);
    alg_recall_variable(&t);
    const bool changed = !alg_are_same(before, t);
    alg_delete(before);
    if (!changed || t->tag == TAG_ERROR) return t;
    // The depth counts recalls nested in one another, not levels of the tree: eq_recall_all passes
    // it unchanged to operands, so a large expression does not use up the limit. A symbol stored
    // as an expression in itself changes at every recall and ends here with error 16.
    if (depth >= eq_kRecallDepth) {
        alg_delete(t);
        do_error(16);
    }
    return eq_recall_all(t, depth + 1);
}

alg_expr_node* eq_recall_all(alg_expr_node* t, int depth) {
    CASBreakCheck0();
    if (!t) return t;
    if (t->tag == TAG_SYMBOL) return eq_recall_symbol(t, depth);
    if (t->tag == TAG_USERFUNC && eq_assistant()) {
        // In assistant mode a user function is evaluated as a whole, under mode 0, instead of
        // having its arguments recalled one by one.
        return eq_with_ordinary_mode([&] { return alg_evaluate_userfunc(t); });
    }
    if (alg_is_leaf(t)) return t;
    // Operands are written back because a recall can replace the whole subtree; the old pointer
    // may no longer be valid.
    t->first = eq_recall_all(t->first, depth);
    for (alg_link_node* c = t->rest; c; c = c->next) c->operand = eq_recall_all(c->operand, depth);
    return t;
}

} // namespace

alg_expr_node* alg_arrange_main(alg_expr_node* node) {
    if (eq_prepare_unary(&node)) return node;
    if (node->count != 1) return alg_make_error_expression(node, 45);
    // Outside assistant mode the preparation has already produced the answer, and no sorting is
    // done.
    if (!eq_assistant()) return alg_extract_first(node);
    if (eq_matrix_expression(node->first)) {
        // The evaluated matrix is wrapped in the arrange operator again so that the preparation
        // sees a real matrix operand. If even then it does not deliver a result, the operand is
        // refused with error 43.
        alg_expr_node* again = alg_create_unary(51, alg_evaluate(alg_extract_first(node)));
        if (eq_prepare_unary(&again)) return again;
        return alg_make_error_expression(again, 43);
    }
    return alg_sort_for_arrange(alg_extract_first(node));
}

alg_expr_node* alg_replace_main(alg_expr_node* node) {
    if (eq_prepare_unary(&node)) return node;
    if (node->count != 1) return alg_make_error_expression(node, 45);
    if (eq_matrix_expression(node->first)) {
        alg_expr_node* again = alg_create_unary(52, alg_evaluate(alg_extract_first(node)));
        if (eq_prepare_unary(&again)) return again;
        return alg_make_error_expression(again, 43);
    }
    // Recalling starts at depth 0 and finishes before assist_evaluate runs, so the evaluation
    // works on stored values and not on the names.
    return assist_evaluate(eq_recall_all(alg_extract_first(node), 0));
}

// ---- substitution, eliminate -------------------------------------------------

alg_expr_node* alg_substitute_top(alg_expr_node* e, alg_expr_node* equations) {
    // Consumes both e and equations. The equations are applied in order, each to the result of the
    // one before: with x = y and then y = 2, x + y becomes y + y and then 4. An invalid equation
    // discards the partial result and returns error 43.
    for (int i = 1; i <= equations->count; ++i) {
        const alg_expr_node* q = alg_operand(equations, i);
        if (!q || q->tag != TAG_EQUAL || q->count != 2) {
            alg_delete(equations);
            return alg_make_error_expression(e, 43);
        }
        const alg_expr_node* v = eq_lhs(q);
        const alg_expr_node* value = eq_rhs(q);
        // The two constant kinds restrict what may replace them: a TAG_CONST takes only a value of
        // approximate type, and a TAG_CONSTN only an integer.
        if ((v->tag == TAG_CONST && !alg_is_approx_type(value)) || (v->tag == TAG_CONSTN && value->tag != TAG_INTEGER)) {
            alg_delete(equations);
            return alg_make_error_expression(e, 43);
        }
        if (eq_assistant()) {
            // Evaluation runs only when alg_safe_subst reports a nonzero result; otherwise e goes
            // on to the next equation as it stands.
            if (alg_safe_subst(&e, v, value, 0)) e = assist_evaluate(e);
        } else {
            e = apply_safe_subst(e, v, value);
            e = alg_is_need_expand(e);
        }
    }
    // Freed only after the loop, since q, v and value all point into this tree.
    alg_delete(equations);
    return e;
}

alg_expr_node* alg_substitution_main(alg_expr_node* node) {
    if (core_general_simplify(&node)) return node;
    if (node->count < 1) return node;
    alg_expr_node* e = alg_copy(node->first);
    alg_expr_node* rest = alg_remove_first(node);
    // alg_substitute_top walks the operands of a list-like node, so a rest that does not already
    // carry tag 55 is wrapped to become the single operand of one.
    if (rest && rest->tag != 55) rest = alg_create_unary(55, rest);
    return alg_substitute_top(e, rest);
}

namespace {

// Consumes t but only borrows q and v, which alg_eliminate_main reuses for every list element. To
// eliminate x from x + y = 5 with x - y = 1, it solves x - y - 1 for x, gets x = y + 1 and
// substitutes that, giving y + 1 + y = 5 before simplification.
alg_expr_node* alg_core_eliminate(alg_expr_node* t, const alg_expr_node* q, const alg_expr_node* v) {
    if (!eq_is_relation(t) || v->tag != TAG_SYMBOL) return alg_make_error_expression(t, 43);
    alg_expr_node* deps = alg_var_list_containing(t, v);
    const bool none = !deps || deps->count == 0;
    alg_delete(deps);
    // A relation without v has nothing to eliminate and is returned as it is, before any solving
    // is tried.
    if (none) return t;
    alg_expr_node* diff = alg_expression_minus_expression(alg_copy(eq_lhs(q)), alg_copy(eq_rhs(q)));
    alg_expr_node* answer = eq_with_ordinary_mode([&] { return alg_solve(diff, v); });
    // Substitution needs exactly one solution with v alone on the left. With x^2 = 4 there are
    // two, so the elimination ends in error 16; an error node from the solver is passed on
    // instead.
    const bool single = answer && answer->tag == TAG_LIST && answer->count == 1 && answer->first->tag == TAG_EQUAL &&
                        alg_are_same(answer->first->first, v);
    if (!single) {
        if (answer && answer->tag == TAG_ERROR) {
            alg_delete(t);
            return answer;
        }
        alg_delete(answer);
        return alg_make_error_expression(t, 16);
    }
    alg_expr_node* eqs = alg_create_unary(55, alg_copy(answer->first));
    alg_delete(answer);
    alg_expr_node* r = alg_substitute_top(t, eqs);
    // In assistant mode the substituted relation is left for the user to work on, without the
    // evaluation and expansion below.
    if (eq_assistant() || r->tag == TAG_ERROR) return r;
    r = alg_evaluate_node(r);
    return alg_expand_recursive_lite(r, 1);
}

} // namespace

alg_expr_node* alg_eliminate_main(alg_expr_node* node) {
    if (node->count != 3) return alg_make_error_expression(node, 45);
    if (alg_operand(node, 3)->tag != TAG_EQUAL) return alg_make_error_expression(node, 43);
    if (core_general_simplify(&node)) return node;
    alg_expr_node* t = alg_copy(node->first);
    alg_expr_node* v = alg_copy(alg_operand(node, 2));
    alg_expr_node* q = alg_copy(alg_operand(node, 3));
    alg_delete(node);
    alg_expr_node* r;
    if (t->tag == TAG_LIST) {
        if (t->count == 0) {
            alg_delete(v);
            alg_delete(q);
            return alg_make_error_expression(t, 43);
        }
        // A failing element becomes an error at its own position and does not stop the rest. An
        // empty list was refused above.
        for (int i = 0; i < t->count; ++i)
            alg_set_expression_element(t, i, alg_core_eliminate(alg_expression_element(t, i), q, v));
        r = t;
    } else {
        r = alg_core_eliminate(t, q, v);
    }
    alg_delete(v);
    alg_delete(q);
    return r;
}

// ---- absExpand -----------------------------------------------------------------

namespace {

// Accepts |u| and a power with exponent one half whose base is not a plain number; these are the
// forms that alg_abs_expand can split into cases.
bool eq_is_case_form(const alg_expr_node* s) {
    if (s->tag == TAG_ABS) return true;
    return s->tag == TAG_POWER && s->count == 2 && alg_is_half(s->rest->operand) && !alg_is_numeric_flag(s->first);
}

// An error 17 buried somewhere in r is lifted to the top; otherwise r comes back unchanged, since
// having no case form is not an error.
alg_expr_node* eq_not_a_case(alg_expr_node* r) {
    if (alg_contains_error_number(r, 17)) return alg_make_error_expression(r, 17);
    return r;
}

alg_expr_node* eq_negated(alg_expr_node* x) {
    if (eq_assistant()) return assistant_unary_minus_top(alg_create_unary(TAG_UNARY_MINUS, x));
    return alg_expression_times_expression(alg_minus_one(), x);
}

} // namespace

alg_expr_node* alg_abs_expand(alg_expr_node* r) {
    if (!eq_is_relation(r) || r->count != 2) return eq_not_a_case(r);
    if (alg_is_explicitly_complex(r)) return alg_make_error_expression(r, 43);
    if (eq_is_case_form(eq_rhs(r))) {
        // With a case form on both sides there is no plain bound to split against, so r is
        // returned untouched. If only the right side has one, exchanging puts it on the left, and
        // the rest of the function handles one layout.
        if (eq_is_case_form(eq_lhs(r))) return r;
        r = eq_exchanged(r);
    }
    if (!eq_is_case_form(eq_lhs(r))) return eq_not_a_case(r);
    if (alg_is_numeric_flag(eq_lhs(r))) return r;
    // The right side is evaluated as a copy, solely to learn its sign. The answer is built from
    // the original R, so it keeps the form in which it was given.
    alg_expr_node* value = eq_with_ordinary_mode([&] { return alg_evaluate(alg_copy(eq_rhs(r))); });
    const int s = value && value->tag != TAG_ERROR ? alg_expression_compare_to_zero(value) : 3;
    alg_delete(value);
    // A result of 3 means the sign is unknown, as with a free variable on the right. No case can
    // be chosen then, and the relation stays whole.
    if (s == 3) return r;
    const uint8_t tag = r->tag;
    alg_expr_node *side, *R;
    alg_split_first_second(r, &side, &R);
    alg_expr_node* u;
    if (side->tag == TAG_ABS) {
        u = alg_extract_first(side);
    } else if (side->first->tag == TAG_POWER && side->first->count == 2) {
        alg_expr_node *b, *h;
        alg_split_first_second(side, &b, &h);
        alg_delete(h);
        alg_expr_node *base, *ex;
        alg_split_first_second(b, &base, &ex);
        alg_delete(ex);
        u = base;
    } else {
        u = side;
    }
    auto same = [&](alg_expr_node* x) {
        alg_delete(R);
        return alg_create_binary_nonnumber(TAG_EQUAL, x, alg_copy(x));
    };
    auto no_solution = [&] {
        alg_delete(u);
        alg_delete(R);
        return eq_error_code_node(18);
    };
    // Against zero the two cases fall together: |u| = 0 and |u| <= 0 mean u = 0, |u| > 0 means
    // that u is not 0, |u| < 0 has no solution, and |u| >= 0 is true for any u, written as u = u.
    if (s == 0) {
        switch (tag) {
        case TAG_EQUAL:
        case TAG_LESS_EQUAL: return alg_create_binary_nonnumber(TAG_EQUAL, u, R);
        case TAG_LESS: return no_solution();
        case TAG_GREATER:
        case TAG_NOT_EQUAL: return alg_create_binary_nonnumber(TAG_NOT_EQUAL, u, R);
        default: return same(u);
        }
    }
    // A negative bound settles the matter without cases: |u| = -1 or |u| < -1 has no solution,
    // while |u| > -1 always holds and gives u = u.
    if (s == 2) {
        if (tag == TAG_EQUAL || tag == TAG_LESS || tag == TAG_LESS_EQUAL) return no_solution();
        return same(u);
    }
    const uint8_t flipped = static_cast<uint8_t>(alg_flip_inequality_tag(tag));
    // R is copied for the negation because the next line moves R itself into the first case; in
    // the same way u is copied there and moved into the second.
    alg_expr_node* minusR = eq_negated(alg_copy(R));
    alg_expr_node* a = alg_create_binary_nonnumber(tag, alg_copy(u), R);
    alg_expr_node* b = alg_create_binary_nonnumber(flipped, u, minusR);
    // For a positive bound, |x| < 3 becomes x < 3 and x > -3, since both must hold, while |x| > 3
    // becomes x > 3 or x < -3, where one is enough. Not-equal needs both, so it is joined with
    // and.
    const bool useOr = tag == TAG_EQUAL || tag == TAG_GREATER || tag == TAG_GREATER_EQUAL;
    alg_expr_node* j = alg_create_binary_nonnumber(useOr ? TAG_OR : TAG_AND, a, b);
    j->flags |= ALG_FINAL;
    return j;
}

alg_expr_node* alg_abs_expand_main(alg_expr_node* node) {
    if (node->count != 1) return alg_make_error_expression(node, 45);
    return alg_abs_expand(alg_extract_first(node));
}

// ---- andConnect ----------------------------------------------------------------

namespace {

bool eq_variable_side(const alg_expr_node* s) {
    return alg_type_is_present3(s, TAG_SYMBOL, TAG_CONST, TAG_CONSTN) || s->tag == TAG_SYMBOL;
}

// The one side of r that holds a variable, or null.
const alg_expr_node* eq_the_variable_side(const alg_expr_node* r) {
    const bool l = eq_variable_side(eq_lhs(r)), s = eq_variable_side(eq_rhs(r));
    // When both sides or neither hold a variable, as in x < y or 1 < 2, no single side can be
    // shared with another relation and the result is null.
    if (l == s) return nullptr;
    return l ? eq_lhs(r) : eq_rhs(r);
}

// Every occurrence of the temporary symbol, whatever marks the evaluation
// left on it, back to the shared side.
alg_expr_node* eq_put_back(alg_expr_node* t, const alg_expr_node* E) {
    if (!t) return t;
    if (t->tag == TAG_SYMBOL && std::strncmp(alg_symbol_name(t), "0", ALG_SYMBOL_NAME_SIZE) == 0) {
        alg_delete(t);
        return alg_copy(E);
    }
    if (alg_is_leaf(t)) return t;
    // The results are stored back because the temporary symbol may be the operand itself, in which
    // case the recursion frees it and returns a copy of E.
    t->first = eq_put_back(t->first, E);
    for (alg_link_node* c = t->rest; c; c = c->next) c->operand = eq_put_back(c->operand, E);
    return t;
}

// Replaces the side common to both relations by one temporary symbol, so that x^2 > 1 and x^2 < 4
// are joined as bounds on a single unknown instead of being worked out in x. Consumes r1 and r2
// and borrows E, which must therefore not point into either of them.
alg_expr_node* eq_connect_shared(alg_expr_node* r1, alg_expr_node* r2, const alg_expr_node* E) {
    alg_expr_node* temp = exCreateSymbol("0");
    // The temporary symbol is protected for the length of the evaluation and released right after
    // it.
    alg_delete(alg_protect(temp));
    alg_simple_subst(&r1, E, temp);
    alg_simple_subst(&r2, E, temp);
    alg_expr_node* joined = eq_with_ordinary_mode(
        [&] { return alg_apply_logical(alg_create_binary(TAG_AND, alg_evaluate(r1), alg_evaluate(r2))); });
    alg_unprotect(temp);
    const int code = eq_truth_code(joined);
    if (joined->tag == TAG_TRUE || joined->tag == TAG_ERROR) {
        // A decided outcome: TRUE holds for every value, FALSE and No Solution
        // for none; any other error is passed on as it is.
        if (code == 296) {
            alg_delete(joined);
            alg_delete(temp);
            // A pair that is true for every value is reported as E = E, because the command
            // answers with a relation, not a truth value.
            return alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(E), alg_copy(E));
        }
        if (code == 297 || code == 18 || joined->tag == TAG_FALSE) {
            alg_delete(joined);
            alg_delete(temp);
            return eq_error_code_node(18);
        }
        alg_delete(temp);
        return joined;
    }
    if (joined->tag == TAG_FALSE) {
        alg_delete(joined);
        alg_delete(temp);
        return eq_error_code_node(18);
    }
    joined = eq_put_back(joined, E);
    alg_delete(temp);
    if (joined->tag == TAG_AND) joined->flags |= ALG_FINAL;
    return joined;
}

int eq_direction_of(int tag) {
    if (tag == TAG_LESS || tag == TAG_LESS_EQUAL) return -1;
    if (tag == TAG_GREATER || tag == TAG_GREATER_EQUAL) return 1;
    return 0;
}

bool eq_strict_tag(int tag) { return tag == TAG_LESS || tag == TAG_GREATER; }

// 1 when the two inequalities cannot hold together.
bool eq_inconsistent(const alg_expr_node* a, const alg_expr_node* b) {
    const int da = eq_direction_of(a->tag), db = eq_direction_of(b->tag);
    alg_expr_node* D = nullptr;
    bool negate = false;
    if (da == db) {
        if (alg_are_same(eq_rhs(a), eq_lhs(b))) {
            D = alg_create_binary(TAG_MINUS, alg_copy(eq_lhs(a)), alg_copy(eq_rhs(b)));
            negate = da == -1;
        } else if (alg_are_same(eq_lhs(a), eq_rhs(b))) {
            D = alg_create_binary(TAG_MINUS, alg_copy(eq_rhs(a)), alg_copy(eq_lhs(b)));
            negate = da == 1;
        }
    } else {
        if (alg_are_same(eq_lhs(a), eq_lhs(b))) {
            D = alg_create_binary(TAG_MINUS, alg_copy(eq_rhs(a)), alg_copy(eq_rhs(b)));
            negate = da == 1;
        } else if (alg_are_same(eq_rhs(a), eq_rhs(b))) {
            D = alg_create_binary(TAG_MINUS, alg_copy(eq_lhs(a)), alg_copy(eq_lhs(b)));
            negate = da == -1;
        }
    }
    if (!D) return false;
    // After this step D is upper minus lower in all four arrangements, so one sign test serves
    // them all.
    if (negate) D = alg_create_unary(TAG_UNARY_MINUS, D);
    alg_expr_node* v = eq_with_ordinary_mode([&] { return alg_evaluate(D); });
    const int s = v && v->tag != TAG_ERROR ? alg_expression_compare_to_zero(v) : 3;
    alg_delete(v);
    // An unknown sign counts as consistent; only a proven contradiction may turn the pair into No
    // Solution.
    if (s == 3) return false;
    // When neither relation is strict, a gap of zero leaves the touching point as a solution, so
    // just a negative gap contradicts: x <= y and y <= x can hold together, but x <= y and y < x
    // cannot.
    if (!eq_strict_tag(a->tag) && !eq_strict_tag(b->tag)) return s == 2;
    return s == 0 || s == 2;
}

} // namespace

alg_expr_node* alg_and_connect_main(alg_expr_node* node) {
    if (node->count != 2) return alg_make_error_expression(node, 45);
    if (core_general_simplify(&node)) return node;
    const alg_expr_node* a = node->first;
    const alg_expr_node* b = node->rest->operand;
    // Chained relations such as a < b < c are refused, whether as extra operands or as a relation
    // nested in a side.
    if (!eq_is_relation(a) || !eq_is_relation(b) || a->count != 2 || b->count != 2 || eq_is_relation(eq_lhs(a)) ||
        eq_is_relation(eq_rhs(a)) || eq_is_relation(eq_lhs(b)) || eq_is_relation(eq_rhs(b)))
        return alg_make_error_expression(node, 43);
    // Complex values have no order, so they are refused in inequalities, while an equation may
    // contain them.
    if ((eq_is_inequality(a) && alg_is_explicitly_complex(a)) || (eq_is_inequality(b) && alg_is_explicitly_complex(b)))
        return alg_make_error_expression(node, 16);
    const alg_expr_node* va = eq_the_variable_side(a);
    const alg_expr_node* vb = eq_the_variable_side(b);
    if (va && vb && alg_are_same(va, vb)) {
        // The shared side is copied because va points into node, which the split consumes.
        alg_expr_node* E = alg_copy(va);
        alg_expr_node *r1, *r2;
        alg_split_first_second(node, &r1, &r2);
        alg_expr_node* r = eq_connect_shared(r1, r2, E);
        alg_delete(E);
        return r;
    }
    if (eq_is_inequality(a) && eq_is_inequality(b) && eq_inconsistent(a, b)) {
        alg_delete(node);
        return eq_error_code_node(18);
    }
    // No simpler form was found, so the command node itself is turned into the and of its two
    // operands, without copying.
    node->tag = TAG_AND;
    node->flags |= ALG_FINAL;
    return node;
}

// ---- piecewise -----------------------------------------------------------------

alg_expr_node* alg_piecewise_main(alg_expr_node* node) {
    if (node->count < 3 || node->count > 4) return alg_make_error_expression(node, 45);
    const alg_expr_node* cond = node->first;
    // Copies the chosen operand and frees node, so cond and node must not be used after a call.
    auto take = [&](int i) {
        alg_expr_node* r = alg_copy(alg_operand(node, i));
        alg_delete(node);
        return r;
    };
    // During a graph calculation only a false condition picks a branch, the third operand.
    // Otherwise the node is returned whole and marked final, with its condition not judged.
    if (alg_get_graph_calc_ok()) {
        const int code = eq_truth_code(cond);
        if (cond->tag == TAG_FALSE || code == 18 || code == 297) return take(3);
        node->flags |= ALG_FINAL;
        return node;
    }
    alg_expr_node* c = alg_copy(cond);
    // alg_and_connect_main and alg_abs_expand can return conditions marked ALG_FINAL. The mark is
    // cleared on a copy for the evaluation, and node keeps its condition as written.
    c->flags = static_cast<uint8_t>(c->flags & ~ALG_FINAL);
    alg_expr_node* judged = alg_apply_unary_tag(TAG_JUDGE, alg_evaluate(c));
    const int code = eq_truth_code(judged);
    const bool isTrue = judged->tag == TAG_TRUE || code == 291 || code == 296;
    const bool isFalse = judged->tag == TAG_FALSE || code == 18 || code == 297;
    if (isTrue || isFalse) {
        alg_delete(judged);
        return alg_evaluate(take(isTrue ? 2 : 3));
    }
    // Error 251 is the one failure treated as an undecided condition; any other error replaces the
    // whole piecewise.
    if (judged->tag == TAG_ERROR && code != 251) {
        alg_delete(node);
        return judged;
    }
    alg_delete(judged);
    if (get_not_eval_piecewise()) {
        // The loop starts at the second operand: the branches are evaluated, but the undecided
        // condition remains as entered.
        for (alg_link_node* l = node->rest; l; l = l->next) l->operand = alg_evaluate(l->operand);
        node->flags |= ALG_FINAL;
        return node;
    }
    // An undecided condition selects the fourth operand if there is one. With three operands it
    // falls back to the false branch, so piecewise(x > 0, 1, 2) gives 2 when x > 0 cannot be
    // judged.
    return alg_evaluate(take(node->count == 4 ? 4 : 3));
}

// ---- plotTest, pxlTest ---------------------------------------------------------

namespace {

// Answers from 0 to 7 are valid results and become numbers. A -1 gives error 21, and any other
// value error 16.
alg_expr_node* eq_graph_answer(alg_expr_node* node, int answer) {
    if (answer >= 0 && answer <= 7) {
        alg_delete(node);
        return alg_num(answer);
    }
    return alg_make_error_expression(node, answer == -1 ? 21 : 16);
}

} // namespace

alg_expr_node* alg_plottest_main(alg_expr_node* node) {
    if (node->count != 2) return alg_make_error_expression(node, 45);
    if (alg_member_has_type(node, TAG_MATRIX)) return alg_make_error_expression(node, 43);
    if (alg_binary_simplify_no_eqns(&node)) return node;
    // Copies are approximated so that node survives for the error result when a coordinate turns
    // out not to be real, for instance an undefined variable.
    alg_expr_node* x = alg_approximate(alg_copy(node->first));
    alg_expr_node* y = alg_approximate(alg_copy(node->rest->operand));
    const bool real = x->tag == TAG_REAL && y->tag == TAG_REAL;
    const int answer = real ? (eq_g_plot_test ? eq_g_plot_test(alg_real_of(x), alg_real_of(y)) : -1) : 0;
    alg_delete(x);
    alg_delete(y);
    if (!real) return alg_make_error_expression(node, 43);
    return eq_graph_answer(node, answer);
}

// Unlike plotTest, this takes exact integers only and does not approximate its operands.
alg_expr_node* alg_pxltest_main(alg_expr_node* node) {
    if (node->count != 2) return alg_make_error_expression(node, 45);
    if (alg_member_has_type(node, TAG_MATRIX)) return alg_make_error_expression(node, 43);
    if (alg_binary_simplify_no_eqns(&node)) return node;
    const alg_expr_node* c = node->first;
    const alg_expr_node* r = node->rest->operand;
    if (c->tag != TAG_INTEGER || r->tag != TAG_INTEGER) return alg_make_error_expression(node, 43);
    // Columns and rows within -32767..32767.
    auto small = [](const alg_expr_node* v, int* out) {
        const ip_integer* i = alg_integer_of(v);
        if (i->length > 2) return false;
        // Digits are base 256 with the lowest first: digits 44 and 1 give 44 + 1 * 256 = 300. The
        // length test above rejects longer numbers before they could overflow, and the sign is
        // applied after the range check.
        const int m = i->digit[0] + (i->length > 1 ? i->digit[1] * 256 : 0);
        if (m > 32767) return false;
        *out = ip_is_negative(i) ? -m : m;
        return true;
    };
    int cv = 0, rv = 0;
    if (!small(c, &cv) || !small(r, &rv)) return alg_make_error_expression(node, 16);
    const int answer = eq_g_pixel_test ? eq_g_pixel_test(cv, rv) : -1;
    return eq_graph_answer(node, answer);
}

// ---- strToExp --------------------------------------------------------------------

alg_expr_node* alg_str2exp_main(alg_expr_node* node) {
    if (node->count != 1) return alg_make_error_expression(node, 45);
    const alg_expr_node* s = node->first;
    if (s->tag != TAG_STRING) return alg_make_error_expression(node, 43);
    const char* text = alg_string_of(s);
    if (!text || !*text) return alg_make_error_expression(node, 2);
    // Measured in bytes: a two-byte character takes two bytes of the buffer.
    if (std::strlen(text) >= static_cast<size_t>(eq_kTextLimit)) return alg_make_error_expression(node, 4);
    // The check above leaves at most 30719 bytes of text, so an unchanged copy and its terminator
    // still fit; the same limit is passed to the converter in case its output grows.
    std::vector<char> line(eq_kTextLimit, 0);
    int length = 0, position = 0;
    const int converted = InterMediate_ConvertLine(text, line.data(), &length, &position, eq_kTextLimit);
    // node can be freed only after the conversion, because text points into its string operand.
    alg_delete(node);
    if (converted) return eq_error_code_node(converted);
    str_subst_for_e(line.data());
    int16_t code = 0;
    int where = 0;
    alg_expr_node* t = eq_assistant() ? alg_assistant_parse(line.data(), &where, &code)
                                   : alg_evaluate_parse(line.data(), &where, &code);
    if (code || !t) {
        alg_delete(t);
        // A parse that yields no tree but reports no code still has to become an error, and 2
        // stands in for it.
        return eq_error_code_node(code ? code : 2);
    }
    if (alg_type_is_present(t, 210)) return alg_make_error_expression(t, 75);
    if (alg_type_is_present3(t, TAG_APPLY, TAG_LU, TAG_QR)) return alg_make_error_expression(t, 2);
    t = alg_exact(t);
    if (alg_get_angle_mode() != 1) t = preprocess_degree(t);
    // Must come before the final evaluation, which is where these operators are carried out.
    if (alg_type_is_present3(t, TAG_EIGVL, TAG_EIGVC, TAG_APPROX)) set_decimal_calc_ok(1);
    if (eq_assistant() && alg_type_is_present(t, TAG_DIFF) && alg_type_is_present(t, TAG_INTEGRAL)) {
        // A null result means there is no replacement and t stays in use; otherwise the old tree
        // is freed here and the new one takes its place.
        if (alg_expr_node* r = assistant_diff_integrate(t)) {
            alg_delete(t);
            t = r;
        }
    }
    return alg_evaluate(t);
}
