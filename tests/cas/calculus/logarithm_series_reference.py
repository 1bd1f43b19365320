"""Integrals of x^j·ln(x)^m/(x^k ± 1) over 0..1, 1..inf and 0..inf for
definite_integral_test.cpp (LogarithmsOverBinomialsByTheirSeries), at 30
digits with mpmath (the test itself does not need it). Each value is
computed two independent ways and printed (as the 10 digits shown) only
when they agree to 20 digits: tanh-sinh quadrature of the integrand, and
the exact value the test holds (a rational multiple of pi^2 or pi^4 plus a
rational number). Run: python3 logarithm_series_reference.py"""
import mpmath

mpmath.mp.dps = 30
pi, inf, ln = mpmath.pi, mpmath.inf, mpmath.log
F = mpmath.mpf

ROWS = [
    ("ln(x)/(x-1), 0..1", lambda x: ln(x) / (x - 1), 0, 1, pi**2 / 6),
    ("ln(x)/(x^2-1), 0..inf", lambda x: ln(x) / (x**2 - 1), 0, inf, pi**2 / 4),
    ("ln(x)/(x+1), 0..1", lambda x: ln(x) / (x + 1), 0, 1, -pi**2 / 12),
    ("ln(x)/(x^2-1), 0..1", lambda x: ln(x) / (x**2 - 1), 0, 1, pi**2 / 8),
    ("ln(x)/(x^2-1), 1..inf", lambda x: ln(x) / (x**2 - 1), 1, inf, pi**2 / 8),
    ("x*ln(x)/(x-1), 0..1", lambda x: x * ln(x) / (x - 1), 0, 1, pi**2 / 6 - 1),
    ("ln(x)^3/(1-x), 0..1", lambda x: ln(x)**3 / (1 - x), 0, 1, -pi**4 / 15),
    ("x*ln(x)/(x^4-1), 0..inf", lambda x: x * ln(x) / (x**4 - 1), 0, inf, pi**2 / 16),
    ("(x+2)*ln(x)/(x^2-1), 0..1", lambda x: (x + 2) * ln(x) / (x**2 - 1), 0, 1, 7 * pi**2 / 24),
    ("ln(x)/(2x-2), 0..1", lambda x: ln(x) / (2 * x - 2), 0, 1, pi**2 / 12),
    ("x^2*ln(x)/(x^2+1), 0..1 (Catalan's constant)", lambda x: x**2 * ln(x) / (x**2 + 1), 0, 1,
     mpmath.catalan - 1),
    ("ln(x)/(x^3-1), 0..1 (trigamma at 1/3)", lambda x: ln(x) / (x**3 - 1), 0, 1, mpmath.psi(1, F(1) / 3) / 9),
]

for name, f, a, b, exact in ROWS:
    points = [a, 1, b] if a == 0 and b == inf else [a, b]
    value = mpmath.quad(f, points)
    assert abs(value - exact) < F(10) ** -20 * max(1, abs(exact)), name
    print(f"{name:48} {mpmath.nstr(value, 10)}")
