#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "cas/commands/FinCalcDistributions.h"
#include "cas/kernel/Modes.h"
#include "cas/support/EntryFixture.h"
#include "numbers/format/DisplayFormat.h"
#include "numbers/Cal.h"
#include "numbers/DoubleBackend.h"

namespace {

// Every number of a result text to ten significant digits, as the
// calculator shows it.
std::string FcTenDigits(const std::string& text) {
    static const std::regex number(R"(-?\d+(\.\d+)?(E[-+]?\d+)?)");
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
        out.append(last, text.cbegin() + it->position());
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.10g", std::stod(it->str()));
        out += buf;
        last = text.cbegin() + it->position() + it->length();
    }
    out.append(last, text.cend());
    return out;
}

std::string FcShown(const obcd& v) {
    char t[QD_TEXT_SIZE];
    QD_15digit_OBC(&v, t, sizeof t);
    return t;
}

// A decimal text such as "0.105" as a value.
obcd FcValue(const std::string& text) {
    obcd v{};
    const size_t dot = text.find('.');
    std::string whole = text.substr(0, dot), fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
    whole.erase(0, whole.find_first_not_of('0'));
    std::string digits = whole + fraction;
    int decpt = static_cast<int>(whole.size());
    while (!digits.empty() && digits[0] == '0') {
        digits.erase(0, 1);
        --decpt;
    }
    if (digits.empty()) {
        Cal_setn_OBC(0, &v);
        return v;
    }
    Cal_asciito_OBC(digits.data(), decpt, 0, &v);
    return v;
}

} // namespace

class FinCalcTest : public EntryTest {
protected:
    struct Case {
        const char* input;
        const char* shown;
    };
    static void ExpectCases(std::initializer_list<Case> cases) {
        for (const Case& c : cases) EXPECT_EQ(FcTenDigits(Entry(c.input)), c.shown) << c.input;
    }
};

// Guards the distribution functions: the argument orders and defaults, the
// binomial tables, infinite bounds, the tails of the normal inverse and the
// errors of the value lists.
TEST_F(FinCalcTest, Distributions) {
    ExpectCases({
        {"normPDf(0,1,0)", "0.3989422804"},
        {"normPDf(0)", "0.3989422804"},
        {"normCDf(-\xEE\x05,0,1,0)", "0.5"},
        {"normCDf(-1,1)", "0.6826894921"},
        {"binomialPDf(3,0.5)", "(list 0.125 0.375 0.375 0.125)"},
        {"binomialCDf(3,0.5)", "(list 0.125 0.5 0.875 1)"},
        {"binomialPDf(1000,0.5)", "error 16"},
        {"binomialPDf(2,10,0.5)", "0.0439453125"},
        {"binomialCDf(2,10,0.5)", "0.0546875"},
        {"binomialCDf(1,2,10,0.5)", "0.0537109375"},
        {"poissonCDf(2,3)", "0.4231900811"},
        {"geoPDf(3,0.5)", "0.125"},
        {"hypergeoPDf(1,5,10,20)", "0.1354489164"},
        {"tCDf(-\xEE\x05,0,5)", "0.5"},
        {"chiCDf(0,\xEE\x05,3)", "1"},
        {"invNormCDf(0.95)", "1.644853627"},
        {"invNormCDf(\"c\",0.95,1,0)", "1.959963985"},
        {"invNormCDf(0,0.95,1,0)", "1.959963985"},
        {"invNormCDf(\"C\",0.95,1,0)", "1.959963985"},
        {"invNormCDf(\"R\",0.05,1,0)", "1.644853627"},
        {"invNormCDf(1,0.05,1,0)", "1.644853627"},
        {"invNormCDf(2,0.95,1,0)", "error 16"},
        {"invNormCDf(0.5,0.95,1,0)", "error 43"},
        {"invNormCDf(\"x\",0.95,1,0)", "error 43"},
        {"invBinomialCDf(0.95,10,0.5)", "8"},
        {"finCalc(98,16,{1,2})", "error 16"},
        {"finCalc(99,8,{1,2})", "error 16"},
        {"tPDf(1)", "error 45"},
        {"normPDf(x,1,0)", "error 43"},
        {"normPDf({0,1},1,0)", "(list 0.3989422804 0.2419707245)"},
        {"normPDf({0,1},{1},0)", "error 9"},
        {"normPDf({},1,0)", "error 9"},
    });
}

// Guards the warning of the inverse discrete distributions: set when a
// probability one digit lower gives another answer, cleared when it gives
// the same, and never set for a probability of 0.
TEST_F(FinCalcTest, InverseDiscreteWarning) {
    char text[400];
    alg_clear_fincalc_warning(1);
    EXPECT_EQ(Entry("invBinomialCDf(0.95,10,0.5)"), "8");
    ASSERT_EQ(alg_is_fincalc_warning(text), 1);
    EXPECT_EQ(std::string(text), "     prob = 0.95\n"
                                 "     xInv = 8\n"
                                 "----------------------\n"
                                 "prob-0.01 = 0.94\n"
                                 "    *xInv = 7");
    alg_clear_fincalc_warning(1);
    Entry("invBinomialCDf(0,10,0.5)");
    EXPECT_EQ(alg_is_fincalc_warning(text), 0);
    Entry("invPoissonCDf(0.5,0.1)");
    EXPECT_EQ(alg_is_fincalc_warning(text), 0);
    // Not available: nothing is set.
    alg_clear_fincalc_warning(0);
    Entry("invBinomialCDf(0.95,10,0.5)");
    EXPECT_EQ(alg_is_fincalc_warning(text), 0);
}

TEST(FinCalcLowering, LastNonZeroDigitGoesDownByOne) {
    struct Row {
        const char* value;
        int answer;
        const char* lowered;
        const char* unit;
    };
    for (const Row& r : {Row{"0.95", 1, "0.94", "0.01"}, Row{"0.5", 1, "0.4", "0.1"}, Row{"0.1", 1, "0", "0.1"},
                         Row{"1", 1, "0.9", "0.1"}, Row{"0.105", 1, "0.104", "1\xEE\x03\xEC\xEB" "3"}, Row{"0.2", 1, "0.1", "0.1"},
                         Row{"0", 0, "0", "0"}, Row{"0.999999999999999", 1, "0.999999999999998", "1\xEE\x03\xEC\xEB" "15"}}) {
        obcd v = FcValue(r.value);
        obcd unit{};
        EXPECT_EQ(change_data_minus_one(&v, &unit), r.answer) << r.value;
        EXPECT_EQ(FcShown(v), r.lowered) << r.value;
        EXPECT_EQ(FcShown(unit), r.unit) << r.value;
    }
}

// Guards the financial calculations: typed and keyword forms, list values,
// option words and numbers, the value-count and calendar errors.
TEST_F(FinCalcTest, FinancialCalculations) {
    ExpectCases({
        {"simpInt(30,5,1000)", "-4.109589041"},
        {"simpFV(30,5,1000)", "-1004.109589"},
        {"cmpdFV(10,5,-1000,0,1,1)", "1628.894627"},
        {"finCalc(\"CI\",\"FV\",{10,5,-1000,0,0,1,1})", "1628.894627"},
        {"finCalc(1,4,{10,5,-1000,0,0,1,1})", "1628.894627"},
        // A non-integer N with simple interest over its odd first period.
        {"finCalc(\"ci\",\"fv\",{2.5,10,-1000,0,0,1,1},{0,1})", "1270.5"},
        {"finCalc(\"ci\",\"fv\",{2.5,10,-1000,0,0,1,1},{0,\"off\"})", "1269.058706"},
        {"finCalc(\"ci\",\"I%\",{10,0,-1000,0,1628.894627,1,1})", "5.000000001"},
        {"cmpdPmt(10,5,-1000,0,1,1)", "129.504575"},
        {"dayCount(1,1,2020,3,1,2020)", "60"},
        {"dayCount(2,29,2000,3,1,2000)", "1"},
        {"finCalc(\"dc\",\"d2\",{20200131,0,30})", "20200301"},
        {"finCalc(\"dc\",\"d1\",{0,20200301,30})", "20200131"},
        {"finCalc(\"si\",\"si\",{{30,60},5,1000})", "(list -4.109589041 -8.219178082)"},
        {"cashNPV(5,{-1000,300,400,500})", "80.44487636"},
        {"convEff(4,12)", "12.550881"},
        {"priceSell(100,20)", "125"},
        // Depreciation, the value still to depreciate, and the year asked for.
        {"finCalc(\"dp\",\"sl\",{5,0,1000,100,1,12})", "(list 180 720 1)"},
        {"bondPriceTerm(3,100,3,3)", "(list -100 0 -100)"},
    });
}

// Guards the cost-volume-profit group on the BCD engine: each unknown of
// break-even, margin of safety and the three leverages solved from a worked
// example, and a zero divisor reported instead of answered.
TEST_F(FinCalcTest, BreakEvenAndLeverage) {
    ExpectCases({
        // PRC, VCU, FC, PRF, QBE, SBE, r%; profit amount, break-even quantity.
        {"finCalc(\"bev\",\"qbe\",{15,5,1000,0,0,0,0})", "100"},
        {"finCalc(\"bev\",\"sbe\",{15,5,1000,0,0,0,0})", "1500"},
        {"finCalc(\"bev\",\"prc\",{0,5,1000,0,100,0,0})", "15"},
        {"finCalc(\"bev\",\"vcu\",{15,0,1000,0,100,0,0})", "5"},
        {"finCalc(\"bev\",\"fc\",{15,5,0,0,100,0,0})", "1000"},
        {"finCalc(\"bev\",\"prf\",{15,5,1000,0,150,0,0})", "500"},
        {"finCalc(\"bev\",\"r%\",{20,5,1000,0,100,0,0})", "25"},
        {"finCalc(\"bev\",\"qbe\",{5,5,1000,0,0,0,0})", "error 16"},
        // SAL, SBE, MS.
        {"finCalc(\"mos\",\"mos\",{2000,1500,0})", "0.25"},
        {"finCalc(\"mos\",\"sal\",{0,1500,0.25})", "2000"},
        {"finCalc(\"mos\",\"sbe\",{2000,0,0.25})", "1500"},
        // SAL, VC, FC, DOL.
        {"finCalc(\"dol\",\"dol\",{2000,1000,500,0})", "2"},
        {"finCalc(\"dol\",\"sal\",{0,1000,500,2})", "2000"},
        {"finCalc(\"dol\",\"vc\",{2000,0,500,2})", "1000"},
        {"finCalc(\"dol\",\"fc\",{2000,1000,0,2})", "500"},
        {"finCalc(\"dol\",\"sal\",{0,1000,500,1})", "error 16"},
        // EBIT, ITR, DFL.
        {"finCalc(\"dfl\",\"dfl\",{500,100,0})", "1.25"},
        {"finCalc(\"dfl\",\"itr\",{500,0,1.25})", "100"},
        {"finCalc(\"dfl\",\"eit\",{0,100,1.25})", "500"},
        // SAL, VC, FC, ITR, DCL.
        {"finCalc(\"dcl\",\"dcl\",{2000,1000,500,100,0})", "2.5"},
        {"finCalc(\"dcl\",\"sal\",{0,1000,500,100,2.5})", "2000"},
        {"finCalc(\"dcl\",\"vc\",{2000,0,500,100,2.5})", "1000"},
        {"finCalc(\"dcl\",\"fc\",{2000,1000,0,100,2.5})", "500"},
        {"finCalc(\"dcl\",\"itr\",{2000,1000,500,0,2.5})", "100"},
    });
}

TEST_F(FinCalcTest, FinancialErrors) {
    ExpectCases({
        {"finCalc(\"cix\",\"fv\",{1})", "error 16"},
        {"finCalc(\"bevx\",\"prc\",{1})", "error 16"},
        {"finCalc(14,0,{1})", "error 16"},
        {"finCalc(1.5,0,{1})", "error 43"},
        {"finCalc(0,0,5)", "error 43"},
        {"finCalc(\"si\",\"si\",{{30,60},{5},1000})", "error 9"},
        {"finCalc(1,4,{1,2,3,4,5,6,7,8})", "error 43"},
        {"finCalc(16,0,{1,2,3,4,5,6,7,8,9,10,11})", "error 45"},
        {"finCalc(0,0,{30,5})", "error 45"},
        {"finCalc(2,0,{5})", "error 45"},
        {"finCalc(0,0,{30,5,x})", "error 43"},
        {"dayCount(2,29,2001,3,1,2001)", "error 16"},
        {"dayCount(1,1,1900,1,1,2000)", "error 16"},
        {"dayCount(1,1,2000,1,1,2100)", "error 16"},
        {"dayCount(1,1.5,2000,1,1,2001)", "error 43"},
        {"bondPriceDate(1,1,1901,1,1,2000,100,3,4)", "error 16"},
        {"bondPriceDate(1,1,2000,1,1,2098,100,3,4)", "error 16"},
    });
}

// Mended: the option words choose the setting they name; a sub-code that
// names no calculation, a month or day of 0 and a bad second bond date give
// 16; too many cash flows are refused instead of cut.
TEST_F(FinCalcTest, FinancialMendedBehaviour) {
    ExpectCases({
        {"finCalc(0,0,{30,5,1000},{1})", "-4.166666667"},
        {"finCalc(0,0,{30,5,1000},{\"360\"})", "-4.166666667"},
        {"finCalc(0,0,{30,5,1000},{0})", "-4.109589041"},
        {"finCalc(0,0,{30,5,1000},{\"365\"})", "-4.109589041"},
        {"finCalc(0,0,{30,5,1000},{2})", "error 16"},
        {"finCalc(0,0,{30,5,1000},{1,0})", "error 45"},
        {"finCalc(0,0,{30,5,1000},{\"366\"})", "error 16"},
        {"finCalc(1,3,{10,5,-1000,0,0,1,1},{\"BEGIN\",\"off\"})", "123.3376904"},
        {"finCalc(1,3,{10,5,-1000,0,0,1,1},{1,2})", "123.3376904"},
        {"finCalc(1,3,{10,5,-1000,0,0,1,1},{\"end\",\"off\"})", "129.504575"},
        {"finCalc(9,4,{10,6,100,0,0,0,25},{\"ratio\"})", "66.66666667"},
        {"finCalc(9,4,{10,6,100,0,0,0,25},{1})", "66.66666667"},
        {"finCalc(9,4,{10,6,100,20,0,0,25},{\"profit\"})", "30"},
        {"finCalc(9,3,{10,6,100,0,0,500,0},{\"sales\"})", "100"},
        {"finCalc(9,3,{10,6,100,0,50,500,0},{\"quantity\"})", "100"},
        {"finCalc(6,5,{20200101,20200301,0})", "error 16"},
        {"finCalc(9,9,{1,2,3,4,5,6,7})", "error 16"},
        {"finCalc(1,\"zz\",{10,5,-1000,0,0,1,1})", "error 16"},
        {"dayCount(0,1,2000,1,1,2001)", "error 16"},
        {"dayCount(1,0,2000,1,1,2001)", "error 16"},
        {"finCalc(6,0,{20200100,20200301,0})", "error 16"},
        {"finCalc(8,0,{20200101,20211301,0,100,3,0,4},{0,0,\"date\"})", "error 16"},
        {"finCalc(2,0,{5},seq(1,x,1,81,1))", "error 16"},
        {"finCalc(2,0,{0},seq(1,x,1,80,1))", "80"},
    });
}

// Guards getFinVal: it reads every flag 0-8, sets a flag within its own
// range and answers the old value.
TEST_F(FinCalcTest, GetFinVal) {
    ExpectCases({
        {"getFinVal(1,1)", "0"},
        {"getFinVal(1)", "1"},
        {"getFinVal(1,0)", "1"},
        {"getFinVal(2,1)", "2"},
        {"getFinVal(2,2)", "1"},
        {"getFinVal(2)", "2"},
        {"getFinVal(8)", "1"},
        {"getFinVal(9)", "error 16"},
        {"getFinVal(-1)", "error 16"},
        {"getFinVal(0,2)", "error 16"},
        {"getFinVal(1.5)", "error 43"},
        {"getFinVal(\"a\")", "error 43"},
    });
}

// Guards graph mode: a calculation that still holds the graph variable
// stays as it is, and a failed calculation is Undefined rather than its
// error.
TEST_F(FinCalcTest, GraphModeKeepsTheNode) {
    auto inGraph = [](const char* text) {
        alg_set_graph_calc_ok();
        const std::string r = Entry(text);
        alg_clear_graph_calc_ok();
        return r;
    };
    const std::string withVariable = inGraph("normPDf(x,1,0)");
    const std::string failed = inGraph("invNormCDf(0.5,0.95,1,0)");
    const std::string domain = inGraph("binomialPDf(1000,0.5)");
    EXPECT_NE(withVariable.find("x"), std::string::npos) << withVariable;
    EXPECT_EQ(withVariable.find("error"), std::string::npos) << withVariable;
    EXPECT_EQ(failed, "(#85)");
    EXPECT_EQ(domain, "(#85)");
}
