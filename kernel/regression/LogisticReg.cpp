#include "kernel/regression/LogisticReg.h"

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
#include "numbers/format/LocalOBCDEmulation.h"
#include "numbers/format/ObcdOperators.h"

using kernum::K;
using kernum::kHalf;
using kernum::kOne;
using kernum::kTwo;
using kernum::kZero;

namespace {

constexpr obcd kTen = K("10");
constexpr obcd kTenth = K("0.1");
constexpr int kIterations = 10;
constexpr int kTries = 6;

// Parameter order of the Newton stage.
enum { PC, PA, PB };

using Values = std::vector<obcd>;

// v[i] = term(i) for every point, with a break test per element.
template <typename Term>
uint16_t fill(Values& v, size_t n, Term term) {
    v.resize(n);
    for (size_t i = 0; i < n; ++i) {
        v[i] = term(i);
        if (uint16_t brk = KernelBreakCheck()) return brk;
    }
    return 0;
}

// Σ term(i) over n terms.
template <typename Term>
uint16_t sumOf(size_t n, Term term, obcd* sum) {
    Values v;
    if (uint16_t e = fill(v, n, term)) return e;
    return RegSumOrZero(v, sum);
}

// Solves the m×m normal equations A·x = B in "sim_mata", "sim_matb" and
// "sim_rslt"; a singular or unsolvable system gives 53.
uint16_t solveSystem(uint32_t m, const obcd* A, const obcd* B, obcd* x) {
    KernelTemporary mata("sim_mata"), matb("sim_matb"), rslt("sim_rslt");
    if (mata.CreateMatrix(sizeof(obcd), m, m, MCS_TYPE_REAL) || matb.CreateMatrix(sizeof(obcd), m, 1, MCS_TYPE_REAL) ||
        rslt.CreateMatrix(sizeof(obcd), m, 1, MCS_TYPE_REAL))
        return KERR_MEMORY;
    for (uint32_t r = 0; r < m; ++r) {
        for (uint32_t c = 0; c < m; ++c) {
            obcd v = A[r * m + c];
            if (ClibSetMatData(mata.Folder(), mata.Name(), sizeof(obcd), r, c, MCS_TYPE_REAL, &v)) return KERR_MEMORY;
        }
        obcd v = B[r];
        if (ClibSetMatData(matb.Folder(), matb.Name(), sizeof(obcd), r, 0, MCS_TYPE_REAL, &v)) return KERR_MEMORY;
    }
    const uint16_t solved = Cal_Equa_Siml(static_cast<uint16_t>(m), mata.Folder(), mata.Name(), matb.Name(), rslt.Name());
    if (solved == KERR_ARGUMENT || solved == KERR_NO_SOLUTION || solved == KERR_CANT_SOLVE) return KERR_STAT;
    if (solved) return solved;
    for (uint32_t r = 0; r < m; ++r) {
        cbcd z{};
        if (ClibGetCMatData(rslt.Folder(), rslt.Name(), r, 0, &z)) return KERR_MEMORY;
        x[r] = z.re;
    }
    return 0;
}

// Start values from the integrated form D ≈ β1·I1 + β2·I2 of the logistic
// equation (I1 the trapezoid integral of y, I2 minus that of y², D = y -
// y_0): b = β1, c = β1/β2; then the least-squares a for that b and c, and
// the least-squares c for that a and b. The record gets a, b, c, 0 and the
// residual sum of squares.
uint16_t startValues(const RegPoints& pts, obcd* record) {
    const auto &x = pts.x, &y = pts.y;
    const size_t n = x.size(), m = n - 1;
    Values I1(m), I2(m);
    for (size_t j = 0; j < m; ++j) {
        const obcd s = kHalf * (x[j + 1] - x[j]);
        I1[j] = (j ? I1[j - 1] : kZero) + (y[j + 1] + y[j]) * s;
        I2[j] = (j ? I2[j - 1] : kZero) + (kernum::squared(y[j + 1]) + kernum::squared(y[j])) * -s;
        if (uint16_t brk = KernelBreakCheck()) return brk;
    }
    obcd A[4], B[2], beta[2];
    if (uint16_t e = sumOf(m, [&](size_t j) { return kernum::squared(I1[j]); }, &A[0])) return e;
    if (uint16_t e = sumOf(m, [&](size_t j) { return I1[j] * I2[j]; }, &A[1])) return e;
    A[2] = A[1];
    if (uint16_t e = sumOf(m, [&](size_t j) { return kernum::squared(I2[j]); }, &A[3])) return e;
    Values D;
    if (uint16_t e = fill(D, m, [&](size_t j) { return y[j + 1] - y[0]; })) return e;
    if (uint16_t e = sumOf(m, [&](size_t j) { return I1[j] * D[j]; }, &B[0])) return e;
    if (uint16_t e = sumOf(m, [&](size_t j) { return I2[j] * D[j]; }, &B[1])) return e;
    if (uint16_t e = solveSystem(2, A, B, beta)) return e;
    const obcd b0 = beta[0], c0 = beta[0] / beta[1];

    Values E, P, u;
    if (uint16_t e = fill(E, n, [&](size_t i) { return exp(x[i] * -b0); })) return e;
    if (uint16_t e = fill(P, n, [&](size_t i) { return y[i] * E[i]; })) return e;
    obcd num{}, den{};
    if (uint16_t e = sumOf(n, [&](size_t i) { return (c0 - y[i]) * P[i]; }, &num)) return e;
    if (uint16_t e = sumOf(n, [&](size_t i) { return kernum::squared(P[i]); }, &den)) return e;
    const obcd a0 = num / den;
    if (uint16_t e = fill(u, n, [&](size_t i) { return kOne / (E[i] * a0 + kOne); })) return e;
    if (uint16_t e = sumOf(n, [&](size_t i) { return y[i] * u[i]; }, &num)) return e;
    if (uint16_t e = sumOf(n, [&](size_t i) { return kernum::squared(u[i]); }, &den)) return e;
    const obcd c1 = num / den;
    obcd S0{};
    if (uint16_t e = sumOf(n, [&](size_t i) { return kernum::squared(c1 * u[i] - y[i]); }, &S0)) return e;
    record[REG_A] = a0;
    record[REG_B] = b0;
    record[REG_C] = c1;
    record[REG_D] = kZero;
    record[REG_E] = S0;
    return 0;
}

// The gradient and Hessian of S(c, a, b) = Σ (c·u_i - y_i)², u_i = 1/(1 +
// a·e^(-b·x_i)), at the record's a, b, c.
uint16_t Cal_LOGHESS(const RegPoints& pts, const obcd* record, obcd g[3], obcd H[3][3]) {
    const auto &x = pts.x, &y = pts.y;
    const size_t n = x.size();
    const obcd a = record[REG_A], b = record[REG_B], c = record[REG_C];
    Values E, u, fitted, Eu2, r, t;
    if (uint16_t e = fill(E, n, [&](size_t i) { return exp(x[i] * -b); })) return e;
    if (uint16_t e = fill(u, n, [&](size_t i) { return kOne / (E[i] * a + kOne); })) return e;
    if (uint16_t e = fill(fitted, n, [&](size_t i) { return c * u[i]; })) return e;
    if (uint16_t e = fill(Eu2, n, [&](size_t i) { return E[i] * kernum::squared(u[i]); })) return e;
    if (uint16_t e = fill(r, n, [&](size_t i) { return y[i] - fitted[i]; })) return e;
    // The factor that the mixed and the b-b terms share.
    if (uint16_t e = fill(t, n, [&](size_t i) { return -(a * c * Eu2[i]) + (kTwo * a * E[i] * u[i] - kOne) * r[i]; }))
        return e;
    obcd s[9];
    if (uint16_t e = sumOf(n, [&](size_t i) { return r[i] * u[i]; }, &s[0])) return e;
    if (uint16_t e = sumOf(n, [&](size_t i) { return r[i] * Eu2[i]; }, &s[1])) return e;
    if (uint16_t e = sumOf(n, [&](size_t i) { return r[i] * x[i] * Eu2[i]; }, &s[2])) return e;
    if (uint16_t e = sumOf(n, [&](size_t i) { return kernum::squared(u[i]); }, &s[3])) return e;
    if (uint16_t e = sumOf(n, [&](size_t i) { return (y[i] - kTwo * fitted[i]) * Eu2[i]; }, &s[4])) return e;
    if (uint16_t e = sumOf(n, [&](size_t i) { return (y[i] - kTwo * fitted[i]) * x[i] * Eu2[i]; }, &s[5])) return e;
    if (uint16_t e = sumOf(
            n, [&](size_t i) { return (c * Eu2[i] - kTwo * r[i] * E[i] * u[i]) * Eu2[i]; }, &s[6]))
        return e;
    if (uint16_t e = sumOf(n, [&](size_t i) { return x[i] * Eu2[i] * t[i]; }, &s[7])) return e;
    if (uint16_t e = sumOf(n, [&](size_t i) { return kernum::squared(x[i]) * Eu2[i] * t[i]; }, &s[8])) return e;
    const obcd two_c = kTwo * c, two_ac = kTwo * a * c;
    g[PC] = -(kTwo * s[0]);
    g[PA] = two_c * s[1];
    g[PB] = -(two_ac * s[2]);
    H[PC][PC] = kTwo * s[3];
    H[PC][PA] = H[PA][PC] = kTwo * s[4];
    H[PC][PB] = H[PB][PC] = -(kTwo * a) * s[5];
    H[PA][PA] = two_c * s[6];
    H[PA][PB] = H[PB][PA] = two_c * s[7];
    H[PB][PB] = -two_ac * s[8];
    return 0;
}

// The trial point param + λ·step: its a, b, c into the record and its
// residual sum of squares into S.
uint16_t Cal_STEPEVAL(const RegPoints& pts, const obcd param[3], const obcd step[3], const obcd& lambda,
                      obcd* record, obcd* S) {
    obcd trial[3];
    for (int k = 0; k < 3; ++k) trial[k] = step[k] * lambda + param[k];
    record[REG_A] = trial[PA];
    record[REG_B] = trial[PB];
    record[REG_C] = trial[PC];
    const auto &x = pts.x, &y = pts.y;
    return sumOf(x.size(),
                 [&](size_t i) {
                     const obcd E = exp(x[i] * -trial[PB]);
                     return kernum::squared(trial[PC] / (E * trial[PA] + kOne) - y[i]);
                 },
                 S);
}

// Up to six tries of the step, each a tenth of the one before, starting
// from a tenth of λ; the first that does not raise S is taken. λ ends as
// the factor taken, or 0 when none was.
uint16_t searchStep(const RegPoints& pts, const obcd param[3], const obcd step[3], const obcd& S, obcd* lambda,
                    obcd* record, obcd* Snew) {
    for (int k = 0; k < kTries; ++k) {
        if (!kernum::gt0(*lambda)) break;
        *lambda = *lambda * kTenth;
        if (uint16_t e = Cal_STEPEVAL(pts, param, step, *lambda, record, Snew)) return e;
        if (kernum::le(*Snew, S)) return 0;
    }
    *lambda = kZero;
    return 0;
}

uint16_t newton(const RegPoints& pts, obcd* record) {
    obcd S = record[REG_E];
    cbcd root{K("5E-11"), kZero};
    Cal_sqrt_CMP(&root, 1);
    const obcd tol = root.re;
    for (int iteration = 1;; ++iteration) {
        const obcd param[3] = {record[REG_C], record[REG_A], record[REG_B]};
        record[REG_E] = S;
        obcd g[3], H[3][3], delta[3];
        if (uint16_t e = Cal_LOGHESS(pts, record, g, H)) return e;
        if (uint16_t e = solveSystem(3, &H[0][0], g, delta)) return e;
        for (obcd& v : delta) v = -v;
        obcd lambda = kTen, Snew{};
        if (uint16_t e = searchStep(pts, param, delta, S, &lambda, record, &Snew)) return e;
        if (kernum::eq0(lambda)) {
            // Steepest descent from the Cauchy step gᵀg / gᵀHg along -g.
            obcd gg = kZero, gHg = kZero;
            for (int j = 0; j < 3; ++j) {
                obcd gH = kZero;
                for (int k = 0; k < 3; ++k) gH = gH + g[k] * H[k][j];
                gHg = gHg + gH * g[j];
                gg = gg + g[j] * g[j];
                delta[j] = -g[j];
            }
            lambda = kTen * gg / gHg;
            if (uint16_t e = searchStep(pts, param, delta, S, &lambda, record, &Snew)) return e;
        }
        if (kernum::eq0(lambda)) {
            // No try lowered S: the estimate of this iteration stands, not
            // the last rejected trial.
            record[REG_C] = param[PC];
            record[REG_A] = param[PA];
            record[REG_B] = param[PB];
            return 0;
        }
        S = Snew;
        const obcd qa = fabs(delta[PA] * lambda / param[PA]), qb = fabs(delta[PB] * lambda / param[PB]);
        const obcd m = kernum::gt(qa, qb) ? qa : qb;
        if (kernum::le(m, tol)) return 0;
        if (iteration == kIterations) return KernelBreakCheck();
    }
}

// Gauss-Newton to the last place, on c, β = ln a - b·m and b with the
// data centred on their middle x, m: c/(1 + e^(β - b·(x - m))). Newton's
// stage on a, b and c stops where the residual sum of squares no longer
// tells its steps apart, 7 to 9 digits short of the optimum for data far
// from 0, where a follows b's digits times the x. A step is taken whole
// while it does not raise S beyond its rounding, halved otherwise; the
// walk ends when the steps are below 1E-14 of the values or stop
// shrinking. a not above 0 is left to the caller's refusal.
uint16_t refine(const RegPoints& pts, obcd* record) {
    if (!kernum::gt0(record[REG_A])) return 0;
    const auto &x = pts.x, &y = pts.y;
    const size_t n = x.size();
    const obcd m = x[n / 2];
    Values t;
    if (uint16_t e = fill(t, n, [&](size_t i) { return x[i] - m; })) return e;
    obcd par[3] = {record[REG_C], log(record[REG_A]) - record[REG_B] * m, record[REG_B]}; // c, β, b
    auto sumOfSquares = [&](const obcd* p, obcd* S) {
        return sumOf(n, [&](size_t i) { return kernum::squared(y[i] - p[0] / (exp(p[1] - p[2] * t[i]) + kOne)); }, S);
    };
    obcd S{};
    if (uint16_t e = sumOfSquares(par, &S)) return e;
    const obcd slack = K("1E-12"), settled = K("1E-14");
    obcd previous{};
    for (int iteration = 0; iteration < 30; ++iteration) {
        Values E, u, fc, fbeta, fb, r;
        if (uint16_t e = fill(E, n, [&](size_t i) { return exp(par[1] - par[2] * t[i]); })) return e;
        if (uint16_t e = fill(u, n, [&](size_t i) { return kOne / (E[i] + kOne); })) return e;
        if (uint16_t e = fill(fbeta, n, [&](size_t i) { return -(par[0] * E[i] * kernum::squared(u[i])); }))
            return e;
        if (uint16_t e = fill(fb, n, [&](size_t i) { return -(fbeta[i] * t[i]); })) return e;
        if (uint16_t e = fill(r, n, [&](size_t i) { return y[i] - par[0] * u[i]; })) return e;
        const Values* J[3] = {&u, &fbeta, &fb};
        obcd A[9], B[3], step[3];
        for (int i = 0; i < 3; ++i) {
            for (int j = i; j < 3; ++j) {
                if (uint16_t e = sumOf(n, [&](size_t k) { return (*J[i])[k] * (*J[j])[k]; }, &A[i * 3 + j]))
                    return e;
                A[j * 3 + i] = A[i * 3 + j];
            }
            if (uint16_t e = sumOf(n, [&](size_t k) { return (*J[i])[k] * r[k]; }, &B[i])) return e;
        }
        if (solveSystem(3, A, B, step)) return 0; // keeps what the Newton stage found
        obcd trial[3], St{};
        obcd lambda = kOne;
        bool taken = false;
        for (int halving = 0; halving < 10 && !taken; ++halving, lambda = lambda * kHalf) {
            for (int k = 0; k < 3; ++k) trial[k] = par[k] + lambda * step[k];
            if (uint16_t e = sumOfSquares(trial, &St)) return e;
            taken = kernum::le(St, S + S * slack);
        }
        if (!taken) break;
        obcd size = kZero;
        for (int k : {0, 2}) {
            const obcd q = fabs(lambda * step[k] / par[k]);
            if (kernum::gt(q, size)) size = q;
        }
        const obcd qbeta = fabs(lambda * step[1] / (fabs(par[1]) + kOne));
        if (kernum::gt(qbeta, size)) size = qbeta;
        for (int k = 0; k < 3; ++k) par[k] = trial[k];
        S = St;
        if (kernum::le(size, settled)) break;
        if (iteration >= 3 && !kernum::lt(size, kHalf * previous)) break;
        previous = size;
    }
    record[REG_C] = par[0];
    record[REG_B] = par[2];
    record[REG_A] = exp(par[1] + par[2] * m);
    return 0;
}

} // namespace

uint16_t Cal_LINLOGFT(const CalListRef* x, const CalListRef* y, obcd* record) {
    RegPoints pts;
    if (uint16_t e = RegReadPoints(x, y, 3, &pts)) return e;
    return startValues(pts, record);
}

uint16_t Cal_LOGDNEWT(const CalListRef* x, const CalListRef* y, obcd* record) {
    RegPoints pts;
    if (uint16_t e = RegReadPoints(x, y, 3, &pts)) return e;
    return newton(pts, record);
}

uint16_t Cal_Logistic_Reg(const CalListRef* x, const CalListRef* y, obcd* record) {
    KernelBusyOn();
    // The fit in the decimal arithmetic whatever the number mode: the
    // binary mode's 13 digits leave 8 of the optimum.
    LocalOBCDEmulation decimal;
    RegPoints pts;
    if (uint16_t e = RegReadPoints(x, y, 3, &pts)) return e;
    // Runs of equal x in the order given: three at least.
    int runs = 1;
    for (size_t i = 0; i + 1 < pts.x.size(); ++i) {
        if (uint16_t brk = KernelBreakCheck()) return brk;
        obcd p = pts.x[i], q = pts.x[i + 1];
        const uint16_t r = Cal_relat(&p, &q);
        if (!(r & (RLT | REQ | RGT))) return KERR_STAT;
        if (!(r & REQ)) ++runs;
    }
    if (runs <= 2) return KERR_STAT;
    RegSortByX(&pts);
    if (uint16_t brk = KernelBreakCheck()) return brk;
    if (uint16_t e = startValues(pts, record)) return e;
    if (uint16_t e = newton(pts, record)) return e;
    if (uint16_t e = refine(pts, record)) return e;
    if (uint16_t e = RegClassify(record, REG_A, REG_D)) return e;
    return kernum::gt0(record[REG_A]) ? 0 : KERR_STAT;
}
