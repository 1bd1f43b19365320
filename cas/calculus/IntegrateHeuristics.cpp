// Closed-form heuristics around the table: polynomial terms, the power of a
// linear expression, the reciprocal of a sine, and the quick refusal of
// integrands known to have no elementary antiderivative.
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/calculus/SplitConstant.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Degree.h"

namespace {

// Has the shape of the predicate that alg_split_constant_top takes, to tell constant factors from
// those with x.
int heu_contains(const alg_expr_node* e, const alg_expr_node* x) { return int_has_x(e, x); }

bool heu_poly_with_x(const alg_expr_node* p, const alg_expr_node* x) {
    return int_has_x(p, x) && alg_is_polynomial(p, x);
}

// Compares tags as an inclusive range, so it depends on the numeric order of the function tags.
bool heu_in_tags(const alg_expr_node* n, int lo, int hi) { return n->tag >= lo && n->tag <= hi && n->count == 1; }

// sin .. arccosh without arctan (tags 21-25, 27-31).
bool heu_quotient_function(const alg_expr_node* n) { return heu_in_tags(n, TAG_SIN, TAG_ARCCOSH) && n->tag != TAG_ARCTAN; }

// Recognises three shapes of a two-factor product: a tangent times another factor with x, the abs
// of a polynomial times a function from the sine to arccosh range, and such a function over a
// polynomial. The loop tries both factors in either role.
bool heu_no_antiderivative_product(const alg_expr_node* d, const alg_expr_node* x) {
    if (d->tag != TAG_TIMES || d->count != 2) return false;
    const alg_expr_node* a = d->first;
    const alg_expr_node* b = alg_operand(d, 2);
    for (int k = 0; k < 2; ++k) {
        const alg_expr_node* t = k == 0 ? a : b;
        const alg_expr_node* g = k == 0 ? b : a;
        if (t->tag == TAG_TAN && t->count == 1) {
            // The two positions differ: a leading tangent needs a polynomial argument and any
            // cofactor with x, a trailing one needs a polynomial cofactor. So x·tan(x) matches in
            // the second round.
            if (k == 0 && alg_is_polynomial(t->first, x) && int_has_x(g, x)) return true;
            if (k == 1 && int_has_x(t->first, x) && heu_poly_with_x(g, x)) return true;
        }
        if (t->tag == TAG_ABS && t->count == 1 && heu_poly_with_x(t->first, x) && heu_in_tags(g, TAG_SIN, TAG_ARCCOSH) &&
            heu_poly_with_x(g->first, x))
            return true;
    }
    // A quotient is stored as a product with a negative power, so sin(x)·x^(-1) must be separated
    // into sin(x) and x before it can be tested. The split works on a copy because d is borrowed.
    alg_expr_node *num = nullptr, *den = nullptr;
    alg_extract_num_denom(alg_copy(d), &num, &den);
    const bool q = heu_quotient_function(num) && heu_poly_with_x(num->first, x) && heu_poly_with_x(den, x);
    alg_delete(num);
    alg_delete(den);
    return q;
}

} // namespace

// Rewrites the pair {n, c} in place as the pair of its antiderivative: {2, 6}, that is 6x^2,
// becomes {3, 2}, that is 2x^3. The exponent is popped first, then the coefficient.
alg_expr_node* alg_integrate_simple_powerterm(alg_expr_node* pair, const alg_expr_node* x) {
    alg_expr_node* n = alg_list_pop(pair);
    alg_expr_node* c = alg_list_pop(pair);
    // n + 1 would be the divisor 0 here, so c/x becomes c·ln|x|, stored as a coefficient at
    // exponent 0 although it holds x.
    if (alg_is_numeric_minus_one(n)) {
        alg_delete(n);
        alg_append(pair, alg_zero());
        alg_append(pair, int_times(c, int_ln_abs(alg_copy(x))));
        return pair;
    }
    alg_expr_node* n1 = int_plus(n, alg_one());
    // The exponent needs its own copy, since the division on the next step consumes n1.
    alg_append(pair, alg_copy(n1));
    alg_append(pair, int_div(c, n1));
    return pair;
}

// Integrates pair by pair: 6x^2 + 4/x gives {2, 6} and {-1, 4}, which become 2x^3 + 4·ln|x|. What
// cannot be done is handed back in *restList as a list of pairs, not as an expression.
alg_expr_node* alg_integrate_quasipoly_try1(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** restList) {
    alg_expr_node* list = alg_coefflist_noexpand(f, x);
    alg_expr_node* done = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* rest = alg_create_tagged(TAG_LIST, 0);
    if (!list || list->tag != TAG_LIST) {
        // An error node or another non-list is all rest, as one pair.
        alg_append(rest, alg_create_binary_nonnumber(TAG_LIST, alg_zero(), list ? list : alg_zero()));
        *restList = rest;
        alg_delete(done);
        return alg_zero();
    }
    while (list->count > 0) {
        alg_expr_node* pair = alg_list_pop(list);
        // The power rule holds only for a constant exponent and coefficient, so a pair with x in
        // either goes to the rest unchanged.
        if (pair->tag != TAG_LIST || pair->count != 2 || int_has_x(pair, x)) alg_append(rest, pair);
        else alg_append(done, alg_integrate_simple_powerterm(pair, x));
    }
    alg_delete(list);
    *restList = rest;
    // The pair for 1/x lands at exponent 0: merging keeps the list ordered.
    alg_expr_node* ordered = alg_create_tagged(TAG_LIST, 0);
    while (done->count > 0) ordered = alg_coefflist_merge(alg_list_pop(done), ordered);
    alg_delete(done);
    return alg_polynomial_from_coefficient_list(ordered, alg_copy(x));
}

// On 1 *f has been replaced by the antiderivative; on 0 it is untouched. An *f holding x is read
// as a power B^k without a tag check, so it must be one, with k free of x.
int alg_integrate_power_hack(alg_expr_node** f, const alg_expr_node* x) {
    alg_expr_node* p = *f;
    if (!int_has_x(p, x)) {
        *f = int_times(p, alg_copy(x));
        return 1;
    }
    const alg_expr_node* B = p->first;
    const alg_expr_node* k = alg_operand(p, 2);
    // The antiderivative of 1/sin(v) is ln|tan(v/2)| divided by v', which is constant because v is
    // linear: 1/sin(3x) gives ln|tan(3x/2)|/3.
    if (alg_is_numeric_minus_one(k) && B->tag == TAG_SIN && B->count == 1 && alg_poly_degree(B->first, x) == 1 &&
        alg_is_polynomial(B->first, x)) {
        const alg_expr_node* v = B->first;
        alg_expr_node* t = int_fn(TAG_TAN, int_div(alg_copy(v), alg_two()));
        alg_expr_node* r = int_div(int_ln_abs(t), alg_derivative(alg_copy(v), x));
        // v points into p, so p can be freed only once the result is built.
        alg_delete(p);
        *f = r;
        return 1;
    }
    // Past this point the base must be A·x^e with a numeric e not below 0, or A·x + b.
    alg_expr_node* L = alg_coefficient_list(alg_copy(B), x);
    int ok = L && L->tag == TAG_LIST && L->count >= 1 && L->count <= 2 && !int_has_x(L, x);
    const alg_expr_node* e = ok ? int_pair_exponent(L->first) : nullptr;
    if (ok) {
        const bool one = alg_is_numeric_one(e) && e->tag == TAG_INTEGER;
        // A second term is allowed only beside a linear one: (x^2 + 1)^k is refused.
        if (!one && L->count > 1) ok = 0;
        if (one && L->count == 2 && !alg_is_numeric_zero(int_pair_exponent(alg_operand(L, 2)))) ok = 0;
        if (alg_is_negative_real(e)) ok = 0;
        if (!alg_is_number(e)) ok = 0;
    }
    if (!ok) {
        alg_delete(L);
        return 0;
    }
    const bool linear = alg_is_numeric_one(e) && e->tag == TAG_INTEGER;
    alg_expr_node* A = alg_copy(int_pair_coefficient(L->first));
    // s is the exponent after integration, e·k + 1. For (4x^2)^(-1/2) it is 2·(-1/2) + 1 = 0, the
    // logarithmic case.
    alg_expr_node* s = alg_comden(int_plus(int_times(alg_copy(e), alg_copy(k)), alg_one()));
    // e points into L, so every value drawn from it is taken before this delete.
    alg_delete(L);
    alg_expr_node* r = nullptr;
    if (alg_is_numeric_zero(s)) {
        alg_delete(s);
        if (!linear) {
            // With e·k = -1 the power p is a constant over x, so x·p is the constant that
            // multiplies ln|x| and A is not needed.
            r = int_times(int_times(int_ln_abs(alg_copy(x)), alg_copy(p)), alg_copy(x));
            alg_delete(A);
        } else {
            r = int_div(int_ln_abs(alg_copy(B)), A);
        }
    } else if (!linear) {
        // Keeping p whole avoids splitting the power: √(5x^2) has s = 2 and gives x·√(5x^2)/2.
        r = int_div(int_times(alg_copy(x), alg_copy(p)), s);
        alg_delete(A);
    } else {
        alg_expr_node* Bs = int_pow(alg_copy(B), alg_copy(s));
        // For a linear base s is k + 1: (2x + 3)^4 gives (2x + 3)^5/(2·5).
        r = int_div(Bs, int_times(A, s));
    }
    alg_delete(p);
    *f = r;
    return 1;
}

// Returns 1 when f matches a refused pattern; 0 only means that no pattern matched, not that an
// antiderivative exists. f is borrowed, so the split runs on a copy.
int alg_cannot_solve_integrate_symbolic(const alg_expr_node* f, const alg_expr_node* x) {
    if (!f) return 0;
    if (f->tag == TAG_TIMES && f->count >= 2) {
        alg_expr_node *c = nullptr, *d = nullptr;
        alg_expr_node* den = alg_split_constant_top(alg_copy(f), x, &c, &d, heu_contains);
        const bool refuse = heu_no_antiderivative_product(d, x);
        alg_delete(den);
        alg_delete(c);
        alg_delete(d);
        if (refuse) return 1;
    }
    // Catches functions of an exponential in x, such as sin(e^x).
    if (f->count == 1 && (f->tag == TAG_SIN || f->tag == TAG_COS || f->tag == TAG_ARCSIN || f->tag == TAG_ARCCOS ||
                          f->tag == TAG_SINH || f->tag == TAG_COSH || f->tag == TAG_ARCSINH || f->tag == TAG_ARCCOSH)) {
        const alg_expr_node* a = f->first;
        if (a->tag == TAG_POWER && a->count == 2 && int_has_x(alg_operand(a, 2), x)) return 1;
    }
    // Catches the logarithm of a trigonometric or hyperbolic function of a polynomial, such as
    // ln(sin(x)).
    if (f->tag == TAG_LN && f->count == 1 && heu_in_tags(f->first, TAG_SIN, TAG_ARCTANH) &&
        heu_poly_with_x(f->first->first, x))
        return 1;
    return 0;
}

// Moves the powers of e to the end of a product and keeps the order within both groups:
// x·e^x·sin(x) becomes x·sin(x)·e^x. Nothing is evaluated here; any other node comes back as it
// is.
alg_expr_node* alg_check_exp_power(alg_expr_node* f) {
    if (!f || f->tag != TAG_TIMES) return f;
    alg_expr_node* others = alg_create_tagged(TAG_TIMES, 0);
    alg_expr_node* exps = alg_create_tagged(TAG_TIMES, 0);
    while (f->count > 0) {
        alg_expr_node* op = alg_list_pop(f);
        const bool isExp = op->tag == TAG_POWER && op->count == 2 && op->first->tag == TAG_E;
        alg_append(isExp ? exps : others, op);
    }
    alg_delete(f);
    if (exps->count == 0) {
        alg_delete(exps);
        return others;
    }
    others = reduce_sum_product_list(others);
    // Several powers of e stay together as one nested product, so the last operand is the whole
    // exponential part.
    alg_expr_node* last = reduce_sum_product_list(exps);
    if (others->tag == TAG_TIMES) return alg_append(others, last);
    // Reached when one other factor remains, or when there was none and others became 1.
    return alg_create_binary_nonnumber(TAG_TIMES, others, last);
}
