"""Definite integrals for numeric_integral_test.cpp that the numeric
integration settles over ranges to infinity that oscillate or decay slowly,
at 45 digits with mpmath. Each value is computed two independent ways and
printed (to 20 digits, or the digits the two ways share) only when they
agree to 30 digits (15 for the last case):
  1. a closed form where one is known, else mpmath's quadrature of the
     oscillating tail (quadosc: sums over the periods, extrapolated);
  2. tanh-sinh quadrature up to a point and the tail beyond by other means:
     the product of sines expanded into a sum of sines or cosines, each
     taken by quadosc at its own frequency, or quadosc from another start;
     or series.
The integrals of numeric_integral_test.cpp's ZerosAndSlowTailsKeepTheirValues,
IntegralsAfterAnAbandonedSearch and LogarithmicSingularityBesideAnInfiniteRange
are the cases after 1/(x^2+sin(x)^2): the integral itself, and through x = 1/t, by parts, the
series of the integrand or a shift of the singularity to 0 the second way.
Run: python3 numeric_digits_reference.py (about two minutes)."""
import itertools

import mpmath as mp

mp.mp.dps = 45
pi, inf = mp.pi, mp.inf


def sinc(x):
    return mp.sin(x) / x if x else mp.mpf(1)


def borwein(n):
    """The product of sinc(x/k) for k = 1, 3, ..., n."""
    return lambda x: mp.fprod(sinc(x / k) for k in range(1, n + 1, 2))


def borwein_tail(n, start):
    """∫ borwein(n) from start to infinity: the product of the sines as a sum
    of cosines (an even count of factors) or sines, each term's tail by
    quadosc at its own frequency."""
    rates = [mp.mpf(1) / k for k in range(1, n + 1, 2)]
    scale = mp.fprod(1 / r for r in rates)
    m = len(rates)
    total = mp.mpf(0)
    for signs in itertools.product((1, -1), repeat=m):
        w = mp.fsum(s * r for s, r in zip(signs, rates))
        c = mp.fprod(signs)
        # Π sin(r x) = Σ c·e^(i w x) / (2i)^m.
        if m % 2 == 0:
            term = lambda x, w=w: mp.cos(w * x) / x ** m
            factor = c / mp.mpf(2) ** m * (-1) ** (m // 2)
        else:
            term = lambda x, w=w: mp.sin(w * x) / x ** m
            factor = c / mp.mpf(2) ** m * (-1) ** ((m - 1) // 2)
        total += factor * mp.quadosc(term, [start, inf], omega=abs(w))
    return scale * total


def osc(f, a, omega=1):
    return mp.quadosc(f, [a, inf], omega=omega)


def squared_sine_tail():
    """1/(x^2 + sin(x)^2) over 1..inf: the periods up to X = k·pi, and
    beyond it x^-2 - s·x^-4 with s = sin(x)^2 averaging 1/2; from a multiple
    of pi the rest is about X^-5, below 1E-15."""
    def part(limit):
        f = lambda x: 1 / (x * x + mp.sin(x) ** 2)
        body = mp.quad(f, [1] + [k * pi for k in range(1, limit + 1)])
        X = limit * pi
        return body + 1 / X - 1 / (6 * X ** 3)
    return part(500), part(1000)


def exp_square_trig(a, sine):
    """∫ e^(x^2)·sin(x) (or ·cos(x)) over 0..a, the product of the two
    series integrated term by term."""
    total = mp.mpf(0)
    for k in range(120):
        for j in range(120):
            p = 2 * k + 2 * j + (1 if sine else 0)
            total += (-1) ** j * a ** (p + 1) / ((p + 1) * mp.factorial(k) * mp.factorial(2 * j + (1 if sine else 0)))
    return total


def inverted(f):
    """∫ f over 1/b..infinity as ∫ f(1/t)/t^2 over 0..b."""
    return lambda t: f(1 / t) / (t * t)


cases = [
    # Products of sines over x: pi/2 while the sum of 1/3, 1/5, ... stays
    # below 1 (the product's frequencies never reach 0).
    ("sinc(x)sinc(x/3)sinc(x/5) over 0..inf", pi / 2,
     mp.quad(borwein(5), mp.linspace(0, 30 * pi, 31)) + borwein_tail(5, 30 * pi), 30),
    ("sinc(x)...sinc(x/11) over 0..inf", pi / 2,
     mp.quad(borwein(11), mp.linspace(0, 30 * pi, 31)) + borwein_tail(11, 30 * pi), 30),
    ("x e^(-x^2) sin(x) over the whole line", mp.sqrt(pi) * mp.exp(-mp.mpf(1) / 4) / 2,
     2 * mp.quad(lambda x: x * mp.exp(-x * x) * mp.sin(x), [0, 2, 4, 8, 12]), 30),
    # Beyond pi as (1 - cos(2x))/(2x^2): 1/(2 pi) less an oscillating tail.
    ("sin(x)^2/x^2 over 0..inf", pi / 2,
     mp.quad(lambda x: sinc(x) ** 2, [0, pi]) + 1 / (2 * pi) - osc(lambda x: mp.cos(2 * x) / (2 * x * x), pi, 2), 30),
    ("sin(x)/sqrt(x) over 0..inf", mp.sqrt(pi / 2),
     mp.quad(lambda x: mp.sin(x) / mp.sqrt(x), [0, pi]) + osc(lambda x: mp.sin(x) / mp.sqrt(x), pi), 30),
    ("sin(2x)cos(3x)/x over 0..inf", mp.mpf(0),
     mp.quad(lambda x: mp.sin(2 * x) * mp.cos(3 * x) / x, [0, 1]) + osc(lambda x: mp.sin(2 * x) * mp.cos(3 * x) / x, 1, 1), 30),
    ("sin(x)ln(x)/x over 0..inf", -pi * mp.euler / 2,
     mp.quad(lambda x: mp.sin(x) * mp.log(x) / x, [0, pi]) + osc(lambda x: mp.sin(x) * mp.log(x) / x, pi), 30),
    # Over 0..1 and, through x = 1/t, 1..inf as series: the sums of
    # (-1)^n/(1 + 1.1n) and (-1)^n/(0.1 + 1.1n).
    ("1/(1+x^1.1) over 0..inf", pi / (mp.mpf("1.1") * mp.sin(pi / mp.mpf("1.1"))),
     mp.nsum(lambda n: (-1) ** n / (1 + mp.mpf("1.1") * n), [0, inf])
     + mp.nsum(lambda n: (-1) ** n / (mp.mpf("0.1") + mp.mpf("1.1") * n), [0, inf]), 30),
    ("1/(x^2+sin(x)^2) over 1..inf", *squared_sine_tail(), 15),
    # Slow tails that overflow far out, and integrals whose symbolic search
    # runs out of its budget: the integral itself, and through x = 1/t (or
    # by parts, or the series of the integrand) the second way.
    ("ln(1+x^4)/(1+x^2) over 3..inf", mp.quad(lambda x: mp.log(1 + x**4) / (1 + x**2), [3, 10, 100, inf]),
     mp.quad(lambda t: (mp.log(1 + t**4) - 4 * mp.log(t)) / (1 + t**2), [0, mp.mpf(1) / 3]), 30),
    # By parts: ln(2) + 6·∫ x^4/(1+x^6) over 1..inf, and that over 0..inf is pi/3.
    ("ln(1+x^6)/x^2 over 1..inf", mp.quad(lambda x: mp.log(1 + x**6) / x**2, [1, 10, 100, inf]),
     mp.log(2) + 6 * (pi / 3 - mp.quad(lambda x: x**4 / (1 + x**6), [0, 1])), 30),
    ("ln(1+x^4)/(1+x^3) over 1..inf", mp.quad(lambda x: mp.log(1 + x**4) / (1 + x**3), [1, 10, 100, inf]),
     mp.quad(inverted(lambda x: mp.log(1 + x**4) / (1 + x**3)), [0, 1]), 30),
    ("sin(x)e^(x^2) over 0..1", mp.quad(lambda x: mp.sin(x) * mp.exp(x * x), [0, 1]),
     exp_square_trig(mp.mpf(1), True), 30),
    ("cos(x)e^(x^2) over 0..1 and 1..2", mp.quad(lambda x: mp.cos(x) * mp.exp(x * x), [0, 1, 2]),
     exp_square_trig(mp.mpf(2), False), 30),
    # x = t - 1 moves the singularity to 0.
    ("e^(-x^2)ln|x+1| over the whole line", mp.quad(lambda x: mp.exp(-x * x) * mp.log(abs(x + 1)), [-inf, -1, 0, inf]),
     mp.quad(lambda t: mp.exp(-(t - 1)**2) * mp.log(abs(t)), [-inf, -2, 0, 2, inf]), 30),
    ("e^(-x^2)ln|x+1| over -1..inf", mp.quad(lambda x: mp.exp(-x * x) * mp.log(abs(x + 1)), [-1, 0, inf]),
     mp.quad(lambda t: mp.exp(-(t - 1)**2) * mp.log(t), [0, 2, inf]), 30),
    ("e^(-x^2)ln|x+1| over -inf..-1", mp.quad(lambda x: mp.exp(-x * x) * mp.log(abs(x + 1)), [-inf, -2, -1]),
     mp.quad(lambda t: mp.exp(-(t + 1)**2) * mp.log(t), [0, 2, inf]), 30),
    # Waves that die out slowly (numeric_integral_test's
    # WavesThatKeepTheirSizeHaveNoValue): the periods from the bound, and
    # from further out with the stretch before it by tanh-sinh.
    ("sin(x)/x^0.3 over 1..inf", osc(lambda x: mp.sin(x) / x ** mp.mpf("0.3"), 1),
     mp.quad(lambda x: mp.sin(x) / x ** mp.mpf("0.3"), mp.linspace(1, 40 * pi, 41))
     + osc(lambda x: mp.sin(x) / x ** mp.mpf("0.3"), 40 * pi), 30),
    ("cos(x)/ln(x) over 2..inf", osc(lambda x: mp.cos(x) / mp.log(x), 2),
     mp.quad(lambda x: mp.cos(x) / mp.log(x), mp.linspace(2, 40 * pi, 41))
     + osc(lambda x: mp.cos(x) / mp.log(x), 40 * pi), 30),
    # Tails whose integrand overflows past x = 2302 (e^x): zeta values and
    # Catalan's constant, or x = -ln(t) the second way.
    ("x^2/(e^x+1) over 0..inf", 3 * mp.zeta(3) / 2, mp.quad(lambda x: x * x / (mp.exp(x) + 1), [0, 1, 10, inf]), 30),
    ("x^2/sinh(x) over 0..inf", 7 * mp.zeta(3) / 2, mp.quad(lambda x: x * x / mp.sinh(x), [0, 1, 10, inf]), 30),
    ("x/cosh(x) over 0..inf", 2 * mp.catalan, mp.quad(lambda x: x / mp.cosh(x), [0, 1, 10, inf]), 30),
    ("1/(e^x+x) over 0..inf", mp.quad(lambda x: 1 / (mp.exp(x) + x), [0, 1, 10, inf]),
     mp.quad(lambda t: 1 / (1 - t * mp.log(t)), [0, 1]), 30),
    # definite_integral_test's hyperbolic moments left to the numeric value.
    ("(x^2+x)/cosh(x) over 0..inf", pi ** 3 / 8 + 2 * mp.catalan,
     mp.quad(lambda x: (x * x + x) / mp.cosh(x), [0, 1, 10, inf]), 30),
    ("x^2/cosh(x-1)^2 over 0..inf", mp.quad(lambda x: x * x / mp.cosh(x - 1) ** 2, [0, 1, 10, inf]),
     mp.quad(lambda t: (t + 1) ** 2 / mp.cosh(t) ** 2, [-1, 0, 1, 10, inf]), 30),
    ("1/(cosh(x)+x^2) over the whole line", 2 * mp.quad(lambda x: 1 / (mp.cosh(x) + x * x), [0, 1, 10, inf]),
     2 * mp.quad(lambda t: 2 / (1 + t * t + 2 * t * mp.log(t) ** 2), [0, 1]), 30),
    # definite_integral_test's PolesWithoutAnAntiderivativeOrAgainstTheirTail:
    # the sum of (-1)^n/(5n + 1) the second way.
    ("1/(x^5+1) over 0..1", mp.quad(lambda x: 1 / (x**5 + 1), [0, 1]),
     mp.nsum(lambda n: (-1) ** n / (5 * n + 1), [0, inf]), 30),
]
for name, first, second, digits in cases:
    assert abs(first - second) < mp.mpf(10) ** -digits * max(1, abs(first)), (name, first, second)
    print(f"{name}: {mp.nstr(first, min(20, digits))}")
