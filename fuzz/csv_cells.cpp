// The CSV cell reader and writer over any bytes, with each separator and
// decimal mark: every call moves on, reads nothing outside the text (the
// text lies in a buffer of exactly its size), counts rows and columns as
// the cells end, and a cell written back is never longer than it is.
//
// Byte 0 picks the format; the rest is the text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "apps/storage/CSVModule.h"
#include "core/storage/MCSStore.h"

namespace {

struct Format {
    char separator, mark;
};
constexpr Format kFormats[] = {{',', '.'}, {';', ','}, {';', '.'}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 100000) return 0;
    static const bool started = [] { return BMCSInitial() == 0; }();
    if (!started) std::abort();
    const Format f = kFormats[data[0] % (sizeof kFormats / sizeof kFormats[0])];
    if (!CSVModule::SetFormat(f.separator, f.mark)) std::abort();
    const CSVModule csv;
    const std::vector<char> text(data + 1, data + size);
    const int length = static_cast<int>(text.size());
    int position = 0, row = 1, column = 1;
    std::string back;
    while (position < length) {
        const int start = position, r = row, c = column;
        int exponent = -1, atEnd = -1;
        const std::string cell =
            csv.ConvertToInternalCodeData(text.data(), length, &position, &row, &column, &exponent, &atEnd);
        if (position < start || position >= length) std::abort();
        if (cell.size() > 2 * static_cast<size_t>(position - start + 1)) std::abort();
        if ((exponent != 0 && exponent != 1) || (atEnd != 0 && atEnd != 1)) std::abort();
        const bool newRow = row == r + 1 && column == 1;
        const bool nextColumn = row == r && column == c + 1;
        if (atEnd == 0 ? !(newRow || nextColumn) : (row != r || column != c)) std::abort();
        csv.ConvertToCSVCell(cell.data(), static_cast<int>(cell.size()), back);
        if (back.size() > cell.size()) std::abort();
        position += 1;
    }
    return 0;
}
