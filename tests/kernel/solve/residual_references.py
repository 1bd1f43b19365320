#!/usr/bin/env python3
"""Reference roots of cas_calls_test.cpp's RootsWhereTheResidualChangesSign,
with the standard library only (decimal at 50 digits), each two ways that
must agree to 40 digits:

- tan(x) = x: bisection of sin(x) - x cos(x), and the fixed point
  x = n*pi + atan(x) iterated from n*pi;
- cos(x) = c: bisection of cos(x) - c, and 2*asin(sqrt((1 - c)/2)) by the
  arcsine series.

Run: python3 residual_references.py
"""

from decimal import Decimal as D, getcontext

getcontext().prec = 50
AGREE = D(10) ** -40


def series(x, first, step):
    """Sum of the alternating Taylor series of sin (first = x) or cos (first = 1)."""
    total, term, k = D(0), first, 0 if first == 1 else 1
    while abs(term) > D(10) ** -55:
        total += term
        term *= -x * x / ((k + 1) * (k + 2))
        k += 2
    return total


def sin(x):
    return series(x, x, 2)


def cos(x):
    return series(x, D(1), 2)


def pi():
    # Machin's formula
    def arctan_inv(n):
        x = D(n)
        total, term, k, sign = D(0), 1 / x, 1, 1
        while term / k > D(10) ** -55:
            total += sign * term / k
            term /= x * x
            k += 2
            sign = -sign
        return total

    return 16 * arctan_inv(5) - 4 * arctan_inv(239)


def atan(x):
    halvings = 0
    while abs(x) > D("0.1"):
        x = x / (1 + (1 + x * x).sqrt())
        halvings += 1
    total, term, k = D(0), x, 1
    while abs(term) / k > D(10) ** -55:
        total += term / k
        term *= -x * x
        k += 2
    return total * 2 ** halvings


def asin(x):
    total, term, k = D(0), x, 0
    while term > D(10) ** -55:
        total += term
        term *= x * x * (2 * k + 1) * (2 * k + 1) / ((2 * k + 2) * (2 * k + 3))
        k += 1
    return total


def bisect(f, lo, hi):
    lo, hi = D(lo), D(hi)
    flo = f(lo)
    for _ in range(200):
        mid = (lo + hi) / 2
        fm = f(mid)
        if (fm > 0) == (flo > 0):
            lo, flo = mid, fm
        else:
            hi = mid
    return (lo + hi) / 2


def agree(u, v):
    assert abs(u - v) <= AGREE * abs(u), (u, v)
    return u


def tan_root(n, lo, hi):
    x = n * pi()
    for _ in range(200):
        x = n * pi() + atan(x)
    return agree(bisect(lambda t: sin(t) - t * cos(t), lo, hi), x)


def cos_root(c):
    c = D(c)
    return agree(bisect(lambda t: cos(t) - c, D(0), D("0.1")), 2 * asin(((1 - c) / 2).sqrt()))


def main():
    for name, value in [
        ("tan(x) = x near 4.49", tan_root(1, "4.4", "4.6")),
        ("tan(x) = x near 7.73", tan_root(2, "7.6", "7.8")),
        ("cos(x) = 0.99999", cos_root("0.99999")),
        ("cos(x) = 0.9999999", cos_root("0.9999999")),
    ]:
        print("%s: %s" % (name, "{:.25E}".format(value)))


if __name__ == "__main__":
    main()
