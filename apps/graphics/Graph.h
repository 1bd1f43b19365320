// A plotted curve of world-window graphing: the point (X(t), Y(t)) for a
// parameter t over a parameter interval, the x and y intervals it is shown
// over, its adornments (axes, grid, tick labels), tick spacings and a trace
// point. The kinds (y = f(x), parametric, polar, lists of curves, data
// points) are in GraphKinds.h. Its work is spread over the sources named
// after it: the data and points here (Graph.cpp), the adaptive drawing
// (GraphDrawing.cpp), axes, ticks, grid and automatic ranges
// (GraphAdornments.cpp) and the trace point (GraphTrace.cpp).
#pragma once

#include <cstdint>

#include "apps/graphics/SRegion.h"
#include "apps/graphics/SVector.h"
#include "apps/graphics/SWInterval.h"
#include "core/QDString.h"
#include "core/SCReal.h"
#include "toolkit/kit/QDGeometry.h"

class GraphSegmentCache;
class SCWorldWindow;
struct KitBitmap;

class Graph {
public:
    // displayFlags bits.
    enum : uint16_t {
        axesShown = 0x0001,
        gridShown = 0x0002,
        tickLabelsShown = 0x0008,
        equalScales = 0x0010,
        traceShown = 0x0020,
        traceValid = 0x0040,
        traceStyleMask = 0x0180,
    };
    // Return codes of GetMin and GetRoot.
    enum : int { NotFound = 1, Found = 2 };

    Graph();
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    virtual SCReal X(SCReal t) { return t; }
    virtual SCReal Y(SCReal t) { return t; }
    virtual SWInterval Range() { return range; }
    virtual SWInterval Domain() { return domain; }
    virtual SWInterval ParameterDomain() { return Domain(); }
    // X(t) = t: screen x follows the parameter.
    virtual bool XLinear() { return true; }
    // sign +1 a maximum, -1 a minimum of Y over the parameter.
    virtual int GetMin(int sign, SCReal& t);
    // A parameter with Y(t) = 0.
    virtual int GetRoot(SCReal& t);
    virtual void AutoDomainRange(SWInterval& d, SWInterval& r);
    virtual void AdjustAutoDomain(SWInterval& d) { AdjustAutoRange(d); }
    // Widened by 1.3 about its centre.
    virtual void AdjustAutoRange(SWInterval& r);
    // The adornments, when they are not on the screen yet.
    virtual void DrawHighlights(SCWorldWindow& w);
    virtual void DrawHighlights2(SCWorldWindow&) {}
    virtual void DrawShaded(SCWorldWindow&) {}
    virtual void SetGridDrawn(bool drawn) { gridDrawn = drawn ? 1 : 0; }
    virtual void SetAreaDrawn(bool) {}
    virtual void DrawGraphNoAdornments(SCWorldWindow& w);
    // The whole window: background, shading, adornments once, trace point,
    // curve.
    virtual void DrawGraph(SCWorldWindow& w);
    // mode bit 0 the mark, bit 1 the label.
    virtual void DrawTracePoint(SCWorldWindow& w, int mode);
    virtual void SetParameterDomain(SWInterval i);
    virtual void SetTracePointAndParameter(SCReal t);
    virtual bool IntersectsInterval(s_region& region);
    virtual void SetTraceParameter(SCReal t) { traceParameter = t; }
    virtual void AnnotateYTick(SCWorldWindow& w, SCReal x, SCReal y);
    virtual void AnnotateXTick(SCWorldWindow& w, SCReal x, SCReal y);
    virtual Graph* clone() = 0;
    // Moves the trace point back onto the curve after either changed.
    virtual void AdjustTracePoint();
    virtual ~Graph() = default;
    // A box holding the curve cut to the height of range; false when the
    // curve has an asymptote or does not start with a point.
    virtual bool HasBoundingBox(s_region& region);

    // The drawing with a segment cache (may be null) and colour.
    virtual void DrawGraphNoAdornments(SCWorldWindow& w, GraphSegmentCache* cache, unsigned short colour);
    void CopyAttributes(Graph* other);
    // Tick spacings from domain and range, and the walk step from them.
    void AutoGridIntervals();
    // 1, 2 or 5 times a power of ten, from 2 to 10 of which fill I.
    static SCReal NaturalInterval(SWInterval I);
    // The part of the parameter interval where the curve has points.
    SWInterval ValidDomainSubset(SCReal tol);

    // ---- adornments and scaling (GraphAdornments.cpp)
    void DrawAxes(SCWorldWindow& w);
    void DrawTicks(SCWorldWindow& w);
    void DrawGrid(SCWorldWindow& w);
    void DrawIntegerPoints(SCWorldWindow& w);
    // Fixed steps of walkStep, no gaps at poles, no cache.
    void DrawGraphNoAsymptotes(SCWorldWindow& w);
    // Fits w to domain × range and takes back what w shows.
    void AdjustMapping(SCWorldWindow& w);
    void AutoScale();
    // A box of the curve's points, leaving out those next to gaps.
    void BoundingBoxIgnoringAsymptotes(s_region& region, bool& found);

    // ---- trace point (GraphTrace.cpp)
    // The tangent at t as a·x + b·y + c = 0 with (a, b) of length 1.
    void GetTangent(SCReal t, SCReal& a, SCReal& b, SCReal& c);
    void DrawTracePointAsPoint(SCWorldWindow& w, int mode);
    void DrawTracePointAsTangent(SCWorldWindow& w, int mode);
    QDString TracePointAnnotation(SCWorldWindow& w);
    QDString TraceTangentAnnotation(SCWorldWindow& w, SCReal a, SCReal b, SCReal c);
    // Empty when no label is shown.
    QDRect TracePointAnnotationRect(SCWorldWindow& w);

    bool Flag(uint16_t bit) const { return (displayFlags & bit) != 0; }
    void SetFlag(uint16_t bit, bool on) {
        displayFlags = static_cast<uint16_t>(on ? displayFlags | bit : displayFlags & ~bit);
    }
    // 0 a dot, 1 a tangent, 2 and 3 not drawn.
    int TraceStyle() const { return (displayFlags >> 7) & 3; }
    void SetTraceStyle(int style) {
        displayFlags = static_cast<uint16_t>((displayFlags & ~traceStyleMask) | ((style & 3) << 7));
    }

    SWInterval domain;
    SWInterval range;
    uint16_t displayFlags = 0;
    SCReal xTickSpacing;
    SCReal yTickSpacing;
    s_point tracePoint;
    SCReal traceParameter;
    SCReal walkStep;
    SCReal pixelWidth;
    unsigned char gridDrawn = 0;
    // Drawn centred behind the curve; not owned.
    KitBitmap* background = nullptr;
};
