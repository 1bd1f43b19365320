/*
 * Turns dates into serial day numbers and back, so that a difference is a subtraction and a moved
 * date is an addition followed by the reverse conversion. The two entry points, days_calc_prd and
 * days_calc_addDsubD, validate their dates first; the plain integer helpers do not check their
 * input. Only the 365-day serial can be turned back into a date.
 */
#include "apps/financial/FinancialDays.h"

#include <utility>

#include "numbers/Cal.h"

namespace {

// Enough for 1901 to 2099: the only century year in that range is 2000, which is a leap year.
bool fd_leap(int year) { return year % 4 == 0; }

// Serial back to a date: whole 100-, 10- and 1-year steps in hundredths of
// a day, the day of the year rounded up, then the months.
void fd_from_serial(long serial, int* year, int* month, int* day) {
    long f = 100 * serial;
    int y = 1901;
    for (const auto& [step, years] : {std::pair{3652500L, 100}, std::pair{365250L, 10}, std::pair{36525L, 1}}) {
        // The comparison is strict so that the last day of a leap year stays in its year. Serial
        // 1461 gives 146100, three one-year steps leave 36525 in 1904, and that rounds up to day
        // 366, 31 December. With >= it would fall into 1905 as day 0.
        while (f > step) {
            f -= step;
            y += years;
        }
    }
    int left = static_cast<int>((f + 99) / 100);
    int m = 1;
    while (m < 12 && left > fin_month_length(y, m)) {
        left -= fin_month_length(y, m);
        ++m;
    }
    *year = y;
    *month = m;
    *day = left;
}

} // namespace

bool fin_valid_date(int year, int month, int day) {
    // The month is tested before its length is looked up.
    if (year < 1901 || year > 2099 || month < 1 || month > 12) return false;
    return day >= 1 && day <= fin_month_length(year, month);
}

int fin_month_length(int year, int month) {
    int days = 31;
    set_month_day(month, &days);
    return month == 2 && fd_leap(year) ? 29 : days;
}

long fin_days360(int y1, int m1, int d1, int y2, int m2, int d2) {
    // Month ends count as the 30th, February's end included.
    if (m1 == 2 && d1 >= fin_february_end(y1)) {
        if (m2 == 2 && d2 >= fin_february_end(y2)) d2 = 30;
        // Must come before the test of d2 below, which relies on the adjusted d1: from 28 February
        // to 31 March 1901 both days become 30 and the count is 30.
        d1 = 30;
    }
    // The 31st is cut to 30 only when the first date is itself at a month end. 31 January to 31
    // March gives 60 days, but 15 January to 31 March gives 76.
    if (d2 == 31 && d1 >= 30) d2 = 30;
    if (d1 == 31) d1 = 30;
    return fin_serial360(y2, m2, d2) - fin_serial360(y1, m1, d1);
}

int fin_february_end(int year) { return fd_leap(year) ? 29 : 28; }

long fin_serial365(int year, int month, int day) {
    // 365.25 days a year in hundredths; the remainder 75 marks a leap year.
    const long hundredths = 36525L * (year - 1901);
    // Division truncates towards zero, so negative values are lowered by 99 first to round down:
    // for 1900, -36525 becomes -366, not -365.
    long serial = (hundredths >= 0 ? hundredths : hundredths - 99) / 100;
    for (int m = 1; m < month && m <= 12; ++m) serial += fin_month_length(year, m);
    return serial + day;
}

// The day is not capped, so a 31st shares its serial with the 1st of the next month: 31 December
// 1901 and 1 January 1902 are both 361. fin_days360 adjusts month ends before calling this.
long fin_serial360(int year, int month, int day) {
    return (year <= 1901 ? 0L : 360L * (year - 1901)) + 30L * (month - 1) + day;
}

void set_month_day(int month, int* days) {
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11: *days = 30; break;
    case 2: *days = 28; break;
    default: *days = 31; break;
    }
}

void day2all_auto(int year, int month, int day, obcd* serial, int basis) {
    *serial = longint2OBCD(static_cast<int32_t>(basis == fin::kDays360 ? fin_serial360(year, month, day)
                                                                       : fin_serial365(year, month, day)));
}

obcd* days_calc_prd(obcd* result, int y1, int m1, int d1, int y2, int m2, int d2, int basis) {
    if (!fin_valid_date(y1, m1, d1) || !fin_valid_date(y2, m2, d2)) {
        *result = fin_error(fin::kErrDomain);
        return result;
    }
    const long days = basis == fin::kDays360 ? fin_days360(y1, m1, d1, y2, m2, d2)
                                             : fin_serial365(y2, m2, d2) - fin_serial365(y1, m1, d1);
    *result = longint2OBCD(static_cast<int32_t>(days));
    return result;
}

int days_calc_addDsubD(int selector, int basis, int* y1, int* m1, int* d1, int* y2, int* m2, int* d2, obcd days) {
    const bool forward = selector == 0x72;
    const int y = forward ? *y1 : *y2, m = forward ? *m1 : *m2, d = forward ? *d1 : *d2;
    if (!fin_valid_date(y, m, d)) return fin::kErrDomain;
    if (basis == fin::kDays360) return fin::kFail;
    obcd serial;
    day2all_auto(y, m, d, &serial, fin::kDays365);
    if (forward ? Cal_add_OBCD(&serial, &days) : Cal_sub_OBCD(&serial, &days)) return fin::kFail;
    if (!fin_is_whole(serial)) return fin::kFail;
    // The serials pass the 16-bit range, so they are not checked as counts.
    int32_t moved = 0;
    // The range is checked before either date is written, which is what keeps the caller's dates
    // intact on failure.
    if (Cal_tolong_OBC(&serial, &moved) || moved < kFinFirstSerial || moved > kFinLastSerial) return fin::kFail;
    if (forward) fd_from_serial(moved, y2, m2, d2);
    else fd_from_serial(moved, y1, m1, d1);
    return 0;
}
