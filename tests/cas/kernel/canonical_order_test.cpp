#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"

using namespace castest;

class OrderTest : public CasTest {
protected:
    void TearDown() override {
        alg_set_sort_numbers(0);
        alg_set_output_sort_variable(0);
        set_complex_result_ok(1);
        CasTest::TearDown();
    }
    static alg_expr_node* Pow(alg_expr_node* b, alg_expr_node* e) { return N(TAG_POWER, {b, e}); }
    // Compares two fresh trees and frees them.
    static int Cmp(int (*cmp)(const alg_expr_node*, const alg_expr_node*), alg_expr_node* a, alg_expr_node* b) {
        const int r = cmp(a, b);
        alg_delete(a);
        alg_delete(b);
        return r;
    }
};

TEST_F(OrderTest, SymbolNames) {
    // Letters before digits and other characters, capitals before small.
    EXPECT_EQ(sycmp("xa", "x1"), -1);
    EXPECT_EQ(sycmp("x1", "xa"), 1);
    EXPECT_EQ(sycmp("Ab", "ab"), -1);
    EXPECT_EQ(sycmp("abc", "abc"), 0);
    EXPECT_EQ(sycmp("ab", "abc"), 1);  // the end is no letter, so the letter wins
    // "!" names sort before every name from the double quote on.
    EXPECT_EQ(sycmp("!a", "a"), -1);
    EXPECT_EQ(sycmp("!b", "!a"), 1);

    EXPECT_EQ(check_alphabetic("a1", "ab", 1), 1);
    EXPECT_EQ(check_alphabetic("a1", "a2", 1), 0);

    EXPECT_EQ(symbol_is_ZX_elite("X"), 1);
    EXPECT_EQ(symbol_is_ZX_elite("z       "), 1);
    EXPECT_EQ(symbol_is_ZX_elite("x1"), 0);
    // Ascending: other names in reverse name order, then z, y, x.
    const char* ascending[] = {"b", "a", "z", "y", "x"};
    for (int i = 0; i + 1 < 5; ++i) {
        EXPECT_EQ(ZX_sycmp(ascending[i], ascending[i + 1]), -1) << ascending[i] << " " << ascending[i + 1];
        EXPECT_EQ(ZX_sycmp(ascending[i + 1], ascending[i]), 1) << ascending[i + 1] << " " << ascending[i];
    }
    EXPECT_EQ(ZX_sycmp("x1", "a"), -1);  // x1 is an ordinary name
}

TEST_F(OrderTest, StructuralOrderOfKinds) {
    // complex < integer < real < rational < symbol < string < function
    EXPECT_EQ(Cmp(alg_compare, Cx(Int("2"), Int("3")), Int("5")), -1);
    EXPECT_EQ(Cmp(alg_compare, Int("5"), Real("2.5")), -1);
    EXPECT_EQ(Cmp(alg_compare, Real("2.5"), Rat("1", "2")), -1);
    EXPECT_EQ(Cmp(alg_compare, Rat("1", "2"), Sym("a")), -1);
    EXPECT_EQ(Cmp(alg_compare, Sym("a"), exCreateString("a")), -1);
    EXPECT_EQ(Cmp(alg_compare, Int("-7"), Int("3")), -1);
    EXPECT_EQ(Cmp(alg_compare, Real("2.5"), Real("2.5")), 0);
    // A function sorts next to its first argument, then by tag; re and im
    // exchange their weights.
    EXPECT_EQ(Cmp(alg_compare, Sym("a"), N(TAG_SIN, {Sym("a")})), -1);
    EXPECT_EQ(Cmp(alg_compare, N(TAG_COS, {Sym("a")}), N(TAG_SIN, {Sym("a")})), 1);
    EXPECT_EQ(Cmp(alg_compare, N(TAG_IM, {Sym("a")}), N(TAG_RE, {Sym("a")})), -1);
    // The longer operand chain is greater.
    EXPECT_EQ(Cmp(alg_compare, N(TAG_LIST, {Int("1")}), N(TAG_LIST, {Int("1"), Int("2")})), -1);
    // User-function calls come before other functions.
    EXPECT_EQ(Cmp(alg_compare, N(TAG_SIN, {Sym("a")}), N(TAG_USERFUNC, {Sym("f"), N(TAG_LIST, {})})), 1);
    EXPECT_EQ(Cmp(alg_compare, N(TAG_USERFUNC, {Sym("f"), N(TAG_LIST, {})}), Sym("a")), -1);

    alg_expr_node* a = N(TAG_PLUS, {Sym("x"), Int("1")});
    alg_expr_node* b = N(TAG_PLUS, {Sym("x"), Int("1")});
    EXPECT_EQ(alg_are_same(a, b), 1);
    alg_delete(b);
    b = N(TAG_TIMES, {Sym("x"), Int("1")});
    EXPECT_EQ(alg_are_same(a, b), 0);  // tags differ
    alg_delete(a);
    alg_delete(b);
}

TEST_F(OrderTest, NumbersInTheAlgebraicOrder) {
    alg_set_sort_numbers(2);
    EXPECT_EQ(Cmp(alg_reverse_compare_numbers, Int("-3"), Int("2")), -1);  // larger magnitude first
    EXPECT_EQ(Cmp(alg_reverse_compare_numbers, Int("2"), Int("-3")), 1);
    EXPECT_EQ(Cmp(alg_compare_algebraic, Int("-3"), Int("2")), -1);
    EXPECT_EQ(Cmp(alg_reverse_compare_numbers, alg_minus_infinity(), Int("5")), 1);
    EXPECT_EQ(Cmp(alg_reverse_compare_numbers, alg_infinity(), Int("5")), -1);
    alg_set_sort_numbers(1);
    EXPECT_EQ(Cmp(alg_reverse_compare_numbers, Int("-3"), Int("2")), 1);  // by signed value
    EXPECT_EQ(Cmp(alg_reverse_compare_numbers, Cx(Int("1"), Int("1")), Int("2")), -1);
    EXPECT_EQ(alg_set_sort_numbers(0), 1);
    // Mode 0: numbers tie; numbers come before anything else.
    EXPECT_EQ(Cmp(alg_compare_algebraic, Int("-3"), Int("2")), 0);
    EXPECT_EQ(Cmp(alg_compare_algebraic, Int("7"), Sym("a")), -1);
    // A coefficient does not separate like terms; a power follows its base
    // unless its exponent is below one.
    EXPECT_EQ(Cmp(alg_compare_algebraic, N(TAG_TIMES, {Int("3"), Sym("x")}), Sym("x")), 0);
    EXPECT_EQ(Cmp(alg_compare_algebraic, Pow(Sym("x"), Int("2")), Sym("x")), 1);
    EXPECT_EQ(Cmp(alg_compare_algebraic, Pow(Sym("x"), Rat("1", "2")), Sym("x")), -1);
    EXPECT_EQ(Cmp(alg_compare_algebraic, Pow(Sym("x"), Int("3")), Pow(Sym("x"), Int("2"))), 1);
}

TEST_F(OrderTest, InsertionSortKeepsItsTieRule) {
    alg_expr_node* b1 = Sym("b");
    alg_expr_node* b2 = Sym("b");
    alg_expr_node* list = N(TAG_LIST, {b1, Sym("a"), b2});
    alg_sort_shell(list, 1, alg_compare);
    EXPECT_EQ(Text(list), "(list b b a)");
    EXPECT_EQ(list->first, b2);  // the second b precedes the first
    EXPECT_EQ(list->rest->operand, b1);
    EXPECT_EQ(list->count, 3);
    alg_delete(list);

    alg_expr_node* sum = N(TAG_PLUS, {Sym("x"), Int("3"), Sym("a")});
    alg_sort_shell(sum, -1, alg_compare);
    EXPECT_EQ(TextFree(sum), "(+ x a 3)");

    // One cell into a sorted chain.
    alg_link_node* chain = alg_new_link(Int("1"), alg_new_link(Int("5"), nullptr));
    chain = alg_merging_shell(alg_new_link(Int("3"), nullptr), chain, 1, alg_compare);
    alg_expr_node* holder = alg_create_tagged(TAG_LIST, 0);
    holder->first = chain->operand;
    holder->rest = chain->next;
    alg_compute_length(holder);
    do_free(chain);
    EXPECT_EQ(TextFree(holder), "(list 1 3 5)");
}

TEST_F(OrderTest, OutputOrderOfFactors) {
    // x·y^2·z^3 lists z^3, y^2, x (greatest first).
    alg_expr_node* p = N(TAG_TIMES, {Sym("x"), Pow(Sym("y"), Int("2")), Pow(Sym("z"), Int("3"))});
    EXPECT_EQ(TextFree(alg_times_sort(p)), "(list (^ z 3) (^ y 2) x)");
    alg_delete(p);
    // Degree weights: x^2·y weighs 3; a sum its heaviest term; a symbolic
    // exponent has none.
    alg_expr_node* t = N(TAG_TIMES, {Pow(Sym("x"), Int("2")), Sym("y")});
    EXPECT_EQ(TextFree(alg_calc_weight(t)), "3");
    alg_delete(t);
    t = N(TAG_PLUS, {Sym("x"), Pow(Sym("x"), Int("4")), Int("1")});
    EXPECT_EQ(TextFree(alg_calc_weight(t)), "4");
    alg_delete(t);
    t = Pow(Int("2"), Sym("n"));
    EXPECT_EQ(alg_calc_weight(t), nullptr);
    alg_delete(t);
    // Numbers before symbols; the printer's switch reverses the order.
    EXPECT_EQ(Cmp(alg_compare_algebraic2_node, Int("5"), Sym("x")), -1);
    EXPECT_EQ(Cmp(alg_compare_algebraic2_node, Pow(Sym("x"), Int("2")), Sym("x")), 1);
    alg_set_output_sort_variable(1);
    EXPECT_EQ(Cmp(alg_compare_algebraic2, Pow(Sym("x"), Int("2")), Sym("x")), -1);
}

// The printer's order of two terms of which one at least is a product:
// degree weights first, then (equal weights, or a symbolic exponent that
// leaves none) the sorted factors in step, where a term whose factors run
// out first ranks higher; a lone term counts as itself times 1.
TEST_F(OrderTest, OutputOrderOfProducts) {
    const struct {
        const char* what;
        alg_expr_node* (*a)();
        alg_expr_node* (*b)();
        int expected;
    } rows[] = {
        {"x^2*y vs x*y", [] { return N(TAG_TIMES, {Pow(Sym("x"), Int("2")), Sym("y")}); },
         [] { return N(TAG_TIMES, {Sym("x"), Sym("y")}); }, 1},
        {"x*y vs x", [] { return N(TAG_TIMES, {Sym("x"), Sym("y")}); }, [] { return Sym("x"); }, 1},
        {"x*y vs x*y", [] { return N(TAG_TIMES, {Sym("x"), Sym("y")}); },
         [] { return N(TAG_TIMES, {Sym("x"), Sym("y")}); }, 0},
        {"x*z vs x*y", [] { return N(TAG_TIMES, {Sym("x"), Sym("z")}); },
         [] { return N(TAG_TIMES, {Sym("x"), Sym("y")}); }, -1},
        {"x*y vs z^2", [] { return N(TAG_TIMES, {Sym("x"), Sym("y")}); },
         [] { return Pow(Sym("z"), Int("2")); }, -1},
        {"2^n*x vs 2^n*x*y", [] { return N(TAG_TIMES, {Pow(Int("2"), Sym("n")), Sym("x")}); },
         [] { return N(TAG_TIMES, {Pow(Int("2"), Sym("n")), Sym("x"), Sym("y")}); }, 1},
        {"2^n*x vs x", [] { return N(TAG_TIMES, {Pow(Int("2"), Sym("n")), Sym("x")}); }, [] { return Sym("x"); }, 1},
        {"cos(x)*2^n vs sin(x)*2^n",
         [] { return N(TAG_TIMES, {N(TAG_COS, {Sym("x")}), Pow(Int("2"), Sym("n"))}); },
         [] { return N(TAG_TIMES, {N(TAG_SIN, {Sym("x")}), Pow(Int("2"), Sym("n"))}); }, 1},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Cmp(alg_times_times_compare, r.a(), r.b()), r.expected) << r.what;
        EXPECT_EQ(Cmp(alg_times_times_compare, r.b(), r.a()), -r.expected) << r.what << ", swapped";
    }
}

TEST_F(OrderTest, ProductOrderWithTermsWorkedOutOnceAnswersAsWithout) {
    // Terms of every shape the product comparison meets: products with and
    // without a coefficient, lone symbols and powers, a term without a
    // weight, a product inside a power and a number. The comparison of each
    // pair (and of a term outside the sum) must not change while the sum's
    // factor orders are kept, under each number order.
    alg_expr_node* sum = N(TAG_PLUS, {
        N(TAG_TIMES, {Int("4"), Pow(Sym("a"), Int("3")), Sym("b")}),
        N(TAG_TIMES, {Sym("c"), Pow(Sym("a"), Int("2")), Pow(Sym("b"), Int("2"))}),
        N(TAG_TIMES, {Int("-6"), Sym("b"), Sym("a"), Pow(Sym("c"), Int("2"))}),
        N(TAG_TIMES, {Rat("1", "2"), Sym("c"), Sym("b"), Sym("a")}),
        N(TAG_TIMES, {Pow(Int("2"), Sym("n")), Sym("x")}),
        Pow(N(TAG_TIMES, {Sym("x"), Sym("y")}), Int("2")),
        Pow(Sym("b"), Int("4")),
        Sym("a"),
        Int("7"),
        // Unmerged numbers: their order depends on the number order.
        N(TAG_TIMES, {Int("2"), Int("3"), Sym("x")}),
        N(TAG_TIMES, {Int("3"), Int("2"), Sym("x")}),
    });
    alg_expr_node* outsider = N(TAG_TIMES, {Int("12"), Sym("a"), Pow(Sym("b"), Int("2")), Sym("c")});
    std::vector<const alg_expr_node*> terms;
    for (int i = 1; i <= sum->count; ++i) terms.push_back(alg_operand(sum, i));
    terms.push_back(outsider);
    const int sorts[] = {0, 3, 1, 0};
    std::vector<int> plain;
    for (const int sort : sorts) {
        alg_set_sort_numbers(sort);
        for (const alg_expr_node* a : terms)
            for (const alg_expr_node* b : terms) plain.push_back(alg_times_times_compare(a, b));
    }
    // One memo across the changes of number order, as nested comparisons
    // change it.
    OrdProductMemo memo(sum);
    size_t k = 0;
    for (const int sort : sorts) {
        alg_set_sort_numbers(sort);
        for (const alg_expr_node* a : terms)
            for (const alg_expr_node* b : terms)
                EXPECT_EQ(alg_times_times_compare(a, b), plain[k++])
                    << "order " << sort << ": " << Text(a) << " vs " << Text(b);
    }
    alg_delete(sum);
    alg_delete(outsider);
}

TEST_F(OrderTest, FlatteningProducts) {
    auto negSum = [](const char* a, const char* b) {
        return N(TAG_PLUS, {N(TAG_TIMES, {Int("-1"), Sym(a)}), N(TAG_TIMES, {Int("-1"), Sym(b)})});
    };
    // Two sign changes: no -1 in front.
    alg_expr_node* p = N(TAG_TIMES, {Int("2"), negSum("x", "y"), negSum("a", "b")});
    EXPECT_EQ(TextFree(alg_flatten_for_TIMES(p)), "(* 2 (+ y x) (+ b a))");
    // One: -1 goes first.
    p = N(TAG_TIMES, {Int("2"), negSum("x", "y"), Sym("z")});
    EXPECT_EQ(TextFree(alg_flatten_for_TIMES(p)), "(* -1 2 (+ y x) z)");
    // A sum that keeps its form is left alone in the chain.
    alg_expr_node* kept = negSum("x", "y");
    kept->flags |= ALG_KEEP_FORM;
    p = N(TAG_TIMES, {Int("2"), kept});
    EXPECT_EQ(TextFree(alg_flatten_for_TIMES(p)), "(* 2 (+ (* -1 x) (* -1 y)))");
    // Nested nodes of the same tag are spliced, one level; empty ones drop.
    alg_expr_node* s = N(TAG_PLUS, {N(TAG_PLUS, {Sym("a"), Sym("b")}), Sym("c"),
                                    N(TAG_PLUS, {Sym("d"), N(TAG_PLUS, {Sym("e"), Sym("f")})}),
                                    alg_create_tagged(TAG_PLUS, 0)});
    s = alg_flatten_top(s);
    EXPECT_EQ(Text(s), "(+ a b c d (+ e f))");
    EXPECT_EQ(s->count, 5);
    alg_delete(s);
    alg_expr_node* power = Pow(Pow(Sym("a"), Int("2")), Int("3"));
    EXPECT_EQ(TextFree(alg_flatten_top(power)), "(^ (^ a 2) 3)");
}

TEST_F(OrderTest, FactorsThatMerge) {
    alg_expr_node* a = Pow(Sym("x"), Int("2"));
    alg_expr_node* b = Pow(Sym("x"), Int("3"));
    EXPECT_EQ(alg_compare_factors(a, b), 0);
    alg_delete(b);
    b = Pow(Sym("y"), Int("3"));
    EXPECT_NE(alg_compare_factors(a, b), 0);
    alg_delete(a);
    alg_delete(b);
    // A power whose base is a power is marked inert for the merge.
    a = Pow(Pow(Sym("x"), Int("2")), Int("3"));
    b = Pow(Pow(Sym("x"), Int("2")), Int("5"));
    EXPECT_NE(alg_compare_factors(a, b), 0);  // different as wholes
    alg_delete(a);
    alg_delete(b);
    // With real results, (-x)^(1/2) does not merge with x^(3/2); with equal
    // exponents the coefficient of the base does not count.
    set_complex_result_ok(0);
    a = Pow(N(TAG_TIMES, {Int("-1"), Sym("x")}), Rat("1", "2"));
    b = Pow(Sym("x"), Rat("3", "2"));
    EXPECT_EQ(alg_compare_factors(a, b), -1);
    alg_delete(b);
    b = Pow(Sym("x"), Rat("1", "2"));
    EXPECT_EQ(alg_compare_factors(a, b), 0);
    alg_delete(a);
    alg_delete(b);
    // Numeric coefficients are ignored when bases are compared.
    EXPECT_EQ(Cmp(alg_compare_factor_bases, N(TAG_TIMES, {Int("3"), Sym("x")}), Sym("x")), 0);
    EXPECT_EQ(Cmp(alg_obviously_opposite, N(TAG_TIMES, {Int("-1"), Sym("n")}), Sym("n")), 1);
    alg_expr_node* q = N(TAG_TIMES, {Int("2"), Sym("a"), Sym("b")});
    alg_expr_node* tail = alg_unlink_first(q);
    EXPECT_EQ(Text(tail), "(* a b)");
    do_free(tail);
    alg_delete(q);
}

TEST_F(OrderTest, PowersOfSumsSmallEnoughToExpand) {
    auto sum = [](int terms) {
        alg_expr_node* s = alg_create_tagged(TAG_PLUS, 0);
        const char* names[] = {"a", "b", "c", "d", "e", "f"};
        for (int i = 0; i < terms; ++i) alg_append(s, Sym(names[i]));
        return s;
    };
    struct Case {
        int terms;
        const char* exponent;
        int expected;
    };
    const Case cases[] = {{2, "14", 1}, {2, "15", 0}, {3, "4", 1}, {3, "5", 0}, {4, "2", 1},
                          {5, "3", 0}, {6, "2", 0}, {2, "-1", 0}, {2, "0", 1}};
    for (const Case& c : cases) {
        alg_expr_node* p = Pow(sum(c.terms), Int(c.exponent));
        EXPECT_EQ(alg_plus_expand_power_check(p), c.expected) << c.terms << "^" << c.exponent;
        alg_delete(p);
    }
    alg_expr_node* t = N(TAG_PLUS, {Sym("x"), N(TAG_TIMES, {Int("2"), Pow(sum(2), Int("3"))})});
    EXPECT_EQ(alg_power_type_is_present(t), 1);
    alg_delete(t);
    // Products of sums inside a sum are multiplied out, also in lists and on
    // both sides of an equation; other trees stay.
    auto expandable = []() { return N(TAG_PLUS, {Sym("x"), N(TAG_TIMES, {Int("2"), N(TAG_PLUS, {Sym("a"), Sym("b")})})}); };
    EXPECT_EQ(TextFree(alg_is_need_expand(expandable())), "(+ (* 2 b) (* 2 a) x)");
    EXPECT_EQ(TextFree(alg_is_need_expand(N(TAG_LIST, {expandable(), Sym("y")}))),
              "(list (+ (* 2 b) (* 2 a) x) y)");
    EXPECT_EQ(TextFree(alg_is_need_expand(N(TAG_EQUAL, {expandable(), Int("0")}))), "(#70 (+ (* 2 b) (* 2 a) x) 0)");
    EXPECT_EQ(TextFree(alg_is_need_expand(N(TAG_TIMES, {Int("2"), N(TAG_PLUS, {Sym("a"), Sym("b")})}))),
              "(* 2 (+ a b))");
}

TEST_F(OrderTest, EachPairAnswersTheSameFromBothSides) {
    // Pairs of kinds whose rules once disagreed: each answered "greater" (or
    // "less") from both sides, so equal terms did not meet to cancel.
    auto uf = [] { return N(TAG_USERFUNC, {Sym("f"), N(TAG_LIST, {Sym("x")})}); };
    struct Pair {
        alg_expr_node* lower;
        alg_expr_node* upper;
    };
    const Pair pairs[] = {
        {Rat("1", "2"), N(TAG_TIMES, {Int("-1"), Sym("a")})},
        {Rat("1", "2"), N(TAG_PLUS, {Cx(Int("0"), Int("1")), Sym("a")})},
        {Cx(Int("3"), Int("4")), N(TAG_SIN, {Int("1")})},
        {Cx(Int("3"), Int("4")), Rat("1", "2")},
        {uf(), Int("2")},
        {uf(), Real("2.5")},
        {uf(), exCreateString("s")},
        {N(TAG_SIN, {Sym("a")}), exCreateString("s")},
        {exCreateString("s"), N(TAG_SIN, {exCreateString("t")})},
        {N(TAG_PLUS, {Int("1"), Sym("x")}), exCreateString("s")},
        {Sym("a"), Sym("!t")},  // the name order is reversed for symbols
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(alg_compare(p.lower, p.upper), -1) << Text(p.lower) << " vs " << Text(p.upper);
        EXPECT_EQ(alg_compare(p.upper, p.lower), 1) << Text(p.upper) << " vs " << Text(p.lower);
        alg_delete(p.lower);
        alg_delete(p.upper);
    }
}

// Random trees over every kind of node: the structural order must be a total
// order (antisymmetric, transitive, and equal elements interchangeable), or
// sorting may leave equal terms apart.
class OrderLawTest : public OrderTest {
protected:
    std::mt19937 rng;
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    alg_expr_node* Leaf() {
        static const char* ints[] = {"-3", "-1", "0", "1", "2", "7"};
        static const char* reals[] = {"-1.5", "0.5", "2.5"};
        static const char* syms[] = {"x", "y", "z", "a", "b", "x1", "!t"};
        static const char* strs[] = {"", "a", "b"};
        static const uint8_t constants[] = {TAG_PI, TAG_E, TAG_IMAGINARY, TAG_INFINITY, TAG_LIST};
        switch (Pick(8)) {
        case 0: return Int(ints[Pick(6)]);
        case 1: return Real(reals[Pick(3)]);
        case 2: return Rat(ints[Pick(6)], Pick(2) ? "2" : "3");
        case 3: return Cx(Pick(2) ? Int(ints[Pick(6)]) : Rat("1", "2"), Int(ints[Pick(6)]));
        case 4: return exCreateString(strs[Pick(3)]);
        case 5: return alg_create_tagged(constants[Pick(5)], 0);
        default: return Sym(syms[Pick(7)]);
        }
    }
    alg_expr_node* Tree(int depth) {
        if (depth == 0 || Pick(3) == 0) return Leaf();
        static const uint8_t tags[] = {TAG_PLUS, TAG_TIMES, TAG_POWER, TAG_SIN, TAG_ABS, TAG_RE, TAG_IM, TAG_LIST};
        if (Pick(9) == 0) return N(TAG_USERFUNC, {Sym(Pick(2) ? "f" : "g"), N(TAG_LIST, {Tree(depth - 1)})});
        const uint8_t tag = tags[Pick(8)];
        const int count = tag == TAG_POWER ? 2 : 1 + Pick(3);
        alg_expr_node* n = alg_create_tagged(tag, 0);
        for (int i = 0; i < count; ++i) alg_append(n, Tree(depth - 1));
        return n;
    }
};

// Long sums are sorted by merging where the order allows it; the result
// must be the order that inserting the terms one by one gives (a term
// before the first one it does not follow, so the later of equal terms
// first), node for node. The chains are long enough to be merged: terms of
// a polynomial in x with repeated powers, equal coefficients and numbers,
// in every number-sort mode and both directions; and chains the merging
// must leave to insertion (several symbols, fractional powers, decimals),
// where the order has ties that do not chain.
class LongSortTest : public OrderLawTest {
protected:
    alg_expr_node* Monomial() {
        static const char* coefficients[] = {"1", "-1", "2", "3", "-3"};
        alg_expr_node* power = Pick(4) == 0 ? Sym("x") : Pow(Sym("x"), Int(std::to_string(2 + Pick(5))));
        switch (Pick(5)) {
        case 0: return power;
        case 1: return Int(coefficients[Pick(5)]);
        case 2: return N(TAG_TIMES, {Rat(Pick(2) ? "1" : "-5", "2"), power});
        default: return N(TAG_TIMES, {Int(coefficients[Pick(5)]), power});
        }
    }
    // Terms of a polynomial in x, y and z: products with and without an
    // integer or fraction coefficient, lone factors and numbers.
    alg_expr_node* Product() {
        static const char* syms[] = {"x", "y", "z"};
        if (Pick(8) == 0) return Int(Pick(2) ? "4" : "-2");
        alg_expr_node* t = alg_create_tagged(TAG_TIMES, 0);
        const int coefficient = Pick(3);
        if (coefficient == 1) alg_append(t, Int(Pick(2) ? "2" : "-3"));
        if (coefficient == 2) alg_append(t, Rat("1", "2"));
        const int factors = 1 + Pick(3);
        for (int i = 0; i < factors; ++i) {
            alg_expr_node* s = Sym(syms[(i + Pick(2)) % 3]);
            alg_append(t, Pick(2) ? s : Pow(s, Int(Pick(2) ? "2" : "3")));
        }
        if (t->count == 1) return alg_extract_first(t);
        return t;
    }
    alg_expr_node* Mixed() {
        static const char* syms[] = {"x", "y", "z"};
        switch (Pick(6)) {
        case 0: return Pow(Sym(syms[Pick(3)]), Rat("1", Pick(2) ? "2" : "3"));
        case 1: return N(TAG_TIMES, {Sym(syms[Pick(3)]), Sym(syms[Pick(3)])});
        case 2: return N(TAG_TIMES, {Int(Pick(2) ? "2" : "3"), Sym(syms[Pick(3)]), Sym(syms[Pick(3)])});
        case 3: return N(TAG_TIMES, {Real("0.5"), Pow(Sym("x"), Int("2"))});
        case 4: return Pow(Sym(syms[Pick(3)]), Int(Pick(2) ? "-1" : "2"));
        default: return Monomial();
        }
    }
    // The insertion order of the terms, worked out on a copy of the list.
    static std::vector<const alg_expr_node*> InsertionOrder(const std::vector<const alg_expr_node*>& terms, int dir) {
        std::vector<const alg_expr_node*> sorted;
        for (const alg_expr_node* t : terms) {
            size_t at = 0;
            while (at < sorted.size() && alg_compare_algebraic(t, sorted[at]) == dir) ++at;
            sorted.insert(sorted.begin() + static_cast<long>(at), t);
        }
        return sorted;
    }
    void Check(bool mixed, int length) { Check(mixed ? 1 : 0, length); }
    void Check(int kind, int length) {
        for (const int mode : {0, 1, 2})
            for (const int dir : {1, -1}) {
                alg_set_sort_numbers(mode);
                alg_expr_node* sum = alg_create_tagged(TAG_PLUS, 0);
                std::vector<const alg_expr_node*> terms;
                for (int i = 0; i < length; ++i) {
                    alg_expr_node* t = kind == 1 ? Mixed() : kind == 2 ? Product() : Monomial();
                    if (i > 0 && Pick(5) == 0) {
                        alg_delete(t);
                        t = alg_copy(terms[Pick(i)]);  // equal, not the same node
                    }
                    terms.push_back(t);
                    alg_append(sum, t);
                }
                const std::vector<const alg_expr_node*> want = InsertionOrder(terms, dir);
                alg_sort_shell(sum, dir, alg_compare_algebraic);
                std::vector<const alg_expr_node*> got;
                for (int i = 1; i <= sum->count; ++i) got.push_back(alg_operand(sum, i));
                EXPECT_EQ(got, want) << "mode " << mode << " dir " << dir << ": " << Text(sum);
                alg_delete(sum);
            }
    }
};

TEST_F(LongSortTest, PolynomialTermsInInsertionOrder) {
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        rng.seed(seed);
        for (const int length : {13, 40, 97}) Check(false, length);
    }
}

// Products without a coefficient tie with the terms of their factors that
// have one, which need not tie with each other: such chains are sorted by
// insertion after all.
TEST_F(LongSortTest, ProductsOfSeveralSymbolsInInsertionOrder) {
    for (const unsigned seed : {9u, 10u, 11u, 12u, 13u, 14u}) {
        rng.seed(seed);
        for (const int length : {13, 40, 97}) Check(2, length);
    }
}

TEST_F(LongSortTest, OtherTermsInInsertionOrder) {
    for (const unsigned seed : {5u, 6u, 7u, 8u}) {
        rng.seed(seed);
        for (const int length : {13, 40}) Check(true, length);
    }
}

TEST_F(OrderLawTest, StructuralOrderIsTotal) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        rng.seed(seed);
        std::vector<alg_expr_node*> pool;
        for (int i = 0; i < 45; ++i) pool.push_back(Tree(1 + Pick(3)));
        for (int i = 0; i < 10; ++i) pool.push_back(alg_copy(pool[Pick(45)]));  // equal, not the same node
        const size_t n = pool.size();
        std::vector<int> c(n * n);
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < n; ++j) c[i * n + j] = alg_compare(pool[i], pool[j]);
        int faults = 0;
        for (size_t i = 0; i < n && faults < 5; ++i) {
            for (size_t j = 0; j < n && faults < 5; ++j) {
                const int ij = c[i * n + j];
                if (ij != -c[j * n + i]) {
                    ADD_FAILURE() << "seed " << seed << ": not antisymmetric: " << Text(pool[i]) << " vs " << Text(pool[j]);
                    ++faults;
                }
                if (ij > 0) continue;
                for (size_t k = 0; k < n; ++k) {
                    const int jk = c[j * n + k];
                    const int ik = c[i * n + k];
                    // a <= b <= c gives a <= c, equal only when both steps are.
                    if (jk <= 0 && (ik > 0 || (ik == 0) != (ij == 0 && jk == 0))) {
                        ADD_FAILURE() << "seed " << seed << ": not transitive: " << Text(pool[i]) << ", " << Text(pool[j])
                                      << ", " << Text(pool[k]);
                        ++faults;
                        break;
                    }
                }
            }
        }
        for (alg_expr_node* t : pool) alg_delete(t);
    }
}
