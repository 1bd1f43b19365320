/*
 * Draws the axes, grid, labels and edge values of a graph window and reads single pixels back from
 * its layers. Each TEST_P runs upright and sideways. A test sets the setup flags and the stored
 * window first and calls prepare() after, since the drawing uses what is stored at that moment;
 * the probe positions then come from column() and row(), which convert values with the engine's
 * own mapping. The AxesHelpers tests need no window and call static functions on plain values.
 */
#include <set>
#include <utility>

#include "GraphTestSupport.h"
#include "core/KitBitmap.h"
#include "core/storage/ClibList.h"
#include "toolkit/widgets/QDBitmap.h"

using graphtest::BcdOf;
using graphtest::Screen;
using graphtest::TextOf;
using graphtest::ViewWindowMemory;
using graphtest::Window;

// Members are built in the order of their declaration: the window needs the screen, and e and b
// are references obtained from the window, so they must stay below it. The flags are saved in the
// constructor body, after all members exist.
class Axes : public ::testing::TestWithParam<bool> {
protected:
    Axes() {
        for (int flag : kFlags)
            saved.push_back(GetGSETUP_FLAG(flag));
        SetGSETUP_FLAG(GSETUP_AXES, 1);
        SetGSETUP_FLAG(GSETUP_GRID, 0);
        SetGSETUP_FLAG(GSETUP_LABELS, 0);
    }
    ~Axes() override {
        for (size_t i = 0; i < saved.size(); ++i)
            SetGSETUP_FLAG(kFlags[i], saved[i]);
    }
    // Saving and restoring both walk this array by index, so a flag added here is covered by both.
    // A test that changes another setting has to put it back itself.
    static constexpr int kFlags[] = {GSETUP_AXES, GSETUP_GRID, GSETUP_LABELS, GSETUP_BACKGROUND,
                                     GSETUP_BACKGROUND_SET};
    // The stored window loaded into the engine and the screen prepared.
    int prepare() {
        e.style = e.Set_wStyle();
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot stand
        // in a function that returns int. The callers assert on the result instead.
        EXPECT_EQ(e.GetVWin(e.viewWindow, 0), 0);
        return e.SetScreen();
    }
    unsigned short at(int x, int y) { return b.LayerPixel(GraphLayerAxes, x, y); }
    int column(const char* x) {
        int c = -1;
        e.Xotoi(c, BcdOf(x));
        return c;
    }
    int row(const char* y) {
        int r = -1;
        e.Yotoi(r, BcdOf(y));
        return r;
    }

    std::vector<int> saved;
    Screen screen{GetParam()};
    ViewWindowMemory memory;
    Window w{screen, true};
    GraphDraw& e = w.engine();
    GraphBitmapWindow& b = w.bitmap();
};

INSTANTIATE_TEST_SUITE_P(Orientation, Axes, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sideways" : "Upright"; });

TEST_P(Axes, AxesThroughTheOriginWithTicksEveryUnit) {
    ASSERT_EQ(prepare(), 0);
    EXPECT_EQ(e.thickLines, 1) << "curves drawn afterwards are thick";
    EXPECT_EQ(e.plotTarget, 0);
    EXPECT_EQ(e.plotFlags, 0);
    EXPECT_EQ(b.axesShown, 1);
    const int ox = column("0"), oy = row("0");
    EXPECT_EQ(at(e.clientLeft, oy), 0x0000);
    EXPECT_EQ(at(e.clientRight, oy), 0x0000);
    EXPECT_EQ(at(ox, e.clientTop), 0x0000);
    EXPECT_EQ(at(ox, e.clientBottom), 0x0000);
    // x ticks 20 pixels apart, three rows above the axis.
    EXPECT_EQ(column("1") - ox, 20);
    for (const char* x : {"1", "2", "-3"}) {
        EXPECT_EQ(at(column(x), oy - 3), 0x0000) << x;
        EXPECT_EQ(at(column(x), oy - 4), 0xFFFF) << x;
    }
    EXPECT_EQ(at(ox + 10, oy - 3), 0xFFFF);
    // y ticks to the right of the axis.
    EXPECT_EQ(at(ox + 3, row("1")), 0x0000);
    EXPECT_EQ(at(ox + 4, row("1")), 0xFFFF);
    EXPECT_EQ(at(ox - 3, row("1")), 0xFFFF);
    // Nothing of the axes is on the graph layer or the screen yet.
    EXPECT_EQ(b.LayerPixel(GraphLayerGraph, ox, oy), 0xFFFF);
    EXPECT_EQ(screen.kit.At(b.fullRect.left + ox, b.fullRect.top + oy + 1), 0xFFFF);
}

TEST_P(Axes, GridIsDrawnOnlyWhenNotTooDense) {
    SetGSETUP_FLAG(GSETUP_GRID, 2);
    ASSERT_EQ(prepare(), 0);
    // With the flag at 2 the grid is made of lines one pixel wide; with 1, as a later test shows,
    // only the crossings are marked.
    const int gx = column("2");
    EXPECT_EQ(at(gx, e.clientTop + 1), 0x07FF);
    EXPECT_EQ(at(gx + 1, e.clientTop + 1), 0xFFFF);
    EXPECT_EQ(at(e.clientLeft + 1, row("1")), 0x07FF);
    // 30 steps across: no grid, the axes stay.
    ViewWindowMemory::store(2, "0.5");
    ASSERT_EQ(prepare(), 0);
    EXPECT_FALSE(e.CheckDrawGrid());
    EXPECT_EQ(at(column("2"), e.clientTop + 1), 0xFFFF);
    EXPECT_EQ(at(column("0"), e.clientTop + 1), 0x0000);
}

TEST_P(Axes, ScaleBelowOnePixelGivesAThickAxis) {
    // One unit is 20 pixels wide, so a scale of 0.01 would put the ticks 0.2 pixel apart. They
    // merge into a band that covers the axis row and the three tick rows above it.
    ViewWindowMemory::store(2, "0.01");
    ASSERT_EQ(prepare(), 0);
    const int oy = row("0");
    for (int y = oy - 3; y <= oy; ++y)
        EXPECT_EQ(at(e.clientLeft + 5, y), 0x0000) << y;
    EXPECT_EQ(at(e.clientLeft + 5, oy - 4), 0xFFFF);
    EXPECT_EQ(e.xNumbersOff, 1);
}

TEST_P(Axes, LabelsAndNumbers) {
    SetGSETUP_FLAG(GSETUP_LABELS, 1);
    SetGSETUP_FLAG(GSETUP_AXES, 2);
    ASSERT_EQ(prepare(), 0);
    const int ox = column("0"), oy = row("0");
    // "O" 12 columns left of and 5 rows below the origin: its first row
    // has black cells 2-5.
    EXPECT_EQ(at(ox - 12 + 2, oy + 5), 0x0000);
    EXPECT_EQ(at(ox - 12 + 1, oy + 5), 0xFFFF);
    EXPECT_EQ(at(ox - 12 + 3, oy + 5 + 9), 0xE71C) << "grey shadow cells";
    // The number 1 under its tick; nothing right of the origin below the axis.
    bool one = false;
    for (int y = oy + 3; y <= oy + 14; ++y)
        for (int x = column("1") - 4; x <= column("1") + 4; ++x)
            one = one || at(x, y) == 0x0000;
    EXPECT_TRUE(one);
    for (int y = oy + 3; y <= oy + 14; ++y)
        for (int x = ox + 2; x <= ox + 8; ++x)
            EXPECT_EQ(at(x, y), 0xFFFF) << "no number 0 at " << x << "," << y;
}

TEST(AxesHelpers, PleasantScalesAndIntegers) {
    struct Case {
        const char* span;
        int maxCount;
        const char* expected;
    };
    for (const Case& c : {Case{"15.4", 26, "1"}, Case{"20", 26, "5"}, Case{"9.2", 14, "1"}, Case{"100", 26, "1E1"},
                          Case{"0.3", 14, "1E-1"}, Case{"50", 26, "1E1"}, Case{"30", 14, "1E1"}}) {
        // In these cases the scale is 1 or 5 times a power of ten and cuts the span into fewer
        // steps than maxCount: 20 / 5 is 4 steps and 15.4 / 1 is 15.4, both under 26.
        EXPECT_EQ(TextOf(GraphDraw::GetScale(BcdOf(c.span), c.maxCount)), TextOf(BcdOf(c.expected))) << c.span;
    }
    struct Integ {
        const char* v;
        int up;
        const char* expected;
    };
    // Rounding up is a true ceiling, -2.5 to -2, while the other mode cuts the fraction off
    // towards zero, so -2.5 gives -2 there as well and not -3. Whole, infinite and undefined
    // values pass unchanged.
    for (const Integ& c : {Integ{"2.5", 1, "3"}, Integ{"-2.5", 1, "-2"}, Integ{"2.5", 0, "2"}, Integ{"-2.5", 0, "-2"},
                           Integ{"3", 1, "3"}, Integ{"+inf", 1, "+inf"}, Integ{"undef", 0, "undef"}}) {
        obcd v = BcdOf(c.v);
        GraphDraw::GetIntegOBCD(&v, c.up);
        EXPECT_EQ(TextOf(v), TextOf(BcdOf(c.expected))) << c.v << " " << c.up;
    }
    // The "x" label box against the "y" label box.
    EXPECT_FALSE(GraphDraw::CheckCrushToYLabel(KitPoint(10, 10), KitPoint(12, 12)));
    // The result is true when the two boxes are clear of each other. The offsets of 2 in both
    // directions above give false; 18 in one direction is enough for true.
    EXPECT_TRUE(GraphDraw::CheckCrushToYLabel(KitPoint(30, 10), KitPoint(12, 12)));
    EXPECT_TRUE(GraphDraw::CheckCrushToYLabel(KitPoint(10, 30), KitPoint(12, 12)));
}

TEST_P(Axes, LogarithmicAxisMarksItsDecades) {
    SetGSETUP_FLAG(GSETUP_AXES, 2);
    SetXLog(1);
    // Slots 0 and 1 hold the x limits and must be changed before prepare(), which loads them. A
    // logarithmic axis needs a lower limit above zero.
    ViewWindowMemory::store(0, "1");
    ViewWindowMemory::store(1, "1000");
    ASSERT_EQ(prepare(), 0);
    const int oy = row("0");
    // Every decade a cyan line over the whole height and a tick on the axis.
    for (const char* v : {"10", "100"}) {
        const int c = column(v);
        EXPECT_EQ(at(c, e.clientTop + 1), 0x07FF) << v;
        EXPECT_EQ(at(c, oy - 2), 0x0000) << v;
    }
    // Four decades numbered: the values between are dotted lines.
    const int two = column("2");
    EXPECT_EQ(at(two, e.clientTop + 1), 0x07FF);
    EXPECT_EQ(at(two, e.clientTop + 2), 0xFFFF);
    EXPECT_EQ(at(column("20") + 1, e.clientTop + 1), 0xFFFF);
    // A number under the tick of 10.
    bool ten = false;
    for (int y = oy + 3; y <= oy + 14; ++y)
        for (int x = column("10") - 6; x <= column("10") + 6; ++x)
            ten = ten || at(x, y) == 0x0000;
    EXPECT_TRUE(ten);
    EXPECT_TRUE(e.CheckOneSectionX() == false);
    // No prepare() follows, so CheckOneSectionX goes by the stored limits and not by the ones
    // loaded before: 1 to 1000 spans three decades, 2 to 10 stays within one.
    ViewWindowMemory::store(0, "2");
    ViewWindowMemory::store(1, "10");
    EXPECT_TRUE(e.CheckOneSectionX());
    // The logarithmic setting is not among kFlags, so the fixture's destructor does not reset it.
    SetXLog(0);
}

TEST_P(Axes, TheBackgroundPictureIsDrawnUnderTheAxes) {
    for (int flag : {GSETUP_BACKGROUND, GSETUP_BACKGROUND_SET}) SetGSETUP_FLAG(flag, 1);
    // A picture whose first row starts with eight black pixels.
    QDBitmap picture(16, 2);
    ASSERT_TRUE(picture.HasPixels());
    // The picture has one bit per pixel, set for black. The first byte covers pixels 0 to 7 of row
    // 0, so pixel 8 and row 1 stay white.
    static_cast<unsigned char*>(picture.bitmap->data)[0] = 0xFF;
    ASSERT_TRUE(picture.MCSWrite("back", "main"));
    char folder[9] = "system";
    char list[9] = "StupPict";
    ASSERT_EQ(ClibCreateList(folder, list, 12, 2, 5), 0);
    // Stored names fill all twelve bytes: they are read as ending there.
    char where[12] = {'m', 'a', 'i', 'n'};
    char name[12] = {'b', 'a', 'c', 'k'};
    ASSERT_EQ(ClibSetListData("system", "StupPict", 12, 0, 5, where), 0);
    ASSERT_EQ(ClibSetListData("system", "StupPict", 12, 1, 5, name), 0);
    ASSERT_EQ(prepare(), 0);
    EXPECT_EQ(b.LayerPixel(GraphLayerGraph, 0, 0), 0x0000);
    EXPECT_EQ(b.LayerPixel(GraphLayerGraph, 7, 0), 0x0000);
    EXPECT_EQ(b.LayerPixel(GraphLayerGraph, 8, 0), 0xFFFF);
    EXPECT_EQ(b.LayerPixel(GraphLayerGraph, 0, 1), 0xFFFF);
    EXPECT_EQ(at(column("0"), e.clientTop), 0x0000) << "the axes are drawn as before";

    // Without a chosen picture, or with the background off, none.
    for (int flag : {GSETUP_BACKGROUND_SET, GSETUP_BACKGROUND}) {
        // The flag goes back to 1 at the end of the round, so each round has just one of the two
        // off and shows that either is enough to leave the picture out.
        SetGSETUP_FLAG(flag, 0);
        ASSERT_EQ(prepare(), 0);
        EXPECT_EQ(b.LayerPixel(GraphLayerGraph, 0, 0), 0xFFFF) << flag;
        SetGSETUP_FLAG(flag, 1);
    }
    // A picture that is not there leaves the graph blank.
    name[0] = 'x';
    // The name is now "xack", under which this test saved nothing. prepare() still returns 0, so a
    // missing picture does not count as an error.
    ASSERT_EQ(ClibSetListData("system", "StupPict", 12, 1, 5, name), 0);
    ASSERT_EQ(prepare(), 0);
    EXPECT_EQ(b.LayerPixel(GraphLayerGraph, 0, 0), 0xFFFF);
}

TEST_P(Axes, ALogarithmicGridWithTheAxesOffMarksItsValues) {
    SetGSETUP_FLAG(GSETUP_AXES, 0);
    SetGSETUP_FLAG(GSETUP_GRID, 1);
    struct Case {
        bool xLog, yLog;
        std::vector<const char*> xs, ys;
    };
    // Logarithmic axes run from 1 to 20 (values 1, 2, ..., 10, 20); the
    // linear y axis keeps its grid of units, the linear x axis one of 5.
    const Case cases[] = {
        {true, false, {"2", "5", "10", "20"}, {"1", "-2"}},
        {false, true, {"5", "-5"}, {"3", "10"}},
        {true, true, {"3", "10"}, {"2", "10"}},
    };
    for (const Case& c : cases) {
        // Starting afresh matters: the second case looks at x = -5, which the limits 1 to 20
        // stored by the first would leave outside the window.
        ViewWindowMemory::Prepare();
        SetXLog(c.xLog ? 1 : 0);
        SetYLog(c.yLog ? 1 : 0);
        if (c.xLog) {
            ViewWindowMemory::store(0, "1");
            ViewWindowMemory::store(1, "20");
        } else {
            ViewWindowMemory::store(2, "5");
        }
        if (c.yLog) {
            ViewWindowMemory::store(4, "1");
            ViewWindowMemory::store(5, "20");
            ViewWindowMemory::store(6, "10");
        }
        ASSERT_EQ(prepare(), 0);
        ASSERT_TRUE(e.CheckDrawGrid());
        // Single cyan pixels where the grid values cross, nothing between.
        for (const char* x : c.xs)
            for (const char* y : c.ys) {
                const int cx = column(x), ry = row(y);
                EXPECT_EQ(at(cx, ry), 0x07FF) << x << "," << y;
                EXPECT_EQ(at(cx, ry + 1), 0xFFFF) << x << "," << y;
                EXPECT_EQ(at(cx, ry - 1), 0xFFFF) << x << "," << y;
            }
    }
    SetXLog(0);
    SetYLog(0);
}

TEST(AxesHelpers, EdgeValuesAsText) {
    struct Case {
        const char* v;
        const char* text;
        int whole;
    };
    for (const Case& c : {Case{"7.7", "7", 7}, Case{"-3.9", "-3", -3}, Case{"0.456", "0.46", 0}, Case{"0", "0", 0},
                          Case{"-12", "-12", -12}}) {
        // From one upwards in size the fraction is cut off, 7.7 to 7, while 0.456, below one, is
        // rounded to two decimals, 0.46. convert2 cuts the fraction in both ranges, which gives 0
        // for 0.456.
        EXPECT_EQ(GraphDraw::convert(BcdOf(c.v)), c.text) << c.v;
        EXPECT_EQ(GraphDraw::convert2(BcdOf(c.v)), c.whole) << c.v;
    }
    // From a thousand on, one significant digit.
    const std::string big = GraphDraw::convert(BcdOf("2345.6"));
    ASSERT_GT(big.size(), 2u);
    EXPECT_EQ(big.front(), '2');
    EXPECT_EQ(big.back(), '3') << "the exponent";
    EXPECT_EQ(big.find("345"), std::string::npos);
}

TEST_P(Axes, EdgeValuesStandAtTheEdgesClearOfTheControllerButtons) {
    SetGSETUP_FLAG(GSETUP_AXES, 2);
    ASSERT_EQ(prepare(), 0);
    const int cx = (e.clientLeft + e.clientRight) / 2, cy = (e.clientTop + e.clientBottom) / 2;
    auto inked = [&](int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) n += at(x, y) == 0x0000;
        return n;
    };
    // This flag is not in kFlags either, so it is saved and restored by hand. The local name hides
    // the fixture's vector of the same name.
    const int saved = GetGSETUP_FLAG(GSETUP_G_CONTROLLER);
    SetGSETUP_FLAG(GSETUP_G_CONTROLLER, 0);
    e.DrawAxisNumber();
    // Only the four limits: the axes themselves are gone.
    EXPECT_EQ(at(column("0"), e.clientTop + 40), 0xFFFF);
    EXPECT_GT(inked(e.clientLeft, cy + 1, e.clientLeft + 19, cy + 14), 0) << "xmin at the left";
    EXPECT_GT(inked(e.clientRight - 30, cy - 14, e.clientRight, cy - 1), 0) << "xmax at the right";
    EXPECT_GT(inked(cx - 15, e.clientTop, cx + 15, e.clientTop + 13), 0) << "ymax at the top";
    EXPECT_GT(inked(cx - 15, e.clientBottom - 13, cx + 15, e.clientBottom), 0) << "ymin at the bottom";
    // With the controller's arrow buttons shown, the texts move off them.
    SetGSETUP_FLAG(GSETUP_G_CONTROLLER, 1);
    // No prepare() comes between the two calls: DrawAxisNumber clears the old drawing itself,
    // otherwise the texts of the first call would still ink the areas checked next.
    e.DrawAxisNumber();
    EXPECT_EQ(inked(e.clientLeft, cy - 11, e.clientLeft + 19, cy + 13), 0);
    EXPECT_EQ(inked(cx - 12, e.clientTop, cx + 11, e.clientTop + 19), 0);
    EXPECT_GT(inked(e.clientLeft, e.clientTop, e.clientRight, e.clientBottom), 0);
    SetGSETUP_FLAG(GSETUP_G_CONTROLLER, saved);
    // With numbers off it draws nothing.
    SetGSETUP_FLAG(GSETUP_AXES, 1);
    // Brings back the axes that the calls above have wiped. With numbers off DrawAxisNumber does
    // not wipe either, so the y axis is still black 40 rows down.
    ASSERT_EQ(prepare(), 0);
    e.DrawAxisNumber();
    EXPECT_EQ(at(column("0"), e.clientTop + 40), 0x0000);
}

TEST_P(Axes, LabelPositionsAreWhereTheLabelsAreDrawn) {
    SetGSETUP_FLAG(GSETUP_LABELS, 1);
    ASSERT_EQ(prepare(), 0);
    const int ox = column("0"), oy = row("0");
    EXPECT_EQ(e.YLabel_XPosition(), ox + 5);
    EXPECT_EQ(e.YLabel_YPosition(), e.clientTop + 3);
    EXPECT_EQ(e.XLabel_XPosition(), e.clientRight - 7);
    EXPECT_EQ(e.XLabel_YPosition(), oy - 9);
    // The "y" glyph's first row has black cells 0-2.
    EXPECT_EQ(at(e.YLabel_XPosition(), e.YLabel_YPosition()), 0x0000);
    EXPECT_EQ(at(e.XLabel_XPosition(), e.XLabel_YPosition()), 0x0000);
    int left = 0, right = 0, top = 0, bottom = 0;
    e.GetOriginStringPositionHorizontal(left, right);
    e.GetOriginStringPositionVertical(top, bottom);
    // The box is 12 columns by 13 rows with both ends counted. The "O" checked in LabelsAndNumbers
    // starts at ox - 12, oy + 5, two pixels inside its left and top edges.
    EXPECT_EQ(left, ox - 14);
    EXPECT_EQ(right, ox - 3);
    EXPECT_EQ(top, oy + 3);
    EXPECT_EQ(bottom, oy + 15);
}
