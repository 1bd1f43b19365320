#include "apps/launcher/SystemDataRegistry.h"

// No application group has registered system data yet, so every item the
// registry knows already exists.
int Resist_CheckMakeFile() { return 0; }
int RegistryDataInitialize() { return 0; }
