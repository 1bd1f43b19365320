/*
 * Matches a sum against k|x - p| + k|x - q| + c and answers with a parametrised set of points. The
 * terms are sorted into a real constant and exactly two absolute values, each reduced to a focus
 * and a weight. Equal weights let the equation be divided down to a sum of distances r, and the
 * sign of r - |q - p| chooses between no point, the segment and the ellipse. Null means the
 * equation is not handled here, while an empty list means it has no solution. The arithmetic
 * helpers consume their operands, so borrowed trees are copied first.
 */
#include "cas/solve/FocalAbsEquations.h"

#include <vector>

#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"

namespace {

alg_expr_node* fa_plus(alg_expr_node* a, alg_expr_node* b) { return alg_evaluate(alg_create_binary(TAG_PLUS, a, b)); }
alg_expr_node* fa_times(alg_expr_node* a, alg_expr_node* b) { return alg_evaluate(alg_create_binary(TAG_TIMES, a, b)); }
alg_expr_node* fa_minus(alg_expr_node* a, alg_expr_node* b) { return fa_plus(a, fa_times(alg_minus_one(), b)); }
alg_expr_node* fa_over(alg_expr_node* a, alg_expr_node* b) {
    return fa_times(a, alg_evaluate(alg_create_binary(TAG_POWER, b, alg_minus_one())));
}
alg_expr_node* fa_abs(alg_expr_node* a) { return alg_evaluate(alg_create_unary(TAG_ABS, a)); }

// The tag of c approximated: integer, rational, real or complex number, or
// 0 for anything else (a symbol, a function left unevaluated).
int fa_number_kind(const alg_expr_node* c) {
    if (alg_is_numeric_zero(c)) return TAG_INTEGER;
    OwnedNode a(alg_approximate(alg_copy(c)));
    switch (a->tag) {
    case TAG_INTEGER:
    case TAG_RATIONAL:
    case TAG_REAL:
    case TAG_COMPLEX: return a->tag;
    default: return 0;
    }
}

bool fa_is_real_number(const alg_expr_node* c) {
    const int kind = fa_number_kind(c);
    return kind != 0 && kind != TAG_COMPLEX;
}

// The sign of a real number: 1, -1 or 0.
int fa_sign(const alg_expr_node* c) {
    if (alg_is_numeric_zero(c)) return 0;
    OwnedNode a(alg_approximate(alg_copy(c)));
    // 0 also comes back for a value that is neither a positive nor a negative real, such as a
    // symbol, so callers check fa_is_real_number first.
    return alg_is_positive_real(a.get()) ? 1 : alg_is_negative_real(a.get()) ? -1 : 0;
}

// g with x replaced by the value (consumed), evaluated.
alg_expr_node* fa_at(const alg_expr_node* g, const alg_expr_node* x, alg_expr_node* value) {
    alg_expr_node* r = alg_copy(g);
    alg_simple_subst_and_eval(&r, x, value);
    alg_delete(value);
    return alg_evaluate(r);
}

struct Focus {
    OwnedNode point;   // -b/a
    OwnedNode weight;  // k |a|, a positive real number
};

// k |g| with g = a x + b, numbers a != 0 and b: its focus and weight.
bool fa_focus(const alg_expr_node* k, const alg_expr_node* g, const alg_expr_node* x, Focus* f) {
    // The coefficients come from two samples: b is g at 0 and a is g at 1 less b. For g = 2x - 6
    // that gives b = -6 and a = -4 + 6 = 2, hence the focus 3 and, with k = 1, the weight 2.
    OwnedNode b(fa_at(g, x, alg_zero()));
    OwnedNode a(fa_minus(fa_at(g, x, alg_from_short(1)), alg_copy(b.get())));
    if (!fa_number_kind(a.get()) || alg_is_numeric_zero(a.get()) || !fa_number_kind(b.get())) return false;
    // Two samples fit a line to any g, so the line is subtracted and must leave zero. For g = x^2
    // the samples give a = 1 and b = 0, the rest is x^2 - x, and g is rejected.
    OwnedNode line(fa_plus(fa_times(alg_copy(a.get()), alg_copy(x)), alg_copy(b.get())));
    OwnedNode rest(fa_minus(alg_copy(g), line.release()));
    if (!alg_is_numeric_zero(rest.get())) return false;
    f->weight.reset(fa_times(alg_copy(k), fa_abs(alg_copy(a.get()))));
    // A negative, zero or complex k ends here. The weight is already stored by then, so the
    // contents of f count only when the result is true.
    if (!fa_is_real_number(f->weight.get()) || fa_sign(f->weight.get()) != 1) return false;
    f->point.reset(fa_over(fa_times(alg_minus_one(), b.release()), a.release()));
    return true;
}

alg_expr_node* fa_new_const() {
    // Taking the current number and advancing the shared counter gives each answer a parameter
    // distinct from those numbered before it.
    const int n = get_const_number();
    set_const_number(n + 1);
    return alg_create_unary(TAG_CONST, alg_from_short(static_cast<int16_t>(n)));
}

alg_expr_node* fa_answer(const alg_expr_node* x, alg_expr_node* value) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_append(list, alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(x), value));
    return list;
}

} // namespace

alg_expr_node* alg_solve_two_foci(const alg_expr_node* e, const alg_expr_node* x) {
    if (!e || !x || e->tag != TAG_PLUS || !alg_is_present(x, e)) return nullptr;
    std::vector<const alg_expr_node*> terms;
    terms.push_back(e->first);
    for (const alg_link_node* c = e->rest; c; c = c->next) terms.push_back(c->operand);
    Focus foci[2];
    int found = 0;
    OwnedNode constant(alg_zero());
    for (const alg_expr_node* t : terms) {
        if (!alg_is_present(x, t)) {
            if (!fa_is_real_number(t)) return nullptr;
            constant.reset(fa_plus(constant.release(), alg_copy(t)));
            continue;
        }
        const alg_expr_node* kernel = t;
        OwnedNode k(alg_from_short(1));
        // Only a product of two factors with the coefficient first is split. Any other product
        // stays whole as the kernel and fails the tag test below.
        if (t->tag == TAG_TIMES && t->count == 2 && !alg_is_present(x, t->first)) {
            k.reset(alg_copy(t->first));
            kernel = alg_operand(t, 2);
        }
        // The test of found also keeps a third absolute value from being written past the end of
        // foci.
        if (kernel->tag != TAG_ABS || kernel->count != 1 || found == 2) return nullptr;
        if (!fa_focus(k.get(), kernel->first, x, &foci[found])) return nullptr;
        ++found;
    }
    if (found != 2) return nullptr;
    const alg_expr_node* p = foci[0].point.get();
    const alg_expr_node* q = foci[1].point.get();
    // Only equal weights can be divided out to leave a plain sum of distances.
    OwnedNode weights(fa_minus(alg_copy(foci[0].weight.get()), alg_copy(foci[1].weight.get())));
    if (!alg_is_numeric_zero(weights.get())) return nullptr;
    OwnedNode span(fa_minus(alg_copy(q), alg_copy(p)));
    if (alg_is_numeric_zero(span.get())) return nullptr;  // one centre: a circle
    // |x - p| + |x - q| = r.
    OwnedNode r(fa_over(fa_times(alg_minus_one(), constant.release()), alg_copy(foci[0].weight.get())));
    OwnedNode d(fa_abs(alg_copy(span.get())));
    OwnedNode excess(fa_minus(alg_copy(r.get()), alg_copy(d.get())));
    if (!fa_is_real_number(excess.get())) return nullptr;
    const int sign = fa_sign(excess.get());
    // Real foci: the segment and the empty case are the real route's (and
    // its interval answer); a wider ellipse leaves the line at all but its
    // two vertices, which were the only answers of |x - 1| + |x + 1| = 4.
    if (sign != 1 && fa_is_real_number(p) && fa_is_real_number(q)) return nullptr;
    // At least one focus is not real here. |x - i| + |x + i| = 1 has d = 2 and excess -1: no point
    // is that near to both foci.
    if (sign == -1) return alg_create_tagged(TAG_LIST, 0);
    OwnedNode centre(fa_times(alg_half(), fa_plus(alg_copy(p), alg_copy(q))));
    // The parameter is drawn after the last rejection, so an equation turned down uses up no
    // constant number.
    alg_expr_node* t = fa_new_const();
    // For |x - i| + |x + i| = 2 the centre is 0 and the span -2i, giving x = -i cos(t), which runs
    // over the whole segment between the foci.
    if (sign == 0) {
        // The segment: x = m + (q - p)/2 cos(t).
        alg_expr_node* along =
            fa_times(fa_times(alg_half(), span.release()), alg_evaluate(alg_create_unary(TAG_COS, t)));
        return fa_answer(x, fa_plus(centre.release(), along));
    }
    // b = sqrt(r^2 - d^2)/2 = sqrt((r - d)(r + d))/2.
    alg_expr_node* minor = fa_times(
        alg_half(), alg_evaluate(alg_create_binary(
                        TAG_POWER, fa_times(excess.release(), fa_plus(alg_copy(r.get()), alg_copy(d.get()))),
                        alg_half())));
    alg_expr_node* major = fa_times(alg_half(), r.release());
    alg_expr_node* local =
        fa_plus(fa_times(major, alg_evaluate(alg_create_unary(TAG_COS, alg_copy(t)))),
                fa_times(fa_times(alg_i(), minor), alg_evaluate(alg_create_unary(TAG_SIN, t))));
    // The local ellipse is centred at 0 with its long axis on the real line. Multiplying by (q -
    // p)/d, of magnitude 1, turns that axis onto the line through the foci without changing
    // lengths, and adding the centre moves it into place.
    alg_expr_node* unit = fa_over(span.release(), d.release());
    return fa_answer(x, fa_plus(centre.release(), fa_times(unit, local)));
}
