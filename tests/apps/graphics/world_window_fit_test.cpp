/*
 * Checks the arithmetic between world coordinates and pixels: fitting a region to the client area,
 * mapping points both ways, moving and rescaling the view, and placing labels by compass
 * direction. A fit sets the scales and the origin, and the visible world rectangle follows from
 * them, so tests change the view and then compare these together. Results that should be exact are
 * compared as printed text, the others through Near with a tolerance. The overflow flag stays set
 * until a test writes 0 to it.
 */
#include "WorldWindowFixture.h"

using namespace planetest;

namespace {


class WorldWindowMapping : public ::testing::Test, public WorldWindowFixture {};

TEST_F(WorldWindowMapping, IsotropicFitTakesTheScaleFromTheWidth) {
    ASSERT_EQ(window->clientRect, KitRect(0, 0, 300, 150));
    auto ww = Isotropic();
    // 300 pixels over 20 units give 15 pixels a unit. With the same scale vertically, the
    // 150-pixel height shows 10 units, hence -5 to 5.
    EXPECT_EQ(S(ww->xPixelsPerUnit), "1.5E1");
    EXPECT_EQ(S(ww->yPixelsPerUnit), "1.5E1");
    EXPECT_TRUE(Near(ww->world.xmin, "-10") && Near(ww->world.xmax, "10"));
    EXPECT_TRUE(Near(ww->world.ymin, "-5") && Near(ww->world.ymax, "5"));
    EXPECT_EQ(ww->world.valid, 1);
    EXPECT_EQ(window->invertXOR, 1);
    EXPECT_EQ(ww->fineCurveSteps, 0);
    const QDRect screen = ww->WorldToScreen(ww->world);
    EXPECT_EQ(KitRect(screen.left, screen.top, screen.right, screen.bottom), KitRect(0, 0, 300, 150));
}

TEST_F(WorldWindowMapping, AnisotropicFitStretchesEachAxisAndRounds) {
    SCWorldWindow ww(window, s_region(R("0"), R("0"), R("10"), R("30")), 0);
    EXPECT_EQ(S(ww.xPixelsPerUnit), "3E1");
    EXPECT_EQ(S(ww.yPixelsPerUnit), "5");
    // Bounds prints xmin, xmax, ymax, ymin, so the top of the world comes before the bottom. The
    // scales are 300 / 10 = 30 and 150 / 30 = 5.
    EXPECT_EQ(Bounds(ww.world), "0 1E1 3E1 0");
    const QDPoint top = ww.WorldToScreen(P("10", "30"));
    EXPECT_EQ(top, QDPoint(300, 0));
    // The corner pixels lie on the world's corners.
    const s_point corner = ww.ScreenToWorld(KitPoint(0, 150));
    EXPECT_EQ(S(corner.x) + " " + S(corner.y), "0 0");
}

TEST_F(WorldWindowMapping, PointFormRoundsWithItsOffsetAndTheRealFormTruncates) {
    // One pixel a unit, origin at the top-left corner.
    SCWorldWindow ww(window, s_region(R("0"), R("0"), R("300"), R("150")), 0);
    const struct {
        const char* x;
        short pointForm, realForm;
    } cases[] = {{"10.5", 10, 10}, {"10.6", 11, 10}, {"10.59", 10, 10}, {"-0.5", 0, 0}, {"0", 0, 0}};
    // The point form acts like adding 0.4 and truncating: 10.59 becomes 10.99 and gives 10, while
    // 10.6 reaches 11. The real form just truncates, toward zero, so -0.5 gives 0 and not -1.
    // World height 150 is the top, row 0.
    for (const auto& c : cases) {
        EXPECT_EQ(ww.WorldToScreen(P(c.x, "150")).x, c.pointForm) << c.x;
        EXPECT_EQ(ww.WorldToScreen(R(c.x), R("150")).x, c.realForm) << c.x;
    }
    // Rows are measured from the top: 150 - 139.4 = 10.6, which the point form takes to 11.
    EXPECT_EQ(ww.WorldToScreen(P("0", "139.4")).y, 11);
    EXPECT_EQ(ww.overflow, 0);
}

TEST_F(WorldWindowMapping, FarPointsSaturateAndSetTheStickyOverflow) {
    auto ww = Isotropic();
    // A million units is 15 million pixels, so the result stops at the largest 16-bit value.
    // Upward in the world is negative in pixels, which is why the y case further down ends at
    // -32768.
    EXPECT_EQ(ww->WorldToScreen(P("1E6", "0")).x, 32767);
    EXPECT_EQ(ww->overflow, 1);
    EXPECT_EQ(ww->WorldToScreen(P("0", "0")), QDPoint(150, 75));
    // A good mapping does not clear the flag, so a caller can map many points and test once,
    // provided it was reset beforehand.
    EXPECT_EQ(ww->overflow, 1);
    ww->overflow = 0;
    EXPECT_EQ(ww->WorldToScreen(R("0"), R("1E6")).y, -32768);
    EXPECT_EQ(ww->overflow, 1);
    ww->overflow = 0;
    ww->WorldToScreen(P("undef", "0"));
    EXPECT_EQ(ww->overflow, 1);
}

TEST_F(WorldWindowMapping, ScreenToWorldInvertsWithinAPixel) {
    auto ww = Isotropic();
    const SCReal pixel = R("1") / ww->xPixelsPerUnit;
    for (const char* x : {"-9.99", "-3.21", "0", "4.567", "9.9"}) {
        const s_point p = P(x, "-1.234");
        const s_point back = ww->ScreenToWorld(KitPoint(ww->WorldToScreen(p)));
        // Going to a pixel and back loses up to a pixel, here 1/15 of a unit. For example, -3.21
        // maps to column 102, which maps back to -3.2.
        EXPECT_TRUE(fabs(back.x - p.x) < pixel && fabs(back.y - p.y) < pixel) << x;
    }
    const SWLine l = ww->ScreenToWorld(QDLine(QDPoint(0, 0), QDPoint(300, 150)));
    EXPECT_TRUE(Near(l.start.x, "-10") && Near(l.start.y, "5") && Near(l.end.x, "10") && Near(l.end.y, "-5"));
    ww->MakePointsCorrespond(P("1", "1"), KitPoint(0, 0));
    EXPECT_EQ(ww->WorldToScreen(P("1", "1")), QDPoint(0, 0));
    // Only the origin has moved. One unit right and one down from (1, 1) is still 15 pixels each
    // way.
    EXPECT_EQ(ww->WorldToScreen(P("2", "0")), QDPoint(15, 15));
}

TEST_F(WorldWindowMapping, MakeWorldIncludeMovesWhenTheSizeStays) {
    auto ww = Isotropic();
    // The current size: only a move, top-left corner to the region's.
    ww->MakeWorldInclude(s_region(R("0"), R("0"), R("20"), R("10")), false);
    EXPECT_EQ(S(ww->xPixelsPerUnit), "1.5E1");
    EXPECT_TRUE(Near(ww->world.xmin, "0") && Near(ww->world.xmax, "20"));
    EXPECT_TRUE(Near(ww->world.ymax, "10") && Near(ww->world.ymin, "0"));
    // Kept scale: another size still only moves.
    ww->MakeWorldInclude(s_region(R("100"), R("0"), R("101"), R("50")), true);
    EXPECT_EQ(S(ww->xPixelsPerUnit), "1.5E1");
    // The region's top-left corner (100, 50) becomes the view's. The view remains 20 units wide
    // although the region is 1 wide.
    EXPECT_TRUE(Near(ww->world.xmin, "100") && Near(ww->world.xmax, "120") && Near(ww->world.ymax, "50"));
    // A new size rescales about the region's centre.
    ww->MakeWorldInclude(s_region(R("0"), R("0"), R("30"), R("30")), false);
    EXPECT_TRUE(Near(ww->xPixelsPerUnit, "10"));
    // 300 pixels over 30 units give a scale of 10, so 15 units fit vertically. Centred on 15, they
    // run from 7.5 to 22.5.
    EXPECT_TRUE(Near(ww->world.ymin, "7.5") && Near(ww->world.ymax, "22.5"));
}

TEST_F(WorldWindowMapping, MoveRefitsToTheNewClientArea) {
    SCWorldWindow ww(window, s_region(R("-10"), R("-10"), R("10"), R("10")), 0);
    window->Resize(KitRect(0, 0, 200, 100));
    ww.Move(KitRect(5, 5, 6, 6), 0);
    // The scales follow the resized 200 by 100 client area, 200 / 20 and 100 / 20, and not the
    // small rectangle passed to Move. The second argument picks the fit: 0 scales the axes
    // separately, 1 uses one scale.
    EXPECT_EQ(S(ww.xPixelsPerUnit), "1E1");
    EXPECT_EQ(S(ww.yPixelsPerUnit), "5");
    EXPECT_EQ(Bounds(ww.world), "-1E1 1E1 1E1 -1E1");
    ww.Move(KitRect(), 1);
    EXPECT_EQ(S(ww.xPixelsPerUnit), "1E1");
    EXPECT_EQ(S(ww.yPixelsPerUnit), "1E1");
    EXPECT_TRUE(Near(ww.world.ymax, "5"));
}

TEST_F(WorldWindowMapping, ResizeKeepsCentreAndScales) {
    SCWorldWindow ww(window, s_region(R("-10"), R("-10"), R("10"), R("10")), 0);
    ww.ResizeWorldRectangleAnisotropic(KitRect(0, 0, 300, 150));
    EXPECT_EQ(S(ww.xPixelsPerUnit), "1.5E1");
    EXPECT_EQ(S(ww.yPixelsPerUnit), "7.5");
    // The sum of the two bounds is twice the centre, so zero means the view is still centred on
    // the origin.
    EXPECT_TRUE(Near(ww.world.xmin + ww.world.xmax, "0", "1E-9"));
    EXPECT_TRUE(Near(ww.world.ymin + ww.world.ymax, "0", "1E-9"));
}

TEST_F(WorldWindowMapping, DegenerateFitsLeaveTheMappingAlone) {
    for (int isotropic : {0, 1}) {
        auto ww = Isotropic();
        const std::string before = Bounds(ww->world) + S(ww->xPixelsPerUnit) + S(ww->origin.x);
        // Zero width, zero height, reversed x bounds, an undefined bound and an infinite one. Both
        // fits must reject them before writing any part of the mapping.
        const s_region bad[] = {s_region(R("3"), R("0"), R("3"), R("1")), s_region(R("0"), R("2"), R("1"), R("2")),
                                s_region(R("5"), R("0"), R("1"), R("1")), s_region(R("undef"), R("0"), R("1"), R("1")),
                                s_region(R("0"), R("-inf"), R("1"), R("1"))};
        for (const s_region& r : bad) {
            ww->FitWorldRectangle(r, isotropic);
            EXPECT_EQ(Bounds(ww->world) + S(ww->xPixelsPerUnit) + S(ww->origin.x), before) << isotropic;
        }
    }
}

TEST_F(WorldWindowMapping, CompassDirections) {
    auto ww = Isotropic();
    const SCReal halfPi(piby2);
    const struct {
        SCReal angle;
        CompassDirection direction;
    } angles[] = {
        {R("0"), East},          {R("1"), NorthEast},       {R("-0.5"), East},   {R("-1"), SouthEast},
        {-halfPi, South},        {R("3.2"), West},          {R("-3.2"), West},   {R("6.2"), SouthEast},
        {R("-2.5"), SouthWest},  {R("undef"), East},        {halfPi, North},
    };
    // An undefined angle falls back to East. The right angles use piby2, because a short decimal
    // would miss them slightly.
    for (auto c : angles) EXPECT_EQ(ww->AngleToCompassDirection(c.angle), c.direction) << S(c.angle);

    // ComputeDirection points from the location back toward the middle of the view, while
    // GetQuadrant names the part it lies in, so the same corner gives opposite answers. A point on
    // both axes counts as NorthEast.
    EXPECT_EQ(ww->ComputeDirection(P("-9", "-4")), NorthEast);
    EXPECT_EQ(ww->GetQuadrant(P("-9", "-4")), SouthWest);
    EXPECT_EQ(ww->ComputeDirection(P("9", "4")), SouthWest);
    EXPECT_EQ(ww->ComputeDirection(P("0", "-4")), North);
    EXPECT_EQ(ww->ComputeDirection(P("0", "4")), South);
    EXPECT_EQ(ww->GetQuadrant(P("0", "0")), NorthEast);
    EXPECT_EQ(ww->GetQuadrant(P("-1", "1")), NorthWest);
    EXPECT_EQ(ww->GetQuadrant(P("1", "-1")), SouthEast);
}

TEST_F(WorldWindowMapping, AnnotationRectangles) {
    auto ww = Isotropic();
    int w = 0, h = 0;
    // The text is measured here because the expected rectangles depend on the font. The halves
    // below use integer division, so an odd width or height has to be rounded the same way in the
    // code under test.
    window->GetTextSize(QDString("AB"), w, h, nullptr);
    ASSERT_GT(w, 0);
    const s_point p = P("0", "0"); // pixel (150, 75)
    const struct {
        CompassDirection d;
        int left, top;
    } cases[] = {
        {North, 150 - w / 2, 75 - 3 - h}, {East, 153, 75 - h / 2},          {South, 150 - w / 2, 78},
        {West, 147 - w, 75 - h / 2},      {NorthWest, 147 - w, 72 - h},     {NorthEast, 153, 72 - h},
        {SouthWest, 147 - w, 78},         {SouthEast, 153, 78},             {Automatic, 150 - w / 2, 78},
    };
    for (const auto& c : cases) {
        // With a gap of 3 around pixel (150, 75), West ends at 147, East starts at 153, North ends
        // at row 72 and South starts at row 78. Automatic is placed like South.
        const QDRect r = ww->AnnotationRectangle(p, QDString("AB"), c.d, 3);
        EXPECT_EQ(KitRect(r.left, r.top, r.right, r.bottom), KitRect(c.left, c.top, c.left + w, c.top + h)) << c.d;
    }
    // A direction outside the handled values gives an empty rectangle at the origin instead of a
    // default side.
    const QDRect none = ww->AnnotationRectangle(p, QDString("AB"), static_cast<CompassDirection>(9), 3);
    EXPECT_EQ(KitRect(none.left, none.top, none.right, none.bottom), KitRect(0, 0, 0, 0));
}

} // namespace
