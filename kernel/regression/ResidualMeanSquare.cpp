/*
 * Measures how closely fitted coefficients reproduce the data, in two passes over the lists. The
 * first finds N and the mean of y; the second evaluates the model at each x and adds up the
 * squared residuals and, for polynomials, the squared distances from the mean. List failures and
 * breaks leave through failBoth with their number as the answer, while numeric failures are put
 * into the outputs only and answered with 0.
 */
#include "kernel/regression/ResidualMeanSquare.h"

#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/regression/LineRegressions.h"
#include "kernel/special/SpecialReals.h"
#include "kernel/statistics/StatLists.h"
#include "numbers/Cal.h"
#include "numbers/format/ObcdOperators.h"

using kernum::kOne;
using kernum::kZero;

namespace {

bool finiteNumber(obcd v) { return Cal_jdata_OBC(&v) == CNUM; }

// Hands e back so that a caller can mark both outputs and leave in one statement.
uint16_t failBoth(uint16_t e, obcd* MSe, obcd* r2) {
    Cal_seterr_OBC(e, MSe);
    Cal_seterr_OBC(e, r2);
    return e;
}

// An angle of the current unit in radians.
obcd toRadians(const obcd& v) {
    // Flag 0 takes 180 units to π and flag 2 takes 200, so 90 under flag 0 becomes π/2. Under
    // another flag value the angle is used as it stands.
    obcd pi{};
    Cal_setpi_OBC(&pi);
    switch (KernelSetupFlag(2)) {
    case 0: return v * pi / kernum::fromInt(180);
    case 2: return v * pi / kernum::fromInt(200);
    default: return v;
    }
}

} // namespace

uint16_t Cal_Reg_MSeR2(uint16_t code, const CalListRef* x, const CalListRef* y, const CalListRef* f,
                       const obcd* record, uint16_t freqFlag, obcd* MSe, obcd* r2) {
    *r2 = kZero;
    if (code < 1 || code > 10) {
        *MSe = kZero;
        return 0;
    }
    const bool weighted = freqFlag != 0;
    const CalListRef* lists[] = {x, y, f};
    const int k = weighted ? 3 : 2;
    unsigned char state[3] = {};
    // The states are all fetched before one is judged, so a failed fetch on a later list is
    // answered ahead of a wrong kind in an earlier one.
    for (int i = 0; i < k; ++i)
        if (uint16_t e = StatListState(*lists[i], &state[i])) return failBoth(e, MSe, r2);
    for (int i = 0; i < k; ++i)
        if (uint16_t e = StatStateError(state[i])) return failBoth(e, MSe, r2);
    uint32_t nx = 0, n = 0, nf = 0;
    if (StatListCount(*x, &nx)) return failBoth(KERR_MEMORY, MSe, r2);
    if (StatCountError(nx)) return failBoth(KERR_DIMENSION, MSe, r2);
    if (StatListCount(*y, &n)) return failBoth(KERR_MEMORY, MSe, r2);
    if (weighted && StatListCount(*f, &nf)) return failBoth(KERR_MEMORY, MSe, r2);
    if (n == 0) return failBoth(KERR_DIMENSION, MSe, r2);

    // Codes 9 and 10 are never weighted.
    const bool useWeights = weighted && code <= 8;
    // N divides the sum of y: it is the point count, or the sum of the frequencies. Frequencies 2,
    // 1, 3 with y = 1, 2, 3 give N = 6, sumY = 13 and a mean of about 2.17.
    obcd N = useWeights ? kZero : kernum::fromInt(static_cast<int32_t>(n));
    obcd sumY = kZero;
    bool negative = false, anyWeight = false;
    for (uint32_t i = 0; i < n; ++i) {
        obcd yi{};
        if (uint16_t e = RegListValue(*y, i, &yi)) return failBoth(e, MSe, r2);
        if (useWeights) {
            obcd w{};
            if (uint16_t e = RegListValue(*f, i, &w)) return failBoth(e, MSe, r2);
            // Only remembered here: the sums still run, and the error replaces the outputs at the
            // end.
            if (kernum::lt0(w)) negative = true;
            if (kernum::ne(w, kZero)) anyWeight = true;
            N = N + w;
            sumY = sumY + w * yi;
        } else {
            sumY = sumY + yi;
        }
    }
    if (useWeights && !anyWeight) return failBoth(KERR_DIMENSION, MSe, r2);
    const obcd mean = sumY / N;

    const obcd &a = record[REG_A], &b = record[REG_B], &c = record[REG_C], &d = record[REG_D], &e5 = record[REG_E];
    const bool polynomial = code >= 2 && code <= 4;
    obcd sse = kZero, sst = kZero;
    // Converted once ahead of the loop, for the sine model alone; the record itself keeps the
    // current angle unit.
    const obcd bRad = code == 9 ? toRadians(b) : b;
    const obcd cRad = code == 9 ? toRadians(c) : c;
    for (uint32_t i = 0; i < n; ++i) {
        obcd xi{}, yi{};
        if (uint16_t e = RegListValue(*x, i, &xi)) return failBoth(e, MSe, r2);
        if (uint16_t e = RegListValue(*y, i, &yi)) return failBoth(e, MSe, r2);
        obcd residual{};
        bool logsOk = true;
        switch (code) {
        case 1: residual = yi - (a * xi + b); break;
        case 2: residual = yi - ((a * xi + b) * xi + c); break;
        case 3: residual = yi - (((a * xi + b) * xi + c) * xi + d); break;
        case 4: residual = yi - ((((a * xi + b) * xi + c) * xi + d) * xi + e5); break;
        case 5: {
            const obcd lx = log(xi);
            logsOk = finiteNumber(lx);
            residual = yi - (b * lx + a);
            break;
        }
        // These models are compared as straight lines in ln y. For code 7, y = a·b^x becomes ln y
        // = x·ln b + ln a, so a = 2, b = 3, x = 2 and y = 18 leave a residual of 0 apart from
        // rounding. Here a must be above 0, and for code 7 b as well.
        case 6: case 7: case 8: {
            const obcd ly = log(yi), la = log(a);
            logsOk = finiteNumber(ly) && finiteNumber(la);
            obcd slopeTerm{};
            if (code == 6) {
                slopeTerm = b * xi;
            } else if (code == 7) {
                const obcd lb = log(b);
                logsOk = logsOk && finiteNumber(lb);
                slopeTerm = xi * lb;
            } else {
                const obcd lx = log(xi);
                logsOk = logsOk && finiteNumber(lx);
                slopeTerm = b * lx;
            }
            residual = ly - (slopeTerm + la);
            break;
        }
        case 9: residual = yi - (a * sin(bRad * xi + cRad) + d); break;
        default: residual = yi - c / (exp(-(xi * b)) * a + kOne); break;
        }
        // One logarithm that is no number would spoil the whole sum, so the walk ends at that
        // point.
        if (!logsOk) {
            Cal_seterr_OBC(KERR_STAT, MSe);
            Cal_seterr_OBC(KERR_STAT, r2);
            return 0;
        }
        obcd term = kernum::squared(residual);
        obcd spread = kernum::squared(yi - mean);
        if (useWeights) {
            obcd w{};
            if (uint16_t e = RegListValue(*f, i, &w)) return failBoth(e, MSe, r2);
            term = term * w;
            spread = spread * w;
        }
        sse = sse + term;
        if (polynomial) sst = sst + spread;
        if (KernelBreakCheck()) return failBoth(KERR_BREAK, MSe, r2);
    }
    // The coefficients of the model: 2 for the line and the ln models, the
    // degree + 1 for the polynomials; the sine and logistic fits divide by
    // n - 2 too.
    const int32_t parameters = polynomial ? code + 1 : 2;
    *MSe = sse / (N - kernum::fromInt(parameters));
    Cal_round_OBC(MSe);
    if (polynomial) {
        *r2 = kOne - sse / sst;
        Cal_round_OBC(r2);
    }
    Cal_STAT_DTYPE(MSe);
    if (polynomial) Cal_STAT_DTYPE(r2);
    if (code <= 8) {
        // This follows the rounding and the class check so that the error replaces whatever the
        // division left. Three unweighted points under a quadratic give the divisor 3 - 3 = 0;
        // only MSe is marked, and r² keeps its value.
        if (!kernum::gt(N, kernum::fromInt(parameters))) Cal_seterr_OBC(KERR_STAT, MSe);
        // Tested last, so a negative frequency outranks too few points in MSe.
        if (negative) {
            Cal_seterr_OBC(KERR_DOMAIN, MSe);
            if (polynomial) Cal_seterr_OBC(KERR_DOMAIN, r2);
        }
    }
    return 0;
}
