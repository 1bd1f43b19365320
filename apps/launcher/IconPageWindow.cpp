/*
 * Shows one page of launcher icons and turns pointer messages into swipes, indicator taps and page
 * changes. The gesture lives in the shared launcher state: pointer down stores the start, moves
 * set stripOffset and redraw, and pointer up compares the end with the start to decide. Draw
 * shifts the icons by stripOffset, so dragging and Slide's animation take the same path. A page
 * change does not swap icons here; it records the new page and launches the icon menu again.
 */
#include "apps/launcher/IconPageWindow.h"

#include <algorithm>
#include <cstdlib>

#include "apps/launcher/IconArt.h"
#include "apps/launcher/LauncherState.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"

// Draws seven one-pixel lines on rows 27 to 33, on the nearest ancestor that starts at row 27 or
// higher up, or on the topmost one.
void DrawLauncherTitleShadow(KitThing* canvas) {
    static const unsigned short shades[7] = {0xC638, 0xC618, 0xCE59, 0xD69A, 0xDEFB, 0xEF7D, 0xF7DE};
    KitScreen* scr = KitThing::Screen();
    if (!scr || !canvas)
        return;
    // The lines lie above the grid and its strip, which clip every drawing
    // to themselves: they are drawn on the launcher screen that holds them.
    // Drawn on the grid they never showed, and the rows between the title
    // strip and the grid kept whatever a closed popup had left there.
    while (canvas->fullRect.top > 27 && canvas->parent)
        canvas = canvas->parent;
    const short right = static_cast<short>(KIT_VIRTUAL_XSIZE - 1);
    for (short i = 0; i < 7; ++i)
        scr->Line(canvas, 0, static_cast<short>(27 + i), right, static_cast<short>(27 + i),
                  KitColor(shades[i], shades[i]), 1, 0);
}

IconPageWindow::IconPageWindow(const KitRect& r) : KitWindow(r, BorderNone) {}

void IconPageWindow::DrawIndicator(short dx) {
    KitScreen* scr = Screen();
    if (!scr || !indicator || !indicator->bitmap)
        return;
    (void)dx;  // the indicator stays in place while the strip moves
    scr->Bitmap(this, KitPoint(indicator->fullRect.left, indicator->fullRect.top), indicator->bitmap, 0, 0);
}

void IconPageWindow::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible())
        return;
    LauncherState& s = launcherState();
    scr->BeginDraw(this);
    scr->Rectangle(this, fullRect, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    const short dx = static_cast<short>(s.stripOffset);
    // Only the icon buttons are drawn from the child list; the indicator is drawn apart, without
    // the shift.
    for (KitThing* c = first; c; c = c->next)
        if (auto* icon = dynamic_cast<QDNamedBitmapButton*>(c))
            icon->DrawAt(this, dx);
    if (s.max_page > 0)
        DrawIndicator(dx);
    // The shadow is painted only when a full redraw was asked for. Clearing the flag afterwards
    // keeps it out of the drag and slide frames, and lets pointer moves through again.
    if (s.need_redraw && parent)
        DrawLauncherTitleShadow(parent);
    s.need_redraw = 0;
    scr->EndDraw();
}

// Moves the strip from one offset to another, drawing a frame per step, and leaves stripOffset at
// the end value. Equal ends draw nothing.
void IconPageWindow::Slide(int from, int to, int step) {
    LauncherState& s = launcherState();
    // Callers' divisions can give 0, with which the loop would never end.
    step = std::max(step, 1);
    KitScreen* scr = Screen();
    int at = from;
    while (at != to) {
        // The clamp makes the last step land exactly on the target: 15 to 0 by 2 runs 13, 11 and
        // so on to 1, then 0.
        at = at < to ? std::min(at + step, to) : std::max(at - step, to);
        s.stripOffset = at;
        if (scr) {
            scr->Invalidate(clipRect);
            Draw();
            scr->UpdateBatteryDisplay(0);
        }
    }
}

void IconPageWindow::ChangePage(int page) {
    LauncherState& s = launcherState();
    s.icon_page = page;
    s.restart_flag = 1;
    LaunchIconMenu();
}

unsigned short IconPageWindow::Message(const KitMessage& m) {
    LauncherState& s = launcherState();
    const short W = static_cast<short>(KIT_VIRTUAL_XSIZE);
    const bool severalPages = s.max_page > 0;
    switch (m.type) {
    case MsgPointerDown:
        s.StartPoint = m.point;
        if (s.need_redraw)
            Redraw();
        return 0;
    case MsgPointerMove: {
        // Moves are ignored until Draw has cleared the pending redraw.
        if (s.need_redraw == 1)
            return 0;
        // A start of (0, 0) counts as no start recorded, so on a page after the first this move
        // becomes the start and the distance begins at 0.
        if (severalPages && s.icon_page != 0 && s.StartPoint.x == 0 && s.StartPoint.y == 0)
            s.StartPoint = m.point;
        s.EndPoint = m.point;
        if (severalPages && m.point.x != s.StartPoint.x) {
            s.swaipping = 1;
            int d = m.point.x - s.StartPoint.x;
            // There is no page beyond the first or last, so the strip stays put when pulled that
            // way.
            if ((d < 0 && s.icon_page == s.max_page) || (d > 0 && s.icon_page == 0))
                d = 0;
            QD_Disable_OhpTrans();
            s.stripOffset = d;
            if (KitScreen* scr = Screen())
                scr->Invalidate(clipRect);
            Draw();
            QD_Enable_OhpTrans();
        }
        return 0;
    }
    case MsgPointerUp: {
        s.swaipping = 0;
        s.EndPoint = m.point;
        // With several pages, more than 20 pixels turns the page, 11 to 20 slides back, and 10 or
        // less counts as a tap.
        const int d = s.EndPoint.x - s.StartPoint.x;
        if (severalPages) {
            if (d > 20 && s.icon_page > 0) {
                // The step is a tenth of the distance left, so the slide takes about ten frames
                // whatever the swipe's length.
                Slide(d, W, (W - d) / 10);
                ChangePage(s.icon_page - 1);
                return 0;
            }
            if (d < -20 && s.icon_page < s.max_page) {
                Slide(d, -W, (W + d) / 10);
                ChangePage(s.icon_page + 1);
                return 0;
            }
            if ((d > 10 && d <= 20 && s.icon_page > 0) || (d >= -20 && d < -10 && s.icon_page < s.max_page)) {
                Slide(d, 0, std::abs(d) / 7);
                s.stripOffset = 0;
                Redraw();
                return 0;
            }
            // Reached when the swipe points past the first or last page; the strip goes back
            // without a slide.
            if (std::abs(d) > 10) {
                s.stripOffset = 0;
                Redraw();
                return 0;
            }
        }
        s.stripOffset = 0;
        if (std::abs(d) <= 10) {
            if (indicator && severalPages && indicator->fullRect.Contains(s.EndPoint)) {
                int page;
                // max_page is the last page's index, so 2 means three pages. With an indicator
                // from 100 to 187, x up to 129 picks page 0, from 158 page 2, and between them
                // page 1.
                if (s.max_page == 2)
                    page = s.EndPoint.x <= indicator->fullRect.left + 29    ? 0
                           : s.EndPoint.x >= indicator->fullRect.right - 29 ? 2
                                                                            : 1;
                else
                    page = s.EndPoint.x > indicator->fullRect.left + 29 ? 1 : 0;
                // A tap on the current page's dot must not launch the menu again.
                if (page != s.icon_page)
                    ChangePage(page);
                return 0;
            }
            Redraw();
        }
        return 0;
    }
    case MsgParentResized:
        if (parent) {
            KitRect r = fullRect;
            // Only the right edge follows the parent; the other three stay.
            r.right = parent->clientRect.right;
            Resize(r);
        }
        return 0;
    case kLauncherRotationRequest: {
        if (KitScreen* scr = Screen())
            scr->BeginDraw(this);
        KitMessage rotate(kLauncherRotate);
        if (KitMessageQueue* q = MessageQueue())
            q->Push(&rotate);
        s.main_menu_rotate_flag = 1;
        return 0;
    }
    default:
        return KitWindow::Message(m);
    }
}
