// The tutor's text operations on worksheet lines (no CAS involved).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "apps/addins/vexo/CParser.h"

namespace {

// "√", "·", "≠", "≤" and "≥" in the tables stand for the calculator's
// two-byte characters.
std::string C(std::string s) {
    const std::pair<const char*, const char*> glyphs[] = {
        {"√", "\xEE\x50"}, {"·", "\xEE\x92"}, {"≠", "\xEE\x11"}, {"≤", "\xEE\x12"}, {"≥", "\xEE\x13"}};
    // The replacement bytes contain no source glyph, so every pass leaves one glyph fewer and the
    // inner loop ends even though it searches from the start each time.
    for (const auto& [from, to] : glyphs)
        for (size_t p; (p = s.find(from)) != std::string::npos;)
            s.replace(p, std::strlen(from), to);
    return s;
}

QDString Q(const std::string& s) { return QDString(C(s).c_str()); }
std::string S(const QDString& s) { return s.Text(); }

// The two separator flags are separate answers. x<=2 and 1<x<3 hold two relation characters, so
// they have at least one separator but not exactly one. No Solution goes the other way and counts
// as exactly one though it contains none. In x+1|x>0 the relation stands behind the bar, and the
// line is still typed as an expression.
TEST(VexoParser, LineTypesAndSeparators) {
    struct Case {
        const char* line;
        calcMode type;
        bool atLeastOne, exactlyOne;
    } cases[] = {
        {"x+1|x>0", expressionMode, true, true}, {"x≠2", inequationMode, true, true},
        {"x<=2", inequationMode, true, false},   {"", expressionMode, false, false},
        {"2x+3=7", equationMode, true, true},    {"1<x<3", inequationMode, true, false},
        {"No Solution", expressionMode, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CParser::GetLineType(Q(c.line)), c.type) << c.line;
        EXPECT_EQ(CParser::ContainsAtLeastOneSeparator(Q(c.line)), c.atLeastOne) << c.line;
        EXPECT_EQ(CParser::ContainsExactlyOneSeparator(Q(c.line)), c.exactlyOne) << c.line;
    }
}

TEST(VexoParser, SearchAndSplit) {
    // Letter case is ignored here, so X matches x at index 0. An empty search text and one longer
    // than the line both give -1, the same result as not found.
    EXPECT_EQ(CParser::FindString(Q("X+1"), "x"), 0);
    EXPECT_EQ(CParser::FindString(Q("x+1"), ""), -1);
    EXPECT_EQ(CParser::FindString(Q("x"), "x+1"), -1);
    EXPECT_EQ(CParser::FindString(Q("√(y)+x"), "x"), 5);  // counts characters, not bytes
    // The split is at the first bar, so the right side keeps any later ones. Without a bar the
    // whole text is the left side and the right side is empty. A side value that is neither of the
    // two gives an empty text.
    EXPECT_EQ(S(CParser::SplitStringAtCharacter(Q("a|b|c"), '|', rightSide)), "b|c");
    EXPECT_EQ(S(CParser::SplitStringAtCharacter(Q("a|b|c"), '|', leftSide)), "a");
    EXPECT_EQ(S(CParser::SplitStringAtCharacter(Q("abc"), '|', leftSide)), "abc");
    EXPECT_EQ(S(CParser::SplitStringAtCharacter(Q("abc"), '|', rightSide)), "");
    EXPECT_EQ(S(CParser::SplitStringAtCharacter(Q("a|b"), '|', 7)), "");
    // One bracket is taken from each end, and only when both ends have one. The two need not
    // belong together: {x=1}+{y} loses its first and last character and becomes x=1}+{y.
    EXPECT_EQ(S(CParser::RemoveCurlyBrackets(Q("{x=1,x=2}"))), "x=1,x=2");
    EXPECT_EQ(S(CParser::RemoveCurlyBrackets(Q("{x=1}+{y}"))), "x=1}+{y");
    EXPECT_EQ(S(CParser::RemoveCurlyBrackets(Q("x=1}"))), "x=1}");
    // Despite its name the call returns a count, here two line breaks.
    EXPECT_EQ(CParser::ContainsChar(Q("a\nb\nc"), '\n'), 2);
}

TEST(VexoParser, WordsAndCommas) {
    // Each row names the operation it tests, so one loop serves them all. Word replacement depends
    // on the spaces around the word: x=1or x=2 stays as it is, while x=1 or x=2 would become
    // x=1,x=2. A root is split over a product or quotient but left alone over a sum, since √(x+1)
    // is not √(x)+√(1).
    struct Case {
        const char* in;
        const char* out;
        QDString (*op)(const QDString&);
    } cases[] = {
        {"x = 1 OR x=2", "x=1 OR x=2", CParser::RemoveSpaces},
        {"x  in  R", "x in R", CParser::RemoveSpaces},
        {"x>1And x<2", "x>1 And x<2", CParser::RemoveSpaces},
        {"x=1 OR x=2", "x=1,x=2", CParser::ReplaceOrWithComma},
        {"x=1or x=2", "x=1or x=2", CParser::ReplaceOrWithComma},
        {"x=1 or ", "x=1,", CParser::ReplaceOrWithComma},
        {"x>1 and x<3", "x>1 , x<3", CParser::ReplaceAndWithComma},
        // Whole words only, so function names survive.
        {"random", "random", CParser::ReplaceAndWithComma},
        {"expand(x)=AND", "expand(x)=,", CParser::ReplaceAndWithComma},
        {"f(,)", "f(0,0)", CParser::ReplaceEmptyArguments},
        {"f( )", "f( 0)", CParser::ReplaceEmptyArguments},
        {"[]", "[0]", CParser::ReplaceEmptyArguments},
        {"()", "(0)", CParser::ReplaceEmptyArguments},
        {"3xy", "3·x·y", CParser::AddMidDots},
        {"xy2", "x·y·2", CParser::AddMidDots},
        {"(a)(b)", "(a)·(b)", CParser::AddMidDots},
        {"2xy(x+1)", "2·x·y·(x+1)", CParser::AddMidDots},
        {"sin(x)cos(x)", "sin(x)cos(x)", CParser::AddMidDots},  // no dot next to a keyword
        {"solve(x)", "solve(x)", CParser::AddMidDots},
        {"2sin(x)", "2sin(x)", CParser::AddMidDots},
        {"No Solution", "No Solution", CParser::AddMidDots},
        {"x in R", "x in R", CParser::AddMidDots},
        {"x=√(4/9)", "x=(√(4)/√(9))", CParser::RewriteEquationContainingSqrt},
        {"√(a·b)", "(√(a)·√(b))", CParser::RewriteEquationContainingSqrt},
        {"√(x+1)=3", "√(x+1)=3", CParser::RewriteEquationContainingSqrt},
        {"√(a/b/c)", "(√(a)/(√(b)/√(c)))", CParser::RewriteEquationContainingSqrt},
        {"√((a/b))", "((√(a)/√(b)))", CParser::RewriteEquationContainingSqrt},
    };
    // The expected text is converted like the input, because the result holds the two-byte
    // characters and not the glyphs of the table.
    for (const Case& c : cases)
        EXPECT_EQ(S(c.op(Q(c.in))), C(c.out)) << c.in;
    // A blank between the comma and the closing bracket still counts as an empty argument.
    EXPECT_TRUE(CParser::HasEmptyArguments(Q("f(x, )")));
    EXPECT_FALSE(CParser::HasEmptyArguments(Q("f(x,y)")));
    // Only a comma outside brackets is taken for a missing "or"; commas that part arguments or
    // list members are not.
    EXPECT_TRUE(CParser::CheckForCommaInsteadOfOr(Q("x=1,x=2")));
    EXPECT_FALSE(CParser::CheckForCommaInsteadOfOr(Q("f(1,2)=3")));
    EXPECT_FALSE(CParser::CheckForCommaInsteadOfOr(Q("{1,2}")));
}

TEST(VexoParser, VariablesAndTheSolveVariable) {
    bool table[CParser::kVariableCount];
    // The words No Solution are a result, so their letters must not be marked as variables.
    CParser::FindVariables(table, Q("No Solution"));
    for (bool b : table)
        EXPECT_FALSE(b);
    // Letters that touch form a word and are not taken apart: ab marks neither a nor b, and sin
    // marks nothing. The table runs through the capitals first, hence Y before c and x.
    CParser::FindVariables(table, Q("ab+c=sin(x)·Y"));
    std::string marked;
    for (int k = 0; k < CParser::kVariableCount; ++k)
        if (table[k])
            marked += CParser::VariableLetter(k);
    EXPECT_EQ(marked, "Ycx");

    // Zero means that no variable can be chosen, because a line is empty or the two share none. No
    // Solution is exempt from sharing: paired with x+y=1 it takes x from the other line. The
    // letter x gets no fixed preference, as x+a=3 with a=3-x gives a.
    struct Case {
        const char* a;
        const char* b;
        char v;
    } cases[] = {
        {"x+y=3", "x=3-y", 'x'}, {"X=1", "X=x", 'X'},   {"√(x)=y", "x=y^2", 'x'}, {"x+a=3", "a=3-x", 'a'},
        {"x=1", "y=1", 0},       {"", "x=1", 0},         {"No Solution", "x+y=1", 'x'},
        // "and" inside a word no longer breaks the word into variables.
        {"expand(x)=d", "x=d", 'd'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CParser::ChooseSolveVariable(Q(c.a), Q(c.b), equationMode), c.v) << c.a << " / " << c.b;
    // Zero again stands for nothing found. In these lines y is found outside the root when it
    // comes before the root, but not when it follows it.
    EXPECT_EQ(CParser::FindAVariableInRelationToSqrt(Q("√(x)+y"), outsideSqrt), 0);
    EXPECT_EQ(CParser::FindAVariableInRelationToSqrt(Q("y=√(x)"), insideSqrt), 'x');
    EXPECT_EQ(CParser::FindAVariableInRelationToSqrt(Q("y=√(x)"), outsideSqrt), 'y');
}

// An equation is turned only if that brings the given variable to the left, so y=x changes and x=y
// stays. An inequality with > or ≥ is turned to read with < or ≤, even when this moves x to the
// right: x>3 becomes 3<x. Text without a relation is returned as it came.
TEST(VexoParser, ReverseAndBold) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"5=x", "x=5"}, {"x≥2", "2≤x"}, {"y=x", "x=y"}, {"x=y", "x=y"},
                 {"x>3", "3<x"}, {"3>x", "x<3"}, {"2+x", "2+x"}};
    for (const Case& c : cases)
        EXPECT_EQ(S(CParser::ReverseString(Q(c.in), 'x')), C(c.out)) << c.in;
    // Bold capitals count up from 0xECA1 and bold small letters from 0xEDA1, so z, 25 places after
    // a, is 0xEDA1 + 0x19 = 0xEDBA.
    EXPECT_EQ(CParser::MakeBold('A'), 0xECA1);
    EXPECT_EQ(CParser::MakeBold('z'), 0xEDBA);
    // A character that is not bold comes back unchanged.
    EXPECT_EQ(CParser::UnBoldLetter(0xEDA1), 'a');
    EXPECT_EQ(CParser::UnBoldLetter('+'), '+');
    // The first two bytes are joined with the lead byte high, EE and 50 giving 0xEE50.
    EXPECT_TRUE(CParser::CompareChar("\xEE\x50(x)", 0xEE50));
    EXPECT_FALSE(CParser::IsAlpha(0xEDA1));
    // The low byte 0x30 alone would be the digit 0, so the test must look at the whole two-byte
    // character.
    EXPECT_FALSE(CParser::IsDigit(0xEE30));
}

} // namespace
