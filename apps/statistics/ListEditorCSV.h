// The cells of a CSV file as the list editor reads them (the file's
// columns held apart from the lists until every cell was read) and the
// columns stored as the lists of the editor's columns. OpenCSV and SaveCSV
// of ListEditorWindowMW run the dialogs around them.
#pragma once

#include <vector>

#include "apps/storage/CSVModule.h"
#include "numbers/obcd.h"

// One cell read: absent, a real or a complex value.
struct CsvCell {
    unsigned char kind = 0; // 0 absent, 1 real, 2 complex
    cbcd value{};
};

// Column c - 1, line l - 1.
using CsvColumns = std::vector<std::vector<CsvCell>>;

// Why a read stopped: the end of the text, a break, a cell beyond column
// 99 or a line count past 9,999 (error 155), a cell on line 10,000 before
// its line ended (no list holds it: error 4), a cell that is not a number
// (its line in *badLine).
enum class CsvStop { kEnd, kBreak, kTooLarge, kNoRoom, kNotANumber };

CsvStop ReadCSVColumns(const CSVModule& csv, const std::vector<char>& buffer, CsvColumns& columns, int* badLine);
// Columns 1-6 as list1-list6 of "system" (empty lists for those the file
// lacks), each further column with cells as "listC" of the current folder;
// missing cells before a column's last one become undefined reals. All or
// nothing: 0, or 4 when a list cannot be made, every list touched then put
// back as it was.
int StoreCSVColumns(const CsvColumns& columns);
