/*
 * Cuts a calculator text into formatted runs, using a table from byte patterns to the runs shown
 * in their place. The constructor fills the table through AddFormat; SplitStringToFormats then
 * feeds the runs left by one splice into the next. Since only plain runs are searched, a piece
 * that has become raised or lowered is final, while plain replacement text is searched again by
 * the patterns that follow.
 */
#include "mathml/StringFormatSplitter.h"

namespace {

bool startsTwoByteCharacter(unsigned char b) { return b >= 0xEC && b <= 0xEE; }

std::string patternOf(unsigned first, unsigned second) {
    // Braces make a string of these two bytes; parentheses would select the constructor taking a
    // count and a character.
    return std::string{static_cast<char>(first), static_cast<char>(second)};
}

// Where pattern next starts at a character boundary at or after from (a
// boundary itself), or npos.
size_t findWhole(const std::string& text, const std::string& pattern, size_t from) {
    for (size_t i = from; i + pattern.size() <= text.size();) {
        if (text.compare(i, pattern.size(), pattern) == 0)
            return i;
        // A two-byte character is stepped over whole: in EC EE 04, the search for EE 04 goes from
        // index 0 to 2 and finds nothing.
        i += startsTwoByteCharacter(static_cast<unsigned char>(text[i])) ? 2 : 1;
    }
    return std::string::npos;
}

}  // namespace

FormatRuns SpliceMatchesInPlaintext(const FormatRuns& runs, const std::string& pattern,
                                    const FormatRuns& replacement) {
    FormatRuns out;
    for (const FormatData& run : runs) {
        // An empty pattern would match at from without moving it on, so the loop below would not
        // end.
        if (run.kind != FORMAT_PLAIN || pattern.empty()) {
            out.push_back(run);
            continue;
        }
        size_t from = 0;
        for (size_t at; (at = findWhole(run.text, pattern, from)) != std::string::npos;) {
            if (at > from)
                out.push_back({FORMAT_PLAIN, run.text.substr(from, at - from)});
            out.insert(out.end(), replacement.begin(), replacement.end());
            from = at + pattern.size();
        }
        if (from < run.text.size())
            out.push_back({FORMAT_PLAIN, run.text.substr(from)});
    }
    return out;
}

StringFormatSplitter::StringFormatSplitter() {
    static const char* const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    AddFormat(patternOf(0xEF, 0x01), FORMAT_BOLD_START, "");
    AddFormat(patternOf(0xEF, 0x02), FORMAT_BOLD_END, "");
    for (unsigned d = 0; d < 10; ++d)
        AddFormat(patternOf(0xEC, 0xE0 + d), FORMAT_MIDSCRIPT, digits[d]);
    AddFormat(patternOf(0xEC, 0xEA), FORMAT_MIDSCRIPT, "+");
    AddFormat(patternOf(0xEC, 0xEB), FORMAT_MIDSCRIPT, "-");
    for (unsigned d = 0; d < 10; ++d)
        AddFormat(patternOf(0xEC, 0xF0 + d), FORMAT_SUBSCRIPT, digits[d]);
    const char* const lowered[] = {"+", "-", "-1", "m", "n"};
    // Trail bytes FA to FE continue after the digits' F0 to F9. An overlap would append a second
    // run to the earlier pattern, not replace its first.
    for (unsigned i = 0; i < 5; ++i)
        AddFormat(patternOf(0xEC, 0xFA + i), FORMAT_SUBSCRIPT, lowered[i]);
    const char* const primes[] = {"'", "''", "'''", "(", ")"};
    for (unsigned i = 0; i < 5; ++i)
        AddFormat(patternOf(0xED, 0xE1 + i), FORMAT_SUPERSCRIPT, primes[i]);
    const char* const indices[] = {"x", "y", "i", "j", "k"};
    for (unsigned i = 0; i < 5; ++i)
        AddFormat(patternOf(0xED, 0xE6 + i), FORMAT_SUBSCRIPT, indices[i]);
    for (unsigned d = 0; d < 10; ++d)
        AddFormat(patternOf(0xED, 0xF0 + d), FORMAT_SUPERSCRIPT, digits[d]);
    const char* const raised[] = {"+", "-", "-1", "x", "y"};
    for (unsigned i = 0; i < 5; ++i)
        AddFormat(patternOf(0xED, 0xFA + i), FORMAT_SUPERSCRIPT, raised[i]);
    AddFormat(patternOf(0xEE, 0x04), FORMAT_SYMBOL, "p");
    AddFormat(patternOf(0xEE, 0x07), FORMAT_SUPERSCRIPT, "r");
    AddFormat(patternOf(0xEE, 0x08), FORMAT_SUPERSCRIPT, "T");
    // Two calls with one pattern build a two-run replacement in call order: 2, EE 9F, 3 becomes
    // plain 2, plain D7 followed by 10, raised x, plain 3. The literal is split because the hex
    // escape would otherwise swallow the digits of 10.
    AddFormat(patternOf(0xEE, 0x9F), FORMAT_PLAIN, "\xD7" "10");
    AddFormat(patternOf(0xEE, 0x9F), FORMAT_SUPERSCRIPT, "x");
    static const struct {
        unsigned trail;
        const char* text;
    } plain[] = {
        {0x7B, "(lock)"}, {0x7C, "(open lock)"}, {0x97, "(up arrow)"}, {0x9C, "(CAP)"},
        {0xA0, "(QD Symbol)"}, {0xAD, "(4 Dots)"}, {0x99, "(Bell)"}, {0x0A, "n"},
        {0x01, "i"}, {0x02, "e"}, {0x03, "E"}, {0xAF, "j"},
    };
    for (const auto& p : plain)
        AddFormat(patternOf(0xEE, p.trail), FORMAT_PLAIN, p.text);
}

StringFormatSplitter::~StringFormatSplitter() = default;

void StringFormatSplitter::AddFormat(const std::string& pattern, _FormatType type, const std::string& text) {
    patterns[pattern].push_back({type, text});
}

FormatRuns StringFormatSplitter::SplitStringToFormats(const std::string& text) const {
    // An empty text ends as no runs at all, since the first splice emits nothing for it.
    FormatRuns runs{{FORMAT_PLAIN, text}};
    for (const auto& [pattern, replacement] : patterns)
        runs = SpliceMatchesInPlaintext(runs, pattern, replacement);
    return runs;
}
