// The slope or direction field and the order of a redraw.
#include "apps/diffeq/VFieldGraph.h"

#include "apps/geometry-engine/GeometryTypes.h"
#include "apps/geometry-objects/GPointPlot.h"
#include "apps/geometry-objects/GeometryView.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "mathedit/windows/SCWindow.h"
#include "numbers/format/ObcdOperators.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDModuleWindow.h"

using plane::Int;

namespace {

constexpr unsigned char kFieldRop = 0;

// Arrowheads of the field segments by 45-degree sector (east first, east
// again for angles near 360): five rows of five pixels, the leftmost pixel
// in the top bit, and the head's offset from the segment's end (left in
// the high nibble, up in the low one).
struct ArrowHead {
    unsigned char rows[5];
    unsigned char offset;
};
constexpr ArrowHead kHeads[9] = {
    {{0x20, 0x30, 0x38, 0x30, 0x20}, 0x32}, {{0x78, 0x38, 0x38, 0x08, 0x00}, 0x31},
    {{0x20, 0x70, 0xF8, 0x00, 0x00}, 0x21}, {{0xF0, 0xE0, 0xE0, 0x80, 0x00}, 0x11},
    {{0x20, 0x60, 0xE0, 0x60, 0x20}, 0x12}, {{0x00, 0x80, 0xE0, 0xE0, 0xF0}, 0x13},
    {{0x00, 0x00, 0xF8, 0x70, 0x20}, 0x23}, {{0x00, 0x08, 0x38, 0x38, 0x78}, 0x33},
    {{0x20, 0x30, 0x38, 0x30, 0x20}, 0x32},
};

// The message number a stopped drawing reports.
void Report(int error, int report) {
    if (error == 0) return;
    const int n = GetLanNoFromErrorNo(error);
    if (error == 1) {
        VFieldGraph::DisplayMessage(GetLang(n));
        return;
    }
    if (!report) return;
    if (KitMessageQueue* queue = KitThing::MessageQueue()) {
        KitMessage m(3888, nullptr, nullptr, static_cast<unsigned short>(n));
        queue->Fold(&m);
    }
}

} // namespace

// Gives a segment in screen pixels with the index of its arrowhead, or -1 for none. Nothing is
// drawn here, so DrawField can keep the result and replay it.
VFieldGraph::FieldPixels VFieldGraph::SegmentPixels(SCWorldWindow& w, const SCReal& x1, const SCReal& y1,
                                                     const SCReal& x2, const SCReal& y2) const {
    const QDPoint a = w.WorldToScreen(s_point(x1, y1));
    const QDPoint b = w.WorldToScreen(s_point(x2, y2));
    FieldPixels p{a.x, a.y, b.x, b.y, -1, true};
    if (DrawArrows()) {
        int angle = cast_to_int(atan2_deg((y2 - y1).Value(), (x2 - x1).Value()));
        if (angle < 0) angle += 360;
        // The unsigned compare is one test for -66 <= angle <= 382, which keeps the index within
        // the nine entries of kHeads: 0 gives 22 / 45 = 0, 23 gives 1, 337 gives 7, and 338 to 360
        // give 8, east again. An angle outside that span leaves the head at -1.
        if (static_cast<unsigned>(angle + 66) <= 448u) p.head = static_cast<int8_t>((angle + 22) / 45);
    }
    return p;
}

void VFieldGraph::DrawSegment(SCWorldWindow& w, const FieldPixels& p) {
    KitScreen* screen = KitThing::Screen();
    if (!screen || !w.window) return;
    screen->BeginDraw(w.window);
    // A segment points along the field, so its second end may lie left of or above the first; the
    // corners are sorted to give a proper rectangle.
    screen->Invalidate(KitRect(p.x1 < p.x2 ? p.x1 : p.x2, p.y1 < p.y2 ? p.y1 : p.y2, p.x1 < p.x2 ? p.x2 : p.x1,
                               p.y1 < p.y2 ? p.y2 : p.y1));
    screen->Line(w.window, p.x1, p.y1, p.x2, p.y2, KitColor(kFieldColour, 0xFFFF), 1, kFieldRop);
    if (p.head >= 0) {
        const ArrowHead& head = kHeads[p.head];
        // For an east head the offset 0x32 puts the box 3 pixels left of and 2 above the end. Row
        // 2 is 0x38, columns 2 to 4, so the tip lies one pixel past the end.
        const short left = static_cast<short>(p.x2 - (head.offset >> 4));
        const short top = static_cast<short>(p.y2 - (head.offset & 0x0F));
        screen->Invalidate(KitRect(left, top, static_cast<short>(left + 4), static_cast<short>(top + 4)));
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                if (head.rows[r] & (0x80 >> c))
                    screen->PutPixel(w.window, static_cast<short>(left + c), static_cast<short>(top + r), kFieldColour,
                                     kFieldRop);
    }
    screen->EndDraw();
}

void VFieldGraph::DrawLineOnScreen(SCWorldWindow& w, const SCReal& x1, const SCReal& y1, const SCReal& x2,
                                   const SCReal& y2) {
    DrawSegment(w, SegmentPixels(w, x1, y1, x2, y2));
}

// Works in two stages: the field is evaluated into cacheU and cacheV unless CacheDrawOK accepts
// what is there, then the values become pixel segments. When those segments also still fit, they
// are replayed from pixelCache without any mapping.
void VFieldGraph::DrawField(SCWorldWindow& w) {
    errorNumber = 0;
    if (!HasField()) return;
    CalcBusyDispON();
    const bool vector = IsVectorField();
    // A slope field has direction but no length, so its segments are drawn at unit length whatever
    // unitVectors says.
    const bool unit = vector ? unitVectors == 1 : true;
    if (w.window)
        if (KitScreen* screen = KitThing::Screen()) screen->Invalidate(w.window->fullRect);
    pixelWidth = SCReal(real_one) / w.xPixelsPerUnit;
    const SCReal dx = XStepSize();
    const SCReal dy = YStepSize();
    const SCReal half(plane::kHalf);
    // Samples are taken at cell centres: with a lower bound of -10 and a step of 1, the first x is
    // -9.5.
    const SCReal x0 = domain.lo + dx * half;
    const SCReal y0 = range.lo + dy * half;
    const int cells = xSteps * ySteps;

    const bool cached = CacheDrawOK(w);
    if (!cached) {
        AddProgressStatusBar();
        longestVector = SCReal(real_zero);
        // Without room for all the cells the field is given up: the partial caches are dropped and
        // the graph is marked dirty. No error is set here, so the caller can still go on to the
        // flow lines.
        if (!CreateCache(cells) || cacheCount != cells) {
            RemoveProgressStatusBar();
            FreeCache();
            conditions.EmptyCache();
            SetDirty();
            return;
        }
        const SCReal m = dx < dy ? dx : dy;
        // L is half the length of a unit segment, a fifth of the diagonal of a square on the
        // smaller step. With dx = 1 and dy = 2 it is about 0.283, so a whole segment spans about
        // 0.57 and stays inside its cell.
        const SCReal L = sqrt(m * m + m * m) / Int(5);
        int shown = 0;
        bool stopped = false;
        for (int i = 0; i < xSteps && !stopped; ++i) {
            const SCReal x = x0 + Int(i) * dx;
            for (int j = 0; j < ySteps; ++j) {
                const SCReal y = y0 + Int(j) * dy;
                // Cells are stored column by column: with 10 y steps, i = 2 and j = 3 give k = 23.
                // The drawing loop below must use the same formula.
                const int k = i * ySteps + j;
                const bool brk = BreakCheck() != 0;
                // An error left by the previous cell ends the fill here. One raised in the last
                // cell has no next pass and is caught by the test after the loops.
                if (errorNumber != 0) {
                    stopped = true;
                    break;
                }
                errorNumber = brk ? 1 : 0;
                SCReal U(SC_INDETERMINATE);
                SCReal V(SC_INDETERMINATE);
                XY(x, y, U, V);
                SCReal len;
                if (vector) {
                    len = sqrt(U * U + V * V);
                } else {
                    // For a slope field XY leaves the slope in U. The direction becomes (dx, slope
                    // * dx), so a slope of 2 with dx = 0.5 gives (0.5, 1).
                    len = U;
                    V = U * dx;
                    U = dx;
                }
                if (len > longestVector) longestVector = len;
                if (U.IsFinite() && V.IsFinite() && unit) {
                    s_vector n(U, V);
                    n.normalise2();
                    // If normalising gives no real vector, U and V are stored as they were.
                    if (n.IsReal()) {
                        U = n.x * L;
                        V = n.y * L;
                    }
                }
                cacheU[k] = U.Value();
                cacheV[k] = V.Value();
                const int p = (k + 1) * 100 / cells;
                // The bar moves in jumps of at least 4 points, so that a fill of many cells is not
                // slowed by repainting it: after 10 the next update comes at 14 or later.
                if (p > shown + 3) {
                    UpdateProgressStatusBar(p);
                    shown = p;
                }
            }
        }
        RemoveProgressStatusBar();
        // A fill that stopped (a break or an evaluation error) leaves no
        // cache behind, so that the next redraw computes the field again.
        if (errorNumber != 0) {
            FreeCache();
            return;
        }
    }

    KitScreen* screen = KitThing::Screen();
    if (screen && w.window) screen->BeginDraw(w.window);
    const int16_t left = w.window ? w.window->clientRect.left : 0;
    const int16_t top = w.window ? w.window->clientRect.top : 0;
    // The stored segments are absolute screen pixels, so they hold only while the client corner
    // stays put. They also depend on the unit and arrow settings and on the very cache contents
    // they were made from, hence the test of cached.
    if (cached && pixelsValid && pixelsUnit == unit && pixelsArrows == DrawArrows() && pixelsLeft == left &&
        pixelsTop == top && static_cast<int>(pixelCache.size()) == cells) {
        for (const FieldPixels& p : pixelCache)
            if (p.drawn) DrawSegment(w, p);
    } else {
        const SCReal three(Int(3));
        // Scales the longest vector to a half-length of 3/5 of the smaller step. With dx = 1, dy =
        // 2 and a longest vector of 6, s is 0.1 and that vector reaches 0.6 each way. Unit
        // segments do not use s.
        const SCReal sx = dx * three / (Int(5) * longestVector);
        const SCReal sy = dy * three / (Int(5) * longestVector);
        const SCReal s = sx < sy ? sx : sy;
        // Each cell starts as not drawn, so one skipped below for lack of an acceptable number is
        // skipped by a later replay too.
        pixelCache.assign(static_cast<size_t>(cells), FieldPixels{0, 0, 0, 0, -1, false});
        for (int i = 0; i < xSteps && errorNumber == 0; ++i) {
            const SCReal x = x0 + Int(i) * dx;
            for (int j = 0; j < ySteps; ++j) {
                const SCReal y = y0 + Int(j) * dy;
                const int k = i * ySteps + j;
                SCReal U(cacheU[k]);
                SCReal V(cacheV[k]);
                if (!unit) {
                    U = U * s;
                    V = V * s;
                }
                if (!U.IsAcceptableNumber() || !V.IsAcceptableNumber()) continue;
                // The segment is centred on the sample point; its head sits at the (x + U, y + V)
                // end.
                pixelCache[static_cast<size_t>(k)] = SegmentPixels(w, x - U, y - V, x + U, y + V);
                DrawSegment(w, pixelCache[static_cast<size_t>(k)]);
            }
        }
        pixelsValid = errorNumber == 0;
        pixelsUnit = unit;
        pixelsArrows = DrawArrows();
        pixelsLeft = left;
        pixelsTop = top;
    }
    if (screen && w.window) screen->EndDraw();
}

// The conditions and the mapping must be brought up to date before anything is converted to
// pixels.
void VFieldGraph::DrawGraph(SCWorldWindow& w) {
    SyncConditions();
    AdjustMapping(w);
    KitScreen* screen = KitThing::Screen();
    if (screen && w.window) screen->BeginDraw(w.window);
    w.SpareHook1();
    w.SpareHook2();
    DrawTracePoint(w, 3);
    if (screen && w.window) screen->EndDraw();
    DrawGraphNoAdornments(w);
}

void VFieldGraph::DrawGraphNoAdornments(SCWorldWindow& w) {
    KitScreen* screen = KitThing::Screen();
    if (objectView) {
        if (screen && w.window) {
            screen->BeginDraw(w.window);
            screen->Invalidate(w.window->fullRect);
        }
        for (gobject* o : objects.items()) {
            if (!IsFieldGraphObject(o)) continue;
            ggraph* g = static_cast<ggraph*>(o);
            // Invalid graphs are hidden here, but valid ones are not made visible again, so a
            // user's own hiding survives.
            if (!IsGFunctionValid(g)) g->set_ui(gobject::kVisible, false);
            g->reset_cache();
        }
        // Polar graphs follow the system's angle unit while they are drawn.
        const int saved = GetGeometrySETUP_FLAG(3);
        const int system = GetGSETUP_FLAG(2);
        // System value 0 becomes 2, 2 becomes 3 and anything else 1. The old setting is put back
        // straight after, since other geometry drawing reads the same flag.
        SetGeometrySETUP_FLAG(3, system == 0 ? 2 : (system == 2 ? 3 : 1));
        objectView->DrawGraphNoAdornments(w);
        SetGeometrySETUP_FLAG(3, saved);
        if (screen && w.window) screen->EndDraw();
    }
    errorNumber = 0;
    if (w.window && (w.window->status & 0x0002)) DisplayMessage("");
    if (HasField()) DrawField(w);
    // Flow lines are left out once the field has stopped on a break or an error.
    if (errorNumber == 0) {
        CalcBusyDispON();
        for (int i = 0; i < conditions.GetSize(); ++i) DrawFlowLine(w, conditions, i);
    }
    // Cleared after a stopped drawing too; otherwise the window's handler for message 16 would
    // keep asking for the redraw.
    needsRedraw = 0;
    initialPointsChanged = 0;
    CalcBusyDispOFF();
    Report(errorNumber, reportErrors);
    errorNumber = 0;
}
