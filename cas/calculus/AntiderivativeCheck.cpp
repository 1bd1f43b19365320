#include "cas/calculus/AntiderivativeCheck.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>

#include "cas/calculus/Derivative.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/VarList.h"
#include "numbers/DoubleBackend.h"

namespace {

using Value = std::complex<double>;

// Sample points for x and values for the other symbols: small fractions,
// none a root of the usual denominators (0, 1, pi/2), distinct so that a
// difference of two symbols does not vanish.
constexpr int kPoints[][2] = {{1, 5}, {7, 10}, {-13, 10}};
constexpr int kSymbolValues[][2] = {{5, 7}, {11, 9}, {3, 8}, {17, 11}, {2, 13}, {19, 7}};

bool ac_real_of(const alg_expr_node* n, double* v) {
    if (n->tag == TAG_INTEGER && alg_is_numeric_zero(n)) {
        *v = 0;
        return true;
    }
    if (n->tag != TAG_REAL) return false;
    const obcd o = alg_real_of(n);
    *v = NormalOBCDToDouble(&o);
    return std::isfinite(*v);
}

// e (consumed) approximated; false when it is not a finite number.
bool ac_value(alg_expr_node* e, Value* out) {
    e = alg_approximate(e);
    if (e->tag == TAG_INTEGER || e->tag == TAG_RATIONAL) e = alg_numeric_to_real(e);
    double re = 0, im = 0;
    bool ok = false;
    if (e->tag == TAG_COMPLEX && e->count == 2) {
        alg_expr_node* a = alg_copy(e->first);
        alg_expr_node* b = alg_copy(alg_operand(e, 2));
        if (a->tag == TAG_INTEGER || a->tag == TAG_RATIONAL) a = alg_numeric_to_real(a);
        if (b->tag == TAG_INTEGER || b->tag == TAG_RATIONAL) b = alg_numeric_to_real(b);
        ok = ac_real_of(a, &re) && ac_real_of(b, &im);
        alg_delete(a);
        alg_delete(b);
    } else {
        ok = ac_real_of(e, &re);
    }
    alg_delete(e);
    *out = Value(re, im);
    return ok;
}

// e (consumed) with the other symbols and x given their sample values.
bool ac_at(alg_expr_node* e, const alg_expr_node* symbols, const alg_expr_node* x, int point, Value* out) {
    for (int i = 1; i <= symbols->count; ++i) {
        const int (&v)[2] = kSymbolValues[(i - 1) % 6];
        alg_expr_node* with =
            alg_rational_from_shorts(static_cast<int16_t>(v[0] + (i - 1) / 6), static_cast<int16_t>(v[1]));
        alg_simple_subst_and_eval(&e, alg_operand(symbols, i), with);
        alg_delete(with);
    }
    alg_expr_node* with =
        alg_rational_from_shorts(static_cast<int16_t>(kPoints[point][0]), static_cast<int16_t>(kPoints[point][1]));
    alg_simple_subst_and_eval(&e, x, with);
    alg_delete(with);
    if (alg_type_is_present(e, TAG_ERROR)) {
        alg_delete(e);
        return false;
    }
    return ac_value(e, out);
}

// The number of sample points at which F' and f both have values and
// agree; -1 when they differ at one, -2 when F' holds an unevaluated
// derivative (no point can be compared then).
int ac_agreeing_points(const alg_expr_node* F, const alg_expr_node* f, const alg_expr_node* x) {
    alg_expr_node* dF = alg_derivative(alg_copy(F), x);
    if (alg_type_is_present(dF, TAG_DIFF)) {
        alg_delete(dF);
        return -2;
    }
    // Every symbol but x, from both trees.
    alg_expr_node* both = alg_create_tagged(TAG_LIST, 0);
    alg_append(both, alg_copy(F));
    alg_append(both, alg_copy(f));
    alg_expr_node* symbols = alg_var_list(both);
    alg_delete(both);
    alg_expr_node* others = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; symbols && i <= symbols->count; ++i) {
        const alg_expr_node* s = alg_operand(symbols, i);
        if (s->tag == TAG_SYMBOL && !alg_are_same(s, x)) alg_append(others, alg_copy(s));
    }
    alg_delete(symbols);
    int agreeing = 0;
    for (int p = 0; p < 3 && agreeing >= 0; ++p) {
        Value d, g;
        if (!ac_at(alg_copy(dF), others, x, p, &d) || !ac_at(alg_copy(f), others, x, p, &g)) continue;
        agreeing = std::abs(d - g) <= 1e-6 * std::max(1.0, std::abs(g)) ? agreeing + 1 : -1;
    }
    alg_delete(others);
    alg_delete(dF);
    return agreeing;
}

} // namespace

bool alg_antiderivative_fits(const alg_expr_node* F, const alg_expr_node* f, const alg_expr_node* x) {
    return ac_agreeing_points(F, f, x) != -1;
}

bool alg_antiderivative_confirmed(const alg_expr_node* F, const alg_expr_node* f, const alg_expr_node* x) {
    return ac_agreeing_points(F, f, x) >= 2;
}
