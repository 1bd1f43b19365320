// Fills, when the program loads, the entries through which the statistics
// application and the spreadsheet show their results in the statistics
// result window.
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/stat-engine/StatResultLines.h"
#include "apps/statwizard/SWDispStatWindow.h"

namespace {

void ShowInResultWindow(StatCalculation* calc, int code) { ShowStatResultWindow(calc, code); }

void ShowSheetResults(SpreadSheetModuleWindow*, StatCalculation& results, int windowId, bool activate) {
    ShowStatResultWindow(&results, windowId, activate);
}

void SwitchLink(QDModuleWindow* window, int on) {
    if (auto* results = dynamic_cast<SWDispStatWindow*>(window)) results->ActivateLinking(on);
}

[[maybe_unused]] const bool statWizardHooksInstalled = [] {
    statResultWindowHooks().show = &ShowInResultWindow;
    SetStatResultShower(&ShowSheetResults);
    SetStatResultLinkSwitch(&SwitchLink);
    return true;
}();

} // namespace
