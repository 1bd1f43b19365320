// The kinds of plotted curve: y = f(x), parametric, polar (r a function of
// the angle in the graph angle unit, the parameter in radians), a list of
// curves, and a polyline through data points.
#pragma once

#include "apps/graphics/DataSets.h"
#include "apps/graphics/Graph.h"

class SCFunction;

class SimpleGraph : public Graph {
public:
    // Takes f.
    explicit SimpleGraph(SCFunction* function);
    ~SimpleGraph() override;

    SCReal Y(SCReal t) override;
    void AutoDomainRange(SWInterval& d, SWInterval& r) override;
    void AdjustAutoDomain(SWInterval&) override {}
    bool IntersectsInterval(s_region& region) override;
    Graph* clone() override;
    void AdjustTracePoint() override;

    SCFunction* f = nullptr;
};

class ParametricGraph : public Graph {
public:
    // Takes both functions; the parameter interval is [0, 1] without t.
    ParametricGraph(SCFunction* xf, SCFunction* yf, SWInterval t);
    ParametricGraph(SCFunction* xf, SCFunction* yf);
    ~ParametricGraph() override;

    SCReal X(SCReal t) override;
    SCReal Y(SCReal t) override;
    SWInterval ParameterDomain() override { return tDomain; }
    bool XLinear() override { return false; }
    void AutoDomainRange(SWInterval& d, SWInterval& r) override;
    // The parameter interval only; domain and spacings stay.
    void SetParameterDomain(SWInterval i) override { tDomain = i; }
    Graph* clone() override;

    // Stored y first.
    SCFunction* yFunction = nullptr;
    SCFunction* xFunction = nullptr;
    SWInterval tDomain;
};

class PolarGraph : public Graph {
public:
    // Takes r; the angle interval is [0, 2π] without theta.
    PolarGraph(SCFunction* r, SWInterval theta);
    explicit PolarGraph(SCFunction* r);
    ~PolarGraph() override;

    SCReal X(SCReal theta) override;
    SCReal Y(SCReal theta) override;
    SWInterval ParameterDomain() override { return thetaDomain; }
    bool XLinear() override { return false; }
    void SetParameterDomain(SWInterval i) override { thetaDomain = i; }
    Graph* clone() override;

    // r at the angle given in radians, seen by the function in the graph
    // angle unit.
    SCReal Radius(const SCReal& theta);

    SCFunction* rFunction = nullptr;
    SWInterval thetaDomain;
};

class MultipleGraph : public Graph {
public:
    // Takes the array (new[]) and the curves in it.
    MultipleGraph(Graph** graphs, int n);
    ~MultipleGraph() override;

    int GetMin(int sign, SCReal& t) override;
    int GetRoot(SCReal& t) override;
    void AutoDomainRange(SWInterval& d, SWInterval& r) override;
    using Graph::DrawGraphNoAdornments;
    void DrawGraphNoAdornments(SCWorldWindow& w) override;
    void DrawTracePoint(SCWorldWindow& w, int mode) override;
    void SetTracePointAndParameter(SCReal t) override;
    void SetTraceParameter(SCReal t) override;
    Graph* clone() override;
    void AdjustTracePoint() override;

    Graph* Current() { return memberCount > 0 ? members[currentMember] : nullptr; }

    Graph** members = nullptr;
    int memberCount = 0;
    int currentMember = 0;
};

class DataPlot : public Graph {
public:
    // Room for the expected number of points.
    explicit DataPlot(int room);
    ~DataPlot() override;

    SCReal X(SCReal t) override;
    SCReal Y(SCReal t) override;
    SWInterval ParameterDomain() override { return parameters->GetRange(); }
    bool XLinear() override { return false; }
    using Graph::DrawGraphNoAdornments;
    // The points joined in order, into the cache too.
    void DrawGraphNoAdornments(SCWorldWindow& w, GraphSegmentCache* cache, unsigned short colour) override;
    bool IntersectsInterval(s_region& region) override;
    Graph* clone() override;
    bool HasBoundingBox(s_region& region) override;

    void AddPoint(const SCReal& x, const SCReal& y);
    // Counts to 0; the values stay in their arrays.
    void clear();

    RangeDataSet* parameters = nullptr;
    SimpleDataSet* xs = nullptr;
    SimpleDataSet* ys = nullptr;

private:
    DataPlot() = default;
    // Point i read through the sets, and whether both are numbers.
    bool point(int i, s_point& p);
    // value at position t of a set, undefined off the points.
    SCReal at(SimpleDataSet* set, const SCReal& t);
};
