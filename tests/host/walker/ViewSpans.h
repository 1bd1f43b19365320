// How much of the plane the window in front shows: the widths of its x
// and y ranges (the geometry drawing's world rectangle, a graph's view
// window, the 3D graph's viewing distance for both). A zoom is judged by
// them: in, and they shrink; out, and they grow.
#pragma once

#include "apps/conics3d/DDDGraphWindow.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/SCWorldWindow.h"
#include "host/WidgetProbe.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"

namespace viewspans {

struct Spans {
    bool found = false;
    double x = 0, y = 0;
};

// Call while parked.
inline Spans Read() {
    Spans s;
    auto* frame = widgetprobe::FindThing<QDMainFrame>();
    QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
    if (!active) return s;
    if (auto* geometry = dynamic_cast<GeometryModuleWindow*>(active)) {
        const GeomWindow* view = geometry->View();
        if (!view || !view->worldWindow) return s;
        const s_region& w = view->worldWindow->world;
        s.x = widgetprobe::ToDouble((w.xmax - w.xmin).Value());
        s.y = widgetprobe::ToDouble((w.ymax - w.ymin).Value());
        s.found = true;
    } else if (auto* graph = dynamic_cast<GraphWindowState*>(active)) {
        if (!graph->drawEngine) return s;
        const _ViewWindow& v = graph->drawEngine->viewWindow;
        s.x = widgetprobe::ToDouble(v.xmax) - widgetprobe::ToDouble(v.xmin);
        s.y = widgetprobe::ToDouble(v.ymax) - widgetprobe::ToDouble(v.ymin);
        s.found = true;
    } else if (auto* ddd = dynamic_cast<DDDGraphWindow*>(active)) {
        // The projection divides by the distance: a larger one shows more.
        s.x = s.y = ddd->zoom;
        s.found = true;
    }
    return s;
}

} // namespace viewspans
