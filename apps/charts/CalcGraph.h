// A chart of sheet data: a Graph whose values come from a chart series and
// over which a list of curves (regressions, pasted functions) is drawn.
// The base holds what every kind shares: automatic scaling, tick labels,
// element colours, picking a data point, dragging a value with one step of
// undo, regressions, the clustered / stacked / 100 % stacked conversions
// and the chart's part of the stored description. The kinds give the
// geometry of their points and boxes and draw them (CalcGraphLine.h,
// CalcGraphColumn.h).
#pragma once

#include <cstdint>
#include <functional>

#include "apps/charts/CalcGraphData.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/graphics/Graph.h"

class CGRegressionFunction;
class QDClipboard;
class SpreadsheetGraphDescription;
class gfunction;
class gob_list;
class gobject;

// The selection of one data point of one series.
class CalcGraphSelection : public GeometrySelection {
public:
    static constexpr int kKind = 101;

    // style 0 a category point, 1 a scatter point.
    CalcGraphSelection(const PCalcGraphData& data, int point, int series, int style);
    CalcGraphSelection(const CalcGraphSelection& other);

    int type() override { return kKind; }
    // 0 the (x, y) rows as linear text, 1 the point's description.
    QDString AsString(uint16_t displayType) override;
    void AsMathInput(CLinearMathObject& result) override;
    // The two columns the point belongs to: x and the series.
    PCalcGraphData SelectionData();

    PCalcGraphData data;
    int point;
    int series;
    int style;
};

class CalcGraph : public Graph {
public:
    // Kinds, as stored in the chart description.
    enum : int {
        TypeNone = 0,
        TypeLine = 1,
        TypeStackedLine = 2,
        TypeStacked100Line = 3,
        TypeScatter = 4,
        TypeColumn = 5,
        TypeBar = 6,
        TypeStackedColumn = 7,
        TypeStacked100Column = 8,
        TypeStackedBar = 9,
        TypeStacked100Bar = 10,
        TypePie = 11,
        TypeLineAndColumn = 12,
        TypeBoxWhisker = 13,
        TypeHistogram = 14,
    };
    // style bits.
    enum : uint16_t { StyleMarkers = 1, StyleLines = 2, StyleOutliers = 8 };
    // The view the chart window last recorded.
    struct View {
        SCReal xMin, xMax, yMax, yMin;
        int32_t settings = 0;
        int32_t graphStyle = 0;
    };
    // A regression curve's colour when none is chosen.
    static constexpr unsigned short kRegressionColour = 0x633F;

    CalcGraph(const PCalcGraphData& data, gob_list* curves);
    ~CalcGraph() override;

    // ---- Graph
    void AutoDomainRange(SWInterval& domain, SWInterval& range) override;
    void AdjustAutoDomain(SWInterval& domain) override;
    void DrawHighlights2(SCWorldWindow& w) override;
    // The grid-drawn flag stays set: no axes or grid beneath the chart.
    void SetGridDrawn(bool) override { gridDrawn = 1; }
    void SetAreaDrawn(bool) override {}
    void DrawGraphNoAdornments(SCWorldWindow& w) override;
    using Graph::DrawGraphNoAdornments;
    void AnnotateYTick(SCWorldWindow& w, SCReal x, SCReal y) override;
    void AnnotateXTick(SCWorldWindow& w, SCReal x, SCReal y) override;
    Graph* clone() override = 0;

    // ---- the kinds' operations
    virtual QDString DragStatusString(SCReal x, SCReal y, SCReal pixel);
    virtual int SelectionStyle() { return 0; }
    virtual bool GetRegressionData(PCalcGraphData& out);
    virtual void ResetDataShiftSettings();
    virtual int NSeries();
    virtual bool HaveData(int point, int series);
    virtual QDString SelectionDescription();
    // The selection under a world pick region and its screen box; null for
    // none. reselected: the pen is on what is already selected.
    virtual GeometrySelection* Select(const s_region& region, const QDRect& rect, bool& reselected, bool& second);
    virtual bool IntersectsRegion(const s_region&, int, int) { return false; }
    virtual bool IntersectsRegionTight(const s_region&, int, int) { return false; }
    virtual bool MovePointIntersectsRegion(const s_region& region, int point, int series) {
        return IntersectsRegion(region, point, series);
    }
    virtual void HighlightSelection(SCWorldWindow* w, bool on, GeometrySelection* sel);
    virtual bool SelectedEntitiesBoundingBox(s_region&) { return false; }
    virtual void MoveSelection(SCReal dx, SCReal dy, SCReal pixel);
    virtual bool IsColumn() { return false; }
    virtual bool IsLine() { return false; }
    virtual bool AcceptsPaste() { return true; }
    virtual void Undo();
    virtual void SaveStateForUndo();
    virtual bool ShowOutliers() { return (style & StyleOutliers) != 0; }
    virtual void SetShowOutliers(bool on);
    virtual void OnDataChanged(bool recompute);
    virtual CalcGraph* CreateClusteredGraph();
    virtual CalcGraph* CreateStackedGraph();
    virtual CalcGraph* CreateStacked100Graph();
    virtual int DefaultDragDirections() { return 2; }
    virtual s_point GetPoint(int point, int series);
    virtual int FirstSeries() { return 0; }
    virtual void CalculateWidth() {}
    virtual int Type() { return TypeNone; }
    virtual int ButtonType() { return Type(); }
    virtual void GetDescription(SpreadsheetGraphDescription& description);
    virtual void UnshiftXData(SCReal&) {}
    virtual void UnshiftDomainRange(SCReal& xMin, SCReal& xMax, SCReal& yMin, SCReal& yMax);
    virtual void ShiftDomainRange(SCReal& xMin, SCReal& xMax, SCReal& yMin, SCReal& yMax);
    virtual void GetBinParameters(SCReal&, SCReal&) {}
    virtual void SetBinParameters(const SCReal&, const SCReal&) {}
    virtual bool AutoBinSizes() { return false; }
    // Makes one series a column (or a line); only the line-and-column kind
    // has such series.
    virtual void SetSeriesColumn(int, bool) {}

    // ---- settings
    void AfterClone(CalcGraph* source);
    void SetMarkers(bool on) { SetStyleBit(StyleMarkers, on); }
    void SetLines(bool on) { SetStyleBit(StyleLines, on); }
    bool Markers() const { return (style & StyleMarkers) != 0; }
    bool Lines() const { return (style & StyleLines) != 0; }
    bool UsesMarkersAndLines();
    void ToggleShowOutliers() { SetShowOutliers(!ShowOutliers()); }
    void MakeSelectionLine() { MakeSelectionColumnOrLine(false); }
    void MakeSelectionColumn() { MakeSelectionColumnOrLine(true); }

    // ---- selection
    void SetCurrentSelection(GeometrySelection* s) { selection = PGeometrySelection(s); }
    GeometrySelection* CurrentSelection() const { return selection.Get(); }
    void ClearCurrentSelection() { selection = PGeometrySelection(); }
    void SelectSeries(int series);
    bool SingleSeriesSelected();
    bool GetSelectionIndexes(int& point, int& series);
    bool GetSelectionPoint(s_point& p);
    void HighlightSelection(SCWorldWindow* w, bool on);
    // A regression or function curve is selected: remembered with its colour.
    bool CheckSelection();
    void ChengeSelection(unsigned short colour);
    bool DeleteSelection();
    // A new clipboard item with a copy of the selection; null without one.
    QDClipboard* CopySelection();

    // ---- dragging
    // Bit 0 horizontal, bit 1 vertical; 0 when the selected value cannot
    // be set.
    int DragDirections();
    // The selected value moves by d (through the series, into its cell).
    void MoveSelection(SCReal d);
    void AboutToChangeValue();

    // ---- regressions
    CGRegressionFunction* AddRegression(int type, bool showResults, unsigned short colour);
    // Handed to the calculator of every curve added while it is set: shows
    // the statistics of a fit asked to show them in a window of its own
    // (unset, they go beside the sheet).
    std::function<void(int statType)> resultDisplay;
    void AddFunction(gfunction* f);
    bool HasRegression(int type);
    void RemoveRegressions();
    void GetRegressionDescriptions(SpreadsheetGraphDescription& description);
    // 1 too few data, 2 unusable points, 1499 a failed curve, 3 values too
    // large to draw; 0 none.
    int ComputationWarning();

    // ---- conversions
    void MakeStacked();
    void MakeStacked100();

    // ---- drawing support
    void SetScreenClipParameters(SCWorldWindow& w);
    void Clip(s_point& p);
    void Clip(s_region& r);
    bool GetColorLinkInfo();
    unsigned short GetCachedColor(int point, int series);
    // One series as markers joined by lines; colourSeries picks colour and
    // marker when the marking is split.
    void DrawDataSetAsLine(SCWorldWindow& w, int series, int colourSeries);
    // Marker i mod 7 at p.
    void DrawSymbol(SCWorldWindow& w, int i, s_point p, unsigned short colour);

    // The marking behind the chart is two blocks split across the series
    // (only the first and last series count) or along them (only the
    // first and last points).
    bool SplitAcrossSeries();
    bool SplitAcrossPoints();
    // [-1, 1] when both ends are zero, else [a, b].
    static SWInterval CreateInterval(const SCReal& a, const SCReal& b);
    PCalcGraphData Data() const { return data; }
    gob_list* Curves() const { return curveList; }

    gob_list* curveList = nullptr;
    PCalcGraphData data;
    PGeometrySelection selection;
    CalcGraphSelection* undoSelection = nullptr;
    SCReal savedValue, savedX;
    SCReal clipLeft, clipRight, clipBottom, clipTop;
    uint16_t style = 0;
    View view, savedView;
    gobject* selectedCurve = nullptr;
    // The chart window's DispStat switch: a recomputed last regression
    // shows its statistics beside the chart.
    bool showStatistics = false;
    unsigned short selectedCurveColour = 0;

protected:
    void SetStyleBit(uint16_t bit, bool on) { style = static_cast<uint16_t>(on ? style | bit : style & ~bit); }
    // The series of the selection, or the only one; -1 for none.
    int SelectedOrOnlySeries();

private:
    void MakeSelectionColumnOrLine(bool column);
};

