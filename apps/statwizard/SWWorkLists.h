// The lists the wizard makes for a calculation: the analyses of
// variance's factor and data lists and the lists of spreadsheet cells.
// They are the wizard's work: a variable of the user's under such a name is
// never replaced; the wizard takes the next free name instead and deletes
// only the lists it made itself.
#pragma once

#include <string>
#include <vector>

#include "numbers/obcd.h"

// The element count of a list; 0 when it cannot be read.
int GetListSize(const char* folder, const char* name);
// Element index (from 0) of a list, written or read as a 12-byte real. An
// element that is an exact expression reads as its decimal value; one that
// is no real gives 32.
int AddOBCDToList(const obcd& value, const char* folder, const char* name, int index);
int AddIntToList(int n, const char* folder, const char* name, int index);
int ConvertListEntryToOBCD(const char* folder, const char* name, int index, obcd* out);
bool VariableExists(const char* folder, const char* name);

// "cells" and n in two digits: the name of the list made from the cells
// of a spreadsheet range.
std::string GetCellListName(int n);

class SWWorkLists {
public:
    SWWorkLists() = default;
    SWWorkLists(const SWWorkLists&) = delete;
    SWWorkLists& operator=(const SWWorkLists&) = delete;
    ~SWWorkLists() { DeleteAll(); }

    // A name for a new work list in folder: base when free, else base with
    // the first free digit 1-9 after it; "" when none is free.
    std::string FreeName(const char* folder, const std::string& base) const;
    // Creates the real list folder\name of count elements and notes it as
    // the wizard's: 0 or the store's code.
    int Create(const char* folder, const std::string& name, int count);
    // Notes a list made for the wizard elsewhere (the spreadsheet's cells).
    void Adopt(const char* folder, const std::string& name);
    // Deletes every list noted.
    void DeleteAll();
    // The first number from start whose cell list in folder is free or the
    // wizard's own; -1 when none below 100 is.
    int FreeCellList(const char* folder, int start) const;

private:
    std::vector<std::pair<std::string, std::string>> made;
};
