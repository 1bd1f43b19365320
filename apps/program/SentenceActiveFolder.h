// The program language's active folder and variable: the names of the
// program (folder and variable of up to 8 bytes each) whose statements run.
#pragma once

constexpr int kSentenceNameBytes = 8;

// Two empty strings (or nulls) clear the names; longer names are cut to
// 8 bytes.
void SentenceSetActiveFolVar(const char* folder, const char* variable);
// Copies the names into buffers of at least 9 bytes each.
void SentenceGetActiveFolVar(char* folder, char* variable);
