// The chart window (module type 227): the sheet's active chart beside the
// sheet. It builds the chart kind over a prescaled series of the sheet
// from the document's chart description and writes its state back there
// after every change; it carries the chart's menus and toolbar, one step
// of undo for its own changes, follows the sheet's data changes and writes
// a dragged value into its cell.
#pragma once

#include <cstdint>

#include "apps/charts/CalcGraphData.h"
#include "apps/charts/CalcGraphPointerTarget.h"
#include "apps/charts/SpreadsheetGraphDescription.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/graphics/SRegion.h"
#include "core/QDString.h"
#include "toolkit/kit/QDGeometry.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDUndo.h"

class CalcGraph;
class CalcGraphData;
class CalcGraphGeomWindow;
class GeomWindow;
class Graph;
class KitBitmapButton;
class QDClipboard;
class QDDropDownButton;
class QDDragAndDropObject;
class QDSpreadSheetDocument;

class CalcGraphModuleWindow : public QDModuleWindow, public QDUndoThing, public CalcGraphPointerTarget {
public:
    static constexpr unsigned char kModuleType = 227;
    // Undo kinds.
    enum : int { UndoNone = 0, UndoChart = 1, UndoCurves = 2, UndoSeries = 3, UndoBins = 4, UndoOutliers = 5 };
    // Chart styles of the kind commands.
    enum : int { StyleClustered = 0, StyleStacked = 1, Style100 = 2 };
    // Status messages.
    enum : int {
        MsgNeedSeries = 1494,
        MsgCantMakeLine = 1496,
        MsgCantMakeColumn = 1497,
        MsgNoRegression = 1498,
        MsgInsufficientData = 1499,
        MsgValuesIgnored = 1500,
        MsgCannotModify = 1506,
    };

    CalcGraphModuleWindow(const KitRect& rect, QDMainFrame* frame, QDDocument* document);
    ~CalcGraphModuleWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    void OnDataChanged() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    void Undo() override;
    void Release() override {}
    void ActivateUndo() override;

    // ---- building
    void LoadGraph(SpreadsheetGraphDescription& description, bool newChart, bool applyDisplayFlags,
                   bool restoreColors);
    // Null for a kind this window cannot draw.
    CalcGraph* CreateCalcGraph(const PCalcGraphData& series, int kind);
    // The same chart with its curves in curves, for a chart no window shows.
    static CalcGraph* CreateCalcGraph(const PCalcGraphData& series, int kind, gob_list* curves);
    void CreateRegressions(SpreadsheetGraphDescription& description);
    void CreateSubgraph(SpreadsheetGraphDescription& description);
    void UpdateDocumentFromWindow();
    void GetDescription(SpreadsheetGraphDescription& description);
    void SetGraphViewDescription(CalcGraph* chart);

    // ---- commands
    void MakeLine(int style);
    void MakeColumn(int style);
    void MakeBar(int style);
    void MakeScatter();
    void MakePie();
    void MakeBoxWhisker();
    void MakeHistogram();
    // The command of a chart kind (line, stacked line, ... histogram).
    void MakeKind(int kind);
    // The bin-width dialog of a histogram, its values applied.
    void SetBinWidth();
    void SetShowOutliers(bool on);
    void SetStyle(int style);
    void AfterSetGraph(bool removeRegressions, int graphStyle);
    void MakeSeriesLine();
    void MakeSeriesColumn();
    void MakeRegression(int type);
    void SetMarkersOrLines(bool markers, bool on);
    void SetSeriesInRows(bool rows);
    void OnZoomToFit();
    // "View Window": the view's bounds in the sheet's units in the geometry
    // dialog; bounds past the zoom limits are refused with "Invalid View
    // Window Value" and the dialog comes again with them.
    void OnViewWindow();
    // The dialog over the four bounds (the chart's units in and out); false
    // when it was cancelled.
    bool OnViewWindow(SCReal& xMin, SCReal& xMax, SCReal& yMin, SCReal& yMax);
    void OnDelete();
    void OnClear();
    void OnCopy();
    void OnPaste();
    // A function's text pasted onto the chart, drawn in the sheet's units.
    void PasteClipboard(QDClipboard* item);
    void ToggleAxes();
    // "Style": the colour of the selected series, point or curve.
    void TapGraphColorSetting();
    // The status names a selection; otherwise it says "Need series
    // selected" (when it said nothing yet) and the answer is false.
    bool bTupCheck();

    // ---- status and menus
    void UpdateMenu();
    void DisplayGraphTypeButton();
    // The toolbar item of a command shown and locked in its drop-down
    // button (view tools, kinds, regressions); the others unlocked.
    void LockButton(unsigned short id);
    void LockButton(QDDropDownButton* button, unsigned short index);
    bool LookupButtonIndex(QDDropDownButton* button, unsigned short id);
    // After an item that is done at once but ends in no tool of its own
    // (a refused regression, the kind the chart has, the View Window):
    // the tool that runs shows pressed again.
    void ShowRunningTool();
    void UpdateStatusFromSelection(bool enable = false) override;
    void SetStatus(const QDString& text);
    void SetStatus(int message);
    QDString ComputationWarning();
    const QDString& StatusText() const { return statusText; }

    // ---- undo
    void SaveStateForUndo(int kind);

    // ---- window
    void FullRedraw();
    void SetGraph(Graph* g);
    CalcGraph* Chart() const;
    PCalcGraphData GetGraphData();
    void SetSelectMode(bool lockSelect = true) override;
    void ClearSelection();

    // ---- services of the pointer modes
    void SetPointerStatus(const QDString& text) override { SetStatus(text); }
    void OfferDragSource() override { SetDragObject(); }
    bool IsDragSource() override { return IsDragObject() != 0; }
    // True when the pen is on an entity (a drag may start).
    bool HighlightSelectEntity(QDPoint point, bool commit) override;
    s_region GetPickBox(const s_point& p);
    QDRect ScreenPickBox(QDPoint& p);
    // Relative to the window.
    QDRect GetSelectionRect() override;
    unsigned short GetDragDirections() override;
    void DrawDragBox(const QDRect& box) override;
    // The moved coordinate's cleanest value within a pixel; delta gets the
    // change from the selected point.
    SCReal GetMovedX(int dx, SCReal& delta);
    SCReal GetMovedY(int dy, SCReal& delta);
    void MoveSelectedEntities(int dx, int dy) override;
    void UpdateStatusOnMove(int dx, int dy) override;
    void GetSelection(QDDragAndDropObject* drop) override;
    // Something dragged from another window can be pasted on the chart.
    bool HaveDrop() override;
    void DoDrop(QDPoint point) override;
    void InvertScreen() override;

    CalcGraphGeomWindow* geomWindow = nullptr;
    Graph* savedGraph = nullptr;
    gob_list curveList;
    int undoKind = UndoNone;
    bool zoomToFitPending = false;
    bool warningShown = false;
    QDDropDownButton* viewButton = nullptr;
    QDDropDownButton* chartKindButton = nullptr;
    QDDropDownButton* regressionButton = nullptr;
    KitBitmapButton* styleButton = nullptr;
    unsigned short pickSize = 6;
    PSpreadsheetGraphDescription description;
    PSpreadsheetGraphDescription undoDescription;
    PGeometrySelection selection;
    unsigned char showStatistics = 1;
    // Without a spreadsheet window in the frame the kind button is off the
    // toolbar (the window keeps it) and the "Type" menu is disabled.
    unsigned char kindButtonHidden = 0;
    // The view tool that runs: Select, Zoom Box or Pan.
    unsigned short runningTool = 2114;
    QDString statusText;

private:
    QDSpreadSheetDocument* Sheet() const;
    // A spreadsheet window is in the frame.
    bool SheetInFrame() const;
    // Hands a new chart of the kind commands to the drawing area.
    void ReplaceChart(CalcGraph* chart);
    // The kind button and the "Type" menu follow the sheet's presence.
    void UpdateKindButton();
    // The selected series (or the only one) of a line-and-column chart
    // drawn as columns or as a line.
    void MakeSeriesAs(bool column);
    void Redraw();
};

// The chart's part of a stored description, then the bounds and axes style
// the view shows; the stored description never holds its sheet.
void DescribeChartAndView(CalcGraph* chart, GeomWindow* view, SpreadsheetGraphDescription& description);
// The view the chart's window last recorded: the bounds and style shown.
void RecordChartView(CalcGraph* chart, GeomWindow* view);

// The chart window over the sheet's document, its active chart loaded.
QDModuleWindow* NewChartWindow(const KitRect& rect, QDMainFrame* frame, QDSpreadSheetDocument* sheet, bool newChart,
                               bool restoreColors);
