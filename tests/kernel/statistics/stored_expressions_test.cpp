/*
 * Checks how list elements stored as expressions are sorted, searched for extremes and read as
 * decimal reals. The tests first make a list of plain reals and then replace chosen elements with
 * flat trees, so both kinds stand side by side in one list. The fixture swaps in a break check
 * that never reports a break, and puts the saved kernel state back afterwards.
 */
#include <gtest/gtest.h>

#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "cas/support/StartedCasFixture.h"
#include "core/storage/ClibList.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelListReals.h"
#include "kernel/common/KernelState.h"
#include "kernel/statistics/MinMax.h"
#include "kernel/statistics/OneVariable.h"
#include "kernel/statistics/SortLists.h"
#include "support/BcdText.h"

using bcdtest::T;
using bcdtest::X;

namespace {

unsigned short noBreak() { return 0; }

// Lists whose elements are stored expressions: numbers as flat trees of
// their value, texts as flat strings.
class StoredExpressions : public StartedCasTest {
protected:
    void SetUp() override {
        StartedCasTest::SetUp();
        saved = kernelState();
        kernelState().breakCheck = &noBreak;
    }
    void TearDown() override {
        // The state was saved after the base set-up, so it is restored before the base class takes
        // down what it built.
        kernelState() = saved;
        StartedCasTest::TearDown();
    }
    static void setTree(const char* name, uint32_t k, const unsigned char* flat) {
        // The element size is rounded up to a multiple of four, so a tree of 13 bytes takes 16.
        // The bytes go through a vector padded with zeros, because storing the rounded size
        // straight from flat could read up to three bytes past its end.
        const uint32_t size = (alg_get_size_flat(flat) + 3u) & ~3u;
        std::vector<unsigned char> bytes(flat, flat + alg_get_size_flat(flat));
        bytes.resize(size, 0);
        ASSERT_EQ(ClibSetListData("main", name, size, k, MCS_TYPE_TREE, bytes.data()), 0);
    }
    static void setNumber(const char* name, uint32_t k, const char* value) {
        cbcd z{X(value), X("0")};
        unsigned char* flat = nullptr;
        ASSERT_EQ(convert_flat_cbcd(&flat, &z, 1), 0);
        setTree(name, k, flat);
    }
    static void setText(const char* name, uint32_t k, const char* text) {
        unsigned char* flat = StrToFlatConvert(text);
        ASSERT_NE(flat, nullptr);
        setTree(name, k, flat);
    }
    static void makeReals(const char* name, std::initializer_list<const char*> values) {
        char f[9] = "main", n[9] = {};
        // At most eight characters are copied, so the ninth byte stays zero and ends the name.
        std::strncpy(n, name, 8);
        ASSERT_EQ(ClibCreateList(f, n, 12, static_cast<uint32_t>(values.size()), MCS_TYPE_REAL), 0);
        uint32_t k = 0;
        for (const char* v : values) {
            const obcd x = X(v);
            ASSERT_EQ(ClibSetListData("main", name, 12, k++, MCS_TYPE_REAL, &x), 0);
        }
    }
    static std::vector<std::string> reals(const char* name, uint32_t n) {
        std::vector<std::string> out;
        for (uint32_t k = 0; k < n; ++k) {
            obcd x;
            int type = 0;
            // The type that comes back is not compared, so this helper suits lists whose elements
            // are still reals, such as the companion in the sort test.
            ClibGetListData("main", name, 12, k, &type, &x);
            out.push_back(T(x));
        }
        return out;
    }

    KernelState saved;
};

TEST_F(StoredExpressions, SortByValueThenByText) {
    makeReals("k", {"0", "2", "0", "0"});
    setNumber("k", 0, "5");
    setText("k", 2, "abc");
    setNumber("k", 3, "-1");
    makeReals("c", {"1", "2", "3", "4"});
    const CalListRef key{"main", "k"}, companion[] = {{"main", "c"}};
    // The key now holds trees, so its new order is read from the plain companion, where 1 to 4 are
    // the elements' first positions.
    ASSERT_EQ(Cal_Sort_A(1, &key, companion), 0);
    // -1 (expression), 2 (real), 5 (expression), then the text.
    EXPECT_EQ(reals("c", 4), (std::vector<std::string>{"4", "2", "1", "3"}));
}

TEST_F(StoredExpressions, MinMaxReadsTheirValuesAndTheSumsRefuseThem) {
    makeReals("x", {"3", "0", "1"});
    setNumber("x", 1, "-4");
    const CalListRef x{"main", "x"};
    obcd lo, hi;
    EXPECT_EQ(Cal_MinMax(&x, &lo, &hi), 0);
    EXPECT_EQ(T(lo) + " " + T(hi), "-4 3");
    obcd record[VAR_FIELDS];
    // Cal_VarF1 reports the stored number as a failure, and the reason is placed in the VAR_N
    // field of the record.
    EXPECT_EQ(Cal_VarF1(&x, record), 1);
    EXPECT_EQ(T(record[VAR_N]), "err8");
}

// The one reading of list elements as decimal reals that every statistics,
// table and graph path shares: decimal elements as stored, stored numbers
// at their values, anything else refused; a damaged tree is never read
// past its element.
TEST_F(StoredExpressions, ElementsReadAsDecimalReals) {
    makeReals("e", {"2.5", "0", "0", "0", "0"});
    setNumber("e", 1, "0.125");
    setText("e", 2, "abc");
    cbcd complex{X("1"), X("2")};
    unsigned char* flat = nullptr;
    ASSERT_EQ(convert_flat_cbcd(&flat, &complex, 1), 0);
    setTree("e", 3, flat);
    // A tree whose size runs past its element.
    ASSERT_EQ(convert_flat_cbcd(&flat, &complex, 1), 0);
    // Four bytes are kept, but the size recorded in the tree is still that of the whole, so a
    // reader has to compare it with the element's size.
    std::vector<unsigned char> cut(flat, flat + 4);
    ASSERT_EQ(ClibSetListData("main", "e", 4, 4, MCS_TYPE_TREE, cut.data()), 0);
    struct Case {
        uint32_t index;
        uint16_t error;
        const char* value;
    };
    const Case cases[] = {
        {0, 0, "2.5"}, {1, 0, "1.25E-1"}, {2, KERR_WRONG_TYPE, nullptr}, {3, KERR_WRONG_TYPE, nullptr},
        {4, KERR_WRONG_TYPE, nullptr}, {5, KERR_MEMORY, nullptr},
    };
    for (const Case& c : cases) {
        // The starting 7 equals no expected value, so a call that reports success without writing
        // v is noticed. Index 5 is one past the five elements.
        obcd v = X("7");
        EXPECT_EQ(KernelListReal(CalListRef{"main", "e"}, c.index, &v), c.error) << c.index;
        if (c.value) {
            EXPECT_EQ(T(v), c.value) << c.index;
        }
    }
    // The missing list has to be noticed before the result is written, since there is no place to
    // write it.
    EXPECT_EQ(KernelListReal(CalListRef{"main", "none"}, 0, nullptr), KERR_MEMORY);
}

} // namespace
