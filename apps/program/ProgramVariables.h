// Programs, text files and several-statement functions as main-memory
// variables (data type 71, functions 72). Layout, header words in host
// order: textLength (source area, its end byte 0xFF included; 0 for a
// compressed program), codeLength (converted area), typeWord (0 text file,
// 1 program, 2 function with several statements, 3 and 4 single-expression
// functions), the source area (parameters, 0, body, 0, 0xFF), the converted
// area (normalised parameters, 0, code ending with 0xFF), fill bytes 0x11.
#pragma once

#include <cstdint>

constexpr uint32_t PROG_HEADER_SIZE = 12;
constexpr unsigned char PROG_FILL = 0x11;

// Save kinds of the editor: 0 program, 1 compressed program, 2 text file,
// 3 to 5 user function.
int ClibProgDataSetSP(const char* folder, const char* name, int kind, const char* body, const char* parameters);
int ClibProgDataSet(const char* folder, const char* name, int kind, const char* body, const char* parameters,
                    int bodyLength, int parameterLength, int* errorLine);
int ClibMakeProgFile(const char* folder, const char* name, int kind, int dataType, int typeWord, const char* body,
                     const char* parameters, int bodyLength, int parameterLength, int* errorLine);
// Creates the variable with a source area of length bytes and 0xFF; 0 or
// a main-memory code.
int ClibCreateProg(const char* folder, const char* name, int dataType, int typeWord, int length, const char* bytes);
// Inserts or removes count bytes at a position of the source area; 0 or a
// main-memory code (51 wrong type, 144 position outside, 23 through the end).
int ClibInsertProgData(const char* folder, const char* name, int position, int count, const char* bytes);
int ClibDeleteProgData(const char* folder, const char* name, int position, int count);
// 1 when a variable of newSize bytes (replacing one of oldSize) does not
// fit in free main memory.
int CheckProgFreeSize(uint32_t newSize, uint32_t oldSize);
// Counts the programs (data type 71) of a folder with the type word and,
// with collect 1, copies their names into consecutive 9-byte slots of
// names, never more than capacity slots nor 300. Returns the count, 300
// when a 301st name would be collected, 0 for a missing folder.
int GetProgTypeCountValList(const char* folder, int typeWord, unsigned char* names, int collect, int capacity);
// The three header words; codeStart is where the runner starts.
int SentenceObjDataGet(const char* folder, const char* name, int* typeWord, uint32_t* codeStart,
                       uint32_t* codeLength);
// 2 when the body holds a line break or a colon, else 4.
int SentenceFuncTypeCheck(const char* body);
// The first occurrence of pattern: its line and column (from 1), or null.
const char* SentenceStrSearch(const char* text, const char* pattern, int* line, int* column);
// Checks a stored program before it runs (it may come from a document):
// the header lengths fit the size, the converted area ends with 0xFF and
// every jump lands inside it. 0 with the code's start and end offsets, or
// 104.
int SentenceProgramCheck(const unsigned char* data, uint32_t size, uint32_t* codeStart, uint32_t* codeEnd);
