/*
 * Wipes the last calculation's stored results in one pass over a fixed table of variable codes,
 * which is built on first use and shared with callers through ResultCodes.
 */
#include "apps/statistics/StatCalculation.h"

#include <array>

#include "apps/statistics/StatRecords.h"
#include "core/storage/MCSVariables.h"

namespace {

// The groups must add up to the array size: 1 + 30 + 44 + 6 + 8 = 89. A code added without
// enlarging the array would be written past its end.
std::array<unsigned short, 89> BuildCodes() {
    std::array<unsigned short, 89> codes{};
    size_t i = 0;
    codes[i++] = 0xE463;
    for (unsigned short c = 0xE476; c <= 0xE493; ++c)
        codes[i++] = c;
    for (unsigned short c = 0xE496; c <= 0xE4C1; ++c)
        codes[i++] = c;
    for (unsigned short c = 0xE4C7; c <= 0xE4CC; ++c)
        codes[i++] = c;
    for (unsigned short c : {0xE4DE, 0xE4E1, 0xE4E3, 0xE4E0, 0xE4E2, 0xE4E4, 0xE4E5, 0xE4E6})
        codes[i++] = c;
    return codes;
}

const std::array<unsigned short, 89>& Codes() {
    static const std::array<unsigned short, 89> codes = BuildCodes();
    return codes;
}

} // namespace

const unsigned short* StatCalculation::ResultCodes(int* count) {
    *count = static_cast<int>(Codes().size());
    return Codes().data();
}

void StatCalculation::ResetCalc() {
    for (unsigned short code : Codes()) {
        // The high byte comes first: 0xE463 becomes the name E4 63 and a terminator.
        const char name[3] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF), 0};
        BMCSDeleteVariable("system", name);
    }
    SystemStatOBCDdata::DelFile();
    StatCalcData::SetCalcType(0, 0);
}
