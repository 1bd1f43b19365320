// Formatted text for rich-text output: a calculator text cut into runs of
// plain, raised, lowered, mid-size, symbol-font text and bold markers. The
// whole text starts as one plain run; each pattern of the table, in key
// order, cuts the plain runs where it occurs and puts its own runs there.
// Bold stretches are marked 0xEF 0x01 (start) and 0xEF 0x02 (end).
#pragma once

#include <vector>
#include <map>
#include <string>

// Kinds of runs (5 is not used).
enum _FormatType : int {
    FORMAT_PLAIN = 0,
    FORMAT_SUBSCRIPT = 1,
    FORMAT_SUPERSCRIPT = 2,
    FORMAT_MIDSCRIPT = 3,
    FORMAT_SYMBOL = 4,
    FORMAT_NEWLINE = 6,
    FORMAT_BOLD_START = 7,
    FORMAT_BOLD_END = 8,
};

struct FormatData {
    int kind = FORMAT_PLAIN;
    std::string text; // the calculator's character set
};

using FormatRuns = std::vector<FormatData>;

// The runs with every whole-character occurrence of pattern in their plain
// runs replaced by copies of replacement; other runs are kept. A pattern
// never matches from the second byte of a two-byte character, and no empty
// plain run is produced.
FormatRuns SpliceMatchesInPlaintext(const FormatRuns& runs, const std::string& pattern,
                                    const FormatRuns& replacement);

class StringFormatSplitter {
public:
    StringFormatSplitter();
    virtual ~StringFormatSplitter();

    // Appends the run (type, text) to the pattern's replacement.
    void AddFormat(const std::string& pattern, _FormatType type, const std::string& text);
    FormatRuns SplitStringToFormats(const std::string& text) const;

    const std::map<std::string, FormatRuns>& Patterns() const { return patterns; }

private:
    // std::string orders its bytes as unsigned, so EC.. come before EF..
    std::map<std::string, FormatRuns> patterns;
};
