// The translated message tables against the English one. Their sources,
// system/messages/<language>.txt, hold every English number: translated, or
// "=" to keep the English text (a command, variable, function or unit name).
// A translation keeps what the English text's callers and readers rely on:
// its format conversions, its line breaks, its calculator symbols and the
// blank at its end that a joined value follows.
#include <gtest/gtest.h>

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

} // namespace message_tables_test
