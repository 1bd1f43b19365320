#include "core/storage/SystemOpen.h"

#include <cstdlib>

#include "apps/launcher/SystemDataRegistry.h"
#include "apps/system/SystemState.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/ErrorFrames.h"
#include "core/storage/MCSStore.h"
#include "core/storage/SystemServices.h"

int QDOpen2() {
    if (CAS_HEAP) return 1;
    CAS_HEAP = std::malloc(CAS_HEAP_SIZE);
    malloc_ini();
    try {
        malloc_init();
    } catch (const CasError&) {
        // No block, or the record could not take it: the system has no heap.
        std::free(CAS_HEAP);
        CAS_HEAP = nullptr;
        malloc_ini();
        return 0;
    }
    return 1;
}

void QDClose2() { malloc_destroy(); }

int QDOpen(int language) {
    if (!QDOpen2()) return 0;
    do_free_all();
    BMCSInitial();
    LibB_SetLang_Message(language, 1);
    Resist_CheckMakeFile();
    RegistryDataInitialize();
    SetDebugInformationDisplayFlag(0);
    return QD_init_system();
}

void QDClose() {
    QD_destroy_system();
    QDClose2();
    BMCSFreeBlock();
}
