// The model and painter of one differential-equation graph: the equations
// of the three field kinds at once (n-th order system, slope field, phase
// plane) and the current one, the initial conditions with their computed
// solution curves, function graph objects drawn under the field, and the
// display options. It draws the objects, the field and then the curves;
// the field's sampled vectors are cached under the window's mapping, so
// that a redraw without a change of view evaluates nothing.
//
// Changes only mark the graph (caches emptied, flags set); the work is done
// when the window redraws. VFieldGraph.cpp holds the model and options,
// VFieldGraphField.cpp the field and the drawing order,
// VFieldGraphCurves.cpp the curves, conditions and graph objects,
// VFieldGraphStore.cpp the stored record.
#pragma once

#include <cstdint>
#include <vector>

#include "apps/diffeq/IC.h"
#include "apps/diffeq/VGraphList.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/graphics/Graph.h"

class GeometryView;
class ggraph;
class KitThing;
class QDExpression;

class VFieldGraph : public Graph {
public:
    static constexpr int kMaxSteps = 40;
    static constexpr uint16_t kFieldColour = 0x0660;
    static constexpr uint16_t kMarkerColour = 0xF99B;

    VFieldGraph();
    // Copies the options, the lists, the ranges and the function graph
    // objects (shared); the caches, curves and conditions start empty.
    VFieldGraph(const VFieldGraph& other);
    VFieldGraph& operator=(const VFieldGraph&) = delete;
    ~VFieldGraph() override;

    bool XLinear() override { return false; }
    using Graph::DrawGraphNoAdornments;
    void DrawGraphNoAdornments(SCWorldWindow& w) override;
    void DrawGraph(SCWorldWindow& w) override;
    Graph* clone() override { return new VFieldGraph(*this); }

    static SWInterval DefaultXRange();
    static SWInterval DefaultYRange();

    // ---- kind and equations
    int GetType() const { return current ? current->GetType() : -1; }
    bool SetType(int kind);
    VGraphList* CurrentList() const { return current; }
    VGraphList* ListOfKind(int kind) const;
    bool SetExpression(int i, const QDExpression& e);
    void Append(const QDExpression& e);
    VGraphEquation* GetVGraphEquation(int i);
    bool GetSelected(int i);
    bool SetSelected(int i, bool on);
    bool DeleteVGraphEquation(int i);
    void ClearAll();
    VGraphEquation* GetSelectedVGraphEquation(int k) const;
    QDFuzzyExpression* GetSelectedExpression(int k) const;
    QDFuzzyExpression* GetExpression(int i);
    int GetCount() const;
    void SetICIndices();

    // ---- options: false when unchanged or out of range
    bool SetXSteps(int n);
    bool SetYSteps(int n);
    bool SetFlowDirection(int d);
    bool SetXAxis(int v);
    bool SetYAxis(int v);
    bool SetIndep(int v);
    bool SetTMinMax(const obcd& t0, const obcd& a, const obcd& b);
    void SetDrawArrows(int style) { arrowStyle = static_cast<uint8_t>(style); }
    bool DrawArrows() const { return arrowStyle == 1 || arrowStyle == 2; }
    void SetArrowStyle(int s) { arrowStyle = static_cast<uint8_t>(s >= 0 && s < 5 ? s : 0); }
    void SetUnitVectors(bool on) { unitVectors = on ? 1 : 0; }
    bool UnitVectors() const { return unitVectors == 1; }
    void SetLineStyle(int s) { unitVectors = static_cast<uint8_t>(s >= 0 && s < 2 ? s : 0); }
    SCReal GetTMin();
    SCReal GetTMax();
    SCReal XStepSize() const;
    SCReal YStepSize() const;

    // ---- state
    void Reset(bool all);
    void SetDataChanged();
    void SetDirty();
    void ClearCache();
    void ClearVectorCache();
    // False when the buffers could not be had (the cache is then empty).
    bool CreateCache(int n);
    bool CacheDrawOK(SCWorldWindow& w);
    bool CacheComplete() const;

    // ---- field
    bool HasField() const;
    bool IsVectorField() const;
    void XY(const SCReal& x, const SCReal& y, SCReal& u, SCReal& v);
    void DrawField(SCWorldWindow& w);
    void DrawLineOnScreen(SCWorldWindow& w, const SCReal& x1, const SCReal& y1, const SCReal& x2, const SCReal& y2);
    void ClosestVector(s_point& p, s_vector& vec);
    static void DisplayMessage(const char* text);

    // ---- curves and conditions (VFieldGraphCurves.cpp)
    void DrawFlowLine(SCWorldWindow& w, ICList& list, int i);
    bool CreateFlowLine(SCWorldWindow& w, const OBCDArray& start, BCDPointArray& points);
    void DrawFlowPoints(SCWorldWindow& w);
    void DrawDot(SCWorldWindow& w, const s_point& p, int r, bool filled);
    bool HasFlowLines();
    void DrawFlowLines(SCWorldWindow& w, ICList& list);
    void AddFlow(const SCReal& x, const SCReal& y, bool draw);
    void AddFlow(IC* condition, bool draw);
    void RemoveFlowLine(int i);
    void ClearFlowLines();
    bool DeleteSelected();
    IC* ICGetAt(int i);
    int GetICAt(int i, int k, obcd& v);
    int SetICAt(int i, int k, const obcd& v);
    int GetICPoint(int i, SCReal& x, SCReal& y);
    int SetICPoint(int i, const SCReal& x, const SCReal& y);
    void SelectICPoint(int i, bool on);
    int GetLineStyle(int i);
    void ChangeLineStyle(int i, int style);
    int FlowLineCount();
    int FlowLinePointCount(int i);
    bool GetFlowPoint(s_point& p, int i, int k);
    bool ClosestFlowPoint(s_point& p, int& i, int& k, bool onlyThis, bool inPixels);
    int IntersectsFlowLine(const s_region& region, SCReal& x, SCReal& y);
    int SelectFlowPoint(const s_region& region);
    void UnSelectAllFlowLines();
    // The plotted positions of the conditions from the current list, two
    // positions on one place pulled apart.
    void DeriveICIndices();
    void SyncConditions() { conditions.SetType(GetType()); }

    // ---- graph objects
    bool AddGGraphObject(ggraph* g);
    ggraph* GetGGraphObject(int i) const;
    bool HasGraphs() const;
    bool ClosestGraphPoint(s_point& p, int& i, int& k);

    // ---- choosers of the view-window dialog's second page
    // (VFieldGraphChoosers.cpp); the caller adds them to its page.
    // The slope field and the phase plane show their fixed axis as a text.
    KitThing* AxisList(int axis, int independent, unsigned short id);
    KitThing* IndependList(int independent);

    // ---- stored record (VFieldGraphStore.cpp)
    void Write(QDWriteFile& file);
    void Read(QDReadFile& file);

    SCWorldWindow* worldWindow = nullptr;
    gob_list objects;
    GeometryView* objectView = nullptr;
    VGraphDField* slopeList = nullptr;
    VGraphPPlane* planeList = nullptr;
    VGraphList* nthList = nullptr;
    VGraphList* current = nullptr;
    ICList conditions;
    int32_t solutionDirection = 0;
    int32_t xSteps = 12;
    int32_t ySteps = 12;
    int32_t axesStyle = 2;
    uint8_t fieldOn = 1;
    uint8_t unitVectors = 0;
    uint8_t arrowStyle = 1;
    SCReal longestVector;
    int32_t cacheCount = 0;
    obcd* cacheU = nullptr;
    obcd* cacheV = nullptr;
    SCReal keyXScale;
    SCReal keyYScale;
    s_vector keyOrigin;
    int32_t errorNumber = 0;
    int32_t reportErrors = 1;
    uint8_t needsRedraw = 1;
    uint8_t initialPointsChanged = 1;

private:
    void FreeCache();
    void InitLists();
    // Reads the graph objects, keeping what a damaged record made the
    // reader create and no list took until the graph goes.
    void ReadObjects(QDReadFile& file);
    gob_list unheldObjects;
    std::vector<QDSequenceableObject*> foreignObjects;

    // The screen ends and arrowhead of every field cell, kept beside the
    // field cache for the same mapping and client rectangle, so that a
    // redraw does no decimal arithmetic at all.
    struct FieldPixels {
        int16_t x1, y1, x2, y2;
        int8_t head;  // -1 none
        bool drawn;
    };
    FieldPixels SegmentPixels(SCWorldWindow& w, const SCReal& x1, const SCReal& y1, const SCReal& x2,
                              const SCReal& y2) const;
    void DrawSegment(SCWorldWindow& w, const FieldPixels& p);
    std::vector<FieldPixels> pixelCache;
    bool pixelsValid = false;
    bool pixelsUnit = false;
    bool pixelsArrows = false;
    int16_t pixelsLeft = 0;
    int16_t pixelsTop = 0;
};

// A function, polar or parametric graph object whose curve can be drawn.
bool IsGFunctionValid(ggraph* g);
// A missing object, or one whose defining texts are empty.
bool IsEmptyGraph(gobject* object);
// Function (17), polar (19) or parametric (20) graph object.
bool IsFieldGraphObject(const gobject* object);
