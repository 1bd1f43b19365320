// The trace and z-Cal cursor of the 3D graph window: a 19 by 19 cross over
// the graph bitmap window, drawn in the cursor colour; an empty rectangle
// hides it. A plain thing, not a window: a window would cut its square out
// of the picture's drawing, and the cross draws only its two lines, so a
// redraw after a box or the keypad had lain there left their pixels around
// it.
#pragma once

#include <cstdint>

#include "toolkit/kit/KitRect.h"
#include "toolkit/kit/KitThing.h"

class DDDCursor : public KitThing {
public:
    static constexpr short kSize = 19;
    explicit DDDCursor(uint16_t colour);
    void Draw() override;
    // Centres the cross on p (screen coordinates), or hides it.
    void Place(KitPoint p, bool hidden);
    bool Hidden() const { return hidden; }
    KitPoint Centre() const { return centre; }

private:
    uint16_t colour;
    bool hidden = true;
    KitPoint centre{0, 0};
};
