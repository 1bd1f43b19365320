/*
 * Paints the background of a keypad page and its border, taking the sides to draw from a mask of
 * Edge bits: 9, for example, gives left and bottom.
 */
#include "mathedit/keyboard/KeypadStyles.h"

#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"

void keypad::DrawPageFrame(KitThing* window, unsigned edges) {
    KitScreen* screen = KitThing::Screen();
    if (!screen || !window)
        return;
    const KitRect f = window->fullRect;
    // Painted first, since the fill covers the whole rectangle and would wipe out the edge lines.
    screen->Rectangle(window, f, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    const KitColor grey(0x8410, 0x8410, 0);
    if (edges & EdgeLeft)
        screen->Line(window, f.left, f.top, f.left, f.bottom, grey, 1, 0);
    if (edges & EdgeTop)
        screen->Line(window, f.left, f.top, f.right, f.top, grey, 1, 0);
    if (edges & EdgeRight)
        screen->Line(window, f.right, f.top, f.right, f.bottom, grey, 1, 0);
    if (edges & EdgeBottom)
        screen->Line(window, f.left, f.bottom, f.right, f.bottom, grey, 1, 0);
}
