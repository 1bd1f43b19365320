/*
 * Turns a privately held block of cells into the forms that a paste can ask for. BlockSize gives
 * each conversion its dimensions, and cells are then read from the private document, numbered from
 * 1. Calculator text is made from the math input, while the desktop text is built cell by cell
 * from the input texts. Each conversion first checks for free memory through Room, and the larger
 * ones check again as they go, so low memory gives empty text or a refusal.
 */
#include "apps/spreadsheet/QDSpreadSheetClipboard.h"

#include <string>

#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/StringMathObject.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

// The room each conversion keeps free.
constexpr unsigned kClipConversionMemory = 56320;
constexpr unsigned char kClipExponentLead = 0xEE;
constexpr unsigned char kClipExponentTrail = 0x03;

bool Room() { return QDWindow::MemoryCheck(kClipConversionMemory, false, false); }

CLinearMathObject EmptyText() { return CLinearMathObject(new StringMathObject("")); }

// Bytes 0xEC to 0xEE begin a two-byte character. Scans must pass both bytes together, or the
// second could be taken for a character of its own.
bool ClipIsLead(unsigned char b) { return b >= 0xEC && b <= 0xEE; }

// A cell's input text with the calculator's exponent sign written "E".
std::string CellInputText(const QDSpreadSheetDocument* doc, int row, int col) {
    const SheetDataCell* cell = doc->SafeGetDataCell(row, col);
    if (!cell) return {};
    CLinearMathObject math = cell->GetMathObject();
    if (!math.IsValidObject()) return {};
    const QDString text = math->ConvertToText();
    std::string out;
    for (const char* p = text.Text(); *p; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        if (ClipIsLead(b) && p[1]) {
            // The bytes of "12", then 0xEE 0x03, then "5" come out as "12E5"; other pairs are
            // copied unchanged.
            if (b == kClipExponentLead && static_cast<unsigned char>(p[1]) == kClipExponentTrail) out.push_back('E');
            else out.append(p, 2);
            ++p;
            continue;
        }
        out.push_back(*p);
    }
    return out;
}

} // namespace

QDSpreadSheetClipboard::QDSpreadSheetClipboard(QDSpreadSheetDocument* doc, const QDCellRange& r)
    : QDSpreadSheetSelection(doc, r) {
    OwnContents();
}

QDSpreadSheetClipboard::QDSpreadSheetClipboard(const QDSpreadSheetClipboard& other)
    : QDClipboard(), QDSpreadSheetSelection(other) {}

// The private document is as large as the copied block, so its extent is the answer for an
// ordinary range. Whole rows or columns are measured by trimming instead, and without a document
// both counts are 0.
void QDSpreadSheetClipboard::BlockSize(int& rowCount, int& colCount) const {
    rowCount = colCount = 0;
    const QDSpreadSheetDocument* d = Document();
    if (!d) return;
    if (range.IsFullRowSelection() || range.IsFullColSelection()) {
        QDCellRange used = GetRelativeRange();
        if (const_cast<QDSpreadSheetDocument*>(d)->TrimRange(used)) {
            // Nothing in the block but its first cell.
            rowCount = colCount = 1;
            return;
        }
        rowCount = used.Height();
        colCount = used.Width();
        return;
    }
    rowCount = d->rows;
    colCount = d->columns;
}

int QDSpreadSheetClipboard::NumberOfCells() const {
    int r = 0, c = 0;
    BlockSize(r, c);
    return r * c;
}

// The limits are exclusive: 10 by 10 cells make 100, which still offers math input but no text,
// and 20 by 25 make 500, which offers neither.
bool QDSpreadSheetClipboard::FormatIsAvailable(int format) {
    if (!Document()) return false;
    switch (format) {
    case kFormatSelection:
        return true;
    case FormatMathInput:
        return QDWindow::MemoryCheck(kClipConversionMemory, false, false) && NumberOfCells() < kMathInputCells;
    case FormatText:
        return QDWindow::MemoryCheck(kClipConversionMemory, false, false) && NumberOfCells() < kTextCells;
    default:
        return QDClipboard::FormatIsAvailable(format);
    }
}

void QDSpreadSheetClipboard::AsFormat(void* target, int format) {
    // The target cannot be checked here: it must really be a QDSpreadSheetSelection, and only that
    // part of this object is assigned.
    if (format == kFormatSelection && Document() && target) {
        *static_cast<QDSpreadSheetSelection*>(target) = *this;
        return;
    }
    QDClipboard::AsFormat(target, format);
}

bool QDSpreadSheetClipboard::AsString(QDString& out) {
    if (!Room()) return false;
    CLinearMathObject math;
    AsMathInput(math);
    // Memory is checked again because building the math object has used some. The text limit
    // kTextCells is not tested here, only in FormatIsAvailable.
    if (!Room() || !math.IsValidObject()) return false;
    out = math->ConvertToText();
    return true;
}

void QDSpreadSheetClipboard::AsMathInput(CLinearMathObject& out) {
    const QDSpreadSheetDocument* d = Document();
    if (!d) return;
    int rowCount = 0, colCount = 0;
    BlockSize(rowCount, colCount);
    // The size is tested before anything is allocated, and a block that is too large, or low
    // memory, gives an empty text object. Without a document, out is not touched at all.
    if (rowCount * colCount >= kMathInputCells || !Room() || rowCount == 0 || colCount == 0) {
        out = EmptyText();
        return;
    }
    if (rowCount == 1 && colCount == 1) {
        const SheetDataCell* only = d->SafeGetDataCell(1, 1);
        out = only ? only->GetMathObject() : EmptyText();
        return;
    }
    auto* cells = new CLinearMathObject[static_cast<size_t>(rowCount * colCount)];
    for (int r = 1; r <= rowCount; ++r) {
        for (int c = 1; c <= colCount; ++c) {
            const SheetDataCell* cell = d->SafeGetDataCell(r, c);
            // Cells lie row by row: in a block 4 wide, row 2, column 3 goes to index (2 - 1) * 4 +
            // 2 = 6. A cell that finds no memory becomes empty text, so the matrix keeps its
            // shape.
            cells[(r - 1) * colCount + (c - 1)] = cell && Room() ? cell->GetMathObject() : EmptyText();
        }
    }
    CLinearMathObject array(new SMathInputArray(cells, static_cast<short>(rowCount), static_cast<short>(colCount)));
    out = CLinearMathObject(new MatrixMathObject(array));
}

void QDSpreadSheetClipboard::AsCSV(QDString& out) {
    CalcBusyDispON();
    out.Init("");
    const QDSpreadSheetDocument* d = Document();
    int rowCount = 0, colCount = 0;
    BlockSize(rowCount, colCount);
    if (!d || !Room() || rowCount == 0 || colCount == 0) return;
    std::string text;
    for (int r = 1; r <= rowCount; ++r) {
        for (int c = 1; c <= colCount; ++c) {
            // An empty or skipped cell still gets its separator, so later cells stay in their
            // columns. The rows 1, empty and 3, 4 give "1", TAB, CR, "3", TAB, "4".
            if (Room()) text += CellInputText(d, r, c);
            if (c < colCount) text.push_back('\t');
        }
        if (r < rowCount) text.push_back('\r');
    }
    out.Init(text.c_str());
}

bool QDSpreadSheetClipboard::CopyCSV() {
    QDString text;
    AsCSV(text);
    QDTextClipboard item(text);
    return CopyToWinClipboard(&item, false);
}

bool QDSpreadSheetClipboard::HasCSVFormat(const char* text) {
    for (const char* p = text; p && *p; ++p) {
        // The second byte of a pair is skipped because it could have the value of a tab or
        // carriage return. A lead byte at the very end closes the scan, and null text answers
        // false.
        if (ClipIsLead(static_cast<unsigned char>(*p))) {
            if (!p[1]) break;
            ++p;
            continue;
        }
        if (*p == '\t' || *p == '\r') return true;
    }
    return false;
}
