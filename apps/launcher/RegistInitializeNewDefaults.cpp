#include "apps/launcher/RegistInitializeNewDefaults.h"

// No application group defines system data yet; each group's record joins
// here as its application arrives.
void RegistInitializeNewDefaults() {}
