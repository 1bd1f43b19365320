#include <cstddef>
#include <cstdint>
// The integral command: argument checks, lists and relations, preparation
// of the integrand, the symbolic core with the evaluation of definite
// integrals between their bounds, the numeric attempt for what stays, and
// the unevaluated integral (final) for what no strategy can do.
#include "cas/calculus/IntegrateMain.h"

#include <utility>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/TrigCollect.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/algebra/UninertifyFixed.h"
#include "cas/calculus/ChangeOfVariable.h"
#include "cas/calculus/DefiniteIntegral.h"
#include "cas/calculus/DeltaHeavisideSimplify.h"
#include "cas/calculus/DerivativePattern.h"
#include "cas/calculus/DiscontinuityChecks.h"
#include "cas/algebra/RewriteWalk.h"
#include "cas/calculus/FrullaniIntegral.h"
#include "cas/calculus/GaussianIntegral.h"
#include "cas/calculus/HyperbolicMoments.h"
#include "cas/calculus/InverseCompositions.h"
#include "cas/calculus/LogarithmSeriesIntegrals.h"
#include "cas/calculus/ResidueIntegrals.h"
#include "cas/calculus/RootOfPowerIntegral.h"
#include "cas/calculus/IntegrateAbsolute.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/LimitMain.h"
#include "cas/calculus/NumericIntegration.h"
#include "cas/calculus/NumericLedger.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/calculus/PeriodicIntegral.h"
#include "cas/calculus/ReverseProductRules.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListEditing.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Degree.h"
#include "cas/solve/RemoveInert.h"
#include "cas/solve/VarList.h"
#include "numbers/Cal.h"

namespace {

constexpr int kExpandGuard = 299;
constexpr int kTrigCleanGuard = 99;
// The integral command's work budget, in blocks taken from the CAS heap.
// The symbolic search of the integral command may take this many blocks
// from the CAS heap (about a second of work); past it the integral stays.
// The largest integrals found take about 12 million.
constexpr uint64_t kIntegrateWork = 12000000;
// Heap kept back while the search runs.
constexpr size_t kWorkReserve = 32768;
// The code the budget unwinds with; caught here, never shown.
constexpr int kWorkExhausted = 240;

int im_is_relation_tag(int t) { return (t >= TAG_EQUAL && t <= TAG_GREATER_EQUAL) || t == TAG_NOT_EQUAL; }

int im_relation(const alg_expr_node* e) { return e && im_is_relation_tag(e->tag); }

int im_has_relation(const alg_expr_node* e) { return alg_test_map(e, im_relation); }

alg_expr_node* im_final(alg_expr_node* node) {
    if (node && node->tag == TAG_INTEGRAL) node->flags |= ALG_FINAL;
    return node;
}

// The command over a one-row matrix: the row as a list, a list result made
// the row of a new matrix.
alg_expr_node* im_over_row(alg_expr_node* node) {
    alg_expr_node* matrix = node->first;
    alg_expr_node* row = alg_extract_first(matrix);
    row->tag = TAG_LIST;
    node->first = row;
    alg_expr_node* r = alg_distribute_lists(node, TAG_LIST);
    if (!r || r->tag != TAG_LIST) return r;
    r->tag = TAG_MATRIX;
    return alg_create_unary_nonnumber(TAG_MATRIX, r);
}

// ∫(a = b) is ∫a = ∫b, with the same variable and bounds.
alg_expr_node* im_split_relation(alg_expr_node* node) {
    alg_expr_node* rel = node->first;
    const uint8_t tag = rel->tag;
    alg_expr_node* other = alg_copy(node);
    alg_expr_node* lhs = nullptr;
    alg_expr_node* rhs = nullptr;
    alg_split_first_second(rel, &lhs, &rhs);
    node->first = lhs;
    alg_delete(other->first);
    other->first = rhs;
    alg_expr_node* a = alg_integrate_main(node);
    alg_expr_node* b = alg_integrate_main(other);
    return alg_create_binary(tag, a, b);
}

int im_is_arc_of_own(const alg_expr_node* t) {
    if (t->count != 1) return 0;
    const alg_expr_node* a = t->first;
    return (t->tag == TAG_ARCSIN && a->tag == TAG_SIN) || (t->tag == TAG_ARCCOS && a->tag == TAG_COS) ||
           (t->tag == TAG_ARCTAN && a->tag == TAG_TAN);
}

int im_holds_cos_or_e(const alg_expr_node* c) { return alg_type_is_present2(c, TAG_COS, TAG_E); }

// A symbol, an integer where numberAllowed, or a number times symbols.
bool im_plain_term(const alg_expr_node* t, bool numberAllowed) {
    if (t->tag == TAG_SYMBOL) return true;
    if (t->tag == TAG_INTEGER) return numberAllowed;
    if (t->tag != TAG_TIMES || t->count < 2) return false;
    for (int i = 1; i <= t->count; ++i) {
        const alg_expr_node* f = alg_operand(t, i);
        const bool number = i == 1 && (f->tag == TAG_INTEGER || f->tag == TAG_RATIONAL);
        if (!number && f->tag != TAG_SYMBOL) return false;
    }
    return true;
}

// The argument of a lone sine or cosine that the clean-up leaves as it is:
// a symbol, a number times symbols, or a sum of such terms and an integer.
bool im_plain_argument(const alg_expr_node* u) {
    if (u->tag != TAG_PLUS) return im_plain_term(u, false);
    for (int i = 1; i <= u->count; ++i)
        if (!im_plain_term(alg_operand(u, i), true)) return false;
    return true;
}

bool im_lone_trig(const alg_expr_node* t) {
    return (t->tag == TAG_SIN || t->tag == TAG_COS) && t->count == 1 && im_plain_argument(t->first);
}

// A symbol to an integer power; a positive one where wholeOnly, as a
// negative one puts the symbol under the line.
bool im_symbol_power(const alg_expr_node* f, bool wholeOnly) {
    return f->tag == TAG_POWER && f->count == 2 && f->first->tag == TAG_SYMBOL &&
           alg_operand(f, 2)->tag == TAG_INTEGER && (!wholeOnly || !alg_numeric_is_minus(alg_operand(f, 2)));
}

// The number of lone sines and cosines in a term that is one of them, or a
// product of one of them with a leading number (an integer only where
// wholeOnly), symbols and powers of symbols, at most one of them;
// -1 for any other term. *arg is set to the argument of the function.
int im_trig_term(const alg_expr_node* g, bool wholeOnly, const alg_expr_node** arg) {
    if (im_lone_trig(g)) {
        *arg = g->first;
        return 1;
    }
    if (g->tag != TAG_TIMES || g->count < 2) return -1;
    int trig = 0;
    for (int i = 1; i <= g->count; ++i) {
        const alg_expr_node* f = alg_operand(g, i);
        if (im_lone_trig(f)) {
            *arg = f->first;
            ++trig;
            continue;
        }
        const bool number = i == 1 && (f->tag == TAG_INTEGER || (!wholeOnly && f->tag == TAG_RATIONAL));
        if (!number && !im_symbol_power(f, wholeOnly) && f->tag != TAG_SYMBOL) return -1;
    }
    return trig <= 1 ? trig : -1;
}

// An antiderivative the trigonometric clean-up would give back unchanged:
// one sine or cosine of a plain argument, alone or times a number, symbols
// and integer powers of symbols, or a sum of such terms over integers and
// of terms without them. There is no second trigonometric factor to
// combine, no tangent to rewrite, no sum of fractions to put over one
// denominator and no argument to expand.
bool im_nothing_to_combine(const alg_expr_node* g) {
    const alg_expr_node* arg = nullptr;
    if (g->tag != TAG_PLUS) return im_trig_term(g, false, &arg) == 1;
    // A sum of such terms over whole numbers, all of one argument: no
    // fraction to bring over a denominator and no two functions in a term.
    int trig = 0;
    const alg_expr_node* first = nullptr;
    for (int i = 1; i <= g->count; ++i) {
        const alg_expr_node* t = alg_operand(g, i);
        const bool plain = t->tag == TAG_INTEGER || t->tag == TAG_SYMBOL || im_symbol_power(t, true);
        const int n = plain ? 0 : im_trig_term(t, true, &arg);
        if (n < 0) return false;
        if (n == 0) continue;
        if (first && alg_compare(first, arg) != 0) return false;
        first = arg;
        ++trig;
    }
    return trig > 0;
}

// A factor of a trigonometry-free product the clean-up keeps as it is: a
// leading integer (fractions it would put over one denominator), a symbol,
// a whole power of a symbol, or e to a symbol.
bool im_plain_exp_factor(const alg_expr_node* f, bool first) {
    if (f->tag == TAG_SYMBOL) return true;
    if (f->tag == TAG_INTEGER) return first;
    if (f->tag != TAG_POWER || f->count != 2) return false;
    const alg_expr_node* b = f->first;
    const alg_expr_node* e = alg_operand(f, 2);
    if (b->tag == TAG_E) return e->tag == TAG_SYMBOL;
    return b->tag == TAG_SYMBOL && e->tag == TAG_INTEGER && !ip_is_negative(alg_integer_of(e));
}

bool im_plain_exp_term(const alg_expr_node* t) {
    if (t->tag != TAG_TIMES) return im_plain_exp_factor(t, true);
    for (int i = 1; i <= t->count; ++i)
        if (!im_plain_exp_factor(alg_operand(t, i), i == 1)) return false;
    return true;
}

// A sum of products of integers, powers of symbols and exponentials of
// symbols: no trigonometric function, denominator or argument for the
// clean-up to rewrite.
bool im_plain_exp_sum(const alg_expr_node* g) {
    if (g->tag != TAG_PLUS) return im_plain_exp_term(g);
    for (int i = 1; i <= g->count; ++i)
        if (!im_plain_exp_term(alg_operand(g, i))) return false;
    return true;
}

alg_expr_node* im_trig_clean(alg_expr_node* g) {
    // The clean-up rewrites the whole antiderivative through exponentials
    // and back, many times the cost of a table integral.
    if (alg_get_evaluate_mode() != 1 && (im_nothing_to_combine(g) || im_plain_exp_sum(g))) return g;
    if (!alg_type_is_present3(g, TAG_SIN, TAG_COS, TAG_TAN) && alg_weighted_nodecount(g) > kTrigCleanGuard) return g;
    alg_expr_node* t = alg_simplify_trig_lite_combined(alg_copy(g));
    if (t && t->tag != TAG_ERROR && alg_weighted_nodecount(t) < alg_weighted_nodecount(g) + 5) {
        alg_delete(g);
        return t;
    }
    alg_delete(t);
    return g;
}

// The antiderivative of the integrand: recursion, then the driver's own
// integration by parts and negative-power split; null when nothing works.
// For a definite integral (node given) a remainder holding |u| is
// integrated over the interval into *A.
alg_expr_node* im_antiderivative(const alg_expr_node* integrand, const alg_expr_node* x, alg_expr_node** A,
                                 const alg_expr_node* node) {
    alg_expr_node* P = alg_integrate_recursive_test1(alg_copy(integrand), alg_copy(x));
    if (A && !int_is_zero(alg_operand(P, 2)) && alg_type_is_present(alg_operand(P, 2), TAG_ABS)) {
        // Replaced only once the new value exists: a search that runs out
        // of its budget inside leaves *A whole.
        alg_expr_node* value = alg_absolute_integrate_hack(node, &P);
        alg_delete(*A);
        *A = value;
        if (*A && (*A)->tag == TAG_ERROR && alg_contains_error_number(*A, 1)) {
            alg_delete(P);
            return nullptr;
        }
    }
    alg_expr_node* F = alg_list_pop(P);
    alg_expr_node* R = alg_list_pop(P);
    alg_delete(P);
    if (int_is_zero(R)) {
        alg_delete(R);
        return F;
    }
    alg_delete(R);
    if (integrand->tag == TAG_TIMES && !(g_cas.calculus.partial_integrate_tried && int_is_zero(F)) &&
        !alg_cannot_solve_integrate_symbolic(integrand, x)) {
        int refused = 0;
        if (alg_expr_node* G = alg_partial_integrate(integrand, x, &refused)) {
            alg_delete(F);
            return G;
        }
    }
    alg_delete(F);
    alg_expr_node* rest = alg_copy(integrand);
    alg_expr_node* C = nullptr;
    if (rest->tag == TAG_TIMES) {
        C = reduce_sum_product_list(extract_constant_terms(&rest, x));
        rest = reduce_sum_product_list(rest);
    }
    alg_expr_node *T1 = nullptr, *T2 = nullptr;
    alg_expr_node* G = nullptr;
    if (alg_has_negative_power(rest, x, &T1, &T2)) {
        int refused = 0;
        alg_expr_node* sum = alg_create_tagged(TAG_PLUS, 0);
        alg_append(sum, alg_after_partial_integrate(T1, x, &refused));
        alg_append(sum, alg_after_partial_integrate(T2, x, &refused));
        G = alg_evaluate(sum);
        if (C) {
            G = int_times(alg_copy(C), G);
        }
        if (alg_type_is_present(G, TAG_INTEGRAL)) {
            alg_delete(G);
            G = nullptr;
        }
    }
    alg_delete(C);
    alg_delete(rest);
    return G;
}

// Whether the exact value v and the numeric value w (both borrowed) agree
// to the digits the numeric one shows.
bool im_agrees(const alg_expr_node* v, const alg_expr_node* w) {
    alg_expr_node* a = alg_approximate(alg_copy(v));
    alg_expr_node* b = alg_approximate(alg_copy(w));
    const bool numbers = alg_is_number_tag(a) && alg_is_number_tag(b);
    bool close = false;
    if (numbers) {
        alg_expr_node* d = alg_approximate(alg_expression_minus_expression(alg_copy(a), alg_copy(b)));
        alg_expr_node* size = alg_evaluate(alg_create_unary(TAG_ABS, alg_copy(b)));
        alg_expr_node* bound = alg_approximate(alg_expression_times_expression(
            alg_expression_plus_expression(size, alg_one()), alg_expression_to_power(alg_ten(), alg_from_long(-8))));
        const int c = alg_is_number_tag(d) && d->tag != TAG_COMPLEX && alg_is_number_tag(bound)
                          ? alg_numeric_unsigned_compare(d, bound)
                          : 3;
        close = c == 0 || c == 2;
        alg_delete(d);
        alg_delete(bound);
    }
    alg_delete(a);
    alg_delete(b);
    return close;
}

// The value of an integral over the line or a half line (or, for the
// logarithm series, over 0..1) without an elementary antiderivative whose
// value is known (node borrowed; in
// decimal mode read exactly), or null. A numeric value, where there is one,
// must agree with it. In decimal mode the answer is the known value's
// approximation: the numeric value proves fewer digits near 0 (π^(1/2)·
// e^(-100) for e^(-x^2)·cos(20x) is 6.593662989E-44, where it shows 0).
alg_expr_node* im_known_on_a_line(const alg_expr_node* node) {
    OwnedNode exact(alg_copy(node));
    if (get_decimal_calc_ok()) exact->first = alg_exact(exact->first);
    OwnedNode value(alg_hyperbolic_moment_integral(exact.get()));
    if (!value) value.reset(alg_residue_line_integral(exact.get()));
    if (!value) value.reset(alg_logarithm_series_integral(exact.get()));
    if (!value) value.reset(alg_frullani_integral(exact.get()));
    if (!value) value.reset(alg_residue_log_integral(exact.get()));
    if (!value) return nullptr;
    obcd tolerance;
    Cal_setn_OBC(1, &tolerance);
    Cal_shift_OBC(&tolerance, -12);
    int status = 0;
    alg_expr_node* numeric = alg_copy(exact.get());
    alg_append(numeric, convert_OBCD_to_expression(tolerance, &status));
    OwnedNode check(alg_numeric_integrate(numeric));
    if (check->tag == TAG_INTEGRAL || (check->tag == TAG_ERROR && alg_contains_error_number(check.get(), 27)))
        return value.release();
    if (!im_agrees(value.get(), check.get())) return nullptr;
    if (!get_decimal_calc_ok()) return value.release();
    // Twelve digits of the approximation are kept: its last ones carry the
    // rounding of the arithmetic.
    OwnedNode approximation(alg_approximate(value.release()));
    obcd v;
    if (approximation->tag != TAG_REAL || expression_convert_OBCD(approximation.get(), &v) != 0)
        return check.release();
    Cal_cintx_OBC(&v, 13);
    status = 0;
    return convert_OBCD_to_expression(v, &status);
}

// An even integrand holding absolute values or signs over the whole line
// (node borrowed): twice its integral over 0..inf, where each of them has
// one sign and the antiderivative gives the value exactly (sqrt(abs(x))
// over the line, whose sign changes at 0); null where that value is not
// exact, so the numeric value stays. In decimal mode read exactly.
alg_expr_node* im_even_over_the_line(const alg_expr_node* node) {
    const alg_expr_node* x = alg_operand(node, 2);
    if (!alg_is_minus_infinity(alg_operand(node, 3)) || !alg_is_infinity(alg_operand(node, 4)) ||
        !alg_type_is_present2(node->first, TAG_ABS, TAG_SIGNUM))
        return nullptr;
    OwnedNode exact(alg_copy(node));
    if (get_decimal_calc_ok()) exact->first = alg_exact(exact->first);
    OwnedNode minus(alg_expression_times_expression(alg_minus_one(), alg_copy(x)));
    OwnedNode mirrored(apply_safe_subst(alg_copy(exact->first), x, minus.get()));
    if (!mirrored || alg_compare(mirrored.get(), exact->first) != 0) return nullptr;
    alg_expr_node* half = alg_rset_list(exact.release(), alg_zero(), 2);
    // The half line's integral sets the command's interval mark for itself;
    // the line's own steps go on with the mark as it was.
    const int decimal = get_decimal_calc_ok();
    const int interval = g_cas.system.integral_interval_without_variable;
    set_decimal_calc_ok(0);
    OwnedNode value;
    {
        ScopedRestore restore([decimal, interval] {
            set_decimal_calc_ok(decimal);
            g_cas.system.integral_interval_without_variable = interval;
        });
        value.reset(alg_integrate_main(half));
    }
    if (!value || alg_type_is_present3(value.get(), TAG_INTEGRAL, TAG_ERROR, TAG_REAL) ||
        alg_limit_has_infinity(value.get()) || alg_type_is_present(value.get(), TAG_UNDEFINED))
        return nullptr;
    alg_expr_node* whole = alg_expression_times_expression(alg_two(), value.release());
    return decimal ? alg_approximate(whole) : whole;
}

// The antiderivative of an integrand a change of variable gave.
alg_expr_node* im_plain_antiderivative(const alg_expr_node* f, const alg_expr_node* x) {
    return im_antiderivative(f, x, nullptr, nullptr);
}

// What is tried once the search has found nothing or run out of its
// budget: the changes of variable it misses, then two product forms that
// integration by parts reaches only after its other splits of the product
// (which can spend the whole budget first). For a definite integral (node)
// in real mode, inverse functions are written algebraically only where the
// integrand is real over the whole interval.
alg_expr_node* im_after_the_search(const alg_expr_node* integrand, const alg_expr_node* x,
                                   const alg_expr_node* node) {
    alg_expr_node* G = alg_integrate_by_change_of_variable(integrand, x, im_plain_antiderivative);
    if (!G) G = alg_integrate_chain_over_factors(integrand, x);
    if (!G) G = alg_integrate_exponential_companion(integrand, x);
    const bool definite = node && node->tag == TAG_INTEGRAL && node->count == 4;
    if (!G && (!definite || get_complex_result_ok() ||
               alg_inverse_arguments_real_between(integrand, x, alg_operand(node, 3), alg_operand(node, 4)))) {
        if (alg_expr_node* f = alg_expand_inverse_compositions(integrand, x)) {
            G = im_plain_antiderivative(f, x);
            alg_delete(f);
        }
    }
    if (!G) G = alg_integrate_by_linear_fraction_root(integrand, x, im_plain_antiderivative);
    return G;
}

// The antiderivative of the sine or cosine of the variable itself, in
// radians: -cos(x) or sin(x), as the substitution of the other function
// finds it, without the search for candidates and the integral in the new
// variable. Null for any other integrand.
alg_expr_node* im_sine_or_cosine_of_variable(const alg_expr_node* integrand, const alg_expr_node* x) {
    if ((integrand->tag != TAG_SIN && integrand->tag != TAG_COS) || integrand->count != 1 ||
        alg_compare(integrand->first, x) != 0 || alg_get_angle_mode() != 1 || alg_get_evaluate_mode() == 1)
        return nullptr;
    if (integrand->tag == TAG_COS) return int_fn(TAG_SIN, alg_copy(x));
    return int_times(alg_minus_one(), int_fn(TAG_COS, alg_copy(x)));
}

// A copy of the slope a of u = a*x with a a whole number or fraction other
// than 0; null for any other argument.
alg_expr_node* im_rational_slope(const alg_expr_node* u, const alg_expr_node* x) {
    if (alg_compare(u, x) == 0) return alg_one();
    if (u->tag != TAG_TIMES || u->count != 2 || alg_compare(alg_operand(u, 2), x) != 0) return nullptr;
    const alg_expr_node* a = u->first;
    if ((a->tag != TAG_INTEGER && a->tag != TAG_RATIONAL) || alg_is_numeric_zero(a)) return nullptr;
    return alg_copy(a);
}

// The antiderivative of c*cos(a*x)^2 or c*sin(a*x)^2 (c and a whole numbers
// or fractions, radians), c*(x/2 +- sin(2*a*x)/(4*a)): the half-angle
// search reaches the same function through tan(x) and its clean-up, at
// many times the cost. The integral's own clean-up still writes the
// result. Null for any other integrand.
alg_expr_node* im_square_of_sine_or_cosine(const alg_expr_node* integrand, const alg_expr_node* x) {
    if (alg_get_angle_mode() != 1 || alg_get_evaluate_mode() == 1) return nullptr;
    const alg_expr_node* c = nullptr;
    const alg_expr_node* p = integrand;
    if (p->tag == TAG_TIMES && p->count == 2) {
        c = p->first;
        if (c->tag != TAG_INTEGER && c->tag != TAG_RATIONAL) return nullptr;
        p = alg_operand(p, 2);
    }
    if (p->tag != TAG_POWER || p->count != 2) return nullptr;
    const alg_expr_node* n = alg_operand(p, 2);
    const alg_expr_node* f = p->first;
    if (n->tag != TAG_INTEGER || !alg_sameas_byte(n, 2) || (f->tag != TAG_SIN && f->tag != TAG_COS) || f->count != 1)
        return nullptr;
    alg_expr_node* a = im_rational_slope(f->first, x);
    if (!a) return nullptr;
    alg_expr_node* wave = int_div(int_fn(TAG_SIN, int_times(alg_two(), alg_copy(f->first))), int_times(int_number(4), a));
    alg_expr_node* half = int_div(alg_copy(x), alg_two());
    alg_expr_node* G = f->tag == TAG_COS ? int_plus(half, wave) : int_minus(half, wave);
    return c ? int_times(alg_copy(c), G) : G;
}

// Whether p is a polynomial in x, and in x alone, of at least the degree:
// a coefficient that is a symbol may be 0 and leave a lower degree.
bool im_polynomial_in_x_alone(const alg_expr_node* p, const alg_expr_node* x, int degree) {
    if (!int_has_x(p, x) || !alg_is_polynomial(p, x) || alg_poly_degree(p, x) < degree) return false;
    alg_expr_node* vars = alg_var_list(p);
    const bool alone = vars->count == 1 && alg_compare(vars->first, x) == 0;
    alg_delete(vars);
    return alone;
}

// Whether the integrand is sin(u)·e^p or cos(u)·e^p, u linear and p of
// degree 2 or more in x alone. Written with exponentials these are
// q·e^(p ± i·u) with exponents of degree 2 or more, whose antiderivatives
// are not elementary: the search of im_antiderivative spends its whole
// work budget on them (integration by parts goes round and round) and
// finds nothing, which is what knowing this first answers at once.
bool im_wave_times_gaussian(const alg_expr_node* integrand, const alg_expr_node* x) {
    if (integrand->tag != TAG_TIMES || integrand->count != 2) return false;
    for (int k = 0; k < 2; ++k) {
        const alg_expr_node* w = k == 0 ? integrand->first : alg_operand(integrand, 2);
        const alg_expr_node* g = k == 0 ? alg_operand(integrand, 2) : integrand->first;
        if ((w->tag != TAG_SIN && w->tag != TAG_COS) || w->count != 1) continue;
        if (g->tag != TAG_POWER || g->count != 2 || g->first->tag != TAG_E) continue;
        if (im_polynomial_in_x_alone(w->first, x, 1) && alg_poly_degree(w->first, x) == 1 &&
            im_polynomial_in_x_alone(alg_operand(g, 2), x, 2))
            return true;
    }
    return false;
}

// im_antiderivative, then im_after_the_search, and, for an indefinite
// integral (no A) neither found, the root of a square as an absolute value; an Undefined met on the
// way says nothing about the integral, which is left as it is.
alg_expr_node* im_search(const alg_expr_node* integrand, const alg_expr_node* x, alg_expr_node** A,
                         const alg_expr_node* node) {
    if (alg_expr_node* G = im_sine_or_cosine_of_variable(integrand, x)) return G;
    if (alg_expr_node* G = alg_root_of_power_antiderivative(integrand, x)) return G;
    if (!A)
        if (alg_expr_node* G = im_square_of_sine_or_cosine(integrand, x)) return G;
    // A root of a linear radicand inside another root: the search below
    // spends its whole budget on it; the change to that root is direct.
    alg_expr_node* G = A ? nullptr : alg_integrate_by_linear_root(integrand, x, im_plain_antiderivative);
    if (!G && !im_wave_times_gaussian(integrand, x)) G = im_antiderivative(integrand, x, A, node);
    if (!G && (!A || int_is_zero(*A))) G = im_after_the_search(integrand, x, node);
    if (A || (G && !(G->tag == TAG_ERROR && alg_contains_error_number(G, 251)))) return G;
    alg_expr_node* H = alg_integrate_root_of_square(integrand, x);
    if (H || G) {
        alg_delete(G);
        G = H;
    }
    return G;
}

// search() within the work budget: null, *exhausted set, when the budget
// runs out. A nested integral works within the budget of the outer one;
// with no error frame open there is none to come back to. With no room
// for a budget the search runs without one when unbudgeted allows it.
// When the budget runs out, abandoned() is called before what the search
// left on the heap is given back.
template <typename Search, typename Abandoned>
alg_expr_node* im_within_budget(Search&& search, bool unbudgeted, bool* exhausted, Abandoned&& abandoned) {
    CasHeapState& heap = g_cas.heap;
    if (heap.workLimit || !has_error_set()) return search();
    // The reserve leaves room to give back what the strategies hold when
    // the budget runs out (they may have filled the heap). A heap too full
    // for it searches without a budget.
    const int frames = g_cas.errors.jumpIndex;
    void* reserve = nullptr;
    try {
        reserve = do_malloc(kWorkReserve);
    } catch (const CasError&) {
        g_cas.errors.jumpIndex = frames;
    }
    if (!reserve || error_set_start()) {
        do_free(reserve);
        return unbudgeted ? search() : nullptr;
    }
    // Every block the search takes from here on is its own: nothing outside
    // it refers to one unless the search returns it.
    const CasHeapMark before = heap_mark();
    heap.workCount = 0;
    heap.workLimit = kIntegrateWork;
    heap.workLimitCode = kWorkExhausted;
    alg_expr_node* G = nullptr;
    try {
        G = search();
    } catch (const CasError& e) {
        heap.workLimit = 0;
        do_free(reserve);
        if (e.code != kWorkExhausted) throw;
        *exhausted = true;
        // What the search held when it ran out would stay on the heap until
        // the calculation ends, and leave the next integral of the same line
        // no room ("Insufficient Memory" for the sum of two integrals that
        // each have a value).
        abandoned();
        heap_release_since(before);
        return nullptr;
    } catch (...) {
        heap.workLimit = 0;
        do_free(reserve);
        error_set_end();
        throw;
    }
    heap.workLimit = 0;
    do_free(reserve);
    error_set_end();
    return G;
}

// im_search within the work budget: null (the integral stays, or goes to
// numeric integration) when the budget runs out. A search that ran out
// before what follows it was tried tries that within a budget of its own.
alg_expr_node* im_budgeted_antiderivative(const alg_expr_node* integrand, const alg_expr_node* x, alg_expr_node** A,
                                          const alg_expr_node* node) {
    bool exhausted = false;
    // The search adds to an accumulator of its own, handed over when it
    // ends: one it abandons is given back with the rest of its blocks.
    alg_expr_node* accumulated = nullptr;
    bool partial = false;
    alg_expr_node* G = im_within_budget(
        [&] {
            if (A) accumulated = alg_copy(*A);
            alg_expr_node* g = im_search(integrand, x, A ? &accumulated : nullptr, node);
            if (A) {
                alg_delete(*A);
                *A = accumulated;
            }
            return g;
        },
        true, &exhausted, [&] { partial = accumulated && !int_is_zero(accumulated); });
    if (!exhausted || partial) return G;
    return im_within_budget([&] { return im_after_the_search(integrand, x, node); }, false, &exhausted, [] {});
}

bool im_is_signed_real(const alg_expr_node* b, int sign) {
    if (!b || (b->tag != TAG_INTEGER && b->tag != TAG_REAL && b->tag != TAG_RATIONAL)) return false;
    const int s = alg_numeric_sign(b);
    return sign > 0 ? s > 0 : s < 0;
}

// Whether t holds an absolute value of an expression in x.
bool im_holds_abs_of(const alg_expr_node* t, const alg_expr_node* x) {
    if (!t || alg_is_leaf(t)) return false;
    if (t->tag == TAG_ABS && int_has_x(t, x)) return true;
    for (int i = 1; i <= t->count; ++i)
        if (im_holds_abs_of(alg_operand(t, i), x)) return true;
    return false;
}

// The roots of squares of the integrand (consumed) as absolute values,
// when every one of them has a fixed sign on the interval: √(x + 1/x - 2)
// over 0..1 is (1 - x)/√x, whose antiderivative the root hid.
alg_expr_node* im_roots_of_squares(alg_expr_node* integrand, const alg_expr_node* x, const alg_expr_node* lower,
                                   const alg_expr_node* upper) {
    if (get_complex_result_ok() || !alg_check_power_half(integrand) || im_holds_abs_of(integrand, x))
        return integrand;
    alg_expr_node* g = alg_roots_of_squares_to_abs(alg_copy(integrand), x);
    if (alg_compare(g, integrand) != 0) g = alg_remove_abs(g, x, lower, upper);
    if (alg_compare(g, integrand) == 0 || im_holds_abs_of(g, x)) {
        alg_delete(g);
        return integrand;
    }
    alg_delete(integrand);
    return g;
}

// t (borrowed) with max(a, b) and min(a, b) of expressions in x written
// (a + b ± |a - b|)/2.
alg_expr_node* im_max_min_abs_form(const alg_expr_node* t, const alg_expr_node* x) {
    if (!t || alg_is_leaf(t) || !int_has_x(t, x)) return alg_copy(t);
    if ((t->tag == TAG_MAX || t->tag == TAG_MIN) && t->count == 2) {
        alg_expr_node* a = im_max_min_abs_form(t->first, x);
        alg_expr_node* b = im_max_min_abs_form(alg_operand(t, 2), x);
        alg_expr_node* gap = alg_evaluate(
            alg_create_unary(TAG_ABS, alg_expression_minus_expression(alg_copy(a), alg_copy(b))));
        alg_expr_node* sum = alg_expression_plus_expression(a, b);
        sum = t->tag == TAG_MAX ? alg_expression_plus_expression(sum, gap) : alg_expression_minus_expression(sum, gap);
        return alg_expression_divided_by_expression(sum, alg_two());
    }
    alg_expr_node* r = alg_copy(t);
    for (int i = 1; i <= r->count; ++i) {
        alg_expr_node** slot = rw_slot(r, i);
        alg_expr_node* u = im_max_min_abs_form(*slot, x);
        alg_delete(*slot);
        *slot = u;
    }
    r->flags = static_cast<uint8_t>(r->flags & ~ALG_FINAL);
    return alg_evaluate(r);
}

// The integrand (consumed) with its maxima and minima of two expressions
// as absolute values, whose integrals are found piece by piece: max(x, 1)
// over 0..2 was shown as the decimal 2.5.
alg_expr_node* im_max_min_as_pieces(alg_expr_node* integrand, const alg_expr_node* x, const alg_expr_node* lower,
                                    const alg_expr_node* upper) {
    if (!alg_type_is_present2(integrand, TAG_MAX, TAG_MIN) || im_holds_abs_of(integrand, x) ||
        alg_type_is_present(integrand, TAG_LIST))
        return integrand;
    alg_expr_node* g = alg_remove_abs(im_max_min_abs_form(integrand, x), x, lower, upper);
    if (alg_type_is_present2(g, TAG_MAX, TAG_MIN)) {
        alg_delete(g);
        return integrand;
    }
    alg_delete(integrand);
    return g;
}

int im_half_power(const alg_expr_node* t) {
    if (!t || t->tag != TAG_POWER || t->count != 2) return 0;
    const alg_expr_node* k = alg_operand(t, 2);
    if (k->tag != TAG_RATIONAL) return 0;
    alg_expr_node* twice = alg_expression_times_expression(alg_copy(k), alg_two());
    const bool half = twice->tag == TAG_INTEGER && (alg_is_numeric_one(twice) || alg_is_numeric_minus_one(twice));
    alg_delete(twice);
    return half ? 1 : 0;
}

} // namespace

int alg_check_power_half(const alg_expr_node* tree) { return alg_test_map(tree, im_half_power); }

int alg_check_abs_sin(const alg_expr_node* tree, const alg_expr_node* x) {
    if (!tree || alg_is_leaf(tree)) return 0;
    if (tree->tag == TAG_ABS) {
        if (!int_has_x(tree, x)) return 0;
        alg_expr_node* probe = alg_copy(tree);
        alg_expr_node* zero = alg_zero();
        alg_simple_subst(&probe, x, zero);
        alg_delete(zero);
        const bool other = alg_type_is_present(probe, TAG_SYMBOL);
        alg_delete(probe);
        return other ? 0 : 1;
    }
    for (int i = 1; i <= tree->count; ++i)
        if (alg_check_abs_sin(alg_operand(tree, i), x)) return 1;
    return 0;
}

void alg_check_heaviside(const alg_expr_node* node) {
    const alg_expr_node* a = alg_operand(node, 3);
    const alg_expr_node* b = alg_operand(node, 4);
    if (alg_expression_compare(a, b) == 1) std::swap(a, b);
    alg_expr_node* lo = nullptr;
    alg_expr_node* hi = nullptr;
    alg_change_infinity(a, b, &lo, &hi);
    const bool reals = lo->tag == TAG_REAL && hi->tag == TAG_REAL && alg_extended_numeric_compare(lo, hi) != 0;
    alg_delete(lo);
    alg_delete(hi);
    if (reals)
        set_heaviside(1);
    else
        set_heaviside(get_complex_result_ok() && !alg_get_variablereal() ? 0 : 1);
}

int get_heaviside() { return g_cas.calculus.heaviside_flag; }
void set_heaviside(int value) { g_cas.calculus.heaviside_flag = value; }

alg_expr_node* alg_replace_logs(alg_expr_node* node) {
    if (node && node->tag == TAG_LOG) {
        node->tag = TAG_LN;
        return int_div(alg_one(), int_fn(TAG_LN, alg_ten()));
    }
    return alg_one();
}

alg_expr_node* alg_replace_logs_times(alg_expr_node* integrand) {
    if (!integrand || integrand->tag != TAG_TIMES || !alg_type_is_present(integrand, TAG_LOG)) return alg_one();
    alg_expr_node* l = alg_one();
    for (int i = 1; i <= integrand->count; ++i) l = int_times(l, alg_replace_logs(alg_operand(integrand, i)));
    return l;
}

alg_expr_node* alg_integrate_recursive_test1(alg_expr_node* f, alg_expr_node* x) {
    if (!f) {
        alg_delete(x);
        return nullptr;
    }
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    if (!int_has_x(f, x)) {
        alg_append(list, int_times(f, alg_copy(x)));
        alg_append(list, alg_zero());
        alg_delete(x);
        return list;
    }
    // A nested attempt (from integration by parts) starts its own counts; the
    // caller's come back afterwards.
    const int savedCount = g_cas.calculus.nonrecursive_recursive_count;
    const int savedTangent = g_cas.calculus.expanded_tangent;
    g_cas.calculus.nonrecursive_recursive_count = 0;
    g_cas.calculus.expanded_tangent = 0;
    alg_expr_node* r = nullptr;
    alg_expr_node* F = nullptr;
    try {
        F = alg_integrate_recursive(f, x, '0', &r);
    } catch (...) {
        g_cas.calculus.nonrecursive_recursive_count = savedCount;
        g_cas.calculus.expanded_tangent = savedTangent;
        throw;
    }
    g_cas.calculus.nonrecursive_recursive_count = savedCount;
    g_cas.calculus.expanded_tangent = savedTangent;
    alg_delete(x);
    alg_append(list, F);
    alg_append(list, r);
    return list;
}

alg_expr_node* alg_integrate_simplify_arctrigs(alg_expr_node* tree) {
    if (!tree || alg_is_leaf(tree)) return tree;
    alg_map1(&tree, alg_integrate_simplify_arctrigs);
    if (tree->tag != TAG_ARCSIN && tree->tag != TAG_ARCCOS && tree->tag != TAG_ARCTAN) return tree;
    if (im_is_arc_of_own(tree)) {
        alg_expr_node* arg = alg_extract_first(alg_extract_first(tree));
        return arg;
    }
    const int inverse = tree->tag == TAG_ARCSIN ? TAG_SIN : tree->tag == TAG_ARCCOS ? TAG_COS : TAG_TAN;
    basic_unary_simplify_winv(&tree, inverse);
    return tree;
}

alg_expr_node* alg_expand_power_integrate(alg_expr_node* tree) {
    if (!tree || alg_is_leaf(tree)) return tree;
    alg_map1(&tree, alg_expand_power_integrate);
    if (tree->tag != TAG_POWER || tree->count != 2) return tree;
    const alg_expr_node* a = tree->first;
    const alg_expr_node* k = alg_operand(tree, 2);
    if (!alg_is_number(a) || !alg_is_positive_real_nonzero(a) || k->tag != TAG_PLUS || k->count != 2 ||
        k->first->tag != TAG_INTEGER)
        return tree;
    alg_expr_node* base = nullptr;
    alg_expr_node* exponent = nullptr;
    alg_split_first_second(tree, &base, &exponent);
    alg_expr_node* kk = nullptr;
    alg_expr_node* v = nullptr;
    alg_split_first_second(exponent, &kk, &v);
    set_integrate_power();
    alg_expr_node* whole = int_pow(alg_copy(base), kk);
    return alg_create_binary_nonnumber(TAG_TIMES, whole, alg_create_binary(TAG_POWER, base, v));
}

int alg_is_e_power_i(const alg_expr_node* t) {
    if (!t || alg_is_leaf(t)) return 0;
    if (t->tag == TAG_POWER && t->count == 2 && t->first->tag == TAG_E &&
        alg_type_is_present(alg_operand(t, 2), TAG_COMPLEX))
        return 1;
    for (int i = 1; i <= t->count; ++i)
        if (alg_is_e_power_i(alg_operand(t, i))) return 1;
    return 0;
}

int alg_is_e_times_trig_noexpand(const alg_expr_node* t) {
    if (!t || alg_is_leaf(t)) return 0;
    if (t->tag == TAG_TIMES) {
        bool e = false, trig = false;
        for (int i = 1; i <= t->count; ++i) {
            const alg_expr_node* op = alg_operand(t, i);
            if (alg_is_e_power_i(op)) e = true;
            if (alg_type_is_present2(op, TAG_SIN, TAG_COS)) trig = true;
        }
        if (e && trig) return 1;
    }
    for (int i = 1; i <= t->count; ++i)
        if (alg_is_e_times_trig_noexpand(alg_operand(t, i))) return 1;
    return 0;
}

int alg_is_e_times_trig(const alg_expr_node* t) {
    if (!alg_type_is_present3(t, TAG_SIN, TAG_COS, TAG_TAN) || !alg_type_is_present(t, TAG_E) ||
        !alg_type_is_present(t, TAG_COMPLEX))
        return 0;
    alg_expr_node* e = alg_expand(alg_copy(t));
    const int r = alg_is_e_times_trig_noexpand(e);
    alg_delete(e);
    return r;
}

int alg_has_inv_tan(const alg_expr_node* node) {
    const alg_expr_node* x = alg_operand(node, 2);
    alg_expr_node* t = alg_create_unary(TAG_TAN, alg_copy(x));
    alg_expr_node* list = alg_coefficient_list(alg_copy(node->first), t);
    alg_delete(t);
    int r = 0;
    if (list && list->tag == TAG_LIST) {
        for (int i = 1; i <= list->count && !r; ++i) {
            const alg_expr_node* pair = alg_operand(list, i);
            if (pair->tag != TAG_LIST || pair->count != 2) continue;
            const alg_expr_node* n = int_pair_exponent(pair);
            const bool nonzero = !alg_is_numeric_zero(n);
            if (i < list->count) {
                if (nonzero && im_holds_cos_or_e(int_pair_coefficient(pair))) r = 1;
            } else if (!alg_expression_is_ge_zero(n) || (nonzero && im_holds_cos_or_e(int_pair_coefficient(pair)))) {
                r = 1;
            }
        }
    }
    alg_delete(list);
    return r;
}

int alg_has_sin_times_cos(const alg_expr_node* t) {
    if (!t || alg_is_leaf(t)) return 0;
    if (t->tag == TAG_PLUS) {
        int sum = 0;
        for (int i = 1; i <= t->count; ++i) {
            const int k = alg_has_sin_times_cos(alg_operand(t, i));
            if (k < 0) return -1;
            sum += k;
        }
        return sum;
    }
    if (alg_type_is_present(t, TAG_SIN) && alg_type_is_present(t, TAG_COS))
        return alg_type_is_present(t, TAG_E) ? -1 : 1;
    return 0;
}

namespace {

// Whether the definite integral node's integrand is a rational function of
// its variable alone with real coefficients, between real bounds: its
// integral is the same in real and complex mode.
bool im_real_rational_on_the_line(const alg_expr_node* node) {
    const alg_expr_node* x = alg_operand(node, 2);
    const alg_expr_node* f = node->first;
    if (x->tag != TAG_SYMBOL || !alg_is_rational_function(f, x) || alg_type_is_present(f, TAG_COMPLEX) ||
        !alg_contains_var(f, x))
        return false;
    for (int k = 3; k <= 4; ++k) {
        const alg_expr_node* b = alg_operand(node, k);
        if (alg_type_is_present(b, TAG_COMPLEX) || alg_type_is_present(b, TAG_SYMBOL)) return false;
        if (alg_limit_is_infinity(b)) continue;
        alg_expr_node* v = alg_approximate(alg_copy(b));
        const bool number = alg_is_non_complex_number2(v);
        alg_delete(v);
        if (!number) return false;
    }
    // Only x: a parameter may stand for a complex number. At a point off
    // the poles' usual places the coefficients show they are real.
    alg_expr_node* probe = alg_copy(f);
    alg_expr_node* at = alg_expression_divided_by_expression(alg_from_long(7), alg_from_long(19));
    alg_simple_subst_and_eval(&probe, x, at);
    alg_delete(at);
    probe = alg_approximate(probe);
    const bool real = probe && (probe->tag == TAG_REAL || probe->tag == TAG_INTEGER || probe->tag == TAG_RATIONAL);
    alg_delete(probe);
    return real;
}

} // namespace

alg_expr_node* alg_integrate_top(alg_expr_node* node) {
    // The line evaluated again to bound its answer: a numeric value from
    // the ledger instead of the integration.
    if (alg_numeric_ledger_replaying() && node->count >= 4) {
        bool again = false;
        alg_expr_node* value = alg_numeric_ledger_replayed(node, &again);
        if (!value && !again) return node;
        if (value) {
            alg_delete(node);
            return value;
        }
    }
    const NumericLedgerEntry entry(node);
    if (!alg_get_graph_calc_ok()) {
        alg_expr_node* r = alg_integrate_main(node);
        entry.record(r);
        return r;
    }
    alg_clear_graph_calc_ok();
    alg_expr_node* r = nullptr;
    try {
        r = alg_integrate_main(node);
    } catch (...) {
        alg_set_graph_calc_ok();
        throw;
    }
    alg_set_graph_calc_ok();
    entry.record(r);
    return r;
}

alg_expr_node* alg_integrate_main(alg_expr_node* node) {
    g_cas.calculus.partial_integrate_depth = 0;
    g_cas.calculus.partial_integrate_tried = 0;
    g_cas.calculus.substitutionSearches = 0;
    if (node->count < 2 || node->count > 5) return alg_make_error_expression(node, 45);
    const int n = node->count;
    if (n != 5 && basic_general_simplify(&node)) return node;
    if (alg_propagate_error_expression(&node)) return node;
    if (n != 5 && im_has_relation(node) && !alg_type_is_present(node, TAG_PIECEWISE)) {
        if (im_relation(node->first)) return im_split_relation(node);
        return alg_make_error_expression(node, 43);
    }
    if (n == 5) {
        const alg_expr_node* tol = alg_operand(node, 5);
        if (tol->tag != TAG_INTEGER && tol->tag != TAG_REAL && tol->tag != TAG_RATIONAL)
            return alg_make_error_expression(node, 43);
    }
    const alg_expr_node* f0 = node->first;
    if (f0->tag == TAG_MATRIX && f0->count == 1 && f0->first && f0->first->tag == TAG_MATRIX) return im_over_row(node);
    if (alg_member_has_type(node, TAG_LIST)) return alg_distribute_lists(node, TAG_LIST);
    if (alg_member_has_type(node, TAG_MATRIX)) return alg_make_error_expression(node, 43);
    g_cas.system.integral_interval_without_variable = 0;
    if (n >= 4) {
        if (alg_compare(alg_operand(node, 3), alg_operand(node, 4)) == 0) {
            alg_delete(node);
            return alg_zero();
        }
        const alg_expr_node* x = alg_operand(node, 2);
        if (int_has_x(alg_operand(node, 3), x) || int_has_x(alg_operand(node, 4), x))
            return alg_make_error_expression(node, 46);
        if (n == 4) {
            if (alg_expr_node* value = alg_integrate_periodic_range(node)) {
                alg_delete(node);
                return value;
            }
            if (alg_expr_node* value = alg_integrate_periodic_terms(node)) {
                alg_delete(node);
                return alg_type_is_present3(value, TAG_SIN, TAG_COS, TAG_TAN) ? im_trig_clean(value) : value;
            }
            if (alg_expr_node* value = alg_sine_over_x_integral(node)) {
                alg_delete(node);
                return value;
            }
            if (alg_expr_node* value = alg_gaussian_integral(node)) {
                alg_delete(node);
                return value;
            }
            if (alg_expr_node* value = im_known_on_a_line(node)) {
                alg_delete(node);
                return value;
            }
            if (alg_expr_node* value = im_even_over_the_line(node)) {
                alg_delete(node);
                return value;
            }
        }
        alg_expr_node* lo = alg_approximate(alg_copy(alg_operand(node, 3)));
        alg_expr_node* hi = alg_approximate(alg_copy(alg_operand(node, 4)));
        if (alg_is_non_complex_number2(lo) && alg_is_non_complex_number2(hi) && n == 4) {
            if (alg_check_abs_sin(node->first, x)) g_cas.system.integral_interval_without_variable = 1;
            if (!get_complex_result_ok() && alg_check_power_half(node->first)) {
                const int count = alg_nodecount(node->first);
                alg_expr_node* S = alg_simplify(alg_copy(node->first));
                const int sc = alg_nodecount(S);
                if (sc < count - 3 || (sc < count && alg_type_is_present(S, TAG_E)) ||
                    (sc <= count && alg_type_is_present(S, TAG_ABS))) {
                    alg_delete(node->first);
                    node->first = S;
                } else {
                    alg_delete(S);
                }
            }
            node->first = im_max_min_as_pieces(node->first, x, alg_operand(node, 3), alg_operand(node, 4));
            node->first = alg_remove_abs(node->first, x, alg_operand(node, 3), alg_operand(node, 4));
            node->first = im_roots_of_squares(node->first, x, alg_operand(node, 3), alg_operand(node, 4));
            const alg_expr_node* a = alg_operand(node, 3);
            const alg_expr_node* b = alg_operand(node, 4);
            if (im_is_signed_real(a, 1) && im_is_signed_real(b, 1))
                alg_set_symb_positive(node->first, x, 1);
            else if (im_is_signed_real(a, -1) && im_is_signed_real(b, -1))
                alg_set_symb_negative(node->first, x, 1);
        } else if (n == 4 && (alg_is_infinity(lo) || alg_is_minus_infinity(lo) || alg_is_non_complex_number2(lo)) &&
                   (alg_is_infinity(hi) || alg_is_minus_infinity(hi) || alg_is_non_complex_number2(hi))) {
            // A half line: absolute values of one sign on it are resolved
            // as over a finite range (sqrt(abs(x)) over 0..inf is sqrt(x),
            // whose antiderivative gives the exact value).
            node->first = alg_remove_abs(node->first, x, alg_operand(node, 3), alg_operand(node, 4));
        }
        alg_delete(lo);
        alg_delete(hi);
    }
    if (n == 5) {
        alg_expr_node* numeric = alg_numeric_integrate(alg_copy(node));
        if (numeric->tag == TAG_ERROR && alg_contains_error_number(numeric, 27)) {
            alg_delete(numeric);
            return im_final(node);
        }
        if (numeric->tag == TAG_INTEGRAL) {
            alg_delete(numeric);
            return im_final(node);
        }
        alg_delete(node);
        return im_final(numeric);
    }

    // Preparation of the integrand.
    if (alg_type_is_present3(node->first, TAG_INERT, TAG_HELD, TAG_FIXED_PRODUCT)) {
        node->first = alg_evaluate(alg_uninertify_FIXED_noeval(alg_remove_inert_no_reeval(node->first)));
    }
    const alg_expr_node* x = alg_operand(node, 2);
    if (node->first->tag != TAG_DIFF && !alg_type_is_present(node, TAG_DELTA) && int_has_x(node->first, x) &&
        flag_unevaluated_functions(&node))
        return node;
    if (x->tag != TAG_SYMBOL) return node;
    if (alg_type_is_present(node->first, TAG_TAN)) {
        alg_expr_node* converted = alg_copy(node);
        converted->first = alg_expand(trig_convert_tan(converted->first));
        if (alg_is_fx_times_dfx(&converted)) {
            alg_delete(node);
            return converted;
        }
        alg_delete(converted);
    }
    if (alg_is_fx_times_dfx(&node)) return node;
    if (alg_type_is_present(node->first, TAG_DELTA)) {
        alg_expr_node* d = alg_apply_delta_simplify(alg_copy(node->first), x);
        if (alg_type_is_present(d, TAG_DIFF)) {
            alg_delete(d);
        } else {
            alg_delete(node->first);
            node->first = d;
        }
        if (alg_expr_node* value = alg_check_delta_zero(node)) return value;
    }
    bool rewriteTan = alg_type_is_present(node->first, TAG_TAN) && alg_has_inv_tan(node);
    if (!rewriteTan && alg_has_sin_times_cos(node->first) > 0) {
        node->first = alg_simplify_trig_lite_lite(node->first);
        rewriteTan = alg_type_is_present(node->first, TAG_TAN) && alg_has_inv_tan(node);
    }
    if (rewriteTan) {
        node->first = alg_expand(trig_convert_tan(node->first));
    }
    if (alg_is_e_times_trig(node->first)) node->first = alg_exp_to_trig(node->first);
    if (alg_nodecount(node->first) <= kExpandGuard) {
        alg_expr_node* e = alg_expand(alg_copy(node->first));
        if (alg_nodecount(e) < alg_nodecount(node->first)) {
            alg_delete(node->first);
            node->first = e;
        } else {
            alg_delete(e);
        }
    }
    node->first = alg_expand_power_integrate(node->first);
    alg_expr_node* kept = nullptr;
    if (get_decimal_calc_ok()) {
        kept = alg_copy(node);
        node->first = alg_exact(node->first);
    }
    OwnedNode otherTry(n == 4 && im_real_rational_on_the_line(node) ? alg_copy(node) : nullptr);
    alg_expr_node* r = node;
    if (!alg_type_is_present(node, TAG_PIECEWISE)) r = alg_integrate_main2(node);
    clear_integrate_power();
    if (r && r->tag == TAG_INTEGRAL && otherTry) {
        // A real rational integrand over real bounds has one integral in
        // both result modes, where each mode's antiderivative may defeat the
        // limit engine: complex logarithms towards -infinity (ln(x - 2) -
        // ln(x - 1)) in complex mode, sums of real logarithms and arctangents
        // (1/(x^6 + 1) over the line) in real mode. The other mode's answer
        // is taken when it is real.
        const int complexOk = get_complex_result_ok();
        set_complex_result_ok(complexOk ? 0 : 1);
        alg_expr_node* other = nullptr;
        {
            ScopedRestore restore([complexOk] { set_complex_result_ok(complexOk); });
            other = alg_integrate_main2(otherTry.release());
        }
        if (other && other->tag != TAG_INTEGRAL && !alg_type_is_present(other, TAG_ERROR) &&
            (complexOk || !alg_is_explicitly_complex(other))) {
            alg_delete(r);
            alg_delete(kept);
            return other;
        }
        alg_delete(other);
    }
    if (r && r->tag == TAG_INTEGRAL && n == 4) {
        // What the symbolic methods leave is computed numerically, the error
        // kept to 1E-12 of the value: what it leaves of the ten digits shown
        // is shown (1E-5 left the last ones wrong).
        alg_expr_node* numeric = alg_copy(r);
        obcd tolerance;
        Cal_setn_OBC(1, &tolerance);
        Cal_shift_OBC(&tolerance, -12);
        int status = 0;
        alg_append(numeric, convert_OBCD_to_expression(tolerance, &status));
        numeric = alg_numeric_integrate(numeric);
        if (numeric->tag == TAG_ERROR && alg_contains_error_number(numeric, 27)) {
            alg_delete(numeric);
        } else if (numeric->tag == TAG_INTEGRAL) {
            alg_delete(numeric);
        } else {
            alg_delete(r);
            alg_delete(kept);
            return numeric;
        }
    }
    if (r && r->tag == TAG_INTEGRAL) {
        if (kept) {
            alg_delete(r);
            r = kept;
        }
        return im_final(r);
    }
    alg_delete(kept);
    return r;
}

namespace {

// The poles inside the definite integral node (borrowed) as
// alg_integrate_singularity_type finds them, whatever the antiderivative
// (which the search may not find): one of odd order leaves no value (e^x/(x
// - 1) over 0..2, 1/(x^5 + 1) over the line), and poles of one sign an
// infinity (e^x/x^2 over -1..1).
int im_poles(const alg_expr_node* node) {
    alg_expr_node* probe = alg_copy(node);
    const int type = alg_integrate_singularity_type(&probe);
    alg_delete(probe);
    return type;
}

// Whether no tail of node (borrowed) towards an infinite bound can take
// away the pole's infinity (sign 1 or -1): x^2·f(x) tends to a number there,
// so |f| falls at least like x^-2 (e^x/x^2 towards -infinity), or to the
// infinity of the pole's sign, so the tail diverges the same way.
bool im_tails_settle(const alg_expr_node* node, int sign) {
    const alg_expr_node* x = alg_operand(node, 2);
    for (int k = 3; k <= 4; ++k) {
        const alg_expr_node* bound = alg_operand(node, k);
        if (!alg_limit_is_infinity(bound)) continue;
        alg_expr_node* lim = alg_create_tagged(TAG_LIM, 0);
        alg_append(lim, alg_expression_times_expression(alg_expression_to_power(alg_copy(x), alg_two()),
                                                        alg_copy(node->first)));
        alg_append(lim, alg_copy(x));
        alg_append(lim, alg_copy(bound));
        alg_expr_node* v = alg_approximate(alg_limit_main(lim));
        const bool number = v && (v->tag == TAG_INTEGER || v->tag == TAG_REAL);
        const bool alike = v && alg_limit_is_infinity(v) && v->count == 1 &&
                           (sign > 0 ? alg_is_positive_real(v->first) : alg_is_negative_real(v->first));
        alg_delete(v);
        if (!number && !alike) return false;
    }
    return true;
}

// The poles of an integrand with inverse functions written algebraically:
// e^(2·artanh(x)) is (1 + x)/(1 - x), whose pole at 1 the integrand does not
// show as a denominator (over 0..2 it came out 2·pi·i - 2 in complex mode).
// Where the rewritten form is taken (complex mode, or real arguments over
// the interval), its singularity type; else 0.
int im_rewritten_singularity_type(const alg_expr_node* node) {
    const alg_expr_node* x = alg_operand(node, 2);
    if (!alg_type_is_present3(node->first, TAG_ARCTANH, TAG_ARCCOSH, TAG_ARCSINH) &&
        !alg_type_is_present3(node->first, TAG_ARCSIN, TAG_ARCCOS, TAG_ARCTAN))
        return 0;
    if (!get_complex_result_ok() &&
        !alg_inverse_arguments_real_between(node->first, x, alg_operand(node, 3), alg_operand(node, 4)))
        return 0;
    alg_expr_node* f = alg_expand_inverse_compositions(node->first, x);
    if (!f) return 0;
    alg_expr_node* rewritten = alg_copy(node);
    // Simplified, so that a negative power of a sum shows its poles:
    // e^(-2·artanh(x)) as (1 - x)/(1 + x).
    alg_rset_list(rewritten, alg_simplify(f), 0);
    const int type = alg_integrate_singularity_type(&rewritten);
    alg_delete(rewritten);
    return type == 1 || type == -1 || type == ALG_SINGULARITY_NO_VALUE ? type : 0;
}

} // namespace

alg_expr_node* alg_integrate_main2(alg_expr_node* node) {
    const int n = node->count;
    alg_expr_node* A = nullptr;
    if (n == 4) {
        if (alg_integrate_odd_hack(node)) {
            switch (alg_integrate_singularity_type(&node)) {
            case 2: return node;
            case 1: alg_delete(node); return alg_infinity();
            case -1: alg_delete(node); return alg_minus_infinity();
            case 17: return alg_make_error_expression(node, 17);
            case ALG_SINGULARITY_NO_VALUE: alg_delete(node); return alg_create_tagged(TAG_UNDEFINED, 0);
            default: alg_delete(node); return alg_zero();
            }
        }
        alg_check_heaviside(node);
        A = alg_zero();
    } else {
        set_heaviside(get_complex_result_ok() && !alg_get_variablereal() ? 0 : 1);
    }
    ScopedRestore releaseA([&A] { alg_delete(A); });
    const alg_expr_node* x = alg_operand(node, 2);
    alg_expr_node* L = alg_replace_logs_times(node->first);
    alg_expr_node* G = im_budgeted_antiderivative(node->first, x, n == 4 ? &A : nullptr, node);
    if (A && A->tag == TAG_ERROR && alg_contains_error_number(A, 1)) {
        alg_delete(G);
        alg_delete(L);
        alg_delete(node);
        alg_expr_node* broke = A;
        A = nullptr;
        return broke;
    }
    if (!G && n == 4) {
        const int poles = im_poles(node);
        if (poles == ALG_SINGULARITY_NO_VALUE || ((poles == 1 || poles == -1) && im_tails_settle(node, poles))) {
            alg_delete(L);
            alg_delete(node);
            if (poles == 1) return alg_infinity();
            if (poles == -1) return alg_minus_infinity();
            return alg_create_tagged(TAG_UNDEFINED, 0);
        }
    }
    if (!G) {
        // The integral of the rewritten integrand, which no later evaluation
        // should try again.
        node->flags |= ALG_FINAL;
        if (alg_is_numeric_one(L)) {
            alg_delete(L);
            return node;
        }
        return int_times(L, node);
    }
    alg_expr_node* s = alg_integrate_simplify_arctrigs(alg_copy(G));
    if (alg_compare(s, G) != 0) s = alg_evaluate(s);
    alg_delete(G);
    if (n != 4)
        G = im_trig_clean(s);
    else
        G = s;
    if (n == 4) {
        int singularity = alg_integrate_singularity_type(&node);
        if (singularity == 0) singularity = im_rewritten_singularity_type(node);
        if ((singularity == 1 || singularity == -1) && alg_integrate_tail_against(node, G, singularity)) {
            alg_delete(G);
            alg_delete(L);
            alg_delete(node);
            return alg_create_tagged(TAG_UNDEFINED, 0);
        }
        switch (singularity) {
        case 2:
            alg_delete(G);
            alg_delete(L);
            return node;
        case 1:
            alg_delete(G);
            alg_delete(L);
            alg_delete(node);
            return alg_infinity();
        case -1:
            alg_delete(G);
            alg_delete(L);
            alg_delete(node);
            return alg_minus_infinity();
        case 17:
            alg_delete(G);
            alg_delete(L);
            return alg_make_error_expression(node, 17);
        case ALG_SINGULARITY_NO_VALUE:
            alg_delete(G);
            alg_delete(L);
            alg_delete(node);
            return alg_create_tagged(TAG_UNDEFINED, 0);
        default: break;
        }
        if (!get_complex_result_ok() && alg_is_explicitly_complex(G)) {
            alg_delete(G);
            alg_delete(L);
            return alg_make_error_expression(node, 17);
        }
        if (alg_check_domain_for_integrate(node->first, x)) {
            alg_delete(G);
            alg_delete(L);
            return node;
        }
        int unsure = 0;
        alg_expr_node* Z = alg_check_discontinuous(node, G, &unsure);
        if (unsure || (Z && Z->tag == TAG_ERROR)) {
            // A point that cannot be located, or a failed search: the
            // antiderivative cannot be trusted across the interval.
            const bool broke = Z && alg_contains_error_number(Z, 1);
            alg_delete(G);
            alg_delete(L);
            if (broke) {
                alg_delete(node);
                return Z;
            }
            alg_delete(Z);
            return node;
        }
        alg_expr_node* acc = A;
        A = nullptr;
        alg_expr_node* V = Z ? alg_discontinuous_integrate(node, G, Z, acc) : alg_continuous_integrate(node, G, acc);
        if (V->tag == TAG_INTEGRAL || alg_is_failure_marker(V)) {
            alg_delete(L);
            return V;
        }
        V = int_times(L, V);
        if (alg_type_is_present2(V, TAG_LN, TAG_LOG)) V = alg_expand(V);
        if (alg_type_is_present3(V, TAG_SIN, TAG_COS, TAG_TAN)) V = im_trig_clean(V);
        return V;
    }
    if (n == 3) {
        const alg_expr_node* c = alg_operand(node, 3);
        if (im_relation(c)) {
            alg_delete(G);
            alg_delete(L);
            return alg_make_error_expression(node, 43);
        }
        if (int_has_x(c, x)) {
            alg_delete(G);
            alg_delete(L);
            return alg_make_error_expression(node, 46);
        }
        G = int_plus(G, alg_evaluate(alg_create_unary(TAG_RESULT_WRAPPER, alg_copy(c))));
    }
    alg_delete(node);
    return int_times(G, L);
}
