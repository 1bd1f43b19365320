/*
 * Starts from text: strings are evaluated into trees that the caller frees, and a failure shows as
 * a null tree with a code. Other tests rewrite plus-minus signs into alternatives and compare an
 * answer with a solution, both as texts and as lists of equations. The tests that work directly on
 * heap trees run inside alg_run_guarded and expect 0 from it, so an error raised on the way fails
 * the test.
 */
#include "cas/kernel/EvalFromText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cas/kernel/ExternCopy.h"
#include "cas/support/NumericFixture.h"

using namespace castest;

namespace {

class EvalFromText : public NumericTest {
protected:
    // A failed evaluation leaves t null, which Text shows as "null". The tree is freed after its
    // text has been taken.
    static std::string Evaluate(const char* text, int* code) {
        alg_expr_node* t = extern_evaluate_from_string(text, std::malloc, code);
        std::string s = Text(t);
        extern_delete(t, std::free);
        return s;
    }
    // The rewriting happens in place and makes the text longer, hence the large buffer. Its zero
    // fill also ends the string, since memcpy copies no terminator. The input must be shorter than
    // the buffer.
    static std::string PlusMinus(const std::string& text) {
        std::vector<char> buffer(30720, 0);
        std::memcpy(buffer.data(), text.c_str(), text.size());
        str_subst_for_plus_minus2(buffer.data());
        return buffer.data();
    }
};

const std::string kPM = "\xEE\x14";
const std::string kOr = " \xE0\x05 ";

TEST_F(EvalFromText, TextsEvaluated) {
    int code = -1;
    EXPECT_EQ(Evaluate("1/3+1/6", &code), "1/2");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Evaluate("", &code), "null");
    EXPECT_EQ(code, 2);
    EXPECT_EQ(Evaluate("LU(m,l,u)", &code), "null");
    EXPECT_EQ(code, 2);
    EXPECT_EQ(Evaluate("1+", &code), "null");
    EXPECT_EQ(code, 2);

    int hasWith = 0;
    // The decimal 0.5 comes back as the exact fraction 1/2, and x stays a symbol because it has no
    // value.
    alg_expr_node* t = extern_evaluate_from_string_w_exact2("0.5+x", std::malloc, &code, 0, 0, &hasWith);
    EXPECT_EQ(Text(t), "(+ 1/2 x)");
    EXPECT_EQ(hasWith, 0);
    extern_delete(t, std::free);
    EXPECT_EQ(extern_evaluate_from_string_w_exact2("piecewise(x<0,1,2)", std::malloc, &code, 0, 0, &hasWith),
              nullptr);
    EXPECT_EQ(code, 32);
}

TEST_F(EvalFromText, PlusMinusBecomesTwoAlternatives) {
    // The whole alternative is repeated, including "x=", with the minus form first.
    EXPECT_EQ(PlusMinus("x=" + kPM + "2"), "x=-2" + kOr + "x=+2");
    // Only the alternative that contains the sign is doubled; "x=1" is kept once.
    EXPECT_EQ(PlusMinus("x=1" + kOr + "x=" + kPM + "2"), "x=1" + kOr + "x=-2" + kOr + "x=+2");
    // Two signs are expanded independently into 2 times 2 alternatives, with the second sign
    // changing fastest.
    EXPECT_EQ(PlusMinus(kPM + "1" + kPM + "2"), "-1-2" + kOr + "-1+2" + kOr + "+1-2" + kOr + "+1+2");
    // Inside a string nothing changes.
    EXPECT_EQ(PlusMinus("\"a" + kPM + "\""), "\"a" + kPM + "\"");
    EXPECT_EQ(PlusMinus("x+1"), "x+1");
}

TEST_F(EvalFromText, VerificationOfTheSameSolutions) {
    int status = -1, hasWith = 0;
    EXPECT_EQ(extern_evaluate_from_string_equation2("x=2", "x=2", &status, 0, 0, &hasWith), 1);
    EXPECT_EQ(status, 0);
    // The same condition written from the other side counts as equal.
    EXPECT_EQ(extern_evaluate_from_string_equation2("x>1", "1<x", &status, 0, 0, &hasWith), 1);
    // A result of 0 needs the status beside it: here it is 2 because the second text is
    // unfinished. The LU text below gives 32, although Evaluate reports 2 for the same text.
    EXPECT_EQ(extern_evaluate_from_string_equation2("x=2", "1+", &status, 0, 0, &hasWith), 0);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(extern_evaluate_from_string_equation2("LU(m,l,u)", "x=1", &status, 0, 0, &hasWith), 0);
    EXPECT_EQ(status, 32);
}

TEST_F(EvalFromText, SolutionListsCompared) {
    const int raised = alg_run_guarded([] {
        int status = 0;
        alg_expr_node* two = N(TAG_LIST, {N(TAG_EQUAL, {Sym("x"), Int("2")}), N(TAG_EQUAL, {Sym("x"), Int("-2")})});
        alg_expr_node* one = N(TAG_LIST, {N(TAG_EQUAL, {Sym("x"), Int("2")})});
        EXPECT_EQ(alg_compare_solution_lists2(two, two, 0, &status), 1);
        EXPECT_EQ(status, 0);
        // The order of the lists matters. With two first, -2 finds no partner in the other list
        // and the result is 0. With one first, its single solution is found and the result is 1,
        // while VERIFY_MORE tells that the other list holds more. A third argument of 1 changes
        // that status to VERIFY_MORE_FLAGGED.
        EXPECT_EQ(alg_compare_solution_lists2(two, one, 0, &status), 0);
        EXPECT_EQ(alg_compare_solution_lists2(one, two, 0, &status), 1);
        EXPECT_EQ(status, VERIFY_MORE);
        EXPECT_EQ(alg_compare_solution_lists2(one, two, 1, &status), 1);
        EXPECT_EQ(status, VERIFY_MORE_FLAGGED);
        // Solutions that are no explicit values never count as the same.
        status = 0;
        alg_expr_node* implicit = N(TAG_LIST, {N(TAG_EQUAL, {N(TAG_POWER, {Sym("x"), Int("2")}), Int("4")})});
        EXPECT_EQ(alg_compare_solution_lists2(implicit, implicit, 0, &status), 0);
        EXPECT_EQ(status, VERIFY_NOT_EXPLICIT);
        // Five significant digits decide.
        alg_expr_node* a = N(TAG_LIST, {N(TAG_EQUAL, {Sym("x"), Real("1.414213")})});
        alg_expr_node* b = N(TAG_LIST, {N(TAG_EQUAL, {Sym("x"), Real("1.41421")})});
        // To five digits both 1.414213 and 1.41421 are 1.4142, so they match.
        EXPECT_EQ(alg_compare_solution_lists2(a, b, 0, &status), 1);
        // The comparisons leave the trees with the caller, which is why the same ones can be used
        // several times and are deleted here.
        for (alg_expr_node* t : {two, one, implicit, a, b}) alg_delete(t);
    });
    EXPECT_EQ(raised, 0);
}

TEST_F(EvalFromText, AnswersAsListsOfAlternatives) {
    const int raised = alg_run_guarded([] {
        uint8_t mode = 0;
        // The nested alternatives are flattened into one list of three equations, and mode becomes
        // 1. A conjunction, as in the next call, is not made into a list and sets mode to 255.
        alg_expr_node* t = alg_make_list_from_or_expression2(
            N(TAG_OR, {N(TAG_EQUAL, {Sym("x"), Int("1")}), N(TAG_OR, {N(TAG_EQUAL, {Sym("x"), Int("2")}),
                                                                       N(TAG_EQUAL, {Sym("x"), Int("3")})})}),
            &mode);
        EXPECT_EQ(TextFree(t), "(list (#70 x 1) (#70 x 2) (#70 x 3))");
        EXPECT_EQ(mode, 1);
        t = alg_make_list_from_or_expression2(N(TAG_AND, {Sym("a"), Sym("b")}), &mode);
        EXPECT_EQ(mode, 255);
        EXPECT_EQ(TextFree(t), "(#75 a b)");
        // The previous call left 255 here, so mode is cleared before the next one.
        mode = 0;
        // A truth value becomes an equation with the same meaning: true turns into 0 = 0, which
        // holds, and error 297, whose message is "false", into 1 = 0, which cannot hold.
        EXPECT_EQ(TextFree(alg_make_list_from_or_expression2(alg_create_tagged(TAG_TRUE, 0), &mode)), "(#70 0 0)");
        EXPECT_EQ(TextFree(alg_make_list_from_or_expression2(alg_create_error_node(297), &mode)), "(#70 1 0)");

        // Swapping the sides changes the relation as well, so x > 1 keeps its meaning.
        EXPECT_EQ(TextFree(swap_expression2(N(TAG_GREATER, {Sym("x"), Int("1")}))), "(#71 1 x)");
        EXPECT_EQ(TextFree(alg_clean_floats_verify2(Real("1.0000000000001E-20"))), "0");
        alg_expr_node* abs = alg_make_val_abs2(N(TAG_PLUS, {Sym("x"), Int("1")}));
        // The absolute value goes around the symbol inside the sum, not around the sum or the
        // constant.
        EXPECT_EQ(TextFree(abs), "(+ (#16 x) 1)");
        alg_expr_node* pos = alg_make_val_pos2(Sym("x"));
        // Only the low three bits are compared; the other bits of the result do not matter here.
        EXPECT_EQ(alg_symbol_assumptions(pos) & 7, 3);
        alg_delete(pos);
    });
    EXPECT_EQ(raised, 0);
}

} // namespace
