#include "cas/solve/FactorDriver.h"

#include <algorithm>
#include <cstdint>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/SignTests.h"
#include "cas/calculus/Derivative.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/linalg/ListSets.h"
#include "cas/solve/DecimalFactors.h"
#include "cas/solve/Degree.h"
#include "cas/solve/ExpressionCoefficientLists.h"
#include "cas/solve/FactorLists.h"
#include "cas/solve/GcdImage.h"
#include "cas/solve/InertForms.h"
#include "cas/solve/MultivariateFactor.h"
#include "cas/solve/PolynomialGcd.h"
#include "cas/solve/ProductCheck.h"
#include "cas/solve/RadicalFactors.h"
#include "cas/solve/RemoveInert.h"
#include "cas/solve/UnivariateFactor.h"
#include "cas/solve/VarList.h"

namespace {

bool fd_is_one(const alg_expr_node* x) { return x->tag == TAG_INTEGER && ip_compare_byte(alg_integer_of(x), 1) == 0; }

bool fd_is_error(const alg_expr_node* x) { return x && x->tag == TAG_ERROR; }

// The graph-calculation flag cleared for a scope.
class GraphCalcOff {
public:
    GraphCalcOff() : was_(alg_get_graph_calc_ok()) { alg_clear_graph_calc_ok(); }
    ~GraphCalcOff() {
        if (was_) alg_set_graph_calc_ok();
    }
    GraphCalcOff(const GraphCalcOff&) = delete;
    GraphCalcOff& operator=(const GraphCalcOff&) = delete;

private:
    int was_;
};

// The product of the given factors, evaluated; the node's shell is freed.
alg_expr_node* alg_factor_product(alg_expr_node* node, alg_expr_node* (*f)(alg_expr_node*)) {
    alg_expr_node* product = alg_one();
    while (node->count > 0) {
        alg_expr_node* factor = alg_list_pop(node);
        alg_expr_node* done = f(factor);
        if (fd_is_error(done)) {
            alg_delete(product);
            alg_delete(node);
            return done;
        }
        product = alg_expression_times_expression(product, done);
    }
    alg_delete(node);
    return product;
}

bool fd_exponent_distributes(const alg_expr_node* e) {
    if (get_dsolve_factor() || e->tag == TAG_INTEGER) return true;
    if (e->tag == TAG_RATIONAL && e->rest->operand->tag == TAG_INTEGER) return ip_get_bit(alg_integer_of(e->rest->operand), 0);
    return false;
}

// Every factor of a product raised to e (consumed).
alg_expr_node* fd_distribute_power(alg_expr_node* product, alg_expr_node* e) {
    alg_expr_node* out = alg_one();
    for (int i = 1; i <= product->count; ++i)
        out = alg_expression_times_expression(out, alg_expression_to_power(alg_copy(alg_operand(product, i)), alg_copy(e)));
    alg_delete(product);
    alg_delete(e);
    return out;
}

alg_expr_node* alg_factor_power(alg_expr_node* power, alg_expr_node* (*f)(alg_expr_node*)) {
    alg_expr_node* base = power->first;
    alg_expr_node* e = power->rest->operand;
    alg_free_node_shell(power);
    base = f(base);
    if (fd_is_error(base)) {
        alg_delete(e);
        return base;
    }
    if (base->tag == TAG_TIMES && fd_exponent_distributes(e) && !alg_expression_is_minus(base)) return fd_distribute_power(base, e);
    return alg_expression_to_power(base, e);
}

int fd_variable_count(const alg_expr_node* e) {
    alg_expr_node* vars = alg_var_list(e);
    const int n = vars->count;
    alg_delete(vars);
    return n;
}

// The sum step of alg_factor, before the check of its result.
alg_expr_node* fd_factor_sum_candidate(alg_expr_node* sum) {
    if (alg_type_is_present(sum, TAG_COMPLEX) && get_complex_result_ok() && alg_is_in_factor_main())
        return alg_remove_inert(alg_factor_complex(sum));
    sum = alg_make_inert(alg_expand_power_factor(sum));
    if (fd_is_error(sum)) return sum;
    const int variables = fd_variable_count(sum);
    {
        const int decimal = get_decimal_calc_ok();
        set_decimal_calc_ok(0);
        ScopedRestore restoreDecimal([decimal] { set_decimal_calc_ok(decimal); });
        alg_expr_node* h = alg_try_homogenization(alg_exact(alg_copy(sum)), nullptr);
        if (h->tag != TAG_EMPTY_MARK) {
            alg_delete(sum);
            return alg_remove_inert(h);
        }
        alg_delete(h);
    }
    int noexpand = 0;
    if (variables == 1 && alg_is_expanded_polynomial(sum)) noexpand = 1;
    alg_expr_node* before = alg_copy(sum);
    alg_expr_node* content = nullptr;
    alg_expr_node* part = alg_remove_content(sum, &content, noexpand);
    if (fd_is_error(part)) {
        alg_delete(content);
        alg_delete(before);
        return part;
    }
    part = alg_factor_recursive(alg_square_free_factor(part));
    alg_expr_node* result = nullptr;
    if (fd_is_one(content)) {
        alg_delete(content);
        result = part;
    } else if (!fd_is_one(part) || alg_compare(content, before) != 0) {
        result = alg_expression_times_expression(part, alg_factor(content));
    } else {
        // The content is the whole sum: factoring it again would not end, and
        // the sum stays as it is (1 - e^(-t) under a power of e^t came here).
        alg_delete(part);
        alg_delete(content);
        return alg_remove_inert(before);
    }
    alg_delete(before);
    return alg_remove_inert(result);
}

// A factorisation is kept only when it multiplies out to the sum it came
// from: any slip in the stages (substituted variables, hidden kernels, lifted
// factors) then leaves the sum as it was instead of changing its value.
// Decimal sums and factors from numeric roots are not checked, their
// products are not exact.
alg_expr_node* fd_factor_sum(alg_expr_node* sum) {
    if (alg_type_is_present(sum, TAG_REAL)) return fd_factor_sum_candidate(sum);
    // The stages take hidden kernels out of their wrappers: so does the check.
    alg_expr_node* before = alg_remove_inert(alg_copy(sum));
    alg_expr_node* result = fd_factor_sum_candidate(sum);
    if (fd_is_error(result) || alg_compare(result, before) == 0 || alg_type_is_present(result, TAG_REAL)) {
        alg_delete(before);
        return result;
    }
    // Integer polynomials in a few symbols are multiplied out as such.
    const ProductCheck quick = alg_product_check(result, before);
    bool same = quick == ProductCheck::Equal;
    if (quick == ProductCheck::NotDecided) {
        alg_expr_node* difference = alg_expand(alg_expression_minus_expression(alg_copy(result), alg_copy(before)));
        same = alg_is_numeric_zero(difference) && difference->tag != TAG_ERROR;
        alg_delete(difference);
    }
    if (same) {
        alg_delete(before);
        return result;
    }
    alg_delete(result);
    return before;
}

// s - r for wrapped powers b^r and b^s of one base when it is an integer
// of a degree the factoriser can take, else 0.
int fd_power_step(const alg_expr_node* p, const alg_expr_node* q) {
    constexpr uint32_t kLargestStep = 256;
    if (alg_compare(p->first->first, q->first->first) != 0) return 0;
    alg_expr_node* k = alg_expression_minus_expression(alg_copy(q->first->rest->operand), alg_copy(p->first->rest->operand));
    int step = 0;
    if (k->tag == TAG_INTEGER && ip_unsigned_compare_long(alg_integer_of(k), kLargestStep) != 1)
        step = static_cast<int>(ip_integer_to_long(alg_integer_of(k)));
    alg_delete(k);
    return step;
}

// t (consumed) times y^(d - deg_x t).
alg_expr_node* alg_homogenize_term(alg_expr_node* t, const alg_expr_node* x, const alg_expr_node* y, int d) {
    const int k = d - alg_poly_degree(t, x);
    return alg_expression_times_expression(t, alg_expression_to_power(alg_copy(y), alg_from_long(k)));
}

// Every term times y^(d - deg_x term).
alg_expr_node* fd_homogenize_sum(alg_expr_node* sum, const alg_expr_node* x, const alg_expr_node* y, int d) {
    alg_expr_node* out = alg_from_byte(0);
    for (int i = 1; i <= sum->count; ++i) {
        out = alg_expression_plus_expression(out, alg_homogenize_term(alg_copy(alg_operand(sum, i)), x, y, d));
    }
    alg_delete(sum);
    return out;
}

// The base and whole exponent of one factor of a term: b^k with k a
// positive integer, or the factor itself to the first power.
const alg_expr_node* fd_base_of(const alg_expr_node* f, int32_t* k) {
    constexpr uint32_t kLargestExponent = 0x40000000;
    if (f->tag == TAG_POWER && f->count == 2) {
        const alg_expr_node* e = f->rest->operand;
        if (e->tag == TAG_INTEGER && !ip_is_negative(alg_integer_of(e)) &&
            ip_unsigned_compare_long(alg_integer_of(e), kLargestExponent) != 1) {
            *k = ip_integer_to_long(alg_integer_of(e));
            return f->first;
        }
    }
    *k = 1;
    return f;
}

// The highest power of base that divides term as written (0 when none).
int32_t fd_power_in_term(const alg_expr_node* term, const alg_expr_node* base) {
    const int n = term->tag == TAG_TIMES ? term->count : 1;
    for (int i = 1; i <= n; ++i) {
        int32_t k = 0;
        const alg_expr_node* b = fd_base_of(term->tag == TAG_TIMES ? alg_operand(term, i) : term, &k);
        if (k > 0 && alg_compare(b, base) == 0) return k;
    }
    return 0;
}

// The powers of sums that every term of a sum holds as a factor, as their
// product (1 when there is none; sum borrowed). Expanding such a power
// before it is taken out can fill the heap, (x^2+2x+1)^3000*(y^2+2y+1)
// written out, where taking it out leaves a small sum.
alg_expr_node* fd_common_power_of_sums(const alg_expr_node* sum) {
    alg_expr_node* common = alg_one();
    const alg_expr_node* first = sum->first;
    const int n = first->tag == TAG_TIMES ? first->count : 1;
    for (int i = 1; i <= n; ++i) {
        int32_t least = 0;
        const alg_expr_node* base = fd_base_of(first->tag == TAG_TIMES ? alg_operand(first, i) : first, &least);
        if (base->tag != TAG_PLUS || least <= 0) continue;
        for (int j = 2; j <= sum->count && least > 0; ++j) least = std::min(least, fd_power_in_term(alg_operand(sum, j), base));
        if (least > 0) common = alg_expression_times_expression(
                common, least == 1 ? alg_copy(base) : alg_expression_to_power(alg_copy(base), alg_from_long(least)));
    }
    return common;
}

// A sum whose terms share powers of sums: those are factored on their own
// and the sum of the quotients beside them.
alg_expr_node* fd_factor_sum_common_powers_first(alg_expr_node* sum) {
    alg_expr_node* common = fd_common_power_of_sums(sum);
    if (fd_is_one(common)) {
        alg_delete(common);
        return fd_factor_sum(sum);
    }
    alg_expr_node* rest = alg_zero();
    for (int i = 1; i <= sum->count; ++i)
        rest = alg_expression_plus_expression(rest, alg_expression_divided_by_expression(alg_copy(alg_operand(sum, i)), alg_copy(common)));
    alg_delete(sum);
    rest = alg_factor(rest);
    if (fd_is_error(rest)) {
        alg_delete(common);
        return rest;
    }
    common = alg_factor(common);
    if (fd_is_error(common)) {
        alg_delete(rest);
        return common;
    }
    return alg_expression_times_expression(rest, common);
}

// A decimal quotient in one variable factored from the roots of its
// numerator and denominator; null when either cannot be (expr borrowed).
alg_expr_node* fd_decimal_factor(const alg_expr_node* expr) {
    alg_expr_node* vars = alg_var_list(expr);
    if (vars->count != 1) {
        alg_delete(vars);
        return nullptr;
    }
    alg_expr_node* e = alg_copy(expr);
    if (!alg_is_expanded_polynomial(e)) e = alg_comden(e);
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    alg_extract_numerator_denominator(e, &num, &den);
    int done = 0;
    num = alg_decimal_univariate_factor(num, vars->first, &done);
    if (done) den = alg_decimal_univariate_factor(den, vars->first, &done);
    alg_delete(vars);
    if (!done) {
        alg_delete(num);
        alg_delete(den);
        return nullptr;
    }
    return alg_expression_divided_by_expression(num, den);
}

// The integer coefficient of every term c*x^k of a sum in one symbol
// marked final (the exponents are left as they are).
void fd_mark_coefficients_final(alg_expr_node* p) {
    const int n = p->tag == TAG_PLUS ? p->count : 1;
    for (int i = 1; i <= n; ++i) {
        alg_expr_node* t = p->tag == TAG_PLUS ? alg_operand(p, i) : p;
        if (t->tag == TAG_TIMES && t->count > 0) t = t->first;
        if (t->tag == TAG_INTEGER) t->flags |= ALG_FINAL;
    }
}

} // namespace

int alg_is_primitive_linear(const alg_expr_node* p, const alg_expr_node** x) {
    *x = nullptr;
    if (!p || p->tag != TAG_PLUS || p->count != 2) return 0;
    for (int i = 1; i <= 2; ++i) {
        const alg_expr_node* t = alg_operand(p, i);
        if (t->tag == TAG_TIMES && t->count == 2 && t->first->tag == TAG_INTEGER) t = alg_operand(t, 2);
        if (t->tag == TAG_SYMBOL) *x = t;
        else if (t->tag != TAG_INTEGER) return 0;
    }
    return *x && alg_square_free_primitive_image(p, *x);
}

alg_expr_node* alg_mark_integers_final(alg_expr_node* expr) {
    if (expr->tag == TAG_INTEGER) expr->flags |= ALG_FINAL;
    else if (!alg_is_leaf(expr))
        for (int i = 1; i <= expr->count; ++i) alg_mark_integers_final(alg_operand(expr, i));
    return expr;
}

int alg_can_factor(const alg_expr_node* expr) { return !alg_poly_type_is_present(expr, TAG_RATIONAL); }

alg_expr_node* alg_factor(alg_expr_node* expr) {
    if (!expr || !alg_can_factor(expr)) return expr;
    CASBreakCheck0();
    switch (expr->tag) {
    case TAG_TIMES:
        return alg_factor_product(expr, alg_factor);
    case TAG_POWER:
        return alg_factor_power(expr, alg_factor);
    case TAG_ABS:
        expr->first = alg_factor(expr->first);
        return expr;
    case TAG_PLUS: {
        // The stages below would only hand an irreducible c1*x + c0 back.
        const alg_expr_node* x = nullptr;
        if (alg_is_primitive_linear(expr, &x)) return alg_mark_integers_final(expr);
        return fd_factor_sum_common_powers_first(expr);
    }
    default:
        return expr;
    }
}

alg_expr_node* alg_factor_recursive(alg_expr_node* expr) {
    switch (expr->tag) {
    case TAG_TIMES:
        return alg_factor_product(expr, alg_factor_recursive);
    case TAG_POWER:
        return alg_factor_power(expr, alg_factor_recursive);
    case TAG_PLUS:
        return alg_factor_term(expr);
    default:
        return expr;
    }
}

alg_expr_node* alg_factor_term(alg_expr_node* sum) {
    alg_expr_node* vars = alg_var_list(sum);
    alg_expr_node* result = sum;
    if (vars->count == 1) {
        alg_expr_node* x = alg_copy(vars->first);
        if (x->tag != TAG_SYMBOL) sum = alg_expand(sum);
        if (!get_complex_result_ok() && alg_is_in_factor_main() == 2 && x->tag == TAG_SYMBOL) {
            alg_expr_node* split = alg_factor_x_as_product_perhaps_simplify(alg_copy(sum), x, 0);
            if (!alg_contains_error_number(split, 17)) {
                alg_delete(sum);
                alg_delete(x);
                alg_delete(vars);
                return split;
            }
            alg_delete(split);
        }
        result = alg_univariate_factor(sum, x);
    } else if (vars->count >= 2) {
        result = alg_multivariate_factor(alg_expand(sum), alg_copy(vars));
    }
    alg_delete(vars);
    return result;
}

alg_expr_node* alg_primitive_part_content(alg_expr_node* expr, const alg_expr_node* x, alg_expr_node** content, int noexpand) {
    alg_expr_node* list = noexpand ? alg_coefflist_noexpand(expr, x) : alg_coefficient_list(expr, x);
    if (alg_type_is_present(list, TAG_SIGNUM)) list = alg_expand(list);
    if (fd_is_error(list)) {
        *content = alg_one();
        return list;
    }
    if (list->count == 0 || (list->count == 1 && alg_is_numeric_zero(list->first->rest->operand))) {
        alg_delete(list);
        *content = alg_one();
        return alg_from_byte(0);
    }
    *content = alg_content_primitive_list(list);
    alg_expr_node* part = alg_polynomial_from_coefficient_list(list, alg_copy(x));
    if (!noexpand) {
        part = alg_expand(part);
        *content = alg_expand(*content);
    }
    return part;
}

alg_expr_node* alg_remove_content(alg_expr_node* expr, alg_expr_node** content, int noexpand) {
    *content = alg_one();
    if (fd_is_error(expr)) return expr;
    alg_expr_node* vars = alg_var_list(expr);
    if (vars->count == 0) {
        alg_delete(vars);
        return expr;
    }
    alg_expr_node* x = alg_mvf_best_var(expr, vars);
    alg_delete(*content);
    alg_expr_node* part = alg_primitive_part_content(expr, x, content, noexpand);
    // Then the content in every other variable, whether or not the first
    // had one: y^2*(x+y) is primitive in x, and which variable comes first
    // depends only on the form the sum was written in.
    for (int i = 1; i <= vars->count && !fd_is_error(part); ++i) {
        const alg_expr_node* y = alg_operand(vars, i);
        if (alg_compare(x, y) == 0 || alg_degree_max(part, y) < 1) continue;
        alg_expr_node* more = nullptr;
        part = alg_primitive_part_content(part, y, &more, noexpand);
        if (fd_is_one(more)) alg_delete(more);
        else *content = alg_expression_times_expression(*content, more);
    }
    alg_delete(x);
    alg_delete(vars);
    return part;
}

int alg_is_square_free_var(const alg_expr_node* p, const alg_expr_node* x) {
    if (alg_degree_max(p, x) < 2) return 1;
    alg_expr_node* g = alg_gcd(alg_copy(p), alg_polynomial_derivative(alg_copy(p), x));
    const int free = g->tag == TAG_INTEGER || g->tag == TAG_ERROR;
    alg_delete(g);
    return free;
}

alg_expr_node* alg_square_free_factor_var(alg_expr_node* p, const alg_expr_node* x) {
    if (alg_degree_max(p, x) < 2) return p;
    // Most polynomials are square-free: their images prove it for a small
    // part of what the derivative and the gcd cost, and with the gcd 1 the
    // steps below come to p over 1.
    if (alg_square_free_primitive_image(p, x)) {
        // p over 1 is p rebuilt from its coefficient list: the same terms,
        // their coefficients marked final by the arithmetic.
        fd_mark_coefficients_final(p);
        return alg_quick_times(alg_one(), alg_expression_to_power(p, alg_from_long(1)));
    }
    alg_expr_node* d = alg_polynomial_derivative(alg_copy(p), x);
    alg_expr_node* g = alg_gcd(alg_copy(p), alg_copy(d));
    alg_expr_node* w = alg_quotient(alg_copy(p), alg_copy(g));
    const int dd = alg_degree_max(d, x);
    alg_delete(d);
    if (fd_is_error(g) || fd_is_error(w)) {
        alg_delete(g);
        alg_delete(w);
        return p;
    }
    if (dd == alg_degree_max(g, x)) {
        // p is a constant times a power of one polynomial w.
        alg_delete(g);
        alg_expr_node* wk = alg_expression_to_power(w, alg_from_long(dd + 1));
        alg_expr_node* c = alg_quotient(p, alg_expand(alg_copy(wk)));
        return alg_quick_times(c, wk);
    }
    alg_delete(p);
    alg_expr_node* result = alg_one();
    int i = 1;
    while (!fd_is_one(g) && !fd_is_one(w) && !fd_is_error(g) && !fd_is_error(w) && g->tag != TAG_INTEGER) {
        CASBreakCheck0();
        alg_expr_node* y = alg_gcd(alg_copy(w), alg_copy(g));
        alg_expr_node* z = alg_quotient(alg_copy(w), alg_copy(y));
        if (!fd_is_one(z)) result = alg_quick_times(result, alg_expression_to_power(z, alg_from_long(i)));
        else alg_delete(z);
        alg_delete(w);
        w = y;
        g = alg_quotient(g, alg_copy(y));
        ++i;
    }
    if (!fd_is_one(w)) result = alg_quick_times(result, alg_expression_to_power(alg_copy(w), alg_from_long(i)));
    if (g->tag == TAG_INTEGER && !fd_is_one(g)) result = alg_quick_times(result, alg_copy(g));
    alg_delete(w);
    alg_delete(g);
    return result;
}

alg_expr_node* alg_square_free_factor(alg_expr_node* expr) {
    if (expr->tag == TAG_INTEGER) return expr;
    alg_expr_node* vars = alg_var_list(expr);
    if (vars->count == 0) {
        alg_delete(vars);
        return expr;
    }
    alg_expr_node* x = alg_mvf_best_var(expr, vars);
    alg_delete(vars);
    alg_expr_node* p = alg_polynomial_from_coefficient_list(alg_coefficient_list(expr, x), alg_copy(x));
    if (x->tag != TAG_ABS) {
        GraphCalcOff graph;
        p = alg_square_free_factor_var(p, x);
    }
    alg_delete(x);
    return p;
}

int ex_homogeneous_polynomial(const alg_expr_node* expr, const alg_expr_node* x, const alg_expr_node* y) {
    if (expr->tag != TAG_PLUS) return alg_poly_degree(expr, y);
    int total = -1;
    int highest = 0;
    for (int i = 1; i <= expr->count; ++i) {
        const alg_expr_node* t = alg_operand(expr, i);
        const int dy = alg_poly_degree(t, y);
        const int d = alg_poly_degree(t, x) + dy;
        if (total >= 0 && d != total) return 0;
        total = d;
        if (dy > highest) highest = dy;
    }
    return highest;
}

alg_expr_node* alg_homogenize_factor(alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* y) {
    if (f->tag == TAG_POWER && f->rest->operand->tag == TAG_INTEGER) {
        f->first = alg_homogenize_factor(f->first, x, y);
        return alg_reevaluate(f);
    }
    if (f->tag == TAG_PLUS) return fd_homogenize_sum(f, x, y, alg_poly_degree(f, x));
    return f;
}

alg_expr_node* alg_homogenize_polynomial(alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* y, int d) {
    if (f->tag == TAG_TIMES) {
        alg_expr_node* product = alg_one();
        for (int i = 1; i <= f->count; ++i)
            product = alg_expression_times_expression(product, alg_homogenize_factor(alg_copy(alg_operand(f, i)), x, y));
        alg_delete(f);
        f = product;
    } else {
        f = alg_homogenize_factor(f, x, y);
    }
    const int dy = alg_poly_degree(f, y);
    if (dy < d) f = alg_expression_times_expression(f, alg_expression_to_power(alg_copy(y), alg_from_long(d - dy)));
    return f;
}

alg_expr_node* alg_try_homogenization(alg_expr_node* expr, const alg_expr_node* variables) {
    alg_expr_node* vars = variables ? alg_copy(variables) : alg_var_list(expr);
    if (vars->count < 2) {
        alg_delete(vars);
        alg_delete(expr);
        return alg_create_tagged(TAG_EMPTY_MARK, 0);
    }
    if (!alg_is_expanded_polynomial(expr)) expr = alg_expand(expr);
    while (vars->count >= 2) {
        const alg_expr_node* x = vars->first;
        for (int i = 2; i <= vars->count; ++i) {
            const alg_expr_node* y = alg_operand(vars, i);
            const int d = ex_homogeneous_polynomial(expr, x, y);
            if (d == 0) continue;
            // x and y stand in as plain symbols: the factoriser puts hidden
            // kernels back, and they would no longer match.
            alg_expr_node* sx = exCreateSymbol("\x7f" "x");
            alg_expr_node* sy = exCreateSymbol("\x7f" "y");
            alg_expr_node* one = alg_one();
            alg_expr_node* e = alg_copy(expr);
            alg_poly_simple_subst(&e, x, sx);
            alg_poly_simple_subst(&e, y, sy);
            const bool ok = alg_poly_simple_subst(&e, sy, one) && !alg_is_present(sy, e) && !alg_is_present(y, e);
            alg_delete(one);
            if (!ok) {
                alg_delete(sx);
                alg_delete(sy);
                alg_delete(e);
                alg_delete(expr);
                alg_delete(vars);
                return alg_create_tagged(TAG_EMPTY_MARK, 0);
            }
            e = alg_reevaluate(e);
            e = variables ? alg_factor_term(e) : alg_factor(e);
            alg_expr_node* result = alg_homogenize_polynomial(e, sx, sy, d);
            alg_simple_subst(&result, sx, x);
            alg_simple_subst(&result, sy, y);
            alg_delete(sx);
            alg_delete(sy);
            alg_delete(expr);
            alg_delete(vars);
            return result;
        }
        alg_remove_first_element(vars);
    }
    alg_delete(vars);
    alg_delete(expr);
    return alg_create_tagged(TAG_EMPTY_MARK, 0);
}

alg_expr_node* alg_expand_power_factor(alg_expr_node* expr) {
    expr = alg_make_inert(expr);
    if (fd_is_error(expr)) return expr;
    alg_expr_node* vars = alg_var_list(expr);
    alg_expr_node* powers = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; i <= vars->count; ++i) {
        const alg_expr_node* v = alg_operand(vars, i);
        if (v->tag == TAG_INERT && v->first && v->first->tag == TAG_POWER) powers = alg_sorted_list_add(powers, alg_copy(v));
    }
    alg_delete(vars);
    if (powers->count >= 2) {
        // The lowest power of the first base: the canonical order does not
        // put it first (x^(n+1) sorts before x^n).
        const alg_expr_node* p = powers->first;
        for (int i = 2; i <= powers->count; ++i) {
            const alg_expr_node* q = alg_operand(powers, i);
            if (fd_power_step(p, q) < 0) p = q;
        }
        for (int i = 1; i <= powers->count; ++i) {
            const alg_expr_node* q = alg_operand(powers, i);
            const int k = fd_power_step(p, q);
            if (k <= 0) continue;
            // b^s = b^k * b^r, the wrapper of b^r kept so that both are one
            // variable.
            alg_expr_node* with = alg_expression_times_expression(alg_expression_to_power(alg_copy(p->first->first), alg_from_long(k)), alg_copy(p));
            alg_simple_subst(&expr, q, with);
            alg_delete(with);
        }
    }
    alg_delete(powers);
    return alg_remove_inert_no_reeval(expr);
}

alg_expr_node* alg_factor_top(alg_expr_node* expr) {
    expr = alg_make_integer_values(expr);
    const bool reals = alg_type_is_present(expr, TAG_REAL);
    if (reals) {
        if (alg_expr_node* numeric = fd_decimal_factor(expr)) {
            alg_delete(expr);
            return numeric;
        }
        expr = alg_exact(expr);
    }
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    if (!alg_is_expanded_polynomial(expr)) expr = alg_comden(expr);
    alg_extract_numerator_denominator(expr, &num, &den);
    alg_expr_node* result = alg_expression_divided_by_expression(alg_factor(num), alg_factor(den));
    if (reals) result = alg_approximate(alg_make_unit_lc(result));
    return result;
}
