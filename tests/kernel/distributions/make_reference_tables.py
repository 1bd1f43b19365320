#!/usr/bin/env python3
"""Writes reference_tables.inc: densities, cumulative probabilities,
quantiles and special-function values computed with mpmath at 40 digits,
as an independent check of the kernel's decimal methods.

Run from this folder:  python3 make_reference_tables.py
The cases are fixed (no randomness), so a rerun writes the same file.
"""

import os

from mpmath import (mp, mpf, binomial, betainc, erf, erfc, erfinv, exp, factorial, gamma, gammainc,
                    log, loggamma, ncdf, pi, sqrt)

mp.dps = 40

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "reference_tables.inc")


def s(v):
    """Exact decimal text of an argument (as the test feeds it)."""
    return str(v)


def r(v):
    return mp.nstr(mpf(v), 20, min_fixed=-5, max_fixed=25, strip_zeros=True) if v != 0 else "0"


def root(f, lo, hi):
    """The x in [lo, hi] with f(x) = 0, f increasing or decreasing."""
    flo = f(lo)
    for _ in range(200):
        mid = (lo + hi) / 2
        fm = f(mid)
        if (fm > 0) == (flo > 0):
            lo, flo = mid, fm
        else:
            hi = mid
    return (lo + hi) / 2


# ---- distributions ---------------------------------------------------------

def norm_pdf(x, sd, mu):
    return exp(-((x - mu) / sd) ** 2 / 2) / (sd * sqrt(2 * pi))


def norm_cdf(lo, hi, sd, mu):
    return ncdf(hi, mu, sd) - ncdf(lo, mu, sd)


def t_pdf(x, df):
    return gamma((df + 1) / 2) / (sqrt(df * pi) * gamma(df / 2)) * (1 + x * x / df) ** (-(df + 1) / 2)


def t_upper(x, df):
    """P(T > x)."""
    tail = betainc(df / 2, mpf(1) / 2, 0, df / (df + x * x), regularized=True) / 2
    return tail if x >= 0 else 1 - tail


def t_cdf(lo, hi, df):
    return t_upper(lo, df) - t_upper(hi, df)


def chi_pdf(x, df):
    k = mpf(df) / 2
    return x ** (k - 1) * exp(-x / 2) / (2 ** k * gamma(k))


def chi_lower(x, df):
    return gammainc(mpf(df) / 2, 0, x / 2, regularized=True) if x > 0 else mpf(0)


def chi_cdf(lo, hi, df):
    return chi_lower(hi, df) - chi_lower(max(lo, 0), df)


def f_pdf(x, n, d):
    n, d = mpf(n), mpf(d)
    return (sqrt((n * x) ** n * d ** d / (n * x + d) ** (n + d)) /
            (x * gamma(n / 2) * gamma(d / 2) / gamma((n + d) / 2)))


def f_lower(x, n, d):
    n, d = mpf(n), mpf(d)
    return betainc(n / 2, d / 2, 0, n * x / (n * x + d), regularized=True) if x > 0 else mpf(0)


def f_cdf(lo, hi, n, d):
    return f_lower(hi, n, d) - f_lower(max(lo, 0), n, d)


def bino_pdf(x, n, p):
    return binomial(n, x) * p ** x * (1 - p) ** (n - x)


def bino_cdf(x, n, p):
    return sum(bino_pdf(k, n, p) for k in range(0, x + 1))


def poisson_pdf(x, lam):
    return exp(-lam) * lam ** x / factorial(x)


def poisson_cdf(x, lam):
    return gammainc(x + 1, lam, mp.inf, regularized=True)


def geo_pdf(x, p):
    return p * (1 - p) ** (x - 1)


def geo_cdf(x, p):
    return 1 - (1 - p) ** x


def hyp_pdf(x, n, M, N):
    if x < 0 or x > M or n - x < 0 or n - x > N - M:
        return mpf(0)
    return binomial(M, x) * binomial(N - M, n - x) / binomial(N, n)


def smallest(cdf, alpha, start, stop):
    """The smallest x in start..stop with cdf(x) >= alpha, or None when α lies
    so close to a cumulative value that rounding could decide."""
    for x in range(start, stop + 1):
        c = cdf(x)
        if abs(c - alpha) < mpf("1E-9"):
            return None
        if c >= alpha:
            return x
    return None


# ---- the cases ---------------------------------------------------------------

tables = {}


def add(name, args, value):
    tables.setdefault(name, []).append(([s(a) for a in args], r(value)))


for x in ["-6", "-4.5", "-3", "-2", "-1.5", "-0.75", "-0.5", "-0.3", "0", "0.1", "0.49", "0.5", "0.9",
          "1.7", "2.5", "3.99", "4", "5.5", "7", "10", "15.9"]:
    add("erf", [x], erf(mpf(x)))
    add("erfc", [x], erfc(mpf(x)))
for y in ["-0.999", "-0.9", "-0.7", "-0.69", "-0.2", "0.001", "0.3", "0.5", "0.69", "0.7", "0.95", "0.99999"]:
    add("inverf", [y], erfinv(mpf(y)))
for x in ["0.001", "0.1", "0.5", "0.9", "1.5", "2.5", "3", "7.25", "10", "33.3", "100", "512.5", "1000", "12345"]:
    add("lngamma", [x], loggamma(mpf(x)))
for a in ["0.3", "1", "2.5", "7", "14.5", "15", "15.5", "40", "250"]:
    add("lnbetahalf", [a], loggamma(mpf(a)) + loggamma(mpf(1) / 2) - loggamma(mpf(a) + mpf(1) / 2))
for a, x in [("0.5", "0.2"), ("1", "1"), ("2.5", "1"), ("3", "2"), ("3", "10"), ("10", "5"), ("10", "15"),
             ("25", "20"), ("25", "35"), ("100", "90"), ("100", "120"), ("0.3", "4")]:
    add("incgamp", [a, x], gammainc(mpf(a), 0, mpf(x), regularized=True))
    add("incgamc", [a, x], gammainc(mpf(a), mpf(x), mp.inf, regularized=True))
for a, b, x in [("0.5", "0.5", "0.3"), ("1", "1", "0.25"), ("2", "3", "0.3"), ("5", "6", "0.5"),
                ("10", "2", "0.9"), ("0.7", "12", "0.05"), ("30", "40", "0.45"), ("100", "3.5", "0.97"),
                ("3", "200", "0.01"), ("50", "50", "0.6")]:
    add("incbeta", [a, b, x], betainc(mpf(a), mpf(b), 0, mpf(x), regularized=True))
for t, df in [("0", "3"), ("0.5", "1"), ("1", "2"), ("2", "3"), ("2.5", "10"), ("-1.2", "7"), ("3", "30"),
              ("4", "499"), ("4", "500"), ("1.5", "2.5"), ("6", "12"), ("0.2", "150.5"), ("2", "2500000")]:
    add("student", [t, df], t_upper(abs(mpf(t)), mpf(df)))

for x, sd, mu in [("0", "1", "0"), ("0.5", "1", "0"), ("-2.3", "1", "0"), ("5", "2", "1"), ("12", "0.5", "10"),
                  ("-40", "3", "0"), ("1E-3", "1E-3", "0"), ("100", "15", "90"), ("7", "1", "0")]:
    add("nnpp", [x, sd, mu], norm_pdf(mpf(x), mpf(sd), mpf(mu)))
for lo, hi, sd, mu in [("-1", "1", "1", "0"), ("-2", "2", "1", "0"), ("-1E99", "1.5", "1", "0"),
                       ("0.3", "0.4", "1", "0"), ("-0.2", "0.45", "1", "0"), ("2", "3", "1", "0"),
                       ("-5", "-4", "1", "0"), ("6", "7", "1", "0"), ("-3", "1E99", "1", "0"),
                       ("85", "115", "15", "100"), ("0.9", "1.1", "0.1", "1"), ("-30", "-2", "4", "3"),
                       ("1", "9", "1", "0"), ("-0.5", "0.5", "1", "0")]:
    add("nnxp", [lo, hi, sd, mu], norm_cdf(mpf(lo), mpf(hi), mpf(sd), mpf(mu)))
for tail, area, sd, mu in [(-1, "0.975", "1", "0"), (-1, "0.5", "1", "3"), (-1, "0.01", "1", "0"),
                           (-1, "0.999", "2", "5"), (1, "0.05", "1", "0"), (1, "0.3", "10", "100"),
                           (-1, "0.15", "0.5", "-1"), (-1, "0.65", "1", "0"), (-1, "0.8", "1", "0")]:
    p = mpf(area) if tail == -1 else 1 - mpf(area)
    q = root(lambda z: ncdf(z) - p, mpf(-40), mpf(40))
    add("pxn", [str(tail), area, sd, mu], mpf(mu) + mpf(sd) * q)
for area, sd, mu in [("0.95", "1", "0"), ("0.5", "2", "1"), ("0.999", "1", "0")]:
    q = root(lambda z: ncdf(z) - (1 + mpf(area)) / 2, mpf(0), mpf(40))
    add("pxn_centre", [area, sd, mu], mpf(mu) + mpf(sd) * q)

for x, df in [("0", "1"), ("0.5", "3"), ("-2", "5"), ("1.7", "10"), ("4", "2"), ("0.3", "2.5"), ("3", "100"),
              ("10", "4"), ("-1", "750")]:
    add("ntpp", [x, df], t_pdf(mpf(x), mpf(df)))
for lo, hi, df in [("-2", "2", "10"), ("-1", "3", "7"), ("0.5", "2", "1"), ("-3", "-1", "4"),
                   ("1.5", "1E99", "20"), ("-1E99", "0.3", "2"), ("2", "5", "120"), ("-0.5", "0.5", "2.5"),
                   ("4", "8", "3"), ("-10", "-6", "600")]:
    add("ntxp", [lo, hi, df], t_cdf(mpf(lo), mpf(hi), mpf(df)))
for p, df in [("0.05", "10"), ("0.025", "10"), ("0.25", "1"), ("0.01", "2"), ("0.3", "7"), ("0.001", "30"),
              ("0.9", "5"), ("0.1", "1"), ("0.4", "250"), ("0.005", "4")]:
    pm = mpf(p)
    add("pxt", [p, df], root(lambda t: t_upper(t, mpf(df)) - pm, mpf(-1000), mpf(1000)))

for x, df in [("0.5", "1"), ("2", "3"), ("1", "2"), ("7.5", "5"), ("30", "20"), ("0.01", "4"), ("150", "120"),
              ("80", "30")]:
    add("nxpp", [x, df], chi_pdf(mpf(x), mpf(df)))
for lo, hi, df in [("0", "7.815", "3"), ("-5", "3", "2"), ("1", "2", "1"), ("10", "1E99", "4"),
                   ("0.5", "40", "25"), ("100", "150", "120"), ("0", "0.001", "1"), ("30", "60", "10")]:
    add("nxxp", [lo, hi, df], chi_cdf(mpf(lo), mpf(hi), mpf(df)))
for p, df in [("0.05", "3"), ("0.5", "1"), ("0.95", "10"), ("0.01", "30"), ("0.3", "2"), ("0.999", "5"),
              ("0.1", "100")]:
    pm = mpf(p)
    add("pxx", [p, df], root(lambda x: (1 - chi_lower(x, mpf(df))) - pm, mpf(0), mpf(2000)))

for x, n, d in [("2", "3", "10"), ("0.5", "1", "1"), ("1", "5", "7"), ("3.5", "12", "20"), ("0.1", "2", "2"),
                ("7", "4", "40"), ("1.2", "60", "80")]:
    add("nfpp", [x, n, d], f_pdf(mpf(x), mpf(n), mpf(d)))
for lo, hi, n, d in [("0", "3.708", "3", "10"), ("1", "2", "5", "7"), ("0.5", "1E99", "2", "30"),
                     ("-1", "0.8", "10", "10"), ("4", "9", "3", "15"), ("0.2", "0.3", "1", "1"),
                     ("1.1", "1.3", "50", "60")]:
    add("nfxp", [lo, hi, n, d], f_cdf(mpf(lo), mpf(hi), mpf(n), mpf(d)))
for p, n, d in [("0.05", "3", "10"), ("0.5", "1", "1"), ("0.01", "5", "20"), ("0.9", "10", "12"),
                ("0.25", "2", "40")]:
    pm = mpf(p)
    add("pxf", [p, n, d], root(lambda x: (1 - f_lower(x, mpf(n), mpf(d))) - pm, mpf(0), mpf(1000)))

for x, n, p in [(3, 10, "0.3"), (0, 10, "0.3"), (10, 10, "0.3"), (5, 10, "0.5"), (40, 100, "0.37"),
                (1, 500, "0.001"), (250, 999, "0.25"), (7, 20, "0.95"), (2, 12, "1E-15")]:
    add("nbpp", [str(x), str(n), p], bino_pdf(x, n, mpf(p)))
for lo, hi, n, p in [(2, 5, 10, "0.5"), (0, 3, 10, "0.3"), (4, 6, 20, "0.25"), (30, 45, 100, "0.4"),
                     (0, 0, 15, "0.2"), (80, 100, 100, "0.9"), (1, 999, 999, "0.01")]:
    add("nbxp", [str(lo), str(hi), str(n), p], bino_cdf(hi, n, mpf(p)) - (bino_cdf(lo - 1, n, mpf(p)) if lo > 0 else 0))
for alpha, n, p in [("0.5", 10, "0.3"), ("0.9", 50, "0.5"), ("0.05", 100, "0.2"), ("0.999", 30, "0.7"),
                    ("0.3", 999, "0.6")]:
    x = smallest(lambda k: bino_cdf(k, n, mpf(p)), mpf(alpha), 0, n)
    if x is not None:
        add("pxb", [alpha, str(n), p], x)
for x, lam in [(3, "2.5"), (0, "4"), (10, "3"), (50, "45.5"), (2, "0.01"), (89, "2.7"), (300, "280")]:
    add("nppp", [str(x), lam], poisson_pdf(x, mpf(lam)))
for lo, hi, lam in [(0, 3, "2.5"), (2, 5, "3"), (10, 30, "20"), (0, 0, "1.5"), (100, 150, "120")]:
    add("npxp", [str(lo), str(hi), lam], poisson_cdf(hi, mpf(lam)) - (poisson_cdf(lo - 1, mpf(lam)) if lo > 0 else 0))
for alpha, lam in [("0.5", "3"), ("0.9", "10"), ("0.01", "50"), ("0.75", "0.2"), ("0.95", "1000")]:
    x = smallest(lambda k: poisson_cdf(k, mpf(lam)), mpf(alpha), 0, 5000)
    if x is not None:
        add("pxp", [alpha, lam], x)
for x, p in [(1, "0.2"), (3, "0.2"), (10, "0.05"), (50, "0.01"), (4, "0.9"), (1000, "0.001")]:
    add("ngpp", [str(x), p], geo_pdf(x, mpf(p)))
for lo, hi, p in [(1, 3, "0.2"), (2, 10, "0.1"), (5, 5, "0.3"), (1, 1000, "0.001"), (3, 8, "0.75")]:
    add("ngxp", [str(lo), str(hi), p], geo_cdf(hi, mpf(p)) - geo_cdf(lo - 1, mpf(p)))
for alpha, p in [("0.5", "0.2"), ("0.9", "0.05"), ("0.99", "0.5"), ("0.3", "0.001")]:
    x = smallest(lambda k: geo_cdf(k, mpf(p)), mpf(alpha), 1, 100000)
    if x is not None:
        add("pxg", [alpha, p], x)
for x, n, M, N in [(2, 5, 10, 30), (2, 5, 10, 19), (0, 4, 6, 12), (3, 10, 20, 50), (12, 40, 60, 150),
                   (5, 5, 5, 20), (1, 3, 8, 9), (25, 60, 90, 200)]:
    add("nhgp", [str(x), str(n), str(M), str(N)], hyp_pdf(x, n, M, N))
for lo, hi, n, M, N in [(0, 5, 5, 10, 30), (1, 3, 8, 12, 25), (2, 6, 10, 10, 18), (10, 20, 40, 60, 150)]:
    add("nhgc", [str(lo), str(hi), str(n), str(M), str(N)], sum(hyp_pdf(k, n, M, N) for k in range(lo, hi + 1)))
for alpha, n, M, N in [("0.5", 5, 10, 30), ("0.9", 10, 20, 50), ("0.2", 40, 60, 150)]:
    x = smallest(lambda k: sum(hyp_pdf(j, n, M, N) for j in range(0, k + 1)), mpf(alpha), 0, min(n, M))
    if x is not None:
        add("nxhg", [alpha, str(n), str(M), str(N)], x)

with open(OUT, "w") as f:
    f.write("// Generated by make_reference_tables.py (mpmath, 40 digits); do not edit.\n")
    f.write("// Each case: its arguments as decimal text and the value to 20 digits.\n\n")
    for name, cases in tables.items():
        f.write("const RefCase k_%s[] = {\n" % name)
        for args, value in cases:
            f.write("    {{%s}, \"%s\"},\n" % (", ".join('"%s"' % a for a in args), value))
        f.write("};\n\n")
print("wrote", OUT, sum(len(c) for c in tables.values()), "cases")
