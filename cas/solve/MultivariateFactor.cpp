#include "cas/solve/MultivariateFactor.h"

#include <algorithm>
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
#include "cas/solve/Degree.h"
#include "cas/solve/ExpressionCoefficientLists.h"
#include "cas/solve/IntegerCoefficientLists.h"
#include "cas/solve/MultivariateHensel.h"
#include "cas/solve/SparsePoly.h"
#include "cas/solve/UnivariateFactor.h"

namespace {

using sparse_poly::Poly;

// Exponents fit the packed words of the lifting polynomials.
constexpr int kImageDegreeLimit = sparse_poly::kMaxDegree;
// Evaluation points are tried in order of their sum up to this one.
constexpr int kPointSumLimit = 500;
// Good points whose images are factored before the one with the fewest
// factors is taken, and lifts tried before the search gives up.
constexpr int kPointsCompared = 3;
constexpr int kLiftLimit = 4096;
// Good points come among the first few; where none does (every image
// overflows or loses its degree), the sums up to kPointSumLimit in four
// variables are millions of points: a limit at infinity waited minutes.
constexpr int kMaxPointsTried = 1000;
constexpr size_t kMaxSplitFactors = 62;
// The lifting primes, the largest below 2^15, and the power of them
// lifted to (the largest below 2^62).
constexpr int16_t kLiftPrimes[] = {32717, 32719, 32749};
constexpr int kLiftExponent = 4;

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

// A big integer as a machine word below 2^62; false when it is not one.
bool mvf_to_word(const ip_integer* c, int64_t* out) {
    if (c->length > 8) return false;
    uint64_t m = 0;
    for (int i = c->length - 1; i >= 0; --i) m = (m << 8) | c->digit[i];
    if (m >= static_cast<uint64_t>(sparse_poly::kLimit)) return false;
    *out = ip_is_negative(c) ? -static_cast<int64_t>(m) : static_cast<int64_t>(m);
    return true;
}

ip_integer* mvf_from_word(int64_t v) {
    const uint64_t m = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    int n = 1;
    for (uint64_t t = m >> 8; t; t >>= 8) ++n;
    ip_integer* x = ip_new(n);
    for (int i = 0; i < n; ++i) x->digit[i] = static_cast<uint8_t>(m >> (8 * i));
    return v < 0 ? ip_neg(x) : x;
}

// The lifting polynomial of the terms: member i of the variable list
// becomes variable order[i]; false when a coefficient is too large.
bool mvf_poly(const Terms& terms, const std::vector<int>& order, Poly* f) {
    f->clear();
    for (const auto& [e, c] : terms) {
        sparse_poly::Key key = 0;
        for (size_t i = 0; i < e.size(); ++i) key = sparse_poly::with_exponent(key, order[i], e[i]);
        int64_t v = 0;
        if (!mvf_to_word(c, &v)) return false;
        (*f)[key] = v;
    }
    return true;
}

bool mvf_poly_of(const alg_expr_node* expr, const alg_expr_node* vars, const std::vector<int>& order, Poly* f) {
    Exponents at(static_cast<size_t>(vars->count), 0);
    Terms terms;
    const bool ok = mvf_terms(expr, vars, 0, at, terms) && mvf_poly(terms, order, f);
    mvf_free_terms(terms);
    return ok;
}

alg_expr_node* mvf_expression(const Poly& p, const alg_expr_node* vars, const std::vector<int>& order) {
    alg_expr_node* sum = alg_from_byte(0);
    for (const auto& [k, c] : p) {
        alg_expr_node* term = exCreateInteger(mvf_from_word(c));
        for (int i = 0; i < vars->count; ++i) {
            const int e = sparse_poly::exponent(k, order[static_cast<size_t>(i)]);
            if (e) term = alg_expression_times_expression(term, alg_expression_to_power(alg_copy(alg_operand(vars, i + 1)), alg_from_long(e)));
        }
        sum = alg_expression_plus_expression(sum, term);
    }
    return sum;
}

// The next composition of the same sum into positive parts (the first is
// (s - k + 1, 1, ..., 1)); false after the last.
bool next_tuple(std::vector<int64_t>& t) {
    const int k = static_cast<int>(t.size());
    for (int i = k - 2; i >= 0; --i) {
        if (t[static_cast<size_t>(i)] <= 1) continue;
        --t[static_cast<size_t>(i)];
        int64_t tail = 1;
        for (int j = i + 1; j < k; ++j) tail += t[static_cast<size_t>(j)];
        t[static_cast<size_t>(i) + 1] = tail - (k - i - 2);
        for (int j = i + 2; j < k; ++j) t[static_cast<size_t>(j)] = 1;
        return true;
    }
    return false;
}

// The first composition of sum into that many positive parts:
// (sum - parts + 1, 1, ..., 1).
std::vector<int64_t> initialize_tuple(int parts, int sum) {
    std::vector<int64_t> t(static_cast<size_t>(parts), 1);
    t[0] = sum - parts + 1;
    return t;
}

// The first point: every other variable set to 1.
std::vector<int64_t> make_homomorphism_all_ones(int parts) { return std::vector<int64_t>(static_cast<size_t>(parts), 1); }

// The next point: the next composition of the same sum, else the first of
// the next sum.
void alg_mvh_new_evaluation_points(std::vector<int64_t>& point, int parts, int* sum) {
    if (next_tuple(point)) return;
    ++*sum;
    point = initialize_tuple(parts, *sum);
}

// f with every variable after the main one set to its value at the point.
Poly alg_evaluate_mod_I(const Poly& f, const std::vector<int64_t>& point) {
    Poly g = f;
    for (size_t j = 0; j < point.size(); ++j) g = sparse_poly::alg_mvh_substitute(g, static_cast<int>(j) + 1, point[j]);
    return g;
}

// A point with its image's factors over the integers, and a lifting prime
// for which the image stays square-free.
struct Image {
    std::vector<int64_t> point;
    std::vector<Poly> factors;
    int16_t prime = 0;
};

// The image of f at a point: factored when its degree in the main variable
// stays, it is square-free modulo a lifting prime and its factors fit
// machine words.
bool alg_mvf_clc_good_homomorphism(const Poly& f, const std::vector<int64_t>& point, Image* image) {
    Poly g;
    try {
        g = alg_evaluate_mod_I(f, point);
    } catch (const sparse_poly::Overflow&) {
        return false;
    }
    if (sparse_poly::degree(g, 0) != sparse_poly::degree(f, 0)) return false;
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (const auto& [k, c] : g) list = alg_cl_set_coefficient(list, static_cast<int16_t>(sparse_poly::exponent(k, 0)), mvf_from_word(c));
    ip_integer* content = ip_content_primitive_list(list);
    int16_t prime = 0;
    for (int16_t p : kLiftPrimes)
        if (!alg_unlucky_prime(list, p)) {
            prime = p;
            break;
        }
    if (!prime) {
        ip_delete(content);
        alg_delete(list);
        return false;
    }
    ip_integer* used = nullptr;
    int exponent = 0;
    alg_expr_node* factors = alg_cl_univariate_factor_list(list, &used, &exponent, content);
    ip_delete(used);
    alg_delete(list);
    bool ok = factors->tag == TAG_LIST;
    image->factors.clear();
    for (int i = 1; ok && i <= factors->count; ++i) {
        Poly u;
        const alg_expr_node* cl = alg_operand(factors, i);
        for (int t = 1; ok && t <= cl->count; ++t) {
            const alg_expr_node* pair = alg_operand(cl, t);
            int64_t v = 0;
            ok = pair->first->tag == TAG_INTEGER && pair->rest->operand->tag == TAG_INTEGER && mvf_to_word(alg_integer_of(pair->rest->operand), &v);
            if (ok) u[sparse_poly::monomial(0, ip_integer_to_long(alg_integer_of(pair->first)))] = v;
        }
        image->factors.push_back(u);
    }
    alg_delete(factors);
    image->point = point;
    image->prime = prime;
    return ok;
}

// The image with the fewest factors among the first good points, in order
// of their sums; false when none is found.
bool mvf_choose_image(const Poly& f, int others, Image* best) {
    int found = 0;
    int tried = 0;
    std::vector<int64_t> point = make_homomorphism_all_ones(others);
    for (int s = others; s <= kPointSumLimit && tried < kMaxPointsTried; alg_mvh_new_evaluation_points(point, others, &s)) {
        CASBreakCheck0();
        ++tried;
        Image image;
        if (!alg_mvf_clc_good_homomorphism(f, point, &image)) continue;
        if (!found || image.factors.size() < best->factors.size()) *best = image;
        // One factor: f itself is irreducible, as its images keep the degree.
        if (++found == kPointsCompared || best->factors.size() == 1) return true;
    }
    return found > 0;
}

// The main variable's index: the first of the highest degree; *linear set
// when f has degree 1 in some variable.
int alg_mvf_best_var_multi(const std::vector<int>& degree, bool* linear) {
    int main = 0;
    for (size_t i = 0; i < degree.size(); ++i) {
        if (degree[i] == 1) *linear = true;
        if (degree[i] > degree[static_cast<size_t>(main)]) main = static_cast<int>(i);
    }
    return main;
}

// The product of the members of factors picked by mask, exactly.
Poly alg_mvh_factor_list_product(const std::vector<Poly>& factors, uint64_t mask, bool picked) {
    Poly p = sparse_poly::constant(1);
    for (size_t i = 0; i < factors.size(); ++i)
        if (((mask >> i) & 1) == picked) p = sparse_poly::mul(p, factors[i], 0);
    return p;
}

// Splits f (as the expression expr and the lifting polynomial F) by lifting
// the two-factor splits of the image's factors, degree by degree, smallest
// first; the factor found, its cofactor and the factors used, or false.
class Splitter {
public:
    Splitter(const alg_expr_node* vars, const std::vector<int>& order, const Image& image) : vars_(vars), order_(order), image_(image) {}

    // Factors of F into *out (expressions); F's last cofactor stays in expr.
    void alg_mvh_lift_all_factors(alg_expr_node** expr, Poly& F, std::vector<alg_expr_node*>* out) {
        std::vector<Poly> us = image_.factors;
        // Subsets are 64-bit masks.
        if (us.size() > kMaxSplitFactors) return;
        int d = 1;
        while (us.size() >= 2 && d <= sparse_poly::degree(F, 0) / 2 && lifts_ < kLiftLimit) {
            if (!alg_mvh_lift_two_factors_specific_degree(expr, F, us, d, out)) ++d;
        }
    }

private:
    bool alg_mvh_lift_two_factors_specific_degree(alg_expr_node** expr, Poly& F, std::vector<Poly>& us, int d, std::vector<alg_expr_node*>* out) {
        const int dx = sparse_poly::degree(F, 0);
        const Poly lc = sparse_poly::coefficient(F, 0, dx);
        const Poly lcAt = alg_evaluate_mod_I(lc, image_.point);
        const int64_t gamma = lcAt.empty() ? 0 : lcAt.begin()->second;
        if (gamma == 0) return false;
        const Poly A = sparse_poly::mul(lc, F, 0);
        std::vector<int> degree;
        for (const Poly& u : us) degree.push_back(sparse_poly::degree(u, 0));
        const int r = static_cast<int>(us.size());
        // after[j]: the degrees from member j on, to drop prefixes that
        // cannot reach d.
        std::vector<int> after(static_cast<size_t>(r) + 1, 0);
        for (int j = r - 1; j >= 0; --j) after[static_cast<size_t>(j)] = after[static_cast<size_t>(j) + 1] + degree[static_cast<size_t>(j)];
        bool done = false;
        // Subsets of degree d in increasing order of their members.
        auto visit = [&](auto& self, int i, int sum, uint64_t mask) -> void {
            if (done || lifts_ >= kLiftLimit) return;
            if (sum == d) {
                ++lifts_;
                done = attempt(expr, F, A, lc, gamma, us, mask, out);
                return;
            }
            for (int j = i; j < r && !done; ++j) {
                if (sum + after[static_cast<size_t>(j)] < d) break;
                if (sum + degree[static_cast<size_t>(j)] <= d) self(self, j + 1, sum + degree[static_cast<size_t>(j)], mask | (uint64_t{1} << j));
            }
        };
        visit(visit, 0, 0, 0);
        return done;
    }

    bool attempt(alg_expr_node** expr, Poly& F, const Poly& A, const Poly& lc, int64_t gamma, std::vector<Poly>& us, uint64_t mask,
                 std::vector<alg_expr_node*>* out) {
        CASBreakCheck0();
        Poly u0, w0;
        try {
            u0 = alg_mvh_factor_list_product(us, mask, true);
            w0 = alg_mvh_factor_list_product(us, mask, false);
        } catch (const sparse_poly::Overflow&) {
            return false;
        }
        // Both images scaled to the leading coefficient lc(F)(point): the
        // lift of lc(F)*F then has lc(F) as both leading coefficients, and
        // its factors are lc(h)*g and lc(g)*h for a split F = g*h.
        const int64_t lu = u0.begin()->second;
        const int64_t lw = w0.begin()->second;
        if (gamma % lu != 0 || gamma % lw != 0) return false;
        Poly U, W;
        int64_t m = 1;
        for (int i = 0; i < kLiftExponent; ++i) m *= image_.prime;
        if (!sparse_poly::multivariate_hensel(A, sparse_poly::scale(u0, gamma / lu, 0), sparse_poly::scale(w0, gamma / lw, 0), lc, lc, image_.point,
                                          image_.prime, m, &U, &W))
            return false;
        // g is the primitive part of U in the main variable.
        const alg_expr_node* x = alg_operand(vars_, main_index() + 1);
        alg_expr_node* G = mvf_expression(U, vars_, order_);
        alg_expr_node* list = alg_coefficient_list(alg_copy(G), x);
        alg_expr_node* content = list && list->tag == TAG_LIST ? alg_content_primitive_list(list) : nullptr;
        alg_delete(list);
        alg_expr_node* g = content ? mvf_exact_quotient(G, content, vars_) : nullptr;
        alg_delete(G);
        alg_delete(content);
        alg_expr_node* h = g ? mvf_exact_quotient(*expr, g, vars_) : nullptr;
        Poly gp, H;
        const bool read = h && mvf_poly_of(g, vars_, order_, &gp) && mvf_poly_of(h, vars_, order_, &H);
        alg_delete(g);
        alg_delete(h);
        if (!read) return false;
        // Both as expanded sums, as the factors of other splits read.
        out->push_back(mvf_expression(gp, vars_, order_));
        alg_delete(*expr);
        *expr = mvf_expression(H, vars_, order_);
        F = H;
        std::vector<Poly> left;
        for (size_t i = 0; i < us.size(); ++i)
            if (!((mask >> i) & 1)) left.push_back(us[i]);
        us.swap(left);
        return true;
    }

    int main_index() const {
        for (size_t i = 0; i < order_.size(); ++i)
            if (order_[i] == 0) return static_cast<int>(i);
        return 0;
    }

    const alg_expr_node* vars_;
    std::vector<int> order_;
    Image image_;
    int lifts_ = 0;
};

// The factors found, the last cofactor among them, as one product.
// The members consumed.
alg_expr_node* alg_expression_from_factor_list(const std::vector<alg_expr_node*>& list) {
    alg_expr_node* result = alg_one();
    for (alg_expr_node* g : list) result = alg_expression_times_expression(result, g);
    return result;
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
    const int n = vars->count;
    Exponents at(static_cast<size_t>(std::max(n, 0)), 0);
    Terms terms;
    if (n < 2 || n > sparse_poly::kMaxVars || !mvf_terms(expr, vars, 0, at, terms)) {
        mvf_free_terms(terms);
        alg_delete(vars);
        return expr;
    }
    // The main variable: none when f is linear in one (it is irreducible,
    // its content being gone), else the first of the highest degree.
    std::vector<int> degree(static_cast<size_t>(n), 0);
    for (const auto& [e, c] : terms)
        for (int i = 0; i < n; ++i) degree[static_cast<size_t>(i)] = std::max(degree[static_cast<size_t>(i)], e[static_cast<size_t>(i)]);
    bool linear = false;
    const int main = alg_mvf_best_var_multi(degree, &linear);
    std::vector<int> order(static_cast<size_t>(n), 0);
    for (int i = 0, next = 1; i < n; ++i) order[static_cast<size_t>(i)] = i == main ? 0 : next++;
    Poly f;
    const bool fits = mvf_poly(terms, order, &f);
    mvf_free_terms(terms);
    Image image;
    if (linear || !fits || degree[static_cast<size_t>(main)] < 2 || !mvf_choose_image(f, n - 1, &image) || image.factors.size() < 2) {
        alg_delete(vars);
        return expr;
    }
    std::vector<alg_expr_node*> factors;
    alg_expr_node* rest = alg_copy(expr);
    try {
        Splitter(vars, order, image).alg_mvh_lift_all_factors(&rest, f, &factors);
    } catch (const sparse_poly::Overflow&) {
        // A coefficient past the machine words: what was split stays split.
    }
    alg_delete(vars);
    if (factors.empty()) {
        alg_delete(rest);
        return expr;
    }
    alg_delete(expr);
    factors.push_back(rest);
    return alg_expression_from_factor_list(factors);
}
