/*
 * One scanner does both the counting and the converting, so the two agree on which numbers
 * qualify. Callers count first, make a buffer with a spare byte per number, then convert in it.
 * The cursor tests move their pointer only on a match, so the scanner can look ahead on a copy and
 * keep its place.
 */
#include "apps/spreadsheet/SheetCSVElements.h"

#include <cstring>
#include <string>

#include "apps/shared/CalculatorTextConversions.h"
#include "core/QDString.h"
#include "numbers/obcd.h"

namespace {

constexpr unsigned char kExponentLead = 0xEE;
constexpr unsigned char kExponentTrail = 0x03;
constexpr int kLongestSingleNumber = 100;

bool IsLead(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0xEC && b <= 0xEE;
}

bool IsDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// One pass of the scanner. With s writable and room left, each number's
// "E" becomes the two-byte exponent sign; answers the numbers found.
int Scan(char* s, const char* text, size_t capacity) {
    int found = 0;
    size_t length = std::strlen(text);
    const char* p = text;
    while (*p) {
        if (IsLead(*p)) {
            // The second byte goes along with its lead, so it is not mistaken for a digit; a lone
            // lead byte at the end moves by one, which keeps p from passing the terminator.
            p += p[1] ? 2 : 1;
            continue;
        }
        if (!skipped_number(p)) {
            ++p;
            continue;
        }
        const char* e = p;
        if (!is_ascii_exponent(e)) continue;
        const char* digits = e;
        is_sign(digits);
        if (!skipped_number(digits)) continue;
        ++found;
        // The grown text plus its terminator must fit: "1E5" has length 3 and needs 5 bytes.
        if (s && length + 2 <= capacity) {
            // The "E" at p becomes two bytes: the rest moves up by one.
            char* at = s + (p - text);
            // The byte count takes in the terminator: for "1E5", the "5" and the null move from
            // offset 2 to 3.
            std::memmove(at + 2, at + 1, length - static_cast<size_t>(p - text));
            at[0] = static_cast<char>(kExponentLead);
            at[1] = static_cast<char>(kExponentTrail);
            ++length;
            // When converting, s and text are the same buffer, so the digits just moved one byte
            // on.
            digits += 1;
        }
        p = digits;
    }
    return found;
}

} // namespace

bool is_number(const char*& p) {
    if (!p || IsLead(*p) || !IsDigitOrPoint(*p)) return false;
    ++p;
    return true;
}

bool skipped_number(const char*& p) {
    if (!is_number(p)) return false;
    while (is_number(p)) {}
    return true;
}

bool is_sign(const char*& p) {
    if (!p || (*p != '+' && *p != '-')) return false;
    ++p;
    return true;
}

bool is_ascii_exponent(const char*& p) {
    if (!p || (*p != 'E' && *p != 'e')) return false;
    ++p;
    return true;
}

int count_exponential_numbers(const char* s) { return s ? Scan(nullptr, s, 0) : 0; }

void convert_to_QD_exponential_numbers(char* s, size_t capacity) {
    if (s) Scan(s, s, capacity);
}

int CSVElementLen(const char* text) {
    int n = 0;
    for (const char* p = text; p && *p && *p != '\t' && *p != '\r';) {
        const int step = IsLead(*p) && p[1] ? 2 : 1;
        p += step;
        n += step;
    }
    return n;
}

char* PopCSVElement(const char* data, int& len) {
    len = CSVElementLen(data);
    if (len == 0) return nullptr;
    const std::string element(data, static_cast<size_t>(len));
    // Counting on the cut-out element keeps numbers in later elements from adding room; len stays
    // the source length, which the copy may exceed.
    const size_t capacity = static_cast<size_t>(len) + static_cast<size_t>(count_exponential_numbers(element.c_str())) + 1;
    char* copy = new char[capacity];
    std::memcpy(copy, element.c_str(), static_cast<size_t>(len) + 1);
    convert_to_QD_exponential_numbers(copy, capacity);
    return copy;
}

bool ConvertSingleCSVElement(QDString& text) {
    const int a = CSVElementLen(text.Text());
    const int b = count_exponential_numbers(text.Text());
    if (a > kLongestSingleNumber || b == 0) return false;
    // Sized from the whole text, not from a, because the conversion also runs over the whole text.
    const size_t capacity = static_cast<size_t>(text.ByteLength()) + static_cast<size_t>(b) + 1;
    std::string converted(capacity, '\0');
    std::memcpy(converted.data(), text.Text(), static_cast<size_t>(text.ByteLength()) + 1);
    convert_to_QD_exponential_numbers(converted.data(), capacity);
    obcd value{};
    if (ExecuteToOBCD(converted.c_str(), value, 0) != 0) return false;
    text.Init(converted.c_str());
    return true;
}
