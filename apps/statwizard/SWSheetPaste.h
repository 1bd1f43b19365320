// Results written into the spreadsheet beside the wizard or the result
// window: a text is pasted at a cell as the sheet pastes a copied text (a
// list text down the column from the cell, a matrix text over rows and
// columns), the free columns and rows are found for the next output, and
// formulas are gathered into list texts of bounded length (BufferToSS).
// The user's clipboard is never touched: the text goes to the sheet as a
// clipboard item of its own.
#pragma once

#include "core/QDString.h"

// Pastes text at the cell or range named by cell: 0 when pasted, 1 when
// not (error 2 shown for a text that is no cell or range; nothing shown
// without a spreadsheet).
int PasteToCellText(const QDString& text, const char* cell);
// The top cell ("C1") of the first empty column from column on (column 0
// read as 1), column moved past it; "" when there is none or no sheet.
// The last column is never offered.
QDString GetNextFreeColumn(int& column);
// One more than the last row of column that holds data; 1 for an empty
// column, 0 without a sheet.
int GetNextFreeRow(int column);
// The "[" characters of text.
int CountBrackets(QDString text);
bool IsWideCharDigit(unsigned short c);

// Items pasted as list texts from a start cell, each list continuing in the
// rows below the one before; a list is pasted when the next item would make
// it longer than the maximum. Construct at the start cell, AppendItem for
// each item, FlushToCell once at the end.
class BufferToSS {
public:
    // Error 2 is shown, and nothing will be pasted, when cell is no cell or
    // range text.
    explicit BufferToSS(const QDString& cell);
    virtual ~BufferToSS() = default;

    // 0, or -1 after an error (a bad start cell, a failed paste).
    int AppendItem(const QDString& item);
    int FlushToCell();
    // Each item pasted on its own, one row below the one before, instead of
    // gathered into lists (for items that a list text cannot hold).
    void SetRawMode();

    int Row() const { return row; }
    int Column() const { return column; }
    bool Failed() const { return error != 0; }

private:
    int row = 0;
    int column = 0;
    int itemCount = 0;
    int bufferLength = 0;
    unsigned char error = 0;
    int maxLength = 6000;
    QDString buffer;
    unsigned char raw = 0;
};
