// The Sequence application's range dialog and drop-downs end to end: the
// whole program offscreen, a(n+1) = 2·a(n) with a(0) = 3 entered at the
// desktop's keyboard and the "n,a" menu; the n range set with the "<>"
// button of the editor, the recursion table and the calculation window;
// tables and the recursion type picked from the toolbars' palettes with
// the pen, read back from the recursion table and the editor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GraphRangeDialogsSupport.h"
#include "SequenceHostSupport.h"
#include "apps/graph/SequenceRecords.h"
#include "apps/launcher/LauncherState.h"
#include "apps/table/RecursionTableWindow.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"

namespace sequence_range_dropdowns_test {

using hosttest::WaitWithEvents;
using namespace rangedialogs;
using namespace sequencehost;

struct RecursionView {
    bool found = false;
    int mode = -1;
    std::vector<std::string> n, terms;
};

RecursionView ReadTable() {
    RecursionView v;
    Parked([&] {
        auto* table = FindThing<RecursionTableWindow>();
        if (!table || !table->IsVisible() || !table->HasMatrix()) return;
        v.found = true;
        v.mode = Table();
        for (int r = 1; KitPrompt* p = table->CellPrompt(0, r); ++r) v.n.push_back(p->GetText() ? p->GetText() : "");
        for (int r = 1; KitPrompt* p = table->CellPrompt(1, r); ++r)
            v.terms.push_back(p->GetText() ? p->GetText() : "");
    });
    return v;
}

// A system real; NaN while the calculator is busy.
double SystemReal(const char* name) {
    obcd v{};
    return Parked([&] { ReadSystemRealData(name, &v); }) ? ToDouble(v) : std::nan("");
}

class SequenceRangeDropDowns : public ToolbarProgram {
protected:
    void TearDown() override {
        ToolbarProgram::TearDown();
        launcherState().icon_page = 0;
    }
    // Sequence opened from the launcher; a(n+1) = 2·a(n) and a(0) = 3
    // stored with EXE.
    void StartWithDoubling() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("SEQUENCE", 13, [&](KitPoint p) { tap(p); }));
        ASSERT_NO_FATAL_FAILURE(WaitForActive(210));
        Parked([] {
            SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, 0);
            SetGSETUP_FLAG(GSETUP_CELL_WIDTH, 2);
        });
        ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_2, "2"));
        ASSERT_NO_FATAL_FAILURE(Pick("n,a\xEC\xFE"));
        ASSERT_NO_FATAL_FAILURE(Pick("a\xEC\xFE"));
        ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && LineText(0) == "2a\xEC\xFE"; }))
            << LineText(0);
        ASSERT_NO_FATAL_FAILURE(Exe());
        ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && FirstChecked(); }))
            << "EXE stores and ticks the formula";
        ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_3, "3"));
        ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && LineText(1) == "3"; })) << LineText(1);
        ASSERT_NO_FATAL_FAILURE(Exe());
        ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && SystemReal("\xE4\x49") == 3; }))
            << "a(0) stored";
    }
    // The "<>" dialog shown: Start and End with their values; types the new
    // ones and taps OK.
    void SetRange(const std::vector<std::string>& shown, const char* start, const char* end) {
        ASSERT_NO_FATAL_FAILURE(TapTool(3006));
        const DialogView d = WaitForDialog(DialogKind::TwoValues);
        EXPECT_EQ(d.labels, (std::vector<std::string>{"Start", "End"}));
        EXPECT_EQ(d.fields, shown);
        ASSERT_NO_FATAL_FAILURE(Enter(start));
        ASSERT_NO_FATAL_FAILURE(Enter(end));
        ASSERT_NO_FATAL_FAILURE(TapDialog(1002));
        ASSERT_NO_FATAL_FAILURE(WaitForNoDialog());
    }
    RecursionView WaitForTable(int mode, size_t rows) {
        RecursionView v;
        EXPECT_TRUE(WaitWithEvents([&] {
            v = ReadTable();
            return IsInKitIdleFunction() == 1 && v.found && v.mode == mode && v.n.size() == rows;
        })) << "mode " << v.mode << ", " << v.n.size() << " rows";
        return v;
    }
};

// The editor's "<>" sets the n range, which the table drop-down's pick then
// shows; the recursion table's own "<>" builds it again over a new range.
TEST_F(SequenceRangeDropDowns, RangeButtonsAndTablePickBuildTheTable) {
    ASSERT_NO_FATAL_FAILURE(StartWithDoubling());
    ASSERT_NO_FATAL_FAILURE(SetRange({"1", "5"}, "1", "4"));
    EXPECT_TRUE(WaitWithEvents([] { return SystemReal("\xE4\x45") == 1 && SystemReal("\xE4\x46") == 4; }));

    ASSERT_NO_FATAL_FAILURE(PickFromDropDown(3104, 0));
    RecursionView v = WaitForTable(0, 4);
    EXPECT_EQ(v.n, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(v.terms, (std::vector<std::string>{"6", "12", "24", "48"}));

    ASSERT_NO_FATAL_FAILURE(WaitForActive(205));
    ASSERT_NO_FATAL_FAILURE(SetRange({"1", "4"}, "0", "2"));
    v = WaitForTable(0, 3);
    EXPECT_EQ(v.n, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(v.terms, (std::vector<std::string>{"3", "6", "12"}));
}

// Each window of the application: its View Window button and the set-up
// menu open the labelled View Window dialog, its "<>" the n range, and its
// table drop-down (where it has one) shows the picked table; the editor's
// type drop-down changes the recursion.
TEST_F(SequenceRangeDropDowns, EveryWindowOpensItsDialogsAndPicksItsTable) {
    ASSERT_NO_FATAL_FAILURE(StartWithDoubling());
    auto rangeAndCancel = [&](const char* where) {
        ASSERT_NO_FATAL_FAILURE(TapTool(3006));
        EXPECT_EQ(WaitForDialog(DialogKind::TwoValues).labels, (std::vector<std::string>{"Start", "End"})) << where;
        ASSERT_NO_FATAL_FAILURE(TapDialog(1003));
        ASSERT_NO_FATAL_FAILURE(WaitForNoDialog());
    };
    ASSERT_NO_FATAL_FAILURE(SetupViewWindow());
    ASSERT_NO_FATAL_FAILURE(CheckViewWindowAndCancel("editor"));

    // From the editor's table drop-down, then each window's own.
    const struct {
        unsigned short open;  // the tool that opens the window, 0 for the palette
        int type;
        int table;            // the table picked on its palette, -1 for none
        const char* window;
    } windows[] = {{0, 205, 2, "recursion table"},       {216, 216, 1, "calculation window"},
                   {210, 210, -1, "editor"},               {0, 205, 0, "recursion table again"},
                   {3111, 204, 3, "sequence graph"}};
    for (const auto& w : windows) {
        if (w.open) ASSERT_NO_FATAL_FAILURE(TapTool(w.open));
        else ASSERT_NO_FATAL_FAILURE(PickFromDropDown(3104, w.table));
        ASSERT_NO_FATAL_FAILURE(WaitForActive(w.type)) << w.window;
        if (w.open && w.table >= 0) {
            ASSERT_NO_FATAL_FAILURE(PickFromDropDown(3104, w.table));
            ASSERT_NO_FATAL_FAILURE(WaitForActive(205)) << w.window;
        }
        if (w.table >= 0) WaitForTable(w.table, 5);
        if (w.open && w.table >= 0) {
            ASSERT_NO_FATAL_FAILURE(TapTool(w.open));
            ASSERT_NO_FATAL_FAILURE(WaitForActive(w.type)) << w.window;
        }
        if (w.type != 210) {
            ASSERT_NO_FATAL_FAILURE(TapTool(1905));
            ASSERT_NO_FATAL_FAILURE(CheckViewWindowAndCancel(w.window));
        }
        ASSERT_NO_FATAL_FAILURE(SetupViewWindow());
        ASSERT_NO_FATAL_FAILURE(CheckViewWindowAndCancel(w.window));
        ASSERT_NO_FATAL_FAILURE(rangeAndCancel(w.window));
    }

    // The editor's type drop-down: a(n+2) with a(0) and a(1).
    ASSERT_NO_FATAL_FAILURE(TapTool(210));
    ASSERT_NO_FATAL_FAILURE(WaitForActive(210));
    ASSERT_NO_FATAL_FAILURE(PickFromDropDown(3136, 2));
    int flag = -1;
    EXPECT_TRUE(WaitWithEvents([&] {
        Parked([&] { flag = GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE); });
        return IsInKitIdleFunction() == 1 && flag == 2 && FirstLabel().rfind("a\xEC\xFE\xEC\xFA\xEC\xF2", 0) == 0;
    })) << "type flag " << flag << ", first line " << FirstLabel();
}

} // namespace sequence_range_dropdowns_test
