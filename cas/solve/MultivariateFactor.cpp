#include "cas/solve/MultivariateFactor.h"

#include <map>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Degree.h"
#include "cas/solve/ExpressionCoefficientLists.h"
#include "cas/solve/IntegerCoefficientLists.h"
#include "cas/solve/UnivariateFactor.h"

namespace {

// The substituted polynomial stays small enough for the modular factoriser,
// and the subset search small enough to end soon.
constexpr int kImageDegreeLimit = 400;
constexpr int kSubsetFactorLimit = 16;

using Exponents = std::vector<int>;
using Terms = std::map<Exponents, ip_integer*>;

void mvf_free_terms(Terms& terms) {
    for (auto& [e, c] : terms) ip_delete(c);
    terms.clear();
}

// The terms of expr (borrowed) in the variables from index k on: false when
// a coefficient is not an integer or an exponent not a small natural one.
bool mvf_terms(const alg_expr_node* expr, const alg_expr_node* vars, int k, Exponents& at, Terms& terms) {
    if (k == vars->count) {
        if (expr->tag != TAG_INTEGER) return false;
        if (!ip_is_zero(alg_integer_of(expr))) terms[at] = ip_copy(alg_integer_of(expr));
        return true;
    }
    alg_expr_node* list = alg_coefficient_list(alg_copy(expr), alg_operand(vars, k + 1));
    bool ok = list && list->tag == TAG_LIST;
    for (int i = 1; ok && i <= list->count; ++i) {
        const alg_expr_node* pair = alg_operand(list, i);
        if (pair->first->tag != TAG_INTEGER || ip_is_negative(alg_integer_of(pair->first)) ||
            ip_unsigned_compare_long(alg_integer_of(pair->first), kImageDegreeLimit) == 1) {
            ok = false;
            break;
        }
        at[static_cast<size_t>(k)] = static_cast<int>(ip_integer_to_long(alg_integer_of(pair->first)));
        ok = mvf_terms(pair->rest->operand, vars, k + 1, at, terms);
    }
    at[static_cast<size_t>(k)] = 0;
    alg_delete(list);
    return ok;
}

// The Kronecker image: variable i becomes x^(weight i), the weights mixed
// radix with digit bounds above the degrees, so that a factor's image
// reads back uniquely.
struct Kronecker {
    std::vector<int> radix;   // digit bound per variable
    std::vector<long> weight; // place value per variable
};

alg_expr_node* mvf_image(const Terms& terms, const Kronecker& k) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (const auto& [e, c] : terms) {
        long n = 0;
        for (size_t i = 0; i < e.size(); ++i) n += e[i] * k.weight[i];
        list = alg_cl_set_coefficient(list, static_cast<int16_t>(n), ip_copy(c));
    }
    return list;
}

// The polynomial whose image is the list; null when a digit leaves its
// bound (no factor of the original reads so).
alg_expr_node* mvf_read_back(const alg_expr_node* list, const Kronecker& k, const alg_expr_node* vars) {
    alg_expr_node* sum = alg_from_byte(0);
    for (int i = 1; i <= list->count; ++i) {
        const alg_expr_node* pair = alg_operand(list, i);
        long n = ip_integer_to_long(alg_integer_of(pair->first));
        alg_expr_node* term = exCreateIntegerCopy(alg_integer_of(pair->rest->operand));
        for (size_t v = k.radix.size(); v-- > 0;) {
            const long digit = n / k.weight[v];
            n %= k.weight[v];
            if (digit >= k.radix[v]) {
                alg_delete(term);
                alg_delete(sum);
                return nullptr;
            }
            term = alg_expression_times_expression(term, alg_expression_to_power(alg_copy(alg_operand(vars, static_cast<int>(v) + 1)),
                                                                                 alg_from_long(static_cast<int32_t>(digit))));
        }
        sum = alg_expression_plus_expression(sum, term);
    }
    return sum;
}

bool mvf_is_zero(alg_expr_node* e) {
    const bool zero = alg_is_numeric_zero(e);
    alg_delete(e);
    return zero;
}

bool mvf_is_polynomial(const alg_expr_node* q, const alg_expr_node* vars) {
    if (alg_poly_type_is_present(q, TAG_RATIONAL)) return false;
    for (int i = 1; i <= vars->count; ++i)
        if (!alg_is_polynomial(q, alg_operand(vars, i))) return false;
    return true;
}

// f / h when h divides f exactly (a polynomial quotient, checked by
// multiplying back), else null.
alg_expr_node* mvf_exact_quotient(const alg_expr_node* f, const alg_expr_node* h, const alg_expr_node* vars) {
    alg_expr_node* q = alg_quotient(alg_copy(f), alg_copy(h));
    if (!q || q->tag == TAG_ERROR || !mvf_is_polynomial(q, vars)) {
        alg_delete(q);
        return nullptr;
    }
    alg_expr_node* diff = alg_expand(alg_expression_minus_expression(alg_expression_times_expression(alg_copy(q), alg_copy(h)), alg_copy(f)));
    if (!mvf_is_zero(diff)) {
        alg_delete(q);
        return nullptr;
    }
    return q;
}

} // namespace

alg_expr_node* alg_mvf_best_var(const alg_expr_node* expr, const alg_expr_node* vars) {
    const alg_expr_node* best = nullptr;
    int lowest = 0;
    for (int i = 1; i <= vars->count; ++i) {
        const alg_expr_node* v = alg_operand(vars, i);
        const int d = alg_degree_max(expr, v);
        if (!best || d < lowest) {
            best = v;
            lowest = d;
        }
    }
    return best ? alg_copy(best) : nullptr;
}

alg_expr_node* alg_multivariate_factor(alg_expr_node* expr, alg_expr_node* vars) {
    const int graph = alg_get_graph_calc_ok();
    alg_clear_graph_calc_ok();
    ScopedRestore restoreGraph([graph] {
        if (graph) alg_set_graph_calc_ok();
    });
    const size_t n = static_cast<size_t>(vars->count);
    Exponents at(n, 0);
    Terms terms;
    if (n < 2 || !mvf_terms(expr, vars, 0, at, terms)) {
        mvf_free_terms(terms);
        alg_delete(vars);
        return expr;
    }
    Kronecker k;
    long place = 1;
    bool fits = true;
    for (size_t i = 0; i < n; ++i) {
        int top = 0;
        for (const auto& [e, c] : terms) top = std::max(top, e[i]);
        k.radix.push_back(top + 1);
        k.weight.push_back(place);
        place *= top + 1;
        if (place > kImageDegreeLimit) fits = false;
    }
    if (!fits) {
        mvf_free_terms(terms);
        alg_delete(vars);
        return expr;
    }
    alg_expr_node* image = mvf_image(terms, k);
    mvf_free_terms(terms);
    // The image of a square-free polynomial may have repeated factors; the
    // modular factoriser needs it square-free once the powers of x are out.
    alg_expr_node* core = alg_copy(image);
    alg_cl_subtract_power(core, ip_integer_to_short(alg_integer_of(alg_last(core)->first)));
    const bool squarefree = !alg_cl_mod_has_repeated_factors(alg_cl_mod(alg_copy(core), ip_integer_from_short(32749)),
                                                             ip_integer_from_short(32749)) ||
                            alg_cl_degree(core) < 2;
    alg_delete(core);
    if (!squarefree) {
        alg_delete(image);
        alg_delete(vars);
        return expr;
    }
    int changed = 0;
    alg_expr_node* list = alg_cl_univariate_factor(image, 1, &changed);
    std::vector<alg_expr_node*> factors;
    while (list->count > 0) {
        alg_expr_node* u = alg_list_pop(list);
        if (alg_cl_degree(u) == 0) alg_delete(u);
        else factors.push_back(u);
    }
    alg_delete(list);
    alg_expr_node* result = alg_one();
    alg_expr_node* rest = alg_copy(expr);
    // Subsets by increasing size; a candidate is kept only when it divides
    // what is left exactly.
    for (size_t size = 1; factors.size() >= 2 * size && factors.size() <= kSubsetFactorLimit; ++size) {
        bool split = true;
        while (split && factors.size() >= 2 * size) {
            split = false;
            const size_t r = factors.size();
            for (uint32_t mask = 1; mask < (1u << r) && !split; ++mask) {
                if (static_cast<size_t>(__builtin_popcount(mask)) != size) continue;
                CASBreakCheck0();
                alg_expr_node* product = alg_cl_one();
                for (size_t i = 0; i < r; ++i)
                    if (mask & (1u << i)) product = alg_cl_multiply(product, alg_copy(factors[i]));
                alg_expr_node* h = mvf_read_back(product, k, vars);
                alg_delete(product);
                if (!h) continue;
                alg_expr_node* q = mvf_exact_quotient(rest, h, vars);
                if (!q) {
                    alg_delete(h);
                    continue;
                }
                result = alg_expression_times_expression(result, h);
                alg_delete(rest);
                rest = q;
                std::vector<alg_expr_node*> left;
                for (size_t i = 0; i < r; ++i) {
                    if (mask & (1u << i)) alg_delete(factors[i]);
                    else left.push_back(factors[i]);
                }
                factors.swap(left);
                split = true;
            }
        }
    }
    for (alg_expr_node* u : factors) alg_delete(u);
    alg_delete(vars);
    if (alg_is_numeric_zero(result) || (result->tag == TAG_INTEGER && ip_compare_byte(alg_integer_of(result), 1) == 0)) {
        alg_delete(result);
        alg_delete(rest);
        return expr;
    }
    alg_delete(expr);
    return alg_expression_times_expression(result, rest);
}
