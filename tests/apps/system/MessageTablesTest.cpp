// The translated message tables against the English one. Their sources,
// system/messages/<language>.txt, hold every English number: translated, or
// "=" to keep the English text (a command, variable, function or unit name).
// A translation keeps what the English text's callers and readers rely on:
// its format conversions, its line breaks, its calculator symbols and the
// blank at its end that a joined value follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "core/CalculatorCharset.h"
#include "system/Messages.h"
#include "support/SourceRoot.h"
#include "toolkit/kit/KitFontData.h"

namespace message_tables_test {

namespace fs = std::filesystem;

struct Language {
    const char* source;
    const MessageTable* table;
};

const Language kLanguages[] = {{"french", &FranceMessageData},
                               {"german", &GermanMessageData},
                               {"spanish", &SpanishMessageData},
                               {"finnish", &FinnishMessageData}};

// Number -> source text ("=" for a text kept as in English).
std::map<int, std::string> ReadSource(const fs::path& path) {
    std::map<int, std::string> texts;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const size_t tab = line.find('\t');
        int n = -1;
        if (tab != std::string::npos && std::sscanf(line.c_str(), "%d", &n) == 1)
            texts[n] = line.substr(tab + 1);
    }
    return texts;
}

// What a text is read for, character by character: printf conversions, line
// breaks, line feeds, and two-byte characters. A break after a hyphen only
// wraps a word, which a translation may leave whole.
struct Shape {
    std::vector<std::string> conversions;
    int breaks = 0;
    int hyphenBreaks = 0;
    int feeds = 0;
    std::map<unsigned, int> symbols;
};

Shape ShapeOf(const char* s) {
    Shape shape;
    for (const char* p = s; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (IsLeadByte(c) && p[1]) {
            ++shape.symbols[(c << 8) | static_cast<unsigned char>(p[1])];
            ++p;
        } else if (c == '\r') {
            ++(p > s && p[-1] == '-' ? shape.hyphenBreaks : shape.breaks);
        } else if (c == '\n') {
            ++shape.feeds;
        } else if (c == '%') {
            // "%d", "%-8.3f" and the like; "I%" and "100% " are no conversions.
            const char* q = p + 1;
            while (*q && std::string("-+#0123456789.").find(*q) != std::string::npos)
                ++q;
            if (*q && std::string("diufFeEgGxXsc").find(*q) != std::string::npos) {
                shape.conversions.emplace_back(p, q + 1);
                p = q;
            }
        }
    }
    return shape;
}

// "" when the translation keeps the English text's shape, else what it lost.
std::string TranslationFault(const char* english, const char* translated) {
    const Shape e = ShapeOf(english), t = ShapeOf(translated);
    if (e.conversions != t.conversions)
        return "its format conversions differ";
    if (t.breaks + t.hyphenBreaks < e.breaks)
        return "a line break is lost";
    if (t.feeds < e.feeds)
        return "a line feed is lost";
    const size_t el = std::strlen(english), tl = std::strlen(translated);
    if (el && english[el - 1] == ' ' && (!tl || translated[tl - 1] != ' '))
        return "the blank at its end is lost";
    for (const auto& [code, count] : e.symbols) {
        const auto it = t.symbols.find(code);
        if (it == t.symbols.end() || it->second < count) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "%04X", code);
            return std::string("the character ") + hex + " is lost";
        }
    }
    return "";
}

// The check itself tells the faults the tables had from a sound translation.
TEST(MessageTables, TheShapeCheckFindsWhatATranslationLost) {
    const struct {
        const char* english;
        const char* translated;
        bool sound;
    } cases[] = {
        {"Did not converge.\rDo you wish to continue the calculation?", "Keine Konvergenz.", false},
        {"Did not converge.\rDo you wish to continue the calculation?", "Ei suppene.\rJatketaanko laskentaa?", true},
        {"N must be \xEE\x12 255 for depreciation.", "N muss sein: ", false},
        {"N must be \xEE\x12 255 for depreciation.", "N doit \xED\x0Atre \xEE\x12 255 pour la d\xED\x0Apr\xED\x0A" "ciation.",
         true},
        {"Value must be between %f and %f", "Wert zwischen %f und %d", false},
        {"%d entries", "%d Eintr\xED\x05ge", true},
        {"I% must be > -100", "I% doit \xED\x0Atre > -100", true},
        {"Spread-\rsheet", "Tableur", true},  // a word wrap, not a line
        {"Picture\rPlot", "Bild-\rgrafik", true},
        {"Continue?\r\nNow", "Fortfahren?\rJetzt", false},
        {"Assigned to: ", "Belegt mit:", false},
        {"Assigned to: ", "Belegt mit: ", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TranslationFault(c.english, c.translated).empty(), c.sound) << c.translated;
}

// Every number of the English table is translated or kept as a name in each
// language, no language has a number English lacks, and the generated table
// is the source's: a text where the source translates, none where it keeps
// the English.
TEST(MessageTables, EveryEnglishNumberIsTranslatedOrKeptAsAName) {
    std::error_code ec;
    const fs::path root = testSourceRoot();
    ASSERT_TRUE(fs::is_directory(root / "system" / "messages", ec)) << "the sources are gone: " << root;
    for (const Language& language : kLanguages) {
        const auto source = ReadSource(root / "system" / "messages" / (std::string(language.source) + ".txt"));
        ASSERT_FALSE(source.empty()) << language.source;
        std::vector<int> missing, stray, stale;
        for (int n = 0; n < kMessageCount; ++n) {
            const auto it = source.find(n);
            if (it == source.end()) {
                if (EnglishMessageData[n])
                    missing.push_back(n);
                continue;
            }
            if (!EnglishMessageData[n])
                stray.push_back(n);
            if ((it->second == "=") != ((*language.table)[n] == nullptr))
                stale.push_back(n);
        }
        auto list = [](const std::vector<int>& numbers) {
            std::ostringstream s;
            s << numbers.size() << ":";
            for (size_t i = 0; i < numbers.size() && i < 20; ++i)
                s << " " << numbers[i];
            return s.str();
        };
        EXPECT_TRUE(missing.empty()) << language.source << " neither translates nor keeps " << list(missing);
        EXPECT_TRUE(stray.empty()) << language.source << " has numbers without an English text, " << list(stray);
        EXPECT_TRUE(stale.empty()) << language.source << " table is not generated from its source (tools/msggen), "
                                   << list(stale);
    }
}

TEST(MessageTables, TranslationsKeepConversionsBreaksAndSymbols) {
    for (const Language& language : kLanguages)
        for (int n = 0; n < kMessageCount; ++n) {
            const char* english = EnglishMessageData[n];
            const char* translated = (*language.table)[n];
            if (english && translated) {
                const std::string fault = TranslationFault(english, translated);
                EXPECT_EQ(fault, "") << language.source << " " << n;
            }
        }
}

// The marks a reader of the English text relies on, which no language
// writes otherwise: the wizard's ">>" and "<<", a value's ":" and "=", a
// percent sign, brackets. (The calculator's own characters, the ellipsis
// among them, are held by the shape check.)
// A plural's brackets, "Item(s)", are part of the word, which a
// translation may write otherwise.
std::string WithoutPlurals(std::string s) {
    for (size_t open = s.find('('); open != std::string::npos; open = s.find('(', open + 1)) {
        const size_t close = s.find(')', open);
        const bool word = open > 0 && std::isalpha(static_cast<unsigned char>(s[open - 1])) && close != std::string::npos &&
                          close - open >= 2 && close - open <= 4 &&
                          std::all_of(s.begin() + open + 1, s.begin() + close, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '-'; });
        if (word) s.erase(open, close - open + 1);
    }
    return s;
}

std::string LostPunctuation(const char* english, const char* translated) {
    const std::string e = WithoutPlurals(english), t = WithoutPlurals(translated);
    for (const char* mark : {">>", "<<", ":", "=", "%", "(", ")", "[", "]", "{", "}"}) {
        auto count = [mark](const std::string& s) {
            int n = 0;
            for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at + std::strlen(mark))) {
                // The second byte of a calculator character is no mark.
                if (at > 0 && IsLeadByte(static_cast<unsigned char>(s[at - 1]))) continue;
                ++n;
            }
            return n;
        };
        if (count(t) < count(e)) return std::string("\"") + mark + "\" is lost";
    }
    return "";
}

TEST(MessageTables, TranslationsKeepTheEnglishPunctuation) {
    const struct {
        const char* english;
        const char* translated;
        bool sound;
    } cases[] = {
        {"Next >>", "Siguiente", false},
        {"Next >>", "Seuraava >>", true},
        {"<< Back", "<< Atr\xED\x01s", true},
        {"Assigned to: ", "Affect\xED\x0A" "e \xED\x01 : ", true},
        {"Value (0 \xEE\x12 Area \xEE\x12 1)", "Wert 0 \xEE\x12 Fl\xED\x05" "che \xEE\x12 1", false},
        {"100% Stacked", "Empil\xED\x0A 100%", true},
        {"x=", "x", false},
        {"No Item(s) Checked", "Kein Element markiert", true},
        {"Calc (x)", "Laske x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LostPunctuation(c.english, c.translated).empty(), c.sound) << c.translated;
    for (const Language& language : kLanguages)
        for (int n = 0; n < kMessageCount; ++n) {
            const char* english = EnglishMessageData[n];
            const char* translated = (*language.table)[n];
            if (english && translated) {
                EXPECT_EQ(LostPunctuation(english, translated), "") << language.source << " " << n;
            }
        }
}

// Whether the chain of fonts starting at font has a glyph with ink for code:
// a character it lacks is drawn as the box.
bool HasGlyph(const KitFont* font, unsigned code) {
    if (code == ' ') return true;
    for (const KitFont* f = font; f; f = f->next) {
        if (code < f->first || code > f->last) continue;
        const unsigned at = code - f->first;
        const unsigned left = f->offsets[at], right = f->offsets[at + 1];
        for (unsigned row = 0; row < f->height; ++row)
            for (unsigned x = left; x < right; ++x)
                if (f->glyphs[row * f->lineBytes + x / 8] & (0x80 >> (x % 8))) return true;
        return false;
    }
    return false;
}

// Every character of every message, in each language, can be drawn by each
// of the screen's text fonts: the small font of the periodic table's legend
// drew the accented letters as boxes.
TEST(MessageTables, EveryCharacterOfEveryMessageHasAGlyphInEachFont) {
    const struct {
        const char* name;
        const KitFont* font;
    } fonts[] = {{"basic", &basic_font}, {"bold", &bold_font}, {"extra bold", &extra_bold}, {"small", &basic_font_mini}};
    const MessageTable* tables[] = {&EnglishMessageData, &FranceMessageData, &GermanMessageData, &SpanishMessageData,
                                    &FinnishMessageData};
    std::map<unsigned, int> used;  // code -> a message that shows it
    for (const MessageTable* table : tables)
        for (int n = 0; n < kMessageCount; ++n)
            for (const char* p = (*table)[n]; p && *p; ++p) {
                const auto c = static_cast<unsigned char>(*p);
                if (IsLeadByte(c) && p[1]) {
                    used.emplace((c << 8) | static_cast<unsigned char>(p[1]), n);
                    ++p;
                } else if (c >= 0x20 && c < 0x7F) {
                    used.emplace(c, n);
                }
            }
    for (const auto& f : fonts) {
        std::string missing;
        for (const auto& [code, n] : used)
            // The program's symbol (message 39) stands only on the frame
            // menu's button, in the basic font.
            if (!HasGlyph(f.font, code) && !(code == 0xEEA0 && f.font == &basic_font_mini)) {
                char hex[24];
                std::snprintf(hex, sizeof hex, " %04X (%d)", code, n);
                missing += hex;
            }
        EXPECT_EQ(missing, "") << "the " << f.name << " font draws these characters of messages as boxes";
    }
}

} // namespace message_tables_test
