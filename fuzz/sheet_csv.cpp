// A CSV file read into a sheet (quotes, CR/LF, long lines, many fields, E
// numbers, host bytes above 127); byte 0 picks the separator and decimal
// mark. The sheet must keep to 999 x 64;
// what was read is written as CSV again and read back within the grid.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetCSVFiles.h"
#include "apps/storage/CSVModule.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDDocument.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"

namespace {

void Check(const QDSpreadSheetDocument& doc) {
    if (doc.rows > 999 || doc.columns > 64 || doc.ColumnArrayCount() > 64) std::abort();
    for (int i = 0; i < doc.ColumnArrayCount(); ++i)
        if (const QDSpreadCellArray* c = doc.GetColumn(i); c && c->GetSize() > 999) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 64 * 1024) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetQuandrelRunning(1);
        fuzz::startToolkit();
        return true;
    }();
    (void)started;
    do_free_all();
    static const char* const kFormats[] = {",.", ";.", ";,"};
    const char* format = kFormats[data[0] % 3];
    CSVModule::SetFormat(format[0], format[1]);
    const CSVModule csv;
    auto* doc = new QDSpreadSheetDocument(1, 1);
    PQDDocument hold(doc);
    ReadCSVIntoSheet(csv, reinterpret_cast<const char*>(data + 1), size - 1, *doc);
    Check(*doc);
    const std::string text = SheetCSVText(*doc, csv);
    auto* again = new QDSpreadSheetDocument(1, 1);
    PQDDocument holdAgain(again);
    ReadCSVIntoSheet(csv, text.data(), text.size(), *again);
    Check(*again);
    if (again->rows > doc->rows) std::abort();
    return 0;
}
