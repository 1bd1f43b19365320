/*
 * Checks a Householder factor-and-solve pair on small matrices, then one-way and two-way analysis
 * of variance, and last the integer coding of a design row. The QR tests share fixed names in
 * "@APLWORK": makeColumns rebuilds them, Cal_qrFactor has to run before Cal_qrSolve because the
 * solve works from the stored reflections and diagonal, and the tests read the results back under
 * the same names. The ANOVA tests pass lists in and take the results from a record. Refused and
 * interrupted runs are also expected to leave no temporaries behind.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/storage/ClibList.h"
#include "kernel/support/StatTestFixture.h"
#include "kernel/tests/Anova.h"
#include "kernel/tests/HouseholderQR.h"
#include "support/KernelFixture.h"

using namespace testsuite;

namespace {

// Reference values: reference_values.py (mpmath, 50 digits).
class AnovaQR : public StatTest {
public:
    // A one-column matrix "qr_m" in "@APLWORK", with a diagonal list
    // "qr_d", a response "qr_y" and coefficients "qr_c".
    static void makeColumns(const std::vector<std::vector<std::string>>& columns, const std::vector<std::string>& y) {
        // Nine bytes hold the eight characters of "@APLWORK" and the closing null; a longer name
        // here would not compile.
        char f[9] = "@APLWORK", m[9] = "qr_m";
        // The first column sets the row count, so there must be at least one column and the others
        // must not be shorter.
        const uint32_t rows = static_cast<uint32_t>(columns[0].size());
        ASSERT_EQ(ClibCreateMatrix(f, m, 12, rows, static_cast<uint32_t>(columns.size()), MCS_TYPE_REAL), 0);
        // The outer vector runs over columns while the matrix is addressed row first: {{1, 1}, {1,
        // 2}} is stored as the rows (1, 1) and (1, 2).
        for (uint32_t c = 0; c < columns.size(); ++c)
            for (uint32_t r = 0; r < rows; ++r) {
                const obcd x = X(columns[c][r]);
                ASSERT_EQ(ClibSetMatData("@APLWORK", "qr_m", 12, r, c, MCS_TYPE_REAL, &x), 0);
            }
        makeList("@APLWORK", "qr_y", y);
        // Diagonal and coefficients get one slot per column and start at 0, the value a refused
        // solve must leave in the coefficients.
        makeList("@APLWORK", "qr_d", std::vector<std::string>(columns.size(), "0"));
        makeList("@APLWORK", "qr_c", std::vector<std::string>(columns.size(), "0"));
    }
    static obcd element(uint32_t r, uint32_t c) {
        obcd x{};
        int type = 0;
        ClibGetMatData("@APLWORK", "qr_m", 12, r, c, &type, &x);
        return x;
    }
    static CalAnova1Rec oneWay() {
        CalAnova1Rec r{};
        r.factor = kX;
        r.data = kY;
        // Marking the outputs beforehand lets a test tell a result that was written from one that
        // was never reached.
        for (obcd* f : {&r.factorDf, &r.factorSS, &r.factorMS, &r.F, &r.p, &r.errorDf, &r.errorSS, &r.errorMS})
            *f = untouched();
        return r;
    }
    static CalAnova2Rec twoWay() {
        CalAnova2Rec r{};
        r.factorA = kX;
        r.factorB = kF;
        r.data = kY;
        // The tests expect 1 or 0 here after a run, so -1 cannot pass for a result.
        r.singleReplicate = -1;
        return r;
    }
};
KERNEL_TEST_MODES(AnovaQR);

// The norm of the leading count entries of a column must come out right when the squares lie far
// apart in size: 1E60 and 1E-60 have squares 240 powers of ten apart.
TEST_P(AnovaQR, NormWithoutOverflow) {
    const struct {
        std::vector<std::string> column;
        int32_t count;
        const char* norm;
    } cases[] = {
        {{"1E60", "1E-60"}, 2, "1E60"},   // the tiny element is dropped
        {{"3E-60", "4E-60"}, 2, "5E-60"}, // tiny ones alone do not underflow
        {{"3", "4"}, 2, "5"},
        {{"-7", "4"}, 1, "7"},
        {{"3", "4"}, 0, "0"},
        {{"3", "4"}, -1, "err9"},
    };
    for (const auto& c : cases) {
        makeColumns({c.column}, {"0", "0"});
        obcd norm{};
        // The count cuts the column short: with 1, the column (-7, 4) gives |-7| = 7 and the 4
        // plays no part.
        const uint16_t e = Cal_vecNorm("@APLWORK", "qr_m", 0, 0, c.count, &norm);
        // A negative count is reported twice, as return code 9 and as err9 in the output, so the
        // value check below holds for the failing case too.
        EXPECT_EQ(e, c.count < 0 ? 9 : 0);
        EXPECT_TRUE(sameValue(norm, c.norm)) << c.column[0] << " " << c.count;
    }
}

// Follows one reflection by hand. Four ones have norm 2, and the diagonal takes the sign opposite
// to the first entry, hence -2. The first reflection entry is (1 + 2)/√(2·2·3) = 3/√12 = 0.866.
TEST_P(AnovaQR, OneColumnOfOnes) {
    makeColumns({{"1", "1", "1", "1"}}, {"1", "2", "3", "6"});
    ASSERT_EQ(Cal_qrFactor("qr_m", "qr_d", 1, 1), 0);
    EXPECT_EQ(listOf("@APLWORK", "qr_d")[0], "-2");
    EXPECT_TRUE(near(element(0, 0), 0.866025403784439)) << "(1 + √m)/√(2√m(1 + √m))";
    obcd rss{};
    // The mean of 1, 2, 3, 6 is 3, so the residual sum of squares is 4 + 1 + 0 + 9 = 14. The
    // response is overwritten: its first entry becomes -12/2 = -6, and dividing by the diagonal -2
    // gives the coefficient 3.
    ASSERT_EQ(Cal_qrSolve("qr_m", "qr_d", "qr_y", 1, 1, &rss, 1, "qr_c", 1, 1), 0);
    EXPECT_TRUE(near(rss, 14)) << "squares about the mean";
    EXPECT_TRUE(near(X(listOf("@APLWORK", "qr_y")[0]), -6)) << "z(1) = -Σy/√m, stored back";
    EXPECT_TRUE(near(X(listOf("@APLWORK", "qr_c")[0]), 3)) << "the mean";
    EXPECT_TRUE(leftTemporaries().empty());

    // A negative first entry takes +norm.
    makeColumns({{"-3", "4"}}, {"1", "2"});
    // The norm is √(9 + 16) = 5. Taking the sign opposite to -3 makes the first step -3 - 5 = -8,
    // with no cancellation of nearly equal numbers.
    ASSERT_EQ(Cal_qrFactor("qr_m", "qr_d", 1, 1), 0);
    EXPECT_EQ(listOf("@APLWORK", "qr_d")[0], "5");
}

TEST_P(AnovaQR, LineFitAndItsLimits) {
    makeColumns({{"1", "1", "1", "1"}, {"1", "2", "3", "4"}}, {"3", "5", "7", "9.5"});
    ASSERT_EQ(Cal_qrFactor("qr_m", "qr_d", 1, 2), 0);
    obcd rss{};
    // Sxy/Sxx = 10.75/5 = 2.15 is the slope and 6.125 - 2.15·2.5 = 0.75 the intercept; the squared
    // residuals add up to 0.01 + 0.0025 + 0.04 + 0.0225 = 0.075.
    ASSERT_EQ(Cal_qrSolve("qr_m", "qr_d", "qr_y", 1, 2, &rss, 1, "qr_c", 0, 1), 0);
    // y = 0.75 + 2.15x with residuals (0.1, -0.05, -0.2, 0.15).
    EXPECT_TRUE(near(X(listOf("@APLWORK", "qr_c")[0]), 0.75));
    EXPECT_TRUE(near(X(listOf("@APLWORK", "qr_c")[1]), 2.15));
    EXPECT_TRUE(near(rss, 0.075));

    // Solving with as many columns as rows leaves nothing over.
    makeColumns({{"1", "1"}, {"1", "2"}}, {"3", "5"});
    ASSERT_EQ(Cal_qrFactor("qr_m", "qr_d", 1, 2), 0);
    ASSERT_EQ(Cal_qrSolve("qr_m", "qr_d", "qr_y", 1, 2, &rss, 0, "qr_c", 0, 1), 0);
    EXPECT_EQ(T(rss), "0");
    // The matrix has two rows, so a third column is refused by its size with 9, unlike the 53 for
    // numeric failures below.
    EXPECT_EQ(Cal_qrFactor("qr_m", "qr_d", 1, 3), 9) << "more columns than rows";
    EXPECT_EQ(Cal_qrSolve("qr_m", "qr_d", "qr_y", 1, 0, &rss, 0, "qr_c", 0, 1), 9);

    // A zero column has no reflection: refused, and nothing undefined is
    // written into the matrix.
    makeColumns({{"1", "1", "1"}, {"0", "0", "0"}}, {"1", "2", "3"});
    EXPECT_EQ(Cal_qrFactor("qr_m", "qr_d", 1, 2), 53);
    for (uint32_t r = 0; r < 3; ++r) EXPECT_NE(T(element(r, 1)), "undef");

    // A zero on the diagonal stops the back substitution with an error.
    makeColumns({{"1", "1", "1"}}, {"1", "2", "3"});
    ASSERT_EQ(Cal_qrFactor("qr_m", "qr_d", 1, 1), 0);
    const obcd zero = X("0");
    // Overwriting the diagonal after a good factorization reaches the solve's own zero check,
    // which a zero column cannot do because the factorization already refuses it.
    ASSERT_EQ(ClibSetListData("@APLWORK", "qr_d", 12, 0, MCS_TYPE_REAL, &zero), 0);
    EXPECT_EQ(Cal_qrSolve("qr_m", "qr_d", "qr_y", 1, 1, &rss, 1, "qr_c", 0, 1), 53);
    EXPECT_EQ(listOf("@APLWORK", "qr_c")[0], "0") << "no coefficient written";
    EXPECT_TRUE(leftTemporaries().empty());
}

TEST_P(AnovaQR, OneWay) {
    makeList("x", {"1", "1", "2", "2"});
    makeList("y", {"3", "5", "7", "9"});
    CalAnova1Rec r = oneWay();
    // The level means are 4 and 8 about a grand mean of 6: between levels 2·4 + 2·4 = 16 with 1
    // degree of freedom, within levels 1 + 1 + 1 + 1 = 4 with 2, so F = 16/2 = 8.
    ASSERT_EQ(Cal_ANOVA1_test(nullptr, &r), 0);
    EXPECT_EQ(T(r.factorDf), "1");
    EXPECT_TRUE(sameValue(r.factorSS, "1.6E1"));
    EXPECT_TRUE(sameValue(r.factorMS, "1.6E1"));
    EXPECT_TRUE(sameValue(r.F, "8"));
    EXPECT_TRUE(near(r.p, 0.105572809000084));
    EXPECT_EQ(T(r.errorDf), "2");
    EXPECT_TRUE(sameValue(r.errorSS, "4"));
    EXPECT_TRUE(sameValue(r.errorMS, "2"));
    EXPECT_TRUE(leftTemporaries().empty());

    // Levels need be neither whole nor sorted; equal level means give F 0.
    makeList("x", {"2.5", "-1", "2.5"});
    makeList("y", {"1", "2", "3"});
    r = oneWay();
    // Level 2.5 holds 1 and 3, level -1 holds 2; both means are 2, so nothing lies between the
    // levels.
    ASSERT_EQ(Cal_ANOVA1_test(nullptr, &r), 0);
    EXPECT_EQ(T(r.factorDf), "1");
    EXPECT_EQ(T(r.F), "0");
    EXPECT_EQ(T(r.p), "1");

    // No spread inside the levels: F is the largest number, p 0.
    makeList("x", {"1", "1", "2", "2"});
    makeList("y", {"1", "1", "3", "3"});
    r = oneWay();
    ASSERT_EQ(Cal_ANOVA1_test(nullptr, &r), 0);
    // The cap that stands for an infinite F depends on the number mode.
    EXPECT_TRUE(sameValue(r.F, decimalMode() ? "9.99E999" : "9.99E299"));
    EXPECT_EQ(T(r.p), "0");
}

TEST_P(AnovaQR, OneWayRefused) {
    const struct {
        std::vector<std::string> x, y;
        uint16_t error;
    } cases[] = {
        {{"1", "2", "3"}, {"1", "2", "3"}, 53},      // every level distinct
        {{"1", "1", "2", "2"}, {"4", "4", "4", "4"}, 53}, // both mean squares 0
        {{"1"}, {"1"}, 53},
        {{"1", "2"}, {"1", "2", "3"}, 9},
        {{"1", "c:1,1", "2"}, {"1", "2", "3"}, 43},
        {{"1", "1", "2"}, {"1", "s:a", "3"}, 43},
    };
    for (const auto& c : cases) {
        makeList("x", c.x);
        makeList("y", c.y);
        CalAnova1Rec r = oneWay();
        EXPECT_EQ(Cal_ANOVA1_test(nullptr, &r), c.error) << c.x.size() << " " << c.y[1];
        EXPECT_TRUE(leftTemporaries().empty());
    }
    makeList("x", {"1", "1", "2", "2"});
    makeList("y", {"3", "5", "7", "9"});
    // The break comes at three different depths of the run; in each case the call returns 1 and F
    // keeps its marker.
    for (int k : {1, 4, 12}) {
        CalAnova1Rec r = oneWay();
        breakOnCall(k);
        EXPECT_EQ(Cal_ANOVA1_test(nullptr, &r), 1) << k;
        EXPECT_TRUE(isUntouched(r.F));
        EXPECT_TRUE(leftTemporaries().empty());
    }
}

// With one value per cell there is no spread inside the cells, so the interaction serves as the
// error term: (1 - 2 - 3 + 5)²/4 = 0.25 with 1 degree of freedom. F for A is then 6.25/0.25 = 25.
TEST_P(AnovaQR, TwoWayOneObservationPerCell) {
    makeList("x", {"1", "1", "2", "2"});
    makeList("f", {"1", "2", "1", "2"});
    makeList("y", {"1", "2", "3", "5"});
    CalAnova2Rec r = twoWay();
    ASSERT_EQ(Cal_ANOVA2_test(nullptr, &r), 0);
    EXPECT_EQ(r.singleReplicate, 1);
    EXPECT_EQ(T(r.errorDf), "1");
    EXPECT_TRUE(near(r.errorSS, 0.25));
    EXPECT_TRUE(near(r.A.SS, 6.25));
    EXPECT_TRUE(near(r.A.F, 25));
    EXPECT_TRUE(near(r.A.p, 0.125665916378002));
    EXPECT_TRUE(near(r.B.SS, 2.25));
    EXPECT_TRUE(near(r.B.F, 9));
    EXPECT_TRUE(near(r.B.p, 0.204832764699133));
    // The interaction has been used up as error, so its fields are set to 0.
    for (const obcd* v : {&r.AB.df, &r.AB.SS, &r.AB.MS, &r.AB.F, &r.AB.p}) EXPECT_EQ(T(*v), "0");
    EXPECT_TRUE(leftTemporaries().empty());
}

TEST_P(AnovaQR, TwoWayReplicatedInAnyOrder) {
    const std::vector<std::string> a{"1", "1", "1", "1", "2", "2", "2", "2"};
    const std::vector<std::string> b{"1", "1", "2", "2", "1", "1", "2", "2"};
    const std::vector<std::string> y{"1", "3", "2", "4", "5", "7", "6", "10"};
    // The setup sorts the observations: a shuffled order gives the same.
    const std::vector<int> orders[] = {{0, 1, 2, 3, 4, 5, 6, 7}, {7, 2, 5, 0, 3, 6, 1, 4}};
    for (const auto& order : orders) {
        std::vector<std::string> sa, sb, sy;
        // One permutation moves both factors and the response, so every observation keeps its own
        // levels.
        for (int i : order) {
            sa.push_back(a[i]);
            sb.push_back(b[i]);
            sy.push_back(y[i]);
        }
        makeList("x", sa);
        makeList("f", sb);
        makeList("y", sy);
        CalAnova2Rec r = twoWay();
        ASSERT_EQ(Cal_ANOVA2_test(nullptr, &r), 0) << order[0];
        EXPECT_EQ(r.singleReplicate, 0);
        // The cell means are 2, 3, 6 and 8. A compares 2.5 with 7: 8·2.25² = 40.5. B compares 4
        // with 5.5: 8·0.75² = 4.5. The interaction is 2·(2 - 3 - 6 + 8)²/4 = 0.5.
        EXPECT_TRUE(near(r.A.SS, 40.5));
        EXPECT_TRUE(near(r.B.SS, 4.5));
        EXPECT_TRUE(near(r.AB.SS, 0.5));
        EXPECT_TRUE(near(r.errorSS, 14));
        EXPECT_EQ(T(r.errorDf), "4");
        EXPECT_TRUE(near(r.errorMS, 3.5));
        EXPECT_TRUE(near(r.A.p, 0.0272351396882435));
        EXPECT_TRUE(near(r.B.p, 0.320187971412982));
        EXPECT_TRUE(near(r.AB.p, 0.724658636496096));
        EXPECT_TRUE(leftTemporaries().empty());
    }
}

// Unequal cells are compared by unweighted cell means, here 2, 4.5, 7 and 10 from 1, 2, 2 and 3
// values. For A the difference is 8.5 - 3.25 = 5.25 and its variance factor (1 + 1/2 + 1/2 +
// 1/3)/4 = 7/12, so SS = 5.25²·12/7 = 47.25. Weighting by cell size would give another number.
TEST_P(AnovaQR, TwoWayUnequalCells) {
    makeList("x", {"1", "1", "1", "2", "2", "2", "2", "2"});
    makeList("f", {"1", "2", "2", "1", "1", "2", "2", "2"});
    makeList("y", {"2", "4", "5", "6", "8", "9", "11", "10"});
    CalAnova2Rec r = twoWay();
    ASSERT_EQ(Cal_ANOVA2_test(nullptr, &r), 0);
    EXPECT_TRUE(near(r.errorSS, 4.5));
    EXPECT_TRUE(near(r.A.SS, 47.25));
    EXPECT_TRUE(near(r.B.SS, 12.9642857142857));
    EXPECT_TRUE(near(r.AB.SS, 0.107142857142857));
    EXPECT_TRUE(near(r.A.p, 0.00292199731557306));
    EXPECT_TRUE(near(r.B.p, 0.027411563941334));
    EXPECT_TRUE(near(r.AB.p, 0.773025383691007));
}

TEST_P(AnovaQR, TwoWayRefused) {
    const struct {
        std::vector<std::string> a, b, y;
        uint16_t error;
    } cases[] = {
        {{"1", "1", "2"}, {"1", "2", "1"}, {"1", "2", "3"}, 53},           // a missing cell
        {{"1", "1", "1", "1"}, {"1", "2", "1", "2"}, {"1", "2", "3", "4"}, 53}, // one A level
        {{"1", "2"}, {"1", "2", "1"}, {"1", "2"}, 9},
        {{"1", "1", "2", "2"}, {"1", "2", "1", "2"}, {"1", "1", "1", "1"}, 53}, // nothing to explain
        {{"1", "1", "2", "2", "1", "2"}, {"1", "2", "1", "2", "2", "1"}, {"0.1", "0.1", "0.1", "0.1", "0.1", "0.1"}, 53},
    };
    // The constant 0.1 data repeat the case of equal ones with a value that has no exact binary
    // form; rounding remainders must not turn it into a result.
    for (const auto& c : cases) {
        makeList("x", c.a);
        makeList("f", c.b);
        makeList("y", c.y);
        CalAnova2Rec r = twoWay();
        EXPECT_EQ(Cal_ANOVA2_test(nullptr, &r), c.error) << c.a.size();
        EXPECT_TRUE(leftTemporaries().empty());
    }
    makeList("x", {"1", "1", "2", "2"});
    makeList("f", {"1", "2", "1", "2"});
    makeList("y", {"1", "2", "3", "5"});
    for (int k : {1, 10, 40, 120}) {
        CalAnova2Rec r = twoWay();
        breakOnCall(k);
        EXPECT_EQ(Cal_ANOVA2_test(nullptr, &r), 1) << k;
        EXPECT_TRUE(leftTemporaries().empty());
    }
}

// A level's column holds 1, the last level puts -1 in every column of its factor, and interaction
// columns are products. For (2, 2), A is (0, 1) and B is -1, so AB is (0, -1).
TEST(AnovaCoding, RowsAndStableSort) {
    // a = 3, b = 2: u = 2; positions: constant, AB(1,1), AB(2,1), A1, A2, B1.
    const struct {
        int16_t i, j;
        std::vector<int32_t> row;
    } cases[] = {
        {1, 1, {1, 1, 0, 1, 0, 1}},
        {2, 2, {1, 0, -1, 0, 1, -1}},
        {3, 1, {1, -1, -1, -1, -1, 1}},
        {3, 2, {1, 1, 1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        // No expected row contains 7, so a position left unwritten, even one that should be 0,
        // shows up.
        std::vector<int32_t> row(6, 7);
        EXPECT_EQ(Cal_buildRow2w(c.i, c.j, 3, 2, row.data()), 0);
        EXPECT_EQ(row, c.row) << c.i << "," << c.j;
    }
}

} // namespace
