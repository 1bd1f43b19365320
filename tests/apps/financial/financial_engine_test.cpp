// The financial engine on BCD numbers: the worked values of every family
// to the digits the calculator shows, the errors it reports in band, the
// Newton step, the break test and the arithmetic mode it puts back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FinancialValues.h"
#include "apps/financial/FinancialBonds.h"
#include "apps/financial/FinancialCashFlows.h"
#include "apps/financial/FinancialConversion.h"
#include "apps/financial/FinancialDays.h"
#include "apps/financial/FinancialDepreciation.h"
#include "apps/financial/FinancialInterest.h"
#include "numbers/Primitives.h"

namespace {

using fintest::N;
using fintest::Ten;

// n, I%, PV, PMT, FV, P/Y, C/Y, timing, odd-period mode.
struct Tvm {
    // The first five slots line up with the selectors 0x21 to 0x25, so slot i is the value that
    // selector 0x21 + i solves for. The struct only borrows the texts, so they must outlive it.
    const char* v[7];
    // A row that gives only the seven values means payments at the end of the period and no odd
    // period; timing 1 means payments at the beginning.
    int timing = 0, odd = fin::kOddOff;
};

// The return code is dropped here and in the helpers below, so a failure shows only through the
// error held in the result itself.
obcd Comp(int selector, const Tvm& t) {
    obcd r;
    comp_calc_main(selector, &r, N(t.v[0]), N(t.v[1]), N(t.v[2]), N(t.v[3]), N(t.v[4]), N(t.v[5]), N(t.v[6]),
                   t.timing, t.odd);
    return r;
}

// The rate is passed on for every selector, so rows that solve for IRR give a "0" there. An empty
// list reaches the engine as a count of 0, which the NPV error row relies on.
obcd Cash(int selector, const char* rate, std::vector<const char*> flows) {
    std::vector<obcd> v;
    for (const char* f : flows) v.push_back(N(f));
    obcd r;
    cash_calc_main(selector, &r, N(rate), static_cast<uint16_t>(v.size()), v.data());
    return r;
}

// PM1, PM2, P/Y, C/Y, I%, PV, PMT.
obcd Amort(int selector, std::vector<const char*> a, int timing = 0) {
    // The timing sits in the middle of the engine's list, after C/Y and before I%, so the seven
    // texts are split four and three around it.
    obcd r;
    amort_calc_main(selector, &r, N(a[0]), N(a[1]), N(a[2]), N(a[3]), timing, N(a[4]), N(a[5]), N(a[6]));
    return r;
}

// Depreciation, RDV and the third result of year j.
std::vector<std::string> Depr(int selector, std::vector<const char*> a) {
    // All three results come back as text, so a refused call can be compared as three error texts
    // in the same way as a good one.
    obcd d, rdv, third;
    depr_calc_main(selector, &d, &rdv, &third, N(a[0]), N(a[1]), N(a[2]), N(a[3]), N(a[4]), N(a[5]));
    return {Ten(d), Ten(rdv), Ten(third)};
}

// Basis 0 counts actual days and basis 1 counts a year of 360: 31 January to 31 March 2020 is 60
// on either, but 28 February to 31 March 2003 is 30 on basis 1.
obcd Days(int y1, int m1, int d1, int y2, int m2, int d2, int basis) {
    obcd r;
    days_calc_prd(&r, y1, m1, d1, y2, m2, d2, basis);
    return r;
}

// Term-mode bond price: PRC, INT, CST.
std::vector<std::string> TermPrice(const char* n, const char* rdv, const char* cpn, const char* yld, int semi) {
    // The 1 before the last argument selects term mode, where n is given directly; the dates from
    // 2000-01-01 to 2001-01-01 only fill their places. The first year stands apart from its month
    // and day, between the redemption value and the coupon.
    obcd p, i, c;
    bond_calc_prc(&p, &i, &c, N(rdv), 2000, N(cpn), N(yld), N(n), 1, 1, 2001, 1, 1, semi, 1, 0);
    return {Ten(p), Ten(i), Ten(c)};
}

obcd TermYield(const char* n, const char* rdv, const char* cpn, const char* prc, int semi) {
    // The first year comes after the coupon here, while the price call takes it before the coupon.
    // Swapping the two layouts would put a year where a number belongs.
    obcd y;
    bond_calc_yld(&y, N(rdv), N(cpn), 2000, N(prc), N(n), 1, 1, 2001, 1, 1, semi, 1, 0);
    return y;
}

// The calculation is held as a callable and runs only when the loop reaches its row, which lets
// the break test set its counter before each run.
struct Worked {
    const char* what;
    std::function<obcd()> run;
    const char* shown;
};

} // namespace

// Guards the worked values of every family: each to the ten digits shown.
TEST(FinancialEngine, WorkedValues) {
    // Some rows can be checked by hand. FV over 2.5 periods at 10 % is 1000 × 1.1² × 1.05 = 1270.5
    // with a simple odd period, and 1000 × 1.1^2.5 with a compound one. PMT at 0 % is (1000 - 200)
    // / 10 = 80. PBP is one full period plus 500 / 700 of the next. The balance goes 1000, 910,
    // 819.1, so the interest is 10 + 9.1 and the principal 90 + 90.9. At 1E-20 % the interest
    // vanishes, and n is (2000 - 1000) / 100 = 10.
    const Worked rows[] = {
        {"FV", [] { return Comp(0x25, {{"10", "5", "-1000", "0", "0", "1", "1"}}); }, "1628.894627"},
        {"FV, odd period simple", [] { return Comp(0x25, {{"2.5", "10", "-1000", "0", "0", "1", "1"}, 0, fin::kOddSimple}); }, "1270.5"},
        {"FV, odd period compound", [] { return Comp(0x25, {{"2.5", "10", "-1000", "0", "0", "1", "1"}, 0, fin::kOddCompound}); }, "1269.058706"},
        {"PMT", [] { return Comp(0x24, {{"10", "5", "-1000", "0", "0", "1", "1"}}); }, "129.504575"},
        {"PMT at the beginning", [] { return Comp(0x24, {{"10", "5", "-1000", "0", "0", "1", "1"}, 1}); }, "123.3376904"},
        {"PMT at 0 %", [] { return Comp(0x24, {{"10", "0", "-1000", "0", "200", "1", "1"}}); }, "80"},
        {"PV, monthly", [] { return Comp(0x23, {{"360", "6", "0", "-1199.101050305504", "0", "12", "12"}}); }, "200000"},
        {"n", [] { return Comp(0x21, {{"0", "5", "-1000", "0", "1628.894626777442", "1", "1"}}); }, "10"},
        {"n with payments", [] { return Comp(0x21, {{"0", "6", "200000", "-1199.101050305504", "0", "12", "12"}}); }, "360"},
        {"n at a rate lost in 1 + i", [] { return Comp(0x21, {{"0", "1E-20", "-1000", "-100", "2000", "1", "1"}}); }, "10"},
        {"I% exactly 0", [] { return Comp(0x22, {{"5", "0", "-1000", "0", "1000", "1", "1"}}); }, "0"},
        {"I%", [] { return Comp(0x22, {{"10", "0", "-1000", "0", "1628.894626777442", "1", "1"}}); }, "5"},
        {"I%, monthly payments", [] { return Comp(0x22, {{"360", "0", "200000", "-1199.101050305504", "0", "12", "12"}}); }, "6"},
        {"I%, P/Y 12 C/Y 4, beginning", [] { return Comp(0x22, {{"24", "0", "0", "-100", "2609.147051633139", "12", "4"}, 1}); }, "8"},
        {"SI", [] { obcd r; simp_calc_si(&r, N("360"), N("10"), 1, N("-1000")); return r; }, "100"},
        {"SFV", [] { obcd r; simp_calc_sfv(&r, N("360"), N("10"), 1, N("-1000")); return r; }, "1100"},
        {"NPV", [] { return Cash(0x31, "10", {"-1000", "500", "700"}); }, "33.05785124"},
        {"NFV", [] { return Cash(0x34, "10", {"-1000", "500", "700"}); }, "40"},
        {"PBP at 0 %", [] { return Cash(0x33, "0", {"-1000", "500", "700"}); }, "1.714285714"},
        {"PBP of a first flow not negative", [] { return Cash(0x33, "10", {"0", "500", "-700"}); }, "0"},
        {"IRR", [] { return Cash(0x32, "0", {"-1000", "500", "700"}); }, "12.32124598"},
        {"INT", [] { return Amort(0x42, {"1", "1", "1", "1", "1", "1000", "-100"}); }, "-10"},
        {"PRN", [] { return Amort(0x43, {"1", "1", "1", "1", "1", "1000", "-100"}); }, "-90"},
        {"BAL", [] { return Amort(0x41, {"1", "2", "1", "1", "1", "1000", "-100"}); }, "819.1"},
        {"ΣINT", [] { return Amort(0x44, {"1", "2", "1", "1", "1", "1000", "-100"}); }, "-19.1"},
        {"ΣPRN", [] { return Amort(0x45, {"1", "2", "1", "1", "1", "1000", "-100"}); }, "-180.9"},
        {"INT of the first payment at the beginning", [] { return Amort(0x42, {"1", "1", "1", "1", "1", "1000", "-100"}, 1); }, "0"},
        {"PRN of the first payment at the beginning", [] { return Amort(0x43, {"1", "1", "1", "1", "1", "1000", "-100"}, 1); }, "-100"},
        {"EFF", [] { obcd r; conv_calc_eff(&r, N("12"), N("12")); return r; }, "12.68250301"},
        {"APR", [] { obcd r; conv_calc_apr(&r, N("12.68250301319698"), N("12")); return r; }, "12"},
        {"CST", [] { obcd r; cost_calc_cst(&r, N("25"), N("100")); return r; }, "75"},
        {"SEL", [] { obcd r; cost_calc_sel(&r, N("75"), N("25")); return r; }, "100"},
        {"MRG", [] { obcd r; cost_calc_mrg(&r, N("75"), N("100")); return r; }, "25"},
        {"serial of the last day", [] { obcd r; day2all_auto(2099, 12, 31, &r, 0); return r; }, "72684"},
        {"serial of the first day", [] { obcd r; day2all_auto(1901, 1, 1, &r, 0); return r; }, "1"},
        {"over a leap day", [] { return Days(1904, 2, 28, 1904, 3, 1, 0); }, "2"},
        {"backwards", [] { return Days(2020, 3, 1, 2020, 1, 1, 0); }, "-60"},
        {"360 days, month ends", [] { return Days(2020, 1, 31, 2020, 3, 31, 1); }, "60"},
        {"360 days from the end of February", [] { return Days(2003, 2, 28, 2003, 3, 31, 1); }, "30"},
        {"360 days, February ends", [] { return Days(2003, 2, 28, 2004, 2, 29, 1); }, "360"},
        {"bond price, one coupon", [] { obcd p, i, c; bond_calc_prc(&p, &i, &c, N("100"), 2000, N("5"), N("5"), N("1"), 1, 1, 2001, 1, 1, 0, 1, 0); return p; }, "-100"},
        {"bond yield, ten coupons", [] { return TermYield("10", "100", "5", "-100", 0); }, "5"},
        {"bond yield, one coupon", [] { return TermYield("1", "100", "5", "-100", 0); }, "5"},
        {"bond yield, semi-annual", [] { return TermYield("20", "100", "6", "-96", 1); }, "6.551528514"},
    };
    // The comparison is between texts of ten digits, so a difference further down in the BCD
    // result does not fail a row.
    for (const Worked& w : rows) EXPECT_EQ(Ten(w.run()), w.shown) << w.what;

    // A coupon equal to the yield prices the bond at its redemption value. The price is negative
    // because the buyer pays it, and nothing has accrued in term mode, so CST equals PRC.
    EXPECT_EQ(TermPrice("10", "100", "5", "5", 0), (std::vector<std::string>{"-100", "0", "-100"}));
    // This runs the semi-annual yield row of the table backwards: the ten digits of that yield are
    // enough to bring back the price of -96.
    EXPECT_EQ(TermPrice("20", "100", "6", "6.551528514", 1), (std::vector<std::string>{"-96", "0", "-96"}));
}

// Guards compound interest: each of n, I%, PV, PMT and FV solved from the
// other four gives back the value it was left out of, for either timing,
// differing payment and compounding frequencies and every odd-period mode.
TEST(FinancialEngine, CompoundInterestSolvesEveryUnknownBack) {
    // The rows mix both timings, unequal P/Y and C/Y, negative rates and broken values of n. The
    // 12.5 row keeps the odd period off, so n itself is solved back there too.
    const Tvm rows[] = {
        {{"10", "5", "-1000", "0", "", "1", "1"}},
        {{"360", "6", "200000", "-1199.101050305504", "", "12", "12"}},
        {{"24", "8", "0", "-100", "", "12", "4"}, 1},
        {{"5", "3.5", "-500", "-50", "", "1", "2"}, 1},
        {{"2.5", "10", "-1000", "-100", "", "1", "1"}, 0, fin::kOddCompound},
        {{"2.5", "10", "-1000", "-100", "", "1", "1"}, 0, fin::kOddSimple},
        {{"12.5", "-4", "1000", "-60", "", "1", "1"}, 0, fin::kOddOff},
        {{"7", "-3", "-1000", "120", "", "4", "1"}, 1, fin::kOddCompound},
    };
    for (const Tvm& row : rows) {
        Tvm full = row;
        // FV is solved first, with "0" in its own place, and kept as text because Tvm holds texts.
        // The string must live through the inner loop, since full and each copy of it point into
        // it.
        const std::string fv = bcdtest::T(Comp(0x25, {{row.v[0], row.v[1], row.v[2], row.v[3], "0", row.v[5], row.v[6]},
                                                   row.timing, row.odd}));
        full.v[4] = fv.c_str();
        // The index serves twice: it picks the slot to blank and, added to 0x21, the selector that
        // solves for it.
        for (int unknown = 0; unknown < 5; ++unknown) {
            // n is solved with the odd period off: it has no odd period.
            if (unknown == 0 && row.odd != fin::kOddOff && std::string(row.v[0]).find('.') != std::string::npos) continue;
            // A payment of 0 solves to the rounding left of PV and FV.
            if (unknown == 3 && std::string(row.v[3]) == "0") continue;
            // Each round starts again from the full set, so exactly one value is blanked at a time
            // and the known answer never reaches the engine in its own slot.
            Tvm given = full;
            given.v[unknown] = "0";
            // The expected value also goes through N and Ten, so an FV text with more than ten
            // digits is rounded the same way as the solved one.
            EXPECT_EQ(Ten(Comp(0x21 + unknown, given)), Ten(N(full.v[unknown])))
                << "unknown " << unknown << " of " << row.v[0] << ", " << row.v[1] << ", odd " << row.odd;
        }
    }
}

// Guards the errors the engine reports in band, and that a failure leaves
// the error in the result it answers.
TEST(FinancialEngine, ErrorsInBand) {
    // The number tells the kinds of failure apart: a fraction where a whole number is needed gives
    // 43 (P/Y 0.5), and a whole number out of range gives 16 (0 or 10000). In the IRR rows, flows
    // that are all negative give 16, while a single negative flow followed by zeros gives 27.
    const Worked rows[] = {
        {"P/Y 0.5", [] { return Comp(0x25, {{"10", "5", "-1000", "0", "0", "0.5", "1"}}); }, "err43"},
        {"C/Y 10000", [] { return Comp(0x25, {{"10", "5", "-1000", "0", "0", "1", "10000"}}); }, "err16"},
        {"P/Y 0", [] { return Comp(0x23, {{"10", "5", "0", "-10", "0", "0", "1"}}); }, "err16"},
        {"I% at -100", [] { return Comp(0x25, {{"10", "-100", "-1000", "0", "0", "1", "1"}}); }, "err16"},
        {"I% of all positive", [] { return Comp(0x22, {{"10", "0", "100", "10", "100", "1", "1"}}); }, "err16"},
        {"I% of n 0", [] { return Comp(0x22, {{"0", "0", "-100", "0", "100", "1", "1"}}); }, "err16"},
        {"I% of one negative value", [] { return Comp(0x22, {{"10", "0", "0", "0", "-100", "1", "1"}}); }, "err27"},
        {"n of a balance never reached", [] { return Comp(0x21, {{"0", "5", "-1000", "0", "-2000", "1", "1"}}); }, "err17"},
        {"NPV at -100 %", [] { return Cash(0x31, "-100", {"-1000", "500"}); }, "err16"},
        {"NPV of no flows", [] { return Cash(0x31, "10", {}); }, "err9"},
        {"IRR of one flow", [] { return Cash(0x32, "0", {"-1000"}); }, "err16"},
        {"IRR of flows of one sign", [] { return Cash(0x32, "0", {"-1000", "-5", "-7"}); }, "err16"},
        {"IRR with no sign change", [] { return Cash(0x32, "0", {"-1000", "0", "0"}); }, "err27"},
        {"PBP never reached", [] { return Cash(0x33, "10", {"-1000", "100", "100"}); }, "err27"},
        {"PM1 1.5", [] { return Amort(0x42, {"1.5", "2", "1", "1", "1", "1000", "-100"}); }, "err43"},
        {"PM2 of BAL 10000", [] { return Amort(0x41, {"1", "10000", "1", "1", "1", "1000", "-100"}); }, "err16"},
        {"ΣINT with PM1 = PM2", [] { return Amort(0x44, {"3", "3", "1", "1", "1", "1000", "-100"}); }, "err16"},
        {"C/Y of amortisation 0.5", [] { return Amort(0x41, {"1", "2", "1", "0.5", "1", "1000", "-100"}); }, "err43"},
        {"EFF of n 0", [] { obcd r; conv_calc_eff(&r, N("12"), N("0")); return r; }, "Undefined"},
        {"MRG of a zero price", [] { obcd r; cost_calc_mrg(&r, N("75"), N("0")); return r; }, "Undefined"},
    };
    for (const Worked& w : rows) EXPECT_EQ(Ten(w.run()), w.shown) << w.what;
}

// Guards the calendar: a date moved by days and counted back comes home
// for every day the calendar holds, and its ends are refused.
TEST(FinancialEngine, CalendarRoundTrip) {
    // 1 January 1901 has serial 1, so adding k days must land on serial k + 1. Stopping at k =
    // kFinLastSerial - 1 makes the last landing day the last serial, and k = 0 must give the same
    // day back.
    for (int k = 0; k < kFinLastSerial; ++k) {
        int y1 = 1901, m1 = 1, d1 = 1, y2 = 0, m2 = 0, d2 = 0;
        // Selector 0x72 reads the first date and writes the second. The assertions stop the test
        // at the first bad day instead of reporting every later one.
        ASSERT_EQ(days_calc_addDsubD(0x72, 0, &y1, &m1, &d1, &y2, &m2, &d2, int2OBCD(k)), 0) << k;
        ASSERT_TRUE(fin_valid_date(y2, m2, d2)) << k;
        obcd back;
        day2all_auto(y2, m2, d2, &back, 0);
        ASSERT_EQ(Ten(back), std::to_string(k + 1)) << y2 << "-" << m2 << "-" << d2;
        // The target date starts at zeros, so 1901-01-01 can only appear if selector 0x73 really
        // wrote it; it reads the second date and writes the first.
        int y0 = 0, m0 = 0, d0 = 0;
        ASSERT_EQ(days_calc_addDsubD(0x73, 0, &y0, &m0, &d0, &y2, &m2, &d2, int2OBCD(k)), 0);
        // Packing the date as year, month and day digits compares all three parts at once:
        // 19010101 is 1 January 1901.
        ASSERT_EQ(y0 * 10000 + m0 * 100 + d0, 19010101) << k;
    }
    // The result here is a date in plain integers, which cannot carry an error, so the refusal is
    // read from the return code.
    struct Move {
        int selector, basis, y, m, d;
        const char* days;
        int answer;
    };
    // The code 15 stands for a move that cannot be made: one day past either end, basis 1, a
    // broken number of days or a move far too long. The code 16 stands for a starting date that
    // does not exist or lies outside the calendar, such as 29 February 2021.
    for (const Move& mv : {Move{0x72, 0, 2099, 12, 31, "1", 15}, Move{0x73, 0, 1901, 1, 1, "1", 15},
                           Move{0x72, 1, 2020, 1, 1, "1", 15}, Move{0x72, 0, 2020, 1, 1, "1.5", 15},
                           Move{0x72, 0, 2020, 1, 1, "-100000", 15}, Move{0x72, 0, 2020, 13, 1, "1", 16},
                           Move{0x72, 0, 2021, 2, 29, "1", 16}, Move{0x73, 0, 2100, 1, 1, "1", 16}}) {
        // Both dates start out the same, so the one table serves either direction and any write to
        // the target can be noticed.
        int a[3] = {mv.y, mv.m, mv.d}, b[3] = {mv.y, mv.m, mv.d};
        EXPECT_EQ(days_calc_addDsubD(mv.selector, mv.basis, &a[0], &a[1], &a[2], &b[0], &b[1], &b[2], N(mv.days)),
                  mv.answer)
            << mv.y << "-" << mv.m << "-" << mv.d << " " << mv.days;
        // A refused move must leave both dates as they were, the source as well as the target.
        EXPECT_EQ(a[0] * 10000 + a[1] * 100 + a[2], mv.y * 10000 + mv.m * 100 + mv.d);
        EXPECT_EQ(b[0] * 10000 + b[1] * 100 + b[2], mv.y * 10000 + mv.m * 100 + mv.d);
    }
}

// Guards every date entry: a month outside 1-12, a day outside its month or
// a year outside the calendar is Domain before the month table is read.
TEST(FinancialEngine, DatesOutsideTheCalendarAreRefused) {
    struct Date {
        int y, m, d;
    };
    // Months 0 and 13 sit just outside the range, and the negative values would reach in front of
    // a table if they were used as an index. 29 February fails because 2021 is not a leap year,
    // and 1900 and 2100 are the years next to the calendar's ends.
    const Date bad[] = {{2020, 0, 1}, {2020, 13, 1}, {2020, -40, 1}, {2021, 2, 29}, {2020, 4, 31},
                        {2020, 1, 0}, {2020, 1, -3}, {1900, 6, 1}, {2100, 1, 1}, {-5, 1, 1}};
    for (const Date& x : bad) {
        // Each bad date is tried as the first date on actual days and as the second on the 360-day
        // basis, so both positions and both bases are covered.
        EXPECT_EQ(Ten(Days(x.y, x.m, x.d, 2020, 6, 15, 0)), "err16") << x.y << "/" << x.m << "/" << x.d;
        EXPECT_EQ(Ten(Days(2020, 6, 15, x.y, x.m, x.d, 1)), "err16") << x.y << "/" << x.m << "/" << x.d;
        // The rows for 1900, 2100 and -5 stop here, because the bonds answer 15 for a year out of
        // their range and not the 16 expected below.
        if (x.y < 1902 || x.y > 2097) continue; // the bonds' own range answers first
        obcd p, i, c, y;
        // In date mode the bad date is the settlement date for the price and, in the yield call,
        // the maturity date. Both the return code and the result must report it.
        EXPECT_EQ(bond_calc_prc(&p, &i, &c, N("100"), x.y, N("5"), N("5"), N("1"), x.m, x.d, 2030, 6, 15, 0, 0, 0), 16);
        EXPECT_EQ(Ten(p), "err16");
        EXPECT_EQ(bond_calc_yld(&y, N("100"), N("5"), 2020, N("-100"), N("1"), 6, 15, x.y, x.m, x.d, 1, 0, 1), 16);
        EXPECT_EQ(Ten(y), "err16");
    }
}

// Guards depreciation: the straight-line schedule of a half first year, the
// schedules adding up to PV - FV, and the input checks.
TEST(FinancialEngine, Depreciation) {
    // The columns are depreciation, RDV and the third result, here equal to the year. 1200 over 3
    // years is 400 a year; with 6 months in the first year that year takes 400 × 6 / 12 = 200, and
    // the missing 200 falls into a fourth year.
    const std::vector<std::vector<std::string>> straight = {
        {"200", "1000", "1"}, {"400", "600", "2"}, {"400", "200", "3"}, {"200", "0", "4"}};
    // The text made from j is a temporary, but it lives until the whole assertion has been
    // evaluated, and Depr has turned it into a number by then.
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(Depr(0x81, {"3", "0", "1200", "0", std::to_string(j).c_str(), "6"}), straight[j - 1]) << j;
    // With a life of one year the rate of 10 % does not matter: the only year takes all of 1000 -
    // 100 = 900 and leaves an RDV of 0.
    EXPECT_EQ(Depr(0x82, {"1", "10", "1000", "100", "1", "12"}), (std::vector<std::string>{"900", "0", "1"}));

    for (int method = 0x81; method <= 0x84; ++method)
        for (const char* months : {"12", "7"}) {
            // A full first year ends the schedule in year 5. With 7 months the remaining 5 months
            // spill into year 6, so the loop needs one more round to reach the full amount.
            const int count = std::string(months) == "12" ? 5 : 6;
            obcd total = int2OBCD(0);
            for (int j = 1; j <= count; ++j) {
                obcd d, rdv, third;
                // An assertion is used because after a failure d would hold an error, and adding
                // it up would make every later check of the schedule meaningless.
                ASSERT_EQ(depr_calc_main(method, &d, &rdv, &third, N("5"), N("25"), N("10000"), N("1000"), int2OBCD(j),
                                         N(months)),
                          0);
                // The sum is written into the first operand, so total runs along with the
                // schedule.
                Cal_add_OBC(&total, &d);
                // RDV counts only what is still to be depreciated, without the final value: it
                // starts from 10000 - 1000 = 9000 and not from the purchase price. The subtraction
                // overwrites its first operand, so this starts afresh every year.
                obcd left = N("9000");
                Cal_sub_OBC(&left, &total);
                EXPECT_EQ(Ten(rdv), Ten(left)) << method << " year " << j;
            }
            EXPECT_EQ(Ten(total), "9000") << method << " months " << months;
        }
    // A rate that would pass PV - FV in the first year takes exactly that.
    EXPECT_EQ(Depr(0x82, {"5", "300", "1000", "100", "1", "12"})[0], "900");
    // The first year has already used up the whole 900, so the second has nothing left to take and
    // answers 0, not an error.
    EXPECT_EQ(Depr(0x82, {"5", "300", "1000", "100", "2", "12"})[0], "0");
    // 1000 / 255 = 3.921568627. A life of 255 years is accepted with a full first year, while the
    // first refused row below shows the same life turned down with 6 months, which would need a
    // year 256.
    EXPECT_EQ(Depr(0x81, {"255", "0", "1000", "0", "1", "12"})[0], "3.921568627");
    // A refused input must put the error into all three results, not only into the depreciation.
    const std::vector<std::string> refused = {"err27", "err27", "err27"};
    // The rows break one rule each: year 5 of a schedule that ends in year 4, 13 months, a
    // negative final value, one above the purchase price, a broken life and a broken year. The
    // negative rate is refused although this is the straight-line method.
    for (const std::vector<const char*>& a : std::vector<std::vector<const char*>>{
             {"255", "0", "1000", "0", "1", "6"}, {"3", "0", "1200", "0", "5", "6"}, {"3", "0", "1200", "0", "1", "13"},
             {"3", "0", "1200", "-1", "1", "12"}, {"3", "0", "1200", "1300", "1", "12"}, {"3.5", "0", "1200", "0", "1", "12"},
             {"3", "-5", "1200", "0", "1", "12"}, {"3", "0", "1200", "0", "1.5", "12"}})
        EXPECT_EQ(Depr(0x81, a), refused) << a[0] << " " << a[3] << " " << a[4] << " " << a[5];
}

// Guards the bonds in date mode: the coupon period on either basis, the
// price and yield giving each other back, and the range checks.
TEST(FinancialEngine, BondsOnDates) {
    // The texts a and b are the days from the last coupon to settlement and from settlement to the
    // next coupon, d is the length of that coupon period and n the number of coupons left. In
    // every row a + b = d.
    struct Period {
        int y1, m1, d1, y2, m2, d2, basis, semi;
        const char *a, *b, *d, *n;
    };
    // From 15 May 2020 with coupons on 1 March and 1 September, the 360-day basis gives 74 + 106 =
    // 180 and actual days 75 + 109 = 184. Settling on a coupon date starts a new period with a =
    // 0. A maturity on the last day of February puts the other coupon on the last day of August:
    // 31 August 2020 to 10 January 2021 is 132 days.
    const Period periods[] = {
        {2020, 3, 1, 2020, 9, 1, 1, 1, "0", "180", "180", "1"},
        {2020, 3, 1, 2025, 9, 1, 1, 1, "0", "180", "180", "11"},
        {2020, 5, 15, 2025, 9, 1, 1, 1, "74", "106", "180", "11"},
        {2020, 5, 15, 2025, 9, 1, 1, 0, "254", "106", "360", "6"},
        {2020, 5, 15, 2025, 9, 1, 0, 1, "75", "109", "184", "11"},
        {2020, 9, 1, 2025, 9, 1, 0, 1, "0", "181", "181", "10"},
        {2021, 1, 10, 2024, 2, 29, 0, 1, "132", "49", "181", "7"},
        {2021, 1, 10, 2023, 2, 28, 0, 0, "316", "49", "365", "3"},
    };
    for (const Period& p : periods) {
        obcd a, b, d, n, total;
        // The basis comes before the semi-annual flag here, the reverse of the order in the price
        // and yield calls.
        ASSERT_EQ(bond_days_abc(&a, &b, &d, &n, &total, p.y1, p.m1, p.d1, p.y2, p.m2, p.d2, p.basis, 0, p.semi), 0);
        EXPECT_EQ((std::vector<std::string>{Ten(a), Ten(b), Ten(d), Ten(n)}), (std::vector<std::string>{p.a, p.b, p.d, p.n}))
            << p.y1 << "-" << p.m1 << "-" << p.d1 << " basis " << p.basis << " semi " << p.semi;
    }
    for (int basis : {0, 1})
        for (int semi : {0, 1}) {
            obcd prc, accrued, cst, yld;
            ASSERT_EQ(bond_calc_prc(&prc, &accrued, &cst, N("100"), 2020, N("5"), N("3.2"), N("1"), 5, 15, 2025, 9, 1,
                                    semi, 0, basis),
                      0);
            // The clean price and the accrued interest are both negative, as money paid, and CST
            // is their plain sum. The price is copied first because the addition overwrites its
            // first operand and prc is needed again below.
            obcd sum = prc;
            Cal_add_OBC(&sum, &accrued);
            EXPECT_EQ(Ten(cst), Ten(sum));
            // The price goes back in as the number it is, not as its ten-digit text, so no
            // rounding in between disturbs the yield of 3.2.
            ASSERT_EQ(bond_calc_yld(&yld, N("100"), N("5"), 2020, prc, N("1"), 5, 15, 2025, 9, 1, semi, 0, basis), 0);
            EXPECT_EQ(Ten(yld), "3.2") << "basis " << basis << " semi " << semi;
        }
    // Settled on a coupon date: nothing accrued.
    obcd prc, accrued, cst, yld;
    // 1 September 2020 is itself a coupon date of a bond maturing on 1 September 2025. With coupon
    // and yield both at 5 the price is then exactly the redemption value.
    ASSERT_EQ(bond_calc_prc(&prc, &accrued, &cst, N("100"), 2020, N("5"), N("5"), N("1"), 9, 1, 2025, 9, 1, 1, 0, 0), 0);
    EXPECT_EQ(Ten(accrued), "0");
    EXPECT_EQ(Ten(prc), "-100");
    // The return code and the error in the result are listed apart because they need not be the
    // same number: a year out of range answers 15 but shows err27.
    struct Refused {
        int y1, m1, d1, y2, m2, d2, term;
        const char *n, *yld;
        int answer;
        const char* shown;
    };
    // Settlement after maturity is 16, the years 2098 and 1901 lie just outside the bonds' range,
    // and n must be whole and below 10000 in term mode. An error handed in as the yield comes out
    // unchanged, as code and as result.
    for (const Refused& r : {Refused{2030, 1, 1, 2025, 9, 1, 0, "1", "5", 16, "err16"},
                             Refused{2020, 1, 1, 2098, 1, 1, 0, "1", "5", 15, "err27"},
                             Refused{1901, 1, 1, 2030, 1, 1, 0, "1", "5", 15, "err27"},
                             Refused{2020, 1, 1, 2030, 1, 1, 1, "1.5", "5", 43, "err43"},
                             Refused{2020, 1, 1, 2030, 1, 1, 1, "10000", "5", 16, "err16"},
                             Refused{2020, 1, 1, 2030, 1, 1, 1, "10", "err17", 17, "err17"}}) {
        // The same result variables serve every row, so a price left over from an earlier call
        // would show up as a mismatch.
        EXPECT_EQ(bond_calc_prc(&prc, &accrued, &cst, N("100"), r.y1, N("5"), N(r.yld), N(r.n), r.m1, r.d1, r.y2, r.m2,
                                r.d2, 1, r.term, 0),
                  r.answer)
            << r.y1 << " " << r.y2 << " " << r.n << " " << r.yld;
        EXPECT_EQ(Ten(prc), r.shown);
    }
    // A negative redemption value answers 16 yet shows err27, unlike the reversed dates above,
    // which answer 16 and show err16.
    EXPECT_EQ(bond_calc_prc(&prc, &accrued, &cst, N("-1"), 2020, N("5"), N("5"), N("1"), 1, 1, 2030, 1, 1, 0, 1, 0), 16);
    EXPECT_EQ(Ten(prc), "err27");
    EXPECT_EQ(bond_calc_yld(&yld, N("100"), N("5"), 2020, N("-100"), N("1"), 1, 1, 2098, 1, 1, 0, 0, 0), 15);
    EXPECT_EQ(Ten(yld), "err27");
    // The price must be negative, as money paid out, so a positive price and 0 are both refused.
    for (const char* price : {"100", "0"}) {
        EXPECT_EQ(bond_calc_yld(&yld, N("100"), N("5"), 2020, N(price), N("10"), 1, 1, 2030, 1, 1, 0, 1, 0), 16);
        EXPECT_EQ(Ten(yld), "err27");
    }
    // With neither a redemption value nor a coupon the bond pays nothing back, so no yield can
    // match the price.
    EXPECT_EQ(bond_calc_yld(&yld, N("0"), N("0"), 2020, N("-100"), N("10"), 1, 1, 2030, 1, 1, 0, 1, 0), 16);
}

// Guards the Newton step: convergence on a zero or a small step, the limit
// of -100 %, and the best iterate kept when the steps run out.
TEST(FinancialEngine, NewtonStep) {
    struct Step {
        const char *rate, *f, *fDash;
        int iterations, answer;
        const char *result, *rateAfter;
    };
    // Answer 0 means converged, 1 means go on and 15 means failed. The third row steps to 0.05 -
    // 0.01 / 1 = 0.04 and goes on; a converged rate of 0.05 comes out as 5, in percent. A rate of
    // -1 fails even though f is 0, so the limit outranks the zero.
    for (const Step& s : {Step{"0.05", "0", "1", 0, 0, "5", "0.05"},
                          Step{"0.05", "1E-13", "1", 0, 0, "5", "0.05"},
                          Step{"0.05", "0.01", "1", 0, 1, "0.04", "0.04"},
                          Step{"-1", "0", "1", 0, 15, "err27", "-1"},
                          Step{"0.05", "0.01", "1", 255, 15, "err27", "0.2"}}) {
        FinaSolveContext c;
        c.rate = N(s.rate);
        c.f = N(s.f);
        c.fDash = N(s.fDash);
        // A best of 5 is larger than every |f| in the table, so each of the first rows improves on
        // it and the stored rate of 0.2 stays out of play.
        c.bestAbsF = N("5");
        c.bestRate = N("0.2");
        c.iterations = s.iterations;
        // Only in the last row is the best value, 1E-5, smaller than the current |f| of 0.01. The
        // step therefore fails with the stored rate of 0.2 put back into the context.
        if (s.iterations == 255) c.bestAbsF = N("1E-5");
        obcd result;
        EXPECT_EQ(newton(&c, &result), s.answer) << s.rate << " " << s.f;
        EXPECT_EQ(Ten(result), s.result) << s.rate << " " << s.f;
        EXPECT_EQ(Ten(c.rate), s.rateAfter) << s.rate << " " << s.f;
    }
    // The accepted range is that of a signed 16-bit integer with both ends included.
    EXPECT_EQ(int_size_chk(N("-32768")), 0);
    EXPECT_EQ(int_size_chk(N("32767")), 0);
    EXPECT_EQ(int_size_chk(N("32768")), 15);
    int out = 0;
    // The fraction is cut off and not rounded: 12.7 becomes 12 and passes the upper limit of 12,
    // while a rounded 13 would be refused as in the last check.
    EXPECT_EQ(size_chk(N("12.7"), 1, 12, &out), 0);
    EXPECT_EQ(out, 12);
    EXPECT_EQ(size_chk(N("13"), 1, 12, &out), 15);
}

namespace {

// The number of polls still to be answered with "go on". At 0 the very first poll breaks.
int g_breakAfter = 0;
// The count drops before it is tested: from 2 the first two polls answer 0 and the third answers
// 1. Once below zero it keeps answering 1, so a loop that polls again is still told to stop.
int BreakAfter() { return --g_breakAfter < 0 ? 1 : 0; }

} // namespace

// Guards the break test: every loop polls it, and a break leaves error 1
// in the results and the arithmetic mode as it was.
TEST(FinancialEngine, BreakEndsEveryLoop) {
    // The break test is global to the engine, so the previous one is kept and put back at the end;
    // otherwise later tests would run with this counter.
    const FinancialBreakTest saved = SetFinancialBreakTest(&BreakAfter);
    // The mode is set to a known 0 and the old one kept, so that every check below can tell
    // whether a calculation put it back.
    const int mode = alg_set_obcd_mode(0);
    // The depreciation row returns the third result and the bond price row returns CST, so a break
    // has to reach the last output and not just the first.
    const Worked rows[] = {
        {"I%", [] { return Comp(0x22, {{"360", "0", "200000", "-1199.101050305504", "0", "12", "12"}}); }, "err1"},
        {"IRR", [] { return Cash(0x32, "0", {"-1000", "500", "700"}); }, "err1"},
        {"NPV", [] { return Cash(0x31, "10", {"-1000", "500", "700"}); }, "err1"},
        {"BAL", [] { return Amort(0x41, {"1", "12", "1", "1", "1", "1000", "-100"}); }, "err1"},
        {"depreciation", [] { obcd d, r, t; depr_calc_main(0x81, &d, &r, &t, N("5"), N("0"), N("100"), N("0"), N("5"), N("12")); return t; }, "err1"},
        {"bond yield", [] { obcd y; bond_calc_yld(&y, N("100"), N("5"), 2020, N("-96"), N("1"), 5, 15, 2025, 9, 1, 0, 0, 0); return y; }, "err1"},
        {"bond price", [] { obcd p, i, c; bond_calc_prc(&p, &i, &c, N("100"), 2020, N("5"), N("5"), N("1"), 5, 15, 2025, 9, 1, 0, 0, 0); return c; }, "err1"},
    };
    for (const Worked& w : rows) {
        // The previous row left the counter below zero, so it is set again to make each row break
        // at its own first poll.
        g_breakAfter = 0;
        EXPECT_EQ(Ten(w.run()), w.shown) << w.what;
        EXPECT_EQ(alg_get_obcd_mode(), 0) << w.what;
    }
    // A count this high lets the solve finish without a break. Together with the refused P/Y that
    // follows, it checks that the mode is also put back after a success and after an early error.
    g_breakAfter = 1000000;
    EXPECT_EQ(Ten(Comp(0x22, {{"10", "0", "-1000", "0", "1628.894626777442", "1", "1"}})), "5");
    EXPECT_EQ(Ten(Comp(0x25, {{"10", "5", "-1000", "0", "0", "0.5", "1"}})), "err43");
    EXPECT_EQ(alg_get_obcd_mode(), 0);
    // The checks above are EXPECTs, which do not leave the test when they fail, so these two lines
    // run even after a failure.
    alg_set_obcd_mode(mode);
    SetFinancialBreakTest(saved);
}
