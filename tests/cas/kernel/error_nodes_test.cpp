/*
 * Handles errors as expression nodes: a TAG_ERROR node carries its codes as integer children. The
 * tests build small trees, let the kernel merge, propagate or search the codes, and compare the
 * resulting tree as text. The last test turns codes into messages and checks them against the
 * language texts. Trees that are not passed to TextFree are released with alg_delete.
 */
#include <gtest/gtest.h>

#include <string>

#include "cas/kernel/CasStrings.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"
#include "system/Messages.h"

using namespace castest;
using ErrorNodesTest = CasTest;

namespace {
// Builds an error node with several codes, kept in the order given. It sets ALG_FINAL as
// alg_create_error_node does, so both kinds of node look alike to the kernel.
alg_expr_node* errorOf(std::initializer_list<int> codes) {
    alg_expr_node* e = alg_create_tagged(TAG_ERROR, 0);
    e->flags = ALG_FINAL;
    for (int c : codes) alg_append(e, alg_from_long(c));
    return e;
}

alg_expr_node* listOf(std::initializer_list<alg_expr_node*> items) {
    alg_expr_node* l = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node* i : items) alg_append(l, i);
    return l;
}

// The function must return the very buffer it was given. That buffer is static and overwritten by
// the next call, so the caller gets a copy as a string.
std::string message(int code) {
    static char buf[CAS_CHAR_BUFFER_SIZE];
    EXPECT_EQ(recall_error_msg(buf, code), buf);
    return buf;
}

// A std::string must not be built from a null pointer, so a missing text becomes an empty one.
std::string lang(int n) {
    const char* t = GetLang(n);
    return t ? t : "";
}
} // namespace

TEST_F(ErrorNodesTest, FatalCodes) {
    // The lists include neighbours on both sides of a change: 17 is fatal and 18 is not, 249 is
    // fatal and 250 is not.
    for (int code : {1, 2, 4, 15, 17, 249}) EXPECT_TRUE(alg_is_fatal_error_code(code)) << code;
    for (int code : {18, 106, 250, 251, 291, 297}) EXPECT_FALSE(alg_is_fatal_error_code(code)) << code;
}

TEST_F(ErrorNodesTest, CreationAndDeletion) {
    alg_expr_node* e = alg_create_error_node(291);
    EXPECT_EQ(e->tag, TAG_ERROR);
    EXPECT_EQ(e->flags, ALG_FINAL);
    EXPECT_EQ(e->count, 1);
    EXPECT_EQ(TextFree(e), "(err 291)");
    EXPECT_EQ(TextFree(alg_delete_and_error(Sym("x"), 43)), "(err 43)");
    EXPECT_EQ(TextFree(alg_delete2_and_error(Sym("x"), Int("2"), 45)), "(err 45)");
    // A null operand among the trees to delete is accepted, and the result still holds the one
    // code.
    EXPECT_EQ(TextFree(alg_delete3_and_error(Sym("x"), nullptr, Int("2"), 9)), "(err 9)");
}

TEST_F(ErrorNodesTest, AccumulationMergesCodesAndKeepsTheFirstFatalOne) {
    // 18 and 251 are not fatal; merging 16 leaves 16 alone.
    alg_expr_node* acc = errorOf({18, 251});
    EXPECT_EQ(alg_get_first_fatal_error(acc), 0);
    acc = alg_accumulate_error_nodes(listOf({Int("3"), errorOf({16})}), acc);
    EXPECT_EQ(TextFree(acc), "(err 16)");

    // New codes go behind those already collected, and duplicates are dropped. Starting from 251,
    // the list adds 18; its later 251 and 18 add nothing, which leaves 251 18. The symbol x
    // contributes no code.
    acc = alg_accumulate_error_nodes(listOf({errorOf({18}), Sym("x"), errorOf({251, 18})}), errorOf({251}));
    EXPECT_EQ(TextFree(acc), "(err 251 18)");
    EXPECT_EQ(TextFree(alg_accumulate_error_nodes(Int("5"), errorOf({18}))), "(err 18)");
    EXPECT_EQ(TextFree(alg_accumulate_error_nodes(nullptr, errorOf({18}))), "(err 18)");
    EXPECT_EQ(TextFree(alg_make_error_expression(Real("2.5"), 15)), "(err 15)");
    // The code passed in comes first and the codes found in the tree follow it, hence 251 before
    // 18.
    EXPECT_EQ(TextFree(alg_make_error_expression(listOf({errorOf({18})}), 251)), "(err 251 18)");
}

TEST_F(ErrorNodesTest, PropagationReplacesAContainerByItsErrors) {
    alg_expr_node* list = listOf({Int("1"), errorOf({18}), Int("2")});
    // The address is passed because the list itself is replaced: the elements 1 and 2 are gone
    // afterwards, and the variable points to the error node.
    EXPECT_EQ(alg_propagate_error_expression(&list), 1);
    EXPECT_EQ(TextFree(list), "(err 18)");
    alg_expr_node* clean = listOf({Int("1"), Sym("y")});
    EXPECT_EQ(alg_propagate_error_expression(&clean), 0);
    EXPECT_EQ(TextFree(clean), "(list 1 y)");
    alg_expr_node* err = errorOf({4});
    // A tree that is already an error node also counts as propagated, while a null tree gives 0.
    EXPECT_EQ(alg_propagate_error_expression(&err), 1);
    alg_delete(err);
    alg_expr_node* none = nullptr;
    EXPECT_EQ(alg_propagate_error_expression(&none), 0);
}

TEST_F(ErrorNodesTest, SearchingErrorCodes) {
    alg_expr_node* eq = alg_create_binary(TAG_EQUAL, listOf({errorOf({18, 2})}), Int("0"));
    // The search goes through the equation and the list inside it. 18 comes first in order, but it
    // is not fatal, so the search for a fatal code goes on to 2.
    EXPECT_EQ(alg_get_first_error(eq), 18);
    EXPECT_EQ(alg_get_first_fatal_error(eq), 2);
    alg_delete(eq);
    alg_expr_node* sum = alg_create_binary(TAG_PLUS, errorOf({16}), Int("0"));
    EXPECT_EQ(alg_get_first_fatal_error(sum), 0);  // sums are not searched
    alg_delete(sum);
    alg_expr_node* e = errorOf({251, 296});
    EXPECT_EQ(alg_contains_error_number(e, 296), 1);
    EXPECT_EQ(alg_contains_error_number(e, 18), 0);
    alg_delete(e);
    // A plain integer is not an error node, so its value 296 must not be taken for a code.
    alg_expr_node* x = Int("296");
    EXPECT_EQ(alg_contains_error_number(x, 296), 0);
    alg_delete(x);
}

TEST_F(ErrorNodesTest, MessagesByCode) {
    // Text 341 is put in front of the messages for 15, 2, 1 and 5, while 18, 201, 250 and 300 go
    // without it. Codes 5, 201, 250 and 300 share text 415.
    const std::string prefix = lang(341);
    EXPECT_EQ(message(15), prefix + lang(342));
    EXPECT_EQ(message(2), prefix + lang(345));
    EXPECT_EQ(message(1), prefix + lang(376));
    EXPECT_EQ(message(18), lang(344));
    EXPECT_EQ(message(5), prefix + lang(415));
    EXPECT_EQ(message(300), lang(415));
    EXPECT_EQ(message(250), lang(415));
    EXPECT_EQ(message(201), lang(415));
    EXPECT_EQ(message(106), "Done");
    EXPECT_EQ(message(251), "Undefined");
    EXPECT_EQ(message(252), "\xEE\x05");
    EXPECT_EQ(message(291), "Identity");
    EXPECT_EQ(message(296), "true");
    EXPECT_EQ(message(297), "false");
    // lang gives an empty string for a missing text, so the comparisons with 415 above could hold
    // between two empty strings. This rules that out.
    EXPECT_FALSE(lang(415).empty());
    // Starting at 100 shows that the count is set to the length of the message, prefix included,
    // and not added to or left as it was.
    set_output_char_count(100);
    message(2);
    EXPECT_EQ(get_output_char_count(), static_cast<int>((prefix + lang(345)).size()));
}
