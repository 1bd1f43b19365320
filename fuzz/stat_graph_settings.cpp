// The StatGraph settings "STATSYS" come back from whole-state files and
// data transfer with any bytes, and the lists they name hold anything.
// Preparing the statistics graphs from them must end with a code: no read
// past the record, no name copied past its buffer, no endless histogram.
//
// Byte 0: bit 0 the view window from the menu (set-up flag 24), bit 1 the
// histogram start and step from the input. Byte 1: the number of reals in
// list1 (bits 0-3) and list2 (bits 4-7). Then 24 bytes for start and step
// when bit 1 is set, then 12 bytes for each real of the two lists, and the
// rest is the "STATSYS" record as stored.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/graph-app/StatGraphPreparation.h"
#include "apps/graph/StatGraphData.h"
#include "apps/stat-engine/StatRecords.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "runtime/HandOver.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

int noWindow(const char*, const char*, bool) { return 1002; }

void takeBytes(unsigned char* out, size_t n, const uint8_t*& p, const uint8_t* end) {
    for (size_t i = 0; i < n; ++i)
        out[i] = p < end ? *p++ : 0;
}

void makeList(int n, unsigned count, const uint8_t*& p, const uint8_t* end) {
    char folder[9] = "system";
    char name[9] = {'\xE4', static_cast<char>(0x5C + n), 0};
    BMCSDeleteVariable(folder, name);
    if (ClibCreateList(folder, name, 12, count, MCS_TYPE_REAL) != 0)
        return;
    for (uint32_t i = 0; i < count; ++i) {
        obcd v{};
        takeBytes(v.b, sizeof v.b, p, end);
        ClibSetListData(folder, name, 12, i, MCS_TYPE_REAL, &v);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 4096)
        return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        fuzz::startToolkit();
        SetErrorWindowPresenter(noWindow);
        // The interval dialog answers OK with the start and step it shows.
        statPreparationHooks().runInterval = [](bool) -> unsigned short { return 1002; };
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0)
            std::abort();
        return true;
    }();
    (void)started;
    const unsigned mode = data[0], counts = data[1];
    const uint8_t* p = data + 2;
    const uint8_t* end = data + size;
    SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, static_cast<int>(mode & 1));
    if (mode & 2) {
        for (const char* name : {"\xE4\x94", "\xE4\x95"}) {
            obcd v{};
            takeBytes(v.b, sizeof v.b, p, end);
            if (WriteSystemRealData(name, &v) != 0)
                CreateSystemReal(name, &v);
        }
    }
    makeList(1, counts & 15, p, end);
    makeList(2, counts >> 4, p, end);
    BMCSDeleteVariable("system", "STATSYS");
    if (p < end)
        BMCSCreateVariable("system", "STATSYS", MCS_TYPE_MEM, static_cast<uint32_t>(end - p), p);

    for (bool quiet : {true, false}) {
        StatGraphData** set = nullptr;
        int error = 0;
        if (MakeDrawStatGraphData(&set, quiet, &error, false)) {
            if (!set)
                std::abort();
            DeleteDrawStatGraphData(&set);
        } else if (set) {
            std::abort();
        }
    }
    StatMCSSystemData entry;
    for (int n = -1; n <= 11; ++n)
        if (entry.ReadMCS(n) == 0)
            entry.SaveMCS(n);
    ClearStatGraphData();
    return 0;
}
