// The graph format dialog stores what it shows, Default resets only the
// controls, the list pickers name a list in "StupList" (and when that
// cannot be written the flag stays and the error is shown), and the colour
// button sets the sketch colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SetupFixture.h"
#include "apps/graph-app/ColorSettings.h"
#include "apps/system/setup/SETupGFMain.h"
#include "apps/system/setup/SetupChosenData.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using dialogtest::Click;
using dialogtest::RunModal;
using dialogtest::Shown;

constexpr int kFlags[] = {6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 27, 28, 29, 33, 52};

class GraphFormat : public setuptest::SetupTest {
protected:
    static std::vector<int> Stored() {
        std::vector<int> v;
        for (int f : kFlags)
            v.push_back(GetGSETUP_FLAG(f));
        return v;
    }
    static void MakeList(const char* folder, const char* name, uint32_t elementSize, uint32_t count, int type) {
        char f[9] = {}, n[9] = {};
        std::strncpy(f, folder, 8);
        std::strncpy(n, name, 8);
        ASSERT_EQ(ClibCreateList(f, n, elementSize, count, type), 0);
    }
    static std::string EntryText(KitComboBox* box, int index) {
        KitThing* e = box->SetSelected(static_cast<short>(index));
        auto* p = dynamic_cast<KitPrompt*>(e);
        return p && p->GetText() ? p->GetText() : "";
    }
    // Chooses an entry as the user does: the list signals the dialog.
    static dialogtest::Step Choose(SETupGFMain* d, unsigned short id, int index) {
        return [d, id, index] {
            SelectIndex(d->Box(id), index);
            dialogtest::Push(KitMessage(SignalType(id, 13), d, d->Box(id), id));
        };
    }
};

TEST_F(GraphFormat, SetRightAfterOpeningStoresWhatWasStored) {
    const std::vector<std::vector<std::pair<int, int>>> setups = {
        {{6, 0}, {8, 3}, {10, 1}, {11, 2}, {13, 1}, {14, 0}, {15, 0}, {16, 1}, {17, 1}, {18, 0}, {21, 1},
         {22, 0}, {23, 1}, {24, 0}, {25, 1}, {27, 2}, {28, 2}, {29, 1}, {33, 1}, {52, 4}},
        {{6, 2}, {8, 0}, {10, 0}, {11, 6}, {13, 0}, {14, 1}, {15, 2}, {16, 2}, {17, 0}, {18, 1}, {21, 0},
         {22, 1}, {23, 0}, {24, 1}, {25, 0}, {27, 0}, {28, 0}, {29, 0}, {33, 0}, {52, 7}},
    };
    for (const auto& setup : setups) {
        Flags({{9, 0}, {12, 0}});
        for (const auto& [flag, value] : setup)
            SetGSETUP_FLAG(flag, value);
        const std::vector<int> before = Stored();
        auto* d = new SETupGFMain();
        EXPECT_EQ(Checked(d->StatAutoBox()), GetGSETUP_FLAG(24) == 0);  // inverted
        if (GetGSETUP_FLAG(33) == 0) {
            EXPECT_EQ(SelectedIndex(d->Box(SETupGFMain::InequalityId)), -1);
        }
        EXPECT_EQ(d->SketchColour().value, SETupGFMain::SketchColourOf(GetGSETUP_FLAG(52)));
        EXPECT_EQ(RunModal(d, {Click(d, 1023)}), 1023);
        delete d;
        EXPECT_EQ(Stored(), before);
    }
}

TEST_F(GraphFormat, DefaultThenCancelKeepsAndDefaultThenSetStoresDefaults) {
    Flags({{6, 2}, {10, 0}, {13, 0}, {15, 0}, {16, 0}, {17, 0}, {24, 1}, {28, 1}, {29, 1}, {33, 0}, {52, 6}});
    const std::vector<int> before = Stored();
    auto* d = new SETupGFMain();
    EXPECT_EQ(RunModal(d, {Click(d, 1034), Click(d, 1003)}), 1003);
    delete d;
    EXPECT_EQ(Stored(), before);

    d = new SETupGFMain();
    EXPECT_EQ(RunModal(d, {Click(d, 1034), Click(d, 1023)}), 1023);
    delete d;
    const std::pair<int, int> defaults[] = {{16, 2}, {15, 2}, {33, 1}, {52, 2}, {17, 1}, {23, 0}, {25, 0}, {13, 1},
                                            {14, 1}, {18, 0}, {21, 0}, {22, 0}, {6, 1},  {8, 0},  {11, 0}, {10, 1},
                                            {24, 0}, {27, 0}, {28, 0}, {29, 0}};
    for (const auto& [flag, value] : defaults)
        EXPECT_EQ(GetGSETUP_FLAG(flag), value) << "flag " << flag;
}

TEST_F(GraphFormat, SelectListNamePicksAListIntoStupList) {
    MakeList("system", SetupListRecord, 12, 4, 5);
    MakeList("main", "DATA", 12, 3, 1);
    Flags({{8, 2}, {9, 0}});
    auto* d = new SETupGFMain();
    KitComboBox* table = d->Box(SETupGFMain::TableId);
    EXPECT_EQ(EntryText(table, 7), "(Undefined)");
    SelectIndex(table, 2);
    // Cancel in the picker: back to the stored choice, still undefined.
    EXPECT_EQ(RunModal(d, {Choose(d, SETupGFMain::TableId, 8), [] {
                               KitThing* top = KitThing::Presentation()->first;
                               dialogtest::Push(KitMessage(SignalType(1003), top, nullptr, 1003));
                           },
                           [&] {
                               EXPECT_EQ(SelectedIndex(table), 2);
                               EXPECT_EQ(GetGSETUP_FLAG(9), 0);
                               Choose(d, SETupGFMain::TableId, 7)();  // the undefined entry
                           },
                           [&] {
                               EXPECT_EQ(SelectedIndex(table), 2);
                               Choose(d, SETupGFMain::TableId, 8)();
                           },
                           [] {
                               KitThing* top = KitThing::Presentation()->first;
                               dialogtest::Push(KitMessage(SignalType(1002), top, nullptr, 1002));
                           },
                           [&] {
                               EXPECT_EQ(SelectedIndex(table), 7);
                               EXPECT_EQ(EntryText(table, 7), "main\\DATA");
                               SelectIndex(table, 7);
                               Click(d, 1023)();
                           }}),
              1023);
    delete d;
    EXPECT_EQ(GetGSETUP_FLAG(8), 7);
    EXPECT_EQ(GetGSETUP_FLAG(9), 1);
    EXPECT_EQ(ChosenDataName(SetupListRecord, 0, 9), "main\\DATA");
}

TEST_F(GraphFormat, UnwritableStupListLeavesTheFlagAndShowsTheError) {
    MakeList("main", "DATA", 12, 3, 1);  // no "StupList" in "system"
    Flags({{8, 1}, {9, 0}});
    auto* d = new SETupGFMain();
    KitComboBox* table = d->Box(SETupGFMain::TableId);
    EXPECT_EQ(RunModal(d, {Choose(d, SETupGFMain::TableId, 8),
                           [] {
                               KitThing* top = KitThing::Presentation()->first;
                               dialogtest::Push(KitMessage(SignalType(1002), top, nullptr, 1002));
                           },
                           [&] {
                               EXPECT_EQ(SelectedIndex(table), 1);  // the stored choice again
                               Click(d, 1003)();
                           }}),
              1003);
    delete d;
    EXPECT_EQ(GetGSETUP_FLAG(9), 0);
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(GraphFormat, ColourButtonSetsTheSketchColour) {
    Flags({{52, 2}});
    auto* d = new SETupGFMain();
    EXPECT_EQ(RunModal(d, {[d] { dialogtest::Push(KitMessage(SignalType(SETupGFMain::ColorId, 8), d)); },
                           [] {
                               auto* picker = dynamic_cast<QDColorSetting*>(KitThing::Presentation()->first);
                               ASSERT_NE(picker, nullptr);
                               EXPECT_TRUE(picker->Entry(4)->IsSelected());  // green
                               EXPECT_EQ(picker->GetDisableCount(), 3);
                               picker->Entry(2)->SetSelected(1);  // red
                               dialogtest::Push(KitMessage(SignalType(1002), picker, nullptr, 1002));
                           },
                           [&] {
                               EXPECT_EQ(d->SketchIndex(), 4);
                               Click(d, 1023)();
                           }}),
              1023);
    delete d;
    EXPECT_EQ(GetGSETUP_FLAG(52), 4);
}

} // namespace
