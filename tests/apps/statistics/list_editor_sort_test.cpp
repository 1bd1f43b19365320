// Sort > Ascending and Descending of the list editor as a user runs them:
// the number of lists, then each list chosen in its own dialog (a list
// chosen before is not offered again), the base list's order followed by
// the others; a locked list, lists of other lengths or a Cancel sort
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ListEditorFixture.h"
#include "ResultDialogRun.h"
#include "apps/stat-engine/ListSelectComboBox.h"
#include "apps/statistics/SortMessageWindow.h"
#include "core/storage/MCSVariables.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitTextBox.h"

namespace {

using listeditortest::ListEditorWindowTest;
using resultrun::Step;
using statlisttest::ListName;
using LE = ListEditorWindowMW;

class ListEditorSort : public ListEditorWindowTest {
protected:
    // The open dialog of a kind (the sort dialogs never open two alike).
    template <class Dialog>
    static Dialog* Open() {
        for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
            if (auto* d = dynamic_cast<Dialog*>(c))
                return d;
        kittest::failOnIdle();
        return nullptr;
    }
    static SortSubWindow* Sub() { return Open<SortSubWindow>(); }
    template <class Dialog>
    static Step Press(unsigned short id) {
        return [id] {
            KitThing* b = Open<Dialog>()->Find(id, 1);
            if (!b)
                kittest::failOnIdle();
            kittest::QueueTap(b);
        };
    }
    static std::vector<std::string> Offered(ListSelectComboBox* box) {
        std::vector<std::string> out;
        for (KitThing* t = box->first; t; t = t->next)
            if (box->IsEntry(t))
                if (auto* item = dynamic_cast<KitComboBoxItemPrompt*>(t))
                    out.push_back(item->GetText() ? item->GetText() : "");
        return out;
    }
    // Steps: the count (entry index), then per list the entry of its box
    // and what the sub-dialog asked and offered, then OK.
    void Run(unsigned short command, int countIndex, const std::vector<int>& entries,
             std::vector<std::string>* prompts = nullptr, std::vector<std::vector<std::string>>* offers = nullptr,
             int cancelAt = -1) {
        std::vector<Step> steps;
        for (Step& s : resultrun::Choose([] { return Open<SortMessageWindow>()->CountBox(); },
                                         countIndex))
            steps.push_back(std::move(s));
        steps.push_back(Press<SortMessageWindow>(1002));
        for (size_t i = 0; i < entries.size(); ++i) {
            steps.push_back([prompts, offers] {
                if (prompts)
                    prompts->push_back(Sub()->PromptText());
                if (offers)
                    offers->push_back(Offered(Sub()->ListBox()));
            });
            if (static_cast<int>(i) == cancelAt) {
                steps.push_back(Press<SortSubWindow>(1003));
                break;
            }
            for (Step& s : resultrun::Choose([] { return static_cast<KitComboBox*>(Sub()->ListBox()); }, entries[i]))
                steps.push_back(std::move(s));
            steps.push_back(Press<SortSubWindow>(1002));
        }
        resultrun::Script([&] { Command(command); }, std::move(steps));
    }
};

TEST_F(ListEditorSort, OneListIsSortedAlone) {
    MakeList(ListName(1), {"3", "1", "2"});
    MakeList(ListName(2), {"30", "10", "20"});
    std::vector<std::string> prompts;
    Run(LE::kSortAscending, 0, {0}, &prompts);
    EXPECT_EQ(prompts, (std::vector<std::string>{"Select List Name"}));
    EXPECT_EQ(List(1), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(List(2), (std::vector<std::string>{"30", "10", "20"}));
    EXPECT_TRUE(statlisttest::Shown().empty());
}

TEST_F(ListEditorSort, FurtherListsFollowTheBaseList) {
    MakeList(ListName(1), {"30", "10", "20"});
    MakeList(ListName(2), {"3", "1", "2"});
    MakeList(ListName(3), {"5", "6", "4"});
    MakeList(ListName(4), {"7", "8", "9"});
    std::vector<std::string> prompts;
    std::vector<std::vector<std::string>> offers;
    // Base list2, then list1 (entry 0), then list4 (entry 1 once list1 and
    // list2 are no longer offered: list3 is entry 0).
    Run(LE::kSortDescending, 2, {1, 0, 1}, &prompts, &offers);
    EXPECT_EQ(prompts, (std::vector<std::string>{"Select Base List", "Select Second List", "Select Third List"}));
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0].size(), 6u);
    EXPECT_EQ(offers[1].size(), 5u) << "the base list is not offered again";
    EXPECT_EQ(offers[2].size(), 4u);
    EXPECT_EQ(offers[2][0], "list3");
    EXPECT_EQ(List(2), (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(List(1), (std::vector<std::string>{"30", "20", "10"}));
    EXPECT_EQ(List(4), (std::vector<std::string>{"7", "9", "8"}));
    EXPECT_EQ(List(3), (std::vector<std::string>{"5", "6", "4"})) << "a list not chosen stays";
}

TEST_F(ListEditorSort, RefusedChoicesSortNothing) {
    MakeList(ListName(1), {"3", "1", "2"});
    MakeList(ListName(2), {"30", "10", "20", "40"});
    MakeList(ListName(3), {"7", "8", "9"});
    MakeList(ListName(4), {});
    struct Case {
        const char* what;
        int count;
        std::vector<int> entries;
        int cancelAt;
        int error; // shown, 0 none
    };
    const Case cases[] = {
        {"a longer second list", 1, {0, 0}, -1, 9},
        {"an empty base list", 0, {3}, -1, 9},
        {"Cancel in the third dialog", 2, {0, 1, 0}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        statlisttest::Shown().clear();
        Run(LE::kSortAscending, c.count, c.entries, nullptr, nullptr, c.cancelAt);
        EXPECT_EQ(List(1), (std::vector<std::string>{"3", "1", "2"}));
        EXPECT_EQ(List(2), (std::vector<std::string>{"30", "10", "20", "40"}));
        if (c.error) {
            ASSERT_EQ(statlisttest::Shown().size(), 1u);
            EXPECT_EQ(statlisttest::Shown()[0], GetLangText(GetLanNoFromErrorNo(c.error)));
        } else {
            EXPECT_TRUE(statlisttest::Shown().empty());
        }
    }
    // A locked list is refused as soon as it is chosen.
    statlisttest::Shown().clear();
    ASSERT_EQ(BMCSVariableLockOn("system", ListName(1).c_str()), 0);
    Run(LE::kSortAscending, 0, {0});
    BMCSVariableLockOff("system", ListName(1).c_str());
    ASSERT_EQ(statlisttest::Shown().size(), 1u);
    EXPECT_EQ(statlisttest::Shown()[0], GetLangText(GetLanNoFromErrorNo(47)));
    EXPECT_EQ(List(1), (std::vector<std::string>{"3", "1", "2"}));
}

} // namespace
