/*
 * Keeps a 16-bit picture in memory and does the pixel work of lines, text, bitmaps and captures on
 * it. Drawing goes through the row table `rows`, which points into the frame buffer or, between
 * the bitmap forms of BeginDraw and EndDraw, into a bitmap's own data. Most methods ask Turned
 * once per call and let Pixel map view coordinates to storage, with null for a point outside;
 * upright paths clip once and walk row pointers instead. The screen forms of BeginDraw and EndDraw
 * nest, and the outermost EndDraw sends the finished picture out. PrintString stands apart and
 * draws through the current global screen.
 */
#include "toolkit/kit/L16Screen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "core/NoCoverage.h"
#include "core/SystemHooks.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitThing.h"

QD_NO_COVERAGE_BEGIN

namespace {
// The frame buffer is large (megabytes) and its owner may use only part of
// it: mapped on its own, a page costs memory only once it is touched.
#if defined(__linux__)
#define QD_MAPPED_PIXELS 1
#endif

#ifdef QD_MAPPED_PIXELS
// No huge page: a screen whose rows are stored narrow keeps all it shows in
// well under 2 MB, which a huge page would make resident whole.
void* mapPixels(size_t bytes) {
    // Anonymous pages read as zero until they are written, so a mapped frame needs no clearing
    // pass.
    return mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
}
#endif

// The caller has to keep both count and mapped, since releasePixels needs them to choose and size
// the matching release. A count of 0 takes a one-element array: mmap refuses a zero length, and
// the pointer stays non-null.
uint16_t* allocatePixels(size_t count, bool& mapped) {
    mapped = false;
    if (count == 0) return new uint16_t[1];
#ifdef QD_MAPPED_PIXELS
    void* block = mapPixels(count * sizeof(uint16_t));
    if (block != MAP_FAILED) {
        mapped = true;
        return static_cast<uint16_t*>(block);
    }
#endif
    // Reached without mapping support or when the mapping fails; mapped is still false here, so
    // the block goes back through delete[].
    return new uint16_t[count];
}

// munmap takes the length in bytes, so count must be the value that was given to allocatePixels.
void releasePixels(uint16_t* block, size_t count, bool mapped) {
#ifdef QD_MAPPED_PIXELS
    if (mapped) {
        munmap(block, count * sizeof(uint16_t));
        return;
    }
#else
    (void)count;
    (void)mapped;
#endif
    delete[] block;
}

// Combines colour c with a stored pixel. Codes 0 to 4 are copy, and, invert (c is ignored), an
// exclusive-or with special cases for white, and or; higher codes than 6 leave the pixel alone.
// Only codes 5 and 6 read key.
inline void ropPixel(uint16_t& p, uint16_t c, unsigned char rop, uint16_t key) {
    switch (rop) {
    case 0: p = c; break;
    case 1: p &= c; break;
    case 2: p = (uint16_t)~p; break;
    case 3:
        // White and c trade places here, so a second pass undoes the first on both: with c 0x1234,
        // 0xFFFF becomes 0x1234 and then 0xFFFF again. A plain exclusive-or would turn white into
        // the complement of c instead.
        if (p == 0xFFFF) p = c;
        else if (p == c) p = 0xFFFF;
        else p ^= c;
        break;
    case 4: p |= c; break;
    // Codes 5 and 6 work as a pair on a ground of key and white. Code 5 turns key to white and
    // white to c; code 6 then turns white back to key and c back to white. This holds while
    // neither c nor key is white.
    case 5: p = p == key ? 0xFFFF : c; break;
    case 6: p = p == c ? 0xFFFF : key; break;
    default: break;
    }
}

// Point plotters and vertical lines know codes 0-4 only.
// A run of one colour inside a row the caller has clipped to.
// A run is filled by the library's block calls: white and black (both
// bytes alike) by one memset, other colours by copies of the filled part,
// doubling. Backgrounds are drawn this way row after row, and a store per
// pixel costs far more where every store is checked (a sanitizer build).
inline void fillRun(uint16_t* p, int count, uint16_t colour) {
    if (count <= 0) return;
    // memset writes single bytes, so it fits just those colours whose two bytes match, such as
    // 0xFFFF or 0x0000.
    if ((colour >> 8) == (colour & 0xFF)) {
        std::memset(p, colour & 0xFF, static_cast<size_t>(count) * sizeof(uint16_t));
        return;
    }
    *p = colour;
    // The filled part is the source of the next copy. For a count of 10 the copies are 1, 2, 4 and
    // then 2 pixels. As n is at most done, source and target do not overlap, which memcpy
    // requires.
    for (int done = 1; done < count;) {
        const int n = std::min(done, count - done);
        std::memcpy(p + done, p, static_cast<size_t>(n) * sizeof(uint16_t));
        done += n;
    }
}

// The 0 passed as key is a filler: codes 0 to 4 don't look at it, and higher codes are stopped
// here.
inline void ropPixel04(uint16_t& p, uint16_t c, unsigned char rop) {
    if (rop <= 4) ropPixel(p, c, rop, 0);
}

// Finds the glyph of a code in a font chain, falling back to the box.
struct GlyphRef {
    const KitFont* font;
    // A bit column counted from the left edge of the font's glyph rows, not a byte offset.
    int start;
    int width;
};

// Takes the first font in the chain whose range holds the code. The result refers to the font by
// pointer, so the chain has to outlive it.
GlyphRef findGlyph(const KitFont* chain, unsigned code) {
    for (const KitFont* f = chain; f; f = f->next) {
        if (code < f->first || code > f->last) continue;
        const int i = (int)code - f->first;
        GlyphRef g{f, 0, 0};
        // With the low type bit set, offsets holds the start column of each glyph and the width is
        // the distance to the next start. Otherwise offsets[0] is one width for the whole font: at
        // width 8 with first 32, code 67 is index 35 and starts at column 280.
        if (f->type & 1) {
            g.start = f->offsets[i];
            g.width = f->offsets[i + 1] - f->offsets[i];
        } else {
            g.width = f->offsets[0];
            g.start = i * f->offsets[0];
        }
        if (g.width > 0) return g;
        // A font that covers the code but gives it no width ends the search; later fonts in the
        // chain are not tried and the box is used.
        break;
    }
    return GlyphRef{&NoEncode, NoEncode.offsets[0], NoEncode.offsets[1] - NoEncode.offsets[0]};
}

// Nesting depths 1 to 4 have their own colours, depth 5 is 0x0000 and depth 6 starts over. Zero or
// a negative depth, from a closing bracket without an opening one, gets the colour of depth 1.
unsigned short bracketColour(int d) {
    switch (d % 5) {
    case 1: return 0x633F;
    case 2: return 0xF986;
    case 3: return 0x0660;
    case 4: return 0xF99B;
    default: return d <= 0 ? 0x633F : 0x0000;
    }
}

// Next character of a text: its code and its byte length (0 at the end or
// when count cannot cover it).
int decodeChar(const unsigned char* s, int count, unsigned& code) {
    // A negative count does not limit the text, which then ends at its zero byte.
    if (!*s || count == 0) return 0;
    if (KitTextThing::IsMBCSChar(*s)) {
        // A two-byte character cut off by the end of the text or by count answers 0, so callers
        // stop before it rather than draw half of it.
        if (!s[1] || count == 1) return 0;
        // The first byte is the high one: 0xEE followed by 0x01 gives 0xEE01.
        code = (unsigned)s[0] * 256 + s[1];
        if (code == 0xEE01 && systemHooks().GetImaginaryCharInfo()) code = 0xEEAF;
        return 2;
    }
    code = *s;
    return 1;
}
}

L16Screen::L16Screen(KitRect& r) : KitScreen(r) {
    colorCount = 65535;
    halfWidth = (short)(xRes / 2);
    halfHeight = (short)(yRes / 2);
    // Rounds the row up to a multiple of 4 bytes: 321 pixels take 642 bytes and give 644. The row
    // table below does not use this figure; its rows lie xRes pixels apart.
    bytesPerRow = (short)((2 * xRes + 3) & ~3);
    const size_t w = xRes > 0 ? (size_t)xRes : 0, h = yRes > 0 ? (size_t)yRes : 0;
    pixelCount = w * h;
    pixels = allocatePixels(pixelCount, pixelsMapped);
    frameRows = new uint16_t*[h ? h : 1];
    storedColumns = xRes > 0 ? xRes : 0;
    for (size_t i = 0; i < h; ++i) frameRows[i] = pixels + i * w;
    // frameRows stays the table of the frame for the object's whole life, while rows is the one
    // drawing reads and may be exchanged for a bitmap's table.
    rows = frameRows;
    drawNesting = 0;
}

L16Screen::~L16Screen() {
    // A bitmap drawing still open owns a table of its own in rows. Otherwise rows is frameRows,
    // which is freed below and must not be freed twice.
    if (drawingToBitmap && rows != frameRows) delete[] rows;
    releasePixels(pixels, pixelCount, pixelsMapped);
    delete[] frameRows;
    delete[] auxiliaryBuffer;
}

// Packs the rows closer, or wider again, inside the same allocation: with 320 columns, row 2
// starts at pixel 640. The clamp to xRes keeps the last row within the block. Pixels already
// stored are not moved, so the old picture no longer lines up with the rows and has to be drawn
// again.
void L16Screen::SetStoredColumns(int columns) {
    columns = std::clamp(columns, 0, (int)(xRes > 0 ? xRes : 0));
    if (columns == storedColumns) return;
    storedColumns = columns;
    // The table itself stays: a drawing into a bitmap keeps it to return to.
    for (int i = 0; i < yRes; ++i) frameRows[i] = pixels + (size_t)i * (size_t)columns;
}

// Rotation concerns the frame alone; a bitmap is addressed upright whatever the display setting.
bool L16Screen::Turned() const { return !drawingToBitmap && IsHorizontalDispRotation(); }

// Turns a point into its storage address, or null when it lies outside the target. The caller
// passes turned so that loops need not query the rotation for every pixel.
uint16_t* L16Screen::Pixel(int x, int y, bool turned) {
    if (drawingToBitmap) {
        if (x < 0 || y < 0 || x >= bitmapWidth || y >= bitmapRows) return nullptr;
        return rows[y] + x;
    }
    if (turned) {
        // In a turned view x is bounded by yRes and y by the stored columns. View x counts rows
        // from the bottom up and view y runs along a row: with yRes 528, view point (10, 5) is
        // column 5 of row 517.
        if (x < 0 || y < 0 || x >= yRes || y >= storedColumns) return nullptr;
        return rows[yRes - 1 - x] + y;
    }
    if (x < 0 || y < 0 || x >= storedColumns || y >= yRes) return nullptr;
    return rows[y] + x;
}

void L16Screen::PlotPointView(short x, short y, unsigned short colour, unsigned char rop) {
    if (uint16_t* p = Pixel(x, y, Turned())) ropPixel04(*p, colour, rop);
}

void L16Screen::PlotRopPointView(short x, short y, unsigned short colour, unsigned char rop) {
    PlotPointView(x, y, colour, rop);
}

// A point outside the target reads as 0, which can't be told from a stored 0.
unsigned short L16Screen::GetPixelView(short x, short y) {
    const uint16_t* p = Pixel(x, y, Turned());
    return p ? *p : 0;
}

// Covers x1 to x2 inclusive, and width thickens the line downward from y. It accepts the codes up
// to 6, unlike the vertical and slanted lines.
void L16Screen::HorizontalLine(short x1, short x2, short y, unsigned short colour, short width, unsigned char rop,
                               unsigned short key) {
    const bool turned = Turned();
    // The turned view is yRes pixels wide, so cutting x2 here spares the loop points that Pixel
    // would refuse.
    if (turned && x2 > yRes - 1) x2 = (short)(yRes - 1);
    if (x2 - x1 + 1 <= 0 || width <= 0) return;
    if (!turned) {
        // Upright, a line is a run of each row: clipped once, not pixel by
        // pixel (window backgrounds are drawn this way, row after row).
        const int columns = drawingToBitmap ? bitmapWidth : storedColumns;
        const int lastRow = drawingToBitmap ? bitmapRows : yRes;
        const int from = std::max<int>(x1, 0), to = std::min<int>(x2, columns - 1);
        if (from > to) return;
        // Starts at row 0 when y is negative, so the part of a thick line above the target is
        // dropped and the rest still drawn.
        for (int row = std::max<int>(y, 0); row < std::min<int>(y + width, lastRow); ++row) {
            uint16_t* p = rows[row] + from;
            if (rop == 0)
                fillRun(p, to - from + 1, colour);
            else
                for (uint16_t* end = p + (to - from + 1); p != end; ++p) ropPixel(*p, colour, rop, key);
        }
        return;
    }
    // Neighbours along a turned line lie in different stored rows, so there is no contiguous run
    // to fill and each point is looked up.
    for (int row = y; row < y + width; ++row)
        for (int x = x1; x <= x2; ++x)
            if (uint16_t* p = Pixel(x, row, turned)) ropPixel(*p, colour, rop, key);
}

// Covers y1 to y2 inclusive, and width thickens the line to the right of x.
void L16Screen::VerticalLine(short y1, short y2, short x, unsigned short colour, short width, unsigned char rop) {
    if (y2 < y1) return;
    const bool turned = Turned();
    for (int row = y1; row <= y2; ++row)
        for (int col = x; col < x + width; ++col)
            if (uint16_t* p = Pixel(col, row, turned)) ropPixel04(*p, colour, rop);
}

// Inverts every bit, so drawing the same line a second time restores what was there. Nothing is
// drawn when x1 lies beyond x2.
void L16Screen::HorizontalLineXOR(short x1, short x2, short y) {
    const bool turned = Turned();
    for (int x = x1; x <= x2; ++x)
        if (uint16_t* p = Pixel(x, y, turned)) *p = (uint16_t)~*p;
}

void L16Screen::VerticalLineXOR(short y1, short y2, short x) {
    const bool turned = Turned();
    for (int y = y1; y <= y2; ++y)
        if (uint16_t* p = Pixel(x, y, turned)) *p = (uint16_t)~*p;
}

// For level and upright lines the position and length come from clip, not from the end points, so
// the caller must already have cut clip down to the line itself. Slanted lines run between the end
// points and test every pixel against clip.
void L16Screen::LineView(short x1, short y1, short x2, short y2, KitRect& clip, KitColor colour, short width,
                         unsigned char rop) {
    if (y1 == y2) {
        HorizontalLine(clip.left, clip.right, clip.top, colour.foreground, width, rop, 0xFFFF);
        return;
    }
    if (x1 == x2) {
        VerticalLine(clip.top, clip.bottom, clip.left, colour.foreground, width, rop);
        return;
    }
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const bool xMajor = dx >= dy;
    int px = x1, py = y1, qx = x2, qy = y2;
    // Swaps the ends so that the longer axis is walked in rising order; the loops below depend on
    // that to finish.
    if ((xMajor && x2 < x1) || (!xMajor && y2 < y1)) {
        px = x2;
        py = y2;
        qx = x1;
        qy = y1;
    }
    // A slanted line is spread by h to both sides, giving 2h + 1 pixels: width 1 gives one, widths
    // 2 and 3 both give three.
    const int h = width / 2;
    const bool turned = Turned();
    auto plot = [&](int x, int y) {
        if (clip.Contains((short)x, (short)y))
            if (uint16_t* p = Pixel(x, y, turned)) ropPixel04(*p, colour.foreground, rop);
    };
    // The line is drawn from both ends towards the middle with one shared error term, which makes
    // its halves mirror each other. From (0,0) to (4,2), e starts at 2: the first step plots (0,0)
    // and (4,2), the second (1,1) and (3,1), and the ends meet at (2,1).
    if (xMajor) {
        const int s = qy > py ? 1 : -1;
        int e = dx / 2;
        while (px <= qx) {
            if (e >= dx) {
                e -= dx;
                py += s;
                qy -= s;
            }
            for (int i = -h; i <= h; ++i) plot(px, py + i);
            for (int i = -h; i <= h; ++i) plot(qx, qy + i);
            ++px;
            --qx;
            e += dy;
        }
    } else {
        // The same walk with the axes exchanged: y advances at every step and x moves when the
        // error reaches dy.
        const int s = qx > px ? 1 : -1;
        int e = dy / 2;
        while (py <= qy) {
            if (e >= dy) {
                e -= dy;
                px += s;
                qx -= s;
            }
            for (int i = -h; i <= h; ++i) plot(px + i, py);
            for (int i = -h; i <= h; ++i) plot(qx + i, qy);
            ++py;
            --qy;
            e += dx;
        }
    }
}

// Copies a screen area in view coordinates, so a turned display still yields an upright bitmap. r
// is cut to the virtual screen in place and the caller sees the change. Check valid afterwards: it
// is 0 for an empty area or when there is no buffer.
void L16Screen::Capture(KitCapture* capture, KitRect& r) {
    if (!capture) return;
    const int xs = KIT_VIRTUAL_XSIZE, ys = KIT_VIRTUAL_YSIZE;
    if (r.left < 0) r.left = 0;
    if (r.top < 0) r.top = 0;
    if (r.right >= xs) r.right = (short)(xs - 1);
    if (r.bottom >= ys) r.bottom = (short)(ys - 1);
    if (r.IsEmpty()) {
        capture->valid = 0;
        return;
    }
    const int w = r.Width(), h = r.Height();
    // Records the area after cutting, so the copy can be put back where it really came from.
    capture->rect = r;
    capture->bitmap.flags = KitBitmap::ScreenPixels;
    capture->bitmap.bitsPerPixel = 16;
    capture->bitmap.colorWord = 0x0410;
    capture->bitmap.width = (unsigned short)w;
    capture->bitmap.height = (unsigned short)h;
    // The size is in bytes, two per pixel, with no padding between rows.
    capture->Realloc(w * h * 2);
    auto* out = (uint16_t*)capture->bitmap.data;
    if (!out) {
        capture->valid = 0;
        return;
    }
    const bool turned = Turned();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* p = Pixel(r.left + x, r.top + y, turned);
            // The virtual size may reach past the stored pixels; such points are filled with 0 so
            // that no part of the buffer is left unset.
            out[y * w + x] = p ? *p : 0;
        }
    capture->valid = 1;
}

void L16Screen::BitmapView(KitPoint p, const KitBitmap* b, const KitRect& clip, unsigned char rop) {
    if (!b || !b->data) return;
    const bool turned = Turned();
    // The visible part is the overlap of clip with the bitmap placed at p, all edges inclusive.
    // Without an overlap the loops below simply do not run.
    const int top = clip.top > p.y ? clip.top : p.y;
    const int bottom = clip.bottom < p.y + b->height - 1 ? clip.bottom : p.y + b->height - 1;
    const int left = clip.left > p.x ? clip.left : p.x;
    const int right = clip.right < p.x + b->width - 1 ? clip.right : p.x + b->width - 1;
    const uint16_t key = (uint16_t)(b->colorWord & 0xFFFF);
    // One-bit bitmaps are stencils: set bits are painted in colorWord and clear bits leave the
    // target as it was. Rows are padded to whole bytes, so a width of 10 takes 2 bytes, and the
    // highest bit is the leftmost pixel.
    if (b->bitsPerPixel == 1) {
        const int rowBytes = (b->width + 7) / 8;
        for (int y = top; y <= bottom; ++y) {
            const auto* src = (const unsigned char*)b->data + rowBytes * (y - p.y);
            for (int x = left; x <= right; ++x) {
                const int bit = x - p.x;
                if (src[bit >> 3] & (0x80 >> (bit & 7)))
                    if (uint16_t* d = Pixel(x, y, turned)) *d = key;
            }
        }
        return;
    }
    const auto* src = (const uint16_t*)b->data;
    if (!turned) {
        // Unturned targets store a row contiguously: the visible part of
        // each row is copied with row pointers, the graph window composes
        // several full layers this way at every scroll.
        const int limitX = drawingToBitmap ? bitmapWidth : storedColumns;
        const int limitY = drawingToBitmap ? bitmapRows : yRes;
        const int x0 = left < 0 ? 0 : left, x1 = right >= limitX ? limitX - 1 : right;
        const int y0 = top < 0 ? 0 : top, y1 = bottom >= limitY ? limitY - 1 : bottom;
        // See-through white mostly fills a layer: a run of white pixels is
        // passed over (or copied when drawn opaque) at once; the rest choose
        // between the old and the new pixel, which compilers do many at once.
        constexpr int kRun = 32;
        // Code 4 makes white see-through besides key. For other codes clear equals key, so the
        // second test in blend adds nothing.
        const uint16_t clear = rop == 4 ? 0xFFFF : key;
        // A white run may be copied whole just when white is neither the key nor see-through;
        // otherwise it has to be skipped.
        const bool whiteShows = clear != 0xFFFF && key != 0xFFFF;
        auto blend = [key, clear](const uint16_t* from, uint16_t* to, int n) {
            for (int i = 0; i < n; ++i) {
                const uint16_t v = from[i];
                to[i] = v == key || v == clear ? to[i] : v;
            }
        };
        // A run is tested in place, its words and-ed together: a library
        // call per run cost more than the test.
        auto whiteRun = [](const uint16_t* from) {
            // Eight words of four pixels make up the 32 of a run. One bit that is 0 anywhere
            // clears a bit of the combined value, so it stays all ones for pure white alone.
            uint64_t w[kRun / 4];
            std::memcpy(w, from, sizeof w);
            uint64_t all = ~uint64_t{0};
            for (uint64_t v : w) all &= v;
            return all == ~uint64_t{0};
        };
        for (int y = y0; y <= y1; ++y) {
            const uint16_t* from = src + (size_t)(y - p.y) * b->width + (x0 - p.x);
            uint16_t* to = rows[y] + x0;
            // n can be zero or negative when the bitmap lies beside the target; neither the run
            // loop nor the final blend then does anything.
            const int n = x1 - x0 + 1;
            int i = 0;
            for (; i + kRun <= n; i += kRun) {
                if (!whiteRun(from + i))
                    blend(from + i, to + i, kRun);
                else if (whiteShows)
                    std::memcpy(to + i, from + i, kRun * sizeof(uint16_t));
            }
            // The rest of fewer than 32 pixels: a row of 70 has two runs and 6 pixels left over.
            blend(from + i, to + i, n - i);
        }
        return;
    }
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            // The turned path applies the same see-through rules, one pixel at a time.
            const uint16_t v = src[(y - p.y) * b->width + (x - p.x)];
            if (v == key || (rop == 4 && v == 0xFFFF)) continue;
            if (uint16_t* d = Pixel(x, y, turned)) *d = v;
        }
}

// The area is copied out completely before it is drawn at its new place, so the two may overlap in
// any direction. The pixels left behind are not repainted.
void L16Screen::RectMoveView(KitThing* thing, const KitRect& r, short dx, short dy) {
    KitCapture temp;
    // Capture cuts the rectangle it is given, so it works on a copy and r stays intact.
    KitRect area = r;
    Capture(&temp, area);
    if (!temp.valid) return;
    temp.MoveTo((short)(temp.rect.left + dx), (short)(temp.rect.top + dy));
    Bitmap(thing, temp.Point(), &temp.bitmap, 1, 0);
}

// Answers null for a size that is not positive. The new bitmap starts all white, and both it and
// its data are separate heap blocks handed to the caller.
KitBitmap* L16Screen::CreateBitmap(short width, short height) {
    if (width <= 0 || height <= 0) return nullptr;
    auto* b = new KitBitmap;
    b->flags = KitBitmap::Transparent;
    b->bitsPerPixel = 16;
    b->width = (unsigned short)width;
    b->height = (unsigned short)height;
    b->colorWord = 0x0410;
    const size_t bytes = (size_t)width * (size_t)height * 2;
    auto* data = new unsigned char[bytes];
    std::memset(data, 0xFF, bytes);
    b->data = data;
    return b;
}

// Calls may nest; the outermost one acquires the target and the inner ones just count.
void L16Screen::BeginDraw(KitThing*) {
    if (drawNesting == 0) BeginDraw_Get();
    ++drawNesting;
}

// After two BeginDraw calls the first EndDraw merely counts down and the second shows the picture.
// An EndDraw without a BeginDraw is ignored.
void L16Screen::EndDraw() {
    if (drawNesting <= 0) return;
    if (--drawNesting > 0) return;
    // The picture has to go out before the target is released.
    MemoryToScreen();
    EndDraw_Release();
    if (invalidCount > 0) invalidCount = 0;
}

// Redirects drawing into b, whose data must hold 16-bit pixels and stay alive until the matching
// EndDraw. This form does not nest: a second call is ignored, and the first EndDraw ends the
// redirection.
void L16Screen::BeginDraw(KitThing*, KitBitmap* b) {
    if (drawingToBitmap) return;
    savedRows = rows;
    // An unusable bitmap leaves drawingToBitmap at 0, so the matching EndDraw finds nothing to
    // undo.
    if (!b || !b->height || !b->width || !b->data) return;
    drawingToBitmap = 1;
    auto** table = new uint16_t*[b->height];
    for (int i = 0; i < b->height; ++i) table[i] = (uint16_t*)b->data + (size_t)i * b->width;
    rows = table;
    bitmapRows = b->height;
    bitmapWidth = b->width;
    bitmapArea = KitRect(0, 0, (short)(b->width - 1), (short)(b->height - 1));
}

// Frees the row table made by BeginDraw, not the bitmap's pixels, and puts the former table back.
void L16Screen::EndDraw(KitBitmap*) {
    if (!drawingToBitmap) return;
    delete[] rows;
    rows = savedRows;
    drawingToBitmap = 0;
}

void L16Screen::RotateScreen() {
    // The swap comes first because the resize message below takes its rectangle from the new
    // virtual size.
    KitSwapVirtualSize();
    // Clears just the part in use, which is the stored columns of all rows at two bytes a pixel.
    if (gKit.screen) std::memset(pixels, 0, (size_t)storedColumns * (size_t)(yRes > 0 ? yRes : 0) * 2);
    KitMessageQueue* q = gKit.messageQueue;
    if (!q) return;
    KitPresentationManager* pm = gKit.presentation;
    KitMessage resize(MsgResize, pm);
    resize.rect = KitRect(0, 0, (short)(KIT_VIRTUAL_XSIZE - 1), (short)(KIT_VIRTUAL_YSIZE - 1));
    // The resize is queued ahead of the redraw, so the new layout is asked for before the repaint.
    q->Push(&resize);
    if (pm) {
        KitMessage redraw(MsgRedraw, pm);
        q->Push(&redraw);
    }
}

// count is in bytes, not characters; a negative value measures up to the terminating zero. A null
// font means basic_font.
short L16Screen::TextWidth(const char* text, KitFont* font, short count) {
    if (!font) font = &basic_font;
    if (!text || count == 0) return 0;
    int left = count < 0 ? -1 : count;
    int sum = 0;
    unsigned code = 0;
    for (const auto* s = (const unsigned char*)text;;) {
        const int n = decodeChar(s, left, code);
        if (!n) break;
        s += n;
        // A limited count falls to 0 and so ends decodeChar; the -1 of an unlimited text must stay
        // untouched.
        if (left > 0) left -= n;
        const GlyphRef g = findGlyph(font, code);
        int w = g.width;
        if (g.font != &NoEncode) {
            const int i = (int)code - g.font->first;
            w = g.font->offsets[i + 1] - g.font->offsets[i];
        }
        if (w == 0) w = 8;
        // The sum is held at 0x7FFF, since a larger one would wrap to a negative width in the
        // short result.
        if (sum + w >= 0x7FFF) return 0x7FFF;
        sum += w;
    }
    return (short)sum;
}

// Draws from p to the right until the text ends or the pen passes clip.right. p may lie left of or
// above clip; the hidden pixels are then left out one by one or row by row.
void L16Screen::DrawTextView(KitPoint p, const char* text, KitColor& colour, KitFont* font, short count,
                             KitRect& clip) {
    if (!text) return;
    if (!font) font = &basic_font;
    const bool turned = Turned();
    const bool input = g_isInput;
    // Without any background flag the unset glyph bits leave the target alone, which permits the
    // faster paths below.
    const bool inkOnly = !(colour.flags & (KitColor::Fill | KitColor::CheckerOdd | KitColor::CheckerEven));
    int x = p.x, d = 0;
    int left = count < 0 ? -1 : count;
    unsigned code = 0;
    for (const auto* s = (const unsigned char*)text; x <= clip.right;) {
        const int n = decodeChar(s, left, code);
        if (!n) break;
        s += n;
        if (left > 0) left -= n;
        const GlyphRef g = findGlyph(font, code);
        const bool bracket = input && (code == '(' || code == ')');
        // The depth rises before an opening bracket is drawn and falls after a closing one, so the
        // two of a pair share a colour: "(())" is drawn at depths 1, 2, 2, 1.
        if (input && code == '(') ++d;
        int drawn = g.width;
        // Cuts the glyph at the right edge: at x 310 with clip.right 319, a glyph of 16 keeps 10
        // columns. The pen then moves to 320 and the loop ends.
        if (x + drawn - 1 > clip.right) drawn = clip.right - x + 1;
        const int height = g.font->height;
        const int firstRow = clip.top > p.y ? clip.top : p.y;
        const int lastRow = clip.bottom < p.y + height - 1 ? clip.bottom : p.y + height - 1;
        for (int y = firstRow; y <= lastRow; ++y) {
            const int gy = y - p.y;
            const unsigned char* row = g.font->glyphs + (size_t)gy * g.font->lineBytes;
            // An unturned row is contiguous: look it up once, not per pixel.
            uint16_t* line = nullptr;
            int lineEnd = 0;
            if (!turned) {
                lineEnd = drawingToBitmap ? bitmapWidth : storedColumns;
                if (y < 0 || y >= (drawingToBitmap ? bitmapRows : yRes)) continue;
                line = rows[y];
            }
            if (inkOnly && !bracket && line) {
                // Only the ink is drawn without a background: the set bits
                // of each glyph byte are visited, not every pixel.
                for (int j = 0; j < drawn;) {
                    const int col = g.start + j;
                    const int k = col & 7;
                    const int count = 8 - k < drawn - j ? 8 - k : drawn - j;
                    // Keeps the bits of this byte that belong to the glyph. With k 3 and count 2
                    // the masks leave 0x18, which is columns 3 and 4; neighbouring glyphs share
                    // bytes and would otherwise show.
                    unsigned bits = row[col >> 3] & (0xFFu >> k) & (0xFFu << (8 - k - count));
                    while (bits) {
                        // Finds the leftmost set bit, counted from the left of the byte: 0x18
                        // gives 3. The builtin is undefined for 0, which the loop condition rules
                        // out.
                        const int b = __builtin_clz(bits) - 24;
                        bits &= ~(0x80u >> b);
                        const int px = x + j + b - k;
                        if (px >= clip.left && px >= 0 && px < lineEnd) line[px] = colour.foreground;
                    }
                    j += count;
                }
                continue;
            }
            for (int j = 0; j < drawn; ++j) {
                const int col = g.start + j;
                // Only the ink is drawn without a background: a glyph byte
                // without ink is passed over whole.
                if (inkOnly && row[col >> 3] == 0) {
                    // Together with the loop's own step this lands on the next byte: from column
                    // 10 it adds 5 and then 1, reaching column 16.
                    j += 7 - (col & 7);
                    continue;
                }
                const bool set = (row[col >> 3] & (0x80 >> (col & 7))) != 0;
                if (inkOnly && !set) continue;
                const int px = x + j;
                if (px < clip.left || px < 0) continue;
                uint16_t* dst = line ? (px < lineEnd ? line + px : nullptr) : Pixel(px, y, turned);
                if (!dst) continue;
                // Coloured brackets paint their ink alone, even when the colour asks for a
                // background. The checker patterns below go by the pixel's position on the target,
                // so they run on without a seam from glyph to glyph.
                if (bracket) {
                    if (set) *dst = bracketColour(d);
                } else if (set) {
                    *dst = colour.foreground;
                } else if (colour.flags & KitColor::Fill) {
                    *dst = colour.background;
                } else if (colour.flags & KitColor::CheckerOdd) {
                    *dst = ((y + px) & 1) ? colour.background : 0xFFFF;
                } else if (colour.flags & KitColor::CheckerEven) {
                    *dst = ((y + px) & 1) ? 0xFFFF : colour.background;
                }
            }
        }
        x += drawn;
        if (input && code == ')') --d;
    }
}

// Pixels are palette indexes, and the one equal to the low 16 bits of colorWord is see-through; a
// value above 255 matches none and makes the bitmap opaque. The display rotation is not applied.
void L16Screen::Draw8BitBitmap(KitPoint p, KitRect clip, const KitBitmap* b) {
    if (!b || !b->data) return;
    const auto* src = (const unsigned char*)b->data;  // one byte per palette index
    for (int y = clip.top; y <= clip.bottom; ++y)
        for (int x = clip.left; x <= clip.right; ++x) {
            const int sx = x - p.x, sy = y - p.y;
            if (sx < 0 || sy < 0 || sx >= b->width || sy >= b->height) continue;
            const unsigned index = src[sy * b->width + sx];
            if (index == (b->colorWord & 0xFFFF)) continue;
            if (uint16_t* d = Pixel(x, y, false)) *d = palette[index];
        }
}

// The data is a chain of byte pairs, a length less one and a palette index: 4 and 7 mean five
// pixels of index 7. Every row starts with a new pair, and a run reaching past the width is cut
// there.
void L16Screen::DrawRleBitmap(KitPoint p, KitRect clip, const KitBitmap* b, unsigned char) {
    if (!b || !b->data) return;
    const auto* runs = (const unsigned char*)b->data;
    for (int sy = 0; sy < b->height; ++sy) {
        const int y = p.y + sy;
        int sx = 0;
        while (sx < b->width) {
            const int length = runs[0] + 1;
            const unsigned index = runs[1];
            runs += 2;
            // Rows above clip are still decoded, because where a row starts is known only by
            // walking the runs before it.
            if (y >= clip.top && y <= clip.bottom && index != (b->colorWord & 0xFFFF))
                for (int i = 0; i < length && sx + i < b->width; ++i) {
                    const int x = p.x + sx + i;
                    if (x >= clip.left && x <= clip.right)
                        if (uint16_t* d = Pixel(x, y, false)) *d = palette[index];
                }
            sx += length;
        }
        // Nothing below clip can show, so the remaining runs need not be read.
        if (y >= clip.bottom) return;
    }
}

int L16Screen::GetPalette(unsigned int* out) {
    if (out) *out = colorCount;
    return 0;
}

unsigned char* L16Screen::GetVideoAddress() { return new unsigned char[(size_t)xRes * (size_t)yRes * 2]; }

// Prints one line between left and right: align 1 centres it, 2 sets it to the right, other values
// to the left. The early return stands before the virtual size is changed, so a change made here
// is undone at the end.
void PrintString(int left, int top, int right, int align, const char* text, unsigned short colour, int font,
                 int shadow, unsigned short shadowColour) {
    static KitFont* const fonts[4] = {&basic_font, &basic_font_mini, &bold_font, &extra_bold};
    KitScreen* scr = gKit.screen;
    if (!gKit.presentation || !scr || !text) return;
    // A font number outside 0 to 3 falls back to basic_font.
    KitFont* f = (font >= 0 && font < 4) ? fonts[font] : fonts[0];
    int oldW = 0, oldH = 0;
    {
        std::lock_guard<std::mutex> g(gKit.virtualSizeMutex);
        oldW = gKit.virtualXSize;
        oldH = gKit.virtualYSize;
        // The text is laid out on a virtual screen of 320 by 528 whatever the current size; the
        // former size is kept for restoring.
        gKit.virtualXSize = 320;
        gKit.virtualYSize = 528;
    }
    const int w = scr->TextWidth(text, f, -1) + (shadow == 2 ? 1 : 0);
    int offset = 0;
    // With left 10, right 110 and a text 40 wide the offset is 50 - 20 = 30, so the text starts at
    // 40.
    if (align == 1) offset = (right - left) / 2 - w / 2;
    else if (align == 2) offset = right - left - w;
    // A text wider than its space starts at left, so its end is lost rather than its beginning.
    if (offset < 0) offset = 0;
    const int x = left + offset;
    const int h = scr->TextHeight(text, f);
    KitColor shade(shadowColour, 0xFFFF, 0);
    // The shadow is drawn first so that the ink lies over it. Kind 1 lies two pixels straight
    // below; kind 2 lies one pixel right and down, which is why the width above counts one more.
    if (shadow == 1)
        scr->DrawTextX(KitRect((short)x, (short)(top + 2), (short)right, (short)(top + h + 1)), text, shade, f, -1);
    else if (shadow == 2)
        scr->DrawTextX(KitRect((short)(x + 1), (short)(top + 1), (short)(right + 1), (short)(top + h)), text, shade, f,
                       -1);
    KitColor ink(colour, 0xFFFF, 0);
    scr->DrawTextX(KitRect((short)x, (short)top, (short)right, (short)(top + h - 1)), text, ink, f, -1);
    KitSetVirtualSize(oldW, oldH);
}

QD_NO_COVERAGE_END
