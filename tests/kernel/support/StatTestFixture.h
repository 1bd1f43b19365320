// The kernel fixture with the helpers that the test and interval suites
// share: values from text, agreement with a reference to 10 significant
// digits, and a sentinel that shows an output was never written.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kernel/common/CalListRef.h"
#include "kernel/common/KernelConstants.h"
#include "support/BcdText.h"
#include "support/KernelFixture.h"

namespace testsuite {

using bcdtest::T;
using bcdtest::X;

// The lists the suites fill: x and y data, f frequencies.
inline const CalListRef kX{"main", "x"};
inline const CalListRef kY{"main", "y"};
inline const CalListRef kF{"main", "f"};

// A value no kernel step writes: an output still holding it was untouched.
inline obcd untouched() { return X("-7.77777E-77"); }
inline bool isUntouched(const obcd& x) { return T(x) == T(untouched()); }

// |x - reference| within `relative` of |reference| (of 1 for a zero
// reference when zeroScale is set).
inline ::testing::AssertionResult within(const obcd& x, double reference, double relative, bool zeroScale,
                                         const std::string& shown) {
    const std::string text = T(x);
    double v = 0;
    try {
        v = std::stod(text);
    } catch (...) {
        return ::testing::AssertionFailure() << text << " is no number (expected " << shown << ")";
    }
    const double scale = reference == 0 && zeroScale ? 1.0 : std::fabs(reference);
    if (std::fabs(v - reference) <= relative * scale) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text << " is not " << shown;
}

// x agrees with the reference to 10 significant digits.
inline ::testing::AssertionResult near(const obcd& x, double reference) {
    return within(x, reference, 5e-10, true, std::to_string(reference));
}

// x agrees with a reference given as decimal text to `digits` significant
// digits.
inline ::testing::AssertionResult agreesTo(const obcd& x, const std::string& reference, int digits) {
    return within(x, std::stod(reference), std::pow(10.0, -digits), false, reference);
}

// mantissa E+999 in the decimal mode, E+299 in the binary one: a number
// near the top of the mode's range.
inline obcd nearTop(const char* mantissa) {
    return X(std::string(mantissa) + "E+" + std::to_string(KernelInfiniteExponent()));
}

class StatTest : public KernelTest {};

} // namespace testsuite
