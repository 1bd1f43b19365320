#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "mathml/XMLParser.h"

namespace xml_parser_test {

// What the handlers saw, in order: "<name" at a start, "name:text" with
// the attributes "k=v" at an end.
struct Log {
    std::vector<std::wstring> events;
    int deleted = 0;
};

class Recorder : public XMLParser::XMLHandler {
public:
    explicit Recorder(Log& log) : m_log(log) {}
    ~Recorder() override { ++m_log.deleted; }
    void StartElement(const std::wstring& name, const XMLParser::AttributeMap&) override {
        m_log.events.push_back(L"<" + name);
    }
    void EndElement(const std::wstring& name, const std::wstring& text,
                    const XMLParser::AttributeMap& attributes) override {
        std::wstring event = name + L":" + text;
        for (const auto& [key, value] : attributes)
            event += L" " + key + L"=" + value;
        m_log.events.push_back(event);
    }

private:
    Log& m_log;
};

std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// An element's handler gets its own text, with the children's text left
// out and the pieces around them joined; attributes arrive at the end,
// each element its own.
TEST(XMLParser, EachElementGetsItsOwnTextAndAttributes) {
    Log log;
    XMLParser parser;
    parser.AddHandler(L"x", new Recorder(log));
    parser.AddHandler(L"y", new Recorder(log));
    parser.AddHandler(L"p:z", new Recorder(log));
    ASSERT_TRUE(parser.ParseBuffer(L"<x k=\"1\">a<y k=\"2\">c</y><w>dropped</w>d<p:z/></x>"));
    const std::vector<std::wstring> expected = {L"<x", L"<y", L"y:c k=2", L"<p:z", L"p:z:", L"x:ad k=1"};
    EXPECT_EQ(log.events, expected);

    std::wstring message = L"old";
    int64_t index = -1, line = -1, column = -1;
    ASSERT_TRUE(parser.GetParseError(message, index, line, column));
    EXPECT_EQ(message, L"");
}

// Undeclared entities (with an external subset that is never read) come
// from the table or as their own name; the predefined ones and character
// references are expat's. A character above U+FFFF reaches element text
// as two UTF-16 halves but an attribute whole.
TEST(XMLParser, EntitiesAndCharacterReferences) {
    const std::wstring doctype = L"<!DOCTYPE x SYSTEM \"none.dtd\">";
    const struct {
        const wchar_t* body;
        std::wstring event;
    } cases[] = {
        {L"<x>&pi;</x>", std::wstring(L"x:") + wchar_t(0x03C0)},
        {L"<x>&alpha;+1</x>", L"x:alpha+1"},
        {L"<x>&lt;&amp;&#65;</x>", L"x:<&A"},
        {L"<x>&#x1D465;</x>", std::wstring(L"x:") + wchar_t(0xD835) + wchar_t(0xDC65)},
        {L"<x a=\"&#x1D465;\"/>", std::wstring(L"x: a=") + wchar_t(0x1D465)},
    };
    for (const auto& c : cases) {
        Log log;
        XMLParser parser;
        parser.AddHandler(L"x", new Recorder(log));
        parser.AddEntityValue(L"pi", 0x03C0);
        ASSERT_TRUE(parser.ParseBuffer(doctype + c.body)) << Narrow(c.body);
        ASSERT_EQ(log.events.size(), 2u);
        EXPECT_EQ(log.events[1], c.event) << Narrow(c.body);
    }
}

// The registry owns its handlers: a second one under a name deletes the
// first, and the wrapper deletes the rest.
TEST(XMLParser, RegistryOwnsHandlers) {
    Log log;
    {
        XMLParser parser;
        parser.AddHandler(L"x", new Recorder(log));
        parser.AddHandler(L"x", new Recorder(log));
        EXPECT_EQ(log.deleted, 1);
        parser.AddHandler(L"y", new Recorder(log));
        parser.RemoveHandler(L"y");
        EXPECT_EQ(log.deleted, 2);
        EXPECT_EQ(parser.GetHandler(L"y"), nullptr);
        EXPECT_NE(parser.GetHandler(L"x"), nullptr);
        parser.AddEntityValue(L"a", L'b');
        EXPECT_EQ(parser.GetEntityValue(L"a"), L'b');
        parser.RemoveEntityValue(L"a");
        EXPECT_EQ(parser.GetEntityValue(L"a"), 0);
    }
    EXPECT_EQ(log.deleted, 3);
}

// Errors: none to report before a parse; expat's message and position for
// malformed text; the wrapper's own refusals for what pasted text may not
// do. Handlers called before the error keep their effects.
TEST(XMLParser, ErrorsAndRefusals) {
    XMLParser parser;
    std::wstring message = L"untouched";
    int64_t index = 7, line = 7, column = 7;
    EXPECT_FALSE(parser.GetParseError(message, index, line, column));
    EXPECT_EQ(message, L"untouched");
    EXPECT_EQ(index, 7);

    ASSERT_FALSE(parser.ParseBuffer(L"<x>\n  <y></x>"));
    ASSERT_TRUE(parser.GetParseError(message, index, line, column));
    EXPECT_EQ(message, L"mismatched tag");
    EXPECT_EQ(line, 2);
    EXPECT_EQ(column, 7);
    EXPECT_EQ(index, 11);

    // A document type with declarations of its own: entities that expand
    // to a great deal, or that point at a file, are never taken.
    QTemporaryDir own;
    ASSERT_TRUE(own.isValid());
    const std::string secret = own.path().toStdString() + "/secret.txt";
    std::ofstream(secret) << "secret";
    const std::wstring file(secret.begin(), secret.end());
    const std::wstring refused[] = {
        L"<!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><x>&b;</x>",
        L"<!DOCTYPE x [<!ENTITY f SYSTEM \"" + file + L"\">]><x>&f;</x>",
        L"<!DOCTYPE x [<!ENTITY % p SYSTEM \"" + file + L"\"> %p;]><x/>",
    };
    for (const std::wstring& text : refused) {
        Log log;
        XMLParser guarded;
        guarded.AddHandler(L"x", new Recorder(log));
        EXPECT_FALSE(guarded.ParseBuffer(text)) << Narrow(text);
        EXPECT_TRUE(log.events.empty()) << Narrow(text);
        ASSERT_TRUE(guarded.GetParseError(message, index, line, column));
        EXPECT_NE(message.find(L"document type"), std::wstring::npos) << Narrow(message);
    }
    std::remove(secret.c_str());

    // Nesting: the limit itself parses, one more level is refused, and the
    // handlers of the refused element are never called.
    for (int depth : {XMLParser::kMaxDepth, XMLParser::kMaxDepth + 1}) {
        std::wstring text;
        for (int i = 0; i < depth; ++i)
            text += L"<x>";
        for (int i = 0; i < depth; ++i)
            text += L"</x>";
        Log log;
        XMLParser deep;
        deep.AddHandler(L"x", new Recorder(log));
        EXPECT_EQ(deep.ParseBuffer(text), depth == XMLParser::kMaxDepth) << depth;
        const size_t starts = std::count_if(log.events.begin(), log.events.end(),
                                            [](const std::wstring& e) { return e == L"<x"; });
        EXPECT_EQ(starts, static_cast<size_t>(std::min(depth, XMLParser::kMaxDepth))) << depth;
    }
}

// Wide text in and out of expat's UTF-8: pairs joined, lone halves and
// values past Unicode replaced.
TEST(XMLParser, TextConversions) {
    const std::wstring mixed = {L'a', 0xD835, 0xDC65, 0xDC00, L'b', 0xD800, static_cast<wchar_t>(0x110000), 0x4E00};
    EXPECT_EQ(JoinSurrogates(mixed), (std::wstring{L'a', 0x1D465, 0xFFFD, L'b', 0xFFFD, 0xFFFD, 0x4E00}));
    EXPECT_EQ(wstringToXmlparser(mixed.c_str()),
              "a\xF0\x9D\x91\xA5\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD\xE4\xB8\x80");
    EXPECT_EQ(xmlCharToWstring("a\xF0\x9D\x91\xA5\xC3\xA9"), (std::wstring{L'a', 0x1D465, 0xE9}));
    EXPECT_EQ(xmlLCharToWstring(nullptr), L"");
    EXPECT_EQ(wstringToXmlparser(nullptr), "");
}

}  // namespace xml_parser_test
