/*
 * Draws two small cursors over a graph window and takes them off again without redrawing the
 * graph. Show captures the screen under the cursor, draws it and sets drawn; DrawOff clears drawn
 * and puts the captured pixels back. The cross-hair's timer message switches between the two
 * through Toggle, and a move erases at the old place, changes the rectangle and draws again. Draw
 * and DrawOn refuse while drawn is set, because a second capture would save the cursor itself as
 * background.
 */
#include "apps/diffeq/VGraphCursor.h"

#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

constexpr unsigned short kPink = 0xF99B;
constexpr unsigned short kWhite = 0xFFFF;
constexpr unsigned char kRop = 0;

// The cross-hair, 19 by 19: o pink, w white, . left as it is.
const char* const kCrossHair[19] = {
    "......ooooooo......", "......ooooooo......", "......oowwwoo......", "......oowwwoo......",
    "......oowwwoo......", "......oowwwoo......", "oooooooowwwoooooooo", "oooooooowowoooooooo",
    "oowwwwwwooowwwwwwoo", "oowwwwwooooowwwwwoo", "oowwwwwwooowwwwwwoo", "oooooooowowoooooooo",
    "oooooooowwwoooooooo", "......oowwwoo......", "......oowwwoo......", "......oowwwoo......",
    "......oowwwoo......", "......ooooooo......", "......ooooooo......",
};

// The picture-plot graph is the frame's active window: it draws its own
// cursor.
bool PicturePlotActive() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
    return active && active->ModuleType() == 243;
}

// Both edges belong to the square: a half side of 9 around (50, 40) gives 41 to 59 across and 31
// to 49 down, which is 19 pixels each way.
KitRect Around(const KitPoint& c, short h) {
    return KitRect(static_cast<short>(c.x - h), static_cast<short>(c.y - h), static_cast<short>(c.x + h),
                   static_cast<short>(c.y + h));
}

} // namespace

// The blink timer starts here, before the cursor has been added to a window. ParentHasFocus is
// false without a parent, so ticks that come early change nothing.
VGraphCursor::VGraphCursor(const KitPoint& centre, short half) : KitThing(Around(centre, half), 0, 0), halfSide(half) {
    type = 12;
    AddStatus(0x4000);
    RemoveStatus(0x44);
    if (KitMessageQueue* queue = MessageQueue()) queue->SetTimer(this, kTimer, kBlinkTicks, kBlinkTicks);
}

// Stops the timer and purges the queue first, so that no tick is delivered to a destroyed cursor.
// The screen is not restored here; Dispose does that beforehand.
VGraphCursor::~VGraphCursor() {
    if (KitMessageQueue* queue = MessageQueue()) {
        queue->KillTimer(this, kTimer);
        queue->Purge(this);
    }
    under.Reset();
}

void VGraphCursor::Dispose(VGraphCursor* cursor) {
    if (!cursor) return;
    // Erasing comes first because DrawOff draws through the parent, and the cursor must leave the
    // parent before it is deleted.
    cursor->DrawOff();
    if (cursor->parent) cursor->parent->Remove(cursor, 0);
    delete cursor;
}

bool VGraphCursor::ParentHasFocus() const {
    // Read without restoring the saved input: an open menu holds the input
    // with the window's saved behind it, and a restore here would close the
    // menu at the next blink.
    KitPresentationManager* pm = Presentation();
    return parent && pm && pm->inputThing == parent;
}

// Undoes Around: the left edge 41 plus a half side of 9 gives back 50.
KitPoint VGraphCursor::Centre() const {
    return KitPoint(static_cast<short>(fullRect.left + halfSide), static_cast<short>(fullRect.top + halfSide));
}

void VGraphCursor::Draw() {
    // A rectangle whose corner is (0, 0) is taken as having no place yet and is not drawn.
    if (drawn || (fullRect.left == 0 && fullRect.top == 0) || !parent || !ParentHasFocus() || PicturePlotActive())
        return;
    Show();
}

void VGraphCursor::Show() {
    KitScreen* screen = Screen();
    if (!screen) return;
    KitRect r = fullRect;
    // The capture has to precede the drawing, or DrawOff would put the cursor back instead of the
    // graph. Without a screen drawn stays 0, so a later call can try again.
    screen->Capture(&under, r);
    screen->BeginDraw(this);
    DrawCursor();
    screen->EndDraw();
    drawn = 1;
}

void VGraphCursor::DrawCursor() {
    KitScreen* screen = Screen();
    if (!screen) return;
    // The pattern is 19 cells wide whatever halfSide is, so it matches only the default of 9;
    // VPointCursor, with 8, overrides this method.
    for (int row = 0; row < 19; ++row)
        for (int col = 0; col < 19; ++col) {
            const char c = kCrossHair[row][col];
            if (c == '.') continue;
            screen->PutPixel(this, static_cast<short>(clientRect.left + col), static_cast<short>(clientRect.top + row),
                             c == 'o' ? kPink : kWhite, kRop);
        }
}

// Outside the picture plot the checks for focus and place are left to Draw. With the picture plot
// active Draw refuses, so this method makes its own checks and calls Show directly.
void VGraphCursor::DrawOn() {
    if (drawn) return;
    if (PicturePlotActive()) {
        // The picture plot's graph never draws the cursor with itself: it is
        // shown here, and only whole inside the visible part of its window.
        KitThing* owner = parent ? KitScreen::ViewportOwner(parent) : nullptr;
        if (!owner || !owner->viewports || !owner->viewports->rect.Contains(fullRect) ||
            !parent->clientRect.Contains(fullRect) || (fullRect.left == 0 && fullRect.top == 0))
            return;
        if (KitScreen* screen = Screen()) screen->Invalidate(fullRect);
        Show();
        return;
    }
    if (KitScreen* screen = Screen()) screen->Invalidate(fullRect);
    Draw();
}

void VGraphCursor::DrawOff() {
    if (!drawn) return;
    // The flag is cleared even when nothing can be restored, so that the next DrawOn takes a fresh
    // capture instead of returning early.
    drawn = 0;
    KitScreen* screen = Screen();
    if (!screen || !under.valid) return;
    screen->BeginDraw(parent ? parent : this);
    screen->Invalidate(under.rect);
    screen->Restore(parent ? parent : this, &under, 1);
    screen->EndDraw();
}

void VGraphCursor::Toggle() {
    if (drawn)
        DrawOff();
    else
        DrawOn();
}

void VGraphCursor::CenterCursor(const KitPoint& p) {
    const bool was = drawn != 0;
    DrawOff();
    KitRect r = Around(p, halfSide);
    // The base class is called directly, since this class's Resize would draw the cursor by itself
    // before the test below.
    KitThing::Resize(r);
    if (was || IsVisible()) DrawOn();
}

void VGraphCursor::Resize(KitRect r) {
    const bool was = drawn != 0;
    if (IsVisible() && was) DrawOff();
    KitThing::Resize(r);
    if (IsVisible()) DrawOn();
}

unsigned short VGraphCursor::Message(const KitMessage& m) {
    if (m.type == 30 && m.data == kTimer) {
        // A tick without the focus is still used up, and the cursor stays as it was, shown or
        // hidden, until the focus returns.
        if (ParentHasFocus()) Toggle();
        return 0;
    }
    return KitThing::Message(m);
}

VPointCursor::VPointCursor(const KitPoint& centre) : VGraphCursor(centre, 8) {
    // The base constructor has just started the blink timer; this cursor stays steady, so the
    // timer is stopped at once.
    if (KitMessageQueue* queue = MessageQueue()) queue->KillTimer(this, kTimer);
}

void VPointCursor::DrawCursor() {
    KitScreen* screen = Screen();
    if (!screen || !parent) return;
    const KitPoint c = Centre();
    KitColor ring(kPink, kPink, 0);
    screen->Circle(this, c.x, c.y, 8, ring, 2, kRop);
    const KitColor ink(kPink, kWhite);
    // Each arm is drawn twice, one pixel apart, to make it two pixels thick. For a centre of (50,
    // 40) the horizontal lines run from x 46 to 54 at y 40 and 41.
    for (short d : {0, 1}) {
        screen->Line(this, static_cast<short>(c.x - 4), static_cast<short>(c.y + d), static_cast<short>(c.x + 4),
                     static_cast<short>(c.y + d), ink, 1, kRop);
        screen->Line(this, static_cast<short>(c.x + d), static_cast<short>(c.y - 4), static_cast<short>(c.x + d),
                     static_cast<short>(c.y + 4), ink, 1, kRop);
    }
}
