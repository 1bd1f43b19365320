// Work copies of statistics lists. The statistics kernel reads a list as
// consecutive 12-byte reals; a list that holds exact values (fractions,
// roots and the like, stored as expressions) is first evaluated into a
// work list of plain reals, which the caller deletes when it is done.
#pragma once

// A main-memory list: folder and variable name, each at most 8 bytes.
struct StatListName {
    char folder[9] = {};
    char name[9] = {};
};

// When list holds elements other than plain reals, evaluates it into
// workList as reals and sets *copied. 65 when the list is missing, 43 when the
// variable is no list, 32 when an element is no real number (a string, a
// complex value), 4 when main memory runs out, 1 on a break (breakPoll,
// when given, is asked now and then while elements are evaluated).
int MakeHideListStatCalc(const StatListName& list, const StatListName& workList, bool* copied,
                         unsigned short (*breakPoll)() = nullptr);
// Whether a folder name begins with "@local" in any letter case.
bool LocalFolderCheck(const char* folder);
