"""Integrals over 0..1 of algebraic functions of exponentials for
integrate_test.cpp (AlgebraicFunctionsOfAnExponential), at 40 digits with
mpmath (Debian's python3-mpmath; the test itself does not need it). Each
value is computed two independent ways, tanh-sinh quadrature and
Gauss-Legendre quadrature after x = u^3 (which smooths the cube root at 0
of the fifth row), and printed (20 digits) only when they agree to 25 digits.
Run: python3 exponential_algebraic_reference.py"""
import mpmath

mpmath.mp.dps = 40
e = mpmath.exp

ROWS = [
    ("sqrt(e^(3x)+e^(2x))", lambda x: mpmath.sqrt(e(3 * x) + e(2 * x))),
    ("(e^x+1)^(1/3)", lambda x: mpmath.cbrt(e(x) + 1)),
    ("(e^(2x)+1)^(1/3)", lambda x: mpmath.cbrt(e(2 * x) + 1)),
    ("sqrt(e^(5x)+e^(4x))", lambda x: mpmath.sqrt(e(5 * x) + e(4 * x))),
    ("(e^(4x)-e^(3x))^(1/3)", lambda x: mpmath.cbrt(e(4 * x) - e(3 * x))),
    ("1/(e^x+1)^(1/3)", lambda x: 1 / mpmath.cbrt(e(x) + 1)),
    ("(e^x+2)^(1/4)", lambda x: mpmath.root(e(x) + 2, 4)),
    ("(2^x+1)^(1/3)", lambda x: mpmath.cbrt(mpmath.power(2, x) + 1)),
    ("(e^(3x)+e^(2x))^(3/2)", lambda x: mpmath.power(e(3 * x) + e(2 * x), mpmath.mpf(3) / 2)),
]

for name, f in ROWS:
    a = mpmath.quad(f, [0, 1], method="tanh-sinh")
    b = mpmath.quad(lambda u: f(u**3) * 3 * u**2, [0, 1], method="gauss-legendre")
    assert abs(a - b) < mpmath.mpf(10) ** -25 * max(1, abs(a)), name
    print(f"{name:28} {mpmath.nstr(a, 20)}")
