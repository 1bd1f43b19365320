/*
 * Runs one line of text as one call: the first blank-separated token picks the registry entry, the
 * remaining tokens become its operands, and a line that cannot be run gives back text beginning
 * with "error". The hex and decimal helpers convert operands and results for the entries, and keep
 * no state between calls.
 */
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "ProbeInvoke.h"
#include "ProbeRegistry.h"

namespace probe {

namespace {
int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}
} // namespace

// Needs exactly two digits a byte: "3F" gives 3 << 4 | 15 = 63. A bad digit ends the loop with
// earlier bytes already written, so bytes counts only after true.
bool parseHexBytes(const std::string& text, unsigned char* bytes, size_t count) {
    if (text.size() != 2 * count)
        return false;
    for (size_t i = 0; i < count; ++i) {
        const int hi = hexDigitValue(text[2 * i]), lo = hexDigitValue(text[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        bytes[i] = static_cast<unsigned char>(hi << 4 | lo);
    }
    return true;
}

std::string hexOfBytes(const unsigned char* bytes, size_t count) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(2 * count);
    for (size_t i = 0; i < count; ++i) {
        s += digits[bytes[i] >> 4];
        s += digits[bytes[i] & 0xF];
    }
    return s;
}

bool parseDecimal(const std::string& text, long long lo, long long hi, long long& value) {
    if (text.empty())
        return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtoll leaves errno alone on success, so an old ERANGE would reject a good number.
    errno = 0;
    const long long v = std::strtoll(begin, &end, 10);
    // Only an optional sign and digits: strtoll alone would skip blanks.
    const bool digitsOnly = std::strspn(begin, "+-0123456789") == text.size();
    // The end check catches signs the span lets through: "5-3" stops at the minus, and "+"
    // converts nothing.
    if (!digitsOnly || errno == ERANGE || *end != '\0' || v < lo || v > hi)
        return false;
    value = v;
    return true;
}

std::string runProbeLine(const std::string& line) {
    std::istringstream in(line);
    std::string name;
    if (!(in >> name))
        return "error empty line";
    std::vector<std::string> operands;
    for (std::string token; in >> token;)
        operands.push_back(token);
    const ProbeEntry* entry = findProbe(name);
    if (!entry)
        return "error unknown function " + name;
    return entry->call(operands);
}

} // namespace probe
