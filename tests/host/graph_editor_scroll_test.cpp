// The graph editor's column of twenty lines end to end: the whole program
// offscreen, functions of different heights typed at the desktop's
// keyboard into every line with EXE after each, so that the sheet scrolls;
// after each EXE the lines are stacked without gaps or overlaps, the line
// with the focus lies wholly in the sheet, and the LCD shows its label.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

#include "GraphRangeDialogsSupport.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/LineControl.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"

namespace graph_editor_scroll_test {

struct Typed {
    int key;
    const char* text;
};

// Lines of three heights, typed key by key: a fraction is the tallest.
const std::vector<std::vector<Typed>> entries = {
    {{Qt::Key_X, "x"}},
    {{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"}},
    {{Qt::Key_1, "1"}, {Qt::Key_Slash, "/"}, {Qt::Key_X, "x"}},
};

using hosttest::WaitWithEvents;
using namespace rangedialogs;

// The sheet as the editor lays it out.
struct Sheet {
    bool found = false;
    KitRect client;              // the page client's area
    std::vector<KitRect> lines;  // each line's rectangle
    std::vector<std::string> labels;
    std::vector<unsigned short> colours;
    int focused = -1;            // the line holding the focus
    KitPoint lastEntry;          // the centre of the last line's entry
    KitRect editor;              // the editor's own client area
    KitRect tabs;                // the row of sheet tabs along the notebook's top
    std::string firstTab;        // the first tab's text
    KitFont* tabFont = nullptr;
};

Sheet ReadSheet() {
    Sheet s;
    Parked([&] {
        auto* editor = FindThing<GraphEditorWindow>();
        GraphNoteBook* book = editor ? editor->Notebook() : nullptr;
        if (!book || !book->PageClient()) return;
        s.found = true;
        s.client = book->PageClient()->clientRect;
        s.editor = editor->clientRect;
        s.tabs = KitRect(book->fullRect.left, book->fullRect.top, book->fullRect.right,
                         static_cast<short>(book->fullRect.top + book->tabHeight - 1));
        s.firstTab = book->tabTexts && book->tabTexts[0] ? book->tabTexts[0] : "";
        s.tabFont = book->tabFont;
        KitThing* input = KitThing::Presentation()->inputThing;
        for (int i = 0; i < book->LineCount(); ++i) {
            LineControl* line = book->Line(i);
            s.lines.push_back(line->fullRect);
            s.labels.push_back(line->Label() ? line->Label() : "");
            s.colours.push_back(line->Colour());
            for (KitThing* t = input; t; t = t->parent)
                if (t == line) s.focused = i;
            if (i == book->LineCount() - 1) s.lastEntry = Centre(line->FirstWindow());
        }
    });
    return s;
}

// The lines wholly inside the sheet whose label is not on the LCD in the
// line's colour where the line lies (its left part: box and label).
std::vector<int> LabelsMissing(const QImage& lcd, const Sheet& s) {
    std::vector<int> missing;
    for (size_t k = 0; k < s.lines.size(); ++k) {
        const KitRect& r = s.lines[k];
        if (r.top < s.client.top || r.bottom > s.client.bottom) continue;
        bool seen = false;
        for (int y = r.top; y <= r.bottom && !seen; ++y)
            for (int x = r.left + 16; x <= r.left + 50 && !seen; ++x) seen = Rgb16(lcd, x, y) == s.colours[k];
        if (!seen) missing.push_back(static_cast<int>(k) + 1);
    }
    return missing;
}

using GraphEditorScroll = ToolbarProgram;

TEST_F(GraphEditorScroll, TwentyLinesOfDifferentHeightsScrollInOrder) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("GRAPHT", 5, [&](KitPoint p) { tap(p); }));
    ASSERT_NO_FATAL_FAILURE(WaitForActive(208));
    // After each step: the lines stacked, the line with the focus in view,
    // every line in view drawn where it lies.
    auto check = [&](const Sheet& s, const std::string& when) {
        ASSERT_EQ(s.lines.size(), 20u);
        for (size_t k = 1; k < s.lines.size(); ++k)
            EXPECT_EQ(s.lines[k].top, s.lines[k - 1].bottom + 1) << when << ": lines " << k << " and " << k + 1;
        if (s.focused >= 0) {
            const KitRect f = s.lines[s.focused];
            EXPECT_TRUE(f.top >= s.client.top && f.bottom <= s.client.bottom)
                << when << ": line " << s.focused + 1 << " at " << f.top << ".." << f.bottom << " outside "
                << s.client.top << ".." << s.client.bottom;
        }
        std::vector<int> missing;
        EXPECT_TRUE(WaitWithEvents([&] {
            missing = LabelsMissing(lcd(), s);
            return missing.empty();
        }, 5000)) << when << ": " << missing.size() << " labels not where their lines are, the first "
                  << (missing.empty() ? 0 : missing.front());
    };
    for (int i = 0; i < 20; ++i) {
        for (const Typed& k : entries[i % entries.size()]) ASSERT_NO_FATAL_FAILURE(Key(k.key, k.text));
        ASSERT_NO_FATAL_FAILURE(Exe());
        Sheet s;
        ASSERT_TRUE(WaitWithEvents([&] {
            s = ReadSheet();
            // EXE on the last line leaves it.
            return IsInKitIdleFunction() == 1 && s.found && (i == 19 || s.focused == i + 1);
        })) << "line " << i + 1 << ": the focus is on line " << s.focused + 1;
        ASSERT_NO_FATAL_FAILURE(check(s, "after line " + std::to_string(i + 1)));
        if (HasFailure()) return;
    }

    // Back up through every line with the cursor key from the last one.
    ASSERT_NO_FATAL_FAILURE(TapAndSettle(ReadSheet().lastEntry));
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && ReadSheet().focused == 19; }));
    for (int i = 18; i >= 0; --i) {
        ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Up, ""));
        Sheet s;
        ASSERT_TRUE(WaitWithEvents([&] {
            s = ReadSheet();
            return IsInKitIdleFunction() == 1 && s.focused == i;
        })) << "up to line " << i + 1 << ": the focus is on line " << s.focused + 1;
        ASSERT_NO_FATAL_FAILURE(check(s, "up to line " + std::to_string(i + 1)));
        if (HasFailure()) return;
    }
}

// The landscape window's editor: a function typed into each of y1-y3 with
// EXE after each. The focus moves down the sheet, which scrolls inside its
// page only: the sheet tabs stay in the editor and on the LCD, and y1 stays
// whole while the sheet has room for the line with the focus below it.
class LandscapeEditor : public GraphEditorScroll, public ::testing::WithParamInterface<int> {};

TEST_P(LandscapeEditor, KeepsTheTabsAndTheFirstLine) {
    const int startMode = GetParam();
    {
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", startMode, false);
        mode = startMode;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("GRAPHT", 5, [&](KitPoint p) { tap(p); }));
    ASSERT_NO_FATAL_FAILURE(WaitForActive(208));
    if (startMode != 2) {
        ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu("ctxLandscapeMode", "Landscape"));
        ASSERT_NO_FATAL_FAILURE(WaitForActive(208));
    }
    for (int i = 0; i < 3; ++i) {
        const std::string step = "EXE in y" + std::to_string(i + 1);
        for (const Typed& k : entries[i]) ASSERT_NO_FATAL_FAILURE(Key(k.key, k.text));
        ASSERT_NO_FATAL_FAILURE(Exe());
        Sheet s;
        ASSERT_TRUE(WaitWithEvents([&] {
            s = ReadSheet();
            return IsInKitIdleFunction() == 1 && s.found && s.focused == i + 1;
        })) << step << ": the focus is on line " << s.focused + 1;
        ASSERT_EQ(s.lines.size(), 20u);
        EXPECT_GE(s.tabs.top, s.editor.top) << step << ": the tabs scrolled out of the editor";
        EXPECT_FALSE(s.firstTab.empty()) << step;
        const KitRect f = s.lines[s.focused];
        EXPECT_TRUE(f.top >= s.client.top && f.bottom <= s.client.bottom)
            << step << ": the focused line at " << f.top << ".." << f.bottom << " outside " << s.client.top << ".."
            << s.client.bottom;
        const KitRect y1 = s.lines[0];
        const bool roomForAll = s.lines[s.focused].bottom - y1.top <= s.client.bottom - s.client.top;
        if (roomForAll) {
            EXPECT_TRUE(y1.top >= s.client.top && y1.bottom <= s.client.bottom)
                << step << ": y1 at " << y1.top << ".." << y1.bottom << ", the sheet " << s.client.top << ".."
                << s.client.bottom;
        }
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), s.tabs, s.firstTab.c_str(), s.tabFont); }, 5000))
            << step << ": \"" << s.firstTab << "\" not on the LCD in " << s.tabs.top << ".." << s.tabs.bottom;
        if (HasFailure()) return;
    }
}

// Started in the landscape window, or switched there from the fixed and
// the resizable one with the application open.
INSTANTIATE_TEST_SUITE_P(GraphEditorScroll, LandscapeEditor, ::testing::Values(2, 0, 1));

} // namespace graph_editor_scroll_test
