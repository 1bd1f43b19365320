/*
 * Works out cash-flow results by discounting and adding the flows, and loan results by walking the
 * payments from the first. For IRR, cash_calc_main repeats its pass: each one finds the sum and
 * its derivative at the rate in the context, and newton either ends the search or asks for another
 * pass; the other selectors finish within the first. Refused arguments return an error number that
 * is also put in the result, while a break or a failed calculation returns 0 with the error only
 * in the result.
 */
#include "apps/financial/FinancialCashFlows.h"

#include "numbers/Cal.h"

namespace {

int cf_sign(obcd x) { return fin_is_negative(x) ? -1 : fin_is_positive(x) ? 1 : 0; }

// The sign watch over the flows: 1 after a positive, 5 after a negative,
// 8 once the flows changed sign.
int cf_watch(int state, obcd flow) {
    const int s = cf_sign(flow);
    // Zero flows change nothing and state 8 is final: -100, 0, 60 runs through 5, 5, 8.
    if (s == 0) return state;
    if (state == 0) return s > 0 ? 1 : 5;
    if ((state == 1 && s < 0) || (state == 5 && s > 0)) return 8;
    return state;
}

int cf_refuse(obcd* result, int error) {
    *result = fin_error(error);
    return error;
}

// A count that must be whole (43) in 1..9999 (16).
int amortx(obcd v, int* out) {
    if (!fin_is_whole(v)) return fin::kErrWrongType;
    return size_chk(v, 1, 9999, out) ? fin::kErrDomain : 0;
}

} // namespace

int cash_calc_main(int selector, obcd* result, obcd rate, uint16_t count, const obcd* cashFlows) {
    FinancialDecimalScope decimal;
    const bool irr = selector == 0x32;
    // IRR starts its search from a rate of 0, so the given rate is not checked for it.
    if (!irr) {
        obcd floor;
        set_n_minsu100(&floor);
        if (Cal_comp_OBCD(&rate, &floor) != RGT) return cf_refuse(result, fin::kErrDomain);
    }
    if (count == 0) return cf_refuse(result, fin::kErrDimension);
    if (irr) {
        bool other = false;
        for (int k = 1; k < count; ++k) other = other || cf_sign(cashFlows[k]) != cf_sign(cashFlows[0]);
        if (count < 2 || !other) return cf_refuse(result, fin::kErrDomain);
    }
    const obcd one = int2OBCD(1);
    FinaSolveContext c;
    c.selector = selector;
    FinaInitSub(&c, one, rate, one, one, one, one, one);
    if (irr) {
        c.rate = int2OBCD(0);
        c.bestAbsF = int2OBCD(0);
        c.bestRate = int2OBCD(0);
        c.iterations = 0;
    }
    int state = 0;
    for (;;) {
        FinNum sum = 0, previous = 0, discount = 1, derivative = 0;
        for (int k = 0; k < count; ++k) {
            const FinNum flow = cashFlows[k];
            state = cf_watch(state, flow.v);
            previous = sum;
            sum = sum + flow * discount;
            if (selector == 0x33 && !fin_is_negative(sum.v)) {
                // Paid back within period k: the fraction of it still needed.
                FinNum at = k;
                // For -100, 60, 60 at rate 0 the sums are -100, -40 and 20, so k = 2 gives 2 - 20
                // / (40 + 20), about 1.67. A sum of exactly zero is paid back at k itself and
                // skips the division. A positive first flow gives 0 - 1, which is raised to 0.
                if (!fin_is_zero(sum.v)) at = at - sum / (fin_abs(previous) + sum);
                *result = fin_is_negative(at.v) ? int2OBCD(0) : at.v;
                return 0;
            }
            // This power serves twice: in the derivative of flow k and as the discount of flow k +
            // 1. For -100, 110 at rate 0 the sum is 10 and the derivative -110.
            const FinNum next = fin_pow1(c.rate, int2OBCD(-(k + 1)));
            if (irr) derivative = derivative - FinNum(k) * flow * next;
            discount = next;
            if (ACBREAKCHK()) {
                Cal_seterr_OBCD(result, fin::kErrBreak);
                return 0;
            }
        }
        switch (selector) {
        case 0x31: *result = sum.v; return 0;
        case 0x34: *result = (sum * fin_pow1(c.rate, int2OBCD(count - 1))).v; return 0;
        case 0x32: break;
        // PBP ends here when the sum stayed negative through the last flow.
        default: Cal_seterr_OBCD(result, fin::kFail); return 0;
        }
        if (state < 8) {
            Cal_seterr_OBCD(result, fin::kFail);
            return 0;
        }
        c.f = sum.v;
        c.fDash = derivative.v;
        obcd x;
        const int step = newton(&c, &x);
        if (step == 1) continue;
        if (step == 0) {
            obcd floor = int2OBCD(-50);
            if (Cal_comp_OBCD(&x, &floor) == RLT) x = fin_error(fin::kErrRange);
        }
        *result = x;
        return 0;
    }
}

int amort_calc_main(int selector, obcd* result, obcd pm1, obcd pm2, obcd perYear, obcd compounds, int timing,
                    obcd rate, obcd pv, obcd pmt) {
    FinaSolveContext c;
    c.selector = selector;
    const obcd zero = int2OBCD(0);
    FinaInitSub(&c, zero, rate, pv, pmt, zero, perYear, compounds);
    const bool sums = selector == 0x44 || selector == 0x45;
    int ignored = 0, first = 0, last = 0;
    if (int e = amortx(perYear, &ignored)) return cf_refuse(result, e);
    if (int e = amortx(compounds, &ignored)) return cf_refuse(result, e);
    if (int e = amortx(selector == 0x41 ? pm2 : pm1, &first)) return cf_refuse(result, e);
    last = first;
    if (sums) {
        if (int e = amortx(pm2, &last)) return cf_refuse(result, e);
        if (first >= last) return cf_refuse(result, fin::kErrDomain);
    }
    c.firstPayment = first;
    c.lastPayment = last;
    c.currentPayment = 0;
    const bool begin = timing == fin::kPaymentBegin;
    const FinNum i = c.rate, payment = pmt;
    const FinNum sign = fin_is_negative(pmt) ? -1 : 1;
    FinNum balance = pv, interest = 0, principal = 0;
    // Starts at payment 1 even when PM1 is later, since each balance rests on the one before. With
    // PV 1000, 1 % a period and PMT -100, payment 1 has interest -10 and principal -90, leaving
    // 910; payment 2 has -9.10 and -90.90, leaving 819.10.
    while (c.currentPayment != c.lastPayment) {
        const int j = ++c.currentPayment;
        // A payment at the start of the first period bears no interest, so all of it counts as
        // principal.
        const bool opening = begin && j == 1;
        if (selector != 0x43 && selector != 0x45 && !opening) {
            const FinNum t = fin_abs(balance * i) * sign;
            // Without sums each payment overwrites the one before, so the last one walked stands
            // at the end.
            if (!sums) interest = t;
            else if (j >= first) interest = interest + t;
        }
        const FinNum p = opening ? payment : balance * i + payment;
        if (!sums) principal = p;
        else if (j >= first) principal = principal + p;
        balance = balance + p;
        if (ACBREAKCHK()) {
            Cal_seterr_OBCD(result, fin::kErrBreak);
            return 0;
        }
    }
    switch (selector) {
    case 0x41: *result = balance.v; break;
    case 0x42:
    case 0x44: *result = interest.v; break;
    case 0x43:
    case 0x45: *result = principal.v; break;
    default: Cal_seterr_OBCD(result, fin::kFail); break;
    }
    return 0;
}
