#include "apps/spreadsheet/SheetCSVFiles.h"

#include <algorithm>
#include <vector>

#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetCSVElements.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetErrors.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/storage/CSVFormatDialog.h"
#include "apps/storage/CSVModule.h"
#include "core/streams/QDDocument.h"
#include "runtime/SystemState.h"
#include "core/QDString.h"

namespace {

constexpr int kInvalidDataSize = 155, kNoData = 145;
constexpr char kCsvExponentLead = '\xEE', kCsvExponentTrail = '\x03';

bool Digit(char c) { return c >= '0' && c <= '9'; }

// sign? digits (point digits)? exponent sign? digits, and nothing else.
bool IsExponentNumber(const std::string& s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t start = i;
    while (i < s.size() && (Digit(s[i]) || s[i] == '.')) ++i;
    if (i == start || i + 2 > s.size() || s[i] != kCsvExponentLead || s[i + 1] != kCsvExponentTrail) return false;
    i += 2;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t digits = i;
    while (i < s.size() && Digit(s[i])) ++i;
    return i > digits && i == s.size();
}

// A field written in E notation is a number; in a field that is more than
// that the exponent signs become the letter E again, so it stays text.
void KeepExponentOnlyInNumbers(std::string& field) {
    if (IsExponentNumber(field)) return;
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == kCsvExponentLead && i + 1 < field.size() && field[i + 1] == kCsvExponentTrail) {
            text += 'E';
            ++i;
            continue;
        }
        text += field[i];
    }
    field = text;
}

// A field written in double quotes: the quotes go and a doubled one
// inside is one.
void Unquote(std::string& field) {
    if (field.size() < 2 || field.front() != '"' || field.back() != '"') return;
    std::string inner;
    for (size_t i = 1; i + 1 < field.size(); ++i) {
        inner += field[i];
        if (field[i] == '"' && i + 2 < field.size() && field[i + 1] == '"') ++i;
    }
    field = inner;
}

bool LeadByte(unsigned char c) { return c >= 0xEC; }

// A cell's text quoted: the characters the reader would split or change
// stay as they are inside the quotes, quotes doubled; everything else
// goes through the module's character table.
void AppendQuoted(const CSVModule& csv, const std::string& text, std::string& out) {
    out += '"';
    std::string run, converted;
    auto flush = [&] {
        if (run.empty()) return;
        csv.ConvertToCSVCell(run.data(), static_cast<int>(run.size()), converted);
        out += converted;
        run.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (LeadByte(static_cast<unsigned char>(c)) && i + 1 < text.size()) {
            run += c;
            run += text[++i];
            continue;
        }
        if (c == csv.Separator() || c == '\r' || c == '\n' || c == '.' || c == '"' || c == csv.DecimalMark()) {
            flush();
            if (c == '"') out += '"';
            out += c;
            continue;
        }
        run += c;
    }
    flush();
    out += '"';
}

// Whether the reader would take the text apart or change it unquoted.
bool NeedsQuotes(const CSVModule& csv, const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (LeadByte(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == csv.Separator() || c == '"' || c == '\r' || c == '\n') return true;
        if (csv.DecimalMark() != '.' && c == csv.DecimalMark()) return true;
    }
    return false;
}

} // namespace

int SetCellFromCSVString(QDSpreadSheetDocument& doc, QDCellReference cell, const char* text, int* errPos) {
    SheetCell* old = doc.GetCell(cell);
    if ((!text || !*text) && !old) return 0;
    auto* oldData = old && old->IsDataCell() ? static_cast<SheetDataCell*>(old) : nullptr;
    SheetDataCell* fresh = oldData ? static_cast<SheetDataCell*>(oldData->Clone()) : doc.CloneDefaultDataCell(cell);
    int position = 0;
    const int e = fresh->SetFromEdit(text ? text : "", &position, false, false);
    if (errPos) *errPos = position;
    if (e) {
        delete fresh;
        return e;
    }
    doc.SetCell(cell, fresh);
    return 0;
}

int ReadCSVIntoSheet(const CSVModule& csv, const char* data, size_t size, QDSpreadSheetDocument& doc) {
    const int length = static_cast<int>(std::min<size_t>(size, static_cast<size_t>(CSVModule::kMaxFileSize)));
    int position = 0, row = 1, column = 1, widest = 0;
    while (data && position < length) {
        const int fieldRow = row, fieldColumn = column;
        int exponent = 0, atEnd = 0;
        std::string field = csv.ConvertToInternalCodeData(data, length, &position, &row, &column, &exponent, &atEnd);
        if (fieldRow > QDSpreadSheetDocument::kMaxRows) return kInvalidDataSize;
        widest = std::max(widest, fieldColumn);
        if (fieldColumn <= QDSpreadSheetDocument::kMaxCols) {
            Unquote(field);
            if (exponent) KeepExponentOnlyInNumbers(field);
            // The cell's parse has its own error position: the reader's
            // never moves with it.
            int errPos = 0;
            if (const int e = SetCellFromCSVString(doc, QDCellReference(fieldRow, fieldColumn), field.c_str(), &errPos))
                return e;
        }
        if (atEnd) break;
        ++position;
    }
    // Fields past column 64 were left out.
    if (widest > QDSpreadSheetDocument::kMaxCols) return kInvalidDataSize;
    return 0;
}

std::string SheetCSVText(QDSpreadSheetDocument& doc, const CSVModule& csv) {
    const char separator = csv.Separator();
    int lastRow = 0, lastCol = 0;
    for (int c = 1; c <= doc.columns; ++c)
        for (int r = 1; r <= doc.rows; ++r)
            if (SheetDataCell* cell = doc.GetDataCell(r, c); cell && cell->GetDataType() != SheetDataCell::KindEmpty) {
                lastRow = std::max(lastRow, r);
                lastCol = std::max(lastCol, c);
            }
    std::string out;
    for (int r = 1; r <= lastRow; ++r) {
        for (int c = 1; c <= lastCol; ++c) {
            if (c > 1) out += separator;
            SheetDataCell* cell = doc.GetDataCell(r, c);
            if (!cell) continue;
            QDString edit;
            cell->GetEditString(edit);
            const std::string text = edit.Text();
            if (NeedsQuotes(csv, text)) {
                AppendQuoted(csv, text, out);
                continue;
            }
            std::string converted;
            csv.ConvertToCSVCell(text.data(), static_cast<int>(text.size()), converted);
            out += converted;
        }
        out += "\r\n";
    }
    return out;
}

int SpreadSheetModuleWindow::OpenCSVText(const CSVModule& csv, const char* data, size_t size) {
    QDSpreadSheetDocument* d = Document();
    if (!d || !grid) return 0;
    CalcBusyDispON();
    // Read into a sheet of its own: the shown one is touched only once the
    // text was read.
    auto* read = new QDSpreadSheetDocument(1, 1);
    PQDDocument hold(read);
    const int e = ReadCSVIntoSheet(csv, data, size, *read);
    if (e && e != kInvalidDataSize) {
        SSErrWin(e);
        return e;
    }
    // The window starts afresh first (its old undo step and the chart
    // beside it go); then the one step that brings the old cells back.
    ResetWindow();
    grid->SetUndo();
    d->Destroy();
    d->Copy(read);
    d->Validate();
    d->ReEvaluate();
    grid->Reset();
    grid->EvaluateSheet();
    d->OnChangedData(this);
    RedrawAll();
    UpdateCellInfo(true);
    if (e) SSErrWin(e);
    return e;
}

void SpreadSheetModuleWindow::OpenCSV() {
    CSVModule csv;
    const int size = csv.GetCSVFileSize();
    if (size <= 0) return;
    std::vector<char> buffer(static_cast<size_t>(size) + 1, '\0');
    csv.ReadCSVFile(buffer.data(), size);
    OpenCSVText(csv, buffer.data(), static_cast<size_t>(size));
}

void SpreadSheetModuleWindow::SaveCSV() {
    QDSpreadSheetDocument* d = Document();
    if (!d || !grid) return;
    CalcBusyDispON();
    grid->EvaluateSheet();
    CSVModule csv;
    const std::string text = SheetCSVText(*d, csv);
    if (text.empty()) {
        grid->SetCellCursor(QDCellReference(1, 1), true);
        SSErrWin(kNoData);
        return;
    }
    csv.WriteCSVFile(text.data(), static_cast<int>(text.size()));
}

void SpreadSheetModuleWindow::CSVFormat() {
    CSVFormatDialog dialog;
    dialog.ExecuteFlush(true, false);
}
