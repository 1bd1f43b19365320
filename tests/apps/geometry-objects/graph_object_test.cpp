// Function graphs as drawing objects: the curve is walked once into the
// segment cache and replayed while the view stays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CurveTestSupport.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/geometry-objects/GPointPlot.h"
#include "apps/graphics/GraphKinds.h"
#include "apps/graphics/SCFunction.h"

using namespace geomtest;
using namespace curvetest;
using planetest::P;

namespace {

// y = x²/4, counting its evaluations.
class CountedParabola : public SCFunction {
public:
    explicit CountedParabola(int* calls) : m_calls(calls) {}
    SCReal operator()(SCReal x) override {
        ++*m_calls;
        return x * x / R("4");
    }
    using SCFunction::operator();
    SCFunction* clone() override { return new CountedParabola(m_calls); }

private:
    int* m_calls;
};

SCGObject Parabola(int* calls) {
    auto* g = new SimpleGraph(new CountedParabola(calls));
    g->domain = SWInterval(R("-10"), R("10"));
    return SCGObject(new gfunction(g));
}

// The pixels of the drawing window's client area.
std::vector<uint16_t> Client(Canvas& canvas) {
    const KitRect& c = canvas.window->clientRect;
    std::vector<uint16_t> out;
    for (int y = c.top; y <= c.bottom; ++y)
        for (int x = c.left; x <= c.right; ++x) out.push_back(canvas.At(x, y));
    return out;
}

} // namespace

TEST(GraphObject, DrawnOnceThenReplayedFromItsCacheWhileTheViewStays) {
    int calls = 0;
    SCGObject h = Parabola(&calls);
    auto* f = static_cast<gfunction*>(as_gobject(h));
    f->line_color = 0x001F;
    Canvas canvas;
    const int first = canvas.InkOf([&](SCWorldWindow* w) { f->draw(w); });
    EXPECT_GT(first, 0);
    EXPECT_GT(calls, 0);
    const std::vector<uint16_t> drawn = Client(canvas);
    // The curve passes the origin and (2, 1).
    for (const char* x : {"0", "2"}) {
        const QDPoint p = canvas.Screen(x, x[0] == '0' ? "0" : "1");
        EXPECT_GT(canvas.Ink(p.x - 1, p.y - 1, p.x + 1, p.y + 1), 0) << x;
    }

    struct Step {
        const char* name;
        std::function<void()> change;
        bool walks;
    };
    const Step steps[] = {
        {"same view", [] {}, false},
        {"reset", [&] { f->reset_cache(); }, true},
        {"trace recording", [&] { f->cache_suspended = true; }, true},
        {"recording over", [&] { f->cache_suspended = false; }, false},
        {"same view again", [] {}, false},
    };
    for (const Step& s : steps) {
        s.change();
        calls = 0;
        EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) { f->draw(w); }), first) << s.name;
        EXPECT_EQ(calls > 0, s.walks) << s.name;
        EXPECT_EQ(Client(canvas), drawn) << s.name;
    }

    // A panned view walks the curve again.
    SCWorldWindow panned(canvas.window, s_region(R("-8"), R("-10"), R("12"), R("10")), 1);
    calls = 0;
    canvas.Pass([&] { f->draw(&panned); });
    EXPECT_GT(calls, 0);
}

TEST(GraphObject, PicksAndHighlights) {
    int calls = 0;
    SCGObject h = Parabola(&calls);
    auto* f = static_cast<gfunction*>(as_gobject(h));
    Canvas canvas;
    canvas.InkOf([&](SCWorldWindow* w) { f->draw(w); });
    const QDPoint on = canvas.Screen("2", "1");
    const QDPoint off = canvas.Screen("2", "4");
    QDRect near_curve(static_cast<short>(on.x - 2), static_cast<short>(on.y - 2), static_cast<short>(on.x + 2),
                      static_cast<short>(on.y + 2));
    QDRect away(static_cast<short>(off.x - 2), static_cast<short>(off.y - 2), static_cast<short>(off.x + 2),
                static_cast<short>(off.y + 2));
    EXPECT_TRUE(f->intersects_region(s_region(), near_curve));
    EXPECT_FALSE(f->intersects_region(s_region(), away));
    EXPECT_TRUE(f->intersects_region(s_region(P("1.9", "0.9"), P("2.1", "1.1")), QDRect()));
    EXPECT_FALSE(f->intersects_region(s_region(P("1.9", "3.9"), P("2.1", "4.1")), QDRect()));

    // Without a usable cache, handles along the parameter interval.
    f->reset_cache();
    SCGObject fresh = Parabola(&calls);
    const int handles = canvas.InkOf([&](SCWorldWindow* w) { as_gobject(fresh)->highlight(w, true); });
    EXPECT_GT(handles, 0);
    // Hidden: not drawn.
    f->set_visible(false);
    EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) { f->draw(w); }), 0);
}

TEST(PointPlot, ResizeKeepsAFullerPlotAndPrintsItsRows) {
    struct Case {
        int points, resize_to;
        int after;
    };
    for (const Case& c : {Case{7, 5, 7}, Case{7, 7, 7}, Case{7, 10, 0}, Case{0, 3, 0}}) {
        gpointplot plot(8);
        for (int i = 0; i < c.points; ++i) plot.add_point(R(std::to_string(i).c_str()), R("1"));
        plot.resize(c.resize_to);
        EXPECT_EQ(plot.point_count(), c.after) << c.points << "->" << c.resize_to;
        // The room is what was asked for when it was emptied.
        for (int i = 0; i < 12; ++i) plot.add_point(R("0"), R("0"));
        EXPECT_EQ(plot.point_count(), c.after == 0 ? c.resize_to : 8) << c.points << "->" << c.resize_to;
    }

    // Three x values, two y values: two rows, 4 significant digits.
    gpointplot plot(4);
    plot.xs().AddDataPoint(R("1"));
    plot.xs().AddDataPoint(R("2.123456"));
    plot.xs().AddDataPoint(R("3"));
    plot.ys().AddDataPoint(R("-0.5"));
    plot.ys().AddDataPoint(R("40000"));
    EXPECT_EQ(std::string(plot.AsString().Text()), "[[1,-0.5],[2.123,40000]]");
    EXPECT_EQ(std::string(gpointplot(3).AsString().Text()), "");

    // Stored and read back with the same values and count.
    constraint_engine e;
    auto* stored = new gpointplot(5);
    stored->add_point(R("1.5"), R("2"));
    stored->add_point(R("-3"), R("4E-3"));
    e.add(stored);
    ExpectEngineRoundTrip(e);
}
