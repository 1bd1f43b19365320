#include "apps/storage/ExportedDataFormat.h"

#include <cstring>

#include "core/storage/StorageAPI.h"
#include "core/storage/UtlFile.h"

namespace exported_data_format {

// Built-in function names: the statistics distributions, the integer and
// financial functions and their modes, and the names with two-byte
// characters (the sums and means of the statistics results).
const char* const kReservedNames[] = {
    "normPDf", "normCDf", "binomialPDf", "binomialCDf", "chiPDf", "chiCDf", "fPDf", "fCDf", "geoPDf", "geoCDf",
    "poissonPDf", "poissonCDf", "tPDf", "tCDf", "invNormCDf", "invChiCDf", "invFCDf", "invTCDf",
    "invBinomialCDf", "invPoissonCDf", "invGeoCDf", "iMod", "iGcd", "iLcm", "isPrime", "iFunc", "randNorm",
    "randBin", "hypergeoPDf", "hypergeoCDf", "invHypergeoCDf", "hypergeoPD", "hypergeoCD", "invHypergeoCD",
    "ncrln", "simpInt", "simpFV", "cmpdN", "cmpdIR", "cmpdPV", "cmpdPmt", "cmpdFV", "cashNPV", "cashIRR",
    "cashPBP", "cashNFV", "amortBal", "amortInt", "amortPrn", "amortSumInt", "amortSumPrn", "convEff",
    "convNom", "priceCost", "priceSell", "priceMargin", "dayCount", "bondPriceDate", "bondYieldDate",
    "bondPriceTerm", "bondYieldTerm", "PmtBgn", "PmtEnd", "DateMode365", "DateMode360", "PeriodsAnnual",
    "PeriodsSemi", "ChiGOFTest", "Contrib", "\xED\x78\xED\xE6", "\x73\xED\xE6", "\xED\x78\xED\xE7",
    "\x73\xED\xE7", "\x73\xED\xE6\xEC\xF1", "\x73\xED\xE6\xEC\xF2", "\x73\x70\xED\xE6", "compToRect",
};

} // namespace exported_data_format

using exported_data_format::kReservedNames;

bool ConvHex2StrTo1Str(const unsigned char* pair, char* out) {
    if (UtlHexValue(pair[0]) < 0 || UtlHexValue(pair[1]) < 0)
        return false;
    out[0] = static_cast<char>(pair[0]);
    out[1] = static_cast<char>(pair[1]);
    out[2] = 0;
    return true;
}

int AddCheckSum(const unsigned char* bytes, int length, unsigned char* sum, int hex) {
    if (!hex) {
        for (int i = 0; i < length; ++i)
            *sum = static_cast<unsigned char>(*sum + bytes[i]);
        return 1;
    }
    for (int i = 0; i + 1 < length; i += 2) {
        char pair[3];
        if (!ConvHex2StrTo1Str(bytes + i, pair))
            return 0;
        *sum = static_cast<unsigned char>(*sum + HexToDec(pair));
    }
    return 1;
}

uint32_t HexToDec(const char* text) {
    uint32_t value = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        const int d = UtlHexValue(*p);
        if (d < 0)
            return 0xFFFFFFFFu;
        value = value << 4 | static_cast<uint32_t>(d);
    }
    return value;
}

std::string ExportHexField(uint32_t value, int bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text(static_cast<size_t>(bytes) * 2, '0');
    for (size_t i = text.size(); i-- > 0; value >>= 4)
        text[i] = digits[value & 0xF];
    return text;
}

unsigned char ExportCheckSum(unsigned char sum) { return static_cast<unsigned char>(256 - sum); }

int ReadFileSub(StorageAPI& fileSystem, int handle, unsigned char* buffer, int length, int* position,
                unsigned char* sum, int hex) {
    std::memset(buffer, 0, static_cast<size_t>(length) + 1);
    if (fileSystem.Dfile_ReadFile(handle, buffer, length, *position) != length)
        return 0;
    *position += length;
    return AddCheckSum(buffer, length, sum, hex);
}

int IsReservedDataName(const char* name) {
    for (const char* reserved : kReservedNames)
        if (std::strcmp(name, reserved) == 0)
            return 1;
    return 0;
}
