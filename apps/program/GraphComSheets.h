// The program commands that choose what the graph and sequence applications
// draw next: the graph type of new functions, the recursion type and the
// selected sequences, and the five graph sheets (the current one, their
// names, clearing them). Each returns 0 or an error number.
#pragma once

#include <cstdint>

struct obcd;

// "y=", "xt=", "r=", "x=" and the eight inequality forms: set-up flag 31.
int Com_GraphType(void* holder);
// The recursion forms of the sequence application (flag 30) or the
// explicit form (the sequence page).
int Com_SeqType(void* holder);
// A sequence formula name: its selection byte in the list "Sequence".
int GraphCom_SeqInfoSet(void* holder, unsigned short code);
int Com_SeqSelOn(void* holder);
int Com_SeqSelOff(void* holder);
// Selects (code 0xE851) or deselects (0xE850) the stored sequence formula
// named by text; *found says whether one was found. 2 for another code.
int GraphCom_SeqSelCheck(const char* text, int length, unsigned short code, int* found);
// A sheet number 1-5 or a sheet name.
int GraphCom_SheetActive(void* holder);
int Com_SheetActive(void* holder);
// name [, sheet number]: without a number the current sheet is renamed.
int GraphCom_SheetName(void* holder);
int Com_SheetName(void* holder);
// [sheet number or name]: without one, every sheet.
int GraphCom_ClearSheet(void* holder);
int Com_ClearSheet(void* holder);

// The text of a string value as the graph commands compare it: at most 19
// bytes into text (20 bytes, cleared first). 32 for another type.
int GraphCom_StringDataGet(const unsigned char* value, int type, char* text);
// 79 when the text has more than 8 characters (a 2-byte character counts
// as one).
int GraphCom_SheetLengthCheck(const char* text, int length);
// A sheet number 1 to 5 into *k as 0 to 4; 16 for any other value.
int GraphCom_SheetNoGet(obcd* value, uint32_t* k);
