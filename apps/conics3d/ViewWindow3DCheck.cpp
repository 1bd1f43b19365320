/*
 * Turns the decimal fields of a 3D view window into the whole numbers used for drawing, or answers
 * the first error met. The tests run in a fixed order, so a window with several faults reports the
 * earliest one. The result is built in a local copy, so out stays untouched on an error.
 */
#include "apps/conics3d/ViewWindow3DCheck.h"

#include <cstdint>
#include <initializer_list>

#include "apps/graph-app/ViewWindowDialog3D.h"
#include "apps/graph/GraphBcd.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRounding.h"

namespace {

enum : int { kVw3DInvalid = 48, kVw3DMaxBelowMin = 81, kVw3DOutOfRange = 84 };

// v rounded to the nearest whole number; the conversion's error or 0.
int WholeNumber(obcd v, int32_t& out) {
    // v is a by-value copy, so rounding it in place leaves the caller's field as it was.
    if (const uint16_t error = Cal_cint_OBC(&v))
        return error;
    return Cal_tolong_OBC(&v, &out);
}

// A grid count: rounded, raised to odd for parametric surfaces. Raising
// also lifts the upper bound.
int GridCount(const obcd& v, bool parametric, int& count, bool& raised) {
    int32_t n = 0;
    if (const int error = WholeNumber(v, n))
        return error;
    if (parametric && n % 2 == 0 && n < INT32_MAX) {
        ++n;
        raised = true;
    }
    count = n;
    return 0;
}

} // namespace

int CheckViewWin3D(const _ViewWindow3D& w, bool parametric, ViewWindow3DCounts& out) {
    using namespace graphbcd;
    // xmin .. zmax, θ, φ: the first ten fields in their stored order.
    _ViewWindow3D copy = w;
    for (int row = 0; row < 10; ++row) {
        const obcd& v = ViewWindow3DField(copy, row);
        if (!IsNumber(v))
            return kVw3DInvalid;
        if (Exponent(v) >= 998)
            return kVw3DOutOfRange;
    }
    if (!Less(w.xmin, w.xmax) || !Less(w.ymin, w.ymax) || !Less(w.zmin, w.zmax))
        return kVw3DMaxBelowMin;
    ViewWindow3DCounts counts;
    bool raised = false;
    if (const int error = GridCount(w.xgrid, parametric, counts.xgrid, raised))
        return error;
    if (const int error = GridCount(w.ygrid, parametric, counts.ygrid, raised))
        return error;
    const obcd& phi = w.angle2;
    // Tested before rounding: 360.4 is refused although it would round to 360.
    if (IsNegative(phi) || Less(Num(360), phi))
        return kVw3DInvalid;
    int32_t whole = 0;
    if (const int error = WholeNumber(phi, whole))
        return error;
    counts.phi = whole;
    const obcd& theta = w.angle;
    // -180 itself is refused, but -179.6 passes and is rounded to -180.
    if (!Less(Num(-180), theta) || Less(Num(360), theta))
        return kVw3DInvalid;
    if (const int error = WholeNumber(theta, whole))
        return error;
    counts.theta = whole;
    // One flag serves both grids: 100 by 101 on a parametric surface passes as 101 by 101, while
    // 101 by 101 raises nothing and fails.
    const int most = raised ? 101 : 100;
    for (int count : {counts.xgrid, counts.ygrid})
        if (count < 2 || count > most)
            return kVw3DOutOfRange;
    out = counts;
    return 0;
}
