// Cash flows at a discount rate (net present value, internal rate of
// return, payback period, net future value) and the amortisation of a loan
// payment by payment.
#pragma once

#include <cstdint>

#include "apps/financial/FinancialArithmetic.h"

// Selector 0x31 NPV, 0x32 IRR, 0x33 PBP, 0x34 NFV over count flows, the
// first at time 0. Answers 0 when a result was computed (or a break was
// seen, error 1 in the result), else the error number put in the result.
int cash_calc_main(int selector, obcd* result, obcd rate, uint16_t count, const obcd* cashFlows);

// Selector 0x41 the balance after payment PM2, 0x42 the interest and 0x43
// the principal of payment PM1, 0x44 and 0x45 their sums over PM1..PM2.
// Answers 0, or the error number put in the result by the argument checks.
int amort_calc_main(int selector, obcd* result, obcd pm1, obcd pm2, obcd perYear, obcd compounds, int timing,
                    obcd rate, obcd pv, obcd pmt);
