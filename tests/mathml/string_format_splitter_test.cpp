#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "mathml/StringFormatSplitter.h"

namespace string_format_splitter_test {

using Runs = std::vector<std::pair<int, std::string>>;

Runs Split(const std::string& text) {
    Runs out;
    for (const FormatData& run : StringFormatSplitter().SplitStringToFormats(text))
        out.emplace_back(run.kind, run.text);
    return out;
}

// Rich-text output: a raised 2 must come out raised, a marker byte inside
// another character must not start a run, and no empty plain run appears.
TEST(StringFormatSplitter, TextsBecomeRuns) {
    const struct {
        std::string text;
        Runs runs;
    } cases[] = {
        {"", {}},
        {"abc", {{FORMAT_PLAIN, "abc"}}},
        {"x\xED\xF2", {{FORMAT_PLAIN, "x"}, {FORMAT_SUPERSCRIPT, "2"}}},
        {"\xED\xF2\xED\xF3", {{FORMAT_SUPERSCRIPT, "2"}, {FORMAT_SUPERSCRIPT, "3"}}},
        {"\xEE\x9F", {{FORMAT_PLAIN, "\xD7" "10"}, {FORMAT_SUPERSCRIPT, "x"}}},
        {"\xEF\x01" "abc\xEF\x02", {{FORMAT_BOLD_START, ""}, {FORMAT_PLAIN, "abc"}, {FORMAT_BOLD_END, ""}}},
        {"\xEE\x04", {{FORMAT_SYMBOL, "p"}}},
        {"\xEC\xE0\xEC\xEB", {{FORMAT_MIDSCRIPT, "0"}, {FORMAT_MIDSCRIPT, "-"}}},
        {"a\xEC\xFC", {{FORMAT_PLAIN, "a"}, {FORMAT_SUBSCRIPT, "-1"}}},
        {"\xED\xE3\xED\xE8", {{FORMAT_SUPERSCRIPT, "'''"}, {FORMAT_SUBSCRIPT, "i"}}},
        {"\xEE\x08", {{FORMAT_SUPERSCRIPT, "T"}}},
        {"\xEE\x7B\xEE\x99", {{FORMAT_PLAIN, "(lock)"}, {FORMAT_PLAIN, "(Bell)"}}},
        {"2\xEE\x01+\xED\xFD", {{FORMAT_PLAIN, "2"}, {FORMAT_PLAIN, "i"}, {FORMAT_PLAIN, "+"}, {FORMAT_SUPERSCRIPT, "x"}}},
        // ED EC is one character: the E0 after it does not make EC E0.
        {"\xED\xEC\xE0", {{FORMAT_PLAIN, "\xED\xEC\xE0"}}},
        {"\xED\xEC\xEC\xE0", {{FORMAT_PLAIN, "\xED\xEC"}, {FORMAT_MIDSCRIPT, "0"}}},
        {"\xEE\xED\xF2", {{FORMAT_PLAIN, "\xEE\xED\xF2"}}},
        {"\xEE", {{FORMAT_PLAIN, "\xEE"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Split(c.text), c.runs) << c.text;
}

// The table holds its entries in ascending byte order (EC before EF), and
// only EE 9F has two runs.
TEST(StringFormatSplitter, PatternTable) {
    const StringFormatSplitter splitter;
    const auto& patterns = splitter.Patterns();
    ASSERT_FALSE(patterns.empty());
    EXPECT_EQ(patterns.begin()->first, "\xEC\xE0");
    EXPECT_EQ(patterns.rbegin()->first, "\xEF\x02");
    size_t runs = 0;
    for (const auto& [pattern, replacement] : patterns) {
        EXPECT_EQ(pattern.size(), 2u);
        EXPECT_EQ(replacement.size(), pattern == "\xEE\x9F" ? 2u : 1u) << std::hex << (pattern[1] & 0xFF);
        runs += replacement.size();
    }
    EXPECT_EQ(patterns.size(), 70u);
    EXPECT_EQ(runs, 71u);
}

TEST(SpliceMatchesInPlaintext, OnlyPlainRunsAreSearched) {
    const FormatRuns runs{{FORMAT_PLAIN, "a--b"}, {FORMAT_SUBSCRIPT, "--"}, {FORMAT_PLAIN, "--"}};
    const FormatRuns replacement{{FORMAT_BOLD_START, ""}};
    Runs got;
    for (const FormatData& r : SpliceMatchesInPlaintext(runs, "--", replacement))
        got.emplace_back(r.kind, r.text);
    const Runs want{{FORMAT_PLAIN, "a"}, {FORMAT_BOLD_START, ""}, {FORMAT_PLAIN, "b"}, {FORMAT_SUBSCRIPT, "--"},
                    {FORMAT_BOLD_START, ""}};
    EXPECT_EQ(got, want);
}

}  // namespace string_format_splitter_test
