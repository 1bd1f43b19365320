// What the CAS asks of the program language when an expression calls a
// stored program, a text variable or a user function. The program language
// (apps/program) defines these; until the program output window exists, a
// text variable named in an expression shows nothing.
#pragma once

// Runs folder\name with the flat argument list in args in a local folder
// and leaves the flat result there (args holds CAS_FLAT_MAX_SIZE + 4
// bytes). 0 or an error number.
int SentenceUserDefine(const char* folder, const char* name, unsigned char* args);
// Shows the text variable folder\name in the program's text window.
void ProgCom_DispTextOut(const char* folder, const char* name);
// The program language's error number for a main-memory status.
int SentenceMCSErrConv(int status);
