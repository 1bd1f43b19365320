#include "apps/graphics/QDFloatSliderWindowMain.h"

#include <algorithm>
#include <vector>

namespace {

// Every slider window that exists, so that a window's one can be found from
// the window (calculator thread only).
std::vector<QDFloatSliderWindowMain*>& sliderWindows() {
    static std::vector<QDFloatSliderWindowMain*> all;
    return all;
}

} // namespace

QDFloatSliderWindowMain::QDFloatSliderWindowMain(const KitRect& rect, KitThing* o)
    : KitWindow(rect, BorderThin), owner(o) {
    type = TypeSliderWindow;
    sliderWindows().push_back(this);
}

QDFloatSliderWindowMain::~QDFloatSliderWindowMain() {
    auto& all = sliderWindows();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

QDFloatSliderWindowMain* QDFloatSliderWindowMain::OfOwner(const KitThing* o) {
    if (!o)
        return nullptr;
    for (QDFloatSliderWindowMain* s : sliderWindows())
        if (s->owner == o)
            return s;
    return nullptr;
}
