/*
 * Routes a group number, a function number and a flat array of values to one distribution function
 * and returns its error number. Where a function has several forms, the value count picks one, for
 * example with or without a lower bound. Results go straight into the caller's buffer. The result
 * count starts at 1, even for an error, and changes only once a binomial table is filled.
 */
#include "kernel/distributions/DistributionDispatch.h"

#include "kernel/common/KernelErrors.h"
#include "kernel/distributions/ContinuousEntries.h"
#include "kernel/distributions/DiscreteDistributions.h"
#include "kernel/distributions/DiscreteRanges.h"
#include "kernel/distributions/Hypergeometric.h"
#include "kernel/distributions/InverseContinuous.h"
#include "numbers/Cal.h"

namespace {

constexpr int kDcArgumentCount = 45; // "Incorrect Number of Arguments"

// A value count without a form returns 45 before any function is called, so out stays untouched.
int densities(int sub, const obcd* v, int n, obcd* out, int* count) {
    auto need = [n](int k) { return n == k; };
    switch (sub) {
    case 0: return need(3) ? nxxp(v[0], v[1], v[2], out) : kDcArgumentCount;
    case 1: return need(3) ? ntxp(v[0], v[1], v[2], out, nullptr, nullptr) : kDcArgumentCount;
    case 2: return need(4) ? nfxp(v[0], v[1], v[2], v[3], out) : kDcArgumentCount;
    case 3:
        // Four values are lower, upper, trials and p, and p goes behind the result pointer. Three
        // values leave out lower, and the null makes it P(X <= upper).
        if (n == 4) return nbxp(&v[0], v[1], v[2], out, v[3]);
        if (n == 3) return nbxp(nullptr, v[0], v[1], out, v[2]);
        if (n == 2) {
            // nbxpl takes the address of a buffer pointer; this local one makes it write directly
            // into out.
            obcd* table = out;
            const int e = nbxpl(v[0], v[1], &table);
            if (e == 0) {
                int16_t trials = 0;
                // The input is const, so the conversion gets a copy. 10 trials give a count of 11,
                // for x = 0 to 10.
                obcd t = v[0];
                Cal_toshort_OBC(&t, &trials);
                *count = trials + 1;
            }
            return e;
        }
        return kDcArgumentCount;
    case 4:
        if (n == 3) return npxp(&v[0], v[1], v[2], out);
        return need(2) ? npxp(nullptr, v[0], v[1], out) : kDcArgumentCount;
    case 5:
        if (n == 3) return ngxp(&v[0], v[1], v[2], out);
        return need(2) ? ngxp(nullptr, v[0], v[1], out) : kDcArgumentCount;
    case 6: return need(4) ? nnxp(v[0], v[1], v[2], v[3], out, nullptr, nullptr) : kDcArgumentCount;
    case 7:
        if (n == 3) return nbpp(v[0], v[1], v[2], out);
        if (n == 2) {
            // As in case 3, but each entry is P(X = x) alone, not the running sum.
            obcd* table = out;
            const int e = nbppl(v[0], v[1], &table);
            if (e == 0) {
                int16_t trials = 0;
                obcd t = v[0];
                Cal_toshort_OBC(&t, &trials);
                *count = trials + 1;
            }
            return e;
        }
        return kDcArgumentCount;
    case 8: return need(3) ? nnpp(v[0], v[1], v[2], out) : kDcArgumentCount;
    case 9: return need(2) ? nxpp(v[0], v[1], out) : kDcArgumentCount;
    case 10: return need(2) ? ntpp(v[0], v[1], out) : kDcArgumentCount;
    case 11: return need(3) ? nfpp(v[0], v[1], v[2], out) : kDcArgumentCount;
    case 12: return need(2) ? nppp(v[0], v[1], out) : kDcArgumentCount;
    case 13: return need(2) ? ngpp(v[0], v[1], out) : kDcArgumentCount;
    case 14: return need(4) ? nhgp(v[0], v[1], v[2], v[3], out) : kDcArgumentCount;
    case 15:
        // The values are lower, upper, n, M and N. Without lower the sum starts at 0: 2, 5, 10, 50
        // gives P(0 <= X <= 2).
        if (n == 5) return nhgc(&v[0], v[1], v[2], out, v[3], v[4]);
        return need(4) ? nhgc(nullptr, v[0], v[1], out, v[2], v[3]) : kDcArgumentCount;
    default: return KERR_DOMAIN;
    }
}

// Only case 6 reads tail. The discrete inverses take the target probability as their first value.
int inverses(int sub, int tail, const obcd* v, int n, obcd* out) {
    auto need = [n](int k) { return n == k; };
    switch (sub) {
    case 0: return need(2) ? pxx(v[0], v[1], out) : kDcArgumentCount;
    case 1: return need(2) ? pxt(v[0], v[1], out) : kDcArgumentCount;
    case 2: return need(3) ? pxf(v[0], v[1], v[2], out) : kDcArgumentCount;
    case 3: return need(3) ? pxb(v[0], v[1], v[2], out) : kDcArgumentCount;
    case 4: return need(2) ? pxp(v[0], v[1], out) : kDcArgumentCount;
    case 5: return need(2) ? pxg(v[0], v[1], out) : kDcArgumentCount;
    case 6: return need(3) ? pxn(tail, v[0], v[1], v[2], out, nullptr) : kDcArgumentCount;
    case 7: return need(4) ? nxhg(v[0], v[1], v[2], v[3], out) : kDcArgumentCount;
    default: return KERR_DOMAIN;
    }
}

} // namespace

int Cal_DistributionCommand(int group, int sub, int tail, const obcd* values, int valueCount, obcd* out, int* count) {
    *count = 1;
    if (group == 98) return densities(sub, values, valueCount, out, count);
    if (group == 99) return inverses(sub, tail, values, valueCount, out);
    return KERR_DOMAIN;
}
