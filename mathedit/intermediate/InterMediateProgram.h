// Converting stored programs and user functions, and reading the parts of
// their variables: three 32-bit words (text-area length, code length, type
// word), for type word 4 an 8-byte graph-type record, the text area
// (parameter line, zero byte, program text, 0xFF) and the code area
// (converted parameter names, zero byte, intermediate code).
#pragma once

#include <cstdint>

// Converts the program or function folder\name into its code area. 0, or
// the error with *errorPosition the start of the failing statement counted
// from 1 in the program text; 4 when the variable is missing or main memory
// is full, 32 when it is not a program or function.
int InterMediate_ConvertProg(const char* folder, const char* name, int* errorPosition);
// Converts a user function's definition as one line and stores it through
// the function store, then writes the 8-byte graph-type record at offset 12.
int InterMediate_ConvertMacro(const char* folder, const char* name, const char* definition, const char* parameters,
                              const unsigned char* record, int* errorPosition);
int InterMediate_ConvertMacro2(const char* folder, const char* name, const char* definition,
                               const char* parameters, const unsigned char* record, int* errorPosition);

// The graph-type record at offset 12; 4 when the variable is missing.
int InterMediate_GraphFlagRead(const char* folder, const char* name, unsigned char* record);
int InterMediate_GraphFlagWrite(const char* folder, const char* name, const unsigned char* record);
// The type word at offset 8; 4 when the variable is missing.
int InterMediate_TypeRead(const char* folder, const char* name, uint32_t* type);
int GetMacroType(const char* folder, const char* name, uint32_t* type);
// A function's code: its offset in the variable and its length. 4 when the
// variable is missing, 32 when its parts do not fit in it.
int InterMediate_MacroObjRead(const char* folder, const char* name, uint32_t* start, uint32_t* length);

// Display kinds of program variables (InterMediate_VarDisp2).
enum : int {
    IM_DISP_PROGRAM = 0,
    IM_DISP_NONE = 1,
    IM_DISP_PLAIN = 2,
    IM_DISP_TYPE2 = 3,
    IM_DISP_TYPE3 = 4,
    IM_DISP_GRAPH = 5,
};
// Classifies a program variable's data of size bytes: its text, the byte
// after the text's zero byte (rest) and its display kind. 32 unless the
// type is 71 or 72 or when the text does not end inside the data.
int InterMediate_VarDisp2(const unsigned char* data, uint32_t size, int type, const unsigned char** text,
                          const unsigned char** rest, int* kind);
int InterMediate_VarDisp(const char* folder, const char* name, const unsigned char** text,
                         const unsigned char** rest, int* kind);
// The address of a program's code area (text start plus the text-area
// length) for display kinds 0, 1 and 3, else null. 4 when missing, 32 for
// other variable types.
int InterMediate_QDCodeDataGet(const char* folder, const char* name, const unsigned char** code);
