// The presentation feature's records: the chosen presentation ("PreFilNo")
// and the presentations' folder names ("PreFiles") in folder "Presystm",
// and each presentation folder's page list ("FilKanri", one element more
// than there are pages), its "FilNumbr" item and its pages (type 77).
// Answers are 1 for success or yes, 0 otherwise.
#pragma once

int GetPresentationNumber(unsigned char* n);
// Also sets set-up flag 46 (1 for a presentation, 0 for 255 = none); the
// main-memory redraw flags stay as they were.
int SetPresentationNumber(unsigned char n);
// name receives the 8 bytes and a NUL (9 bytes).
int GetPresentationName(int n, char* name);
int SetPresentationName(int n, const char* name);
int IsValidPresentation(const char* folder);
int IsPresentationLocked(const char* folder);
int GetPresentationPageCount(const char* folder, int* count);
// name receives the 8 bytes of the page name.
int GetPresentationPageName(const char* folder, int i, char* name);
int IsPresentationPageValid(const char* folder, const char* name);
