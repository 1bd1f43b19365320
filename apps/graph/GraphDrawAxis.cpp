// Preparing the graph screen: grid, axes, ticks, scale numbers and the
// labels x, y and O, all drawn off screen into the axes layer.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/graph/YViewWindowWiden.h"
#include "core/QDBreakCheckDisable.h"
#include "core/storage/ClibList.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalRounding.h"
#include "numbers/format/DisplayFormat.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/ToolkitHostServices.h"

using namespace graphbcd;

namespace {

constexpr unsigned short kBlack = 0x0000;
constexpr unsigned short kCyan = 0x07FF;
constexpr unsigned short kShadow = 0xE71C;
// More steps than a walk over the area can take: ends a walk whose step
// vanishes against its value.
constexpr int kWalkLimit = 2000;

// Eight rows of nine cells, the same size that DrawYLabel passes on. DrawLabelBitmap plots '#' in
// black and 'o' in the shadow colour, and leaves the pixel under '.' as it was, so whatever is
// already in the layer shows through.
const char* const kLabelY[8] = {"###.####.", ".##o.##oo", "..####oo.", "..####o..",
                                "...##oo..", "##.##o...", ".###oo...", "..ooo...."};
const char* const kLabelX[7] = {"##..##.", ".####oo", "..##oo.", "..##o..", ".####..", "##oo##.", ".oo..oo"};
const char* const kLabelO[10] = {"..####...", ".##oo##..", "##oo..##.", "##o...##o", "##o...##o",
                                 "##o...##o", "##o...##o", ".##..##oo", "..####oo.", "...oooo.."};

// The first multiple of step not below v.
obcd firstMultiple(const obcd& v, const obcd& step) {
    // Works on the quotient, not on v: it is raised to a whole number and multiplied back. With v
    // = -6.3 and step = 1 the quotient -6.3 becomes -6, so the walk starts at -6. The step must
    // not be zero; the callers compare it with the pixel width or test it for zero before they get
    // here.
    obcd q = Div(v, step);
    GraphDraw::GetIntegOBCD(&q, 1);
    return Round(Mul(q, step));
}

// The first value of a logarithmic walk: 10^low rounded up to one
// significant digit.
obcd firstLogValue(const obcd& low) {
    // The low end of a logarithmic axis is held as an exponent, so the real value is 10^low.
    const obcd v = Exp10(low);
    obcd r = v;
    Cal_roundupx_OBC(&r, 2);
    // Makes sure that the start is never below the axis. For low = 0.5, v is about 3.16; should
    // the rounding give 3, one unit of the leading digit is added and the walk starts at 4.
    if (Less(r, v))
        r = Add(r, Exp10(Num(Exponent(r))));
    return r;
}

// The step after v: one unit of its leading digit, or a whole decade
// when the axis has too many decades for the minor values.
obcd logStep(const obcd& v, const obcd& scaleCode) {
    // Only the sign of scaleCode matters. When it is positive, 300 has exponent 2 and steps by 100
    // to 400, and 9 steps to 10, from where the step is 10. Otherwise the step is ten times
    // larger: 10 goes to 110 and then to 1110, so the leading digit stays 1.
    return Exp10(Num(Exponent(v) + (IsPositive(scaleCode) ? 0 : 1)));
}

// v cut to its leading digit.
obcd leadingDigit(obcd v) {
    Cal_cintx_OBC(&v, 2);
    return v;
}

// The low four bits of the first byte hold the leading digit. A 1 there marks the start of a
// decade, which ScalePlotLog treats as a major value.
bool leadingDigitIsOne(const obcd& v) { return ((v.b[0] & 0x0F) == 1); }

} // namespace

// Rows between the top of the full layer and the top of the band that the half window shows. With
// a height of 320 the full area has 193 rows and the half 81, so the band starts 56 rows down. The
// "| 1" makes both heights odd, which keeps their difference even and the halving exact.
int GraphDraw::BandOffset() {
    const int Y = KIT_VIRTUAL_YSIZE;
    return (((Y - 128) | 1) - (((Y - 107) / 2 - 25) | 1)) / 2;
}

void GraphDraw::GetIntegOBCD(obcd* v, int up) {
    // Whole numbers must leave here: the upward branch adds 1 first and would turn 2 into 3.
    // Values that are not numbers also stay as they are, so an error passes through to the caller.
    if (!IsNumber(*v) || Cal_cmpint_OBC(v) == 0)
        return;
    if (up) {
        // One more and then the whole part below gives the next integer up: 2.3 becomes 3.3 and
        // then 3, and -6.3 becomes -5.3 and then -6.
        obcd next = Add(*v, Num(1));
        Cal_intg_OBC(&next);
        *v = next;
    } else {
        Cal_int_OBC(v);
    }
}

// Picks a step of 1, 2 or 5 times a power of ten from the leading part m of the span. A span of
// 12.6 has p = 10 and m = 1.26, so the step becomes 1 and gives about 12 intervals. A span of
// exactly 2 gets 0.5.
obcd GraphDraw::GetScale(const obcd& span, int maxCount) {
    obcd p = Exp10(Num(Exponent(span)));
    const obcd m = Div(span, p);
    if (Less(m, Num(2)))
        p = Div(p, Num(10));
    else if (Equal(m, Num(2)))
        p = Div(p, Num(2));
    // A span of 1.8 starts with step 0.1, which makes 18 intervals. That passes a limit of 26, but
    // with a limit of 14 the step is doubled to 0.2. There are always fewer than 20 intervals
    // before this test, so for the limits used here one doubling is enough.
    if (!Less(Div(span, p), Num(maxCount)))
        p = Mul(p, Num(2));
    return Round(p);
}

void GraphDraw::SetScalePleasantly() {
    _ViewWindow w{};
    // If the window can't be loaded, nothing is stored back, so an empty window never replaces the
    // stored one.
    if (LoadVWin(w) != 0)
        return;
    // The span is rounded before GetScale sees it, because that method tests it for exact equality
    // with 2 and takes its exponent. The y axis gets a lower limit than the x axis, hence fewer
    // steps.
    w.xscale = GetScale(Round(Sub(w.xmax, w.xmin)), 26);
    w.yscale = GetScale(Round(Sub(w.ymax, w.ymin)), 14);
    StoreVWin(w);
}

// Tells whether the grid is coarse enough to draw, by counting the steps across each axis.
// Upright, a span of 12.6 passes with a scale of 1, but a scale of 0.5 gives 25.2 steps, which is
// over 25, and the whole grid is left out. Both axes must pass.
bool GraphDraw::CheckDrawGrid() {
    _ViewWindow w{};
    LoadVWin(w);
    const bool sideways = IsSideway() != 0;
    const obcd nx = Div(Sub(w.xmax, w.xmin), w.xscale);
    const obcd ny = Div(Sub(w.ymax, w.ymin), w.yscale);
    auto within = [](obcd n, int limit) {
        // A quotient that is not a number counts as too dense, so no grid is drawn for it.
        if (!IsNumber(n))
            return false;
        // Only the size of the count matters, so a negative quotient is compared by its magnitude.
        if (IsNegative(n))
            n = Sub(Num(0), n);
        // Written as "limit is not less than n", so a count equal to the limit is still accepted.
        return !Less(Num(limit), n);
    };
    return within(nx, sideways ? 42 : 25) && within(ny, sideways ? 6 : 13);
}

GraphDraw::OriginPosition GraphDraw::GetOriginPosition(int full) {
    OriginPosition o;
    // GetVWin fills a copy; the member itself is swapped only for the length of the mapping below.
    // It is the full-screen window when asked for or when the owner is full screen.
    _ViewWindow w = viewWindow;
    const bool fullScreen = full || OwnerFullScreen();
    GetVWin(w, fullScreen ? 1 : 0);
    const _ViewWindow saved = viewWindow;
    // Xotoi and Yotoi map through the member viewWindow, so it has to hold the chosen window while
    // they run. It must be put back before returning, or later drawing would use the wrong range.
    viewWindow = w;
    const obcd zero = Num(0);
    o.xSide = Xotoi(o.column, zero);
    if (o.xSide == kSideXNotANumber) {
        // Zero has no place on a logarithmic axis, so the y axis is pinned to the left edge. On a
        // linear axis the signs of the range decide: all positive puts it left, all negative
        // right, and anything else falls back to column 0.
        if (style & kStyleXLog)
            o.column = clientLeft;
        else
            o.column = IsPositive(w.xmin) ? clientLeft : IsNegative(w.xmax) ? clientRight : 0;
    }
    o.ySide = Yotoi(o.row, zero);
    if (o.ySide == kSideYNotANumber) {
        // The same rule for rows, where the low end is at the bottom: a logarithmic or all
        // positive range pins the x axis to the lowest row, an all negative one to the top.
        if (style & kStyleYLog)
            o.row = KIT_VIRTUAL_YSIZE - 128;
        else
            o.row = IsPositive(w.ymin) ? KIT_VIRTUAL_YSIZE - 128 : IsNegative(w.ymax) ? clientTop : 0;
    }
    viewWindow = saved;
    // Runs last, with the caller's window back in place. Asking for the origin therefore also sets
    // up the client area again, and code that reads the client edges after this call sees the
    // result of InitClient(full).
    InitClient(full);
    return o;
}

// The origin as the user sees it. In the half window the row is made relative to the visible band,
// and an axis that is inside the layer but outside the band is reported as above or below. Whoever
// draws with this row must add BandOffset() again.
GraphDraw::OriginPosition GraphDraw::ShownOriginPosition() {
    OriginPosition o = GetOriginPosition(1);
    if (OwnerFullScreen() || o.ySide != 0)
        return o;
    o.row -= BandOffset();
    if (o.row < clientTop)
        o.ySide = kSideAbove;
    else if (o.row > GraphHalfBottomRow())
        o.ySide = kSideBelow;
    return o;
}

void GraphDraw::DrawLabelBitmap(KitPoint* p, const char* const* cells, int width, int height) {
    // The target and the flags are shared by all plotting, so they are saved here and restored
    // after the loop. Labels go to the off-screen target whatever the caller had set.
    const int savedTarget = plotTarget;
    const uint16_t savedFlags = plotFlags;
    plotTarget = 2;
    plotFlags |= kPlotOffscreenOnly;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const char cell = cells[r][c];
            if (cell == '#')
                Plot(p->x + c, p->y + r, kBlack);
            else if (cell == 'o')
                Plot(p->x + c, p->y + r, kShadow);
        }
    plotTarget = savedTarget;
    plotFlags = savedFlags;
    // A point's coordinates keep clear of the labels as they do of the
    // numbers (the O over "(-2,0)" hid its sign).
    axisLabelBoxes.emplace_back(p->x, p->y, static_cast<short>(p->x + width - 1), static_cast<short>(p->y + height - 1));
}

// Finds the top left corner of the y label in layer coordinates. It returns false and leaves p
// untouched when the y axis has no usable side. The drawing code and the position queries share
// it, so they can't disagree.
bool GraphDraw::YLabelPosition(KitPoint& p) {
    const OriginPosition o = ShownOriginPosition();
    const bool xLog = style & kStyleXLog;
    const bool yLog = style & kStyleYLog;
    int x = 0;
    if (xLog)
        x = clientLeft + 4;
    else if (o.xSide == kSideLeft)
        x = clientLeft + 4;
    else if (o.xSide == kSideRight)
        x = clientRight - 11;
    else if (o.xSide == 0)
        x = o.column + 11 > clientRight ? o.column - 12 : o.column + 5;
    else
        return false;
    // The label normally stands near the top of its axis. When the x axis is above the view or
    // within its first rows, the two would meet, so the label moves to the lower end instead.
    int y = clientTop + 3;
    if (!yLog && (o.ySide == kSideAbove || (o.ySide == 0 && o.row <= 10)))
        y = OwnerFullScreen() ? KIT_VIRTUAL_YSIZE - 137 : ((((KIT_VIRTUAL_YSIZE - 107) / 2 - 25) | 1) - 10);
    // Up to here y counts from the top of the visible band; the layer needs the band's offset
    // added.
    if (!OwnerFullScreen())
        y += BandOffset();
    p.x = static_cast<short>(x);
    p.y = static_cast<short>(y);
    return true;
}

int GraphDraw::YLabel_XPosition() {
    KitPoint p;
    // -1 stands for "no label position" in this and the three similar queries.
    return YLabelPosition(p) ? p.x : -1;
}

int GraphDraw::YLabel_YPosition() {
    KitPoint p;
    return YLabelPosition(p) ? p.y : -1;
}

bool GraphDraw::DrawYLabel(KitPoint* p) {
    // The position is handed back through p, because the x label has to be placed clear of it.
    if (!YLabelPosition(*p))
        return false;
    DrawLabelBitmap(p, kLabelY, 9, 8);
    return true;
}

// Returns true when the labels are clear of each other and false when they overlap. It only asks
// whether either end of the x label lies within the y label. That is enough, because the x label's
// extent of 7 is shorter than the y label's 9 by 8 and can't reach past it on both sides. With x
// at 100 and y at 105, the end 107 lies in 105 to 114, so the columns collide.
bool GraphDraw::CheckCrushToYLabel(KitPoint x, KitPoint y) {
    const bool columns = (x.x >= y.x && x.x <= y.x + 9) || (x.x + 7 >= y.x && x.x + 7 <= y.x + 9);
    const bool rows = (x.y >= y.y && x.y <= y.y + 8) || (x.y + 7 >= y.y && x.y + 7 <= y.y + 8);
    return !(columns && rows);
}

// Places the x label for the given y label position. It normally goes to the right end of the x
// axis, and to the left end when the y axis is at or beyond the right edge, where the y label
// would be in the way.
KitPoint GraphDraw::XLabelPosition(KitPoint yLabel) {
    const OriginPosition o = ShownOriginPosition();
    const bool xLog = style & kStyleXLog;
    const bool yLog = style & kStyleYLog;
    const bool full = OwnerFullScreen();
    const int half = (KIT_VIRTUAL_YSIZE - 107) / 2 - 25;
    int x;
    if (xLog && !yLog)
        x = clientRight - 6;
    else if (xLog && yLog)
        x = clientRight - 7;
    else
        x = (o.xSide == kSideRight || o.column + 11 > clientRight) ? clientLeft + 2 : clientRight - 7;
    // The row follows the x axis: nine rows above it, or six below when it is too close to the top
    // to leave nine. An axis outside the view puts the label near the edge on that side, and a
    // logarithmic y axis puts it near the bottom.
    int y;
    if (yLog && !xLog)
        y = full ? KIT_VIRTUAL_YSIZE - 137 : (half & ~1) - 7;
    else if (o.ySide == kSideBelow || (xLog && yLog))
        y = full ? KIT_VIRTUAL_YSIZE - 136 : ((half - 8) & ~1);
    else if (o.ySide == kSideAbove)
        y = clientTop + 5;
    else
        y = o.row >= 9 ? o.row - 9 : o.row + 6;
    if (!full)
        y += BandOffset() - 1;
    KitPoint p(static_cast<short>(x), static_cast<short>(y));
    // If the labels collide, the x label tries the left edge first and then a place one pixel
    // further left than its usual one at the right edge. The second place is taken without another
    // test.
    if (!CheckCrushToYLabel(p, yLabel)) {
        p.x = static_cast<short>(clientLeft);
        if (!CheckCrushToYLabel(p, yLabel))
            p.x = static_cast<short>(clientRight - 8);
    }
    return p;
}

int GraphDraw::XLabel_XPosition() {
    KitPoint y;
    // The x label depends on where the y label is, so without a y label position there is no x
    // label position either.
    if (!YLabelPosition(y))
        return -1;
    return XLabelPosition(y).x;
}

int GraphDraw::XLabel_YPosition() {
    KitPoint y;
    if (!YLabelPosition(y))
        return -1;
    return XLabelPosition(y).y;
}

bool GraphDraw::DrawXLabel(KitPoint yLabel) {
    KitPoint p = XLabelPosition(yLabel);
    DrawLabelBitmap(&p, kLabelX, 7, 7);
    return true;
}

bool GraphDraw::DrawOLabel() {
    const OriginPosition o = ShownOriginPosition();
    // The O is drawn only when both axes cross the visible area.
    if (o.xSide != 0 || o.ySide != 0)
        return false;
    // The O covers columns -12 to -4 and rows +5 to +14 around the origin. DrawAxisNumber keeps
    // its numbers out of a slightly larger zone, -14 to -3 and +3 to +15, so moving the label
    // means changing that zone too.
    KitPoint p(static_cast<short>(o.column - 12),
               static_cast<short>(o.row + 5 + (OwnerFullScreen() ? 0 : BandOffset())));
    DrawLabelBitmap(&p, kLabelO, 9, 10);
    return true;
}

void GraphDraw::DrawOXYLabel() {
    // Labels need the setup flag and the permission of this object, and a window of kind 3000
    // never gets them. DrawAxisNumber repeats the window test to decide whether to reserve the
    // origin's zone.
    if (GetGSETUP_FLAG(GSETUP_LABELS) != 1 || !labelsAllowed || (owner && owner->windowKind == 3000))
        return;
    KitPoint y;
    // The y label comes first because its position is input for the x label. If it has no place,
    // all three labels are left out.
    if (!DrawYLabel(&y))
        return;
    DrawXLabel(y);
    DrawOLabel();
}

void GraphDraw::VerticalTick(int x, int t, int b) { LineNHV(x, t, x, b, kBlack, 0); }

// Walks the x axis from x0 in steps of xscale and returns how many ticks fit. With draw false it
// only counts. With x from -6.3 to 6.3, a scale of 1 and x0 = -6, it makes 13 ticks, from -6 to 6.
int GraphDraw::ScalePlotX_sub(unsigned ySide, const obcd& x0, int axisRow, bool draw,
                              std::vector<SCALE_POINT_INFO>* out) {
    // Numbers are off until a branch below finds the axis inside the area with room above it.
    // DrawAxis reads this flag afterwards and drops the collected points when it is set.
    xNumbersOff = 1;
    int t = 0, b = 0;
    if (OwnerFullScreen()) {
        if (ySide == kSideBelow) {
            t = axisRow - 2;
            b = axisRow;
        } else if (ySide == kSideAbove) {
            t = axisRow;
            b = axisRow + 2;
        } else if (ySide == 0) {
            // Ticks normally stand on the axis and point up. On row 0 they would leave the layer,
            // so they point down and the numbers stay off.
            if (axisRow == 0) {
                t = 0;
                b = 3;
            } else {
                t = axisRow - 3;
                b = axisRow;
                xNumbersOff = 0;
            }
        } else {
            return 0;
        }
    } else {
        int row = 0;
        // In the half window the passed ySide is not used; the side is mapped afresh from zero.
        const unsigned side = Yotoi(row, Num(0));
        if (side == 0 && row == 0) {
            t = axisRow;
            b = axisRow + 3;
        } else if (side == kSideBelow) {
            int r = 0;
            // The axis is out of sight, so the ticks are placed at the row of the window's lower
            // limit.
            Yotoi(r, viewWindow.ymin);
            t = r - 2;
            b = r;
        } else if (side == kSideAbove) {
            int r = 0;
            Yotoi(r, viewWindow.ymax);
            t = r - 1;
            b = r + 2;
        } else if (side == 0) {
            t = axisRow - 3;
            b = axisRow;
            xNumbersOff = 0;
        } else {
            return 0;
        }
    }
    int count = 0;
    // A start value that no real column can equal, so the first tick never looks like a repeat.
    int previous = INT32_MIN;
    obcd x = x0;
    for (int k = 0; k < kWalkLimit; ++k) {
        int column = 0;
        if (Xotoi(column, x) != 0)
            break;
        // Two values in the same column mean that the step is finer than a pixel, and further
        // ticks would only pile up there.
        if (column == previous)
            break;
        if (draw) {
            VerticalTick(column, t, b);
            if (out)
                out->push_back({x, column, axisRow});
        }
        ++count;
        previous = column;
        const obcd next = Round(Add(x, viewWindow.xscale));
        // When the step is too small to change x at its precision, the walk would stand still, so
        // it ends.
        if (Equal(next, x))
            break;
        x = next;
    }
    return count;
}

// The same walk for the y axis, with its own start at the first multiple of yscale. Numbers are on
// unless the axis is at or beyond the right edge, the reverse of the x version, which starts with
// them off.
int GraphDraw::ScalePlotY_sub(unsigned xSide, int axisColumn, bool draw, std::vector<SCALE_POINT_INFO>* out) {
    yNumbersOff = 0;
    int l = 0, r = 0;
    if (xSide == kSideLeft) {
        l = axisColumn;
        r = axisColumn + 2;
    } else if (xSide == kSideRight) {
        l = axisColumn - 2;
        r = axisColumn;
        yNumbersOff = 1;
    } else if (xSide == 0) {
        // On the last column the ticks must point left, since to the right there is no room.
        if (axisColumn == clientRight) {
            l = axisColumn - 3;
            r = axisColumn;
            yNumbersOff = 1;
        } else {
            l = axisColumn;
            r = axisColumn + 3;
        }
    } else {
        return 0;
    }
    int count = 0;
    int previous = INT32_MIN;
    obcd y = firstMultiple(viewWindow.ymin, viewWindow.yscale);
    for (int k = 0; k < kWalkLimit; ++k) {
        int row = 0;
        if (Yotoi(row, y) != 0)
            return count + 1;
        // Steps that fall on the same row would merge, so the axis is drawn as a plain line down
        // to that row and the walk stops.
        if (row == previous) {
            if (draw)
                LineNHV(axisColumn, clientTop, axisColumn, row, kBlack, 0);
            return count;
        }
        if (draw) {
            LineNHV(l, row, r, row, kBlack, 0);
            if (out)
                out->push_back({y, row, axisColumn});
        }
        ++count;
        previous = row;
        const obcd next = Round(Add(y, viewWindow.yscale));
        if (Equal(next, y))
            break;
        y = next;
    }
    return count;
}

// Tells whether the axis covers a single decade, in which case ScalePlotLog numbers every digit.
// The loaded limits are plain values here, not exponents. 2 to 9 share an exponent and qualify; 1
// to 10 also does, since 10 is exactly the next power; 1 to 20 does not.
bool GraphDraw::CheckOneSectionX() {
    _ViewWindow w{};
    LoadVWin(w);
    const int a = Exponent(w.xmin), b = Exponent(w.xmax);
    if (a == b)
        return true;
    return b == a + 1 && Equal(Exp10(Num(b)), w.xmax);
}

bool GraphDraw::CheckOneSectionY() {
    _ViewWindow w{};
    LoadVWin(w);
    // Full screen shows a taller range than the stored window, so the limits are widened before
    // they are judged.
    if (OwnerFullScreen())
        YViewWindowWiden(w, 1, 0, 1);
    const int a = std::max(Exponent(w.ymin), 0), b = Exponent(w.ymax);
    if (a == b)
        return true;
    return b == a + 1 && Equal(Exp10(Num(b)), w.ymax);
}

// One function for both axes: it carries ScalePlotLogX_Sub and
// ScalePlotLogY_Sub.
int GraphDraw::ScalePlotLog(bool xAxis, std::vector<SCALE_POINT_INFO>* out) {
    const bool oneSection = xAxis ? CheckOneSectionX() : CheckOneSectionY();
    const OriginPosition o = GetOriginPosition(1);
    const bool full = OwnerFullScreen();
    const int band = full ? 0 : BandOffset();
    // A reference, so what is set below lands in the member that DrawAxis checks after this call.
    uint8_t& numbersOff = xAxis ? xNumbersOff : yNumbersOff;
    numbersOff = 0;
    // Where the ticks run across the axis, and the axis they stand on.
    int from = 0, to = 0, axis = 0;
    if (xAxis) {
        if (o.ySide == kSideBelow) {
            from = clientBottom - 3 + (full ? 1 : 0);
            to = clientBottom;
            numbersOff = 1;
        } else if (o.ySide == kSideAbove) {
            from = clientTop;
            to = clientTop + 2 + (full ? 0 : 1);
            numbersOff = 1;
        } else if (o.row <= 0) {
            from = o.row;
            to = o.row + 3 + (full ? 0 : 1);
            numbersOff = 1;
        } else {
            from = o.row - 3 + (full ? 0 : 1);
            to = o.row;
        }
        axis = o.row;
        if (!full) {
            const int shift = o.ySide == kSideBelow ? band - 1 : -(band - 1);
            from += shift;
            to += shift;
            axis += shift;
        }
    } else {
        if (o.xSide == kSideLeft) {
            from = clientLeft;
            to = clientLeft + 2;
            numbersOff = 1;
        } else if (o.xSide == kSideRight || o.column >= clientRight) {
            from = clientRight - (full ? 2 : 3);
            to = clientRight;
            numbersOff = 1;
        } else {
            from = o.column;
            to = o.column + 3;
        }
        axis = o.column;
    }
    const obcd scaleCode = xAxis ? viewWindow.xscale : viewWindow.yscale;
    const unsigned notANumber = xAxis ? kSideYNotANumber : kSideXNotANumber;
    // Without a place for the other axis, as when that one is logarithmic too, there is nothing
    // for the ticks to stand on. The grid lines are still drawn.
    const bool tickless = (xAxis ? o.ySide : o.xSide) == notANumber;
    // Two passes: count the numbered values, then draw with few = fewer than 5.
    int numbered = 0;
    // The first pass only counts, because whether minor lines are drawn depends on the total. With
    // 1, 10, 100 and 1000 in view the count is 4 and minor lines appear; with 10000 as well it is
    // 5 and they don't.
    for (int pass = 0; pass < 2; ++pass) {
        const bool draw = pass == 1;
        const bool few = numbered < 5;
        obcd v = firstLogValue(xAxis ? viewWindow.xmin : viewWindow.ymin);
        int outside = 0;
        int counted = 0;
        for (int k = 0; k < kWalkLimit && IsNumber(v); ++k) {
            int pixel = 0;
            const unsigned side = xAxis ? Xotoi(pixel, v) : Yotoi(pixel, v);
            if (side != 0) {
                // One value may miss the area without ending the walk, for example a first value
                // that maps just outside the edge. The second miss ends it.
                if (++outside >= 2)
                    break;
            } else {
                const bool major = leadingDigitIsOne(v);
                if (draw) {
                    if (major) {
                        if (xAxis)
                            LineNHV(pixel, clientTop, pixel, clientBottom, kCyan, 0);
                        else
                            LineNHV(clientLeft, pixel, clientRight, pixel, kCyan, 0);
                    } else if (oneSection || few) {
                        if (xAxis)
                            LineNHV(pixel, clientTop, pixel, clientBottom, kCyan, 7);
                        else
                            LineNHV(clientLeft, pixel, clientRight, pixel, kCyan, 8);
                    }
                    if (!tickless) {
                        if (xAxis)
                            LineNHV(pixel, from, pixel, to, kBlack, 0);
                        else
                            LineNHV(from, pixel, to, pixel, kBlack, 0);
                    }
                }
                // On a single decade every digit gets a number, otherwise only the starts of
                // decades do.
                if (oneSection || major) {
                    ++counted;
                    // The value is cut to its leading digit for the number, so a walk value of 110
                    // is shown as 100.
                    if (draw && out)
                        out->push_back({leadingDigit(v), pixel, axis});
                }
            }
            const obcd next = Round(Add(v, logStep(v, scaleCode)));
            if (Equal(next, v))
                break;
            v = next;
        }
        numbered = counted;
    }
    // The points may have been collected although numbers are off; the zero says that none of them
    // will be shown.
    return numbersOff ? 0 : numbered;
}

void GraphDraw::DrawThickXAxis(unsigned ySide, int row) {
    // In the half window the side is mapped again, as in ScalePlotX_sub, and the passed value is
    // dropped.
    if (!OwnerFullScreen()) {
        int r = 0;
        ySide = Yotoi(r, Num(0));
    }
    if (ySide != 0)
        return;
    // Stands in for ticks that are too close to tell apart: four solid rows, as high as the ticks
    // would be. They end on the axis row, or start there when the axis is on the top row of the
    // view and nothing fits above it.
    const int edge = OwnerFullScreen() ? row : row - BandOffset();
    const int from = edge == clientTop ? row : row - 3;
    for (int y = from; y <= from + 3; ++y)
        LineNHV(clientLeft, y, clientRight, y, kBlack, 0);
}

void GraphDraw::DrawThickYAxis(unsigned xSide, int column) {
    if (xSide != 0)
        return;
    // Ticks on the y axis point right, so the thick axis grows to the right too, except on the
    // last column, where it grows to the left.
    const int from = column == clientRight ? column - 3 : column;
    for (int x = from; x <= from + 3; ++x)
        LineNHV(x, clientTop, x, clientBottom, kBlack, 0);
}

// The pixels of a grid axis: the multiples of a linear step, or the values
// of a logarithmic walk, as far as they map inside.
std::vector<int> GraphDraw::GridPixels(bool xAxis, bool log) {
    const _ViewWindow& w = viewWindow;
    const obcd& step = xAxis ? w.xscale : w.yscale;
    const obcd& low = xAxis ? w.xmin : w.ymin;
    std::vector<int> pixels;
    obcd v = log ? firstLogValue(low) : firstMultiple(low, step);
    // A start value that is not a number gives an empty list, so the callers then draw nothing for
    // this axis.
    for (int k = 0; k < kWalkLimit && IsNumber(v); ++k) {
        int pixel = 0;
        // The values rise along the walk, so the first one outside ends it.
        if ((xAxis ? Xotoi(pixel, v) : Yotoi(pixel, v)) != 0)
            break;
        pixels.push_back(pixel);
        const obcd next = Round(Add(v, log ? logStep(v, step) : step));
        if (Equal(next, v))
            break;
        v = next;
    }
    return pixels;
}

// The grid of a logarithmic axis while the axes are off (with them on, the
// lines of the decades are drawn with the ticks): lines at the values of
// the logarithmic axis, or single pixels where they cross the grid of the
// other axis when that one is finer than a pixel apart.
void GraphDraw::DrawLogGrid(bool xLog, bool yLog) {
    const _ViewWindow& w = viewWindow;
    auto dots = [this](const std::vector<int>& columns, const std::vector<int>& rows) {
        for (int c : columns)
            for (int r : rows)
                Plot2(c, r, kCyan);
    };
    if (xLog && yLog) {
        if (IsError(w.xscale) || IsError(w.yscale))
            return;
        dots(GridPixels(true, true), GridPixels(false, true));
    } else if (xLog) {
        if (IsZero(w.yscale) || IsError(w.xscale))
            return;
        const std::vector<int> columns = GridPixels(true, true);
        // The linear axis decides the form. When its step is wider than a pixel, only the
        // crossings are dotted; otherwise the dots would join up anyway, and whole lines are drawn
        // at the logarithmic values.
        if (Less(w.ydot, w.yscale)) {
            dots(columns, GridPixels(false, false));
        } else {
            for (int c : columns)
                LineNHV(c, clientTop, c, clientBottom, kCyan, 0);
        }
    } else {
        if (IsZero(w.xscale) || IsError(w.yscale))
            return;
        const std::vector<int> rows = GridPixels(false, true);
        // The same choice with the axes exchanged.
        if (Less(w.xdot, w.xscale)) {
            dots(GridPixels(true, false), rows);
        } else {
            for (int r : rows)
                LineNHV(clientLeft, r, clientRight, r, kCyan, 0);
        }
    }
}

void GraphDraw::DrawGrid() {
    const int kind = GetGSETUP_FLAG(GSETUP_GRID);
    const bool xLog = style & kStyleXLog;
    const bool yLog = style & kStyleYLog;
    if (xLog || yLog) {
        // With the axes on, ScalePlotLog draws the decade lines itself, so drawing them here as
        // well would double the work.
        if (!(style & kStyleAxes))
            DrawLogGrid(xLog, yLog);
        return;
    }
    const _ViewWindow& w = viewWindow;
    if (kind == 1 && (IsZero(w.xscale) || IsZero(w.yscale)))
        return;
    // True when rows are further apart than one pixel. The choice between dots and lines for the
    // columns depends on it, so it is needed before the first loop.
    const bool ySteps = Less(w.ydot, w.yscale);
    std::vector<int> columns;
    if (Less(w.xdot, w.xscale)) {
        obcd x = firstMultiple(w.xmin, w.xscale);
        for (int k = 0; k < kWalkLimit; ++k) {
            int column = 0;
            if (Xotoi(column, x) != 0)
                break;
            // Whole lines are drawn for kind 2, or when the rows are too dense for crossings to be
            // seen. Otherwise the column is only remembered for the second loop.
            if (!ySteps || kind == 2)
                LineNHV(column, clientTop, column, clientBottom, kCyan, 0);
            else
                columns.push_back(column);
            const obcd next = Round(Add(x, w.xscale));
            if (Equal(next, x))
                break;
            x = next;
        }
    }
    if (!ySteps)
        return;
    obcd y = firstMultiple(w.ymin, w.yscale);
    for (int k = 0; k < kWalkLimit; ++k) {
        int row = 0;
        if (Yotoi(row, y) != 0)
            break;
        // Kind 2 draws rows over the columns already there. A row is also a whole line when the x
        // step is not wider than a pixel, because then no columns were collected.
        if (kind == 2 || !Less(w.xdot, w.xscale)) {
            LineNHV(clientLeft, row, clientRight, row, kCyan, 0);
        } else {
            // Each crossing gets a block of 3 by 3 pixels. With 13 columns and 7 rows that makes
            // 91 blocks.
            for (int column : columns)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        Plot2(column + dx, row + dy, kCyan);
        }
        const obcd next = Round(Add(y, w.yscale));
        if (Equal(next, y))
            break;
        y = next;
    }
}

// Redraws the whole axes layer in a fixed order: the grid, then axes and ticks over it, then the
// numbers, and the labels last. Without a bitmap it returns before touching any state.
int GraphDraw::DrawAxis() {
    QDBreakCheckDisable noBreak(1);
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!bitmap)
        return 0;
    bitmap->ClearLayer(GraphLayerAxes);
    // Both lists describe what is drawn in this layer, so they are emptied with it and filled
    // again by DrawAxisNumber and DrawLabelBitmap. Kept boxes would block places where nothing
    // stands any more.
    scaleNumberBoxes.clear();
    axisLabelBoxes.clear();
    // The plot state belongs to whoever draws next. It is changed for the axes only and put back
    // at the end.
    const uint16_t savedFlags = plotFlags;
    const int savedTarget = plotTarget;
    const uint8_t savedThick = thickLines;
    plotFlags |= kPlotOffscreenOnly;
    plotTarget = 2;
    thickLines = 0;
    // Stays null without an owner. The same test guards EndDraw below, which keeps the two calls
    // paired.
    KitScreen* screen = owner ? KitThing::Screen() : nullptr;
    if (screen)
        screen->BeginDraw(owner);

    if (style & (kStyleLabels | kStyleAxes | kStyleGrid))
        bitmap->axesShown = 1;
    if ((style & kStyleGrid) && CheckDrawGrid())
        DrawGrid();

    std::vector<SCALE_POINT_INFO> xPoints, yPoints;
    const bool xLog = style & kStyleXLog;
    const bool yLog = style & kStyleYLog;
    if (style & kStyleAxes) {
        if (yLog && !IsError(viewWindow.yscale))
            ScalePlotLog(false, &yPoints);
        if (xLog && !IsError(viewWindow.xscale))
            ScalePlotLog(true, &xPoints);
        // The flag may still hold the result of an earlier drawing if this axis was not walked
        // just now. That does no harm, as its list is empty then.
        if (yNumbersOff)
            yPoints.clear();
        if (xNumbersOff)
            xPoints.clear();
        const obcd zero = Num(0);
        int axisRow = 0, axisColumn = 0;
        unsigned ySide = kSideYNotANumber, xSide = kSideXNotANumber;
        if (!yLog) {
            ySide = Yotoi(axisRow, zero);
            const int o = OwnerFullScreen() ? 0 : BandOffset();
            switch (ySide) {
            case 0:
                LineNHV(clientLeft, axisRow, clientRight, axisRow, kBlack, 0);
                // Records where the axis lies relative to the visible band: 0 inside it, 1 above,
                // 2 below, and -1 exactly one row above its first row. In full screen the offset
                // is 0.
                bitmap->xAxisBand = axisRow == clientTop + o - 1 ? -1
                                    : axisRow < clientTop + o - 1 ? 1
                                    : axisRow > clientBottom - o + 1 ? 2
                                                                     : 0;
                break;
            case kSideAbove:
                bitmap->xAxisBand = 1;
                // An axis out of view draws no line, but its ticks still need a row, so it is
                // pinned to the nearest edge.
                axisRow = clientTop;
                break;
            case kSideBelow:
                bitmap->xAxisBand = 2;
                axisRow = clientBottom;
                break;
            default:
                bitmap->xAxisBand = 0;
                axisRow = 0;
                break;
            }
        }
        if (!xLog) {
            xSide = Xotoi(axisColumn, zero);
            if (xSide == 0)
                LineNHV(axisColumn, clientTop, axisColumn, clientBottom, kBlack, 0);
            else if (xSide == kSideRight)
                axisColumn = clientRight;
            else if (xSide == kSideLeft)
                axisColumn = clientLeft;
            else
                axisColumn = 0;
        }
        // Only when both axes are linear. With one logarithmic axis, the linear one gets its line
        // but no ticks or numbers.
        if (!xLog && !yLog) {
            if (!IsZero(viewWindow.xscale)) {
                // Ticks make sense only when they are more than a pixel apart. Otherwise the axis
                // is thickened instead and its numbers are turned off.
                if (Less(viewWindow.xdot, viewWindow.xscale)) {
                    const obcd x0 = firstMultiple(viewWindow.xmin, viewWindow.xscale);
                    ScalePlotX_sub(ySide, x0, axisRow, true, &xPoints);
                    if (xNumbersOff)
                        xPoints.clear();
                } else {
                    DrawThickXAxis(ySide, axisRow);
                    xNumbersOff = 1;
                }
            }
            if (!IsZero(viewWindow.yscale)) {
                if (Less(viewWindow.ydot, viewWindow.yscale)) {
                    ScalePlotY_sub(xSide, axisColumn, true, &yPoints);
                    if (yNumbersOff)
                        yPoints.clear();
                } else {
                    DrawThickYAxis(xSide, axisColumn);
                    yNumbersOff = 1;
                }
            }
        }
        DrawAxisNumber(xPoints, yPoints);
    }
    // Runs even when the axes are off, since the labels have conditions of their own.
    DrawOXYLabel();

    plotTarget = savedTarget;
    thickLines = savedThick;
    plotFlags = savedFlags;
    axesDrawn = 1;
    if (screen)
        screen->EndDraw();
    return 0;
}

int GraphDraw::SetScreen() {
    GraphBitmapWindow* bitmap = BitmapWindow();
    // Everything is cleared before the background is read, so that the picture survives; DrawAxis
    // clears only its own layer.
    if (bitmap)
        bitmap->ClearBitmap();
    if (bitmap && GetGSETUP_FLAG(GSETUP_BACKGROUND) == 1 && GetGSETUP_FLAG(GSETUP_BACKGROUND_SET) == 1) {
        // The background picture named by folder and name in "StupPict";
        // the stored names need not end within their 12 bytes.
        char folder[13] = {};
        char name[13] = {};
        int type = 0;
        // Entry 0 holds the folder and entry 1 the name. The picture is read only when both were
        // found, and otherwise the screen stays without one.
        if (ClibGetListData("system", "StupPict", 12, 0, &type, folder) == 0 &&
            ClibGetListData("system", "StupPict", 12, 1, &type, name) == 0)
            ReadIntoBitmap(bitmap, bitmap->layers[GraphLayerGraph], name, folder, 0);
    }
    // Axes are drawn thin. Thick lines are switched on only after DrawAxis, which puts back the
    // value it found.
    thickLines = 0;
    const int rc = DrawAxis();
    if (rc && bitmap)
        bitmap->ClearBitmap();
    thickLines = 1;
    return rc;
}

// Works in two stages: it first measures a box for every number on both axes, then decides which
// to draw. All boxes must exist before the first decision, because spacing and overlap depend on
// the neighbours.
void GraphDraw::DrawAxisNumber(const std::vector<SCALE_POINT_INFO>& xs, const std::vector<SCALE_POINT_INFO>& ys) {
    if (GetGSETUP_FLAG(GSETUP_AXES) != 2 || (xs.empty() && ys.empty()))
        return;
    GraphBitmapWindow* bitmap = BitmapWindow();
    KitScreen* screen = KitThing::Screen();
    if (!bitmap || !screen)
        return;
    KitBitmap* layer = bitmap->layers[GraphLayerAxes];
    KitFont* font = KitTextThing::GetDefaultFont(32);
    const OriginPosition o = GetOriginPosition(1);
    const bool labels = GetGSETUP_FLAG(GSETUP_LABELS) == 1 && !(owner && owner->windowKind == 3000);

    struct Box {
        std::string text;
        int left, top, right, bottom;
    };
    auto textOf = [](const obcd& v) {
        char text[QD_TEXT_SIZE] = {};
        // The formatting call takes a pointer that is not const, so it gets a copy and the point's
        // value stays unchanged.
        obcd copy = v;
        QD_digit_OBC(&copy, text, 7, 2, 0);
        return std::string(text);
    };
    std::vector<Box> xBoxes, yBoxes;
    for (const SCALE_POINT_INFO& p : xs) {
        Box b{textOf(p.value), 0, 0, 0, 0};
        const int w = screen->TextWidth(b.text.c_str(), font, static_cast<short>(b.text.size()));
        const int h = screen->TextHeight(b.text.c_str(), font);
        // Centred under the tick: at pixel 50 a text 10 wide covers columns 45 to 54. Right and
        // bottom are inclusive, hence the "- 1" below.
        b.left = p.pixel - w / 2;
        b.top = p.axisPixel + 3;
        b.right = b.left + w - 1;
        b.bottom = b.top + h - 1;
        xBoxes.push_back(b);
    }
    for (const SCALE_POINT_INFO& p : ys) {
        Box b{textOf(p.value), 0, 0, 0, 0};
        const int w = screen->TextWidth(b.text.c_str(), font, static_cast<short>(b.text.size()));
        const int h = screen->TextHeight(b.text.c_str(), font);
        // Ends two columns left of the axis: with the axis at 100 and a text 12 wide, the box runs
        // from 87 to 98.
        b.left = p.axisPixel - w - 1;
        b.top = p.pixel - h / 2 + 1;
        b.right = b.left + w - 1;
        b.bottom = b.top + h - 1;
        yBoxes.push_back(b);
    }
    auto overlap = [](const Box& a, const Box& b) {
        // The edges are inclusive, so boxes that share a single row and column already overlap.
        return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
    };
    // Neighbouring numbers (skipping "0") at least 3 pixels apart along the
    // axis: the gap is signed, so numbers that overlap never fit.
    auto fits = [](const std::vector<Box>& boxes, bool alongX) {
        const Box* prev = nullptr;
        for (const Box& b : boxes) {
            if (b.text == "0")
                continue;
            if (prev) {
                // The larger of the two distances works for both directions, which y numbers need
                // because their rows fall as the values rise. If one number ends at 54 and the
                // next starts at 57, the gap is 3 and they fit; a start at 56 does not.
                const int gap = alongX ? std::max(b.left - prev->right, prev->left - b.right)
                                       : std::max(b.top - prev->bottom, prev->top - b.bottom);
                if (gap < 3)
                    return false;
            }
            prev = &b;
        }
        return true;
    };
    // When they do not fit, only the first and the last number that lie
    // within [low, high] along the axis (and, with labels, clear of the
    // origin's zone [zoneLow, zoneHigh]) are kept; -1 when there is none.
    struct Ends {
        int first = -1, last = -1;
    };
    auto endsOf = [labels](const std::vector<Box>& boxes, bool alongX, int low, int high, int zoneLow,
                           int zoneHigh) {
        Ends e;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Box& b = boxes[i];
            const int from = alongX ? b.left : b.top;
            const int to = alongX ? b.right : b.bottom;
            const bool inZone = labels && to >= zoneLow && from <= zoneHigh;
            // The limits are exclusive here: a number that touches either limit can't be chosen as
            // an end.
            if (b.text == "0" || b.text.empty() || from <= low || to >= high || inZone)
                continue;
            if (e.first < 0)
                e.first = static_cast<int>(i);
            e.last = static_cast<int>(i);
        }
        return e;
    };
    // The rows a user sees: the half window shows a band of the layer, and
    // the bitmap window ends above the entry line; a number past them would
    // be drawn under the line or cut by it.
    const int offset = OwnerFullScreen() ? 0 : BandOffset();
    int bandTop = clientTop + offset;
    int bandBottom = clientBottom + offset;
    // An empty client rectangle would cut off every number, so it is ignored. Otherwise its rows,
    // which count from the window, are turned into layer rows by subtracting the origin row.
    if (bitmap->clientRect.bottom > bitmap->clientRect.top) {
        const int origin = bitmap->OriginRow();
        bandTop = std::max(bandTop, bitmap->clientRect.top - origin);
        bandBottom = std::min(bandBottom, bitmap->clientRect.bottom - origin);
    }
    KitColor black(kBlack, 0xFFFF, 0);
    screen->BeginDraw(bitmap, layer);
    auto draw = [&](const Box& b) {
        // A box that starts outside the layer is neither drawn nor recorded, so scaleNumberBoxes
        // lists only numbers that were put on screen.
        if (b.left < 0 || b.top < 0)
            return;
        screen->DrawText(bitmap, KitPoint(static_cast<short>(b.left), static_cast<short>(b.top)), b.text.c_str(),
                         black, font, static_cast<short>(b.text.size()));
        scaleNumberBoxes.emplace_back(static_cast<short>(b.left), static_cast<short>(b.top),
                                      static_cast<short>(b.right), static_cast<short>(b.bottom));
    };
    // x numbers.
    const bool xFits = fits(xBoxes, true);
    const Ends xEnds = endsOf(xBoxes, true, clientLeft, clientRight, o.column - 14, o.column - 3);
    for (size_t i = 0; i < xBoxes.size(); ++i) {
        const Box& b = xBoxes[i];
        if (b.text == "0" || b.text.empty())
            continue;
        if (b.left < clientLeft || b.right > clientRight)
            continue;
        // If the numbers are too close together, all but the two ends are dropped. With only one
        // candidate, first and last are the same index.
        if (!xFits && static_cast<int>(i) != xEnds.first && static_cast<int>(i) != xEnds.last)
            continue;
        if (b.left <= o.column + 1 && b.right >= o.column - 1)
            continue; // on the y axis
        // With labels on, the origin's zone is kept free for the O. Without them, a number gives
        // way to any y number it overlaps. The test uses all y boxes, drawn or not, and the y loop
        // does the same with the x boxes, so both numbers of an overlapping pair disappear.
        if (labels) {
            if (b.right >= o.column - 14 && b.left <= o.column - 3)
                continue; // the origin zone
        } else if (std::any_of(yBoxes.begin(), yBoxes.end(), [&](const Box& y) { return overlap(b, y); })) {
            continue;
        }
        draw(b);
    }
    // y numbers.
    const bool yFits = fits(yBoxes, false);
    const Ends yEnds = endsOf(yBoxes, false, bandTop, bandBottom, o.row + 3, o.row + 15);
    for (size_t i = 0; i < yBoxes.size(); ++i) {
        const Box& b = yBoxes[i];
        if (b.text == "0" || b.text.empty())
            continue;
        // A y number must lie entirely within the rows the user can see; one cut by the edge is
        // left out.
        if (b.top < bandTop || b.bottom > bandBottom)
            continue;
        if (!yFits && static_cast<int>(i) != yEnds.first && static_cast<int>(i) != yEnds.last)
            continue;
        if (b.top <= o.row + 1 && b.bottom >= o.row - 1)
            continue; // on the x axis
        if (labels) {
            if (b.bottom >= o.row + 3 && b.top <= o.row + 15)
                continue;
        } else if (std::any_of(xBoxes.begin(), xBoxes.end(), [&](const Box& x) { return overlap(b, x); })) {
            continue;
        }
        draw(b);
    }
    screen->EndDraw(layer);
}
