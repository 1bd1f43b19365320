#include "apps/graph/GraphSolveExtremum.h"

#include "apps/graph/GraphBcd.h"
#include "kernel/solve/SolveNumbers.h"
#include "numbers/CalArith.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalRounding.h"

using namespace ksolve;

namespace {

constexpr int kRefinePasses = 32;

// Relation of two values for the scan: 4 the first is better, 1 equal, 2
// worse, 240 not comparable (a value that is not a number).
constexpr int kBetter = 4;
constexpr int kEqual = 1;
constexpr int kWorse = 2;
constexpr int kNoOrder = 240;

int compare(const obcd& a, const obcd& b, bool maximum) {
    if (!isNum(a) || !isNum(b)) return kNoOrder;
    if (eq(a, b)) return kEqual;
    const bool greater = gt(a, b);
    return greater == maximum ? kBetter : kWorse;
}

struct Scan {
    const GraphSolveGrid& grid;
    const GraphSolveTarget& g;
    obcd x0;
    obcd H;
    int dir;
    bool maximum;

    obcd point(int n) const {
        obcd t = mul(graphbcd::Num(n), H);
        Cal_round_OBC(&t);
        obcd x = x0;
        Cal_add_OBC(&x, &t);
        if (isNum(x) && !isZero(x) && expo(x) < expo(grid.step) - 8) x = zero();
        return x;
    }
};

obcd midpoint(const obcd& a, const obcd& b) { return divide(add(a, b), num(2)); }

// Near a flat top the values agree to all their digits well before the
// extremum is reached (sin x stopped the bisection at 1.5707962): where the
// formula's derivative changes sign between a and c, that sign is bisected
// instead, down to the last digit. b becomes the point of the two last
// ones with the smaller slope; without a derivative or a change of sign in
// the extremum's sense (+ to - for a maximum) b stays and the answer is
// false.
bool refineBySlopeSign(const GraphSolveTarget& g, bool maximum, const obcd& a, const obcd& c, obcd& b) {
    if (!g.exactSlope) return false;
    obcd lo = lt(a, c) ? a : c, hi = lt(a, c) ? c : a;
    obcd dlo, dhi;
    if (!g.exactSlope(lo, &dlo) || !g.exactSlope(hi, &dhi)) return false;
    const bool rightSense = maximum ? gt(dlo, zero()) && lt(dhi, zero()) : lt(dlo, zero()) && gt(dhi, zero());
    if (!rightSense) return false;
    const bool loPositive = gt(dlo, zero());
    // Bisects [from, to] where the slope's class changes at one place;
    // `inner(d)` tells the class of `to`. Leaves the last two points.
    auto bisect = [&](obcd& from, obcd& to, auto inner) {
        for (int i = 0; i < 200; ++i) {
            const obcd m = midpoint(from, to);
            if (eq(m, from) || eq(m, to)) return true;
            obcd dm;
            if (!g.exactSlope(m, &dm)) return false;
            (inner(dm) ? to : from) = m;
        }
        return true;
    };
    obcd z;
    bool zeroFound = false;
    for (int i = 0; i < 200 && !zeroFound; ++i) {
        const obcd m = midpoint(lo, hi);
        if (!lt(lo, m) || !lt(m, hi)) break;
        obcd dm;
        if (!g.exactSlope(m, &dm)) return false;
        if (isZero(dm)) {
            z = m;
            zeroFound = true;
        } else if (gt(dm, zero()) == loPositive) {
            lo = m;
            dlo = dm;
        } else {
            hi = m;
            dhi = dm;
        }
    }
    if (!zeroFound) {
        b = lt(absv(dlo), absv(dhi)) ? lo : hi;
        return true;
    }
    // The slope is exactly 0 on a short stretch (the kernel's cos is 0
    // within 1E-12 of pi/2): its middle, found from both of its ends.
    obcd left = z, right = z;
    if (!bisect(lo, left, [](const obcd& d) { return isZero(d); })) return false;
    if (!bisect(hi, right, [](const obcd& d) { return isZero(d); })) return false;
    b = midpoint(left, right);
    return true;
}

} // namespace

int GraphSolveM(int code, short key, const GraphSolveGrid& grid, obcd& origin, obcd& result,
                const GraphSolveTarget& g) {
    const bool right = key == GSOLVE_KEY_RIGHT;
    const obcd L = right ? grid.hi : grid.lo;
    Scan s{grid, g, origin, divide(grid.step, num(2)), right ? 1 : -1, code == GSOLVE_CODE_MAX};
    auto beyondEnd = [&](const obcd& x) { return right ? gt(x, L) : lt(x, L); };
    auto value = [&](const obcd& x, obcd* v) { return g.value(x, v); };

    int start = 0;
    for (;;) {
        // Step 1: find a bracket a, b, c whose middle is a local extremum.
        int n = start;
        obcd a = s.point(n), b = s.point(n + s.dir), c = s.point(n + 2 * s.dir);
        obcd va, vb, vc;
        int e = 0;
        if ((e = value(a, &va)) || (e = value(b, &vb)) || (e = value(c, &vc))) return e;
        int state = compare(vb, va, s.maximum);
        for (;;) {
            if (beyondEnd(c)) {
                origin = b;
                return GSOLVE_NONE;
            }
            if (state == kWorse || state == kNoOrder) {
                state = compare(vc, vb, s.maximum);
            } else {
                const int r = compare(vc, vb, s.maximum);
                if (r == kEqual || r == kWorse) break;
            }
            a = b;
            va = vb;
            b = c;
            vb = vc;
            n += s.dir;
            c = s.point(n + 2 * s.dir);
            if ((e = value(c, &vc))) return e;
        }
        // The scan goes on from b when a check fails.
        start = n + s.dir;

        // Step 2: a flat stretch or a bracket at or behind the previous
        // solution is no new extremum.
        obcd ab = midpoint(a, b), bc = midpoint(b, c), vab, vbc;
        if ((e = value(ab, &vab))) return e;
        if (isNum(vab) && isNum(va) && eq(vab, va)) continue;
        if ((e = value(bc, &vbc))) return e;
        if (isNum(vbc) && isNum(vc) && eq(vbc, vc)) continue;
        if (isNum(result) && (right ? lt(a, result) : gt(a, result))) continue;
        origin = b;

        // Step 3: bisect towards the extremum.
        const obcd outerA = a, outerC = c;
        bool resume = false;
        for (int i = 0; i < kRefinePasses && !resume; ++i) {
            if (compare(vbc, vb, s.maximum) == kBetter) {
                a = b;
                b = bc;
                vb = vbc;
            } else if (compare(vab, vb, s.maximum) == kBetter) {
                c = b;
                b = ab;
                vb = vab;
            } else {
                a = ab;
                c = bc;
            }
            ab = midpoint(a, b);
            bc = midpoint(b, c);
            if ((e = value(ab, &vab)) || (e = value(bc, &vbc))) return e;
            if (!isNum(vab) || !isNum(vbc)) resume = true;
        }
        if (resume) continue;
        // The bisection's ties narrow both sides and may leave the
        // extremum outside: then the bracket of the scan is searched.
        const bool refined =
            refineBySlopeSign(g, s.maximum, a, c, b) || refineBySlopeSign(g, s.maximum, outerA, outerC, b);

        // Step 4: snap to 0 or to a short value where the slope is exactly
        // 0; else take b when its slope is small enough.
        const obcd xs = b;
        obcd tries[3];
        int nt = 0;
        if (isNum(xs) && lt(absv(xs), scaled(1, -13))) tries[nt++] = zero();
        for (const int digits : {6, 11}) {
            bool ok = false;
            const obcd q = roundDigits(xs, digits + 1, &ok);
            if (ok) tries[nt++] = q;
        }
        bool accepted = false;
        for (int i = 0; i < nt && !accepted && !resume; ++i) {
            obcd v, d;
            if ((e = value(tries[i], &v))) return e;
            if (!isNum(v)) {
                resume = true;
                break;
            }
            // After the slope's sign has placed the extremum, a short
            // value must be it (the difference quotient is 0 at
            // 1.5707963268 as well).
            if (refined) {
                if (g.exactSlope(tries[i], &d) && isZero(d)) {
                    result = tries[i];
                    accepted = true;
                }
                continue;
            }
            if ((e = g.slope(tries[i], &d))) return e;
            if (isNum(d) && isZero(d)) {
                result = tries[i];
                accepted = true;
            }
        }
        if (accepted) return GSOLVE_FOUND;
        if (resume) continue;
        obcd v, d;
        if ((e = value(xs, &v))) return e;
        if (!isNum(v)) continue;
        if ((e = g.slope(xs, &d))) return e;
        if (isNum(d) && (isZero(d) || expo(d) <= 5)) {
            result = xs;
            return GSOLVE_FOUND;
        }
    }
}
