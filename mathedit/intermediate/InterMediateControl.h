// Control structures of programs compiled to jump codes with 4-byte
// big-endian addresses, and labels: the user's Lbl names and the labels
// made up from a prefix and a structure number.
#pragma once

#include <cstdint>

#include "mathedit/intermediate/InterMediateBlock.h"
#include "mathedit/intermediate/InterMediateSyntax.h"

// Jump codes.
enum : uint16_t {
    IM_JUMP_CONDITION = 0xE801, // a condition follows
    IM_JUMP_IF_TRUE = 0xE802,
    IM_JUMP_IF_FALSE = 0xE803,
    IM_JUMP = 0xE804,
    IM_JUMP_FOR_TEST = 0xE805, // loop variable and a zero byte follow
    IM_JUMP_FOR_STEP = 0xE806,
    IM_JUMP_SWITCH = 0xE807,
    IM_JUMP_CASE = 0xE808,
    IM_JUMP_FOR = 0xE809,
    IM_JUMP_SWITCH_END = 0xE80A,
};

struct ProgramJump {
    char name[12];   // 9 bytes used
    uint32_t offset; // in the program variable, of the 4 address bytes
};

struct ProgramLabel {
    char name[12];
    uint32_t address;
};

// The state of one program conversion.
struct ProgramStructureState {
    uint16_t structureStack[IM_NEST_MAX][3]; // state, number, ifNumber
    ProgramJump jumps[IM_NEST_MAX];
    ProgramLabel labels[IM_NEST_MAX];
    char breakStack[IM_NEST_MAX][9];
    char skipStack[IM_NEST_MAX][9];
    char breakLabel[9]; // "_FREE" outside loops and Switch
    char skipLabel[9];  // "_FREE" outside loops
    char nameBuffer[9];
    uint16_t state; // code of the word that set it; 0 none
    uint16_t number;
    uint16_t ifNumber;
    uint16_t counter;
    uint32_t structureDepth;
    uint32_t jumpCount;
    uint32_t labelCount;
    uint32_t escapeDepth;
    unsigned char inSwitch;
    uint32_t statementOffset; // where the statement's code goes in the variable
    uint32_t addressBase;     // address of the statement's first code byte
};

// True for the control words E810..E824.
bool InterMediate_IsControlWord(uint16_t code);

void InterMediate_InicialCtr(ProgramStructureState* state);
// Compiles one control word (not Goto or Lbl) at the output's end. For To,
// loopVariable .. source is the loop variable's text (from the store arrow
// up to To).
int InterMediate_CtrSet1(const char* source, const char* loopVariable, InterMediateOutput* out, uint16_t code,
                         ProgramStructureState* state, const ConvertBlock* current);
// Writes the jump that follows the condition or value of the statement's
// last control word (If, ElseIf, LpWhile, To, While, Switch, Case).
int InterMediate_CtrSet2(InterMediateOutput* out, uint16_t last, ProgramStructureState* state);
// Takes the label name after Goto or Lbl; the blanks behind it join its
// block.
int InterMediate_LblNameCheck(InterMediateOutput* out, uint16_t last, ProgramStructureState* state,
                              ConvertBlock* current);
int InterMediate_Push(ProgramStructureState* state);
int InterMediate_Pop(ProgramStructureState* state);
int InterMediate_PushEsc(ProgramStructureState* state);
int InterMediate_PopEsc(ProgramStructureState* state);
// Enters prefix + number as a label defined at addressBase + offset
// (define 1) or as a jump whose address goes to statementOffset + offset.
int InterMediate_EntlyLbl(ProgramStructureState* state, const char* prefix, uint16_t number, uint32_t offset,
                          int define);
// Appends the decimal number to the name (nothing for 0).
void InterMediate_LblNoJoin(char* name, uint16_t number);
void InterMediate_Sort(ProgramLabel* labels, uint32_t count);
// Writes every jump's address into the program variable: 5 for a label
// that is not defined, 4 when the variable cannot be written.
int InterMediate_AddressSet(const char* folder, const char* name, ProgramStructureState* state);
uint32_t InterMediate_AddressAdjust(uint32_t value);
