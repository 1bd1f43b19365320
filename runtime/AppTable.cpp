/*
 * Starts the chosen application and names the one that comes after it. A start reads the chosen
 * number, records it in the state shared through appTableState, and runs its table entry or the
 * launcher's. It then reads the number again, as the choice may have changed meanwhile, and hands
 * that start function to the toolkit. The busy test and the add-in count ask the calculator hooks,
 * and the display pair keeps one screen capture in the same shared state.
 */
#include "runtime/AppTable.h"

#include <QtGlobal>

#include "runtime/CalculatorHooks.h"
#include "runtime/HandOver.h"
#include "runtime/ToolkitHostServices.h"
#include "system/Messages.h"
#include "system/OsHooks.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/KitMessageWindow.h"

KitAppStartFunction gAppTable[kAppCount] = {};
KitAppStartFunction gLauncherStart = nullptr;

AppTableState& appTableState() {
    static AppTableState state;
    return state;
}

namespace {

const char* const kAppNames[kAppCount] = {
    "ICONMENU", "RUNCAS",  "EZET",     "STAT",    "SHEET",   "GRAPHT", "TDPLOT",
    "GEOMETRY", "PICTPLOT", "DERIVATIVE", "CONICS", "VFIELD", "NUMSOLVE", "SEQUENCE",
    "FINANCE",  "PROGRAM", "COMM",     "SYSTEM",  "QUARKEL", "VEXO2",
};

bool inTable(int n) { return n >= 0 && n < kAppCount; }

// n must already be inside the table, since it is used as an index unchecked. The result is null
// when both the entry and gLauncherStart are empty.
KitAppStartFunction startFunctionOf(int n) { return gAppTable[n] ? gAppTable[n] : gLauncherStart; }

} // namespace

const char* AppTableName(int n) { return inTable(n) ? kAppNames[n] : ""; }

int GetCurrentApplication() { return QD_GetChosenApplication(); }

void KitAppInitialize(KitPresentationManager* pm) {
    int n = QD_GetChosenApplication();
    if (!inTable(n)) {
        qWarning("Application %d is not in the table; the launcher starts instead", n);
        n = 0;
        // The stored choice is corrected along with n, so the second read below does not meet the
        // bad number again.
        ChooseApplication(0);
    }
    AppTableState& state = appTableState();
    // The exchange stands first so that it always runs: a request is used up even when another
    // application starts. The comparison needs the previous OpenedApp, so this line must precede
    // the next.
    state.relaidOut = state.relayoutRequested.exchange(false) && n == state.OpenedApp;
    state.OpenedApp = n;
    QD_SetMainMenuRunning(n == 0);
    if (KitAppStartFunction start = startFunctionOf(n))
        start(pm);
    else
        qWarning("Application %d has no start function", n);
    int again = QD_GetChosenApplication();
    // n is already in range here, so the fallback keeps the lookup below inside the table.
    if (!inTable(again))
        again = n;
    KitAppSetInitialize(startFunctionOf(again));
}

int Glib_BuiltinNum(short* hasVexo, short* hasQuarkel) {
    if (hasVexo)
        *hasVexo = 0;
    if (hasQuarkel)
        *hasQuarkel = 0;
    // With both add-ins the count is 19, the twenty table entries less the launcher.
    int count = 17;
    const CalculatorHooks& hooks = calculatorHooks();
    if (hooks.checkExistVexo2 && hooks.checkExistVexo2()) {
        if (hasVexo)
            *hasVexo = 1;
        ++count;
    }
    if (hooks.checkExistQuarkel && hooks.checkExistQuarkel()) {
        if (hasQuarkel)
            *hasQuarkel = 1;
        ++count;
    }
    return count;
}

int Qt_GetAppExecuteType(int kind) {
    const CalculatorHooks& hooks = calculatorHooks();
    ModuleExecuteFacts f;
    if (!KitThing::Presentation() || !hooks.activeModuleFacts || !hooks.activeModuleFacts(&f))
        return 0;
    switch (f.moduleType) {
    case 204:
        if (!f.hasModuleWindow)
            return 0;
        // Blinking is tested first, so a graph window that blinks while its slider animates
        // reports 3, not 1.
        if (f.graphBlinking)
            return 3;
        return f.sliderAnimating ? 1 : 0;
    case 206:
        if (!f.hasModuleWindow)
            return 0;
        if (f.geometryAnimating)
            return 2;
        return f.sliderAnimating ? 1 : 0;
    case 214:
        // The whole && chain is the condition of ?:, so an unsaved program with kind 0 gives 0.
        return kind == 1 && f.hasModuleWindow && f.programModified ? 4 : 0;
    case 243:
    case 244:
        return f.hasModuleWindow && f.sliderAnimating ? 1 : 0;
    default:
        return 0;
    }
}

void ShowFeatureIsQDOnlyDialog() {
    KitMessageWindow box(GetLang(2774), nullptr, GetLang(ModelTypeUSA_ExOUT() ? 3221 : 2724), 0x22, 0, nullptr, 0,
                         MessageWindowPlain);
    box.Execute();
}

void QD_Bdisp_GraphicDisp(const void*) {}

void QD_Bdisp_SaveDispAll() {
    KitScreen* scr = KitThing::Screen();
    if (!scr)
        return;
    // The corners are inclusive: a width of 320 gives a right edge of 319.
    KitRect whole(0, 0, static_cast<short>(scr->xRes - 1), static_cast<short>(scr->yRes - 1));
    scr->Capture(&appTableState().gDisplayCapture, whole);
}

void QD_Bdisp_OpenDispAll() {
    KitScreen* scr = KitThing::Screen();
    KitPresentationManager* pm = KitThing::Presentation();
    KitCapture& saved = appTableState().gDisplayCapture;
    if (!scr || !pm || !saved.valid)
        return;
    // Raised only after the early return, so no path leaves the flag set.
    gDisableBatteryDisplay = 1;
    scr->BeginDraw(pm);
    scr->Invalidate(pm->clientRect);
    scr->Restore(pm, &saved, 1);
    scr->EndDraw();
    gDisableBatteryDisplay = 0;
}
