// Calculator text set into an entry line, as pasted text and stored lines
// reach it: converted into math objects when it parses, kept as text when it
// does not, then read back. The window must stay valid either way.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/QDString.h"
#include "core/storage/MCSStore.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "system/SetupFlags.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 2000) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        fuzz::startToolkit();
        return true;
    }();
    (void)started;
    const std::string text(reinterpret_cast<const char*>(data), size);
    do_free_all();
    TabArrowMathWindowQD line(KitRect(10, 10, 209, 39), 0, 1, KitThing::BorderNone, false, MathWindowSingleLine,
                              30720, 30720, 0, 0, 0);
    int position = 0;
    int error = 0;
    line.SetMath2(text.c_str(), false, false, &position, &error);
    line.SetMathOrText(text.c_str(), false, false);
    MathWindowQD* w = line.GetMathWindow();
    if (!w || !w->IsValid()) __builtin_trap();
    QDString back = w->GetRawText(false);
    (void)back;
    KitMessage m;
    while (KitThing::MessageQueue()->PopNoIdle(&m)) {
    }
    return 0;
}
