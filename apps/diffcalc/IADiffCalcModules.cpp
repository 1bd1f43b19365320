/*
 * Rebuilds the application's windows for the selected tab and carries messages between them.
 * Window pointers are not kept between calls: each helper asks the frame again, because
 * ChangeModule closes and recreates the graph module and its neighbour. A message is delivered at
 * once or posted to the queue, and closing after an error is posted too, so that it runs after the
 * calling code has finished. Closing and drawing are held together by a screen bracket that ends
 * with its scope.
 */
#include "apps/diffcalc/IADiffCalcModules.h"

#include <cstdint>
#include <cstring>

#include "apps/diffcalc/IADiffCalcDerivativeModule.h"
#include "apps/diffcalc/IADiffCalcDerivativeTraceModule.h"
#include "apps/diffcalc/IADiffCalcDocument.h"
#include "apps/diffcalc/IADiffCalcGraphModule.h"
#include "apps/diffcalc/IADiffCalcTangentModule.h"
#include "apps/graph/GraphTableHooks.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"

namespace {

constexpr short kNoWindow = -1;

// One screen drawing bracket over the frame, so a close and what it
// uncovers reach the screen together.
class FrameDrawing {
public:
    // The screen is fetched once and kept, so EndDraw reaches the same screen that got BeginDraw;
    // without a screen both are skipped.
    explicit FrameDrawing(QDMainFrame* frame) : screen(KitThing::Screen()) {
        if (screen)
            screen->BeginDraw(frame);
    }
    ~FrameDrawing() {
        if (screen)
            screen->EndDraw();
    }
    // A copy would run the destructor a second time and end the bracket twice.
    FrameDrawing(const FrameDrawing&) = delete;
    FrameDrawing& operator=(const FrameDrawing&) = delete;

private:
    KitScreen* screen;
};

void Post(const KitMessage& m) {
    if (KitMessageQueue* queue = KitThing::MessageQueue()) {
        // Push gets the address of a local copy, so the caller's const message is not exposed to
        // it. Without a queue the message is dropped and the caller is not told.
        KitMessage copy = m;
        queue->Push(&copy);
    }
}

void Address(KitMessage& m, KitThing* target, QDModuleWindow* sender, unsigned short value) {
    m.target = target;
    m.source = sender;
    // The whole field is cleared first, because the copy below fills just 16 bits and a reused
    // message would otherwise keep old bytes in the rest.
    m.raw = 0;
    std::memcpy(&m.raw, &value, sizeof value);  // the union's first 16-bit word
}

void FocusOn(KitThing* window) {
    if (KitPresentationManager* pm = KitThing::Presentation())
        pm->MoveDefaultFocusTree(window);
}

QDModuleWindow* GraphModule(QDMainFrame* frame) {
    return frame ? frame->GetModuleOfType(IADiffCalc::kGraphModule) : nullptr;
}

short ToGraph(KitMessage& m, QDModuleWindow* sender, unsigned short value, bool focus, bool queued) {
    QDModuleWindow* graph = GraphModule(QDWindow::GetMainFrame());
    if (!graph)
        return kNoWindow;
    // An immediate message is handled before the graph gets the focus, a queued one after it. The
    // answer 0 means that a graph was found, not that the message has been handled.
    Address(m, graph, sender, value);
    if (queued)
        Post(m);
    else
        graph->Message(m);
    if (focus)
        FocusOn(graph);
    return 0;
}

// The tabs whose modules exist; the others show the function entry alone.
bool TabBuilt(int tab) { return tab >= 1 && tab <= 3; }

QDModuleWindow* NewGraphModule(const KitRect& rect, IADiffCalcDocument* document, QDMainFrame* frame, int tab) {
    if (!TabBuilt(tab))
        return nullptr;
    return new IADiffCalcGraphModule(rect, document, frame, tab, true, false);
}

QDModuleWindow* NewTabModule(int tab, const KitRect& rect, IADiffCalcDocument* document, QDMainFrame* frame,
                             int* error) {
    // These cases have to agree with TabBuilt: a tab known to one and not to the other gets a
    // graph without a module or a module without a graph, and ChangeModule then shows neither
    // beside the entry. Of the three modules, the trace module alone reports a construction error.
    switch (tab) {
    case 1: return new IADiffCalcTangentModule(rect, nullptr, document, frame);
    case 2: return new IADiffCalcDerivativeModule(rect, nullptr, document, frame);
    case 3: return new IADiffCalcDerivativeTraceModule(rect, nullptr, document, frame, error);
    default: return nullptr;
    }
}

} // namespace

void ChangeModule() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame)
        return;
    // Declared outside the block so that it outlives the drawing bracket, which must be closed
    // before the error window is shown.
    int error = 0;
    {
        FrameDrawing drawing(frame);
        // Both windows are looked up before anything is closed, since the second can be found only
        // through the graph.
        QDModuleWindow* graph = GraphModule(frame);
        QDModuleWindow* other = graph ? frame->OtherWindow(graph) : nullptr;
        QDModuleWindow* base = frame->BaseWindow();
        KitRect rect;
        IADiffCalcDocument* document = nullptr;
        if (base) {
            // The rectangle and the document come from the base window, which stays open
            // throughout.
            rect = frame->AccompanyWindowRectangle(base);
            document = dynamic_cast<IADiffCalcDocument*>(base->GetDocument());
        }
        // With no tab module open, the graph's neighbour may be the base window itself; closing
        // that would lose the window the rebuild starts from.
        if (other && other != base)
            frame->CloseWindow(other);
        if (graph) {
            // A closing graph posts no redraw of its own.
            if (auto* module = dynamic_cast<IADiffCalcGraphModule*>(graph))
                module->SetClosing();
            frame->CloseWindow(graph);
        }
        if (!document) {
            frame->HideSecondWindow();
        } else {
            const int tab = document->GetNoteBookSelectTabNum();
            QDModuleWindow* newGraph = nullptr;
            QDModuleWindow* module = nullptr;
            // Tab 0 creates nothing and so ends at HideSecondWindow below, leaving the function
            // entry alone.
            if (tab != 0) {
                newGraph = NewGraphModule(rect, document, frame, tab);
                if (newGraph) {
                    // The graph is placed beside the base first, and the rectangle is then taken
                    // again from the graph, because the tab's module is placed beside the graph.
                    // For tab 2 the chain is base, graph, derivative module.
                    frame->AccompanyWindow(base, newGraph, 0);
                    rect = frame->AccompanyWindowRectangle(newGraph);
                }
                module = NewTabModule(tab, rect, document, frame, &error);
            }
            // A trace module that reported an error is still placed here; the message posted at
            // the end closes it.
            if (module && newGraph)
                frame->AccompanyWindow(newGraph, module, 0);
            else
                frame->HideSecondWindow();
            // A graph made here has never had the focus; it takes it, and
            // its first focus has the module beside it ask for the first
            // drawing.
            if (newGraph)
                FocusOn(newGraph);
        }
        // The whole frame is marked for redrawing and drawn inside the bracket, so the closed and
        // the new windows change on the screen in one step.
        if (KitScreen* screen = KitThing::Screen())
            screen->Invalidate(frame->fullRect);
        frame->Draw();
    }
    if (error) {
        // An error of -1 closes the module without showing a window.
        if (error != -1)
            ErrWin(error, 0);
        Post(KitMessage(IADiffCalc::kCloseActiveModule));
    }
}

void CloseGraphModule() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame)
        return;
    FrameDrawing drawing(frame);
    if (QDModuleWindow* graph = GraphModule(frame))
        frame->CloseWindow(graph);
}

void CloseOtherModule() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame)
        return;
    FrameDrawing drawing(frame);
    // The window to close is defined by its place beside the graph, so without a graph nothing is
    // closed.
    if (QDModuleWindow* graph = GraphModule(frame))
        if (QDModuleWindow* other = frame->OtherWindow(graph))
            frame->CloseWindow(other);
}

void ErrorClose(int error) {
    if (!QDWindow::GetMainFrame())
        return;
    if (error != 0 && error != -1)
        ErrWin(error, 0);
    // The close is requested even for error 0, so call this only when the module is really to go.
    // Being posted, it lets the calling module return from its own code first.
    Post(KitMessage(IADiffCalc::kCloseActiveModule));
}

short SendMessageToEditor(KitMessage& m, QDModuleWindow* sender, unsigned short value) {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    // The receiver is whatever window shares the frame with the sender, whatever its type. The
    // message is queued, so the sender cannot count on any effect when this returns.
    QDModuleWindow* other = frame && sender ? frame->OtherWindow(sender) : nullptr;
    if (!other)
        return kNoWindow;
    Address(m, other, sender, value);
    Post(m);
    return 0;
}

short SendMessageToGraph(KitMessage& m, QDModuleWindow* sender, unsigned short value, bool focus) {
    return ToGraph(m, sender, value, focus, false);
}

short SendPushMessageToGraph(KitMessage& m, QDModuleWindow* sender, unsigned short value, bool focus) {
    return ToGraph(m, sender, value, focus, true);
}

short SendDrawPushMessageToGraph(QDModuleWindow* sender) {
    KitMessage m(IADiffCalc::kDrawGraph);
    // The request is queued, so the graph has not yet drawn when this returns;
    // SendDrawMessageToGraph has the graph handle it before returning.
    return ToGraph(m, sender, 0, false, true);
}

short SendDrawMessageToGraph(QDModuleWindow* sender) {
    KitMessage m(IADiffCalc::kDrawGraph);
    return ToGraph(m, sender, 0, false, false);
}

short SendUpdateMessageToEditor(QDModuleWindow* sender) {
    KitMessage m(IADiffCalc::kGraphChanged);
    return SendMessageToEditor(m, sender, 0);
}

void RedrawNow(KitThing* window) {
    KitScreen* screen = KitThing::Screen();
    if (!window || !screen || !window->IsVisible())
        return;
    // The area is invalidated before the bracket opens, and the window is then drawn directly
    // instead of waiting for a message.
    screen->Invalidate(window->fullRect);
    screen->BeginDraw(window);
    window->Draw();
    screen->EndDraw();
}

int SetAutoZoomViewWindow(QDModuleWindow* module, const char* f) {
    if (!IsUndefined())
        return 2;
    if (GraphAutoZoom(module, f) == 0)
        return 0;
    // The undefined mark is cleared after the initial window is stored, so the next call answers 2
    // and does not repeat the failed fit and its error, unless the window is marked undefined
    // again. After a successful fit the mark is not touched here.
    InitialViewWin();
    SetUndefined(0);
    return -1;
}
