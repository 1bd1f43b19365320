/*
 * Draws through the screen classes and reads pixels back to check the result. The L16Screen tests
 * call the low-level view functions with an explicit clip or none; the KitScreen tests draw for a
 * widget, where output is cut to the invalid area and to the viewports, the parts of a window that
 * no window in front covers. Such drawing has to lie between a begin and an end of a pass. Display
 * orientation, virtual size and the input flag are global, so tests that change them set them back
 * or set them before use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitFontData.h"

namespace kitscreen_tests {

using kittest::Recorder;
using kittest::RecorderWindow;
using kittest::Toolkit;

// W is also what an untouched pixel of a new Toolkit reads, so a test that must tell skipped
// pixels from pixels painted white first fills the area with another value, such as 0x0001.
constexpr uint16_t W = 0xFFFF, K = 0x0000;

// Both edges are included, as in KitRect, so a full 31 x 31 area is asked for as 0..30.
int countColour(Toolkit& kit, const KitRect& r, uint16_t c) {
    int n = 0;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) n += kit.At(x, y) == c;
    return n;
}

// A plain widget over a rectangle, shown in the presentation manager.
struct Canvas : Toolkit {
    // The widget covers the whole 320 x 528 virtual screen, so its own edges do not cut the shapes
    // drawn in the tests.
    Canvas() {
        thing = new Recorder(KitRect(0, 0, 319, 527));
        pm->Add(thing, 0);
    }
    Recorder* thing;
};

TEST(L16Screen, FrameBufferLayoutAndTurnedMapping) {
    KitSetVirtualSize(320, 528);
    KitRect r(0, 0, 2143, 2143);
    L16Screen screen(r);
    EXPECT_EQ(screen.xRes, 2144);
    // Two bytes for each of the 2144 pixels in a row.
    EXPECT_EQ(screen.GetBytesPerRow(), 4288);
    EXPECT_EQ(screen.ColorCount(), 65535u);
    EXPECT_EQ(screen.rows[1] - screen.rows[0], 2144);

    screen.PlotPointView(5, 7, 0x1234, 0);
    EXPECT_EQ(screen.rows[7][5], 0x1234);

    QD_SetDisplayOrientation(1, 1);
    screen.PlotPointView(0, 0, 0x1111, 0);
    screen.PlotPointView(1, 0, 0x2222, 0);
    screen.PlotPointView(0, 1, 0x3333, 0);
    // When turned, view point (x, y) is stored at row 2143 - x, column y. So (1, 0) lands in row
    // 2142, column 0, and (0, 1) in row 2143, column 1. Reading back uses the same mapping.
    EXPECT_EQ(screen.rows[2143][0], 0x1111);
    EXPECT_EQ(screen.rows[2142][0], 0x2222);
    EXPECT_EQ(screen.rows[2143][1], 0x3333);
    EXPECT_EQ(screen.GetPixelView(1, 0), 0x2222);

    // Drawing into a bitmap is never turned.
    KitBitmap* b = screen.CreateBitmap(4, 3);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->flags, 0x10);
    EXPECT_EQ(b->colorWord, 0x0410u);
    // Index 11 is the last of the 4 x 3 pixels: a new bitmap starts out white to its end.
    EXPECT_EQ(((uint16_t*)b->data)[11], 0xFFFF);
    screen.BeginDraw(nullptr, b);
    screen.PlotPointView(1, 0, 0x4444, 0);
    screen.PlotPointView(0, 1, 0x5555, 0);
    screen.EndDraw(b);
    EXPECT_EQ(((uint16_t*)b->data)[1], 0x4444);
    // Index 4 is the start of the second row of four pixels, so (0, 1) was stored as given
    // although the display is still turned.
    EXPECT_EQ(((uint16_t*)b->data)[4], 0x5555);
    screen.DestroyBitmap(b);
    EXPECT_EQ(screen.CreateBitmap(0, 5), nullptr);
    // The orientation is global and would turn the drawing of the tests that follow.
    QD_SetDisplayOrientation(0, 0);
}

TEST(L16Screen, RasterOperations) {
    Toolkit kit;
    L16Screen& s = *kit.screen;
    s.HorizontalLine(0, 9, 0, 0x1234, 1, 3, 0);  // white becomes the colour
    EXPECT_EQ(kit.At(0, 0), 0x1234);
    s.HorizontalLine(0, 9, 0, 0x1234, 1, 3, 0);  // and back to white
    EXPECT_EQ(kit.At(9, 0), W);
    s.PlotPointView(3, 3, 0x0F0F, 0);
    s.PlotPointView(3, 3, 0x1234, 3);  // another colour: XOR
    // Operation 3 swaps white and the drawing colour and uses XOR on other pixels. 0x0F0F with
    // 0x1234 gives 0x1D3B.
    EXPECT_EQ(kit.At(3, 3), 0x0F0F ^ 0x1234);

    struct Case {
        unsigned char rop;
        uint16_t before, colour, key, after;
    };
    // Operation 0 copies, 1 is AND, 2 inverts and ignores the colour, 4 is OR. Operation 5 turns
    // pixels equal to the key white and the others to the colour; operation 6 turns pixels equal
    // to the colour white and the others to the key. An unknown number such as 9 leaves the pixel
    // alone.
    const Case cases[] = {
        {0, 0x00FF, 0x1200, 0, 0x1200}, {1, 0x0FF0, 0x00FF, 0, 0x00F0}, {2, 0x00FF, 0x1234, 0, 0xFF00},
        {4, 0x0F00, 0x00F0, 0, 0x0FF0}, {5, 0xABCD, 0x1111, 0xABCD, W},  {5, 0x0001, 0x1111, 0xABCD, 0x1111},
        {6, 0x1111, 0x1111, 0xABCD, W}, {6, 0x0001, 0x1111, 0xABCD, 0xABCD}, {9, 0x0001, 0x1111, 0, 0x0001},
    };
    for (const Case& c : cases) {
        s.PlotPointView(20, 20, c.before, 0);
        s.HorizontalLine(20, 20, 20, c.colour, 1, c.rop, c.key);
        EXPECT_EQ(kit.At(20, 20), c.after) << "rop " << (int)c.rop;
    }
    // Point plotters know 0-4 only.
    s.PlotPointView(21, 21, 0x0001, 0);
    // HorizontalLine knows operation 5, but the point plotter must leave the pixel as it was.
    s.PlotPointView(21, 21, 0x1111, 5);
    EXPECT_EQ(kit.At(21, 21), 0x0001);
}

// Lines that run off the frame buffer or a bitmap draw the part inside and
// touch nothing outside (the memory around a row is another row, or none).
TEST(L16Screen, HorizontalLinesClipAtEveryEdge) {
    KitSetVirtualSize(320, 528);
    QD_SetDisplayOrientation(0, 0);
    KitRect r(0, 0, 9, 4);
    L16Screen screen(r);
    struct Line {
        short x1, x2, y, width;
        unsigned char rop;
    };
    // The lines hang over the top left and bottom right corners, lie wholly left, right and below,
    // run past the bottom with OR, and cross both sides with invert. For example {8, 15, 4, 2} may
    // touch columns 8 and 9 of row 4 and nothing else.
    const Line lines[] = {
        {-3, 2, -1, 3, 0}, {8, 15, 4, 2, 0}, {-5, -1, 2, 1, 0}, {10, 12, 2, 1, 0},
        {3, 6, 5, 1, 0},   {2, 4, 1, 9, 4},  {-100, 100, 3, 1, 2},
    };
    // The width grows downwards from y: a line at y = -1 with width 3 covers rows -1 to 1, of
    // which 0 and 1 are visible.
    auto inside = [](const Line& l, int x, int y) { return x >= l.x1 && x <= l.x2 && y >= l.y && y < l.y + l.width; };
    for (const Line& l : lines) {
        SCOPED_TRACE(testing::Message() << l.x1 << ".." << l.x2 << " y " << l.y << " width " << l.width);
        // Each line starts from the same pattern, so pixels left by the line before cannot hide an
        // error.
        for (int y = 0; y < 5; ++y) std::fill_n(screen.rows[y], 10, uint16_t(0x0F0F));
        screen.HorizontalLine(l.x1, l.x2, l.y, 0x30C0, l.width, l.rop, 0);
        // Copy, OR and invert: the run goes through the same operations.
        const uint16_t before = 0x0F0F;
        // Over 0x0F0F these come to 0x30C0 for copy, 0x3FCF for OR and 0xF0F0 for invert.
        const uint16_t drawn = l.rop == 0 ? uint16_t(0x30C0) : l.rop == 4 ? uint16_t(before | 0x30C0) : uint16_t(~before);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 10; ++x)
                EXPECT_EQ(screen.rows[y][x], inside(l, x, y) ? drawn : before) << x << "," << y;
    }

    KitBitmap* b = screen.CreateBitmap(4, 3);
    ASSERT_NE(b, nullptr);
    screen.BeginDraw(nullptr, b);
    screen.HorizontalLine(-2, 9, 1, 0x1234, 5, 0, 0);
    screen.EndDraw(b);
    const uint16_t* bits = static_cast<const uint16_t*>(b->data);
    // The line starts in row 1 and is cut to rows 1 and 2, so the first four pixels stay white and
    // the other eight are drawn.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(bits[i], i < 4 ? W : 0x1234) << i;
    screen.DestroyBitmap(b);
}

TEST(L16Screen, LineViewDrawsFromBothEnds) {
    Toolkit kit;
    KitRect clip(0, 0, 50, 50);
    kit.screen->LineView(0, 0, 4, 2, clip, KitColor(K, W), 1, 0);
    // Working inwards from both ends makes the steps symmetrical about the middle: y goes 0, 1, 1,
    // 1, 2.
    const KitPoint expect[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}};
    for (const KitPoint& p : expect) EXPECT_EQ(kit.At(p.x, p.y), K) << p.x << "," << p.y;
    EXPECT_EQ(countColour(kit, KitRect(0, 0, 6, 4), K), 5);

    // The middle pixel is plotted twice: with XOR drawing it stays white.
    kit.screen->LineView(0, 10, 4, 12, clip, KitColor(0x1234, W), 1, 3);
    // The two halves meet at (2, 11). There the first plot turns white into the colour and the
    // second turns it back, so callers that draw with XOR get a gap in the middle.
    EXPECT_EQ(kit.At(2, 11), W);
    EXPECT_EQ(kit.At(1, 11), 0x1234);

    // Width 2 and 3 both give runs of three pixels.
    kit.screen->LineView(10, 20, 30, 24, clip, KitColor(K, W), 2, 0);
    EXPECT_EQ(kit.At(10, 19), K);
    EXPECT_EQ(kit.At(10, 21), K);
    EXPECT_EQ(kit.At(10, 22), W);
}

TEST(L16Screen, CaptureClampsToTheVirtualScreen) {
    Toolkit kit;
    kit.screen->PlotPointView(0, 0, 0x1111, 0);
    kit.screen->PlotPointView(319, 527, 0x2222, 0);
    KitCapture cap;
    KitRect r(-5, -5, 400, 600);
    kit.screen->Capture(&cap, r);
    // The rectangle is changed in place to the part that was captured, so the caller can see what
    // the bitmap holds.
    EXPECT_EQ(r, KitRect(0, 0, 319, 527));
    ASSERT_TRUE(cap.valid);
    EXPECT_EQ(cap.bitmap.width, 320);
    EXPECT_EQ(cap.bitmap.flags, 0x40);
    auto* px = (uint16_t*)cap.bitmap.data;
    // Rows are packed without padding, so the last pixel of a 320 x 528 capture is at index 320 *
    // 528 - 1.
    EXPECT_EQ(px[0], 0x1111);
    EXPECT_EQ(px[320 * 528 - 1], 0x2222);
    KitRect off(400, 600, 500, 700);
    kit.screen->Capture(&cap, off);
    // A rectangle wholly outside leaves nothing to capture, and valid is cleared even though the
    // same object held a good capture before.
    EXPECT_FALSE(cap.valid);
}

TEST(L16Screen, BitmapViewTransparency) {
    Toolkit kit;
    uint16_t px[4] = {0x1234, 0xFFFF, 0x0410, 0x5678};
    KitBitmap b;
    b.bitsPerPixel = 16;
    b.width = 2;
    b.height = 2;
    b.colorWord = 0x0410;
    b.data = px;
    // The ground is 0x0001 and not white, so a skipped pixel can be told from one painted white.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) kit.screen->PlotPointView((short)x, (short)y, 0x0001, 0);
    kit.screen->BitmapView(KitPoint(0, 0), &b, KitRect(0, 0, 1, 1), 4);
    EXPECT_EQ(kit.At(0, 0), 0x1234);
    EXPECT_EQ(kit.At(1, 0), 0x0001);  // white is transparent with operation 4
    EXPECT_EQ(kit.At(0, 1), 0x0001);  // the colour word is always transparent
    kit.screen->BitmapView(KitPoint(2, 0), &b, KitRect(2, 0, 3, 1), 0);
    // With operation 0 white is painted like any other colour; just the colour word stays
    // see-through.
    EXPECT_EQ(kit.At(3, 0), W);

    // The highest bit is the leftmost pixel and every row begins in a new byte: 0xA0 sets pixels 0
    // and 2 of the first row, 0x40 sets pixel 1 of the second. Set bits are drawn in the colour
    // word.
    unsigned char bits[2] = {0xA0, 0x40};  // 3 x 2, one bit per pixel
    KitBitmap one;
    one.bitsPerPixel = 1;
    one.width = 3;
    one.height = 2;
    one.colorWord = 0x0F0F;
    one.data = bits;
    kit.screen->BitmapView(KitPoint(10, 10), &one, KitRect(10, 10, 12, 11), 0);
    EXPECT_EQ(kit.At(10, 10), 0x0F0F);
    EXPECT_EQ(kit.At(11, 10), W);
    EXPECT_EQ(kit.At(12, 10), 0x0F0F);
    EXPECT_EQ(kit.At(11, 11), 0x0F0F);
}

// Wide rows are copied in runs: runs of see-through white, a colour-word
// pixel inside a run, a bitmap hanging over the screen's edges and a clip
// narrower than the bitmap must all give what the pixel rule says. The
// wide bitmap has rows long enough to hold whole runs of white, a run with
// one colour-word pixel and one with one coloured pixel.
TEST(L16Screen, WideBitmapRowsFollowThePixelRule) {
    for (const int w : {11, 75}) {
        constexpr int h = 3;
        std::vector<uint16_t> px(static_cast<size_t>(w * h));
        // Mixes the three kinds of pixel in short runs: every seventh is the colour word, other
        // multiples of three get a colour that depends on their index, and the rest are white.
        for (int i = 0; i < w * h; ++i) px[i] = i % 7 == 0 ? 0x0410 : i % 3 == 0 ? 0x2000 + i : 0xFFFF;
        if (w > 64) {
            // Rows 1 and 2 become all white, then row 2 gets one colour-word pixel at column 40
            // and one coloured pixel at column 70. Row 0 keeps the mixture.
            std::fill(px.begin() + w, px.end(), 0xFFFF);
            px[2 * w + 40] = 0x0410;
            px[2 * w + 70] = 0x1234;
        }
        KitBitmap b;
        b.bitsPerPixel = 16;
        b.width = static_cast<unsigned short>(w);
        b.height = h;
        b.colorWord = 0x0410;
        b.data = px.data();
        for (unsigned char rop : {0, 4}) {
            // The first place is wholly on the screen. The second hangs over the left edge and,
            // with rows 526 to 528, over the bottom. The third starts one row above the top and
            // ends at column 325, six past the right edge.
            for (const KitPoint at : {KitPoint(5, 5), KitPoint(-3, 526), KitPoint(static_cast<short>(319 - w + 7), -1)}) {
                Toolkit kit;
                for (int y = 0; y < 528; ++y)
                    for (int x = 0; x < 320; ++x) kit.screen->rows[y][x] = 0x0001;
                // The clip leaves out the bitmap's first column, so a copy that starts at the
                // bitmap's edge and not at the clip's shows up.
                const KitRect clip(static_cast<short>(at.x + 1), at.y, static_cast<short>(at.x + w - 1),
                                   static_cast<short>(at.y + h - 1));
                kit.screen->BitmapView(at, &b, clip, rop);
                // Looks at one extra pixel on every side, so a run that writes past its end is
                // caught too.
                for (int y = at.y - 1; y <= at.y + h; ++y)
                    for (int x = at.x - 1; x <= at.x + w; ++x) {
                        if (x < 0 || y < 0 || x >= 320 || y >= 528)
                            continue;
                        // The plain rule, pixel by pixel: the ground stays unless the point is in
                        // the clip, is not the colour word, and is not white under operation 4.
                        uint16_t want = 0x0001;
                        if (clip.Contains(static_cast<short>(x), static_cast<short>(y))) {
                            const uint16_t v = px[(y - at.y) * w + (x - at.x)];
                            if (v != 0x0410 && !(rop == 4 && v == 0xFFFF))
                                want = v;
                        }
                        EXPECT_EQ(kit.At(x, y), want)
                            << "width " << w << " rop " << int(rop) << " at " << x << "," << y;
                    }
            }
        }
    }
}

// Text without a background draws exactly the ink a filled cell shows and
// leaves every other pixel, whatever the glyphs' places in their font
// strips and wherever the clip cuts into a glyph.
TEST(L16Screen, TextWithoutBackgroundDrawsTheInkOfAFilledCell) {
    const char* text = "Ag0.5=-1E-8yc";
    for (KitFont* font : {&basic_font, &basic_font_mini}) {
        // The text starts at x = 3, so a clip from 13 cuts into the text, and 0 leaves it whole.
        for (const short clipLeft : {0, 13}) {
            const KitRect clip(clipLeft, 0, 200, 527);
            Toolkit filled, plain;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 220; ++x) filled.screen->rows[y][x] = plain.screen->rows[y][x] = 0x0001;
            // Ink, background and ground are three different values, so in the filled picture a
            // pixel of 0xF800 can only be ink.
            KitColor fill(0xF800, 0x07E0, KitColor::Fill), ink(0xF800, 0x07E0, 0);
            // Each call gets a copy of its own, so a change made to one clip cannot reach the
            // other drawing.
            KitRect c1 = clip, c2 = clip;
            filled.screen->DrawTextView(KitPoint(3, 5), text, fill, font, -1, c1);
            plain.screen->DrawTextView(KitPoint(3, 5), text, ink, font, -1, c2);
            int inked = 0;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 220; ++x) {
                    const bool set = filled.At(x, y) == 0xF800;
                    inked += set;
                    EXPECT_EQ(plain.At(x, y), set ? 0xF800 : 0x0001) << x << "," << y << " clip " << clipLeft;
                }
            // Without this the comparison would also pass if neither call drew anything.
            EXPECT_GT(inked, 50);
        }
    }
}

TEST(L16Screen, TextCellsFlagsAndFallback) {
    Toolkit kit;
    KitRect clip(0, 0, 319, 527);
    // A length of -1 takes the text up to its terminator; other values count characters, as the
    // last checks of this test show.
    const short w = kit.screen->TextWidth("A", &basic_font, -1);
    ASSERT_GT(w, 0);
    KitColor fill(K, 0x1234, KitColor::Fill);
    kit.screen->DrawTextView(KitPoint(0, 0), "A", fill, &basic_font, -1, clip);
    const KitRect cell(0, 0, (short)(w - 1), 15);
    const int ink = countColour(kit, cell, K), paper = countColour(kit, cell, 0x1234);
    EXPECT_GT(ink, 0);
    EXPECT_EQ(ink + paper, w * 16);  // every pixel of the cell is painted

    KitColor plain(K, 0x1234, 0);
    kit.screen->DrawTextView(KitPoint(0, 20), "A", plain, &basic_font, -1, clip);
    const KitRect cell2(0, 20, (short)(w - 1), 35);
    EXPECT_EQ(countColour(kit, cell2, K), ink);
    EXPECT_EQ(countColour(kit, cell2, W), w * 16 - ink);  // only set pixels change

    // An undefined two-byte code draws the box of the fallback font.
    const char undefined[] = {(char)0xEE, (char)0xC5, 0};
    // The code is two bytes but one character, so its width is that of a single box cell.
    EXPECT_EQ(kit.screen->TextWidth(undefined, &basic_font, -1), 8);
    kit.screen->DrawTextView(KitPoint(40, 40), undefined, plain, &basic_font, -1, clip);
    // The box is an outline of 7 x 7 pixels, from (40, 41) to (46, 47), which makes 4 * 6 = 24
    // black pixels. Its corner lies one row below the top of the cell, and later tests use that to
    // recognise it.
    EXPECT_EQ(countColour(kit, KitRect(40, 40, 47, 48), K), 24);
    EXPECT_EQ(kit.At(40, 41), K);
    EXPECT_EQ(kit.At(46, 47), K);

    // No text has no height, while a missing font falls back to a height of 16.
    EXPECT_EQ(kit.screen->TextHeight(nullptr, &basic_font), 0);
    EXPECT_EQ(kit.screen->TextHeight("x", nullptr), 16);
    EXPECT_EQ(kit.screen->TextHeight("x", &basic_font_mini), 11);
    EXPECT_EQ(kit.screen->TextWidth("AB", &basic_font, 1), w);
    EXPECT_EQ(kit.screen->TextWidth("AB", &basic_font, 0), 0);
}

// Guards against key and entry-line characters the free font lacks drawing as
// the fallback box: the inverse "-1" and caps lock need a glyph in every
// font the keys and the LCD use.
TEST(L16Screen, InverseAndCapsLockHaveTheirOwnGlyphs) {
    KitFont* fonts[] = {&basic_font, &bold_font, &bold_font_Shadow, &extra_bold};
    for (KitFont* font : fonts) {
        Toolkit kit;
        KitRect clip(0, 0, 319, 527);
        KitColor plain(K, W, 0);
        const char inverse[] = {(char)0xED, (char)0xFC, 0}, caps[] = {(char)0xEE, (char)0x9C, 0};
        const char minus[] = {(char)0xED, (char)0xFB, 0};
        short top = 100;
        for (const char* s : {inverse, caps}) {
            // The strings are drawn 30 rows apart, so their 16-row cells do not mix and each can
            // be counted alone.
            top = (short)(top + 30);
            SCOPED_TRACE(testing::Message() << (s == inverse ? "inverse " : "caps ") << font);
            const short w = kit.screen->TextWidth(s, font, -1);
            kit.screen->DrawTextView(KitPoint(0, top), s, plain, font, -1, clip);
            std::vector<int> rowInk(16, 0), rowSpan(16, 0);
            for (int y = 0; y < 16; ++y) {
                rowInk[y] = countColour(kit, KitRect(0, (short)(top + y), (short)(w - 1), (short)(top + y)), K);
                // A row without ink keeps left = w and right = -1, which makes its span -w. It can
                // therefore never be taken for the widest row.
                int left = w, right = -1;
                for (int x = 0; x < w; ++x)
                    if (kit.At(x, top + y) == K) left = std::min(left, x), right = std::max(right, x);
                rowSpan[y] = right - left + 1;
            }
            const int ink = countColour(kit, KitRect(0, top, (short)(w - 1), (short)(top + 15)), K);
            EXPECT_GT(ink, 6);
            // The ink count alone does not rule out the fallback box, which has 24 black pixels.
            // This pixel does, since the box has its top left corner there.
            EXPECT_NE(kit.At(0, top + 1), K);  // not the box's corner
            if (s == inverse) {
                // A superscript: nothing below the superscript digits' rows,
                // and wider than the superscript minus alone.
                for (int y = 10; y < 16; ++y) EXPECT_EQ(rowInk[y], 0) << y;
                EXPECT_GT(w, kit.screen->TextWidth(minus, font, -1));
            } else {
                // An arrow over a bar, an empty row between them.
                int first = 0, last = 15;
                while (first < 16 && !rowInk[first]) ++first;
                while (last > 0 && !rowInk[last]) --last;
                // first and last are the outermost rows with ink. Exactly one empty row between
                // them means two separate parts, the arrow and the bar.
                int gaps = 0;
                for (int y = first; y <= last; ++y) gaps += rowInk[y] == 0;
                EXPECT_EQ(gaps, 1);
                // Looks at the first five rows of the glyph. first must not be above 11, or the
                // range would run past the 16 entries of rowSpan.
                EXPECT_GT(*std::max_element(rowSpan.begin() + first, rowSpan.begin() + first + 5), rowSpan[last]);  // the arrowhead is wider than the bar
            }
        }
    }
}

// Guards against symbol-key and menu characters drawing as the fallback box,
// and the product sign of results drawing as an asterisk: the up arrow, the
// times-ten-to-the-x key and the product symbol have glyphs of their own in
// every font the keys, menus and the LCD use, and the product sign is a small
// centred dot.
TEST(L16Screen, SymbolKeysAndTheProductSignHaveTheirOwnGlyphs) {
    KitFont* fonts[] = {&basic_font, &bold_font, &bold_font_Shadow, &extra_bold};
    // Lead byte first: 0xEE97 becomes the bytes EE 97.
    auto two = [](unsigned code) { return std::string{(char)(code >> 8), (char)(code & 0xFF)}; };
    for (KitFont* font : fonts) {
        SCOPED_TRACE(testing::Message() << font);
        Toolkit kit;
        KitRect clip(0, 0, 319, 527);
        KitColor plain(K, W, 0);
        // Measures one glyph relative to the top of its cell. The starting values stand for no
        // ink: top lies below the cell, bottom above it, and left is 1000, so the first black
        // pixel replaces them.
        struct Inked {
            int ink = 0, top = 16, bottom = -1;
            std::vector<int> left = std::vector<int>(16, 1000);
        };
        auto draw = [&](const std::string& s, short top) {
            kit.screen->DrawTextView(KitPoint(0, top), s.c_str(), plain, font, -1, clip);
            const short w = kit.screen->TextWidth(s.c_str(), font, -1);
            Inked r;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < w; ++x)
                    if (kit.At(x, top + y) == K) {
                        ++r.ink;
                        r.top = std::min(r.top, y), r.bottom = std::max(r.bottom, y);
                        r.left[y] = std::min(r.left[y], x);
                    }
            return r;
        };
        short top = 0;
        for (unsigned code : {0xEE97u, 0xEE9Fu, 0xEEA0u}) {
            SCOPED_TRACE(testing::Message() << std::hex << code);
            // Cells at 20, 40 and 60, and later at 200 and 240, are 16 rows high and so do not
            // overlap.
            top = (short)(top + 20);
            const Inked g = draw(two(code), top);
            EXPECT_GT(g.ink, 10);
            EXPECT_NE(kit.At(0, top + 1), K);  // not the box's corner
            // The fallback box is 8 wide, so a glyph of the font's own must have another width
            // here.
            EXPECT_NE(kit.screen->TextWidth(two(code).c_str(), font, -1), 8);
        }
        // The up arrow turns up from a stroke on the baseline: its head lies
        // right of where the stroke begins.
        const Inked arrow = draw(two(0xEE97), 200);
        // Compares the leftmost ink of the top row with that of the bottom row; more than three
        // pixels between them shows that the head is off to the right.
        EXPECT_GT(arrow.left[arrow.top], arrow.left[arrow.bottom] + 3);
        // "x10" with a superscript x, made of the font's own characters.
        const std::string parts = two(0xEE10) + "10" + two(0xEE93);
        EXPECT_EQ(kit.screen->TextWidth(two(0xEE9F).c_str(), font, -1), kit.screen->TextWidth(parts.c_str(), font, -1));
        // The product symbol takes about two cells.
        EXPECT_GT(kit.screen->TextWidth(two(0xEEA0).c_str(), font, -1), kit.screen->TextWidth("Q", font, -1) + 4);
        // The product sign: a dot of at most 3 x 3 pixels in the middle rows.
        const Inked dot = draw(two(0xEE92), 240);
        // Must hold for the next checks to mean anything: with no ink, bottom - top is -17 and
        // would pass the size limit.
        EXPECT_GT(dot.ink, 0);
        EXPECT_LE(dot.ink, 9);
        EXPECT_LE(dot.bottom - dot.top, 2);
        EXPECT_GE(dot.top, 5);
        EXPECT_LE(dot.bottom, 9);
    }
}

TEST(L16Screen, TextWidthSaturates) {
    Toolkit kit;
    std::string longText(5000, 'W');
    // 5000 letters pass 32767 as soon as one is 7 pixels wide. The sum has to stop at the largest
    // short, since wrapping would give callers a negative width.
    EXPECT_EQ(kit.screen->TextWidth(longText.c_str(), &basic_font, -1), 0x7FFF);
}

TEST(L16Screen, TextStopsAtALeadByteBeforeTheEnd) {
    Toolkit kit;
    // A lead byte normally takes the next byte with it, which here is the terminator. The B behind
    // it would add to the width if the reader stepped over the end of the text.
    const char cut[] = {'A', (char)0xEC, 0, 'B', 0};
    const short a = kit.screen->TextWidth("A", &basic_font, -1);
    EXPECT_EQ(kit.screen->TextWidth(cut, &basic_font, -1), a);
}

TEST(L16Screen, BracketsAreColouredByDepthWhileInputIsSet) {
    Toolkit kit;
    KitRect clip(0, 0, 319, 527);
    KitColor plain(K, W, 0);
    // The flag is global and changes how brackets are drawn in any text, so it is set for this one
    // call and cleared at once.
    g_isInput = true;
    kit.screen->DrawTextView(KitPoint(0, 0), "((a))", plain, &basic_font, -1, clip);
    g_isInput = false;
    const short bw = kit.screen->TextWidth("(", &basic_font, -1), aw = kit.screen->TextWidth("a", &basic_font, -1);
    // Gathers the colours other than white in one bracket's cell. A set with a single entry shows
    // that the bracket was drawn in one colour throughout.
    auto colours = [&](int x0) {
        std::set<uint16_t> c;
        for (int y = 0; y < 16; ++y)
            for (int x = x0; x < x0 + bw; ++x)
                if (kit.At(x, y) != W) c.insert(kit.At(x, y));
        return c;
    };
    EXPECT_EQ(colours(0), std::set<uint16_t>{0x633F});
    EXPECT_EQ(colours(bw), std::set<uint16_t>{0xF986});
    // The closing brackets are checked at their places behind "((a": the inner one takes the
    // second colour again and the outer one the first, so a pair matches.
    EXPECT_EQ(colours(2 * bw + aw), std::set<uint16_t>{0xF986});
    EXPECT_EQ(colours(3 * bw + aw), std::set<uint16_t>{0x633F});
}

TEST(L16Screen, RotateTwiceRestoresTheVirtualSize) {
    Toolkit kit;
    kit.screen->PlotPointView(3, 3, 0x1234, 0);
    kit.screen->RotateScreen();
    EXPECT_EQ(KIT_VIRTUAL_XSIZE, 528);
    EXPECT_EQ(KIT_VIRTUAL_YSIZE, 320);
    // The sizes change at once, but widgets learn of it through the queue: first a resize for the
    // root with the inclusive rectangle 527 x 319, then a redraw.
    auto posted = kit.Drain();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].type, MsgResize);
    EXPECT_EQ(posted[0].target, kit.pm);
    EXPECT_EQ(posted[0].rect, KitRect(0, 0, 527, 319));
    EXPECT_EQ(posted[1].type, MsgRedraw);
    kit.screen->RotateScreen();
    EXPECT_EQ(KIT_VIRTUAL_XSIZE, 320);
    // The pixel set before the first turn is gone, so after a rotation the picture depends on the
    // redraw.
    EXPECT_EQ(kit.At(3, 3), K);  // cleared to black
}

// A pass opened without anything invalid lets no drawing through, yet it still counts as a frame.
// A widget that wants to be seen must have its area invalidated first.
TEST(KitScreen, NothingIsDrawnWithoutAnInvalidArea) {
    Canvas kit;
    kit.screen->BeginDraw(kit.thing);
    kit.screen->Rectangle(kit.thing, KitRect(0, 0, 9, 9), KitColor(K, K, KitColor::Fill), 1, 0, 0);
    kit.screen->EndDraw();
    EXPECT_EQ(kit.At(5, 5), W);
    EXPECT_EQ(kit.screen->frames, 1);
}

TEST(KitScreen, InvalidationRules) {
    Toolkit kit;
    KitScreen& s = *kit.screen;
    // Starts from a known count, as setting up the Toolkit may have invalidated something.
    s.invalidCount = 0;
    s.Invalidate(KitRect(400, 600, 500, 700));
    // A rectangle outside the virtual screen is dropped, and so is the next one, whose right edge
    // 5 lies left of its left edge 10. Neither may stretch the invalid area.
    EXPECT_EQ(s.invalidCount, 0);
    s.Invalidate(KitRect(10, 10, 5, 20));
    EXPECT_EQ(s.invalidCount, 0);
    s.Invalidate(KitRect(10, 10, 20, 20));
    s.Invalidate(KitRect(30, 5, 40, 15));
    EXPECT_EQ(s.invalidCount, 2);
    // One enclosing rectangle is kept, not a list, so the area also covers the space between the
    // two: left 10, top 5, right 40, bottom 20.
    EXPECT_EQ(s.invalid, KitRect(10, 5, 40, 20));
    // Passes nest: two begins need two ends, and the invalid area and its count are kept until the
    // second.
    s.BeginDraw(kit.pm);
    s.BeginDraw(kit.pm);
    s.EndDraw();
    EXPECT_EQ(s.invalidCount, 2);  // only the outermost end hands over
    EXPECT_EQ(kit.screen->frames, 0);
    s.EndDraw();
    EXPECT_EQ(s.invalidCount, 0);
    EXPECT_EQ(kit.screen->frames, 1);
    s.EndDraw();  // without a pass: ignored
    EXPECT_EQ(kit.screen->frames, 1);
}

TEST(KitScreen, ViewportsExcludeWindowsInFront) {
    Toolkit kit;
    auto* back = new RecorderWindow(KitRect(0, 0, 99, 99));
    auto* front = new RecorderWindow(KitRect(50, 0, 149, 99));
    auto* inner = new RecorderWindow(KitRect(60, 10, 80, 30));
    kit.pm->Add(back, 0);
    kit.pm->Add(front, 0);
    kit.pm->Add(inner, 0);
    EXPECT_NE(inner->viewports, nullptr);  // added last: it is in front
    int area = 0;
    // Viewports form a linked list of pieces that do not overlap, so their areas can be added up.
    // The window in front covers columns 50 to 99, which leaves 50 x 100; inner lies beyond column
    // 59 and takes nothing more away.
    for (Viewport* v = back->viewports; v; v = v->next) area += v->rect.Width() * v->rect.Height();
    EXPECT_EQ(area, 50 * 100);
    kit.Begin();
    // Asks for the whole window; the cut at column 49 comes from its viewports.
    kit.screen->Rectangle(back, KitRect(0, 0, 99, 99), KitColor(0x1234, 0x1234, KitColor::Fill), 0, 0, 0);
    kit.End();
    EXPECT_EQ(kit.At(49, 50), 0x1234);
    EXPECT_EQ(kit.At(50, 50), W);  // covered by the window in front
}

TEST(KitScreen, WindowWhollyInsideAFrontSiblingHasNoViewports) {
    Toolkit kit;
    auto* small = new RecorderWindow(KitRect(20, 20, 40, 40));
    auto* big = new RecorderWindow(KitRect(0, 0, 99, 99));
    kit.pm->Add(small, 0);
    kit.pm->Add(big, 0);
    // The window added first lies behind. Being wholly covered it has an empty list, so code that
    // walks viewports must accept null.
    EXPECT_EQ(small->viewports, nullptr);
    EXPECT_NE(big->viewports, nullptr);
}

TEST(KitScreen, WideShortLineBecomesABlock) {
    Canvas kit;
    kit.Begin();
    kit.screen->Line(kit.thing, 10, 10, 11, 40, KitColor(K, W), 3, 0);
    kit.End();
    // The line moves one column sideways but is three wide, so it is filled as columns 10 to 12
    // over rows 10 to 40. The block begins at the left end and is not centred on the line.
    EXPECT_EQ(countColour(kit, KitRect(0, 0, 60, 60), K), 3 * 31);
    EXPECT_EQ(kit.At(10, 10), K);
    EXPECT_EQ(kit.At(12, 40), K);
    EXPECT_EQ(kit.At(13, 25), W);
}

TEST(KitScreen, RectangleFrameFillAndHiddenEdge) {
    Toolkit kit;
    auto* back = new RecorderWindow(KitRect(0, 0, 99, 99));
    auto* front = new RecorderWindow(KitRect(50, 0, 149, 99));
    kit.pm->Add(back, 0);
    kit.pm->Add(front, 0);
    kit.Begin();
    // The first colour draws the frame and the second the inside. Column 49 is where the covering
    // window cuts the rectangle, not its real right edge at 80, so the inside runs up to it while
    // the bottom frame goes on through it.
    kit.screen->Rectangle(back, KitRect(10, 10, 80, 30), KitColor(K, 0x1234, KitColor::Fill), 1, 0, 0);
    kit.End();
    EXPECT_EQ(kit.At(10, 10), K);
    EXPECT_EQ(kit.At(10, 20), K);
    EXPECT_EQ(kit.At(11, 11), 0x1234);
    EXPECT_EQ(kit.At(49, 30), K);
    EXPECT_EQ(kit.At(49, 20), 0x1234);  // no frame along the hidden boundary
    EXPECT_EQ(kit.At(50, 20), W);
}

TEST(KitScreen, PatternFillsLineUpAcrossRectangles) {
    Canvas kit;
    kit.Begin();
    kit.screen->Rectangle(kit.thing, KitRect(0, 0, 4, 7), KitColor(K, 0x1234, KitColor::Fill), 0, 0, 1);
    kit.screen->Rectangle(kit.thing, KitRect(5, 0, 15, 7), KitColor(K, 0x1234, KitColor::Fill), 0, 0, 1);
    kit.End();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            // Even rows use the byte 0xAA and odd rows 0x55, highest bit at x = 0. The pattern is
            // tied to the screen: at (5, 0) the pixel is unset, but it would be set if the second
            // rectangle started the pattern anew at its left edge.
            const bool set = (0xAA55 >> (8 * (1 - y % 2)) >> (7 - x % 8)) & 1;
            EXPECT_EQ(kit.At(x, y), set ? 0x1234 : W) << x << "," << y;
        }
}

TEST(KitScreen, RectangleXorTwiceRestores) {
    Canvas kit;
    kit.Begin();
    kit.screen->RectangleXOR(kit.thing, KitRect(5, 5, 20, 15));
    EXPECT_EQ(kit.At(10, 5), 0x0000);
    EXPECT_EQ(kit.At(5, 10), 0x0000);
    // The four sides are inverted one after another and meet at the corners, so these turn back to
    // white.
    EXPECT_EQ(kit.At(5, 5), W);  // corners are inverted twice
    EXPECT_EQ(kit.At(20, 15), W);
    kit.screen->RectangleXOR(kit.thing, KitRect(5, 5, 20, 15));
    kit.End();
    EXPECT_EQ(countColour(kit, KitRect(0, 0, 30, 30), W), 31 * 31);
}

TEST(KitScreen, PatternBitmapSelection) {
    EXPECT_EQ(KitScreen::GetPatternBitmap(0x1111, 0), &gbBarBitmap8Bitmap);
    // An index out of range, here 9, gives the same bitmap as 0.
    EXPECT_EQ(KitScreen::GetPatternBitmap(0x2222, 9), &gbBarBitmap8Bitmap);
    // The bitmap is shared and the call recolours it, so the pointer from the call before now
    // shows this colour too. Draw with it before asking again.
    EXPECT_EQ(gbBarBitmap8Bitmap.colorWord, 0x2222u);
    EXPECT_EQ(KitScreen::GetPatternBitmap(0x3333, 1), &gbBarBitmap0Bitmap);
}

TEST(KitScreen, InvisibleThingsDrawNothing) {
    Toolkit kit;
    // This widget was never added to the root and so is not visible. Drawing for it, or for no
    // widget at all, is ignored even inside an open pass.
    Recorder hidden(KitRect(0, 0, 50, 50));
    kit.Begin();
    kit.screen->Rectangle(&hidden, KitRect(0, 0, 9, 9), KitColor(K, K, KitColor::Fill), 1, 0, 0);
    kit.screen->Rectangle(nullptr, KitRect(0, 0, 9, 9), KitColor(K, K, KitColor::Fill), 1, 0, 0);
    kit.End();
    EXPECT_EQ(kit.At(5, 5), W);
}

TEST(KitScreen, TextThroughAWidgetWithShadow) {
    Canvas kit;
    KitColor ink(K, W, 0);
    kit.thing->shadowMode = 1;
    kit.thing->shadowKind = 1;
    kit.Begin();
    kit.thing->DrawText(KitPoint(10, 10), "|", ink, &basic_font, -1);
    kit.End();
    bool shadow = false;
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 20; ++x) shadow |= kit.At(x, y) == 0xE71C;
    EXPECT_TRUE(shadow);
    // The shadow lies two rows down: its lowest row is below the text's.
    int lowestInk = 0, lowestShadow = 0;
    // Rows are scanned downwards, so the last value stored is the lowest row of each colour.
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 20; ++x) {
            if (kit.At(x, y) == K) lowestInk = y;
            if (kit.At(x, y) == 0xE71C) lowestShadow = y;
        }
    EXPECT_EQ(lowestShadow, lowestInk + 2);
}

TEST(KitScreen, DrawMessageDrawsTheWidgetTree) {
    Toolkit kit;
    auto* win = new RecorderWindow(KitRect(10, 10, 59, 59));
    win->style = KitThing::BorderThin;
    // The border style is set after construction, so the client area is worked out again before
    // the window is added.
    win->InitClient();
    win->colors[0] = 0x1234;
    kit.pm->Add(win, 0);
    KitMessage redraw(MsgRedraw, win);
    // Goes straight to the window and not through the queue. The message opens and closes its own
    // drawing pass, which is why one frame is counted.
    win->Message(redraw);
    EXPECT_EQ(kit.At(10, 10), 0x8410);  // thin frame
    EXPECT_EQ(kit.At(30, 30), 0x1234);  // filled with colour slot 0
    EXPECT_EQ(kit.At(9, 9), W);
    EXPECT_EQ(kit.screen->frames, 1);
}

TEST(KitScreen, NestedViewportOwnersKeepTheirOwnArea) {
    Toolkit kit;
    auto* outer = new RecorderWindow(KitRect(0, 0, 199, 199));
    kit.pm->Add(outer, 0);
    auto* plain = new Recorder(KitRect(0, 0, 199, 199));
    outer->Add(plain, 0);
    auto* inner = new RecorderWindow(KitRect(50, 50, 99, 99));
    outer->Add(inner, 0);
    int area = 0;
    for (Viewport* v = outer->viewports; v; v = v->next) area += v->rect.Width() * v->rect.Height();
    // The nested window takes its 50 x 50 area out of the outer window's list, while the plain
    // widget of the same size as the outer window takes nothing.
    EXPECT_EQ(area, 200 * 200 - 50 * 50);
    ASSERT_NE(inner->viewports, nullptr);
    EXPECT_EQ(inner->viewports->rect, KitRect(50, 50, 99, 99));
    kit.Begin();
    // A plain widget draws through the list of the window around it, so it leaves the inner
    // window's area alone.
    kit.screen->Rectangle(plain, KitRect(0, 0, 199, 199), KitColor(0x1234, 0x1234, KitColor::Fill), 0, 0, 0);
    kit.screen->Rectangle(inner, KitRect(40, 40, 120, 120), KitColor(0x4321, 0x4321, KitColor::Fill), 0, 0, 0);
    kit.End();
    EXPECT_EQ(kit.At(10, 10), 0x1234);
    EXPECT_EQ(kit.At(75, 75), 0x4321);
    EXPECT_EQ(kit.At(45, 45), 0x1234);  // the inner window draws only inside itself
    // Removing the inner window gives its area back to the outer one.
    outer->Remove(inner, 0);
    area = 0;
    for (Viewport* v = outer->viewports; v; v = v->next) area += v->rect.Width() * v->rect.Height();
    EXPECT_EQ(area, 200 * 200);
    delete inner;
    const int records = kit.screen->totalViewports;
    for (int i = 0; i < 50; ++i) kit.screen->GenerateViewportList(kit.pm);
    // Building the lists again and again must not ask for new records; a total that grew here
    // would mean the old ones are not given back.
    EXPECT_EQ(kit.screen->totalViewports, records);  // records are recycled
}

}  // namespace kitscreen_tests
