// The system data registry's start-of-run service: the upgrade of system
// data written by older versions.
#pragma once

#include "numbers/obcd.h"

// Makes the system data of a memory without registry files, loads the
// set-up flags' global copy, then upgrades the data by its "_osver" (2
// without one) and writes 3.0005.
void RegistInitializeNewDefaults();
void RegistryDataVerify();
// The set-up flag part of the upgrade from version.
void RegistVerifySetupFlagDefaults(obcd version);
