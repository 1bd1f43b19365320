// Platform services that the calculator's code calls by fixed C names:
// message boxes, wildcard matching, debug output, clock, sleeping and
// number-to-text conversion. Thin functions over Qt and the C library.
#pragma once

#include <cstdint>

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

// The ecvt conversion: `digits` (0..78) decimal digits of value, rounded half
// up by the next digit, with value = 0.d1d2... x 10^decpt and sign 1 for a
// negative value. Zero gives zeros with decpt 0; infinities and NaN give
// "inf" and "nan". The text lives in a per-thread buffer that the thread's
// next call overwrites.
char* qd_ecvt(double value, int digits, int* decpt, int* sign);
char* out_ecvt(double value, int digits, int* decpt, int* sign);

// Usage-analytics hook: records and sends nothing.
void Qt_Analytics(const char*, const char*, const char*);
