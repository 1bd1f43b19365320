#include "cas/solve/RealAbsEquations.h"

#include <vector>

#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// True when c (free of x) is a real number; *sign is then 1, -1 or 0.
bool ra_real_sign(const alg_expr_node* c, int* sign) {
    *sign = 0;
    if (alg_is_numeric_zero(c)) return true;
    alg_expr_node* a = alg_approximate(alg_copy(c));
    const bool number = a->tag == TAG_INTEGER || a->tag == TAG_RATIONAL || a->tag == TAG_REAL;
    if (number) *sign = alg_is_positive_real(a) ? 1 : alg_is_negative_real(a) ? -1 : 0;
    alg_delete(a);
    return number;
}

// True when g holds no symbol but x and no complex number, so that it is
// real for real x (real mode's sign cases take it so).
bool ra_real_for_real_x(const alg_expr_node* g, const alg_expr_node* x) {
    if (g->tag == TAG_COMPLEX) return false;
    if (alg_is_leaf(g)) return g->tag != TAG_SYMBOL || alg_are_same(g, x);
    if (!ra_real_for_real_x(g->first, x)) return false;
    for (const alg_link_node* c = g->rest; c; c = c->next)
        if (!ra_real_for_real_x(c->operand, x)) return false;
    return true;
}

// e with x replaced by the value (consumed), evaluated: a new tree.
alg_expr_node* ra_at(const alg_expr_node* e, const alg_expr_node* x, alg_expr_node* value) {
    alg_expr_node* r = alg_copy(e);
    alg_simple_subst_and_eval(&r, x, value);
    alg_delete(value);
    return alg_evaluate(r);
}

alg_expr_node* ra_minus(alg_expr_node* a, alg_expr_node* b) {
    return alg_evaluate(alg_create_binary(TAG_PLUS, a, alg_create_binary(TAG_TIMES, alg_minus_one(), b)));
}

// The zero -b/a of g = a x + b with real numbers a != 0 and b (a new tree),
// or null when g is no such line. g borrowed.
alg_expr_node* ra_line_zero(const alg_expr_node* g, const alg_expr_node* x) {
    OwnedNode b(ra_at(g, x, alg_zero()));
    OwnedNode a(ra_minus(ra_at(g, x, alg_from_short(1)), alg_copy(b.get())));
    int sa = 0, sb = 0;
    if (!ra_real_sign(a.get(), &sa) || sa == 0 || !ra_real_sign(b.get(), &sb)) return nullptr;
    OwnedNode line(alg_create_binary(TAG_PLUS, alg_create_binary(TAG_TIMES, alg_copy(a.get()), alg_copy(x)),
                                     alg_copy(b.get())));
    OwnedNode rest(ra_minus(alg_copy(g), line.release()));
    if (!alg_is_numeric_zero(rest.get())) return nullptr;
    return alg_evaluate(alg_create_binary(
        TAG_TIMES, alg_minus_one(),
        alg_create_binary(TAG_TIMES, b.release(), alg_create_binary(TAG_POWER, a.release(), alg_minus_one()))));
}

} // namespace

bool alg_abs_equation_forces_real(const alg_expr_node* e, const alg_expr_node* x) {
    if (!e || !x || !alg_is_present(x, e)) return false;
    std::vector<const alg_expr_node*> terms;
    if (e->tag == TAG_PLUS) {
        terms.push_back(e->first);
        for (const alg_link_node* c = e->rest; c; c = c->next) terms.push_back(c->operand);
    } else {
        terms.push_back(e);
    }
    struct AbsTerm {
        int sign;                  // of its factor
        const alg_expr_node* arg;  // borrowed
    };
    std::vector<AbsTerm> abs;
    bool linear = false;
    for (const alg_expr_node* t : terms) {
        int s = 0;
        if (!alg_is_present(x, t)) {
            if (!ra_real_sign(t, &s)) return false;
            continue;
        }
        const alg_expr_node* kernel = t;
        s = 1;
        if (t->tag == TAG_TIMES && t->count == 2) {
            kernel = alg_operand(t, 2);
            if (alg_is_present(x, t->first) || !ra_real_sign(t->first, &s)) return false;
        }
        if (kernel->tag == TAG_ABS && kernel->count == 1 && ra_real_for_real_x(kernel->first, x))
            abs.push_back({s, kernel->first});
        else if (alg_are_same(kernel, x)) linear = true;
        else return false;
    }
    if (abs.empty()) return false;
    if (linear) return true;
    const int sign = abs.front().sign;
    OwnedNodes zeros;
    for (const AbsTerm& a : abs) {
        if (a.sign != sign) return false;
        alg_expr_node* z = ra_line_zero(a.arg, x);
        if (!z) return false;
        zeros.push(z);
    }
    // The sum is convex (or concave) and piecewise linear on the real line,
    // so its least (greatest) value is at a breakpoint: e must keep the
    // terms' sign there.
    for (size_t i = 0; i < zeros.size(); ++i) {
        OwnedNode v(ra_at(e, x, alg_copy(zeros.get(i))));
        int s = 0;
        if (!ra_real_sign(v.get(), &s) || s == -sign) return false;
    }
    return true;
}
