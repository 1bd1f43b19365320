// The adaptive drawing of a curve into a world window.
#include "apps/graphics/Graph.h"
#include "apps/graphics/GraphSegmentCache.h"
#include "apps/graphics/GraphWalker.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "runtime/SystemState.h"

namespace {

constexpr obcd kCoarse = ScConstant({0x03, 0x27}, 0x0999); // 0.327

// One walk; answers the number of steps taken.
int walk(Graph* g, SWInterval P, SCReal step, SCReal nudge, SCReal minimumStep, SCWorldWindow& w,
         GraphSegmentCache* cache, unsigned short colour) {
    GraphWalker walker(g, P, step, nudge, w);
    if (minimumStep.IsFinite() && minimumStep > SCReal()) walker.minimumStep = minimumStep;
    int steps = 0;
    while (walker.Advance() == 1) {
        walker.Draw(w, colour, cache);
        if (++steps % 100 == 0) QD_CalcDisplay();
    }
    return steps;
}

} // namespace

void Graph::DrawGraphNoAdornments(SCWorldWindow& w) { DrawGraphNoAdornments(w, nullptr, 0); }

void Graph::DrawGraphNoAdornments(SCWorldWindow& w, GraphSegmentCache* cache, unsigned short colour) {
    pixelWidth = SCReal(real_one) / w.xPixelsPerUnit;
    // A twentieth of a pixel in world x.
    const SCReal nudge = SCReal(plane::kTwentieth) * pixelWidth;
    const SWInterval P = ParameterDomain();
    const SCReal width = P.hi - P.lo;
    const SCReal fine = SCReal(plane::kTwentieth) * width;
    walkStep = fine;
    // Parametric and polar curves start with about three steps across and
    // refine only where they bend.
    const bool coarse = !XLinear() && w.fineCurveSteps == 0;
    if (coarse) walkStep = SCReal(kCoarse) * width;
    const int steps = walk(this, P, walkStep, nudge, XLinear() ? pixelWidth : SCReal(), w, cache, colour);
    if (coarse && steps <= 19) {
        // Too few steps to trust: walk again finely; the window redraws so
        // that the coarse lines disappear.
        if (cache) cache->Clear();
        w.redrawRequested = 1;
        walkStep = fine;
        (void)walk(this, P, walkStep, nudge, SCReal(), w, cache, colour);
    }
}
