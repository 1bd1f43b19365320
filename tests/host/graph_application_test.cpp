// Graph&Table end to end: the whole program offscreen, the launcher's icon
// opening the graph editor, a function typed at the desktop's keyboard and
// confirmed with EXE, the editor's draw button drawing it on the LCD, and a
// line that does not parse refused with its error.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "GraphCurveProbe.h"
#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/GraphPictures.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/LineControl.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/Q2dFormat.h"
#include "core/QDString.h"
#include "core/storage/MCSVariables.h"
#include "host/QuandrelShell.h"
#include "host/QuandrelTypedSettings.h"
#include "runtime/AppTable.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace graph_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// What the calculator shows of the editor's first two lines, read while it
// is parked.
struct EditorView {
    bool found = false;
    std::string label1, label2;
    bool checked1 = false;
    bool stored = false;
    bool active = false;
    bool checked2 = false;
    // Line 2's expression holds the input focus, so typed keys reach it.
    bool line2Focused = false;
    // The middle of line 2's expression.
    KitPoint line2;
    // The middle of line 1's check box.
    KitPoint box1;
};

GraphEditorWindow* FindEditor() {
    for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
        if (auto* frame = dynamic_cast<QDMainFrame*>(t))
            if (auto* editor = dynamic_cast<GraphEditorWindow*>(frame->BaseWindow()))
                return editor;
    return nullptr;
}

EditorView ReadEditor() {
    EditorView v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    GraphEditorWindow* editor = FindEditor();
    GraphNoteBook* book = editor ? editor->Notebook() : nullptr;
    if (!book || book->LineCount() < 2) return v;
    v.found = true;
    v.label1 = book->Line(0)->Label();
    v.label2 = book->Line(1)->Label();
    v.checked1 = book->Line(0)->IsChecked();
    v.checked2 = book->Line(1)->IsChecked();
    v.active = editor->mainFrame && editor->mainFrame->ActiveWindow() == editor;
    for (KitThing* t = KitThing::Presentation()->inputThing; t && !v.line2Focused; t = t->parent)
        v.line2Focused = t == book->Line(1);
    const KitRect& line = book->Line(1)->fullRect;
    v.line2 = KitPoint(static_cast<short>((line.left + line.right) / 2), static_cast<short>((line.top + line.bottom) / 2));
    const KitRect& first = book->Line(0)->fullRect;
    v.box1 = KitPoint(static_cast<short>(first.left + LineControl::CheckBoxSize / 2 + 1),
                      static_cast<short>((first.top + first.bottom) / 2));
    v.stored = GetChecked(3123, 1);
    return v;
}

using graphcurve::AxisInk;
using graphcurve::GraphView;
using graphcurve::MissedColumns;
using graphcurve::ReadGraph;

std::string OpenMessages() { return widgetprobe::OpenMessageTexts(); }

class GraphApplication : public host_test::OffscreenProgram {
protected:
    // Taps line 2 until its expression holds the input focus: a tap that
    // lands while the graph window is in front may only bring the editor
    // forward, and keys typed then would go to another line.
    void focusLine2() {
        for (int tries = 0; tries < 3; ++tries) {
            tap(ReadEditor().line2);
            if (WaitWithEvents(
                    [] {
                        if (IsInKitIdleFunction() != 1) return false;
                        const EditorView v = ReadEditor();
                        return v.active && v.line2Focused;
                    },
                    3000))
                return;
        }
        FAIL() << "line 2 never took the input focus";
    }
};

TEST_F(GraphApplication, TypedFunctionIsStoredCheckedAndDrawn) {
    ASSERT_NO_FATAL_FAILURE(startProgram());

    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return IconCentre("GRAPHT", &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents(
        [] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 5 && ReadEditor().found; }));
    EXPECT_EQ(ReadEditor().label1, "y1:");

    const struct {
        int key;
        const char* text;
    } keys[] = {{Qt::Key_S, "s"}, {Qt::Key_I, "i"}, {Qt::Key_N, "n"}, {Qt::Key_ParenLeft, "("},
                {Qt::Key_X, "x"}, {Qt::Key_ParenRight, ")"}};
    for (const auto& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    ASSERT_TRUE(WaitWithEvents([] { return ReadEditor().label1 == "y1="; }, 3000)) << ReadEditor().label1;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    EditorView v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadEditor();
        return host_test::OffscreenProgram::settled() && v.checked1;
    })) << v.label1;
    EXPECT_TRUE(v.stored);
    EXPECT_EQ(v.label2, "y2:");

    // The draw button, first on the editor's toolbar, draws y1 in blue over
    // the axes in the graph window.
    KitPoint draw;
    ASSERT_TRUE(CentreOf(3097, &draw));
    tap(draw);
    GraphView g;
    ASSERT_TRUE(WaitWithEvents([&] {
        g = ReadGraph();
        return host_test::OffscreenProgram::settled() && g.drawn;
    }));
    ASSERT_GT(g.sine.size(), 30u);
    ASSERT_GE(g.axisRow, 0);
    int missed = -1;
    ASSERT_TRUE(WaitWithEvents([&] {
        const QImage shown = lcd();
        missed = MissedColumns(shown, g);
        return missed == 0 && AxisInk(shown, g) > 0;
    })) << missed << " of " << g.sine.size() << " columns without the curve";

    // With the graph window active, y1 unchecked with its check box leaves
    // nothing to draw: the draw button says so. Checked again, y1 stays
    // stored for what follows.
    ASSERT_FALSE(ReadEditor().active);
    // The box shows unchecked before the stored flag and the editor's
    // toolbar follow: the draw button is tapped once all three have.
    tap(ReadEditor().box1);
    EditorView unchecked;
    ASSERT_TRUE(WaitWithEvents([&] {
        unchecked = ReadEditor();
        return host_test::OffscreenProgram::settled() && !unchecked.checked1 && !unchecked.stored && CentreOf(3097, &draw);
    })) << "box " << unchecked.checked1 << ", stored " << unchecked.stored;
    const int drawn = frames();
    tap(draw);
    const std::string none = GetLang(GetLanNoFromErrorNo(49));
    ASSERT_TRUE(WaitWithEvents([&] { return frames() > drawn && OpenMessages().find(none) != std::string::npos; }))
        << OpenMessages();
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && OpenMessages().empty(); }));
    tap(ReadEditor().box1);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadEditor().checked1; }));

    // Back in the editor, y2=x+ does not parse: EXE shows Invalid Syntax and
    // leaves the line unchecked; the application goes on.
    ASSERT_NO_FATAL_FAILURE(focusLine2());
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_X, "x"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Plus, "+"));
    ASSERT_TRUE(WaitWithEvents([] { return ReadEditor().label2 == "y2="; }, 3000)) << ReadEditor().label2;
    // Settled while the desktop serves its events: a piece of the typed
    // input may still wait for the desktop thread to hand it over, which a
    // wait without events would never see.
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
    const int before = frames();
    shell.Application()->onKeyDown(Qt::Key_Return, 0, "\r");
    const std::string syntax = GetLang(GetLanNoFromErrorNo(2));
    ASSERT_TRUE(WaitWithEvents([&] { return frames() > before && OpenMessages().find(syntax) != std::string::npos; }))
        << OpenMessages();
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && OpenMessages().empty(); }));
    EXPECT_FALSE(ReadEditor().checked2);
    EXPECT_TRUE(ReadEditor().checked1);
}


GraphWindow* ShownGraph() {
    GraphWindow* graph = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (graph = dynamic_cast<GraphWindow*>(t)); });
    return graph;
}

unsigned short ScriptedPictureDialog(QDString& name, QDString& folder, bool save) {
    name = QDString("wave.q2d");
    folder = QDString("");
    return save ? 1006 : 1002;
}

// The icon menu's picture commands end to end: y1 = sin(x) drawn and saved
// as a picture, then only y2 = cos(x) drawn; Open Picture lays the saved
// sine behind it on the LCD, and the Fade I/O bar at 50 blends it.
TEST_F(GraphApplication, SavedPictureShowsBehindTheNextGraphAndFades) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        graphPictureHooks().fileDialog = ScriptedPictureDialog;
        // No background left registered by an earlier run.
        for (const char* name : {"PICT_FLD", "PICT_FIL", "SLDR_VAR"}) BMCSDeleteVariable("system", name);
    }
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return IconCentre("GRAPHT", &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents(
        [] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 5 && ReadEditor().found; }));
    const struct {
        int key;
        const char* text;
    } sine[] = {{Qt::Key_S, "s"}, {Qt::Key_I, "i"}, {Qt::Key_N, "n"}, {Qt::Key_ParenLeft, "("},
                {Qt::Key_X, "x"}, {Qt::Key_ParenRight, ")"}};
    for (const auto& k : sine) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadEditor().checked1; }));
    KitPoint draw;
    ASSERT_TRUE(CentreOf(3097, &draw));
    tap(draw);
    GraphView g;
    ASSERT_TRUE(WaitWithEvents([&] {
        g = ReadGraph();
        return host_test::OffscreenProgram::settled() && g.drawn && MissedColumns(lcd(), g, 0x633F) == 0;
    }));

    auto pick = [&](const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre(text, &p); })) << text;
        tap(p);
    };
    const std::string save = GetLangText(2586), open = GetLangText(2585), fade = GetLangText(2694);
    ASSERT_NO_FATAL_FAILURE(pick("\xEE\x83"));
    ASSERT_NO_FATAL_FAILURE(pick(save.c_str()));
    ASSERT_TRUE(WaitWithEvents([] {
        CalculatorParkScope park;
        return park.Parked() && host_test::OffscreenProgram::settled() && IsExistFile_main(QDString(""), QDString("wave.q2d"), 1);
    }));

    // Only y2 = cos(x) is drawn next: the sine is gone from the LCD.
    tap(ReadEditor().box1);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !ReadEditor().checked1; }));
    ASSERT_NO_FATAL_FAILURE(focusLine2());
    const struct {
        int key;
        const char* text;
    } cosine[] = {{Qt::Key_C, "c"}, {Qt::Key_O, "o"}, {Qt::Key_S, "s"}, {Qt::Key_ParenLeft, "("},
                  {Qt::Key_X, "x"}, {Qt::Key_ParenRight, ")"}};
    for (const auto& k : cosine) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadEditor().checked2; }));
    ASSERT_TRUE(CentreOf(3097, &draw));
    tap(draw);
    ASSERT_TRUE(WaitWithEvents([&] {
        g = ReadGraph();
        return host_test::OffscreenProgram::settled() && g.drawn && MissedColumns(lcd(), g, 0x633F) > static_cast<int>(g.sine.size()) / 2;
    })) << MissedColumns(lcd(), g, 0x633F) << " of " << g.sine.size();

    ASSERT_NO_FATAL_FAILURE(pick("\xEE\x83"));
    ASSERT_NO_FATAL_FAILURE(pick(open.c_str()));
    int missed = -1;
    ASSERT_TRUE(WaitWithEvents([&] {
        g = ReadGraph();
        missed = MissedColumns(lcd(), g, 0x633F);
        return host_test::OffscreenProgram::settled() && g.drawn && missed <= static_cast<int>(g.sine.size()) / 10;
    })) << missed << " of " << g.sine.size() << " columns without the saved sine";

    ASSERT_NO_FATAL_FAILURE(pick("\xEE\x83"));
    ASSERT_NO_FATAL_FAILURE(pick(fade.c_str()));
    ASSERT_TRUE(WaitWithEvents([] {
        CalculatorParkScope park;
        return park.Parked() && host_test::OffscreenProgram::settled() && ShownGraph() && ShownGraph()->fadeSlider;
    }));
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        GraphWindow* graph = ShownGraph();
        ASSERT_NE(graph, nullptr);
        ASSERT_NE(graph->fadeSlider, nullptr);
        // The bar's knob moved to 50.
        KitMessage level(SignalType(2100, 9), graph, nullptr, 2100);
        level.number = 50;
        graph->Message(level);
    }
    const unsigned short faded = MakeSemiTransColor(0x633F, 0xFFFF, 50);
    ASSERT_TRUE(WaitWithEvents([&] {
        missed = MissedColumns(lcd(), g, faded);
        return host_test::OffscreenProgram::settled() && missed <= static_cast<int>(g.sine.size()) / 10;
    })) << missed << " of " << g.sine.size() << " columns without the faded sine";
    EXPECT_GT(MissedColumns(lcd(), g, 0x633F), static_cast<int>(g.sine.size()) / 2);
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        graphPictureHooks() = GraphPictureHooks();
        for (const char* name : {"PICT_FLD", "PICT_FIL", "SLDR_VAR"}) BMCSDeleteVariable("system", name);
    }
}

// Guards the editor's Edit menu of a Finnish user, opened by a tap on its
// title: its entries read the language's texts on the LCD (they were English
// copies in the code, "Cut", "Copy", "Paste" under every language).
TEST_F(GraphApplication, EditorEditMenuReadsFinnish) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "Language", 1, false);
        stored = 4;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return IconCentre("GRAPHT", &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents(
        [] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 5 && ReadEditor().found; }));
    KitPoint title;
    ASSERT_TRUE(WaitWithEvents(
        [&] { return host_test::OffscreenProgram::settled() && MenuCentre(FinnishMessageData[41], false, &title); }));
    tap(title);

    std::vector<ShownMenuButton> shown;
    const auto read = [&] { shown = ShownMenuButtons(true); };
    const int messages[] = {44, 45, 46, 47, 48};
    std::vector<const char*> finnish;
    for (int m : messages) finnish.push_back(FinnishMessageData[m]);
    const bool all = WaitWithEvents(
        [&] { return host_test::OffscreenProgram::settled() && Parked(read) && MenuButtonsDrawn(lcd(), shown, finnish); });
    EXPECT_TRUE(all) << "the open menu shows " << ListOf(shown);
    for (const ShownMenuButton& s : shown)
        for (int m : messages) EXPECT_NE(s.text, EnglishMessageData[m]);
}

} // namespace graph_application_test
