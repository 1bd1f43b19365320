// Expressions dropped into a geometric drawing: the text is parsed as the
// drop is and read as a geometry record (alg2geom), whose trees and matrix
// points are then read and released. Any text must give a record, kind 0
// at worst, never a crash or a leak of the caller's trees.
//
// Byte 0: bit 0 graphs only, bit 1 equations as conics, bits 2-3 the
// geometry graph angle. The rest is the text.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "apps/geometry-objects/Alg2Geom.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/EntryLine.h"
#include "core/SystemHooks.h"
#include "core/storage/MCSStore.h"
#include "system/SetupFlags.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 400) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
        SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
        return true;
    }();
    (void)started;
    const unsigned setup = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (text.find('\0') != std::string::npos) return 0;
    SetGSETUP_FLAG(GSETUP_GEOMETRY2, static_cast<int>((GetGSETUP_FLAG(GSETUP_GEOMETRY2) & ~3) | ((setup >> 2) & 3)));
    do_free_all();
    alg_expr_node* tree = nullptr;
    int position = 0;
    if (extern_parse_process(text.c_str(), &tree, &position) != 0 || !tree) return 0;
    Alg2GeomRecord r = alg2geom(tree, setup & 1, setup & 2);
    for (int k = 0; k < get_polygon_size(&r); ++k) {
        Alg2GeomRecord p = get_polygon_point(&r, k);
        Alg2GeomRelease(p);
    }
    for (int k = 0; k < get_dataplot_size(&r); ++k) {
        Alg2GeomRecord p = get_dataplot_point(&r, k);
        Alg2GeomRelease(p);
    }
    Alg2GeomRelease(r);
    return 0;
}
