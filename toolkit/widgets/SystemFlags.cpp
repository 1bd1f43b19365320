#include "toolkit/widgets/SystemFlags.h"

#include <cstring>

#include "core/SystemHooks.h"
#include "core/storage/MCSPrimitives.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/widgets/QDVariables.h"

namespace {

const unsigned char kFlagsSystem[] = "system";
const unsigned char kFlagsRev2[] = "@REV2";
const unsigned char kFlagsRev3[] = "@REV3";

struct FlagCopy {
    const unsigned char* folder;
    const unsigned char* name;
    const unsigned char* copy;
};
const FlagCopy kFlg1{kFlagsSystem, reinterpret_cast<const unsigned char*>("StupFLG1"),
                     reinterpret_cast<const unsigned char*>("StupCPY1")};
const FlagCopy kFlg2{kFlagsRev3, reinterpret_cast<const unsigned char*>("StupFLG2"),
                     reinterpret_cast<const unsigned char*>("StupCPY2")};
const FlagCopy kFlg3{kFlagsSystem, reinterpret_cast<const unsigned char*>("StupFLG3"),
                     reinterpret_cast<const unsigned char*>("StupCPY3")};

int firstError(int a, int b, int c) { return a ? a : b ? b : c; }

} // namespace

int SaveSystemFlags(bool withSystem) {
    int e1 = 0, e3 = 0;
    if (withSystem) {
        e1 = QDCopyVariable(kFlg1.folder, kFlg1.name, kFlagsRev2, kFlg1.copy);
        e3 = QDCopyVariable(kFlg3.folder, kFlg3.name, kFlagsRev2, kFlg3.copy);
    }
    const int e2 = QDCopyVariable(kFlg2.folder, kFlg2.name, kFlagsRev2, kFlg2.copy);
    return firstError(e1, e3, e2);
}

int CopySavedSystemFlags(bool withSystem) {
    int e1 = 0, e3 = 0;
    if (withSystem) {
        e1 = QDCopyVariable(kFlagsRev2, kFlg1.copy, kFlg1.folder, kFlg1.name);
        e3 = QDCopyVariable(kFlagsRev2, kFlg3.copy, kFlg3.folder, kFlg3.name);
    }
    const int e2 = QDCopyVariable(kFlagsRev2, kFlg2.copy, kFlg2.folder, kFlg2.name);
    systemHooks().GSETUP_MCS2GLB_FLAG();
    return firstError(e1, e3, e2);
}

int DeleteSavedSystemFlags() {
    const int e2 = BMCSDeleteVariable(kFlagsRev2, kFlg2.copy);
    const int e1 = BMCSDeleteVariable(kFlagsRev2, kFlg1.copy);
    const int e3 = BMCSDeleteVariable(kFlagsRev2, kFlg3.copy);
    return firstError(e2, e3, e1);
}

int RestoreSystemFlags(bool withSystem) {
    const int copied = CopySavedSystemFlags(withSystem);
    const int deleted = DeleteSavedSystemFlags();
    return copied ? copied : deleted;
}

void MCSRedrawFlags::Read() { BMCSReadReDrawFlag(words); }

void MCSRedrawFlags::Write() const { BMCSWriteReDrawFlag(words); }

bool MCSRedrawFlags::operator==(const MCSRedrawFlags& o) const { return std::memcmp(words, o.words, 16) == 0; }

int MCSSetupFlags::Read() {
    std::memcpy(flags, systemHooks().GetGSETUP_FLAG_BUFFER(), sizeof flags);
    return 0;
}

int MCSSetupFlags::Write() const {
    if (QDWriteVariable(kFlg1.folder, kFlg1.name, MCS_TYPE_STRING, 40, flags) != 0)
        return 0;
    QDWriteVariable(kFlg2.folder, kFlg2.name, MCS_TYPE_STRING, 12, flags + 40);
    systemHooks().GSETUP_MCS2GLB_FLAG();
    return 0;
}
