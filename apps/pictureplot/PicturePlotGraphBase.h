// What the picture plot's two graph windows share, the x-y graph over the
// picture and the t-x / t-y window: the view and its calculated graph, the
// pen's picking and dragging of points (a dragged point's cell takes the
// cleanest value within a pixel, one undo step of the sheet), one level of
// undo of the curves over the points, delete, copy, cut and paste of
// curves, drops from other windows, and the colour of points and curves.
#pragma once

#include "apps/charts/CalcGraphData.h"
#include "apps/charts/CalcGraphPointerTarget.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/graphics/SRegion.h"
#include "core/QDString.h"
#include "core/SCReal.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDUndo.h"

class CachedSpreadGraphData;
class Graph;
class PPCalcGraph;
class PicturePlotGeomWindow;
class PicturePlotModuleWindow;
class QDClipboard;
class QDDragAndDropObject;
class QDSpreadSheetDocument;

class PicturePlotGraphBase : public QDModuleWindow, public QDUndoThing, public CalcGraphPointerTarget {
public:
    // Undo kinds: the curves and the view, and the calculated graph too.
    static constexpr int kUndoWholeGraph = 1, kUndoCurves = 2;

    PicturePlotGraphBase(KitRect rect, QDMainFrame* frame, QDDocument* document);
    ~PicturePlotGraphBase() override;

    PPCalcGraph* GetCalcGraph() const;
    virtual void FullRedraw() = 0;
    // The view and the graph's state written back into the description.
    virtual void UpdateDocumentFromWindow() = 0;
    virtual void UpdateMenu() = 0;
    void SetGraph(Graph* g);
    void SetGraphViewDescription(PPCalcGraph* graph);
    void ClearSelection();

    // ---- the pen (PicturePlotGraphPointer.cpp)
    void SetPointerStatus(const QDString& text) override;
    void OfferDragSource() override { SetDragObject(); }
    bool IsDragSource() override { return IsDragObject() != 0; }
    SCReal PixelWidth();
    SCReal WorldX(int dx);
    SCReal WorldY(int dy);
    // The cleanest value within one pixel of v.
    SCReal CleanWorldX(SCReal v);
    SCReal CleanWorldY(SCReal v);
    SCReal CleanWorldY(int dy);
    // The selected point's clean coordinate after a pen movement; delta
    // takes new minus old.
    SCReal GetMovedX(int dx, SCReal& delta);
    SCReal GetMovedY(int dy, SCReal& delta);
    s_region GetPickBox(s_point& p);
    QDRect ScreenPickBox(QDPoint& p);
    // Picks under p (view coordinates); true when p hit what was picked.
    bool HighlightSelectEntity(QDPoint p, bool final) override;
    // Relative to the view.
    QDRect GetSelectionRect() override;
    unsigned short GetDragDirections() override;
    void DrawDragBox(const QDRect& box) override;
    void MoveSelectedEntities(int dx, int dy) override;
    void UpdateStatusOnMove(int dx, int dy) override;
    void GetSelection(QDDragAndDropObject* drop) override;
    void InvertScreen() override;
    bool HaveDrop() override;
    void DoDrop(QDPoint p) override;

    // ---- undo and the clipboard (PicturePlotGraphUndo.cpp)
    void SaveStateForUndo(int kind);
    // The saved state and the present one change places: the curves, the
    // view and a replaced calculated graph.
    void UndoGraphState();
    void ActivateUndo() override;
    void PushActivateUndo();
    void OnDelete();
    void OnCopy();
    void OnCut();
    void PasteClipboard(QDClipboard* clipboard);
    PCalcGraphData GetGraphData();

    // ---- status and colour (PicturePlotGraphBase.cpp)
    // Field 1 of the window's status bar (or its parent's).
    void SetStatusbar(const char* text);
    void ClearStatusBar(bool disable);
    // The status names a selection (not "Need series selected"); an empty
    // status is set to that text first.
    bool bTupCheck();
    // Every point takes the colour, and the sheet's plot colour with it.
    void ResetPlotColor(unsigned short colour);
    // The colour dialog for the selected curve, or for the points (plotting:
    // the points whatever is selected); false when no dialog ran.
    bool ChooseGraphColour(bool plotting);

    PicturePlotGeomWindow* geomWindow = nullptr;
    gob_list objects;
    PGeometrySelection selection;
    PicturePlotModuleWindow* application = nullptr;
    // What the last change saved for undo (see the kinds above; the x-y
    // graph adds 6, the stored fade levels).
    int undoKind = 0;
    Graph* undoGraph = nullptr;
    int pickRadius = 6;
    unsigned char statusOn = 1;

protected:
    // The pick caption, a format of the pen's two world coordinates.
    virtual const char* PickCaption() const { return "x,y:(%f,%f)"; }
    // False while points may not move (the x-y graph while the movie plays).
    virtual bool MayMovePoints() { return true; }
    // The sheet series behind the graph, which holds the points' colours.
    static CachedSpreadGraphData* ColourSeriesOf(PPCalcGraph* graph);
    // The sheet whose undo keeps a drag.
    QDSpreadSheetDocument* Sheet() const;
    // The graph moves its selected point; the sheet's undo state is kept.
    virtual void MovePoint(PPCalcGraph* graph, const SCReal& dx, const SCReal& dy);
};
