/*
 * Draws a small picture from a character table and, when tapped, writes the area it keeps into the
 * window's entry line. Draw decides whether there is anything to show and brackets the output,
 * DrawBmp sets the pixels, and GraphAreaBitmapCell supplies each cell. The tap reaches the entry
 * line through the engine's owner, so the engine must outlive the icon.
 */
#include "apps/graph/GraphAreaBitmap.h"

#include <string>

#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphWindowState.h"
#include "numbers/format/DisplayFormat.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

namespace area_icon {

// Eighteen rows of 24 characters; the limits in GraphAreaBitmapCell, the constructor's rectangle
// and the loops in DrawBmp all repeat this size.
const char* const kPicture[18] = {
    ".......wwwwwwwwwwwwwwwww", ".......wkkkkkkkkkkkkkkkw", ".......wkkkkkkkkkkkkkkkw", "......wkkkwwwwwwwwwwwkkw",
    "......wkkwggggggggggwkkw", ".....wkkkwggggggggggwkkw", ".....wkkwgggggggggggwkkw", "....wkkkwgggggggggggwkkw",
    "....wkkwggggggggggggwkkw", "...wkkkwggggggggggggwkkw", "...wkkwgggggggggggggwkkw", "..wkkkwgggggggggggggwkkw",
    "..wkkwggggggggggggggwkkw", ".wkkkwggggggggggggggwkkw", ".wkkwwwwwwwwwwwwwwwwwkkw", "wkkkkkkkkkkkkkkkkkkkkkkw",
    "wkkkkkkkkkkkkkkkkkkkkkkw", "wwwwwwwwwwwwwwwwwwwwwwww",
};

constexpr unsigned char kIconType = 12;

} // namespace area_icon
using namespace area_icon;

// Positions outside the picture read as '.', so a caller may ask for any column and row.
char GraphAreaBitmapCell(int column, int row) {
    if (column < 0 || column > 23 || row < 0 || row > 17)
        return '.';
    return kPicture[row][column];
}

// The right and bottom edges are the last pixels themselves, hence 23 and 17 for 24 columns and 18
// rows.
GraphAreaBitmap::GraphAreaBitmap(GraphDraw* e, const obcd& a, short x, short y)
    : KitThing(KitRect(x, y, static_cast<short>(x + 23), static_cast<short>(y + 17)), 0, BorderNone), engine(e),
      area(a) {
    type = kIconType;
}

unsigned short GraphAreaBitmap::Message(const KitMessage& m) {
    // The tap counts as handled even when there is no window or entry line to write to, and it
    // does not go on to KitThing.
    if (m.type == 10) {
        GraphWindowState* window = engine ? engine->owner : nullptr;
        if (window && window->entryLine) {
            char digits[64] = {};
            // The conversion gets a copy, so the kept area cannot change and a second tap shows
            // the same value.
            obcd v = area;
            QD_15digit_OBC(&v, digits, sizeof digits);
            const std::string text = std::string(GetLang(1660)) + "=" + digits;
            window->entryLine->DataSet(text.c_str());
            if (KitScreen* screen = Screen())
                screen->Invalidate(window->entryLine->fullRect);
            window->entryLine->Draw();
        }
        return 0;
    }
    return KitThing::Message(m);
}

void GraphAreaBitmap::Draw() {
    // The test needs both coordinates to be 0; an icon touching just one edge of the screen is
    // still drawn.
    if (fullRect.left == 0 && fullRect.top == 0)
        return;
    KitScreen* screen = Screen();
    if (!screen)
        return;
    screen->BeginDraw(this);
    DrawBmp();
    screen->EndDraw();
}

void GraphAreaBitmap::DrawBmp() {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    for (int row = 0; row < 18; ++row)
        for (int column = 0; column < 24; ++column) {
            const char cell = GraphAreaBitmapCell(column, row);
            // These cells are skipped rather than painted, so whatever lies behind the slanted
            // left side stays visible.
            if (cell == '.')
                continue;
            const unsigned short colour = cell == 'w' ? 0xFFFF : cell == 'k' ? 0x0000 : 0x0660;
            screen->PutPixel(this, static_cast<short>(clientRect.left + column),
                             static_cast<short>(clientRect.top + row), colour, 0);
        }
}
