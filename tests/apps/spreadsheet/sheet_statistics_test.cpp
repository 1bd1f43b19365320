// Statistics of sheet ranges: the columns copied into the temporary lists,
// the calculation run and its results handed to the result window; and the
// statistics wizard's conversions of ranges to lists and matrix text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/launcher/AppStartFunctions.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/stat-engine/StatCalculation.h"
#include "cas/support/StartedCasFixture.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "numbers/format/DisplayFormat.h"
#include "numbers/obcd.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace sheet_statistics_test {

// Holds what the result window would have received. Record fills it through the hook that SetUp
// installs, and SetUp resets it, so calls counts from zero in each test.
struct Shown {
    int calls = 0;
    int windowId = 0;
    short type = 0;
    bool listsGone = false;
};
Shown gShown;

void Record(SpreadSheetModuleWindow*, StatCalculation& results, int windowId, bool) {
    ++gShown.calls;
    gShown.windowId = windowId;
    gShown.type = results.GetCalcType();
    // The search returns 0 when it finds the variable, so nonzero means gone. Looking from inside
    // the callback pins the order: both temporary lists must be deleted before the results are
    // shown, not just by the end of the run.
    gShown.listsGone = BMCSSearchVariable("system", "SprdXLST", nullptr, nullptr, nullptr, nullptr) != 0 &&
                       BMCSSearchVariable("system", "SprdYLST", nullptr, nullptr, nullptr, nullptr) != 0;
}

class SheetStatistics : public StartedCasTest {
protected:
    void SetUp() override {
        StartedCasTest::SetUp();
        kit = std::make_unique<kittest::Toolkit>();
        // Each error window is answered at once with 1002; the presenter that was set before is
        // kept for TearDown to put back.
        previous = SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        KitAppInitialize_SHEET(kit->pm);
        kit->queue->Flush();
        // The loop has no break, so the last main frame in the presentation manager's list wins.
        QDMainFrame* frame = nullptr;
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t)) frame = f;
        // A fatal failure here skips the test body, but TearDown still runs, so TearDown must not
        // rely on window being set.
        ASSERT_NE(frame, nullptr);
        window = dynamic_cast<SpreadSheetModuleWindow*>(frame->BaseWindow());
        ASSERT_NE(window, nullptr);
        gShown = Shown();
        SetStatResultShower(Record);
    }
    // The hook goes first, so nothing can reach Record while the toolkit is taken down. The error
    // presenter is restored only after the toolkit is gone, and window dangles from that point on.
    void TearDown() override {
        SetStatResultShower(nullptr);
        kit.reset();
        SetErrorWindowPresenter(previous);
        ChooseApplication(0);
        QDKeyboardInstance::Destroy();
        StartedCasTest::TearDown();
    }
    // Takes one column letter and a row number: "B3" gives row 3 and column 'B' - 'A' + 1 = 2. A
    // text needs its own quotes inside typed. The ASSERT leaves only this helper, so the calling
    // test carries on after a failure.
    void Put(const char* name, const char* typed) {
        const QDCellReference at(std::atoi(name + 1), name[0] - 'A' + 1);
        QDSpreadSheetDocument* d = window->Document();
        SheetDataCell* c = d->CloneDefaultDataCell(at);
        ASSERT_EQ(c->SetFromEdit(typed, nullptr, false, false), 0);
        d->SetCell(at, c);
    }
    // Returns the error code of the list creation, 0 for success. The container is copied to out
    // after a failure too.
    int Run(int type, const QDCellRange& range, SheetStatCalcContainer* out = nullptr) {
        SheetStatCalcContainer c;
        c.type = type;
        const int r = window->CreateSystemListFromRange(range, &c);
        if (out) *out = c;
        return r;
    }
    // The stored mean of x after a calculation.
    static std::string MeanX() {
        // The results are read back from storage rather than from the window. Type 1 has its mean
        // in the one-variable answer, the other types in the two-variable one; "none" means that
        // nothing could be loaded.
        StatCalculation stored;
        if (stored.GetSystemMeomory() != 0) return "none";
        CalcTwoVariable two{};
        CalcOneVariable one{};
        CalcResression regression{};
        stored.GetAnswer(&one, &two, &regression);
        char text[40] = {};
        obcd mean = stored.GetCalcType() == 1 ? one.value[1] : two.value[1];
        QD_15digit_OBC(&mean, text, sizeof text);
        return text;
    }

    std::unique_ptr<kittest::Toolkit> kit;
    SpreadSheetModuleWindow* window = nullptr;
    ErrorWindowPresenter previous = nullptr;
};

TEST_F(SheetStatistics, HeadingsAreSkippedAndTheResultIsShown) {
    Put("A1", "\"x\"");
    Put("B1", "\"y\"");
    const char* xs[] = {"1", "2", "3", "6"};
    const char* ys[] = {"2", "4", "6", "12"};
    for (int i = 0; i < 4; ++i) {
        Put(("A" + std::to_string(i + 2)).c_str(), xs[i]);
        Put(("B" + std::to_string(i + 2)).c_str(), ys[i]);
    }
    SheetStatCalcContainer c;
    // Ranges are given as row, column, row, column, so this is A1:B5 with the headings in row 1.
    // The mean of x is (1 + 2 + 3 + 6) / 4 = 3.
    ASSERT_EQ(Run(2, QDCellRange(1, 1, 5, 2), &c), 0);
    EXPECT_EQ(MeanX(), "3");
    EXPECT_TRUE(c.noFrequency);
    EXPECT_EQ(std::string(c.frequency.Text()), "1");
    EXPECT_EQ(gShown.calls, 1);
    EXPECT_EQ(gShown.windowId, 3210);
    EXPECT_EQ(gShown.type, 2);
    EXPECT_TRUE(gShown.listsGone) << "the temporary lists are deleted";

    // One column with a two-variable type: x is 1, 2, 3, ...
    ASSERT_EQ(Run(2, QDCellRange(2, 2, 5, 2)), 0);
    // B2:B5 became y, and the generated x of 1 to 4 has the mean 2.5; taking column B as x would
    // give 6.
    EXPECT_EQ(MeanX(), "2.5");
    // A frequency column is named in the container.
    ASSERT_EQ(Run(1, QDCellRange(2, 1, 5, 2), &c), 0);
    // With type 1 the second column of A2:B5 is read as frequencies, not as y.
    EXPECT_FALSE(c.noFrequency);
    EXPECT_EQ(std::string(c.frequency.Text()), "SprdFREQ");
}

// DispStat shows the last results again, from the Calc menu; without any
// it says so.
TEST_F(SheetStatistics, DispStatShowsTheLastResults) {
    std::vector<std::string> errors;
    // Being static, the pointer can be used in the presenter's lambda without a capture.
    static std::vector<std::string>* seen = nullptr;
    seen = &errors;
    SetErrorWindowPresenter([](const char*, const char* text, bool) {
        seen->push_back(text ? text : "");
        return 1002;
    });
    auto dispStat = [&] {
        KitMessage m(SignalType(1300), window, window);
        kit->queue->Push(&m);
        kit->queue->Flush();
    };
    // Drops stored results, so that the first request finds none.
    StatCalculation::ResetCalc();
    dispStat();
    EXPECT_EQ(gShown.calls, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Invalid Variable Reference");

    Put("A1", "1");
    Put("A2", "3");
    ASSERT_EQ(Run(1, QDCellRange(1, 1, 2, 1)), 0);
    dispStat();
    // One call comes from the run itself and one from DispStat. The one-variable results go to
    // window 3208, where the two-variable run above used 3210.
    EXPECT_EQ(gShown.calls, 2);
    EXPECT_EQ(gShown.windowId, 3208);
    EXPECT_EQ(gShown.type, 1);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SheetStatistics, RangesThatCannotBeUsedAreRefused) {
    Put("A1", "1");
    Put("A2", "2");
    Put("A3", "3");
    Put("B1", "1");
    Put("B3", "5");
    Put("C1", "\"t\"");
    Put("C2", "4");
    Put("D2", "\"word\"");
    const struct {
        int type;
        QDCellRange range;
        int error;
    } cases[] = {
        {1, QDCellRange(1, 1, 3, 3), 9},  // three columns for one variable
        {2, QDCellRange(1, 1, 3, 4), 9},  // four columns
        {2, QDCellRange(1, 1, 3, 2), 9},  // 3 values against 2
        {1, QDCellRange(1, 4, 3, 4), 8},  // a text inside the data
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.type, c.range), c.error) << c.range.col1;
        // 48 is the search's code for a variable that is not there: a refused range must leave no
        // temporary x list behind.
        EXPECT_EQ(BMCSSearchVariable("system", "SprdXLST", nullptr, nullptr, nullptr, nullptr), 48);
    }
    EXPECT_EQ(gShown.calls, 0);
}

TEST_F(SheetStatistics, RangesBecomeNumberedListsAndMatrixText) {
    Put("A2", "5");
    Put("A3", "6");
    Put("A4", "7");
    Put("A5", "8");
    Put("B1", "1");
    Put("B3", "3");
    Put("C1", "1");
    Put("D1", "2");
    Put("C2", "3");
    Put("D2", "=C2+1");
    // The result is the number of values stored. The empty A1 before the first value is skipped,
    // which leaves 4, and the number 5 is padded to two digits in the name cells05.
    EXPECT_EQ(window->RangeToCellList(QDString("A1:A5"), 5, "main"), 4);
    uint32_t count = 0;
    ASSERT_EQ(ClibGetListInfo("main", "cells05", nullptr, nullptr, nullptr, &count), 0);
    EXPECT_EQ(count, 4u);
    EXPECT_EQ(window->RangeToCellList(QDString("B1:B3"), 123, "main"), -1) << "a gap between values";
    // Two columns give 0, the same result as the empty range below, so 0 alone does not tell
    // whether a list was made.
    EXPECT_EQ(window->RangeToCellList(QDString("A1:B2"), 1, "main"), 0);
    EXPECT_EQ(window->RangeToCellList(QDString("E1:E3"), 7, "main"), 0);
    EXPECT_EQ(BMCSSearchVariable("main", "cells07", nullptr, nullptr, nullptr, nullptr), 0) << "an empty list";
    // Each sheet row becomes one inner bracket, and the formula in D2 contributes its value, 3 + 1
    // = 4, not its text.
    EXPECT_EQ(std::string(window->RangeToMatrix(QDString("C1:D2")).Text()), "[[1,2],[3,4]]");
    EXPECT_EQ(std::string(window->RangeToMatrix(QDString("no range")).Text()), "");
}

} // namespace sheet_statistics_test
