/*
 * Puts texts into the spreadsheet and finds room for the next ones. PasteToCellText is the one way
 * in: it moves the sheet's cell cursor and pastes there. GetNextFreeColumn and GetNextFreeRow ask
 * the document which cells hold data, so they see what earlier pastes left. BufferToSS gathers
 * items into list texts and sends them through PasteToCellText, keeping the next free row itself.
 */
#include "apps/statwizard/SWSheetPaste.h"

#include <string>

#include "apps/spreadsheet/QDCellRange.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetFormulaParse.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/statwizard/SWWindowLookup.h"
#include "core/QDClipboard.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr int kPasteInvalidSyntax = 2;
constexpr int kPasteLastColumn = 64;

SpreadSheetModuleWindow* PasteSheet() {
    return dynamic_cast<SpreadSheetModuleWindow*>(GetSpreadsheetIfExists(true));
}

// Whether column c (0: the whole sheet) holds no data; else range is
// trimmed to the rows that do.
bool ColumnEmpty(SpreadSheetModuleWindow* sheet, int c, QDCellRange& range) {
    range = QDCellRange(0, c, kPasteLastColumn, c);
    QDSpreadSheetDocument* doc = sheet->Document();
    return !doc || doc->TrimRange(range);
}

} // namespace

int PasteToCellText(const QDString& text, const char* cell) {
    QDCellRange range;
    if (!cell || ParseRange(cell, range) != 0) {
        ErrWin(kPasteInvalidSyntax, 0);
        return 1;
    }
    SpreadSheetModuleWindow* sheet = PasteSheet();
    SpreadSheetWindow* grid = sheet ? sheet->Grid() : nullptr;
    if (!grid) return 1;
    QDTextClipboard item(text);
    KitScreen* screen = KitThing::Screen();
    if (screen) screen->BeginDraw(sheet);
    // Paste is given no position, so the cursor must be set first; a range such as B2:D5 is pasted
    // from its top left cell, B2.
    grid->SetCellCursor(QDCellReference(range.AbsRow0(), range.AbsCol0()), true);
    grid->Paste(&item, true);
    sheet->OnDataChanged();
    if (screen) screen->EndDraw();
    return 0;
}

QDString GetNextFreeColumn(int& column) {
    SpreadSheetModuleWindow* sheet = PasteSheet();
    if (!sheet) return QDString("");
    for (int c = column; c < kPasteLastColumn; ++c) {
        QDCellRange range;
        // From column 3 with C filled and D empty, the answer is D1 and column becomes 5; when
        // nothing is free, column stays as it was.
        if (!ColumnEmpty(sheet, c, range)) continue;
        const int free = c == 0 ? 1 : c;
        column = free + 1;
        return QDString(QDCellReference(1, free));
    }
    return QDString("");
}

int GetNextFreeRow(int column) {
    SpreadSheetModuleWindow* sheet = PasteSheet();
    if (!sheet) return 0;
    QDCellRange range;
    if (ColumnEmpty(sheet, column, range)) return 1;
    // Data down to row 7 gives 8; SWChiResultPanel adds 1 more, which leaves row 8 empty.
    return range.AbsRow1() + 1;
}

// A matrix text such as [[1,2][3,4]] gives 3, one more than its rows.
int CountBrackets(QDString text) {
    int n = 0;
    for (const char* p = text.Text(); p && *p; ++p)
        if (*p == '[') ++n;
    return n;
}

bool IsWideCharDigit(unsigned short c) { return c >= '0' && c <= '9'; }

BufferToSS::BufferToSS(const QDString& cell) : buffer("{") {
    QDCellRange range;
    if (ParseRange(cell.Text(), range) != 0) {
        error = 1;
        ErrWin(kPasteInvalidSyntax, 0);
        return;
    }
    row = range.AbsRow0();
    column = range.AbsCol0();
}

// Call it before the first AppendItem, because gathered text is dropped while itemCount stays.
void BufferToSS::SetRawMode() {
    raw = 1;
    maxLength = 0;
    buffer = QDString("");
}

int BufferToSS::AppendItem(const QDString& item) {
    if (error) return -1;
    const int length = item.ByteLength();
    if (raw) {
        // Pasted at once, one cell each: counted first, so the flush moves
        // the next item one row down.
        buffer = item;
        itemCount = 1;
        return FlushToCell();
    }
    // The itemCount test lets an item longer than the maximum go into a list of its own.
    if (maxLength < bufferLength + length && itemCount > 0)
        if (const int failed = FlushToCell()) return failed;
    std::string text = buffer.Text();
    if (itemCount > 0) {
        text += ",";
        ++bufferLength;
    }
    text += "\"";
    text += item.Text();
    text += "\"";
    bufferLength += length + 2;
    buffer = QDString(text.c_str());
    ++itemCount;
    return 0;
}

int BufferToSS::FlushToCell() {
    if (error) return -1;
    if (itemCount == 0) return 0;
    if (!raw) buffer = QDString((std::string(buffer.Text()) + "}").c_str());
    const QDString cell(QDCellReference(row, column));
    if (PasteToCellText(buffer, cell.Text()) != 0) {
        error = 1;
        return -1;
    }
    // A list fills one row per item: three items pasted at row 5 make the next list start at row
    // 8.
    row += itemCount;
    itemCount = 0;
    bufferLength = 0;
    buffer = QDString(raw ? "" : "{");
    return 0;
}
