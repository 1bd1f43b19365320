/*
 * Moves the 40 set-up flags and the financial format between this object, the calculator's stored
 * settings and a worksheet stream. Write refreshes the object from the calculator before it
 * streams; Read and ReadOld fill it from the stream and then store it through WriteToMCS. The
 * upgrade hook works on the stored flags and not on this object, so the order of storing,
 * upgrading and reading back matters. status holds the latest storage result.
 */
#include "apps/ezettel/eZetSetupFlags.h"

#include <cstring>

#include "apps/shared/registry/SystemDataRegistry.h"
#include "core/SystemHooks.h"
#include "core/storage/MCSData.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "numbers/format/DisplayFormat.h"
#include "system/SetupFlags.h"
#include "toolkit/widgets/QDVariables.h"

namespace {

const unsigned char kSystem[] = "system";
const unsigned char kFlagsName[] = "StupFLG1";
constexpr unsigned char kFlagsType = 5;

void verifyDefaults(const obcd& version) {
    if (ezettelSetupHooks().VerifySetupFlagDefaults) ezettelSetupHooks().VerifySetupFlagDefaults(version);
}

obcd versionTwo() {
    obcd v;
    QD_codech_OBC("2", &v);
    return v;
}

} // namespace

// Built on first use, so it can be filled during program load whatever the order of
// initialisation.
EZettelSetupHooks& ezettelSetupHooks() {
    static EZettelSetupHooks hooks;
    return hooks;
}

eZetSetupFlags::eZetSetupFlags() {
    // Without a global buffer the flags stay at their zero initialisers.
    if (const unsigned char* global = GetGSETUP_FLAG_BUFFER()) std::memcpy(flags, global, kFlagBytes);
}

eZetSetupFlags::eZetSetupFlags(const eZetSetupFlags& other) { *this = other; }

eZetSetupFlags& eZetSetupFlags::operator=(const eZetSetupFlags& other) {
    if (this == &other) return *this;
    version = other.version;
    std::memcpy(flags, other.flags, kFlagBytes);
    financial = other.financial;
    // The storage result belongs to the source object, so a copy starts with 0.
    status = 0;
    return *this;
}

int eZetSetupFlags::ReadFromMCS() {
    {
        SystemFinancialFormat system;
        financial = system;
    }
    status = static_cast<uint16_t>(BMCSReadData(kSystem, kFlagsName, 0, kFlagBytes, flags));
    return status;
}

int eZetSetupFlags::storeFlags(const unsigned char* bytes) {
    status = static_cast<uint16_t>(QDWriteVariable(kSystem, kFlagsName, kFlagsType, kFlagBytes, bytes));
    return status;
}

int eZetSetupFlags::WriteToMCS() {
    {
        SystemFinancialFormat system;
        system = financial;
    }
    storeFlags(flags);
    // The upgrade needs the flags already stored, and the hook after it then passes on the
    // upgraded set. This object's own flags are not changed by it.
    if (version <= kOldVersion) verifyDefaults(V_3_0004());
    systemHooks().GSETUP_MCS2GLB_FLAG();
    return status;
}

int eZetSetupFlags::WriteBasicToMCS() {
    unsigned char merged[kFlagBytes] = {};
    if (const unsigned char* global = GetGSETUP_FLAG_BUFFER()) std::memcpy(merged, global, kFlagBytes);
    // Flags outside this list keep the calculator's value: flag 6 of the worksheet is ignored,
    // flag 32 is taken.
    for (const int n : {0, 1, 2, 3, 4, 5, 32, 34, 35, 36, 37}) merged[n] = flags[n];
    storeFlags(merged);
    systemHooks().GSETUP_MCS2GLB_FLAG();
    {
        SystemFinancialFormat system;
        system = financial;
    }
    return status;
}

int eZetSetupFlags::Write(QDWriteFile& file) {
    ReadFromMCS();
    file.WriteInt(status);
    // The flags were just taken from the calculator, so an old version number is raised to 4;
    // reading the record back then skips the upgrade.
    file.WriteInt(version <= kOldVersion ? kOldVersion + 1 : version);
    file.WriteBytes(flags, kFlagBytes);
    financial.Write(file);
    return file.GetErrorCode();
}

int eZetSetupFlags::Read(QDReadFile& file) {
    status = static_cast<uint16_t>(file.ReadInt());
    version = static_cast<uint16_t>(file.ReadInt());
    file.ReadBytes(flags, kFlagBytes);
    financial.Read(file);
    // A stream error returns before anything reaches the calculator, though this object may
    // already be partly overwritten.
    if (file.GetErrorCode() != 0) return file.GetErrorCode();
    return WriteToMCS();
}

int eZetSetupFlags::ReadOld(QDReadFile& file) {
    status = static_cast<uint16_t>(file.ReadInt());
    // Forces the upgrade branch in WriteToMCS. The second upgrade also changes only the stored
    // flags, hence the final read back.
    version = kOldVersion;
    file.ReadBytes(flags, kFlagBytes);
    financial.SetDefaults();
    if (file.GetErrorCode() != 0) return file.GetErrorCode();
    WriteToMCS();
    verifyDefaults(versionTwo());
    return ReadFromMCS();
}
