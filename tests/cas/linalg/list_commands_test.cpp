#include <gtest/gtest.h>

#include "cas/algebra/CalcText.h"
#include "cas/support/EntryFixture.h"
#include "system/SetupFlags.h"

using ListCommandsTest = EntryTest;

// Guards the order of sortA and sortD, exact ordering of close values, and
// the refusals: non-real and undefined elements, nested lists.
TEST_F(ListCommandsTest, Sorting) {
    ExpectRows({
        {"sortA({3,1,2})", "(list 1 2 3)", "(list 1 2 3)"},
        {"sortD({3,1,2})", "(list 3 2 1)", "(list 3 2 1)"},
        {"sortA({})", "(list)", "(list)"},
        {"sortA({1/3,3/10})", "(list 3/10 1/3)", "(list 3/10 1/3)"},
        {"sortD({-" CT_INF ",2," CT_INF "})", "(list (inf 1) 2 (inf -1))", "(list (inf 1) 2 (inf -1))"},
        {"sortA({2,x})", "error 16", "error 16"},
        {"sortA({1,{2}})", "error 43", "error 43"},
        {"sortA({1,x=2})", "error 43", "error 43"},
        {"sortA(5)", "error 43", "error 43"},
    });
}

// Guards subList's 1-based inclusive range and every refusal of a position.
TEST_F(ListCommandsTest, SubList) {
    ExpectRows({
        {"subList({a,b,c,d})", "(list a b c d)", "(list a b c d)"},
        {"subList({a,b,c,d},2)", "(list b c d)", "(list b c d)"},
        {"subList({a,b,c,d},2,3)", "(list b c)", "(list b c)"},
        {"subList({a,b,c,d},4,4)", "(list d)", "(list d)"},
        {"subList({a,b,c,d},2.,3.)", "(list b c)", "(list b c)"},
        {"subList({a,b},3)", "error 16", "error 16"},
        {"subList({a,b},2,1)", "error 16", "error 16"},
        {"subList({a,b},0,1)", "error 16", "error 16"},
        {"subList({a,b},-1)", "error 16", "error 16"},
        {"subList({a,b},1.5)", "error 16", "error 16"},
        {"subList({a,b},{1})", "error 43", "error 43"},
        {"subList({},1)", "error 43", "error 43"},
        {"subList({a,b},1,2,3)", "error 45", "error 45"},
    });
}

// Guards the direction of rotate and shift, the default of one place to
// the right, counts beyond the length and the Undefined fill.
TEST_F(ListCommandsTest, RotateAndShift) {
    ExpectRows({
        {"rotate({1,2,3,4})", "(list 4 1 2 3)", "(list 4 1 2 3)"},
        {"rotate({1,2,3,4},1)", "(list 2 3 4 1)", "(list 2 3 4 1)"},
        {"rotate({1,2,3,4},-5)", "(list 4 1 2 3)", "(list 4 1 2 3)"},
        {"rotate({1,2,3},3)", "(list 1 2 3)", "(list 1 2 3)"},
        {"rotate({1,2,3},10^30+1)", "(list 3 1 2)", "(list 3 1 2)"},
        {"rotate({},2)", "(list)", "(list)"},
        {"rotate({1,2},1.5)", "error 16", "error 16"},
        {"rotate({1,2},x=1)", "error 43", "error 43"},
        {"shift({1,2,3})", "(list (#85) 1 2)", "(list (#85) 1 2)"},
        {"shift({1,2,3},2)", "(list 3 (#85) (#85))", "(list 3 (#85) (#85))"},
        {"shift({1,2,3},-3)", "(list (#85) (#85) (#85))", "(list (#85) (#85) (#85))"},
        {"shift({1,2,3},-10^30)", "(list (#85) (#85) (#85))", "(list (#85) (#85) (#85))"},
        {"shift({1,2,3},0)", "(list 1 2 3)", "(list 1 2 3)"},
        {"shift(5,1)", "error 43", "error 43"},
    });
}

// Guards running sums, sums and products with frequencies (zero skipped,
// all zero Undefined, negative or complex refused), differences and
// percentages.
TEST_F(ListCommandsTest, ListArithmetic) {
    ExpectRows({
        {"cuml({1,2,3})", "(list 1 3 6)", "(list 1 3 6)"},
        {"cuml({})", "(list)", "(list)"},
        {"cuml({1,{2}})", "error 43", "error 43"},
        {"sum({1,2,3})", "6", "6"},
        {"sum({1,2},{3,0})", "3", "3"},
        {"sum({1,2},{0,0})", "(#85)", "(#85)"},
        {"sum({1,2},{1,-1})", "error 16", "error 16"},
        {"sum({1,2},{1,2,3})", "error 9", "error 9"},
        {"prod({2,3},{2,1})", "12", "12"},
        {"prod({2})", "2", "2"},
        {"prod({1,2},{1," CT_I "})", "error 17", "error 16"},
        {"\xEE\x78list({1,4,9})", "(list 3 5)", "(list 3 5)"},
        {"percent({1,3})", "(list 25 75)", "(list 25 75)"},
        {"percent({0,0})", "(#85)", "(#85)"},
        {"percent({-1,2})", "error 16", "error 16"},
    });
}

// Guards seq by its paths: integer steps both ways, exact rational steps,
// symbolic bounds, and the refusals, among them a result longer than a
// list can hold.
TEST_F(ListCommandsTest, Seq) {
    ExpectRows({
        {"seq(x^2,x,1,3)", "(list 1 4 9)", "(list 1 4 9)"},
        {"seq(x,x,5,1,-2)", "(list 5 3 1)", "(list 5 3 1)"},
        {"seq(x,x,1,3,5)", "(list 1)", "(list 1)"},
        {"seq(x,x,0,1,1/4)", "(list 0 1/4 1/2 3/4 1)", "(list 0 1/4 1/2 3/4 1)"},
        {"seq(x,x,a,a+2)", "(list a (+ 1 a) (+ 2 a))", "(list a (+ 1 a) (+ 2 a))"},
        {"seq(x,x,1,5,-1)", "error 16", "error 16"},
        {"seq(x,x,1,2,0)", "error 16", "error 16"},
        {"seq(x,2,1,3)", "error 43", "error 43"},
        {"seq(x,x,1,{3})", "error 43", "error 43"},
        {"seq(x,x,0,1,10^(-6))", "error 4", "error 4"},
        {"seq(x,x,0,10^6)", "error 4", "error 4"},
    });
}

// Guards polyEval's order of coefficients, the default variable, the
// one-coefficient list form and the refused value.
TEST_F(ListCommandsTest, PolyEval) {
    ExpectRows({
        {"polyEval({1,2,3},2)", "11", "11"},
        {"polyEval({1,0})", "x", "x"},
        {"polyEval({5},{1,2,3})", "(list 5 5 5)", "(list 5 5 5)"},
        {"polyEval({1,2},{})", "error 43", "error 43"},
        {"polyEval({1,{2}},3)", "error 43", "error 43"},
    });
}
