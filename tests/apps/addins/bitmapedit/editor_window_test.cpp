#include <gtest/gtest.h>

#include "BitmapEditTestSupport.h"
#include "toolkit/widgets/QDBitmap.h"

namespace editor_window_tests {

using bmtest::Black;
using bmtest::BlackBounds;
using bmtest::CountBlack;
using bmtest::Editor;

// Width 1 puts one pixel; width 3 a 3 x 3 square centred on it; white ink
// clears.
TEST(BitmapEditorWindow, PenWidthsAndColours) {
    Editor ed;
    ed.window->BMPutPixel(KitPoint(10, 10), 0x0000, 1);
    EXPECT_EQ(CountBlack(ed.picture), 1);
    EXPECT_TRUE(Black(ed.picture, 10, 10));
    ed.window->BMPutPixel(KitPoint(30, 20), 0x0000, 3);
    EXPECT_EQ(CountBlack(ed.picture), 10);
    EXPECT_EQ(BlackBounds(ed.picture), KitRect(10, 10, 31, 21));
    for (int y = 19; y <= 21; ++y)
        for (int x = 29; x <= 31; ++x)
            EXPECT_TRUE(Black(ed.picture, x, y)) << x << "," << y;
    ed.window->BMPutPixel(KitPoint(30, 20), 0xFFFF, 1);
    EXPECT_FALSE(Black(ed.picture, 30, 20));
}

// The view zooms 1, 2 and 4 times and stays within those; a small picture
// sits at the parent's client top-left whatever point is centred.
TEST(BitmapEditorWindow, ZoomLevelsAndPlacement) {
    Editor ed(10, 10);
    const struct {
        bool up;
        int level, factor;
    } steps[] = {{false, 1, 1}, {true, 2, 2}, {true, 3, 4}, {true, 3, 4}, {false, 2, 2}, {false, 1, 1}, {false, 1, 1}};
    for (const auto& s : steps) {
        if (s.up)
            ed.window->IncreaseZoom();
        else
            ed.window->DecreaseZoom();
        EXPECT_EQ(ed.window->zoomLevel, s.level);
        EXPECT_EQ(ed.window->zoomFactor, s.factor);
    }
    ed.window->SetZoom(3);
    ed.window->CenterOnPoint(KitPoint(35, 35));
    EXPECT_EQ(ed.window->fullRect.Width(), 40);
    EXPECT_EQ(ed.window->fullRect.Height(), 40);
    EXPECT_EQ(ed.window->fullRect.left, ed.parent->clientRect.left);
    EXPECT_EQ(ed.window->fullRect.top, ed.parent->clientRect.top);
    // Window points divide by the factor, truncating.
    EXPECT_EQ(ed.window->Window2Image(KitPoint(7, 13)), KitPoint(1, 3));
    EXPECT_EQ(ed.window->Image2Window(KitPoint(2, 3)), KitPoint(8, 12));
    EXPECT_EQ(ed.window->Screen2Image(KitPoint(static_cast<short>(ed.window->clientRect.left + 9),
                                               static_cast<short>(ed.window->clientRect.top + 4))),
              KitPoint(2, 1));
}

// Index modulo 10: 9 and every negative remainder give the falling
// diagonal; the rows are as listed.
TEST(BitmapEditorWindow, FillPatterns) {
    const KitBitmap* diagonal = GetFillPatternBitmap(9);
    EXPECT_EQ(GetFillPatternBitmap(19), diagonal);
    EXPECT_EQ(GetFillPatternBitmap(-3), diagonal);
    EXPECT_EQ(GetFillPatternBitmap(12), GetFillPatternBitmap(2));
    EXPECT_EQ(diagonal->width, 8);
    EXPECT_EQ(diagonal->bitsPerPixel, 1);
    EXPECT_EQ(static_cast<const unsigned char*>(diagonal->data)[0], 0x88);
    EXPECT_EQ(static_cast<const unsigned char*>(GetFillPatternBitmap(4)->data)[1], 0xDD);
    EXPECT_TRUE(FillPatternBlack(9, 0, 0));
    EXPECT_FALSE(FillPatternBlack(9, 1, 0));
    EXPECT_TRUE(FillPatternBlack(9, 1, 1));
}

// Non-opaque drawing (raster operation 4) lays only black: white ink is
// still drawn opaque, and a pattern fill keeps the picture where the
// pattern is white.
TEST(BitmapEditorWindow, NonOpaqueDrawing) {
    Editor ed;
    ed.window->rop = 4;
    ed.window->BMRectangle(KitRect(0, 0, 39, 39), KitColor(0x0000, 0x0000, KitColor::Fill), 1);
    ASSERT_TRUE(Black(ed.picture, 20, 20));
    ed.window->SetDrawColorFromId(bmid::ColorWhite);
    EXPECT_EQ(ed.window->GetROP(), 0);
    ed.window->BMLine(KitPoint(5, 20), KitPoint(30, 20), ed.window->color, 1);
    EXPECT_FALSE(Black(ed.picture, 20, 20));
    ed.window->SetDrawColorFromId(bmid::ColorBlack);
    EXPECT_EQ(ed.window->GetROP(), 4);
    // Vertical stripes over a black area leave it black; opaque they cut it.
    ed.window->PatternFill(KitRect(0, 0, 9, 9), 5, 1);
    EXPECT_TRUE(Black(ed.picture, 2, 2));
    EXPECT_TRUE(Black(ed.picture, 3, 2));
    ed.window->rop = 0;
    ed.window->PatternFill(KitRect(0, 0, 9, 9), 5, 1);
    EXPECT_NE(Black(ed.picture, 2, 2), Black(ed.picture, 3, 2));
    // A rectangle no wider than the pen gets no fill.
    const int before = CountBlack(ed.picture);
    ed.window->PatternFill(KitRect(60, 10, 62, 30), 1, 3);
    EXPECT_EQ(CountBlack(ed.picture), before);
}

// The arrow head: barbs of length 8 at 45 degrees, converted to whole
// pixels by the BCD kernel (5.66 becomes 5).
TEST(BitmapEditorWindow, VectorBarbs) {
    Editor ed;
    ed.window->BMVector(KitPoint(10, 10), KitPoint(30, 10), KitColor(0x0000, 0xFFFF, 0), 1);
    EXPECT_TRUE(Black(ed.picture, 25, 5));
    EXPECT_TRUE(Black(ed.picture, 25, 15));
    EXPECT_EQ(BlackBounds(ed.picture), KitRect(10, 5, 30, 15));
}

// Pushing the same picture twice ends the drawing only at the second pop;
// another picture in between suspends the first and gives it back.
TEST(BitmapEditorWindow, NestedDrawing) {
    Editor ed;
    QDBitmap other(8, 8);
    BeginNestedDraw(ed.window, &ed.picture);
    BeginNestedDraw(ed.window, &ed.picture);
    EXPECT_EQ(TopBmpStack().Count(), 2);
    BeginNestedDraw(ed.window, &other);
    EXPECT_EQ(CurrentNestedDraw(), &other);
    EndNestedDraw(ed.window, &other);
    EXPECT_EQ(CurrentNestedDraw(), &ed.picture);
    EndNestedDraw(ed.window, &ed.picture);
    EXPECT_EQ(CurrentNestedDraw(), &ed.picture);
    EndNestedDraw(ed.window, &ed.picture);
    EXPECT_EQ(CurrentNestedDraw(), nullptr);
    BeginNestedDraw(ed.window, nullptr);
    EXPECT_EQ(CurrentNestedDraw(), nullptr);
}

// A floating selection is inverted, flipped and turned; without one the
// operations change nothing. Clear all leaves a white picture.
TEST(BitmapEditorWindow, SelectionOperations) {
    Editor ed(20, 10);
    ed.window->BMPutPixel(KitPoint(0, 0), 0x0000, 1);
    ed.window->InvertColors();
    EXPECT_EQ(CountBlack(ed.picture), 1);
    ed.window->SelectAll();
    QDBitmapSelection* s = ed.window->GetSelection();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->HasPixels());
    EXPECT_EQ(s->Width(), 20);
    EXPECT_EQ(s->Height(), 10);
    EXPECT_TRUE(Black(*s, 0, 0));
    ed.window->Rotate90(2);
    EXPECT_TRUE(Black(*s, 19, 9));
    EXPECT_FALSE(Black(*s, 0, 0));
    ed.window->FlipHorizontal();
    EXPECT_TRUE(Black(*s, 0, 9));
    ed.window->FlipVertical();
    EXPECT_TRUE(Black(*s, 0, 0));
    ed.window->InvertColors();
    EXPECT_EQ(CountBlack(*s), 199);
    // Another tool drops the selection into the picture.
    ed.window->SetDrawModeFromId(bmid::Pencil);
    EXPECT_EQ(CountBlack(ed.picture), 199);
    EXPECT_FALSE(Black(ed.picture, 0, 0));
    ed.window->ClearAll();
    EXPECT_EQ(CountBlack(ed.picture), 0);
    EXPECT_EQ(ed.window->GetDrawModeId(), bmid::Select);
}

// Attribute ids: colour, width (ids outside 2267-2270 change nothing) and
// pattern with its fill and background.
TEST(BitmapEditorWindow, AttributeIds) {
    Editor ed;
    ed.window->SetDrawWidthFromId(2269);
    EXPECT_EQ(ed.window->penWidth, 3);
    EXPECT_EQ(ed.window->GetDrawWidthId(), 2269);
    ed.window->SetDrawWidthFromId(2271);
    EXPECT_EQ(ed.window->penWidth, 3);
    const struct {
        int id;
        short index;
        unsigned char fill;
        unsigned short background;
    } patterns[] = {{2275, 0, 1, 0xFFFF}, {2276, 1, 1, 0x0000}, {2283, 8, 1, 0x0000}, {2284, 9, 0, 0xFFFF}};
    for (const auto& p : patterns) {
        ed.window->SetDrawPatternFromId(p.id);
        EXPECT_EQ(ed.window->patternIndex, p.index);
        EXPECT_EQ(ed.window->color.flags, p.fill);
        EXPECT_EQ(ed.window->color.background, p.background);
        EXPECT_EQ(ed.window->GetDrawPatternId(), p.id);
    }
    ed.window->SetDrawColorFromId(2272);
    EXPECT_EQ(ed.window->GetDrawColorId(), 2272);
    ed.window->SetDrawColorFromId(2273);
    EXPECT_EQ(ed.window->color.foreground, 0x0000);
}

} // namespace editor_window_tests
