// Fills, when the program loads, the entries through which the statistics
// application and the spreadsheet show their results in the statistics
// result window.
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/stat-engine/StatResultLines.h"
#include "apps/statwizard/SWDispStatWindow.h"
#include "toolkit/kit/KitRadioButton.h"

namespace {

void ShowInResultWindow(StatCalculation* calc, int code) { ShowStatResultWindow(calc, code); }

void ShowSheetResults(SpreadSheetModuleWindow*, StatCalculation& results, int windowId, bool activate) {
    ShowStatResultWindow(&results, windowId, activate);
}

// The box shows the state without a signal: a signal would switch the
// sheet's own link as the user's tap does.
void SwitchLink(QDModuleWindow* window, int on) {
    auto* results = dynamic_cast<SWDispStatWindow*>(window);
    if (!results) return;
    KitCheckBox* box = results->LinkBox();
    const unsigned short mask = box ? box->signalMask : 0;
    if (box) box->signalMask = 0;
    results->ActivateLinking(on);
    if (box) box->signalMask = mask;
}

void ShowPicturePlotData(KitThing* window, StatCalculation* calc, int kind) {
    if (auto* results = dynamic_cast<SWDispStatWindow*>(window)) results->AddCalcData(calc, kind, false);
}

void LinkPicturePlot(KitThing* window, int on) {
    if (auto* results = dynamic_cast<SWDispStatWindow*>(window)) results->ActivateLinking(on);
}

[[maybe_unused]] const bool statWizardHooksInstalled = [] {
    statResultWindowHooks().show = &ShowInResultWindow;
    statResultWindowHooks().picturePlotData = &ShowPicturePlotData;
    statResultWindowHooks().linking = &LinkPicturePlot;
    SetStatResultShower(&ShowSheetResults);
    SetStatResultLinkSwitch(&SwitchLink);
    return true;
}();

} // namespace
