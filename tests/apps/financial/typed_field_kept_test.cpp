// What the user typed into a field and never entered: it is kept when the
// field loses the focus (a tap on another field, the cursor keys) and when
// the application goes (to the launcher, or the calculator quits), and a
// text that does not read as a number is refused as on leaving by the keys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "FinancialValues.h"
#include "FinancialWindowFixture.h"
#include "apps/financial/FinancialCalculationMenuPage.h"
#include "apps/financial/FinancialCalculationPages.h"
#include "support/ScreenText.h"
#include "toolkit/kit/KitEditTestSupport.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDInputSimulation.h"
#include "toolkit/widgets/QDRolloverButton.h"

namespace {

using fintest::FinancialWindowTest;
using namespace finfield;

class TypedFieldTest : public FinancialWindowTest {
protected:
    // The keys of a text, and one key, as the host delivers them.
    void Keys(const char* text) {
        for (const char* c = text; *c; ++c) {
            KitMessage key(MsgKeyDown);
            key.SetKeyMessage(0, static_cast<unsigned char>(*c));
            kit->queue->Push(&key);
        }
        Flush();
    }
    void Key(unsigned short code) {
        KitMessage key(MsgKeyDown);
        key.SetKeyMessage(0, code);
        kit->queue->Push(&key);
        Flush();
    }
    // Simple Interest, from its button on the menu page.
    void OpenSimpleInterest() {
        ASSERT_EQ(PageType(), FinancialModuleWindow::kMenuPage);
        Tap(Page()->Find(FinancialCalculationMenuPage::kButtonBase + 0, 1));
        ASSERT_EQ(PageType(), 0);
    }
    // Back to the launcher as the shell does it (a quit in the queue), and
    // the application started again from its icon.
    void LeaveAndOpenAgain() {
        KitMessage quit(MsgQuit);
        kit->queue->Push(&quit);
        Flush();
        kit.reset();
        ChooseApplication(0);
        kit = std::make_unique<kittest::Toolkit>();
        Open();
    }
    std::string Stored(int field) {
        const obcd* v = Page()->GetUncheckedValue(field);
        return v ? fintest::Ten(*v) : "<none>";
    }
    kitedit::CursorReset cursorReset;
};

// Guards the typed values of the fields left by taps: each is stored when
// the next field is tapped, the last one when the application goes to the
// launcher, and all three are shown when it opens again.
TEST_F(TypedFieldTest, TypedValuesOutliveTapsAndLeaving) {
    OpenSimpleInterest();
    Tap(Edit(finfield::Days));
    Keys("100");
    Tap(Edit(IPercent));
    EXPECT_EQ(Stored(finfield::Days), "100") << "the tap away stores it";
    Keys("5");
    Tap(Edit(PV));
    Keys("1000");
    EXPECT_EQ(Stored(PV), "<none>") << "nothing stores it while it has the focus";
    LeaveAndOpenAgain();
    ASSERT_EQ(PageType(), 0);
    EXPECT_EQ(Text(finfield::Days), "100");
    EXPECT_EQ(Text(IPercent), "5");
    EXPECT_EQ(Text(PV), "1000");
    EXPECT_EQ(Stored(PV), "1000");
    EXPECT_TRUE(fintest::ErrorTexts().empty());
    kit->Begin();
    window->Draw();
    kit->End();
    for (const auto& [field, text] : {std::pair{finfield::Days, "100"}, {IPercent, "5"}, {PV, "1000"}}) {
        QDOBCDEdit* e = Edit(field);
        EXPECT_TRUE(screentext::Shows(*kit->screen, e->fullRect, text, e->GetFont(), kit->pm->inputThing == e))
            << text;
    }
}

// Guards the cursor keys: down and up leave a field with its typed value
// stored, as EXE does, and move to the next or previous field.
TEST_F(TypedFieldTest, CursorKeysStoreWhatWasTyped) {
    OpenSimpleInterest();
    Tap(Edit(finfield::Days));
    Keys("30");
    Key(607);
    EXPECT_EQ(kit->pm->inputThing, Edit(IPercent));
    Keys("4");
    Key(606);
    EXPECT_EQ(kit->pm->inputThing, Edit(finfield::Days));
    EXPECT_EQ(Stored(finfield::Days), "30");
    EXPECT_EQ(Stored(IPercent), "4");
}

// Guards text that does not read as a number: a tap away reports it as
// leaving by a key does (the edit's error, the text selected with the
// focus back on it, 1885 in the opened Help tab) and stores nothing; left
// in the field when the application goes, it is dropped without a word
// and the value stored before stays.
TEST_F(TypedFieldTest, TextThatDoesNotReadIsRefused) {
    OpenSimpleInterest();
    Tap(Edit(IPercent));
    Keys("5+");
    Tap(Edit(PV));
    EXPECT_EQ(fintest::ErrorTexts().size(), 1u) << "the edit reports its own error";
    EXPECT_EQ(kit->pm->inputThing, Edit(IPercent));
    EXPECT_TRUE(Edit(IPercent)->HasSelection());
    EXPECT_EQ(Help(), Lang(1885));
    EXPECT_TRUE(NotebookOpen());
    EXPECT_EQ(Stored(IPercent), "<none>");

    Keys("6");
    Tap(Edit(PV));
    EXPECT_EQ(Stored(IPercent), "6") << "the corrected text is taken";
    Tap(Edit(IPercent));
    Keys("*");
    fintest::ErrorTexts().clear();
    LeaveAndOpenAgain();
    EXPECT_TRUE(fintest::ErrorTexts().empty());
    EXPECT_EQ(Text(IPercent), "6");
}

// Guards the digits of a stored answer: left by the cursor keys, or
// focused when the application goes, its field keeps the answer whole
// instead of reading it back from the ten digits shown.
TEST_F(TypedFieldTest, AFocusedAnswerKeepsItsDigits) {
    Tap(Page()->Find(FinancialCalculationMenuPage::kButtonBase + 1, 1));
    ASSERT_EQ(PageType(), 1);
    for (const auto& [field, text] : {std::pair{finfield::N, "10"}, {IPercent, "5"}, {PV, "-1000"}, {PMT, "0"}}) {
        Tap(Edit(field));
        Keys(text);
    }
    Tap(Page()->Find(FinancialPage::kSolveBase + FV, 1));
    ASSERT_EQ(kit->pm->inputThing, Edit(FV));
    ASSERT_EQ(Text(FV), "1628.894627");
    auto digits = [this] {
        const obcd* v = Page()->GetUncheckedValue(FV);
        char text[QD_TEXT_SIZE] = "<none>";
        if (v)
            QD_15digit_OBC(v, text, sizeof text);
        return std::string(text);
    };
    const std::string whole = digits();
    ASSERT_EQ(whole, "1628.89462677744");
    Key(607);
    ASSERT_EQ(kit->pm->inputThing, Edit(PY));
    EXPECT_EQ(digits(), whole);
    Key(606);
    ASSERT_EQ(kit->pm->inputThing, Edit(FV));
    LeaveAndOpenAgain();
    EXPECT_EQ(digits(), whole);
}

// Guards a field left for the list editor the toolbar opens beside: its
// value is kept; text that does not read, left for the other window, stays
// in the field unstored, with no error window over the other application.
TEST_F(TypedFieldTest, LeavingForTheWindowBesideKeepsTheValue) {
    OpenSimpleInterest();
    Tap(Edit(PV));
    Keys("1000");
    QDDropDownButton* modules = nullptr;
    std::function<void(KitThing*)> find = [&](KitThing* in) {
        for (KitThing* t = in ? in->first : nullptr; t && !modules; t = t->next) {
            modules = dynamic_cast<QDDropDownButton*>(t);
            find(t);
        }
    };
    find(window->uiWindow);
    ASSERT_NE(modules, nullptr);
    Tap(modules->iconButton);
    QDModuleWindow* lists = frame->ActiveWindow();
    ASSERT_NE(lists, window) << "the list editor has the frame";
    EXPECT_EQ(Stored(PV), "1000");

    Tap(Edit(IPercent));
    ASSERT_EQ(frame->ActiveWindow(), window);
    Keys("5+");
    Tap(lists);
    ASSERT_EQ(frame->ActiveWindow(), lists);
    EXPECT_TRUE(fintest::ErrorTexts().empty());
    EXPECT_EQ(Text(IPercent), "5+");
    EXPECT_EQ(Stored(IPercent), "<none>");
}

// Guards the pages of the history: a value typed on one page is there when
// the user comes back to it with the toolbar's Back button from a page
// opened from the Calc(1) menu.
TEST_F(TypedFieldTest, AnotherPageKeepsTheTypedValue) {
    OpenSimpleInterest();
    Tap(Edit(PV));
    Keys("250");
    ASSERT_TRUE(ActivateMenuItem(window->menuBar, FinancialModuleWindow::IdOpenPage + 4, 1));
    Flush();
    ASSERT_EQ(PageType(), 4);
    Tap(window->BackButton());
    ASSERT_EQ(PageType(), 0);
    EXPECT_EQ(Text(PV), "250");
    EXPECT_EQ(Stored(PV), "250");
}

} // namespace
