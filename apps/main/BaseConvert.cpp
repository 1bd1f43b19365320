/*
 * Turns the argument list of a baseConvert call into a number, and prints numbers in a chosen
 * base. base_n_func cuts the text at its first two commas, checks both bases and folds the digits
 * into an unsigned 32-bit value; ip_integerToString goes the other way by repeated division. Both
 * report 0 on success and 2 on failure.
 */
#include "apps/main/BaseConvert.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cas/kernel/BigInt.h"

namespace {

// A base written in decimal: 2..16, else 0.
int baseconv_read_base(const std::string& text) {
    if (text.empty() || text.size() > 2) return 0;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    return v >= 2 && v <= 16 ? v : 0;
}

int baseconv_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // 99 lies above every base, so the single test against the base also refuses characters that
    // are no digits.
    return 99;
}

} // namespace

ip_integer* base_n_func(const char* arguments, int* error, int* base) {
    // Failure is set first, so each early return below reports 2 and base 0.
    if (error) *error = 2;
    if (base) *base = 0;
    if (!arguments) return nullptr;
    const std::string text(arguments);
    const size_t comma1 = text.find(',');
    if (comma1 == std::string::npos) return nullptr;
    const size_t comma2 = text.find(',', comma1 + 1);
    if (comma2 == std::string::npos) return nullptr;
    std::string to = text.substr(comma2 + 1);
    if (const size_t close = to.find(')'); close != std::string::npos) {
        // The closing bracket may be absent, but nothing may follow it.
        if (close + 1 != to.size()) return nullptr;
        to.resize(close);
    }
    const std::string number = text.substr(0, comma1);
    const int fromBase = baseconv_read_base(text.substr(comma1 + 1, comma2 - comma1 - 1));
    const int toBase = baseconv_read_base(to);
    if (!fromBase || !toBase || number.empty()) return nullptr;
    uint32_t value = 0;
    for (char c : number) {
        const int d = baseconv_digit(c);
        if (d >= fromBase) return nullptr;
        value = value * static_cast<uint32_t>(fromBase) + static_cast<uint32_t>(d);  // 32-bit wrap
    }
    // Unsigned 32 bits in 5 base-256 digits (the top one keeps the sign clear).
    ip_integer* x = ip_new(5);
    for (int i = 0; i < 4; ++i) x->digit[i] = static_cast<uint8_t>(value >> (8 * i));
    x->digit[4] = 0;
    ip_reduce_length_for_initial_zeros(x);
    if (error) *error = 0;
    if (base) *base = toBase;
    return x;
}

int ip_integerToString(const ip_integer* value, char* text, int base) {
    if (!text || !value || base < 2 || base > 16) return 2;
    uint64_t v = 0;
    for (int i = value->length; i-- > 0;) {
        // One more shift would lose the top byte, so a value that needs more than 64 bits is
        // refused.
        if (v >> 56) return 2;
        v = (v << 8) | value->digit[i];
    }
    char digits[72];
    int n = 0;
    // Remainders come lowest digit first: 10 in base 2 stores 0, 1, 0, 1 and is written backwards
    // as 1010. Testing at the end gives zero its one digit.
    do {
        digits[n++] = "0123456789ABCDEF"[v % static_cast<uint64_t>(base)];
        v /= static_cast<uint64_t>(base);
    } while (v);
    if (ip_is_negative(value)) *text++ = '-';
    while (n) *text++ = digits[--n];
    *text = 0;
    return 0;
}
