/*
 * Draws for the windows of a screen by clipping each request and passing the surviving parts to
 * the pixel-level view operations. A typical call checks CanDraw, narrows its rectangle with
 * ClipToDrawArea, then lets walkViewports call the view operation once for each visible piece.
 * Those pieces come from the viewport lists, which GenerateViewportList rebuilds by cutting
 * covered areas out of a window's rectangle. Invalidate must have recorded an area and a draw pass
 * must be open before clipped drawing reaches the screen. While drawingToBitmap is set, the bitmap
 * area replaces the pass, visibility and viewport tests in that path.
 */
#include "toolkit/kit/KitScreen.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/NoCoverage.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitThing.h"

QD_NO_COVERAGE_BEGIN

namespace {
// Each entry holds eight row bytes for an 8 by 8 pattern. The position matters: entry n becomes
// gbBarBitmap n, which GetPatternBitmap returns for pattern number n + 1.
const unsigned char kBarRows[9][8] = {
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC}, {0xEE, 0xDD, 0xBB, 0x77, 0xEE, 0xDD, 0xBB, 0x77},
    {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}, {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88},
    {0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD, 0xEE}, {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00},
    {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11},
};

// n indexes kBarRows without a check, so it must be 0 to 8.
KitBitmap makeBarBitmap(int n) { return KitConstBitmap1(kBarRows[n], 8, 8, 0xFF); }

// Calls view(piece) for each part of r inside the viewports of the thing's
// owner (or once when drawing into a bitmap). False when the climb finds no
// owner.
template <typename View>
bool walkViewports(KitScreen* scr, KitThing* thing, const KitRect& r, View view) {
    // A bitmap has no windows in front of it, so the already clipped rectangle is passed on whole.
    if (scr->drawingToBitmap) {
        view(r);
        return true;
    }
    KitThing* owner = KitScreen::ViewportOwner(thing);
    if (!owner) return false;
    for (Viewport* v = owner->viewports; v; v = v->next) {
        // AddViewport stores pieces of one owner that do not overlap, so once one viewport holds
        // all of r no other can add to it and the walk may stop.
        if (v->rect.Contains(r)) {
            view(r);
            break;
        }
        if (v->rect.Overlap(r)) view(r & v->rect);
    }
    return true;
}
}

// These are shared, writable objects: GetPatternBitmap changes their colour in place.
KitBitmap gbBarBitmap0Bitmap = makeBarBitmap(0), gbBarBitmap1Bitmap = makeBarBitmap(1),
          gbBarBitmap2Bitmap = makeBarBitmap(2), gbBarBitmap3Bitmap = makeBarBitmap(3),
          gbBarBitmap4Bitmap = makeBarBitmap(4), gbBarBitmap5Bitmap = makeBarBitmap(5),
          gbBarBitmap6Bitmap = makeBarBitmap(6), gbBarBitmap7Bitmap = makeBarBitmap(7),
          gbBarBitmap8Bitmap = makeBarBitmap(8);

// Compares field by field, so a field added to KitScrollInfo has to be added here too or changes
// to it would go unnoticed.
bool operator==(const KitScrollInfo& a, const KitScrollInfo& b) {
    return a.minimum == b.minimum && a.maximum == b.maximum && a.current == b.current && a.step == b.step &&
           a.visible == b.visible;
}

// Only grows the buffer, and does not keep the old pixels, because the old block is freed before
// the new one is requested. If malloc fails, data is null and capacity is 0, so a later call tries
// again. valid and rect are left as they were.
void KitCapture::Realloc(int bytes) {
    if (capacity >= bytes) return;
    std::free(bitmap.data);
    bitmap.data = std::malloc((size_t)bytes);
    capacity = bitmap.data ? bytes : 0;
}

// May be called repeatedly, since freeing a null pointer does nothing. rect keeps its last
// position.
void KitCapture::Reset() {
    std::free(bitmap.data);
    bitmap.data = nullptr;
    capacity = 0;
    valid = 0;
}

// ---- construction and bitmaps --------------------------------------------

KitScreen::KitScreen(const KitRect& r)
    : xRes((short)(r.right - r.left + 1)), yRes((short)(r.bottom - r.top + 1)), screenRect(0, 0, r.right, r.bottom) {
    // Puts the first records on the free list; the list pointers already hold their null defaults
    // when the constructor body runs.
    AllocateViewportBlock();
}

KitScreen::~KitScreen() {
    // Record 0 of each block links to the next block, so that link is read before the block is
    // deleted. Viewport lists still hanging on things point into these blocks and must not be used
    // afterwards.
    while (blockList) {
        Viewport* block = blockList;
        blockList = block->next;
        delete[] block;
    }
}

unsigned int KitScreen::ColorCount() { return colorCount; }

KitBitmap* KitScreen::CreateBitmap(short width, short height) {
    // Null is the answer for a size without pixels, so callers have to test the result.
    if (width <= 0 || height <= 0) return nullptr;
    auto* b = new KitBitmap;
    b->bitsPerPixel = 8;
    b->width = (unsigned short)width;
    b->height = (unsigned short)height;
    b->colorWord = 0x0410;
    // One byte per pixel without row padding: a 20 by 10 bitmap takes 200 bytes. The block comes
    // from new[] to match the delete[] in DestroyBitmap, unlike KitCapture pixels, which come from
    // malloc.
    auto* bytes = new unsigned char[(size_t)width * (size_t)height];
    std::memset(bytes, 0x10, (size_t)width * (size_t)height);
    b->data = bytes;
    return b;
}

// Bitmaps of this screen are made with new[] of bytes or 16-bit pixels;
// both are released as bytes' owner through the same allocator.
void KitScreen::DestroyBitmap(KitBitmap* bitmap) {
    if (!bitmap) return;
    // Pixels flagged NotOwned stay alive, but the KitBitmap object is deleted in either case. It
    // must therefore come from new; the global pattern bitmaps may not be passed here.
    if (bitmap->data && !(bitmap->flags & KitBitmap::NotOwned)) delete[] (unsigned char*)bitmap->data;
    delete bitmap;
}

KitBitmap* KitScreen::GetPatternBitmap(unsigned short colour, short n) {
    static KitBitmap* const table[9] = {&gbBarBitmap0Bitmap, &gbBarBitmap1Bitmap, &gbBarBitmap2Bitmap,
                                        &gbBarBitmap3Bitmap, &gbBarBitmap4Bitmap, &gbBarBitmap5Bitmap,
                                        &gbBarBitmap6Bitmap, &gbBarBitmap7Bitmap, &gbBarBitmap8Bitmap};
    // Pattern numbers start at 1: 1 selects gbBarBitmap0Bitmap and 8 selects gbBarBitmap7Bitmap.
    // Everything else, such as 0 or 9, falls back to gbBarBitmap8Bitmap.
    KitBitmap* b = (n >= 1 && n <= 8) ? table[n - 1] : table[8];
    // The colour is written into the shared bitmap, so it lasts only until the next request for
    // the same pattern. Draw with the result before asking again.
    b->colorWord = colour;
    return b;
}

// ---- clipping ------------------------------------------------------------

bool KitScreen::ClipToDrawArea(KitRect& r, const KitRect& thingClip) const {
    // In bitmap mode thingClip is not applied; bitmapArea is the only limit.
    if (drawingToBitmap) {
        r &= bitmapArea;
    } else {
        // Without both a recorded area and an open pass the answer is false and r is left
        // untouched. Otherwise r is narrowed in place, so callers that still need the full
        // rectangle pass a copy.
        if (invalidCount == 0 || drawNesting == 0) return false;
        r &= invalid;
        r &= thingClip;
    }
    return !r.IsEmpty();
}

// Starts with the thing itself, and yields null for a null thing or when no ancestor carries
// StatusViewport.
KitThing* KitScreen::ViewportOwner(KitThing* thing) {
    while (thing && !(thing->status & KitThing::StatusViewport)) thing = thing->parent;
    return thing;
}

// A hidden thing can still be drawn into a bitmap, because visibility counts only on the screen.
bool KitScreen::CanDraw(const KitThing* thing) const { return thing && (drawingToBitmap || thing->IsVisible()); }

void KitScreen::Invalidate(const KitRect& r) {
    // A rectangle that merely touches the screen is kept whole; it is not trimmed to screenRect.
    if (r.IsEmpty() || !r.Overlap(screenRect)) return;
    if (invalidCount == 0) {
        // The first area overwrites whatever an earlier round left in invalid; merging here would
        // bring old areas back.
        invalid = r;
        invalidCount = 1;
    } else {
        invalid |= r;
        ++invalidCount;
    }
}

// ---- viewports -----------------------------------------------------------

void KitScreen::AllocateViewportBlock() {
    // Record 0 is kept for the block chain, and the others are linked in order and appended to the
    // free list. With 33 records, 1 points to 2 and so on up to 32, which ends the list, and
    // totalViewports grows by 32.
    auto* block = new Viewport[ViewportBlockRecords];
    block[0].next = blockList;
    blockList = block;
    for (int i = 1; i < ViewportBlockRecords; ++i) block[i].next = i + 1 < ViewportBlockRecords ? &block[i + 1] : nullptr;
    if (freeTail) freeTail->next = &block[1];
    else freeHead = &block[1];
    freeTail = &block[ViewportBlockRecords - 1];
    totalViewports = (short)(totalViewports + ViewportBlockRecords - 1);
}

// Takes the head of the free list, adding a block first when the list is empty. rect still holds
// its former value, so the caller has to set it.
Viewport* KitScreen::GetFreeViewport() {
    if (!freeHead) AllocateViewportBlock();
    Viewport* v = freeHead;
    freeHead = v->next;
    // The tail must be cleared with the last record. Otherwise the next append would link free
    // records behind a viewport that is in use.
    if (!freeHead) freeTail = nullptr;
    v->next = nullptr;
    return v;
}

void KitScreen::GenerateViewportList(KitThing* thing) {
    KitThing* owner = ViewportOwner(thing);
    if (!owner) return;
    // The old lists go back first, or the new pieces would pile up on top of them. The lists of
    // viewport children are released too, since AddViewport hands those children fresh pieces.
    FreeViewports(owner);
    AddViewport(owner, owner->fullRect);
}

void KitScreen::FreeViewports(KitThing* thing) {
    if (!thing) return;
    if (Viewport* list = thing->viewports) {
        // Finds the end of the list so that the whole chain can be spliced onto the free list at
        // once, without relinking each record.
        Viewport* last = list;
        while (last->next) last = last->next;
        if (freeTail) freeTail->next = list;
        else freeHead = list;
        freeTail = last;
        thing->viewports = nullptr;
    }
    // Enters only flagged children, the same ones to which AddViewport gives pieces.
    for (KitThing* c = thing->first; c; c = c->next)
        if (c->status & KitThing::StatusViewport) FreeViewports(c);
}

// Stores r as a visible piece of thing if nothing covers it. Otherwise r is split around the first
// obstacle and each remainder comes back through here, to be tested against everything again. The
// recursion ends because a remainder no longer meets the rectangle that was cut out.
void KitScreen::AddViewport(KitThing* thing, KitRect r) {
    if (!thing || r.IsEmpty()) return;
    // Looks at the thing and then at each ancestor. Siblings that come earlier in the parent's
    // list count as lying in front, so list order decides what is covered.
    for (KitThing* t = thing; t && t->parent; t = t->parent) {
        for (KitThing* s = t->parent->first; s && s != t; s = s->next) {
            if (!(s->status & KitThing::StatusViewport)) continue;
            // Fully covered: the piece is dropped and no record is used.
            if (s->fullRect.Contains(r)) return;
            if (s->fullRect.Overlap(r)) {
                SplitView(thing, s->fullRect, r);
                return;
            }
        }
    }
    // Viewport children take their area away from the parent. Only the part outside them stays in
    // the parent's own list.
    for (KitThing* c = thing->first; c; c = c->next) {
        if ((c->status & KitThing::StatusViewport) && c->clipRect.Overlap(r)) {
            SplitView(thing, c, r);
            return;
        }
    }
    Viewport* v = GetFreeViewport();
    v->rect = r;
    v->next = thing->viewports;
    thing->viewports = v;
}

// Splits r minus cut into at most four pieces that do not overlap; r and cut must overlap. For r
// (0, 0, 99, 99) and cut (20, 30, 59, 69) they are (0, 0, 99, 29) above, (0, 70, 99, 99) below,
// (60, 30, 99, 69) on the right and (0, 30, 19, 69) on the left.
void KitScreen::SplitView(KitThing* thing, KitRect cut, KitRect r) {
    // T and B bound the rows that r and cut share. Limiting the side strips to them keeps the
    // corners out of two pieces.
    const short T = r.top > cut.top ? r.top : cut.top;
    const short B = r.bottom < cut.bottom ? r.bottom : cut.bottom;
    if (r.top < cut.top) AddViewport(thing, KitRect(r.left, r.top, r.right, (short)(cut.top - 1)));
    if (cut.bottom < r.bottom) AddViewport(thing, KitRect(r.left, (short)(cut.bottom + 1), r.right, r.bottom));
    if (cut.right < r.right) AddViewport(thing, KitRect((short)(cut.right + 1), T, r.right, B));
    if (r.left < cut.left) AddViewport(thing, KitRect(r.left, T, (short)(cut.left - 1), B));
}

// The parent keeps what lies outside the child's clipRect, and the common part is offered to the
// child, where it may be split further.
void KitScreen::SplitView(KitThing* thing, KitThing* child, KitRect r) {
    SplitView(thing, child->clipRect, r);
    AddViewport(child, r & child->clipRect);
}

// ---- points --------------------------------------------------------------

namespace {
// The single-point counterpart of walkViewports. It has no bitmap case, so callers test
// drawingToBitmap first.
bool pointInOwnerViewports(KitThing* thing, short x, short y) {
    KitThing* owner = KitScreen::ViewportOwner(thing);
    if (!owner) return false;
    for (Viewport* v = owner->viewports; v; v = v->next)
        if (v->rect.Contains(x, y)) return true;
    return false;
}
}

void KitScreen::PutPixel(KitThing* thing, short x, short y, unsigned short colour, unsigned char rop) {
    if (!CanDraw(thing)) return;
    if (!thing->clipRect.Contains(x, y) || !invalid.Contains(x, y)) return;
    if (!drawingToBitmap && !pointInOwnerViewports(thing, x, y)) return;
    PlotPointView(x, y, colour, rop);
}

unsigned short KitScreen::GetPixel(KitThing* thing, short x, short y) {
    // The result 0 for a point that may not be read cannot be told from a pixel whose value is 0.
    if (!CanDraw(thing)) return 0;
    if (!thing->clipRect.Contains(x, y) || !invalid.Contains(x, y)) return 0;
    if (!drawingToBitmap && !pointInOwnerViewports(thing, x, y)) return 0;
    return GetPixelView(x, y);
}

// ---- lines and rectangles ------------------------------------------------

bool KitScreen::WideLine(KitThing* thing, short x1, short y1, short x2, short y2, const KitColor& colour, short width,
                         unsigned char rop) {
    // Rectangle fills with the background colour, so the line colour has to be placed in both
    // slots.
    const KitColor solid(colour.foreground, colour.foreground, KitColor::Fill);
    if (y1 == y2) {
        // The thickness grows down from y1, or right from x1 in the vertical case: width 3 at y 10
        // covers rows 10 to 12. Passing border width 0 also ends the mutual recursion, since
        // Rectangle calls back here for widths above 1.
        Rectangle(thing, KitRect(x1 < x2 ? x1 : x2, y1, x1 < x2 ? x2 : x1, (short)(y1 + width - 1)), solid, 0, rop, 0);
        return true;
    }
    if (x1 == x2) {
        Rectangle(thing, KitRect(x1, y1 < y2 ? y1 : y2, (short)(x1 + width - 1), y1 < y2 ? y2 : y1), solid, 0, rop, 0);
        return true;
    }
    return false;
}

void KitScreen::Line(KitThing* thing, short x1, short y1, short x2, short y2, const KitColor& colour, short width,
                     unsigned char rop) {
    if (width <= 0 || !CanDraw(thing)) return;
    if (width > 1 && WideLine(thing, x1, y1, x2, y2, colour, width, rop)) return;
    KitRect box(x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, x1 < x2 ? x2 : x1, y1 < y2 ? y2 : y1);
    if (width > 2) {
        const int w = width - 1;
        const int adx = std::abs(x2 - x1), ady = std::abs(y2 - y1);
        // A thick line whose extent on one axis is below width - 1 is drawn as an upright filled
        // box. With width 5 from (10, 0) to (12, 40), w is 4 and the x extent 2, so the box is
        // centred on x 11 and covers columns 9 to 13.
        if (adx < w || ady < w) {
            const KitPoint c = box.Center();
            if (adx < w) {
                box.left = (short)(c.x - w / 2);
                box.right = (short)(c.x - w / 2 + w);
            }
            if (ady < w) {
                box.top = (short)(c.y - w / 2);
                box.bottom = (short)(c.y - w / 2 + w);
            }
            Rectangle(thing, box, KitColor(colour.foreground, colour.foreground, KitColor::Fill), 1, rop, 0);
            return;
        }
    }
    if (!ClipToDrawArea(box, thing->clipRect)) return;
    walkViewports(this, thing, box, [&](const KitRect& piece) {
        KitRect p = piece;
        // Each piece gets the full end points and differs only in its clip, so the slope does not
        // change from one viewport to the next.
        LineView(x1, y1, x2, y2, p, colour, width, rop);
    });
}

void KitScreen::Rectangle(KitThing* thing, const KitRect& rect, const KitColor& colour, short width, unsigned char rop,
                          short pattern) {
    if (!CanDraw(thing)) return;
    KitRect r = rect;
    if (width > 1) {
        const short w = width;
        // The top and bottom bars take the full width and the side bars only the rows between
        // them. For rows 0 to 9 and width 2 the sides run from 2 to 7, so corners are not painted
        // twice, which would matter for a rop that combines with existing pixels.
        WideLine(thing, r.left, r.top, r.right, r.top, colour, w, rop);
        WideLine(thing, r.left, (short)(r.bottom - w + 1), r.right, (short)(r.bottom - w + 1), colour, w, rop);
        WideLine(thing, r.left, (short)(r.top + w), r.left, (short)(r.bottom - w), colour, w, rop);
        WideLine(thing, (short)(r.right - w + 1), (short)(r.top + w), (short)(r.right - w + 1), (short)(r.bottom - w),
                 colour, w, rop);
        if (!(colour.flags & KitColor::Fill)) return;
        r -= w;
        // The border is done, so the piece painter must add only the fill.
        width = 0;
    }
    // Clipping works on a copy, because the piece painter needs the unclipped r to recognise the
    // true edges.
    KitRect area = r;
    if (!ClipToDrawArea(area, thing->clipRect)) return;
    walkViewports(this, thing, area, [&](const KitRect& piece) {
        KitRect p = piece;
        Rectangle(r, p, colour, width, rop, pattern);
    });
}

void KitScreen::Rectangle(const KitRect& r, KitRect& piece, const KitColor& colour, short width, unsigned char rop,
                          short pattern) {
    // A side is drawn only where the piece reaches the real edge of r; an edge made by clipping is
    // not a border. Each drawn side is trimmed off the piece, so the fill gets just the inside. A
    // rectangle one row high is finished after the first test, as top then exceeds bottom and the
    // later checks fail.
    if (width == 1) {
        if (piece.top == r.top) {
            HorizontalLine(piece.left, piece.right, r.top, colour.foreground, 1, rop, 0);
            ++piece.top;
        }
        if (piece.bottom == r.bottom && piece.bottom >= piece.top) {
            HorizontalLine(piece.left, piece.right, r.bottom, colour.foreground, 1, rop, 0);
            --piece.bottom;
        }
        if (piece.left == r.left && piece.bottom >= piece.top) {
            VerticalLine(piece.top, piece.bottom, piece.left, colour.foreground, 1, rop);
            ++piece.left;
        }
        if (piece.right == r.right && piece.bottom >= piece.top && piece.right >= piece.left) {
            VerticalLine(piece.top, piece.bottom, piece.right, colour.foreground, 1, rop);
            --piece.right;
        }
    }
    if (!(colour.flags & KitColor::Fill) || piece.right < piece.left || piece.bottom < piece.top) return;
    if (pattern == 0) {
        // One call covers the whole remainder, with its height passed as the line width.
        HorizontalLine(piece.left, piece.right, piece.top, colour.background, (short)(piece.bottom - piece.top + 1), rop,
                       colour.foreground);
        return;
    }
    KitBitmap* b = GetPatternBitmap(colour.background, pattern);
    BitmapFillCoherent(piece, b, piece);
}

void KitScreen::RectangleXOR(KitThing* thing, const KitRect& r) {
    if (!CanDraw(thing)) return;
    KitRect c = r;
    if (!ClipToDrawArea(c, thing->clipRect)) return;
    // Clipped edges are compared with the original ones so that a cut side does not show up as an
    // outline.
    if (c.top == r.top) HorizontalLineXOR(c.left, c.right, r.top);
    if (c.bottom == r.bottom) HorizontalLineXOR(c.left, c.right, r.bottom);
    if (c.left == r.left) VerticalLineXOR(c.top, c.bottom, c.left);
    if (c.right == r.right) VerticalLineXOR(c.top, c.bottom, c.right);
}

// ---- bitmaps -------------------------------------------------------------

void KitScreen::Bitmap(KitThing* thing, KitPoint p, const KitBitmap* bitmap, int direct, unsigned char rop) {
    if (!bitmap || !CanDraw(thing)) return;
    KitRect r(p.x, p.y, (short)(p.x + bitmap->width - 1), (short)(p.y + bitmap->height - 1));
    if (direct) {
        // Direct drawing needs no invalid area, open pass or viewport list; it is limited by the
        // clip and the client rectangle only.
        r &= drawingToBitmap ? bitmapArea : thing->clipRect;
        if (r.IsEmpty()) return;
        r &= thing->clientRect;
        if (!r.IsEmpty()) BitmapView(p, bitmap, r, rop);
        return;
    }
    if (!ClipToDrawArea(r, thing->clipRect)) return;
    // p stays the unclipped corner of the bitmap, so each piece shows its proper part of the
    // image.
    walkViewports(this, thing, r, [&](const KitRect& piece) { BitmapView(p, bitmap, piece, rop); });
}

void KitScreen::BitmapFill(KitThing* thing, KitRect r, const KitBitmap* bitmap) {
    if (!thing || !bitmap || !bitmap->width || !bitmap->height) return;
    const KitRect keep = thing->clipRect;
    // On the screen the narrowed clipRect makes ClipToDrawArea crop the tiles at the right and
    // bottom edges. It must be put back before returning, as it belongs to the thing. Tiles start
    // at the corner of r, unlike in BitmapFillCoherent.
    thing->clipRect &= r;
    for (int y = r.top; y <= r.bottom; y += bitmap->height)
        for (int x = r.left; x <= r.right; x += bitmap->width)
            Bitmap(thing, KitPoint((short)x, (short)y), bitmap, 0, 0);
    thing->clipRect = keep;
}

void KitScreen::BitmapFillCoherent(KitRect r, const KitBitmap* bitmap, const KitRect& clip) {
    // A zero size would divide by zero below and keep the loops from advancing.
    if (!bitmap || !bitmap->width || !bitmap->height) return;
    const KitRect a = clip & r;
    if (a.IsEmpty()) return;
    const int w = bitmap->width, h = bitmap->height;
    // Tiles start at multiples of their size, not at r, so separately painted neighbours join
    // without a seam. With an 8 pixel tile and left 21, the first tile starts at 16.
    const int x0 = r.left - r.left % w, y0 = r.top - r.top % h;
    for (int y = y0; y <= r.bottom; y += h)
        for (int x = x0; x <= r.right; x += w) {
            const KitRect tile((short)x, (short)y, (short)(x + w - 1), (short)(y + h - 1));
            const KitRect piece = a & tile;
            if (!piece.IsEmpty()) BitmapView(KitPoint((short)x, (short)y), bitmap, piece, 0);
        }
}

void KitScreen::HorizontalBitmapLine(short x1, short x2, short y, KitBitmap* bitmap, short width, const KitRect& clip) {
    BitmapFillCoherent(KitRect(x1 < x2 ? x1 : x2, y, x1 < x2 ? x2 : x1, (short)(y + width - 1)), bitmap, clip);
}

void KitScreen::Restore(KitThing* thing, KitCapture* capture, int direct) {
    if (capture && capture->valid) Bitmap(thing, capture->Point(), &capture->bitmap, direct, 0);
}

void KitScreen::RectMove(KitThing* thing, KitRect r, KitPoint p) {
    if (!CanDraw(thing)) return;
    KitRect c = r;
    if (!ClipToDrawArea(c, thing->clipRect)) return;
    // The offset is taken from the unclipped r, so a clipped part still lands in its proper place:
    // moving left 10 to 25 gives 15, and a part cut to start at 12 arrives at 27.
    RectMoveView(thing, c, (short)(p.x - r.left), (short)(p.y - r.top));
}

void KitScreen::ViewportMove(KitThing* thing, KitRect r, KitPoint p) {
    if (!CanDraw(thing)) return;
    KitRect c = r;
    if (!ClipToDrawArea(c, thing->clipRect)) return;
    const short dx = (short)(p.x - r.left), dy = (short)(p.y - r.top);
    if (drawingToBitmap) {
        RectMoveView(thing, c, dx, dy);
        return;
    }
    KitCapture temp;
    // The source is copied before anything is drawn, so source and target may overlap. Redrawing
    // through Bitmap clips the target to the viewports, and temp frees its pixels on return.
    Capture(&temp, c);
    if (!temp.valid) return;
    temp.MoveTo((short)(temp.rect.left + dx), (short)(temp.rect.top + dy));
    Bitmap(thing, temp.Point(), &temp.bitmap, 0, 0);
}

// ---- text ----------------------------------------------------------------

short KitScreen::TextHeight(const char* text, KitFont* font) {
    // The text matters only for null; an empty string still has the full font height.
    if (!text) return 0;
    if (!font) font = &basic_font;
    return font->height;
}

short KitScreen::TextWidth(const char* text, KitFont* font, short count) {
    if (!font) font = &basic_font;
    if (!text || !*text || count == 0) return 0;
    int sum = 0;
    // A negative count never reaches zero, so the text is measured up to its terminator.
    // Characters outside the font add no width but do use up count.
    for (const unsigned char* s = (const unsigned char*)text; *s && count != 0; ++s) {
        if (count > 0) --count;
        if (*s < font->first || *s > font->last) continue;
        const int i = *s - font->first;
        sum += font->offsets[i + 1] - font->offsets[i];
    }
    // Very long text is capped at 32767 so that the result does not wrap to a negative short.
    return (short)(sum > 0x7FFF ? 0x7FFF : sum);
}

void KitScreen::DrawText(KitThing* thing, KitPoint p, const char* text, KitColor& colour, KitFont* font, short count) {
    if (!text || !CanDraw(thing)) return;
    KitRect r(p.x, p.y, (short)(p.x + TextWidth(text, font, count) - 1), (short)(p.y + TextHeight(text, font) - 1));
    // The hook runs before clipping and gets the full rectangle, so it also hears of text that
    // ends up entirely clipped. The array lives on the stack and is valid only during the call.
    if (gKit.textDrawn) {
        const short whole[4] = {r.left, r.top, r.right, r.bottom};
        gKit.textDrawn(thing, whole, text, count);
    }
    if (!ClipToDrawArea(r, thing->clipRect)) return;
    walkViewports(this, thing, r, [&](const KitRect& piece) {
        KitRect clip = piece;
        DrawTextView(p, text, colour, font, count, clip);
    });
}

// r both places the text, by its top left corner, and clips it. No thing, pass or viewport is
// consulted.
void KitScreen::DrawTextX(KitRect r, const char* text, KitColor& colour, KitFont* font, short count) {
    DrawTextView(KitPoint(r.left, r.top), text, colour, font, count, r);
}

void KitScreen::RotateScreen() {}

QD_NO_COVERAGE_END
