// The handlers of the six groups of the system data registry: they
// create, reset, measure and mark the variables of the applications'
// records that the definitions name. The launcher fills the registry's
// table of them (RegistryGroupHooks) when the program loads.
#pragma once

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
