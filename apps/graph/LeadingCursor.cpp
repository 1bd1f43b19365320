/*
 * Paints a fixed 19 by 19 character picture pixel by pixel, in the widget's colour and white.
 * LeadingCursor::Draw passes the top-left corner of its rectangle to the free function and
 * brackets the call with BeginDraw and EndDraw, which that function does not do itself.
 */
#include "apps/graph/LeadingCursor.h"

#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitScreen.h"

namespace {

// '#' the colour, 'o' white, '.' untouched.
const char* const kPicture[19] = {
    "......#######......", "......#######......", "......##ooo##......", "......##ooo##......",
    "......##ooo##......", "......##ooo##......", "########ooo########", "########o#o########",
    "##oooooo###oooooo##", "##ooooo#####ooooo##", "##oooooo###oooooo##", "########o#o########",
    "########ooo########", "......##ooo##......", "......##ooo##......", "......##ooo##......",
    "......##ooo##......", "......#######......", "......#######......",
};

} // namespace

// Cell (r, c) lands at (left + c, top + r): with left 100 and top 50 the centre cell, row 9 and
// column 9, goes to (109, 59).
void DrawLeadingCursorPicture(KitScreen* screen, KitThing* thing, int left, int top, unsigned short colour) {
    for (int r = 0; r < 19; ++r)
        for (int c = 0; c < 19; ++c) {
            const char cell = kPicture[r][c];
            if (cell != '.')
                screen->PutPixel(thing, static_cast<short>(left + c), static_cast<short>(top + r),
                                 cell == '#' ? colour : 0xFFFF, 0);
        }
}

LeadingCursor::LeadingCursor(const KitRect& r, unsigned short c) : KitThing(r, 0, BorderNone), colour(c) {
    type = 12;
    AddStatus(0x4000);
    RemoveStatus(64);
}

// Only both coordinates at 0 count as unplaced; a cursor touching just one edge is still drawn.
void LeadingCursor::Draw() {
    KitScreen* screen = Screen();
    // Not placed yet: the cursor is made at the origin and moved before use.
    if (!screen || (fullRect.left == 0 && fullRect.top == 0))
        return;
    screen->BeginDraw(this);
    DrawLeadingCursorPicture(screen, this, fullRect.left, fullRect.top, colour);
    screen->EndDraw();
}
