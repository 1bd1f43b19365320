// Generates the message tables of the translated languages from their
// readable sources, system/messages/<language>.txt, into
// system/Messages<Language>.cpp.
//   msggen <source-tree>            writes the tables
//   msggen <source-tree> --check    compares them, lists untranslated texts
//   msggen <source-tree> --missing  prints every untranslated English text
//                                   as source lines, ready to translate
// Run by hand after editing a source; the output is committed.
//
// A source holds one message a line: its number, a tab and the text in
// UTF-8. "\r" is the line-break byte, "\n" the line-feed byte that may follow
// it, "\\" a backslash, "{EE8F}" the
// calculator character of that code; any other character becomes the
// calculator character that stands for it. A text of "=" alone keeps the
// English text. Lines starting with "#" and empty lines are skipped.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/CalculatorCharset.h"
#include "system/Messages.h"

namespace {

struct Language {
    const char* source;  // file name in system/messages/
    const char* output;  // system/<output>.cpp
    const char* table;
};

constexpr Language kLanguages[] = {
    {"french", "MessagesFrench", "FranceMessageData"},
    {"german", "MessagesGerman", "GermanMessageData"},
    {"spanish", "MessagesSpanish", "SpanishMessageData"},
    {"finnish", "MessagesFinnish", "FinnishMessageData"},
};

struct Source {
    std::map<int, std::string> texts;  // calculator bytes
    std::map<int, bool> keepsEnglish;
    int errors = 0;
};

bool readUtf8(const std::string& s, size_t& i, unsigned& ucs) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size())
        return false;
    ucs = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80)
            return false;
        ucs = (ucs << 6) | (c & 0x3F);
    }
    i += extra + 1;
    return true;
}

void putCode(std::string& out, unsigned code) {
    if (code > 0xFF)
        out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
}

// The text in calculator bytes; false with a message on a bad character.
bool convert(const std::string& text, std::string& out, const char* where) {
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '\\' && i + 1 < text.size() &&
            (text[i + 1] == 'r' || text[i + 1] == 'n' || text[i + 1] == '\\')) {
            out += text[i + 1] == 'r' ? '\r' : text[i + 1] == 'n' ? '\n' : '\\';
            i += 2;
            continue;
        }
        if (text[i] == '{' && i + 5 < text.size() && text[i + 5] == '}') {
            unsigned code = 0;
            if (std::sscanf(text.substr(i + 1, 4).c_str(), "%4X", &code) == 1 && code >= 0xEC00 && code <= 0xEEFF) {
                putCode(out, code);
                i += 6;
                continue;
            }
        }
        unsigned ucs = 0;
        if (!readUtf8(text, i, ucs)) {
            std::fprintf(stderr, "%s: not UTF-8\n", where);
            return false;
        }
        const unsigned code = UnicodeToCalculatorChar(ucs);
        if (code == 0) {
            std::fprintf(stderr, "%s: U+%04X has no calculator character\n", where, ucs);
            return false;
        }
        putCode(out, code);
    }
    return true;
}

Source readSource(const std::string& path) {
    Source src;
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
        ++src.errors;
        return src;
    }
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::string where = path + ":" + std::to_string(lineNo);
        const size_t tab = line.find('\t');
        int n = -1;
        if (tab == std::string::npos || std::sscanf(line.c_str(), "%d", &n) != 1 || n < 0 || n >= kMessageCount) {
            std::fprintf(stderr, "%s: expected a message number and a tab\n", where.c_str());
            ++src.errors;
            continue;
        }
        if (src.texts.count(n) || src.keepsEnglish.count(n)) {
            std::fprintf(stderr, "%s: message %d given twice\n", where.c_str(), n);
            ++src.errors;
            continue;
        }
        if (!EnglishMessageData[n])
            std::fprintf(stderr, "%s: message %d has no English text\n", where.c_str(), n);
        const std::string text = line.substr(tab + 1);
        if (text == "=") {
            src.keepsEnglish[n] = true;
            continue;
        }
        std::string bytes;
        if (!convert(text, bytes, where.c_str())) {
            ++src.errors;
            continue;
        }
        src.texts[n] = bytes;
    }
    return src;
}

std::string cLiteral(const std::string& bytes) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    bool afterHex = false;
    bool afterLead = false;  // a second byte 0x0A is a letter, not a line feed
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        const bool second = afterLead;
        afterLead = !second && c >= 0xEC && c <= 0xEE;
        if (afterHex && std::isxdigit(c))
            out += "\" \"";
        afterHex = false;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n' && !second) {
            out += "\\n";
        } else if (c < 0x20 || c >= 0x7F) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
            afterHex = true;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string generate(const Language& lang, const Source& src) {
    std::ostringstream out;
    out << "// Generated by tools/msggen from system/messages/" << lang.source << ".txt; do not edit.\n";
    out << "#include \"system/MessageTable.h\"\n\n";
    if (src.texts.empty()) {
        out << "const MessageTable " << lang.table << "{};\n";
        return out.str();
    }
    // Each table's texts have a name of their own: the tables may share one
    // unity translation unit.
    const std::string texts = std::string("k") + lang.output;
    out << "namespace {\n\nconstexpr MessageText " << texts << "[] = {\n";
    for (const auto& [n, bytes] : src.texts)
        out << "    {" << n << ", " << cLiteral(bytes) << "},\n";
    out << "};\n\n} // namespace\n\n";
    out << "const MessageTable " << lang.table << " = buildMessageTable(" << texts << ");\n";
    return out.str();
}

// A calculator text written back as a source text.
std::string sourceText(const char* bytes) {
    std::string out;
    for (const char* p = bytes; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '\r' || c == '\n' || c == '\\') {
            out += c == '\r' ? "\\r" : c == '\n' ? "\\n" : "\\\\";
            continue;
        }
        unsigned code = c;
        if (c >= 0xEC && c <= 0xEE && p[1])
            code = (c << 8) | static_cast<unsigned char>(*++p);
        const unsigned ucs = code < 0x80 ? code : CalculatorCharToUnicode(code);
        if (ucs == 0 || UnicodeToCalculatorChar(ucs) != code) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "{%04X}", code);
            out += hex;
        } else if (ucs < 0x80) {
            out += static_cast<char>(ucs);
        } else if (ucs < 0x800) {
            out += static_cast<char>(0xC0 | (ucs >> 6));
            out += static_cast<char>(0x80 | (ucs & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (ucs >> 12));
            out += static_cast<char>(0x80 | ((ucs >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (ucs & 0x3F));
        }
    }
    return out;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: msggen <source-tree> [--check]\n");
        return 2;
    }
    const std::string root = argv[1];
    const bool check = argc > 2 && std::string(argv[2]) == "--check";
    const bool missing = argc > 2 && std::string(argv[2]) == "--missing";
    int status = 0;
    for (const Language& lang : kLanguages) {
        const Source src = readSource(root + "/system/messages/" + lang.source + ".txt");
        if (src.errors) {
            status = 1;
            continue;
        }
        if (missing) {
            std::printf("# %s\n", lang.source);
            for (int n = 0; n < kMessageCount; ++n)
                if (EnglishMessageData[n] && !src.texts.count(n) && !src.keepsEnglish.count(n))
                    std::printf("%d\t%s\n", n, sourceText(EnglishMessageData[n]).c_str());
            continue;
        }
        const std::string path = root + "/system/" + lang.output + ".cpp";
        const std::string text = generate(lang, src);
        if (check) {
            if (readFile(path) != text) {
                std::fprintf(stderr, "%s: out of date\n", path.c_str());
                status = 1;
            }
            int missing = 0;
            for (int n = 0; n < kMessageCount; ++n)
                if (EnglishMessageData[n] && !src.texts.count(n) && !src.keepsEnglish.count(n)) {
                    if (missing++ < 20)
                        std::printf("%s: %d\t%s\n", lang.source, n, EnglishMessageData[n]);
                }
            std::printf("%s: %zu translated, %zu as in English, %d untranslated\n", lang.source, src.texts.size(),
                        src.keepsEnglish.size(), missing);
            continue;
        }
        std::ofstream out(path, std::ios::binary);
        out << text;
        if (!out) {
            std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
            status = 1;
        }
    }
    return status;
}
