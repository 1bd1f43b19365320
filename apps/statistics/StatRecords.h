// The statistics records in "system" as far as the system data registry
// creates and measures them: the StatGraph settings "STATSYS", the list
// editor's columns "LISTSYS", the last calculation "STATCALC", the
// hypothesised value "STATANS" and the result reals. Integers are stored in
// host order (little-endian), names as 8 zero-padded bytes.
#pragma once

#include "numbers/obcd.h"

class StatMCSSystemData {
public:
    // 0, or the creation's error; nothing when "STATSYS" already has count
    // entries.
    static int NewMCS(int count);
    static int ReMakeMCS(int count);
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
