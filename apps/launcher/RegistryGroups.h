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
    void (*initCode)(unsigned short code, const unsigned char* name);
    int (*initFile)(const unsigned char* folder, const unsigned char* name);
    void (*initSpecial)(const unsigned char* item, const unsigned char* word);
    unsigned (*sizeSpecial)(const unsigned char* item, const unsigned char* word);
    void (*linkSpecial)(const unsigned char* item, const unsigned char* word);
};
// Null for a number without a group.
const RegistryGroupHandlers* RegistryHandlersOf(int group);

void Regist_SetupInitCode(unsigned short code, const unsigned char* name);
int Regist_SetupInitFile(const unsigned char* folder, const unsigned char* name);
void Regist_SetupInitTokubetuCode(const unsigned char* item, const unsigned char* word);
unsigned Regist_SetupSizeTokubetuCode(const unsigned char* item, const unsigned char* word);
void Regist_SetupLinkTokubetuCode(const unsigned char* item, const unsigned char* word);

void Regist_GraphInitCode(unsigned short code, const unsigned char* name);
int Regist_GraphInitFile(const unsigned char* folder, const unsigned char* name);
void Regist_GraphInitTokubetuCode(const unsigned char* item, const unsigned char* word);
unsigned Regist_GraphSizeTokubetuCode(const unsigned char* item, const unsigned char* word);
void Regist_GraphLinkTokubetuCode(const unsigned char* item, const unsigned char* word);

void Regist_StatInitCode(unsigned short code, const unsigned char* name);
int Regist_StatInitFile(const unsigned char* folder, const unsigned char* name);
void Regist_StatInitTokubetuCode(const unsigned char* item, const unsigned char* word);
unsigned Regist_StatSizeTokubetuCode(const unsigned char* item, const unsigned char* word);
void Regist_StatLinkTokubetuCode(const unsigned char* item, const unsigned char* word);
// Entry index (0-96) of the result table: its name into out (3 bytes);
// 0 beyond the table.
unsigned short Regist_GetStatInitTokubetuTable(int index, unsigned char* out);

void Regist_SolveInitCode(unsigned short code, const unsigned char* name);
int Regist_SolveInitFile(const unsigned char* folder, const unsigned char* name);
void Regist_SolveInitTokubetuCode(const unsigned char* item, const unsigned char* word);
unsigned Regist_SolveSizeTokubetuCode(const unsigned char* item, const unsigned char* word);
void Regist_SolveLinkTokubetuCode(const unsigned char* item, const unsigned char* word);

void Regist_RuncasInitCode(unsigned short code, const unsigned char* name);
int Regist_RuncasInitFile(const unsigned char* folder, const unsigned char* name);
void Regist_RuncasInitTokubetuCode(const unsigned char* item, const unsigned char* word);
unsigned Regist_RuncasSizeTokubetuCode(const unsigned char* item, const unsigned char* word);
void Regist_RuncasLinkTokubetuCode(const unsigned char* item, const unsigned char* word);

void Regist_CalcInitCode(unsigned short code, const unsigned char* name);
int Regist_CalcInitFile(const unsigned char* folder, const unsigned char* name);
void Regist_CalcInitTokubetuCode(const unsigned char* item, const unsigned char* word);
unsigned Regist_CalcSizeTokubetuCode(const unsigned char* item, const unsigned char* word);
void Regist_CalcLinkTokubetuCode(const unsigned char* item, const unsigned char* word);

// Shared by the handlers: a variable's size + 20 (0 when missing), its
// deletion and its selection mark.
unsigned RegistryVariableSize(const char* folder, const void* name);
void RegistryDelete(const char* folder, const void* name);
void RegistryMark(const char* folder, const void* name);
