// What the graph engine reads and sets on the window it draws for: the
// window's mode, the full-height flag, the prompts and markers over the
// graph, the entry line, the slider window and the flags of the graph's
// kind. The graph window of Graph&Table (apps/graph-app/GraphWindow.h)
// derives from it and adds its commands, menus and dialogs.
//
// The few operations of the window that the engine starts (prompts, the end
// of an interaction, the slider window, the status bar) live with the
// window above this layer: they pass through graphWindowHooks(), which
// Graph&Table fills when the program loads. DrawIntersection and UpdateMenu
// are virtual, as the window's kinds draw and enable differently.
#pragma once

#include "core/QDString.h"
#include "toolkit/kit/KitThingRef.h"
#include "toolkit/widgets/QDModuleWindow.h"

class GraphBitmapWindow;
class GraphDraw;
class QDResizableLineEdit;

class GraphWindowState : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 204;

    // Interaction modes that the window's own commands set.
    enum : int { Idle = 0, PanWait = 1, PanMove = 2, BoxWait = 3, BoxDrag = 4, TraceMode = 5,
                 SelectGraph = 6, GSolveMode = 7, ConicsSolveMode = 8, ModifyMode = 29, Modify2Mode = 30,
                 ProgramDraw = 36, BusyMode = 37, SliderMode = 38, Pinch = 39 };
    // The sketch figures' modes: wait for the pen, a point held, the figure
    // dragged, its equation waiting for EXE.
    enum : int { LineWait = 9, LineStart, LineWait2, LineDrag, LineStep, PlotWait,
                 PlotDown, TextWait, TextDown, CircleWait, CircleCentre,
                 CircleWait2, CircleDrag, CircleStep, VerticalWait, VerticalDrag,
                 VerticalStep, HorizontalWait, HorizontalDrag, HorizontalStep,
                 DistanceWait = 32, DistanceStart, DistanceWait2, DistanceEnd };

    // Re-evaluates the menu after the draw list changed.
    virtual void UpdateMenu() = 0;
    // Redraws the marks and labels of the found points.
    virtual void DrawIntersection() = 0;

    // A statistics graph: drawn by a statistics command, or the window of
    // the statistics graphs.
    bool IsStatGraph() const;
    // Rows between the bitmap and the band a half-height window shows.
    static int BitmapRowOffset();

    // The window's operations, through graphWindowHooks(); the window's own
    // functions of the same names answer directly when called on it.
    // CloseEvent answers 0 and the others do nothing until the hooks are in.
    int CloseEvent(int redraw, bool clearDisplays, bool hideSlider, bool keepPanToggle);
    void AddPrompt(const char* text);
    void AddPrompt2(const char* text);
    void AddPrompt_Shiki(const char* text, unsigned short colour);
    void AddPrompt_Shiki2(const char* text, unsigned short colour);
    void RemoveFormulaPrompts();
    void SliderClose(bool refocus);

    int fullHeight = 0;
    int promptShown = 0;
    int secondPromptShown = 0;
    // The top text line that the drawing passes set.
    QDString topText;
    // Children of the coordinate box: four value fields and a further one.
    KitThing* coordFields[5] = {};
    // The selection mark shown on the bitmap window, or null.
    KitThing* selectionMark = nullptr;
    GraphBitmapWindow* bitmapWindow = nullptr;
    GraphDraw* drawEngine = nullptr;
    int penMode = 1;
    // Where the pen went down and where it is, while it pans.
    KitPoint penStart{0, 0};
    KitPoint penCurrent{0, 0};
    unsigned short lastCommand = 0;
    // 204 graph window, 3000 sequence, 3001 conics, 3002 statistics graph.
    int windowKind = kModuleType;
    unsigned char statisticsOnly = 0;
    unsigned char statGraph = 0;
    // 0xFF and 1 in the graph window of the derivative application.
    unsigned char windowTypeByte = 0;
    unsigned char derivative = 0;
    // The leading cursor shown, or null.
    KitThing* leadingCursor = nullptr;
    // Set while a zoom or full redraw runs: found points survive it.
    unsigned char zoomInProgress = 0;
    QDResizableLineEdit* entryLine = nullptr;
    // The trace may be dragged, and is; where the pen took it.
    unsigned char traceDragAllowed = 0;
    unsigned char traceDragActive = 0;
    int traceDragOffset = 0;
    // 0 while the window is the current one: only then is a drop refused.
    int inactive = 1;
    // The last selection was cancelled with Esc.
    unsigned char cancelled = 0;
    // The Dynamic Graph slider window (none until it is built). Shown, it
    // is a window of the presentation manager, which may delete it first
    // when everything goes: the reference then empties itself.
    KitThingRef sliderWindow;
    // The trace cursor, the selection's blinking marker and the auxiliary
    // lines of a trace, or null.
    KitThing* traceCursor = nullptr;
    KitThing* blinkMarker = nullptr;
    // The value the upper-right coordinate field stands for.
    int upperRightValue = 0;

protected:
    GraphWindowState(KitRect rect, QDMainFrame* frame) : QDModuleWindow(rect, nullptr, nullptr, frame) {}
};
