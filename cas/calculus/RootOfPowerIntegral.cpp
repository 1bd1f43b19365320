/*
 * Sorts the factors of an integrand in a single pass into a constant, one root of a power of u (or
 * of |u|) and at most one whole power of the same u, then writes the antiderivative down from the
 * exponents m, n and s. No search takes place: a factor that fits none of these places ends the
 * attempt. The finished formula is returned only after a check against the integrand.
 */
#include "cas/calculus/RootOfPowerIntegral.h"

#include "cas/algebra/Builders.h"
#include "cas/calculus/AntiderivativeCheck.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/Tags.h"

namespace {

// A whole number of one or two bytes in e (borrowed), or false.
bool rp_small_integer(const alg_expr_node* e, int* n) {
    if (!e || e->tag != TAG_INTEGER || alg_integer_of(e)->length > 1) return false;
    const long v = alg_number(e);
    if (v > 64 || v < -64) return false;
    *n = static_cast<int>(v);
    return true;
}

// The root factor of the integrand: (u^n)^s, or |u|^s in real mode (n = 1
// there, the sign kept by |u|).
struct RootFactor {
    const alg_expr_node* u = nullptr;
    const alg_expr_node* s = nullptr;
    int n = 0;
    bool abs = false;
};

// Sets u only on a match, while s and n may already be written before a refusal, so the caller has
// to judge success by u.
bool rp_root(const alg_expr_node* f, RootFactor* root) {
    // A decimal exponent where the line is calculated in decimals.
    if (f->tag != TAG_POWER || f->count != 2 ||
        (alg_operand(f, 2)->tag != TAG_RATIONAL && alg_operand(f, 2)->tag != TAG_REAL))
        return false;
    const alg_expr_node* b = f->first;
    root->s = alg_operand(f, 2);
    if (b->tag == TAG_ABS && b->count == 1) {
        root->u = b->first;
        root->n = 1;
        root->abs = true;
        return true;
    }
    if (b->tag != TAG_POWER || b->count != 2 || !rp_small_integer(alg_operand(b, 2), &root->n) || root->n == 0)
        return false;
    root->u = b->first;
    return true;
}

} // namespace

alg_expr_node* alg_root_of_power_antiderivative(const alg_expr_node* f, const alg_expr_node* x) {
    if (!f || !int_has_x(f, x)) return nullptr;
    const int count = f->tag == TAG_TIMES ? f->count : 1;
    RootFactor root;
    OwnedNode constant(alg_one());
    const alg_expr_node* power = nullptr; // u^m or u
    for (int i = 1; i <= count; ++i) {
        const alg_expr_node* g = f->tag == TAG_TIMES ? alg_operand(f, i) : f;
        if (!int_has_x(g, x)) {
            constant.reset(int_times(constant.release(), alg_copy(g)));
        } else if (!root.u && rp_root(g, &root)) {
        } else if (!power) {
            // A whole power such as x^3 lands here because rp_root wants a fractional or decimal
            // exponent. A second root lands here too and is turned down below, its exponent not
            // being an integer.
            power = g;
        } else {
            return nullptr;
        }
    }
    if (!root.u || (root.abs && get_complex_result_ok())) return nullptr;
    alg_expr_node* slope = nullptr;
    if (!int_linear_slope(root.u, x, &slope)) return nullptr;
    OwnedNode a(slope);
    if (!a || int_has_x(a.get(), x) || alg_is_numeric_zero(a.get())) return nullptr;
    // Stays 0 when there is no whole power: ((x+1)^3)^(1/3) then has k = 1 + 3·(1/3) = 2 and gives
    // (x+1)·R/2.
    int m = 0;
    if (power) {
        if (alg_compare(power, root.u) == 0) m = 1;
        else if (power->tag != TAG_POWER || power->count != 2 || alg_compare(power->first, root.u) != 0 ||
                 !rp_small_integer(alg_operand(power, 2), &m))
            return nullptr;
    }
    // u^(m+1)·R/(a·(m + 1 + n·s)), or u^(m+1)·R·ln(u)/a.
    OwnedNode k(int_plus(int_number(m + 1), int_times(int_number(root.n), alg_copy(root.s))));
    alg_expr_node* r = root.abs ? int_pow(int_fn(TAG_ABS, alg_copy(root.u)), alg_copy(root.s))
                                : int_pow(int_pow(alg_copy(root.u), int_number(root.n)), alg_copy(root.s));
    alg_expr_node* F = int_times(int_pow(alg_copy(root.u), int_number(m + 1)), r);
    // Dividing by k is impossible here: x^(-2)·(x^3)^(1/3) has m + 1 = -1 and n·s = 1, so k = 0.
    if (alg_is_numeric_zero(k.get())) F = int_times(F, int_ln_abs(alg_copy(root.u)));
    else F = int_div(F, alg_copy(k.get()));
    F = int_div(int_times(constant.release(), F), a.release());
    if (!F || F->tag == TAG_ERROR || !alg_antiderivative_fits(F, f, x)) {
        alg_delete(F);
        return nullptr;
    }
    return F;
}
