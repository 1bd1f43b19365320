// The application window layer's free services.
#pragma once

#include "toolkit/kit/KitWindow.h"

class QDMainFrame;

class QDWindow : public KitWindow {
public:
    using KitWindow::KitWindow;

    // The first direct child of the presentation manager of type 200, or
    // null.
    static QDMainFrame* GetMainFrame();
};
