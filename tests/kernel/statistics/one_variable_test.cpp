/*
 * Checks the statistics computed over stored number lists, in both number modes: the summary
 * record, sums of products, extremes and the validation of frequencies. Each test writes its lists
 * with makeList, and the routines under test look them up by folder and list name, so a later
 * makeList replaces the data an earlier case used. Results are compared as text, exactly or
 * through sameValues. Failures can show in the return value, in the stored results, or in both,
 * and the tests pin down which.
 */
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
    // Turning the whole record into text lets one comparison cover every field, and a mismatch
    // prints all of them.
    static std::vector<std::string> record(const obcd* r) {
        std::vector<std::string> out;
        for (int k = 0; k < VAR_FIELDS; ++k) out.push_back(T(r[k]));
        return out;
    }
    using V = std::vector<std::string>;
};
KERNEL_TEST_MODES(OneVariable);

// These hold names, not data. The list is looked up when a routine is called, so the constants
// stay valid while the tests rewrite the lists.
const CalListRef kX{"main", "x"};
const CalListRef kY{"main", "y"};
const CalListRef kF{"main", "f"};

TEST_P(OneVariable, SummaryOfOneList) {
    obcd r[VAR_FIELDS];
    makeList("x", {"1", "2", "3", "4"});
    EXPECT_EQ(Cal_VarF1(&kX, r), 0);
    // The fields are count, mean, sum, sum of squares, population deviation and sample deviation.
    // For 1 to 4 the squared deviations add up to 5, giving the roots of 5/4 and 5/3.
    EXPECT_TRUE(sameValues(r, {"4", "2.5", "1E1", "3E1", "1.11803398874989", "1.29099444873581"}));

    makeList("x", {"5"});
    EXPECT_EQ(Cal_VarF1(&kX, r), 0);
    // With one value the sample deviation would divide by n - 1 = 0. Only that field becomes an
    // error and the call still returns 0, so each field has to be checked before it is used.
    EXPECT_EQ(record(r), (V{"1", "5", "5", "2.5E1", "0", "err53"}));

    // Frequencies of 1 give the same record as the plain list.
    makeList("x", {"1", "2", "3", "4"});
    makeList("f", {"1", "1", "1", "1"});
    EXPECT_EQ(Cal_VarFn(&kX, &kF, r), 0);
    EXPECT_TRUE(sameValues(r, {"4", "2.5", "1E1", "3E1", "1.11803398874989", "1.29099444873581"}));
}

// Data far from 1: the squares of the sums leave the number range, yet
// every result that is itself representable is given, digit for digit what
// the same data at an ordinary scale give. The double mode holds no such
// magnitudes, so only the decimal mode is checked.
TEST_P(OneVariable, ResultsAtExtremeMagnitudes) {
    if (GetParam() == 0) GTEST_SKIP() << "the double mode cannot hold these values";
    // Overflow and underflow are judged field by field. For 1E500 and 3E500 the squares reach
    // 1E1000, so that field alone is err15; for 1E-600 and 3E-600 they vanish to 0 without an
    // error. The call returns 0 in all these cases.
    const struct {
        V x;
        V f;  // empty: no frequency list
        V record;
    } cases[] = {
        {{"1E-900", "2E-900"}, {}, {"2", "1.5E-900", "3E-900", "0", "5E-901", "7.07106781186548E-901"}},
        {{"1E-600", "3E-600"}, {}, {"2", "2E-600", "4E-600", "0", "1E-600", "1.4142135623731E-600"}},
        {{"1E500", "3E500"}, {}, {"2", "2E500", "4E500", "err15", "1E500", "1.4142135623731E500"}},
        {{"-1E500", "3E500"}, {}, {"2", "1E500", "2E500", "err15", "2E500", "2.82842712474619E500"}},
        // Only the sum passes 1E999; the mean and deviations stand.
        {{"9E999", "8E999"}, {}, {"2", "8.5E999", "err15", "err15", "5E998", "7.07106781186548E998"}},
        {{"1E-900", "2E-900"}, {"1", "2"},
         {"3", "1.66666666666667E-900", "5E-900", "0", "4.71404520791031E-901", "5.77350269189626E-901"}},
        // A value with frequency 0 neither counts nor sets the scale.
        {{"1E500", "1E-600", "3E-600"}, {"0", "1", "1"},
         {"2", "2E-600", "4E-600", "0", "1E-600", "1.4142135623731E-600"}},
        // The same shapes at ordinary scales, for comparison.
        {{"1", "2"}, {}, {"2", "1.5", "3", "5", "5E-1", "7.07106781186548E-1"}},
        {{"1", "3"}, {}, {"2", "2", "4", "1E1", "1", "1.4142135623731"}},
        {{"1E-300", "3E-300"}, {}, {"2", "2E-300", "4E-300", "1E-599", "1E-300", "1.4142135623731E-300"}},
    };
    for (const auto& c : cases) {
        obcd r[VAR_FIELDS];
        makeList("x", c.x);
        if (c.f.empty()) {
            EXPECT_EQ(Cal_VarF1(&kX, r), 0) << c.x[0];
        } else {
            makeList("f", c.f);
            EXPECT_EQ(Cal_VarFn(&kX, &kF, r), 0) << c.x[0];
        }
        EXPECT_EQ(record(r), c.record) << c.x[0] << (c.f.empty() ? "" : " with frequencies");
    }
}

TEST_P(OneVariable, FrequencyEdgeCases) {
    obcd r[VAR_FIELDS];
    makeList("x", {"1", "2"});
    // Frequencies need not be whole. The mean is 0.5/0.5 = 1, and the sample deviation is 0 even
    // though the count less 1 is negative, because there is no spread to divide.
    makeList("f", {"0.5", "0"});
    EXPECT_EQ(Cal_VarFn(&kX, &kF, r), 0);
    EXPECT_EQ(record(r), (V{"5E-1", "1", "5E-1", "5E-1", "0", "0"}));

    // Here the values do spread: the weighted squares about the mean 1.5 add up to 0.125, and
    // dividing by 0.5 - 1 gives -0.25, which has no real root. The count is still good.
    makeList("f", {"0.25", "0.25"});
    EXPECT_EQ(Cal_VarFn(&kX, &kF, r), 0);
    EXPECT_EQ(T(r[VAR_N]), "5E-1");
    EXPECT_EQ(T(r[VAR_SAMPLE]), "err17");

    // The x list still holds two values. The order of the tests decides the code: 1 and -1 sum to
    // 0 and stop at err53, while 2 and -1 sum to 1, pass that test and are refused for the sign
    // with err16.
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
        // When the call returns 1, every field holds the error, so no partial result is left
        // behind.
        EXPECT_EQ(record(r), V(6, c.error)) << c.f[0];
    }
}

TEST_P(OneVariable, ListsThatCannotBeRead) {
    obcd r[VAR_FIELDS];
    // An absent list and an absent folder give the same error, so a caller cannot tell them apart
    // by it.
    const CalListRef missing{"main", "none"};
    EXPECT_EQ(Cal_VarF1(&missing, r), 1);
    EXPECT_EQ(record(r), V(6, "err65"));
    const CalListRef noFolder{"nofold", "x"};
    EXPECT_EQ(Cal_VarF1(&noFolder, r), 1);
    EXPECT_EQ(T(r[0]), "err65");

    // One unsuitable element spoils the whole record, even after a good first value, and the code
    // depends on the kind of element. An empty list is refused too.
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
    // The store has to succeed, or the plain list 1, 2 would remain and the refusal below would
    // not be tested.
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
    // Unlike the short element, this one does not make the call fail: it returns 0 with a correct
    // count, and err4 stands in the fields that depend on the values.
    EXPECT_EQ(Cal_VarF1(&kX, r), 0);
    EXPECT_EQ(record(r), (V{"2", "err4", "err4", "err4", "err4", "err4"}));
}

TEST_P(OneVariable, BreakStopsEitherPass) {
    obcd r[VAR_FIELDS];
    makeList("x", {"1", "2", "3"});
    // With three values, polls 1 to 3 belong to the first pass and 4 to 6 to the second, so the
    // first and last poll of both are tried. A break in the second pass must also overwrite what
    // the first had worked out.
    for (int k : {1, 3, 4, 6}) {
        breakOnCall(k);
        EXPECT_EQ(Cal_VarF1(&kX, r), 1) << k;
        EXPECT_EQ(record(r), V(6, "err1")) << k;
    }
}

TEST_P(OneVariable, SumsAndProducts) {
    obcd s;
    // A list of zeros alone is refused with err9 rather than summed to 0; a single non-zero
    // element is enough for it to be accepted.
    makeList("x", {"0", "0"});
    EXPECT_EQ(Cal_sum_OBC(&kX, &s), 1);
    EXPECT_EQ(T(s), "err9");
    makeList("x", {"0", "1E-5"});
    EXPECT_EQ(Cal_sum_OBC(&kX, &s), 0);
    EXPECT_EQ(T(s), "1E-5");

    makeList("x", {"1", "2", "3"});
    makeList("y", {"4", "5", "6"});
    // 1*4 + 2*5 + 3*6 = 32. With the frequencies 2, 0, 1 below, the middle product drops out: 2*4
    // + 3*6 = 26.
    EXPECT_EQ(Cal_xyF1(&kX, &kY, &s), 0);
    EXPECT_EQ(T(s), "3.2E1");
    makeList("f", {"2", "0", "1"});
    EXPECT_EQ(Cal_xyFn(&kX, &kY, &kF, &s), 0);
    EXPECT_EQ(T(s), "2.6E1");
    // The lists must pair up element by element; three values against four give err9, as a
    // frequency list of the wrong length does.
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
    // The return value is 0 although there is no minimum, so a caller has to look at the results
    // themselves.
    EXPECT_EQ(Cal_MinMax(&kX, &lo, &hi), 0);
    EXPECT_EQ(T(lo) + " " + T(hi), "undef undef");

    // Elements with frequency 0 are passed over. That drops both 9 and 1, the extremes of the
    // plain list, and leaves 4 as minimum and maximum at once.
    makeList("x", {"9", "4", "1"});
    makeList("f", {"0", "2", "0"});
    EXPECT_EQ(Cal_MinMax2(&kX, &kF, &lo, &hi), 0);
    EXPECT_EQ(T(lo) + " " + T(hi), "4 4");
    makeList("f", {"1", "-1"});
    // Both failures return 53, and only the stored value tells them apart: err16 for the list with
    // a negative frequency, err53 when all frequencies are 0.
    EXPECT_EQ(Cal_MinMax2(&kX, &kF, &lo, &hi), 53);
    EXPECT_EQ(T(lo) + " " + T(hi), "err16 err16");
    makeList("f", {"0", "0", "0"});
    EXPECT_EQ(Cal_MinMax2(&kX, &kF, &lo, &hi), 53);
    EXPECT_EQ(T(lo), "err53");
}

TEST_P(OneVariable, FrequencyCheck) {
    // The integer check takes whole numbers up to 65535, while the real check also takes 65536 and
    // fractions such as 0.5. The real check still has limits at both ends: 5E-10 is refused with
    // 16 and 1E10 with 53. An error element comes back as its own code.
    const struct {
        const char* value;
        uint16_t integer;
        uint16_t real;
    } cases[] = {
        {"65535", 0, 0}, {"65536", 53, 0}, {"2.5", 16, 0},  {"0.5", 16, 0},
        {"-1", 16, 16},  {"5E-10", 16, 16}, {"1E10", 53, 53}, {"undef", 8, 8}, {"err44", 44, 44},
    };
    for (const auto& c : cases) {
        // The valid 3 in front shows that the total adds up over the elements: with 65535 it is
        // 65538, more than 16 bits hold.
        const obcd src[2] = {X("3"), X(c.value)};
        obcd dst[2];
        int32_t total = 0;
        EXPECT_EQ(Cal_intplus_chk(src, dst, 2, &total), c.integer) << c.value;
        obcd sum = X("0");
        EXPECT_EQ(Cal_intplus_chk_OBCD(src, dst, 2, &total, &sum), c.real) << c.value;
        if (c.integer == 0) {
            EXPECT_EQ(total, 3 + std::stoi(c.value));
        } else if (c.real == 0) {
            // When only the real check passes there is no integer total, and -1 says so. That
            // covers 65536 as well as the fractions, and the value itself is still copied to dst.
            EXPECT_EQ(total, -1);
            EXPECT_EQ(T(dst[1]), T(X(c.value)));
        }
    }
}

} // namespace

