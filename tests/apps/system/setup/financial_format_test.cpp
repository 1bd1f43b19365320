// The financial format dialog shows the record "FinaForm" as choices and
// stores them back only through Set; Default shows the nine defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SetupFixture.h"
#include "apps/system/setup/SETupFNMain.h"
#include "apps/system/setup/UIFinancialFormat.h"
#include "system/FinancialFormat.h"
#include "system/Messages.h"
#include "toolkit/kit/KitEditBox.h"
#include "toolkit/widgets/KitComboBox.h"

namespace {

using dialogtest::Click;
using dialogtest::RunModal;

class FinancialFormatDialog : public setuptest::SetupTest {
protected:
    static std::vector<int> Stored() {
        std::vector<int> v;
        for (int i = 0; i < 9; ++i)
            v.push_back(GetFinSETUP_FLAG(i));
        return v;
    }
    static void Store(const std::vector<int>& v) {
        for (int i = 0; i < 9; ++i)
            SetFinSETUP_FLAG(i, v[i]);
    }
};

TEST(UIFinancialFormatChoices, TwoChoiceFlagsMapAroundTheirStoredValue) {
    FinancialFormat f;
    UIFinancialFormat ui(f);
    struct Case {
        int flag, stored, choice;
    };
    const Case cases[] = {{0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {4, 0, 1}, {3, 0, 0}, {5, 1, 1},
                          {6, 0, 0}, {2, 2, 2},  {7, 5, 5}, {8, 1, 1}, {0, 7, 1}};
    for (const Case& c : cases) {
        f.SetFlag(c.flag, c.stored);
        EXPECT_EQ(ui.GetFlag(c.flag), c.choice) << c.flag << "=" << c.stored;
        ui.SetFlag(c.flag, c.choice);
        if (c.stored <= 1 || c.flag == 2 || c.flag >= 7) {
            EXPECT_EQ(f.GetFlag(c.flag), c.stored) << c.flag;
        }
    }
    EXPECT_EQ(ui.GetFlag(9), -1);
}

TEST_F(FinancialFormatDialog, StoredChoicesRoundTripAndDefaultsOnlyThroughSet) {
    Store({1, 0, 1, 1, 0, 1, 1, 3, 0});  // a date byte of 3 shows MM/DD/YYYY
    auto* d = new SETupFNMain();
    EXPECT_EQ(SelectedIndex(d->FlagBox(7)), 0);
    EXPECT_EQ(SelectedIndex(d->FlagBox(0)), 0);  // beginning of period
    EXPECT_EQ(SelectedIndex(d->FlagBox(1)), 1);  // 365 days
    EXPECT_FALSE(Checked(d->CopyFieldsBox()));
    EXPECT_EQ(RunModal(d, {Click(d, 1023)}), 1023);
    delete d;
    EXPECT_EQ(Stored(), (std::vector<int>{1, 0, 1, 1, 0, 1, 1, 0, 0}));

    d = new SETupFNMain();
    EXPECT_EQ(RunModal(d, {Click(d, 1034), Click(d, 1003)}), 1003);
    delete d;
    EXPECT_EQ(Stored(), (std::vector<int>{1, 0, 1, 1, 0, 1, 1, 0, 0}));

    d = new SETupFNMain();
    EXPECT_EQ(RunModal(d, {Click(d, 1034), Click(d, 1023)}), 1023);
    delete d;
    EXPECT_EQ(Stored(), (std::vector<int>{0, 0, 2, 0, 1, 0, 0, 0, 1}));
}

// The copy check box has no text of its own: the text box beside it holds
// the caption, wrapped over its lines rather than cut at its right edge.
TEST_F(FinancialFormatDialog, CopyFieldsCaptionWrapsInsideItsBox) {
    auto* d = new SETupFNMain();
    KitEditBox* caption = nullptr;
    for (KitThing* t = d->Page(0)->first; t && !caption; t = t->next)
        if (t->id == 1025) caption = dynamic_cast<KitEditBox*>(t);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetText(), std::string(GetLangText(2099)));
    EXPECT_NE(caption->FindLinePointer(1), nullptr) << "the caption stays on one cut line";
    EXPECT_EQ(caption->FindLinePointer(3), nullptr) << "more lines than the box shows";
    delete d;
}

} // namespace
