// The block checks of the conversion: word ends, the order of blocks, names
// after separators, brackets and argument counts, functions and commands.
#pragma once

#include <cstdint>

#include "mathedit/intermediate/InterMediateBlock.h"

constexpr int IM_NEST_MAX = 300;

// Bracket and argument bookkeeping of one statement. Level 0 of the
// per-function arrays belongs to the statement's command.
struct ConvertCheckState {
    uint32_t functionDepth;
    uint32_t bracketStack[IM_NEST_MAX];
    uint32_t bracketDepth;
    uint32_t functionBracketDepth[IM_NEST_MAX + 1];
    uint32_t commaCount[IM_NEST_MAX + 1];
    uint32_t argumentCounts[IM_NEST_MAX + 1][4];
    unsigned char commandSeen;
};

// Readies the state for a statement: the depths, the command mark and level
// 0; deeper levels are written as they open.
void InterMediate_ClearCheckState(ConvertCheckState* state);

// True when the character ends a word; mode 0 names, 1 picture names (which
// keep ".", backslash and "^").
bool InterMediate_TermCheck_core(const char* character, int mode);
bool InterMediate_TermCheck(const char* character);
bool InterMediate_TermCheck_Pict(const char* character);

// Syntax classes.
enum : int {
    IM_SYNTAX_OTHER = 0,
    IM_SYNTAX_POSTFIX = 1,
    IM_SYNTAX_SIGN = 16,
    IM_SYNTAX_RELATION = 17,
    IM_SYNTAX_BINARY = 273,
};
int InterMediate_SyntaxPatternCheck(const ConvertBlock* block);

// Each gives 0 or the error number of the first rule broken. The previous
// block is the last non-blank block of the statement (kind 0 when none).
int InterMediate_SyntaxErrCheck(const ConvertBlock* previous, const ConvertBlock* current);
// The same with the previous block's syntax class known (a statement's
// walk has it from the block's own check); *currentPattern receives the
// current block's class, left as it is for a blank.
int InterMediate_SyntaxErrCheck(const ConvertBlock* previous, const ConvertBlock* current, int previousPattern,
                                int* currentPattern);
int InterMediate_StrErrCheck(const ConvertBlock* previous, const ConvertBlock* current);
// May set the current block's kind (":" in a line) and prefix.
int IM_InterMediate_PareAndArgCheck(const ConvertBlock* previous, ConvertBlock* current,
                                    ConvertCheckState* state, int mode);
int IM_InterMediate_FuncAndComCheck(const ConvertBlock* current, ConvertCheckState* state);
// 0 when count arguments are allowed by the four count bytes, else 45.
int InterMediate_ArgCheck(uint32_t count, const uint32_t counts[4]);
