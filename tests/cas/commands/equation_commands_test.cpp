#include <gtest/gtest.h>

#include "LinearEntry.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"

namespace {

class EquationCommands : public LinearEntryTest {};

TEST_F(EquationCommands, SidesAndExchange) {
    ExpectRows({
        {"exchange(x<3)", "3>x"},
        {"getLeft(x+1=3)", "x+1"},
        {"getRight(x+1=3)", "3"},
        {"getLeft(3)", "error 43"},
        {"getLeft(\"a\")", "error 2"},
        {"invert(y=2x+1)", "x=2" LE_TIMES "y+1"},
        {"rewrite(x^2=4)", "x^2-4=0"},
    });
}

TEST_F(EquationCommands, AbsExpandCases) {
    ExpectRows({
        {"absExpand(abs(x-1)=2)", "x-1=2 or x-1=-2"},
        {"absExpand(abs(x)<0)", "No Solution"},
        {"absExpand(abs(x)>-1)", "x=x"},
        {"absExpand(2=abs(x))", "x=2 or x=-2"},
    });
}

// Errors other than FALSE and No Solution come through andConnect as they
// are.
TEST_F(EquationCommands, AndConnect) {
    ExpectRows({
        {"andConnect(x>1,x<3)", "1<x<3"},
        {"andConnect(a<b,b<a)", "No Solution"},
        {"andConnect(a\xEE\x12" "b,b\xEE\x12" "a)", "a\xEE\x12" "b\xEE\x12" "a"},
        {"andConnect(x>1,3)", "error 43"},
    });
}

TEST_F(EquationCommands, GraphTestsWithoutAGraphWindow) {
    ExpectRows({
        {"pxlTest(32768,1)", "error 16"},
        {"pxlTest(1,1)", "error 21"},
        {"pxlTest(1.5,1)", "error 43"},
        {"plotTest(1,2)", "error 21"},
    });
}

TEST_F(EquationCommands, StrToExp) {
    ExpectRows({
        {"strToExp(\"1+2\")", "3"},
        {"strToExp(\"\")", "error 2"},
        {"strToExp(\"strToExp(\\\"1\\\")\")", "error 75"},
    });
    // The limit counts bytes: 15360 two-byte characters fill the buffer.
    std::string wide;
    for (int i = 0; i < 15360; ++i) wide += "\xEE\x05";
    alg_expr_node* r = alg_evaluate_node(alg_create_unary(210, exCreateString(wide.c_str())));
    EXPECT_EQ(castest::Text(r), "(err 4)");
    alg_delete(r);
}

// A stored value that refers to itself stops replace with an error instead
// of recursing without end.
TEST_F(EquationCommands, ReplaceRecallsStoredValues) {
    ASSERT_EQ(Run("2\xEE\x0F" "a"), "2");
    EXPECT_EQ(Run("replace(a+1)"), "3");
    // The store refuses such a value; put it in as a stored document would.
    alg_expr_node* value = alg_create_binary(TAG_PLUS, exCreateSymbol("b"), alg_one());
    alg_expr_node* name = exCreateSymbol("b");
    ASSERT_EQ(store_as_variable(value, name), 0);
    alg_delete(name);
    EXPECT_EQ(Run("replace(b)"), "error 16");
}

TEST_F(EquationCommands, EliminateAndPiecewise) {
    ExpectRows({
        {"eliminate(x+y=3,y,y=2x)", "3" LE_TIMES "x=3"},
        {"eliminate(x+y=3,y,y^2=x)", "error 16"},
        {"piecewise(1<2,a,b)", "a"},
        {"piecewise(x<0,a,b)", "piecewise(x<0,a,b)"},
    });
}

} // namespace

namespace {

class JudgeCommand : public LinearEntryTest {};

// Identical sides and plain values are decided; what stays open is
// Undefined; a list is refused.
TEST_F(JudgeCommand, Decides) {
    ExpectRows({
        {"judge(1<2)", "TRUE"},
        {"judge(x=x)", "TRUE"},
        {"judge(x<x)", "FALSE"},
        {"judge(x^2=1)", "Undefined"},
        {"judge(0)", "FALSE"},
        {"judge(5)", "TRUE"},
        {"judge({1})", "error 43"},
    });
}

// A relation in variables is solved for each of them: true when it holds
// for every value, false when it holds for none, Undefined otherwise.
TEST_F(JudgeCommand, DecidesBySolving) {
    ExpectRows({
        {"judge(x^2+1>0)", "TRUE"},
        {"judge(x^2<0)", "FALSE"},
        {"judge(x^2+1=0)", "FALSE"},
        {"judge(x\xEE\x11x+1)", "TRUE"},
        {"judge(x+y=y+x)", "TRUE"},
        {"judge((x+1)^2=x^2+2x+1)", "TRUE"},
        {"judge(x>1)", "Undefined"},
        {"judge(x^2+y^2\xEE\x13" "0)", "Undefined"},
    });
}

} // namespace
