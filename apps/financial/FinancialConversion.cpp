/*
 * Converts between nominal and effective interest rates and between cost, selling price and
 * margin. Each function stores its result through cv_answer, which returns 0 or the error number
 * that the result carries.
 */
#include "apps/financial/FinancialConversion.h"

#include "numbers/Cal.h"

namespace {

int cv_answer(obcd* result, FinNum value) {
    *result = value.v;
    return Cal_jdata_OBC(&value.v) == CERR ? Cal_werror_OBC(&value.v) : 0;
}

} // namespace

int conv_calc_eff(obcd* result, obcd apr, obcd n) {
    FinancialDecimalScope decimal;
    // Through log10(1 + x) and 10^y - 1, so a small rate keeps its digits.
    FinNum y = fin_log1(fin_shift(FinNum(apr) / FinNum(n), -2)) * FinNum(n);
    // An APR of 12 with n = 12 becomes 1.01^12 - 1 here, and the answer is about 12.68.
    Cal_financ_exp10_OBCD(&y.v);
    return cv_answer(result, fin_shift(y, 2));
}

int conv_calc_apr(obcd* result, obcd eff, obcd n) {
    FinancialDecimalScope decimal;
    FinNum y = fin_log1(fin_shift(eff, -2)) / FinNum(n);
    Cal_financ_exp10_OBCD(&y.v);
    return cv_answer(result, fin_shift(y, 2) * FinNum(n));
}

int cost_calc_cst(obcd* result, obcd margin, obcd sell) {
    FinancialDecimalScope decimal;
    return cv_answer(result, FinNum(sell) * (FinNum(1) - fin_shift(margin, -2)));
}

int cost_calc_sel(obcd* result, obcd cost, obcd margin) {
    FinancialDecimalScope decimal;
    return cv_answer(result, FinNum(cost) / (FinNum(1) - fin_shift(margin, -2)));
}

// The margin is a share of the selling price, not of the cost: cost 80 and price 100 give 20, not
// 25.
int cost_calc_mrg(obcd* result, obcd cost, obcd sell) {
    FinancialDecimalScope decimal;
    return cv_answer(result, fin_shift(FinNum(1) - FinNum(cost) / FinNum(sell), 2));
}
