// The edge-value style of scale numbers: instead of a number at every tick,
// the window's four limits written at the edges of the graph (xmin left,
// xmax right, ymin at the bottom, ymax at the top), kept clear of the arrow
// buttons of the graph controller; and the positions of the labels and of
// the origin's zone without drawing them.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalRounding.h"
#include "numbers/format/DisplayFormat.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"

using namespace graphbcd;

namespace {

constexpr unsigned char kEdgeFontRole = 24;

struct Button {
    int w, h;
};
// The arrow buttons' image sizes: up, down, left, right.
constexpr Button kUp{23, 18}, kDown{23, 18}, kLeft{18, 23}, kRight{18, 23};

bool overlaps(const KitRect& a, const KitRect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The pixels of the layer rectangle a text on the graph would be hard to
// read over: the graphs and fills, and the dark ink of the axes layer (its
// axes and numbers; the light grid lines leave a text readable).
unsigned InkUnder(const GraphBitmapWindow& bitmap, int x0, int x1, int y0, int y1) {
    unsigned n = 0;
    for (int r = y0; r <= y1; ++r)
        for (int c = x0; c <= x1; ++c) {
            const unsigned short axes = bitmap.LayerPixel(GraphLayerAxes, c, r);
            const bool darkAxes = axes != 0xFFFF && (axes >> 11) < 16 && ((axes >> 5) & 63) < 32 && (axes & 31) < 16;
            if (darkAxes || bitmap.LayerPixel(GraphLayerGraph, c, r) != 0xFFFF ||
                bitmap.LayerPixel(GraphLayerFill, c, r) != 0xFFFF)
                ++n;
        }
    return n;
}

} // namespace

std::string GraphDraw::convert(const obcd& v) {
    char text[QD_TEXT_SIZE] = {};
    obcd whole = v;
    if (IsNumber(v))
        Cal_int_OBC(&whole);
    if (IsNumber(whole) && IsZero(whole)) {
        // A limit between -1 and 1 keeps two digits of its own.
        obcd two = v;
        Cal_cintx_OBC(&two, 3);
        QD_Norm_OBC(&two, text, 2);
    } else if (Less(IsNegative(whole) ? Sub(Num(0), whole) : whole, Num(1000))) {
        QD_15digit_OBC(&whole, text);
    } else {
        QD_Sci_OBC(&whole, text, 1);
    }
    return text;
}

int GraphDraw::convert2(const obcd& v) { return std::atoi(convert(v).c_str()); }

void GraphDraw::GetOriginStringPositionHorizontal(int& left, int& right) {
    const OriginPosition o = GetOriginPosition(1);
    left = o.column - 14;
    right = o.column - 3;
}

void GraphDraw::GetOriginStringPositionVertical(int& top, int& bottom) {
    const OriginPosition o = ShownOriginPosition();
    const int band = OwnerFullScreen() ? 0 : BandOffset();
    top = o.row + 3 + band;
    bottom = o.row + 15 + band;
}

KitPoint GraphDraw::check_the_position(KitPoint p, int width, int height) {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!bitmap || GetGSETUP_FLAG(GSETUP_G_CONTROLLER) != 1)
        return p;
    // The buttons sit at the middle of each edge of the graph; in layer
    // pixels the graph's edges are the client's.
    const int cx = (clientLeft + clientRight) / 2;
    const int cy = (clientTop + clientBottom) / 2;
    const KitRect up(static_cast<short>(cx - kUp.w / 2 - 2), static_cast<short>(clientTop),
                     static_cast<short>(cx + kUp.w / 2), static_cast<short>(clientTop + kUp.h + 1));
    const KitRect down(static_cast<short>(cx - kDown.w / 2 - 2), static_cast<short>(clientBottom - kDown.h),
                       static_cast<short>(cx + kDown.w / 2), static_cast<short>(clientBottom));
    const KitRect left(static_cast<short>(clientLeft), static_cast<short>(cy - kLeft.h / 2),
                       static_cast<short>(clientLeft + kLeft.w + 1), static_cast<short>(cy + kLeft.h / 2 + 2));
    const KitRect right(static_cast<short>(clientRight - kRight.w - 1), static_cast<short>(cy - kRight.h / 2),
                        static_cast<short>(clientRight), static_cast<short>(cy + kRight.h / 2 + 2));
    auto box = [&] {
        return KitRect(p.x, p.y, static_cast<short>(p.x + width - 1), static_cast<short>(p.y + height - 1));
    };
    // Each text moves off a button away from the edge the button sits on.
    if (overlaps(box(), up))
        p.y = static_cast<short>(up.bottom + 1);
    if (overlaps(box(), down))
        p.y = static_cast<short>(down.top - height);
    if (overlaps(box(), left))
        p.x = static_cast<short>(left.right + 1);
    if (overlaps(box(), right))
        p.x = static_cast<short>(right.left - width);
    return p;
}

void GraphDraw::DrawAxisLabel(const char* text, KitPoint p) {
    GraphBitmapWindow* bitmap = BitmapWindow();
    KitScreen* screen = KitThing::Screen();
    if (!bitmap || !screen || !text || !*text)
        return;
    KitFont* font = KitTextThing::GetDefaultFont(kEdgeFontRole);
    const short n = static_cast<short>(std::char_traits<char>::length(text));
    const int w = screen->TextWidth(text, font, n);
    const int h = screen->TextHeight(text, font);
    p = check_the_position(p, w, h);
    KitBitmap* layer = bitmap->layers[GraphLayerAxes];
    KitColor black(0x0000, 0xFFFF, 0);
    screen->BeginDraw(bitmap, layer);
    screen->DrawText(bitmap, p, text, black, font, n);
    screen->EndDraw(layer);
    scaleNumberBoxes.emplace_back(p.x, p.y, static_cast<short>(p.x + w - 1), static_cast<short>(p.y + h - 1));
}

KitRect GraphDraw::PromptTextBox(const KitRect& r, int left, int right, int height) {
    const int top = r.top + (r.Height() - 2 - height) / 2;
    return KitRect(static_cast<short>(left), static_cast<short>(top - 1), static_cast<short>(right),
                   static_cast<short>(top + height + 2));
}

int GraphDraw::ShiftClearOfScaleNumbers(const KitRect& box, int lowest) {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!bitmap || scaleNumberBoxes.empty())
        return 0;
    // The numbers lie in layer pixels, shown from the window's origin row.
    const int originRow = bitmap->OriginRow();
    const int left = bitmap->fullRect.left;
    // The pixels of the numbers the box covers, moved by dy.
    const auto covered = [&](int dy) {
        const KitRect moved(static_cast<short>(box.left - left), static_cast<short>(box.top + dy - originRow),
                            static_cast<short>(box.right - left), static_cast<short>(box.bottom + dy - originRow));
        unsigned area = 0;
        for (const KitRect& n : scaleNumberBoxes) {
            if (!overlaps(moved, n))
                continue;
            const int w = std::min(moved.right, n.right) - std::max(moved.left, n.left) + 1;
            const int h = std::min(moved.bottom, n.bottom) - std::max(moved.top, n.top) + 1;
            area += static_cast<unsigned>(w * h);
        }
        return area;
    };
    const unsigned here = covered(0);
    if (here == 0)
        return 0;
    // Of the places clear of them the one that covers least of the drawing
    // (a text over a curve or an axis is hard to read), the nearest of
    // those that cover as little. Where no place is clear (the y axis's
    // numbers at the right edge, under a right-aligned name, leave no gap
    // as high as it) the place that covers least of the numbers, when it
    // covers less than the box's own.
    const int highest = bitmap->clientRect.top + 1;
    int best = 0;
    unsigned bestCovered = here, least = 0;
    bool found = false;
    for (int shift = 1; box.top - shift >= highest || box.bottom + shift <= lowest; ++shift)
        for (const int dy : {-shift, shift}) {
            if (box.top + dy < highest || box.bottom + dy > lowest)
                continue;
            const unsigned c = covered(dy);
            if (c > bestCovered || (c == bestCovered && !found))
                continue;
            const unsigned ink = InkUnder(*bitmap, box.left - left, box.right - left, box.top + dy - originRow,
                                          box.bottom + dy - originRow);
            if (!found || c < bestCovered || ink < least) {
                best = dy;
                bestCovered = c;
                least = ink;
                found = true;
            }
        }
    return best;
}

void GraphDraw::DrawAxisNumber() {
    GraphBitmapWindow* bitmap = BitmapWindow();
    KitScreen* screen = KitThing::Screen();
    if (!bitmap || !screen || GetGSETUP_FLAG(GSETUP_AXES) != 2)
        return;
    bitmap->ClearLayer(GraphLayerAxes);
    scaleNumberBoxes.clear();
    axisLabelBoxes.clear();
    KitFont* font = KitTextThing::GetDefaultFont(kEdgeFontRole);
    // The limits as the user gave them: a logarithmic axis holds logarithms.
    const _ViewWindow& w = viewWindow;
    const obcd xmin = (style & kStyleXLog) ? Exp10(w.xmin) : w.xmin;
    const obcd xmax = (style & kStyleXLog) ? Exp10(w.xmax) : w.xmax;
    const obcd ymin = (style & kStyleYLog) ? Exp10(w.ymin) : w.ymin;
    const obcd ymax = (style & kStyleYLog) ? Exp10(w.ymax) : w.ymax;
    const int cx = (clientLeft + clientRight) / 2;
    const int cy = (clientTop + clientBottom) / 2;
    auto size = [&](const std::string& t, int& tw, int& th) {
        tw = screen->TextWidth(t.c_str(), font, static_cast<short>(t.size()));
        th = screen->TextHeight(t.c_str(), font);
    };
    int tw = 0, th = 0;
    std::string t = convert(xmin);
    size(t, tw, th);
    DrawAxisLabel(t.c_str(), KitPoint(static_cast<short>(clientLeft), static_cast<short>(cy + 1)));
    t = convert(xmax);
    size(t, tw, th);
    DrawAxisLabel(t.c_str(), KitPoint(static_cast<short>(clientRight - tw + 1), static_cast<short>(cy - th)));
    t = convert(ymin);
    size(t, tw, th);
    DrawAxisLabel(t.c_str(), KitPoint(static_cast<short>(cx - tw / 2), static_cast<short>(clientBottom - th + 1)));
    t = convert(ymax);
    size(t, tw, th);
    DrawAxisLabel(t.c_str(), KitPoint(static_cast<short>(cx - tw / 2), static_cast<short>(clientTop)));
}
