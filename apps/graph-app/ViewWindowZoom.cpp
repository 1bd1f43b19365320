/*
 * Recalculates axis ranges in obcd arithmetic when the picture or the graph height changes.
 * ZoomedViwWin multiplies the width of one range and keeps its centre, while YViewWindowWiden_
 * keeps the y step and lets the range follow the number of pixel steps. Both treat a logarithmic
 * axis through its decimal logarithms, so centre and width mean the same there as on a linear one.
 */
#include "apps/graph-app/ViewWindowZoom.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "apps/graph/GraphBcd.h"
#include "numbers/CalArith.h"
#include "toolkit/kit/KitGlobals.h"

using namespace graphbcd;

namespace {

// The largest magnitude a converted bound may take.
obcd Limit(bool negative) {
    obcd v = Text(negative ? "-9.99999999999992" : "9.99999999999992");
    Cal_shift_OBC(&v, 996);
    return v;
}

// The factor as the kernel reads it: the double printed with 13 significant
// digits.
obcd Factor(double q) {
    // Mantissa and exponent are converted apart: 0.5 prints as 5.000000000000e-01, so Text reads
    // "5.000000000000" and the shift applies the -1.
    char text[40];
    std::snprintf(text, sizeof text, "%.12e", q);
    char* mark = std::strchr(text, 'e');
    if (!mark)
        return Undefined();
    *mark = '\0';
    obcd v = Text(text);
    Cal_shift_OBC(&v, static_cast<int16_t>(std::atoi(mark + 1)));
    return v;
}

} // namespace

void ZoomedViwWin(obcd* min, obcd* max, double a, double b, int logAxis) {
    // A factor that is no finite number (a picture of no width) would
    // leave no range at all: the range stays.
    const double q = a / b;
    if (!min || !max || !std::isfinite(q))
        return;
    const obcd f = Factor(q);
    if (!logAxis) {
        // Half the new width is laid off on both sides of the centre. For [0, 10] and a factor of
        // 2, w is 10, h is 10 and c is 5, which gives [-5, 15].
        const obcd w = Round(Sub(*max, *min));
        const obcd h = Div(Mul(f, w), Num(2));
        const obcd c = Div(Round(Add(*max, *min)), Num(2));
        *min = Round(Sub(c, h));
        *max = Round(Add(c, h));
        return;
    }
    // d is half the logarithmic width and g the ratio by which each bound moves outwards. For [1,
    // 100] and a factor of 2, d is 1 and g is 10, giving [0.1, 1000]: four decades instead of two.
    const obcd d = Div(Round(Sub(Log10(*max), Log10(*min))), Num(2));
    const obcd g = Exp10(Mul(Round(Sub(f, Num(1))), d));
    *min = Div(*min, g);
    *max = Mul(*max, g);
}

// Clearing the lowest bit rounds down to an even number. A screen height of 528 gives 400 here and
// 184 for the half height; an odd screen height takes one more off the half height.
int FittingFullHeight(int y) { return (y - 128) & ~1; }

int FittingHalfHeight(int y) { return (((y - 107) / 2 - 25) & ~1) - (y & 1); }

int FittingFullHeight() { return FittingFullHeight(KIT_VIRTUAL_YSIZE); }

int FittingHalfHeight() { return FittingHalfHeight(KIT_VIRTUAL_YSIZE); }

void YViewWindowWiden_(_ViewWindow& vw, int yLog, int toHalf, int recompute) {
    YViewWindowWiden_(vw, yLog, toHalf, recompute, KIT_VIRTUAL_YSIZE);
}

void YViewWindowWiden_(_ViewWindow& vw, int yLog, int toHalf, int recompute, int screenHeight) {
    // in is the height the range comes from, out the one it is converted to.
    const int in = toHalf ? FittingFullHeight(screenHeight) : FittingHalfHeight(screenHeight);
    const int out = toHalf ? FittingHalfHeight(screenHeight) : FittingFullHeight(screenHeight);
    if (yLog) {
        if (!IsPositive(vw.ymin) || !IsPositive(vw.ymax))
            return;
        vw.ymin = Log10(vw.ymin);
        vw.ymax = Log10(vw.ymax);
        // The step is derived again whatever recompute says, because the bounds are now
        // logarithms.
        vw.ydot = Round(Div(Round(Sub(vw.ymax, vw.ymin)), Num(in)));
    }
    if (recompute)
        vw.ydot = Div(Round(Sub(vw.ymax, vw.ymin)), Num(in));
    const obcd c = Round(Div(Round(Add(vw.ymax, vw.ymin)), Num(2)));
    // t is half the new range. Going from 400 to 184 steps with y from -4 to 4, the step is 0.02
    // and t is 1.84, so the range becomes [-1.84, 1.84].
    const obcd t = Round(Div(Round(Mul(Num(out), vw.ydot)), Num(2)));
    vw.ymin = Round(Sub(c, t));
    vw.ymax = Round(Add(c, t));
    if (toHalf) {
        if (Check1e98(vw.ymin) != 0)
            vw.ymin = Limit(true);
        if (Check1e98(vw.ymax) != 0)
            vw.ymax = Limit(false);
    }
    if (yLog) {
        vw.ymin = Exp10(vw.ymin);
        vw.ymax = Exp10(vw.ymax);
        vw.ydot = Round(Div(Round(Sub(vw.ymax, vw.ymin)), Num(in)));
    }
}
