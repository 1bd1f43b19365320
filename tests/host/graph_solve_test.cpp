// G-Solve end to end: the whole program offscreen, y1 = x^2-2 typed into
// the editor and drawn, Analysis > G-Solve > Root picked with the pen, then
// the desktop's right arrow: the cursor sits on each root's column and the
// coordinate box reads the root; then the integral from -1 to 1, its
// bounds picked by tracing, shades between the curve and the axis and shows
// -10/3.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/LineControl.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphPromptTexts.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/graph/GraphIntersectionVariable.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelView.h"
#include "runtime/AppTable.h"
#include "runtime/ErrWin.h"
#include "runtime/Singleton.h"
#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace graph_solve_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// The centre of the visible widget showing text, or of the widget with id.
bool Find(const char* text, unsigned short id, KitPoint* centre) {
    return text ? TextCentre(text, centre) : CentreOf(id, centre);
}

bool FirstLineChecked() {
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return false;
    GraphEditorWindow* editor = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (editor = dynamic_cast<GraphEditorWindow*>(t)); });
    GraphNoteBook* book = editor ? editor->Notebook() : nullptr;
    return book && book->LineCount() > 0 && book->Line(0)->IsChecked();
}

bool EditorShown() {
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return false;
    GraphEditorWindow* editor = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (editor = dynamic_cast<GraphEditorWindow*>(t)); });
    GraphNoteBook* book = editor ? editor->Notebook() : nullptr;
    return book && book->LineCount() > 0 && std::string(book->Line(0)->Label()) == "y1:";
}

// What the graph window shows, read while the calculator is parked.
struct SolveView {
    bool drawn = false;
    int mode = -1;
    int command = 0;
    double x = 0;
    int column = -1;
    int cursorLeft = -1;
    int bitmapLeft = 0;
    std::string field0, field1, field2, field3;
    std::string shown0; // the first field's number as drawn
    // Shade-layer pixels in the column of x = 0.5, and in that of x = 1.5.
    int shadedInside = 0, shadedOutside = 0;
};

SolveView Read() {
    SolveView v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    GraphWindow* graph = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (graph = dynamic_cast<GraphWindow*>(t)); });
    if (!graph) return v;
    GraphDraw* e = graph->drawEngine;
    v.drawn = graph->lastCommand == 3097 && e->count >= 1;
    v.mode = graph->penMode;
    v.bitmapLeft = graph->bitmapWindow ? graph->bitmapWindow->fullRect.left : 0;
    if (e->coordRecord) {
        v.command = e->coordRecord->command;
        v.x = ToDouble(e->coordRecord->x);
        v.column = e->coordRecord->column;
    }
    if (graph->traceCursor) v.cursorLeft = graph->traceCursor->fullRect.left;
    if (auto* p = dynamic_cast<OBCDPrompt*>(graph->coordFields[0])) v.field0 = p->DataGet15();
    if (auto* p = dynamic_cast<OBCDPrompt*>(graph->coordFields[1])) v.field1 = p->DataGet15();
    if (auto* p = dynamic_cast<OBCDPrompt*>(graph->coordFields[2])) v.field2 = p->DataGet15();
    if (auto* p = dynamic_cast<OBCDPrompt*>(graph->coordFields[3])) v.field3 = p->DataGet15();
    if (auto* p = dynamic_cast<OBCDPrompt*>(graph->coordFields[0])) v.shown0 = p->DrawnValueText().Text();
    if (graph->bitmapWindow && graph->bitmapWindow->layers[GraphLayerFill]) {
        const KitBitmap* fill = graph->bitmapWindow->layers[GraphLayerFill];
        auto ink = [&](const char* x) {
            int column = 0, n = 0;
            e->Xotoi(column, graphbcd::Text(x));
            for (int row = 0; row < fill->height; ++row)
                if (GraphDraw::GetPointColor(column, row, static_cast<const unsigned char*>(fill->data)) != 0xFFFF) ++n;
            return n;
        };
        v.shadedInside = ink("0.5");
        v.shadedOutside = ink("1.5");
    }
    return v;
}

double ValueOf(const std::string& field) {
    const size_t eq = field.find('=');
    return eq == std::string::npos ? 1e300 : std::atof(field.c_str() + eq + 1);
}

class GraphSolve : public host_test::OffscreenProgram {
protected:
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Find(text, 0, &p); })) << text;
        tap(p);
    }
    // Waits for the mode and command with x near want.
    SolveView WaitAt(int mode, double want, const char* what) {
        SolveView v;
        const bool ok = WaitWithEvents([&] {
            v = Read();
            return host_test::OffscreenProgram::settled() && v.mode == mode && std::fabs(v.x - want) < 1e-9;
        });
        EXPECT_TRUE(ok) << what << ": mode " << v.mode << " x " << v.x;
        return v;
    }
};

TEST_F(GraphSolve, RootThenRightThenTheIntegralFromMinusOneToOne) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return IconCentre("GRAPHT", &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && EditorShown(); }));
    struct Key {
        int key;
        const char* text;
    };
    const Key f[] = {{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"},
                     {Qt::Key_Minus, "-"}, {Qt::Key_2, "2"}, {Qt::Key_Return, "\r"}};
    for (const Key& k : f) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && FirstLineChecked(); }));
    KitPoint button;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Find(nullptr, 3097, &button); }));
    tap(button);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().drawn; }));

    ASSERT_NO_FATAL_FAILURE(Pick("Analysis"));
    ASSERT_NO_FATAL_FAILURE(Pick("G-Solve"));
    ASSERT_NO_FATAL_FAILURE(Pick("Root"));
    SolveView v = WaitAt(GraphWindow::GSolveMode, -std::sqrt(2.0), "first root");
    EXPECT_EQ(v.cursorLeft, v.bitmapLeft + v.column - 9) << "the cursor on the root's column";
    EXPECT_EQ(v.field0.substr(0, 13), "xc=-1.4142135");
    EXPECT_NEAR(ValueOf(v.field0), -1.41421356, 1e-8);

    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
    v = WaitAt(GraphWindow::GSolveMode, std::sqrt(2.0), "second root");
    EXPECT_EQ(v.cursorLeft, v.bitmapLeft + v.column - 9);
    EXPECT_NEAR(ValueOf(v.field0), 1.41421356, 1e-8);

    ASSERT_NO_FATAL_FAILURE(Pick("Analysis"));
    ASSERT_NO_FATAL_FAILURE(Pick("G-Solve"));
    ASSERT_NO_FATAL_FAILURE(Pick("Integral"));
    ASSERT_NO_FATAL_FAILURE(Pick("\xEE\x53" "dx"));
    ASSERT_TRUE(WaitWithEvents([] {
        const SolveView s = Read();
        return host_test::OffscreenProgram::settled() && s.mode == GraphWindow::TraceMode && s.command == 3070;
    }));
    // The trace starts at x = 0 and steps two pixels (0.1) a key: ten
    // steps left give the lower bound, EXE fixes it, twenty steps right
    // the upper one.
    WaitAt(GraphWindow::TraceMode, 0, "trace start");
    for (int i = 0; i < 10; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Left, ""));
    WaitAt(GraphWindow::TraceMode, -1, "lower bound");
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().command == 3071; }));
    for (int i = 0; i < 20; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
    WaitAt(GraphWindow::TraceMode, 1, "upper bound");
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.mode != GraphWindow::TraceMode && !v.field0.empty();
    })) << v.field0;
    EXPECT_NEAR(ValueOf(v.field0), -10.0 / 3, 1e-8) << v.field0;
    EXPECT_NE(v.field0.find("-3.333333"), std::string::npos) << v.field0;
    EXPECT_NEAR(ValueOf(v.field2), -1, 1e-9) << v.field2;
    EXPECT_NEAR(ValueOf(v.field3), 1, 1e-9) << v.field3;
    EXPECT_GT(v.shadedInside, 10) << "between the curve and the axis";
    EXPECT_EQ(v.shadedOutside, 0) << "nothing beyond the bounds";
}

// Max and Min of y1 = sin(x) in the standard window: on the flat top the
// values agree to all their digits some 1E-8 before the extremum, so the
// search must follow the slope's sign to show every digit of xc right
// (1.5707962 was shown for pi/2 = 1.5707963268). Values from mpmath.
TEST_F(GraphSolve, MaxAndMinOfTheSineShowEveryDigitOfTheirX) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return IconCentre("GRAPHT", &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && EditorShown(); }));
    for (const auto& [key, text] : {std::pair{Qt::Key_S, "s"}, {Qt::Key_I, "i"}, {Qt::Key_N, "n"},
                                    {Qt::Key_ParenLeft, "("}, {Qt::Key_X, "x"}, {Qt::Key_ParenRight, ")"},
                                    {Qt::Key_Return, "\r"}})
        ASSERT_NO_FATAL_FAILURE(type(key, text));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && FirstLineChecked(); }));
    KitPoint button;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Find(nullptr, 3097, &button); }));
    tap(button);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().drawn; }));

    struct Step {
        const char* command; // G-Solve entry, or null for the right arrow
        double x;
        const char* shown;
    };
    const Step steps[] = {
        {"Max", -4.71238898038469, "-4.712389"}, // -3pi/2 = -4.71238898038469
        {nullptr, 1.5707963267949, "1.5707963"}, // pi/2 = 1.57079632679490
        // A minus sign stands before the places: as many digits as pi/2's.
        {"Min", -1.5707963267949, "-1.5707963"},
        {nullptr, 4.71238898038469, "4.712389"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.shown);
        if (step.command) {
            ASSERT_NO_FATAL_FAILURE(Pick("Analysis"));
            ASSERT_NO_FATAL_FAILURE(Pick("G-Solve"));
            ASSERT_NO_FATAL_FAILURE(Pick(step.command));
        } else {
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
        }
        SolveView v;
        const bool found = WaitWithEvents([&] {
            v = Read();
            return host_test::OffscreenProgram::settled() && v.mode == GraphWindow::GSolveMode &&
                   std::fabs(v.x - step.x) < 1e-6;
        });
        ASSERT_TRUE(found) << "x " << v.x << " " << v.field0;
        // Every digit right, the 15 of the copied text as well.
        EXPECT_NEAR(v.x, step.x, 1e-13) << v.field0;
        EXPECT_EQ(v.shown0, step.shown) << v.field0;
        // And so the LCD shows it.
        EXPECT_TRUE(WaitWithEvents([&] {
            KitRect r;
            bool shown = false;
            Parked([&] {
                GraphWindow* graph = nullptr;
                Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (graph = dynamic_cast<GraphWindow*>(t)); });
                if (graph && graph->coordFields[0] && graph->coordFields[0]->IsVisible()) {
                    r = graph->coordFields[0]->fullRect;
                    shown = true;
                }
            });
            return shown && LcdShowsText(lcd(), r, step.shown, KitTextThing::GetDefaultFont(24));
        }, 3000)) << step.shown << " is not on the LCD";
    }
}

// The coordinates beside a root found by G-Solve: y = x^2-4 in the
// standard window, with the scale numbers under the x axis. The label
// stands whole on the graph and leaves the numbers as they were drawn, for
// the root left of the y axis and, after the right arrow, the one right of
// it, in the fixed and in the resizable window.
struct Label {
    bool shown = false;
    std::string text;
    KitRect rect, plot;
    int axisRow = 0, rootColumn = 0;
};

Label ReadLabel() {
    Label l;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return l;
    GraphWindow* graph = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (graph = dynamic_cast<GraphWindow*>(t)); });
    if (!graph || !graph->bitmapWindow || !graph->drawEngine->coordRecord) return l;
    GraphDraw* e = graph->drawEngine;
    auto* overlay = dynamic_cast<GraphIntersectionVariable*>(e->intersectionOverlay);
    if (!overlay || !overlay->IsVisible() || overlay->hidden) return l;
    l.shown = true;
    l.text = MakeDispString(&overlay->point.x, &overlay->point.y).Text();
    l.rect = overlay->fullRect;
    l.plot = graph->bitmapWindow->clientRect;
    int row = 0;
    e->Yotoi(row, graphbcd::Text("0"));
    l.axisRow = graph->bitmapWindow->OriginRow() + row + (graph->fullHeight ? 0 : GraphDraw::BandOffset());
    l.rootColumn = graph->bitmapWindow->fullRect.left + e->coordRecord->column;
    return l;
}

class GraphSolveLabel : public GraphSolve, public ::testing::WithParamInterface<int> {};

TEST_P(GraphSolveLabel, TheRootsLabelKeepsOffTheScaleNumbers) {
    {
        QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", GetParam(), false);
        m = GetParam();
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    if (GetParam() == 1) {
        window->resize(window->width() + 120, window->height() + 100);
        ASSERT_TRUE(WaitWithEvents([] { return KIT_VIRTUAL_XSIZE > 320 && host_test::OffscreenProgram::settled(); }));
    }
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return IconCentre("GRAPHT", &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && EditorShown(); }));
    for (const auto& [key, text] : {std::pair{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"},
                                    {Qt::Key_Minus, "-"}, {Qt::Key_4, "4"}, {Qt::Key_Return, "\r"}})
        ASSERT_NO_FATAL_FAILURE(type(key, text));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && FirstLineChecked(); }));
    KitPoint button;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Find(nullptr, 3097, &button); }));
    tap(button);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().drawn; }));
    ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
    QImage drawn;
    ASSERT_TRUE(WaitWithEvents([&] {
        drawn = lcd();
        return host_test::OffscreenProgram::settled() && drawn.width() == KIT_VIRTUAL_XSIZE;
    }));

    ASSERT_NO_FATAL_FAILURE(Pick("Analysis"));
    ASSERT_NO_FATAL_FAILURE(Pick("G-Solve"));
    ASSERT_NO_FATAL_FAILURE(Pick("Root"));
    for (const double root : {-2.0, 2.0}) {
        SCOPED_TRACE(root);
        if (root > 0) {
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
        }
        WaitAt(GraphWindow::GSolveMode, root, "root");
        Label l;
        QImage shown;
        ASSERT_TRUE(WaitWithEvents([&] {
            l = ReadLabel();
            shown = lcd();
            return host_test::OffscreenProgram::settled() && l.shown;
        })) << "no label beside the root";
        // Under the x axis, where the numbers stand: every pixel as drawn
        // before, but in the columns of the cursor on the root.
        int changed = 0;
        for (int y = l.axisRow + 2; y <= l.axisRow + 16; ++y)
            for (int x = l.plot.left; x <= l.plot.right; ++x)
                if (std::abs(x - l.rootColumn) > 10 && shown.pixel(x, y) != drawn.pixel(x, y)) ++changed;
        EXPECT_EQ(changed, 0) << "the label at (" << l.rect.left << ", " << l.rect.top << ") covers the numbers";
        EXPECT_GT(DarkPixels(drawn, KitRect(l.plot.left, static_cast<short>(l.axisRow + 2), l.plot.right,
                                            static_cast<short>(l.axisRow + 16))),
                  20)
            << "no numbers under the axis";
        EXPECT_TRUE(l.rect.left >= l.plot.left && l.rect.right <= l.plot.right + 1 && l.rect.top >= l.plot.top &&
                    l.rect.bottom <= l.plot.bottom + 1)
            << "the label leaves the graph";
        EXPECT_TRUE(LcdShowsText(shown, l.rect, l.text.c_str(), KitTextThing::GetDefaultFont(32))) << l.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, GraphSolveLabel, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(i.param == 0 ? "Fixed" : "Resizable");
                         });

std::string OpenMessages() { return widgetprobe::OpenMessageTexts(); }

// Intersections with three graphs drawn, y1 = x^2-4, y2 = 1/x and
// y3 = x^2, in the fixed, resizable and landscape windows, the pair picked
// with the keys as a user picks it: EXE takes
// the graph offered first, down offers the next, EXE takes the second. The
// point shown (xc, yc) lies on both graphs; right and left step between
// the three points of y1 and y2; y1 with y3, which never meet, says "Not
// Found"; y2 with y3 meet at (1, 1); the integral between intersections
// takes its bounds among the points of the pair picked.
class GraphSolveThreeGraphs : public GraphSolve, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GraphSolve::SetUp();
        {
            QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", GetParam(), false);
            m = GetParam();
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("GRAPHT", 5, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && EditorShown(); }));
        const std::pair<int, const char*> keys[] = {
            {Qt::Key_X, "x"},      {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"},     {Qt::Key_Minus, "-"},
            {Qt::Key_4, "4"},      {Qt::Key_Return, "\r"},     {Qt::Key_1, "1"},     {Qt::Key_Slash, "/"},
            {Qt::Key_X, "x"},      {Qt::Key_Return, "\r"},     {Qt::Key_X, "x"},     {Qt::Key_AsciiCircum, "^"},
            {Qt::Key_2, "2"},      {Qt::Key_Return, "\r"}};
        for (const auto& [key, text] : keys) ASSERT_NO_FATAL_FAILURE(type(key, text));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && GetChecked(3123, 3); }));
        KitPoint button;
        ASSERT_TRUE(
            WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Find(nullptr, 3097, &button); }));
        tap(button);
        ASSERT_TRUE(WaitWithEvents([] {
            const SolveView v = Read();
            return host_test::OffscreenProgram::settled() && v.drawn;
        }));
    }
    // A key once the calculator has taken the ones before.
    void Key(int key, const char* text) {
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
        ASSERT_NO_FATAL_FAILURE(type(key, text));
        // Esc also asks a calculation to break for a moment: the next
        // command waits for that to pass, as a user's would.
        if (key == Qt::Key_Escape) {
            ASSERT_TRUE(WaitWithEvents([] { return !Singleton<QuandrelView>::Instance()->IsBreakRequested(); }));
        }
    }
    // The G-Solve menu's entry; the choice of the graphs starts.
    void Start(const char* entry, const char* sub = nullptr) {
        ASSERT_NO_FATAL_FAILURE(Pick("Analysis"));
        ASSERT_NO_FATAL_FAILURE(Pick("G-Solve"));
        ASSERT_NO_FATAL_FAILURE(Pick(entry));
        if (sub) {
            ASSERT_NO_FATAL_FAILURE(Pick(sub));
        }
        ASSERT_TRUE(WaitWithEvents([] {
            return host_test::OffscreenProgram::settled() && Read().mode == GraphWindow::SelectGraph;
        })) << entry;
    }
    // The pair picked: the first graph after `first` presses of down, EXE,
    // then the second after `second` more, EXE.
    void PickPair(int first, int second) {
        for (int i = 0; i < first; ++i) ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Down, ""));
        ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
        for (int i = 0; i < second; ++i) ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Down, ""));
        ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
    }
    // The point shown once the mode shows one at x near want: xc and yc
    // as the coordinate fields read, each on both graphs f and g.
    template <typename F, typename G>
    void ExpectPointOnBoth(double want, F f, G g, const char* what) {
        SolveView v;
        const bool shown = WaitWithEvents([&] {
            v = Read();
            return host_test::OffscreenProgram::settled() && v.mode == GraphWindow::GSolveMode &&
                   std::fabs(ValueOf(v.field0) - want) < 1e-4;
        });
        EXPECT_TRUE(shown) << what << ": mode " << v.mode << ", " << v.field0 << " " << v.field1;
        if (!shown) return;
        const double x = ValueOf(v.field0), y = ValueOf(v.field1);
        EXPECT_EQ(v.field0.substr(0, 3), "xc=") << what;
        EXPECT_EQ(v.field1.substr(0, 3), "yc=") << what;
        EXPECT_NEAR(y, f(x), 1e-6) << what << ": " << v.field0 << " " << v.field1 << " is not on the first graph";
        EXPECT_NEAR(y, g(x), 1e-6) << what << ": " << v.field0 << " " << v.field1 << " is not on the second graph";
    }
};

TEST_P(GraphSolveThreeGraphs, IntersectionOfThePairPickedLiesOnBothGraphs) {
    const auto y1 = [](double x) { return x * x - 4; };
    const auto y2 = [](double x) { return 1 / x; };
    const auto y3 = [](double x) { return x * x; };
    // y1 and y2: x^3 - 4x - 1 = 0.
    ASSERT_NO_FATAL_FAILURE(Start("Intersection"));
    ASSERT_NO_FATAL_FAILURE(PickPair(0, 0));
    ExpectPointOnBoth(-1.86080585, y1, y2, "first point of y1 and y2");
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Right, ""));
    ExpectPointOnBoth(-0.25410168, y1, y2, "second point");
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Right, ""));
    ExpectPointOnBoth(2.11490754, y1, y2, "third point");
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Right, ""));
    ExpectPointOnBoth(2.11490754, y1, y2, "no fourth point: the third stays");
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Left, ""));
    ExpectPointOnBoth(-0.25410168, y1, y2, "back to the second point");
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Escape, ""));

    // y1 and y3 never meet.
    ASSERT_NO_FATAL_FAILURE(Start("Intersection"));
    ASSERT_NO_FATAL_FAILURE(PickPair(0, 1));
    const std::string notFound = GetLang(GetLanNoFromErrorNo(21));
    ASSERT_TRUE(WaitWithEvents([&] { return OpenMessages().find(notFound) != std::string::npos; }))
        << "no \"" << notFound << "\" but " << OpenMessages() << " " << Read().field0 << " " << Read().field1;
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && OpenMessages().empty(); }));

    // y2 and y3, y2 picked first after one press of down.
    ASSERT_NO_FATAL_FAILURE(Start("Intersection"));
    ASSERT_NO_FATAL_FAILURE(PickPair(1, 0));
    ExpectPointOnBoth(1, y2, y3, "y2 and y3");
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Escape, ""));

    // The integral between intersections of y1 and y2: its bounds are
    // their first two points, and it is that of y1 - y2 between them.
    ASSERT_NO_FATAL_FAILURE(Start("Integral", "\xEE\x53" "dx Intersection"));
    ASSERT_NO_FATAL_FAILURE(PickPair(0, 0));
    ExpectPointOnBoth(-1.86080585, y1, y2, "the integral's lower bound");
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Right, ""));
    ExpectPointOnBoth(-0.25410168, y1, y2, "the integral's upper bound");
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
    SolveView v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.mode != GraphWindow::GSolveMode && !v.field3.empty();
    })) << v.field0;
    // The antiderivative x^3/3 - 4x - ln|x| between the two points.
    EXPECT_NEAR(ValueOf(v.field0), -2.29351405, 1e-7) << v.field0;
    EXPECT_NEAR(ValueOf(v.field2), -1.86081, 1e-5) << v.field2;
    EXPECT_NEAR(ValueOf(v.field3), -0.254102, 1e-6) << v.field3;
}

INSTANTIATE_TEST_SUITE_P(Windows, GraphSolveThreeGraphs, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(i.param == 0 ? "Fixed" : i.param == 1 ? "Resizable" : "Landscape");
                         });

} // namespace graph_solve_test

namespace graph_solve_test {

// Two curves picked for an intersection, each of their names along the top
// of the graph as the LCD shows it: the name whole, in its own graph's
// colour, at every step, for every command that takes a pair.
struct Name {
    std::string text;
    KitRect rect;
    KitFont* font = nullptr;
    unsigned short colour = 0;  // the colour of the graph the name names
    bool known = false;         // the name's graph found
};

std::vector<Name> ShownNames() {
    std::vector<Name> names;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return names;
    GraphWindow* graph = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (graph = dynamic_cast<GraphWindow*>(t)); });
    if (!graph) return names;
    for (KitThing* t : {graph->formulaPrompt, graph->formulaPrompt2}) {
        auto* p = dynamic_cast<OBCDPrompt*>(t);
        if (!p || !p->IsVisible() || !p->text || !*p->text) continue;
        Name n{p->text, p->fullRect, p->font};
        // "y2=..." names the graph numbered 2.
        const std::string text = p->text;
        for (int i = 0; i < graph->drawEngine->count; ++i) {
            const GraphFunction* f = graph->drawEngine->items[i];
            if (text.rfind("y" + std::to_string(f->itemNumber) + "=", 0) == 0) {
                n.colour = f->colour;
                n.known = true;
            }
        }
        names.push_back(n);
    }
    return names;
}

TEST_P(GraphSolveThreeGraphs, EachNameOfAPairIsDrawnInItsGraphsColour) {
    const std::string integral = "\xEE\x53" "dx Intersection";
    struct Case {
        const char* entry;
        const char* sub;
        int first, second;  // presses of down before each EXE
        const char* names[2];
        // Keys after the first point, each followed by a look at the names.
        std::vector<std::pair<int, const char*>> keys;
    };
    const Case cases[] = {
        // The first name's prompt is made while the second graph is
        // offered: it kept that graph's colour.
        {"Intersection", nullptr, 0, 0, {"y1=x^2-4", "y2=1/x"}, {{Qt::Key_Right, ""}, {Qt::Key_Left, ""}}},
        {"Intersection", nullptr, 1, 0, {"y2=1/x", "y3=x^2"}, {}},
        {"Integral", integral.c_str(), 0, 0, {"y1=x^2-4", "y2=1/x"},
         {{Qt::Key_Return, "\r"}, {Qt::Key_Right, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sub ? c.sub + 2 : c.entry) + " of " + c.names[0] + " and " + c.names[1]);
        ASSERT_NO_FATAL_FAILURE(Start(c.entry, c.sub));
        ASSERT_NO_FATAL_FAILURE(PickPair(c.first, c.second));
        const auto expectNames = [&](const std::string& step) {
            std::vector<Name> names;
            QImage shown;
            const bool both = WaitWithEvents([&] {
                names = ShownNames();
                shown = lcd();
                return host_test::OffscreenProgram::settled() && names.size() == 2 && Read().command != 0 &&
                       shown.width() == KIT_VIRTUAL_XSIZE;
            });
            ASSERT_TRUE(both) << step << ": " << names.size() << " names shown";
            for (int i = 0; i < 2; ++i) {
                EXPECT_TRUE(names[0].text == c.names[i] || names[1].text == c.names[i]) << step << ": no " << c.names[i];
            }
            for (const Name& n : names) {
                ASSERT_TRUE(n.known) << step << ": " << n.text;
                EXPECT_TRUE(LcdShowsTextIn(shown, n.rect, n.text.c_str(), n.font, n.colour))
                    << step << ": \"" << n.text << "\" is not drawn in its graph's colour " << std::hex << n.colour;
            }
        };
        ASSERT_NO_FATAL_FAILURE(expectNames("first point"));
        for (const auto& [key, text] : c.keys) {
            ASSERT_NO_FATAL_FAILURE(Key(key, text));
            ASSERT_NO_FATAL_FAILURE(expectNames(std::string("after ") + (key == Qt::Key_Right  ? "right"
                                                                        : key == Qt::Key_Left ? "left"
                                                                                               : "EXE")));
        }
        for (int i = 0; i < 3 && Read().command != 0; ++i) ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Escape, ""));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().command == 0; }));
    }
}

} // namespace graph_solve_test

namespace graph_solve_test {

// A value prompt over the graph as the LCD shows it: its label and value,
// and whether the value stands whole in its font; names: the texts of the prompts that
// show a name and no value (a step's "Lower", "Upper").
struct ValueShown {
    std::string label, value;
    bool valueWhole = false;
    bool crossed = false;  // a graph's curve runs through the prompt
};

struct BoundsView {
    std::vector<ValueShown> values;
    std::vector<std::string> names;
    QImage lcd;
};

BoundsView ReadBounds(const QImage& shown) {
    BoundsView v;
    v.lcd = shown;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    GraphWindow* graph = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (graph = dynamic_cast<GraphWindow*>(t)); });
    if (!graph || !graph->bitmapWindow) return v;
    Walk(graph->bitmapWindow, [&](KitThing* t) {
        auto* p = dynamic_cast<OBCDPrompt*>(t);
        if (!p || !p->IsVisible() || !p->text) return false;
        if (!p->HasValue()) {
            if (*p->text && p != graph->formulaPrompt && p != graph->formulaPrompt2) v.names.push_back(p->text);
            return false;
        }
        ValueShown s{p->text, p->DrawnValueText().Text()};
        s.valueWhole = LcdShowsText(shown, p->fullRect, s.value.c_str(), KitTextThing::GetDefaultFont(24));
        for (int i = 0; i < graph->drawEngine->count && !s.crossed; ++i)
            for (int y = p->fullRect.top; y <= p->fullRect.bottom && !s.crossed; ++y)
                for (int x = p->fullRect.left; x <= p->fullRect.right && !s.crossed; ++x)
                    s.crossed = x >= 0 && y >= 0 && x < shown.width() && y < shown.height() &&
                                Rgb16(shown, x, y) == graph->drawEngine->items[i]->colour;
        v.values.push_back(s);
        return false;
    });
    return v;
}

// The integral of y3 from 0 (EXE on the trace's start) to a typed upper
// bound: once the value shows, the step's name "Upper" is gone, and
// "Upper=" with the typed bound stands whole where that name stood.
TEST_P(GraphSolveThreeGraphs, TheIntegralsTypedUpperBoundStandsClearOfTheStepsName) {
    ASSERT_NO_FATAL_FAILURE(Start("Integral", "\xEE\x53" "dx"));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Down, ""));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Down, ""));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().command == 3070; }));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().command == 3071; }));
    ASSERT_NO_FATAL_FAILURE(Key(0, "\u03C0"));
    KitPoint ok;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1002, &ok); }))
        << "no value dialog";
    tap(ok);
    BoundsView v;
    const auto upper = [&]() -> const ValueShown* {
        for (const ValueShown& s : v.values)
            if (s.label == "Upper=") return &s;
        return nullptr;
    };
    ASSERT_TRUE(WaitWithEvents([&] {
        if (!host_test::OffscreenProgram::settled() || CentreOf(1002, &ok)) return false;
        v = ReadBounds(lcd());
        return upper() != nullptr && v.lcd.width() == KIT_VIRTUAL_XSIZE;
    })) << "no upper bound shown";
    EXPECT_EQ(upper()->value, "3.14159");
    // (y1's curve runs through the label: its value is read.)
    EXPECT_TRUE(upper()->valueWhole) << "\"Upper=" << upper()->value << "\" is overprinted";
    for (const std::string& name : v.names) EXPECT_NE(name, GetLang(748)) << "the step's name stays";
    // The integral of x^2 from 0 to pi.
    const SolveView r = Read();
    EXPECT_NEAR(ValueOf(r.field0), std::pow(M_PI, 3) / 3, 1e-8) << r.field0;
}

} // namespace graph_solve_test

namespace graph_solve_test {

// ∫dx and the volume of revolution with their bounds taken as a user takes
// them (EXE on the trace's start, or a value typed into the step's dialog):
// the value shows ten significant digits and each bound six, every one of
// them right (reference values from mpmath), each whole on the LCD.
TEST_P(GraphSolveThreeGraphs, TheIntegralShowsTheDigitsOfItsValueAndBounds) {
    using Keys = std::vector<std::pair<int, const char*>>;
    struct Case {
        bool volume;       // the volume of revolution, else ∫dx
        int downs;         // presses of down to the graph
        Keys lower, upper; // keys typed at each step; none: EXE on the trace's point
        const char* value; // the integral, and the two bounds, as shown
        const char* lowerShown;
        const char* upperShown;
    };
    const Keys pi = {{0, "\u03C0"}};
    const Keys quarterPi = {{0, "\u03C0"}, {Qt::Key_Slash, "/"}, {Qt::Key_4, "4"}};
    const Case cases[] = {
        // y3 = x^2 from pi/4 to pi: 63 pi^3/192 = 10.1739345357...
        {false, 2, quarterPi, pi, "10.17393454", "0.785398", "3.14159"},
        // y1 = x^2-4 from 0 to pi: pi^3/3 - 4 pi = -2.2309450543...
        {false, 0, {}, pi, "-2.230945054", "0", "3.14159"},
        // The volume of y3 from pi/4 to pi: pi^6 (1 - 1/1024)/5 = 192.09006738...
        {true, 2, quarterPi, pi, "192.0900674", "0.785398", "3.14159"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.volume ? "volume" : "integral") + " from " + c.lowerShown + " to " +
                     c.upperShown);
        const int lowerStep = c.volume ? 3075 : 3070;
        const std::string valueLabel = std::string(GetLang(c.volume ? 668 : 667)) + "=";
        if (c.volume) {
            ASSERT_NO_FATAL_FAILURE(Start(GetLang(668)));
        } else {
            ASSERT_NO_FATAL_FAILURE(Start("Integral", "\xEE\x53" "dx"));
        }
        for (int i = 0; i < c.downs; ++i) ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Down, ""));
        ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
        // A value typed at the lower bound's step opens the dialog of both
        // bounds: down moves to the upper one's field.
        ASSERT_TRUE(
            WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().command == lowerStep; }))
            << "no lower bound's step";
        Keys keys = c.lower;
        if (keys.empty()) {
            ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
            ASSERT_TRUE(
                WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().command == lowerStep + 1; }))
                << "no upper bound's step";
        } else {
            keys.push_back({Qt::Key_Down, ""});
        }
        keys.insert(keys.end(), c.upper.begin(), c.upper.end());
        for (const auto& [key, text] : keys) ASSERT_NO_FATAL_FAILURE(Key(key, text));
        KitPoint ok;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1002, &ok); }))
            << "no value dialog";
        tap(ok);
        BoundsView v;
        const auto shown = [&](const std::string& label) -> const ValueShown* {
            for (const ValueShown& s : v.values)
                if (s.label == label) return &s;
            return nullptr;
        };
        ASSERT_TRUE(WaitWithEvents([&] {
            if (!host_test::OffscreenProgram::settled() || CentreOf(1002, &ok)) return false;
            v = ReadBounds(lcd());
            return shown("Upper=") && shown(valueLabel) && v.lcd.width() == KIT_VIRTUAL_XSIZE;
        })) << "no integral shown: " << [&] {
            std::string all;
            for (const ValueShown& s : v.values) all += "\"" + s.label + s.value + "\" ";
            return all + OpenMessages();
        }();
        const std::pair<std::string, const char*> wanted[] = {
            {valueLabel, c.value}, {"Lower=", c.lowerShown}, {"Upper=", c.upperShown}};
        for (const auto& [label, text] : wanted) {
            const ValueShown* s = shown(label);
            ASSERT_NE(s, nullptr) << label;
            EXPECT_EQ(s->value, text) << label;
            // (Where a curve runs through the prompt its value is read.)
            EXPECT_TRUE(s->valueWhole || s->crossed) << "\"" << label << s->value << "\" is not whole on the LCD";
        }
        for (int i = 0; i < 3 && Read().command != 0; ++i) ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Escape, ""));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().command == 0; }));
    }
}

} // namespace graph_solve_test

namespace graph_solve_test {

// ∫dx between the roots -2 and 2 of y1 = x^2-4, taken with EXE, right and
// EXE: the integral -32/3 and the area 32/3 show ten significant digits,
// the area's beside its icon, each whole on the LCD.
TEST_P(GraphSolveThreeGraphs, TheIntegralBetweenRootsShowsTheDigitsOfItsValueAndArea) {
    ASSERT_NO_FATAL_FAILURE(Start("Integral", "\xEE\x53" "dx Root"));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] {
        const SolveView s = Read();
        return host_test::OffscreenProgram::settled() && s.mode == GraphWindow::GSolveMode && std::fabs(s.x + 2) < 1e-9;
    })) << "no first root";
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Right, ""));
    ASSERT_TRUE(WaitWithEvents([] {
        const SolveView s = Read();
        return host_test::OffscreenProgram::settled() && std::fabs(s.x - 2) < 1e-9;
    })) << "no second root";
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
    BoundsView v;
    const auto shown = [&](const std::string& label) -> const ValueShown* {
        for (const ValueShown& s : v.values)
            if (s.label == label) return &s;
        return nullptr;
    };
    const std::string valueLabel = std::string(GetLang(667)) + "=";
    ASSERT_TRUE(WaitWithEvents([&] {
        if (!host_test::OffscreenProgram::settled()) return false;
        v = ReadBounds(lcd());
        return shown("=") && shown(valueLabel) && shown("Upper=") && v.lcd.width() == KIT_VIRTUAL_XSIZE;
    })) << "no integral shown: " << OpenMessages();
    const std::pair<std::string, const char*> wanted[] = {
        {valueLabel, "-10.66666667"}, {"=", "10.66666667"}, {"Lower=", "-2"}, {"Upper=", "2"}};
    for (const auto& [label, text] : wanted) {
        const ValueShown* s = shown(label);
        ASSERT_NE(s, nullptr) << label;
        EXPECT_EQ(s->value, text) << label;
        // (Where a curve runs through the prompt its value is read.)
        EXPECT_TRUE(s->valueWhole || s->crossed) << "\"" << label << s->value << "\" is not whole on the LCD";
    }
}

} // namespace graph_solve_test

namespace graph_solve_test {

// A G-Solve point shown, then the window switched to each other mode by the
// context menu and back: the point is still shown on every layout (its name
// along the top, xc and yc whole on the LCD) and the keys step on from it.
// (A switch to or from landscape lays the screen out anew and restarts the
// application: the point was gone.)
TEST_P(GraphSolveThreeGraphs, ThePointShownStaysThroughAWindowModeSwitch) {
    const char* entries[] = {"ctxFixedMode", "ctxResizableMode", "ctxLandscapeMode"};
    const char* pages[] = {"Fixed", "Resizable", "Landscape"};
    // The point at x shown: the mode, the fields, the name and both values
    // on the LCD.
    const auto expectShown = [&](double x, const char* xc, const char* yc, const char* name, const std::string& when) {
        BoundsView b;
        SolveView v;
        const auto drawn = [&](const char* label, const char* value) {
            for (const ValueShown& s : b.values)
                if (s.label == label && s.value == value && (s.valueWhole || s.crossed)) return true;
            return false;
        };
        const bool shown = WaitWithEvents([&] {
            if (!host_test::OffscreenProgram::settled()) return false;
            v = Read();
            b = ReadBounds(lcd());
            const std::vector<Name> names = ShownNames();
            return v.mode == GraphWindow::GSolveMode && std::fabs(v.x - x) < 1e-9 &&
                   b.lcd.width() == KIT_VIRTUAL_XSIZE && drawn("xc=", xc) && drawn("yc=", yc) && !names.empty() &&
                   names[0].text == name && LcdShowsTextIn(b.lcd, names[0].rect, name, names[0].font, names[0].colour);
        });
        EXPECT_TRUE(shown) << when << ": mode " << v.mode << ", x " << v.x << ", \"" << v.field0 << "\" \""
                           << v.field1 << "\"";
    };
    struct Case {
        const char* entry;
        int first, second;  // presses of down before each EXE (second < 0: one graph)
        double x, next;     // the point shown first, and the one right of it
        const char *xc, *yc, *name;
    };
    const Case cases[] = {
        {"Root", 0, -1, -2, 2, "-2", "0", "y1=x^2-4"},
        {"Intersection", 1, 0, 1, 1, "1", "1", "y2=1/x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        ASSERT_NO_FATAL_FAILURE(Start(c.entry));
        if (c.second < 0) {
            ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
        } else {
            ASSERT_NO_FATAL_FAILURE(PickPair(c.first, c.second));
        }
        expectShown(c.x, c.xc, c.yc, c.name, "before a switch");
        if (HasFailure()) return;
        for (int to : {0, 1, 2}) {
            if (to == GetParam()) continue;
            const std::string there = std::string("in the ") + pages[to] + " window";
            ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu(entries[to], pages[to]));
            expectShown(c.x, c.xc, c.yc, c.name, there);
            ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Right, ""));
            ASSERT_TRUE(WaitWithEvents([&] {
                const SolveView v = Read();
                return host_test::OffscreenProgram::settled() && std::fabs(v.x - c.next) < 1e-9;
            })) << there << ": right steps to x = " << c.next << ", x " << Read().x;
            ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Left, ""));
            ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu(entries[GetParam()], pages[GetParam()]));
            expectShown(c.x, c.xc, c.yc, c.name, std::string("back from the ") + pages[to] + " window");
        }
        for (int i = 0; i < 3 && Read().command != 0; ++i) ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Escape, ""));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().command == 0; }));
    }
}

} // namespace graph_solve_test

namespace graph_solve_test {

// ∫dx of y3 from π/4 to π, both bounds typed: the lower bound's field
// keeps its place where its text, as shown, covers no scale number, so no
// curve runs through its digits. (Measured with the widest text its digits
// can take, it moved up over y1's curve, which ran through its last digit.)
TEST_P(GraphSolveThreeGraphs, TheLowerBoundStaysWhereItsTextIsClear) {
    ASSERT_NO_FATAL_FAILURE(Start("Integral", "\xEE\x53" "dx"));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Down, ""));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Down, ""));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().command == 3070; }));
    const std::pair<int, const char*> keys[] = {
        {0, "\u03C0"}, {Qt::Key_Slash, "/"}, {Qt::Key_4, "4"}, {Qt::Key_Down, ""}, {0, "\u03C0"}};
    for (const auto& [key, text] : keys) ASSERT_NO_FATAL_FAILURE(Key(key, text));
    KitPoint ok;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1002, &ok); }));
    tap(ok);
    // The lower bound's text on the LCD: label and value, and the pixels of
    // a graph's colour inside their extent.
    struct Lower {
        bool shown = false;
        std::string value;
        KitRect text;
        int curvePixels = 0;
    } l;
    ASSERT_TRUE(WaitWithEvents([&] {
        if (!host_test::OffscreenProgram::settled() || CentreOf(1002, &ok)) return false;
        const QImage shown = lcd();
        if (shown.width() != KIT_VIRTUAL_XSIZE) return false;
        l = Lower{};
        widgetprobe::Parked([&] {
            GraphWindow* graph = widgetprobe::FindThing<GraphWindow>();
            auto* p = graph ? dynamic_cast<OBCDPrompt*>(graph->coordFields[2]) : nullptr;
            if (!p || !p->IsVisible() || !p->text || std::string(p->text) != "Lower=") return;
            l.shown = true;
            l.value = p->DrawnValueText().Text();
            const int width = KitTextThing::TextWidth(p->text, KitTextThing::GetDefaultFont(6)) +
                              KitTextThing::TextWidth(l.value.c_str(), KitTextThing::GetDefaultFont(24));
            l.text = KitRect(p->clientRect.left, p->clientRect.top,
                             static_cast<short>(std::min<int>(p->clientRect.right, p->clientRect.left + width + 1)),
                             p->clientRect.bottom);
            for (int y = l.text.top; y <= l.text.bottom; ++y)
                for (int x = l.text.left; x <= l.text.right; ++x)
                    for (int i = 0; i < graph->drawEngine->count; ++i)
                        if (x >= 0 && y >= 0 && x < shown.width() && y < shown.height() &&
                            Rgb16(shown, x, y) == graph->drawEngine->items[i]->colour)
                            ++l.curvePixels;
        });
        return l.shown;
    })) << "no lower bound shown";
    EXPECT_EQ(l.value, "0.785398");
    EXPECT_EQ(l.curvePixels, 0) << "a curve runs through \"Lower=" << l.value << "\" at " << l.text.left << ","
                                << l.text.top << "-" << l.text.right << "," << l.text.bottom;
}

} // namespace graph_solve_test

namespace graph_solve_test {

class GraphSolveModes : public GraphSolve, public ::testing::WithParamInterface<int> {};

// G-Solve > Root of y1 = (x^2-1)/(x-2) in each window: the roots -1 and 1
// with yc = 0, and the pole at 2, where the sign changes too, is no root.
TEST_P(GraphSolveModes, RootsOfAQuotientPassOverItsPole) {
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(GetParam()));
    ASSERT_TRUE(widgetprobe::OpenFromLauncher("GRAPHT", 5, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && EditorShown(); }));
    for (char c : std::string("(x^2-1)/(x-2)\r")) {
        const char one[2] = {c, 0};
        ASSERT_NO_FATAL_FAILURE(type(c == '\r' ? Qt::Key_Return : c == '^' ? Qt::Key_AsciiCircum : std::toupper(c), one));
    }
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && FirstLineChecked(); }));
    KitPoint button;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Find(nullptr, 3097, &button); }));
    tap(button);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().drawn; }));

    ASSERT_NO_FATAL_FAILURE(Pick("Analysis"));
    ASSERT_NO_FATAL_FAILURE(Pick("G-Solve"));
    ASSERT_NO_FATAL_FAILURE(Pick("Root"));
    SolveView v = WaitAt(GraphWindow::GSolveMode, -1, "first root");
    EXPECT_EQ(v.field0, "xc=-1") << v.field0;
    EXPECT_EQ(ValueOf(v.field1), 0) << v.field1;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
    v = WaitAt(GraphWindow::GSolveMode, 1, "second root");
    EXPECT_EQ(v.field0, "xc=1") << v.field0;
    EXPECT_EQ(ValueOf(v.field1), 0) << v.field1;
    // Right again: no further root (the pole is none); the point stays.
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
    const std::string box = widgetprobe::OpenMessageTexts();
    v = Read();
    EXPECT_TRUE(std::fabs(v.x - 1) < 1e-9 || !box.empty()) << "x " << v.x << " " << v.field0 << " " << v.field1;
    EXPECT_GT(std::fabs(v.x - 2), 1e-6) << "the pole taken for a root: " << v.field0 << " " << v.field1;
}

INSTANTIATE_TEST_SUITE_P(Windows, GraphSolveModes, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(i.param == 0 ? "Fixed" : i.param == 1 ? "Resizable" : "Landscape");
                         });

} // namespace graph_solve_test
