/*
 * Draws a solution curve of a system of differential equations with an adaptive fifth-order
 * Runge-Kutta method, clipping each step to the world window and collecting its visible points.
 * DrawFlowLine sets tolerance, step limits and direction, then runs odeint once, or twice when the
 * curve leaves the start both ways. For each step odeint takes the slopes from derivs and lets
 * rkqs try step sizes through rkck, which calls derivs for the five further stages. They share x,
 * y, dydx, previousSlope and the error code, which stops the integration while it is nonzero, so
 * it must be cleared before each run.
 */
#include "apps/diffeq/RKGrapher.h"

#include <bit>
#include <utility>

#include "apps/graph/GraphFunction.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SWLine.h"
#include "mathedit/windows/SCWindow.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

using plane::Int;

namespace {

// A decimal constant of up to 19 significant digits, cut off: the first
// digit before the point, bytes 8 and 9 holding digits 16 to 19.
constexpr obcd Digits19(const char* digits, int exponent, bool negative = false) {
    obcd v{};
    int d[19] = {};
    for (int i = 0; i < 19 && digits[i]; ++i) d[i] = digits[i] - '0';
    v.b[0] = static_cast<unsigned char>(d[0]);
    for (int k = 1; k <= 9; ++k) v.b[k] = static_cast<unsigned char>((d[2 * k - 1] << 4) | d[2 * k]);
    // The exponent is stored as four decimal digits with 1000 added: -1 becomes 0x0999 and 0
    // becomes 0x1000. A negative number adds 5 to the top digit, so -0.9 gets 0x5999.
    const int e = exponent + 1000;
    uint16_t word = static_cast<uint16_t>(((e / 1000) << 12) | (((e / 100) % 10) << 8) | (((e / 10) % 10) << 4) |
                                          (e % 10));
    if (negative) word = static_cast<uint16_t>(word + 0x5000);
    // The two exponent bytes follow the byte order of the machine, because they are read back as
    // one 16-bit word.
    const bool little = std::endian::native == std::endian::little;
    v.b[CINDIG] = static_cast<unsigned char>(little ? (word & 0xFF) : (word >> 8));
    v.b[CINDIG + 1] = static_cast<unsigned char>(little ? (word >> 8) : (word & 0xFF));
    return v;
}

// Nodes, stage weights, fifth-order weights and their difference from the
// fourth-order ones, of the Cash-Karp pair.
constexpr obcd kA2 = Digits19("2", -1), kA3 = Digits19("3", -1), kA4 = Digits19("6", -1), kA5 = Digits19("1", 0),
               kA6 = Digits19("875", -1);
constexpr obcd kB21 = Digits19("2", -1);
constexpr obcd kB31 = Digits19("75", -2), kB32 = Digits19("225", -1);
constexpr obcd kB41 = Digits19("3", -1), kB42 = Digits19("9", -1, true), kB43 = Digits19("12", 0);
constexpr obcd kB51 = Digits19("2037037037037037037", -1, true), kB52 = Digits19("25", 0),
               kB53 = Digits19("2592592592592592592", 0, true), kB54 = Digits19("1296296296296296296", 0);
constexpr obcd kB61 = Digits19("2949580439814814814", -2), kB62 = Digits19("341796875", -1),
               kB63 = Digits19("4159432870370370370", -2), kB64 = Digits19("4003454137731481481", -1),
               kB65 = Digits19("61767578125", -2);
constexpr obcd kC1 = Digits19("9788359788359788359", -2), kC3 = Digits19("4025764895330112721", -1),
               kC4 = Digits19("2104377104377104377", -1), kC6 = Digits19("2891022021456804065", -1);
constexpr obcd kDC1 = Digits19("4293774801587301587", -3, true), kDC3 = Digits19("1866858609385783298", -2),
               kDC4 = Digits19("3415502683080808080", -2, true), kDC5 = Digits19("1932198660714285714", -2, true),
               kDC6 = Digits19("3910220214568040654", -2);

const SCReal kOne(Digits19("1", 0));
const SCReal kTenth(Digits19("1", -1));
const SCReal kNineTenths(Digits19("9", -1));
const SCReal kFive(Digits19("5", 0));
const SCReal kTiny(Digits19("1", -30));
// At this error ratio the growth formula gives 0.9 * 0.000189^-0.2, about 5, so it meets the fixed
// fivefold growth used below the limit without a jump.
const SCReal kGrowLimit(Digits19("189", -4));
const SCReal kGrowPower(Digits19("2", -1, true));
const SCReal kShrinkPower(Digits19("25", -2, true));

SCReal Re(const obcd& v) { return SCReal(v); }

// Evaluation errors that leave a cell or a curve undrawn without a report.
bool IsSoftError(uint32_t e) {
    obcd scratch{};
    return e == 0 || Graph_convert_error(static_cast<int>(e), scratch) == 0;
}

// Negative, zero and positive count as three signs.
int SignOf(const SCReal& v) { return v.IsNegative() ? -1 : (v == SCReal(real_zero) ? 0 : 1); }

void Size(OBCDArray& a, int n) {
    // The work arrays keep their storage from step to step; a new allocation comes with a change
    // in the number of state values.
    if (a.capacity != n) a.Resize(n);
    a.count = n;
}

// Copies the first n values without reallocating.
void CopyValues(OBCDArray& to, const OBCDArray& from, int n) {
    Size(to, n);
    for (int i = 0; i < n; ++i) to[i] = from[i];
}

} // namespace

void SetMinMax(obcd& lo, obcd& hi, const obcd& v) {
    if (Re(v) < Re(lo)) lo = v;
    if (Re(v) > Re(hi)) hi = v;
}

void RKGrapher::OpenBracket() {
    // Brackets do not nest: a second open does nothing, and one close ends it. The screen is
    // remembered so that EndDraw goes to the one that got BeginDraw.
    if (bracketScreen) return;
    KitScreen* screen = KitThing::Screen();
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!screen || !frame) return;
    screen->BeginDraw(frame);
    bracketScreen = screen;
}

void RKGrapher::CloseBracket() {
    if (!bracketScreen) return;
    bracketScreen->EndDraw();
    bracketScreen = nullptr;
}

bool RKGrapher::Segment(const SCReal& x1, const SCReal& y1, const SCReal& x2, const SCReal& y2) {
    if (!window) return false;
    // Visibility is the clipped segment's, not whether it covers two
    // pixels: steps shorter than a pixel still belong to the curve.
    int visible = 0;
    SWLine clipped = SWLine(x1, y1, x2, y2).Clip(window->world, visible);
    if (!visible) return false;
    window->DrawLineOnScreen(clipped);
    return true;
}

// Entry 0 of the state is t and gets no slope, so out[0] is left as it was; equation k - 1 gives
// out[k]. The independent value comes from the argument t, not from state[0]. A failing equation
// sets error but the loop goes on, so a later failure replaces the code. Success never clears it;
// that is left to the callers.
void RKGrapher::derivs(const obcd& t, const OBCDArray& state, OBCDArray& out) {
    const int n = StateSize();
    const int count = equations.GetSize() < n - 1 ? equations.GetSize() : n - 1;
    const QDExpression* tSymbol = variables.EquationAt(0) ? &variables.EquationAt(0)->expression : nullptr;
    for (int k = 1; k <= count; ++k) {
        ++evaluations;
        VGraphEquation* eq = equations.EquationAt(k - 1);
        const VGraphEquation* first = variables.EquationAt(1);
        obcd value;
        Cal_setundef_OBC(&value);
        int code = 0;
        if (eq && tSymbol && first && n == 2) {
            // One dependent variable: bound with t by the two-variable
            // evaluation of the equation's own (approximated) form.
            value = eq->expression.GraphAtOBCD2(*tSymbol, t, first->expression, state[1], 1, &code);
        } else if (eq && tSymbol && first) {
            // The substitution works on a copy, since the numbers change with every evaluation and
            // the stored equation must keep its symbols.
            QDExpression e(static_cast<const QDExpression&>(eq->expression));
            // All but the first dependent variable are put in as numbers;
            // the first is bound with t by the two-variable evaluation.
            for (int j = 2; j < n; ++j)
                if (const VGraphEquation* v = variables.EquationAt(j))
                    e.Substitute(v->expression, QDExpression(state[j]));
            value = e.GraphAtOBCD2(*tSymbol, t, first->expression, state[1], 1, &code);
        } else {
            code = 14;
        }
        if (code != 0)
            error = static_cast<uint32_t>(code);
        else if (!Re(value).IsFinite())
            error = 14;
        out[k] = value;
    }
    if (BreakCheck()) error = 1;
}

// Makes one trial step of size hh from x and y without changing either. It expects dydx to hold
// the slopes at x, which serve as the first stage. The answer 1 asks for a smaller step; yout and
// yerr may then be partly unfilled and must not be used.
int RKGrapher::rkck(const obcd& hh, OBCDArray& yout, OBCDArray& slope, OBCDArray& yerr) {
    const int n = StateSize();
    const SCReal h(hh);
    const SCReal t(x);
    OBCDArray& ytemp = stage;
    for (OBCDArray* a : {&k2, &k3, &k4, &k5, &k6, &ytemp, &yout, &slope, &yerr}) Size(*a, n);
    obcd undefined;
    Cal_setundef_OBC(&undefined);
    // When an error ends the stages early, the skipped ones hold the undefined value instead of
    // slopes left from an earlier trial.
    for (OBCDArray* a : {&k2, &k3, &k4, &k5, &k6})
        for (int i = 0; i < n; ++i) (*a)[i] = undefined;

    const OBCDArray& k1 = dydx;
    const OBCDArray* ks[] = {&k1, &k2, &k3, &k4, &k5};
    struct Stage {
        obcd node;
        OBCDArray* out;
        std::initializer_list<obcd> weights;
    };
    const Stage stages[] = {
        {kA2, &k2, {kB21}},
        {kA3, &k3, {kB31, kB32}},
        {kA4, &k4, {kB41, kB42, kB43}},
        {kA5, &k5, {kB51, kB52, kB53, kB54}},
        {kA6, &k6, {kB61, kB62, kB63, kB64, kB65}},
    };
    ytemp[0] = x;
    for (const Stage& s : stages) {
        if (error) break;
        for (int i = 1; i < n; ++i) {
            SCReal sum(real_zero);
            int j = 0;
            // Stage s uses as many earlier slopes as it has weights: the third stage, with two
            // weights, adds 0.075 * k1 + 0.225 * k2.
            for (const obcd& b : s.weights) sum += Re(b) * Re((*ks[j++])[i]);
            ytemp[i] = (Re(y[i]) + h * sum).Value();
        }
        derivs((t + Re(s.node) * h).Value(), ytemp, *s.out);
    }

    int answer = 0;
    for (int i = 1; i < n; ++i) {
        // The second and fifth stages have zero weight here; the fifth still enters the error
        // estimate below.
        const SCReal s = Re(kC1) * Re(k1[i]) + Re(kC3) * Re(k3[i]) + Re(kC4) * Re(k4[i]) + Re(kC6) * Re(k6[i]);
        obcd lo = k1[i];
        obcd hi = k1[i];
        SetMinMax(lo, hi, k3[i]);
        SetMinMax(lo, hi, k4[i]);
        SetMinMax(lo, hi, k6[i]);
        slope[i] = s.Value();
        if (!s.IsFinite()) {
            answer = 1;
            continue;
        }
        yout[i] = (Re(y[i]) + h * s).Value();
        // Stage slopes of different signs where some are steep: the step
        // jumped across a turn of the curve.
        if (SignOf(Re(lo)) != SignOf(Re(hi)) && (fabs(Re(lo)) > kOne || fabs(Re(hi)) > kOne)) answer = 1;
        yerr[i] = (h * (Re(kDC1) * Re(k1[i]) + Re(kDC3) * Re(k3[i]) + Re(kDC4) * Re(k4[i]) +
                        Re(kDC5) * Re(k5[i]) + Re(kDC6) * Re(k6[i])))
                      .Value();
    }
    return answer;
}

// Repeats the trial with smaller steps until the error fits. On 0 it has advanced x and y, stored
// the slope for the next turn test and set hdid and hnext. On 1 (failure) or -1 (step too small)
// x, y and previousSlope are unchanged and the two outputs are not set.
int RKGrapher::rkqs(const obcd& htry, const OBCDArray& yscal, obcd& hdid, obcd& hnext) {
    const int n = StateSize();
    if (error || !Re(htry).IsFinite()) return 1;
    OBCDArray& ytemp = trialY;
    OBCDArray& slope = trialSlope;
    OBCDArray& yerr = trialError;
    SCReal h(htry);
    int rejections = 0;
    for (;;) {
        SCReal errmax;
        bool rejected = rkck(h.Value(), ytemp, slope, yerr) != 0;
        if (!rejected) {
            // A turn of more than 45 degrees against the previous step.
            for (int i = 1; i < n && !rejected; ++i) {
                const SCReal mOld(previousSlope[i]);
                const SCReal mNew(slope[i]);
                // This is the tangent formula for the angle between two lines, multiplied out so
                // that perpendicular slopes cause no division by zero. Slopes 0 and 1.5 are
                // rejected (1.5 > 1); 3 and 5 pass (2 < 16).
                if (fabs(mNew - mOld) > fabs(kOne + mOld * mNew)) rejected = true;
            }
        }
        bool shrink = false;
        if (rejected) {
            if (rejections > 14) return 1;
            ++rejections;
            // No error ratio exists for a rejected trial; 2 stands in for it and shrinks the step
            // to 0.9 * 2^-0.25, about 0.76 of its size.
            errmax = Int(2);
            shrink = true;
        } else if (error) {
            if (error != 15) return 1;
            error = 0;
            errmax = Int(2);
            shrink = true;
        }
        if (!shrink) {
            errmax = SCReal(real_zero);
            for (int i = 1; i < n; ++i) {
                const SCReal e = fabs(Re(yerr[i]) / Re(yscal[i]));
                if (e > errmax || !e.IsFinite()) errmax = e;
            }
            errmax = errmax / Re(eps);
            if (errmax <= kOne) {
                hnext = (errmax > kGrowLimit ? kNineTenths * h * pow(errmax, kGrowPower) : kFive * h).Value();
                hdid = h.Value();
                x = (Re(x) + h).Value();
                y[0] = x;
                for (int i = 1; i < n; ++i) y[i] = ytemp[i];
                CopyValues(previousSlope, slope, n);
                return 0;
            }
        }
        // A ratio of 16 gives 0.45 of the step; a ratio of 10000 would give 0.09 and is held at a
        // tenth. For a negative step the comparison turns round, so that the longer of the two is
        // still taken.
        const SCReal htemp = kNineTenths * h * pow(errmax, kShrinkPower);
        const SCReal floor = kTenth * h;
        if (!h.IsNegative())
            h = htemp > floor ? htemp : floor;
        else
            h = htemp < floor ? htemp : floor;
        // Once a tenth of the step no longer changes x in its stored digits, further shrinking
        // could leave x standing still.
        if (Re(x) + h / Int(10) == Re(x)) return -1;
        if (error || !h.IsFinite()) return 1;
    }
}

// Integrates from x1 to x2, in either direction, and appends the visible points. It answers 0 at
// the end of the interval, 1 when a step fails and -1 when a limit on steps or step size is
// reached; the points gathered so far stay in each case.
int RKGrapher::odeint(const OBCDArray& ystart, const obcd& x1, const obcd& x2, const obcd& h1,
                      BCDPointArray& points, int maxVisible, int maxSteps) {
    const int n = StateSize();
    const SCReal X1(x1);
    const SCReal X2(x2);
    SCReal h = fabs(Re(h1));
    if (X1 > X2) h = -h;
    Size(y, n);
    Size(dydx, n);
    Size(previousSlope, n);
    for (int i = 0; i < n; ++i) y[i] = ystart[i];
    x = x1;
    OpenBracket();
    // The loop has many exits; the destructor closes the drawing bracket on each of them.
    struct Closer {
        RKGrapher* g;
        ~Closer() { g->CloseBracket(); }
    } closer{this};

    SCReal px(y[hPosition]);
    SCReal py(y[vPosition]);
    if (maxVisible <= 0 || maxSteps <= 0) return -1;
    int steps = 0;
    int visibleSteps = 0;
    int invisibleRun = 0;
    int nudges = 0;
    int pointCounter = 1;
    OBCDArray yscal;
    Size(yscal, n);
    // Draws to the current state; a visible end is stored.
    auto drawTo = [&] {
        const SCReal cx(y[hPosition]);
        const SCReal cy(y[vPosition]);
        const bool flush = pointCounter % 4 == 0;
        // Every fourth point the outer bracket is let go, so that the
        // growing curve reaches the display.
        if (flush) CloseBracket();
        const bool visible = Segment(px, py, cx, cy);
        if (flush) OpenBracket();
        if (visible) {
            points.AddPoint(cx.Value(), cy.Value());
            ++pointCounter;
            invisibleRun = 0;
        } else {
            // An invisible step leaves the counter alone, so without this reset each further step
            // outside the window would flush again.
            if (flush) pointCounter = 1;
            // Cancels the increment at the end of the loop: steps outside the window use up
            // maxSteps but not maxVisible.
            --visibleSteps;
            ++invisibleRun;
        }
        px = cx;
        py = cy;
    };
    while (error == 0) {
        derivs(x, y, dydx);
        if (steps == 0) CopyValues(previousSlope, dydx, n);
        // The error is measured against the size of the value plus its expected change; the tiny
        // term keeps the divisor above zero where both vanish.
        for (int i = 1; i < n; ++i) yscal[i] = (fabs(Re(y[i])) + fabs(Re(dydx[i]) * h) + kTiny).Value();
        // Draws the step taken in the previous pass, which is why the exits after a finished step
        // call drawTo themselves.
        drawTo();
        bool last = false;
        const SCReal ahead = Re(x) + h;
        // The product is positive when the next position lies outside the interval, whichever way
        // it runs. From 0 to 10 with x = 9.8 and h = 0.5, 0.3 * 10.3 is positive and the step is
        // cut to 0.2. Landing exactly on the end gives zero and is caught by the test after the
        // step.
        if ((ahead - X2) * (ahead - X1) > SCReal(real_zero)) {
            h = X2 - Re(x);
            last = true;
        }
        obcd hdid{};
        obcd hnext{};
        const int r = rkqs(h.Value(), yscal, hdid, hnext);
        if (last || r != 0) {
            // The step that reaches the end of the interval belongs to the
            // curve too.
            if (last && r == 0) drawTo();
            return r;
        }
        // Counts steps in a row that rkqs had to shorten; one accepted at its first size starts
        // the count again.
        if (Re(hdid) == h) {
            badSteps = 0;
        } else {
            if (badSteps >= 15) return -1;
            ++badSteps;
        }
        if ((Re(x) - X2) * (X2 - X1) >= SCReal(real_zero)) {
            drawTo();
            return 0;
        }
        SCReal next(hnext);
        if (fabs(next) > Re(hMax)) next = X1 > X2 ? -Re(hMax) : Re(hMax);
        // After 31 invisible steps in a row the next one is lengthened, by 1 percent the first
        // time, 2 percent the second and so on, to cross empty space sooner. This follows the
        // clamp, so the step may exceed hMax.
        if (invisibleRun >= 31) {
            if (nudges >= 100) return -1;
            ++nudges;
            next = next + Int(nudges) * next / Int(100);
            invisibleRun = 0;
        }
        h = next;
        if (++visibleSteps >= maxVisible) return -1;
        if (++steps >= maxSteps) return -1;
    }
    return -1;
}

// Returns 0 for a drawn curve, a refused one or a soft error, otherwise the error code. The swap
// of tStart and tEnd and the adjusted direction are written to the members and remain after the
// call.
int RKGrapher::DrawFlowLine(SCWorldWindow& w, const OBCDArray& initial, BCDPointArray& points) {
    const int n = StateSize();
    points.Clear();
    error = 0;
    window = &w;
    // A plotted position outside the state vector (or a start vector too
    // short for it) cannot be drawn: the curve is refused.
    auto inside = [n](int p) { return p >= 0 && p < n; };
    if (n < 2 || !inside(tPosition) || !inside(hPosition) || !inside(vPosition) || initial.count < n) return 0;

    const SCReal t0(initial[tPosition]);
    const SCReal sx = w.xPixelsPerUnit;
    const SCReal sy = w.yPixelsPerUnit;
    int width = w.window ? w.window->clientRect.right - w.window->clientRect.left : 0;
    if (width < 1) width = 1;

    if (Re(tEnd) < Re(tStart)) std::swap(tStart, tEnd);
    // A start at or outside one end of the range leaves one way to go: 1 runs towards tEnd, 2
    // towards tStart.
    if (Re(tStart) >= t0 && (direction == 0 || direction == 2)) direction = 1;
    if (Re(tEnd) <= t0 && (direction == 0 || direction == 1)) direction = 2;

    const int maxVisible = 3 * width;
    const int maxSteps = 9 * width;
    Size(y, n);
    Size(dydx, n);
    const SCReal ix = kOne / sx;
    const SCReal iy = kOne / sy;
    // The tolerance is a tenth of a pixel's diagonal in world units: at 40 pixels per unit both
    // ways, about 0.0035.
    eps = (sqrt(ix * ix + iy * iy) / Int(10)).Value();
    SCReal span = Re(tEnd) - Re(tStart);
    if (span < Re(eps)) span = domain.hi - domain.lo;
    // With a span of 10 and a width of 500 pixels the first step is 10 / 9000, about 0.0011, and
    // hMax is ten times that.
    const SCReal h1 = span / Int(18 * width);
    hMax = (kFive * span / Int(9 * width)).Value();

    OBCDArray start;
    Size(start, n);
    for (int i = 0; i < n; ++i) start[i] = initial[i];
    x = t0.Value();
    badSteps = 0;
    points.SetCapacity(maxVisible);
    points.AddPoint(start[hPosition], start[vPosition]);

    switch (direction) {
    case 1: odeint(start, t0.Value(), tEnd, h1.Value(), points, maxVisible, maxSteps); break;
    case 2: odeint(start, t0.Value(), tStart, (-h1).Value(), points, maxVisible, maxSteps); break;
    default:
        odeint(start, t0.Value(), tStart, (-h1).Value(), points, maxVisible, maxSteps / 2);
        // The backward half was gathered from the start outwards; reversed, it ends at the start
        // point, and the forward half continues from there in order of rising t.
        points.Reverse();
        if (IsSoftError(error)) {
            error = 0;
            x = t0.Value();
            badSteps = 0;
            odeint(start, t0.Value(), tEnd, h1.Value(), points, maxVisible, maxSteps / 2);
        }
        break;
    }
    points.Shrink();
    if (IsSoftError(error)) error = 0;
    return static_cast<int>(error);
}
