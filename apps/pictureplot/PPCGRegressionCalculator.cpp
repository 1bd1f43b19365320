/*
 * Chooses the regression calculator for a kind and supplies the picture plot's own polynomial fit.
 * That fit maps x onto [-1, 1], solves the normal equations there and expands the result back to
 * powers of x. RegressionCurve then writes the coefficients out twice, once in the graph's scaled
 * coordinates for drawing and once in the sheet's units as the formula. The row helpers decide
 * which points count and cut a series to its leading rows.
 */
#include "apps/pictureplot/PPCGRegressionCalculator.h"

#include <vector>

#include "apps/graphics/DenseSolvers.h"
#include "numbers/CalIntegerConversions.h"

namespace {

SCReal Whole(long n) {
    obcd v{};
    Cal_longto_OBC(n, &v);
    return SCReal(v);
}

// The number 1 with its exponent shifted by n: -30 gives 1e-30.
SCReal PowerOfTen(int n) {
    SCReal one = Whole(1);
    ShiftSCRealExponent(one, n);
    return one;
}

SCReal Magnitude(const SCReal& v) { return v < SCReal() ? -v : v; }

} // namespace

bool PPRowUnusable(CalcGraphData& series, int row) { return !series.HaveData(row, 1) || !series.HaveData(row, 0); }

// Stops at the first gap in column 1: with values in rows 0, 1 and 3 the result is 2. Column 0 is
// not looked at.
int PPLeadingRows(CalcGraphData& series) {
    int n = 0;
    for (const int rows = series.NRows(); n < rows && series.HaveData(n, 1);) ++n;
    return n;
}

PPLeadingRowsUnion::PPLeadingRowsUnion(const CalcGraphDataUnion& whole, int n)
    : CalcGraphDataUnion(whole.firstSource, whole.secondSource), rows(n) {}

int PPLeadingRowsUnion::NRows() {
    // The limit can outlast a change of the data, so the count is held to the rows the union
    // really has.
    const int all = CalcGraphDataUnion::NRows();
    return rows < all ? rows : all;
}

// ---- polynomials -------------------------------------------------------------------------

bool PPCGPolynomialRegressionCalculator::CentredCoefficients(SCReal* c) {
    const int n = degree, m = degree + 1;
    std::vector<SCReal> xs, ys;
    for (int r = 0, rows = series->NRows(); r < rows; ++r) {
        SCReal x, y;
        if (!GetX(r, x) || !GetY(r, y)) return false;
        xs.push_back(x);
        ys.push_back(y);
    }
    if (xs.empty()) return false;
    // u = (x - centre) / spread lies in [-1, 1]: the sums of its powers stay
    // near the number of points, so the normal equations keep their digits
    // where sums of x^10 would swallow them.
    SCReal centre;
    for (const SCReal& x : xs) centre += x;
    centre /= Whole(static_cast<long>(xs.size()));
    SCReal spread;
    for (const SCReal& x : xs)
        if (Magnitude(x - centre) > spread) spread = Magnitude(x - centre);
    // With a single point or equal x values the spread is 0 and could not be divided by. With 1 in
    // its place each u is 0, and for a degree of 1 or more the system is singular.
    if (!(spread > SCReal())) spread = Whole(1);
    // The matrix entry (i, j) is the sum of u^(i + j), so 2n + 1 sums fill it. Degree 2 needs the
    // powers 0 to 4 for its 3 x 3 matrix.
    std::vector<SCReal> sums(static_cast<size_t>(2 * n + 1)), right(static_cast<size_t>(m));
    for (size_t i = 0; i < xs.size(); ++i) {
        const SCReal u = (xs[i] - centre) / spread;
        SCReal p = Whole(1);
        for (int k = 0; k <= 2 * n; ++k) {
            sums[static_cast<size_t>(k)] += p;
            if (k <= n) right[static_cast<size_t>(k)] += p * ys[i];
            p *= u;
        }
    }
    std::vector<SCReal> a(static_cast<size_t>(m * m)), d(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) a[static_cast<size_t>(i * m + j)] = sums[static_cast<size_t>(i + j)];
    int singular = 0;
    // The flag is shared state outside this method: it is set again right after the solver, ahead
    // of the failure return, so that no path leaves it off.
    UseNormalTiny = false;
    const int result = s_newgauss(m, a.data(), right.data(), d.data(), &singular, m);
    UseNormalTiny = true;
    if (result != 0 || singular) return false;
    // Back to powers of x: d_k ((x - centre) / spread)^k expanded.
    std::vector<SCReal> scaled(static_cast<size_t>(m));
    SCReal inverse = Whole(1);
    // The running factor is 1 / spread^k, which turns a coefficient of u^k into one of (x -
    // centre)^k.
    for (int k = 0; k < m; ++k) {
        scaled[static_cast<size_t>(k)] = d[static_cast<size_t>(k)] * inverse;
        inverse /= spread;
    }
    const SCReal shift = -centre;
    for (int j = 0; j < m; ++j) {
        SCReal sum;
        for (int k = j; k < m; ++k) {
            // C(k, j) * shift^(k - j)
            long binomial = 1;
            // The division leaves no remainder, since each partial product is itself a binomial.
            // For k = 5 and j = 2 it goes 5, then 5 * 4 / 2 = 10.
            for (int i = 0; i < j; ++i) binomial = binomial * (k - i) / (i + 1);
            SCReal term = scaled[static_cast<size_t>(k)] * Whole(binomial);
            for (int i = 0; i < k - j; ++i) term *= shift;
            sum += term;
        }
        c[j] = sum;
    }
    // Coefficients this small are set to exactly 0. The limit is absolute and does not follow the
    // scale of the data.
    const SCReal tiny = PowerOfTen(-30);
    for (int j = 0; j < m; ++j)
        if (Magnitude(c[j]) < tiny) c[j] = SCReal();
    return true;
}

bool PPCGPolynomialRegressionCalculator::RegressionCurve(QDExpression& curve, QDExpression& formula, bool show) {
    const int t = series->XShift(), s = Shift();
    // Degrees 2 to 4 over unscaled x are left to the chart layer. Degree 5 goes straight to the
    // centred fit and shows no statistics results.
    if (degree >= 2 && degree <= 4) {
        if (t == 0) return CGPolynomialRegressionCalculator::RegressionCurve(curve, formula, show);
        // The statistics results are shown, but the fit over the scaled x
        // is this one.
        if (!RegressionCoefficientsStatCalc(degree + 3, show)) return false;
    }
    SCReal c[6];
    if (!CentredCoefficients(c)) return false;
    auto sum = [&](const SCReal* k) {
        QDExpression e = Number(k[0]);
        for (int i = 1; i <= degree; ++i) {
            QDExpression power = X();
            for (int j = 1; j < i; ++j) power = Product(power, X());
            e = Sum(e, Product(Number(k[i]), power));
        }
        return e;
    };
    // The drawn curve has to be built first, because the loop below rescales the coefficients in
    // place.
    curve = sum(c);
    // The graph's y carries a factor 10^s and its x a factor 10^t, so coefficient i is multiplied
    // by 10^(i * t - s). With t = 2 and s = 1 the one of x^2 grows by 10^3.
    for (int i = 0; i <= degree; ++i) {
        ShiftSCRealExponent(c[i], -s);
        if (t) ShiftSCRealExponent(c[i], i * t);
    }
    formula = sum(c);
    return true;
}

// The calculator comes from new and belongs to the caller until a curve takes it.
CGRegressionCalculator* NewPPRegressionCalculator(int kind, const PCalcGraphData& series) {
    switch (kind) {
    case RegressionLinear: return new PPCGLinearRegressionCalculator(series);
    case RegressionQuadratic:
    case RegressionCubic:
    case RegressionQuartic:
    case RegressionQuintic: return new PPCGPolynomialRegressionCalculator(series, kind);
    case RegressionExponential: return new PPCGExponentialRegressionCalculator(series);
    case RegressionLogarithmic: return new PPCGLogarithmicRegressionCalculator(series);
    case RegressionPower: return new PPCGPowerRegressionCalculator(series);
    case RegressionMedMed: return new PPCGMedmedLinearRegressionCalculator(series);
    case RegressionABExponential: return new PPCGabExponentialRegressionCalculator(series);
    case RegressionSinusoidal: return new PPCGSinusoidalRegressionCalculator(series);
    case RegressionLogistic: return new PPCGLogisticRegressionCalculator(series);
    case RegressionFunction: return new PPCGFunctionRegressionCalculator(series);
    default: return nullptr;
    }
}
