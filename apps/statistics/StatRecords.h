// The statistics records in "system" as far as the system data registry
// creates and measures them: the StatGraph settings "STATSYS", the list
// editor's columns "LISTSYS", the last calculation "STATCALC", the
// hypothesised value "STATANS" and the result reals. Integers are stored in
// host order (little-endian), names as 8 zero-padded bytes.
#pragma once

#include "numbers/obcd.h"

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

class DispListData {
public:
    // True when "LISTSYS" has its 1588 bytes or was made with the defaults.
    static bool MakeMCS();
    static bool ReMakeMCS();
};

class StatCalcData {
public:
    static bool SetCalcType(int type, int flags);
    static bool MakeMCS() { return SetCalcType(0, 0); }
    static int GetCalcType();
    static unsigned GetFileSize();
    static void SetLinkFlag();
};

class SystemStatOBCDdata {
public:
    static bool SetData(const obcd* value);
    static void DelFile();
    static unsigned GetFileSize();
    static void SetLinkFlag();
};

class SystemVars {
public:
    // Overwrites the real named by code, or creates it; a variable of
    // another type is left alone (answers false).
    static bool SetOBCD(unsigned short code, const obcd* value);
};
