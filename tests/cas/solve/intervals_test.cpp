#include "cas/solve/Intervals.h"

#include <gtest/gtest.h>

#include <string>

#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/solve/SystemUnknowns.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;

namespace {

class Intervals : public StartedCasTest {
protected:
    static alg_expr_node* E(const char* text) { return EvalText(text); }
    static std::string T(const char* text) { return TextFree(E(text)); }
    // relation: expression REL 0, built without evaluation.
    static alg_expr_node* Rel(uint8_t tag, const char* e) { return alg_create_binary(tag, E(e), alg_zero()); }
    // The intervals of the relation for the zeros (numerator) and poles
    // (denominator) given as answer lists.
    static std::string Chart(uint8_t tag, const char* e, const char* zeros, const char* poles = "{}") {
        alg_expr_node* x = Sym("x");
        int stop = 0;
        alg_expr_node* records = alg_prepare_solutions_for_ordering(E(zeros), x, &stop);
        EXPECT_EQ(stop, 0);
        alg_expr_node* p = alg_mark_as_denominator(alg_prepare_solutions_for_ordering(E(poles), x, &stop));
        for (int i = p->count; i >= 1; --i) alg_append(records, alg_copy(alg_operand(p, i)));
        alg_delete(p);
        records = alg_remove_repeated_roots(alg_sort_records(records));
        alg_expr_node* rel = Rel(tag, e);
        std::string s = TextFree(alg_determine_intervals(records, rel, x));
        alg_delete(rel);
        alg_delete(x);
        return s;
    }
    static alg_expr_node* Raw(uint8_t tag, alg_expr_node* a, alg_expr_node* b) { return alg_create_binary(tag, a, b); }
};

// Guards against sign charts with wrong ends, missed isolated points and
// excluded points shown as included.
TEST_F(Intervals, SignCharts) {
    alg_expr_node* x = Sym("x");
    auto X = [&] { return alg_copy(x); };
    auto show = [](alg_expr_node* list) { return TextFree(list); };
    auto L = [](std::initializer_list<alg_expr_node*> items) {
        alg_expr_node* l = alg_create_tagged(TAG_LIST, 0);
        for (alg_expr_node* i : items) alg_append(l, i);
        return l;
    };
    EXPECT_EQ(Chart(TAG_LESS, "x^2-1", "{x=-1,x=1}"), show(L({Raw(TAG_LESS, Raw(TAG_LESS, alg_minus_one(), X()), alg_one())})));
    EXPECT_EQ(Chart(TAG_GREATER, "x^2", "{x=0}"), show(L({Raw(TAG_LESS, X(), alg_zero()), Raw(TAG_LESS, alg_zero(), X())})));
    EXPECT_EQ(Chart(TAG_GREATER, "x^2+1", "{}"), show(L({Raw(TAG_EQUAL, X(), X())})));
    EXPECT_EQ(Chart(TAG_LESS, "x^2+1", "{}"), T("{}"));
    EXPECT_EQ(Chart(TAG_LESS_EQUAL, "(x-1)^2", "{x=1}"), show(L({Raw(TAG_EQUAL, X(), alg_one())})));
    // 1/x > 0: the pole 0 is excluded.
    EXPECT_EQ(Chart(TAG_GREATER, "1/x", "{}", "{x=0}"), show(L({Raw(TAG_LESS, alg_zero(), X())})));
    // (x-1)/(x-1)^2 >= 0: zero and pole at 1 merge into an excluded point.
    EXPECT_EQ(Chart(TAG_GREATER_EQUAL, "1/(x-1)", "{x=1}", "{x=1}"), show(L({Raw(TAG_LESS, alg_one(), X())})));
    // Points given out of order are sorted by value.
    EXPECT_EQ(Chart(TAG_GREATER_EQUAL, "x^2-1", "{x=1,x=-1}"),
              show(L({Raw(TAG_LESS_EQUAL, X(), alg_minus_one()), Raw(TAG_LESS_EQUAL, alg_one(), X())})));
    alg_delete(x);
}

// Guards against test points that land on or across the next critical
// point.
TEST_F(Intervals, TestPoints) {
    struct Row {
        const char* v;
        int below;
        const char* point;
    };
    for (const Row& r : {Row{"0", 1, "-1."}, Row{"0", 0, "1."}, Row{"1000", 1, "999.99"}, Row{"1000", 0, "1000.01"},
                         Row{"1", 0, "1.00001"}}) {
        alg_expr_node* v = E(r.v);
        EXPECT_EQ(TextFree(alg_set_delta_value(v, 0, r.below)), TextFree(alg_approximate(E(r.point)))) << r.v;
        alg_delete(v);
    }
}

// Guards against periodic points mixed with ordinary ones being charted,
// and constn bounds left fractional.
TEST_F(Intervals, PeriodicPoints) {
    alg_expr_node* x = Sym("x");
    alg_expr_node* n = alg_new_system_unknown(1);
    alg_expr_node* records = alg_create_tagged(TAG_LIST, 0);
    alg_append(records, alg_create_binary(TAG_LIST, alg_copy(n), alg_approximate(alg_zero())));
    alg_append(records, alg_create_binary(TAG_LIST, alg_one(), alg_approximate(alg_one())));
    alg_expr_node* rel = Rel(TAG_GREATER, "x");
    alg_expr_node* r = alg_determine_intervals(records, rel, x);
    ASSERT_EQ(r->count, 1);
    EXPECT_EQ(Text(r->first), Text(rel));
    alg_delete(r);
    alg_delete(rel);

    alg_expr_node* answers = alg_create_tagged(TAG_LIST, 0);
    alg_append(answers, Raw(TAG_LESS, alg_copy(n), E("5/2")));
    alg_expr_node* expected = alg_create_tagged(TAG_LIST, 0);
    alg_append(expected, Raw(TAG_LESS, alg_copy(n), alg_from_long(2)));
    EXPECT_EQ(TextFree(alg_change_integer_for_constn(answers, n)), TextFree(expected));
    alg_delete(n);
    alg_delete(x);
}

// Guards against answers listed out of order or read from the wrong side.
TEST_F(Intervals, OrderOfAnswers) {
    alg_expr_node* x = Sym("x");
    alg_expr_node* orNode = N(TAG_OR, {Raw(TAG_LESS, alg_one(), alg_copy(x)), Raw(TAG_LESS, alg_copy(x), alg_minus_one())});
    alg_expr_node* expected = N(TAG_LIST, {Raw(TAG_LESS, alg_copy(x), alg_minus_one()), Raw(TAG_LESS, alg_one(), alg_copy(x))});
    EXPECT_EQ(TextFree(alg_separate_or_to_list(orNode)), TextFree(expected));
    // A single answer reads with x on the left.
    alg_expr_node* single = Raw(TAG_LESS, alg_zero(), alg_copy(x));
    EXPECT_EQ(TextFree(alg_separate_or_to_list(single)), TextFree(N(TAG_LIST, {Raw(TAG_GREATER, alg_copy(x), alg_zero())})));
    alg_delete(x);
}

// Guards against merged points keeping the wrong mark.
TEST_F(Intervals, RepeatedRoots) {
    alg_expr_node* records = alg_create_tagged(TAG_LIST, 0);
    alg_append(records, alg_create_binary(TAG_LIST, alg_one(), alg_approximate(alg_one())));
    alg_expr_node* pole = alg_create_binary(TAG_LIST, alg_one(), alg_approximate(alg_one()));
    alg_append(pole, alg_one());
    alg_append(records, pole);
    records = alg_remove_repeated_roots(records);
    ASSERT_EQ(records->count, 1);
    EXPECT_TRUE(alg_denominator_root(records->first));
    alg_delete(records);
}

} // namespace
