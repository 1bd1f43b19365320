// The CAS entry line: one line typed into the Main application, run as a
// statement and printed as the result or an error, as cas-eval does.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ExternInterface.h"
#include "core/storage/MCSStore.h"
#include "system/SetupFlags.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Lines longer than this only repeat what shorter ones reach.
    if (size > 1000) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
        SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
        return true;
    }();
    (void)started;
    const std::string text(reinterpret_cast<const char*>(data), size);
    do_free_all();
    alg_expr_node* tree = nullptr;
    int position = 0;
    if (extern_parseEx(text.c_str(), &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1) == 0) {
        int code = 0;
        std::free(extern_as_string(tree, std::malloc, 0, &code));
        extern_delete(tree, std::free);
    }
    return 0;
}
