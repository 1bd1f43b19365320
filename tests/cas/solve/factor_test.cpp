#include <gtest/gtest.h>

#include <cstdio>

#include "cas/kernel/BigInt.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/ModularIntegers.h"
#include "cas/linalg/SmallPrimes.h"
#include "cas/solve/Berlekamp.h"
#include "cas/solve/DecimalFactors.h"
#include "cas/kernel/Approximation.h"
#include "cas/solve/FactorDriver.h"
#include "cas/solve/FactorLite.h"
#include "cas/solve/RadicalFactors.h"
#include "cas/solve/IntegerCoefficientLists.h"
#include "cas/solve/UnivariateFactor.h"
#include "cas/support/EntryFixture.h"
#include "core/SystemHooks.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"

namespace {

class Factor : public EntryTest {
protected:
    struct Same {
        const char* input;
        const char* result;
    };
    // Each input's result compared, as a tree, with the evaluated result text.
    static void ExpectSame(std::initializer_list<Same> rows, Mode mode = RealMode) {
        for (const Same& r : rows) EXPECT_EQ(Entry(r.input, mode), Entry(r.result, mode)) << r.input;
    }

    // An integer coefficient list from dense coefficients, highest first.
    static alg_expr_node* List(std::initializer_list<int> highestFirst) {
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        int e = static_cast<int>(highestFirst.size()) - 1;
        for (int c : highestFirst) {
            if (c) list = alg_cl_set_coefficient(list, static_cast<int16_t>(e), ip_integer_from_long(c));
            --e;
        }
        return list;
    }
    // A function of one evaluated expression (consumed) and x, compared as a
    // tree with the evaluated result.
    static void ExpectCall(alg_expr_node* (*f)(alg_expr_node*, const alg_expr_node*), const char* input, const char* result) {
        alg_expr_node* x = castest::Sym("x");
        EXPECT_EQ(castest::TextFree(alg_evaluate(f(EvalText(input), x))), castest::TextFree(EvalText(result))) << input;
        alg_delete(x);
    }
    static std::string ListText(alg_expr_node* list) {
        std::string s = castest::Text(list);
        alg_delete(list);
        return s;
    }
};

// Guards against 16-bit residue products: above 181 they wrapped.
TEST_F(Factor, ShortResiduesUseWideProducts) {
    EXPECT_EQ(short_mod_multiply(32748, 32748, 32749), 1);
    EXPECT_EQ(short_mod_multiply(200, 200, 211), 40000 % 211);
    EXPECT_EQ(short_mod_invert(3, 7), 5);
    EXPECT_EQ(short_mod_invert(0, 7), 0);
    EXPECT_EQ(short_mod_subtract(1, 5, 7), 3);
    EXPECT_EQ(short_mod(-1, 7), 6);
    EXPECT_EQ(alg_short_prime(0), 2);
    EXPECT_EQ(alg_short_prime(1), 3);
    EXPECT_EQ(alg_short_prime(ALG_SHORT_PRIME_COUNT - 1), 32749);
    EXPECT_EQ(alg_short_prime(ALG_SHORT_PRIME_COUNT), 0);
}

// Guards against wrong modular factors: the irreducible stays whole, a split
// keeps the quotient in place with the gcd after it.
TEST_F(Factor, BerlekampModP) {
    EXPECT_EQ(ListText(alg_cl_sp_berlekamp(List({1, 0, 1}), ip_integer_from_byte(3))), ListText(alg_create_unary(TAG_LIST, List({1, 0, 1}))));
    alg_expr_node* expected = alg_create_binary(TAG_LIST, List({1, 4}), List({1, 1}));
    EXPECT_EQ(ListText(alg_cl_sp_berlekamp(List({1, 0, 4}), ip_integer_from_byte(5))), ListText(expected));
    EXPECT_EQ(ListText(alg_cl_sp_berlekamp(List({1, 2}), ip_integer_from_byte(7))), ListText(alg_create_unary(TAG_LIST, List({1, 2}))));
    // x^4 + 1 splits into two quadratics modulo every odd prime: 211 is past
    // the 16-bit products' reach.
    alg_expr_node* f = alg_cl_sp_berlekamp(List({1, 0, 0, 0, 1}), ip_integer_from_short(211));
    ASSERT_EQ(f->count, 2);
    EXPECT_EQ(ListText(alg_cl_mod(alg_cl_factor_list_product(f), ip_integer_from_short(211))), ListText(List({1, 0, 0, 0, 1})));
}

// Pages of this process in memory, or -1.
long ResidentPages() {
    long size = 0, resident = -1;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = -1;
        std::fclose(f);
    }
    return resident;
}

// Guards the Break of a factoring of a high degree: its matrix of the
// degree's square (72 MB at degree 6000) was made whole before the first
// break test, so the user's Break waited for all of it (seconds at higher
// degrees). Now the rows come as they are worked out: the first test finds
// little more in memory than before, and the break ends the factoring.
TEST_F(Factor, BerlekampBreaksOffBeforeItsWholeMatrix) {
    constexpr int kDegree = 6000;
    const long before = ResidentPages();
    if (before < 0) GTEST_SKIP() << "no page count on this system";
    alg_expr_node* f = alg_create_tagged(TAG_LIST, 0);
    for (int e : {kDegree, 1, 0}) f = alg_cl_set_coefficient(f, static_cast<int16_t>(e), ip_integer_from_byte(1));
    const auto saved = shellHooks().breakRequested;
    const int wasRunning = IsQuandrelRunning();
    SetQuandrelRunning(1);
    SysGlobalSet(kSysBusyPhase, 1);
    static long atFirstTest;
    atFirstTest = -1;
    shellHooks().breakRequested = [] {
        if (atFirstTest < 0) atFirstTest = ResidentPages();
        return true;
    };
    const int code = alg_run_guarded([&] { alg_delete(alg_cl_sp_berlekamp(f, ip_integer_from_byte(3))); });
    shellHooks().breakRequested = saved;
    SetQuandrelRunning(wasRunning);
    SysGlobalSet(kSysBusyPhase, 0);
    SysGlobalSet(kSysBreakSeen, 0);
    EXPECT_EQ(code, 1);
    ASSERT_GE(atFirstTest, 0) << "no break test";
    const long matrixPages = static_cast<long>(kDegree) * kDegree * 2 / 4096;
    EXPECT_LT(atFirstTest - before, matrixPages / 10);
}

// Guards against lost or wrong factors in the integer factor lists.
TEST_F(Factor, UnivariateFactorLists) {
    int changed = -1;
    alg_expr_node* r = alg_cl_univariate_factor(List({1, 0, 0, 0, -1}), 1, &changed);
    EXPECT_EQ(r->count, 3);
    EXPECT_EQ(ListText(alg_cl_factor_list_product(r)), ListText(List({1, 0, 0, 0, -1})));
    r = alg_cl_univariate_factor(List({1, 0, 1}), 1, &changed);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(ListText(r), ListText(alg_create_unary(TAG_LIST, List({1, 0, 1}))));
    r = alg_cl_univariate_factor(List({-1, 0, 1}), 1, &changed);
    ASSERT_EQ(r->count, 3);
    EXPECT_EQ(castest::Text(alg_operand(r, 1)), ListText(List({-1})));
    alg_delete(r);
    r = alg_cl_univariate_factor(List({1, 0, -1, 0}), 1, &changed);
    ASSERT_EQ(r->count, 3);
    EXPECT_EQ(castest::Text(alg_operand(r, 1)), ListText(List({1, 0})));
    alg_delete(r);
}

// Guards against an incomplete list of factors for the images of several-
// variable polynomials: every factor found, also under a negative leading
// coefficient and a content whose primes are not used as moduli.
TEST_F(Factor, CompleteFactorList) {
    struct Row {
        std::initializer_list<int> poly;
        int factors;
        int content;
    };
    const Row rows[] = {
        // -(19x^3-18)(2x^2-3x-3)(2x^3+45x^2+3x+2)
        {{-76, -1596, 2565, 2732, 1797, -2316, -2520, -270, -108}, 3, 3},
        // -(27x^3-2)(26x^2-3x-1)(2x^3+5x^2+x+2)
        {{-1404, -3348, -243, -1084, 437, 72, 88, -14, -4}, 3, 9},
        {{1, 0, 0, 0, -1}, 3, 1},
        {{-54, -135, -27, -50, 10, 2, 4}, 2, 9},
        {{54, 135, 27, 50, -10, -2, -4}, 2, 9},
        {{54, 135, 27, 50, -10, -2, -4}, 2, 1},
        {{1, 0, 1}, 1, 2},
    };
    for (const Row& r : rows) {
        ip_integer* prime = nullptr;
        int exponent = 0;
        alg_expr_node* f = List(r.poly);
        alg_expr_node* list = alg_cl_univariate_factor_list(f, &prime, &exponent, ip_integer_from_long(r.content));
        alg_delete(f);
        ASSERT_EQ(list->tag, TAG_LIST);
        EXPECT_EQ(list->count, r.factors) << castest::Text(list);
        EXPECT_GE(exponent, 2);
        EXPECT_NE(ip_compare_byte(prime, 0), 0);
        ip_delete(prime);
        EXPECT_EQ(ListText(alg_cl_factor_list_product(list)), ListText(List(r.poly)));
    }
}

// Guards against wrong prime factorisations of numbers and their signs.
TEST_F(Factor, Integers) {
    EXPECT_EQ(Entry("factor(12)"), "(#91 (#90 (^ 2 2)) 3)");
    EXPECT_EQ(Entry("factor(-12)"), "(* -1 (#91 (#90 (^ 2 2)) 3))");
    EXPECT_EQ(Entry("factor(0)"), "0");
    EXPECT_EQ(Entry("factor(-7)"), "-7");
    EXPECT_EQ(Entry("factor(1)"), "1");
    EXPECT_EQ(Entry("factor(1000003*1000033)"), "(#91 1000003 1000033)");
}

// Guards against divisors past 2^31 read as negative and a trial division
// that could not end: primes and products on both sides of 2^31 and 2^32,
// and a prime near 2^63, whose square root trial division would take hours
// to reach.
TEST_F(Factor, IntegersPastMachineWords) {
    struct Row {
        const char* input;
        const char* factors;
    };
    const Row rows[] = {
        {"factor(3*2147483659)", "(#91 3 2147483659)"},
        {"factor(2147483629*2147483647)", "(#91 2147483629 2147483647)"},
        {"factor(2147483647^2)", "(#90 (^ 2147483647 2))"},
        {"factor(4294967295)", "(#91 3 5 17 257 65537)"},
        {"factor(4294967311)", "4294967311"},
        {"factor(4294967291*4294967311)", "(#91 4294967291 4294967311)"},
        {"factor(5*4294967291*4294967311)", "(#91 5 4294967291 4294967311)"},
        {"factor(2^64+1)", "(#91 274177 67280421310721)"},
        {"factor(1000000007^2*65537*3)", "(#91 3 65537 (#90 (^ 1000000007 2)))"},
        {"factor(9223372036854775783)", "9223372036854775783"},
    };
    for (const Row& r : rows) EXPECT_EQ(Entry(r.input), r.factors) << r.input;
}

// Guards the order in which a number is taken apart: a rest in machine
// words tested for primality before the small divisors (the strong
// pseudoprimes and Carmichael numbers here must not pass), trial division
// by primes only, and the splitting of rests with two or three factors of
// 9 to 22 digits, which rho alone took minutes for. The factors come out
// smallest first whatever finds them.
TEST_F(Factor, IntegersWithLargeFactors) {
    struct Row {
        const char* input;
        const char* factors;
    };
    const Row rows[] = {
        {"factor(2)", "2"},
        {"factor(-1)", "-1"},
        {"factor(360)", "(#91 (#90 (^ 2 3)) (#90 (^ 3 2)) 5)"},
        {"factor(65521*65537)", "(#91 65521 65537)"},
        {"factor(3^40)", "(#90 (^ 3 40))"},
        {"factor(-(2^61-1)^2)", "(* -1 (#90 (^ 2305843009213693951 2)))"},
        {"factor(1000000007^3)", "(#90 (^ 1000000007 3))"},
        {"factor(2^3*(10^12+39)^2)", "(#91 (#90 (^ 2 3)) (#90 (^ 1000000000039 2)))"},
        {"factor(561)", "(#91 3 11 17)"},
        {"factor(825265)", "(#91 5 7 17 19 73)"},
        {"factor(3215031751)", "(#91 151 751 28351)"},
        {"factor(1009*(2^61-1))", "(#91 1009 2305843009213693951)"},
        {"factor(-43*(2^89-1))", "(* -1 (#91 43 618970019642690137449562111))"},
        {"factor(2^63-25)", "9223372036854775783"},
        {"factor(534439589207*154335349873)", "(#91 154335349873 534439589207)"},
        {"factor(341727233806069*196765774221581)", "(#91 196765774221581 341727233806069)"},
        {"factor(100000000003*100000000019*100000000057)",
         "(#91 100000000003 100000000019 100000000057)"},
        {"factor(7*(10^12+39)*(2^89-1))", "(#91 7 1000000000039 618970019642690137449562111)"},
        {"factor(2^128+1)", "(#91 59649589127497217 5704689200685129054721)"},
    };
    for (const Row& r : rows) EXPECT_EQ(Entry(r.input), r.factors) << r.input;
}

// Guards against wrong or incomplete factorisations in one variable.
TEST_F(Factor, OneVariable) {
    ExpectSame({
        {"factor(x^2-1)", "(x-1)*(x+1)"},
        {"factor(8*x^3+27)", "(2*x+3)*(4*x^2-6*x+9)"},
        {"factor(x^4-1)", "(x-1)*(x+1)*(x^2+1)"},
        {"factor(x^3-x)", "x*(x-1)*(x+1)"},
        {"factor(-x^2+9)", "-(x-3)*(x+3)"},
        {"factor(x^2+1)", "x^2+1"},
        {"factor(2*x^3-5)", "2*x^3-5"},
        {"factor(x^6-4)", "(x^3-2)*(x^3+2)"},
        {"factor(x^15-1)", "(x-1)*(x^2+x+1)*(x^4+x^3+x^2+x+1)*(x^8-x^7+x^5-x^4+x^3-x+1)"},
        {"factor(x^8-256)", "(x-2)*(x+2)*(x^2+4)*(x^4+16)"},
        {"factor(x^9-512)", "(x-2)*(x^2+2*x+4)*(x^6+8*x^3+64)"},
        {"factor(2*x^2+6*x+4)", "2*(x+1)*(x+2)"},
        {"factor(x^4+4)", "(x^2-2*x+2)*(x^2+2*x+2)"},
        {"factor(6*x^2+x-2)", "(2*x-1)*(3*x+2)"},
        {"factor(x^2+2*x+1)", "(x+1)^2"},
        {"factor(x^3-3*x^2+3*x-1)", "(x-1)^3"},
        {"factor(x^4-10*x^2+1)", "x^4-10*x^2+1"},
        {"factor(x^6+x^4-x^2-1)", "(x-1)*(x+1)*(x^2+1)^2"},
    });
}

// Guards against a linear sum taken as irreducible where it has a content
// or a second symbol, and against answers that change when the factoriser
// hands such a sum straight back.
TEST_F(Factor, LinearSumsInOneSymbol) {
    const struct {
        const char* poly;
        bool linear;
    } rows[] = {
        {"x+3", true},      {"2*x-5", true}, {"-x+5", true},  {"6*x+5", true},
        {"6*x+4", false},   {"-3*x-3", false}, {"x+y", false},  {"x^2+1", false},
        {"x+1/2", false},   {"x+1.5", false}, {"x", false},    {"3*x", false},
    };
    for (const auto& row : rows) {
        alg_expr_node* p = EvalText(row.poly);
        const alg_expr_node* x = nullptr;
        EXPECT_EQ(alg_is_primitive_linear(p, &x) != 0, row.linear) << row.poly;
        alg_delete(p);
    }
    const struct {
        const char* input;
        const char* tree;
    } answers[] = {
        {"factor(x+3)", "(+ 3 x)"},
        {"factor(6*x+4)", "(* 2 (+ 2 (* 3 x)))"},
        {"factor(-x-1)", "(+ -1 (* -1 x))"},
        {"rFactor(x-5)", "(+ -5 x)"},
        {"rFactor(2*x-5)", "(* 2 (+ -5/2 x))"},
        {"rFactor(-x+5)", "(+ 5 (* -1 x))"},
        {"simplify((x^2-1)/(x-1))", "(+ 1 x)"},
        {"simplify((x^2-9)/(3-x))", "(+ -3 (* -1 x))"},
    };
    for (const auto& a : answers) {
        EXPECT_EQ(Entry(a.input, RealMode), a.tree) << a.input << " (real)";
        EXPECT_EQ(Entry(a.input, CplxMode), a.tree) << a.input << " (complex)";
    }
}

// Guards against the subset search of the lifting step: binomials whose
// modular images split into many small factors stay whole (the search took
// minutes), and splits with large leading coefficients pass the cheap test
// on the constant terms.
TEST_F(Factor, ManyModularFactors) {
    ExpectSame({
        {"factor(x^40-2)", "x^40-2"},
        {"factor(x^60-2)", "x^60-2"},
        {"factor(x^36-2)", "x^36-2"},
        {"factor(x^32-1)", "(x-1)*(x+1)*(x^2+1)*(x^4+1)*(x^8+1)*(x^16+1)"},
        {"factor(expand((6*x^3+5*x-7)*(35*x^4-11*x+3)*(12*x^2+x+1)))", "(6*x^3+5*x-7)*(35*x^4-11*x+3)*(12*x^2+x+1)"},
        {"factor(expand((x^2+3)*(x^3-2)*(x^4+x+1)*(x^5-x+3)*(x^6+2)))", "(x^2+3)*(x^3-2)*(x^4+x+1)*(x^5-x+3)*(x^6+2)"},
    });
    EXPECT_EQ(Entry("solve(cos(x)^40=2,x)"), Entry("solve(x^2=-1,x)"));
}

// Guards against fractions and powers handled as polynomials.
TEST_F(Factor, QuotientsAndPowers) {
    ExpectSame({
        {"factor((x^2-1)/12)", "(x-1)*(x+1)/12"},
        {"factor(1/(x^2-1))", "1/((x-1)*(x+1))"},
        {"factor({x^2-1,x^2-4})", "{(x-1)*(x+1),(x-2)*(x+2)}"},
        {"factor(x^2-1=0)", "(x-1)*(x+1)=0"},
        {"factor([[x^2-1,x^2-4]])", "[[(x-1)*(x+1),(x-2)*(x+2)]]"},
        {"factor((x^2-1)^(1/3))", "(x-1)^(1/3)*(x+1)^(1/3)"},
        {"factor(x^(3/2)+x^(1/2))", "(x+1)*x^(1/2)"},
        {"factor(sin(x)^2-1)", "(sin(x)-1)*(sin(x)+1)"},
        // A large power of a square is found as such, never expanded.
        {"factor((1+x^2+2x)^3000*(1+y)^2)", "(1+y)^2*(1+x)^6000"},
    });
    // An odd root's exponent goes to every factor; an even one's stays on
    // the product, and an absolute value is factored inside.
    EXPECT_EQ(Entry("factor((x^2-1)^(1/2))"), "(^ (* (+ -1 x) (+ 1 x)) 1/2)");
    EXPECT_EQ(Entry("factor(abs(x^2-1))"), "(#16 (* (+ -1 x) (+ 1 x)))");
}

// Guards the powers of sums every term shares: they are taken out before
// anything is expanded (the first sum, written out, filled the heap and
// ended in Insufficient Memory), with the least exponent among the terms,
// and the rest is factored on its own. A power only some terms hold goes
// the usual way.
TEST_F(Factor, CommonPowersOfSumsFirst) {
    ExpectSame({
        {"factor((1+x^2+2x)^3000+y^2*(1+x^2+2x)^3000+2y*(1+x^2+2x)^3000)", "(1+y)^2*(1+x)^6000"},
        {"factor(a*(x+1)^5000-b*(x+1)^5000)", "(a-b)*(x+1)^5000"},
        {"factor((x+1)^3000*(x+2)+(x+1)^2999*(x+3))", "(x+1)^2999*(x^2+4x+5)"},
        {"factor((x^2-1)^50*y+(x^2-1)^50)", "(x-1)^50*(x+1)^50*(y+1)"},
        {"factor((x+1)*(y+1)^2*a+(x+1)^2*(y+1)*b)", "(x+1)*(y+1)*(a*y+a+b*x+b)"},
        {"factor((x+1)^2*y+(x+1)^2+y+1)", "(y+1)*(x^2+2x+2)"},
    });
}

// Guards against powers of one base left apart when their exponents differ
// by an integer, and against logarithms of a factored result left unmerged.
TEST_F(Factor, PowersOfOneBaseAndLogarithms) {
    ExpectSame({
        {"factor(x^(n+1)+x^n)", "x^n*(x+1)"},
        {"factor(x^(n+2)-x^n)", "x^n*(x-1)*(x+1)"},
        {"factor(x^(n-1)+x^n)", "x^(n-1)*(x+1)"},
        {"factor(x^(n+1)*y+x^n)", "x^n*(x*y+1)"},
        {"factor(e^(x+1)+e^x)", "e^x*(e+1)"},
        {"factor(x^(5/2)-x^(1/2))", "(x-1)*(x+1)*x^(1/2)"},
        // A step past what the factoriser takes, and two unrelated exponents.
        {"factor(x^(n+300)-x^n)", "x^(n+300)-x^n"},
        {"factor(x^n+x^m)", "x^n+x^m"},
        {"factor(ln(6)-ln(3)+x)", "ln(2)+x"},
        {"factor(ln(x)+ln(y))", "ln(x)+ln(y)"},
        // A power of e times a sum with its reciprocal power: the sum's
        // content was the whole sum, and factoring it again ended in
        // "Insufficient Memory".
        {"factor(\xEE\x02^t*(1-\xEE\x02^(-t)))", "\xEE\x02^t*(1-\xEE\x02^(-t))"},
        {"factor(\xEE\x02^(2t)*(1-1/\xEE\x02^(2t)))", "\xEE\x02^(2t)*(1-\xEE\x02^(-2t))"},
    });
    // The merged argument is held, so that the logarithm is not split again.
    EXPECT_EQ(Entry("factor(ln(2)+ln(3))"), "(#19 (#90 6))");
}

// Guards against several-variable polynomials left whole or split wrongly.
TEST_F(Factor, SeveralVariables) {
    ExpectSame({
        {"factor(x^2-y^2+x-y)", "(x-y)*(x+y+1)"},
        {"factor(x^2*y^2-y^4)", "y^2*(x-y)*(x+y)"},
        {"factor(x^2*y+x*y^2+x+y)", "(x+y)*(x*y+1)"},
        {"factor(x^2-y^2)", "(x-y)*(x+y)"},
        {"factor(a*x+a*y)", "a*(x+y)"},
        {"factor(x^2+y^2)", "x^2+y^2"},
        {"factor(x^3+y^3)", "(x+y)*(x^2-x*y+y^2)"},
        {"factor(x^2+2*x*y+y^2-1)", "(x+y-1)*(x+y+1)"},
        {"factor(6*x^2*y-6*y)", "6*y*(x-1)*(x+1)"},
        {"factor(x^2-\xEE\x50(2)*x*y)", "x*(x-\xEE\x50(2)*y)"},
        // Leading coefficients in the other variables, and three variables.
        {"factor(x^5*y^3-x^3*y^4+4*x^4*y-x^3*y^2+x*y^3-4*x^2*y^2-4*x^2+4*y)", "(x^2-y)*(x*y^2+4)*(x^2*y-1)"},
        {"factor(-x^5*y^3*z^2+2*x^4*y^2-4*x^4*y-2*x^3*y^4*z^4+x^3*y^3*z^3+2*x^3*y^2*z^3+4*x^2*y^3*z^2-8*x^2*y^2*z^2-2*x^2*y^2*z"
         "+8*x^2*z+4*x*y^3*z^5-2*x*y^2*z^4-8*y^2*z^3+16*y*z^3+4*y*z^2-8*z^2)",
         "-(x^2*y-2*z)*(x^2+2*y*z^2-z)*(x*y^2*z^2-2*y+4)"},
        {"factor(expand((x^2*y-z^3+3)*(x*z^2+2*y^2-x)*(x^3+y*z-2*y)))", "(x^2*y-z^3+3)*(x*z^2+2*y^2-x)*(x^3+y*z-2*y)"},
        {"factor(expand((x*y*z+x^2-7)*(y^2*z-x*z^2+2)*(x^3*y-z^2+3*y)))", "(x*y*z+x^2-7)*(y^2*z-x*z^2+2)*(x^3*y-z^2+3*y)"},
        // Irreducible: the images keep one factor.
        {"factor(x^3*y+y^3*z+z^3*x)", "x^3*y+y^3*z+z^3*x"},
        {"factor(x^2*y^2+x*z+y^3*z^2+1)", "x^2*y^2+x*z+y^3*z^2+1"},
    });
}

// Guards against a result that hung on the form of the input: the content
// in the second variable stayed inside when the first had none, and the
// factoriser then found every image square.
TEST_F(Factor, SameFactorsInEveryForm) {
    const char* forms[] = {
        "factor(-x^4*y+x^3*y^3-x^3+x^2*y^2)",
        "factor((x^2*y^2)+(-x^3)+(x^3*y^3)+(-x^4*y))",
        "factor(expand(x^2*(x*y+1)*(y^2-x)))",
    };
    for (const char* f : forms) EXPECT_EQ(Entry(f), Entry("-x^2*(x*y+1)*(x-y^2)")) << f;
    ExpectSame({
        {"factor(x^5*y^3-x^3*y^4+4*x^4*y-x^3*y^2+x*y^3-4*x^2*y^2-4*x^2+4*y)",
         "factor(expand((x^2-y)*(x*y^2+4)*(x^2*y-1)))"},
        {"factor(-12*x^9*y^6+12*x^9*y^5+30*x^9*y^3-30*x^9*y^2-12*x^8*y^7+12*x^8*y^6+30*x^8*y^4-30*x^8*y^3+4*x^7*y^6"
         "-10*x^7*y^3+4*x^6*y^7+12*x^6*y^6-16*x^6*y^5+20*x^6*y^4-30*x^6*y^3+10*x^6*y^2+12*x^5*y^7-16*x^5*y^6"
         "+30*x^5*y^5-30*x^5*y^4+10*x^5*y^3-4*x^4*y^6-10*x^4*y^4-4*x^3*y^7-6*x^3*y^5+10*x^3*y^3+4*x^2*y^6+10*x^2*y^4)",
         "-2*x^2*y^2*(x+y)*(3*x^3*y-3*x^3-x*y+1)*(2*x^3*y^3-5*x^3-2*y^3-5*y)"},
    });
}

// Guards against hidden radicals mistaken for a homogeneous variable: a sum
// of radicals, or a variable plus a radical, came back as a different value
// (x+sqrt(2) as (1+sqrt(2))*x), and simplify took it over.
TEST_F(Factor, RadicalSumsKeepTheirValue) {
    const char* sums[] = {
        "x+R(2)", "R(3)-R(2)", "R(2)*x+R(3)", "x+R(2)+y", "R(2)+R(3)+R(5)", "R(2)*x-R(3)*y",
        "x^2*R(3)-3", "x^2-2*R(2)*x+2", "2*R(2)+2", "R(6)+R(2)", "x*y+R(2)*y+R(3)*x+R(6)",
        "x+2^(1/3)", "x+\xEE\x50(x)", "a*R(2)+b*R(3)+c", "x^2+R(2)*x", "R(2)*x+R(2)*y", "pi*x+pi^2",
    };
    for (const char* raw : sums) {
        std::string sum = raw;
        for (size_t at; (at = sum.find("R(")) != std::string::npos;) sum.replace(at, 1, "\xEE\x50");
        EXPECT_EQ(Entry("expand(factor(" + sum + ")-(" + sum + "))"), "0") << sum;
        EXPECT_EQ(Entry("expand(factor(" + sum + ")-(" + sum + "))", CplxMode), "0") << sum;
    }
    ExpectSame({
        {"factor(x+\xEE\x50(2))", "x+\xEE\x50(2)"},
        {"factor(\xEE\x50(3)-\xEE\x50(2))", "\xEE\x50(3)-\xEE\x50(2)"},
        {"factor(x^2+\xEE\x50(2)*x)", "x*(x+\xEE\x50(2))"},
        {"factor(\xEE\x50(2)*x+\xEE\x50(2)*y)", "\xEE\x50(2)*(x+y)"},
        {"factor(2*\xEE\x50(2)+2)", "2*(1+\xEE\x50(2))"},
        {"simplify(\xEE\x50(5-2*\xEE\x50(6)))", "\xEE\x50(3)-\xEE\x50(2)"},
        {"simplify(1/(x+\xEE\x50(2)))", "1/(x+\xEE\x50(2))"},
        {"simplify(\xEE\x50(3)-\xEE\x50(2))", "\xEE\x50(3)-\xEE\x50(2)"},
    });
    ExpectSame({
        {"factor(x+\xEE\x50(2))", "x+\xEE\x50(2)"},
        {"simplify((\xEE\x50(2)+\xEE\x01)^(-1))", "(\xEE\x50(2)-\xEE\x01)/3"},
        {"simplify(1/(x+\xEE\x50(2)))", "1/(x+\xEE\x50(2))"},
    }, CplxMode);
}

// Guards against factorOut losing the value or its marks.
TEST_F(Factor, FactorOut) {
    // Sorted for output and kept as it stands.
    EXPECT_EQ(Entry("factorOut(x^2+2*x,x)"), "(* x (+ x 2))");
    EXPECT_EQ(Entry("factorOut(x^2+2*x=4*x,2*x)"), "(#70 (* (+ (#122 x 2) 1) 2 x) (* 2 2 x))");
    EXPECT_EQ(Entry("factorOut(a,0)"), Entry("0/0"));
    EXPECT_EQ(Entry("factorOut(x,x=1)"), "error 43");
}

// Guards against partial fractions that change the value or miss a factor.
TEST_F(Factor, PartialFractions) {
    ExpectSame({
        {"expand(1/(x^2*(x+1)),x)", "1/x^2-1/x+1/(x+1)"},
        {"expand(1/(x^2-1),x)", "1/(2*(x-1))-1/(2*(x+1))"},
        {"expand((x^3+1)/(x^2+1),x)", "x+(1-x)/(x^2+1)"},
        {"expand(1/(x*(x+a)),x)", "1/(a*x)-1/(a*(x+a))"},
        {"expand(y/(y+1),x)", "y/(y+1)"},
        {"expand(1/(x^2-2),x)", "\xEE\x50(2)/(4*(x-\xEE\x50(2)))-\xEE\x50(2)/(4*(x+\xEE\x50(2)))"},
        {"expand(1/(x^3-1),x)", "1/(3*(x-1))-(x+2)/(3*(x^2+x+1))"},
        // Linear factors over radicals come over their denominators.
        {"expand(1/(x^2+x-1),x)",
         "2*\xEE\x50(5)/(5*(2*x+1-\xEE\x50(5)))-2*\xEE\x50(5)/(5*(2*x+1+\xEE\x50(5)))"},
        // log and ln together: the denominator is factored fully, x split out.
        {"expand(1/(log(3)*x^2-ln(3)*x),x)", "log(3)/(ln(3)*(log(3)*x-ln(3)))-1/(ln(3)*x)"},
    });
}

// Guards the decomposition over many factors: denominators of degree 6 and
// 7 whose division fails on the way (which once freed the numerator and
// ended the process) or whose pseudo-remainders outgrew the integers, and
// four or more factors, whose splits once left polynomial parts that cancel
// and several terms over one factor power. The result is one reduced term
// per factor power, of the input's value.
TEST_F(Factor, PartialFractionsOfManyFactors) {
    ExpectSame({
        {"expand(1/(x*(x+1)*(x+2)*(x+3)),x)", "1/(6*x)-1/(2*(x+1))+1/(2*(x+2))-1/(6*(x+3))"},
        {"expand(1/(x*(x+1)*(x+2)*(x+3)*(x+4)*(x-1)*(x-2)),x)",
         "1/(48*x)-1/(36*(x+1))+1/(48*(x+2))-1/(120*(x+3))+1/(720*(x+4))-1/(120*(x-1))+1/(720*(x-2))"},
        {"expand(1/((x+1)^3*(x+2)^2*x),x)",
         "1/(4*x)-2/(x+1)+1/(x+1)^2-1/(x+1)^3+7/(4*(x+2))+1/(2*(x+2)^2)"},
        {"expand((x^2+1)/((x^2+x+1)*(x+1)^2*(x-3)*x),x)",
         "-(4*x+3)/(13*(x^2+x+1))+5/(8*(x+1))+1/(2*(x+1)^2)-1/(3*x)+5/(312*(x-3))"},
        {"expand(1/(36*x^6-243*x^4+261*x^3+27*x^2-81*x),x)",
         "4/(405*(2*x+1))+4/(243*(2*x-3))-1/(19440*(x+3))-1/(81*x)-1/(1296*(x-1))-1/(108*(x-1)^2)"},
        {"expand((4*x-1)/(3*x^7+14*x^6-7*x^5-106*x^4-88*x^3+176*x^2+272*x+96),x)",
         "-2673/(7168*(3*x+2))-13/(350*(x+3))-29/(256*(x+2))+5/(18*(x+1))-703/(230400*(x-2))-9/(64*(x+2)^2)"
         "+7/(1920*(x-2)^2)"},
    });
    EXPECT_EQ(Entry("expand(1/(36*x^6-243*x^4+261*x^3+27*x^2-81*x),x)|x=2"), "1/450");
    EXPECT_EQ(Entry("expand(1/(x*(x+1)*(x+2)*(x+3)*(x+4)*(x-1)*(x-2)),x)|x=3"), "1/5040");
}

// Guards the partial fractions of expressions rational in a root of x:
// they are taken in that root (x^(1/2) and x^(3/2) share x^(1/2); x^(1/3)
// and x^(1/2) share x^(1/6)) and written back, and keep the value; a
// denominator irreducible in the root, and other functions of x, stay as
// they are.
TEST_F(Factor, PartialFractionsInRootsOfX) {
    ExpectSame({
        {"expand(x/(x^2+\xEE\x50(x)),x)", "(x^(1/2)+1)/(3*(x-x^(1/2)+1))-1/(3*(x^(1/2)+1))"},
        {"expand(1/(x+\xEE\x50(x)),x)", "1/x^(1/2)-1/(x^(1/2)+1)"},
        {"expand(1/(x^(1/3)+x^(1/2)),x)", "-1/x^(1/6)+1/x^(1/3)+1/(x^(1/6)+1)"},
        {"expand(1/((x-1)*(\xEE\x50(x)+1)),x)",
         "1/(4*(x^(1/2)-1))-1/(4*(x^(1/2)+1))-1/(2*(x^(1/2)+1)^2)"},
        {"expand(2*x/(\xEE\x50(x)+x^(3/2)+1),x)", "2*x/(x^(3/2)+x^(1/2)+1)"},
        {"expand(1/(y+\xEE\x50(x)),x)", "1/(y+x^(1/2))"},
    });
    EXPECT_EQ(Entry("expand(x/(x^2+\xEE\x50(x)),x)|x=4"), "2/9");
    EXPECT_EQ(Entry("expand(1/(x^(1/3)+x^(1/2)),x)|x=64"), "1/12");
}

// Guards against radicals missing from rFactor, or complex factors left in
// real mode.
TEST_F(Factor, OverRadicals) {
    ExpectSame({
        {"rFactor(x^2-2)", "(x-\xEE\x50(2))*(x+\xEE\x50(2))"},
        {"rFactor(x^2+1)", "x^2+1"},
        {"rFactor(x^4-5*x^2+6)", "(x-\xEE\x50(2))*(x+\xEE\x50(2))*(x-\xEE\x50(3))*(x+\xEE\x50(3))"},
        {"rFactor(x^2-2*y^2)", "(x-\xEE\x50(2)*y)*(x+\xEE\x50(2)*y)"},
        {"rFactor(x^3-8)", "(x-2)*(x^2+2*x+4)"},
    });
    ExpectSame({
        {"rFactor(x^2+1)", "(x-\xEE\x01)*(x+\xEE\x01)"},
        {"rFactor(x^3-8)", "(x-2)*(x+1-\xEE\x01*\xEE\x50(3))*(x+1+\xEE\x01*\xEE\x50(3))"},
    }, CplxMode);
}

// Guards the real factorisation that keeps a rational quadratic without real
// roots whole instead of splitting it into complex factors and multiplying
// them back: quotients simplify and rFactor answers keep their forms in
// every mode, also beside real radicals, several such quadratics and
// fractional coefficients, and complex mode still splits them.
TEST_F(Factor, RealFactorsKeepQuadraticsWithoutRealRootsWhole) {
    ExpectPrinted({
        {"simplify((x^3-8)/(x-2))", "x^2+2*x+4", nullptr, "x^2+2*x+4", nullptr},
        {"simplify((x^4-1)/(x-1))", "(x^2+1)*(x+1)", "x^3+x^2+x+1", "(x^2+1)*(x+1)", "x^3+x^2+x+1"},
        {"simplify((x^8-1)/(x-1))", "(x^4+1)*(x^2+1)*(x+1)", nullptr, "(x^4+1)*(x^2+1)*(x+1)", nullptr},
        {"simplify((x^3+1)/(x^2-1))", "(x^2-x+1)/(x-1)", nullptr, "(x^2-x+1)/(x-1)", nullptr},
        {"simplify((x^2+x+1)*(x^2+1)/(x+1))", "(x^2+x+1)*(x^2+1)/(x+1)", nullptr, "(x^2+x+1)*(x^2+1)/(x+1)", nullptr},
        {"simplify((2x^2+3x+5)/(x+1))", "(2*x^2+3*x+5)/(x+1)", nullptr, "(2*x^2+3*x+5)/(x+1)", nullptr},
        {"simplify((x^2+x/2+1/3)*(x-1)/(x^2-1))", "(x^2+x/2+1/3)/(x+1)", nullptr, "(x^2+0.5*x+0.3333333333)/(x+1)", nullptr},
        {"rFactor(x^3-8)", "(-2+x)*(4+2*x+x^2)", "(-2+x)*(1-i*3^(1/2)+x)*(1+i*3^(1/2)+x)", "(-2+x)*(4+2*x+x^2)",
         "(1-1.732050808*i+x)*(1+1.732050808*i+x)*(-2+x)"},
        {"rFactor(x^4+x^2+1)", "(1-x+x^2)*(1+x+x^2)",
         "(-1/2-i*3^(1/2)/2+x)*(-1/2+i*3^(1/2)/2+x)*(1/2-i*3^(1/2)/2+x)*(1/2+i*3^(1/2)/2+x)", "(1-1*x+x^2)*(1+1*x+x^2)",
         "(-0.5-0.8660254037*i+x)*(-0.4999999999+0.8660254038*i+x)*(0.4999999999-0.8660254038*i+x)*(0.5+0.8660254037*i+x)"},
        {"rFactor((x^2+1)*(x^2-2))", "(1+x^2)*(-2^(1/2)+x)*(2^(1/2)+x)", "(-i+x)*(i+x)*(-2^(1/2)+x)*(2^(1/2)+x)",
         "(-1.414213562+x)*(1+x^2)*(1.414213562+x)", "(-i+x)*(i+x)*(-1.414213562+x)*(1.414213562+x)"},
    });
}

// Guards against solver-mode splits that keep complex roots or factoring
// helpers that change the value.
TEST_F(Factor, SplittingModesAndHelpers) {
    SetGSETUP_FLAG(GSETUP_COMPLEX, 2);
    ExpectCall(alg_factor_x_as_product_solve, "x^3-8", "x-2");
    ExpectCall(alg_factor_x_as_product_solve, "x^2-a", "(x-a^(1/2))*(x+a^(1/2))");
    ExpectCall(alg_factor_x_as_product, "x^5-x^2", "x^2*(x-1)*(x+1/2-\xEE\x01/2*3^(1/2))*(x+1/2+\xEE\x01/2*3^(1/2))");
    ExpectCall(alg_factor_x, "2*x^2-4", "2*(x-2^(1/2))*(x+2^(1/2))");
    alg_expr_node* root = alg_simplify_sqrt_sign_indeterminate2(EvalText("4*(x+1)^2"));
    EXPECT_EQ(castest::TextFree(root), castest::TextFree(EvalText("2*(x+1)")));
    EXPECT_EQ(castest::TextFree(alg_factor_lite(EvalText("2*x^3-4*x^2+2*x"))), castest::TextFree(EvalText("2*x*(x-1)^2")));
    alg_expr_node* x = castest::Sym("x");
    alg_expr_node* p = EvalText("x^2-1");
    EXPECT_TRUE(alg_is_square_free_var(p, x));
    alg_delete(p);
    p = EvalText("(x-1)^2*(x+2)");
    EXPECT_FALSE(alg_is_square_free_var(p, x));
    alg_delete(p);
    alg_delete(x);
    auto power = [](alg_expr_node* list) {
        const int a = alg_cl_extract_power(list);
        alg_delete(list);
        return a;
    };
    EXPECT_EQ(power(List({1, 0, 0, 0, -1})), 2);
    EXPECT_EQ(power(List({1, 0, 0, -1})), 1);
    EXPECT_EQ(power(List({1, 0, 1, 0, 1})), 2);
    EXPECT_EQ(alg_biggest_divisor(9), 3);
    ip_integer* bound = ip_integer_from_long(1000);
    EXPECT_EQ(alg_power_to_exceed(3, bound), 7);
    ip_delete(bound);
}

// Guards against complex factors missing in complex mode, or radicals
// brought in by the ordinary factor command.
TEST_F(Factor, ComplexMode) {
    ExpectSame({
        {"factor(x^2+1)", "(x-\xEE\x01)*(x+\xEE\x01)"},
        {"factor(x^2+2*\xEE\x01*x-1)", "(x+\xEE\x01)^2"},
        {"factor(x^2-2)", "x^2-2"},
    }, CplxMode);
}

// Guards against decimal polynomials left unfactored, split into complex
// factors in real mode, or factored numerically in exact calculation: the
// roots are found numerically and conjugate pairs multiplied back into real
// quadratics.
TEST_F(Factor, DecimalPolynomials) {
    struct Decimal {
        const char* input;
        const char* real;
        const char* cplx;
    };
    EXPECT_EQ(Entry("factor(x^2-2.5)"), "(+ -2.5 (^ x 2))");
    const char* const root2 = "(* (+ (#120 1.58113883008419) x) (+ 1.58113883008419 x))";
    for (const Decimal& r : std::initializer_list<Decimal>{
             {"factor(x^2-2.5)", root2, root2},
             {"factor(x^2+1.5)", "(+ 1.5 (^ x 2))",
              "(* (+ (#120 (* 1.22474487139159 \xEE\x01)) x) (+ (* 1.22474487139159 \xEE\x01) x))"},
             {"factor(1.5*x^3-1.5*x)", "(* 1.5 (+ (#120 1) x) (+ 1 x) x)", "(* 1.5 (+ (#120 1) x) (+ 1 x) x)"},
             // The root finder gives a multiple root once: the rest is sought in the quotient.
             {"factor(x^3-3.3*x^2+3.63*x-1.331)", "(^ (+ (#120 1.1) x) 3)", "(^ (+ (#120 1.1) x) 3)"},
             {"factor((x^2-2.5)/(x-3.5))", "(#122 (* (+ (#120 1.58113883008419) x) (+ 1.58113883008419 x)) (+ (#120 3.5) x))",
              "(#122 (* (+ (#120 1.58113883008419) x) (+ 1.58113883008419 x)) (+ (#120 3.5) x))"},
             {"factor(x^16-2.)", "(+ (#120 2) (^ x 16))", "(+ (#120 2) (^ x 16))"},
             {"factor(x^2-2.+y)", "(+ (#120 2) y (^ x 2))", "(+ (#120 2) y (^ x 2))"},
         }) {
        EXPECT_EQ(EntryIn(r.input, RealMode, Radian, true), r.real) << r.input;
        EXPECT_EQ(EntryIn(r.input, CplxMode, Radian, true), r.cplx) << r.input;
    }
    EXPECT_EQ(EntryIn("factor(x^5-3.*x^2+x-1)", RealMode, Radian, true),
              "(* (+ (#120 1.40846844158617) x) (+ 3.15100651639674E-1 (#120 (* 3.35228639641526E-1 x)) (^ x 2))"
              " (+ 2.25321989979562 (* 1.7436970812277 x) (^ x 2)))");
}

// Guards against a real root kept with rounding noise in its imaginary part:
// of an odd number of complex roots, the one without a conjugate is made real.
TEST_F(Factor, OddComplexRootMadeReal) {
    SetGSETUP_FLAG(GSETUP_COMPLEX, 2);
    alg_expr_node* roots = alg_approximate(EvalText("{2+3*\xEE\x01,1+10^(-12)*\xEE\x01,2-3*\xEE\x01}"));
    EXPECT_EQ(ListText(alg_clean_real_solve_list(roots)), "(list (c 2 3) 1 (c 2 -3))");
}

} // namespace
