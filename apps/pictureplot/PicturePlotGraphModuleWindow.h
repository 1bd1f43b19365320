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
#include "apps/graphics/SRegion.h"
#include "apps/pictureplot/PicturePlotTrace.h"
#include "core/QDString.h"
#include "mathedit/windows/SCWMode.h"
#include "apps/pictureplot/PicturePlotGraphBase.h"

class GeomWindow;
class Graph;
class GraphCursor;
class GraphFunction;
class QDClipboard;
struct viewwindowdata;
class QDDragAndDropObject;
class KitBitmapButton;
class PPCalcGraph;
struct PPGraphObjects;
class QDFloatSliderWindowMain;
struct KitMessage;
struct _COORD_;
class QDDropDownButton;
class gobject;
struct KitMenuDescriptionML;
class PicturePlotGeomWindow;
class PicturePlotModuleWindow;
struct KitBitmap;

class PicturePlotGraphModuleWindow : public PicturePlotGraphBase {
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
    // The graph's undo, or the fade levels' (undo kind 6).
    void Undo() override;
    void Release() override {}

    // The window is full height from (H - 107) / 2 + 69 pixels on.
    static bool IsFullHeight(const KitRect& rect);
    void InitClientSetting(int fullHeight);

    PPCalcGraph* CreateCalcGraph(const PCalcGraphData& series);
    void CreateRegressions(SpreadsheetGraphDescription& description);
    // Leaves trace mode first (the view shows the calculated graph again,
    // in the select mode), then the calculated graph.
    PPCalcGraph* GetCalcGraph();
    // The calculated graph, also while trace mode shows its own graph in
    // its place; trace mode stays on.
    PPCalcGraph* CalcGraph() const;
    void LoadGraph(SpreadsheetGraphDescription& description, bool keepStyle, bool forceMarkers, bool restoreColours,
                   bool keepObjects);
    void GetDescription(SpreadsheetGraphDescription& description);
    void UpdateDocumentFromWindow() override;
    void SaveDescription();
    void RestoreDescription();
    void SetViewWindow();
    int SetVWin(_ViewWindow& view, int apply);
    void FullRedraw() override;
    // Closes the graph cursor: cursorState 0 (unless the variable slider
    // has it) and the cursor taken away.
    int CloseEvent(int, bool, bool);
    int ClearTraceIcon() { return CloseEvent(0, false, false); }

    // ---- messages, menus and toolbar (PicturePlotGraphMessages.cpp,
    // PicturePlotGraphMenus.cpp)
    unsigned short Message(const KitMessage& m) override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    // The toolbar of the editing mode; RemoveUI takes the present mode's
    // buttons off and MenuRedraw puts those of the application's mode on.
    void AddUI() override;
    // The toolbar goes with its buttons: the fields forget them.
    void OnRemoveFromFrame() override;
    void RemoveUI();
    void MenuRedraw();
    // Menu items enabled by the application's mode (all without one).
    void DispEnableMenu();
    // The "DispStat" check follows showStats.
    void UpdateMenu() override;
    // The drop-down that holds the id shows it (the view drop-down locked).
    void LockButton(unsigned short id);
    bool LookupButtonIndex(QDDropDownButton* button, unsigned short id);
    void LockButton(QDDropDownButton* button, unsigned short index);
    // 0 the view tools, 1 the plot button, else the trace button.
    void SetLockedButton(int which);
    // The buttons' part of entering the select mode.
    void SetSelectModeButtons(bool lockSelect);
    // "View Window": the dialog over the view's bounds, then the zoom.
    void OnViewWindow();
    // Checks a view for the graph area of the height and computes its
    // dots: 0, or the error number (28, 48, 81, 83, 84).
    int GetVWin(_ViewWindow& view, int fullHeight);
    // Without the sheet: "ERROR!" with message 2788 and true.
    bool NeedsSheet();
    // Button 2656: the sheet shown beside the graph (made when missing).
    void ShowSheet();
    bool FadeSliderShown() const { return fadeSlider != nullptr; }
    // Keys: the arrows and EXE answer whether trace mode is on.
    unsigned short OnKeyMessage(const KitMessage& m);
    // The default set-up was made: graph style 2 and the initial view.
    void OnDefaultSetup();

    // ---- scatter, regressions, style and status (PicturePlotGraphCommands.cpp)
    void MakeScatter();
    void AfterSetGraph(bool removeRegressions, int style);
    void MakeRegression(int kind);
    // The curve of graph function py<number> for its function object.
    void MakeRegression(int kind, gobject* function, int number);
    QDString ComputationWarning();
    void UpdateStatusFromSelection(bool enable) override;
    void TapGraphColorSetting();
    void OnAxes();
    void OnZoomToFit();
    // The view zoomed to the region; false when the graph refuses it.
    bool ZoomViewTo(const s_region& region);

    // ---- pointer modes and plotting (PicturePlotGraphPointer.cpp)
    // The buttons of the select mode, then a new select mode on the view.
    void SetSelectMode(bool lockSelect) override;
    SCWMode* PenTraceMode() override { return traceOn ? traceMode.Get() : nullptr; }
    // Writes the point under p into the next row of the sheet.
    bool HighlightPlotEntity(QDPoint p, bool);

    // ---- pictures and playback (PicturePlotPlayback.cpp)
    int OpenPictureFile(int fade, bool adoptView);
    int OnPlayQ2K();
    void OnEsc(bool keepObjects);
    int ClearPlotData(int how);
    void OnPlayCommand(bool manual);
    void DropUndoAndKeypad();
    void OnEditPlotAnimation();
    void OnPreviousFrame();
    void OnNextFrame();
    void OnNextFrameKey();
    void OnStop();
    // Button 2655; false when the message goes on to the base handler.
    bool OnPlotButton();
    // Clear All (1914), also the sheet's New with the graph open: data
    // word 8 clears without asking.
    void OnClearAll(const KitMessage& m);
    void OnPlayStepMessage();
    // The picture, or frame (-1 for a single picture) of the movie, read
    // into a fresh pictureBitmap from pathBuffer; 0 or the read's error.
    int ReadFrame(int frame);
    // The same, with the view-window block the file holds.
    int ReadFrame(int frame, viewwindowdata& read);
    // The frame the picture shows (-1 for a single picture), read again
    // when the window changes size.
    int FrameOnScreen() const;
    // The description over rows first..last of x and y (chart kind 4).
    void PointDescriptionAtRows(int first, int last);
    // The clock of automatic play (milliseconds); tests set their own.
    using TickSource = long long (*)();
    static TickSource& PlayClock();

    // ---- undo and clipboard (PicturePlotGraphUndo.cpp)
    void OnClear();
    void OnPaste();

    // ---- trace mode (command 3019, PicturePlotTrace.h): the trace cursor
    // over the view; the calculated graph is set aside meanwhile.
    void OnTrace();
    // Trace mode off without choosing the next pointer mode.
    void LeaveTrace(bool redraw);
    PicturePlotTraceFields TraceFields() {
        return {traceOn, traceMode, traceWindow, traceSavedGraph};
    }
    PSCMode traceMode;
    GeomWindow* traceWindow = nullptr;
    Graph* traceSavedGraph = nullptr;

    // What the last picture read reported: a view-window block, and its
    // two option flags.
    unsigned char hasViewBlock = 0;
    int viewOption1 = 0, viewOption2 = 0;

    PSpreadsheetGraphDescription description;
    PSpreadsheetGraphDescription savedDescription;
    QDString fileName, folderName;
    unsigned char showStats = 1;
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
    // The graph area in pixels.
    unsigned short graphRight = 0, graphBottom = 0;
    short xDots = 0, yDots = 0, graphLeft = 0, graphTop = 0;
    unsigned char fullHeight = 0;

    // ---- G-Solve: the searches (PicturePlotSolver.cpp) and the commands
    // (PicturePlotGraphSolve.cpp). The point record of a command keeps, besides
    // the point: slope = the search target (the derivative while searching),
    // deriv2 = the previous result, deriv3 = the next start, item/element =
    // the candidate function and branch, firstItem/firstElement = the
    // selected ones, column/row/position = the pixel and its off-area flags,
    // command = the solve kind.
    static constexpr int kSolveListSize = 32;
    static constexpr int kSolveCodeSize = 30720;
    int GraphSolveX(short direction, obcd& target, obcd& start, obcd& result, int kind);
    int GraphNutonSolve(short direction, obcd& gridPoint, obcd& target, obcd& result, int kind,
                        unsigned char* expression, unsigned char* second);
    int GraphNutonSolveSub(obcd& low, obcd& high, obcd& x, obcd& target, int kind, unsigned char* expression,
                           unsigned char* second);
    int GraphSolve0(obcd& target, obcd& x, int kind, unsigned char* expression, unsigned char* second);
    int GraphSolve6_11(obcd& target, obcd& x, obcd& out, int kind, unsigned char* expression,
                       unsigned char* second);
    int GraphSolveM(int kind, short direction, obcd& start, obcd& result);
    static int SoutaiGosa(obcd& a, obcd& b);

    int GraphSolve(int kind);
    int GraphSolve(const KitMessage& m);
    int ShikiSellect();
    int ShikiSellect(const KitMessage& m);
    int ChangeShikiSub(short key);
    int GetStartPoint(int& px, int& py, int& flags, int index, int branch);
    unsigned TraceHanniSitei(const obcd& x);
    // The G-Solve commands 3060..3063 on the only (or the selected) graph
    // function, and the keys while one runs (cursorState 6 or 7).
    void OnGraphSolveCommand(int kind);
    void OnKey(const KitMessage& m);
    void FreeSolveFunctions();
    unsigned Xotoi(int& px, const obcd& x);
    unsigned Yotoi(int& py, const obcd& y);
    void GraphDispCursor(int style);
    // Takes the cursor away; cursorState is left as it is.
    void DestroyCursor();
    // Text field 1 of the status bar under the window's parent.
    KitStatusBar* ParentStatusBar() const;

    // ---- the variable slider of the graph functions
    // (PicturePlotSliders.cpp). The Graph Editor's Dynamic opens it over the
    // window: 0, or the error of its construction (no slider is left then).
    int OpenVariableSlider();
    // One step of the slider's variable (step) and the function curves
    // again.
    void ModifySlider(bool step);
    void StartSliderModifyAnimation();
    void StepSliderModifyAnimation() { ModifySlider(true); }
    // error 1: stopped by Esc or Clear ("Break").
    void StopSliderModifyAnimation(int error = 0);
    // Timer 1003: one step of a running animation.
    void OnSliderAnimationTimer();
    void SliderClose(bool giveFocusBack);
    void HideSliderWindow(bool hide);
    void ShowSliderWindow(bool) {}
    // The slider's messages 70, 72, 76 and 77; false for others.
    bool OnVariableSliderMessage(const KitMessage& m, unsigned short& answer);

    // The fade slider (PicturePlotSliders.cpp): Fade I/O shows it over the
    // toolbar, a move (33737) reads the picture at the new level, OK
    // (12568) stores it; DestroySliderBar takes it away, restoreStored
    // puts the stored level back.
    static int GetSliderVariableFromMCS();
    static void SetSliderVariableForMCS(int level);
    void OnFadeSliderCommand();
    void OnFadeSliderMoved(int level);
    void OnFadeSliderOK();
    // The undo of a confirmed level: "OLDS_VAR" and "SLDR_VAR" swap.
    static int GetOldSliderVariable();
    void UndoFadeLevel();
    void DestroySliderBar(bool restoreStored);
    // The Graph Editor (command 3015): the curves of the checked functions
    // drawn after Draw or Dynamic; the five function objects, or null.
    PPGraphObjects* CreateGraph(int editorMode);
    void OnGraphEditorCommand();

    QDFloatSliderWindowMain* modifySlider = nullptr;
    PPGraphObjects* graphObjects = nullptr;
    short savedPane = 0;
    int animationPasses = 0;
    unsigned char animationUp = 0;
    unsigned char animating = 0;
    static constexpr unsigned short kAnimationTimer = 1003;

    _COORD_* solvePoint = nullptr;
    int solveCount = 0;
    GraphFunction* solveFunctions[kSolveListSize] = {};
    unsigned char* solveCode = nullptr;
    GraphCursor* cursor = nullptr;

    // Toolbar.
    QDDropDownButton* viewButton = nullptr;
    QDDropDownButton* regressionButton = nullptr;
    KitBitmapButton* plotButton = nullptr;
    KitBitmapButton* sheetButton = nullptr;
    KitBitmapButton* editorButton = nullptr;
    KitBitmapButton* traceButton = nullptr;
    KitBitmapButton* axesButton = nullptr;
    KitBitmapButton* tyButton = nullptr;
    KitBitmapButton* txButton = nullptr;
    KitBitmapButton* backButton = nullptr;
    KitBitmapButton* stopButton = nullptr;
    KitBitmapButton* nextButton = nullptr;
    // 0 view tools, 1 plot button, 2 trace button.
    int lockedTool = 0;
    int traceOn = 0;
    int closing = 0;
    unsigned char warningShown = 0;
    unsigned char plotAfterColour = 0;
    unsigned char skipRedraw = 0;
    // The fade slider while it is shown (its owner sets and clears it).
    KitThing* fadeSlider = nullptr;

protected:
    bool MayMovePoints() override;

private:
    void DestroyPicture();
    // The select mode after a command (the buttons' part, and the graph
    // view's mode).
    void SelectModeAfterCommand() { SetSelectMode(true); }
    void SetFadeLevel(int level, bool resize);
};
