// Dispatch of the group handlers and what they share.
#include "apps/shared/registry/RegistryGroups.h"

#include "apps/shared/registry/Registry.h"
#include "core/storage/ClibMarks.h"
#include "core/storage/MCSVariables.h"

unsigned RegistryVariableSize(const char* folder, const void* name) {
    uint32_t size = 0;
    if (BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, &size) != 0)
        return 0;
    // A variable of 100 bytes counts as 120.
    return size + 20;
}

void RegistryDelete(const char* folder, const void* name) { BMCSDeleteVariable(folder, name); }

void RegistryMark(const char* folder, const void* name) { ClibVariableSelectOn(folder, name); }

RegistryGroupHooks& registryGroupHooks() {
    // Created on the first call, so the table can be filled while the program loads, whatever the
    // order of static initialisation.
    static RegistryGroupHooks hooks;
    return hooks;
}

const RegistryGroupHandlers* RegistryHandlersOf(int group) {
    if (group < kRegistryGroupGraph || group > kRegistryGroupSetup)
        return nullptr;
    const RegistryGroupHooks& hooks = registryGroupHooks();
    // In the order of the group numbers, graph (1) to set-up (6).
    const RegistryGroupHandlers* byNumber[] = {&hooks.graph, &hooks.stat,  &hooks.runcas,
                                               &hooks.solve, &hooks.calc, &hooks.setup};
    // Solve is 4, so it takes index 3.
    const RegistryGroupHandlers* h = byNumber[group - kRegistryGroupGraph];
    // initCode stands for the whole group: without it the other handlers are not reached, even if
    // they are set.
    return h->initCode ? h : nullptr;
}
