// The store of user functions: a variable of type 72 holding its header,
// graph-type record and code.
#pragma once

// Creates or replaces the user function folder\name with the parameter
// list (length bytes) and the intermediate code (codeLength bytes). Layout:
// text-area length 0, code length (parameters, their zero byte and the
// code), type word 4, the 8-byte graph-type record (zero here), then the
// parameters, a zero byte and the code. 0, or 4 when main memory refuses.
int SentenceFuncLet(const char* folder, const char* name, const char* parameters, const char* code,
                    int parameterLength, int codeLength);
// The same with the graph-type record; flag 1 when called by the
// conversion.
int SentenceFuncLet2(const char* folder, const char* name, const char* parameters, const char* code,
                     int parameterLength, int codeLength, const unsigned char* record, int flag);
