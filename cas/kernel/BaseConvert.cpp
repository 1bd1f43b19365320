/*
 * Turns digit text in bases 2 to 16 into CAS big integers and prints such integers back, under a
 * signed 32-bit rule. Reading runs from base_n_func, which splits the argument text, to base_n,
 * which gathers the digits in a 64-bit value, and on to Check_Minus_integer2, which folds the
 * upper half of the 32-bit patterns to negatives. Printing has valueToWrite check the range first
 * and then lets digitsOf produce the characters. No state is kept between calls.
 */
#include "cas/kernel/BaseConvert.h"

#include <cstring>
#include <string>

#include "cas/kernel/BigInt.h"

namespace {

constexpr int64_t kMin32 = -2147483648LL;
constexpr int64_t kMax32 = 2147483647LL;
constexpr int64_t kPattern = 4294967296LL;  // 2^32

// A base written in decimal: 2..16, else 0.
int baseconv_read_base(const std::string& text) {
    // Two characters at most keep v under 100, so the sum cannot overflow. "02" reads as 2, while
    // a space or sign gives 0.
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
    // 99 exceeds any base allowed here, so the caller's d >= fromBase test also rejects characters
    // that are no digits.
    return 99;
}

// Returns the digit count without the minus sign, which the suffix printer relies on for its width
// checks. -1 in base 16 becomes 4294967295, writes FFFFFFFF and returns 8; -5 in base 10 writes
// "-5" and returns 1. The do-while makes 0 print as one digit.
int digitsOf(int64_t v, int base, char* out) {
    uint64_t u = static_cast<uint64_t>(v < 0 ? v + kPattern : v);
    if (base == 10 && v < 0) u = static_cast<uint64_t>(-v);
    char rev[72];
    int n = 0;
    do {
        rev[n++] = "0123456789ABCDEF"[u % static_cast<uint64_t>(base)];
        u /= static_cast<uint64_t>(base);
    } while (u);
    int at = 0;
    if (base == 10 && v < 0) out[at++] = '-';
    for (int i = n; i-- > 0;) out[at++] = rev[i];
    out[at] = 0;
    return n;
}

} // namespace

ip_integer* ip_integer_from_i64(int64_t v) {
    // Negating in unsigned arithmetic keeps the smallest 64-bit value defined: its magnitude is
    // 2^63.
    const uint64_t m = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    // As many digits as the value has: the lexer makes one for every
    // number it reads.
    int n = 1;
    // Digits are bytes, lowest first, and 0 still gets one. 256 leaves 1 after the first shift, so
    // n is 2 and the bytes are 0 and 1.
    for (uint64_t t = m >> 8; t; t >>= 8) ++n;
    ip_integer* x = ip_new(n);
    for (int i = 0; i < n; ++i) x->digit[i] = static_cast<uint8_t>(m >> (8 * i));
    if (v < 0) x->flags |= IP_SIGN;
    return x;
}

// Accepts magnitudes below 2^63 only. On false, *out is left as it was.
bool ip_integer_to_i64(const ip_integer* x, int64_t* out) {
    if (!x || ip_status(x) || x->length > 8) return false;
    uint64_t m = 0;
    for (int i = x->length; i-- > 0;) m = (m << 8) | x->digit[i];
    if (m >> 63) return false;
    *out = ip_is_negative(x) ? -static_cast<int64_t>(m) : static_cast<int64_t>(m);
    return true;
}

// Only ever sets the flag, so the caller must clear it first.
void Check_Minus_integer(const ip_integer* value, int* outOfRange) {
    int64_t v = 0;
    if (!ip_integer_to_i64(value, &v) || v < kMin32 || v > kMax32) *outOfRange = 1;
}

// Callers must go on with the returned pointer: a folded value is a new integer and the old one is
// deleted. 4294967295 becomes -1, and 2147483648 becomes -2147483648. *error is written only on
// failure.
ip_integer* Check_Minus_integer2(ip_integer* value, int* error) {
    int64_t v = 0;
    if (!ip_integer_to_i64(value, &v) || v < 0 || v >= kPattern) {
        *error = 28;
        return value;
    }
    if (v > kMax32) {
        ip_delete(value);
        return ip_integer_from_i64(v - kPattern);
    }
    return value;
}

namespace {

// The value to write in base: 2 for a bad call, 28 outside 32 bits.
int valueToWrite(const ip_integer* value, const char* text, int base, int64_t& v) {
    if (!text || !value || base < 2 || base > 16) return 2;
    int out = 0;
    Check_Minus_integer(value, &out);
    if (out) return 28;
    ip_integer_to_i64(value, &v);
    return 0;
}

} // namespace

int ip_integerToString(const ip_integer* value, char* text, int base) {
    int64_t v = 0;
    if (const int error = valueToWrite(value, text, base, v)) return error;
    digitsOf(v, base, text);
    return 0;
}

// text needs room for 34 characters in base 2: 32 digits, the suffix and the end mark. It stays
// untouched when an error is returned.
int ip_integerToStringBO(const ip_integer* value, char* text, int base) {
    int64_t v = 0;
    if (const int error = valueToWrite(value, text, base, v)) return error;
    char digits[72];
    const int n = digitsOf(v, base, digits);
    char suffix = 0;
    switch (base) {
    case 2:
        if (n > 32) return 28;
        suffix = 'b';
        break;
    case 8:
        // 12 octal digits hold more than 32 bits; an 11-digit pattern must
        // begin with 0-3.
        if (n > 12 || (n == 11 && digits[0] > '3')) return 28;
        suffix = 'o';
        break;
    case 10: suffix = 'd'; break;
    case 16:
        if (n > 8) return 28;
        suffix = 'h';
        break;
    default: break;
    }
    const size_t len = std::strlen(digits);
    std::memcpy(text, digits, len);
    text[len] = suffix;
    text[len + (suffix ? 1 : 0)] = 0;
    return 0;
}

ip_integer* base_n(const char* digits, int fromBase, int toBase, int* error) {
    *error = 2;
    if (!digits || !*digits || fromBase < 2 || fromBase > 16 || toBase < 2 || toBase > 16) return nullptr;
    int64_t value = 0;
    for (const char* c = digits; *c; ++c) {
        const int d = baseconv_digit(*c);
        if (d >= fromBase) return nullptr;
        // Growth stops once the value reaches 2^32, so a long number cannot overflow 64 bits, yet
        // its remaining digits are still checked. FFFFFFFFF in base 16 stops at 68719476735 and
        // gives 28.
        if (value < kPattern) value = value * fromBase + d;
    }
    *error = 0;
    return Check_Minus_integer2(ip_integer_from_i64(value), error);
}

ip_integer* base_n_func(const char* arguments, int* error, int* base) {
    // Starting from 2 lets each malformed list fall through to the end with the right error.
    int code = 2;
    if (base) *base = 0;
    ip_integer* value = nullptr;
    if (arguments) {
        const std::string text(arguments);
        const size_t comma1 = text.find(',');
        const size_t comma2 = comma1 == std::string::npos ? comma1 : text.find(',', comma1 + 1);
        if (comma2 != std::string::npos) {
            std::string to = text.substr(comma2 + 1);
            const size_t close = to.find(')');
            // The closing parenthesis may be missing, but nothing may follow it. For "255,10,16)"
            // the value is 255 and *base is 16. A third comma stays in the last field and makes
            // baseconv_read_base return 0.
            if (close == std::string::npos || close + 1 == to.size()) {
                if (close != std::string::npos) to.resize(close);
                const int fromBase = baseconv_read_base(text.substr(comma1 + 1, comma2 - comma1 - 1));
                const int toBase = baseconv_read_base(to);
                if (fromBase && toBase) {
                    value = base_n(text.substr(0, comma1).c_str(), fromBase, toBase, &code);
                    if (value && !code && base) *base = toBase;
                }
            }
        }
    }
    if (error) *error = code;
    return code ? nullptr : value;
}
