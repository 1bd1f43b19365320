// The block checks of the conversion: word ends, the order of blocks, names
// after separators, brackets and argument counts, functions and commands.
#pragma once

#include <cstdint>

#include "mathedit/intermediate/InterMediateBlock.h"
#include "mathedit/intermediate/InterMediateTable.h"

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

// The second bytes of the EExx signs that end a word.
inline bool InterMediate_EeTerminator(unsigned char b) {
    return (b >= 0x01 && b <= 0x0B) || (b >= 0x0F && b <= 0x50) || (b >= 0x52 && b <= 0x56) || b == 0x79 ||
           b == 0x7A || b == 0x7D || b == 0x7E || (b >= 0x80 && b <= 0x84) || (b >= 0x89 && b <= 0x8C) ||
           b == 0x92 || (b >= 0xA2 && b <= 0xA5);
}

// True when the character ends a word; mode 0 names, 1 picture names (which
// keep ".", backslash and "^"). Inline: the conversion asks it at every byte
// of a word.
inline bool InterMediate_TermCheck_core(const char* character, int mode) {
    const auto* p = reinterpret_cast<const unsigned char*>(character);
    const unsigned char c = p[0];
    if (c < 0x2E || c == '/' || (c >= 0x3A && c <= 0x40) || c == '[' || c == ']' || c == '`' ||
        (c >= '{' && c <= 0x7F) || c == 0xFF)
        return true;
    if (c == '.' || c == '\\' || c == '^')
        return mode == 0;
    if (c == 0xEC || c == 0xED)
        return p[1] >= 0xA1 && p[1] <= 0xBA;
    if (c == 0xEE)
        return InterMediate_EeTerminator(p[1]);
    return false;
}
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
// False when InterMediate_StrErrCheck has nothing to check: it looks only
// at a backslash block, at the block after a backslash or "#", and at the
// block after Goto or Lbl. A statement's walk asks this first for every
// block.
inline bool InterMediate_StrErrCheckApplies(const ConvertBlock* previous, const ConvertBlock* current) {
    const unsigned char c = IM_BlockFirst(*current);
    const unsigned char p = IM_BlockFirst(*previous);
    return c == '\\' || p == '\\' || p == '#' || previous->code == IM_CODE_GOTO || previous->code == IM_CODE_LBL;
}
// May set the current block's kind (":" in a line) and prefix.
int IM_InterMediate_PareAndArgCheck(const ConvertBlock* previous, ConvertBlock* current,
                                    ConvertCheckState* state, int mode);
// False when IM_InterMediate_PareAndArgCheck neither checks nor changes
// anything: only a statement's end and symbol blocks concern it.
inline bool IM_InterMediate_PareAndArgCheckApplies(const ConvertBlock* current) {
    return current->kind == IM_KIND_END || current->kind == IM_KIND_SYMBOL;
}
int IM_InterMediate_FuncAndComCheck(const ConvertBlock* current, ConvertCheckState* state);
// False when IM_InterMediate_FuncAndComCheck neither checks nor records
// anything: only keywords, commands and functions concern it.
inline bool IM_InterMediate_FuncAndComCheckApplies(const ConvertBlock* current) {
    return current->kind == IM_KIND_KEYWORD || current->kind == IM_KIND_COMMAND || current->kind == IM_KIND_FUNCTION;
}
// 0 when count arguments are allowed by the four count bytes, else 45.
int InterMediate_ArgCheck(uint32_t count, const uint32_t counts[4]);
