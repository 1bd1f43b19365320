#include "kernel/solve/NumericSolve.h"

#include <initializer_list>

#include "kernel/solve/SolveNumbers.h"
#include "kernel/common/KernelState.h"
#include "kernel/common/SetupRestore.h"

using namespace ksolve;

namespace {

// The state that the iteration and its helpers share.
struct SolveWork {
    const unsigned char* left;
    const unsigned char* right;
    const unsigned char* variable;
    obcd trial{};     // the value the next evaluation substitutes
    obcd snapped{};   // 0 or the rounding that satisfied the equation
    obcd leftV{};     // left side at the trial value
    obcd rightV{};    // right side at the trial value
    obcd x0{};        // the current estimate
    obcd slope{};     // slope of F at x0
};

// One side at the trial value; true when it is a finite real number.
bool Cal_SolveSubLR(SolveWork& w, int side) {
    obcd* out = side == 0 ? &w.leftV : &w.rightV;
    if (side == 0) w.rightV = zero();
    const uint16_t c = cls(w.trial);
    if (c == CERR) {
        Cal_seterr_OBC(8, out);
        return false;
    }
    if (c != CNUM) {
        *out = w.trial;
        return false;
    }
    Cal_round_OBC(&w.trial);
    cbcd v{w.trial, zero()};
    const int st = KernelSubstituteSolve(side == 0 ? w.left : w.right, w.variable, &v);
    if (st == 15) {
        Cal_setinfp_OBC(&v.re);
        v.im = zero();
    } else if (st) {
        Cal_seterr_OBC(static_cast<uint16_t>(st), out);
        return false;
    } else if (Cal_dtype(&v) == CCOMP) {
        Cal_seterr_OBC(17, &v.re);
    } else if (isLogical(v.re)) {
        Cal_seterr_OBC(32, &v.re);
    }
    *out = v.re;
    return isNum(*out);
}

// Both sides at the trial value; the right one only after the left one.
bool evalBoth(SolveWork& w) { return Cal_SolveSubLR(w, 0) && Cal_SolveSubLR(w, 1); }

obcd difference(const SolveWork& w) { return sub(w.leftV, w.rightV); }

// Slope of F = left - right at x0 into w.slope: central, or one-sided where
// only one neighbour can be evaluated; a second try with a wider step when
// the first gives exactly 0.
bool Cal_Solve_Sub(SolveWork& w) {
    const obcd x0 = w.x0;
    for (int k : {-7, -3}) {
        obcd h;
        if (isZero(x0)) {
            h = scaled(1, k);
        } else if (lt(absv(x0), scaled(1, -93))) {
            h = scaled(1, -93);
        } else {
            h = mul(absv(x0), scaled(1, k));
        }
        w.trial = add(x0, h);
        const bool up = evalBoth(w);
        const obcd fPlus = difference(w);
        w.trial = sub(x0, h);
        const bool down = evalBoth(w);
        const obcd fMinus = difference(w);
        obcd numerator, denominator = h;
        if (up && down) {
            numerator = sub(fPlus, fMinus);
            denominator = add(h, h);
        } else if (up || down) {
            w.trial = x0;
            if (!evalBoth(w)) return false;
            numerator = up ? sub(fPlus, difference(w)) : sub(difference(w), fMinus);
        } else {
            return false;
        }
        const uint16_t e = Cal_div_OBC(&numerator, &denominator);
        w.slope = numerator;
        if (e) return false;
        if (!isNum(w.slope)) return false;
        if (!isZero(w.slope)) return true;
    }
    return true;
}

// 0 when x0 lies within 1E-12 of 0 and x = 0 satisfies the equation
// exactly, else 1.
int Cal_Chk0Round(SolveWork& w) {
    if (gt(absv(w.x0), scaled(1, -12))) return 1;
    w.snapped = zero();
    w.trial = zero();
    if (evalBoth(w) && eq(w.leftV, w.rightV)) return 0;
    return 1;
}

// 0 when x0 rounded to 6, or else to 11, digits satisfies the equation
// exactly (w.snapped), 2 when the equation cannot be evaluated there, 1
// otherwise.
int Cal_Chk6_11(SolveWork& w) {
    for (int n : {6, 11}) {
        bool ok;
        const obcd r = roundDigits(w.x0, n, &ok);
        if (!ok) return 1;
        w.snapped = r;
        if (expo(relativeChange(r, w.x0)) > -(n + 1)) return 1;
        w.trial = r;
        if (!evalBoth(w)) return 2;
        if (eq(w.leftV, w.rightV)) return 0;
    }
    return 1;
}

bool outside(const obcd& x, const obcd& lo, const obcd& hi) { return !isNum(x) || gt(x, hi) || lt(x, lo); }

// The start value of attempt j of the numeric solver application; false
// when its condition fails.
bool startValue(int j, const obcd& lo, const obcd& hi, const obcd& limit, obcd* out) {
    switch (j) {
    case 1: *out = zero(); return true;
    case 2: *out = scaled(1, -5); return true;
    case 3: *out = scaled(-1, -5); return true;
    case 4: *out = scaled(1, -50); return true;
    case 5: *out = scaled(-1, -50); return true;
    case 6: *out = num(1); return true;
    case 7: *out = num(-1); return true;
    case 8: *out = scaled(1, 3); return true;
    case 9: *out = scaled(-1, 3); return true;
    case 10: *out = scaled(1, 7); return true;
    case 11: *out = scaled(-1, 7); return true;
    case 12: *out = hi; return lt(absv(hi), limit);
    case 13: *out = lo; return lt(absv(lo), limit);
    case 14: {
        const obcd two = num(2);
        *out = add(divide(lo, two), divide(hi, two));
        const uint16_t r = rel(absv(*out), limit);
        return r == RLT;
    }
    default: return false;
    }
}

} // namespace

void ClrCalSolveFlag() { kernelState().solveFlag = 0; }

int GetCalSolveFlag() { return kernelState().solveFlag & 1; }

int RelativeError(const obcd* a, const obcd* b, int n) {
    return expo(relativeChange(*a, *b)) < n ? 1 : 0;
}

int Cal_Solve(int caller, const unsigned char* left, const unsigned char* right, const unsigned char* variable,
              const obcd* lower, const obcd* upper, int angle, int complexSetting, const obcd* start, obcd* root,
              obcd* leftValue, obcd* rightValue) {
    const obcd tolerance = scaled(1, -13);
    return Cal_Solve_w_Condition(caller, left, right, variable, lower, upper, angle, complexSetting, start, root,
                                 leftValue, rightValue, &tolerance);
}

int Cal_Solve_w_Condition(int caller, const unsigned char* exprFlat, const unsigned char* rhsFlat,
                          const unsigned char* varFlat, const obcd* lower, const obcd* upper, int angle,
                          int complexSetting, const obcd* start, obcd* root, obcd* leftValue, obcd* rightValue,
                          const obcd* tolerance) {
    KernelBusyOn();
    kernelState().solveFlag |= 1;

    // Bounds.
    if (isLogical(*lower) || isLogical(*upper)) return Cal_seterr_OBC(8, root);
    if (isErr(*lower)) return errOf(*lower);
    if (isErr(*upper)) return errOf(*upper);
    {
        obcd a = *lower, b = *upper;
        const uint16_t r = Cal_relat(&a, &b);
        if (r == RNONE) {
            *root = a;
            const int e = errOf(a);
            return e ? e : 16;
        }
        if (r != RLT) return Cal_seterr_OBC(16, root);
    }
    const obcd limit = boundLimit();
    obcd lo = *lower, hi = *upper;
    if (cls(lo) == CINFM) lo = neg(limit);
    if (cls(lo) == CINFP) lo = limit;
    if (cls(hi) == CINFP) hi = limit;
    if (cls(hi) == CINFM) hi = neg(limit);

    SetupFlagScope setup(angle, complexSetting);
    const obcd third = divide(num(2), num(3)); // a damping step keeps a third
    const obcd tol = *tolerance;
    const int stepLimit = caller == 0 ? 100 : 40;

    SolveWork w{exprFlat, rhsFlat, varFlat};
    w.x0 = undefinedValue();
    obcd xp = zero(), D = zero(), D0 = zero(), S = zero();
    int j = 0, g = 0, n = 0, r = 0;
    int moves = 0;            // first move count of the next recovery
    bool skipLimit = false;   // a recovery entered from a damping step
    int result = 0;

    enum class Step { Attempt, Iterate, Recover, Accept, Fail, Stall, Result };
    Step step = Step::Attempt;
    if (isNum(*start)) {
        w.trial = *start;
    } else {
        step = Step::Fail;
    }

    auto end27 = [&] {
        Cal_seterr_OBC(27, root);
        *leftValue = zero();
        *rightValue = zero();
        return 27;
    };

    for (;;) {
        switch (step) {
        case Step::Attempt: {
            xp = zero();
            n = 0;
            r = 0;
            const bool ok = evalBoth(w);
            w.x0 = w.trial;
            moves = 0;
            skipLimit = false;
            step = ok ? Step::Iterate : Step::Recover;
            break;
        }
        case Step::Iterate: {
            D = difference(w);
            if (isZero(D)) {
                step = Step::Accept;
                break;
            }
            step = Step::Fail;
            for (;;) {
                D0 = D;
                const obcd X0 = w.x0;
                const obcd s = isZero(w.x0) ? scaled(1, -15) : w.x0;
                if (!Cal_Solve_Sub(w) || isZero(w.slope)) {
                    moves = 0;
                    skipLimit = false;
                    step = Step::Recover;
                    break;
                }
                S = w.slope;
                xp = w.x0;
                w.trial = sub(w.x0, divide(D, S));
                const bool ok = evalBoth(w);
                w.x0 = w.trial;
                if (!ok) {
                    moves = 0;
                    skipLimit = false;
                    step = Step::Recover;
                    break;
                }
                D = difference(w);
                if (isZero(D)) {
                    step = Step::Accept;
                    break;
                }
                if (lt(absv(divide(sub(w.x0, X0), s)), tol)) {
                    step = Step::Accept;
                    break;
                }
                if (lt(absv(D), absv(D0))) {
                    if (++n < stepLimit) continue;
                    step = r == 0 ? Step::Stall : Step::Fail;
                    break;
                }
                // No improvement: the slope at the new estimate decides.
                if (!Cal_Solve_Sub(w)) {
                    moves = 0;
                    skipLimit = false;
                    step = Step::Recover;
                    break;
                }
                if ((negative(S) && positive(w.slope)) || (positive(S) && negative(w.slope))) {
                    step = Step::Fail;
                    break;
                }
                if (g > 49) {
                    step = Step::Stall;
                    break;
                }
                // Damping: each step cuts what is left of the step to a third.
                bool improved = false;
                for (int i = 1; i <= 29;) {
                    w.trial = add(w.x0, mul(third, sub(xp, w.x0)));
                    const bool dampOk = evalBoth(w);
                    w.x0 = w.trial;
                    if (!dampOk) {
                        moves = i;
                        skipLimit = true;
                        step = Step::Recover;
                        break;
                    }
                    ++i;
                    const obcd Dn = difference(w);
                    if (lt(absv(Dn), absv(D0))) {
                        ++g;
                        D = Dn;
                        improved = true;
                        break;
                    }
                }
                if (step == Step::Recover) break;
                if (!improved) {
                    step = Step::Fail;
                    break;
                }
                if (isZero(D)) {
                    step = Step::Accept;
                    break;
                }
            }
            break;
        }
        case Step::Recover: {
            if (!skipLimit && r > 8) {
                step = Step::Fail;
                break;
            }
            int i = moves;
            step = Step::Fail;
            for (;;) {
                for (const obcd* side : {&w.leftV, &w.rightV}) {
                    if (isErr(*side) && errOf(*side) != 17) {
                        *root = *side;
                        return errOf(*side);
                    }
                }
                if (++i > 8) break;
                const obcd lowEnd = lt(w.x0, xp) ? w.x0 : xp;
                const obcd m = add(lowEnd, divide(absv(sub(w.x0, xp)), num(2)));
                bool ok;
                const obcd rounded = roundDigits(m, 4, &ok);
                w.x0 = ok && expo(relativeChange(rounded, m)) <= -5 ? rounded : m;
                w.trial = w.x0;
                const bool evaluated = evalBoth(w);
                w.x0 = w.trial;
                if (evaluated) {
                    ++r;
                    step = Step::Iterate;
                    break;
                }
            }
            break;
        }
        case Step::Accept: {
            if (Cal_Chk0Round(w) == 0) {
                w.x0 = zero();
            } else {
                const int k = Cal_Chk6_11(w);
                if (k == 2) return end27();
                if (k == 0) w.x0 = w.snapped;
            }
            if (outside(w.x0, lo, hi)) {
                step = Step::Fail;
            } else {
                result = 0;
                step = Step::Result;
            }
            break;
        }
        case Step::Fail: {
            if (caller == 1) {
                if (outside(w.x0, lo, hi)) return end27();
                result = 29;
                step = Step::Result;
                break;
            }
            obcd next;
            do {
                ++j;
            } while (j <= 14 && !startValue(j, lo, hi, limit, &next));
            if (j > 14) return end27();
            w.trial = next;
            step = Step::Attempt;
            break;
        }
        case Step::Stall: {
            result = 29;
            if (Cal_Chk0Round(w) == 0) {
                w.x0 = w.snapped;
                result = 0;
            } else {
                const int k = Cal_Chk6_11(w);
                if (k == 2) return end27();
                if (k == 0) {
                    w.x0 = w.snapped;
                    result = 0;
                }
            }
            step = outside(w.x0, lo, hi) ? Step::Fail : Step::Result;
            break;
        }
        case Step::Result: {
            *root = w.x0;
            w.trial = w.x0;
            if (!evalBoth(w)) return end27();
            *leftValue = w.leftV;
            *rightValue = w.rightV;
            return result;
        }
        }
    }
}
