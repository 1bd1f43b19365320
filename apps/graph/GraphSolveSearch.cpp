/*
 * Finds the next zero of a target function by sampling grid points and refining the promising
 * cells. GraphSolveX walks from origin and hands a cell to GraphNutonSolve, which tries three
 * starts through GraphNutonSolveSub; that in turn uses GraphSolve0 and GraphSolve6_11 to move an
 * approximate root to a rounded x where the function is exactly zero. No state is kept here
 * between calls: origin and result carry the position and the last solution, so the caller must
 * pass both back to get the next one. A plain "no solution" lets the search go on to the next
 * start or cell.
 */
#include "apps/graph/GraphSolveSearch.h"

#include "apps/graph/GraphBcd.h"
#include "kernel/solve/SolveNumbers.h"
#include "numbers/CalArith.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalRounding.h"

using namespace ksolve;

namespace {

constexpr int kNewtonSteps = 100;
constexpr int kDampPasses = 50;
constexpr int kDampTries = 30;
constexpr int kRecoverPasses = 9;
constexpr int kRecoverTries = 9;

// Sign class of a value: 1 negative, 0 zero or positive, -1 not a number.
int signClass(const obcd& v) {
    if (!isNum(v)) return -1;
    return negative(v) ? 1 : 0;
}

bool finite(const obcd& v) { return isNum(v); }

// The walk moves up for the right key with a positive step, and for the
// left key with a negative one.
bool movesUp(short key, const obcd& step) { return (key == GSOLVE_KEY_RIGHT) == !negative(step); }

// Strictly beyond the previous solution in the moving direction; with no
// previous solution every point is.
bool beyond(const obcd& x, const obcd& result, bool up) {
    if (!isNum(result)) return true;
    return up ? gt(x, result) : lt(x, result);
}

obcd rounded(obcd x) {
    Cal_round_OBC(&x);
    return x;
}

// Grid point n of the walk from x0: the offset n·s is snapped before it is
// added, and a point that is noise next to the step becomes exactly 0.
obcd gridPoint(const obcd& x0, const obcd& s, int n) {
    // Multiplying by n instead of adding s repeatedly keeps rounding errors from piling up along
    // the walk. With s = 0.1 a point such as 3E-14 is taken as 0.
    obcd t = mul(graphbcd::Num(n), s);
    Cal_round_OBC(&t);
    obcd x = x0;
    Cal_addrnd_OBC(&x, &t);
    if (isNum(x) && !isZero(x) && expo(x) < expo(s) - 8) x = zero();
    return x;
}

// |a| < |b| for finite values.
bool smallerMagnitude(const obcd& a, const obcd& b) { return lt(absv(a), absv(b)); }

} // namespace

bool SoutaiGosa(const obcd& a, const obcd& b) {
    if (!isNum(a) || isZero(a)) return false;
    // The difference is relative to a: 2 and 2.000001 give 5E-7 and count as the same, 2 and
    // 2.00001 give 5E-6 and do not.
    const obcd q = absv(divide(sub(a, b), a));
    if (!isNum(q)) return false;
    return lt(q, scaled(1, -6));
}

int GraphSolve0(const GraphSolveTarget& g, obcd& x) {
    obcd v;
    if (const int e = g.value(zero(), &v)) return e;
    if (!finite(v)) return GSOLVE_NONE;
    if (isZero(v)) {
        x = zero();
        return GSOLVE_FOUND;
    }
    // Negative, to stay apart from evaluation errors. Callers test for GSOLVE_NONE first and then
    // take any other positive answer as an error.
    return -1;
}

int GraphSolve6_11(const GraphSolveTarget& g, const obcd& x, obcd& out) {
    // Cal_cintx_OBC takes one more than the digits kept.
    for (const int digits : {6, 11}) {
        bool ok = false;
        // A root found as 1.99999999998 becomes 2 at six digits and is accepted if g(2) is exactly
        // 0. Eleven digits are tried only when six give a finite non-zero value or cannot be
        // rounded.
        const obcd q = roundDigits(x, digits + 1, &ok);
        if (!ok) continue;
        obcd v;
        if (const int e = g.value(q, &v)) return e;
        out = q;
        if (!finite(v)) return GSOLVE_NONE;
        if (isZero(v)) return GSOLVE_FOUND;
    }
    out = x;
    return -1;
}

int GraphNutonSolveSub(const GraphSolveGrid& grid, const obcd& lo, const obcd& hi, obcd& x,
                       const GraphSolveTarget& g) {
    const obcd S = absv(grid.step);
    // Below E the solution is tested against an exact 0.
    obcd E = isZero(S) ? scaled(1, -8) : num(1);
    // For a step of 0.1 the limit is 1E-9. If the shift fails, E is an error value, which the
    // isNum test at finish catches.
    if (!isZero(S) && Cal_shift_OBC(&E, static_cast<int16_t>(expo(S) - 8)) != 0) E = errorValue(3);
    const obcd relLimit = scaled(1, -10);
    const obcd floor0 = scaled(1, -15);

    // Neither counter is reset by a jump to outer, so restarts cannot go on for ever; the Newton
    // step count k does start again at 1.
    int dampPasses = 0;
    int recoverPasses = 0;
    // How the iteration ended: 1 exact zero, 2 step became negligible, 3 moved to x = 0, 0 step
    // limit reached, -1 x stopped being comparable, -2 damping or recovery gave up. With 0 or
    // less, x is accepted only if an exact zero is found near it.
    int grade = 0;
    int e = 0;
    obcd X0, g0, D0, gx, D1;

    // Outer step: Newton restarts at x with a fresh value and slope.
outer:
    X0 = x;
    if ((e = g.value(X0, &g0))) return e;
    if ((e = g.slope(X0, &D0))) return e;
    {
        int k = 1;
        if (isNum(g0) && isZero(g0)) {
            grade = 1;
            goto finish;
        }
        for (;;) {
            x = sub(X0, divide(g0, D0));
            if (isLogical(x)) x = cls(x) == CTRUE ? num(1) : zero();
            if ((e = g.value(x, &gx))) return e;
            // Recovery needs a finite x to halve from. If x itself is undefined, the range test
            // below returns to X0 instead.
            if (!finite(gx) && finite(x)) goto recover;
            {
                const uint16_t rl = rel(x, lo), rh = rel(x, hi);
                // A finite x outside the bracket ends this start at once, and GraphNutonSolve goes
                // on to its next one.
                if (rl == RNONE || rh == RNONE || rl == RLT || rh == RGT) {
                    if (finite(x)) return GSOLVE_NONE;
                    x = X0;
                    grade = -1;
                    goto finish;
                }
            }
            if (isZero(gx)) {
                grade = 1;
                goto finish;
            }
            {
                // The small divisor stands in for X0 = 0, where a relative change has no meaning.
                const obcd den = isZero(X0) ? floor0 : X0;
                const obcd change = absv(divide(sub(x, X0), den));
                if (isNum(change) && lt(change, relLimit)) {
                    grade = 2;
                    goto finish;
                }
            }
            if ((e = g.slope(x, &D1))) return e;
            if (smallerMagnitude(gx, g0)) {
                if (lt(absv(x), E)) {
                    obcd z = x;
                    const int r = GraphSolve0(g, z);
                    if (r == GSOLVE_FOUND) {
                        x = z;
                        grade = 3;
                        goto finish;
                    }
                }
                X0 = x;
                g0 = gx;
                D0 = D1;
                if (++k >= kNewtonSteps + 1) {
                    grade = 0;
                    goto finish;
                }
                continue;
            }
            // No improvement: damp the step towards X0, unless the slope
            // turned or the damping is spent.
            if (!finite(D1) || negative(D0) != negative(D1) || dampPasses >= kDampPasses) {
                grade = -2;
                goto finish;
            }
            ++dampPasses;
            for (int i = 0; i < kDampTries; ++i) {
                // Each try keeps a third of the distance: from X0 = 1 and x = 4 it goes to 2, then
                // 1.333. The first point with a smaller |g| restarts Newton there.
                x = add(X0, divide(sub(x, X0), num(3)));
                if ((e = g.value(x, &gx))) return e;
                if (finite(gx) && smallerMagnitude(gx, g0)) goto outer;
            }
            grade = -2;
            goto finish;
        }
    }

    // Undefined point: halve towards the last good point until g is defined.
recover:
    if (recoverPasses >= kRecoverPasses) {
        grade = -2;
        goto finish;
    }
    ++recoverPasses;
    for (int i = 0; i < kRecoverTries; ++i) {
        x = divide(add(x, X0), num(2));
        // Keeps five digits, as the argument is one more than the digits kept.
        Cal_cintx_OBC(&x, 6);
        if ((e = g.value(x, &gx))) return e;
        if (finite(gx)) goto outer;
    }
    grade = -2;

finish: {
    bool integerCheck = false;
    if (isNum(E) && lt(absv(x), E)) {
        obcd z = x;
        const int r = GraphSolve0(g, z);
        if (r == GSOLVE_NONE) {
            integerCheck = true;
        } else if (r == GSOLVE_FOUND) {
            // Lifts even the lowest grade, -2, to 1, so an exact zero at 0 is not treated as a
            // failed iteration.
            grade += 3;
            x = z;
        } else if (r > 0) {
            return r;
        }
    }
    if (!integerCheck) {
        obcd q;
        const int r = GraphSolve6_11(g, x, q);
        if (r == GSOLVE_FOUND) {
            x = q;
        } else if (r == GSOLVE_NONE) {
            integerCheck = true;
        } else if (r > 0) {
            return r;
        } else if (grade <= 0) {
            integerCheck = true;
        }
    }
    if (integerCheck) {
        obcd half;
        Cal_set05_OBC(&half);
        // Adding 0.5 and taking the integer part gives the nearest integer: 2.7 becomes 3.2, then
        // 3. It is accepted only where g is exactly 0.
        obcd n = add(x, half);
        Cal_intg_OBC(&n);
        obcd v;
        if ((e = g.value(n, &v))) return e;
        if (!(isNum(v) && isZero(v))) return grade == 0 ? GSOLVE_NO_CONVERGE : GSOLVE_NONE;
        x = n;
    }
    // Tested again at the end because rounding may have moved x out of the bracket.
    if (finite(x) && ge(x, lo) && le(x, hi)) return GSOLVE_FOUND;
    return GSOLVE_NONE;
}
}

int GraphNutonSolve(short key, const GraphSolveGrid& grid, const obcd& xa, obcd& result,
                    const GraphSolveTarget& g) {
    const obcd s = grid.step;
    const obcd h = divide(s, num(2));
    const bool right = key == GSOLVE_KEY_RIGHT;
    // The starts are the near end, middle and far end of the cell: for xa = 1, step 0.1 and the
    // right key, 1, 1.05 and 1.1.
    const obcd B = right ? add(xa, h) : sub(xa, h);
    const obcd C = right ? add(xa, s) : sub(xa, s);
    const bool up = movesUp(key, s);
    const obcd lo = lt(C, xa) ? C : xa;
    const obcd hi = lt(C, xa) ? xa : C;
    for (const obcd& start : {xa, B, C}) {
        obcd x = start;
        const int r = GraphNutonSolveSub(grid, lo, hi, x, g);
        if (r == GSOLVE_NONE) continue;
        if (r != GSOLVE_FOUND) return r;
        // A start that falls back on the previous solution is passed over, so another root in the
        // same cell can still be found.
        if (beyond(x, result, up) && !SoutaiGosa(result, x)) {
            result = x;
            return GSOLVE_FOUND;
        }
    }
    return GSOLVE_NONE;
}

int GraphSolveX(short key, const GraphSolveGrid& grid, obcd& origin, obcd& result,
                const GraphSolveTarget& g) {
    const bool right = key == GSOLVE_KEY_RIGHT;
    const obcd L = right ? grid.hi : grid.lo;
    if (grid.refuseOriginBeyondEnd && (right ? lt(L, origin) : gt(L, origin))) return GSOLVE_NONE;
    const obcd s = grid.step;
    const bool up = movesUp(key, s);
    const obcd x0 = origin;
    const obcd band = absv(grid.band);
    const obcd negBand = neg(band);
    auto nearZero = [&](const obcd& v) { return isNum(v) && gt(v, negBand) && lt(v, band); };
    auto exactZeroBeyond = [&](const obcd& x, const obcd& v) {
        if (!(isNum(v) && isZero(v))) return false;
        const obcd xr = rounded(x);
        if (isNum(result) && eq(xr, result)) return false;
        return beyond(xr, result, up) && !SoutaiGosa(result, x);
    };

    // The left walk starts one point to the right of origin, so its first cell is the one between
    // there and origin. Together with where origin is left after a solution, this makes the next
    // call scan the same cell again in either direction: a root between 1.0 and 1.1 leaves origin
    // at 1.0 for both keys. The comparison with result keeps that root from being answered twice.
    int n = right ? 0 : 1;
    obcd x = gridPoint(x0, s, n);
    origin = x;
    obcd v;
    if (const int e = g.value(x, &v)) return e;
    if (exactZeroBeyond(x, v)) {
        result = x;
        return GSOLVE_FOUND;
    }
    int cls0 = signClass(v);
    for (;;) {
        n += right ? 1 : -1;
        const obcd xp = x;
        const obcd vp = v;
        x = gridPoint(x0, s, n);
        const obcd xr = rounded(x);
        // The rounded point is compared, so noise in the last digits does not drop a point lying
        // on the end of the range.
        if (up ? gt(xr, L) : lt(xr, L)) {
            origin = xp;
            return GSOLVE_NONE;
        }
        origin = x;
        if (const int e = g.value(x, &v)) return e;
        if (exactZeroBeyond(x, v)) {
            result = x;
            if (right) origin = xp;
            return GSOLVE_FOUND;
        }
        const int c = signClass(v);
        const bool changed = c != cls0;
        cls0 = c;
        // A change to or from an undefined value also counts. The band test catches roots where
        // the curve touches zero without changing sign.
        if (changed || nearZero(v) || nearZero(vp)) {
            const int r = GraphNutonSolve(key, grid, xp, result, g);
            if (r == GSOLVE_NONE || r == GSOLVE_NO_CONVERGE) continue;
            if (right) origin = xp;
            return r;
        }
    }
}
