// The numeric solver's status bar (taps switch the angle unit and the
// number mode and tell every window) and the Convergence dialog's entry.
#include "NumSolveFixture.h"

#include "apps/addins/numsolve/NumericSolverStatusBar.h"
#include "system/SetupFlags.h"

namespace numsolvetest {
namespace {

constexpr unsigned short kSettingsChanged = 3841;

// Adds to the solver's fixture a tap on one status bar field that returns what the tap told the
// windows. The bar is looked up at each use, and null means the window has no bar of this type.
class NumSolveStatus : public NumSolveTest {
protected:
    NumericSolverStatusBar* Bar() { return dynamic_cast<NumericSolverStatusBar*>(window->statusBar); }
    // Taps a field; the settings-changed messages it queued.
    std::vector<unsigned short> Tap(unsigned short field) {
        // Messages left over from opening the window or from UpdateSetup are cleared out first;
        // otherwise they would be counted as told by this tap.
        kit->queue->Flush();
        Bar()->Message(KitMessage(SignalType(field, 8), Bar(), nullptr, field));
        std::vector<unsigned short> told;
        for (const KitMessage& m : kit->Drain())
            if (m.type == kSettingsChanged)
                told.push_back(m.data);
        return told;
    }
};

TEST_F(NumSolveStatus, TapsSwitchUnitAndModeAndTellEveryWindow) {
    ASSERT_NE(Bar(), nullptr);
    SetGSETUP_FLAG(GSETUP_ANGLE, 0);
    SetGSETUP_FLAG(GSETUP_COMPLEX, 1);
    window->UpdateSetup();
    EXPECT_STREQ(Bar()->FieldText(NumericSolverStatusBar::FieldAngle), "Deg");
    EXPECT_STREQ(Bar()->FieldText(NumericSolverStatusBar::FieldResult), "Real");
    // Three taps go once round the units, Deg to Gra to Rad and back to Deg, so the flag set to 0
    // above must read 0 again afterwards. Each tap has to queue exactly one settings message.
    for (const char* unit : {"Gra", "Rad", "Deg"}) {
        EXPECT_EQ(Tap(NumericSolverStatusBar::FieldAngle), std::vector<unsigned short>{1911});
        EXPECT_STREQ(Bar()->FieldText(NumericSolverStatusBar::FieldAngle), unit);
    }
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_ANGLE), 0);
    for (const char* mode : {"Cplx", "Real"}) {
        EXPECT_EQ(Tap(NumericSolverStatusBar::FieldResult), std::vector<unsigned short>{1911});
        EXPECT_STREQ(Bar()->FieldText(NumericSolverStatusBar::FieldResult), mode);
    }
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_COMPLEX), 1);
    // The criterion field shows the window's criterion (1E-10 by default).
    EXPECT_STREQ(Bar()->FieldText(NumericSolverStatusBar::FieldCriterion), "1\xEE\x03\xEC\xEB" "10");
    // A change made elsewhere reaches the bar through the window.
    SetGSETUP_FLAG(GSETUP_ANGLE, 1);
    window->Message(KitMessage(kSettingsChanged, window, nullptr, 1907));
    EXPECT_STREQ(Bar()->FieldText(NumericSolverStatusBar::FieldAngle), "Rad");
}

TEST_F(NumSolveStatus, TheConvergenceEntryShowsAndReadsTheExponent) {
    // The exponent word is decimal and falls by one for each step of n: 1000 less 1 is 999, less
    // 10 is 990, less 13 is 987, which give the words 0x0999, 0x0990 and 0x0987.
    const struct {
        int n;
        const char* shown;
        uint16_t word;
    } cases[] = {{1, "1", 0x0999}, {9, "9", 0x0991}, {10, "10", 0x0990}, {13, "13", 0x0987}};
    for (const auto& c : cases) {
        const obcd criterion = NumSolveCriterion(c.n);
        EXPECT_EQ(obcd_expword(&criterion), c.word);
        NumsolvePopup popup(criterion);
        EXPECT_STREQ(popup.entry->GetText(), c.shown);
        obcd read{};
        EXPECT_EQ(popup.GetString(&read), 0);
        EXPECT_EQ(std::memcmp(&read, &criterion, sizeof read), 0) << c.n;
    }
    // Leading blanks and a sign are read with the number, so the first entry is -3 and fails on
    // the range 1 to 13 with 16, while a blank after the digit is refused with 43. Eleven nines do
    // not fit a 32-bit int and must still end as a range error.
    const struct {
        const char* typed;
        int error;
    } entries[] = {{" \t-3", 16}, {"14", 16}, {"+7", 0}, {"7 ", 43}, {"99999999999", 16}};
    for (const auto& e : entries) {
        NumsolvePopup popup(NumSolveCriterion(10));
        popup.entry->DataSet(e.typed);
        obcd read = NumSolveCriterion(10);
        EXPECT_EQ(popup.GetString(&read), e.error) << e.typed;
    }
}

} // namespace
} // namespace numsolvetest
