// The results of tests, intervals and distributions shown again as the
// list editor's DispStat shows them: run by the program command that makes
// them, loaded back from the result variables and laid out as labelled
// lines. Guards the lines a kind of data, a pooled estimate, the
// interaction of a two-way analysis or a one-sided inverse normal leave
// out, and the alternative's operator in the first line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ResultDialogRun.h"
#include "StatListFixture.h"
#include "apps/statistics/CalcResultDisp.h"
#include "support/ScreenText.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPrompt.h"

namespace {

using resultrun::Lines;
using statlisttest::kArrow;

// Runs calculator command lines and checks how their results are laid out when the display is
// rebuilt from the stored result variables. A test first runs a command, then asks for the
// display, which reads what the last command left behind; a command that failed would leave older
// results to be shown, so each run is asserted first. Labels and values are two separate texts
// that belong together line by line, so the tests compare whole label lists and pick a value by
// its label's position. The fixture sets the number format for the time of a test, because the
// expected values are compared as printed text.
const std::string kMu = "\xED\x72", kMean = "\xEE\x0C", kSx = "s\xED\xE6", kOne = "\xEC\xF1", kTwo = "\xEC\xF2";

class TestResultDisplay : public statlisttest::StatListTest {
protected:
    void SetUp() override {
        StatListTest::SetUp();
        // Both settings are read before they are overwritten below; read later, TearDown would put
        // back the test's own values.
        savedFormat = GetGSETUP_FLAG(GSETUP_NUMBER_FORMAT);
        savedDigits = GetGSETUP_FLAG(GSETUP_NUMBER_DIGITS);
        SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, 0);
        SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, 1);
        kit = std::make_unique<kittest::Toolkit>();
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the toolkit goes first, the base fixture last.
        kit.reset();
        SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, savedFormat);
        SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, savedDigits);
        StatListTest::TearDown();
    }

    // Gives the command's error code, 0 for success. Callers check it with ASSERT_EQ, so a refused
    // command ends the test before a display is built.
    static int Run(const std::string& text) { return RunLine(text); }

    // The display of the last results, as DispStat builds it.
    static std::unique_ptr<CalcResultDisp> Shown() {
        StatCalculation c;
        // EXPECT and not ASSERT, since a fatal assertion can only stand in a function that returns
        // void.
        EXPECT_EQ(c.GetSystemMeomory(), 0);
        return std::make_unique<CalcResultDisp>(0, 0, &c, false);
    }
    static std::vector<std::string> Labels(const CalcResultDisp& d) { return Lines(d.LabelBox()); }
    static std::vector<std::string> Values(const CalcResultDisp& d) { return Lines(d.ValueBox()); }
    // A missing prompt and a prompt without text both give "", so a result with no data line, such
    // as the one-proportion interval, is compared like the others.
    static std::string Second(const CalcResultDisp& d) {
        return d.FormulaPrompt() && d.FormulaPrompt()->GetText() ? d.FormulaPrompt()->GetText() : "";
    }

    int savedFormat = 0, savedDigits = 0;
    std::unique_ptr<kittest::Toolkit> kit;
};

TEST_F(TestResultDisplay, TestsShowTheirTitleDataLineAndLines) {
    ASSERT_EQ(Run("{1,2,3,4,5}" + kArrow + "data"), 0);
    ASSERT_EQ(Run("{2,4,4,5,7,9}" + kArrow + "other"), 0);
    struct Case {
        std::string line;
        const char* title;
        std::string second;
        std::vector<std::string> labels;
        std::string firstValue; // the start of the first line's value
    };
    const std::string data = "Data=", vars = data + "Variable", lists = data + "List";
    // The first value of a test joins the operator with what is compared: ">" and 0 give ">0",
    // while two samples show the second sample's symbol instead of a number. For the intervals it
    // is the lower bound: 0.5 - 1.96 * 1 / sqrt(10) is about -0.12, which starts "=-0.1", and 0.3
    // - 1.96 * sqrt(0.21 / 10) is about 0.016, which starts "=0.0". A z-test on a list has a
    // deviation line that the one on summary values lacks.
    const std::vector<Case> cases = {
        {"OneSampleZTest \">\",0,1,0.5,10", "One-Sample Z-Test", vars, {kMu, "z", "prob", kMean, "n"}, ">0"},
        {"OneSampleZTest \"<\",2,1,data", "One-Sample Z-Test", lists, {kMu, "z", "prob", kMean, kSx, "n"}, "<2"},
        {"OneSampleZTest \"\xEE\x11\",2,1,data", "One-Sample Z-Test", lists,
         {kMu, "z", "prob", kMean, kSx, "n"}, "\xEE\x11" "2"},
        // The t-test keeps the deviation it was given.
        {"OneSampleTTest \">\",0,0.5,2,10", "One-Sample \xED\xB4-Test", vars, {kMu, "t", "prob", kMean, kSx, "n"},
         ">0"},
        // Pooled or not: the pooled deviation only with pooling.
        {"TwoSampleTTest \">\",5,1,10,4,2,12,On", "Two-Sample \xED\xB4-Test", vars,
         {kMu + kOne, "t", "prob", "df", kMean + kOne, kMean + kTwo, kSx + kOne, kSx + kTwo, "sp\xED\xE6", "n" + kOne,
          "n" + kTwo},
         ">" + kMu + kTwo},
        {"TwoSampleTTest \">\",5,1,10,4,2,12", "Two-Sample \xED\xB4-Test", vars,
         {kMu + kOne, "t", "prob", "df", kMean + kOne, kMean + kTwo, kSx + kOne, kSx + kTwo, "n" + kOne, "n" + kTwo},
         ">" + kMu + kTwo},
        // The F-test on lists shows the means, on summary values not.
        {"TwoSampleFTest \"<\",data,other", "Two-Sample F-Test", lists,
         {"\xED\x78" + kOne, "F", "prob", kMean + kOne, kMean + kTwo, kSx + kOne, kSx + kTwo, "n" + kOne, "n" + kTwo},
         "<\xED\x78" + kTwo},
        {"TwoSampleFTest \"<\",1,10,2,12", "Two-Sample F-Test", vars,
         {"\xED\x78" + kOne, "F", "prob", kSx + kOne, kSx + kTwo, "n" + kOne, "n" + kTwo}, "<\xED\x78" + kTwo},
        {"OneSampleZInt 0.95,1,0.5,10", "One-Sample Z Interval", vars, {"Lower", "Upper", kMean, "n"}, "=-0.1"},
        {"OnePropZInt 0.95,3,10", "One-Prop Z Interval", "", {"Lower", "Upper", "\xEE\x0E", "n"}, "=0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(Run(c.line), 0);
        auto d = Shown();
        EXPECT_EQ(d->TitlePrompt()->GetText(), std::string(c.title));
        EXPECT_EQ(Second(*d), c.second);
        EXPECT_EQ(Labels(*d), c.labels);
        const auto values = Values(*d);
        // Fatal, because the next line reads values[0], and because a value is matched to its
        // label by position alone.
        ASSERT_EQ(values.size(), c.labels.size()) << "the columns are out of step";
        EXPECT_EQ(values[0].substr(0, c.firstValue.size()), c.firstValue) << values[0];
    }
}

TEST_F(TestResultDisplay, AnalysesOfVarianceShowTheirTwoSizes) {
    ASSERT_EQ(Run("{1,1,2,2}" + kArrow + "fa"), 0);
    ASSERT_EQ(Run("{1,2,1,2}" + kArrow + "fb"), 0);
    ASSERT_EQ(Run("{3,5,4,8}" + kArrow + "y"), 0);
    const std::vector<std::string> a = {"A df", "A MS", "A SS", "A F", "A p"};
    const std::vector<std::string> b = {"B df", "B MS", "B SS", "B F", "B p"};
    const std::vector<std::string> ab = {"AB df", "AB MS", "AB SS", "AB F", "AB p"};
    const std::vector<std::string> err = {"Errdf", "ErrMS", "ErrSS"};
    // Puts the label groups one after the other in the order given, which is the order expected on
    // the screen.
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (const auto& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // One observation per cell: no interaction.
    ASSERT_EQ(Run("TwoWayANOVA fa,fb,y"), 0);
    auto d = Shown();
    EXPECT_EQ(d->TitlePrompt()->GetText(), std::string("Two-Way ANOVA"));
    EXPECT_EQ(Labels(*d), join({a, b, err}));
    // A df = 1, B df = 1, Errdf = 1: SS A = 4, SS B = 9 over y 3,5,4,8.
    EXPECT_EQ(Values(*d)[0], "=1");
    // The mean of y is 5. The means for A are 4 and 6, so SS is 2 * 1 + 2 * 1 = 4; those for B are
    // 3.5 and 6.5, so SS is 4 * 2.25 = 9. Each factor takes five lines with SS as its third, hence
    // the positions 2 and 5 + 2 = 7.
    EXPECT_EQ(Values(*d)[2], "=4") << "A SS";
    EXPECT_EQ(Values(*d)[7], "=9") << "B SS";

    // The same names are stored again with two observations in each of the four cells, which
    // leaves an error term beside the interaction.
    ASSERT_EQ(Run("{1,1,1,1,2,2,2,2}" + kArrow + "fa"), 0);
    ASSERT_EQ(Run("{1,1,2,2,1,1,2,2}" + kArrow + "fb"), 0);
    ASSERT_EQ(Run("{3,4,5,7,4,4,8,9}" + kArrow + "y"), 0);
    ASSERT_EQ(Run("TwoWayANOVA fa,fb,y"), 0);
    d = Shown();
    EXPECT_EQ(Labels(*d), join({a, b, ab, err}));
    // Three groups of five lines come before the error lines, so Errdf is at 15. Eight
    // observations less four cells give 4.
    EXPECT_EQ(Values(*d)[15], "=4") << "Errdf";

    ASSERT_EQ(Run("OneWayANOVA fa,y"), 0);
    d = Shown();
    EXPECT_EQ(d->TitlePrompt()->GetText(), std::string("One-Way ANOVA"));
    EXPECT_EQ(Labels(*d), join({a, err}));
    // With one factor the error lines start at 5, and eight observations less two groups give 6.
    EXPECT_EQ(Values(*d)[5], "=6") << "Errdf";
}

TEST_F(TestResultDisplay, RegressionTestStatesItsHypothesisInOneLine) {
    ASSERT_EQ(Run("{1,2,3,4,5}" + kArrow + "xs"), 0);
    ASSERT_EQ(Run("{2,4,5,4,5}" + kArrow + "ys"), 0);
    struct Case {
        const char* condition;
        const char* op;
    };
    // The operator is passed in the command and must come back unchanged in the hypothesis line.
    for (const Case& c : {Case{"\xEE\x11", "\xEE\x11"}, Case{">", ">"}, Case{"<", "<"}}) {
        SCOPED_TRACE(c.op);
        ASSERT_EQ(Run(std::string("LinRegTTest \"") + c.condition + "\",xs,ys"), 0);
        auto d = Shown();
        EXPECT_EQ(d->TitlePrompt()->GetText(), std::string("Linear Reg \xED\xB4-Test"));
        EXPECT_EQ(Second(*d), "\xED\x5B=a+b\xEE\x92x");
        const auto labels = Labels(*d);
        const auto values = Values(*d);
        ASSERT_EQ(labels.size(), 10u);
        // The hypothesis is spread over both columns: the label holds the first half up to "&" and
        // the value the second, each with the same operator.
        EXPECT_EQ(labels[0], std::string("\xED\x68") + c.op + "0 &");
        EXPECT_EQ(values[0], std::string("\xED\x77") + c.op + "0") << "no operator of its own";
        EXPECT_EQ(std::vector<std::string>(labels.begin() + 1, labels.end()),
                  (std::vector<std::string>{"t", "prob", "df", "a", "b", "s", "r", "r\xED\xF2", "SEb"}));
        EXPECT_EQ(values[4], "=2.2") << "a";
    }
}

TEST_F(TestResultDisplay, DistributionsShowTheirBoundsAndProbabilities) {
    struct Case {
        const char* line;
        const char* title;
        std::vector<std::string> labels;
        const char* first;
    };
    // The centred inverse normal leaves 0.025 in each tail and so has two bounds, the lower at
    // -1.95996; the left-sided one has a single line. The binomial value is 6 / 16 = 0.375.
    const std::vector<Case> cases = {
        {"NormCD -1,1,1,0", "Normal CD", {"prob", "zLower", "zUpper"}, "=0.68268"},
        {"InvNorm \"C\",0.95,1,0", "Inverse Normal CD", {"x" + kOne + "InvN", "x" + kTwo + "InvN"}, "=-1.95996"},
        {"InvNorm \"L\",0.5,1,0", "Inverse Normal CD", {"x" + kOne + "InvN"}, "=0"},
        {"BinomialPD 2,4,0.5", "Binomial PD", {"prob"}, "=0.375"},
        {"InvTCD 0.5,3", "Inverse \xED\xB4 CD", {"xInv"}, "=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(Run(c.line), 0);
        auto d = Shown();
        EXPECT_EQ(d->TitlePrompt()->GetText(), std::string(c.title));
        EXPECT_EQ(Labels(*d), c.labels);
        // Only the start is compared, so the digits after the given ones are left open.
        EXPECT_EQ(Values(*d)[0].substr(0, std::string(c.first).size()), c.first) << Values(*d)[0];
    }
}

TEST_F(TestResultDisplay, DrawnOnTheScreenAndUnknownTypesShowNothing) {
    ASSERT_EQ(Run("OneSampleZTest \">\",7,1,0.5,10"), 0);
    auto d = Shown();
    bool shown = false;
    // The drawing is checked in a step of the script, while the dialog is executing; the tap on OK
    // comes last and ends it. If the check never ran, shown would still be false and the test
    // would fail.
    resultrun::Script([&] { d->Execute(); },
                      {[&] { shown = screentext::Shows(*kit->screen, d->ValueBox()->clientRect, ">7",
                                                       d->ValueBox()->GetFont()); },
                       resultrun::Tap(d->OkButton())});
    EXPECT_TRUE(shown) << "the alternative is not drawn";

    APCalcRecord rec;
    for (short type : {short{99}, short{123}, short{144}}) {
        // No results are loaded into this calculation, and Disp is called directly with the type,
        // so the missing label box comes from the type given.
        StatCalculation none;
        auto empty = std::make_unique<CalcResultDisp>(0, 0, &none, false);
        empty->Disp(3, 3, &rec, type);
        EXPECT_EQ(empty->LabelBox(), nullptr) << type;
    }
}

} // namespace
