// The sheet as CSV text and back, through the storage's CSV module: its
// separator and decimal mark, its cell reader (which keeps a separator or
// line end inside double quotes in the cell) and its character tables. A
// field such as 1E+5 is a number (its "E" becomes the calculator's
// exponent sign); one that does not read as a number, such as 1E+5x, stays
// text. A field in double quotes is taken without them, a doubled quote
// inside as one quote.
#pragma once

#include <cstddef>
#include <string>

#include "apps/spreadsheet/QDCellRange.h"

class CSVModule;
class QDSpreadSheetDocument;

// A field's text stored in a cell (a copy of the cell there, or a new one
// with the sheet's format for that place); errPos is the cell parse's own.
// 0, or the parse error (the cell is left as it was).
int SetCellFromCSVString(QDSpreadSheetDocument& doc, QDCellReference cell, const char* text, int* errPos);

// CSV data into an empty sheet: 0; 155 when lines passed row 999 (reading
// stopped there) or a line had more than 64 fields (the rest were left
// out); or the error of a field that does not parse (reading stopped).
int ReadCSVIntoSheet(const CSVModule& csv, const char* data, size_t size, QDSpreadSheetDocument& doc);

// Every used row and column as CSV lines, each cell as it is edited; a
// cell holding the separator, a quote, a line end or (with a decimal comma)
// a comma is quoted. Empty for an empty sheet.
std::string SheetCSVText(QDSpreadSheetDocument& doc, const CSVModule& csv);
