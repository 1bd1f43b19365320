/*
 * Finds an extremum by calculus and returns it as an exact result, or null whenever a step cannot
 * be decided, which sends the caller to the numeric search. alg_fmin_fmax_exact tries the zeros of
 * an absolute value, poles, a derivative free of x and a quadratic with a symbolic leading
 * coefficient, then compares the values at the ends, the stationary points and the domain
 * boundaries. Trees are held by raw pointers in vectors, so each exit has to free what it has
 * collected. Before the calculation alg_reset_st_and_end narrows the range; afterwards
 * alg_fmin_fmax_renumber gives the parameters of periodic families consecutive numbers.
 */
#include "cas/commands/FminFmaxExact.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/LimitMain.h"
#include "cas/commands/ConstnParameters.h"
#include "cas/commands/RangeAppoint.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/solve/Solve.h"
#include "numbers/Cal.h"
#include "numbers/DoubleBackend.h"

namespace {

// Members of a periodic family are tried one by one over fewer than 101
// integers.
constexpr int kFxMaxMembers = 100;

// a against b: 0 equal, 1 greater, 2 smaller, 3 unknown; infinities count.
int fx_compare(const alg_expr_node* a, const alg_expr_node* b) {
    // Infinities are ranked -1 and 1 with finite values at 0, so infinity against 5 gives 1.
    // Against an expression that holds a symbol the answer is 3, as the symbol's size is unknown.
    const bool ia = alg_is_real_infinity(a), ib = alg_is_real_infinity(b);
    if (ia || ib) {
        const int sa = ia ? (alg_is_infinity(a) ? 1 : -1) : 0;
        const int sb = ib ? (alg_is_infinity(b) ? 1 : -1) : 0;
        if ((ia && alg_type_is_present(b, TAG_SYMBOL)) || (ib && alg_type_is_present(a, TAG_SYMBOL))) return 3;
        return sa == sb ? 0 : sa > sb ? 1 : 2;
    }
    const int c = alg_expression_compare(a, b);
    if (c != 3) return c;
    // Approximate values are compared only when the symbolic comparison cannot tell; if either has
    // no numeric value, the order stays unknown.
    int fa = 0, fb = 0;
    obcd x = alg_approx_value(a, &fa);
    obcd y = alg_approx_value(b, &fb);
    if (fa || fb) return 3;
    const uint16_t r = Cal_relat(&x, &y);
    return r == REQ ? 0 : r == RGT ? 1 : r == RLT ? 2 : 3;
}

// NAN marks a value that has no numeric approximation.
double fx_double(const alg_expr_node* v) {
    if (alg_is_infinity(v)) return INFINITY;
    if (alg_is_minus_infinity(v)) return -INFINITY;
    int failed = 0;
    obcd x = alg_approx_value(v, &failed);
    return failed ? NAN : NormalOBCDToDouble(&x);
}

bool fx_usable_value(const alg_expr_node* v) {
    // Rejects errors, undefined results and limits or derivatives left unevaluated. A plain
    // infinity counts as a value, but an infinity inside a larger expression does not, nor does an
    // explicitly complex value.
    if (!v || v->tag == TAG_ERROR || v->tag == TAG_UNDEFINED || alg_type_is_present(v, TAG_UNDEFINED)) return false;
    if (alg_type_is_present(v, TAG_LIM) || alg_type_is_present(v, TAG_DIFF) || alg_type_is_present(v, TAG_ERROR))
        return false;
    if (alg_is_real_infinity(v)) return true;
    if (alg_type_is_present(v, TAG_INFINITY)) return false;
    return !alg_is_explicitly_complex(v);
}

alg_expr_node* fx_limit(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* p, int direction) {
    // Direction 0 leaves the fourth operand out, which asks for the two-sided limit; 1 approaches
    // p from the right, -1 from the left.
    alg_expr_node* node = alg_create_tagged(TAG_LIM, 0);
    alg_append(node, alg_copy(f));
    alg_append(node, alg_copy(x));
    alg_append(node, alg_copy(p));
    if (direction) alg_append(node, alg_from_short(static_cast<int16_t>(direction)));
    return alg_limit_main(node);
}

// f at p: substituted and evaluated, by the limit where that gives no real
// value (an infinite end, a removable gap). Null when neither gives one.
alg_expr_node* alg_safe_subst_and_eval2(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* p,
                                        int side = 0) {
    alg_expr_node* v = nullptr;
    // Substitution comes first, and only a finite result of it is taken. sin(x)/x at 0 gives none,
    // so the limit supplies 1; an infinite result also has to be confirmed by the limit.
    if (!alg_is_real_infinity(p)) {
        v = alg_copy(f);
        alg_simple_subst(&v, x, p);
        v = alg_evaluate(v);
        if (fx_usable_value(v) && !alg_is_real_infinity(v)) return v;
        alg_delete(v);
    }
    v = fx_limit(f, x, p, alg_is_real_infinity(p) ? 0 : side);
    if (fx_usable_value(v)) return v;
    alg_delete(v);
    // At a boundary of the domain only one side may have a limit.
    if (side == 0 && !alg_is_real_infinity(p)) {
        for (int oneSide : {1, -1}) {
            v = fx_limit(f, x, p, oneSide);
            if (fx_usable_value(v)) return v;
            alg_delete(v);
        }
    }
    return nullptr;
}

// Owns both trees, but copying the struct copies only the pointers, so just one holder may free
// them.
struct FxPoint {
    alg_expr_node* point;
    alg_expr_node* value;
};

// The tag of p is tested separately for a point that is nothing but the parameter.
bool fx_is_general(const alg_expr_node* p) { return alg_type_is_present(p, TAG_CONSTN) || p->tag == TAG_CONSTN; }

// The value at a member of a periodic family: when it still depends on the
// integer, the even and odd members are tried and the better kept.
bool alg_subst_with_constn(const alg_expr_node* f, const alg_expr_node* x, alg_expr_node* point, int isMin,
                           std::vector<FxPoint>& out) {
    // Takes point over whether it succeeds or not: it is either stored in out or deleted. For
    // sin(x) at pi/2 + pi*n the value depends on n: even n gives 1 and odd n gives -1, so fMin
    // keeps the odd members and fMax the even ones.
    alg_expr_node* v = alg_copy(f);
    alg_simple_subst(&v, x, point);
    v = alg_evaluate(v);
    if (fx_usable_value(v) && !alg_type_is_present(v, TAG_CONSTN)) {
        out.push_back({point, v});
        return true;
    }
    alg_delete(v);
    // A temporary symbol takes the place of the integer parameter, so that an even or odd
    // expression can then be substituted for it. The loop runs until there is no parameter left to
    // replace.
    alg_expr_node* k = exCreateSymbol("MinValue");
    alg_expr_node* general = alg_copy(point);
    while (alg_subst_const_to_sym(&general, k)) {
    }
    FxPoint best{nullptr, nullptr};
    bool ok = true;
    for (int parity = 0; parity <= 1 && ok; ++parity) {
        // Builds 2n for the even members and, in the second pass, 2n + 1 for the odd ones.
        alg_expr_node* member = alg_create_binary(TAG_TIMES, alg_two(), alg_create_unary(TAG_CONSTN, alg_one()));
        if (parity) member = alg_create_binary(TAG_PLUS, member, alg_one());
        alg_expr_node* p = alg_copy(general);
        alg_simple_subst(&p, k, member);
        alg_delete(member);
        p = alg_expand(alg_evaluate(p));
        alg_expr_node* value = alg_copy(f);
        alg_simple_subst(&value, x, p);
        value = alg_evaluate(value);
        if (!fx_usable_value(value) || alg_type_is_present(value, TAG_CONSTN)) {
            ok = false;
            alg_delete(p);
            alg_delete(value);
            break;
        }
        // The first member has nothing to compete with, so it is given the code that counts as
        // better. An unknown order between the two members makes the whole point fail.
        const int c = best.value ? fx_compare(value, best.value) : (isMin ? 2 : 1);
        if (c == 3) ok = false;
        if (ok && c == (isMin ? 2 : 1)) {
            alg_delete(best.point);
            alg_delete(best.value);
            best = {p, value};
        } else {
            alg_delete(p);
            alg_delete(value);
        }
    }
    alg_delete(general);
    alg_delete(k);
    alg_delete(point);
    if (!ok || !best.point) {
        alg_delete(best.point);
        alg_delete(best.value);
        return false;
    }
    out.push_back(best);
    return true;
}

// The members of a periodic family strictly inside a finite range, or the
// family itself over an infinite one; false when it cannot be placed.
bool fx_members(const alg_expr_node* p, const alg_expr_node* start, const alg_expr_node* end,
                std::vector<alg_expr_node*>& out) {
    // An infinite range may hold endlessly many members, so the family stays in its general form.
    if (alg_is_real_infinity(start) || alg_is_real_infinity(end)) {
        out.push_back(alg_copy(p));
        return true;
    }
    // The double bounds serve to list the members; fx_compare then makes the final decision and
    // drops one that equals an end. For pi*n from 0 to 10 the points pi, 2pi and 3pi remain, and 0
    // is left out.
    const int listed = alg_family_members(p, fx_double(start), fx_double(end), kFxMaxMembers, [&](alg_expr_node* member) {
        if (fx_compare(member, start) == 1 && fx_compare(member, end) == 2)
            out.push_back(member);
        else
            alg_delete(member);
    });
    // Too many members to list: the family stands for them.
    if (listed == 2) out.push_back(alg_copy(p));
    return listed != 0;
}

void fx_free(std::vector<FxPoint>& points) {
    for (FxPoint& p : points) {
        alg_delete(p.point);
        alg_delete(p.value);
    }
    points.clear();
}

// The result list: the value, then the points, plain ones ascending, then
// families, then points with other variables; each point once.
alg_expr_node* fx_result(const alg_expr_node* value, std::vector<alg_expr_node*> points, const alg_expr_node* x,
                         int isMin) {
    // Plain points have rank 0, families 1 and points with other variables 2. The function takes
    // over the trees in points: each goes into the list or is deleted as a duplicate, while value
    // and x are copied.
    auto rank = [](const alg_expr_node* p) {
        if (fx_is_general(p)) return 1;
        return alg_type_is_present(p, TAG_SYMBOL) || p->tag == TAG_SYMBOL ? 2 : 0;
    };
    // Only plain points are ordered by size; the stable sort leaves families and symbolic points
    // in the order in which they were found.
    std::stable_sort(points.begin(), points.end(), [&](const alg_expr_node* a, const alg_expr_node* b) {
        const int ra = rank(a), rb = rank(b);
        if (ra != rb) return ra < rb;
        return ra == 0 && fx_compare(a, b) == 2;
    });
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_append(list, alg_create_binary_nonnumber(TAG_EQUAL, exCreateF(isMin), alg_copy(value)));
    std::vector<alg_expr_node*> listed;
    for (alg_expr_node* p : points) {
        bool seen = false;
        // Plain points also count as duplicates when they are equal but written differently, such
        // as 1/sqrt(2) and sqrt(2)/2.
        for (const alg_expr_node* q : listed) seen = seen || alg_are_same(p, q) || (rank(p) == 0 && rank(q) == 0 && fx_compare(p, q) == 0);
        if (seen) {
            alg_delete(p);
            continue;
        }
        listed.push_back(p);
        alg_append(list, alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(x), p));
    }
    return list;
}

// The candidate points of a solve's answer: the values of its real
// solutions x = value. False when some solution is not of that form (the
// numeric search must decide).
bool alg_solution_check(const alg_expr_node* s, const alg_expr_node* x, std::vector<alg_expr_node*>& out) {
    // An answer x = x, or one whose right side still contains x, makes the check fail. Complex
    // solutions are merely passed over: {x = 1, x = i} yields 1. After a failure out may already
    // hold trees, which the caller has to free.
    bool ok = s && s->tag == TAG_LIST;
    for (int i = 1; ok && i <= s->count; ++i) {
        const alg_expr_node* eq = alg_operand(s, i);
        if (eq->tag != TAG_EQUAL || eq->count != 2 || !alg_are_same(eq->first, x) ||
            alg_are_same(alg_operand(eq, 2), x) || alg_is_present(x, alg_operand(eq, 2))) {
            ok = false;
            break;
        }
        if (!alg_is_explicitly_complex(alg_operand(eq, 2))) out.push_back(alg_copy(alg_operand(eq, 2)));
    }
    return ok;
}

// The real zeros of e in x: false when some answer is not of the form
// x = value (the numeric search must decide).
bool fx_zeros(alg_expr_node* e, const alg_expr_node* x, std::vector<alg_expr_node*>& out) {
    // e is handed to the solver and must not be used afterwards. Error 18 counts as a successful
    // solve without zeros, so out stays as it was.
    alg_expr_node* s = alg_solve(e, x);
    if (s && s->tag == TAG_ERROR && alg_contains_error_number(s, 18)) {
        alg_delete(s);
        return true;
    }
    const bool ok = alg_solution_check(s, x, out);
    alg_delete(s);
    return ok;
}

void fx_delete_all(std::vector<alg_expr_node*>& v) {
    for (alg_expr_node* e : v) alg_delete(e);
    v.clear();
}

// |g| for fMin (or -|g| for fMax) reaches 0 where g does.
alg_expr_node* fx_abs_shape(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* start,
                            const alg_expr_node* end, int isMin) {
    // Only fMin with the absolute value as the outermost operation is handled. |x - 2| from 0 to 5
    // has its zero at 2, so the answer is {MinValue = 0, x = 2} without a derivative. Null, also
    // when there is no zero in the range, lets the general method go on.
    const alg_expr_node* g = nullptr;
    if (isMin && f->tag == TAG_ABS) g = f->first;
    if (!g) return nullptr;
    std::vector<alg_expr_node*> zeros;
    if (!fx_zeros(alg_copy(g), x, zeros)) {
        fx_delete_all(zeros);
        return nullptr;
    }
    std::vector<alg_expr_node*> points;
    for (alg_expr_node* z : zeros) {
        if (fx_is_general(z)) {
            fx_members(z, start, end, points);
        } else if (fx_compare(z, start) != 2 && fx_compare(z, end) != 1) {
            points.push_back(alg_copy(z));
        }
    }
    fx_delete_all(zeros);
    if (points.empty()) return nullptr;
    alg_expr_node* zero = alg_zero();
    alg_expr_node* r = fx_result(zero, points, x, isMin);
    alg_delete(zero);
    return r;
}

// A quadratic whose leading coefficient a holds a variable: the vertex, and
// with it the condition on a that makes it a minimum (a > 0) or a maximum
// (a < 0). Null when f is no such quadratic, the derivative has other than
// one zero, or the vertex lies outside a finite range.
alg_expr_node* fx_quadratic(const alg_expr_node* f, const alg_expr_node* x, const std::vector<alg_expr_node*>& zeros,
                            const alg_expr_node* start, const alg_expr_node* end, int isMin) {
    if (zeros.size() != 1 || alg_get_graph_calc_ok()) return nullptr;
    // The leading entry is read as a pair of exponent and coefficient; the exponent must be 2 and
    // the coefficient must hold a symbol. For a*x^2 + 2x the pair is {2, a}, the derivative's zero
    // is -1/a and the value there is -1/a as well; for fMin the condition a > 0 is attached.
    alg_expr_node* list = alg_coefficient_list(alg_copy(f), x);
    alg_expr_node* a = nullptr;
    if (list->tag == TAG_LIST && list->count >= 1) {
        const alg_expr_node* lead = list->first;
        alg_expr_node* two = alg_two();
        if (lead->tag == TAG_LIST && lead->count == 2 && alg_are_same(lead->first, two) &&
            (alg_type_is_present(alg_operand(lead, 2), TAG_SYMBOL) || alg_operand(lead, 2)->tag == TAG_SYMBOL))
            a = alg_copy(alg_operand(lead, 2));
        alg_delete(two);
    }
    alg_delete(list);
    if (!a) return nullptr;
    const alg_expr_node* p = zeros.front();
    // On the whole line a vertex with symbols is accepted. A bounded range needs one without
    // symbols, as its place could not be compared with the ends otherwise.
    const bool wholeLine = alg_is_minus_infinity(start) && alg_is_infinity(end);
    const bool plain = !alg_type_is_present(p, TAG_SYMBOL) && p->tag != TAG_SYMBOL;
    if (!wholeLine && !(plain && fx_compare(p, start) != 2 && fx_compare(p, end) != 1)) {
        alg_delete(a);
        return nullptr;
    }
    alg_expr_node* v = alg_copy(f);
    alg_simple_subst(&v, x, p);
    v = alg_evaluate(v);
    alg_expr_node* r = fx_result(v, {alg_copy(p)}, x, isMin);
    alg_delete(v);
    // The tree a passes into the condition here, so it is not deleted separately.
    alg_expr_node* condition = alg_evaluate(alg_create_binary(isMin ? TAG_GREATER : TAG_LESS, a, alg_zero()));
    return alg_create_binary_nonnumber(TAG_AND, r, condition);
}

// The domain boundaries of f: the expressions whose zeros end the real
// domain of a part of f (arguments of ln and log, arcsin, arccos and
// arctanh plus and minus 1, arccosh minus 1, bases of roots and of powers
// whose exponent makes a negative base non-real). False for a power whose
// domain cannot be told this way: the numeric search decides.
bool alg_special_region_check(const alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* start,
                              std::vector<alg_expr_node*>& out) {
    // A part without x cannot limit the domain in x, so the descent stops there. The expressions
    // collected in out belong to the caller, even when the answer is false.
    if (!e || alg_is_leaf(e) || !(alg_is_present(x, e) || alg_are_same(x, e))) return true;
    auto shifted = [](const alg_expr_node* a, int by) {
        return alg_evaluate(alg_create_binary(TAG_PLUS, alg_copy(a), alg_from_short(static_cast<int16_t>(by))));
    };
    const alg_expr_node* a = e->first;
    switch (e->tag) {
    case TAG_LN:
    case TAG_LOG:
    // With two operands the argument of TAG_LOG is the second one.
    case TAG_SQRT: out.push_back(alg_copy(e->tag == TAG_LOG && e->count == 2 ? alg_operand(e, 2) : a)); break;
    case TAG_ARCSIN:
    case TAG_ARCCOS:
    case TAG_ARCTANH:
        // arcsin(2x) gives 2x + 1 and 2x - 1, whose zeros -1/2 and 1/2 end its domain.
        out.push_back(shifted(a, 1));
        out.push_back(shifted(a, -1));
        break;
    case TAG_ARCCOSH: out.push_back(shifted(a, -1)); break;
    case TAG_POWER: {
        const alg_expr_node* exponent = alg_operand(e, 2);
        const bool inBase = alg_is_present(x, a) || alg_are_same(x, a);
        const bool inExponent = alg_is_present(x, exponent) || alg_are_same(x, exponent);
        // With x in both base and exponent, only a base of exactly x on a range that starts at 0
        // or above is accepted, as for x^x from 0 to 3.
        if (inBase && inExponent) {
            if (!alg_are_same(a, x)) return false;
            alg_expr_node* zero = alg_zero();
            const int c = fx_compare(start, zero);
            alg_delete(zero);
            if (c != 0 && c != 1) return false;
        } else if (inBase) {
            // x^(1/2) and x^(-2) add their base as a boundary; x^3 adds none, since it has a real
            // value for each real x.
            if (alg_is_explicitly_complex(exponent)) return false;
            if (exponent->tag != TAG_INTEGER) out.push_back(alg_copy(a));
            else if (alg_numeric_sign(exponent) < 0) out.push_back(alg_copy(a));
        } else if (inExponent) {
            // The base must be known to be positive: 2^x passes, while a^x with an unknown a
            // leaves the decision to the numeric search.
            alg_expr_node* zero = alg_zero();
            const int c = fx_compare(a, zero);
            alg_delete(zero);
            if (c != 1) return false;
        }
        break;
    }
    default: break;
    }
    for (int i = 1; i <= e->count; ++i)
        if (!alg_special_region_check(alg_operand(e, i), x, start, out)) return false;
    return true;
}

// p against the open range (start, end): 1 inside, 0 outside, -1 when the
// comparison cannot tell.
int alg_range_check(const alg_expr_node* p, const alg_expr_node* start, const alg_expr_node* end) {
    // The ends themselves give 0, because they are entered as candidates separately.
    const int a = fx_compare(p, start), b = fx_compare(p, end);
    if (a == 3 || b == 3) return -1;
    return a == 1 && b == 2 ? 1 : 0;
}

// p not known to lie outside the closed range [start, end].
bool alg_range_check2(const alg_expr_node* p, const alg_expr_node* start, const alg_expr_node* end) {
    return fx_compare(p, start) != 2 && fx_compare(p, end) != 1;
}

// Whether f tends to the sought infinity at the pole p from a side that
// lies within the range.
bool alg_check_singular(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* p,
                        const alg_expr_node* start, const alg_expr_node* end, int isMin) {
    // A side is tried only when the range is known to extend that way. For 1/x from 0 to 5 the
    // pole 0 is the start, so only the right side is examined; the limit there is infinity, which
    // is what fMax seeks.
    for (int side : {-1, 1}) {
        if ((side == -1 && fx_compare(p, start) != 1) || (side == 1 && fx_compare(p, end) != 2)) continue;
        alg_expr_node* l = fx_limit(f, x, p, side);
        const bool sought = isMin ? alg_is_minus_infinity(l) : alg_is_infinity(l);
        alg_delete(l);
        if (sought) return true;
    }
    return false;
}

} // namespace

void alg_reset_st_and_end(const alg_expr_node* relation, const alg_expr_node* x, alg_expr_node** start,
                          alg_expr_node** end) {
    // The parts of a conjunction are applied one after another to the same ends, so 1 < x and x <
    // 4 narrows both.
    if (relation->tag == TAG_AND) {
        for (int i = 1; i <= relation->count; ++i) alg_reset_st_and_end(alg_operand(relation, i), x, start, end);
        return;
    }
    if (!tag_is_inequality(relation->tag) || relation->count != 2) return;
    const alg_expr_node* left = relation->first;
    const alg_expr_node* right = alg_operand(relation, 2);
    const bool less = relation->tag == TAG_LESS || relation->tag == TAG_LESS_EQUAL;
    const alg_expr_node* c = nullptr;
    bool upper = false;
    // With x on the right the meaning turns round: x < 5 sets the upper end, 5 < x the lower one.
    // Strict and non-strict relations are treated alike.
    if (alg_are_same(left, x)) {
        c = right;
        upper = less;
    } else if (alg_are_same(right, x)) {
        c = left;
        upper = !less;
    } else {
        return;
    }
    if (alg_is_present(x, c)) return;
    // An end is replaced only by a bound known to be tighter; an equal bound or one that cannot be
    // compared leaves it. The replaced tree is freed here, so start and end must own their trees.
    if (upper && fx_compare(c, *end) == 2) {
        alg_delete(*end);
        *end = alg_copy(c);
    } else if (!upper && fx_compare(c, *start) == 1) {
        alg_delete(*start);
        *start = alg_copy(c);
    }
}

alg_expr_node* alg_fmin_fmax_exact(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* start,
                                   const alg_expr_node* end, int isMin) {
    // All arguments are borrowed. The order of the stages matters: a pole that reaches the sought
    // infinity cannot be beaten by a finite value, so poles are settled before the derivative is
    // taken.
    if (alg_type_is_present(f, TAG_PIECEWISE)) return nullptr;
    if (alg_expr_node* r = fx_abs_shape(f, x, start, end, isMin)) return r;
    // The fx_compare code that means an improvement: smaller for fMin, greater for fMax.
    const int better = isMin ? 2 : 1;

    // Points where f tends to the sought infinity.
    {
        std::vector<alg_expr_node*> poles;
        // Poles of f are looked for as zeros of 1/f: for f = 1/(x - 1) that is x - 1, with the
        // zero 1.
        alg_expr_node* inverse = alg_evaluate(alg_create_binary(TAG_POWER, alg_copy(f), alg_minus_one()));
        inverse = alg_comden(inverse);
        const bool solved = fx_zeros(inverse, x, poles);
        std::vector<alg_expr_node*> points;
        for (alg_expr_node* p : poles) {
            // An unsolved 1/f does not end the method; it only means that no pole is used.
            // Families of poles are passed over as well.
            if (!solved || fx_is_general(p) || !alg_range_check2(p, start, end)) continue;
            if (alg_check_singular(f, x, p, start, end, isMin)) points.push_back(alg_copy(p));
        }
        fx_delete_all(poles);
        if (!points.empty()) {
            alg_expr_node* inf = isMin ? alg_minus_infinity() : alg_infinity();
            alg_expr_node* r = fx_result(inf, points, x, isMin);
            alg_delete(inf);
            return r;
        }
    }

    alg_expr_node* d = alg_comden(alg_derivative(alg_copy(f), x));
    // A derivative that is missing, an error or left partly unevaluated offers no equation to
    // solve, so the numeric search takes over.
    if (!d || d->tag == TAG_ERROR || alg_type_is_present(d, TAG_DIFF) || alg_type_is_present(d, TAG_ERROR) ||
        (alg_is_leaf(d) && d->tag != TAG_INTEGER && d->tag != TAG_REAL && d->tag != TAG_SYMBOL)) {
        alg_delete(d);
        return nullptr;
    }
    std::vector<FxPoint> candidates;
    // The slope does not depend on x, so its sign alone decides. A slope such as a, whose sign is
    // unknown, gives null.
    if (!alg_is_present(x, d) && !alg_are_same(x, d)) {
        alg_expr_node* zero = alg_zero();
        const int sign = fx_compare(d, zero);
        alg_delete(zero);
        alg_delete(d);
        if (sign == 3) return nullptr;
        if (sign == 0) {
            // With slope 0 each x gives the same value, which the answer expresses as x = x.
            alg_expr_node* v = alg_evaluate(alg_copy(f));
            alg_expr_node* r = fx_result(v, {alg_copy(x)}, x, isMin);
            alg_delete(v);
            return r;
        }
        // Monotone: the start or the end.
        const alg_expr_node* at = (sign == 1) == (isMin != 0) ? start : end;
        // For 3x from 1 to 4 the slope is positive, so fMin takes the start, with value 3, and
        // fMax the end, with value 12. At an infinite end the value comes from a limit.
        alg_expr_node* v = alg_safe_subst_and_eval2(f, x, at);
        if (!v) return nullptr;
        alg_expr_node* r = fx_result(v, {alg_copy(at)}, x, isMin);
        alg_delete(v);
        return r;
    }
    std::vector<alg_expr_node*> zeros;
    // The derivative passes to the solver, so none of the exits below frees it.
    const bool solved = fx_zeros(d, x, zeros);
    if (!solved) {
        fx_delete_all(zeros);
        return nullptr;
    }
    if (alg_expr_node* r = fx_quadratic(f, x, zeros, start, end, isMin)) {
        fx_delete_all(zeros);
        return r;
    }
    // Domain boundaries inside the closed range are candidates too.
    std::vector<alg_expr_node*> boundaryPoints;
    {
        // Once decided is false it stays false, but the loops run on so that the remaining roots
        // and boundaries are freed.
        std::vector<alg_expr_node*> boundaries;
        bool decided = alg_special_region_check(f, x, start, boundaries);
        for (alg_expr_node* b : boundaries) {
            std::vector<alg_expr_node*> roots;
            if (decided && !fx_zeros(alg_copy(b), x, roots)) decided = false;
            for (alg_expr_node* r : roots) {
                if (!decided || fx_is_general(r)) {
                    // The test of decided comes first, so after a failure no more members are
                    // added.
                    decided = decided && fx_members(r, start, end, boundaryPoints);
                } else if (alg_range_check2(r, start, end)) {
                    boundaryPoints.push_back(alg_copy(r));
                }
            }
            fx_delete_all(roots);
        }
        fx_delete_all(boundaries);
        if (!decided) {
            fx_delete_all(boundaryPoints);
            fx_delete_all(zeros);
            return nullptr;
        }
    }
    // Without stationary points or boundaries only the ends compete, and
    // both must have a value.
    const bool endsOnly = zeros.empty() && boundaryPoints.empty();
    // The start has to be first and the end last, because the loop below tells them by position to
    // choose the side of their limits. The boundary points are handed over without copying and
    // must not be freed through their old vector.
    std::vector<alg_expr_node*> points;
    points.push_back(alg_copy(start));
    for (alg_expr_node* b : boundaryPoints) points.push_back(b);
    for (alg_expr_node* z : zeros) {
        if (fx_is_general(z)) {
            if (!fx_members(z, start, end, points)) {
                fx_delete_all(zeros);
                fx_delete_all(points);
                return nullptr;
            }
        } else {
            const int inside = alg_range_check(z, start, end);
            // A stationary point that may or may not lie in the range cannot be ignored, so the
            // exact method gives up.
            if (inside < 0) {
                fx_delete_all(zeros);
                fx_delete_all(points);
                return nullptr;
            }
            if (inside) points.push_back(alg_copy(z));
        }
    }
    fx_delete_all(zeros);
    points.push_back(alg_copy(end));
    // Each point's tree passes to the candidates (or is freed) as it is
    // taken; on the way out the rest are freed.
    auto giveUp = [&]() -> alg_expr_node* {
        fx_free(candidates);
        for (alg_expr_node* q : points) alg_delete(q);
        return nullptr;
    };
    for (alg_expr_node*& p : points) {
        CASBreakCheck0();
        // The slot is emptied once its tree is taken, so that giveUp does not free the same tree a
        // second time.
        alg_expr_node* point = p;
        p = nullptr;
        if (fx_is_general(point)) {
            // The call takes point over in both outcomes, so it is not deleted here.
            if (!alg_subst_with_constn(f, x, point, isMin, candidates)) return giveUp();
            continue;
        }
        // The ends are approached from inside the range.
        const int side = &p == &points.front() ? 1 : &p == &points.back() ? -1 : 0;
        alg_expr_node* v = alg_safe_subst_and_eval2(f, x, point, side);
        if (!v) {
            // A point without a value is no candidate; when only the ends
            // compete, both must have one.
            alg_delete(point);
            if (!endsOnly) continue;
            return giveUp();
        }
        candidates.push_back({point, v});
    }
    if (candidates.empty()) return nullptr;
    const alg_expr_node* best = nullptr;
    for (const FxPoint& c : candidates) {
        if (!best) {
            best = c.value;
            continue;
        }
        const int cmp = fx_compare(c.value, best);
        // One comparison that cannot be decided makes the extremum uncertain, so all the
        // candidates are dropped.
        if (cmp == 3) {
            fx_free(candidates);
            return nullptr;
        }
        if (cmp == better) best = c.value;
    }
    // Ties are collected in a second pass over the candidates. For x^4 - 2x^2 from -2 to 2 they
    // are the ends with 8, -1 and 1 with -1, and 0 with 0; fMin therefore lists both x = -1 and x
    // = 1.
    std::vector<alg_expr_node*> where;
    for (const FxPoint& c : candidates)
        if (fx_compare(c.value, best) == 0) where.push_back(alg_copy(c.point));
    // best points into candidates, so it is copied before they are freed.
    alg_expr_node* value = alg_copy(best);
    fx_free(candidates);
    alg_expr_node* r = fx_result(value, where, x, isMin);
    alg_delete(value);
    return r;
}

namespace {

// Parameter numbers run from 1 to 256 and then start again at 1.
constexpr int kFxLastConstn = 256;

// Gives -1 for a parameter without an integer number; fx_collect_constn leaves such a one out.
int fx_constn_number(const alg_expr_node* c) {
    return c && c->count >= 1 && c->first && c->first->tag == TAG_INTEGER ? alg_number(c->first) : -1;
}

void fx_collect_constn(const alg_expr_node* e, std::vector<int>& numbers) {
    if (!e || alg_is_leaf(e)) return;
    if (e->tag == TAG_CONSTN) {
        // Each positive number is entered once, in the order of its first appearance.
        const int n = fx_constn_number(e);
        if (n > 0 && std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
        return;
    }
    for (int i = 1; i <= e->count; ++i) fx_collect_constn(alg_operand(e, i), numbers);
}

void fx_rename_constn(alg_expr_node* e, const std::vector<int>& from, const std::vector<int>& to) {
    if (!e || alg_is_leaf(e)) return;
    if (e->tag == TAG_CONSTN) {
        const int n = fx_constn_number(e);
        // The search stops at the first match, so a parameter is renamed only once: with 1 to 2
        // and 2 to 3 in the lists, a 1 becomes 2 and not 3.
        for (size_t i = 0; i < from.size(); ++i) {
            if (from[i] != n) continue;
            // The old number is kept until the slot holds the new one and is then freed here.
            alg_expr_node* old = e->first;
            alg_set_expression_element(e, 0, alg_from_short(static_cast<int16_t>(to[i])));
            alg_delete(old);
            break;
        }
        return;
    }
    for (int i = 1; i <= e->count; ++i) fx_rename_constn(alg_operand(e, i), from, to);
}

} // namespace

void alg_fmin_fmax_renumber(alg_expr_node* result, int counter) {
    // Works on the result in place. Answers that are not a list, such as the quadratic's list
    // joined with a condition, stay as they are.
    if (!result || result->tag != TAG_LIST || !alg_type_is_present(result, TAG_CONSTN)) return;
    if (counter < 1) counter = 1;
    if (counter > kFxLastConstn) counter -= kFxLastConstn;
    std::vector<int> from;
    // Starts at the second element, since the first holds the extreme value and not a point.
    for (int i = 2; i <= result->count; ++i) fx_collect_constn(alg_operand(result, i), from);
    if (from.empty()) return;
    // Numbers below the counter were given out after the wrap, so they sort last: with counter 255
    // the numbers 255, 256 and 1 get the keys 255, 256 and 257.
    auto key = [counter](int n) { return n < counter ? n + kFxLastConstn : n; };
    std::sort(from.begin(), from.end(), [&](int a, int b) { return key(a) < key(b); });
    std::vector<int> to;
    // With counter 5, the numbers 7 and 9 become 5 and 6, and the counter is left at 7 for the
    // next family.
    for (size_t i = 0; i < from.size(); ++i) {
        int n = counter + static_cast<int>(i);
        if (n > kFxLastConstn) n -= kFxLastConstn;
        to.push_back(n);
    }
    for (int i = 2; i <= result->count; ++i) {
        alg_expr_node* point = alg_operand(result, i);
        fx_rename_constn(point, from, to);
        // The renamed parameters may sort differently within the point.
        if (point->tag == TAG_EQUAL && point->count == 2) {
            // alg_operand counts from 1 and alg_set_expression_element from 0, so both lines mean
            // the right side. The evaluated marks are cleared first so that alg_evaluate works
            // through the renamed tree again.
            alg_expr_node* side = alg_operand(point, 2);
            alg_set_expression_element(point, 1, alg_evaluate(alg_reset_all_evalated(side)));
        }
    }
    // Leaves the counter just behind the numbers used here, with the same wrap from 256 to 1.
    int next = counter + static_cast<int>(from.size());
    if (next > kFxLastConstn) next -= kFxLastConstn;
    set_nconst_number(next);
}

alg_expr_node* exCreateF(int isMin) { return exCreateSymbol(isMin ? "MinValue" : "MaxValue"); }
