// Program runs: a stored program started from the loader, stepped over its
// converted code, calling other programs as nested levels (at most 40) with
// their arguments bound in local folders "@LOCAL1".."@LOCAL40", unwound on
// Return, Stop, the end and errors, paused and resumed; errors are
// reported once with the folder, name and line of the program they
// happened in.
#pragma once

#include <cstdint>

#include "cas/kernel/ProgramCalls.h" // SentenceMCSErrConv

struct SentenceCtr;

// The flat result buffer of a run.
constexpr int SENTENCE_RUN_RESULT_SIZE = 35840;

// Runs folder\name (resume 0) or resumes a paused run (resume 1). folder
// and name are 9-byte buffers that an error report overwrites with the
// program in which it happened; result holds the argument list on entry
// and a returned value on exit. 0 a value was returned, 105 paused, 106
// finished, else an error number (its line in *errorLine).
int SentenceProgram(char* folder, char* name, unsigned char* result, int* errorPosition, int* errorLine, int resume);
// Starts a level: saves the caller, activates the callee, binds the
// arguments in result and sets the holder to the callee's code. levelKind
// 1 a program, 3 a user function.
int SentenceProgPreExe(void* holder, const char* folder, const char* name, unsigned char* result,
                       SentenceCtr* control, int levelKind);
// Whether the statement at the holder calls a program; the callee's names
// (9-byte buffers) and its evaluated arguments in result when it does.
int SentenceProgCheck(void* holder, unsigned char* result, char* calleeFolder, char* calleeName, int context,
                      int* isCall);
int SentenceCreateLocalFolder(SentenceCtr* control);
int SentenceDeleteLocalFolder(SentenceCtr* control);
// Binds the flat argument list in result to the active program's
// parameters in the active local folder.
int SentenceArgEntry(unsigned char* result);
// The loader's argument text evaluated as a list into result.
int SentenceProgArgToFlat(const char* text, int length, unsigned char* result);
// The stored program counter as a line of the active program; folder and
// name receive that program.
int SentenceErrReplay(char* folder, char* name, void* holder, int* line);
// Clears local folders, in-use flags, the link port flag and the pause
// records (a paused run abandoned, or after an error).
void SentenceProgInitial();
int SentenceRelToAbsAdrs(const char* folder, const char* name, void* holder, uint32_t offset);
int SentenceAbsToRelAdrs(const char* folder, const char* name, void* holder, uint32_t* offset);
// 0 when the name is in the active local folder, 76 when not.
int SentenceLocalVarCheck(const char* name);
// "folder\name", or the name alone without a folder.
void SentenceFolderWithVar(const char* folder, const char* name, char* text);
