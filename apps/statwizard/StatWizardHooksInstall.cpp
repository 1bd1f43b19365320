// Fills, when the program loads, the entries through which the statistics
// application and the spreadsheet show their results in the statistics
// result window.
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/stat-engine/StatResultLines.h"
#include "apps/statwizard/SWDispStatWindow.h"

namespace {

void ShowInResultWindow(StatCalculation* calc, int code) { ShowStatResultWindow(calc, code); }

void ShowSheetResults(SpreadSheetModuleWindow*, StatCalculation& results, int windowId) {
    ShowStatResultWindow(&results, windowId);
}

[[maybe_unused]] const bool statWizardHooksInstalled = [] {
    statResultWindowHooks().show = &ShowInResultWindow;
    SetStatResultShower(&ShowSheetResults);
    return true;
}();

} // namespace
