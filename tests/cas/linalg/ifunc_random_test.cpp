#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cas/algebra/CalcText.h"
#include "cas/linalg/RandomDraws.h"
#include "cas/support/EntryFixture.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"

using IFuncRandomTest = EntryTest;

// Guards each selector's work, its argument counts, the mapping over list
// arguments and the refusals.
TEST_F(IFuncRandomTest, Selectors) {
    ExpectRows({
        {"iFunc(0,{17,5})", "2", "2"},
        {"iFunc(0,{2^100,7})", "2", "2"},
        {"iFunc(1,{12,18,27})", "3", "3"},
        {"iFunc(2,{4,6,10})", "60", "60"},
        {"iFunc(0,{{7,8,9},4})", "(list 3 0 1)", "(list 3 0 1)"},
        {"iFunc(1,{12})", "error 45", "error 45"},
        {"iFunc(1,{1,2,3,4,5,6,7,8,9,10,11})", "error 45", "error 45"},
        {"iFunc(0,{{1,2},{3}})", "error 9", "error 9"},
        {"iFunc(8,{1})", "error 16", "error 16"},
        {"iFunc(6,{5,-2})", "error 43", "error 43"},
        {"iFunc(1,{3/2,4})", "error 43", "error 43"},
        {"iFunc(1,{x,4})", "(#235 1 (list x 4))", "(#235 1 (list x 4))"},
    });
    EXPECT_EQ(EntryIn("iFunc(6,{5,2})", RealMode, Radian, true), "2.30258509299405");
}

// Guards the primality test: 0, 1 and negatives are no primes at once,
// a prime beyond the table of small primes is found, and the bound.
TEST_F(IFuncRandomTest, Primality) {
    ExpectRows({
        {"iFunc(3,{97})", "(#212)", "(#212)"},
        {"iFunc(3,{91})", "(#211)", "(#211)"},
        {"iFunc(3,{1})", "(#211)", "(#211)"},
        {"iFunc(3,{0})", "(#211)", "(#211)"},
        {"iFunc(3,{-7})", "(#211)", "(#211)"},
        {"iFunc(3,{9999999967})", "(#212)", "(#212)"},
        {"iFunc(3,{65537*65539})", "(#211)", "(#211)"},
        {"iFunc(3,{10^10})", "error 16", "error 16"},
        {"iFunc(3,{x})", "(#85)", "(#85)"},
    });
}

// Guards the arguments the checks make exact: an argument holding a decimal
// with a kept error (as the binomial logarithm's answer is) comes back from
// being made exact as a new tree, which was freed a second time when the
// line ended, mapped over a list or not. The line shows its answer or the
// error's message, as the entry line prints it.
TEST_F(IFuncRandomTest, ArgumentsMadeExactAreFreedOnce) {
    const auto shown = [](const char* line) {
        const std::string out = Printed(line, RealMode, false);
        if (out.rfind("error ", 0) != 0) return out;
        return out + " " + GetLangText(GetLanNoFromErrorNo(std::stoi(out.substr(6))));
    };
    static const struct {
        const char* line;
        const char* shown;
    } rows[] = {
        {"iFqnc(7,{1,0,5})+iFunc(2,{10,0.5}!+iFunc(6,{5,3})", "error 43 Wrong Argument Type"},
        {"iFunc(2,{1,{2,3}+iFunc(6,{5,3})})", "error 43 Wrong Argument Type"},
        {"iFunc(0,{{2,3}+iFunc(6,{5,3}),4})", "error 43 Wrong Argument Type"},
        {"iFunc(6,{{2,3}+iFunc(6,{5,3}),1})", "error 43 Wrong Argument Type"},
        {"iFunc(1,{1,1+iFunc(6,{5,3})})", "error 43 Wrong Argument Type"},
        // Decimals that are integers once exact, a factorial of a list and
        // a nested iFunc keep their answers.
        {"iFunc(1,{{12.,18.},4})", "{4,2}"},
        {"iFunc(0,{{3,4}!,5})", "{1,4}"},
        {"iFunc(1,{iFunc(2,{{4,6},{6,10}}),8})", "{4,2}"},
        {"iFunc(6,{{5.,6.},2})", "{2.302585093,2.708050201}"},
    };
    for (const auto& r : rows) EXPECT_EQ(shown(r.line), r.shown) << r.line;
}

namespace {
// The integer value of a result's text, or -1 for anything else.
long IntegerOf(const std::string& text) {
    if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos) return -1;
    return std::stol(text);
}
} // namespace

// Guards the bounds of the draws: rand's integers within a to b, counts of
// randList, randBin's certain outcomes, and the refused bounds and counts.
TEST_F(IFuncRandomTest, Draws) {
    for (int i = 0; i < 20; ++i) {
        const long v = IntegerOf(Entry("rand(1,6)"));
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 6);
        const long b = IntegerOf(Entry("iFunc(5,{10,1/2})"));
        EXPECT_GE(b, 0);
        EXPECT_LE(b, 10);
    }
    const std::string list = Entry("randList(4,1,6)");
    EXPECT_EQ(list.rfind("(list ", 0), 0u) << list;
    EXPECT_EQ(std::count(list.begin(), list.end(), ' '), 4) << list;
    ExpectRows({
        {"iFunc(5,{10,0})", "0", "0"},
        {"iFunc(5,{10,1})", "10", "10"},
        {"rand(6,1)", "error 16", "error 16"},
        {"rand(3,3)", "error 16", "error 16"},
        {"randList(0)", "error 16", "error 16"},
        {"randList(-2)", "error 16", "error 16"},
        {"randList({1,2})", "error 43", "error 43"},
        {"iFunc(4,{-1,0})", "error 16", "error 16"},
        {"iFunc(4,{1,0,1000})", "error 16", "error 16"},
        {"iFunc(5,{10,3/2})", "error 16", "error 16"},
        {"iFunc(5,{100001,1/2})", "error 16", "error 16"},
    });
    const std::string normal = EntryIn("iFunc(4,{1,0,5})", RealMode, Radian, true);
    EXPECT_EQ(std::count(normal.begin(), normal.end(), ' '), 5) << normal;
}

// Guards the identifier generator's sequence from its initial state, and
// that alg_rand moves by that step.
TEST(IdentifierGenerator, Sequence) {
    EXPECT_EQ(alg_rand_step(4660), 17756);
    EXPECT_EQ(alg_rand_step(17756), 28756);
    EXPECT_EQ(alg_rand_step(28756), 19900);
    const int16_t a = alg_rand();
    EXPECT_EQ(alg_rand(), alg_rand_step(static_cast<uint16_t>(a)));
}
