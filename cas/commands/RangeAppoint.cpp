#include "cas/commands/RangeAppoint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cas/algebra/Collect.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/commands/ConstnParameters.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "numbers/Cal.h"
#include "numbers/DoubleBackend.h"

namespace {

constexpr uint8_t kRaTag = 214;
constexpr int kRaNoSolution = 18;
constexpr int kRaWrongType = 43;
// A periodic family is listed member by member only over fewer than 100
// integers.
constexpr int kRaMaxMembers = 99;
// "Insufficient Memory": a family too long to list.
constexpr int kRaTooMany = 4;

enum class RaShape { OneVariable, Values, OtherEquations };

bool ra_truth_inside(const alg_expr_node* e) {
    return e->tag == TAG_TRUE || e->tag == TAG_FALSE || alg_type_is_present2(e, TAG_TRUE, TAG_FALSE);
}

// Elements no shape takes: strings, not-equal relations, inequalities,
// logical operators and truth values.
bool ra_refused(const alg_expr_node* e) {
    return e->tag == TAG_STRING || e->tag == TAG_NOT_EQUAL || tag_is_inequality(e->tag) || alg_is_logical_operator(e) ||
           ra_truth_inside(e);
}

bool ra_is_solution(const alg_expr_node* e) { return e->tag == TAG_EQUAL && e->count == 2; }

// The shape of the list, or false for a list the command refuses.
bool ra_shape_of(const alg_expr_node* list, RaShape* shape) {
    if (list->count == 0) {
        *shape = RaShape::Values;
        return true;
    }
    const alg_expr_node* first = list->first;
    if (ra_is_solution(first))
        *shape = first->first->tag == TAG_SYMBOL ? RaShape::OneVariable : RaShape::OtherEquations;
    else if (ra_refused(first))
        return false;
    else
        *shape = RaShape::Values;
    for (int i = 2; i <= list->count; ++i) {
        const alg_expr_node* e = alg_operand(list, i);
        if (ra_refused(e)) return false;
        if (*shape == RaShape::Values) {
            if (alg_is_eqn_type(e)) return false;
            continue;
        }
        if (!ra_is_solution(e)) return false;
        if (*shape == RaShape::OneVariable && !alg_are_same(e->first, first->first)) *shape = RaShape::OtherEquations;
    }
    return true;
}

// A bound as a real value: numeric, and real once complex parts are
// expanded; null when it is not.
alg_expr_node* ra_bound(const alg_expr_node* b) {
    if (!alg_is_numeric_flag(b) && !alg_is_real_infinity(b)) return nullptr;
    alg_expr_node* v = alg_copy(b);
    if (alg_is_explicitly_complex(v)) {
        v = alg_evaluate(alg_create_unary(TAG_CEXPAND, v));
        if (alg_is_explicitly_complex(v) || !alg_is_numeric_flag(v)) {
            alg_delete(v);
            return nullptr;
        }
    }
    if (alg_is_real_infinity(v)) return v;
    int failed = 0;
    alg_approx_value(v, &failed);
    if (failed) {
        alg_delete(v);
        return nullptr;
    }
    return v;
}

// a against b: 0 equal, 1 greater, 2 smaller, 3 unknown; by value where the
// exact comparison cannot tell.
int ra_compare(const alg_expr_node* a, const alg_expr_node* b) {
    const int c = alg_expression_compare(a, b);
    if (c != 3) return c;
    if ((alg_is_real_infinity(a) || alg_is_real_infinity(b))) {
        if (alg_is_infinity(a) || alg_is_minus_infinity(b)) return alg_are_same(a, b) ? 0 : 1;
        return alg_are_same(a, b) ? 0 : 2;
    }
    int fa = 0, fb = 0;
    obcd x = alg_approx_value(a, &fa);
    obcd y = alg_approx_value(b, &fb);
    if (fa || fb) return 3;
    const uint16_t r = Cal_relat(&x, &y);
    return r == REQ ? 0 : r == RGT ? 1 : r == RLT ? 2 : 3;
}

double ra_double(const alg_expr_node* v) {
    if (alg_is_infinity(v)) return INFINITY;
    if (alg_is_minus_infinity(v)) return -INFINITY;
    int failed = 0;
    obcd x = alg_approx_value(v, &failed);
    return failed ? NAN : NormalOBCDToDouble(&x);
}

struct RaWork {
    const alg_expr_node* lo;
    const alg_expr_node* hi;
    std::vector<alg_expr_node*> inRange; // values
    std::vector<alg_expr_node*> kept;    // whole elements, passed through
    bool tooMany = false;                // a family with more members than are listed
};

void ra_take_if_inside(RaWork& w, alg_expr_node* value, const alg_expr_node* element) {
    const int a = ra_compare(value, w.lo);
    const int b = ra_compare(value, w.hi);
    if (a == 2 || b == 1) {
        alg_delete(value);
    } else if ((a == 0 || a == 1) && (b == 0 || b == 2)) {
        w.inRange.push_back(value);
    } else {
        alg_delete(value);
        w.kept.push_back(alg_copy(element));
    }
}

// A value holding constn: the members of its family between the bounds.
// False when the family cannot be placed (not linear in its one parameter,
// more parameters, a bound it cannot be solved for): the element is then
// kept as it stands. Too many members mark the whole command refused.
bool ra_family(RaWork& w, const alg_expr_node* value) {
    const double lo = ra_double(w.lo), hi = ra_double(w.hi);
    const int listed = alg_family_members(value, lo, hi, kRaMaxMembers, [&](alg_expr_node* member) {
        const int a = ra_compare(member, w.lo), b = ra_compare(member, w.hi);
        if ((a == 0 || a == 1) && (b == 0 || b == 2))
            w.inRange.push_back(member);
        else
            alg_delete(member);
    });
    if (listed == 2) w.tooMany = true;
    return listed != 0;
}

void ra_element(RaWork& w, const alg_expr_node* element, RaShape shape) {
    const alg_expr_node* value = shape == RaShape::OneVariable ? alg_operand(element, 2) : element;
    if (value->tag == TAG_INFINITY || alg_type_is_present(value, TAG_INFINITY)) return;
    if (alg_type_is_present(value, TAG_SYMBOL) || alg_type_is_present(value, TAG_CONST) || value->tag == TAG_SYMBOL) {
        w.kept.push_back(alg_copy(element));
        return;
    }
    alg_expr_node* v = alg_copy(value);
    if (alg_is_explicitly_complex(v)) {
        v = alg_evaluate(alg_create_unary(TAG_CEXPAND, v));
        if (alg_is_explicitly_complex(v)) {
            alg_delete(v);
            return;
        }
    }
    if (alg_type_is_present(v, TAG_CONSTN)) {
        if (!ra_family(w, v)) w.kept.push_back(alg_copy(element));
        alg_delete(v);
        return;
    }
    ra_take_if_inside(w, v, element);
}

// Ascending, equal values once: an exact value wins over an equal decimal.
void ra_sort_unique(std::vector<alg_expr_node*>& values) {
    std::stable_sort(values.begin(), values.end(),
                     [](const alg_expr_node* a, const alg_expr_node* b) { return ra_compare(a, b) == 2; });
    std::vector<alg_expr_node*> out;
    for (alg_expr_node* v : values) {
        if (!out.empty() && ra_compare(out.back(), v) == 0) {
            if (out.back()->tag == TAG_REAL && v->tag != TAG_REAL) {
                alg_delete(out.back());
                out.back() = v;
            } else {
                alg_delete(v);
            }
            continue;
        }
        out.push_back(v);
    }
    values.swap(out);
}

// general = c0 + c1*k with numeric c0 and c1 (c1 NAN when k is absent).
bool ra_linear_in(const alg_expr_node* general, const alg_expr_node* k, double* c0, double* c1) {
    alg_expr_node* list = alg_coefficient_list(alg_copy(general), k);
    *c0 = 0;
    *c1 = NAN;
    bool linear = list->tag == TAG_LIST;
    for (int i = 1; linear && i <= list->count; ++i) {
        const alg_expr_node* pair = alg_operand(list, i);
        const alg_expr_node* coefficient = alg_operand(pair, 2);
        if (alg_type_is_present(coefficient, TAG_SYMBOL) || coefficient->tag == TAG_SYMBOL) linear = false;
        else if (alg_is_numeric_one(pair->first)) *c1 = ra_double(coefficient);
        else if (alg_is_numeric_zero(pair->first)) *c0 = ra_double(coefficient);
        else linear = false;
    }
    alg_delete(list);
    return linear;
}

} // namespace

int alg_family_members(const alg_expr_node* family, double lo, double hi, int maxCount,
                       const std::function<void(alg_expr_node*)>& take) {
    alg_expr_node* k = exCreateSymbol("MinValue");
    alg_expr_node* general = alg_copy(family);
    alg_subst_const_to_sym(&general, k);
    int answer = 0;
    if (!alg_type_is_present(general, TAG_CONSTN)) {
        double c0 = 0, c1 = NAN;
        const bool linear = ra_linear_in(general, k, &c0, &c1);
        const double a = (lo - c0) / c1, b = (hi - c0) / c1;
        if (linear && std::isfinite(a) && std::isfinite(b) && c1 != 0) {
            // The integers between the parameter's bounds (what
            // alg_integer_solutions lists), with one integer of slack on
            // each side: the caller compares the members with the bounds
            // themselves.
            const double first = std::ceil(std::min(a, b) - 1e-9), last = std::floor(std::max(a, b) + 1e-9);
            if (last - first < maxCount) {
                answer = 1;
                for (double n = first - 1; n <= last + 1; ++n) {
                    CASBreakCheck0();
                    alg_expr_node* member = alg_copy(general);
                    alg_expr_node* integer = alg_from_long(static_cast<int32_t>(n));
                    alg_simple_subst(&member, k, integer);
                    alg_delete(integer);
                    take(alg_evaluate(member));
                }
            } else {
                answer = 2;
            }
        }
    }
    alg_delete(general);
    alg_delete(k);
    return answer;
}

alg_expr_node* alg_rangeapp_main(alg_expr_node* node) {
    if (alg_propagate_error_expression(&node)) return node;
    if (node->count != 3) return alg_make_error_expression(node, 45);
    alg_expr_node* solutions = node->first;
    if (solutions->tag == TAG_MATRIX || ra_refused(solutions) || (solutions->tag == TAG_LIST && alg_mlv_syntax(solutions)))
        return alg_make_error_expression(node, kRaWrongType);
    alg_expr_node* list = solutions->tag == TAG_LIST ? alg_copy(solutions) : alg_create_unary(TAG_LIST, alg_copy(solutions));
    RaShape shape = RaShape::Values;
    alg_expr_node* lo = ra_bound(alg_operand(node, 2));
    alg_expr_node* hi = ra_bound(alg_operand(node, 3));
    const bool ok = ra_shape_of(list, &shape) && lo && hi && ra_compare(lo, hi) != 3;
    if (!ok) {
        alg_delete(lo);
        alg_delete(hi);
        alg_delete(list);
        return alg_make_error_expression(node, kRaWrongType);
    }
    if (list->count == 0) {
        alg_delete(lo);
        alg_delete(hi);
        alg_delete(list);
        return alg_make_error_expression(node, kRaNoSolution);
    }
    if (shape == RaShape::OtherEquations) {
        alg_delete(lo);
        alg_delete(hi);
        alg_delete(node);
        return list;
    }
    if (ra_compare(lo, hi) == 1) std::swap(lo, hi);
    RaWork w{lo, hi, {}, {}};
    const alg_expr_node* variable = shape == RaShape::OneVariable ? list->first->first : nullptr;
    for (int i = 1; i <= list->count && !w.tooMany; ++i) {
        CASBreakCheck0();
        ra_element(w, alg_operand(list, i), shape);
    }
    if (w.tooMany) {
        for (alg_expr_node* v : w.inRange) alg_delete(v);
        for (alg_expr_node* e : w.kept) alg_delete(e);
        alg_delete(lo);
        alg_delete(hi);
        alg_delete(list);
        return alg_make_error_expression(node, kRaTooMany);
    }
    ra_sort_unique(w.inRange);
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_appender add(out);
    for (alg_expr_node* v : w.inRange)
        add.add(variable ? alg_create_binary(TAG_EQUAL, alg_copy(variable), v) : v);
    for (alg_expr_node* e : w.kept) add.add(e);
    alg_delete(lo);
    alg_delete(hi);
    alg_delete(list);
    if (out->count == 0) {
        alg_delete(out);
        return alg_make_error_expression(node, kRaNoSolution);
    }
    alg_delete(node);
    return alg_compute_numeric_flag(out);
}

namespace {

// The bound a relation on x puts: 1 a lower bound, 2 an upper one, 0 none;
// *bound its other side, *strict for < and >.
int ra_bound_of(const alg_expr_node* r, const alg_expr_node* x, const alg_expr_node** bound, bool* strict) {
    if (!tag_is_inequality(r->tag) || r->count != 2) return 0;
    const alg_expr_node* left = r->first;
    const alg_expr_node* right = alg_operand(r, 2);
    const bool greater = r->tag == TAG_GREATER || r->tag == TAG_GREATER_EQUAL;
    *strict = r->tag == TAG_LESS || r->tag == TAG_GREATER;
    if (alg_are_same(left, x)) {
        *bound = right;
        return greater ? 1 : 2;
    }
    if (alg_are_same(right, x)) {
        *bound = left;
        return greater ? 2 : 1;
    }
    return 0;
}

const alg_expr_node* ra_solved_variable(const alg_expr_node* e) {
    if (ra_is_solution(e)) return e->first->tag == TAG_SYMBOL ? e->first : nullptr;
    if (e->tag != TAG_LIST || e->count == 0) return nullptr;
    const alg_expr_node* x = ra_solved_variable(e->first);
    for (int i = 2; x && i <= e->count; ++i) {
        const alg_expr_node* s = alg_operand(e, i);
        if (!ra_is_solution(s) || !alg_are_same(s->first, x)) return nullptr;
    }
    return x;
}

// A family that leaves points out (x = f(n) and x <> p, the solve
// command's form where f meets a pole of the equation) becomes the family
// alone, each p appended to left; other elements stay. Null when e has no
// such element.
alg_expr_node* ra_families_without_holes(const alg_expr_node* e, std::vector<const alg_expr_node*>& left) {
    const bool list = e->tag == TAG_LIST;
    const int n = list ? e->count : 1;
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    bool any = false;
    for (int i = 1; i <= n; ++i) {
        const alg_expr_node* s = list ? alg_operand(e, i) : e;
        // The parts of an and, nested ands read as one.
        std::vector<const alg_expr_node*> parts;
        std::vector<const alg_expr_node*> open{s};
        while (!open.empty()) {
            const alg_expr_node* t = open.back();
            open.pop_back();
            if (t->tag == TAG_AND && t->count >= 2) {
                for (int k = t->count; k >= 1; --k) open.push_back(alg_operand(t, k));
            } else {
                parts.push_back(t);
            }
        }
        const alg_expr_node* family = nullptr;
        bool holed = s->tag == TAG_AND && parts.size() >= 2;
        for (const alg_expr_node* r : parts) {
            if (!holed) break;
            if (!family && ra_is_solution(r) && r->first->tag == TAG_SYMBOL && alg_type_is_present(r, TAG_CONSTN))
                family = r;
            else
                holed = r->tag == TAG_NOT_EQUAL && r->count == 2 && !alg_type_is_present(alg_operand(r, 2), TAG_CONSTN);
        }
        if (holed && family)
            for (const alg_expr_node* r : parts) holed = holed && (r == family || alg_are_same(r->first, family->first));
        if (!holed || !family) {
            alg_append(out, alg_copy(s));
            continue;
        }
        any = true;
        alg_append(out, alg_copy(family));
        for (const alg_expr_node* r : parts)
            if (r != family) left.push_back(alg_operand(r, 2));
    }
    if (any) return out;
    alg_delete(out);
    return nullptr;
}

} // namespace

alg_expr_node* alg_rangeapp_with_condition(const alg_expr_node* e, const alg_expr_node* condition) {
    if (condition->tag != TAG_AND || condition->count != 2 || !alg_type_is_present(e, TAG_CONSTN)) return nullptr;
    std::vector<const alg_expr_node*> leftOut;
    // The left-out values point into the e given, which outlives them.
    OwnedNode families(ra_families_without_holes(e, leftOut));
    if (families) e = families.get();
    const alg_expr_node* x = ra_solved_variable(e);
    if (!x) return nullptr;
    const alg_expr_node* bounds[2] = {nullptr, nullptr};
    bool strict[2] = {false, false};
    const alg_expr_node* b = nullptr;
    bool s = false;
    for (int i = 1; i <= 2; ++i) {
        const int kind = ra_bound_of(alg_operand(condition, i), x, &b, &s);
        if (kind == 0 || bounds[kind - 1]) return nullptr;
        bounds[kind - 1] = b;
        strict[kind - 1] = s;
    }
    alg_expr_node* node = alg_create_tagged(kRaTag, 0);
    alg_append(node, alg_copy(e));
    alg_append(node, alg_copy(bounds[0]));
    alg_append(node, alg_copy(bounds[1]));
    alg_expr_node* r = alg_rangeapp_main(node);
    if (r->tag != TAG_LIST) return r;
    // A strict bound leaves out the solution that equals it.
    alg_expr_node* kept = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; i <= r->count; ++i) {
        const alg_expr_node* sol = alg_operand(r, i);
        const bool atLower = strict[0] && ra_is_solution(sol) && ra_compare(alg_operand(sol, 2), bounds[0]) == 0;
        const bool atUpper = strict[1] && ra_is_solution(sol) && ra_compare(alg_operand(sol, 2), bounds[1]) == 0;
        bool hole = false;
        for (const alg_expr_node* p : leftOut) hole = hole || (ra_is_solution(sol) && ra_compare(alg_operand(sol, 2), p) == 0);
        if (!atLower && !atUpper && !hole) alg_append(kept, alg_copy(sol));
    }
    alg_delete(r);
    if (kept->count == 0) {
        alg_delete(kept);
        return alg_create_error_node(kRaNoSolution);
    }
    return alg_compute_numeric_flag(kept);
}

namespace {

// The two ends of a range on x: an and of a lower and an upper bound, or a
// chain a < x < b (read (a < x) < b). False for any other form.
bool ra_range_ends(const alg_expr_node* r, const alg_expr_node* x, const alg_expr_node* ends[2], bool strict[2]) {
    if (!r || r->count != 2) return false;
    ends[0] = ends[1] = nullptr;
    const alg_expr_node* b = nullptr;
    bool st = false;
    if (r->tag == TAG_AND) {
        for (int i = 1; i <= 2; ++i) {
            const int kind = ra_bound_of(alg_operand(r, i), x, &b, &st);
            if (kind == 0 || ends[kind - 1]) return false;
            ends[kind - 1] = b;
            strict[kind - 1] = st;
        }
        return true;
    }
    if (!tag_is_inequality(r->tag) || !tag_is_inequality(r->first->tag) || r->first->count != 2 ||
        !alg_are_same(alg_operand(r->first, 2), x))
        return false;
    const int inner = ra_bound_of(r->first, x, &b, &st);
    if (inner == 0) return false;
    ends[inner - 1] = b;
    strict[inner - 1] = st;
    // The outer relation x REL b: < and <= give an upper bound.
    const bool upper = r->tag == TAG_LESS || r->tag == TAG_LESS_EQUAL;
    if (ends[upper ? 1 : 0]) return false;
    ends[upper ? 1 : 0] = alg_operand(r, 2);
    strict[upper ? 1 : 0] = r->tag == TAG_LESS || r->tag == TAG_GREATER;
    return true;
}

// end with every constn parameter replaced by k (a new tree).
alg_expr_node* ra_general(const alg_expr_node* end, const alg_expr_node* k) {
    alg_expr_node* g = alg_copy(end);
    while (alg_subst_const_to_sym(&g, k)) {
    }
    return g;
}

alg_expr_node* ra_member(const alg_expr_node* general, const alg_expr_node* k, double n) {
    alg_expr_node* member = alg_copy(general);
    alg_expr_node* integer = alg_from_long(static_cast<int32_t>(n));
    alg_simple_subst(&member, k, integer);
    alg_delete(integer);
    return alg_evaluate(member);
}

// The range lo..hi of x, cut to the member's ends a..b: appended to out
// (a range, or x = v where it closes to one point), nothing when they do
// not meet. False when an order cannot be decided.
bool ra_cut(alg_expr_node* out, const alg_expr_node* x, const alg_expr_node* a, bool sa, const alg_expr_node* b, bool sb,
            const alg_expr_node* lo, bool slo, const alg_expr_node* hi, bool shi) {
    const int ca = ra_compare(a, lo), cb = ra_compare(b, hi);
    if (ca == 3 || cb == 3) return false;
    const alg_expr_node* L = ca == 1 ? a : lo;
    const bool sL = ca == 1 ? sa : ca == 2 ? slo : (sa || slo);
    const alg_expr_node* U = cb == 2 ? b : hi;
    const bool sU = cb == 2 ? sb : cb == 1 ? shi : (sb || shi);
    const int c = ra_compare(L, U);
    if (c == 3) return false;
    if (c == 2) {
        alg_expr_node* lower = alg_create_binary(sL ? TAG_LESS : TAG_LESS_EQUAL, alg_copy(L), alg_copy(x));
        alg_append(out, alg_create_binary(sU ? TAG_LESS : TAG_LESS_EQUAL, lower, alg_copy(U)));
    } else if (c == 0 && !sL && !sU) {
        alg_append(out, alg_create_binary(TAG_EQUAL, alg_copy(x), alg_copy(L)));
    }
    return true;
}

} // namespace

alg_expr_node* alg_rangeapp_interval_with_condition(const alg_expr_node* e, const alg_expr_node* condition) {
    if (condition->tag != TAG_AND || condition->count != 2 || !alg_type_is_present(e, TAG_CONSTN) ||
        !alg_has_one_constn(e))
        return nullptr;
    const alg_expr_node* x = nullptr;
    for (const alg_expr_node* r : {condition->first, alg_operand(condition, 2)}) {
        if (!tag_is_inequality(r->tag) || r->count != 2) return nullptr;
        if (r->first->tag == TAG_SYMBOL) x = r->first;
        else if (alg_operand(r, 2)->tag == TAG_SYMBOL) x = alg_operand(r, 2);
    }
    if (!x) return nullptr;
    const alg_expr_node* range[2];
    bool rangeStrict[2];
    const alg_expr_node* ends[2];
    bool strict[2];
    if (!ra_range_ends(condition, x, range, rangeStrict) || !ra_range_ends(e, x, ends, strict)) return nullptr;
    OwnedNode lo(ra_bound(range[0])), hi(ra_bound(range[1]));
    if (!lo || !hi || alg_is_real_infinity(lo.get()) || alg_is_real_infinity(hi.get())) return nullptr;
    // Both ends move with the parameter, by one period per step.
    OwnedNode k(exCreateSymbol("MinValue"));
    OwnedNode a(ra_general(ends[0], k.get())), b(ra_general(ends[1], k.get()));
    double a0, a1, b0, b1;
    if (!ra_linear_in(a.get(), k.get(), &a0, &a1) || !ra_linear_in(b.get(), k.get(), &b0, &b1)) return nullptr;
    if (!std::isfinite(a1) || !std::isfinite(b1) || a1 == 0 || std::fabs(a1 - b1) > 1e-9 * std::fabs(a1)) return nullptr;
    const double l = ra_double(lo.get()), h = ra_double(hi.get());
    if (!std::isfinite(l) || !std::isfinite(h)) return nullptr;
    // The member n meets lo..hi when a(n) <= hi and b(n) >= lo; one integer
    // of slack on each side, the exact comparisons decide.
    const double u = (h - a0) / a1, v = (l - b0) / b1;
    const double first = std::floor(std::min(u, v)) - 1, last = std::ceil(std::max(u, v)) + 1;
    if (!(last - first < kRaMaxMembers)) return nullptr;
    OwnedNode out(alg_create_tagged(TAG_LIST, 0));
    for (double n = first; n <= last; ++n) {
        CASBreakCheck0();
        OwnedNode an(ra_member(a.get(), k.get(), n)), bn(ra_member(b.get(), k.get(), n));
        if (!ra_cut(out.get(), x, an.get(), strict[0], bn.get(), strict[1], lo.get(), rangeStrict[0], hi.get(),
                    rangeStrict[1]))
            return nullptr;
    }
    if (out->count == 0) return alg_create_error_node(kRaNoSolution);
    if (out->count == 1) return alg_extract_first(out.release());
    return out.release();
}
