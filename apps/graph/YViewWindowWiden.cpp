/*
 * Rescales the y range of a window between half-frame and full-screen height by keeping the centre
 * and counting ydot over the new height. For -4.6 to 4.6 on 184 rows ydot is 0.05, and 400 rows
 * give -10 to 10; the way back gives 4.6 again.
 */
#include "apps/graph/YViewWindowWiden.h"

#include "apps/graph/GraphBcd.h"
#include "apps/graph/ViewWindow.h"
#include "numbers/CalArith.h"

using namespace graphbcd;

namespace {

// The largest magnitude a stored bound may take.
obcd limit(bool negative) {
    obcd v = Text(negative ? "-9.99999999999992" : "9.99999999999992");
    // The shift by 996 keeps the bound below the exponent 998 that Check1e98 refuses.
    Cal_shift_OBC(&v, 996);
    return v;
}

} // namespace

void YViewWindowWiden(_ViewWindow& w, int logY, int toHalf, int recompute) {
    const int full = GraphFullClientHeight();
    const int split = GraphHalfClientHeight();
    // The height that the incoming range covers, which turns a logarithmic range into decades per
    // pixel below.
    const int n = toHalf ? full : split;
    if (logY) {
        if (!IsPositive(w.ymin) || !IsPositive(w.ymax))
            return;
        w.ymin = Log10(w.ymin);
        w.ymax = Log10(w.ymax);
        w.ydot = Round(Div(Round(Sub(w.ymax, w.ymin)), Num(n)));
    }
    if (toHalf) {
        const obcd c = Round(Div(Round(Add(w.ymax, w.ymin)), Num(2)));
        const obcd h = Round(Div(Round(Mul(Num(split), w.ydot)), Num(2)));
        w.ymin = Round(Sub(c, h));
        w.ymax = Round(Add(c, h));
        if (Check1e98(w.ymin) != 0)
            w.ymin = limit(true);
        if (Check1e98(w.ymax) != 0)
            w.ymax = limit(false);
    } else {
        if (recompute)
            w.ydot = Div(Round(Sub(w.ymax, w.ymin)), Num(split));
        const obcd c = Round(Div(Round(Add(w.ymax, w.ymin)), Num(2)));
        const obcd h = Round(Div(Round(Mul(Num(full), w.ydot)), Num(2)));
        w.ymin = Round(Sub(c, h));
        w.ymax = Round(Add(c, h));
    }
    if (logY) {
        w.ymin = Exp10(w.ymin);
        w.ymax = Exp10(w.ymax);
        w.ydot = Round(Div(Round(Sub(w.ymax, w.ymin)), Num(n)));
    }
}
