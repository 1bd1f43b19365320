#include "cas/linalg/DecimalDeterminant.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/linalg/ModularDeterminant.h"
#include "cas/linalg/VerifiedDeterminant.h"
#include "numbers/obcd.h"

namespace {

// Past this Hadamard bound (entries of very different sizes in one row) the
// primes and the long entries cost more than the exact way.
constexpr int kDecimalDeterminantBits = 16384;

constexpr int kDigits = 15;

// From this order on an elimination in doubles, where it proves the digits
// shown, is quicker than the exact way's primes (at order 10 it is not);
// smaller matrices keep every digit of the exact way.
constexpr int kVerifiedOrder = 16;

// An entry as an integer times 10^exponent.
struct DecimalEntry {
    WideInteger mantissa;
    int exponent = 0;
};

unsigned dec_digit(const obcd& x, int k) {  // k = 1 .. 15
    const unsigned char byte = x.b[k / 2];
    return (k & 1) ? (byte & 0x0F) : (byte >> 4);
}

// The exponent word's value: BCD digits of exponent + 1000, 0x5000 more for
// a negative number.
int dec_exponent(uint16_t word) {
    if (word >= EXPW_NEG) word = static_cast<uint16_t>(word - EXPW_NEG);
    return ((word >> 12) & 0xF) * 1000 + ((word >> 8) & 0xF) * 100 + ((word >> 4) & 0xF) * 10 + (word & 0xF) - 1000;
}

bool dec_entry(const alg_expr_node* x, DecimalEntry* e) {
    if (x->tag == TAG_INTEGER) {
        e->mantissa = wide_from_integer(alg_integer_of(x));
        e->exponent = 0;
        return true;
    }
    if (x->tag != TAG_REAL) return false;
    obcd v = alg_real_of(x);
    if (Cal_jdata_OBC(&v) != CNUM) return false;
    // Trailing zeros dropped, so that 2.5 needs one power of ten, not 14.
    int last = kDigits;
    while (last > 0 && dec_digit(v, last) == 0) --last;
    e->mantissa = WideInteger();
    if (last == 0) return true;
    uint64_t m = 0;
    for (int k = 1; k <= last; ++k) m = m * 10 + dec_digit(v, k);
    e->mantissa.limbs = {static_cast<uint32_t>(m), static_cast<uint32_t>(m >> 32)};
    if (!e->mantissa.limbs.back()) e->mantissa.limbs.pop_back();
    const uint16_t word = obcd_expword(&v);
    e->mantissa.negative = word >= EXPW_NEG;
    e->exponent = dec_exponent(word) - (last - 1);
    return true;
}

uint16_t dec_bcd_word(int v) {  // 0 <= v <= 1999
    return static_cast<uint16_t>((v / 1000) << 12 | (v / 100 % 10) << 8 | (v / 10 % 10) << 4 | v % 10);
}

// det x 10^-scale rounded half away from zero to 15 digits; beyond the
// decimal range an overflow, or zero below it, as a product of decimals
// gives them.
alg_expr_node* dec_rounded(const WideInteger& det, int scale) {
    if (det.limbs.empty()) return exCreateReal(real_zero);
    std::string digits = wide_decimal_digits(det);
    int exponent = static_cast<int>(digits.size()) - 1 - scale;
    const bool up = digits.size() > kDigits && digits[kDigits] >= '5';
    digits.resize(kDigits, '0');
    if (up) {
        int k = kDigits - 1;
        while (k >= 0 && digits[static_cast<size_t>(k)] == '9') digits[static_cast<size_t>(k--)] = '0';
        if (k < 0) {
            digits.insert(digits.begin(), '1');
            digits.resize(kDigits);
            ++exponent;
        } else {
            ++digits[static_cast<size_t>(k)];
        }
    }
    if (exponent > 999) return alg_create_error_node(15);
    if (exponent < -999) return exCreateReal(real_zero);
    obcd r{};
    for (int k = 1; k <= kDigits; ++k) {
        const auto d = static_cast<unsigned char>(digits[static_cast<size_t>(k - 1)] - '0');
        r.b[k / 2] = static_cast<unsigned char>(r.b[k / 2] | ((k & 1) ? d : d << 4));
    }
    obcd_setexpword(&r, static_cast<uint16_t>(dec_bcd_word(exponent + 1000) + (det.negative ? EXPW_NEG : 0)));
    return exCreateReal(r);
}

// The significant digits of x > 0 (24 of them, the last rounded) and its
// decimal exponent.
std::string dec_digits_of(long double x, int* exponent) {
    char text[64];
    std::snprintf(text, sizeof text, "%.23Le", x);
    std::string digits;
    const char* c = text;
    for (; *c && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9') digits += *c;
    *exponent = *c == 'e' ? std::atoi(c + 1) : 0;
    return digits;
}

// The first k digits of d rounded half up at digit k + 1, or "" when the
// rounding carries out of the first digit.
std::string dec_round_digits(const std::string& d, int k) {
    std::string r = d.substr(0, static_cast<size_t>(k));
    if (d[static_cast<size_t>(k)] < '5') return r;
    int i = k - 1;
    while (i >= 0 && r[static_cast<size_t>(i)] == '9') r[static_cast<size_t>(i--)] = '0';
    if (i < 0) return "";
    ++r[static_cast<size_t>(i)];
    return r;
}

// The determinant low <= det x 10^scale <= high (of one sign) as the exact
// way would show it, or null when the range leaves a shown digit open. The
// screen shows at most ten digits, rounded at the tenth or a higher place,
// so both ends must share their first eleven digits (no rounding point of
// those places falls between them, but at their common start), and so must
// the 15 digits the exact way keeps. The value kept is rounded at the
// finest place where both ends round alike: every digit it holds is proven.
alg_expr_node* dec_proven(long double low, long double high, int scale) {
    const bool negative = high < 0;
    if (negative) {
        std::swap(low, high);
        low = -low;
        high = -high;
    }
    if (!(low > 0)) return nullptr;
    int lowExponent = 0, highExponent = 0;
    const std::string lowDigits = dec_digits_of(low, &lowExponent);
    const std::string highDigits = dec_digits_of(high, &highExponent);
    if (lowExponent != highExponent || lowDigits.size() != 24 || highDigits.size() != 24) return nullptr;
    const int exponent = lowExponent - scale;
    if (exponent > 999 || exponent < -999) return nullptr;
    const std::string cell = lowDigits.substr(0, 11);
    if (highDigits.compare(0, 11, cell) != 0) return nullptr;
    const auto inCell = [&cell](const std::string& r) { return (r + "00000").compare(0, 11, cell) == 0; };
    if (!inCell(dec_round_digits(lowDigits, kDigits)) || !inCell(dec_round_digits(highDigits, kDigits)))
        return nullptr;
    for (int k = kDigits; k >= 10; --k) {
        const std::string r = dec_round_digits(lowDigits, k);
        if (r.empty() || r != dec_round_digits(highDigits, k) || !inCell(r)) continue;
        std::string digits = r;
        digits.resize(kDigits, '0');
        obcd value{};
        for (int d = 1; d <= kDigits; ++d) {
            const auto v = static_cast<unsigned char>(digits[static_cast<size_t>(d - 1)] - '0');
            value.b[d / 2] = static_cast<unsigned char>(value.b[d / 2] | ((d & 1) ? v : v << 4));
        }
        obcd_setexpword(&value, static_cast<uint16_t>(dec_bcd_word(exponent + 1000) + (negative ? EXPW_NEG : 0)));
        return exCreateReal(value);
    }
    return nullptr;
}

// The common case on machine words: every entry a decimal or an integer of
// at most 15 digits, and every row's powers of ten within 10^3, so that each
// scaled entry stays below 2^62. False, with nothing done, otherwise.
bool dec_determinant_words(const alg_expr_node* m, int n, alg_expr_node** result) {
    const size_t size = static_cast<size_t>(n) * n;
    std::vector<int64_t> words(size);
    std::vector<int> exponents(size);
    size_t k = 0;
    bool fits = true, decimal = false;
    alg_any_operand(m, [&](const alg_expr_node* row) {
        if (!row || row->tag != TAG_MATRIX || row->count != n) return !(fits = false);
        return alg_any_operand(row, [&](const alg_expr_node* x) {
            if (!x || k == size) return !(fits = false);
            int64_t v = 0;
            int exponent = 0;
            if (x->tag == TAG_INTEGER) {
                const ip_integer* i = alg_integer_of(x);
                if (i->length > 6) return !(fits = false);  // 10^15 needs 7 bytes
                for (int d = i->length; d-- > 0;) v = v * 256 + i->digit[d];
                if (v >= 1000000000000000) return !(fits = false);
                if (ip_is_negative(i)) v = -v;
            } else if (x->tag == TAG_REAL) {
                obcd r = alg_real_of(x);
                if (Cal_jdata_OBC(&r) != CNUM) return !(fits = false);
                int last = kDigits;
                while (last > 0 && dec_digit(r, last) == 0) --last;
                for (int d = 1; d <= last; ++d) v = v * 10 + dec_digit(r, d);
                const uint16_t word = obcd_expword(&r);
                if (word >= EXPW_NEG) v = -v;
                exponent = last ? dec_exponent(word) - (last - 1) : 0;
                decimal = true;
            } else {
                return !(fits = false);
            }
            words[k] = v;
            exponents[k++] = exponent;
            return false;
        });
    });
    if (!fits || !decimal || k != size) return false;
    int scale = 0;
    for (int i = 0; i < n; ++i) {
        int least = INT_MAX, most = INT_MIN;
        for (size_t j = static_cast<size_t>(i) * n; j < static_cast<size_t>(i + 1) * n; ++j) {
            if (!words[j]) continue;
            least = std::min(least, exponents[j]);
            most = std::max(most, exponents[j]);
        }
        if (least == INT_MAX) {  // a zero row
            *result = exCreateReal(real_zero);
            return true;
        }
        // 10^15 times 10^3 stays below 2^62.
        if (most - least > 3) return false;
        scale -= least;
        for (size_t j = static_cast<size_t>(i) * n; j < static_cast<size_t>(i + 1) * n; ++j)
            for (int t = exponents[j] - least; words[j] && t > 0; --t) words[j] *= 10;
    }
    if (n >= kVerifiedOrder) {
        long double low = 0, high = 0;
        if (verified_determinant(words, n, &low, &high) && (*result = dec_proven(low, high, scale))) return true;
    }
    WideInteger det;
    if (!word_determinant(words, n, kDecimalDeterminantBits, &det)) return false;
    *result = dec_rounded(det, scale);
    return true;
}

}  // namespace

alg_expr_node* alg_decimal_determinant(const alg_expr_node* m, int n) {
    if (n < 2 || m->tag != TAG_MATRIX || m->count != n) return nullptr;
    alg_expr_node* quick = nullptr;
    if (dec_determinant_words(m, n, &quick)) return quick;
    std::vector<DecimalEntry> entries;
    entries.reserve(static_cast<size_t>(n) * n);
    bool shape = true, decimal = false;
    alg_any_operand(m, [&](const alg_expr_node* row) {
        if (!row || row->tag != TAG_MATRIX || row->count != n) return !(shape = false);
        return alg_any_operand(row, [&](const alg_expr_node* x) {
            DecimalEntry e;
            if (!x || !dec_entry(x, &e)) return !(shape = false);
            decimal = decimal || x->tag == TAG_REAL;
            entries.push_back(e);
            return false;
        });
    });
    if (!shape || !decimal || entries.size() != static_cast<size_t>(n) * n) return nullptr;
    // Each row times the power of ten that makes its entries integers.
    std::vector<WideInteger> rows(entries.size());
    int scale = 0;
    for (int i = 0; i < n; ++i) {
        int least = INT_MAX;
        for (int j = 0; j < n; ++j) {
            const DecimalEntry& e = entries[static_cast<size_t>(i) * n + j];
            if (!e.mantissa.limbs.empty()) least = std::min(least, e.exponent);
        }
        if (least == INT_MAX) return exCreateReal(real_zero);  // a zero row
        scale -= least;
        for (int j = 0; j < n; ++j) {
            DecimalEntry& e = entries[static_cast<size_t>(i) * n + j];
            WideInteger& b = rows[static_cast<size_t>(i) * n + j];
            b = e.mantissa;
            if (!b.limbs.empty()) wide_shift_decimal(b, e.exponent - least);
        }
    }
    WideInteger det;
    if (!wide_determinant(rows, n, kDecimalDeterminantBits, &det)) return nullptr;
    return dec_rounded(det, scale);
}
