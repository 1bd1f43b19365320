#include "apps/system/FourierSetupFlag.h"

#include "apps/system/SetupFlags.h"

int GetFourierSETUP_FLAG(int /*which*/) { return GetGSETUP_FLAG(35) & 0x7F; }
