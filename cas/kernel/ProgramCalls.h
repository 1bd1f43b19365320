// What the CAS asks of the program language when an expression calls a
// stored program, a text variable or a user function. The program language
// sits above the CAS and fills this table when the program loads
// (apps/program/ProgramHooksInstall.cpp); until then a call answers 2
// ("Invalid Syntax") and a text variable shows nothing.
#pragma once

struct ProgramCallHooks {
    // Runs folder\name with the flat argument list in args in a local
    // folder and leaves the flat result there (args holds
    // CAS_FLAT_MAX_SIZE + 4 bytes). 0 or an error number.
    int (*SentenceUserDefine)(const char* folder, const char* name, unsigned char* args) =
        [](const char*, const char*, unsigned char*) { return 2; };
    // Shows the text variable folder\name in the program's text window.
    void (*ProgCom_DispTextOut)(const char* folder, const char* name) = [](const char*, const char*) {};
    // Stores folder\name as a program of kind 0 to 4 with its text and
    // parameter list; 0 or a main-memory error.
    int (*ClibProgDataSetSP)(const char* folder, const char* name, int kind, const char* text,
                             const char* parameters) = [](const char*, const char*, int, const char*, const char*) {
        return 4;
    };
};

ProgramCallHooks& programCallHooks();

// The program language's error number for a main-memory status; the CAS
// reports a failed local folder with it too.
int SentenceMCSErrConv(int status);
