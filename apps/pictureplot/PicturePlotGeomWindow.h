// The picture plot's graph view: the world window in which the calculated
// graph is drawn over the picture, filling the graph window's (or the t-x /
// t-y window's) client area. It zooms by factors of two within limits,
// pans without limits, keeps equal scales when the graph asks for them and
// hands every pen event to the interaction mode of its owner.
#pragma once

#include "apps/graphics/GeomWindow.h"

class PicturePlotGraphModuleWindow;

class PicturePlotGeomWindow : public GeomWindow {
public:
    // viewKind 0: the x-y graph over the picture; 1 t-x, 2 t-y (no picture,
    // and the view window stays the view's own).
    PicturePlotGeomWindow(const KitRect& rect, int kind, int viewKind);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Zoom(s_region region) override;
    using GeomWindow::Zoom;
    void AdjustOutDomainRange(bool widenX) override;
    void Pan(QDPoint offset) override;

    // Shows the region when its size lies within the limits; false leaves
    // the view as it was.
    bool ZoomAndTest(s_region region);
    void OnZoomIn();
    void OnZoomOut();

    // The x-y graph window that owns the view, or null.
    PicturePlotGraphModuleWindow* Owner() const;

    int viewKind = 0;
    // Trace mode holds the view still.
    unsigned char traceLock = 0;

private:
    void ZoomBy(bool in);
    void GivePicture();
    // The view over v (grids and the out-of-domain range set), drawn again.
    void ShowRegion(const s_region& v);
};
