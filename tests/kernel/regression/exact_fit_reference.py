"""Least-squares polynomial and model coefficients of decimal data far from 0, for
polynomial_regression_test.cpp and line_regressions_test.cpp. Standard
library only. Each fit is computed two independent ways and printed only
when they agree to 30 digits:
  1. the normal equations in exact fractions (Gaussian elimination);
  2. 100-digit decimals: x centred on its mean and scaled, modified
     Gram-Schmidt on the columns 1, u, u², ..., back substitution, and the
     coefficients expanded back to powers of x.
Run: python3 exact_fit_reference.py"""
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 100


def exact_fit(xs, ys, ws, k):
    xs = [Fraction(Decimal(v)) for v in xs]
    ys = [Fraction(Decimal(v)) for v in ys]
    ws = [Fraction(Decimal(v)) for v in ws]
    m = k + 1
    a = [[sum(w * x ** (r + c) for w, x in zip(ws, xs)) for c in range(m)] +
         [sum(w * x ** r * y for w, x, y in zip(ws, xs, ys))] for r in range(m)]
    for col in range(m):
        piv = next(r for r in range(col, m) if a[r][col] != 0)
        a[col], a[piv] = a[piv], a[col]
        for r in range(m):
            if r != col and a[r][col] != 0:
                f = a[r][col] / a[col][col]
                a[r] = [u - f * v for u, v in zip(a[r], a[col])]
    return [a[c][m] / a[c][c] for c in range(m)]  # constant first


def decimal_fit(xs, ys, ws, k):
    xs = [Decimal(v) for v in xs]
    ys = [Decimal(v) for v in ys]
    sw = [Decimal(v).sqrt() for v in ws]
    m = k + 1
    mean = sum(xs) / len(xs)
    scale = max(abs(x - mean) for x in xs)
    us = [(x - mean) / scale for x in xs]
    cols = [[s * (u ** j if j else 1) for s, u in zip(sw, us)] for j in range(m)]
    rhs = [s * y for s, y in zip(sw, ys)]
    q, r = [], [[Decimal(0)] * m for _ in range(m)]
    for j in range(m):
        v = cols[j][:]
        for i in range(j):
            r[i][j] = sum(a * b for a, b in zip(q[i], v))
            v = [a - r[i][j] * b for a, b in zip(v, q[i])]
        r[j][j] = sum(a * a for a in v).sqrt()
        q.append([a / r[j][j] for a in v])
    z = [sum(a * b for a, b in zip(qi, rhs)) for qi in q]
    g = [Decimal(0)] * m
    for i in reversed(range(m)):
        g[i] = (z[i] - sum(r[i][j] * g[j] for j in range(i + 1, m))) / r[i][i]
    # Σ g_j ((x - mean)/scale)^j in powers of x.
    coef = [Decimal(0)] * m
    for j, gj in enumerate(g):
        # (x - mean)^j = Σ C(j, i) x^i (-mean)^(j-i)
        binom = 1
        for i in range(j + 1):
            coef[i] += gj * binom * ((-mean) ** (j - i) if j > i else 1) / scale ** j
            binom = binom * (j - i) // (i + 1)
    return coef


def show(name, xs, ys, k, ws=None):
    ws = ws or ["1"] * len(xs)
    e = exact_fit(xs, ys, ws, k)
    d = decimal_fit(xs, ys, ws, k)
    out = []
    for a, b in zip(e, d):
        fa = Decimal(a.numerator) / Decimal(a.denominator)
        assert a == 0 and abs(b) < Decimal("1e-25") or abs(fa - b) <= abs(fa) * Decimal("1e-30"), (name, fa, b)
        out.append(format(fa, ".16g") if a.denominator != 1 else str(a))
    print(f"{name}: " + ", ".join(reversed(out)))  # highest power first


def poly(c, x):  # c highest first
    v = Fraction(0)
    for a in c:
        v = v * x + a
    return v


def rounded15(v):
    return format(Decimal(v.numerator) / Decimal(v.denominator), ".15g")


def correlation(xs, ys):
    xs = [Decimal(v) for v in xs]
    ys = [Decimal(v) for v in ys]
    n = len(xs)
    mx, my = sum(xs) / n, sum(ys) / n
    sxy = sum((x - mx) * (y - my) for x, y in zip(xs, ys))
    sxx = sum((x - mx) ** 2 for x in xs)
    syy = sum((y - my) ** 2 for y in ys)
    return sxy / (sxx * syy).sqrt()


if __name__ != "__main__":
    raise SystemExit

noise = [3, -1, 4, -1, 5, -9, 2, -6, 5, -3]
for k, c, off in [(4, [1, 0, -3, 0, 7], 100), (4, [1, 0, -3, 0, 7], 1000), (3, [1, 0, -1, 0], 10000),
                  (2, [2, -3, 1], 1000000), (1, [3, 2], 1000000)]:
    xs = [off + i for i in range(7)]
    ys = [str(poly(c, x)) for x in xs]
    show(f"exact degree {k} at {off}", [str(x) for x in xs], ys, k)
# Noisy data: the polynomial plus small integers (multiples of 1E11 where
# the values have 25 digits), rounded to 15 digits.
for k, c, off, size in [(4, [1, 0, -3, 0, 7], 100, 1), (4, [1, 0, -3, 0, 7], 1000, 1),
                        (3, [2, -1, 0, 5], 10000, 1), (2, [Fraction(1, 2), 3, -4], 100000, 1),
                        (4, [1, 0, -3, 0, 7], 1000000, 10 ** 11), (1, [Fraction(7, 3), 1], 1000000, 1)]:
    xs = [off + Fraction(i, 2) for i in range(10)]
    ys = [rounded15(poly(c, x) + n * size) for x, n in zip(xs, noise)]
    xt = [rounded15(x) for x in xs]
    print(f"  x {xt[0]} step 0.5, y {ys}")
    show(f"noisy degree {k} at {off}", xt, ys, k)
    if k == 1:
        print("  r", format(correlation(xt, ys), ".16g"))
# The models through logarithms (natural logarithms to 100 digits), at
# x = offset + 0, 0.5, ..., 4.5:
#   log    y = 2 + 3 ln x + noise/1E8         line of y on ln x
#   exp    y = 5 e^(0.0001 x) (1 + noise/1E7) line of ln y on x
#   power  y = 5 x^1.5 (1 + noise/1E9)        line of ln y on ln x
# printed as the fits show them: log a b, exp a = e^intercept and b,
# power a = e^intercept and b, then r of the line.
for off in (100, 10000, 1000000):
    xs = [Decimal(off) + Decimal(i) / 2 for i in range(10)]
    xt = [format(x, "f") for x in xs]
    models = {
        "log": (lambda x, n: 2 + 3 * x.ln() + Decimal(n) / 10 ** 8, True, False),
        "exp": (lambda x, n: 5 * (Decimal("0.0001") * x).exp() * (1 + Decimal(n) / 10 ** 7), False, True),
        "power": (lambda x, n: 5 * x ** Decimal("1.5") * (1 + Decimal(n) / 10 ** 9), True, True),
    }
    for name, (f, logx, logy) in models.items():
        ys = [format(f(x, n), ".15g") for x, n in zip(xs, noise)]
        X = [format(Decimal(v).ln(), ".60g") if logx else v for v in xt]
        Y = [format(Decimal(v).ln(), ".60g") if logy else v for v in ys]
        e = exact_fit(X, Y, ["1"] * 10, 1)
        d = decimal_fit(X, Y, ["1"] * 10, 1)
        for a, b in zip(e, d):
            fa = Decimal(a.numerator) / Decimal(a.denominator)
            assert abs(fa - b) <= abs(fa) * Decimal("1e-30"), (name, off, fa, b)
        intercept, slope = (Decimal(v.numerator) / Decimal(v.denominator) for v in e)
        a = intercept if name == "log" else intercept.exp()
        print(f"{name} at {off}: y {ys}")
        print(f"  a {format(a, '.16g')}, b {format(slope, '.16g')}, r {format(correlation(X, Y), '.16g')}")
        if name == "exp":
            print(f"  a·b^x: b {format(slope.exp(), '.16g')}")
