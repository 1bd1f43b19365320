#include "cas/solve/GcdImage.h"

#include <gtest/gtest.h>

#include <vector>

#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/calculus/Derivative.h"
#include "cas/solve/ExpressionCoefficientLists.h"
#include "cas/solve/PolynomialGcd.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;

namespace {

class GcdImage : public StartedCasTest {
protected:
    // The coefficient list of the evaluated text in x.
    static alg_expr_node* L(const char* text) {
        alg_expr_node* x = Sym("x");
        alg_expr_node* l = alg_coefficient_list(EvalText(text), x);
        alg_delete(x);
        return l;
    }
    static bool Coprime(const char* a, const char* b) {
        alg_expr_node* la = L(a);
        alg_expr_node* lb = L(b);
        const bool r = alg_cl_ex_coprime_image(la, lb);
        alg_delete(la);
        alg_delete(lb);
        return r;
    }
};

// Guards against a proof of coprimality where the polynomials share a
// factor in x, and against images taken of coefficients that are not
// polynomials in symbols.
TEST_F(GcdImage, ProvesOnlyWhatHolds) {
    const struct {
        const char* a;
        const char* b;
        bool coprime;
    } rows[] = {
        {"x^2*y+z", "x^2*z-y^2+x", true},
        {"expand((x*y+z)*(x^2-y))", "expand((x*y+z)*(x+z^2))", false},
        // A square factor shares itself with the derivative.
        {"expand((x+y)^2*(x-z))", "expand((x+y)*(3*x+y-2*z))", false},
        // A common factor free of x does not count.
        {"expand(y*(x^2+1))", "expand(y*(x^2-z))", true},
        {"x^2/2+y", "x^2-3*y/4+x", true},
        {"x^2/2-y/2", "x^2-y", false},
        // Leading coefficients that are sums of symbols.
        {"(y+z)*x^3+x-1", "(y-z)*x^2+1", true},
        // Coefficients that are no polynomials in symbols are not read.
        {"x^2+sin(y)", "x^2+1", false},
        {"x^2+\xEE\x04", "x^2+1", false},
        {"x^2+1.5", "x^2+1", false},
        {"x^2+y^(-1)", "x^2+1", false},
        // Degree 0 in x says nothing either.
        {"y", "x^2+1", false},
    };
    for (const auto& row : rows) EXPECT_EQ(Coprime(row.a, row.b), row.coprime) << row.a << ", " << row.b;
}

// Guards against a proof that the gcd is an integer where the polynomials
// share a factor in any one of their symbols, or where a tree is no
// polynomial with integer coefficients.
TEST_F(GcdImage, IntegerGcdsProvenInEverySymbol) {
    const struct {
        std::vector<const char*> polys;
        bool coprime;
    } rows[] = {
        {{"expand((x*y+z)*(x-1))", "expand((x*z+y)*(x+1))"}, true},
        {{"expand((x*y+z)*(x-1))", "expand((x*y+z)*(x+1))"}, false},
        // A factor in z alone, shared by both.
        {{"expand((z^2+1)*(x+y))", "expand((z^2+1)*(x-y))"}, false},
        // Integers in common are no factor of positive degree.
        {{"expand(6*x*y+4*z)", "expand(9*x*z+3*y)"}, true},
        // Pairwise related, but nothing divides all three.
        {{"expand((x+y)*(y+z))", "expand((y+z)*(z+x))", "expand((z+x)*(x+y))"}, true},
        {{"expand((x+y)*(y+z))", "expand((y+z)*(z+x))", "expand((y+z)*(x-y))"}, false},
        // Symbols in only one of them.
        {{"x^2+1", "y^2+1"}, true},
        {{"x^2/2+1", "x+1"}, false},
        {{"x^2+sin(y)", "x+1"}, false},
        {{"x^2+\xEE\x04", "x+1"}, false},
        {{"x^2", "y^3"}, true},
        {{"3", "6"}, false},
    };
    for (const auto& row : rows) {
        std::vector<alg_expr_node*> trees;
        for (const char* p : row.polys) trees.push_back(EvalText(p));
        const std::vector<const alg_expr_node*> view(trees.begin(), trees.end());
        EXPECT_EQ(alg_coprime_images(view), row.coprime) << row.polys[0] << ", " << row.polys[1];
        for (alg_expr_node* t : trees) alg_delete(t);
    }
}

// Guards against a proof that the gcd is 1 where the polynomials share an
// integer (the content, or a value every point gives) or a factor, and
// against values read from trees as written beyond 64 bits.
TEST_F(GcdImage, GcdOneOverTheIntegers) {
    const struct {
        const char* a;
        const char* b;
        bool coprime;
    } rows[] = {
        {"2*x", "x^2+1", true},
        {"x", "x+2", true},
        // Contents 2 and 3, primitive parts coprime.
        {"6*x+4", "9*x+3", true},
        {"6*x+4", "9*x+6", false},
        {"2*x+2", "4", false},
        {"2*x", "4*x^2+2", false},
        // Products and powers as written, expanded or not.
        {"(x+1)^2*(x-3)", "(x+2)*(x-1)", true},
        {"(x+1)^2*(x-3)", "expand((x+1)*(x+5))", false},
        {"x*y+1", "x-y", true},
        {"expand((x*y+1)*(x+z))", "(x*y+1)*(y-z)", false},
        // Values past 64 bits would lose the common 3.
        {"3*(x+5)^30", "3*x+3", false},
        {"x^2+1.5", "x+1", false},
        {"x^2+sin(x)", "x+1", false},
        {"x^2+\xEE\x04", "x+1", false},
        // Every polynomial divides 0.
        {"0", "x+1", false},
        {"0", "1", false},
        {"(x+1)*(x-1)-x^2+1", "x+2", false},
    };
    for (const auto& row : rows) {
        alg_expr_node* a = EvalText(row.a);
        alg_expr_node* b = EvalText(row.b);
        EXPECT_EQ(alg_coprime_over_integers(a, b), row.coprime) << row.a << ", " << row.b;
        EXPECT_EQ(alg_coprime_over_integers(b, a), row.coprime) << row.b << ", " << row.a;
        alg_delete(a);
        alg_delete(b);
    }
}

// Guards against a content taken from the integer coefficients alone where
// the coefficients share a polynomial, and against a primitive part left
// with a common integer.
TEST_F(GcdImage, ContentsOfCoefficientLists) {
    const struct {
        const char* poly;
        const char* content;
        const char* primitive;
    } rows[] = {
        {"6*x^2*y+4*x*z+2*z^2", "2", "3*x^2*y+2*x*z+z^2"},
        {"x^2*y+x*z+y*z", "1", "x^2*y+x*z+y*z"},
        {"expand(6*(y+z)*x^2+4*(y+z)*x)", "2*y+2*z", "3*x^2+2*x"},
        // The gcds one by one leave the sign where they find it.
        {"expand((y^2-z)*x^3+(y^2-z)*(y+1))", "z-y^2", "-x^3-y-1"},
    };
    for (const auto& row : rows) {
        alg_expr_node* l = L(row.poly);
        EXPECT_EQ(TextFree(alg_expand(alg_content_primitive_list(l))), EvalTextString(row.content)) << row.poly;
        EXPECT_EQ(TextFree(alg_expand(alg_polynomial_from_coefficient_list(l, Sym("x")))), EvalTextString(row.primitive)) << row.poly;
    }
}

// Guards against a shortcut answer that differs from the subresultant
// sequence's: the gcds of coprime and of related polynomials in three
// variables, in the evaluator's form.
TEST_F(GcdImage, GcdsInSeveralVariables) {
    const struct {
        const char* a;
        const char* b;
        const char* g;
    } rows[] = {
        {"expand((x^2*y-z)*(x+y*z+1))", "expand((x^2*y-z)*(x^3-y))", "z-x^2*y"},
        {"expand((x^2*y-z)*(x+y*z+1))", "expand((x*y+1)*(x^3-y))", "1"},
        {"expand(6*(x^2*y-z)*(x+2))", "expand(4*(x^2*y-z)*(x-2))", "2*z-2*x^2*y"},
        {"expand(6*y*(x^2+z))", "expand(9*y*(x^3-z))", "3*y"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TextFree(alg_gcd(EvalText(row.a), EvalText(row.b))), EvalTextString(row.g)) << row.a << ", " << row.b;
}

// Guards against a square-free proof for a polynomial with a repeated
// factor, a content other than 1, or a degree the image loses, and against
// one read from trees that are not integer terms c*x^k; where it holds, the
// gcd with the derivative it stands for must be 1.
TEST_F(GcdImage, SquareFreePrimitiveInOneSymbol) {
    const struct {
        const char* poly;
        bool proven;
    } rows[] = {
        {"x^4-1", true},
        {"x^6-1", true},
        {"x^2-5*x+6", true},
        {"x", true},
        // Coefficients that share factors two by two, but no factor in all.
        {"6*x^2+10*x+15", true},
        {"-x^3+2", true},
        {"expand((x-1)^2*(x+2))", false},
        {"expand((2*x+1)^2)", false},
        {"x^3", false},
        {"2*x^2+4*x+6", false},
        {"-3*x^2+3", false},
        // Square-free, but its top coefficient vanishes modulo the prime.
        {"2147483647*x^2+x", false},
        {"5", false},
        {"(x+1)*(x-1)", false},
        {"x^2+y", false},
        {"x^2/2+1", false},
        {"x^2+sin(x)", false},
        {"x^2+1.5", false},
        {"x^1001+1", false},
    };
    alg_expr_node* x = Sym("x");
    for (const auto& row : rows) {
        alg_expr_node* p = EvalText(row.poly);
        EXPECT_EQ(alg_square_free_primitive_image(p, x), row.proven) << row.poly;
        if (row.proven) {
            EXPECT_EQ(TextFree(alg_gcd(alg_copy(p), alg_polynomial_derivative(alg_copy(p), x))), "1") << row.poly;
        }
        alg_delete(p);
    }
    alg_delete(x);
}

} // namespace
