#!/usr/bin/env python3
"""Prints the coefficient table of IncGamUniform.cpp: the Taylor
coefficients in eta of the terms c_k(eta) of the uniform asymptotic
expansion of the incomplete gamma functions,

    Q(a, x) = erfc(eta*sqrt(a/2))/2 + exp(-a*eta^2/2)/sqrt(2*pi*a) * sum c_k(eta)/a^k,

with lambda = x/a = 1 + mu and eta^2/2 = mu - ln(1 + mu). Exact rational
arithmetic (fractions), standard library only:

- mu as a series in eta, by reverting eta = mu*sqrt(2*(mu - ln(1 + mu))/mu^2);
- c_0 = 1/mu - 1/eta;
- c_k = (1/eta)*dc_{k-1}/deta + (-1)^k g_k/mu, with g_k the coefficients of
  Stirling's series Gamma(z) ~ sqrt(2*pi/z)*(z/e)^z * sum g_k/z^k.

The pole 1/eta of each step cancels exactly (asserted). Each derivative
costs two orders of the series, so the series is carried far enough for the
ten rows of twenty powers the table keeps. Run: python3 make_uniform_coefficients.py
"""

from decimal import Decimal, getcontext
from fractions import Fraction

TERMS = 10
POWERS = 20
ORDER = POWERS + 2 * TERMS + 2


def mul(a, b, n=ORDER):
    r = [Fraction(0)] * n
    for i, x in enumerate(a[:n]):
        if x:
            for j, y in enumerate(b[: n - i]):
                r[i + j] += x * y
    return r


def reciprocal(a, n=ORDER):
    r = [Fraction(0)] * n
    r[0] = 1 / a[0]
    for k in range(1, n):
        r[k] = -sum(a[j] * r[k - j] for j in range(1, k + 1)) / a[0]
    return r


def square_root(a, n=ORDER):
    """sqrt of a series with a[0] = 1."""
    r = [Fraction(0)] * n
    r[0] = Fraction(1)
    for k in range(1, n):
        r[k] = (a[k] - sum(r[j] * r[k - j] for j in range(1, k))) / 2
    return r


def compose(f, g, n=ORDER):
    """f(g(eta)) for g without a constant term."""
    r = [Fraction(0)] * n
    p = [Fraction(1)] + [Fraction(0)] * (n - 1)
    for k in range(n):
        if k:
            p = mul(p, g, n)
        if f[k]:
            for i in range(n):
                r[i] += f[k] * p[i]
    return r


def bernoulli(n):
    a = [Fraction(0)] * (n + 1)
    b = []
    for m in range(n + 1):
        a[m] = Fraction(1, m + 1)
        for j in range(m, 0, -1):
            a[j - 1] = j * (a[j - 1] - a[j])
        b.append(a[0])
    return b


def stirling_g(count):
    """g_0 .. g_count: exp(sum B_2j/(2j(2j-1)) w^(2j-1)) in powers of w = 1/z."""
    b = bernoulli(2 * count + 2)
    s = [Fraction(0)] * (count + 1)
    for j in range(1, count // 2 + 2):
        if 2 * j - 1 <= count:
            s[2 * j - 1] = b[2 * j] / (2 * j * (2 * j - 1))
    result = [Fraction(1)] + [Fraction(0)] * count
    term = [Fraction(1)] + [Fraction(0)] * count
    for n in range(1, count + 1):
        term = [t / n for t in mul(term, s, count + 1)]
        result = [result[i] + term[i] for i in range(count + 1)]
    return result


def coefficients():
    # eta/mu = sqrt(2*sum_{j>=2} (-1)^j mu^(j-2)/j)
    h = square_root([Fraction(2 * (-1) ** j, j) for j in range(2, ORDER + 2)])
    eta_of_mu = [Fraction(0)] + h[: ORDER - 1]
    mu = [Fraction(0), Fraction(1)] + [Fraction(0)] * (ORDER - 2)
    while True:
        c = compose(eta_of_mu, mu)
        diff = [c[i] - (1 if i == 1 else 0) for i in range(ORDER)]
        k = next((i for i in range(ORDER) if diff[i]), None)
        if k is None:
            break
        mu[k] -= diff[k]
    # 1/mu = 1/eta + regular part
    inv = reciprocal(mu[1:] + [Fraction(0)])
    assert inv[0] == 1
    regular = inv[1:]
    g = stirling_g(TERMS)
    rows = [regular[: ORDER - 1]]
    for k in range(1, TERMS):
        prev = rows[-1]
        pole = prev[1] + (-1) ** k * g[k]
        assert pole == 0, (k, pole)
        row = [(i + 2) * prev[i + 2] if i + 2 < len(prev) else Fraction(0) for i in range(len(prev) - 2)]
        row = [row[i] + (-1) ** k * g[k] * regular[i] for i in range(len(row))]
        rows.append(row)
    return rows


def literal(v):
    if v == 0:
        return "0"
    getcontext().prec = 40
    text = "{:.14E}".format(Decimal(v.numerator) / Decimal(v.denominator))
    mantissa, exponent = text.split("E")
    if "." in mantissa:
        mantissa = mantissa.rstrip("0").rstrip(".")
    e = int(exponent)
    return mantissa if e == 0 else "%sE%d" % (mantissa, e)


def main():
    rows = coefficients()
    for k in range(TERMS):
        assert len(rows[k]) >= POWERS
        print("    // c%d" % k)
        values = [literal(rows[k][n]) for n in range(POWERS)]
        for i in range(0, POWERS, 4):
            print("    " + " ".join('K("%s"),' % v for v in values[i : i + 4]))


if __name__ == "__main__":
    main()
