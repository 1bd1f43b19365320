// Conics as a user sees it: a conic typed at the desktop's keyboard and
// stored with EXE, drawn by the editor's draw button, and the graph's
// menus and keys; what the tests check is read off the LCD (the found
// points' labels, the axes' labels, the trace's values) against values
// the tests work out themselves.
#include <gtest/gtest.h>

#include <QImage>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/conics3d/ConicsEditorWindow.h"
#include "apps/conics3d/ConicsGraphWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/shared/dialogs/InputDialog.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextThing.h"

namespace conics_screen_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

constexpr double kPi = 3.14159265358979323846;

// What the graph window shows while the calculator is parked: the plot's
// place on the LCD, the conic drawn, the trace's or solve's values with
// whether each stands whole on the LCD, and the found points' and the
// pointer's coordinate labels.
struct GraphView {
    bool drawn = false;
    bool fullHeight = false;
    int conicType = 0;
    int mode = -1;
    KitRect plot{0, 0, -1, -1};
    struct Value {
        std::string label, value;
        bool whole = false;
    };
    std::vector<Value> values;
    const Value* value(const char* label) const {
        for (const Value& v : values)
            if (v.label == label) return &v;
        return nullptr;
    }
};

GraphView ReadGraph(const QImage& shown) {
    GraphView v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    auto* graph = FindThing<ConicsGraphWindow>();
    if (!graph || !graph->IsVisible() || !graph->bitmapWindow) return v;
    v.drawn = graph->lastCommand == 3098 && graph->drawEngine->count > 0;
    v.fullHeight = graph->fullHeight != 0;
    v.conicType = graph->SelectedConicType();
    v.mode = graph->penMode;
    v.plot = graph->bitmapWindow->fullRect;
    Walk(graph->bitmapWindow, [&](KitThing* t) {
        auto* f = dynamic_cast<OBCDPrompt*>(t);
        if (!f || !f->IsVisible() || !f->text || !f->HasValue()) return false;
        GraphView::Value value{f->text, f->DrawnValueText().Text()};
        value.whole = LcdShowsText(shown, f->fullRect, value.label.c_str(), f->font) &&
                      LcdShowsText(shown, f->fullRect, value.value.c_str(), KitTextThing::GetDefaultFont(24));
        v.values.push_back(value);
        return false;
    });
    return v;
}

// A shown value is right when it is the exact value rounded to the digits
// shown: it lies within half a unit of its last digit. (Drawn over the
// graph, a curve may run through it: whole on the LCD is asked apart.)
::testing::AssertionResult DrawsValue(const GraphView& v, const char* label, double exact) {
    const GraphView::Value* shown = v.value(label);
    if (!shown) return ::testing::AssertionFailure() << "no " << label << " shown";
    const std::string& text = shown->value;
    const size_t point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    const double half = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
    if (std::fabs(std::atof(text.c_str()) - exact) > half)
        return ::testing::AssertionFailure() << label << text << " is not " << exact << " rounded";
    return ::testing::AssertionSuccess();
}

// The same, the value standing whole on the LCD.
::testing::AssertionResult ShowsValue(const GraphView& v, const char* label, double exact) {
    const GraphView::Value* shown = v.value(label);
    if (shown && !shown->whole) return ::testing::AssertionFailure() << label << shown->value << " is not whole on the LCD";
    return DrawsValue(v, label, exact);
}

// A piece of a line in the graph's coordinates.
struct Segment {
    double x1, y1, x2, y2;
};

class ConicsScreen : public host_test::OffscreenProgram {
protected:
    // A key once the calculator has taken the ones before.
    void Key(int key, const char* text) {
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        ASSERT_NO_FATAL_FAILURE(type(key, text));
    }
    // Text typed at the desktop's keyboard as it reads; \r is EXE.
    void TypeText(const std::string& keys) {
        for (char c : keys) {
            const std::string one(1, c);
            if (c == '\r') ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
            else ASSERT_NO_FATAL_FAILURE(Key(std::toupper(static_cast<unsigned char>(c)), one.c_str()));
        }
    }
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && TextCentre(text, &p); })) << text;
        tap(p);
    }
    // Conics opened from the launcher, the conic typed and stored with EXE
    // and drawn by the editor's draw button.
    void OpenAndDraw(int mode, const std::string& conic, int type) {
        ASSERT_NO_FATAL_FAILURE(startProgramInMode(mode));
        ASSERT_TRUE(OpenFromLauncher("CONICS", 10, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] {
            bool editor = false;
            Parked([&] { editor = FindThing<ConicsEditorWindow>() != nullptr; });
            return settled() && editor;
        }));
        ASSERT_NO_FATAL_FAILURE(TypeText(conic + "\r"));
        KitPoint draw;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(3098, &draw); }));
        tap(draw);
        GraphView v;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && (v = ReadGraph(lcd())).drawn; })) << conic;
        ASSERT_EQ(v.conicType, type) << conic;
    }
    // How many of a dozen places along the piece show the sketch colour
    // within two pixels on the LCD (-1 when no graph is shown).
    static int LineShown(const Segment& c) {
        int hits = 0;
        CalculatorParkScope park;
        if (!park.Parked() || !KitThing::Presentation()) return -1;
        auto* graph = FindThing<ConicsGraphWindow>();
        if (!graph || !graph->bitmapWindow) return -1;
        GraphDraw& g = *graph->drawEngine;
        int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
        if (g.Xotoi(c0, graphbcd::Num(0)) || g.Xotoi(c1, graphbcd::Num(1)) || g.Yotoi(r0, graphbcd::Num(0)) ||
            g.Yotoi(r1, graphbcd::Num(1)))
            return -1;
        const int left = graph->bitmapWindow->fullRect.left;
        const int top = graph->bitmapWindow->OriginRow() + (graph->fullHeight ? 0 : GraphDraw::BandOffset());
        const unsigned short sketch = GraphDraw::GetSketchColor();
        const QImage shown = lcd();
        for (int i = 0; i < 12; ++i) {
            const double x = c.x1 + (c.x2 - c.x1) * i / 11, y = c.y1 + (c.y2 - c.y1) * i / 11;
            const int px = left + static_cast<int>(std::lround(c0 + x * (c1 - c0)));
            const int py = top + static_cast<int>(std::lround(r0 + y * (r1 - r0)));
            bool hit = false;
            for (int dy = -2; dy <= 2 && !hit; ++dy)
                for (int dx = -2; dx <= 2 && !hit; ++dx) {
                    const int sx = px + dx, sy = py + dy;
                    hit = sx >= 0 && sy >= 0 && sx < shown.width() && sy < shown.height() && Rgb16(shown, sx, sy) == sketch;
                }
            hits += hit;
        }
        return hits;
    }
    // The graph as shown once the calculator waits and the condition holds.
    GraphView Shown(const std::function<bool(const GraphView&)>& ready) {
        GraphView v;
        WaitWithEvents([&] { return settled() && ready(v = ReadGraph(lcd())); });
        return v;
    }
};

// The foci of an ellipse and of a hyperbola, each stored with EXE: their
// labels show the same digits for x and -x (the minus sign took a digit's
// room: "(1.7321,0)" beside "(-1.732,0)").
struct FociCase {
    const char* conic;
    int type;
    double focus;  // the foci are (focus, 0) and (-focus, 0)
};

void PrintTo(const FociCase& c, std::ostream* os) { *os << c.conic; }

class ConicsFoci : public ConicsScreen, public ::testing::WithParamInterface<FociCase> {};

TEST_P(ConicsFoci, LabelsShowTheSameDigitsForEitherSign) {
    const FociCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenAndDraw(0, c.conic, c.type));
    for (const char* entry : {"Analysis", "G-Solve", "Focus"}) ASSERT_NO_FATAL_FAILURE(Pick(entry));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadGraph(lcd()).mode == ConicsGraphWindow::ConicsSolveMode; }));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Right, ""));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
    // Five significant digits in the six places of a label.
    char positive[32], negative[32];
    std::snprintf(positive, sizeof positive, "(%.5g,0)", c.focus);
    std::snprintf(negative, sizeof negative, "(%.5g,0)", -c.focus);
    KitFont* font = KitTextThing::GetDefaultFont(32);
    const bool both = WaitWithEvents([&] {
        if (!settled()) return false;
        const QImage shown = lcd();
        const GraphView v = ReadGraph(shown);
        return LcdShowsText(shown, v.plot, positive, font) && LcdShowsText(shown, v.plot, negative, font);
    });
    EXPECT_TRUE(both) << "the graph does not show both " << positive << " and " << negative;
}

INSTANTIATE_TEST_SUITE_P(Conics, ConicsFoci,
                         ::testing::Values(FociCase{"x^2/4+y^2=1", 9, std::sqrt(3.0)},
                                           FociCase{"x^2/9-y^2/4=1", 11, std::sqrt(13.0)}),
                         [](const ::testing::TestParamInfo<FociCase>& i) {
                             return std::string(i.param.type == 9 ? "Ellipse" : "Hyperbola");
                         });

// The axes as the LCD shows them inside the plot: the x axis's row (the
// row with the most black pixels), the y axis's column, and the x axis's
// right end.
struct Axes {
    int row = -1, column = -1, right = -1;
};

Axes ReadAxes(const QImage& lcd, const KitRect& plot) {
    Axes a;
    int best = 0;
    for (int y = plot.top; y <= plot.bottom; ++y) {
        int black = 0, last = -1;
        for (int x = plot.left; x <= plot.right; ++x)
            if (Rgb16(lcd, x, y) == 0x0000) ++black, last = x;
        if (black > best) best = black, a.row = y, a.right = last;
    }
    best = 0;
    for (int x = plot.left; x <= plot.right; ++x) {
        int black = 0;
        for (int y = plot.top; y <= plot.bottom; ++y) black += Rgb16(lcd, x, y) == 0x0000;
        if (black > best) best = black, a.column = x;
    }
    return a;
}

int BlackPixels(const QImage& lcd, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) n += Rgb16(lcd, x, y) == 0x0000;
    return n;
}

// The black pixels of the "x" label (above the x axis's right end) and of
// the "O" label (left of and below the origin), where no tick or number
// is drawn.
struct AxisLabels {
    int x = 0, o = 0;
};

AxisLabels ReadAxisLabels(const QImage& lcd, const KitRect& plot) {
    const Axes a = ReadAxes(lcd, plot);
    return {BlackPixels(lcd, a.right - 9, a.row - 12, a.right, a.row - 2),
            BlackPixels(lcd, a.column - 13, a.row + 4, a.column - 3, a.row + 14)};
}

// The graph under the editor shows the "x" and "O" labels the full-height
// graph (the Resize key) shows: the half-height one drew them a band's
// height too low, off what it shows.
TEST_F(ConicsScreen, HalfHeightGraphShowsTheAxisLabelsOfTheFullGraph) {
    ASSERT_NO_FATAL_FAILURE(OpenAndDraw(0, "x^2+y^2=4", 7));
    GraphView half = Shown([](const GraphView& v) { return v.drawn && !v.fullHeight; });
    ASSERT_FALSE(half.fullHeight);
    const AxisLabels inHalf = ReadAxisLabels(lcd(), half.plot);
    ASSERT_NO_FATAL_FAILURE(clickMenuItem(host_test::findItem(window->contentItem(), "key_resize")));
    GraphView full = Shown([](const GraphView& v) { return v.drawn && v.fullHeight; });
    ASSERT_TRUE(full.fullHeight) << "the Resize key does not give the graph the whole height";
    const AxisLabels inFull = ReadAxisLabels(lcd(), full.plot);
    ASSERT_GT(inFull.x, 8) << "the full graph shows no x label";
    ASSERT_GT(inFull.o, 10) << "the full graph shows no O label";
    EXPECT_EQ(inHalf.x, inFull.x) << "the x label";
    EXPECT_EQ(inHalf.o, inFull.o) << "the O label";
}

// A trace on a circle stays through a switch to the landscape window and
// back (the landscape page starts the application again): its t, x and y
// shown as the user left them, right steps on from there.
TEST_F(ConicsScreen, TraceStaysThroughTheLandscapeWindow) {
    ASSERT_NO_FATAL_FAILURE(OpenAndDraw(0, "x^2+y^2=1", 7));
    for (const char* entry : {"Analysis", "Trace"}) ASSERT_NO_FATAL_FAILURE(Pick(entry));
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Right, ""));
    // The point the trace stands at, n steps of pi/60 on, on the unit
    // circle: t, x and y each the exact value rounded.
    auto expectPoint = [&](const std::string& when, int* steps) {
        const GraphView v = Shown([](const GraphView& g) {
            const GraphView::Value* tc = g.value("tc=");
            return g.mode == ConicsGraphWindow::TraceMode && tc && tc->whole && g.value("xc=") && g.value("yc=");
        });
        const GraphView::Value* tc = v.value("tc=");
        ASSERT_TRUE(tc && v.mode == ConicsGraphWindow::TraceMode) << when << ": no trace shown";
        *steps = static_cast<int>(std::lround(std::atof(tc->value.c_str()) / (kPi / 60)));
        const double t = *steps * kPi / 60;
        EXPECT_TRUE(ShowsValue(v, "tc=", t)) << when;
        EXPECT_TRUE(ShowsValue(v, "xc=", std::cos(t))) << when;
        EXPECT_TRUE(ShowsValue(v, "yc=", std::sin(t))) << when;
    };
    int steps = 0;
    ASSERT_NO_FATAL_FAILURE(expectPoint("before the switch", &steps));
    ASSERT_EQ(steps, 3);
    ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu("ctxLandscapeMode", "Landscape"));
    ASSERT_NO_FATAL_FAILURE(expectPoint("in the landscape window", &steps));
    EXPECT_EQ(steps, 3);
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Right, ""));
    ASSERT_NO_FATAL_FAILURE(expectPoint("a step on in the landscape window", &steps));
    EXPECT_EQ(steps, 4);
    ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu("ctxFixedMode", "Fixed"));
    ASSERT_NO_FATAL_FAILURE(expectPoint("back in the fixed window", &steps));
    EXPECT_EQ(steps, 4);
}

// The line after a form's template or a fitted equation took its place:
// a digit typed goes after the whole equation (the cursor stayed where it
// had stood in the text before, and the digit went inside the new one).
struct FormCase {
    const char* conic;
    const char* menu;
    const char* entry;
    int form;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.conic << ", " << c.entry << ", form " << c.form; }

class ConicsForms : public ConicsScreen, public ::testing::WithParamInterface<FormCase> {
protected:
    static std::string EditorText() {
        std::string text;
        Parked([&] {
            if (auto* editor = FindThing<ConicsEditorWindow>()) text = editor->Equation().Text();
        });
        return text;
    }
};

TEST_P(ConicsForms, TypingGoesOnAfterTheNewEquation) {
    const FormCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(0));
    ASSERT_TRUE(OpenFromLauncher("CONICS", 10, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] {
        bool editor = false;
        Parked([&] { editor = FindThing<ConicsEditorWindow>() != nullptr; });
        return settled() && editor;
    }));
    ASSERT_NO_FATAL_FAILURE(TypeText(std::string(c.conic) + "\r"));
    const std::string typed = EditorText();
    ASSERT_FALSE(typed.empty());
    ASSERT_NO_FATAL_FAILURE(Pick(c.menu));
    ASSERT_NO_FATAL_FAILURE(Pick(c.entry));
    KitPoint radio, ok;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(static_cast<unsigned short>(1280 + c.form), &radio); }));
    tap(radio);
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(1002, &ok); }));
    tap(ok);
    std::string shown;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && (shown = EditorText()) != typed; })) << "the line kept " << typed;
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_7, "7"));
    std::string after;
    EXPECT_TRUE(WaitWithEvents([&] { return settled() && (after = EditorText()) == shown + "7"; }))
        << "\"" << after << "\" is not \"" << shown << "\" with 7 after it";
}

INSTANTIATE_TEST_SUITE_P(
    Conics, ConicsForms,
    ::testing::Values(FormCase{"x^2+y^2=4", "Form", "Insert Conics Form", 4},
                      FormCase{"x^2+y^2=4", "Form", "Insert Conics Form", 9},
                      FormCase{"x^2+4y^2-2x=3", "Fit", "Fit into Conics Form", 6}),
    [](const ::testing::TestParamInfo<FormCase>& i) {
        return std::string(i.param.menu) + "Form" + std::to_string(i.param.form);
    });

// The lines a G-Solve answer draws (asymptotes, a directrix, an axis of
// symmetry) are that answer's: the next G-Solve entry, picked while they
// are shown or after Esc ended their solve, shows its own answer on the
// graph without them (they stayed beside it).
struct LineCase {
    const char* conic;
    int type;
    const char* lines;  // the entry that draws them
    const char* next;   // the entry picked after it
    bool escape;        // Esc first
    // A piece of the line clear of the axes, of the conic and of the next
    // answer's marks.
    Segment piece;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.conic << ", " << c.lines << " then " << c.next; }

class ConicsSolveLines : public ConicsScreen, public ::testing::WithParamInterface<std::tuple<int, LineCase>> {};

std::string LineCaseName(const ::testing::TestParamInfo<std::tuple<int, LineCase>>& i) {
    static const char* const modes[] = {"Fixed", "Resizable", "Landscape"};
    return std::string(modes[std::get<0>(i.param)]) + std::get<1>(i.param).lines;
}

TEST_P(ConicsSolveLines, TheNextEntryShowsItsAnswerWithoutThem) {
    const int mode = std::get<0>(GetParam());
    const auto& c = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(OpenAndDraw(mode, c.conic, c.type));
    ASSERT_EQ(LineShown(c.piece), 0) << "the sketch colour on the graph before any G-Solve";
    for (const char* entry : {"Analysis", "G-Solve", c.lines}) ASSERT_NO_FATAL_FAILURE(Pick(entry));
    int hits = -1;
    EXPECT_TRUE(WaitWithEvents([&] {
        return settled() && ReadGraph(lcd()).mode == ConicsGraphWindow::ConicsSolveMode && (hits = LineShown(c.piece)) >= 10;
    })) << c.lines << " drew " << hits << " of 12 places of its line";
    if (c.escape) {
        ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Escape, "\x1b"));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadGraph(lcd()).mode != ConicsGraphWindow::ConicsSolveMode; }));
    }
    for (const char* entry : {"Analysis", "G-Solve", c.next}) ASSERT_NO_FATAL_FAILURE(Pick(entry));
    const GraphView v = Shown([](const GraphView& g) {
        return g.mode == ConicsGraphWindow::ConicsSolveMode && g.value("xc=") && g.value("yc=");
    });
    ASSERT_TRUE(v.value("xc=")) << "no answer of " << c.next;
    EXPECT_TRUE(v.drawn) << "the conic went with the lines";
    EXPECT_EQ(LineShown(c.piece), 0) << "the line of " << c.lines << " is still drawn beside " << c.next;
}

// A trace walks the graph without those lines too: started after Esc
// ended their G-Solve, or picked while they are shown.
TEST_P(ConicsSolveLines, ATraceShowsTheGraphWithoutThem) {
    const int mode = std::get<0>(GetParam());
    const auto& c = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(OpenAndDraw(mode, c.conic, c.type));
    for (const bool escape : {true, false}) {
        const char* const when = escape ? "after Esc" : "from the G-Solve";
        for (const char* entry : {"Analysis", "G-Solve", c.lines}) ASSERT_NO_FATAL_FAILURE(Pick(entry));
        ASSERT_TRUE(WaitWithEvents([&] {
            return settled() && ReadGraph(lcd()).mode == ConicsGraphWindow::ConicsSolveMode && LineShown(c.piece) >= 10;
        })) << c.lines << " drew no line";
        if (escape) {
            ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Escape, "\x1b"));
            ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadGraph(lcd()).mode != ConicsGraphWindow::ConicsSolveMode; }));
        }
        for (const char* entry : {"Analysis", "Trace"}) ASSERT_NO_FATAL_FAILURE(Pick(entry));
        const GraphView v = Shown([](const GraphView& g) {
            return g.mode == ConicsGraphWindow::TraceMode && g.value("xc=") && g.value("yc=");
        });
        ASSERT_EQ(v.mode, ConicsGraphWindow::TraceMode) << "no trace " << when;
        EXPECT_TRUE(v.drawn) << "the conic went with the lines " << when;
        EXPECT_EQ(LineShown(c.piece), 0) << "the line of " << c.lines << " is still drawn under the trace " << when;
        ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Escape, "\x1b"));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadGraph(lcd()).mode != ConicsGraphWindow::TraceMode; }));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Conics, ConicsSolveLines,
    ::testing::Combine(::testing::Values(0, 1, 2),
                       ::testing::Values(LineCase{"x^2/9-y^2/4=1", 11, "Asymptotes", "Focus", false, {0.6, 0.4, 2.4, 1.6}},
                                         LineCase{"y^2=4x", 2, "Directrix", "Vertex", false, {-1, 0.4, -1, 1.6}},
                                         LineCase{"y^2-2y-4x+1=0", 2, "Symmetry", "Focus", true, {-5, 1, -1.5, 1}})),
    LineCaseName);

// Every G-Solve entry the conic's type offers, picked from the menu: the
// points shown one by one with the right key (each value the exact one,
// worked out here, rounded to the digits drawn; the hyperbola runs through
// the values' row), the numbers under their
// names and the lines drawn where they lie, gone at the next entry; x-Cal
// and y-Cal with the value typed into their dialog.
struct Entry {
    const char* name;
    const char* given = nullptr;  // typed into the x-Cal / y-Cal dialog
    std::vector<std::pair<double, double>> points = {};
    const char* number = nullptr;  // the label of a number
    double value = 0;
    std::vector<Segment> lines = {};
};

struct ConicEntries {
    const char* name;
    const char* conic;
    int type;
    std::vector<Entry> entries;
};

void PrintTo(const ConicEntries& c, std::ostream* os) { *os << c.conic; }

const ConicEntries kConicEntries[] = {
    {"Ellipse", "x^2/4+y^2=1", 9,
     {{"Focus", nullptr, {{std::sqrt(3.0), 0}, {-std::sqrt(3.0), 0}}},
      {"Vertex", nullptr, {{2, 0}, {0, 1}, {-2, 0}, {0, -1}}},
      {"Center", nullptr, {{0, 0}}},
      {"Eccentricity", nullptr, {}, "e=", std::sqrt(3.0) / 2},
      {"x-Intercept", nullptr, {{2, 0}, {-2, 0}}},
      {"y-Intercept", nullptr, {{0, 1}, {0, -1}}},
      {"y-Cal", "1", {{1, std::sqrt(3.0) / 2}, {1, -std::sqrt(3.0) / 2}}},
      {"x-Cal", "0.5", {{std::sqrt(3.0), 0.5}, {-std::sqrt(3.0), 0.5}}}}},
    {"Hyperbola", "x^2/9-y^2/4=1", 11,
     {{"Focus", nullptr, {{std::sqrt(13.0), 0}, {-std::sqrt(13.0), 0}}},
      {"Vertex", nullptr, {{3, 0}, {-3, 0}}},
      {"Center", nullptr, {{0, 0}}},
      {"Asymptotes", nullptr, {}, nullptr, 0, {{0.6, 0.4, 2.4, 1.6}, {-2.4, 1.6, -0.6, 0.4}}},
      {"Eccentricity", nullptr, {}, "e=", std::sqrt(13.0) / 3},
      {"x-Intercept", nullptr, {{3, 0}, {-3, 0}}},
      {"y-Cal", "4", {{4, 2 * std::sqrt(7.0) / 3}, {4, -2 * std::sqrt(7.0) / 3}}},
      {"x-Cal", "1", {{1.5 * std::sqrt(5.0), 1}, {-1.5 * std::sqrt(5.0), 1}}}}},
    // (y - 1)^2 = 4x: vertex (0, 1), focus (1, 1), directrix x = -1.
    {"Parabola", "y^2-2y-4x+1=0", 2,
     {{"Focus", nullptr, {{1, 1}}},
      {"Vertex", nullptr, {{0, 1}}},
      {"Directrix", nullptr, {}, nullptr, 0, {{-1, -0.9, -1, 0.7}}},
      {"Symmetry", nullptr, {}, nullptr, 0, {{-5, 1, -1.5, 1}}},
      {"Latus Rectum Length", nullptr, {}, "L=", 4},
      {"Eccentricity", nullptr, {}, "e=", 1},
      {"x-Intercept", nullptr, {{0.25, 0}}},
      {"y-Intercept", nullptr, {{0, 1}}},
      {"y-Cal", "1", {{1, 3}, {1, -1}}},
      {"x-Cal", "3", {{1, 3}}}}},
};

class ConicsEveryEntry : public ConicsScreen, public ::testing::WithParamInterface<std::tuple<int, ConicEntries>> {};

std::string EveryEntryName(const ::testing::TestParamInfo<std::tuple<int, ConicEntries>>& i) {
    static const char* const modes[] = {"Fixed", "Resizable", "Landscape"};
    return std::string(modes[std::get<0>(i.param)]) + std::get<1>(i.param).name;
}

TEST_P(ConicsEveryEntry, ShowsTheAnswerWorkedOutHere) {
    const int mode = std::get<0>(GetParam());
    const auto& c = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(OpenAndDraw(mode, c.conic, c.type));
    std::vector<Segment> earlier;
    for (const Entry& e : c.entries) {
        SCOPED_TRACE(e.name);
        const bool cal = e.given != nullptr;
        ASSERT_NO_FATAL_FAILURE(Pick("Analysis"));
        ASSERT_NO_FATAL_FAILURE(Pick("G-Solve"));
        if (cal) {
            ASSERT_NO_FATAL_FAILURE(Pick("x-Cal/y-Cal"));
        }
        ASSERT_NO_FATAL_FAILURE(Pick(e.name));
        if (cal) {
            ASSERT_TRUE(WaitWithEvents([] {
                bool asked = false;
                Parked([&] { asked = FindThing<InputDialog>() != nullptr; });
                return settled() && asked;
            })) << "no dialog asks for the value";
            ASSERT_NO_FATAL_FAILURE(TypeText(e.given));
            KitPoint ok;
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(1002, &ok); }));
            tap(ok);
        }
        const auto solving = [](const GraphView& v) { return v.mode == ConicsGraphWindow::ConicsSolveMode; };
        if (e.number) {
            const GraphView v = Shown([&](const GraphView& g) { return solving(g) && DrawsValue(g, e.number, e.value); });
            EXPECT_TRUE(DrawsValue(v, e.number, e.value));
        }
        for (const Segment& line : e.lines) {
            int hits = -1;
            EXPECT_TRUE(WaitWithEvents([&] { return settled() && solving(ReadGraph(lcd())) && (hits = LineShown(line)) >= 10; }))
                << "the line through (" << line.x1 << "," << line.y1 << ") is drawn at " << hits << " of 12 places";
        }
        // The lines of the entries before are gone (a line crossing one
        // may meet one of its places).
        for (const Segment& line : earlier) {
            EXPECT_LE(LineShown(line), 1) << "the line through (" << line.x1 << "," << line.y1 << ") is still drawn";
        }
        earlier.insert(earlier.end(), e.lines.begin(), e.lines.end());
        // Each point once, the right key stepping on from one to the next.
        std::vector<bool> seen(e.points.size());
        for (size_t step = 0; step < e.points.size(); ++step) {
            size_t found = e.points.size();
            const auto unseen = [&](const GraphView& g) {
                if (!solving(g)) return false;
                for (size_t i = 0; i < e.points.size(); ++i)
                    if (!seen[i] && DrawsValue(g, "xc=", e.points[i].first) && DrawsValue(g, "yc=", e.points[i].second))
                        return found = i, true;
                return false;
            };
            const GraphView v = Shown(unseen);
            if (found == e.points.size()) {
                const GraphView::Value* x = v.value("xc=");
                const GraphView::Value* y = v.value("yc=");
                ADD_FAILURE() << "step " << step << " shows (" << (x ? x->value : "-") << "," << (y ? y->value : "-")
                              << "), no point left to show";
                break;
            }
            seen[found] = true;
            ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Right, ""));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Conics, ConicsEveryEntry,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::ValuesIn(kConicEntries)),
                         EveryEntryName);

} // namespace conics_screen_test
