/*
 * Checks fonts, text drawing and pixel moves by reading a headless 16-bit buffer back. The chain
 * test inspects font tables alone; the other tests build a Toolkit, which fills the buffer with
 * white, so a different value found there was drawn by the test. Widget drawing needs the widget
 * added to the presentation manager and a Begin/End pair around the calls, while the direct text
 * calls work without a pass. Orientation, virtual size and the imaginary unit setting outlive a
 * single call, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "KitTestSupport.h"
#include "apps/shared/PersonalSettings.h"
#include "toolkit/kit/KitFontData.h"

namespace kittextmoves_tests {

using kittest::Recorder;
using kittest::RecorderWindow;
using kittest::Toolkit;

constexpr uint16_t kPaper = 0xFFFF, kInk = 0x0000;

TEST(KitFonts, ChainsCoverTheStatedRanges) {
    struct Range {
        unsigned first, last;
    };
    struct Chain {
        KitFont* font;
        int height;
        std::vector<Range> ranges;
    };
    // Ranges stand in chain order, one linked font per range, and the links of a chain share one
    // height.
    const Chain chains[] = {
        {&basic_font, 16, {{0x00, 0x7F}, {0xEC00, 0xECFE}, {0xED01, 0xEDFE}, {0xEE01, 0xEEC2}}},
        {&bold_font, 16, {{0x20, 0x7F}, {0xEC01, 0xECFE}, {0xED01, 0xEDFE}, {0xEE01, 0xEEC2}}},
        {&bold_font_Shadow, 16, {{0x20, 0x7F}, {0xEC01, 0xECFE}, {0xED01, 0xEDFE}, {0xEE01, 0xEEC2}}},
        {&basic_font_mini, 11, {{0x20, 0x7F}, {0xEC01, 0xECFE}, {0xED01, 0xEDFE}, {0xEE01, 0xEEC2}}},
        {&extra_bold, 16, {{0x00, 0x7F}, {0xEC01, 0xECFE}, {0xED01, 0xEDFE}, {0xEE01, 0xEEC0}}},
    };
    for (const Chain& c : chains) {
        const KitFont* f = c.font;
        for (const Range& r : c.ranges) {
            // Stops the test before a chain that is too short is dereferenced.
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->type, 1);
            EXPECT_EQ(f->height, c.height);
            EXPECT_EQ(f->first, r.first);
            EXPECT_EQ(f->last, r.last);
            // Offsets grow and stay inside the glyph strip.
            for (unsigned i = 0; i <= r.last - r.first; ++i) ASSERT_LE(f->offsets[i], f->offsets[i + 1]);
            // There is one offset more than there are glyphs: 0x20 to 0x7F gives 96 glyphs, and
            // offsets[96] marks the end of the last one.
            EXPECT_LE(f->offsets[r.last - r.first + 1], f->lineBytes * 8);
            f = f->next;
        }
        EXPECT_EQ(f, nullptr);
    }
    EXPECT_EQ(bold_font_Shadow.glyphs, bold_font.glyphs);
    EXPECT_NE(&bold_font_Shadow, &bold_font);
    EXPECT_EQ(NoEncode.height, 9);
}

TEST(KitFonts, PrintableCharactersHaveGlyphs) {
    Toolkit kit;
    for (KitFont* f : {&basic_font, &bold_font, &basic_font_mini, &extra_bold})
        for (char ch = 0x21; ch < 0x7F; ++ch) {
            const char text[2] = {ch, 0};
            // The index counts from the font's first code: 'A' (0x41) is 65 in basic_font, which
            // starts at 0, but 33 in bold_font, which starts at 0x20.
            const unsigned i = (unsigned char)ch - f->first;
            EXPECT_GT(f->offsets[i + 1] - f->offsets[i], 0) << (int)ch;
            EXPECT_GT(kit.screen->TextWidth(text, f, -1), 0);
        }
}

TEST(KitFonts, ImaginaryUnitFollowsTheSetting) {
    Toolkit kit;
    KitRect clip(0, 0, 319, 527);
    KitColor ink(kInk, kPaper, 0);
    const char unit[] = {(char)0xEE, 0x01, 0};
    const char second[] = {(char)0xEE, (char)0xAF, 0};
    // Returns the 16 by 16 block at the left edge. Callers step y by 20, so the blocks never
    // overlap and the buffer needs no clearing between draws.
    auto draw = [&](const char* text, int y) {
        kit.screen->DrawTextView(KitPoint(0, (short)y), text, ink, &basic_font, -1, clip);
        std::vector<uint16_t> px;
        for (int r = y; r < y + 16; ++r)
            for (int x = 0; x < 16; ++x) px.push_back(kit.At(x, r));
        return px;
    };
    SetImaginaryCharInfo(0);
    const auto plain = draw(unit, 0);
    const auto other = draw(second, 20);
    SetImaginaryCharInfo(1);
    EXPECT_EQ(draw(unit, 40), other);
    EXPECT_NE(plain, other);
    EXPECT_EQ(kit.screen->TextWidth(unit, &basic_font, -1), kit.screen->TextWidth(second, &basic_font, -1));
    // The Toolkit does not reset this setting, so leaving it at 1 would carry over into later
    // tests.
    SetImaginaryCharInfo(0);
}

TEST(KitScreenMoves, CaptureRestoreAndMoves) {
    Toolkit kit;
    auto* t = new Recorder(KitRect(0, 0, 319, 527));
    kit.pm->Add(t, 0);
    kit.Begin();
    kit.screen->Rectangle(t, KitRect(10, 10, 19, 19), KitColor(0x1234, 0x1234, KitColor::Fill), 0, 0, 0);
    KitCapture cap;
    KitRect area(10, 10, 19, 19);
    kit.screen->Capture(&cap, area);
    kit.screen->Rectangle(t, KitRect(10, 10, 19, 19), KitColor(kPaper, kPaper, KitColor::Fill), 0, 0, 0);
    EXPECT_EQ(kit.At(15, 15), kPaper);
    kit.screen->Restore(t, &cap, 0);
    EXPECT_EQ(kit.At(15, 15), 0x1234);
    // Rectangles include their right and bottom edges, so the 10 by 10 square lands on x 50 to 59
    // and y 60 to 69.
    kit.screen->RectMove(t, KitRect(10, 10, 19, 19), KitPoint(50, 60));
    EXPECT_EQ(kit.At(50, 60), 0x1234);
    EXPECT_EQ(kit.At(59, 69), 0x1234);
    EXPECT_EQ(kit.At(60, 70), kPaper);
    // Reads the same source again, so it also shows that RectMove left the source in place.
    kit.screen->ViewportMove(t, KitRect(10, 10, 19, 19), KitPoint(100, 100));
    EXPECT_EQ(kit.At(105, 105), 0x1234);
    kit.End();
    cap.Reset();
    EXPECT_FALSE(cap.valid);
    kit.screen->Restore(t, &cap, 0);  // an invalid capture draws nothing
}

TEST(KitScreenMoves, PointOperationsRespectViewports) {
    Toolkit kit;
    auto* back = new RecorderWindow(KitRect(0, 0, 99, 99));
    auto* front = new RecorderWindow(KitRect(50, 0, 149, 99));
    kit.pm->Add(back, 0);
    kit.pm->Add(front, 0);
    kit.Begin();
    kit.screen->PutPixel(back, 40, 40, 0x1234, 0);
    kit.screen->PutPixel(back, 60, 40, 0x1234, 0);  // hidden by the window in front
    EXPECT_EQ(kit.screen->GetPixel(back, 40, 40), 0x1234);
    // A covered point reads as 0, not as the paper colour in the buffer; 0 is also black, so the
    // result alone cannot tell the two apart.
    EXPECT_EQ(kit.screen->GetPixel(back, 60, 40), 0);
    kit.End();
    EXPECT_EQ(kit.At(40, 40), 0x1234);
    EXPECT_EQ(kit.At(60, 40), kPaper);
}

TEST(KitScreenMoves, BitmapFillTilesFromTheCorner) {
    Toolkit kit;
    auto* t = new Recorder(KitRect(0, 0, 319, 527));
    kit.pm->Add(t, 0);
    uint16_t px[2] = {0x1111, 0x2222};
    KitBitmap b;
    b.bitsPerPixel = 16;
    b.width = 2;
    b.height = 1;
    b.colorWord = 0x0410;
    b.data = px;
    kit.Begin();
    kit.screen->BitmapFill(t, KitRect(3, 3, 7, 4), &b);
    kit.End();
    // The tile column is (x - 3) % 2: x 3 and 7 give column 0, x 4 gives column 1. The single
    // bitmap row repeats on y 4.
    EXPECT_EQ(kit.At(3, 3), 0x1111);
    EXPECT_EQ(kit.At(4, 4), 0x2222);
    EXPECT_EQ(kit.At(7, 3), 0x1111);
    EXPECT_EQ(kit.At(8, 3), kPaper);
    EXPECT_EQ(t->clipRect, KitRect(0, 0, 319, 527));  // restored after the fill
}

TEST(KitScreenMoves, TurnedDisplayStoresThePictureRotated) {
    Toolkit kit(600, 600);
    auto* t = new Recorder(KitRect(0, 0, 599, 599));
    kit.pm->Add(t, 0);
    // Must follow the Toolkit, whose constructor sets the orientation back to 0, 0.
    QD_SetDisplayOrientation(1, 1);
    kit.Begin();
    kit.screen->Rectangle(t, KitRect(10, 20, 14, 21), KitColor(0x1234, 0x1234, KitColor::Fill), 0, 0, 0);
    kit.screen->Line(t, 100, 50, 100, 60, KitColor(0x4321, 0), 1, 0);
    kit.End();
    QD_SetDisplayOrientation(0, 0);
    // Logical (x, y) lies at buffer row 599 - x, column y.
    EXPECT_EQ(kit.screen->rows[599 - 10][20], 0x1234);
    EXPECT_EQ(kit.screen->rows[599 - 14][21], 0x1234);
    EXPECT_EQ(kit.screen->rows[599 - 15][21], kPaper);
    // This is where (10, 20) would lie if the picture were not turned.
    EXPECT_EQ(kit.screen->rows[20][10], kPaper);
    // The vertical line at x 100 becomes a run along row 599 - 100 = 499, both ends included.
    for (int y = 50; y <= 60; ++y) EXPECT_EQ(kit.screen->rows[499][y], 0x4321);
}

TEST(KitScreenMoves, PrintStringDrawsStraightIntoTheBuffer) {
    Toolkit kit;
    // Differs from the Toolkit's 320 by 528, so the check after the call can tell a restored size
    // from a default one.
    KitSetVirtualSize(528, 320);
    PrintString(0, 100, 319, 1, "Hi", kInk, 0, 1, 0x1234);
    EXPECT_EQ(KIT_VIRTUAL_XSIZE, 528);  // restored afterwards
    KitSetVirtualSize(320, 528);
    const short w = kit.screen->TextWidth("Hi", &basic_font, -1);
    // The text is centred on 319 / 2 = 159: a width of 16 would cover x 151 to 166. Shadow pixels
    // must stay within that span too.
    const int x0 = (319 / 2) - w / 2;
    int ink = 0, shadow = 0, outside = 0;
    for (int y = 95; y < 125; ++y)
        for (int x = 0; x < 320; ++x) {
            const uint16_t p = kit.At(x, y);
            if (p == kInk) ++ink;
            if (p == 0x1234) ++shadow;
            if (p != kPaper && (x < x0 || x >= x0 + w)) ++outside;
        }
    EXPECT_GT(ink, 0);
    EXPECT_GT(shadow, 0);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(kit.screen->frames, 0);  // no draw pass
}

}  // namespace kittextmoves_tests
