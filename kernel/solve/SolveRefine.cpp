/*
 * Narrows the brackets and candidates of a root scan down to roots and enters them in the answer
 * list. The real-valued searches evaluate f through one substitution routine that hands back poles
 * and complex results as values, so a return of 0 still calls for a test that the value is a
 * number. Sign changes are halved, touching points are closed in on as extrema, and whole numbers
 * are tried one by one. The final step prefers a neat value near the candidate, drops duplicates
 * and appends. The residual mark in the kernel state is shared and describes the latest
 * evaluation, so it must be read before f is evaluated again.
 */
#include "kernel/solve/SolveRefine.h"

#include <initializer_list>
#include <utility>

#include "kernel/common/KernelState.h"
#include "kernel/solve/SolveNumbers.h"

using namespace ksolve;

namespace {

// f at x in the built-in decimal mode, so an exact 0 is judged on decimal
// values.
int evalDecimal(const unsigned char* f, const unsigned char* v, const obcd& x, obcd* out) {
    DecimalModeScope decimal;
    return Obcd_expression_substitute(f, v, &x, out);
}

obcd half(const obcd& a, const obcd& b) { return divide(add(a, b), num(2)); }

bool decimalMode() { return alg_get_obcd_mode() == 1; }

// Fifteen digits cannot tell f at x from 0 (in the decimal mode): it is 0,
// or a residual within the rounding of the terms that cancelled.
bool blurredAt(const unsigned char* f, const unsigned char* v, const obcd& x) {
    // The evaluation stands first in the chain because ResidualBlurred() speaks of it. A failed
    // evaluation or a value that is no number counts as told apart from 0.
    obcd fx;
    return evalDecimal(f, v, x, &fx) == 0 && isNum(fx) && (isZero(fx) || ResidualBlurred());
}

// c, or, when f cannot be told from 0 also a relative 1E-9 to both sides of
// it, the middle of that stretch (a multiple root: sin(x) - x from about
// -1.1E-6 to 1.1E-6, 1 - cos(x) from -6.3E-7 to 6.3E-7; a candidate inside
// is not the root). Each end by tenfold steps out to the first value that
// tells, and 40 halvings back; a stretch without an end within 1E+21 of the
// first step is left as it is.
obcd middleOfBlur(const unsigned char* f, const unsigned char* v, const obcd& c) {
    // The first step is relative, so c = 0 gives d = 0 and comes back unchanged, as does a c with
    // a clear value on either side.
    const obcd d = mul(absv(c), scaled(1, -9));
    if (isZero(d) || !blurredAt(f, v, sub(c, d)) || !blurredAt(f, v, add(c, d))) return c;
    obcd ends[2];
    for (int side = 0; side < 2; ++side) {
        // Side 0 looks below c and side 1 above. The offset in is blurred throughout and out is
        // the nearest one known to tell, which the halving below relies on.
        auto at = [&](const obcd& offset) { return side ? add(c, offset) : sub(c, offset); };
        obcd in = d, out = mul(d, num(10));
        int grown = 0;
        while (blurredAt(f, v, at(out))) {
            if (++grown > 30) return c;
            in = out;
            out = mul(out, num(10));
        }
        // The gap starts at 9 times in, and 40 halvings cut it to about 8E-12 of that; the loop
        // ends sooner once the midpoint meets an end.
        for (int i = 0; i < 40; ++i) {
            const obcd mid = half(in, out);
            if (eq(mid, in) || eq(mid, out)) break;
            if (blurredAt(f, v, at(mid)))
                in = mid;
            else
                out = mid;
        }
        ends[side] = in;
    }
    // The ends are distances from c, not positions. With c = 5E-7 in a stretch from -1.1E-6 to
    // 1.1E-6 they are 1.6E-6 and 6E-7, and c moves by -5E-7 to 0.
    return add(c, divide(sub(ends[1], ends[0]), num(2)));
}

// The same value shown: equal when both are rounded to 10 digits.
bool sameShown(const obcd& a, const obcd& b) {
    // A value that cannot be rounded is like no other, so it never makes a duplicate here.
    bool okA, okB;
    const obcd ra = roundDigits(a, 10, &okA), rb = roundDigits(b, 10, &okB);
    return okA && okB && eq(ra, rb);
}

} // namespace

int Obcd_expression_substitute(const unsigned char* expression, const unsigned char* variable, const obcd* x,
                               obcd* result) {
    // v carries x in and the result out; x itself stays untouched.
    cbcd v{*x, zero()};
    const int st = KernelSubstituteSolve(expression, variable, &v);
    // Status 15 is no failure for the solvers: the point gets plus infinity as its value and the
    // scan can go on past it.
    if (st == 15) {
        Cal_setinfp_OBC(result);
        return 0;
    }
    if (st) {
        Cal_seterr_OBC(static_cast<uint16_t>(st), result);
        return st;
    }
    // A complex value means f is not real at x. It becomes undefined with return 0, so the search
    // continues.
    if (Cal_dtype(&v) == CCOMP) {
        *result = undefinedValue();
        return 0;
    }
    *result = v.re;
    return 0;
}

int Obcd_expression_substitute_fx(const unsigned char* expression, const unsigned char* variable, const obcd* x,
                                  obcd* result) {
    if (int e = Obcd_expression_substitute(expression, variable, x, result)) return e;
    // Only a nonzero value below 1E-12 in size is worth the second, exact evaluation: 3E-13 is
    // checked, 3E-12 is not.
    if (!isNum(*result) || isZero(*result) || expo(*result) > -13) return 0;
    // A full residual of a rounded 0 has had its look: the exact evaluation
    // would approximate with rounded sums and cancel it again.
    if (kernelState().residual != 0) return 0;
    cbcd exact{*x, zero()};
    const int e = KernelSubstituteExact(expression, variable, &exact);
    // Of the failures only 4 (memory) is passed on; after another one the first value stands.
    if (e) return e == 4 ? 4 : 0;
    // Both parts must vanish; a remaining imaginary part leaves the small value as it was.
    if (isZero(exact.re) && isZero(exact.im)) *result = zero();
    return 0;
}

// Complex counterpart of the substitution: value holds the point on entry and the result on
// return. For status 15 the imaginary part is cleared too, so no old part stays beside the
// infinity.
int Cbcd_expression_substitute0(const unsigned char* expression, const unsigned char* variable, cbcd* value) {
    const int st = KernelSubstituteSolve(expression, variable, value);
    if (st == 15) {
        Cal_setinfp_OBC(&value->re);
        value->im = zero();
        return 0;
    }
    if (st) Cal_seterr_OBC(static_cast<uint16_t>(st), &value->re);
    return st;
}

// Tries simpler values near the candidate in a fixed order and stops at the first that decides:
// the middle of a blurred stretch, 0, three digits, whole numbers, multiples of e and pi, square
// roots, then 6 and 11 digits. When none decides, the candidate is stored as it came. answers
// needs room for ten; candidate receives the value finally chosen, also for a duplicate.
int SolveSetAnswer(const unsigned char* left, const unsigned char* variable, const obcd* start, obcd* candidate,
                   obcd* answers, int32_t* count, int direction, int passKind, obcd* marker, int16_t* exponent,
                   int32_t* flag, int expressionType, int userAngle) {
    *flag = 0;
    const bool decimal = decimalMode();
    obcd c = *candidate;
    bool underflow = false;
    enum class Next { Go, Duplicates, Reject, Underflow };

    // A strict test rejects a value that is no number; a soft one goes on.
    auto test = [&](const obcd& q, bool strict) {
        // Only a value where f is 0 or blurred replaces c. A failed evaluation ends the tries too,
        // but keeps c as it stands.
        obcd fq;
        if (evalDecimal(left, variable, q, &fq)) return Next::Duplicates;
        if (isZero(fq) || (isNum(fq) && ResidualBlurred())) {
            c = q;
            return Next::Duplicates;
        }
        if (!isNum(fq)) return strict ? Next::Reject : Next::Go;
        // The value was computed in the decimal mode, so it can be tiny without being 0. For a
        // caller in another mode it is reported as underflow, not taken as a root.
        if (!strict && !decimal && expo(fq) < -300) return Next::Underflow;
        return Next::Go;
    };

    if (!isZero(c) && blurredAt(left, variable, c)) c = middleOfBlur(left, variable, c);
    Next next = Next::Go;
    if (isZero(c)) next = Next::Duplicates;
    bool ok = false;
    obcd q = zero();
    if (next == Next::Go) {
        // Below 1E-7 the only neat neighbour is 0. The test is strict: if f has no number at 0,
        // the candidate merely lies beside a gap and is rejected.
        if (expo(c) <= -8) {
            next = test(zero(), true);
        } else {
            q = roundDigits(c, 3, &ok);
            // For c = 2.49999999 q is 2.50 and the change 4E-9, so q is tested. A change of 1E-7
            // or more waits for the softer test.
            if (ok && expo(relativeChange(q, c)) <= -8) next = test(q, true);
        }
    }
    // Looser closeness, below 1E-3, hence the soft test: a gap at q says nothing about c here.
    // After the try at 0 ok is still false and this step is passed over.
    if (next == Next::Go && ok && expo(relativeChange(q, c)) <= -4) next = test(q, false);
    if (next == Next::Go && expressionType == 1 && userAngle != 1 && expo(c) >= 2) {
        const obcd tries[3] = {c, add(c, num(1)), sub(c, num(2))};
        bool found = false;
        // The first whole number with f exactly 0 wins, but the loop runs on, since a later try
        // can still set the underflow mark.
        for (const obcd& t : tries) {
            obcd k = t;
            if (Cal_cint_OBC(&k)) continue;
            obcd fk;
            if (evalDecimal(left, variable, k, &fk)) continue;
            if (!decimal && isNum(fk) && !isZero(fk) && expo(fk) < -299) underflow = true;
            if (isZero(fk) && !found) {
                c = k;
                found = true;
            }
        }
        if (found) next = Next::Duplicates;
    }
    // Multiples of 1/120 cover halves, thirds, quarters, fifths, sixths and eighths at once.
    const obcd oneTwenty = add(scaled(1, 2), scaled(2, 1));
    if (next == Next::Go) {
        obcd e;
        Cal_sete_OBC(&e);
        const obcd m = roundDigits(mul(divide(c, e), oneTwenty), 5, &ok);
        if (ok && !hasFraction(m)) next = test(mul(divide(m, oneTwenty), e), true);
    }
    if (next == Next::Go) {
        obcd pi;
        Cal_setpi_OBC(&pi);
        // c = 0.5235987756 gives 20 after rounding, a whole number, so 20/120 of pi, which is
        // pi/6, is tested at full precision.
        const obcd m = roundDigits(mul(divide(c, pi), oneTwenty), 8, &ok);
        if (ok && !hasFraction(m)) next = test(mul(divide(m, oneTwenty), pi), true);
    }
    if (next == Next::Go) {
        // c = 1.4142135624 gives 240, and the root of 240/120 is the root of 2. Squaring loses the
        // sign, so it is put back for a negative c.
        const obcd m = roundDigits(mul(mul(c, c), oneTwenty), 5, &ok);
        if (ok && !hasFraction(m)) {
            obcd r = divide(m, oneTwenty);
            Cal_sqrt_OBC(&r);
            if (negative(c)) r = neg(r);
            next = test(r, true);
        }
    }
    // The rounding must hold for about two digits more than it keeps: the change stays below 1E-7
    // for 6 digits and below 1E-12 for 11.
    for (int digits : {6, 11}) {
        if (next != Next::Go) break;
        q = roundDigits(c, digits, &ok);
        if (ok && expo(relativeChange(q, c)) <= -(digits + 2)) next = test(q, false);
    }
    if (next == Next::Reject) return SOLVE_REJECTED;
    if (next == Next::Underflow) return SOLVE_UNDERFLOW;

    // Duplicates: equal, within a relative 1E-10, or shown alike.
    for (int32_t i = 0; i < *count; ++i) {
        // c = 0 cannot be divided by, so there only the other two comparisons count.
        if (eq(answers[i], c) || (!isZero(c) && expo(divide(sub(answers[i], c), c)) <= -11) ||
            sameShown(answers[i], c)) {
            *candidate = c;
            return SOLVE_DUPLICATE;
        }
    }
    // The list holds ten roots, so nothing is written past its end.
    if (*count >= 10) return SOLVE_STORED;
    answers[*count] = c;
    ++*count;
    *candidate = c;
    *exponent = static_cast<int16_t>(expo(c));
    // The root is already in the list at this point; the return value only adds that tiny values
    // were met.
    if (underflow && !decimal) return SOLVE_UNDERFLOW;
    if (direction == 1 || passKind == 0) return *count > 9 ? SOLVE_FULL : SOLVE_STORED;
    const bool startFirst = eq(answers[0], *start);
    // This direction may take five roots, which leaves room for the other one. A root at the start
    // value itself is not counted, so the limit is then six.
    if ((*count == 5 && !startFirst) || (*count == 6 && startFirst)) {
        *marker = c;
        return SOLVE_SHARE;
    }
    return SOLVE_STORED;
}

// Difference quotient of f at x; fx must be f at that same x, since the one-sided forms use it.
// When f is a number on neither side, slope is undefined and the class of the upper value is
// returned.
int Cal_Solve_Slope(const unsigned char* left, const unsigned char* variable, const obcd* x, const obcd* fx,
                    obcd* slope, int direction) {
    const bool decimal = decimalMode();
    obcd h = isZero(*x) ? scaled(1, decimal ? -6 : -7) : mul(absv(*x), scaled(1, decimal ? -6 : -7));
    // For an extremely small x the product can underflow to 0, and the quotient would then divide
    // by 0.
    if (isZero(h)) h = scaled(1, decimal ? -999 : -299);
    const obcd up = add(*x, h), down = sub(*x, h);
    obcd fUp, fDown;
    if (decimal) {
        DecimalModeScope scope;
        // The side already scanned first.
        for (int side : {direction == 1 ? 1 : 0, direction == 1 ? 0 : 1}) {
            obcd f;
            if (int e = Obcd_expression_substitute(left, variable, side ? &up : &down, &f)) return e;
            if (side) fUp = f;
            else fDown = f;
            // The first side with a number decides, so one evaluation is often enough and the
            // other side is never touched.
            if (isNum(f)) {
                *slope = side ? divide(sub(f, *fx), h) : divide(sub(*fx, f), h);
                return 0;
            }
        }
        *slope = undefinedValue();
        return cls(fUp);
    }
    if (int e = Obcd_expression_substitute(left, variable, &up, &fUp)) return e;
    if (int e = Obcd_expression_substitute(left, variable, &down, &fDown)) return e;
    // With both neighbours present the central quotient over 2h is used, which does without fx;
    // beside a gap the side that exists is paired with fx.
    if (isNum(fUp) && isNum(fDown)) {
        *slope = divide(sub(fUp, fDown), add(h, h));
    } else if (isNum(fUp)) {
        *slope = divide(sub(fUp, *fx), h);
    } else if (isNum(fDown)) {
        *slope = divide(sub(*fx, fDown), h);
    } else {
        *slope = undefinedValue();
        return cls(fUp);
    }
    return 0;
}

// Plain halving for a sign change between a and b, which may come in either order. Returns 0 with
// a root, 17 when a midpoint has no number, and 27 when no value was confirmed; root then still
// holds the last midpoint.
int Cal_Root_2_Div(const unsigned char* left, const unsigned char* variable, const obcd* a, const obcd* fa,
                   const obcd* b, const obcd* fb, obcd* root) {
    obcd lo = *a, flo = *fa, hi = *b;
    (void)fb;
    obcd m = lo;
    // Ten halvings narrow the bracket about a thousandfold, fifty about 1E+15 fold.
    const int halvings = decimalMode() ? 10 : 50;
    for (int i = 0; i < halvings; ++i) {
        m = half(lo, hi);
        obcd fm;
        if (int e = Obcd_expression_substitute(left, variable, &m, &fm)) return e;
        if (!isNum(fm)) return 17;
        if (isZero(fm)) {
            *root = m;
            return 0;
        }
        // fm is not 0 here, so different signs mean the change lies between lo and m.
        if (positive(fm) != positive(flo)) {
            hi = m;
        } else {
            lo = m;
            flo = fm;
        }
    }
    *root = m;
    // f at 0 was evaluated in the last round and was not 0, and there is no simpler value to try.
    if (isZero(m)) return 27;
    obcd q = zero();
    // A midpoint below 1E-7 in size keeps q = 0; otherwise q is the three-digit value, provided it
    // lies within a relative 1E-7.
    if (expo(m) > -8) {
        bool ok;
        q = roundDigits(m, 3, &ok);
        if (!ok || expo(relativeChange(q, m)) > -8) return 27;
    }
    obcd fq;
    // Outside the decimal mode a residual below 1E-11 passes as 0; in the decimal mode it must be
    // exactly 0.
    if (Obcd_expression_substitute(left, variable, &q, &fq) == 0 && isNum(fq) &&
        (isZero(fq) || (!decimalMode() && expo(absv(fq)) <= -12))) {
        *root = q;
        return 0;
    }
    return 27;
}

namespace {

// Halves [lo, hi] (f of opposite signs at the two) until the midpoint no
// longer moves, counting a value that cannot be told from 0 as of hi's sign
// (zeroHigh) or of lo's: the sign change as the one or the other reading of
// such values puts it. lo and hi come back as the last bracket with their
// values; vague tells whether both of those are such values.
int halveSignChange(const unsigned char* f, const unsigned char* v, obcd* lo, obcd* flo, obcd* hi, obcd* fhi,
                    bool zeroHigh, bool* vague) {
    // Taken once before the loop: flo may later hold a blurred value whose sign means nothing.
    const bool loPositive = positive(*flo);
    bool loVague = false, hiVague = false;
    for (int i = 0; i < 400; ++i) {
        const obcd m = half(*lo, *hi);
        if (eq(m, *lo) || eq(m, *hi)) break;
        obcd fm;
        if (int e = evalDecimal(f, v, m, &fm)) return e;
        if (!isNum(fm)) return 17;
        const bool mVague = isZero(fm) || ResidualBlurred();
        // With zeroHigh a blurred midpoint moves hi, so the bracket closes on the edge of the blur
        // next to lo; without it, on the edge next to hi.
        const bool likeLo = mVague ? !zeroHigh : positive(fm) == loPositive;
        if (likeLo) {
            *lo = m;
            *flo = fm;
            loVague = mVague;
        } else {
            *hi = m;
            *fhi = fm;
            hiVague = mVague;
        }
    }
    *vague = loVague && hiVague;
    return 0;
}

} // namespace

int SettleSignChange(const unsigned char* left, const unsigned char* variable, const obcd* a, const obcd* fa,
                     const obcd* b, const obcd* fb, obcd* root) {
    // The larger size of f at the two ends is the measure for how far f shrinks; from 2 it has to
    // fall to 0.002 or less.
    const obcd before = gt(absv(*fa), absv(*fb)) ? absv(*fa) : absv(*fb);
    obcd ends[2];
    obcd after = zero();
    bool vague = true;
    for (int pass = 0; pass < 2; ++pass) {
        obcd lo = *a, flo = *fa, hi = *b, fhi = *fb;
        bool bothVague = false;
        if (int e = halveSignChange(left, variable, &lo, &flo, &hi, &fhi, pass == 0, &bothVague)) return e;
        // Each pass keeps the end that took in the blurred values: hi is the edge towards a, lo
        // the edge towards b.
        ends[pass] = pass == 0 ? hi : lo;
        vague = vague && bothVague;
        for (const obcd& v : {flo, fhi})
            if (gt(absv(v), after)) after = absv(v);
    }
    // Where fifteen digits cannot tell f from 0 over a stretch (sin(x) - x
    // from about -1.1E-6 to 1.1E-6) the two readings end at the two sides of
    // it: the root is taken at their middle. A root is where f has shrunk
    // with the bracket to what cannot be told from 0, or by a factor 1000 or
    // more; a pole or a jump keeps or grows its size.
    *root = half(ends[0], ends[1]);
    return vague || le(after, mul(before, scaled(1, -3))) ? 0 : 27;
}

// Valid only until the next evaluation, so callers ask directly after the one they mean.
bool ResidualBlurred() { return kernelState().residual == 2; }

// Finds the border of the range where f is a number. a must be the end without a number and b the
// one with it; twenty halvings narrow the gap to about a millionth.
int Cal_Real_2_Div(const unsigned char* left, const unsigned char* variable, obcd* a, obcd* fa, obcd* b, obcd* fb,
                   obcd* boundary) {
    for (int i = 0; i < 20; ++i) {
        const obcd m = half(*a, *b);
        obcd fm;
        if (Obcd_expression_substitute(left, variable, &m, &fm)) return 18;
        if (isNum(fm)) {
            *b = m;
            *fb = fm;
        } else {
            *a = m;
            *fa = fm;
        }
    }
    *boundary = isNum(*fa) ? *a : *b;
    // The ends may have come in falling order. They are sorted only after the boundary is chosen,
    // because until then a and b stand for the two kinds of point.
    if (gt(*a, *b)) {
        std::swap(*a, *b);
        std::swap(*fa, *fb);
    }
    return 0;
}

namespace {

// f of the touching-point search, with small values kept on the side the
// search expects.
struct Touch {
    const unsigned char* f;
    const unsigned char* v;
    // True looks for the highest point, for an f that touches 0 from below; false for the lowest.
    bool maximise;

    int at(const obcd& x, obcd* fx) const {
        obcd r;
        if (Obcd_expression_substitute(f, v, &x, &r) || !isNum(r)) return 18;
        *fx = r;
        return 0;
    }
    // Values below 1E-4 in size are ranked by their distance from 0, so rounding noise across 0
    // cannot pass for a better extremum. When maximising, 3E-6 is seen as -3E-6 and loses to
    // -1E-6.
    obcd seen(const obcd& value) const {
        if (maximise) return positive(value) && expo(value) <= -5 ? neg(value) : value;
        return expo(value) <= -5 ? absv(value) : value;
    }
    bool better(const obcd& a, const obcd& b) const {
        return maximise ? gt(seen(a), seen(b)) : lt(seen(a), seen(b));
    }
    bool same(const obcd& a, const obcd& b) const { return eq(seen(a), seen(b)); }

    // xm, or a simple value beside it where f is exactly 0.
    obcd snap(const obcd& xm) const {
        DecimalModeScope decimal;
        obcd fz;
        if (expo(xm) <= -8 && at(zero(), &fz) == 0 && isZero(fz)) return zero();
        bool ok;
        const obcd q3 = roundDigits(xm, 3, &ok);
        if (ok && expo(relativeChange(q3, xm)) <= -3 && at(q3, &fz) == 0 && isZero(fz)) return q3;
        // No closeness test is needed here: f must be exactly 0 at the rounded value, or xm is
        // kept.
        for (int digits : {6, 9}) {
            const obcd q = roundDigits(xm, digits, &ok);
            if (ok && at(q, &fz) == 0 && isZero(fz)) return q;
        }
        return xm;
    }
};

} // namespace

// Closes in on an extremum by comparing f at the middle with f halfway to each end. Mode 1 starts
// from the bracket x1 to x2, any other mode from a narrow one around point. A return of 0 only
// says that point was set; whether f is 0 there is for the caller to check. 18 means f had no
// number at a tried place.
int Cal_Pole_2_Div(int mode, const unsigned char* left, const unsigned char* variable, const obcd* x1,
                   const obcd* f1, const obcd* x2, const obcd* f2, obcd* point, int maximise) {
    (void)f1;
    (void)f2;
    const Touch t{left, variable, maximise != 0};
    const bool decimal = decimalMode();
    obcd a, b, xm;
    int iterations;
    if (mode == 1) {
        a = *x1;
        b = *x2;
        xm = half(a, b);
        iterations = decimal ? 10 : 20;
    } else {
        xm = *point;
        // For xm = 0 the bracket has no width; all values then agree and the first round ends the
        // search.
        const obcd d = mul(xm, scaled(1, -5));
        a = sub(xm, d);
        b = add(xm, d);
        iterations = 100;
    }
    obcd fm;
    if (t.at(xm, &fm)) return 18;
    for (int i = 0; i < iterations; ++i) {
        const obcd xa = half(a, xm), xb = half(xm, b);
        obcd fa, fb;
        if (t.at(xa, &fa) || t.at(xb, &fb)) return 18;
        const bool bBetter = t.better(fb, fm), aBetter = t.better(fa, fm);
        const bool bWorse = t.better(fm, fb);
        const bool aSame = t.same(fa, fm), bSame = t.same(fb, fm);
        // The better neighbour becomes the new middle and brings its value along, so each round
        // costs two evaluations and halves the bracket.
        if (bBetter && !aSame) {
            a = xm;
            xm = xb;
            fm = fb;
        } else if (bWorse && aBetter) {
            b = xm;
            xm = xa;
            fm = fa;
        } else if (aSame && bSame) {
            break;
        } else {
            // Both neighbours are below 1E-12, where comparing sizes no longer leads anywhere.
            if (expo(fa) <= -13 && expo(fb) < -12) {
                if (!decimal && expo(fm) >= -19) {
                    const obcd span = divide(sub(xb, xa), num(2));
                    // Steps of a thousandth of span, 2000 of them, run from xm - span up to just
                    // short of xm + span in search of an exact 0.
                    const obcd step = mul(span, scaled(1, -3));
                    obcd x = sub(xm, span);
                    for (int k = 0; k < 2000; ++k, x = add(x, step)) {
                        obcd fx;
                        if (t.at(x, &fx) == 0 && isZero(fx)) {
                            *point = x;
                            return 0;
                        }
                    }
                }
                *point = xm;
                return 0;
            }
            // Neither side is clearly better, so the bracket shrinks around the middle.
            a = xa;
            b = xb;
        }
        if (isZero(fm)) {
            *point = xm;
            return 0;
        }
    }
    *point = t.snap(xm);
    return 0;
}

// Judges f at the whole number k: 0 no number, 1 a root, 2 near 0 (below 1E-9), 3 clearly off.
// bestF must be set before the first call, as near values are compared with it; the closest one is
// kept with its place.
int CheckIntSolveN(const unsigned char* left, const unsigned char* variable, int32_t k, obcd* x, obcd* fx,
                   obcd* bestX, obcd* bestF) {
    Cal_longto_OBC(k, x);
    if (Obcd_expression_substitute(left, variable, x, fx) || !isNum(*fx)) return 0;
    if (isZero(*fx)) return 1;
    const obcd size = absv(*fx);
    if (expo(size) > -10) return 3;
    if (lt(size, *bestF)) {
        *bestX = *x;
        *bestF = size;
    }
    return 2;
}

// Looks for a whole-number root strictly between lo and hi; fx must hold f at lo on entry, and the
// two ends are not tried.
int BisectionIntSolveN(const unsigned char* left, const unsigned char* variable, int32_t lo, int32_t hi, obcd* x,
                       obcd* fx, obcd* bestX, obcd* bestF) {
    obcd flo = *fx;
    int code = 3;
    bool near = false;
    int32_t tailLo = lo, tailHi = hi;
    int32_t m = lo + (hi - lo) / 2, previous = lo;
    while (m != previous && m > lo && m < hi) {
        previous = m;
        obcd fm;
        code = CheckIntSolveN(left, variable, m, x, &fm, bestX, bestF);
        if (code == 1) {
            *fx = fm;
            return 1;
        }
        // Without a number there is no sign to follow, so the stepwise search below takes over.
        if (code == 0) break;
        if (code == 2) near = true;
        if (positive(mul(flo, fm))) {
            lo = m;
            flo = fm;
        } else {
            hi = m;
        }
        // The tail bracket freezes just before the first near value, since signs close to 0 may
        // mislead. If m = 150 is near in 0 to 300, the tail stays 0 to 300 and 1 to 299 are tried
        // in turn. If none is near, it shrinks to neighbours and nothing is left to try.
        if (!near) {
            tailLo = lo;
            tailHi = hi;
        }
        m = lo + (hi - lo) / 2;
    }
    for (int32_t k = tailLo + 1; k < tailHi; ++k) {
        obcd fk;
        code = CheckIntSolveN(left, variable, k, x, &fk, bestX, bestF);
        if (code == 1) {
            *fx = fk;
            return 1;
        }
    }
    // The code belongs to the last whole number tried; near values from earlier ones survive only
    // in bestX and bestF.
    return code;
}

int SubsIntSolveN(const unsigned char* left, const unsigned char* variable, int32_t from, int32_t to, obcd* x,
                  obcd* fx, obcd* bestX, obcd* bestF) {
    // An empty range, with from above to, returns 0 and leaves x and fx untouched.
    int code = 0;
    for (int32_t k = from; k <= to; ++k) {
        code = CheckIntSolveN(left, variable, k, x, fx, bestX, bestF);
        if (code == 1) return 1;
    }
    return code;
}
