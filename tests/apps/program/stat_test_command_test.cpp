// The hypothesis-test and confidence-interval commands: the number and list
// forms of their data, the result variables they write (and leave out), the
// calculation recorded for the result display, the work lists, and the
// clean state after a failure.
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

#include "ProgramFixture.h"
#include "apps/program/StatComTests.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "core/storage/MCSVariables.h"
#include "support/BcdText.h"
#include "system/SystemReals.h"

using namespace progtest;

namespace {

class StatTestCommand : public ProgramTest {
protected:
    int Ok(const std::string& line) {
        const int status = Status(line);
        return status == 106 ? 0 : status;
    }
    static bool Has(unsigned short code) {
        const char name[3] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF), 0};
        return Exists("system", name);
    }
    static double Number(unsigned short code) {
        const char name[3] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF), 0};
        obcd v{};
        if (ReadSystemRealData(name, &v) != 0)
            return NAN;
        return std::stod(bcdtest::T(v));
    }
    static int CalcFlags() {
        int32_t flags = -1;
        BMCSReadData("system", "STATCALC", 4, 4, &flags);
        return flags;
    }
    static int ResultCount() {
        int count = 0, present = 0;
        const unsigned short* codes = StatCalculation::ResultCodes(&count);
        for (int i = 0; i < count; ++i)
            present += Has(codes[i]) ? 1 : 0;
        return present;
    }
    static bool WorkListsGone() {
        for (const char* name : {"prg_k1", "prg_k2", "prg_k3", "prg_k4", "stmp"})
            if (Exists("@APLWORK", name))
                return false;
        return true;
    }
    static bool NothingLeft() {
        return ResultCount() == 0 && !Exists("system", "STATANS") && StatCalcData::GetCalcType() == 0 &&
               WorkListsGone();
    }
    // Runs a command on its argument code as written (stored programs may
    // hold what the converter would refuse).
    static int Direct(int (*command)(void*), const std::string& arguments) {
        std::string code = arguments;
        code.push_back(0);
        const char* cursor = code.data();
        const int status = command(&cursor);
        do_free_all();
        return status;
    }
    void Lists() {
        ASSERT_EQ(Ok("{1,2,3,4,5}" + kArrow + "data"), 0);
        ASSERT_EQ(Ok("{2,4,4,5,7,9}" + kArrow + "other"), 0);
        ASSERT_EQ(Ok("{1,1,2,1,1}" + kArrow + "freq"), 0);
    }
};

TEST_F(StatTestCommand, ConditionsRecordTheirTail) {
    struct Case {
        const char* condition;
        int flags;
        double p;
    };
    // z = 0.5 / (1 / √10)
    const double z = 0.5 * std::sqrt(10.0);
    const double upper = 0.5 * std::erfc(z / std::sqrt(2.0));
    const Case cases[] = {
        {"\">\"", 0x101, upper},
        {"\"<\"", 0x201, 1 - upper},
        {"\"\xEE\x11\"", 0x001, 2 * upper},
    };
    for (const Case& c : cases) {
        const std::string line = std::string("OneSampleZTest ") + c.condition + ",0,1,0.5,10";
        ASSERT_EQ(Ok(line), 0) << line;
        EXPECT_NEAR(Number(0xE49D), z, 1e-12) << line;
        EXPECT_NEAR(Number(0xE49C), c.p, 1e-9) << line;
        EXPECT_EQ(CalcFlags(), c.flags) << line;
        EXPECT_EQ(StatCalcData::GetCalcType(), 100) << line;
    }
    // The number form keeps the given statistics and writes no deviation.
    EXPECT_EQ(Number(0xE477), 0.5);
    EXPECT_EQ(Number(0xE476), 10);
    EXPECT_FALSE(Has(0xE47B));
    EXPECT_FALSE(Has(0xE4E1));
    obcd statans{};
    ASSERT_EQ(BMCSReadData("system", "STATANS", 0, 12, &statans), 0);
    EXPECT_EQ(bcdtest::T(statans), "0");
}

TEST_F(StatTestCommand, ListFormReadsNamedListsAndFrequencies) {
    Lists();
    ASSERT_EQ(Ok("OneSampleZTest \">\",0,1,data"), 0);
    EXPECT_EQ(CalcFlags(), 0x102);
    EXPECT_EQ(Number(0xE477), 3);
    EXPECT_EQ(Number(0xE476), 5);
    EXPECT_TRUE(Has(0xE47B));
    EXPECT_TRUE(Has(0xE4E1));
    // A frequency of 1 is no frequency list; a list counts each element.
    ASSERT_EQ(Ok("OneSampleZTest \">\",0,1,data,1"), 0);
    EXPECT_EQ(Number(0xE476), 5);
    ASSERT_EQ(Ok("OneSampleZTest \">\",0,1,data,freq"), 0);
    EXPECT_EQ(Number(0xE476), 6);
    // A real variable given by name is the number form's mean.
    ASSERT_EQ(Ok("0.5" + kArrow + "m"), 0);
    ASSERT_EQ(Ok("OneSampleZTest \">\",0,1,m,10"), 0);
    EXPECT_EQ(CalcFlags(), 0x101);
    // Exact values are evaluated into a work list, which goes again.
    ASSERT_EQ(Ok("{1/2,3/2,5/2}" + kArrow + "halves"), 0);
    ASSERT_EQ(Ok("OneSampleTTest \"<\",0,halves"), 0);
    EXPECT_EQ(Number(0xE477), 1.5);
    EXPECT_TRUE(WorkListsGone());

    struct Case {
        const char* line;
        int status;
    };
    const Case refused[] = {
        {"OneSampleZTest \">\",0,1,{1,2,3}", 43}, // a list written out
        {"OneSampleZTest \">\",0,1,data,2", 16},  // a frequency other than 1
        {"OneSampleZTest \">\",0,1,data,nolist", 65},
        {"OneSampleZTest \">\",0,-1,0.5,10", 53}, // the kernel refuses σ
        {"TwoSampleZTest \">\",1,1,data,5,6,7", 32}, // a number where list2 stands
        {"TwoSampleZTest \">\",1,1,5,data,6,7", 32}, // a list where n1 stands
        {"OneSampleTTest \">\",0,data,1,5", 2},       // n has no place in the list form
        {"OneWayANOVA data,m", 43}, // a real, not a list
    };
    for (const Case& c : refused) {
        ASSERT_EQ(Ok("OneSampleZTest \">\",0,1,0.5,10"), 0);
        EXPECT_EQ(Status(c.line), c.status) << c.line;
        EXPECT_TRUE(NothingLeft()) << c.line;
    }
}

TEST_F(StatTestCommand, ArgumentCountsAndWords) {
    struct Case {
        int (*command)(void*);
        const char* arguments;
        int status;
    };
    const Case cases[] = {
        {Com_TwoSampleZTest, "\">\",1,1,data", 65}, // list2 never given
        {Com_OneWayANOVA, "data", 65},
        {Com_OneSampleZTest, ">,0,1,0.5,10", 2},          // the condition needs its quotes
        {Com_OneSampleZTest, "\"=\",0,1,0.5,10", 2},
        {Com_OneSampleZTest, "\">\",0,1,0.5", 45},         // the number form needs n
        {Com_OneSampleZTest, "\">\",0,1,0.5,10,1", 8},
        {Com_OnePropZTest, "\">\",0.5", 45},
        {Com_OnePropZTest, "\">\",0.5,3,10,1", 8},
        {Com_OnePropZInt, "0.95,3,10,1", 45},
        {Com_TwoPropZInt, "0.95,3,10,4,10,1", 45},
        {Com_TwoSampleTTest, "\">\",1,2,10,1,2,10,On", 2}, // On is a word, not a name
        {Com_TwoSampleTTest, "\">\",1,2,10,1,2,10,\xE8\xB9", 0},
        {Com_TwoSampleTTest, "\">\",1,2,10,1,2,10,\xE8\xB9,1", 8},
        {Com_TwoSampleTTest, "\">\",1,2,10,1,2,10,5", 2},
        {Com_ChiTest, "5", 32},
        {Com_ChiTest, "", 2},
        {Com_ChiGOFTest, "1,2,3", 32},
    };
    Lists();
    for (const Case& c : cases) {
        EXPECT_EQ(Direct(c.command, c.arguments), c.status) << c.arguments;
        if (c.status) {
            EXPECT_TRUE(NothingLeft()) << c.arguments;
        }
    }
}

TEST_F(StatTestCommand, AnExtraArgumentCutAfterItsFirstByteStopsAtTheEnd) {
    // A damaged program may end a statement with the first byte of a
    // two-byte character: the command refuses the extra argument and
    // leaves its place at the statement's end, not past it.
    for (const char* arguments : {"\">\",5,1,.019,\xCB", "\">\",5,1,.019,\xE6"}) {
        std::string code = arguments;
        code.push_back(0);
        const char* cursor = code.data();
        EXPECT_EQ(Com_OnePropZTest(&cursor), 8) << arguments;
        do_free_all();
        EXPECT_EQ(cursor, code.data() + code.size() - 1) << arguments;
        EXPECT_TRUE(NothingLeft()) << arguments;
    }
}

TEST_F(StatTestCommand, PooledTwoSampleTests) {
    ASSERT_EQ(Ok("TwoSampleTTest \">\",5,1,10,4,2,12,On"), 0);
    EXPECT_EQ(CalcFlags(), 0x109);
    EXPECT_TRUE(Has(0xE4A2));
    EXPECT_TRUE(Has(0xE4E6));
    EXPECT_EQ(Number(0xE49E), 5);
    EXPECT_EQ(Number(0xE4A1), 2);
    ASSERT_EQ(Ok("TwoSampleTTest \">\",5,1,10,4,2,12"), 0);
    EXPECT_EQ(CalcFlags(), 0x105);
    EXPECT_FALSE(Has(0xE4A2));
    EXPECT_FALSE(Has(0xE4E6));
    // Welch's degrees of freedom lie between the smaller sample's and the sum.
    EXPECT_GT(Number(0xE4A9), 9);
    EXPECT_LT(Number(0xE4A9), 20);
    ASSERT_EQ(Ok("TwoSampleTInt 0.95,5,1,10,4,2,12,Off"), 0);
    EXPECT_EQ(CalcFlags(), 0x05);
    EXPECT_EQ(StatCalcData::GetCalcType(), 117);
    EXPECT_LT(Number(0xE4C0), 1);
    EXPECT_GT(Number(0xE4C1), 1);

    // One-sample t test, number form: the given statistics, sx twice.
    ASSERT_EQ(Ok("OneSampleTTest \">\",0,1,2,9"), 0);
    EXPECT_EQ(Number(0xE477), 1);
    EXPECT_EQ(Number(0xE47B), 2);
    EXPECT_EQ(Number(0xE4E1), 2);
    EXPECT_EQ(Number(0xE476), 9);
    EXPECT_NEAR(Number(0xE4A8), 1.5, 1e-12);
    EXPECT_FALSE(Has(0xE4A9));
}

TEST_F(StatTestCommand, IntervalsAndProportions) {
    ASSERT_EQ(Ok("OneSampleZInt 0.95,1,0,100"), 0);
    EXPECT_NEAR(Number(0xE4C0), -0.195996398454005, 1e-12);
    EXPECT_NEAR(Number(0xE4C1), 0.195996398454005, 1e-12);
    EXPECT_EQ(StatCalcData::GetCalcType(), 112);
    EXPECT_EQ(CalcFlags(), 0x01);
    ASSERT_EQ(Ok("OnePropZInt 0.95,5,10"), 0);
    EXPECT_EQ(Number(0xE4A5), 0.5);
    EXPECT_EQ(Number(0xE476), 10);
    ASSERT_EQ(Ok("OnePropZTest \"\xEE\x11\",0.5,5,10"), 0);
    EXPECT_NEAR(Number(0xE49D), 0, 1e-12);
    obcd statans{};
    ASSERT_EQ(BMCSReadData("system", "STATANS", 0, 12, &statans), 0);
    EXPECT_EQ(bcdtest::T(statans), "5E-1");
    ASSERT_EQ(Ok("TwoPropZTest \">\",3,10,5,10"), 0);
    EXPECT_EQ(Number(0xE4A5), 0.4);
    EXPECT_EQ(Number(0xE4A7), 0.5);
    EXPECT_EQ(StatCalcData::GetCalcType(), 103);
}

// A program runs an interval and a test and goes on with their results
// (a new calculation replaces the last one's, so the interval is kept
// first); every digit of the Z interval and the χ² p-value.
TEST_F(StatTestCommand, AProgramReadsTheResultsItMade) {
    ASSERT_EQ(Save("stats", "OneSampleZInt 0.95,2,10,16\r{LInterval,RInterval}" + kArrow +
                                "z\rChiTest [[10,20][30,40]]\rReturn augment(z,{prob,df})"),
              0);
    SetGSETUP_FLAG(GSETUP_DECIMAL, 1);
    const RunOutcome r = Run("stats");
    ASSERT_EQ(r.code, 0) << r.line;
    // "(list a b c d)"
    std::istringstream in(r.value.substr(r.value.find(' ')));
    double lower = 0, upper = 0, p = 0, df = 0;
    in >> lower >> upper >> p >> df;
    // The figures as shown with 10 digits.
    EXPECT_NEAR(lower, 9.020018008, 5e-10);
    EXPECT_NEAR(upper, 10.97998199, 5e-9);
    EXPECT_NEAR(p, 0.3729984836, 5e-11);
    EXPECT_EQ(df, 1);
    EXPECT_FALSE(Has(0xE4C0)) << "the interval is the last calculation's no more";
}

TEST_F(StatTestCommand, AnalysesOfVariance) {
    ASSERT_EQ(Ok("{1,1,2,2}" + kArrow + "fa"), 0);
    ASSERT_EQ(Ok("{1,2,1,2}" + kArrow + "fb"), 0);
    ASSERT_EQ(Ok("{3,5,4,8}" + kArrow + "y"), 0);
    // One observation per cell: no interaction row, 13 results.
    ASSERT_EQ(Ok("TwoWayANOVA fa,fb,y"), 0);
    EXPECT_EQ(StatCalcData::GetCalcType(), 111);
    EXPECT_EQ(ResultCount(), 13);
    EXPECT_FALSE(Has(0xE4BB));
    // Replicated cells: the interaction too, 18 results.
    ASSERT_EQ(Ok("{1,1,1,1,2,2,2,2}" + kArrow + "fa"), 0);
    ASSERT_EQ(Ok("{1,1,2,2,1,1,2,2}" + kArrow + "fb"), 0);
    ASSERT_EQ(Ok("{3,4,5,7,4,4,8,9}" + kArrow + "y"), 0);
    ASSERT_EQ(Ok("TwoWayANOVA fa,fb,y"), 0);
    EXPECT_EQ(StatCalcData::GetCalcType(), 110);
    EXPECT_EQ(ResultCount(), 18);
    EXPECT_TRUE(WorkListsGone());

    ASSERT_EQ(Ok("OneWayANOVA fa,y"), 0);
    EXPECT_EQ(StatCalcData::GetCalcType(), 109);
    EXPECT_EQ(ResultCount(), 8);
    EXPECT_EQ(Number(0xE4AE), 1);
    EXPECT_EQ(Number(0xE4BD), 6);
}

TEST_F(StatTestCommand, ChiSquareTestsKeepTheirTables) {
    ASSERT_EQ(Ok("ChiTest [[10,20][30,40]]"), 0);
    EXPECT_EQ(StatCalcData::GetCalcType(), 107);
    EXPECT_EQ(Number(0xE4A9), 1);
    unsigned char type = 0;
    ASSERT_EQ(BMCSSearchVariable("system", "\xE4\xDD", &type, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(type, 12);
    ASSERT_EQ(BMCSSearchVariable("system", "\xE4\xAC", &type, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(type, 12);

    ASSERT_EQ(Ok("{10,20,30}" + kArrow + "seen"), 0);
    ASSERT_EQ(Ok("{20,20,20}" + kArrow + "hoped"), 0);
    ASSERT_EQ(Ok("ChiGOFTest seen,hoped,2"), 0);
    EXPECT_EQ(StatCalcData::GetCalcType(), 143);
    EXPECT_EQ(CalcFlags(), 0x02);
    EXPECT_NEAR(Number(0xE4AB), 10, 1e-12);
    EXPECT_EQ(Number(0xE4A9), 2);
    EXPECT_TRUE(Exists("system", "\xE4\xDF"));
}

TEST_F(StatTestCommand, RegressionTTestStoresItsLine) {
    ASSERT_EQ(Ok("{1,2,3,4}" + kArrow + "xs"), 0);
    ASSERT_EQ(Ok("{3,5,7,9.5}" + kArrow + "ys"), 0);
    ASSERT_EQ(Ok("LinRegTTest \"\xEE\x11\",xs,ys"), 0);
    EXPECT_EQ(StatCalcData::GetCalcType(), 106);
    EXPECT_EQ(CalcFlags(), 0x02);
    EXPECT_NEAR(Number(0xE487), 2.15, 1e-12);
    EXPECT_FALSE(Exists("system", "y3"));
    ASSERT_EQ(Ok("LinRegTTest \">\",xs,ys,1,y3"), 0);
    EXPECT_TRUE(Exists("system", "y3"));
    for (const char* name : {"yt1", "x1", "y101", "r2"}) {
        const std::string arguments = std::string("\">\",xs,ys,1,") + name;
        EXPECT_EQ(Direct(Com_LinRegTTest, arguments), 2) << name;
        EXPECT_TRUE(NothingLeft()) << name;
    }
}

} // namespace
