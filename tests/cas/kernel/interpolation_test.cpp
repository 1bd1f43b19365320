#include "cas/kernel/Interpolation.h"

#include <gtest/gtest.h>

#include "cas/kernel/Compare.h"
#include "cas/support/NumericFixture.h"

using namespace castest;

namespace {

constexpr uint8_t kSequence = 41;
constexpr uint8_t kSumSeq = 42;

class Interpolation : public NumericTest {
protected:
    static alg_expr_node* L(std::initializer_list<const char*> values) {
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        for (const char* v : values) alg_append(list, Int(v));
        alg_compute_numeric_flag(list);
        return list;
    }
    // c2 v^2 + c1 v + c0 (rationals as "p/q"), evaluated.
    static alg_expr_node* Poly(const char* v, std::initializer_list<std::pair<const char*, int>> terms) {
        alg_expr_node* sum = alg_create_tagged(TAG_PLUS, 0);
        for (const auto& [c, k] : terms) {
            const std::string text = c;
            const size_t slash = text.find('/');
            alg_expr_node* coefficient =
                slash == std::string::npos ? Int(text) : Rat(text.substr(0, slash), text.substr(slash + 1));
            alg_append(sum, k == 0 ? coefficient
                                   : N(TAG_TIMES, {coefficient, N(TAG_POWER, {Sym(v), Int(std::to_string(k))})}));
        }
        return alg_evaluate(sum);
    }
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
        const int code = alg_run_guarded([&] { out = TextFree(handler(node)); });
        return code ? "raised " + std::to_string(code) : out;
    }
};

TEST_F(Interpolation, SequenceGivesTheInterpolatingPolynomial) {
    EXPECT_TRUE(Same(alg_lagrange_main(N(kSequence, {L({"1", "2", "3"}), L({"1", "4", "9"}), Sym("x")})),
                     Poly("x", {{"1", 2}})));
    EXPECT_TRUE(Same(alg_lagrange_main(N(kSequence, {L({"2", "4", "8"}), Sym("n")})),
                     Poly("n", {{"1", 2}, {"-1", 1}, {"2", 0}})));
    // A single point is a constant.
    EXPECT_TRUE(Same(alg_lagrange_main(N(kSequence, {L({"5"}), Sym("n")})), Int("5")));
}

TEST_F(Interpolation, SumSeqGivesTheClosedFormOfThePartialSums) {
    EXPECT_TRUE(Same(alg_sumseq_main(N(kSumSeq, {L({"1", "2", "3"}), Sym("n")})),
                     Poly("n", {{"1/2", 2}, {"1/2", 1}})));
    EXPECT_TRUE(Same(alg_sumseq_main(N(kSumSeq, {L({"1", "4", "9"}), Sym("x")})),
                     Poly("x", {{"1/3", 3}, {"1/2", 2}, {"1/6", 1}})));
}

TEST_F(Interpolation, PolynomialSums) {
    // 1 + 2 + .. + n and the sum of the constant 3.
    alg_expr_node* k = Sym("k");
    alg_expr_node* n = Sym("n");
    EXPECT_TRUE(Same(alg_sum_poly(Sym("k"), k, n), Poly("n", {{"1/2", 2}, {"1/2", 1}})));
    EXPECT_TRUE(Same(alg_sum_poly(Int("3"), k, n), Poly("n", {{"3", 1}})));
    alg_delete(k);
    alg_delete(n);
}

TEST_F(Interpolation, BadDataGivesItsErrorNode) {
    struct Case {
        alg_expr_node* node;
        const char* result;
    };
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
        const std::string shown = Text(c.node);
        EXPECT_EQ(Run(c.node->tag == kSequence ? alg_lagrange_main : alg_sumseq_main, c.node), c.result) << shown;
    }
    // A relation among the operands.
    const std::string r = Run(alg_lagrange_main, N(kSequence, {N(TAG_EQUAL, {Sym("x"), Int("1")}), Sym("x")}));
    EXPECT_EQ(r.substr(0, 7), "(err 43") << r;
}

TEST_F(Interpolation, NaturalNumbers) {
    EXPECT_EQ(TextFree(alg_list_first_n_natural_numbers(3)), "(list 1 2 3)");
    EXPECT_EQ(TextFree(alg_list_first_n_natural_numbers(0)), "(list)");
}

} // namespace
