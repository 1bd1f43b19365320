#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "cas/support/NumericFixture.h"
#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathml/MathMLConverter.h"
#include "mathml/MathMLExporter.h"

namespace mathml_converter_test {

CLinearMathObject Text(const char* text) { return CLinearMathObject(new StringMathObject(QDString(text))); }

std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// Each kind gives its own markup, the namespace only when asked, and the
// markup's own characters escaped; content read from an empty text is left
// out, so a combined copy of it carries the presentation alone.
TEST(MathMLWriter, KindsNamespaceAndEscapes) {
    const struct {
        const char* text;
        int kind;
        bool ns;
        const char* markup;
    } cases[] = {
        {"12+34", MathMLConverter::Presentation, false, "<math><mtext>12+34</mtext></math>"},
        {"12+34", MathMLConverter::Content, false, "<math><ci>12+34</ci></math>"},
        {"x", MathMLConverter::Both, false,
         "<math><semantics><ci>x</ci><annotation-xml encoding=\"MathML-Presentation\"><mtext>x</mtext>"
         "</annotation-xml></semantics></math>"},
        {"a<b&c", MathMLConverter::Presentation, true,
         "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mtext>a&lt;b&amp;c</mtext></math>"},
        {"1\r2", MathMLConverter::Presentation, false, "<math><mtext>1&#xD;2</mtext></math>"},
        {"", MathMLConverter::Content, false, "<math></math>"},
        {"", MathMLConverter::Both, false, "<math><mtext></mtext></math>"},
    };
    for (const auto& c : cases) {
        std::wstring out;
        ASSERT_TRUE(MathMLConverter::MathObjectToMathML(Text(c.text), out, c.kind, c.ns)) << c.text;
        EXPECT_EQ(Narrow(out), c.markup) << c.text << " kind " << c.kind;
    }
    std::wstring untouched = L"keep";
    EXPECT_FALSE(MathMLConverter::MathObjectToMathML(CLinearMathObject(), untouched, 1, false));
    EXPECT_EQ(untouched, L"keep");
}

// What the writer produced reads back through the importers: the
// presentation copy (alone or inside a combined one) gives the text back;
// the content copy only where the text is a name, since identifier text
// that would change the structure is refused. Malformed markup and text
// without a math element are refused and leave the target alone.
class MathMLReader : public castest::NumericTest {};

TEST_F(MathMLReader, WriterCopiesReadBack) {
    for (const char* text : {"12+34", "a<b&c", "1\r2", "x"}) {
        for (int kind : {1, 2, 3}) {
            std::wstring markup;
            ASSERT_TRUE(MathMLConverter::MathObjectToMathML(Text(text), markup, kind, kind == 3));
            CLinearMathObject back;
            const bool content = MathMLConverter::ContentToMathObject(markup.c_str(), back);
            EXPECT_EQ(content, kind != 1 && std::string(text) == "x") << text << " kind " << kind;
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

// The three file wrappings: an XHTML page and an XML document declare
// UTF-8 and their document types around the math; characters outside
// ASCII leave as UTF-8.
TEST(MathMLFiles, WrappingsAreUtf8Documents) {
    const std::wstring math = L"<math><mtext>\u03C0</mtext></math>";
    EXPECT_EQ(MathMLExporter::BareDocument(math), "<math><mtext>\xCF\x80</mtext></math>\n");
    const std::string xhtml = MathMLExporter::XhtmlDocument(math);
    EXPECT_EQ(xhtml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);
    EXPECT_NE(xhtml.find("XHTML 1.1 plus MathML 2.0"), std::string::npos);
    EXPECT_NE(xhtml.find("<html xmlns=\"http://www.w3.org/1999/xhtml\">"), std::string::npos);
    EXPECT_NE(xhtml.find("<body>\n<math><mtext>\xCF\x80</mtext></math>\n</body>"), std::string::npos);
    const std::string xml = MathMLExporter::XmlDocument(math);
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE math PUBLIC \"-//W3C//DTD MathML 2.0//EN\"", 0), 0u);
    EXPECT_EQ(xml.find("<html"), std::string::npos);
}

// Without a calculator window to copy from, nothing is written.
TEST(MathMLFiles, NothingToConvertWritesNothing) {
    const std::string path = testing::TempDir() + "nothing.mml";
    std::remove(path.c_str());
    EXPECT_FALSE(MathMLExporter::SaveMML(path.c_str(), MathMLExporter::PRESENTATION));
    EXPECT_FALSE(MathMLExporter::SaveXHTML(path.c_str(), MathMLExporter::PRESENTATION));
    EXPECT_FALSE(std::ifstream(path).good());
}

}  // namespace mathml_converter_test
