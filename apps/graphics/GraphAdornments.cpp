// The frame of a curve window (axes, ticks, grid, integer points), the
// whole drawing sequence, the fitting of the world window to the curve and
// the automatic domain and range, and the walks that ask whether a curve
// passes through a rectangle and what box holds it.
#include "apps/graphics/Graph.h"
#include "apps/graphics/GraphAdapters.h"
#include "apps/graphics/GraphKinds.h"
#include "apps/graphics/GraphWalker.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SWLine.h"
#include "core/KitBitmap.h"
#include "mathedit/windows/SCWindow.h"
#include "runtime/SystemState.h"
#include "system/GeometrySetupFlags.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr obcd kOnePointThree = ScConstant({0x01, 0x30}, 0x1000);
constexpr obcd kTwoTenThousandths = ScConstant({0x02}, 0x0996); // 2e-4
constexpr obcd kHundredThousand = ScConstant({0x01}, 0x1005);   // 1e5

// Marks or lines per direction beyond which a spacing is far too fine for
// the view: nothing more could be told apart on any screen.
constexpr int kMaxMarks = 10000;

// A spacing that ticks and grid lines can step by.
bool usableSpacing(const SCReal& s) { return s.IsFinite() && s > SCReal(); }

// The next value up (or down) from v, and whether it moved: a view far from
// 0 for its width can take a step that is lost at 15 digits.
bool stepUp(SCReal& v, const SCReal& s) {
    const SCReal next = v + s;
    const bool moved = next > v;
    v = next;
    return moved;
}

bool stepDown(SCReal& v, const SCReal& s) {
    const SCReal next = v - s;
    const bool moved = next < v;
    v = next;
    return moved;
}

void widenTiny(SWInterval& i) {
    if (i.hi - i.lo < SCReal(kTwoTenThousandths)) {
        i.lo = i.lo - SCReal(plane::kTenThousandth);
        i.hi = i.hi + SCReal(plane::kTenThousandth);
    }
}

void clampProposal(SWInterval& i) {
    const SCReal most(kHundredThousand);
    i = Intersection(i, SWInterval(-most, most));
}

} // namespace

// ---- drawing the window

void Graph::DrawGraph(SCWorldWindow& w) {
    CalcBusyDispON();
    AdjustMapping(w);
    if (w.window) {
        KitThing::Screen()->Invalidate(w.window->clientRect);
        w.window->ClearScreen();
    }
    w.AdornmentsHook(0);
    if (background && w.window) {
        const KitRect& r = w.window->fullRect;
        const KitPoint at(static_cast<short>(r.left + (r.right - r.left - background->width) / 2 + 1),
                          static_cast<short>(r.top + (r.bottom - r.top - background->height) / 2 + 1));
        KitThing::Screen()->Bitmap(w.window, at, background, 0, 0);
    }
    DrawShaded(w);
    // The base's adornments whatever a kind makes of its highlights.
    Graph::DrawHighlights(w);
    DrawTracePoint(w, 3);
    DrawGraphNoAdornments(w);
    w.AdornmentsHook(1);
}

void Graph::DrawHighlights(SCWorldWindow& w) {
    if (gridDrawn) return;
    w.AdornmentsHook(0);
    DrawIntegerPoints(w);
    if (Flag(axesShown)) DrawAxes(w);
    if (Flag(gridShown)) DrawGrid(w);
    w.AdornmentsHook(1);
    gridDrawn = 1;
}

void Graph::DrawAxes(SCWorldWindow& w) {
    const SCReal tiny(plane::kTiny), zero;
    const s_region& v = w.world;
    w.DrawClippedLine(SWLine(v.xmin - tiny, zero, v.xmax + tiny, zero), 0);
    w.DrawClippedLine(SWLine(zero, v.ymax - tiny, zero, v.ymin + tiny), 0);
    DrawTicks(w);
}

void Graph::DrawTicks(SCWorldWindow& w) {
    const SCReal sx = xTickSpacing, sy = yTickSpacing, zero;
    if (!usableSpacing(sx) || !usableSpacing(sy)) return;
    const SCReal three = plane::Int(3);
    const SCReal tx = -three / w.xPixelsPerUnit;
    const SCReal ty = -three / w.yPixelsPerUnit;
    const bool labels = Flag(tickLabelsShown);

    // One axis: marks at the multiples of s within (lo, hi), the outermost
    // ones labelled. mark and label take the tick's value.
    auto axis = [&](const SCReal& lo, const SCReal& hi, const SCReal& s, auto mark, auto label) {
        SCReal v;
        if (lo < zero && zero < hi) {
            v = s;
            for (int n = 0; v < hi && n < kMaxMarks; ++n) {
                mark(v);
                if (!stepUp(v, s)) break;
            }
            if (labels && v != s) label(v - s);
            v = -s;
            for (int n = 0; v > lo && n < kMaxMarks; ++n) {
                mark(v);
                if (!stepDown(v, s)) break;
            }
            if (labels && v != -s) label(v + s);
            return;
        }
        const SCReal first = s * ceil(lo / s);
        if (labels && first != zero) label(first);
        v = first;
        if ((first + s) - first != zero) {
            for (int n = 0; v < hi && n < kMaxMarks; ++n) {
                mark(v);
                if (!stepUp(v, s)) break;
            }
        }
        if (labels && v != s) label(v - s);
    };
    const s_region& view = w.world;
    axis(
        view.ymin, view.ymax, sy, [&](const SCReal& y) { w.DrawClippedLine(SWLine(tx, y, zero, y), 0); },
        [&](const SCReal& y) { AnnotateYTick(w, tx, y); });
    axis(
        view.xmin, view.xmax, sx, [&](const SCReal& x) { w.DrawClippedLine(SWLine(x, ty, x, zero), 0); },
        [&](const SCReal& x) { AnnotateXTick(w, x, ty); });
}

void Graph::AnnotateYTick(SCWorldWindow& w, SCReal x, SCReal y) {
    w.Annotate(s_point(x, y), QDString(y.Value(), 0), West, 1, 0, 4, true);
}

void Graph::AnnotateXTick(SCWorldWindow& w, SCReal x, SCReal y) {
    w.Annotate(s_point(x, y), QDString(x.Value(), 0), South, 1, 0, 4, true);
}

void Graph::DrawGrid(SCWorldWindow& w) {
    const SCReal sx = xTickSpacing, sy = yTickSpacing;
    const bool labels = Flag(tickLabelsShown);
    const s_region& v = w.world;
    // Lines at the nonzero multiples of s within (lo, hi), upwards from s
    // (or from below lo) and downwards from -s (or from above hi).
    auto lines = [&](const SCReal& lo, const SCReal& hi, const SCReal& s, auto line) {
        if (!usableSpacing(s)) return;
        SCReal p = s < lo ? s * floor(lo / s) : s;
        for (int n = 0; p < hi && n < kMaxMarks; ++n) {
            line(p);
            if (!stepUp(p, s)) break;
        }
        p = -s > hi ? s * ceil(hi / s) : -s;
        for (int n = 0; p > lo && n < kMaxMarks; ++n) {
            line(p);
            if (!stepDown(p, s)) break;
        }
    };
    lines(v.ymin, v.ymax, sy, [&](const SCReal& y) {
        w.DrawClippedLine(SWLine(v.xmin, y, v.xmax, y), 0);
        if (labels) AnnotateYTick(w, v.xmin, y);
    });
    lines(v.xmin, v.xmax, sx, [&](const SCReal& x) {
        w.DrawClippedLine(SWLine(x, v.ymax, x, v.ymin), 0);
        if (labels) AnnotateXTick(w, x, v.ymin);
    });
}

void Graph::DrawIntegerPoints(SCWorldWindow& w) {
    const int setting = GetGeometrySETUP_FLAG(5);
    if (setting != 1 && setting != 3) return;
    const s_region& v = w.world;
    const SCReal wx = v.xmax - v.xmin, wy = v.ymax - v.ymin;
    if (!(wx < plane::Int(25)) || !(wy < plane::Int(35))) return;
    // Counted in ints: near the limits of the numbers x + 1 may equal x.
    const SCReal x0 = ceil(v.xmin), y0 = ceil(v.ymin);
    const int nx = (floor(v.xmax) - x0).AsInt(), ny = (floor(v.ymax) - y0).AsInt();
    if (nx < 0 || ny < 0 || nx > 25 || ny > 35) return;
    const unsigned short colour = 0x07FF;
    if (setting == 3) {
        for (int i = 0; i <= nx; ++i) {
            const SCReal x = x0 + plane::Int(i);
            w.DrawLine(s_point(x, v.ymax), s_point(x, v.ymin), colour);
        }
        for (int j = 0; j <= ny; ++j) {
            const SCReal y = y0 + plane::Int(j);
            w.DrawLine(s_point(v.xmin, y), s_point(v.xmax, y), colour);
        }
        return;
    }
    const int radius = wx < plane::Int(8) ? 3 : 1;
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j)
            w.DrawCircle2(s_point(x0 + plane::Int(i), y0 + plane::Int(j)), radius, colour);
}

void Graph::DrawGraphNoAsymptotes(SCWorldWindow& w) {
    w.FitWorldRectangle(s_region(domain, range), Flag(equalScales) ? 1 : 0);
    w.MappingChanged();
    const SWInterval P = ParameterDomain();
    if (!usableSpacing(walkStep)) return;
    const SCReal end = P.hi + SCReal(plane::kTiny);
    SCReal t = P.lo;
    s_point previous;
    bool havePrevious = false;
    while (t < end) {
        const s_point p(X(t), Y(t));
        const bool usable = !p.x.IsNotANumber() && !p.y.IsNotANumber();
        if (usable && havePrevious) w.DrawClippedLine(SWLine(previous, p), 0);
        previous = p;
        havePrevious = usable;
        if (!stepUp(t, walkStep)) break;
    }
}

// ---- fitting and automatic ranges

void Graph::AdjustMapping(SCWorldWindow& w) {
    s_region r(domain, range);
    r.MakeNonZero();
    w.FitWorldRectangle(r, Flag(equalScales) ? 1 : 0);
    const SCReal zero;
    if (w.world.xmax - w.world.xmin != zero) domain = w.world.XInterval();
    if (w.world.ymax - w.world.ymin != zero) range = w.world.YInterval();
}

void Graph::AutoScale() {
    SWInterval d, r;
    AutoDomainRange(d, r);
    if (!d.IsValidPlottingRange() || !r.IsValidPlottingRange()) return;
    AdjustAutoDomain(d);
    AdjustAutoRange(r);
    domain = d;
    AutoGridIntervals();
    range = r;
    AutoGridIntervals();
}

void Graph::AdjustAutoRange(SWInterval& r) { r = r * SCReal(kOnePointThree); }

void Graph::AutoDomainRange(SWInterval& d, SWInterval& r) {
    const SWInterval P = ParameterDomain();
    SCGraphX x(this);
    SCGraphY y(this);
    d = x.ApproximateRange(P, SCReal());
    r = y.ApproximateRange(P, SCReal());
    widenTiny(d);
    widenTiny(r);
    clampProposal(d);
    clampProposal(r);
}

void SimpleGraph::AutoDomainRange(SWInterval& d, SWInterval& r) {
    SCGraphY y(this);
    d = domain;
    r = y.ApproximateRange(d, SCReal());
    clampProposal(d);
    clampProposal(r);
}

void ParametricGraph::AutoDomainRange(SWInterval& d, SWInterval& r) {
    SCGraphX x(this);
    SCGraphY y(this);
    d = x.ApproximateRange(tDomain, SCReal());
    r = y.ApproximateRange(tDomain, SCReal());
    clampProposal(d);
    clampProposal(r);
}

void MultipleGraph::AutoDomainRange(SWInterval& d, SWInterval& r) {
    if (memberCount == 0) {
        // Nothing to show: a proposal that AutoScale refuses.
        d = r = SWInterval(SCReal(), SCReal());
        return;
    }
    members[0]->AutoDomainRange(d, r);
    for (int i = 1; i < memberCount; ++i) {
        SWInterval md, mr;
        members[i]->AutoDomainRange(md, mr);
        d = Union(d, md);
        r = Union(r, mr);
    }
    clampProposal(d);
    clampProposal(r);
}

// ---- regions and boxes

bool Graph::IntersectsInterval(s_region& region) {
    const SCReal width = region.xmax - region.xmin;
    const bool drawn = pixelWidth > SCReal();
    const SCReal res = drawn ? SCReal(plane::kTenth) * pixelWidth : SCReal(plane::kHundredth) * width;
    walkStep = SCReal(plane::kFiftieth) * width;
    // The walk crosses the whole parameter interval, however small the
    // region: its steps are never finer than those drawing the curve takes
    // at their finest (a hundredth of a twentieth of the interval), so that
    // an interval far wider than the region (1E99 from a record) still ends.
    const SWInterval P = ParameterDomain();
    const SCReal finest = SCReal(plane::kHundredth) * (SCReal(plane::kTwentieth) * (P.hi - P.lo));
    if (walkStep < finest) walkStep = finest;
    GraphWalker walker(this, P, walkStep, res, region, res);
    if (XLinear() && drawn) walker.minimumStep = pixelWidth;
    if (walker.minimumStep < finest) walker.minimumStep = finest;
    bool hit = false;
    while (walker.Advance() == 1)
        if (walker.IntersectsInterval(region)) hit = true;
    return hit;
}

bool SimpleGraph::IntersectsInterval(s_region& region) {
    const SCReal width = region.xmax - region.xmin;
    const bool drawn = pixelWidth > SCReal();
    const SCReal res = drawn ? pixelWidth : SCReal(plane::kHundredth) * width;
    walkStep = SCReal(plane::kFifth) * width;
    GraphWalker walker(this, region.XInterval(), walkStep, res, region, res);
    if (drawn) walker.minimumStep = pixelWidth;
    while (walker.Advance() == 1)
        if (walker.IntersectsInterval(region)) return true;
    return false;
}

bool Graph::HasBoundingBox(s_region& region) {
    const SWInterval P = ParameterDomain();
    const s_point p(X(P.lo), Y(P.lo));
    if (!plane::IsNumber(p.x) || !plane::IsNumber(p.y)) return false;
    const SCReal res = SCReal(plane::kHundredth) * (domain.hi - domain.lo);
    walkStep = SCReal(plane::kTwentieth) * (P.hi - P.lo);
    s_region box(domain, range);
    GraphWalker walker(this, P, walkStep, res, box, res);
    s_region r;
    bool found = false;
    (void)walker.HasBoundingBox(r, p.x, p.y, found);
    while (walker.Advance() == 1) {
        SCReal ta;
        if (walker.HasAsymptote(ta)) return false;
        // A stretch without points adds nothing.
        if (plane::IsNumber(walker.xs[1]) && plane::IsNumber(walker.ys[1])) r.augment(s_point(walker.xs[1], walker.ys[1]));
    }
    const SCReal h = box.ymax - box.ymin;
    if (r.ymax - r.ymin > h) {
        if (r.ymin > box.ymin)
            r.ymax = r.ymin + h;
        else if (r.ymax < box.ymax)
            r.ymin = r.ymax - h;
        else
            r = box;
    }
    region = r;
    return true;
}

void Graph::BoundingBoxIgnoringAsymptotes(s_region& region, bool& found) {
    const SWInterval P = ParameterDomain();
    const SCReal res = SCReal(plane::kTenth) * (domain.hi - domain.lo);
    walkStep = SCReal(plane::kTenth) * (P.hi - P.lo);
    s_region box(domain, range);
    GraphWalker walker(this, P, walkStep, res, box, res);
    found = false;
    walker.BoundingBoxIgnoringAsymptotes(region, X(P.lo), Y(P.lo), found);
    while (walker.Advance() == 1) walker.BoundingBoxIgnoringAsymptotes(region, found);
}
