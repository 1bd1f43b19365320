// The names and values the graph window writes over the graph keep off the
// x axis's numbers, read from the LCD in the fixed, resizable and landscape
// windows: y1 = 0.25x^3-x and y2 = x drawn, each G-Solve command and each
// sketch command started from the Analysis menu shows its name whole, clear
// of every scale number, and leaves the numbers' ink as drawn; Root, once
// its point is shown, too; the integral between two roots shows its bounds
// in the upper row of values clear of the numbers. On the landscape display
// the default window's x axis runs through the rows of the name and of the
// upper values.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "GraphTableHostSupport.h"
#include "HostTestSupport.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/OBCDPrompt.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelView.h"
#include "runtime/Singleton.h"
#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextThing.h"

namespace graph_names_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

GraphWindow* Graph() {
    GraphWindow* graph = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (graph = dynamic_cast<GraphWindow*>(t)); });
    return graph;
}

// The rows a prompt in r draws a text height pixels high on (in the middle
// of its height less the shadow, the shadow a pixel below), from left to
// right.
KitRect TextBox(const KitRect& r, int left, int right, int height) {
    const int top = r.top + (r.Height() - 2 - height) / 2;
    return KitRect(static_cast<short>(left), static_cast<short>(top), static_cast<short>(right),
                   static_cast<short>(top + height));
}

// A text over the graph as the LCD shows it: the prompt's rectangle, its
// font and the screen box its text covers.
struct Shown {
    std::string text;
    KitRect rect, box;
    KitFont* font = nullptr;
};

// The graph window as it stands, read while the calculator is parked.
struct View {
    bool drawn = false;
    int mode = -1;
    int command = 0;
    // The scale numbers, in screen pixels.
    std::vector<KitRect> numbers;
    // The names shown (the command's name, the sketch command's name).
    std::vector<Shown> names;
    // The upper row of values.
    std::vector<Shown> upper;
    // The current point's column on the screen, -1 without one.
    int cursorColumn = -1;
};

View Read() {
    View v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    GraphWindow* graph = Graph();
    if (!graph || !graph->bitmapWindow) return v;
    GraphDraw& e = *graph->drawEngine;
    GraphBitmapWindow& bitmap = *graph->bitmapWindow;
    v.drawn = graph->lastCommand == 3097 && e.count >= 2;
    v.mode = graph->penMode;
    v.command = e.coordRecord ? e.coordRecord->command : 0;
    const int originRow = bitmap.OriginRow();
    for (const KitRect& n : e.scaleNumberBoxes)
        v.numbers.emplace_back(static_cast<short>(n.left + bitmap.fullRect.left), static_cast<short>(n.top + originRow),
                               static_cast<short>(n.right + bitmap.fullRect.left),
                               static_cast<short>(n.bottom + originRow));
    for (KitThing* t : {graph->topRightPrompt, graph->secondPrompt}) {
        auto* p = dynamic_cast<OBCDPrompt*>(t);
        if (!p || !p->IsVisible() || !p->text || !*p->text || p->HasValue()) continue;
        // Right-aligned in the middle of its height.
        const int w = KitTextThing::TextWidth(p->text, p->font), h = KitTextThing::TextHeight(p->text, p->font);
        v.names.push_back({p->text, p->fullRect,
                           TextBox(p->fullRect, p->fullRect.right - w - 2, p->fullRect.right, h),
                           p->font});
    }
    for (int slot : {2, 3}) {
        auto* p = dynamic_cast<OBCDPrompt*>(graph->coordFields[slot]);
        if (!p || !p->IsVisible() || !p->HasValue()) continue;
        const std::string label = p->DataGet15();
        const std::string name = label.substr(0, label.find('=') + 1);
        const int w = KitTextThing::TextWidth(name.c_str(), p->font) +
                      KitTextThing::TextWidth(p->DrawnValueText().Text(), KitTextThing::GetDefaultFont(24));
        v.upper.push_back({name, p->fullRect,
                           TextBox(p->fullRect, p->fullRect.left, p->fullRect.left + w + 2,
                                                    KitTextThing::TextHeight("A", p->font)),
                           p->font});
    }
    // A point's cursor, guide line or bound line stands in its column.
    if (e.coordRecord && !(e.coordRecord->position & (kSideRight | kSideLeft | kSideXNotANumber)))
        v.cursorColumn = bitmap.fullRect.left + e.coordRecord->column;
    return v;
}

bool Overlap(const KitRect& a, const KitRect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

class GraphNames : public graphtablehost::GraphTableProgram, public ::testing::WithParamInterface<int> {
protected:
    // The program started in the parameter's window mode, the application
    // opened from the launcher.
    void StartIn(const char* icon, int app) {
        {
            QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", GetParam(), false);
            m = GetParam();
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher(icon, app, [&](KitPoint p) { tap(p); }));
    }
    void SetUp() override {
        graphtablehost::GraphTableProgram::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartIn("GRAPHT", 5));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && graphtablehost::Line1() == "y1:"; }));
        const std::pair<int, const char*> keys[] = {
            {Qt::Key_0, "0"}, {Qt::Key_Period, "."}, {Qt::Key_2, "2"}, {Qt::Key_5, "5"},
            {Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_3, "3"}, {Qt::Key_Minus, "-"},
            {Qt::Key_X, "x"}, {Qt::Key_Return, "\r"}, {Qt::Key_X, "x"}, {Qt::Key_Return, "\r"}};
        for (const auto& [key, text] : keys) ASSERT_NO_FATAL_FAILURE(type(key, text));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && GetChecked(3123, 2); }));
        KitPoint draw;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(3097, &draw); }));
        tap(draw);
        ASSERT_TRUE(WaitWithEvents([&] {
            drawn = Read();
            shownDrawn = lcd();
            return settled() && drawn.drawn && !drawn.numbers.empty() && shownDrawn.width() == KIT_VIRTUAL_XSIZE;
        }));
    }
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && TextCentre(text, &p); })) << text;
        tap(p);
    }
    void Key(int key, const char* text) {
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        ASSERT_NO_FATAL_FAILURE(type(key, text));
        // Esc also asks a calculation to break for a moment: the next
        // command waits for that to pass, as a user's would.
        if (key == Qt::Key_Escape) {
            ASSERT_TRUE(WaitWithEvents([] { return !Singleton<QuandrelView>::Instance()->IsBreakRequested(); }));
        }
    }
    // The menu's entries from Analysis on.
    void Start(std::initializer_list<const char*> path) {
        ASSERT_NO_FATAL_FAILURE(Pick("Analysis"));
        for (const char* entry : path) ASSERT_NO_FATAL_FAILURE(Pick(entry));
    }
    // Esc until the window is back at rest.
    void End() {
        for (int i = 0; i < 3 && Read().command != 0; ++i) ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Escape, ""));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && Read().command == 0; }));
    }
    // The text shown, as the LCD shows it: whole, on the graph, clear of
    // every scale number, and every number's ink as drawn (but in the
    // columns of a point's cursor).
    void ExpectClear(const std::vector<Shown>& texts, const View& v, const QImage& shown, const std::string& what) {
        for (const Shown& s : texts) {
            EXPECT_TRUE(LcdShowsText(shown, s.rect, s.text.c_str(), s.font)) << what << ": \"" << s.text << "\"";
            for (const KitRect& n : v.numbers)
                EXPECT_FALSE(Overlap(s.box, n)) << what << ": \"" << s.text << "\" at " << s.box.left << ","
                                                << s.box.top << ".." << s.box.right << "," << s.box.bottom
                                                << " covers the number at " << n.left << "," << n.top;
        }
        int changed = 0;
        for (const KitRect& n : v.numbers) {
            if (v.cursorColumn >= 0 && n.left <= v.cursorColumn + 12 && n.right >= v.cursorColumn - 12) continue;
            for (int y = n.top; y <= n.bottom; ++y)
                for (int x = n.left; x <= n.right; ++x)
                    if (Rgb16(shownDrawn, x, y) == 0x0000 && Rgb16(shown, x, y) != 0x0000) ++changed;
        }
        EXPECT_EQ(changed, 0) << what << ": ink of the scale numbers changed";
    }
    // Waits for the name, then checks it and what else is shown.
    void ExpectName(const char* name, const std::string& what) {
        View v;
        QImage shown;
        const bool found = WaitWithEvents([&] {
            v = Read();
            shown = lcd();
            if (!settled() || shown.width() != KIT_VIRTUAL_XSIZE) return false;
            for (const Shown& s : v.names)
                if (s.text == name) return true;
            return false;
        });
        ASSERT_TRUE(found) << what << ": no \"" << name << "\" shown";
        std::vector<Shown> texts;
        for (const Shown& s : v.names)
            if (s.text == name) texts.push_back(s);
        ExpectClear(texts, v, shown, what);
    }

    View drawn;
    QImage shownDrawn;
};

TEST_P(GraphNames, EachCommandsNameKeepsOffTheScaleNumbers) {
    struct Command {
        std::vector<const char*> path;
        int name;
    };
    const std::string integral = "\xEE\x53" "dx";
    const std::string integralRoot = integral + " Root", integralIntersection = integral + " Intersection";
    const std::string volume = GetLang(668);
    const Command commands[] = {
        {{"G-Solve", "Root"}, 711},
        {{"G-Solve", "Max"}, 708},
        {{"G-Solve", "Min"}, 710},
        {{"G-Solve", "fMax"}, 708},
        {{"G-Solve", "fMin"}, 710},
        {{"G-Solve", "y-Intercept"}, 714},
        {{"G-Solve", "Intersection"}, 707},
        {{"G-Solve", "x-Cal/y-Cal", "y-Cal"}, 713},
        {{"G-Solve", "x-Cal/y-Cal", "x-Cal"}, 712},
        {{"G-Solve", "Integral", integral.c_str()}, 667},
        {{"G-Solve", "Integral", integralRoot.c_str()}, 2574},
        // Two graphs make the pair at once: the first bound is asked for.
        {{"G-Solve", "Integral", integralIntersection.c_str()}, 747},
        {{"G-Solve", "Inflection"}, 696},
        {{"G-Solve", volume.c_str()}, 668},
        {{"G-Solve", "Distance"}, 705},
        {{"Sketch", "Plot"}, 700},
        {{"Sketch", "Line"}, 698},
        {{"Sketch", "Tangent"}, 702},
        {{"Sketch", "Normal"}, 699},
        {{"Sketch", "Inverse"}, 697},
        {{"Sketch", "Circle"}, 704},
        {{"Sketch", "Vertical"}, 703},
        {{"Sketch", "Horizontal"}, 695},
    };
    for (const Command& c : commands) {
        // The menu's path, its signs other than ASCII as '?'.
        std::string what;
        for (const char* entry : c.path)
            for (const char* q = entry; *q; ++q) what += static_cast<unsigned char>(*q) < 0x80 ? *q : '?';
        ASSERT_NO_FATAL_FAILURE(Pick("Analysis"));
        for (const char* entry : c.path) ASSERT_NO_FATAL_FAILURE(Pick(entry));
        ASSERT_NO_FATAL_FAILURE(ExpectName(GetLang(c.name), what));
        ASSERT_NO_FATAL_FAILURE(End());
    }

    // Root's first point on y1, picked with EXE.
    ASSERT_NO_FATAL_FAILURE(Start({"G-Solve", "Root"}));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && Read().mode == GraphWindow::GSolveMode; }));
    ASSERT_NO_FATAL_FAILURE(ExpectName(GetLang(711), "Root's point"));
    ASSERT_NO_FATAL_FAILURE(End());

    // The integral of y1 from its root -2 to its root 0: the bounds in the
    // upper row of values.
    ASSERT_NO_FATAL_FAILURE(Start({"G-Solve", "Integral", integralRoot.c_str()}));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && Read().command == 3214; }));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Right, ""));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return settled() && v.upper.size() == 2;
    })) << "no bounds shown";
    for (const Shown& s : v.upper)
        for (const KitRect& n : v.numbers)
            EXPECT_FALSE(Overlap(s.box, n)) << "\"" << s.text << "\" at " << s.box.left << "," << s.box.top << ".."
                                            << s.box.right << "," << s.box.bottom << " covers the number at "
                                            << n.left << "," << n.top;
    // (A curve may run through a value: its text is not read here.)
}

INSTANTIATE_TEST_SUITE_P(Windows, GraphNames, ::testing::Values(0, 1, 2), [](const ::testing::TestParamInfo<int>& i) {
    return std::string(i.param == 0 ? "Fixed" : i.param == 1 ? "Resizable" : "Landscape");
});

// The y axis near the right edge (xmin -13, xmax 2, ymin -1, ymax 8, typed
// into the View Window dialog): its numbers leave no gap as high as the
// right-aligned name, and the x axis's numbers run through the name's row. The name of
// each G-Solve command then stands where it covers least of the numbers:
// none of the x axis's, fewer pixels of them than its own place would.
TEST_P(GraphNames, NamesBesideTheYAxissNumbersCoverLeastOfThem) {
    KitPoint viewWindow;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(1905, &viewWindow); }));
    tap(viewWindow);
    KitPoint ok;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(1002, &ok); }));
    const std::pair<int, const char*> keys[] = {
        {Qt::Key_Minus, "-"}, {Qt::Key_1, "1"}, {Qt::Key_3, "3"}, {Qt::Key_Return, "\r"}, {Qt::Key_2, "2"},
        {Qt::Key_Return, "\r"}, {Qt::Key_Return, "\r"}, {Qt::Key_Return, "\r"}, {Qt::Key_Minus, "-"},
        {Qt::Key_1, "1"}, {Qt::Key_Return, "\r"}, {Qt::Key_8, "8"}, {Qt::Key_Return, "\r"}};
    for (const auto& [key, text] : keys) ASSERT_NO_FATAL_FAILURE(Key(key, text));
    tap(ok);
    ASSERT_TRUE(WaitWithEvents([&] {
        drawn = Read();
        shownDrawn = lcd();
        return settled() && !CentreOf(1002, &ok) && drawn.drawn && !drawn.numbers.empty() &&
               shownDrawn.width() == KIT_VIRTUAL_XSIZE;
    }));
    // The x axis's numbers: those in the lowest row of numbers.
    int xRow = 0;
    for (const KitRect& n : drawn.numbers) xRow = std::max<int>(xRow, n.top);
    const auto area = [](const KitRect& a, const KitRect& b) {
        const int w = std::min(a.right, b.right) - std::max(a.left, b.left) + 1;
        const int h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top) + 1;
        return w > 0 && h > 0 ? w * h : 0;
    };
    for (const int name : {711, 714, 696, 707}) {
        ASSERT_NO_FATAL_FAILURE(Start({"G-Solve", GetLang(name)}));
        View v;
        QImage shown;
        ASSERT_TRUE(WaitWithEvents([&] {
            v = Read();
            shown = lcd();
            return settled() && !v.names.empty() && v.names[0].text == GetLang(name) &&
                   shown.width() == KIT_VIRTUAL_XSIZE;
        })) << GetLang(name);
        const Shown& s = v.names[0];
        // (A number's ink beside it keeps the text from being read whole.)
        EXPECT_GT(DarkPixels(shown, s.box), 0) << s.text << " is not on the LCD";
        int xCovered = 0, covered = 0;
        for (const KitRect& n : v.numbers) {
            covered += area(s.box, n);
            if (n.top == xRow) xCovered += area(s.box, n);
        }
        EXPECT_EQ(xCovered, 0) << s.text << " at " << s.box.top << ".." << s.box.bottom << " covers the x axis's numbers";
        EXPECT_LT(covered, 20) << s.text << " at " << s.box.top << ".." << s.box.bottom;
        ASSERT_NO_FATAL_FAILURE(End());
    }
}

// The values shown in the lower row stand over the axes, their scale
// numbers and the grid: with the y axis and its numbers running through
// that row (xmin -2, xmax 5, ymin -5, ymax 12 typed into the View Window
// dialog), the Intersection's xc and the volume's value are read whole
// from the LCD (the axis and its -4 were drawn through them: 13.61356817
// read as -4 and 3.61356817).
TEST_P(GraphNames, LowerValuesStandOverTheAxesAndTheirNumbers) {
    KitPoint viewWindow;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(1905, &viewWindow); }));
    tap(viewWindow);
    KitPoint ok;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(1002, &ok); }));
    const std::pair<int, const char*> keys[] = {
        {Qt::Key_Minus, "-"}, {Qt::Key_2, "2"}, {Qt::Key_Return, "\r"}, {Qt::Key_5, "5"},
        {Qt::Key_Return, "\r"}, {Qt::Key_Return, "\r"}, {Qt::Key_Return, "\r"}, {Qt::Key_Minus, "-"},
        {Qt::Key_5, "5"}, {Qt::Key_Return, "\r"}, {Qt::Key_1, "1"}, {Qt::Key_2, "2"}, {Qt::Key_Return, "\r"}};
    for (const auto& [key, text] : keys) ASSERT_NO_FATAL_FAILURE(Key(key, text));
    tap(ok);
    ASSERT_TRUE(WaitWithEvents([&] {
        drawn = Read();
        return settled() && !CentreOf(1002, &ok) && drawn.drawn && !drawn.numbers.empty();
    }));
    // The lower left value as the LCD shows it, once it reads want.
    const auto expectWhole = [&](const char* want, const std::string& what) {
        std::string label, number;
        KitRect rect;
        KitFont* font = nullptr;
        QImage shown;
        const bool found = WaitWithEvents([&] {
            Parked([&] {
                GraphWindow* graph = Graph();
                auto* p = graph ? dynamic_cast<OBCDPrompt*>(graph->coordFields[0]) : nullptr;
                if (!p || !p->IsVisible() || !p->HasValue()) return;
                const std::string all = p->DataGet15();
                label = all.substr(0, all.find('=') + 1);
                number = p->DrawnValueText().Text();
                rect = p->fullRect;
                font = p->font;
            });
            shown = lcd();
            return settled() && number == want && shown.width() == KIT_VIRTUAL_XSIZE;
        }, 10000);
        ASSERT_TRUE(found) << what << ": the value reads " << number;
        EXPECT_TRUE(LcdShowsText(shown, rect, label.c_str(), font)) << what << ": \"" << label << "\" is not whole";
        EXPECT_TRUE(LcdShowsText(shown, rect, number.c_str(), KitTextThing::GetDefaultFont(24)))
            << what << ": \"" << number << "\" is not whole";
    };
    ASSERT_NO_FATAL_FAILURE(Start({"G-Solve", "Intersection"}));
    ASSERT_NO_FATAL_FAILURE(expectWhole("0", "Intersection"));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Right, ""));
    ASSERT_NO_FATAL_FAILURE(expectWhole("2.8284271", "Intersection"));
    // So do the names of the pair along the top, through which the y
    // axis's 12 ran.
    std::vector<Shown> names;
    Parked([&] {
        GraphWindow* graph = Graph();
        for (KitThing* t : {graph->formulaPrompt, graph->formulaPrompt2})
            if (auto* p = dynamic_cast<OBCDPrompt*>(t); p && p->IsVisible() && p->text && *p->text)
                names.push_back({p->text, p->fullRect, {}, p->font});
    });
    EXPECT_EQ(names.size(), 2u);
    const QImage shown = lcd();
    for (const Shown& n : names) EXPECT_TRUE(LcdShowsText(shown, n.rect, n.text.c_str(), n.font)) << n.text;
    ASSERT_NO_FATAL_FAILURE(End());
}

// Conics: the ellipse x^2+4y^2 = 36 drawn over a window whose x axis lies
// low (ymin -1, typed into the View Window dialog), so that its numbers run
// through the row of the command's name; each G-Solve command shows its name
// (beside its first point) whole and clear of them.
class ConicsNames : public GraphNames {
protected:
    void SetUp() override {
        graphtablehost::GraphTableProgram::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartIn("CONICS", 10));
        KitPoint viewWindow;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(1905, &viewWindow); }));
        const std::pair<int, const char*> keys[] = {
            {Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"}, {Qt::Key_Right, ""},
            {Qt::Key_Plus, "+"}, {Qt::Key_4, "4"}, {Qt::Key_Y, "y"}, {Qt::Key_AsciiCircum, "^"},
            {Qt::Key_2, "2"}, {Qt::Key_Right, ""}, {Qt::Key_Equal, "="}, {Qt::Key_3, "3"},
            {Qt::Key_6, "6"}, {Qt::Key_Return, "\r"}};
        for (const auto& [key, text] : keys) ASSERT_NO_FATAL_FAILURE(type(key, text));
        // ymin, the fifth row: EXE steps down the rows.
        tap(viewWindow);
        KitPoint ok;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(1002, &ok); }));
        for (int row = 0; row < 4; ++row) ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
        for (const auto& [key, text] : {std::pair<int, const char*>{Qt::Key_Minus, "-"}, {Qt::Key_1, "1"},
                                        {Qt::Key_Return, "\r"}})
            ASSERT_NO_FATAL_FAILURE(Key(key, text));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(1002, &ok); }));
        tap(ok);
        KitPoint draw;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && !CentreOf(1002, &ok) && CentreOf(3098, &draw); }));
        tap(draw);
        // Drawn, and the LCD as it stays.
        ASSERT_TRUE(WaitWithEvents([&] {
            const QImage before = shownDrawn;
            drawn = Read();
            shownDrawn = lcd();
            bool done = false;
            Parked([&] {
                GraphWindow* g = Graph();
                done = g && g->lastCommand == 3098 && g->IsVisible();
            });
            return settled() && done && !drawn.numbers.empty() && shownDrawn.width() == KIT_VIRTUAL_XSIZE &&
                   shownDrawn == before;
        }));
    }
};

TEST_P(ConicsNames, EachCommandsNameKeepsOffTheScaleNumbers) {
    for (const char* entry : {"Focus", "Vertex", "Center", "Eccentricity", "x-Intercept", "y-Intercept"}) {
        ASSERT_NO_FATAL_FAILURE(Start({"G-Solve", entry}));
        ASSERT_NO_FATAL_FAILURE(ExpectName(entry, entry));
        ASSERT_NO_FATAL_FAILURE(End());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ConicsNames, ::testing::Values(0, 1, 2), [](const ::testing::TestParamInfo<int>& i) {
    return std::string(i.param == 0 ? "Fixed" : i.param == 1 ? "Resizable" : "Landscape");
});

} // namespace graph_names_test
