// Formatted text for rich-text output: a calculator text with format
// markers cut into runs. The whole text starts as one plain run; each
// registered pattern cuts the plain runs where it occurs. Bold stretches
// are marked 0xEF 0x01 (on) and 0xEF 0x02 (off).
#pragma once

#include <string>
#include <vector>

// Kinds of runs.
enum FormatKind : int {
    FormatPlain = 0,
    FormatSubscript = 1,
    FormatSuperscript = 2,
    FormatMidscript = 3,
    FormatSymbol = 4,
    FormatParagraph = 6,
    FormatBoldOn = 7,
    FormatBoldOff = 8,
};

struct FormatData {
    int kind = FormatPlain;
    std::string text; // the calculator's character set
};

class StringFormatSplitter {
public:
    StringFormatSplitter();
    // A marker that becomes a run of its own kind.
    void Register(const std::string& marker, int kind);
    std::vector<FormatData> SplitStringToFormats(const std::string& text) const;

private:
    struct Pattern {
        std::string marker;
        int kind;
    };
    std::vector<Pattern> patterns;
};
