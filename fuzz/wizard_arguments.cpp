// A statistics wizard field: the text as a typed list reference (split into
// folder and name as the list choosers do) and as an argument of the
// normal density's command line, which runs only when the text cannot end
// its argument.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "apps/statwizard/SWArgPanel.h"
#include "apps/statwizard/SWCaptions.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/QDExpression.h"
#include "core/storage/MCSStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 2000) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        return true;
    }();
    (void)started;
    const std::string text(reinterpret_cast<const char*>(data), size);
    unsigned char folder[9] = {};
    unsigned char name[9] = {};
    GetListPath(reinterpret_cast<const unsigned char*>(text.c_str()), folder, name);
    if (!EndsArgument(text.c_str())) {
        int error = 0, position = 0;
        QDExpression run(QDString(("NormPD " + std::string(text.c_str()) + ",1,0").c_str()), &error, 1, &position, 1);
    }
    do_free_all();
    return 0;
}
