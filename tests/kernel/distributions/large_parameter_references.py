#!/usr/bin/env python3
"""Reference values of large_parameter_test.cpp: distributions at large
parameters and far in their tails, computed with the standard library only
(decimal at 60 digits, fractions and integers), each in two independent
ways that must agree to 40 digits before a value is printed:

- P(a, x) and Q(a, x) of the incomplete gamma functions: the power series
  of P and the continued fraction of Q (modified Lentz), checked by
  P + Q = 1; a Poisson probability also by summing its terms outwards from
  the mode and dividing by the sum of all of them (no gamma function at all);
- ln Gamma by Stirling's series after shifting the argument above 60;
- the regularised incomplete beta function (t and F tails): its continued
  fraction against its hypergeometric power series; for whole degrees of
  freedom the t tail also by the finite closed form;
- quantiles by bisection on those, to 45 digits;
- hypergeometric probabilities by the ratio of neighbouring terms summed
  outwards from the mode and divided by the sum of all, against exact
  binomial coefficients (math.comb) where they are small enough.

Run:  python3 large_parameter_references.py   (about three minutes)
"""

import math
from decimal import Decimal as D, getcontext, localcontext
from fractions import Fraction

getcontext().prec = 60
AGREE = D(10) ** -40
EPS = D(10) ** -58


def pi():
    with localcontext() as c:
        c.prec += 10

        def arctan_inv(n):
            x = D(n)
            s, t, k, sign = D(0), 1 / x, 1, 1
            while t / k > D(10) ** -(c.prec + 2):
                s += sign * t / k
                t /= x * x
                k += 2
                sign = -sign
            return s

        return +(16 * arctan_inv(5) - 4 * arctan_inv(239))


PI = pi()


def bernoulli(n):
    a = [Fraction(0)] * (n + 1)
    b = []
    for m in range(n + 1):
        a[m] = Fraction(1, m + 1)
        for j in range(m, 0, -1):
            a[j - 1] = j * (a[j - 1] - a[j])
        b.append(a[0])
    return b


B = bernoulli(60)


def lgamma(a):
    a = D(a)
    shift = D(0)
    while a < 60:
        shift += a.ln()
        a += 1
    s = (a - D("0.5")) * a.ln() - a + (2 * PI).ln() / 2
    power = a
    for j in range(1, 28):
        s += D(B[2 * j].numerator) / D(B[2 * j].denominator) / (2 * j * (2 * j - 1)) / power
        power *= a * a
    return s - shift


def gamma_front(a, x):
    """x^a e^-x / Gamma(a)."""
    return (a * x.ln() - x - lgamma(a)).exp()


def gamma_p_series(a, x):
    term = 1 / a
    s = term
    n = 1
    while term > s * EPS:
        term *= x / (a + n)
        s += term
        n += 1
    return gamma_front(a, x) * s


def gamma_q_fraction(a, x):
    tiny = D(10) ** -300
    b = x + 1 - a
    c = 1 / tiny
    d = 1 / (b if b != 0 else tiny)
    h = d
    i = 1
    while True:
        an = -i * (i - a)
        b += 2
        d = an * d + b
        d = d if d != 0 else tiny
        c = b + an / c
        c = c if c != 0 else tiny
        d = 1 / d
        delta = d * c
        h *= delta
        i += 1
        # Below x = a the first partial denominators are negative and a
        # step may leave h unchanged by chance: converged only past them.
        if abs(delta - 1) < EPS and i > (a - x) / 2 + 10:
            return gamma_front(a, x) * h


def gamma_pq(a, x):
    """(P, Q) of the incomplete gamma functions, checked by P + Q = 1 where
    the fraction is stable (x >= a); below a (where its first partial
    denominators are negative and it cancels) a whole a is checked against
    the Poisson terms instead: P(a, x) = P(Poisson(x) >= a)."""
    a, x = D(a), D(x)
    p = gamma_p_series(a, x)
    if x >= a:
        q = gamma_q_fraction(a, x)
        assert abs(p + q - 1) < AGREE, (a, x, p + q - 1)
        return p, q
    assert a == a.to_integral_value(), ("no second way", a, x)
    _, _, above = poisson_by_terms(x, int(a) - 1)
    if p > D(10) ** -18:
        agree(p, above, ("gamma by terms", a, x))
    return p, 1 - p


def agree(u, v, what):
    assert abs(u - v) <= AGREE * abs(u), (what, u, v)
    return u


def poisson_by_terms(lam, k):
    """P(X <= k), P(X = k) and P(X > k) from the terms around the mode,
    normalised by their total."""
    lam = D(lam)
    mode = int(lam)
    below = D(0)
    total = D(1)
    at_k = D(1) if k == mode else None
    if k >= mode:
        below = D(1)
    r = D(1)
    j = mode
    while j > 0:
        r *= D(j) / lam
        j -= 1
        total += r
        if j <= k:
            below += r
        if j == k:
            at_k = r
        if r < total * EPS and j < k:
            break
    above = D(0)
    r = D(1)
    j = mode
    while True:
        j += 1
        r *= lam / j
        total += r
        if j <= k:
            below += r
        else:
            above += r
        if j == k:
            at_k = r
        if r < total * EPS and j > k and r < above * EPS:
            break
    return below / total, (at_k or D(0)) / total, above / total


def poisson_cdf(k, lam):
    _, q = gamma_pq(k + 1, lam)
    by_terms, _, _ = poisson_by_terms(lam, k)
    # A far tail is not summed by the terms' walk to 40 digits of itself.
    if q > D(10) ** -18:
        agree(q, by_terms, ("poisson", k, lam))
    return q


def poisson_upper(k, lam):
    """P(X >= k)."""
    p, _ = gamma_pq(k, lam)
    return p


def poisson_pdf(k, lam):
    lam = D(lam)
    direct = (k * lam.ln() - lam - lgamma(D(k + 1))).exp()
    _, by_terms, _ = poisson_by_terms(lam, k)
    return agree(direct, by_terms, ("poisson pdf", k, lam))


def chi_cdf(lower, upper, df):
    a = D(df) / 2
    if upper is None:
        return gamma_pq(a, D(lower) / 2)[1]
    pl = gamma_pq(a, D(lower) / 2)[0] if lower else D(0)
    return gamma_pq(a, D(upper) / 2)[0] - pl


def erfc_series(y):
    """1 - erf(y) from the power series of erf, carried with enough digits
    for the cancellation (about y^2/ln 10 of them)."""
    with localcontext() as c:
        c.prec = 80 + int(y * y / D(10).ln()) * 2
        y = +y
        term = y
        total = D(0)
        n = 0
        while abs(term) > D(10) ** -(c.prec + 5) * abs(total) or n < 3:
            total += term / (2 * n + 1)
            n += 1
            term *= -y * y / n
        return +(1 - 2 / pi_at(c.prec).sqrt() * total)


def pi_at(prec):
    with localcontext() as c:
        c.prec = prec + 10
        # Gauss-Legendre
        a, b, t, p = D(1), 1 / D(2).sqrt(), D("0.25"), D(1)
        for _ in range(int(math.log2(prec)) + 3):
            an = (a + b) / 2
            b = (a * b).sqrt()
            t -= p * (a - an) ** 2
            a = an
            p *= 2
        return +((a + b) ** 2 / (4 * t))


def normal_tail(z):
    """P(Z > z) for z > 0 by the continued fraction of Q(1/2, z^2/2)."""
    z = D(z)
    return gamma_q_fraction(D("0.5"), z * z / 2) / 2


def normal_quantile(p):
    """z > 0 with P(Z > z) = p; the tail at z also from the series of erf."""
    z = quantile(normal_tail, D(p), 0, 60)
    agree(normal_tail(z), erfc_series(z / D(2).sqrt()) / 2, ("normal", p))
    return z


# ---- incomplete beta ---------------------------------------------------------

def beta_front(a, b, x):
    return (a * x.ln() + b * (1 - x).ln() - (lgamma(a) + lgamma(b) - lgamma(a + b))).exp()


def beta_fraction(a, b, x):
    tiny = D(10) ** -300
    c, d = D(1), 1 - (a + b) * x / (a + 1)
    d = 1 / (d if d != 0 else tiny)
    h = d
    m = 1
    while True:
        m2 = 2 * m
        aa = m * (b - m) * x / ((a + m2 - 1) * (a + m2))
        d = 1 + aa * d
        d = 1 / (d if d != 0 else tiny)
        c = 1 + aa / c
        h *= d * c
        aa = -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1))
        d = 1 + aa * d
        d = 1 / (d if d != 0 else tiny)
        c = 1 + aa / c
        delta = d * c
        h *= delta
        m += 1
        if abs(delta - 1) < EPS:
            return beta_front(a, b, x) * h / a


def beta_series(a, b, x):
    """x^a (1-x)^b / (a B(a,b)) * 2F1(a+b, 1; a+1; x)."""
    term = D(1)
    s = D(1)
    n = 0
    while term > s * EPS:
        term *= (a + b + n) / (a + 1 + n) * x
        s += term
        n += 1
    return beta_front(a, b, x) * s / a


def incbeta(a, b, x):
    """I_x(a, b) for x below the mean, two ways."""
    a, b, x = D(a), D(b), D(x)
    u = beta_fraction(a, b, x)
    v = beta_series(a, b, x)
    return agree(u, v, ("incbeta", a, b, x))


def t_tail_closed(t, df):
    """P(T > t), whole df, by the finite closed form."""
    t = D(t)
    theta = arctan(t / D(df).sqrt())
    c2 = cos(theta) ** 2
    s_ = sin(theta)
    if df % 2 == 1:
        total = D(0)
        term = s_ * cos(theta)
        if df > 1:
            total = term
            for k in range(1, (df - 3) // 2 + 1):
                term *= D(2 * k) / (2 * k + 1) * c2
                total += term
        return D("0.5") - (theta + total) / PI
    total = D(1)
    term = D(1)
    for k in range(1, (df - 2) // 2 + 1):
        term *= D(2 * k - 1) / (2 * k) * c2
        total += term
    return D("0.5") - s_ * total / 2


def arctan(x):
    # arctan by argument halving and the series
    with localcontext() as c:
        c.prec += 10
        halvings = 0
        while abs(x) > D("0.1"):
            x = x / (1 + (1 + x * x).sqrt())
            halvings += 1
        s, term, k = D(0), x, 1
        while abs(term) / k > D(10) ** -(c.prec + 2):
            s += term / k
            term *= -x * x
            k += 2
        return +(s * 2 ** halvings)


def sin(x):
    with localcontext() as c:
        c.prec += 10
        s, term, k = D(0), x, 1
        while abs(term) > D(10) ** -(c.prec + 2):
            s += term
            term *= -x * x / ((k + 1) * (k + 2))
            k += 2
        return +s


def cos(x):
    with localcontext() as c:
        c.prec += 10
        s, term, k = D(0), D(1), 0
        while abs(term) > D(10) ** -(c.prec + 2):
            s += term
            term *= -x * x / ((k + 1) * (k + 2))
            k += 2
        return +s


def t_tail(t, df):
    t, dfd = D(t), D(df)
    tail = incbeta(dfd / 2, D("0.5"), dfd / (dfd + t * t)) / 2
    # The closed form is 0.5 less a sum near 0.5: 40 digits of it only
    # while the tail keeps 40 of 60.
    if isinstance(df, int) and tail > D(10) ** -18:
        agree(tail, t_tail_closed(t, df), ("t closed", t, df))
    return tail


def f_tail(x, n, d):
    """P(F > x)."""
    x, n, d = D(x), D(n), D(d)
    return incbeta(d / 2, n / 2, d / (d + n * x))


def quantile(tail, p, lo, hi):
    """x in [lo, hi] with tail(x) = p, tail decreasing."""
    p = D(p)
    lo, hi = D(lo), D(hi)
    for _ in range(400):
        mid = (lo + hi) / 2
        if tail(mid) > p:
            lo = mid
        else:
            hi = mid
        if hi - lo < abs(hi) * D(10) ** -45:
            break
    return (lo + hi) / 2


# ---- hypergeometric ------------------------------------------------------------

def hypergeo_by_ratio(lower, upper, n, M, N):
    lo, hi = max(0, n - (N - M)), min(n, M)
    mode = min(max((n + 1) * (M + 1) // (N + 2), lo), hi)
    total = D(1)
    inside = D(1) if lower <= mode <= upper else D(0)
    for step in (1, -1):
        r = D(1)
        k = mode
        while lo <= k + step <= hi:
            if step == 1:
                r *= D((M - k) * (n - k)) / D((k + 1) * (N - M - n + k + 1))
            else:
                r *= D(k * (N - M - n + k)) / D((M - k + 1) * (n - k + 1))
            k += step
            total += r
            if lower <= k <= upper:
                inside += r
            beyond = k > upper if step == 1 else k < lower
            if r < total * EPS and (beyond or r < inside * EPS):
                break
    return inside / total


def hypergeo_exact(lower, upper, n, M, N):
    num = sum(math.comb(M, k) * math.comb(N - M, n - k) for k in range(max(lower, 0), min(upper, n, M) + 1))
    with localcontext() as c:
        c.prec = 80
        return +(D(num) / D(math.comb(N, n)))


def hypergeo_cdf(lower, upper, n, M, N, exact=True):
    u = hypergeo_by_ratio(lower, upper, n, M, N)
    if exact:
        agree(u, hypergeo_exact(lower, upper, n, M, N), ("hypergeo", lower, upper, n, M, N))
    return u


def poisson_inverse(alpha, lam, guess):
    """The smallest x with P(X <= x) >= alpha, checked at guess and guess - 1."""
    alpha = D(alpha)
    assert poisson_cdf(guess, lam) >= alpha > poisson_cdf(guess - 1, lam)
    return D(guess)


def binomial_inverse(alpha, n, p):
    """The same for the binomial, by exact sums of whole binomial coefficients."""
    alpha = Fraction(alpha)
    p = Fraction(p)
    total = Fraction(0)
    for x in range(n + 1):
        total += math.comb(n, x) * p ** x * (1 - p) ** (n - x)
        if total >= alpha:
            return D(x)


def hypergeo_inverse(alpha, n, M, N, exact=True):
    """The smallest x with P(X <= x) >= alpha, checked on both sides of x."""
    alpha = D(alpha)
    lo, hi = max(0, n - (N - M)), min(n, M)
    while hi > lo:
        mid = (lo + hi) // 2
        if hypergeo_by_ratio(0, mid, n, M, N) >= alpha:
            hi = mid
        else:
            lo = mid + 1
    assert hypergeo_cdf(0, lo, n, M, N, exact) >= alpha
    assert lo == 0 or hypergeo_cdf(0, lo - 1, n, M, N, exact) < alpha
    return D(lo)


# ---- the cases -------------------------------------------------------------------

def show(v):
    v = +v
    return "{:.20E}".format(v) if v != 0 else "0"


def table(name, rows):
    print("// %s" % name)
    for args, value in rows:
        print('    {{%s}, "%s"},' % (", ".join('"%s"' % a for a in args), show(value)))


def main():
    table("poissonCDf(upper, lambda)", [
        ((str(k), str(lam)), poisson_cdf(k, lam)) for k, lam in [
            (10000, 10000), (100000, 100000), (1000000, 1000000), (10 ** 9, 10 ** 9),
            (9440, 10000), (9200, 10000), (994400, 1000000), (992000, 1000000),
            (999820000, 10 ** 9), (999750000, 10 ** 9), (10150, 10000), (1001000, 1000000)]])
    table("poissonCDf(lower, 10^10, lambda): upper tails", [
        ((str(k), str(lam)), poisson_upper(k, lam)) for k, lam in [
            (10570, 10000), (10800, 10000), (1005700, 1000000), (1008000, 1000000),
            (1000180000, 10 ** 9), (1000250000, 10 ** 9)]])
    table("poissonPDf(x, lambda)", [
        ((str(k), str(lam)), poisson_pdf(k, lam)) for k, lam in [
            (10000, 10000), (1000000, 1000000), (10 ** 9, 10 ** 9), (1004000, 1000000), (25, 30)]])
    table("chiCDf(lower, upper, df); upper None is the tail beyond lower", [
        ((str(lo), str(up), str(df)), chi_cdf(lo, up, df)) for lo, up, df in [
            (0, 10000, 10000), (0, 100000, 100000), (0, 10 ** 6, 10 ** 6), (0, 10 ** 9, 10 ** 9),
            (0, 8000, 10000), (0, 7500, 10000), (0, 992000, 10 ** 6), (0, 999750000, 10 ** 9),
            (10500, 11000, 10000)]] + [
        ((str(lo), "None", str(df)), chi_cdf(lo, None, df)) for lo, df in [
            (11700, 10000), (12500, 10000), (1008000, 10 ** 6), (1000300000, 10 ** 9),
            (35, 1), (60, 1), (45, 5), (80, 5)]])
    table("invNormCDf(tail, area, 1, 0)", [
        (("L", "1E-8"), -normal_quantile("1E-8")), (("L", "1E-15"), -normal_quantile("1E-15")),
        (("R", "1E-15"), normal_quantile("1E-15")), (("L", "1E-30"), -normal_quantile("1E-30")),
        (("L", "1E-300"), -normal_quantile("1E-300")), (("R", "0.999999999999"), -normal_quantile("1E-12")),
        (("C", "0.999999999999"), normal_quantile("5E-13")), (("L", "0.975"), normal_quantile("0.025")),
        (("L", "0.3"), -normal_quantile("0.3"))])
    table("invChiCDf(p, df): the x beyond which the tail is p", [
        ((p, str(df)), quantile(lambda x: chi_cdf(x, None, df), D(p), 0, 1000)) for p, df in [
            ("1E-8", 1), ("1E-15", 1), ("1E-8", 10), ("1E-15", 10), ("0.05", 3)]] + [
        ((p, str(df)), quantile(lambda x: chi_cdf(x, None, df), D(p), df // 2, 2 * df)) for p, df in [
            ("0.5", 10000), ("1E-8", 10000), ("1E-15", 10000)]])
    table("tCDf tail P(T > t)", [
        ((t, str(df)), t_tail(t, df)) for t, df in [
            ("31830988.62", 1), ("1000", 2), ("50", 5), ("9", 30), ("3", 1)]])
    table("invTCDf(p, df): the t beyond which the tail is p", [
        ((p, str(df)), quantile(lambda t: t_tail(t, df), D(p), 0, 1E16)) for p, df in [
            ("1E-8", 1), ("1E-10", 1), ("1E-15", 1), ("1E-8", 2), ("1E-15", 2), ("1E-8", 5),
            ("1E-15", 5), ("1E-8", 30), ("0.025", 10000)]])
    table("invFCDf(p, n, d): the x beyond which the tail is p", [
        ((p, str(n), str(d)), quantile(lambda x: f_tail(x, n, d), D(p), 0, 1E18)) for p, n, d in [
            ("1E-8", 1, 1), ("1E-8", 5, 10), ("1E-12", 5, 10)]])
    table("hypergeoCDf(lower, upper, n, M, N)", [
        ((str(a) for a in args), hypergeo_cdf(*args)) for args in [
            (0, 5000, 10000, 10000, 100000), (0, 2000, 4000, 4000, 100000), (0, 1000, 10000, 10000, 100000),
            (1030, 10 ** 6, 10000, 10000, 100000), (100, 140, 4000, 4000, 100000), (0, 3, 10, 30, 50)]] + [
        ((str(a) for a in args), hypergeo_cdf(*args, exact=False)) for args in [
            (0, 250000, 500000, 500000, 1000000), (0, 249000, 500000, 500000, 1000000),
            (251200, 500000, 500000, 500000, 1000000)]])
    table("invPoissonCDf(alpha, lambda)", [
        ((a, str(lam)), poisson_inverse(a, lam, x)) for a, lam, x in [
            ("1E-10", 10 ** 6, 993645), ("0.5", 10 ** 9, 10 ** 9), ("0.9999999999", 10 ** 4, 10643)]])
    table("invBinomialCDf(alpha, n, p)", [
        ((a, str(n), p), binomial_inverse(a, n, p)) for a, n, p in [("1E-10", 1000, "0.5"), ("0.999", 10000, "0.3")]])
    table("invHypergeo(alpha, n, M, N)", [
        ((a, str(n), str(M), str(N)), hypergeo_inverse(a, n, M, N, N <= 100000)) for a, n, M, N in [
            ("0.5", 10000, 10000, 100000), ("1E-10", 10000, 10000, 100000), ("0.999999", 4000, 4000, 100000),
            ("0.5", 500000, 500000, 1000000), ("1E-15", 500000, 500000, 1000000)]])


if __name__ == "__main__":
    main()
