#include "apps/spreadsheet/SheetCSVFiles.h"

#include <algorithm>

#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetCSVElements.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetErrors.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "core/streams/QDDocument.h"
#include "runtime/SystemState.h"
#include "core/QDString.h"

namespace {

constexpr int kInvalidDataSize = 155;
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

// A field written in E notation becomes a number; a field that is more
// than that keeps its letter.
void ConvertExponent(std::string& field) {
    const int count = count_exponential_numbers(field.c_str());
    if (count == 0) return;
    std::string converted = field;
    converted.resize(field.size() + static_cast<size_t>(count) + 1, '\0');
    convert_to_QD_exponential_numbers(converted.data(), converted.size());
    converted.resize(std::char_traits<char>::length(converted.c_str()));
    if (IsExponentNumber(converted)) field = converted;
}

} // namespace

bool ReadCSVField(const char* data, size_t size, size_t& pos, char separator, std::string& field, bool& lineEnded) {
    field.clear();
    lineEnded = false;
    if (!data || pos >= size) return false;
    bool quoted = false;
    if (data[pos] == '"') {
        quoted = true;
        ++pos;
    }
    while (pos < size) {
        const char c = data[pos];
        if (quoted) {
            if (c == '"') {
                if (pos + 1 < size && data[pos + 1] == '"') {
                    field += '"';
                    pos += 2;
                    continue;
                }
                quoted = false;
                ++pos;
                continue;
            }
            field += c;
            ++pos;
            continue;
        }
        if (c == separator) {
            ++pos;
            ConvertExponent(field);
            return true;
        }
        if (c == '\r' || c == '\n') {
            ++pos;
            if (c == '\r' && pos < size && data[pos] == '\n') ++pos;
            lineEnded = true;
            ConvertExponent(field);
            return true;
        }
        if (c != '\t' && c != '\0') field += c;
        ++pos;
    }
    // The last line may end without a line end.
    lineEnded = true;
    ConvertExponent(field);
    return true;
}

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

int ReadCSVIntoSheet(const char* data, size_t size, char separator, QDSpreadSheetDocument& doc) {
    size_t pos = 0;
    int row = 1, col = 1, widest = 0;
    std::string field;
    bool lineEnded = false;
    while (ReadCSVField(data, size, pos, separator, field, lineEnded)) {
        if (row > QDSpreadSheetDocument::kMaxRows) return kInvalidDataSize;
        widest = std::max(widest, col);
        if (col <= QDSpreadSheetDocument::kMaxCols) {
            int errPos = 0;
            if (const int e = SetCellFromCSVString(doc, QDCellReference(row, col), field.c_str(), &errPos)) return e;
        }
        if (lineEnded) {
            ++row;
            col = 1;
        } else {
            ++col;
        }
    }
    // Fields past column 64 were left out.
    if (widest > QDSpreadSheetDocument::kMaxCols) return kInvalidDataSize;
    return 0;
}

std::string SheetCSVText(QDSpreadSheetDocument& doc, char separator) {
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
            if (text.find_first_of(std::string(1, separator) + "\"\r\n") == std::string::npos) {
                out += text;
                continue;
            }
            out += '"';
            for (char ch : text) {
                if (ch == '"') out += '"';
                out += ch;
            }
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

int SpreadSheetModuleWindow::OpenCSVText(const char* data, size_t size, char separator) {
    QDSpreadSheetDocument* d = Document();
    if (!d || !grid) return 0;
    CalcBusyDispON();
    // Read into a sheet of its own: the shown one is touched only once the
    // text was read.
    auto* read = new QDSpreadSheetDocument(1, 1);
    PQDDocument hold(read);
    const int e = ReadCSVIntoSheet(data, size, separator, *read);
    if (e && e != kInvalidDataSize) {
        SSErrWin(e);
        return e;
    }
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
