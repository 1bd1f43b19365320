// Helpers of the plane-value tests: reals and points from readable text,
// and comparisons within a tolerance where the arithmetic is not exact.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "apps/graphics/SRegion.h"
#include "apps/graphics/SVector.h"
#include "core/SCReal.h"
#include "support/BcdText.h"

namespace planetest {

inline SCReal R(const char* text) { return SCReal(bcdtest::X(text)); }
inline std::string S(const SCReal& r) { return bcdtest::T(r.Value()); }
inline s_point P(const char* x, const char* y) { return s_point(R(x), R(y)); }
inline std::string Text(const QDString& s) { return s.Text(); }
// xmin xmax ymax ymin.
inline std::string Bounds(const s_region& r) {
    return S(r.xmin) + " " + S(r.xmax) + " " + S(r.ymax) + " " + S(r.ymin);
}

// |a - b| below tol; false for values that are not numbers.
inline bool Near(const SCReal& a, const SCReal& b, const char* tol = "1E-12") {
    return fabs(a - b) < R(tol);
}
inline bool Near(const SCReal& a, const char* b, const char* tol = "1E-12") { return Near(a, R(b), tol); }

} // namespace planetest
