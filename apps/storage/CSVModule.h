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

// The 4 bytes of "CSV_FMAT": separator, decimal mark, two zero bytes.
// Set makes the record (type 78) when missing, else overwrites it; Get
// reads it. 0, or 4 when main memory refuses or the record is missing.
int MCSSetCSVFormat(const unsigned char* format);
int MCSGetCSVFormat(unsigned char* format);
// As CSVModule's SearchStatList, SetStatList and GetStatList.
int MCSSearchStatList(const char* folder, const char* name);
int MCSSetStatList(const char* name, const void* data, int length);
std::string MCSGetStatList(const char* folder, const char* name);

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

    // One cell of text from *position, in calculator codes: a byte of
    // 0x80 or more becomes its calculator character (a blank where there
    // is none), the decimal mark a point, an "E" between a digit and a
    // sign the exponent character (*exponentSeen 1); tabs are dropped. A
    // separator ends the cell (*column counts, *atEnd 0), so does a line
    // end (CR, LF or CR LF: *row counts, *column back to 1, *atEnd 0);
    // otherwise the text's end or a NUL does (*atEnd 1). *position is left
    // on the byte that ended the cell (the LF of CR LF) or on the last
    // byte: the next cell starts at *position + 1. Between double quotes,
    // which stay in the cell, neither splits it and the mark, "E" and tabs
    // stay as they are, so cells this program writes quoted read back.
    // Nothing before *position or from length on is read.
    std::string ConvertToInternalCodeData(const char* text, int length, int* position, int* row, int* column,
                                          int* exponentSeen, int* atEnd) const;
    // One host byte as calculator codes into out: 1 or 2 bytes written.
    static int ConvertToInternalCode(unsigned char character, char* out);
    // One cell's calculator text as CSV bytes: the separator, CR and LF
    // become blanks, a point the decimal mark, a two-byte character of
    // lead EC, ED or EE its host byte (a blank where there is none); never
    // longer than the cell.
    void ConvertToCSVCell(const char* text, int length, std::string& out) const;

    // 4 when folder\name does not exist, else 0.
    static int SearchStatList(const char* folder, const char* name);
    // name in "system": made (type 78, 8 bytes of data) when missing, else
    // its first length bytes overwritten; 0, or 4 when main memory refuses.
    static int SetStatList(const char* name, const void* data, int length);
    // The display text of folder\name ({1,2,3} for a list); empty when it
    // cannot be shown.
    static std::string GetStatList(const char* folder, const char* name);
    // Element n (from 1) of a list's display text into out (outSize bytes
    // with the NUL; a longer element is cut): 0, or -1 when there is no
    // such element or it is empty.
    static int GetStatRowData(int n, const char* text, char* out, size_t outSize);
    // True when each of the length bytes is a digit or a point.
    static bool CheckNumeric(const char* text, int length);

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
    // The chosen file of GetCSVFileSize.
    std::vector<unsigned char> chosen;
};
