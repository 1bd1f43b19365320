// The list editor end to end: the whole program offscreen, the Statistics
// icon tapped, values, a column formula and a list name typed at the
// desktop's keyboard into the list editor, One-Variable run from the Calc
// menu, and the results of the last calculation shown again by DispStat
// after a restart, read on the LCD.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/stat-engine/ListData.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/CalcResultDisp.h"
#include "apps/statistics/ListEditorChild.h"
#include "apps/statistics/ListEditorWindow.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "apps/statistics/SetCalculation.h"
#include "apps/statistics/SortMessageWindow.h"
#include "host/QuandrelTypedSettings.h"
#include "numbers/obcd.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace statistics_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

const std::string kList1{'\xE4', '\x5D'};
const std::string kList2{'\xE4', '\x5E'};

// What f answers on the calculator's objects while it is parked; the
// default value when it could not be parked.
template <class F> auto Ask(F&& f) -> decltype(f()) {
    CalculatorParkScope park;
    if (!park.Parked()) return decltype(f())();
    return f();
}

// The elements of a list of "system" as the input line shows them.
std::vector<std::string> Elements(const std::string& name) {
    std::vector<std::string> out;
    CalculatorParkScope park;
    if (!park.Parked()) return {"(running)"};
    const int n = DispListData::GetListLine("system", name.c_str());
    for (int i = 1; i <= n; ++i) {
        ListData cell;
        const char* text = DispListData::GetListData("system", name.c_str(), i, &cell) ? cell.ToChar() : nullptr;
        out.push_back(text ? text : "?");
    }
    return out;
}

// The text of the error window in front, empty when there is none.
std::string ErrorShown() {
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return "";
    for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
        if (auto* box = dynamic_cast<KitMessageWindow*>(t))
            return std::string(box->text1 ? box->text1 : "") + "|" + (box->text2 ? box->text2 : "");
    return "";
}

class StatisticsApplication : public host_test::OffscreenProgram {
protected:
    // Where the result display shows its values, its title bar and its
    // title line, and their fonts.
    struct Display {
        KitRect values, bar, title;
        KitFont* valueFont = nullptr;
        KitFont* barFont = nullptr;
        KitFont* titleFont = nullptr;
    };
    // Waits until the result display is up and the calculator idle.
    static bool waitForDisplay(Display* out) {
        return WaitWithEvents([out] {
            return host_test::OffscreenProgram::settled() && Ask([out] {
                       auto* d = FindThing<CalcResultDisp>();
                       if (!d) return false;
                       out->values = d->ValueBox()->clientRect;
                       out->valueFont = d->ValueBox()->GetFont();
                       out->title = d->TitlePrompt()->fullRect;
                       out->titleFont = d->TitlePrompt()->GetFont();
                       for (KitThing* t = d->first; t; t = t->next)
                           if (auto* bar = dynamic_cast<KitTitle*>(t)) {
                               out->bar = bar->fullRect;
                               out->barFont = bar->GetFont();
                           }
                       return out->barFont != nullptr;
                   });
        });
    }
    void openStatistics() {
        ASSERT_TRUE(OpenFromLauncher("STAT", 3, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] {
            return host_test::OffscreenProgram::settled() && Ask([] { return FindThing<ListEditorWindowMW>() != nullptr; });
        }));
    }
    // Keys typed at the desktop, then Enter.
    void enter(const std::vector<std::pair<int, const char*>>& keys) {
        for (const auto& [key, text] : keys) ASSERT_NO_FATAL_FAILURE(type(key, text));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    }
    // Taps the grid's cell with that id as shown now.
    void tapCell(unsigned short id) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(id, &at); })) << id;
        tap(at);
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
    }
    // A command of the list editor's menus, as the menu sends it.
    static void command(unsigned short id) {
        ASSERT_TRUE(WaitWithEvents([&] {
            return Ask([&] {
                auto* editor = FindThing<ListEditorWindowMW>();
                if (!editor) return false;
                KitMessage m(SignalType(id, 8), editor, nullptr, id);
                KitThing::MessageQueue()->Push(&m);
                return true;
            });
        }));
    }
};

TEST_F(StatisticsApplication, ValuesFormulasAndNamesTypedIntoTheListEditor) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(openStatistics());
    // Fresh lists whatever an earlier test left, once the calculator parks.
    ASSERT_TRUE(WaitWithEvents([] {
        return Ask([] {
            for (int c = 1; c <= 2; ++c) DispListData::EmptyList(c);
            ListCalData::MakeMCS();
            return true;
        });
    }));
    // The grid starts on line 1 of list1: each value goes in and moves on.
    for (const auto& [key, text] : std::vector<std::pair<int, const char*>>{
             {Qt::Key_1, "1"}, {Qt::Key_2, "2"}, {Qt::Key_3, "3"}, {Qt::Key_4, "4"}})
        ASSERT_NO_FATAL_FAILURE(enter({{key, text}}));
    ASSERT_TRUE(WaitWithEvents([] { return Elements(kList1) == std::vector<std::string>{"1", "2", "3", "4"}; }))
        << Elements(kList1).size();

    // Calc ▸ One-Variable: the calculation dialog, OK by the keyboard, and
    // the results on the LCD under the "Stat Calculation" title.
    ASSERT_NO_FATAL_FAILURE(command(ListEditorWindowMW::kOneVariable));
    ASSERT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && Ask([] { return FindThing<SetCalculation>() != nullptr; });
    }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    Display results;
    ASSERT_TRUE(waitForDisplay(&results)) << ErrorShown();
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), results.values, "=2.5", results.valueFont); }));
    EXPECT_TRUE(WaitWithEvents(
        [&] { return LcdShowsText(lcd(), results.bar, "Stat Calculation", results.barFont, true); }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && Ask([] { return FindThing<CalcResultDisp>() == nullptr; });
    }));

    // "{1,2,3}" on the "Cal" row of list2 replaces the list and stays as
    // the column's formula.
    tapCell(ListEditorWindow::kFirstFormulaId + 1);
    ASSERT_NO_FATAL_FAILURE(enter({{Qt::Key_BraceLeft, "{"}, {Qt::Key_1, "1"}, {Qt::Key_Comma, ","},
                                   {Qt::Key_2, "2"}, {Qt::Key_Comma, ","}, {Qt::Key_3, "3"},
                                   {Qt::Key_BraceRight, "}"}}));
    ASSERT_TRUE(WaitWithEvents([] { return Elements(kList2) == std::vector<std::string>{"1", "2", "3"}; }));
    EXPECT_TRUE(Ask([] {
        const char* formula = ListCalData::GetString(2);
        return formula && std::string(formula) == "{1,2,3}";
    }));

    // A list name in a folder that does not exist: "Invalid Folder Name"
    // (111), and the name stays in the line to be corrected.
    tapCell(ListEditorWindow::kFirstNameId + 200);
    ASSERT_NO_FATAL_FAILURE(enter({{Qt::Key_Z, "z"}, {Qt::Key_Z, "z"}, {Qt::Key_Backslash, "\\"}, {Qt::Key_A, "a"},
                                   {Qt::Key_B, "b"}, {Qt::Key_C, "c"}}));
    std::string shown;
    ASSERT_TRUE(WaitWithEvents([&] { return !(shown = ErrorShown()).empty(); }));
    EXPECT_NE(shown.find(Ask([] { return std::string(GetLangText(424)); })), std::string::npos) << shown;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, "\x1b"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ErrorShown().empty(); }));
    EXPECT_TRUE(Ask([] {
        auto* editor = FindThing<ListEditorWindowMW>();
        const char* line = editor ? editor->Body()->Editor()->GetText() : nullptr;
        return line && std::string(line) == "zz\\abc";
    }));
}

TEST_F(StatisticsApplication, DispStatShowsTheLastResultsAgainAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(openStatistics());
    // The one-variable results of 1, 2, 3, 4 stored as the last calculation.
    int stored = -1;
    ASSERT_TRUE(WaitWithEvents([&] {
        return Ask([&] {
            DispListData::EmptyList(1);
            for (int i = 1; i <= 4; ++i) {
                obcd v{};
                Cal_setn_OBC(i, &v);
                DispListData::SetListDataOBCD("system", kList1.c_str(), i, &v);
            }
            StatCalculation c;
            c.SetFileNameX("system", kList1.c_str(), true);
            c.SetFileNameF(nullptr, nullptr, true, false);
            c.SetCalcType(StatCalculation::kOneVariable, true);
            stored = c.Calculation(true);
            if (stored == 0) stored = c.SetSystemMeomory();
            c.DelAllOBCDfile();
            return true;
        });
    }));
    ASSERT_EQ(stored, 0);
    ASSERT_TRUE(shell.ShutDown());
    // The program comes back in the application it was left in.
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && Ask([] { return FindThing<ListEditorWindowMW>() != nullptr; });
    }));

    ASSERT_NO_FATAL_FAILURE(command(ListEditorWindowMW::kDispStat));
    Display shown;
    ASSERT_TRUE(waitForDisplay(&shown)) << ErrorShown();
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), shown.values, "=2.5", shown.valueFont); }));
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), shown.title, "One-Variable", shown.titleFont); }));
    // OK by the keyboard closes it.
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    EXPECT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && Ask([] { return FindThing<CalcResultDisp>() == nullptr; });
    }));
}

// The list editor in the resizable window made larger than the calculator:
// it opens from the launcher on the larger screen, its grid and input line
// lie inside the window one above the other, and typed values still go
// into list1 and show in its cells. (The landscape window does not show
// Statistics: the desktop warns and the launcher runs instead.)
TEST_F(StatisticsApplication, InTheLargerResizableWindowTheGridAndInputLineFitAndTakeValues) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
        stored = 1;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    window->resize(window->width() + 120, window->height() + 100);
    ASSERT_TRUE(WaitWithEvents([] { return KIT_VIRTUAL_XSIZE > 320 && host_test::OffscreenProgram::settled(); }))
        << "the resizable window keeps its 320-pixel screen";
    ASSERT_NO_FATAL_FAILURE(openStatistics());
    KitRect area, grid, line, cell;
    KitFont* cellFont = nullptr;
    ASSERT_TRUE(WaitWithEvents([&] {
        return Ask([&] {
            for (int c = 1; c <= 2; ++c) DispListData::EmptyList(c);
            ListCalData::MakeMCS();
            auto* editor = FindThing<ListEditorWindowMW>();
            if (!editor) return false;
            area = editor->clientRect;
            grid = editor->Grid()->fullRect;
            line = editor->Body()->Editor()->fullRect;
            cell = editor->Grid()->DataCell(0, 0)->clientRect;
            cellFont = editor->Grid()->DataCell(0, 0)->GetFont();
            return true;
        });
    }));
    EXPECT_GT(area.right, 320) << "the window takes the larger screen";
    for (const KitRect& r : {grid, line})
        EXPECT_TRUE(r.left >= area.left && r.right <= area.right && r.top >= area.top && r.bottom <= area.bottom &&
                    r.right < KIT_VIRTUAL_XSIZE && r.bottom < KIT_VIRTUAL_YSIZE)
            << r.left << "," << r.top << " - " << r.right << "," << r.bottom << " outside the window " << area.left
            << "," << area.top << " - " << area.right << "," << area.bottom;
    EXPECT_GE(line.top, grid.bottom) << "the input line below the grid";
    EXPECT_GT(grid.right, 320) << "the grid widens with the window";

    for (const auto& [key, text] : std::vector<std::pair<int, const char*>>{{Qt::Key_7, "7"}, {Qt::Key_8, "8"}})
        ASSERT_NO_FATAL_FAILURE(enter({{key, text}}));
    ASSERT_TRUE(WaitWithEvents([] { return Elements(kList1) == std::vector<std::string>{"7", "8"}; }));
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), cell, "7", cellFont); }))
        << "list1's first element drawn in its cell";
}

// Edit ▸ Sort ▸ Ascending and Descending in German, tapped in the menus as
// the screen shows them: each dialog's title bar reads the German title,
// "Sort" not left in English in one of them, and Esc closes it.
TEST_F(StatisticsApplication, TheSortDialogsAreTitledInGerman) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(Parked([] { Qd_SetLangNo(0); }));
    ASSERT_NO_FATAL_FAILURE(openStatistics());
    const struct {
        unsigned short entry;
        const char* title;
    } cases[] = {
        {ListEditorWindowMW::kSortAscending, "Sortieren (aufsteigend)"},
        {ListEditorWindowMW::kSortDescending, "Sortieren (absteigend)"},
    };
    const std::string edit = Ask([] { return std::string(GetLangText(41)); });
    const std::string sort = Ask([] { return std::string(GetLangText(1607)); });
    ASSERT_EQ(edit, "Bearb.") << "the calculator speaks German";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && MenuCentre(edit.c_str(), false, &at); }));
        tap(at);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && MenuCentre(sort.c_str(), true, &at); }));
        tap(at);
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(c.entry, &at); }));
        tap(at);
        KitRect bar;
        KitFont* font = nullptr;
        ASSERT_TRUE(WaitWithEvents([&] {
            return settled() && Ask([&] {
                       auto* d = FindThing<SortMessageWindow>();
                       if (!d) return false;
                       for (KitThing* t = d->first; t; t = t->next)
                           if (auto* title = dynamic_cast<KitTitle*>(t)) {
                               bar = title->fullRect;
                               font = title->GetFont();
                           }
                       return font != nullptr;
                   });
        })) << "no sort dialog";
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), bar, c.title, font, true); }))
            << "the title bar reads another text";
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, "\x1b"));
        ASSERT_TRUE(WaitWithEvents([] {
            return settled() && Ask([] { return FindThing<SortMessageWindow>() == nullptr; });
        })) << "Esc leaves the dialog open";
    }
}

} // namespace statistics_application_test
