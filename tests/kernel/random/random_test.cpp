// The random generator on a real main memory, in both number modes, with
// the clock set by the test.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/storage/ClibVariables.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "kernel/common/KernelState.h"
#include "kernel/random/Random.h"
#include "numbers/Cal.h"
#include "numbers/DoubleBackend.h"
#include "numbers/Primitives.h"
#include "support/KernelFixture.h"

namespace {

// What the fake clock and break count report. The hooks capture nothing and read these on each
// call, so a test can change the time midway. SetUp does not reset them, so a test that depends on
// the clock sets them itself.
int g_sec = 0, g_min = 0;
uint32_t g_count = 0;

class RandomTest : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        kernelState().clock = [](int* sec, int* min, int* hour, int* mday) {
            *sec = g_sec;
            *min = g_min;
            *hour = 13;
            *mday = 24;
        };
        kernelState().breakCount = [] { return g_count; };
        ASSERT_EQ(Cal_Inintial(), 0);
    }

    // Reads a generator variable from the system folder. The names are two bytes long, and the
    // zeroed buffer supplies the terminator. v starts at 0 so that a failed read, reported by
    // EXPECT, still returns a defined value.
    static obcd Read(const char* name) {
        char folder[9] = "system";
        char n[9] = {};
        std::memcpy(n, name, 2);
        obcd v;
        Cal_setn_OBC(0, &v);
        EXPECT_EQ(ClibReadValOBCD(folder, n, &v), 0);
        return v;
    }
    static double Value(obcd x) { return NormalOBCDToDouble(&x); }
    static obcd Num(int n) {
        obcd x;
        Cal_longto_OBC(n, &x);
        return x;
    }

    // Every output lies in (0, 1) and keeps at most 10 significant digits.
    static void ExpectUniformOutput(const obcd& r) {
        EXPECT_GT(Value(r), 0);
        EXPECT_LT(Value(r), 1);
        // The low half of b[5] and the bytes 6 and 7 hold the digits after the tenth.
        EXPECT_EQ(r.b[5] & 0x0F, 0);
        EXPECT_EQ(r.b[6], 0);
        EXPECT_EQ(r.b[7], 0);
    }

    // Seeds and then draws n numbers. Because every call seeds again, two calls with the same seed
    // must agree however many numbers were drawn in between.
    std::vector<double> Sequence(int seed, int n) {
        obcd s = Num(seed);
        EXPECT_EQ(Cal_RandSeed(&s), 0);
        std::vector<double> out;
        for (int i = 0; i < n; ++i) {
            obcd r;
            EXPECT_EQ(Cal_RandomMain(&r), 0);
            ExpectUniformOutput(r);
            out.push_back(Value(r));
        }
        return out;
    }

};

TEST_P(RandomTest, SeededSequenceRepeats) {
    const std::vector<double> first = Sequence(1, 8);
    EXPECT_EQ(Sequence(1, 8), first);
    EXPECT_NE(Sequence(2, 8), first);
    // The first number after the seed takes two core steps from it.
    obcd seed = Num(1), state = Num(-1), step, expected;
    // Both steps share state, so the second continues from the first, and only its result is
    // compared. The -1 is the state that seeding leaves behind.
    Cal_Randomize(&seed, &state, &step);
    Cal_Randomize(&seed, &state, &expected);
    // The drawn number keeps 10 significant digits, and for a value below 1 that shortening stays
    // within 1E-10.
    EXPECT_NEAR(first[0], Value(expected), 1e-10);
}

TEST_P(RandomTest, SeedMustBeAWholeNumberFrom0To9) {
    obcd good = Num(3);
    ASSERT_EQ(Cal_RandSeed(&good), 0);
    obcd r;
    // One draw moves the state away from the -1 set by seeding. Otherwise the check below could
    // not tell a rejected seed that left the state alone from one that reset it.
    ASSERT_EQ(Cal_RandomMain(&r), 0);
    const double state = Value(Read("\xE4\xCE"));
    // 10 and -1 lie just outside the range, while 2.5 lies inside it but is not whole. Each must
    // return 8, turn the argument into that error value, and leave the stored seed 3 and the state
    // unchanged.
    for (double bad : {10.0, -1.0, 2.5}) {
        obcd n;
        DoubleToNormalOBCD(&n, bad);
        EXPECT_EQ(Cal_RandSeed(&n), 8) << bad;
        EXPECT_EQ(Cal_werror_OBC(&n), 8);
        EXPECT_EQ(Value(Read("\xE4\xCD")), 3);
        EXPECT_EQ(Value(Read("\xE4\xCE")), state);
    }
    obcd logical;
    Cal_settrue_OBC(&logical);
    EXPECT_EQ(Cal_RandSeed(&logical), 8);
}

TEST_P(RandomTest, InitialValuesAndSeedReset) {
    EXPECT_EQ(Value(Read("\xE4\xCD")), 0);
    EXPECT_EQ(Value(Read("\xE4\xCE")), -1);
    obcd s = Num(5);
    ASSERT_EQ(Cal_RandSeed(&s), 0);
    EXPECT_EQ(Value(Read("\xE4\xCD")), 5);
    EXPECT_EQ(Value(Read("\xE4\xCE")), -1);
}

TEST_P(RandomTest, IntegersInARange) {
    obcd s = Num(4);
    ASSERT_EQ(Cal_RandSeed(&s), 0);
    const obcd one = Num(1), six = Num(6);
    bool seen[7] = {};
    // The seed is fixed, so these 200 draws are the same on every run. With evenly spread values,
    // the chance of a number from 1 to 6 never turning up is around 1E-15.
    for (int i = 0; i < 200; ++i) {
        obcd r;
        ASSERT_EQ(Cal_Random(1, &one, &six, &r), 0);
        const double v = Value(r);
        // Must be an ASSERT: v indexes seen below, which has room for 0 to 6 only.
        ASSERT_TRUE(v == 1 || v == 2 || v == 3 || v == 4 || v == 5 || v == 6) << v;
        seen[static_cast<int>(v)] = true;
    }
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(seen[k]) << k;
    obcd r, half;
    DoubleToNormalOBCD(&half, 1.5);
    // Equal bounds are refused as well as reversed ones, so the lower must be strictly less than
    // the upper.
    EXPECT_EQ(Cal_Random(1, &one, &one, &r), 8);
    EXPECT_EQ(Cal_Random(1, &six, &one, &r), 8);
    EXPECT_EQ(Cal_Random(1, &half, &six, &r), 8);
    obcd big;
    DoubleToNormalOBCD(&big, 1e10);
    EXPECT_EQ(Cal_Random(1, &one, &big, &r), 8);
}

TEST_P(RandomTest, ThirtyTwoBitForms) {
    int16_t bits[32];
    obcd x = Num(-1);
    ASSERT_EQ(Cal_OBCD2BIN(&x, bits), 0);
    // One array element per bit: -1 in two's complement is 32 ones.
    for (int k = 0; k < 32; ++k) EXPECT_EQ(bits[k], 1) << k;
    obcd back;
    Cal_BIN2OBCD(bits, &back);
    EXPECT_EQ(Value(back), -1);
    // 2^31 is one more than the largest signed 32-bit value and is refused with 28, whereas -2^31
    // below still fits and must survive the round trip.
    DoubleToNormalOBCD(&x, 2147483648.0);
    EXPECT_EQ(Cal_OBCD2BIN(&x, bits), 28);
    x = Num(-2147483647 - 1);
    ASSERT_EQ(Cal_OBCD2BIN(&x, bits), 0);
    Cal_BIN2OBCD(bits, &back);
    EXPECT_EQ(Value(back), -2147483648.0);
    obcd a = Num(0x0F0F), b = Num(0x00FF);
    EXPECT_EQ(Cal_xorbit_OBC(&a, &b), 0);
    EXPECT_EQ(Value(a), 0x0FF0);
}

TEST_P(RandomTest, ClockSeedGivesValuesStrictlyInside) {
    // Seconds and minutes both 0, a zero count: still a value in (0, 1), and
    // the next call moves on.
    g_sec = 0;
    g_min = 0;
    g_count = 0;
    obcd a, b;
    ASSERT_EQ(Cal_RandomMain(&a), 0);
    ExpectUniformOutput(a);
    ASSERT_EQ(Cal_RandomMain(&b), 0);
    ExpectUniformOutput(b);
    // The clock has not moved between the two draws, so the difference has to come from the stored
    // state.
    EXPECT_NE(Value(a), Value(b));
    const double state = Value(Read("\xE4\xCE"));
    EXPECT_GT(state, 0);
    EXPECT_LT(state, 1);
    // The seed variable keeps 0.
    EXPECT_EQ(Value(Read("\xE4\xCD")), 0);
    g_sec = 37;
    g_min = 12;
    g_count = 12345;
    for (int i = 0; i < 20; ++i) {
        obcd r;
        ASSERT_EQ(Cal_RandomMain(&r), 0);
        ExpectUniformOutput(r);
    }
}

// MissingSeedsAreCreated, defined after this line, runs in these modes too: gtest combines tests
// and parameters at start-up, not in source order.
KERNEL_TEST_MODES(RandomTest);

} // namespace

// Guards a main memory without the seed variables (never initialised, or
// deleted): the generator starts them at seed 0 instead of failing.
TEST_P(RandomTest, MissingSeedsAreCreated) {
    char folder[9] = "system";
    char seed[9] = "\xE4\xCD";
    char state[9] = "\xE4\xCE";
    // Deleting must succeed, which also shows that SetUp had created both variables, so the draw
    // below really starts without them.
    ASSERT_EQ(BMCSDeleteVariable(folder, seed), 0);
    ASSERT_EQ(BMCSDeleteVariable(folder, state), 0);
    obcd r;
    ASSERT_EQ(Cal_RandomMain(&r), 0);
    ExpectUniformOutput(r);
    // Read expects the variable to exist, so this checks that the draw created it again as well as
    // that it holds 0.
    EXPECT_EQ(Value(Read("\xE4\xCD")), 0);
}
