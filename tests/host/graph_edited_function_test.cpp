// A function edited in the y= editor while its graph or its table shows
// beside it: the whole program offscreen, y1 = x^2-2 typed and drawn, a
// root found by G-Solve (or the number table opened), then y1 changed in the
// editor by the pen and the keys. The window beside the editor shows what
// the new function gives, read back from the LCD and the calculator's
// widgets, without the user redrawing; the keys stay with the editor.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstdio>
#include <utility>
#include <string>
#include <vector>

#include "GraphTableHostSupport.h"
#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/LineControl.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/table/TableWindow.h"
#include "host/QDResizeableKeyboardOwner.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QmlInvoker.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace graph_edited_function_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// The editor's lines: their expressions and check boxes, and the places
// the pen taps to reach the end of y1's expression and y1's check box.
struct EditorView {
    std::vector<std::string> texts;
    std::vector<bool> checked;
    KitPoint y1End, y1Box, sheet2Tab;
};

EditorView ReadEditor() {
    EditorView v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    auto* editor = FindThing<GraphEditorWindow>();
    GraphNoteBook* book = editor ? editor->Notebook() : nullptr;
    if (!book || book->LineCount() < 2) return v;
    for (int i = 0; i < 2; ++i) {
        MathWindowQD* math = book->Line(i)->FirstWindow()->GetMathWindow();
        v.texts.push_back(math ? math->GetExpressionText(false).Text() : "");
        v.checked.push_back(book->Line(i)->IsChecked());
    }
    const KitRect& line = book->Line(0)->fullRect;
    const KitRect& math = book->Line(0)->FirstWindow()->fullRect;
    const short mid = static_cast<short>((math.top + math.bottom) / 2);
    v.y1End = KitPoint(static_cast<short>(math.left + 60), mid);
    v.y1Box = KitPoint(static_cast<short>(line.left + 8), mid);
    v.sheet2Tab = KitPoint(static_cast<short>(book->fullRect.left + book->tabWidth * (1 - book->firstVisibleTab) +
                                              book->tabWidth / 2),
                           static_cast<short>((book->fullRect.top + book->pageRect.top) / 2));
    return v;
}

// The graph window as shown: its mode, the G-Solve coordinate fields as
// drawn, and whether the LCD pixel at each of the points asked for has the
// colour of y1's curve.
struct GraphView {
    bool found = false;
    bool drawn = false;
    int mode = -1;
    bool record = false;
    std::vector<std::string> fields;
    std::vector<bool> onCurve;
};

GraphView ReadGraph(const std::vector<std::pair<const char*, const char*>>& points) {
    GraphView v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    auto* graph = FindThing<GraphWindow>();
    if (!graph || !graph->bitmapWindow) return v;
    v.found = true;
    GraphDraw* e = graph->drawEngine;
    v.drawn = graph->lastCommand == 3097 && e->count >= 1;
    v.mode = graph->penMode;
    v.record = e->coordRecord != nullptr;
    for (KitThing* f : graph->coordFields)
        if (auto* p = dynamic_cast<OBCDPrompt*>(f)) v.fields.push_back(p->DrawnValueText().Text());
    const QImage shown = Singleton<QmlInvoker>::Instance()->LcdImage();
    const KitRect& area = graph->bitmapWindow->fullRect;
    for (const auto& [x, y] : points) {
        int column = 0, row = 0;
        e->Xotoi(column, graphbcd::Text(x));
        e->Yotoi(row, graphbcd::Text(y));
        // The curve is drawn two or three pixels thick: any of the pixel's
        // neighbours in its column counts.
        bool on = false;
        for (int dy = -1; dy <= 1; ++dy)
            on = on || Rgb16(shown, area.left + column, area.top + row + dy) == 0x633F;
        v.onCurve.push_back(on);
    }
    return v;
}

// The number table's y column as shown.
std::vector<std::string> ReadTableColumn(int column) {
    std::vector<std::string> cells;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return cells;
    auto* table = FindThing<TableWindow>();
    if (!table || !table->IsVisible() || !table->HasMatrix()) return cells;
    for (int r = 1; KitPrompt* p = table->CellPrompt(column, r); ++r) cells.push_back(p->GetText() ? p->GetText() : "");
    return cells;
}

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

class GraphEditedFunction : public host_test::OffscreenProgram {
protected:
    void Keys(const std::vector<std::pair<int, const char*>>& keys) {
        for (const auto& [key, text] : keys) ASSERT_NO_FATAL_FAILURE(type(key, text));
    }
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && TextCentre(text, &p); })) << text;
        tap(p);
    }
    // The Keyboard key of the window's page (the fixed page's own key, the
    // tool bar's in the others) shows or hides the keypad.
    void ToggleKeypad(int mode) {
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        QQuickItem* key = host_test::findItem(window->contentItem(), mode == 0 ? "key_keyboard" : "toolKeyboard");
        ASSERT_NE(key, nullptr) << "no Keyboard key";
        const bool on = KeypadShown();
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(key));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && KeypadShown() != on; })) << "the keypad stays";
    }
    static bool KeypadShown() {
        if (QDResizeableKeyboardOwner::IsResizeableKeypadShowing()) return true;
        bool on = false;
        Parked([&] { on = QDKeyboardInstance::IsKeypadOn(); });
        return on;
    }
    void TapId(unsigned short id) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(id, &p); })) << id;
        tap(p);
    }
    // Graph&Table from its icon in the window mode (0 fixed, 1 resizable, 2
    // landscape), y1 = x^2-2 typed and stored.
    void StartWithY1(int mode = 0) {
        {
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
            stored = mode;
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("GRAPHT", 5, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && graphtablehost::Line1() == "y1:"; }));
        ASSERT_NO_FATAL_FAILURE(Keys({{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"},
                                      {Qt::Key_Minus, "-"}, {Qt::Key_2, "2"}, {Qt::Key_Return, "\r"}}));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadEditor().checked == std::vector<bool>{true, false}; }));
    }
};

// A root of y1 = x^2-2 shown by G-Solve, then y1 changed with the editor
// beside: its expression by the pen and the keys, or its check box by the
// pen; or the editor's second sheet shown by its tab. The graph is drawn
// again from the functions the editor now shows, the root and its
// coordinates are gone, and what is typed next goes into the editor.
TEST_F(GraphEditedFunction, AGSolveRootGoesWithTheFunctionItWasFoundOn) {
    // Points of x^2-2 and of x^2-3 in the view of every window: y1's curve
    // before the edit passes through the first and the third.
    const std::vector<std::pair<const char*, const char*>> points = {
        {"1.6", "0.56"}, {"1.6", "-0.44"}, {"1.8", "1.24"}, {"1.8", "0.24"}};
    enum Edit { Retype, RetypeUnderKeypad, Uncheck, Sheet2 };
    const struct Case {
        const char* name;
        Edit edit;
        std::string y1;
        bool checked;
        std::vector<bool> onCurve;
    } cases[] = {
        {"y1 = x^2-3 stored with EXE", Retype, "x^2-3", true, {false, true, false, true}},
        {"y1 = x^2-3 stored while the keypad hides the graph", RetypeUnderKeypad, "x^2-3", true,
         {false, true, false, true}},
        {"y1 unchecked", Uncheck, "x^2-2", false, {false, false, false, false}},
        {"Sheet2 shown, its y21 empty", Sheet2, "", false, {false, false, false, false}},
    };
    constexpr int kCases = sizeof cases / sizeof cases[0];
    // Each case in the fixed, the resizable and the landscape window.
    for (int run = 0; run < 3 * kCases; ++run) {
        const int mode = run / kCases;
        const Case& c = cases[run % kCases];
        SCOPED_TRACE(std::string(mode == 0 ? "fixed: " : mode == 1 ? "resizable: " : "landscape: ") + c.name);
        ASSERT_NO_FATAL_FAILURE(StartWithY1(mode));
        ASSERT_NO_FATAL_FAILURE(TapId(3097));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadGraph({}).drawn; }));
        ASSERT_NO_FATAL_FAILURE(Pick("Analysis"));
        ASSERT_NO_FATAL_FAILURE(Pick("G-Solve"));
        ASSERT_NO_FATAL_FAILURE(Pick("Root"));
        GraphView g;
        ASSERT_TRUE(WaitWithEvents([&] {
            g = ReadGraph(points);
            return settled() && g.mode == GraphWindow::GSolveMode && !g.fields.empty();
        }));
        char root[16];
        // The field shows eight digits, the minus sign before them.
        std::snprintf(root, sizeof root, "%.8g", -std::sqrt(2.0));
        EXPECT_EQ(g.fields[0], root);
        EXPECT_EQ(g.onCurve, (std::vector<bool>{true, false, true, false})) << "x^2-2 drawn";

        const EditorView before = ReadEditor();
        if (c.edit == Retype || c.edit == RetypeUnderKeypad) {
            ASSERT_NO_FATAL_FAILURE(tap(before.y1End));
            if (c.edit == RetypeUnderKeypad) {
                ASSERT_NO_FATAL_FAILURE(ToggleKeypad(mode));
            }
            ASSERT_NO_FATAL_FAILURE(Keys({{Qt::Key_Backspace, "\b"}, {Qt::Key_3, "3"}, {Qt::Key_Return, "\r"}}));
            if (c.edit == RetypeUnderKeypad) {
                ASSERT_NO_FATAL_FAILURE(ToggleKeypad(mode));
            }
        } else {
            ASSERT_NO_FATAL_FAILURE(tap(c.edit == Uncheck ? before.y1Box : before.sheet2Tab));
        }
        EditorView e;
        ASSERT_TRUE(WaitWithEvents([&] {
            e = ReadEditor();
            g = ReadGraph(points);
            return settled() && !e.texts.empty() && e.texts[0] == c.y1 && e.checked[0] == c.checked &&
                   g.onCurve == c.onCurve;
        })) << "y1 " << (e.texts.empty() ? "?" : e.texts[0]) << ", the LCD shows " << ::testing::PrintToString(g.onCurve);
        EXPECT_NE(g.mode, GraphWindow::GSolveMode);
        EXPECT_FALSE(g.record) << "a G-Solve point is kept";
        EXPECT_TRUE(g.fields.empty()) << g.fields[0];

        // The editor keeps the keys: y2 = x goes into the next line.
        if (c.edit != Uncheck && c.edit != Sheet2) {
            ASSERT_NO_FATAL_FAILURE(Keys({{Qt::Key_X, "x"}, {Qt::Key_Return, "\r"}}));
            ASSERT_TRUE(WaitWithEvents([&] {
                e = ReadEditor();
                return settled() && e.texts.size() == 2 && e.texts[1] == "x";
            })) << (e.texts.size() == 2 ? e.texts[1] : "?");
        }
        // The next case starts afresh.
        TearDown();
        SetUp();
    }
}

// The number table of y1 = x^2-2 beside the editor; y1 changed to x^2-3
// with EXE: the table shows the new function's values, and then y2's as
// well once y2 = 2x is stored, and y1's again once it is changed under the
// keypad.
TEST_F(GraphEditedFunction, TheNumberTableShowsTheValuesOfTheFunctionAsEdited) {
    ASSERT_NO_FATAL_FAILURE(StartWithY1());
    ASSERT_NO_FATAL_FAILURE(TapId(3102));
    auto values = [](double (*f)(double)) {
        std::vector<std::string> column;
        for (int x = 1; x <= 5; ++x) column.push_back(Number(f(x)));
        return column;
    };
    const std::vector<std::string> before = values([](double x) { return x * x - 2; });
    const std::vector<std::string> after = values([](double x) { return x * x - 3; });
    const std::vector<std::string> twice = values([](double x) { return 2 * x; });
    std::vector<std::string> y1;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && (y1 = ReadTableColumn(1)).size() >= 5; }));
    y1.resize(5);
    ASSERT_EQ(y1, before);

    ASSERT_NO_FATAL_FAILURE(tap(ReadEditor().y1End));
    ASSERT_NO_FATAL_FAILURE(Keys({{Qt::Key_Backspace, "\b"}, {Qt::Key_3, "3"}, {Qt::Key_Return, "\r"}}));
    ASSERT_TRUE(WaitWithEvents([&] {
        y1 = ReadTableColumn(1);
        y1.resize(5);
        return settled() && y1 == after;
    })) << ::testing::PrintToString(y1);

    ASSERT_NO_FATAL_FAILURE(Keys({{Qt::Key_2, "2"}, {Qt::Key_X, "x"}, {Qt::Key_Return, "\r"}}));
    std::vector<std::string> y2;
    ASSERT_TRUE(WaitWithEvents([&] {
        y2 = ReadTableColumn(2);
        y2.resize(5);
        return settled() && y2 == twice;
    })) << ::testing::PrintToString(y2);

    // y1 = x^2-5 stored while the keypad hides the table: the table shows
    // its values once the keypad goes.
    ASSERT_NO_FATAL_FAILURE(ToggleKeypad(0));
    ASSERT_NO_FATAL_FAILURE(tap(ReadEditor().y1End));
    ASSERT_NO_FATAL_FAILURE(Keys({{Qt::Key_Backspace, "\b"}, {Qt::Key_5, "5"}, {Qt::Key_Return, "\r"}}));
    ASSERT_NO_FATAL_FAILURE(ToggleKeypad(0));
    const std::vector<std::string> fifth = values([](double x) { return x * x - 5; });
    ASSERT_TRUE(WaitWithEvents([&] {
        y1 = ReadTableColumn(1);
        y1.resize(5);
        return settled() && y1 == fifth;
    })) << ::testing::PrintToString(y1);
}

} // namespace graph_edited_function_test
