// Targets of the store arrow: the target text parsed into a record, and the
// store of a value into the variable it names. Plain variables (with or
// without a folder) are stored; the other kinds of target are recognised
// and refused until their commands exist.
#pragma once

#include "numbers/obcd.h"

// Target kinds.
constexpr int SENTENCE_TARGET_PLAIN = 0;
constexpr int SENTENCE_TARGET_SYSTEM = 1;
constexpr int SENTENCE_TARGET_GRAPH_FUNCTION = 4;
constexpr int SENTENCE_TARGET_ELEMENT = 5;
constexpr int SENTENCE_TARGET_NAMES = 7;

// The error number given for target forms whose store is not built yet
// ("Exception Error Occurred.").
constexpr int SENTENCE_NOT_AVAILABLE = 104;

struct SentenceTarget {
    char folder[9];
    char name[9];
    unsigned char kind;
    unsigned int index1;
    unsigned int index2;
};

// Parses length bytes of a target. 0 or an error number (38 invalid, 39
// longer than 8 bytes, 35 reserved word, 109 invalid folder).
int SentenceLetedVar(const char* text, int length, SentenceTarget* target, int usage, int allowIndirect);
// The target at text up to the next delimiter (blanks around it skipped);
// *end gets the delimiter's position.
int SentenceLeted(const char* text, SentenceTarget* target, const char** end, int usage);
// Stores value (types 1, 2) or flat (types 5, 10, 12, 18) into the target.
int SentenceLet(const cbcd* value, const unsigned char* flat, const SentenceTarget* target, int type);
