// Calendar arithmetic of the financial engine on 1 January 1901 ..
// 31 December 2099, where a year divisible by 4 is a leap year: days
// between two dates on the 365-day or the 360-day basis, and a date moved
// by a number of days. Dates are year, month (1..12), day.
#pragma once

#include "apps/financial/FinancialArithmetic.h"

// The first and last day the calendar holds, as serial numbers.
constexpr int kFinFirstSerial = 1;
constexpr int kFinLastSerial = 72684;

// A year of 1901..2099, a month of 1..12 and a day within that month.
bool fin_valid_date(int year, int month, int day);

// Days from the first date to the second (negative when the second is
// earlier); basis 1 is the 360-day year. A date outside the calendar gives
// Domain. Answers result.
obcd* days_calc_prd(obcd* result, int y1, int m1, int d1, int y2, int m2, int d2, int basis);

// Selector 0x72 sets the second date to the first plus days; any other sets
// the first date to the second less days. Answers 0; 16 when the date it
// starts from is outside the calendar; 15 on the 360-day basis, for a
// fractional count or a date past the calendar. The dates are untouched on
// failure.
int days_calc_addDsubD(int selector, int basis, int* y1, int* m1, int* d1, int* y2, int* m2, int* d2, obcd days);

// The serial number of a date on the basis: 1 January 1901 is 1 on the
// 365-day basis; 360 × (Y - 1901) + 30 × (M - 1) + D on the 360-day one.
void day2all_auto(int year, int month, int day, obcd* serial, int basis);

// The length of month M ignoring leap years (31 for M > 11).
void set_month_day(int month, int* days);
// The length of a month of 1..12 in a year.
int fin_month_length(int year, int month);

// The same counts as plain integers for the bond day counts, which walk
// coupon dates the checks above would refuse (30 February on the 360-day
// basis).
long fin_serial365(int year, int month, int day);
long fin_serial360(int year, int month, int day);
// Days between two dates on the 360-day basis, any day of 1..31 taken.
long fin_days360(int y1, int m1, int d1, int y2, int m2, int d2);
// The last day of February.
int fin_february_end(int year);
