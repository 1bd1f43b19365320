// The list editor's CSV reader over arbitrary bytes, as a file from
// outside may hold them, with each separator and decimal mark: every cell
// is read as a number or refused, nothing is evaluated, the columns stay
// within 99 and the lines within 9,999, and what was read can be stored.
//
// Byte 0 picks the format; the rest is the file.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/ListEditorCSV.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"

namespace {

struct Format {
    char separator, mark;
};
constexpr Format kFormats[] = {{',', '.'}, {';', ','}, {';', '.'}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 200000) return 0;
    fuzz::startCasHeap();
    if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
    const Format f = kFormats[data[0] % (sizeof kFormats / sizeof kFormats[0])];
    if (!CSVModule::SetFormat(f.separator, f.mark)) std::abort();
    const CSVModule csv;
    const std::vector<char> file(data + 1, data + size);
    CsvColumns columns;
    int badLine = 0;
    const CsvStop stop = ReadCSVColumns(csv, file, columns, &badLine);
    if (columns.size() > 99) std::abort();
    for (const auto& cells : columns)
        if (cells.size() > 9999) std::abort();
    if (stop == CsvStop::kNotANumber && badLine < 1) std::abort();
    if (stop != CsvStop::kNotANumber) {
        DispListData::ReMakeMCS();
        StoreCSVColumns(columns);
    }
    QD_destroy_system();
    BMCSFreeBlock();
    do_free_all();
    return 0;
}
