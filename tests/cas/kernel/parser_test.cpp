/*
 * Feeds texts, many with 2-byte codes in them, to the parse functions and compares the returned
 * code, the error position, the error raised and the tree as text. Failures show up in three ways
 * that the tests keep apart: a syntax error gives a nonzero code and a null tree from the plain
 * parse, a refused construct gives code 0 and an (err N) node in the tree, and an exceeded limit
 * is raised as an error. Most tests run over tables of cases. Two also generate pseudo-random
 * texts and compare two ways of reading the same text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Parser.h"
#include "cas/kernel/Tags.h"
#include "cas/support/ParseFixture.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "numbers/format/DisplayFormat.h"
#include "numbers/obcd.h"
#include "system/SetupFlags.h"

using namespace castest;

namespace {

// Joined with + in the tests, because a digit written directly after \x04 in a literal would be
// taken into the hex escape.
const std::string kExp = "\xE4\x04";  // exponent mark

// The result mode is saved and set to 0, since it decides whether complex numbers are accepted.
// The evaluation parse also changes the complex and variable-real flags, so TearDown sets both to
// fixed values before the base class cleans up.
class ParserTest : public CasTest {
protected:
    void SetUp() override {
        CasTest::SetUp();
        savedResultMode = alg_get_result_mode();
        alg_set_result_mode(0);
    }
    void TearDown() override {
        alg_set_result_mode(savedResultMode);
        set_complex_result_ok(1);
        alg_set_variablereal(0);
        CasTest::TearDown();
    }
    // Gives the expected text of a real through the number formatter, so the cases do not depend
    // on how reals are spelled. Inside the tests this member hides a function of the same name
    // from an outer scope.
    static std::string Real(const char* text) { return bcdtest::T(bcdtest::X(text)); }
    int savedResultMode = 0;
};

TEST_F(ParserTest, BracketsLeftOpenCloseAtTheEnd) {
    const std::pair<const char*, const char*> pairs[] = {
        {"sin(x", "sin(x)"}, {"{1,2", "{1,2}"}, {"((a", "((a))"}, {"[1,2", "[1,2]"}, {"f(g(x", "f(g(x))"}};
    for (const auto& [open, closed] : pairs) {
        const ParseResult a = Parse(open), b = Parse(closed);
        EXPECT_EQ(a.code, 0) << open;
        EXPECT_EQ(a.tree, b.tree) << open;
    }
    // Round brackets leave no node behind, so two unclosed ones give just the symbol.
    EXPECT_EQ(Parse("((a").tree, "a");
    // Only missing closing brackets are supplied; a surplus one is a syntax error.
    EXPECT_EQ(Parse("(a))").code, 2);
}

TEST_F(ParserTest, StatementsAndEmptyText) {
    // Only the tree of the last statement comes back.
    EXPECT_EQ(Parse("a;b").tree, "b");
    // It is the last statement that counts: "a;" fails although its first statement is valid,
    // because nothing follows the semicolon.
    for (const char* text : {"", "a;", ";"}) {
        const ParseResult r = Parse(text);
        EXPECT_EQ(r.code, 2) << text;
        EXPECT_EQ(r.tree, "null") << text;
        EXPECT_EQ(r.raised, 0) << text;
    }
}

TEST_F(ParserTest, ShapesAndPrecedence) {
    struct Case {
        const char* text;
        int lite;
        const char* tree;
    };
    // Literals are split after a 2-byte code when the next character is a hex digit: \x04 followed
    // by c would be read as one escape \x04c. Before y or z no split is needed. The middle field
    // is the second argument of Parse: with 0, a minus sign becomes a factor -1 and a condition
    // gets its protecting nodes, while 1 keeps both as typed, in nodes 120 and 79.
    const Case cases[] = {
        {"-2^2", 0, "(* -1 (^ 2 2))"},
        {"-2^2", 1, "(#120 (^ 2 2))"},
        {"2^-3*4", 0, "(* (^ 2 -3) 4)"},
        {"a=b\xE0\x04" "c<d\xE0\x05" "e", 0, "(#76 (#75 (#70 a b) (#71 c d)) e)"},
        {"x=1\xE0\x05y=2\xE0\x04z=3", 0, "(#76 (#70 x 1) (#75 (#70 y 2) (#70 z 3)))"},
        {"a\xE0\x06" "b\xE0\x05" "c", 0, "(#76 (#78 a b) c)"},
        {"a^b^c", 0, "(^ a (^ b c))"},
        {"2^3!", 0, "(^ 2 (#33 3))"},
        {"-a*b", 0, "(* -1 a b)"},
        {"-a*b", 1, "(* (#120 a) b)"},
        {"a+b*c", 0, "(+ a (* b c))"},
        {"a-b-c", 0, "(+ a (* -1 b) (* -1 c))"},
        {"a<b<c", 0, "(#71 (#71 a b) c)"},
        {"x'''", 0, "(#95 x)"},
        // The first derivative of the third: no symbol to differentiate.
        {"x''''", 0, "(err 2)"},
        {"f'(3)", 0, "(#255 (#93 f) (list 3))"},
        {"2'", 0, "(err 2)"},
        {"3%", 0, "(#198 3)"},
        {"30\xE0\x07", 0, "(#184 30)"},
        {"x\xE0\x0B" "1", 0, "(#247 x 1)"},
        {"\xE0\x0B" "x", 0, "(#247 x)"},
        {"+x", 0, "x"},
        {"a|x=1", 0, "(#117 (#79 (#116 a x) (#70 x 1)) x)"},
        {"a|x=1", 1, "(#79 a (#70 x 1))"},
        {"a\n+b", 0, "(+ a b)"},
        {"a  +   b", 0, "(+ a b)"},
        {"{}", 0, "(list)"},
        {"f()", 0, "(#255 f (list))"},
        // The store arrow binds loosest: the value, then the target.
        {"1\xE0\x09" "a", 0, "(#236 1 a)"},
        {"a+1\xE0\x09" "b", 0, "(#236 (+ a 1) b)"},
        {"a|x=1\xE0\x09" "b", 1, "(#236 (#79 a (#70 x 1)) b)"},
        {"1\xE0\x09" "f(x)", 0, "(err 43)"},
        {"a\xE0\x04" "b|c", 1, "(#79 (#75 a b) c)"},
    };
    for (const Case& c : cases) {
        const ParseResult r = Parse(c.text, c.lite);
        // The code is 0 even for the rows that expect an (err N) tree, because there the error is
        // a value inside a finished parse.
        EXPECT_EQ(r.code, 0) << c.text;
        EXPECT_EQ(r.tree, c.tree) << c.text;
    }
}

TEST_F(ParserTest, Numbers) {
    EXPECT_EQ(Parse("1.5" + kExp + "-3").tree, Real("1.5E-3"));
    // Without a decimal point the exponent form gives an exact integer, also past 15 digits as in
    // the next case. With a point and a value that is not whole it gives a real.
    EXPECT_EQ(Parse("1" + kExp + "5").tree, "100000");
    EXPECT_EQ(Parse("1" + kExp + "23").tree, "100000000000000000000000");
    // The value decides, not the point: 2.0 and 2. are whole and become integers, while 2.5 stays
    // a real.
    EXPECT_EQ(Parse("2.0").tree, "2");
    EXPECT_EQ(Parse("2.").tree, "2");
    EXPECT_EQ(Parse("2.5").tree, Real("2.5"));
    EXPECT_EQ(Parse(".5").tree, Real("0.5"));
    EXPECT_EQ(Parse("007").tree, "7");
    EXPECT_EQ(Parse("123456789012345678901234567890").tree, "123456789012345678901234567890");
    // Decimals at the edges of what is read exactly: past 15 significant
    // digits the digits dropped can leave a whole number.
    const struct {
        // Digits past the fifteenth significant one are cut, not rounded. 123456789012345.6 loses
        // its .6 and becomes the integer ending in 345, and 99999999999999.99 keeps fifteen nines
        // where rounding would give 1E14. Leading zeros do not count as significant.
        std::string text, tree;
    } decimals[] = {
        {"2.000", "2"},
        {"1.0000000000000001", "1"},
        {"99999999999999.99", Real("9.99999999999999E13")},
        {"123456789012345.6", "123456789012345"},
        {"12345678901234.5", Real("12345678901234.5")},
        {"0.00000000000000000012", Real("1.2E-19")},
        {"00000000000000000000.5", Real("0.5")},
        {"0." + std::string(120, '0') + "1", Real("1E-121")},
    };
    for (const auto& d : decimals) EXPECT_EQ(Parse(d.text).tree, d.tree) << d.text;
    // The mark without digits is no exponent: an integer, then a name.
    EXPECT_EQ(Parse("1" + kExp).code, 2);
    // A sign without digits after it does not make an exponent either.
    EXPECT_EQ(Parse("1" + kExp + "-").code, 2);
    EXPECT_EQ(Parse(".").code, 2);
}

// A decimal typed as digits and a point holds the bytes the general number
// reader makes of its text, whichever way the lexer reads it: leading and
// trailing zeros, 1 to 15 significant digits and past them, short and long
// texts, and a table of pseudo-random ones.
TEST_F(ParserTest, DecimalsHoldTheNumberReadersBytes) {
    std::vector<std::string> texts = {".5", "0.05", "007.50", "1.000000000000001", "123456789012345.6",
                                      "99999999999999.9", "0.000000000000000000001", "0.0000000000000000000001",
                                      "9.99999999999999", "12345678901234.5", "1.2345678901234567", "5.",
                                      "0.00000000000000000012", "00000000000000000000.5", "1.50", "10.01"};
    // The fixed seed yields the same texts on each run, so a failure can be repeated.
    uint32_t seed = 2029;
    const auto next = [&seed](uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so they are shifted out
        // before the remainder is taken.
        return (seed >> 8) % range;
    };
    for (int k = 0; k < 5000; ++k) {
        // Each text has 0 to 2 zeros, 0 to 8 digits, the point, then 1 to 12 digits. That allows
        // up to 20 significant digits, enough to pass the limit of 15.
        std::string t(next(3), '0');
        for (uint32_t i = next(9); i > 0; --i) t += static_cast<char>('0' + next(10));
        t += '.';
        for (uint32_t i = next(12) + 1; i > 0; --i) t += static_cast<char>('0' + next(10));
        texts.push_back(t);
    }
    int reals = 0;
    for (const std::string& text : texts) {
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back(0);
        int position = 0;
        int16_t code = 0;
        obcd parsed{}, read{};
        bool real = false;
        alg_run_guarded([&] {
            alg_expr_node* tree = alg_parse(buffer.data(), &position, &code);
            if (tree && tree->tag == TAG_REAL) {
                real = true;
                // The number is copied out before the tree that holds it is deleted.
                parsed = alg_real_of(tree);
            }
            alg_delete(tree);
        });
        ASSERT_EQ(code, 0) << text;
        // Whole values such as "5." arrive as integer nodes and have no real to compare. An error
        // raised inside the guard would also end up here.
        if (!real) continue;
        ++reals;
        QD_codech_OBC(text.c_str(), &read);
        // The bytes are compared, not the values, so two encodings of one number would count as
        // different.
        ASSERT_EQ(0, std::memcmp(parsed.b, read.b, sizeof read.b)) << text;
    }
    // Guards the skip above: if most texts stopped giving reals, the loop would otherwise pass
    // without comparing much.
    EXPECT_GT(reals, 4000);
}

TEST_F(ParserTest, SubtractionDivisionAndRelations) {
    struct Case {
        const char* text;
        int lite;
        const char* tree;
    };
    // In mode 0 subtraction becomes a sum, with the sign moved into a number where there is one:
    // a-2*x gives the factor -2. Mode 1 keeps node 121 for a-b and a-0, yet still folds a-2*x.
    // Relations may be chained only in one direction: a<b followed by E0 02 nests, while a<b>c and
    // a=b=c are errors.
    const Case cases[] = {
        {"a-3", 0, "(+ a -3)"},
        {"a-2*x", 0, "(+ a (* -2 x))"},
        {"a-2*x", 1, "(+ a (* -2 x))"},
        {"a-(-3)", 0, "(+ a 3)"},
        {"a-b", 1, "(#121 a b)"},
        {"a-0", 1, "(#121 a 0)"},
        {"a-0", 0, "(+ a 0)"},
        {"6/4", 0, "6/4"},
        {"x*3/4", 0, "(* x 3/4)"},
        {"x/y", 0, "(#122 x y)"},
        {"x/[1,2]", 0, "(* x (^ (#129 (#129 1 2)) -1))"},
        {"x/[1,2]", 1, "(#122 x (#129 (#129 1 2)))"},
        {"a=b=c", 0, "(err 2)"},
        {"a<b\xE0\x02" "c", 0, "(#73 (#71 a b) c)"},
        {"a<b>c", 0, "(err 2)"},
        {"a>b\xE0\x01" "c", 0, "(#74 (#72 a b) c)"},
        {"a\xE0\x03" "b<c", 0, "(#71 (#174 a b) c)"},
    };
    for (const Case& c : cases) {
        const ParseResult r = Parse(c.text, c.lite);
        EXPECT_EQ(r.code, 0) << c.text;
        EXPECT_EQ(r.tree, c.tree) << c.text;
    }
}

TEST_F(ParserTest, Matrices) {
    // A single row is stored as a matrix with one row, so there are always two levels of node 129.
    EXPECT_EQ(Parse("[1,2,3]").tree, "(#129 (#129 1 2 3))");
    EXPECT_EQ(Parse("[[1,2],[3,4]]").tree, "(#129 (#129 1 2) (#129 3 4))");
    EXPECT_EQ(Parse("{[1,2]}").tree, "(list (#129 (#129 1 2)))");
    // Rows of unequal length have their own error, 9. The cases below give 43 because the elements
    // themselves do not fit: a bare number beside a row, a list, or a third level.
    EXPECT_EQ(Parse("[[1,2],[3]]").tree, "(err 9)");
    EXPECT_EQ(Parse("[[1,2],3]").tree, "(err 43)");
    EXPECT_EQ(Parse("[1,{2}]").tree, "(err 43)");
    EXPECT_EQ(Parse("[[[1]]]").tree, "(err 43)");
}

TEST_F(ParserTest, NamesAndConstants) {
    struct Case {
        std::string text;
        std::string tree;
    };
    // Names hold at most 8 characters: abcdefgh is kept and abcdefghi becomes an error node. A
    // constant's code followed by a letter is one name, so E4 02 x is neither pi nor a product.
    // Spelled-out words and their codes end alike: Identity and E4 0A both give 291, TRUE and E4
    // 07 both give 296. One or two indices are accepted, but not three, and none on ans.
    const Case cases[] = {
        {"abcdefgh", "abcdefgh"},
        {"abcdefghi", "(err 2)"},
        {"abcdefghijklmnopq", "(err 2)"},
        {"a_1", "a_1"},
        {"\xE4\x02", "pi"},
        {"\xE4\x03", "e"},
        {"\xE4\x01", TextFree(alg_infinity())},
        {"\xE4\x08", "(err 251)"},
        {"\xE4\x0A", "(err 291)"},
        // The No Solution word is no constant: a name like any other code.
        {"\xE4\x09", "\xE4\x09"},
        {"\xE4\x06", "(err 297)"},
        {"\xE4\x07", "(err 296)"},
        {"Identity", "(err 291)"},
        {"TRUE", "(err 296)"},
        {"ans", "(#43)"},
        {"\xE4\x02x", "\xE4\x02x"},
        {"\xEC\x41", "\xEC\x41"},
        {"\xE0\x40", "\xE0\x40"},
        {"abcdefghi\\x", "(err 2)"},
        {"a[1]", "(#166 a 1)"},
        {"a[1,2]", "(#166 a 1 2)"},
        {"a[1,2,3]", "(err 2)"},
        {"ans[1]", "(err 2)"},
    };
    for (const Case& c : cases) {
        const ParseResult r = Parse(c.text);
        EXPECT_EQ(r.code, 0) << c.text;
        EXPECT_EQ(r.tree, c.tree) << c.text;
    }
}

TEST_F(ParserTest, EntryLineKeepsFolderNamesForTheInterpreter) {
    // Mode 2 keeps the whole path as a string inside node 213, leaving the folder unresolved.
    EXPECT_EQ(Parse("main\\a", 2).tree, "(#213 \"main\\a\")");
    EXPECT_EQ(Parse("#s", 2).tree, "(#213 \"#s\")");
    EXPECT_EQ(Parse("main\\m[2]", 2).tree, "(#166 (#213 \"main\\m\") 2)");
    // For a call the path is kept in mode 0 as well, but the limit of 8 characters still holds for
    // the folder name.
    EXPECT_EQ(Parse("main\\f(1)", 0).tree, "(#255 (#213 \"main\\f\") (list 1))");
    EXPECT_EQ(Parse("abcdefghi\\f(1)", 0).tree, "(err 2)");
}

// Every node of a parse: tag, flags and operand count, leaves as text.
std::string Shape(const alg_expr_node* n) {
    if (!n) return "null";
    std::string s = std::to_string(n->tag) + ":" + std::to_string(n->flags);
    if (alg_is_leaf(n)) return s + "=" + Text(const_cast<alg_expr_node*>(n));
    s += "(" + Shape(n->first);
    // The first operand hangs directly on the node and the others on a linked chain, so a walk
    // over rest alone would miss one.
    for (const alg_link_node* c = n->rest; c; c = c->next) s += " " + Shape(c->operand);
    return s + ")";
}

// A text with a blank after each '[' (not after a 2-byte code's second
// byte): the scanner skips the blank, and the text is read token by token.
struct SpacedText {
    std::string text;
    // Must stay as long as text, since it is indexed by byte position. For "[1]" the text becomes
    // "[ 1]" and the flags are false, true, false, false.
    std::vector<bool> added; // per byte: a blank put in
};

SpacedText Spaced(const std::string& text) {
    SpacedText s;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        s.text += text[i];
        s.added.push_back(false);
        // Both bytes of a code are copied together. A second byte equal to '[' would otherwise get
        // a blank after it and change the text.
        if (c >= 0xE0 && i + 1 < text.size()) {
            s.text += text[++i];
            s.added.push_back(false);
        } else if (c == '[') {
            s.text += ' ';
            s.added.push_back(true);
        }
    }
    return s;
}

// The parse's code, error position, error raised and tree; the position is
// counted in the bytes of the text before blanks were put in.
std::string ParsedShape(const std::string& text, const std::vector<bool>& added = {}) {
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back(0);
    int position = 0;
    int16_t code = 0;
    std::string shape;
    // The shape is taken and the tree deleted inside the guard. If an error is raised first, shape
    // stays empty and the returned text still tells the error number.
    const int raised = alg_run_guarded([&] {
        alg_expr_node* tree = alg_parse(buffer.data(), &position, &code);
        shape = Shape(tree);
        alg_delete(tree);
    });
    int original = position;
    // Takes off one for each added blank before the error. In "[[1,2],[3,4]])" the bracket at byte
    // 14 moves to 17 because of three blanks, and comes back to 14. The size check covers plain
    // texts, which pass no flags.
    for (int i = 0; i < position && static_cast<size_t>(i) < added.size(); ++i)
        if (added[static_cast<size_t>(i)]) --original;
    return "code " + std::to_string(code) + " at " + std::to_string(original) + " raised " + std::to_string(raised) +
           " " + shape;
}

std::string SpacedShape(const std::string& text) {
    const SpacedText s = Spaced(text);
    return ParsedShape(s.text, s.added);
}

// A matrix of numbers is read from the text in one step: the tree, its
// flags, the errors and the nesting counted are those of the same text read
// token by token. Literals of one and two levels in the places a value may
// stand and where it may not, and pseudo-random texts near such literals.
TEST_F(ParserTest, MatricesOfNumbersAreReadAsTheirTokensWouldBe) {
    std::vector<std::string> texts = {
        "[1,2,3]", "[[1,2],[3,4]]", "[[1.5,-2],[.25,3.]]", "[[1,2],[3]]", "[[1,2],3]", "[[[1]]]", "[1,[2]]",
        "[[-1]]", "[--1]", "[1,-]", "[]", "[[]]", "[[1],]", "[,1]", "[1,2", "[[1,2],[3,4]", "[1.2.3]", "[.]",
        "[1" + kExp + "5,2]", "[1,x]", "[1, 2]", "[[1,2][3,4]]", "[[1,2],[3,4]]]", "[[1,2],[3,4]])",
        "m[1,2]", "m[[1,2]]", "x^[[1]]", "-[[2]]", "2*[1,2]", "det([[1,2],[3,4]])", "{[1,2],[3,4]}",
        "[[1,2],[3,4]]^-1", "[1,2]+[3,4]", "f([1])", "#[1]", "a\\[1]", "[1,2]=[1,2]", "[1,2]" + kExp + "[1]",
        "[" + std::string(30, '7') + "]", "[" + std::string(31, '7') + "]", "[12345678901234567890.5,0.0]",
        "[1.0000000000000001,2.000]", "[0." + std::string(120, '0') + "1]", "\"a\"[1]", "[1];[2]", "[1]]"};
    uint32_t seed = 77;
    const auto next = [&seed](uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % range;
    };
    // The bounds given to next below are the lengths of these four tables: 13 numbers, 14
    // prefixes, 8 suffixes and 10 noise bytes. A changed table needs its bound changed too.
    const char* numbers[] = {"0", "7", "12", "3.", "3.5", ".25", "-1.5", "007", "0.000", "1.0000000000000001",
                             "9.99", "-0", "123456789012345678901"};
    const char* before[] = {"", "det(", "2*", "{", "-", "x+", "m", "(", "1,", "x^", ")", "(x)", "x!", "\"a\""};
    const char* after[] = {"", ")", "}", "+1", "*[[1]]", "[1]", "!", "]"};
    const char noise[] = {'.', ',', '[', ']', '-', '+', 'x', ' ', '\xE4', '0'};
    for (int k = 0; k < 3000; ++k) {
        const bool rows = next(2);
        // All rows of one literal share the same c, so rows of unequal length arise only from the
        // edits below. With rows set, r=2 and c=2 give the form [[a,b],[c,d]].
        const uint32_t r = next(3) + 1, c = next(4) + 1;
        std::string t = rows ? "[" : "";
        for (uint32_t i = 0; i < (rows ? r : 1); ++i) {
            t += i ? ",[" : "[";
            for (uint32_t j = 0; j < c; ++j) t += std::string(j ? "," : "") + numbers[next(13)];
            t += "]";
        }
        if (rows) t += "]";
        // About a third of the literals get one byte replaced, inserted or removed, which makes
        // texts that are nearly a matrix. The literal has at least three bytes here, so the bound
        // passed to next is never 0.
        if (next(3) == 0) {
            const size_t at = next(static_cast<uint32_t>(t.size()));
            switch (next(3)) {
            case 0: t[at] = noise[next(10)]; break;
            case 1: t.insert(at, 1, noise[next(10)]); break;
            default: t.erase(at, 1); break;
            }
        }
        texts.push_back(before[next(14)] + t + after[next(8)]);
    }
    // Compares the quick reading with the token reading, which the added blanks force. Stops at
    // the first text that differs.
    for (const std::string& text : texts) ASSERT_EQ(ParsedShape(text), SpacedShape(text)) << text;

    // Each unary minus adds a level: the literal's own levels count too.
    for (int minus : {CAS_MAX_TREE_DEPTH - 6, CAS_MAX_TREE_DEPTH - 5, CAS_MAX_TREE_DEPTH - 4}) {
        const std::string text = std::string(static_cast<size_t>(minus), '-') + "[[1,-2]]";
        EXPECT_EQ(ParsedShape(text), SpacedShape(text)) << minus;
    }
    // One minus more than the deepest text that fits. The quick reading must count the levels of
    // the literal as well, or this text would pass.
    EXPECT_EQ(Parse(std::string(CAS_MAX_TREE_DEPTH - 5, '-') + "[[1,-2]]").raised, 7);
    EXPECT_EQ(Parse(std::string(CAS_MAX_TREE_DEPTH - 6, '-') + "[[1,-2]]").raised, 0);
    // An error after the literal is placed where the token reading places it.
    EXPECT_EQ(Parse("[[1,2],[3,4]])").position, 14);
    EXPECT_EQ(Parse("[[1,2],[3,4]]x").position, 14);
}

TEST_F(ParserTest, SyntaxErrorsGiveTheFirstPosition) {
    struct Case {
        std::string text;
        int position;
    };
    // Positions count bytes from 1, and only the first error is reported, as "$+$" shows. A 2-byte
    // code counts as two, so the bad code after "a+" is placed at 4, its second byte. For "1+",
    // where an operand is missing at the end, the position is the length of the text.
    const Case cases[] = {
        {"a+$b", 3}, {"a b", 3}, {"$+$", 1}, {"a+\xE2\x01", 4}, {"1+", 2}, {"a**b", 3},
    };
    for (const Case& c : cases) {
        const ParseResult r = Parse(c.text);
        EXPECT_EQ(r.code, 2) << c.text;
        EXPECT_EQ(r.position, c.position) << c.text;
        EXPECT_EQ(r.tree, "null") << c.text;
    }
}

// The texts stop inside a string, after a backslash or between the two bytes of a code, where a
// scanner that steps two bytes at a time would pass the end.
TEST_F(ParserTest, TextsThatEndEarlyAreNeverReadPast) {
    // Each text sits in a block of exactly its size.
    for (const std::string& text : {std::string("\"abc\\"), std::string("a+\xE1"), std::string("\"ab"),
                                   std::string("x\xE4"), std::string("\"\xE4")}) {
        const ParseResult r = Parse(text);
        // Printed as hex because some of these bytes are not readable characters.
        EXPECT_EQ(r.code, 2) << Hex(std::vector<uint8_t>(text.begin(), text.end()));
    }
    // A backslash that does not precede a quote is an ordinary character of the string.
    EXPECT_EQ(Parse("\"a\\b\"", 2).tree, "\"a\\b\"");
    // A bracket inside a string is text: it opens nothing, so the sum after the closing quote is
    // parsed normally.
    EXPECT_EQ(Parse("\"a(b\"+c").tree, "(+ \"a(b\" c)");
}

TEST_F(ParserTest, StringsAndEscapedQuotes) {
    EXPECT_EQ(Parse("\"ab\"").tree, "\"ab\"");
    // The evaluation parse turns the escaped quote into a plain one, while the plain parse below
    // leaves the byte 05 in its place.
    EXPECT_EQ(ParseWith(alg_evaluate_parse, "\"a\\\"b\"", 0).tree, "\"a\"b\"");
    EXPECT_EQ(Parse("\"a\\\"b\"").tree, "\"a\x05" "b\"");
    // The quote after E4 is the second byte of a code and does not end the string.
    EXPECT_EQ(Parse("\"\xE4\"x\"").tree, "\"\xE4\"x\"");
}

TEST_F(ParserTest, EvaluationParseChecks) {
    // The refusal does not depend on where the word stands: it may be the whole text, one term of
    // a sum or an element of a list.
    for (const char* text : {"\xE4\x0A", "Identity+1", "move(x,y)", "{1,select(x)}", "cursor(x)"}) {
        const ParseResult r = ParseWith(alg_evaluate_parse, text, 0);
        EXPECT_EQ(r.code, 35) << text;
        EXPECT_EQ(r.position, 0) << text;
        EXPECT_EQ(r.tree, "null") << text;
    }
    // Conversion tags go below the root, and only in the evaluation parse.
    EXPECT_EQ(ParseWith(alg_evaluate_parse, "a+compToPol(x)", 0).tree, "(+ a x)");
    // At the root the conversion node 169 is kept, and the assistant parse keeps it below the root
    // too.
    EXPECT_EQ(ParseWith(alg_evaluate_parse, "compToPol(x)", 0).tree, "(#169 x)");
    EXPECT_EQ(ParseWith(alg_assistant_parse, "a+compToPol(x)", 1).tree, "(+ a (#169 x))");

    // Complex numbers only in the complex result mode.
    EXPECT_EQ(ParseWith(alg_evaluate_parse, "2+\xE4\x05", 0).tree, "(err 17)");
    // The parse itself sets these flags from the result mode, so they hold after it returns and
    // affect later calls until they are changed.
    EXPECT_EQ(get_complex_result_ok(), 0);
    EXPECT_EQ(alg_get_variablereal(), 1);
    alg_set_result_mode(2);
    EXPECT_EQ(ParseWith(alg_evaluate_parse, "2+\xE4\x05", 0).tree, "(+ 2 (c 0 1))");
    EXPECT_EQ(get_complex_result_ok(), 1);

    // The same syntax error is reported differently by each function: the mode-aware parse returns
    // the code together with an error node, and the tutor parse raises the number.
    const ParseResult bad = ParseWith(alg_mode_aware_parse, "a+", 0);
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.tree, "(err 2)");
    const ParseResult tutor = ParseWith(alg_tutor_parse, "a+", 0);
    EXPECT_EQ(tutor.raised, 2);
    // The tutor parse refuses what is complex as it stands, not only
    // complex number nodes.
    alg_set_result_mode(0);
    EXPECT_EQ(ParseWith(alg_tutor_parse, "(-4)^(1/2)", 1).tree, "(err 17)");
    // The cube root of -8 is real, so the power is accepted and stays unevaluated, whereas the
    // square root of -4 is refused.
    EXPECT_EQ(ParseWith(alg_tutor_parse, "(-8)^(1/3)", 1).tree, "(^ -8 1/3)");
    EXPECT_EQ(ParseWith(alg_tutor_parse, "x^2", 1).tree, "(^ x 2)");
}

TEST_F(ParserTest, NestingDepthIsLimited) {
    // Each factorial wraps the previous node. With x itself as one level, CAS_MAX_TREE_DEPTH
    // factorials are one too many, and one fewer just fits.
    const std::string deep = "x" + std::string(CAS_MAX_TREE_DEPTH, '!');
    EXPECT_EQ(Parse(deep).raised, 7);
    const ParseResult fits = Parse("x" + std::string(CAS_MAX_TREE_DEPTH - 1, '!'));
    EXPECT_EQ(fits.raised, 0);
    EXPECT_EQ(fits.code, 0);

    // The second ^ already lacks an operand, so this is a syntax error and the depth limit is not
    // reached.
    EXPECT_EQ(Parse("x" + std::string(3000, '^')).code, 2);
    std::string tower = "x";
    // Powers group to the right, so each ^x makes the tree one level deeper.
    for (int i = 0; i < 2 * CAS_MAX_TREE_DEPTH; ++i) tower += "^x";
    EXPECT_EQ(Parse(tower).raised, 7);

    // Brackets alone add no nesting, and long sums stay flat.
    EXPECT_EQ(Parse(std::string(5000, '(') + "x").tree, "x");
    // Stacks that outgrow the CAS heap are reported, not overrun.
    EXPECT_EQ(Parse(std::string(30000, '(') + "x").raised, 4);
    // The 5001 terms become operands of one node, so the length of a sum does not count as depth.
    std::string sum = "a";
    for (int i = 0; i < 5000; ++i) sum += "+a";
    const ParseResult flat = Parse(sum);
    EXPECT_EQ(flat.raised, 0);
    EXPECT_EQ(flat.code, 0);
}

TEST_F(ParserTest, OverlongTokenIsInsufficientMemory) {
    // A token longer than the character buffer raises an error at once, unlike a name of nine
    // characters, which only gives an error node.
    EXPECT_EQ(Parse(std::string(CAS_CHAR_BUFFER_SIZE + 1, 'a')).raised, 4);
}

} // namespace

namespace {

// Typed text through the intermediate code, then the evaluation parse.
std::string ParseTyped(const std::string& typed) {
    // Converts first and parses second. A failure in either step is returned as text, so that a
    // failed comparison shows which step it was.
    std::vector<char> code(CAS_CHAR_BUFFER_SIZE, 0);
    int length = 0, position = 0;
    if (const int e = InterMediate_ConvertLine(typed.c_str(), code.data(), &length, &position))
        return "conversion " + std::to_string(e);
    // The string is built from the converted length, so the zeros that fill the rest of the buffer
    // are not part of the text.
    const ParseResult r = ParseWith(alg_evaluate_parse, std::string(code.data(), static_cast<size_t>(length)), 0);
    return r.code ? "code " + std::to_string(r.code) : r.tree;
}

TEST_F(ParserTest, TypedTextThroughTheIntermediateCode) {
    EXPECT_EQ(ParseTyped("2x+sin(x)"), "(+ (* 2 x) (#21 x))");
    EXPECT_EQ(ParseTyped("a and b or c"), "(#76 (#75 a b) c)");
    // The missing order of the derivative is filled in as 1, which leaves the fourth place for the
    // point 3.
    EXPECT_EQ(ParseTyped("diff(x^2,x)|x=3"), "(#117 (#34 (#116 (^ x 2) x) x 1 3) x)");
    // The typed word is converted without an error, and it is the evaluation parse that refuses
    // it.
    EXPECT_EQ(ParseTyped("Identity"), "code 35");
}

} // namespace
