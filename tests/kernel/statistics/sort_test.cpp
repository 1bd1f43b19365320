/*
 * Checks sorting of lists in memory, where companion lists are rearranged along with a key list.
 * The tests build small lists, sort them through Cal_Sort_A, Cal_Sort_D, Cal_Sort_main or the heap
 * sorts, and read them back as text. Companions also serve as a record of how the key's elements
 * moved. A refused or interrupted sort must leave its lists as they were, so many checks read the
 * lists again after an error.
 */
#include <gtest/gtest.h>

#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "kernel/statistics/HeapSorts.h"
#include "kernel/statistics/SortLists.h"
#include "support/KernelFixture.h"

namespace {

class SortLists : public KernelTest {
public:
    using V = std::vector<std::string>;
};
KERNEL_TEST_MODES(SortLists);

const CalListRef kKey{"main", "k"};

TEST_P(SortLists, KeyWithCompanionBothWays) {
    makeList("k", {"3", "1", "2"});
    makeList("c", {"s:c", "s:a", "s:b"});
    const CalListRef companions[] = {{"main", "c"}};
    EXPECT_EQ(Cal_Sort_A(1, &kKey, companions), 0);
    EXPECT_EQ(listOf("k"), (V{"1", "2", "3"}));
    EXPECT_EQ(listOf("c"), (V{"s:a", "s:b", "s:c"}));
    EXPECT_EQ(Cal_Sort_D(1, &kKey, companions), 0);
    EXPECT_EQ(listOf("k"), (V{"3", "2", "1"}));
    EXPECT_EQ(listOf("c"), (V{"s:c", "s:b", "s:a"}));
    EXPECT_TRUE(leftTemporaries().empty());
}

TEST_P(SortLists, OrderOfElementKinds) {
    // Mode 0 sorts upwards and mode 2 downwards. Upwards, numbers come before strings and undef
    // comes last; downwards undef comes first. A string that is the beginning of another sorts
    // before it, as ab before abc.
    const struct {
        V key;
        int mode;
        V sorted;
    } cases[] = {
        {{"s:b", "2", "s:a", "1"}, 0, {"1", "2", "s:a", "s:b"}},
        {{"3", "c:1,1", "-2"}, 0, {"c:1,1", "-2", "3"}},
        {{"undef", "5", "-1"}, 0, {"-1", "5", "undef"}},
        {{"5", "undef", "-1"}, 2, {"undef", "5", "-1"}},
        {{"s:abc", "s:ab", "s:b"}, 0, {"s:ab", "s:abc", "s:b"}},
        // Past the insertion range, with duplicates and both signs.
        {{"5", "-3", "8", "0", "5", "-7", "2", "9", "1", "-3", "4"},
         0,
         {"-7", "-3", "-3", "0", "1", "2", "4", "5", "5", "8", "9"}},
        {{"5", "-3", "8", "0", "5", "-7", "2", "9", "1", "-3", "4"},
         2,
         {"9", "8", "5", "5", "4", "2", "1", "0", "-3", "-3", "-7"}},
    };
    for (const auto& c : cases) {
        makeList("k", c.key);
        EXPECT_EQ(Cal_Sort_main(0, &kKey, nullptr, c.mode), 0) << c.key[0];
        EXPECT_EQ(listOf("k"), c.sorted);
    }
}

// Strings longer than any fixed buffer are compared whole, up to their end.
TEST_P(SortLists, LongStringsComparedToTheirEnd) {
    const std::string common(3500, 'q');
    makeList("k", {"s:" + common + "b", "s:" + common + "a", "s:" + common});
    makeList("c", {"1", "2", "3"});
    const CalListRef companion[] = {{"main", "c"}};
    EXPECT_EQ(Cal_Sort_A(1, &kKey, companion), 0);
    // The first two strings differ just in their last character and the third ends before it. The
    // companion shows the resulting order 3, 2, 1 without comparing the long texts.
    EXPECT_EQ(listOf("c"), (V{"3", "2", "1"}));
    EXPECT_EQ(listOf("k")[0], "s:" + common);
}

TEST_P(SortLists, RefusalsLeaveEveryListAsItWas) {
    makeList("k", {"3", "1", "2"});
    makeList("c", {"9", "8", "7"});
    makeList("d", {"1", "2"});
    // The rows are a companion of another length than the key, the key as its own companion, the
    // same companion twice, and a list that does not exist.
    const struct {
        std::vector<CalListRef> companions;
        int error;
    } cases[] = {
        {{{"main", "d"}}, 9},
        {{{"main", "k"}}, 8},
        {{{"main", "c"}, {"main", "c"}}, 8},
        {{{"main", "none"}}, 65},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cal_Sort_A(static_cast<uint32_t>(c.companions.size()), &kKey, c.companions.data()), c.error);
        EXPECT_EQ(listOf("k"), (V{"3", "1", "2"}));
        EXPECT_EQ(listOf("c"), (V{"9", "8", "7"}));
    }
    // An element that cannot be sorted stops the sort before anything moves.
    makeList("t", {"3", "true", "1"});
    const CalListRef t{"main", "t"};
    const CalListRef companion[] = {{"main", "c"}};
    EXPECT_EQ(Cal_Sort_A(1, &t, companion), 16);
    EXPECT_EQ(listOf("c"), (V{"9", "8", "7"}));
    makeList("t", {"3", "2", "1"});
    makeList("c", {"9", "err44", "7"});
    // The companion's elements are checked as well: an error value there stops the sort although
    // the key alone could be sorted.
    EXPECT_EQ(Cal_Sort_A(1, &t, companion), 16);
    EXPECT_EQ(listOf("t"), (V{"3", "2", "1"}));

    makeList("e", {});
    const CalListRef empty{"main", "e"};
    EXPECT_EQ(Cal_Sort_A(0, &empty, nullptr), 8);
    makeList("one", {"true"});
    const CalListRef one{"main", "one"};
    // A single element needs no ordering, yet its type is still checked.
    EXPECT_EQ(Cal_Sort_A(0, &one, nullptr), 16);
    makeList("one", {"4"});
    EXPECT_EQ(Cal_Sort_A(0, &one, nullptr), 0);
    EXPECT_EQ(listOf("one"), (V{"4"}));
    EXPECT_TRUE(leftTemporaries().empty());
}

TEST_P(SortLists, LockedAndProtectedLists) {
    makeList("k", {"2", "1"});
    ASSERT_EQ(BMCSSetVariableAttribute("main", "k", 1), 0);
    EXPECT_EQ(Cal_Sort_A(0, &kKey, nullptr), 47);
    EXPECT_EQ(listOf("k"), (V{"2", "1"}));

    // In "system" only the six standard lists may be sorted.
    makeList("system", "\xE4\x5D", {"2", "1"});
    makeList("system", "\xE4\x91", {"2", "1"});
    const CalListRef standard{"system", "\xE4\x5D"};
    const CalListRef other{"system", "\xE4\x91"};
    EXPECT_EQ(Cal_Sort_A(0, &standard, nullptr), 0);
    EXPECT_EQ(listOf("system", "\xE4\x5D"), (V{"1", "2"}));
    EXPECT_EQ(Cal_Sort_A(0, &other, nullptr), 47);
    makeList("m", {"2", "1"});
    const CalListRef key{"main", "m"};
    // The protection covers companions too. The key m could be sorted by itself, so the refusal
    // has to come before it is moved.
    EXPECT_EQ(Cal_Sort_A(1, &key, &other), 47);
    EXPECT_EQ(listOf("m"), (V{"2", "1"}));
}

TEST_P(SortLists, BreakAtEveryComparisonChangesNothing) {
    const V key = {"5", "-3", "8", "0", "5", "-7", "2", "9", "1", "-3", "4"};
    for (int k = 1;; ++k) {
        // Both lists are made anew each round, so every break meets unsorted data. The companion
        // equals the key, which makes the expected result independent of how the duplicates 5 and
        // -3 are ordered among themselves.
        makeList("k", key);
        makeList("c", key);
        const CalListRef companion[] = {{"main", "c"}};
        breakOnCall(k);
        const int e = Cal_Sort_A(1, &kKey, companion);
        // A run that finishes has sorted the lists, so it leaves the loop before the checks for
        // unchanged data.
        if (e == 0) break;
        ASSERT_EQ(e, 1) << k;
        EXPECT_EQ(listOf("k"), key) << k;
        EXPECT_EQ(listOf("c"), key) << k;
        EXPECT_TRUE(leftTemporaries().empty());
    }
    EXPECT_EQ(listOf("c"), (V{"-7", "-3", "-3", "0", "1", "2", "4", "5", "5", "8", "9"}));
}

TEST_P(SortLists, HeapSorts) {
    makeList("k", {"1", "3", "2"});
    makeList("c", {"10", "30", "20"});
    const CalListRef companion{"main", "c"};
    // This one sorts downwards, while the two Cal_sorta functions below sort upwards.
    EXPECT_EQ(Cal_sort_heap2(3, &kKey, &companion, 1), 0);
    EXPECT_EQ(listOf("k"), (V{"3", "2", "1"}));
    EXPECT_EQ(listOf("c"), (V{"3E1", "2E1", "1E1"}));

    makeList("k", {"4", "-1", "4", "0", "2.5", "-8", "7"});
    EXPECT_EQ(Cal_sorta_heap1(7, "main", "k"), 0);
    EXPECT_EQ(listOf("k"), (V{"-8", "-1", "0", "2.5", "4", "4", "7"}));

    makeList("k", {"3", "1", "2"});
    makeList("s", {"30", "10", "20"});
    makeList("t", {"-3", "-1", "-2"});
    // s and t follow the key k: its order 1, 2, 3 takes their second, third and first elements.
    EXPECT_EQ(Cal_sorta_heap3(3, "main", "k", "s", "t"), 0);
    EXPECT_EQ(listOf("s"), (V{"1E1", "2E1", "3E1"}));
    EXPECT_EQ(listOf("t"), (V{"-1", "-2", "-3"}));

    // One value: nothing to do. More values than the list holds: refused.
    makeList("k", {"err5"});
    // With a count of one even an error value is accepted, whereas Cal_Sort_A refuses a lone true
    // with 16.
    EXPECT_EQ(Cal_sorta_heap1(1, "main", "k"), 0);
    EXPECT_EQ(Cal_sorta_heap1(2, "main", "k"), 4);
}

} // namespace
