// Every message number the calculator's windows ask for has its English
// text: a label, title or menu item whose number is missing shows nothing.
// The numbers are read from the sources as the code names them: the
// message calls, the menu description rows, and the file's own helpers
// that hand a number on to either. Numbers the other languages do not
// translate are reported (the English shows for them), not failed.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "system/Messages.h"
#include "support/SourceRoot.h"

namespace message_numbers_test {

namespace fs = std::filesystem;

// The folders whose code shows texts on the calculator's screen.
const char* const kFolders[] = {"apps", "mathedit", "runtime", "toolkit"};

// The source tree the program was built from, when it is still there.
fs::path SourceRoot() {
    std::error_code ec;
    const fs::path p = testSourceRoot();
    if (fs::exists(p / "system" / "Messages.cpp", ec) && fs::is_directory(p / "apps", ec))
        return p;
    return {};
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool IdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

size_t SkipSpace(const std::string& s, size_t i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    return i;
}

// The identifier that ends just before position end ("" when none).
std::string IdentBefore(const std::string& s, size_t end) {
    size_t b = end;
    while (b > 0 && IdentChar(s[b - 1]))
        --b;
    return b < end && !std::isdigit(static_cast<unsigned char>(s[b])) ? s.substr(b, end - b) : "";
}

// An identifier starting at i (advanced past it), or "".
std::string IdentAt(const std::string& s, size_t& i) {
    const size_t b = i;
    while (i < s.size() && IdentChar(s[i]))
        ++i;
    return s.substr(b, i - b);
}

// A decimal number at i followed by "," or ")" (advanced past the digits);
// -1 when there is none.
long NumberArgument(const std::string& s, size_t& i) {
    i = SkipSpace(s, i);
    const size_t b = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i;
    if (i == b || i - b > 6)
        return -1;
    size_t after = i;
    if (after < s.size() && (s[after] == 'u' || s[after] == 'U'))
        ++after;
    after = SkipSpace(s, after);
    return after < s.size() && (s[after] == ',' || s[after] == ')') ? std::stol(s.substr(b, i - b)) : -1;
}

// The helpers a file defines that pass their first parameter, a plain
// integer, on as a message number: "Name(int message, ...) { ... GetLang(
// message) ... }" or "{nullptr, message, ...}" (a menu row).
std::set<std::string> MessageHelpers(const std::string& s) {
    static const std::set<std::string> kIntegerWords = {"int", "unsigned", "short", "long", "uint32_t", "uint16_t",
                                                         "int32_t", "const"};
    std::set<std::string> helpers;
    for (size_t open = s.find('('); open != std::string::npos; open = s.find('(', open + 1)) {
        const std::string name = IdentBefore(s, open);
        if (name.empty())
            continue;
        size_t i = SkipSpace(s, open + 1);
        int words = 0;
        std::string param;
        for (;;) {
            std::string word = IdentAt(s, i);
            if (word.empty())
                break;
            i = SkipSpace(s, i);
            if (kIntegerWords.count(word)) {
                words += word != "const";
                continue;
            }
            param = word;
            break;
        }
        if (!words || param.empty() || i >= s.size() || (s[i] != ',' && s[i] != ')' && s[i] != '='))
            continue;
        // A definition: its body opens before any ";".
        const size_t brace = s.find('{', i), semicolon = s.find(';', i);
        if (brace == std::string::npos || (semicolon != std::string::npos && semicolon < brace))
            continue;
        const std::string body = s.substr(brace, 400);
        for (const std::string& use : {"GetLang(" + param + ")", "GetLangText(" + param + ")", "nullptr, " + param})
            if (body.find(use) != std::string::npos)
                helpers.insert(name);
    }
    return helpers;
}

struct Source {
    fs::path path;
    std::string text;
    std::set<std::string> helpers;
};

// Message number -> the files that ask for it.
std::map<long, std::set<std::string>> UsedNumbers(const fs::path& root) {
    std::vector<Source> sources;
    for (const char* folder : kFolders)
        for (const auto& e : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) {
                Source src{e.path(), Read(e.path()), {}};
                src.helpers = MessageHelpers(src.text);
                sources.push_back(std::move(src));
            }
        }
    // A helper reaches the files that include the header named after the
    // file that defines it.
    std::map<std::string, std::set<std::string>> helpersOfHeader;
    for (const Source& src : sources)
        if (!src.helpers.empty())
            helpersOfHeader[src.path.stem().string() + ".h"].insert(src.helpers.begin(), src.helpers.end());
    std::map<long, std::set<std::string>> used;
    for (const Source& src : sources) {
        std::set<std::string> callers = {"GetLang", "GetLangText"};
        callers.insert(src.helpers.begin(), src.helpers.end());
        for (const auto& [header, helpers] : helpersOfHeader)
            if (src.text.find("/" + header + "\"") != std::string::npos)
                callers.insert(helpers.begin(), helpers.end());
        const std::string& s = src.text;
        const std::string where = fs::relative(src.path, root).string();
        for (size_t open = s.find('('); open != std::string::npos; open = s.find('(', open + 1)) {
            if (!callers.count(IdentBefore(s, open)))
                continue;
            size_t i = open + 1;
            if (const long n = NumberArgument(s, i); n >= 0)
                used[n].insert(where);
        }
        // Menu rows with a message number for their text.
        for (size_t row = s.find("{nullptr,"); row != std::string::npos; row = s.find("{nullptr,", row + 1)) {
            size_t i = row + 9;
            const long n = NumberArgument(s, i);
            if (n >= 0 && s.compare(SkipSpace(s, i + 1), 14, "KitMenuIdStyle") == 0)
                used[n].insert(where);
        }
    }
    return used;
}

TEST(MessageNumbers, EveryNumberTheWindowsUseHasItsEnglishText) {
    const fs::path root = SourceRoot();
    ASSERT_FALSE(root.empty()) << "the source tree it was built from is gone: " << testSourceRoot();
    const auto used = UsedNumbers(root);
    // The scan sees the call forms and the menu rows the windows use.
    for (long known : {155L, 135L, 2769L})
        EXPECT_TRUE(used.count(known)) << known << " not found in the sources";

    for (const auto& [n, files] : used) {
        if (n >= 8000 && n < 9000)
            continue;  // the add-ins' own texts
        const char* text = n < kMessageCount ? EnglishMessageData[n] : nullptr;
        EXPECT_TRUE(text && *text) << "message " << n << " has no English text; used in " << *files.begin();
    }

    const struct {
        const char* name;
        const MessageTable* table;
    } languages[] = {{"French", &FranceMessageData},
                     {"German", &GermanMessageData},
                     {"Spanish", &SpanishMessageData},
                     {"Finnish", &FinnishMessageData}};
    for (const auto& language : languages) {
        int untranslated = 0;
        for (const auto& [n, files] : used)
            if (n < kMessageCount && EnglishMessageData[n] && !(*language.table)[n])
                ++untranslated;
        std::printf("%s: %d of the message numbers used show in English\n", language.name, untranslated);
    }
}

} // namespace message_numbers_test
