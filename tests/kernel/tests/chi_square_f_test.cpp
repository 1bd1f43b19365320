/*
 * Checks the chi-square test on a matrix, the goodness-of-fit test on two lists and the two-sample
 * F test. The matrix test replaces the observed table with the expected counts when it succeeds,
 * so a test that needs the table again has to rebuild it, and refused or interrupted runs are
 * compared with a copy taken beforehand. Statistics and p values come back in a record. Some cases
 * depend on the number mode, because the largest number differs.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "kernel/support/StatTestFixture.h"
#include "kernel/tests/ChiSquareTests.h"
#include "kernel/tests/FTest.h"
#include "support/KernelFixture.h"

using namespace testsuite;

namespace {

// Reference values: reference_values.py (mpmath, 50 digits).
class ChiSquareF : public StatTest {
public:
    using Rows = std::vector<std::vector<std::string>>;
    // A matrix "m" of real elements; "c:1,2" makes a complex one.
    static void makeMatrix(const Rows& rows) {
        char f[9] = "main", n[9] = "m";
        // The first row sets the number of columns, so rows must not be empty and none may be
        // longer than the first.
        ASSERT_EQ(ClibCreateMatrix(f, n, 12, static_cast<uint32_t>(rows.size()),
                                   static_cast<uint32_t>(rows[0].size()), MCS_TYPE_REAL),
                  0);
        for (uint32_t i = 0; i < rows.size(); ++i)
            for (uint32_t j = 0; j < rows[i].size(); ++j) {
                const std::string& e = rows[i][j];
                // Searching backwards from position 0 can match just at the start, which makes
                // this a prefix test.
                if (e.rfind("c:", 0) == 0) {
                    const size_t comma = e.find(',');
                    // In "c:1,2" the comma is at index 3, so substr(2, 1) gives the real part "1"
                    // and the rest from index 4 the imaginary part "2".
                    cbcd z{X(e.substr(2, comma - 2)), X(e.substr(comma + 1))};
                    // A complex element passes 24 as its size, twice the 12 of a real one, and
                    // goes into a matrix that was created as real.
                    ASSERT_EQ(ClibSetMatData("main", "m", 24, i, j, MCS_TYPE_COMPLEX, &z), 0);
                } else {
                    const obcd x = X(e);
                    ASSERT_EQ(ClibSetMatData("main", "m", 12, i, j, MCS_TYPE_REAL, &x), 0);
                }
            }
    }
    static Rows matrixOf() {
        uint32_t rows = 0, columns = 0;
        // An absent matrix comes back as a readable 1 by 1 table, so a comparison fails with
        // "missing" in its message.
        if (ClibGetMatInfo("main", "m", nullptr, nullptr, nullptr, &rows, &columns)) return {{"missing"}};
        Rows out(rows);
        for (uint32_t i = 0; i < rows; ++i)
            for (uint32_t j = 0; j < columns; ++j) {
                obcd x{};
                int type = 0;
                ClibGetMatData("main", "m", 12, i, j, &type, &x);
                out[i].push_back(T(x));
            }
        return out;
    }
    static CalChiTestRec chiRecord() {
        CalChiTestRec r{};
        r.matrix = {"main", "m"};
        // The marker shows later whether a refused call wrote a statistic.
        r.chi2 = r.p = r.df = untouched();
        return r;
    }
};
KERNEL_TEST_MODES(ChiSquareF);

// Row totals 30 and 70, column totals 40 and 60 and the total 100 give the expected counts 12, 18,
// 28 and 42. Every cell is off by 2, so χ² = 4/12 + 4/18 + 4/28 + 4/42 = 0.79365, with (2 - 1)(2 -
// 1) = 1 degree of freedom.
TEST_P(ChiSquareF, TwoWayTable) {
    makeMatrix({{"10", "20"}, {"30", "40"}});
    CalChiTestRec r = chiRecord();
    ASSERT_EQ(Cal_ChiTest(nullptr, &r), 0);
    EXPECT_TRUE(near(r.chi2, 0.793650793650794));
    EXPECT_TRUE(near(r.p, 0.372998483613487));
    EXPECT_EQ(T(r.df), "1");
    // These are no longer the counts put in: the successful call has written the expected ones
    // over them.
    const Rows expected = matrixOf();
    EXPECT_TRUE(sameValue(X(expected[0][0]), "1.2E1") && sameValue(X(expected[0][1]), "1.8E1") &&
                sameValue(X(expected[1][0]), "2.8E1") && sameValue(X(expected[1][1]), "4.2E1"))
        << expected[0][0] << " " << expected[0][1] << " " << expected[1][0] << " " << expected[1][1];
    EXPECT_TRUE(leftTemporaries().empty());
}

// A single row is tested against equal counts: each expected count is the row's mean, and the
// degrees of freedom are the cells less one, here 4 - 1 = 3.
TEST_P(ChiSquareF, OneRowTables) {
    makeMatrix({{"5", "5", "5", "5"}});
    CalChiTestRec r = chiRecord();
    ASSERT_EQ(Cal_ChiTest(nullptr, &r), 0);
    EXPECT_EQ(T(r.chi2), "0");
    EXPECT_EQ(T(r.df), "3");
    EXPECT_EQ(T(r.p), "1");
    EXPECT_EQ(matrixOf(), (Rows{{"5", "5", "5", "5"}}));

    // Counts need not be whole in one row: E = 2, χ² = (1 + 0.25 + 0.25)/2.
    makeMatrix({{"1", "2.5", "2.5"}});
    r = chiRecord();
    ASSERT_EQ(Cal_ChiTest(nullptr, &r), 0);
    EXPECT_TRUE(sameValue(r.chi2, "7.5E-1"));
    EXPECT_TRUE(leftTemporaries().empty());

    // No counts at all: 0/0, and the cells already hold their expected 0.
    makeMatrix({{"0", "0", "0"}});
    r = chiRecord();
    EXPECT_EQ(Cal_ChiTest(nullptr, &r), 53);
    EXPECT_EQ(matrixOf(), (Rows{{"0", "0", "0"}}));
    EXPECT_TRUE(leftTemporaries().empty());
}

TEST_P(ChiSquareF, TablesRefused) {
    const struct {
        Rows m;
        uint16_t error;
    } cases[] = {
        {{{"1"}, {"2"}, {"3"}}, 16},              // one column
        {{{"1", "2.5", "3"}, {"1", "2", "3"}}, 16}, // not whole with two rows
        {{{"1", "-2"}, {"3", "4"}}, 16},
        {{{"0", "0"}, {"3", "4"}}, 53},           // a row of zeros
        {{{"0", "2"}, {"0", "4"}}, 53},           // a column of zeros
        {{{"1", "c:1,1"}, {"3", "4"}}, 16},       // a complex count
        {{{"1", "err15"}, {"3", "4"}}, 15},
    };
    for (const auto& c : cases) {
        makeMatrix(c.m);
        // The copy is taken per case, since the later comparison must be with this table as the
        // storage returns it.
        const Rows before = matrixOf();
        CalChiTestRec r = chiRecord();
        EXPECT_EQ(Cal_ChiTest(nullptr, &r), c.error) << c.m[0][1];
        EXPECT_EQ(matrixOf(), before) << "the observed table stays on a failure";
        EXPECT_TRUE(isUntouched(r.chi2));
        EXPECT_TRUE(leftTemporaries().empty());
    }
    CalChiTestRec r = chiRecord();
    r.matrix = {"main", "none"};
    // A matrix that does not exist has its own code, apart from the 16 for an unsuitable table.
    EXPECT_EQ(Cal_ChiTest(nullptr, &r), 65);
}

TEST_P(ChiSquareF, HugeCountsAndStatistics) {
    // Totals whose product passes the largest number still give finite
    // expected counts, by the scaled product and, further out, by the
    // row's share; a statistic far beyond 1E+11 has p = 0.
    for (const char* e : {"200", "600"}) {
        // 1E600 lies beyond the range of a binary double, so this size makes sense in decimal mode
        // alone.
        if (!decimalMode() && std::string(e) == "600") continue;
        makeMatrix({{std::string("1E") + e, std::string("2E") + e}, {std::string("3E") + e, std::string("4E") + e}});
        CalChiTestRec r = chiRecord();
        ASSERT_EQ(Cal_ChiTest(nullptr, &r), 0) << e;
        // The last expected count is 7·6/10 = 4.2 times the scale. At 1E200 the product of the
        // totals is 4.2E401, too large for a double although the result is not.
        EXPECT_TRUE(sameValue(X(matrixOf()[1][1]), std::string("4.2E") + e)) << matrixOf()[1][1];
        EXPECT_EQ(T(r.p), "0");
    }
    // The exponents put the product of the totals just past each mode's limit: 4.2E321 for binary
    // and 4.2E1041 for decimal.
    const std::string e = std::to_string(decimalMode() ? 520 : 160);
    makeMatrix({{"1E" + e, "2E" + e}, {"3E" + e, "4E" + e}});
    CalChiTestRec r = chiRecord();
    ASSERT_EQ(Cal_ChiTest(nullptr, &r), 0);
    EXPECT_TRUE(sameValue(X(matrixOf()[1][1]), "4.2E" + e)) << matrixOf()[1][1];
    EXPECT_EQ(T(r.p), "0");

    // All four expected counts are 5E11 and each cell is off by the same amount, so each adds 5E11
    // and χ² is 2E12.
    makeMatrix({{"1E12", "0"}, {"0", "1E12"}});
    r = chiRecord();
    ASSERT_EQ(Cal_ChiTest(nullptr, &r), 0);
    EXPECT_TRUE(sameValue(r.chi2, "2E12"));
    EXPECT_EQ(T(r.p), "0");
}

// An interruption at any of three depths must come before the expected counts replace the table;
// otherwise the user's data would be left half overwritten.
TEST_P(ChiSquareF, BreakLeavesTheTable) {
    for (int k : {1, 5, 9}) {
        makeMatrix({{"10", "20"}, {"30", "40"}});
        const Rows before = matrixOf();
        CalChiTestRec r = chiRecord();
        breakOnCall(k);
        EXPECT_EQ(Cal_ChiTest(nullptr, &r), 1) << k;
        EXPECT_EQ(matrixOf(), before);
        EXPECT_TRUE(leftTemporaries().empty());
    }
}

// The contributions are 4/8, 9/8 and 1/8, which add up to 1.75. With 2 degrees of freedom the
// upper tail is exp(-1.75/2) = 0.41686.
TEST_P(ChiSquareF, GoodnessOfFit) {
    makeList("x", {"10", "5", "9"});
    makeList("y", {"8", "8", "8"});
    CalChiGOFRec r{};
    r.observed = kX;
    r.expected = kY;
    r.contributions = {"main", "c"};
    // The degrees of freedom are an input here and are not derived from the length of the lists.
    r.dfIn = X("2");
    ASSERT_EQ(Cal_ChiGOFTest(0, &r), 0);
    EXPECT_TRUE(sameValue(r.chi2, "1.75"));
    EXPECT_TRUE(near(r.p, 0.416862019678508));
    EXPECT_EQ(T(r.df), "2");
    EXPECT_EQ(listOf("c"), (std::vector<std::string>{"5E-1", "1.125", "1.25E-1"}));

    const struct {
        std::vector<std::string> x, y;
        const char* df;
        uint16_t error;
    } refused[] = {
        {{"10", "5", "9"}, {"8", "0", "8"}, "2", 53},
        {{"10", "-5", "9"}, {"8", "8", "8"}, "2", 16},
        {{"10", "5.5", "9"}, {"8", "8", "8"}, "2", 16},
        {{"10", "5", "9"}, {"8", "8"}, "2", 9},
        {{"10", "5", "9"}, {"8", "8", "8"}, "0", 53},
        {{"10", "5", "9"}, {"8", "c:8,1", "8"}, "2", 43},
    };
    for (const auto& c : refused) {
        makeList("x", c.x);
        makeList("y", c.y);
        r.dfIn = X(c.df);
        EXPECT_EQ(Cal_ChiGOFTest(0, &r), c.error) << c.x[1] << " " << c.y[1];
        // The good run above wrote this list, and the record still names it; a refusal must not
        // leave those old numbers looking like its own.
        EXPECT_EQ(listOf("c"), (std::vector<std::string>{"missing"})) << "no contributions after a failure";
    }
}

// F is the ratio of the squared deviations, (2/3)² = 0.444 in the first three cases. Alternative 1
// takes the lower tail 0.11678, -1 its complement 0.88322, and 0 twice the smaller tail, 0.23355.
// Swapping the samples turns F into its reciprocal, so the one-sided values change places and the
// two-sided one stays.
TEST_P(ChiSquareF, FTestTails) {
    const struct {
        const char *sx1, *sx2, *n1, *n2;
        int alternative;
        double p;
    } cases[] = {
        {"2", "3", "10", "12", 1, 0.116776771376833},
        {"2", "3", "10", "12", 0, 0.233553542753667},
        {"2", "3", "10", "12", -1, 0.883223228623167},
        // F above the median: the lower tail is 1 minus the swapped call.
        {"3", "2", "12", "10", 1, 0.883223228623167},
        {"3", "2", "12", "10", 0, 0.233553542753667},
        {"2", "2", "6", "6", 0, 1},
    };
    for (const auto& c : cases) {
        CalFTestRec r{};
        r.alternative = c.alternative;
        r.sx1 = X(c.sx1);
        r.sx2 = X(c.sx2);
        r.n1 = X(c.n1);
        r.n2 = X(c.n2);
        ASSERT_EQ(Cal_FTest(0, &r), 0) << c.sx1 << " " << c.alternative;
        EXPECT_TRUE(near(r.p, c.p)) << c.sx1 << " " << c.alternative;
    }

    const struct {
        const char *sx1, *sx2, *n1, *n2;
        uint16_t error;
    } refused[] = {
        {"2", "0", "10", "12", 53}, {"-2", "3", "10", "12", 53}, {"2", "3", "2000001", "12", 53},
        {"2", "3", "10.5", "12", 53}, {"1E151", "1", "10", "12", 53}, {"undef", "3", "10", "12", 8},
        {"2", "3", "2000000", "12", 0},
    };
    // The alternative stays 0 here. The sizes 2000000 and 2000001 mark the limit from both sides,
    // so the table also holds one accepted case with code 0.
    for (const auto& c : refused) {
        CalFTestRec r{};
        r.sx1 = X(c.sx1);
        r.sx2 = X(c.sx2);
        r.n1 = X(c.n1);
        r.n2 = X(c.n2);
        EXPECT_EQ(Cal_FTest(0, &r), c.error) << c.sx1 << " " << c.sx2 << " " << c.n1;
    }
}

TEST_P(ChiSquareF, FTestFromLists) {
    makeList("x", {"1", "2", "3"});
    makeList("y", {"2", "4", "6", "8"});
    CalFTestRec r{};
    r.alternative = 1;
    r.list1 = kX;
    r.list2 = kY;
    // The variances are 1 and (9 + 1 + 1 + 9)/3 = 20/3, so F = 3/20 = 0.15.
    ASSERT_EQ(Cal_FTest(1, &r), 0);
    EXPECT_TRUE(sameValue(r.F, "1.5E-1"));
    EXPECT_TRUE(near(r.p, 0.133215827958552));
    EXPECT_TRUE(sameValue(r.mean1Out, "2"));
    EXPECT_TRUE(sameValue(r.mean2Out, "5"));
    EXPECT_TRUE(sameValue(r.sx1Out, "1"));
    EXPECT_EQ(T(r.n2Out), "4");
}

} // namespace
