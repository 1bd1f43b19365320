// The string commands of the program language and RandSeed. Each stores
// its result (a string, or a real) into the variable named by its variable
// argument; lengths and positions count characters, a 2-byte character as
// one, from 1.
#pragma once

int Com_StrJoin(void* holder);
int Com_StrLen(void* holder);
int Com_StrCmp(void* holder);
int Com_StrSrc(void* holder);
int Com_StrLeft(void* holder);
int Com_StrRight(void* holder);
int Com_StrMid(void* holder);
int Com_StrUpr(void* holder);
int Com_StrLwr(void* holder);
int Com_StrInv(void* holder);
int Com_StrShift(void* holder);
int Com_StrRotate(void* holder);
int Com_ChrToNum(void* holder);
int Com_NumToChr(void* holder);
int Com_ExpToStr(void* holder);
int Com_StrNform(void* holder); // NumToStr
int Com_randSeed(void* holder);
// Cuts text after the characters whose bytes reach size - 2 (a 2-byte
// character whole); 1 when the text was shorter.
int QD_StringCut(char* text, int size);
