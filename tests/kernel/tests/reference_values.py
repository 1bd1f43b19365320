"""Reference values of the test and interval tests, computed with mpmath at
50 digits from the textbook formulas (independent of the kernel's own
order of operations). Run: python3 reference_values.py"""
from mpmath import mp, mpf, sqrt, ncdf, erfc, betainc, gammainc, quad, gamma, inf, findroot

mp.dps = 50

def tcdf(t, df):
    # P(T <= t) through the regularised incomplete beta function.
    x = df / (df + t * t)
    tail = betainc(df / 2, mpf(1) / 2, 0, x, regularized=True) / 2
    return 1 - tail if t > 0 else tail

def tquant(p, df):
    return findroot(lambda t: tcdf(t, df) - p, 1)

def chi_upper(x, df):
    return gammainc(mpf(df) / 2, x / 2, inf, regularized=True)

def f_upper(F, d1, d2):
    x = d2 / (d2 + d1 * F)
    return betainc(mpf(d2) / 2, mpf(d1) / 2, 0, x, regularized=True)

def show(name, v):
    print(f"{name:40s} {mp.nstr(v, 15)}")

# Z tests.
z = (mpf(6) - 5) / (mpf(2) / 4)
show("z1s z", z)
show("z1s p both", 2 * (1 - ncdf(z)))
show("z1s p lower", ncdf(z))
show("z1s p upper", 1 - ncdf(z))
show("z1s z=10 p both", erfc(10 / sqrt(2)))
show("z1s list z", (mpf(3) - 2) / (1 / sqrt(5)))
show("z1s list sx", sqrt(mpf(10) / 4))
show("z1s list p both", 2 * (1 - ncdf((mpf(3) - 2) * sqrt(5))))
se = sqrt(mpf(4) / 10 + mpf(9) / 12)
show("z2s z", 2 / se)
show("z2s p both", 2 * (1 - ncdf(2 / se)))
show("z2s p lower", ncdf(2 / se))
show("z1p p both (z=2)", 2 * (1 - ncdf(2)))
z2p = (mpf(30) / 50 - mpf(20) / 50) / sqrt(mpf(1) / 4 * (mpf(1) / 50 + mpf(1) / 50))
show("z2p z", z2p)
show("z2p p upper", 1 - ncdf(z2p))
# t tests.
show("t1s p both (t=2 df=15)", 2 * (1 - tcdf(mpf(2), 15)))
show("t1s p lower", tcdf(mpf(2), 15))
sp = sqrt((9 * mpf(4) + 11 * mpf(9)) / 20)
tp = 2 / (sp * sqrt(mpf(1) / 10 + mpf(1) / 12))
show("t2s pooled sp", sp)
show("t2s pooled t", tp)
show("t2s pooled p both", 2 * (1 - tcdf(tp, 20)))
a, b = mpf(4) / 10, mpf(9) / 12
se = sqrt(a + b)
dfw = (a + b) ** 2 / (a * a / 9 + b * b / 11)
show("t2s welch t", 2 / se)
show("t2s welch df", dfw)
show("t2s welch p both", 2 * (1 - tcdf(2 / se, dfw)))
# Regression t test on x = 1..5, y = 2,4,5,4,5.
xs = [mpf(v) for v in (1, 2, 3, 4, 5)]
ys = [mpf(v) for v in (2, 4, 5, 4, 5)]
n = len(xs)
mx, my = sum(xs) / n, sum(ys) / n
Sxx = sum((x - mx) ** 2 for x in xs)
Syy = sum((y - my) ** 2 for y in ys)
Sxy = sum((x - mx) * (y - my) for x, y in zip(xs, ys))
bb = Sxy / Sxx
r = Sxy / sqrt(Sxx * Syy)
t = r * sqrt(n - 2) / sqrt(1 - r * r)
show("lin a", my - bb * mx)
show("lin b", bb)
show("lin s", sqrt((Syy - bb * Sxy) / (n - 2)))
show("lin r", r)
show("lin r2", r * r)
show("lin t", t)
show("lin se", bb / t)
show("lin p both", 2 * (1 - tcdf(t, n - 2)))
# Intervals.
zs = mp.sqrt(2) * mp.erfinv(mpf("0.95"))
show("z* 0.95", zs)
show("zint lower", 10 - zs * 2 / 4)
show("zint upper", 10 + zs * 2 / 4)
ts = tquant(mpf("0.975"), 3)
show("t* 0.95 df3", ts)
show("tint lower", 5 - ts * 2 / 2)
show("tint upper", 5 + ts * 2 / 2)
z90 = mp.sqrt(2) * mp.erfinv(mpf("0.90"))
m = z90 * sqrt(mpf("0.4") * mpf("0.6") / 100)
show("1p lower", mpf("0.4") - m)
show("1p upper", mpf("0.4") + m)
m = zs * sqrt(mpf("0.6") * mpf("0.4") / 50 + mpf("0.4") * mpf("0.6") / 50)
show("2p lower", mpf("0.2") - m)
show("2p upper", mpf("0.2") + m)
t20 = tquant(mpf("0.975"), 20)
m = t20 * sp * sqrt(mpf(1) / 10 + mpf(1) / 12)
show("t2 pooled lower", 2 - m)
show("t2 pooled upper", 2 + m)
tw = tquant(mpf("0.975"), dfw)
m = tw * sqrt(a + b)
show("t2 welch lower", 2 - m)
show("t2 welch upper", 2 + m)
m = zs * sqrt(a + b)
show("z2 lower", 2 - m)
show("z2 upper", 2 + m)
# Chi-square, F and analysis of variance.
chi = mpf(4) / 12 + mpf(4) / 18 + mpf(4) / 28 + mpf(4) / 42
show("chi2 2x2", chi)
show("chi2 2x2 p", chi_upper(chi, 1))
gof = (mpf(10) - 8) ** 2 / 8 + (mpf(5) - 8) ** 2 / 8 + (mpf(9) - 8) ** 2 / 8
show("gof chi2", gof)
show("gof p df2", chi_upper(gof, 2))
F = (mpf(2) / 3) ** 2
show("F", F)
lower = 1 - f_upper(F, 9, 11)
show("F lower tail df 9,11", lower)
show("F two-sided", 2 * min(lower, 1 - lower))
show("anova1 p F=8 df 1,2", f_upper(mpf(8), 1, 2))
show("anova2 pA F=25 df 1,1", f_upper(mpf(25), 1, 1))
show("anova2 pB F=9 df 1,1", f_upper(mpf(9), 1, 1))
show("anova2 rep pA F=40.5/3.5 df 1,4", f_upper(mpf("40.5") / mpf("3.5"), 1, 4))
show("anova2 rep pB", f_upper(mpf("4.5") / mpf("3.5"), 1, 4))
show("anova2 rep pAB", f_upper(mpf("0.5") / mpf("3.5"), 1, 4))
F = mpf(1) / (mpf(20) / 3)
show("F lists (1,2,3)/(2,4,6,8)", F)
show("F lists lower tail df 2,3", 1 - f_upper(F, 2, 3))
# Unbalanced two-way analysis: the residual sums of nested least-squares
# fits with sum-to-zero coding, by the normal equations.
from mpmath import matrix, lu_solve
A = [1, 1, 1, 2, 2, 2, 2, 2]
B = [1, 2, 2, 1, 1, 2, 2, 2]
Y = [mpf(v) for v in (2, 4, 5, 6, 8, 9, 11, 10)]
def code(level, count):
    return [1 if level == k else (-1 if level == count else 0) for k in range(1, count)]
def rss(parts):
    rows = []
    for a, b in zip(A, B):
        ca, cb = code(a, 2), code(b, 2)
        row = [1]
        if "A" in parts: row += ca
        if "B" in parts: row += cb
        if "AB" in parts: row += [x * y for y in cb for x in ca]
        rows.append([mpf(v) for v in row])
    X = matrix(rows)
    beta = lu_solve(X.T * X, X.T * matrix(Y))
    r = matrix(Y) - X * beta
    return sum(v * v for v in r)
full = rss(["A", "B", "AB"])
ssa = rss(["B", "AB"]) - full
ssb = rss(["A", "AB"]) - full
ssab = rss(["A", "B"]) - full
mse = full / (len(Y) - 4)
show("unbalanced SSE", full)
show("unbalanced SSA", ssa)
show("unbalanced SSB", ssb)
show("unbalanced SSAB", ssab)
show("unbalanced pA", f_upper(ssa / mse, 1, 4))
show("unbalanced pB", f_upper(ssb / mse, 1, 4))
show("unbalanced pAB", f_upper(ssab / mse, 1, 4))
