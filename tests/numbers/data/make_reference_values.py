#!/usr/bin/env python3
# Writes ../ReferenceValues.h: arguments of the number kernel's functions
# (large, tiny, near a pole, a zero or a cancellation) with their values
# computed independently by mpmath at 40 digits and written to 34. Run by
# hand to regenerate; the tests only read the header.
import random
from fractions import Fraction
from mpmath import mp, mpf

mp.dps = 40
random.seed(204)

def exact_turns(arg, unit):
    """sin/cos/tan arguments in degrees or grads as exact fractions of a turn."""
    full = 360 if unit == 0 else 400
    return Fraction(arg) % full / full

def value(fn, arg, unit, arg2):
    x = mpf(arg)
    if fn in ('sin', 'cos', 'tan'):
        if unit == 1:
            return getattr(mp, fn)(x)
        t = exact_turns(arg, unit)
        if fn == 'tan' and t in (Fraction(1, 4), Fraction(3, 4)):
            return None
        v = getattr(mp, fn)(2 * mp.pi * mpf(t.numerator) / t.denominator)
        return mpf(0) if abs(v) < mpf(10) ** -35 else v
    if fn in ('asin', 'acos', 'atan'):
        return getattr(mp, fn)(x) * {0: 180 / mp.pi, 1: mpf(1), 2: 200 / mp.pi}[unit]
    table = {
        'exp': lambda: mp.exp(x), 'exp10': lambda: mpf(10) ** x, 'exp10s': lambda: mpf(10) ** x - 1,
        'ln': lambda: mp.log(x), 'log10': lambda: mp.log10(x), 'logs': lambda: mp.log(1 + x),
        'logs10': lambda: mp.log10(1 + x), 'sinh': lambda: mp.sinh(x), 'cosh': lambda: mp.cosh(x),
        'tanh': lambda: mp.tanh(x), 'asinh': lambda: mp.asinh(x), 'acosh': lambda: mp.acosh(x),
        'atanh': lambda: mp.atanh(x), 'sqrt': lambda: mp.sqrt(x), 'pow': lambda: x ** mpf(arg2),
    }
    return table[fn]()

def e15(v):
    """A 15-digit decimal argument in the kernel's text form."""
    return mp.nstr(mpf(v), 15, min_fixed=-mp.inf, max_fixed=mp.inf).replace('e', 'E')

cases = []
def add(fn, arg, unit=0, arg2=None):
    cases.append((fn, arg, unit, arg2))

# Radian arguments far from 0 up to the bound 157079632.679489.
for a in ['1E8', '1E6', '900', '157079632.679', '12345678.9012345', '314159265.358979', '31415926.5358979',
          '1.5707963267949', '4.71238898038469', '7.85398163397448', '100000.5', '-99999.99']:
    for fn in ('sin', 'cos', 'tan'):
        if a == '314159265.358979':
            continue  # past the bound
        add(fn, a, 1)
for _ in range(24):
    a = e15(mpf(10) ** random.uniform(1, 8.19) * random.choice([1, -1]))
    add(random.choice(['sin', 'cos', 'tan']), a, 1)
# Degrees and grads near poles and zeros, and far out.
for a in ['89.9999', '90.0001', '179.9999', '180.0001', '269.99999', '359.9999999', '45.0000001', '0.0001',
          '1E-9', '8999999999.5', '123456789.123', '-270.000001', '720.5', '3E-5']:
    for fn in ('sin', 'cos', 'tan'):
        add(fn, a, 0)
for a in ['99.9999', '100.0001', '199.9999', '299.99999', '399.9999999', '50.0000001', '0.0001', '9999999999.5']:
    for fn in ('sin', 'cos', 'tan'):
        add(fn, a, 2)
# Inverse functions near the ends of their ranges, in every unit.
for a in ['0.9999999', '0.99999999999', '1E-8', '0.5', '-0.999999', '0.70710678118655', '1E-12']:
    for fn in ('asin', 'acos'):
        for u in (0, 1, 2):
            add(fn, a, u)
for a in ['1E-10', '0.001', '1', '1000', '1E10', '-3.5', '0.999999999']:
    for u in (0, 1, 2):
        add('atan', a, u)
# Exponentials, logarithms, near-1 forms.
for a in ['1E-10', '-1E-10', '0.5', '-7.25', '230.258509299404', '-230', '1E-5', '12.5', '-0.000123456789']:
    add('exp', a); add('exp10s', a)
for a in ['99.5', '-99.5', '0.30102999566398', '1E-12', '-3.3333']:
    add('exp10', a)
for a in ['1.00000001', '0.99999999', '1E-300', '1E300', '2', '10', '0.5', '123456789012345', '1.000000000001']:
    add('ln', a); add('log10', a)
for a in ['1E-12', '-1E-12', '1E-5', '0.5', '-0.5', '-0.999999', '1E10']:
    add('logs', a); add('logs10', a)
# Hyperbolic functions, small and large arguments.
for a in ['1E-8', '1E-7', '2E-7', '7.87605009927232E-7', '1E-5', '0.001', '0.5', '-2', '20', '230', '-1E-6']:
    for fn in ('sinh', 'cosh', 'tanh', 'asinh'):
        add(fn, a)
for a in ['1.0000001', '1.00000000001', '2', '1E10', '1E300']:
    add('acosh', a)
for a in ['1E-8', '2E-7', '1E-5', '0.5', '0.9999999', '-0.99999999999', '0.3']:
    add('atanh', a)
for _ in range(12):
    add('asinh', e15(mpf(10) ** random.uniform(-7, -2)))
    add('atanh', e15(mpf(10) ** random.uniform(-7, -2)))
    add('sinh', e15(mpf(10) ** random.uniform(-7, -2)))
    add('tanh', e15(mpf(10) ** random.uniform(-7, -2)))
# Square roots and powers.
for a in ['2', '1E-99', '1.00000000000001', '0.99999999999999', '123456789012345', '9.99999999999999E99']:
    add('sqrt', a)
for b, y in [('1.001', '1000'), ('0.999', '12345'), ('2', '0.5'), ('1.0000001', '1E7'), ('10', '-3'),
             ('3', '40'), ('7', '-13'), ('1.5', '-200.5'), ('0.5', '1000'), ('123.456', '3.21')]:
    add('pow', b, 0, y)

print(len(cases))
def quarter_rule(fn, arg, unit):
    """The device's value where the argument agrees with a multiple of the
    quarter turn to 13 digits at the scale of the larger of the two (the
    reduced angle is then exactly 0), else None."""
    if fn not in ('sin', 'cos', 'tan'):
        return None
    q = {0: mpf(90), 1: mp.pi / 2, 2: mpf(100)}[unit]
    x = mpf(arg)
    n = int(mp.nint(x / q))
    larger = max(abs(x), abs(n * q))
    if larger == 0 or abs(x - n * q) >= mpf(10) ** (int(mp.floor(mp.log10(larger))) - 12):
        return None
    k = n % 4
    if fn == 'sin':
        return ['0', '1', '0', '-1'][k]
    if fn == 'cos':
        return ['1', '0', '-1', '0'][k]
    return ['0', 'undef'][k % 2]

rows = []
for fn, arg, unit, arg2 in cases:
    rule = quarter_rule(fn, arg, unit)
    v = value(fn, arg, unit, arg2)
    if v is None and rule is None:
        continue
    ref = '0' if v is None or v == 0 else mp.nstr(v, 34, min_fixed=-mp.inf, max_fixed=mp.inf).replace('e', 'E')
    rows.append('    {"%s", "%s", %d, "%s", "%s", %s},' % (fn, arg, unit, arg2 or '', ref,
                                                          '"%s"' % rule if rule else 'nullptr'))

with open(__file__.rsplit('/', 2)[0] + '/ReferenceValues.h', 'w') as out:
    out.write('''// Generated by data/make_reference_values.py: kernel function, argument,
// angle unit (0 degrees, 1 radians, 2 grads), second argument, and the value
// computed by mpmath 1.3.0 at 40 digits, written to 34 significant digits;
// where a trigonometric argument agrees with a multiple of the quarter turn
// to 13 digits, the device's exact value at that multiple.
#pragma once

struct ReferenceValue {
    const char* function;
    const char* x;
    int unit;
    const char* y;
    const char* value;
    const char* quarterTurnRule;  // the device's value, or null
};

inline constexpr ReferenceValue kReferenceValues[] = {
''')
    out.write('\n'.join(rows) + '\n};\n')
