// Joining successive samples of a curve, the shading of inequalities and
// of the area under a curve, and the count of curves of the draw list.
#include <climits>
#include <cstdlib>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphLineWalk.h"
#include "apps/graph/GraphSystemNames.h"
#include "apps/graph/GraphWindowState.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr unsigned kStyleUnion = 10;   // first of the overlap styles
constexpr unsigned kStyleShade = 20;   // shading of the area under a curve
constexpr unsigned kStyleSolid = 16;
constexpr unsigned kStyleChecker = 15; // intersection mode, first inequality
// Limit on the curves of the whole draw list, where each value of a list counts as a curve.
constexpr int kMaxCurves = 255;


// The column of a world x, pushed far out when it maps to no integer.
int columnOf(GraphDraw& e, const obcd& x, unsigned& side) {
    // When Xotoi reports a side but its column does not lie there, the column becomes INT_MAX or
    // INT_MIN, so a plain comparison with x still comes out right. The side is handed back for
    // callers that treat a bound off the right edge differently.
    int column = 0;
    side = e.Xotoi(column, x);
    if (side & kSideRight)
        column = column > e.clientRight ? column : INT_MAX;
    else if (side & kSideLeft)
        column = column < e.clientLeft ? column : INT_MIN;
    return column;
}

// Owns the flat form of a text for the length of a scope. Copying is deleted because two owners
// would free the same block.
struct FlatText {
    explicit FlatText(const char* text) : flat(extern_str_to_flat(text ? text : "", std::malloc, &code)) {
        // Turns a null result without an error into code 2, so a code of 0 guarantees that flat is
        // not null.
        if (!flat && code == 0)
            code = 2;
    }
    ~FlatText() { std::free(flat); }
    FlatText(const FlatText&) = delete;
    FlatText& operator=(const FlatText&) = delete;
    // Must stay declared before flat. Members are initialised in this order, and the conversion
    // that fills flat also writes its error here; declared later, code would be reset to 0
    // afterwards.
    int code = 0;
    unsigned char* flat;
};

} // namespace

// Walks the segment between two samples that are both in the window, drawing the curve and shading
// beneath or beside it in the same pass. The style parameter hides the member of that name, hence
// this->style below.
void GraphDraw::LineNEx(int x1, int y1, int x2, int y2, int item, unsigned short colour, int style, bool noFill) {
    if (style == 21 || item < 0 || item >= kGraphItemsMax || !items[item])
        return;
    GraphFunction& f = *items[item];
    KitScreen* screen = owner ? KitThing::Screen() : nullptr;
    if (screen)
        screen->BeginDraw(owner);
    const uint32_t kind = f.kindFlags;
    bool marksOnly = false;
    // Without the connect style a plain curve shows only a 3 by 3 mark at its new sample.
    // Inequalities, bounded and auxiliary curves are still joined.
    if (!(this->style & kStyleConnect) && !(kind & (GK_INEQUALITY | GK_BOUNDED | GK_AUXILIARY))) {
        marksOnly = true;
        if (!(kind & GK_NO_CONNECT))
            Plot3(x2, y2, colour);
    }
    // GK_NO_CONNECT suppresses pixels and marks, but the walk still runs, so the shading is done.
    const bool drawPixels = !marksOnly && !(kind & GK_NO_CONNECT);
    const bool fills = !noFill && !stripEndReached;
    const bool yItem = (kind & GK_X) != 0;
    const bool xItem = (kind & GK_Y) != 0;
    // Starting from the first point keeps its column or row from being shaded again; the previous
    // segment has already done it. A second pass would count as another overlap in the union
    // patterns.
    int lastColumn = x1;
    int lastRow = y1;

    GraphWalkLine(x1, y1, x2, y2, [&](int x, int y) {
        // Nothing beyond the right edge is visible, so the walk ends there.
        if (x > clientRight)
            return false;
        if (drawPixels)
            LineTypeDrawEx(x, y, static_cast<unsigned>(style), colour, 0, false);
        if (fills) {
            // On a steep segment many pixels share a column; only the first one in a new column
            // shades it.
            if (yItem && x != lastColumn) {
                if (kind & GK_BOUNDED)
                    GraphPlotNuri(x, y, 0, item, colour);
                if (kind & GK_INEQUALITY)
                    PlotInequaY(x, y, 0, item, colour);
            } else if (xItem && y != lastRow && (kind & GK_INEQUALITY)) {
                PlotInequaX(x, y, 0, item, colour);
            }
        }
        lastColumn = x;
        lastRow = y;
        return true;
    });
    if (screen)
        screen->EndDraw();
}

// Joins the newest sample, in slot 0, to the one in prevSlot for a curve over x, according to
// which side of the window each lies on. The parameter count is the number of columns the new
// sample stands for.
void GraphDraw::YConnect(int item, int prevSlot, int style, unsigned short colour, bool noFill, int count) {
    if (item < 0 || item >= kGraphItemsMax || !items[item] || prevSlot < 0 || prevSlot >= kGraphSampleSlots)
        return;
    const GraphSampleSlot cur = sampleSlots[0];
    const GraphSampleSlot prev = sampleSlots[prevSlot];
    const uint32_t kind = items[item]->kindFlags;
    // Shades the columns from the new sample leftward: with cur.x = 50 and count 3 these are 50,
    // 49 and 48. Used where no segment is walked, as LineNEx does its own shading.
    auto fill = [&](int Y, int S) {
        if (!(kind & (GK_BOUNDED | GK_INEQUALITY)) || count < 1)
            return;
        for (int k = 0; k < count; ++k) {
            if (kind & GK_BOUNDED)
                GraphPlotNuri(cur.x - k, Y, S, item, colour);
            if (kind & GK_INEQUALITY)
                PlotInequaY(cur.x - k, Y, S, item, colour);
        }
    };
    if (cur.side == 0) {
        switch (prev.side) {
        case 0:
            LineNEx(prev.x, prev.y, cur.x, cur.y, item, colour, style, noFill);
            break;
        case kSideAbove:
            // The curve comes in from above, so it is drawn straight down from the top edge in the
            // new column, and the shading treats the edge as the position of the curve.
            Line(cur.x, clientTop, cur.x, cur.y, colour, style);
            fill(clientTop, 0);
            break;
        case kSideBelow:
            Line(cur.x, clientBottom, cur.x, cur.y, colour, style);
            fill(clientBottom, 0);
            break;
        case kSideYNotANumber:
            // There is nothing to join to after an undefined sample, so a single pixel starts the
            // new piece.
            LineTypeDraw(cur.x, cur.y, static_cast<unsigned>(style), colour);
            fill(cur.y, 0);
            break;
        default:
            break;
        }
    } else if (cur.side == kSideAbove || cur.side == kSideBelow) {
        // The curve leaves the window: it is drawn up or down to the edge in the column of the
        // last visible sample. The side is passed on, so the shading can cover the whole column or
        // none of it.
        if (prev.side == 0)
            LineN(prev.x, prev.y, prev.x, cur.side == kSideAbove ? clientTop : clientBottom, colour, style);
        fill(cur.y, cur.side);
    } else if (cur.side == kSideYNotANumber && !noFill) {
        fill(cur.y, kSideYNotANumber);
    }
}

// The counterpart of YConnect for a curve over y: left and right take the place of above and
// below, and count runs over rows downward from cur.y.
void GraphDraw::XConnect(int item, int prevSlot, int style, unsigned short colour, int count) {
    if (item < 0 || item >= kGraphItemsMax || !items[item] || prevSlot < 0 || prevSlot >= kGraphSampleSlots)
        return;
    const GraphSampleSlot cur = sampleSlots[0];
    const GraphSampleSlot prev = sampleSlots[prevSlot];
    const bool inequality = (items[item]->kindFlags & GK_INEQUALITY) != 0;
    auto fill = [&] {
        if (!inequality)
            return;
        for (int i = 0; i < count; ++i)
            PlotInequaX(cur.x, cur.y + i, cur.side, item, colour);
    };
    if (cur.side == 0) {
        switch (prev.side) {
        case 0:
            // Returns without the fill below, because LineNEx has shaded the rows it passed.
            LineNEx(prev.x, prev.y, cur.x, cur.y, item, colour, style, false);
            return;
        case kSideRight:
            Line(clientRight, cur.y, cur.x, cur.y, colour, style);
            break;
        case kSideLeft:
            Line(clientLeft, cur.y, cur.x, cur.y, colour, style);
            break;
        case kSideXNotANumber:
            LineTypeDraw(cur.x, cur.y, static_cast<unsigned>(style), colour);
            break;
        default:
            return;
        }
        fill();
    } else if (cur.side == kSideRight || cur.side == kSideLeft) {
        if (prev.side == 0)
            LineN(prev.x, prev.y, cur.side == kSideRight ? clientRight : clientLeft, prev.y, colour, style);
        fill();
    } else if (cur.side == kSideXNotANumber && count > 0) {
        fill();
    }
}

// Must run before an inequality is shaded, since PlotInequa takes its place in the sequence from
// inequalityMode.
void GraphDraw::InequaFlagSet(int item) {
    if (item < 0 || item >= kGraphItemsMax || !items[item] || !(items[item]->kindFlags & GK_INEQUALITY))
        return;
    if (GetGSETUP_FLAG(GSETUP_INEQUALITY_PLOT) != 0)
        ++inequalityMode;
    else if (inequalityMode < 2)
        ++inequalityMode;
    if (GraphBitmapWindow* bitmap = BitmapWindow())
        bitmap->fillShown = 1;
}

// The style of the current inequality in union mode.
static unsigned unionStyle(int n) {
    if (n <= 0)
        return 0;
    if (n == 1)
        return kStyleUnion;
    // Numbers 2, 3 and 4 give styles 11, 12 and 13; from 5 on all share 14. Each higher style
    // makes OverlapColour look one layer deeper.
    if (n <= 4)
        return static_cast<unsigned>(9 + n);
    return 14;
}

void GraphDraw::PlotInequaY(int x, int y, int side, int item, unsigned short colour) {
    PlotInequa(x, y, side, item, colour, true);
}

void GraphDraw::PlotInequaX(int x, int y, int side, int item, unsigned short colour) {
    PlotInequa(x, y, side, item, colour, false);
}

void GraphDraw::PlotInequa(int x, int y, int side, int item, unsigned short colour, bool vertical) {
    if (item < 0 || item >= kGraphItemsMax || !items[item])
        return;
    // A y inequality shades along the column x, an x inequality along the
    // row y; "greater" lies toward the top or toward the right.
    const bool greater = (items[item]->kindFlags & GK_GREATER) != 0;
    // From here on the two directions differ only in these values, so one set of rules serves both
    // kinds of inequality.
    const int at = vertical ? y : x;
    const int low = vertical ? clientTop : clientLeft;
    const int high = vertical ? clientBottom : clientRight;
    const int greaterEnd = vertical ? clientTop : clientRight;
    const int lesserEnd = vertical ? clientBottom : clientLeft;
    const int sideGreater = static_cast<int>(vertical ? kSideAbove : kSideRight);
    const int sideLesser = static_cast<int>(vertical ? kSideBelow : kSideLeft);
    const int sideNaN = static_cast<int>(vertical ? kSideYNotANumber : kSideXNotANumber);
    auto line = [&](int from, int to, unsigned short c, int style) {
        if (vertical)
            LineNHV(x, from, x, to, c, style);
        else
            LineNHV(from, y, to, y, c, style);
    };
    // The shading runs between the pixels of a curve that LineNEx is still drawing. Target,
    // counter and flags must come back unchanged, or the curve would change layer or lose its dash
    // rhythm.
    const int savedTarget = plotTarget;
    const int savedCounter = patternCounter;
    const uint16_t savedFlags = plotFlags;
    plotTarget = 1;
    patternCounter = 0;
    const int n = inequalityMode;
    const bool unionMode = GetGSETUP_FLAG(GSETUP_INEQUALITY_PLOT) != 0;
    if (!unionMode && n > 1) {
        // Intersection: a later inequality erases what lies outside it.
        plotFlags |= kPlotOffscreenOnly;
        // With rows 0 to 100 and the curve at row 40, a "greater" inequality keeps the part above
        // and erases 40 to 100. If the curve lies above the window or is undefined, no point here
        // satisfies it and the whole line goes; if it lies below, nothing is erased.
        if (greater) {
            if (side == 0)
                line(at, lesserEnd, 0xFFFF, kStyleSolid);
            else if (side == sideGreater || side == sideNaN)
                line(low, high, 0xFFFF, kStyleSolid);
        } else {
            if (side == 0)
                line(at, greaterEnd, 0xFFFF, kStyleSolid);
            else if (side == sideLesser || side == sideNaN)
                line(low, high, 0xFFFF, kStyleSolid);
        }
    } else {
        const int style = static_cast<int>(unionMode ? unionStyle(n) : kStyleChecker);
        // The reverse of the erasing case: rows 0 to 40 are shaded in the same example, and the
        // whole line when the curve lies below the window. An undefined value shades nothing.
        if (greater) {
            if (side == sideLesser)
                line(low, high, colour, style);
            else if (side == 0)
                line(greaterEnd, at, colour, style);
        } else {
            if (side == sideGreater)
                line(low, high, colour, style);
            else if (side == 0)
                line(lesserEnd, at, colour, style);
        }
    }
    plotTarget = savedTarget;
    patternCounter = savedCounter;
    plotFlags = savedFlags;
}

void GraphDraw::GraphPlotNuri(int x, int y, int side, int item, unsigned short colour) {
    if (item < 0 || item >= kGraphItemsMax || !items[item])
        return;
    GraphFunction& f = *items[item];
    // Progress of the shading, kept in the item from call to call. 0x2 means finished and 0x40
    // that no bound needs testing any more; 0x1 and 0x20 are the waiting and shading stages. Once
    // 0x2 is set, later columns are skipped wherever they lie.
    uint16_t& st = f.shadeState;
    if (st & 0x2)
        return;
    if (GraphBitmapWindow* bitmap = BitmapWindow())
        bitmap->fillShown = 1;
    if (!(st & 0x40)) {
        unsigned s1 = 0, s2 = 0;
        switch (f.kindFlags & 0x30) {
        case 0x00:
            // One bound on the right: shading goes on up to its column and ends at the first
            // column after it.
            if (columnOf(*this, f.bound1, s1) < x) {
                st = static_cast<uint16_t>((st | 0x2) ^ 0x20);
                return;
            }
            break;
        case 0x10:
            // One bound on the left: nothing before its column, then shading without further
            // tests.
            if (columnOf(*this, f.bound1, s1) > x)
                return;
            st = static_cast<uint16_t>((st | 0x40) ^ 0x1);
            break;
        case 0x20:
            // Between two bounds. With columns 40 and 60 and a start at 0x1, column 39 is skipped,
            // 40 switches to 0x20 and is shaded in the same call, 60 is still shaded and 61
            // finishes.
            if (st & 0x1) {
                if (columnOf(*this, f.bound1, s1) > x)
                    return;
                st = static_cast<uint16_t>((st | 0x20) ^ 0x1);
            } else if (st & 0x20) {
                const int c2 = columnOf(*this, f.bound2, s2);
                // The second bound lies beyond the right edge, so no visible column can pass it
                // and the test is dropped.
                if (s2 == kSideRight) {
                    st = static_cast<uint16_t>((st | 0x40) ^ 0x20);
                } else if (c2 < x) {
                    st = static_cast<uint16_t>((st | 0x2) ^ 0x20);
                    return;
                }
            }
            break;
        default: // 0x30
            if (st & 0x1) {
                // Waiting for the second bound: columns before it are left out. If it lies off the
                // right edge nothing more can be shaded, and the item is finished.
                const int c2 = columnOf(*this, f.bound2, s2);
                if (s2 == kSideRight) {
                    st = static_cast<uint16_t>((st | 0x2) ^ 0x1);
                    return;
                }
                if (c2 > x)
                    return;
                st = static_cast<uint16_t>((st | 0x40) ^ 0x1);
            } else if (st & 0x20) {
                const int c1 = columnOf(*this, f.bound1, s1);
                side = static_cast<int>(s1);
                if (c1 < x) {
                    st = static_cast<uint16_t>((st | 0x1) ^ 0x20);
                    return;
                }
            }
            break;
        }
    }

    // The shading ends at y = 0 unless the item asks for the first curve instead.
    obcd lower = graphbcd::Num(0);
    if (f.kindFlags & GK_SHADE_TO_FIRST) {
        // Shaded down to the curve of the first item, which shades nothing itself.
        if (item == 0 || !items[0])
            return;
        obcd wx;
        Xitoo(wx, x);
        // Converted for each column and freed at the end of this block. If the text or the value
        // at this x fails, the column stays unshaded.
        FlatText flat(items[0]->text);
        if (flat.code || !flat.flat)
            return;
        if (f.XY(lower, wx, 0, flat.flat) != 0)
            return;
    }
    int lowerRow = 0;
    const unsigned L = Yotoi(lowerRow, lower);

    const int savedTarget = plotTarget;
    plotTarget = 1;
    const int s = static_cast<int>(kStyleShade);
    // Curve and lower limit may each lie outside the window. On opposite sides the full height is
    // shaded; with one of them inside, the part from the edge to it; with both beyond the same
    // edge, nothing.
    if (side == static_cast<int>(kSideBelow)) {
        if (L == kSideAbove)
            LineNHV(x, clientTop, x, clientBottom, colour, s);
        else if (L == 0)
            LineNHV(x, clientBottom, x, lowerRow, colour, s);
    } else if (side == static_cast<int>(kSideAbove)) {
        if (L == kSideBelow)
            LineNHV(x, clientTop, x, clientBottom, colour, s);
        else if (L == 0)
            LineNHV(x, clientTop, x, lowerRow, colour, s);
    } else if (side == 0) {
        LineTypeDraw(x, y, kStyleShade, colour);
        if (L == kSideBelow)
            LineNHV(x, y, x, clientBottom, colour, s);
        else if (L == kSideAbove)
            LineNHV(x, y, x, clientTop, colour, s);
        else if (L == 0)
            LineNHV(x, y, x, lowerRow, colour, s);
    }
    plotTarget = savedTarget;
}

// Counts the curves that the draw list will produce and notes list lengths in the items. Returns 0
// or an error code. A list of three values followed by a plain formula gives 1 + 2 for the first
// item and 1 for the next, 4 in total.
int GraphDraw::ListGraph(int& total) {
    total = 0;
    if (count <= 0)
        return 0;
    total = 1;
    for (int i = 0; i < count && i < kGraphItemsMax; ++i) {
        GraphFunction* f = items[i];
        if (f && !(f->kindFlags & (GK_DATA | GK_WEB)) &&
            (f->kindFlags & (GK_PARAMETRIC | GK_POLAR | GK_X | GK_Y | GK_T))) {
            // Names the variable the text is evaluated over; polar and other remaining kinds fall
            // through to theta.
            const bool parametric = (f->kindFlags & GK_PARAMETRIC) && (f->kindFlags & GK_T);
            const char* var = parametric ? "t"
                              : (f->kindFlags & GK_Y) ? "y"
                              : (f->kindFlags & GK_X) ? "x"
                                                      : graphnames::kTheta;
            int n = 0;
            {
                FlatText flat(f->text);
                if (flat.code)
                    return flat.code;
                // A text with no real value anywhere is no list; its curve
                // draws as gaps instead of failing the whole list.
                const int e = get_graph_calc_list_num(flat.flat, var, &n);
                if (e && !GraphUndefinedPointError(e))
                    return e;
                if (e)
                    n = 0;
            }
            if (n) {
                // From here on the item is a list, which also takes it out of the formulas that
                // constant editing accepts.
                f->listCount = n;
                f->kindFlags |= GK_LIST;
                total += n - 1;
            }
            if (parametric) {
                FlatText flat2(f->text2);
                if (flat2.code)
                    return flat2.code;
                int n2 = 0;
                const int e = get_graph_calc_list_num(flat2.flat, "t", &n2);
                if (e && !GraphUndefinedPointError(e))
                    return e;
                if (e)
                    n2 = 0;
                // Both halves of a parametric pair must have the same number of values; 3 against
                // none is refused with 9.
                if (n2 != n)
                    return 9;
            }
        }
        // Every curve takes a sample slot: the last item is checked too.
        const bool last = i + 1 >= count;
        // Exactly 255 curves are accepted only when no item follows, because the next one would
        // need at least one more.
        if (total > kMaxCurves || (!last && total >= kMaxCurves))
            return 2;
        if (!last)
            total += 1;
    }
    return 0;
}
