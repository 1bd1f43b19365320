// The financial application's stored records come from whole-state files
// and imported data, so any bytes may stand in them: the set-up record
// "FinaForm", a calculation page's stored fields and the page history
// "finance" must read without reading outside the variable, without sizing
// anything from a stored count; a page that reads must write and read back
// the same, and a history always has a current page.
//
// Input: [reader byte: FinaForm, a calculation page or the page history,
// by its value modulo 3][the rest: the record's bytes, padded with zeros to
// whole words].
#include <cstdlib>
#include <cstring>
#include <vector>

#include "apps/financial/FinancialCalculation.h"
#include "apps/financial/FinancialDocument.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDMCSFiles.h"
#include "system/FinancialFormat.h"

namespace {

bool same(const FinancialCalculation& a, const FinancialCalculation& b) {
    if (a.GetFieldCount() != b.GetFieldCount() || a.GetFlagCount() != b.GetFlagCount())
        return false;
    for (int k = 0; k < a.GetFieldCount(); ++k) {
        const int key = a.GetField(k);
        if (key != b.GetField(k))
            return false;
        // Keys may repeat; the first of each is the one found by key.
        const int n = a.GetValueCount(key);
        if (n != b.GetValueCount(key) || (n && std::memcmp(a.GetValue(key), b.GetValue(key), n * sizeof(obcd))))
            return false;
    }
    for (int k = 0; k < a.GetFlagCount(); ++k)
        if (a.EnumFlag(k) != b.EnumFlag(k) || a.GetFlag(a.EnumFlag(k)) != b.GetFlag(b.EnumFlag(k)))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192)
        return 0;
    if (BMCSInitial() != 0)
        std::abort();
    std::vector<unsigned char> bytes(data + 1, data + size);
    bytes.resize((bytes.size() + 3) / 4 * 4, 0);
    if (data[0] % 3 == 0) {
        BMCSCreateVariable("system", "FinaForm", MCS_TYPE_MEM, static_cast<uint32_t>(bytes.size()), bytes.data());
        for (int i = -1; i <= FinancialFormat::kFlags; ++i) {
            const int flag = GetFinSETUP_FLAG(i);
            if (flag < -1 || flag > 255 || (flag == -1) != (i < 0 || i >= FinancialFormat::kFlags))
                std::abort();
        }
    } else if (data[0] % 3 == 2) {
        BMCSCreateVariable("system", "finance", MCS_TYPE_MEM, static_cast<uint32_t>(bytes.size()), bytes.data());
        FinancialDocument document;
        {
            QDReadMCSFile file("finance", "system", MCS_TYPE_MEM);
            document.Read(file);
        }
        if (!document.First() || !document.GetCurrentCalculation() || document.GetCurrentPage() == 16)
            std::abort();
        while (document.PreviousPage()) {
        }
        if (!document.IsFirstPage())
            std::abort();
        while (document.NextPage()) {
        }
        if (!document.IsLastPage())
            std::abort();
        document.DeleteCurrentPage();
        if (!document.GetCurrentCalculation())
            std::abort();
    } else {
        BMCSCreateVariable("main", "calc", MCS_TYPE_MEM, static_cast<uint32_t>(bytes.size()), bytes.data());
        FinancialCalculation calc;
        bool read;
        {
            QDReadMCSFile file("calc", "main", MCS_TYPE_MEM);
            read = calc.Read(file);
        }
        if (read) {
            {
                QDWriteMCSFile file("copy", "main", MCS_TYPE_MEM);
                calc.Write(file);
                file.Realize();
                calc.Write(file);
            }
            FinancialCalculation back;
            QDReadMCSFile file("copy", "main", MCS_TYPE_MEM);
            if (!back.Read(file) || !same(calc, back))
                std::abort();
        }
    }
    BMCSFreeBlock();
    return 0;
}
