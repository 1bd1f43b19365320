#include <gtest/gtest.h>

#include "cas/algebra/CalcText.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/solve/EquationSets.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using Connectives = EntryTest;

namespace {

// Guards against xor of relations on one variable left open or expanded
// into a long chain, and against the negations xor takes out of its
// operands being lost (parity).
TEST_F(Connectives, ExclusiveOr) {
    ExpectRows({
        {"x>1 xor x>2", "(#75 (#72 x 1) (#73 x 2))", "(#75 (#72 x 1) (#73 x 2))"},
        {"x>1 xor x" CT_LE "1", "(#212)", "(#212)"},
        {"x>1 xor x>1", "(#211)", "(#211)"},
        {"a xor (a and b)", "(#75 (#77 b) a)", "(#75 (#77 b) a)"},
        {"a xor (a or b)", "(#75 b (#77 a))", "(#75 b (#77 a))"},
        {"(a and b) xor (a or b)", "(#78 a b)", "(#78 a b)"},
        {"(a and b) xor (not(a) or not(b))", "(#212)", "(#212)"},
        {"a xor b xor a", "b", "b"},
        {"not(a) xor not(b)", "(#78 a b)", "(#78 a b)"},
        {"not(a) xor b xor a", "(#77 b)", "(#77 b)"},
        {"true xor a", "(#77 a)", "(#77 a)"},
        {"false xor a", "a", "a"},
    });
}

// Guards against and / or leaving a term of the other connective beside an
// xor term or an item that decides it.
TEST_F(Connectives, TermsAgainstTerms) {
    ExpectRows({
        {"(a xor b) and a", "(#75 a (#77 b))", "(#75 a (#77 b))"},
        {"(a xor b) or a", "(#76 a b)", "(#76 a b)"},
        {"(a or b) and (a xor b)", "(#78 a b)", "(#78 a b)"},
        {"(a and b) or (a xor b)", "(#76 a b)", "(#76 a b)"},
        {"(x<1 or x>3) and (x<2 or x>5)", "(#76 (#71 x 1) (#72 x 5))", "(#76 (#71 x 1) (#72 x 5))"},
        {"(x>1 and x<3) or (x>2 and x<5)", "(#75 (#72 x 1) (#71 x 5))", "(#75 (#72 x 1) (#71 x 5))"},
    });
}

// Guards against a relation and an xor term of two relations kept apart
// when the relation decides one half.
TEST_F(Connectives, RelationsAgainstXorTerms) {
    ExpectRows({
        {"(x>1 xor y>1) and x<0", "(#75 (#71 x 0) (#72 y 1))", "(#75 (#71 x 0) (#72 y 1))"},
        {"(x>1 xor y>1) or x" CT_LE "1", "(#76 (#73 x 1) (#73 y 1))", "(#76 (#73 x 1) (#73 y 1))"},
    });
}

// Guards the pair removal of the xor lists: equal pairs vanish, and each
// complementary pair is counted once.
TEST_F(Connectives, PairRemoval) {
    alg_expr_node* list = N(TAG_LIST, {Sym("a"), N(TAG_NOT, {Sym("b")}), Sym("a"), Sym("b"), Sym("c")});
    EXPECT_EQ(alg_dup_opp_remove_list(&list), 1);
    EXPECT_EQ(TextFree(list), "(list c)");
    alg_expr_node* xors = N(TAG_LIST, {N(TAG_XOR, {Sym("a"), Sym("b")}), N(TAG_XOR, {Sym("a"), N(TAG_NOT, {Sym("b")})})});
    EXPECT_EQ(alg_opposite_check(xors), 1);
    alg_delete(xors);
    alg_expr_node* dups = N(TAG_LIST, {N(TAG_XOR, {Sym("a"), Sym("b")}),
                                       N(TAG_XOR, {N(TAG_NOT, {Sym("a")}), N(TAG_NOT, {Sym("b")})})});
    EXPECT_EQ(TextFree(alg_dup_remove_list(dups)), "(list (#78 a b))");
}

} // namespace
