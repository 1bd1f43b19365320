// Recurrences in one term of their sequence, and the check of two initial
// values against a first-order recurrence.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/RecurrenceOneTerm.h"
#include "cas/linalg/RecurrenceVariables.h"
#include "cas/support/CasTestText.h"
#include "cas/support/StartedCasFixture.h"

using castest::Int;
using castest::Sym;
using castest::TextFree;

namespace {

class RecurrenceOneTerm : public StartedCasTest {
protected:
    // The sequence characters stay symbols while rSolve runs.
    void SetUp() override {
        StartedCasTest::SetUp();
        set_rsolve_system_ok(1);
    }
    void TearDown() override {
        set_rsolve_system_ok(0);
        StartedCasTest::TearDown();
    }
    static alg_expr_node* Plus(alg_expr_node* a, alg_expr_node* b) { return N(TAG_PLUS, {a, b}); }
    static alg_expr_node* Times(alg_expr_node* a, alg_expr_node* b) { return N(TAG_TIMES, {a, b}); }
    static alg_expr_node* Pow(alg_expr_node* a, alg_expr_node* b) { return N(TAG_POWER, {a, b}); }
    static alg_expr_node* Ev(alg_expr_node* e) { return alg_evaluate(e); }

    // The values of the closed form {x[n] = f(n)} at n = 0..6 as text, or
    // the error; the left side must be the letter's a[n].
    static std::string Values(alg_expr_node* result, const char* term = n_An) {
        if (result->tag != TAG_LIST) return TextFree(result);
        EXPECT_EQ(result->count, 1);
        EXPECT_EQ(result->first->tag, TAG_EQUAL);
        EXPECT_EQ(std::strncmp(alg_symbol_name(result->first->first), term, 8), 0);
        std::string values;
        alg_expr_node* n = Sym(n_nn);
        for (int k = 0; k <= 6; ++k) {
            alg_expr_node* f = alg_copy(result->first->rest->operand);
            alg_expr_node* at = alg_from_short(static_cast<int16_t>(k));
            alg_safe_subst_and_eval(&f, n, at);
            alg_delete(at);
            values += TextFree(f) + " ";
        }
        alg_delete(n);
        alg_delete(result);
        return values;
    }
};

TEST_F(RecurrenceOneTerm, TermsOfTheFirstOrder) {
    // a[n+1] = 2n + 1: a[0] = 5 disagrees (f(-1) = -1); a[1] = 1 gives 2n - 1.
    auto E = [] { return Ev(Plus(Sym(n_An1), Plus(Times(Int("-2"), Sym(n_nn)), Int("-1")))); };
    EXPECT_EQ(Values(alg_recur_term2_one_term(E(), Int("5"), 0, 1, 1, 0)), "(err 16)");
    EXPECT_EQ(Values(alg_recur_term2_one_term(E(), Int("1"), 1, 1, 1, 0)), "-1 1 3 5 7 9 11 ");
    // a[n] = n^2 with a[1] = 1, 2, or free.
    auto F = [] { return Ev(Plus(Sym(n_An), Times(Int("-1"), Pow(Sym(n_nn), Int("2"))))); };
    EXPECT_EQ(Values(alg_recur_term2_one_term(F(), Int("1"), 1, 1, 0, 0)), "0 1 4 9 16 25 36 ");
    EXPECT_EQ(Values(alg_recur_term2_one_term(F(), Int("2"), 1, 1, 0, 0)), "(err 16)");
    EXPECT_EQ(Values(alg_recur_term2_one_term(F(), Sym(n_A1), 1, 0, 0, 0)), "0 1 4 9 16 25 36 ");
    // A value written in another form is checked by value.
    EXPECT_EQ(Values(alg_recur_term2_one_term(F(), Pow(Plus(Int("2"), Int("-1")), Int("3")), 1, 1, 0, 0)),
              "0 1 4 9 16 25 36 ");
    // A b-problem (renamed to a) gets its letter back.
    EXPECT_EQ(Values(alg_recur_term2_one_term(F(), Int("1"), 1, 1, 0, 1), n_Bn), "0 1 4 9 16 25 36 ");
    // No term to solve for.
    EXPECT_EQ(Values(alg_recur_term2_one_term(Ev(Plus(Sym(n_nn), Int("1"))), Int("1"), 0, 1, 0, 0)), "(err 16)");
}

TEST_F(RecurrenceOneTerm, TermsOfTheSecondOrder) {
    // a[n+2] = 3 with a[1] = 3 and a[2] = 3, or a[2] = 4.
    auto E = [] { return Ev(Plus(Sym(n_An2), Int("-3"))); };
    EXPECT_EQ(Values(alg_recur_term3_one_term(E(), Int("3"), Int("3"), 1, 1, 1, 2, 0)), "3 3 3 3 3 3 3 ");
    EXPECT_EQ(Values(alg_recur_term3_one_term(E(), Int("3"), Int("4"), 1, 1, 1, 2, 0)), "(err 16)");
    EXPECT_EQ(Values(alg_recur_term3_one_term(E(), Int("3"), Sym(n_A2), 1, 1, 0, 2, 2), n_Cn), "3 3 3 3 3 3 3 ");
    // a[n+2] = n with a[0] free and a[1] = -1 (f(1 + 1 - 2)... = f(-1)).
    auto F = [] { return Ev(Plus(Sym(n_An2), Times(Int("-1"), Sym(n_nn)))); };
    EXPECT_EQ(Values(alg_recur_term3_one_term(F(), Sym(n_A0), Int("-1"), 0, 0, 1, 2, 0)), "-2 -1 0 1 2 3 4 ");
    EXPECT_EQ(Values(alg_recur_term3_one_term(F(), Sym(n_A0), Int("1"), 0, 0, 1, 2, 0)), "(err 16)");
}

TEST_F(RecurrenceOneTerm, TwoValuesOfAFirstOrderRecurrence) {
    struct Case {
        alg_expr_node* E;
        const char *v1, *v2;
        int start, agree;
    } cases[] = {
        // a[n+1] = 2 a[n]: a[0] = 1, a[1] = 2 agree; a[1] = 3 does not.
        {Ev(Plus(Sym(n_An1), Times(Int("-2"), Sym(n_An)))), "1", "2", 1, 1},
        {Ev(Plus(Sym(n_An1), Times(Int("-2"), Sym(n_An)))), "1", "3", 1, 0},
        // a[n+1] = a[n] + n from index 1: a[2] = a[1] + 1.
        {Ev(Plus(Sym(n_An1), Plus(Times(Int("-1"), Sym(n_An)), Times(Int("-1"), Sym(n_nn))))), "4", "5", 0, 1},
        {Ev(Plus(Sym(n_An1), Plus(Times(Int("-1"), Sym(n_An)), Times(Int("-1"), Sym(n_nn))))), "4", "4", 0, 0},
        // Written in a[n+1] and a[n+2]: a[n+2] = a[n+1] + n + 1, a[1] from a[0].
        {Ev(Plus(Sym(n_An2), Plus(Times(Int("-1"), Sym(n_An1)), Plus(Times(Int("-1"), Sym(n_nn)), Int("-1"))))),
         "7", "7", 1, 1},
        {Ev(Plus(Sym(n_An2), Plus(Times(Int("-1"), Sym(n_An1)), Plus(Times(Int("-1"), Sym(n_nn)), Int("-1"))))),
         "7", "8", 0, 1},
    };
    for (Case& c : cases) {
        alg_expr_node* v1 = Int(c.v1);
        alg_expr_node* v2 = Int(c.v2);
        EXPECT_EQ(alg_recur_two_init_check(c.E, v1, v2, c.start), c.agree) << c.v1 << " " << c.v2 << " " << c.start;
        for (alg_expr_node* x : {c.E, v1, v2}) alg_delete(x);
    }
}

} // namespace
