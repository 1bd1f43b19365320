// Fills the statistics application's entries of the lower layers' hooks
// when the program loads.
#include "apps/graph-app/StatGraphWindow.h"
#include "apps/stat-engine/DistributionSource.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatListEditorHooks.h"
#include "apps/stat-engine/StatResultLines.h"
#include "apps/statistics/CalcResultDisp.h"
#include "apps/statistics/Distribution.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "apps/statistics/SetCalculation.h"
#include "apps/statistics/SetStatGraphs.h"
#include "apps/statistics/StatLockCheck.h"
#include "kernel/common/KernelState.h"

namespace {

// DispStat shows the results in the statistics result window beside the
// application; the modal result display only where that window is missing.
void ShowResults(StatCalculation* calculation) {
    if (statResultWindowHooks().show) {
        statResultWindowHooks().show(calculation, 3208);
        return;
    }
    CalcResultDisp display(0, 0, calculation, false);
    display.Execute();
}

// The lines of a result as the display lays them out, handed to sink.
void LinesOfCalculation(StatResultLineSink& sink, StatCalculation* calc, bool closeFlag, const int* kind) {
    CalcResultDisp lines;
    lines.RedirectTo(&sink);
    if (kind)
        lines.InitFromCalculation(0, 0, calc, closeFlag, *kind);
    else
        lines.InitFromCalculation(0, 0, calc, closeFlag);
}

void LinesOfRegression(StatResultLineSink& sink, const CalcResression* rec, short type, const int* kind) {
    CalcResultDisp lines;
    lines.RedirectTo(&sink);
    if (kind)
        lines.Disp(1, 1, rec, type, *kind);
    else
        lines.Disp(1, 1, rec, type);
}

void LinesOfOneVariable(StatResultLineSink& sink, const CalcOneVariable* rec) {
    CalcResultDisp lines;
    lines.RedirectTo(&sink);
    lines.Disp(0, 0, rec);
}

void LinesOfTwoVariable(StatResultLineSink& sink, const CalcTwoVariable* rec) {
    CalcResultDisp lines;
    lines.RedirectTo(&sink);
    lines.Disp(0, 0, rec);
}

// The StatGraph window's Calc items: the calculation dialog of the type,
// as the list editor runs it: 1002 when it ran, 1003 after Cancel or an
// error.
unsigned short RunCalculation(int type) {
    StatCalcContainer container;
    container.type = static_cast<short>(type);
    SetCalculation dialog(0, 0, &container);
    dialog.ExecuteFlush(true, false);
    return dialog.ResultCode() == 0 ? 1002 : 1003;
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
    StatResultDisplayHooks& lines = statResultDisplayHooks();
    lines.calculation = &LinesOfCalculation;
    lines.regression = &LinesOfRegression;
    lines.oneVariable = &LinesOfOneVariable;
    lines.twoVariable = &LinesOfTwoVariable;
    StatListEditorHooks& editor = statListEditorHooks();
    editor.showResults = &ShowResults;
    editor.resetSwitches = [] { ForEachListEditor([](ListEditorWindowMW* w) { w->ResetSwitchs(); }); };
    editor.listsChanged = [] { ForEachListEditor([](ListEditorWindowMW* w) { w->ListsChanged(); }); };
    editor.toFirstCell = [] { ForEachListEditor([](ListEditorWindowMW* w) { w->MoveToFirstCell(); }); };
    return true;
}();

} // namespace
