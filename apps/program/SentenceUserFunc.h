// User functions in the program language: the Define and Local commands,
// the name before "(" of a call, and the run of a program or
// several-statement function named in an expression (a level of its own
// with a local folder, its statements in the function context).
#pragma once

struct SentenceTarget;

int Com_Define(void* holder);
int Com_Local(void* holder);
// The name before "(" at the start of a statement (at most 17 bytes, folder
// path included; 38 otherwise, 35 for a system variable). *open gets the
// position of "(", *hasParenthesis is set once it is reached.
int SentenceFuncNameGet(const char* text, SentenceTarget* target, const char** open, int* hasParenthesis);
// Runs folder\name for the CAS with the flat argument list in result,
// which receives the value. 0 or an error number.
int SentenceUserDefine(const char* folder, const char* name, unsigned char* result);
