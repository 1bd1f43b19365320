/*
 * Finds a limit by sampling the function ever closer to x0 and extrapolating to step zero. Limit
 * tries the point itself first, then one side or both, and combines the sides only when each
 * reports status 2.
 */
#include "apps/graphics/LimitFinder.h"

#include <algorithm>

#include "apps/graphics/Interpolants.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCFunction.h"

namespace {

constexpr obcd kFirstStep = ScConstant({0x01}, 0x0996);  // 1e-4
constexpr obcd kAcceptance = ScConstant({0x01}, 0x0995); // 1e-5

} // namespace

SCReal limit_finder::OneSidedLimit(numeric_result& r, int fromSide) {
    // Set first, so each early return below reports failure.
    r.status = 1;
    SCReal h[11], y[11];
    h[0] = plane::Int(fromSide) * SCReal(kFirstStep);
    y[0] = (*f)(x0 + h[0]);
    if (!plane::IsNumber(y[0])) return y[0];
    const SCReal acceptance(kAcceptance);
    for (int i = 1; i <= 10; ++i) {
        h[i] = SCReal(plane::kHalf) * h[i - 1];
        y[i] = (*f)(x0 + h[i]);
        if (!plane::IsNumber(y[i])) return y[i];
        // Uses the six latest samples at most: i = 1 fits samples 0 and 1, i = 10 fits 5 to 10.
        const int first = std::max(0, i - 5);
        SCLagrange p(h + first, y + first, i - first + 1);
        const SCReal extrapolated = p(SCReal());
        // p.dy belongs to the evaluation just made, so this test must follow it.
        if (fabs(p.dy) < acceptance) {
            r.status = 2;
            return extrapolated;
        }
        if (fabs(y[i] - y[i - 1]) < acceptance) {
            r.status = 2;
            return y[i];
        }
    }
    return SCReal(SC_INDETERMINATE);
}

SCReal limit_finder::Limit(numeric_result& r) {
    const SCReal y = (*f)(x0);
    if (plane::IsNumber(y)) {
        r.status = 2;
        return y;
    }
    if (side != 0) return OneSidedLimit(r, side);
    // A second result keeps the right side from overwriting the left side's status.
    numeric_result r2;
    const SCReal left = OneSidedLimit(r, -1);
    const SCReal right = OneSidedLimit(r2, +1);
    if (r.status == 2 && r2.status == 2 && obcd_type(left.Value()) == obcd_type(right.Value())) {
        if (left.IsInfinite()) return left;
        // A jump between the sides is no limit.
        if (!(fabs(left - right) > SCReal(kAcceptance))) return SCReal(plane::kHalf) * (left + right);
    }
    r.status = 1;
    return SCReal(SC_INDETERMINATE);
}
