// Choosing lists and marks in combo boxes, and the list editor's status bar:
// which lists are offered under which ids, which one is selected, what
// comes back from a choice, and the settings a touch of a field switches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ComboItems.h"
#include "StatListFixture.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/ListEditorStatusBar.h"
#include "apps/stat-engine/ListSelectComboBox.h"
#include "core/storage/MCSFolders.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/QDFrameMessages.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using statlisttest::Item;
using statlisttest::Items;

std::string SelectedText(KitList* box) {
    const auto* text = dynamic_cast<KitTextThing*>(box->selected);
    return text && text->GetText() ? text->GetText() : "";
}

class ListChoiceTest : public statlisttest::StatListTest {
protected:
    void SetUp() override {
        StatListTest::SetUp();
        toolkit = std::make_unique<kittest::Toolkit>();
        ASSERT_TRUE(DispListData::ReMakeMCS());
        unsigned char number = 0;
        BMCSCreateFolder("main", &number);
    }
    void TearDown() override {
        toolkit.reset();
        StatListTest::TearDown();
    }
    // A list of reals "name" in folder "main", shown in the column.
    static void ShowMainList(int column, const char* name) {
        ASSERT_TRUE(DispListData::MakeMCSList("main", name));
        ASSERT_TRUE(DispListData::SetListName(column, "main", name));
    }
    std::unique_ptr<kittest::Toolkit> toolkit;
};

const std::vector<Item> kSystemLists = {{"list1", 1}, {"list2", 2}, {"list3", 3},
                                        {"list4", 4}, {"list5", 5}, {"list6", 6}};

TEST_F(ListChoiceTest, OffersSystemListsThenColumnListsAndSelectsTheCurrentChoice) {
    ShowMainList(7, "data");
    const std::string list2 = statlisttest::ListName(2);
    const std::string list5 = statlisttest::ListName(5);
    const short excludeTwo[] = {2, 0};
    const short excludeOneAndThree[] = {1, 3, 0};
    struct Case {
        const char* what;
        const char* folder;
        const char* name;
        bool withOne;
        bool showFolders;
        const short* exclude;
        std::vector<Item> items;
        std::string selected;
    } cases[] = {
        {"frequency box", "system", list2.c_str(), true, true, nullptr,
         {{"1", 8}, {"list1", 1}, {"list2", 2}, {"list3", 3}, {"list4", 4}, {"list5", 5}, {"list6", 6},
          {"main\\data", 7}},
         "list2"},
        // Excluded ordinals leave gaps; the choice is found by its item.
        {"exclusion before the choice", "SYSTEM", list5.c_str(), false, true, excludeTwo,
         {{"list1", 1}, {"list3", 3}, {"list4", 4}, {"list5", 5}, {"list6", 6}, {"main\\data", 7}},
         "list5"},
        {"exclusions and the one", "system", list5.c_str(), true, true, excludeOneAndThree,
         {{"1", 8}, {"list2", 2}, {"list4", 4}, {"list5", 5}, {"list6", 6}, {"main\\data", 7}},
         "list5"},
        {"column list, names only", "main", "DATA", false, false, nullptr,
         {{"list1", 1}, {"list2", 2}, {"list3", 3}, {"list4", 4}, {"list5", 5}, {"list6", 6}, {"data", 7}},
         "data"},
        {"a list no column shows is added", "main", "abc", false, true, excludeTwo,
         {{"list1", 1}, {"list3", 3}, {"list4", 4}, {"list5", 5}, {"list6", 6}, {"main\\data", 7},
          {"main\\abc", 8}},
         "main\\abc"},
    };
    for (const Case& c : cases) {
        ListSelectComboBox box(KitRect(0, 0, 99, 120), c.folder, c.name, c.withOne, 501, c.showFolders, c.exclude);
        EXPECT_EQ(Items(&box), c.items) << c.what;
        EXPECT_EQ(SelectedText(&box), c.selected) << c.what;
    }
}

TEST_F(ListChoiceTest, WithoutACurrentChoiceTheGivenIndexIsSelected) {
    ListSelectComboBox box(KitRect(0, 0, 99, 120), 3, true, 501, false, nullptr);
    EXPECT_EQ(SelectedText(&box), "list3");
    EXPECT_EQ(box.HighestId(), 7);
}

TEST_F(ListChoiceTest, TheChoiceComesBackAsFolderAndName) {
    ShowMainList(7, "data");
    struct Case {
        short index;
        std::string folder;
        std::string name;
        bool one;
    } cases[] = {
        {0, "system", "1", true},
        {4, "system", statlisttest::ListName(4), false},
        {7, "main", "data", false},
    };
    ListSelectComboBox box(KitRect(0, 0, 99, 120), 0, true, 501, false, nullptr);
    for (const Case& c : cases) {
        box.SetSelected(c.index);
        char folder[9] = "x";
        char name[9] = "x";
        EXPECT_EQ(box.SelectedItemName(folder, name), c.one) << c.index;
        EXPECT_EQ(std::string(folder), c.folder) << c.index;
        EXPECT_EQ(std::string(name), c.name) << c.index;
    }
}

TEST_F(ListChoiceTest, MarkBoxOffersTheFourMarksByTheirNumbers) {
    MarkSelectComboBox box(KitRect(0, 0, 99, 120), 3, 502);
    const std::vector<Item> expected = {
        {GetLangText(649), 1}, {GetLangText(650), 2}, {GetLangText(651), 3}, {GetLangText(652), 4}};
    EXPECT_EQ(Items(&box), expected);
    EXPECT_EQ(box.GetSelectedId(), 3);
}

class ListEditorStatusBarTest : public ListChoiceTest {
protected:
    void SetUp() override {
        ListChoiceTest::SetUp();
        savedAngle = GetGSETUP_FLAG(GSETUP_ANGLE);
        savedDecimal = GetGSETUP_FLAG(GSETUP_DECIMAL);
    }
    void TearDown() override {
        SetGSETUP_FLAG(GSETUP_ANGLE, savedAngle);
        SetGSETUP_FLAG(GSETUP_DECIMAL, savedDecimal);
        ListChoiceTest::TearDown();
    }
    // A touch of a field, as the bar's button sends it.
    static KitMessage Pressed(unsigned short field) {
        return KitMessage(SignalType(field, 8), nullptr, nullptr, 0);
    }
    int SettingsChangedPosted() {
        int n = 0;
        for (const KitMessage& m : toolkit->Drain())
            if (m.type == MsgSystemSettingsChanged && m.data == 1911) ++n;
        return n;
    }
    int savedAngle = 0;
    int savedDecimal = 0;
};

TEST_F(ListEditorStatusBarTest, AngleFieldStepsDegreesGradsRadiansAndAnnouncesEachChange) {
    SetGSETUP_FLAG(GSETUP_ANGLE, 1);
    ListEditorStatusBar bar;
    bar.UpdateStatus();
    EXPECT_STREQ(bar.FieldText(ListEditorStatusBar::FieldAngle), GetLangText(68));
    const struct {
        int angle;
        int message;
    } steps[] = {{0, 67}, {2, 1526}, {1, 68}};
    for (const auto& s : steps) {
        bar.Message(Pressed(ListEditorStatusBar::FieldAngle));
        EXPECT_EQ(GetGSETUP_FLAG(GSETUP_ANGLE), s.angle);
        EXPECT_STREQ(bar.FieldText(ListEditorStatusBar::FieldAngle), GetLangText(s.message));
        EXPECT_EQ(SettingsChangedPosted(), 1);
    }
}

TEST_F(ListEditorStatusBarTest, ModeFieldTogglesTheCalculationModeAndTheAutoFieldOnlyShows) {
    SetGSETUP_FLAG(GSETUP_DECIMAL, 0);
    SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, 1);
    ListEditorStatusBar bar;
    bar.UpdateStatus();
    EXPECT_STREQ(bar.FieldText(ListEditorStatusBar::FieldMode), GetLangText(69));
    EXPECT_STREQ(bar.FieldText(ListEditorStatusBar::FieldAuto), "");
    bar.Message(Pressed(ListEditorStatusBar::FieldMode));
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_DECIMAL), 1);
    EXPECT_STREQ(bar.FieldText(ListEditorStatusBar::FieldMode), GetLangText(70));
    EXPECT_EQ(SettingsChangedPosted(), 1);
    bar.Message(Pressed(ListEditorStatusBar::FieldMode));
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_DECIMAL), 0);
    EXPECT_EQ(SettingsChangedPosted(), 1);

    bar.Message(Pressed(ListEditorStatusBar::FieldAuto));
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO), 1);
    EXPECT_EQ(SettingsChangedPosted(), 0);
    SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, 0);
    bar.UpdateStatus();
    EXPECT_STREQ(bar.FieldText(ListEditorStatusBar::FieldAuto), GetLangText(114));
}

}  // namespace
