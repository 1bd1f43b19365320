/*
 * Runs a graph window whose behaviour is picked by its kind: tangent, derivative, derivative
 * trace, or a plain graph for anything else. The constructor calls Init, which fills a set of
 * member function pointers for menus, drawing, mouse and keys; the rest of the class calls through
 * them. Message sorts incoming messages by type, handles resizing, focus, timers and panning
 * itself, and passes the others to the kind's handler or to GraphWindow. The closing flag, set
 * first in the destructor, stops redraws from being started during teardown.
 */
#include "apps/diffcalc/IADiffCalcGraphModule.h"

#include <string>

#include "apps/diffcalc/IADiffCalcArt.h"
#include "apps/diffcalc/IADiffCalcDocument.h"
#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcModules.h"
#include "apps/diffcalc/IADiffCalcTableMenus.h"
#include "apps/diffcalc/IADiffCalcTangentModule.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/ViewWindow.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDMainFrame.h"

using namespace graphbcd;

namespace {

constexpr unsigned short kGmMsgResize = 4;
constexpr unsigned short kGmMsgFocus = 16;
constexpr unsigned short kGmMsgParentResized = 23;
constexpr unsigned short kGmMsgTimer = 30;
constexpr unsigned short kGmMsgKey = 31;
constexpr unsigned short kGmMsgPanFinished = 74;
constexpr unsigned short kGmButtonTimer = 2501;
constexpr unsigned short kGmReDrawId = 3014;

// The commands that reach a kind's menu handler.
constexpr unsigned short kGmMenuCommands[] = {1026, 1027, 1028, 1030, 1302, 1308, 1309, 1311, 1905, 1914,
                                            3005, 3008, 3012, 3035, 3037, 3038, 3118, 3303, 3304, 3305,
                                            3306, 3307, 3308, 3309, 3310, 3311, 3313, 3314, 3315, 3316};

// Command types are packed as 128 + id * 16 + signal, so types below 128 are plain window
// messages. For example 52987 less 128 is 52859, which shifted right by 4 gives id 3303; its low
// four bits give signal 11. As 128 is a multiple of 16, the signal can be read without subtracting
// it.
bool GmIsMenuCommand(unsigned short type) {
    if (type < 128)
        return false;
    const unsigned short id = static_cast<unsigned short>((type - 128) >> 4);
    const unsigned short signal = type & 15;
    for (unsigned short c : kGmMenuCommands)
        if (c == id)
            return signal == 8 || (signal == 11 && (id == 3303 || id == 3304 || id == 3307 || id == 3308));
    return false;
}

bool GmIsPointerMessage(unsigned short type) {
    return (type >= 9 && type <= 13) || type == 19 || type == 75;
}

// Break checking off for a redraw, restored whatever happens.
class GmNoBreak {
public:
    // The state handed back by the call is kept and passed in again by the destructor, so a guard
    // nested in another one leaves checking off until the outer one ends.
    GmNoBreak() : saved(BreakCheckDisableSetAndState(1)) {}
    ~GmNoBreak() { BreakCheckDisableSetAndState(saved); }
    // A copy would restore the saved state a second time, possibly while another guard still needs
    // checking off.
    GmNoBreak(const GmNoBreak&) = delete;
    GmNoBreak& operator=(const GmNoBreak&) = delete;

private:
    unsigned char saved;
};

} // namespace

IADiffCalcGraphModule::IADiffCalcGraphModule(const KitRect& rect, IADiffCalcDocument* doc, QDMainFrame* mainFrame,
                                             int kindValue, bool bootFlag, bool option)
    : GraphWindow(rect, mainFrame, option), frame(mainFrame), boot(bootFlag), kind(static_cast<uint8_t>(kindValue)) {
    type = IADiffCalc::kGraphModule;
    if (doc)
        document = doc;
    // What the engine reads to draw the derivative application's layers:
    // with the derivative flag it draws item 1 on the tangent layer, which
    // only the Tangent tab's secant belongs on. The Deriv and D Trace tabs
    // hold their own functions there (the predicted function or regression,
    // f'), which the trace's tangent sketch would wipe off that layer.
    windowTypeByte = 0xFF;
    derivative = kind == KindTangent ? 1 : 0;
    Init(kind);
    // The tool works on the engine and bitmap window of this graph, so both are handed over before
    // it is used for drawing.
    tool = new IADiffCalcGraphTool();
    tool->SetGraphDraw(drawEngine);
    tool->SetGraphBitmapWindow(bitmapWindow);
    tool->SetGraphPitch();
    showBoxPrompt = 0;
    showPanPrompt = 0;
    std::string f;
    IADiffCalcMcs::LoadString("system", gStrFunctionKey, f);
    // Kept as a member because AutoZoomViewWindow later fits the view to this function.
    function = QDString(f.c_str());
}

IADiffCalcGraphModule::~IADiffCalcGraphModule() {
    // Has to come before the tool goes: Resized and the parent-resized case test this flag and
    // then leave without drawing.
    closing = true;
    delete tool;
    tool = nullptr;
    // Frees the menu that Init allocated for this kind. The plain graph kind sets no freeMenu,
    // hence the test.
    if (freeMenu)
        (this->*freeMenu)();
}

// Each kind must install a complete set of handlers that belong together, since freeMenu has to
// match the menu object created in the same case. A new kind needs its own case here, and also a
// look at the kind tests in Resized and Message.
void IADiffCalcGraphModule::Init(int k) {
    switch (k) {
    case KindTangent:
        tangentMenu = new IADiffCalcTangentMenu();
        getMainMenu = &IADiffCalcGraphModule::GetTangentMainMenu;
        addToolMenu = &IADiffCalcGraphModule::AddTangentToolMenu;
        updateMenuItem = &IADiffCalcGraphModule::UpdateTangentMenu;
        freeMenu = &IADiffCalcGraphModule::FreeTangentMenu;
        setMainMenu = &IADiffCalcGraphModule::SetTangentMainMenu;
        graphDrawExecute = &IADiffCalcGraphModule::ExecuteTangentDrawGraph;
        onMenu = &IADiffCalcGraphModule::OnMenuTangent;
        onMouse = &IADiffCalcGraphModule::OnMouseTangent;
        onKey = &IADiffCalcGraphModule::OnKeyTangent;
        // Both points are reset as a whole before their labels are set; the other way round the
        // reset would wipe the labels.
        pointD = TS_IADC_TANGENT_PLOT_INFO{};
        pointE = TS_IADC_TANGENT_PLOT_INFO{};
        pointD.label = gbLabelDBitmap;
        pointE.label = gbLabelEBitmap;
        pickRadius = kPickRadius;
        firstDraw = -1;
        break;
    case KindDerivative:
        derivativeMenu = new IADiffCalcDerivativeMenu();
        getMainMenu = &IADiffCalcGraphModule::GetDerivativeMainMenu;
        addToolMenu = &IADiffCalcGraphModule::AddDerivativeToolMenu;
        updateMenuItem = &IADiffCalcGraphModule::UpdateDerivativeMenu;
        freeMenu = &IADiffCalcGraphModule::FreeDerivativeMenu;
        setMainMenu = &IADiffCalcGraphModule::SetDerivativeMainMenu;
        graphDrawExecute = &IADiffCalcGraphModule::ExecuteDerivativeTab;
        onMenu = &IADiffCalcGraphModule::OnMenuDerivative;
        onMouse = &IADiffCalcGraphModule::OnMouseDerivative;
        onKey = &IADiffCalcGraphModule::OnKeyDerivative;
        penMode = TraceMode;
        savedTraceX = obcd{};
        break;
    case KindDerivativeTrace:
        derivativeTraceMenu = new IADiffCalcDerivativeTraceMenu();
        getMainMenu = &IADiffCalcGraphModule::GetDerivativeTraceMainMenu;
        addToolMenu = &IADiffCalcGraphModule::AddDerivativeTraceToolMenu;
        updateMenuItem = &IADiffCalcGraphModule::UpdateDerivativeTraceMenu;
        freeMenu = &IADiffCalcGraphModule::FreeDerivativeTraceMenu;
        setMainMenu = &IADiffCalcGraphModule::SetDerivativeTraceMainMenu;
        graphDrawExecute = &IADiffCalcGraphModule::ExecuteDerivativeTraceTab;
        onMenu = &IADiffCalcGraphModule::OnMenuDerivativeTrace;
        onMouse = &IADiffCalcGraphModule::OnMouseDerivativeTrace;
        onKey = &IADiffCalcGraphModule::OnKeyDerivativeTrace;
        savedTraceX = obcd{};
        closeAfterPanZoom = 0;
        penMode = TraceMode;
        break;
    default:
        // This case sets no handler for updating, freeing or setting a menu, nor for drawing. The
        // callers of those pointers test for null, and Dispatch answers 0 for a missing draw
        // handler.
        getMainMenu = &IADiffCalcGraphModule::GetDefaultMainMenu;
        addToolMenu = &IADiffCalcGraphModule::AddDefaultToolMenu;
        onMenu = &IADiffCalcGraphModule::OnMenuDefault;
        // The same function serves for menu, mouse and keys because it passes the message
        // unchanged to GraphWindow.
        onMouse = &IADiffCalcGraphModule::OnMenuDefault;
        onKey = &IADiffCalcGraphModule::OnMenuDefault;
        break;
    }
}

KitMenuDescriptionML* IADiffCalcGraphModule::GetDefaultMainMenu() { return GraphWindow::GetMenuDescriptionML(); }

void IADiffCalcGraphModule::AddDefaultToolMenu() { GraphWindow::AddUI(); }

unsigned short IADiffCalcGraphModule::OnMenuDefault(const KitMessage& m) { return GraphWindow::Message(m); }

KitMenuDescriptionML* IADiffCalcGraphModule::GetMenuDescriptionML() {
    return getMainMenu ? (this->*getMainMenu)() : nullptr;
}

void IADiffCalcGraphModule::AddUI() {
    if (addToolMenu)
        (this->*addToolMenu)();
}

void IADiffCalcGraphModule::OnAddToFrame() {
    QDModuleWindow::OnAddToFrame();
    // The kind's main menu is set after the base class has finished adding the window to the
    // frame.
    if (setMainMenu)
        (this->*setMainMenu)();
}

void IADiffCalcGraphModule::UpdateMenu() {
    if (updateMenuItem)
        (this->*updateMenuItem)();
}

void IADiffCalcGraphModule::OnGetFocus() {
    // The graph application's own functions are never drawn here.
    suppressFocusRedraw = 1;
    GraphWindow::OnGetFocus();
}

// A missing handler answers 0, which the caller can't tell from a handler that returned 0.
unsigned short IADiffCalcGraphModule::Dispatch(MessageHandler h, const KitMessage& m) {
    return h ? (this->*h)(m) : 0;
}

// Queues a first-focus message for the other module window, with this one as its source. Without
// another window or a queue nothing is posted, and Message won't try again because firstFocus is
// already set.
void IADiffCalcGraphModule::SendGraphBootStartMessage() {
    QDModuleWindow* other = frame ? frame->OtherWindow(this) : nullptr;
    if (!other)
        return;
    if (KitMessageQueue* queue = MessageQueue()) {
        KitMessage m(IADiffCalc::kGraphFirstFocus, other, this);
        queue->Push(&m);
    }
}

unsigned short IADiffCalcGraphModule::OnSystem(const KitMessage& m) {
    if (m.type == IADiffCalc::kCloseRequest) {
        // The notebook is put back on tab 0 before the other module is closed. The request ends
        // here and isn't passed to GraphWindow.
        if (document)
            document->SetNoteBookSelectTabNum(0);
        CloseOtherModule();
        return 0;
    }
    return GraphWindow::Message(m);
}

void IADiffCalcGraphModule::AutoZoomViewWindow(const KitMessage& m) {
    const int r = SetAutoZoomViewWindow(this, function.Text() ? function.Text() : "");
    // Result 2 ends the call early just for a message whose source and target are the same; with
    // differing ones the axes are still redrawn.
    if (r == 2 && m.source == m.target)
        return;
    // The axes layer spans the whole graph bitmap: the engine's own window
    // takes the full-height form while they are drawn and the half-screen
    // form after. Fitting a copy left the axes drawn with the half-screen y
    // range on full-height rows, a band off the curves.
    _ViewWindow& view = drawEngine->viewWindow;
    if (drawEngine->GetVWin(view, 1) == 0) {
        // The flag is up just for the SetScreen call and must come down again before the view
        // returns to its half-screen form.
        zoomInProgress = 1;
        drawEngine->SetScreen();
        zoomInProgress = 0;
    }
    // Runs even when the full-height form could not be obtained, so the engine goes back to the
    // half-screen form on both paths.
    drawEngine->GetVWin(view, 0);
    if (KitScreen* screen = Screen())
        screen->Invalidate(fullRect);
}

unsigned short IADiffCalcGraphModule::Resized(const KitMessage& m) {
    if (closing)
        return 0;
    // Lives until the function returns, so it covers the base class's resize work as well as the
    // drawing done below.
    GmNoBreak noBreak;
    const unsigned short answer = GraphWindow::Message(m);
    // The base class has resized the window by now, and what follows repairs each kind's own
    // drawing. In a mode that isn't resizeable, the derivative trace kind needs nothing more.
    if (kind == KindDerivativeTrace && IsResizeableMode()) {
        if ((status & 3) == 3)
            SendDrawMessageToGraph(this);
        else
            SendDrawPushMessageToGraph(this);
    }
    if (kind == KindDerivative && tool && bitmapWindow) {
        // Old markers are cleared in both modes. A resizeable graph then asks for a full redraw,
        // while otherwise just the button is drawn again.
        bitmapWindow->ClearLayer(GraphLayerFirstMarker);
        if (IsResizeableMode())
            SendDrawPushMessageToGraph(this);
        else
            DrawGButton(0);
    }
    if (kind == KindTangent && tool) {
        tool->SetBitmapLayer(0);
        tool->ClearModifyBitmap();
        if (IsResizeableMode()) {
            SendDrawPushMessageToGraph(this);
        } else {
            // The line joining D and E needs both y values; if either is not a number it is left
            // out, but the points are still plotted.
            if (IsNumber(pointD.y) && IsNumber(pointE.y))
                tool->AuxiliaryLine(pointD.x, pointD.y, pointE.x, pointE.y, fullHeight, kLegColour, kLegWidth, 1);
            tool->DrawPlot();
        }
    }
    return answer;
}

// The order of the tests matters: resizing and pointer messages are taken first, then the fixed
// types, then menu commands, and what is left goes to GraphWindow. Pointer and key messages reach
// the base class only if the kind's handler passes them on.
unsigned short IADiffCalcGraphModule::Message(const KitMessage& m) {
    const unsigned short t = m.type;
    if (t == kGmMsgResize)
        return Resized(m);
    if (GmIsPointerMessage(t))
        return Dispatch(onMouse, m);
    switch (t) {
    case kGmMsgFocus: {
        const unsigned short answer = GraphWindow::Message(m);
        // The base class handles the focus first. The flag then limits the boot message to the
        // first focus this window gets, and it is set even when boot is false.
        if (!firstFocus) {
            firstFocus = true;
            if (boot)
                SendGraphBootStartMessage();
        }
        return answer;
    }
    case kGmMsgParentResized:
        if (!closing)
            SendDrawPushMessageToGraph(this);
        return 0;
    case kGmMsgTimer:
        // Other timers are dropped here without reaching the base class.
        if (m.data == kGmButtonTimer)
            ButtonTimer();
        return 0;
    case kGmMsgKey: return Dispatch(onKey, m);
    case kGmMsgPanFinished:
        // The derivative trace kind ignores the end of a pan. The derivative kind redraws its own
        // graph, and if that returns 0 puts the trace back at savedTraceX before setting the view
        // window. A failed redraw, like the remaining kinds, falls through to GraphWindow.
        if (kind == KindDerivativeTrace)
            return 0;
        if (kind == KindDerivative && ExecuteDerivativeDrawGraph(false, true) == 0) {
            if (drawEngine->coordRecord)
                drawEngine->coordRecord->x = savedTraceX;
            SetViewWindowDerivativeTangent();
            return 0;
        }
        return GraphWindow::Message(m);
    case IADiffCalc::kCloseRequest: return OnSystem(m);
    case IADiffCalc::kDrawGraph:
        // The draw handler's answer is dropped, so the sender gets 0 even when drawing failed.
        Dispatch(graphDrawExecute, m);
        return 0;
    case IADiffCalc::kTraceRowChanged:
        return kind == KindDerivativeTrace ? TraceRowMessage(m) : 0;
    default: break;
    }
    // This id is not in kGmMenuCommands, so without this test the signal would go on to
    // GraphWindow::Message.
    if (t == SignalType(kGmReDrawId))
        return 0;
    if (GmIsMenuCommand(t))
        return Dispatch(onMenu, m);
    return GraphWindow::Message(m);
}
