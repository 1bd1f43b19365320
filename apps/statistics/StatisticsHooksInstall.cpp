// Fills the statistics application's entries of the lower layers' hooks
// when the program loads.
#include "apps/graph-app/StatGraphWindow.h"
#include "apps/stat-engine/DistributionSource.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatListEditorHooks.h"
#include "apps/statistics/CalcResultDisp.h"
#include "apps/statistics/Distribution.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "apps/statistics/SetCalculation.h"
#include "apps/statistics/SetStatGraphs.h"
#include "apps/statistics/StatLockCheck.h"
#include "kernel/common/KernelState.h"

namespace {

// DispStat shows the results in the result display until the statistics
// result window is built.
void ShowResults(StatCalculation* calculation) {
    CalcResultDisp display(0, 0, calculation, false);
    display.Execute();
}

// The StatGraph window's Calc items: the calculation dialog of the type,
// as the list editor runs it.
unsigned short RunCalculation(int type) {
    StatCalcContainer container;
    container.type = static_cast<short>(type);
    SetCalculation dialog(0, 0, &container);
    dialog.ExecuteFlush(true, false);
    return static_cast<unsigned short>(dialog.ResultCode());
}

// The StatGraph window's DispStat: the last calculation stored.
void ShowLastResults(int) {
    StatCalculation calculation;
    if (calculation.GetSystemMeomory() == 0)
        ShowResults(&calculation);
}

[[maybe_unused]] const bool statisticsHooksInstalled = [] {
    kernelState().statLockCheck = &StatLockCheck;
    statGraphWindowHooks().runGraphSettings = &RunSetStatGraphs;
    statGraphWindowHooks().runCalculation = &RunCalculation;
    statGraphWindowHooks().showResults = &ShowLastResults;
    statCalculationHooks().forgetResults = &CalcResultDisp::ForgetResults;
    statDistributionHooks().graph = &GraphDistribution;
    StatListEditorHooks& editor = statListEditorHooks();
    editor.showResults = &ShowResults;
    editor.resetSwitches = [] { ForEachListEditor([](ListEditorWindowMW* w) { w->ResetSwitchs(); }); };
    editor.listsChanged = [] { ForEachListEditor([](ListEditorWindowMW* w) { w->ListsChanged(); }); };
    editor.toFirstCell = [] { ForEachListEditor([](ListEditorWindowMW* w) { w->MoveToFirstCell(); }); };
    return true;
}();

} // namespace
