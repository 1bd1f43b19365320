// Names of the calculator language: character classes, variable names,
// one-character variables, graph function names (y1, xt3, Zst99, py10, ...)
// and system variables, and the printable characters of the character set.
// Main memory, the program language and the CAS use them outside the
// conversion too.
#pragma once

// Argument texts of the graph function names; InterMediate_NULLP is the
// empty text given for other names.
extern const char InterMediate_NULLP[];
extern const char InterMediate_arg1[]; // "x"
extern const char InterMediate_arg2[]; // "y"
extern const char InterMediate_arg3[]; // "t"
extern const char InterMediate_arg4[]; // "x,y"
extern const char InterMediate_arg5[]; // {ED6E}
extern const char InterMediate_arg6[]; // "s,t"

// 0 when the first length bytes form a valid variable name (kind 1 for a
// lone one-character variable, else 0); 38 invalid, 39 longer than 8 bytes.
int InterMediate_VariableCheck(const char* name, int length, int* kind);
int InterMediate_VarCheck(const char* name, int* kind);
// 35 for a reserved word or graph function name, else the variable-name
// check of the whole name.
int InterMediate_VariableAndReservedCheck(const char* name, int* kind);
// The reserved-word code of a zero-ended name, 1 for a graph function name,
// else 0.
int InterMediate_ReservedVarCheck(const char* name);
// 38 when a name of 2 or more bytes holds a one-character variable.
int InterMediate_OneCharVarNameCheck(const char* name, int length);
bool InterMediate_OneCharVarCheck(const char* character);
// Writes a one-character variable's name form and a zero byte; returns the
// last byte written.
int InterMediate_OneCharVarConvert(const char* character, char* name);

// Character classes; a character is 1 byte, or 2 when its first byte is
// 0x80..0xFE.
bool InterMediate_AlphaCheck(const char* character);   // ASCII letter
bool InterMediate_ForeignCheck(const char* character); // 2-byte letter or {EExx} variable
bool InterMediate_StrCheck(const char* character);     // may start a name
bool InterMediate_AddCheck(const char* character);     // 2-byte suffix
bool InterMediate_NumCheck1(unsigned char c);          // digit
bool InterMediate_NumCheck2(unsigned char c);          // digit or "."
// Length of a sign: 1 for "+" and "-", 2 for {ECEA} and {ECEB}, else 0.
int InterMediate_MarkCheck(unsigned char first, unsigned char second);
// True when the first byte is not valid in source text.
bool InterMediate_InvalidCheck(const char* character);

// True for a graph function name with its index; gives its argument text
// (InterMediate_NULLP otherwise).
bool InterMediate_ReservedCheck2(const char* name, int length, const char** argument);
// The argument text of a zero-ended graph function name.
const char* InterMediate_GraphArg(const char* name);
// For a graph function name: writes its normalised spelling (small letters;
// "Xst2" style when the name continues with "st") with a zero byte into
// output and returns true.
bool InterMediate_ConvGraphExp(const char* name, char* output, int length);
// 1 with the stored form of a system variable (its code and a zero) or
// graph function name in out (at least 9 bytes); 0 with the name cut to
// 8 bytes otherwise.
int InterMediate_SysVarCheck(const char* name, char* out);
// 1 for a valid printable 1- or 2-byte character.
int InterMediate_QdCodeCheck(const char* character);
