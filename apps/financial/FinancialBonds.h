// Bond price from the yield (with the accrued interest and their sum) and
// the yield from the price. The remaining life is a number of coupons (term
// mode) or the settlement and redemption dates (date mode); coupons are
// annual or semi-annual; days count on the 365- or the 360-day basis.
// RDV is per 100 of face value; the price is entered negative (paid).
#pragma once

#include "apps/financial/FinancialArithmetic.h"

// The coupon period around the settlement date: A days since the previous
// coupon, B days to the next, D days in the period, N coupons left up to
// and including redemption, and the days from settlement to redemption.
// Answers 0, 1 on a break, 15 for a year outside 1902..2097, 16 for a
// month or day no calendar has.
int bond_days_abc(obcd* a, obcd* b, obcd* d, obcd* n, obcd* totalDays, int y1, int m1, int d1, int y2, int m2,
                  int d2, int basis, int ignored, int semi);

// PRC, INT and CST (PRC + INT) from YLD. Answers 0, 1 on a break, 15 from
// the day count (results left Can't Solve!), 16 or 43 for argument faults;
// a yield that is an error value gives its error.
int bond_calc_prc(obcd* prc, obcd* accrued, obcd* cst, obcd rdv, int settlementYear, obcd cpn, obcd yld, obcd n,
                  int settlementMonth, int settlementDay, int redemptionYear, int redemptionMonth, int redemptionDay,
                  int semi, int term, int basis);

// YLD from PRC, by Newton's method when more than one coupon is left.
// Answers as the price.
int bond_calc_yld(obcd* yld, obcd rdv, obcd cpn, int settlementYear, obcd prc, obcd n, int settlementMonth,
                  int settlementDay, int redemptionYear, int redemptionMonth, int redemptionDay, int semi, int term,
                  int basis);
