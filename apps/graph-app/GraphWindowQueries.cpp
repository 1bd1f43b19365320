/*
 * Both queries let null checks and a failed cast end in 0, so callers may ask at any time.
 */
#include "apps/graph-app/GraphWindowQueries.h"

#include "apps/graph-app/GraphWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

int IsGraphFullScreen() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
    if (!active)
        return 0;
    // With another module active, its neighbour is tried; the type is tested again because
    // OtherWindow may return null or a different module.
    QDModuleWindow* graph = active->ModuleType() == 204 ? active : frame->OtherWindow(active);
    if (!graph || graph->ModuleType() != 204)
        return 0;
    const auto* window = dynamic_cast<const GraphWindow*>(graph);
    return window && window->fullHeight ? 1 : 0;
}

int GraphWindowOpenerCode(const KitThing* graphWindow) {
    const auto* window = dynamic_cast<const GraphWindow*>(graphWindow);
    return window ? window->windowKind : 0;
}
