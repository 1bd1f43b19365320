#include "kernel/solve/SolveMulti.h"

#include <cmath>
#include <vector>

#include "kernel/common/KernelState.h"
#include "kernel/common/SetupRestore.h"
#include "numbers/Cal.h"
#include "numbers/DoubleBackend.h"
#include "numbers/Ecvt.h"

namespace {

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

constexpr int kMaxRoots = 10;
constexpr long kMaxEvaluations = 40000;

bool ns_is_number(obcd x) { return Cal_jdata_OBC(&x) == CNUM; }

bool ns_is_exact_zero(obcd v) { return Cal_relateq0(&v) == REQ; }

// x with all 15 digits of a BCD number; the plain conversion keeps 13.
obcd ns_to_obcd15(double x) {
    obcd b;
    if (!std::isfinite(x)) {
        DoubleToNormalOBCD(&b, x);
        return b;
    }
    int decpt = 0, sign = 0;
    char* digits = qd_ecvt(x, 15, &decpt, &sign);
    Cal_asciito_OBC(digits, decpt, sign, &b);
    return b;
}

// Evaluation of left - right at BCD points; the scan and the iterations
// steer in double precision, the values themselves are the CAS's.
struct ns_Equation {
    const unsigned char* left;
    const unsigned char* right;
    const unsigned char* variable;
    int fatal = 0;  // 1 break, 4 memory: ends every search
    long evaluations = 0;

    // One side at x; false when it is no finite real number.
    bool side(const unsigned char* expr, const obcd& x, obcd* out) {
        cbcd v{x, {}};
        Cal_setn_OBC(0, &v.im);
        Cal_round_OBC(&v.re);
        ++evaluations;
        const int st = KernelSubstituteSolve(expr, variable, &v);
        if (st == 1 || st == 4) {
            fatal = st;
            return false;
        }
        if (st == 15) return false;
        if (st) return false;
        if (Cal_dtype(&v) != CREAL) return false;
        if (!ns_is_number(v.re)) return false;
        *out = v.re;
        return true;
    }

    // F(x) = left(x) - right(x) as a BCD value and as a double.
    bool at(const obcd& x, obcd* value, double* f) {
        obcd l, r;
        if (!side(left, x, &l)) return false;
        if (right) {
            if (!side(right, x, &r)) return false;
            if (Cal_sub_OBC(&l, &r) || !ns_is_number(l)) return false;
        }
        *value = l;
        *f = NormalOBCDToDouble(&l);
        return std::isfinite(*f);
    }

    bool at(double x, double* f) {
        obcd bx, value;
        DoubleToNormalOBCD(&bx, x);
        return at(bx, &value, f);
    }

    // F at x's 15-digit form: 1 when it reads exactly 0, 0 for another
    // number (in f), -1 when it cannot be evaluated.
    int zero_at(double x, double* f) {
        obcd value;
        if (!at(ns_to_obcd15(x), &value, f)) return -1;
        return ns_is_exact_zero(value) ? 1 : 0;
    }
};

obcd ns_to_obcd(double x) {
    obcd b;
    DoubleToNormalOBCD(&b, x);
    return b;
}

// A root to 15 digits. The scan steers with 13-digit points, and the kernel's
// addition reads a difference of nearly equal values as exactly 0, so F
// reads 0 on a narrow band around a root and the first point found in it
// can be off in the last digits. Secant steps bring x into the band; the
// result is the middle of the band, found by bisecting both of its edges.
// x itself when there is no such band (a flat stretch, or no convergence).
double ns_refine(ns_Equation& eq, double x) {
    if (x == 0 || !std::isfinite(x)) return x;
    const double start = x;
    double f;
    int z = eq.zero_at(x, &f);
    // Secant steps from a second point close by: a slope over a short
    // distance also serves a corner such as |g(x)| beside its root.
    double xp = x, fp = f;
    if (z == 0) {
        xp = x + std::fabs(x) * 1e-12;
        if (eq.zero_at(xp, &fp) == 1) {
            x = xp;
            z = 1;
        }
    }
    for (int i = 0; z == 0 && i < 8; ++i) {
        if (fp == f) return start;
        const double next = x - f * (x - xp) / (f - fp);
        if (!(std::fabs(next - start) <= 1e-6 * std::fabs(start))) return start;
        xp = x;
        fp = f;
        x = next;
        z = eq.zero_at(x, &f);
    }
    if (z != 1 || eq.fatal) return start;
    const double scale = std::fabs(x);
    double edge[2];
    for (int side = 0; side < 2; ++side) {
        const double direction = side ? 1 : -1;
        double inside = x, outside = NAN;
        for (double d = scale * 1e-15; d <= scale * 1e-5; d *= 10) {
            const double p = x + direction * d;
            if (eq.zero_at(p, &f) == 1) {
                inside = p;
            } else {
                outside = p;
                break;
            }
        }
        if (eq.fatal || std::isnan(outside)) return x;
        for (int i = 0; i < 60 && std::fabs(outside - inside) > scale * 5e-16; ++i) {
            const double m = inside + (outside - inside) / 2;
            if (m == inside || m == outside) break;
            (eq.zero_at(m, &f) == 1 ? inside : outside) = m;
        }
        if (eq.fatal) return x;
        edge[side] = inside;
    }
    const double middle = edge[0] + (edge[1] - edge[0]) / 2;
    return eq.zero_at(middle, &f) == 1 ? middle : x;
}

// x, or 0, or x rounded to 6 or 11 digits when that satisfies the equation
// exactly.
obcd ns_snap(ns_Equation& eq, double x) {
    obcd value;
    double f;
    if (std::fabs(x) <= 1e-12) {
        const obcd zero = ns_to_obcd(0);
        if (eq.at(zero, &value, &f) && ns_is_exact_zero(value)) return zero;
    }
    for (int digits : {6, 11}) {
        obcd r = ns_to_obcd(x);
        if (Cal_cintx_OBC(&r, digits + 1) || !ns_is_number(r)) continue;
        const double rd = NormalOBCDToDouble(&r);
        const double change = x == 0 ? std::fabs(rd) : std::fabs((rd - x) / x);
        if (change > std::pow(10.0, -(digits + 1))) continue;
        if (eq.at(r, &value, &f) && ns_is_exact_zero(value)) return r;
    }
    return ns_to_obcd15(ns_refine(eq, x));
}

double ns_to_double_bound(const obcd* b, double infinity) {
    obcd v = *b;
    const uint16_t c = Cal_jdata_OBC(&v);
    if (c == CINFP) return infinity;
    if (c == CINFM) return -infinity;
    if (c != CNUM) return std::nan("");
    return NormalOBCDToDouble(&v);
}

// Slope of F at x by central differences, one-sided where a side fails.
bool ns_slope_at(ns_Equation& eq, double x, double fx, double* slope) {
    for (double k : {1e-7, 1e-3}) {
        double h = x == 0 ? k : std::fabs(x) * k;
        double fp, fm;
        const bool up = eq.at(x + h, &fp), down = eq.at(x - h, &fm);
        if (eq.fatal) return false;
        if (up && down)
            *slope = (fp - fm) / (2 * h);
        else if (up)
            *slope = (fp - fx) / h;
        else if (down)
            *slope = (fx - fm) / h;
        else
            return false;
        if (*slope != 0) return std::isfinite(*slope);
    }
    return true;
}

// Damped Newton iteration between lo and hi from x. 0 converged, 29 an
// estimate without convergence, 27 none.
int ns_newton(ns_Equation& eq, double lo, double hi, double tolerance, int limit, double* x) {
    double fx;
    if (!eq.at(*x, &fx)) return eq.fatal ? eq.fatal : 27;
    double best = *x, bestF = std::fabs(fx);
    for (int step = 0; step < limit; ++step) {
        if (fx == 0) return 0;
        double slope;
        if (!ns_slope_at(eq, *x, fx, &slope)) return eq.fatal ? eq.fatal : 27;
        if (slope == 0) break;
        double dx = fx / slope;
        double next = *x - dx, fn = 0;
        bool ok = false;
        for (int halving = 0; halving < 12; ++halving) {
            next = std::fmin(hi, std::fmax(lo, *x - dx));
            ok = eq.at(next, &fn);
            if (eq.fatal) return eq.fatal;
            if (ok && std::fabs(fn) <= std::fabs(fx)) break;
            dx /= 2;
        }
        if (!ok) break;
        const double moved = std::fabs(next - *x);
        *x = next;
        fx = fn;
        if (std::fabs(fx) < bestF) {
            bestF = std::fabs(fx);
            best = *x;
        }
        const double scale = std::fabs(*x) > 1e-12 ? std::fabs(*x) : 1.0;
        if (moved <= tolerance * scale) return 0;
    }
    *x = best;
    return bestF < 1e-6 ? 29 : 27;
}

bool ns_same_root(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fmax(1.0, std::fabs(a)); }

struct ns_Scan {
    ns_Equation& eq;
    double lo, hi, tolerance;
    int kind;
    std::vector<double> found;
    bool flat = false;

    bool full() const { return static_cast<int>(found.size()) >= kMaxRoots || eq.fatal; }

    void offer(double r) {
        for (double a : found)
            if (ns_same_root(a, r)) return;
        found.push_back(r);
    }

    // A sign change between a and b: bisection; a pole gives no root.
    void bracket(double a, double fa, double b, double fb) {
        const double limit = std::fmin(std::fabs(fa), std::fabs(fb));
        for (int i = 0; i < 200 && std::fabs(b - a) > 4e-16 * std::fmax(1.0, std::fabs(a)); ++i) {
            const double m = a + (b - a) / 2;
            if (m == a || m == b) break;
            double fm;
            if (!eq.at(m, &fm)) return;
            if (fm == 0) {
                offer(m);
                return;
            }
            if ((fm < 0) == (fa < 0)) {
                a = m;
                fa = fm;
            } else {
                b = m;
                fb = fm;
            }
        }
        const double r = std::fabs(fa) < std::fabs(fb) ? a : b;
        const double fr = std::fmin(std::fabs(fa), std::fabs(fb));
        if (fr <= limit && fr < 1e-6) offer(r);
    }

    // |F| has a small local minimum between a and b: a touching root?
    void touching(double a, double b) {
        const double g = (std::sqrt(5.0) - 1) / 2;
        double c = b - g * (b - a), d = a + g * (b - a), fc, fd;
        if (!eq.at(c, &fc) || !eq.at(d, &fd)) return;
        for (int i = 0; i < 60 && b - a > 1e-12 * std::fmax(1.0, std::fabs(a)); ++i) {
            if (std::fabs(fc) < std::fabs(fd)) {
                b = d;
                d = c;
                fd = fc;
                c = b - g * (b - a);
                if (!eq.at(c, &fc)) return;
            } else {
                a = c;
                c = d;
                fc = fd;
                d = a + g * (b - a);
                if (!eq.at(d, &fd)) return;
            }
        }
        double x = (a + b) / 2;
        if (std::fabs(fc) > 1e-4) return;
        if (ns_newton(eq, lo, hi, tolerance, 40, &x) == 0) offer(x);
    }

    double max_step() const { return kind == 1 ? 0.25 : INFINITY; }

    // Past this many domain edges a scan stops refining them (a function
    // such as sqrt(sin(x)) has an edge every half period).
    static constexpr int kMaxEdges = 8;
    int edges = 0;

    // The scan's step of 0.1 or more passes over roots beside a point where
    // F is undefined (ln(x) + x + 5 has its root at 0.0067, beside 0): the
    // edge between the defined point and the undefined one is found by
    // bisection, and F is sampled at distances from it that shrink tenfold,
    // each neighbouring pair of samples bracketing a root as the scan does.
    void edge(double defined, double fDefined, double undefined) {
        if (++edges > kMaxEdges) return;
        double inside = defined, outside = undefined, fInside = fDefined;
        for (int i = 0; i < 64 && !eq.fatal; ++i) {
            const double m = inside + (outside - inside) / 2;
            if (m == inside || m == outside) break;
            double fm;
            if (eq.at(m, &fm)) {
                inside = m;
                fInside = fm;
            } else {
                outside = m;
            }
        }
        if (eq.fatal || inside == defined) return;
        double a = defined, fa = fDefined;
        const double span = defined - inside;
        for (double k = 0.1; !full(); k /= 10) {
            const double b = inside + span * k;
            const bool last = b == inside || std::fabs(span * k) <= 4e-16 * std::fmax(1.0, std::fabs(inside));
            double fb = fInside;
            const bool ok = last || eq.at(b, &fb);
            if (eq.fatal) return;
            if (ok) {
                if (fb == 0 && fa == 0) {
                    // Zero on a whole stretch, as in the scan.
                    flat = true;
                    return;
                }
                if (fb == 0)
                    offer(last ? inside : b);
                else if (fa != 0 && (fb < 0) != (fa < 0))
                    bracket(a, fa, last ? inside : b, fb);
                a = last ? inside : b;
                fa = fb;
            }
            if (last) return;
        }
    }

    void pass(double start, int direction) {
        double x = start, fx;
        bool valid = eq.at(x, &fx);
        if (eq.fatal) return;
        if (valid && fx == 0) offer(x);
        double xPrev = x, fPrev = 0;
        bool prevValid = false;
        double h = 0.1;
        while (!full() && eq.evaluations <= kMaxEvaluations) {
            const double bound = direction > 0 ? hi : lo;
            if (x == bound) return;
            double next = x + direction * h;
            if ((direction > 0 && next > hi) || (direction < 0 && next < lo)) next = bound;
            double fn;
            const bool ok = eq.at(next, &fn);
            if (eq.fatal) return;
            if (ok && !valid) edge(next, fn, x);
            else if (valid && !ok) edge(x, fx, next);
            if (eq.fatal) return;
            if (ok) {
                if (fn == 0 && valid && fx == 0) {
                    // Zero on a whole stretch: no isolated roots to report.
                    flat = true;
                    return;
                }
                if (fn == 0) {
                    offer(next);
                } else if (valid && fx != 0 && (fn < 0) != (fx < 0)) {
                    bracket(x, fx, next, fn);
                } else if (valid && prevValid && fx != 0 && std::fabs(fx) < std::fabs(fPrev) &&
                           std::fabs(fx) < std::fabs(fn) && (fPrev < 0) == (fx < 0) && (fn < 0) == (fx < 0)) {
                    touching(direction > 0 ? xPrev : next, direction > 0 ? next : xPrev);
                }
            }
            xPrev = x;
            fPrev = fx;
            prevValid = valid;
            x = next;
            fx = fn;
            valid = ok;
            h = std::fmin(std::fmax(0.1, std::fabs(x) / 8), max_step());
        }
    }
};

} // namespace

int Cal_Solve_w_ConditionMulti(const unsigned char* left, const unsigned char* right,
                               const unsigned char* variable, const obcd* lower, const obcd* upper, int angle,
                               int complexSetting, obcd* start, obcd* roots, int32_t* count,
                               const obcd* tolerance, int kind) {
    *count = 0;
    KernelBusyOn();
    SetupFlagScope setup(angle, complexSetting);
    GeometryGraphingScope geometry;
    // Far enough for the scan's geometric steps; periodic expressions repeat
    // their roots, so their scan stays near the start.
    const double reach = kind == 1 ? 1000 : 1e10;
    double lo = ns_to_double_bound(lower, reach), hi = ns_to_double_bound(upper, reach);
    if (std::isnan(lo) || std::isnan(hi) || hi < lo) return 16;
    lo = std::fmax(lo, -reach);
    hi = std::fmin(hi, reach);
    obcd s = *start;
    double x0 = ns_is_number(s) ? NormalOBCDToDouble(&s) : 0;
    x0 = std::fmin(hi, std::fmax(lo, x0));
    *start = ns_to_obcd(x0);
    obcd t = *tolerance;
    const double tol = ns_is_number(t) ? std::fabs(NormalOBCDToDouble(&t)) : 1e-10;
    ns_Equation eq{left, nullptr, variable};
    ns_Scan scan{eq, lo, hi, tol, kind, {}};
    if (lo == hi) {
        double f;
        if (eq.at(x0, &f) && f == 0) scan.offer(x0);
    } else {
        if (hi < 0) {
            scan.pass(x0, -1);
        } else {
            scan.pass(x0, 1);
            if (lo < x0 && !scan.full()) scan.pass(x0, -1);
        }
        if (kind == 2)
            for (int i = 0; i <= 300 && !scan.full(); ++i) {
                double f;
                if (i >= lo && i <= hi && eq.at(static_cast<double>(i), &f) && f == 0) scan.offer(i);
            }
    }
    if (eq.fatal) return eq.fatal;
    if (scan.flat) return 27;
    // Refined roots that still differ by a relative 1E-10 or less are one.
    std::vector<double> kept;
    for (double r : scan.found) {
        const obcd root = ns_snap(eq, r);
        if (eq.fatal) break;
        obcd copy = root;
        const double v = NormalOBCDToDouble(&copy);
        bool seen = false;
        for (double k : kept) seen = seen || v == k || std::fabs(v - k) <= 1e-10 * std::fabs(k);
        if (seen) continue;
        kept.push_back(v);
        roots[*count] = root;
        ++*count;
    }
    if (eq.fatal) return eq.fatal;
    (void)right;
    return *count ? 0 : 18;
}
