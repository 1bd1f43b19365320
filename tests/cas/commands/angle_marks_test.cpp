#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cas/commands/CoordinateConversions.h"
#include "cas/commands/ResultPrinter.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/support/CasTestText.h"
#include "cas/kernel/Constants.h"
#include "cas/linalg/LinalgEntry.h"

namespace {

#define DEG "\xEE\x06"
#define RAD "\xEE\x07"
#define I "\xEE\x01"
#define ANGLE "\xEE\x0B"
#define ARCTAN "\xED\xFC"
#define PI "\xEE\x04"

using AngleMarksTest = LinalgEntryTest;

// A tree's text without the written-parentheses nodes a natural read keeps.
std::string WithoutParentheses(const std::string& text) {
    const std::string mark = "(#125 ";
    std::string out;
    std::vector<bool> dropped;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, mark.size(), mark) == 0) {
            dropped.push_back(true);
            i += mark.size() - 1;
            continue;
        }
        if (text[i] == '(') dropped.push_back(false);
        if (text[i] == ')' && !dropped.empty()) {
            const bool skip = dropped.back();
            dropped.pop_back();
            if (skip) continue;
        }
        out += text[i];
    }
    return out;
}

// Guards the marks in each angle unit: a degree or radian value turns into
// the unit of the set-up; a matrix is refused, an equation taken side by side.
TEST_F(AngleMarksTest, MarksInEveryAngleUnit) {
    ExpectShown({{"30" DEG, "30"}, {"30" RAD, "5400/pi"}, {"(x=30)" DEG, "x=30"}}, RealMode, Degree);
    ExpectShown({{"30" DEG, "pi/6"}, {"30" RAD, "30"}, {"{30,60}" DEG, "{pi/6,pi/3}"}, {"[[1]]" DEG, "error 43"}},
                RealMode, Radian);
    ExpectShown({{"30" DEG, "100/3"}, {"30" RAD, "6000/pi"}}, RealMode, Grad);
}

// Guards dms on values and lists (lengths matched, values repeated) and
// toDMS of positive, negative, complex and symbolic values.
TEST_F(AngleMarksTest, DegreesMinutesSeconds) {
    ExpectShown({
        {"dms(30,30)", "61/2"},
        {"dms(1,2,3)", "1241/1200"},
        {"dms({1,2},30)", "{3/2,5/2}"},
        {"dms(1,{30,45})", "{3/2,7/4}"},
        {"dms(1,0,{1800,3600})", "{3/2,2}"},
        {"dms({1,2},{3})", "error 9"},
        {"dms({})", "error 43"},
        {"dms(1,x=2)", "error 43"},
        {"dms([[1]])", "error 43"},
        {"toDMS(30.5)", "dms(30,30,0)"},
        {"toDMS(-1.25)", "-dms(1,15,0)"},
        {"toDMS(x)", "dms(x,0,0)"},
    });
    ExpectShown({{"toDMS(1.5+2.25" I ")", "dms(1,30,0)+dms(2,15,0)·i"}, {"toDMS(0.5" I ")", "dms(0,30,0)·i"}},
                CplxMode);
}

// Guards toPol, toRect, toCyl and toSph: the angle of each quadrant and
// axis, the origin's arbitrary angle, indexes, shapes kept, and errors.
TEST_F(AngleMarksTest, CoordinateConversions) {
    ExpectShown(
        {
            {"toPol([[1,1]])", "[[2^(1/2)," ANGLE "45]]"},
            {"toPol([[-1,0]])", "[[1," ANGLE "180]]"},
            {"toPol([[0,0]])", "[[0," ANGLE "const(1)]]"},
            {"toPol([[0,-2]],2)", "-90"},
            {"toPol([[-1,-1]],2)", "-135"},
            {"toPol([[3][4]])", "[[5],[" ANGLE "(-tan" ARCTAN "(3/4)+90)]]"},
            {"toPol([[2," ANGLE "(60)]])", "[[2," ANGLE "60]]"},
            {"toRect([[2," ANGLE "(90)]])", "[[0,2]]"},
            {"toRect([[1,2]])", "[[1,2]]"},
            {"toRect([[2," ANGLE "(90),3]],3)", "3"},
            {"toCyl([[2][" ANGLE "(90)][" ANGLE "(90)]])", "[[2],[" ANGLE "90],[0]]"},
            {"toCyl([[1,1,1]])", "[[2^(1/2)," ANGLE "45,1]]"},
            {"toSph([[0,0,1]])", "[[1," ANGLE "const(1)," ANGLE "0]]"},
            {"toSph([[0,0,0]])", "[[0," ANGLE "const(1)," ANGLE "const(2)]]"},
            {"toSph([[1,0,0]],3)", "90"},
            {"toPol([[1,2,3]])", "error 9"},
            {"toSph([[1,2]])", "error 9"},
            {"toPol(5)", "error 43"},
            {"toPol([[1,1]],{1})", "error 43"},
            {"toPol([[1,1]],3)", "error 16"},
            {"toRect([[1,2]],3)", "error 16"},
            {"toRect([[1," ANGLE "(2),3]])", "[[cos(2),sin(2),3]]"},
            {"toRect([[1,2," ANGLE "(2)]])", "error 43"},
        },
        RealMode, Degree);
    ExpectShown({{"toPol([[1,1]])", "[[2^(1/2)," ANGLE "(pi/4)]]"}}, RealMode, Radian);
    ExpectShown({{"toPol([[" I ",1]])", "error 16"}, {"toPol([[" I ",1]],1)", "error 16"}}, CplxMode);
    ExpectShown({{"toPol([[" I ",1]])", "error 17"}});
    // Without an index every component of the vector is the error.
    set_complex_result_ok(1);
    alg_expr_node* row = alg_create_tagged(TAG_MATRIX, 0);
    alg_append(row, alg_i());
    alg_append(row, alg_one());
    EXPECT_EQ(castest::TextFree(alg_to_pol(alg_create_unary(193, alg_create_unary(TAG_MATRIX, row)))),
              "(#129 (#129 (err 16) (err 16)))");
}

// Guards the parse-time check of ∠: alone, first in a vector, or out of
// place, it is error 43; the vector forms pass, with or without brackets.
TEST_F(AngleMarksTest, AngleMarkerCheck) {
    ExpectShown(
        {
            {ANGLE "(30)", "error 43"},
            {ANGLE "30", "error 43"},
            {"1+" ANGLE "(30)", "error 43"},
            {"[[" ANGLE "(30),1]]", "error 43"},
            {"[[1,2," ANGLE "(60)]]", "error 43"},
            {"[[1,2][" ANGLE "(3),4]]", "error 43"},
            {"[[1," ANGLE "(" ANGLE "(3))]]", "error 43"},
            {"[[1," ANGLE "(30),2]]", "[[3^(1/2)/2,1/2,2]]"},
            {"[[1," ANGLE "30,2]]", "[[3^(1/2)/2,1/2,2]]"},
            {"[[" ANGLE "30,1]]", "error 43"},
            {"[[2," ANGLE "(90)," ANGLE "(90)]]", "[[0,2,0]]"},
        },
        RealMode, Degree);
}

// Guards the polar output of an input written with ∠: the value comes
// back as r∠θ in the angle unit, written infix as it is typed; a symbolic
// result is refused.
TEST_F(AngleMarksTest, PolarOutputForm) {
    ExpectShown({{ANGLE "(2,90)", "2" ANGLE "90"},
                 {ANGLE "(2,90)^2", "4" ANGLE "180"},
                 {ANGLE "(2,90)+1", "5^(1/2)" ANGLE "(-tan" ARCTAN "(1/2)+90)"},
                 {ANGLE "(2,-90)", "2" ANGLE "-90"},
                 {ANGLE "(2,90)*x", "error 2"}},
                CplxMode, Degree);
    ExpectShown({{ANGLE "(1,0)", "1" ANGLE "0"}, {ANGLE "(2,90)", "error 17"}}, RealMode, Degree);
    ExpectShown({{ANGLE "(2," PI "/2)", "2" ANGLE "pi/2"}, {"2" ANGLE "(" PI "/4)", "2" ANGLE "pi/4"}}, CplxMode, Radian);
}

// Guards r∠θ typed infix: it reads as ∠(r,θ), binding tighter than + and
// looser than * and /, and keeps the errors of the call form.
TEST_F(AngleMarksTest, InfixPolarForm) {
    ExpectShown({{"2" ANGLE "90", "2" ANGLE "90"},
                 {"2" ANGLE "(90)", "2" ANGLE "90"},
                 {"2" ANGLE "-90", "2" ANGLE "-90"},
                 {"3*2" ANGLE "30", "6" ANGLE "30"},
                 {"2" ANGLE "30*3", "2" ANGLE "90"},
                 {"1+2" ANGLE "90", "5^(1/2)" ANGLE "(-tan" ARCTAN "(1/2)+90)"},
                 {"(2" ANGLE "90)^2", "4" ANGLE "180"},
                 {"2" ANGLE "90*x", "error 2"},
                 {"x" ANGLE "90", "error 2"},
                 {"[[1," ANGLE "(30),2]]", "[[3^(1/2)/2,1/2,2]]"},
                 {"[[2" ANGLE "30,1]]", "error 43"},
                 {ANGLE "(30)", "error 43"}},
                CplxMode, Degree);
    ExpectShown({{"2" ANGLE "90", "error 17"}, {"1" ANGLE "0", "1" ANGLE "0"}}, RealMode, Degree);
}

// Guards the printed r∠θ of a tree that the evaluator did not make: an
// operand looser than ∠ keeps its parentheses, and a ∠ inside a product, a
// power or a negation is bracketed, so that every text reads back as the
// same tree.
TEST_F(AngleMarksTest, PrintedPolarFormReadsBack) {
    auto polar = [](alg_expr_node* r, alg_expr_node* theta) { return alg_create_binary(TAG_POLAR_ANGLE, r, theta); };
    auto sum = [](const char* a, const char* b) {
        return alg_create_binary(TAG_PLUS, castest::Sym(a), castest::Sym(b));
    };
    struct Case {
        alg_expr_node* tree;
        const char* text;
    } cases[] = {
        {polar(castest::Sym("r"), castest::Sym("t")), "r" ANGLE "t"},
        {polar(sum("a", "b"), castest::Sym("t")), "(a+b)" ANGLE "t"},
        {polar(castest::Sym("r"), sum("a", "b")), "r" ANGLE "(a+b)"},
        {polar(castest::Sym("r"), alg_create_binary(TAG_TIMES, castest::Sym("a"), castest::Sym("b"))),
         "r" ANGLE "a" "\xEE\x92" "b"},
        {alg_create_binary(TAG_TIMES, castest::Sym("x"), polar(castest::Sym("r"), castest::Sym("t"))),
         "x" "\xEE\x92" "(r" ANGLE "t)"},
        {alg_create_binary(TAG_POWER, polar(castest::Sym("r"), castest::Sym("t")), alg_from_short(2)),
         "(r" ANGLE "t)^2"},
        {alg_create_unary(TAG_UNARY_MINUS, polar(castest::Sym("r"), castest::Sym("t"))), "-(r" ANGLE "t)"},
        {alg_create_binary(TAG_PLUS, alg_from_short(1), polar(castest::Sym("r"), castest::Sym("t"))),
         "1+r" ANGLE "t"},
        // The one-operand marker binds as a prefix: a product keeps brackets.
        {alg_create_unary(TAG_POLAR_ANGLE, castest::Sym("t")), ANGLE "t"},
        {alg_create_unary(TAG_POLAR_ANGLE, alg_create_binary(TAG_TIMES, castest::Sym("a"), castest::Sym("b"))),
         ANGLE "(a" "\xEE\x92" "b)"},
        {alg_create_unary(TAG_POLAR_ANGLE, alg_create_unary(TAG_UNARY_MINUS, castest::Sym("t"))), ANGLE "(-t)"},
    };
    for (Case& c : cases) {
        const int length = alg_ex_string_length(c.tree);
        std::string text(static_cast<size_t>(length) + 1, '\0');
        alg_ex_as_string(c.tree, text.data());
        text.resize(static_cast<size_t>(length));
        EXPECT_EQ(text, c.text);
        // Read back without evaluating: the same tree.
        alg_expr_node* back = nullptr;
        int position = 0;
        ASSERT_EQ(extern_parseEx(text.c_str(), &back, std::malloc, EXTERN_PARSE_NATURAL, &position, 1), 0) << text;
        EXPECT_EQ(WithoutParentheses(castest::Text(back)), castest::Text(c.tree)) << text;
        extern_delete(back, std::free);
        alg_delete(c.tree);
    }
}

#undef DEG
#undef RAD
#undef I
#undef ANGLE
#undef ARCTAN
#undef PI

} // namespace
