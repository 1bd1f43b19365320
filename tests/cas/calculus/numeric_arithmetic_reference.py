"""Sums, products, quotients and powers of definite integrals that only the
numeric integration settles, for numeric_integral_test.cpp's
ArithmeticOnNumericIntegrals, at 40 digits with mpmath. Each integral is
computed two independent ways and used only when they agree to 30 digits
(15 for the tail of 1/(x^2 + sin(x)^2)):
  1. tanh-sinh quadrature (mpmath.quad);
  2. a series: e^(x^2)·sin(x) and e^(x^2)·cos(x) as the product of their
     series integrated term by term; x^x and x^(-x) over 0..1 as the sums of
     (-1)^(n+1)·n^(-n) and n^(-n); |sin(x)| over 0..3200 as 2037 - cos(3200)
     (1018 half periods of 2 and the rest); the tail of 1/(x^2 + sin(x)^2)
     as its periods to 1000·pi and x^-2 - x^-4/2 beyond.
Each line's value is then printed to 20 digits.
Run: python3 numeric_arithmetic_reference.py (about a minute)."""
import mpmath as mp

mp.mp.dps = 40
pi, inf = mp.pi, mp.inf


def exp_square_trig(lo, hi, sine):
    """∫ e^(x^2)·sin(x) (or ·cos(x)) over lo..hi from the series."""
    def primitive(a):
        total = mp.mpf(0)
        for k in range(120):
            for j in range(120):
                p = 2 * k + 2 * j + (1 if sine else 0)
                total += (-1) ** j * a ** (p + 1) / ((p + 1) * mp.factorial(k) * mp.factorial(2 * j + (1 if sine else 0)))
        return total
    return primitive(mp.mpf(hi)) - primitive(mp.mpf(lo))


def squared_sine_tail(limit):
    f = lambda x: 1 / (x * x + mp.sin(x) ** 2)
    body = mp.quad(f, [1] + [k * pi for k in range(1, limit + 1)])
    X = limit * pi
    return body + 1 / X - 1 / (6 * X ** 3)


def both(name, first, second, digits=30):
    assert abs(first - second) < mp.mpf(10) ** -digits * max(1, abs(first)), (name, first, second)
    return first


a = both("sin(x)e^(x^2) over 0..1", mp.quad(lambda x: mp.sin(x) * mp.exp(x * x), [0, 1]),
         exp_square_trig(0, 1, True))
b = both("cos(x)e^(x^2) over 0..1", mp.quad(lambda x: mp.cos(x) * mp.exp(x * x), [0, 1]),
         exp_square_trig(0, 1, False))
c = both("cos(x)e^(x^2) over 1..2", mp.quad(lambda x: mp.cos(x) * mp.exp(x * x), [1, 2]),
         exp_square_trig(1, 2, False))
p = both("x^x over 0..1", mp.quad(lambda x: x ** x, [0, 1]), mp.nsum(lambda n: (-1) ** (n + 1) * n ** -n, [1, inf]))
q = both("x^-x over 0..1", mp.quad(lambda x: x ** -x, [0, 1]), mp.nsum(lambda n: n ** -n, [1, inf]))
s = both("|sin(x)| over 3200..0", -mp.quad(lambda x: abs(mp.sin(x)), [k * pi for k in range(0, 1019)] + [3200]),
         mp.cos(3200) - 2037)
t = both("1/(x^2+sin(x)^2) over 1..inf", squared_sine_tail(1000), squared_sine_tail(500), 15)

lines = [
    ("a*b", a * b), ("a/b", a / b), ("a-b", a - b), ("b^2", b ** 2), ("a^10", a ** 10), ("b^10", b ** 10),
    ("ln(b)", mp.log(b)),
    ("a-7787451605/10^10", a - mp.mpf(7787451605) / 10 ** 10), ("a*b-0.9077868042", a * b - mp.mpf("0.9077868042")),
    ("b*c", b * c), ("b*q", b * q), ("q-p", q - p), ("s+2037", s + 2037), ("t^2", t ** 2),
    ("b-0.3710552938*pi", b - mp.mpf("0.3710552938") * pi), ("b-0.37105529382*pi", b - mp.mpf("0.37105529382") * pi),
    ("a-0.2864843345*e", a - mp.mpf("0.2864843345") * mp.e), ("a*b/pi-0.28895751435", a * b / pi - mp.mpf("0.28895751435")),
]
for name, value in lines:
    print(f"{name}: {mp.nstr(value, 20)}")
