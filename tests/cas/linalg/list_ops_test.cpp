#include <gtest/gtest.h>

#include <string>

#include "cas/linalg/IntegerFactor.h"
#include "cas/linalg/ListOps.h"
#include "cas/linalg/ListSets.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"

namespace {

using ListOpsTest = CasTest;

alg_expr_node* listOfInts(std::initializer_list<int> values, uint8_t tag = TAG_LIST) {
    alg_expr_node* l = alg_create_tagged(tag, 0);
    for (int v : values) alg_append(l, alg_from_long(v));
    return l;
}

std::string ints(const alg_expr_node* l) {
    std::string s;
    for (int i = 1; i <= l->count; ++i) {
        const alg_expr_node* op = alg_operand(l, i);
        if (op->tag == TAG_LIST) {
            s += "{" + ints(op) + "}";
        } else {
            s += castest::Dec(alg_integer_of(op));
        }
        if (i < l->count) s += ",";
    }
    return s;
}

} // namespace

TEST_F(ListOpsTest, UnionKeepsOrderAndDropsDuplicates) {
    alg_expr_node* u = alg_unsorted_list_union(listOfInts({3, 1, 4}), listOfInts({1, 5, 9, 5, 3}));
    EXPECT_EQ(ints(u), "3,1,4,5,9");
    EXPECT_EQ(u->count, 5);
    alg_delete(u);
    alg_expr_node* codes = alg_unsorted_list_union(listOfInts({18}, TAG_ERROR), listOfInts({251, 18}, TAG_ERROR));
    EXPECT_EQ(codes->tag, TAG_ERROR);
    EXPECT_EQ(ints(codes), "18,251");
    alg_delete(codes);
    alg_expr_node* empty = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* same = alg_unsorted_list_union(empty, listOfInts({2}));
    EXPECT_EQ(ints(same), "2");
    alg_delete(same);
}

TEST_F(ListOpsTest, PoppingFirstAndLast) {
    alg_expr_node* l = listOfInts({1, 2, 3});
    alg_expr_node* first = alg_list_pop(l);
    EXPECT_EQ(ip_integer_to_long(alg_integer_of(first)), 1);
    alg_expr_node* last = alg_list_pop_last(l);
    EXPECT_EQ(ip_integer_to_long(alg_integer_of(last)), 3);
    EXPECT_EQ(ints(l), "2");
    EXPECT_EQ(l->rest, nullptr);
    alg_expr_node* only = alg_list_pop_last(l);
    EXPECT_EQ(l->count, 0);
    EXPECT_EQ(alg_list_pop(l), nullptr);
    for (alg_expr_node* n : {first, last, only, l}) alg_delete(n);
}

TEST_F(ListOpsTest, LightFactoring) {
    struct Case { const char* n; const char* factors; };
    const Case cases[] = {{"0", ""}, {"1", ""}, {"12", "{2,2},{3,1}"}, {"97", "{97,1}"},
                          {"1024", "{2,10}"}, {"360", "{2,3},{3,2},{5,1}"},
                          // Past the trial limit what remains stays one factor.
                          {"4295098369", "{4295098369,1}"},
                          {"600851475143", "{71,1},{839,1},{1471,1},{6857,1}"}};
    for (const Case& c : cases) {
        alg_expr_node* f = alg_integer_litefactor(castest::Big(c.n));
        EXPECT_EQ(ints(f), c.factors) << c.n;
        alg_delete(f);
    }
}
