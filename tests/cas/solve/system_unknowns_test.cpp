/*
 * Checks how numbered unknowns are issued and picked out of a tree, then how symbols and an exact
 * third are recognised. The issuing calls share one kernel counter, so each test that builds
 * unknowns sets it first and the order of calls decides the numbers. Results are compared as
 * compact text, and TextFree deletes the tree it prints.
 */
#include "cas/solve/SystemUnknowns.h"

#include <gtest/gtest.h>

#include "cas/kernel/Constants.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;

namespace {

class SystemUnknowns : public StartedCasTest {};

// Guards against constn numbers that skip, repeat or run past 256.
TEST_F(SystemUnknowns, ConstnNumbering) {
    set_nconst_number(1);
    // Argument 0 leaves the counter alone, so the number repeats; argument 1 uses it up.
    EXPECT_EQ(TextFree(alg_new_system_unknown(0)), "(#98 1)");
    EXPECT_EQ(TextFree(alg_new_system_unknown(0)), "(#98 1)");
    EXPECT_EQ(TextFree(alg_new_system_unknown(1)), "(#98 1)");
    EXPECT_EQ(get_nconst_number(), 2);
    set_nconst_number(256);
    EXPECT_EQ(TextFree(alg_new_system_unknown(1)), "(#98 256)");
    EXPECT_EQ(get_nconst_number(), 257);
    // At 257 the numbering starts again from 1, which leaves 2 for the next call.
    EXPECT_EQ(TextFree(alg_new_system_unknown(1)), "(#98 1)");
    alg_expr_node* npi = alg_n_pi();
    EXPECT_EQ(TextFree(npi), "(* (#98 2) pi)");
    set_nconst_number(-1);
    EXPECT_EQ(alg_run_guarded([] { alg_new_system_unknown(1); }), 16);
    set_nconst_number(1);
}

// Guards against the wrong parameter picked out of an answer.
TEST_F(SystemUnknowns, FindingTheParameter) {
    set_nconst_number(3);
    alg_expr_node* c3 = alg_new_system_unknown(0);
    set_nconst_number(1);
    alg_expr_node* c1 = alg_new_system_unknown(0);
    alg_expr_node* e = N(TAG_PLUS, {N(TAG_TIMES, {c3, Sym("x")}), c1});
    // The lower number wins although 3 stands first. The answer is freed apart from e, so it must
    // be a tree of its own.
    EXPECT_EQ(TextFree(alg_find_system_unknown(e)), "(#98 1)");
    alg_delete(e);
    alg_expr_node* none = N(TAG_PLUS, {Sym("x"), Int("1")});
    EXPECT_EQ(alg_find_system_unknown(none), nullptr);
    alg_delete(none);
}

// Guards against repeated or unsorted symbols, and inexact thirds.
TEST_F(SystemUnknowns, SymbolListsAndThirds) {
    alg_expr_node* e = N(TAG_PLUS, {N(TAG_TIMES, {Sym("y"), Sym("x")}), N(TAG_SIN, {Sym("x")}), N(TAG_TIMES, {Int("2"), alg_pi()})});
    // Each symbol once, in the kernel's canonical order.
    EXPECT_EQ(TextFree(alg_symbol_list(e)), "(list y x)");
    alg_delete(e);
    alg_expr_node* third = Rat("1", "3");
    alg_expr_node* decimal = Real("0.3333");
    EXPECT_EQ(alg_is_third(third), 1);
    EXPECT_EQ(alg_is_third(decimal), 0);
    alg_delete(third);
    alg_delete(decimal);
}

} // namespace
