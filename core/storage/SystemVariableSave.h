// Keeping one variable of main memory's "system" folder aside in "@APLWORK"
// while the folder is replaced, and putting it back. Results are
// main-memory error numbers.
#pragma once

int SaveSystemVariable(const unsigned char* name);
int RestoreSystemVariable(const unsigned char* name);
