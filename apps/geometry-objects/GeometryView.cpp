/*
 * Chooses the ranges that show a list of geometry objects and passes drawing calls on to that
 * list. The ranges come from the objects' bounding box, cut to the limit and widened where too
 * thin. Drawing does nothing without a list, and shading_done keeps interiors from being shaded
 * again until it is cleared.
 */
#include "apps/geometry-objects/GeometryView.h"

#include "apps/geometry-engine/GobList.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SRegion.h"
#include "apps/graphics/SWInterval.h"

namespace {

SCReal Width(const SWInterval& i) { return i.hi - i.lo; }

// Narrower than the view can tell apart.
bool Narrow(const SCReal& width) { return width < plane::Real(plane::kTenThousandth) * plane::Int(2); }

void Widen(SWInterval& i, const SCReal& by) { i.Set(i.lo - by, i.hi + by); }

// A hundredth of the other side's width, or 5 when that too is narrow.
SCReal Margin(const SWInterval& other) {
    const SCReal g = Width(other) * plane::Real(plane::kHundredth);
    return Narrow(g) ? plane::Real(plane::kFive) : g;
}

// What Zoom to Fit can show.
constexpr int kFitLimit = 100000;

} // namespace

// The limits themselves still fit: a box reaching exactly 100000 is accepted.
bool GeometryView::CanFit(const s_region& box) {
    const SCReal limit = plane::Int(kFitLimit);
    return !(box.xmin < -limit) && !(box.xmax > limit) && !(box.ymin < -limit) && !(box.ymax > limit);
}

void GeometryView::AutoDomainRange(SWInterval& domain, SWInterval& range) {
    const SWInterval standard(plane::Int(-10), plane::Int(10));
    s_region box;
    if (!objects || !objects->has_bounding_box(box, false, true)) {
        domain = standard;
        range = standard;
        return;
    }
    const SWInterval limit(plane::Int(-kFitLimit), plane::Int(kFitLimit));
    domain = Intersection(box.XInterval(), limit);
    range = Intersection(box.YInterval(), limit);
    // The domain is widened first, and the range then takes its margin from the new domain. For a
    // box that is the single point (3, 4), the domain grows by 5 to [-2, 8], and the range by a
    // hundredth of 10 to [3.9, 4.1].
    if (Narrow(Width(domain))) Widen(domain, Margin(range));
    if (Narrow(Width(domain))) domain = standard;
    if (Narrow(Width(range))) {
        // A thin range lying at the limit is not widened; both axes return to the standard view.
        if (fabs(range.lo) < plane::Int(kFitLimit)) {
            Widen(range, Margin(domain));
        } else {
            domain = standard;
            range = standard;
        }
    }
}

void GeometryView::DrawHighlights(SCWorldWindow& w) {
    Graph::DrawHighlights(w);
    if (objects) objects->draw_highlights(&w);
}

// Draws the objects' highlights without the base class's part.
void GeometryView::DrawHighlights2(SCWorldWindow& w) {
    if (objects) objects->draw_highlights(&w);
}

void GeometryView::DrawShaded(SCWorldWindow& w) {
    if (shading_done || !objects) return;
    objects->draw_shaded(&w);
    shading_done = true;
}

void GeometryView::DrawGraphNoAdornments(SCWorldWindow& w) {
    if (!objects) return;
    objects->draw(&w);
    objects->draw_point(&w);
}
