#include "apps/graph/LeadingCursor.h"

#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitScreen.h"

LeadingCursor::LeadingCursor(const KitRect& r, unsigned short c) : KitThing(r, 0, BorderNone), colour(c) {}

void LeadingCursor::Draw() {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    // A ring in the colour around a white centre, so the pen point shows.
    const short cx = static_cast<short>((fullRect.left + fullRect.right) / 2);
    const short cy = static_cast<short>((fullRect.top + fullRect.bottom) / 2);
    screen->BeginDraw(this);
    for (short dy = -9; dy <= 9; ++dy)
        for (short dx = -9; dx <= 9; ++dx) {
            const int d2 = dx * dx + dy * dy;
            if (d2 <= 81)
                screen->PutPixel(this, static_cast<short>(cx + dx), static_cast<short>(cy + dy),
                                 d2 >= 36 ? colour : 0xFFFF, 0);
        }
    screen->EndDraw();
}
