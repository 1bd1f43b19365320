/*
 * Solves a system of equations for a list of unknowns and hands back the solutions as lists of
 * equations. alg_solve_top_system clears the denominators, then takes a linear route or a
 * nonlinear one. Candidate solutions are substituted into the original equations by ss_prune and
 * the functions below it, which may also refine a solution while checking it. An unknown that
 * stays free is written u = u, and the later steps recognise it by that form. Trees have one
 * owner: functions taking a non-const tree mostly use it up, const ones are borrowed. The numeric
 * route also shares the global nsolve_result, read during clean-up and reset afterwards.
 */
#include "cas/solve/SystemSolve.h"

#include <initializer_list>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/EquationToExpression.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/Simplify.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NsolveResult.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Connectives.h"
#include "cas/solve/Degree.h"
#include "cas/solve/FloatCleaning.h"
#include "cas/solve/LinearSystems.h"
#include "cas/solve/NonlinearElimination.h"
#include "cas/solve/NonlinearSystems.h"
#include "cas/solve/Solve.h"
#include "cas/solve/SolveCommand.h"
#include "cas/solve/SystemUnknowns.h"
#include "cas/solve/VarList.h"
#include "cas/solve/OperandVectors.h"
#include "numbers/CalDigitRounding.h"

namespace {

using opvec::Items;

// Size guards of the solution check.
constexpr int kCheckSimplifyNodes = 99;
// Both limits are inclusive: a tree of 199 nodes is still brought over one denominator, one of 200
// is left as it is and the check goes on with it.
constexpr int kCheckComdenNodes = 199;

// Null is allowed here and in ss_length, which gives 0 for null and for a tree that is no list.
// The tests below read e->tag at once and need a real node.
bool ss_is_list(const alg_expr_node* e) { return e && e->tag == TAG_LIST; }
int ss_length(const alg_expr_node* e) { return ss_is_list(e) ? e->count : 0; }
bool ss_has_symbol(const alg_expr_node* e) { return e->tag == TAG_SYMBOL || alg_type_is_present(e, TAG_SYMBOL); }
bool ss_has_error(const alg_expr_node* e) { return e->tag == TAG_ERROR || alg_type_is_present(e, TAG_ERROR); }
// In a solution such an equation marks a free unknown: {x = 2, y = y} leaves y open.
bool ss_is_identity(const alg_expr_node* eq) { return eq->tag == TAG_EQUAL && alg_are_same(eq->first, eq->rest->operand); }
// The right side is not looked at, so the free form u = u passes this test too.
bool ss_is_symbol_equation(const alg_expr_node* eq) { return eq->tag == TAG_EQUAL && eq->first->tag == TAG_SYMBOL; }

// Compares whole entries and does not search inside them: the list {x*y} has no member x.
bool ss_member(const alg_expr_node* list, const alg_expr_node* e) {
    for (alg_expr_node* i : opvec::operands(list))
        if (alg_are_same(i, e)) return true;
    return false;
}

// Exact duplicates removed; list consumed.
alg_expr_node* ss_remove_doubles(alg_expr_node* list) {
    // The first of several equal trees stays and the order is kept. The comparison is structural,
    // so solutions that differ in the last digits of a float count as different until
    // alg_reset_floats has run.
    Items kept;
    for (alg_expr_node* e : opvec::take(list)) {
        bool seen = false;
        for (alg_expr_node* k : kept)
            if (alg_are_same(k, e)) seen = true;
        if (seen) alg_delete(e);
        else kept.push_back(e);
    }
    return opvec::make_list(kept);
}

// Uses up e and returns the result. The equations are applied one after another, so a later one
// also acts on what an earlier one brought in: x becomes 2 under {x = y, y = 2}, but y under {y =
// 2, x = y}. Identities are skipped, since they would change nothing.
alg_expr_node* ss_substitute(alg_expr_node* e, const alg_expr_node* solution) {
    for (alg_expr_node* eq : opvec::operands(solution))
        if (ss_is_symbol_equation(eq) && !ss_is_identity(eq)) alg_simple_subst_and_eval(&e, eq->first, eq->rest->operand);
    return e;
}

// The result is a plain number just when e held no symbols; otherwise it is still a symbolic tree
// with cleaned floats. Callers therefore test for symbols before reading it as a number.
alg_expr_node* ss_numeric(alg_expr_node* e) {
    return alg_evaluate(alg_clean_floats_solve(alg_approximate(e)));
}

// One equation in one unknown, with the numeric completion.
alg_expr_node* ss_solve_single(alg_expr_node* eq, const alg_expr_node* x, int* flag) {
    // eq goes into the node itself while x is copied: the caller gives up eq but must still delete
    // x.
    alg_expr_node* node = alg_create_tagged(TAG_SOLVE, 0);
    alg_append(node, eq);
    alg_append(node, alg_copy(x));
    // Starting at 1 means that a solve which reports nothing counts as unsolved.
    int unsolved = 1;
    alg_expr_node* r = alg_solve_main(node, &unsolved);
    // The flag is raised here and not lowered, so the caller has to clear it beforehand.
    if (unsolved) *flag = 1;
    return r;
}

// The node handed back, marked as not solved.
alg_expr_node* ss_unsolved(alg_expr_node* node, int* flag) {
    *flag = 1;
    return node;
}

} // namespace

// The system fails the test when an entry of some variable list is no unknown itself but contains
// one. With the unknown x, an entry sin(x) gives 0, while a parameter a does no harm.
int alg_is_polynomial_system(const alg_expr_node* P, const alg_expr_node* unknowns) {
    int ok = 1;
    // A single expression is treated as a list of one. The const_cast just fits the element type;
    // the tree is read and not changed.
    for (alg_expr_node* e : ss_is_list(P) ? opvec::operands(P) : Items{const_cast<alg_expr_node*>(P)}) {
        alg_expr_node* vars = alg_var_list(e);
        for (alg_expr_node* v : opvec::operands(vars)) {
            if (ss_member(unknowns, v)) continue;
            if (alg_some_are_present(unknowns, v)) ok = 0;
        }
        alg_delete(vars);
    }
    return ok;
}

// Uses up the list and returns the numerators, with the denominators in *D at the same positions:
// x/(y - 1) gives x in the result and y - 1 in *D. The caller owns both lists and needs *D later,
// because a zero of a numerator may also be a zero of its denominator.
alg_expr_node* alg_try_to_make_polynomial_system(alg_expr_node* list, alg_expr_node** D) {
    Items nums;
    Items dens;
    for (alg_expr_node* e : opvec::take(list)) {
        alg_expr_node* n = nullptr;
        alg_expr_node* d = nullptr;
        alg_extract_numerator_denominator(alg_comden_recursive(e), &n, &d);
        if (n->tag == TAG_ERROR || d->tag == TAG_ERROR) {
            alg_delete(n);
            alg_delete(d);
            // An entry with an error is left out of both lists, which keeps their positions
            // matched. The result can thus be shorter than the input.
            continue;
        }
        nums.push_back(n);
        dens.push_back(d);
    }
    *D = opvec::make_list(dens);
    return opvec::make_list(nums);
}

// Takes out the entry at the zero-based position n and uses up the list. With n negative or past
// the end, all entries come back.
alg_expr_node* alg_delete_list(alg_expr_node* list, int n) {
    Items items = opvec::take(list);
    if (n >= 0 && n < static_cast<int>(items.size())) {
        alg_delete(items[static_cast<size_t>(n)]);
        items.erase(items.begin() + n);
    }
    return opvec::make_list(items);
}

// Makes the number of unknowns fit the number of equations. On return *unknowns holds the symbols
// to solve for, which may include some the user did not name, and the result, owned by the caller,
// holds those set aside. The caller lists the latter as free, u = u.
alg_expr_node* alg_find_extr_var(alg_expr_node** unknowns, const alg_expr_node* P, int nonlinear) {
    Items extra;
    Items kept;
    for (alg_expr_node* u : opvec::take(*unknowns)) (alg_is_present(u, P) ? kept : extra).push_back(u);
    alg_expr_node* symbols = alg_symbol_list(P);
    const int m = ss_length(P);
    // In a nonlinear system, one unknown that does not occur is enough to replace the choice by
    // all symbols of P. The loop further down then cuts that set back to m.
    if (nonlinear && !extra.empty()) {
        for (alg_expr_node* u : kept) alg_delete(u);
        kept.clear();
        for (alg_expr_node* s : opvec::operands(symbols)) kept.push_back(alg_copy(s));
    } else if (static_cast<int>(kept.size()) < m) {
        // Too few unknowns are filled up with symbols of P until there are m of them: two
        // equations in x and y with the one unknown x also take y.
        for (alg_expr_node* s : opvec::operands(symbols)) {
            if (static_cast<int>(kept.size()) >= m) break;
            bool have = false;
            for (alg_expr_node* u : kept)
                if (alg_are_same(u, s)) have = true;
            for (alg_expr_node* u : extra)
                if (alg_are_same(u, s)) have = true;
            if (!have) kept.push_back(alg_copy(s));
        }
    }
    alg_delete(symbols);
    // More unknowns than equations: the one of the highest degree sum goes.
    while (static_cast<int>(kept.size()) > m && m > 0) {
        // The score starts at -1 so that some unknown is chosen even if all score 0. The strict
        // comparison below lets the first one win a tie, and each pass removes exactly one, so the
        // loop ends.
        size_t worst = 0;
        long score = -1;
        for (size_t i = 0; i < kept.size(); ++i) {
            long s = 0;
            for (alg_expr_node* e : opvec::operands(P)) {
                if (!alg_is_present(kept[i], e)) continue;
                alg_expr_node* cl = alg_coefficient_list(alg_copy(e), kept[i]);
                if (cl->tag != TAG_LIST || cl->count == 0 || alg_is_present(kept[i], cl) ||
                    cl->first->first->tag != TAG_INTEGER) {
                    // An unknown in which some equation is no polynomial gets a score far above
                    // ordinary degree sums and so is set aside early; degrees from later equations
                    // are added on top.
                    s = 1L << 30;
                } else {
                    // For x^2 + y + z and x*y + z, x scores 2 + 1 = 3 while y and z score 1 + 1 =
                    // 2, so x is set aside and the system is solved for y and z.
                    s += ip_integer_to_long(alg_integer_of(cl->first->first));
                }
                alg_delete(cl);
            }
            if (!nonlinear && m < static_cast<int>(kept.size())) {
                // An unknown alone of degree 1 in some equation is kept.
                for (alg_expr_node* e : opvec::operands(P)) {
                    int linearOnes = 0;
                    bool mine = false;
                    for (size_t j = 0; j < kept.size(); ++j)
                        if (alg_is_present(kept[j], e) && alg_degree(e, kept[j]) == 1) {
                            ++linearOnes;
                            if (j == i) mine = true;
                        }
                    // Score 0 makes the unknown the last choice but gives no guarantee: when all
                    // the others score 0 as well, the first of them still goes.
                    if (linearOnes == 1 && mine) s = 0;
                }
            }
            if (s > score) {
                score = s;
                worst = i;
            }
        }
        // The node moves from one vector to the other without a copy, so it keeps a single owner.
        extra.push_back(kept[worst]);
        kept.erase(kept.begin() + static_cast<long>(worst));
    }
    *unknowns = opvec::make_list(kept);
    return opvec::make_list(extra);
}

// Uses up s and returns its equations sorted by left side, so that solutions can be compared
// position by position later. An expression that is no list becomes {s = 0}, and an error passes
// through unchanged.
alg_expr_node* alg_check_system_ans_order(alg_expr_node* s) {
    if (!ss_is_list(s)) {
        if (s->tag == TAG_ERROR) return s;
        return opvec::make_list({alg_create_binary(TAG_EQUAL, s, alg_zero())});
    }
    Items ordered;
    for (alg_expr_node* eq : opvec::take(s)) {
        size_t i = 0;
        // Insertion sort: an equation goes before the first equation against whose left side
        // alg_compare gives 1, else to the end. Entries that are no equations are appended where
        // the list ends at that moment.
        if (eq->tag == TAG_EQUAL)
            while (i < ordered.size() && !(ordered[i]->tag == TAG_EQUAL && alg_compare(eq->first, ordered[i]->first) == 1)) ++i;
        else i = ordered.size();
        ordered.insert(ordered.begin() + static_cast<long>(i), eq);
    }
    return opvec::make_list(ordered);
}

namespace {

bool ss_is_relation(const alg_expr_node* e) {
    // The range takes in every tag numbered from TAG_EQUAL to TAG_GREATER_EQUAL, so a new tag
    // placed between them would count as a relation. TAG_NOT_EQUAL is tested by itself.
    return e && e->count == 2 && ((e->tag >= TAG_EQUAL && e->tag <= TAG_GREATER_EQUAL) || e->tag == TAG_NOT_EQUAL);
}

// The two sides of e (an equation, or an expression meaning e = 0), copied.
void ss_sides(const alg_expr_node* e, alg_expr_node** lhs, alg_expr_node** rhs) {
    if (ss_is_relation(e)) {
        *lhs = alg_copy(e->first);
        *rhs = alg_copy(e->rest->operand);
    } else {
        *lhs = alg_copy(e);
        *rhs = alg_zero();
    }
}

// A residual brought to the form its decision reads: expanded and
// simplified while small, over one denominator, then as a number.
alg_expr_node* ss_residual(alg_expr_node* q) {
    // q is used up. The size is measured again after the expansion, since that can make a small
    // tree large; without symbols this whole step is skipped.
    if (ss_has_symbol(q)) {
        q = alg_expand(q);
        if (alg_nodecount(q) <= kCheckSimplifyNodes) q = alg_simplify(q);
    }
    if (alg_nodecount(q) <= kCheckComdenNodes) q = alg_comden(q);
    return ss_numeric(q);
}

// Nodes of this kind get special treatment: ss_is_solution_or_error accepts a residual that holds
// one, whereas alg_solution_checker leaves it undecided.
bool ss_has_constn(const alg_expr_node* e) { return e->tag == TAG_CONSTN || alg_type_is_present(e, TAG_CONSTN); }

// A numeric residual that settles the check by itself: zero, or too large
// to be rounding noise (with the root finder's looser check only exactly 1).
bool ss_decisive(const alg_expr_node* q) {
    if (q->tag == TAG_ERROR || alg_is_numeric_zero(q) || ss_has_constn(q)) return true;
    if (ss_has_symbol(q)) return false;
    if (Is_numeric_poly_check()) return alg_is_numeric_one(q);
    // 0 and 1 stand for a magnitude of at least one. A residual of 1.5 thus settles the matter,
    // while 0.003 might be rounding and is looked at again relative to the right side.
    const int c = alg_expression_unsigned_compare_to_one(q);
    return c == 0 || c == 1;
}

// The unknowns (borrowed list) that occur in any of the trees.
alg_expr_node* ss_unknowns_in(const alg_expr_node* unknowns, std::initializer_list<const alg_expr_node*> trees) {
    // The result holds copies in the order of unknowns and belongs to the caller.
    alg_expr_node* present = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node* u : opvec::operands(unknowns))
        for (const alg_expr_node* t : trees)
            if (alg_is_present(u, t)) {
                alg_append(present, alg_copy(u));
                // Without the break, an unknown found in two trees would be listed twice, and the
                // callers' tests for a count of 1 would miss it.
                break;
            }
    return present;
}

// s with u = w taken in: u = u and a relation on u that u = w narrows
// become u = w, every other entry gets w for u. Null when the refined
// solution holds an error.
alg_expr_node* ss_refine(const alg_expr_node* s, const alg_expr_node* uw, const alg_expr_node* unknowns) {
    // The arguments are borrowed and the result is a new list. With y = 3, the solution {x = 2*y,
    // y = y} becomes {x = 6, y = 3}.
    const alg_expr_node* u = uw->first;
    bool wasFree = false;
    bool placed = false;
    Items eqs;
    for (alg_expr_node* eq : opvec::operands(s)) {
        if (ss_is_identity(eq) && alg_are_same(eq->first, u)) {
            eqs.push_back(alg_copy(uw));
            wasFree = true;
            placed = true;
        } else if (ss_is_relation(eq) && alg_are_same(eq->first, u)) {
            // Whether u = w narrows the relation is read off their conjunction: if it collapses to
            // u = w, as y > 0 and y = 3 would, the equation takes the relation's place. Otherwise
            // the relation stays as it was.
            alg_expr_node* both = alg_apply_and(alg_copy(eq), alg_copy(uw));
            eqs.push_back(alg_are_same(both, uw) ? alg_copy(uw) : alg_copy(eq));
            alg_delete(both);
            placed = true;
        } else {
            alg_expr_node* copy = alg_copy(eq);
            alg_simple_subst_and_eval(&copy, u, uw->rest->operand);
            eqs.push_back(copy);
        }
    }
    // A parameter the solution holds only for is part of the answer.
    if (!placed) eqs.push_back(alg_copy(uw));
    // Once a free unknown has been fixed, a list longer than the unknowns is cut down to the
    // equations that have an unknown on the left. The others must be deleted here because eqs owns
    // them.
    if (wasFree && static_cast<int>(eqs.size()) > ss_length(unknowns)) {
        Items onUnknowns;
        for (alg_expr_node* eq : eqs) {
            if (eq->tag == TAG_EQUAL && ss_member(unknowns, eq->first)) onUnknowns.push_back(eq);
            else alg_delete(eq);
        }
        eqs = onUnknowns;
    }
    alg_expr_node* refined = opvec::make_list(eqs);
    // Putting w in can make a value undefined, for example by a zero denominator; the caller then
    // rejects the solution.
    if (ss_has_error(refined)) {
        alg_delete(refined);
        return nullptr;
    }
    return refined;
}

// A residual that still holds symbols: 0 when it vanishes for the
// solution (which may be refined by fixing the one unknown it holds), 1
// when it does not, 2 when it stays undecided.
// How well the parameter p states the condition that the residual with
// this numerator vanishes: 0 not at all (the numerator is not of the first
// degree in p), 1 of the first degree, 2 with a numeric coefficient
// (solving for p then divides by no parameter, so no case is lost), 3
// with the coefficient 1 or -1 (no fraction either); doubled, and one more
// when the values of the solution s do not hold p (they then stay as they
// are).
int ss_condition_rank(const alg_expr_node* numerator, const alg_expr_node* p, const alg_expr_node* s) {
    if (!alg_is_polynomial(numerator, p)) return 0;
    // The list consists of pairs of exponent and coefficient. A single pair with another exponent
    // than 0 or 1, or with p still inside its coefficient, ends the loop with rank 0.
    alg_expr_node* pairs = alg_coefficient_list(alg_copy(numerator), p);
    int rank = 0;
    if (ss_is_list(pairs)) {
        rank = 1;
        bool first = false;
        for (alg_expr_node* pair : opvec::operands(pairs)) {
            const alg_expr_node* e = pair->first;
            const alg_expr_node* c = pair->rest->operand;
            if (e->tag != TAG_INTEGER || !(alg_sameas_byte(e, 0) || alg_sameas_byte(e, 1)) || alg_is_present(p, c)) {
                rank = 0;
                break;
            }
            if (alg_sameas_byte(e, 1)) {
                first = true;
                // For 2*a - b, a has the coefficient 2 and gets rank 2, b has -1 and gets rank 3.
                // In a*b - 1 both coefficients are symbolic, so the rank stays at 1.
                if (!ss_has_symbol(c) && !ss_has_constn(c)) rank = alg_is_numeric_one(c) || alg_is_numeric_minus_one(c) ? 3 : 2;
            }
        }
        if (!first) rank = 0;
    }
    alg_delete(pairs);
    if (rank == 0) return 0;
    bool inValues = false;
    for (alg_expr_node* eq : opvec::operands(s))
        if (eq->count == 2 && alg_is_present(p, eq->rest->operand)) inValues = true;
    // The doubling lets the first criterion dominate: coefficient 1 with p in the values gives 2*3
    // = 6, still above 2*2 + 1 = 5 for another numeric coefficient without p in them.
    return 2 * rank + (inValues ? 0 : 1);
}

// With parameters set, the unknowns are the parameters of a linear
// system: a residual in several of them is a condition the answer states
// (x + y = a and x + y = b hold together only for b = a), solved for the
// parameter of the best rank, the last of them on a tie.
int ss_settle_symbolic(alg_expr_node* q, alg_expr_node** s, const alg_expr_node* unknowns,
                       const alg_expr_node* equations, bool parameters) {
    // u points into this list, so present may not be deleted until the solving and refining are
    // done. q itself is borrowed.
    alg_expr_node* present = ss_unknowns_in(unknowns, {q});
    const alg_expr_node* u = present->count == 1 ? present->first : nullptr;
    if (parameters && present->count > 1) {
        alg_expr_node* numerator = nullptr;
        alg_expr_node* denominator = nullptr;
        alg_extract_numerator_denominator(alg_comden(alg_copy(q)), &numerator, &denominator);
        numerator = alg_expand(numerator);
        int best = 0;
        // Take x + y = a and x + y = b with the solution {x = a - y, y = y}, which leaves a - b.
        // Both parameters have a coefficient of magnitude one, but a occurs in the values and gets
        // 6, b gets 7. The residual is therefore solved for b, and the answer gains b = a.
        for (alg_expr_node* p : opvec::operands(present)) {
            const int rank = ss_condition_rank(numerator, p, *s);
            if (rank > 0 && rank >= best) {
                best = rank;
                u = p;
            }
        }
        alg_delete(numerator);
        alg_delete(denominator);
    }
    // The verdict stays 0, which keeps the solution, in three cases: several unknowns remain and
    // none was picked, q is too large to be solved, or the last answer does not have the form u =
    // value with a value free of u and of errors.
    int verdict = 0;
    if (present->count == 0) {
        verdict = Is_numeric_poly_check() ? 0 : 2;
    } else if (u && alg_nodecount(q) <= kCheckSimplifyNodes) {
        alg_expr_node* answers = alg_solve(alg_copy(q), u);
        if (!ss_is_list(answers) || answers->count == 0) {
            // No value of u makes the residual vanish, so the equation cannot hold for this
            // solution.
            verdict = 1;
        } else {
            // With several answers the last one stands for them.
            const alg_expr_node* last = alg_operand(answers, answers->count);
            if (last->tag == TAG_EQUAL && alg_are_same(last->first, u) && !alg_is_present(u, last->rest->operand) &&
                !ss_has_error(last)) {
                alg_expr_node* refined = ss_refine(*s, last, unknowns);
                if (!refined) {
                    verdict = 1;
                } else {
                    // The caller's solution is replaced, so the equations it checks next see the
                    // refined one. The old tree has to be gone by then, as nobody else holds it.
                    alg_delete(*s);
                    *s = refined;
                    alg_expr_node* fixed = opvec::make_list({alg_copy(last)});
                    // Equations that passed earlier did so before u was fixed, so the refined
                    // solution is tested against all of them again.
                    const int checked = alg_solution_checker(*s, fixed, equations);
                    alg_delete(fixed);
                    verdict = checked == 0 ? 0 : checked == 2 ? 2 : 1;
                }
            }
        }
        alg_delete(answers);
    }
    alg_delete(present);
    return verdict;
}

// Nonzero means that the solution is to be dropped, in both modes. In mode 0, e is an expression
// that must not vanish, such as a denominator; otherwise it is an equation that must hold. *s may
// be replaced by a refined solution, and *undetermined is set but not cleared here.
int ss_is_solution_or_error(alg_expr_node** s, const alg_expr_node* e, int mode, const alg_expr_node* unknowns,
                            int* undetermined, const alg_expr_node* equations, bool parameters) {
    bool plain = true;
    for (alg_expr_node* eq : opvec::operands(*s))
        if (!ss_is_symbol_equation(eq)) plain = false;
    // A solution with an entry that is not of the form symbol = value cannot be put in completely.
    // Outside mode 0 it is kept without a verdict on e.
    if (mode == 0 || !plain) {
        alg_expr_node* r = ss_substitute(alg_equation_to_expression(alg_copy(e)), *s);
        // With x = 2 the denominator x - 2 cleans to zero and the solution is reported, as is one
        // for which e turns into an error.
        const int fails = r->tag == TAG_ERROR || alg_cleans_to_zero(r);
        alg_delete(r);
        return mode == 0 ? fails : 0;
    }
    alg_expr_node *lhs, *rhs;
    ss_sides(e, &lhs, &rhs);
    lhs = ss_substitute(lhs, *s);
    rhs = ss_substitute(rhs, *s);
    alg_expr_node* residual = ss_residual(alg_expression_minus_expression(alg_copy(lhs), alg_copy(rhs)));
    // A left side of 200000.02 against 200000 differs by 0.02, but the ratio less one is just
    // 0.0000001. Sides that clean to zero stay out of this: a zero right side cannot divide, and a
    // zero left side would give 0 - 1 = -1 however tiny the other side is.
    if (!ss_decisive(residual) && !alg_cleans_to_zero(lhs) && !alg_cleans_to_zero(rhs)) {
        // Large values carry large absolute rounding errors: the residual
        // is taken relative to the right side.
        alg_expr_node* relative = alg_expression_minus_expression(
            alg_expression_divided_by_expression(alg_copy(lhs), alg_copy(rhs)), alg_one());
        if (alg_nodecount(relative) <= kCheckComdenNodes) relative = alg_comden(relative);
        alg_expr_node* present = ss_unknowns_in(unknowns, {lhs, rhs});
        if (!ss_has_symbol(relative)) {
            relative = ss_numeric(relative);
            // The unknown cancelled from the ratio: the difference says
            // which value of it makes the equation hold (so do the
            // parameters of a linear system: 2*a*b = a*b holds for a*b = 0).
            if (!alg_is_numeric_zero(relative) && (present->count == 1 || (parameters && present->count > 1))) {
                // In that example the ratio less one is 1, which would read as a failure. The
                // difference a*b keeps its symbols and so reaches ss_settle_symbolic.
                alg_delete(relative);
                relative = ss_numeric(alg_expression_minus_expression(alg_copy(lhs), alg_copy(rhs)));
            }
        }
        alg_delete(present);
        alg_delete(residual);
        residual = relative;
    }
    alg_delete(lhs);
    alg_delete(rhs);
    int result;
    if (residual->tag == TAG_ERROR) {
        result = 1;
    } else if (alg_is_numeric_zero(residual) || ss_has_constn(residual)) {
        result = 0;
    } else if (!ss_has_symbol(residual)) {
        result = 1;
    } else {
        const int verdict = ss_settle_symbolic(residual, s, unknowns, equations, parameters);
        // Undecided counts as failing here, but the extra mark lets ss_prune return the equations
        // instead of claiming that there is no solution.
        result = verdict == 0 ? 0 : 1;
        if (verdict == 2) *undetermined = 1;
    }
    alg_delete(residual);
    return result;
}

} // namespace

int alg_is_solution_or_error(alg_expr_node** s, const alg_expr_node* e, int mode, const alg_expr_node* unknowns,
                             int* undetermined, const alg_expr_node* equations) {
    // With parameters off, a residual that holds several of the unknowns is not solved for one of
    // them and does not reject the solution.
    return ss_is_solution_or_error(s, e, mode, unknowns, undetermined, equations, false);
}

// Returns 0 when all equations vanish after s and then fixed are put in, 1 when at least one
// cannot, and 2 when that stays open. The arguments are borrowed. The order matters, because the
// values of s may contain the symbol that fixed sets.
int alg_solution_checker(const alg_expr_node* s, const alg_expr_node* fixed, const alg_expr_node* equations) {
    Items residuals;
    for (alg_expr_node* e : ss_is_list(equations) ? opvec::operands(equations) : Items{const_cast<alg_expr_node*>(equations)}) {
        alg_expr_node* r = ss_residual(ss_substitute(ss_substitute(alg_equation_to_expression(alg_copy(e)), s), fixed));
        if (alg_is_numeric_zero(r)) alg_delete(r);
        else residuals.push_back(r);
    }
    int verdict = 2;
    bool constn = false;
    bool symbolic = false;
    for (alg_expr_node* r : residuals) {
        // A residual left as a plain nonzero number, or holding an error, refutes the solution
        // whatever the others say.
        if (ss_has_error(r) || !(ss_has_symbol(r) || ss_has_constn(r))) verdict = 1;
        if (ss_has_constn(r)) constn = true;
        else if (ss_has_symbol(r)) symbolic = true;
    }
    if (residuals.empty()) {
        verdict = 0;
    } else if (verdict != 1 && !constn && symbolic && residuals.size() == 1) {
        alg_expr_node* symbols = alg_symbol_list(residuals[0]);
        if (symbols->count == 1) {
            // A lone residual in one symbol is refuted if it has no root. If it has one, as a - 3
            // does, the verdict stays 2, since the equation then holds for particular values only.
            alg_expr_node* answers = alg_solve(alg_copy(residuals[0]), symbols->first);
            if (!ss_is_list(answers) || answers->count == 0 || ss_has_error(answers)) verdict = 1;
            alg_delete(answers);
        }
        alg_delete(symbols);
    }
    for (alg_expr_node* r : residuals) alg_delete(r);
    return verdict;
}

namespace {

// Uses up S and equations and borrows params. Entries of S that are no lists are not checked, just
// brought into the usual form.
alg_expr_node* ss_prune(alg_expr_node* S, alg_expr_node* equations, int mode, const alg_expr_node* params,
                        bool parameters) {
    Items kept;
    bool droppedComplex = false;
    bool undecided = false;
    for (alg_expr_node* s : opvec::take(S)) {
        if (!ss_is_list(s)) {
            kept.push_back(alg_check_system_ans_order(s));
            continue;
        }
        bool fails = false;
        for (alg_expr_node* e : opvec::operands(equations)) {
            int undetermined = 0;
            // s is passed by address because the check may refine it; the next equation then meets
            // the refined solution. The first failure ends the loop.
            if (ss_is_solution_or_error(&s, e, mode, params, &undetermined, equations, parameters)) {
                fails = true;
                if (undetermined) undecided = true;
                break;
            }
        }
        if (!fails && !get_complex_result_ok() && alg_is_explicitly_complex(s)) {
            fails = true;
            droppedComplex = true;
        }
        if (fails) alg_delete(s);
        else kept.push_back(alg_check_system_ans_order(s));
    }
    // When nothing is left and a complex solution was among those dropped, the answer is an error
    // and not an empty list, which would say that no solution exists. This takes precedence over
    // the undecided case.
    if (kept.empty() && droppedComplex) {
        alg_delete(equations);
        return opvec::make_list({alg_create_error_node(18)});
    }
    // equations becomes the one entry of the result, so on this path it must not be deleted.
    if (kept.empty() && undecided) return opvec::make_list({equations});
    alg_delete(equations);
    return opvec::make_list(kept);
}

} // namespace

alg_expr_node* alg_prune_system_solutions(alg_expr_node* S, alg_expr_node* equations, int mode,
                                          const alg_expr_node* params) {
    return ss_prune(S, equations, mode, params, false);
}

namespace {

// Whether one of the general solutions (with free unknowns, u = u) covers
// s: every equation of it that is no identity agrees with s's.
bool alg_check_var_equal_var(const alg_expr_node* s, const Items& general) {
    bool covered = false;
    for (alg_expr_node* g : general) {
        // Entries are compared position by position, so both solutions need the same length and
        // the same order, as alg_check_system_ans_order produces it.
        if (g->count != s->count) continue;
        bool agree = true;
        for (int i = 1; i <= g->count && agree; ++i) {
            const alg_expr_node* ge = alg_operand(g, i);
            if (ss_is_identity(ge)) continue;
            // Both sides are made exact before the comparison, so that 0.5 in one solution can
            // match 1/2 in the other. {x = 1, y = y} covers {x = 1, y = 4}.
            alg_expr_node* a = alg_clean_floats_solve(alg_exact(alg_copy(ge)));
            alg_expr_node* b = alg_clean_floats_solve(alg_exact(alg_copy(alg_operand(s, i))));
            agree = alg_are_same(a, b);
            alg_delete(a);
            alg_delete(b);
        }
        if (agree) covered = true;
    }
    return covered;
}

} // namespace

// Uses up S and returns it without errors and without the special cases of general solutions. The
// general solutions come first in the result.
alg_expr_node* alg_remove_system_solutions(alg_expr_node* S) {
    if (!ss_is_list(S) || S->count == 0) return S;
    bool hasError = false;
    for (alg_expr_node* s : opvec::operands(S))
        if (ss_has_error(s)) hasError = true;
    if (S->count < 2 && !hasError) return S;
    Items all = opvec::take(S);
    Items general;
    Items others;
    // Going backwards compares a solution with the general ones that stand after it: in {{x = 1, y
    // = 4}, {x = 1, y = y}} the second is stored first and then covers the first. Inserting at the
    // front restores the original order within each group.
    for (size_t k = all.size(); k-- > 0;) {
        alg_expr_node* s = all[k];
        if (ss_has_error(s) || !ss_is_list(s)) {
            alg_delete(s);
            continue;
        }
        if (alg_check_var_equal_var(s, general)) {
            alg_delete(s);
            continue;
        }
        bool free = false;
        for (alg_expr_node* eq : opvec::operands(s))
            if (ss_is_identity(eq)) free = true;
        if (free) general.insert(general.begin(), s);
        else others.insert(others.begin(), s);
    }
    Items out = general;
    out.insert(out.end(), others.begin(), others.end());
    // Among numeric results, solutions made up entirely of symbol = value push out the rest; if
    // there are none of that kind, all stay.
    if (nsolve_result() && out.size() > 1) {
        Items explicitOnes;
        for (alg_expr_node* s : out) {
            bool plain = true;
            for (alg_expr_node* eq : opvec::operands(s))
                if (!ss_is_symbol_equation(eq)) plain = false;
            if (plain) explicitOnes.push_back(s);
        }
        if (!explicitOnes.empty()) {
            for (alg_expr_node* s : out) {
                bool keep = false;
                // The pointers are compared, not the trees: explicitOnes shares its nodes with
                // out, so just the nodes missing from it may be deleted.
                for (alg_expr_node* k : explicitOnes)
                    if (k == s) keep = true;
                if (!keep) alg_delete(s);
            }
            out = explicitOnes;
        }
    }
    return opvec::make_list(out);
}

// Rounds the reals of a tree in place. Solutions that differ merely in trailing digits then become
// equal trees, which ss_remove_doubles can drop. The null test also stops the walk at a node
// without a first operand.
alg_expr_node* alg_reset_floats(alg_expr_node* e) {
    if (!e) return e;
    if (e->tag == TAG_REAL) {
        obcd v = alg_real_of(e);
        Cal_cintx_OBC(&v, 11);
        alg_set_real(e, v);
        return e;
    }
    if (alg_is_leaf(e) || e->tag == TAG_PI || e->tag == TAG_E) return e;
    e->first = alg_reset_floats(e->first);
    for (alg_link_node* c = e->rest; c; c = c->next) c->operand = alg_reset_floats(c->operand);
    return e;
}

// Uses up S and removes the equations for symbols the user did not ask for. The free symbols are
// gathered over all solutions first, since an equation whose value depends on one of them has to
// stay.
alg_expr_node* alg_remove_extra_vars_nonlinear(alg_expr_node* S, const alg_expr_node* unknowns) {
    if (!ss_is_list(S)) return S;
    Items sols;
    for (alg_expr_node* s : opvec::take(S)) {
        if (ss_has_error(s)) alg_delete(s);
        else sols.push_back(s);
    }
    alg_expr_node* freeVars = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node* s : sols)
        for (alg_expr_node* eq : opvec::operands(s))
            if (ss_is_identity(eq) && !ss_member(freeVars, eq->first)) alg_append(freeVars, alg_copy(eq->first));
    for (alg_expr_node*& s : sols) {
        if (!ss_is_list(s)) continue;
        Items kept;
        for (alg_expr_node* eq : opvec::take(s)) {
            // For the unknown x, {x = 2, t = 5} shrinks to {x = 2}. In {x = t, t = t} the second
            // equation stays, because it shows that t is free.
            const bool extra = ss_is_symbol_equation(eq) && !ss_member(unknowns, eq->first) &&
                               !alg_some_are_present(freeVars, eq->rest->operand);
            if (extra) alg_delete(eq);
            else kept.push_back(eq);
        }
        s = opvec::make_list(kept);
    }
    alg_delete(freeVars);
    return opvec::make_list(sols);
}

// Uses up node on all paths: it is deleted, turned into an error or handed back as the unsolved
// answer. *flag tells the caller whether the result is unsolved or incomplete.
alg_expr_node* alg_solve_top_system(alg_expr_node* node, int* flag) {
    *flag = 0;
    alg_expr_node* equations = node->first;
    // A reference into the node, so a single unknown wrapped into a list is seen by everything
    // that later receives the node. It is valid just as long as the node lives.
    alg_expr_node*& unknownSlot = node->rest->operand;
    if (!ss_is_list(unknownSlot)) unknownSlot = opvec::make_list({unknownSlot});
    const int m = ss_length(equations);
    const int k = ss_length(unknownSlot);
    if (m == 1 && k == 1) {
        alg_expr_node* eq = alg_copy(equations->first);
        alg_expr_node* x = alg_copy(unknownSlot->first);
        alg_delete(node);
        alg_expr_node* r = ss_solve_single(eq, x, flag);
        alg_delete(x);
        return r;
    }
    // Four equations in five unknowns are refused, five in five are not, and two or three unknowns
    // pass with any number of equations.
    if ((k > 4 || m > 3) && m != k && k != 2 && k != 3) return alg_make_error_expression(node, 43);
    if (alg_type_is_present(equations, TAG_NOT_EQUAL)) {
        // Handed back as it stands, marked as not solved.
        alg_expr_node* answer = alg_copy(equations);
        alg_delete(node);
        *flag = 1;
        return answer;
    }
    alg_expr_node* E = alg_equation_to_expression(alg_copy(equations));
    if (alg_contains_error_number(E, 18)) {
        alg_delete(E);
        return alg_make_error_expression(node, 18);
    }
    const Items us = opvec::operands(unknownSlot);
    // An unknown named twice would be counted twice against the number of equations, so it is an
    // error.
    for (size_t i = 0; i < us.size(); ++i)
        for (size_t j = i + 1; j < us.size(); ++j)
            if (alg_are_same(us[i], us[j])) {
                alg_delete(E);
                return alg_make_error_expression(node, 8);
            }
    alg_expr_node* D = nullptr;
    alg_expr_node* P = alg_try_to_make_polynomial_system(E, &D);
    alg_expr_node* unknowns = alg_copy(unknownSlot);
    if (alg_is_linear_system(P, unknowns)) {
        // Has to be read before D is deleted. With symbols in a denominator, even a unique
        // solution may make it vanish, so it is checked against the original equations below.
        bool symbolicDenominator = ss_has_symbol(D);
        alg_delete(D);
        alg_expr_node* given = alg_copy(unknowns);
        alg_expr_node* extra = alg_find_extr_var(&unknowns, P, 0);
        // Taken before the solver gets the list: unknowns is deleted here for one status only, so
        // it cannot be used after the call.
        alg_expr_node* solvedFor = alg_copy(unknowns);
        unsigned status = 0;
        alg_expr_node* H = alg_solve_linears(P, unknowns, &status);
        if (status == LINEAR_NOT_LINEAR) alg_delete(unknowns);
        if (status == LINEAR_FAMILY || (status == LINEAR_UNIQUE && symbolicDenominator)) {
            alg_expr_node* params = alg_create_tagged(TAG_LIST, 0);
            alg_expr_node* symbols = alg_symbol_list(equations);
            // All symbols of the original equations that were not solved for count as parameters,
            // including the unknowns set aside in extra. The check may state conditions on them.
            for (alg_expr_node* s : opvec::operands(symbols))
                if (!ss_member(solvedFor, s)) alg_append(params, alg_copy(s));
            alg_delete(symbols);
            H = ss_prune(opvec::make_list({H}), alg_copy(equations), 1, params, true);
            alg_delete(params);
        } else if (status == LINEAR_UNIQUE) {
            H = opvec::make_list({H});
        } else {
            alg_delete(H);
            // Any other status gives the empty list, which means no solution.
            H = alg_create_tagged(TAG_LIST, 0);
        }
        alg_delete(solvedFor);
        alg_expr_node* answer;
        if (H->count > 0 && ss_is_list(H->first)) {
            alg_expr_node* s = alg_copy(H->first);
            // Unknowns set aside earlier are reported as free.
            for (alg_expr_node* u : opvec::operands(extra)) alg_append(s, alg_create_binary(TAG_EQUAL, alg_copy(u), alg_copy(u)));
            // The equations in the order of the unknowns as given.
            Items ordered;
            // The solver's order may differ from the user's. Equations for the given unknowns are
            // moved out one by one; what remains, such as a condition b = a between parameters,
            // follows at the end.
            Items rest = opvec::take(s);
            bool complete = true;
            for (alg_expr_node* u : opvec::operands(given)) {
                bool found = false;
                for (size_t i = 0; i < rest.size(); ++i)
                    if (rest[i]->tag == TAG_EQUAL && alg_are_same(rest[i]->first, u)) {
                        ordered.push_back(rest[i]);
                        rest.erase(rest.begin() + static_cast<long>(i));
                        found = true;
                        break;
                    }
                if (!found) complete = false;
            }
            ordered.insert(ordered.end(), rest.begin(), rest.end());
            // An asked unknown without an equation of its own makes the answer incomplete.
            if (!complete) *flag = 1;
            answer = ordered.size() == 1 ? ordered[0] : opvec::make_list(ordered);
            alg_delete(H);
        } else {
            answer = H;
        }
        alg_delete(extra);
        alg_delete(given);
        alg_delete(node);
        return answer;
    }
    // P is counted instead of the equations, because entries with errors were left out of it.
    if (ss_length(P) != k && k != 2 && k != 3) {
        alg_delete(P);
        alg_delete(D);
        alg_delete(unknowns);
        return alg_make_error_expression(node, 9);
    }
    if (!alg_is_polynomial_system(P, unknowns)) {
        alg_delete(P);
        alg_delete(D);
        alg_delete(unknowns);
        alg_expr_node* answer = alg_copy(equations);
        alg_delete(node);
        *flag = 1;
        return answer;
    }
    // Redundant equations: multiples of another, and zeros.
    Items list = opvec::take(P);
    bool dropped = false;
    for (size_t i = 0; i < list.size();) {
        // Testing for zero first also keeps list[i] from being used as a divisor when it vanishes.
        bool redundant = alg_cleans_to_zero(list[i]);
        for (size_t j = 0; j < list.size() && !redundant; ++j) {
            if (j == i) continue;
            alg_expr_node* q = alg_expression_divided_by_expression(alg_copy(list[j]), alg_copy(list[i]));
            if (!alg_type_is_present(q, TAG_E)) q = alg_comden(q);
            q = ss_numeric(q);
            // A nonzero number as the quotient means that the two equations say the same. For x*y
            // - 1 and 2*x*y - 2 the quotient is 2, so the first is dropped. A zero quotient just
            // means that list[j] vanishes.
            redundant = !alg_is_numeric_zero(q) && (q->tag == TAG_REAL || q->tag == TAG_COMPLEX ||
                                                    q->tag == TAG_INTEGER || q->tag == TAG_RATIONAL);
            alg_delete(q);
        }
        // The last equation stays even if it is zero, so the list does not become empty. After an
        // erase i is not advanced, since the next equation has moved into its place.
        if (redundant && list.size() > 1) {
            alg_delete(list[i]);
            list.erase(list.begin() + static_cast<long>(i));
            dropped = true;
        } else {
            ++i;
        }
    }
    alg_expr_node* F = alg_create_tagged(TAG_LIST, 0);
    if (dropped) {
        // The first unknowns, as many as equations are left, are solved
        // for; the others are free.
        Items solveFor;
        for (alg_expr_node* u : opvec::take(unknowns)) {
            bool occurs = false;
            for (alg_expr_node* e : list)
                if (alg_is_present(u, e)) occurs = true;
            // With one equation left in x and y, x is solved for and y enters F as y = y.
            if (occurs && solveFor.size() < list.size()) solveFor.push_back(u);
            else {
                alg_append(F, alg_create_binary(TAG_EQUAL, alg_copy(u), alg_copy(u)));
                alg_delete(u);
            }
        }
        unknowns = opvec::make_list(solveFor);
    }
    if (list.size() == 1 && ss_length(unknowns) == 1) {
        alg_expr_node* answers = ss_solve_single(list[0], unknowns->first, flag);
        alg_delete(unknowns);
        alg_delete(D);
        if (F->count > 0 && ss_is_list(answers)) {
            Items sols;
            // Each root becomes a solution of its own with the free unknowns added: x = 1 and x =
            // -1 with y free give {x = 1, y = y} and {x = -1, y = y}.
            for (alg_expr_node* a : opvec::take(answers)) {
                alg_expr_node* s = opvec::make_list({a});
                for (alg_expr_node* f : opvec::operands(F)) alg_append(s, alg_copy(f));
                sols.push_back(s);
            }
            answers = sols.size() == 1 ? sols[0] : opvec::make_list(sols);
        }
        alg_delete(F);
        alg_delete(node);
        return answers;
    }
    alg_expr_node* kept = opvec::make_list(list);
    alg_expr_node* extra = alg_find_extr_var(&unknowns, kept, 1);
    // The copy outlives the solver call, which receives unknowns; both checks below need it.
    alg_expr_node* asked = alg_copy(unknowns);
    int status = 0;
    alg_expr_node* N = alg_solve_nonlinears(kept, unknowns, &status);
    if (status == NONLINEAR_NO_SOLUTION) {
        alg_delete(N);
        N = alg_create_tagged(TAG_LIST, 0);
    } else if (status != NONLINEAR_OK) {
        // The equations came back unsolved: so is the system.
        alg_delete(N);
        alg_delete(extra);
        alg_delete(asked);
        alg_delete(F);
        alg_delete(D);
        return ss_unsolved(node, flag);
    } else {
        for (alg_expr_node* s : opvec::operands(N)) {
            if (!ss_is_list(s)) continue;
            for (alg_expr_node* u : opvec::operands(extra)) alg_append(s, alg_create_binary(TAG_EQUAL, alg_copy(u), alg_copy(u)));
            for (alg_expr_node* f : opvec::operands(F)) {
                // A solution may already hold an equation for this unknown, and a second one would
                // give it two entries.
                bool has = false;
                for (alg_expr_node* eq : opvec::operands(s))
                    if (eq->tag == TAG_EQUAL && alg_are_same(eq->first, f->first)) has = true;
                if (!has) alg_append(s, alg_copy(f));
            }
        }
    }
    alg_delete(extra);
    alg_delete(F);
    // Denominators are tested first, in mode 0: a root of the numerators that makes one of them
    // zero is no solution of the original system. D is used up by this call.
    N = alg_prune_system_solutions(N, D, 0, asked);
    // The solver did find candidates, so an empty list here is not reported as the absence of
    // solutions; the system goes back unsolved.
    if (N->count == 0 && status != NONLINEAR_NO_SOLUTION) {
        alg_delete(N);
        alg_delete(asked);
        nsolve_result() = 0;
        return ss_unsolved(node, flag);
    }
    // Rounding before removing doubles lets nearly equal roots merge, which also saves checking
    // them twice.
    N = ss_remove_doubles(alg_reset_floats(N));
    N = alg_prune_system_solutions(N, alg_copy(equations), 1, asked);
    // Repeated because the check can refine solutions, which may bring in new floats or make two
    // of them equal.
    N = ss_remove_doubles(alg_reset_floats(N));
    // Special cases go first, since that comparison needs solutions of full length. Removing
    // unasked symbols can then make solutions equal, as with {x = 1, t = 2} and {x = 1, t = 3},
    // hence the last removal of doubles. unknownSlot still needs the node here.
    N = ss_remove_doubles(alg_remove_extra_vars_nonlinear(alg_remove_system_solutions(N), unknownSlot));
    alg_delete(asked);
    if (N->count == 1) {
        alg_expr_node* only = alg_copy(N->first);
        alg_delete(N);
        alg_delete(node);
        return only;
    }
    // A numeric search that ends with nothing does not prove that there is no solution, so the
    // system is returned unsolved. Without that mark the empty list is the answer.
    if (N->count == 0 && nsolve_result()) {
        alg_delete(N);
        nsolve_result() = 0;
        return ss_unsolved(node, flag);
    }
    // Cleared no earlier than this, because alg_remove_system_solutions reads it above; left set,
    // it would affect the next call.
    nsolve_result() = 0;
    alg_delete(node);
    return N;
}
