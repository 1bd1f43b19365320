#include "kernel/solve/SolveMulti.h"

#include <initializer_list>

#include "core/SystemHooks.h"
#include "kernel/common/KernelState.h"
#include "kernel/common/SetupRestore.h"
#include "kernel/solve/NumericSolve.h"
#include "kernel/solve/SolveNumbers.h"
#include "kernel/solve/SolveRefine.h"

using namespace ksolve;

namespace {

constexpr long kMaxEvaluations = 40000;

// The CAS reads a negative number to a non-integer power as not real
// while the scan runs; the old setting comes back when it ends.
class GeometryGraphingScope {
public:
    GeometryGraphingScope() : saved_(KernelGetGeometryGraphing()) { KernelSetGeometryGraphing(1); }
    ~GeometryGraphingScope() { KernelSetGeometryGraphing(saved_); }
    GeometryGraphingScope(const GeometryGraphingScope&) = delete;
    GeometryGraphingScope& operator=(const GeometryGraphingScope&) = delete;

private:
    int saved_;
};

// f, just evaluated, is 0, or a residual that cannot be told from 0: where
// the scan offers a point found by other means (a bound, a touching point,
// the start), either will do; SolveSetAnswer moves it to the middle of such
// a stretch.
bool zeroish(const obcd& f) { return isNum(f) && (isZero(f) || ResidualBlurred()); }

// How a pass, or a piece of one, ended. Restart: the scan begins again from
// a root that the last resort found.
enum class Flow { Go, EndPass, Finish, Fatal, Restart };

// What the scan knows of the real part of the domain around it: nothing
// (False), the point where it last came back to real values (Recorded), or
// that it keeps coming back to the same real end (True: the stretch ahead is
// known, and a lone evaluation error there is stepped over).
enum class Stretch { False, Recorded, True };

struct MultiScan {
    const unsigned char* left;
    const unsigned char* right;
    const unsigned char* variable;
    obcd lower, upper;
    int angle, complexSetting;
    obcd start;
    obcd* answers;
    int32_t* count;
    obcd tolerance;
    int type;
    int userAngle;

    obcd marker = undefinedValue();
    long evaluations = 0;
    int fatal = 0;
    bool exhausted = false;
    bool flat = false;
    obcd restartFrom = zero();

    // The pass.
    int direction = 0; // 0 up, 1 down
    int kind = 0;
    bool continuation = false;
    int inflections = 0;
    int recordedExponent = 0;
    Stretch stretch = Stretch::False;
    obcd stretchPoint = zero();
    int stretchRounds = 0;

    // The scan point, the previous point and the step.
    obcd X = zero(), fX = zero(), S = zero();
    obcd XP = zero(), fXP = zero(), Sprev = zero();
    obcd H = zero(), R = zero(), Rprev = zero();
    bool cut = false;      // this step was cut at the bound
    bool pending = false;  // X is set: evaluate it without a step
    bool noControl = false; // the next evaluation skips the step control
    bool anchored = false; // XP is a root the scan hopped on from

    bool up() const { return direction == 0; }
    obcd ahead() const { return up() ? upper : lower; }
    obcd behind() const { return up() ? lower : upper; }
    bool beyond(const obcd& x) const { return up() ? gt(x, upper) : lt(x, lower); }
    bool beforeStart(const obcd& x) const { return up() ? lt(x, lower) : gt(x, upper); }
    // a lies further along the pass than b.
    bool further(const obcd& a, const obcd& b) const { return up() ? gt(a, b) : lt(a, b); }
    obcd forward(const obcd& x, const obcd& h) const { return up() ? add(x, h) : sub(x, h); }
    obcd backward(const obcd& x, const obcd& h) const { return up() ? sub(x, h) : add(x, h); }

    // f at x for the scan, counted against the budget; past the budget
    // nothing is evaluated and the scan finishes.
    int scanEval(const obcd& x, obcd* f) {
        if (++evaluations > kMaxEvaluations) {
            exhausted = true;
            *f = undefinedValue();
            return -1;
        }
        const int e = Obcd_expression_substitute_fx(left, variable, &x, f);
        if (e == 1 || e == 4) fatal = e;
        return e;
    }
    Flow stopped() const { return exhausted ? Flow::Finish : Flow::Fatal; }
    bool stop() const { return exhausted || fatal; }

    // A candidate root: what the scan does next.
    enum class Offer { Stored, Duplicate, Rejected, EndPass, Finish };
    Offer offer(obcd x, obcd* kept = nullptr) {
        int16_t exponent = 0;
        int32_t flag = 0;
        const int32_t before = *count;
        const int outcome = SolveSetAnswer(left, variable, &start, &x, answers, count, direction, kind, &marker,
                                           &exponent, &flag, type, userAngle);
        if (kept) *kept = x;
        if (*count > before) {
            recordedExponent = exponent;
            inflections = 0;
        }
        switch (outcome) {
        case SOLVE_STORED: return Offer::Stored;
        case SOLVE_SHARE:
        case SOLVE_UNDERFLOW: return Offer::EndPass;
        case SOLVE_FULL: return Offer::Finish;
        case SOLVE_DUPLICATE: return Offer::Duplicate;
        default: return Offer::Rejected;
        }
    }

    // The Newton solver (as the CAS calls it) between a and b from x0.
    int newton(const obcd& a, const obcd& b, const obcd& x0, obcd* root, int caller = 1) {
        obcd lo = lt(a, b) ? a : b, hi = lt(a, b) ? b : a, l, r;
        if (eq(lo, hi)) return 27;
        const int e = Cal_Solve_w_Condition(caller, left, right, variable, &lo, &hi, angle, complexSetting, &x0, root,
                                            &l, &r, &tolerance);
        if (e == 1 || e == 4) fatal = e;
        return e;
    }

    // A sign change between a and b refined to a root: 0 with the root, 27
    // when the Newton solver found none, or the bisection's failure (17, an
    // evaluation error). Where the halvings or the Newton solver stop on a
    // value that cannot be told from 0, and f does change sign between a
    // and b, the sign change is settled to the middle of that stretch.
    int refine(const obcd& a, const obcd& fa, const obcd& b, const obcd& fb, obcd* root) {
        int e = Cal_Root_2_Div(left, variable, &a, &fa, &b, &fb, root);
        if (e == 1 || e == 4) fatal = e;
        const bool change = !isZero(fa) && !isZero(fb) && positive(fa) != positive(fb);
        if (e == 0) return change && ResidualBlurred() ? settle(a, fa, b, fb, root) : 0;
        if (e != 27) return e;
        obcd refined;
        if (newton(a, b, *root, &refined) == 0) {
            *root = refined;
            if (!change) return 0;
            obcd fr;
            const int fe = Obcd_expression_substitute(left, variable, &refined, &fr);
            if (fe == 1 || fe == 4) {
                fatal = fe;
                return 27;
            }
            if (fe != 0 || !isNum(fr) || !(isZero(fr) || ResidualBlurred())) return 0;
            if (settle(a, fa, b, fb, root) != 0) *root = refined;
            return fatal ? 27 : 0;
        }
        if (fatal || !change) return 27;
        return settle(a, fa, b, fb, root);
    }

    // The sign change between a and b bisected to the end: 0 with the root
    // (the middle of a stretch where f cannot be told from 0), 27 for a
    // pole or a jump.
    int settle(const obcd& a, const obcd& fa, const obcd& b, const obcd& fb, obcd* root) {
        const int e = SettleSignChange(left, variable, &a, &fa, &b, &fb, root);
        if (e == 1 || e == 4) fatal = e;
        return e == 0 ? 0 : 27;
    }

    // A root on a bound ahead is found there; an answer that a refiner put
    // past a bound is taken back.
    Flow endPass() {
        if (*count > 0) {
            const obcd last = answers[*count - 1];
            if (gt(last, upper) || lt(last, lower)) {
                --*count;
                const obcd bound = gt(last, upper) ? upper : lower;
                const bool close = isZero(bound) ? expo(last) < -12
                                                 : lt(absv(divide(sub(last, bound), bound)), scaled(1, -12));
                obcd fb;
                if (close && isNum(bound)) {
                    DecimalModeScope decimal;
                    if (Obcd_expression_substitute(left, variable, &bound, &fb) == 0 && zeroish(fb) &&
                        offer(bound) == Offer::Finish)
                        return Flow::Finish;
                }
            }
        }
        const obcd bound = ahead();
        if (isNum(bound)) {
            obcd fb;
            int e;
            bool atZero;
            {
                DecimalModeScope decimal;
                e = Obcd_expression_substitute(left, variable, &bound, &fb);
                atZero = zeroish(fb);
            }
            if (e == 1 || e == 4) {
                fatal = e;
                return Flow::Fatal;
            }
            if (e == 0 && atZero && offer(bound) == Offer::Finish) return Flow::Finish;
        }
        return Flow::EndPass;
    }

    Flow afterOffer(Offer o) {
        if (o == Offer::Finish) return Flow::Finish;
        if (o == Offer::EndPass) return endPass();
        return Flow::Go;
    }

    // A trigonometric expression scanned for a user who works in degrees or
    // grads: a point near a multiple of the half turn is tried exactly
    // there. snapped tells whether that multiple was offered.
    Flow halfTurn(const obcd& x, bool* snapped) {
        *snapped = false;
        if (type != 1 || userAngle == 1) return Flow::Go;
        const obcd turn = userAngle == 0 ? num(180) : num(200);
        bool ok;
        const obcd m = roundDigits(divide(x, turn), userAngle == 0 ? 3 : 2, &ok);
        if (!ok || hasFraction(m)) return Flow::Go;
        const obcd q = mul(m, turn);
        obcd fq;
        int e;
        bool atZero;
        {
            DecimalModeScope decimal;
            e = Obcd_expression_substitute(left, variable, &q, &fq);
            atZero = zeroish(fq);
        }
        if (e == 1 || e == 4) {
            fatal = e;
            return Flow::Fatal;
        }
        if (e || !atZero) return Flow::Go;
        *snapped = true;
        return afterOffer(offer(q));
    }

    // After a root was stored or found again at answer: a stored root sends
    // the scan back to look for further roots in the step it came from; a
    // known one (or one found on a step of no length) is hopped over.
    // Returns EndPass when the hop leaves the range.
    Flow backUpOrHop(Offer o, const obcd& answer) {
        if (o == Offer::Stored) {
            const obcd half = divide(absv(sub(X, XP)), num(2));
            if (!isZero(half)) {
                H = half;
                X = XP;
                fX = fXP;
                return Flow::Go;
            }
        }
        if (isZero(H))
            H = scaled(1, -5);
        else if (lt(H, scaled(1, -2)))
            H = mul(H, num(10));
        const obcd hop = forward(answer, divide(H, scaled(1, 2)));
        if (beyond(hop)) return endPass();
        XP = answer;
        fXP = zero();
        anchored = true;
        X = hop;
        pending = true;
        return Flow::Go;
    }

    // f and its slope at a point where the scan resumes.
    enum class Seen { Real, NotReal, Stop };
    Seen look(const obcd& x) {
        const int e = scanEval(x, &fX);
        if (stop()) return Seen::Stop;
        if (e || !isNum(fX)) return Seen::NotReal;
        const int se = Cal_Solve_Slope(left, variable, &x, &fX, &S, direction);
        if (se == 1 || se == 4) {
            fatal = se;
            return Seen::Stop;
        }
        return se == 0 && isNum(S) ? Seen::Real : Seen::NotReal;
    }

    // The real-stretch state once the scan has found real values again at
    // point.
    void cameBack(const obcd& point) {
        if (stretch == Stretch::False) {
            stretch = Stretch::Recorded;
            stretchPoint = point;
        } else if (stretch == Stretch::Recorded) {
            const bool same = isZero(stretchPoint)
                                  ? isZero(point)
                                  : !gt(absv(relativeChange(point, stretchPoint)), scaled(1, -4));
            if (same || !further(point, stretchPoint)) stretch = Stretch::True;
        }
    }

    // A root at the edge B of the real part (f(B) small), found from the
    // probes lo (not real) and hi (real); failing that, a sign change
    // between the last real point before the stretch and B (f may run from
    // its small value at the edge to the other sign very close to it). A
    // root behind that point, which the probes crossed, was scanned before
    // and is not offered.
    Flow edgeRoot(const obcd& B, const obcd& fB, const obcd& lo, const obcd& hi, bool hasBarrier,
                  const obcd& barrier, const obcd& fBarrier, bool crossed) {
        if (!isNum(fB)) return Flow::Go;
        if (isZero(fB) || expo(absv(fB)) < -2) {
            bool snapped = false;
            if (Flow f = halfTurn(B, &snapped); f != Flow::Go) return f;
            if (!isZero(fB) && expo(fB) < -100) return endPass();
            if (snapped) return Flow::Go;
            if (isZero(fB)) return afterOffer(offer(B));
            obcd root;
            const int e = newton(lo, hi, B, &root);
            if (fatal) return Flow::Fatal;
            if (e == 0) return afterOffer(offer(root));
        }
        if (isZero(fB) || !hasBarrier || !isNum(fBarrier) || isZero(fBarrier) || positive(fB) == positive(fBarrier))
            return Flow::Go;
        obcd root;
        const int e = refine(barrier, fBarrier, B, fB, &root);
        if (fatal) return Flow::Fatal;
        if (e != 0 || (crossed && further(barrier, root))) return Flow::Go;
        return afterOffer(offer(root));
    }

    // X is not real, cannot be evaluated, has no slope, or a bracket or a
    // touching-point search from it failed. The scan probes for the real
    // part in rounds of steps that grow tenfold, alternating in direction:
    // first back towards the last real point (XP, the barrier), to find the
    // edge where the real part ended and a root there, unless the stretch
    // begins at the start of the pass or breaks a stretch known to be real;
    // then onwards from X, where the scan resumes at the next real part
    // without entering the stretch again. On Go, X, fX and S hold the point
    // where the scan resumes.
    Flow nonReal(bool hasBarrier, bool established) {
        const int limitExponent = type == 1 ? 7 : 10;
        obcd barrier = XP, fBarrier = fXP, origin = X;
        bool along = !hasBarrier || established;
        for (;;) {
            if (++stretchRounds > 6) return endPass();
            obcd h = isZero(origin) ? scaled(1, -2) : divide(absv(origin), scaled(1, 2));
            obcd prev = origin, next, fNext;
            const obcd edge = along ? ahead() : behind();
            const obcd fence = hasBarrier ? barrier : origin;
            bool found = false, crossed = false, atBound = false;
            int probes = 0;
            for (;;) {
                if (!along && crossed) break;
                next = along ? forward(prev, h) : backward(prev, h);
                if (along ? beyond(next) : beforeStart(next)) {
                    if (atBound || !isNum(edge)) break;
                    next = edge;
                    atBound = true;
                }
                const int e = scanEval(next, &fNext);
                ++probes;
                if (stop()) return stopped();
                if (e == 0 && isNum(fNext)) {
                    found = true;
                    break;
                }
                if (expo(next) > limitExponent) return endPass();
                if (atBound) break;
                if (!along && further(fence, next)) crossed = true;
                if (!(expo(h) == 0 && expo(next) == 0)) h = mul(h, num(10));
                prev = next;
            }
            if (!found) {
                if (along && (atBound || !isNum(edge))) return endPass();
                along = !along;
                continue;
            }
            obcd a = prev, fa = undefinedValue(), b = next, fb = fNext, B;
            if (Cal_Real_2_Div(left, variable, &a, &fa, &b, &fb, &B) != 0) {
                along = !along;
                continue;
            }
            const obcd fB = eq(B, a) ? fa : fb;
            if (Flow f = edgeRoot(B, fB, a, b, hasBarrier, barrier, fBarrier, crossed); f != Flow::Go) return f;
            if (probes > 2 && isNum(fB) && isZero(fB)) return endPass();
            if (!along) {
                along = true;
                continue;
            }

            // Resume at the real end; an end at a simple value is passed by
            // a step, as its neighbourhood up to it was just searched.
            obcd resume = B;
            bool ok;
            const obcd r3 = roundDigits(B, 3, &ok);
            if (ok && !gt(absv(relativeChange(r3, B)), scaled(1, -8))) resume = forward(r3, scaled(1, -1));
            cameBack(B);
            if (beyond(resume)) return endPass();
            X = resume;
            const Seen seen = look(X);
            if (seen == Seen::Stop) return stopped();
            if (seen == Seen::Real) return Flow::Go;
            // Past the edge the function is not real again: a new stretch
            // behind the real end just found.
            established = stretch == Stretch::True;
            if (established) {
                stretch = Stretch::Recorded;
                stretchPoint = X;
            }
            hasBarrier = true;
            barrier = B;
            fBarrier = fB;
            origin = X;
            along = established;
        }
    }

    // The scan state after the scan resumed at X.
    void resumed() {
        XP = X;
        fXP = fX;
        Sprev = S;
        H = scaled(1, -1);
        R = zero();
        Rprev = zero();
        cut = false;
        pending = false;
        anchored = false;
    }

    // One pass from x in a direction.
    Flow pass(const obcd& from) {
        inflections = 0;
        recordedExponent = expo(from);
        stretch = Stretch::False;
        stretchRounds = 0;
        X = from;
        S = zero();
        int e;
        if (isZero(X)) {
            e = scanEval(X, &fX);
        } else {
            DecimalModeScope decimal;
            e = scanEval(X, &fX);
        }
        const bool startZero = zeroish(fX);
        if (stop()) return stopped();
        bool real = e == 0 && isNum(fX);
        if (real && startZero) {
            if (Flow f = afterOffer(offer(X)); f != Flow::Go) return f;
        }
        if (real) {
            const int se = Cal_Solve_Slope(left, variable, &X, &fX, &S, direction);
            if (se == 1 || se == 4) {
                fatal = se;
                return Flow::Fatal;
            }
            real = se == 0 && isNum(S);
        }
        if (!real) {
            if (!isNum(fX)) fX = undefinedValue();
            if (Flow f = nonReal(false, false); f != Flow::Go) return f;
        }
        resumed();

        bool backedUp = false, grewBack = false, shrankBack = false;
        int farCount = 0, run = 0, runExponent = 0, blurredSteps = 0;
        for (;;) {
            if (!pending) {
                // The previous step ended on the bound: nothing lies ahead.
                if (isNum(ahead()) && eq(X, ahead())) return endPass();
                obcd next = forward(X, H);
                cut = false;
                if (beyond(next)) {
                    if (!isNum(ahead())) return endPass();
                    next = ahead();
                    cut = true;
                }
                if (type == 1 && expo(next) > 7) return endPass();
                X = next;
            }
            pending = false;
            const bool control = !noControl;
            noControl = false;
            e = scanEval(X, &fX);
            const bool blurredX = ResidualBlurred();
            if (stop()) return stopped();
            // A lone error where the scan keeps coming back to real values
            // is stepped over.
            if (e != 0 && stretch == Stretch::True) continue;
            if (e != 0 || !isNum(fX)) {
                const bool established = stretch == Stretch::True;
                if (established) {
                    stretch = Stretch::Recorded;
                    stretchPoint = X;
                }
                fX = undefinedValue();
                if (Flow f = nonReal(true, established); f != Flow::Go) return f;
                resumed();
                continue;
            }
            stretch = Stretch::False;
            stretchRounds = 0;

            // Zero on a whole stretch has no isolated roots to report.
            if (isZero(fX) && isZero(fXP) && !anchored && !eq(X, XP)) {
                flat = true;
                return Flow::Finish;
            }
            // A value that fifteen digits cannot tell from 0 gives no sign:
            // the scan steps on from it and keeps the last point that told,
            // so that a sign change across the stretch is refined from its
            // two sides. A long run of them is a stretch where f is 0.
            if (blurredX) {
                if (++blurredSteps <= 60) continue;
                flat = true;
                return Flow::Finish;
            }
            blurredSteps = 0;
            // An exact zero on a step.
            if (isZero(fX)) {
                const Offer o = offer(X);
                if (o == Offer::Stored || o == Offer::Duplicate) {
                    if (Flow f = backUpOrHop(o, X); f != Flow::Go) return f;
                    continue;
                }
                if (o == Offer::Rejected) {
                    H = scaled(1, -1);
                    XP = X;
                    fXP = fX;
                    anchored = false;
                    noControl = true;
                    continue;
                }
                return afterOffer(o);
            }

            // The slope and the code of the step.
            const int se = Cal_Solve_Slope(left, variable, &X, &fX, &S, direction);
            if (se == 1 || se == 4) {
                fatal = se;
                return Flow::Fatal;
            }
            if (se || !isNum(S)) {
                if (Flow f = nonReal(true, stretch == Stretch::True); f != Flow::Go) return f;
                resumed();
                continue;
            }
            if (anchored) {
                // Just past a root: the scan goes on from here.
                XP = X;
                fXP = fX;
                Sprev = S;
                anchored = false;
                continue;
            }
            Rprev = R;
            R = isZero(Sprev) ? zero() : divide(sub(S, Sprev), Sprev);
            if (alg_get_obcd_mode() != 1 && expo(R) <= -8) R = zero();
            auto rises = [&](const obcd& s) { return up() ? positive(s) : !positive(s); };
            const int code = 8 * positive(fXP) + 4 * positive(fX) + 2 * rises(Sprev) + rises(S);

            // a. Step control by the relative change of the slope.
            if (control) {
                if (positive(R) == positive(Rprev)) {
                    const obcd size = absv(R);
                    if (lt(size, num(1))) {
                        if (expo(H) <= 99) {
                            const bool quick = !lt(size, scaled(1, -1)) && type != 1;
                            H = mul(H, num(quick ? 4 : 2));
                        }
                    } else if (expo(H) >= -1) {
                        H = divide(H, num(lt(size, scaled(1, 3)) ? 2 : 4));
                    }
                } else {
                    // Outside the decimal mode a turn of the slope counts
                    // only where f itself moved beyond rounding noise.
                    const bool counted = alg_get_obcd_mode() == 1 || isZero(fXP) ||
                                         expo(relativeChange(fX, fXP)) >= -10;
                    if (counted) ++inflections;
                    if (farCount) {
                        farCount = 0;
                    } else if (!backedUp && !cut && !eq(H, scaled(1, -1))) {
                        if (counted) --inflections;
                        backedUp = true;
                        X = XP;
                        fX = fXP;
                        R = Rprev;
                        H = scaled(1, -1);
                        continue;
                    }
                }
            }

            // b. Moving towards 0 with one sign: not beyond the Newton step.
            if ((code == 3 || code == 12) && farCount == 0) {
                if (!isZero(S) && ge(H, scaled(1, -1))) {
                    const obcd newtonStep = absv(divide(fX, S));
                    if (gt(H, newtonStep)) H = newtonStep;
                }
                const bool grew = positive(fX) ? gt(fX, fXP) : lt(fX, fXP);
                if (grew && !isZero(S) && !isZero(fXP) && expo(relativeChange(fX, fXP)) >= -8 && !grewBack) {
                    grewBack = true;
                    X = XP;
                    fX = fXP;
                    H = scaled(1, -2);
                    continue;
                }
            }

            // c, d. A sign change: halve a long step first, then refine.
            if (code >= 4 && code <= 11) {
                const obcd width = absv(sub(X, XP));
                const bool mixed = code == 4 || code == 5 || code == 6 || code == 9 || code == 10 || code == 11;
                const int ex = expo(fXP) - expo(fX);
                if (mixed && ex <= 2 && ex >= -2 && ge(width, scaled(2, -1)) && !eq(width, H)) {
                    X = divide(add(X, XP), num(2));
                    if (ge(H, scaled(1, -1))) H = divide(H, num(2));
                    pending = true;
                    continue;
                }
                obcd root;
                const int re = refine(XP, fXP, X, fX, &root);
                if (fatal) return Flow::Fatal;
                if (re == 0) {
                    obcd kept;
                    const Offer o = offer(root, &kept);
                    if (o == Offer::Stored || o == Offer::Duplicate) {
                        if (Flow f = backUpOrHop(o, kept); f != Flow::Go) return f;
                        continue;
                    }
                    if (Flow f = afterOffer(o); f != Flow::Go) return f;
                } else if (re == 27) {
                    if (ge(H, num(1))) H = num(1);
                } else {
                    // A midpoint of the bracket is not real.
                    if (Flow f = nonReal(true, stretch == Stretch::True); f != Flow::Go) return f;
                    resumed();
                    continue;
                }
            }

            // e. The slope turned while f kept its sign: a touching root?
            if (code == 13 || code == 2) {
                const bool ordered = lt(XP, X);
                const obcd a = ordered ? XP : X, fa = ordered ? fXP : fX;
                const obcd b = ordered ? X : XP, fb = ordered ? fX : fXP;
                obcd P, fP;
                bool pZero = false;
                int pe = Cal_Pole_2_Div(1, left, variable, &a, &fa, &b, &fb, &P, code == 2);
                if (pe == 0) {
                    pe = Obcd_expression_substitute_fx(left, variable, &P, &fP);
                    pZero = zeroish(fP);
                    if (pe == 1 || pe == 4) {
                        fatal = pe;
                        return Flow::Fatal;
                    }
                }
                if (pe) {
                    if (Flow f = nonReal(true, stretch == Stretch::True); f != Flow::Go) return f;
                    resumed();
                    continue;
                }
                bool rooted = false;
                if (isNum(fP)) {
                    const bool opposite = !pZero && positive(fP) != positive(fX);
                    const obcd halfGap = divide(absv(sub(P, XP)), num(2));
                    if (pZero) {
                        rooted = true;
                        if (Flow f = afterOffer(offer(P)); f != Flow::Go) return f;
                    } else if (opposite && expo(halfGap) > -4) {
                        // Two roots around P: step up to them in halves.
                        X = XP;
                        fX = fXP;
                        H = halfGap;
                        continue;
                    } else if (expo(absv(fP)) >= (expo(S) >= 11 ? 3 : -2)) {
                        if (opposite) {
                            X = divide(add(X, XP), num(2));
                            H = scaled(1, -1);
                            pending = true;
                            continue;
                        }
                    } else {
                        obcd root;
                        const int ne = newton(XP, X, P, &root);
                        if (fatal) return Flow::Fatal;
                        if (ne == 0) {
                            rooted = true;
                            if (Flow f = afterOffer(offer(root)); f != Flow::Go) return f;
                        } else if (ne == 29) {
                            obcd point = root, fp;
                            DecimalModeScope decimal;
                            if (Cal_Pole_2_Div(0, left, variable, &root, &fP, &root, &fP, &point, code == 2) == 0 &&
                                Obcd_expression_substitute(left, variable, &point, &fp) == 0 && zeroish(fp)) {
                                rooted = true;
                                if (Flow f = afterOffer(offer(point)); f != Flow::Go) return f;
                            }
                        }
                    }
                }
                if (!rooted) H = scaled(1, -1);
            }

            // 8a. Far from the answers: the pass ends when nothing changes
            // any more, or a probe far out shows no root there.
            const obcd changeR = absv(sub(R, Rprev));
            if (expo(X) > recordedExponent && lt(changeR, scaled(1, -1))) {
                const bool approaching = (code == 3 || code == 12) && !isZero(S) && expo(divide(fX, S)) <= 9;
                if (approaching) {
                    if (inflections <= 4 || expo(fX) <= -101) {
                        H = mul(H, num(4));
                        if (farCount == 0) farCount = 1;
                    }
                } else if (isZero(changeR) || expo(changeR) < -5) {
                    return endPass();
                } else {
                    const int stood = farCount;
                    farCount += inflections < 6 ? 1 : 2;
                    if (stood >= (inflections < 6 ? 3 : 8)) {
                        bool moved = false;
                        if (Flow f = farProbe(&moved); f != Flow::Go) return f;
                        farCount = 0;
                        if (moved) continue;
                    }
                }
            } else if (!lt(changeR, scaled(1, -1))) {
                farCount = 0;
            }
            // 8b, c. Values beyond any root.
            if (expo(absv(fXP)) > 300 && expo(absv(fX)) > 300) return endPass();
            if (!isZero(fX) && expo(fX) <= -101) {
                bool snapped;
                if (Flow f = halfTurn(X, &snapped); f != Flow::Go) return f;
                return endPass();
            }
            // 8d. Moving away from 0.
            bool nudge = false;
            if (code == 0 || code == 15) {
                const bool shrank = lt(absv(fX), absv(fXP)) && !isZero(fXP) && expo(relativeChange(fX, fXP)) >= -8;
                if (lt(absv(X), scaled(1, 5)) && shrank && !shrankBack) {
                    // The slopes say f moves away, f says otherwise.
                    shrankBack = true;
                    X = XP;
                    fX = fXP;
                    H = scaled(1, -2);
                    continue;
                }
                if (run++ == 0) runExponent = expo(S);
                if (expo(S) > runExponent + 5 || run % 20 == 0) H = mul(H, num(4));
                nudge = run % 10 == 0 && expo(S) > runExponent + 10;
            } else {
                run = 0;
            }
            // 8e. A regular step.
            if (inflections >= 21) return giveUp();
            if (positive(S) != positive(Sprev)) {
                ++inflections;
                if (gt(H, scaled(1, -1))) H = scaled(1, -1);
                farCount = 0;
            }
            XP = X;
            fXP = fX;
            Sprev = S;
            anchored = false;
            backedUp = false;
            grewBack = false;
            shrankBack = false;
            if (nudge) {
                X = forward(X, scaled(1, -2));
                pending = true;
                noControl = true;
            }
        }
    }

    // f at X times 1E10: the sign tells whether a root lies far out. A root
    // found there is treated as one found in a step from XP to the probe;
    // moved tells that the scan goes on from elsewhere.
    Flow farProbe(bool* moved) {
        obcd P = X;
        Cal_shift_OBC(&P, 10);
        obcd fP;
        int e;
        {
            DecimalModeScope decimal;
            e = scanEval(P, &fP);
        }
        if (stop()) return stopped();
        if (e || !isNum(fP)) return Flow::Go;
        if (isZero(fP) || positive(fP) == positive(fXP)) return endPass();
        obcd root;
        const int re = refine(XP, fXP, P, fP, &root);
        if (fatal) return Flow::Fatal;
        if (re != 0) return Flow::Go;
        obcd kept;
        const Offer o = offer(root, &kept);
        if (o == Offer::Stored || o == Offer::Duplicate) {
            *moved = true;
            X = P;
            fX = fP;
            return backUpOrHop(o, kept);
        }
        return afterOffer(o);
    }

    // 21 inflections without a new answer. With no answer at all, the
    // Newton solver with its further start values tries the rest of the
    // range, and a root from it starts the whole scan again from there.
    Flow giveUp() {
        if (continuation && isErr(marker)) return Flow::Finish;
        if (*count == 0) {
            obcd root;
            const int e = newton(X, ahead(), X, &root, 0);
            if (fatal) return Flow::Fatal;
            if (e == 0 && expo(root) <= 19) {
                obcd kept;
                const Offer o = offer(root, &kept);
                if (o == Offer::Stored) {
                    restartFrom = kept;
                    return Flow::Restart;
                }
                if (o == Offer::EndPass || o == Offer::Finish) return afterOffer(o);
            }
        }
        return endPass();
    }

    // The integer search of a discrete distribution: 0 with one answer, 27.
    int integerSearch() {
        obcd bestX = num(1), bestF = scaled(1, 3), x, fx;
        int16_t hi16 = 300, lo16 = 0;
        obcd u = upper, l = lower;
        if (Cal_toshort_OBC(&u, &hi16) || hi16 > 300) hi16 = 300;
        if (Cal_toshort_OBC(&l, &lo16) || lo16 < 0) lo16 = 0;
        const int32_t hi = hi16, lo = lo16;
        bool exact = false;
        if (lo <= hi) {
            const int32_t e = (lo + 64 < hi ? lo + 64 : hi) - 1;
            for (int32_t k = lo; k <= e + 1 && !exact; ++k)
                exact = CheckIntSolveN(left, variable, k, &x, &fx, &bestX, &bestF) == 1;
            int32_t m = e + 1;
            obcd fm = fx;
            while (!exact && lo + 64 < hi && m < hi) {
                const int32_t last = m + 32 < hi ? m + 32 : hi;
                obcd xl, fl;
                const int cm = CheckIntSolveN(left, variable, m, &x, &fm, &bestX, &bestF);
                const int cl = CheckIntSolveN(left, variable, last, &xl, &fl, &bestX, &bestF);
                if (cl == 1 || cm == 1) {
                    exact = true;
                    if (cl == 1) x = xl;
                    break;
                }
                if (cm == 3 && cl == 3) {
                    if (!positive(mul(fm, fl))) {
                        obcd fx2 = fm;
                        exact = BisectionIntSolveN(left, variable, m, last, &x, &fx2, &bestX, &bestF) == 1;
                    }
                } else if (!(cm == 0 && cl == 0)) {
                    exact = SubsIntSolveN(left, variable, m + 1, last - 1, &x, &fx, &bestX, &bestF) == 1;
                }
                m = last;
            }
        }
        if (exact) {
            answers[0] = x;
            *count = 1;
            return 0;
        }
        if (expo(bestF) <= -10) {
            answers[0] = bestX;
            *count = 1;
            return 0;
        }
        return 27;
    }
};

} // namespace

int Cal_Solve_w_ConditionMulti(const unsigned char* exprFlat, const unsigned char* rhsFlat,
                               const unsigned char* varFlat, const obcd* lower, const obcd* upper, int angle,
                               int complexSetting, obcd* start, obcd* roots, int32_t* count,
                               const obcd* tolerance, int kind) {
    *count = 0;
    KernelBusyOn();
    GeometryGraphingScope geometry;
    const int userAngle = KernelSetupFlag(GSETUP_ANGLE);
    SetupFlagScope setup(angle, complexSetting);
    if (lt(*upper, *lower)) return 16;
    MultiScan scan{exprFlat, rhsFlat, varFlat, *lower, *upper, angle, complexSetting, *start, roots, count, *tolerance,
                   kind, userAngle};
    for (;;) {
        if (!isNum(*start)) *start = zero();
        if (lt(*start, *lower)) *start = *lower;
        if (gt(*start, *upper)) *start = *upper;
        scan.start = *start;
        if (eq(*lower, *upper)) {
            obcd f;
            const int e = Obcd_expression_substitute(exprFlat, varFlat, start, &f);
            if (e == 1 || e == 4) return e;
            if (e || !isNum(f)) return 0;
            if (isZero(f)) scan.offer(*start);
            break;
        }
        // Upward first (downward when the whole range is negative); a range
        // that holds 0 is scanned up, then down, then up again from where
        // the first pass stopped with its share of the answers.
        const int first = negative(*upper) ? 1 : 0;
        const int passKind = negative(*lower) ? 1 : 0;
        Flow flow = Flow::Go;
        for (int d = first; d <= (first == 1 ? 1 : passKind); ++d) {
            scan.direction = d;
            scan.kind = passKind;
            flow = scan.pass(*start);
            if (flow == Flow::Finish || flow == Flow::Fatal || flow == Flow::Restart) break;
        }
        if (flow == Flow::Restart) {
            // The last resort found a root: scan again from it.
            *start = scan.restartFrom;
            scan.marker = undefinedValue();
            continue;
        }
        if (flow != Flow::Finish && flow != Flow::Fatal && isNum(scan.marker) && *count <= 9) {
            const obcd from = scan.marker;
            scan.marker = errorValue(2);
            scan.direction = 0;
            scan.kind = 0;
            scan.continuation = true;
            scan.pass(from);
        }
        break;
    }
    if (scan.fatal) return scan.fatal;
    if (scan.flat) {
        *count = 0;
        return 27;
    }
    if (scan.exhausted) return *count ? 0 : 18;
    if (*count) return 0;
    return kind == 2 ? scan.integerSearch() : 27;
}
