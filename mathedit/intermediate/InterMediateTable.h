// The reserved words of the calculator language and their codes: the hashed
// word table, word lookup and code classes.
#pragma once

#include <array>
#include <cstdint>

// One reserved word. counts: when counts[3] is 1, counts[0] and counts[1]
// are the least and most arguments (most 0: up to 99); otherwise the
// non-zero counts are the allowed ones, and none when counts[0] is 0 allows
// no arguments too. next chains entries of the same hash (0xFFFF ends).
struct InterMediateWord {
    uint16_t code;
    const char* text;
    unsigned char keyword;
    unsigned char counts[4];
    uint16_t next;
};

constexpr int INTERMEDIATE_WORD_COUNT = 759;
constexpr int INTERMEDIATE_HASH_SLOTS = 635;
constexpr uint16_t INTERMEDIATE_CHAIN_END = 0xFFFF;

// Slot h heads the chain of the words whose hash is h; the other entries
// fill the free slots.
extern const std::array<InterMediateWord, INTERMEDIATE_WORD_COUNT> InterMediate_list;

// Code classes (InterMediate_CommandType).
enum : int {
    IM_CLASS_NONE = 0,
    IM_CLASS_OPERATOR = 1,
    IM_CLASS_FUNCTION = 2,
    IM_CLASS_CONSTANT = 3,
    IM_CLASS_SYSVAR = 4,
    IM_CLASS_JUMP = 5,
    IM_CLASS_COMMAND = 6,
    IM_CLASS_GRAPH = 7,
    IM_CLASS_OTHER = 8,
};

// Codes that the conversion treats specially.
enum : uint16_t {
    IM_CODE_GRAPH = 1,
    IM_CODE_POSTFIX1 = 0xE007,
    IM_CODE_POSTFIX2 = 0xE008,
    IM_CODE_STORE = 0xE009,
    IM_CODE_SELECT = 0xE0AB,
    IM_CODE_MOVE = 0xE0B0,
    IM_CODE_CURSOR = 0xE0B1,
    IM_CODE_EXP = 0xE0C6,
    IM_CODE_CONST_E = 0xE403,
    IM_CODE_EXPONENT = 0xE404,
    IM_CODE_BREAK = 0xE810,
    IM_CODE_DO = 0xE811,
    IM_CODE_ELSE = 0xE812,
    IM_CODE_ELSEIF = 0xE813,
    IM_CODE_FOR = 0xE814,
    IM_CODE_GOTO = 0xE815,
    IM_CODE_IF = 0xE816,
    IM_CODE_IFEND = 0xE817,
    IM_CODE_LBL = 0xE818,
    IM_CODE_LPWHILE = 0xE819,
    IM_CODE_NEXT = 0xE81A,
    IM_CODE_STEP = 0xE81B,
    IM_CODE_THEN = 0xE81C,
    IM_CODE_TO = 0xE81D,
    IM_CODE_WHILE = 0xE81E,
    IM_CODE_WHILEEND = 0xE81F,
    IM_CODE_SWITCH = 0xE820,
    IM_CODE_CASE = 0xE821,
    IM_CODE_DEFAULT = 0xE822,
    IM_CODE_SWITCHEND = 0xE823,
    IM_CODE_SKIP = 0xE824,
    IM_CODE_RCLPICT = 0xE84E,
    IM_CODE_STOPICT = 0xE857,
    IM_CODE_SETBG = 0xE8BE,
};

// Hash slot 0..634 of a word of length bytes.
int InterMediate_Hash(const char* text, int length);
// 0 when the first length bytes of text are the whole word (ASCII letters
// without case, {ECxx} equal to {EDxx} for xx 0x01..0xDF), else non-zero.
int InterMediate_CommandCmp(const char* text, const char* word, int length);
// The word's code and table slot (-1 when none); 1 for a graph function
// name with an index, 0 when the word is not reserved. Two bytes with a
// first byte 0xE0..0xEB are taken as a code.
int InterMediate_ReservedCheck(const char* text, int length, int* slot);
// Longest word text in bytes.
constexpr int INTERMEDIATE_WORD_MAX = 17;

// Copies the word of a code (zero-ended) into out (room for
// INTERMEDIATE_WORD_MAX + 1 bytes) and returns 1; copies
// "Unknown" and returns 0 when the code has no word.
int InterMediate_ReverseCode(int code, char* out);
// The table entry of a code, or null.
const InterMediateWord* InterMediate_FindCode(int code);
int InterMediate_CommandType(int code);
