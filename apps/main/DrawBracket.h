// A screen drawing bracket of the Main window's code: the screen shows
// nothing of the changes in between until the bracket ends.
#pragma once

#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"

namespace mainapp {

inline void BeginDraw(KitThing* t) {
    if (KitScreen* scr = KitThing::Screen()) scr->BeginDraw(t);
}
inline void EndDraw() {
    if (KitScreen* scr = KitThing::Screen()) scr->EndDraw();
}

} // namespace mainapp
