/*
 * Samples a curve at three neighbouring parameters and acts on that triple: it draws it, tests it
 * against a rectangle or adds it to a bounding box. The base walker holds the parameters in
 * samples and moves along the interval; xs and ys hold the matching points and must be copied,
 * saved and restored together with them. ScaleChangeDirection steers the step from the same three
 * points. The drawing and intersection calls report back through state how much of the triple is
 * dealt with.
 */
#include "apps/graphics/GraphWalker.h"

#include "apps/graphics/AsymptoteFinders.h"
#include "apps/graphics/Graph.h"
#include "apps/graphics/GraphSegmentCache.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SWLine.h"

GraphWalker::GraphWalker(Graph* g, SWInterval I, SCReal step, SCReal n, SCWorldWindow& w)
    : VariableStepWalker(I, step, true), graph(g) {
    init(g, n);
    // Pixel distances become world heights: at 40 pixels per unit the two tolerances are 0.0125
    // and 0.0625.
    flatTolerance = SCReal(plane::kHalf) / w.yPixelsPerUnit;
    bendTolerance = SCReal(plane::kHalf) * SCReal(plane::kFive) / w.yPixelsPerUnit;
    world = w.world;
    // Virtual calls made while the base constructor runs do not reach this class, so the first
    // point is taken here. It has to follow init, since SetValues stops early without xFunction.
    SetValues(2, I.lo);
}

GraphWalker::GraphWalker(Graph* g, SWInterval I, SCReal step, SCReal n, s_region& region, SCReal resolution)
    : VariableStepWalker(I, step, true), graph(g) {
    init(g, n);
    flatTolerance = resolution;
    bendTolerance = SCReal(plane::kFive) * resolution;
    world = region;
    SetValues(2, I.lo);
}

void GraphWalker::init(Graph* g, SCReal n) {
    afterGap = false;
    nudge = n;
    // Three tenths of the nudge, less than the distance by which DrawWithAsymptote steps away from
    // the asymptote it is given.
    asymptoteTolerance = SCReal(plane::kTenth) * plane::Int(3) * n;
    xCurved = g->XLinear() ? 0 : 1;
    // The walker owns both adapters and deletes them; the graph itself stays with the caller.
    xFunction = new SCGraphX(g);
    yFunction = new SCGraphY(g);
}

GraphWalker::~GraphWalker() {
    delete xFunction;
    xFunction = nullptr;
    delete yFunction;
    yFunction = nullptr;
}

int GraphWalker::NumberOfRealValues() {
    int n = 0;
    for (int i = 0; i < 3; ++i) n += plane::HasPoint(xs[i], ys[i]);
    return n;
}

// With no points at all there is nothing to resolve, so the step may grow; with one or two, an
// edge of the domain lies within the triple and a smaller step closes in on it.
int GraphWalker::DirectionFromIndeterminate(SCReal, SCReal, SCReal) {
    const int n = NumberOfRealValues();
    return n == 0 ? 1 : n < 3 ? -1 : 0;
}

int GraphWalker::ScaleChangeDirection() {
    const int n = NumberOfRealValues();
    if (n == 0) return 1;
    if (n < 3) return -1;
    const SCReal half(plane::kHalf);
    // Measures how far the middle sample lies from the midpoint of the outer two. Heights 0, 0.3
    // and 0.4 give |0.3 - 0.2| = 0.1, which exceeds a bend tolerance of 0.0625 and shrinks the
    // step. Between the two tolerances the step stays, which keeps it from switching back and
    // forth.
    SCReal d = fabs(ys[1] - half * (ys[0] + ys[2]));
    if (xCurved) {
        const SCReal dx = fabs(xs[1] - half * (xs[0] + xs[2]));
        if (dx > d) d = dx;
    }
    if (d < flatTolerance) return 1;
    if (d > bendTolerance) return -1;
    return 0;
}

void GraphWalker::CopyValues(int from, int to) {
    VariableStepWalker::CopyValues(from, to);
    xs[to] = xs[from];
    ys[to] = ys[from];
}

void GraphWalker::SetValues(int i, SCReal t) {
    VariableStepWalker::SetValues(i, t);
    // The base constructor sets a sample before the curve is known.
    if (!xFunction) return;
    xs[i] = graph->X(t);
    ys[i] = graph->Y(t);
}

void GraphWalker::SaveState() {
    VariableStepWalker::SaveState();
    for (int i = 0; i < 3; ++i) {
        savedXs[i] = xs[i];
        savedYs[i] = ys[i];
    }
}

void GraphWalker::RestoreState() {
    VariableStepWalker::RestoreState();
    for (int i = 0; i < 3; ++i) {
        xs[i] = savedXs[i];
        ys[i] = savedYs[i];
    }
}

bool GraphWalker::OnScreen() {
    if (xCurved) {
        for (int i = 0; i < 2; ++i) {
            int visible = 0;
            (void)SWLine(xs[i], ys[i], xs[i + 1], ys[i + 1]).Clip(world, visible);
            if (visible) return true;
        }
        return false;
    }
    // With x linear in t only heights are compared; a sample exactly on ymin or ymax counts as
    // inside.
    for (int i = 0; i < 3; ++i)
        if (!(ys[i] > world.ymax) && !(ys[i] < world.ymin)) return true;
    return false;
}

// When x is not linear in t, the finder needs both coordinates; otherwise the heights alone are
// enough. On success ta receives the parameter of the asymptote.
bool GraphWalker::HasAsymptote(SCReal& ta) {
    if (xCurved) {
        GeometricAsymptoteFinder finder(xFunction, yFunction, asymptoteTolerance);
        return finder.FindAsymptote(samples, xs, ys, ta);
    }
    AsymptoteFinder finder(yFunction, asymptoteTolerance);
    return finder.FindAsymptote(samples, ys, ta);
}

void GraphWalker::Draw(SCWorldWindow& w, unsigned short colour, GraphSegmentCache* cache) {
    if (NumberOfRealValues() == 0) return;
    SCReal ta;
    if (HasAsymptote(ta)) {
        DrawWithAsymptote(w, ta, colour, cache);
        return;
    }
    // Only the first chord is drawn, and state = 1 says that drawing stopped at samples[1]; the
    // asymptote branch reaches samples[2] and sets 2.
    DrawLine(w, samples[0], xs[0], ys[0], samples[1], xs[1], ys[1], colour, cache);
    state = 1;
}

void GraphWalker::DrawLine(SCWorldWindow& w, SCReal ta, SCReal xa, SCReal ya, SCReal tb, SCReal xb, SCReal yb,
                           unsigned short colour, GraphSegmentCache* cache) {
    // An end without a point is moved inwards by one nudge and tried once more, so the curve
    // reaches almost to the edge of its domain. With ta = 0 and a nudge of 0.001 the line starts
    // at 0.001. If that fails too, nothing is drawn.
    if (!plane::HasPoint(xa, ya)) {
        ta = ta + nudge;
        xa = graph->X(ta);
        ya = graph->Y(ta);
    }
    if (!plane::HasPoint(xb, yb)) {
        tb = tb - nudge;
        xb = graph->X(tb);
        yb = graph->Y(tb);
    }
    if (xa.IsNotANumber() || ya.IsNotANumber() || xb.IsNotANumber() || yb.IsNotANumber()) return;
    int visible = 0;
    const SWLine clipped = SWLine(xa, ya, xb, yb).Clip(w.world, visible);
    if (!visible) return;
    w.DrawLine(clipped.start, clipped.end, colour);
    // The cache gets the clipped ends in pixels, so it holds only what was visible. A full cache
    // does not stop the drawing.
    if (cache) (void)cache->Add(w.WorldToScreen(clipped.start), w.WorldToScreen(clipped.end));
}

// Leaves a gap of one nudge on each side of ta. Samples 1, 1.1 and 1.2 with ta = 1.1 and a nudge
// of 0.01 give pieces from 1 to 1.09 and from 1.11 to 1.2. A side shorter than the nudge is
// dropped, as its line would run backwards.
void GraphWalker::DrawWithAsymptote(SCWorldWindow& w, SCReal ta, unsigned short colour, GraphSegmentCache* cache) {
    const SCReal before = ta - nudge;
    if (before > samples[0])
        DrawLine(w, samples[0], xs[0], ys[0], ta, graph->X(before), graph->Y(before), colour, cache);
    const SCReal after = ta + nudge;
    if (after < samples[2])
        DrawLine(w, ta, graph->X(after), graph->Y(after), samples[2], xs[2], ys[2], colour, cache);
    state = 2;
}

bool GraphWalker::IntersectsInterval(s_region& region) {
    SCReal ta;
    // A chord over a gap or a pole is not part of the curve and could report a false hit, so the
    // whole triple is passed over.
    if (NumberOfRealValues() < 3 || HasAsymptote(ta)) {
        state = 2;
        return false;
    }
    // Both chords: the walk starts a fresh triple at t2 after every step, so
    // a chord left out here would never be looked at.
    return IntersectsInterval(region, samples[0], xs[0], ys[0], samples[1], xs[1], ys[1]) ||
           IntersectsInterval(region, samples[1], xs[1], ys[1], samples[2], xs[2], ys[2]);
}

bool GraphWalker::IntersectsInterval(s_region& region, SCReal, SCReal x0, SCReal y0, SCReal, SCReal x1, SCReal y1) {
    if (x0.IsNotANumber() || y0.IsNotANumber() || x1.IsNotANumber() || y1.IsNotANumber()) return false;
    return region.intersects(s_point(x0, y0), s_point(x1, y1));
}

// False means an asymptote was met, and region is left as it was. Otherwise only the middle sample
// is added.
bool GraphWalker::HasBoundingBox(s_region& region, bool& started) {
    SCReal ta;
    if (HasAsymptote(ta)) return false;
    return HasBoundingBox(region, xs[1], ys[1], started);
}

bool GraphWalker::HasBoundingBox(s_region& region, SCReal x, SCReal y, bool& started) {
    const s_point p(x, y);
    if (started) {
        region.augment(p);
    } else {
        // The first point replaces whatever region held: (1, 2) and then (3, 0) give the box from
        // 1 to 3 by 0 to 2.
        region = s_region(p, p);
        started = true;
    }
    return true;
}

void GraphWalker::BoundingBoxIgnoringAsymptotes(s_region& region, bool& started) {
    BoundingBoxIgnoringAsymptotes(region, xs[1], ys[1], started);
}

// afterGap carries over from one call to the next, so samples must come in curve order. Heights 1,
// undefined, 900, 3 leave a box around 1 and 3 only.
void GraphWalker::BoundingBoxIgnoringAsymptotes(s_region& region, SCReal x, SCReal y, bool& started) {
    if (x.IsNotANumber() || y.IsNotANumber()) {
        afterGap = true;
        return;
    }
    if (afterGap) {
        // The first point after a gap lies next to a pole or a domain end.
        afterGap = false;
        return;
    }
    (void)HasBoundingBox(region, x, y, started);
}
