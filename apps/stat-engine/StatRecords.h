// The statistics records in "system" as far as the system data registry
// creates and measures them: the StatGraph settings "STATSYS", the list
// editor's columns "LISTSYS", the last calculation "STATCALC", the
// hypothesised value "STATANS" and the result reals. Integers are stored in
// host order (little-endian), names as 8 zero-padded bytes.
#pragma once

#include "numbers/obcd.h"

class ListData;

// One StatGraph entry of "STATSYS" held in memory (entry 0 the previous
// regression, 1-9 StatGraph1-9); the record itself is StatGraphEntry.cpp's.
class StatMCSSystemData {
public:
    StatMCSSystemData() { Init(); }
    // Off, scatter, list1 against list2 of "system", no frequency list,
    // square marks.
    void Init();
    // 0; -1 (and the defaults) for an entry the record does not hold; the
    // storage error when "STATSYS" is missing (the copy unchanged).
    int ReadMCS(int entry);
    // 0, -1 for an entry the record does not hold, or the storage error.
    int SaveMCS(int entry) const;

    // 0, or the creation's error; nothing when "STATSYS" already has count
    // entries.
    static int NewMCS(int count);
    static int ReMakeMCS(int count);

    unsigned draw = 0;
    int type = 1;
    // Up to 8 bytes and a terminator each.
    char xFolder[9] = {};
    char yFolder[9] = {};
    char fFolder[9] = {};
    char xName[9] = {};
    char yName[9] = {};
    char fName[9] = {};
    unsigned mark = 1;
};

// The flag word of "STATSYS": whether the statistics graph window's
// regression graph function is selected.
class StatMCSSystemDataFlags {
public:
    static bool IsSelectedGraphFunc();
    // False when "STATSYS" is missing.
    static bool GraphFuncSelected(bool on);
};

// The list editor's columns ("LISTSYS": the highest column in use, then
// folder and name of the list of each of the 99 columns) and list access by
// column or by folder and name. Columns and rows are 1-based; names are
// 9-byte buffers (up to 8 bytes and a terminator).
class DispListData {
public:
    // True when "LISTSYS" has its 1588 bytes or was made with the defaults
    // (count 6, list1 to list6 of "system" in columns 1 to 6).
    static bool MakeMCS();
    static bool ReMakeMCS();

    // True when the column names a list whose folder exists; *locked (may
    // be null) whether the list may not be edited.
    static bool GetListName(int column, char* folder, char* name, bool* locked = nullptr);
    // Makes "LISTSYS" when needed (true); when it cannot, the default names
    // of the column and false.
    static bool GetListNameNoMCS(int column, char* folder, char* name);
    static bool SetListName(int column, const char* folder, const char* name);
    static void DelListMCS(int column);
    static int NowMaxList();
    // Clears the columns whose list is gone or no longer a list; true when
    // it cleared any.
    static bool Check();
    static bool SearchName(const char* folder, const char* name);
    static bool SearchName(int column);
    static bool LockCheck(const char* folder, const char* name);
    static bool LockCheck(int column);

    // Number of elements, -1 when the list cannot be read (column form: 0
    // for a column without a list).
    static int GetListLine(const char* folder, const char* name);
    static int GetListLine(int column);
    // Loads an element into the cell by its kind (real, complex, text,
    // expression); false for another kind or a missing element.
    static bool GetListData(const char* folder, const char* name, int row, ListData* cell);
    static bool GetListData(int column, int row, ListData* cell);
    // Stores the cell into element row of an existing list, lengthening a
    // shorter list with undefined reals; false for a missing list or a
    // cell of no known kind.
    static bool SetListData(const char* folder, const char* name, int row, const ListData* cell);
    static bool SetListData(int column, int row, const ListData* cell);
    // 0 and the value of a real element; 17 complex, 32 another kind, 33
    // when the element cannot be read.
    static int GetListDataOBCD(const char* folder, const char* name, int row, obcd* value);
    // Lengthens a shorter list with undefined reals; a missing list is made.
    static bool SetListDataOBCD(const char* folder, const char* name, int row, const obcd* value);
    static bool InsListDataOBCD(const char* folder, const char* name, int row, const obcd* value);
    static bool DelListData(const char* folder, const char* name, int row);
    // 0, 47 when the list is locked, 4 otherwise.
    static int EmptyList(const char* folder, const char* name);
    static int EmptyList(int column);
    // 0, 47 in "system" or when locked, 4 otherwise.
    static int DeleteList(const char* folder, const char* name);
    static int DeleteList(int column);
    // An empty list of reals; false in "system", for a name already in
    // use, or on failure.
    static bool MakeMCSList(const char* folder, const char* name);
    // An expression element of the column's list turned into its numeric
    // value: 0 (also for an element of another kind or a column without a
    // list), 4 when the element cannot be read, 32 when its value is no
    // real or complex number, 23 when the value cannot be stored.
    static int Applox(int column, int row);
};

// The column formulas: "LISTCAL" of "system", a list of strings whose
// element c - 1 is the formula of column c.
class ListCalData {
public:
    // Deletes every formula.
    static void MakeMCS();
    static bool SetString(int column, const char* text);
    // The formula, or null; valid until main memory next changes.
    static const char* GetString(int column);
};

class StatCalcData {
public:
    static bool SetCalcType(int type, int flags);
    static bool MakeMCS() { return SetCalcType(0, 0); }
    static bool NoCalc() { return SetCalcType(0, 0); }
    static int GetCalcType();
    static int GetCalcFlag();
    static unsigned GetFileSize();
    static void SetLinkFlag();
};

class SystemStatOBCDdata {
public:
    static bool SetData(const obcd* value);
    static bool GetData(obcd* value);
    static void DelFile();
    static unsigned GetFileSize();
    static void SetLinkFlag();
};

// The result variables of "system", named by their 16-bit codes.
class SystemVars {
public:
    // The name of a code: high byte (when nonzero), low byte, terminator.
    static void GetQDChar(unsigned short code, char* out);
    static bool GetDataType(unsigned short code, int* type);
    // False with an error value (14 missing, 32 not a real) in *value.
    static bool GetOBCD(unsigned short code, obcd* value);
    // Overwrites the real named by code, or creates it; a variable of
    // another type is left alone (answers false).
    static bool SetOBCD(unsigned short code, const obcd* value);
    static void DelFile(unsigned short code);
    // An existing real becomes undefined.
    static void DelData(unsigned short code);
    static int EmptyListData(unsigned short code);
    static int GetLineListOBCD(unsigned short code);
    static bool SetListDataOBCD(unsigned short code, int row, const obcd* value);
    static bool GetListDataOBCD(unsigned short code, int row, obcd* value);
};

// Stores one result afresh: 0; an error value stores nothing and gives its
// own error number; 4 when the variable cannot be made.
int SetSystemVariableStatAns(unsigned short code, const obcd* value);
// Deletes the one- and two-variable and regression results (E476-E493 and
// the second copies of the standard deviations).
void StatCalcInitialize();
