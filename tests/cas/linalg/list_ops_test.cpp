#include <gtest/gtest.h>

#include <string>

#include "cas/kernel/Constants.h"
#include "cas/linalg/IntegerFactor.h"
#include "cas/linalg/ListEditing.h"
#include "cas/linalg/ListOps.h"
#include "cas/linalg/ListSets.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"

using namespace castest;
using ListOpsTest = CasTest;

namespace {
// A list of integers (numbers given as text) and symbols (anything else).
alg_expr_node* L(std::initializer_list<const char*> items, uint8_t tag = TAG_LIST) {
    alg_expr_node* l = alg_create_tagged(tag, 0);
    for (const char* s : items) alg_append(l, (s[0] == '-' || (s[0] >= '0' && s[0] <= '9')) ? Int(s) : Sym(s));
    return l;
}
alg_expr_node* Eq(alg_expr_node* a, alg_expr_node* b) { return alg_create_binary_nonnumber(TAG_EQUAL, a, b); }
} // namespace

// Guards the walk over every operand, in order, of any node.
TEST_F(ListOpsTest, WalkingTheOperands) {
    for (alg_expr_node* l : {L({}), L({"a"}), L({"a", "b", "c"}, TAG_PLUS)}) {
        std::string seen;
        if (l->count > 0) {
            alg_expr_node* x = nullptr;
            alg_link_node* cell = alg_list_first(l, &x);
            seen += Text(x);
            while (cell) {
                cell = alg_list_next(cell, &x);
                seen += Text(x);
            }
        }
        EXPECT_EQ(seen.size(), l->count);
        alg_delete(l);
    }
    alg_expr_node* untouched = Sym("u");
    EXPECT_EQ(alg_list_next(nullptr, &untouched), nullptr);
    EXPECT_EQ(Text(untouched), "u");
    alg_delete(untouched);
}

// Guards splicing: insertion after a cell or as operand 2, replacement in
// place, popping both ends down to an empty node.
TEST_F(ListOpsTest, SplicingAndPopping) {
    alg_expr_node* l = L({"a", "b"});
    alg_link_node* inserted = alg_list_insert_after(l, nullptr, Sym("x"));
    EXPECT_EQ(Text(l), "(list a x b)");
    alg_list_insert_after(l, inserted, Sym("y"));
    EXPECT_EQ(Text(l), "(list a x y b)");
    alg_expr_node* old = l->first;
    alg_list_replace_part(l, nullptr, Sym("z"));
    alg_list_replace_part(l, inserted, old);
    EXPECT_EQ(TextFree(alg_list_pop(l)), "z");
    EXPECT_EQ(TextFree(alg_list_pop_last(l)), "b");
    EXPECT_EQ(Text(l), "(list a y)");
    EXPECT_EQ(TextFree(alg_list_pop_last(l)), "y");
    EXPECT_EQ(TextFree(alg_list_pop(l)), "a");
    EXPECT_EQ(l->count, 0);
    EXPECT_EQ(l->first, nullptr);
    EXPECT_EQ(l->rest, nullptr);
    alg_delete(l);
}

// Guards copying a prefix and joining two lists: operands moved, not
// copied, and an empty side giving the other.
TEST_F(ListOpsTest, PrefixesAndJoins) {
    alg_expr_node* l = L({"1", "2", "3"});
    EXPECT_EQ(TextFree(alg_list_copy_first_n(l, 2)), "(list 1 2)");
    EXPECT_EQ(TextFree(alg_list_copy_first_n(l, 0)), "(list)");
    alg_expr_node* b = L({"4", "5"});
    alg_expr_node* joined = alg_append_list(l, b);
    EXPECT_EQ(joined, l);
    EXPECT_EQ(Text(joined), "(list 1 2 3 4 5)");
    alg_list_insert_after(joined, alg_last_node(joined->rest), Int("6"));  // the chain still ends right
    EXPECT_EQ(TextFree(joined), "(list 1 2 3 4 5 6)");
    alg_expr_node* second = L({"1", "2"});
    EXPECT_EQ(alg_append_list(L({}), second), second);
    EXPECT_EQ(TextFree(alg_append_list(L({"7"}), L({}))), "(list 7)");
    EXPECT_EQ(TextFree(alg_append_list(L({"7"}), L({"8"}))), "(list 7 8)");
    alg_delete(second);
}

// Guards the 16-bit operand count: a node that would pass 65535 operands
// refuses the next one instead of wrapping its count. (A heap this size
// cannot hold so many cells, so the count is set by hand here.)
TEST_F(ListOpsTest, OperandCountNeverWraps) {
    ASSERT_EQ(error_set_start(), 0);  // keeps the heap when the inner frame unwinds
    alg_expr_node* full = L({"1", "2"});
    full->count = 0xFFFF;
    EXPECT_EQ(alg_run_guarded([&] { alg_append(full, Int("3")); }), 4);
    EXPECT_EQ(alg_run_guarded([&] { alg_prepend(full, Int("3")); }), 4);
    EXPECT_EQ(alg_run_guarded([&] { alg_list_insert_after(full, nullptr, Int("3")); }), 4);
    EXPECT_EQ(full->count, 0xFFFF);
    EXPECT_EQ(full->rest->next, nullptr);
    full->count = 2;
    alg_expr_node* big = L({"1", "2"});
    big->count = 65000;
    alg_expr_node* more = L({"3", "4"});
    more->count = 600;
    EXPECT_EQ(TextFree(alg_append_list(big, more)), "(err 4)");
    alg_delete(full);
    error_set_end();
}

// Guards the test for list or matrix arguments outside user-function calls.
TEST_F(ListOpsTest, ListSyntaxPresence) {
    alg_expr_node* call = alg_create_binary_nonnumber(TAG_USERFUNC, Sym("f"), L({"1"}));
    alg_expr_node* cases[] = {
        alg_create_binary(TAG_PLUS, Sym("a"), L({"1"})),
        alg_create_binary(TAG_PLUS, Sym("a"), alg_create_unary(TAG_SIN, L({"1"}))),
        alg_create_binary(TAG_PLUS, Sym("a"), call),
        alg_create_binary(TAG_PLUS, Sym("a"), Sym("b")),
    };
    const int expected[] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(alg_type_is_present_list_syntax(cases[i]), expected[i]) << i;
        alg_delete(cases[i]);
    }
}

// Guards the sorted sets: canonical order, no repeats, equations with a
// common left side ordered real before complex, and an equation kept out
// in front of the non-strict inequality of the same sides.
TEST_F(ListOpsTest, SortedSetInsertion) {
    alg_expr_node* s = L({});
    for (const char* v : {"3", "1", "2", "3", "0", "5"}) s = alg_sorted_list_add(s, Int(v));
    EXPECT_EQ(TextFree(s), "(list 0 1 2 3 5)");
    alg_expr_node* a = alg_sorted_list_add(alg_append(L({}), Eq(Sym("x"), alg_i())), Eq(Sym("x"), Int("2")));
    EXPECT_EQ(TextFree(a), "(list (#70 x 2) (#70 x (c 0 1)))");
    alg_expr_node* b = alg_sorted_list_add(alg_append(L({}), Eq(Sym("x"), Int("2"))), Eq(Sym("x"), alg_i()));
    EXPECT_EQ(TextFree(b), "(list (#70 x 2) (#70 x (c 0 1)))");
    alg_expr_node* le = alg_create_binary_nonnumber(TAG_LESS_EQUAL, Sym("a"), Sym("b"));
    alg_expr_node* c = alg_sorted_list_add(alg_append(L({}), le), Eq(Sym("a"), Sym("b")));
    EXPECT_EQ(TextFree(c), "(list (#73 a b))");
}

// Guards membership, the common element, intersection and cutting at a
// bound.
TEST_F(ListOpsTest, SortedSetQueries) {
    alg_expr_node* a = L({"1", "2", "3"});
    alg_expr_node* b = L({"2", "3", "4"});
    alg_expr_node* two = Int("2");
    EXPECT_EQ(alg_sorted_list_contains(a, two), 1);
    EXPECT_EQ(alg_sorted_list_contains(b, a->first), 0);
    EXPECT_EQ(TextFree(alg_sorted_list_common_element(a, b)), "2");
    alg_expr_node* empty = L({});
    EXPECT_EQ(alg_sorted_list_common_element(a, empty), nullptr);
    EXPECT_EQ(TextFree(alg_sorted_list_intersection(alg_copy(a), alg_copy(b))), "(list 2 3)");
    alg_expr_node* kept = alg_sorted_list_intersection(alg_copy(a), empty);
    EXPECT_EQ(kept, empty);
    EXPECT_EQ(TextFree(kept), "(list)");
    EXPECT_EQ(TextFree(alg_curtail_sorted_list(alg_copy(a), Int("2"))), "(list 1 2)");
    EXPECT_EQ(TextFree(alg_curtail_sorted_list(alg_copy(a), Int("0"))), "(list)");
    EXPECT_EQ(TextFree(alg_curtail_sorted_list(alg_copy(a), Int("5"))), "(list 1 2 3)");
    for (alg_expr_node* n : {a, b, two}) alg_delete(n);
}

// Guards the unsorted sets: order of arrival kept, repeats dropped, and
// error nodes merging their codes the same way.
TEST_F(ListOpsTest, UnsortedSets) {
    EXPECT_EQ(TextFree(alg_unsorted_list_union(L({"3", "1"}), L({"1", "2"}))), "(list 3 1 2)");
    EXPECT_EQ(TextFree(alg_unsorted_list_union(L({"3", "1", "4"}), L({"1", "5", "9", "5", "3"}))),
              "(list 3 1 4 5 9)");
    alg_expr_node* b = L({"2", "2"});
    EXPECT_EQ(alg_unsorted_list_union(L({}), b), b);  // taken as it is
    alg_delete(b);
    EXPECT_EQ(TextFree(alg_unsorted_list_add(L({"1"}), Int("1"))), "(list 1)");
    EXPECT_EQ(TextFree(alg_unsorted_list_union(L({"18"}, TAG_ERROR), L({"251", "18"}, TAG_ERROR))), "(err 18 251)");
}

// Guards editing by 0-based position at both ends and inside.
TEST_F(ListOpsTest, EditingByPosition) {
    alg_expr_node* l = L({"a", "b", "c"});
    alg_insert_list_n(l, Sym("z"), 3);
    alg_insert_list_n(l, Sym("y"), 0);
    alg_insert_list_n(l, Sym("x"), 1);
    EXPECT_EQ(Text(l), "(list y x a b c z)");
    alg_rset_list(l, Int("0"), 0);
    alg_rset_list(l, Int("2"), 2);
    EXPECT_EQ(Text(l), "(list 0 x 2 b c z)");
    alg_delete_list_n(l, 0);
    alg_delete_list_n(l, 2);
    alg_delete_list_n(l, 3);
    EXPECT_EQ(Text(l), "(list x 2 c)");
    alg_delete_last_list(l);
    EXPECT_EQ(TextFree(l), "(list x 2)");
}

// Guards the integer factoring the list commands rest on.
TEST_F(ListOpsTest, LightFactoring) {
    struct Case { const char* n; const char* factors; };
    const Case cases[] = {{"0", "(list)"}, {"1", "(list)"}, {"12", "(list (list 2 2) (list 3 1))"},
                          {"97", "(list (list 97 1))"}, {"1024", "(list (list 2 10))"},
                          {"360", "(list (list 2 3) (list 3 2) (list 5 1))"},
                          // Past the trial limit what remains stays one factor.
                          {"4295098369", "(list (list 4295098369 1))"},
                          {"600851475143", "(list (list 71 1) (list 839 1) (list 1471 1) (list 6857 1))"}};
    for (const Case& c : cases) EXPECT_EQ(TextFree(alg_integer_litefactor(Big(c.n))), c.factors) << c.n;
}
