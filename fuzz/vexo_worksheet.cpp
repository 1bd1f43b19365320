// A tutor worksheet variable of any bytes, as an imported or damaged main
// memory may hold it: the first byte picks the format (odd: the current
// one, even: the older one), the rest is the variable. Whatever the bytes,
// the worksheet must come out within its bounds with one zone per block,
// and nothing may be read past the data.
#include <cstdlib>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/addins/vexo/Arrays.h"
#include "apps/addins/vexo/CUserInterface.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDReadFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 20000) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        fuzz::startToolkit();
        // A box would run a nested loop that never gets input.
        CUserInterface::boxAnswer = [](const char*, const char*, bool) -> unsigned short { return 1002; };
        return true;
    }();
    (void)started;
    Arrays* sheet = Arrays::Instance();
    QDReadFile file(new fuzz::InputBackEnd(data + 1, size - 1, false));
    file.Set("autosave", "main");
    if (sheet->Load_LowLevel(file, (data[0] & 1) != 0)) {
        if (sheet->rows.GetNumRows() < 1 || sheet->rows.GetNumRows() > Arrays::kMaxRows) __builtin_trap();
        if (sheet->zones.GetNumZones() != sheet->CountBlocks()) __builtin_trap();
    }
    Arrays::Destroy();
    return 0;
}
