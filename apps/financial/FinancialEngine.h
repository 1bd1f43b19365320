// The financial application's calculations: simple and compound interest,
// cash flows, amortization, interest conversion, cost and margin, day
// counts, depreciation, bonds, break-even and leverage. Each writes its
// results and returns 0 or an error number (16 Domain for an input outside
// the calculation's range, 43 for a non-integer count). Money paid out is
// negative, money received positive.
#pragma once

struct FinancialRequest;
struct obcd;

namespace fin {

// Settings as the set-up flags hold them.
constexpr int kPaymentEnd = 0, kPaymentBegin = 1;
constexpr int kDays365 = 0, kDays360 = 1;
constexpr int kAnnual = 0, kSemiAnnual = 1;
constexpr int kIntervalDate = 0, kIntervalTerm = 1;
constexpr int kProfitAmount = 0, kProfitRatio = 1;
constexpr int kQuantity = 0, kSales = 1;
// How a non-integer number of periods treats its fractional first period.
constexpr int kOddCompound = 0, kOddSimple = 1, kOddOff = 2;

} // namespace fin

// Simple interest (negative of the interest earned) and future value.
int simp_calc_si(double* result, double days, double rate, int dayBasis, double pv);
int simp_calc_sfv(double* result, double days, double rate, int dayBasis, double pv);
// Compound interest; selector 33-38 solves N, I%, PV, PMT, FV or the rate
// per payment period (in percent).
int comp_calc_main(int selector, double* result, double n, double rate, double pv, double pmt, double fv,
                   double perYear, double compoundsPerYear, int timing, int oddPeriod);
// Cash flows (flows[0] at time 0); selector 49-52: NPV, IRR, PBP, NFV.
int cash_calc_main(int selector, double* result, double rate, int count, const double* flows);
// Amortization between payments pm1 and pm2; selector 65-69: balance after
// pm2, interest and principal of payment pm1, their sums over pm1..pm2.
int amort_calc_main(int selector, double* result, double pm1, double pm2, double rate, double pv, double pmt,
                    double perYear, double compoundsPerYear, int timing);
int conv_calc_eff(double* result, double rate, double n);
int conv_calc_apr(double* result, double rate, double n);
int cost_calc_cst(double* result, double sell, double margin);
int cost_calc_sel(double* result, double cost, double margin);
int cost_calc_mrg(double* result, double cost, double sell);
// Days from date 1 to date 2 (actual days, or 30-day months on the 360-day
// basis).
int days_calc_prd(double* result, int y1, int m1, int d1, int y2, int m2, int d2, int dayBasis);
// Selector 114 moves date 1 forward into date 2, 115 date 2 back into date 1.
int days_calc_addDsubD(int selector, int dayBasis, int* date1, int* date2, double days);
// Selector 129-132: straight-line, fixed-percentage, sum-of-the-years'-
// digits, declining-balance. Results: depreciation of year j, the value
// still to depreciate after it, the book value after it.
int depr_calc_main(int selector, double* results, double n, double rate, double pv, double fv, double j,
                   double firstYearMonths);
// Bond price from the yield: price, accrued interest, their sum; the yield
// from the price. Dates as year, month, day.
int bond_calc_prc(double* results, const int* settlement, const int* redemption, double n, double rdv, double cpn,
                  double yld, int dayBasis, int frequency, int interval);
int bond_calc_yld(double* result, const int* settlement, const int* redemption, double n, double rdv, double cpn,
                  double prc, int dayBasis, int frequency, int interval);
// Break-even (values PRC, VCU, FC, PRF, QBE, SBE, r%), margin of safety
// (SAL, SBE, MOS), operating (SAL, VC, FC, DOL), financial (EIT, ITR, DFL)
// and combined leverage (SAL, VC, FC, ITR, DCL): the value of position sub.
int bevn_calc_main(int group, int sub, double* result, const double* values, int profitMode, int breakEvenMode);

// The CAS's finCalc request on the engine: results[0..2].
int FinancialCalculate(const FinancialRequest& request, obcd* results);
