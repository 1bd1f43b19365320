// The area fills of the world window: polygons by an even-odd scan-line
// fill with integer edge steps, and discs by a midpoint scheme. Both draw
// horizontal spans of the window's line thickness and no outline.
#include "apps/graphics/SCWorldWindow.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "mathedit/windows/SCWindow.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitScreen.h"

// Prepares a stepping of x by whole pixels per row plus a carried remainder; dy must be above 0.
// The two starting errors make edges of either slant round towards larger x: dx = 7, dy = 3 gives
// x offsets 0, 3, 5 on its rows, and dx = -7 gives 0, -2, -4.
SCWorldWindow::Edge::Edge(int px, int top, int dx, int dy)
    : x(px), yTop(top), direction(dx > 0 ? 1 : -1), error(dx < 0 ? 1 - dy : 0), height(dy), linesLeft(dy) {
    const int adx = std::abs(dx);
    if (adx > dy) {
        step = direction * (adx / dy);
        remainder = adx % dy;
    } else {
        remainder = adx;
    }
}

// Rows overlap when the window's line width is above 1, which does no harm only because the spans
// copy their colour instead of using XOR.
void SCWorldWindow::span(int x1, int y, int x2, unsigned short colour) {
    KitScreen* screen = KitThing::Screen();
    if (!screen || !window) return;
    screen->Line(window, QDSaturate16(x1), QDSaturate16(y), QDSaturate16(x2), QDSaturate16(y),
                 KitColor(colour, 0xFFFF, 0), window->lineWidth, 0);
}

// The overflow flag is not reset here, so a saturation in an earlier mapping, or a radius refused
// by FillCircleFast, also stops this fill until the flag is cleared. n is narrowed to short for
// FillPolygon and must not exceed 32767.
void SCWorldWindow::DrawPolygon_inner(const s_point* points, int n, unsigned short colour, int) {
    if (!points || n <= 0 || colour == NoFill || !window) return;
    const KitRect c = window->clientRect;
    std::vector<KitPoint> screen(static_cast<size_t>(n));
    int left = c.right + 1, right = c.left - 1, top = c.bottom + 1, bottom = c.top - 1;
    for (int i = 0; i < n; ++i) {
        const QDPoint p = WorldToScreen(points[i]);
        screen[static_cast<size_t>(i)] = p;
        left = std::min<int>(left, p.x);
        right = std::max<int>(right, p.x);
        top = std::min<int>(top, p.y);
        bottom = std::max<int>(bottom, p.y);
    }
    // A corner that saturated would bend the outline: fill nothing.
    if (overflow) return;
    if (right < c.left || left > c.right || bottom < c.top || top > c.bottom) return;
    FillPolygon(screen.data(), static_cast<short>(n), colour, 0);
}

void SCWorldWindow::FillPolygon(KitPoint* points, short n, unsigned short colour, int) {
    if (!points || n <= 0 || colour == NoFill || !window) return;
    // Works on a copy because a closing corner may be appended; the caller's array stays as it
    // was.
    std::vector<KitPoint> closed(points, points + n);
    if (closed.back() != closed.front()) closed.push_back(closed.front());
    // Three distinct corners at least, the first repeated at the end.
    if (closed.size() < 4 || closed.size() > 0x7FFF) return;
    int left = 1920, top = 1920, right = 0, bottom = 0;
    for (const KitPoint& p : closed) {
        left = std::min<int>(left, p.x);
        right = std::max<int>(right, p.x);
        top = std::min<int>(top, p.y);
        bottom = std::max<int>(bottom, p.y);
    }
    const KitRect box(QDSaturate16(left), QDSaturate16(top), QDSaturate16(right), QDSaturate16(bottom));
    const KitRect c = window->clientRect;
    // Only the view is cut to the client area. The outline is passed whole, since edges outside
    // the view are still needed to pair the crossings correctly.
    if (c.Contains(box)) FillPolygonView(box, closed.data(), static_cast<short>(closed.size()), colour, 0);
    else if (c.Overlap(box)) FillPolygonView(box & c, closed.data(), static_cast<short>(closed.size()), colour, 0);
}

// Each edge is allocated here, waits in the table until its top row, moves to the active list and
// is deleted after its last row. The loop runs until both lists are empty, so nothing is left
// over; an early exit would leak the rest.
void SCWorldWindow::FillPolygonView(const KitRect& view, KitPoint* points, short n, unsigned short colour, int) {
    if (!points || n <= 0) return;
    // The edge table, sorted by (yTop, x).
    Edge* table = nullptr;
    for (int i = 0; i < n; ++i) {
        const KitPoint a = points[i == 0 ? n - 1 : i - 1];
        const KitPoint b = points[i];
        // Horizontal edges add no crossing, and their zero height would be a divisor in Edge.
        if (a.y == b.y) continue;
        const KitPoint upper = a.y < b.y ? a : b;
        const KitPoint lower = a.y < b.y ? b : a;
        Edge* e = new Edge(upper.x, upper.y, lower.x - upper.x, lower.y - upper.y);
        Edge** at = &table;
        while (*at && !((*at)->yTop > e->yTop || ((*at)->yTop == e->yTop && (*at)->x >= e->x))) at = &(*at)->next;
        e->next = *at;
        *at = e;
    }
    Edge* active = nullptr;
    int y = table ? table->yTop : 0;
    while (active || table) {
        while (table && table->yTop == y) {
            Edge* e = table;
            table = table->next;
            Edge** at = &active;
            while (*at && (*at)->x < e->x) at = &(*at)->next;
            e->next = *at;
            *at = e;
        }
        // Rows above the view are walked without drawing, because the edges' x values must be
        // stepped down to the first visible row.
        if (view.top <= y && y <= view.bottom) {
            // Crossings pair up by the even-odd rule: x values 10, 20, 30 and 40 give 10..19 and
            // 30..39. Stopping one pixel before the right edge leaves that column to a neighbour
            // sharing the edge.
            for (Edge* e = active; e && e->next; e = e->next->next) {
                const int xl = std::max<int>(e->x, view.left);
                const int xr = std::min<int>(e->next->x - 1, view.right);
                if (xl < xr) span(xl, y, xr, colour);
            }
        }
        for (Edge** at = &active; *at;) {
            Edge* e = *at;
            // An edge covers its top row but not its bottom one, so a corner where one edge ends
            // and the next begins counts once and the pairing stays even.
            if (--e->linesLeft == 0) {
                *at = e->next;
                delete e;
                continue;
            }
            e->x += e->step;
            e->error += e->remainder;
            if (e->error > 0) {
                e->x += e->direction;
                e->error -= e->height;
            }
            at = &e->next;
        }
        // Edges can cross between rows, and pairing needs them in x order. The list is nearly
        // sorted already, so exchanging neighbours takes few passes.
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (Edge** at = &active; *at && (*at)->next; at = &(*at)->next) {
                Edge* a = *at;
                Edge* b = a->next;
                if (b->x < a->x) {
                    a->next = b->next;
                    b->next = a;
                    *at = b;
                    swapped = true;
                }
            }
        }
        ++y;
    }
}

// Clips the columns for both rows at once, then tests each row by itself. The window must be set,
// which FillCircleFast checks.
void SCWorldWindow::clippedRows(int cx, int cy, int h, int w, unsigned short colour) {
    const KitRect c = window->clientRect;
    if (cx + w < c.left || cx - w > c.right) return;
    const int from = std::max<int>(cx - w, c.left);
    const int to = std::min<int>(cx + w, c.right);
    for (int row : {cy + h, cy - h})
        if (c.top <= row && row <= c.bottom) span(from, row, to, colour);
}

void SCWorldWindow::FillCircleFast(short cx, short cy, short r, unsigned short colour, int, bool) {
    // A small negative radius, such as -1, has this bit set too and is refused.
    if (r & 0x4000) {
        overflow = 1;
        return;
    }
    if (colour == NoFill || !window) return;
    span(cx - r, cy, cx + r, colour);
    // Doubled units: R is twice the half-width of the current row pair, Y
    // twice the row offset, d the midpoint error.
    int R = 2 * r, d = 4 - 2 * r, w;
    // Reached only for radii up to 2. For r = 2 this gives w = 1, so the loop is skipped and the
    // last block draws the rows at 1 and -1.
    if (d >= 0) {
        R = 2 * r - 1;
        d = d - 2 * r - R;
        w = R / 2;
    } else {
        w = r;
    }
    int h = 1, Y = 2;
    if (w > 1) {
        // Walks h up and w down until they meet. For r = 5 the half-widths come out as 5 for rows
        // 0 and 1, 4 for rows 2 and 3, 3 for row 4 and 1 for row 5.
        do {
            clippedRows(cx, cy, h, w, colour);
            const int Rold = R, Yold = Y;
            int s = Y + 1;
            h = s / 2;
            d += s + Y;
            if (d >= 0) {
                R -= 1;
                w = R / 2;
                d -= R + Rold;
            }
            if (Y / 2 == h) {
                const int Y2 = Y + 2;
                s += Y2;
                h = Y2 / 2;
                d += s;
                if (d >= 0) {
                    const int next = R - 1;
                    w = next / 2;
                    d -= next + R;
                    R = next;
                }
                Y = Y2;
            } else {
                Y = Y + 1;
            }
            // The mirrored outer row is drawn only when the half-width shrinks, as the row offset
            // is then the widest for that row; drawing it at each step would repeat it.
            if (w < Rold / 2) clippedRows(cx, cy, Rold / 2, Yold / 2, colour);
        } while (h < w);
    }
    // The loop stops before the diagonal row, where both offsets are equal, so that row pair is
    // drawn here.
    if (h == w) {
        span(cx - h, cy + h, cx + h, colour);
        span(cx - h, cy - h, cx + h, colour);
    }
}
