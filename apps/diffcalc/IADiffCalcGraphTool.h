// The graph module's drawing tool. It draws nothing itself: it hands the
// graph engine what the application shows (f, its derivatives, the secant,
// the predicted and regression functions as y=f(x) items; the points D, E
// and the plotted derivative points as entries of the engine's point list;
// the trace cursor) and draws the rise/run legs into an overlay layer of
// the graph's bitmap window.
//
// Every operation first checks that an engine is attached and that the
// index it is given names an existing item, entry or trace point; anything
// else changes nothing (-1 where a code is answered). The point operations
// may therefore be called before the first draw has made the trace point
// or both entries.
#pragma once

#include <cstdint>

#include "core/KitBitmap.h"
#include "core/QDString.h"
#include "numbers/obcd.h"

class GraphBitmapWindow;
class GraphDraw;
class GraphFunction;
struct _COORD_;

// One point of the tangent exercise (D or E).
struct TS_IADC_TANGENT_PLOT_INFO {
    obcd x{};
    obcd y{};
    int32_t px = 0;
    int32_t py = 0;
    uint32_t status = 0;
    KitBitmap label{};
};

class IADiffCalcGraphTool {
public:
    // The item kinds and colours of the layers.
    static constexpr unsigned kLayerKind = 0x108;
    static constexpr uint16_t kFunctionColour = 0x633F;
    static constexpr uint16_t kSecantColour = 0xFD40;
    static constexpr uint16_t kDeterminedColour = 0xF986;
    static constexpr uint16_t kRegressionColour = 0xFD40;
    static constexpr uint16_t kDifferential1Colour = 0xF986;
    static constexpr uint16_t kDifferential2Colour = 0xF99B;
    // Trace kinds of the derivative application's points and cursor.
    static constexpr int kPlotKind = 3008;
    static constexpr int kCursorKind = 3230;
    // Keys of a cursor step.
    static constexpr short kKeyLeft = 608;
    static constexpr short kKeyRight = 609;

    IADiffCalcGraphTool() = default;
    virtual ~IADiffCalcGraphTool() = default;
    IADiffCalcGraphTool(const IADiffCalcGraphTool&) = delete;
    IADiffCalcGraphTool& operator=(const IADiffCalcGraphTool&) = delete;

    void SetGraphDraw(GraphDraw* engine) { graphDraw = engine; }
    // Also selects the second overlay as the layer drawn into.
    void SetGraphBitmapWindow(GraphBitmapWindow* window);
    GraphDraw* GetGraphDraw() const { return graphDraw; }
    // 0: the modify overlay; otherwise the second overlay. Answers -1.
    int SetBitmapLayer(int n);
    KitBitmap* Layer() const { return layer; }
    // The trace cursor steps two pixels of the stored view window.
    void SetGraphPitch();
    void EnableModifyBitmap(bool on);
    // Empties the selected layer (every pixel 0xFFFF), within the size the
    // layer was made with.
    void ClearModifyBitmap();
    void InitClient(int full);

    // Layers; see the table in the README. 0 or -1 (or the conversion's
    // error for the derivative layers).
    int AddGraphOrignal(int number);
    int AddGraphSecant(int number);
    int AddGraphDetermined();
    int AddGraphRegression();
    int AddGraphDifferential1();
    int AddGraphDifferential2();
    void DeleteAllGraph();
    int DrawGraphs(int prepare, int showErrors, int* out);
    int ReDrawGraphs(bool clearAll);
    void HiddenGraph(int i, bool hide);
    void ChangeGraph(int i, const QDString& text);
    bool CheckRegisteredFormula(int i) const;
    int AddGraphTangent(int kind, unsigned itemBits, unsigned short optionBits);
    // The tangent at the second entry (E).
    int AddGraphTangentLine(int);

    // Entries of the engine's point list.
    int AddPlot(int item, obcd* x, obcd* y, int* px, int* py, bool guides, bool label, bool hidden);
    int AddPlot(int item, obcd* x, obcd* y, int* px, int* py, const KitBitmap* marker, bool markerOn, bool guides,
                bool label, bool hidden);
    void SetPlotHidden(int item, int i, bool hidden);
    void SetShowPlot(int item, int i, bool show);
    int PlotUpdate(int item, int i, TS_IADC_TANGENT_PLOT_INFO* p);
    int GetPlot(int item, int i, TS_IADC_TANGENT_PLOT_INFO* p) const;
    int GetCursorPlot(int item, int i, TS_IADC_TANGENT_PLOT_INFO* p);
    int SetCursorPlot(int item, int i, TS_IADC_TANGENT_PLOT_INFO* out, const TS_IADC_TANGENT_PLOT_INFO* in);
    void DrawPlot();
    int DelPlot(int i);
    int PlotCount() const;

    // The trace cursor.
    int AddCursor(int item, obcd x, obcd y, bool guides, bool showCoordinates, bool picture);
    int MoveCursor(obcd x, obcd y);
    int MoveCursor(TS_IADC_TANGENT_PLOT_INFO* p);
    // Where one step of the key would take the cursor: the evaluation's
    // code, -1 when the step leaves the view window (or there is no
    // cursor).
    int GetMoveCursorPosition(short key, obcd* x, obcd* y, int* px, int* py);
    // Brings D and E (the first two entries) back into the view window:
    // 1 D moved, 2 E moved, 3 both, 0 none.
    int OffScreenForTangent(int which);
    int AuxiliaryLine(obcd x1, obcd y1, obcd x2, obcd y2, int fullScreen, unsigned short colour, short width,
                      int draw);

private:
    int AddLayer(const char* text, int number, uint16_t colour);
    bool HasPlot(int i) const;
    _COORD_* Cursor() const;
    GraphFunction* Item(int i) const;
    void FillLayer(KitBitmap* bitmap);
    // y = f(x) of item 0 (list element selector element); undefined on
    // failure.
    obcd ValueOf(const obcd& x, int element);
    void MovePlotToColumn(int i, int column, int element);
    int LegShift(int fullScreen) const;
    void AuxiliaryLineX(const obcd& x1, const obcd& x2, const obcd& y2, int shift, unsigned short colour, short width);
    void AuxiliaryLineY(const obcd& x1, const obcd& y1, const obcd& y2, int shift, unsigned short colour, short width);
    void DrawLeg(int x1, int y1, int x2, int y2, unsigned short colour, short width);

    GraphDraw* graphDraw = nullptr;
    GraphBitmapWindow* bitmapWindow = nullptr;
    KitBitmap* layer = nullptr;
};
