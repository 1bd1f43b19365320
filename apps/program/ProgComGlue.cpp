#include "apps/program/ProgComGlue.h"

#include "host/DeviceServices.h"

int ProgCom_Wait(int seconds) { return out_ProgCom_Wait(seconds); }
