// The calculation pages in the running window: worked answers, the page
// messages that refuse a solve (shown in the opened Help tab, nothing
// stored), the cash list import, the date ranges, the settings in the
// Format tab and the status bar, and the history kept across a close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FinancialValues.h"
#include "FinancialWindowFixture.h"
#include "apps/financial/FinancialBreakEvenPages.h"
#include "apps/financial/FinancialCalculationPages.h"
#include "apps/financial/FinancialCashFlowTabPage.h"
#include "apps/financial/ListSelectionDialog.h"
#include "apps/financial/QDListSelection.h"
#include "support/TextFit.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDMCSFiles.h"

namespace {

using fintest::FinancialWindowTest;
using namespace finfield;

struct Refusal {
    const char* what;
    int page;
    std::vector<std::pair<int, const char*>> fields;
    std::vector<std::pair<int, int>> flags;
    int target;
    int message;
};

// Guards the page messages: each refused solve shows its message with the
// Help tab open and leaves the target as it was.
TEST_F(FinancialWindowTest, RefusedSolvesReportTheirMessage) {
    const Refusal cases[] = {
        {"I% at -100", 1, {{finfield::N, "10"}, {IPercent, "-100"}, {PV, "-1"}, {PMT, "0"}}, {}, FV, 2142},
        {"one sign", 1, {{finfield::N, "10"}, {PV, "100"}, {PMT, "10"}, {FV, "5"}}, {}, IPercent, 2143},
        {"no periods", 1, {{finfield::N, "0"}, {PV, "-100"}, {PMT, "0"}, {FV, "200"}}, {}, IPercent, 2144},
        {"payments reversed", 3,
         {{PM1, "5"}, {PM2, "3"}, {IPercent, "5"}, {PV, "1000"}, {PMT, "-100"}}, {}, BAL, 2117},
        {"360-day year", 6, {{27, "1"}, {28, "2"}, {29, "2020"}, {Days, "30"}}, {{1, 1}}, D2FromD1, 2136},
        {"N over 255", 7, {{finfield::N, "300"}, {PV, "1000"}, {FV, "0"}, {J, "1"}, {YR1, "12"}}, {}, SL, 2149},
        {"j past N + 1", 7, {{finfield::N, "5"}, {PV, "1000"}, {FV, "0"}, {J, "7"}, {YR1, "6"}}, {}, SL, 2150},
        {"j past N", 7, {{finfield::N, "5"}, {PV, "1000"}, {FV, "0"}, {J, "6"}, {YR1, "12"}}, {}, SYD, 2155},
        {"negative value", 7, {{finfield::N, "5"}, {PV, "-1"}, {FV, "0"}, {J, "1"}, {YR1, "12"}}, {}, SL, 2278},
        {"zero margin", 9,
         {{UnitPrice, "5"}, {VCU, "5"}, {FC, "1000"}, {PRF, "0"}}, {}, QBE, FinancialPage::kCalculationError},
        {"margin without sales", 10, {{SAL, "0"}, {SafetySBE, "1500"}}, {}, MOS, FinancialPage::kCalculationError},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        OpenPage(c.page);
        for (const auto& [flag, value] : c.flags) Page()->SetFlag(flag, value);
        for (const auto& [field, text] : c.fields) Fill({{field, text}});
        if (Edit(c.target)) Type(c.target, "7");
        window->SetHelpMessage(0, false);
        window->Notebook()->ForceClosed(0);
        Solve(c.target);
        EXPECT_EQ(Help(), Lang(c.message));
        EXPECT_TRUE(NotebookOpen());
        if (Edit(c.target)) {
            EXPECT_EQ(Text(c.target), "7");
            const obcd* kept = Page()->GetUncheckedValue(c.target);
            EXPECT_TRUE(kept && fintest::Ten(*kept) == "7");
        }
    }
    // The same inputs one step inside the limits compute.
    OpenPage(3);
    Fill({{PM1, "3"}, {PM2, "3"}, {IPercent, "12"}, {PV, "1000"}, {PMT, "-100"}, {PY, "12"}, {CY, "12"}});
    Solve(INT);
    EXPECT_NE(Page()->GetUncheckedValue(INT), nullptr) << Help();
}

struct Worked {
    int page;
    std::vector<std::pair<int, const char*>> fields;
    int target;
    const char* answer;
};

// Guards the argument order of each page's engine call: worked answers of
// simple interest, interest conversion, cost/sell/margin and the bond
// yield, each solved back where the page allows.
TEST_F(FinancialWindowTest, PagesHandTheirFieldsToTheEngineInOrder) {
    const Worked cases[] = {
        {0, {{Days, "365"}, {IPercent, "10"}, {PV, "1000"}}, SI, "-100"},
        {0, {{Days, "365"}, {IPercent, "10"}, {PV, "1000"}}, SFV, "-1100"},
        {4, {{finfield::N, "4"}, {APR, "8"}}, EFF, "8.243216"},
        {4, {{finfield::N, "4"}, {EFF, "8.243216"}}, APR, "8"},
        {5, {{Cost, "80"}, {Sell, "100"}}, Margin, "20"},
        {5, {{Cost, "80"}, {Margin, "20"}}, Sell, "100"},
        {5, {{Sell, "100"}, {Margin, "20"}}, Cost, "80"},
        {8, {{finfield::N, "10"}, {RDV, "100"}, {CPN, "5"}, {PRC, "-100"}}, YLD, "5"},
        {8, {{finfield::N, "10"}, {RDV, "100"}, {CPN, "5"}, {YLD, "5"}}, PRC, "-100"},
    };
    for (const Worked& c : cases) {
        SCOPED_TRACE(c.answer);
        OpenPage(c.page);
        for (const auto& [field, text] : c.fields) Fill({{field, text}});
        Solve(c.target);
        EXPECT_EQ(Text(c.target), c.answer) << Help();
    }
}

// Guards the cost-volume-profit answers on their pages, in both modes of
// the break-even page.
TEST_F(FinancialWindowTest, BreakEvenFamilyAnswers) {
    OpenPage(9);
    Fill({{UnitPrice, "15"}, {VCU, "5"}, {FC, "1000"}, {PRF, "0"}});
    Solve(QBE);
    EXPECT_EQ(Text(QBE), "100");
    Fill({{UnitPrice, ""}});
    Solve(UnitPrice);
    EXPECT_EQ(Text(UnitPrice), "15");
    // Break-even as a sales amount: SBE is then the quantity asked for. The
    // new setting empties the answers worked out with the old (the price).
    Page()->SetFlag(6, 1);
    EXPECT_EQ(Text(UnitPrice), "");
    Fill({{UnitPrice, "15"}, {SBE, ""}});
    Solve(SBE);
    EXPECT_EQ(Text(SBE), "1500");
    Fill({{RPercent, ""}});
    Solve(RPercent);
    EXPECT_EQ(Text(RPercent), "0");

    OpenPage(10);
    Fill({{SAL, "2000"}, {SafetySBE, "1500"}});
    Solve(MOS);
    EXPECT_EQ(Text(MOS), "0.25");
    OpenPage(11);
    Fill({{SAL, "2000"}, {VC, "1000"}, {FC, "500"}});
    Solve(DOL);
    EXPECT_EQ(Text(DOL), "2");
    OpenPage(14);
    Fill({{SAL, "60"}, {UnitPrice, "15"}, {VC, "20"}, {VCU, "5"}});
    Solve(QtyMade);
    EXPECT_EQ(Text(QtyMade), "4");
    EXPECT_EQ(Text(QtySold), "") << "the manufacturing group alone";
}

// Guards the copy of shared fields to a new page: with flag 8 on, FC goes
// from the break-even page to operating leverage; break-even sales (51) is
// not the margin page's SBE (54).
TEST_F(FinancialWindowTest, SharedFieldsFollowANewPageWhenAsked) {
    // As the financial set-up dialog does it.
    auto setCopy = [&](int on) {
        SetFinSETUP_FLAG(8, on);
        KitMessage changed(3841, window, nullptr, 1950);
        kit->queue->Push(&changed);
        Flush();
    };
    setCopy(1);
    OpenPage(9);
    Type(FC, "1000");
    Type(SBE, "1500");
    OpenPage(11);
    EXPECT_EQ(Text(FC), "1000");
    OpenPage(10);
    EXPECT_EQ(Text(SafetySBE), "");
    setCopy(0);
    OpenPage(11);
    EXPECT_EQ(Text(FC), "");
}

// Guards the cash list: the list dialog's OK imports the chosen list's
// first 80 elements; a list holding a string is refused with 2156 and the
// old list stays; IRR needs flows of both signs and shows no rate at or
// below -50.
TEST_F(FinancialWindowTest, CashFlowsComeFromAList) {
    MakeRealList("flows", 100, -1000);
    OpenPage(2);
    auto* page = dynamic_cast<FinancialCashFlowTabPage*>(Page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(std::string(page->ButtonText()), "<empty>");
    fintest::IdleSteps() = {[&] {
        auto* dialog = dynamic_cast<ListSelectionDialog*>(kit->pm->first);
        ASSERT_NE(dialog, nullptr);
        QDListSelection* list = dialog->Selection();
        for (KitThing* t = list->first; t; t = t->next)
            if (auto* p = dynamic_cast<ListPrompt*>(t); p && std::string(p->name.Text()) == "flows")
                list->KitList::SetSelected(t);
        AnswerModal(1002)();
    }};
    Command(FinancialCashFlowTabPage::kListButton, Page());
    EXPECT_EQ(std::string(page->ButtonText()), "80 entries");
    EXPECT_EQ(Page()->GetValueCount(Cash), 80);

    char f[9] = "main", n[9] = "mixed";
    ASSERT_EQ(ClibCreateList(f, n, 12, 2, MCS_TYPE_REAL), 0);
    const char text[12] = "abc";
    ASSERT_EQ(ClibSetListData(f, n, 4, 1, MCS_TYPE_STRING, text), 0);
    page->ImportList("main", "mixed");
    EXPECT_EQ(Help(), Lang(2156));
    EXPECT_TRUE(NotebookOpen());
    EXPECT_EQ(Page()->GetValueCount(Cash), 80);

    const obcd one[1] = {bcdtest::X("-100")};
    Page()->SetValue(Cash, one, 1);
    Fill({{IPercent, "5"}});
    Solve(IRR);
    EXPECT_EQ(Help(), Lang(2147));
    const obcd two[2] = {bcdtest::X("-100"), bcdtest::X("1")};
    Page()->SetValue(Cash, two, 2);
    Solve(IRR);
    EXPECT_EQ(Help(), Lang(FinancialPage::kCalculationError));
    EXPECT_EQ(Text(IRR), "");
    Solve(NPV);
    EXPECT_EQ(Text(NPV), "-99.04761905");
}

// Guards the year ranges of the two date pages: 1901 is a year on the day
// count and refused on the bond page, where the dates are not read in
// Term mode.
TEST_F(FinancialWindowTest, DatePagesTakeTheirYears) {
    OpenPage(6);
    Type(29, "1901");
    EXPECT_TRUE(fintest::ErrorTexts().empty());
    EXPECT_NE(Page()->GetUncheckedValue(29), nullptr);
    Fill({{27, "1"}, {28, "1"}, {30, "1"}, {31, "1"}, {32, "1902"}});
    Solve(Days);
    EXPECT_EQ(Text(Days), "365");

    // Day-month-year chosen in the set-up: the edits and the keyboard
    // order follow at once.
    EXPECT_LT(Edit(27)->fullRect.left, Edit(28)->fullRect.left);
    SetFinSETUP_FLAG(7, 1);
    KitMessage changed(3841, window, nullptr, 1950);
    kit->queue->Push(&changed);
    Flush();
    EXPECT_LT(Edit(28)->fullRect.left, Edit(27)->fullRect.left);
    EXPECT_LT(Edit(27)->fullRect.left, Edit(29)->fullRect.left);
    EXPECT_EQ(Page()->GetFieldInfo()->key, 28);
    Page()->MoveToNextField(28);
    EXPECT_EQ(kit->pm->inputThing, Edit(27));

    OpenPage(8);
    EXPECT_LT(Edit(28)->fullRect.left, Edit(27)->fullRect.left) << "laid out day first";
    Type(29, "1901");
    EXPECT_EQ(fintest::ErrorTexts().size(), 1u);
    EXPECT_EQ(Help(), Lang(1885));
    EXPECT_EQ(Page()->GetUncheckedValue(29), nullptr);
    Fill({{29, ""}, {finfield::N, "10"}, {RDV, "100"}, {CPN, "5"}, {YLD, "5"}});
    ASSERT_EQ(Page()->GetFlag(4), 1) << "Term";
    Solve(PRC);
    EXPECT_EQ(Text(PRC), "-100");
}

// Guards the settings: a choice in the Format tab goes to the page, the
// system flags and the status field; a click of a status field changes the
// Format tab's choice; Odd Period goes round its three modes.
TEST_F(FinancialWindowTest, SettingsFollowTheFormatTabAndTheStatusBar) {
    OpenPage(8);
    KitComboBox* frequency = dynamic_cast<FinancialFormatWindow*>(window->FormatWindow()->first)->List(3);
    ASSERT_NE(frequency, nullptr);
    EXPECT_EQ(Status(2), "Annu");
    frequency->KitList::SetSelected(static_cast<short>(1));
    KitMessage chosen(SignalType(frequency->id, 13), frequency->parent, frequency, frequency->id);
    kit->queue->Push(&chosen);
    Flush();
    EXPECT_EQ(Page()->GetFlag(3), 1);
    EXPECT_EQ(GetFinSETUP_FLAG(3), 1);
    EXPECT_EQ(Status(2), "Semi");

    OpenPage(9);
    EXPECT_EQ(Status(1), "PRF");
    KitComboBox* profit = dynamic_cast<FinancialFormatWindow*>(window->FormatWindow()->first)->List(5);
    ASSERT_NE(profit, nullptr);
    EXPECT_EQ(profit->GetSelectedIndex(), 0);
    Command(FinancialModuleWindow::IdStatus + 1);
    EXPECT_EQ(Status(1), "r%");
    EXPECT_EQ(profit->GetSelectedIndex(), 1);
    EXPECT_EQ(GetFinSETUP_FLAG(5), 1);

    OpenPage(1);
    const int first = Page()->GetFlag(2);
    std::vector<int> modes, want;
    for (int k = 1; k <= 3; ++k) {
        Command(FinancialModuleWindow::IdStatus + 1);
        modes.push_back(Page()->GetFlag(2));
        want.push_back((first + k) % 3);
    }
    EXPECT_EQ(modes, want);
    Page()->SetFlag(2, 2);
    Command(FinancialModuleWindow::IdStatus + 1);
    EXPECT_EQ(Page()->GetFlag(2), 0) << "Off goes on to Compound";
    EXPECT_EQ(Status(1), "CI");
}

// Guards the stored history: after a quit and a new start the page, its
// values and its settings are back; the stored variable is kept while the
// window is open.
TEST_F(FinancialWindowTest, HistorySurvivesClosing) {
    OpenPage(4);
    OpenPage(1);
    Fill({{finfield::N, "10"}, {IPercent, "5"}, {PV, "-1000"}, {PMT, "0"}});
    Command(FinancialModuleWindow::IdStatus + 2);
    ASSERT_EQ(Page()->GetFlag(0), 1);
    Solve(FV);
    Reopen();
    EXPECT_EQ(PageType(), 1);
    EXPECT_EQ(HistoryLength(), 2);
    EXPECT_TRUE(BackOn());
    EXPECT_EQ(Text(FV), "1628.894627");
    EXPECT_EQ(Page()->GetFlag(0), 1);
    EXPECT_EQ(Status(2), "Begin");
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(BMCSSearchVariable("system", "finance", &type, &entry, &data, &size), 0);
    EXPECT_NE(BMCSSearchVariable("system", FinancialModuleWindow::kScratchName, &type, &entry, &data, &size), 0);
}

// Guards a stored history naming a page no window has (from a damaged or
// foreign state): that page is dropped and the window shows a real page.
TEST_F(FinancialWindowTest, AStoredPageOfNoKnownTypeIsDropped) {
    Reopen([] {
        FinancialDocument stored;
        stored.AddPageReference(1);
        stored.AddPageReference(40);
        QDWriteMCSFile file("finance", "system", MCS_TYPE_MEM);
        stored.Write(file);
        file.Realize();
        stored.Write(file);
        ASSERT_EQ(file.GetErrorCode(), 0);
    });
    EXPECT_EQ(PageType(), 1);
    EXPECT_EQ(HistoryLength(), 1);
}

} // namespace

namespace {

// Guards the check of fields while another window has the frame (the list
// editor opened beside from the drop-down): a changed set-up validates the
// page's fields all the same, without an error window, and text that does
// not read is never stored.
TEST_F(FinancialWindowTest, FieldsAreCheckedWhileAnotherWindowIsActive) {
    OpenPage(1);
    Type(finfield::N, "12");
    Command(212);
    ASSERT_NE(frame->ActiveWindow(), window) << "the list editor has the frame";
    Fill({{finfield::N, "1+"}, {IPercent, "4"}});
    KitMessage changed(3841, window, nullptr, 1907);
    kit->queue->Push(&changed);
    Flush();
    EXPECT_TRUE(fintest::ErrorTexts().empty());
    const obcd* n = Page()->GetUncheckedValue(finfield::N);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(fintest::Ten(*n), "12");
    const obcd* rate = Page()->GetUncheckedValue(IPercent);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(fintest::Ten(*rate), "4");
}

} // namespace

namespace {

// Every page's texts fit their places in each language by the toolkit's
// widths: the field names, the choices, the buttons, the tabs and the
// status fields.
TEST_F(FinancialWindowTest, PageTextsFitInEachLanguage) {
    std::vector<std::string> faults;
    for (int language = 0; language < 5; ++language) {
        ASSERT_EQ(Qd_SetLangNo(language), 0);
        Reopen();
        for (int type = 0; type < FinancialModuleWindow::kPageCount; ++type) {
            OpenPage(type);
            textfit::CutTexts(frame, std::to_string(language) + " page " + std::to_string(type), faults);
        }
    }
    Qd_SetLangNo(1);
    for (size_t i = 0; i < faults.size() && i < 400; ++i) ADD_FAILURE() << faults[i];
}

} // namespace
