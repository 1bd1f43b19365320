// The graph editor line's own dialogs as a user meets them, in the fixed,
// resizable and landscape windows: a tap on a line's style picture opens
// the style dialog, whose Graph Plot and Line Color rows open their pickers
// and whose OK gives the line its new style and colour (on the LCD too); a
// tap left of a line's entry opens the Type dialog, whose choice moves the
// function to that type; and Type > ParamType with the caret on an empty
// line leaves the caret in its x(t) half, where the user types first.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "GraphRangeDialogsSupport.h"
#include "apps/graph-app/ColorSettings.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/LineControl.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphLineDialogs.h"
#include "host/QuandrelTypedSettings.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "toolkit/kit/KitRadioButton.h"

namespace graph_line_dialogs_test {

using hosttest::WaitWithEvents;
using namespace rangedialogs;

// One line of the editor as the user sees it.
struct Line {
    bool found = false;
    KitRect rect;
    KitRect entry;        // the first math window
    std::string label;
    std::string first;    // the first window's text
    std::string second;   // the second window's text
    bool focusFirst = false, focusSecond = false;
    unsigned short colour = 0;
};

Line ReadLine(int index) {
    Line l;
    Parked([&] {
        auto* editor = FindThing<GraphEditorWindow>();
        GraphNoteBook* book = editor ? editor->Notebook() : nullptr;
        if (!book || book->LineCount() <= index) return;
        LineControl* line = book->Line(index);
        l.found = true;
        l.rect = line->fullRect;
        l.entry = line->FirstWindow()->fullRect;
        l.label = line->Label() ? line->Label() : "";
        l.colour = line->Colour();
        auto text = [](TabArrowMathWindowQD* w) {
            MathWindowQD* m = w ? w->GetMathWindow() : nullptr;
            return m ? std::string(m->GetRawText(false).Text()) : std::string();
        };
        l.first = text(line->FirstWindow());
        l.second = text(line->SecondWindow());
        for (KitThing* t = KitThing::Presentation()->inputThing; t; t = t->parent) {
            if (t == line->FirstWindow()) l.focusFirst = true;
            if (t == line->SecondWindow()) l.focusSecond = true;
        }
    });
    return l;
}

_GRAPHTYPE Flags(short type, int n) {
    _GRAPHTYPE flags{};
    Parked([&] {
        unsigned char name[12];
        SetFunctionString(name, type, n);
        ReadGraphFlags(name, &flags);
    });
    return flags;
}

// The shown dialog of kind D: the centre of its widget with the id, or of
// its radio button or prompt showing text.
template <class D> bool InDialog(unsigned short id, const char* text, KitPoint* centre) {
    bool found = false;
    Parked([&] {
        D* dialog = FindThing<D>();
        if (!dialog || !dialog->IsVisible()) return;
        found = Walk(dialog->first, [&](KitThing* t) {
            if (!t->IsVisible()) return false;
            bool match = !text && t->id == id;
            if (text) {
                auto* shown = dynamic_cast<KitTextThing*>(t);
                match = shown && shown->GetText() && std::string(shown->GetText()) == text;
            }
            if (match) *centre = Centre(t);
            return match;
        });
    });
    return found;
}

// The LCD pixels of the colour inside r.
int Ink(const QImage& lcd, const KitRect& r, unsigned short colour) {
    int n = 0;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            if (x >= 0 && y >= 0 && x < lcd.width() && y < lcd.height() && Rgb16(lcd, x, y) == colour) ++n;
    return n;
}

class GraphLineDialogs : public ToolbarProgram, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ToolbarProgram::SetUp();
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", GetParam(), false);
        mode = GetParam();
    }
    // Graph&Table open on its editor, y1 = x typed and stored.
    void StartWithX() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("GRAPHT", 5, [&](KitPoint p) { tap(p); }));
        ASSERT_NO_FATAL_FAILURE(WaitForActive(208));
        ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_X, "x"));
        ASSERT_NO_FATAL_FAILURE(Exe());
        ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && GetChecked(GRAPH_TYPE_Y, 1); }));
    }
    template <class D> void TapIn(unsigned short id, const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && InDialog<D>(id, text, &p); }))
            << (text ? text : "") << " " << id << " not shown";
        ASSERT_NO_FATAL_FAILURE(TapAndSettle(p));
    }
    template <class D> void WaitGone() {
        ASSERT_TRUE(WaitWithEvents([] {
            bool shown = false;
            Parked([&] {
                D* d = FindThing<D>();
                shown = d && d->IsVisible();
            });
            return IsInKitIdleFunction() == 1 && !shown;
        }));
    }
};

TEST_P(GraphLineDialogs, TheStylePictureSetsTheLineStyleAndColour) {
    ASSERT_NO_FATAL_FAILURE(StartWithX());
    const Line before = ReadLine(0);
    ASSERT_TRUE(before.found);
    ASSERT_EQ(Flags(GRAPH_TYPE_Y, 1).lineType, LINE_NORMAL);
    const KitPoint picture{static_cast<short>(before.rect.right - 4),
                           static_cast<short>((before.entry.top + before.entry.bottom) / 2)};
    for (int round = 0; round < 2; ++round) {
        const std::string when = round ? "the second time" : "the first time";
        ASSERT_NO_FATAL_FAILURE(TapAndSettle(picture));
        ASSERT_NO_FATAL_FAILURE(TapIn<QDStyleSetting>(0, "Graph Plot")) << when;
        // Thick, then back to Normal.
        ASSERT_NO_FATAL_FAILURE(TapIn<GraphPlotTypeEx>(0, round ? "Normal" : "Thick")) << when;
        ASSERT_NO_FATAL_FAILURE(TapIn<GraphPlotTypeEx>(1002, nullptr));
        ASSERT_NO_FATAL_FAILURE(WaitGone<GraphPlotTypeEx>());
        ASSERT_NO_FATAL_FAILURE(TapIn<QDStyleSetting>(0, "Line Color"));
        // White is not a line's colour.
        KitPoint white;
        ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && InDialog<QDColorSetting>(0, "White", &white); }));
        bool whiteEnabled = true;
        Parked([&] {
            if (auto* picker = FindThing<QDColorSetting>()) whiteEnabled = picker->Entry(7)->IsEnabled();
        });
        EXPECT_FALSE(whiteEnabled) << when;
        ASSERT_NO_FATAL_FAILURE(TapIn<QDColorSetting>(0, round ? "Green" : "Red")) << when;
        ASSERT_NO_FATAL_FAILURE(TapIn<QDColorSetting>(1002, nullptr));
        ASSERT_NO_FATAL_FAILURE(WaitGone<QDColorSetting>());
        ASSERT_NO_FATAL_FAILURE(TapIn<QDStyleSetting>(1002, nullptr));
        ASSERT_NO_FATAL_FAILURE(WaitGone<QDStyleSetting>());

        const unsigned short want = round ? 0x0660 : 0xF986;
        const _GRAPHTYPE flags = Flags(GRAPH_TYPE_Y, 1);
        EXPECT_EQ(flags.lineType, round ? LINE_NORMAL : LINE_THICK) << when;
        EXPECT_EQ(flags.color, want) << when;
        const Line after = ReadLine(0);
        EXPECT_EQ(after.colour, want) << when;
        // The label and the style picture in the new colour.
        EXPECT_TRUE(WaitWithEvents([&] { return Ink(lcd(), after.rect, want) > 20; }, 5000))
            << when << ": the line is not drawn in its new colour";
    }
}

TEST_P(GraphLineDialogs, TheTypeAreaMovesTheFunctionToTheTypeChosen) {
    ASSERT_NO_FATAL_FAILURE(StartWithX());
    const Line before = ReadLine(0);
    ASSERT_EQ(before.label, "y1=");
    const KitPoint area{static_cast<short>(before.entry.left - 6),
                        static_cast<short>((before.entry.top + before.entry.bottom) / 2)};
    ASSERT_NO_FATAL_FAILURE(TapAndSettle(area));
    ASSERT_NO_FATAL_FAILURE(TapIn<TypeChangeDialog>(0, "y>Type"));
    ASSERT_NO_FATAL_FAILURE(TapIn<TypeChangeDialog>(1002, nullptr));
    ASSERT_NO_FATAL_FAILURE(WaitGone<TypeChangeDialog>());
    EXPECT_EQ(ReadLine(0).label, "y1>");
    EXPECT_EQ(Flags(GRAPH_TYPE_Y_GT, 1).type, GRAPH_TYPE_Y_GT);
    EXPECT_EQ(Flags(GRAPH_TYPE_Y_GT, 1).lineType, LINE_DOTTED);

    // And back to y=, the line drawn whole again.
    ASSERT_NO_FATAL_FAILURE(TapAndSettle(area));
    ASSERT_NO_FATAL_FAILURE(TapIn<TypeChangeDialog>(0, "y=Type"));
    ASSERT_NO_FATAL_FAILURE(TapIn<TypeChangeDialog>(1002, nullptr));
    ASSERT_NO_FATAL_FAILURE(WaitGone<TypeChangeDialog>());
    EXPECT_EQ(ReadLine(0).label, "y1=");
    EXPECT_EQ(Flags(GRAPH_TYPE_Y, 1).type, GRAPH_TYPE_Y);
    EXPECT_EQ(Flags(GRAPH_TYPE_Y, 1).lineType, LINE_NORMAL);
}

TEST_P(GraphLineDialogs, ParamTypeLeavesTheCaretInTheXHalf) {
    ASSERT_NO_FATAL_FAILURE(StartWithX());
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && ReadLine(1).focusFirst; }));
    ASSERT_NO_FATAL_FAILURE(Pick("Type"));
    ASSERT_NO_FATAL_FAILURE(Pick("ParamType"));
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && ReadLine(1).label == "xt2:"; }));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_7, "7"));
    Line l;
    ASSERT_TRUE(WaitWithEvents([&] {
        l = ReadLine(1);
        return IsInKitIdleFunction() == 1 && (!l.first.empty() || !l.second.empty());
    }));
    EXPECT_EQ(l.first, "7");
    EXPECT_EQ(l.second, "");
    EXPECT_TRUE(l.focusFirst);
    EXPECT_FALSE(l.focusSecond);
    EXPECT_EQ(l.label, "xt2=");
}

INSTANTIATE_TEST_SUITE_P(WindowModes, GraphLineDialogs, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "Fixed" : info.param == 1 ? "Resizable" : "Landscape");
                         });

} // namespace graph_line_dialogs_test
