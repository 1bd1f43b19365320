// The statement interpreter's entry for one converted entry line: the
// statements of the line run one after the other (context 0, outside any
// program), and the value of the last one is left as a flat tree in the
// result buffer. Programs and user-function bodies (contexts 1 and 2) come
// with the program runner.
#pragma once

#include "numbers/obcd.h"

// Statement delimiters of intermediate code.
constexpr int SENTENCE_DELIM_NONE = 0;
constexpr int SENTENCE_DELIM_LINE_END = 1;
constexpr int SENTENCE_DELIM_SEPARATOR = 2;
constexpr int SENTENCE_DELIM_PROGRAM_END = 3;
constexpr int SENTENCE_DELIM_STORE = 5;
constexpr int SENTENCE_DELIM_CONTROL = 6;

// Statuses that are no errors.
constexpr int SENTENCE_PAUSED = 105;
constexpr int SENTENCE_DONE = 106;  // a statement without a value

// The control record of a run (Switch value, For and If state, level).
struct SentenceCtr {
    obcd value;
    unsigned char forFirst;
    unsigned char condition;
    unsigned char level;
    unsigned char spare;
};
static_assert(sizeof(SentenceCtr) == 16);

void SentenceInicialCtr(SentenceCtr* control);

// Kind of the delimiter at text in mode 0, 1 or 2 (see the constants).
int SentenceDelimCodeCheck(const char* text, int mode);
// Bytes before the first delimiter of the mode in *count; returns its kind.
int SentenceCountToDelimCode(const char* text, int mode, int* count);
// Size of the delimiter at text: 1, 2 or 3; 0 for anything else.
int SentenceCountToNewCode(const char* text);

void SentenceSetExeType(int type);
int SentenceGetExeType();

// Runs the converted line at *holder (advanced as it runs); result receives
// the flat value (30720 bytes). 0 with a value, 106 done without one, else
// the status or error number (18, 251, 296 and 297 stand for the special
// results No Solution, Undefined, TRUE and FALSE).
int SentenceMain(const char** holder, unsigned char* result);
// The statement loop. Only context 0 is run here; *endFlag is set when the
// line has ended.
int SentenceLineExeMain(const char** holder, unsigned char* result, SentenceCtr* control, int context,
                        int* endFlag);
// One command or control code at *holder (context 0: the entry line).
int SentenceComExe(const char** holder, SentenceCtr* control, unsigned short code, unsigned char* result,
                   int context);
