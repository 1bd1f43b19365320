/*
 * Reads the stored results of a statistics calculation back and shows them in a modal display, or
 * an error window when the read fails. RegressionStatisticsShown ties this to a CalcGraph: its
 * constructor sets the graph's result callback and its destructor clears it, so the graph must
 * outlive the object.
 */
#include "apps/pictureplot/PPRegressionStatistics.h"

#include "apps/charts/CalcGraph.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/CalcResultDisp.h"
#include "runtime/ErrWin.h"
#include "system/SetupFlags.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

constexpr int kNoResults = 33;
constexpr unsigned char kSheetModule = 228;

// The sheet window of the frame, in front, beside it or under it.
SpreadSheetModuleWindow* SheetWindow() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame) return nullptr;
    QDModuleWindow* active = frame->ActiveWindow();
    for (QDModuleWindow* w : {active ? frame->OtherWindow(active) : nullptr, active, frame->BaseWindow()})
        if (w && w->ModuleType() == kSheetModule) return dynamic_cast<SpreadSheetModuleWindow*>(w);
    return nullptr;
}

} // namespace

void ShowRegressionStatistics(int statType, int mode) {
    StatCalculation stored;
    if (stored.GetSystemMeomory() != 0) {
        ErrWin(kNoResults, 0);
        return;
    }
    CalcResression record;
    stored.GetAnswer(&record);
    short kind = static_cast<short>(statType);
    // The kind is swapped for the display alone; the sheet window below is still given statType as
    // it came in.
    if (kind == StatCalculation::kLinear && GetGSETUP_FLAG(GSETUP_LINREG_FORM) == 1) kind = StatCalculation::kLinearAB;
    CalcResultDisp display(3, 3, &record, kind, mode);
    display.Execute();
    if (SpreadSheetModuleWindow* sheet = SheetWindow()) sheet->statCalcType = statType;
}

RegressionStatisticsShown::RegressionStatisticsShown(CalcGraph& g, int mode) : graph(g) {
    graph.resultDisplay = [mode](int statType) { ShowRegressionStatistics(statType, mode); };
}

// The callback becomes null, not whatever was set earlier, so two of these objects must not
// overlap on one graph.
RegressionStatisticsShown::~RegressionStatisticsShown() { graph.resultDisplay = nullptr; }
