// The CAS helpers of the differential-calculus application: derivative
// texts that keep f's own condition outside, ranges and comparisons with
// undefined answers, the checks of an entered function (a function
// undefined at x = 1 is still accepted) and the secant line through D, E.
#include <gtest/gtest.h>

#include <string>

#include "apps/diffcalc/IADiffCalcMisc.h"
#include "cas/support/NumericFixture.h"
#include "core/SCReal.h"
#include "core/storage/MCSVariables.h"
#include "support/BcdText.h"
#include "toolkit/kit/KitTestSupport.h"

namespace {

using castest::NumericTest;
class DiffCalcMisc : public NumericTest {};

obcd X(const char* text) { return bcdtest::X(text); }

} // namespace

TEST_F(DiffCalcMisc, DerivativesKeepTheConditionOfFOutside) {
    const struct {
        const char* f;
        const char* first;
        const char* second;
    } cases[] = {
        {"x^3", "diff(x^3)", "diff(diff(x^3))"},
        {"x^2|x>0", "diff(x^2)|x>0", "diff(diff(x^2))|x>0"},
        // A bar inside brackets belongs to that part, not to f.
        {"(x|x>0)+x^2", "diff((x|x>0)+x^2)", "diff(diff((x|x>0)+x^2))"},
        {"abs(x|x>1)|x<3", "diff(abs(x|x>1))|x<3", "diff(diff(abs(x|x>1)))|x<3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IADiffCalcMisc::DerivativeText(c.f, 1), c.first) << c.f;
        EXPECT_EQ(IADiffCalcMisc::DerivativeText(c.f, 2), c.second) << c.f;
    }
}

TEST_F(DiffCalcMisc, RangesAndComparisonsTreatUndefinedAsOutside) {
    const obcd undefined = SCReal(SC_INDETERMINATE).Value();
    EXPECT_EQ(IADiffCalcMisc::IsRange(false, X("1"), X("1"), X("2")), 0);
    EXPECT_EQ(IADiffCalcMisc::IsRange(true, X("1"), X("1"), X("2")), 1);
    EXPECT_EQ(IADiffCalcMisc::IsRange(false, X("1"), X("1.5"), X("2")), 1);
    EXPECT_EQ(IADiffCalcMisc::IsRange(true, X("1"), undefined, X("2")), 0);
    EXPECT_EQ(IADiffCalcMisc::Compare(X("2"), X("2")), 0);
    EXPECT_EQ(IADiffCalcMisc::Compare(X("2"), X("3")), -1);
    EXPECT_EQ(IADiffCalcMisc::Compare(X("2"), undefined), 0) << "not comparable";
    EXPECT_FALSE(SCReal(IADiffCalcMisc::StringToObcd("Undefined")).IsFinite());
    EXPECT_EQ(bcdtest::T(IADiffCalcMisc::StringToObcd("2.5")), "2.5");
}

TEST_F(DiffCalcMisc, EnteredFunctionsAreChecked) {
    const struct {
        const char* text;
        int want;
    } cases[] = {{"", 0}, {"x^2", 0}, {"{1,2}", 32}, {"1=1", 16}, {"5", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(IADiffCalcMisc::CheckList(c.text, nullptr), c.want) << c.text;
    std::string value;
    EXPECT_EQ(IADiffCalcMisc::CheckList("2+3", &value), 0);
    EXPECT_EQ(value, "5");
    EXPECT_EQ(IADiffCalcMisc::CheckUndefine("x^2", "x"), 0);
    EXPECT_EQ(IADiffCalcMisc::CheckUndefine("1/(x-1)", "x"), 0) << "undefined at 1 only";
    BMCSDeleteVariable("main", "qq");
    EXPECT_NE(IADiffCalcMisc::CheckUndefine("x+qq", "x"), 0) << "a variable without a value";
}

TEST_F(DiffCalcMisc, TheSecantThroughDAndE) {
    EXPECT_EQ(IADiffCalcMisc::SecantCalc("1", "1", "3", "9"), "4*x+(-3)");
    EXPECT_EQ(IADiffCalcMisc::SecantCalc("1", "2", "3", "2"), "+(2)") << "a horizontal secant";
    EXPECT_EQ(IADiffCalcMisc::SecantCalc("0", "0", "2", "2"), "x");
    EXPECT_EQ(IADiffCalcMisc::SecantCalc("1", "1", "3", "Undefined"), "Undefined");
}

// The entry line's own form of a typed text, and the syntax check's error
// position.
TEST_F(DiffCalcMisc, TextsAsTheEntryLineHoldsThem) {
    kittest::Toolkit kit;
    EXPECT_EQ(IADiffCalcMisc::AsciiToDispCode("x+1"), "x+1");
    EXPECT_EQ(IADiffCalcMisc::AsciiToDispCode(""), "");
    int position = -1, length = -1;
    EXPECT_TRUE(IADiffCalcMisc::SetMath2("x+", false, false, &position, &length));
    EXPECT_GT(position, 0);
    EXPECT_TRUE(IADiffCalcMisc::SetMath2("x+1", false, false, &position, &length));
    EXPECT_EQ(position, 0);
    EXPECT_FALSE(IADiffCalcMisc::SetMath2("", false, false, &position, &length));
    kit.Drain();
}

// A narrow table cell's text of a value, and the kinds it refuses.
TEST_F(DiffCalcMisc, ValuesAsANarrowCellShowsThem) {
    std::string shown = "kept";
    EXPECT_EQ(IADiffCalcMisc::Make6Digit(shown, ""), 0);
    EXPECT_EQ(shown, "kept");
    EXPECT_EQ(IADiffCalcMisc::Make6Digit(shown, "1/4"), 0);
    EXPECT_FALSE(shown.empty());
    EXPECT_LE(shown.size(), 22u);
    EXPECT_EQ(IADiffCalcMisc::Make6Digit(shown, "{1,2}"), 32);
    EXPECT_NE(IADiffCalcMisc::Make6Digit(shown, "x+"), 0);
}
