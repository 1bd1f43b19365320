/*
 * Builds command calls from a name, an internal code or a tag plus an argument list, and compares
 * the resulting trees as prefix text in which #n is a node's tag number. The builders check the
 * count and kinds of the arguments, fill in defaults and guard bound variables; a refused call
 * yields an error node, 43 for a wrong kind and 45 for a wrong count. Building also changes shared
 * state: names become protected, and the rSolve switch and the polar mode may be set. TearDown
 * puts back the switches for ans insertion and rSolve.
 */
#include <gtest/gtest.h>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/FunctionCalls.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"
#include "core/storage/MCSStore.h"
#include "system/SetupFlags.h"

using namespace castest;

class CallTest : public CasTest {
protected:
    void SetUp() override {
        CasTest::SetUp();
        // A failure here ends SetUp; GoogleTest then skips the test body but still runs TearDown.
        ASSERT_EQ(BMCSInitial(), 0);
        QD_init_system();
        init_algebra_system();
        init_eval_modes();
    }
    void TearDown() override {
        // Tests change both switches; left off, ans insertion would turn a bare sin in a later
        // test into an error.
        set_auto_insert_ans(1);
        set_rsolve_system_ok(0);
        // Torn down in reverse order of SetUp: the store block was set up first and is freed after
        // this.
        QD_destroy_system();
        BMCSFreeBlock();
        CasTest::TearDown();
    }
    // The parser's argument list.
    static alg_expr_node* Args(std::initializer_list<alg_expr_node*> ops) { return N(86, ops); }
    static alg_expr_node* Pow(alg_expr_node* b, alg_expr_node* e) { return N(TAG_POWER, {b, e}); }
    // Prints and frees the built tree; args is handed over and not freed here.
    static std::string ByName(const char* name, alg_expr_node* args) {
        return TextFree(alg_function_from_name(name, args));
    }
};

TEST_F(CallTest, DerivativesGetTheirDefaultsAndKeepTheVariable) {
    // With the variable and the order left out, x and 1 are filled in. #116 wraps the body and
    // #117 the whole, each naming the bound variable.
    EXPECT_EQ(ByName("diff", Args({Pow(Sym("x"), Int("3"))})), "(#117 (#34 (#116 (^ x 3) x) x 1) x)");
    EXPECT_EQ(ByName("diff", Args({Pow(Sym("x"), Int("3")), Sym("x"), Int("2"), Int("1")})),
              "(#117 (#34 (#116 (^ x 3) x) x 2 1) x)");
    // A number in the variable's place and a list in the order's place are wrong kinds; five
    // arguments are a wrong count.
    EXPECT_EQ(ByName("diff", Args({Sym("f"), Int("3")})), "(err 43)");
    EXPECT_EQ(ByName("diff", Args({Sym("f"), Sym("x"), N(TAG_LIST, {Int("1")})})), "(err 43)");
    EXPECT_EQ(ByName("diff", Args({Sym("f"), Sym("x"), Int("1"), Int("2"), Int("3")})), "(err 45)");
    // The variable of the wrapper is final, so evaluation never recalls it.
    alg_expr_node* d = alg_function_from_name("diff", Args({Pow(Sym("x"), Int("3"))}));
    EXPECT_TRUE(alg_is_final(d->rest->operand));
    alg_delete(d);
    // The derivative of an indefinite integral in the same variable collapses.
    alg_expr_node* inner = alg_function_from_tag_and_args_with_default(TAG_INTEGRAL, Args({Sym("g"), Sym("x")}), 1);
    // Text rather than TextFree, since inner becomes an argument of the next call.
    EXPECT_EQ(Text(inner), "(#117 (#35 (#116 g x) x) x)");
    EXPECT_EQ(ByName("diff", Args({inner, Sym("x")})), "g");
    // Other operators with a bound variable.
    EXPECT_EQ(ByName("taylor", Args({Sym("f"), Sym("x"), Int("3")})), "(#117 (#37 (#116 f x) x 3 0) x)");
    // Three arguments are enough for lim, but 2 cannot be its variable; the sum after it lacks its
    // upper bound.
    EXPECT_EQ(ByName("lim", Args({Sym("f"), Int("2"), Int("3")})), "(err 43)");
    EXPECT_EQ(TextFree(alg_function_from_tag_and_args_with_default(TAG_SUM_RANGE, Args({Sym("f"), Sym("k"), Int("1")}), 1)),
              "(err 45)");
}

TEST_F(CallTest, SolveProtectsItsVariables) {
    // A function and not a tree, because each ByName call uses up the equation it is given.
    auto eq = [] { return N(TAG_EQUAL, {Pow(Sym("x"), Int("2")), Int("1")}); };
    EXPECT_EQ(ByName("solve", Args({eq(), Sym("x"), Int("1"), Int("2")})), "(err 45)");
    EXPECT_EQ(ByName("solve", Args({eq(), N(TAG_LIST, {})})), "(err 43)");
    EXPECT_EQ(ByName("solve", Args({eq(), Int("2")})), "(err 43)");
    EXPECT_EQ(ByName("solve", Args({eq(), N(TAG_LIST, {Sym("x"), Sym("y")})})), "(#66 (#70 (^ x 2) 1) (list x y))");
    // The tree above has no #116 or #117 wrapper; solve protects the names themselves, here both
    // members of the list.
    EXPECT_EQ(alg_check_string_protection("x"), 1);
    EXPECT_EQ(alg_check_string_protection("y"), 1);
    EXPECT_EQ(ByName("solve", Args({eq()})), "(#66 (#70 (^ x 2) 1) x)");
}

TEST_F(CallTest, ApplicationFunctions) {
    struct Case {
        const char* name;
        std::vector<const char*> args;  // integers, or symbols when not numeric
        const char* expected;
    };
    // The first character decides: a digit or a minus sign gives an integer, anything else a
    // symbol.
    auto arg = [](const char* a) { return (a[0] >= '0' && a[0] <= '9') || a[0] == '-' ? Int(a) : Sym(a); };
    // The two numbers after #239 select the function, and the list holds its completed arguments.
    // Defaults go where the function expects them: normCDf(a, b) gains 1 and 0 at the end, while
    // cmpdPV(n, i, pmt, fv) gets 0 in the place that cmpdN fills with pv, and 1 and 1 at the end.
    // NORMPDF and normPDf give the same tree, as case does not matter. cashNPV keeps the cash
    // flows outside the list.
    const Case cases[] = {
        {"normCDf", {"a", "b"}, "(#239 98 6 (list a b 1 0))"},
        {"normCDf", {"a", "b", "m"}, "(#239 98 6 (list a b m 0))"},
        {"NORMPDF", {"1"}, "(#239 98 8 (list 1 1 0))"},
        {"normPDf", {"1"}, "(#239 98 8 (list 1 1 0))"},
        {"chiCDf", {"a", "b", "k"}, "(#239 98 0 (list a b k))"},
        {"cmpdPV", {"n", "i", "pmt", "fv"}, "(#239 1 2 (list n i 0 pmt fv 1 1))"},
        {"cmpdN", {"i", "pv", "pmt", "fv", "p", "c"}, "(#239 1 0 (list 0 i pv pmt fv p c))"},
        {"cmpdPV", {"n", "i", "pmt"}, "(err 45)"},
        {"cashNPV", {"r", "cf"}, "(#239 2 0 (list r) cf)"},
        {"cashIRR", {"cf"}, "(#239 2 1 (list 0) cf)"},
        {"amortBal", {"a", "b", "c", "d", "e"}, "(#239 3 0 (list a b c d e 1 1))"},
        {"priceSell", {"c", "m"}, "(#239 5 1 (list c 0 m))"},
        {"simpInt", {"a", "b"}, "(err 45)"},
        {"bondPriceTerm", {"a", "b", "c", "d"}, "(#239 16 2 (list 1 1 1999 1 1 2000 a b c d))"},
        {"iGcd", {"12", "18"}, "(#235 1 (list 12 18))"},
    };
    for (const Case& c : cases) {
        alg_expr_node* args = Args({});
        for (const char* a : c.args) alg_append(args, arg(a));
        EXPECT_EQ(ByName(c.name, args), c.expected) << c.name;
    }
    EXPECT_EQ(ByName("isPrime", Args({Int("7")})), "(#235 3 (list 7))");
    // invNormCDf(0.3): the tail 1 and 0, then "L" in front.
    EXPECT_EQ(ByName("invNormCDf", Args({Real("0.3")})), "(#239 99 6 (list \"L\" 3E-1 1 0))");
    // The same by code.
    EXPECT_EQ(TextFree(alg_function_from_internal(0xE0CA, Args({Sym("a"), Sym("b")}))), "(#239 98 6 (list a b 1 0))");
    // Without arguments the application function works on ans.
    EXPECT_EQ(ByName("normPDf", nullptr), "(#239 98 8 (list (#43) 1 0))");
    // iMod keeps a numeric first argument unevaluated.
    EXPECT_EQ(ByName("iMod", Args({Pow(Int("2"), Int("100")), Int("7")})), "(#235 0 (list (^ (#89 2) 100) 7))");
}

TEST_F(CallTest, NamesThatAreNoCommandsAndBareCommands) {
    // A user-function call over the name as typed; the function is final.
    alg_expr_node* call = alg_function_from_name("Foo", Args({Sym("x")}));
    EXPECT_EQ(Text(call), "(#255 Foo (list x))");
    EXPECT_TRUE(alg_is_final(call->first));
    alg_delete(call);
    // A bare user function gets an empty list, unlike the bare sin below, which gets ans, the node
    // #43.
    EXPECT_EQ(ByName("g", nullptr), "(#255 g (list))");
    // Commands without arguments.
    alg_expr_node* r = alg_function_from_name("rand", nullptr);
    // rand is complete without arguments, so no ans is inserted.
    EXPECT_EQ(r->tag, TAG_RAND);
    EXPECT_EQ(r->count, 0);
    alg_delete(r);
    EXPECT_EQ(ByName("sin", nullptr), "(#21 (#43))");
    EXPECT_EQ(ByName("SIN", Args({Sym("t")})), "(#21 t)");
    EXPECT_EQ(ByName("sin", Args({Sym("a"), Sym("b")})), "(err 45)");
    // By code: sin, and the missing argument without ans insertion.
    EXPECT_EQ(TextFree(alg_function_from_internal(0xE04C, nullptr)), "(#21 (#43))");
    set_auto_insert_ans(0);
    // The error takes the argument's place inside sin, whereas a wrong count replaces the whole
    // call.
    EXPECT_EQ(TextFree(alg_function_from_internal(0xE04C, nullptr)), "(#21 (err 45))");
}

TEST_F(CallTest, CountsAndKindsOfOtherCommands) {
    // With flag 1 counts are checked and defaults filled in; with 0, sin keeps two operands that
    // it would otherwise refuse.
    const auto check = [](uint8_t tag, std::initializer_list<alg_expr_node*> ops, int flag) {
        alg_expr_node* n = alg_create_tagged(86, 0);
        for (alg_expr_node* op : ops) alg_append(n, op);
        return TextFree(alg_function_from_tag_and_args_with_default(tag, n, flag));
    };
    EXPECT_EQ(check(TAG_LOG, {Sym("a"), Sym("b")}, 1), "(#20 a b)");
    EXPECT_EQ(check(TAG_LOG, {Sym("a"), Sym("b"), Sym("c")}, 1), "(err 45)");
    EXPECT_EQ(check(TAG_GCD, {Sym("a")}, 1), "(err 45)");
    EXPECT_EQ(check(TAG_SIN, {Sym("a"), Sym("b")}, 0), "(#21 a b)");  // no default count rule
    EXPECT_EQ(check(TAG_COLLECT, {Sym("p")}, 1), "(#57 p x)");
    // The expand node is dropped, and its operand p becomes the operand of factor.
    EXPECT_EQ(check(TAG_FACTOR, {N(TAG_EXPAND, {Sym("p")})}, 1), "(#62 p)");
    // #89 holds the numeric base so that 3^40 reaches mod as a power; the symbolic base after it
    // gets no such mark.
    EXPECT_EQ(check(TAG_MOD, {Pow(Int("3"), Int("40")), Int("7")}, 1), "(#115 (^ (#89 3) 40) 7)");
    EXPECT_EQ(check(TAG_MOD, {Pow(Sym("a"), Int("40")), Int("7")}, 1), "(#115 (^ a 40) 7)");
    // Both default variables are protected: the list of x and y appears in the two wrappers, its
    // members as separate operands.
    EXPECT_EQ(check(TAG_INVERT, {Sym("e")}, 1), "(#117 (#114 (#116 e (list x y)) x y) (list x y))");
    EXPECT_EQ(check(TAG_LU, {Sym("m"), Sym("l"), Int("1")}, 1), "(err 43)");
    // The store arrow needs a symbol or an element as its target.
    EXPECT_EQ(check(TAG_STORE, {Int("1"), Sym("a")}, 1), "(#236 1 a)");
    EXPECT_EQ(check(TAG_STORE, {Int("1"), N(TAG_USERFUNC, {Sym("f"), N(TAG_LIST, {Sym("x")})})}, 1), "(err 43)");
    EXPECT_EQ(check(TAG_STORE, {Int("1"), Int("2")}, 1), "(err 43)");
    // An element protects its base; a with-operator is built from its parts.
    EXPECT_EQ(check(TAG_ELEMENT, {Sym("m"), Int("1")}, 1), "(#166 m 1)");
    EXPECT_EQ(alg_check_string_protection("m"), 1);
    // The left side of the equation, k, becomes the bound variable.
    EXPECT_EQ(check(TAG_WITH, {Sym("e"), N(TAG_EQUAL, {Sym("k"), Int("2")})}, 1),
              "(#117 (#79 (#116 e k) (#70 k 2)) k)");
    EXPECT_EQ(check(TAG_FMIN, {Sym("f")}, 1), "(#199 f x)");
    EXPECT_EQ(check(TAG_RAND, {Int("1")}, 1), "(err 45)");
    // re, im and arg ask for the polar form of complex results.
    set_complex_r_theta_mode(0);
    EXPECT_EQ(check(TAG_RE, {Sym("z")}, 1), "(#171 z)");
    // The mode was set to 0 just before, so the 2 comes from building the call to re.
    EXPECT_EQ(get_complex_r_theta_mode(), 2);
}

TEST_F(CallTest, DifferentialEquationsAndRecurrences) {
    // Stands for y' = y, with tag 93 marking the derivative.
    auto ode = [] { return N(TAG_EQUAL, {N(TAG_DERIV1_MARK, {Sym("y")}), Sym("y")}); };
    EXPECT_EQ(TextFree(alg_function_from_tag_and_args_with_default(96, Args({ode(), Sym("x"), Sym("y")}), 1)),
              "(#96 (#70 (#93 y) y) x y)");
    EXPECT_EQ(alg_check_string_protection("x"), 1);
    EXPECT_EQ(TextFree(alg_function_from_tag_and_args_with_default(96, Args({ode(), Int("1"), Sym("y")}), 1)),
              "(err 43)");
    // Leaving out the dependent variable is a wrong count; the 1 above was a wrong kind for the
    // independent one.
    EXPECT_EQ(TextFree(alg_function_from_tag_and_args_with_default(96, Args({ode(), Sym("x")}), 1)), "(err 45)");
    // A system needs a list of as many symbols.
    EXPECT_EQ(TextFree(alg_function_from_tag_and_args_with_default(
                  96, Args({N(TAG_LIST, {ode(), ode()}), Sym("x"), N(TAG_LIST, {Sym("y")})}), 1)),
              "(err 45)");
    // Its members are equations or expressions (read as = 0 by the
    // command); another relation is refused.
    EXPECT_EQ(TextFree(alg_function_from_tag_and_args_with_default(
                  96, Args({N(TAG_LIST, {ode(), Sym("q")}), Sym("x"), N(TAG_LIST, {Sym("y"), Sym("z")})}), 1)),
              "(#96 (list (#70 (#93 y) y) q) x (list y z))");
    // The relation q < y is refused by kind, where the plain q above passed.
    EXPECT_EQ(TextFree(alg_function_from_tag_and_args_with_default(
                  96, Args({N(TAG_LIST, {ode(), N(TAG_LESS, {Sym("q"), Sym("y")})}), Sym("x"),
                            N(TAG_LIST, {Sym("y"), Sym("z")})}), 1)),
              "(err 43)");
    // rSolve: two lists of two equations make a system.
    auto rec = [] { return N(TAG_EQUAL, {Sym("a"), Sym("b")}); };
    EXPECT_EQ(TextFree(alg_function_from_tag_and_args_with_default(
                  197, Args({N(TAG_LIST, {rec(), rec()}), N(TAG_LIST, {rec(), rec()})}), 1)),
              "(#197 (list (#70 a b) (#70 a b)) (list (#70 a b) (#70 a b)))");
    EXPECT_EQ(get_rsolve_system_ok(), 1);
    // n is protected although no argument names it.
    EXPECT_EQ(alg_check_string_protection("n"), 1);
    EXPECT_EQ(TextFree(alg_function_from_tag_and_args_with_default(197, Args({rec(), Sym("q")}), 1)), "(err 43)");
    // A single recurrence sets the switch too; a refused call does not.
    set_rsolve_system_ok(0);
    // The switch is what matters here, so the error node is deleted unread.
    alg_delete(alg_function_from_tag_and_args_with_default(197, Args({rec(), Sym("q")}), 1));
    EXPECT_EQ(get_rsolve_system_ok(), 0);
    EXPECT_EQ(TextFree(alg_function_from_tag_and_args_with_default(197, Args({rec(), rec()}), 1)),
              "(#197 (#70 a b) (#70 a b))");
    EXPECT_EQ(get_rsolve_system_ok(), 1);
}
