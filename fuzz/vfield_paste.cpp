// Text pasted or dropped into the differential-equation graph comes from
// any other program: any text must either store equations, conditions or
// nothing, never crash, hang or leave the graph beyond its limits, and a
// text that assigns must never create the variable it names.
//
// Byte 0 picks the field kind the graph starts in (0, 1, 2); the rest is
// the text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "apps/diffeq/VFieldGraph.h"
#include "apps/diffeq/VFieldPaste.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "runtime/HandOver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 512) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetQuandrelRunning(1);
        return true;
    }();
    (void)started;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (text.find('\0') != std::string::npos) return 0;
    VFieldGraph graph;
    graph.SetType(data[0] % 3);
    BMCSDeleteVariable("main", "fz");
    PasteIntoVFieldGraph(graph, text.c_str());
    if (graph.GetCount() > 10 && graph.GetType() != 0) std::abort();
    if (graph.GetType() < 0 || graph.GetType() > 2) std::abort();
    // The seed "3→fz" is refused; no text may store a variable.
    if (BMCSSearchVariable("main", "fz", nullptr, nullptr, nullptr, nullptr) == 0) std::abort();
    return 0;
}
