// The decimal constants and small conversions the plane-geometry code works
// with, stored exactly as BCD reals so that no binary rounding creeps in.
#pragma once

#include "core/SCReal.h"
#include "numbers/format/RealConstants.h"

namespace plane {

inline constexpr obcd kHalf = ScConstant({0x05}, 0x0999);      // 0.5
inline constexpr obcd kQuarter = ScConstant({0x02, 0x50}, 0x0999); // 0.25
inline constexpr obcd kTenth = ScConstant({0x01}, 0x0999);     // 0.1
inline constexpr obcd kHundredth = ScConstant({0x01}, 0x0998);  // 0.01
inline constexpr obcd kThousandth = ScConstant({0x01}, 0x0997); // 0.001
inline constexpr obcd kFiftieth = ScConstant({0x02}, 0x0998);   // 0.02
inline constexpr obcd kTwo = ScConstant({0x02}, 0x1000);
inline constexpr obcd kFive = ScConstant({0x05}, 0x1000);
inline constexpr obcd kTen = ScConstant({0x01}, 0x1001);
inline constexpr obcd kTwentieth = ScConstant({0x05}, 0x0998);  // 0.05
inline constexpr obcd kFifth = ScConstant({0x02}, 0x0999);      // 0.2
inline constexpr obcd kTenThousandth = ScConstant({0x01}, 0x0996); // 1e-4
// The tolerance of the geometry's Yes/No relation answers.
inline constexpr obcd R1_em5 = ScConstant({0x01}, 0x0995);     // 1e-5
inline constexpr obcd kMillionth = ScConstant({0x01}, 0x0994);  // 1e-6
inline constexpr obcd kTiny = ScConstant({0x01}, 0x0990);      // 1e-10
inline constexpr obcd kTiny20 = ScConstant({0x01}, 0x0980);    // 1e-20
inline constexpr obcd kParallel = ScConstant({0x01}, 0x0994);  // 1e-6

// A whole number as a real.
SCReal Int(int n);

// The constants above as reals.
inline SCReal Real(const obcd& x) { return SCReal(x); }

} // namespace plane
