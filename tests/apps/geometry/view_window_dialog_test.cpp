// The View Window dialog run as the user runs it: values typed into its
// fields, OK, Cancel and Default pressed, refusals shown as error boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/geometry/GeometryViewWindowDialog.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "cas/support/NumericFixture.h"
#include "system/Messages.h"
#include "apps/system/dialogs/DialogRun.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace view_window_dialog_tests {

class ViewWindowDialog : public castest::NumericTest {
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

GeometryViewWindowDialog* OpenDialog() {
    KitPresentationManager* pm = KitThing::Presentation();
    for (KitThing* t = pm ? pm->first : nullptr; t; t = t->next)
        if (auto* d = dynamic_cast<GeometryViewWindowDialog*>(t)) return d;
    return nullptr;
}

std::string Shown(const SCReal& v) { return v.AsRoundedString(6).Text(); }

std::string FieldText(QDOBCDEdit* field) { return field && field->GetText() ? field->GetText() : ""; }

// Types the texts into the open dialog's fields (in order) and presses a button.
dialogtest::Step TypeAndPress(std::vector<const char*> texts, unsigned short button) {
    return [texts, button] {
        GeometryViewWindowDialog* d = OpenDialog();
        ASSERT_NE(d, nullptr);
        for (size_t i = 0; i < texts.size(); ++i) d->fields[i]->DataSet(texts[i]);
        dialogtest::Push(KitMessage(SignalType(button), d->window, nullptr, button));
    };
}

dialogtest::Step Press(unsigned short button) { return TypeAndPress({}, button); }

struct Entry {
    std::vector<const char*> typed; // xmin, xmax, then ymid or ymin, ymax
    const char* refusal;            // the error box's text, or null when OK closes
};

// Each entry is typed and OK pressed in a dialog of its own; a refused one is
// then cancelled, and the caller's values must be those it started with.
TEST_F(ViewWindowDialog, OkValidatesBeforeTheValuesAreTaken) {
    const std::string notAbove = GetLangText(407), tooNarrow = GetLangText(410);
    const Entry cases[] = {
        {{"3", "3", "0"}, notAbove.c_str()},
        {{"4", "3", "0"}, notAbove.c_str()},
        {{"0", "0.00005", "0"}, tooNarrow.c_str()},
        {{"0", "0.0001", "0"}, nullptr},
        {{"-2000000", "1", "0"}, ""}, // the field's own range check
        {{"1", "2", "3", "2"}, notAbove.c_str()},
        {{"-1", "1", "2", "2.00001"}, nullptr},
        {{"-1", "3000000", "2", "3"}, nullptr}, // no range check in the four-value form
    };
    for (const Entry& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::vector<std::string>(c.typed.begin(), c.typed.end())));
        const bool four = c.typed.size() == 4;
        SCReal v[4] = {SCReal(QDString("-7")), SCReal(QDString("7")), SCReal(QDString("1")), SCReal(QDString("9"))};
        dialogtest::ErrorRecorder errors;
        std::vector<dialogtest::Step> steps{TypeAndPress(c.typed, 1002)};
        if (c.refusal) steps.push_back(Press(1003));
        auto* dialog = new GeometryViewWindowDialog(0, &v[0], &v[1], &v[2], four ? &v[3] : nullptr);
        const unsigned short answer = dialogtest::RunModal(dialog, steps);
        delete dialog;
        if (c.refusal) {
            EXPECT_EQ(answer, 1003);
            ASSERT_EQ(dialogtest::Shown().size(), 1u);
            if (*c.refusal) { EXPECT_EQ(dialogtest::Shown()[0], c.refusal); }
            EXPECT_EQ(Shown(v[0]), "-7");
            EXPECT_EQ(Shown(v[1]), "7");
            EXPECT_EQ(Shown(v[2]), "1");
            EXPECT_EQ(Shown(v[3]), "9");
        } else {
            EXPECT_EQ(answer, 1002);
            EXPECT_TRUE(dialogtest::Shown().empty());
            for (size_t i = 0; i < c.typed.size(); ++i) EXPECT_EQ(v[i], SCReal(QDString(c.typed[i]))) << i;
        }
        if (!four) { EXPECT_EQ(Shown(v[3]), "9") << "the three-value form never touches a fourth value"; }
    }
}

// Default shows the standard view without closing; OK then takes it.
TEST_F(ViewWindowDialog, DefaultFillsTheStandardView) {
    for (bool four : {false, true}) {
        SCOPED_TRACE(four);
        SCReal v[4] = {SCReal(QDString("1")), SCReal(QDString("2")), SCReal(QDString("3")), SCReal(QDString("4"))};
        static std::vector<std::string> afterDefault;
        afterDefault.clear();
        dialogtest::Current() = dialogtest::Script{{Press(GeometryViewWindowDialog::kDefaultId),
                                                    [] {
                                                        GeometryViewWindowDialog* d = OpenDialog();
                                                        ASSERT_NE(d, nullptr);
                                                        for (QDOBCDEdit* f : d->fields)
                                                            if (f) afterDefault.push_back(FieldText(f));
                                                        Press(1002)();
                                                    }},
                                                   0};
        SetKitIdleHandler([] {
            dialogtest::Script& s = dialogtest::Current();
            if (s.next >= s.steps.size()) kittest::failOnIdle();
            s.steps[s.next++]();
        });
        const int answer = OnGeoViewWindowDialog(0, &v[0], &v[1], &v[2], four ? &v[3] : nullptr);
        SetKitIdleHandler(kittest::failOnIdle);
        EXPECT_EQ(dialogtest::Current().next, 2u);
        EXPECT_EQ(answer, 1002);
        const std::vector<std::string> expected =
            four ? std::vector<std::string>{"-5", "5", "-5", "5"} : std::vector<std::string>{"-5", "5", "0"};
        EXPECT_EQ(afterDefault, expected);
        EXPECT_EQ(Shown(v[0]), "-5");
        EXPECT_EQ(Shown(v[1]), "5");
        EXPECT_EQ(Shown(v[2]), four ? "-5" : "0");
        EXPECT_EQ(Shown(v[3]), four ? "5" : "4");
    }
}

} // namespace view_window_dialog_tests
