// The result page's output to the spreadsheet: labels and values as list
// texts, one column each, a value in the row of its label.
#include <string>

#include "apps/spreadsheet/QDCellRange.h"
#include "apps/spreadsheet/SheetFormulaParse.h"
#include "apps/statwizard/SWResultPanel.h"
#include "apps/statwizard/SWSheetPaste.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"

namespace {

constexpr int kResPasteInvalidSyntax = 2;
constexpr int kResPasteExpectedMessage = 2069;

void AppendQuoted(std::string& list, const QDString& item) {
    if (list.size() > 1) list += ",";
    list += "\"";
    list += item.Text();
    list += "\"";
}

// The first column of cell; 0 (error 2 shown) for a text that is no cell.
int ResultPasteColumn(const QDString& cell) {
    QDCellRange range;
    if (ParseRange(cell.Text(), range) != 0) {
        ErrWin(kResPasteInvalidSyntax, 0);
        return 0;
    }
    return range.AbsCol0();
}

// Contributions as list elements: the list text without its braces.
std::string WithoutBraces(const QDString& text) {
    std::string out;
    for (const char* p = text.Text(); p && *p; ++p)
        if (*p != '{' && *p != '}') out += *p;
    return out;
}

} // namespace

void SWResultPanel::PasteLabelsToSpreadsheet(QDString cell) {
    std::string text = "{";
    for (int j = 0; j <= highestLine; ++j) AppendQuoted(text, GetResultLabel(j));
    text += "}";
    PasteToCellText(QDString(text.c_str()), cell.Text());
}

int SWResultPanel::PasteResultsToSpreadsheet(QDString cell, int count) {
    int column = ResultPasteColumn(cell);
    if (column == 0) return -1;
    for (int c = 0; c < count; ++c) {
        std::string text = "{";
        for (int j = 0; j <= highestLine; ++j) AppendQuoted(text, GetResultData(j, c));
        text += "}";
        PasteToCellText(QDString(text.c_str()), cell.Text());
        cell = GetNextFreeColumn(column);
    }
    return 0;
}

void SWChiResultPanel::PasteLabelsToSpreadsheet(QDString cell) {
    std::string text = "{";
    for (int j = 0; j < highestLine; ++j) AppendQuoted(text, GetResultLabel(j));
    // The observed matrix fills a row per matrix row from the "Observed"
    // row on; one empty row, then "Expected".
    const int k = CountBrackets(observedText);
    for (int i = 2; i < k; ++i) text += ",\"\"";
    text += ",\"\",";
    text += GetLangText(kResPasteExpectedMessage);
    text += "}";
    PasteToCellText(QDString(text.c_str()), cell.Text());
}

int SWChiResultPanel::PasteResultsToSpreadsheet(QDString cell, int count) {
    int column = ResultPasteColumn(cell);
    if (column == 0) return -1;
    for (int c = 0; c < count; ++c) {
        QDCellRange start;
        ParseRange(cell.Text(), start);
        const int top = start.AbsRow0();
        const int at = start.AbsCol0();
        std::string text = "{";
        for (int j = 0; j < highestLine; ++j) AppendQuoted(text, GetResultData(j, c));
        text += "}";
        PasteToCellText(QDString(text.c_str()), cell.Text());
        // The matrices go below the results in the same column: the
        // observed one over the "Observed" row (the list's last, empty
        // element), the expected one after an empty row.
        const QDString observedCell(QDCellReference(top + highestLine - 1, at));
        PasteToCellText(observedText, observedCell.Text());
        const QDString expectedCell(QDCellReference(GetNextFreeRow(at) + 1, at));
        PasteToCellText(expectedText, expectedCell.Text());
        if (c + 1 < count) {
            cell = GetNextFreeColumn(column);
            if (cell.ByteLength() == 0) break;
        }
    }
    return 0;
}

void SWChiGOFResultPanel::PasteLabelsToSpreadsheet(QDString cell) {
    std::string text = "{";
    for (int j = 0; j < highestLine; ++j) AppendQuoted(text, GetResultLabel(j));
    text += ",Contrib}";
    PasteToCellText(QDString(text.c_str()), cell.Text());
}

int SWChiGOFResultPanel::PasteResultsToSpreadsheet(QDString cell, int count) {
    int column = ResultPasteColumn(cell);
    if (column == 0) return -1;
    for (int c = 0; c < count; ++c) {
        // The contributions follow the results in the same list.
        std::string text = "{";
        for (int j = 0; j < highestLine; ++j) AppendQuoted(text, GetResultData(j, c));
        text += ',';
        text += WithoutBraces(contribText);
        text += '}';
        PasteToCellText(QDString(text.c_str()), cell.Text());
        if (c + 1 < count) {
            cell = GetNextFreeColumn(column);
            if (cell.ByteLength() == 0) break;
        }
    }
    return 0;
}
