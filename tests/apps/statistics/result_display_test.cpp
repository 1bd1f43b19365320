// The statistics result display as users see it: the figures of a
// calculation in the number format of the set-up, drawn on the screen; the
// list of modes and its failures; the regressions with their titles and
// formulas, the switch between the two linear forms (which must never show
// a record that is gone or results that were dropped) and the formula copy
// of the regression dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ResultDialogRun.h"
#include "StatListFixture.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/CalcResultDisp.h"
#include "kernel/common/KernelState.h"
#include "support/ScreenText.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace {

using resultrun::Lines;
using resultrun::Script;
using resultrun::Step;
using statlisttest::ListName;

// Both labels are matched byte for byte: LabelsOf has to return them in their places, and ValueOf
// takes them as keys.
const char kMean[] = "\xEE\x0C";
const char kSigmaX[] = "\xED\x78\xED\xE6";

obcd Num(const char* text) { return graphbcd::Text(text); }

// label → value text of every line, in order.
std::vector<std::pair<std::string, std::string>> LinesOf(const CalcResultDisp* d) {
    // The columns are two separate text boxes, so a label and its value belong together only by
    // their position. The loop follows the labels: a value column that is too short gives
    // "<missing>" instead of a read past its end, and one that is too long shows up only in the
    // size check below.
    const auto labels = Lines(d->LabelBox()), values = Lines(d->ValueBox());
    std::vector<std::pair<std::string, std::string>> out;
    for (size_t i = 0; i < labels.size(); ++i)
        out.emplace_back(labels[i], i < values.size() ? values[i] : "<missing>");
    EXPECT_EQ(labels.size(), values.size()) << "the columns are out of step";
    return out;
}

std::string ValueOf(const CalcResultDisp* d, const std::string& label) {
    for (const auto& [l, v] : LinesOf(d))
        if (l == label)
            return v;
    return "<none>";
}

std::vector<std::string> LabelsOf(const CalcResultDisp* d) {
    std::vector<std::string> out;
    for (const auto& line : LinesOf(d))
        out.push_back(line.first);
    return out;
}

// Fixture for the display tests. It puts the number format and the linear form into a known state,
// owns the toolkit the dialogs are drawn with, and puts the set-up back afterwards. Tests delete
// their displays themselves, before TearDown destroys the toolkit.
class ResultDisplay : public statlisttest::StatListTest {
protected:
    void SetUp() override {
        StatListTest::SetUp();
        // The old values are read before anything is overwritten. A flag that a test changes
        // belongs in this list, or its new value would leak into later tests.
        for (int flag : {GSETUP_NUMBER_FORMAT, GSETUP_NUMBER_DIGITS, GSETUP_LINREG_FORM})
            saved[flag] = GetGSETUP_FLAG(flag);
        SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, 0);
        SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, 1);
        SetGSETUP_FLAG(GSETUP_LINREG_FORM, 0);
        kit = std::make_unique<kittest::Toolkit>();
    }
    void TearDown() override {
        // Teardown runs against the order of SetUp: the toolkit goes first, then the flags, and
        // the base fixture last.
        kit.reset();
        for (const auto& [flag, value] : saved)
            SetGSETUP_FLAG(flag, value);
        // The break test is a global hook, so one left behind would interrupt the calculations of
        // later tests.
        kernelState().breakCheck = nullptr;
        StatListTest::TearDown();
    }

    // A calculation of type over list1 (and list2) stored as the last one.
    static StatCalculation Calculated(short type) {
        // The type asked for is not always the type that results: with GSETUP_LINREG_FORM at 1,
        // kLinear comes back as kLinearAB. Set that flag before calling this.
        StatCalculation c;
        c.SetFileNameX("system", ListName(1).c_str(), true);
        c.SetFileNameY("system", ListName(2).c_str(), false);
        c.SetFileNameF(nullptr, nullptr, true, false);
        c.SetCalcType(type, true);
        EXPECT_EQ(c.Calculation(true), 0);
        // Storing the results is what lets later steps find a and b among the system variables and
        // load the calculation into a fresh StatCalculation.
        EXPECT_EQ(c.SetSystemMeomory(), 0);
        c.DelAllOBCDfile();
        return c;
    }

    // Runs the display modally: look runs once it is drawn and waiting,
    // then further steps, then OK.
    void Run(CalcResultDisp* d, const std::function<void()>& look, std::vector<Step> more = {}) {
        // The steps run while Execute is waiting, so whatever look captures by reference is filled
        // in by the time Run returns, and tests can check it then. The tap on OK has to stay last
        // because it ends the dialog; steps behind it would find no dialog waiting. Run does not
        // delete d.
        std::vector<Step> steps{look};
        for (Step& s : more)
            steps.push_back(std::move(s));
        steps.push_back(resultrun::Tap(d->OkButton()));
        Script([d] { d->Execute(); }, std::move(steps));
    }

    // Searches only the client area of the box, in the font of the box, so the same text elsewhere
    // on the screen does not count. It reads the pixels as they are now and therefore belongs in a
    // step of Run.
    bool OnScreen(KitTextBox* box, const char* text) {
        return screentext::Shows(*kit->screen, box->clientRect, text, box->GetFont());
    }

    // Flag number to the value it had before the test.
    std::map<int, int> saved;
    std::unique_ptr<kittest::Toolkit> kit;
};

TEST_F(ResultDisplay, OneVariableFiguresFollowTheNumberFormat) {
    MakeList(ListName(1), {"1", "2", "3", "4"});
    StatCalculation c = Calculated(StatCalculation::kOneVariable);
    // The width-limited formatter drops trailing zeros in every format.
    struct Case {
        const char* what;
        int format, digits;
        const char* mean;   // the start of the texts
        const char* sigma;
        bool exponent;      // an exponent follows
    };
    // For 1, 2, 3, 4 the mean is 10/4 = 2.5. The squared deviations add up to 2.25 + 0.25 + 0.25 +
    // 2.25 = 5, so sigma is the root of 5/4, 1.118034. Fix 3 cuts that to 1.118 and shows 2.500 as
    // 2.5; Sci 4 keeps four significant digits, 1.118, and adds the exponent.
    const Case cases[] = {
        {"Norm 1", 0, 1, "=2.5", "=1.118034", false},
        {"Fix 3", 1, 3, "=2.5", "=1.118", false},
        {"Sci 4", 2, 4, "=2.5\xEE\x03", "=1.118\xEE\x03", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, k.format);
        SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, k.digits);
        // Built after the flags are set and anew for each format, because the texts are compared
        // before the dialog is run.
        auto* d = new CalcResultDisp(3, 3, &c, false);
        EXPECT_EQ(d->TitlePrompt()->GetText(), std::string("One-Variable"));
        // Each of the four elements occurs once, so all four are modes and each has its own "Mode"
        // line.
        EXPECT_EQ(LabelsOf(d), (std::vector<std::string>{kMean, "\xEC\x78x", "\xEC\x78x\xED\xF2", kSigmaX,
                                                        "s\xED\xE6", "n", "minX", "Q\xEC\xF1", "Med", "Q\xEC\xF3",
                                                        "maxX", "Mode", "Mode", "Mode", "Mode", "ModeN", "ModeF"}));
        // The start must match, and text may follow it only where an exponent is due. For Norm and
        // Fix this amounts to an exact comparison.
        for (const auto& [label, start] : {std::pair{kMean, k.mean}, std::pair{kSigmaX, k.sigma}}) {
            const std::string text = ValueOf(d, label);
            EXPECT_EQ(text.substr(0, std::strlen(start)), start);
            EXPECT_EQ(text.size() > std::strlen(start), k.exponent) << text;
        }
        EXPECT_EQ(LinesOf(d)[5].second.substr(0, 2), "=4") << "n";
        bool meanShown = false, titleShown = false;
        Run(d, [&] {
            meanShown = OnScreen(d->ValueBox(), k.mean);
            titleShown = screentext::Shows(*kit->screen, d->TitlePrompt()->fullRect, "One-Variable",
                                           d->TitlePrompt()->GetFont());
        });
        EXPECT_TRUE(meanShown) << "the mean is not on the screen";
        EXPECT_TRUE(titleShown);
        delete d;
    }
}

TEST_F(ResultDisplay, ModeLinesAndTheirFailures) {
    // A record as a calculation leaves it: mean 2.5, 2 modes of frequency 3.
    CalcOneVariable rec{};
    for (obcd& v : rec.value)
        v = Num("1");
    // The modes themselves are not in the record; they come from the system variable set up per
    // case. ModeN is read from value[11], so it stays "=2" however many elements the list has.
    rec.value[1] = Num("2.5");
    rec.value[11] = Num("2");
    rec.value[12] = Num("3");
    // The same two bytes as the code 0xE491, through which the case of a single real stores its
    // value.
    const std::string modeList{'\xE4', '\x91'};
    struct Case {
        const char* what;
        int modes;         // elements of the mode list; -1 none, -2 a real
        int breakAt;       // the break test answers 1 from this call on (0 never)
        int modeLines;     // "Mode" lines shown
        bool counts;       // ModeN and ModeF shown
        unsigned short error;
    };
    // 79 and 80 are the two sides of the limit: up to 79 modes are listed one by one, from 80 on a
    // single line points to ModeStat. In the break case the lines listed so far remain, but ModeN
    // and ModeF, which follow the modes, are not reached.
    const Case cases[] = {
        {"one mode", 1, 0, 1, true, 0},
        {"79 modes, each on a line", 79, 0, 79, true, 0},
        {"80 modes: a pointer to ModeStat", 80, 0, 1, true, 0},
        {"no mode variable", -1, 0, 0, true, 0},
        {"a single real", -2, 0, 1, true, 0},
        {"a break while listing", 30, 5, 5, false, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Without this the list of the case before would still be there, and "no mode variable"
        // would find one.
        BMCSDeleteVariable("system", modeList.c_str());
        if (k.modes >= 0) {
            std::vector<std::string> texts;
            for (int i = 1; i <= k.modes; ++i)
                texts.push_back(std::to_string(i));
            std::vector<const char*> values;
            for (const std::string& t : texts)
                values.push_back(t.c_str());
            MakeList(modeList, values);
        } else if (k.modes == -2) {
            const obcd seven = Num("7");
            ASSERT_EQ(SetSystemVariableStatAns(0xE491, &seven), 0);
        }
        // The hook is a plain function pointer, so its lambda cannot capture anything and has to
        // count in statics. Their initialisers run only once, which is why both are set again for
        // each case.
        static int calls = 0, breakAt = 0;
        calls = 0;
        breakAt = k.breakAt;
        // The unary plus turns the lambda into a function pointer; without it the two branches of
        // the conditional would have no common type.
        kernelState().breakCheck = k.breakAt ? +[]() -> unsigned short { return ++calls >= breakAt ? 1 : 0; }
                                             : nullptr;
        statlisttest::Shown().clear();
        auto* d = new CalcResultDisp(3, 3, &rec);
        // The modes are listed in the constructor, so the hook is needed only there and must not
        // interrupt the run of the dialog later.
        kernelState().breakCheck = nullptr;
        int modeLines = 0;
        for (const std::string& l : LabelsOf(d))
            modeLines += l == "Mode";
        EXPECT_EQ(modeLines, k.modeLines);
        EXPECT_EQ(ValueOf(d, "ModeN") == "=2", k.counts);
        EXPECT_EQ(d->ErrorCode(), k.error);
        if (k.modes == 80) {
            EXPECT_EQ(ValueOf(d, "Mode"), "= \xEE\x86 ModeStat");
        }
        if (k.modes == 79) {
            // Eleven lines, from the mean to maxX, stand before the first mode, so the 79th mode
            // is at index 11 + 78 = 89.
            EXPECT_EQ(Lines(d->ValueBox())[11 + 78], "=79") << "the last mode keeps its line";
        }
        if (k.error) {
            ASSERT_EQ(statlisttest::Shown().size(), 1u);
            EXPECT_EQ(statlisttest::Shown()[0], GetLangText(376)) << "Break";
            // Called without a script on purpose: nothing would tap OK here, so Execute has to
            // return 0 by itself.
            EXPECT_EQ(d->Execute(), 0) << "a failed display is not run";
        } else {
            EXPECT_TRUE(statlisttest::Shown().empty());
            Run(d, [] {});
        }
        delete d;
    }
}

// The mode variable exists but is of type MCS_TYPE_MEM, neither a list nor a real. Unlike a
// variable that is absent, which only leaves out the mode lines, this is an error: one message is
// shown, ModeN is left out and the dialog does not run.
TEST_F(ResultDisplay, ModeOfAnotherTypeIsInvalidData) {
    CalcOneVariable rec{};
    const unsigned char bytes[4] = {1, 2, 3, 4};
    ASSERT_EQ(BMCSCreateVariable("system", "\xE4\x91", MCS_TYPE_MEM, sizeof bytes, bytes), 0);
    auto* d = new CalcResultDisp(3, 3, &rec);
    EXPECT_EQ(d->ErrorCode(), 32);
    ASSERT_EQ(statlisttest::Shown().size(), 1u);
    EXPECT_EQ(statlisttest::Shown()[0], GetLangText(366));
    EXPECT_EQ(ValueOf(d, "ModeN"), "<none>");
    EXPECT_EQ(d->Execute(), 0);
    delete d;
}

// y = 2x + 1 over X {1,2,3,4}, Y {3,5,7,9}.
class LinearDisplay : public ResultDisplay {
protected:
    // The points lie exactly on the line, for instance 2·4 + 1 = 9, so slope, constant and r = 1
    // come out as whole numbers that can be compared exactly.
    void SetUp() override {
        ResultDisplay::SetUp();
        MakeList(ListName(1), {"1", "2", "3", "4"});
        MakeList(ListName(2), {"3", "5", "7", "9"});
    }
    static double StoredReal(unsigned short code) {
        obcd v{};
        EXPECT_TRUE(SystemVars::GetOBCD(code, &v));
        return statlisttest::ToDouble(v);
    }
    // a and b as shown, the stored a and b, the calculation type and the
    // linear-form set-up.
    static void ExpectShown(const CalcResultDisp* d, short type) {
        // kLinear is y=ax+b, so a is the slope 2 and b the constant 1; kLinearAB is y=a+bx, so a
        // is 1 and b is 2. Lines, stored variables, set-up flag and form box all have to agree on
        // the form, and a switch that misses one of them fails here.
        const bool ab = type == StatCalculation::kLinearAB;
        EXPECT_EQ(d->LinearType(), type);
        EXPECT_EQ(LabelsOf(d), (std::vector<std::string>{"a", "b", "r", "r\xED\xF2", "MSe"}));
        EXPECT_EQ(ValueOf(d, "a"), ab ? "=1" : "=2");
        EXPECT_EQ(ValueOf(d, "b"), ab ? "=2" : "=1");
        EXPECT_EQ(ValueOf(d, "r"), "=1");
        EXPECT_EQ(StoredReal(0xE486), ab ? 1 : 2);
        EXPECT_EQ(StoredReal(0xE487), ab ? 2 : 1);
        EXPECT_EQ(GetGSETUP_FLAG(GSETUP_LINREG_FORM), ab ? 1 : 0);
        // A failed ASSERT leaves only this function, and the calling test goes on.
        ASSERT_NE(d->LinearBox(), nullptr);
        EXPECT_EQ(d->LinearBox()->GetSelectedIndex(), ab ? 1 : 0);
    }
    // Counts everything below t, at all depths, without t itself. Comparing the number before and
    // after a redisplay reveals widgets that were added and not removed.
    static int Children(const KitThing* t) {
        int n = 0;
        for (const KitThing* c = t->first; c; c = c->next)
            n += 1 + Children(c);
        return n;
    }
};

TEST_F(LinearDisplay, BothFormsShowSlopeAndConstantInTheirPlaces) {
    for (short type : {StatCalculation::kLinear, StatCalculation::kLinearAB}) {
        SCOPED_TRACE(type);
        // Calculated is asked for kLinear both times; it is this flag that makes the second one
        // kLinearAB.
        SetGSETUP_FLAG(GSETUP_LINREG_FORM, type == StatCalculation::kLinearAB ? 1 : 0);
        StatCalculation c = Calculated(StatCalculation::kLinear);
        ASSERT_EQ(c.GetCalcType(), type);
        auto* d = new CalcResultDisp(3, 3, &c, false);
        EXPECT_EQ(d->TitlePrompt()->GetText(), std::string("Linear Reg"));
        EXPECT_EQ(d->FormulaPrompt(), nullptr) << "the form box stands in for the formula line";
        ExpectShown(d, type);
        // The record of the calculation is untouched: slope first.
        CalcResression r{};
        // The record holds the slope in value[0] for both forms, so the exchange of a and b for
        // kLinearAB is up to the display. Code that reads the record must not expect the order
        // shown on the screen.
        c.GetAnswer(&r);
        EXPECT_EQ(statlisttest::ToDouble(r.value[0]), 2);
        bool shown = false;
        Run(d, [&] { shown = OnScreen(d->ValueBox(), type == StatCalculation::kLinearAB ? "=1" : "=2"); });
        EXPECT_TRUE(shown);
        delete d;
    }
}

TEST_F(LinearDisplay, SwitchingTheFormRedisplaysTheSameRegression) {
    SetGSETUP_FLAG(GSETUP_LINREG_FORM, 1);
    StatCalculation c = Calculated(StatCalculation::kLinear);
    // The display's own copy: the caller's record is gone before the
    // switch reads it.
    auto record = std::make_unique<CalcResression>();
    c.GetAnswer(record.get());
    auto* d = new CalcResultDisp(3, 3, record.get(), StatCalculation::kLinearAB);
    record.reset();
    // Taken before the first switch, as the number the redisplayed dialog has to match.
    const int widgets = Children(d);
    KitComboBox* box = d->LinearBox();
    ASSERT_NE(box, nullptr);
    // The steps go from a+bx to ax+b, choose ax+b once more, and return to a+bx. The way back
    // matters: exchanging values that were already exchanged, or exchanging on a choice that
    // changes nothing, would show up in one of the checks.
    std::vector<Step> steps = resultrun::Choose(box, 0);
    steps.push_back([&] {
        ExpectShown(d, StatCalculation::kLinear);
        EXPECT_EQ(StatCalcData::GetCalcType(), StatCalculation::kLinear);
        EXPECT_EQ(Children(d), widgets) << "a second frame was stacked on the first";
        EXPECT_TRUE(OnScreen(d->ValueBox(), "=2")) << "the slope is not drawn as a";
    });
    // The entry on display: nothing changes.
    for (Step& s : resultrun::Choose(box, 0))
        steps.push_back(std::move(s));
    steps.push_back([&] { ExpectShown(d, StatCalculation::kLinear); });
    for (Step& s : resultrun::Choose(box, 1))
        steps.push_back(std::move(s));
    steps.push_back([&] {
        ExpectShown(d, StatCalculation::kLinearAB);
        EXPECT_EQ(StatCalcData::GetCalcType(), StatCalculation::kLinearAB);
    });
    Run(d, [] {}, std::move(steps));
    delete d;

    // What was stored follows the form shown last: loaded back, the same.
    StatCalculation loaded;
    // Starts from an empty object, so type and figures can come only from what the switches
    // stored.
    ASSERT_EQ(loaded.GetSystemMeomory(), 0);
    ASSERT_EQ(loaded.GetCalcType(), StatCalculation::kLinearAB);
    auto* again = new CalcResultDisp(3, 3, &loaded, false);
    ExpectShown(again, StatCalculation::kLinearAB);
    delete again;
}

TEST_F(LinearDisplay, DroppedResultsAreNotShownAgain) {
    StatCalculation c = Calculated(StatCalculation::kLinear);
    auto* d = new CalcResultDisp(3, 3, &c, false);
    KitComboBox* box = d->LinearBox();
    ASSERT_NE(box, nullptr);
    // The results are dropped first and the form is switched afterwards. The display still has its
    // own figures and could store them, which would bring back a calculation that no longer
    // exists; so the switch has to be refused and the box set back.
    std::vector<Step> steps{[] {
        // A later calculation clears the results while the display is open.
        StatCalculation next;
        next.SetCalcType(StatCalculation::kOneVariable, true);
    }};
    for (Step& s : resultrun::Choose(box, 1))
        steps.push_back(std::move(s));
    steps.push_back([&] {
        EXPECT_EQ(StatCalcData::GetCalcType(), 0) << "no calculation is recorded again";
        obcd v{};
        EXPECT_FALSE(SystemVars::GetOBCD(0xE486, &v)) << "no dropped value is stored again";
        EXPECT_EQ(ValueOf(d, "a"), "=2") << "the lines stay as they were";
        EXPECT_EQ(box->GetSelectedIndex(), 0) << "the box goes back to the form shown";
    });
    Run(d, [] {}, std::move(steps));
    delete d;
}

TEST_F(ResultDisplay, RegressionTitlesLinesAndFormulas) {
    // Made-up figures, not a real fit, and all different, so that a line reading the wrong element
    // shows a wrong value. MSe has to come from value[7], 0.125.
    CalcResression rec{};
    const char* const values[8] = {"1", "2", "3", "4", "5", "0.5", "0.25", "0.125"};
    for (int i = 0; i < 8; ++i)
        rec.value[i] = Num(values[i]);
    // Kept apart from the text around them because a hex escape takes in every hex digit that
    // follows: written in one literal, the \x92 before "b^x" would swallow the b.
    const std::string dot = "\xEE\x92", e = "\xEE\x02";
    struct Case {
        short type;
        const char* title;
        std::vector<std::string> labels;
        std::string formula;
    };
    const Case cases[] = {
        {4, "MedMed Line", {"a", "b"}, "y=a" + dot + "x+b"},
        {5, "Quadratic Reg", {"a", "b", "c", "r\xED\xF2", "MSe"}, "y=a" + dot + "x\xED\xF2+b" + dot + "x+c"},
        {7, "Quartic Reg", {"a", "b", "c", "d", "e", "r\xED\xF2", "MSe"},
         "y=a" + dot + "x\xED\xF4+b" + dot + "x\xED\xF3+c" + dot + "x\xED\xF2+d" + dot + "x+e"},
        {8, "Logarithmic Reg", {"a", "b", "r", "r\xED\xF2", "MSe"}, "y=a+b" + dot + "ln(x)"},
        {9, "Exponential Reg", {"a", "b", "r", "r\xED\xF2", "MSe"}, "y=a" + dot + e + "^(b" + dot + "x)"},
        {10, "abExponential Reg", {"a", "b", "r", "r\xED\xF2", "MSe"}, "y=a" + dot + "b^x"},
        {12, "Sinusoidal Reg", {"a", "b", "c", "d", "MSe"}, "y=a" + dot + "sin(b" + dot + "x+c)+d"},
        {13, "Logistic Reg", {"a", "b", "c", "MSe"}, "y=c/(1+a" + dot + e + "^(-b" + dot + "x))"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        auto* d = new CalcResultDisp(3, 3, &rec, k.type);
        EXPECT_EQ(d->TitlePrompt()->GetText(), std::string(k.title));
        ASSERT_NE(d->FormulaPrompt(), nullptr);
        EXPECT_EQ(d->FormulaPrompt()->GetText(), k.formula);
        EXPECT_EQ(d->LinearBox(), nullptr);
        EXPECT_EQ(LabelsOf(d), k.labels);
        // MedMed has no MSe line, so there the lookup has to fail.
        EXPECT_EQ(ValueOf(d, "MSe"), k.labels.back() == "MSe" ? "=0.125" : "<none>");
        delete d;
    }
    // The formula styles: x of t, except the logistic curve, and y of t.
    struct Style {
        short type;
        int style;
        std::string formula;
    };
    const Style styles[] = {
        {11, 1, "x=a" + dot + "t^b"},
        {13, 1, "y=c/(1+a" + dot + e + "^(-b" + dot + "t))"},
        {6, 2, "y=a" + dot + "t\xED\xF3+b" + dot + "t\xED\xF2+c" + dot + "t+d"},
        {8, 0, "y=a+b" + dot + "ln(x)"},
    };
    for (const Style& k : styles) {
        // Puts style and type into one number for the failure message: style 2 with type 6 reads
        // 206.
        SCOPED_TRACE(k.style * 100 + k.type);
        auto* d = new CalcResultDisp(3, 3, &rec, k.type, k.style);
        // Passing a style, even 0, makes this the formula copy dialog with its box for the target;
        // the displays above, built without one, are plain results.
        EXPECT_EQ(d->TypeCode(), CalcResultDisp::kCopyFormula);
        ASSERT_NE(d->FormulaPrompt(), nullptr);
        EXPECT_EQ(d->FormulaPrompt()->GetText(), k.formula);
        ASSERT_NE(d->CopyFormulaBox(), nullptr);
        delete d;
    }
    // Linear regressions have no formula line, so the style has to appear in the entries of the
    // form box instead.
    auto* d = new CalcResultDisp(3, 3, &rec, StatCalculation::kLinear, 1);
    ASSERT_NE(d->LinearBox(), nullptr);
    // The form box offers the two linear forms of the style.
    for (int i : {0, 1}) {
        auto* entry = dynamic_cast<KitTextThing*>(resultrun::Entry(d->LinearBox(), i));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetText(), i == 0 ? "x=a" + dot + "t+b" : "x=a+b" + dot + "t");
    }
    delete d;
}

TEST_F(LinearDisplay, CopyFormulaWritesTheChosenPictureFunction) {
    StatCalculation c = Calculated(StatCalculation::kLinear);
    CalcResression rec{};
    c.GetAnswer(&rec);
    struct Case {
        const char* what;
        int entry;  // 0 Off, n pyn
    };
    for (const Case& k : {Case{"py2", 2}, Case{"Off", 0}}) {
        SCOPED_TRACE(k.what);
        // All five picture functions are emptied first, so that any found afterwards was written
        // by this run.
        for (int n = 1; n <= 5; ++n)
            DeleteMCSGraph(n);
        PreviousMae();
        // The record has the slope first, 2 then 1, and the type asks for a+bx, so the formula
        // written must be 1+2x with the two exchanged.
        auto* d = new CalcResultDisp(3, 3, &rec, StatCalculation::kLinearAB, 0);
        ASSERT_NE(d->CopyFormulaBox(), nullptr);
        Run(d, [] {}, resultrun::Choose(d->CopyFormulaBox(), k.entry));
        delete d;
        const unsigned char* first = nullptr;
        const unsigned char* second = nullptr;
        _GRAPHTYPE flags;
        for (int n = 1; n <= 5; ++n) {
            const bool written = GetMCSGraph(n, &first, &second, &flags) == 1;
            // Exactly the chosen function may exist. For "Off" the entry is 0, which no n from 1
            // to 5 equals, so none may be written.
            EXPECT_EQ(written, n == k.entry) << n;
            if (written) {
                EXPECT_EQ(flags.type, GRAPH_TYPE_PICTURE_PLOT);
                EXPECT_EQ(std::string(ConvertToAscii(first).Text()), "1+2\xEE\x92x");
            }
        }
        // Checked for "Off" too: the regression is recorded as the previous one whether or not its
        // formula is copied.
        StatMCSSystemData previous;
        ASSERT_EQ(previous.ReadMCS(0), 0);
        EXPECT_EQ(previous.draw, 1u) << "the regression becomes the previous one";
        EXPECT_EQ(previous.type, 23);
    }
}

TEST_F(ResultDisplay, LayoutFitsFixedResizableAndLandscapeScreens) {
    MakeList(ListName(1), {"1", "2", "3", "4"});
    StatCalculation c = Calculated(StatCalculation::kOneVariable);
    // The calculation is shared, but the display is built inside the callback so that it is laid
    // out for the screen in use at that moment.
    resultrun::OnEachScreen(kit, [&](const KitRect& screen) {
        auto* d = new CalcResultDisp(3, 3, &c, false);
        // The casts give the three different widget types one common pointer type, which the
        // braced list needs.
        for (const KitThing* t : {static_cast<const KitThing*>(d->OkButton()),
                                  static_cast<const KitThing*>(d->ResultsWindow()),
                                  static_cast<const KitThing*>(d->TitlePrompt())}) {
            EXPECT_TRUE(d->fullRect.Contains(t->fullRect)) << "outside the dialog";
            EXPECT_TRUE(screen.Contains(t->fullRect)) << "outside the screen";
        }
        // The comparison is strict: the results must end above the OK button, without touching it.
        EXPECT_LT(d->ResultsWindow()->fullRect.bottom, d->OkButton()->fullRect.top);
        bool meanShown = false, okShown = false;
        Run(d, [&] {
            meanShown = OnScreen(d->ValueBox(), "=2.5");
            // Any drawn pixel in the area of the button is enough; its caption is not compared.
            okShown = screentext::Ink(*kit->screen, d->OkButton()->fullRect) > 0;
        });
        EXPECT_TRUE(meanShown);
        EXPECT_TRUE(okShown);
        delete d;
    });
}

} // namespace
