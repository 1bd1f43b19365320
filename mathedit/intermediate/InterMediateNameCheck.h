// Name predicates of the intermediate code that main memory uses: variable
// names, one-character variables, system variables and graph function names,
// and printable characters of the calculator's character set.
#pragma once

// 0 when the first length bytes form a valid variable name (kind 1 for a
// lone one-character variable, else 0); 38 invalid, 39 longer than 8 bytes.
int InterMediate_VariableCheck(const char* name, int length, int* kind);
int InterMediate_VarCheck(const char* name, int* kind);
// 35 for a reserved word, else the variable-name check of the whole name.
int InterMediate_VariableAndReservedCheck(const char* name, int* kind);
// 38 when a name of 2 or more bytes holds a one-character variable.
int InterMediate_OneCharVarNameCheck(const char* name, int length);
bool InterMediate_OneCharVarCheck(const char* character);
// Writes a one-character variable's name form and a zero byte; returns the
// last byte written.
int InterMediate_OneCharVarConvert(const char* character, char* name);
// True for a graph function name with its index (y1, xt3, Zst99, py10, ...);
// gives its argument text.
bool InterMediate_ReservedCheck2(const char* name, int length, const char** argument);
// 1 with the stored form of a system variable or graph function name in
// out (at least 9 bytes); 0 with the name cut to 8 bytes otherwise.
int InterMediate_SysVarCheck(const char* name, char* out);
// 1 for a valid printable 1- or 2-byte character.
int InterMediate_QdCodeCheck(const char* character);
