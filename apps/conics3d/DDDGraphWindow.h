// The 3D graph window (module type 207): draws the selected surfaces of the
// current 3D sheet as shaded meshes of flat faces into the off-screen
// picture of its graph bitmap window, with axes or a box and their labels,
// and turns, zooms, traces and evaluates them. Evaluation runs only when a
// drawing starts; turning and zooming project, sort and fill the stored
// points again. Every interaction ends in CloseEvent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "apps/conics3d/DDDGraphMesh.h"
#include "apps/graph-app/ViewWindowDialog3D.h"
#include "core/QDString.h"
#include "toolkit/widgets/QDModuleWindow.h"

class GraphBitmapWindow;
class OBCDPrompt;
class QDMainFrame;
class QDResizableLineEdit;
class DDDCursor;
class KitProgressWindow;

// Services the window calls that tests and benchmarks replace: the
// evaluator of one component at (u, v), the clock and sleep of the
// animated rotation, and whether memory for a point or face table of so
// many bytes can be had (false: as if the allocation failed).
struct DDDGraphHooks {
    int (*calc3d)(const unsigned char* flat, const char* name1, const char* name2, obcd* u, obcd* v,
                  int exact) = nullptr;
    int64_t (*tick)() = nullptr;
    void (*sleep)(unsigned ms) = nullptr;
    bool (*tableMemory)(size_t bytes) = nullptr;
};
DDDGraphHooks& dddGraphHooks();

// One function being drawn.
struct DDDFunction {
    // Intermediate code of the z (or Xst), Yst and Zst components.
    std::string first, second, third;
    std::string label;  // "z1=..." or "Xst2=...", "z=..." for a dropped one
    int kind = 0;       // 3124 parametric, else 0
    uint16_t fill = 0x633F, line = 0;
    int xgrid = 0, ygrid = 0;
    size_t offset = 0;  // first point in the point table
};

// The progress window of a drawing: shown from the first function's
// evaluation until the last one is drawn or the drawing fails.
class DDDDrawProgress {
public:
    explicit DDDDrawProgress(KitThing* owner);
    ~DDDDrawProgress();
    DDDDrawProgress(const DDDDrawProgress&) = delete;
    DDDDrawProgress& operator=(const DDDDrawProgress&) = delete;
    void Update(int percent);
    bool Shown() const { return window != nullptr; }

private:
    KitProgressWindow* window = nullptr;
};

// Answers the value dialog of trace and z-Cal in place of the user when
// set (tests): 1002 with p and q, or another button.
extern int (*gDDDValueDialog)(short firstKey, bool parametric, obcd& p, obcd& q);

// Answers the sketch text's input in place of the user when set (tests):
// 1002 with buffer filled.
extern int (*gDDDSketchTextDialog)(char* buffer, int maxLength);

// The remembered initial view (View-Init and new windows).
extern int gb_theta;
extern int gb_fai;

class DDDGraphWindow : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 207;
    static constexpr short kFormulaHeight = 23;
    enum : int { ModeNormal = 0, ModeTrace = 5, ModeSketchWait = 16, ModeSketchPlace = 17, ModeZCal = 31 };

    DDDGraphWindow(const KitRect& rect, QDMainFrame* frame);
    ~DDDGraphWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    // The client area, then the plotting clip and projection centre from
    // the virtual screen size.
    void InitClient() override;
    void OnGetFocus() override;
    void OnLoseFocus() override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    // Drawing (DDDGraphDraw.cpp). Draw3D draws the current function; 0, or
    // 1 after its error was shown.
    int Draw3D();
    int DrawMain(int* progressPercentBase = nullptr);
    int Z(obcd& result, const obcd& u, const obcd& v, int d, int component, bool chain);
    void DispGraph();
    void ClearScreen();
    void CycleAxisAndLabels();
    // Reloads the selected functions of the current sheet and draws them
    // (commands 3014, 3101, 3121; 0 from a program). 0 when drawn, 49 when
    // nothing is selected (shown for 3101 only), 1 after a shown error.
    int Redraw3D(unsigned short command);
    // Forgets the drawing: points, functions, formula line and picture.
    void ClearDrawing();
    static uint16_t SetLoopColor(uint16_t& colour);

    // Commands, keys and pen (DDDGraphWindow.cpp).
    void CloseEvent();
    void UpdateViewWindow();
    static int NormalizeDegreeAngle(int& a);
    static int NormalizeDegreeAngle2(int& a);
    void Rotate(unsigned short id);
    bool FunctionShown() const;
    void SetView(int phi, int theta);
    void Zoom(int step);
    void ClearAllCommand();
    int DropText(const QDString& text);
    // The store and recall of the picture (3087, 3088); 0 or the error.
    int StorePicture(const char* folder, const char* name);
    int RecallPicture(const char* folder, const char* name);
    // The store (true) or recall dialog, then the picture.
    void PictureCommand(bool store);
    // Asks for the sketch text; true with sketchText set.
    bool AskSketchText();

    // Trace, z-Cal and the coordinate box (DDDGraphTrace.cpp).
    int Trace();
    int Trace(const KitMessage& m);
    int Z_Cal(const obcd& p, const obcd& q);
    void SetCoordBox();
    void DeleteCoordBox();
    void GraphPopCursor();
    void GraphDispCursor();
    void AddPrompt(const char* text);
    static KitRect GetCoordRectangle(int slot, const KitRect& window, int full);
    // The value dialog of trace and z-Cal; 1002 with p and q set.
    int ValueDialog(short firstKey, obcd& p, obcd& q);

    // The picture the faces are drawn into, (W - 9) by (H - 127) pixels.
    unsigned char* Pixels() const;
    int PictureWidth() const;
    int PictureHeight() const;
    uint16_t PicturePixel(int x, int y) const;

    GraphBitmapWindow* bitmapWindow = nullptr;
    QDResizableLineEdit* formulaLine = nullptr;
    OBCDPrompt* prompts[6] = {};
    DDDCursor* cursor = nullptr;
    std::unique_ptr<DDDDrawProgress> drawProgress;
    std::vector<DDDFunction> functions;
    int current = 0;
    int phi = 70, theta = 20;
    int dropMode = 1;
    unsigned char displayFlags = 0;  // 4: the coordinate box is shown
    int mode = ModeNormal;
    KitPoint lastPen{0, 0};
    int zoom = 32;
    int xgrid = 0, ygrid = 0;
    _ViewWindow3D view{};
    std::vector<DDDPoint> points;
    int16_t box[6] = {};  // xlo, xhi, ylo, yhi, zlo, zhi in scaled units
    std::string sketchText;
    int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    int centreX = 0, centreY = 0;
    uint16_t dropColour = 0x633F;
    int clearOnShow = 1;
    int tall = 0;
    // The faces of the last DispGraph, in drawing order.
    int faceCount = 0;

    // The point record under trace and z-Cal.
    struct Coord {
        obcd s{}, t{}, step1{}, step2{}, xc{}, yc{}, zc{};
        int sx = 0, sy = 0, hidden = 0, row = 0, column = 0;
    };
    std::unique_ptr<Coord> coord;

    // Shows text in the formula line under the graph.
    void SetFormula(const std::string& text);
    // The point of function k at row r, column c.
    const DDDPoint* PointAt(int k, int r, int c) const;

private:
    unsigned short OnKey(const KitMessage& m);
    unsigned short OnMouse(const KitMessage& m);
    // The pen turns the view: a drag's steps change the angles theta and
    // phi, and the graph is drawn again.
    void DoVirtualTrackball(const KitMessage& m);
    void SketchTextCommand();
    void RedrawCheck();
    // Trace helpers.
    int GridPoint(int i, int j);
    void DispCoord3();
    bool Lower(int which, obcd& lo, obcd& hi) const;
    void WritePoint(const char* name, const obcd& value);
};

// The 3D graph window of the running frame, or null.
DDDGraphWindow* FindDDDGraphWindow();
