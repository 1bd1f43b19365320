#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/addins/bitmapedit/BitmapSizeDialog.h"
#include "apps/system/dialogs/DialogRun.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "cas/support/NumericFixture.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace size_dialog_tests {

// The fields evaluate what was typed through the CAS; the memory check
// asks main memory.
class SizeDialog : public castest::NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        kit = std::make_unique<kittest::Toolkit>();
        Qd_SetLangNo(1);
    }
    void TearDown() override {
        kit.reset();
        NumericTest::TearDown();
    }
    std::unique_ptr<kittest::Toolkit> kit;
};

BitmapSizeDialog* openDialog() {
    KitPresentationManager* pm = KitThing::Presentation();
    for (KitThing* t = pm ? pm->first : nullptr; t; t = t->next)
        if (auto* d = dynamic_cast<BitmapSizeDialog*>(t))
            return d;
    return nullptr;
}

// Each step types a width and a height and presses OK; the answer says
// whether the dialog closed.
struct Entry {
    const char* width;
    const char* height;
};

void typeAndPress(const Entry& e, unsigned short button) {
    BitmapSizeDialog* d = openDialog();
    ASSERT_NE(d, nullptr);
    d->widthField->DataSet(e.width);
    d->heightField->DataSet(e.height);
    dialogtest::Push(KitMessage(SignalType(button), d->window, nullptr, button));
}

// 0 and 1001 are refused with the field's message and the dialog stays;
// 1000 x 1000 closes it with OK and comes back.
TEST_F(SizeDialog, RefusesSizesOutsideTheRange) {
    dialogtest::ErrorRecorder errors;
    int width = 320, height = 200;
    bool ok = false;
    dialogtest::Current() = dialogtest::Script{
        {[] { typeAndPress({"0", "10"}, 1002); }, [] { typeAndPress({"1001", "10"}, 1002); },
         [] { typeAndPress({"10", "1001"}, 1002); }, [] { typeAndPress({"1000", "1000"}, 1002); }},
        0};
    SetKitIdleHandler([] {
        dialogtest::Script& s = dialogtest::Current();
        if (s.next >= s.steps.size())
            kittest::failOnIdle();
        s.steps[s.next++]();
    });
    ok = InputBitmapSize(1694, width, height);
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_EQ(dialogtest::Current().next, 4u);
    EXPECT_TRUE(ok);
    EXPECT_EQ(width, 1000);
    EXPECT_EQ(height, 1000);
    EXPECT_EQ(dialogtest::Shown().size(), 3u);
}

// Cancel leaves the caller's values and answers false.
TEST_F(SizeDialog, CancelKeepsTheValues) {
    int width = 320, height = 200;
    dialogtest::Current() = dialogtest::Script{{[] { typeAndPress({"50", "60"}, 1003); }}, 0};
    SetKitIdleHandler([] {
        dialogtest::Script& s = dialogtest::Current();
        if (s.next >= s.steps.size())
            kittest::failOnIdle();
        s.steps[s.next++]();
    });
    EXPECT_FALSE(InputBitmapSize(1693, width, height));
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 200);
}

} // namespace size_dialog_tests
