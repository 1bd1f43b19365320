// The power rewritings around the recurrence solver.
#include <gtest/gtest.h>

#include <string>

#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/RecurrencePower.h"
#include "cas/linalg/RecurrenceVariables.h"
#include "cas/support/CasTestText.h"
#include "cas/support/StartedCasFixture.h"

using castest::Int;
using castest::Sym;
using castest::TextFree;

namespace {

// Trees handed to the rewritings are built by the helpers below; Pow, Times and Plus only join
// nodes, and nothing is simplified until a test passes the tree to Ev.
class RecurrencePower : public StartedCasTest {
protected:
    void SetUp() override {
        StartedCasTest::SetUp();
        // Set after the base set-up; TearDown undoes the two steps in reverse order, so the mode
        // does not stay at 1 for tests that follow.
        set_rsolve_system_ok(1);
    }
    void TearDown() override {
        set_rsolve_system_ok(0);
        StartedCasTest::TearDown();
    }
    static alg_expr_node* Ev(alg_expr_node* e) { return alg_evaluate(e); }
    static alg_expr_node* Pow(alg_expr_node* a, alg_expr_node* b) { return N(TAG_POWER, {a, b}); }
    static alg_expr_node* Times(alg_expr_node* a, alg_expr_node* b) { return N(TAG_TIMES, {a, b}); }
    static alg_expr_node* Plus(alg_expr_node* a, alg_expr_node* b) { return N(TAG_PLUS, {a, b}); }
    static alg_expr_node* NPlus(int k) { return Plus(Sym(n_nn), Int(std::to_string(k))); }
    // The expected tree goes through the same evaluator as the input, so a test compares two texts
    // in evaluated form and need not spell out the order of terms.
    static std::string Same(alg_expr_node* e) { return TextFree(Ev(e)); }
};

TEST_F(RecurrencePower, PowersOfNSplit) {
    // 3·2^(n+1) is 6·2^n; 2^n and 2^(2n) stay; a sum is split term by term.
    EXPECT_EQ(TextFree(alg_correct_power_n(Ev(Times(Int("3"), Pow(Int("2"), NPlus(1)))))),
              Same(Times(Int("6"), Pow(Int("2"), Sym(n_nn)))));
    EXPECT_EQ(TextFree(alg_correct_power_n(Ev(Pow(Int("2"), Sym(n_nn))))), Same(Pow(Int("2"), Sym(n_nn))));
    EXPECT_EQ(TextFree(alg_correct_power_n(Ev(Pow(Int("2"), Times(Int("2"), Sym(n_nn)))))),
              Same(Pow(Int("2"), Times(Int("2"), Sym(n_nn)))));
    // The constant part of each exponent becomes a factor of its own term: 2^(n+1) gives 2·2^n,
    // and 3^(n+2) gives 3^2 = 9 times 3^n.
    EXPECT_EQ(TextFree(alg_correct_power_n(Ev(Plus(Pow(Int("2"), NPlus(1)), Pow(Int("3"), NPlus(2)))))),
              Same(Plus(Times(Int("2"), Pow(Int("2"), Sym(n_nn))), Times(Int("9"), Pow(Int("3"), Sym(n_nn))))));
}

TEST_F(RecurrencePower, CombinedPowersOfTheSequence) {
    const std::string an(n_An);
    // (2·a[n])^(1/2) becomes the unevaluated product a[n]^(1/2)·2^(1/2).
    auto half = [] { return N(TAG_RATIONAL, {Int("1"), Int("2")}); };
    // The product is passed without Ev, and the result is compared as literal text, so the order
    // of the factors counts: a[n]^(1/2) comes first although 2 led the base.
    alg_expr_node* split = alg_separate_combined_power(Pow(Times(Int("2"), Sym(n_An)), half()));
    EXPECT_EQ(split->tag, TAG_TIMES);
    EXPECT_EQ(TextFree(split), "(* (^ " + an + " 1/2) (^ 2 1/2))");
    // Not for a negative factor, a sum, or both terms in the base.
    for (alg_expr_node* kept : {Pow(Times(Int("-2"), Sym(n_An)), half()), Pow(Plus(Sym(n_An), Int("1")), half()),
                                Pow(Times(Sym(n_An), Sym(n_An1)), half())}) {
        // The text is taken before the call because the tree is handed over there and TextFree
        // then consumes the result.
        const std::string before = castest::Text(kept);
        EXPECT_EQ(TextFree(alg_separate_combined_power(kept)), before);
    }
}

TEST_F(RecurrencePower, PowerDenominatorsCleared) {
    // 2^n·x times 3^n is 6^n·x; 2^(n+1) times 3^n is 2·6^n.
    EXPECT_EQ(TextFree(alg_times_by_power(Ev(Times(Pow(Int("2"), Sym(n_nn)), Sym("x"))), Ev(Pow(Int("3"), Sym(n_nn))))),
              Same(Times(Pow(Int("6"), Sym(n_nn)), Sym("x"))));
    // The shifted exponent leaves a factor behind: at n = 1 the product is 4·3 = 12, which is 2·6.
    EXPECT_EQ(TextFree(alg_times_by_power(Ev(Pow(Int("2"), NPlus(1))), Ev(Pow(Int("3"), Sym(n_nn))))),
              Same(Times(Int("2"), Pow(Int("6"), Sym(n_nn)))));
    // (1/2)^n/3: the power's denominator moves down as 2^n; 2^n/3 has none.
    alg_expr_node* x = Ev(N(TAG_TIMES, {Pow(N(TAG_RATIONAL, {Int("1"), Int("2")}), Sym(n_nn)),
                                        N(TAG_RATIONAL, {Int("1"), Int("3")})}));
    // Takes the address of the tree and rewrites it in place; 1 reports a change. At n = 2 both
    // forms are 1/4·1/3 = 1/12.
    EXPECT_EQ(alg_correct_power_frac(&x), 1);
    EXPECT_EQ(TextFree(x), Same(N(TAG_TIMES, {N(TAG_RATIONAL, {Int("1"), Int("3")}),
                                              Pow(Pow(Int("2"), Sym(n_nn)), Int("-1"))})));
    alg_expr_node* y = Ev(Times(Pow(Int("2"), Sym(n_nn)), N(TAG_RATIONAL, {Int("1"), Int("3")})));
    // With 0 returned, y is not printed through TextFree, so the test deletes it itself.
    EXPECT_EQ(alg_correct_power_frac(&y), 0);
    alg_delete(y);
}

} // namespace
