/*
 * Solves each cost-volume-profit relation for one unknown with a closed formula. Arguments are
 * lifted into FinNum, so an error value or a zero divisor runs through the rest of the formula
 * without a check, and put stores the outcome and turns it into the answer code. Functions that
 * hold a FinancialDecimalScope keep it alive until the formula and put are done. The worked
 * numbers below share one case: FC 1000, PRC 10, VCU 4, PRF 500 or r% 20, QBE 250 and SBE 2500.
 */
#include "apps/financial/FinancialBreakEven.h"

namespace {

// Stores the value and answers its error number; a result that is no
// number without being an error (Undefined after a division by zero)
// answers Domain.
int put(obcd* result, FinNum v) {
    *result = v.v;
    if (fin_is_error(v.v))
        return Cal_werror_OBCD(&v.v);
    return Cal_comp0_OBCD(&v.v) == 240 ? fin::kErrDomain : 0;
}

// Members that first mark the result Can't Solve!, as the callers may read
// it whatever happens next.
void preset(obcd* result) { *result = fin_error(fin::kErrCantSolve); }

// 20 becomes 0.2.
FinNum percent(FinNum r) { return fin_shift(r, -2); }

} // namespace

// Fixed cost and profit over the margin per unit: 1500 / 6 = 250. In ratio mode the profit comes
// off the price instead: 1000 / (8 - 4) = 250. A price equal to the unit cost divides by zero in
// amount mode and answers 16.
int bevn_calc_bev_qbe(obcd* result, obcd fc, obcd prc, int ratio, obcd prf, obcd rper, obcd vcu) {
    if (ratio == fin::kProfitAmount)
        return put(result, (FinNum(fc) + prf) / (FinNum(prc) - vcu));
    return put(result, FinNum(fc) / (FinNum(prc) * (FinNum(1) - percent(rper)) - vcu));
}

// The same with the margin as a share of sales: 1500 / 0.6 = 2500, or 1000 / (1 - 0.2 - 0.4) =
// 2500.
int bevn_calc_bev_sbe(obcd* result, obcd fc, obcd prc, int ratio, obcd prf, obcd rper, obcd vcu) {
    FinancialDecimalScope decimal;
    if (ratio == fin::kProfitAmount)
        return put(result, (FinNum(fc) + prf) / (FinNum(1) - FinNum(vcu) / prc));
    return put(result, FinNum(fc) / (FinNum(1) - percent(rper) - FinNum(vcu) / prc));
}

int bevn_calc_bev_prc(obcd* result, obcd fc, obcd prf, int sales, obcd qbe, obcd rper, obcd sbe, obcd vcu, int ratio) {
    FinancialDecimalScope decimal;
    preset(result);
    const bool amount = ratio == fin::kProfitAmount;
    // Amount: 1500 / 250 + 4 = 10. Ratio: (4 + 4) / 0.8 = 10.
    if (sales == fin::kQuantity)
        return put(result, amount ? (FinNum(fc) + prf) / qbe + vcu
                                  : (FinNum(fc) / qbe + vcu) / (FinNum(1) - percent(rper)));
    // From sales, the unit cost is divided by its share of the price: 4 / (1 - 0.6) = 10, or 4 /
    // (1 - 0.2 - 0.4) = 10.
    return put(result, amount ? FinNum(vcu) / (FinNum(1) - (FinNum(fc) + prf) / sbe)
                              : FinNum(vcu) / (FinNum(1) - percent(rper) - FinNum(fc) / sbe));
}

int bevn_calc_bev_vcu(obcd* result, obcd fc, obcd prc, int sales, obcd prf, obcd qbe, obcd rper, obcd sbe, int ratio) {
    preset(result);
    const bool amount = ratio == fin::kProfitAmount;
    // Amount: 10 - 6 = 4. Ratio: 8 - 4 = 4.
    if (sales == fin::kQuantity)
        return put(result, amount ? FinNum(prc) - (FinNum(fc) + prf) / qbe
                                  : FinNum(prc) * (FinNum(1) - percent(rper)) - FinNum(fc) / qbe);
    // Fixed cost and profit per unit are their share of sales times the price: 10 - 1500 × 10 /
    // 2500 = 4.
    return put(result, amount ? FinNum(prc) - (FinNum(fc) + prf) * prc / sbe
                              : FinNum(prc) * (FinNum(1) - percent(rper) - FinNum(fc) / sbe));
}

int bevn_calc_bev_fc(obcd* result, obcd prc, obcd prf, int sales, obcd qbe, obcd rper, obcd sbe, obcd vcu, int ratio) {
    preset(result);
    const bool amount = ratio == fin::kProfitAmount;
    if (sales == fin::kQuantity)
        return put(result, amount ? (FinNum(prc) - vcu) * qbe - prf
                                  : (FinNum(prc) * (FinNum(1) - percent(rper)) - vcu) * qbe);
    // VCU × SBE / PRC is the variable cost of those sales: 2500 - 500 - 1000 = 1000.
    return put(result, amount ? FinNum(sbe) - prf - FinNum(vcu) * sbe / prc
                              : FinNum(sbe) * (FinNum(1) - percent(rper) - FinNum(vcu) / prc));
}

int bevn_calc_bev_prf(obcd* result, obcd fc, obcd prc, int sales, obcd qbe, obcd sbe, obcd vcu) {
    preset(result);
    // Needs no ratio flag, as the profit is the unknown: 6 × 250 - 1000 = 500.
    if (sales == fin::kQuantity)
        return put(result, (FinNum(prc) - vcu) * qbe - fc);
    return put(result, FinNum(sbe) - fc - FinNum(vcu) * sbe / prc);
}

int bevn_calc_bev_rper(obcd* result, obcd fc, obcd prc, int sales, obcd qbe, obcd sbe, obcd vcu) {
    // What unit cost and fixed cost leave of the price, shifted back to percent: 1 - 8 / 10 = 0.2
    // gives 20.
    if (sales == fin::kQuantity)
        return put(result, fin_shift(FinNum(1) - (FinNum(fc) / qbe + vcu) / prc, 2));
    return put(result, fin_shift(FinNum(1) - FinNum(vcu) / prc - FinNum(fc) / sbe, 2));
}

// Sales of 2500 against a break-even of 2000 give 0.2, a fraction that is not shifted to percent.
// Zero sales answer 16.
int bevn_calc_ms_ms(obcd* result, obcd sal, obcd sbe) {
    FinancialDecimalScope decimal;
    return put(result, (FinNum(sal) - sbe) / sal);
}

// An MS of 1 makes the divisor zero and answers 16.
int bevn_calc_ms_sal(obcd* result, obcd ms, obcd sbe) {
    FinancialDecimalScope decimal;
    return put(result, FinNum(sbe) / (FinNum(1) - ms));
}

int bevn_calc_ms_sbe(obcd* result, obcd sal, obcd ms) {
    FinancialDecimalScope decimal;
    return put(result, FinNum(sal) * (FinNum(1) - ms));
}

// Contribution over operating profit. Sales 2500, variable cost 1000 and fixed cost 1000 give 1500
// / 500 = 3; at break-even the divisor is zero.
int bevn_calc_dol_dol(obcd* result, obcd fc, obcd vc, int, obcd sal) {
    FinancialDecimalScope decimal;
    return put(result, (FinNum(sal) - vc) / (FinNum(sal) - vc - fc));
}

// Since FC = margin × (1 - 1/DOL), the margin is 1000 / (2/3) = 1500 and sales are 2500. A DOL of
// 1 or 0 leads to a division by zero.
int bevn_calc_dol_sal(obcd* result, obcd dol, obcd fc, int, obcd vc) {
    FinancialDecimalScope decimal;
    return put(result, FinNum(fc) / (FinNum(1) - FinNum(1) / dol) + vc);
}

int bevn_calc_dol_vc(obcd* result, obcd dol, obcd fc, int, obcd sal) {
    FinancialDecimalScope decimal;
    return put(result, FinNum(sal) - FinNum(fc) / (FinNum(1) - FinNum(1) / dol));
}

// The operating profit is margin / DOL, and the rest of the margin is fixed cost: 1500 - 500 =
// 1000.
int bevn_calc_dol_fc(obcd* result, obcd dol, obcd vc, int, obcd sal) {
    FinancialDecimalScope decimal;
    const FinNum margin = FinNum(sal) - vc;
    return put(result, margin - margin / dol);
}

// EBIT 500 with interest 100 gives 500 / 400 = 1.25.
int bevn_calc_dfl_dfl(obcd* result, obcd itr, obcd ebit) {
    FinancialDecimalScope decimal;
    return put(result, FinNum(ebit) / (FinNum(ebit) - itr));
}

int bevn_calc_dfl_itr(obcd* result, obcd dfl, obcd ebit) {
    FinancialDecimalScope decimal;
    return put(result, (FinNum(dfl) - 1) * ebit / dfl);
}

// Inverts the same relation: 1.25 × 100 / 0.25 = 500. A DFL of 1 has no solution here and answers
// 16.
int bevn_calc_dfl_eit(obcd* result, obcd dfl, obcd itr) {
    FinancialDecimalScope decimal;
    return put(result, FinNum(dfl) * itr / (FinNum(dfl) - 1));
}

// Equals DOL × DFL: 1500 / (1500 - 1000 - 100) = 3.75 = 3 × 1.25.
int bevn_calc_dcl_dcl(obcd* result, obcd sal, obcd fc, obcd itr, obcd vc) {
    FinancialDecimalScope decimal;
    return put(result, (FinNum(sal) - vc) / (FinNum(sal) - vc - fc - itr));
}

// Margin / DCL is the profit after interest, 1500 / 3.75 = 400, so interest is 500 - 400 = 100.
int bevn_calc_dcl_itr(obcd* result, obcd dcl, obcd fc, obcd vc, obcd sal) {
    return put(result, (FinNum(sal) - vc - fc) - (FinNum(sal) - vc) / dcl);
}

int bevn_calc_dcl_fc(obcd* result, obcd dcl, obcd itr, obcd sal, obcd vc) {
    return put(result, (FinNum(sal) - vc - itr) - (FinNum(sal) - vc) / dcl);
}

int bevn_calc_dcl_sal(obcd* result, obcd dcl, obcd fc, obcd itr, obcd vc) {
    return put(result, (FinNum(dcl) * (FinNum(itr) + vc + fc) - vc) / (FinNum(dcl) - 1));
}

// Collected the same way for the variable cost: (3.75 × 1400 - 2500) / 2.75 = 1000.
int bevn_calc_dcl_vc(obcd* result, obcd dcl, obcd fc, obcd itr, obcd sal) {
    return put(result, (FinNum(dcl) * (FinNum(sal) - fc - itr) - sal) / (FinNum(dcl) - 1));
}

// Each selector reads just its own two operands, so the others may hold anything.
int bevn_calc_qty_main(int selector, obcd* result, obcd prc, obcd qty, obcd sal, obcd vc, obcd vcu) {
    preset(result);
    switch (selector) {
    case kQtySal: return put(result, FinNum(prc) * qty);
    case kQtyPrc: return put(result, FinNum(sal) / qty);
    case kQtyVc: return put(result, FinNum(vcu) * qty);
    case kQtyVcu: return put(result, FinNum(vc) / qty);
    case kQtyQtyFromSales: return put(result, FinNum(sal) / prc);
    default: return put(result, FinNum(vc) / vcu);
    }
}
