"""Eigenvalues of the decimal matrices of eigen_test.cpp, standard library
only. Each eigenvalue is found two independent ways and printed (shown to
10 digits, as the calculator shows it, and to 16) only when they agree to
35 digits:
  1. the characteristic polynomial in exact fractions (Faddeev-LeVerrier),
     its roots by Durand-Kerner in floating point, each polished by Newton's
     method on the polynomial at 60 digits;
  2. Newton's method on det(A - λI) itself, λ ← λ - 1/trace((A - λI)⁻¹),
     by complex Gaussian elimination at 60 digits, from the same start.
Run: python3 eigen_reference.py"""
from decimal import Decimal as D, getcontext
from fractions import Fraction as F

getcontext().prec = 60


class C:
    """Complex numbers of two decimals."""
    def __init__(self, re, im=D(0)):
        self.re, self.im = D(re), D(im)
    def __add__(s, o): return C(s.re + o.re, s.im + o.im)
    def __sub__(s, o): return C(s.re - o.re, s.im - o.im)
    def __mul__(s, o): return C(s.re * o.re - s.im * o.im, s.re * o.im + s.im * o.re)
    def __truediv__(s, o):
        d = o.re * o.re + o.im * o.im
        return C((s.re * o.re + s.im * o.im) / d, (s.im * o.re - s.re * o.im) / d)
    def abs(s): return (s.re * s.re + s.im * s.im).sqrt()


def charpoly(A):
    """Coefficients of det(λI - A), highest first, exactly."""
    n = len(A)
    M = [[F(0)] * n for _ in range(n)]
    coeffs = [F(1)]
    for k in range(1, n + 1):
        AM = [[sum(A[i][l] * M[l][j] for l in range(n)) for j in range(n)] for i in range(n)]
        M = [[AM[i][j] + (coeffs[-1] if i == j else 0) for j in range(n)] for i in range(n)]
        AM = [[sum(A[i][l] * M[l][j] for l in range(n)) for j in range(n)] for i in range(n)]
        coeffs.append(-sum(AM[i][i] for i in range(n)) / k)
    return coeffs


def durand_kerner(coeffs):
    n = len(coeffs) - 1
    c = [complex(float(v / coeffs[0])) for v in coeffs]
    roots = [complex(0.4, 0.9) ** k for k in range(n)]
    for _ in range(2000):
        new = []
        for i, r in enumerate(roots):
            p = 0
            for v in c: p = p * r + v
            q = 1
            for j, s in enumerate(roots):
                if j != i: q *= r - s
            new.append(r - p / q)
        roots = new
    return roots


def newton_poly(coeffs, z):
    cs = [C(D(v.numerator) / D(v.denominator)) for v in coeffs]
    for _ in range(100):
        p, dp = C(0), C(0)
        for v in cs:
            dp = dp * z + p
            p = p * z + v
        step = p / dp
        z = z - step
        if step.abs() < D("1e-58"): break
    return z


def newton_det(A, z):
    n = len(A)
    for _ in range(100):
        M = [[C(D(A[i][j].numerator) / D(A[i][j].denominator)) - (z if i == j else C(0)) for j in range(n)]
             for i in range(n)]
        inv = [[C(1 if i == j else 0) for j in range(n)] for i in range(n)]
        for col in range(n):
            piv = max(range(col, n), key=lambda r: M[r][col].abs())
            M[col], M[piv] = M[piv], M[col]
            inv[col], inv[piv] = inv[piv], inv[col]
            d = M[col][col]
            M[col] = [v / d for v in M[col]]
            inv[col] = [v / d for v in inv[col]]
            for r in range(n):
                if r != col:
                    f = M[r][col]
                    M[r] = [a - f * b for a, b in zip(M[r], M[col])]
                    inv[r] = [a - f * b for a, b in zip(inv[r], inv[col])]
        tr = C(0)
        for i in range(n): tr = tr + inv[i][i]
        step = C(1) / tr
        z = z + step  # d/dλ ln det(A - λI) = -trace((A - λI)⁻¹)
        if step.abs() < D("1e-58"): break
    return z


def shown(v):
    """A decimal as the calculator shows it to 10 significant digits."""
    t = format(v, ".10g")
    mant, ex = (t.split("e") + [""])[:2]
    if "." in mant:
        mant = mant.rstrip("0").rstrip(".")
    return mant + ("E" + str(int(ex)) if ex else "")


def show(name, rows):
    A = [[F(D(v)) for v in row.split(",")] for row in rows]
    values = []
    for r in durand_kerner(charpoly(A)):
        start = C(D(repr(r.real)), D(repr(r.imag)))
        a, b = newton_poly(charpoly(A), start), newton_det(A, start)
        assert (a - b).abs() <= D("1e-35") * (a.abs() + 1), (name, r)
        values.append(a)
    # The calculator's order: by real part, then imaginary part, descending.
    values.sort(key=lambda z: (round(z.re, 30), round(z.im, 30)), reverse=True)
    text = []
    for z in values:
        re = shown(z.re) if abs(z.re) > D("1e-30") else "0"
        if abs(z.im) < D("1e-30"):
            text.append(re)
        else:
            sign = "+" if z.im > 0 else "-"
            text.append(f"{re}{sign}{shown(abs(z.im))}·i")
    print(f"{name}: {{{','.join(text)}}}")
    print("   16 digits:", ", ".join(format(z.re, ".16g") + (format(z.im, "+.16g") + "i" if abs(z.im) > D("1e-30") else "")
                                    for z in values))


show("ten-digit 5x5", ["0.1234567891,0.2345678912,0.3456789123,0.4567891234,0.5678912345",
                       "0.6789123456,0.7891234567,0.8912345678,0.9123456789,0.1357913579",
                       "0.2468024680,0.3691215182,0.4826159371,0.5927384615,0.6038271605",
                       "0.7149382716,0.8250493827,0.9361504938,0.1472615049,0.2583726150",
                       "0.3694837261,0.4705948372,0.5816059483,0.6927160594,0.7038271605"])
# Six, seven and eight rows of one- and two-place decimals, not symmetric:
# real eigenvalues and complex pairs.
show("6x6", [",".join(str(D((3 * i + 5 * j) % 7 - 3) / 2 + (D(i) / 4 if i == j else 0) + D(i * j % 3) / 100)
                      for j in range(6)) for i in range(6)])
show("7x7", [",".join(str(D((3 * i + 5 * j) % 7 - 3) / 2 + (D(i) / 4 if i == j else 0) + D(i * j % 3) / 100)
                      for j in range(7)) for i in range(7)])
show("8x8", [",".join(str(D((2 * i * j + i + 3 * j) % 9 - 4) / 4 + (D(3) if i == j else 0) + D((i + 2 * j) % 5) / 10)
                      for j in range(8)) for i in range(8)])
