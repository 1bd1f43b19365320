// The picture plot's t-x / t-y window (module type 243, as the x-y graph):
// the x or the y column drawn against t, without a picture. It draws a copy
// of the sheet in which t and the chosen column have changed places, so
// that t runs across; it follows the sheet's data column, adds regressions
// of it against t, and sends the commands that concern the whole
// application (back to x-y, t-x, t-y, Time Setting) to the sheet's window.
// Its pen picks and drags points as the x-y graph's does: a dragged point
// changes the drawn column's cell of the sheet, never t.
#pragma once

#include "apps/charts/CalcGraphData.h"
#include "apps/charts/SpreadsheetGraphDescription.h"
#include "apps/pictureplot/PicturePlotGraphBase.h"
#include "core/QDString.h"
#include "apps/pictureplot/PicturePlotTrace.h"
#include "core/SCReal.h"

class GeomWindow;
class Graph;
class PPCalcGraph;
class PicturePlotGeomWindow;
class PicturePlotModuleWindow;
class QDDropDownButton;
class KitBitmapButton;

class PicturePlotTXTYWindow : public PicturePlotGraphBase {
public:
    static constexpr unsigned char kModuleType = 243;
    // The texts of the sheet's window this window sends commands to.
    static constexpr int kMsgNoSheet = 2788, kMsgInvalidViewWindow = 359;
    // The view window's heading.
    static constexpr int kViewWindowHeading = 3174;

    // viewKind 1: x against t; 2: y against t.
    PicturePlotTXTYWindow(KitRect rect, QDMainFrame* frame, QDDocument* document, QDModuleWindow* application,
                          int viewKind);
    ~PicturePlotTXTYWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    void OnRemoveFromFrame() override;
    void OnDataChanged() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    void Undo() override;
    void Release() override {}

    void LoadGraph(SpreadsheetGraphDescription& description, bool keepStyle, bool forceMarkers, bool restoreColours);
    PPCalcGraph* CreateCalcGraph(const PCalcGraphData& series);
    // Leaves trace mode first, then the calculated graph.
    PPCalcGraph* GetCalcGraph();
    // The calculated graph, also while trace mode shows its own graph in
    // its place; trace mode stays on.
    PPCalcGraph* CalcGraph() const;
    void FullRedraw() override;
    void OnZoomToFit();
    // The view-window command; ApplyViewWindow is its second half, with the
    // four bounds typed: bounds entered the wrong way round are swapped,
    // bounds the graph cannot show are refused with "Invalid View Window
    // Value". True when the view changed.
    void OnViewWindow();
    bool ApplyViewWindow(SCReal xmin, SCReal xmax, SCReal ymin, SCReal ymax);
    // The selection (or the view's name) in the status bar, x written as t.
    void UpdateStatusFromSelection(bool enable) override;
    // The view drop-down on "SelectDrag" (lockSelect, or when it shows it
    // already), then a new select mode on the view.
    void SetSelectMode(bool lockSelect) override;
    // Nothing is dragged out of this window.
    void OfferDragSource() override {}
    bool IsDragSource() override { return false; }
    // "Style": the selected curve's colour, or that of every point.
    void TapGraphColorSetting();
    // A regression of the data column against t (kind as the graph's
    // regression kinds; 5 is degree five).
    void MakeRegression(int kind);
    void UpdateMenu() override;
    // The drop-downs follow the command just given: the one holding id
    // shows it and keeps its picture part locked, the other lets go.
    bool LookupButtonIndex(QDDropDownButton* button, unsigned short id);
    void LockButton(unsigned short id);
    void LockButton(QDDropDownButton* button, unsigned short index);
    // 0: the view drop-down locked (a view tool in use); otherwise no view
    // tool is.
    void SetLockedButton(int which);
    // The graph style steps through none, axes, axes with labels.
    void OnAxes();
    // Writes the world rectangle and the graph style back into the
    // description.
    void UpdateDocumentFromWindow() override;
    void SetStatus(const QDString& text);
    const QDString& StatusText() const { return statusText; }

    PSpreadsheetGraphDescription description;
    unsigned char showStats = 1;
    QDString fileName, folderName;
    bool closing = false;
    bool fitPending = false;
    bool warningShown = false;
    // The world rectangle a resize restores.
    SCReal fitXmin, fitXmax, fitYmin, fitYmax;
    int viewKind = 1;
    QDDropDownButton* viewButton = nullptr;
    QDDropDownButton* regressionButton = nullptr;
    KitBitmapButton* pictureButton = nullptr;
    KitBitmapButton* sheetButton = nullptr;
    KitBitmapButton* axesButton = nullptr;
    KitBitmapButton* tyButton = nullptr;
    KitBitmapButton* txButton = nullptr;
    int lockedTool = 0;

    // ---- trace mode (command 3019, PicturePlotTrace.h)
    void OnTrace();
    // Trace mode off without choosing the next pointer mode.
    void LeaveTrace(bool redraw);
    PicturePlotTraceFields TraceFields() { return {traceOn, traceMode, traceWindow, traceSavedGraph}; }
    SCWMode* PenTraceMode() override { return traceOn ? traceMode.Get() : nullptr; }
    int traceOn = 0;
    PSCMode traceMode;
    GeomWindow* traceWindow = nullptr;
    Graph* traceSavedGraph = nullptr;
    KitBitmapButton* traceButton = nullptr;

protected:
    // "t,x:(%f,%f)" or "t,y:(%f,%f)": t across, the data value up.
    const char* PickCaption() const override;
    // Only the data value of the copy moves, and its text goes into the
    // sheet's cell.
    void MovePoint(PPCalcGraph* graph, const SCReal& dx, const SCReal& dy) override;

private:
    // Commands that need the sheet's window: without it, "The operation
    // cannot be performed because there is no sheet." and false.
    bool NeedsSheet();
    void PostToApplication(unsigned short type, unsigned short data = 0);
    void KeepFitRegion();
    QDString statusText;
};

// A caption of the x-y graph written for the t-x / t-y view: x becomes t
// where it stands alone as the variable, never inside a name (max, exp).
QDString CaptionWithT(const char* text);
