/*
 * Paints the blinking trace cross and the small selection mark as child things of the kit. The
 * cross is looked up cell by cell, built into one bitmap by DrawCursor and shown inside the
 * BeginDraw and EndDraw pair that Draw or DrawXOR opens around it. A timer message leads to
 * DrawXOR, which flips phase so that the next step shows the other centre. Both marks take a
 * rectangle corner at (0, 0) as the sign to draw nothing.
 */
#include "apps/graph/GraphCursor.h"

#include "core/KitBitmap.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"

namespace cursor_pattern {

const char* const kFrame[19] = {
    "......#######......", "......#######......", "......##ooo##......", "......##ooo##......",
    "......##ooo##......", "......##ooo##......", "########ooo########", nullptr, nullptr, nullptr, nullptr, nullptr,
    "########ooo########", "......##ooo##......", "......##ooo##......", "......##ooo##......",
    "......##ooo##......", "......#######......", "......#######......",
};
// Rows 7 to 11: the centre mark of the full pattern, and its hollow form.
const char* const kFullCentre[5] = {"########o#o########", "##oooooo###oooooo##", "##ooooo#####ooooo##",
                                    "##oooooo###oooooo##", "########o#o########"};
const char* const kHollowCentre[5] = {"########ooo########", "##ooooooooooooooo##", "##ooooooooooooooo##",
                                      "##ooooooooooooooo##", "########ooo########"};

constexpr unsigned char kCursorType = 12;

} // namespace cursor_pattern
using namespace cursor_pattern;

char GraphCursorCell(bool full, int column, int row) {
    if (column < 0 || column > 18 || row < 0 || row > 18)
        return '.';
    // The null rows of kFrame are never read, because rows 7 to 11 go to a centre table first: row
    // 9 reads its entry 2.
    const char* line = row >= 7 && row <= 11 ? (full ? kFullCentre : kHollowCentre)[row - 7] : kFrame[row];
    return line[column];
}

GraphCursor::GraphCursor(short x, short y, int s, unsigned short c)
    : KitThing(KitRect(x, y, static_cast<short>(x + 18), static_cast<short>(y + 18)), 0, BorderNone),
      cursorStyle(s), colour(c) {
    type = kCursorType;
    status = static_cast<unsigned short>((status | StatusInFront) & ~StatusAcceptsFocus);
    // Only style 0 starts the timer. Another style changes its centre only when DrawXOR is called
    // directly.
    if (cursorStyle == 0)
        if (KitMessageQueue* queue = MessageQueue())
            queue->SetTimer(this, kTimerId, kTicks, kTicks);
}

GraphCursor::~GraphCursor() {
    if (KitMessageQueue* queue = MessageQueue())
        queue->KillTimer(this, kTimerId);
}

unsigned short GraphCursor::Message(const KitMessage& m) {
    if (m.type == 30) {
        // A timer message ends here whatever its id, but a blink step also needs a parent that is
        // current, so the cursor holds still otherwise.
        if (m.data == kTimerId && parent && (parent->status & StatusCurrent))
            DrawXOR();
        return 0;
    }
    return KitThing::Message(m);
}

void GraphCursor::Draw() {
    if (Parked() || !visible)
        return;
    KitScreen* screen = Screen();
    if (!screen)
        return;
    screen->BeginDraw(this);
    DrawCursor(true);
    screen->EndDraw();
}

void GraphCursor::DrawCursor(bool full) {
    KitScreen* screen = Screen();
    if (!screen || Parked() || !visible)
        return;
    // One 19 by 19 picture, drawn at once: a trace step draws the cursor
    // every time, pixel by pixel it cost more than the step's evaluation.
    const unsigned short clear = colour == 0x0001 ? 0x0002 : 0x0001;
    unsigned short pixels[19 * 19];
    for (int row = 0; row < 19; ++row)
        for (int column = 0; column < 19; ++column) {
            const char cell = GraphCursorCell(full, column, row);
            // The clear value must differ from both the cursor colour and white, or visible cells
            // would drop out of the picture. It is 1, and 2 only when the colour itself is 1.
            pixels[row * 19 + column] = cell == '.' ? clear : cell == '#' ? colour : 0xFFFF;
        }
    const KitBitmap picture = KitConstBitmap16(pixels, 19, 19, clear);
    screen->Bitmap(this, KitPoint(fullRect.left, fullRect.top), &picture, 0, 0);
}

void GraphCursor::DrawXOR() {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    screen->BeginDraw(this);
    screen->Invalidate(fullRect);
    // The clip covers the whole cursor for this one drawing and is put back before the drawing
    // ends.
    const KitRect kept = clipRect;
    clipRect = fullRect;
    // phase starts at 1, so the first step repeats the full centre that Draw shows and the second
    // step is the first hollow one.
    DrawCursor(phase != 0);
    phase ^= 1;
    clipRect = kept;
    screen->EndDraw();
}

GraphSelectMark::GraphSelectMark() : KitThing(KitRect(0, 0, 18, 18), 0, BorderNone) {
    status = static_cast<unsigned short>(status & ~StatusAcceptsFocus);
}

void GraphSelectMark::Draw() {
    if (fullRect.left == 0 && fullRect.top == 0)
        return;
    KitScreen* screen = Screen();
    if (!screen)
        return;
    static const char* const kMark[5] = {"11111", "11111", "11011", "11111", "11111"};
    // The centre lies 9 pixels in from the corner: with left at 40, cx is 49 and the mark covers
    // columns 47 to 51.
    const short cx = static_cast<short>(fullRect.left + 9), cy = static_cast<short>(fullRect.top + 9);
    screen->BeginDraw(this);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (kMark[r][c] == '1')
                screen->PutPixel(this, static_cast<short>(cx - 2 + c), static_cast<short>(cy - 2 + r), 0x0000, 0);
    screen->EndDraw();
}
