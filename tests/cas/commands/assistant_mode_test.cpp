#include <gtest/gtest.h>

#include "LinearEntry.h"
#include "cas/algebra/Builders.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"

namespace {

class AssistantMode : public LinearEntryTest {
protected:
    void SetUp() override {
        LinearEntryTest::SetUp();
        SetAssistant(true);
    }
};

// Numbers, products and quotients stay as written; a quotient of integers
// is an unreduced fraction.
TEST_F(AssistantMode, KeepsTheExpressionAsWritten) {
    ExpectRows({
        {"1+2", "1+2"},
        {"4/6", "4/6"},
        {"2*3", "2" LE_TIMES "3"},
        {"x*x", "x" LE_TIMES "x"},
        {"x/y", "x/y"},
        {"-(x<1)", "-x>-1"},
    });
}

// Sums, products and powers go through both sides of a relation, with the
// sign rules that keep an inequality true.
TEST_F(AssistantMode, CarriesOperationsThroughRelations) {
    ExpectRows({
        {"(x=2)+3", "x+3=2+3"},
        {"(x<2)+(y>1)", "x+1<2+y"},
        {"(x<1)+(2>y)", "x+y<1+2"},
        {"(x\xEE\x12" "1)+(y<2)", "x+y<1+2"},
        {"(x<2)*(-3)", "x" LE_TIMES "(-3)>2" LE_TIMES "(-3)"},
        {"(x<2)*0", "x" LE_TIMES "0=2" LE_TIMES "0"},
        {"(x" LE_NE "1)*2", "x" LE_TIMES "2" LE_NE "1" LE_TIMES "2"},
        {"(a=b)^2", "a^2=b^2"},
        {"2^(a=b)", "2^a=2^b"},
        {"ln(x" LE_NE "1)", "ln(x)" LE_NE "ln(1)"},
        {"log(10,x)", "log(x)"},
    });
}

// Combinations that cannot be carried through are error nodes; malformed
// containers are fatal.
TEST_F(AssistantMode, RefusesWhatCannotBeCarriedThrough) {
    ExpectRows({
        {"(x" LE_NE "1)+(y" LE_NE "2)", "error 43"},
        {"(x<2)*a", "error 43"},
        {"sin(x" LE_NE "1)", "error 43"},
        {"(x<2)*(y<3)", "error 43"},
        {"{1,2}+{3,4,5}", "error 9"},
        {"{}+1", "error 43"},
        {"[[1,2]]^2", "error 9"},
    });
}

// expand multiplies out without collecting; simplify gives an ordinary
// result; variables keep their names outside commands.
TEST_F(AssistantMode, CommandsStillWork) {
    ExpectRows({
        {"expand((a+b)^3)", "a^3+3" LE_TIMES "a^2" LE_TIMES "b+3" LE_TIMES "a" LE_TIMES "b^2+b^3"},
        {"simplify(x+x)", "2" LE_TIMES "x"},
        {"completeSqr(x^2+4x+1,x)", "(x+2)^2-3"},
    });
    SetAssistant(false);
    ASSERT_EQ(Run("5\xEE\x0Fx"), "5");
    SetAssistant(true);
    EXPECT_EQ(Run("x+1"), "x+1");
    EXPECT_EQ(Run("simplify(x+1)"), "6");
}

} // namespace

namespace {

class ZeroDenominator : public LinearEntryTest {};

// A fraction n/0 that the assistant mode kept as written becomes the
// unsigned infinity (printed Undefined) when ordinary arithmetic meets it
// later, never a division by zero.
TEST_F(ZeroDenominator, IsUndefinedInLaterArithmetic) {
    for (uint8_t tag : {TAG_PLUS, TAG_TIMES, TAG_POWER}) {
        alg_expr_node* q = create_divide(alg_one(), alg_zero());
        alg_expr_node* r = alg_evaluate(alg_create_binary(tag, q, alg_two()));
        EXPECT_EQ(castest::Text(r), "(inf 0)") << int(tag);
        alg_delete(r);
    }
    alg_expr_node* r = alg_evaluate(create_divide(alg_num(3), alg_zero()));
    EXPECT_EQ(castest::Text(r), "(inf 0)");
    alg_delete(r);
}

} // namespace
