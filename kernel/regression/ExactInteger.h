// Signed integers of any length for the exact least-squares sums: the
// regressions add thousands of products of 15-digit decimals and eliminate
// on them, which neither the 15-digit reals nor machine integers can hold.
// Only what that needs: sums, products, truncating division and decimal
// digits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ExactInteger {
public:
    ExactInteger() = default;
    static ExactInteger fromUnsigned(uint64_t v);
    static ExactInteger fromSigned(int64_t v);
    // A string of decimal digits.
    static ExactInteger fromDigits(const char* digits);

    bool isZero() const { return mag_.empty(); }
    bool isNegative() const { return negative_; }
    // -1, 0 or 1.
    int sign() const { return isZero() ? 0 : negative_ ? -1 : 1; }

    ExactInteger operator-() const;
    ExactInteger operator+(const ExactInteger& b) const;
    ExactInteger operator-(const ExactInteger& b) const;
    ExactInteger operator*(const ExactInteger& b) const;
    // In place, reusing the storage: the sums of thousands of points.
    ExactInteger& operator+=(const ExactInteger& b);
    // *out = a·b, reusing out's storage; out is neither a nor b.
    static void multiply(const ExactInteger& a, const ExactInteger& b, ExactInteger* out);
    // Truncated towards zero; the remainder takes the dividend's sign. A
    // zero divisor is the caller's fault and gives zeros.
    static void divide(const ExactInteger& a, const ExactInteger& b, ExactInteger* quotient,
                       ExactInteger* remainder);
    ExactInteger operator/(const ExactInteger& b) const;

    // this · 2^bits and this / 2^bits truncated towards zero, bits >= 0.
    ExactInteger shiftedLeft(int bits) const;
    ExactInteger shiftedRight(int bits) const;
    // In place, without new storage: this / 2^bits and this / d (d > 0),
    // truncated towards zero.
    void shiftRight(int bits);
    void divideSmall(uint32_t d);
    // this · 10^k, k >= 0.
    ExactInteger timesPowerOfTen(int k) const;
    // The decimal digits of the magnitude ("0" for zero).
    std::string digits() const;
    // The value when the magnitude is below 2^64, with *fits false otherwise.
    uint64_t magnitude(bool* fits) const;

private:
    bool negative_ = false;
    std::vector<uint32_t> mag_; // least significant limb first, no leading zero limb

    static int compareMagnitudes(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);
    static std::vector<uint32_t> addMagnitudes(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);
    // a - b with |a| >= |b|.
    static std::vector<uint32_t> subtractMagnitudes(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);
    static void trim(std::vector<uint32_t>* v);
    static ExactInteger make(bool negative, std::vector<uint32_t> mag);
    void multiplySmall(uint32_t m);
};
