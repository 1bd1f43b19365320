// The picture plot's graph view: the world window in which the calculated
// graph is drawn over the picture, filling the graph window's client area.
#pragma once

#include "apps/graphics/GeomWindow.h"

class PicturePlotGraphModuleWindow;

class PicturePlotGeomWindow : public GeomWindow {
public:
    PicturePlotGeomWindow(const KitRect& rect, PicturePlotGraphModuleWindow* owner)
        : GeomWindow(rect, 0, 1), owner(owner) {}

    PicturePlotGraphModuleWindow* owner = nullptr;
};
