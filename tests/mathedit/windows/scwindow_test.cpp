#include <gtest/gtest.h>

#include "mathedit/MathTestSupport.h"
#include "mathedit/windows/UnitNames.h"

namespace scwindow_tests {

using mathtest::MathScreen;

// Guards the unit names appended to geometry measurements.
TEST(MathDrawingWindow, UnitNames) {
    const char* names[] = {"", "mm", "cm", "m", "km", "in", "ft", "yd", "mi", ""};
    for (int unit = 0; unit <= 9; ++unit)
        EXPECT_EQ(GetUnitMain(unit, false), QDString(names[unit])) << unit;
    EXPECT_EQ(GetUnitMain(3, true), QDString("m\xED\xF2"));
    EXPECT_EQ(GetUnitMain(9, true), QDString(""));
    EXPECT_EQ(GetUnitMain(-1, true), QDString(""));
}

// Guards the drawing the math objects rely on: relative coordinates, the
// line width for thick strokes, and the colour source of the text.
TEST(MathDrawingWindow, ShapesPixelsAndColours) {
    MathScreen s;
    SCWindow* w = s.window;
    EXPECT_EQ(w->GetTextColor(), 0x0000);
    s.kit.Begin();
    w->DrawShape(QDRect(QDCompactRect(2, 3, 12, 8)));
    w->lineWidth = 2;
    w->DrawShape(QDPoint(30, 10), QDPoint(40, 10), 0x07E0);
    w->lineWidth = 1;
    w->PutPixel(50, 50);
    w->PutPixel(51, 50, 0x001F);
    s.kit.End();
    EXPECT_EQ(s.At(2, 3), 0x0000);
    EXPECT_EQ(s.At(12, 8), 0x0000);
    EXPECT_EQ(s.At(7, 5), MathScreen::kPaper);
    EXPECT_EQ(s.Ink(2, 3, 12, 8), 2 * 11 + 2 * 4);
    EXPECT_EQ(s.Ink(30, 9, 40, 11), 22);
    EXPECT_EQ(s.At(35, 10), 0x07E0);
    EXPECT_EQ(s.At(50, 50), 0x0000);
    EXPECT_EQ(s.At(51, 50), 0x001F);

    w->colors[2] = 0x1234;
    w->colourSource = SCWindow::OwnColour;
    EXPECT_EQ(w->GetTextColor(), 0x1234);
    w->colourSource = 5;
    const unsigned short defaults[] = {0x0000, 0x633F, 0xF986, 0x0660, 0xF99B, 0x0000, 0x633F};
    for (int graph = 0; graph < 7; ++graph) {
        w->graphNumber = graph;
        EXPECT_EQ(w->GetTextColor(), defaults[graph]) << graph;
    }

    int width = 0;
    int height = 0;
    EXPECT_EQ(w->GetTextSize(QDString("ab"), width, height, nullptr), MathFontOfRole(MathFontRole)->height);
    EXPECT_EQ(width, s.kit.screen->TextWidth("ab", MathFontOfRole(MathFontRole), -1));
    w->GetTextSize(QDString("ab"), width, height, MathFontOfRole(BoldTextFontRole));
    EXPECT_EQ(width, s.kit.screen->TextWidth("ab", MathFontOfRole(BoldTextFontRole), -1));
    EXPECT_EQ(w->GetUnit(4, false), QDString("km"));
}

} // namespace scwindow_tests
