/*
 * Checks the arithmetic on whole lists, the sums and means, and the matrix product. Operands are
 * stored under names in main memory, the functions write their result into a named list or matrix
 * or into a number, and the helpers read it back as text for comparison. Besides the values, the
 * tests fix what happens when the result is also an operand, and how each summing function reports
 * its errors.
 */
#include <gtest/gtest.h>

#include "core/storage/ClibList.h"
#include "kernel/regression/ListArithmetic.h"
#include "kernel/support/StatTestFixture.h"
#include "support/KernelFixture.h"

using namespace testsuite;

namespace {

class ListArithmetic : public StatTest {
public:
    using V = std::vector<std::string>;
    static void makeMatrix(const char* name, uint32_t rows, uint32_t columns, const V& values) {
        char f[9] = "main", n[9] = {};
        std::strncpy(n, name, 8);
        ASSERT_EQ(ClibCreateMatrix(f, n, 12, rows, columns, MCS_TYPE_REAL), 0);
        for (uint32_t k = 0; k < values.size(); ++k) {
            const obcd x = X(values[k]);
            ASSERT_EQ(ClibSetMatData("main", name, 12, k / columns, k % columns, MCS_TYPE_REAL, &x), 0);
        }
    }
    // Takes the shape from the store, so a product with the wrong number of elements shows as a
    // different list.
    static V matrixOf(const char* name) {
        uint32_t rows = 0, columns = 0;
        if (ClibGetMatInfo("main", name, nullptr, nullptr, nullptr, &rows, &columns)) return {"missing"};
        V out;
        for (uint32_t i = 0; i < rows; ++i)
            for (uint32_t j = 0; j < columns; ++j) {
                uint32_t size = 0;
                unsigned char* data = nullptr;
                int type = 0;
                ClibGetMatElementInfo("main", name, i, j, &size, &data, &type);
                obcd x{};
                std::memcpy(&x, data, 12);
                // The prefix marks how an element is stored, not its value: a complex element with
                // imaginary part 0 would still read "c:" and fail a comparison with a real one.
                out.push_back((type == MCS_TYPE_REAL ? "" : "c:") + T(x));
            }
        return out;
    }
};
KERNEL_TEST_MODES(ListArithmetic);

using Op = uint16_t (*)(uint16_t, const CalListRef*, const CalListRef*, const CalListRef*);

TEST_P(ListArithmetic, ElementWise) {
    const struct {
        Op op;
        V result;
    } cases[] = {
        {Cal_add_LST, {"5", "7", "1"}},
        {Cal_sub_LST, {"-3", "-3", "3"}},
        {Cal_mul_LST, {"4", "1E1", "-2"}},
        {Cal_div_LST, {"2.5E-1", "4E-1", "-2"}},
    };
    const CalListRef c{"main", "c"};
    for (const auto& t : cases) {
        // The lists are rebuilt for each operation, and c already has its three elements, so the
        // operations here write into an existing list.
        makeList("x", {"1", "2", "2"});
        makeList("y", {"4", "5", "-1"});
        makeList("c", {"0", "0", "0"});
        ASSERT_EQ(t.op(3, &kX, &kY, &c), 0);
        EXPECT_EQ(listOf("c"), t.result);
    }
    // In place: x·x squares x; a count of 0 changes nothing.
    ASSERT_EQ(Cal_mul_LST(3, &kX, &kX, &kX), 0);
    EXPECT_EQ(listOf("x"), (V{"1", "4", "4"}));
    // The count limits the work to the first two elements: 1 and 4 become 1 and 16, while the
    // third stays 4.
    ASSERT_EQ(Cal_square_LST(2, &kX, &kX), 0);
    EXPECT_EQ(listOf("x"), (V{"1", "1.6E1", "4"}));
    const V before = listOf("c");
    ASSERT_EQ(Cal_add_LST(0, &kX, &kY, &c), 0);
    EXPECT_EQ(listOf("c"), before);

    // Only real elements are read as numbers; nothing past a list's end.
    makeList("y", {"4", "c:1,2", "1"});
    EXPECT_EQ(Cal_add_LST(3, &kX, &kY, &c), 8);
    makeList("y", {"4"});
    // A count of 3 against a list of one element is refused with 4, as the count is no licence to
    // read on.
    EXPECT_EQ(Cal_add_LST(3, &kX, &kY, &c), 4);
}

TEST_P(ListArithmetic, SumsAndMeans) {
    // The marker value shows later whether a failed call wrote to its result.
    obcd r = untouched();
    makeList("x", {"7"});
    ASSERT_EQ(Cal_mean("main", "x", &r), 0);
    EXPECT_EQ(T(r), "7");
    makeList("x", {"1", "2", "4"});
    ASSERT_EQ(Cal_sum("main", "x", &r), 0);
    EXPECT_EQ(T(r), "7");
    ASSERT_EQ(Cal_mean("main", "x", &r), 0);
    EXPECT_TRUE(sameValue(r, "2.33333333333333"));
    EXPECT_EQ(Cal_sum2_OBC(&kX, &r), 0);
    EXPECT_EQ(T(r), "7");

    char f[9] = "main", n[9] = "e";
    ASSERT_EQ(ClibCreateList(f, n, 12, 0, MCS_TYPE_REAL), 0);
    r = untouched();
    // An empty list is handled in two ways: Cal_mean returns the error 8 and leaves r alone,
    // whereas Cal_sum2_OBC returns 1 and stores the error in r as a value.
    EXPECT_EQ(Cal_mean("main", "e", &r), 8);
    EXPECT_TRUE(isUntouched(r));
    const CalListRef empty{"main", "e"};
    EXPECT_EQ(Cal_sum2_OBC(&empty, &r), 1);
    EXPECT_EQ(T(r), "err8");
    makeList("x", {"1", "s:ab", "4"});
    EXPECT_EQ(Cal_sum2_OBC(&kX, &r), 1);
    EXPECT_EQ(T(r), "err8") << "a string is no number";
    // An error value among the elements is passed on with its own number, 15, rather than turned
    // into the general 8.
    makeList("x", {"1", "err15", "4"});
    EXPECT_EQ(Cal_sum2_OBC(&kX, &r), 1);
    EXPECT_EQ(T(r), "err15");
    const CalListRef missing{"main", "none"};
    EXPECT_EQ(Cal_sum("main", "none", &r), 65);
    EXPECT_EQ(Cal_sum2_OBC(&missing, &r), 1);
}

TEST_P(ListArithmetic, MatrixProduct) {
    // A rotation by 90° applied to (1, 2), written over the vector.
    makeMatrix("a", 2, 2, {"0", "-1", "1", "0"});
    makeMatrix("v", 2, 1, {"1", "2"});
    const CalListRef a{"main", "a"}, v{"main", "v"};
    // Writing over a factor works only if the old elements are read first. With -2 stored too
    // early as the first element, the second row would give 1·(-2) = -2 instead of 1·1 = 1.
    ASSERT_EQ(Cal_mul_MAT(&a, &v, &v, 1), 0);
    EXPECT_EQ(matrixOf("v"), (V{"-2", "1"}));
    // The complex form of real factors stores real elements.
    ASSERT_EQ(Cal_mul_MAT(&a, &v, &v, 2), 0);
    EXPECT_EQ(matrixOf("v"), (V{"-1", "-2"}));
    makeMatrix("b", 2, 3, {"1", "2", "3", "4", "5", "6"});
    const CalListRef b{"main", "b"}, c{"main", "c"};
    // The test does not create c beforehand, so the product supplies its 2 by 3 shape. Its first
    // row is the second row of b negated, and its second row is the first row of b.
    ASSERT_EQ(Cal_mul_MAT(&a, &b, &c, 1), 0);
    EXPECT_EQ(matrixOf("c"), (V{"-4", "-5", "-6", "1", "2", "3"}));
    EXPECT_TRUE(leftTemporaries().empty());
}

} // namespace
