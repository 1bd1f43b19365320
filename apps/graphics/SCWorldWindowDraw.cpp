// The drawing operations of the world window: every call reads the
// drawing window's line thickness afresh and keeps no state.
#include "apps/graphics/SCWorldWindow.h"

#include "apps/graphics/PlaneReals.h"
#include "mathedit/windows/SCWindow.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr unsigned char RopCopy = 0;
// XOR drawing undoes itself: the same figure drawn a second time in the same place gives the old
// pixels back, so feedback needs no saved background.
constexpr unsigned char RopXor = 3;
constexpr unsigned short White = 0xFFFF;

// The colour goes in first and white second, without the Fill flag; DrawReverse passes the two the
// other way round.
KitColor outline(unsigned short colour) { return KitColor(colour, White, 0); }

KitRect kitRect(const QDRect& r) { return KitRect(r.left, r.top, r.right, r.bottom); }

// Pixel radii the screen can draw: bit 14 and above, or a negative value,
// would wrap in the 16-bit screen calls.
bool drawableRadius(int r) { return r >= 0 && r < 0x4000; }

} // namespace

// Coordinates arrive as int because callers such as Draw_Offset add to 16-bit values; saturating
// them here holds 32766 + 3 at the 16-bit limit instead of letting it wrap to a negative pixel.
// Without a screen or a window nothing is drawn.
void SCWorldWindow::line(int x1, int y1, int x2, int y2, unsigned short colour, int width, unsigned char rop) {
    KitScreen* screen = KitThing::Screen();
    if (!screen || !window) return;
    screen->Line(window, QDSaturate16(x1), QDSaturate16(y1), QDSaturate16(x2), QDSaturate16(y2), outline(colour),
                 static_cast<short>(width), rop);
}

// Adds the strokes around a centre line that the caller has already drawn, using a tail of the
// table: width 3 takes 1 and -1, widths 4 and 5 take 2, -2, 1 and -1, and 6 or more takes the
// whole table, so no stroke lies more than three pixels off the centre. Width 2 gets strokes only
// under clippedRules, width 1 none.
void SCWorldWindow::offsetStrokes(const QDLine& l, unsigned short colour, int t, bool clippedRules) {
    static const int six[] = {3, -3, 2, -2, 1, -1};
    const int* ks = six;
    int count = 0;
    if (t >= 6) count = 6;
    else if (t >= 4) ks = six + 2, count = 4;
    else if (t == 3 || (clippedRules && t == 2)) ks = six + 4, count = 2;
    for (int i = 0; i < count; ++i) Draw_Offset(l, colour, ks[i]);
}

// Width 2 is a single screen stroke; every other width is a centre stroke of width 1 plus offset
// strokes. The window's width is 1 meanwhile and is put back at the end, so a return added in
// between would leave the window thin. offsetStrokes gets the saved t because the field no longer
// holds it.
void SCWorldWindow::Draw(const QDLine& l, unsigned short colour) {
    if (!window) return;
    const unsigned char t = window->lineWidth;
    if (t == 2) {
        line(l.start.x, l.start.y, l.end.x, l.end.y, colour, 2, RopCopy);
        return;
    }
    window->lineWidth = 1;
    line(l.start.x, l.start.y, l.end.x, l.end.y, colour, 1, RopCopy);
    offsetStrokes(l, colour, t, false);
    window->lineWidth = t;
}

void SCWorldWindow::Draw(const KitPoint& a, const KitPoint& b, unsigned short colour) {
    Draw(QDLine(QDPoint(a), QDPoint(b)), colour);
}

// No clipping takes place here: the line goes to Draw as given, and an end outside the view stays
// there.
void SCWorldWindow::DrawClippedLine3(QDLine l, unsigned short colour) { Draw(l, colour); }

// Draws one copy shifted in x and one shifted in y, because a single shift does not thicken every
// slope: a horizontal line moved in x merely slides along itself. A copy whose shifted coordinate
// turns negative at either end is dropped whole; with start.x = 2 and k = -3 the x copy is left
// out, while the y copy may still be drawn.
void SCWorldWindow::Draw_Offset(const QDLine& l, unsigned short colour, int k) {
    const int x1 = l.start.x + k, x2 = l.end.x + k;
    if (x1 >= 0 && x2 >= 0) line(x1, l.start.y, x2, l.end.y, colour, 1, RopCopy);
    const int y1 = l.start.y + k, y2 = l.end.y + k;
    if (y1 >= 0 && y2 >= 0) line(l.start.x, y1, l.end.x, y2, colour, 1, RopCopy);
}

void SCWorldWindow::DrawArrow(const QDLine& l, unsigned short colour) {
    if (window) line(l.start.x, l.start.y, l.end.x, l.end.y, colour, window->lineWidth, RopCopy);
}

// Uses one stroke of full width rather than the offset strokes of Draw: under XOR, overlapping
// strokes would cancel each other and leave gaps.
void SCWorldWindow::DrawXOR(const QDLine& l, unsigned short colour) {
    if (window) line(l.start.x, l.start.y, l.end.x, l.end.y, colour, window->lineWidth, RopXor);
}

void SCWorldWindow::DrawXOR2(int x1, int y1, int x2, int y2, unsigned short colour) {
    if (window) line(x1, y1, x2, y2, colour, window->lineWidth, RopXor);
}

// Both ends are mapped without clipping. An end far outside the view can saturate at the 16-bit
// limits, which tilts the line; DrawClippedLine cuts the segment in world units first and so keeps
// its slope.
void SCWorldWindow::DrawLine(const s_point& a, const s_point& b, unsigned short colour) {
    const QDPoint p = WorldToScreen(a);
    const QDPoint q = WorldToScreen(b);
    Draw(QDLine(p, q), colour);
}

// The points are pixels already, so they are narrowed to short and not mapped.
void SCWorldWindow::DrawLine2(const s_point& a, const s_point& b, unsigned short colour) {
    if (window) line(a.x.AsShort(), a.y.AsShort(), b.x.AsShort(), b.y.AsShort(), colour, window->lineWidth, RopCopy);
}

void SCWorldWindow::DrawXORLine(const s_point& a, const s_point& b, unsigned short colour) {
    if (!window) return;
    const QDPoint p = WorldToScreen(a);
    const QDPoint q = WorldToScreen(b);
    line(p.x, p.y, q.x, q.y, colour, window->lineWidth, RopXor);
}

// Leaves the width to Draw after clipping, so width 2 is one screen stroke here, but a centre line
// with offsets of 1 and -1 in DrawClippedLine.
void SCWorldWindow::DrawClippedLine2(SWLine segment, unsigned short colour) {
    int visible = 0;
    segment = segment.Clip(world, visible);
    if (!visible) return;
    Draw(WorldToScreen(segment), colour);
}

void SCWorldWindow::DrawClippedLine(SWLine segment, unsigned short colour) {
    int visible = 0;
    segment = segment.Clip(world, visible);
    if (!visible || !window) return;
    const QDLine l = WorldToScreen(segment);
    const unsigned char t = window->lineWidth;
    // With the field at 1 the nested Draw lays down just the centre stroke; the call after it adds
    // the offsets by the clipped rules from the saved width. Left at t, Draw would add strokes of
    // its own as well.
    window->lineWidth = 1;
    Draw(l, colour);
    offsetStrokes(l, colour, t, true);
    window->lineWidth = t;
}

// Carries the inside flag and the pixel of each point over to the next piece, so neighbouring
// pieces share their common end. Fewer than two points draw nothing.
void SCWorldWindow::DrawClippedPolyline(const s_point* points, int n, unsigned short colour) {
    if (!points || n < 2 || !window) return;
    bool before = world.contains(points[0]);
    // For a point outside the view the pixel is a placeholder. It is never used, since the direct
    // path needs both flags set.
    QDPoint from = before ? WorldToScreen(points[0]) : QDPoint();
    for (int i = 1; i < n; ++i) {
        const bool inside = world.contains(points[i]);
        const QDPoint to = inside ? WorldToScreen(points[i]) : QDPoint();
        if (before && inside) {
            // Clipping a piece inside the view leaves it as it is.
            const QDLine l(from, to);
            const unsigned char t = window->lineWidth;
            window->lineWidth = 1;
            Draw(l, colour);
            offsetStrokes(l, colour, t, true);
            window->lineWidth = t;
        } else {
            // Two ends outside do not prove the piece invisible, as it may cross the view, so it
            // still goes through the clip.
            DrawClippedLine(SWLine(points[i - 1], points[i]), colour);
        }
        before = inside;
        from = to;
    }
}

// world.Clip turns the line a*x + b*y + c = 0 into a segment p, q and reports whether there is
// one; the segment form then does the drawing.
void SCWorldWindow::DrawClippedLine2(const SCReal& a, const SCReal& b, const SCReal& c, unsigned short colour) {
    s_point p, q;
    if (world.Clip(a, b, c, p, q, false)) DrawClippedLine2(SWLine(p, q), colour);
}

void SCWorldWindow::DrawClippedLine(const SCReal& a, const SCReal& b, const SCReal& c, unsigned short colour) {
    s_point p, q;
    if (world.Clip(a, b, c, p, q, false)) DrawClippedLine(SWLine(p, q), colour);
}

// Picks the side by which the ray leaves. For |a| > |b| the line is steep and the direction (b,
// -a) points down when a > 0, so the end is on ymin, else on ymax; flatter lines end on xmax or
// xmin by the sign of b. The other coordinate follows from the line equation, divided by the
// larger coefficient, so a and b must not both be zero. With a = 1, b = 0, c = -2 and ymin = 0 the
// end is (2, 0).
int SCWorldWindow::ClippedRay(const s_point& start, const SCReal& a, const SCReal& b, const SCReal& c, SCReal& x,
                              SCReal& y) {
    if (fabs(a) > fabs(b)) {
        if (a > real_zero) {
            y = world.ymin;
            if (start.y < world.ymin) return 0;
        } else {
            y = world.ymax;
            if (start.y > world.ymax) return 0;
        }
        // The end is on the line but may still lie outside the view sideways, as only the chosen
        // side was tested; the ray methods clip the resulting segment again.
        x = -(b * y + c) / a;
    } else {
        if (b > real_zero) {
            x = world.xmax;
            if (start.x > world.xmax) return 0;
        } else {
            x = world.xmin;
            if (start.x < world.xmin) return 0;
        }
        y = -(a * x + c) / b;
    }
    return 1;
}

// p and q are discarded: the Clip call only answers whether the whole line meets the view, which
// ClippedRay does not check. The start may lie outside, since the segment form trims both ends.
void SCWorldWindow::DrawClippedRay2(s_point& start, const SCReal& a, const SCReal& b, const SCReal& c,
                                    unsigned short colour) {
    s_point p, q;
    SCReal x, y;
    if (world.Clip(a, b, c, p, q, false) && ClippedRay(start, a, b, c, x, y))
        DrawClippedLine2(SWLine(start, s_point(x, y)), colour);
}

// Differs from DrawClippedRay2 only in the width rules, which are those of DrawClippedLine.
void SCWorldWindow::DrawClippedRay(s_point& start, const SCReal& a, const SCReal& b, const SCReal& c,
                                   unsigned short colour) {
    s_point p, q;
    SCReal x, y;
    if (world.Clip(a, b, c, p, q, false) && ClippedRay(start, a, b, c, x, y))
        DrawClippedLine(SWLine(start, s_point(x, y)), colour);
}

void SCWorldWindow::DrawClippedArrow(SWLine segment, unsigned short colour) {
    int visible = 0;
    segment = segment.Clip(world, visible);
    if (!visible || !window) return;
    QDLine l = WorldToScreen(segment);
    const int t = window->lineWidth;
    // A wide line grows to one side; centre it on axis-parallel segments.
    const int shift = t == 3 ? 1 : t == 5 ? 2 : t == 7 ? 3 : 0;
    // At width 5 a vertical line at x = 100 is drawn from 98, and one at x = 1 from 0 rather than
    // -1. Widths other than 3, 5 and 7 are not moved.
    auto shifted = [&](short v) { return static_cast<short>(v - shift < 0 ? 0 : v - shift); };
    if (t >= 2 && l.start.x == l.end.x) {
        l.start.x = shifted(l.start.x);
        l.end.x = shifted(l.end.x);
    } else if (t >= 2 && l.start.y == l.end.y) {
        l.start.y = shifted(l.start.y);
        l.end.y = shifted(l.end.y);
    }
    line(l.start.x, l.start.y, l.end.x, l.end.y, colour, t, RopCopy);
}

// The caller's segment is replaced by the clipped one before the checks, so it changes even when
// the result is 0. Both returns lie outside the BeginDraw and EndDraw pair; one placed between
// them would leave the pass open.
int SCWorldWindow::DrawLineOnScreen(SWLine& segment) {
    int visible = 0;
    segment = segment.Clip(world, visible);
    KitScreen* screen = KitThing::Screen();
    if (!visible || !screen || !window) return 0;
    screen->BeginDraw(window);
    const QDLine l = WorldToScreen(segment);
    screen->Invalidate(KitRect(l.Left(), l.Top(), l.Right(), l.Bottom()));
    screen->Line(window, l.start.x, l.start.y, l.end.x, l.end.y, KitColor(0, 0, 0), window->lineWidth, RopCopy);
    screen->EndDraw();
    return l.start != l.end ? 1 : 0;
}

void SCWorldWindow::Draw(const QDRect& rect, unsigned short colour) {
    if (KitScreen* screen = KitThing::Screen(); screen && window)
        screen->Rectangle(window, kitRect(rect), outline(colour), window->lineWidth, RopCopy, 0);
}

void SCWorldWindow::DrawFill(const QDRect& rect, unsigned short colour) {
    if (KitScreen* screen = KitThing::Screen(); screen && window)
        screen->Rectangle(window, kitRect(rect), KitColor(colour, colour, KitColor::Fill), window->lineWidth,
                          RopCopy, 0);
}

void SCWorldWindow::DrawReverse(QDRect rect, unsigned short colour) {
    if (KitScreen* screen = KitThing::Screen(); screen && window)
        screen->Rectangle(window, kitRect(rect), KitColor(White, colour, 0), window->lineWidth, RopCopy, 0);
}

void SCWorldWindow::FillRectXOR2(QDRect rect, unsigned short colour, bool drawing) {
    KitScreen* screen = KitThing::Screen();
    if (!screen || !window) return;
    // The screen wants absolute pixels, so the client origin is added: with an origin of (50, 20)
    // a left edge of 10 becomes 60. InvalidateR below takes the unshifted rectangle.
    const KitRect absolute = kitRect(rect) + KitPoint(window->clientRect.left, window->clientRect.top);
    const KitColor fill(colour, colour, KitColor::Fill);
    // With drawing set, the rectangle goes into the pass the caller has open; otherwise a pass is
    // opened and closed here.
    if (drawing) {
        screen->Rectangle(window, absolute, fill, 0, RopXor, 0);
        return;
    }
    window->InvalidateR(kitRect(rect));
    screen->BeginDraw(window);
    screen->Rectangle(window, absolute, fill, 0, RopXor, 0);
    screen->EndDraw();
}

void SCWorldWindow::DrawArc(const s_point& centre, SCReal radius, SCReal start, SCReal end, unsigned short colour) {
    KitScreen* screen = KitThing::Screen();
    if (!screen || !window) return;
    // Only the x scale sets the radius, so the arc matches the world figure when both scales
    // agree. Rounding up keeps a small radius visible: 0.2 pixels becomes 1.
    const int r = ceil(radius * xPixelsPerUnit).AsInt();
    if (!drawableRadius(r)) return;
    bool fromValid = false, toValid = false;
    int from = radians_to_degrees(start).AsInt(&fromValid);
    int to = radians_to_degrees(end).AsInt(&toValid);
    if (!fromValid || !toValid) return;
    // The screen turns angles into a circle by whole turns, one at a time.
    if (from > 36000 || from < -36000) from %= 360;
    // The remainder applies only beyond 100 turns and keeps its sign: 36090 becomes 90, while 450
    // is passed on unchanged.
    if (to > 36000 || to < -36000) to %= 360;
    const QDPoint c = WorldToScreen(centre);
    // The screen measures its angles with y growing downwards: the world's
    // counter-clockwise sweep from..to is the screen's sweep -to..-from.
    screen->Arc(window, c.x, c.y, static_cast<short>(r), static_cast<float>(-to), static_cast<float>(-from),
                outline(colour), window->lineWidth, RopCopy, 0);
}

void SCWorldWindow::DrawCircle(const s_point& centre, SCReal radius, unsigned short colour) {
    KitScreen* screen = KitThing::Screen();
    if (!screen || !window) return;
    const int r = ceil(radius * xPixelsPerUnit).AsInt();
    if (!drawableRadius(r)) return;
    const QDPoint c = WorldToScreen(centre);
    KitColor k = outline(colour);
    screen->Circle(window, c.x, c.y, static_cast<short>(r), k, window->lineWidth, RopCopy);
}

// The radius is in pixels and does not follow the scales, unlike that of DrawCircle.
void SCWorldWindow::DrawCircle2(const s_point& centre, int radius, unsigned short colour) {
    KitScreen* screen = KitThing::Screen();
    if (!screen || !window || !drawableRadius(radius)) return;
    const QDPoint c = WorldToScreen(centre);
    KitColor k(colour, colour, KitColor::Fill);
    screen->Circle(window, c.x, c.y, static_cast<short>(radius), k, window->lineWidth, RopCopy);
}

// The test is on the centre alone: a dot centred outside the view is dropped even if part of it
// would show.
void SCWorldWindow::DrawDot(s_point p, int size, unsigned short colour) {
    KitScreen* screen = KitThing::Screen();
    if (!screen || !window || !world.IsInside(p)) return;
    const QDPoint s = WorldToScreen(p);
    if (size <= 0) {
        screen->PutPixel(window, s.x, s.y, colour, RopCopy);
        return;
    }
    if (!drawableRadius(size)) return;
    KitColor k = outline(colour);
    // The stroke is as wide as the radius, which closes the ring to a solid dot; DrawHollowDot
    // keeps it at 1.
    screen->Circle(window, s.x, s.y, static_cast<short>(size), k, static_cast<short>(size), RopCopy);
}

void SCWorldWindow::DrawHollowDot(s_point p, int size, unsigned short colour) {
    KitScreen* screen = KitThing::Screen();
    if (!screen || !window || !world.IsInside(p)) return;
    const QDPoint s = WorldToScreen(p);
    if (size <= 0) {
        screen->PutPixel(window, s.x, s.y, colour, RopCopy);
        return;
    }
    if (!drawableRadius(size)) return;
    KitColor k = outline(colour);
    screen->Circle(window, s.x, s.y, static_cast<short>(size), k, 1, RopCopy);
}

void SCWorldWindow::DragHandle(s_point p, bool drawing, int halfSize) {
    if (window && world.contains(p)) window->DragHandle(WorldToScreen(p), drawing, halfSize);
}

// Only the top left corner of the rectangle places the text; its right and bottom have no effect.
void SCWorldWindow::DrawText(QDRect& rect, const QDString& text, unsigned short colour) {
    if (window) window->DrawTextAbs(KitPoint(rect.left, rect.top), QDString(text), colour, nullptr);
}

void SCWorldWindow::DrawTextTrans(QDRect& rect, const QDString& text, unsigned short colour) {
    if (window) window->DrawTextAbsTrans(KitPoint(rect.left, rect.top), QDString(text), colour, nullptr);
}

void SCWorldWindow::DrawTextInverse(QDRect& rect, const QDString& text, unsigned short colour) {
    if (window) window->DrawTextAbsInverse(KitPoint(rect.left, rect.top), QDString(text), colour, nullptr);
}

// Splits the view's width into a quarter, a half and a quarter, and its height in two. In a view
// from 0 to 100 on both axes, (10, 20) is left of 25 and below 50 and gives NorthEast. The middle
// half gives plain North or South; East and West never result.
CompassDirection SCWorldWindow::ComputeDirection(s_point p) {
    const SCReal half(plane::kHalf), quarter(plane::kQuarter);
    const SCReal threeQuarters = SCReal(real_one) - quarter;
    const SCReal ymid = half * (world.ymax + world.ymin);
    const bool left = p.x < threeQuarters * world.xmin + quarter * world.xmax;
    const bool right = p.x > quarter * world.xmin + threeQuarters * world.xmax;
    if (p.y < ymid) return left ? NorthEast : right ? NorthWest : North;
    return left ? SouthEast : right ? SouthWest : South;
}

CompassDirection SCWorldWindow::AngleToCompassDirection(SCReal& angle) {
    static const CompassDirection sectors[8] = {East, NorthEast, North, NorthWest, West, SouthWest, South, SouthEast};
    const SCReal eighth = SCReal(piby2) * SCReal(plane::kHalf);
    bool valid = false;
    const int k = (angle / eighth).AsInt(&valid);
    if (!valid) return East;
    // A negative angle lies in its own sector below East, clockwise.
    int m = k % 8;
    // C++ remainders keep the sign of k, so k = -1 gives -1 and becomes 7, SouthEast; without this
    // step the table would be read before its start.
    if (m < 0) m += 8;
    return sectors[m];
}

CompassDirection SCWorldWindow::GetQuadrant(s_point p) {
    const SCReal half(plane::kHalf);
    SCReal cx = half * (world.xmin + world.xmax);
    SCReal cy = half * (world.ymax + world.ymin);
    // A point within rounding distance of a centre line is treated as lying on it, so noise cannot
    // flip the side; on the line it counts as east or north.
    if (istiny(cx - p.x)) cx = p.x;
    if (istiny(cy - p.y)) cy = p.y;
    if (p.x < cx) return p.y < cy ? SouthWest : NorthWest;
    return p.y < cy ? SouthEast : NorthEast;
}

QDRect SCWorldWindow::AnnotationRectangle(s_point p, const QDString& text, CompassDirection direction, int gap) {
    QDRect r;
    if (!window) return r;
    int w = 0, h = 0;
    window->GetTextSize(text, w, h, nullptr);
    QDPoint s = WorldToScreen(p);
    if (direction == Automatic) direction = ComputeDirection(p);
    // Automatic is above SouthEast, so it must be resolved before this test. Other values outside
    // the range give the default rectangle, as the switch would otherwise take them for SouthEast.
    if (direction < North || direction > SouthEast) return r;
    int x = s.x, y = s.y;
    int left = 0, top = 0;
    // The gap moves the anchor away from the point, then the text box is set against it. For a
    // point at (100, 100), a 40 by 10 text and a gap of 4, North gives left 80, top 86, right 120
    // and bottom 96.
    switch (direction) {
    case North: y -= gap; left = x - w / 2; top = y - h; break;
    case East: x += gap; left = x; top = y - h / 2; break;
    case South: y += gap; left = x - w / 2; top = y; break;
    case West: x -= gap; left = x - w; top = y - h / 2; break;
    case NorthWest: x -= gap; y -= gap; left = x - w; top = y - h; break;
    case NorthEast: x += gap; y -= gap; left = x; top = y - h; break;
    case SouthWest: x -= gap; y += gap; left = x - w; top = y; break;
    default: x += gap; y += gap; left = x; top = y; break;
    }
    r.SetLeft(left);
    r.SetTop(top);
    r.SetRight(left + w);
    r.SetBottom(top + h);
    return r;
}

void SCWorldWindow::annotate(s_point p, const QDString& text, CompassDirection direction, int gap,
                             unsigned short colour, bool opaque) {
    if (!window) return;
    QDRect r = AnnotationRectangle(p, text, direction, gap);
    // A label that is partly in view is still drawn; only one wholly outside the client area is
    // skipped.
    if (!kitRect(r).Overlap(window->clientRect)) return;
    if (opaque) DrawText(r, text, colour);
    else DrawTextTrans(r, text, colour);
}

void SCWorldWindow::Annotate(s_point p, const QDString& text, CompassDirection direction, int gap,
                             unsigned short colour, int, bool) {
    annotate(p, text, direction, gap, colour, false);
}

void SCWorldWindow::AnnotateOpaque(s_point p, const QDString& text, CompassDirection direction, int gap,
                                   unsigned short colour, int, bool) {
    annotate(p, text, direction, gap, colour, true);
}

// Places the label outwards, away from the middle of the view, whereas Automatic places it towards
// the middle.
void SCWorldWindow::AnnotateByQuadrant(s_point p, const QDString& text, int gap, unsigned short colour) {
    Annotate(p, text, GetQuadrant(p), gap, colour, 0, false);
}

// The capture object stays the caller's: neither this method nor RestoreScreen creates or deletes
// it.
void SCWorldWindow::CaptureScreen(KitCapture* capture) {
    KitScreen* screen = KitThing::Screen();
    if (!screen || !window || !capture) return;
    KitRect r = window->clientRect;
    screen->Capture(capture, r);
}

void SCWorldWindow::RestoreScreen(KitCapture* capture, int direct) {
    KitScreen* screen = KitThing::Screen();
    if (screen && window && capture) screen->Restore(window, capture, direct);
}
