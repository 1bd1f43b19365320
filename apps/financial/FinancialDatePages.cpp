/*
 * Lays out and solves the day count page and the bond page. Each constructor places the fields,
 * the catalogues list the rows and settings, and SolveFor reads the inputs, refuses those the page
 * cannot work with, calls the calendar or bond engine and passes the outcome to Answer. SolveFor
 * returns 0 when there is no answer and leaves value alone on the refusals made here. Results
 * beyond the one asked for go to their own fields through SetAnswer, after the main calculation
 * has succeeded.
 */
#include "apps/financial/FinancialDatePages.h"

#include <initializer_list>

#include "apps/financial/FinancialArithmetic.h"
#include "apps/financial/FinancialBonds.h"
#include "apps/financial/FinancialCalculationPages.h"
#include "apps/financial/FinancialDays.h"

using namespace finfield;

namespace {

constexpr int kDpNo360 = 2136, kDpDayCountRange = 2172;
constexpr int kDpRdvForPrice = 2151, kDpCpnForPrice = 2152, kDpYieldWithCoupon = 2153, kDpYieldNoCoupon = 2154;
constexpr int kDpM1 = 27, kDpD1 = 28, kDpY1 = 29, kDpM2 = 30, kDpD2 = 31, kDpY2 = 32;

// The date parts of both dates in the three orders of flag 7, then the
// page's own rows.
#define DP_DATES_MDY {kDpM1, 1772, 2085}, {kDpD1, 0, 2086}, {kDpY1, 0, YEAR}, {kDpM2, 1773, 2085}, {kDpD2, 0, 2086}, {kDpY2, 0, YEAR}
#define DP_DATES_DMY {kDpD1, 0, 2086}, {kDpM1, 1772, 2085}, {kDpY1, 0, YEAR}, {kDpD2, 0, 2086}, {kDpM2, 1773, 2085}, {kDpY2, 0, YEAR}
#define DP_DATES_YMD {kDpY1, 0, YEAR}, {kDpM1, 1772, 2085}, {kDpD1, 0, 2086}, {kDpY2, 0, YEAR}, {kDpM2, 1773, 2085}, {kDpD2, 0, 2086}

// Returns 0 so that a caller can set the message and leave SolveFor without an answer in one
// return statement.
int DpRefuse(FinancialCompletion& completion, int message) {
    completion.OverrideError(message);
    return 0;
}

} // namespace

// Day count.

FinancialDaysCalculationTabPage::FinancialDaysCalculationTabPage(FinancialDocument* document, const KitRect& rect)
    : FinancialCalenderTabPage(document, rect, 6) {
    AddDateField(kDpM1, kDpD1, kDpY1, kSeparators1, false);
    AddDateField(kDpM2, kDpD2, kDpY2, kSeparators2, false);
    AddField(Days, true, true);
    cursor = static_cast<short>(cursor + 1);
    AddFormula(D2FromD1);
    AddFormula(D1FromD2);
    Finalize();
}

const FinancialInfo::FieldInfo* FinancialDaysCalculationTabPage::GetFieldInfo() {
// The date row macros leave YEAR open and take the value in force where they are expanded. Each
// page therefore defines it just before its tables and removes it after them: 2277 here, 2087 on
// the bond page.
#define YEAR 2277
    // The tables are static because a pointer to one is returned. All three hold the same field
    // ids and differ only in the order of the date rows, so SolveFor does not depend on the date
    // order. The row with id -1 closes each table.
    static const FieldInfo mdy[] = {DP_DATES_MDY, {Days, 1774, 1830}, {D2FromD1, 1775, 0}, {D1FromD2, 1776, 0}, {-1, 0, 0}};
    static const FieldInfo dmy[] = {DP_DATES_DMY, {Days, 1774, 1830}, {D2FromD1, 1775, 0}, {D1FromD2, 1776, 0}, {-1, 0, 0}};
    static const FieldInfo ymd[] = {DP_DATES_YMD, {Days, 1774, 1830}, {D2FromD1, 1775, 0}, {D1FromD2, 1776, 0}, {-1, 0, 0}};
#undef YEAR
    return CatalogueForOrder(mdy, dmy, ymd);
}

const FinancialInfo::SettingsInfo* FinancialDaysCalculationTabPage::GetSettingsInfo() {
    static const SettingsInfo catalogue[] = {Setting(1), kSettingsEnd};
    return catalogue;
}

// Days is the difference of the two dates. The two formula rows instead take one date and Days and
// fill in the three fields of the other date, so a single request changes several fields.
int FinancialDaysCalculationTabPage::SolveFor(FinancialCompletion& c, int id, obcd* value) {
    int m1 = 0, d1 = 0, y1 = 0, m2 = 0, d2 = 0, y2 = 0;
    const int basis = GetFlag(1);
    if (id == Days) {
        if (!GetD1(c, &m1, &d1, &y1) || !GetD2(c, &m2, &d2, &y2))
            return 0;
        obcd r{};
        days_calc_prd(&r, y1, m1, d1, y2, m2, d2, basis);
        return Answer(c, r, value);
    }
    if (id != D2FromD1 && id != D1FromD2)
        return 0;
    // Tested before any input is read, so on the 360-day basis the formulas give this message even
    // when the date or Days is missing.
    if (basis == fin::kDays360)
        return DpRefuse(c, kDpNo360);
    const bool forward = id == D2FromD1;
    obcd days{};
    if (forward ? !GetD1(c, &m1, &d1, &y1) : !GetD2(c, &m2, &d2, &y2))
        return 0;
    if (!Need(c, Days, &days))
        return 0;
    // The selectors 114 and 115 are 0x72 and 0x73: the first moves date 1 forward into date 2, the
    // second moves date 2 back into date 1. Every nonzero status becomes the same range message,
    // be it a fractional count or a date past the calendar.
    if (days_calc_addDsubD(forward ? 114 : 115, basis, &y1, &m1, &d1, &y2, &m2, &d2, days) != 0)
        return DpRefuse(c, kDpDayCountRange);
    // Pairs each field id with its new part, for the computed date only; the date the user entered
    // is not rewritten.
    const int shown[3][2] = {{forward ? kDpM2 : kDpM1, forward ? m2 : m1},
                             {forward ? kDpD2 : kDpD1, forward ? d2 : d1},
                             {forward ? kDpY2 : kDpY1, forward ? y2 : y1}};
    for (const auto& part : shown)
        SetAnswer(part[0], int2OBCD(part[1]), false);
    c.Finished();
    // The dates are shown; the formula row has no field of its own.
    *value = int2OBCD(0);
    return 1;
}

// Bond price and yield.

FinancialBondCalculationTabPage::FinancialBondCalculationTabPage(FinancialDocument* document, const KitRect& rect)
    : FinancialCalenderTabPage(document, rect, 8) {
    AddDateField(kDpM1, kDpD1, kDpY1, kSeparators1, true);
    AddDateField(kDpM2, kDpD2, kDpY2, kSeparators2, true);
    for (int id : {N, RDV, CPN})
        AddField(id, false, false);
    AddField(PRC, true, false);
    AddField(YLD, true, false);
    AddField(INT, false, false);
    AddField(Cost, false, false);
    Finalize();
}

const FinancialInfo::FieldInfo* FinancialBondCalculationTabPage::GetFieldInfo() {
#define YEAR 2087
#define DP_BOND_ROWS                                                                                                   \
    {N, 1746, 2196}, {RDV, 1783, 2089}, {CPN, 1784, 1840}, {PRC, 1785, 1841}, {YLD, 1786, 1842}, {INT, 1763, 2090},   \
        {Cost, 1769, 2091}, {-1, 0, 0}
    static const FieldInfo mdy[] = {DP_DATES_MDY, DP_BOND_ROWS};
    static const FieldInfo dmy[] = {DP_DATES_DMY, DP_BOND_ROWS};
    static const FieldInfo ymd[] = {DP_DATES_YMD, DP_BOND_ROWS};
#undef DP_BOND_ROWS
#undef YEAR
    return CatalogueForOrder(mdy, dmy, ymd);
}

const FinancialInfo::SettingsInfo* FinancialBondCalculationTabPage::GetSettingsInfo() {
    static const SettingsInfo catalogue[] = {Setting(1), Setting(3), Setting(4), kSettingsEnd};
    return catalogue;
}

// PRC and YLD are each solved from the other, together with RDV, CPN and either N or the two
// dates.
int FinancialBondCalculationTabPage::SolveFor(FinancialCompletion& c, int id, obcd* value) {
    if (id != PRC && id != YLD)
        return 0;
    obcd rdv{}, cpn{}, n = int2OBCD(0), given{};
    if (!Need(c, RDV, &rdv) || !Need(c, CPN, &cpn))
        return 0;
    int m1 = 0, d1 = 0, y1 = 0, m2 = 0, d2 = 0, y2 = 0;
    // In term mode only N is read and the date parts stay 0; in date mode only the dates are read
    // and n stays 0. The engine gets both sets along with the term flag, so the flag must match
    // the set that was filled.
    const bool term = GetFlag(4) == fin::kIntervalTerm;
    if (term ? !Need(c, N, &n) : !(GetD1(c, &m1, &d1, &y1) && GetD2(c, &m2, &d2, &y2)))
        return 0;
    // given holds the yield when the price is wanted and the price when the yield is wanted.
    if (!Need(c, id == PRC ? YLD : PRC, &given))
        return 0;
    const int semi = GetFlag(3), basis = GetFlag(1);
    obcd r{};
    if (id == PRC) {
        if (fin_is_negative(rdv))
            return DpRefuse(c, kDpRdvForPrice);
        if (fin_is_negative(cpn))
            return DpRefuse(c, kDpCpnForPrice);
        obcd accrued{}, cost{};
        bond_calc_prc(&r, &accrued, &cost, rdv, y1, cpn, given, n, m1, d1, y2, m2, d2, semi, term, basis);
        // INT and Cost come from the same engine call as the price, so they are shown only once
        // the price has been accepted.
        if (!Answer(c, r, value))
            return 0;
        SetAnswer(INT, accrued, false);
        SetAnswer(Cost, cost, false);
        return 1;
    }
    // Money paid and money received must have opposite signs. With a positive coupon, RDV 100 and
    // PRC -95 pass while PRC 95 is refused; a price of 0 also passes this test.
    if (fin_is_positive(cpn) && (fin_is_negative(rdv) || fin_is_positive(given)))
        return DpRefuse(c, kDpYieldWithCoupon);
    // Without a coupon the redemption is the only receipt, so the test is stricter: RDV must be
    // above 0 and PRC below 0, and a zero in either is refused.
    if (fin_is_zero(cpn) && !(fin_is_positive(rdv) && fin_is_negative(given)))
        return DpRefuse(c, kDpYieldNoCoupon);
    bond_calc_yld(&r, rdv, cpn, y1, given, n, m1, d1, y2, m2, d2, semi, term, basis);
    return Answer(c, r, value);
}
