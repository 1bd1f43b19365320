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

// How a pass, or a piece of one, ended.
enum class Flow { Go, EndPass, Finish, Fatal };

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

    // The pass.
    int direction = 0; // 0 up, 1 down
    int kind = 0;
    int inflections = 0;
    int recordedExponent = 0;

    bool up() const { return direction == 0; }
    obcd ahead() const { return up() ? upper : lower; }
    bool beyond(const obcd& x) const { return up() ? gt(x, upper) : lt(x, lower); }
    obcd forward(const obcd& x, const obcd& h) const { return up() ? add(x, h) : sub(x, h); }

    // f at x for the scan: counted against the budget.
    int scanEval(const obcd& x, obcd* f) {
        if (++evaluations > kMaxEvaluations) exhausted = true;
        const int e = Obcd_expression_substitute_fx(left, variable, &x, f);
        if (e == 1 || e == 4) fatal = e;
        return e;
    }

    // A candidate root: what the scan does next.
    enum class Offer { Stored, Duplicate, Rejected, EndPass, Finish };
    Offer offer(obcd x) {
        int16_t exponent = 0;
        int32_t flag = 0;
        const int32_t before = *count;
        const int outcome = SolveSetAnswer(left, variable, &start, &x, answers, count, direction, kind, &marker,
                                           &exponent, &flag, type, userAngle);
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
        const obcd zeroTree = zero();
        (void)zeroTree;
        obcd lo = lt(a, b) ? a : b, hi = lt(a, b) ? b : a, l, r;
        if (eq(lo, hi)) return 27;
        const int e = Cal_Solve_w_Condition(caller, left, right, variable, &lo, &hi, angle, complexSetting, &x0, root,
                                            &l, &r, &tolerance);
        if (e == 1 || e == 4) fatal = e;
        return e;
    }

    // A sign change between a and b refined to a root and offered.
    Flow bracket(const obcd& a, const obcd& fa, const obcd& b, const obcd& fb, Offer* outcome, bool* found) {
        *found = false;
        obcd root;
        int e = Cal_Root_2_Div(left, variable, &a, &fa, &b, &fb, &root);
        if (e == 1 || e == 4) {
            fatal = e;
            return Flow::Fatal;
        }
        if (e == 27) {
            obcd refined;
            e = newton(a, b, root, &refined);
            if (fatal) return Flow::Fatal;
            if (e != 0) return Flow::Go;
            root = refined;
        } else if (e) {
            return Flow::Go;
        }
        *found = true;
        *outcome = offer(root);
        return Flow::Go;
    }

    // Step 11: a root on the bound ahead is found there.
    Flow endPass() {
        if (*count > 0) {
            const obcd last = answers[*count - 1];
            if (gt(last, upper) || lt(last, lower)) {
                --*count;
                const obcd bound = gt(last, upper) ? upper : lower;
                const bool close = isZero(bound) ? expo(last) < -12
                                                 : expo(divide(sub(last, bound), bound)) <= -12;
                obcd fb;
                if (close && isNum(bound)) {
                    DecimalModeScope decimal;
                    if (Obcd_expression_substitute(left, variable, &bound, &fb) == 0 && isZero(fb) &&
                        offer(bound) == Offer::Finish)
                        return Flow::Finish;
                }
            }
        }
        const obcd bound = ahead();
        if (isNum(bound)) {
            obcd fb;
            int e;
            {
                DecimalModeScope decimal;
                e = Obcd_expression_substitute(left, variable, &bound, &fb);
            }
            if (e == 1 || e == 4) {
                fatal = e;
                return Flow::Fatal;
            }
            if (e == 0 && isZero(fb) && offer(bound) == Offer::Finish) return Flow::Finish;
        }
        return Flow::EndPass;
    }

    Flow afterOffer(Offer o) {
        if (o == Offer::Finish) return Flow::Finish;
        if (o == Offer::EndPass) return endPass();
        return Flow::Go;
    }

    // Step 9: x is not real (or not evaluable). The edge towards the last
    // real point is located and checked for a root; then probes with
    // tenfold steps look for the next real stretch ahead. On Go, x, fx and
    // slope hold the point where the scan resumes.
    Flow nonReal(obcd* x, const obcd* lastReal, const obcd* fLastReal, obcd* fx, obcd* slope) {
        if (lastReal) {
            obcd a = *x, fa = *fx, b = *lastReal, fb = *fLastReal, edge;
            if (!isNum(fa)) fa = undefinedValue();
            if (Cal_Real_2_Div(left, variable, &a, &fa, &b, &fb, &edge) == 0) {
                const obcd fEdge = eq(edge, a) ? fa : fb;
                if (Flow f = edgeRoot(a, b, edge, fEdge, *lastReal, *fLastReal); f != Flow::Go) return f;
            }
        }
        const int limitExponent = type == 1 ? 7 : 10;
        obcd h = isZero(*x) ? scaled(1, -2) : divide(absv(*x), scaled(1, 2));
        obcd previous = *x;
        bool atBound = false;
        for (int probes = 1;; ++probes) {
            if (exhausted) return Flow::Finish;
            obcd next = forward(previous, h);
            if (beyond(next)) {
                if (atBound || !isNum(ahead())) return endPass();
                next = ahead();
                atBound = true;
            }
            obcd fn;
            const int e = scanEval(next, &fn);
            if (fatal) return Flow::Fatal;
            if (e == 0 && isNum(fn)) {
                obcd a = previous, fa = undefinedValue(), b = next, fb = fn, edge;
                if (Cal_Real_2_Div(left, variable, &a, &fa, &b, &fb, &edge) == 0) {
                    const obcd fEdge = eq(edge, a) ? fa : fb;
                    if (Flow f = edgeRoot(a, b, edge, fEdge, next, fn); f != Flow::Go) return f;
                    if (probes > 2 && isZero(fEdge)) return endPass();
                    // Resume at the real end of the bracket.
                    obcd resume = up() ? b : a;
                    bool ok;
                    const obcd r3 = roundDigits(resume, 3, &ok);
                    if (ok && expo(relativeChange(r3, resume)) <= -8) resume = forward(r3, scaled(1, -1));
                    if (beyond(resume)) return endPass();
                    *x = resume;
                } else {
                    *x = next;
                }
                if (scanEval(*x, fx) || !isNum(*fx)) {
                    if (fatal) return Flow::Fatal;
                    *x = next;
                    *fx = fn;
                }
                const int se = Cal_Solve_Slope(left, variable, x, fx, slope, direction);
                if (se == 1 || se == 4) {
                    fatal = se;
                    return Flow::Fatal;
                }
                if (se || !isNum(*slope)) *slope = zero();
                return Flow::Go;
            }
            if (expo(next) > limitExponent) return endPass();
            if (atBound) return endPass();
            if (!(expo(h) == 0 && expo(next) == 0)) h = mul(h, num(10));
            previous = next;
        }
    }

    // A root at the edge of the real part, or between the last real point
    // and the edge.
    Flow edgeRoot(const obcd& a, const obcd& b, const obcd& edge, const obcd& fEdge, const obcd& real,
                  const obcd& fReal) {
        if (!isNum(fEdge)) return Flow::Go;
        if (isZero(fEdge) || expo(absv(fEdge)) < -2) {
            if (isZero(fEdge)) {
                if (Flow f = afterOffer(offer(edge)); f != Flow::Go) return f;
            } else {
                obcd root;
                if (newton(a, b, edge, &root) == 0) {
                    if (Flow f = afterOffer(offer(root)); f != Flow::Go) return f;
                }
                if (fatal) return Flow::Fatal;
            }
        }
        if (!isZero(fEdge) && isNum(fReal) && !isZero(fReal) && positive(fEdge) != positive(fReal)) {
            Offer o;
            bool found;
            if (bracket(real, fReal, edge, fEdge, &o, &found) == Flow::Fatal) return Flow::Fatal;
            if (found) return afterOffer(o);
        }
        return Flow::Go;
    }

    // One pass from x in a direction.
    Flow pass(obcd X) {
        inflections = 0;
        recordedExponent = expo(X);
        obcd fX, S = zero();
        int e;
        if (isZero(X)) {
            e = scanEval(X, &fX);
        } else {
            DecimalModeScope decimal;
            e = scanEval(X, &fX);
        }
        if (fatal) return Flow::Fatal;
        bool real = e == 0 && isNum(fX);
        if (real && isZero(fX)) {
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
        int nonRealRounds = 0;
        if (!real) {
            if (!isNum(fX)) fX = undefinedValue();
            ++nonRealRounds;
            if (Flow f = nonReal(&X, nullptr, nullptr, &fX, &S); f != Flow::Go) return f;
        }

        obcd XP = X, fXP = fX, Sprev = S, H = scaled(1, -1), R = zero(), Rprev = zero();
        bool cut = false, backedUp = false, regularSinceBack = true;
        int farCount = 0, run = 0, runExponent = 0;
        bool pending = false; // X is set; evaluate it without a step
        for (;;) {
            if (exhausted) return Flow::Finish;
            if (!pending) {
                obcd next = forward(X, H);
                if (beyond(next)) {
                    if (cut || !isNum(ahead())) return endPass();
                    next = ahead();
                    cut = true;
                } else {
                    cut = false;
                }
                if (type == 1 && expo(next) > 7) return endPass();
                X = next;
            }
            pending = false;
            e = scanEval(X, &fX);
            if (fatal) return Flow::Fatal;
            if (e != 0 || !isNum(fX)) {
                if (!isNum(fX)) fX = undefinedValue();
                if (++nonRealRounds > 24) return endPass();
                if (Flow f = nonReal(&X, &XP, &fXP, &fX, &S); f != Flow::Go) return f;
                XP = X;
                fXP = fX;
                Sprev = S;
                H = scaled(1, -1);
                R = zero();
                Rprev = zero();
                continue;
            }

            // Zero on a whole stretch has no isolated roots to report.
            if (isZero(fX) && isZero(fXP) && !eq(X, XP)) {
                flat = true;
                return Flow::Finish;
            }
            // An exact zero on a step.
            if (isZero(fX)) {
                const Offer o = offer(X);
                if (o == Offer::Stored) {
                    H = divide(absv(sub(X, XP)), num(2));
                    if (!isZero(H)) {
                        X = XP;
                        fX = fXP;
                        continue;
                    }
                }
                if (o == Offer::Stored || o == Offer::Duplicate) {
                    if (isZero(H))
                        H = scaled(1, -5);
                    else if (lt(H, scaled(1, -2)))
                        H = mul(H, num(10));
                    const obcd hop = forward(X, divide(H, scaled(1, 2)));
                    if (beyond(hop)) return endPass();
                    XP = X;
                    fXP = fX;
                    X = hop;
                    pending = true;
                    continue;
                }
                if (o == Offer::Rejected) {
                    H = scaled(1, -1);
                    XP = X;
                    fXP = fX;
                    continue;
                }
                if (Flow f = afterOffer(o); f != Flow::Go) return f;
            }

            // The slope and the code of the step.
            const int se = Cal_Solve_Slope(left, variable, &X, &fX, &S, direction);
            if (se == 1 || se == 4) {
                fatal = se;
                return Flow::Fatal;
            }
            if (se || !isNum(S)) {
                if (++nonRealRounds > 24) return endPass();
                fX = undefinedValue();
                if (Flow f = nonReal(&X, &XP, &fXP, &fX, &S); f != Flow::Go) return f;
                XP = X;
                fXP = fX;
                Sprev = S;
                H = scaled(1, -1);
                continue;
            }
            Rprev = R;
            R = isZero(Sprev) ? zero() : divide(sub(S, Sprev), Sprev);
            if (alg_get_obcd_mode() != 1 && expo(R) <= -8) R = zero();
            auto rises = [&](const obcd& s) { return up() ? positive(s) : !positive(s); };
            const int code = 8 * positive(fXP) + 4 * positive(fX) + 2 * rises(Sprev) + rises(S);

            // a. Step control by the relative change of the slope.
            const bool sameSign = positive(R) == positive(Rprev);
            if (sameSign) {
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
                ++inflections;
                if (farCount) {
                    farCount = 0;
                } else if (!backedUp && !cut && !eq(H, scaled(1, -1))) {
                    --inflections;
                    backedUp = true;
                    X = XP;
                    fX = fXP;
                    R = Rprev;
                    H = scaled(1, -1);
                    continue;
                }
            }

            // b. Moving towards 0 with one sign: not beyond the Newton step.
            if ((code == 3 || code == 12) && farCount == 0) {
                if (!isZero(S) && ge(H, scaled(1, -1))) {
                    const obcd newtonStep = absv(divide(fX, S));
                    if (gt(H, newtonStep)) H = newtonStep;
                }
                const bool grew = positive(fX) ? gt(fX, fXP) : lt(fX, fXP);
                if (grew && !isZero(S) && !isZero(fXP) && expo(divide(sub(fX, fXP), fXP)) >= -8 && regularSinceBack) {
                    regularSinceBack = false;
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
                Offer o = Offer::Rejected;
                bool found = false;
                if (bracket(XP, fXP, X, fX, &o, &found) == Flow::Fatal) return Flow::Fatal;
                if (!found && ge(H, num(1))) H = num(1);
                if (found) {
                    if (o == Offer::Stored && !isZero(divide(absv(sub(X, XP)), num(2)))) {
                        // The step goes on from the far side of the bracket.
                    }
                    if (Flow f = afterOffer(o); f != Flow::Go) return f;
                }
            }

            // e. The slope turned while f kept its sign: a touching root?
            if (code == 13 || code == 2) {
                obcd P;
                const obcd a = lt(XP, X) ? XP : X, b = lt(XP, X) ? X : XP;
                const int pe = Cal_Pole_2_Div(1, left, variable, &a, &fXP, &b, &fX, &P, code == 2);
                obcd fP;
                const int fe = pe ? 0 : scanEval(P, &fP);
                if (fatal) return Flow::Fatal;
                bool rooted = false;
                if (pe == 0 && fe == 0 && isNum(fP)) {
                    if (isZero(fP)) {
                        rooted = true;
                        if (Flow f = afterOffer(offer(P)); f != Flow::Go) return f;
                    } else if (positive(fP) != positive(fX)) {
                        const obcd halfGap = divide(absv(sub(P, XP)), num(2));
                        if (expo(halfGap) > -4) {
                            X = XP;
                            fX = fXP;
                            H = halfGap;
                            continue;
                        }
                    } else if (expo(absv(fP)) < (expo(S) >= 11 ? 3 : -2)) {
                        obcd root;
                        const int ne = newton(XP, X, P, &root);
                        if (fatal) return Flow::Fatal;
                        if (ne == 0) {
                            rooted = true;
                            if (Flow f = afterOffer(offer(root)); f != Flow::Go) return f;
                        } else if (ne == 29) {
                            obcd point = root;
                            DecimalModeScope decimal;
                            obcd fp;
                            if (Cal_Pole_2_Div(0, left, variable, &root, &fP, &root, &fP, &point, code == 2) == 0 &&
                                Obcd_expression_substitute(left, variable, &point, &fp) == 0 && isZero(fp)) {
                                rooted = true;
                                if (Flow f = afterOffer(offer(point)); f != Flow::Go) return f;
                            }
                        }
                    }
                }
                if (!rooted) H = scaled(1, -1);
            }

            // 8a. Far from the answers: the pass ends when nothing changes.
            const obcd changeR = absv(sub(R, Rprev));
            if (expo(X) > recordedExponent && lt(changeR, scaled(1, -1))) {
                const bool approaching = (code == 3 || code == 12) && !isZero(S) && expo(divide(fX, S)) <= 9;
                if (approaching) {
                    if (inflections <= 4 || expo(fX) <= -101) {
                        H = mul(H, num(4));
                        if (farCount == 0) farCount = 1;
                    }
                } else if (!isZero(changeR) && expo(changeR) < -5) {
                    return endPass();
                } else if (isZero(changeR) && farCount >= 3) {
                    return endPass();
                } else {
                    const int stood = farCount;
                    farCount += inflections < 6 ? 1 : 2;
                    if (stood >= (inflections < 6 ? 3 : 8)) {
                        Flow f = farProbe(X, fXP);
                        if (f != Flow::Go) return f;
                        farCount = 0;
                    }
                }
            } else if (!lt(changeR, scaled(1, -1))) {
                farCount = 0;
            }
            // 8b, c. Values beyond any root.
            if (expo(absv(fXP)) > 300 && expo(absv(fX)) > 300) return endPass();
            if (!isZero(fX) && expo(fX) <= -101) return endPass();
            // 8d. Moving away from 0.
            if (code == 0 || code == 15) {
                if (run++ == 0) runExponent = expo(S);
                if (expo(S) > runExponent + 5 || run % 20 == 0) H = mul(H, num(4));
            } else {
                run = 0;
            }
            // 8e. A regular step.
            if (inflections >= 21) return giveUp(X);
            if (positive(S) != positive(Sprev)) {
                ++inflections;
                if (gt(H, scaled(1, -1))) H = scaled(1, -1);
                farCount = 0;
            }
            XP = X;
            fXP = fX;
            Sprev = S;
            backedUp = false;
            regularSinceBack = true;
        }
    }

    // f at X times 1E10: the sign tells whether a root lies far out.
    Flow farProbe(const obcd& X, const obcd& fPrev) {
        obcd P = X;
        Cal_shift_OBC(&P, 10);
        obcd fP;
        int e;
        {
            DecimalModeScope decimal;
            e = scanEval(P, &fP);
        }
        if (fatal) return Flow::Fatal;
        if (e || !isNum(fP)) return Flow::Go;
        if (isZero(fP) || positive(fP) == positive(fPrev)) return endPass();
        Offer o;
        bool found;
        if (bracket(X, fPrev, P, fP, &o, &found) == Flow::Fatal) return Flow::Fatal;
        if (found && o != Offer::Rejected) return afterOffer(o);
        return Flow::Go;
    }

    // 21 inflections without a new answer.
    Flow giveUp(const obcd& X) {
        if (*count == 0 && isNum(ahead())) {
            obcd root;
            const int e = newton(X, ahead(), X, &root, 0);
            if (fatal) return Flow::Fatal;
            if (e == 0 && expo(root) <= 19) {
                if (Flow f = afterOffer(offer(root)); f != Flow::Go) return f;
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
            while (!exact && lo + 64 < hi && m + 32 <= hi) {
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

int Cal_Solve_w_ConditionMulti(const unsigned char* left, const unsigned char* right,
                               const unsigned char* variable, const obcd* lower, const obcd* upper, int angle,
                               int complexSetting, obcd* start, obcd* roots, int32_t* count,
                               const obcd* tolerance, int kind) {
    *count = 0;
    KernelBusyOn();
    GeometryGraphingScope geometry;
    const int userAngle = KernelSetupFlag(GSETUP_ANGLE);
    SetupFlagScope setup(angle, complexSetting);
    if (lt(*upper, *lower)) return 16;
    if (!isNum(*start)) *start = zero();
    if (lt(*start, *lower)) *start = *lower;
    if (gt(*start, *upper)) *start = *upper;

    MultiScan scan{left, right, variable, *lower, *upper, angle, complexSetting, *start, roots, count, *tolerance,
                   kind, userAngle};
    if (eq(*lower, *upper)) {
        obcd f;
        if (Obcd_expression_substitute(left, variable, start, &f) == 0 && isZero(f)) scan.offer(*start);
        return 0;
    }
    // Upward first (downward when the whole range is negative); a range
    // that holds 0 is scanned up, then down, then up again from where the
    // first pass stopped with its share of the answers.
    const int first = negative(*upper) ? 1 : 0;
    const int passKind = negative(*lower) ? 1 : 0;
    Flow flow = Flow::Go;
    for (int d = first; d <= (first == 1 ? 1 : passKind) && flow != Flow::Finish && flow != Flow::Fatal; ++d) {
        scan.direction = d;
        scan.kind = passKind;
        flow = scan.pass(*start);
    }
    if (flow != Flow::Finish && flow != Flow::Fatal && isNum(scan.marker) && *count <= 9) {
        const obcd from = scan.marker;
        scan.marker = errorValue(2);
        scan.direction = 0;
        scan.kind = 0;
        flow = scan.pass(from);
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
