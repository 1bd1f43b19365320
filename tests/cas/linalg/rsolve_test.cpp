// rSolve end to end: closed forms checked by value against the recurrence
// iterated directly, the shapes of the arguments and their errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/RecurrenceVariables.h"
#include "cas/support/CasTestText.h"
#include "cas/support/EntryFixture.h"

// The sequence characters as the entry line reads them.
#define AN "a\xEC\xFE"
#define AN1 "a\xEC\xFE\xEC\xFA\xEC\xF1"
#define A0 "a\xEC\xF0"
#define A1 "a\xEC\xF1"
#define BN "b\xEC\xFE"
#define BN1 "b\xEC\xFE\xEC\xFA\xEC\xF1"
#define B0 "b\xEC\xF0"

namespace {

class RSolve : public EntryTest {
protected:
    // rSolve's answer: the values of its closed form at n = 0..6, or its
    // text when it is no list of one equation of the given term.
    static std::string Values(const std::string& text, const char* term = n_An) {
        int code = 0;
        alg_expr_node* r = extern_evaluate_from_string(text.c_str(), std::malloc, &code);
        if (!r) return "error " + std::to_string(code);
        alg_expr_node* t = alg_copy(r);
        extern_delete(r, std::free);
        if (t->tag != TAG_LIST || t->count != 1 || t->first->tag != TAG_EQUAL ||
            t->first->first->tag != TAG_SYMBOL || std::string(alg_symbol_name(t->first->first)) != term)
            return castest::TextFree(t);
        std::string values;
        alg_expr_node* n = castest::Sym(n_nn);
        for (int k = 0; k <= 6; ++k) {
            alg_expr_node* f = alg_copy(t->first->rest->operand);
            alg_expr_node* at = alg_from_short(static_cast<int16_t>(k));
            alg_safe_subst_and_eval(&f, n, at);
            alg_delete(at);
            values += castest::TextFree(f) + " ";
        }
        alg_delete(n);
        alg_delete(t);
        return values;
    }
    // The sequence from a[start] = value by a[k+1] = next(k, a[k]), given at
    // n = 0..6 (from index 1, a[0] is what the closed form gives there).
    using Big = __int128;
    static std::string Digits(Big x) {
        if (x < 0) return "-" + Digits(-x);
        return x < 10 ? std::string(1, static_cast<char>('0' + static_cast<int>(x)))
                      : Digits(x / 10) + static_cast<char>('0' + static_cast<int>(x % 10));
    }
    static std::string Iterated(int start, Big value, const std::function<Big(Big, Big)>& next) {
        std::string values;
        Big a = value;
        if (start == 1) values += "? ";
        for (int k = start; k <= 6; ++k) {
            values += Digits(a) + " ";
            a = next(k, a);
        }
        return values;
    }
};

TEST_F(RSolve, FirstOrderClosedForms) {
    struct Case {
        const char* input;
        std::string expected;
    } cases[] = {
        {"rSolve(" AN1 "=2*" AN "+1," A0 "=1)", Iterated(0, 1, [](Big, Big a) { return 2 * a + 1; })},
        // From index 1, and with the initial value typed as a plain name.
        {"rSolve(" AN1 "=2*" AN "+1," A1 "=1)", Iterated(1, 1, [](Big, Big a) { return 2 * a + 1; })},
        {"rSolve(" AN1 "=2*" AN "+1,a0=1)", Iterated(0, 1, [](Big, Big a) { return 2 * a + 1; })},
        {"rSolve(" AN1 "=" AN "," A0 "=5)", Iterated(0, 5, [](Big, Big a) { return a; })},
        {"rSolve(" AN1 "=-3*" AN "," A0 "=2)", Iterated(0, 2, [](Big, Big a) { return -3 * a; })},
        {"rSolve(" AN1 "=2*" AN "+n," A0 "=0)", Iterated(0, 0, [](Big n, Big a) { return 2 * a + n; })},
        {"rSolve(" AN1 "=3*" AN "-2*n+5," A0 "=1)",
         Iterated(0, 1, [](Big n, Big a) { return 3 * a - 2 * n + 5; })},
        {"rSolve(" AN1 "=2*" AN "+3*n+1," A1 "=2)",
         Iterated(1, 2, [](Big n, Big a) { return 2 * a + 3 * n + 1; })},
        {"rSolve(" AN1 "=" AN "^2," A0 "=2)", Iterated(0, 2, [](Big, Big a) { return a * a; })},
        {"rSolve(" AN1 "=3*" AN "^2," A0 "=1)", Iterated(0, 1, [](Big, Big a) { return 3 * a * a; })},
        // A b-problem is solved as one of a and gets its letter back.
        {"rSolve(" BN1 "=2*" BN "-1," B0 "=3)", Iterated(0, 3, [](Big, Big a) { return 2 * a - 1; })},
        // One term only: solved for it, the value checked.
        {"rSolve(" AN1 "=3," A1 "=3)", "3 3 3 3 3 3 3 "},
        {"rSolve(" AN1 "=2*n+1," A1 "=1)", "-1 1 3 5 7 9 11 "},
    };
    for (const Case& c : cases) {
        const bool b = std::string(c.input).find("b\xEC") != std::string::npos;
        std::string expected = c.expected;
        // From index 1 the value at 0 is the closed form's own.
        if (std::string(c.input).find(A1 "=") != std::string::npos) expected = expected.substr(expected.find(' ') + 1);
        std::string got = Values(c.input, b ? n_Bn : n_An);
        if (std::string(c.input).find(A1 "=") != std::string::npos) got = got.substr(got.find(' ') + 1);
        EXPECT_EQ(got, expected) << c.input;
    }
}

TEST_F(RSolve, FreeValuesAndOpenForms) {
    const std::string an(n_An), a0(n_A0), an1(n_An1);
    // A free initial value stays in the closed form.
    EXPECT_EQ(Entry("rSolve(" AN1 "=2*" AN "," A0 "=" A0 ")"), "(list (#70 " + an + " (* (^ 2 n) " + a0 + ")))");
    // Sums and products are left to their commands.
    const std::string sum = Entry("rSolve(" AN1 "=" AN "+n," A0 "=0)");
    EXPECT_EQ(sum.rfind("(list (#70 " + an + " (#40 k k 0 (+ -1 n)))", 0), 0u) << sum;
    const std::string product = Entry("rSolve(" AN1 "=n*" AN "," A0 "=1)");
    EXPECT_NE(product.find("(#39 k k 0 (+ -1 n))"), std::string::npos) << product;
    // A fractional linear recurrence is not solved: the recurrence comes back.
    const std::string open = Entry("rSolve(" AN1 "=" AN "/(" AN "+1)," A0 "=1)");
    EXPECT_EQ(open.rfind("(list (#70 " + an1 + " ", 0), 0u) << open;
}

TEST_F(RSolve, RefusedArguments) {
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        // A value that contradicts a one-term recurrence.
        {"rSolve(" AN1 "=3," A1 "=4)", "error 16"},
        {"rSolve(" AN1 "=2*n+1," A0 "=5)", "error 16"},
        // a[n] in a problem of b; a condition that is no initial value; a
        // value that holds a recurrence symbol; no sequence term at all.
        {"rSolve(" AN1 "=2*" AN "," B0 "=1)", "error 43"},
        {"rSolve(" AN1 "=2*" AN ",x=1)", "error 43"},
        {"rSolve(" AN1 "=2*" AN "," A0 "=n)", "error 43"},
        {"rSolve(n=2," A0 "=1)", "error 43"},
    };
    for (const Case& c : cases) EXPECT_EQ(Entry(c.input), c.expected) << c.input;
}

} // namespace
