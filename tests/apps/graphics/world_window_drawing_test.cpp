/*
 * Draws lines, circles, fills, labels and captures through a world window, then reads the frame
 * buffer back to check which pixels changed. The shared view spans 20 by 10 world units over 300
 * by 150 pixels, so a unit is 15 pixels, the origin is pixel (150, 75) and rows grow downward.
 * Drawing mostly runs inside Pass and is inspected after it returns. Ink and the overflow flag
 * both persist between calls, so a test with several stages has to clear the screen or reset the
 * flag before the next check.
 */
#include "WorldWindowFixture.h"

#include "toolkit/kit/KitScreen.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

using namespace planetest;

namespace {

class WorldWindowDrawing : public ::testing::Test, public WorldWindowFixture {
protected:
    // Member initialisers run after both bases are built, so the fixture's window exists by the
    // time Isotropic() needs it. GoogleTest constructs a new object per test, which gives each one
    // a fresh mapping.
    std::unique_ptr<SCWorldWindow> ww = Isotropic();
};

TEST_F(WorldWindowDrawing, ClippedLineLightsItsMappedPixelsAndNothingOutside) {
    // y = x/2 runs corner to corner; y = 2x leaves through the top and
    // bottom; x = 12 misses the view.
    Pass([&] {
        // The three numbers are a, b and c in ax + by + c = 0. Here 0.5x - y = 0 gives y = x/2,
        // and 1, 0, -12 further down gives x = 12.
        ww->DrawClippedLine(R("0.5"), R("-1"), R("0"), kInk);
        ww->DrawClippedLine(R("2"), R("-1"), R("0"), kInk);
        ww->DrawClippedLine(R("1"), R("0"), R("-12"), kInk);
    });
    for (const char* x : {"-10", "-6", "-2", "0", "3", "7", "10"}) {
        const SCReal wx = R(x);
        const QDPoint p = ww->WorldToScreen(s_point(wx, wx * R("0.5")));
        // The line climbs half a row per column, so a sample may round to the row next to the one
        // drawn. The end points after the loop are checked without that slack.
        EXPECT_TRUE(Lit(p.x, p.y) || Lit(p.x, p.y - 1) || Lit(p.x, p.y + 1)) << x;
    }
    const QDPoint end = ww->WorldToScreen(P("10", "5"));
    EXPECT_TRUE(Lit(end.x, end.y));
    const QDPoint top = ww->WorldToScreen(P("2.5", "5"));
    EXPECT_TRUE(Lit(top.x, top.y));
    EXPECT_EQ(InkOutsideClient(), 0);
    // The flag is sticky, so one check after the pass covers the three lines together.
    EXPECT_EQ(ww->overflow, 0);
}

TEST_F(WorldWindowDrawing, CircleLightsItsRadiusInPixels) {
    Pass([&] { ww->DrawCircle(P("0", "0"), R("2"), kInk); });
    const QDPoint c = ww->WorldToScreen(P("0", "0"));
    int lit = 0;
    for (int y = 0; y <= 150; ++y)
        for (int x = 0; x <= 300; ++x)
            if (Lit(x, y)) {
                ++lit;
                const double d = std::hypot(x - c.x, y - c.y);
                // Radius 2 is 30 pixels. Testing the distance of each lit pixel also rules out a
                // filled disc, whose inner pixels would be far nearer the centre.
                EXPECT_NEAR(d, 30.0, 1.0) << x << "," << y;
            }
    EXPECT_GT(lit, 150);
}

TEST_F(WorldWindowDrawing, FilledTriangleFillsExactlyItsInteriorSpans) {
    // Corners at pixels (150, 75), (210, 75) and (150, 15).
    const s_point corners[] = {P("0", "0"), P("4", "0"), P("0", "4")};
    Pass([&] { ww->DrawPolygon_inner(corners, 3, kInk, 0); });
    for (int y = 10; y <= 80; ++y)
        for (int x = 140; x <= 220; ++x) {
            // The rows where the two edges start are too narrow for a span;
            // the right edge's own pixels and the last row stay empty.
            const bool inside = y >= 17 && y <= 74 && x >= 150 && x <= y + 134;
            // The slanted edge runs along x = y + 135. In row 40 it is at 175, so pixels 150 to
            // 174 must be lit and 175 must not. ASSERT stops at the first wrong pixel instead of
            // reporting up to 5751 of them.
            ASSERT_EQ(Lit(x, y), inside) << x << "," << y;
        }
}

TEST_F(WorldWindowDrawing, XorLineDrawnTwiceRestoresThePixels) {
    // The filled block gives the first XOR line two background colours to cross, so restoring has
    // to work over both.
    Pass([&] { ww->DrawFill(QDRect(QDCompactRect(20, 20, 80, 60)), 0x07E0); });
    const std::vector<uint16_t> before = Snapshot();
    Pass([&] { ww->DrawXOR(QDLine(QDPoint(5, 5), QDPoint(120, 90)), kInk); });
    // Without this check, XOR calls that drew nothing would pass the final comparison.
    EXPECT_NE(Snapshot(), before);
    // This pair cancels itself while the first line is still on screen. XOR does not depend on
    // order, so crossing or shared pixels still come back once the first line is repeated.
    Pass([&] { ww->DrawXORLine(P("-10", "5"), P("-2.333", "-1"), kInk); });
    Pass([&] { ww->DrawXORLine(P("-10", "5"), P("-2.333", "-1"), kInk); });
    Pass([&] { ww->DrawXOR(QDLine(QDPoint(5, 5), QDPoint(120, 90)), kInk); });
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(WorldWindowDrawing, LabelsLandOnTheirSide) {
    const QDPoint p = ww->WorldToScreen(P("0", "0"));
    const struct {
        CompassDirection d;
        int left, top, right, bottom; // where all ink must be
    } cases[] = {
        {North, p.x - 30, 0, p.x + 30, p.y - 2},  {South, p.x - 30, p.y + 2, p.x + 30, 150},
        {East, p.x + 2, p.y - 20, 300, p.y + 20}, {West, 0, p.y - 20, p.x - 2, p.y + 20},
        {NorthEast, p.x + 2, 0, 300, p.y - 2},    {SouthWest, 0, p.y + 2, p.x - 2, 150},
    };
    for (const auto& c : cases) {
        Pass([&] { window->ClearScreen(); });
        Pass([&] { ww->Annotate(P("0", "0"), QDString("Ab"), c.d, 3, kInk, 0, false); });
        const int all = Ink(0, 0, 300, 150);
        EXPECT_GT(all, 5) << c.d;
        // The box count has to equal the count for the whole client area, so a single pixel on the
        // wrong side fails. The label gap is 3 pixels and the boxes start 2 from the point,
        // leaving one pixel of slack.
        EXPECT_EQ(Ink(c.left, c.top, c.right, c.bottom), all) << c.d;
    }
    // A label whose rectangle lies beyond the view is not drawn at all.
    Pass([&] { window->ClearScreen(); });
    Pass([&] { ww->AnnotateOpaque(P("40", "0"), QDString("Ab"), East, 3, kInk, 0, false); });
    // The range covers the full 320 by 528 frame buffer, so ink that strayed out of the client
    // area would be found too. The label's point maps to column 750.
    EXPECT_EQ(Ink(0, 0, 319, 527), 0);
}

TEST_F(WorldWindowDrawing, WideLinesAndOffsetStrokes) {
    window->lineWidth = 3;
    Pass([&] { ww->DrawClippedLine(SWLine(P("-5", "0"), P("5", "0")), kInk); });
    const QDPoint a = ww->WorldToScreen(P("0", "0"));
    EXPECT_TRUE(Lit(a.x, a.y - 1) && Lit(a.x, a.y) && Lit(a.x, a.y + 1));
    EXPECT_FALSE(Lit(a.x, a.y - 2) || Lit(a.x, a.y + 2));
    // Drawing a wide line must leave the caller's width setting as it was.
    EXPECT_EQ(window->lineWidth, 3);

    // Thickness 2: one width-2 line through Draw, a width-1 line with copies
    // a pixel either side through the clipped form.
    Pass([&] { window->ClearScreen(); });
    window->lineWidth = 2;
    Pass([&] { ww->Draw(QDLine(QDPoint(100, 100), QDPoint(200, 100)), kInk); });
    // Counted now because the screen is cleared before the next stroke. Columns 100 to 200 are 101
    // pixels, and two rows of them make the 202 expected below.
    const int drawn = Ink(0, 0, 300, 150);
    EXPECT_TRUE(Lit(150, 100) && Lit(150, 101) && !Lit(150, 99));
    Pass([&] { window->ClearScreen(); });
    Pass([&] { ww->DrawClippedLine(SWLine(P("-5", "0"), P("5", "0")), kInk); });
    EXPECT_TRUE(Lit(a.x, a.y - 1) && Lit(a.x, a.y) && Lit(a.x, a.y + 1));
    EXPECT_EQ(drawn, 2 * 101);

    // An offset copy that would reach a negative coordinate is left out.
    Pass([&] { window->ClearScreen(); });
    window->lineWidth = 1;
    // Shifting by -2 takes x from 1 to -1 or y from 0 to -2. The expected count is zero, so the
    // unshifted line is not drawn either.
    Pass([&] { ww->Draw_Offset(QDLine(QDPoint(1, 0), QDPoint(40, 0)), kInk, -2); });
    EXPECT_EQ(Ink(0, 0, 300, 150), 0);
}

TEST_F(WorldWindowDrawing, DotsHandlesAndRaysStayInsideTheView) {
    Pass([&] {
        // x = 11 is column 315, past the client edge at 300 but still within the 320 columns of
        // the frame buffer, so a missing view test would leave visible ink.
        ww->DrawDot(P("11", "0"), 3, kInk);       // beyond the view
        ww->DrawDot(P("undef", "0"), 3, kInk);
        ww->DrawHollowDot(P("0", "+inf"), 3, kInk);
        ww->DragHandle(P("0", "6"), true, 3);
        ww->DrawClippedLine(SWLine(P("undef", "0"), P("1", "1")), kInk);
        ww->DrawClippedLine(R("undef"), R("1"), R("0"), kInk);
        ww->DrawCircle(P("0", "0"), R("undef"), kInk);
        ww->DrawCircle(P("0", "0"), R("1E9"), kInk);
    });
    EXPECT_EQ(Ink(0, 0, 319, 527), 0);
    Pass([&] {
        ww->DrawDot(P("10", "5"), 0, kInk);  // a corner counts as inside
        ww->DrawDot(P("0", "0"), 2, kInk);
    });
    EXPECT_TRUE(Lit(300, 0));
    EXPECT_TRUE(Lit(150, 75) && Lit(151, 75));

    // A steep ray from below the view pointing down draws nothing; pointing
    // up it crosses the whole height.
    Pass([&] { window->ClearScreen(); });
    s_point below = P("0", "-8");
    // The coefficients describe x + 0.1y + 0.8 = 0, which passes through (0, -8). Negating all
    // three keeps the line and reverses the ray, which is how the second call points up.
    Pass([&] { ww->DrawClippedRay(below, R("1"), R("0.1"), R("0.8"), kInk); });
    EXPECT_EQ(Ink(0, 0, 300, 150), 0);
    Pass([&] { ww->DrawClippedRay(below, R("-1"), R("-0.1"), R("-0.8"), kInk); });
    // The line x = -0.8 - y/10 meets the top at x = -1.3, the bottom at -0.3.
    const QDPoint top = ww->WorldToScreen(P("-1.3", "5"));
    const QDPoint bottom = ww->WorldToScreen(P("-0.3", "-5"));
    EXPECT_TRUE(Lit(top.x, top.y));
    EXPECT_TRUE(Lit(bottom.x, bottom.y));
    EXPECT_EQ(InkOutsideClient(), 0);
    SCReal x, y;
    EXPECT_EQ(ww->ClippedRay(below, R("1"), R("0.1"), R("0.8"), x, y), 0);
    // A hit returns 1 and stores the far end of the visible part, here on the top edge at y = 5.
    // After the 0 result above, x and y are not read.
    EXPECT_EQ(ww->ClippedRay(below, R("-1"), R("-0.1"), R("-0.8"), x, y), 1);
    EXPECT_TRUE(Near(y, "5"));
}

TEST_F(WorldWindowDrawing, LineOnScreenDrawsInItsOwnPass) {
    SWLine point(P("0", "0"), P("0.01", "0"));
    // Both ends fall on pixel (150, 75), as 0.01 units is 0.15 of a pixel. The call returns 0 yet
    // the pixel is lit, so a 0 result does not prove that nothing was drawn.
    EXPECT_EQ(ww->DrawLineOnScreen(point), 0);
    EXPECT_TRUE(Lit(150, 75));
    SWLine long_(P("-20", "1"), P("20", "1"));
    EXPECT_EQ(ww->DrawLineOnScreen(long_), 1);
    // The argument is clipped in place: the caller's ends move from -20 and 20 to the view's
    // edges. Code that needs the original line has to keep a copy.
    EXPECT_TRUE(Near(long_.start.x, "-10") && Near(long_.end.x, "10"));
    EXPECT_EQ(At(0, 60), 0x0000);
    SWLine outside(P("-20", "7"), P("20", "7"));
    EXPECT_EQ(ww->DrawLineOnScreen(outside), 0);
}

// Half-widths of the rows of a disc, top to bottom, read from the pixels.
std::vector<int> rowHalfWidths(WorldWindowFixture& f, int cx, int cy, int r) {
    std::vector<int> widths;
    // The scan reaches one row and two columns past the nominal radius, so a disc drawn slightly
    // too large shows up in the widths.
    for (int y = cy - r - 1; y <= cy + r + 1; ++y) {
        int left = -1, right = -1;
        for (int x = cx - r - 2; x <= cx + r + 2; ++x)
            if (f.Lit(x, y)) {
                if (left < 0) left = x;
                right = x;
            }
        // Rows without ink are left out, so the list can be shorter than 2r + 1. Radius 2 gives
        // three entries, not five.
        if (left < 0) continue;
        // The row must be centred on cx and have no gaps. For a half-width of 3 around 100, the
        // ends 97 and 103 add up to 200 and hold 7 lit pixels.
        EXPECT_EQ(left + right, 2 * cx) << y;
        EXPECT_EQ(f.Ink(left, y, right, y), right - left + 1) << y;
        widths.push_back(cx - left);
    }
    return widths;
}

TEST_F(WorldWindowDrawing, DiscFillRows) {
    const struct {
        short r;
        std::vector<int> halfWidths;
    } cases[] = {
        {0, {0}},
        {1, {1}},
        {2, {1, 2, 1}},
        {3, {1, 2, 3, 3, 3, 2, 1}},
        {5, {1, 3, 4, 4, 5, 5, 5, 4, 4, 3, 1}},
    };
    for (const auto& c : cases) {
        Pass([&] { window->ClearScreen(); });
        Pass([&] { ww->FillCircleFast(100, 60, c.r, kInk, 0, false); });
        EXPECT_EQ(rowHalfWidths(*this, 100, 60, c.r), c.halfWidths) << c.r;
    }
    Pass([&] { window->ClearScreen(); });
    Pass([&] { ww->FillCircleFast(100, 60, 40, kInk, 0, false); });
    const std::vector<int> big = rowHalfWidths(*this, 100, 60, 40);
    // Must hold before big is indexed. With 2 * 40 + 1 rows present, entry 40 is the row through
    // the centre and entry i lies i - 40 rows from it.
    ASSERT_EQ(big.size(), 81u);
    EXPECT_EQ(big[40], 40);
    // Close to the true circle, except the flat caps of the midpoint scheme.
    for (size_t i = 1; i + 1 < big.size(); ++i) {
        // i is converted before the subtraction because an unsigned result would wrap for the
        // upper half. For i = 16, dy is -24 and the true half-width is 32.
        const double dy = double(i) - 40.0;
        EXPECT_NEAR(big[i], std::sqrt(1600.0 - dy * dy), 1.5) << i;
    }
}

TEST_F(WorldWindowDrawing, DiscFillRefusalsAndClipping) {
    Pass([&] { ww->FillCircleFast(100, 60, 16384, kInk, 0, false); });
    // A radius of 16384 is refused with the flag raised and no ink. NoFill, tried next, also draws
    // nothing but leaves the flag at 0, which shows only after the reset.
    EXPECT_EQ(ww->overflow, 1);
    EXPECT_EQ(Ink(0, 0, 319, 527), 0);
    ww->overflow = 0;
    Pass([&] { ww->FillCircleFast(100, 60, 10, SCWorldWindow::NoFill, 0, false); });
    EXPECT_EQ(ww->overflow, 0);
    EXPECT_EQ(Ink(0, 0, 319, 527), 0);
    // Near the corner of the client area: nothing spills out of it.
    Pass([&] { ww->FillCircleFast(295, 145, 20, kInk, 0, false); });
    EXPECT_EQ(InkOutsideClient(), 0);
    // Both pixels are within 20 of the centre (295, 145), and (300, 150) is the client area's last
    // corner, so the clipping must not cut too much.
    EXPECT_TRUE(Lit(300, 150) && Lit(280, 140));
}

TEST_F(WorldWindowDrawing, PolygonFillRefusals) {
    KitPoint two[] = {KitPoint(10, 10), KitPoint(50, 50)};
    KitPoint three[] = {KitPoint(10, 10), KitPoint(60, 20), KitPoint(20, 60)};
    KitPoint closed[] = {KitPoint(10, 10), KitPoint(60, 20), KitPoint(20, 60), KitPoint(10, 10)};
    Pass([&] { ww->FillPolygon(two, 2, kInk, 0); });
    EXPECT_EQ(Ink(0, 0, 319, 527), 0);
    Pass([&] { ww->FillPolygon(three, 3, kInk, 0); });
    const int open = Ink(0, 0, 300, 150);
    EXPECT_GT(open, 500);
    Pass([&] { window->ClearScreen(); });
    Pass([&] { ww->FillPolygon(closed, 4, kInk, 0); });
    // Repeating the first corner at the end must not change the filled area, so open and closed
    // corner lists are interchangeable.
    EXPECT_EQ(Ink(0, 0, 300, 150), open);
    Pass([&] { window->ClearScreen(); });
    Pass([&] { ww->FillPolygon(three, 3, SCWorldWindow::NoFill, 0); });
    EXPECT_EQ(Ink(0, 0, 319, 527), 0);

    // Partly outside: filled up to the edge of the client area only.
    const s_point crossing[] = {P("8", "0"), P("14", "0"), P("14", "4")};
    Pass([&] { ww->DrawPolygon_inner(crossing, 3, kInk, 0); });
    // The corners map to columns 270 and 360. Cutting at 300 leaves a triangle about 30 wide and
    // 20 high, some 300 pixels, so 100 is a loose lower bound.
    EXPECT_GT(Ink(271, 0, 300, 150), 100);
    EXPECT_EQ(InkOutsideClient(), 0);
    // Wholly outside, undefined or unrepresentable corners: nothing.
    Pass([&] { window->ClearScreen(); });
    const s_point outside[] = {P("11", "0"), P("14", "0"), P("14", "4")};
    const s_point undefined[] = {P("0", "0"), P("undef", "0"), P("4", "4")};
    const s_point far[] = {P("0", "0"), P("1E5", "0"), P("0", "4")};
    Pass([&] {
        ww->DrawPolygon_inner(outside, 3, kInk, 0);
        ww->DrawPolygon_inner(undefined, 3, kInk, 0);
    });
    // The corners of outside map to columns 315 and 360, which fit a 16-bit coordinate, so the
    // flag comes from the undefined corner. It is reset so that far, at 1.5 million pixels, has to
    // raise it again.
    EXPECT_EQ(ww->overflow, 1);
    ww->overflow = 0;
    Pass([&] { ww->DrawPolygon_inner(far, 3, kInk, 0); });
    EXPECT_EQ(ww->overflow, 1);
    EXPECT_EQ(Ink(0, 0, 319, 527), 0);
}

TEST_F(WorldWindowDrawing, ArcsAndRectangles) {
    // A quarter arc from 0 to 90 degrees, counter-clockwise in the world:
    // ink only up and right of the centre.
    const SCReal halfPi(piby2);
    Pass([&] { ww->DrawArc(P("0", "0"), R("2"), R("0"), halfPi, kInk); });
    const QDPoint c = ww->WorldToScreen(P("0", "0"));
    const int all = Ink(0, 0, 300, 150);
    EXPECT_GT(all, 20);
    // The box extends 32 pixels up and right of the centre, the 30-pixel radius plus 2. Holding
    // the full count means no ink lies in the other three quarters.
    EXPECT_EQ(Ink(c.x, c.y - 32, c.x + 32, c.y), all);
    Pass([&] { window->ClearScreen(); });
    Pass([&] { ww->DrawArc(P("0", "0"), R("2"), R("undef"), halfPi, kInk); });
    EXPECT_EQ(Ink(0, 0, 319, 527), 0);

    Pass([&] { ww->Draw(QDRect(QDCompactRect(10, 10, 20, 20)), kInk); });
    EXPECT_EQ(Ink(10, 10, 20, 20), 40);
    Pass([&] { ww->FillRectXOR2(QDRect(QDCompactRect(10, 10, 20, 20)), kInk, true); });
    // The outline of an 11 by 11 square has 40 pixels. XOR with the same ink clears those and
    // lights the other 81; the second XOR brings the 40 back.
    EXPECT_EQ(Ink(10, 10, 20, 20), 121 - 40);
    ww->FillRectXOR2(QDRect(QDCompactRect(10, 10, 20, 20)), kInk, false);
    EXPECT_EQ(Ink(10, 10, 20, 20), 40);
}

TEST_F(WorldWindowDrawing, CaptureAndRestoreTheClientArea) {
    Pass([&] { ww->DrawFill(QDRect(QDCompactRect(40, 30, 90, 70)), kInk); });
    const std::vector<uint16_t> drawn = Snapshot();
    KitCapture capture;
    ww->CaptureScreen(&capture);
    ASSERT_TRUE(capture.valid);
    Pass([&] { window->ClearScreen(); });
    // A blank client area at this point means the pixels compared at the end can only come from
    // RestoreScreen.
    EXPECT_EQ(Ink(0, 0, 300, 150), 0);
    Pass([&] { ww->RestoreScreen(&capture, 1); });
    EXPECT_EQ(Snapshot(), drawn);
}

TEST_F(WorldWindowDrawing, PolylineDrawsAsItsClippedPieces) {
    // Pieces inside the view, crossing its edge, wholly outside, and one
    // end undefined; thin and wide.
    const s_point chain[] = {P("-3", "-2"), P("0", "1"), P("4", "-1"), P("14", "3"), P("16", "-3"),
                             P("9", "0"),   P("2", "4"), P("undef", "1"), P("1", "1")};
    const int n = static_cast<int>(sizeof chain / sizeof chain[0]);
    for (unsigned char width : {1, 3}) {
        window->lineWidth = width;
        // Writes the whole frame buffer directly, so both drawings start from identical pixels,
        // inside and outside the client area.
        std::fill(kit.screen->Pixels(), kit.screen->Pixels() + 320 * 528, kPaper);
        Pass([&] {
            for (int i = 1; i < n; ++i) ww->DrawClippedLine(SWLine(chain[i - 1], chain[i]), kInk);
        });
        const std::vector<uint16_t> pieces = Snapshot();
        std::fill(kit.screen->Pixels(), kit.screen->Pixels() + 320 * 528, kPaper);
        Pass([&] { ww->DrawClippedPolyline(chain, n, kInk); });
        // The separately clipped segments serve as the reference image. The width is cast to int
        // so that a failure prints 1 or 3 rather than a control character.
        EXPECT_EQ(Snapshot(), pieces) << int(width);
        EXPECT_EQ(window->lineWidth, width);
        // Two blank images would also compare equal, so some ink is required.
        EXPECT_GT(Ink(0, 0, 319, 527), 0);
    }
    window->lineWidth = 1;
}

} // namespace
