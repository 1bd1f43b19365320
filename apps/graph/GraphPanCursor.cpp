/*
 * Draws a hand from a character map and hands pointer moves on to the parent window. The
 * constructor places the widget, Message feeds the parent before the base class, and Draw puts the
 * map on the screen pixel by pixel, skipping the dots so that the graph shows around the hand.
 */
#include "apps/graph/GraphPanCursor.h"

#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitScreen.h"

namespace {

// '.' no pixel, 'o' white, 'x' black.
const char* const kHand[26] = {
    ".........ooooooooo........", "....oooooxxxxoxxxxo.......", "...oxxxxxxxxxxxxxxxo......",
    "..oxxxxxxxoooxxooxxxo.....", ".oxxxoooxxxoooxxooxxo.....", "oxxxoooooxxxoooxxooxxo....",
    "oxxoooxoooxxxoooxooxxo....", "oxxooxxxoooxxxooooooxxo...", "oxxooxxxxoooxoooooooxxo...",
    "oxxxxxoxxxoooooooooooxxo..", ".oxxxoooxxoooooooooooxxo..", ".oooooooxxxooooooooooxxo..",
    ".oxxxxoooxxooooooooooxxo..", "oxxxxxxooxxooooooooooxxo..", "oxxooxxxoxxooooooooooxxo..",
    "oxxoooxxxxxoooooooooooxxo.", "oxxxooooxxooooooooooooxxo.", ".oxxxooooooooooooooooooxxo",
    "..oxxxoooooooooooooooooxxo", "...oxxxxoooooooooooooooooo", "....ooxxxxxoooooooooooooo.",
    "......oooxxxxxooooooooo...", ".........ooxxxxxxoooo.....", "...........oooxxxo........",
    "..............ooo.........", "..........................",
};

} // namespace

// The right and bottom edges are inclusive: x + 25 is the last of the 26 columns that Draw walks.
GraphPanCursor::GraphPanCursor(short x, short y)
    : KitThing(KitRect(x, y, static_cast<short>(x + 25), static_cast<short>(y + 25)), 0, BorderNone) {
    type = 12;
    AddStatus(0x4000);
    RemoveStatus(64);
}

// The parent's answer is dropped; the caller gets the base class's.
unsigned short GraphPanCursor::Message(const KitMessage& m) {
    if (m.type == 9 && parent)
        parent->Message(m);
    return KitThing::Message(m);
}

// Both coordinates must be 0 to count as not placed, so a hand at (0, 40) is still drawn.
void GraphPanCursor::Draw() {
    KitScreen* screen = Screen();
    // Not placed yet: the cursor is made at the origin and moved before use.
    if (!screen || (fullRect.left == 0 && fullRect.top == 0))
        return;
    screen->BeginDraw(this);
    for (int row = 0; row < 26; ++row)
        for (int column = 0; column < 26; ++column) {
            const char c = kHand[row][column];
            if (c == '.')
                continue;
            screen->PutPixel(this, static_cast<short>(fullRect.left + column), static_cast<short>(fullRect.top + row),
                             c == 'o' ? 0xFFFF : 0x0000, 0);
        }
    screen->EndDraw();
}
