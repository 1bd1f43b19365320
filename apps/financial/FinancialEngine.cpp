#include "apps/financial/FinancialEngine.h"

#include "apps/financial/FinancialBonds.h"
#include "apps/financial/FinancialBreakEven.h"
#include "apps/financial/FinancialCashFlows.h"
#include "apps/financial/FinancialConversion.h"
#include "apps/financial/FinancialDays.h"
#include "apps/financial/FinancialDepreciation.h"
#include "apps/financial/FinancialInterest.h"
#include "cas/kernel/FinancialHooks.h"
#include "numbers/obcd.h"

namespace {

constexpr int kFeDomain = 16;

// The CAS's answer of an engine call: the engine's status, else the error a
// first result carries; the engine's failure code reads as Can't Solve!.
int fe_status(int status, obcd* first) {
    if (status == fin::kFail) return fin::kErrCantSolve;
    if (status) return status;
    return fin_is_error(*first) ? Cal_werror_OBC(first) : 0;
}

// Break-even (values PRC, VCU, FC, PRF, QBE, SBE, r%), margin of safety
// (SAL, SBE, MOS), operating (SAL, VC, FC, DOL), financial (EIT, ITR, DFL)
// and combined leverage (SAL, VC, FC, ITR, DCL), in the command's order;
// sub is the position of the value asked for.
int fe_break_even(const FinancialRequest& q, const obcd* v, obcd* r) {
    const int ratio = q.options[0] != fin::kProfitAmount ? 1 : 0;
    const int sales = q.options[1] != fin::kQuantity ? 1 : 0;
    if (q.sub < 0 || q.sub >= 8) return kFeDomain;
    switch (q.code * 8 + q.sub) {
    case 9 * 8 + 0: return bevn_calc_bev_prc(r, v[2], v[3], sales, v[4], v[6], v[5], v[1], ratio);
    case 9 * 8 + 1: return bevn_calc_bev_vcu(r, v[2], v[0], sales, v[3], v[4], v[6], v[5], ratio);
    case 9 * 8 + 2: return bevn_calc_bev_fc(r, v[0], v[3], sales, v[4], v[6], v[5], v[1], ratio);
    case 9 * 8 + 3: return bevn_calc_bev_prf(r, v[2], v[0], sales, v[4], v[5], v[1]);
    case 9 * 8 + 4: return bevn_calc_bev_qbe(r, v[2], v[0], ratio, v[3], v[6], v[1]);
    case 9 * 8 + 5: return bevn_calc_bev_sbe(r, v[2], v[0], ratio, v[3], v[6], v[1]);
    case 9 * 8 + 6: return bevn_calc_bev_rper(r, v[2], v[0], sales, v[4], v[5], v[1]);
    case 10 * 8 + 0: return bevn_calc_ms_sal(r, v[2], v[1]);
    case 10 * 8 + 1: return bevn_calc_ms_sbe(r, v[0], v[2]);
    case 10 * 8 + 2: return bevn_calc_ms_ms(r, v[0], v[1]);
    case 11 * 8 + 0: return bevn_calc_dol_sal(r, v[3], v[2], 0, v[1]);
    case 11 * 8 + 1: return bevn_calc_dol_vc(r, v[3], v[2], 0, v[0]);
    case 11 * 8 + 2: return bevn_calc_dol_fc(r, v[3], v[1], 0, v[0]);
    case 11 * 8 + 3: return bevn_calc_dol_dol(r, v[2], v[1], 0, v[0]);
    case 12 * 8 + 0: return bevn_calc_dfl_eit(r, v[2], v[1]);
    case 12 * 8 + 1: return bevn_calc_dfl_itr(r, v[2], v[0]);
    case 12 * 8 + 2: return bevn_calc_dfl_dfl(r, v[1], v[0]);
    case 13 * 8 + 0: return bevn_calc_dcl_sal(r, v[4], v[2], v[3], v[1]);
    case 13 * 8 + 1: return bevn_calc_dcl_vc(r, v[4], v[2], v[3], v[0]);
    case 13 * 8 + 2: return bevn_calc_dcl_fc(r, v[4], v[3], v[0], v[1]);
    case 13 * 8 + 3: return bevn_calc_dcl_itr(r, v[4], v[2], v[1], v[0]);
    case 13 * 8 + 4: return bevn_calc_dcl_dcl(r, v[0], v[2], v[3], v[1]);
    default: return kFeDomain;
    }
}

} // namespace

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
    default: e = fe_break_even(q, v, r); break;
    }
    return fe_status(e, &results[0]);
}
