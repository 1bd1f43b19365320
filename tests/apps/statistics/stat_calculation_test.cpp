// Statistics calculations over main-memory lists: the figures users check
// by hand, the refusals of unusable lists, the results stored into and
// loaded back from the result variables (also across a new main memory),
// residuals and the regression formula copy.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "StatListFixture.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "cas/kernel/EntryLine.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"

namespace {

using statlisttest::ListName;
using statlisttest::ToDouble;

// The search answers 0 when the variable is found; the null arguments leave out the details, since
// only its existence matters here.
bool Present(const char* folder, const std::string& name) {
    return BMCSSearchVariable(folder, name.c_str(), nullptr, nullptr, nullptr, nullptr) == 0;
}

// A missing variable is reported as a failure with its code in hex, but the test runs on with the
// zeroed value.
double Stored(unsigned short code) {
    obcd v{};
    EXPECT_TRUE(SystemVars::GetOBCD(code, &v)) << std::hex << code;
    return ToDouble(v);
}

// The kernel call takes a pointer to a non-const value, so it works on a copy. The answer is 0 for
// an ordinary number, and 14 marks a result that has no value.
int ErrorOf(const obcd& value) {
    obcd v = value;
    return Cal_werror_OBC(&v);
}

// The linear form flag is global and decides whether a linear regression comes out as type 3 or
// 14. The fixture therefore starts each test at 0 and puts the earlier setting back afterwards.
class StatCalc : public statlisttest::StatListTest {
protected:
    void SetUp() override {
        StatListTest::SetUp();
        savedForm = GetGSETUP_FLAG(GSETUP_LINREG_FORM);
        SetGSETUP_FLAG(GSETUP_LINREG_FORM, 0);
    }
    void TearDown() override {
        SetGSETUP_FLAG(GSETUP_LINREG_FORM, savedForm);
        StatListTest::TearDown();
    }
    // A calculation of type over list1 (and list2), no frequencies.
    static StatCalculation Over(short type) {
        // Only names and the type are set here. The lists are read by Calculation, so a test may
        // make or replace them after this call and calculate again with the same object.
        StatCalculation c;
        c.SetFileNameX("system", ListName(1).c_str(), false);
        c.SetFileNameY("system", ListName(2).c_str(), false);
        c.SetFileNameF(nullptr, nullptr, true, false);
        c.SetCalcType(type, false);
        return c;
    }
    // Runs a line of text as a statement, which lets a test store lists whose elements are
    // fractions or symbols.
    static void MainLine(const std::string& text) {
        alg_expr_node* result = nullptr;
        int position = 0;
        ASSERT_EQ(extern_parseEx(text.c_str(), &result, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1), 0);
        // The tree was allocated through malloc, so it has to be released with free.
        extern_delete(result, std::free);
    }

private:
    int savedForm = 0;
};

// ---- the figures ----

TEST_F(StatCalc, OneVariableStatisticsOfOneToFour) {
    MakeList(ListName(1), {"1", "2", "3", "4"});
    StatCalculation c = Over(StatCalculation::kOneVariable);
    ASSERT_EQ(c.Calculation(true), 0);
    EXPECT_TRUE(c.IsValid());
    CalcOneVariable r{};
    c.GetAnswer(&r);
    // In order: count, mean, sum, sum of squares, population and sample deviation, minimum, the
    // three quartiles, maximum, number of modes and their frequency. The deviations are the roots
    // of 30/4 - 2.5² = 1.25 and of 5/3.
    const double expected[13] = {4, 2.5, 10, 30, 1.11803398874989, 1.29099444873581, 1, 1.5, 2.5, 3.5, 4, 4, 1};
    for (int i = 0; i < 13; ++i)
        EXPECT_NEAR(ToDouble(r.value[i]), expected[i], 1e-13) << "position " << i;

    // Calculation fills only the object's own record; this call writes the result variables that
    // Stored reads.
    ASSERT_EQ(c.SetSystemMeomory(), 0);
    EXPECT_EQ(StatCalcData::GetCalcType(), 1);
    EXPECT_EQ(Stored(0xE476), 4);
    EXPECT_EQ(Stored(0xE477), 2.5);
    EXPECT_EQ(Stored(0xE478), 10);
    EXPECT_NEAR(Stored(0xE47A), 1.11803398874989, 1e-13);
    EXPECT_NEAR(Stored(0xE4E0), 1.11803398874989, 1e-13) << "the second copy of σx";
    EXPECT_NEAR(Stored(0xE4E1), 1.29099444873581, 1e-13) << "the second copy of sx";
    // The modes are kept as a list with one element for each: 1, 2, 3 and 4 occur once each, which
    // makes four.
    EXPECT_EQ(SystemVars::GetLineListOBCD(0xE491), 4) << "every value is a mode";

    // With frequencies 1, 2, 1 of 1, 2, 3; and "1" as the frequency name
    // means none.
    MakeList(ListName(1), {"1", "2", "3"});
    MakeList(ListName(3), {"1", "2", "1"});
    c.SetFileNameF("system", ListName(3).c_str(), false, false);
    ASSERT_EQ(c.Calculation(true), 0);
    c.GetAnswer(&r);
    // The weighted data are 1, 2, 2, 3: the count is 1+2+1 = 4 and the sum is 1+4+3 = 8.
    EXPECT_EQ(ToDouble(r.value[0]), 4);
    EXPECT_EQ(ToDouble(r.value[2]), 8);
    EXPECT_EQ(ToDouble(r.value[8]), 2);
    EXPECT_EQ(ToDouble(r.value[11]), 1) << "one mode";
    EXPECT_EQ(ToDouble(r.value[12]), 2) << "of frequency 2";
    c.SetFileNameF("system", "1", false, false);
    ASSERT_EQ(c.Calculation(true), 0);
    c.GetAnswer(&r);
    // Without frequencies the count is again the number of elements, 3 instead of 4.
    EXPECT_EQ(ToDouble(r.value[0]), 3);
}

TEST_F(StatCalc, RegressionsGiveTheirCoefficients) {
    struct Case {
        short type;
        std::vector<const char*> x, y;
        std::vector<double> record; // a, b, c, ... as the record holds them
        short resultType;
    };
    // The data lie exactly on known curves. Polynomials list the highest power first, so {2, 1} is
    // 2x + 1; the power row is 3·x², the power base row 3·2^x, the exponential row 2·e^x and the
    // logarithmic row 1 + 2·ln x.
    const Case cases[] = {
        {StatCalculation::kLinear, {"1", "2", "3", "4"}, {"3", "5", "7", "9"}, {2, 1}, 3},
        {StatCalculation::kQuadratic, {"0", "1", "2", "3"}, {"1", "2", "5", "10"}, {1, 0, 1}, 5},
        {StatCalculation::kCubic, {"0", "1", "2", "3", "4"}, {"0", "1", "8", "27", "64"}, {1, 0, 0, 0}, 6},
        {StatCalculation::kPower, {"1", "2", "4"}, {"3", "12", "48"}, {3, 2}, 11},
        {StatCalculation::kPowerBase, {"0", "1", "2", "3"}, {"3", "6", "12", "24"}, {3, 2}, 10},
        {StatCalculation::kExponential, {"0", "1", "2"}, {"2", "5.43656365691809", "14.7781121978613"}, {2, 1}, 9},
        {StatCalculation::kLogarithmic, {"1", "10", "100"}, {"1", "5.60517018598809", "10.2103403719762"}, {1, 2}, 8},
        {StatCalculation::kMedMed, {"1", "2", "3", "4", "5", "6"}, {"3", "5", "7", "9", "11", "13"}, {2, 1}, 4},
    };
    for (const Case& k : cases) {
        MakeList(ListName(1), k.x);
        MakeList(ListName(2), k.y);
        StatCalculation c = Over(k.type);
        ASSERT_EQ(c.Calculation(true), 0) << k.type;
        // The type read back after the calculation is the one the result is filed under, so it is
        // compared with its own column.
        EXPECT_EQ(c.GetCalcType(), k.resultType);
        CalcResression r{};
        c.GetAnswer(&r);
        // Just the coefficients listed in the row are compared; later positions of the record are
        // not looked at.
        for (size_t i = 0; i < k.record.size(); ++i)
            EXPECT_NEAR(ToDouble(r.value[i]), k.record[i], 1e-9) << "type " << k.type << " position " << i;
    }
}

TEST_F(StatCalc, TheInterceptFirstFormStoresTheInterceptAsA) {
    MakeList(ListName(1), {"1", "2", "3", "4"});
    MakeList(ListName(2), {"3", "5", "7", "9"});
    // The flag must be set before Calculation, which turns the requested kLinear into kLinearAB
    // because of it.
    SetGSETUP_FLAG(GSETUP_LINREG_FORM, 1);
    StatCalculation c = Over(StatCalculation::kLinear);
    ASSERT_EQ(c.Calculation(true), 0);
    EXPECT_EQ(c.GetCalcType(), StatCalculation::kLinearAB);
    ASSERT_EQ(c.SetSystemMeomory(), 0);
    EXPECT_EQ(Stored(0xE486), 1) << "a of y = a + b·x";
    EXPECT_EQ(Stored(0xE487), 2);
    EXPECT_NEAR(Stored(0xE48B), 1, 1e-14);

    // Loaded back, the record again holds the slope first.
    StatCalculation back;
    // A fresh object with no list names rebuilds its record from the stored variables alone.
    ASSERT_EQ(back.GetSystemMeomory(), 0);
    EXPECT_EQ(back.GetCalcType(), 14);
    CalcResression r{};
    back.GetAnswer(&r);
    // The variables hold 1 and 2 in this form, but the record comes back as 2 and 1, so code that
    // reads the record finds the slope at position 0 in either form.
    EXPECT_EQ(ToDouble(r.value[0]), 2);
    EXPECT_EQ(ToDouble(r.value[1]), 1);

    // The plain form sets the flag back.
    SetGSETUP_FLAG(GSETUP_LINREG_FORM, 0);
    StatCalculation plain = Over(StatCalculation::kLinear);
    ASSERT_EQ(plain.Calculation(true), 0);
    ASSERT_EQ(plain.SetSystemMeomory(), 0);
    // The same variable now holds the slope: 2, where the other form had left 1.
    EXPECT_EQ(Stored(0xE486), 2);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_LINREG_FORM), 0);
}

// ---- lists that cannot be used ----

TEST_F(StatCalc, UnusableListsAreRefusedWithTheirErrors) {
    struct Case {
        const char* what;
        short type;
        // A plain function pointer is enough because the lambdas capture nothing. Each one runs
        // just before its own calculation, since the rows overwrite or delete the same lists.
        void (*make)();
        int error;
    };
    // Error 9 stands both for lists of different length and for a list with no elements; a missing
    // list gives 65 and a variable that is not a list gives 43.
    const Case cases[] = {
        {"lists of 5 and 6", StatCalculation::kTwoVariable,
         [] {
             MakeList(ListName(1), {"1", "2", "3", "4", "5"});
             MakeList(ListName(2), {"1", "2", "3", "4", "5", "6"});
         },
         9},
        {"regression on 5 and 6", StatCalculation::kLinear,
         [] {
             MakeList(ListName(1), {"1", "2", "3", "4", "5"});
             MakeList(ListName(2), {"1", "2", "3", "4", "5", "6"});
         },
         9},
        {"empty list", StatCalculation::kOneVariable, [] { MakeList(ListName(1), {}); }, 9},
        {"missing list", StatCalculation::kOneVariable, [] { BMCSDeleteVariable("system", ListName(1).c_str()); }, 65},
        {"a real, no list", StatCalculation::kOneVariable,
         [] {
             BMCSDeleteVariable("system", ListName(1).c_str());
             const obcd v = graphbcd::Text("2");
             BMCSCreateVariable("system", ListName(1).c_str(), MCS_TYPE_REAL, 12, v.b);
         },
         43},
    };
    for (const Case& k : cases) {
        k.make();
        StatCalculation c = Over(k.type);
        EXPECT_EQ(c.Calculation(true), k.error) << k.what;
        // A refused calculation must also leave the object without a valid result, not just return
        // an error.
        EXPECT_FALSE(c.IsValid()) << k.what;
    }

    // An undefined element, and a list of texts.
    MakeList(ListName(1), {"1", "2"});
    // The list stays a list of reals; only its second element is undefined, and that alone makes
    // the calculation fail. Elements count from 1.
    obcd undefined{};
    Cal_setundef_OBC(&undefined);
    ASSERT_TRUE(DispListData::SetListDataOBCD("system", ListName(1).c_str(), 2, &undefined));
    EXPECT_EQ(Over(StatCalculation::kOneVariable).Calculation(true), 43);
    char name[9] = {};
    // The stored list name is two bytes long. The zeroed buffer terminates it and gives the list
    // call the writable array it is passed.
    std::memcpy(name, ListName(1).data(), 2);
    BMCSDeleteVariable("system", name);
    char sys[9] = "system";
    ASSERT_EQ(ClibCreateList(sys, name, 4, 2, MCS_TYPE_STRING), 0);
    // Texts are refused with 32, a different error from the 43 of an undefined element.
    EXPECT_EQ(Over(StatCalculation::kOneVariable).Calculation(true), 32);
}

TEST_F(StatCalc, ExactListsAreReadThroughHiddenCopiesThatTheCallerDeletes) {
    const std::string store = "\xEE\x0F";
    // The fractions keep the elements exact instead of real, and that is what makes Calculation
    // work on a converted copy.
    MainLine("{1/2,3/2,5/2,7/2}" + store + "list1");
    MakeList(ListName(2), {"1", "2", "3", "4"});
    StatCalculation c = Over(StatCalculation::kLinear);
    ASSERT_EQ(c.Calculation(true), 0);
    EXPECT_TRUE(Present("@APLWORK", "staHCALX"));
    EXPECT_FALSE(Present("@APLWORK", "staHCALY")) << "a list of reals is read in place";
    CalcResression r{};
    // The x values 0.5 to 3.5 against 1 to 4 lie on y = x + 0.5.
    c.GetAnswer(&r);
    EXPECT_NEAR(ToDouble(r.value[0]), 1, 1e-13);
    EXPECT_NEAR(ToDouble(r.value[1]), 0.5, 1e-13);
    char folder[9], name[9];
    c.GetFileNameX(folder, name);
    EXPECT_STREQ(folder, "system") << "the caller's names stay";
    EXPECT_EQ(std::string(name), ListName(1));

    // The previous regression names the user's lists, not the copy.
    EXPECT_EQ(PreviousAto(&c), 0);
    StatMCSSystemData entry;
    // Entry 0 holds the previous regression, apart from the StatGraph entries that count from 1.
    // Its type is a graph type, 9 for a linear regression, not the calculation type 3.
    ASSERT_EQ(entry.ReadMCS(0), 0);
    EXPECT_EQ(entry.draw, 1u);
    EXPECT_EQ(entry.type, 9);
    EXPECT_EQ(std::string(entry.xName), ListName(1));
    EXPECT_STREQ(entry.xFolder, "system");

    // The copy is still there after the calculation and the reading of its results; it goes only
    // with this call. The last check of this test also needs it gone, or an old copy would pass
    // for a new one.
    c.DelAllOBCDfile();
    EXPECT_FALSE(Present("@APLWORK", "staHCALX"));

    // An element with no numeric value is refused and leaves no copy.
    MainLine("{1/2,q}" + store + "list1");
    StatCalculation bad = Over(StatCalculation::kOneVariable);
    // The symbol q has no value here, so the conversion fails at the second element, and the copy
    // begun for the first is removed without a call to DelAllOBCDfile.
    EXPECT_NE(bad.Calculation(true), 0);
    EXPECT_FALSE(Present("@APLWORK", "staHCALX"));
}

// ---- storing and loading ----

TEST_F(StatCalc, ResultsThatCouldNotBeComputedAreAbsentAndLoadAsMissing) {
    // One value: sx has no value (the kernel's error value).
    MakeList(ListName(1), {"5"});
    StatCalculation c = Over(StatCalculation::kOneVariable);
    // The calculation as a whole succeeds although the sample deviation would divide by n - 1 = 0;
    // only that one result carries an error.
    ASSERT_EQ(c.Calculation(true), 0);
    ASSERT_EQ(c.SetSystemMeomory(), 0);
    // Both copies of sx are checked. A result with an error value gets no variable at all, so an
    // older number cannot be taken for it.
    EXPECT_FALSE(Present("system", "\xE4\x7B"));
    EXPECT_FALSE(Present("system", "\xE4\xE1"));
    EXPECT_EQ(Stored(0xE476), 1);

    StatCalculation back;
    ASSERT_EQ(back.GetSystemMeomory(), 0);
    CalcOneVariable r{};
    back.GetAnswer(&r);
    // The absent variable is loaded as error 14 at its position, while the mean beside it is an
    // ordinary 5.
    EXPECT_EQ(ErrorOf(r.value[5]), 14);
    EXPECT_EQ(ToDouble(r.value[1]), 5);
}

TEST_F(StatCalc, QuartilesThatFailLeaveTheOtherResults) {
    // A frequency too small for the quartiles' check, fine for the sums.
    MakeList(ListName(1), {"1", "2", "3"});
    // The frequencies add up to 2.00000000001, which is why the stored count is compared with 2
    // only to within 1e-9.
    MakeList(ListName(3), {"1", "1", "0.00000000001"});
    StatCalculation c = Over(StatCalculation::kOneVariable);
    c.SetFileNameF("system", ListName(3).c_str(), false, false);
    ASSERT_EQ(c.Calculation(true), 0);
    CalcOneVariable r{};
    c.GetAnswer(&r);
    // Positions 7, 8 and 9 are the first quartile, the median and the third quartile; they fail
    // together while the call still returns 0.
    for (int i : {7, 8, 9})
        EXPECT_NE(ErrorOf(r.value[i]), 0) << "position " << i;
    ASSERT_EQ(c.SetSystemMeomory(), 0);
    // These are the variables of the same three results, and none of them may exist.
    for (const char* code : {"\xE4\x8E", "\xE4\x8F", "\xE4\x90"})
        EXPECT_FALSE(Present("system", code));
    EXPECT_NEAR(Stored(0xE476), 2, 1e-9);

    StatCalculation back;
    ASSERT_EQ(back.GetSystemMeomory(), 0);
    back.GetAnswer(&r);
    for (int i : {7, 8, 9})
        EXPECT_EQ(ErrorOf(r.value[i]), 14) << "position " << i;
}

TEST_F(StatCalc, ResultsSurviveANewMainMemory) {
    MakeList(ListName(1), {"1", "2", "3", "4"});
    MakeList(ListName(2), {"3", "5", "7", "9"});
    StatCalculation c = Over(StatCalculation::kTwoVariable);
    ASSERT_EQ(c.Calculation(true), 0);
    ASSERT_EQ(c.SetSystemMeomory(), 0);

    // The block's bytes carried into a new block, as at a restart.
    const std::vector<unsigned char> image(MCSGetMCSTopAddress(), MCSGetMCSTopAddress() + MCSGetMCSTotalSize());
    BMCSFreeBlock();
    ASSERT_EQ(BMCSInitial(), 0);
    // The address is asked for again, since the new block need not lie where the old one did. The
    // results must be found from the bytes alone.
    std::memcpy(MCSGetMCSTopAddress(), image.data(), image.size());

    StatCalculation back;
    ASSERT_EQ(back.GetSystemMeomory(), 0);
    EXPECT_EQ(back.GetCalcType(), 2);
    CalcTwoVariable r{};
    back.GetAnswer(&r);
    // The x figures come first, then the same ones for y, the sum of products and the extremes of
    // x and y. The sum of y² is 9+25+49+81 = 164 and the sum of products 3+10+21+36 = 70.
    const double expected[16] = {4,  2.5, 10, 30, 1.11803398874989, 1.29099444873581, 6, 24,
                                 164, 2.23606797749979, 2.58198889747161, 70, 1, 4, 3, 9};
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(ToDouble(r.value[i]), expected[i], 1e-12) << "position " << i;
}

TEST_F(StatCalc, TestResultsLoadWhatTheirFlagsSay) {
    // A one-sample t test from summary values: μ0 in "STATANS".
    const obcd t = graphbcd::Text("2.5"), p = graphbcd::Text("0.04"), mu = graphbcd::Text("10");
    // The second argument is a set of flags stored with the type; 0x101 is read back below as
    // summary 1 and condition 2.
    ASSERT_TRUE(StatCalcData::SetCalcType(104, 0x101));
    // A stored type is not enough for loading: without the hypothesis value the answer is 33, the
    // same as for no results.
    EXPECT_EQ(StatCalculation().GetSystemMeomory(), 33) << "no μ0, no results";
    ASSERT_TRUE(SystemStatOBCDdata::SetData(&mu));
    ASSERT_EQ(SetSystemVariableStatAns(0xE4A8, &t), 0);
    ASSERT_EQ(SetSystemVariableStatAns(0xE49C, &p), 0);
    StatCalculation c;
    ASSERT_EQ(c.GetSystemMeomory(), 0);
    APCalcRecord r;
    c.GetAnswer(&r);
    EXPECT_EQ(r.summary, 1);
    EXPECT_EQ(r.condition, 2);
    EXPECT_EQ(ToDouble(r.value[0]), 10);
    EXPECT_EQ(ToDouble(r.value[1]), 2.5);
    EXPECT_EQ(ToDouble(r.value[2]), 0.04);
    // The test result loads even though some of its variables are missing; each gap becomes error
    // 14 at its own position.
    EXPECT_EQ(ErrorOf(r.value[3]), 14) << "the mean was not stored";

    // Inverse normal with one bound leaves the second unloaded.
    const obcd x1 = graphbcd::Text("1.6"), x2 = graphbcd::Text("9");
    ASSERT_TRUE(StatCalcData::SetCalcType(120, 0x10));
    ASSERT_EQ(SetSystemVariableStatAns(0xE4C9, &x1), 0);
    // The second bound is stored on purpose: the 0 read below then shows that the flag stopped the
    // loading, not that the variable was absent.
    ASSERT_EQ(SetSystemVariableStatAns(0xE4CA, &x2), 0);
    StatCalculation inv;
    ASSERT_EQ(inv.GetSystemMeomory(), 0);
    inv.GetAnswer(&r);
    EXPECT_EQ(r.oneBound, 1);
    EXPECT_EQ(ToDouble(r.value[0]), 1.6);
    EXPECT_EQ(ToDouble(r.value[1]), 0) << "not loaded";

    // The reset is followed by a new type, so the 33 comes from the missing results and not from a
    // missing type. Type 0 is then tried separately.
    StatCalculation::ResetCalc();
    ASSERT_TRUE(StatCalcData::SetCalcType(107, 0));
    EXPECT_EQ(StatCalculation().GetSystemMeomory(), 33) << "every result gone";
    ASSERT_TRUE(StatCalcData::SetCalcType(0, 0));
    EXPECT_EQ(StatCalculation().GetSystemMeomory(), 33);
}

// ---- residuals and formulas ----

TEST_F(StatCalc, ResidualsAreTheDistanceFromTheLine) {
    MakeList(ListName(1), {"1", "2", "3", "4"});
    // The third value is 8 rather than 7, which takes the points off a straight line and gives
    // residuals that are not zero.
    MakeList(ListName(2), {"3", "5", "8", "9"});
    StatCalculation c = Over(StatCalculation::kLinear);
    ASSERT_EQ(c.Calculation(true), 0);
    ASSERT_EQ(c.SetSystemMeomory(), 0);
    // A residual is the y value minus the line, with its sign: at x = 3 the line gives 7.3, so 8
    // leaves 0.7.
    ASSERT_EQ(c.MakeResidualList("system", ListName(3).c_str()), 0);
    ASSERT_EQ(DispListData::GetListLine("system", ListName(3).c_str()), 4);
    // y = 2.1x + 1: residuals -0.1, -0.2, 0.7, -0.4.
    const double expected[4] = {-0.1, -0.2, 0.7, -0.4};
    for (int i = 0; i < 4; ++i) {
        obcd v{};
        // List elements count from 1, the expected array from 0.
        ASSERT_EQ(DispListData::GetListDataOBCD("system", ListName(3).c_str(), i + 1, &v), 0);
        EXPECT_NEAR(ToDouble(v), expected[i], 1e-13) << i;
    }
}

TEST_F(StatCalc, AResidualListThatCannotBeWrittenKeepsTheResults) {
    MakeList(ListName(1), {"1", "2", "3", "4"});
    MakeList(ListName(2), {"3", "5", "7", "9"});
    ASSERT_EQ(BMCSCreateFolder("data", nullptr), 0);
    const obcd old = graphbcd::Text("42");
    ASSERT_TRUE(DispListData::SetListDataOBCD("data", "held", 1, &old));
    // The element is written before the lock is set, so there is known content that must survive
    // the refused write.
    ASSERT_EQ(BMCSVariableLockOn("data", "held"), 0);
    StatCalculation c = Over(StatCalculation::kLinear);
    ASSERT_EQ(c.Calculation(true), 0);
    ASSERT_EQ(c.SetSystemMeomory(), 0);
    EXPECT_EQ(c.MakeResidualList("data", "held"), 47);
    // A residual list would have four elements, so a length of 1 shows that not even a part of it
    // was written.
    EXPECT_EQ(DispListData::GetListLine("data", "held"), 1) << "the locked list is untouched";
    EXPECT_EQ(Stored(0xE486), 2) << "the stored results stay";
    EXPECT_EQ(StatCalcData::GetCalcType(), 3);
}

TEST_F(StatCalc, AFormulaCopyLeavesTheRecordAsItWas) {
    MakeList(ListName(1), {"1", "2", "3", "4"});
    MakeList(ListName(2), {"3", "5", "7", "9"});
    SetGSETUP_FLAG(GSETUP_LINREG_FORM, 1);
    StatCalculation c = Over(StatCalculation::kLinear);
    ASSERT_EQ(c.Calculation(true), 0);
    ASSERT_EQ(c.GetCalcType(), 14);
    // The formula starts with the intercept while the record starts with the slope. Two calls are
    // made because an exchange left behind in the record would show up as 1 and 2 after the first
    // call, or turn the second formula round.
    for (int call = 0; call < 2; ++call) {
        ASSERT_TRUE(c.MakeFormula(3, false)) << call;
        CalcResression r{};
        c.GetAnswer(&r);
        EXPECT_EQ(ToDouble(r.value[0]), 2) << "slope stays first, call " << call;
        EXPECT_EQ(ToDouble(r.value[1]), 1) << call;
    }
    const unsigned char* first = nullptr;
    const unsigned char* second = nullptr;
    _GRAPHTYPE flags;
    ASSERT_EQ(GetMCSGraph(3, &first, &second, &flags), 1);
    EXPECT_EQ(flags.type, 3123);
    EXPECT_EQ(flags.checked, 1);
    EXPECT_EQ(std::string(ConvertToAscii(first).Text()), "1+2\xEE\x92x") << "intercept first";

    // y = 1 + 2x at x = 5: the stored function evaluates to 11.
    obcd five = graphbcd::Text("5"), y{};
    c.RegressionCalcY(&five, &y);
    EXPECT_EQ(ToDouble(y), 11);

    // True means that nothing went wrong, not that a formula was written: number 0 and a
    // calculation that is no regression both give it.
    EXPECT_TRUE(c.MakeFormula(0, false)) << "Off does nothing";
    StatCalculation one = Over(StatCalculation::kOneVariable);
    EXPECT_TRUE(one.MakeFormula(4, false)) << "no regression, nothing to copy";
    // Function 4 is still empty after the call that had nothing to copy.
    EXPECT_EQ(GetMCSGraph(4, &first, &second, &flags), 0);
}

// Every regression is copied as the formula its graph draws: the stored
// function gives the regression's own y (the non-polynomial forms and
// negative or tiny coefficients included).
TEST_F(StatCalc, EveryRegressionCopiesAFormulaThatGivesItsY) {
    struct Case {
        short type;
        std::vector<const char*> x, y;
    };
    // The x values start at 1 and every y is positive, since the logarithmic and power forms need
    // the logarithm of x, and the exponential and power forms that of y.
    const std::vector<const char*> xs = {"1", "2", "3", "4", "5", "6", "7"};
    const std::vector<const char*> falling = {"9.1", "6.8", "5.2", "3.9", "3.1", "2.2", "1.8"};
    const Case cases[] = {
        {StatCalculation::kLinear, xs, falling},
        {StatCalculation::kMedMed, xs, falling},
        {StatCalculation::kQuadratic, xs, falling},
        {StatCalculation::kCubic, xs, falling},
        {StatCalculation::kQuartic, xs, falling},
        {StatCalculation::kLogarithmic, xs, falling},
        {StatCalculation::kExponential, xs, falling},
        {StatCalculation::kPowerBase, xs, falling},
        {StatCalculation::kPower, xs, falling},
        {StatCalculation::kLinearAB, xs, falling},
        // 2 sin(x) + 3 and 10 / (1 + 4 e^-x), slightly disturbed.
        {StatCalculation::kSinusoidal,
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
         {"3.01", "4.68", "4.82", "3.28", "1.49", "1.08", "2.44", "4.31", "4.98", "3.82", "1.91", "1.0"}},
        {StatCalculation::kLogistic,
         {"0", "1", "2", "3", "4", "5", "6", "7", "8"},
         {"2.0", "4.05", "6.49", "8.34", "9.32", "9.74", "9.9", "9.97", "9.99"}},
    };
    // The sine data are in radians, and a stored sine is evaluated under the global angle setting,
    // so the setting is changed for the run and put back at the end.
    const int angle = GetGSETUP_FLAG(GSETUP_ANGLE);
    SetGSETUP_FLAG(GSETUP_ANGLE, 1); // radians
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        MakeList(ListName(1), k.x);
        MakeList(ListName(2), k.y);
        StatCalculation c = Over(k.type);
        ASSERT_EQ(c.Calculation(true), 0);
        // Every regression is copied to the same function 6, so each pass reads back the formula
        // it has just written over the previous one.
        ASSERT_TRUE(c.MakeFormula(6, false));
        const unsigned char* first = nullptr;
        const unsigned char* second = nullptr;
        _GRAPHTYPE flags;
        ASSERT_EQ(GetMCSGraph(6, &first, &second, &flags), 1);
        GraphFunction stored(0x108, reinterpret_cast<const char*>(first), 1, 0, 0);
        // The points 1.5 and 6.5 lie between data points, so agreement there comes from the curve
        // itself and not from tabulated values.
        for (const char* at : {"1.5", "4", "6.5"}) {
            obcd x = graphbcd::Text(at), fromFormula{}, expected{};
            ASSERT_EQ(stored.XY(fromFormula, x, 0, 0, 0), 0) << at;
            c.RegressionCalcY(&x, &expected);
            // The tolerance grows with the value but never falls below 1e-9, which keeps it usable
            // where y is near zero; for y = 5 it is 6e-9.
            EXPECT_NEAR(ToDouble(fromFormula), ToDouble(expected), 1e-9 * (1 + std::fabs(ToDouble(expected)))) << at;
        }
    }
    SetGSETUP_FLAG(GSETUP_ANGLE, angle);
}

TEST_F(StatCalc, PreviousRegressionFollowsTheType) {
    struct Case {
        short type;
        int answer;
        unsigned draw;
        int graphType;
    };
    // The rows depend on their order, because an entry that is not rewritten keeps what the row
    // before left. Type 2 answers 1 and leaves type 1 in place; type 20 only turns drawing off, so
    // graph type 19 remains from type 13.
    const Case cases[] = {{1, 0, 1, 1}, {2, 1, 1, 1}, {3, 0, 1, 9}, {14, 0, 1, 23}, {13, 0, 1, 19}, {20, 0, 0, 19}};
    StatMCSSystemData entry;
    ASSERT_EQ(entry.ReadMCS(0), 0);
    // The entry is given a known state first, so the rows that leave it alone have something
    // definite to compare with.
    entry.draw = 1;
    entry.type = 1;
    ASSERT_EQ(entry.SaveMCS(0), 0);
    for (const Case& k : cases) {
        // Nothing is calculated here: PreviousAto goes by the type and the list names set in the
        // object.
        StatCalculation c = Over(k.type);
        EXPECT_EQ(PreviousAto(&c), k.answer) << k.type;
        ASSERT_EQ(entry.ReadMCS(0), 0);
        EXPECT_EQ(entry.draw, k.draw) << k.type;
        EXPECT_EQ(entry.type, k.graphType) << k.type;
    }
    PreviousMae();
    ASSERT_EQ(entry.ReadMCS(0), 0);
    EXPECT_EQ(entry.draw, 0u);
}

TEST_F(StatCalc, BoxWhiskersStopAtTheLastValueInsideTheFences) {
    // The halves 1 to 4 and 5, 6, 7, 100 have the medians 2.5 and 6.5. The distance of 4, taken
    // one and a half times, puts the fences 6 beyond each quartile.
    MakeList(ListName(1), {"1", "2", "3", "4", "5", "6", "7", "100"});
    StatCalculation c = Over(StatCalculation::kModBox);
    ASSERT_EQ(c.Calculation(true), 0);
    CalcMedBox box{};
    c.GetAnswer(&box);
    // Q1 2.5, Q3 6.5: fences -3.5 and 12.5.
    EXPECT_EQ(ToDouble(box.value[3]), 2.5);
    EXPECT_EQ(ToDouble(box.value[5]), 6.5);
    EXPECT_EQ(ToDouble(box.value[8]), -3.5);
    EXPECT_EQ(ToDouble(box.value[9]), 12.5);
    EXPECT_EQ(ToDouble(box.value[2]), 1) << "nothing below: the minimum";
    EXPECT_EQ(box.lowerOutliers, 0);
    // The upper whisker ends at 7, the largest value not above 12.5, and not at the fence itself.
    // The 100 is counted as the one outlier and is still kept as the maximum.
    EXPECT_EQ(ToDouble(box.value[6]), 7);
    EXPECT_EQ(box.upperOutliers, 1);
    EXPECT_EQ(ToDouble(box.value[7]), 100);
}

} // namespace
