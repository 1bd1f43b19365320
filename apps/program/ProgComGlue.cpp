#include "apps/program/ProgComGlue.h"

#include "apps/graph-app/ReplaceModuleWindow.h"
#include "runtime/DeviceServices.h"

int ProgCom_Wait(int seconds) { return out_ProgCom_Wait(seconds); }

// Module type 215: the program output window.
void ProgCom_DispText() { ReplaceModuleWindow(215, nullptr, 1, false); }
