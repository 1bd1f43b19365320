"""Definite integrals for numeric_integral_test.cpp (integrable
singularities at the bounds, infinite ranges with slow tails, large
values), at 50 digits with the standard library only. Each value is
computed two independent ways and printed (to 16 digits and as the 10
shown) only when they agree to 30 digits:
  1. a series of the integrand, a closed form, Romberg's rule or (for the
     slow tails) tanh-sinh quadrature of f(1/u)/u² over 0..1;
  2. tanh-sinh quadrature (exp-sinh for a range to infinity), the points'
     distances to the bounds kept apart so that the bounds' singularities
     are evaluated exactly.
Run: python3 numeric_integral_reference.py"""
from decimal import Decimal as D, getcontext
from fractions import Fraction

getcontext().prec = 50
PI = D("3.14159265358979323846264338327950288419716939937510582097494459")
E = D(1).exp()


def power(x, y):
    return (y * x.ln()).exp()


def series(term):
    total, k = D(0), 0
    while True:
        t = term(k)
        total += t
        if k > 5 and abs(t) < D("1e-55"): return total
        k += 1


def factorial(k):
    f = D(1)
    for i in range(2, k + 1): f *= i
    return f


def sinh(t): return (t.exp() - (-t).exp()) / 2


def cosh(t): return (t.exp() + (-t).exp()) / 2


def tanh_sinh(f, a, b, h=D(1) / 64, reach=D("6.5")):
    """∫ f over [a, b]; f(x, da, db) gets the distances to both bounds."""
    total = D(0)
    for k in range(-int(reach / h), int(reach / h) + 1):
        t = h * k
        q = (-PI * abs(sinh(t))).exp()
        near = (b - a) * q / (1 + q)  # distance to the nearer bound
        da, db = (near, b - a - near) if t < 0 else (b - a - near, near)
        weight = (b - a) * PI * cosh(t) * q / (1 + q) ** 2
        total += f(a + da, da, db) * weight
    return total * h


def exp_sinh(f, h=D(1) / 64, low=D(-7), high=D("3.5")):
    """∫ f over [0, ∞) through x = e^(π/2·sinh t)."""
    total = D(0)
    for k in range(int(low / h), int(high / h) + 1):
        t = h * k
        x = (PI / 2 * sinh(t)).exp()
        total += f(x) * x * PI / 2 * cosh(t)
    return total * h


def romberg(f, a, b, levels=16):
    rows, n = [], 1
    trapezoid = (f(a) + f(b)) * (b - a) / 2
    for level in range(levels):
        if level:
            step = (b - a) / n
            trapezoid = trapezoid / 2 + step / 2 * sum(f(a + step * (i + D("0.5"))) for i in range(n))
            n *= 2
        row = [trapezoid]
        for j, previous in enumerate(rows[-1] if rows else []):
            row.append(row[j] + (row[j] - previous) / (4 ** (j + 1) - 1))
        rows.append(row)
    return rows[-1][-1]


def bernoulli(n):
    a = [Fraction(0)] * (n + 1)
    out = []
    for m in range(n + 1):
        a[m] = Fraction(1, m + 1)
        for j in range(m, 0, -1): a[j - 1] = j * (a[j - 1] - a[j])
        out.append(a[0])
    return out


def gamma(z):
    """Stirling's series at z + 40, brought down by the recurrence."""
    shift, w = 40, z + 40
    B = bernoulli(60)
    log = (w - D("0.5")) * w.ln() - w + (2 * PI).ln() / 2
    for k in range(1, 30):
        b = B[2 * k]
        log += D(b.numerator) / D(b.denominator) / (2 * k * (2 * k - 1) * w ** (2 * k - 1))
    g = log.exp()
    for i in range(shift): g /= z + i
    return g


def sqrt_one_plus_fourth(x): return (1 + x ** 4).sqrt()


def slow_tail(x): return 1 / (power(x, D("1.5")) + x.ln() + 1)


def root_weighted(x): return 1 / (x.sqrt() * (1 + x + (1 + x).ln()))


def beyond_one(f):
    """∫ f over [1, ∞) as ∫ f(1/u)/u² over [0, 1]."""
    return tanh_sinh(lambda u, du, db: f(1 / u) / (u * u), D(0), D(1))


cases = [
    ("x^x over 0..1", series(lambda k: 0 if k == 0 else (-1) ** (k + 1) * power(D(k), D(-k))),
     tanh_sinh(lambda x, da, db: power(x, x), D(0), D(1))),
    ("e^x*x^-0.9 over 0..1", series(lambda k: 1 / (factorial(k) * (k + D("0.1")))),
     tanh_sinh(lambda x, da, db: x.exp() * power(x, D("-0.9")), D(0), D(1))),
    ("e^x/sqrt(1-x) over 0..1", E * series(lambda k: (-1) ** k / (factorial(k) * (k + D("0.5")))),
     tanh_sinh(lambda x, da, db: x.exp() / db.sqrt(), D(0), D(1))),
    ("e^x/sqrt(1-x^2) over -1..1", PI * series(lambda k: 1 / (factorial(k) ** 2 * 4 ** k)),
     tanh_sinh(lambda x, da, db: x.exp() / (da * db).sqrt(), D(-1), D(1))),
    ("e^-x/sqrt(x) over 0..inf", PI.sqrt(), exp_sinh(lambda x: (-x).exp() / x.sqrt())),
    ("e^-x*x^-0.9 over 0..inf", gamma(D("0.1")), exp_sinh(lambda x: (-x).exp() * power(x, D("-0.9")))),
    ("sqrt(1+x^4) over 0..1000", romberg(sqrt_one_plus_fourth, D(0), D(1)) + romberg(sqrt_one_plus_fourth, D(1), D(1000), 22),
     tanh_sinh(lambda x, da, db: sqrt_one_plus_fourth(x), D(0), D(1000), D(1) / 128)),
]
cases += [
    ("1/(x^1.5+ln(x)+1) over 1..inf", beyond_one(slow_tail), exp_sinh(lambda x: slow_tail(1 + x), high=D(6))),
    ("1/(sqrt(x)(1+x+ln(1+x))) over 0..inf", exp_sinh(root_weighted, high=D(6)),
     tanh_sinh(lambda x, da, db: root_weighted(x), D(0), D(1)) + beyond_one(root_weighted)),
]
for name, first, second in cases:
    assert abs(first - second) < D("1e-30") * abs(first), (name, first, second)
    print(f"{name}: {format(first, '.16g')}, shown {format(first, '.10g')}")
