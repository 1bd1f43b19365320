// Solution curves integrated with adaptive Cash-Karp steps: accuracy
// against closed forms on the default view, the order of two-way curves,
// the interval rules, and the ways a curve ends (evaluation errors, a
// break, positions outside the state vector).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DiffEqTestSupport.h"
#include "apps/diffeq/RKGrapher.h"
#include "apps/graphics/SCWorldWindow.h"
#include "cas/support/NumericFixture.h"
#include "mathedit/windows/SCWindow.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitTestSupport.h"

using namespace diffeqtest;

namespace {

double D(const obcd& v) { return std::stod(S(v)); }

class RungeKutta : public castest::NumericTest {
protected:
    void SetUp() override {
        castest::NumericTest::SetUp();
        wasRunning = IsQuandrelRunning();
        SetQuandrelRunning(1);
        kit = std::make_unique<kittest::Toolkit>();
        // The default view [-7.7, 7.7] x [-4.6, 4.6] at 10 pixels a unit.
        window = new SCWindow(KitRect(0, 0, 154, 92), 0, 0, KitThing::BorderNone);
        kit->pm->Add(window, 0);
        world = std::make_unique<SCWorldWindow>(window, s_region(R("-7.7"), R("-4.6"), R("7.7"), R("4.6")), 0);
        world->FitWorldRectangleAnisotropic(s_region(R("-7.7"), R("-4.6"), R("7.7"), R("4.6")));
    }
    void TearDown() override {
        world.reset();
        kit.reset();
        CalcBusyDispOFF();
        SetQuandrelRunning(wasRunning);
        castest::NumericTest::TearDown();
    }

    double HalfPixel() const { return 0.5 / std::stod(S(world->yPixelsPerUnit)); }

    // A grapher over the given right-hand sides in the given variables.
    static std::unique_ptr<RKGrapher> Grapher(std::initializer_list<const char*> rhs,
                                              std::initializer_list<const char*> vars, int h, int v,
                                              const char* from, const char* to, int direction) {
        auto g = std::make_unique<RKGrapher>();
        int i = 0;
        for (const char* e : rhs) g->equations.SetExpression(i++, QDExpression(e, 0));
        i = 0;
        for (const char* name : vars) {
            QDExpression symbol;
            symbol.SetSymbol(name);
            g->variables.SetExpression(i++, symbol);
        }
        g->hPosition = h;
        g->vPosition = v;
        g->tStart = B(from);
        g->tEnd = B(to);
        g->direction = static_cast<uint32_t>(direction);
        g->domain = SWInterval(R("-7.7"), R("7.7"));
        g->range = SWInterval(R("-4.6"), R("4.6"));
        return g;
    }
    static OBCDArray Start(std::initializer_list<const char*> values) {
        OBCDArray a;
        a.Resize(static_cast<int>(values.size()));
        int i = 0;
        for (const char* v : values) a.SetAt(i++, B(v));
        return a;
    }
    struct Point {
        double x;
        double y;
    };
    static std::vector<Point> Points(const BCDPointArray& a) {
        std::vector<Point> out;
        for (int i = 0; i < a.Count(); ++i) {
            obcd x;
            obcd y;
            a.GetAt(i, x, y);
            out.push_back({D(x), D(y)});
        }
        return out;
    }

    std::unique_ptr<kittest::Toolkit> kit;
    SCWindow* window = nullptr;
    std::unique_ptr<SCWorldWindow> world;
    int wasRunning = 0;
};

} // namespace

// The tolerance is tied to the pixel: every stored point must lie within
// half a pixel of the true solution.
TEST_F(RungeKutta, CurvesStayWithinHalfAPixelOfClosedForms) {
    struct Case {
        const char* name;
        std::unique_ptr<RKGrapher> grapher;
        OBCDArray start;
        double (*exact)(double);
        double end;  // where the last stored point must lie, or NaN when the curve leaves the view
    };
    Case cases[] = {
        {"y'=y", Grapher({"y"}, {"x", "y"}, 0, 1, "0", "2", 1), Start({"0", "1"}),
         [](double t) { return std::exp(t); }, NAN},
        {"y''+y=0", Grapher({"y2", "-y1"}, {"x", "y1", "y2"}, 0, 1, "0", "6.28318530717959", 1),
         Start({"0", "0", "1"}), [](double t) { return std::sin(t); }, 6.28318530717959},
        {"y'=0.1", Grapher({"0.1"}, {"x", "y"}, 0, 1, "0", "5", 0), Start({"0", "0"}),
         [](double t) { return 0.1 * t; }, 5},
    };
    for (Case& c : cases) {
        BCDPointArray points;
        EXPECT_EQ(c.grapher->DrawFlowLine(*world, c.start, points), 0) << c.name;
        const std::vector<Point> p = Points(points);
        ASSERT_GT(p.size(), 10u) << c.name;
        for (const Point& q : p) ASSERT_NEAR(q.y, c.exact(q.x), HalfPixel()) << c.name << " at " << q.x;
        for (size_t i = 1; i < p.size(); ++i) ASSERT_GE(p[i].x, p[i - 1].x) << c.name;
        if (!std::isnan(c.end)) { EXPECT_NEAR(p.back().x, c.end, 1e-12) << c.name << ": the curve reaches its end"; }
        EXPECT_LE(static_cast<int>(p.size()), 3 * 154) << "at most three points a pixel column";
    }
}

TEST_F(RungeKutta, APhasePlaneOrbitClosesWithinAPixel) {
    auto g = Grapher({"y", "-x"}, {"t", "x", "y"}, 1, 2, "0", "6.28318530717959", 1);
    BCDPointArray points;
    EXPECT_EQ(g->DrawFlowLine(*world, Start({"0", "1", "0"}), points), 0);
    const std::vector<Point> p = Points(points);
    ASSERT_GT(p.size(), 20u);
    EXPECT_NEAR(p.back().x, 1, 2 * HalfPixel());
    EXPECT_NEAR(p.back().y, 0, 2 * HalfPixel());
    for (const Point& q : p) ASSERT_NEAR(q.x * q.x + q.y * q.y, 1, 0.02) << "stays on the unit circle";
    EXPECT_NE(kit->At(window->clientRect.left + 77 + 10, window->clientRect.top + 46), 0xFFFF)
        << "the orbit is drawn through (1, 0)";
}

// Both ways from the start: the stored points run from the backward end
// through the start to the forward end, and an interval on one side of t0
// is integrated towards it only.
TEST_F(RungeKutta, DirectionsFollowTheInterval) {
    struct Case {
        const char* from;
        const char* to;
        int direction;
        double first;
        double last;
    };
    const Case cases[] = {
        {"-3", "3", 0, -3, 3},
        {"-3", "3", 1, 0, 3},
        {"-3", "3", 2, 0, -3},
        {"1", "3", 0, 0, 3},   // wholly after t0: forward only
        {"-3", "-1", 0, 0, -3}, // wholly before: backward only
        {"3", "-3", 0, -3, 3},  // given in reverse
    };
    for (const Case& c : cases) {
        auto g = Grapher({"0.2"}, {"x", "y"}, 0, 1, c.from, c.to, c.direction);
        BCDPointArray points;
        EXPECT_EQ(g->DrawFlowLine(*world, Start({"0", "0"}), points), 0);
        const std::vector<Point> p = Points(points);
        ASSERT_GT(p.size(), 2u);
        EXPECT_NEAR(p.front().x, c.first, 1e-12) << c.from << ".." << c.to << " " << c.direction;
        EXPECT_NEAR(p.back().x, c.last, 1e-12) << c.from << ".." << c.to << " " << c.direction;
        bool throughStart = false;
        for (const Point& q : p) throughStart |= q.x == 0 && q.y == 0;
        EXPECT_TRUE(throughStart);
    }
}

TEST_F(RungeKutta, CurvesEndQuietlyOnSoftErrorsAndLoudlyOnABreak) {
    {
        // 1/y is undefined at the start: nothing but the start point is kept.
        auto g = Grapher({"1/y"}, {"x", "y"}, 0, 1, "-3", "3", 0);
        BCDPointArray points;
        EXPECT_EQ(g->DrawFlowLine(*world, Start({"0", "0"}), points), 0);
        ASSERT_GE(points.Count(), 1);
        for (const Point& q : Points(points)) EXPECT_TRUE(q.x == 0 && q.y == 0) << "nothing beyond the start";
    }
    {
        // A break stops the curve and is reported; the forward half is not
        // computed.
        auto g = Grapher({"0.2"}, {"x", "y"}, 0, 1, "-3", "3", 0);
        BCDPointArray points;
        SetQuandrelRunning(0);
        CalcBusyDispON();
        const int answer = g->DrawFlowLine(*world, Start({"0", "0"}), points);
        CalcBusyDispOFF();
        SetQuandrelRunning(1);
        EXPECT_EQ(answer, 1);
        for (const Point& q : Points(points)) EXPECT_LE(q.x, 0);
    }
}

// A position outside the state vector would read past it: such a curve is
// refused and nothing is drawn.
TEST_F(RungeKutta, APlottedPositionBeyondTheStateIsRefused) {
    const std::pair<int, int> positions[] = {{0, 2}, {3, 1}, {-1, 1}};
    for (const auto& pos : positions) {
        auto g = Grapher({"y"}, {"x", "y"}, pos.first, pos.second, "0", "1", 1);
        BCDPointArray points;
        EXPECT_EQ(g->DrawFlowLine(*world, Start({"0", "1"}), points), 0);
        EXPECT_EQ(points.Count(), 0);
        EXPECT_EQ(g->evaluations, 0);
    }
    auto shortStart = Grapher({"y2", "-y1"}, {"x", "y1", "y2"}, 0, 1, "0", "1", 1);
    BCDPointArray points;
    EXPECT_EQ(shortStart->DrawFlowLine(*world, Start({"0", "1"}), points), 0);
    EXPECT_EQ(points.Count(), 0);
}
