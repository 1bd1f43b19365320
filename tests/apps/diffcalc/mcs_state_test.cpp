// The differential-calculus state in main memory: texts stored in whole
// words and read only within their variable, integers most significant
// byte first, reals and their defaults written back, the view-window
// record, and the errors of a full memory.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcMisc.h"
#include "apps/graph/ViewWindow.h"
#include "cas/support/NumericFixture.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/McsFolderNames.h"
#include "support/BcdText.h"

namespace {

const char* const kSystem = CONST_MCS_SYSTEM_FOLDER_NAME;
const char* const kWork = CONST_MCS_APLWORK_FOLDER_NAME;

class DiffCalcState : public castest::NumericTest {
protected:
    void TearDown() override {
        for (const char* key : {gStrFunctionKey, gStrTableInputPitchKey, gStrTableChangeKey, gStrCoordDxKey})
            BMCSDeleteVariable(kSystem, key);
        BMCSDeleteVariable(kWork, gStrViewWindowKey);
        castest::NumericTest::TearDown();
    }
    static uint32_t Size(const char* folder, const char* key, unsigned char* type = nullptr) {
        uint32_t size = 0;
        unsigned char t = 0;
        if (BMCSSearchVariable(folder, key, &t, nullptr, nullptr, &size) != 0)
            return 0;
        if (type)
            *type = t;
        return size;
    }
    static std::string Load(const char* key) {
        std::string s = "(unread)";
        IADiffCalcMcs::LoadString(kSystem, key, s);
        return s;
    }
};

} // namespace

// A text takes its bytes and one to four zero bytes, in whole words; a
// shorter text keeps the longer variable and reads up to its zero.
TEST_F(DiffCalcState, TextsAreStoredInWholeWords) {
    const struct {
        const char* text;
        uint32_t size;
    } cases[] = {{"", 4}, {"abc", 4}, {"abcd", 8}, {"sin(x)+cos(x)", 16}};
    for (const auto& c : cases) {
        BMCSDeleteVariable(kSystem, gStrFunctionKey);
        ASSERT_EQ(IADiffCalcMcs::SaveString(kSystem, gStrFunctionKey, c.text), 0);
        unsigned char type = 0;
        EXPECT_EQ(Size(kSystem, gStrFunctionKey, &type), c.size) << c.text;
        EXPECT_EQ(type, IADiffCalcMcs::TypeString);
        EXPECT_EQ(Load(gStrFunctionKey), c.text);
    }
    ASSERT_EQ(IADiffCalcMcs::SaveString(kSystem, gStrFunctionKey, "x^2"), 0);
    EXPECT_EQ(Size(kSystem, gStrFunctionKey), 16u);
    EXPECT_EQ(Load(gStrFunctionKey), "x^2");
    ASSERT_EQ(IADiffCalcMcs::SaveString(kSystem, gStrFunctionKey, std::string(40, 'x')), 0);
    EXPECT_EQ(Load(gStrFunctionKey), std::string(40, 'x')) << "a variable too small is made anew";
}

// A restored variable may hold anything: a text without its zero byte, or
// a value of another type, reads as empty instead of running past it.
TEST_F(DiffCalcState, ATextReadsOnlyWithinItsVariable) {
    std::string kept = "kept";
    EXPECT_EQ(IADiffCalcMcs::LoadString(kSystem, gStrFunctionKey, kept), 48);
    EXPECT_EQ(kept, "");
    ASSERT_EQ(BMCSCreateVariable(kSystem, gStrFunctionKey, IADiffCalcMcs::TypeString, 8, "abcdefgh"), 0);
    EXPECT_EQ(Load(gStrFunctionKey), "");
    const obcd one = bcdtest::X("1");
    ASSERT_EQ(BMCSCreateVariable(kSystem, gStrFunctionKey, IADiffCalcMcs::TypeReal, sizeof one, &one), 0);
    EXPECT_EQ(Load(gStrFunctionKey), "");
}

TEST_F(DiffCalcState, IntegersAreStoredMostSignificantByteFirst) {
    ASSERT_EQ(IADiffCalcMcs::SaveInteger(kSystem, gStrTableChangeKey, 2), 0);
    unsigned char* data = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(BMCSSearchVariable(kSystem, gStrTableChangeKey, nullptr, nullptr, &data, &size), 0);
    ASSERT_EQ(size, 4u);
    EXPECT_EQ(std::memcmp(data, "\0\0\0\x02", 4), 0);
    int32_t v = 0;
    EXPECT_EQ(IADiffCalcMcs::LoadInteger(kSystem, gStrTableChangeKey, v, 7, false), 0);
    EXPECT_EQ(v, 2);
    BMCSDeleteVariable(kSystem, gStrTableChangeKey);
    EXPECT_EQ(IADiffCalcMcs::LoadInteger(kSystem, gStrTableChangeKey, v, 7, false), 48);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(IADiffCalcMcs::LoadInteger(kSystem, gStrTableChangeKey, v, 0, true), 0);
    EXPECT_EQ(Size(kSystem, gStrTableChangeKey), 4u) << "the default written back";
}

TEST_F(DiffCalcState, AMissingStepReadsItsDefaultAndIsCreated) {
    obcd v{};
    EXPECT_EQ(IADiffCalcMcs::LoadObcd(kSystem, gStrTableInputPitchKey, v, bcdtest::X("0.5"), true), 0);
    EXPECT_EQ(bcdtest::T(v), "5E-1");
    obcd stored{};
    EXPECT_EQ(IADiffCalcMcs::LoadObcd(kSystem, gStrTableInputPitchKey, stored), 0);
    EXPECT_EQ(bcdtest::T(stored), "5E-1");
    ASSERT_EQ(IADiffCalcMcs::SaveObcd(kSystem, gStrTableInputPitchKey, bcdtest::X("2")), 0);
    EXPECT_EQ(IADiffCalcMcs::LoadObcd(kSystem, gStrTableInputPitchKey, v, bcdtest::X("0.5"), true), 0);
    EXPECT_EQ(bcdtest::T(v), "2");
    // A text where a real belongs reads as zero, not its bytes.
    IADiffCalcMcs::SaveString(kSystem, gStrCoordDxKey, "123456789012");
    EXPECT_NE(IADiffCalcMcs::LoadObcd(kSystem, gStrCoordDxKey, v), 0);
    EXPECT_EQ(bcdtest::T(v), "0");
}

TEST_F(DiffCalcState, TheViewWindowRecordRoundTrips) {
    _ViewWindow w{};
    w.xmin = bcdtest::X("-7.3");
    w.xmax = bcdtest::X("7.3");
    w.ymin = bcdtest::X("-4");
    ASSERT_EQ(IADiffCalcMcs::SaveViewWin(kWork, gStrViewWindowKey, w), 0);
    unsigned char type = 0;
    EXPECT_EQ(Size(kWork, gStrViewWindowKey, &type), 132u);
    EXPECT_EQ(type, IADiffCalcMcs::TypeViewWindow);
    _ViewWindow back{};
    ASSERT_EQ(IADiffCalcMcs::LoadViewWin(kWork, gStrViewWindowKey, back), 0);
    EXPECT_EQ(std::memcmp(&back, &w, sizeof w), 0);
}

TEST(DiffCalcErrors, AFullMemoryReadsAsInsufficientMemory) {
    for (int e : {17, 19, 20, 80, 81, 82, 83, 95})
        EXPECT_EQ(IADiffCalcMisc::CheckMemoryError(e), 4) << e;
    for (int e : {0, 48, 50, 52, 16})
        EXPECT_EQ(IADiffCalcMisc::CheckMemoryError(e), e) << e;
}
