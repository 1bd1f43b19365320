/*
 * Runs a solve command held in a node: conditions after "|" are stripped off, the shape of the
 * problem is checked, and a node with a start and bounds goes to the root finder while one without
 * goes to the exact solver. Each exact answer is then filtered by the conditions, joined with
 * inequalities the with-operator leaves aside, or retried numerically when it is not solved for x.
 * A second entry point solves one expression exactly and falls back to numeric roots factor by
 * factor, without conditions. Solver modes are global, so they are changed under a ScopedRestore
 * that puts them back on every exit. Problem trees are consumed, and an unsolved remainder is
 * reported through a flag or status beside the result.
 */
#include "cas/solve/SolveCommand.h"

#include <initializer_list>

#include "cas/algebra/EquationToExpression.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/commands/Judge.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NsolveResult.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/ApproxType.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/AnswerCheck.h"
#include "cas/solve/Inequalities.h"
#include "cas/solve/NumericFallback.h"
#include "cas/solve/PeriodicAnswers.h"
#include "cas/solve/RangePieces.h"
#include "cas/solve/Solve.h"
#include "cas/solve/SolveFlags.h"
#include "cas/solve/SolveTop.h"

namespace {

// Relies on the tags from TAG_EQUAL to TAG_GREATER_EQUAL being contiguous, with the four
// inequalities as the run from TAG_LESS; TAG_NOT_EQUAL is tested by itself. Renumbering the tags
// would break both range tests.
bool sc_is_relation_tag(uint8_t t) { return (t >= TAG_EQUAL && t <= TAG_GREATER_EQUAL) || t == TAG_NOT_EQUAL; }
bool sc_is_inequality_tag(uint8_t t) { return t >= TAG_LESS && t <= TAG_GREATER_EQUAL; }

// The code sits in the error node's first operand, so an error node without operands, like a null,
// matches no code.
bool sc_is_error(const alg_expr_node* n, int code) {
    return n && n->tag == TAG_ERROR && n->count >= 1 && alg_error_code_of(n->first) == code;
}

bool sc_holds_relation(const alg_expr_node* e) {
    for (uint8_t t : {TAG_EQUAL, TAG_LESS, TAG_GREATER, TAG_LESS_EQUAL, TAG_GREATER_EQUAL, TAG_NOT_EQUAL})
        if (alg_type_is_present(e, t)) return true;
    return false;
}

// A list problem that the solver does not take: inequalities, not-equals,
// nested lists or connectives of relations among its elements.
bool sc_unsolvable_list(const alg_expr_node* p) {
    // A list of fewer than two elements is let through whatever it holds; the element tests below
    // apply from two elements on.
    if (!p || p->tag != TAG_LIST || p->count < 2) return false;
    for (int i = 1; i <= p->count; ++i) {
        const alg_expr_node* e = alg_operand(p, i);
        if (sc_is_inequality_tag(e->tag) || e->tag == TAG_NOT_EQUAL || e->tag == TAG_LIST) return true;
        // A connective is refused only when a relation is found in it, so an and of plain symbols
        // does not make the list unsolvable.
        if ((e->tag == TAG_AND || e->tag == TAG_OR || e->tag == TAG_XOR) && sc_holds_relation(e)) return true;
    }
    return false;
}

// Errors 296 and 297 count as truth values beside TRUE and FALSE: further down, 297 drops an
// answer just as FALSE does, while 296 lets the answer stand.
bool sc_holds_truth_value(const alg_expr_node* e) {
    return alg_type_is_present2(e, TAG_TRUE, TAG_FALSE) || alg_contains_error_number(e, 296) ||
           alg_contains_error_number(e, 297);
}

// Tells whether a with-result means that the answer is gone. Errors 17 and 18 count as well as
// FALSE and 297, wherever alg_contains_error_number finds them in f.
bool sc_ruled_out(const alg_expr_node* f) {
    return f->tag == TAG_FALSE || alg_contains_error_number(f, 297) || alg_contains_error_number(f, 18) ||
           alg_contains_error_number(f, 17);
}

// e | c, evaluated; e and c borrowed.
alg_expr_node* sc_with(const alg_expr_node* e, const alg_expr_node* c) {
    return alg_evaluate(alg_create_binary_nonnumber(TAG_WITH, alg_copy(e), alg_copy(c)));
}

// e with each condition attached in turn (e | c1 | c2 ...); consumes e.
alg_expr_node* sc_attach_conditions(alg_expr_node* e, const alg_expr_node* conditions) {
    // The wraps nest in list order: e with {c1, c2} becomes (e | c1) | c2. Conditions are copied,
    // so the caller still owns its list; null leaves e as it is.
    if (!conditions) return e;
    if (conditions->tag != TAG_LIST) return alg_create_binary_nonnumber(TAG_WITH, e, alg_copy(conditions));
    for (int i = 1; i <= conditions->count; ++i)
        e = alg_create_binary_nonnumber(TAG_WITH, e, alg_copy(alg_operand(conditions, i)));
    return e;
}

// An answer g of one equation under the conditions: what the with-operator
// leaves of it goes to A (a list checked against E first). The members of
// an inequality's periodic answer in the range hold as they are: the check
// of E = 0 would reject a point such as x = 3*pi/2 of sin(x) <= -1, and
// ranges are no roots to check.
void sc_answer_under_conditions(alg_expr_node* A, alg_expr_node* g, const alg_expr_node* conditions,
                                const alg_expr_node* E, const alg_expr_node* x, bool inequality) {
    // From here g and its filtered form f are both owned, and each path below must free one and
    // hand on the other, or free both.
    alg_expr_node* f = sc_with(g, conditions);
    if (sc_ruled_out(f)) {
        alg_delete(f);
        alg_delete(g);
        return;
    }
    // Error 296 says the condition holds for the answer, so the untouched g is kept and not the
    // error node.
    if (f->tag == TAG_ERROR && alg_contains_error_number(f, 296)) {
        alg_delete(f);
        alg_append(A, g);
        return;
    }
    // The filtered form has contents that cannot be used as an answer, so g goes in unfiltered.
    if (!check_each_term_for_irregular_contents(f)) {
        alg_delete(f);
        alg_append(A, g);
        return;
    }
    alg_delete(g);
    if (f->tag != TAG_LIST) {
        alg_append(A, f);
        return;
    }
    if (inequality) {
        while (f->count) alg_append(A, alg_list_pop(f));
        alg_delete(f);
        return;
    }
    // A with-result that is a list may hold members that are no roots of E, so they pass
    // alg_check_answers first. If the check hands back something other than a list, nothing is
    // added.
    f = alg_check_answers(alg_copy(E), x, f, alg_create_tagged(TAG_LIST, 0), 1);
    if (f->tag == TAG_LIST)
        while (f->count) alg_append(A, alg_list_pop(f));
    alg_delete(f);
}

// A system solution g under the conditions; false when they rule it out.
// With one unknown the with-operator's answer replaces g.
bool sc_system_answer_under_conditions(alg_expr_node** g, const alg_expr_node* conditions,
                                       const alg_expr_node* unknowns) {
    // The symbol found in the conditions decides whether they concern the unknowns at all. A
    // condition on a parameter, such as a > 0 in a system for {x, y}, leaves the solution standing
    // as it is.
    alg_expr_node* s = alg_find_symbol(conditions);
    const bool ofUnknowns =
        s && (alg_are_same(s, unknowns) || (unknowns->tag == TAG_LIST && alg_is_present(s, unknowns)));
    alg_delete(s);
    if (!ofUnknowns) return true;
    const bool single = unknowns->tag != TAG_LIST || unknowns->count == 1;
    // The operands swap roles. With one unknown the solution is filtered by the conditions; with
    // several, the solution's values are put into the conditions and only the verdict counts, so f
    // is thrown away and g stays.
    alg_expr_node* f = single ? sc_with(*g, conditions) : sc_with(conditions, *g);
    if (sc_ruled_out(f)) {
        alg_delete(f);
        return false;
    }
    if (single) {
        alg_delete(*g);
        *g = f;
    } else {
        alg_delete(f);
    }
    return true;
}

// The root finder answers with equations. For a not-equal problem each is retagged in place, so a
// root x = 2 turns into x ≠ 2. Nodes with another tag, and null, pass unchanged.
alg_expr_node* sc_with_relation(alg_expr_node* eq, uint8_t relation) {
    if (eq && eq->tag == TAG_EQUAL) eq->tag = relation;
    return eq;
}

// The numeric solve node solve(e, x, 0, -inf, +inf).
alg_expr_node* sc_numeric_node(alg_expr_node* e, const alg_expr_node* x) {
    // The operand order matches the five-operand form that alg_solve_main sends to
    // sc_numeric_command: expression, unknown, start, lower bound, upper bound.
    alg_expr_node* n = alg_create_binary(TAG_SOLVE, e, alg_copy(x));
    alg_append(n, alg_zero());
    alg_append(n, alg_minus_infinity());
    alg_append(n, alg_infinity());
    n->flags = static_cast<uint8_t>(n->flags & ~ALG_NUMERIC);
    return n;
}

// Roots of e numerically (under the conditions), checked against E when E
// is no polynomial.
alg_expr_node* sc_numeric_roots(alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* E,
                                const alg_expr_node* conditions = nullptr) {
    // Consumes e; conditions, x and E stay with the caller. A result that is not a list, such as
    // an error node, is returned unchecked for the caller to tell apart.
    alg_expr_node* roots = alg_nsolve(sc_numeric_node(sc_attach_conditions(e, conditions), x));
    if (roots->tag == TAG_LIST && !alg_is_polynomial(E, x))
        roots = alg_check_answers(alg_copy(E), x, roots, alg_create_tagged(TAG_LIST, 0), 1);
    return roots;
}

void sc_add_answer(alg_expr_node* A, alg_expr_node* g) { alg_append(A, g); }

// f on each condition (borrowed): the items of a list of several and the
// operands of an and (a range -1 < x < a is one).
template <typename F> void sc_each_condition(const alg_expr_node* conditions, F f) {
    // Recursion flattens nested lists and ands: {-1 < x and x < a, x ≠ 2} calls f three times.
    // Null calls it not at all.
    if (!conditions) return;
    if (conditions->tag != TAG_LIST && conditions->tag != TAG_AND) {
        f(conditions);
        return;
    }
    for (int i = 1; i <= conditions->count; ++i) sc_each_condition(alg_operand(conditions, i), f);
}

// The walk cannot be stopped early, so found is latched: once true, later conditions do not reset
// it.
bool sc_holds_inequality_in(const alg_expr_node* conditions, const alg_expr_node* x) {
    bool found = false;
    sc_each_condition(conditions, [&](const alg_expr_node* c) {
        found = found || (sc_is_inequality_tag(c->tag) && alg_is_present(x, c));
    });
    return found;
}

// True when the with-operator filters answers by c: x against a bound with
// a value (x < 3, pi < x). Any other inequality in x (x < a, x + 1 < 3, a
// range 1 < x < a) it leaves aside.
bool sc_filtering_condition(const alg_expr_node* c, const alg_expr_node* x) {
    // The bound is the side opposite x, whichever side that is: 3 for x < 3, pi for pi < x. When
    // neither side is x alone, bound is null and the condition is not a filtering one.
    if (c->count != 2) return false;
    const alg_expr_node* bound = alg_are_same(c->first, x) ? alg_operand(c, 2)
                                 : alg_are_same(alg_operand(c, 2), x) ? c->first
                                                                      : nullptr;
    return bound && !alg_is_present(x, bound) && !alg_is_eqn_type(bound) &&
           (alg_is_approx_type(bound) || alg_is_real_infinity(bound)) && !alg_type_is_present(bound, TAG_COMPLEX);
}

// The inequalities in x of the conditions that the with-operator leaves
// aside (every one with all), each solved for x as the "and" route solves
// it (a new list, or null when there is none).
alg_expr_node* sc_joined_conditions(const alg_expr_node* conditions, const alg_expr_node* x, bool all = false) {
    alg_expr_node* joined = nullptr;
    sc_each_condition(conditions, [&](const alg_expr_node* c) {
        // Conditions the with-operator has already applied are skipped, unless all is set, because
        // joining them again would repeat the same cut.
        if (!sc_is_inequality_tag(c->tag) || !alg_is_present(x, c) || (!all && sc_filtering_condition(c, x))) return;
        int unsolved = 0;
        // The unsolved mark is local and dropped on purpose of the join: a condition that cannot
        // be solved is still usable in its original form and must not mark the whole command as
        // unsolved.
        alg_expr_node* r = alg_solve_top(alg_create_binary(TAG_SOLVE, alg_copy(c), alg_copy(x)), &unsolved);
        // Brings the result to a bare condition: an unsolved solve node yields its problem, a
        // one-element list its element. A list of several pieces stays a list and is joined as a
        // whole.
        if (r->tag == TAG_SOLVE) r = alg_extract_first(r);
        if (r->tag == TAG_LIST && r->count == 1) r = alg_extract_first(r);
        // A condition that gives an error is joined as it was written, so it is not lost.
        if (r->tag == TAG_ERROR) {
            alg_delete(r);
            r = alg_copy(c);
        }
        // The list is made on the first hit, so null means that nothing has to be joined;
        // sc_join_answers tests for that.
        if (!joined) joined = alg_create_tagged(TAG_LIST, 0);
        alg_append(joined, r);
    });
    return joined;
}

// The answers of A from index first on, each and-joined with every solved
// condition as the "and" route joins an answer with an inequality: x > 1
// under x < a is x > 1 and -x + a > 0; what a join makes FALSE goes.
alg_expr_node* sc_join_answers(alg_expr_node* A, int first, const alg_expr_node* joined, const alg_expr_node* x) {
    // Consumes A and returns the list to use in its place. first counts from 1, and with no
    // answers from there on A comes back as it is.
    if (!joined || A->count < first) return A;
    alg_expr_node* kept = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* todo = alg_create_tagged(TAG_LIST, 0);
    for (int index = 1; A->count; ++index) alg_append(index < first ? kept : todo, alg_list_pop(A));
    alg_delete(A);
    // The output of one condition is the input of the next, so a surviving answer meets all of
    // them. One answer may split into several pieces or vanish on the way.
    for (int i = 1; i <= joined->count && todo->count; ++i) {
        alg_expr_node* next = alg_create_tagged(TAG_LIST, 0);
        while (todo->count) {
            alg_expr_node* r;
            {
                // The join has to be evaluated as an ordinary and, so the solve-command mode is
                // off for this one evaluation and back before the connective is turned into
                // answers.
                const int active = solve_command_active();
                ScopedRestore back([active] { set_solve_command_active(active); });
                set_solve_command_active(0);
                r = alg_evaluate(
                    alg_create_binary_nonnumber(TAG_AND, alg_list_pop(todo), alg_copy(alg_operand(joined, i))));
            }
            // alg_connective_answers is given a list, so a single result is wrapped first.
            r = alg_connective_answers(r->tag == TAG_LIST ? r : alg_create_unary(TAG_LIST, r), x);
            if (r->tag == TAG_LIST)
                while (r->count) alg_append(next, alg_list_pop(r));
            else if (!alg_contains_error_number(r, 297))
                alg_append(next, alg_copy(r));
            alg_delete(r);
        }
        alg_delete(todo);
        todo = next;
    }
    while (todo->count) alg_append(kept, alg_list_pop(todo));
    alg_delete(todo);
    return kept;
}

// Consumes A and returns the list that replaces it, so callers must assign the result. Cleanup
// mode is on only during this call.
alg_expr_node* sc_remove_doubles_keep(alg_expr_node* A) {
    const int cleanup = solve_cleanup_active();
    ScopedRestore back([cleanup] { set_solve_cleanup_active(cleanup); });
    set_solve_cleanup_active(1);
    return alg_remove_doubles(A);
}

// A numeric solve of solve(e, x, start, lower, upper).
alg_expr_node* sc_numeric_command(alg_expr_node* node, uint8_t relation, alg_expr_node* conditions) {
    // Operands 3 to 5 are the start, lower and upper values, and a complex one is refused with
    // error 16. This function owns both node and conditions, so each early return frees both.
    for (int i = 3; i <= 5; ++i)
        if (alg_is_explicitly_complex(alg_operand(node, i))) {
            alg_delete(conditions);
            return alg_delete_and_error(node, 16);
        }
    if (sc_is_inequality_tag(relation)) {
        alg_delete(conditions);
        return alg_delete_and_error(node, 2);
    }
    node->first = alg_equation_to_expression(node->first);
    const alg_expr_node* x = alg_operand(node, 2);
    if (alg_has_irregular_contents(node->first, x)) {
        alg_delete(conditions);
        return alg_delete_and_error(node, 43);
    }
    // x points into node, which is deleted here or consumed by alg_nsolve, so a copy is needed for
    // the answers built later.
    alg_expr_node* X = alg_copy(x);
    if (!alg_is_present(x, node->first)) {
        const bool zero = alg_is_numeric_zero(node->first);
        alg_delete(node);
        alg_delete(conditions);
        // Without x the relation is true or false for every x. 0 = 0 gives true == true and 5 ≠ 0
        // gives false == false, so both answer x = x; 5 = 0 gives false == true and ends in error
        // 18.
        if (zero == (relation == TAG_EQUAL)) {
            alg_expr_node* all = alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(X), X);
            return alg_create_unary(TAG_LIST, all);
        }
        alg_delete(X);
        return alg_create_error_node(18);
    }
    // The root finder evaluates the conditions with the expression.
    node->first = sc_attach_conditions(node->first, conditions);
    // The attached conditions are copies, so the originals can go before the root finder runs.
    alg_delete(conditions);
    alg_expr_node* roots = alg_nsolve(node);
    if (roots->tag == TAG_LIST && roots->count) {
        alg_expr_node* A = alg_create_tagged(TAG_LIST, 0);
        while (roots->count) alg_append(A, sc_with_relation(alg_list_pop(roots), relation));
        alg_delete(roots);
        roots = sc_remove_doubles_keep(A);
    }
    // No roots means opposite things for the two relations: a not-equal excludes no point and
    // holds for every x, while an equation has no solution and gives error 18.
    if (roots->tag == TAG_LIST && roots->count == 0) {
        alg_delete(roots);
        if (relation == TAG_NOT_EQUAL) {
            alg_expr_node* all = alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(X), X);
            return alg_create_unary(TAG_LIST, all);
        }
        alg_delete(X);
        return alg_create_error_node(18);
    }
    alg_delete(X);
    return roots;
}

// An inequality left in an answer is solved once more with decimals
// allowed; when that fails too it stays, marked as not solved.
void sc_resolve_inequality(alg_expr_node*& A, alg_expr_node* g, const alg_expr_node* x, int* flag) {
    // With nsolve_result() set there is no second attempt: the inequality is kept as it is and the
    // flag is not raised.
    if (nsolve_result()) {
        alg_append(A, g);
        return;
    }
    alg_expr_node* again;
    {
        const int decimal = get_decimal_calc_ok();
        ScopedRestore back([decimal] { set_decimal_calc_ok(decimal); });
        set_decimal_calc_ok(1);
        again = alg_solve_inequality(alg_copy(g), x);
    }
    // Getting the same inequality back counts as failure even when it comes in a list; without
    // this test it would be taken for an answer.
    bool solved = again->tag == TAG_LIST;
    for (int i = 1; solved && i <= again->count; ++i) {
        const alg_expr_node* r = alg_operand(again, i);
        solved = !(sc_is_inequality_tag(r->tag) && alg_are_same(r, g));
    }
    if (!solved) {
        alg_delete(again);
        alg_append(A, g);
        *flag = 1;
        return;
    }
    alg_delete(g);
    while (again->count) alg_append(A, alg_list_pop(again));
    alg_delete(again);
    // Sharing mode 1 is in force while the new pieces are compared for doubles. A is passed by
    // reference because removing doubles may return another list.
    const int shared = solve_shared_constn();
    ScopedRestore back([shared] { set_solve_shared_constn(shared); });
    set_solve_shared_constn(1);
    A = sc_remove_doubles_keep(A);
}

} // namespace

// Consumes node and returns the answer in its place; null and nodes without operands come straight
// back.
alg_expr_node* alg_solve_pre_main(alg_expr_node* node) {
    if (!node || node->count < 1) return node;
    if (sc_unsolvable_list(node->first)) {
        // Handed back as it came, and marked as not solved.
        alg_expr_node* p = alg_extract_first(node);
        return alg_make_error_expression(p, 27);
    }
    // Must be read before alg_solve_main consumes the node. A decimal anywhere in the input makes
    // the whole answer decimal at the end.
    const bool hadReal = alg_type_is_present(node, TAG_REAL) != 0;
    alg_expr_node* r;
    // The nonzero start value is an input: it asks alg_solve_main for the numeric fallback. What
    // it holds afterwards is not used here.
    int flag = 1;
    {
        const int active = solve_command_active();
        ScopedRestore back([active] { set_solve_command_active(active); });
        set_solve_command_active(1);
        r = alg_solve_main(node, &flag);
    }
    if (hadReal) r = alg_approximate(r);
    return r;
}

// flag works both ways. Nonzero on entry allows unsolved equations to be retried numerically; on
// return 1 means that something stayed unsolved. It is read before being cleared, so the order of
// these two steps matters. node is consumed.
alg_expr_node* alg_solve_main(alg_expr_node* node, int* flag) {
    const bool numericFallback = *flag != 0;
    *flag = 0;
    // With-conditions.
    alg_expr_node* conditions = nullptr;
    // Peels from the outside in: (e | c1) | c2 leaves e in the node and collects {c2, c1}.
    while (node->count >= 1 && node->first->tag == TAG_WITH && node->first->count == 2) {
        alg_expr_node *e, *c;
        alg_split_first_second(node->first, &e, &c);
        node->first = e;
        if (!conditions) conditions = alg_create_tagged(TAG_LIST, 0);
        alg_append(conditions, c);
    }
    // A single condition is held bare and several as a list; the helpers accept both forms. The
    // guard below captures the variable by reference, so setting it to null later hands ownership
    // on.
    if (conditions && conditions->count == 1) conditions = alg_extract_first(conditions);
    ScopedRestore dropConditions([&conditions] { alg_delete(conditions); });
    // A column matrix stands for the list of its entries.
    if (node->count >= 1 && node->first->tag == TAG_MATRIX && node->first->count >= 1 &&
        node->first->first->count == 1) {
        // A matrix with the rows [e1] and [e2] becomes {e1, e2}; with one row the entry itself is
        // the problem, not a one-element list.
        alg_expr_node* m = node->first;
        const int rows = m->count;
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        for (int i = 1; i <= rows; ++i) alg_append(list, alg_copy(alg_operand(m, i)->first));
        alg_delete(m);
        node->first = rows == 1 ? alg_extract_first(list) : list;
    }
    if (node->count >= 2) {
        const alg_expr_node* p = node->first;
        const alg_expr_node* u = alg_operand(node, 2);
        if (u->tag == TAG_LIST && p->tag != TAG_LIST) return alg_delete_and_error(node, 43);
        if (u->tag == TAG_LIST && p->tag == TAG_LIST) {
            // With m equations and k unknowns, a list passes when m = k, when k is 2 or 3, or when
            // m is at most 3 and k at most 4. Two equations in four unknowns pass; four equations
            // in five unknowns give error 9.
            const int k = u->count, m = p->count;
            if (m != k && k != 2 && k != 3 && (k > 4 || m > 3)) return alg_delete_and_error(node, 9);
        }
    }
    // Such a problem is forced onto the numeric route: the start value 0 makes three operands, and
    // the next step adds infinite bounds to make five.
    if (node->count == 2 && alg_type_is_present2(node->first, TAG_FINCALC, TAG_PIECEWISE)) alg_append(node, alg_zero());
    if (node->count == 3) {
        alg_append(node, alg_minus_infinity());
        alg_append(node, alg_infinity());
    }
    // Only the exact form with two operands and the numeric form with five go on; a lower bound
    // without an upper one leaves four and is refused.
    if (node->count != 2 && node->count != 5) return alg_delete_and_error(node, 2);
    // Has to come before the general error test, since 296 and 297 are errors too and would be
    // propagated there instead of returning the problem as its own answer.
    if (sc_holds_truth_value(node)) return alg_extract_first(node);
    if (alg_type_is_present(node, TAG_STRING)) return alg_delete_and_error(node, 43);
    if (alg_type_is_present(node, TAG_ERROR)) {
        alg_propagate_error_expression(&node);
        return node;
    }
    const alg_expr_node* p = node->first;
    if (p->tag == TAG_MATRIX) return alg_delete_and_error(node, 2);
    if (p->tag == TAG_LIST) {
        const alg_expr_node* u = alg_operand(node, 2);
        const int m = p->count;
        const int k = u->tag == TAG_LIST ? u->count : 0;
        // The numeric form is refused for systems. A single unknown that is not a list counts as k
        // = 0, so it passes with up to three equations and fails with four.
        if (m == 0 || node->count != 2 || alg_mlv_syntax(p) || alg_mlv_syntax(u) ||
            !(k == m || k == 2 || k == 3 || (m < 4 && k < 5)))
            return alg_delete_and_error(node, 2);
    }
    // A plain expression e is solved as e = 0.
    const uint8_t relation = sc_is_relation_tag(p->tag) ? p->tag : static_cast<uint8_t>(TAG_EQUAL);
    if (node->count == 5) {
        // Ownership passes to sc_numeric_command; clearing the variable keeps the guard from
        // freeing the conditions a second time.
        alg_expr_node* c = conditions;
        conditions = nullptr;
        return sc_numeric_command(node, relation, c);
    }
    // Exact solve.
    const bool system = p->tag == TAG_LIST;
    // node is deleted before the answers are sorted, so x and the expression E must be copies of
    // their own. E and joined stay null for a system, and the code using them runs only for single
    // problems.
    alg_expr_node* x = alg_copy(alg_operand(node, 2));
    ScopedRestore dropX([x] { alg_delete(x); });
    alg_expr_node* E = system ? nullptr : alg_equation_to_expression(alg_copy(p));
    ScopedRestore dropE([&E] { alg_delete(E); });
    alg_expr_node* joined = system ? nullptr : sc_joined_conditions(conditions, x);
    ScopedRestore dropJoined([&joined] { alg_delete(joined); });
    alg_expr_node* result;
    {
        const int active = solve_conditions_active();
        ScopedRestore back([active] { set_solve_conditions_active(active); });
        set_solve_conditions_active(conditions != nullptr);
        // Keeps the flag as it was before the first attempt, so that a discarded complex solve
        // cannot leave its unsolved mark on the real one.
        const int unsolved = *flag;
        result = alg_solve_top(alg_copy(node), flag);
        // An inequality in x after "|" makes x real, as beside an "and": an
        // equation whose complex answer is a family (|x| = 1 is e^(c i)) is
        // solved again for real x, where the condition can cut its points.
        if (!system && p->tag == TAG_EQUAL && get_complex_result_ok() && !alg_get_variablereal() &&
            sc_holds_inequality_in(conditions, x) && alg_type_is_present(result, TAG_CONST)) {
            // Restoring to plain 0 is correct because this branch is entered only when the
            // real-variable mode was off.
            ScopedRestore real([] { alg_set_variablereal(0); });
            alg_set_variablereal(1);
            alg_delete(result);
            *flag = unsolved;
            result = alg_solve_top(alg_copy(node), flag);
        }
    }
    // The solver gave the problem back. A system ends here marked as unsolved, while a single
    // problem goes into the loop below, where the numeric fallback can still take it.
    if (result->tag == TAG_SOLVE) {
        alg_expr_node* problem = alg_extract_first(result);
        if (system) {
            *flag = 1;
            alg_delete(node);
            return problem;
        }
        result = alg_create_unary(TAG_LIST, problem);
    }
    if (result->tag == TAG_ERROR) {
        alg_delete(node);
        return result;
    }
    if (result->tag != TAG_LIST) result = alg_create_unary(TAG_LIST, result);
    // A lone system solution {x = 1, y = 2} is wrapped to {{x = 1, y = 2}}, so the loop sees one
    // solution per element. The extra level is taken off again at the end.
    if (system && result->count && result->first->tag != TAG_LIST) result = alg_create_unary(TAG_LIST, result);
    alg_delete(node);

    alg_expr_node* A = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* pending = alg_create_tagged(TAG_LIST, 0);
    ScopedRestore dropPending([&pending] { alg_delete(pending); });
    const bool real = !get_complex_result_ok();
    while (result->count) {
        alg_expr_node* g = alg_list_pop(result);
        // For a not-equal problem error 18 is the final answer, so it is returned at once and the
        // answers gathered so far are dropped.
        if (relation == TAG_NOT_EQUAL && alg_contains_error_number(g, 18)) {
            alg_delete(result);
            alg_delete(A);
            return g;
        }
        // Undefined values, answers with error 251 and, in real mode, complex ones are dropped
        // without setting the flag.
        if (alg_type_is_present(g, TAG_UNDEFINED) || alg_contains_error_number(g, 251) ||
            (real && alg_is_explicitly_complex(g))) {
            alg_delete(g);
            continue;
        }
        // An equation x = f(x) with x still inside the right side, such as x = cos(x), is not
        // solved; x = x is, as it stands for every x.
        const bool solvedForX = sc_is_relation_tag(g->tag) && g->count == 2 &&
                                (alg_are_same(g->first, x) || alg_are_same(alg_operand(g, 2), x)) &&
                                !(g->tag == TAG_EQUAL && alg_is_present(x, alg_operand(g, 2)) &&
                                  !alg_are_same(alg_operand(g, 2), x));
        const bool andOfX = g->tag == TAG_AND && g->count == 2 && sc_is_relation_tag(g->first->tag) &&
                            sc_is_relation_tag(alg_operand(g, 2)->tag) && g->first->count == 2 &&
                            alg_are_same(g->first->first, x) && alg_are_same(alg_operand(g, 2)->first, x);
        // A chained inequality a < x < b reads (a < x) < b.
        const bool chainOfX = sc_is_inequality_tag(g->tag) && g->count == 2 &&
                              sc_is_inequality_tag(g->first->tag) && g->first->count == 2 &&
                              alg_are_same(alg_operand(g->first, 2), x);
        if (!system && (solvedForX || andOfX || chainOfX)) {
            // Read now because g is consumed before the test that needs it.
            const bool equation = g->tag == TAG_EQUAL;
            if (conditions) {
                // Two families can give one value inside the range
                // (cos(2x) = cos(x) has x = 0 from 2*n*pi and from
                // 2*pi*n/3): it is shown once.
                const int before = A->count;
                sc_answer_under_conditions(A, g, conditions, E, x, sc_is_inequality_tag(relation));
                // Only the answers just added are joined; earlier ones have been through the join
                // already.
                A = sc_join_answers(A, before + 1, joined, x);
                if (equation) A = sc_remove_doubles_keep(A);
                continue;
            }
            sc_add_answer(A, g);
            if (equation) A = sc_remove_doubles_keep(A);
            continue;
        }
        if (system) {
            if (conditions && g->tag == TAG_LIST && !sc_system_answer_under_conditions(&g, conditions, x)) {
                alg_delete(g);
                if (A->count == 0) nsolve_result() = 0;
                continue;
            }
            sc_add_answer(A, g);
            continue;
        }
        if (numericFallback && (g->tag == TAG_EQUAL || g->tag == TAG_NOT_EQUAL) && g->count == 2) {
            if (alg_has_irregular_contents(g, x)) {
                sc_add_answer(A, g);
                *flag = 1;
                continue;
            }
            const uint8_t gRelation = g->tag;
            // Works on a copy, because g itself may have to be set aside as unsolved below.
            alg_expr_node* e = alg_equation_to_expression(alg_copy(g));
            alg_expr_node* roots = sc_numeric_roots(e, x, E, conditions);
            if (roots->tag == TAG_LIST) {
                // The root finder filters by the conditions it can judge;
                // one in a parameter is joined, as with exact roots.
                const int before = A->count;
                while (roots->count) alg_append(A, sc_with_relation(alg_list_pop(roots), gRelation));
                alg_delete(roots);
                alg_delete(g);
                A = sc_join_answers(A, before + 1, joined, x);
                A = sc_remove_doubles_keep(A);
                // This was the last piece and nothing has been found, so the whole expression E
                // gets one numeric attempt in place of its factor.
                if (A->count == 0 && result->count == 0 && pending->count == 0) {
                    alg_expr_node* whole = sc_numeric_roots(alg_copy(E), x, E, conditions);
                    if (whole->tag == TAG_LIST) {
                        while (whole->count) alg_append(A, sc_with_relation(alg_list_pop(whole), gRelation));
                        alg_delete(whole);
                        A = sc_join_answers(A, 1, joined, x);
                    } else if (sc_is_error(whole, 27)) {
                        // Error 27 here means that the whole equation resists too: E = 0 is shown
                        // and marked as unsolved. Any other error ends the command and is
                        // returned.
                        alg_delete(whole);
                        alg_append(A, alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(E), alg_zero()));
                        *flag = 1;
                    } else {
                        alg_delete(A);
                        alg_delete(result);
                        return whole;
                    }
                }
            } else if (sc_is_error(roots, 27)) {
                alg_delete(roots);
                *flag = 1;
                // A factor that resists waits in pending while there are other answers or pieces
                // still to come; otherwise the whole equation E = 0 is shown instead of the
                // factor.
                if (result->count || A->count) {
                    alg_append(pending, g);
                } else {
                    alg_delete(g);
                    alg_append(A, alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(E), alg_zero()));
                }
            } else {
                alg_delete(g);
                alg_delete(A);
                alg_delete(result);
                return roots;
            }
            continue;
        }
        if (sc_is_inequality_tag(g->tag)) {
            // The pieces solved again with decimals met no with-operator:
            // every inequality in x after "|" is joined, as after "and".
            // (Complex mode leaves the inequality itself, shown unsolved.)
            const int before = A->count;
            sc_resolve_inequality(A, g, x, flag);
            if (conditions && !system && real) {
                // With all set, even bounds like x < 3 are joined, so this list differs from
                // joined and is built anew.
                alg_expr_node* every = sc_joined_conditions(conditions, x, true);
                A = sc_join_answers(A, before + 1, every, x);
                alg_delete(every);
            }
            continue;
        }
        // An equation that gets here has not been solved for x and is shown as it stands, so the
        // flag is raised.
        if (g->tag == TAG_EQUAL) *flag = 1;
        sc_add_answer(A, g);
    }
    alg_delete(result);
    // Unsolved factors are shown only when there is no answer at all. Otherwise the guard frees
    // them, and the raised flag is their only trace. Clearing pending keeps the guard off the list
    // that A now owns.
    if (A->count == 0 && pending->count) {
        alg_delete(A);
        A = pending;
        pending = nullptr;
    }
    // Under a range, the pieces of several periodic families come one
    // family after another: shown in order, touching pieces as one.
    if (!system && conditions && sc_is_inequality_tag(relation)) A = alg_join_range_pieces(A, x);
    if (A->count) {
        // Takes off the wrapper level: a system with one solution returns {x = 1, y = 2} and not a
        // list around it.
        if (system && A->count == 1 && A->first->tag == TAG_LIST) return alg_extract_first(A);
        return A;
    }
    alg_delete(A);
    // The order matters: an unsolved remainder gives error 27 before an empty list may be read as
    // "every x" for a not-equal or as "no solution", error 18, for the rest.
    if (*flag) return alg_create_error_node(27);
    if (relation == TAG_NOT_EQUAL) {
        alg_expr_node* all = alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(x), alg_copy(x));
        return alg_create_unary(TAG_LIST, all);
    }
    return alg_create_error_node(18);
}

// Consumes expr, borrows x and returns a list, which may be empty. status is written only on
// trouble, 4 for an infinity in expr and 6 for a failed numeric solve, so the caller must set it
// beforehand.
alg_expr_node* alg_solve_exact_or_numeric_poly(alg_expr_node* expr, const alg_expr_node* x, int sharedConstn,
                                               int* status) {
    const bool hadReal = alg_type_is_present(expr, TAG_REAL) != 0;
    if (alg_type_is_present(expr, TAG_INFINITY)) {
        alg_delete(expr);
        *status = 4;
        return alg_create_tagged(TAG_LIST, 0);
    }
    alg_expr_node* answers;
    {
        // All four modes are saved together and restored when this block ends, so the numeric
        // solves below run under the caller's own decimal setting.
        const int shared = solve_shared_constn(), cleanup = solve_cleanup_active();
        const int decimal = get_decimal_calc_ok(), denominator = get_solve_denominator();
        ScopedRestore back([=] {
            set_solve_shared_constn(shared);
            set_solve_cleanup_active(cleanup);
            set_decimal_calc_ok(decimal);
            set_solve_denominator(denominator);
        });
        if (sharedConstn) set_solve_shared_constn(2);
        set_solve_cleanup_active(1);
        set_decimal_calc_ok(0);
        set_solve_denominator(1);
        answers = alg_solve(alg_simplify_trig_lite(alg_copy(expr)), x);
    }
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    if (answers->tag == TAG_LIST) {
        while (answers->count) {
            alg_expr_node* g = alg_list_pop(answers);
            // x = 2 is kept as an answer, while x^5 - x - 1 = 0 has a left side other than x and
            // goes to the root finder. Equations with irregular contents are kept as they are.
            const bool unsolved = g->tag == TAG_EQUAL && g->count == 2 && !alg_are_same(g->first, x) &&
                                  !alg_has_irregular_contents(g, x);
            if (!unsolved) {
                alg_append(out, g);
                continue;
            }
            alg_expr_node* e = alg_equation_to_expression(g);
            // sc_numeric_roots consumes e but also needs the expression to check the roots
            // against, hence the second copy.
            alg_expr_node* E = alg_copy(e);
            alg_expr_node* roots = sc_numeric_roots(e, x, E);
            alg_delete(E);
            // One failing factor does not end the loop: status records it and the roots of the
            // other factors are still collected.
            if (roots->tag != TAG_LIST) {
                *status = 6;
                alg_delete(roots);
                continue;
            }
            while (roots->count) alg_append(out, alg_list_pop(roots));
            alg_delete(roots);
        }
    }
    alg_delete(answers);
    alg_delete(expr);
    // Different factors can share a root, so doubles are removed over the whole list, and before
    // rounding to decimals.
    out = sc_remove_doubles_keep(out);
    if (hadReal) out = alg_approximate(out);
    return out;
}
