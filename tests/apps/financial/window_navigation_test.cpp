// The financial window as the launcher opens it: the menu page, opening,
// filling and solving a calculation page, what leaving a field checks, and
// the walk through the pages opened.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FinancialWindowFixture.h"
#include "apps/financial/FinancialCalculationMenuPage.h"
#include "apps/financial/FinancialCalculationPages.h"
#include "toolkit/kit/KitTextButton.h"

namespace {

using fintest::FinancialWindowTest;
using namespace finfield;


// Guards the first start: the menu page with its fifteen buttons in page
// order, Back and Forward both unusable, nothing in the status fields.
TEST_F(FinancialWindowTest, StartsOnTheMenuPage) {
    ASSERT_EQ(PageType(), FinancialModuleWindow::kMenuPage);
    // Top to bottom on the page.
    std::map<int, KitTextButton*> column;
    for (KitThing* t = Page()->first; t; t = t->next)
        if (auto* b = dynamic_cast<KitTextButton*>(t)) column[b->fullRect.top] = b;
    std::vector<std::string> texts;
    std::vector<int> ids;
    for (const auto& [top, b] : column) {
        texts.push_back(b->GetText() ? b->GetText() : "");
        ids.push_back(b->id);
    }
    ASSERT_EQ(texts.size(), 15u);
    EXPECT_EQ(texts.front(), "Simple Interest");
    EXPECT_EQ(texts[8], "Bond Calculation");
    EXPECT_EQ(ids[8], 2908);
    EXPECT_EQ(texts.back(), "Quantity Conversion");
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], 2900 + static_cast<int>(i));
    EXPECT_FALSE(BackOn());
    EXPECT_FALSE(ForwardOn());
    // A click of the Solve field does nothing here.
    Command(FinancialModuleWindow::IdStatus);
    EXPECT_EQ(PageType(), FinancialModuleWindow::kMenuPage);
    EXPECT_EQ(Help(), "");
}

// The menu page as the user sees it: every button's face is white around
// its dark title. A black face once showed grey titles on black.
TEST_F(FinancialWindowTest, MenuPageButtonsReadDarkOnWhite) {
    ASSERT_EQ(PageType(), FinancialModuleWindow::kMenuPage);
    kit->Begin();
    window->Draw();
    kit->End();
    int buttons = 0;
    for (KitThing* t = Page()->first; t; t = t->next) {
        auto* b = dynamic_cast<KitTextButton*>(t);
        if (!b || b->fullRect.bottom > kit->screen->screenRect.bottom) continue;
        ++buttons;
        const KitRect& r = b->fullRect;
        const int middle = (r.top + r.bottom) / 2;
        EXPECT_EQ(kit->At(r.right - 2, middle), 0xFFFF) << b->GetText();
        int dark = 0;
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x)
                dark += kit->At(x, y) != 0xFFFF;
        EXPECT_GT(dark, 20) << b->GetText() << ": the title is drawn";
        EXPECT_LT(dark, (r.right - r.left + 1) * (r.bottom - r.top + 1) / 3) << b->GetText();
    }
    EXPECT_GT(buttons, 10);
}

// Guards the worked example: FV from N, I%, PV and PMT with P/Y and C/Y
// left empty, which then read 1; the same answer by "=" in the FV edit, and
// "=" in a plain edit is typed as any key.
TEST_F(FinancialWindowTest, CompoundInterestSolvesFutureValue) {
    Command(FinancialCalculationMenuPage::kButtonBase + 1, Page());
    ASSERT_EQ(PageType(), 1);
    std::string title;
    for (KitThing* t = Page()->first; t; t = t->next)
        if (auto* p = dynamic_cast<KitPrompt*>(t); p && p->fullRect.top == Page()->clientRect.top + 10)
            title = p->GetText() ? p->GetText() : "";
    EXPECT_EQ(title, "Compound Interest");
    EXPECT_FALSE(BackOn()) << "the menu page gives way to the first page";
    EXPECT_EQ(HistoryLength(), 1);
    Fill({{finfield::N, "10"}, {IPercent, "5"}, {PV, "-1000"}, {PMT, "0"}, {PY, ""}, {CY, ""}});
    Solve(FV);
    EXPECT_EQ(Text(FV), "1628.894627");
    EXPECT_EQ(Text(PY), "1");
    EXPECT_EQ(Text(CY), "1");
    EXPECT_EQ(kit->pm->inputThing, Edit(FV)) << "the answer takes the focus";
    EXPECT_EQ(Help(), Lang(2202)) << "the field's help follows the focus";

    Fill({{FV, ""}});
    PressEquals(FV);
    EXPECT_EQ(Text(FV), "1628.894627");
    PressEquals(PY);
    EXPECT_NE(Text(PY).find('='), std::string::npos) << "P/Y has a plain edit, where = is typed";
    EXPECT_EQ(Text(FV), "1628.894627");

    // PV back from the answer.
    Fill({{PV, ""}, {PY, "1"}});
    Solve(PV);
    EXPECT_EQ(Text(PV), "-1000");
}

// Guards what leaving a field checks: text that does not read as a number
// stays, selected, with 1885 in the opened Help tab and nothing stored;
// an empty field clears its value; a solve with a required field empty
// reports 1886.
TEST_F(FinancialWindowTest, LeavingAndSolvingCheckTheFields) {
    OpenPage(1);
    Type(finfield::N, "12");
    ASSERT_NE(Page()->GetUncheckedValue(finfield::N), nullptr);
    Type(IPercent, "5+");
    EXPECT_EQ(fintest::ErrorTexts().size(), 1u) << "the edit reports its own error";
    EXPECT_EQ(Help(), Lang(1885));
    EXPECT_TRUE(NotebookOpen());
    EXPECT_EQ(Text(IPercent), "5+");
    EXPECT_TRUE(Edit(IPercent)->HasSelection());
    EXPECT_EQ(Page()->GetUncheckedValue(IPercent), nullptr);

    Type(finfield::N, "");
    EXPECT_EQ(Page()->GetUncheckedValue(finfield::N), nullptr);
    Fill({{IPercent, "5"}, {PV, "-1000"}, {PMT, "0"}});
    Solve(FV);
    EXPECT_EQ(Help(), Lang(1886));
    EXPECT_EQ(Text(FV), "");
    EXPECT_EQ(Page()->GetUncheckedValue(FV), nullptr);
}

// Guards the history: three pages, Back twice, and a new page drops the
// two ahead so Forward is off; Delete Page on the only page goes back to
// the menu page with the notebook closed; Clear All asks and, on OK,
// leaves a single menu page. Back and Forward are tapped on the toolbar
// (shown usable, they once took no tap).
TEST_F(FinancialWindowTest, BackForwardAndTheHistoryCommands) {
    OpenPage(0);
    OpenPage(4);
    OpenPage(5);
    EXPECT_EQ(HistoryLength(), 3);
    EXPECT_TRUE(BackOn());
    EXPECT_FALSE(ForwardOn());
    Tap(window->ForwardButton());
    EXPECT_EQ(PageType(), 5) << "a button shown unusable takes no tap";
    Tap(window->BackButton());
    Tap(window->BackButton());
    EXPECT_EQ(PageType(), 0);
    EXPECT_FALSE(BackOn());
    EXPECT_TRUE(ForwardOn());
    Tap(window->ForwardButton());
    EXPECT_EQ(PageType(), 4);
    OpenPage(9);
    EXPECT_EQ(HistoryLength(), 3);
    EXPECT_EQ(PageType(), 9);
    EXPECT_FALSE(ForwardOn());

    Command(FinancialModuleWindow::IdBack);
    Command(FinancialModuleWindow::IdDeletePage);
    EXPECT_EQ(HistoryLength(), 2);

    fintest::IdleSteps() = {AnswerModal(1003)};
    Command(FinancialModuleWindow::IdClearAll);
    EXPECT_EQ(HistoryLength(), 2) << "Cancel keeps everything";

    fintest::IdleSteps() = {AnswerModal(1002)};
    Command(FinancialModuleWindow::IdClearAll);
    EXPECT_EQ(HistoryLength(), 1);
    EXPECT_EQ(PageType(), FinancialModuleWindow::kMenuPage);
    EXPECT_FALSE(NotebookOpen());

    OpenPage(3);
    SCOPED_TRACE("the only page");
    window->SetHelpMessage(1886, true);
    Command(FinancialModuleWindow::IdDeletePage);
    EXPECT_EQ(PageType(), FinancialModuleWindow::kMenuPage);
    EXPECT_EQ(HistoryLength(), 1);
    EXPECT_FALSE(NotebookOpen());
    EXPECT_EQ(Help(), "");
}

} // namespace

namespace {

// Guards the two ways of emptying: the Delete key empties only the focused
// field and forgets its value (a solve then misses it), Clear Page empties
// every field of the page and its stored values, and the page stays open.
TEST_F(FinancialWindowTest, DeleteKeyAndClearPageEmptyFields) {
    OpenPage(1);
    Fill({{finfield::N, "10"}, {IPercent, "5"}, {PV, "-1000"}, {PMT, "0"}, {PY, "1"}, {CY, "1"}});
    Solve(FV);
    ASSERT_EQ(Text(FV), "1628.894627");

    window->MoveFocusTree(Edit(IPercent));
    Flush();
    KitMessage del(47, window);
    kit->queue->Push(&del);
    Flush();
    EXPECT_EQ(Text(IPercent), "");
    EXPECT_EQ(Page()->GetUncheckedValue(IPercent), nullptr);
    EXPECT_EQ(Text(PV), "-1000") << "other fields stay";
    Fill({{FV, ""}});
    Solve(FV);
    EXPECT_EQ(Help(), Lang(1886)) << "the deleted rate is missing";
    EXPECT_EQ(Text(FV), "");

    Fill({{IPercent, "5"}});
    Solve(FV);
    ASSERT_EQ(Text(FV), "1628.894627");
    Command(FinancialModuleWindow::IdClearPage);
    EXPECT_EQ(PageType(), 1);
    EXPECT_EQ(HistoryLength(), 1);
    for (int field : {static_cast<int>(finfield::N), static_cast<int>(IPercent), static_cast<int>(PV),
                      static_cast<int>(PMT), static_cast<int>(FV)}) {
        EXPECT_EQ(Text(field), "") << field;
        EXPECT_EQ(Page()->GetUncheckedValue(field), nullptr) << field;
    }
}

} // namespace
