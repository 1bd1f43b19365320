// The statistics records and result variables live in main memory, which
// whole-state files and documents fill: any bytes may stand there. Reading
// the StatGraph entries, the list editor's columns and formulas, the last
// calculation, the hypothesised value and the results of every type must
// answer with a code, never read outside a variable; the result display
// builds its lines from whatever results load back.
//
// Input: items as [item byte][size byte][size bytes of data] while bytes
// remain. Item 0 "STATSYS", 1 "LISTSYS", 2 "LISTCAL" (as a list), 3
// "STATCALC", 4 "STATANS", 5 a list of "system" named by the next data
// byte (list1-list6 and the like); any other item the result variable
// 0xE400 + item, stored as a real, or as a list when the item is odd.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzToolkit.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/CalcResultDisp.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

void place(uint8_t item, const std::vector<unsigned char>& bytes) {
    const void* data = bytes.empty() ? nullptr : bytes.data();
    const auto size = static_cast<uint32_t>(bytes.size());
    switch (item) {
    case 0: BMCSCreateVariable("system", "STATSYS", MCS_TYPE_MEM, size, data); return;
    case 1: BMCSCreateVariable("system", "LISTSYS", MCS_TYPE_MEM, size, data); return;
    case 2: BMCSCreateVariable("system", "LISTCAL", MCS_TYPE_LIST, size, data); return;
    case 3: BMCSCreateVariable("system", "STATCALC", MCS_TYPE_MEM, size, data); return;
    case 4: BMCSCreateVariable("system", "STATANS", MCS_TYPE_REAL, size, data); return;
    case 5: {
        if (bytes.empty())
            return;
        const char name[3] = {'\xE4', static_cast<char>(bytes[0]), 0};
        BMCSCreateVariable("system", name, MCS_TYPE_LIST, size - 1, size > 1 ? bytes.data() + 1 : nullptr);
        return;
    }
    default: {
        const char name[3] = {'\xE4', static_cast<char>(item), 0};
        BMCSCreateVariable("system", name, item & 1 ? MCS_TYPE_LIST : MCS_TYPE_REAL, size, data);
        return;
    }
    }
}

void readAll() {
    StatMCSSystemData entry;
    for (int i = -1; i <= 11; ++i)
        entry.ReadMCS(i);
    StatMCSSystemDataFlags::IsSelectedGraphFunc();
    char folder[9], name[9];
    for (int c = 0; c <= 100; ++c) {
        bool locked = false;
        if (DispListData::GetListName(c, folder, name, &locked)) {
            const int rows = DispListData::GetListLine(c);
            obcd v{};
            for (int r = 1; r <= rows && r <= 8; ++r)
                DispListData::GetListDataOBCD(folder, name, r, &v);
        }
        DispListData::LockCheck(c);
        if (const char* text = ListCalData::GetString(c))
            (void)std::strlen(text);
    }
    DispListData::NowMaxList();
    StatCalcData::GetCalcType();
    StatCalcData::GetCalcFlag();
    obcd v{};
    SystemStatOBCDdata::GetData(&v);
    int count = 0;
    const unsigned short* codes = StatCalculation::ResultCodes(&count);
    for (int i = 0; i < count; ++i) {
        SystemVars::GetOBCD(codes[i], &v);
        const int rows = SystemVars::GetLineListOBCD(codes[i]);
        for (int r = 1; r <= rows && r <= 8; ++r)
            SystemVars::GetListDataOBCD(codes[i], r, &v);
    }
    StatCalculation loaded;
    if (loaded.GetSystemMeomory() == 0) {
        // The results shown again as DispStat shows them (the mode list
        // read by its code), the dialog built but not run.
        fuzz::startToolkit();
        SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        CalcResultDisp display(3, 3, &loaded, false);
    }
    // The column check rewrites "LISTSYS" from what it read.
    DispListData::Check();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    if (BMCSInitial() != 0) std::abort();
    size_t i = 0;
    while (i + 2 <= size) {
        const uint8_t item = data[i];
        const size_t length = data[i + 1] * 8u;
        i += 2;
        const size_t take = length < size - i ? length : size - i;
        // An exact-size copy, so a read past the variable is caught.
        const std::vector<unsigned char> bytes(data + i, data + i + take);
        i += take;
        place(item, bytes);
    }
    readAll();
    BMCSFreeBlock();
    return 0;
}
