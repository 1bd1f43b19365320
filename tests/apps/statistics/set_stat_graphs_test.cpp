// The StatGraph settings dialog as the user runs it: the page shows the
// StatGraph of the current tab with the rows its graph type uses, choices
// change the dialog's copies at once, Set writes "STATSYS" and Cancel
// leaves it as it was.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../graph-app/DialogRunSupport.h"
#include "StatListFixture.h"
#include "apps/stat-engine/ListOrOffSelectComboBox.h"
#include "apps/stat-engine/ListSelectComboBox.h"
#include "apps/statistics/SetStatGraphs.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitNotebook.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using dialogrun::RunModal;
using statlisttest::ListName;

// Each test starts with list1 to list3 of two elements each and no higher list, which the choice
// of list5 further down relies on.
class StatGraphSettings : public statlisttest::StatListTest {
protected:
    void SetUp() override {
        StatListTest::SetUp();
        // Item texts such as "Scatter" and "Off" are compared literally, so the language is fixed
        // before any dialog or box is built.
        Qd_SetLangNo(1);
        kit = std::make_unique<kittest::Toolkit>();
        for (int n = 1; n <= 3; ++n) MakeList(ListName(n), {"1", "2"});
    }
    void TearDown() override {
        // The toolkit goes before the base fixture is torn down, the reverse of the order in
        // SetUp.
        kit.reset();
        StatListTest::TearDown();
    }
    // The text the closed box shows.
    static std::string Shown(KitComboBox* box) {
        // No selection and an item without text both read as an empty string, so a wrong state
        // fails the comparison instead of dereferencing null.
        const auto* item = dynamic_cast<KitTextThing*>(box->selected);
        return item && item->GetText() ? item->GetText() : "";
    }
    // The item at index chosen as a tap on it chooses it: the item signals
    // the box, which tells the page.
    static dialogrun::Step Choose(KitComboBox** box, short index) {
        // The step keeps the address of the page's pointer and reads it only when it runs. A step
        // built before RunModal therefore uses the box the page holds by then.
        return [box, index] {
            KitThing* item = nullptr;
            short i = 0;
            // Non-client children are passed over without being counted: i grows only for real
            // items, so index 0 is the first choice in the list.
            for (KitThing* c = (*box)->first; c && !item; c = c->next)
                if (!(c->status & KitThing::StatusNonClient) && i++ == index) item = c;
            // An index past the last item ends only this step, with nothing pushed; the dialog run
            // itself goes on.
            ASSERT_NE(item, nullptr);
            dialogrun::Push(KitMessage(SignalType(item->id, 1), *box, item, item->id));
        };
    }
    // A pen tap in the middle of a widget, as the screen delivers it.
    static dialogrun::Step Tap(KitThing** thing) {
        // The rectangle is read when the step runs, so the tap lands where the widget lies after
        // any new layout.
        return [thing] {
            const KitRect r = (*thing)->fullRect;
            KitMessage m(MsgPointerDown);
            m.point = KitPoint(static_cast<short>((r.left + r.right) / 2), static_cast<short>((r.top + r.bottom) / 2));
            dialogrun::Push(m);
            // The same message is pushed again as the release, so both halves of the tap have the
            // same point.
            m.type = MsgPointerUp;
            dialogrun::Push(m);
        };
    }
    // Which of the optional controls the page shows, by id, with their tops.
    static std::set<std::pair<int, int>> Rows(SetStatGraphWindow* p) {
        std::set<std::pair<int, int>> out;
        // Tops are taken relative to the client area, so the expected numbers do not depend on
        // where the page lies on the screen. A control the current type does not use is a null
        // member and is left out.
        const int top = p->clientRect.top;
        for (KitThing* t : {static_cast<KitThing*>(p->yBox), static_cast<KitThing*>(p->fBox),
                            static_cast<KitThing*>(p->markBox), static_cast<KitThing*>(p->outlierCheck)})
            if (t) out.insert({t->id, t->fullRect.top - top});
        return out;
    }

    std::unique_ptr<kittest::Toolkit> kit;
};

TEST_F(StatGraphSettings, EachGraphTypeShowsOnlyTheRowsItUses) {
    struct Case {
        int type;
        std::set<std::pair<int, int>> rows;
    };
    // Rows close up when one is not used: the mark row, id 104, stands at 152 below two others for
    // type 1 but moves up to 92 for type 3, where it is alone.
    const Case cases[] = {
        {1, {{102, 92}, {103, 122}, {104, 152}}},
        {2, {{102, 92}, {103, 122}, {104, 152}}},
        {3, {{104, 92}}},
        {4, {{103, 92}}},
        {5, {{103, 92}, {105, 120}}},
        {6, {{103, 92}, {105, 120}}},
        {7, {{103, 92}}},
        {12, {{102, 92}, {103, 122}}},
        {18, {{102, 92}}},
        {19, {{102, 92}}},
        {23, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Graph(1, c.type);
        // The constructor alone lays out the page for the first tab, so the dialog is inspected
        // without being run.
        SetStatGraphs d(0, 0);
        EXPECT_EQ(Rows(d.page), c.rows);
        // Type 23 is checked for its empty set of rows only; the item index is compared just for
        // types 1 to 19.
        if (c.type >= 1 && c.type <= 19) {
            EXPECT_EQ(d.page->typeBox->GetSelectedIndex(), SetStatGraphWindow::TypeItemIndex(c.type));
        }
    }
}

// Types 5 and 6 share one item of the type box, and the outlier check tells them apart: clearing
// it turns 6 into 5.
TEST_F(StatGraphSettings, AModBoxIsTheMedBoxItemWithItsOutliersShown) {
    Graph(1, 6);
    auto* d = new SetStatGraphs(0, 0);
    KitThing* check = nullptr;
    const unsigned short answer = RunModal(d, {[&] {
                                                  EXPECT_EQ(Shown(d->page->typeBox), "MedBox");
                                                  ASSERT_NE(d->page->outlierCheck, nullptr);
                                                  EXPECT_TRUE(d->page->outlierCheck->IsSelected());
                                                  // Tap wants the address of a KitThing pointer, so
                                                  // the check button is handed over through a local of
                                                  // that type.
                                                  check = d->page->outlierCheck;
                                                  Tap(&check)();
                                              },
                                              [&] {
                                                  // The dialog's copies count from 0 while the stored
                                                  // entries count from 1: graphs[0] here is what
                                                  // ReadMCS(1) reads after Set.
                                                  EXPECT_EQ(d->graphs[0].type, 5);
                                                  dialogrun::Button(d, SetStatGraphs::kSet)();
                                              }});
    delete d;
    EXPECT_EQ(answer, 1002);
    StatMCSSystemData e;
    ASSERT_EQ(e.ReadMCS(1), 0);
    EXPECT_EQ(e.type, 5);
}

TEST_F(StatGraphSettings, ChoicesChangeTheRowsTheListsAndTheMark) {
    // StatGraph1 starts as a scatter plot with list3 as its frequency list. Each step checks what
    // the previous choice did, then makes the next one.
    Graph(1, 1, 1, 2, 3);
    auto* d = new SetStatGraphs(0, 0);
    SetStatGraphWindow* p = d->page;
    const unsigned short answer = RunModal(
        d, {// "NPPlot": a single mark row in row 4.
            Choose(&p->typeBox, 2),
            [&] {
                EXPECT_EQ(d->graphs[0].type, 3);
                EXPECT_EQ(Rows(p), (std::set<std::pair<int, int>>{{104, 92}}));
                Choose(reinterpret_cast<KitComboBox**>(&p->markBox), 2)();
            },
            [&] {
                // Items count from 0 and marks from 1, so item 2 is stored as mark 3.
                EXPECT_EQ(d->graphs[0].mark, 3u) << "large dot";
                Choose(&p->typeBox, 0)();
            },
            // Back to Scatter: the frequency box shows the list, "1" clears it.
            [&] {
                EXPECT_EQ(Shown(p->fBox), "list3");
                Choose(reinterpret_cast<KitComboBox**>(&p->fBox), 0)();
            },
            [&] {
                // No frequency list is held as an empty name together with an empty folder; both
                // must be cleared.
                EXPECT_EQ(d->graphs[0].fName[0], 0);
                EXPECT_EQ(d->graphs[0].fFolder[0], 0);
                // Y becomes list3.
                Choose(reinterpret_cast<KitComboBox**>(&p->yBox), 2)();
            },
            [&] {
                EXPECT_STREQ(d->graphs[0].yName, ListName(3).c_str());
                EXPECT_STREQ(d->graphs[0].yFolder, "system");
                // A list that does not exist is no choice.
                Choose(reinterpret_cast<KitComboBox**>(&p->xBox), 4)();
            },
            [&] {
                // The x name is emptied rather than left at the list chosen before, and Set still
                // accepts the dialog in this state.
                EXPECT_EQ(d->graphs[0].xName[0], 0) << "list5 does not exist";
                dialogrun::Button(d, SetStatGraphs::kSet)();
            }});
    delete d;
    EXPECT_EQ(answer, 1002);
    StatMCSSystemData e;
    ASSERT_EQ(e.ReadMCS(1), 0);
    EXPECT_EQ(e.type, 1);
    // The mark was chosen while the type was 3 and outlives the change back to type 1.
    EXPECT_EQ(e.mark, 3u);
    EXPECT_EQ(e.fName[0], 0);
    EXPECT_STREQ(e.yName, ListName(3).c_str());
}

TEST_F(StatGraphSettings, TabsKeepTheirChangesUntilSetAndCancelChangesNothing) {
    const std::vector<unsigned char> before = StatSysBytes();
    // Cancel has to come first. After the pass with Set, StatGraph3 is on and the stored bytes
    // differ, so neither the starting check nor the comparison with before would hold.
    for (unsigned short close : {SetStatGraphs::kCancel, SetStatGraphs::kSet}) {
        SCOPED_TRACE(close);
        auto* d = new SetStatGraphs(0, 0);
        // One page serves every tab: p stays the same across SelectTab and shows the settings of
        // the current tab.
        SetStatGraphWindow* p = d->page;
        KitThing* on = nullptr;
        const unsigned short answer = RunModal(
            d, {[&] { d->notebook->SelectTab(2); },
                [&] {
                    // Tabs count from 0, so tab 2 is StatGraph3, which is read back below as entry
                    // 3.
                    EXPECT_EQ(d->currentTab, 2);
                    EXPECT_TRUE(p->offButton->IsSelected()) << "StatGraph3 starts off";
                    on = p->onButton;
                    Tap(&on)();
                },
                Choose(&p->typeBox, 3),
                [&] { d->notebook->SelectTab(4); },
                [&] {
                    EXPECT_TRUE(p->offButton->IsSelected()) << "StatGraph5 shows its own";
                    EXPECT_EQ(Shown(p->typeBox), "Scatter");
                    d->notebook->SelectTab(2);
                },
                [&] {
                    EXPECT_TRUE(p->onButton->IsSelected());
                    EXPECT_EQ(Shown(p->typeBox), "Histogram");
                    EXPECT_EQ(Rows(p), (std::set<std::pair<int, int>>{{103, 92}}));
                    dialogrun::Button(d, close)();
                }});
        delete d;
        EXPECT_EQ(answer, close);
        StatMCSSystemData e;
        ASSERT_EQ(e.ReadMCS(3), 0);
        // Both passes make the same edits and tab changes, so unchanged bytes after Cancel show
        // that none of those steps wrote to the store.
        if (close == SetStatGraphs::kCancel) {
            EXPECT_EQ(StatSysBytes(), before);
        } else {
            EXPECT_EQ(e.draw, 1u);
            EXPECT_EQ(e.type, 4);
        }
    }
}

} // namespace

namespace {

TEST_F(StatGraphSettings, AListOrOffBoxStartsOnOffWithTheListsBehindIt) {
    ListOrOffSelectComboBox box(KitRect(0, 0, 179, 149), 7, false);
    std::vector<std::pair<int, std::string>> items;
    for (KitThing* t = box.first; t; t = t->next) {
        const auto* text = dynamic_cast<KitTextThing*>(t);
        if (!(t->status & KitThing::StatusNonClient) && text && text->GetText()) items.push_back({t->id, text->GetText()});
    }
    // Off and six lists make at least seven items. The lists are offered whether or not they
    // exist: only list1 to list3 were made here.
    ASSERT_GE(items.size(), 7u);
    EXPECT_EQ(items[0], (std::pair<int, std::string>{5000, "Off"}));
    EXPECT_EQ(items[1].second, "list1");
    EXPECT_EQ(items[6].second, "list6");
    EXPECT_EQ(box.GetSelectedId(), ListOrOffSelectComboBox::kOffItemId);
    // A list chosen from it reads back by name.
    box.SetSelected(static_cast<short>(3));
    // Nine bytes hold a name of eight characters and its terminating zero.
    char folder[9] = {}, name[9] = {};
    EXPECT_FALSE(box.SelectedItemName(folder, name));
    EXPECT_STREQ(folder, "system");
    EXPECT_STREQ(name, ListName(3).c_str());
}

} // namespace
