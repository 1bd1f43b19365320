"""Definite integrals of rational functions for definite_integral_test.cpp,
at 40 digits with mpmath (Debian's python3-mpmath; the test itself does not
need it). Each value is computed two independent ways and printed (as the
10 digits shown) only when they agree to 25 digits.

From -infinity, n(x)/d(x) with d of simple complex roots r:
  1. partial fractions: the sum over r of n(r)/d'(r)·log(x - r) taken from
     -infinity (where log(x - r) is log|x| - i·pi·sign(Im r) and the log|x|
     parts cancel) to the upper bound;
  2. tanh-sinh quadrature, the range split at 0 (and ±1 for long ranges).
Powers 1/(x^4 + 1)^k over finite ranges: tanh-sinh and Gauss-Legendre
quadrature. Run: python3 rational_integral_reference.py"""
import mpmath

mpmath.mp.dps = 40


def shown(v):
    """The value as the calculator shows it: 10 significant digits."""
    return mpmath.nstr(v, 10, strip_zeros=True)


def polyval(c, z):
    return mpmath.polyval(c, z)


def derivative(c):
    n = len(c) - 1
    return [c[i] * (n - i) for i in range(n)]


def partial_fractions(num, den, b):
    """The integral of num/den (coefficient lists, highest first) from -inf to b."""
    total = mpmath.mpc(0)
    for r in mpmath.polyroots(den, maxsteps=200, extraprec=200):
        res = polyval(num, r) / polyval(derivative(den), r)
        at_lower = -1j * mpmath.pi * mpmath.sign(mpmath.im(r))
        at_upper = 0 if b == mpmath.inf else mpmath.log(b - r)
        total += res * (at_upper - at_lower)
    return total.real


def quadrature(f, a, b, method='tanh-sinh'):
    # Split where the integrand turns: at 0 and, for long ranges, at ±1.
    points = [a] + [p for p in (-1, 0, 1) if a < p < b and (p == 0 or b - a > 20)] + [b]
    return mpmath.quad(f, points, method=method)


def agree(p, q):
    assert abs(p - q) <= mpmath.mpf(10) ** -25 * max(1, abs(q)), (p, q)
    return q


def main():
    print('From -infinity:')
    dens = {'x^6+1': [1, 0, 0, 0, 0, 0, 1], 'x^6+64': [1, 0, 0, 0, 0, 0, 64], 'x^6+8': [1, 0, 0, 0, 0, 0, 8],
            'x^4-x^2+1': [1, 0, -1, 0, 1], 'x^4+1': [1, 0, 0, 0, 1]}
    nums = {'1': [1], 'x^2': [1, 0, 0], 'x^4': [1, 0, 0, 0, 0]}
    for dn, d in dens.items():
        for nn, n in nums.items():
            if len(n) + 2 > len(d):
                continue
            for b in [mpmath.inf, 0, -1, 1]:
                f = lambda t: polyval(n, t) / polyval(d, t)
                v = agree(partial_fractions(n, d, b), quadrature(f, -mpmath.inf, b))
                print('  int(%s/(%s),x,-inf,%s) = %s' % (nn, dn, b, shown(v)))
    print('Powers of 1/(x^4 + 1):')
    for k, a, b in [(2, -5, 5), (2, -4, 4), (2, -10, 10), (2, -100, 100), (2, -2.5, 2.5), (2, -3, 4), (3, -5, 5),
                    (3, -2, 7), (2, -3, 3), (2, 0, 5)]:
        f = lambda t: 1 / (t**4 + 1)**k
        a, b = mpmath.mpf(a), mpmath.mpf(b)
        v = agree(quadrature(f, a, b, 'gauss-legendre'), quadrature(f, a, b))
        print('  int(1/(x^4+1)^%d,x,%s,%s) = %s' % (k, mpmath.nstr(a, 3), mpmath.nstr(b, 3), shown(v)))


main()
