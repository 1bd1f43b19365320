#!/usr/bin/env python3
# Prints the reference roots, integrals and extrema of the kernel's solver
# tests at 30 digits (reference_values.txt holds its output); the tests
# compare the kernel's answers with them to 10 digits.
import mpmath as mp

mp.mp.dps = 30
rows = [
    ("root cos(x) - x", mp.findroot(lambda x: mp.cos(x) - x, 1)),
    ("root x^3 - 2x - 5", mp.findroot(lambda x: x**3 - 2 * x - 5, 2)),
    ("root e^-x - x", mp.findroot(lambda x: mp.exp(-x) - x, 0.5)),
    ("root tan(x) - x near 4.5", mp.findroot(lambda x: mp.tan(x) - x, 4.49)),
    ("root ln(x) + x", mp.findroot(lambda x: mp.log(x) + x, 0.5)),
    ("integral e^-x^2 0..1", mp.quad(lambda x: mp.exp(-x**2), [0, 1])),
    ("integral sqrt(x) 0..1", mp.quad(lambda x: mp.sqrt(x), [0, 1])),
    ("integral 1/(1+x^2) -inf..inf", mp.quad(lambda x: 1 / (1 + x**2), [-mp.inf, mp.inf])),
    ("integral e^-x 0..inf", mp.quad(lambda x: mp.exp(-x), [0, mp.inf])),
    ("integral sin(x)^2 0..10", mp.quad(lambda x: mp.sin(x) ** 2, [0, 10])),
    ("min x^4 - 3x^2 + x at x", mp.findroot(lambda x: 4 * x**3 - 6 * x + 1, -1.3)),
    ("root sin(x) - x/10 near 2.85", mp.findroot(lambda x: mp.sin(x) - x / 10, 2.85)),
    ("root sin(x) - x/10 near 7.07", mp.findroot(lambda x: mp.sin(x) - x / 10, 7.07)),
    ("root sin(x) - x/10 near 8.42", mp.findroot(lambda x: mp.sin(x) - x / 10, 8.42)),
]
for name, value in rows:
    print(f"{name}: {mp.nstr(value, 20)}")
x = mp.findroot(lambda x: 4 * x**3 - 6 * x + 1, -1.3)
print(f"min x^4 - 3x^2 + x value: {mp.nstr(x**4 - 3 * x**2 + x, 20)}")
