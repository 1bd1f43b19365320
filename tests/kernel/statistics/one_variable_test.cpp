#include <gtest/gtest.h>

#include "core/storage/ClibList.h"
#include "kernel/statistics/MinMax.h"
#include "kernel/statistics/OneVariable.h"
#include "support/BcdText.h"
#include "support/KernelFixture.h"

using bcdtest::T;
using bcdtest::X;

namespace {

class OneVariable : public KernelTest {
public:
    static std::vector<std::string> record(const obcd* r) {
        std::vector<std::string> out;
        for (int k = 0; k < VAR_FIELDS; ++k) out.push_back(T(r[k]));
        return out;
    }
    using V = std::vector<std::string>;
};
KERNEL_TEST_MODES(OneVariable);

const CalListRef kX{"main", "x"};
const CalListRef kY{"main", "y"};
const CalListRef kF{"main", "f"};

TEST_P(OneVariable, SummaryOfOneList) {
    obcd r[VAR_FIELDS];
    makeList("x", {"1", "2", "3", "4"});
    EXPECT_EQ(Cal_VarF1(&kX, r), 0);
    EXPECT_TRUE(sameValues(r, {"4", "2.5", "1E1", "3E1", "1.11803398874989", "1.29099444873581"}));

    makeList("x", {"5"});
    EXPECT_EQ(Cal_VarF1(&kX, r), 0);
    EXPECT_EQ(record(r), (V{"1", "5", "5", "2.5E1", "0", "err53"}));

    // Frequencies of 1 give the same record as the plain list.
    makeList("x", {"1", "2", "3", "4"});
    makeList("f", {"1", "1", "1", "1"});
    EXPECT_EQ(Cal_VarFn(&kX, &kF, r), 0);
    EXPECT_TRUE(sameValues(r, {"4", "2.5", "1E1", "3E1", "1.11803398874989", "1.29099444873581"}));
}

TEST_P(OneVariable, FrequencyEdgeCases) {
    obcd r[VAR_FIELDS];
    makeList("x", {"1", "2"});
    makeList("f", {"0.5", "0"});
    EXPECT_EQ(Cal_VarFn(&kX, &kF, r), 0);
    EXPECT_EQ(record(r), (V{"5E-1", "1", "5E-1", "5E-1", "0", "0"}));

    makeList("f", {"0.25", "0.25"});
    EXPECT_EQ(Cal_VarFn(&kX, &kF, r), 0);
    EXPECT_EQ(T(r[VAR_N]), "5E-1");
    EXPECT_EQ(T(r[VAR_SAMPLE]), "err17");

    const struct {
        V f;
        int flag;
        const char* error;
    } failures[] = {
        {{"0", "0"}, 1, "err9"},   // no frequency non-zero
        {{"1", "-1"}, 1, "err53"}, // the sum test comes before the sign test
        {{"2", "-1"}, 1, "err16"},
        {{"1"}, 1, "err9"},        // lengths differ
    };
    for (const auto& c : failures) {
        makeList("f", c.f);
        EXPECT_EQ(Cal_VarFn(&kX, &kF, r), c.flag);
        EXPECT_EQ(record(r), V(6, c.error)) << c.f[0];
    }
}

TEST_P(OneVariable, ListsThatCannotBeRead) {
    obcd r[VAR_FIELDS];
    const CalListRef missing{"main", "none"};
    EXPECT_EQ(Cal_VarF1(&missing, r), 1);
    EXPECT_EQ(record(r), V(6, "err65"));
    const CalListRef noFolder{"nofold", "x"};
    EXPECT_EQ(Cal_VarF1(&noFolder, r), 1);
    EXPECT_EQ(T(r[0]), "err65");

    const struct {
        V elements;
        const char* error;
    } cases[] = {
        {{"1", "c:1,2"}, "err16"},
        {{"1", "s:ab"}, "err8"},
        {{}, "err8"},
    };
    for (const auto& c : cases) {
        makeList("x", c.elements);
        EXPECT_EQ(Cal_VarF1(&kX, r), 1);
        EXPECT_EQ(record(r), V(6, c.error));
    }

    // A stored-expression element is short: its list is refused before any
    // value is read as 12 bytes.
    makeList("x", {"1", "2"});
    const unsigned char tree[8] = {8, 0, 0x11, 0, 0, 0, 0, 0};
    ASSERT_EQ(ClibSetListData("main", "x", 8, 1, MCS_TYPE_TREE, tree), 0);
    EXPECT_EQ(Cal_VarF1(&kX, r), 1);
    EXPECT_EQ(T(r[0]), "err8");
    obcd s;
    EXPECT_EQ(Cal_sum_OBC(&kX, &s), 1);
    EXPECT_EQ(T(s), "err8");

    // A real element of 16 bytes breaks the run of 12-byte values: nothing
    // is read as if it were one.
    makeList("x", {"1", "2"});
    const unsigned char wide[16] = {0x01};
    ASSERT_EQ(ClibSetListData("main", "x", 16, 0, MCS_TYPE_REAL, wide), 0);
    EXPECT_EQ(Cal_VarF1(&kX, r), 0);
    EXPECT_EQ(record(r), (V{"2", "err4", "err4", "err4", "err4", "err4"}));
}

TEST_P(OneVariable, BreakStopsEitherPass) {
    obcd r[VAR_FIELDS];
    makeList("x", {"1", "2", "3"});
    for (int k : {1, 3, 4, 6}) {
        breakOnCall(k);
        EXPECT_EQ(Cal_VarF1(&kX, r), 1) << k;
        EXPECT_EQ(record(r), V(6, "err1")) << k;
    }
}

TEST_P(OneVariable, SumsAndProducts) {
    obcd s;
    makeList("x", {"0", "0"});
    EXPECT_EQ(Cal_sum_OBC(&kX, &s), 1);
    EXPECT_EQ(T(s), "err9");
    makeList("x", {"0", "1E-5"});
    EXPECT_EQ(Cal_sum_OBC(&kX, &s), 0);
    EXPECT_EQ(T(s), "1E-5");

    makeList("x", {"1", "2", "3"});
    makeList("y", {"4", "5", "6"});
    EXPECT_EQ(Cal_xyF1(&kX, &kY, &s), 0);
    EXPECT_EQ(T(s), "3.2E1");
    makeList("f", {"2", "0", "1"});
    EXPECT_EQ(Cal_xyFn(&kX, &kY, &kF, &s), 0);
    EXPECT_EQ(T(s), "2.6E1");
    makeList("y", {"4", "5", "6", "7"});
    EXPECT_EQ(Cal_xyF1(&kX, &kY, &s), 1);
    EXPECT_EQ(T(s), "err9");
}

TEST_P(OneVariable, MinimumAndMaximum) {
    obcd lo, hi;
    makeList("x", {"3", "-1.5", "7", "2"});
    EXPECT_EQ(Cal_MinMax(&kX, &lo, &hi), 0);
    EXPECT_EQ(T(lo) + " " + T(hi), "-1.5 7");

    // An undefined element ends the walk: both become it.
    makeList("x", {"3", "undef", "-9"});
    EXPECT_EQ(Cal_MinMax(&kX, &lo, &hi), 0);
    EXPECT_EQ(T(lo) + " " + T(hi), "undef undef");

    makeList("x", {"9", "4", "1"});
    makeList("f", {"0", "2", "0"});
    EXPECT_EQ(Cal_MinMax2(&kX, &kF, &lo, &hi), 0);
    EXPECT_EQ(T(lo) + " " + T(hi), "4 4");
    makeList("f", {"1", "-1"});
    EXPECT_EQ(Cal_MinMax2(&kX, &kF, &lo, &hi), 53);
    EXPECT_EQ(T(lo) + " " + T(hi), "err16 err16");
    makeList("f", {"0", "0", "0"});
    EXPECT_EQ(Cal_MinMax2(&kX, &kF, &lo, &hi), 53);
    EXPECT_EQ(T(lo), "err53");
}

TEST_P(OneVariable, FrequencyCheck) {
    const struct {
        const char* value;
        uint16_t integer;
        uint16_t real;
    } cases[] = {
        {"65535", 0, 0}, {"65536", 53, 0}, {"2.5", 16, 0},  {"0.5", 16, 0},
        {"-1", 16, 16},  {"5E-10", 16, 16}, {"1E10", 53, 53}, {"undef", 8, 8}, {"err44", 44, 44},
    };
    for (const auto& c : cases) {
        const obcd src[2] = {X("3"), X(c.value)};
        obcd dst[2];
        int32_t total = 0;
        EXPECT_EQ(Cal_intplus_chk(src, dst, 2, &total), c.integer) << c.value;
        obcd sum = X("0");
        EXPECT_EQ(Cal_intplus_chk_OBCD(src, dst, 2, &total, &sum), c.real) << c.value;
        if (c.integer == 0) {
            EXPECT_EQ(total, 3 + std::stoi(c.value));
        } else if (c.real == 0) {
            EXPECT_EQ(total, -1);
            EXPECT_EQ(T(dst[1]), T(X(c.value)));
        }
    }
}

} // namespace
