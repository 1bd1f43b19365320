// The running application: the table of twenty start functions, the choice
// of the application that the next run of the calculator starts, its start,
// the busy test of the host commands, and the display services that the
// applications call around a start. The start functions are the
// launcher's (apps/launcher/AppStartFunctions.h), which fills the table
// when the program loads.
#pragma once

#include <atomic>
#include <cstdint>

#include "toolkit/kit/KitScreen.h"

class KitPresentationManager;

constexpr int kAppCount = 20;

using KitAppStartFunction = void (*)(KitPresentationManager*);

// Indexed by application number: 0 launcher, 1 Main, ... 18 the physics
// add-in, 19 the algebra-tutor add-in. The applications own their start
// functions, so the launcher fills the table and gLauncherStart, which
// starts in place of an empty entry (apps/launcher/AppStartFunctions.cpp);
// both are empty until then, and an application without any start function
// opens nothing.
extern KitAppStartFunction gAppTable[kAppCount];
extern KitAppStartFunction gLauncherStart;

struct AppTableState {
    // The application that the current run started.
    std::atomic<int> OpenedApp{0};
    // The whole screen saved by QD_Bdisp_SaveDispAll.
    KitCapture gDisplayCapture;
    // Set by the host as it restarts the running application to lay it out
    // for another window mode or size; the next start takes it.
    std::atomic<bool> relayoutRequested{false};
    // The current run lays out anew the application the run before showed,
    // for a new screen: it shows again what that run showed (a drawn graph).
    bool relaidOut = false;
};

AppTableState& appTableState();

// The short name of application n ("ICONMENU", "RUNCAS", ...), or "".
const char* AppTableName(int n);

// The application chosen for the next run (ChooseApplication).
int GetCurrentApplication();
// Starts the chosen application over pm; a number outside the table
// starts the launcher.
void KitAppInitialize(KitPresentationManager* pm);
// 17, plus one for each add-in that is present (reported through the two
// pointers, either of which may be null).
int Glib_BuiltinNum(short* hasVexo, short* hasQuarkel);
// Non-zero while the running application executes something that must not
// be interrupted: 1 slider animation, 2 geometry animation, 3 graph
// selection, 4 unsaved program (kind 1 only).
int Qt_GetAppExecuteType(int kind);
// The modal note that a feature exists only on the device.
void ShowFeatureIsQDOnlyDialog();

void QD_Bdisp_GraphicDisp(const void*);
void QD_Bdisp_SaveDispAll();
void QD_Bdisp_OpenDispAll();
