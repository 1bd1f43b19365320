#include "apps/conics3d/DDDCursor.h"

#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitScreen.h"

DDDCursor::DDDCursor(uint16_t c) : KitThing(KitRect(0, 0, 0, 0), 0, KitThing::BorderNone), colour(c) {
    // The keys stay with the graph: a focused cursor took them with it when
    // it went (Esc after z-Cal), and nothing had them until the next tap.
    status = static_cast<unsigned short>(status & ~StatusAcceptsFocus);
}

void DDDCursor::Place(KitPoint p, bool hide) {
    hidden = hide;
    centre = p;
    const short half = kSize / 2;
    const KitRect r = hide ? KitRect(0, 0, 0, 0)
                           : KitRect(static_cast<short>(p.x - half), static_cast<short>(p.y - half),
                                     static_cast<short>(p.x + half), static_cast<short>(p.y + half));
    KitThing::Resize(r);
}

void DDDCursor::Draw() {
    KitScreen* scr = Screen();
    if (!scr || hidden)
        return;
    scr->BeginDraw(this);
    const KitColor ink(colour, 0xFFFF, 0);
    const short half = kSize / 2;
    scr->Line(this, static_cast<short>(centre.x - half), centre.y, static_cast<short>(centre.x + half), centre.y, ink, 1, 0);
    scr->Line(this, centre.x, static_cast<short>(centre.y - half), centre.x, static_cast<short>(centre.y + half), ink, 1, 0);
    scr->EndDraw();
}
