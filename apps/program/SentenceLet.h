// Targets of the store arrow and of every command that takes a variable
// name: the target text parsed into a record (plain variables with or
// without a folder path, indirect names held in string variables, system
// variables, list and matrix elements, graph-function names, literals of
// names), and the store of a value into the variable the record names.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// Target kinds.
constexpr int SENTENCE_TARGET_PLAIN = 0;
constexpr int SENTENCE_TARGET_SYSTEM = 1;
constexpr int SENTENCE_TARGET_SYSTEM_LIST_ELEMENT = 2;
constexpr int SENTENCE_TARGET_SYSTEM_2D = 3;
constexpr int SENTENCE_TARGET_GRAPH_FUNCTION = 4;
constexpr int SENTENCE_TARGET_ELEMENT = 5;
constexpr int SENTENCE_TARGET_MATRIX_ELEMENT = 6;
constexpr int SENTENCE_TARGET_NAMES = 7;

// Usages: what a target may be.
constexpr int SENTENCE_USAGE_STORE = 0;     // the target of a store statement
constexpr int SENTENCE_USAGE_INDEXED = 1;   // names that may carry indices
constexpr int SENTENCE_USAGE_FUNCTION = 2;  // function or program names
constexpr int SENTENCE_USAGE_NAME = 3;      // names without indices
constexpr int SENTENCE_USAGE_VARIABLE = 4;  // loop variables, plain-variable arguments
constexpr int SENTENCE_USAGE_PARAMETER = 5; // parameters and Local names
constexpr int SENTENCE_USAGE_FOLDER = 6;    // folder-name arguments

struct SentenceTarget {
    char folder[9];
    char name[9]; // internal form; a system variable's 2-byte code
    unsigned char kind;
    uint32_t index1; // 1-based
    uint32_t index2;
};

// Parses length bytes of a target; "#" before a name (allowIndirect 1)
// takes the name from the string variable of that name.
int SentenceLetedVar(const char* text, int length, SentenceTarget* target, int usage, int allowIndirect);
// The target at text up to the next delimiter of mode 2 (blanks around it
// skipped); *end gets the delimiter's position.
int SentenceLeted(const char* text, SentenceTarget* target, const char** end, int usage);
// Stores value (types 1, 2) or flat (types 5, 10, 12, 18) into the target.
int SentenceLet(const cbcd* value, const unsigned char* flat, const SentenceTarget* target, int type);

// A real as a positive 32-bit index (16 for a fraction or a value not
// above 0, or the number an error value carries).
int SentenceObcToDw(obcd* value, uint32_t* index);
// One name part checked and copied in internal form into buffer (9 bytes).
int SentenceVarResCheck(const char* text, int length, char* buffer);
// 1 when the name is a system variable (its code and a zero in buffer).
int SentenceSystemVarCheck(const char* text, int length, char* buffer);
// The storage-table entry of a system variable code (1 real, 5 string, 10
// list; also the kinds of the read-only result variables); 0 outside it.
int SentenceDataTypeSysVarCheck(unsigned short code);
// 0 for the system variables that programs may assign, else 47.
int SentenceLetAbleSysVarCheck(unsigned short code);
// For DelVar: 1 for the sequence and conics formulas and graph-function
// names, 2 for list1 to list6, 0 for any other name.
int SentenceDelAbleSysVarCheck(const char* name);
// The element count of the list folder\name.
int SentenceMCSListDataLineGet(const SentenceTarget* target, uint32_t* count);
