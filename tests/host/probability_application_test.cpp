// The probability application end to end: the whole program offscreen,
// Main started from the launcher, the probability icon picked from Main's
// module menu on its toolbar, a one-die run of 5 trials typed into the
// popup at the desktop's keyboard and confirmed, and the table's "1" to
// "6" read off the LCD.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "apps/statwizard/probability/ProbabilityInputPopup.h"
#include "apps/statwizard/probability/ProbabilityWindow.h"
#include "toolkit/kit/KitTextThing.h"
#include "mathedit/MathFonts.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/widgets/QDButtonGrid.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDKitString.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDRolloverButton.h"

namespace probability_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

constexpr unsigned short kProbabilityModule = 231;

// Main's module menu on the active window's toolbar: with open false the
// centre of its arrow, with open true the centre of the probability cell
// of its palette.
bool ModuleMenuCentre(bool open, KitPoint* centre) {
    bool found = false;
    Parked([&] {
        QDMainFrame* frame = QDWindow::GetMainFrame();
        QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
        KitThing* toolbar = active ? active->uiWindow : nullptr;
        if (!toolbar) return;
        Walk(toolbar->first, [&](KitThing* t) {
            auto* button = dynamic_cast<QDDropDownButton*>(t);
            const int index = button ? button->GetIndex(static_cast<short>(kProbabilityModule)) : -1;
            if (!button || !button->IsVisible() || index < 0) return false;
            KitRect cell;
            if (!open) {
                *centre = Centre(button->arrowButton);
                found = true;
            } else if (button->grid && button->grid->GetButtonRect(static_cast<short>(index), cell)) {
                *centre = Centre(cell);
                found = true;
            }
            return true;
        });
    });
    return found;
}

// The popup's dice trials field or one of its buttons.
bool PopupCentre(unsigned short id, KitPoint* centre) {
    bool found = false;
    Parked([&] {
        auto* popup = FindThing<ProbabilityInputPopup>();
        KitThing* t = popup ? popup->Find(id, 1) : nullptr;
        if (!t || !t->IsVisible()) return;
        *centre = Centre(t);
        found = true;
    });
    return found;
}

std::string TrialsText() {
    std::string text = "?";
    Parked([&] {
        auto* popup = FindThing<ProbabilityInputPopup>();
        if (popup && popup->DiceTrialsField()->GetText()) text = popup->DiceTrialsField()->GetText();
    });
    return text;
}

class ProbabilityApplication : public host_test::OffscreenProgram {
protected:
    // Main, then the probability popup from its module menu.
    void openPopup() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        tap(KitPoint(30, 80));
        ASSERT_TRUE(WaitWithEvents([] {
            bool main = false;
            return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1 &&
                   Parked([&] { main = FindThing<RUNCASModuleWindow>() != nullptr; }) && main;
        }));
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ModuleMenuCentre(false, &at); }));
        tap(at);
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ModuleMenuCentre(true, &at); }));
        tap(at);
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && PopupCentre(ProbabilityInputPopup::kDiceTrialsId, &at);
        }));
    }
    void tapPopup(unsigned short id) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && PopupCentre(id, &at); })) << id;
        tap(at);
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
    }
    struct Label {
        KitRect rect;
        KitFont* font = nullptr;
    };
    // Where the popup's control with that text stands, and its font.
    static Label labelOf(const char* text) {
        Label l;
        Parked([&] {
            auto* popup = FindThing<ProbabilityInputPopup>();
            for (KitThing* t = popup ? popup->first : nullptr; t; t = t->next) {
                auto* shown = dynamic_cast<KitTextThing*>(t);
                if (!shown || !t->IsVisible() || !shown->GetText() || std::string(shown->GetText()) != text) continue;
                l.rect = t->fullRect;
                l.font = shown->GetFont();
            }
        });
        return l;
    }
    bool shows(const Label& l, const char* text) { return l.font && LcdShowsText(lcd(), l.rect, text, l.font); }
    bool popupShows(const char* text) { return shows(labelOf(text), text); }
};

TEST_F(ProbabilityApplication, MainsModuleMenuOpensAOneDieRun) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    tap(KitPoint(30, 80));
    ASSERT_TRUE(WaitWithEvents([] {
        bool main = false;
        return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1 &&
               Parked([&] { main = FindThing<RUNCASModuleWindow>() != nullptr; }) && main;
    }));

    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ModuleMenuCentre(false, &at); }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ModuleMenuCentre(true, &at); }));
    tap(at);

    // The popup opens on one die with 1 trial and 6 faces: the trials
    // field's "1" goes and 5 takes its place.
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && PopupCentre(ProbabilityInputPopup::kDiceTrialsId, &at);
    }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, "\b"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_5, "5"));
    ASSERT_TRUE(WaitWithEvents([] { return TrialsText() == "5"; })) << TrialsText();
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && PopupCentre(1002, &at); }));
    tap(at);

    struct Shown {
        int runs = 0;
        KitRect table;
    } shown;
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && Parked([&] {
                   auto* w = FindThing<ProbabilityWindow>();
                   if (!w || w->HistoryLines().size() < 2) return;
                   shown.runs = w->Runs();
                   shown.table = w->HistoryLines()[1]->fullRect;
               }) && shown.runs == 1;
    }));
    for (const char* outcome : {"1", "2", "3", "4", "5", "6"})
        EXPECT_TRUE(WaitWithEvents([&] {
            return LcdShowsText(lcd(), shown.table, outcome, MathFontOfRole(MathFontRole));
        })) << outcome;
}

// The popup's container set as a user switches to it: the fourth choice
// named, the dice prompts gone from the LCD and the container's prompts,
// and check boxes drawn in their place.
TEST_F(ProbabilityApplication, TheContainerChoiceShowsItsOwnControls) {
    ASSERT_NO_FATAL_FAILURE(openPopup());
    EXPECT_TRUE(WaitWithEvents([&] { return popupShows("Container"); }));
    // (The faces field covers the end of its prompt.)
    const Label faces = labelOf("Number of faces");
    EXPECT_TRUE(WaitWithEvents([&] { return shows(faces, "Number of"); }));
    ASSERT_NO_FATAL_FAILURE(tapPopup(ProbabilityInputPopup::kContainerId));
    for (const char* text : {"Replace", "Yes", "No", "A", "F"})
        EXPECT_TRUE(WaitWithEvents([&] { return popupShows(text); })) << text;
    EXPECT_FALSE(shows(faces, "Number of"));
}

} // namespace probability_application_test
