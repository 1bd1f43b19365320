/*
 * Checks polynomials found from data: the one through given points, the closed form of a list's
 * partial sums, and the sum of a polynomial from 1 to n. The two handlers take a whole node, one
 * or two lists followed by the variable, while alg_sum_poly and alg_lagrange take their parts
 * separately. Expected polynomials are written as coefficient and power pairs and evaluated before
 * they are compared. Unusable data must come back as a result node and not as a raised error.
 */
#include "cas/kernel/Interpolation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cas/kernel/Compare.h"
#include "cas/solve/Degree.h"
#include "cas/support/NumericFixture.h"

using namespace castest;

namespace {

// The error test chooses the handler by this tag: these nodes go to alg_lagrange_main, the others
// to alg_sumseq_main.
constexpr uint8_t kSequence = 41;
constexpr uint8_t kSumSeq = 42;

class Interpolation : public NumericTest {
protected:
    static alg_expr_node* L(std::initializer_list<const char*> values) {
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        for (const char* v : values) alg_append(list, Int(v));
        // Computed after the last append, when the list has all its elements.
        alg_compute_numeric_flag(list);
        return list;
    }
    using Terms = std::vector<std::pair<std::string, int>>;
    // c2 x^2 + c1 x + c0 (rationals as "p/q") at x (consumed), evaluated.
    static alg_expr_node* PolyAt(alg_expr_node* x, const Terms& terms) {
        alg_expr_node* sum = alg_create_tagged(TAG_PLUS, 0);
        for (const auto& [text, k] : terms) {
            // A slash splits the text into numerator and denominator, so "-7/3" becomes the
            // rational of -7 and 3; text without one is an integer.
            const size_t slash = text.find('/');
            alg_expr_node* coefficient =
                slash == std::string::npos ? Int(text) : Rat(text.substr(0, slash), text.substr(slash + 1));
            // A term of power 0 is added as the bare coefficient, so no x^0 is built. Each other
            // term gets its own copy of x, and the original is deleted after the loop.
            alg_append(sum, k == 0 ? coefficient
                                   : N(TAG_TIMES, {coefficient, N(TAG_POWER, {alg_copy(x), Int(std::to_string(k))})}));
        }
        alg_delete(x);
        return alg_evaluate(sum);
    }
    static alg_expr_node* Poly(const char* v, const Terms& terms) { return PolyAt(Sym(v), terms); }
    // Runs a handler inside a frame; the result's text, or "raised N".
    static bool Same(alg_expr_node* result, alg_expr_node* expected) {
        const bool same = alg_are_same(result, expected);
        if (!same) ADD_FAILURE() << Text(result) << " vs " << Text(expected);
        alg_delete(result);
        alg_delete(expected);
        return same;
    }
    static std::string Run(alg_expr_node* (*handler)(alg_expr_node*), alg_expr_node* node) {
        std::string out;
        // If the handler raises, out is not filled and the code is returned instead, so a raised
        // error cannot be mistaken for an error node.
        const int code = alg_run_guarded([&] { out = TextFree(handler(node)); });
        return code ? "raised " + std::to_string(code) : out;
    }
};

TEST_F(Interpolation, SequenceGivesTheInterpolatingPolynomial) {
    EXPECT_TRUE(Same(alg_lagrange_main(N(kSequence, {L({"1", "2", "3"}), L({"1", "4", "9"}), Sym("x")})),
                     Poly("x", {{"1", 2}})));
    // With a single list the positions 1, 2, 3 serve as x values. n^2 - n + 2 gives 2, 4 and 8
    // there.
    EXPECT_TRUE(Same(alg_lagrange_main(N(kSequence, {L({"2", "4", "8"}), Sym("n")})),
                     Poly("n", {{"1", 2}, {"-1", 1}, {"2", 0}})));
    // A single point is a constant.
    EXPECT_TRUE(Same(alg_lagrange_main(N(kSequence, {L({"5"}), Sym("n")})), Int("5")));
}

TEST_F(Interpolation, SumSeqGivesTheClosedFormOfThePartialSums) {
    // The partial sums of 1, 2, 3 are 1, 3, 6, which n^2/2 + n/2 meets. In the next check 1, 4, 9
    // add up to 1, 5, 14, and at 3 the cubic gives 9 + 4.5 + 0.5 = 14.
    EXPECT_TRUE(Same(alg_sumseq_main(N(kSumSeq, {L({"1", "2", "3"}), Sym("n")})),
                     Poly("n", {{"1/2", 2}, {"1/2", 1}})));
    EXPECT_TRUE(Same(alg_sumseq_main(N(kSumSeq, {L({"1", "4", "9"}), Sym("x")})),
                     Poly("x", {{"1/3", 3}, {"1/2", 2}, {"1/6", 1}})));
}

TEST_F(Interpolation, PolynomialSums) {
    // 1 + 2 + .. + n and the sum of the constant 3.
    alg_expr_node* k = Sym("k");
    // k and n are used by both sums and remain the test's to delete.
    alg_expr_node* n = Sym("n");
    EXPECT_TRUE(Same(alg_sum_poly(Sym("k"), k, n), Poly("n", {{"1/2", 2}, {"1/2", 1}})));
    EXPECT_TRUE(Same(alg_sum_poly(Int("3"), k, n), Poly("n", {{"3", 1}})));
    alg_delete(k);
    alg_delete(n);
}

// Exact coefficients take the differences of the partial sums instead of
// Neville's scheme: the tree must be the scheme's own over the same partial
// sums, down to the order of terms and the form of every coefficient.
TEST_F(Interpolation, ExactPolynomialSumsAreTheSchemesPolynomial) {
    // A one followed by 130 zeros, that is 10^130.
    const std::string huge = "1" + std::string(130, '0');
    const Terms cases[] = {
        {{"1", 2}},
        {{"1", 3}},
        {{"0", 0}},
        {{"3", 0}},
        {{"-1", 3}, {"1/2", 1}, {"-7/3", 0}},
        {{"8", 3}, {"-12", 2}, {"6", 1}, {"-1", 0}},
        {{"1/6", 3}, {"1/2", 2}, {"1/3", 1}},
        {{"1", 10}},
        {{"10000000000000000000000000000000000000000", 2}},
        // Values too large for the differences: the scheme itself.
        {{huge, 2}},
    };
    alg_expr_node* k = Sym("k");
    alg_expr_node* n = Sym("n");
    for (const Terms& terms : cases) {
        alg_expr_node* f = Poly("k", terms);
        const std::string shown = Text(f);
        // Summing a polynomial of degree d gives one of degree d + 1, which takes d + 2 points to
        // fix. For k^2 that is 4 points, with the partial sums 1, 5, 14 and 30.
        const int points = alg_degree(f, k) + 2;
        alg_expr_node* sums = alg_create_tagged(TAG_LIST, 0);
        alg_expr_node* partial = alg_zero();
        for (int i = 1; i <= points; ++i) {
            partial = alg_evaluate(N(TAG_PLUS, {partial, PolyAt(Int(std::to_string(i)), terms)}));
            // A copy goes into the list because partial itself becomes an operand of the next
            // round's sum.
            alg_append(sums, alg_copy(partial));
        }
        alg_delete(partial);
        alg_expr_node* xs = alg_list_first_n_natural_numbers(points);
        alg_expr_node* scheme = alg_lagrange(xs, alg_compute_numeric_flag(sums), n);
        alg_delete(xs);
        alg_expr_node* sum = alg_sum_poly(f, k, n);
        // The texts are compared first, as Same deletes both trees. They are also the stricter
        // test, since they show the order of terms and the form of each coefficient.
        EXPECT_EQ(Text(sum), Text(scheme)) << shown;
        EXPECT_TRUE(Same(sum, scheme)) << shown;
    }
    alg_delete(k);
    alg_delete(n);
}

TEST_F(Interpolation, BadDataGivesItsErrorNode) {
    struct Case {
        alg_expr_node* node;
        const char* result;
    };
    // In order: a repeated x value, lists of unequal length, an element that is no number, then
    // four shapes that give 43 or an infinite value: no list at all, an empty list, a number in
    // place of the variable, and infinity, which gives a node of its own. The last row repeats the
    // first fault through the other handler.
    const Case cases[] = {
        {N(kSequence, {L({"1", "1"}), L({"2", "3"}), Sym("x")}), "(err 16)"},
        {N(kSequence, {L({"1", "2"}), L({"2", "3", "4"}), Sym("x")}), "(err 9)"},
        {N(kSequence, {L({"1", "2"}), N(TAG_LIST, {Sym("x"), Int("3")}), Sym("x")}), "(err 46)"},
        {N(kSequence, {Int("1"), Sym("x")}), "(err 43)"},
        {N(kSequence, {alg_create_tagged(TAG_LIST, 0), Sym("x")}), "(err 43)"},
        {N(kSequence, {L({"1", "2"}), Int("3")}), "(err 43)"},
        {N(kSequence, {N(TAG_LIST, {Int("1"), alg_infinity()}), Sym("x")}), "(#85)"},
        {N(kSumSeq, {L({"1", "1"}), L({"2", "3"}), Sym("x")}), "(err 16)"},
    };
    for (const Case& c : cases) {
        // The text for failure messages is taken while the node is still intact, before the
        // handler gets it.
        const std::string shown = Text(c.node);
        EXPECT_EQ(Run(c.node->tag == kSequence ? alg_lagrange_main : alg_sumseq_main, c.node), c.result) << shown;
    }
    // A relation among the operands.
    const std::string r = Run(alg_lagrange_main, N(kSequence, {N(TAG_EQUAL, {Sym("x"), Int("1")}), Sym("x")}));
    // Only the start is compared, so the error node may carry more after its code.
    EXPECT_EQ(r.substr(0, 7), "(err 43") << r;
}

TEST_F(Interpolation, NaturalNumbers) {
    EXPECT_EQ(TextFree(alg_list_first_n_natural_numbers(3)), "(list 1 2 3)");
    // A count of zero gives an empty list, not null.
    EXPECT_EQ(TextFree(alg_list_first_n_natural_numbers(0)), "(list)");
}

} // namespace
