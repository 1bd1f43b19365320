/*
 * Turns a value within a range into a filled rectangle and paints it, optionally with text.
 * GetButtonRect derives barRect from the client area, the range and the value; painting and the
 * child button rely on it, so it must run again after a change to any of these. The product bar
 * reuses this geometry and the text formatting of its base, but has its own background, gradient
 * and text positions, chosen by the kind it keeps in id.
 */
#include "toolkit/widgets/QDProgressBar.h"

#include <cstdio>
#include <cstring>

#include "toolkit/kit/KitButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/QDFrameWindow.h"
#include "toolkit/widgets/QDModuleWindow.h"

namespace {

// The gradient of the filled part, top row first; its side columns.
const unsigned short kGradient[] = {0x2393, 0x95FA, 0x2BF5, 0x2C56, 0x3CD8, 0x4D7B, 0x4E1D, 0x5E7E,
                                    0x5EDF, 0x6F1F, 0x5EDF, 0x4E1D, 0x3CD8, 0x2C56, 0x2BF5, 0x2393};
const unsigned short kEdgeOuter = 0x2BF5;
const unsigned short kEdgeInner = 0x2C56;

} // namespace

KitProgressBar::KitProgressBar(const KitRect& rect, unsigned short styleBits, short min, short max, short v)
    : KitThing(rect, 0, styleBits), minimum(min), maximum(max), value(v) {
    colors[0] = 0xFFFF;
    colors[1] = 0x633F;
    colors[2] = 0x8410;
    colors[3] = 0xFFFF;
    font = KitTextThing::GetDefaultFont(17);
    InitClient();
    // The child button is made from barRect, so the rectangle has to be derived first.
    GetButtonRect();
    // A segmented bar has no child: bar stays null, which is why later uses test it.
    if (!(style & StyleSegmented)) {
        bar = new KitButton(barRect, 0, (style & StylePressedBar) ? 4 : 0);
        KitThing::Add(bar, 0);
    }
}

// Only the moving edge differs from clientRect. Horizontally, with left 10, Width() 108, range 0
// to 100 and value 50, right becomes 10 + 50 * 100 / 100 + 7 = 67; at the minimum the edge still
// stands at left + 7. Vertically the bar grows upwards: bottom 100, Height() 80 and half the range
// give top 60.
void KitProgressBar::GetButtonRect() {
    barRect = clientRect;
    // Leaving here also keeps a zero or negative span out of the divisions below.
    if (minimum >= maximum)
        return;
    // Worked out in int, because the distance times a width can exceed a short before it is
    // divided.
    const int span = maximum - minimum;
    const int done = value - minimum;
    if (style & StyleVertical)
        barRect.top = static_cast<short>(clientRect.bottom - done * clientRect.Height() / span);
    else
        barRect.right = static_cast<short>(clientRect.left + done * (clientRect.Width() - 8) / span + 7);
}

// The new value is stored even if the edge stays on its pixel. With Width() 108 and range 0 to
// 1000, a change from 500 to 505 gives left + 57 both times, so nothing is invalidated.
void KitProgressBar::Update(short v, int redraw) {
    if (v == value)
        return;
    // Kept for the comparison, since GetButtonRect overwrites barRect.
    const KitRect before = barRect;
    value = v;
    GetButtonRect();
    const bool moved = (style & StyleVertical) ? before.top != barRect.top : before.right != barRect.right;
    if (!moved)
        return;
    // Invalidated whatever redraw says; redraw only adds an immediate Draw, which is the derived
    // class's for a product bar.
    if (KitScreen* screen = Screen())
        screen->Invalidate(fullRect);
    if (bar)
        bar->Resize(barRect);
    if (redraw)
        Draw();
}

// The percentage of an empty range has no quotient: the bar is full.
void KitProgressBar::ValueText(char* out, int size) const {
    if (!(style & StylePercent)) {
        std::snprintf(out, static_cast<size_t>(size), "%d", value);
        return;
    }
    const int span = maximum - minimum;
    // The division drops the fraction: range 20 to 60 with value 35 gives 15 * 100 / 40 = 37.
    const int percent = span > 0 ? (value - minimum) * 100 / span : 100;
    std::snprintf(out, static_cast<size_t>(size), "%d%%", percent);
}

// The same text is drawn twice at the same point under two clip areas, so a character that
// straddles the bar's edge changes colour in the middle.
void KitProgressBar::DrawSplitText(KitPoint p, const char* text) {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    KitColor plain(colors[2], colors[2], 0);
    KitColor over(colors[3], colors[3], 0);
    // With equal colours the split would not show, so one pass is enough.
    if (colors[2] == colors[3]) {
        screen->DrawText(this, p, text, plain, font, static_cast<short>(std::strlen(text)));
        return;
    }
    const short n = static_cast<short>(std::strlen(text));
    // The two areas must meet without overlapping: with barRect.right at 67, the filled pass ends
    // at column 67 and the other begins at 68. A vertical bar splits at the row above barRect.top.
    KitRect filled = clipRect & barRect;
    KitRect rest = clipRect;
    if (style & StyleVertical)
        rest.bottom = static_cast<short>(barRect.top - 1);
    else
        rest.left = static_cast<short>(barRect.right + 1);
    if (!filled.IsEmpty())
        screen->DrawTextView(p, text, over, font, n, filled);
    if (!rest.IsEmpty())
        screen->DrawTextView(p, text, plain, font, n, rest);
}

void KitProgressBar::Draw() {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    screen->BeginDraw(this);
    if (!(style & StyleNoBorder))
        StandardBorder(colors[0]);
    if (style & StyleSegmented) {
        KitColor fill(colors[1], colors[1], KitColor::Fill);
        if (style & StyleVertical) {
            // Blocks repeat every s rows but are s - 1 rows high, which leaves a gap of one row
            // between them. Below a height of 50 the step stays at 5.
            const short s = clientRect.Height() < 50 ? 5 : static_cast<short>(clientRect.Height() / 10);
            KitRect block(static_cast<short>(clientRect.left + 1), static_cast<short>(clientRect.bottom - s + 1),
                          static_cast<short>(clientRect.right - 1), static_cast<short>(clientRect.bottom - 1));
            for (; block.top > barRect.top; block.Shift(0, static_cast<short>(-s)))
                screen->Rectangle(this, block, fill, 0, 0, 0);
        } else {
            const short w = clientRect.Width() < 50 ? 5 : static_cast<short>(clientRect.Width() / 10);
            KitRect block(static_cast<short>(clientRect.left + 1), static_cast<short>(clientRect.top + 1),
                          static_cast<short>(clientRect.left + w - 1), static_cast<short>(clientRect.bottom - 1));
            // A block is drawn only if its far edge lies before the bar's edge. With Width() 100
            // and value 50 of 0 to 100, barRect.right is left + 53, and the blocks ending at left
            // + 9, 19, 29, 39 and 49 are drawn.
            for (; block.right < barRect.right; block.Shift(w, 0))
                screen->Rectangle(this, block, fill, 0, 0, 0);
        }
    } else if (bar) {
        // Copied at each draw, so a later change of this bar's colour 1 reaches the child.
        bar->colors[0] = colors[1];
        bar->Draw();
    }
    if (style & StyleShowValue) {
        // A plain value needs at most seven characters, as in -32768 with its terminator.
        char text[16];
        ValueText(text, sizeof text);
        const short w = screen->TextWidth(text, font, static_cast<short>(std::strlen(text)));
        const short h = screen->TextHeight(text, font);
        DrawSplitText(KitPoint(static_cast<short>((fullRect.left + fullRect.right) / 2 - w / 2),
                               static_cast<short>((fullRect.top + fullRect.bottom) / 2 - h / 2)),
                      text);
    }
    screen->EndDraw();
}

// ---- product bar -------------------------------------------------------------

QDProgressBar::QDProgressBar(const KitRect& rect, short kind, unsigned short styleBits, short min, short max, short v)
    : KitProgressBar(rect, styleBits, min, max, v) {
    // The kind lives on as the id, which Draw tests to choose the look.
    id = static_cast<unsigned short>(kind);
    colors[1] = 0x5ACB;
    colors[2] = 0x5ACB;
    if (kind == TypeStatusBar) {
        clientRect.left = static_cast<short>(clientRect.left + 4);
        clientRect.top = static_cast<short>(clientRect.top + 4);
        // The extra 38 columns stay free of the track for the text, which Draw aligns to the right
        // of fullRect.
        clientRect.right = static_cast<short>(clientRect.right - 4 - 38);
        clientRect.bottom = static_cast<short>(clientRect.bottom - 4);
    } else if (kind == TypeTextAbove) {
        // Only the outer rectangle grows, 24 rows upwards for the text; the track stays where the
        // base put it.
        fullRect.top = static_cast<short>(fullRect.top - 24);
    }
    // The base constructor derived barRect from the client area before it was narrowed, so the
    // rectangle and the child made from it have to be brought up to date.
    GetButtonRect();
    if (bar)
        bar->Resize(barRect);
}

QDProgressBar::~QDProgressBar() { ForgetProgressStatusBar(this); }

void QDProgressBar::DrawBk(const KitRect& r) { DrawProductBk(this, r); }

void QDProgressBar::DrawProgressbarBk(const KitRect& r) {
    KitScreen* screen = Screen();
    if (r.right < r.left || r.bottom < r.top)
        return;
    const int rows = r.bottom - r.top + 1;
    const int n = static_cast<int>(sizeof kGradient / sizeof kGradient[0]);
    for (int k = 0; k < rows; ++k) {
        // Stretches the 16 colours over the rows: 9 rows take entries 0, 1, 3, 5, 7, 8, 10, 12 and
        // 14. As k stays below rows, the index stays below 16.
        const unsigned short c = kGradient[k * n / rows];
        const short y = static_cast<short>(r.top + k);
        screen->Line(this, r.left, y, r.right, y, KitColor(c, c, 0), 1, 0);
    }
    // Two edge columns on each side need at least four columns to stay apart.
    if (r.right - r.left >= 3) {
        screen->Line(this, r.left, r.top, r.left, r.bottom, KitColor(kEdgeOuter, kEdgeOuter, 0), 1, 0);
        screen->Line(this, r.right, r.top, r.right, r.bottom, KitColor(kEdgeOuter, kEdgeOuter, 0), 1, 0);
        screen->Line(this, static_cast<short>(r.left + 1), r.top, static_cast<short>(r.left + 1), r.bottom,
                     KitColor(kEdgeInner, kEdgeInner, 0), 1, 0);
        screen->Line(this, static_cast<short>(r.right - 1), r.top, static_cast<short>(r.right - 1), r.bottom,
                     KitColor(kEdgeInner, kEdgeInner, 0), 1, 0);
        // These single pixels recolour the ends of the inner columns, so they must come after
        // those lines.
        KitColor top(0x5496, 0x5496, 0), bottom(0x3CD8, 0x3CD8, 0);
        screen->Line(this, static_cast<short>(r.left + 1), r.top, static_cast<short>(r.left + 1), r.top, top, 1, 0);
        screen->Line(this, static_cast<short>(r.right - 1), r.top, static_cast<short>(r.right - 1), r.top, top, 1, 0);
        screen->Line(this, static_cast<short>(r.left + 1), r.bottom, static_cast<short>(r.left + 1), r.bottom, bottom, 1, 0);
        screen->Line(this, static_cast<short>(r.right - 1), r.bottom, static_cast<short>(r.right - 1), r.bottom, bottom, 1, 0);
    }
}

void QDProgressBar::Draw() {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    screen->BeginDraw(this);
    if (id == TypeStatusBar) {
        KitRect band = fullRect;
        band.top = static_cast<short>(band.top - 1);
        screen->StatusbarPatternBkQD(this, band);
    } else {
        screen->Rectangle(this, fullRect, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 1, 0, 0);
    }
    // The background gets the client area widened by one pixel on each side, so its border falls
    // outside the filled part.
    KitRect track = clientRect;
    track.left = static_cast<short>(track.left - 1);
    track.top = static_cast<short>(track.top - 1);
    track.right = static_cast<short>(track.right + 1);
    track.bottom = static_cast<short>(track.bottom + 1);
    DrawBk(track);
    if (id == TypeTextAbove || id == TypeStatusBar) {
        // The gradient is as high as the track's art: 9 rows upright.
        const short h = static_cast<short>(clientRect.Height() < 9 ? clientRect.Height() : 9);
        // With a minimum of 0, barRect still reaches left + 7 at value 0; this test keeps that
        // stub from showing.
        if (value > 0)
            DrawProgressbarBk(KitRect(clientRect.left, clientRect.top, barRect.right, static_cast<short>(clientRect.top + h - 1)));
    } else if (bar) {
        bar->colors[0] = colors[1];
        bar->Draw();
    }
    if (style & StyleShowValue) {
        char text[16];
        ValueText(text, sizeof text);
        const short w = screen->TextWidth(text, font, static_cast<short>(std::strlen(text)));
        const short th = screen->TextHeight(text, font);
        // One colour serves the whole text here; unlike the base, this Draw does not split it at
        // the bar's edge.
        KitColor c(colors[2], colors[2], 0);
        KitPoint p;
        if (id == TypeStatusBar)
            p = KitPoint(static_cast<short>(fullRect.right - w - 1),
                         static_cast<short>((clientRect.top + clientRect.bottom) / 2 - th / 2));
        else if (id == TypeTextAbove)
            p = KitPoint(static_cast<short>((clientRect.left + clientRect.right) / 2 - w / 2), fullRect.top);
        else
            p = KitPoint(static_cast<short>((clientRect.left + clientRect.right) / 2 - w / 2),
                         static_cast<short>((clientRect.top + clientRect.bottom) / 2 - th / 2));
        screen->DrawText(this, p, text, c, font, static_cast<short>(std::strlen(text)));
    }
    screen->EndDraw();
}
