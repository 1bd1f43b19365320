// The advanced format dialog shows the Fourier and FFT conventions of
// flags 35 and 36 and each choice's formula, rebuilt when the choice
// changes; Set writes the definition into the low bits of flag 35.
#include <gtest/gtest.h>

#include <string>

#include "SetupFixture.h"
#include "apps/system/setup/SETupAdv.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "system/FourierSetupFlag.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using dialogtest::Click;
using dialogtest::RunModal;

// Sets flags 35 and 36, builds the dialog on them, drives it with steps that RunModal carries out
// in order, then reads the flags back. The previews are compared as raw text, so the tests search
// for fragments of a formula. RunModal returns the id of the button that ended the dialog, and the
// dialog is deleted by the test.
class AdvancedFormat : public setuptest::SetupTest {
protected:
    // A preview without an inner window gives "", so a search for a formula fails the check
    // instead of dereferencing null.
    static std::string Shown(TabArrowMathWindowQD* w) {
        MathWindowQD* inner = w->GetMathWindow();
        return inner ? inner->GetRawText(false).Text() : "";
    }
    // Moves the selection and then posts the box's change signal to the dialog, so the dialog
    // reacts as it does to a user's choice.
    static dialogtest::Step Choose(SETupAdv* d, KitComboBox* box, int index) {
        return [d, box, index] {
            SelectIndex(box, index);
            dialogtest::Push(KitMessage(SignalType(box->id, 13), d, box, box->id));
        };
    }
};

TEST_F(AdvancedFormat, OpensOnTheStoredConventionsWithTheirFormulas) {
    // 0x81 is definition 1 in the low bits plus bit 7, which the positive box shows as checked.
    Flags({{35, 0x81}, {36, 2}});
    auto* d = new SETupAdv();
    EXPECT_EQ(SelectedIndex(d->DefinitionBox()), 1);  // Pure Math
    EXPECT_TRUE(Checked(d->PositiveBox()));
    EXPECT_EQ(SelectedIndex(d->FFTBox()), 2);
    const std::string fourier = Shown(d->FourierPreview());
    EXPECT_NE(fourier.find("-xt\xEE\x01"), std::string::npos) << fourier;
    EXPECT_NE(Shown(d->FFTPreview()).find("N-1"), std::string::npos);

    // Classical Physics shows its factor at once, before Set.
    std::string after;
    EXPECT_EQ(RunModal(d, {Choose(d, d->DefinitionBox(), 3),
                           [&] {
                               after = Shown(d->FourierPreview());
                               Click(d, 1003)();
                           }}),
              1003);
    EXPECT_NE(after.find("2\xEE\x04"), std::string::npos) << after;
    EXPECT_EQ(after.find("-xt"), std::string::npos);
    delete d;
    // Cancel (1003) leaves the stored 0x81, although definition 3 was chosen and previewed.
    EXPECT_EQ(GetGSETUP_FLAG(35), 0x81);
}

TEST_F(AdvancedFormat, DefaultRebuildsOnlyWhatChangesAndSetKeepsBit7) {
    Flags({{35, 0x81}, {36, 0}});
    auto* d = new SETupAdv();
    // Counted after construction, so the builds made on opening do not matter; these flags already
    // match the defaults, and SetDefaults must add none.
    const int builds = d->previewBuilds;
    d->SetDefaults();
    EXPECT_EQ(d->previewBuilds, builds);

    // No change signal is posted here, so Set has to take the index from the box itself.
    SelectIndex(d->DefinitionBox(), 4);  // Signal Processing
    Check(d->PositiveBox(), true);
    EXPECT_EQ(RunModal(d, {Click(d, 1023)}), 1023);
    delete d;
    EXPECT_EQ(GetGSETUP_FLAG(35) & 0x0F, 4);
    EXPECT_EQ(GetGSETUP_FLAG(35) & 0x80, 0x80);
    // Flag 35 now holds 4 with bit 7 set, and this accessor gives the definition without that bit.
    EXPECT_EQ(GetFourierSETUP_FLAG(0), 4);
}

} // namespace
