/*
 * Checks quartiles, medians and mode lists computed from lists in memory, with and without
 * frequencies. The tests fill lists with makeList, pass them to the kernel by folder and name, and
 * compare results as text, so an error such as err9 can stand in a row like a number. Set-up flag
 * 34 picks the quartile rule and is set before calculations that depend on it. Input lists must
 * stay unchanged and temporaries must be gone, even after a break.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/storage/MCSVariables.h"
#include "kernel/statistics/Modes.h"
#include "kernel/statistics/Quartiles.h"
#include "support/KernelFixture.h"
#include "system/SetupFlags.h"

using bcdtest::T;

namespace {

class Quartiles : public KernelTest {
public:
    using V = std::vector<std::string>;
    // Q1, median, Q3 under the rule of set-up flag 34.
    static V quartiles(int rule) {
        SetGSETUP_FLAG(34, rule);
        const CalListRef x{"main", "x"};
        obcd q1, med, q3;
        Cal_Q1F1(&x, &q1);
        Cal_MedF1(&x, &med);
        Cal_Q3F1(&x, &q3);
        return {T(q1), T(med), T(q3)};
    }
    static V quartilesWithFrequencies(int rule) {
        SetGSETUP_FLAG(34, rule);
        const CalListRef x{"main", "x"}, f{"main", "f"};
        obcd q1, med, q3;
        Cal_Q1Fn(&x, &f, &q1);
        Cal_MedFn(&x, &f, &med);
        Cal_Q3Fn(&x, &f, &q3);
        return {T(q1), T(med), T(q3)};
    }
};
KERNEL_TEST_MODES(Quartiles);

TEST_P(Quartiles, BothRulesWithoutFrequencies) {
    // Rule 0 takes the medians of the two halves without the middle value of an odd count: 1 to 5
    // leaves 1, 2 and 4, 5, hence 1.5 and 4.5. Rule 1 answers the first value at which the running
    // count reaches a quarter or three quarters of the total: 1.25 and 3.75 of five lead to 2 and
    // 4. The median is the same under both.
    const struct {
        V data;
        V standard;
        V onData;
    } cases[] = {
        {{"5", "1", "4", "2", "3"}, {"1.5", "3", "4.5"}, {"2", "3", "4"}},
        {{"4", "3", "2", "1"}, {"1.5", "2.5", "3.5"}, {"1", "2.5", "3"}},
        {{"1", "2", "3", "4", "5", "6"}, {"2", "3.5", "5"}, {"2", "3.5", "5"}},
        {{"1", "2", "3", "4", "5", "6", "7"}, {"2", "4", "6"}, {"2", "4", "6"}},
        {{"7"}, {"7", "7", "7"}, {"7", "7", "7"}},
        {{"9", "1"}, {"1", "5", "9"}, {"1", "5", "9"}},
        {{"1", "5", "9"}, {"1", "5", "9"}, {"1", "5", "9"}},
        {{"9E999", "9E999", "9E999", "9E999"}, {"err15", "err15", "err15"}, {"9E999", "err15", "9E999"}},
    };
    for (const auto& c : cases) {
        // 9E999 lies beyond the binary mode's range. In the decimal mode averaging two of them
        // ends in err15, while rule 1 picks its quartiles without averaging and keeps 9E999.
        if (!decimalMode() && c.data[0] == "9E999") continue;
        makeList("x", c.data);
        const V before = listOf("x");
        EXPECT_EQ(quartiles(0), c.standard) << c.data.size();
        EXPECT_EQ(quartiles(1), c.onData) << c.data.size();
        EXPECT_EQ(listOf("x"), before);
    }
    EXPECT_TRUE(leftTemporaries().empty());
}

TEST_P(Quartiles, WithFrequencies) {
    // Frequencies weight the running count and may be fractions. 1, 2, 3 with 1, 1, 2 counts as 1,
    // 2, 3, 3, so the median is 2.5. With 0.5 and 0.5 the first value reaches exactly half the
    // total, so the median is the mean of 1 and 3.
    const struct {
        V data;
        V freq;
        V standard;
        V onData;
    } cases[] = {
        {{"1", "2", "3"}, {"1", "1", "2"}, {"1.5", "2.5", "3"}, {"1", "2.5", "3"}},
        {{"1", "2", "3"}, {"1", "0", "1"}, {"1", "2", "3"}, {"1", "2", "3"}},
        {{"5", "1", "4", "2", "3"}, {"1", "1", "1", "1", "1"}, {"1.5", "3", "4.5"}, {"2", "3", "4"}},
        {{"1", "3"}, {"0.5", "0.5"}, {"1", "2", "3"}, {"1", "2", "3"}},
        {{"1", "2"}, {"1", "2.5"}, {"1", "2", "2"}, {"1", "2", "2"}},
        {{"1", "2", "3"}, {"0", "0", "0"}, {"err9", "err9", "err9"}, {"err9", "err9", "err9"}},
        {{"1", "2"}, {"1", "-1"}, {"err16", "err16", "err16"}, {"err16", "err16", "err16"}},
        {{"1", "2"}, {"1", "1E10"}, {"err53", "err53", "err53"}, {"err53", "err53", "err53"}},
    };
    for (const auto& c : cases) {
        makeList("x", c.data);
        makeList("f", c.freq);
        EXPECT_EQ(quartilesWithFrequencies(0), c.standard) << c.freq[0] << "," << c.freq[1];
        EXPECT_EQ(quartilesWithFrequencies(1), c.onData) << c.freq[0] << "," << c.freq[1];
    }
    EXPECT_TRUE(leftTemporaries().empty());
}

TEST_P(Quartiles, ErrorsInTheResult) {
    const CalListRef x{"main", "x"};
    obcd r;
    makeList("x", {});
    // The return value 1 just says that the call failed; the reason stands in the result.
    EXPECT_EQ(Cal_Q1F1(&x, &r), 1);
    EXPECT_EQ(T(r), "err8");
    makeList("x", {"1", "c:1,1"});
    EXPECT_EQ(Cal_MedF1(&x, &r), 1);
    EXPECT_EQ(T(r), "err16");
    const CalListRef missing{"main", "none"};
    EXPECT_EQ(Cal_Q3F1(&missing, &r), 1);
    EXPECT_EQ(T(r), "err65");
}

TEST_P(Quartiles, Modes) {
    const CalListRef x{"main", "x"}, f{"main", "f"}, modes{"system", "\xE4\x91"};
    const struct {
        V data;
        V freq;
        V modes;
        const char* count;
        const char* frequency;
    } cases[] = {
        {{"1", "2", "2", "3", "3"}, {}, {"2", "3"}, "2", "2"},
        {{"4", "1", "7"}, {}, {"1", "4", "7"}, "3", "1"},
        {{"1", "2"}, {"3", "3"}, {"1", "2"}, "2", "3"},
        {{"5", "6", "5"}, {"1", "4", "2"}, {"6"}, "1", "4"},
    };
    for (const auto& c : cases) {
        makeList("x", c.data);
        if (!c.freq.empty()) makeList("f", c.freq);
        obcd count, frequency;
        // Passing 0 leaves f out of the count although its reference is given. With frequencies
        // the weights add up per value: 5, 6, 5 with 1, 4, 2 gives 5 a total of 3 and 6 a total of
        // 4, so 6 is the one mode.
        EXPECT_EQ(Cal_ModList(&x, &f, c.freq.empty() ? 0 : 1, &modes, &count, &frequency), 0);
        EXPECT_EQ(listOf("system", "\xE4\x91"), c.modes);
        EXPECT_EQ(T(count), c.count);
        EXPECT_EQ(T(frequency), c.frequency);
    }
    makeList("f", {"0", "0"});
    makeList("x", {"1", "2"});
    obcd count, frequency;
    // Cal_ModList returns the error code itself, and a negative frequency is 53 here, not the
    // err16 of the quartiles.
    EXPECT_EQ(Cal_ModList(&x, &f, 1, &modes, &count, &frequency), 9);
    makeList("f", {"1", "-1"});
    EXPECT_EQ(Cal_ModList(&x, &f, 1, &modes, &count, &frequency), 53);
    // A failed call leaves the previous modes.
    EXPECT_EQ(listOf("system", "\xE4\x91"), (V{"6"}));
    EXPECT_TRUE(leftTemporaries().empty());
}

// Every break point of every function leaves no temporary behind and
// the caller's lists as they were.
TEST_P(Quartiles, BreaksLeaveNoTemporaries) {
    SetGSETUP_FLAG(34, 0);
    makeList("x", {"3", "1", "2", "2", "5", "4", "1", "9", "2"});
    makeList("f", {"1", "2", "1", "0", "3", "1", "1", "2", "1"});
    makeList("system", "\xE4\x91", {"42"});
    const CalListRef x{"main", "x"}, f{"main", "f"}, modes{"system", "\xE4\x91"};
    const V data = listOf("x"), freq = listOf("f");
    using Call = std::function<int()>;
    obcd r, count, frequency;
    // Each entry returns 0 or the error code. The quartile functions answer 1 for a failure of
    // another kind too, so the code is read from r to recognise a break.
    const std::vector<std::pair<const char*, Call>> calls = {
        {"Q1F1", [&] { return Cal_Q1F1(&x, &r) ? Cal_werror_OBC(&r) : 0; }},
        {"Q1Fn", [&] { return Cal_Q1Fn(&x, &f, &r) ? Cal_werror_OBC(&r) : 0; }},
        {"Q3Fn", [&] { return Cal_Q3Fn(&x, &f, &r) ? Cal_werror_OBC(&r) : 0; }},
        {"MedFn", [&] { return Cal_MedFn(&x, &f, &r) ? Cal_werror_OBC(&r) : 0; }},
        {"ModList", [&] { return static_cast<int>(Cal_ModList(&x, &f, 1, &modes, &count, &frequency)); }},
    };
    for (const auto& [name, call] : calls) {
        // The break moves one poll later each round until the call finishes before reaching it and
        // returns 0. Another error ends the test at the ASSERT.
        for (int k = 1;; ++k) {
            breakOnCall(k);
            const int e = call();
            EXPECT_TRUE(leftTemporaries().empty()) << name << " " << k;
            EXPECT_EQ(listOf("x"), data);
            EXPECT_EQ(listOf("f"), freq);
            if (e == 0) break;
            ASSERT_EQ(e, 1) << name << " " << k;
            // The mode list is the old one or the complete new one.
            if (std::string(name) == "ModList") {
                // The frequencies add up to three each for 1 and 5, ahead of two each for 2 and 9.
                const V now = listOf("system", "\xE4\x91");
                EXPECT_TRUE(now == V{"4.2E1"} || now == (V{"1", "5"})) << k;
            }
        }
    }
    EXPECT_EQ(listOf("system", "\xE4\x91"), (V{"1", "5"}));
}

TEST_P(Quartiles, UserVariablesOfTheTemporariesNamesStay) {
    makeList("@APLWORK", "sta_cllt", {"77"});
    makeList("x", {"3", "1", "2"});
    const CalListRef x{"main", "x"};
    obcd r;
    EXPECT_EQ(Cal_MedF1(&x, &r), 0);
    EXPECT_EQ(T(r), "2");
    EXPECT_EQ(listOf("@APLWORK", "sta_cllt"), (V{"7.7E1"}));
    // This list is the test's own, so it goes before the check for leftovers.
    ASSERT_EQ(BMCSDeleteVariable("@APLWORK", "sta_cllt"), 0);
    EXPECT_TRUE(leftTemporaries().empty());
}

} // namespace
