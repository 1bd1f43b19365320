// The statistics of the picture plot's sheet: ranges turned into the
// temporary system lists and calculated, the results shown in the result
// window of the graph in use, refused ranges, and the link that follows the
// sheet's changes.
#include <gtest/gtest.h>

#include "PicturePlotFixture.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/stat-engine/StatCalculation.h"
#include "numbers/obcd.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using namespace pptest;

class PicturePlotStatistics : public PicturePlotWindow {
protected:
    void Column(int col, std::initializer_list<const char*> values, int from = 1) {
        int r = from;
        for (const char* v : values) Put(r++, col, v);
        window->Grid()->EvaluateSheet();
    }
    int Run(int kind, QDCellRange range) {
        SheetStatCalcContainer c;
        c.type = kind;
        SetKitIdleHandler(RunStep);
        const int e = window->CreateSystemListFromRange(range, &c);
        kit->queue->Flush();
        SetKitIdleHandler(kittest::failOnIdle);
        return e;
    }
    // The stored two-variable results: n and the mean of x.
    static std::string CountAndMeanX() {
        StatCalculation stored;
        if (stored.GetSystemMeomory() != 0) return "none";
        CalcTwoVariable two{};
        stored.GetAnswer(&two);
        return std::string(SCReal(two.value[0]).AsString().Text()) + "," + SCReal(two.value[1]).AsString().Text();
    }
    QDModuleWindow* ResultWindow() {
        for (QDModuleWindow* w : {frame->TopWindow(), frame->BottomWindow()})
            if (w && w->ModuleType() == 246) return w;
        return nullptr;
    }
};

TEST_F(PicturePlotStatistics, RangesAreRefusedByWidthGapsAndNonNumbers) {
    Start();
    Column(1, {"1", "2", "3", "4", "5"});
    Column(2, {"2", "4", "6", "8"});
    const struct {
        int kind;
        QDCellRange range;
        int error;
    } refused[] = {
        {1, QDCellRange(1, 1, 5, 3), 9},  // one variable over three columns
        {2, QDCellRange(1, 1, 5, 4), 9},  // four columns
        {2, QDCellRange(1, 1, 5, 2), 9},  // five x, four y
    };
    for (const auto& c : refused) EXPECT_EQ(Run(c.kind, c.range), c.error) << c.kind;
    // A text below the first row is no number.
    Put(3, 1, "\"a\"");
    window->Grid()->EvaluateSheet();
    EXPECT_EQ(Run(1, QDCellRange(1, 1, 5, 1)), 8);
    // The lists go again whatever the answer.
    EXPECT_FALSE(Exists("system", "SprdXLST"));
    EXPECT_FALSE(Exists("system", "SprdYLST"));
    EXPECT_FALSE(Exists("system", "SprdFREQ"));
    EXPECT_EQ(ResultWindow(), nullptr);
}

TEST_F(PicturePlotStatistics, OneColumnAndHeadingsAndTheResultWindow) {
    Start();
    // A two-variable calculation of one column: x counts 1, 2, ... 5.
    Column(2, {"3", "1", "4", "1", "5"});
    EXPECT_EQ(Run(2, QDCellRange(1, 2, 5, 2)), 0);
    EXPECT_EQ(CountAndMeanX(), "5,3");
    QDModuleWindow* shown = ResultWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(Exists("system", "SprdXLST"));

    // "show statistics" shows the stored results again in the plain window.
    KitMessage again(SignalType(2640), window, window);
    kit->queue->Push(&again);
    kit->queue->Flush();
    EXPECT_TRUE(Errors().empty());
    bool plain = false;
    for (QDModuleWindow* w : {frame->TopWindow(), frame->BottomWindow()}) plain = plain || (w && w->ModuleType() == 241);
    EXPECT_TRUE(plain);

    // A text heading in the first row is skipped.
    Column(1, {"\"x\"", "10", "20", "30"});
    Column(2, {"\"y\"", "1", "2", "3"});
    EXPECT_EQ(Run(2, QDCellRange(1, 1, 4, 2)), 0);
    EXPECT_EQ(CountAndMeanX(), "3,20");
}

// With the result window beside the sheet, a change of the linked range is
// calculated again; a change that makes it fail shows the error once and
// switches the link off.
TEST_F(PicturePlotStatistics, TheLinkFollowsTheSheetUntilItFails) {
    Start();
    Column(1, {"1", "2", "3"});
    Column(2, {"2", "4", "6"});
    ASSERT_EQ(Run(2, QDCellRange(1, 1, 3, 2)), 0);
    ASSERT_NE(ResultWindow(), nullptr);
    window->statLink.range = QDCellRange(1, 1, 4, 2);
    window->statLink.kind = 2;
    // The sheet kept the keys.
    ASSERT_EQ(frame->ActiveWindow(), window);
    Column(1, {"7"}, 4);
    Column(2, {"8"}, 4);
    window->OnDataChanged();
    EXPECT_EQ(CountAndMeanX(), "4,3.25");
    EXPECT_TRUE(Errors().empty());

    Put(4, 2, "\"b\"");
    window->Grid()->EvaluateSheet();
    window->OnDataChanged();
    EXPECT_EQ(window->statLink.on, 0);
    EXPECT_EQ(Errors().size(), 1u);
    window->OnDataChanged();
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(CountAndMeanX(), "4,3.25");
}

} // namespace
