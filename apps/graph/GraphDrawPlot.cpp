// The plot primitives: pixels of the graph layers and the screen, the line
// styles with their pattern counter, the overlap patterns of inequalities,
// lines, runs and histogram bars.
#include <algorithm>
#include <cstdlib>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphLineWalk.h"
#include "apps/graph/GraphScreenDrawing.h"
#include "apps/graph/GraphWindowState.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr unsigned short kWhite = 0xFFFF;
// What a pattern layer holds where nothing is shaded. It equals white, so shading recorded in
// white reads back as unshaded.
constexpr unsigned short kNone = 0xFFFF;

// A 16-bit word of a layer at a byte offset checked against the layer's
// size (not the row), or null.
unsigned char* layerWord(KitBitmap* layer, long offset) {
    if (!layer || !layer->data || offset < 0)
        return nullptr;
    // Two bytes per pixel. Both bytes of the word must fit: a layer of 4 by 2 has 16 bytes, so
    // offset 14 is accepted and 15 is not.
    const long size = 2L * layer->width * layer->height;
    if (offset + 1 >= size)
        return nullptr;
    return static_cast<unsigned char*>(layer->data) + offset;
}

// Low byte first, matching writeWord: 0x1234 is stored as 0x34, 0x12.
unsigned short readWord(const unsigned char* p) { return static_cast<unsigned short>(p[0] | p[1] << 8); }

void writeWord(unsigned char* p, unsigned short v) {
    p[0] = static_cast<unsigned char>(v & 0xFF);
    p[1] = static_cast<unsigned char>(v >> 8);
}

// The bit test also holds for negative coordinates, where v % 2 gives -1.
bool odd(int v) { return (v & 1) != 0; }

} // namespace

// Rows to add to a layer row to get its screen row. In full screen that is 1. Otherwise, with Y =
// 528, full is 400 and becomes 401, half is 185, and the result is 1 - 108 = -107. Making both
// heights odd keeps their difference even, so the halving is exact.
int GraphDraw::ScreenRowOffset() const {
    if (OwnerFullScreen())
        return 1;
    const int Y = KIT_VIRTUAL_YSIZE;
    const int full = Y - 128;
    const int half = (Y - 107) / 2 - 25;
    return 1 - ((full | 1) - (half | 1)) / 2;
}

// The single-pixel path shared by the line styles. It clips to the client area with both edges
// included, writes the layer chosen by plotTarget and then the screen, so callers may pass points
// outside the window.
void GraphDraw::Plot(int x, int y, unsigned short colour) {
    if (x < clientLeft || x > clientRight || y < clientTop || y > clientBottom)
        return;
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!bitmap)
        return;
    KitBitmap* layer = bitmap->TargetLayer(plotTarget);
    // The interactive derivative commands draw their temporary lines apart.
    if (plotTarget == 3 && coordRecord && (coordRecord->command == 3230 || coordRecord->command == 3231))
        layer = bitmap->TargetLayer(6);
    // The column is tested here because layerWord checks only the size of the whole layer; an x
    // beyond the width would land in the next row.
    if (layer && x < layer->width) {
        if (unsigned char* p = layerWord(layer, 2L * x + 2L * layer->width * y))
            writeWord(p, colour);
    }
    // With kPlotOffscreenOnly the layer changes but the screen does not. PlotInequa erases this
    // way.
    if (!(plotFlags & kPlotOffscreenOnly))
        bitmap->PutPixel(x, y + ScreenRowOffset(), colour);
}

// During a strip redraw only the 27 columns at one edge pass: with clientLeft 0, columns 0 to 26.
// Pixels further in are dropped.
void GraphDraw::Plot2(int x, int y, unsigned short colour) {
    if (plotFlags & kPlotStripRedraw) {
        if (plotFlags & kPlotRightStrip) {
            if (x < clientRight - 26)
                return;
        } else if (x > clientLeft + 26) {
            return;
        }
    }
    Plot(x, y, colour);
}

void GraphDraw::Plot3(int x, int y, unsigned short colour) { Block(x, y, 3, colour); }

void GraphDraw::Block(int x, int y, int n, unsigned short colour) {
    // For odd n this is the reach on each side of the centre: 5 gives -2 to 2. An even n draws one
    // pixel more than it says, 4 being drawn as 5.
    const int h = n / 2;
    for (int dy = -h; dy <= h; ++dy)
        for (int dx = -h; dx <= h; ++dx)
            Plot(x + dx, y + dy, colour);
}

// Picks the colour of one pixel where several inequalities overlap, or -1 to leave the pixel
// alone, and records the new shade in the pattern layers. For styles 11 to 14 a pixel should be
// visited once per inequality: a second visit finds the first one's mark and takes it for an
// earlier shade.
int GraphDraw::OverlapColour(int x, int y, unsigned style, unsigned short colour) {
    GraphBitmapWindow* bitmap = BitmapWindow();
    KitBitmap* overlap[4] = {};
    if (bitmap)
        for (int k = 0; k < 4; ++k) {
            overlap[k] = bitmap->layers[GraphLayerPattern1 + k];
            bitmap->LayerDrawn(GraphLayerPattern1 + k);
        }
    // Taken as the row length of the pattern layers in the offset below, so it has to agree with
    // their real width.
    const int width = KIT_VIRTUAL_XSIZE - 9;
    const long offset = 2L * x + 2L * width * y;
    unsigned char* p[4] = {};
    for (int k = 0; k < 4; ++k)
        p[k] = layerWord(overlap[k], offset);
    const bool xyOdd = odd(x + y);

    // The first inequality looks at no earlier shade. It marks layer 1 on both parities, though
    // only odd pixels are coloured, so later ones find the whole area shaded.
    if (style == 10) {
        if (p[0])
            writeWord(p[0], colour);
        return xyOdd ? colour : -1;
    }
    // A pixel beyond the layers counts as unshaded and records nothing.
    const bool reachable = p[0] && p[1] && p[2] && p[3];
    const unsigned short u = reachable ? readWord(p[0]) : kNone;
    const unsigned short v = reachable ? readWord(p[1]) : kNone;
    const unsigned short w = reachable ? readWord(p[2]) : kNone;
    // How many layers this code looks at decides how far the state goes.
    const int looks = static_cast<int>(style) - 9; // 2, 3, 4, 5 for codes 11-14
    // The number of earlier shades found at this pixel. Style 12 looks at 3 layers: with the first
    // two filled it stops at state 2 and does not consult the third. Style 11 gets no further than
    // state 1.
    int state = 0;
    if (u != kNone) {
        state = 1;
        if (looks >= 3 && v != kNone) {
            state = 2;
            if (looks >= 4 && w != kNone) {
                state = 3;
                if (looks >= 5 && readWord(p[3]) != kNone)
                    state = 4;
            }
        }
    }
    switch (state) {
    case 0:
        if (reachable)
            writeWord(p[0], colour);
        // Style 12 takes the even pixels where the other styles take the odd ones.
        if (style == 12)
            return xyOdd ? -1 : colour;
        return xyOdd ? colour : -1;
    case 1:
        writeWord(p[1], colour);
        // Two shades share a checkerboard: the earlier colour on odd pixels, the new one on even.
        return xyOdd ? u : colour;
    case 2: {
        writeWord(p[2], colour);
        // Three shades form diagonal stripes. In row 2, x = 4 gives 0 and the new colour, x = 5
        // gives the first shade, x = 6 the second.
        const int m = ((y % 3) + x) % 3;
        return m == 0 ? colour : m == 1 ? u : m == 2 ? v : -1;
    }
    case 3:
        // The fourth layer is only a mark that is not kNone; its value is not used as a colour.
        // The four colours fill a cell of 2 by 2 pixels.
        writeWord(p[3], 0);
        if (!odd(x))
            return odd(y) ? w : colour;
        return odd(y) ? u : v;
    default:
        // Five or more shades no longer show their colours but a black and white check of 2 by 2
        // squares. Style 14 alone looks far enough to get here.
        return odd(x / 2 + y / 2) ? kWhite : 0x0000;
    }
}

// True means the style is a pattern and the pixel is dealt with, even when nothing was plotted.
// False tells the caller to draw the pixel itself.
bool GraphDraw::PatternPixel(int x, int y, unsigned style, unsigned short colour) {
    switch (style) {
    case 7:
        if (odd(y))
            Plot(x, y, colour);
        return true;
    case 8:
        if (odd(x))
            Plot(x, y, colour);
        return true;
    case 10: case 11: case 12: case 13: case 14: {
        const int c = OverlapColour(x, y, style, colour);
        if (c >= 0)
            Plot(x, y, static_cast<unsigned short>(c));
        return true;
    }
    case 15: case 19:
        if (odd(x + y))
            Plot(x, y, colour);
        return true;
    case 20:
        // Unlike styles 15 and 19, this one also paints the pixels in between, in white, and so
        // covers what was there.
        Plot(x, y, odd(x + y) ? colour : kWhite);
        return true;
    default:
        return false;
    }
}

void GraphDraw::LineTypeDraw(int x, int y, unsigned style, unsigned short colour) {
    // Joined segments can pass the same pixel twice. Skipping the repeat keeps the dash counter
    // from advancing twice at a joint. The colour is compared as int16_t because it is stored that
    // way; 0xFFFF would otherwise never equal the stored -1.
    if (x == lastPixelX && y == lastPixelY && static_cast<int16_t>(colour) == lastPixelColour)
        return;
    lastPixelX = static_cast<int16_t>(x);
    lastPixelY = static_cast<int16_t>(y);
    lastPixelColour = static_cast<int16_t>(colour);
    switch (style) {
    case 1:
        Block(x, y, 5, colour);
        break;
    case 2:
        // Two blocks in every nine positions make the dash. Styles 5 and 17 place one smaller
        // block in every six.
        if (patternCounter % 9 == 0 || patternCounter % 9 == 1)
            Block(x, y, 5, colour);
        break;
    case 5: case 17:
        if (patternCounter % 6 == 0)
            Block(x, y, 3, colour);
        break;
    case 6:
        Plot(x, y, colour);
        break;
    case 9:
        Block(x, y, 7, colour);
        break;
    case 18:
        break;
    default:
        if (!PatternPixel(x, y, style, colour))
            Block(x, y, thickLines ? 3 : 1, colour);
        break;
    }
    // Counts positions where nothing was drawn too, as these form the gaps.
    ++patternCounter;
}

void GraphDraw::LineTypeDrawEx(int x, int y, unsigned style, unsigned short colour, int, bool) {
    GraphScreenDrawing bracket(owner);
    // In inequality mode the curve goes to target 0, apart from the shading that PlotInequa sends
    // to target 1. The former target is restored at once, since the caller may be in the middle of
    // its own drawing.
    if (inequalityMode && !blinkActive) {
        const int saved = plotTarget;
        plotTarget = 0;
        LineTypeDraw(x, y, style, colour);
        plotTarget = saved;
    } else {
        LineTypeDraw(x, y, style, colour);
    }
}

void GraphDraw::LineN(int x1, int y1, int x2, int y2, unsigned short colour, int style) {
    if (style == 21)
        return;
    // A line of no length draws nothing here. Line plots its first pixel separately, so a single
    // point still appears there.
    if (x1 == x2 && y1 == y2)
        return;
    GraphScreenDrawing bracket(owner);
    GraphWalkLine(x1, y1, x2, y2, [&](int x, int y) {
        LineTypeDraw(x, y, static_cast<unsigned>(style), colour);
        return true;
    });
}

void GraphDraw::Line(int x1, int y1, int x2, int y2, unsigned short colour, int style) {
    LineTypeDraw(x1, y1, static_cast<unsigned>(style), colour);
    LineN(x1, y1, x2, y2, colour, style);
}

// For horizontal and vertical lines only; a slanted one is ignored. The ends may come in either
// order, as they are sorted for the ascending loops of drawRun. A single point counts as a
// horizontal run of one pixel.
void GraphDraw::LineNHV(int x1, int y1, int x2, int y2, unsigned short colour, int style) {
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    if ((dx != 0 && dy != 0) || style == 21)
        return;
    GraphScreenDrawing bracket(owner);
    if (std::abs(dy) > std::abs(dx))
        LineTypeDrawV(x1, std::min(y1, y2), std::max(y1, y2), static_cast<unsigned>(style), colour);
    else
        LineTypeDrawH(std::min(x1, x2), std::max(x1, x2), y1, static_cast<unsigned>(style), colour);
}

// A run along one axis: (along, across) become (y, x) for a vertical run
// and (x, y) for a horizontal one. The code whose parity rule runs along
// the other axis is drawn as the default.
namespace {

template <class PlotAt>
void drawRun(GraphDraw& e, int from, int to, unsigned style, bool vertical, PlotAt plotAt) {
    // Style 8 plots odd columns, so on a vertical run, whose column is fixed, it would draw
    // everything or nothing. Style 7 has the same problem with rows on a horizontal run.
    const unsigned defaultCode = vertical ? 8 : 7;
    switch (style) {
    case 1: case 9: {
        // The same widths as the blocks of LineTypeDraw, drawn once as a bar. Style 1 from 10 to
        // 20 covers 8 to 22 and is 5 pixels across.
        const int h = style == 1 ? 2 : 3;
        for (int a = from - h; a <= to + h; ++a)
            for (int c = -h; c <= h; ++c)
                plotAt(a, c, -1);
        return;
    }
    case 2: case 5: case 17: {
        const int h = style == 2 ? 2 : 1;
        const int period = style == 2 ? 9 : 6;
        for (int a = from - h; a <= to + h; ++a) {
            // The counter lives in the GraphDraw object, so the dashes continue from one run to
            // the next.
            const int k = e.patternCounter % period;
            if (k == 0 || (style == 2 && k == 1))
                for (int c = -h; c <= h; ++c)
                    plotAt(a, c, -1);
            ++e.patternCounter;
        }
        return;
    }
    // One pixel wide even with thick lines. PlotInequa erases with style 16, and a thicker run
    // would wipe the neighbouring columns as well.
    case 6: case 16:
        for (int a = from; a <= to; ++a)
            plotAt(a, 0, -1);
        return;
    case 18:
        return;
    default:
        break;
    }
    if (style != defaultCode) {
        bool patterned = style == 7 || style == 8 || (style >= 10 && style <= 15) || style == 19 || style == 20;
        if (patterned) {
            for (int a = from; a <= to; ++a)
                plotAt(a, 0, static_cast<int>(style));
            return;
        }
    }
    if (e.thickLines) {
        for (int a = from - 1; a <= to + 1; ++a)
            for (int c = -1; c <= 1; ++c)
                plotAt(a, c, -1);
        return;
    }
    for (int a = from; a <= to; ++a)
        plotAt(a, 0, -1);
}

} // namespace

void GraphDraw::LineTypeDrawV(int x, int y1, int y2, unsigned style, unsigned short colour) {
    // Here a is the row and c the distance across. A pattern of -1 asks for the plain colour;
    // otherwise PatternPixel decides.
    drawRun(*this, y1, y2, style, true, [&](int a, int c, int pattern) {
        if (pattern < 0 || !PatternPixel(x + c, a, static_cast<unsigned>(pattern), colour))
            Plot(x + c, a, colour);
    });
}

void GraphDraw::LineTypeDrawH(int x1, int x2, int y, unsigned style, unsigned short colour) {
    drawRun(*this, x1, x2, style, false, [&](int a, int c, int pattern) {
        if (pattern < 0 || !PatternPixel(a, y + c, static_cast<unsigned>(pattern), colour))
            Plot(a, y + c, colour);
    });
}

// Draws one bar between the columns x1 and x2, from the row y1 to the row of y = 0. The side bits
// say where a coordinate lies outside the window.
void GraphDraw::Histgram(int x1, int y1, int side1, int x2, int side2, unsigned short colour) {
    // A coordinate outside the window is moved 2 pixels beyond the edge, so the bar reaches the
    // edge but its outline falls outside. Returns false when the bar cannot be placed.
    auto moveX = [this](int& x, int side) {
        if (side & 0x2000)
            return false;
        if (side & 0x800)
            x = clientLeft - 2;
        else if (side & 0x400)
            x = clientRight + 2;
        return true;
    };
    if (!moveX(x1, side1) || !moveX(x2, side2))
        return;
    int base = 0;
    switch (Yotoi(base, graphbcd::Num(0))) {
    case kSideAbove:
        base = clientTop - 2;
        break;
    case kSideBelow:
        base = clientBottom + 2;
        break;
    default:
        break;
    }
    if (side1 & 0x1000)
        return;
    if (side1 & 0x100)
        y1 = clientTop - 2;
    else if (side1 & 0x200)
        y1 = clientBottom + 2;
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!bitmap)
        return;
    KitBitmap* layer = bitmap->layers[GraphLayerGraph];
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), layer->width - 1);
    const int top = std::max(std::min(y1, base), 0);
    const int bottom = std::min(std::max(y1, base), layer->height - 1);
    // The unclipped corners decide where the outline is. With x1 = -2 and x2 = 10 the drawing
    // starts at column 0, which is not l0, so that column is filled and no false left edge
    // appears.
    const int l0 = std::min(x1, x2), r0 = std::max(x1, x2), t0 = std::min(y1, base), b0 = std::max(y1, base);
    // Black outline, filled with the colour.
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const bool edge = x == l0 || x == r0 || y == t0 || y == b0;
            // Writes the graph layer directly, so plotTarget and plotFlags have no effect. The
            // clipped limits above are what keeps the offset inside the layer.
            writeWord(static_cast<unsigned char*>(layer->data) + 2L * x + 2L * layer->width * y,
                      edge ? 0x0000 : colour);
        }
    if (KitScreen* screen = KitThing::Screen()) {
        // The area is shifted by the same row offset that Plot applies to the screen.
        const int offset = ScreenRowOffset();
        KitRect area(static_cast<short>(bitmap->fullRect.left + left),
                     static_cast<short>(bitmap->fullRect.top + top + offset),
                     static_cast<short>(bitmap->fullRect.left + right),
                     static_cast<short>(bitmap->fullRect.top + bottom + offset));
        screen->Invalidate(area);
    }
}
