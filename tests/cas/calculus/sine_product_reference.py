"""Products of sines over x^n from 0 to infinity for definite_integral_test.cpp
(ProductsOfManySinesByResidues), with mpmath (the test itself does not need
it): tanh-sinh quadrature over 0..3000, split at each whole number, beside
the exact value the test holds. The integrands fall like x^-4 or faster, so
the tail beyond 3000 is below 1E-16 (x^-5 for the second); each row prints
both values and their difference. The first two are pi/2 by the theorem on
products of sinc(a_k·x) (times cos(b·x)) with a_1 + ... + a_n (+ b) <= a_0. Run: python3 sine_product_reference.py
(about a minute)."""
import mpmath

mpmath.mp.dps = 30
S = mpmath.sin

ROWS = [
    ("prod sin(x/k)/(x/k), k = 1, 3, ..., 11",
     lambda x: S(x) / x * S(x / 3) / (x / 3) * S(x / 5) / (x / 5) * S(x / 7) / (x / 7) * S(x / 9) / (x / 9)
     * S(x / 11) / (x / 11), mpmath.pi / 2),
    ("prod sin(x/k)/(x/k), k = 1, 3, ..., 9, times cos(x/11)",
     lambda x: S(x) / x * S(x / 3) / (x / 3) * S(x / 5) / (x / 5) * S(x / 7) / (x / 7) * S(x / 9) / (x / 9)
     * mpmath.cos(x / 11), mpmath.pi / 2),
    ("sin(x)*sin(x/2)*...*sin(x/6)/x^6",
     lambda x: S(x) * S(x / 2) * S(x / 3) * S(x / 4) * S(x / 5) * S(x / 6) / x**6,
     mpmath.mpf(2059268143) * mpmath.pi / 2985984000000),
]

for name, f, exact in ROWS:
    value = mpmath.quad(f, [mpmath.mpf(i) for i in range(0, 3001)], method="tanh-sinh")
    print(f"{name:48} {mpmath.nstr(value, 15)} {mpmath.nstr(exact, 15)} {mpmath.nstr(value - exact, 2)}")
