// Edit > CSV of the list editor: CSV line n is element n, CSV column c the
// list of column c. A file is read whole into work columns first; the
// lists, the records and the results change only once every cell was read
// as a number within the limits and every list was stored, so a file that
// cannot be read, is too large or does not fit in memory leaves everything
// as it was.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "apps/stat-engine/ListData.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/ListEditorCSV.h"
#include "apps/statistics/ListEditorWindow.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "cas/kernel/BcdTrees.h"
#include "core/storage/ClibList.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "kernel/common/KernelState.h"
#include "numbers/CalRelations.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

constexpr int kCsvMaxColumns = 99;
constexpr int kCsvMaxLines = 9999;
constexpr int kCsvErrorTitle = 340; // "ERROR!"

} // namespace

CsvStop ReadCSVColumns(const CSVModule& csv, const std::vector<char>& buffer, CsvColumns& columns, int* badLine) {
    const int size = static_cast<int>(buffer.size());
    int line = 1, column = 1, position = 0;
    while (position < size) {
        if (KernelBreakCheck())
            return CsvStop::kBreak;
        const int l = line, c = column;
        int exponent = 0, atEnd = 0;
        const std::string cell = csv.ConvertToInternalCodeData(buffer.data(), size, &position, &line, &column,
                                                               &exponent, &atEnd);
        ++position;
        if (c > kCsvMaxColumns || line > kCsvMaxLines + 1)
            return CsvStop::kTooLarge;
        if (cell.find_first_not_of(" \t") == std::string::npos)
            continue; // an empty cell: the element stays missing
        // Line 10,000 whose line has not ended yet: its cell has no element.
        if (l > kCsvMaxLines)
            return CsvStop::kNoRoom;
        CsvCell read;
        bool complex = false;
        if (!CSVModule::ReadCSVNumber(cell, &read.value, &complex)) {
            *badLine = l;
            return CsvStop::kNotANumber;
        }
        read.kind = complex ? 2 : 1;
        if (static_cast<int>(columns.size()) < c)
            columns.resize(static_cast<size_t>(c));
        auto& cells = columns[static_cast<size_t>(c - 1)];
        if (static_cast<int>(cells.size()) < l)
            cells.resize(static_cast<size_t>(l));
        cells[static_cast<size_t>(l - 1)] = read;
    }
    return CsvStop::kEnd;
}

namespace {

// The list of column c: list1-list6 of "system", beyond them "listC" of
// the current folder.
void csvListOf(int c, char* folder, char* name) {
    std::fill(folder, folder + 9, 0);
    std::fill(name, name + 9, 0);
    if (c <= 6) {
        std::strcpy(folder, "system");
        name[0] = '\xE4';
        name[1] = static_cast<char>(0x5C + c);
        return;
    }
    BMCSGetCurrentFolder(folder, nullptr, nullptr);
    const std::string n = "list" + std::to_string(c);
    std::memcpy(name, n.data(), n.size());
}

// 0, or why the list of column c may not receive the column: a variable of
// another type of its name (32) or a locked list (47).
int csvCheckTarget(int c) {
    char folder[9], name[9];
    csvListOf(c, folder, name);
    unsigned char type = 0;
    if (BMCSSearchVariable(folder, name, &type, nullptr, nullptr, nullptr) != 0)
        return 0;
    if (type != MCS_TYPE_LIST)
        return 32;
    return ClibVariableLockChk(folder, name) == 1 ? 47 : 0;
}

// A variable as it was before a store, to put back when the store fails.
struct CsvSaved {
    char folder[9] = {};
    char name[9] = {};
    bool existed = false;
    unsigned char type = 0;
    unsigned char attribute = 0;
    std::vector<unsigned char> data;
};

CsvSaved csvSave(const char* folder, const char* name) {
    CsvSaved saved;
    std::memcpy(saved.folder, folder, strnlen(folder, 8));
    std::memcpy(saved.name, name, strnlen(name, 8));
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(saved.folder, saved.name, &saved.type, &entry, &data, &size) != 0 || !entry)
        return saved;
    saved.existed = true;
    saved.attribute = entry->attr;
    if (data && size)
        saved.data.assign(data, data + size);
    return saved;
}

// Whether the variable is still exactly as saved.
bool csvUnchanged(const CsvSaved& saved) {
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    const bool exists =
        BMCSSearchVariable(saved.folder, saved.name, &type, &entry, &data, &size) == 0 && entry && data;
    if (exists != saved.existed)
        return false;
    return !exists || (type == saved.type && entry->attr == saved.attribute && size == saved.data.size() &&
                       std::equal(saved.data.begin(), saved.data.end(), data));
}

// Puts the variables back as saved. Everything made since goes first, so
// the old ones find the room they had.
void csvPutBack(const std::vector<CsvSaved>& touched) {
    std::vector<const CsvSaved*> changed;
    for (const CsvSaved& saved : touched)
        if (!csvUnchanged(saved)) {
            BMCSDeleteVariable(saved.folder, saved.name);
            changed.push_back(&saved);
        }
    for (const CsvSaved* saved : changed)
        if (saved->existed && !saved->data.empty() &&
            BMCSCreateVariable(saved->folder, saved->name, saved->type, static_cast<uint32_t>(saved->data.size()),
                               saved->data.data()) == 0)
            BMCSSetVariableAttribute(saved->folder, saved->name, saved->attribute);
}

// The column's cells as the list folder\name, made afresh; missing cells
// before the last one are undefined reals. 0 or 4.
int csvWriteList(const char* listFolder, const char* listName, const std::vector<CsvCell>& cells) {
    char folder[9] = {}, name[9] = {};
    std::memcpy(folder, listFolder, strnlen(listFolder, 8));
    std::memcpy(name, listName, strnlen(listName, 8));
    BMCSDeleteVariable(folder, name);
    if (ClibCreateList(folder, name, 12, static_cast<uint32_t>(cells.size()), MCS_TYPE_REAL) != 0)
        return 4;
    obcd undefined{};
    Cal_setundef_OBC(&undefined);
    for (size_t i = 0; i < cells.size(); ++i) {
        const CsvCell& cell = cells[i];
        if (cell.kind == 2) {
            const ListData data(&cell.value);
            if (!DispListData::SetListData(folder, name, static_cast<int>(i + 1), &data))
                return 4;
            continue;
        }
        const obcd& v = cell.kind == 1 ? cell.value.re : undefined;
        if (ClibSetListData(folder, name, 12, static_cast<uint32_t>(i), MCS_TYPE_REAL, v.b) != 0)
            return 4;
    }
    return 0;
}

// A text as one quoted cell: its quotes doubled, the separator and line
// breaks made blanks.
std::string csvQuoted(const char* text, char separator) {
    std::string out = "\"";
    for (const char* p = text; p && *p; ++p) {
        char c = *p;
        if (c == separator || c == '\r' || c == '\n')
            c = ' ';
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    return out + "\"";
}

std::string csvComplex(const cbcd& z) {
    const std::string re = CSVModule::CSVNumberText(z.re), im = CSVModule::CSVNumberText(z.im);
    if (re.empty() || im.empty())
        return "";
    return re + (im[0] == '-' ? "" : "+") + im + "i";
}

// The text of element row of column c's list, before the module turns it
// into CSV characters; quoted tells that it is a text cell already.
std::string csvElementText(int c, int row, char separator, bool* quoted) {
    *quoted = false;
    ListData cell;
    if (!DispListData::GetListData(c, row, &cell))
        return "";
    switch (cell.Kind()) {
    case ListData::KindReal: return CSVModule::CSVNumberText(*cell.RealValue());
    case ListData::KindComplex: {
        const cbcd& z = *cell.ComplexValue();
        obcd im = z.im;
        return Cal_jdata_OBC(&im) == CNUM && Cal_relat0(&im) == REQ ? CSVModule::CSVNumberText(z.re) : csvComplex(z);
    }
    case ListData::KindText:
        *quoted = true;
        return csvQuoted(reinterpret_cast<const char*>(cell.Data()), separator);
    case ListData::KindExpression: {
        unsigned char* flat = const_cast<unsigned char*>(cell.Data());
        cbcd z{};
        if (flat && convert_flat_cbcd(&flat, &z, 0) == 0) {
            obcd im = z.im;
            const bool real = Cal_jdata_OBC(&im) == CNUM && Cal_relat0(&im) == REQ;
            return real ? CSVModule::CSVNumberText(z.re) : csvComplex(z);
        }
        const char* text = cell.ToChar();
        return text ? text : "";
    }
    default: return "";
    }
}

} // namespace

int StoreCSVColumns(const CsvColumns& columns) {
    const std::vector<CsvCell> none;
    std::vector<CsvSaved> touched;
    const int count = std::max(6, static_cast<int>(columns.size()));
    for (int c = 1; c <= count; ++c) {
        const auto& cells = c <= static_cast<int>(columns.size()) ? columns[static_cast<size_t>(c - 1)] : none;
        if (cells.empty() && c > 6)
            continue;
        char folder[9], name[9];
        csvListOf(c, folder, name);
        touched.push_back(csvSave(folder, name));
        if (int e = csvWriteList(folder, name, cells)) {
            // A list the file leaves empty that cannot be made afresh (a
            // locked one) keeps what it held, as the editor's reset keeps it.
            if (cells.empty())
                continue;
            csvPutBack(touched);
            return e;
        }
    }
    return 0;
}

void ListEditorWindowMW::OpenCSV() {
    CSVModule csv;
    const int size = csv.GetCSVFileSize();
    if (size <= 0)
        return;
    CancelEntry();
    std::vector<char> buffer(static_cast<size_t>(size));
    csv.ReadCSVFile(buffer.data(), size);
    const bool busy = CalcBusyDispON() != 0;
    CsvColumns columns;
    int badLine = 0;
    const CsvStop stop = ReadCSVColumns(csv, buffer, columns, &badLine);
    int refused = 0;
    if (stop != CsvStop::kBreak && stop != CsvStop::kNotANumber) {
        for (int c = 7; !refused && c <= static_cast<int>(columns.size()); ++c)
            if (!columns[static_cast<size_t>(c - 1)].empty())
                refused = csvCheckTarget(c);
        // A file beyond the limits is refused whole: storing the part that
        // fits would replace the lists by a cut-off copy of the file.
        if (!refused && stop == CsvStop::kTooLarge)
            refused = 155;
        if (!refused && stop == CsvStop::kNoRoom)
            refused = 4;
        // The lists first, all or none; the records and results are reset
        // only once they hold the file.
        if (!refused)
            refused = StoreCSVColumns(columns);
    }
    if (busy)
        CalcBusyDispOFF();
    if (stop == CsvStop::kBreak)
        return;
    if (stop == CsvStop::kNotANumber) {
        const std::string text = std::string(GetLangText(GetLanNoFromErrorNo(32))) + "\r\rLine " +
                                 std::to_string(badLine);
        ErrorWindow(GetLangText(kCsvErrorTitle), text.c_str(), true);
        return;
    }
    if (refused) {
        ErrWin(refused, 0);
        return;
    }

    ResetRecordsAndGrid();
    for (int c = 7; c <= static_cast<int>(columns.size()); ++c)
        if (!columns[static_cast<size_t>(c - 1)].empty()) {
            char folder[9], name[9];
            csvListOf(c, folder, name);
            DispListData::SetListName(c, folder, name);
        }
    ListEditorWindow* grid = Grid();
    grid->SetLines(1, static_cast<short>(grid->GetMaxLine()));
    grid->SetColumns(1, grid->HorizontalMaximumFromColumns());
    grid->ReCell(true);
    grid->SetDatas();
    DrawGrid();
}

void ListEditorWindowMW::SaveCSV() {
    CSVModule csv;
    int last = 0, longest = 0;
    for (int c = 1; c <= DispListData::NowMaxList(); ++c)
        if (const int n = DispListData::GetListLine(c); n > 0) {
            last = c;
            longest = std::max(longest, n);
        }
    if (!last)
        return;
    std::string text, cell;
    for (int row = 1; row <= longest; ++row) {
        for (int c = 1; c <= last; ++c) {
            bool quoted = false;
            const std::string element = csvElementText(c, row, csv.Separator(), &quoted);
            if (quoted)
                text += element;
            else {
                csv.ConvertToCSVCell(element.data(), static_cast<int>(element.size()), cell);
                text += cell;
            }
            if (c < last)
                text.push_back(csv.Separator());
        }
        text += "\r\n";
    }
    csv.WriteCSVFile(text.data(), static_cast<int>(text.size()));
}
