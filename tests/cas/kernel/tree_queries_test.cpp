/*
 * Builds small expression trees by hand and checks what the kernel's query, mapping, operand and
 * substitution functions answer for them. Trees come from the N, Sym, Int, Rat and Cx helpers, and
 * results are compared as return codes or as the printed text of the tree, where a tag without a
 * readable name shows as its number. Most queries only read the tree, which the test then frees,
 * while the mapping and substitution calls change it in place through a pointer to its root.
 * Several answers also depend on global modes such as complex results, the verify flag and the
 * piecewise hold, so the fixture puts these back after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"
#include "core/storage/MCSStore.h"

using namespace castest;

// Gives each test its own block store, number system and algebra system, and offers short helpers
// for building trees and running one-argument queries.
class QueryTest : public CasTest {
protected:
    void SetUp() override {
        CasTest::SetUp();
        // The store comes up before the number and algebra systems. A failed assertion here
        // returns from SetUp, and googletest then skips the test body.
        ASSERT_EQ(BMCSInitial(), 0);
        QD_init_system();
        init_algebra_system();
    }
    void TearDown() override {
        // These three modes are global and some tests leave them changed: the piecewise test ends
        // with the verify flag on and the piecewise hold at 1. Resetting them here also covers a
        // test that stops early at a fatal assertion.
        set_complex_result_ok(1);
        set_not_eval_piecewise(0);
        alg_set_verify_flag(0);
        // Teardown runs opposite to SetUp: the number system goes first, then the store block, and
        // the base fixture last.
        QD_destroy_system();
        BMCSFreeBlock();
        CasTest::TearDown();
    }
    static alg_expr_node* Pow(alg_expr_node* b, alg_expr_node* e) { return N(TAG_POWER, {b, e}); }
    // Overwrites the assumption marks of this one symbol node. The assumption belongs to the node
    // and not to the name, so another Sym("x") in the same test carries no such mark.
    static alg_expr_node* SymAssumed(const char* name, uint8_t marks) {
        alg_expr_node* s = Sym(name);
        alg_symbol_assumptions(s) = marks;
        return s;
    }
    // Runs a one-argument test on a fresh tree and frees it.
    static int On(int (*test)(const alg_expr_node*), alg_expr_node* t) {
        // The answer is a plain int taken before the tree is deleted, so a tree can be built right
        // inside an EXPECT without leaking. A query with a second argument does not fit this
        // signature and has to free its trees by hand.
        const int r = test(t);
        alg_delete(t);
        return r;
    }
};

namespace {
// Counts the calls a map makes. The callback receives nothing but the node, so the count has to
// live outside it, and a test must set it to 0 before use.
int g_mapCalls = 0;
// Only calls made by the map itself are counted: the recursion inside alg_evaluate does not come
// back through this wrapper.
alg_expr_node* countingEvaluate(alg_expr_node* n) {
    ++g_mapCalls;
    return alg_evaluate(n);
}
int isSine(const alg_expr_node* n) { return n->tag == TAG_SIN; }
} // namespace

TEST_F(QueryTest, PresenceAndMembership) {
    // The tree is x^2 + sin(y) + pi. It offers a polynomial part, a function that hides its
    // argument from rational queries, and a constant with an operand of its own.
    alg_expr_node* t = N(TAG_PLUS, {Pow(Sym("x"), Int("2")), N(TAG_SIN, {Sym("y")}), alg_pi()});
    EXPECT_EQ(alg_type_is_present(t, TAG_SIN), 1);
    EXPECT_EQ(alg_type_is_present(t, TAG_REAL), 0);  // pi's own operand is not entered
    // One hit is enough: there is no logarithm in the tree, but there is a power.
    EXPECT_EQ(alg_type_is_present2(t, TAG_LN, TAG_POWER), 1);
    EXPECT_EQ(alg_poly_type_is_present(t, TAG_SIN), 1);
    EXPECT_EQ(alg_type_is_present_special(t), 1);
    alg_expr_node* y = Sym("y");
    alg_expr_node* x = Sym("x");
    EXPECT_EQ(alg_is_present(y, t), 1);
    EXPECT_EQ(alg_is_rationaly_present(y, t), 0);  // only inside sin
    EXPECT_EQ(alg_is_rationaly_present(x, t), 1);
    // x sits inside the power and is not itself an operand of the sum, so is_member denies it,
    // while has_member accepts an operand that contains it.
    EXPECT_EQ(alg_is_member(x, t), 0);
    EXPECT_EQ(alg_has_member(x, t), 1);
    EXPECT_EQ(alg_member_has_type(t, TAG_SIN), 1);
    // Only one of the three operands is a sine, which satisfies the "has" form but not the "all"
    // form.
    EXPECT_EQ(alg_all_members_have_type(t, TAG_SIN), 0);
    alg_expr_node* vars = N(TAG_LIST, {Sym("x"), Sym("z")});
    // x occurs in the tree and z does not, so "some" holds and "all" fails.
    EXPECT_EQ(alg_some_are_present(vars, t), 1);
    EXPECT_EQ(alg_all_are_present(vars, t), 0);
    alg_expr_node* empty = N(TAG_LIST, {});
    // An empty list answers 0, not the vacuous truth one might expect. A caller must not read 0 as
    // proof that some variable is missing.
    EXPECT_EQ(alg_all_are_present(empty, t), 0);
    EXPECT_EQ(alg_test_map(t, isSine), 1);
    EXPECT_EQ(alg_test_map_top(t, isSine), 1);
    // Unlike alg_test_map_top, which one matching operand satisfies, this form fails here because
    // the power and pi are not sines.
    EXPECT_EQ(alg_bool_map_top(t, isSine), 0);
    // 1 for the sum, 3 for x^2, 2 for sin(y) and 2 for pi. The count does include pi's operand,
    // which the tag search above skips.
    EXPECT_EQ(alg_nodecount(t), 8);
    // sin(y) is listed as a unit, as if it were a symbol, and y does not appear on its own.
    EXPECT_EQ(TextFree(alg_poly_symbol_list(t)), "(list (#21 y) x)");
    for (alg_expr_node* n : {t, x, y, vars, empty}) alg_delete(n);

    EXPECT_EQ(On(alg_nodecount, N(TAG_PLUS, {Sym("x"), Int("1")})), 3);
    // An error makes the count INT_MAX, even when it is nested as in the next check, so a tree
    // holding an error compares as larger than any size limit.
    EXPECT_EQ(On(alg_nodecount, alg_create_error_node(16)), INT_MAX);
    EXPECT_EQ(On(alg_nodecount, N(TAG_LIST, {alg_create_error_node(16), Int("1")})), INT_MAX);
    EXPECT_EQ(On(alg_type_is_present_special, N(TAG_PLUS, {Sym("x"), Rat("1", "2")})), 0);
    EXPECT_EQ(On(alg_type_is_present_special, N(TAG_PLUS, {Sym("x"), exCreateString("s")})), 1);
    // Integrals, sums and solve count outside piecewise definitions only.
    EXPECT_EQ(On(alg_check_piecewise, N(TAG_PLUS, {N(TAG_SOLVE, {Sym("e"), Sym("x")}), Int("1")})), 1);
    EXPECT_EQ(On(alg_check_piecewise, N(TAG_PIECEWISE, {Sym("c"), N(TAG_INTEGRAL, {Sym("f"), Sym("x")}), Int("0")})), 0);
    EXPECT_EQ(On(alg_is_expanded_polynomial, N(TAG_PLUS, {N(TAG_TIMES, {Int("3"), Pow(Sym("x"), Int("2"))}), Sym("x")})), 1);
    // (x+1)^2 is a polynomial but not an expanded one, so the answer is 0.
    EXPECT_EQ(On(alg_is_expanded_polynomial, Pow(N(TAG_PLUS, {Sym("x"), Int("1")}), Int("2"))), 0);
    // The exponent -1 rules the product out, although its shape is that of a monomial.
    EXPECT_EQ(On(alg_is_expanded_polynomial, N(TAG_TIMES, {Pow(Sym("x"), Int("-1")), Sym("y")})), 0);

    alg_expr_node* v = Sym("x");
    // (x+1)*x^(-2): negative integer exponents are allowed in a rational function, whereas the
    // exponent 1/2 below is not.
    alg_expr_node* r = N(TAG_TIMES, {N(TAG_PLUS, {Sym("x"), Int("1")}), Pow(Sym("x"), Int("-2"))});
    EXPECT_EQ(alg_is_rational_function(r, v), 1);
    alg_delete(r);
    r = Pow(Sym("x"), Rat("1", "2"));
    EXPECT_EQ(alg_is_rational_function(r, v), 0);
    alg_delete(r);
    // sin(y) does not contain x, so with respect to x it is a constant and counts as rational.
    r = N(TAG_SIN, {Sym("y")});
    EXPECT_EQ(alg_is_rational_function(r, v), 1);
    alg_delete(r);
    alg_delete(v);
}

// The tags gathered in one walk answer as the single-tag search does, for
// every tag: found at any depth and in the last operand of a chain, not
// inside pi, and the searches for two and three tags agree with it.
TEST_F(QueryTest, GatheredTagsAnswerAsTheSearch) {
    struct Case {
        const char* what;
        alg_expr_node* tree;
        std::vector<uint8_t> present;
    };
    const Case cases[] = {
        {"a leaf", Sym("x"), {TAG_SYMBOL}},
        {"pi is not entered", N(TAG_TIMES, {Int("2"), alg_pi()}), {TAG_TIMES, TAG_INTEGER, TAG_PI}},
        {"deep and last",
         N(TAG_PLUS, {Sym("a"), Int("1"), N(TAG_SIN, {Pow(Sym("x"), N(TAG_LN, {Rat("1", "2")}))})}),
         {TAG_PLUS, TAG_SYMBOL, TAG_INTEGER, TAG_SIN, TAG_POWER, TAG_LN, TAG_RATIONAL}},
        {"nested lists", N(TAG_LIST, {N(TAG_LIST, {N(TAG_LIST, {Int("3")})})}), {TAG_LIST, TAG_INTEGER}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new set for each case, so that tags from one tree cannot answer for the next.
        alg_tag_set tags;
        alg_gather_tags(c.tree, tags);
        // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would
        // never end. Going through all 256 values also catches tags reported by mistake.
        for (int t = 0; t < 256; ++t) {
            const uint8_t tag = static_cast<uint8_t>(t);
            const bool expected = std::find(c.present.begin(), c.present.end(), tag) != c.present.end();
            EXPECT_EQ(tags.has(tag), expected) << "tag " << t;
            EXPECT_EQ(alg_type_is_present(c.tree, tag), expected ? 1 : 0) << "tag " << t;
        }
        // The tag known to be present is passed last, after tags that occur in none of the trees,
        // so a search that looked only at its first tag would fail here.
        const uint8_t last = c.present.back();
        EXPECT_EQ(alg_type_is_present2(c.tree, TAG_MATRIX, last), 1);
        EXPECT_EQ(alg_type_is_present3(c.tree, TAG_MATRIX, TAG_COS, last), 1);
        EXPECT_EQ(alg_type_is_present3(c.tree, TAG_MATRIX, TAG_COS, TAG_EXP), 0);
        alg_delete(c.tree);
    }
    alg_tag_set none;
    // A null tree is accepted and leaves the set empty.
    alg_gather_tags(nullptr, none);
    for (int t = 0; t < 256; ++t) EXPECT_FALSE(none.has(static_cast<uint8_t>(t)));
}

// Logic and truth values in one walk: a logical operator counts outside
// closed nodes (user functions, piecewise definitions), a truth value
// anywhere, as a TRUE or FALSE node or as the errors that stand for them.
TEST_F(QueryTest, LogicAndTruthAreFoundInOneWalk) {
    // Codes 296 and 297 count as truth values. Code 16 is in the table as the contrast: an
    // ordinary error must not count.
    auto truth = [](int code) { return alg_create_error_node(code); };
    // Each operator case has a counterpart for truth values: an AND inside a user function or a
    // piecewise gives 0, while FALSE or error 297 in the same places gives 1.
    const struct {
        const char* what;
        alg_expr_node* tree;
        int found;
    } cases[] = {
        {"a sum", N(TAG_PLUS, {Sym("x"), Int("1")}), 0},
        {"and in a sum", N(TAG_PLUS, {N(TAG_AND, {Sym("x"), Sym("y")}), Int("1")}), 1},
        {"xor deep down", N(TAG_TIMES, {Sym("z"), N(TAG_SIN, {N(TAG_XOR, {Sym("x"), Sym("y")})})}), 1},
        {"and at the top", N(TAG_AND, {Sym("x"), Sym("y")}), 1},
        {"and in a user function", N(TAG_PLUS, {N(TAG_USERFUNC, {Sym("f"), N(TAG_AND, {Sym("x"), Sym("y")})}), Int("1")}),
         0},
        {"and in a piecewise", N(TAG_PIECEWISE, {N(TAG_AND, {Sym("x"), Sym("y")}), Int("1"), Int("0")}), 0},
        {"TRUE in a sum", N(TAG_PLUS, {alg_create_tagged(TAG_TRUE, 0), Int("1")}), 1},
        {"FALSE in a user function", N(TAG_USERFUNC, {Sym("f"), alg_create_tagged(TAG_FALSE, 0)}), 1},
        {"error 296", N(TAG_PLUS, {truth(296), Sym("x")}), 1},
        {"error 297 in a piecewise", N(TAG_PIECEWISE, {Sym("c"), truth(297), Int("0")}), 1},
        {"another error", N(TAG_PLUS, {truth(16), Sym("x")}), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(alg_has_logic_or_truth(c.tree), c.found) << c.what;
        alg_delete(c.tree);
    }
    EXPECT_EQ(alg_has_logic_or_truth(nullptr), 0);
}

TEST_F(QueryTest, MapsStopAtTheFirstFatalError) {
    // The first operand, 1 + error 16, evaluates to the error. The second, sin(a), must then never
    // reach the callback, hence the count of 1 below.
    alg_expr_node* t = N(TAG_LIST, {N(TAG_PLUS, {Int("1"), alg_create_error_node(16)}), N(TAG_SIN, {Sym("a")})});
    g_mapCalls = 0;
    alg_map1(&t, countingEvaluate);
    // Text leaves the tree alone and the test still has to delete it. TextFree, used further down,
    // prints and frees in one step.
    EXPECT_EQ(Text(t), "(err 16)");
    EXPECT_EQ(g_mapCalls, 1);
    alg_delete(t);
    // Matrices: the rows are mapped in place; a failing row replaces all.
    alg_expr_node* m = N(TAG_MATRIX, {N(TAG_MATRIX, {N(TAG_PLUS, {Int("1"), Int("2")})}),
                                      N(TAG_MATRIX, {N(TAG_PLUS, {Int("3"), Int("4")})})});
    alg_matrix_map1(&m, alg_evaluate);
    EXPECT_EQ(Text(m), "(#129 (#129 3) (#129 7))");
    alg_delete(m);
    // The error in the first row becomes the whole result, which is why the map takes the address
    // of the root pointer: the matrix itself is replaced.
    m = N(TAG_MATRIX, {N(TAG_MATRIX, {alg_create_error_node(16)}), N(TAG_MATRIX, {Int("1")})});
    alg_matrix_map1(&m, alg_evaluate);
    EXPECT_EQ(TextFree(m), "(err 16)");
    // map2 hands each operand a copy of the second argument.
    alg_expr_node* l = N(TAG_LIST, {Int("1"), Int("2")});
    l = alg_map2(l, Int("10"), alg_numeric_add);
    EXPECT_EQ(TextFree(l), "(list 11 12)");
    // In this form the second argument stays with the caller, who frees it afterwards. The
    // callback therefore copies it before handing it to the addition.
    alg_expr_node* ten = Int("10");
    l = alg_map2_nd(N(TAG_LIST, {Int("1"), Int("2")}), ten,
                    [](alg_expr_node* a, alg_expr_node* x) { return alg_numeric_add(a, alg_copy(x)); });
    EXPECT_EQ(TextFree(l), "(list 11 12)");
    alg_delete(ten);
    // The inert operand keeps its wrapper and its content, while 1+1 beside it is evaluated to 2.
    l = alg_map1_non_inert(N(TAG_LIST, {N(TAG_INERT, {Int("1")}), N(TAG_PLUS, {Int("1"), Int("1")})}), alg_evaluate);
    EXPECT_EQ(TextFree(l), "(list (#89 1) 2)");
}

TEST_F(QueryTest, OperandSurgery) {
    alg_expr_node* l = N(TAG_LIST, {Int("1"), Int("2"), Int("3")});
    l = alg_remove_first(l);
    EXPECT_EQ(Text(l), "(list 2 3)");
    // Taking the first operand from a two-element list returns the remaining operand itself, 3,
    // and not a list of one. Callers must be ready for the result to change its kind.
    alg_expr_node* last = alg_remove_first(l);
    EXPECT_EQ(TextFree(last), "3");
    alg_expr_node *a, *b;
    alg_split_first_second(N(TAG_EQUAL, {Sym("p"), Sym("q")}), &a, &b);
    EXPECT_EQ(TextFree(a) + TextFree(b), "pq");
    l = N(TAG_LIST, {Int("1"), Int("2"), Int("3")});
    // Given l->rest the call takes out the 2, and given null it takes out the leading 1. The list
    // node survives with its count down from 3 to 1, and unlike alg_remove_first it stays a list
    // when one operand is left.
    EXPECT_EQ(TextFree(alg_list_remove_element(l, l->rest)), "2");
    EXPECT_EQ(TextFree(alg_list_remove_element(l, nullptr)), "1");
    EXPECT_EQ(l->count, 1);
    EXPECT_EQ(TextFree(l), "(list 3)");
    EXPECT_EQ(TextFree(alg_extract_first(N(TAG_RESULT_WRAPPER, {Sym("r"), Int("9")}))), "r");
}

TEST_F(QueryTest, SubstitutionMarksWhatItReplaced) {
    alg_expr_node* x = Sym("x");
    alg_expr_node* two = Int("2");
    // Builds a new tree for each call because substitution changes its tree in place.
    auto diffNode = [] { return N(TAG_DIFF, {Pow(Sym("x"), Int("2")), Sym("x")}); };
    alg_expr_node* t = diffNode();
    // The plain form replaces x wherever it finds it here, even as the variable of
    // differentiation, which leaves a derivative by 2. The safe form below exists to prevent that.
    EXPECT_EQ(alg_simple_subst(&t, x, two), 1);
    EXPECT_EQ(Text(t), "(#34 (^ 2 2) 2)");
    EXPECT_TRUE(t->rest->operand->flags & ALG_SUBSTITUTED);
    alg_delete(t);
    // The safe form keeps the variable and asks for the value at the point.
    t = diffNode();
    EXPECT_EQ(alg_safe_subst(&t, x, two, 1), 1);
    EXPECT_EQ(Text(t), "(#34 (^ x 2) x 1 2)");
    alg_delete(t);
    t = diffNode();
    // With 0 as the last argument the same derivative is not rewritten to its value at a point,
    // and the call reports 0.
    EXPECT_EQ(alg_safe_subst(&t, x, two, 0), 0);
    alg_delete(t);
    // A bound variable: the sum is wrapped in a with-operator instead.
    alg_expr_node* three = Int("3");
    t = N(TAG_SUM_RANGE, {Sym("x"), Sym("x"), Int("1"), Sym("n")});
    // The return value is 0 although the tree did change: the sum is now an operand of the
    // with-operator, next to x = 3. So 0 does not mean that the tree is as it was.
    EXPECT_EQ(alg_safe_subst(&t, x, three, 1), 0);
    EXPECT_EQ(TextFree(t), "(#79 (#40 x x 1 n) (#70 x 3))");
    // Inert forms and derivative marks are not entered.
    t = N(TAG_LIST, {N(TAG_INERT, {Sym("x")}), N(TAG_DERIV1_MARK, {Sym("x")})});
    EXPECT_EQ(alg_simple_subst(&t, x, two), 0);
    alg_delete(t);
    // The polynomial form enters only sums, products and power bases.
    t = N(TAG_PLUS, {Pow(Sym("x"), Sym("x")), N(TAG_SIN, {Sym("x")})});
    // In x^x only the base becomes 2. The exponent and the argument of the sine keep their x.
    EXPECT_EQ(alg_poly_simple_subst(&t, x, two), 1);
    EXPECT_EQ(TextFree(t), "(+ (^ 2 x) (#21 x))");
    // Substitution with evaluation folds what changed.
    t = alg_evaluate(N(TAG_PLUS, {Sym("x"), Int("1")}));
    EXPECT_EQ(alg_simple_subst_and_eval(&t, x, two), 1);
    EXPECT_EQ(TextFree(t), "3");
    EXPECT_EQ(TextFree(apply_safe_subst(N(TAG_TIMES, {Sym("x"), Int("4")}), x, two)), "8");
    // Only the arguments of a user-function call are substituted.
    t = N(TAG_USERFUNC, {Sym("x"), N(TAG_LIST, {Sym("x")})});
    // The x in first place is the name of the called function and must survive, while the x in the
    // argument list becomes 2.
    EXPECT_EQ(alg_safe_subst(&t, x, two, 0), 1);
    EXPECT_EQ(TextFree(t), "(#255 x (list 2))");
    // The variable and the values are only borrowed by the substitutions, which is why one node
    // serves many calls and is freed once here.
    for (alg_expr_node* n : {x, two, three}) alg_delete(n);
}

TEST_F(QueryTest, SubstitutionDecidesPiecewiseBranches) {
    auto pw = [] {
        return N(TAG_PIECEWISE, {N(TAG_GREATER, {Sym("x"), Int("0")}), Pow(Sym("x"), Int("-1")), Int("0")});
    };
    alg_expr_node* x = Sym("x");
    struct Case {
        const char* value;
        const char* expected;
    };
    // The branch that is ruled out is overwritten with 1. For x = 0 the condition 0 > 0 is false,
    // so 0^(-1) is never formed; for x = 2 it is true, so the 0 in the other branch gives way to
    // 1.
    const Case cases[] = {
        {"0", "(#206 (#72 0 0) 1 0)"},   // false: the branch 1/x is gone before the walk
        {"2", "(#206 (#72 2 0) (^ 2 -1) 1)"},  // true: the other branch
    };
    for (const Case& c : cases) {
        alg_expr_node* t = pw();
        alg_expr_node* v = Int(c.value);
        EXPECT_EQ(alg_safe_subst(&t, x, v, 0), 1);
        EXPECT_EQ(TextFree(t), c.expected) << c.value;
        alg_delete(v);
    }
    // A condition that cannot be decided leaves both branches.
    alg_expr_node* t = pw();
    alg_expr_node* y = Sym("y");
    alg_expr_node* w = Sym("w");
    // y does not occur in the tree, so nothing is replaced and the condition x > 0 stays open.
    EXPECT_EQ(alg_safe_subst(&t, y, w, 0), 0);
    EXPECT_EQ(TextFree(t), "(#206 (#72 x 0) (^ x -1) 0)");
    // Under the verify flag nothing is judged; piecewise stays held.
    alg_set_verify_flag(1);
    t = pw();
    alg_expr_node* zero = Int("0");
    alg_safe_subst(&t, x, zero, 0);
    // Compare the case of value 0 above: with no judgement made, the branch keeps its substituted
    // form 0^(-1) and is not replaced by 1.
    EXPECT_EQ(TextFree(t), "(#206 (#72 0 0) (^ 0 -1) 0)");
    EXPECT_EQ(get_not_eval_piecewise(), 1);
    for (alg_expr_node* n : {x, y, w, zero}) alg_delete(n);
}

TEST_F(QueryTest, SignsAndRealness) {
    EXPECT_EQ(On(alg_is_positive_real, N(TAG_PLUS, {N(TAG_ABS, {Sym("x")}), Int("1")})), 1);
    // "Positive" includes zero here: |x| passes although x may be 0. The nonzero variant on the
    // next line is the strict one.
    EXPECT_EQ(On(alg_is_positive_real, N(TAG_ABS, {Sym("x")})), 1);
    EXPECT_EQ(On(alg_is_positive_real_nonzero, N(TAG_ABS, {Sym("x")})), 0);
    EXPECT_EQ(On(alg_is_positive_real, Sym("x")), 0);
    EXPECT_EQ(On(alg_is_positive_real, SymAssumed("x", ALG_ASSUME_POSITIVE)), 1);
    // A negative base keeps its sign under the odd exponent 3 and loses it under the even exponent
    // 2.
    EXPECT_EQ(On(alg_is_negative_real, Pow(SymAssumed("x", ALG_ASSUME_NEGATIVE), Int("3"))), 1);
    EXPECT_EQ(On(alg_is_negative_real, Pow(SymAssumed("x", ALG_ASSUME_NEGATIVE), Int("2"))), 0);
    EXPECT_EQ(On(alg_is_positive_real, Pow(SymAssumed("x", ALG_ASSUME_NEGATIVE), Int("2"))), 1);
    EXPECT_EQ(On(alg_is_negative_real, N(TAG_TIMES, {Int("-2"), SymAssumed("x", ALG_ASSUME_POSITIVE)})), 1);
    EXPECT_EQ(On(alg_is_positive_real, N(TAG_TIMES, {Int("-2"), SymAssumed("x", ALG_ASSUME_NEGATIVE)})), 1);
    EXPECT_EQ(On(alg_is_positive_real, alg_pi()), 1);
    EXPECT_EQ(On(alg_is_positive_real, Rat("-1", "2")), 0);
    EXPECT_EQ(On(alg_is_negative_real, Rat("-1", "2")), 1);
    // Numeric trees by their approximation.
    EXPECT_EQ(On(alg_is_negative_real, N(TAG_PLUS, {alg_pi(), Int("-4")})), 1);
    alg_expr_node* sine = N(TAG_SIN, {Sym("t")});
    // Nothing is known about t, so the answer can come only from the mark set on the sine node.
    alg_set_sign_mark(sine, ALG_SIGN_NEGATIVE);
    EXPECT_EQ(On(alg_is_negative_real, sine), 1);

    // Only the real part matters: 1-5i counts as positive and -1+5i as negative.
    EXPECT_EQ(On(has_positive_real_part, Cx(Int("1"), Int("-5"))), 1);
    EXPECT_EQ(On(has_negative_real_part, Cx(Int("-1"), Int("5"))), 1);
    EXPECT_EQ(On(alg_numeric_under_one, Rat("1", "2")), 1);
    // -1/2 is less than one and still answers 0, so a caller may take a yes to mean a value that
    // is not negative.
    EXPECT_EQ(On(alg_numeric_under_one, Rat("-1", "2")), 0);
    EXPECT_EQ(On(alg_numeric_over_one, alg_e()), 1);
    EXPECT_EQ(On(alg_numeric_under_one, alg_pi()), 0);
    // 2+i has no order relative to one, so the answer is 0 in spite of its real part 2.
    EXPECT_EQ(On(alg_numeric_over_one, Cx(Int("2"), Int("1"))), 0);
    EXPECT_EQ(On(alg_is_definitely_real, N(TAG_PLUS, {alg_pi(), Int("1")})), 1);

    EXPECT_EQ(On(alg_evaluates_complex, N(TAG_LN, {Int("-2")})), 1);
    // arcsin leaves the reals outside -1 to 1, so 2 is complex and 1/2 is not; arccosh does so
    // below 1, which makes 1/2 complex there.
    EXPECT_EQ(On(alg_evaluates_complex, N(TAG_ARCSIN, {Int("2")})), 1);
    EXPECT_EQ(On(alg_evaluates_complex, N(TAG_ARCSIN, {Rat("1", "2")})), 0);
    EXPECT_EQ(On(alg_evaluates_complex, N(TAG_ARCCOSH, {Rat("1", "2")})), 1);
    EXPECT_EQ(On(alg_evaluates_complex, Pow(Int("-4"), Rat("1", "2"))), 1);
}

TEST_F(QueryTest, ExplicitlyComplex) {
    auto cubeRoot = [] { return Pow(Int("-8"), Rat("1", "3")); };
    // The mode decides about odd roots. With complex results off, (-8)^(1/3) is the real root -2;
    // with them on it is the principal value 1 + i*sqrt(3). The square root of -8 is complex even
    // with the mode off.
    set_complex_result_ok(0);
    EXPECT_EQ(On(alg_is_explicitly_complex, cubeRoot()), 0);
    EXPECT_EQ(On(alg_is_explicitly_complex, Pow(Int("-8"), Rat("1", "2"))), 1);
    EXPECT_EQ(On(alg_is_explicitly_complex, Pow(Int("-8"), Real("0.5"))), 1);
    set_complex_result_ok(1);
    EXPECT_EQ(On(alg_is_explicitly_complex, cubeRoot()), 1);
    // An integer exponent keeps a negative base real, (-8)^3 = -512, even while complex results
    // are allowed.
    EXPECT_EQ(On(alg_is_explicitly_complex, Pow(Int("-8"), Int("3"))), 0);
    EXPECT_EQ(On(alg_is_explicitly_complex, N(TAG_PLUS, {Cx(Int("1"), Int("2")), Sym("x")})), 1);
    EXPECT_EQ(On(alg_is_explicitly_complex, N(TAG_PLUS, {Int("1"), Sym("x")})), 0);
    // Error 17 itself counts as a complex result.
    EXPECT_EQ(On(alg_is_explicitly_complex, alg_create_error_node(17)), 1);
    EXPECT_EQ(On(alg_is_explicitly_complex, N(TAG_SQRT, {Int("-3")})), 1);
}

// A sum or product of real-looking operands is settled without its
// imaginary part; one operand deep inside that leaves the reals must still
// make the whole complex.
TEST_F(QueryTest, ExplicitlyComplexSumsAndProducts) {
    set_complex_result_ok(0);
    // "Explicitly" asks for evidence in the tree: x^(1/2) with a free x answers 0, because nothing
    // says that x is negative, while n^(1/2) answers 1 once n carries the negative mark.
    struct Case {
        const char* what;
        alg_expr_node* tree;
        int expected;
    } cases[] = {
        {"x^2+sin(y)+pi", N(TAG_PLUS, {Pow(Sym("x"), Int("2")), N(TAG_SIN, {Sym("y")}), alg_pi()}), 0},
        {"3*e^x*x^(1/2)", N(TAG_TIMES, {Int("3"), Pow(alg_e(), Sym("x")), Pow(Sym("x"), Rat("1", "2"))}), 0},
        {"x+(-8)^(1/2)", N(TAG_PLUS, {Sym("x"), Pow(Int("-8"), Rat("1", "2"))}), 1},
        {"y*(x+(-2)^(1/2))", N(TAG_TIMES, {Sym("y"), N(TAG_PLUS, {Sym("x"), Pow(Int("-2"), Rat("1", "2"))})}), 1},
        {"x+sin(y+(1+2i))", N(TAG_PLUS, {Sym("x"), N(TAG_SIN, {N(TAG_PLUS, {Sym("y"), Cx(Int("1"), Int("2"))})})}), 1},
        {"x+(-8)^(1/3)", N(TAG_PLUS, {Sym("x"), Pow(Int("-8"), Rat("1", "3"))}), 0},
        {"x*n^(1/2), n negative", N(TAG_TIMES, {Sym("x"), Pow(SymAssumed("n", ALG_ASSUME_NEGATIVE), Rat("1", "2"))}), 1},
        // Logarithms and powers of sums pass the structure only operand by
        // operand.
        {"x^x*ln(x)+x^x", N(TAG_PLUS, {N(TAG_TIMES, {Pow(Sym("x"), Sym("x")), N(TAG_LN, {Sym("x")})}), Pow(Sym("x"), Sym("x"))}), 0},
        {"2*x*(x^2+1)^(-1)", N(TAG_TIMES, {Int("2"), Sym("x"), Pow(N(TAG_PLUS, {Pow(Sym("x"), Int("2")), Int("1")}), Int("-1"))}), 0},
        {"x*ln(-2)", N(TAG_TIMES, {Sym("x"), N(TAG_LN, {Int("-2")})}), 1},
        {"(1+2i)+(1-2i)", N(TAG_PLUS, {Cx(Int("1"), Int("2")), Cx(Int("1"), Int("-2"))}), 1},
    };
    for (Case& c : cases) EXPECT_EQ(On(alg_is_explicitly_complex, c.tree), c.expected) << c.what;
    // Complex operands whose imaginary parts cancel leave a real sum.
    set_complex_result_ok(1);
    // The same sum answers 1 in the table above, where complex results are off. With them on, the
    // imaginary parts are added, 2 - 2 = 0, and the sum is real.
    EXPECT_EQ(On(alg_is_explicitly_complex, N(TAG_PLUS, {Cx(Int("1"), Int("2")), Cx(Int("1"), Int("-2"))})), 0);
    // Here 2 - 1 leaves an imaginary part of 1, so the sum stays complex.
    EXPECT_EQ(On(alg_is_explicitly_complex, N(TAG_PLUS, {Cx(Int("1"), Int("2")), Cx(Int("1"), Int("-1"))})), 1);
}

TEST_F(QueryTest, ConstantExpansionSetting) {
    set_const_expandN(3);
    EXPECT_EQ(get_const_expand(), 3);
    // The form without an argument returns the setting to 0. TearDown does not touch this setting,
    // so the test itself has to leave it that way.
    set_const_expand();
    EXPECT_EQ(get_const_expand(), 0);
}
