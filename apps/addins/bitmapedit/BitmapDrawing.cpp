/*
 * Lets the toolkit draw into a one-bit picture by expanding it to 16-bit pixels, pointing the
 * screen at those, and turning them back into bits when the last matching end call arrives.
 * BeginNestedDraw and EndNestedDraw work on one shared stack and must be paired last in, first
 * out, for the same bitmap. While a level is open, what was drawn is in its working pixels and not
 * yet in the picture. The pixel conversions and fill patterns underneath can also be used without
 * the stack.
 */
#include "apps/addins/bitmapedit/BitmapDrawing.h"

#include <algorithm>
#include <new>

#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/QDBitmap.h"

namespace {

// A pattern is eight bytes, top row first, with the leftmost pixel in the highest bit;
// FillPatternBlack relies on this layout.
constexpr unsigned char kPatterns[10][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, {0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC},
    {0xEE, 0xDD, 0xBB, 0x77, 0xEE, 0xDD, 0xBB, 0x77}, {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA},
    {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88}, {0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD, 0xEE},
    {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00}, {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11},
};

// The remainder keeps the sign of the index, so 13 gives row 3 while -3 stays negative and lands
// on row 9. The result is therefore a valid row for any index.
int patternRow(int index) {
    const int r = index % 10;
    return r >= 0 && r <= 8 ? r : 9;
}

} // namespace

const KitBitmap* GetFillPatternBitmap(int index) {
    static KitBitmap table[10];
    static bool made = false;
    // The table is filled on the first call and lives as long as the program, so callers share
    // these bitmaps and must not free them.
    if (!made) {
        for (int i = 0; i < 10; ++i) {
            table[i] = KitConstBitmap1(kPatterns[i], 8, 8, 0x0000);
            table[i].flags = 0;
            table[i].colorWord = 0xFF;
        }
        made = true;
    }
    return &table[patternRow(index)];
}

bool FillPatternBlack(int index, int x, int y) {
    // The double remainder makes the tiling continue to the left of and above the origin: y = -1
    // gives -1, then 7, the bottom row of the tile.
    const unsigned char row = kPatterns[patternRow(index)][((y % 8) + 8) % 8];
    return (row & (0x80 >> (((x % 8) + 8) % 8))) != 0;
}

// ------------------------------------------------------------- conversions

namespace bitmapedit {

bool IsDark(unsigned short p) {
    const int r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
    // Red and blue have 5 bits against green's 6, so they are doubled to weigh about the same. The
    // sum runs from 0 to 187: a grey of (16, 32, 16) gives 96 and is ink, while (21, 42, 21) gives
    // 126 and is paper.
    return r * 2 + g + b * 2 < 126;
}

bool GetBit(const QDBitmap& picture, int x, int y) {
    if (!picture.bitmap || !picture.bitmap->data || x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height())
        return false;
    const auto* bytes = static_cast<const unsigned char*>(picture.bitmap->data);
    // Rows are padded to whole bytes. At width 10 a row takes 2 bytes, so pixel (9, 3) is in byte
    // 2 * 3 + 1 = 7 under mask 0x40.
    return (bytes[(picture.Width() + 7) / 8 * y + x / 8] & (0x80 >> (x % 8))) != 0;
}

void SetBit(QDBitmap& picture, int x, int y, bool black) {
    if (!picture.bitmap || !picture.bitmap->data || x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height())
        return;
    auto* bytes = static_cast<unsigned char*>(picture.bitmap->data);
    unsigned char& b = bytes[(picture.Width() + 7) / 8 * y + x / 8];
    const unsigned char mask = static_cast<unsigned char>(0x80 >> (x % 8));
    b = static_cast<unsigned char>(black ? (b | mask) : (b & ~mask));
}

KitBitmap* PixelsOf(const QDBitmap& picture, int factor) {
    // Gives null for a picture without data, a factor below 1 or a failed allocation, so callers
    // must test the result.
    if (!picture.bitmap || !picture.bitmap->data || factor < 1)
        return nullptr;
    const int w = picture.Width() * factor, h = picture.Height() * factor;
    auto* pixels = new (std::nothrow) unsigned short[static_cast<size_t>(w) * h];
    auto* b = pixels ? new (std::nothrow) KitBitmap : nullptr;
    if (!b) {
        // The pixels may exist although the descriptor could not be allocated; they are released
        // here so that nothing leaks.
        delete[] pixels;
        return nullptr;
    }
    // Integer division turns one picture pixel into a factor x factor block: with factor 3,
    // columns 0 to 2 all read picture column 0.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[static_cast<size_t>(y) * w + x] = GetBit(picture, x / factor, y / factor) ? Black : White;
    b->flags = KitBitmap::ScreenPixels;
    b->bitsPerPixel = 16;
    b->width = static_cast<unsigned short>(w);
    b->height = static_cast<unsigned short>(h);
    b->colorWord = 0x0001;
    b->data = pixels;
    return b;
}

void FreePixels(KitBitmap* pixels) {
    if (!pixels)
        return;
    delete[] static_cast<unsigned short*>(pixels->data);
    delete pixels;
}

void StorePixels(const KitBitmap& pixels, QDBitmap& picture) {
    // Just the area common to both is stored, but the source row step below stays pixels.width, or
    // the rows would slant.
    const int w = std::min<int>(pixels.width, picture.Width()), h = std::min<int>(pixels.height, picture.Height());
    const auto* p = static_cast<const unsigned short*>(pixels.data);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            SetBit(picture, x, y, IsDark(p[static_cast<size_t>(y) * pixels.width + x]));
}

} // namespace bitmapedit

// ------------------------------------------------------------- the stack

struct KitDrawStack::Level {
    KitThing* thing = nullptr;
    QDBitmap* bitmap = nullptr;
    // Null when the working copy could not be made; the level still counts its pushes but the
    // screen is not redirected.
    KitBitmap* pixels = nullptr;
    std::unique_ptr<KitWindow> area;
    // Pushes of this bitmap still waiting for their Pop.
    int count = 0;
};

KitDrawStack::KitDrawStack() = default;

KitDrawStack::~KitDrawStack() {
    while (!levels.empty()) {
        // Levels left open at the end are dropped without writing back, so their picture pointers
        // are not followed here.
        Close(*levels.back(), false);
        levels.pop_back();
    }
}

void KitDrawStack::Open(Level& level) {
    level.pixels = bitmapedit::PixelsOf(*level.bitmap);
    const short w = level.bitmap->Width(), h = level.bitmap->Height();
    // KitRect includes its right and bottom edges, hence the minus one.
    level.area = std::make_unique<KitWindow>(KitRect(0, 0, static_cast<short>(w - 1), static_cast<short>(h - 1)), 0);
    KitScreenBeginDraw();
}

void KitDrawStack::Close(Level& level, bool writeBack) {
    // The screen must let go of the pixels before they are converted and freed, and
    // KitScreenEndDraw needs level.pixels still set to find them.
    KitScreenEndDraw();
    if (writeBack && level.pixels)
        bitmapedit::StorePixels(*level.pixels, *level.bitmap);
    bitmapedit::FreePixels(level.pixels);
    level.pixels = nullptr;
    level.area.reset();
}

void KitDrawStack::Push(KitThing* thing, QDBitmap* bitmap) {
    if (!bitmap)
        return;
    // Drawing helpers may bracket the same picture again inside an open bracket; that just raises
    // the count and keeps the working copy with what is already drawn.
    if (!levels.empty() && levels.back()->bitmap == bitmap) {
        ++levels.back()->count;
        return;
    }
    // Another picture interrupts the current one: the screen stops drawing
    // into it until this level ends.
    if (!levels.empty())
        KitScreenEndDraw();
    auto level = std::make_unique<Level>();
    level->thing = thing;
    level->bitmap = bitmap;
    level->count = 1;
    // The level has to be on the stack before Open runs, because KitScreenBeginDraw takes its area
    // and pixels from the top level.
    levels.push_back(std::move(level));
    Open(*levels.back());
}

void KitDrawStack::Pop(QDBitmap* bitmap) {
    // An end call for a picture that is not on top is ignored, so it cannot close another
    // picture's level.
    if (levels.empty() || levels.back()->bitmap != bitmap)
        return;
    if (--levels.back()->count > 0)
        return;
    Close(*levels.back(), true);
    levels.pop_back();
    // The interrupted level becomes the top again, and the screen resumes drawing into its pixels.
    if (!levels.empty())
        KitScreenBeginDraw();
}

QDBitmap* KitDrawStack::Current() const { return levels.empty() ? nullptr : levels.back()->bitmap; }
int KitDrawStack::Count() const { return levels.empty() ? 0 : levels.back()->count; }
KitBitmap* KitDrawStack::Pixels() const { return levels.empty() ? nullptr : levels.back()->pixels; }
KitWindow* KitDrawStack::Area() const { return levels.empty() ? nullptr : levels.back()->area.get(); }

void KitDrawStack::KitScreenBeginDraw() {
    KitScreen* screen = KitThing::Screen();
    if (screen && !levels.empty() && levels.back()->pixels)
        screen->BeginDraw(levels.back()->area.get(), levels.back()->pixels);
}

void KitDrawStack::KitScreenEndDraw() {
    KitScreen* screen = KitThing::Screen();
    if (screen && !levels.empty() && levels.back()->pixels)
        screen->EndDraw(levels.back()->pixels);
}

KitDrawStack& TopBmpStack() {
    static KitDrawStack stack;
    return stack;
}

void BeginNestedDraw(KitThing* thing, QDBitmap* bitmap) {
    if (bitmap)
        TopBmpStack().Push(thing, bitmap);
}

void EndNestedDraw(KitThing*, QDBitmap* bitmap) {
    if (bitmap)
        TopBmpStack().Pop(bitmap);
}

QDBitmap* CurrentNestedDraw() { return TopBmpStack().Current(); }

BitmapClipping::BitmapClipping(KitThing* t, const KitRect& rect) : thing(t) {
    if (!thing)
        return;
    // The old rectangle is kept whole, so nested scopes on one widget restore correctly in reverse
    // order. The widget must outlive this object.
    saved = thing->clipRect;
    thing->clipRect = rect;
}

BitmapClipping::~BitmapClipping() {
    if (thing)
        thing->clipRect = saved;
}
