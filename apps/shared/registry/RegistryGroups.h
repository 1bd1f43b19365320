// The system data of the six application groups: the builders of their
// registry files and the handlers that initialise, measure and mark the
// variables that the definitions name. All variables live in "system"
// unless another folder is named; sizes count each variable's size + 20
// (0 when it is missing).
#pragma once

#include <cstdint>

// Builders: delete and rewrite the group's registry file; true on success.
bool Resist_SetupMake();
bool Resist_GraphMake();
bool Resist_StatMake();
bool Resist_SolveMake();
bool Resist_RuncasMake();
bool Resist_CalcMake();
bool Resist_CheckMakeSetupFile();
bool Resist_CheckMakeGraphFile();
bool Resist_CheckMakeStatFile();
bool Resist_CheckMakeSolveFile();
bool Resist_CheckMakeRuncasFile();
bool Resist_CheckMakeCalcFile();

// Handlers of one group, dispatched by group number. InitFile answers 1
// when it handled the entry.
struct RegistryGroupHandlers {
    void (*initCode)(unsigned short code, const unsigned char* name) = nullptr;
    int (*initFile)(const unsigned char* folder, const unsigned char* name) = nullptr;
    void (*initSpecial)(const unsigned char* item, const unsigned char* word) = nullptr;
    unsigned (*sizeSpecial)(const unsigned char* item, const unsigned char* word) = nullptr;
    void (*linkSpecial)(const unsigned char* item, const unsigned char* word) = nullptr;
};

// The handlers read and reset the records of the applications above this
// folder, so the launcher, which sees them all, fills this table when the
// program loads (apps/launcher/RegistryGroupHandlers.h).
struct RegistryGroupHooks {
    RegistryGroupHandlers graph;
    RegistryGroupHandlers stat;
    RegistryGroupHandlers runcas;
    RegistryGroupHandlers solve;
    RegistryGroupHandlers calc;
    RegistryGroupHandlers setup;
};
RegistryGroupHooks& registryGroupHooks();

// Null for a number without a group, or for a group whose handlers were
// never filled.
const RegistryGroupHandlers* RegistryHandlersOf(int group);

// Shared by the handlers: a variable's size + 20 (0 when missing), its
// deletion and its selection mark.
unsigned RegistryVariableSize(const char* folder, const void* name);
void RegistryDelete(const char* folder, const void* name);
void RegistryMark(const char* folder, const void* name);
