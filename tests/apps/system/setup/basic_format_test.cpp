// The basic format dialog shows the stored number format, angle and
// switches, Set stores exactly what it shows, Default only resets the
// controls, and a folder that cannot be made current is reported while the
// flags are still written.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SetupFixture.h"
#include "apps/system/setup/SETupBFMain.h"
#include "core/storage/MCSFolders.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitNotebook.h"

namespace {

using dialogtest::Click;
using dialogtest::RunModal;
using dialogtest::Shown;

// Writes the flags, opens the dialog, compares its controls with them, then leaves through Set
// (1023) or Cancel (1003) and compares flags and current folder again. List positions differ from
// stored values, so the tests use both: an angle of 1 sits at index 0, 0 at index 1 and 2 at index
// 2. A dialog reads the flags when it is built, so flags and display orientation must be set
// before the constructor runs.
class BasicFormat : public setuptest::SetupTest {
protected:
    // The buffer holds eight characters and the terminator.
    static std::string CurrentFolder() {
        char name[9] = {};
        BMCSGetCurrentFolder(name, nullptr, nullptr);
        return name;
    }
    // Returns the nine flags in the order 0, 1, 2, 3, 4, 5, 32, 34, 37; expected vectors must list
    // their values in that same order.
    static std::vector<int> Stored() {
        std::vector<int> v;
        for (int f : {0, 1, 2, 3, 4, 5, 32, 34, 37})
            v.push_back(GetGSETUP_FLAG(f));
        return v;
    }
};

TEST_F(BasicFormat, SetRightAfterOpeningStoresWhatWasStored) {
    struct Case {
        int kind, digits, angle, complex, decimal, assistant, descending, quartile, real;
        int formatIndex, angleIndex;
    };
    // The format list runs through all kinds in one sequence: kind 0 is at digits - 1, kind 1 at 2
    // + digits and kind 2 at 12 + digits. So kind 1 with 9 digits is index 11, and kind 2 with 0
    // digits is index 12. The rows take the first and last entry of each kind.
    const Case cases[] = {
        {0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0},  {0, 2, 0, 2, 1, 1, 0, 1, 1, 1, 1},
        {1, 0, 2, 1, 0, 1, 0, 0, 1, 2, 2},  {1, 9, 1, 2, 1, 0, 1, 1, 0, 11, 0},
        {2, 0, 0, 1, 0, 0, 0, 0, 0, 12, 1}, {2, 9, 1, 1, 1, 1, 1, 1, 1, 21, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formatIndex);
        Flags({{0, c.kind}, {1, c.digits}, {2, c.angle}, {3, c.complex}, {4, c.decimal}, {5, c.assistant},
               {32, c.descending}, {34, c.quartile}, {37, c.real}});
        const std::vector<int> before = Stored();
        auto* d = new SETupBFMain();
        EXPECT_EQ(SelectedIndex(d->NumberFormatBox()), c.formatIndex);
        EXPECT_EQ(SelectedIndex(d->AngleBox()), c.angleIndex);
        // Flag 3 holds 1 or 2 rather than 0 or 1; 2 is the checked state.
        EXPECT_EQ(Checked(d->CheckBox(0)), c.complex == 2);
        EXPECT_EQ(Checked(d->CheckBox(3)), c.descending == 0);  // shown inverted
        EXPECT_EQ(RunModal(d, {Click(d, 1023)}), 1023);
        delete d;
        EXPECT_EQ(Stored(), before);
        EXPECT_EQ(CurrentFolder(), "main");
    }
}

TEST_F(BasicFormat, DigitsOutsideTheListsStoreNormal1) {
    // Kind 0 starts at 1 digit, so 0 digits matches no entry and the list shows no selection (-1).
    // Set then falls back to 1 digit instead of storing the 0 again.
    Flags({{0, 0}, {1, 0}});
    auto* d = new SETupBFMain();
    EXPECT_EQ(SelectedIndex(d->NumberFormatBox()), -1);
    RunModal(d, {Click(d, 1023)});
    delete d;
    EXPECT_EQ(GetGSETUP_FLAG(0), 0);
    EXPECT_EQ(GetGSETUP_FLAG(1), 1);
}

TEST_F(BasicFormat, ChoicesAreStoredOnlyBySet) {
    Flags({{0, 0}, {1, 1}, {2, 1}});
    // Degree and Sci 3, then Cancel: nothing written.
    auto* d = new SETupBFMain();
    SelectIndex(d->AngleBox(), 1);
    // Index 15 is kind 2 with 15 - 12 = 3 digits, the values expected in flags 0 and 1 after Set.
    SelectIndex(d->NumberFormatBox(), 15);
    EXPECT_EQ(RunModal(d, {Click(d, 1003)}), 1003);
    delete d;
    EXPECT_EQ(GetGSETUP_FLAG(2), 1);
    EXPECT_EQ(GetGSETUP_FLAG(0), 0);

    // The same choices are made in a new dialog, so the way it is left is what decides whether
    // they are stored.
    d = new SETupBFMain();
    SelectIndex(d->AngleBox(), 1);
    SelectIndex(d->NumberFormatBox(), 15);
    Check(d->CheckBox(1), true);
    EXPECT_EQ(RunModal(d, {Click(d, 1023)}), 1023);
    delete d;
    EXPECT_EQ(GetGSETUP_FLAG(2), 0);  // Degree
    EXPECT_EQ(GetGSETUP_FLAG(0), 2);
    EXPECT_EQ(GetGSETUP_FLAG(1), 3);
    EXPECT_EQ(GetGSETUP_FLAG(4), 1);
}

TEST_F(BasicFormat, DefaultResetsControlsAndSetStoresDefaults) {
    ASSERT_EQ(BMCSCreateFolder("work", nullptr), 0);
    // A current folder other than "main" makes it visible when the dialog changes the folder.
    ASSERT_EQ(BMCSSetCurrentFolder("work", nullptr, nullptr), 0);
    // Each of the nine values differs from its default, so a flag that Set failed to write would
    // show in the final comparison.
    Flags({{0, 2}, {1, 4}, {2, 0}, {3, 2}, {4, 1}, {5, 1}, {32, 1}, {34, 1}, {37, 1}});
    const std::vector<int> before = Stored();

    auto* d = new SETupBFMain();
    // Default (1034) followed by Cancel must leave both the flags and the folder as they were.
    EXPECT_EQ(RunModal(d, {Click(d, 1034), Click(d, 1003)}), 1003);
    delete d;
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(CurrentFolder(), "work");

    d = new SETupBFMain();
    KitThing* focus = nullptr;
    // The focus is read between the two clicks, while the dialog is still running: Default moves
    // it to the Set button.
    EXPECT_EQ(RunModal(d, {Click(d, 1034),
                           [&] {
                               focus = kit->pm->inputThing;
                               Click(d, 1023)();
                           }}),
              1023);
    EXPECT_EQ(focus, static_cast<KitThing*>(d->SetButton()));
    delete d;
    EXPECT_EQ(Stored(), (std::vector<int>{0, 1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(CurrentFolder(), "main");
}

TEST_F(BasicFormat, FolderThatCannotBeSetIsReportedAndFlagsStillWritten) {
    // Created before the dialog is built, so that the folder list contains it.
    ASSERT_EQ(BMCSCreateFolder("gone", nullptr), 0);
    auto* d = new SETupBFMain();
    // The listed folder disappears while the dialog is open.
    KitComboBox* folders = d->FolderBox();
    int gone = -1;
    // Looks through at most ten rows for the entry with this text, passing over rows that are
    // null, are no KitPrompt or have no text.
    for (short i = 0; i < 10 && gone < 0; ++i)
        if (KitThing* entry = folders->SetSelected(i))
            if (auto* p = dynamic_cast<KitPrompt*>(entry); p && p->GetText() && std::string(p->GetText()) == "gone")
                gone = i;
    // Stops the test here when the folder is not listed, before -1 could be used as a selection.
    ASSERT_GE(gone, 0);
    SelectIndex(folders, gone);
    // Deleted only after it was selected, so Set still tries to make it current and fails.
    ASSERT_EQ(BMCSDeleteFolder("gone"), 0);
    SelectIndex(d->AngleBox(), 2);
    EXPECT_EQ(RunModal(d, {Click(d, 1023)}), 1023);
    // The error code belongs to the dialog and must be read before the delete.
    EXPECT_NE(d->FolderError(), 0);
    delete d;
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(GetGSETUP_FLAG(2), 2);  // Grad written all the same
    EXPECT_EQ(CurrentFolder(), "main");
}

TEST_F(BasicFormat, SidewaysSplitsRowsOverTwoTabs) {
    // Must come before the constructor, which lays out the pages; the fixture's TearDown turns the
    // display back.
    QD_SetDisplayOrientation(1, 0);
    Flags({{2, 1}, {4, 0}});
    auto* d = new SETupBFMain();
    ASSERT_EQ(d->Find(SETupBFMain::NotebookId, 1) != nullptr, true);
    EXPECT_EQ(d->AngleBox()->parent, d->Page(0));
    EXPECT_EQ(d->CheckBox(1)->parent, d->Page(1));
    // One control on each page is changed, which shows that Set collects the values from both
    // tabs.
    SelectIndex(d->AngleBox(), 1);
    Check(d->CheckBox(1), true);
    EXPECT_EQ(RunModal(d, {Click(d, 1023)}), 1023);
    delete d;
    EXPECT_EQ(GetGSETUP_FLAG(2), 0);
    EXPECT_EQ(GetGSETUP_FLAG(4), 1);
}

} // namespace
