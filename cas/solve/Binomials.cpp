/*
 * Factors a two-term polynomial c1*x^n + c0 by taking n-th roots A and B of its terms and writing
 * A^n - B^n as a product over the divisors of n. alg_try_binary_hack drives this: it reads both
 * coefficients, makes the leading one positive, gets the roots from alg_bh_nth_root and passes
 * them to alg_binomial_cyclotomic_product. There each divisor's factor starts as dense integer
 * coefficients, which are then spread over powers of A and B. The k reported with a root steers
 * the choice: 1 for a full root, more for a partial one, 0 to hand the input back.
 */
#include "cas/solve/Binomials.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// Past this degree the cyclotomic coefficients are not worth building.
constexpr int kCyclotomicLimit = 4096;

// Anything but an integer or a rational with an integer numerator counts as not negative, so a
// symbolic leading coefficient is never negated.
bool bh_is_negative_number(const alg_expr_node* c) {
    if (c->tag == TAG_INTEGER) return ip_is_negative(alg_integer_of(c));
    if (c->tag == TAG_RATIONAL && c->first->tag == TAG_INTEGER) return ip_is_negative(alg_integer_of(c->first));
    return false;
}

alg_expr_node* bh_power(alg_expr_node* e, int num, int den) {
    alg_expr_node* exponent = den == 1 ? alg_from_long(num) : alg_evaluate(create_divide(alg_from_long(num), alg_from_long(den)));
    return alg_expression_to_power(e, exponent);
}

// The root result of a value that should be e^(1/n): an integer is exact; a
// power u^(1/m) with m dividing n gives k = n/m.
alg_expr_node* bh_classify(alg_expr_node* r, int n, int* k) {
    *k = 0;
    if (r->tag == TAG_INTEGER) *k = 1;
    else if (r->tag == TAG_POWER && r->rest->operand->tag == TAG_RATIONAL) {
        const alg_expr_node* t = r->rest->operand;
        const alg_expr_node* num = t->first;
        const alg_expr_node* den = t->rest->operand;
        // The numerator must be 1 so that r^n = u^(n/m) = u^k holds for the base u. The
        // denominator is bounded before it is converted to int.
        if (num->tag == TAG_INTEGER && den->tag == TAG_INTEGER && ip_compare_byte(alg_integer_of(num), 1) == 0 &&
            ip_unsigned_compare_long(alg_integer_of(den), 32767) != 1) {
            const int m = static_cast<int>(ip_integer_to_long(alg_integer_of(den)));
            // With n = 6, the value 8^(1/6) in the form 2^(1/2) has m = 2 and gives k = 3. For m =
            // n nothing was extracted, so k stays 0.
            if (m > 0 && m < n && n % m == 0) *k = n / m;
        }
    }
    return r;
}

// c·(y^d - 1): c with every exponent raised by d, minus c.
std::vector<int64_t> alg_cl_times_special_binomial(const std::vector<int64_t>& c, int d) {
    std::vector<int64_t> out(c.size() + static_cast<size_t>(d), 0);
    for (size_t i = 0; i < c.size(); ++i) {
        // Both updates accumulate because the raised and the unraised copy overlap once c is
        // longer than d.
        out[i + static_cast<size_t>(d)] += c[i];
        out[i] -= c[i];
    }
    return out;
}

// Phi_rad(y) for n's radical rad, as dense integer coefficients: the
// product of (y^d - 1)^mu(rad/d); *m = n / rad, as Phi_n(y) = Phi_rad(y^m).
std::vector<int64_t> bh_cyclotomic(int n, int* m) {
    std::vector<int> primes;
    int rest = n;
    for (int q = 2; q * q <= rest; ++q)
        if (rest % q == 0) {
            primes.push_back(q);
            while (rest % q == 0) rest /= q;
        }
    // What is left above 1 after trial division up to its square root is a prime itself.
    if (rest > 1) primes.push_back(rest);
    int rad = 1;
    for (int q : primes) rad *= q;
    *m = n / rad;
    const size_t r = primes.size();
    std::vector<int64_t> c{1};
    std::vector<int> divide;
    // Each subset of the primes is divided out of rad, and its size gives the sign of mu. For n =
    // 12, rad is 6 and m is 2: d = 6 and d = 1 multiply, d = 3 and d = 2 divide, leaving y^2 - y +
    // 1.
    for (size_t subset = 0; subset < (size_t{1} << r); ++subset) {
        int d = rad;
        int left = 0;
        for (size_t i = 0; i < r; ++i)
            if (subset & (size_t{1} << i)) {
                d /= primes[i];
                ++left;
            }
        if (left % 2) {
            // Divisions wait until all products are formed, as an early one may not be exact: for
            // rad 6, (y^6 - 1)/(y^3 - 1) = y^3 + 1 is not divisible by y^2 - 1.
            divide.push_back(d);
            continue;
        }
        c = alg_cl_times_special_binomial(c, d);
    }
    for (int d : divide) {
        // exact division by (y^d - 1), from the top
        const size_t du = static_cast<size_t>(d);
        std::vector<int64_t> q(c.size() - du, 0);
        for (size_t i = c.size(); i-- > du;) {
            q[i - du] = c[i];
            // The -1 of the divisor puts -q at this place, so removing it adds q back. For {-1, 0,
            // 1} and d = 1 the quotient becomes {1, 1} and the remainder 0.
            c[i - du] += c[i];
            c[i] = 0;
        }
        c.swap(q);
    }
    return c;
}

// The terms of P(y) = sum c_j y^j of degree D read homogeneously in A and
// B with y = (A/B)^k: every exponent times k, every coefficient times
// B^(k(D - j)), highest exponent first; zero coefficients are left out.
// B borrowed.
std::vector<std::pair<int, alg_expr_node*>> alg_cl_homogenize_power(const std::vector<int64_t>& c, const alg_expr_node* b,
                                                                     int k) {
    std::vector<std::pair<int, alg_expr_node*>> terms;
    const int degree = static_cast<int>(c.size()) - 1;
    // B = 1, as in x^n - 1: every coefficient is c_j itself.
    const bool unit = b->tag == TAG_INTEGER && ip_compare_byte(alg_integer_of(b), 1) == 0;
    for (int j = degree; j >= 0; --j) {
        const int64_t cj = c[static_cast<size_t>(j)];
        if (cj == 0) continue;
        if (unit) {
            terms.emplace_back(k * j, alg_from_long(static_cast<int32_t>(cj)));
            continue;
        }
        // For n = 12, c = {1, -1, 1} and k = 2 give the terms of A^4 - A^2*B^2 + B^4.
        terms.emplace_back(k * j, alg_expression_times_expression(alg_from_long(static_cast<int32_t>(cj)),
                                                                   alg_expression_to_power(alg_copy(b), alg_from_long(k * (degree - j)))));
    }
    return terms;
}

} // namespace

alg_expr_node* alg_bh_nth_root(alg_expr_node* e, int n, int* k) {
    *k = 0;
    if (e->tag == TAG_INTEGER) return bh_classify(bh_power(e, 1, n), n, k);
    if (e->tag == TAG_POWER) return bh_classify(bh_power(e, 1, n), n, k);
    if (e->tag == TAG_TIMES) {
        alg_expr_node* product = alg_one();
        for (int i = 1; i <= e->count; ++i) {
            int kf = 0;
            alg_expr_node* f = alg_bh_nth_root(alg_copy(alg_operand(e, i)), n, &kf);
            // One factor without an exact root fails the whole product. A partial root (k > 1)
            // fails too, since the caller needs a single base u for the whole value.
            if (kf != 1) {
                alg_delete(f);
                alg_delete(product);
                alg_delete(e);
                return alg_make_error_expression(alg_from_byte(0), 205);
            }
            product = alg_expression_times_expression(product, f);
        }
        alg_delete(e);
        *k = 1;
        return product;
    }
    // Other kinds of expression, a bare symbol or a rational among them, have no usable root here.
    // The caller tells this by k = 0 and still owns the returned error node.
    alg_delete(e);
    return alg_make_error_expression(alg_from_byte(0), 205);
}

alg_expr_node* alg_homogeneous_cyclotomic(int n, const alg_expr_node* a, const alg_expr_node* b) {
    if (n == 1) return alg_expression_minus_expression(alg_copy(a), alg_copy(b));
    int m = 1;
    const std::vector<int64_t> c = bh_cyclotomic(n, &m);
    alg_expr_node* sum = alg_from_byte(0);
    for (const auto& [exponent, coefficient] : alg_cl_homogenize_power(c, b, m))
        sum = alg_expression_plus_expression(
            sum, alg_expression_times_expression(coefficient, alg_expression_to_power(alg_copy(a), alg_from_long(exponent))));
    return sum;
}

alg_expr_node* alg_binomial_cyclotomic_product(int n, alg_expr_node* a, alg_expr_node* b) {
    alg_expr_node* product = alg_homogeneous_cyclotomic(n, a, b);
    // No proper divisor of n exceeds n/2, so the loop cannot meet n again, whose factor is already
    // in the product. For n = 1 the bound would be 1 and A - B would be counted twice, hence the
    // guard.
    if (n > 1)
        for (int d = 1; d <= (n + 1) / 2; ++d)
            if (n % d == 0) product = alg_expression_times_expression(product, alg_homogeneous_cyclotomic(d, a, b));
    alg_delete(a);
    alg_delete(b);
    return product;
}

alg_expr_node* alg_try_binary_hack(alg_expr_node* poly, const alg_expr_node* x, int* done) {
    *done = 0;
    alg_expr_node* list = alg_coefficient_list(alg_copy(poly), x);
    // Exactly two terms are accepted, the lower one constant, so x^5 + x^2 is left alone. The
    // degree limit is tested before the exponent is converted to int.
    if (!list || list->tag != TAG_LIST || list->count != 2 || alg_operand(list, 1)->first->tag != TAG_INTEGER ||
        alg_operand(list, 2)->first->tag != TAG_INTEGER || !ip_is_zero(alg_integer_of(alg_operand(list, 2)->first)) ||
        ip_unsigned_compare_long(alg_integer_of(alg_operand(list, 1)->first), kCyclotomicLimit) == 1) {
        alg_delete(list);
        return poly;
    }
    const int n = static_cast<int>(ip_integer_to_long(alg_integer_of(alg_operand(list, 1)->first)));
    if (n < 2) {
        alg_delete(list);
        return poly;
    }
    alg_expr_node* c1 = alg_copy(alg_operand(list, 1)->rest->operand);
    alg_expr_node* c0 = alg_copy(alg_operand(list, 2)->rest->operand);
    alg_delete(list);
    // The sign is remembered and put back at the end: -x^2 + 9 is factored as x^2 - 9 and the
    // result negated.
    const bool sign = bh_is_negative_number(c1);
    if (sign) {
        c1 = alg_expression_times_expression(alg_minus_one(), c1);
        c0 = alg_expression_times_expression(alg_minus_one(), c0);
    }
    int k = 0;
    alg_expr_node* a1 = alg_bh_nth_root(c1, n, &k);
    if (k != 1) {
        alg_delete(a1);
        alg_delete(c0);
        return poly;
    }
    alg_expr_node* a = alg_expression_times_expression(a1, alg_copy(x));
    // c1*x^n + c0 equals A^n - B^n when B^n = -c0.
    alg_expr_node* b = alg_bh_nth_root(alg_expression_times_expression(alg_minus_one(), alg_copy(c0)), n, &k);
    alg_expr_node* result = nullptr;
    bool flip = false;
    // For odd n a root of +c0 serves as well, because c1*x^n + c0 = -(c1*(-x)^n - c0). For even n
    // the sign of x is lost in the power, so this way is closed.
    if (k == 0 && n % 2) {
        alg_delete(b);
        b = alg_bh_nth_root(alg_copy(c0), n, &k);
        flip = k != 0;
    }
    alg_delete(c0);
    if (k == 0) {
        alg_delete(a);
        alg_delete(b);
        return poly;
    }
    if (k == 1) {
        result = alg_binomial_cyclotomic_product(n, a, b);
    } else {
        const int m = n / k;
        // Here b is u^(1/m), so B^n = u^k and the binomial is (A^m)^k - u^k, which needs only the
        // base u.
        alg_expr_node* u = alg_copy(b->first);
        alg_delete(b);
        result = alg_binomial_cyclotomic_product(k, alg_expression_to_power(a, alg_from_long(m)), u);
    }
    if (flip) {
        alg_expr_node* minus_x = alg_expression_times_expression(alg_minus_one(), alg_copy(x));
        alg_poly_simple_subst(&result, x, minus_x);
        alg_delete(minus_x);
        result = alg_reevaluate(result);
        // For x^3 + 8 factored with B = 2, replacing x by -x in the factors of x^3 - 8 gives -x^3
        // - 8, and this negation restores x^3 + 8. If the sign was already turned at the start,
        // the two negations cancel.
        if (!sign) result = alg_expression_times_expression(alg_minus_one(), result);
    } else if (sign) {
        result = alg_expression_times_expression(alg_minus_one(), result);
    }
    alg_delete(poly);
    *done = 1;
    return result;
}
