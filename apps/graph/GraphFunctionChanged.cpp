/*
 * Sends the change first to the editor windows, then to one graph or table window, whose answer
 * decides whether an open program loader is closed. Without a main frame nothing happens, and
 * without a graph or table window the loader stays open.
 */
#include "apps/graph/GraphFunctionChanged.h"

#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

void SendChangeMessage(QDMainFrame* frame, unsigned char moduleType, unsigned short type) {
    if (QDModuleWindow* window = frame->GetModuleOfType(moduleType)) {
        KitMessage m(type, window, nullptr, 0);
        window->Message(m);
    }
}

} // namespace

void GraphFunctionChanged(int rebuild) {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame)
        return;
    const unsigned short editorMessage = SignalType(rebuild ? kCommandRebuildEditor : kCommandRefreshEditor);
    SendChangeMessage(frame, 208, editorMessage);
    SendChangeMessage(frame, 209, editorMessage);
    // These two module types get the refresh command even when the other two are told to rebuild.
    SendChangeMessage(frame, 210, SignalType(kCommandRefreshEditor));
    SendChangeMessage(frame, 211, SignalType(kCommandRefreshEditor));

    QDModuleWindow* graph = nullptr;
    // The order is a priority: the first type with an open window gets the message and the rest
    // are not asked.
    for (const unsigned char type : {204, 207, 205, 218})
        if ((graph = frame->GetModuleOfType(type)))
            break;
    if (!graph)
        return;
    KitMessage m(kMessageFunctionsChanged, graph, frame, 0);
    const unsigned short answer = graph->Message(m);
    MessageFlush();
    if (answer != 0)
        return;
    // A program loader left open would show stale functions.
    if (QDModuleWindow* loader = frame->GetModuleOfType(213)) {
        // Repaint only after the window really closed.
        if (frame->CloseWindow(loader)) {
            frame->InvalidateR(frame->fullRect);
            frame->KitThing::Redraw();
        }
    }
}
