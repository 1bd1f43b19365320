/*
 * Checks Cal_Equa_Siml, which solves n linear equations A·x = b held as named matrices in main
 * memory. The helpers turn texts into stored matrices and back, and solve() wraps a call with
 * checks that A and b are unchanged and no temporaries remain. Two unknowns and larger systems are
 * tested apart, followed by singular, mixed and missing input.
 */
#include <gtest/gtest.h>

#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/regression/LinearSystems.h"
#include "numbers/CalRelations.h"
#include "support/KernelFixture.h"

using bcdtest::T;
using bcdtest::X;

namespace {

class LinearSystems : public KernelTest {
public:
    using V = std::vector<std::string>;
    // Row-major texts; "c:1,2" is 1+2i.
    static void makeMatrix(const char* name, uint32_t rows, uint32_t columns, const V& values) {
        char f[9] = "main", n[9] = {};
        // The creating call is given writable arrays. Copying at most 8 characters into 9 zeroed
        // bytes keeps the name terminated.
        std::strncpy(n, name, 8);
        ASSERT_EQ(ClibCreateMatrix(f, n, 12, rows, columns, MCS_TYPE_REAL), 0);
        for (uint32_t k = 0; k < values.size(); ++k) {
            const std::string& e = values[k];
            // The matrix is created with real elements of 12 bytes, and a complex entry is then
            // stored as an element of 24 bytes. In "c:1,2" the comma is at index 3, so the parts
            // are "1" and "2". The element index k = 5 in three columns is row 1, column 2,
            // counted from 0.
            if (e.rfind("c:", 0) == 0) {
                const size_t comma = e.find(',');
                cbcd z{X(e.substr(2, comma - 2)), X(e.substr(comma + 1))};
                ASSERT_EQ(ClibSetMatData("main", name, 24, k / columns, k % columns, MCS_TYPE_COMPLEX, &z), 0);
            } else {
                const obcd x = X(e);
                ASSERT_EQ(ClibSetMatData("main", name, 12, k / columns, k % columns, MCS_TYPE_REAL, &x), 0);
            }
        }
    }
    static V column(const char* name, uint32_t rows) {
        V out;
        for (uint32_t r = 0; r < rows; ++r) {
            cbcd z;
            if (ClibGetCMatData("main", name, r, 0, &z)) return {"missing"};
            obcd im = z.im;
            // A zero imaginary part is left out, so a complex result such as 3 + 0i reads "3" and
            // can be compared with a real one.
            out.push_back(Cal_relateq0(&im) == REQ ? T(z.re) : "c:" + T(z.re) + "," + T(z.im));
        }
        return out;
    }
    static V matrix(const char* name, uint32_t rows, uint32_t columns) {
        V out;
        for (uint32_t r = 0; r < rows; ++r)
            for (uint32_t c = 0; c < columns; ++c) {
                cbcd z;
                ClibGetCMatData("main", name, r, c, &z);
                // Both parts are written even when the imaginary one is 0, so the before and after
                // snapshots in solve() differ if either part changes.
                out.push_back(T(z.re) + "," + T(z.im));
            }
        return out;
    }
    static uint16_t solve(uint16_t n, const V& a, const V& b) {
        makeMatrix("A", n, n, a);
        makeMatrix("b", n, 1, b);
        // The solution starts as zeros, which lets a test see that a refused system left x alone.
        makeMatrix("x", n, 1, V(n, "0"));
        const V before = matrix("A", n, n), rhs = matrix("b", n, 1);
        const uint16_t e = Cal_Equa_Siml(n, "main", "A", "b", "x");
        EXPECT_EQ(matrix("A", n, n), before);
        EXPECT_EQ(matrix("b", n, 1), rhs);
        EXPECT_TRUE(leftTemporaries().empty());
        return e;
    }
};
KERNEL_TEST_MODES(LinearSystems);

// The determinant 6·1 - 2·3 is 0 in the first system. In the second it is 1E-13, which still
// counts as singular beside products of about 6, while 1E-6 in the third is accepted. The last has
// determinant 5, so x = (9 - 5)/5 = 0.8 and y = (10 - 3)/5 = 1.4.
TEST_P(LinearSystems, TwoUnknownsByCramer) {
    EXPECT_EQ(solve(2, {"6", "2", "3", "1"}, {"1", "2"}), 18);
    EXPECT_EQ(column("x", 2), (V{"0", "0"}));
    EXPECT_EQ(solve(2, {"6.0000000000001", "2", "3", "1"}, {"1", "2"}), 18);
    EXPECT_EQ(solve(2, {"6.000001", "2", "3", "1"}, {"1", "2"}), 0);
    EXPECT_EQ(solve(2, {"2", "1", "1", "3"}, {"3", "5"}), 0);
    EXPECT_EQ(column("x", 2), (V{"8E-1", "1.4"}));
}

TEST_P(LinearSystems, CroutInExactFractions) {
    // x = 1/3, y = -2/3, z = 1 exactly.
    EXPECT_EQ(solve(3, {"3", "0", "0", "0", "3", "1", "1", "1", "1"}, {"1", "-1", "0.666666666666667"}), 0);
    EXPECT_EQ(solve(3, {"3", "0", "0", "0", "3", "1", "1", "1", "1"}, {"1", "-1", "0.666666666666667"}), 0);
    cbcd z;
    const char* exact[] = {"3.33333333333333E-1", "-6.66666666666667E-1", "1"};
    for (uint32_t r = 0; r < 3; ++r) {
        ASSERT_EQ(ClibGetCMatData("main", "x", r, 0, &z), 0);
        EXPECT_TRUE(sameValue(z.re, exact[r]));
    }
    // A pivot is needed: the first diagonal element is 0.
    EXPECT_EQ(solve(3, {"0", "1", "1", "1", "0", "1", "1", "1", "0"}, {"2", "2", "2"}), 0);
    EXPECT_EQ(column("x", 3), (V{"1", "1", "1"}));
    EXPECT_EQ(solve(4, {"4", "1", "0", "0", "1", "4", "1", "0", "0", "1", "4", "1", "0", "0", "1", "4"},
                    {"5", "6", "6", "5"}),
              0);
    EXPECT_EQ(column("x", 4), (V{"1", "1", "1", "1"}));
    // Complex coefficients: (1+i) x = 2i.
    EXPECT_EQ(solve(3, {"c:1,1", "c:0,0", "c:0,0", "c:0,0", "c:1,0", "c:0,0", "c:0,0", "c:0,0", "c:2,0"},
                    {"c:0,2", "c:3,0", "c:1,0"}),
              0);
    EXPECT_EQ(column("x", 3), (V{"c:1,1", "3", "5E-1"}));
}

TEST_P(LinearSystems, SingularMixedAndEmpty) {
    // Three ways to be singular: a column of zeros with no pivot to choose, a row that is twice
    // another, and rows 1 and 3 adding up to twice row 2. In the last no row is a multiple of
    // another, so the dependence shows only during elimination.
    EXPECT_EQ(solve(3, {"0", "1", "2", "0", "3", "4", "0", "5", "6"}, {"1", "2", "3"}), 18);
    EXPECT_EQ(solve(3, {"1", "2", "3", "2", "4", "6", "1", "1", "1"}, {"1", "2", "3"}), 18);
    EXPECT_EQ(solve(3, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, {"1", "2", "3"}), 18);
    EXPECT_EQ(column("x", 3), (V{"0", "0", "0"}));
    EXPECT_EQ(solve(3, {"1", "c:0,1", "0", "0", "1", "0", "0", "0", "1"}, {"1", "2", "3"}), 27);
    EXPECT_EQ(solve(2, {"1", "undef", "0", "1"}, {"1", "2"}), 8);
    // The matrices b and x are left from the solve() before, so the missing A alone accounts for
    // the 4.
    EXPECT_EQ(Cal_Equa_Siml(2, "main", "none", "b", "x"), 4);
}

} // namespace
