// The chart window in a frame whose first window is not the sheet: the
// Spreadsheet opened beside the list editor charts its cells, then another
// window takes the sheet's place beside the chart. Without the sheet the
// chart's kind cannot change: its kind button leaves the toolbar and the
// Type menu is disabled, until a sheet is beside the chart again.
#include <gtest/gtest.h>

#include "apps/charts/CalcGraphModuleWindow.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "system/Messages.h"
#include "tests/apps/statistics/ListEditorFixture.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace chart_window_frame_test {

using listeditortest::ListEditorWindowTest;

class ChartWithoutSheet : public ListEditorWindowTest {
protected:
    template <typename T>
    T* Shown() const {
        for (QDModuleWindow* w : {frame->TopWindow(), frame->BottomWindow()})
            if (auto* t = dynamic_cast<T*>(w)) return t;
        return nullptr;
    }
    void MakeActive(QDModuleWindow* w) {
        if (frame->ActiveWindow() != w) frame->SwapActiveWindows();
        ASSERT_EQ(frame->ActiveWindow(), w);
    }
};

TEST_F(ChartWithoutSheet, TheKindButtonAndTheTypeMenuFollowTheSheet) {
    ReplaceModuleWindow(228, nullptr, 1, false);
    Deliver();
    auto* sheet = Shown<SpreadSheetModuleWindow>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_NO_FATAL_FAILURE(MakeActive(sheet));
    for (int r = 1; r <= 3; ++r) {
        SheetDataCell* c = sheet->Document()->CloneDefaultDataCell(QDCellReference(r, 1));
        ASSERT_EQ(c->SetFromEdit(std::to_string(r).c_str(), nullptr, false, false), 0);
        sheet->Document()->SetCell(QDCellReference(r, 1), c);
    }
    sheet->Grid()->DoSelect(QDCellRange(1, 1, 3, 1));
    KitMessage column(SignalType(2260), sheet, sheet);
    kit->queue->Push(&column);
    Deliver();
    auto* chart = Shown<CalcGraphModuleWindow>();
    ASSERT_NE(chart, nullptr);
    auto* toolbar = dynamic_cast<QDWindow*>(chart->uiWindow);
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(chart->menuBar, nullptr);
    // The buttons stand in the toolbar's panes.
    auto inToolbar = [&](KitThing* b) { return b->parent && (b->parent == toolbar || b->parent->parent == toolbar); };
    KitMenuButton* type = chart->menuBar->FindButton(GetLangText(1485));
    ASSERT_NE(type, nullptr);
    chart->UpdateMenu();
    EXPECT_EQ(chart->kindButtonHidden, 0);
    EXPECT_TRUE(inToolbar(chart->chartKindButton));
    EXPECT_TRUE(type->IsEnabled());
    const short kindLeft = chart->chartKindButton->fullRect.left;

    // A window of its own takes the sheet's place beside the chart.
    ASSERT_NO_FATAL_FAILURE(MakeActive(chart));
    ReplaceModuleWindow(3208, nullptr, 1, false);
    Deliver();
    ASSERT_EQ(Shown<SpreadSheetModuleWindow>(), nullptr);
    ASSERT_EQ(Shown<CalcGraphModuleWindow>(), chart);
    chart->UpdateMenu();
    EXPECT_EQ(chart->kindButtonHidden, 1);
    EXPECT_EQ(chart->chartKindButton->parent, nullptr);
    EXPECT_TRUE(inToolbar(chart->regressionButton));
    EXPECT_EQ(chart->regressionButton->fullRect.left, kindLeft) << "the buttons close up";
    EXPECT_TRUE(inToolbar(chart->styleButton));
    EXPECT_FALSE(type->IsEnabled());

    // The Spreadsheet beside the chart again: the kind button comes back
    // in its place.
    ASSERT_NO_FATAL_FAILURE(MakeActive(chart));
    ReplaceModuleWindow(228, nullptr, 0, false);
    Deliver();
    ASSERT_NE(Shown<SpreadSheetModuleWindow>(), nullptr);
    chart->UpdateMenu();
    EXPECT_EQ(chart->kindButtonHidden, 0);
    EXPECT_TRUE(inToolbar(chart->chartKindButton));
    EXPECT_EQ(chart->chartKindButton->fullRect.left, kindLeft);
    EXPECT_GT(chart->regressionButton->fullRect.left, kindLeft);
    EXPECT_TRUE(type->IsEnabled());

    // Closed while its kind button is off the toolbar, the window frees it.
    ASSERT_NO_FATAL_FAILURE(MakeActive(chart));
    ReplaceModuleWindow(3208, nullptr, 1, false);
    Deliver();
    chart->UpdateMenu();
    EXPECT_EQ(chart->kindButtonHidden, 1);
    frame->CloseWindow(chart);
    Deliver();
}

} // namespace chart_window_frame_test
