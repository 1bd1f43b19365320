// The sheet as CSV text and back. Fields are separated by the separator
// character and lines end with CR, LF or CR LF; a field in double quotes
// may hold separators, quotes (doubled) and line ends. A field such as
// 1E+5 is a number (its "E" becomes the calculator's exponent sign); one
// that does not read as a number, such as 1E+5x, stays text.
#pragma once

#include <cstddef>
#include <string>

#include "apps/spreadsheet/QDCellRange.h"

class QDSpreadSheetDocument;

// The next field from pos: its text in the calculator's form; pos moves
// past it and its separator or line end; lineEnded says the line ended.
// False at the end of the data.
bool ReadCSVField(const char* data, size_t size, size_t& pos, char separator, std::string& field, bool& lineEnded);

// A field's text stored in a cell (a copy of the cell there, or a new one
// with the sheet's format for that place); errPos is the cell parse's own.
// 0, or the parse error (the cell is left as it was).
int SetCellFromCSVString(QDSpreadSheetDocument& doc, QDCellReference cell, const char* text, int* errPos);

// CSV data into an empty sheet: 0; 155 when lines passed row 999 (reading
// stopped there) or a line had more than 64 fields (the rest were left
// out); or the error of a field that does not parse (reading stopped).
int ReadCSVIntoSheet(const char* data, size_t size, char separator, QDSpreadSheetDocument& doc);

// Every used row and column as CSV lines, each cell as it is edited; empty
// for an empty sheet.
std::string SheetCSVText(QDSpreadSheetDocument& doc, char separator);
