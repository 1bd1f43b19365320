/*
 * Runs the chi-square test on a stored 2 x 2 matrix in which one cell has been overwritten by an
 * expression tree. The fixture swaps in its own break check, makeTable writes the real cells, and
 * setNumber or setTree then replaces cell (0, 1). Cal_ChiTest finds the matrix by its two names,
 * so storage is the state that the helpers and the tested code share.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "cas/support/StartedCasFixture.h"
#include "core/storage/ClibList.h"
#include "kernel/common/KernelState.h"
#include "kernel/tests/ChiSquareTests.h"
#include "support/BcdText.h"

using bcdtest::T;
using bcdtest::X;

namespace {

unsigned short noBreak() { return 0; }

// Tables whose cells the program left as stored expressions: a cell is
// read by its value when it has a real one, and refused otherwise.
class StoredTable : public StartedCasTest {
protected:
    // The copy is taken before breakCheck is replaced, so TearDown puts the former hook back.
    void SetUp() override {
        StartedCasTest::SetUp();
        saved = kernelState();
        kernelState().breakCheck = &noBreak;
    }
    void TearDown() override {
        kernelState() = saved;
        StartedCasTest::TearDown();
    }
    // Values fill the table row by row: k = 2 goes to row 1, column 0.
    static void makeTable(std::initializer_list<const char*> cells) {
        char f[9] = "main", n[9] = "m";
        ASSERT_EQ(ClibCreateMatrix(f, n, 12, 2, 2, MCS_TYPE_REAL), 0);
        uint32_t k = 0;
        for (const char* v : cells) {
            const obcd x = X(v);
            ASSERT_EQ(ClibSetMatData("main", "m", 12, k / 2, k % 2, MCS_TYPE_REAL, &x), 0);
            ++k;
        }
    }
    static void setTree(uint32_t row, uint32_t column, const unsigned char* flat) {
        // The stored size is rounded up to a multiple of 4, so 13 bytes take 16, with zeros as
        // padding.
        const uint32_t size = (alg_get_size_flat(flat) + 3u) & ~3u;
        std::vector<unsigned char> bytes(flat, flat + alg_get_size_flat(flat));
        bytes.resize(size, 0);
        ASSERT_EQ(ClibSetMatData("main", "m", size, row, column, MCS_TYPE_TREE, bytes.data()), 0);
    }
    static void setNumber(uint32_t row, uint32_t column, const char* re, const char* im = "0") {
        cbcd z{X(re), X(im)};
        unsigned char* flat = nullptr;
        ASSERT_EQ(convert_flat_cbcd(&flat, &z, 1), 0);
        setTree(row, column, flat);
    }
    KernelState saved;
};

TEST_F(StoredTable, ChiSquareReadsStoredValues) {
    makeTable({"10", "0", "30", "40"});
    setNumber(0, 1, "20");
    CalChiTestRec r{};
    r.matrix = {"main", "m"};
    ASSERT_EQ(Cal_ChiTest(nullptr, &r), 0);
    // Row sums 30 and 70 and column sums 40 and 60 give expected counts 12, 18, 28 and 42; 4/12 +
    // 4/18 + 4/28 + 4/42 = 0.79365.
    EXPECT_EQ(T(r.chi2).substr(0, 8), "7.936507");
    obcd e{};
    int type = 0;
    ASSERT_EQ(ClibGetMatData("main", "m", 12, 0, 1, &type, &e), 0);
    EXPECT_EQ(type, MCS_TYPE_REAL) << "every cell becomes a real expected count";
    // The test overwrites its input matrix: cell (0, 1) now holds 30 * 60 / 100 = 18.
    EXPECT_EQ(T(e), "1.8E1");
}

TEST_F(StoredTable, ChiSquareRefusesCellsWithoutARealValue) {
    makeTable({"10", "0", "30", "40"});
    setNumber(0, 1, "20", "1");
    CalChiTestRec r{};
    r.matrix = {"main", "m"};
    EXPECT_EQ(Cal_ChiTest(nullptr, &r), 43) << "a complex value";

    makeTable({"10", "0", "30", "40"});
    unsigned char* text = StrToFlatConvert("abc");
    ASSERT_NE(text, nullptr);
    setTree(0, 1, text);
    EXPECT_EQ(Cal_ChiTest(nullptr, &r), 43) << "a text";
}

} // namespace
