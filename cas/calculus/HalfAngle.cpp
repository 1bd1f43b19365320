// Two rewritings of trigonometric integrands: the half-angle substitution
// t = tan(v/2) (tanh(v/2) for hyperbolic functions), which makes a rational
// function of sin(v) and cos(v) rational in t, and the rewriting of even
// powers of sine and cosine through tan(v) for a later substitution.
#include "cas/algebra/Builders.h"
#include "cas/algebra/TrigCollect.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/calculus/AntiderivativeCheck.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// The half-angle variable.
constexpr const char* kHalfAngleName = "_INTEGR";

bool ha_circular(int tag) { return tag == TAG_SIN || tag == TAG_COS; }
bool ha_hyperbolic(int tag) { return tag == TAG_SINH || tag == TAG_COSH; }

// 1 when every sine and cosine holding x has one argument (and one kind);
// *candidate becomes tan or tanh of it.
int ha_scan(const alg_expr_node* n, alg_expr_node** candidate, const alg_expr_node* x, int refuseSymbol,
            int halveDouble) {
    // Nothing to check in a null, a leaf or an empty node, so the scan passes it.
    if (!n || alg_is_leaf(n) || n->count == 0) return 1;
    if ((ha_circular(n->tag) || ha_hyperbolic(n->tag)) && n->count == 1) {
        if (!int_has_x(n->first, x)) return 1;
        const int kind = ha_circular(n->tag) ? TAG_TAN : TAG_TANH;
        // The first function holding x fixes the kind and the argument; later ones must match
        // both, so sin(x) + cos(3*x) and sin(x) + sinh(x) fail.
        if (*candidate) return (*candidate)->tag == kind && alg_compare((*candidate)->first, n->first) == 0;
        const alg_expr_node* w = n->first;
        // With halveDouble, sin(2*x) proposes tan(x) instead of tan(2*x). This comes before the
        // refuseSymbol test, so the bare x left by the halving is accepted.
        if (halveDouble && w->tag == TAG_TIMES && w->count == 2 && w->first->tag == TAG_INTEGER &&
            alg_sameas_byte(w->first, 2)) {
            *candidate = alg_create_unary(static_cast<uint8_t>(kind), alg_copy(alg_operand(w, 2)));
            return 1;
        }
        if (refuseSymbol && w->tag == TAG_SYMBOL) return 0;
        *candidate = alg_create_unary(static_cast<uint8_t>(kind), alg_copy(w));
        return 1;
    }
    // These pass without a look inside. An x that stays in them after the replacement is caught by
    // int_has_x in try_half_angle_subsitution.
    if (n->tag == TAG_HEAVISIDE || n->tag == TAG_DELTA || n->tag == TAG_GAMMA) return 1;
    // A tangent is accepted only when it equals a candidate already set, so the order of the
    // operands counts: one met before the first sine or cosine of x fails the scan.
    if (n->tag == TAG_TAN || n->tag == TAG_TANH) return *candidate && alg_compare(*candidate, n) == 0;
    for (int i = 1; i <= n->count; ++i)
        if (!ha_scan(alg_operand(n, i), candidate, x, refuseSymbol, halveDouble)) return 0;
    return 1;
}

alg_expr_node* ha_replace(alg_expr_node* tree, const alg_expr_node* old, alg_expr_node* with) {
    alg_simple_subst_and_eval(&tree, old, with);
    alg_delete(with);
    return tree;
}

// The part integrated, integrand q less the rest q2, against R.
bool ha_fits(const alg_expr_node* R, const alg_expr_node* q, const alg_expr_node* q2, const alg_expr_node* x) {
    alg_expr_node* part = int_minus(alg_copy(q), alg_copy(q2));
    const bool fits = alg_antiderivative_fits(R, part, x);
    alg_delete(part);
    return fits;
}

} // namespace

// Success does not imply a candidate: a tree without sines or cosines of x can return 1 with
// *candidate null, so callers must test both. On 0 a candidate set before the mismatch is freed
// and nulled.
int scan_for_trig_arguments(const alg_expr_node* tree, alg_expr_node** candidate, const alg_expr_node* x,
                            int refuseSymbol, int halveDouble) {
    *candidate = nullptr;
    if (ha_scan(tree, candidate, x, refuseSymbol, halveDouble)) return 1;
    alg_delete(*candidate);
    *candidate = nullptr;
    return 0;
}

// Returns the back-substitution tan(v/2) or tanh(v/2), owned by the caller, and replaces *tree by
// the new integrand, in which x plays the part of t. On null *tree is unchanged. For sin(3*x), v
// is 3*x and *tree becomes 4x/(3(1 + x^2)^2).
alg_expr_node* try_half_angle_subsitution(alg_expr_node** tree, const alg_expr_node* x, int refuseSymbol,
                                          int halveDouble) {
    alg_expr_node* c = nullptr;
    if (!scan_for_trig_arguments(*tree, &c, x, refuseSymbol, halveDouble) || !c) return nullptr;
    alg_expr_node* t = exCreateSymbol(kHalfAngleName);
    if (alg_expr_node* refused = alg_protect(t)) {
        alg_delete(refused);
        alg_delete(t);
        alg_delete(c);
        return nullptr;
    }
    ScopedRestore release([t] { alg_unprotect(t); });
    const bool circular = c->tag == TAG_TAN;
    const alg_expr_node* v = c->first;
    alg_expr_node* A = int_plus(alg_one(), int_pow(alg_copy(t), alg_two()));
    alg_expr_node* B = int_minus(alg_one(), int_pow(alg_copy(t), alg_two()));
    alg_expr_node* g = alg_copy(*tree);
    alg_expr_node* cosv = alg_create_unary(circular ? TAG_COS : TAG_COSH, alg_copy(v));
    alg_expr_node* sinv = alg_create_unary(circular ? TAG_SIN : TAG_SINH, alg_copy(v));
    alg_expr_node* cosv2 = alg_evaluate(alg_copy(cosv));
    alg_expr_node* sinv2 = alg_evaluate(alg_copy(sinv));
    // cos(v) = (1 - t^2)/(1 + t^2) and sin(v) = 2t/(1 + t^2); in the hyperbolic case the
    // denominator is 1 - t^2 and cosh(v) is A/B. Copies go in because A or B is still needed for
    // dv.
    g = ha_replace(g, cosv2, circular ? int_div(alg_copy(B), alg_copy(A)) : int_div(alg_copy(A), alg_copy(B)));
    g = ha_replace(g, sinv2, int_div(int_times(alg_two(), alg_copy(t)), alg_copy(circular ? A : B)));
    alg_delete(cosv);
    alg_delete(sinv);
    alg_delete(cosv2);
    alg_delete(sinv2);
    // dx = dv/v' and dv = 2 dt/(1 + t^2), or 2 dt/(1 - t^2) in the hyperbolic case. The factor
    // 2/v' goes in here, the denominator after the test for x.
    g = int_times(int_div(g, alg_derivative(alg_copy(v), x)), alg_two());
    // All of x must be gone: x*sin(x) keeps its factor x, and v = x^2 brings in v' = 2x unless it
    // cancels.
    if (int_has_x(g, x)) {
        alg_delete(g);
        alg_delete(A);
        alg_delete(B);
        alg_delete(c);
        return nullptr;
    }
    g = int_div(g, circular ? A : B);
    alg_delete(circular ? B : A);
    // v points into c and dangles once c->first is freed, so v' had to be taken earlier.
    alg_expr_node* half = int_div(alg_copy(c->first), alg_two());
    alg_delete(c->first);
    c->first = half;
    c = alg_evaluate(c);
    g = ha_replace(g, t, alg_copy(x));
    alg_delete(*tree);
    *tree = g;
    return c;
}

alg_expr_node* half_angle_is_useful(alg_expr_node** tree, const alg_expr_node* x, int refuseSymbol) {
    if (!*tree || alg_is_leaf(*tree)) return nullptr;
    for (int halve = 1; halve >= 0; --halve) {
        alg_expr_node* copy = alg_copy(*tree);
        if (alg_expr_node* r = try_half_angle_subsitution(&copy, x, refuseSymbol, halve)) {
            alg_delete(*tree);
            *tree = copy;
            return r;
        }
        alg_delete(copy);
    }
    return nullptr;
}

// Takes e and returns it, with the integrated part added on success; *q then becomes the rest. On
// each failing path e and *q come back unchanged.
alg_expr_node* try_half_angle(alg_expr_node** q, const alg_expr_node* s, const alg_expr_node* x, alg_expr_node* e,
                              int refuseSymbol) {
    if (int_is_zero(*q) || alg_type_is_present(*q, TAG_DIFF)) return e;
    alg_expr_node* h = trig_combine(alg_copy(*q));
    bool combined = true;
    alg_expr_node* r = half_angle_is_useful(&h, x, refuseSymbol);
    if (!r) {
        alg_delete(h);
        h = alg_copy(*q);
        combined = false;
        r = half_angle_is_useful(&h, x, refuseSymbol);
    }
    if (!r) {
        alg_delete(h);
        return e;
    }
    if (alg_compare(h, s) == 0 || h->tag == TAG_ERROR) {
        alg_delete(h);
        alg_delete(r);
        return e;
    }
    alg_expr_node* q2 = nullptr;
    ++g_cas.calculus.nonrecursive_recursive_count;
    alg_expr_node* R = nullptr;
    {
        ScopedRestore lower([] { --g_cas.calculus.nonrecursive_recursive_count; });
        R = alg_integrate_nonrecursive(h, x, &q2);
    }
    if (int_is_zero(R)) {
        alg_delete(R);
        alg_delete(q2);
        alg_delete(r);
        return e;
    }
    // R and the rest are still in the new variable, also called x; ha_fits can compare them with q
    // only after this.
    alg_simple_subst_and_eval(&R, x, r);
    alg_simple_subst_and_eval(&q2, x, r);
    alg_delete(r);
    if (combined) R = alg_simplify_trig_lite(R);
    if (!ha_fits(R, *q, q2, x)) {
        alg_delete(R);
        alg_delete(q2);
        return e;
    }
    alg_delete(*q);
    *q = q2;
    return int_plus(e, R);
}

// Rewrites sin(u)^n as (1 + tan(u)^-2)^(-n/2) and cos(u)^n as (1 + tan(u)^2)^(-n/2) for even
// nonzero n when the power holds x. A negative n starts the rewriting and sets *flag; a positive n
// is changed only when *flag is already set. node is consumed.
alg_expr_node* ex_ultimate_substitution(alg_expr_node* node, const alg_expr_node* x, int* flag) {
    if (!node || alg_is_leaf(node)) return node;
    if (node->tag == TAG_POWER && node->count == 2 && (node->first->tag == TAG_SIN || node->first->tag == TAG_COS) &&
        node->first->count == 1) {
        const alg_expr_node* n = alg_operand(node, 2);
        if (n->tag == TAG_INTEGER && (alg_integer_of(n)->digit[0] & 1) == 0 && !alg_is_numeric_zero(n) &&
            int_has_x(node, x) && (*flag || alg_numeric_sign(n) < 0)) {
            const bool sine = node->first->tag == TAG_SIN;
            alg_expr_node* tn = alg_create_unary(TAG_TAN, alg_copy(node->first->first));
            alg_expr_node* inner = alg_create_binary(TAG_POWER, tn, sine ? alg_minus_two() : alg_two());
            alg_expr_node* base = alg_create_binary(TAG_PLUS, alg_one(), inner);
            // n is even, so k = -n/2 is an integer: cos(x)^-4 gives (1 + tan(x)^2)^2. It is
            // computed before node is freed, since n points into node.
            alg_expr_node* k = alg_numeric_multiply(alg_copy(n), alg_rational_from_shorts(-1, 2));
            alg_delete(node);
            *flag = 1;
            return int_pow(base, k);
        }
    }
    int local = *flag;
    const int before = local;
    alg_expr_node** slot = &node->first;
    alg_link_node* cell = node->rest;
    for (;;) {
        *slot = ex_ultimate_substitution(*slot, x, &local);
        if (!cell) break;
        slot = &cell->operand;
        cell = cell->next;
    }
    // Operands before the first rewritten one were visited with the flag down. In
    // sin(x)^2*cos(x)^-4 the sine is skipped at first and changed in this second pass, which
    // starts with the flag set and so does not repeat itself.
    if (local && !before) {
        int again = 1;
        node = ex_ultimate_substitution(node, x, &again);
    }
    return node;
}
