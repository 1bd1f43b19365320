#include "apps/financial/FinancialEngine.h"

#include <cmath>

#include "apps/financial/FinancialBonds.h"
#include "apps/financial/FinancialCashFlows.h"
#include "apps/financial/FinancialConversion.h"
#include "apps/financial/FinancialDays.h"
#include "apps/financial/FinancialDepreciation.h"
#include "apps/financial/FinancialInterest.h"
#include "cas/kernel/FinancialHooks.h"
#include "numbers/DoubleBackend.h"
#include "numbers/obcd.h"

namespace {

constexpr int kFeOverflow = 15;
constexpr int kFeDomain = 16;

int fe_finish(double* result, double v) {
    if (std::isnan(v)) return kFeDomain;
    if (std::isinf(v)) return kFeOverflow;
    *result = v;
    return 0;
}

// The CAS's answer of an engine call: the engine's status, else the error a
// first result carries; the engine's failure code reads as Can't Solve!.
int fe_status(int status, obcd* first) {
    if (status == fin::kFail) return fin::kErrCantSolve;
    if (status) return status;
    return fin_is_error(*first) ? Cal_werror_OBC(first) : 0;
}

} // namespace

int bevn_calc_main(int group, int sub, double* result, const double* v, int profitMode, int breakEvenMode) {
    const bool ratio = profitMode != fin::kProfitAmount;
    const bool sales = breakEvenMode != fin::kQuantity;
    auto out = [&](double num, double den) { return den == 0 ? kFeDomain : fe_finish(result, num / den); };
    switch (group) {
    case 9: {
        const double prc = v[0], vcu = v[1], fc = v[2], prf = v[3], qbe = v[4], sbe = v[5], r = v[6] / 100;
        switch (sub) {
        case 0: // price
            if (sales) return ratio ? out(vcu * sbe, sbe - fc - r * sbe) : out(vcu * sbe, sbe - fc - prf);
            if (ratio) return out(fc + vcu * qbe, qbe * (1 - r));
            if (int e = out(fc + prf, qbe)) return e;
            return fe_finish(result, *result + vcu);
        case 1: { // variable cost per unit
            const double q = sales ? (prc == 0 ? std::nan("") : sbe / prc) : qbe;
            if (q == 0 || std::isnan(q)) return kFeDomain;
            return fe_finish(result, ratio ? prc * (1 - r) - fc / q : prc - (fc + prf) / q);
        }
        case 2: { // fixed cost
            const double q = sales ? (prc == 0 ? std::nan("") : sbe / prc) : qbe;
            if (std::isnan(q)) return kFeDomain;
            return fe_finish(result, ratio ? q * (prc - vcu) - r * prc * q : q * (prc - vcu) - prf);
        }
        case 3: { // profit
            const double q = sales ? (prc == 0 ? std::nan("") : sbe / prc) : qbe;
            if (std::isnan(q)) return kFeDomain;
            return fe_finish(result, q * (prc - vcu) - fc);
        }
        case 4: return ratio ? out(fc, prc - vcu - r * prc) : out(fc + prf, prc - vcu);
        case 5:
            if (int e = ratio ? out(fc, prc - vcu - r * prc) : out(fc + prf, prc - vcu)) return e;
            return fe_finish(result, *result * prc);
        case 6: {
            const double q = sales ? (prc == 0 ? std::nan("") : sbe / prc) : qbe;
            if (std::isnan(q)) return kFeDomain;
            return out((q * (prc - vcu) - fc) * 100, q * prc);
        }
        default: return kFeDomain;
        }
    }
    case 10: {
        const double sal = v[0], sbe = v[1], mos = v[2];
        switch (sub) {
        case 0: return out(sbe, 1 - mos);
        case 1: return fe_finish(result, sal * (1 - mos));
        case 2: return out(sal - sbe, sal);
        default: return kFeDomain;
        }
    }
    case 11: {
        const double sal = v[0], vc = v[1], fc = v[2], dol = v[3];
        switch (sub) {
        case 0:
            if (int e = out(dol * fc, dol - 1)) return e;
            return fe_finish(result, vc + *result);
        case 1:
            if (int e = out(dol * fc, dol - 1)) return e;
            return fe_finish(result, sal - *result);
        case 2: return out((sal - vc) * (dol - 1), dol);
        case 3: return out(sal - vc, sal - vc - fc);
        default: return kFeDomain;
        }
    }
    case 12: {
        const double eit = v[0], itr = v[1], dfl = v[2];
        switch (sub) {
        case 0: return out(dfl * itr, dfl - 1);
        case 1: return out(eit * (dfl - 1), dfl);
        case 2: return out(eit, eit - itr);
        default: return kFeDomain;
        }
    }
    case 13: {
        const double sal = v[0], vc = v[1], fc = v[2], itr = v[3], dcl = v[4];
        switch (sub) {
        case 0:
            if (int e = out(dcl * (fc + itr), dcl - 1)) return e;
            return fe_finish(result, vc + *result);
        case 1:
            if (int e = out(dcl * (fc + itr), dcl - 1)) return e;
            return fe_finish(result, sal - *result);
        case 2:
            if (int e = out((sal - vc) * (dcl - 1), dcl)) return e;
            return fe_finish(result, *result - itr);
        case 3:
            if (int e = out((sal - vc) * (dcl - 1), dcl)) return e;
            return fe_finish(result, *result - fc);
        case 4: return out(sal - vc, sal - vc - fc - itr);
        default: return kFeDomain;
        }
    }
    default: return kFeDomain;
    }
}

int FinancialCalculate(const FinancialRequest& q, obcd* results) {
    obcd v[10];
    for (obcd& x : v) x = int2OBCD(0);
    for (int k = 0; k < q.count && k < 10; ++k) v[k] = q.values[k];
    const int sub = q.sub;
    const int* d1 = q.dates[0];
    const int* d2 = q.dates[1];
    obcd* r = results;
    int e = 0;
    switch (q.code) {
    case 0: e = sub == 0 ? simp_calc_si(r, v[0], v[1], q.options[0], v[2]) : simp_calc_sfv(r, v[0], v[1], q.options[0], v[2]); break;
    case 1: e = comp_calc_main(0x21 + sub, r, v[0], v[1], v[2], v[3], v[4], v[5], v[6], q.options[0], q.options[1]); break;
    case 2: e = cash_calc_main(0x31 + sub, r, v[0], static_cast<uint16_t>(q.cashCount), q.cashFlows); break;
    // The command lists PM1, PM2, I%, PV, PMT, P/Y, C/Y.
    case 3: e = amort_calc_main(0x41 + sub, r, v[0], v[1], v[5], v[6], q.options[0], v[2], v[3], v[4]); break;
    // The command lists N before I%; cost, selling price and margin in that order.
    case 4: e = sub == 0 ? conv_calc_eff(r, v[1], v[0]) : conv_calc_apr(r, v[1], v[0]); break;
    case 5:
        e = sub == 0 ? cost_calc_cst(r, v[2], v[1]) : sub == 1 ? cost_calc_sel(r, v[0], v[2]) : cost_calc_mrg(r, v[0], v[1]);
        break;
    case 6: {
        if (sub == 0) {
            days_calc_prd(r, d1[0], d1[1], d1[2], d2[0], d2[1], d2[2], q.options[0]);
            break;
        }
        int a[3] = {d1[0], d1[1], d1[2]}, b[3] = {d2[0], d2[1], d2[2]};
        e = days_calc_addDsubD(sub == 1 ? 0x72 : 0x73, q.options[0], &a[0], &a[1], &a[2], &b[0], &b[1], &b[2], v[2]);
        const int* moved = sub == 1 ? b : a;
        if (!e) *r = longint2OBCD(moved[0] * 10000 + moved[1] * 100 + moved[2]);
        break;
    }
    case 7: e = depr_calc_main(0x81 + sub, &r[0], &r[1], &r[2], v[0], v[1], v[2], v[3], v[4], v[5]); break;
    // Dates as numbers, then n, RDV, CPN, PRC, YLD.
    case 8:
        e = sub == 0 ? bond_calc_prc(&r[0], &r[1], &r[2], v[3], d1[0], v[4], v[6], v[2], d1[1], d1[2], d2[0], d2[1], d2[2],
                                     q.options[1], q.options[2], q.options[0])
                     : bond_calc_yld(r, v[3], v[4], d1[0], v[5], v[2], d1[1], d1[2], d2[0], d2[1], d2[2], q.options[1],
                                     q.options[2], q.options[0]);
        break;
    case 15: days_calc_prd(r, d1[0], d1[1], d1[2], d2[0], d2[1], d2[2], q.options[0]); break;
    // Date parts, then n, RDV, CPN and the yield (price forms) or the price.
    case 16:
        e = (sub == 0 || sub == 2)
                ? bond_calc_prc(&r[0], &r[1], &r[2], v[7], d1[0], v[8], v[9], v[6], d1[1], d1[2], d2[0], d2[1], d2[2],
                                q.options[1], q.options[2], q.options[0])
                : bond_calc_yld(r, v[7], v[8], d1[0], v[9], v[6], d1[1], d1[2], d2[0], d2[1], d2[2], q.options[1],
                                q.options[2], q.options[0]);
        break;
    default: {
        if (q.code < 9 || q.code > 13) return kFeDomain;
        double x[10] = {}, answer = 0;
        for (int k = 0; k < q.count && k < 10; ++k) x[k] = NormalOBCDToDouble(&q.values[k]);
        if (int b = bevn_calc_main(q.code, sub, &answer, x, q.options[0], q.options[1])) return b;
        DoubleToNormalOBCD(&results[0], answer);
        return 0;
    }
    }
    return fe_status(e, &results[0]);
}
