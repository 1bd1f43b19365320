// The communication dialog maps cable, speed and wake-up to their flags
// (a stored 1 shows USB and Set stores 2); the reset asks twice and only
// then puts every set-up flag back.
#include <gtest/gtest.h>

#include "SetupFixture.h"
#include "apps/system/setup/SETupCMMain.h"
#include "toolkit/widgets/ConfirmationWindow.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitComboBox.h"

namespace {

using dialogtest::Click;
using dialogtest::RunModal;

// One test takes flags 47, 48 and 49 through the dialog and back; the other calls SETupDFwindow
// with both of its questions answered by the test. The fixture restores the flags, but the
// presenters installed for the questions are put back by the test itself.
class Communication : public setuptest::SetupTest {};

TEST_F(Communication, FlagsShowAndStoreThroughTheLists) {
    struct Case {
        int cable, speed, wakeup;
        short cableIndex, wakeupIndex;
        int storedCable, storedWakeup;
    };
    // Speed is its own list index, while cable and wake-up have two entries each. Any wake-up
    // value but 1 in these rows shows index 1 and is stored as 0, so a stored 7 comes back as 0.
    const Case cases[] = {
        {0, 0, 1, 0, 0, 0, 1},
        {1, 1, 0, 1, 1, 2, 0},  // a stored 1 shows USB; Set stores 2
        {2, 2, 7, 1, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cable);
        Flags({{47, c.cable}, {48, c.speed}, {49, c.wakeup}});
        auto* d = new SETupCMMain(0);
        EXPECT_EQ(SelectedIndex(d->CableBox()), c.cableIndex);
        EXPECT_EQ(SelectedIndex(d->SpeedBox()), c.speed);
        EXPECT_EQ(SelectedIndex(d->WakeupBox()), c.wakeupIndex);
        EXPECT_EQ(RunModal(d, {Click(d, 1023)}), 1023);
        delete d;
        EXPECT_EQ(GetGSETUP_FLAG(47), c.storedCable);
        EXPECT_EQ(GetGSETUP_FLAG(48), c.speed);
        EXPECT_EQ(GetGSETUP_FLAG(49), c.storedWakeup);
    }

    // Default shows USB, 115200 and On, and focuses the dialog; Cancel keeps
    // the flags.
    Flags({{47, 0}, {48, 0}, {49, 0}});
    // With all three flags at 0 the lists open at 0, 0 and 1, so the 1, 2 and 0 expected after
    // Default are a change in each list.
    auto* d = new SETupCMMain(0);
    KitThing* focus = nullptr;
    EXPECT_EQ(RunModal(d, {Click(d, 1034),
                           [&] {
                               focus = kit->pm->inputThing;
                               EXPECT_EQ(SelectedIndex(d->CableBox()), 1);
                               EXPECT_EQ(SelectedIndex(d->SpeedBox()), 2);
                               EXPECT_EQ(SelectedIndex(d->WakeupBox()), 0);
                               Click(d, 1003)();
                           }}),
              1003);
    // Here Default gives the focus to the dialog itself, not to one of its buttons.
    EXPECT_EQ(focus, static_cast<KitThing*>(d));
    delete d;
    EXPECT_EQ(GetGSETUP_FLAG(47), 0);
    EXPECT_EQ(GetGSETUP_FLAG(49), 0);
}

// The presenter lambdas capture nothing and read their answers from these two variables, which the
// test sets before each call.
int gConfirmAnswer = 1002;
int gSecondAnswer = 1002;

TEST_F(Communication, ResetAsksTwiceBeforeResetting) {
    // Each setter returns the presenter it replaces; both are kept so they can be put back at the
    // end.
    const auto confirm = SetConfirmationWindowPresenter([](const char*, const char*) { return gConfirmAnswer; });
    const auto second = SetErrorWindowPresenter([](const char*, const char*, bool) { return gSecondAnswer; });
    struct Case {
        int confirm, second, result;
    };
    // In the first case the second answer would agree, so the result 1003 shows that refusing the
    // first question is enough. In the second case the first question is accepted and the other
    // answered with 1000, which also gives 1003. Only 1002 twice resets.
    for (const Case& c : {Case{1003, 1002, 1003}, Case{1002, 1000, 1003}, Case{1002, 1002, 1002}}) {
        // Written again for each case with values a reset would change: 2, 5 and 0 become 0, 1 and
        // 1.
        Flags({{0, 2}, {1, 5}, {2, 0}, {47, 0}});
        gConfirmAnswer = c.confirm;
        gSecondAnswer = c.second;
        EXPECT_EQ(SETupDFwindow(), c.result);
        const bool reset = c.result == 1002;
        EXPECT_EQ(GetGSETUP_FLAG(0), reset ? 0 : 2);
        EXPECT_EQ(GetGSETUP_FLAG(1), reset ? 1 : 5);
        EXPECT_EQ(GetGSETUP_FLAG(2), reset ? 1 : 0);  // Radian after a reset
    }
    // The checks above are EXPECTs, which go on after a failure, so these two lines are still
    // reached.
    SetConfirmationWindowPresenter(confirm);
    SetErrorWindowPresenter(second);
}

} // namespace
