#include "kernel/regression/SineRegression.h"

#include <vector>

#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/common/KernelTemporary.h"
#include "kernel/regression/LineRegressions.h"
#include "kernel/regression/LinearSystems.h"
#include "kernel/regression/RegPoints.h"
#include "kernel/special/SpecialReals.h"
#include "numbers/Cal.h"
#include "numbers/CalArg.h"
#include "numbers/Primitives.h"
#include "numbers/format/LocalOBCDEmulation.h"
#include "numbers/format/ObcdOperators.h"

using kernum::K;
using kernum::kHalf;
using kernum::kOne;
using kernum::kZero;

namespace {

constexpr obcd kCancel = K("1E-14");
constexpr obcd kSpacing = K("5E-13");
// The zero finder settles the frequency to the last place: one unit of the
// 15 digits of the decimal mode, of the 13 of the binary one. A looser
// tolerance left 7 to 9 right digits of the fit.
obcd settle() { return alg_get_obcd_mode() == 1 ? K("1E-14") : K("1E-12"); }
constexpr obcd kQuarter = K("0.25");

// The relation of a to b (RLT, REQ or RGT); 0 when they cannot be ordered.
uint16_t order(obcd a, obcd b) { return Cal_relat(&a, &b) & (RLT | REQ | RGT); }

obcd sgn(obcd v) {
    Cal_sgn_OBC(&v);
    return v;
}

// One fit's data and the state its steps share.
struct SineFit {
    RegPoints pts;
    uint32_t n = 0;
    obcd h = kZero; // the spacing of equally spaced x, else 0
    // The middle x, subtracted from every x: the angles b·x stay small
    // for data far from 0, which keeps the frequency's last digits.
    obcd centre = kZero;
    std::vector<obcd> cosv, sinv;
    KernelTemporary coef{"sim_matb"};
    obcd d = kZero, p = kZero, q = kZero; // the latest fixed-frequency fit
};

// Whether the sorted x are equally spaced (to 5E-13 of the spacing): the
// spacing, or 0.
uint16_t Cal_Sin_tri(SineFit& fit) {
    const auto& x = fit.pts.x;
    obcd h = x[1] - x[0];
    const obcd t = kSpacing * h;
    for (uint32_t i = 2; i < fit.n; ++i) {
        const uint16_t r = order(fabs((x[i] - x[i - 1]) - h), t);
        if (r != RLT && r != REQ) {
            h = kZero;
            break;
        }
    }
    fit.h = h;
    return KernelBreakCheck();
}

// The start frequency k·π/R from the k crossings of the mean, and the
// walk's step π/(4R), R the range of x.
uint16_t Cal_Sin_ini(const SineFit& fit, obcd* b0, obcd* step) {
    const auto& y = fit.pts.y;
    obcd mean = kZero;
    for (const obcd& v : y) {
        mean = mean + v;
        if (uint16_t brk = KernelBreakCheck()) return brk;
    }
    mean = mean / kernum::fromInt(static_cast<int32_t>(fit.n));
    if (uint16_t e = Cal_werror_OBC(&mean)) return e;
    std::vector<int> sign(fit.n);
    for (uint32_t i = 0; i < fit.n; ++i) {
        obcd dev = y[i] - mean;
        if (uint16_t e = Cal_werror_OBC(&dev)) return e;
        const uint16_t r = order(dev, kZero);
        sign[i] = r == RGT ? 1 : r == RLT ? -1 : 0;
        if (uint16_t brk = KernelBreakCheck()) return brk;
    }
    int s = 0;
    for (int v : sign)
        if (v) {
            s = v;
            break;
        }
    int32_t k = 0;
    for (uint32_t i = 1; i < fit.n; ++i)
        if (sign[i] && sign[i] * s < 0) {
            ++k;
            s = sign[i];
        }
    obcd pi{};
    Cal_setpi_OBC(&pi);
    const obcd range = fabs(fit.pts.x[fit.n - 1] - fit.pts.x[0]);
    *b0 = (kernum::fromInt(k) * pi) / range;
    *step = (kQuarter * pi) / range;
    return 0;
}

// cos(b·x_i) and sin(b·x_i); for equally spaced x by rotating the first
// pair through the angle b·h, one 2×2 product per point instead of a
// cosine and a sine.
uint16_t Cal_Sin_coswt(SineFit& fit, const obcd& b) {
    const auto& x = fit.pts.x;
    std::vector<obcd> bx(fit.n);
    for (uint32_t i = 0; i < fit.n; ++i) {
        bx[i] = x[i];
        obcd f = b;
        if (uint16_t e = Cal_mul_OBC(&bx[i], &f)) return e;
        if (uint16_t brk = KernelBreakCheck()) return brk;
    }
    auto cosOf = [](obcd v, obcd* out) {
        const uint16_t e = Cal_cos_OBC(&v, 1);
        *out = v;
        return e;
    };
    auto sinOf = [](obcd v, obcd* out) {
        const uint16_t e = Cal_sin_OBC(&v, 1);
        *out = v;
        return e;
    };
    if (kernum::eq0(fit.h)) {
        for (uint32_t i = 0; i < fit.n; ++i) {
            if (uint16_t e = cosOf(bx[i], &fit.cosv[i])) return e;
            if (uint16_t e = sinOf(bx[i], &fit.sinv[i])) return e;
            if (uint16_t brk = KernelBreakCheck()) return brk;
        }
        return 0;
    }
    obcd ct{}, st{};
    const obcd theta = b * fit.h;
    if (uint16_t e = cosOf(theta, &ct)) return e;
    if (uint16_t e = sinOf(theta, &st)) return e;
    const obcd rot[2][2] = {{ct, -st}, {st, ct}};
    obcd v[2];
    if (uint16_t e = cosOf(bx[0], &v[0])) return e;
    if (uint16_t e = sinOf(bx[0], &v[1])) return e;
    fit.cosv[0] = v[0];
    fit.sinv[0] = v[1];
    for (uint32_t j = 1; j < fit.n; ++j) {
        obcd next[2];
        for (int r = 0; r < 2; ++r) next[r] = (kZero + rot[r][0] * v[0]) + rot[r][1] * v[1];
        v[0] = next[0];
        v[1] = next[1];
        fit.cosv[j] = v[0];
        fit.sinv[j] = v[1];
        if (uint16_t brk = KernelBreakCheck()) return brk;
    }
    return 0;
}

// Σ term(i) over the points, with a break test per element.
template <typename Term>
uint16_t sumOf(const SineFit& fit, std::vector<obcd>& work, Term term, obcd* sum) {
    for (uint32_t i = 0; i < fit.n; ++i) {
        work[i] = term(i);
        if (uint16_t brk = KernelBreakCheck()) return brk;
    }
    return RegSumOrZero(work, sum);
}

// |v| < 1E-14·|ref| sets v to 0 (the sum of terms that cancel); 53 when
// they cannot be compared.
uint16_t cancelled(obcd* v, const obcd& ref) {
    const uint16_t r = order(fabs(*v), kCancel * fabs(ref));
    if (!r) return KERR_STAT;
    if (r == RLT) *v = kZero;
    return 0;
}

// The fit at frequency b: d, p, q into the coefficient matrix and the fit,
// the slope value into g.
uint16_t Cal_Sin_part(SineFit& fit, const obcd& b, obcd* g) {
    KernelTemporary mata("sim_mata");
    if (mata.CreateMatrix(sizeof(obcd), 3, 3, MCS_TYPE_REAL)) return KERR_MEMORY;
    if (uint16_t e = Cal_Sin_coswt(fit, b)) return e;
    const auto &C = fit.cosv, &S = fit.sinv, &y = fit.pts.y, &x = fit.pts.x;
    std::vector<obcd> work(fit.n);
    obcd A[3][3] = {}, B[3] = {};
    A[0][0] = kernum::fromInt(static_cast<int32_t>(fit.n));
    if (uint16_t e = sumOf(fit, work, [&](uint32_t i) { return C[i]; }, &A[0][1])) return e;
    if (uint16_t e = sumOf(fit, work, [&](uint32_t i) { return S[i]; }, &A[0][2])) return e;
    if (uint16_t e = sumOf(fit, work, [&](uint32_t i) { return kernum::squared(C[i]); }, &A[1][1])) return e;
    if (uint16_t e = cancelled(&A[0][1], A[1][1])) return e;
    if (uint16_t e = sumOf(fit, work, [&](uint32_t i) { return kernum::squared(S[i]); }, &A[2][2])) return e;
    if (uint16_t e = cancelled(&A[0][2], A[2][2])) return e;
    if (uint16_t e = sumOf(fit, work, [&](uint32_t i) { return C[i] * S[i]; }, &A[1][2])) return e;
    if (uint16_t e = cancelled(&A[1][2], A[1][1])) return e;
    A[1][0] = A[0][1];
    A[2][0] = A[0][2];
    A[2][1] = A[1][2];
    if (uint16_t e = sumOf(fit, work, [&](uint32_t i) { return y[i]; }, &B[0])) return e;
    if (uint16_t e = sumOf(fit, work, [&](uint32_t i) { return y[i] * C[i]; }, &B[1])) return e;
    if (uint16_t e = sumOf(fit, work, [&](uint32_t i) { return y[i] * S[i]; }, &B[2])) return e;
    if (uint16_t e = cancelled(&B[0], B[2])) return e;
    if (uint16_t e = cancelled(&B[1], B[2])) return e;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            if (ClibSetMatData(mata.Folder(), mata.Name(), sizeof(obcd), r, c, MCS_TYPE_REAL, &A[r][c]))
                return KERR_MEMORY;
        if (ClibSetMatData(fit.coef.Folder(), fit.coef.Name(), sizeof(obcd), r, 0, MCS_TYPE_REAL, &B[r]))
            return KERR_MEMORY;
    }
    KernelTemporary rslt("sim_rslt");
    if (rslt.CreateMatrix(sizeof(obcd), 3, 1, MCS_TYPE_REAL)) return KERR_MEMORY;
    const uint16_t solved = Cal_Equa_Siml(3, mata.Folder(), mata.Name(), fit.coef.Name(), rslt.Name());
    if (solved == KERR_ARGUMENT || solved == KERR_NO_SOLUTION || solved == KERR_CANT_SOLVE) return KERR_STAT;
    if (solved) return solved;
    mata.Delete();
    obcd dpq[3];
    for (int r = 0; r < 3; ++r) {
        cbcd z{};
        if (ClibGetCMatData(rslt.Folder(), rslt.Name(), r, 0, &z)) return KERR_MEMORY;
        dpq[r] = z.re;
        if (ClibSetMatData(fit.coef.Folder(), fit.coef.Name(), sizeof(obcd), r, 0, MCS_TYPE_REAL, &dpq[r]))
            return KERR_MEMORY;
    }
    const obcd d = dpq[0], p = dpq[1], q = dpq[2];
    fit.d = d;
    fit.p = p;
    fit.q = q;
    // Half the derivative of the residual sum of squares in b:
    // Σ r_i·x_i·(p·sin(b·x_i) - q·cos(b·x_i)).
    std::vector<obcd> slope(fit.n);
    for (uint32_t i = 0; i < fit.n; ++i) {
        const obcd r = ((y[i] - d) - p * C[i]) - q * S[i];
        slope[i] = (r * (p * S[i] - q * C[i])) * x[i];
        if (uint16_t brk = KernelBreakCheck()) return brk;
    }
    obcd sum{};
    const uint16_t e = RegRoundedSum(slope, &sum);
    if (e == KERR_DIMENSION) *g = kZero;
    if (e) return e;
    *g = sum;
    return 0;
}

// The walk's rule against a slope value that no longer changes: the fifth
// value in a row equal to the reference gives 53.
struct Stall {
    obcd ref;
    int count = 0;
    uint16_t next(const obcd& g) {
        obcd a = g, b = ref;
        const uint16_t r = Cal_relateq(&a, &b);
        if (!(r & (REQ | RLT | RGT))) return KERR_STAT;
        if (!(r & REQ)) {
            ref = g;
            count = 0;
            return 0;
        }
        if (count == 4) return KERR_STAT;
        ++count;
        return 0;
    }
};

uint16_t sineFit(SineFit& fit, obcd* record) {
    const auto& x = fit.pts.x;
    // Four distinct x at least.
    obcd last = x[0];
    int distinct = 1;
    for (uint32_t i = 1; distinct < 4; ++i) {
        if (i >= fit.n) return KERR_STAT;
        const uint16_t r = order(x[i], last);
        if (!r) return KERR_STAT;
        if (r != REQ) {
            ++distinct;
            last = x[i];
        }
    }
    if (uint16_t brk = KernelBreakCheck()) return brk;
    fit.cosv.assign(fit.n, kZero);
    fit.sinv.assign(fit.n, kZero);
    if (uint16_t brk = KernelBreakCheck()) return brk;
    if (uint16_t e = Cal_Sin_tri(fit)) return e;
    if (uint16_t brk = KernelBreakCheck()) return brk;
    obcd b0{}, step{};
    if (uint16_t e = Cal_Sin_ini(fit, &b0, &step)) return e;

    obcd b{};
    const uint16_t r0 = order(b0, kZero);
    if (!r0) return KERR_STAT;
    if (r0 == REQ) {
        b = kernum::fromInt(4) * step; // no crossing of the mean: π/R
    } else {
        obcd g0{};
        if (uint16_t e = Cal_Sin_part(fit, b0, &g0)) return e;
        obcd bL = b0, bR = b0, gL = g0, gR = g0;
        Stall stall{g0};
        const uint16_t side = order(g0, kZero);
        if (!side) return KERR_STAT;
        if (side == RGT) {
            for (;;) {
                bR = bL;
                gR = gL;
                bL = bL - step;
                const uint16_t above = order(bL, step);
                if (!above) return KERR_STAT;
                if (above == RLT) break;
                if (uint16_t e = Cal_Sin_part(fit, bL, &gL)) return e;
                if (uint16_t e = stall.next(gL)) return e;
                const uint16_t r = order(gL, kZero);
                if (!r) return KERR_STAT;
                if (r != RGT) break;
            }
        } else {
            for (;;) {
                bL = bR;
                gL = gR;
                bR = bR + step;
                if (uint16_t e = Cal_Sin_part(fit, bR, &gR)) return e;
                if (uint16_t e = stall.next(gR)) return e;
                const uint16_t r = order(gR, kZero);
                if (!r) return KERR_STAT;
                if (r != RLT) break;
            }
        }
        if (kernum::lt(bL, step)) {
            b = step; // the left walk ran below the step
        } else {
            obcd c{}, d = step;
            SinSlope slope = [&fit](const obcd& at, obcd* g) { return Cal_Sin_part(fit, at, g); };
            if (uint16_t e = Cal_Sin_blend(slope, &bL, &bR, &c, &d, &gL, &gR)) return e;
            b = bR;
        }
    }

    obcd g{};
    if (uint16_t e = Cal_Sin_part(fit, b, &g)) return e;
    obcd a = kZero, c = kZero;
    if (!(kernum::eq0(fit.p) && kernum::eq0(fit.q))) {
        // a·cos c = q and a·sin c = p.
        cbcd z{fit.q, fit.p};
        Cal_arg_CMP(&z, 1);
        c = z.re;
        if (!kernum::eq0(fit.centre)) {
            // The phase at the centre back to the phase at 0, in (-π, π].
            obcd twoPi{};
            Cal_setpi_OBC(&twoPi);
            const obcd pi = twoPi;
            twoPi = kernum::fromInt(2) * twoPi;
            c = c - b * fit.centre;
            obcd turns = c / twoPi;
            Cal_int_OBC(&turns); // towards zero
            c = c - turns * twoPi;
            if (kernum::gt(c, pi)) c = c - twoPi;
            if (!kernum::gt(c, -pi)) c = c + twoPi;
        }
        cbcd q2{fit.q, kZero}, p2{fit.p, kZero};
        Cal_mul_CMP(&q2, &q2);
        Cal_mul_CMP(&p2, &p2);
        Cal_add_CMP(&q2, &p2);
        Cal_sqrt_CMP(&q2, 1);
        a = q2.re;
    }
    record[REG_A] = a;
    record[REG_B] = b;
    record[REG_C] = c;
    record[REG_D] = fit.d;
    if (const int unit = KernelSetupFlag(2); unit != 1) {
        Cal_radcnv_OBC(&record[REG_B], unit);
        Cal_radcnv_OBC(&record[REG_C], unit);
    }
    return 0;
}

} // namespace

uint16_t Cal_Sin_blend(const SinSlope& slope, obcd* a, obcd* b, obcd* c, obcd* d, obcd* fa, obcd* fb) {
    const obcd D0 = *d;
    obcd fc = *fb, e = *d;
    uint16_t r = order(*fb, kZero);
    if (!r) return KERR_STAT;
    if (r == REQ) return 0;
    for (int evaluations = 0;;) {
        r = order(sgn(*fb) * fc, kZero);
        if (!r) return KERR_STAT;
        if (r == RGT) {
            *c = *a;
            fc = *fa;
            *d = *b - *a;
            e = *d;
        }
        r = order(fabs(fc), fabs(*fb));
        if (!r) return KERR_STAT;
        if (r == RLT) {
            *a = *b;
            *b = *c;
            *c = *a;
            *fa = *fb;
            *fb = fc;
            fc = *fa;
        }
        const obcd xm = kHalf * (*c - *b);
        const obcd bigger = order(fabs(*b), fabs(D0)) == RLT ? fabs(D0) : fabs(*b);
        const obcd tol = settle() * bigger;
        r = order(fabs(xm), tol);
        if (!r) return KERR_STAT;
        if (r == RLT || kernum::eq0(*fb)) return 0;
        const uint16_t eTol = order(fabs(e), tol), faFb = order(fabs(*fa), fabs(*fb));
        if (!eTol || !faFb) return KERR_STAT;
        bool bisect = true;
        if (eTol != RLT && faFb != RLT) {
            const obcd S = *fb / *fa;
            obcd P{}, Q{};
            const uint16_t ac = order(*a, *c);
            if (!ac) return KERR_STAT;
            if (ac == REQ) {
                P = kernum::fromInt(2) * xm * S;
                Q = kOne - S;
            } else {
                const obcd Qa = *fa / fc, R = *fb / fc;
                P = S * (kernum::fromInt(2) * xm * Qa * (Qa - R) - (*b - *a) * (R - kOne));
                Q = (Qa - kOne) * (R - kOne) * (S - kOne);
            }
            r = order(P, kZero);
            if (!r) return KERR_STAT;
            if (r == RGT)
                Q = -Q;
            else
                P = -P;
            const uint16_t first = order(kernum::fromInt(2) * P, kernum::fromInt(3) * xm * Q - fabs(tol * Q));
            const uint16_t second = order(P, fabs(kHalf * e * Q));
            if (!first || !second) return KERR_STAT;
            if (first == RLT && second == RLT) {
                e = *d;
                *d = P / Q;
                bisect = false;
            }
        }
        if (bisect) {
            *d = xm;
            e = *d;
        }
        *a = *b;
        *fa = *fb;
        r = order(fabs(*d), tol);
        if (!r) return KERR_STAT;
        if (r == RGT)
            *b = *b + *d;
        else
            *b = kernum::gt(*b, *c) ? *b - tol : *b + tol;
        if (++evaluations > kSinBlendPasses) return KERR_CANT_SOLVE;
        if (uint16_t err = slope(*b, fb)) return err;
        r = order(*fb, kZero);
        if (!r) return KERR_STAT;
        if (r == REQ) return 0;
    }
}

uint16_t Cal_Sin_Reg(const CalListRef* x, const CalListRef* y, obcd* record) {
    KernelBusyOn();
    // The fit in the decimal arithmetic whatever the number mode: 13
    // binary-mode digits settle the frequency to about 12, and the phase,
    // which moves with the frequency times the distance of the data from
    // 0, to fewer than shown.
    LocalOBCDEmulation decimal;
    SineFit fit;
    if (uint16_t e = RegReadPoints(x, y, 4, &fit.pts)) return e;
    fit.n = static_cast<uint32_t>(fit.pts.x.size());
    if (fit.coef.CreateMatrix(sizeof(obcd), 3, 1, MCS_TYPE_REAL)) return KERR_MEMORY;
    RegSortByX(&fit.pts);
    fit.centre = fit.pts.x[fit.n / 2];
    for (obcd& v : fit.pts.x) v = v - fit.centre;
    obcd out[REG_FIELDS];
    for (int k = 0; k < REG_FIELDS; ++k) out[k] = record[k];
    if (uint16_t e = sineFit(fit, out)) return e;
    fit.coef.Delete();
    for (int k = REG_A; k <= REG_D; ++k) record[k] = out[k];
    return RegClassify(record, REG_A, REG_D);
}
