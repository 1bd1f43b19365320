// The leading cursor, the cursor mark and rectangles of the engine.
#include <algorithm>

#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/graph/LeadingCursor.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitScreen.h"

// The cursor is a single object kept in owner->leadingCursor. The first call creates it and adds
// it to the bitmap window, and later calls only resize it to the new place, so colour counts only
// when it is created. Without an owner or a window nothing moves, and the last rectangle is
// returned.
KitRect GraphDraw::GraphDispLeadingCursor(int column, int row, unsigned short colour) {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!owner || !bitmap)
        return leadingCursorRect;
    if (!owner->leadingCursor) {
        auto* cursor = new LeadingCursor(KitRect(0, 0, 18, 18), colour);
        bitmap->Add(cursor, 0);
        owner->leadingCursor = cursor;
    }
    // The screen position of the client point: graph rows show shifted up
    // in a window that fills only half of the frame.
    const int x = bitmap->fullRect.left + column;
    const int y = bitmap->fullRect.top + row + (OwnerFullScreen() ? 0 : ScreenRowOffset());
    // The rectangle reaches 9 pixels to either side of the point: x = 100 gives 91 to 109.
    KitRect r(static_cast<short>(x - 9), static_cast<short>(y - 9), static_cast<short>(x + 9),
              static_cast<short>(y + 9));
    owner->leadingCursor->Resize(r);
    leadingCursorRect = r;
    return r;
}

void GraphDraw::GraphPopLeadingCursor() {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!owner || !owner->leadingCursor)
        return;
    // The window was given the cursor, so the removal goes through it; a plain delete is left for
    // when there is no window.
    if (bitmap)
        bitmap->Destroy(owner->leadingCursor);
    else
        delete owner->leadingCursor;
    // Cleared so that the next GraphDispLeadingCursor creates a new cursor instead of resizing a
    // destroyed one.
    owner->leadingCursor = nullptr;
}

// Takes screen coordinates, unlike DrawCursor, which converts a client column and row before
// calling it.
void GraphDraw::DrawCursorSub(int x, int y, unsigned short colour) {
    GraphBitmapWindow* bitmap = BitmapWindow();
    KitScreen* screen = KitThing::Screen();
    if (!bitmap || !screen)
        return;
    screen->Invalidate(KitRect(static_cast<short>(x - 9), static_cast<short>(y - 9), static_cast<short>(x + 9),
                               static_cast<short>(y + 9)));
    screen->BeginDraw(bitmap);
    DrawLeadingCursorPicture(screen, bitmap, x - 9, y - 9, colour);
    screen->EndDraw();
}

void GraphDraw::DrawCursor(int column, int row, unsigned short colour) {
    GraphBitmapWindow* bitmap = BitmapWindow();
    KitScreen* screen = KitThing::Screen();
    if (!bitmap || !screen)
        return;
    const int x = bitmap->fullRect.left + column;
    const int y = bitmap->fullRect.top + row + (OwnerFullScreen() ? 0 : ScreenRowOffset());
    screen->BeginDraw(bitmap);
    bitmap->DispBitmap();
    DrawCursorSub(x, y, colour);
    screen->EndDraw();
}

void GraphDraw::Box(int x1, int y1, int x2, int y2, unsigned short colour, int filled) {
    if (filled) {
        // The corners may come in either order: x1 = 5 and x2 = 3 fill columns 3, 4 and 5.
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
            LineNHV(x, y1, x, y2, colour, 0);
        return;
    }
    LineNHV(x1, y1, x1, y2, colour, 0);
    LineNHV(x1, y2, x2, y2, colour, 0);
    LineNHV(x2, y2, x2, y1, colour, 0);
    LineNHV(x2, y1, x1, y1, colour, 0);
}
