// StatGraph settings end to end: the whole program offscreen, the
// statistics graph window opened over two lists, its settings button
// tapped through the host's mouse, StatGraph1 switched on as a scatter plot
// in the settings dialog, then its redraw button (StatDraw) tapped; the
// marks show on the LCD where the view window puts the data points.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/graph-app/StatGraphWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/stat-engine/ListData.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/ListEditorWindow.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "apps/statistics/SetStatGraphs.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "host/QuandrelTypedSettings.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace statistics_graph_settings_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

void MakeList(char second, const std::vector<const char*>& values) {
    char folder[9] = "system";
    char name[9] = {'\xE4', second, 0};
    BMCSDeleteVariable(folder, name);
    ASSERT_EQ(ClibCreateList(folder, name, 12, static_cast<uint32_t>(values.size()), MCS_TYPE_REAL), 0);
    for (size_t i = 0; i < values.size(); ++i) {
        const obcd v = graphbcd::Text(values[i]);
        ClibSetListData(folder, name, 12, static_cast<uint32_t>(i), MCS_TYPE_REAL, &v);
    }
}

// The StatGraph records at their defaults with StatGraph1 off as an
// xyLine, and the view window automatic (call while parked).
void StatGraph1OffAsXyLine() {
    ASSERT_EQ(StatMCSSystemData::ReMakeMCS(10), 0);
    StatMCSSystemData e;
    ASSERT_EQ(e.ReadMCS(1), 0);
    e.draw = 0;
    e.type = 2;
    ASSERT_EQ(e.SaveMCS(1), 0);
    SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, 0);
}

// The centre of a widget of the open settings dialog, picked while parked.
template <class Pick> bool DialogCentre(Pick pick, KitPoint* at) {
    bool found = false;
    Parked([&] {
        SetStatGraphs* d = FindThing<SetStatGraphs>();
        KitThing* t = d && d->IsVisible() ? pick(d) : nullptr;
        if (t && t->IsVisible()) {
            *at = Centre(t);
            found = true;
        }
    });
    return found && host_test::OffscreenProgram::settled();
}

// Where the statistics graph window shows each point of StatGraph1 on the
// LCD, and the colour it draws it in; empty until it has drawn.
struct Marks {
    std::vector<KitPoint> at;
    unsigned short colour = 0;
};

Marks ReadMarks(const std::vector<std::pair<const char*, const char*>>& points) {
    Marks m;
    CalculatorParkScope park;
    if (!park.Parked() || IsInKitIdleFunction() != 1) return m;
    StatGraphWindow* w = FindThing<StatGraphWindow>();
    if (!w || !w->IsVisible() || !w->drawEngine || w->drawEngine->count != 1) return m;
    GraphDraw* engine = w->drawEngine;
    GraphBitmapWindow* bitmap = w->bitmapWindow;
    const int band = w->fullHeight ? 0 : GraphDraw::BandOffset();
    m.colour = engine->items[0]->colour;
    for (const auto& [x, y] : points) {
        int column = 0, row = 0;
        if (engine->Xotoi(column, graphbcd::Text(x)) != 0 || engine->Yotoi(row, graphbcd::Text(y)) != 0) return {};
        m.at.push_back(KitPoint(static_cast<short>(bitmap->fullRect.left + column),
                                static_cast<short>(bitmap->OriginRow() + row + band)));
    }
    return m;
}

// Pixels of colour within three pixels of p: the 7 x 7 square mark drawn
// around a point has 24.
int Near(const QImage& lcd, KitPoint p, unsigned short colour) {
    int n = 0;
    for (int y = p.y - 3; y <= p.y + 3; ++y)
        for (int x = p.x - 3; x <= p.x + 3; ++x)
            if (x >= 0 && y >= 0 && x < lcd.width() && y < lcd.height() && Rgb16(lcd, x, y) == colour) ++n;
    return n;
}

// The points of the scatter plots: list1 against list2.
const std::vector<std::pair<const char*, const char*>> kPoints = {
    {"1", "2"}, {"2", "4"}, {"3", "1"}, {"4", "5"}, {"5", "3"}};

class StatisticsGraphSettings : public host_test::OffscreenProgram {
protected:
    // In the open settings dialog: StatGraph1 switched on, Scatter picked
    // in its type list through the host's mouse, and Set; waits until the
    // dialog has closed.
    void switchStatGraph1ToScatter() {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return DialogCentre([](SetStatGraphs* d) { return d->page->onButton; }, &at); }))
            << "the settings dialog";
        tap(at);
        // The type box opened by its button, and Scatter tapped in its list.
        ASSERT_TRUE(WaitWithEvents([&] {
            return DialogCentre([](SetStatGraphs* d) { return d->page->typeBox->openButton; }, &at);
        }));
        tap(at);
        ASSERT_TRUE(WaitWithEvents([&] {
            return DialogCentre(
                [](SetStatGraphs* d) -> KitThing* {
                    KitComboBox* box = d->page->typeBox;
                    if (!box->isOpen) return nullptr;
                    // The first item, "Scatter".
                    for (KitThing* t = box->first; t; t = t->next)
                        if (!(t->status & KitThing::StatusNonClient)) return t;
                    return nullptr;
                },
                &at);
        })) << "the open type list";
        ASSERT_NO_FATAL_FAILURE(slowTap(at, [] {
            bool pressed = false;
            Parked([&] {
                SetStatGraphs* d = FindThing<SetStatGraphs>();
                pressed = d && d->page->typeBox->pressedItemId != 0;
            });
            return pressed;
        }));
        int type = -1, draw = -1, open = -1;
        ASSERT_TRUE(WaitWithEvents([&] {
            Parked([&] {
                if (SetStatGraphs* d = FindThing<SetStatGraphs>()) {
                    type = d->graphs[0].type;
                    draw = d->graphs[0].draw;
                    open = d->page->typeBox->isOpen;
                }
            });
            return type == 1 && draw == 1 && open == 0 && host_test::OffscreenProgram::settled();
        })) << "StatGraph1 on, as a scatter plot: type " << type << ", draw " << draw << ", list open " << open;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre("Set", &at); }));
        tap(at);
        ASSERT_TRUE(WaitWithEvents([&] {
            bool closed = false;
            Parked([&] { closed = FindThing<SetStatGraphs>() == nullptr; });
            return closed && host_test::OffscreenProgram::settled();
        }));
    }

    // The statistics graph window shows a square mark around each point,
    // and nothing of the marks' colour between the first points.
    void expectScatterMarks(const std::vector<std::pair<const char*, const char*>>& points) {
        Marks marks;
        ASSERT_TRUE(WaitWithEvents([&] {
            marks = ReadMarks(points);
            return !marks.at.empty();
        })) << "StatGraph1 drawn";
        ASSERT_TRUE(WaitWithEvents([&] {
            const QImage shown = lcd();
            for (KitPoint p : marks.at)
                if (Near(shown, p, marks.colour) != 24) return false;
            return true;
        })) << "a square mark around every point";
        const QImage shown = lcd();
        const KitPoint between((marks.at[0].x + marks.at[1].x) / 2, (marks.at[2].y + marks.at[3].y) / 2);
        EXPECT_EQ(Near(shown, between, marks.colour), 0);
    }
};

TEST_F(StatisticsGraphSettings, StatGraph1SwitchedToScatterIsDrawnAtItsPoints) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && IconCentre("STAT", &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 3; }));

    // The two lists; StatGraph1 switched off as an xyLine, the view window
    // automatic; then the statistics graph window.
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        ASSERT_NO_FATAL_FAILURE(MakeList('\x5D', {"1", "2", "3", "4", "5"}));
        ASSERT_NO_FATAL_FAILURE(MakeList('\x5E', {"2", "4", "1", "5", "3"}));
        ASSERT_NO_FATAL_FAILURE(StatGraph1OffAsXyLine());
        QDMainFrame* frame = QDWindow::GetMainFrame();
        ASSERT_NE(frame, nullptr);
        frame->Message(KitMessage(SignalType(204, 8), frame, nullptr, 204));
    }

    // The settings button opens the dialog on StatGraph1.
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(3094, &at); }))
        << "the settings button";
    tap(at);
    ASSERT_NO_FATAL_FAILURE(switchStatGraph1ToScatter());
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        StatMCSSystemData e;
        ASSERT_EQ(e.ReadMCS(1), 0);
        EXPECT_EQ(e.draw, 1u);
        EXPECT_EQ(e.type, 1);
    }

    // StatDraw: the marks of the five points where the view window puts them.
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(3092, &at); }));
    tap(at);
    ASSERT_NO_FATAL_FAILURE(expectScatterMarks(kPoints));
}

// The user's whole path from the launcher: both lists typed into the list
// editor at the desktop's keyboard, StatGraph1 switched to Scatter in the
// settings dialog opened by the list editor's StatSetup button, and the
// StatDraw button, which opens the statistics graph window on the marks.
TEST_F(StatisticsGraphSettings, TypedListsAreDrawnByTheListEditorsStatDrawButton) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("STAT", 3, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] {
        bool open = false;
        Parked([&] { open = FindThing<ListEditorWindowMW>() != nullptr; });
        return open && host_test::OffscreenProgram::settled();
    }));
    // Empty lists whatever an earlier test left; StatGraph1 off as an
    // xyLine, the view window automatic.
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        for (int c = 1; c <= 2; ++c) DispListData::EmptyList(c);
        ListCalData::MakeMCS();
        ASSERT_NO_FATAL_FAILURE(StatGraph1OffAsXyLine());
    }
    // Each list from its first line, a value and Enter at a time.
    for (int column = 0; column < 2; ++column) {
        KitPoint at;
        const auto cell = static_cast<unsigned short>(ListEditorWindow::kFirstNameId + 100 * column + 1);
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(cell, &at); })) << cell;
        tap(at);
        for (const auto& point : kPoints) {
            const char* value = column == 0 ? point.first : point.second;
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_0 + (value[0] - '0'), value));
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        }
    }
    const std::vector<std::vector<std::string>> typed = {{"1", "2", "3", "4", "5"}, {"2", "4", "1", "5", "3"}};
    std::vector<std::vector<std::string>> stored;
    ASSERT_TRUE(WaitWithEvents([&] {
        stored.clear();
        Parked([&] {
            for (const char* name : {"\xE4\x5D", "\xE4\x5E"}) {
                stored.emplace_back();
                const int n = DispListData::GetListLine("system", name);
                for (int i = 1; i <= n; ++i) {
                    ListData cell;
                    const char* text = DispListData::GetListData("system", name, i, &cell) ? cell.ToChar() : nullptr;
                    stored.back().push_back(text ? text : "?");
                }
            }
        });
        return stored == typed;
    })) << "list1 and list2 as typed";

    // The toolbar's buttons, told apart from the grid's scroll bar that
    // shares the StatDraw button's id.
    const auto toolbarButton = [](unsigned short id, KitPoint* at) {
        return host_test::OffscreenProgram::settled() &&
               VisibleCentre([&](KitThing* t) { return t->id == id && dynamic_cast<KitBitmapButton*>(t); }, at);
    };
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return toolbarButton(ListEditorWindowMW::kStatSetup, &at); })) << "StatSetup";
    tap(at);
    ASSERT_NO_FATAL_FAILURE(switchStatGraph1ToScatter());

    ASSERT_TRUE(WaitWithEvents([&] { return toolbarButton(ListEditorWindowMW::kStatDraw, &at); })) << "StatDraw";
    tap(at);
    ASSERT_NO_FATAL_FAILURE(expectScatterMarks(kPoints));
}


// In French, the list editor's SetGraph menu offers its last entry as
// "R\u00e9glage\u2026" (it was the English "Setting\u2026" in every language), and
// the settings dialog it opens names the graph types as the sheet's chart
// menu does: the scatter plot "Nuage", the histogram "Histogramme" ("Scatter"
// and "Histogram" stood untranslated).
TEST_F(StatisticsGraphSettings, FrenchSetGraphEntryAndGraphTypesReadFrench) {
    {
        QuandrelSettingsInt chosen("Settings2", "App", "Language", 1, false);
        chosen = 3;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && IconCentre("STAT", &at); }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 3; }));
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        ASSERT_EQ(StatMCSSystemData::ReMakeMCS(10), 0);
    }
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && MenuCentre("SetGraph", false, &at); }));
    tap(at);
    const char* setting = "R\xED\x0Aglage\xEE\x8F";
    ASSERT_TRUE(
        WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && MenuCentre(setting, true, &at); }, 5000))
        << "the SetGraph menu holds no French setting entry";
    ASSERT_TRUE(WaitWithEvents([&] {
        std::vector<ShownMenuButton> shown;
        Parked([&] { shown = ShownMenuButtons(true); });
        return MenuButtonsDrawn(lcd(), shown, {setting});
    }));
    tap(at);
    std::vector<std::string> types;
    KitRect box;
    KitFont* font = nullptr;
    std::string chosenType;
    ASSERT_TRUE(WaitWithEvents([&] {
        types.clear();
        Parked([&] {
            SetStatGraphs* d = FindThing<SetStatGraphs>();
            if (!d || !d->IsVisible() || !d->page || !d->page->typeBox) return;
            KitComboBox* combo = d->page->typeBox;
            box = combo->fullRect;
            for (KitThing* t = combo->first; t; t = t->next)
                if (auto* item = dynamic_cast<KitComboBoxItemPrompt*>(t)) {
                    types.push_back(item->GetText() ? item->GetText() : "");
                    if (item->id == d->graphs[0].type) {
                        chosenType = types.back();
                        font = item->GetFont();
                    }
                }
        });
        return host_test::OffscreenProgram::settled() && !types.empty() && font;
    })) << "the settings dialog";
    ASSERT_GE(types.size(), 4u);
    EXPECT_EQ(types[0], "Nuage");
    EXPECT_NE(std::find(types.begin(), types.end(), "Histogramme"), types.end());
    EXPECT_EQ(std::find(types.begin(), types.end(), "Scatter"), types.end());
    EXPECT_EQ(chosenType, "Nuage");
    EXPECT_TRUE(LcdShowsText(lcd(), box, chosenType.c_str(), font)) << chosenType;
}

} // namespace statistics_graph_settings_test
