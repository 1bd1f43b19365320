// The picture plot's x-y graph window (module type 243), beside the sheet:
// the x and y columns drawn as a calculated scatter graph over the picture.
// It is built from the sheet's chart description, follows every change of
// the sheet, keeps the frame shown outside play at the last row with x and
// y, and hands its view window back to the application window.
#pragma once

#include "apps/charts/CalcGraphData.h"
#include "apps/charts/SpreadsheetGraphDescription.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/graph/ViewWindow.h"
#include "core/QDString.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDUndo.h"

class Graph;
class PPCalcGraph;
class PicturePlotGeomWindow;
class PicturePlotModuleWindow;
struct KitBitmap;

class PicturePlotGraphModuleWindow : public QDModuleWindow, public QDUndoThing {
public:
    static constexpr unsigned char kModuleType = 243;
    static constexpr unsigned short kPlayStep = 3919;

    PicturePlotGraphModuleWindow(KitRect rect, QDMainFrame* frame, QDDocument* document, QDModuleWindow* application,
                                 bool noAutoPlay);
    ~PicturePlotGraphModuleWindow() override;

    void Draw() override;
    void Resize(KitRect r) override;
    KitStatusBar* CreateStatusBar() override;
    void OnDataChanged() override;
    void Undo() override {}
    void Release() override {}

    // The window is full height from (H - 107) / 2 + 69 pixels on.
    static bool IsFullHeight(const KitRect& rect);
    void InitClientSetting(int fullHeight);

    PPCalcGraph* CreateCalcGraph(const PCalcGraphData& series);
    void CreateRegressions(SpreadsheetGraphDescription& description);
    PPCalcGraph* GetCalcGraph() const;
    void LoadGraph(SpreadsheetGraphDescription& description, bool keepStyle, bool forceMarkers, bool restoreColours,
                   bool keepObjects);
    void GetDescription(SpreadsheetGraphDescription& description);
    void UpdateDocumentFromWindow();
    void SaveDescription();
    void RestoreDescription();
    void SetGraphViewDescription(PPCalcGraph* graph);
    void SetViewWindow();
    int SetVWin(_ViewWindow& view, int apply);
    void FullRedraw();
    void ClearSelection();
    void SetGraph(Graph* g);
    int CloseEvent(int, bool, bool);

    PicturePlotGeomWindow* geomWindow = nullptr;
    gob_list objects;
    PGeometrySelection selection;
    PSpreadsheetGraphDescription description;
    PSpreadsheetGraphDescription savedDescription;
    QDString fileName, folderName;
    unsigned char showStats = 1;
    unsigned char statusOn = 1;
    KitBitmap* pictureBitmap = nullptr;
    _ViewWindow viewWindow{};
    int frameIndex = 0;
    int playRepeats = 0;
    KitRect pictureRect;
    int shownFrame = 0;
    int manualPlay = 1;
    int furthestFrame = 0;
    int savedFrame = 0;
    int cursorState = 0;
    int pickRadius = 6;
    PicturePlotModuleWindow* application = nullptr;
    // The graph area in pixels.
    unsigned short graphRight = 0, graphBottom = 0;
    short xDots = 0, yDots = 0, graphLeft = 0, graphTop = 0;
    unsigned char fullHeight = 0;

private:
    void DestroyPicture();
};
