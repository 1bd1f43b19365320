"""Limits at +infinity of powers u^v of logarithms and their products for
limit_test.cpp, with mpmath at 60 digits (Debian's python3-mpmath; the test
itself does not need it). u^v = e^(v*ln(u)); v*ln(u) is computed at
x = e^(e^k) for k = 10, 20, 40, 80 (x itself far beyond a float), where it
approaches the value that the limit of the power is e raised to: 0 gives 1,
-1 gives e^-1, -inf gives 0. Run: python3 limit_log_power_reference.py"""
import mpmath

mpmath.mp.dps = 60
ln = mpmath.log

# name, v*ln(u) as a function of t = ln(x) (so that x = e^t never has to be
# formed), the value it tends to
CASES = [
    ("(ln(x)*ln(ln(x)))^(1/x)", lambda t: (ln(t) + ln(ln(t))) / mpmath.exp(t), 0),
    ("(ln(x)*ln(ln(x)))^(1/sqrt(x))", lambda t: (ln(t) + ln(ln(t))) / mpmath.exp(t / 2), 0),
    ("(ln(x)*ln(ln(x)))^(1/ln(x))", lambda t: (ln(t) + ln(ln(t))) / t, 0),
    ("(ln(x)*ln(ln(x)))^(ln(x)/x)", lambda t: t * (ln(t) + ln(ln(t))) / mpmath.exp(t), 0),
    ("(ln(x))^(ln(x)/x)", lambda t: t * ln(t) / mpmath.exp(t), 0),
    ("(ln(ln(x)))^(ln(x)/x)", lambda t: t * ln(ln(t)) / mpmath.exp(t), 0),
    ("(ln(x)/x)^(1/x)", lambda t: (ln(t) - t) / mpmath.exp(t), 0),
    ("(ln(x)/x)^(1/sqrt(x))", lambda t: (ln(t) - t) / mpmath.exp(t / 2), 0),
    ("(ln(x)/x)^(1/ln(x))", lambda t: (ln(t) - t) / t, -1),
    ("(ln(x)/x)^(ln(x)/x)", lambda t: t * (ln(t) - t) / mpmath.exp(t), 0),
    ("(arctan(x))^(1/x)", lambda t: ln(mpmath.atan(mpmath.exp(t))) / mpmath.exp(t), 0),
    ("x^ln(x)/e^x", lambda t: t * t - mpmath.exp(t), -mpmath.inf),
    ("x^ln(x)/e^sqrt(x)", lambda t: t * t - mpmath.exp(t / 2), -mpmath.inf),
]

for name, form, target in CASES:
    values = [form(mpmath.exp(k)) for k in (10, 20, 40, 80)]
    print(name, "->", target, [mpmath.nstr(v, 5) for v in values])
