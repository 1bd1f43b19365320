// The two ways to the financial engine give the same answer: a command typed
// on the entry line (its arguments in the command's order, settings from the
// set-up flags or its option list) and the entry point called directly with
// the same values in its own order.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "FinancialValues.h"
#include "apps/financial/FinancialBonds.h"
#include "apps/financial/FinancialCashFlows.h"
#include "apps/financial/FinancialConversion.h"
#include "apps/financial/FinancialDays.h"
#include "apps/financial/FinancialDepreciation.h"
#include "apps/financial/FinancialInterest.h"
#include "cas/support/EntryFixture.h"
#include "system/FinancialFormat.h"

namespace {

using fintest::Ten;

// Every number of a result text to ten significant digits.
std::string TenDigits(const std::string& text) {
    // The pattern takes an optional sign, digits, an optional fraction and an optional exponent.
    // It is static, so it is compiled once and not on every call.
    static const std::regex number(R"(-?\d+(\.\d+)?(E[-+]?\d+)?)");
    std::string out;
    // Marks the end of what has been copied so far. The text between two numbers, such as "(list "
    // or a space, is carried over unchanged.
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
        out.append(last, text.cbegin() + it->position());
        char buf[40];
        // The %.10g format rounds to ten significant digits and drops trailing zeros, so
        // 1628.894626777442 becomes 1628.894627 and 200.00 becomes 200.
        std::snprintf(buf, sizeof buf, "%.10g", std::stod(it->str()));
        out += buf;
        last = text.cbegin() + it->position() + it->length();
    }
    // Copies what follows the last number, such as a closing bracket. A text without any number
    // passes through here whole.
    out.append(last, text.cend());
    return out;
}

// Builds the form the entry line shows: a single result stands alone, and several become "(list a
// b c)" in the order the engine filled them.
std::string Shown(const std::vector<obcd>& results) {
    if (results.size() == 1) return Ten(results[0]);
    std::string s = "(list";
    for (const obcd& r : results) s += " " + Ten(r);
    return s + ")";
}

// Both ways are held to the same shown text, so a row fails as soon as either of them strays from
// it.
struct Route {
    const char* command;
    std::function<std::vector<obcd>()> engine;
    const char* shown;
};

// Collects PRC, INT and CST in that order, which is the order of the list shown by the price
// commands. A row whose command answers with the price alone takes only element 0.
std::vector<obcd> Price(obcd rdv, int y1, obcd cpn, obcd yld, obcd n, int m1, int d1, int y2, int m2, int d2, int semi,
                        int term, int basis) {
    std::vector<obcd> r(3);
    bond_calc_prc(&r[0], &r[1], &r[2], rdv, y1, cpn, yld, n, m1, d1, y2, m2, d2, semi, term, basis);
    return r;
}

} // namespace

class FinancialRoutesTest : public EntryTest {};

// Guards the argument orders: amortisation takes P/Y and C/Y before I%, the
// bonds take the compounding frequency, interval and day basis in their own
// order, cost and conversion their two values in theirs.
TEST_F(FinancialRoutesTest, CommandAndEntryPointAgree) {
    // The short commands read timing, odd period and day basis from the set-up flags, so these
    // must stand at their defaults to match the settings written out in the direct calls.
    SetFinSETUP_FLAGDEFAULTS();
    // Unequal values reveal a swap: amortBal ends with P/Y 12 and C/Y 4, which the entry point
    // takes before I%, and convNom takes n first where conv_calc_apr takes it last. Dates go in as
    // month, day, year and reach the engine as year, month, day. The "begin", "ci" row can be
    // checked by hand: the half period grows 1000 to 1000 × 1.1^0.5 = 1048.81, and two payments in
    // advance are worth 1 + 1 / 1.1 = 1.90909 each, giving 549.376.
    const Route routes[] = {
        {"cmpdFV(10,5,-1000,0,1,1)",
         [] { obcd r; comp_calc_main(0x25, &r, fintest::N("10"), fintest::N("5"), fintest::N("-1000"), fintest::N("0"), fintest::N("0"), fintest::N("1"), fintest::N("1"), 0, 2); return std::vector{r}; },
         "1628.894627"},
        {"cmpdIR(360,200000,-1199.101050305504,0,12,12)",
         [] { obcd r; comp_calc_main(0x22, &r, fintest::N("360"), fintest::N("0"), fintest::N("200000"), fintest::N("-1199.101050305504"), fintest::N("0"), fintest::N("12"), fintest::N("12"), 0, 2); return std::vector{r}; },
         "6"},
        {"finCalc(\"ci\",\"pmt\",{2.5,10,-1000,0,0,1,1},{\"begin\",\"ci\"})",
         [] { obcd r; comp_calc_main(0x24, &r, fintest::N("2.5"), fintest::N("10"), fintest::N("-1000"), fintest::N("0"), fintest::N("0"), fintest::N("1"), fintest::N("1"), 1, 0); return std::vector{r}; },
         "549.3760633"},
        {"cashNPV(10,{-1000,500,700})",
         [] { std::vector<obcd> f = {fintest::N("-1000"), fintest::N("500"), fintest::N("700")}; obcd r; cash_calc_main(0x31, &r, fintest::N("10"), 3, f.data()); return std::vector{r}; },
         "33.05785124"},
        {"cashIRR({-1000,500,700})",
         [] { std::vector<obcd> f = {fintest::N("-1000"), fintest::N("500"), fintest::N("700")}; obcd r; cash_calc_main(0x32, &r, fintest::N("0"), 3, f.data()); return std::vector{r}; },
         "12.32124598"},
        {"amortInt(1,1,1,1000,-100,1,1)",
         [] { obcd r; amort_calc_main(0x42, &r, fintest::N("1"), fintest::N("1"), fintest::N("1"), fintest::N("1"), 0, fintest::N("1"), fintest::N("1000"), fintest::N("-100")); return std::vector{r}; },
         "-10"},
        {"amortBal(1,2,6,1000,-100,12,4)",
         [] { obcd r; amort_calc_main(0x41, &r, fintest::N("1"), fintest::N("2"), fintest::N("12"), fintest::N("4"), 0, fintest::N("6"), fintest::N("1000"), fintest::N("-100")); return std::vector{r}; },
         "809.4776446"},
        {"finCalc(\"am\",\"sint\",{2,5,6,1000,-100,4,12},{\"begin\"})",
         [] { obcd r; amort_calc_main(0x44, &r, fintest::N("2"), fintest::N("5"), fintest::N("4"), fintest::N("12"), 1, fintest::N("6"), fintest::N("1000"), fintest::N("-100")); return std::vector{r}; },
         "-46.37370932"},
        {"convEff(12,12)", [] { obcd r; conv_calc_eff(&r, fintest::N("12"), fintest::N("12")); return std::vector{r}; }, "12.68250301"},
        {"convNom(4,12.550881)", [] { obcd r; conv_calc_apr(&r, fintest::N("12.550881"), fintest::N("4")); return std::vector{r}; }, "12"},
        {"priceCost(100,25)", [] { obcd r; cost_calc_cst(&r, fintest::N("25"), fintest::N("100")); return std::vector{r}; }, "75"},
        {"priceSell(100,20)", [] { obcd r; cost_calc_sel(&r, fintest::N("100"), fintest::N("20")); return std::vector{r}; }, "125"},
        {"priceMargin(75,100)", [] { obcd r; cost_calc_mrg(&r, fintest::N("75"), fintest::N("100")); return std::vector{r}; }, "25"},
        {"dayCount(1,31,2020,3,31,2020)",
         [] { obcd r; days_calc_prd(&r, 2020, 1, 31, 2020, 3, 31, 0); return std::vector{r}; }, "60"},
        {"finCalc(\"dc\",\"d\",{20200131,20200331,0},{\"360\"})",
         [] { obcd r; days_calc_prd(&r, 2020, 1, 31, 2020, 3, 31, 1); return std::vector{r}; }, "60"},
        {"finCalc(\"dp\",\"syd\",{5,0,1000,100,2,7})",
         [] { std::vector<obcd> r(3); depr_calc_main(0x83, &r[0], &r[1], &r[2], fintest::N("5"), fintest::N("0"), fintest::N("1000"), fintest::N("100"), fintest::N("2"), fintest::N("7")); return r; },
         "(list 265 460 2)"},
        {"bondPriceDate(5,15,2020,9,1,2025,100,5,3.2)",
         [] { return Price(fintest::N("100"), 2020, fintest::N("5"), fintest::N("3.2"), fintest::N("1"), 5, 15, 2025, 9, 1, 0, 0, 0); },
         "(list -108.6287759 -3.510928962 -112.1397048)"},
        {"finCalc(\"bc\",\"prc\",{20200515,20250901,1,100,5,0,3.2},{\"360\",\"semi\",\"date\"})",
         [] { return std::vector{Price(fintest::N("100"), 2020, fintest::N("5"), fintest::N("3.2"), fintest::N("1"), 5, 15, 2025, 9, 1, 1, 0, 1)[0]}; },
         "-108.6979031"},
        {"bondYieldDate(5,15,2020,9,1,2025,100,5,-108.628775885319)",
         [] { obcd r; bond_calc_yld(&r, fintest::N("100"), fintest::N("5"), 2020, fintest::N("-108.628775885319"), fintest::N("1"), 5, 15, 2025, 9, 1, 0, 0, 0); return std::vector{r}; },
         "3.2"},
        {"bondPriceTerm(10,100,5,5)", [] { return Price(fintest::N("100"), 1999, fintest::N("5"), fintest::N("5"), fintest::N("10"), 1, 1, 2000, 1, 1, 0, 1, 0); },
         "(list -100 0 -100)"},
        {"bondYieldTerm(10,100,5,-100)",
         [] { obcd r; bond_calc_yld(&r, fintest::N("100"), fintest::N("5"), 1999, fintest::N("-100"), fintest::N("10"), 1, 1, 2000, 1, 1, 0, 1, 0); return std::vector{r}; },
         "5"},
    };
    for (const Route& r : routes) {
        // Both sides are brought to ten digits, because the entry line may show a result with a
        // different number of digits.
        EXPECT_EQ(TenDigits(Entry(r.command)), TenDigits(r.shown)) << r.command;
        // The engine's own results need the same treatment, so that lists and single values are
        // compared in one form.
        EXPECT_EQ(TenDigits(Shown(r.engine())), TenDigits(r.shown)) << r.command;
    }
}

// Guards the errors the commands pass on from the engine.
TEST_F(FinancialRoutesTest, EngineErrorsReachTheCommand) {
    // An earlier test may have changed the flags, so this test sets them again and does not depend
    // on the order in which the tests run.
    SetFinSETUP_FLAGDEFAULTS();
    struct Case {
        const char *command, *shown;
    };
    // The commands show an in-band err43 as "error 43". The date command asks for the day after 31
    // December 2099, a move the engine refuses by return code alone, and shows error 27. The bond
    // maturing in 2098 also shows 27, the error in the engine's result, and not its return code of
    // 15.
    for (const Case& c : {Case{"cmpdFV(10,5,-1000,0,0.5,1)", "error 43"}, Case{"cmpdFV(10,5,-1000,0,10000,1)", "error 16"},
                          Case{"cmpdIR(10,100,10,100,1,1)", "error 16"}, Case{"cashIRR({-1000,0,0})", "error 27"},
                          Case{"amortSumInt(3,3,1,1000,-100,1,1)", "error 16"},
                          Case{"finCalc(\"dp\",\"sl\",{255,0,1000,0,1,6})", "error 27"},
                          Case{"finCalc(\"dc\",\"d2\",{20991231,0,1})", "error 27"},
                          Case{"finCalc(\"bc\",\"prc\",{20200101,20980101,1,100,5,0,5},{0,0,\"date\"})", "error 27"},
                          Case{"bondPriceTerm(1.5,100,5,5)", "error 43"}}) {
        // The text is compared as it stands, since an error message has no digits to round.
        EXPECT_EQ(Entry(c.command), c.shown) << c.command;
    }
}
