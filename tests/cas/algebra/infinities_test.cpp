#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/Infinities.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/support/EntryFixture.h"

using namespace castest;

class InfinitiesTest : public EntryTest {
protected:
    static alg_expr_node* Dir(alg_expr_node* d) { return alg_create_unary_number(TAG_INFINITY, d); }
    static alg_expr_node* Pow(alg_expr_node* b, alg_expr_node* e) { return N(TAG_POWER, {b, e}); }
};

// Guards the powers with a zero base: 0^0 and 0 to an imaginary power are
// undefined (shown as the Undefined value), a negative exponent gives the
// unsigned infinity (which a result shows as Undefined too), a symbolic one
// stays.
TEST_F(InfinitiesTest, ZeroBase) {
    ExpectRows({
        {"1/0", "(#85)", "(#85)"},
        {"0^0", "(#85)", "(#85)"},
        {"0^" CT_PI, "0", "0"},
        {"0^(-" CT_PI ")", "(#85)", "(#85)"},
        {"0^x", "(^ 0 x)", "(^ 0 x)"},
        {"0^(2+3" CT_I ")", "error 17", "0"},
        {"0^(3" CT_I ")", "error 17", "(#85)"},
    });
}

// Guards sums and products with infinities, and the indeterminate forms
// infinity^0 and 1^infinity, which give 1 and raise the flag that series
// expansion reads.
TEST_F(InfinitiesTest, InfiniteBasesAndExponents) {
    ExpectRows({
        {CT_INF "-" CT_INF, "(#85)", "(#85)"},
        {CT_INF "^" CT_INF, "(inf 1)", "(inf 1)"},
        {"(-" CT_INF ")^" CT_INF, "(#85)", "(#85)"},
        {CT_INF "^(-2)", "0", "0"},
        {"(-" CT_INF ")^3", "(inf -1)", "(inf -1)"},
        {"(-" CT_INF ")^2", "(inf 1)", "(inf 1)"},
        {"2^" CT_INF, "(inf 1)", "(inf 1)"},
        {"(1/2)^" CT_INF, "0", "0"},
        {"(-2)^" CT_INF, "(#85)", "(#85)"},
        {"(-1/2)^" CT_INF, "0", "0"},
        {"2^(-" CT_INF ")", "0", "0"},
        {"(1/2)^(-" CT_INF ")", "(inf 1)", "(inf 1)"},
        {"x^" CT_INF, "(#85)", "(#85)"},
        {CT_INF "^x", "(^ (inf 1) x)", "(^ (inf 1) x)"},
    });
    set_warning_number(0);
    EXPECT_EQ(TextFree(alg_evaluate(Pow(alg_infinity(), Int("0")))), "1");
    EXPECT_EQ(get_warning_number(), 1);
    set_warning_number(0);
    EXPECT_EQ(TextFree(alg_evaluate(Pow(Int("1"), alg_infinity()))), "1");
    EXPECT_EQ(get_warning_number(), 1);
    set_warning_number(0);
    EXPECT_EQ(TextFree(alg_evaluate(Pow(Int("2"), Int("3")))), "8");
    EXPECT_EQ(get_warning_number(), 0);
}

// Guards the complex directions of the power tables.
TEST_F(InfinitiesTest, ComplexDirections) {
    struct Case {
        alg_expr_node* power;
        const char* result;
    };
    const Case cases[] = {
        {Pow(alg_infinity(), Cx(Int("2"), Int("3"))), "(inf 0)"},
        {Pow(alg_infinity(), Cx(Int("0"), Int("3"))), "(err 251)"},
        {Pow(alg_infinity(), Cx(Int("-2"), Int("3"))), "0"},
        // Base of direction -1 to the infinity of direction 1+i: row Im c = 1.
        {Pow(alg_minus_infinity(), Dir(Cx(Int("1"), Int("1")))), "0"},
        {Pow(Dir(Cx(Int("0"), Int("-1"))), Dir(Cx(Int("1"), Int("1")))), "(inf 0)"},
        {Pow(Dir(Cx(Int("0"), Int("1"))), Dir(Cx(Int("1"), Int("-1")))), "(inf 0)"},
        // A finite base to the infinity of direction i and -i.
        {Pow(Int("2"), Dir(Cx(Int("0"), Int("1")))), "(err 251)"},
        {Pow(Int("-2"), Dir(Cx(Int("0"), Int("1")))), "0"},
        {Pow(Cx(Int("0"), Int("2")), Dir(Cx(Int("0"), Int("1")))), "0"},
        {Pow(Cx(Int("0"), Int("-2")), Dir(Cx(Int("0"), Int("1")))), "(inf 1)"},
        {Pow(Cx(Int("1"), Int("1")), Dir(Cx(Int("0"), Int("1")))), "0"},
        {Pow(Int("-1"), Dir(Cx(Int("0"), Int("-1")))), "(inf 1)"},
        {Pow(Int("-3"), Dir(Cx(Int("0"), Int("-1")))), "(inf 0)"},
        {Pow(Cx(Int("1"), Int("-1")), Dir(Cx(Int("0"), Int("-1")))), "0"},
        // Another complex direction: |B| against 1 and the quadrant.
        {Pow(Rat("-1", "2"), Dir(Cx(Int("1"), Int("1")))), "0"},
        {Pow(Int("-2"), Dir(Cx(Int("1"), Int("-1")))), "(inf 0)"},
        {Pow(Int("3"), Dir(Cx(Int("1"), Int("1")))), "(err 251)"},
    };
    for (const Case& c : cases) {
        alg_expr_node* p = c.power;
        const bool infiniteBase = p->first->tag == TAG_INFINITY;
        const std::string before = Text(p);
        alg_expr_node* r = infiniteBase ? alg_infinity_to_expression(p) : alg_expression_to_infinity(p);
        EXPECT_EQ(TextFree(r), c.result) << before;
    }
}

// Guards the solver's exception: a symbolic base under the unsigned infinity
// stays for the solver, and is undefined elsewhere.
TEST_F(InfinitiesTest, SymbolicBaseWhileSolving) {
    EXPECT_EQ(TextFree(alg_expression_to_infinity(Pow(Sym("x"), alg_null_infinity()))), "(err 251)");
    set_inside_solve();
    EXPECT_EQ(TextFree(alg_expression_to_infinity(Pow(Sym("x"), alg_null_infinity()))), "(^ x (inf 0))");
    EXPECT_EQ(TextFree(alg_expression_to_infinity(Pow(Sym("x"), alg_infinity()))), "(^ x (inf 1))");
    clear_inside_solve();
}
