// Painted at compile time from the shapes of KitArtCanvas.h.
#include "toolkit/widgets/KitFieldArt.h"

#include "toolkit/kit/KitArtCanvas.h"
#include "toolkit/kit/KitThing.h"

namespace {
using kit_art::Canvas;

// The coordinates include both edges, so 0 to 23 covers the whole 24-pixel square. Each shape
// paints over the one before: the second rounded box leaves a one-pixel rim of the first, and the
// last box darkens the lower half inside it. Pressing changes colours only, so the face does not
// shift under the arrow.
constexpr Canvas<24, 24> scrollFace(bool pressed) {
    Canvas<24, 24> a;
    a.Box(0, 0, 23, 23, 0xFFFF);
    a.RoundBox(1, 1, 22, 22, pressed ? 0x8C51 : 0xAD55);
    a.RoundBox(2, 2, 21, 21, pressed ? 0x9CD3 : 0xD69A);
    a.Box(3, 12, 20, 20, pressed ? 0x8C51 : 0xC618);
    return a;
}

// A grey band that darkens towards its middle row.
template <int W>
constexpr Canvas<W, 28> trackBand(int roundLeft, int roundRight) {
    Canvas<W, 28> a;
    // One colour per row. Rows 10 to 17 differ from the 0xFFDF ground and are darkest at 13 and
    // 14.
    const unsigned short rows[28] = {0xFFDF, 0xFFDF, 0xFFDF, 0xFFDF, 0xFFDF, 0xFFDF, 0xFFDF, 0xFFDF, 0xFFDF, 0xFFDF,
                                     0xEF7D, 0xDEDB, 0xC618, 0xB596, 0xB596, 0xC618, 0xDEDB, 0xEF7D, 0xFFDF, 0xFFDF,
                                     0xFFDF, 0xFFDF, 0xFFDF, 0xFFDF, 0xFFDF, 0xFFDF, 0xFFDF, 0xFFDF};
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < W; ++x) a.Set(x, y, rows[y]);
    // Clears the outer columns of the shaded rows to the ground colour so that the band stops
    // short of the picture's edge. trackBand<10>(2, 0) clears columns 0 and 1, trackBand<10>(0, 2)
    // columns 8 and 9. With 0 and 0 neither loop runs, and the repeated middle column stays whole.
    for (int y = 10; y <= 17; ++y) {
        for (int x = 0; x < roundLeft; ++x) a.Set(x, y, 0xFFDF);
        for (int x = W - roundRight; x < W; ++x) a.Set(x, y, 0xFFDF);
    }
    return a;
}

constexpr Canvas<97, 16> knobGroove() {
    Canvas<97, 16> a;
    a.Box(0, 0, 96, 15, 0xFFDF);
    a.RoundBox(2, 6, 94, 9, 0x8410);
    // Filling rows 7 and 8 leaves a one-pixel outline of the rounded box around them.
    a.Box(3, 7, 93, 8, 0xC618);
    // Twelve tick marks, at columns 4, 12 and so on up to 92, each three pixels high.
    for (int x = 4; x <= 92; x += 8) a.Box(x, 12, x, 14, 0xA514);
    return a;
}

constexpr Canvas<32, 21> smallFace(bool pressed) {
    Canvas<32, 21> a;
    a.RoundBox(0, 0, 31, 20, pressed ? 0x4A69 : 0x8C71);
    a.RoundBox(1, 1, 30, 19, pressed ? 0xBDF7 : 0xFFDF);
    a.Box(2, 10, 29, 18, pressed ? 0xA534 : 0xEF5D);
    return a;
}

// Two overlapping pages.
constexpr Canvas<32, 21> copyButton(bool pressed) {
    Canvas<32, 21> a = smallFace(pressed);
    const unsigned short ink = pressed ? 0x0000 : 0x5ACB;
    a.Frame(10, 4, 18, 14, ink);
    // The front page is filled before it is framed, and after the back page, so it hides the
    // overlap at columns 14 to 18 and rows 7 to 14.
    a.Box(14, 7, 22, 17, 0xFFFF);
    a.Frame(14, 7, 22, 17, ink);
    return a;
}

// A clipboard with a page on it.
constexpr Canvas<32, 21> pasteButton(bool pressed) {
    Canvas<32, 21> a = smallFace(pressed);
    const unsigned short ink = pressed ? 0x0000 : 0x5ACB;
    a.Frame(10, 4, 21, 17, ink);
    a.Box(13, 3, 18, 5, ink);
    a.Box(15, 8, 23, 16, 0xFFFF);
    a.Frame(15, 8, 23, 16, ink);
    return a;
}

constexpr Canvas<25, 26> openFace(bool pressed) {
    Canvas<25, 26> a;
    a.RoundBox(0, 0, 24, 25, pressed ? 0x4A69 : 0x8410);
    a.RoundBox(1, 1, 23, 24, pressed ? 0xBDF7 : 0xFFDF);
    a.Box(2, 13, 22, 23, pressed ? 0xA534 : 0xEF5D);
    return a;
}

constexpr auto kScroll = scrollFace(false);
constexpr auto kScrollSelect = scrollFace(true);
constexpr auto kTrackLeft = trackBand<10>(2, 0);
constexpr auto kTrack = trackBand<1>(0, 0);
constexpr auto kTrackRight = trackBand<10>(0, 2);
constexpr auto kKnobGroove = knobGroove();
constexpr auto kCopy = copyButton(false);
constexpr auto kCopySelect = copyButton(true);
constexpr auto kPaste = pasteButton(false);
constexpr auto kPasteSelect = pasteButton(true);
constexpr auto kOpen = openFace(false);
constexpr auto kOpenSelect = openFace(true);
} // namespace

// The width and height repeat the canvas's template arguments by hand; a picture that changes size
// needs both changed, along with the size noted in the header.
KitBitmap gbScrollBk = KitConstBitmap16(kScroll.px, 24, 24);
KitBitmap gbScrollBk_select = KitConstBitmap16(kScrollSelect.px, 24, 24);
KitBitmap gbToolbarSliderBk_left = KitConstBitmap16(kTrackLeft.px, 10, 28);
KitBitmap gbToolbarSliderBk = KitConstBitmap16(kTrack.px, 1, 28);
KitBitmap gbToolbarSliderBk_right = KitConstBitmap16(kTrackRight.px, 10, 28);
KitBitmap gbSliderKnobBk = KitConstBitmap16(kKnobGroove.px, 97, 16);
KitBitmap gbCopyBtn = KitConstBitmap16(kCopy.px, 32, 21);
KitBitmap gbCopyBtn_select = KitConstBitmap16(kCopySelect.px, 32, 21);
KitBitmap gbPasteBtn = KitConstBitmap16(kPaste.px, 32, 21);
KitBitmap gbPasteBtn_select = KitConstBitmap16(kPasteSelect.px, 32, 21);
KitBitmap gbComboBoxOpenBtn = KitConstBitmap16(kOpen.px, 25, 26);
KitBitmap gbComboBoxOpenBtn_select = KitConstBitmap16(kOpenSelect.px, 25, 26);

void DrawSunkenField(KitThing* thing, const KitRect& r, short innerRight) {
    KitScreen* scr = KitThing::Screen();
    if (!scr) return;
    scr->Rectangle(thing, r, KitColor(0x8410, 0xFFFF, KitColor::Fill), 1, 0, 0);
    // One pixel inside the frame. For r from (10, 10) to (100, 30) the shaded rows lie at 11, 12
    // and 13, and the column runs at x 11 from 11 to 29.
    const short l = (short)(r.left + 1), t = (short)(r.top + 1), b = (short)(r.bottom - 1);
    const unsigned short rows[3] = {0xEF3D, 0xEF7D, 0xF7BE};
    for (short i = 0; i < 3; ++i)
        scr->Line(thing, l, (short)(t + i), innerRight, (short)(t + i), KitColor(rows[i], rows[i], 0), 1, 0);
    // Drawn last, so the column's colour wins where it crosses the left ends of the three rows.
    scr->Line(thing, l, t, l, b, KitColor(0xDEFB, 0xDEFB, 0), 1, 0);
}
