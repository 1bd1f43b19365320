#include "core/storage/SystemOpen.h"

#include "core/SystemHooks.h"
#include "core/storage/MCSStore.h"
#include "core/storage/SystemServices.h"

int QDOpen2() { return systemHooks().OpenCasHeap(); }

void QDClose2() { systemHooks().CloseCasHeap(); }

int QDOpen(int language) {
    if (!QDOpen2()) return 0;
    systemHooks().FreeAllCas();
    BMCSInitial();
    LibB_SetLang_Message(language, 1);
    systemHooks().Resist_CheckMakeFile();
    systemHooks().RegistryDataInitialize();
    systemHooks().SetDebugInformationDisplayFlag(0);
    return systemHooks().InitCasSystem();
}

void QDClose() {
    systemHooks().DestroyCasSystem();
    QDClose2();
    BMCSFreeBlock();
}
