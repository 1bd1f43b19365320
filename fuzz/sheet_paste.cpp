// Outside content pasted into a sheet at any cell: tab-separated text (as
// the desktop clipboard brings it: quotes, E numbers, CR, LF, two-byte
// characters), a single pasted text converted as an E number, a math-input
// array of arbitrary cell texts, and the CAS value the text parses to.
// Byte 0 picks the way in, bytes 1-3 the target cell (anywhere, also past
// the grid), the paste mode and the array's shape. The sheet must keep to 999 x 64.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetCSVElements.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"
#include "core/storage/MCSStore.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/StringMathObject.h"
#include "system/SetupFlags.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4 || size > 4000) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
        return true;
    }();
    (void)started;
    do_free_all();
    const int mode = data[0] % 4;
    // Rows 0..1023 and columns 0..71 reach past both ends of the grid.
    const QDCellReference target(data[1] * 4 + (data[2] & 3), (data[2] >> 2) + (data[3] >> 7) * 8);
    const std::string text(reinterpret_cast<const char*>(data + 4), size - 4);
    QDSpreadSheetDocument doc(1, 1);
    switch (mode) {
    case 0:
        doc.PasteCSV(QDString(text.c_str()), target);
        break;
    case 1: {
        QDString single(text.c_str());
        ConvertSingleCSVElement(single);
        doc.PasteCell(single.Text(), target.row, target.col, data[3] % 3);
        break;
    }
    case 2: {
        // Cells split at NUL-free separators: each byte 0x1F starts the
        // next cell.
        const short rows = static_cast<short>(1 + data[3] % 8), cols = static_cast<short>(1 + (data[3] >> 3) % 8);
        auto* cells = new CLinearMathObject[static_cast<size_t>(rows * cols)];
        size_t at = 0;
        for (int i = 0; i < rows * cols; ++i) {
            const size_t end = text.find('\x1F', at);
            const std::string piece = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
            cells[i] = CLinearMathObject(new StringMathObject(piece.c_str()));
            at = end == std::string::npos ? text.size() : end + 1;
        }
        SMathInputArray array(cells, rows, cols);
        doc.Paste(&array, target);
        break;
    }
    default: {
        QDExpression value(text.c_str(), 0);
        doc.Paste(value.GetInternalExpression(), target);
        break;
    }
    }
    if (doc.rows > QDSpreadSheetDocument::kMaxRows || doc.columns > QDSpreadSheetDocument::kMaxCols) std::abort();
    for (int col = 1; col <= doc.columns; ++col)
        for (int row = 1; row <= doc.rows; ++row)
            if (SheetDataCell* c = doc.GetDataCell(row, col)) {
                QDString edit;
                c->GetEditString(edit);
            }
    return 0;
}
