/*
 * Runs MathML markup through the presentation and content importers and compares the calculator
 * text, the object kind or the array size that comes out. The table-driven tests send a body
 * through InMath, which wraps it in a math element and hands it to Presentation or Content; these
 * two fold failure, success without an object and success with one into a single string. Where
 * text is not enough, a test calls MathMLConverter itself and looks at the object, or drives
 * PresentationMathMLParser directly without any XML. Expected strings hold calculator bytes, in
 * which a lead byte such as EC, ED or EE and the byte after it make one character. Targets and
 * parsers are locals, so no test relies on what an earlier one left in them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cas/support/NumericFixture.h"
#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/StringMathObject.h"
#include "mathml/ContentMathMLParser.h"
#include "mathml/MathMLConverter.h"
#include "mathml/PresentationMathMLParser.h"

namespace mathml_import_test {

using ImportTest = castest::NumericTest;

// Gives one byte per wide character and turns anything outside ASCII into '?'. That loses
// information, so it serves only to label a failed case, not to compare results.
std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// Widens byte by byte and decodes nothing, so the bodies passed in have to be ASCII. That is why
// the tables write an integral sign as the reference &#x222B; and leave it to the XML parser to
// resolve.
std::wstring Wide(const char* text) { return std::wstring(text, text + std::strlen(text)); }

// The import's linear text, "<refused>" when it fails, "<empty>" for an
// empty result.
std::string Presentation(const std::wstring& text) {
    // Starts without an object, so a successful import that sets nothing can be told from one that
    // delivers a result.
    CLinearMathObject out;
    if (!MathMLConverter::PresentationToMathObject(text.c_str(), out))
        return "<refused>";
    // The handle is tested before it is dereferenced, because a successful import may leave it
    // empty. The text is copied into the returned string within this statement, so no pointer into
    // the object outlives it.
    return out.IsValidObject() ? out->ConvertToText().Text() : "<empty>";
}

// Same three outcomes as Presentation, but through the content importer, so the two can be swapped
// as InMath's first argument.
std::string Content(const std::wstring& text) {
    CLinearMathObject out;
    if (!MathMLConverter::ContentToMathObject(text.c_str(), out))
        return "<refused>";
    return out.IsValidObject() ? out->ConvertToText().Text() : "<empty>";
}

// Takes the importer as a function pointer, which is why Presentation and Content must keep the
// same signature. An empty body gives a math element with no children, which
// ContentRefusesWhatWouldNotParseAsWritten uses.
std::string InMath(std::string (*import)(const std::wstring&), const char* body) {
    return import(L"<math>" + Wide(body) + L"</math>");
}

// ---- the frame ------------------------------------------------------------

// Words around the markup are dropped; a document's own document type is
// kept, and an XML declaration without one fails (the added document type
// would put it out of first place); an empty math element is an empty
// result; no math element at all fails and leaves the target alone.
TEST_F(ImportTest, FramePreparesTheText) {
    EXPECT_EQ(Presentation(L"Formula: <math><mi>x</mi></math> (copied)\n"), "x");
    EXPECT_EQ(Presentation(L"<!DOCTYPE math SYSTEM \"m.dtd\"><math><mi>&pi;</mi></math>"), "\xEE\x04");
    EXPECT_EQ(Presentation(L"<?xml version=\"1.0\"?><math><mi>x</mi></math>"), "<refused>");
    EXPECT_EQ(Presentation(L"<math/>"), "<empty>");
    EXPECT_EQ(Presentation(L"<mrow><mi>x</mi></mrow>"), "<refused>");
    EXPECT_EQ(Presentation(L"no markup"), "<refused>");
    // The target starts with a known text, so the last check can show that neither failing call
    // below replaced or cleared it.
    CLinearMathObject target(new StringMathObject(QDString("old")));
    // The math element is never closed, so this fails as malformed XML although it does contain a
    // math start tag.
    EXPECT_FALSE(MathMLConverter::PresentationToMathObject(L"<math><mi>x</mi>", target));
    EXPECT_FALSE(MathMLConverter::PresentationToMathObject(nullptr, target));
    EXPECT_STREQ(target->ConvertToText().Text(), "old");
}

// The named entities both importers know, and one they do not.
TEST_F(ImportTest, FrameEntities) {
    // Several names may lead to one character: ee and ExponentialE both give EE 02, ii and
    // ImaginaryI both give EE 01. The last entry, alpha, is the unknown one and comes through as
    // its own name rather than failing the import.
    const struct {
        const char* entity;
        const char* text;
    } cases[] = {
        {"pi", "\xEE\x04"},     {"ee", "\xEE\x02"},    {"ExponentialE", "\xEE\x02"}, {"ii", "\xEE\x01"},
        {"ImaginaryI", "\xEE\x01"}, {"infin", "\xEE\x05"}, {"gamma", "\xED\x69"},  {"phi", "\xED\x7B"},
        {"alpha", "alpha"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InMath(Presentation, ("<mi>&" + std::string(c.entity) + ";</mi>").c_str()), c.text) << c.entity;
}

// Element text to calculator text.
TEST_F(ImportTest, FrameConvertsElementText) {
    // The conversion is called directly, so raw tabs, no-break spaces and lone surrogate halves
    // reach it without the XML parser handling them first.
    PresentationMathMLParser parser;
    // Outer blanks go when there is other text, but a text of blanks alone stays as it is; tabs
    // and line ends go wherever they stand. U+2212 becomes the ASCII minus. The surrogate pair
    // D835 DC65 yields one character, EE 98, not two, and a lone DC65 between a and b yields one
    // as well, keeping its neighbours apart.
    const struct {
        std::wstring in;
        const char* out;
    } cases[] = {
        {L" x ", "x"},
        {L"x  ", "x"},
        {L"a\tb\nc\r", "abc"},
        {L"   ", "   "},
        {L"\u00A0x", nullptr},
        {L"\u22121", "-1"},
        {std::wstring{0xD835, 0xDC65}, "\xEE\x98"},
        {std::wstring{L'a', 0xDC65, L'b'}, "a\xEE\x98" "b"},
    };
    for (const auto& c : cases) {
        const QDString out = parser.ConvertToQDString(c.in);
        // A null expectation marks the no-break space case, which is checked by length: the kept
        // space and the x make two characters, where a trimmed text would have only one.
        if (c.out)
            EXPECT_STREQ(out.Text(), c.out) << Narrow(c.in);
        else
            EXPECT_EQ(out.CharCount(), 2) << "a no-break space is kept";
    }
}

// ---- presentation ---------------------------------------------------------

TEST_F(ImportTest, PresentationElements) {
    // A wrong number of children is not an error here: mfrac with three children, or msup with
    // one, imports successfully and yields no object. For msubsup with an integral sign the
    // children x, 0, f, 1 come out reordered as (f,x,0,1), and when only x is given the
    // integrand's place stays empty, as (,x). With mfenced, a missing separators attribute means
    // commas, an empty one means nothing between the items, and a list that is too short repeats
    // its last character, so ";" gives a;b;c.
    const struct {
        const char* body;
        // Some expected literals are split in two, as in "\xEE\x17" "abc'", because a hex escape
        // takes in all hex digits that follow. Joined, the a, b and c would become part of the
        // escape.
        const char* text;
    } cases[] = {
        {"<mi>sin</mi>", "sin"},
        {"<mn>3.14</mn>", "3.14"},
        {"<mi>f</mi><mo>&#x2061;</mo><mi>x</mi>", "fx"},
        {"<mo> &#x2061;</mo>", "\xEE\x98"},  // only a leading one is dropped
        {"<mfrac><mi>x</mi><mn>2</mn></mfrac>", "((x)/(2))"},
        {"<mfrac><mi>x</mi><mn>2</mn><mn>3</mn></mfrac>", "<empty>"},
        {"<mroot><mi>x</mi><mn>3</mn></mroot>", "((x)^(1/(3)))"},
        {"<msqrt><mi>x</mi><mo>+</mo><mn>1</mn></msqrt>", "\xEE\x50(x+1)"},
        {"<msqrt></msqrt>", "<empty>"},
        {"<msup><mi>x</mi><mn>2</mn></msup>", "x^(2)"},
        {"<msup><mi>x</mi></msup>", "<empty>"},
        {"<msub><mi>x</mi><mn>1</mn></msub>", "x1"},
        {"<msubsup><mo>&#x222B;</mo><mi>x</mi><mn>0</mn><mi>f</mi><mn>1</mn></msubsup>", "\xEE\x53(f,x,0,1)"},
        {"<msubsup><mo>&#x222B;</mo><mi>x</mi></msubsup>", "\xEE\x53(,x)"},
        {"<munderover><mo>&#x2211;</mo><mi>k</mi><mn>9</mn></munderover>", "\xEE\x51k9"},
        {"<mrow><mo>|</mo><mi>x</mi><mo>|</mo></mrow>", " abs(x)"},
        {"<mrow><mo>(</mo><mi>x</mi><mo>+</mo><mn>1</mn><mo>)</mo></mrow>", "(x+1)"},
        {"<mrow><mo>(</mo><mo>)</mo></mrow>", "()"},
        {"<mrow><mo>(</mo><mtable><mtr><mtd><mi>a</mi></mtd><mtd><mi>b</mi></mtd></mtr>"
         "<mtr><mtd><mi>c</mi></mtd></mtr></mtable><mo>)</mo></mrow>", "[[a,b],[c,]]"},
        {"<mtable><mtr><mtd><mn>1</mn></mtd></mtr></mtable>", "[1]"},
        {"<mtable><mi>x</mi></mtable>", "<empty>"},
        {"<mfenced><mi>a</mi><mi>b</mi><mi>c</mi></mfenced>", "{a,b,c}"},
        {"<mfenced separators=\";|\"><mi>a</mi><mi>b</mi><mi>c</mi></mfenced>", "{a;b|c}"},
        {"<mfenced separators=\";\"><mi>a</mi><mi>b</mi><mi>c</mi></mfenced>", "{a;b;c}"},
        {"<mfenced separators=\"\"><mi>a</mi><mi>b</mi></mfenced>", "{ab}"},
        {"<mphantom><mi>abc</mi></mphantom>", "   "},
        {"<ms>abc</ms>", "\"abc\""},
        {"<ms lquote=\"&#xAB;\" rquote=\"'\">abc</ms>", "\xEE\x17" "abc'"},
        {"<mstyle><mi>x</mi></mstyle>", "x"},
        {"<mrow>\n  <mi>x</mi>\n  <mo>+</mo>\n  <mn>1</mn>\n</mrow>", "x+1"},
    };
    // The body is printed on failure, since all the cases share this one line.
    for (const auto& c : cases)
        EXPECT_EQ(InMath(Presentation, c.body), c.text) << c.body;
}

// Brackets around a cell array make a matrix; a bare table stays an array.
TEST_F(ImportTest, PresentationBracketsAndTablesMakeKinds) {
    // One row with two cells, used both inside brackets and bare, so the brackets are the only
    // difference between the first two cases.
    const char* table = "<mtable><mtr><mtd><mn>1</mn></mtd><mtd><mn>2</mn></mtd></mtr></mtable>";
    const struct {
        std::string body;
        // The kind is compared as well as the text because the object's type decides how it
        // behaves later, and similar text does not prove the same type.
        int kind;
    } cases[] = {
        {std::string("<mrow><mo>(</mo>") + table + "<mo>)</mo></mrow>", LinearMathObject::KindMatrix},
        {table, LinearMathObject::KindArray},
        {"<mrow><mo>(</mo><mi>x</mi><mo>)</mo></mrow>", LinearMathObject::KindParentheses},
        {"<mrow><mo>|</mo><mi>x</mi><mo>|</mo></mrow>", LinearMathObject::KindAbs},
        {"<mfenced><mi>a</mi></mfenced>", LinearMathObject::KindList},
        {"<msubsup><mo>&#x222B;</mo><mi>x</mi><mn>0</mn><mi>f</mi><mn>1</mn></msubsup>",
         LinearMathObject::KindIntegral},
    };
    for (const auto& c : cases) {
        CLinearMathObject out;
        // ASSERT leaves the whole test at the first failure, so the cases after it are not run. It
        // is needed here because the lines below dereference the handle.
        ASSERT_TRUE(MathMLConverter::PresentationToMathObject((L"<math>" + Wide(c.body.c_str()) + L"</math>").c_str(), out));
        ASSERT_TRUE(out.IsValidObject()) << c.body;
        EXPECT_EQ(out->Type(), c.kind) << c.body;
    }
}

// The row operations: a range joins either way, past the end gives an
// empty handle (one index past it an empty text); an array takes the row
// as one row of cells.
TEST_F(ImportTest, PresentationRowOperations) {
    PresentationMathMLParser parser;
    // Puts a, + and b at indexes 0, 1 and 2 of the current row; the ranges below refer to these
    // positions.
    for (const char* item : {"a", "+", "b"})
        parser.AddMRowData(CLinearMathObject(new StringMathObject(QDString(item))));
    EXPECT_STREQ(parser.GetMRowData()->ConvertToText().Text(), "a+b");
    // Both ends of a range are included: 0 to 1 gives two items. When the first index is the
    // larger one, the items are joined backwards, so 2 to 0 gives b, +, a.
    EXPECT_STREQ(parser.GetMRowData(0u, 1ul)->ConvertToText().Text(), "a+");
    EXPECT_STREQ(parser.GetMRowData(2u, 0ul)->ConvertToText().Text(), "b+a");
    // With three items the last valid index is 2, so a range ending at 3 is refused as a whole
    // instead of being cut short.
    EXPECT_FALSE(parser.GetMRowData(0u, 3ul).IsValidObject());
    // Unlike a range, a single index past the end gives a valid object with empty text, so a
    // caller cannot detect the overrun by testing the handle.
    const CLinearMathObject past = parser.GetMRowData(7ul);
    ASSERT_TRUE(past.IsValidObject());
    EXPECT_STREQ(past->ConvertToText().Text(), "");
    // Building the array leaves the row as it was: its three items are still counted after the pop
    // at the end.
    const CLinearMathObject array = parser.GetMRowDataAsArray();
    ASSERT_TRUE(array.IsValidObject());
    EXPECT_EQ(array->GetArray()->Rows(), 1);
    EXPECT_EQ(array->GetArray()->Columns(), 3);
    // Starts a fresh, empty row on top of the current one. Until the matching pop, the getters see
    // only the new row, and both give an empty handle for it; the pop brings the earlier three
    // items back.
    parser.PushMRowData();
    EXPECT_FALSE(parser.GetMRowData().IsValidObject());
    EXPECT_FALSE(parser.GetMRowDataAsArray().IsValidObject());
    parser.PopMRowData();
    EXPECT_EQ(parser.MRowSize(), 3u);
}

// A table may not outgrow what a cell array holds: its width is its first
// row's, and more cells than an array may have add nothing (so neither do
// more rows than 16 bits count). Later rows fill what they have.
TEST_F(ImportTest, PresentationTablesAreBounded) {
    // Only the first row gets the full number of cells, and later rows get a single one. The
    // expected column count can therefore come only from the first row, and large tables stay
    // cheap to write out.
    const auto table = [](int rows, int columns) {
        std::wstring text = L"<math><mtable><mtr>";
        for (int c = 0; c < columns; ++c)
            text += L"<mtd><mn>1</mn></mtd>";
        text += L"</mtr>";
        for (int r = 1; r < rows; ++r)
            text += L"<mtr><mtd><mn>2</mn></mtd></mtr>";
        return text + L"</mtable></math>";
    };
    // The two large cases sit on either side of the bound: 181 x 181 is 32761 cells and is made,
    // 182 x 181 is 32942 and is not. The largest signed 16-bit value, 32767, lies between them.
    // The single row of 300 shows that width alone is no obstacle.
    const struct {
        int rows, columns;
        bool made;
    } cases[] = {{3, 2, true}, {181, 181, true}, {182, 181, false}, {1, 300, true}};
    for (const auto& c : cases) {
        CLinearMathObject out;
        // The import succeeds even for the oversized table; the refusal shows only as a missing
        // object, which the next check looks at.
        ASSERT_TRUE(MathMLConverter::PresentationToMathObject(table(c.rows, c.columns).c_str(), out));
        EXPECT_EQ(out.IsValidObject(), c.made) << c.rows << " x " << c.columns;
        if (!out.IsValidObject())
            continue;
        MathInputArray* array = out->GetArray();
        EXPECT_EQ(array->Rows(), c.rows);
        EXPECT_EQ(array->Columns(), c.columns);
        // Reads the first cell of the last row. Cells after the first row hold 2, so a 2 shows
        // that the last row really arrived; with one row, the same position holds the first row's
        // 1.
        EXPECT_STREQ(array->GetElement(static_cast<short>(c.rows - 1), 0)->ConvertToText().Text(),
                     c.rows > 1 ? "2" : "1");
    }
    // The second row has one cell for two columns. The gap remains an empty cell, and its comma is
    // still written.
    EXPECT_EQ(InMath(Presentation, "<mtable><mtr><mtd><mn>1</mn></mtd><mtd><mn>2</mn></mtd></mtr>"
                                   "<mtr><mtd><mn>3</mn></mtd></mtr></mtable>"),
              "[1,2],[3,]");
}

// Nesting deeper than the wrapper's bound is refused by both importers;
// up to it the tree is built and its text made.
TEST_F(ImportTest, DeepNestingIsRefused) {
    // The math element and the innermost token are two of the levels.
    for (int depth : {XMLParser::kMaxDepth - 2, XMLParser::kMaxDepth - 1}) {
        // The same depth is built for both importers, one as nested roots and one as nested
        // applications, so both are held to one limit.
        std::wstring roots, applies;
        for (int i = 0; i < depth; ++i) {
            roots += L"<msqrt>";
            // The minus element closes at once and is a sibling of the next level, so each turn
            // adds one level, not two.
            applies += L"<apply><minus/>";
        }
        roots += L"<mi>x</mi>";
        applies += L"<ci>x</ci>";
        for (int i = 0; i < depth; ++i) {
            roots += L"</msqrt>";
            applies += L"</apply>";
        }
        // Counts the math element and the innermost token with the nested ones. For kMaxDepth - 2
        // the total is exactly kMaxDepth and must pass; for kMaxDepth - 1 it is one more and must
        // be refused.
        const bool fits = depth + 2 <= XMLParser::kMaxDepth;
        const std::string presentation = Presentation(L"<math>" + roots + L"</math>");
        // Compares only whether the import was refused, since the text for a tree this deep is too
        // long to spell out.
        EXPECT_EQ(presentation != "<refused>", fits) << depth;
        const std::string content = Content(L"<math>" + applies + L"</math>");
        EXPECT_EQ(content != "<refused>", fits) << depth;
    }
}

// ---- content ----------------------------------------------------------------

std::string Apply(const char* op, const char* arguments) {
    // Arguments are inserted as raw markup, so the result of one call can be nested in another.
    // Passing c_str() of a temporary is fine, because the text is copied into the returned string
    // before the temporary ends.
    return "<apply><" + std::string(op) + "/>" + arguments + "</apply>";
}

TEST_F(ImportTest, ContentApplications) {
    // Parentheses appear where the tree needs them: a minus (b minus c) keeps its pair, and a
    // difference inside a product gets one. The argument count can change the form: gcd of three
    // gives gcd(a,{b,c}) and max of three takes a list, while two are passed plainly; mean uses a
    // list even for two. Functions without a name of their own are rewritten, so sec becomes
    // 1/cos(x) and arcsec the inverse cosine of 1/x. Integration bounds give the same text whether
    // written as limits or as an interval.
    const struct {
        std::string body;
        // Letters may stand for trail bytes here: "\xEEP" is the same as "\xEE\x50", since P is no
        // hex digit and ends the escape. A following a, b or c would not end it, hence the split
        // literals.
        const char* text;
    } cases[] = {
        {Apply("plus", "<cn>1</cn><cn>2</cn>"), "1+2"},
        {"<ci>x</ci>", "x"},
        {"<cn> 42 </cn>", "42"},
        {"<cn type=\"rational\">3 <sep/> 4</cn>", "((3)/(4))"},
        {"<cn type=\"rational\">3<sep/>4</cn>", "((3)/(4))"},
        {"<cn type=\"e-notation\">1.5<sep/>3</cn>", "1500"},
        {"<cn type=\"complex-cartesian\">1<sep/>2</cn>", "1+2\xEE\x92\xEE\x1"},
        {"<cn type=\"complex-polar\">2<sep/>0.5</cn>", "2\xEE\x92\xEE\x2^(0.5\xEE\x92\xEE\x1)"},
        {Apply("minus", ("<ci>a</ci>" + Apply("minus", "<ci>b</ci><ci>c</ci>")).c_str()), "a-(b-c)"},
        {Apply("times", (Apply("minus", "<ci>a</ci><ci>b</ci>") + "<ci>c</ci>").c_str()), "(a-b)\xEE\x92" "c"},
        {Apply("minus", "<ci>a</ci>"), "-a"},
        {Apply("divide", "<ci>a</ci><ci>b</ci>"), "((a)/(b))"},
        {Apply("power", "<ci>a</ci><cn>2</cn>"), "a^(2)"},
        {Apply("exp", Apply("times", "<ci>a</ci><ci>b</ci>").c_str()), "\xEE\x2^(a\xEE\x92" "b)"},
        {"<apply><root/><degree><cn>3</cn></degree>" + Apply("times", "<ci>a</ci><ci>b</ci>") + "</apply>", "(a\xEE\x92" "b)^(((1)/(3)))"},
        {Apply("root", "<ci>x</ci>"), "\xEEP(x)"},
        {Apply("gcd", "<ci>a</ci><ci>b</ci><ci>c</ci>"), "gcd(a,{b,c})"},
        {Apply("gcd", "<ci>a</ci><ci>b</ci>"), "gcd(a,b)"},
        {Apply("max", "<ci>a</ci><ci>b</ci><ci>c</ci>"), "max({a,b,c})"},
        {Apply("max", "<ci>a</ci><ci>b</ci>"), "max(a,b)"},
        {Apply("mean", "<ci>a</ci><ci>b</ci>"), "mean({a,b})"},
        {Apply("sdev", "<ci>a</ci><ci>b</ci>"), "stdDev({a,b})"},
        {Apply("rem", "<cn>7</cn><cn>3</cn>"), "mod(7,3)"},
        {Apply("determinant", "<ci>M</ci>"), "det(M)"},
        {Apply("floor", "<ci>x</ci>"), "floor(x)"},
        {Apply("factorial", "<ci>n</ci>"), "n!"},
        {Apply("abs", "<ci>x</ci>"), " abs(x)"},
        {Apply("sin", "<ci>x</ci>"), "sin(x)"},
        {Apply("sec", "<ci>x</ci>"), "((1)/(cos(x)))"},
        {Apply("arctanh", "<ci>x</ci>"), "tanh\xED\xF1(x)"},
        {Apply("arcsec", "<ci>x</ci>"), "cos\xED\xF1(((1)/(x)))"},
        {Apply("ln", "<ci>x</ci>"), "ln(x)"},
        {"<apply><log/><logbase><cn>2</cn></logbase><ci>x</ci></apply>", " log(2,x)"},
        {Apply("log", "<ci>x</ci>"), "log(x)"},
        {Apply("leq", "<ci>a</ci><ci>b</ci>"), "a\xEE\x12" "b"},
        {Apply("eq", "<ci>a</ci><ci>b</ci>"), "a=b"},
        {Apply("and", "<ci>p</ci><ci>q</ci><ci>r</ci>"), "p and q and r"},
        {"<apply><diff/><bvar><ci>x</ci><degree><cn>2</cn></degree></bvar><ci>f</ci></apply>", "diff(f,x,2)"},
        {"<apply><int/><bvar><ci>x</ci></bvar><lowlimit><cn>0</cn></lowlimit><uplimit><cn>1</cn></uplimit>"
         "<ci>f</ci></apply>", "\xEES(f,x,0,1)"},
        {"<apply><int/><bvar><ci>x</ci></bvar><interval><ci>a</ci><ci>b</ci></interval><ci>f</ci></apply>", "\xEES(f,x,a,b)"},
        {"<apply><int/><bvar><ci>x</ci></bvar><ci>f</ci></apply>", "\xEES(f,x)"},
        {"<apply><sum/><bvar><ci>k</ci></bvar><lowlimit><cn>1</cn></lowlimit><uplimit><ci>n</ci></uplimit>"
         "<ci>k</ci></apply>", "\xEEQ(k,k,1,n)"},
        {"<apply><limit/><bvar><ci>x</ci></bvar><condition><apply><tendsto type=\"above\"/><ci>x</ci><cn>0</cn>"
         "</apply></condition><ci>f</ci></apply>", " lim(f,x,0,+1)"},
        {"<apply><limit/><bvar><ci>x</ci></bvar><lowlimit><cn>0</cn></lowlimit><ci>f</ci></apply>", " lim(f,x,0)"},
        {"<apply><ci type=\"fn\">f</ci><ci>x</ci><ci>y</ci></apply>", "f(x,y)"},
        {"<list><ci>a</ci><ci>b</ci><ci>c</ci></list>", "{a,b,c}"},
        {"<list></list>", "{}"},
        {"<set><ci>a</ci><ci>b</ci></set>", "{a,b}"},
        {"<matrix><matrixrow><ci>a</ci><ci>b</ci></matrixrow><matrixrow><ci>c</ci><ci>d</ci></matrixrow></matrix>", "[[a,b],[c,d]]"},
        {"<vector><ci>a</ci><ci>b</ci><ci>c</ci></vector>", "[[a],[b],[c]]"},
        {"<interval closure=\"open-closed\"><ci>a</ci><ci>b</ci></interval>", "(a,b]"},
        {"<emptyset/>", "0"},
        {"<pi/>", "\xEE\x4"},
        {"<declare><ci>f</ci>" + Apply("plus", "<ci>x</ci><cn>1</cn>") + "</declare>", "f=x+1"},
        {Apply("setdiff", "<ci>A</ci><ci>B</ci>"), "A\\B"},
        {Apply("card", "<ci>A</ci>"), "|A|"},
        {Apply("inverse", "<ci>f</ci>"), "f\xED\xF1"},
        {Apply("compose", "<ci>f</ci><ci>g</ci>"), "f"},
        {"<semantics><ci>x</ci><annotation-xml><mi>y</mi></annotation-xml></semantics>", "x"},
        {"<piecewise><piece><ci>p</ci><ci>c</ci></piece><otherwise><ci>r</ci></otherwise></piecewise>", "{{p,c},{r}}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InMath(Content, c.body.c_str()), c.text) << c.body;
}

// Identifier and number texts are spliced into CAS text, so only names and
// numbers are taken: anything that could change the structure fails the
// whole import, as does a text past the CAS parser's buffer. An empty math
// element, or one whose only application contributes nothing, fails too.
TEST_F(ImportTest, ContentRefusesWhatWouldNotParseAsWritten) {
    // The accepted cases mark the border. Exponents are worked out when not negative, so 1.5e3
    // gives 1500 and 2E+2 gives 200, while 2E-3 stays in exponent form. With a base, letters are
    // digits: 1E in base 16 is 16 + 14 = 30, and -101 in base 2 is -5. Argument counts matter too:
    // eq with one argument, divide or interval with three, and a limit without a bound variable
    // all fail.
    const struct {
        std::string body;
        const char* text;
    } cases[] = {
        {"<ci>x)+(y</ci>", "<refused>"},
        {Apply("plus", "<ci>x)*(y</ci><cn>1</cn>"), "<refused>"},
        {"<ci>a b</ci>", "<refused>"},
        {"<ci>\"s\"</ci>", "<refused>"},
        {"<cn>1+1</cn>", "<refused>"},
        {"<cn type=\"rational\">1<sep/>2)+(3</cn>", "<refused>"},
        {"<cn>-3</cn>", "-3"},
        {"<cn>1.5e3</cn>", "1500"},
        {"<cn> 2E+2 </cn>", "200"},
        {"<cn>2E-3</cn>", "2\xEE\x03\xEC\xEB" "3"},
        {"<cn base=\"16\">1E</cn>", "30"},
        {"<cn base=\"2\">-101</cn>", "-5"},
        {"<cn base=\"8\">9</cn>", "9"},
        {"<cn>e2</cn>", "e2"},
        {"<cn type=\"e-notation\">2<sep/>-3</cn>", "2\xEE\x03\xEC\xEB" "3"},
        {"<ci>&#x3B8;1</ci>", "\xED\x6E" "1"},
        {"<ci>x_2</ci>", "x_2"},
        {"", "<refused>"},
        {Apply("eq", "<ci>a</ci>"), "<refused>"},
        {"<interval><ci>a</ci><ci>b</ci><ci>c</ci></interval>", "<refused>"},
        {Apply("divide", "<ci>a</ci><ci>b</ci><ci>c</ci>"), "<refused>"},
        {"<apply><limit/><ci>f</ci><ci>g</ci></apply>", "<refused>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InMath(Content, c.body.c_str()), c.text) << c.body;

    // Each name is valid by itself, so only the total length can cause a refusal. Three names and
    // two plus signs make 30002 characters and pass; four names and three signs make 40003 and
    // fail. The test thus places the limit between those two and does not fix its exact value.
    const std::string name(10000, 'x');
    const std::string three = Apply("plus", ("<ci>" + name + "</ci><ci>" + name + "</ci><ci>" + name + "</ci>").c_str());
    const std::string four = Apply("plus", ("<ci>" + name + "</ci><ci>" + name + "</ci><ci>" + name + "</ci><ci>" + name + "</ci>").c_str());
    EXPECT_NE(InMath(Content, three.c_str()), "<refused>");
    EXPECT_EQ(InMath(Content, four.c_str()), "<refused>");

    // A refusal found while the content is being converted, in well-formed XML, must also leave
    // the caller's object alone, so a known text is put in first and read back afterwards.
    CLinearMathObject target(new StringMathObject(QDString("old")));
    EXPECT_FALSE(MathMLConverter::ContentToMathObject(L"<math><ci>x)+(y</ci></math>", target));
    EXPECT_STREQ(target->ConvertToText().Text(), "old");
}

}  // namespace mathml_import_test
