#include "cas/solve/Reductions.h"

#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/algebra/TrigExpand.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Connectives.h"
#include "cas/solve/Inequalities.h"
#include "cas/solve/Inversion.h"
#include "cas/solve/LogExpEquations.h"
#include "cas/solve/Solve.h"
#include "cas/solve/SystemUnknowns.h"
#include "cas/solve/OperandVectors.h"
#include "cas/solve/VarList.h"

namespace {

using opvec::Items;

// Absolute values and branches above this size are split unsimplified.
constexpr int kReduceSimplifyNodes = 99;
constexpr int kReduceExpandNodes = 100;

bool rd_is_list(const alg_expr_node* e) { return e && e->tag == TAG_LIST; }

bool rd_real_variables() { return !get_complex_result_ok() || alg_get_variablereal(); }

void rd_give_up(alg_expr_node* eq, alg_expr_node** solutions) {
    alg_append(*solutions, alg_create_binary(TAG_EQUAL, eq, alg_zero()));
}

// The sign of a real number free of x: 1 or -1, 0 when it is zero or not
// known to be a real number.
int rd_constant_sign(const alg_expr_node* c) {
    alg_expr_node* a = alg_approximate(alg_copy(c));
    const bool number = a->tag == TAG_INTEGER || a->tag == TAG_RATIONAL || a->tag == TAG_REAL;
    const int sign = !number ? 0 : alg_is_positive_real(a) ? 1 : alg_is_negative_real(a) ? -1 : 0;
    alg_delete(a);
    return sign;
}

// In real mode the sign of a term c*b1^e1*...*bk^ek whose bases are positive
// numbers and whose exponents are real polynomials in x (k may be 0): the
// sign of c for every x; 0 for any other term.
int rd_exponential_term_sign(const alg_expr_node* t, const alg_expr_node* x) {
    const int n = t->tag == TAG_TIMES ? t->count : 1;
    int sign = 1;
    for (int i = 1; i <= n; ++i) {
        const alg_expr_node* f = t->tag == TAG_TIMES ? alg_operand(t, i) : t;
        if (!alg_are_same(f, x) && !alg_is_present(x, f)) {
            sign *= rd_constant_sign(f);
            continue;
        }
        const bool exp = f->tag == TAG_EXP && f->count == 1;
        if (!exp && (f->tag != TAG_POWER || f->count != 2)) return 0;
        if (!exp && (alg_are_same(f->first, x) || alg_is_present(x, f->first) || rd_constant_sign(f->first) != 1))
            return 0;
        const alg_expr_node* e = exp ? f->first : alg_operand(f, 2);
        if (!alg_is_polynomial(e, x)) return 0;
        // Real coefficients: the exponent at x = 1 and at x = 0 is a real number.
        for (int at = 0; at <= 1; ++at) {
            alg_expr_node* value = alg_from_short(static_cast<int16_t>(at));
            alg_expr_node* ev = alg_copy(e);
            alg_simple_subst(&ev, x, value);
            alg_delete(value);
            ev = alg_evaluate(ev);
            const bool real = alg_is_numeric_zero(ev) || rd_constant_sign(ev) != 0;
            alg_delete(ev);
            if (!real) return 0;
        }
    }
    return sign;
}

// In real mode a sum of such terms all of one sign never vanishes
// (5^(2x) + 625*5^(x^2) = 0): the equation has no root.
bool rd_never_vanishing_exponential_sum(const alg_expr_node* eq, const alg_expr_node* x) {
    if (get_complex_result_ok() || eq->tag != TAG_PLUS || eq->count < 2) return false;
    const int first = rd_exponential_term_sign(eq->first, x);
    if (first == 0) return false;
    for (int i = 2; i <= eq->count; ++i)
        if (rd_exponential_term_sign(alg_operand(eq, i), x) != first) return false;
    return true;
}

// A square root: a power whose exponent is 1/2.
bool alg_is_radical(const alg_expr_node* e) { return e->tag == TAG_POWER && e->count == 2 && alg_is_half(e->rest->operand); }

bool alg_is_ln_or_log(const alg_expr_node* e) { return e->tag == TAG_LN || e->tag == TAG_LOG; }

// A cube root, or a product with a cube-root factor: the terms cubing
// can isolate.
bool alg_can_cubicroot(const alg_expr_node* t) {
    if (alg_is_cubicroot(t)) return true;
    if (t->tag == TAG_TIMES)
        for (alg_expr_node* f : opvec::operands(t))
            if (alg_is_cubicroot(f)) return true;
    return false;
}

// eq with the absolute value a replaced by its argument, negated when sign
// is -1, and evaluated again. eq consumed, a borrowed.
alg_expr_node* alg_replace_abs(alg_expr_node* eq, const alg_expr_node* a, int sign) {
    const alg_expr_node* u = a->first;
    alg_expr_node* with = sign < 0 ? alg_expression_times_expression(alg_minus_one(), alg_copy(u)) : alg_copy(u);
    alg_expr_node* replaced = alg_evaluate(apply_safe_subst(eq, a, with));
    alg_delete(with);
    return replaced;
}

alg_expr_node* rd_unary(uint8_t tag, alg_expr_node* u) {
    alg_expr_node* n = alg_create_tagged(tag, 0);
    alg_append(n, u);
    return n;
}

// The sign condition of a case, u REL 0, decided at the answer x = v: a
// number that breaks it rejects the answer; anything undecided keeps it.
bool rd_condition_allows(const alg_expr_node* condition, const alg_expr_node* x, const alg_expr_node* v) {
    alg_expr_node* u = alg_copy(condition->first);
    alg_simple_subst_and_eval(&u, x, v);
    u = alg_approximate(u);
    bool allows = true;
    if (u->tag == TAG_REAL || u->tag == TAG_INTEGER || u->tag == TAG_RATIONAL) {
        const bool negative = alg_is_negative_real(u) && !alg_is_numeric_zero(u);
        const bool positive = !negative && !alg_is_numeric_zero(u);
        if (condition->tag == TAG_LESS_EQUAL) allows = !positive;
        else if (condition->tag == TAG_GREATER_EQUAL) allows = !negative;
    }
    alg_delete(u);
    return allows;
}

// An inequality whose one side is x solved for x, by itself a single
// relation (the sign condition of a branch that holds identically, as
// x - 2 <= 0); null otherwise.
alg_expr_node* rd_solved_range(const alg_expr_node* r, const alg_expr_node* x) {
    if (!tag_is_inequality(r->tag) || r->count != 2 || alg_is_present(x, r->rest->operand)) return nullptr;
    alg_expr_node* solved = alg_solve_inequality(alg_copy(r), x);
    if (rd_is_list(solved) && solved->count == 1 && tag_is_inequality(solved->first->tag) && solved->first->count == 2 &&
        alg_are_same(solved->first->first, x) && !alg_is_present(x, solved->first->rest->operand))
        return alg_extract_first(solved);
    alg_delete(solved);
    return nullptr;
}

// A range answer of a case (an inequality solved for x, consumed) joined
// with the case's sign condition solved for x; null when they have no
// point in common. Kept as it stands when the condition cannot be solved.
alg_expr_node* rd_range_under_condition(alg_expr_node* r, const alg_expr_node* condition, const alg_expr_node* x) {
    if (!alg_is_present(x, condition)) return r;
    alg_expr_node* solved = alg_solve_inequality(alg_copy(condition), x);
    if (!rd_is_list(solved) || solved->count != 1 || !alg_is_eqn_type(solved->first) ||
        !alg_are_same(solved->first->first, x)) {
        const bool none = rd_is_list(solved) && solved->count == 0;
        alg_delete(solved);
        if (!none) return r;
        alg_delete(r);
        return nullptr;
    }
    alg_expr_node* joined = alg_apply_and_nosol(r, alg_extract_first(solved));
    if (joined->tag == TAG_FALSE || joined->tag == TAG_ERROR) {
        alg_delete(joined);
        return nullptr;
    }
    return joined;
}

// One sign case and(equation, condition): its answers that keep the
// condition go to the solutions; when none is taken, or an unsolved form
// came back, the case's equation goes on to pending.
void rd_solve_case(const alg_expr_node* c, const alg_expr_node* x, alg_expr_node** solutions, alg_expr_node** pending) {
    const alg_expr_node* branch = c->first;
    const alg_expr_node* condition = c->rest->operand;
    alg_expr_node* answers = alg_solve(alg_copy(branch), x);
    int taken = 0;
    bool unsolved = !rd_is_list(answers);
    for (alg_expr_node* a : opvec::operands(rd_is_list(answers) ? answers : nullptr)) {
        if (a->tag == TAG_EQUAL && alg_are_same(a->first, x) && !alg_are_same(a->rest->operand, x)) {
            if (rd_condition_allows(condition, x, a->rest->operand)) {
                alg_append(*solutions, alg_copy(a));
                ++taken;
            }
        } else if (alg_expr_node* range = alg_is_eqn_type(a) && alg_are_same(a->first, x) ? alg_copy(a)
                                                                                        : rd_solved_range(a, x)) {
            // A range of answers holds only where the case's sign does:
            // |x - 2| + x - 2 = 0 gives x - 2 <= 0, but under x + 3 >= 0
            // only -3 <= x <= 2 is left.
            if (alg_expr_node* kept = rd_range_under_condition(range, condition, x)) {
                alg_append(*solutions, kept);
                ++taken;
            }
        } else if (a->tag != TAG_ERROR && !alg_type_is_present(a, TAG_ERROR)) {
            unsolved = true;
        }
    }
    alg_delete(answers);
    if (!taken || unsolved) alg_append(*pending, alg_copy(branch));
}

bool rd_function_is_present(const alg_expr_node* V, uint8_t tag) {
    for (alg_expr_node* k : opvec::operands(V))
        if (k->tag == tag) return true;
    return false;
}

// Absolute values split into sign cases only where the values are real.
bool check_try_reduce_abs(const alg_expr_node* V) { return rd_function_is_present(V, TAG_ABS) && rd_real_variables(); }

int rd_count_radicals(const alg_expr_node* V) {
    int roots = 0;
    for (alg_expr_node* k : opvec::operands(V))
        if (alg_is_radical(k)) ++roots;
    return roots;
}

// One to three square roots: they are isolated and squared one per pass.
bool alg_can_reduce_radicals(const alg_expr_node* V) {
    const int roots = rd_count_radicals(V);
    return roots >= 1 && roots <= 3;
}

// Powers only, the first with a base free of x: the powers are expanded
// so that fewer kernels are left.
bool alg_can_reduce_powers(const alg_expr_node* V, const alg_expr_node* x) {
    if (V->count == 0) return false;
    for (alg_expr_node* k : opvec::operands(V))
        if (k->tag != TAG_POWER) return false;
    return !alg_is_present(x, V->first->first);
}

// The base and exponent p/q of a kernel: b^(p/q) with a rational or integer
// exponent, or the kernel itself with exponent 1. False for an exponent of
// another kind or out of the small range handled here.
bool rd_rational_power(const alg_expr_node* k, const alg_expr_node** base, long* p, long* q) {
    *base = k;
    *p = 1;
    *q = 1;
    if (k->tag != TAG_POWER || k->count != 2) return true;
    const alg_expr_node* e = k->rest->operand;
    if (e->tag != TAG_INTEGER && e->tag != TAG_RATIONAL) return true;
    const alg_expr_node* n = e->tag == TAG_RATIONAL ? e->first : e;
    const alg_expr_node* d = e->tag == TAG_RATIONAL ? e->rest->operand : nullptr;
    if (alg_integer_of(n)->length > 1 || (d && alg_integer_of(d)->length > 1)) return false;
    *base = k->first;
    *p = alg_integer_value(n);
    *q = d ? alg_integer_value(d) : 1;
    return *q > 0 && *q <= 64 && *p >= -64 && *p <= 64;
}

long rd_gcd(long a, long b) { return b == 0 ? (a < 0 ? -a : a) : rd_gcd(b, a % b); }

// Powers of one base with fractional exponents of common denominator L
// (x^(1/4) and x^(1/2)) are powers of the one kernel b^(1/L): the equation
// is a polynomial in it, solved through a placeholder, and each value v
// gives the equation b^(1/L) = v. Squaring out the square root instead
// brings it back every time (x^(1/4) squared is x^(1/2)), and the equation
// grows until memory runs out. False, with nothing consumed, when the
// kernels are not of that shape or the placeholder's equation is not
// solved.
bool rd_reduce_common_root(const alg_expr_node* eq, const alg_expr_node* V, const alg_expr_node* x,
                           alg_expr_node** pending) {
    if (V->count < 2) return false;
    const alg_expr_node* base = nullptr;
    long L = 1;
    int fractional = 0;
    for (alg_expr_node* k : opvec::operands(V)) {
        const alg_expr_node* b;
        long p, q;
        if (!rd_rational_power(k, &b, &p, &q)) return false;
        if (!base) base = b;
        else if (!alg_are_same(base, b)) return false;
        L = L / rd_gcd(L, q) * q;
        if (L > 64) return false;
        if (q > 1) ++fractional;
    }
    // One root beside its base squares out as before.
    if (fractional < 2 || !alg_is_present(x, base)) return false;
    alg_expr_node* T = exCreateSymbol("__101");
    alg_expr_node* refused = alg_protect(T);
    alg_expr_node* e2 = alg_copy(eq);
    // The powers first: the bare base may stand inside them.
    for (int pass = 0; pass < 2; ++pass)
        for (alg_expr_node* k : opvec::operands(V)) {
            const alg_expr_node* b;
            long p, q;
            rd_rational_power(k, &b, &p, &q);
            if ((b == k) != (pass == 1)) continue;
            alg_expr_node* with = alg_expression_to_power(alg_copy(T), alg_from_long(p * (L / q)));
            alg_simple_subst(&e2, k, with);
            alg_delete(with);
        }
    e2 = alg_evaluate(e2);
    alg_expr_node* answers = nullptr;
    if (!alg_is_present(x, e2)) {
        const int counter = get_nconst_number();
        answers = alg_solve(e2, T);
        set_nconst_number(counter);
    } else {
        alg_delete(e2);
    }
    if (refused) alg_delete(refused);
    else alg_unprotect(T);
    bool solved = rd_is_list(answers);
    for (int i = 1; solved && i <= answers->count; ++i) {
        const alg_expr_node* a = alg_operand(answers, i);
        solved = a->tag == TAG_EQUAL && alg_are_same(a->first, T) && !alg_is_present(T, a->rest->operand) &&
                 !alg_is_present(x, a->rest->operand);
    }
    if (solved) {
        alg_expr_node* root = alg_expression_to_power(alg_copy(base), alg_expression_divided_by_expression(alg_one(), alg_from_long(L)));
        for (alg_expr_node* a : opvec::operands(answers))
            alg_append(*pending, alg_expression_minus_expression(alg_copy(root), alg_copy(a->rest->operand)));
        alg_delete(root);
    }
    alg_delete(answers);
    alg_delete(T);
    return solved;
}

} // namespace

int alg_is_cubicroot(const alg_expr_node* expr) {
    if (!expr || expr->tag != TAG_POWER || expr->count != 2) return 0;
    const alg_expr_node* p = expr->rest->operand;
    return alg_is_onethird(p) || alg_is_twothird(p) || alg_is_minus_onethird(p) || alg_is_minus_twothird(p);
}

int alg_has_radicals(const alg_expr_node* expr, const alg_expr_node* x) {
    if (!expr || alg_is_leaf(expr)) return 0;
    if (alg_is_radical(expr)) {
        alg_expr_node* symbols = alg_symbol_list(expr->first);
        bool other = false;
        for (alg_expr_node* s : opvec::operands(symbols))
            if (!alg_are_same(s, x)) other = true;
        alg_delete(symbols);
        if (other) return 1;
    }
    for (alg_expr_node* op : opvec::operands(expr))
        if (alg_has_radicals(op, x)) return 1;
    return 0;
}

alg_expr_node* alg_substitute_tan_half_angle(alg_expr_node* eq, const alg_expr_node* k) {
    alg_expr_node* t = alg_evaluate(rd_unary(TAG_TAN, alg_expression_divided_by_expression(alg_copy(k->first), alg_from_long(2))));
    alg_expr_node* t2 = alg_expression_to_power(alg_copy(t), alg_from_long(2));
    alg_expr_node* den = alg_expression_plus_expression(alg_one(), alg_copy(t2));
    alg_expr_node* with;
    if (k->tag == TAG_SIN) {
        with = alg_expression_divided_by_expression(alg_expression_times_expression(alg_from_long(2), alg_copy(t)), den);
    } else {
        with = alg_expression_divided_by_expression(alg_expression_minus_expression(alg_one(), alg_copy(t2)), den);
    }
    alg_simple_subst_and_eval(&eq, k, with);
    alg_delete(with);
    alg_delete(t);
    alg_delete(t2);
    return eq;
}

void alg_reduce_trigs(alg_expr_node* eq, const alg_expr_node* x, alg_expr_node** solutions, alg_expr_node** pending,
                      const alg_expr_node* V) {
    alg_expr_node* t = trig_expand(alg_copy(eq));
    alg_expr_node* C = alg_var_list_containing(t, x);
    if (alg_are_same(C, V) && !(rd_function_is_present(C, TAG_SIN) && rd_function_is_present(C, TAG_COS))) {
        alg_delete(C);
        alg_delete(t);
        rd_give_up(eq, solutions);
        return;
    }
    alg_expr_node* value = alg_copy(t);
    const alg_expr_node* argument = nullptr;
    bool sameArgument = true;
    bool found = false;
    for (alg_expr_node* k : opvec::operands(C)) {
        if (k->tag != TAG_SIN && k->tag != TAG_COS) continue;
        if (argument && !alg_are_same(argument, k->first)) sameArgument = false;
        if (!argument) argument = k->first;
        found = true;
        t = alg_substitute_tan_half_angle(t, k);
        // The values at u = pi, where the substitution has no image.
        alg_expr_node* at = k->tag == TAG_SIN ? alg_zero() : alg_minus_one();
        alg_simple_subst(&value, k, at);
        alg_delete(at);
    }
    if (found && sameArgument) {
        value = alg_expand(alg_evaluate(value));
        if (alg_is_numeric_zero(value)) {
            alg_expr_node* family = alg_expression_plus_expression(
                alg_pi(), alg_expression_times_expression(alg_from_long(2), alg_n_pi()));
            if (alg_are_same(argument, x)) alg_append(*solutions, alg_create_binary(TAG_EQUAL, alg_copy(x), family));
            else alg_append(*pending, alg_expression_minus_expression(alg_copy(argument), family));
        }
    }
    alg_delete(value);
    alg_delete(C);
    alg_append(*pending, alg_evaluate(t));
    alg_delete(eq);
}

void alg_reduce_abs(alg_expr_node* eq, int ignored, alg_expr_node** cases, const alg_expr_node* V, int* nonpolynomial,
                    alg_expr_node** solutions, alg_expr_node** pending) {
    (void)ignored;
    alg_expr_node* value = eq;
    Items kept;
    for (alg_expr_node* a : opvec::operands(V)) {
        if (a->tag != TAG_ABS) continue;
        if (alg_nodecount(a) > kReduceSimplifyNodes) {
            kept.push_back(a);
            continue;
        }
        alg_expr_node* s = alg_simplify(alg_copy(a));
        if (s->tag == TAG_ABS) {
            kept.push_back(a);
            alg_delete(s);
            continue;
        }
        alg_simple_subst(&value, a, s);
        alg_delete(s);
        value = alg_evaluate(value);
        alg_append(*pending, alg_copy(value));
    }
    for (alg_expr_node* a : kept) {
        const alg_expr_node* u = a->first;
        alg_expr_node* branches[2];
        for (int b = 0; b < 2; ++b) {
            alg_expr_node* branch = alg_comden(alg_replace_abs(alg_copy(value), a, b == 0 ? -1 : 1));
            if (alg_nodecount(branch) <= kReduceSimplifyNodes) branch = alg_simplify(branch);
            branches[b] = branch;
        }
        if (rd_real_variables() && (alg_is_numeric_zero(branches[0]) || alg_is_numeric_zero(branches[1]))) {
            // One branch holds identically: its sign condition is the answer.
            const uint8_t tag = alg_is_numeric_zero(branches[0]) ? TAG_LESS_EQUAL : TAG_GREATER_EQUAL;
            alg_expr_node* condition = alg_evaluate(alg_create_binary(tag, alg_copy(u), alg_zero()));
            if (condition->tag == TAG_ERROR) alg_delete(condition);
            else alg_append(*solutions, condition);
            alg_delete(branches[0]);
            alg_delete(branches[1]);
            *nonpolynomial = 1;
            alg_delete(value);
            return;
        }
        alg_append(*cases, alg_create_binary(TAG_AND, branches[0], alg_create_binary(TAG_LESS_EQUAL, alg_copy(u), alg_zero())));
        alg_append(*cases, alg_create_binary(TAG_AND, branches[1], alg_create_binary(TAG_GREATER_EQUAL, alg_copy(u), alg_zero())));
    }
    if (!kept.empty()) *nonpolynomial = 1;
    alg_delete(value);
}

alg_expr_node* alg_remove_radical(alg_expr_node* eq, alg_expr_node* r, const alg_expr_node* x,
                                  alg_expr_node** condition_out, alg_expr_node** solutions) {
    const alg_expr_node* u = r->first;
    // Where the coefficient of the root vanishes the root drops out.
    alg_expr_node* cl = alg_coefflist_noexpand(alg_copy(eq), r);
    alg_expr_node* symbols = alg_symbol_list(eq);
    if (rd_is_list(cl) && cl->count > 0 && alg_sameas_byte(cl->first->first, 1) && symbols->count == 1 &&
        alg_is_present(x, cl->first->rest->operand)) {
        alg_expr_node* zeros = alg_solve(alg_copy(cl->first->rest->operand), x);
        for (alg_expr_node* z : opvec::operands(rd_is_list(zeros) ? zeros : nullptr))
            if (!alg_type_is_present(z, TAG_CONSTN)) alg_append(*solutions, alg_copy(z));
        alg_delete(zeros);
    }
    alg_delete(symbols);
    alg_delete(cl);
    // The root replaced by a placeholder and solved for.
    alg_expr_node* T = exCreateSymbol("__100");
    alg_expr_node* refused = alg_protect(T);
    alg_expr_node* e2 = alg_copy(eq);
    alg_simple_subst_and_eval(&e2, r, T);
    const int counter = get_nconst_number();
    alg_expr_node* answers = alg_solve(e2, T);
    set_nconst_number(counter);
    if (refused) alg_delete(refused);
    else alg_unprotect(T);
    alg_expr_node* result = nullptr;
    if (rd_is_list(answers) && answers->count == 1 && answers->first->tag == TAG_EQUAL && alg_are_same(answers->first->first, T)) {
        const alg_expr_node* w = answers->first->rest->operand;
        const alg_expr_node* s = alg_is_radical(w) ? w->first : alg_has_radicals(w, x) ? w : u;
        alg_expr_node* squared = alg_expression_minus_expression(alg_copy(u),
                                                                 alg_expand(alg_expression_to_power(alg_copy(w), alg_from_long(2))));
        if (get_complex_result_ok()) {
            alg_expr_node* D = alg_copy(squared);
            D = alg_nodecount(D) > kReduceExpandNodes ? alg_expand(D) : alg_comden(D);
            const bool zero = alg_is_numeric_zero(D);
            alg_delete(D);
            if (zero) {
                alg_append(*solutions, alg_create_binary(TAG_EQUAL, alg_expression_minus_expression(alg_copy(r), alg_copy(w)), alg_zero()));
                alg_delete(squared);
            } else {
                *condition_out = alg_create_tagged(TAG_LIST, 0);
                result = squared;
            }
        } else {
            *condition_out = alg_solve_inequality(alg_create_binary(TAG_GREATER_EQUAL, alg_copy(s), alg_zero()), x);
            if (rd_is_list(*condition_out) && (*condition_out)->count == 0) {
                alg_append(*solutions, alg_create_binary(TAG_EQUAL, alg_expression_minus_expression(alg_copy(r), alg_copy(w)), alg_zero()));
                alg_delete(squared);
            } else {
                result = squared;
            }
        }
    } else {
        // No single value for the root: the equation stays unsolved in the
        // answer rather than vanish from it.
        alg_append(*solutions, alg_create_binary(TAG_EQUAL, alg_copy(eq), alg_zero()));
    }
    alg_delete(answers);
    alg_delete(T);
    alg_delete(r);
    alg_delete(eq);
    return result;
}

void alg_reduce_radicals(alg_expr_node* eq, alg_expr_node** pending, const alg_expr_node* V, int* nonpolynomial,
                         const alg_expr_node* x, alg_expr_node** conditions, alg_expr_node** solutions) {
    const alg_expr_node* r = nullptr;
    for (alg_expr_node* k : opvec::operands(V))
        if (alg_is_radical(k)) {
            r = k;
            break;
        }
    *nonpolynomial = 1;
    if (!r) {
        rd_give_up(eq, solutions);
        return;
    }
    alg_expr_node* conds = nullptr;
    alg_expr_node* squared = alg_remove_radical(eq, alg_copy(r), x, &conds, solutions);
    if (squared) alg_append(*pending, alg_evaluate(squared));
    if (conds) {
        if (rd_is_list(conds)) {
            for (alg_expr_node* c : opvec::operands(conds)) alg_append(*conditions, alg_copy(c));
            alg_delete(conds);
        } else {
            alg_delete(conds);
        }
    }
}

int alg_reduce_cubicroot(alg_expr_node* eq, alg_expr_node* V, const alg_expr_node* x, alg_expr_node** solutions) {
    if (eq->tag != TAG_PLUS) return 0;
    alg_expr_node* c = nullptr;
    int count = 0;
    alg_expr_node* rest = alg_zero();
    for (alg_expr_node* t : opvec::operands(eq)) {
        if (alg_can_cubicroot(t)) {
            c = t;
            ++count;
        } else {
            rest = alg_expression_plus_expression(rest, alg_copy(t));
        }
    }
    if (count != 1) {
        alg_delete(rest);
        return 0;
    }
    alg_expr_node* sum = alg_create_tagged(TAG_PLUS, 0);
    alg_append(sum, alg_create_binary(TAG_POWER, alg_copy(c), alg_from_long(3)));
    alg_append(sum, alg_create_binary(TAG_POWER, rest, alg_from_long(3)));
    alg_expr_node* answers = alg_solve(alg_expand(alg_evaluate(sum)), x);
    if (!rd_is_list(answers) || answers->count == 0) {
        alg_delete(answers);
        return 0;
    }
    for (alg_expr_node* a : opvec::operands(answers)) alg_append(*solutions, alg_copy(a));
    alg_delete(answers);
    alg_delete(eq);
    alg_delete(V);
    return 1;
}

namespace {

// sinh, cosh and tanh kernels, alone or beside powers of e, written as
// powers of e, which the solver then takes as polynomials in one of them
// (cosh(u) + sinh(u) = 3 is e^u = 3); false, with nothing appended, when V
// has another kernel. eq and V borrowed.
bool rd_reduce_hyperbolics(const alg_expr_node* eq, const alg_expr_node* V, alg_expr_node** pending) {
    bool hyperbolic = false;
    for (const alg_expr_node* k : opvec::operands(V)) {
        if (k->tag == TAG_SINH || k->tag == TAG_COSH || k->tag == TAG_TANH) hyperbolic = true;
        else if (k->tag != TAG_POWER || k->first->tag != TAG_E) return false;
    }
    if (!hyperbolic) return false;
    alg_expr_node* r = alg_copy(eq);
    for (const alg_expr_node* k : opvec::operands(V)) {
        if (k->tag == TAG_POWER) continue;
        alg_expr_node* with = alg_evaluate(alg_node_trig_to_exp(alg_copy(k), 1, 1));
        alg_simple_subst_and_eval(&r, k, with);
        alg_delete(with);
    }
    alg_append(*pending, r);
    return true;
}

} // namespace

void alg_reduce_transcendentals(alg_expr_node* eq, const alg_expr_node* x, alg_expr_node** solutions,
                                alg_expr_node** pending, int* nonpolynomial, int budget, alg_expr_node** conditions,
                                int pass) {
    if (rd_never_vanishing_exponential_sum(eq, x)) {
        *nonpolynomial = 1;
        alg_delete(eq);
        return;
    }
    alg_expr_node* V = alg_var_list_containing(eq, x);
    if (check_try_reduce_abs(V)) {
        const bool integrationConstant = alg_type_is_present(eq, TAG_CONST);
        alg_expr_node* cases = alg_create_tagged(TAG_LIST, 0);
        const int before = (*solutions)->count;
        alg_reduce_abs(alg_copy(eq), 0, &cases, V, nonpolynomial, solutions, pending);
        // A branch that holds identically answers its sign condition, as
        // x - 4 >= 0 for |x - 4| = x - 4: solved for x, so that the sign
        // chart of an inequality can read its ends.
        if ((*solutions)->count > before) {
            Items all = opvec::take(*solutions);
            for (size_t i = static_cast<size_t>(before); i < all.size(); ++i) {
                alg_expr_node* range = alg_are_same(all[i]->first, x) ? nullptr : rd_solved_range(all[i], x);
                if (!range) continue;
                alg_delete(all[i]);
                all[i] = range;
            }
            *solutions = opvec::make_list(all);
        }
        if (*nonpolynomial)
            for (alg_expr_node* c : opvec::operands(cases)) {
                if (integrationConstant) alg_append(*pending, alg_copy(c->first));
                else rd_solve_case(c, x, solutions, pending);
            }
        alg_delete(cases);
        alg_delete(V);
        alg_delete(eq);
        return;
    }
    bool trigOnly = true;
    bool logsOnly = V->count > 0;
    for (alg_expr_node* k : opvec::operands(V)) {
        if (k->tag != TAG_SIN && k->tag != TAG_COS && k->tag != TAG_TAN) trigOnly = false;
        if (!alg_is_ln_or_log(k)) logsOnly = false;
    }
    if (trigOnly) {
        if (rd_function_is_present(V, TAG_TAN)) {
            alg_reduce_tans(eq, pending, V);
            return;
        }
        if (pass <= 1) {
            alg_reduce_trigs(eq, x, solutions, pending, V);
            alg_delete(V);
            return;
        }
    }
    if (rd_reduce_hyperbolics(eq, V, pending)) {
        *nonpolynomial = 1;
        alg_delete(V);
        alg_delete(eq);
        return;
    }
    if (V->count == 0 || logsOnly) {
        *nonpolynomial = 1;
        alg_reduce_logs(eq, x, solutions, pending, V, conditions);
        return;
    }
    if (alg_can_reduce_powers(V, x)) {
        alg_reduce_powers(eq, x, solutions, pending, V, budget);
        return;
    }
    if (rd_count_radicals(V) >= 1 && rd_reduce_common_root(eq, V, x, pending)) {
        *nonpolynomial = 1;
        alg_delete(V);
        alg_delete(eq);
        return;
    }
    if (alg_can_reduce_radicals(V)) {
        alg_reduce_radicals(eq, pending, V, nonpolynomial, x, conditions, solutions);
        alg_delete(V);
        return;
    }
    if (!get_complex_result_ok() && V->count == 2 && (alg_are_same(V->first, x) || alg_are_same(V->rest->operand, x))) {
        if (alg_reduce_cubicroot(eq, V, x, solutions)) return;
    }
    alg_delete(V);
    rd_give_up(eq, solutions);
}
