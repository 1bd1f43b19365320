#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "cas/linalg/ModularDeterminant.h"
#include "cas/linalg/VerifiedDeterminant.h"
#include "cas/support/EntryFixture.h"

namespace {

// A matrix of integers, row i standing for its integers times 10^power[i].
struct ScaledMatrix {
    int n = 0;
    std::vector<int64_t> m;  // row by row
    std::vector<int> power;
};

uint32_t Next(uint32_t* seed, uint32_t range) {
    *seed = *seed * 1103515245u + 12345u;
    return (*seed >> 8) % range;
}

// Hundredths from 1.00 to 9.99, about one in three negative.
ScaledMatrix Hundredths(int n, uint32_t seed) {
    ScaledMatrix a{n, {}, std::vector<int>(static_cast<size_t>(n), -2)};
    for (int k = 0; k < n * n; ++k) {
        const int64_t v = 100 + Next(&seed, 900);
        a.m.push_back(Next(&seed, 3) == 0 ? -v : v);
    }
    return a;
}

int64_t& At(ScaledMatrix& a, int i, int j) { return a.m[static_cast<size_t>(i) * a.n + j]; }

// The entry line's text: each entry as digits, a point and a power of ten.
std::string Typed(const ScaledMatrix& a) {
    std::string text = "det([";
    for (int i = 0; i < a.n; ++i) {
        text += "[";
        for (int j = 0; j < a.n; ++j) {
            if (j) text += ",";
            const int64_t v = a.m[static_cast<size_t>(i) * a.n + j];
            if (v == 0) {
                text += "0.";
                continue;
            }
            const std::string digits = std::to_string(v < 0 ? -v : v);
            text += (v < 0 ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1);
            const int e = a.power[static_cast<size_t>(i)] + static_cast<int>(digits.size()) - 1;
            if (e) text += std::string("\xEE\x03") + (e < 0 ? "\xEC\xEB" : "") + std::to_string(e < 0 ? -e : e);
        }
        text += "]";
    }
    return text + "])";
}

// A decimal as its significant digits (no trailing zeros), the exponent of
// the first and its sign; digits "" for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Decimal Normalised(bool negative, std::string digits, int exponent) {
    size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0') ++lead;
    exponent -= static_cast<int>(lead);
    digits.erase(0, lead);
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return {negative && !digits.empty(), digits, digits.empty() ? 0 : exponent};
}

// The line's text of a decimal ("-1.19637E43", "0.0166", "0.0").
Decimal Parsed(const std::string& text) {
    size_t k = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) k = 1;
    std::string digits;
    int point = -1;
    for (; k < text.size() && text[k] != 'E'; ++k) {
        if (text[k] == '.') point = static_cast<int>(digits.size());
        else digits += text[k];
    }
    if (point < 0) point = static_cast<int>(digits.size());
    const int e = k < text.size() ? std::stoi(text.substr(k + 1)) : 0;
    return Normalised(negative, digits, point - 1 + e);
}

// x rounded half away from zero to `count` significant digits.
Decimal Rounded(const Decimal& x, int count) {
    if (static_cast<int>(x.digits.size()) <= count) return x;
    std::string d = x.digits.substr(0, static_cast<size_t>(count));
    int exponent = x.exponent;
    if (x.digits[static_cast<size_t>(count)] >= '5') {
        int i = count - 1;
        while (i >= 0 && d[static_cast<size_t>(i)] == '9') d[static_cast<size_t>(i--)] = '0';
        if (i < 0) {
            d.insert(d.begin(), '1');
            ++exponent;
        } else {
            ++d[static_cast<size_t>(i)];
        }
    }
    return Normalised(x.negative, d, exponent);
}

bool Same(const Decimal& a, const Decimal& b) {
    return a.negative == b.negative && a.digits == b.digits && a.exponent == b.exponent;
}

std::string Shown(const Decimal& x) {
    return (x.negative ? "-" : "") + (x.digits.empty() ? "0" : x.digits) + "E" + std::to_string(x.exponent);
}

// The exact determinant: that of the integers, times the rows' powers.
Decimal Exact(const ScaledMatrix& a) {
    WideInteger d;
    EXPECT_TRUE(word_determinant(a.m, a.n, 1 << 16, &d));
    if (d.limbs.empty()) return {};
    const std::string digits = wide_decimal_digits(d);
    int exponent = static_cast<int>(digits.size()) - 1;
    for (int p : a.power) exponent += p;
    return Normalised(d.negative, digits, exponent);
}

}  // namespace

class VerifiedDeterminantTest : public EntryTest {};

// From order 16 a decimal determinant may come from an elimination in
// doubles. Whatever way it took, the value the line keeps must round, at
// every place the screen may show (the first to the tenth significant
// digit), as the exact value kept to 15 digits does, and every digit it
// keeps must be the exact value's, rounded there.
TEST_F(VerifiedDeterminantTest, ShownDigitsAreTheExactOnes) {
    struct Case {
        const char* what;
        ScaledMatrix a;
    };
    std::vector<Case> cases;
    for (int n : {12, 16, 20, 40}) cases.push_back({"hundredths", Hundredths(n, 7u + static_cast<uint32_t>(n))});
    {
        // Nearly dependent: the last row one hundredth off the first.
        ScaledMatrix a = Hundredths(18, 99);
        for (int j = 0; j < a.n; ++j) At(a, 17, j) = At(a, 0, j);
        At(a, 17, 5) += 1;
        cases.push_back({"one hundredth from singular", a});
    }
    {
        // Rows far apart in size, from 1E-40 to 1E55.
        ScaledMatrix a = Hundredths(16, 5);
        for (int i = 0; i < a.n; ++i) a.power[static_cast<size_t>(i)] = (i % 2 ? 40 : -40) - 2 + i;
        cases.push_back({"huge and tiny rows", a});
    }
    {
        // Entries of one digit, of seven and of nine in one matrix.
        ScaledMatrix a = Hundredths(16, 3);
        for (int j = 0; j < a.n; ++j) {
            At(a, 2, j) *= 10000;
            At(a, 7, j) = At(a, 7, j) * 1000000 + 7;
        }
        cases.push_back({"long entries", a});
    }
    {
        // Singular: one row the sum of two others, so the exact value is 0.
        ScaledMatrix a = Hundredths(16, 11);
        for (int j = 0; j < a.n; ++j) At(a, 9, j) = At(a, 2, j) + At(a, 4, j);
        cases.push_back({"a row the sum of two", a});
    }
    {
        // Badly conditioned: 1/(i + j + 1) to six decimals.
        ScaledMatrix a{12, {}, std::vector<int>(12, -6)};
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 12; ++j) a.m.push_back(static_cast<int64_t>(1e6 / (i + j + 1) + 0.5));
        cases.push_back({"Hilbert", a});
    }
    for (const Case& c : cases) {
        const std::string line = Typed(c.a);
        const Decimal exact = Exact(c.a), kept = Rounded(exact, 15);
        const Decimal held = Parsed(EntryIn(line, RealMode, Radian, true));
        for (int place = 1; place <= 10; ++place)
            EXPECT_TRUE(Same(Rounded(held, place), Rounded(kept, place)))
                << c.what << ": " << Shown(held) << " shows another " << place << " digits than " << Shown(kept);
        EXPECT_TRUE(Same(held, Rounded(exact, static_cast<int>(held.digits.size()))))
            << c.what << ": " << Shown(held) << " holds a digit that " << Shown(exact) << " has not";
    }
    // Past the decimal range the exact way's overflow stays.
    ScaledMatrix big = Hundredths(16, 17);
    for (int& p : big.power) p = 100;
    EXPECT_EQ(EntryIn(Typed(big), RealMode, Radian, true), "error 15");
}

// The enclosure holds the exact determinant of integer matrices, and is
// refused where the elimination meets a zero pivot.
TEST_F(VerifiedDeterminantTest, EnclosureHoldsTheExactValue) {
    for (int n : {1, 2, 10, 40, 80}) {
        const ScaledMatrix a = Hundredths(n, 31u * static_cast<uint32_t>(n));
        long double low = 0, high = 0;
        ASSERT_TRUE(verified_determinant(a.m, n, &low, &high)) << n;
        WideInteger d;
        ASSERT_TRUE(word_determinant(a.m, n, 1 << 16, &d));
        const long double exact = std::stold(wide_decimal_digits(d)) * (d.negative ? -1 : 1);
        // Reading the exact digits rounds them by far less than the 1E-18
        // the enclosure leaves beyond its bound.
        EXPECT_LE(low, exact) << n;
        EXPECT_GE(high, exact) << n;
        EXPECT_LT((high - low) / (exact < 0 ? -exact : exact), 1e-11L) << n;
    }
    long double low = 0, high = 0;
    EXPECT_FALSE(verified_determinant({1, 2, 2, 4}, 2, &low, &high));
    EXPECT_FALSE(verified_determinant({1, 2, 0, 0}, 2, &low, &high));
}
