// The 2D draw engine of a graph window: a validated working copy of the
// view window (engine form), the pixel geometry of the graph area, the draw
// list of up to 32 graph items with their default colours, the drawing-style
// word from the graph-format settings, and the state that the drawing
// passes, trace, graph solving and the modify commands share. Each graph
// window owns exactly one, made with new in its constructor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphPoints.h"
#include "apps/graph/ViewWindow.h"
#include "core/QDString.h"
#include "toolkit/kit/KitRect.h"

class GraphFunction;
class GraphWindowState;
class KitThing;
struct KitBitmap;
struct KitMessage;
struct _COORD_;
class GraphBitmapWindow;
class GraphPanCursor;

// Side codes of the world-to-pixel mappings.
constexpr unsigned kSideInside = 0;
constexpr unsigned kSideAbove = 256;
constexpr unsigned kSideBelow = 512;
constexpr unsigned kSideRight = 1024;
constexpr unsigned kSideLeft = 2048;
constexpr unsigned kSideYNotANumber = 4096;
constexpr unsigned kSideXNotANumber = 8192;

// Bits of the style word.
constexpr uint16_t kStyleConnect = 0x001;
constexpr uint16_t kStyleDerivative = 0x002;
constexpr uint16_t kStyleCoordinates = 0x004;
constexpr uint16_t kStyleLabels = 0x008;
constexpr uint16_t kStyleGraphFunction = 0x010;
constexpr uint16_t kStyleSimultaneous = 0x020;
constexpr uint16_t kStyleAxes = 0x040;
constexpr uint16_t kStyleGrid = 0x080;
constexpr uint16_t kStyleLeadingCursor = 0x200;
constexpr uint16_t kStyleXLog = 0x400;
constexpr uint16_t kStyleYLog = 0x800;

// Bits of plotFlags.
constexpr uint16_t kPlotAutoRange = 0x02;
constexpr uint16_t kPlotRightStrip = 0x04;
constexpr uint16_t kPlotStripRedraw = 0x08;
constexpr uint16_t kPlotOffscreenOnly = 0x20;

constexpr int kGraphItemsMax = 32;
constexpr int kGraphSampleSlots = 256;
constexpr int kGraphIntersectionsMax = 30;

// The previous sample of one curve of a drawing pass.
struct GraphSampleSlot {
    int16_t x;
    int16_t y;
    int16_t side;
    int16_t counter;
};

// One tick that may carry a scale number: its value, its column (x) or row
// (y), and the row of the x axis or the column of the y axis.
struct SCALE_POINT_INFO {
    obcd value;
    int pixel;
    int axisPixel;
};

struct GraphFoundPoint {
    obcd x;
    obcd y;
    // 1 a filled dot; 2 a ring (the border of a strict inequality).
    int mark = 1;
    // The point record as it was when stored.
    _COORD_ point{};
    // How the application that stored the point wants it shown: no dotted
    // lines to the axes, only a redraw without label, no mark and no value,
    // the image (owned by that application) in place of the value.
    uint8_t noGuideLines = 0;
    uint8_t redrawOnly = 0;
    uint8_t noMark = 0;
    uint8_t hasImage = 0;
    const KitBitmap* image = nullptr;
    // The row (from 1) of the number table beside the graph that the point
    // was handed to as it was stored; 0 for none. The table moves it with
    // its rows.
    int tableRow = 0;
};

// Where a G-Solve command stands between keys: the typed target of x-Cal,
// the last solution (an error value before the first) and the search origin.
struct GraphSolveState {
    obcd typed{};
    obcd last{};
    obcd origin{};
};

// A G-Solve point as shown, with what its next keys step from, or a
// trace's point (the record's command the trace's): kept over a new layout
// of the application and shown again on it.
struct GraphSolveKept {
    _COORD_ record{};
    GraphSolveState state;
    int inflectionCount = 0;
    int inflectionIndex = -1;
};

class GraphDraw {
public:
    explicit GraphDraw(GraphWindowState* owner);
    ~GraphDraw();
    GraphDraw(const GraphDraw&) = delete;
    GraphDraw& operator=(const GraphDraw&) = delete;

    void SetDefaultColor();
    void InitClient(int fullScreen);
    // Loads, checks and converts the stored view window into engine form:
    // 0 or an error number. out is written only on success; the client
    // fields follow the load from the dot checks on in any case.
    int GetVWin(_ViewWindow& out, int fullScreen);
    // The check and conversion of GetVWin on a window already loaded, so a
    // step that has just read the stored window need not read it again.
    int FitVWin(_ViewWindow loaded, _ViewWindow& out, int fullScreen);
    // Converts an engine-form window to user form in place and stores it.
    int SetVWin(_ViewWindow& w);

    // Pixel to world.
    void Xitoo(obcd& x, int column);
    void Yitoo(obcd& y, int row);
    // World to pixel: 0 or a side code; the output is left alone when the
    // value maps to no integer pixel.
    unsigned Xotoi(int& column, const obcd& x);
    unsigned Yotoi(int& row, const obcd& y);
    unsigned Yotoi(int& row, const obcd& y, const _ViewWindow* w);
    // As Xotoi and Yotoi, inside up to 100 pixels beyond the area (line
    // drawing may start there).
    unsigned Xotoi2(int& column, const obcd& x);
    unsigned Yotoi2(int& row, const obcd& y);
    // Sets v to 0 when its exponent is more than 8 below that of ref.
    static void Hosei0(obcd& v, const obcd& ref);

    uint16_t Set_wStyle();
    static unsigned short GetSketchColor();
    // The pixel at (x, y) of a buffer laid out like a graph layer; white
    // for a point outside the layer.
    static unsigned short GetPointColor(int x, int y, const unsigned char* buffer);

    void DeleteAllGraph();
    void DeleteGraph();
    void PopSellectGraph();
    void ClearIntersectionData();
    // The found-point list (GraphFoundPoints.cpp). Stores a copy of the
    // point: 0 (also when a sequence graph window stores nothing), -1 when
    // not stored (off the plot area, a conics result, or the list full:
    // error 149 shown).
    int PushIntersectionData(const _COORD_& point);
    // Removes entry index, the later entries moving down with their
    // display switches and images; the new count.
    int DeleteIntersectionItem(int index);

    // G-Solve (GraphSolve.cpp). GraphSolve(code) starts a command with the
    // graph selection (its answer); GraphSolve(0) shows the first solution
    // once the graph is chosen: 0, or 2 when it failed (shown) or was
    // cancelled. The key handler answers 0 to stay and 2 to end the mode.
    int GraphSolve(int code);
    int GraphSolve(const KitMessage& m);
    // Shows the formula, the coordinates and the command's name.
    void DispSolve(_COORD_& record, const QDString* text);
    GraphSolveState solveState;
    // The point shown and its stepping state; shows a kept one again on the
    // present layout (false, nothing shown, when its graph is not drawn).
    GraphSolveKept KeepSolve() const;
    bool ReshowSolve(const GraphSolveKept& kept);
    // A trace's point shown again on the present layout, on the kept
    // record's item (a y=f(x) trace at the column nearest its x, taking
    // that column's x; a data plot at the same point; a web with its
    // segments drawn again to the step reached): false, nothing shown,
    // when its graph is not drawn or has no value there.
    bool ReshowTrace(const _COORD_& kept);
    // 1: the window's close removes the results of the command; 0 keeps a
    // finished integral on screen once.
    uint8_t clearResultsOnClose = 1;
    int inflectionCount = 0;
    int inflectionIndex = -1;

    // Integrals (GraphSolveIntegral.cpp): shade and show the integral of an
    // item between the bounds (5 shown, 3 failed and shown), the EXE steps
    // of the root- and intersection-bounded forms.
    int SolveIntegral(int item);
    int SolveIntegralIntersection(int first, int firstElement, int second, int secondElement);
    int DispInteg(obcd& lower, obcd& upper, const QDString& text);
    int DispIntegIntersection(obcd& lower, obcd& upper, const QDString& text1, const QDString& text2);
    int IntegralRootIsct(const obcd& x, int kind);
    // EXE at the upper bound of the trace that picks the bounds of ∫dx or
    // of the volume: the integral (5 shown, 3 failed). A point without a
    // finite y does nothing (0).
    int TraceIntegralExe();
    // The dashed line at x (and the solid one at a fixed first bound).
    void DrawTempVerticalLine(const obcd& x);
    obcd firstBound{};
    obcd integralLower{};
    obcd integralUpper{};
    uint8_t boundsFromEngine = 0;
    uint8_t firstBoundFixed = 0;
    int sectorStep = 0;
    obcd sectorBounds[21]{};
    int sectorCount = 0;
    obcd areaValue{};
    obcd traceFirstBound{};
    // The coordinates beside the current point (GraphIntersectionVariable),
    // or null; shown when the coordinate display is on, outside sequence
    // windows.
    KitThing* intersectionOverlay = nullptr;
    // The picture an application shows beside its points instead of their
    // coordinates (items with GK_IMAGE_OVERLAY), and how it shows it (a
    // non-zero low byte: the picture).
    const KitBitmap* pointImage = nullptr;
    uint16_t pointImageMode = 0;
    void GraphDispIntersectionVariable();
    // The place of a w by h overlay beside the point's cursor (screen
    // pixels), top its top edge as the point's row puts it.
    KitRect OverlayPlace(const _COORD_& point, short w, short h, int top);
    // The window's point picture beside the current point instead of its
    // coordinates; nothing without a picture.
    void GraphDispIntersectionImage();
    // The overlay the current item asks for: none, the picture or the
    // coordinates.
    void GraphDispIntersection();
    void GraphPopIntersectionVariable();
    // A stored found point carries its own coordinate label: the overlay
    // beside the current point hides while it stands on one, and shows
    // again when the point moves off (redrawn where it changes).
    void HideOverlayOnFoundPoint();
    // The dotted guide lines from the axes to the current point
    // (GraphAuxiliaryLine), or null; shown with the axes on, outside
    // sequence windows.
    KitThing* auxiliaryLineH = nullptr;
    KitThing* auxiliaryLineV = nullptr;
    void GraphDispAuxiliaryLine();
    void GraphPopAuxiliaryLine();
    // Removes an overlay of the bitmap window and empties its slot.
    void DestroyOverlay(KitThing*& slot);
    // The guide lines as the current item asks: removed for an item that
    // refuses them, else shown.
    void ShowAuxiliaryLines();
    // The screen ends of the horizontal and the vertical guide line; false
    // when the line has no place.
    bool GetCursorPositionH(int* x1, int* y1, int* x2, int* y2);
    bool GetCursorPositionV(int* x1, int* y1, int* x2, int* y2);
    // The screen row of plot row r (a half-height window shows a band).
    int ScreenRowOf(int r);
    // The area icon beside the value fields of a bounded integral, or null.
    KitThing* areaIcon = nullptr;
    void GraphDispAreaBitmap();
    void GraphPopAreaBitmap();

    // Plot primitives (GraphDrawPlot.cpp). Pixels are graph-area pixels;
    // Plot writes the layer named by plotTarget and, unless plotFlags says
    // off screen only, the screen pixel too.
    void Plot(int x, int y, unsigned short colour);
    // As Plot, but during a strip redraw only inside the strip.
    void Plot2(int x, int y, unsigned short colour);
    // A 3 by 3 block of Plot.
    void Plot3(int x, int y, unsigned short colour);
    // One pixel in a line style; a pixel that repeats the last one in place
    // and colour is skipped, otherwise the pattern counter advances.
    void LineTypeDraw(int x, int y, unsigned style, unsigned short colour);
    // As LineTypeDraw in a drawing bracket; while inequalities are shaded
    // (and no selection blinks) the pixel goes to the graph layer.
    void LineTypeDrawEx(int x, int y, unsigned style, unsigned short colour, int, bool);
    // A line without its start pixel; style 21 draws nothing.
    void LineN(int x1, int y1, int x2, int y2, unsigned short colour, int style);
    // The whole line, start pixel included.
    void Line(int x1, int y1, int x2, int y2, unsigned short colour, int style);
    // Horizontal or vertical lines only (nothing for a slanted one), both
    // ends included, drawn as runs.
    void LineNHV(int x1, int y1, int x2, int y2, unsigned short colour, int style);
    void LineHV(int x1, int y1, int x2, int y2, unsigned short colour, int style) {
        LineNHV(x1, y1, x2, y2, colour, style);
    }
    // Runs from the first to the second coordinate, both included.
    void LineTypeDrawV(int x, int y1, int y2, unsigned style, unsigned short colour);
    void LineTypeDrawH(int x1, int x2, int y, unsigned style, unsigned short colour);
    // One histogram bar between two columns from a row down or up to the
    // row of y = 0; the side codes move ends beyond the area.
    void Histgram(int x1, int y1, int side1, int x2, int side2, unsigned short colour);

    // Curve joins and shading (GraphDrawShade.cpp). item is the place of the
    // item in the draw list; slot 0 holds the current sample.
    void LineNEx(int x1, int y1, int x2, int y2, int item, unsigned short colour, int style, bool noFill);
    void YConnect(int item, int prevSlot, int style, unsigned short colour, bool noFill, int count);
    void XConnect(int item, int prevSlot, int style, unsigned short colour, int count);
    void GraphPlotNuri(int x, int y, int side, int item, unsigned short colour);
    void PlotInequaY(int x, int y, int side, int item, unsigned short colour);
    void PlotInequaX(int x, int y, int side, int item, unsigned short colour);
    // Shared body of the two: vertical for a y inequality.
    void PlotInequa(int x, int y, int side, int item, unsigned short colour, bool vertical);
    void InequaFlagSet(int item);
    // Counts the curves of the draw list into total: 0, a conversion or
    // evaluation error, 9 for a parametric list pair of unequal lengths,
    // or 2 when they would take more than 255 sample slots.
    int ListGraph(int& total);

    // Grid, axes, ticks, scale numbers and labels (GraphDrawAxis.cpp), drawn
    // off screen into the axes layer.
    struct OriginPosition {
        int column = 0;
        int row = 0;
        unsigned xSide = 0;
        unsigned ySide = 0;
    };
    // Clears the layers and draws the axes; curves drawn afterwards in the
    // default styles are 3 pixels wide.
    int SetScreen();
    int DrawAxis();
    void DrawOXYLabel();
    bool DrawYLabel(KitPoint* p);
    bool DrawXLabel(KitPoint yLabel);
    bool DrawOLabel();
    void DrawLabelBitmap(KitPoint* p, const char* const* cells, int width, int height);
    OriginPosition GetOriginPosition(int full);
    // The origin as the window shows it, for the labels: the layers hold
    // the full height, of which the half-height window shows a band; there
    // the row counts from the band's top, and an origin off the band lies
    // above or below it.
    OriginPosition ShownOriginPosition();
    // False when the "x" label at x would overlap the "y" label at y.
    static bool CheckCrushToYLabel(KitPoint x, KitPoint y);
    int ScalePlotX_sub(unsigned ySide, const obcd& x0, int axisRow, bool draw, std::vector<SCALE_POINT_INFO>* out);
    int ScalePlotY_sub(unsigned xSide, int axisColumn, bool draw, std::vector<SCALE_POINT_INFO>* out);
    // Ticks, lines of the decades and their minor values, and the numbered
    // points of a logarithmic axis; the count of numbered points (0 when
    // the axis takes no numbers).
    int ScalePlotLog(bool xAxis, std::vector<SCALE_POINT_INFO>* out);
    // The axis spans at most one decade.
    bool CheckOneSectionX();
    bool CheckOneSectionY();
    void DrawThickXAxis(unsigned ySide, int row);
    void DrawThickYAxis(unsigned xSide, int column);
    void DrawAxisNumber(const std::vector<SCALE_POINT_INFO>& x, const std::vector<SCALE_POINT_INFO>& y);
    // The edge-value style of numbers (GraphDrawAxisEdge.cpp): with numbered
    // axes, the axes layer shows only the window's four limits at the edges,
    // clear of the graph controller's buttons.
    void DrawAxisNumber();
    void DrawAxisLabel(const char* text, KitPoint p);
    // Where the axes layer shows scale numbers (layer pixels): the
    // coordinates beside the current point keep off them.
    std::vector<KitRect> scaleNumberBoxes;
    // Where it shows the labels x, y and O (layer pixels): the coordinates
    // keep off them too.
    std::vector<KitRect> axisLabelBoxes;
    // How far a prompt whose text lies in box (screen pixels) moves up (< 0)
    // or down to the nearest place where it covers no scale number, staying
    // on the graph and not below row lowest; 0 when it is clear already or
    // there is no such place.
    int ShiftClearOfScaleNumbers(const KitRect& box, int lowest);
    // Where a prompt in r shows a text height pixels high between columns
    // left and right: the text stands in the middle of r's height less the
    // shadow, with a pixel around it and one more below for the shadow.
    static KitRect PromptTextBox(const KitRect& r, int left, int right, int height);
    // p moved so that a text of the size keeps off the controller's buttons.
    KitPoint check_the_position(KitPoint p, int width, int height);
    // A limit as text: its integer part (15 digits below 1000, else one
    // significant digit), or two digits of its own between -1 and 1.
    static std::string convert(const obcd& v);
    static int convert2(const obcd& v);
    // The zone of the "O" label: its columns and its rows.
    void GetOriginStringPositionHorizontal(int& left, int& right);
    void GetOriginStringPositionVertical(int& top, int& bottom);
    // Where DrawXLabel and DrawYLabel put their labels; false when the "y"
    // label has no place.
    bool YLabelPosition(KitPoint& p);
    KitPoint XLabelPosition(KitPoint yLabel);
    int XLabel_XPosition();
    int XLabel_YPosition();
    int YLabel_XPosition();
    int YLabel_YPosition();
    // The grid is drawn only when it is not too dense.
    bool CheckDrawGrid();
    // A finite non-integer to its ceiling (up) or its integer part.
    static void GetIntegOBCD(obcd* v, int up);
    // A pleasant tick spacing for span with fewer than maxCount ticks.
    static obcd GetScale(const obcd& span, int maxCount);
    void SetScalePleasantly();
    // Rows between the full-height layer and the band a half-frame window
    // shows (108 upright).
    static int BandOffset();

    // View changes (GraphDrawViewChange.cpp). GraphCls clears and redraws:
    // 0, or 1 after a failure (shown, or put into outError).
    int GraphCls(int prepare, int showErrors, int* outError);
    // Zooms to a rectangle of client pixels (corners normalised in place):
    // 0 for an empty rectangle, 1 after a range error.
    int BoxZoom(KitRect& r);
    // Widens (factor above 1) or narrows the window about its centre.
    int Zoom(const obcd& kx, const obcd& ky);
    // The Zoom menu's fixed changes (3039-3051, and 3203 for the
    // distribution graphs): 0 when done or nothing to do (no saved window),
    // 1 after "Invalid Range Value", else the redraw's answer.
    int Zoom(int code);
    // The "Initialize", "Quick Trig" and "Quick Standard" windows with the
    // t range of the angle unit, stored without a redraw.
    void InitRange();
    void TrigRange();
    void StdRange();
    // The hand under the pen while the graph is dragged, centred on p; made
    // on first use, removed by GraphPopPanCursor.
    void GraphDispPanCursor(KitPoint p);
    void GraphPopPanCursor();
    // Modify mode (GraphDrawModify.cpp). Parameter stepping: the start
    // (0 started, 2 refused, 3 the first drawing failed) and one key (0 go
    // on, 2 end the mode). Constant editing: the start (0, 2 nothing to
    // edit or a bad window, 3 the preview failed) and one key (0, 2 Esc, 3
    // an error shown and every item deleted). The redraw after a slider
    // change: 0 or 2 (screen cleared); without a window kind 0 or 3.
    int Modify(int windowKind, bool firstOnly);
    int Modify(const KitMessage& key, int windowKind);
    int Modify2();
    int Modify2(const KitMessage& key);
    int ModifySlider(int windowKind);
    int ModifySlider();
    void SetAxisNumberOverride(int value);
    // Zooms in by the factors about the world value under a pixel.
    int Scaling(obcd kx, obcd ky, KitPoint point, int keepPrevious);
    // Moves the view by pixels (positive: larger x, larger y): 0 or the
    // range error; the redraw's error with redraw.
    int Pan(int16_t dx, int16_t dy, int redraw);
    // 0, 84 (a value out of range) or 81 (a dot not positive, no step).
    int RangeCheck(const _ViewWindow& w);
    int ClearScreen();
    void DeleteCoordBox();
    // The float as printed with six decimals, read as a real.
    static int FloatToObcd(obcd& out, float v);
    static int RatioConvert(obcd& outX, obcd& outY, float x, float y);

    // The leading cursor and the cursor mark (GraphDrawCursor.cpp).
    KitRect GraphDispLeadingCursor(int column, int row, unsigned short colour);
    void GraphPopLeadingCursor();
    void DrawCursor(int column, int row, unsigned short colour);
    void DrawCursorSub(int x, int y, unsigned short colour);
    void Box(int x1, int y1, int x2, int y2, unsigned short colour, int filled);

    // The point pool (block of the owner's bitmap window). A null pointPool
    // is initialised first by the operations that take records.
    void InitGraphAlloc();
    // The pool block of the owner's bitmap window and one past its last
    // record; null without a bitmap window.
    _GRAPHPOINT* GetGraphAllocBegin() const;
    const _GRAPHPOINT* GetGraphAllocEnd() const;
    _GRAPHPOINT* GraphAlloc(int n);
    long GetGraphFreeSize();
    int AddGraphPoint(GRAPHPOINT_INFO& header, int x, int y, int outFlags, int lineStyle);
    int SetGraphPoint(GRAPHPOINT_INFO& header, int x, int y, int outFlags, unsigned* index);
    int AddGraphPointTerminate(GRAPHPOINT_INFO& header);

    // Appends an item; the engine owns it from here on: an item beyond the
    // 32 the list holds is deleted at once. The count before the call, or
    // -1 when the item was refused.
    int AddGraph(GraphFunction* item);
    void SetLoopColor();
    // Items the command of the point record can work on.
    int GetEffectiveExp();

    // Drawing passes (GraphDrawCurves.cpp, GraphDrawSimul.cpp): one curve,
    // or all curves of a kind at once; element is 1-based (0 or 1 for the
    // first); mask leaves out the items whose kind flags meet it.
    int GraphDrawSingleY(int index, int element, uint16_t colour);
    int GraphDrawSingleX(int index, int element, uint16_t colour);
    int GraphDrawSingleT0(int index, int element, uint16_t colour);
    int GraphDrawSimulY(int, unsigned mask);
    int GraphDrawSimulX(unsigned mask);
    int GraphDrawSimulT0(unsigned mask);
    // The drawing entry (GraphDrawMain.cpp): the whole draw list in order,
    // or simultaneously; the first error.
    int GraphDrawMain();
    int GraphDrawSimulPlot();
    int GraphDrawSimulShade();
    // The tθ range widened to the table's range (E4 2C, E4 2D).
    void WidenToTableRange(_ViewWindow& w);
    // Data plots and shade items (GraphDataPlot.cpp).
    int GraphDrawSinglePlot(int index, uint16_t colour);
    int GraphDrawShade(int index, uint16_t colour, bool outlines, int boundaryStyle);
    void GraphNuriPre(int index);
    // Formula display and statistics marks (GraphFormulaDisplay.cpp,
    // GraphStatMarks.cpp).
    void ShikiDisp(int index);
    void ShikiDisp(int index, int raw);
    void DeleteShiki();
    void SetListColor(int index, int element);
    void PlotPlot(int x, int y, int mark, uint16_t colour);
    int DrawMedBox(int index);
    // Draw-list loading and pixel queries (GraphDrawDrop.cpp): a graph
    // given as text (1 when it does not convert or draw); the colour
    // number of a pixel of the graph, -2 outside it.
    int DrawDropGraph(const QDString& text, unsigned kind, int temporary, uint16_t colour);
    // The checked functions of the current sheet (GraphDrawLoad.cpp):
    // appended to the list, or loaded in its place and drawn (0, 1 after
    // "No Item(s) Checked", or the redraw's error).
    void AddAllMCSGraphs();
    int MCSGraphDraw();
    // The statistics graphs of a draw command: the message's data is the
    // command (3091, or 3093 to add the checked functions), its pointer an
    // array of 10 StatGraphData pointers from new[], which this takes over
    // (descriptions that are off are deleted, the array freed). 0, 1 after
    // "No Stat Graphs Selected" or "No Item(s) Checked", or the redraw's
    // error.
    int StatDraw(const KitMessage& m);
    // The table window's points: the checked functions of the table's graph
    // type become table plots (tableFlag: drawn with their curves; wide:
    // the table holds derivative columns). 0, 1 after "Domain" (no table)
    // or "No Item(s) Checked", or the redraw's error.
    int TablePlot(int tableFlag, bool wide);
    // The terms of the selected sequences from the recursion table; a web
    // plot draws the recursions as curves with the line y = x. 0, 1 after
    // "Domain" or "No Sequences Selected", or the redraw's error.
    int RecursionPlot(int columnsPerTerm, int sum, int join, int web);
    int PixelTest(int column, int row);
    int PlotTest(const obcd& x, const obcd& y);

    // The coordinate box of the current point (GraphCoordBox.cpp): the
    // fields the record's display type needs, and their labels and values.
    void SetCoordBox(_COORD_& record);
    // Moves the value fields that exist to their places on the bitmap
    // window as it now is (after the window was resized).
    void PlaceCoordBox();
    void DispCoord4(_COORD_& record);
    // Shows label and value in value field slot (0-3) when it exists; a
    // field of the upper row keeps its text clear of the scale numbers:
    // the text as shown where it stays (shown), else the widest of its
    // digits, so that a stepped value keeps its place.
    void ShowCoordField(int slot, const char* label, const obcd& value, unsigned short digits, bool shown = false);
    void DispCoord(obcd& x, obcd& y);
    // A value with its label in the first (lower-left) value field.
    void DispFirstValue(const char* label, const obcd& value);
    // Fills the record from the table matrix for table-plot item index at
    // table row row (from 1): derivatives and, for parametric and polar
    // items, the parameter and radius. The last read's answer.
    int TablePlotData(_COORD_& record, int index, int row);

    // The trace cursor, the selection marker and the blinking marker of a
    // selection (GraphDrawTraceCursor.cpp). A point off the plot area parks
    // the cursor where it shows nothing.
    void GraphDispCursor(int style);
    void GraphPopCursor(bool deleteBox);
    void GraphDispSellectCursor();
    void BlinkSellectGraph(int* pairs);
    // Removes the blinking marker and clears the highlight.
    void PopBlinkMarker();
    // Composes the graph again inside a screen rectangle only.
    void RedrawScreenArea(const KitRect& r);
    // Moves a point overlay and composes the plot again under its old and
    // new place.
    void MoveOverlay(KitThing* overlay, const KitRect& r);
    // Recomputes the plot points of every item without drawing, when a
    // trace scroll left only the new strip's points.
    void RefreshPlotPoints();

    // Graph selection (GraphSelect.cpp): which items the record's command
    // admits, stepping between them and choosing one or two. Answers 0 stay,
    // 1 nothing to choose, 2 cancelled or an error shown, 5 chosen.
    int ShikiSellect();
    int ShikiSellect(const KitMessage& m);
    int ChangeShiki(short key);
    int ChangeShikiSub(short key);
    int GetStartPoint(int& column, int& row, int& flags, int index, int element);
    void ShikiSellectType(unsigned& accept, unsigned& reject);
    int GetShikiNo(int& index, int& element);
    void DispSolveType(int code);

    // Trace (GraphTrace.cpp). Answers 0 stay, 2 end, 3 end and redraw, 5
    // a bound step finished, 7 the item changed kind, or an error number.
    int Trace(int code, int index, bool newRecord, bool reportErrors);
    int Trace(const KitMessage& m, bool reportErrors);
    int TraceY(bool reportErrors);
    int TraceX();
    int TraceT0();
    int TraceY(const KitMessage& m, bool reportErrors);
    int TraceX(const KitMessage& m);
    int TraceT0(const KitMessage& m);
    // Shifts the view by one 24-pixel strip when a y=f(x) trace runs off
    // the plot area: 0, or 3 after a failure that cleared the items.
    int TraceScroll(int& column, unsigned short key);
    bool TraceScrollCheck();
    int T0toStep(obcd& t);
    void GetTracePointT0(obcd* t, obcd& low, obcd& high);
    // 0x3000 when value lies outside the traced item's variable range.
    int TraceHanniSitei(obcd& value);
    // The error rule of trace: silent for the redisplay key, else shown.
    int ErrWinAC(int error, short key);
    void DrawTempVerticalLine(int column);
    // Sketch lines (GraphSketchLines.cpp). Tangent and Normal (3022, 3023)
    // start a trace whose EXE draws the line; Inverse (3024) lets the user
    // pick a graph. Answers as Trace, or as ShikiSellect for Inverse.
    int Sketch(int code, bool newRecord, bool reportErrors);
    // The tangent or normal at the record's point drawn as a line item in
    // the sketch colour, its equation shown by set-up flag 26 (with 2 the
    // equation waits for a second call, the record's step flag set
    // between). stop is 1 when the point or both slopes are not finite:
    // nothing is drawn ("No Solution" unless silent).
    int TangentDraw(_COORD_& record, int& stop);
    // The line of TangentDraw previewed in the first marker layer; the
    // record's step is left as it was.
    int PreTangentDraw(_COORD_& record);
    // The graph picked for Inverse (the record's first item) mirrored in
    // y = x, by set-up flag 26 as TangentDraw.
    int InverseDraw();
    // Trace of data plots point by point and of a sequence's web
    // (GraphTracePlot.cpp). Answers as Trace.
    int TracePlot();
    int TracePlot(const KitMessage& m);
    int TraceWeb();
    int TraceWeb(const KitMessage& m);
    // The next segment of the web: to the curve, then to the line y = x.
    int TraceWebCalc();
    // EXE in a trace (GraphTraceExe.cpp): confirms the point for the
    // running command (a stored point, a fixed bound) and tells the table
    // window beside. Answers as Trace.
    int TraceExe(bool reportErrors);
    // Hands value (x, y or the parameter by the item's kind) to the table
    // window beside the graph window, if there is one.
    int ExeGtoT(obcd& value, unsigned flags);
    // Appends the point to the found points unless its item keeps none or
    // it lies off the plot area: 0, or 149 (shown) when the list is full.
    int StoreTracePoint(const _COORD_& point);
    // The derivative at x of the difference of the two picked items.
    int CalcDerivativeG(obcd& out, obcd& x, unsigned char* flat1, unsigned char* flat2);

    // The items and elements of the selection: first pair, second pair.
    int selectionPairs[4] = {};
    // Trace step in world units; 0 steps 2 pixels.
    obcd tracePitch{};
    // A start point given by the caller of a trace, instead of the middle.
    uint8_t hasStartPoint = 0;
    obcd startPoint[2]{};
    // The record as a parametric or polar trace left it.
    _COORD_ traceT0Copy{};
    // Set while a trace scrolls the view.
    uint8_t traceScrolling = 0;
    // The x last typed during a y=f(x) trace whose window stands beside
    // the interactive derivative application; undefined while the value
    // input is open.
    obcd typedX{};
    // A trace scroll left the plot points of the items to the new strip.
    uint8_t plotPointsStale = 0;
    obcd lowerBoundLine{};

    // The owner's bitmap window, or null.
    GraphBitmapWindow* BitmapWindow() const;
    // Whether the owner shows the graph on the whole frame.
    bool OwnerFullScreen() const;

    int axesDrawn = 1;
    int axisNumberOverride = 0;
    _ViewWindow viewWindow{};
    uint16_t style = 0;
    GraphWindowState* owner = nullptr;
    _COORD_* coordRecord = nullptr;
    int count = 0;
    GraphFunction** items = nullptr;
    obcd traceValue{};
    // The found point stored with the value handed to the table (an index
    // of the list), -1 for none; the table reads both when the link
    // message arrives.
    int traceFoundPoint = -1;
    uint16_t angleUnit = 0;
    int plotTarget = 0;
    void* traceItem = nullptr;
    obcd traceScroll[3]{};
    QDString conicsText;
    uint8_t conicsFirst = 1;
    int16_t clientRight = 0;
    int16_t clientBottom = 0;
    int16_t clientWidth = 0;
    int16_t clientHeight = 0;
    int16_t clientLeft = 0;
    int16_t clientTop = 0;
    uint16_t plotFlags = 0;
    int inequalityMode = 0;
    GraphSampleSlot* sampleSlots = nullptr;
    int patternCounter = 0;
    _GRAPHPOINT* pointPool = nullptr;
    uint8_t selectRedraw = 0;
    uint8_t silentPass = 0;
    uint16_t colours[100] = {};
    int integralCommand = 0;
    uint8_t xNumbersOff = 0;
    uint8_t yNumbersOff = 0;
    int16_t lastPixelX = -1;
    int16_t lastPixelY = -1;
    uint8_t removeCoordBox = 1;
    uint8_t tangentMode = 0;
    uint8_t stripEndReached = 0;
    uint8_t keepFormula = 0;
    int16_t lastPixelColour = -1;
    GraphFoundPoint intersectionData[kGraphIntersectionsMax]{};
    int intersectionCount = 0;
    uint8_t thickLines = 0;
    QDString formulaText;
    unsigned char* formulaBuffer = nullptr;
    unsigned char* formulaBuffer2 = nullptr;
    uint16_t loopColour = 0x633F;
    uint8_t labelsAllowed = 1;
    int zoomState = 0;
    int selectedItem = 0;
    uint8_t blinkActive = 0;
    uint8_t quietDrop = 0;
    // 0 keeps the second marker layer under a derivative application's
    // tangent preview (3230, 3231), which then adds to what it shows.
    uint8_t clearSecondLayer = 1;
    uint8_t swapPrompts = 0;
    uint8_t formulaEnabled = 1;
    KitRect leadingCursorRect{0, 0, 0, 0};
    int traceIndex = 0;
    obcd traceResult{};
    uint8_t drawOtherItems = 1;

    GraphPanCursor* panCursor = nullptr;
    // The values of the two modify variables while parameter stepping runs,
    // the item constant editing works on, and who is told each value drawn.
    obcd modifyValues[2]{};
    int modifyItem = -1;
    void (*modifyObserver)(const obcd& value) = nullptr;

private:
    // Collects the extent of the drawn graphs into w (Zoom Auto): 0 or the
    // drawing pass's error.
    int AutoRangePass(_ViewWindow& w);
    // The redraw of a modify step (coordinate fields kept): 0, or 2 after
    // the error was shown and the screen cleared.
    int ModifyRedraw(int windowKind, bool withSlider);
    // Draws text as the preview of constant editing into the second marker
    // layer: 0, or 3 after the error was shown and every item deleted.
    int ModifyPreview(const QDString& text, unsigned kind, int element, uint16_t colour);
    // The lower coordinate fields, made when absent.
    void EnsureBottomFields();
    // Keeps the engine's window as the previous window of zoom.
    void KeepPrevious();
    void DrawGrid();
    void DrawLogGrid(bool xLog, bool yLog);
    std::vector<int> GridPixels(bool xAxis, bool log);
    void VerticalTick(int x, int top, int bottom);
    // The screen row of the bitmap window that shows graph row y.
    int ScreenRowOffset() const;
    // A block of n by n Plot calls centred on the pixel.
    void Block(int x, int y, int n, unsigned short colour);
    // The per-pixel rules of the parity and overlap styles; false when the
    // style has none (the caller draws it as its default).
    bool PatternPixel(int x, int y, unsigned style, unsigned short colour);
    // The colour an overlap style draws at the pixel (recording it in the
    // overlap layers), or -1 for nothing.
    int OverlapColour(int x, int y, unsigned style, unsigned short colour);
    // Common part of the world-to-pixel mappings: n pixels from min, or a
    // side code when n is no number (notANumber) or no 32-bit integer.
    static unsigned PixelSteps(const obcd& value, const obcd& min, const obcd& dot, bool log, unsigned notANumber,
                               unsigned positive, unsigned negative, int& n);
};

// Draws the picture variable into the bitmap at (0, 0) with the raster
// mode; false when there is no such picture.
bool ReadIntoBitmap(KitThing* window, KitBitmap* target, const char* name, const char* folder, unsigned char mode);

// False for the control keys (EXE, clear, the cursor keys and the like),
// true for the keys that may start typing a value.
bool IsDrawableKey(short key);
