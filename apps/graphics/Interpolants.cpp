/*
 * Evaluates curves through a table of points. The base constructors copy the table, so callers may
 * free their arrays afterwards, and the destructor frees the copies. The polynomial and the
 * rational interpolant share one loop in SCLagrange::operator(): it calls the virtual InitializeCD
 * once, then UpdateCD column by column, and adds one correction per column to the nearest
 * ordinate. The rational class changes those two hooks only. With two or more points, each
 * evaluation overwrites dy, so read dy after the call it belongs to.
 */
#include "apps/graphics/Interpolants.h"

#include <vector>

#include "apps/graphics/PlaneReals.h"

namespace {

SCReal* copyOf(const SCReal* values, int n) {
    auto* out = new SCReal[n > 0 ? n : 0];
    for (int i = 0; i < n; ++i) out[i] = values[i];
    return out;
}

// The line through (x1, y1) and (x2, y2) at x.
SCReal onLine(const SCReal& x1, const SCReal& y1, const SCReal& x2, const SCReal& y2, const SCReal& x) {
    return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}

} // namespace

SCInterpolatingFunction::SCInterpolatingFunction(const SCReal* py, int count) : n(count > 0 ? count : 0) {
    x = new SCReal[n];
    for (int i = 0; i < n; ++i) x[i] = plane::Int(i);
    y = copyOf(py, n);
}

SCInterpolatingFunction::SCInterpolatingFunction(const SCReal* px, const SCReal* py, int count)
    : n(count > 0 ? count : 0) {
    x = copyOf(px, n);
    y = copyOf(py, n);
}

SCInterpolatingFunction::~SCInterpolatingFunction() {
    delete[] x;
    x = nullptr;
    delete[] y;
    y = nullptr;
}

int SCInterpolatingFunction::closest_index(SCReal t) const {
    if (n <= 1) return 0;
    int best = 0;
    SCReal distance = fabs(t - x[0]);
    for (int i = 1; i < n; ++i) {
        const SCReal d = fabs(t - x[i]);
        if (d < distance) {
            distance = d;
            best = i;
        }
    }
    return best;
}

SCReal SCLinearInterpolation::operator()(SCReal t) {
    if (n == 0) return SCReal();
    if (n == 1) return y[0];
    const SCReal tiny(plane::kTiny);
    // Anything below the first abscissa, or less than 1e-10 above it, uses the first piece, so
    // x[1] and y[1] must exist; the two returns above ensure that.
    if (t < x[0] + tiny) return onLine(x[0], y[0], x[1], y[1], t);
    if (t > x[n - 1] - tiny) return onLine(x[n - 2], y[n - 2], x[n - 1], y[n - 1], t);
    for (int i = 1; i < n; ++i)
        if (x[i] > t) return onLine(x[i - 1], y[i - 1], x[i], y[i], t);
    return SCReal();
}

SCFunction* SCLinearInterpolation::clone() { return new SCLinearInterpolation(x, y, n); }

SCReal SCLagrange::operator()(SCReal t) {
    SCReal result;
    if (n <= 0) return result;
    std::vector<SCReal> c(static_cast<size_t>(n)), d(static_cast<size_t>(n));
    int ns = closest_index(t);
    InitializeCD(c.data(), d.data(), n);
    result = y[ns];
    ns = ns - 1;
    for (int m = 1; m < n; ++m) {
        for (int i = 0; i < n - m; ++i) UpdateCD(c.data(), d.data(), t, i, m);
        SCReal correction;
        // Picks the neighbour that keeps the path near the middle of the tableau. With n = 3 and
        // index 0 nearest, ns starts at -1 and both columns use c[0]; with index 2 nearest, the
        // corrections are d[1], then d[0].
        if (2 * (ns + 1) < n - m) {
            correction = c[static_cast<size_t>(ns + 1)];
        } else {
            correction = d[static_cast<size_t>(ns)];
            ns = ns - 1;
        }
        dy = correction;
        result = result + correction;
    }
    return result;
}

SCFunction* SCLagrange::clone() { return new SCLagrange(x, y, n); }

void SCLagrange::InitializeCD(SCReal* c, SCReal* d, int count) {
    for (int i = 0; i < count; ++i) c[i] = d[i] = y[i];
}

// Works in place: with i rising, c[i + 1] still holds the previous column when it is read. The
// abscissae must be distinct because ho - hp is x[i] - x[i + m]. For (1, 1) and (2, 3) at t = 0: w
// = 2, den = -2, c[0] = -2, and the result is 1 - 2 = -1.
void SCLagrange::UpdateCD(SCReal* c, SCReal* d, SCReal t, int i, int m) {
    const SCReal ho = x[i] - t;
    const SCReal hp = x[i + m] - t;
    const SCReal w = c[i + 1] - d[i];
    const SCReal den = w / (ho - hp);
    d[i] = hp * den;
    c[i] = ho * den;
}

SCFunction* SCRationalInterpolant::clone() { return new SCRationalInterpolant(x, y, n); }

void SCRationalInterpolant::InitializeCD(SCReal* c, SCReal* d, int count) {
    for (int i = 0; i < count; ++i) {
        c[i] = y[i];
        // The small offset keeps a zero ordinate from producing zero over zero in UpdateCD.
        d[i] = y[i] + SCReal(plane::kTiny);
    }
}

void SCRationalInterpolant::UpdateCD(SCReal* c, SCReal* d, SCReal t, int i, int m) {
    const SCReal w = c[i + 1] - d[i];
    const SCReal h = x[i + m] - t;
    const SCReal q = (x[i] - t) * d[i] / h;
    SCReal dd = q - c[i + 1];
    dd = w / dd;
    d[i] = c[i + 1] * dd;
    c[i] = q * dd;
}

SCReal LinInterp(SCReal x1, SCReal y1, SCReal x2, SCReal y2, SCReal x) { return onLine(x1, y1, x2, y2, x); }
