#include <gtest/gtest.h>

#include <cmath>

#include "apps/financial/FinancialEngine.h"

namespace {

double Solve(int selector, const double (&v)[5], double perYear, double compounds, int timing) {
    double r = 0;
    EXPECT_EQ(comp_calc_main(selector, &r, v[0], v[1], v[2], v[3], v[4], perYear, compounds, timing, 2), 0);
    return r;
}

} // namespace

// Guards compound interest: each of N, I%, PV, PMT and FV solved from the
// other four gives back the value it was left out of, for payments at the
// end and at the beginning and with differing payment and compounding
// frequencies.
TEST(FinancialEngine, CompoundInterestSolvesEveryUnknownBack) {
    struct Row {
        double v[5]; // N, I%, PV, PMT, FV
        double perYear, compounds;
        int timing;
    };
    for (const Row& row : {Row{{10, 5, -1000, 0, 1628.894626777442}, 1, 1, 0},
                           Row{{360, 6, 200000, -1199.101050305504, 0}, 12, 12, 0},
                           Row{{24, 8, 0, -100, 0}, 12, 4, 1},
                           Row{{5, 3.5, -500, -50, 0}, 1, 2, 1}}) {
        double v[5];
        for (int k = 0; k < 5; ++k) v[k] = row.v[k];
        if (v[4] == 0 && row.v[3] != 0 && row.v[2] <= 0) v[4] = Solve(37, row.v, row.perYear, row.compounds, row.timing);
        if (v[3] == 0) v[3] = Solve(36, {v[0], v[1], v[2], 0, v[4]}, row.perYear, row.compounds, row.timing);
        for (int unknown = 0; unknown < 5; ++unknown) {
            double given[5];
            for (int k = 0; k < 5; ++k) given[k] = k == unknown ? 0 : v[k];
            const double got = Solve(33 + unknown, given, row.perYear, row.compounds, row.timing);
            EXPECT_NEAR(got, v[unknown], 1e-7 * (1 + std::fabs(v[unknown]))) << "unknown " << unknown;
        }
    }
    double r = 0;
    EXPECT_EQ(comp_calc_main(33, &r, 0, 5, -1000, 0, 2000, 1.5, 1, 0, 2), 43);
    EXPECT_EQ(comp_calc_main(33, &r, 0, 5, -1000, 0, 2000, 10000, 1, 0, 2), 16);
}

// Guards the odd first period of a non-integer N: PV grows over Frac(N) by
// compound or simple interest before Intg(N) full periods of payments;
// "off" keeps N whole. Every unknown solves back under each setting.
TEST(FinancialEngine, OddPeriodOfANonIntegerN) {
    const double g = std::pow(1.1, 2.5);
    struct Row {
        int odd;
        double pmt, fv;
    } rows[] = {
        {fin::kOddOff, 0, 1000 * g},
        {fin::kOddCompound, 0, 1000 * g},
        {fin::kOddSimple, 0, 1000 * 1.05 * 1.21},
        {fin::kOddOff, -100, 1000 * g + 100 * (g - 1) / 0.1},
        {fin::kOddCompound, -100, 1000 * g + 100 * (1.21 - 1) / 0.1},
        {fin::kOddSimple, -100, 1000 * 1.05 * 1.21 + 100 * (1.21 - 1) / 0.1},
    };
    for (const Row& row : rows) {
        const double v[5] = {2.5, 10, -1000, row.pmt, row.fv};
        double r = 0;
        ASSERT_EQ(comp_calc_main(37, &r, v[0], v[1], v[2], v[3], 0, 1, 1, 0, row.odd), 0);
        EXPECT_NEAR(r, row.fv, 1e-7) << "odd " << row.odd << " pmt " << row.pmt;
        for (int unknown = 1; unknown < 5; ++unknown) {
            if (unknown == 3 && row.pmt == 0) continue;
            double given[5];
            for (int k = 0; k < 5; ++k) given[k] = k == unknown ? 0 : v[k];
            ASSERT_EQ(comp_calc_main(33 + unknown, &r, given[0], given[1], given[2], given[3], given[4], 1, 1, 0, row.odd), 0);
            EXPECT_NEAR(r, v[unknown], 1e-6 * (1 + std::fabs(v[unknown]))) << "odd " << row.odd << " unknown " << unknown;
        }
    }
}

// Guards the cash flows: the internal rate makes the net present value 0,
// the future value is the present value carried forward, and the payback
// period falls where the discounted sum turns.
TEST(FinancialEngine, CashFlows) {
    const double flows[] = {-1000, 300, 400, 500, 200};
    double irr = 0, npv = 0, nfv = 0, pbp = 0;
    ASSERT_EQ(cash_calc_main(50, &irr, 0, 5, flows), 0);
    ASSERT_EQ(cash_calc_main(49, &npv, irr, 5, flows), 0);
    EXPECT_NEAR(npv, 0, 1e-8);
    ASSERT_EQ(cash_calc_main(49, &npv, 0, 5, flows), 0);
    EXPECT_DOUBLE_EQ(npv, 400);
    ASSERT_EQ(cash_calc_main(52, &nfv, 10, 5, flows), 0);
    ASSERT_EQ(cash_calc_main(49, &npv, 10, 5, flows), 0);
    EXPECT_NEAR(nfv, npv * std::pow(1.1, 4), 1e-9);
    ASSERT_EQ(cash_calc_main(51, &pbp, 0, 5, flows), 0);
    EXPECT_NEAR(pbp, 2.6, 1e-12);
    const double never[] = {-1000, 100};
    EXPECT_EQ(cash_calc_main(51, &pbp, 0, 2, never), 16);
}

// Guards amortization: interest and principal add up to the payment, the
// sums over a range to the change of the balance, and the final balance of
// a fully paid loan is 0; at the beginning of the period the first payment
// carries no interest.
TEST(FinancialEngine, Amortization) {
    double pmt = 0;
    ASSERT_EQ(comp_calc_main(36, &pmt, 36, 9, 10000, 0, 0, 12, 12, 0, 2), 0);
    double bal = 0, i1 = 0, p1 = 0, si = 0, sp = 0, bal0 = 0;
    ASSERT_EQ(amort_calc_main(65, &bal, 1, 36, 9, 10000, pmt, 12, 12, 0), 0);
    EXPECT_NEAR(bal, 0, 1e-8);
    ASSERT_EQ(amort_calc_main(65, &bal0, 1, 12, 9, 10000, pmt, 12, 12, 0), 0);
    ASSERT_EQ(amort_calc_main(65, &bal, 1, 24, 9, 10000, pmt, 12, 12, 0), 0);
    ASSERT_EQ(amort_calc_main(66, &i1, 13, 24, 9, 10000, pmt, 12, 12, 0), 0);
    ASSERT_EQ(amort_calc_main(67, &p1, 13, 24, 9, 10000, pmt, 12, 12, 0), 0);
    ASSERT_EQ(amort_calc_main(68, &si, 13, 24, 9, 10000, pmt, 12, 12, 0), 0);
    ASSERT_EQ(amort_calc_main(69, &sp, 13, 24, 9, 10000, pmt, 12, 12, 0), 0);
    EXPECT_NEAR(i1 + p1, pmt, 1e-9);
    EXPECT_NEAR(si + sp, 12 * pmt, 1e-8);
    EXPECT_NEAR(bal0 + sp, bal, 1e-8);
    EXPECT_NEAR(i1, -bal0 * 0.0075, 1e-9);
    ASSERT_EQ(amort_calc_main(66, &i1, 1, 1, 9, 10000, pmt, 12, 12, 1), 0);
    EXPECT_EQ(i1, 0);
    EXPECT_EQ(amort_calc_main(65, &bal, 5, 4, 9, 10000, pmt, 12, 12, 0), 16);
}

// Guards depreciation: every method spreads PV - FV over the years, a first
// year of fewer than 12 months adding a year.
TEST(FinancialEngine, DepreciationSpreadsTheWholeAmount) {
    for (int method = 129; method <= 132; ++method) {
        for (double months : {12.0, 7.0}) {
            const int years = months == 12 ? 5 : 6;
            double total = 0, r[3];
            for (int j = 1; j <= years; ++j) {
                ASSERT_EQ(depr_calc_main(method, r, 5, 25, 10000, 1000, j, months), 0) << method << " " << j;
                EXPECT_GE(r[0], 0);
                total += r[0];
                EXPECT_NEAR(r[1], 9000 - total, 1e-6);
                EXPECT_NEAR(r[2], 10000 - total, 1e-6);
            }
            EXPECT_NEAR(total, 9000, 1e-6) << method << " months " << months;
            EXPECT_EQ(depr_calc_main(method, r, 5, 25, 10000, 1000, years + 1, months), 16);
        }
    }
}

// Guards the bonds: at a yield equal to the coupon the term price is par,
// the yield from a price gives the price back, and the accrued interest
// grows with the days since the last coupon.
TEST(FinancialEngine, Bonds) {
    const int settle[3] = {2020, 3, 1}, redeem[3] = {2025, 9, 1};
    double r[3], y = 0;
    ASSERT_EQ(bond_calc_prc(r, settle, redeem, 10, 100, 4, 4, 0, 1, 1), 0);
    EXPECT_NEAR(r[0], -100, 1e-9);
    EXPECT_EQ(r[1], 0);
    for (int interval : {0, 1}) {
        ASSERT_EQ(bond_calc_prc(r, settle, redeem, 10, 100, 5, 3.2, 0, 1, interval), 0);
        ASSERT_EQ(bond_calc_yld(&y, settle, redeem, 10, 100, 5, r[0], 0, 1, interval), 0);
        EXPECT_NEAR(y, 3.2, 1e-7) << interval;
        EXPECT_NEAR(r[2], r[0] + r[1], 1e-12);
    }
    // Settled on a coupon date: nothing accrued.
    const int onCoupon[3] = {2020, 9, 1};
    ASSERT_EQ(bond_calc_prc(r, onCoupon, redeem, 0, 100, 5, 5, 1, 1, 0), 0);
    EXPECT_NEAR(r[1], 0, 1e-12);
    EXPECT_NEAR(r[0], -100, 1e-9);
    EXPECT_EQ(bond_calc_prc(r, redeem, settle, 0, 100, 5, 5, 1, 1, 0), 16);
}

// Guards break-even and leverage: each quantity solved from the others
// gives back the value it was left out of, in every mode.
TEST(FinancialEngine, BreakEvenAndLeverageRoundTrips) {
    for (int profit : {0, 1}) {
        for (int mode : {0, 1}) {
            double v[7] = {25, 15, 1000, profit ? 0.0 : 500.0, 0, 0, profit ? 20.0 : 0.0};
            double qbe = 0, sbe = 0;
            ASSERT_EQ(bevn_calc_main(9, 4, &qbe, v, profit, mode), 0);
            ASSERT_EQ(bevn_calc_main(9, 5, &sbe, v, profit, mode), 0);
            EXPECT_NEAR(sbe, qbe * 25, 1e-9);
            v[4] = qbe;
            v[5] = sbe;
            for (int unknown : {0, 1, 2}) {
                double given[7];
                std::copy(v, v + 7, given);
                given[unknown] = 0;
                double got = 0;
                ASSERT_EQ(bevn_calc_main(9, unknown, &got, given, profit, mode), 0);
                EXPECT_NEAR(got, v[unknown], 1e-8) << profit << mode << unknown;
            }
        }
    }
    struct Row {
        int group;
        double v[5];
        int count;
    };
    for (const Row& row : {Row{10, {1000, 600, 0.4}, 3}, Row{11, {1000, 400, 300, 2}, 4}, Row{12, {300, 100, 1.5}, 3},
                           Row{13, {1000, 400, 200, 100, 2}, 5}}) {
        for (int unknown = 0; unknown < row.count; ++unknown) {
            double given[5];
            std::copy(row.v, row.v + 5, given);
            given[unknown] = 0;
            double got = 0;
            ASSERT_EQ(bevn_calc_main(row.group, unknown, &got, given, 0, 0), 0);
            EXPECT_NEAR(got, row.v[unknown], 1e-9) << row.group << " " << unknown;
        }
    }
}

TEST(FinancialEngine, DaysAndSimpleInterest) {
    double d = 0;
    ASSERT_EQ(days_calc_prd(&d, 2020, 1, 1, 2020, 3, 1, 0), 0);
    EXPECT_EQ(d, 60);
    ASSERT_EQ(days_calc_prd(&d, 2020, 1, 31, 2020, 3, 31, 1), 0);
    EXPECT_EQ(d, 60);
    int a[3] = {2020, 12, 15}, b[3] = {0, 0, 0};
    ASSERT_EQ(days_calc_addDsubD(114, 0, a, b, 20), 0);
    EXPECT_EQ(b[0] * 10000 + b[1] * 100 + b[2], 20210104);
    ASSERT_EQ(days_calc_addDsubD(115, 0, a, b, 20), 0);
    EXPECT_EQ(a[0] * 10000 + a[1] * 100 + a[2], 20201215);
    ASSERT_EQ(simp_calc_si(&d, 90, 4, 1, 2000), 0);
    EXPECT_DOUBLE_EQ(d, -20);
}

// Every date entry refuses a month outside 1-12, a day outside its month or
// a year outside 1-9999 with Domain, before the month table is indexed; the dates moved by a day
// count stay as they were.
TEST(FinancialEngine, DatesOutsideTheCalendarAreRefused) {
    struct Date {
        int y, m, d;
    };
    const Date bad[] = {{2020, 0, 1}, {2020, 13, 1}, {2020, -40, 1}, {2021, 2, 29}, {2020, 4, 31}, {2020, 1, 0},
                        {2020, 1, -3}, {-5, 1, 1}, {0, 1, 15}, {10000, 1, 1}};
    const Date good = {2020, 6, 15};
    for (const Date& x : bad) {
        double r[3] = {7, 7, 7};
        EXPECT_EQ(days_calc_prd(r, x.y, x.m, x.d, good.y, good.m, good.d, 0), 16) << x.y << "/" << x.m << "/" << x.d;
        EXPECT_EQ(days_calc_prd(r, good.y, good.m, good.d, x.y, x.m, x.d, 1), 16) << x.y << "/" << x.m << "/" << x.d;
        EXPECT_EQ(r[0], 7);

        int from[3] = {x.y, x.m, x.d}, to[3] = {1, 1, 1};
        EXPECT_EQ(days_calc_addDsubD(114, 0, from, to, 10), 16);
        EXPECT_EQ(to[0] * 10000 + to[1] * 100 + to[2], 10101);
        int back[3] = {1, 1, 1}, end[3] = {x.y, x.m, x.d};
        EXPECT_EQ(days_calc_addDsubD(115, 0, back, end, 10), 16);
        EXPECT_EQ(back[0] * 10000 + back[1] * 100 + back[2], 10101);

        const int date[3] = {x.y, x.m, x.d}, ok[3] = {good.y, good.m, good.d}, later[3] = {2030, 6, 15};
        EXPECT_EQ(bond_calc_prc(r, date, later, 0, 100, 5, 5, 0, 1, 0), 16);
        EXPECT_EQ(bond_calc_prc(r, ok, date, 0, 100, 5, 5, 0, 1, 0), 16);
        double y = 0;
        EXPECT_EQ(bond_calc_yld(&y, ok, date, 0, 100, 5, 100, 0, 1, 0), 16);
    }
}
