// Every set-up command opens its own dialog through the runner the frames
// call, and Cancel ends it with 1003; commands without a dialog here are
// left to the runner that was in place before.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SetupFixture.h"
#include "apps/graph-app/ViewWindowDialog.h"
#include "apps/system/setup/SETup3DMain.h"
#include "apps/system/setup/SETupAdv.h"
#include "apps/system/setup/SETupBFMain.h"
#include "apps/system/setup/SETupCMMain.h"
#include "apps/system/setup/SETupFNMain.h"
#include "apps/system/setup/SETupGFMain.h"
#include "apps/system/setup/SETupGeometry.h"
#include "apps/system/setup/SETupPRMain.h"
#include "apps/system/setup/SetupDialog.h"
#include "apps/system/setup/SetupDialogRunner.h"
#include "support/TextFit.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitNotebook.h"
#include "toolkit/widgets/QDSetupDialogs.h"

namespace {

class SetupRunner : public setuptest::SetupTest {};

template <class Dialog>
bool Is(KitThing* t) {
    return dynamic_cast<Dialog*>(t) != nullptr;
}

TEST_F(SetupRunner, EachCommandOpensItsDialog) {
    struct Case {
        unsigned short command;
        bool (*is)(KitThing*);
    };
    const Case cases[] = {
        {1908, Is<SETupPRMain>}, {1909, Is<SETup3DMain>}, {1910, Is<SETupGFMain>},   {1911, Is<SETupBFMain>},
        {1912, Is<SETupCMMain>}, {1950, Is<SETupFNMain>}, {1952, Is<SETupAdv>}, {1953, Is<SETupGeometry>},
        {1905, Is<ViewWindowDialog_>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        bool opened = false;
        dialogtest::Current() = dialogtest::Script{{[&] {
                                                        // A dialog with a keypad has it above.
                                                        KitThing* top = KitThing::Presentation()->first;
                                                        for (KitThing* t = top; t && !opened; t = t->next)
                                                            if ((opened = c.is(t)))
                                                                top = t;
                                                        dialogtest::Push(KitMessage(SignalType(1003), top,
                                                                                    nullptr, 1003));
                                                    }},
                                                   0};
        SetKitIdleHandler([] {
            dialogtest::Script& s = dialogtest::Current();
            if (s.next >= s.steps.size())
                kittest::failOnIdle();
            s.steps[s.next++]();
        });
        int answer = 0;
        try {
            answer = RunSetupDialog(c.command);
        } catch (...) {
        }
        SetKitIdleHandler(kittest::failOnIdle);
        EXPECT_TRUE(opened);
        EXPECT_EQ(answer, 1003);
    }
    EXPECT_EQ(RunSetupDialogCommand(1904), -1);
}

// Every set-up dialog's texts fit in each language: the labels, switches,
// list entries and buttons, by the toolkit's text widths, inside the dialog.
TEST_F(SetupRunner, EveryDialogsTextsFitInEachLanguage) {
    std::vector<std::string> faults;
    int shown = 0;
    for (int language = 0; language < 5; ++language) {
        ASSERT_EQ(Qd_SetLangNo(language), 0);
        for (unsigned short command : {1908, 1909, 1910, 1911, 1912, 1950, 1952, 1953}) {
            const std::string where = std::to_string(language) + " " + std::to_string(command);
            dialogtest::Current() = dialogtest::Script{{[&] {
                                                            KitThing* d = nullptr;
                                                            for (KitThing* t = KitThing::Presentation()->first; t && !d;
                                                                 t = t->next)
                                                                if (dynamic_cast<SetupDialog*>(t)) d = t;
                                                            if (d) {
                                                                ++shown;
                                                                textfit::CutTexts(d, where, faults);
                                                                textfit::PastTheFrame(d, where, faults);
                                                            }
                                                            dialogtest::Push(KitMessage(SignalType(1003),
                                                                                        d ? d : KitThing::Presentation()->first,
                                                                                        nullptr, 1003));
                                                        }},
                                                       0};
            SetKitIdleHandler([] {
                dialogtest::Script& s = dialogtest::Current();
                if (s.next >= s.steps.size()) kittest::failOnIdle();
                s.steps[s.next++]();
            });
            try {
                RunSetupDialog(command);
            } catch (...) {
            }
            SetKitIdleHandler(kittest::failOnIdle);
        }
    }
    Qd_SetLangNo(1);
    EXPECT_EQ(shown, 5 * 8);
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

TEST_F(SetupRunner, GraphFormatSidewaysPutsTheSwitchesOnTheirOwnTab) {
    QD_SetDisplayOrientation(1, 0);
    Flags({{13, 0}, {14, 1}});
    auto* d = new SETupGFMain();
    auto* book = dynamic_cast<KitNotebook*>(d->Find(SETupGFMain::NotebookId, 1));
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->pageCount, 4);
    EXPECT_EQ(d->CheckBox(3)->parent, d->Page(1));  // Basic2
    EXPECT_EQ(d->Box(SETupGFMain::AxesId)->parent, d->Page(0));
    Check(d->CheckBox(3), true);
    EXPECT_EQ(dialogtest::RunModal(d, {dialogtest::Click(d, 1023)}), 1023);
    delete d;
    EXPECT_EQ(GetGSETUP_FLAG(13), 1);
    EXPECT_EQ(GetGSETUP_FLAG(14), 1);
}

} // namespace
