/*
 * Sets the port flag: 0 at start, 255 for open and close.
 */
#include "apps/shared/LinkPort.h"

#include "system/OsHooks.h"

void LinkInit38kPort() { QD_Clib_COMM38KFlagInfo(0); }

void LinkOpen38kPort() { QD_Clib_COMM38KFlagInfo(255); }

void LinkClose38kPort() { QD_Clib_COMM38KFlagInfo(255); }
