// Graph memories (type 80) and view-window lists come back from whole-state
// files, backups and exported data: any bytes may stand there. Checking,
// recalling a graph memory and recalling a view window must each end with
// a result code, leave main memory consistent and leave records the graph
// readers can take.
//
// Input: byte 0 bit 0 keeps a function y1 in place before the recall,
// bits 1-3 the list's element type (1 real, 5 string, other kinds), byte 1
// the list's element count. The rest is the graph memory's bytes, and also
// the list elements' bytes (12 each), zeros past the input.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/graph-app/GraphMemory.h"
#include "apps/graph-app/ViewWindowDialogVariables.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/ViewWindow.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSCheck.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/SystemReals.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 16384) return 0;
    fuzz::startToolkit();
    fuzz::startCasHeap();
    do_free_all();
    if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
    const obcd zero{};
    for (int i = 0; i < 11; ++i) CreateSystemReal(ViewWindowRealName(i), &zero);
    InitialViewWin();
    const uint8_t mode = data[0];
    const uint32_t count = data[1];
    // An exact-size copy, so a read past the variable is caught.
    const std::vector<unsigned char> bytes(data + 2, data + size);
    if (mode & 1) {
        static const unsigned char y1[40] = {};
        BMCSCreateVariable("system", "y1", MCS_TYPE_FUNCTION, sizeof y1, y1);
    }
    BMCSCreateVariable("main", "GMEM", 80, static_cast<uint32_t>(bytes.size() & ~3u), bytes.data());
    IsRclGMEM("main", "GMEM");
    const int recalled = RclGMEM("main", "GMEM");
    if (recalled != 0 && recalled != 1 && recalled != 4 && recalled != 32) std::abort();
    if (BMCSMemoryCheck(nullptr) != 0) std::abort();
    for (int n = 1; n <= 100; ++n) {
        const unsigned char* first = nullptr;
        const unsigned char* second = nullptr;
        _GRAPHTYPE flags;
        GetMCSGraph(n, &first, &second, &flags);
    }

    static const int kTypes[8] = {1, 1, 5, 2, 6, 18, 1, 5};
    const int type = kTypes[(mode >> 1) & 7];
    char folder[9] = "main", name[9] = "VW";
    if (ClibCreateList(folder, name, 12, count, type) == 0)
        for (uint32_t k = 0; k < count; ++k) {
            unsigned char element[12] = {};
            for (uint32_t b = 0; b < 12; ++b)
                if (12 * k + b < bytes.size()) element[b] = bytes[12 * k + b];
            ClibSetListData("main", "VW", 12, k, type, element);
        }
    _ViewWindow before{};
    LoadVWin(before);
    const int vw = RclVWin("main", "VW");
    if (vw != 0 && vw != 4 && vw != 32 && vw != 48 && vw != 81 && vw != 82 && vw != 83 && vw != 84) std::abort();
    if (BMCSMemoryCheck(nullptr) != 0) std::abort();
    QD_destroy_system();
    BMCSFreeBlock();
    return 0;
}
