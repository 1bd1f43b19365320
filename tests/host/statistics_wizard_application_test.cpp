// The statistics wizard end to end: the whole program offscreen, the list
// editor opened from the launcher, Calc ▸ Test picked on its menu, the
// one-sample Z test given as summary values, Next >> tapped twice and the
// z value read off the LCD on the result page.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "apps/statwizard/SWArgPanel.h"
#include "apps/statwizard/SWLabeledThing.h"
#include "apps/statwizard/SWResultPanel.h"
#include "apps/statwizard/SWStartPanel.h"
#include "apps/statwizard/StatWizardPanel.h"
#include "toolkit/kit/KitDialog.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/widgets/KitMenuButton.h"

namespace statistics_wizard_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

template <class F> auto Ask(F&& f) -> decltype(f()) {
    CalculatorParkScope park;
    if (!park.Parked()) return decltype(f())();
    return f();
}

// The close box of the window in front.
constexpr unsigned short kCloseBox = 55;

class StatisticsWizardApplication : public host_test::OffscreenProgram {
protected:
    void settle() { ASSERT_TRUE(WaitWithEvents([] { return settled(); })); }
    // Taps what where() finds (looking while parked) once the calculator is
    // idle.
    template <class Where> void tapAt(Where&& where, const char* what) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && where(&p); })) << what;
        tap(p);
        ASSERT_NO_FATAL_FAILURE(settle());
    }
    void pickMenu(const char* text) {
        tapAt([&](KitPoint* p) { return TextCentre<KitMenuButton>(text, p); }, text);
    }
    // The centre of a widget of the wizard's current page or of the wizard.
    static bool wizardCentre(unsigned short id, KitPoint* p) {
        return Ask([&] {
            auto* wizard = FindThing<StatWizardPanel>();
            KitThing* t = wizard ? wizard->Find(id, 1) : nullptr;
            if (!t || !t->IsVisible()) return false;
            *p = Centre(t);
            return true;
        });
    }
    // The text field of argument slot i on the argument page.
    static bool fieldCentre(int slot, KitPoint* p) {
        return Ask([&] {
            auto* wizard = FindThing<StatWizardPanel>();
            SWArgPanel* page = wizard ? wizard->ArgPanel() : nullptr;
            SWLabeledThing* row = page && wizard->Step() == 2 ? page->Slot(slot) : nullptr;
            if (!row || !row->control || !row->control->IsVisible()) return false;
            *p = Centre(row->control);
            return true;
        });
    }
    // A number typed into argument slot i.
    void fill(int slot, const std::string& digits) {
        tapAt([&](KitPoint* p) { return fieldCentre(slot, p); }, "field");
        for (char c : digits) ASSERT_NO_FATAL_FAILURE(type(c == '.' ? Qt::Key_Period : Qt::Key_0 + (c - '0'),
                                                          std::string(1, c).c_str()));
        ASSERT_TRUE(WaitWithEvents([&] {
            return Ask([&] {
                auto* wizard = FindThing<StatWizardPanel>();
                const char* text = wizard ? wizard->ArgPanel()->Slot(slot)->GetText() : nullptr;
                return text && digits == text;
            });
        })) << digits;
    }
    void openListEditor() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("STAT", 3, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] {
            return host_test::OffscreenProgram::settled() && Ask([] { return FindThing<ListEditorWindowMW>() != nullptr; });
        }));
    }
    // The wizard's argument page reached by Next >>.
    void nextToArguments() {
        tapAt([](KitPoint* p) { return wizardCentre(StatWizardPanel::kNextId, p); }, "Next >>");
        ASSERT_TRUE(WaitWithEvents([] {
            return host_test::OffscreenProgram::settled() && Ask([] {
                       auto* wizard = FindThing<StatWizardPanel>();
                       return wizard && wizard->Step() == 2;
                   });
        }));
    }
    // The one-sample Z test's argument page for summary values.
    void openZTestArguments() {
        ASSERT_NO_FATAL_FAILURE(openListEditor());
        ASSERT_NO_FATAL_FAILURE(pickMenu("Calc"));
        ASSERT_NO_FATAL_FAILURE(pickMenu("Test"));
        ASSERT_TRUE(WaitWithEvents([] {
            return host_test::OffscreenProgram::settled() && Ask([] {
                       auto* wizard = FindThing<StatWizardPanel>();
                       return wizard && wizard->Step() == 1 && wizard->StartPanel()->Operation() == 0;
                   });
        }));
        tapAt([](KitPoint* p) { return wizardCentre(SWStartPanel::kVariableId, p); }, "Variable");
        ASSERT_TRUE(WaitWithEvents([] {
            return Ask([] { return FindThing<StatWizardPanel>()->StartPanel()->ArgumentMode(); }) ==
                   SWStartPanel::kVariableMode;
        }));
        ASSERT_NO_FATAL_FAILURE(nextToArguments());
    }
    // Whether the help box stands on the LCD showing text (a part of its
    // first line).
    ::testing::AssertionResult helpShows(const char* text) {
        std::string shown;
        const bool ok = WaitWithEvents([&] {
            KitRect box;
            KitFont* font = nullptr;
            const bool open = host_test::OffscreenProgram::settled() && Ask([&] {
                auto* wizard = FindThing<StatWizardPanel>();
                if (!wizard || !wizard->HelpShown() || !wizard->HelpBox()->IsVisible()) return false;
                box = wizard->HelpBox()->clientRect;
                font = wizard->HelpBox()->GetFont();
                short n = 0;
                const char* line = wizard->HelpBox()->GetLineStart(0, &n);
                shown = line ? std::string(line, n) : "";
                return true;
            });
            return open && LcdShowsText(lcd(), box, text, font);
        });
        if (ok) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the help reads '" << shown << "...'";
    }
};

TEST_F(StatisticsWizardApplication, CalcTestRunsAOneSampleZTestFromSummaryValues) {
    ASSERT_NO_FATAL_FAILURE(openZTestArguments());
    // μ0 0, σ 1, mean 3, n 5 (the condition stays not equal).
    ASSERT_NO_FATAL_FAILURE(fill(1, "0"));
    ASSERT_NO_FATAL_FAILURE(fill(2, "1"));
    ASSERT_NO_FATAL_FAILURE(fill(5, "3"));
    ASSERT_NO_FATAL_FAILURE(fill(6, "5"));
    tapAt([](KitPoint* p) { return wizardCentre(StatWizardPanel::kNextId, p); }, "Next >>");

    struct Shown {
        KitRect field;
        KitFont* font = nullptr;
    } z;
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && Ask([&] {
                   auto* wizard = FindThing<StatWizardPanel>();
                   SWResultPanel* page = wizard && wizard->Step() == 4 ? wizard->ResultPanel() : nullptr;
                   SWLabeledThing* line = page ? page->FindResultName(QDString("z")) : nullptr;
                   auto* field = line ? dynamic_cast<KitTextThing*>(line->control) : nullptr;
                   if (!field || !line->control->IsVisible()) return false;
                   z.field = line->control->clientRect;
                   z.font = field->GetFont();
                   return true;
               });
    }));
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), z.field, "6.7082039", z.font); }));
}

// The help line follows the field with the focus whether the pen or EXE
// moved it there (a tap left the help of the field before), and names each
// argument in its own words rather than a stand-in.
TEST_F(StatisticsWizardApplication, TheHelpLineFollowsTheFieldTappedWithThePen) {
    ASSERT_NO_FATAL_FAILURE(openZTestArguments());
    tapAt([](KitPoint* p) { return wizardCentre(StatWizardPanel::kHelpId, p); }, "Help");
    const struct {
        int slot;
        const char* help;
    } kFields[] = {
        {2, "population standard"},  // σ
        {1, "Null Hypothesis"},      // μ0
        {6, "sample size"},          // n
        {2, "deviation (\xEDx > 0)"},
    };
    for (const auto& field : kFields) {
        tapAt([&](KitPoint* p) { return fieldCentre(field.slot, p); }, "field");
        EXPECT_TRUE(helpShows(field.help)) << field.help;
    }
    // EXE moves on from σ to the sample mean.
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    EXPECT_TRUE(helpShows("sample mean"));
}

// Calc ▸ Inv. Distribution, the inverse normal: the tail chosen with the
// arrow key, an area typed, Next >> shows the (upper) bound on the result
// page (the standard normal by the page's defaults). A half, the middle of
// the distribution, is an area like any other.
TEST_F(StatisticsWizardApplication, TheInverseNormalTakesAnyAreaBetweenNoneAndAll) {
    // The tail list holds Center, Left, Right; the arrow key steps down it
    // from Center.
    const struct {
        int downs;
        const char* area;
        const char* bound;
    } kCases[] = {
        {1, "0.5", "0"},
        {2, "0.5", "0"},
        {0, "0.5", "0.6744898"},
        {1, "0.975", "1.959964"},
        {2, "0.025", "1.959964"},
    };
    ASSERT_NO_FATAL_FAILURE(openListEditor());
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.downs) + " " + c.area);
        ASSERT_NO_FATAL_FAILURE(pickMenu("Calc"));
        ASSERT_NO_FATAL_FAILURE(pickMenu("Inv. Distribution"));
        ASSERT_NO_FATAL_FAILURE(nextToArguments());
        for (int i = 0; i < c.downs; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
        ASSERT_NO_FATAL_FAILURE(fill(1, c.area));
        tapAt([](KitPoint* p) { return wizardCentre(StatWizardPanel::kNextId, p); }, "Next >>");
        // The bound's field as the page shows it (with the focus, its text
        // stands selected, so it is read from the field).
        std::string bound;
        const bool shown = WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && Ask([&] {
                       auto* wizard = FindThing<StatWizardPanel>();
                       SWResultPanel* page = wizard ? wizard->ResultPanel() : nullptr;
                       // The central tail's upper bound, the only bound of the others.
                       SWLabeledThing* line = page ? page->FindResultName(QDString("x\xEC\xF2InvN")) : nullptr;
                       if (!line && page) line = page->FindResultName(QDString("x\xEC\xF1InvN"));
                       auto* field = line ? dynamic_cast<KitTextThing*>(line->control) : nullptr;
                       if (!field || !line->control->IsVisible() || !field->GetText()) return false;
                       bound = field->GetText();
                       return true;
                   });
        });
        EXPECT_TRUE(shown) << "no result page";
        EXPECT_EQ(bound, c.bound);
        // The wizard is left by its close box for the next area.
        tapAt([](KitPoint* p) { return CentreOf(kCloseBox, p); }, "close box");
        ASSERT_TRUE(WaitWithEvents([] {
            return host_test::OffscreenProgram::settled() && Ask([] { return FindThing<StatWizardPanel>() == nullptr; });
        }));
    }
}

} // namespace statistics_wizard_application_test
