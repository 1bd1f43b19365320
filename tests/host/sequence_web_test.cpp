// The sequence application's web graph as a user draws it, in the fixed
// and resizable windows (sideways the application is not offered):
// a(n+1) = 0.5·a(n)+1 typed with the term from the "n,a" menu, a(0) = 1,
// the editor's web button tapped, then EXE steps up to the curve and across
// to y = x. Each step adds its segment to the graph and nothing else: the
// plot area composed where the cursor stood must not land in the graph's
// layer (it did, and the grid, the axes and a second cursor then covered
// the graph in steps of the window's offsets).
#include <gtest/gtest.h>

#include <QImage>

#include <set>
#include <string>

#include "GraphRangeDialogsSupport.h"
#include "SequenceHostSupport.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphLayerPixels.h"
#include "apps/launcher/LauncherState.h"
#include "apps/table/SequenceEditorWindow.h"
#include "apps/table/SequenceLineControl.h"
#include "apps/table/SequenceNoteBook.h"
#include "host/QuandrelTypedSettings.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "system/SystemReals.h"

namespace sequence_web_test {

using hosttest::WaitWithEvents;
using namespace rangedialogs;
using namespace sequencehost;

// What the graph window shows of the web: the point reached and the
// colours found in the graph's own layer.
struct WebView {
    bool shown = false;
    double x = 0, y = 0;
    std::set<unsigned short> graphColours;
};

WebView ReadWeb() {
    WebView v;
    Parked([&] {
        auto* graph = FindThing<GraphWindow>();
        if (!graph || !graph->IsVisible() || !graph->bitmapWindow || !graph->drawEngine->coordRecord) return;
        const KitBitmap* layer = graph->bitmapWindow->layers[GraphLayerGraph];
        if (!layer || !layer->data) return;
        v.shown = graph->lastCommand == 3189;
        v.x = ToDouble(graph->drawEngine->coordRecord->x);
        v.y = ToDouble(graph->drawEngine->coordRecord->y);
        for (int row = 0; row < layer->height; ++row)
            for (int column = 0; column < layer->width; ++column) {
                const unsigned short c =
                    GraphDraw::GetPointColor(column, row, static_cast<const unsigned char*>(layer->data));
                if (c != 0xFFFF) v.graphColours.insert(c);
            }
    });
    return v;
}

class SequenceWeb : public ToolbarProgram, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ToolbarProgram::SetUp();
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", GetParam(), false);
        mode = GetParam();
    }
    void TearDown() override {
        ToolbarProgram::TearDown();
        launcherState().icon_page = 0;
    }
};

TEST_P(SequenceWeb, EachStepAddsItsSegmentAndNothingElse) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("SEQUENCE", 13, [&](KitPoint p) { tap(p); }));
    const std::string a1 = "a\xEC\xFE\xEC\xFA\xEC\xF1:";
    ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && FirstLabel() == a1; })) << FirstLabel();
    for (const auto& [key, text] : {std::pair{Qt::Key_0, "0"}, {Qt::Key_Period, "."}, {Qt::Key_5, "5"}})
        ASSERT_NO_FATAL_FAILURE(Key(key, text));
    ASSERT_NO_FATAL_FAILURE(Pick("n,a\xEC\xFE"));
    ASSERT_NO_FATAL_FAILURE(Pick("a\xEC\xFE"));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Plus, "+"));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_1, "1"));
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && LineText(0) == "0.5a\xEC\xFE+1"; }))
        << LineText(0);
    ASSERT_NO_FATAL_FAILURE(Exe());
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && FirstChecked(); }));
    // The focus is on a(0) now.
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_1, "1"));
    ASSERT_NO_FATAL_FAILURE(Exe());
    ASSERT_NO_FATAL_FAILURE(TapTool(3189));
    WebView v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadWeb();
        return IsInKitIdleFunction() == 1 && v.shown;
    }));
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.y, 0);
    // The sequence's line, y = x and nothing else.
    const std::set<unsigned short> drawn = v.graphColours;
    ASSERT_EQ(drawn, (std::set<unsigned short>{0x633F, 0x0000})) << "before the web";

    // Up to (1, 1.5), across to (1.5, 1.5), up to (1.5, 1.75), across.
    const double steps[][2] = {{1, 1.5}, {1.5, 1.5}, {1.5, 1.75}, {1.75, 1.75}};
    for (const auto& want : steps) {
        const std::string at = "(" + std::to_string(want[0]) + ", " + std::to_string(want[1]) + ")";
        ASSERT_NO_FATAL_FAILURE(Exe());
        ASSERT_TRUE(WaitWithEvents([&] {
            v = ReadWeb();
            return IsInKitIdleFunction() == 1 && v.x == want[0] && v.y == want[1];
        })) << at << ": at (" << v.x << ", " << v.y << ")";
        std::set<unsigned short> expected = drawn;
        expected.insert(0xF99B);
        EXPECT_EQ(v.graphColours, expected) << at << ": the graph's layer holds other colours";
    }
}

INSTANTIATE_TEST_SUITE_P(WindowModes, SequenceWeb, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "Fixed" : "Resizable");
                         });

} // namespace sequence_web_test
