// The program-command table: one command function for every code from
// 0xE829 to 0xE943 (slot code - 0xE829), and the table of the commands that
// may run on an entry line outside programs. Every code has its command;
// words that only occur inside other commands' arguments have Com_DAMMY.
#pragma once

using SentenceComFn = int (*)(void* holder);

constexpr unsigned short SENTENCE_COM_FIRST = 0xE829;
constexpr unsigned short SENTENCE_COM_LAST = 0xE943;
constexpr int SENTENCE_COM_COUNT = SENTENCE_COM_LAST - SENTENCE_COM_FIRST + 1; // 283

// The command function of a code; null outside the table.
SentenceComFn SentenceComFunction(unsigned short code);
// For codes 0xE855 to 0xE934: 0 when the command may run outside
// programs, else the error number given instead (41).
int SentenceOutsideCheck(unsigned short code);
// The guard of a code the table lists no command for: error 104, never
// success (a code added to the range without its command).
int Com_NotBuilt(void* holder);
