/*
 * Paints a launcher icon with its name and turns pointer messages into a start of the application
 * or a page slide. Message lights the icon on a press, passes a long enough move to the parent
 * through HandToPageWindow, and starts the application on a release inside a lit icon. SetIndex
 * changes picture, id and name colours together and repaints through Draw, which leaves the icon
 * itself to DrawAt. The start point and page numbers live in launcherState, not in the button.
 */
#include "apps/launcher/QDNamedBitmapButton.h"

#include <cstdlib>
#include <cstring>

#include "apps/launcher/IconArt.h"
#include "apps/launcher/LauncherState.h"
#include "apps/system/AppList.h"
#include "cas/kernel/CasStrings.h"
#include "runtime/CalculatorUtilizer.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitScreen.h"

// looks must outlive the button: pair keeps the pointer, and SetIndex reads from it later.
QDNamedBitmapButton::QDNamedBitmapButton(KitRect& nameRect, int app, int prompt, KitRect& cell,
                                         const QDMultiButtonDescription* looks, short quarkelPresent)
    : KitBitmapButton(cell, looks[0].bitmap, looks[0].id, 0x8001, TypeBitmapButton, 0), pair(looks), appIndex(app),
      promptId(prompt) {
    char name[kAppNameBufferSize];
    Glib_ApplicationName(app, name, quarkelPresent, sizeof name);
    // The button rectangle is the cell grown by one pixel; the names hang
    // from the cell's own top.
    const short cellTop = static_cast<short>(cell.top + 1);
    const int split = str_pos(name, "\r");
    if (split < 0) {
        lines = 1;
        // text starts zeroed and at most 63 bytes are copied, so a terminator remains even after a
        // cut.
        std::memcpy(text[0], name, strnlen(name, sizeof text[0] - 1));
        lineRect[0] = KitRect(static_cast<short>(nameRect.left + 2), static_cast<short>(cellTop + 22), nameRect.right,
                              static_cast<short>(cellTop + 40));
    } else {
        lines = 2;
        std::memcpy(text[0], name, static_cast<size_t>(split) < sizeof text[0] ? split : sizeof text[0] - 1);
        std::memcpy(text[1], name + split + 1, strnlen(name + split + 1, sizeof text[1] - 1));
        lineRect[0] = KitRect(static_cast<short>(nameRect.left + 2), static_cast<short>(cellTop + 13), nameRect.right,
                              static_cast<short>(cellTop + 31));
        lineRect[1] = KitRect(static_cast<short>(nameRect.left + 2), static_cast<short>(cellTop + 31), nameRect.right,
                              static_cast<short>(cellTop + 49));
    }
}

QDNamedBitmapButton::~QDNamedBitmapButton() { std::free(analyticsName); }

// The button owns its copy. The old one is freed first, so name must not be the pointer
// AnalyticsName() returned.
void QDNamedBitmapButton::SetAnalyticsName(const char* name) {
    std::free(analyticsName);
    analyticsName = name ? strdup(name) : nullptr;
}

void QDNamedBitmapButton::DrawAt(KitThing* canvas, short dx) {
    KitScreen* scr = Screen();
    if (!scr || !bitmap)
        return;
    scr->Bitmap(canvas, KitPoint(static_cast<short>(fullRect.left + 1 + dx), static_cast<short>(fullRect.top + 1)),
                bitmap, 0, 0);
    // The name moves down a pixel while lit and up a pixel while it has a shadow. A new icon has
    // neither, so its name stays unshifted until the look has changed.
    const short shift = static_cast<short>(index == 1 ? 1 : -1) * (index == 1 || nameShadow ? 1 : 0);
    for (int i = 0; i < lines; ++i) {
        KitColor colour(textColour, 0xFFFF);
        const short h = static_cast<short>(basic_font.height);
        const short y = static_cast<short>(lineRect[i].top + (lineRect[i].Height() - h) / 2 + shift);
        if (nameShadow) {
            KitColor shade(0xE71C, 0xFFFF);
            canvas->DrawText(KitPoint(static_cast<short>(lineRect[i].left + dx + 1), static_cast<short>(y + 1)),
                             text[i], shade, &basic_font, -1);
        }
        canvas->DrawText(KitPoint(static_cast<short>(lineRect[i].left + dx), y), text[i], colour, &basic_font, -1);
    }
}

void QDNamedBitmapButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible())
        return;
    scr->BeginDraw(this);
    scr->Rectangle(this, fullRect, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    DrawAt(this, 0);
    scr->EndDraw();
}

void QDNamedBitmapButton::ParentShift(short dx, short dy) {
    KitBitmapButton::ParentShift(dx, dy);
    // The name rectangles are absolute and unknown to the base class, so they must be moved here
    // or the name would stay behind.
    for (KitRect& r : lineRect) r.Shift(dx, dy);
}

// While swaipping is set the look stays as it is. An invisible icon still takes the new look,
// which appears at its next Draw.
void QDNamedBitmapButton::SetIndex(int i) {
    if (launcherState().swaipping || i == index)
        return;
    index = i;
    bitmap = IconLook(pair, i);
    id = pair[i].id;
    textColour = i == 1 ? 0x0000 : 0x5ACB;
    nameShadow = i == 1 ? 0 : 1;
    if (!IsVisible())
        return;
    KitScreen* scr = Screen();
    if (!scr)
        return;
    scr->BeginDraw(this);
    // The parent has to paint before the icon, or it could cover it.
    if (launcherState().need_redraw && parent)
        parent->Draw();
    scr->Invalidate(clientRect);
    Draw();
    scr->EndDraw();
}

void QDNamedBitmapButton::HandToPageWindow(const KitMessage& m) {
    if (!parent)
        return;
    ReleasePointer();
    KitMessage copy = m;
    copy.target = parent;
    parent->Message(copy);
}

unsigned short QDNamedBitmapButton::Message(const KitMessage& m) {
    LauncherState& s = launcherState();
    const bool severalPages = s.max_page > 0;
    // A start point of (0, 0) counts as not recorded. A move then takes its own point as the
    // start, except on page 0, so that the distance is not measured from the corner.
    const bool noStart = s.StartPoint.x == 0 && s.StartPoint.y == 0;
    switch (m.type) {
    case MsgPointerDown:
        if (s.swaipping) {
            SetIndex(0);
        } else {
            SetIndex(fullRect.Contains(m.point) ? 1 : 0);
            s.StartPoint = m.point;
        }
        break;
    case MsgPointerMove:
        if (s.need_redraw == 1)
            break;
        if (severalPages && s.icon_page != 0 && noStart)
            s.StartPoint = m.point;
        // More than 10 pixels in either direction ends the press; the icon goes back to its normal
        // look before the parent takes over.
        if (severalPages && (std::abs(m.point.x - s.StartPoint.x) > 10 || std::abs(m.point.y - s.StartPoint.y) > 10)) {
            SetIndex(0);
            HandToPageWindow(m);
            return 0;
        }
        break;
    case MsgPointerUp: {
        const int dx = m.point.x - s.StartPoint.x;
        // Pages run from 0 to max_page. The slide is tested before the tap, so one that ends
        // inside the icon does not start the application. A start at x = 100 and a release at 125
        // give dx = 25, which is handed on only when icon_page is above 0.
        if ((dx > 20 && s.icon_page > 0) || (dx < -20 && s.icon_page < s.max_page)) {
            SetIndex(0);
            HandToPageWindow(m);
            return 0;
        }
        if (!s.swaipping && fullRect.Contains(m.point) && index == 1) {
            ReleasePointer();
            Glib_BuiltinExecute(id - 1);
            return 0;
        }
        SetIndex(0);
        if (parent)
            parent->Redraw();
        break;
    }
    default:
        break;
    }
    return KitButton::Message(m);
}
