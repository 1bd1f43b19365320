#include "apps/conics3d/DDDGraphProgramDraw.h"

#include "apps/conics3d/DDDGraphWindow.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitThing.h"

int DDDGraphProgramDraw() {
    ReplaceModuleWindow(DDDGraphWindow::kModuleType, nullptr, 1, false);
    DDDGraphWindow* graph = FindDDDGraphWindow();
    if (!graph)
        return 4;
    // What the window had queued (a redraw of its own) is replaced by this
    // drawing.
    if (KitMessageQueue* q = KitThing::MessageQueue())
        q->Purge(graph);
    const int result = graph->Redraw3D(0);
    graph->CloseEvent();
    return result == 49 ? 49 : 0;
}
