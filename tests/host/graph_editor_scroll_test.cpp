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
};

Sheet ReadSheet() {
    Sheet s;
    Parked([&] {
        auto* editor = FindThing<GraphEditorWindow>();
        GraphNoteBook* book = editor ? editor->Notebook() : nullptr;
        if (!book || !book->PageClient()) return;
        s.found = true;
        s.client = book->PageClient()->clientRect;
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
    struct Typed {
        int key;
        const char* text;
    };
    const std::vector<std::vector<Typed>> entries = {
        {{Qt::Key_X, "x"}},
        {{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"}},
        {{Qt::Key_1, "1"}, {Qt::Key_Slash, "/"}, {Qt::Key_X, "x"}},
    };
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

} // namespace graph_editor_scroll_test
