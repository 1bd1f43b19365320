/*
 * Computes one year of a depreciation schedule by running through the schedule from its first
 * year, since some methods need the value left by the year before. make_table checks the inputs
 * and gives the number of schedule years, depr_year gives the amount for one year, and
 * depr_calc_main keeps the remaining value and stores the requested year. The last year has no
 * formula: it takes whatever is left, so the amounts add up to PV - FV.
 */
#include "apps/financial/FinancialDepreciation.h"

#include <initializer_list>

#include "numbers/Cal.h"

namespace {

struct DeprInput {
    int selector;
    FinNum n, rate, pv, fv, months;
};

// The years of the schedule, or 0 when an input is out of range.
int make_table(const DeprInput& in, obcd j, int* year) {
    int months = 0, years = 0;
    if (!fin_is_whole(in.months.v) || size_chk(in.months.v, 1, 12, &months)) return 0;
    // A short first year adds a schedule year, so n stops at 254 there and the count never passes
    // 255. With n = 5 and 6 months the count is 6.
    if (!fin_is_whole(in.n.v) || size_chk(in.n.v, 1, months == 12 ? 255 : 254, &years)) return 0;
    if (fin_is_negative(in.rate.v) || fin_is_negative(in.pv.v) || fin_is_negative(in.fv.v)) return 0;
    const int count = months == 12 ? years : years + 1;
    if (!fin_is_whole(j) || size_chk(j, 1, count, year)) return 0;
    obcd pv = in.pv.v, fv = in.fv.v;
    if (Cal_comp_OBCD(&pv, &fv) == RLT) return 0;
    return count;
}

FinNum depr_at_most(FinNum d, FinNum limit) {
    return Cal_comp_OBCD(&d.v, &limit.v) == RGT ? limit : d;
}

// The depreciation of year i (i < count) of the method, R the value still
// to depreciate before it.
FinNum depr_year(const DeprInput& in, int i, FinNum remaining) {
    // base is the whole amount to depreciate, and part is the fraction of a year in the first
    // year, 0.5 for 6 months.
    const FinNum base = in.pv - in.fv;
    const FinNum part = in.months / 12;
    switch (in.selector) {
    case 0x81: { // depr_calc_sl
        const FinNum a = base / in.n;
        return i == 1 ? a * part : a;
    }
    case 0x82: { // depr_calc_fp
        const FinNum r = fin_shift(in.rate, -2);
        // The rate applies to the book value, which is remaining plus FV. With PV 1000, FV 100 and
        // 25 percent over full years, year 1 gives 250 and year 2 gives (650 + 100) × 0.25 =
        // 187.5. Only year 1 is capped here; the caller caps the later ones.
        return i == 1 ? depr_at_most(in.pv * r * part, base) : (remaining + in.fv) * r;
    }
    case 0x83: { // depr_calc_syd
        const FinNum digits = (FinNum(1) + in.n) * in.n / 2;
        const FinNum first = in.n / digits * part * base;
        if (i == 1) return first;
        const FinNum left = in.n - part;
        const FinNum whole = fin_int(left);
        // Sum of the digits for a life that may end in a fraction. For n = 5 and 6 months, left is
        // 4.5 and the sum is 5 × (4 + 1) / 2 = 12.5. With a base of 900, year 1 takes 150 and year
        // 2 takes 4.5 / 12.5 × 750 = 270.
        const FinNum leftDigits = (whole + 1) * (whole + FinNum(2) * fin_frac(left)) / 2;
        return (left - FinNum(i) + 2) / leftDigits * (base - first);
    }
    default: { // depr_calc_db
        const FinNum r = fin_shift(in.rate, -2) / in.n;
        return i == 1 ? depr_at_most(in.pv * r * part, base) : (remaining + in.fv) * r;
    }
    }
}

} // namespace

int depr_calc_main(int selector, obcd* depreciation, obcd* rdv, obcd* third, obcd n, obcd rate, obcd pv, obcd fv,
                   obcd j, obcd firstYearMonths) {
    FinancialDecimalScope decimal;
    // Both start as errors, so a rejected input only has depreciation left to mark.
    Cal_seterr_OBCD(rdv, fin::kFail);
    Cal_seterr_OBCD(third, fin::kFail);
    const DeprInput in{selector, n, rate, pv, fv, firstYearMonths};
    int year = 0;
    const int count = selector >= 0x81 && selector <= 0x84 ? make_table(in, j, &year) : 0;
    if (count == 0) {
        Cal_seterr_OBCD(depreciation, fin::kFail);
        return fin::kFail;
    }
    if (count == 1) {
        FinNum d = in.pv - in.fv;
        Cal_fxmarume_OBCD(&d.v);
        *depreciation = d.v;
        *rdv = int2OBCD(0);
    } else {
        FinNum remaining = in.pv - in.fv;
        bool exhausted = false;
        for (int i = 1; i < count; ++i) {
            FinNum d = 0;
            if (!exhausted) {
                d = depr_year(in, i, remaining);
                const FinNum next = remaining - d;
                // The year would take more than is left, so it takes the rest and later years get
                // 0. With 25 left and a computed 62.5, the year's amount is 25.
                if (fin_is_negative(next.v)) {
                    d = remaining;
                    remaining = 0;
                    exhausted = true;
                } else {
                    remaining = next;
                }
            }
            if (i == year) {
                *depreciation = d.v;
                *rdv = remaining.v;
            }
            // A break replaces all three results, even when the requested year has already been
            // stored.
            if (ACBREAKCHK()) {
                for (obcd* r : {depreciation, rdv, third}) Cal_seterr_OBCD(r, fin::kErrBreak);
                return fin::kErrBreak;
            }
        }
        if (year == count) {
            *depreciation = exhausted ? int2OBCD(0) : remaining.v;
            *rdv = int2OBCD(0);
        }
    }
    *third = j;
    return 0;
}
