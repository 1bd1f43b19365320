// Picture Plot's G-Solve end to end: the whole program offscreen, Picture
// Plot opened from the launcher, py1 = x^2-2 typed at the desktop's keyboard
// into the Graph Editor opened from the Graph menu and drawn, then
// Graph > G-Solve > Root picked with the pen: the status line reads the
// root's "x,y:(" with x at -1.414... or 1.414....
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PPGraphDialog.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "host/QuandrelTypedSettings.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace picture_plot_solve_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// A snapshot of plain values, so the checks outside Parked hold no pointers to the program's
// windows. The defaults stand for "not found": cursorState stays -1 and status stays empty while
// there is no graph.
struct View {
    bool graphShown = false;
    bool editorShown = false;
    bool firstLineChecked = false;
    std::string firstLine;
    int curves = 0;
    int cursorState = -1;
    std::string status;
};

// Parked reports whether its lambda ran, so the wait repeats until one reading is done. If none
// succeeds, the defaults come back and the callers' conditions stay false.
View Read() {
    View v;
    WaitWithEvents([&] {
        return Parked([&] {
            // Each attempt starts afresh, so nothing from an earlier one is left in v.
            v = View();
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            v.graphShown = graph && graph->IsVisible();
            // Read before the early return below, so the editor's fields are filled even without a
            // graph window.
            if (PPGraphDialog* editor = pGraphEditorDlg; editor && editor->lines[0] && editor->lines[0]->Window()) {
                v.editorShown = editor->IsVisible();
                v.firstLine = editor->lines[0]->Window()->RawText();
                v.firstLineChecked = editor->lines[0]->IsSelected();
            }
            if (!graph) return;
            v.cursorState = graph->cursorState;
            // Only 0 or 1: several graphs leave 0, just like none.
            if (PPCalcGraph* g = graph->GetCalcGraph(); g && g->HasOnlyOneGraph()) v.curves = 1;
            if (KitStatusBar* bar = graph->ParentStatusBar())
                if (KitPrompt* p = bar->GetPrompt(1); p && p->GetText()) v.status = p->GetText();
        });
    });
    return v;
}

// x of a status text "x,y:(x,y)", or a huge value.
double StatusX(const std::string& status) {
    // "x,y:(1.5,0)" gives 1.5, as atof starts after the five characters of the prefix and stops at
    // the comma. The 1e300 for other texts is sure to fail the comparison with the root.
    if (status.compare(0, 5, "x,y:(") != 0) return 1e300;
    return std::atof(status.c_str() + 5);
}

class PicturePlotSolve : public host_test::OffscreenProgram {
protected:
    // A failed assertion leaves only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre(text, &p); })) << text;
        tap(p);
    }
};

TEST_F(PicturePlotSolve, GraphEditorDrawThenRootFromTheMenu) {
    {
        // The inner block destroys the setting object before the program starts.
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
        stored = 0;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().graphShown; }));
    // The graph's menus are there while the graph is the frame's active
    // window.
    ASSERT_TRUE(WaitWithEvents([] {
        bool active = false;
        return Parked([&] {
                   auto* graph = FindThing<PicturePlotGraphModuleWindow>();
                   QDMainFrame* frame = graph ? graph->mainFrame : nullptr;
                   // Swapped only when another window is active, since this lambda may run again
                   // and a second swap could take the graph from the front.
                   if (frame && frame->ActiveWindow() != graph) frame->SwapActiveWindows();
                   active = frame && frame->ActiveWindow() == graph;
               }) &&
               active;
    }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().graphShown; }));

    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Graph Editor"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().editorShown; }));
    struct Key {
        int key;
        const char* text;
    };
    // Types x^2-2 and then Return; the wait below needs the line to be checked before Draw is
    // picked.
    const Key keys[] = {{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"},
                        {Qt::Key_Minus, "-"}, {Qt::Key_2, "2"}, {Qt::Key_Return, "\r"}};
    for (const Key& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.firstLineChecked;
    })) << "py1: \"" << v.firstLine << "\"";
    ASSERT_NO_FATAL_FAILURE(Pick("Draw"));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && !v.editorShown && v.curves == 1;
    })) << "no curve of py1 on the graph";

    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("G-Solve"));
    ASSERT_NO_FATAL_FAILURE(Pick("Root"));
    // The prefix is awaited along with the state, so StatusX gets a text it can read.
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.cursorState == 7 && v.status.compare(0, 5, "x,y:(") == 0;
    })) << "status \"" << v.status << "\" cursorState " << v.cursorState;
    // Either root will do, hence fabs. The tolerance needs about eight decimals in the status:
    // 1.41421356 passes, 1.4142136 is off by about 3.8e-8 and fails.
    EXPECT_NEAR(std::fabs(StatusX(v.status)), std::sqrt(2.0), 1e-8) << v.status;
}

} // namespace picture_plot_solve_test
