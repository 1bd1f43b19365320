"""Least-squares optima of the sinusoidal and logistic fits for
sine_regression_test.cpp and logistic_reg_test.cpp, at 60 digits with the
standard library only. Each optimum is found two independent ways and
printed (16 digits) only when they agree to 35 digits:
  sine      1. the frequency where the slope of the residual sum of
               squares (d, p, q solved linearly) is 0, by the secant method;
            2. Gauss-Newton on a, b, c, d together, from a start off by 1E-4.
  logistic  1. Newton's method on the gradient with the exact Hessian;
            2. Gauss-Newton on a, b, c, from a start off by 1E-4.
Run: python3 iterative_fit_reference.py"""
from decimal import Decimal as D, getcontext

getcontext().prec = 60
PI = D("3.14159265358979323846264338327950288419716939937510582097494459")


def sin_cos(x):
    x = x % (2 * PI)
    s, c, term, k = D(0), D(0), D(1), 0
    while True:  # term = x^k / k!
        if k % 4 == 0: c += term
        elif k % 4 == 1: s += term
        elif k % 4 == 2: c -= term
        else: s -= term
        k += 1
        term = term * x / k
        if abs(term) < D("1e-70"):
            return s, c


def atan2(y, x):
    # Newton on tan(t) = y/x from a float start, in the right half-turn.
    import math
    t = D(repr(math.atan2(float(y), float(x))))
    for _ in range(8):
        s, c = sin_cos(t)
        t -= (s * x - c * y) / (c * x + s * y)
    return t


def solve(A, B):
    n = len(B)
    M = [row[:] + [b] for row, b in zip(A, B)]
    for col in range(n):
        piv = max(range(col, n), key=lambda r: abs(M[r][col]))
        M[col], M[piv] = M[piv], M[col]
        for r in range(n):
            if r != col:
                f = M[r][col] / M[col][col]
                M[r] = [u - f * v for u, v in zip(M[r], M[col])]
    return [M[i][n] / M[i][i] for i in range(n)]


def least_squares(J, r):
    """The step s minimising |J s - r|² (normal equations at 60 digits)."""
    m = len(J[0])
    A = [[sum(row[i] * row[j] for row in J) for j in range(m)] for i in range(m)]
    B = [sum(row[i] * ri for row, ri in zip(J, r)) for i in range(m)]
    return solve(A, B)


# Sine: y ≈ a·sin(b·x + c) + d = d + p·cos(b·x) + q·sin(b·x).
def sine_linear(xs, ys, b):
    S, C = zip(*(sin_cos(b * x) for x in xs))
    J = [[D(1), c, s] for c, s in zip(C, S)]
    return least_squares(J, ys), S, C


def sine_slope(xs, ys, b):
    (d, p, q), S, C = sine_linear(xs, ys, b)
    return sum((y - d - p * c - q * s) * x * (p * s - q * c) for x, y, s, c in zip(xs, ys, S, C))


def sine_by_slope(xs, ys, b0):
    b1 = b0 * (1 + D("1e-6"))
    f0, f1 = sine_slope(xs, ys, b0), sine_slope(xs, ys, b1)
    for _ in range(60):
        if f1 == f0: break
        b0, b1 = b1, b1 - f1 * (b1 - b0) / (f1 - f0)
        f0, f1 = f1, sine_slope(xs, ys, b1)
        if abs(b1 - b0) < D("1e-55"): break
    (d, p, q), _, _ = sine_linear(xs, ys, b1)
    return [(p * p + q * q).sqrt(), b1, atan2(p, q), d]


def sine_by_gauss_newton(xs, ys, start):
    a, b, c, d = [v * (1 + D("1e-4")) for v in start]
    for _ in range(80):
        J, r = [], []
        for x, y in zip(xs, ys):
            s, co = sin_cos(b * x + c)
            J.append([s, a * x * co, a * co, D(1)])
            r.append(y - (a * s + d))
        step = least_squares(J, r)
        a, b, c, d = a + step[0], b + step[1], c + step[2], d + step[3]
        if max(abs(v) for v in step) < D("1e-55"): break
    return [a, b, c, d]


# Logistic: y ≈ c/(1 + a·e^(-b·x)).
def logistic_parts(xs, a, b, c):
    out = []
    for x in xs:
        e = (-b * x).exp()
        u = 1 / (1 + a * e)
        out.append((e, u))
    return out


def logistic_by_newton(xs, ys, start):
    a, b, c = start
    for _ in range(80):
        # S = Σ r², r = c·u - y; derivatives of f = c·u.
        g = [D(0)] * 3
        H = [[D(0)] * 3 for _ in range(3)]
        for x, y, (e, u) in zip(xs, ys, logistic_parts(xs, a, b, c)):
            r = c * u - y
            fa, fb, fc = -c * e * u * u, c * a * x * e * u * u, u
            # second derivatives of f
            faa = 2 * c * e * e * u ** 3
            fab = c * x * e * u * u - 2 * c * a * x * e * e * u ** 3
            fbb = -c * a * x * x * e * u * u + 2 * c * a * a * x * x * e * e * u ** 3
            fac, fbc = -e * u * u, a * x * e * u * u
            first = [fa, fb, fc]
            second = [[faa, fab, fac], [fab, fbb, fbc], [fac, fbc, D(0)]]
            for i in range(3):
                g[i] += 2 * r * first[i]
                for j in range(3):
                    H[i][j] += 2 * (first[i] * first[j] + r * second[i][j])
        step = solve(H, g)
        a, b, c = a - step[0], b - step[1], c - step[2]
        if max(abs(s) for s in step) < D("1e-55"): break
    return [a, b, c]


def logistic_by_gauss_newton(xs, ys, start):
    a, b, c = [v * (1 + D("1e-4")) for v in start]
    for _ in range(200):
        J, r = [], []
        for x, y, (e, u) in zip(xs, ys, logistic_parts(xs, a, b, c)):
            J.append([-c * e * u * u, c * a * x * e * u * u, u])
            r.append(y - c * u)
        step = least_squares(J, r)
        a, b, c = a + step[0], b + step[1], c + step[2]
        if max(abs(s) for s in step) < D("1e-55"): break
    return [a, b, c]


def show(name, first, second, labels):
    for v, w in zip(first, second):
        assert abs(v - w) <= abs(v) * D("1e-35"), (name, v, w)
    print(name + ": " + ", ".join(f"{l} {format(v, '.16g')}" for l, v in zip(labels, first)))


def decimals(text):
    return [D(v) for v in text.split()]


noise = decimals("3 -1 4 -1 5 -9 2 -6 5 -3 5 8 -9 7 -9 3 2 -3 8 -4")
# The scattered points of sine_regression_test.cpp, and 3·sin(0.4·x + 1) + 2
# with noise/100 at x = offset + 0.7·i, i = 0..19, y rounded to 15 digits.
cases = [("scattered", decimals("0.5 1.1 2 2.9 4.2 5 6.1 7 8.3 9 10.4 11"),
          decimals("3.1 4.6 5.2 4.1 2.2 1.1 0.4 1.6 3.9 5.1 4.4 2.5"), D("0.8649"))]
for offset in (D(0), D(100), D(1000)):
    xs = [offset + D("0.7") * i for i in range(20)]
    ys = [D(format(3 * sin_cos(D("0.4") * x + 1)[0] + 2 + n / 100, ".15g")) for x, n in zip(xs, noise)]
    cases.append((f"offset {offset}", xs, ys, D("0.4")))
for name, xs, ys, b0 in cases:
    first = sine_by_slope(xs, ys, b0)
    if name != "scattered":
        print(f"sine {name}: y", " ".join(str(y) for y in ys))
    show(f"sine {name}", first, sine_by_gauss_newton(xs, ys, first), "abcd")

# The points of logistic_reg_test.cpp, and 12/(1 + 5·e^(-0.7·(x - offset)))
# with noise/100 at x = offset + 0..9, y rounded to 15 digits.
lcases = [("points", [D(v) for v in range(10)], decimals("0.5 0.9 2.1 3.3 5.4 7.1 8.4 9.3 9.6 9.9"),
           [D(20), D("0.8"), D(10)])]
for offset in (D(0), D(100)):
    xs = [offset + i for i in range(10)]
    ys = [D(format(12 / (1 + 5 * (-D("0.7") * (x - offset)).exp()) + n / 100, ".15g")) for x, n in zip(xs, noise)]
    lcases.append((f"offset {offset}", xs, ys, [5 * (D("0.7") * offset).exp(), D("0.7"), D(12)]))
for name, xs, ys, start in lcases:
    first = logistic_by_newton(xs, ys, start)
    if name != "points":
        print(f"logistic {name}: y", " ".join(str(y) for y in ys))
    show(f"logistic {name}", first, logistic_by_gauss_newton(xs, ys, first), "abc")
