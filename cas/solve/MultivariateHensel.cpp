#include "cas/solve/MultivariateHensel.h"

#include <algorithm>
#include <map>
#include <utility>

#include "cas/kernel/AlgebraSystem.h"

namespace sparse_poly {
namespace {

// Polynomials in variable 0 only, dense, lowest degree first, no trailing
// zeros; coefficients in the symmetric range of the modulus.
using Dense = std::vector<int64_t>;

void trim(Dense& a) {
    while (!a.empty() && a.back() == 0) a.pop_back();
}

Dense dense_of(const Poly& a) {
    Dense d(static_cast<size_t>(degree(a, 0)) + 1, 0);
    for (const auto& [k, c] : a) d[static_cast<size_t>(exponent(k, 0))] = c;
    trim(d);
    return d;
}

Poly poly_of(const Dense& d) {
    Poly p;
    for (size_t i = 0; i < d.size(); ++i)
        if (d[i]) p.emplace(monomial(0, static_cast<int>(i)), d[i]);
    return p;
}

Dense dreduce(Dense a, int64_t m) {
    for (int64_t& c : a) c = reduce(c, m);
    trim(a);
    return a;
}

Dense dadd(const Dense& a, const Dense& b, int64_t m) {
    Dense out(std::max(a.size(), b.size()), 0);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = reduce(static_cast<__int128>(i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0), m);
    trim(out);
    return out;
}

Dense dscale(const Dense& a, int64_t c, int64_t m) {
    Dense out(a.size());
    for (size_t i = 0; i < a.size(); ++i) out[i] = mul(a[i], c, m);
    trim(out);
    return out;
}

Dense dsub(const Dense& a, const Dense& b, int64_t m) { return dadd(a, dscale(b, -1, m), m); }

Dense dmul(const Dense& a, const Dense& b, int64_t m) {
    if (a.empty() || b.empty()) return {};
    Dense out(a.size() + b.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j) out[i + j] = reduce(static_cast<__int128>(out[i + j]) + static_cast<__int128>(a[i]) * b[j], m);
    trim(out);
    return out;
}

// a^-1 modulo m; 0 when a is not a unit.
int64_t inverse(int64_t a, int64_t m) {
    __int128 r0 = m, r1 = ((a % m) + m) % m, t0 = 0, t1 = 1;
    while (r1 != 0) {
        const __int128 q = r0 / r1;
        __int128 r2 = r0 - q * r1, t2 = t0 - q * t1;
        r0 = r1;
        r1 = r2;
        t0 = t1;
        t1 = t2;
    }
    if (r0 != 1) return 0;
    return reduce(t0, m);
}

// Remainder of a by b modulo m (lc(b) a unit), the quotient into q.
Dense dqr(Dense a, const Dense& b, int64_t m, Dense* q) {
    const int db = static_cast<int>(b.size()) - 1;
    const int64_t inv = inverse(b.back(), m);
    q->assign(a.size() >= b.size() ? a.size() - b.size() + 1 : 0, 0);
    for (int i = static_cast<int>(a.size()) - 1; i >= db; --i) {
        const int64_t c = mul(a[static_cast<size_t>(i)], inv, m);
        if (!c) continue;
        (*q)[static_cast<size_t>(i - db)] = c;
        for (int j = 0; j <= db; ++j) {
            int64_t& t = a[static_cast<size_t>(i - db + j)];
            t = reduce(static_cast<__int128>(t) - static_cast<__int128>(c) * b[static_cast<size_t>(j)], m);
        }
    }
    trim(a);
    trim(*q);
    return a;
}

// s*a + t*b = 1 modulo the prime P; false when a and b are not coprime.
bool egcd(const Dense& a, const Dense& b, int64_t P, Dense* s, Dense* t) {
    Dense r0 = dreduce(a, P), r1 = dreduce(b, P);
    Dense s0{1}, s1, t0, t1{1};
    while (!r1.empty()) {
        Dense q;
        Dense r2 = dqr(r0, r1, P, &q);
        Dense s2 = dsub(s0, dmul(q, s1, P), P);
        Dense t2 = dsub(t0, dmul(q, t1, P), P);
        r0 = std::move(r1);
        r1 = std::move(r2);
        s0 = std::move(s1);
        s1 = std::move(s2);
        t0 = std::move(t1);
        t1 = std::move(t2);
    }
    if (r0.size() != 1) return false;
    const int64_t inv = inverse(r0[0], P);
    *s = dscale(s0, inv, P);
    *t = dscale(t0, inv, P);
    return true;
}

// s*a + t*b = 1 modulo m = P^l (deg s < deg b), lifted digit by digit from
// the solution modulo P.
bool eea_lift(const Dense& a, const Dense& b, int64_t P, int64_t m, Dense* s, Dense* t) {
    Dense s0, t0;
    if (!egcd(a, b, P, &s0, &t0)) return false;
    *s = s0;
    *t = t0;
    for (int64_t M = P; M < m; M *= P) {
        const int64_t MP = M * P;
        Dense e = dsub(dsub(Dense{1}, dmul(*s, a, MP), MP), dmul(*t, b, MP), MP);
        Dense c(e.size());
        for (size_t i = 0; i < e.size(); ++i) c[i] = reduce(e[i] / M, P);
        trim(c);
        Dense q;
        Dense sigma = dqr(dmul(s0, c, P), b, P, &q);
        Dense tau = dadd(dmul(t0, c, P), dmul(q, a, P), P);
        *s = dadd(*s, dscale(sigma, M, m), m);
        *t = dadd(*t, dscale(tau, M, m), m);
    }
    return true;
}

// a - b1*c1 - b2*c2 modulo m: what a pair of Diophantine terms leaves.
Poly alg_a_minus_sum_bi_times_ci_mod(const Poly& a, const Poly& b1, const Poly& c1, const Poly& b2, const Poly& c2,
                                     int64_t m) {
    return sub(sub(a, mul(b1, c1, m), m), mul(b2, c2, m), m);
}

// The leading coefficient lc with the point's values put in for the
// variables after j, reduced modulo m, imposed on u in variable 0.
Poly alg_mvh_modify_lc(const Poly& lc, const std::vector<int64_t>& point, int64_t m, int j, const Poly& u) {
    Poly l = reduced(lc, m);
    for (int i = static_cast<int>(point.size()); i > j; --i) l = alg_mvh_substitute_mod(l, i, point[static_cast<size_t>(i - 1)], m);
    return alg_replace_leading_coefficient(u, 0, l);
}

// Solutions of sigma*W1 + tau*U1 = c with deg sigma < deg U1, modulo m and
// the ideal of the point's first variables; the univariate solutions for
// each power of variable 0 are kept.
class Diophant {
public:
    Diophant(const Poly& U0, const Poly& W0, const std::vector<int64_t>& point, int D, int64_t P, int64_t m)
        : u0_(dense_of(U0)), w0_(dense_of(W0)), point_(point), d_(D), m_(m) {
        ok_ = eea_lift(w0_, u0_, P, m, &s_, &t_);
    }
    bool ok() const { return ok_; }

    void multivariate_diophant(const Poly& U1, const Poly& W1, const Poly& c, int j, Poly* sigma, Poly* tau) {
        sigma->clear();
        tau->clear();
        if (j == 0) {
            for (const auto& [k, coef] : c) {
                const auto& [se, te] = alg_cl_univariate_diophant(exponent(k, 0));
                *sigma = add(*sigma, scale(se, coef, m_), m_);
                *tau = add(*tau, scale(te, coef, m_), m_);
            }
            return;
        }
        const int64_t v = point_[static_cast<size_t>(j - 1)];
        const Poly u = alg_mvh_substitute_mod(U1, j, v, m_);
        const Poly w = alg_mvh_substitute_mod(W1, j, v, m_);
        multivariate_diophant(u, w, alg_mvh_substitute_mod(c, j, v, m_), j - 1, sigma, tau);
        Poly e = alg_a_minus_sum_bi_times_ci_mod(c, *sigma, W1, *tau, U1, m_);
        for (int k = 1; k <= d_ && !is_zero(e); ++k) {
            CASBreakCheck0();
            const Poly cc = alg_mvf_taylorcoeff(e, j, v, k, m_);
            if (is_zero(cc)) continue;
            Poly ds, dt;
            multivariate_diophant(u, w, cc, j - 1, &ds, &dt);
            const Poly mono = shifted_power(j, v, k, m_);
            ds = mul(ds, mono, m_);
            dt = mul(dt, mono, m_);
            *sigma = add(*sigma, ds, m_);
            *tau = add(*tau, dt, m_);
            e = alg_a_minus_sum_bi_times_ci_mod(e, ds, W1, dt, U1, m_);
        }
    }

private:
    // s*W0 + t*U0 = x^e modulo m with deg s < deg U0, from the extended
    // Euclidean pair; kept per e.
    const std::pair<Poly, Poly>& alg_cl_univariate_diophant(int e) {
        auto it = base_.find(e);
        if (it != base_.end()) return it->second;
        Dense xe(static_cast<size_t>(e) + 1, 0);
        xe[static_cast<size_t>(e)] = 1;
        Dense q;
        Dense sigma = dqr(dmul(s_, xe, m_), u0_, m_, &q);
        Dense tau = dadd(dmul(t_, xe, m_), dmul(q, w0_, m_), m_);
        return base_.emplace(e, std::make_pair(poly_of(sigma), poly_of(tau))).first->second;
    }

    Dense u0_, w0_, s_, t_;
    std::vector<int64_t> point_;
    int d_;
    int64_t m_;
    bool ok_ = false;
    std::map<int, std::pair<Poly, Poly>> base_;
};

} // namespace

bool multivariate_hensel(const Poly& A, const Poly& U0, const Poly& W0, const Poly& lcU, const Poly& lcW,
                     const std::vector<int64_t>& point, int64_t P, int64_t m, Poly* U, Poly* W) {
    const int n = static_cast<int>(point.size());
    // images[j]: A with the variables after j set to their values.
    std::vector<Poly> images(static_cast<size_t>(n) + 1);
    images[static_cast<size_t>(n)] = reduced(A, m);
    for (int j = n; j >= 1; --j)
        images[static_cast<size_t>(j - 1)] = alg_mvh_substitute_mod(images[static_cast<size_t>(j)], j, point[static_cast<size_t>(j - 1)], m);
    const int D = max_degree(A, 1);
    Diophant diophant(U0, W0, point, D, P, m);
    if (!diophant.ok()) return false;
    *U = reduced(U0, m);
    *W = reduced(W0, m);
    for (int j = 1; j <= n; ++j) {
        const Poly U1 = *U;
        const Poly W1 = *W;
        *U = alg_mvh_modify_lc(lcU, point, m, j, *U);
        *W = alg_mvh_modify_lc(lcW, point, m, j, *W);
        const Poly& Aj = images[static_cast<size_t>(j)];
        const int64_t v = point[static_cast<size_t>(j - 1)];
        Poly e = sub(Aj, mul(*U, *W, m), m);
        const int q = degree(Aj, j);
        for (int k = 1; k <= q && !is_zero(e); ++k) {
            CASBreakCheck0();
            const Poly c = alg_mvf_taylorcoeff(e, j, v, k, m);
            if (is_zero(c)) continue;
            Poly s, t;
            diophant.multivariate_diophant(U1, W1, c, j - 1, &s, &t);
            const Poly mono = shifted_power(j, v, k, m);
            *U = add(*U, mul(s, mono, m), m);
            *W = add(*W, mul(t, mono, m), m);
            e = sub(Aj, mul(*U, *W, m), m);
        }
    }
    // The lifted pair is a factorisation only when it multiplies out exactly.
    try {
        return is_zero(sub(A, mul(*U, *W, 0), 0));
    } catch (const Overflow&) {
        return false;
    }
}

} // namespace sparse_poly
