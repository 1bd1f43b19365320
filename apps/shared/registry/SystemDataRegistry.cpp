#include "apps/shared/registry/SystemDataRegistry.h"

#include <cstring>

#include "apps/shared/registry/Registry.h"
#include "apps/shared/registry/RegistryGroups.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/SystemFolderSnapshot.h"
#include "system/SystemReals.h"

namespace {

const char kVersionName[] = "_osver";

obcd versionValue(unsigned char fourth, unsigned char fifth) {
    obcd v = {};
    v.b[0] = 0x03;
    v.b[1] = 0x00;
    v.b[2] = static_cast<unsigned char>(fourth << 4 | fifth);
    obcd_setexpword(&v, 0x1000);
    return v;
}

} // namespace

obcd RegistCurrentVersion() { return versionValue(0, 5); }
obcd V_3_0004() { return versionValue(0, 4); }

int Resist_CheckMakeFile() {
    bool (*const builders[])() = {Resist_CheckMakeSetupFile, Resist_CheckMakeGraphFile,
                                  Resist_CheckMakeStatFile,  Resist_CheckMakeSolveFile,
                                  Resist_CheckMakeRuncasFile, Resist_CheckMakeCalcFile};
    int result = 0;
    for (auto build : builders)
        if (!build())
            result = 1;
    return result;
}

int RegistryDataInitialize() {
    Registry registry;
    registry.Initialize(nullptr);
    RegistInitVersionFlag();
    ResetStaticGlobals();
    return 0;
}

bool RegistCreateVersionFlag(const void* version) {
    obcd value;
    std::memcpy(value.b, version, sizeof value.b);
    if (BMCSSearchVariable("system", kVersionName, nullptr, nullptr, nullptr, nullptr) == 0)
        return WriteSystemRealData(kVersionName, &value) == 0;
    return CreateSystemReal(kVersionName, &value) == 0;
}

bool RegistInitVersionFlag() {
    const obcd current = RegistCurrentVersion();
    return RegistCreateVersionFlag(current.b);
}

bool RegistDeleteVersionFlag() { return BMCSDeleteVariable("system", kVersionName) == 0; }

void GetRegVersion(obcd* out) {
    if (ReadSystemRealData(kVersionName, out) != 0)
        Cal_setn_OBC(2, out);
}
