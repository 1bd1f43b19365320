// The walk along a plotted curve with a step that adapts to its bends as
// seen on the screen: a smaller step where the middle sample strays from
// the chord by more than a few pixels, a larger one where the curve is
// flat. Consecutive points are joined by clipped lines, with a gap at a
// vertical asymptote or an end of the curve's domain. Built over a world
// rectangle instead of a window, the same walk answers whether the curve
// passes through the rectangle and what box holds it.
#pragma once

#include "apps/graphics/GraphAdapters.h"
#include "apps/graphics/SRegion.h"
#include "apps/graphics/StepWalkers.h"

class Graph;
class GraphSegmentCache;
class SCWorldWindow;

class GraphWalker : public VariableStepWalker {
public:
    // For drawing into w: the tolerances are half a pixel and two and a
    // half pixels of height.
    GraphWalker(Graph* g, SWInterval I, SCReal step, SCReal nudge, SCWorldWindow& w);
    // For questions about region, with the given resolution.
    GraphWalker(Graph* g, SWInterval I, SCReal step, SCReal nudge, s_region& region, SCReal resolution);
    ~GraphWalker() override;

    int ScaleChangeDirection() override;
    void CopyValues(int from, int to) override;
    void SetValues(int i, SCReal t) override;
    void SaveState() override;
    void RestoreState() override;
    // Some chord of the samples is visible in world.
    virtual bool OnScreen();

    // Draws the curve between the current samples; the cache may be null.
    void Draw(SCWorldWindow& w, unsigned short colour, GraphSegmentCache* cache);
    void DrawLine(SCWorldWindow& w, SCReal ta, SCReal xa, SCReal ya, SCReal tb, SCReal xb, SCReal yb,
                  unsigned short colour, GraphSegmentCache* cache);
    void DrawWithAsymptote(SCWorldWindow& w, SCReal tAsymptote, unsigned short colour, GraphSegmentCache* cache);
    bool HasAsymptote(SCReal& tAsymptote);

    bool IntersectsInterval(s_region& region);
    bool IntersectsInterval(s_region& region, SCReal t0, SCReal x0, SCReal y0, SCReal t1, SCReal x1, SCReal y1);
    bool HasBoundingBox(s_region& region, bool& started);
    bool HasBoundingBox(s_region& region, SCReal x, SCReal y, bool& started);
    void BoundingBoxIgnoringAsymptotes(s_region& region, bool& started);
    void BoundingBoxIgnoringAsymptotes(s_region& region, SCReal x, SCReal y, bool& started);

    // Samples with a point (both coordinates numbers).
    int NumberOfRealValues();
    bool InDomain() { return NumberOfRealValues() > 0; }
    int DirectionFromIndeterminate(SCReal, SCReal, SCReal);

    Graph* graph;
    SCGraphX* xFunction = nullptr;
    SCGraphY* yFunction = nullptr;
    bool afterGap = false;
    int xCurved = 0;
    SCReal asymptoteTolerance;
    SCReal nudge;
    s_region world;
    SCReal flatTolerance;
    SCReal bendTolerance;
    SCReal xs[3];
    SCReal ys[3];
    SCReal savedXs[3];
    SCReal savedYs[3];

private:
    void init(Graph* g, SCReal nudge);
};
