#!/usr/bin/env python3
# Writes ../ShownDigitsValues.h: entry lines of the CAS's numeric evaluation
# (large and tiny arguments, angles near poles and zeros in every unit,
# integer powers, exact forms whose terms nearly cancel) with their values
# computed independently by mpmath at 50 digits and written to 34. Run by
# hand to regenerate; the tests only read the header.
import random
import re
from fractions import Fraction
from mpmath import mp, mpf

mp.dps = 50
random.seed(2041)

RAD, DEG, GRAD = 1, 0, 2

def trig(name, unit):
    def f(x):
        if unit == RAD:
            return getattr(mp, name)(mpf(x))
        full = 360 if unit == DEG else 400
        t = Fraction(x) % full / full
        if name == 'tan' and t in (Fraction(1, 4), Fraction(3, 4)):
            raise ValueError('pole')
        v = getattr(mp, name)(2 * mp.pi * mpf(t.numerator) / t.denominator)
        return mpf(0) if abs(v) < mpf(10) ** -45 else v
    return f

rows = []
cancels = False  # rows whose terms cancel may show fewer digits

def number(text):
    """A decimal literal as the entry line takes it: no E notation."""
    if 'E' not in text:
        return text
    m, e = text.split('E')
    return ('' if m == '1' else m + '*') + '10^(%s)' % e

def add(line, unit, value):
    """line in a neutral syntax: PI, SQRT(, ATAN(, INT(, E^, NUM[...] and the
    inverse functions become the calculator's characters."""
    line = re.sub(r'NUM\[([^\]]*)\]', lambda m: number(m.group(1)), line)
    for name in ('asinh', 'acosh', 'atanh', 'asin', 'acos'):
        line = re.sub(r'\b%s\(' % name, name[1:] + 'INV(', line)
    calc = (line.replace('PI', '\\xEE\\x04').replace('SQRT(', '\\xEE\\x50(').replace('ATAN(', 'tan\\xED\\xFC(')
            .replace('INT(', '\\xEE\\x53(').replace('E^', '\\xEE\\x02^').replace('INV(', '\\xED\\xFC('))
    ref = '0' if value == 0 else mp.nstr(value, 34).replace('e', 'E').replace('E+', 'E')
    rows.append('    {"%s", %d, "%s", %s},' % (calc, unit, ref, 'true' if cancels else 'false'))

def lit(v, digits=10):
    return mp.nstr(mpf(v), digits, min_fixed=-mp.inf, max_fixed=mp.inf).replace('e', 'E').replace('E+', 'E')

# Radian arguments far from 0.
for a in ['10^8', '10^6', '900', '123456789', '98765432.1', '31415926.5', '1000000.5', '12345.678', '-7777777']:
    x = eval(a.replace('^', '**'), {}, {}) if '^' in a else mpf(a)
    for f in ('sin', 'cos', 'tan'):
        add('%s(%s)' % (f, a), RAD, getattr(mp, f)(mpf(x)))
for _ in range(15):
    a = lit(mpf(10) ** random.uniform(2, 8.1), 9)
    f = random.choice(['sin', 'cos', 'tan'])
    add('%s(NUM[%s])' % (f, a), RAD, getattr(mp, f)(mpf(a)))
# Degrees and grads near the poles and zeros, and far out.
near = ['0.0001', '0.000001', '0.00000001']
for unit, quarter in ((DEG, 90), (GRAD, 100)):
    for k in (1, 2, 3):
        for d in near:
            for sign in ('-', '+'):
                a = str(Fraction(quarter * k) + (Fraction(d) if sign == '+' else -Fraction(d)))
                a = lit(mpf(Fraction(a).numerator) / Fraction(a).denominator, 15)
                for f in ('sin', 'cos', 'tan'):
                    try:
                        add('%s(NUM[%s])' % (f, a), unit, trig(f, unit)(a))
                    except ValueError:
                        pass
    for a in ['123456.789', '8999999.99', '45.0000001', '1E-7', '-721.5']:
        for f in ('sin', 'cos', 'tan'):
            add('%s(NUM[%s])' % (f, a), unit, trig(f, unit)(a))
# Integer powers.
for n in (100, 1000, 10000, 123457):
    add('(1+1/%d)^%d' % (n, n), RAD, (1 + mpf(1) / n) ** n)
for b, n in (('1.001', 1000), ('0.999', 12345), ('1.0000001', 10000000), ('0.5', 1000), ('1.5', -200),
             ('3', 40), ('7', -13), ('1.000001', 999999)):
    add('%s^%d' % (b, n), RAD, mpf(b) ** n)
# Exact forms whose terms nearly cancel.
cancels = True
for k in (1, 2, 3):
    h = Fraction(1, 10 ** k)
    hm = mpf(1) / 10 ** k
    add('sin(1/%d)-(1/%d-1/%d)' % (10 ** k, 10 ** k, 6 * 10 ** (3 * k)), RAD, mp.sin(hm) - hm + hm ** 3 / 6)
    add('cos(1/%d)-1+1/%d' % (10 ** k, 2 * 10 ** (2 * k)), RAD, mp.cos(hm) - 1 + hm ** 2 / 2)
    add('ln(1+1/%d)-1/%d' % (10 ** k, 10 ** k), RAD, mp.log(1 + hm) - hm)
    add('E^(1/%d)-1-1/%d' % (10 ** k, 10 ** k), RAD, mp.exp(hm) - 1 - hm)
    add('SQRT(1+1/%d)-1-1/%d' % (10 ** k, 2 * 10 ** k), RAD, mp.sqrt(1 + hm) - 1 - hm / 2)
    add('ATAN(1/%d)-1/%d' % (10 ** k, 10 ** k), RAD, mp.atan(hm) - hm)
add('sin(0.1)-599/6000', RAD, mp.sin(mpf('0.1')) - mpf(599) / 6000)
add('SQRT(2)*SQRT(3)-SQRT(6)+1/10^9', RAD, mpf(1) / 10 ** 9)
add('PI-355/113', RAD, mp.pi - mpf(355) / 113)
add('ln(10000001)-ln(10000000)', RAD, mp.log(10000001) - mp.log(10000000))
add('INT(ln(1+x^3),x,0,1/100)', RAD, mp.quad(lambda x: mp.log(1 + x ** 3), [0, mpf(1) / 100]))
add('INT(ln(1+x^3),x,0,1/10)', RAD, mp.quad(lambda x: mp.log(1 + x ** 3), [0, mpf(1) / 10]))
add('INT(cos(x)-1+x^2/2,x,0,1/10)', RAD, mp.quad(lambda x: mp.cos(x) - 1 + x ** 2 / 2, [0, mpf(1) / 10]))
add('INT(ATAN(x)-x,x,0,1/10)', RAD, mp.quad(lambda x: mp.atan(x) - x, [0, mpf(1) / 10]))
add('INT(1-cos(x),x,0,1/1000)', RAD, mp.quad(lambda x: 1 - mp.cos(x), [0, mpf(1) / 1000]))
add('INT(sin(x)-x,x,0,1/100)', RAD, mp.quad(lambda x: mp.sin(x) - x, [0, mpf(1) / 100]))
# The elementary functions at tiny, large and near-1 arguments.
cancels = False
for a in ['1E-12', '0.00001', '0.5', '7.25', '230', '-230', '0.999999']:
    add('E^(NUM[%s])' % a, RAD, mp.exp(mpf(a)))
for a in ['1.0000001', '0.9999999', '1E-300', '1E300', '2', '123456789012']:
    add('ln(NUM[%s])' % a, RAD, mp.log(mpf(a)))
    add('log(NUM[%s])' % a, RAD, mp.log10(mpf(a)))
for a in ['1E-8', '0.00001', '0.001', '0.5', '20', '-3', '1E-6']:
    for f in ('sinh', 'cosh', 'tanh'):
        add('%s(NUM[%s])' % (f, a), RAD, getattr(mp, f)(mpf(a)))
    add('asinh(NUM[%s])' % a, RAD, mp.asinh(mpf(a)))
for a in ['1.0000001', '2', '1E10']:
    add('acosh(NUM[%s])' % a, RAD, mp.acosh(mpf(a)))
for a in ['1E-8', '0.00001', '0.5', '0.9999999']:
    add('atanh(NUM[%s])' % a, RAD, mp.atanh(mpf(a)))
for a in ['0.9999999', '0.00001', '0.5', '-0.99999999']:
    for unit, scale in ((RAD, mpf(1)), (DEG, 180 / mp.pi), (GRAD, 200 / mp.pi)):
        add('asin(NUM[%s])' % a, unit, mp.asin(mpf(a)) * scale)
        add('acos(NUM[%s])' % a, unit, mp.acos(mpf(a)) * scale)
for a in ['1E-9', '1000000', '1', '-0.3']:
    for unit, scale in ((RAD, mpf(1)), (DEG, 180 / mp.pi), (GRAD, 200 / mp.pi)):
        add('ATAN(NUM[%s])' % a, unit, mp.atan(mpf(a)) * scale)
for a in ['2', '1E-99', '1.00000000000001', '0.99999999999999', '123456789012345']:
    add('SQRT(NUM[%s])' % a, RAD, mp.sqrt(mpf(a)))

with open(__file__.rsplit('/', 2)[0] + '/ShownDigitsValues.h', 'w') as out:
    out.write('''// Generated by data/make_shown_digits.py: an entry line, the angle unit
// it runs in (0 degrees, 1 radians, 2 grads), its value computed by mpmath
// 1.3.0 at 50 digits and written to 34 significant digits, and whether its
// terms nearly cancel.
#pragma once

struct ShownDigitsValue {
    const char* line;
    int unit;
    const char* value;
    bool cancels;  // terms that nearly cancel: fewer digits may be shown
};

inline constexpr ShownDigitsValue kShownDigitsValues[] = {
''')
    out.write('\n'.join(rows) + '\n};\n')
print(len(rows))
