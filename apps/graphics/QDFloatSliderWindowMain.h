// The floating variable-slider window that the graph, picture-plot and
// geometry windows float over their content. So far it is the least that the
// frame needs: the window that owns it, whether it is shown, and drawing it
// on top after the content scrolled; the sliders come with those windows.
#pragma once

#include "toolkit/kit/KitWindow.h"

class QDFloatSliderWindowMain : public KitWindow {
public:
    enum : unsigned char { TypeSliderWindow = 166 };

    QDFloatSliderWindowMain(const KitRect& rect, KitThing* owner);
    ~QDFloatSliderWindowMain() override;

    // The slider window that the thing owns, or null.
    static QDFloatSliderWindowMain* OfOwner(const KitThing* owner);

    KitThing* owner = nullptr;
    unsigned char shown = 0;
};
