// Graph & Table with x and y holding values (3⇒x and 5⇒y typed in Main
// first): y1 = x^2-2 drawn, G-Solve's Root shows -1.4142135, and Sketch's
// Tangent at x = 1 draws the line y = 2x-3, a function of x with the slope
// at 1: neither the number that line takes at the stored x nor the slope
// at the stored x.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HostTestSupport.h"
#include "StoringProgram.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/LineControl.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/graph/GraphWindowState.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace graph_stored_values_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// The multiplication dot as the CAS writes a product.
constexpr char kTimesDot[] = "\xEE\x92";

bool FirstLineChecked() {
    bool checked = false;
    Parked([&] {
        auto* editor = FindThing<GraphEditorWindow>();
        GraphNoteBook* book = editor ? editor->Notebook() : nullptr;
        checked = book && book->LineCount() > 0 && book->Line(0)->IsChecked();
    });
    return checked;
}

bool EditorShown() {
    bool shown = false;
    Parked([&] {
        auto* editor = FindThing<GraphEditorWindow>();
        GraphNoteBook* book = editor ? editor->Notebook() : nullptr;
        shown = book && book->LineCount() > 0 && std::string(book->Line(0)->Label()) == "y1:";
    });
    return shown;
}

struct GraphView {
    bool drawn = false;
    int mode = -1;
    int command = 0;
    double x = 0;
    int items = 0;
    std::string lastItem;  // the text of the graph drawn last
    std::string field0;
    std::string entry;     // the entry line below the graph, where it shows
    KitRect entryRect;
    KitFont* entryFont = nullptr;
};

GraphView Read() {
    GraphView v;
    Parked([&] {
        auto* graph = FindThing<GraphWindow>();
        if (!graph) return;
        GraphDraw* e = graph->drawEngine;
        v.drawn = graph->lastCommand == 3097 && e->count >= 1;
        v.mode = graph->penMode;
        if (e->coordRecord) {
            v.command = e->coordRecord->command;
            v.x = ToDouble(e->coordRecord->x);
        }
        v.items = e->count;
        if (e->count > 0 && e->items[e->count - 1] && e->items[e->count - 1]->text)
            v.lastItem = e->items[e->count - 1]->text;
        if (auto* p = dynamic_cast<OBCDPrompt*>(graph->coordFields[0])) v.field0 = p->DataGet15();
        if (QDResizableLineEdit* line = graph->entryLine; line && line->IsVisible()) {
            v.entry = line->text ? line->text : "";
            v.entryRect = line->fullRect;
            v.entryFont = line->GetFont();
        }
    });
    return v;
}

class GraphWithStoredX : public host_test::StoringProgram, public ::testing::WithParamInterface<int> {
protected:
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && TextCentre(text, &p); })) << text;
        tap(p);
    }
};

TEST_P(GraphWithStoredX, RootAndTangentWorkOnTheFunction) {
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(GetParam()));
    ASSERT_NO_FATAL_FAILURE(storeInMain({{"3", "x"}, {"5", "y"}}, GetParam()));
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return IconCentre("GRAPHT", &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents([] { return settled() && EditorShown(); }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_X, "x"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_AsciiCircum, "^"));
    ASSERT_NO_FATAL_FAILURE(typeText("2-2"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && FirstLineChecked(); }));
    KitPoint draw;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(3097, &draw); }));
    tap(draw);
    ASSERT_TRUE(WaitWithEvents([] { return settled() && Read().drawn; }));

    ASSERT_NO_FATAL_FAILURE(Pick("Analysis"));
    ASSERT_NO_FATAL_FAILURE(Pick("G-Solve"));
    ASSERT_NO_FATAL_FAILURE(Pick("Root"));
    GraphView v;
    EXPECT_TRUE(WaitWithEvents([&] {
        v = Read();
        return settled() && v.mode == GraphWindow::GSolveMode && std::fabs(v.x + std::sqrt(2.0)) < 1e-9;
    })) << "mode " << v.mode << " x " << v.x;
    EXPECT_EQ(v.field0.substr(0, 13), "xc=-1.4142135");

    // The tangent's trace starts at x = 0 and steps 0.1 a key.
    ASSERT_NO_FATAL_FAILURE(Pick("Analysis"));
    ASSERT_NO_FATAL_FAILURE(Pick("Sketch"));
    ASSERT_NO_FATAL_FAILURE(Pick(GetLangText(702)));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && Read().mode == GraphWindow::TraceMode; }));
    const int before = Read().items;
    for (int i = 0; i < 10; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return settled() && std::fabs(v.x - 1) < 1e-9;
    })) << "x " << v.x;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    EXPECT_TRUE(WaitWithEvents([&] {
        v = Read();
        return settled() && v.items > before;
    }, 5000)) << v.items << " graphs";
    EXPECT_NE(v.lastItem.find('x'), std::string::npos) << "the tangent is drawn as " << v.lastItem;
    // Its slope is the derivative at 1, not at the stored 3 (6x-7 before):
    // the entry line shows the equation as drawn.
    const std::string line = std::string("y=2") + kTimesDot + "x-3";
    EXPECT_TRUE(WaitWithEvents([&] {
        v = Read();
        return settled() && v.entryFont && LcdShowsText(lcd(), v.entryRect, line.c_str(), v.entryFont);
    }, 5000)) << "the entry line reads " << v.entry;
}

INSTANTIATE_TEST_SUITE_P(Windows, GraphWithStoredX, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 0 ? "fixed" : "resizable"; });

}  // namespace graph_stored_values_test
