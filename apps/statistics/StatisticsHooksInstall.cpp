// Fills the statistics application's entries of the lower layers' hooks
// when the program loads.
#include "apps/graph-app/StatGraphWindow.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatListEditorHooks.h"
#include "apps/statistics/CalcResultDisp.h"
#include "apps/statistics/ListEditorWindowMW.h"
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

[[maybe_unused]] const bool statisticsHooksInstalled = [] {
    kernelState().statLockCheck = &StatLockCheck;
    statGraphWindowHooks().runGraphSettings = &RunSetStatGraphs;
    statCalculationHooks().forgetResults = &CalcResultDisp::ForgetResults;
    StatListEditorHooks& editor = statListEditorHooks();
    editor.showResults = &ShowResults;
    editor.resetSwitches = [] { ForEachListEditor([](ListEditorWindowMW* w) { w->ResetSwitchs(); }); };
    editor.listsChanged = [] { ForEachListEditor([](ListEditorWindowMW* w) { w->ListsChanged(); }); };
    editor.toFirstCell = [] { ForEachListEditor([](ListEditorWindowMW* w) { w->MoveToFirstCell(); }); };
    return true;
}();

} // namespace
