#include "cas/commands/ResultPrinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cas/kernel/Constants.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"
#include "cas/kernel/Modes.h"
#include "cas/support/OutputText.h"

using namespace castest;

namespace {

class ResultPrinter : public CasTest {
protected:
    static alg_expr_node* N(uint8_t tag, std::initializer_list<alg_expr_node*> ops) {
        alg_expr_node* n = alg_create_tagged(tag, 0);
        for (alg_expr_node* op : ops) alg_append(n, op);
        return n;
    }
    // The text (the tree freed), "raised N" on an error; the length pass
    // must agree with what is written.
    static std::string Print(alg_expr_node* t) {
        std::string out;
        const int code = alg_run_guarded([&] {
            const int length = alg_ex_string_length(t);
            std::vector<char> buffer(static_cast<size_t>(length) + 1);
            char* end = alg_ex_as_string(t, buffer.data());
            EXPECT_EQ(end - buffer.data(), length);
            out = buffer.data();
        });
        // After an error the frame has reset the heap, tree and all.
        if (code) return "raised " + std::to_string(code);
        alg_delete(t);
        return out;
    }
    static alg_expr_node* S(const char* n) { return Sym(n); }
};

const std::string kDot = "\xEE\x92";

TEST_F(ResultPrinter, OperatorsPrecedenceAndParentheses) {
    struct Case {
        alg_expr_node* tree;
        std::string text;
    };
    const Case cases[] = {
        {N(TAG_PLUS, {N(TAG_POWER, {S("x"), Int("2")}), N(TAG_TIMES, {Int("2"), S("x")}), Int("1")}),
         "x^2+2" + kDot + "x+1"},
        {N(TAG_PLUS, {S("x"), N(TAG_UNARY_MINUS, {S("y")})}), "x-y"},
        {N(TAG_UNARY_MINUS, {N(TAG_PLUS, {S("a"), S("b")})}), "-(a+b)"},
        {N(TAG_UNARY_MINUS, {N(TAG_POWER, {S("x"), Int("2")})}), "-x^2"},
        {N(TAG_POWER, {N(TAG_PLUS, {S("x"), Int("1")}), Int("2")}), "(x+1)^2"},
        {N(TAG_POWER, {S("x"), Int("-1")}), "x^(-1)"},
        {N(TAG_POWER, {S("x"), Rat("1", "2")}), "x^(1/2)"},
        {N(TAG_POWER, {Rat("1", "2"), S("x")}), "(1/2)^x"},
        {N(TAG_POWER, {S("x"), N(TAG_POWER, {S("y"), S("z")})}), "x^y^z"},
        {N(TAG_DIVIDE, {N(TAG_PLUS, {S("a"), S("b")}), N(TAG_TIMES, {S("c"), S("d")})}), "(a+b)/(c" + kDot + "d)"},
        {N(TAG_DIVIDE, {S("a"), N(TAG_POWER, {S("b"), Int("2")})}), "a/b^2"},
        {N(TAG_WITH, {N(TAG_PLUS, {S("x"), Int("1")}), N(TAG_EQUAL, {S("x"), Int("2")})}), "x+1|x=2"},
        {N(TAG_LESS_EQUAL, {S("a"), S("b")}), "a\xEE\x12" "b"},
        {N(TAG_OR, {S("a"), N(TAG_XOR, {S("b"), S("c")})}), "a or (b xor c)"},
        {N(TAG_AND, {N(TAG_OR, {S("a"), S("b")}), S("c")}), "(a or b) and c"},
        {N(TAG_AND, {S("a")}), "and a"},
    };
    for (const Case& c : cases) EXPECT_EQ(Print(c.tree), c.text);
}

TEST_F(ResultPrinter, ContainersFunctionsAndMarks) {
    struct Case {
        alg_expr_node* tree;
        std::string text;
    };
    const Case cases[] = {
        {N(TAG_LIST, {Int("1"), Int("2"), Int("3")}), "{1,2,3}"},
        {alg_create_tagged(TAG_LIST, 0), "{}"},
        {N(TAG_MATRIX, {N(TAG_MATRIX, {Int("1"), Int("2")}), N(TAG_MATRIX, {Int("3"), Int("4")})}), "[[1,2],[3,4]]"},
        {N(TAG_ELEMENT, {S("M"), Int("1"), Int("2")}), "M[1,2]"},
        {N(TAG_SIN, {N(TAG_PLUS, {S("x"), Int("1")})}), "sin(x+1)"},
        {N(TAG_POWER, {N(TAG_SIN, {S("x")}), Int("2")}), "(sin(x))^2"},
        {N(TAG_FACTORIAL, {Int("5")}), "5!"},
        {N(TAG_FACTORIAL, {N(TAG_PLUS, {S("n"), Int("1")})}), "(n+1)!"},
        {N(TAG_FACTORIAL, {Int("-3")}), "(-3)!"},
        {N(TAG_SQRT, {S("x")}), "(x)^(1/2)"},
        {N(TAG_DERIV2_MARK, {S("y")}), "y''"},
        {exCreateString2("abc"), "\"abc\""},
        {alg_minus_infinity(), "-\xEE\x05"},
        {alg_pi(), "\xEE\x04"},
        {Rat("-7", "2"), "-7/2"},
        {Int("-123456789012345678901234567890"), "-123456789012345678901234567890"},
    };
    for (const Case& c : cases) EXPECT_EQ(Print(c.tree), c.text);
}

TEST_F(ResultPrinter, ComplexNumberNodes) {
    const std::string i = "\xEE\x01";
    EXPECT_EQ(Print(Cx(Int("3"), Int("2"))), "(3+2*" + i + ")");
    EXPECT_EQ(Print(Cx(Int("3"), Int("-1"))), "(3-" + i + ")");
    EXPECT_EQ(Print(Cx(Int("0"), Int("-2"))), "(-2*" + i + ")");
    EXPECT_EQ(Print(Cx(Int("0"), Int("1"))), "(" + i + ")");
    EXPECT_EQ(Print(Cx(Int("4"), Int("0"))), "(4)");
    EXPECT_EQ(Print(Cx(Int("0"), Int("0"))), "(0)");
}

TEST_F(ResultPrinter, TextsOfMoreThan30719BytesAreRefused) {
    EXPECT_EQ(Print(exCreateString2(std::string(30717, 'a').c_str())).size(), 30719u);
    EXPECT_EQ(Print(exCreateString2(std::string(30718, 'a').c_str())), "raised 4");
}

// The widest integers have more than two decimal digits per byte: -10^611
// (as from the line -E611) prints all of its 613 characters.
TEST_F(ResultPrinter, TheWidestIntegersPrintWhole) {
    const std::string text = "-1" + std::string(611, '0');
    EXPECT_EQ(Print(Int(text.c_str())), text);
}

// What error forcing leaves of an overflow such as 2^10000 has no printed
// form: printing it raises the overflow rather than writing "unknown()".
TEST_F(ResultPrinter, AnOverflowLeftInTheTreeIsRaised) {
    EXPECT_EQ(Print(N(TAG_LIST, {Int("1"), alg_create_tagged(TAG_OVERFLOW_WORD, 0)})), "raised 15");
}

// Wrappers that kept a part unevaluated used to reach the text as calls of
// "unknown": they print as what they hold, and a node kind without a printed
// name is refused rather than shown as such a call.
TEST_F(ResultPrinter, WrappersPrintAsWhatTheyHoldAndNamelessKindsAreRefused) {
    struct Case {
        alg_expr_node* tree;
        std::string text;
    };
    const Case cases[] = {
        {N(TAG_MOD, {N(TAG_POWER, {N(TAG_INERT, {Int("2")}), Int("3")}), Int("7")}), "mod(2^3,7)"},
        {N(TAG_POWER, {N(TAG_HELD, {N(TAG_PLUS, {S("x"), Int("1")})}), Int("2")}), "(x+1)^2"},
        {N(TAG_DIVIDE, {S("a"), N(TAG_RESULT_WRAPPER, {N(TAG_TIMES, {S("b"), S("c")})})}), "a/(b" + kDot + "c)"},
        {N(TAG_DIVIDE, {S("a"), N(TAG_FIXED_PRODUCT, {S("b"), S("c")})}), "a/(b" + kDot + "c)"},
        {N(TAG_TIMES, {Int("2"), N(TAG_INERT_POWER, {S("x"), Int("3")})}), "2" + kDot + "x^3"},
    };
    for (const Case& c : cases) EXPECT_EQ(Print(c.tree), c.text);
    // An error resets the heap: each tree is made just before it prints.
    EXPECT_EQ(Print(N(TAG_LIST, {N(TAG_COMPLEX_POWER, {S("x"), Int("2")})})), "raised 43");
    EXPECT_EQ(Print(N(TAG_LIST, {N(TAG_EMPTY_MARK, {S("x")})})), "raised 43");
}

} // namespace

namespace {

class SpecialForms : public CasTest {
protected:
    static alg_expr_node* L(std::initializer_list<alg_expr_node*> ops) { return N(TAG_LIST, ops); }
    static alg_expr_node* Fin(int group, int function, alg_expr_node* list, alg_expr_node* flows = nullptr) {
        alg_expr_node* n = N(TAG_FINCALC, {Int(std::to_string(group)), Int(std::to_string(function)), list});
        if (flows) alg_append(n, flows);
        return n;
    }
    static std::string P(alg_expr_node* t) { return outtest::Print(t); }
};

// Grouped function nodes must print under the command name the user types,
// with only that command's arguments, so the text reads back as the same
// call.
TEST_F(SpecialForms, GroupedFunctionsPrintUnderTheirOwnNames) {
    struct Case {
        alg_expr_node* tree;
        const char* text;
    };
    const Case cases[] = {
        {N(TAG_IFUNC, {Int("0"), L({Int("7"), Int("3")})}), "iMod(7,3)"},
        {N(TAG_IFUNC, {Int("3"), L({Int("13")})}), "isPrime(13)"},
        {N(TAG_IFUNC, {Int("9"), L({Int("1")})}), "iFunc(9,{1})"},
        {Fin(98, 6, L({Int("0"), Int("1"), Int("2"), Int("3")})), "normCDf(0,1,2,3)"},
        {Fin(99, 6, L({Real("0.5"), Int("1"), Int("2")})), "invNormCDf(0.5,1,2)"},
        {Fin(98, 20, L({Int("1")})), "finCalc(98,20,{1})"},
        {Fin(1, 2, L({Int("1"), Int("2"), Int("3"), Int("4"), Int("5")})), "cmpdPV(1,2,4,5)"},
        {Fin(1, 0, L({Int("1"), Int("2"), Int("3")})), "cmpdN(2,3)"},
        {Fin(2, 1, L({Int("1")}), L({Int("5"), Int("6")})), "cashIRR({5,6})"},
        {Fin(2, 0, L({Int("1"), Int("2")}), L({Int("5")})), "cashNPV(1,2,{5})"},
        {Fin(15, 3, L({Int("1"), Int("2")})), "dayCount(1,2)"},
        {Fin(16, 2, L({Int("1"), Int("2"), Int("3"), Int("4"), Int("5"), Int("6"), Int("7"), Int("8")})),
         "bondPriceTerm(7,8)"},
        // A sub-code without a name prints as the general call, which reads
        // back as itself rather than as another command.
        {Fin(1, 7, L({Int("1")})), "finCalc(1,7,{1})"},
        {Fin(6, 0, L({Int("1")})), "finCalc(6,0,{1})"},
    };
    for (const Case& c : cases) EXPECT_EQ(P(c.tree), c.text);
}

// Degenerate operator nodes must still print as something that reads back:
// a sum or product of one operand is that operand.
TEST_F(SpecialForms, OneOperandSumsAndProducts) {
    EXPECT_EQ(P(N(TAG_PLUS, {Sym("x")})), "x");
    EXPECT_EQ(P(N(TAG_TIMES, {N(TAG_PLUS, {Sym("a"), Sym("b")})})), "(a+b)");
    EXPECT_EQ(P(N(TAG_TIMES, {Real("1"), Sym("x"), Sym("y")})), "x·y");
    EXPECT_EQ(P(N(TAG_USERFUNC, {Sym("f"), N(TAG_LIST, {})})), "f()");
}

// A string read by the entry-line door keeps its quote marks as 0x05 bytes;
// printed, they are quotes again, in the node too.
TEST_F(SpecialForms, StringQuotesFromTheEntryLine) {
    alg_expr_node* s = exCreateString2("a\x05" "b");
    set_lite_parse_flag(2);
    EXPECT_EQ(P(alg_copy(s)), "\"a\"b\"");
    set_lite_parse_flag(0);
    alg_delete(s);
}

} // namespace
