// The distribution commands, run from entry lines as from programs: their
// answers in the result variables of "system", the calculation recorded in
// "STATCALC", their argument counts, and nothing left behind after a
// failure.
#include <cstring>
#include <string>

#include "ProgramFixture.h"
#include "apps/program/StatComDistributions.h"
#include "apps/program/StatComTests.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSVariables.h"
#include "support/BcdText.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"

using namespace progtest;

namespace {

const std::string kInfinity = "\xEE\x05";

class StatDistribution : public ProgramTest {
protected:
    // An entry line that ends without a value reports "done".
    int Ok(const std::string& line) {
        const int status = Status(line);
        return status == 106 ? 0 : status;
    }
    // The real as a double (0 when it is missing or not a number).
    static double Number(unsigned short code) {
        const std::string text = Real(code);
        return text == "none" || text.find("inf") != std::string::npos ? 0 : std::stod(text);
    }
    static std::string Real(unsigned short code) {
        const char name[3] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF), 0};
        obcd v{};
        if (ReadSystemRealData(name, &v) != 0)
            return "none";
        return bcdtest::T(v);
    }
    static int CalcFlags() {
        int32_t flags = -1;
        BMCSReadData("system", "STATCALC", 4, 4, &flags);
        return flags;
    }
    // No result variable, no "STATANS", no calculation.
    static bool NothingLeft() {
        int count = 0;
        const unsigned short* codes = StatCalculation::ResultCodes(&count);
        for (int i = 0; i < count; ++i)
            if (Real(codes[i]) != "none")
                return false;
        return !Exists("system", "STATANS") && StatCalcData::GetCalcType() == 0;
    }
};

TEST_F(StatDistribution, AnswersAndCalculationTypes) {
    struct Case {
        const char* line;
        unsigned short name;
        double value;
        int type;
    };
    const Case cases[] = {
        {"NormPD 0,1,0", 0xE49C, 0.398942280401433, 118},
        {"BinomialCD 5,10,0.5", 0xE49C, 0.623046875, 129},
        {"BinomialCD 2,5,10,0.5", 0xE49C, 0.6123046875, 129}, // 2 to 5 successes
        {"BinomialPD 0,2,0.5", 0xE49C, 0.25, 128},
        {"PoissonCD 0,1", 0xE49C, 0.367879441171442, 131},
        {"GeoPD 2,0.5", 0xE49C, 0.25, 132},
        {"GeoCD 2,3,0.5", 0xE49C, 0.375, 133},
        {"NormCD -1,1,1,0", 0xE4C8, 1, 119},
        {"TCD 0,5,3", 0xE4CC, 5, 122},
        {"ChiPD 1,2", 0xE49C, 0.303265329856317, 124},
        {"FCD 0,1,2,2", 0xE49C, 0.5, 127},
        {"hypergeoPD 1,2,2,4", 0xE49C, 2.0 / 3, 140},
        {"hypergeoCD 0,1,2,2,4", 0xE49C, 5.0 / 6, 141},
        {"InvBinomialCD 0.5,2,0.5", 0xE4DE, 1, 137},
        {"InvPoissonCD 0.5,1", 0xE4DE, 1, 138},
        {"InvHypergeoCD 0.1,2,2,4", 0xE4DE, 0, 142},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ok(c.line), 0) << c.line;
        EXPECT_NEAR(Number(c.name), c.value, 1e-12) << c.line;
        EXPECT_EQ(StatCalcData::GetCalcType(), c.type) << c.line;
        EXPECT_EQ(CalcFlags(), 0x01) << c.line;
    }
    // A new calculation clears the last one's results.
    EXPECT_EQ(Ok("NormCD -1,1,1,0"), 0);
    EXPECT_EQ(Ok("PoissonPD 1,1"), 0);
    EXPECT_EQ(Real(0xE4C7), "none");
}

TEST_F(StatDistribution, TheNextLineReadsTheAnswer) {
    EXPECT_EQ(Ok("NormPD 0,1,0"), 0);
    SetGSETUP_FLAG(GSETUP_DECIMAL, 1);
    EXPECT_NEAR(std::stod(Value("2*prob")), 0.797884560802866, 1e-12);
    // From the Main application's entry line as well.
    EXPECT_EQ(Entry("BinomialCD 5,10,0.5"), "done");
    EXPECT_EQ(Real(0xE49C), "6.23046875E-1") << "every digit";
}

TEST_F(StatDistribution, InverseNormalTails) {
    EXPECT_EQ(Ok("InvNorm \"C\",0.95,1,0"), 0);
    EXPECT_EQ(Real(0xE4C9), "-1.95996398454005");
    EXPECT_EQ(Real(0xE4CA), "1.95996398454005");
    EXPECT_EQ(StatCalcData::GetCalcType(), 120);
    EXPECT_EQ(CalcFlags(), 0x21);
    EXPECT_EQ(Ok("InvNormCD \"l\",0.5,2,3"), 0);
    EXPECT_EQ(Real(0xE4C9), "3");
    EXPECT_EQ(Real(0xE4CA), "none");
    EXPECT_EQ(CalcFlags(), 0x11);
}

TEST_F(StatDistribution, InfiniteBoundsOnlyWhereTheyBelong) {
    EXPECT_EQ(Ok("NormCD -" + kInfinity + ",0,1,0"), 0);
    EXPECT_NEAR(Number(0xE49C), 0.5, 1e-14);
    EXPECT_EQ(Real(0xE4C7), "-inf");
    EXPECT_EQ(Real(0xE4C8), "0");
    EXPECT_EQ(Ok("ChiCD 0," + kInfinity + ",3"), 0);
    EXPECT_NEAR(Number(0xE49C), 1, 1e-14);
    // Nowhere else: a density's x, a parameter, a discrete bound.
    for (const std::string& line : {"NormPD " + kInfinity + ",1,0", "NormCD 0,1," + kInfinity + ",0",
                                    "BinomialCD " + kInfinity + ",10,0.5", "TPD 1," + kInfinity}) {
        EXPECT_EQ(Status(line), 43) << line;
        EXPECT_TRUE(NothingLeft()) << line;
    }
}

TEST_F(StatDistribution, ArgumentErrorsLeaveNoResult) {
    // Counts the converter refuses can still come from stored programs, so
    // these run the commands on their arguments directly.
    struct Direct {
        int (*command)(void*);
        const char* arguments;
        int status;
    };
    const Direct counts[] = {
        {Com_NormPD, "0,1", 45},
        {Com_TPD, "1,2,3", 45},
        {Com_InvT, "0.05,2,3", 8},
        {Com_HypergeoPD, "1,2,3,4,5", 8},
        {Com_HypergeoCD, "1,2,3", 45},
        {Com_BinomialCD, "1,2,3,0.5,1", 45},
        {Com_BinomialCD, "2,0.5", 45},
        {Com_NormCD, "0,1,1,0,5", 45},
        {Com_InvNorm, "\"C\"", 45},
        // A comma after the last argument ends the statement: the command
        // stops there, not past the statement's end.
        {Com_NormPD, "-10,10,10,", 45},
        {Com_NormCD, "0,1,1,0,", 45},
        {Com_OnePropZTest, "\">\",0.5,3,10,", 8},
        {Com_OneSampleZTest, "\">\",0,1,0.5,10,", 8},
    };
    for (const Direct& c : counts) {
        EXPECT_EQ(Ok("NormPD 1,1,0"), 0);
        std::string code = Code(c.arguments);
        code.push_back(0);
        const char* cursor = code.data();
        EXPECT_EQ(c.command(&cursor), c.status) << c.arguments;
        EXPECT_LT(cursor, code.data() + code.size()) << c.arguments;
        do_free_all();
        EXPECT_TRUE(NothingLeft()) << c.arguments;
    }
    struct Case {
        std::string line;
        int status;
    };
    const Case cases[] = {
        {"InvNorm \"X\",0.5,1,0", 2},
        {"InvNorm L,0.5,1,0", 2},
        {"InvNorm ,0.5,1,0", 2},
        {"NormPD 0,-1,0", 53}, // the kernel refuses σ not above 0
        {"NormPD 0,\"a\",0", 43},
        {"NormPD 0,{1,2},0", 43},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ok("NormPD 1,1,0"), 0);
        EXPECT_EQ(Status(c.line), c.status) << c.line;
        EXPECT_TRUE(NothingLeft()) << c.line;
    }
    SetGSETUP_FLAG(GSETUP_COMPLEX, 2);
    EXPECT_EQ(Status("NormPD 0,2\xEE\x01,0"), 16); // a complex σ
}

} // namespace
