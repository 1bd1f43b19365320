#include <gtest/gtest.h>

#include <string>

#include "cas/algebra/Builders.h"
#include "cas/kernel/Constants.h"
#include "cas/linalg/ListSorting.h"
#include "cas/linalg/NumericOrder.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;
using ListSortingTest = StartedCasTest;

namespace {
alg_expr_node* SortList(std::initializer_list<alg_expr_node*> items) {
    alg_expr_node* l = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node* x : items) alg_append(l, x);
    return l;
}

// Keys and companion sorted together, as "keys | companion".
std::string MedianSort(alg_expr_node* keys, alg_expr_node* companion) {
    alg_median_sort(&keys, &companion);
    return TextFree(keys) + " | " + TextFree(companion);
}

std::string SortBoth(alg_expr_node* list, bool descending) {
    alg_expr_node* table = sort_app_table(alg_copy(list));
    std::string first;
    if (table->tag != TAG_LIST) {
        first = TextFree(table);
        alg_delete(list);
        return first;
    }
    alg_delete(table);
    table = sort_app_table(list);  // the table borrows its list on success
    return TextFree(descending ? alg_sortd_top(list, table) : alg_sorta_top(list, table));
}
} // namespace

// Guards the order of the keys, the companion moved alongside, equal keys
// kept in their order, and the infinities at the ends.
TEST_F(ListSortingTest, MedianSortIsStable) {
    EXPECT_EQ(MedianSort(SortList({Int("3"), Int("1"), Int("2")}), SortList({Sym("a"), Sym("b"), Sym("c")})),
              "(list 1 2 3) | (list b c a)");
    EXPECT_EQ(MedianSort(SortList({Int("2"), Int("1"), Int("2")}), SortList({Sym("a"), Sym("b"), Sym("c")})),
              "(list 1 2 2) | (list b a c)");
    EXPECT_EQ(MedianSort(SortList({alg_infinity(), Int("5"), alg_minus_infinity()}), SortList({Sym("a"), Sym("b"), Sym("c")})),
              "(list (inf -1) 5 (inf 1)) | (list c b a)");
    EXPECT_EQ(MedianSort(SortList({Real("2.5"), Rat("1", "3"), Int("-4"), Int("1")}), SortList({Int("1"), Int("2"), Int("3"), Int("4")})),
              "(list -4 1/3 1 2.5) | (list 3 2 4 1)");
    EXPECT_EQ(MedianSort(SortList({}), SortList({})), "(list) | (list)");
}

// Guards keys without a real value: Undefined for the undefined ones,
// Domain for symbolic or complex ones, and the companion left alone.
TEST_F(ListSortingTest, KeysWithoutRealValues) {
    EXPECT_EQ(MedianSort(SortList({Rat("1", "3"), Sym("x")}), SortList({Sym("a"), Sym("b")})), "(err 16) | (list a b)");
    EXPECT_EQ(MedianSort(SortList({Int("1"), alg_i()}), SortList({Sym("a"), Sym("b")})), "(err 16) | (list a b)");
    EXPECT_EQ(MedianSort(SortList({Int("1"), alg_create_tagged(TAG_UNDEFINED, 0)}), SortList({Sym("a"), Sym("b")})),
              "(#85) | (list a b)");
    EXPECT_EQ(MedianSort(SortList({alg_null_infinity()}), SortList({Sym("a")})), "(#85) | (list a)");
}

// Guards the exact sorts: ascending and descending, exact values kept
// as they are, infinities at the right ends.
TEST_F(ListSortingTest, AscendingAndDescending) {
    auto items = [] {
        return SortList({alg_expression_to_power(Int("2"), Rat("1", "2")), alg_infinity(), Rat("7", "5"), Int("-1"),
                  alg_minus_infinity(), Int("2")});
    };
    EXPECT_EQ(SortBoth(items(), false), "(list (inf -1) -1 7/5 (^ 2 1/2) 2 (inf 1))");
    EXPECT_EQ(SortBoth(items(), true), "(list (inf 1) 2 (^ 2 1/2) 7/5 -1 (inf -1))");
    EXPECT_EQ(SortBoth(SortList({Int("1"), Real("0.5"), Rat("1", "2"), Int("0")}), false), "(list 0 5E-1 1/2 1)");
    EXPECT_EQ(SortBoth(SortList({Int("0"), Real("0.5"), Rat("1", "2"), Int("1")}), true), "(list 1 5E-1 1/2 0)");
    EXPECT_EQ(SortBoth(SortList({Sym("x")}), false), "(err 16)");
}

// Guards the three-way comparison and the larger and smaller of two,
// with the undecided outcome left as an unevaluated max or min.
TEST_F(ListSortingTest, TwoValueComparisons) {
    EXPECT_EQ(alg_comp_two_exp(Int("3"), Int("2")), 1);
    EXPECT_EQ(alg_comp_two_exp(Int("2"), Int("2")), 1);
    EXPECT_EQ(alg_comp_two_exp(Rat("1", "3"), Real("0.5")), -1);
    EXPECT_EQ(alg_comp_two_exp(alg_infinity(), Int("2")), 1);
    EXPECT_EQ(alg_comp_two_exp(Sym("x"), Int("2")), 0);
    EXPECT_EQ(alg_comp_two_exp(alg_i(), Int("2")), 0);

    alg_expr_node* a = Int("3");
    alg_expr_node* b = Int("3");
    EXPECT_EQ(alg_max_two(a, b), a);
    alg_delete(a);
    a = Int("3");
    b = Int("3");
    EXPECT_EQ(alg_min_two(a, b), b);
    alg_delete(b);
    auto xPlusOne = [] { return alg_create_binary(TAG_PLUS, Sym("x"), Int("1")); };
    EXPECT_EQ(TextFree(alg_max_two(Sym("x"), xPlusOne())), "(+ x 1)");
    EXPECT_EQ(TextFree(alg_min_two(Sym("x"), xPlusOne())), "x");
    EXPECT_EQ(TextFree(alg_max_two(Sym("x"), Sym("y"))), "(#99 x y)");
    EXPECT_EQ(TextFree(alg_min_two(Int("2"), alg_create_tagged(TAG_UNDEFINED, 0))), "(#102 2 (inf 0))");
    EXPECT_EQ(TextFree(alg_max_two(Int("2"), alg_create_error_node(251))), "(#99 2 (inf 0))");
}
