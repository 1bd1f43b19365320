// The variable manager's developer aids, reached only with the debug
// information display on: test data over the whole of main memory, a
// memory filled to the last byte, one very large list, the free size, and
// two stand-alone aids (date tables into host files, a stack-size box).
// Every step ignores main memory's refusals: the data is whatever fits.
#pragma once

#include "numbers/obcd.h"

class DebugTestClass {
public:
    enum { ValueCount = 12 };
    // Builds all the test data; Execute then says so.
    DebugTestClass();
    // "Data Set End" under "DebugDataSet"; the box's answer.
    int Execute();

    // The steps; each answers the errors of its calls or'ed together.
    int DataMake();
    int MakeProgDataType();
    int FolderFullSet();
    int MakeVariablelder_a2z(const char* folder);
    int MakeMatDataType(const char* folder);
    int MakeMatDataType1(const char* folder);
    int MakeMatDataType2(const char* folder);
    int MakeListDataType(const char* folder);
    int MakeListDataType1(const char* folder);
    int MakeListDataType2(const char* folder);
    int MakeListDataType3(const char* folder);
    int MakeVariablelder_Use(const char* folder);
    int ManyValSet(const char* folder);

    // 0, -987654321.012345678, 12 ... 123456789, then 123 and 456 (the
    // parts of the complex test value).
    obcd values[ValueCount] = {};

private:
    int Real(const char* folder, const char* name, int value);
    int RealList(const char* folder, const char* name, const int* order, int count);
    int Matrix(const char* folder, const char* name, const int* column, int rows, int columns);
};

// Variables of the other kinds in the current folder: "OA", "OB", "Mem1"
// to "Mem3" and the string "String".
class MakeOTHR_MEM {
public:
    MakeOTHR_MEM();
};

// Lists of 500 reals "Full0000", "Full0001", ... in the current folder
// until main memory is full.
class FullDataSet {
public:
    FullDataSet();
};

// The largest list of 60-byte strings "BigVal" of "main" that fits, from
// 10999 elements down; the count made, or -1 when not even an empty list
// fits.
int MakeBigSizeVariable();
// "MCS Free Size": main memory's free bytes; the box's answer.
int ShowMCSFreeSize();
// The date tables: "DateChk.txt", then the additions of a date asked in
// four popups into a file named after it. The last box's or popup's
// answer, or the table writer's result.
int DebugTimeAdjustment();
// "NowStackSize" showing n; the box's answer.
int StackSizeChk(int n);
