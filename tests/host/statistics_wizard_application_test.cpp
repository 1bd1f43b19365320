// The statistics wizard end to end: the whole program offscreen, the list
// editor opened from the launcher, Calc ▸ Test picked on its menu, the
// one-sample Z test given as summary values, Next >> tapped twice and the
// z value read off the LCD on the result page.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "MessageBoxProbe.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/stat-engine/ListData.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "apps/statwizard/SWArgPanel.h"
#include "host/QuandrelTypedSettings.h"
#include "apps/statwizard/SWLabeledThing.h"
#include "apps/statwizard/SWResultPanel.h"
#include "apps/statwizard/SWStartPanel.h"
#include "apps/statwizard/StatWizardPanel.h"
#include "system/Messages.h"
#include "toolkit/kit/KitDialog.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitComboBox.h"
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
        for (char c : digits) ASSERT_NO_FATAL_FAILURE(type(c == '.' ? Qt::Key_Period : c == '-' ? Qt::Key_Minus : Qt::Key_0 + (c - '0'),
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
    // list1 = {1, 2, 3, 4}, typed into the list editor's grid.
    void enterList1() {
        ASSERT_TRUE(WaitWithEvents([] {
            return Ask([] {
                DispListData::EmptyList(1);
                ListCalData::MakeMCS();
                return true;
            });
        }));
        for (char c : std::string("1234")) {
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_0 + (c - '0'), std::string(1, c).c_str()));
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        }
    }
    void tapWizard(unsigned short id, const char* what) {
        tapAt([id](KitPoint* p) { return wizardCentre(id, p); }, what);
    }
    // Opens the combo box that box() finds (looked up while parked) by its
    // button and taps item n of its list.
    template <class Box> void chooseIn(Box&& box, int n) {
        tapAt([&](KitPoint* p) {
            return Ask([&] {
                KitComboBox* b = box();
                if (!b || b->isOpen || !b->openButton || !b->openButton->IsVisible()) return false;
                *p = Centre(b->openButton);
                return true;
            });
        }, "list button");
        KitPoint item;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && Ask([&] {
                       KitComboBox* b = box();
                       if (!b || !b->isOpen) return false;
                       int i = 0;
                       for (KitThing* t = b->first; t; t = t->next)
                           if (!(t->status & KitThing::StatusNonClient) && i++ == n) {
                               item = Centre(t);
                               return true;
                           }
                       return false;
                   });
        })) << "item " << n << " of the open list";
        ASSERT_NO_FATAL_FAILURE(slowTap(item, [&] {
            return Ask([&] {
                KitComboBox* b = box();
                return b && b->pressedItemId != 0;
            });
        }));
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && Ask([&] {
                       KitComboBox* b = box();
                       return b && !b->isOpen && b->GetSelectedIndex() == n;
                   });
        })) << "item " << n << " chosen";
    }
    static KitComboBox* startCombo(bool type) {
        auto* wizard = FindThing<StatWizardPanel>();
        if (!wizard || wizard->Step() != 1) return nullptr;
        return (type ? wizard->StartPanel()->TypeCombo() : wizard->StartPanel()->OperationCombo())->combo;
    }
    static KitComboBox* argumentCombo(int slot) {
        auto* wizard = FindThing<StatWizardPanel>();
        SWLabeledThing* row = wizard && wizard->Step() == 2 ? wizard->ArgPanel()->Slot(slot) : nullptr;
        return row ? dynamic_cast<KitComboBox*>(row->control) : nullptr;
    }
    // The wizard's result page shown after Next >>.
    void nextToResults() {
        tapWizard(StatWizardPanel::kNextId, "Next >>");
        ASSERT_TRUE(WaitWithEvents([] {
            return host_test::OffscreenProgram::settled() && Ask([] {
                       auto* wizard = FindThing<StatWizardPanel>();
                       return wizard && wizard->Step() == 4;
                   });
        })) << "no result page";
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

// The start page's List / Variable row comes back drawn whenever the
// operation offers it again: after another kind (Distribution, then
// Test again) and after an operation without it (One-Prop Z-Test, then
// One-Sample Z-Test). Both buttons' texts are read on the LCD.
TEST_F(StatisticsWizardApplication, TheListVariableRowIsDrawnWhenItComesBack) {
    ASSERT_NO_FATAL_FAILURE(openListEditor());
    ASSERT_NO_FATAL_FAILURE(pickMenu("Calc"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Test"));
    // Whether both buttons stand on the LCD with their texts.
    auto rowShown = [&] {
        return WaitWithEvents([&] {
            struct Button {
                KitRect r;
                KitFont* font;
                const char* text;
            } buttons[2] = {};
            const bool found = host_test::OffscreenProgram::settled() && Ask([&] {
                auto* wizard = FindThing<StatWizardPanel>();
                int i = 0;
                for (unsigned short id : {SWStartPanel::kListId, SWStartPanel::kVariableId}) {
                    auto* b = wizard ? dynamic_cast<KitRadioButton*>(wizard->Find(id, 1)) : nullptr;
                    if (!b || !b->IsVisible()) return false;
                    buttons[i++] = {b->fullRect, b->GetFont(), b->GetText()};
                }
                return true;
            });
            if (!found) return false;
            const QImage screen = lcd();
            for (const Button& b : buttons)
                if (!LcdShowsText(screen, b.r, b.text, b.font)) return false;
            return true;
        }, 5000);
    };
    ASSERT_TRUE(rowShown()) << "on opening";
    const struct {
        bool type;  // the Type list, else the operation list
        int item;
        bool offered;
        const char* what;
    } kSteps[] = {
        {true, 2, false, "Type: Distribution"},
        {true, 0, true, "Type: Test again"},
        {false, 2, false, "One-Prop Z-Test"},
        {false, 0, true, "One-Sample Z-Test again"},
    };
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.what);
        ASSERT_NO_FATAL_FAILURE(chooseIn([&] { return startCombo(step.type); }, step.item));
        if (step.offered) EXPECT_TRUE(rowShown());
        else
            EXPECT_TRUE(WaitWithEvents([] {
                return Ask([] { return FindThing<StatWizardPanel>()->Find(SWStartPanel::kVariableId, 1) == nullptr; });
            }));
    }
}

// What the argument page shows of a row, by its label: the row's control
// and label where they stand, and the page's client rectangle.
struct ArgRow {
    bool found = false;
    KitRect control, label, page;
    std::string text;
    KitFont* font = nullptr;
};

ArgRow ReadArgRow(const char* labelText) {
    ArgRow r;
    Parked([&] {
        auto* wizard = FindThing<StatWizardPanel>();
        SWArgPanel* page = wizard && wizard->Step() == 2 ? wizard->ArgPanel() : nullptr;
        for (int i = 0; page && i < SWArgPanel::kSlots; ++i) {
            SWLabeledThing* row = page->Slot(i);
            if (!row || !row->label || !row->control || row->GetLabel().Text() != std::string(labelText)) continue;
            r.found = true;
            r.control = row->control->fullRect;
            r.label = row->label->fullRect;
            r.page = page->clientRect;
            r.text = labelText;
            r.font = row->label->GetFont();
        }
    });
    return r;
}

// A choice in a drop-down leaves the page where it was: the one-sample t
// interval's List list, opened near the page's foot, scrolls the page to
// show itself, and once list2 is chosen (and list1 again) the page is back
// where it stood, C-Level in view, on the LCD; so it stays after Next >>
// and << Back. On
// the fixed and the resizable window.
class WizardWindowModes : public StatisticsWizardApplication, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        StatisticsWizardApplication::SetUp();
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", GetParam(), false);
        stored = GetParam();
    }
    // The list editor with list1 = {1, 2, 3, 4}, then Calc ▸ Interval and
    // the one-sample t interval's argument page.
    void openTIntervalArguments() {
        static constexpr int kOneSampleT = 4;
        ASSERT_NO_FATAL_FAILURE(openListEditor());
        ASSERT_NO_FATAL_FAILURE(enterList1());
        ASSERT_NO_FATAL_FAILURE(pickMenu("Calc"));
        ASSERT_NO_FATAL_FAILURE(pickMenu("Interval"));
        // The interval's list is opened by its arrow; Down walks to the t
        // interval, which EXE chooses.
        tapAt([](KitPoint* p) {
            return Ask([&] {
                KitComboBox* b = startCombo(false);
                if (!b || b->isOpen || !b->openButton || !b->openButton->IsVisible()) return false;
                *p = Centre(b->openButton);
                return true;
            });
        }, "the interval list's arrow");
        ASSERT_TRUE(WaitWithEvents([] { return settled() && Ask([] { return startCombo(false) && startCombo(false)->isOpen; }); }));
        for (int i = 0; i < kOneSampleT; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        ASSERT_TRUE(WaitWithEvents([] {
            return settled() && Ask([] {
                       KitComboBox* b = startCombo(false);
                       return b && !b->isOpen && b->GetSelectedIndex() == kOneSampleT;
                   });
        }));
        ASSERT_NO_FATAL_FAILURE(nextToArguments());
    }
    // The slot of the argument row labelled text, -1 for none.
    static int slotOf(const char* text) {
        int slot = -1;
        Parked([&] {
            SWArgPanel* page = FindThing<StatWizardPanel>()->ArgPanel();
            for (int i = 0; i < SWArgPanel::kSlots && slot < 0; ++i)
                if (page->Slot(i) && page->Slot(i)->GetLabel().Text() == std::string(text)) slot = i;
        });
        return slot;
    }
};

TEST_P(WizardWindowModes, AListChosenInADropDownLeavesThePageWhereItWas) {
    constexpr int kList2 = 1;
    ASSERT_NO_FATAL_FAILURE(openTIntervalArguments());
    auto inView = [&](const char* when) {
        ArgRow level;
        EXPECT_TRUE(WaitWithEvents([&] {
            level = ReadArgRow("C-Level");
            return host_test::OffscreenProgram::settled() && level.found && level.page.Contains(level.control) &&
                   level.page.Contains(level.label) && LcdShowsText(lcd(), level.label, "C-Level", level.font);
        }, 5000)) << when << ": C-Level stands at " << level.control.top << "-" << level.control.bottom
                  << ", the page shows " << level.page.top << "-" << level.page.bottom;
        return level;
    };
    const ArgRow before = inView("on the page's first showing");
    int listSlot = -1;
    Parked([&] {
        SWArgPanel* page = FindThing<StatWizardPanel>()->ArgPanel();
        for (int i = 0; i < SWArgPanel::kSlots && listSlot < 0; ++i)
            if (page->Slot(i) && page->Slot(i)->GetLabel().Text() == std::string("List")) listSlot = i;
    });
    ASSERT_GE(listSlot, 0) << "the page has no List row";
    // list2, then list1 (which holds data) again.
    for (int list : {kList2, 0}) {
        SCOPED_TRACE("list" + std::to_string(list + 1));
        ASSERT_NO_FATAL_FAILURE(chooseIn([&] { return argumentCombo(listSlot); }, list));
        const ArgRow after = inView("after the list was chosen");
        EXPECT_EQ(after.control.top, before.control.top) << "the page stays scrolled";
    }
    int levelSlot = -1;
    Parked([&] {
        SWArgPanel* page = FindThing<StatWizardPanel>()->ArgPanel();
        for (int i = 0; i < SWArgPanel::kSlots && levelSlot < 0; ++i)
            if (page->Slot(i) && page->Slot(i)->GetLabel().Text() == std::string("C-Level")) levelSlot = i;
    });
    ASSERT_NO_FATAL_FAILURE(fill(levelSlot, "0.95"));
    ASSERT_NO_FATAL_FAILURE(nextToResults());
    tapWizard(StatWizardPanel::kBackId, "<< Back");
    ASSERT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && Ask([] {
                   auto* wizard = FindThing<StatWizardPanel>();
                   return wizard && wizard->Step() == 2;
               });
    }));
    inView("after Next >> and << Back");
}

// The t interval with C-Level left empty: Next >> shows the interpreter's
// error, and once it is closed C-Level has the focus (the List row had
// it), in view, the help line naming it; what is typed
// then goes into C-Level, and Next >> gives the interval.
TEST_P(WizardWindowModes, AnEmptyCLevelTakesTheFocusAfterTheError) {
    ASSERT_NO_FATAL_FAILURE(openTIntervalArguments());
    const int listSlot = slotOf("List"), levelSlot = slotOf("C-Level");
    ASSERT_GE(listSlot, 0);
    ASSERT_GE(levelSlot, 0);
    tapWizard(StatWizardPanel::kHelpId, "Help");
    // A tap on C-Level, then Down takes the focus on to the List row.
    tapAt([&](KitPoint* p) { return fieldCentre(levelSlot, p); }, "C-Level");
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
    ASSERT_TRUE(WaitWithEvents([&] {
        return settled() && Ask([&] { return FindThing<StatWizardPanel>()->ArgPanel()->CurrentSlot() == listSlot; });
    }));
    tapWizard(StatWizardPanel::kNextId, "Next >>");
    messageboxprobe::Box box;
    ASSERT_TRUE(WaitWithEvents([&] {
        box = messageboxprobe::Read();
        return settled() && box.open && messageboxprobe::ShownWhole(lcd(), box);
    })) << "no error box";
    EXPECT_NE(box.text.find("Invalid Syntax"), std::string::npos) << box.text;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && !messageboxprobe::Read().open; }));
    EXPECT_TRUE(helpShows("confidence level"));
    ArgRow level;
    EXPECT_TRUE(WaitWithEvents([&] {
        level = ReadArgRow("C-Level");
        return settled() && level.found && level.page.Contains(level.control) &&
               LcdShowsText(lcd(), level.label, "C-Level", level.font);
    }, 5000)) << "C-Level is out of view";
    for (char c : std::string("0.95"))
        ASSERT_NO_FATAL_FAILURE(type(c == '.' ? Qt::Key_Period : Qt::Key_0 + (c - '0'), std::string(1, c).c_str()));
    std::string typed;
    EXPECT_TRUE(WaitWithEvents([&] {
        typed = Ask([&] {
            const char* t = FindThing<StatWizardPanel>()->ArgPanel()->Slot(levelSlot)->GetText();
            return std::string(t ? t : "");
        });
        return typed == "0.95";
    }, 5000)) << "C-Level reads \"" << typed << "\"";
    ASSERT_NO_FATAL_FAILURE(nextToResults());
}

INSTANTIATE_TEST_SUITE_P(FixedResizable, WizardWindowModes, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& p) { return p.param ? "Resizable" : "Fixed"; });

// The graph beside the wizard, read off the LCD: whether the area under the
// standard normal curve is shaded at x (the shading's hatch is in the
// curve's colour; the strip stays below the curve and above the x axis).
class WizardGraphOnScreen : public StatisticsWizardApplication {
protected:
    static constexpr unsigned short kCurveColour = 0x633F;
    struct Strip {
        int left = 0, right = 0, top = 0, bottom = 0;
    };
    static bool stripAt(double x, Strip* out) {
        return Ask([&] {
            auto* graph = FindThing<GraphWindow>();
            if (!graph || !graph->IsVisible() || !graph->bitmapWindow) return false;
            GraphDraw& g = *graph->drawEngine;
            const double density = std::exp(-x * x / 2) / std::sqrt(2 * M_PI);
            int column = 0, low = 0, high = 0;
            if (g.Xotoi(column, graphbcd::Text(std::to_string(x).c_str())) != 0 ||
                g.Yotoi(low, graphbcd::Text(std::to_string(density * 0.15).c_str())) != 0 ||
                g.Yotoi(high, graphbcd::Text(std::to_string(density * 0.75).c_str())) != 0)
                return false;
            const int left = graph->bitmapWindow->fullRect.left;
            const int top = graph->bitmapWindow->OriginRow() + (graph->fullHeight ? 0 : GraphDraw::BandOffset());
            *out = {left + column - 2, left + column + 2, top + high, top + low};
            return out->bottom - out->top >= 4;
        });
    }
    static int curvePixels(const QImage& screen, const Strip& s) {
        int n = 0;
        for (int y = s.top; y <= s.bottom; ++y)
            for (int x = s.left; x <= s.right; ++x) n += Rgb16(screen, x, y) == kCurveColour;
        return n;
    }
    // Each x of the table shaded or bare on the LCD, once the calculator
    // rests.
    ::testing::AssertionResult shows(const std::vector<std::pair<double, bool>>& want) {
        std::string got;
        const bool ok = WaitWithEvents([&] {
            if (!host_test::OffscreenProgram::settled()) return false;
            got.clear();
            const QImage screen = lcd();
            bool all = true;
            for (const auto& [x, shaded] : want) {
                Strip s;
                if (!stripAt(x, &s)) return false;
                const int n = curvePixels(screen, s);
                const int area = (s.right - s.left + 1) * (s.bottom - s.top + 1);
                const bool seen = n * 4 >= area;
                got += " x=" + std::to_string(x) + (seen ? " shaded" : " bare");
                all = all && seen == shaded;
            }
            return all;
        }, 5000);
        if (ok) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the graph shows" << got;
    }
    // The value of the graph's prompt in the bottom right corner (p).
    ::testing::AssertionResult bottomRightReads(const char* value) {
        const bool ok = WaitWithEvents([&] {
            KitRect r;
            const bool found = host_test::OffscreenProgram::settled() && Ask([&] {
                auto* graph = FindThing<GraphWindow>();
                KitThing* prompt = graph ? graph->bottomRightPrompt : nullptr;
                if (!prompt || !prompt->IsVisible()) return false;
                r = prompt->fullRect;
                return true;
            });
            return found && LcdShowsText(lcd(), r, value, KitTextThing::GetDefaultFont(24));
        }, 5000);
        if (ok) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the graph's bottom right does not read " << value;
    }
    void graphButton() {
        tapAt([](KitPoint* p) { return CentreOf(StatWizardPanel::kGraphCommand, p); }, "graph button");
    }
};

// With list1 = {1, 2, 3, 4}, μ0 2 and σ 1 the one-sample Z test gives z = 1.
// Each graph shows its own shading only: the "<" test after the "≠" one
// has no right tail, the normal CD from -1 to 1 no tails at all, also
// zoomed in. A graph beside the wizard follows the result page that Next
// >> makes without waiting for the graph button.
TEST_F(WizardGraphOnScreen, EachGraphShowsOnlyItsOwnShading) {
    ASSERT_NO_FATAL_FAILURE(openListEditor());
    ASSERT_NO_FATAL_FAILURE(enterList1());
    ASSERT_NO_FATAL_FAILURE(pickMenu("Calc"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Test"));
    ASSERT_NO_FATAL_FAILURE(nextToArguments());
    ASSERT_NO_FATAL_FAILURE(fill(1, "2"));
    ASSERT_NO_FATAL_FAILURE(fill(2, "1"));
    ASSERT_NO_FATAL_FAILURE(nextToResults());
    ASSERT_NO_FATAL_FAILURE(graphButton());
    EXPECT_TRUE(shows({{-1.5, true}, {0, false}, {1.5, true}})) << "not equal";
    EXPECT_TRUE(bottomRightReads("0.3173105"));

    // Back, "<" chosen, Next >>: the graph shown follows at once, and the
    // graph button draws the same again.
    tapWizard(StatWizardPanel::kBackId, "<< Back");
    ASSERT_NO_FATAL_FAILURE(chooseIn([] { return argumentCombo(0); }, 1));
    ASSERT_NO_FATAL_FAILURE(nextToResults());
    EXPECT_TRUE(shows({{-1.5, true}, {0, true}, {1.5, false}})) << "less than, after Next";
    EXPECT_TRUE(bottomRightReads("0.8413447"));
    ASSERT_NO_FATAL_FAILURE(graphButton());
    EXPECT_TRUE(shows({{-1.5, true}, {0, true}, {1.5, false}})) << "less than";

    // The normal CD from -1 to 1, then Zoom In.
    tapWizard(StatWizardPanel::kBackId, "<< Back");
    tapWizard(StatWizardPanel::kBackId, "<< Back");
    ASSERT_NO_FATAL_FAILURE(chooseIn([] { return startCombo(true); }, 2));
    ASSERT_NO_FATAL_FAILURE(chooseIn([] { return startCombo(false); }, 1));
    ASSERT_NO_FATAL_FAILURE(nextToArguments());
    ASSERT_NO_FATAL_FAILURE(fill(0, "-1"));
    ASSERT_NO_FATAL_FAILURE(fill(1, "1"));
    ASSERT_NO_FATAL_FAILURE(nextToResults());
    ASSERT_NO_FATAL_FAILURE(graphButton());
    EXPECT_TRUE(shows({{-1.5, false}, {0, true}, {1.5, false}})) << "normal CD";
    ASSERT_NO_FATAL_FAILURE(pickMenu("Zoom"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Zoom In"));
    EXPECT_TRUE(shows({{-1.5, false}, {0, true}, {1.5, false}})) << "normal CD zoomed in";

    // Back to the Z test: its graph follows Next >> with its tails, and
    // the CD's p over the plot has gone.
    tapWizard(StatWizardPanel::kBackId, "<< Back");
    tapWizard(StatWizardPanel::kBackId, "<< Back");
    ASSERT_NO_FATAL_FAILURE(chooseIn([] { return startCombo(true); }, 0));
    ASSERT_NO_FATAL_FAILURE(nextToArguments());
    ASSERT_NO_FATAL_FAILURE(fill(1, "2"));
    ASSERT_NO_FATAL_FAILURE(fill(2, "1"));
    ASSERT_NO_FATAL_FAILURE(nextToResults());
    EXPECT_TRUE(shows({{-1.5, true}, {0, false}, {1.5, true}})) << "not equal again";
    KitRect plot;
    ASSERT_TRUE(Ask([&] {
        auto* graph = FindThing<GraphWindow>();
        if (graph) plot = graph->fullRect;
        return graph != nullptr;
    }));
    EXPECT_FALSE(LcdShowsText(lcd(), plot, "0.6826895", KitTextThing::GetDefaultFont(24)));
}

// The wizard's Next and Back buttons in each language, in the fixed
// window: each shows its whole text, the ">>" and "<<" with it, inside the
// screen ("Siguiente >>" and "Seuraava >>" ran past their buttons' edges).
class WizardLanguages : public StatisticsWizardApplication, public ::testing::WithParamInterface<int> {
protected:
    struct Button {
        std::string text;
        KitRect rect;
        KitFont* font = nullptr;
    };
    static Button ReadButton(unsigned short id) {
        Button b;
        Ask([&] {
            auto* wizard = FindThing<StatWizardPanel>();
            auto* t = wizard ? dynamic_cast<KitTextButton*>(wizard->Find(id, 1)) : nullptr;
            if (!t || !t->IsVisible() || !t->GetText()) return false;
            b = {t->GetText(), t->fullRect, t->GetFont()};
            return true;
        });
        return b;
    }
};

TEST_P(WizardLanguages, NextAndBackShowTheirWholeTexts) {
    {
        QuandrelSettingsInt chosen("Settings2", "App", "Language", 1, false);
        chosen = GetParam();
    }
    ASSERT_NO_FATAL_FAILURE(openListEditor());
    ASSERT_NO_FATAL_FAILURE(pickMenu(GetLangText(116)));
    ASSERT_NO_FATAL_FAILURE(pickMenu(GetLangText(1991)));
    ASSERT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && Ask([] {
                   auto* wizard = FindThing<StatWizardPanel>();
                   return wizard && wizard->Step() == 1;
               });
    }));
    Button next = ReadButton(StatWizardPanel::kNextId);
    EXPECT_EQ(next.text, GetLangText(2083));
    EXPECT_NE(next.text.find(">>"), std::string::npos) << next.text;
    QImage screen = lcd();
    EXPECT_LE(next.rect.right, screen.width() - 1);
    EXPECT_TRUE(LcdShowsText(screen, next.rect, next.text.c_str(), next.font)) << next.text;
    ASSERT_NO_FATAL_FAILURE(nextToArguments());
    const Button back = ReadButton(StatWizardPanel::kBackId);
    next = ReadButton(StatWizardPanel::kNextId);
    EXPECT_EQ(back.text, GetLangText(1990));
    EXPECT_NE(back.text.find("<<"), std::string::npos) << back.text;
    screen = lcd();
    for (const Button& b : {back, next}) {
        EXPECT_GE(b.rect.left, 0);
        EXPECT_LE(b.rect.right, screen.width() - 1);
        EXPECT_TRUE(LcdShowsText(screen, b.rect, b.text.c_str(), b.font)) << b.text;
    }
    EXPECT_LT(back.rect.right, next.rect.left);
}

// The system's language numbers: 0 German, 1 English, 2 Spanish, 3 French,
// 4 Finnish.
std::string LanguageName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"German", "English", "Spanish", "French", "Finnish"};
    return names[info.param];
}
INSTANTIATE_TEST_SUITE_P(Languages, WizardLanguages, ::testing::Values(1, 0, 2, 3, 4), LanguageName);

} // namespace statistics_wizard_application_test
