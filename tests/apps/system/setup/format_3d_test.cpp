// The 3D format dialog maps its lists to flags 27, 28, 29, 19 and 23, and
// its background list names a picture through the data picker into
// "StupPict"; when that cannot be written the flag stays and the error shows.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "SetupFixture.h"
#include "apps/system/setup/SETup3DMain.h"
#include "apps/system/setup/SETupSelectData.h"
#include "apps/system/setup/SetupChosenData.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using dialogtest::Click;
using dialogtest::RunModal;
using dialogtest::Shown;

// Runs the 3D dialog together with the data picker that its background list opens on top of it.
// Steps run in order across both windows: Background picks an entry in the dialog, PickerButton
// then acts on the picker, and later steps see the dialog again. Choosing a picture needs two
// things in storage beforehand: the picture variable and the "StupPict" list that records its
// name.
class Format3D : public setuptest::SetupTest {
protected:
    // The order is 19, 20, 23, 27, 28, 29, not the order in which the tests set the flags;
    // expected vectors follow it.
    static std::vector<int> Stored() {
        std::vector<int> v;
        for (int f : {19, 20, 23, 27, 28, 29})
            v.push_back(GetGSETUP_FLAG(f));
        return v;
    }
    // The selection alone does not tell the dialog of the change; the signal posted after it does,
    // and with index 2 this opens the picker.
    static dialogtest::Step Background(SETup3DMain* d, int index) {
        return [d, index] {
            SelectIndex(d->Box(SETup3DMain::BackgroundId), index);
            dialogtest::Push(KitMessage(SignalType(SETup3DMain::BackgroundId, 13), d));
        };
    }
    static dialogtest::Step PickerButton(unsigned short id) {
        return [id] {
            // The picker does not exist yet when the step list is built, so it is looked up as the
            // first window when the step runs. The assertion stops the step if another window is
            // there.
            KitThing* top = KitThing::Presentation()->first;
            ASSERT_NE(dynamic_cast<SETupSelectData*>(top), nullptr);
            dialogtest::Push(KitMessage(SignalType(id), top, nullptr, id));
        };
    }
    static void Picture(const char* name) {
        const unsigned char bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        // A failed assertion in a helper returns from the helper only; the test that called it
        // goes on.
        ASSERT_EQ(BMCSCreateVariable("main", name, 0x4D, sizeof bytes, bytes), 0);
    }
};

TEST_F(Format3D, StoresWhatItShowsAndDefaultsOnlyThroughSet) {
    struct Case {
        int coord, axes, labels, background, controller;
        short axesIndex;
    };
    // The axes list is ordered differently from its flag: 1 is at index 0, 2 at index 1 and 0 at
    // index 2.
    for (const Case& c : {Case{0, 1, 1, 0, 1, 0}, Case{2, 2, 0, 1, 0, 1}, Case{1, 0, 1, 0, 0, 2}}) {
        Flags({{27, c.coord}, {28, c.axes}, {29, c.labels}, {19, c.background}, {20, 1}, {23, c.controller}});
        const std::vector<int> before = Stored();
        auto* d = new SETup3DMain();
        EXPECT_EQ(SelectedIndex(d->Box(SETup3DMain::AxesId)), c.axesIndex);
        EXPECT_EQ(RunModal(d, {Click(d, 1023)}), 1023);
        delete d;
        EXPECT_EQ(Stored(), before);
    }
    auto* d = new SETup3DMain();
    EXPECT_EQ(RunModal(d, {Click(d, 1034), Click(d, 1023)}), 1023);
    delete d;
    // The dialog opened on what the last case left, so flags 27 and 29 go from 1 to 0, and flag
    // 20, second in the vector, is still 1.
    EXPECT_EQ(Stored(), (std::vector<int>{0, 1, 0, 0, 0, 0}));
}

TEST_F(Format3D, BackgroundPictureThroughThePicker) {
    char folder[9] = "system", list[9] = "StupPict";
    // The list must exist before a picture can be chosen; the next test leaves it out to make the
    // write fail.
    ASSERT_EQ(ClibCreateList(folder, list, 12, 2, 5), 0);
    Picture("PICT1");
    Flags({{19, 0}, {20, 0}});
    auto* d = new SETup3DMain();
    KitComboBox* background = d->Box(SETup3DMain::BackgroundId);
    SETupSelectData* seen = nullptr;
    // The picker is opened twice. Cancelled, it puts the list back to index 0; accepted with
    // PICT1, the first name, it leaves the list at index 1. Set then closes the dialog with flag
    // 19 at 1.
    EXPECT_EQ(RunModal(d, {Background(d, 2), PickerButton(1003),
                           [&] {
                               EXPECT_EQ(SelectedIndex(background), 0);  // back to the stored choice
                               Background(d, 2)();
                           },
                           [&] {
                               seen = dynamic_cast<SETupSelectData*>(KitThing::Presentation()->first);
                               ASSERT_NE(seen, nullptr);
                               EXPECT_EQ(SelectedIndex(seen->NameBox()), 0);
                               PickerButton(1002)();
                           },
                           [&] {
                               EXPECT_EQ(SelectedIndex(background), 1);
                               Click(d, 1023)();
                           }}),
              1023);
    delete d;
    EXPECT_EQ(GetGSETUP_FLAG(19), 1);
    EXPECT_EQ(GetGSETUP_FLAG(20), 1);
    // The record is read back as folder and name joined by a backslash.
    EXPECT_EQ(ChosenDataName(SetupPictRecord, 0, 20), "main\\PICT1");
}

TEST_F(Format3D, UnwritableStupPictLeavesTheFlagAndShowsTheError) {
    // The picture exists but no "StupPict" list is created, so accepting the picker fails at the
    // write. The dialog stays open after the error, and the last click cancels it.
    Picture("PICT1");
    Flags({{19, 0}, {20, 0}});
    auto* d = new SETup3DMain();
    EXPECT_EQ(RunModal(d, {Background(d, 2), PickerButton(1002), Click(d, 1003)}), 1003);
    delete d;
    EXPECT_EQ(GetGSETUP_FLAG(20), 0);
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(Format3D, PickerWithoutPicturesIgnoresOk) {
    // The zeroed buffers are the picker's output, so a first byte still 0 at the end shows that
    // nothing was chosen.
    unsigned char folder[16] = {}, name[16] = {};
    auto* picker = new SETupSelectData(1, folder, name);
    EXPECT_EQ(SelectedIndex(picker->NameBox()), -1);
    // If OK closed the empty picker, the result would be 1002; 1003 shows that it stayed open
    // until Cancel.
    EXPECT_EQ(RunModal(picker, {PickerButton(1002), PickerButton(1003)}), 1003);
    delete picker;
    EXPECT_EQ(folder[0], 0);
}

} // namespace
