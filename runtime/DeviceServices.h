// Platform services that the calculator's code calls by fixed C names:
// message boxes, wildcard matching, debug output, clock, sleeping and
// number-to-text conversion. Thin functions over Qt and the C library.
#pragma once

#include <cstdint>

#include "numbers/Ecvt.h"

// Modal message box. The low four bits of type choose the buttons (0 Ok,
// 1 Ok/Cancel, 2 Abort/Retry/Ignore, 3 Yes/No/Cancel, 4 Yes/No, 5
// Retry/Cancel), bits 4-7 the icon. Returns the pressed button's id (Ok 1,
// Cancel 2, Abort 3, Retry 4, Ignore 5, Yes 6, No 7, else 0). owner is not
// used. Safe to call from any thread: the box always runs on the GUI thread.
int out_MessageBox(int owner, char* text, char* caption, unsigned type);

// 1 when the whole name matches the wildcard pattern ("*", "?", "[...]"),
// ignoring case (both taken as Latin-1); "*.*" and "" match everything.
int out_PathMatchSpec(const char* name, const char* pattern);

void out_OutputDebugString(const char* text);

// Milliseconds since 1970-01-01 UTC.
int64_t out_GetTickCount();

// Sleeps the calling thread; 0 yields once.
void out_Sleep(unsigned ms);

// First "\r" or "\n" in s, or null.
char* out_strpbrk_NewLine(const char* s);

unsigned out_GetLastError();

// value in the radix (2..36, lower-case letters above 9) into buffer; a
// negative value gets a leading "-". Returns buffer.
char* out_ltoa(int value, char* buffer, int radix);

// The ecvt conversion (numbers/Ecvt.h); out_ecvt is the same.
char* out_ecvt(double value, int digits, int* decpt, int* sign);

// The program command Wait (QD_ProgComWait); returns 0.
int out_ProgCom_Wait(int seconds);
// The program command GetKey: for up to 500 ms, the first pressed keypad
// key (lowest slot first, a pending press being consumed) stores entry
// slot - 8 of codes (35 program key codes in slot order) into code. Without
// a press code stays as it was. Returns 0.
int out_ProgCom_GetKey(int* code, const int* codes);
// The program command GetPen: for up to 500 ms, the pen location as soon
// as the pen is down; (0, 0) when it never is. Returns 0.
int out_ProgCom_GetPen(int* x, int* y);

// The file descriptor of the sector-based flash file (none: -1).
extern int flash_handle;
// Reads size bytes at offset of flash_handle; the count read, or -1.
int out_cmd_Read(unsigned offset, void* buffer, int size);
// Writes at an even offset of flash_handle; the count written, or -1.
int out_cmd_Write(unsigned offset, void* data, unsigned size);

// Debug tables of the date conversions into "DateChk.txt", and of the date
// additions to (y, m, d, x) into the file path ("\" taken as "/"). 1, or 0
// when the file cannot be opened.
int out_DebugTimeAdjustment_1();
int out_DebugTimeAdjustment_2(unsigned char* path, unsigned char y, unsigned char m, unsigned char d,
                              unsigned char x);

// Usage-analytics hook: records and sends nothing.
void Qt_Analytics(const char*, const char*, const char*);
