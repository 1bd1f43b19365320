/*
 * Paints the launcher's icons and page indicators into 16-bit pixel buffers and hands out pointers
 * to them. One shared Art object, built at the first request, draws the normal icons and the
 * indicators at once and leaves a pressed look until look() is asked for it. The tables, pairs and
 * bitmaps refer to one another by address, so Art keeps them in place for the rest of the run.
 */
#include "apps/launcher/IconArt.h"

#include <array>
#include <memory>
#include <vector>

#include "toolkit/kit/KitScreen.h"

namespace {

constexpr unsigned short kClear = 0x0410;  // the transparent key
constexpr int kIconHeight = 65;

// One saturated colour per application, for the tile.
constexpr unsigned short kTileColours[20] = {
    0x0000, 0x1A7F, 0xFB20, 0x05D3, 0x2D86, 0xD8E7, 0x8A1F, 0x0457, 0xFD40, 0xB81B,
    0x03BF, 0x6480, 0xC2E0, 0x2A9A, 0x0526, 0x52AA, 0x3B1D, 0x7BCF, 0xE9AE, 0x1C9C,
};

// Takes three quarters of each 5-6-5 channel, rounding down. 0xFD40 holds 31, 42, 0, which become
// 23, 31, 0, or 0xBBE0.
unsigned short darker(unsigned short c) {
    const int r = ((c >> 11) & 31) * 3 / 4, g = ((c >> 5) & 63) * 3 / 4, b = (c & 31) * 3 / 4;
    return static_cast<unsigned short>(r << 11 | g << 5 | b);
}

// The bitmap is made over the pixel buffer before anything is drawn, and drawing goes straight to
// the buffer. The vector must therefore not be resized, nor the Picture destroyed, while its
// bitmap is in use.
struct Picture {
    std::vector<unsigned short> pixels;
    KitBitmap bitmap;

    Picture(int w, int h) : pixels(static_cast<size_t>(w) * h, kClear) {
        bitmap = KitConstBitmap16(pixels.data(), w, h, kClear);
    }
    // Points outside the picture are dropped, so shapes may overhang its edges.
    void put(int x, int y, unsigned short c) {
        if (x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height)
            pixels[static_cast<size_t>(y) * bitmap.width + x] = c;
    }
    // Both corners are inclusive: 0 to 20 fills 21 rows.
    void fill(int x0, int y0, int x1, int y1, unsigned short c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                put(x, y, c);
    }
};

// A rounded tile with a mark of bars that differs per application; the
// pressed look is darker and one pixel lower.
void drawIcon(Picture& p, int app, bool pressed) {
    const int dy = pressed ? 1 : 0;
    const unsigned short tile = pressed ? darker(kTileColours[app]) : kTileColours[app];
    const int x0 = 4, y0 = 5 + dy, x1 = 57, y1 = 58 + dy;
    // The shadow goes first, so the tile covers all of it but a two-pixel edge at the right and
    // bottom.
    p.fill(x0 + 2, y0 + 2, x1 + 2, y1 + 2, 0xC618);  // shadow
    p.fill(x0, y0, x1, y1, tile);
    for (int c : {0, 1})  // rounded corners
        for (int r : {0, 1}) {
            p.put(c ? x1 : x0, r ? y1 : y0, kClear);
        }
    // The mark: app-specific bars in white.
    for (int bar = 0; bar < 4; ++bar) {
        // Bar 0 is drawn for every application, bars 1 to 3 when that bit of app + 1 is set.
        // Application 5 gives 6, binary 110, and so bars 0, 1 and 2.
        if (!((app + 1) >> bar & 1) && bar)
            continue;
        const int top = y0 + 12 + bar * 9;
        // Lengths run from 14 to 33, which keeps the bars inside the tile. Application 5, bar 1:
        // (35 + 5) % 20 is 0, so 14.
        const int len = 14 + ((app * 7 + bar * 5) % 20);
        p.fill(x0 + 10, top, x0 + 10 + len, top + 4, 0xFFFF);
    }
}

// Owns the pictures and the tables over them. The table entries point into pairs, and pairs points
// into pressedBitmaps, so an Art must not be moved once built.
struct Art {
    std::vector<std::unique_ptr<Picture>> pictures;
    std::array<std::array<QDMultiButtonDescription, 2>, 20> pairs{};
    // The pressed looks, drawn at their first press: most icons are never
    // pressed in a run, and each look holds 20 to 40 KB.
    std::array<std::unique_ptr<Picture>, 20> pressed;
    std::array<KitBitmap, 20> pressedBitmaps{};
    std::vector<IconTableEntry> all, vexo;
    std::array<KitBitmap*, 2> status{};
    std::array<KitBitmap*, 3> status3{};

    Art() {
        static const char* const names[20] = {"ICONMENU", "RUNCAS",  "EZET",    "STAT",     "SHEET",
                                               "GRAPHT",   "TDPLOT",  "GEOMETRY", "PICTPLOT", "DERIVATIVE",
                                               "CONICS",   "DIFFEQ",  "NUMSOLVE", "SEQUENCE", "FINANCE",
                                               "PROGRAM",  "COMM",    "SYSTEM",  "QUARKEL",  "VEXO2"};
        for (int app = 1; app < 20; ++app) {
            // Each Picture has its own allocation, so the bitmap address taken below stays good
            // when the vector grows.
            pictures.push_back(std::make_unique<Picture>(iconWidth(app), kIconHeight));
            drawIcon(*pictures.back(), app, false);
            pairs[app][0] = {&pictures.back()->bitmap, static_cast<unsigned short>(app), nullptr};
            // The address is fixed now although the bitmap is still empty; look() fills it in
            // later.
            pairs[app][1] = {&pressedBitmaps[app], static_cast<unsigned short>(app), nullptr};
            all.push_back({pairs[app].data(), names[app]});
            if (app != 18)
                vexo.push_back({pairs[app].data(), names[app]});
        }
        all.push_back({nullptr, nullptr});
        vexo.push_back({nullptr, nullptr});
        for (int i = 0; i < 2; ++i)
            status[i] = indicator(2, i);
        for (int i = 0; i < 3; ++i)
            status3[i] = indicator(3, i);
    }

    static int iconWidth(int app) { return app == 1 ? 318 : 159; }

    // Returns the bitmap for look i, which must be 0 or 1 because pair[i] is read before any test.
    // Only a pressed entry that points at this object's own slot is drawn on demand; any other
    // pair gets its own bitmap back.
    KitBitmap* look(const QDMultiButtonDescription* pair, int i) {
        const int app = pair[i].id;
        if (i != 1 || app < 1 || app >= 20 || pair[i].bitmap != &pressedBitmaps[app])
            return pair[i].bitmap;
        if (!pressed[app]) {
            pressed[app] = std::make_unique<Picture>(iconWidth(app), kIconHeight);
            drawIcon(*pressed[app], app, true);
            // This copies the description, not the pixels, which stay in pressed[app]; that
            // picture must live as long as the slot.
            pressedBitmaps[app] = pressed[app]->bitmap;
        }
        return &pressedBitmaps[app];
    }

    // Square dots on a light strip, the current page's dark.
    KitBitmap* indicator(int pages, int current) {
        const int w = pages == 2 ? 60 : 88;
        pictures.push_back(std::make_unique<Picture>(w, 21));
        Picture& p = *pictures.back();
        p.fill(0, 0, w - 1, 20, 0xEF7D);
        // Two pages put the dot centres at 15 and 45 of 60, three at 14, 43 and 72 of 88.
        const int step = pages == 2 ? 30 : 29;
        for (int i = 0; i < pages; ++i) {
            const int cx = step / 2 + i * step;
            p.fill(cx - 4, 6, cx + 4, 14, i == current ? 0x2945 : 0xBDF7);
        }
        return &p.bitmap;
    }
};

Art& art() {
    static Art a;
    return a;
}

} // namespace

const IconTableEntry* IconTables() { return art().all.data(); }
const IconTableEntry* IconTablesVexo() { return art().vexo.data(); }

KitBitmap* IconLook(const QDMultiButtonDescription* pair, int look) { return art().look(pair, look); }

// Any count other than 3 uses the two-page images, and a page out of range shows page 0.
KitBitmap* PageIndicatorImage(int pages, int page) {
    if (pages == 3)
        return art().status3[page >= 0 && page < 3 ? page : 0];
    return art().status[page >= 0 && page < 2 ? page : 0];
}

namespace {
// This project's warning sign: a black triangle outline with an
// exclamation mark, 16 x 15, one bit a pixel.
const unsigned char kWarningBits[] = {
    0x01, 0x80, 0x02, 0x40, 0x02, 0x40, 0x04, 0x20, 0x05, 0xA0, 0x09, 0x90, 0x09, 0x90, 0x11,
    0x88, 0x11, 0x88, 0x20, 0x04, 0x21, 0x84, 0x41, 0x82, 0x40, 0x02, 0x80, 0x01, 0xFF, 0xFF,
};
KitBitmap gWarningSign = KitConstBitmap1(kWarningBits, 16, 15, 0x0000);
} // namespace

KitBitmap* WarningSignImage() { return &gWarningSign; }
