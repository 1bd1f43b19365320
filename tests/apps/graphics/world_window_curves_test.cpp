// End to end: curves typed as CAS expressions, drawn into a world window
// over the frame buffer and read back pixel by pixel.
#include "NumericTestSupport.h"
#include "WorldWindowFixture.h"

#include <cmath>
#include <memory>

#include "apps/graphics/CASExpressionFunction.h"
#include "apps/graphics/GraphKinds.h"
#include "cas/support/NumericFixture.h"
#include "system/GeometrySetupFlags.h"

using namespace planetest;

namespace {

class WorldWindowCurves : public castest::NumericTest, public WorldWindowFixture {
protected:
    // The old running state and geometry flag 3 are read before they are overwritten, because both
    // outlive the fixture. The expected values below need radians: the tangent's poles are looked
    // for at odd multiples of pi/2.
    void SetUp() override {
        castest::NumericTest::SetUp();
        m_wasRunning = IsQuandrelRunning();
        SetQuandrelRunning(1);
        m_savedGraphAngle = GetGeometrySETUP_FLAG(3);
        SetGeometrySETUP_FLAG(3, 1);
    }
    // Undoes SetUp in reverse order, with the base class last, so the settings go back before the
    // numeric set-up is taken down.
    void TearDown() override {
        SetGeometrySETUP_FLAG(3, m_savedGraphAngle);
        CalcBusyDispOFF();
        SetQuandrelRunning(m_wasRunning);
        castest::NumericTest::TearDown();
    }
    static SCFunction* Cas(const char* text, const char* var = "x") {
        return new CASExpressionFunction(QDExpression(text, 0), QDExpression(var, 0), true, false);
    }
    // [-10, 10]² over the whole client area: 15 pixels a unit across, 7.5 up.
    std::unique_ptr<SCWorldWindow> Square() {
        return std::make_unique<SCWorldWindow>(window, s_region(R("-10"), R("-10"), R("10"), R("10")), 0);
    }
    int Row(SCWorldWindow& w, double y) { return w.WorldToScreen(s_point(R("0"), R(std::to_string(y).c_str()))).y; }
    // No lit pixel in the column between the rows of world heights -h and h.
    bool OpenColumn(SCWorldWindow& w, int column, double h) {
        // Pixel rows grow downward, so height h gives the smaller row. With h = 4 in Square() the
        // scan runs from row 45 to 105, around the axis at 75. A negative h would scan nothing and
        // return true.
        for (int y = Row(w, h); y <= Row(w, -h); ++y)
            if (Lit(column, y)) return false;
        return true;
    }

private:
    int m_wasRunning = 0;
    int m_savedGraphAngle = 0;
};

TEST_F(WorldWindowCurves, SineLightsEveryColumnNearItsImage) {
    auto w = Square();
    SimpleGraph sine(Cas("sin(x)"));
    Pass([&] { sine.DrawGraphNoAdornments(*w); });
    const KitRect& c = window->clientRect;
    int columns = 0;
    for (int x = c.left; x <= c.right; ++x) {
        const s_point p = w->ScreenToWorld(KitPoint(static_cast<short>(x), static_cast<short>(c.top)));
        if (p.x < R("-10") || p.x > R("10")) continue;
        const int expected = w->WorldToScreen(s_point(p.x, sin(p.x))).y;
        // The sine's slope is at most 1, which is 7.5 rows per 15 columns, or half a row per
        // column. One row either way therefore covers the rounding.
        EXPECT_TRUE(Lit(x, expected) || Lit(x, expected - 1) || Lit(x, expected + 1)) << x;
        ++columns;
    }
    // Columns that map outside [-10, 10] are skipped above, so this count keeps the loop from
    // passing with few columns checked.
    EXPECT_GT(columns, 290);
}

TEST_F(WorldWindowCurves, PolesAreNeverBridged) {
    auto w = Square();
    SimpleGraph inverse(Cas("1/x"));
    Pass([&] { inverse.DrawGraphNoAdornments(*w); });
    const int zero = w->WorldToScreen(P("0", "0")).x;
    // 1/x is within 4 of the axis only where |x| is at least 0.25, 3.75 pixels from the pole, so
    // ink here would mean joined branches. The two lit points below show that both branches were
    // drawn.
    EXPECT_TRUE(OpenColumn(*w, zero, 4));
    EXPECT_TRUE(Lit(w->WorldToScreen(P("1", "1")).x, w->WorldToScreen(P("1", "1")).y));
    EXPECT_TRUE(Lit(w->WorldToScreen(P("-2", "-0.5")).x, w->WorldToScreen(P("-2", "-0.5")).y));

    WorldWindowFixture paper;
    SCWorldWindow w2(paper.window, s_region(R("-10"), R("-10"), R("10"), R("10")), 0);
    SimpleGraph tangent(Cas("tan(x)"));
    paper.Pass([&] { tangent.DrawGraphNoAdornments(w2); });
    // These six poles run from -7.85 to 7.85; the next pair, near 11, lies outside the view.
    // OpenColumn reads this test's own pixels, so the scan is written out for paper.
    for (int k = -3; k <= 2; ++k) {
        const double pole = (k + 0.5) * M_PI;
        const int column = w2.WorldToScreen(s_point(R(std::to_string(pole).c_str()), R("0"))).x;
        for (int y = w2.WorldToScreen(P("0", "4")).y; y <= w2.WorldToScreen(P("0", "-4")).y; ++y)
            EXPECT_FALSE(paper.Lit(column, y)) << "pole " << pole << " row " << y;
    }
}

TEST_F(WorldWindowCurves, ParametricCircleKeepsItsRadius) {
    auto w = Isotropic();
    w->fineCurveSteps = 1;
    ParametricGraph circle(Cas("3*cos(t)", "t"), Cas("3*sin(t)", "t"), SWInterval(R("0"), SCReal(real_2pi)));
    Pass([&] { circle.DrawGraphNoAdornments(*w); });
    const QDPoint o = w->WorldToScreen(P("0", "0"));
    const KitRect& c = window->clientRect;
    int lit = 0;
    for (int y = c.top; y <= c.bottom; ++y)
        for (int x = c.left; x <= c.right; ++x)
            if (Lit(x, y)) {
                ++lit;
                // Radius 3 at 15 pixels a unit is 45 pixels. Scanning the whole client area also
                // catches stray strokes away from the circle.
                EXPECT_NEAR(std::hypot(x - o.x, y - o.y), 45.0, 1.5) << x << "," << y;
            }
    EXPECT_GT(lit, 250);
}

TEST_F(WorldWindowCurves, AxesCrossAtTheOriginWithTicksAtFive) {
    auto w = Square();
    SimpleGraph sine(Cas("sin(x)"));
    Pass([&] { sine.DrawGraph(*w); });
    const QDPoint o = w->WorldToScreen(P("0", "0"));
    EXPECT_TRUE(Lit(o.x, o.y));
    // Sine stays within 1 of the axis, so ink at heights 8 and -8 must come from the vertical
    // axis. At x = 8 the curve is about 7 rows off the horizontal one.
    EXPECT_TRUE(Lit(o.x, Row(*w, 8)) && Lit(o.x, Row(*w, -8)));
    EXPECT_TRUE(Lit(w->WorldToScreen(P("8", "0")).x, o.y) && Lit(w->WorldToScreen(P("-8", "0")).x, o.y));
    for (const char* v : {"5", "-5"}) {
        const QDPoint y = w->WorldToScreen(P("0", v));
        // The probes sit 3 pixels left of the vertical axis and 3 below the horizontal one, clear
        // of both the axis and the curve.
        EXPECT_TRUE(Lit(y.x - 3, y.y)) << v;
        const QDPoint x = w->WorldToScreen(P(v, "0"));
        EXPECT_TRUE(Lit(x.x, x.y + 3)) << v;
    }
    const QDPoint between = w->WorldToScreen(P("0", "7.5"));
    EXPECT_FALSE(Lit(between.x - 3, between.y));
}

} // namespace
