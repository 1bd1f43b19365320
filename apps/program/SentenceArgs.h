// The argument readers that every program command shares. A command gets
// the program-counter holder just after its 2-byte code, reads its
// arguments in order with these readers (each stops on the comma or
// delimiter that ends its argument and leaves the holder there) and steps
// over each comma with SentenceIncPC.
#pragma once

#include "numbers/obcd.h"

struct SentenceTarget;

// Argument flags.
constexpr int SENTENCE_ARG_PRESENT = 0x01;
constexpr int SENTENCE_ARG_LAST = 0x10;

// The end of the argument at text: commas inside quotes, parentheses,
// brackets or braces do not end it. 4 at a comma, else the delimiter kind
// (1, 2 or 3); *end gets the position.
int SentenceArgCount(const char* text, const char** end);
// A command that takes no more arguments meets another: steps onto it, where
// the error about it points, but never past the statement's end (a comma may
// end the statement).
void SentenceIncPCToExtraArgument(void* holder);
// Reads and evaluates one expression argument (mode 0 a CAS value, 1 a
// number, 2 as the decimal mode says). An empty argument evaluates nothing.
int SentenceArgInEval(void* holder, cbcd* value, unsigned char* result, int* type, int* flags, int mode);
// SentenceArgInEval in mode 1 insisting on a real number (2 when missing,
// 32 for another type).
int SentenceArgInEvalOBCD(void* holder, cbcd* value, unsigned char* result, int* flags);
// Reads a variable-name argument into target without evaluating it.
int SentenceArgNameEvalEx(void* holder, SentenceTarget* target, int* flags, int usage, const char** end);
int SentenceArgNameEval(void* holder, SentenceTarget* target, int* flags, int usage);
// The raw text of an argument: from its first to its last non-blank byte.
int SentenceStrGet(void* holder, const char** text, int* length, int* flags);
int SentenceStrGet2(void* holder, const char** text, int* length, int* flags, const char** position);
// The data type of folder\name; main-memory errors mapped.
int SentenceMCSVarTypeCheck(const char* folder, const char* name, int* type);
// A code without a command: advances to its statement's delimiter.
int Com_DAMMY(void* holder);
