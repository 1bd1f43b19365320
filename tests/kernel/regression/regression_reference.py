"""Reference fits of the line regressions and their residual mean squares,
by two-pass formulas in mpmath at 50 digits, and the least-squares optima of
the sinusoidal and logistic fits. Run: python3 regression_reference.py"""
from mpmath import mp, mpf, log, exp, sqrt, sin, pi

mp.dps = 50

def show(name, v):
    print(f"{name:36s} {mp.nstr(v, 15)}")

def line(xs, ys, ws=None):
    ws = ws or [mpf(1)] * len(xs)
    N = sum(ws)
    mx = sum(w * x for w, x in zip(ws, xs)) / N
    my = sum(w * y for w, y in zip(ws, ys)) / N
    sxx = sum(w * (x - mx) ** 2 for w, x in zip(ws, xs))
    syy = sum(w * (y - my) ** 2 for w, y in zip(ws, ys))
    sxy = sum(w * (x - mx) * (y - my) for w, x, y in zip(ws, xs, ys))
    slope = sxy / sxx
    return slope, my - slope * mx, sxy / sqrt(sxx * syy)

X = [mpf(v) for v in (1, 2, 3, 4, 5)]
Y = [mpf(v) for v in (2, 4, 5, 4, 5)]
a, b, r = line(X, Y)
show("line a", a); show("line b", b); show("line r", r)
show("line MSe", sum((y - (a * x + b)) ** 2 for x, y in zip(X, Y)) / 3)
W = [mpf(v) for v in (0, 3, 2, 0, 1)]
a, b, r = line(X, Y, W)
show("weighted a", a); show("weighted b", b); show("weighted r", r)
show("weighted MSe", sum(w * (y - (a * x + b)) ** 2 for w, x, y in zip(W, X, Y)) / (sum(W) - 2))
Y2 = [mpf(v) for v in (1, 3, 4, 5, 6)]
s, i, r = line([log(x) for x in X], Y2)
show("log a", i); show("log b", s); show("log r", r)
show("log MSe", sum((y - (s * log(x) + i)) ** 2 for x, y in zip(X, Y2)) / 3)
s, i, r = line(X, [log(y) for y in Y2])
show("exp a", exp(i)); show("exp b", s); show("exp r", r); show("bexp b", exp(s))
show("exp MSe", sum((log(y) - (s * x + i)) ** 2 for x, y in zip(X, Y2)) / 3)
s, i, r = line([log(x) for x in X], [log(y) for y in Y2])
show("power a", exp(i)); show("power b", s); show("power r", r)
show("power MSe", sum((log(y) - (s * log(x) + i)) ** 2 for x, y in zip(X, Y2)) / 3)
# Sine model a·sin(b·x + c) + d with b = 0.5, c = 0.25 radians, given.
sa, sb, sc, sd = mpf(2), mpf("0.5"), mpf("0.25"), mpf(1)
show("sine MSe", sum((y - (sa * sin(sb * x + sc) + sd)) ** 2 for x, y in zip(X, Y2)) / 3)
show("sine b deg", sb * 180 / pi); show("sine c deg", sc * 180 / pi)
la, lb, lc = mpf(4), mpf("0.8"), mpf(7)
show("logistic MSe", sum((y - lc / (1 + la * exp(-lb * x))) ** 2 for x, y in zip(X, Y2)) / 3)
# Quadratic coefficients (given) on Y2: r² = 1 - SSE/SST.
qa, qb, qc = mpf("-0.25"), mpf("2.55"), mpf("-1.2")
sse = sum((y - ((qa * x + qb) * x + qc)) ** 2 for x, y in zip(X, Y2))
m = sum(Y2) / 5
show("quad MSe", sse / 2); show("quad r2", 1 - sse / sum((y - m) ** 2 for y in Y2))
# Least-squares quadratic and cubic on the same points (normal equations).
from mpmath import matrix, lu_solve
def poly(xs, ys, k):
    A = matrix([[sum(x ** (r + c) for x in xs) for c in range(k + 1)] for r in range(k + 1)])
    B = matrix([sum(x ** r * y for x, y in zip(xs, ys)) for r in range(k + 1)])
    return list(reversed(lu_solve(A, B)))
for k in (2, 3):
    for name, v in zip("abcd", poly(X, Y2, k)):
        show(f"poly{k} {name}", v)
# Sinusoidal fit: for a fixed b the model d + p·cos(b·x) + q·sin(b·x) is
# linear; the optimum b is the zero of the slope of the residual sum of
# squares, found by findroot from 0.7.
from mpmath import cos, atan2, findroot
def sine_part(xs, ys, b):
    C = [cos(b * x) for x in xs]; S = [sin(b * x) for x in xs]
    A = matrix([[len(xs), sum(C), sum(S)],
                [sum(C), sum(c * c for c in C), sum(c * s for c, s in zip(C, S))],
                [sum(S), sum(c * s for c, s in zip(C, S)), sum(s * s for s in S)]])
    B = matrix([sum(ys), sum(y * c for y, c in zip(ys, C)), sum(y * s for y, s in zip(ys, S))])
    return lu_solve(A, B)
def sine_slope(xs, ys, b):
    d, p, q = sine_part(xs, ys, b)
    return sum(((y - d) - p * cos(b * x) - q * sin(b * x)) * x * (p * sin(b * x) - q * cos(b * x))
               for x, y in zip(xs, ys))
SX = [mpf(v) for v in "0.5 1.1 2 2.9 4.2 5 6.1 7 8.3 9 10.4 11".split()]
SY = [mpf(v) for v in "3.1 4.6 5.2 4.1 2.2 1.1 0.4 1.6 3.9 5.1 4.4 2.5".split()]
sb = findroot(lambda t: sine_slope(SX, SY, t), mpf("0.7"))
d, p, q = sine_part(SX, SY, sb)
show("sine fit a", sqrt(p * p + q * q)); show("sine fit b", sb)
show("sine fit c", atan2(p, q)); show("sine fit d", d)
for x in range(1, 13):
    show(f"sine data y({x})", 2 * sin(mpf("0.5") * x + mpf("0.25")) + 1)
# Logistic fit c / (1 + a·e^(-b·x)): Newton's method on the gradient of the
# residual sum of squares with numeric derivatives at 40 digits.
from mpmath import diff
LX = [mpf(v) for v in range(10)]
LY = [mpf(v) for v in "0.5 0.9 2.1 3.3 5.4 7.1 8.4 9.3 9.6 9.9".split()]
def lsum(c, a, b):
    return sum((c / (1 + a * exp(-b * x)) - y) ** 2 for x, y in zip(LX, LY))
par = [mpf(10), mpf(20), mpf("0.8")]
for _ in range(60):
    g = matrix([diff(lsum, par, tuple(int(j == i) for j in range(3))) for i in range(3)])
    H = matrix([[diff(lsum, par, tuple(int(j == i) + int(j == k) for j in range(3))) for k in range(3)]
                for i in range(3)])
    step = lu_solve(H, g)
    par = [par[i] - step[i] for i in range(3)]
show("logistic fit a", par[1]); show("logistic fit b", par[2]); show("logistic fit c", par[0])
for x in range(11):
    show(f"logistic data y({x})", 12 / (1 + 5 * exp(-mpf("0.7") * x)))
