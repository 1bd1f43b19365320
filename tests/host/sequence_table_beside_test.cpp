// The sequence application's table beside the editor follows the formula:
// a(n+1) = 2·a(n)-1 with a(0) = 3 typed, the table built from the
// toolbar, then the formula changed to 2·a(n)-2 and stored with EXE. The
// table shows the new terms (it kept the old ones beside the new formula),
// on the LCD, and the editor keeps the keys. In the fixed and resizable
// windows (sideways the application is not offered).
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <string>
#include <vector>

#include "GraphRangeDialogsSupport.h"
#include "SequenceHostSupport.h"
#include "WidgetProbe.h"
#include "apps/launcher/LauncherState.h"
#include "apps/table/RecursionTableWindow.h"
#include "apps/table/SequenceEditorWindow.h"
#include "apps/table/SequenceLineControl.h"
#include "apps/table/SequenceNoteBook.h"
#include "host/QuandrelTypedSettings.h"
#include "toolkit/kit/KitPrompt.h"

namespace sequence_table_beside_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;
using namespace sequencehost;

// The table's term column as its cells hold it, and whether each cell has
// ink on the LCD.
struct Terms {
    std::vector<std::string> texts;
    bool drawn = false;
};

Terms ReadTerms(const QImage& lcd) {
    Terms v;
    std::vector<KitRect> cells;
    Parked([&] {
        auto* table = FindThing<RecursionTableWindow>();
        if (!table || !table->IsVisible() || !table->HasMatrix()) return;
        for (int r = 1; KitPrompt* p = table->CellPrompt(1, r); ++r) {
            v.texts.push_back(p->GetText() ? p->GetText() : "");
            cells.push_back(p->fullRect);
        }
    });
    v.drawn = !cells.empty();
    for (const KitRect& r : cells) {
        bool ink = false;
        for (int y = r.top; y <= r.bottom && !ink; ++y)
            for (int x = r.left; x <= r.right && !ink; ++x)
                ink = x >= 0 && y >= 0 && x < lcd.width() && y < lcd.height() &&
                      QColor(lcd.pixel(x, y)).lightness() < 100;
        v.drawn = v.drawn && ink;
    }
    return v;
}

class SequenceTableBeside : public rangedialogs::ToolbarProgram, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        rangedialogs::ToolbarProgram::TearDown();
        launcherState().icon_page = 0;
    }
};

TEST_P(SequenceTableBeside, TheTableShowsTheTermsOfTheFormulaStored) {
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(GetParam()));
    ASSERT_TRUE(OpenFromLauncher("SEQUENCE", 13, [&](KitPoint p) { tap(p); }));
    const std::string a1 = "a\xEC\xFE\xEC\xFA\xEC\xF1:";
    ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && FirstLabel() == a1; })) << FirstLabel();
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_2, "2"));
    ASSERT_NO_FATAL_FAILURE(Pick("n,a\xEC\xFE"));
    ASSERT_NO_FATAL_FAILURE(Pick("a\xEC\xFE"));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Minus, "-"));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_1, "1"));
    ASSERT_NO_FATAL_FAILURE(Exe());
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && FirstChecked(); }));
    // The focus is on a(0) now.
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_3, "3"));
    ASSERT_NO_FATAL_FAILURE(Exe());
    ASSERT_NO_FATAL_FAILURE(TapTool(3104));
    Terms t;
    // n from 1: a(1) = 5, a(2) = 9, ...
    const std::vector<std::string> before = {"5", "9", "17", "33", "65"};
    ASSERT_TRUE(WaitWithEvents([&] {
        t = ReadTerms(lcd());
        return settled() && t.drawn && t.texts == before;
    })) << t.texts.size() << " terms";

    // The formula tapped, its last digit changed, EXE.
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] {
        return settled() && Parked([&] {
                   auto* editor = FindThing<SequenceEditorWindow>();
                   SequenceNoteBook* book = editor ? editor->NoteBook() : nullptr;
                   if (book && book->LineCount() > 0) at = Centre(book->Line(0));
               });
    }));
    std::string typed = LineText(0);
    ASSERT_EQ(typed.back(), '1') << typed;
    typed.back() = '2';
    ASSERT_NO_FATAL_FAILURE(TapAndSettle(at));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_End, ""));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Backspace, "\b"));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_2, "2"));
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && LineText(0) == typed; })) << LineText(0);
    ASSERT_NO_FATAL_FAILURE(Exe());
    // a(0) = 3: 4, 6, 10, 18, 34.
    const std::vector<std::string> after = {"4", "6", "10", "18", "34"};
    EXPECT_TRUE(WaitWithEvents([&] {
        t = ReadTerms(lcd());
        return settled() && t.drawn && t.texts == after;
    })) << (t.texts.empty() ? std::string("no terms") : "first term " + t.texts[0]);
    // The keys still go to the editor: a(0) takes a 5.
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_5, "5"));
    EXPECT_TRUE(WaitWithEvents([] { return settled() && LineText(1) == "5"; })) << LineText(1);
}

INSTANTIATE_TEST_SUITE_P(WindowModes, SequenceTableBeside, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "Fixed" : "Resizable");
                         });

} // namespace sequence_table_beside_test
