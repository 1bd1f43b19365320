// The system data registry as main memory's owners see it: making sure the
// system data items of the application groups exist. Results are main-memory
// error numbers (0 success).
#pragma once

// Creates the items of every application group that are missing.
int Resist_CheckMakeFile();
// Builds the system data of all application groups from their definitions.
int RegistryDataInitialize();
