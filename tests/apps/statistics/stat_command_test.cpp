// The statistics commands of the program language run as entry lines: the
// calculations with their residuals, formula copies and previous-regression
// StatGraph, the errors of their arguments and the clean state a failure
// leaves, the StatGraph settings and selection, the sorts of lists that
// follow a base list, and DispStat showing the last results.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ResultDialogRun.h"
#include "StatListFixture.h"
#include "support/BcdText.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/stat-engine/StatResultLines.h"
#include "apps/statistics/CalcResultDisp.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPrompt.h"

namespace {

using statlisttest::kArrow;
using statlisttest::ListName;
using statlisttest::ToDouble;


// Runs statistics commands as entry lines, programs or raw converted code, and checks both the
// error returned and what the command left behind in system variables, lists and StatGraph
// entries. Each test starts from a reset calculation, empty list1 to list6 and linear regression
// form 0, then fills the lists it needs. The helpers read that shared stored state back as plain
// doubles, counts and entries, so a test must run its command before it asks for a result. A
// failed command is expected to clear results of an earlier run, which is why several tests first
// run a command that works.
class StatCommand : public statlisttest::StatListTest {
protected:
    // The two set-up flags are saved before the form is forced to 0, so TearDown can put back what
    // was there. Tests that don't set the form rely on 0, which makes LinearReg calculation type 3
    // with the slope in 0xE486.
    void SetUp() override {
        StatListTest::SetUp();
        savedForm = GetGSETUP_FLAG(GSETUP_LINREG_FORM);
        savedWidth = GetGSETUP_FLAG(GSETUP_CELL_WIDTH);
        SetGSETUP_FLAG(GSETUP_LINREG_FORM, 0);
        StatCalculation::ResetCalc();
        for (int n = 1; n <= 6; ++n)
            MakeList(ListName(n), {});
    }
    void TearDown() override {
        SetGSETUP_FLAG(GSETUP_LINREG_FORM, savedForm);
        SetGSETUP_FLAG(GSETUP_CELL_WIDTH, savedWidth);
        StatListTest::TearDown();
    }
    // A result that isn't stored comes back as NAN, which equals nothing, so both EXPECT_EQ and
    // EXPECT_NEAR fail on it instead of passing on some default.
    static double Result(unsigned short code) {
        obcd v{};
        return SystemVars::GetOBCD(code, &v) ? ToDouble(v) : NAN;
    }
    // Asks the calculation for the codes it may store and counts those that exist as variables
    // now. Zero therefore means that none of its results is left, whatever calculation ran before.
    static int ResultCount() {
        int count = 0, present = 0;
        const unsigned short* codes = StatCalculation::ResultCodes(&count);
        for (int i = 0; i < count; ++i) {
            int type = 0;
            present += SystemVars::GetDataType(codes[i], &type) ? 1 : 0;
        }
        return present;
    }
    // Elements are read from index 1 up to the list's length. One that can't be read as a number
    // becomes NAN and keeps its place, so the size still tells the length of the list.
    static std::vector<double> Values(const std::string& name, const char* folder = "system") {
        std::vector<double> out;
        const int n = DispListData::GetListLine(folder, name.c_str());
        for (int i = 1; i <= n; ++i) {
            obcd v{};
            out.push_back(DispListData::GetListDataOBCD(folder, name.c_str(), i, &v) == 0 ? ToDouble(v) : NAN);
        }
        return out;
    }
    // Entry 0 is the previous regression, 1 to 9 are the StatGraphs. The read is checked with
    // EXPECT because an ASSERT can't be used in a function that returns a value.
    static StatMCSSystemData Entry(int n) {
        StatMCSSystemData e;
        EXPECT_EQ(e.ReadMCS(n), 0);
        return e;
    }
    // y = 2x + 1 with one point off the line.
    void Data() {
        // The means are 2.5 and 6.25, and the sums of products and squares about them 11.5 and 5.
        // That gives slope 11.5 / 5 = 2.3 and intercept 6.25 - 2.3 * 2.5 = 0.5, the numbers the
        // regression test expects.
        MakeList(ListName(1), {"1", "2", "3", "4"});
        MakeList(ListName(2), {"3", "5", "7", "10"});
    }
    int savedForm = 0, savedWidth = 0;
};

TEST_F(StatCommand, OneVariableStoresItsResults) {
    ASSERT_EQ(RunLine("{3,1,4,1,5}" + kArrow + "list1"), 0);
    ASSERT_EQ(RunLine("OneVariable list1"), 0);
    EXPECT_EQ(Result(0xE476), 5) << "n";
    EXPECT_EQ(Result(0xE47D), 5) << "maxX";
    EXPECT_EQ(Result(0xE477), 2.8) << "mean";
    EXPECT_EQ(StatCalcData::GetCalcType(), 1);
    // A frequency list counts each value.
    ASSERT_EQ(RunLine("{1,1,1,1,6}" + kArrow + "list2"), 0);
    // n becomes the sum of the frequencies, 1+1+1+1+6 = 10, not the five elements of list1.
    ASSERT_EQ(RunLine("OneVariable list1,list2"), 0);
    EXPECT_EQ(Result(0xE476), 10);
    // With no list named, list1 and list2 of the calculation are taken.
    ASSERT_EQ(RunLine("{1,2,3,4,5}" + kArrow + "list2"), 0);
    ASSERT_EQ(RunLine("TwoVariable list1,list2,1"), 0);
    EXPECT_EQ(StatCalcData::GetCalcType(), 2);
    // list1 is still {3,1,4,1,5}, so the products with {1,2,3,4,5} add up to 46.
    EXPECT_EQ(Result(0xE481), 3 + 2 + 12 + 4 + 25) << "sum of xy";
}

// Data far from 1, whose squares leave the number range: every result that
// is representable is stored with its exact digits, and only a result past
// 1E999 is missing (a stored error is no value).
TEST_F(StatCommand, OneVariableAtExtremeMagnitudes) {
    // "E" as the EE key types it (a plain E is a variable), "-" the minus.
    const auto typed = [](std::string text) {
        // The two bytes put in hold no 'E' themselves, so each pass removes one and the loop ends.
        for (size_t at; (at = text.find('E')) != std::string::npos;) text.replace(at, 1, "\xEE\x03");
        return text;
    };
    // A result that isn't stored reads as "none", so missing values can be compared in the same
    // vector as digits.
    const auto shown = [](unsigned short code) {
        obcd v{};
        return SystemVars::GetOBCD(code, &v) ? bcdtest::T(v) : std::string("none");
    };
    // Sums can leave the range while the mean and deviations stay in it. For {9E999,8E999} the sum
    // would be 1.7E1000 and is missing, yet the mean 8.5E999 is stored. Squares that are too small
    // give 0 instead: 1E-900 and 2E-900 would add up to 5E-1800.
    const struct {
        const char* x;
        const char* f;  // nullptr: no frequency list
        std::vector<std::string> results;  // n, mean, sum, sum of squares, sigma, s
    } cases[] = {
        {"{1E-900,2E-900}", nullptr, {"2", "1.5E-900", "3E-900", "0", "5E-901", "7.07106781186548E-901"}},
        {"{1E-600,3E-600}", nullptr, {"2", "2E-600", "4E-600", "0", "1E-600", "1.4142135623731E-600"}},
        {"{1E500,3E500}", nullptr, {"2", "2E500", "4E500", "none", "1E500", "1.4142135623731E500"}},
        {"{9E999,8E999}", nullptr, {"2", "8.5E999", "none", "none", "5E998", "7.07106781186548E998"}},
        {"{1E-900,2E-900}", "{1,2}",
         {"3", "1.66666666666667E-900", "5E-900", "0", "4.71404520791031E-901", "5.77350269189626E-901"}},
        {"{1,2}", nullptr, {"2", "1.5", "3", "5", "5E-1", "7.07106781186548E-1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        ASSERT_EQ(RunLine(typed(c.x) + kArrow + "list1"), 0);
        if (c.f) {
            ASSERT_EQ(RunLine(std::string(c.f) + kArrow + "list2"), 0);
        }
        // Only list1 is named when a case has no frequencies, so the list2 left by an earlier case
        // doesn't count in the last one.
        ASSERT_EQ(RunLine(c.f ? "OneVariable list1,list2" : "OneVariable list1"), 0);
        std::vector<std::string> got;
        // The six codes are consecutive and in the order of the results column, so adding a result
        // to a case means extending this range too.
        for (unsigned short code = 0xE476; code <= 0xE47B; ++code) got.push_back(shown(code));
        EXPECT_EQ(got, c.results);
    }
}

TEST_F(StatCommand, RegressionWritesResidualsFormulaAndPreviousStatGraph) {
    Data();
    struct Case {
        int form;       // set-up flag 51
        int calcType;
        int graphType;  // of the previous-regression StatGraph
    };
    for (const Case& c : {Case{0, 3, 9}, Case{1, 14, 23}}) {
        SCOPED_TRACE(c.form);
        SetGSETUP_FLAG(GSETUP_LINREG_FORM, c.form);
        ASSERT_EQ(RunLine("LinearReg list1,list2,1,y3,On"), 0);
        EXPECT_EQ(StatCalcData::GetCalcType(), c.calcType);
        // Least squares: slope 2.3, intercept 0.5.
        EXPECT_NEAR(Result(c.form ? 0xE487 : 0xE486), 2.3, 1e-12);
        // The two codes swap meaning with the form: form 0 is ax + b with the slope in 0xE486,
        // form 1 is a + bx with the intercept there.
        EXPECT_NEAR(Result(c.form ? 0xE486 : 0xE487), 0.5, 1e-12);
        const std::vector<double> residuals = Values("\xE4\x63");
        ASSERT_EQ(residuals.size(), 4u);
        // Residuals are observed minus fitted y: at x = 1 the line gives 2.8 and 3 - 2.8 = 0.2, at
        // x = 4 it gives 9.7 and 10 - 9.7 = 0.3.
        const double expected[] = {0.2, -0.1, -0.4, 0.3};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(residuals[i], expected[i], 1e-12) << i;
        const unsigned char* first = nullptr;
        const unsigned char* second = nullptr;
        _GRAPHTYPE flags;
        ASSERT_EQ(GetMCSGraph(3, &first, &second, &flags), 1) << "the formula goes to y3";
        EXPECT_NE(std::string(ConvertToAscii(first).Text()).find("2.3"), std::string::npos);
        const StatMCSSystemData previous = Entry(0);
        EXPECT_EQ(previous.draw, 1u);
        EXPECT_EQ(previous.type, c.graphType);
        EXPECT_EQ(std::string(previous.xName), ListName(1));
        EXPECT_EQ(std::string(previous.yName), ListName(2));
    }
    // Off: no residual list.
    ASSERT_EQ(RunLine("QuadReg list1,list2,1,y4,Off"), 0);
    int type = 0;
    // The runs before this one left a residual list under this code, so Off has to remove it, not
    // merely skip writing one.
    EXPECT_FALSE(SystemVars::GetDataType(0xE463, &type));
    EXPECT_EQ(StatCalcData::GetCalcType(), 5);
    EXPECT_EQ(Entry(0).type, 11);
    // The sinusoidal and logistic ones take no frequency: yN third.
    MakeList(ListName(1), {"1", "2", "3", "4", "5", "6", "7", "8"});
    MakeList(ListName(2), {"1", "3", "4", "3", "1", "-1", "-2", "-1"});
    ASSERT_EQ(RunLine("SinReg list1,list2,y5,On"), 0);
    EXPECT_EQ(StatCalcData::GetCalcType(), 12);
    const unsigned char* first = nullptr;
    const unsigned char* second = nullptr;
    _GRAPHTYPE flags;
    EXPECT_EQ(GetMCSGraph(5, &first, &second, &flags), 1);
    EXPECT_EQ(Values("\xE4\x63").size(), 8u);
}

TEST_F(StatCommand, FailuresLeaveNoResults) {
    Data();
    ASSERT_EQ(RunLine("{1,2}" + kArrow + "short"), 0);
    ASSERT_EQ(RunLine("7" + kArrow + "real"), 0);
    struct Case {
        std::string line;
        int error;
    };
    // In order: a list that doesn't exist, two names that can't take the formula, a word that is
    // neither On nor Off, two elements against four, and a variable that is a number and no list.
    const std::vector<Case> cases = {
        {"LinearReg nosuch,list2", 65},
        {"LinearReg list1,list2,1,q3", 2},
        {"LinearReg list1,list2,1,yt3", 2},
        {"LinearReg list1,list2,1,y3,Maybe", 2},
        {"LinearReg list1,short", 9},
        {"LinearReg list1,real", 43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Results and a previous regression from a run that worked.
        ASSERT_EQ(RunLine("LinearReg list1,list2,1,y3,On"), 0);
        // Without results here, the zero count after the failing line would prove nothing.
        ASSERT_GT(ResultCount(), 0);
        EXPECT_EQ(RunLine(c.line), c.error);
        EXPECT_EQ(ResultCount(), 0);
        EXPECT_EQ(StatCalcData::GetCalcType(), 0);
        EXPECT_EQ(Entry(0).draw, 0u) << "the previous regression stays off";
    }
}

TEST_F(StatCommand, ArgumentCountsAreCheckedOnStoredCode) {
    Data();
    // Stored programs may hold argument counts the converter refuses: the
    // code of a line with its last argument cut off or one appended.
    auto code = [](const std::string& line) {
        std::vector<char> out(INTERMEDIATE_LINE_SIZE, 0);
        int length = 0, position = 0;
        EXPECT_EQ(InterMediate_ConvertLine(line.c_str(), out.data(), &length, &position), 0) << line;
        // The length is passed on, so a zero byte inside the code wouldn't cut it short.
        return std::string(out.data(), static_cast<size_t>(length));
    };
    const std::string list1 = code("list1");
    struct Case {
        std::string code;
        int error;
    };
    // The first case drops the last list and its comma, leaving LinearReg with one argument; the
    // cut relies on list1 and list2 converting to equally many bytes. The others already hold the
    // most arguments accepted and get one more.
    const std::vector<Case> cases = {
        {code("LinearReg list1,list2").substr(0, code("LinearReg list1,list2").size() - list1.size() - 1), 45},
        {code("OneVariable list1,list2") + "," + list1, 45},
        {code("LinearReg list1,list2,1,y3,On") + "," + list1, 45},
        {code("SinReg list1,list2,y3,On") + "," + list1, 45},
    };
    for (const Case& c : cases) {
        // Results from a run that worked go with the failure.
        ASSERT_EQ(RunLine("LinearReg list1,list2"), 0);
        EXPECT_EQ(RunCode(c.code), c.error);
        EXPECT_EQ(ResultCount(), 0);
    }
}

// In both programs d exists and holds valid numbers, so error 38 comes from where the list lives
// and not from its contents.
TEST_F(StatCommand, ListsInLocalFoldersAreRefused) {
    Data();
    // A program's local list lives in its local folder.
    EXPECT_EQ(RunProgram("Local d\r{1,2}" + kArrow + "d\rOneVariable d"), 38);
    EXPECT_EQ(RunProgram("Local d\r{1,2}" + kArrow + "d\rStatGraph 1,On,Scatter,d"), 38);
}

TEST_F(StatCommand, FailedFormulaCopyIsAnError) {
    Data();
    // A locked y3 cannot take the formula: the command must not report
    // success, and the results go with it.
    ASSERT_EQ(RunLine("LinearReg list1,list2,1,y3"), 0);
    unsigned char name[12] = {};
    GraphFunctionName("y", 3, name);
    ASSERT_EQ(BMCSVariableLockOn("system", name), 0);
    // The error is kept so that y3 can be unlocked before the checks; a lock left on would make
    // later formula copies to y3 fail.
    const int e = RunLine("LinearReg list1,list2,1,y3");
    BMCSVariableLockOff("system", name);
    EXPECT_NE(e, 0);
    EXPECT_EQ(ResultCount(), 0);
    EXPECT_EQ(Entry(0).draw, 0u);
}

TEST_F(StatCommand, StatGraphSetsWhatItIsGiven) {
    // StatGraph 3 gets type 2 with list4, list5 and list6 and is switched off, so the later
    // "StatGraph 3,On" has something to switch and something to keep.
    Graph(3, 2, 4, 5, 6, false);
    struct Case {
        std::string line;
        int error;
    };
    // The number must be a whole one from 1 to 9. NPPlot takes a single list, a list can't stand
    // where the type belongs, and the last two lines have one argument too many for their type.
    for (const Case& c : {Case{"StatGraph 10,On", 2}, Case{"StatGraph 2.5,On", 2}, Case{"StatGraph 0,On", 2},
                          Case{"StatGraph 1,On,NPPlot,list1,list2", 2}, Case{"StatGraph 1,On,list1", 2},
                          Case{"StatGraph 1,On,MedBox,list1,1,Square", 45}, Case{"StatGraph 1,On,SinR,list1,list2,1", 45}}) {
        SCOPED_TRACE(c.line);
        const auto before = StatSysBytes();
        EXPECT_EQ(RunProgram(c.line), c.error);
        EXPECT_EQ(StatSysBytes(), before) << "a refused command changes nothing";
    }
    // Only n and On: the type and lists stay.
    ASSERT_EQ(RunProgram("StatGraph 3,On"), 0);
    StatMCSSystemData e = Entry(3);
    EXPECT_EQ(e.draw, 1u);
    EXPECT_EQ(e.type, 2);
    EXPECT_EQ(std::string(e.xName), ListName(4));
    EXPECT_EQ(std::string(e.fName), ListName(6));
    // A type, a list and a mark.
    ASSERT_EQ(RunProgram("StatGraph 1,On,NPPlot,list3,Cross"), 0);
    e = Entry(1);
    EXPECT_EQ(e.type, 3);
    EXPECT_EQ(std::string(e.xName), ListName(3));
    EXPECT_EQ(e.mark, 2u);
    ASSERT_EQ(RunProgram("StatGraph 2,Off,Histogram,list2,list3"), 0);
    e = Entry(2);
    EXPECT_EQ(e.draw, 0u);
    EXPECT_EQ(e.type, 4);
    EXPECT_EQ(std::string(e.xName), ListName(2));
    EXPECT_EQ(std::string(e.fName), ListName(3)) << "the histogram's second list is its frequency";
}

TEST_F(StatCommand, StatGraphSelChoosesWhatItSwitches) {
    for (int n = 0; n <= 9; ++n)
        Graph(n, 1);
    ASSERT_EQ(RunProgram("StatGraphSel Off"), 0);
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(Entry(n).draw, 0u) << n;
    EXPECT_EQ(Entry(0).draw, 1u) << "the previous regression is left as it was";
    // The word is matched whatever its case. StatGraphs 1 to 9 are off already, so entry 0 is the
    // one that shows the effect.
    ASSERT_EQ(RunProgram("StatGraphSel Off,\"rEG\""), 0);
    EXPECT_EQ(Entry(0).draw, 0u);
    EXPECT_EQ(Entry(1).draw, 0u);
    // "Graph" selects the graph functions alone, so the StatGraphs switched off above must stay
    // off.
    ASSERT_EQ(RunProgram("StatGraphSel On,\"Graph\""), 0);
    EXPECT_TRUE(StatMCSSystemDataFlags::IsSelectedGraphFunc());
    EXPECT_EQ(Entry(1).draw, 0u);
    EXPECT_EQ(RunProgram("StatGraphSel On,\"Plot\""), 2);
    EXPECT_EQ(RunProgram("StatGraphSel On,Reg"), 2) << "the quotes belong to the word";
    EXPECT_EQ(Entry(1).draw, 0u);
}

TEST_F(StatCommand, MultiSortReordersTheFollowingLists) {
    MakeList(ListName(1), {"3", "1", "2"});
    MakeList(ListName(2), {"30", "10", "20"});
    MakeList(ListName(3), {"c", "a", "b"});
    ASSERT_EQ(RunProgram("MultiSortA list1,list2"), 0);
    EXPECT_EQ(Values(ListName(1)), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Values(ListName(2)), (std::vector<double>{10, 20, 30}));
    // The first list named is the base. Here list2 decides the order, descending, and list1 is
    // rearranged along with it.
    ASSERT_EQ(RunProgram("MultiSortD list2,list1"), 0);
    EXPECT_EQ(Values(ListName(1)), (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(Values(ListName(2)), (std::vector<double>{30, 20, 10}));
    MakeList(ListName(4), {"1", "2"});
    // The lengths, three and two, are compared before anything moves, so list1 keeps its
    // descending order.
    EXPECT_EQ(RunProgram("MultiSortA list1,list4"), 9);
    EXPECT_EQ(Values(ListName(1)), (std::vector<double>{3, 2, 1})) << "nothing sorted";
    EXPECT_EQ(RunProgram("MultiSortA list1,list1"), 8);
    // list1 is also repeated here, but the count of seven is refused first, with 45 and not the 8
    // of a repeated list.
    EXPECT_EQ(RunProgram("MultiSortA list1,list2,list3,list4,list5,list6,list1"), 45);
}

TEST_F(StatCommand, DispStatShowsTheLastResultsInTheResultWindow) {
    // The window itself is the statistics wizard's; here, what it is handed.
    static int shownType, shownCode;
    // The variables are static so that the hook, a lambda without captures, can write to them.
    // They keep their values between runs and must be cleared first.
    shownType = shownCode = 0;
    const StatResultWindowHooks saved = statResultWindowHooks();
    statResultWindowHooks().show = [](StatCalculation* calc, int code) {
        shownType = calc->GetCalcType();
        shownCode = code;
    };
    EXPECT_EQ(RunLine("DispStat"), 33) << "no results yet";
    // Still 0, so the window was never asked to show anything.
    EXPECT_EQ(shownCode, 0);
    ASSERT_EQ(RunLine("OneSampleZTest \">\",0,1,0.5,10"), 0);
    EXPECT_EQ(RunLine("DispStat"), 0);
    // The type handed over is that of the z test just run, so DispStat shows stored results
    // without calculating anew.
    EXPECT_EQ(shownType, 100);
    EXPECT_EQ(shownCode, 3208);
    statResultWindowHooks() = saved;
}

TEST_F(StatCommand, DefaultListEditorResetsColumnsAndWidth) {
    SetGSETUP_FLAG(GSETUP_CELL_WIDTH, 2);
    ASSERT_TRUE(DispListData::ReMakeMCS());
    // Column 2 is pointed at list5 and the width set to 2, both unlike the defaults, so the
    // command has to change them back to list2 and 1.
    ASSERT_TRUE(DispListData::SetListName(2, "system", ListName(5).c_str()));
    ASSERT_EQ(RunProgram("DefaultListEditor"), 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_CELL_WIDTH), 1);
    char folder[9] = {}, name[9] = {};
    ASSERT_TRUE(DispListData::GetListName(2, folder, name));
    EXPECT_EQ(std::string(name), ListName(2));
    EXPECT_EQ(DispListData::NowMaxList(), 6);
}

} // namespace
