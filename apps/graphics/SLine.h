// An infinite plane line a*x + b*y + c = 0; (a, b) is its normal. Nothing
// keeps it normalised: (2, 0, -2) and (1, 0, -1) are the same point set but
// different values. A plain value without a stored form.
#pragma once

#include "core/QDString.h"
#include "core/SCReal.h"

class s_line {
public:
    // The line x = 0.
    s_line() : a(SCReal(real_one)) {}
    s_line(const SCReal& pa, const SCReal& pb, const SCReal& pc) : a(pa), b(pb), c(pc) {}

    s_line operator-() const { return s_line(-a, -b, -c); }
    // Scales so that (a, b) has length 1, keeping the signs; a line whose
    // normal is too short stays as it is.
    void normalise();
    QDString equation_as_string(int slopeForm);
    // "2×x-3×y=0": every coefficient to 4 digits, zero terms left out.
    QDString homogeneous_equation();
    // "y=2×x+1", "y=2.5" or "x=0.5".
    QDString slope_intercept_equation();

    SCReal a;
    SCReal b;
    SCReal c;
};

namespace plane {

// The calculator's two-byte multiplication sign.
inline constexpr const char* kTimes = "\xEE\x92";

// Appends a signed term of an equation text: nothing when its magnitude
// reads "0" at 4 digits, else the sign ("+" only when plusSign), the
// magnitude, and then the suffix. True when something was written.
bool AppendTerm(QDString& text, const SCReal& value, bool plusSign, const char* suffix);

} // namespace plane
