// A Main entry line in base-N mode: byte 0 picks the base, the rest is the
// line, parenthesised and evaluated as 32-bit integer arithmetic.
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "apps/main/BaseModeEval.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/storage/MCSStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 4000) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        store_answer("12");
        return true;
    }();
    (void)started;
    static const int bases[4] = {2, 8, 10, 16};
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<char> result(3072);
    QD_BaseModeEval(text.c_str(), result.data(), bases[data[0] & 3]);
    return 0;
}
