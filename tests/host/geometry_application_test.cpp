// Geometry end to end: the whole program offscreen, Geometry opened from
// the launcher with the pen, Point, Line Segment and Circle picked from the
// Draw menu, a point tapped, a segment and a circle drawn as a tap and a
// press-drag-release on the view, and the figures read off the LCD; the
// point undone and redone from the Edit menu; a
// point tapped onto the segment lies on it; the sideways display is refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTimer>

#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-objects/Animation.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/SCWorldWindow.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelWindow.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitStatusBar.h"

namespace geometry_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// What the test reads of the calculator while it is parked.
struct Drawing {
    bool shown = false;
    int mode = 0;
    int points = 0;
    int segments = 0;
    int circles = 0;
    KitRect view;
    // The screen places of the last point and of the last segment's ends.
    KitPoint point;
    KitPoint from, to;
    // The last circle's centre and its radius in pixels.
    KitPoint centre;
    int radius = 0;
    std::string names;
    // Points tied to a segment beyond the segments' own ends.
    int onSegments = 0;
};

KitPoint Screen(GeomWindow* v, const s_point& p) {
    const QDPoint s = v->worldWindow->WorldToScreen(p);
    return KitPoint(static_cast<short>(s.x), static_cast<short>(s.y));
}

Drawing Read() {
    Drawing d;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return d;
    auto* w = FindThing<GeometryModuleWindow>();
    if (!w || !w->IsVisible() || !w->View() || !w->Document()) return d;
    d.shown = true;
    GeomWindow* v = w->View();
    d.view = v->clientRect;
    d.mode = v->mode ? v->mode->Id() : 0;
    for (gobject* o : w->Document()->engine.display_list.live()) {
        if (o->type() == gtype::kPoint) {
            ++d.points;
            d.point = Screen(v, o->as_point());
            d.names += o->get_name().Text();
            for (edge* e : o->adjacent_edges_now())
                if (e->type() == gtype::kIncidence && e->second && e->second->type() == gtype::kSegment &&
                    !e->second->requires_incidence_with(static_cast<gpoint*>(o)))
                    ++d.onSegments;
        } else if (o->type() == gtype::kSegment) {
            ++d.segments;
            auto* s = static_cast<gsegment*>(o);
            d.from = Screen(v, s->p1()->as_point());
            d.to = Screen(v, s->p2()->as_point());
        } else if (o->type() == gtype::kCircle) {
            ++d.circles;
            d.centre = Screen(v, static_cast<gcircle*>(o)->center());
            d.radius = Screen(v, s_point(o->as_circle().cx + o->radius(), o->as_circle().cy)).x - d.centre.x;
        }
    }
    return d;
}

bool Black(const QImage& lcd, KitPoint p) { return Rgb16(lcd, p.x, p.y) == 0x0000; }

// In the fixed and the resizable window mode (0, 1); geometry does not run
// on the sideways display (see the last test).
class GeometryApplication : public host_test::OffscreenProgram, public ::testing::WithParamInterface<int> {
protected:
    void Open() {
        {
            // Written when it goes.
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
            stored = GetParam();
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("GEOMETRY", 7, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().shown; }));
    }
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre(text, &p); })) << text;
        tap(p);
    }
    // Taps the text once it shows; false when it does not within the time.
    bool TryPick(const char* text) {
        KitPoint p;
        if (!WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre(text, &p); }, 10000)) return false;
        tap(p);
        return true;
    }
    void Tool(const char* item, int mode) {
        // A page that lays itself out again just after it opened (the
        // resizable page settling its size) closes a menu opened or tapped
        // meanwhile, the submenu too: the menu is then opened again.
        bool chosen = false;
        for (int attempt = 0; attempt < 3 && !chosen; ++attempt) {
            if (!TryPick("Draw") || !TryPick("Basic Object") || !TryPick(item)) continue;
            chosen = WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().mode == mode; }, 10000);
        }
        ASSERT_TRUE(chosen) << item;
    }
    // A press at from, moves in steps, and the release at to.
    void Drag(KitPoint from, KitPoint to) {
        ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
        auto scene = [&](KitPoint p) { return scenePoint(p); };
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
        QMouseEvent press(QEvent::MouseButtonPress, scene(from), scene(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        for (int i = 1; i <= 4; ++i) {
            const KitPoint p(static_cast<short>(from.x + (to.x - from.x) * i / 4),
                             static_cast<short>(from.y + (to.y - from.y) * i / 4));
            ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
            QMouseEvent move(QEvent::MouseMove, scene(p), scene(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &move);
        }
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
        QMouseEvent release(QEvent::MouseButtonRelease, scene(to), scene(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
    }
    // A place in the view a fraction of its width and height in.
    static KitPoint At(const Drawing& d, int xPercent, int yPercent) {
        return KitPoint(static_cast<short>(d.view.left + (d.view.right - d.view.left) * xPercent / 100),
                        static_cast<short>(d.view.top + (d.view.bottom - d.view.top) * yPercent / 100));
    }
};

TEST_P(GeometryApplication, APointTappedInShowsItsDot) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Tool("Point", GeometryModuleWindow::CmdPoint));
    const KitPoint where = At(Read(), 30, 30);
    tap(where);
    Drawing d;
    ASSERT_TRUE(WaitWithEvents([&] {
        d = Read();
        return host_test::OffscreenProgram::settled() && d.points == 1 && Black(lcd(), d.point);
    })) << d.points;
    EXPECT_EQ(d.names, "A");
    // The point lands within a pixel of the tap (its position is cleaned to
    // half a pixel); its dot has a radius of 2.
    EXPECT_LE(std::abs(d.point.x - where.x), 1);
    EXPECT_LE(std::abs(d.point.y - where.y), 1);
    const QImage shot = lcd();
    EXPECT_TRUE(Black(shot, KitPoint(d.point.x + 1, d.point.y)));
    EXPECT_FALSE(Black(shot, KitPoint(d.point.x + 5, d.point.y + 5)));

    // Edit > Undo/Redo takes the point back, and again brings it back.
    const KitPoint dot = d.point;
    for (int points : {0, 1}) {
        ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
        ASSERT_NO_FATAL_FAILURE(Pick("Undo/Redo"));
        ASSERT_TRUE(WaitWithEvents([&] {
            d = Read();
            return host_test::OffscreenProgram::settled() && d.points == points && Black(lcd(), dot) == (points == 1);
        })) << points;
    }
}

TEST_P(GeometryApplication, ASegmentIsATapThenADrag) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Tool("Line Segment", GeometryModuleWindow::CmdSegment));
    const Drawing before = Read();
    const KitPoint a = At(before, 20, 25), b = At(before, 75, 60);
    tap(a);
    ASSERT_NO_FATAL_FAILURE(Drag(a, b));
    Drawing d;
    ASSERT_TRUE(WaitWithEvents([&] {
        d = Read();
        return host_test::OffscreenProgram::settled() && d.segments == 1;
    })) << d.points << " " << d.segments;
    EXPECT_EQ(d.points, 2);
    EXPECT_EQ(d.names, "AB");
    const KitPoint middle(static_cast<short>((d.from.x + d.to.x) / 2), static_cast<short>((d.from.y + d.to.y) / 2));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Black(lcd(), middle); }));
    // Both ends carry their dots; off the segment the view stays clear.
    const QImage shot = lcd();
    EXPECT_TRUE(Black(shot, d.from));
    EXPECT_TRUE(Black(shot, d.to));
    EXPECT_FALSE(Black(shot, KitPoint(middle.x, static_cast<short>(middle.y - 12))));

    // A point tapped a pixel off the segment lands on it.
    ASSERT_NO_FATAL_FAILURE(Tool("Point", GeometryModuleWindow::CmdPoint));
    tap(KitPoint(middle.x, static_cast<short>(middle.y + 1)));
    ASSERT_TRUE(WaitWithEvents([&] {
        d = Read();
        return host_test::OffscreenProgram::settled() && d.points == 3;
    }));
    EXPECT_EQ(d.names, "ABC");
    EXPECT_EQ(d.onSegments, 1);
}

// Geometry does not turn: asking for the sideways display while it is shown
// warns, and the drawing stays upright with its tool.
TEST_P(GeometryApplication, TheSidewaysDisplayIsRefusedWhileItIsShown) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Tool("Point", GeometryModuleWindow::CmdPoint));
    QStringList warnings;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            warnings << box->text();
            box->accept();
        }
    });
    closer.start(5);
    QuandrelWindow* shell = Singleton<QuandrelWindow>::Instance();
    EXPECT_FALSE(shell->OnLandscapeView());
    closer.stop();
    EXPECT_EQ(warnings, QStringList{"This function is not supported in the Landscape Mode."});
    EXPECT_EQ(shell->Mode(), GetParam());
    EXPECT_EQ(shell->kit_virtual_xsize(), 320);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().mode == GeometryModuleWindow::CmdPoint; }));
    // The tool still places points.
    const KitPoint where = At(Read(), 50, 50);
    tap(where);
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().points == 1; }));
}

TEST_P(GeometryApplication, ACircleIsItsCentreTappedThenADragToItsRadius) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Tool("Circle", GeometryModuleWindow::CmdCircle));
    const Drawing before = Read();
    const KitPoint centre = At(before, 45, 50), edge = At(before, 65, 50);
    tap(centre);
    ASSERT_NO_FATAL_FAILURE(Drag(centre, edge));
    Drawing d;
    ASSERT_TRUE(WaitWithEvents([&] {
        d = Read();
        return host_test::OffscreenProgram::settled() && d.circles == 1;
    })) << d.points << " " << d.circles;
    EXPECT_EQ(d.points, 2);
    EXPECT_EQ(d.names, "AB");
    EXPECT_LE(std::abs(d.centre.x - centre.x), 1);
    EXPECT_LE(std::abs(d.radius - (edge.x - centre.x)), 1);
    // The outline passes above and below the centre; inside it the view
    // stays clear, and the tool is ready for the next circle.
    const KitPoint top(d.centre.x, static_cast<short>(d.centre.y - d.radius));
    const KitPoint bottom(d.centre.x, static_cast<short>(d.centre.y + d.radius));
    auto near_black = [](const QImage& shot, KitPoint p) {
        for (int dy = -1; dy <= 1; ++dy)
            if (Black(shot, KitPoint(p.x, static_cast<short>(p.y + dy)))) return true;
        return false;
    };
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && near_black(lcd(), top); }));
    const QImage shot = lcd();
    EXPECT_TRUE(near_black(shot, bottom));
    EXPECT_FALSE(Black(shot, KitPoint(static_cast<short>(d.centre.x + d.radius / 2), static_cast<short>(d.centre.y - d.radius / 2))));
    EXPECT_EQ(Read().mode, GeometryModuleWindow::CmdCircle);
}

// Status field 1 of the geometry window as the LCD shows it.
bool StatusShows(const QImage& shot, const char* text) {
    KitRect area;
    KitFont* font = nullptr;
    {
        CalculatorParkScope park;
        if (!park.Parked() || !KitThing::Presentation()) return false;
        auto* w = FindThing<GeometryModuleWindow>();
        KitPrompt* field = w && w->statusBar ? w->statusBar->GetPrompt(1) : nullptr;
        if (!field || !field->IsVisible()) return false;
        area = field->fullRect;
        font = field->GetFont();
    }
    return LcdShowsText(shot, area, text, font);
}

TEST_P(GeometryApplication, ThePointToolSaysWhatItSnapsToAndZoomsAndUndoesOnTheLcd) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Tool("Point", GeometryModuleWindow::CmdPoint));
    tap(At(Read(), 35, 35));
    Drawing d;
    ASSERT_TRUE(WaitWithEvents([&] {
        d = Read();
        return host_test::OffscreenProgram::settled() && d.points == 1 && Black(lcd(), d.point);
    }));
    // The pen pressed on A: the status bar says where a point goes.
    const QPointF at = scenePoint(d.point);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && StatusShows(lcd(), "Snap to Point A"); }));
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
    // The tap on A made no second point.
    ASSERT_TRUE(WaitWithEvents([&] {
        d = Read();
        return settled() && d.shown;
    }));
    EXPECT_EQ(d.points, 1);

    // View > Zoom In: A moves away from the view's centre on the LCD.
    const KitPoint before = d.point;
    ASSERT_NO_FATAL_FAILURE(Pick("View"));
    ASSERT_NO_FATAL_FAILURE(Pick("Zoom In"));
    ASSERT_TRUE(WaitWithEvents([&] {
        d = Read();
        return host_test::OffscreenProgram::settled() && d.point.x < before.x - 10 && Black(lcd(), d.point) &&
               !Black(lcd(), before);
    })) << d.point.x << " " << before.x;

    // A second point, taken back by Edit > Undo/Redo; A stays where the
    // zoom put it.
    const KitPoint zoomed = d.point;
    ASSERT_NO_FATAL_FAILURE(Tool("Point", GeometryModuleWindow::CmdPoint));
    tap(At(Read(), 70, 70));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().points == 2; }));
    const KitPoint second = Read().point;
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Undo/Redo"));
    ASSERT_TRUE(WaitWithEvents([&] {
        d = Read();
        return host_test::OffscreenProgram::settled() && d.points == 1 && !Black(lcd(), second) && Black(lcd(), zoomed);
    }));
}

INSTANTIATE_TEST_SUITE_P(FixedResizable, GeometryApplication, ::testing::Values(0, 1));

// What the pen, the menus and the animation leave in the drawing: every
// point's screen place, the lines, and whether the animation runs.
struct Figures {
    std::vector<KitPoint> points;
    int lines = 0;
    int circles = 0;
    bool animating = false;
    int animated = 0;
    int mode = 0;
};

Figures ReadFigures() {
    Figures f;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return f;
    auto* w = FindThing<GeometryModuleWindow>();
    if (!w || !w->View() || !w->Document()) return f;
    GeomWindow* v = w->View();
    f.mode = v->mode ? v->mode->Id() : 0;
    for (gobject* o : w->Document()->engine.display_list.live()) {
        if (o->type() == gtype::kPoint) f.points.push_back(Screen(v, o->as_point()));
        f.lines += o->type() == gtype::kLine;
        f.circles += o->type() == gtype::kCircle;
    }
    f.animating = w->animationRunning;
    f.animated = static_cast<int>(w->Document()->anim.animated().size());
    return f;
}

bool InkNear(const QImage& shot, KitPoint p) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Black(shot, KitPoint(static_cast<short>(p.x + dx), static_cast<short>(p.y + dy)))) return true;
    return false;
}

// The road end to end, in the fixed window: a circle and a line
// through it drawn with the pen, both picked with the Select tool, Construct
// > Intersection giving their two meeting points, and a point on the circle
// animated once along it; each step read off the LCD.
class GeometryEndToEnd : public GeometryApplication {
protected:
    void Menu(std::initializer_list<const char*> path) {
        for (const char* item : path) ASSERT_NO_FATAL_FAILURE(Pick(item));
    }
    void SelectTool() {
        ASSERT_NO_FATAL_FAILURE(Menu({"View", "Select"}));
        ASSERT_TRUE(WaitWithEvents(
            [] { return host_test::OffscreenProgram::settled() && ReadFigures().mode == GeometryModuleWindow::CmdSelect; }));
    }
    void TapAndSettle(KitPoint p) {
        tap(p);
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
    }
};

TEST_P(GeometryEndToEnd, ACircleAndALineMeetAndAPointRunsRoundTheCircle) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Tool("Circle", GeometryModuleWindow::CmdCircle));
    const Drawing before = Read();
    const KitPoint centre = At(before, 45, 55), rim = At(before, 65, 55);
    tap(centre);
    ASSERT_NO_FATAL_FAILURE(Drag(centre, rim));
    Drawing d;
    ASSERT_TRUE(WaitWithEvents([&] {
        d = Read();
        return host_test::OffscreenProgram::settled() && d.circles == 1;
    }));
    const int r = d.radius;
    const KitPoint top(d.centre.x, static_cast<short>(d.centre.y - r));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && InkNear(lcd(), top); }));

    // An infinite line half a radius above the centre, from beyond the
    // circle on one side to beyond it on the other.
    ASSERT_NO_FATAL_FAILURE(Tool("Infinite Line", GeometryModuleWindow::CmdLine));
    const short y = static_cast<short>(d.centre.y - r / 2);
    const KitPoint a(static_cast<short>(d.centre.x - r - 30), y), b(static_cast<short>(d.centre.x + r + 30), y);
    tap(a);
    ASSERT_NO_FATAL_FAILURE(Drag(a, b));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadFigures().lines == 1; }));
    // The line runs on past its points, across the view.
    const KitPoint beyond(static_cast<short>(b.x + 15), y);
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && InkNear(lcd(), beyond); }));

    // Both picked with the pen, then Construct > Intersection.
    ASSERT_NO_FATAL_FAILURE(SelectTool());
    ASSERT_NO_FATAL_FAILURE(TapAndSettle(beyond));
    ASSERT_NO_FATAL_FAILURE(TapAndSettle(KitPoint(static_cast<short>(d.centre.x - r), d.centre.y)));
    ASSERT_NO_FATAL_FAILURE(Menu({"Draw", "Construct", "Intersection"}));
    Figures f;
    ASSERT_TRUE(WaitWithEvents([&] {
        f = ReadFigures();
        return host_test::OffscreenProgram::settled() && f.points.size() == 6;
    })) << f.points.size();
    // The meeting points lie on the line, r * sqrt(3) / 2 either side of
    // the centre, and show on the LCD.
    const int half = static_cast<int>(r * 0.866);
    for (KitPoint p : {f.points[4], f.points[5]}) {
        EXPECT_LE(std::abs(p.y - y), 1);
        EXPECT_LE(std::abs(std::abs(p.x - d.centre.x) - half), 2) << p.x;
    }
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && InkNear(lcd(), f.points[4]) && InkNear(lcd(), f.points[5]);
    }));

    // A point tapped onto the bottom of the circle, picked with the circle,
    // animated once: it leaves its place on the LCD and comes back.
    ASSERT_NO_FATAL_FAILURE(Tool("Point", GeometryModuleWindow::CmdPoint));
    const KitPoint bottom(d.centre.x, static_cast<short>(d.centre.y + r));
    tap(bottom);
    ASSERT_TRUE(WaitWithEvents([&] {
        f = ReadFigures();
        return host_test::OffscreenProgram::settled() && f.points.size() == 7;
    }));
    const KitPoint start = f.points[6];
    ASSERT_NO_FATAL_FAILURE(SelectTool());
    // Empty space first: only the point and the circle are picked.
    ASSERT_NO_FATAL_FAILURE(TapAndSettle(At(before, 10, 90)));
    ASSERT_NO_FATAL_FAILURE(TapAndSettle(start));
    ASSERT_NO_FATAL_FAILURE(TapAndSettle(KitPoint(static_cast<short>(d.centre.x - r), d.centre.y)));
    ASSERT_NO_FATAL_FAILURE(Menu({"Edit", "Animate", "Add Animation"}));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadFigures().animated == 1; }));
    ASSERT_NO_FATAL_FAILURE(Menu({"Edit", "Animate", "Go (once)"}));
    KitPoint moved;
    ASSERT_TRUE(WaitWithEvents([&] {
        f = ReadFigures();
        if (f.points.size() != 7 || !f.animating) return false;
        moved = f.points[6];
        return (std::abs(moved.x - start.x) > 10 || std::abs(moved.y - start.y) > 10) && InkNear(lcd(), moved);
    })) << "the point runs";
    ASSERT_TRUE(WaitWithEvents([&] {
        f = ReadFigures();
        return host_test::OffscreenProgram::settled() && !f.animating && f.points.size() == 7 &&
               std::abs(f.points[6].x - start.x) <= 1 && std::abs(f.points[6].y - start.y) <= 1 &&
               InkNear(lcd(), start);
    }, 30000)) << "a single run ends with the point back at its start";
}

INSTANTIATE_TEST_SUITE_P(Fixed, GeometryEndToEnd, ::testing::Values(0));

} // namespace geometry_application_test
