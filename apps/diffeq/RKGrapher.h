// One solution curve of a system of first-order equations
// dy_k/dt = f_k(t, y_1, ..., y_m), integrated from one initial condition
// with adaptive Cash-Karp Runge-Kutta steps on BCD numbers and drawn into a
// world window while it grows. The step control follows the screen: the
// tolerance is a tenth of a pixel's diagonal, the first step, the step cap
// and the step limits come from the window's width in pixels, and runs of
// steps off the window are hurried along. The drawn points are left in a
// point array of fixed capacity that the initial condition caches.
//
// The state vector holds t at position 0 and the dependent variables after
// it, in the order of the variables list.
#pragma once

#include <cstdint>

#include "apps/diffeq/BCDPointArray.h"
#include "apps/diffeq/VGraphList.h"
#include "apps/graphics/OBCDArray.h"
#include "apps/graphics/SWInterval.h"

class SCWorldWindow;
class KitScreen;

class RKGrapher {
public:
    RKGrapher() = default;
    RKGrapher(const RKGrapher&) = delete;
    RKGrapher& operator=(const RKGrapher&) = delete;

    // Computes and draws the curve through initial (t at the t position)
    // into points. Answers the error to report: 0 when the curve ended
    // normally or for a reason not reported (the soft evaluation errors,
    // step limits, a curve leaving for good).
    int DrawFlowLine(SCWorldWindow& window, const OBCDArray& initial, BCDPointArray& points);

    // Integrates from x1 towards x2 with first trial step h1, drawing as it
    // goes: 0 when x2 was reached, 1 when a step failed, -1 when it gave up.
    int odeint(const OBCDArray& ystart, const obcd& x1, const obcd& x2, const obcd& h1, BCDPointArray& points,
               int maxVisible, int maxSteps);
    // One adaptive step: 0 accepted (x, y and the previous slope advanced),
    // 1 failed, -1 step too small.
    int rkqs(const obcd& htry, const OBCDArray& yscal, obcd& hdid, obcd& hnext);
    // One Cash-Karp step of size h from the current state, which it leaves
    // alone: 0, or 1 when the step must be rejected whatever its error.
    int rkck(const obcd& h, OBCDArray& yout, OBCDArray& slope, OBCDArray& yerr);
    // The right-hand sides at (t, y); dydx[0] is not used.
    void derivs(const obcd& t, const OBCDArray& y, OBCDArray& dydx);

    // Entry k-1 is the right-hand side f_k.
    VGraphList equations;
    // Entry 0 the independent variable's symbol, then the dependent ones.
    VGraphList variables;
    int32_t tPosition = 0;
    int32_t hPosition = 0;
    int32_t vPosition = 1;
    // 0 both ways from the initial t, 1 forward only, 2 backward only.
    uint32_t direction = 0;
    uint32_t error = 0;
    SWInterval domain;
    SWInterval range;
    obcd tStart{};
    obcd tEnd{};
    obcd x{};
    OBCDArray y;
    OBCDArray dydx;
    OBCDArray previousSlope;
    int32_t badSteps = 0;
    obcd eps{};
    obcd hMax{};
    SCWorldWindow* window = nullptr;
    // Right-hand-side evaluations (calls of derivs and stages of rkck) since
    // construction, for the measurements of the benchmarks.
    long evaluations = 0;

private:
    int StateSize() const { return variables.GetSize(); }
    // Draws the segment between two world points clipped to the window;
    // answers whether any of it was visible.
    bool Segment(const SCReal& x1, const SCReal& y1, const SCReal& x2, const SCReal& y2);
    void OpenBracket();
    void CloseBracket();
    KitScreen* bracketScreen = nullptr;
    // Work arrays of the steps, sized once per curve so that no step
    // allocates.
    OBCDArray k2, k3, k4, k5, k6, stage;
    OBCDArray trialY, trialSlope, trialError;
};

// v widens the running range [lo, hi].
void SetMinMax(obcd& lo, obcd& hi, const obcd& v);
