// Dispatch of the group handlers and what they share.
#include "apps/launcher/RegistryGroups.h"

#include "apps/launcher/Registry.h"
#include "core/storage/ClibMarks.h"
#include "core/storage/MCSVariables.h"

// Finds the handlers of a group by its number and gives those handlers their common access to
// stored variables. A caller gets a table row from RegistryHandlersOf and calls through its
// pointers; the handlers come back here to measure, delete or mark by folder and name. A failed
// search measures as 0, so callers can add up sizes without checking that a variable exists.
unsigned RegistryVariableSize(const char* folder, const void* name) {
    uint32_t size = 0;
    if (BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, &size) != 0)
        return 0;
    return size + 20;
}

void RegistryDelete(const char* folder, const void* name) { BMCSDeleteVariable(folder, name); }

void RegistryMark(const char* folder, const void* name) { ClibVariableSelectOn(folder, name); }

const RegistryGroupHandlers* RegistryHandlersOf(int group) {
    // Rows are found by position, so their order must follow the group numbers, from
    // kRegistryGroupGraph up to kRegistryGroupSetup.
    static const RegistryGroupHandlers kHandlers[] = {
        {Regist_GraphInitCode, Regist_GraphInitFile, Regist_GraphInitTokubetuCode, Regist_GraphSizeTokubetuCode,
         Regist_GraphLinkTokubetuCode},
        {Regist_StatInitCode, Regist_StatInitFile, Regist_StatInitTokubetuCode, Regist_StatSizeTokubetuCode,
         Regist_StatLinkTokubetuCode},
        {Regist_RuncasInitCode, Regist_RuncasInitFile, Regist_RuncasInitTokubetuCode,
         Regist_RuncasSizeTokubetuCode, Regist_RuncasLinkTokubetuCode},
        {Regist_SolveInitCode, Regist_SolveInitFile, Regist_SolveInitTokubetuCode, Regist_SolveSizeTokubetuCode,
         Regist_SolveLinkTokubetuCode},
        {Regist_CalcInitCode, Regist_CalcInitFile, Regist_CalcInitTokubetuCode, Regist_CalcSizeTokubetuCode,
         Regist_CalcLinkTokubetuCode},
        {Regist_SetupInitCode, Regist_SetupInitFile, Regist_SetupInitTokubetuCode, Regist_SetupSizeTokubetuCode,
         Regist_SetupLinkTokubetuCode},
    };
    // Keeps the subtraction below inside the table; callers must expect null.
    if (group < kRegistryGroupGraph || group > kRegistryGroupSetup)
        return nullptr;
    return &kHandlers[group - kRegistryGroupGraph];
}
