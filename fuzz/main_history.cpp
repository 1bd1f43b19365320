// The Main application's history record, as a whole-state file or an
// import brings it: read into a calculation window, whose column must come
// out as entry, result, ..., entry whatever the bytes were.
#include <cstdlib>

#include "FuzzSupport.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDReadFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 100000) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        return true;
    }();
    (void)started;
    RUNCASModuleWindow window(KitRect(0, 60, 319, 480), nullptr, "@APLWORK", "fuzzhist");
    // The window starts with its one empty entry line; the record's lines
    // follow it.
    window.DeleteAllMathWindow();
    QDReadFile file(new fuzz::InputBackEnd(data, size, false));
    file.Set("History", "fuzz");
    window.Recall(file);
    const auto& lines = window.Lines();
    if (lines.size() > RUNCASModuleWindow::kMaxLines || lines.empty() || lines.back()->IsReadOnlyLine())
        __builtin_trap();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i]->IsReadOnlyLine() != (i % 2 == 1)) __builtin_trap();
    return 0;
}
