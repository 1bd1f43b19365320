// The statistics result window beside the spreadsheet and the list editor:
// the result lines of each kind of calculation, the output panel's paste of
// names, values and residuals, the Link box and the spreadsheet's link,
// and the linear regression's form switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statwizard/SWDispStatWindow.h"
#include "tests/support/TextFit.h"
#include "toolkit/kit/KitTextButton.h"
#include "apps/statwizard/SWLabeledThing.h"
#include "apps/statwizard/SWWindowLookup.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "tests/apps/statistics/ListEditorFixture.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/QDKitString.h"

namespace {

using listeditortest::ListEditorWindowTest;
using W = SWDispStatWindow;

class ResultWindowTest : public ListEditorWindowTest {
protected:
    void SetUp() override {
        ListEditorWindowTest::SetUp();
        savedForm = GetGSETUP_FLAG(GSETUP_LINREG_FORM);
        SetGSETUP_FLAG(GSETUP_LINREG_FORM, 0);
        Numbers(1, 5);
        MakeList(statlisttest::ListName(2), {"2", "4", "5", "4", "5"});
        statlisttest::Shown().clear();
    }
    void TearDown() override {
        SetGSETUP_FLAG(GSETUP_LINREG_FORM, savedForm);
        ListEditorWindowTest::TearDown();
    }
    void OpenSheet() {
        ReplaceModuleWindow(228, nullptr, 1, false);
        Deliver();
        sheet = dynamic_cast<SpreadSheetModuleWindow*>(GetSpreadsheetIfExists(true));
        ASSERT_NE(sheet, nullptr);
        // The sheet runs the calculations: the result window comes beside it.
        if (frame->ActiveWindow() != sheet) frame->SwapActiveWindows();
    }
    // The results of a program line, shown in a new result window.
    W* Show(const std::string& line, int code) {
        EXPECT_EQ(RunLine(line), 0) << line;
        // The sheet runs each calculation afresh from its own window.
        if (sheet && frame->ActiveWindow() != sheet && frame->OtherWindow(frame->ActiveWindow()) == sheet)
            frame->SwapActiveWindows();
        StatCalculation calc;
        EXPECT_EQ(calc.GetSystemMeomory(), 0);
        W* w = ShowStatResultWindow(&calc, code);
        Deliver();
        return w;
    }
    void Signal(KitThing* to, unsigned short id, unsigned short n) {
        KitMessage m(SignalType(id, n), to, nullptr, id);
        kit->queue->Push(&m);
        Deliver();
    }
    // The texts of the result list's rows and lines, top to bottom.
    static std::vector<std::string> Texts(W* w) {
        std::vector<std::pair<int, std::string>> found;
        for (KitThing* c = w->ResultList()->first; c; c = c->next) {
            auto* text = dynamic_cast<KitTextThing*>(c);
            if (!text || !text->GetText() || !*text->GetText() || std::string(text->GetText()).find_first_not_of(' ') == std::string::npos)
                continue;
            found.push_back({c->fullRect.top * 1000 + c->fullRect.left, text->GetText()});
        }
        std::sort(found.begin(), found.end());
        std::vector<std::string> out;
        for (auto& f : found) out.push_back(f.second);
        return out;
    }
    static int Count(W* w, unsigned short id) {
        int n = 0;
        for (KitThing* c = w->ResultList()->first; c; c = c->next)
            if (c->id == id && dynamic_cast<KitComboBox*>(c)) ++n;
        return n;
    }
    std::string Cell(const char* name) {
        const int row = std::atoi(name + 1), col = name[0] - 'A' + 1;
        SheetDataCell* c = sheet->Document()->GetDataCell(row, col);
        QDString text;
        if (c) c->GetEditString(text);
        return text.Text() ? text.Text() : "";
    }

    SpreadSheetModuleWindow* sheet = nullptr;
    int savedForm = 0;
};

TEST_F(ResultWindowTest, EachKindShowsItsLinesAndOnlyTheControlsThatApply) {
    OpenSheet();
    struct Case {
        const char* line;
        const char* firstName;
        bool link;
        bool residuals;
    };
    const Case cases[] = {
        {"OneVariable list1,1", "n", true, false},
        {"LinearReg list1,list2", "a", true, true},
        {"OneSampleZTest \"\xEE\x11\",0,1,list1,1", "z", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        W* w = Show(c.line, W::kPanelCode);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->ModuleType(), W::kModuleType);
        EXPECT_EQ(frame->OtherWindow(w), sheet);
        const std::vector<std::string> texts = Texts(w);
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.firstName), texts.end());
        EXPECT_EQ(w->LinkBox()->parent == w, c.link);
        EXPECT_EQ(w->ResidualsBox()->parent != nullptr, c.residuals);
        EXPECT_EQ(w->ResidualsField()->shown, c.residuals);
        frame->CloseWindow(w);
        Deliver();
    }
    // The plain window has neither panel nor buttons.
    W* plain = Show("OneVariable list1,1", W::kPlainCode);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->HasPanel());
    EXPECT_EQ(plain->OutputButton(), nullptr);
}

// The result window's texts fit in each language: the results' names and
// descriptions, the buttons, and the output panel Output >> opens.
TEST_F(ResultWindowTest, TextsFitInEachLanguage) {
    OpenSheet();
    std::vector<std::string> faults;
    for (int language = 0; language < 5; ++language) {
        ASSERT_EQ(Qd_SetLangNo(language), 0);
        for (const char* line : {"LinearReg list1,list2", "OneSampleZTest \"\xEE\x11\",0,1,list1,1"}) {
            const std::string where = std::to_string(language) + " " + line;
            W* w = Show(line, W::kPanelCode);
            ASSERT_NE(w, nullptr);
            textfit::CutTexts(w, where, faults);
            if (w->OutputButton() && w->OutputButton()->parent == w) {
                Signal(w, W::kOutputId, 8);
                textfit::CutTexts(w, where + " output", faults);
            }
            frame->CloseWindow(w);
            Deliver();
        }
    }
    Qd_SetLangNo(1);
    for (size_t i = 0; i < faults.size() && i < 200; ++i) ADD_FAILURE() << faults[i];
}

TEST_F(ResultWindowTest, PasteWritesNamesValuesAndResidualsIntoTheChosenColumns) {
    OpenSheet();
    W* w = Show("LinearReg list1,list2", W::kPanelCode);
    ASSERT_NE(w, nullptr);
    MakeList("\xE4\x63", {"-0.8", "0.6", "1", "-0.6", "-0.2"});
    EXPECT_STREQ(w->LabelsField()->GetText(), "A1");
    EXPECT_STREQ(w->ResultsField()->GetText(), "B1");
    EXPECT_STREQ(w->ResidualsField()->GetText(), "C1");
    Signal(w, W::kOutputId, 8);
    EXPECT_TRUE(w->PanelShown());
    Signal(w->OutputPanel(), W::kResidualsCheckId, 9);
    Signal(w->OutputPanel(), W::kPasteId, 8);
    // y = 0.6x + 2.2: a, b, r², r, MSe.
    EXPECT_EQ(Cell("A1"), "a");
    EXPECT_EQ(Cell("B1"), "0.6");
    EXPECT_EQ(Cell("A2"), "b");
    EXPECT_EQ(Cell("B2"), "2.2");
    EXPECT_EQ(Cell("C1"), "-0.8");
    EXPECT_EQ(Cell("C5"), "-0.2");
    EXPECT_EQ(Cell("C6"), "");
    EXPECT_EQ(std::string(w->Builder()->names.Text()).substr(0, 8), "\"a\",\"b\",");
    // Nothing chosen: "No Item(s) Checked".
    for (unsigned short id : {W::kLabelsCheckId, W::kResultsCheckId, W::kResidualsCheckId})
        Signal(w->OutputPanel(), id, 10);
    Signal(w->OutputPanel(), W::kPasteId, 8);
    ASSERT_EQ(statlisttest::Shown().size(), 1u);
    EXPECT_EQ(statlisttest::Shown()[0], GetLangText(GetLanNoFromErrorNo(49)));
    Signal(w->OutputPanel(), W::kBackId, 8);
    EXPECT_FALSE(w->PanelShown());
}

TEST_F(ResultWindowTest, AnEmptyValueIsPastedAsUndefined) {
    W* w = Show("OneVariable list1,1", W::kPlainCode);
    ASSERT_NE(w, nullptr);
    SWDispStatBuilder builder(w);
    builder.PutAnswer("p", "", 0);
    builder.PutAnswer("q", "3", 4);
    EXPECT_STREQ(builder.values.Text(), "Undefined,3");
    EXPECT_STREQ(builder.names.Text(), "\"p\",\"q\"");
}

TEST_F(ResultWindowTest, TheLinkBoxFollowsAndSetsTheSpreadsheetsLink) {
    OpenSheet();
    sheet->statLinkType = 1;
    W* w = Show("OneVariable list1,1", W::kPanelCode);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Linked(), 1);
    EXPECT_EQ(w->LinkBox()->IsSelected(), 1);
    Signal(w, W::kLinkId, 10);
    EXPECT_EQ(sheet->statLinkType, 0);
    EXPECT_EQ(w->Linked(), 0);
    sheet->statLinkType = 1;
    w->Message(KitMessage(14, w));
    EXPECT_EQ(w->LinkBox()->IsSelected(), 1);
}

// Statistics of sheet cells follow the cells while the result is linked:
// an entry typed into the range shows the calculation again beside the
// sheet, which keeps the focus. A value the calculation cannot take is
// reported once, and the result stops following (its Link box clears).
TEST_F(ResultWindowTest, ALinkedResultFollowsTheSheetsCells) {
    OpenSheet();
    sheet->statLinkType = 1;
    auto put = [&](int row, const char* typed) {
        SheetDataCell* c = sheet->Document()->CloneDefaultDataCell(QDCellReference(row, 1));
        ASSERT_EQ(c->SetFromEdit(typed, nullptr, false, false), 0);
        sheet->Document()->SetCell(QDCellReference(row, 1), c);
    };
    auto meanX = [] {
        StatCalculation stored;
        if (stored.GetSystemMeomory() != 0) return std::string("none");
        CalcOneVariable one{};
        CalcTwoVariable two{};
        CalcResression regression{};
        stored.GetAnswer(&one, &two, &regression);
        char text[40] = {};
        QD_15digit_OBC(&one.value[1], text, sizeof text);
        return std::string(text);
    };
    auto beside = [&] { return dynamic_cast<W*>(frame->OtherWindow(sheet)); };
    for (int r = 1; r <= 3; ++r) put(r, std::to_string(r).c_str());
    sheet->Grid()->DoSelect(QDCellRange(1, 1, 3, 1));
    KitMessage oneVariable(SignalType(1313), sheet, sheet);
    kit->queue->Push(&oneVariable);
    Deliver();
    ASSERT_NE(beside(), nullptr);
    EXPECT_EQ(meanX(), "2");
    EXPECT_EQ(frame->ActiveWindow(), sheet);

    // 5 typed into A2 with the keys: the mean of 1, 5, 3.
    kit->pm->MoveFocusTree(sheet->Grid());
    sheet->Grid()->DoSelect(QDCellRange(2, 1, 2, 1));
    for (unsigned short key : {'5', '\r'}) {
        KitMessage m(MsgKeyDown);
        m.data = key;
        kit->queue->Push(&m);
        Deliver();
    }
    ASSERT_EQ(Cell("A2"), "5");
    EXPECT_EQ(meanX(), "3");
    ASSERT_NE(beside(), nullptr);
    EXPECT_EQ(beside()->Linked(), 1);
    EXPECT_EQ(frame->ActiveWindow(), sheet) << "typing goes on in the sheet";
    EXPECT_TRUE(statlisttest::Shown().empty());

    // A text inside the data: "Incorrect Argument", once, and the result
    // stays as it was without following any more.
    put(2, "\"t\"");
    sheet->OnDataChanged();
    ASSERT_EQ(statlisttest::Shown().size(), 1u);
    EXPECT_EQ(statlisttest::Shown()[0], GetLangText(GetLanNoFromErrorNo(8)));
    EXPECT_EQ(sheet->statLinkType, 0);
    ASSERT_NE(beside(), nullptr);
    EXPECT_EQ(beside()->Linked(), 0);
    EXPECT_EQ(beside()->LinkBox()->IsSelected(), 0);
    put(2, "4");
    sheet->OnDataChanged();
    EXPECT_EQ(statlisttest::Shown().size(), 1u);
    EXPECT_EQ(meanX(), "3");

    // Results the sheet did not work out are not followed: their link goes
    // off at the next change.
    sheet->statLinkType = 1;
    sheet->statCalcType = 0;
    beside()->ActivateLinking(1);
    sheet->OnDataChanged();
    EXPECT_EQ(beside()->Linked(), 0);
    EXPECT_EQ(beside()->LinkBox()->IsSelected(), 0);
    EXPECT_EQ(sheet->statLinkType, 1) << "the sheet's own link stays for its next results";
    EXPECT_EQ(statlisttest::Shown().size(), 1u);
}

TEST_F(ResultWindowTest, TheFormBoxRedisplaysTheRegressionInTheOtherForm) {
    SetGSETUP_FLAG(GSETUP_LINREG_FORM, 1);
    W* w = Show("LinearReg list1,list2", W::kPlainCode);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->FormBox(), nullptr);
    EXPECT_EQ(w->FormBox()->GetSelectedIndex(), 1);
    const std::vector<std::string> before = Texts(w);
    // Choosing the form on display changes nothing.
    Signal(w->ResultList(), W::kFormBoxId, 13);
    EXPECT_EQ(Texts(w), before);
    w->FormBox()->SetSelected(static_cast<short>(0));
    Signal(w->ResultList(), W::kFormBoxId, 13);
    EXPECT_EQ(w->CalcType(), 3);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_LINREG_FORM), 0);
    StatCalculation stored;
    ASSERT_EQ(stored.GetSystemMeomory(), 0);
    EXPECT_EQ(stored.GetCalcType(), 3);
    // The lines of the first build are gone: one box, one line per result.
    EXPECT_EQ(Count(w, W::kFormBoxId), 1);
    EXPECT_EQ(Texts(w).size(), before.size());
    EXPECT_EQ(w->FormBox()->GetSelectedIndex(), 0);
}

TEST_F(ResultWindowTest, TheSpreadsheetButtonOpensASheetBesideAnUnlinkedWindow) {
    W* w = Show("OneVariable list1,1", W::kPanelCode);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(GetSpreadsheetIfExists(true), nullptr);
    EXPECT_EQ(w->Linked(), 0);
    w->Message(KitMessage(SignalType(W::kSheetButtonId), w, nullptr, W::kSheetButtonId));
    Deliver();
    EXPECT_NE(GetSpreadsheetIfExists(true), nullptr);
    EXPECT_EQ(w->Linked(), 0);
    EXPECT_EQ(w->LinkBox()->IsSelected(), 0);
}

} // namespace
