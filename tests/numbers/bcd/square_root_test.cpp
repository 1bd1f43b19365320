#include <gtest/gtest.h>

#include "BcdOps.h"

using namespace bcdops;

namespace {

std::string rootOf(const std::string& text, int* status = nullptr) {
    obcd2 w = W(text);
    const int st = _root(&w);
    if (status)
        *status = st;
    return T(w);
}

} // namespace

TEST(SquareRoot, StatedValuesTo23Digits) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"4", "2"},
        {"9", "3"},
        {"2.5E1", "5"},
        {"1E2", "1E1"},
        {"1", "1"},
        {"2", "1.4142135623730950488016"},
        {"1E1", "3.1622776601683793319988"},
        {"1E-1", "3.1622776601683793319988E-1"},
        {"1E-3", "3.1622776601683793319988E-2"},
        {"1E999", "3.1622776601683793319988E499"},
        {"1E-999", "3.1622776601683793319988E-500"},
        {"5E-999", "7.0710678118654752440084E-500"},
        {"2.0000000000000000000009", "1.4142135623730950488019"},
        {"2.0000000000000000000009E1", "4.4721359549995793928193"},
        {"9.9999999999999999999999", "3.1622776601683793319988"},
        {"1.44E-4", "1.2E-2"},
        {"9.8E999", "9.8994949366116653416118E499"},
    };
    for (const auto& c : cases) {
        int status = -1;
        EXPECT_EQ(rootOf(c.in, &status), c.out) << c.in;
        EXPECT_EQ(status, 0) << c.in;
    }
}

TEST(SquareRoot, RoundedTo15Digits) {
    obcd2 w = W("2");
    _root(&w);
    EXPECT_EQ(rounded(w), "1.4142135623731"); // 1.41421356237310
}

TEST(SquareRoot, LastDigitIsCountedWithoutTheMarker) {
    // Just below a perfect square the marker-less last digit counts one
    // further: the exact root 9.99999999999999999999989999... truncates to
    // ...98, the subtraction method gives ...99.
    EXPECT_EQ(rootOf("9.9999999999999999999998E1"), "9.9999999999999999999999");
}

TEST(SquareRoot, ZeroStaysZero) {
    int status = -1;
    EXPECT_EQ(rootOf("0", &status), "0");
    EXPECT_EQ(status, 1);
}

// Odd exponents give the exact root truncated to 23 digits; even exponents
// lose the last digit of 5m and may come out one unit of d23 lower.
TEST(SquareRoot, TruncationAgainstExactRoots) {
    DigitStream s{4242};
    for (int i = 0; i < 300; ++i) {
        const bool odd = i & 1;
        const std::string text = s.mantissa(i % 3 == 0 ? 15 : 23) + (odd ? "E1" : "");
        obcd2 w = W(text);
        ASSERT_EQ(_root(&w), 0);
        const Big M = digitsOf(W(text));
        const Big R = digitsOf(w);
        const Big radicand = bigShift(M, odd ? 23 : 22);
        ASSERT_LE(bigCmp(bigMul(R, R), radicand), 0) << text;
        const Big next = odd ? bigAddOne(R) : bigAddOne(bigAddOne(R));
        ASSERT_GT(bigCmp(bigMul(next, next), radicand), 0) << text;
    }
}
