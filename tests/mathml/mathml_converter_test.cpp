#include <expat.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cas/kernel/QDExpression.h"
#include "cas/support/NumericFixture.h"
#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/CompoundLinearMathObject.h"
#include "mathedit/DivideMathObject.h"
#include "mathedit/FourierMathObject.h"
#include "mathedit/OBCDMathObject.h"
#include "mathedit/UnaryMathObject.h"
#include "numbers/Primitives.h"
#include "mathml/MathMLConverter.h"
#include "mathml/MathMLExporter.h"
#include "mathml/MathMLString.h"
#include "mathml/PresentationVisitor.h"

namespace mathml_converter_test {

CLinearMathObject Text(const char* text) { return CLinearMathObject(new StringMathObject(QDString(text))); }

std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// The lines of a text, each with its tabs counted: "3|x" is x after three
// tabs.
std::vector<std::string> Lines(const std::wstring& w) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < w.size()) {
        size_t end = w.find(L'\n', start);
        if (end == std::wstring::npos) end = w.size();
        size_t tabs = start;
        while (tabs < end && w[tabs] == L'\t') ++tabs;
        std::string line = std::to_string(tabs - start) + "|";
        for (size_t k = tabs; k < end; ++k) {
            if (w[k] < 0x80) {
                line.push_back(static_cast<char>(w[k]));
            } else {
                char hex[16];
                std::snprintf(hex, sizeof hex, "<U+%04X>", static_cast<unsigned>(w[k]));
                line += hex;
            }
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

using Strings = std::vector<std::string>;

TEST(MathMLWriter, TagsTextAndIndentation) {
    MathMLString w;
    w.TagOpen(L"mi", false);
    w.CharData(L"x");
    w.TagClose(L"mi");
    EXPECT_EQ(w.m_Text, L"<mi>\n\tx\n</mi>\n");

    MathMLString n;
    n.TagClose(L"mrow"); // at no indentation: stays at the margin
    n.TagOpen(L"apply", false);
    n.TagOpen(L"plus", true);
    n.TagOpen(L"cn", {{L"type", L"\"integer\""}}, false);
    n.CharData(L"");
    n.CharData(L"a<b>&\"c'\u4E00\t\u00E5\u2666");
    n.TagClose(L"cn");
    // Inserted at the start: the whole line goes there, at the indentation
    // of now.
    n.TagOpen(L"mrow", false, 0);
    EXPECT_EQ(Lines(n.m_Text), (Strings{"1|<mrow>", "0|</mrow>", "0|<apply>", "1|<plus/>", "1|<cn type=\"integer\">", "2|",
                                        "2|a&lt;b&gt;&amp;&#x0022;c'<U+4E00>\t<U+00E5><U+2666>", "1|</cn>"}));
    EXPECT_EQ(n.m_Indent, L"\t\t");
    // No named entities: what XML itself cannot hold becomes U+FFFD; the
    // calculator's exponent sign is a plain E.
    EXPECT_EQ(MathMLString::ConvertEntities(std::wstring(L"1\u1D313\x01\xD800")), L"1E3\uFFFD\uFFFD");
}

CLinearMathObject Row(const CLinearMathObject& a, const CLinearMathObject& b) {
    return CLinearMathObject(new CompoundLinearMathObject(a, b));
}
CLinearMathObject Power(const CLinearMathObject& exponent) { return CLinearMathObject(new PowerMathObject(exponent)); }

std::wstring Presentation(const CLinearMathObject& math) {
    MathMLString w;
    MathMLConverter::PresentationVisitor visitor(&w);
    visitor.StartVisit(math.Get());
    return w.m_Text;
}

TEST(MathMLWriter, PresentationMarkupPerKind) {
    // x², the power wrapping the base written before it.
    EXPECT_EQ(Lines(Presentation(Row(Text("x"), Power(Text("2"))))),
              (Strings{"1|<msup>", "0|<mrow>", "0|<mi>", "1|x", "0|</mi>", "1|</mrow>", "1|<mrow>", "2|<mi>", "3|2",
                       "2|</mi>", "1|</mrow>", "0|</msup>"}));
    EXPECT_EQ(Lines(Presentation(CLinearMathObject(new AbsMathObject(Text("x"))))),
              (Strings{"0|<mrow>", "1|<mo>", "2||", "1|</mo>", "1|<mi>", "2|x", "1|</mi>", "1|<mo>", "2||", "1|</mo>",
                       "0|</mrow>"}));
    // A number is written.
    obcd five{};
    Cal_setn_OBC(5, &five);
    EXPECT_EQ(Lines(Presentation(CLinearMathObject(new OBCDMathObject(QDString("5"), five)))),
              (Strings{"0|<mn>", "1|5", "0|</mn>"}));
    const std::wstring laplace = Presentation(
        CLinearMathObject(new InvLaplaceMathObject(Text("F"), Text("s"), Text("t"))));
    EXPECT_EQ(Lines(laplace).front(), "0|<msubsup>");
    EXPECT_NE(laplace.find(L"\t\t\u2112\n"), std::wstring::npos);
    EXPECT_NE(laplace.find(L"<mn>\n\t\t\t-1\n"), std::wstring::npos);
}

// A power wraps only what stands before it under its own parent: inside a
// fraction's numerator, never the lines before the fraction; as the first
// part of a row, nothing; after another power, that whole power.
TEST(MathMLWriter, PowersWrapOnlyTheirOwnBase) {
    const CLinearMathObject fraction(
        new DivideMathObject(Row(Text("x"), Power(Text("2"))), Text("y")));
    const std::wstring a = Presentation(Row(Text("a"), fraction));
    EXPECT_EQ(a.find(L"<mi>\n\ta\n</mi>\n"), 0u) << "a stays first, outside the numerator's msup";
    EXPECT_LT(a.find(L"<mfrac>"), a.find(L"<msup>"));

    const std::wstring first = Presentation(Row(Power(Text("2")), Text("x")));
    EXPECT_EQ(Lines(first)[0], "1|<msup>");
    EXPECT_EQ(Lines(first)[1], "0|<mrow>");
    EXPECT_EQ(Lines(first)[2], "1|</mrow>");

    // The object before the power at its depth lies in another row: the
    // markup stays well formed.
    const std::wstring across = Presentation(Row(Row(Text("a"), Text("b")), Row(Power(Text("2")), Text("c"))));
    CLinearMathObject parsed;
    EXPECT_TRUE(MathMLConverter::PresentationToMathObject((L"<math>" + across + L"</math>").c_str(), parsed));
    EXPECT_LT(across.find(L"\tb\n"), across.find(L"<msup>"));

    const std::wstring twice = Presentation(Row(Row(Text("x"), Power(Text("2"))), Power(Text("3"))));
    CLinearMathObject back;
    ASSERT_TRUE(MathMLConverter::PresentationToMathObject((L"<math>" + twice + L"</math>").c_str(), back));
    Strings tags;
    for (const std::string& l : Lines(twice)) tags.push_back(l.substr(l.find('|') + 1));
    EXPECT_EQ(tags, (Strings{"<msup>", "<mrow>", "<msup>", "<mrow>", "<mi>", "x", "</mi>", "</mrow>", "<mrow>", "<mi>",
                             "2", "</mi>", "</mrow>", "</msup>", "</mrow>", "<mrow>", "<mi>", "3", "</mi>", "</mrow>",
                             "</msup>"}));
}

// The wrapper lines of each kind, the namespace in single quotes only when
// asked; content read from an empty text is left out, so a combined copy
// of it carries the presentation alone.
class MathMLCopies : public castest::NumericTest {};

TEST_F(MathMLCopies, KindsAndNamespace) {
    const struct {
        const char* text;
        int kind;
        bool ns;
        Strings lines;
    } cases[] = {
        {"x", 0, false, {"0|<math>", "0|</math>"}},
        {"x", MathMLConverter::Presentation, false, {"0|<math>", "0|<mi>", "1|x", "0|</mi>", "0|</math>"}},
        {"x", MathMLConverter::Content, true,
         {"0|<math xmlns='http://www.w3.org/1998/Math/MathML'>", "0|<ci>", "1|x", "0|</ci>", "0|</math>"}},
        {"x", MathMLConverter::Both, false,
         {"0|<math>", "0|<semantics>", "0|<ci>", "1|x", "0|</ci>",
          "0|<annotation-xml encoding=\"MathML-Presentation\">", "0|<mi>", "1|x", "0|</mi>", "0|</annotation-xml>",
          "0|</semantics>", "0|</math>"}},
        {"", MathMLConverter::Content, false, {"0|<math>", "0|</math>"}},
        {"", MathMLConverter::Both, false, {"0|<math>", "0|<mi>", "1|", "0|</mi>", "0|</math>"}},
    };
    for (const auto& c : cases) {
        std::wstring out;
        ASSERT_TRUE(MathMLConverter::MathObjectToMathML(Text(c.text), out, c.kind, c.ns)) << c.text;
        EXPECT_EQ(Lines(out), c.lines) << c.text << " kind " << c.kind;
    }
    std::wstring untouched = L"keep";
    EXPECT_FALSE(MathMLConverter::MathObjectToMathML(CLinearMathObject(), untouched, 1, false));
    EXPECT_EQ(untouched, L"keep");
}

// Content markup of a text, parsed (or run, when evaluate is 1); "false"
// when the writer answers false.
class ContentMarkup : public castest::NumericTest {
protected:
    static Strings Of(const char* text, int evaluate = 0) {
        int code = 0, position = 0;
        QDExpression expression(QDString(text), &code, evaluate, &position, 0);
        EXPECT_EQ(code, 0) << text;
        MathMLString w;
        if (!MathMLConverter().ExpressionToMathML(expression, w)) return {"false"};
        return Lines(w.m_Text);
    }
};

TEST_F(ContentMarkup, NodesBecomeContentElements) {
    EXPECT_EQ(Of("x+1"), (Strings{"0|<apply>", "2|<plus/>", "2|<ci>", "3|x", "2|</ci>", "2|<cn type=\"integer\">",
                                  "3|1", "2|</cn>", "0|</apply>"}));
    EXPECT_EQ(Of("3/4", 1), (Strings{"0|<cn type=\"rational\">", "1|3", "1|<sep/>", "1|4", "0|</cn>"}));
    // Inside a statistics function a list gives its elements only.
    const Strings mean = Of("mean({1,2,3})");
    EXPECT_EQ(std::count(mean.begin(), mean.end(), "2|<list>"), 0);
    EXPECT_EQ(mean[1], "2|<mean/>");
    EXPECT_EQ(Of("{1,2}"), (Strings{"0|<list>", "2|<cn type=\"integer\">", "3|1", "2|</cn>", "2|<cn type=\"integer\">",
                                    "3|2", "2|</cn>", "0|</list>"}));
    // Reals keep every digit whatever the display form; minus infinity
    // stays negative.
    EXPECT_EQ(Of("0.123456789012345"), (Strings{"0|<cn type=\"real\">", "1|1.23456789012345E-1", "0|</cn>"}));
    EXPECT_EQ(Of("-\xEE\x05", 1), (Strings{"0|<apply>", "2|<minus/>", "2|<infinity/>", "0|</apply>"}));
    // A string has no content form: the writer fails.
    EXPECT_EQ(Of("\"ab\""), Strings{"false"});
}

// Copies with content read back through the content importer as the same
// expression.
TEST_F(ContentMarkup, CopiesReadBackAsTheSameExpression) {
    for (const char* text : {"x+1", "2*x^3-sin(y)", "{1,2,3}", "x=2", "ln(x)/7"}) {
        std::wstring markup;
        ASSERT_TRUE(MathMLConverter::MathObjectToMathML(Text(text), markup, MathMLConverter::Both, true)) << text;
        EXPECT_NE(markup.find(L"<semantics>"), std::wstring::npos) << text;
        CLinearMathObject back;
        ASSERT_TRUE(MathMLConverter::ContentToMathObject(markup.c_str(), back)) << text;
        QDExpression a(QDString(text), 1), b(back->ConvertToText(), 1);
        EXPECT_EQ(std::string(a.AsString().Text()), std::string(b.AsString().Text())) << text;
    }
    // Content alone that cannot be written whole is refused; combined, the
    // presentation stands alone.
    std::wstring markup = L"keep";
    EXPECT_FALSE(MathMLConverter::MathObjectToMathML(Text("\"ab\""), markup, MathMLConverter::Content, false));
    EXPECT_EQ(markup, L"keep");
    ASSERT_TRUE(MathMLConverter::MathObjectToMathML(Text("\"ab\""), markup, MathMLConverter::Both, false));
    EXPECT_EQ(markup.find(L"<semantics>"), std::wstring::npos);
}

// What the writer produced reads back through the importers: the
// presentation copy (alone or inside a combined one) gives the text back;
// the content copy only where the text parses as an expression (content is
// written only then). Malformed markup and text
// without a math element are refused and leave the target alone.
class MathMLReader : public castest::NumericTest {};

TEST_F(MathMLReader, WriterCopiesReadBack) {
    for (const char* text : {"12+34", "a<b&c", "1\r2", "x"}) {
        for (int kind : {1, 2, 3}) {
            std::wstring markup;
            ASSERT_TRUE(MathMLConverter::MathObjectToMathML(Text(text), markup, kind, kind == 3));
            CLinearMathObject back;
            const bool content = MathMLConverter::ContentToMathObject(markup.c_str(), back);
            const bool parses = std::string(text) == "x" || std::string(text) == "12+34";
            EXPECT_EQ(content, kind != 1 && parses) << text << " kind " << kind;
            if (!content) {
                const bool presentation = MathMLConverter::PresentationToMathObject(markup.c_str(), back);
                ASSERT_TRUE(presentation) << text << " kind " << kind;
                if (kind == 2) {
                    EXPECT_FALSE(back.IsValidObject()) << "a content copy has no presentation";
                    continue;
                }
            }
            ASSERT_TRUE(back.IsValidObject());
            // Line breaks in element text are the copying program's layout.
            std::string expected = text;
            expected.erase(std::remove(expected.begin(), expected.end(), '\r'), expected.end());
            EXPECT_EQ(back->ConvertToText().Text(), expected) << "kind " << kind;
        }
    }
    const wchar_t* refused[] = {
        L"",
        L"12+34",
        L"<mtext>1</mtext>",
        L"<math><mtext>1</mtext>",
        L"<mathx><mtext>1</mtext></mathx>",
        L"<math><mtext>&#0;</mtext></math>",
        L"<math><mtext>&#x110000;</mtext></math>",
        L"<math><mtext>&lt</mtext></math>",
        L"<math><mtext>1</math>",
    };
    for (const wchar_t* text : refused) {
        CLinearMathObject target = Text("old");
        EXPECT_FALSE(MathMLConverter::PresentationToMathObject(text, target)) << Narrow(text);
        EXPECT_FALSE(MathMLConverter::ContentToMathObject(text, target)) << Narrow(text);
        EXPECT_STREQ(target->ConvertToText().Text(), "old");
    }
    CLinearMathObject spaced;
    ASSERT_TRUE(MathMLConverter::PresentationToMathObject(
        L"  <math display=\"block\">\n <mtext>&#65;&#x42;&quot;</mtext>\n</math>\n", spaced));
    EXPECT_STREQ(spaced->ConvertToText().Text(), "AB\"");
}

// The three file wrappings: the bare file is the markup itself; an XHTML
// page and an XML document declare UTF-8 and their document types around
// it, the page in a paragraph, the document with nothing after it. Text
// leaves as UTF-8, a surrogate pair joined, a lone half as U+FFFD; a path
// written with backslashes names folders.
TEST(MathMLFiles, WrappingsAreUtf8Documents) {
    const std::wstring math = L"<math xmlns='x'>\n<mi>\n\t\u00E9\u2211\U0001D400\n</mi>\n</math>\n";
    const std::string utf8 = "<math xmlns='x'>\n<mi>\n\t\xC3\xA9\xE2\x88\x91\xF0\x9D\x90\x80\n</mi>\n</math>\n";
    EXPECT_EQ(MathMLExporter::BareDocument(math), utf8);
    EXPECT_EQ(MathMLExporter::BareDocument(std::wstring{0xD835, 0xDC00, L'a', 0xDC00}), "\xF0\x9D\x90\x80" "a\xEF\xBF\xBD");
    const std::string xhtml = MathMLExporter::XhtmlDocument(math);
    EXPECT_EQ(xhtml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1 plus MathML 2.0//EN\" "
              "\"http://www.w3.org/TR/MathML2/dtd/xhtml-math11-f.dtd\">\n"
              "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n<title>Quandrel Manager MathML</title>\n</head>\n"
              "<body>\n<p>\n" + utf8 + "</p>\n</body>\n</html>\n");
    const std::string xml = MathMLExporter::XmlDocument(math);
    EXPECT_EQ(xml, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE math PUBLIC \"-//W3C//DTD MathML 2.0//EN\" "
                   "\"http://www.w3.org/Math/DTD/mathml2/mathml2.dtd\">\n" + utf8);

    // A real export in each wrapping is a well-formed document whose math
    // reads back.
    std::wstring real;
    ASSERT_TRUE(MathMLConverter::MathObjectToMathML(Row(Text("x"), Power(Text("2"))), real, 1, true));
    for (const std::string& document :
         {MathMLExporter::BareDocument(real), MathMLExporter::XhtmlDocument(real), MathMLExporter::XmlDocument(real)}) {
        XML_Parser parser = XML_ParserCreate("UTF-8");
        EXPECT_EQ(XML_Parse(parser, document.data(), static_cast<int>(document.size()), 1), XML_STATUS_OK) << document;
        XML_ParserFree(parser);
    }
    CLinearMathObject back;
    ASSERT_TRUE(MathMLConverter::PresentationToMathObject(real.c_str(), back));
    EXPECT_STREQ(back->ConvertToText().Text(), "x^(2)");

    // A folder of this run's own: another user's or run's is not ours to write.
    QTemporaryDir own;
    ASSERT_TRUE(own.isValid());
    const std::string folder = own.path().toStdString() + "/mathml_files";
    const std::string sub = folder + "/b";
    std::filesystem::create_directories(sub);
    std::string backslashed = folder + "\\b\\c.mml";
    ASSERT_TRUE(MathMLExporter::SaveUTF8(backslashed.c_str(), L"\u00E9"));
    std::ifstream written(sub + "/c.mml", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "\xC3\xA9");
    // A file that cannot be written is reported.
    EXPECT_FALSE(MathMLExporter::SaveUTF8((folder + "/missing/c.mml").c_str(), L"x"));
}

// Without a calculator window to copy from, nothing is written.
TEST(MathMLFiles, NothingToConvertWritesNothing) {
    QTemporaryDir own;
    ASSERT_TRUE(own.isValid());
    const std::string path = own.path().toStdString() + "/nothing.mml";
    EXPECT_FALSE(MathMLExporter::SaveMML(path.c_str(), MathMLExporter::PRESENTATION));
    EXPECT_FALSE(MathMLExporter::SaveXHTML(path.c_str(), MathMLExporter::PRESENTATION));
    EXPECT_FALSE(std::ifstream(path).good());
}

}  // namespace mathml_converter_test
