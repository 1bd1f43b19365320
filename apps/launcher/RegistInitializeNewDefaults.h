// The system data registry's start-of-run service.
#pragma once

// Creates in main memory the system data of every application group that
// is still missing, with its defaults.
void RegistInitializeNewDefaults();
