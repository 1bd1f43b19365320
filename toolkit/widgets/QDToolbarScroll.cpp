/*
 * Draws and drives a horizontal scroller in three layers: a frame, the scroll bar inside it, and
 * the bar's thumb. Frame and bar paint their background before their children, so arrows and thumb
 * land on top of the track. A drag takes a shorter path: MoveDraw shifts the thumb and repaints
 * track and thumb without the bar's Draw. Rectangles include their right and bottom edges, so 0 to
 * 23 is 24 pixels.
 */
#include "toolkit/widgets/QDToolbarScroll.h"

#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitFieldArt.h"
#include "toolkit/widgets/KitSlider.h"
#include "toolkit/widgets/QDSliderScroll.h"

void DrawToolbarTrack(KitThing* thing, const KitRect& track) {
    KitScreen* scr = KitThing::Screen();
    if (!scr) return;
    scr->Bitmap(thing, KitPoint(track.left, track.top), &gbToolbarSliderBk_left, 0, 0);
    // Middle tiles go at every x between the two caps. For a track from 0 to 100 count is 81:
    // tiles at 10 to 90, then the right cap at 91, with ten columns left up to 100.
    const int count = track.right - track.left - 19;
    for (int i = 0; i < count; ++i)
        scr->Bitmap(thing, KitPoint((short)(track.left + 10 + i), track.top), &gbToolbarSliderBk, 0, 0);
    scr->Bitmap(thing, KitPoint((short)(track.left + 10 + (count > 0 ? count : 0)), track.top),
                &gbToolbarSliderBk_right, 0, 0);
}

// ---- thumb --------------------------------------------------------------------

QDToolbarScrollButton::QDToolbarScrollButton() : KitScrollButton(0) {
    fullRect = clientRect = clipRect = KitRect(0, 0, 23, 27);
}

void QDToolbarScrollButton::DrawBk(const KitRect& r) { DrawRaisedFace(this, r, 0); }

void QDToolbarScrollButton::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->BeginDraw(this);
    DrawBk(fullRect);
    scr->EndDraw();
}

int QDToolbarScrollButton::MoveDraw(short pos) {
    if (!parent) return 0;
    const KitRect track = parent->clientRect;
    // The new place is measured from where the drag began, not from the last step, so pen travel
    // beyond an end of the track does not add up.
    KitRect r = startRect;
    r.Shift((short)(pos - startPos), 0);
    // The left edge is clamped last and wins if the thumb is wider than the track. With a track of
    // 24 to 200, a thumb shifted to 240..263 is pulled back by 63 to 177..200.
    if (r.right > track.right) r.Shift((short)(track.right - r.right), 0);
    if (r.left < track.left) r.Shift((short)(track.left - r.left), 0);
    if (r == fullRect) return 0;
    const bool right = r.left > fullRect.left;
    Resize(r);
    KitScreen* scr = Screen();
    if (!scr) return 1;
    KitRect uncovered = track;
    if (right) uncovered.right = (short)(r.left - 1);
    else uncovered.left = (short)(r.right + 1);
    uncovered &= parent->clientRect;
    uncovered &= parent->clipRect;
    scr->Invalidate(track & parent->clipRect);
    scr->BeginDraw(parent);
    if (!uncovered.IsEmpty()) {
        const KitRect keep = parent->clipRect;
        // The whole track is drawn under a clip narrowed to the side the thumb left, which keeps
        // the tiles aligned. The old clip must come back, or later drawing of the bar stays
        // confined.
        parent->clipRect = uncovered;
        DrawToolbarTrack(parent, track);
        parent->clipRect = keep;
    }
    Draw();
    scr->EndDraw();
    return 1;
}

// ---- bar ----------------------------------------------------------------------

QDToolbarHScroll::QDToolbarHScroll(const KitRect& r, const KitScrollInfo* given, unsigned short idValue)
    : KitHScroll(r, given, idValue) {
    AddStatus(StatusSizeable);
    RemoveStatus(StatusAcceptsFocus);
    for (KitThing* part : {(KitThing*)firstArrow, (KitThing*)secondArrow, (KitThing*)thumb}) {
        Remove(part, 0);
        delete part;
    }
    KitRect left(r.left, r.top, (short)(r.left + 23), (short)(r.top + 27));
    KitRect right((short)(r.right - 23), r.top, r.right, (short)(r.top + 27));
    auto* a = new QDSliderArrowButton(left, &gbArrowLeft, 902, 0x801A, KitBitmapButton::TypeBitmapButton, 0);
    auto* b = new QDSliderArrowButton(right, &gbArrowRight, 903, 0x801A, KitBitmapButton::TypeBitmapButton, 0);
    for (KitThing* arrow : {(KitThing*)a, (KitThing*)b}) {
        arrow->AddStatus(StatusNonClient);
        arrow->RemoveStatus(StatusAcceptsFocus);
    }
    firstArrow = a;
    secondArrow = b;
    thumb = new QDToolbarScrollButton();
    Add(a, 0);
    Add(b, 0);
    Add(thumb, 0);
    // Virtual calls reach this class's EndLength here, but not while the base constructor runs;
    // track and thumb position are therefore set after the new parts are in.
    clientRect = Track();
    SetScrollButtonPos();
}

void QDToolbarHScroll::Draw() {
    KitScreen* scr = Screen();
    if (!IsVisible() || !scr) return;
    scr->BeginDraw(this);
    DrawToolbarTrack(this, clientRect);
    DrawChildren();
    scr->EndDraw();
}

// ---- frame --------------------------------------------------------------------

QDToolbarScroll::QDToolbarScroll(const KitRect& r, const KitScrollInfo* given, unsigned short idValue)
    : KitThing(r, 0, BorderNone) {
    KitRect inner = r;
    inner -= 2;
    scroll = new QDToolbarHScroll(inner, given, idValue);
    Add(scroll, 0);
}

void QDToolbarScroll::DrawBk(const KitRect& r) {
    if (Screen()) Screen()->Rectangle(this, r, KitColor(0x8410, 0xFFDF, KitColor::Fill), 1, 0, 0);
}

void QDToolbarScroll::Draw() {
    KitScreen* scr = Screen();
    if (!IsVisible() || !scr) return;
    scr->BeginDraw(this);
    DrawBk(fullRect);
    DrawChildren();
    scr->EndDraw();
}
