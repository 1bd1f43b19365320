"""Reference fits of the line regressions and their residual mean squares,
by two-pass formulas in mpmath at 50 digits. Run: python3 regression_reference.py"""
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
