// The mappings between pixels of the graph area and world values.
#include <climits>
#include <cstdint>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphDraw.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRounding.h"

using namespace graphbcd;

namespace {

// Callers add or subtract in 64 bits and clamp here, so a huge step count ends at the int limit
// and still compares as outside the area instead of wrapping round to a visible pixel.
int saturate(int64_t v) {
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

} // namespace

// Clears the rounding residue near an axis: a value more than eight decimal orders below ref
// becomes zero. With a ref exponent of -2, an exponent of -11 is cleared and -10 is kept. Values
// that are not numbers stay unchanged.
void GraphDraw::Hosei0(obcd& v, const obcd& ref) {
    if (!IsNumber(v) || !IsNumber(ref))
        return;
    if (Exponent(v) < Exponent(ref) - 8)
        v = Num(0);
}

void GraphDraw::Xitoo(obcd& x, int column) {
    const int16_t steps = static_cast<int16_t>(column - clientLeft);
    x = Round(Add(Round(Mul(Num(steps), viewWindow.xdot)), viewWindow.xmin));
    // The residue is judged against the pixel width, which is in window units, so this must come
    // before the logarithmic conversion. With xmin -5 and xdot 0.1, the column 50 steps from
    // clientLeft gives 0.
    Hosei0(x, viewWindow.xdot);
    if (style & kStyleXLog)
        x = Exp10(x);
}

void GraphDraw::Yitoo(obcd& y, int row) {
    // Rows grow downwards and y upwards, so steps are counted from clientBottom, which maps to
    // ymin.
    y = Round(Add(Round(Mul(Num(clientBottom - row), viewWindow.ydot)), viewWindow.ymin));
    Hosei0(y, viewWindow.ydot);
    if (style & kStyleYLog)
        y = Exp10(y);
}

// Gives 0 with the step count in n, or one of the three side codes with n untouched. A value of 0
// with min -5 and dot 0.1 gives n = 50.
unsigned GraphDraw::PixelSteps(const obcd& value, const obcd& min, const obcd& dot, bool log, unsigned notANumber,
                               unsigned positive, unsigned negative, int& n) {
    obcd v = value;
    // min and dot are in exponents on a logarithmic axis, so the value has to be converted before
    // the subtraction.
    if (log)
        v = Log10(v);
    obcd steps = Round(Div(Sub(v, min), dot));
    if (!IsNumber(steps))
        return notANumber;
    Cal_cint_OBC(&steps);
    int32_t whole = 0;
    // A count that does not fit a long is far outside the window; its sign still tells on which
    // side.
    if (!IsNumber(steps) || Cal_tolong_OBC(&steps, &whole) != 0)
        return IsNegative(steps) ? negative : positive;
    n = whole;
    return 0;
}

unsigned GraphDraw::Xotoi(int& column, const obcd& x) {
    int n = 0;
    if (unsigned side = PixelSteps(x, viewWindow.xmin, viewWindow.xdot, style & kStyleXLog, kSideXNotANumber,
                                   kSideRight, kSideLeft, n))
        return side;
    // The column is stored before the edge tests, so a caller may get a side code together with a
    // usable column. It stays unset when PixelSteps itself reports a side.
    column = saturate(int64_t{clientLeft} + n);
    if (column > clientRight)
        return kSideRight;
    if (n < 0)
        return kSideLeft;
    return 0;
}

unsigned GraphDraw::Yotoi(int& row, const obcd& y) { return Yotoi(row, y, &viewWindow); }

// Range and pixel height come from w, while the logarithmic setting is the engine's own.
unsigned GraphDraw::Yotoi(int& row, const obcd& y, const _ViewWindow* w) {
    int n = 0;
    if (unsigned side =
            PixelSteps(y, w->ymin, w->ydot, style & kStyleYLog, kSideYNotANumber, kSideAbove, kSideBelow, n))
        return side;
    row = saturate(int64_t{clientBottom} - n);
    if (row < clientTop)
        return kSideAbove;
    if (n < 0)
        return kSideBelow;
    return 0;
}

// Like Xotoi, but with a margin of 100 pixels on both sides: with clientLeft 1, column -50 is
// accepted here and is kSideLeft there.
unsigned GraphDraw::Xotoi2(int& column, const obcd& x) {
    int n = 0;
    if (unsigned side = PixelSteps(x, viewWindow.xmin, viewWindow.xdot, style & kStyleXLog, kSideXNotANumber,
                                   kSideRight, kSideLeft, n))
        return side;
    column = saturate(int64_t{clientLeft} + n);
    if (column > clientRight + 100)
        return kSideRight;
    if (column < clientLeft - 100)
        return kSideLeft;
    return 0;
}

unsigned GraphDraw::Yotoi2(int& row, const obcd& y) {
    int n = 0;
    if (unsigned side = PixelSteps(y, viewWindow.ymin, viewWindow.ydot, style & kStyleYLog, kSideYNotANumber,
                                   kSideAbove, kSideBelow, n))
        return side;
    row = saturate(int64_t{clientBottom} - n);
    if (row < clientTop - 100)
        return kSideAbove;
    if (row > clientBottom + 100)
        return kSideBelow;
    return 0;
}
