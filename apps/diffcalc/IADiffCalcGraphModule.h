// The graph beside the Tangent, Deriv and D Trace tabs' modules (type
// 255): the graph application's window with the application's own layers
// drawn through its graph tool. Its kind (the tab that opened it: 1
// tangent, 2 derivative, 3 derivative trace, any other a plain graph
// window) installs a set of handlers at construction; the window's virtual
// operations and its message handler only dispatch to them, so the kinds
// share one class. The handlers of each kind live in a file of their own.
#pragma once

#include <cstdint>

#include "apps/diffcalc/IADiffCalcGraphTool.h"
#include "apps/graph-app/GraphWindow.h"
#include "core/QDString.h"
#include "numbers/obcd.h"

class IADiffCalcDocument;
class IADiffCalcTangentMenu;
class IADiffCalcDerivativeMenu;
class IADiffCalcDerivativeTraceMenu;
class IADiffCalcDerivativeTraceModule;
class IADiffCalcDerivativeModule;

class IADiffCalcGraphModule : public GraphWindow {
public:
    enum Kind : uint8_t { KindTangent = 1, KindDerivative = 2, KindDerivativeTrace = 3 };
    static constexpr int kPickRadius = 10;
    // The colour and width of the rise/run legs.
    static constexpr unsigned short kLegColour = 0xF99B;
    static constexpr short kLegWidth = 3;

    using MenuHandler = KitMenuDescriptionML* (IADiffCalcGraphModule::*)();
    using VoidHandler = void (IADiffCalcGraphModule::*)();
    using MessageHandler = unsigned short (IADiffCalcGraphModule::*)(const KitMessage&);

    IADiffCalcGraphModule(const KitRect& rect, IADiffCalcDocument* document, QDMainFrame* frame, int kind, bool boot,
                          bool option);
    ~IADiffCalcGraphModule() override;

    unsigned short Message(const KitMessage& m) override;
    void AddUI() override;
    void OnAddToFrame() override;
    void OnGetFocus() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    void UpdateMenu() override;

    // The handler slots.
    void GetMainMenu(MenuHandler h) { getMainMenu = h; }
    void AddToolMenu(VoidHandler h) { addToolMenu = h; }
    void UpdateMenuItem(VoidHandler h) { updateMenuItem = h; }
    void FreeMenu(VoidHandler h) { freeMenu = h; }
    void SetMainMenu(VoidHandler h) { setMainMenu = h; }
    void GraphDrawExecute(MessageHandler h) { graphDrawExecute = h; }
    void OnMenu(MessageHandler h) { onMenu = h; }
    void OnMouse(MessageHandler h) { onMouse = h; }
    void OnKey(MessageHandler h) { onKey = h; }

    void AutoZoomViewWindow(const KitMessage& m);
    void SendGraphBootStartMessage();
    unsigned short OnSystem(const KitMessage& m);
    // Set by the module switch just before it closes the window.
    void SetClosing() { closing = true; }

    int Kind() const { return kind; }
    IADiffCalcGraphTool* Tool() const { return tool; }
    IADiffCalcTangentMenu* TangentMenu() const { return tangentMenu; }
    const TS_IADC_TANGENT_PLOT_INFO& PointD() const { return pointD; }
    const TS_IADC_TANGENT_PLOT_INFO& PointE() const { return pointE; }
    int ActivePoint() const { return activePoint; }
    bool TangentLine() const { return tangentLine; }

    // The tangent kind.
    int TangentLoadMcs();
    int TangentSaveMcs();
    int TangentTraceSetting();
    int TangentSetModifyBitmap(bool redrawAll);
    int TangentDrawSecantLine(bool redrawAll);
    int TangentTrace();
    unsigned short TangentZoomIn(const KitMessage& m);
    unsigned short TangentZoomOut(const KitMessage& m);
    unsigned short TangentZoomBoxStart(const KitMessage& m);
    int TangentZoomBoxEnd(const KitMessage& m);
    unsigned short TangentPanPinchinOut(const KitMessage& m);
    int TangentMoveCursorPos();
    void TangentMovePoint(short key);
    void TangentChangePoint();
    int TangentMovePointDtoE(obcd* x, obcd* y);
    int TangentMovePointEtoD(obcd* x, obcd* y);
    void TangentChangeMoveEPoint();
    int TangentCheckChangePoint(KitPoint p);
    void TangentUpdateActivePointMenu();
    void TangentUpdateMovePointEMenu();
    void TangentUpdateTangentMenu(const KitMessage& m);

    // The derivative kind.
    int ExecuteDerivativeDrawGraph(bool checkPrompt, bool drawPad);
    int DispDerivativePlot();
    // Draws the button pad with the key's button pushed (0 or 602: none).
    void DrawGButton(unsigned short key);
    // A step of trace for 602 (0) and 606-609, a new derivative point for
    // 13.
    int ExecuteDerivativeGButton(unsigned short key, bool drawPad);
    int SetTableFormula(bool needData);
    int SetViewWindowDerivativeTangent();
    int ExecuteDerivativeRedrawGraph();
    // The regression of the command through the plotted points, stored as
    // "iadcregr": 0, or the error shown.
    int SaveMCSRegression(const KitMessage& m);
    void ClearAllDerivative();
    IADiffCalcDerivativeMenu* DerivativeMenu() const { return derivativeMenu; }
    const obcd& SavedTraceX() const { return savedTraceX; }

    // The derivative-trace kind.
    int ExecuteDerivativeTraceDrawGraph(unsigned short command);
    int SetViewWindowDerivativeTraceTangent();
    // A key (606-609), or without one a request: 0 refresh, 1 a typed x,
    // 2 follow the table, any other a drag of the trace line to the pen
    // column.
    int ExecuteDerivativeTraceButton(unsigned short key, int request, int penColumn);
    int ExecuteDerivativeTraceZoomInOut(const KitMessage& m);
    IADiffCalcDerivativeTraceMenu* DerivativeTraceMenu() const { return derivativeTraceMenu; }
    int DisplayFlags() const { return displayFlags; }
    uint32_t TraceRow() const { return traceRow; }

private:
    void Init(int kind);
    unsigned short Resized(const KitMessage& m);
    void ButtonTimer();
    unsigned short Dispatch(MessageHandler h, const KitMessage& m);
    // Graph window behaviour for the kinds without a handler of their own.
    KitMenuDescriptionML* GetDefaultMainMenu();
    void AddDefaultToolMenu();
    unsigned short OnMenuDefault(const KitMessage& m);

    // Tangent kind handlers (IADiffCalcGraphTangent.cpp).
    KitMenuDescriptionML* GetTangentMainMenu();
    void AddTangentToolMenu();
    void UpdateTangentMenu();
    void FreeTangentMenu();
    void SetTangentMainMenu();
    unsigned short ExecuteTangentDrawGraph(const KitMessage& m);
    unsigned short OnMenuTangent(const KitMessage& m);
    unsigned short OnMouseTangent(const KitMessage& m);
    unsigned short OnKeyTangent(const KitMessage& m);
    void TangentSetTangentDrawFlag();
    void TangentMoveCursor();
    void TangentShowCursor();
    void TangentHideCursor();
    void TangentCursorIntersection(bool hidden);
    void TangentDrawTangentLine();
    void TangentAuxiliaryLine(int flag);
    bool TangentCheckChangePointRange(KitPoint p, int column, int row, int radius) const;
    // Derivative kind handlers (IADiffCalcGraphDerivative.cpp).
    KitMenuDescriptionML* GetDerivativeMainMenu();
    void AddDerivativeToolMenu();
    void UpdateDerivativeMenu();
    void FreeDerivativeMenu();
    void SetDerivativeMainMenu();
    unsigned short ExecuteDerivativeTab(const KitMessage& m);
    unsigned short OnMenuDerivative(const KitMessage& m);
    unsigned short OnMouseDerivative(const KitMessage& m);
    unsigned short OnKeyDerivative(const KitMessage& m);
    int AddDerivativePoint(bool drawPad);
    // Zoom, pan and box commands with the trace x kept.
    int ExecuteDerivativeZoom(const KitMessage& m, bool box);
    void RedrawAfterMenu();
    IADiffCalcDerivativeModule* DerivativeTable() const;

    // Derivative-trace kind handlers (IADiffCalcGraphTrace.cpp).
    KitMenuDescriptionML* GetDerivativeTraceMainMenu();
    void AddDerivativeTraceToolMenu();
    void UpdateDerivativeTraceMenu();
    void FreeDerivativeTraceMenu();
    void SetDerivativeTraceMainMenu();
    unsigned short ExecuteDerivativeTraceTab(const KitMessage& m);
    unsigned short OnMenuDerivativeTrace(const KitMessage& m);
    unsigned short OnMouseDerivativeTrace(const KitMessage& m);
    unsigned short OnKeyDerivativeTrace(const KitMessage& m);
    unsigned short MessageDerivativeTrace(const KitMessage& m);
    unsigned short TraceRowMessage(const KitMessage& m);
    IADiffCalcDerivativeTraceModule* TraceTable() const;
    void LoadTraceRange();
    int StoreTraceRange();
    // Recomputes both points; when the view window left one outside,
    // brings it back, saves and tells the editor (the save's error).
    int TangentRehome(bool check);
    TS_IADC_TANGENT_PLOT_INFO& Active() { return activePoint ? pointE : pointD; }
    void SetMode(int mode) { penMode = mode; }
    void Report(int drawError, int saveError);

    IADiffCalcDocument* document = nullptr;
    IADiffCalcGraphTool* tool = nullptr;
    QDMainFrame* frame = nullptr;
    bool boot = false;
    bool firstFocus = false;
    uint8_t kind = 0;
    int savedMode = -1;
    QDString function;
    IADiffCalcTangentMenu* tangentMenu = nullptr;
    IADiffCalcDerivativeMenu* derivativeMenu = nullptr;
    IADiffCalcDerivativeTraceMenu* derivativeTraceMenu = nullptr;
    MenuHandler getMainMenu = nullptr;
    VoidHandler addToolMenu = nullptr;
    VoidHandler updateMenuItem = nullptr;
    VoidHandler freeMenu = nullptr;
    VoidHandler setMainMenu = nullptr;
    MessageHandler graphDrawExecute = nullptr;
    MessageHandler onMenu = nullptr;
    MessageHandler onMouse = nullptr;
    MessageHandler onKey = nullptr;
    bool closing = false;
    // Tangent kind.
    TS_IADC_TANGENT_PLOT_INFO pointD;
    TS_IADC_TANGENT_PLOT_INFO pointE;
    int activePoint = 1;
    bool tangentLine = true;
    int pickRadius = kPickRadius;
    int firstDraw = -1;
    // Derivative and derivative-trace kinds.
    obcd savedTraceX{};
    uint32_t traceRow = 0;
    // Derivative-trace kind: the functions shown (1 f, 2 f', 4 f''; 0 not
    // read yet) and the drag of the trace line.
    int displayFlags = 0;
    bool traceDragging = false;
    int dragColumn = 0;
};
