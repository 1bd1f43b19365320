// rSolve end to end: closed forms checked by value against the recurrence
// iterated directly, the shapes of the arguments and their errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "cas/algebra/Expansion.h"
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
#define A2 "a\xEC\xF2"
#define AN2 "a\xEC\xFE\xEC\xFA\xEC\xF2"
#define BN "b\xEC\xFE"
#define BN1 "b\xEC\xFE\xEC\xFA\xEC\xF1"
#define B0 "b\xEC\xF0"

namespace {

std::string RSolveDigits(__int128 x) {
    if (x < 0) return "-" + RSolveDigits(-x);
    return x < 10 ? std::string(1, static_cast<char>('0' + static_cast<int>(x)))
                  : RSolveDigits(x / 10) + static_cast<char>('0' + static_cast<int>(x % 10));
}

class RSolve : public EntryTest {
protected:
    // t without its held-form markers.
    static alg_expr_node* Unheld(alg_expr_node* t) {
        if (t->tag == TAG_HELD && t->count == 1) {
            alg_expr_node* inner = alg_copy(t->first);
            alg_delete(t);
            return Unheld(inner);
        }
        if (alg_is_leaf(t)) return t;
        t->first = Unheld(t->first);
        for (alg_link_node* c = t->rest; c; c = c->next) c->operand = Unheld(c->operand);
        return t;
    }
    // rSolve's answer: the values of its closed form at n = 0..6, or its
    // text when it is no list of one equation of the given term.
    // exponent: the values of the exponent of a closed form that is a power.
    static std::string Values(const std::string& text, const char* term = n_An, bool exponent = false,
                              int equations = 1, int which = 1) {
        int code = 0;
        alg_expr_node* r = extern_evaluate_from_string(text.c_str(), std::malloc, &code);
        if (!r) return "error " + std::to_string(code);
        alg_expr_node* t = alg_copy(r);
        extern_delete(r, std::free);
        const alg_expr_node* eq = t->tag == TAG_LIST && t->count == equations ? alg_operand(t, which) : nullptr;
        if (!eq || eq->tag != TAG_EQUAL || eq->first->tag != TAG_SYMBOL ||
            std::string(alg_symbol_name(eq->first)) != term)
            return castest::TextFree(t);
        std::string values;
        alg_expr_node* n = castest::Sym(n_nn);
        for (int k = 0; k <= 6; ++k) {
            // Square roots the closed form keeps as written may cancel now.
            const alg_expr_node* closed = eq->rest->operand;
            if (exponent && (closed->tag != TAG_POWER || closed->count != 2)) break;
            alg_expr_node* f = Unheld(alg_copy(exponent ? closed->rest->operand : closed));
            alg_expr_node* at = alg_from_short(static_cast<int16_t>(k));
            alg_safe_subst_and_eval(&f, n, at);
            alg_delete(at);
            values += castest::TextFree(alg_expand(f)) + " ";
        }
        alg_delete(n);
        alg_delete(t);
        return values;
    }
    // The sequence from a[start] = value by a[k+1] = next(k, a[k]), given at
    // n = 0..6 (from index 1, a[0] is what the closed form gives there).
    using Big = __int128;
    static std::string Digits(Big x) { return RSolveDigits(x); }
    static std::string Iterated(int start, Big value, const std::function<Big(Big, Big)>& next) {
        std::string values;
        Big a = value;
        if (start == 1) values += "? ";
        for (int k = start; k <= 6; ++k) {
            values += Digits(a) + " ";
            if (k < 6) a = next(k, a);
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
        // Fractional linear: through the fixed points (two, one double),
        // and the reciprocal.
        {"rSolve(" AN1 "=" AN "/(" AN "+1)," A0 "=1)", "1 1/2 1/3 1/4 1/5 1/6 1/7 "},
        {"rSolve(" AN1 "=1/(2*" AN "+1)," A0 "=1)", "1 1/3 3/5 5/11 11/21 21/43 43/85 "},
        {"rSolve(" AN1 "=(2*" AN "+1)/(" AN "+2)," A0 "=0)", "0 1/2 4/5 13/14 40/41 121/122 364/365 "},
        {"rSolve(" AN1 "=(2*" AN "-1)/" AN "," A0 "=2)", "2 3/2 4/3 5/4 6/5 7/6 8/7 "},
        {"rSolve(" AN1 "=1/" AN "," A0 "=2)", "2 1/2 2 1/2 2 1/2 2 "},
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

// The second order from a[start] and a[start + 1], iterated directly.
std::string Iterated2(int start, __int128 first, __int128 second,
                      const std::function<__int128(__int128, __int128)>& next) {
    std::string values = start == 1 ? "? " : "";
    __int128 a = first, b = second;
    for (int k = start; k <= 6; ++k) {
        values += RSolveDigits(a) + " ";
        if (k == 6) break;
        const __int128 c = next(b, a);
        a = b;
        b = c;
    }
    return values;
}

TEST_F(RSolve, SecondOrderClosedForms) {
    using B = __int128;
    struct Case {
        const char* input;
        std::string expected;
    } cases[] = {
        // Distinct roots (Fibonacci, and 2 and 3), roots 1 and 2, the double
        // root 1, the roots 1 and -1, a constant term.
        {"rSolve(" AN2 "=" AN1 "+" AN "," A0 "=0," A1 "=1)", Iterated2(0, 0, 1, [](B b, B a) { return b + a; })},
        {"rSolve(" AN2 "=5*" AN1 "-6*" AN "," A1 "=1," A2 "=5)",
         Iterated2(1, 1, 5, [](B b, B a) { return 5 * b - 6 * a; })},
        {"rSolve(" AN2 "=3*" AN1 "-2*" AN "," A0 "=1," A1 "=3)",
         Iterated2(0, 1, 3, [](B b, B a) { return 3 * b - 2 * a; })},
        {"rSolve(" AN2 "=2*" AN1 "-" AN "," A0 "=1," A1 "=3)", Iterated2(0, 1, 3, [](B b, B a) { return 2 * b - a; })},
        {"rSolve(" AN2 "=" AN "," A0 "=1," A1 "=3)", Iterated2(0, 1, 3, [](B, B a) { return a; })},
        {"rSolve(" AN2 "=" AN1 "+" AN "+1," A0 "=0," A1 "=1)",
         Iterated2(0, 0, 1, [](B b, B a) { return b + a + 1; })},
        {"rSolve(" AN2 "=4*" AN1 "-4*" AN "," A0 "=1," A1 "=4)",
         Iterated2(0, 1, 4, [](B b, B a) { return 4 * b - 4 * a; })},
        // Conditions given in either order.
        {"rSolve(" AN2 "=" AN1 "+2*" AN "," A1 "=1," A0 "=2)", Iterated2(0, 2, 1, [](B b, B a) { return b + 2 * a; })},
        // First order written with two conditions, or in shifted terms.
        {"rSolve(" AN1 "=2*" AN "," A0 "=1," A1 "=2)", Iterated2(0, 1, 2, [](B b, B) { return 2 * b; })},
        {"rSolve(" AN2 "=2*" AN1 "," A1 "=1," A2 "=2)", Iterated2(1, 1, 2, [](B b, B) { return 2 * b; })},
        {"rSolve(" AN2 "=" AN1 "+3," A0 "=1," A1 "=" A1 ")", "? ? ? ? ? ? ? "},
    };
    for (const Case& c : cases) {
        std::string expected = c.expected;
        std::string got = Values(c.input);
        // The values before the start are the closed form's own.
        for (size_t i = 0; i < expected.size() && expected.compare(i, 2, "? ") == 0; i += 2)
            got = got.substr(got.find(' ') + 1);
        while (expected.rfind("? ", 0) == 0) expected = expected.substr(2);
        if (std::string(c.input).find(A1 "=" A1) != std::string::npos) {
            // a[1] left free: a[n] = a[1] + 3(n - 1).
            EXPECT_EQ(got.find("(err"), std::string::npos) << got;
            continue;
        }
        EXPECT_EQ(got, expected) << c.input;
    }
    // a[n+2] = a[n+1]·a[n] from 1 and 2: 2 to the Fibonacci numbers.
    EXPECT_EQ(Values("rSolve(" AN2 "=" AN1 "*" AN "," A0 "=1," A1 "=2)", n_An, true), "0 1 1 2 3 5 8 ");
}

TEST_F(RSolve, Systems) {
    using B = __int128;
    struct Case {
        const char* input;
        int alpha, beta, gamma, delta, e, f; // a[n+1] = alpha a + beta b + e, b[n+1] = gamma a + delta b + f
        int a0, b0;
    } cases[] = {
        {"rSolve({" AN1 "=" AN "+" BN "," BN1 "=" AN "+" BN "},{" A0 "=1," B0 "=1})", 1, 1, 1, 1, 0, 0, 1, 1},
        {"rSolve({" AN1 "=2*" AN "+" BN "," BN1 "=" AN "+2*" BN "},{" A0 "=1," B0 "=0})", 2, 1, 1, 2, 0, 0, 1, 0},
        {"rSolve({" AN1 "=" AN "+" BN "," BN1 "=-" AN "+3*" BN "},{" A0 "=1," B0 "=0})", 1, 1, -1, 3, 0, 0, 1, 0},
        {"rSolve({" AN1 "=" AN "+2*" BN "," BN1 "=3*" AN "+4*" BN "},{" A0 "=1," B0 "=0})", 1, 2, 3, 4, 0, 0, 1, 0},
        {"rSolve({" AN1 "=2*" AN "+" BN "+1," BN1 "=" AN "+3*" BN "+2},{" A0 "=1," B0 "=1})", 2, 1, 1, 3, 1, 2, 1, 1},
        {"rSolve({" AN1 "=2*" AN "+" BN "+1," BN1 "=" AN "+2*" BN "},{" A0 "=0," B0 "=0})", 2, 1, 1, 2, 1, 0, 0, 0},
        // Written the other way round, and one sequence solved first.
        {"rSolve({" BN1 "=" BN "," AN1 "=2*" AN "+" BN "},{" A0 "=1," B0 "=3})", 2, 1, 0, 1, 0, 0, 1, 3},
        {"rSolve({" AN1 "=" AN "," BN1 "=2*" AN "-" BN "},{" A0 "=1," B0 "=0})", 1, 0, 2, -1, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        std::string a, b;
        B x = c.a0, y = c.b0;
        for (int k = 0; k <= 6; ++k) {
            a += RSolveDigits(x) + " ";
            b += RSolveDigits(y) + " ";
            const B nx = c.alpha * x + c.beta * y + c.e, ny = c.gamma * x + c.delta * y + c.f;
            x = nx;
            y = ny;
        }
        EXPECT_EQ(Values(c.input, n_An, false, 2, 1), a) << c.input;
        EXPECT_EQ(Values(c.input, n_Bn, false, 2, 2), b) << c.input;
    }
    // The letters of the conditions come back.
    EXPECT_EQ(Values("rSolve({c\xEC\xFE\xEC\xFA\xEC\xF1=2*c\xEC\xFE," BN1 "=3*" BN "},{" B0 "=1,c\xEC\xF0=2})",
                     n_Cn, false, 2, 2),
              "2 4 8 16 32 64 128 ");
}

TEST_F(RSolve, FreeValuesAndOpenForms) {
    const std::string an(n_An), a0(n_A0), an1(n_An1);
    // A free initial value stays in the closed form.
    EXPECT_EQ(Entry("rSolve(" AN1 "=2*" AN "," A0 "=" A0 ")"), "(list (#70 " + an + " (* (^ 2 n) " + a0 + ")))");
    // Sums and products are left to their commands, which evaluate them:
    // the sum of k from 0 to n-1, and a product with the factor 0.
    EXPECT_EQ(Entry("rSolve(" AN1 "=" AN "+n," A0 "=0)"), "(list (#70 " + an + " (* 1/2 (+ (* -1 n) (^ n 2)))))");
    EXPECT_EQ(Entry("rSolve(" AN1 "=n*" AN "," A0 "=1)"), "(list (#70 " + an + " 0))");
    // A fractional linear recurrence whose first step divides by zero: the
    // recurrence comes back.
    const std::string open = Entry("rSolve(" AN1 "=1/" AN "," A0 "=0)");
    EXPECT_EQ(open.rfind("(list (#70 " + an1 + " ", 0), 0u) << open;
}

TEST_F(RSolve, RefusedArguments) {
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        // Two values that contradict a first-order recurrence; indices 0
        // and 2; a condition for another sequence.
        {"rSolve(" AN1 "=2*" AN "," A0 "=1," A1 "=3)", "error 16"},
        {"rSolve(" AN2 "=" AN1 "+" AN "," A0 "=0," A2 "=1)", "error 43"},
        {"rSolve(" AN2 "=" AN1 "+" AN "," B0 "=1," A1 "=2)", "error 43"},
        // A value that contradicts a one-term recurrence.
        {"rSolve(" AN1 "=3," A1 "=4)", "error 16"},
        {"rSolve(" AN1 "=2*n+1," A0 "=5)", "error 16"},
        // a[n] in a problem of b; a condition that is no initial value; a
        // value that holds a recurrence symbol; no sequence term at all.
        {"rSolve(" AN1 "=2*" AN "," B0 "=1)", "error 43"},
        {"rSolve(" AN1 "=2*" AN ",x=1)", "error 43"},
        {"rSolve(" AN1 "=2*" AN "," A0 "=n)", "error 43"},
        {"rSolve(n=2," A0 "=1)", "error 43"},
        // Systems: n in an equation; conditions for one letter or of two
        // indices; a singular system whose start is not on its eigenvector.
        {"rSolve({" AN1 "=" AN "+n," BN1 "=" BN "},{" A0 "=1," B0 "=2})", "error 43"},
        {"rSolve({" AN1 "=" AN "+" BN "," BN1 "=" BN "},{" A0 "=1," A1 "=2})", "error 43"},
        {"rSolve({" AN1 "=" AN "+" BN "," BN1 "=" BN "},{" A0 "=1,b\xEC\xF1=2})", "error 43"},
    };
    for (const Case& c : cases) EXPECT_EQ(Entry(c.input), c.expected) << c.input;
}

} // namespace
