// The statement interpreter: intermediate code run one statement at a time.
// Every entry line of the Main application runs through SentenceMain as
// one line of statements (context 0); stored programs (context 2) and the
// bodies of user functions (context 1) are stepped through the same loop by
// the program runner. A holder (SentencePC.h) gives the position.
#pragma once

#include "numbers/obcd.h"

// Statement delimiters of intermediate code.
constexpr int SENTENCE_DELIM_NONE = 0;
constexpr int SENTENCE_DELIM_LINE_END = 1;
constexpr int SENTENCE_DELIM_SEPARATOR = 2;
constexpr int SENTENCE_DELIM_PROGRAM_END = 3;
constexpr int SENTENCE_DELIM_STORE = 5;
constexpr int SENTENCE_DELIM_CONTROL = 6;

// Execution contexts.
constexpr int SENTENCE_CONTEXT_LINE = 0;
constexpr int SENTENCE_CONTEXT_FUNCTION = 1;
constexpr int SENTENCE_CONTEXT_PROGRAM = 2;

// Statuses that are no errors.
constexpr int SENTENCE_RETURN_VALUE = 50; // Return with a value in a program
constexpr int SENTENCE_PAUSED = 105;
constexpr int SENTENCE_DONE = 106;  // a statement without a value
constexpr int SENTENCE_STOP = 122;

// The error given by command slots whose family is not built yet
// ("Exception Error Occurred.").
constexpr int SENTENCE_NOT_AVAILABLE = 104;

// The control record of a level (saved in main memory as "prg_kCTR").
struct SentenceCtr {
    obcd value;              // Switch selector
    unsigned char forFirst;  // the next To test is the first pass
    unsigned char condition; // truth of the last If, To or Case test
    unsigned char level;     // 0 run top, 1 program, 3 function, 2 function without a program
    unsigned char spare;
};
static_assert(sizeof(SentenceCtr) == 16);

void SentenceInicialCtr(SentenceCtr* control);

// Kind of the delimiter at text in mode 0, 1 or 2 (see the constants).
// (Inline: every statement of a running program asks it once or twice.)
inline int SentenceDelimCodeCheck(const char* text, int mode) {
    const auto c = static_cast<unsigned char>(text[0]);
    if (c == 0x00) return SENTENCE_DELIM_LINE_END;
    if (c == 0x01) return SENTENCE_DELIM_SEPARATOR;
    if (c == 0xFF) return SENTENCE_DELIM_PROGRAM_END;
    if (c == 0x02 && (mode == 1 || mode == 2)) return SENTENCE_DELIM_STORE;
    if (mode == 2 && c == 0xE8) {
        const auto d = static_cast<unsigned char>(text[1]);
        if (d >= 0x01 && d <= 0x0A) return SENTENCE_DELIM_CONTROL;
    }
    return SENTENCE_DELIM_NONE;
}
// Bytes before the first delimiter of the mode in *count; returns its kind.
int SentenceCountToDelimCode(const char* text, int mode, int* count);
// Size of the delimiter at text: 1, 2 or 3; 0 for anything else.
int SentenceCountToNewCode(const char* text);

void SentenceSetExeType(int type);
int SentenceGetExeType();

// Runs the converted line at the holder (advanced as it runs); result
// receives the flat value (30720 bytes). 0 with a value, 106 done without
// one, else the status or error number (18, 251, 296 and 297 stand for the
// special results No Solution, Undefined, TRUE and FALSE).
int SentenceMain(void* holder, unsigned char* result);
// Runs statements from the holder: every statement of the line in context
// 0, one statement in contexts 1 and 2. deviceAddress non-zero: the holder
// is the main-memory program-counter word. *endFlag is set when the line or
// the level has ended. 0, a status (50, 105, 106, 122) or an error number.
int SentenceLineExeMain(void* holder, unsigned char* result, SentenceCtr* control, int context, int* endFlag,
                        int deviceAddress);
int SentenceLineExe(void* holder, unsigned char* result, SentenceCtr* control, int context, int* endFlag);
// The statements of a running program (context 2) from the holder on that
// are empty (a line end or separator at once) or a control code (0xE801 to
// 0xE80A), one after another as a loop's turn runs them: each with its busy
// mark, break test and message flush, a control code run as
// SentenceLineExeMain runs it. 0 at the first statement of another kind,
// else a break or the error (the holder on the statement that gave it). It
// leaves the level's end to the next statement, as SentenceLineExeMain does
// after a control code.
int SentenceControlRun(void* holder, SentenceCtr* control);
// One control code or command whose 2-byte code stands at the holder.
int SentenceComExe(void* holder, SentenceCtr* control, unsigned short code, unsigned char* result, int context);
// The number the context check of SentenceComExe gives for a code.
int SentenceCommandCheck(unsigned short code, int context);
// A statement's class by its first byte: 8 comment, 7 LU or QR, the
// 2-byte code for lead bytes 0xE8 to 0xEB, else 0.
int SentenceResComCheck(const char* text);
// The variable "Answer" of "@APLWORK": read (a copy of its data, release
// with std::free) or written (created).
int SentenceAnsRead(unsigned char** data, unsigned int* size, int* type);
int SentenceAnsWrite(const unsigned char* data, unsigned int size, int type);
