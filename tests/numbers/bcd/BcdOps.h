// Helpers for calling the default back end's primitives on values written
// as text, and a tiny exact decimal reference for checking truncations.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numbers/bcd/DefaultBackend.h"
#include "support/BcdText.h"

namespace bcdops {

using bcdtest::T;
using bcdtest::W;
using bcdtest::X;

inline std::string call2(int (*op)(obcd2*, obcd2*), const std::string& a, const std::string& b, int* status = nullptr) {
    obcd2 w1 = W(a);
    obcd2 w2 = W(b);
    const int st = op(&w1, &w2);
    if (status)
        *status = st;
    return T(w1);
}

inline std::string call1(void (*op)(obcd2*), const std::string& a) {
    obcd2 w = W(a);
    op(&w);
    return T(w);
}

inline std::string rounded(const obcd2& w) {
    obcd2 r = w;
    _digint(&r);
    return T(r);
}

// The 23 digits of an obcd2 (d1 first) and its exponent.
inline std::vector<int> digitsOf(const obcd2& w) {
    std::vector<int> d;
    for (int k = 1; k <= 23; ++k)
        d.push_back(k & 1 ? w.b[k / 2] & 0xF : w.b[k / 2] >> 4);
    return d;
}

// Non-negative big integers as digit vectors, most significant first.
using Big = std::vector<int>;

inline Big bigTrim(Big a) {
    size_t i = 0;
    while (i + 1 < a.size() && a[i] == 0)
        ++i;
    return Big(a.begin() + static_cast<long>(i), a.end());
}

inline Big bigMul(const Big& a, const Big& b) {
    std::vector<int> r(a.size() + b.size(), 0);
    for (size_t i = a.size(); i-- > 0;)
        for (size_t j = b.size(); j-- > 0;)
            r[i + j + 1] += a[i] * b[j];
    for (size_t k = r.size(); k-- > 1;) {
        r[k - 1] += r[k] / 10;
        r[k] %= 10;
    }
    return bigTrim(r);
}

inline Big bigShift(Big a, int zeros) {
    a.insert(a.end(), static_cast<size_t>(zeros), 0);
    return bigTrim(a);
}

inline Big bigAddOne(Big a) {
    for (size_t k = a.size(); k-- > 0;) {
        if (++a[k] < 10)
            return a;
        a[k] = 0;
    }
    a.insert(a.begin(), 1);
    return a;
}

// -1, 0, 1 as a < b, a == b, a > b.
inline int bigCmp(const Big& x, const Big& y) {
    const Big a = bigTrim(x);
    const Big b = bigTrim(y);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

// A deterministic stream of 23-digit mantissas (d1 != 0).
struct DigitStream {
    unsigned long long state;
    unsigned next(unsigned mod) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<unsigned>((state >> 33) % mod);
    }
    std::string mantissa(int digits = 23) {
        std::string s(1, static_cast<char>('1' + next(9)));
        s += '.';
        for (int i = 1; i < digits; ++i)
            s += static_cast<char>('0' + next(10));
        return s;
    }
};

// One argument and the expected result, both as text.
struct FunctionCase {
    const char* arg;
    const char* result;
};

// Runs a one-operand primitive over a table of cases.
inline void expectFunctionCases(void (*op)(obcd2*), const char* name, const std::vector<FunctionCase>& cases) {
    for (const FunctionCase& c : cases)
        EXPECT_EQ(call1(op, c.arg), c.result) << name << "(" << c.arg << ")";
}

} // namespace bcdops
