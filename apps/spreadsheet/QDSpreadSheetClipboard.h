// A copied block of cells on the frame's clipboard. It keeps a private copy
// of the block (later edits of the sheet do not change what was copied) and
// offers it as the sheet's own selection (pasting into a sheet), as math
// input (one cell's own object, or a matrix of the cells' objects), as
// calculator text, and as tab-separated text for the desktop.
#pragma once

#include "apps/spreadsheet/QDSpreadSheetSelection.h"
#include "core/QDClipboard.h"

class QDSpreadSheetClipboard : public QDClipboard, public QDSpreadSheetSelection {
public:
    // The sheet's own selection format.
    static constexpr int kFormatSelection = 10;
    // Blocks this large offer no math input / no text.
    static constexpr int kMathInputCells = 500;
    static constexpr int kTextCells = 100;

    // Copies range of doc; without memory for the copy the clipboard holds
    // no sheet and offers nothing.
    QDSpreadSheetClipboard(QDSpreadSheetDocument* doc, const QDCellRange& range);
    QDSpreadSheetClipboard(const QDSpreadSheetClipboard& other);
    ~QDSpreadSheetClipboard() override = default;

    // Whole rows or columns count the cells of their used block.
    int NumberOfCells() const;
    bool FormatIsAvailable(int format) override;
    // Format 10 assigns the selection to target, a QDSpreadSheetSelection.
    void AsFormat(void* target, int format) override;
    bool AsString(QDString& out) override;
    void AsMathInput(CLinearMathObject& out) override;
    // Rows end with CR and cells with TAB (not after the last), numbers in
    // "E" notation.
    void AsCSV(QDString& out);
    // AsCSV onto the desktop clipboard; false without a desktop.
    bool CopyCSV();
    // The text holds a tab or a carriage return.
    static bool HasCSVFormat(const char* text);

private:
    // Rows and columns of the block.
    void BlockSize(int& rows, int& cols) const;
};
