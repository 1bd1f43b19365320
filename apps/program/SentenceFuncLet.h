// The store of single-expression user functions: a variable of data type
// 72 (text length 0, code length, type word 4, the 8-byte graph-type
// record, the normalised parameters and a zero, the body in intermediate
// code and a zero, zero bytes up to a multiple of 4).
#pragma once

// Defines folder\name with the parameter text (parameterLength bytes) and
// the body code (bodyLength bytes), after a trial evaluation of the body
// (75 when it refers to the function itself). A failed definition leaves
// whatever variable stood under the name before.
int SentenceFuncLet(const char* folder, const char* name, const char* parameters, const char* body,
                    int parameterLength, int bodyLength);
// The same with the graph-type record; graphFlag 1 for the graph editor's
// definitions (no trial evaluation; parameters that are reserved words kept
// as written).
int SentenceFuncLet2(const char* folder, const char* name, const char* parameters, const char* body,
                     int parameterLength, int bodyLength, const unsigned char* record, int graphFlag);
