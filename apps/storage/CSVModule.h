// CSV files of the storage drive for the applications that read and write
// tables of numbers: the separator and decimal mark of "CSV_FMAT", the file
// dialogs, the reading of a file cell by cell and the writing of cells.
//
// Cells are taken as the file holds them: a cell is never evaluated, only
// read as a number (ReadCSVNumber), so a file from outside cannot run
// anything on the calculator.
#pragma once

#include <string>
#include <vector>

#include "numbers/obcd.h"

class CSVModule {
public:
    // The largest file Open reads.
    static constexpr int kMaxFileSize = 64 * 1024 * 1024;

    // Reads "CSV_FMAT" (folder "system", 4 bytes: separator, decimal mark),
    // making it with comma and point when it is missing or unreadable.
    CSVModule();

    char Separator() const { return separator; }
    char DecimalMark() const { return decimal; }
    // Stores a new format: false for a separator or mark not offered
    // (separators ',' ';', marks '.' ','), or the two the same.
    static bool SetFormat(char separator, char decimalMark);

    // The open dialog over the CSV files of the storage drive; the chosen
    // file's size, 0 when cancelled or unreadable (its error shown), and 0
    // after error 155 for an empty file.
    int GetCSVFileSize();
    // The chosen file into buffer (size bytes, as GetCSVFileSize gave).
    void ReadCSVFile(char* buffer, int size) const;

    // The cell at *position of text: characters up to the next separator
    // or line end (a separator or line end inside double quotes does not
    // end it), with the decimal mark turned into a point; tabs are dropped
    // unless they separate. Advances *position past the cell and its
    // separator or line end (CR, LF or CR LF); at a line end *line counts
    // and *column goes back to 1, at a separator *column counts.
    // *lineContinues tells whether a separator ended the cell.
    std::string ConvertToInternalCodeData(const char* text, int size, int* position, int* line, int* column,
                                          bool* lineContinues) const;
    // One cell's text as CSV characters: the separator becomes a space, a
    // point the decimal mark, line breaks spaces.
    void ConvertToCSVCell(const char* text, int length, std::string& out) const;

    // 4 when folder\name does not exist, else 0.
    static int SearchStatList(const char* folder, const char* name);

    // The save dialog, then the text as the chosen file (".csv" added when
    // the name lacks it), replacing an existing file only when the new one
    // is complete. 0 (also when cancelled), or the error shown: 143 when
    // the drive lacks the text's size and 4096 bytes, 47 when an existing
    // file cannot be replaced.
    int WriteCSVFile(const char* text, int length);

    // A cell read as a number: blanks around it, a sign, digits with one
    // point, an exponent after E or e; a complex value as a+bi, a-bi, bi or
    // i. 15 significant digits are kept (the 16th rounds). False for
    // anything else, and for an empty cell.
    static bool ReadCSVNumber(const std::string& cell, cbcd* value, bool* complex);
    // A real as 15 significant digits without trailing zeros ("0.0015",
    // "1.5E-20"), with the point as decimal mark; empty for an error value
    // or infinity.
    static std::string CSVNumberText(const obcd& value);

private:
    char separator = ',';
    char decimal = '.';
    std::vector<unsigned char> chosen;
};
