#include "kernel/solve/Fminmax.h"

#include <initializer_list>
#include <cstdint>

#include "kernel/solve/SolveNumbers.h"
#include "kernel/common/KernelState.h"
#include "kernel/common/SetupRestore.h"

using namespace ksolve;

namespace {

// One search: the expression, the sense and the best pair so far.
struct Search {
    int mode;
    const unsigned char* expression;
    const unsigned char* variable;
    int complexSetting;
    obcd bestX{}, bestF{};
    obcd* abscissa;
    obcd* value;

    bool infiniteExtremum(const obcd& f) const { return cls(f) == (mode == 0 ? CINFM : CINFP); }
    bool atLeastAsGood(const obcd& f) const { return mode == 0 ? le(f, bestF) : ge(f, bestF); }
    bool better(const obcd& f) const { return mode == 0 ? lt(f, bestF) : gt(f, bestF); }

    // The range scan's evaluation: numbers, infinities and undefined pass.
    int Cbcd_expression_substitute0m1(const obcd& x, obcd* f) const {
        cbcd v{x, zero()};
        int e = KernelSubstitute(expression, variable, &v);
        if (e) {
            Cal_seterr_OBC(static_cast<uint16_t>(e), &v.re);
        } else if (Cal_dtype(&v) == CCOMP) {
            e = Cal_seterr_OBC(17, &v.re);
        } else if (isLogical(v.re)) {
            e = Cal_seterr_OBC(32, &v.re);
        }
        *f = v.re;
        return e;
    }

    // The grid search's evaluation: overflow and range errors, and a
    // complex value where complex results are allowed, cannot be compared.
    int Cbcd_expression_substitute0m2(const obcd& x, obcd* f) const {
        cbcd v{x, zero()};
        int e = KernelSubstitute(expression, variable, &v);
        if (e) {
            if (e == 15 || e == 16) e = 27;
            Cal_seterr_OBC(static_cast<uint16_t>(e), &v.re);
        } else if (Cal_dtype(&v) == CCOMP) {
            e = Cal_seterr_OBC(complexSetting == 1 ? 17 : 27, &v.re);
        } else if (isLogical(v.re)) {
            e = Cal_seterr_OBC(32, &v.re);
        }
        *f = v.re;
        return e;
    }

    void both(const obcd& v) const {
        *abscissa = v;
        *value = v;
    }
};

// How a sample of the grid or the refinement ended the search, if it did.
enum class Sampled { Go, Stop };

// i times H for a non-negative i up to 9999, exactly.
obcd times(int i, const obcd& H) {
    obcd x = zero();
    for (int place = 0, rest = i; rest; ++place, rest /= 10) x = add(x, mul(scaled(rest % 10, place), H));
    return x;
}

// A grid or refinement sample at x: an error or an infinite extremum goes
// to the outputs and stops; undefined goes to the outputs; a number is
// compared with the best pair (ties count with orTie).
Sampled gridSample(Search& s, const obcd& x, bool orTie, int* result) {
    obcd f;
    const int e = s.Cbcd_expression_substitute0m2(x, &f);
    if (e || s.infiniteExtremum(f)) {
        *s.abscissa = e ? f : x;
        *s.value = f;
        *result = e;
        return Sampled::Stop;
    }
    if (cls(f) == CUNDEF) {
        s.both(f);
        return Sampled::Go;
    }
    if (isNum(f) && (orTie ? s.atLeastAsGood(f) : s.better(f))) {
        s.bestX = x;
        s.bestF = f;
    }
    return Sampled::Go;
}

// Grid sampling of [lo, hi] at step H (n points), then refinement by tenths
// of the step around the best point. stop tells the caller that the
// outputs hold an error or an infinite extremum.
int Calc_Fmin_Fmax_core(Search& s, const obcd& lo, const obcd& hi, obcd H, int n, int precision, bool* stop) {
    *stop = false;
    for (int i = 1; i <= n; ++i) {
        obcd x = add(lo, times(i, H));
        if (gt(x, hi)) x = hi;
        int result = 0;
        if (gridSample(s, x, true, &result) == Sampled::Stop) {
            if (i < n) {
                *stop = true;
                return result;
            }
            break;
        }
    }
    const obcd resolution = scaled(1, -16);
    for (int k = 1; k <= 2000; ++k) {
        H = divide(H, num(10));
        if (expo(H) < -precision) return 0;
        if (ge(mul(absv(s.bestX), resolution), H)) return 0;
        const obcd x0 = s.bestX;
        const int from = eq(x0, lo) ? 0 : -10, to = eq(x0, hi) ? 0 : 10;
        for (int i = from; i <= to; ++i) {
            obcd x = add(x0, mul(num(i), H));
            if (gt(x, hi)) x = hi;
            if (lt(x, lo)) x = lo;
            int result = 0;
            if (gridSample(s, x, false, &result) == Sampled::Stop) {
                *stop = true;
                return result;
            }
        }
    }
    s.both(errorValue(27));
    *stop = true;
    return 27;
}

// The real part of a range whose bounds are not both real: each end moves
// inward to the first real grid point, then outward again, by tenths of
// the step, to the edge of the real part.
struct RealPart {
    Search& s;
    obcd lo, hi;
    obcd ends[2]{};
    obcd endF[2]{};
    enum class Found { Range, Stopped };
    enum class Kind { Real, NotReal, Stop };

    // A sample of the range scan: errors other than overflow, range and
    // non-real, and an infinite extremum, end the call.
    Kind sample(const obcd& x, obcd* f, int* result) {
        const int e = s.Cbcd_expression_substitute0m1(x, f);
        if (e && e != 15 && e != 16 && e != 17) {
            s.both(*f);
            *result = e;
            return Kind::Stop;
        }
        if (s.infiniteExtremum(*f)) {
            *s.abscissa = x;
            *s.value = *f;
            *result = 0;
            return Kind::Stop;
        }
        if (cls(*f) == CUNDEF) s.both(*f);
        return isNum(*f) ? Kind::Real : Kind::NotReal;
    }

    bool isBound(int k) const { return eq(ends[k], k == 0 ? lo : hi); }
    // k 0 moves down (outward from the lower end), 1 up.
    obcd outward(int k, const obcd& from, const obcd& step) const { return k == 0 ? sub(from, step) : add(from, step); }
    bool beyond(int k, const obcd& x) const { return k == 0 ? lt(x, lo) : gt(x, hi); }

    Found locate(obcd& H, int* result) {
        int16_t n = 0;
        {
            obcd h;
            Cal_width(&lo, &hi, &h, &n);
        }
        // The first real grid point from each bound.
        for (int k = 0; k < 2; ++k) {
            bool found = false;
            for (int j = 0; j <= n && !found; ++j) {
                obcd x = k == 0 ? add(lo, times(j, H)) : sub(hi, times(j, H));
                if (k == 0 && gt(x, hi)) x = hi;
                if (k == 1 && lt(x, lo)) x = lo;
                obcd f;
                const Kind kind = sample(x, &f, result);
                if (kind == Kind::Stop) return Found::Stopped;
                if (kind == Kind::Real) {
                    ends[k] = x;
                    endF[k] = f;
                    found = true;
                }
            }
            if (!found) {
                s.both(errorValue(27));
                *result = 27;
                return Found::Stopped;
            }
        }
        const obcd resolution = scaled(1, -16);
        // Both walks met on one stretch narrower than the step: the ends are
        // pulled apart with finer steps.
        if (ge(ends[0], ends[1])) {
            const obcd start[2] = {ends[0], ends[1]};
            const obcd startF[2] = {endF[0], endF[1]};
            for (int divisions = 0;; ++divisions) {
                H = divide(H, num(10));
                if (lt(H, mul(absv(start[0]), resolution)) || divisions > 2000) {
                    *s.abscissa = start[0];
                    *s.value = startF[0];
                    *result = 0;
                    return Found::Stopped;
                }
                for (int k = 0; k < 2; ++k) {
                    ends[k] = start[k];
                    endF[k] = startF[k];
                    if (eq(start[k], k == 0 ? lo : hi)) continue;
                    for (int j = 1; j <= 9; ++j) {
                        const obcd x = outward(k, start[k], times(j, H));
                        if (beyond(k, x)) break;
                        obcd f;
                        const Kind kind = sample(x, &f, result);
                        if (kind == Kind::Stop) return Found::Stopped;
                        if (kind != Kind::Real) break;
                        ends[k] = x;
                        endF[k] = f;
                    }
                }
                if (lt(ends[0], ends[1])) break;
            }
        }
        for (int k = 0; k < 2; ++k) {
            if (isBound(k)) continue;
            obcd step = H;
            for (int level = 0; level < 16; ++level) {
                const obcd E = ends[k];
                const obcd limit = mul(absv(E), resolution);
                // Outward: the last real sub-step.
                obcd A = E, fA = endF[k], hA = divide(step, num(10));
                for (int divisions = 0;; ++divisions) {
                    if (divisions > 2000) return tooMany(result);
                    if (lt(hA, limit)) break;
                    int taken = 0;
                    for (int j = 1; j <= 9; ++j) {
                        const obcd x = outward(k, E, times(j, hA));
                        if (beyond(k, x)) break;
                        obcd f;
                        const Kind kind = sample(x, &f, result);
                        if (kind == Kind::Stop) return Found::Stopped;
                        if (kind != Kind::Real) break;
                        A = x;
                        fA = f;
                        taken = j;
                    }
                    if (taken) break;
                    hA = divide(hA, num(10));
                }
                // Inward from one step further out: the first real sub-step.
                const obcd outer = outward(k, E, step);
                obcd B = E, fB = endF[k], hB = divide(step, num(10));
                bool real = false;
                if (!beyond(k, outer)) {
                    for (int divisions = 0; !real; ++divisions) {
                        if (divisions > 2000) return tooMany(result);
                        if (lt(hB, limit)) break;
                        bool firstReal = false, anyReal = false;
                        for (int j = 1; j <= 9; ++j) {
                            const obcd x = outward(k, outer, neg(times(j, hB)));
                            obcd f;
                            const Kind kind = sample(x, &f, result);
                            if (kind == Kind::Stop) return Found::Stopped;
                            B = x;
                            fB = f;
                            if (kind == Kind::Real) {
                                anyReal = true;
                                firstReal = j == 1;
                                real = !firstReal;
                                break;
                            }
                        }
                        // Not real down to the end itself: the edge lies
                        // between the end and the first sub-step.
                        if (!anyReal) {
                            B = E;
                            fB = endF[k];
                            break;
                        }
                        if (!real) hB = divide(hB, num(10));
                    }
                }
                const bool useB = real && isNum(fB) && (k == 0 ? lt(B, A) : gt(B, A));
                ends[k] = useB ? B : A;
                endF[k] = useB ? fB : fA;
                step = useB ? hB : hA;
                if (!useB && eq(A, E)) break;
            }
        }
        return Found::Range;
    }

    Found tooMany(int* result) {
        s.both(errorValue(27));
        *result = 27;
        return Found::Stopped;
    }
};

} // namespace

int Cal_width(const obcd* lo, const obcd* hi, obcd* H, int16_t* n) {
    const obcd hundred = scaled(1, 2);
    const obcd span = sub(divide(*hi, hundred), divide(*lo, hundred));
    *H = scaled(1, expo(span));
    obcd count = add(sub(divide(*hi, *H), divide(*lo, *H)), num(1));
    Cal_int_OBC(&count);
    return Cal_toshort_OBC(&count, n);
}

int Cal_Fminmax(int mode, const unsigned char* expression, const unsigned char* variable, const obcd* lower,
                const obcd* upper, const obcd* precision, int angle, int complexSetting, obcd* abscissa,
                obcd* value) {
    KernelBusyOn();
    Search s{mode, expression, variable, complexSetting, {}, {}, abscissa, value};
    auto fail = [&](int e) {
        s.both(errorValue(e));
        return e;
    };

    if (isLogical(*lower) || isLogical(*upper)) return fail(8);
    for (const obcd* bound : {lower, upper}) {
        if (isErr(*bound)) {
            s.both(*bound);
            return errOf(*bound);
        }
    }
    {
        obcd a = *lower, b = *upper;
        const uint16_t r = Cal_relat(&a, &b);
        if (r == RNONE) {
            // Bounds that cannot be ordered are refused as the one-root
            // solve refuses them.
            const int e = errOf(a);
            if (!e) return fail(16);
            s.both(a);
            return e;
        }
        if (r != RLT) return fail(16);
    }
    int16_t places = 0;
    {
        obcd p = *precision;
        if (!isNum(p) || hasFraction(p) || Cal_toshort_OBC(&p, &places) || places < 1 || places > 9) return fail(8);
    }

    SetupFlagScope setup(angle, complexSetting);

    // Infinite bounds: an infinite extremum there is the answer; otherwise
    // the largest value of the number mode stands in, so that the whole
    // range is searched.
    obcd lo = *lower, hi = *upper;
    const obcd limit = boundLimit();
    for (obcd* bound : {&lo, &hi}) {
        const uint16_t c = cls(*bound);
        if (c != CINFP && c != CINFM) continue;
        obcd f;
        const int e = s.Cbcd_expression_substitute0m1(*bound, &f);
        if (s.infiniteExtremum(f)) {
            *abscissa = *bound;
            *value = f;
            return e;
        }
        *bound = c == CINFP ? limit : neg(limit);
    }

    obcd H;
    int16_t n = 0;
    if (int e = Cal_width(&lo, &hi, &H, &n)) return fail(e);

    // The two bounds.
    obcd fLo, fHi;
    for (int k = 0; k < 2; ++k) {
        const obcd& x = k ? hi : lo;
        obcd& f = k ? fHi : fLo;
        const int e = s.Cbcd_expression_substitute0m1(x, &f);
        if (e && e != 15 && e != 16 && e != 17) {
            s.both(f);
            return e;
        }
        if (s.infiniteExtremum(f)) {
            *abscissa = x;
            *value = f;
            return 0;
        }
        if (cls(f) == CUNDEF) s.both(f);
    }
    s.bestX = lo;
    s.bestF = fLo;

    // Only part of the range is real: the range shrinks to it.
    if (!isNum(fLo) || !isNum(fHi)) {
        RealPart part{s, lo, hi};
        int result = 0;
        const RealPart::Found found = part.locate(H, &result);
        if (found != RealPart::Found::Range) return result;
        lo = part.ends[0];
        hi = part.ends[1];
        s.bestX = lo;
        s.bestF = part.endF[0];
        if (int e = Cal_width(&lo, &hi, &H, &n)) return fail(e);
    }

    // The windows near zero come first when the range spans 100 or more.
    bool stop = false;
    if (ge(H, num(1))) {
        obcd twoPi;
        Cal_set2pi_OBC(&twoPi);
        const obcd windows[2][2] = {{num(-10), num(10)}, {neg(twoPi), twoPi}};
        for (const auto& window : windows) {
            const obcd wlo = gt(window[0], lo) ? window[0] : lo;
            const obcd whi = lt(window[1], hi) ? window[1] : hi;
            if (!lt(wlo, whi)) continue;
            obcd wH;
            int16_t wn = 0;
            if (Cal_width(&wlo, &whi, &wH, &wn)) continue;
            const int e = Calc_Fmin_Fmax_core(s, wlo, whi, wH, wn, places, &stop);
            if (stop) return e;
        }
    }
    {
        const int e = Calc_Fmin_Fmax_core(s, lo, hi, H, n, places, &stop);
        if (stop) return e;
    }
    if (isErr(s.bestX) || isErr(s.bestF)) {
        const obcd failed = isErr(s.bestX) ? s.bestX : s.bestF;
        s.both(failed);
        return errOf(failed);
    }

    // A multiple of pi/120 close to the best abscissa takes its place when
    // it is at least as good.
    obcd pi;
    Cal_setpi_OBC(&pi);
    const obcd oneTwenty = add(scaled(1, 2), scaled(2, 1));
    bool ok;
    const obcd U = roundDigits(mul(divide(s.bestX, pi), oneTwenty), 6, &ok);
    if (ok && !hasFraction(U)) {
        const obcd x = mul(divide(U, oneTwenty), pi);
        obcd f;
        if (s.Cbcd_expression_substitute0m2(x, &f) == 0 && isNum(f) && s.atLeastAsGood(f)) {
            s.bestX = x;
            s.bestF = f;
        }
    }
    *abscissa = s.bestX;
    *value = s.bestF;
    return 0;
}
