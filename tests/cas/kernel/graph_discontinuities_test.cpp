// The discontinuity questions of a curve's draw: the prepared list answers
// as is_discon_bound does, and a kept search answers as a new one does.
#include "cas/kernel/GraphChecks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/Variables.h"
#include "cas/support/NumericFixture.h"

using namespace castest;
using bcdtest::X;

namespace {

class GraphDiscontinuityQuestions : public NumericTest {
protected:
    // The caller-owned discontinuity list of f (consumed).
    static alg_expr_node* ListOf(alg_expr_node* f) {
        std::vector<uint8_t> flat = FlatOf(f);
        alg_expr_node* list = extern_evaluate_find_discontinue_point(flat.data(), "x", 0);
        do_free_all();
        return list;
    }
    static alg_expr_node* X2(const char* k) { return N(TAG_TIMES, {Int(k), Sym("x")}); }
    static alg_expr_node* Tan(alg_expr_node* a) { return N(TAG_TAN, {a}); }
    static alg_expr_node* Reciprocal(alg_expr_node* d) { return N(TAG_DIVIDE, {Int("1"), d}); }
};

struct Interval {
    const char* low;
    const char* high;
    int expected;  // is_discon_bound's answer, -1 where it is only compared
};

// tan(x) breaks at pi/2 + k*pi, 1/sin(x) at k*pi (0 among them), 1/x at 0;
// a sum holds a family and a single point. The bounds are a column apart
// (as a draw asks), reversed, on a member, far out, and wider than half a
// period, where the prepared list must leave the question to is_discon_bound.
TEST_F(GraphDiscontinuityQuestions, PreparedAnswersAreThoseOfEachQuestion) {
    struct Case {
        const char* name;
        std::function<alg_expr_node*()> f;  // made when its turn comes: each case ends with a heap reset
        std::vector<Interval> intervals;
    };
    std::vector<Case> cases;
    cases.push_back({"tan(x)", [] { return Tan(Sym("x")); },
                     {{"1.5", "1.6", 1}, {"1.6", "1.5", 1}, {"1.6", "1.7", 0}, {"-1.6", "-1.5", 1},
                      {"4.7", "4.8", 1}, {"4.6", "4.7", 0}, {"1.5707963267949", "1.6", -1}, {"1.4", "1.5707963267949", -1},
                      {"1.57079632679489", "1.6", 1}, {"3141.6", "3141.7", 0}, {"3143.1", "3143.2", 1},
                      {"-0.1", "0.1", 0}, {"0", "3", -1}}});
    cases.push_back({"1/sin(x)", [] { return Reciprocal(N(TAG_SIN, {Sym("x")})); },
                     {{"-0.05", "0.05", -1}, {"0", "0.05", -1}, {"-0.05", "0", -1}, {"0.01", "0.05", 0},
                      {"3.1", "3.2", 1}, {"-3.2", "-3.1", 1}, {"6.2", "6.3", 1}, {"6.3", "6.4", 0}}});
    cases.push_back({"tan(2x)+1/(x-1)",
                     [] { return N(TAG_PLUS, {Tan(X2("2")), Reciprocal(N(TAG_PLUS, {Sym("x"), Int("-1")}))}); },
                     {{"0.7", "0.8", 1}, {"0.9", "1.1", 1}, {"1", "1.1", 1}, {"1.1", "1.2", 0}, {"2.3", "2.4", 1}}});
    cases.push_back({"1/x", [] { return Reciprocal(Sym("x")); }, {{"-0.1", "0.1", 1}, {"0", "0.1", 1}, {"0.1", "0.2", 0}}});

    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        alg_expr_node* list = ListOf(c.f());
        ASSERT_NE(list, nullptr);
        GraphDiscontinuities prepared(list);
        int answered = 0;
        for (const Interval& i : c.intervals) {
            SCOPED_TRACE(std::string(i.low) + " .. " + i.high);
            const int expected = is_discon_bound(list, X(i.low), X(i.high));
            if (i.expected >= 0) {
                EXPECT_EQ(expected, i.expected);
            }
            const int got = prepared.Between(X(i.low), X(i.high));
            if (got >= 0) {
                EXPECT_EQ(got, expected);
                ++answered;
            }
        }
        // Column-wide questions are answered without asking each time.
        EXPECT_GE(answered, static_cast<int>(c.intervals.size()) - 3);
        do_free_all();
        extern_delete(list, std::free);
    }
}

// Bounds half a period apart or more are left to is_discon_bound, and so is
// a list with no evenly spaced family to prepare.
TEST_F(GraphDiscontinuityQuestions, WideBoundsAreLeftToEachQuestion) {
    alg_expr_node* list = ListOf(Tan(Sym("x")));
    ASSERT_NE(list, nullptr);
    GraphDiscontinuities prepared(list);
    EXPECT_EQ(prepared.Between(X("0"), X("1.6")), -1);
    EXPECT_EQ(prepared.Between(X("-10"), X("10")), -1);
    EXPECT_EQ(prepared.Between(X("1.5"), X("1.6")), 1);
    do_free_all();
    extern_delete(list, std::free);

    GraphDiscontinuities none(nullptr);
    EXPECT_EQ(none.Between(X("0"), X("1")), 0);
}

// A kept search answers as a new search would: again for the same function,
// afresh when the angle unit changes, and for a function that reads a
// stored variable, with the variable's new value.
TEST_F(GraphDiscontinuityQuestions, KeptSearchesFollowTheSetUpAndTheVariables) {
    auto search = [](alg_expr_node* f, bool kept) {
        std::vector<uint8_t> flat = FlatOf(f);
        alg_expr_node* list = kept ? extern_find_discontinue_point_kept(flat.data(), "x", 0)
                                   : extern_evaluate_find_discontinue_point(flat.data(), "x", 0);
        const std::string text = Text(list);
        extern_delete(list, std::free);
        do_free_all();
        return text;
    };
    const std::string radians = search(Tan(X2("3")), false);
    EXPECT_NE(radians, "null");
    EXPECT_EQ(search(Tan(X2("3")), true), radians);
    EXPECT_EQ(search(Tan(X2("3")), true), radians);

    SetGSETUP_FLAG(GSETUP_ANGLE, 0);
    const std::string degrees = search(Tan(X2("3")), false);
    EXPECT_NE(degrees, radians);
    EXPECT_EQ(search(Tan(X2("3")), true), degrees);
    SetGSETUP_FLAG(GSETUP_ANGLE, 1);
    EXPECT_EQ(search(Tan(X2("3")), true), radians);

    auto store = [](const char* value) {
        alg_expr_node* a = Sym("a");
        ASSERT_EQ(store_as_variable(Int(value), a), 0);
        alg_delete(a);
    };
    auto scaled = [] { return Reciprocal(N(TAG_PLUS, {Sym("x"), N(TAG_TIMES, {Int("-1"), Sym("a")})})); };
    store("2");
    const std::string atTwo = search(scaled(), false);
    EXPECT_EQ(search(scaled(), true), atTwo);
    store("5");
    const std::string atFive = search(scaled(), false);
    EXPECT_NE(atFive, atTwo);
    EXPECT_EQ(search(scaled(), true), atFive);
}

} // namespace
