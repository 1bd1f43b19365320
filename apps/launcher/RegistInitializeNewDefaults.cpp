/*
 * Brings stored set-up data up to date by comparing its registry version with fixed bounds and
 * filling in what each bound calls for. RegistryDataVerify creates a missing registry, loads the
 * flags, reads the version once and tests that copy in each step. The flags must be loaded before
 * the angle setting is used for the system reals.
 */
#include "apps/launcher/RegistInitializeNewDefaults.h"

#include <initializer_list>

#include "apps/shared/registry/RegistryGroups.h"
#include "apps/shared/registry/SystemDataRegistry.h"
#include "apps/system/SetupFlagsReload.h"
#include "core/storage/MCSVariables.h"
#include "numbers/CalRelations.h"
#include "numbers/format/DisplayFormat.h"
#include "system/GeometrySetupFlags.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"

namespace {

obcd number(const char* text) {
    obcd x;
    QD_codech_OBC(text, &x);
    return x;
}

// version < bound, by the kernel's comparison.
bool below(const obcd& version, const char* bound) {
    // Cal_relat gets pointers to local copies, so the caller's const values stay out of its reach.
    obcd a = version;
    obcd b = number(bound);
    return Cal_relat(&a, &b) == RLT;
}

bool below(const obcd& version, const obcd& bound) {
    obcd a = version, b = bound;
    return Cal_relat(&a, &b) == RLT;
}

// Creates the system real unless it exists.
void createReal(unsigned short code, const char* text) {
    // The code's two bytes become the name: 0xE4D7 gives the characters E4 and D7 and a
    // terminator.
    const char name[3] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF), 0};
    obcd value = number(text);
    CreateSystemReal(name, &value);
}

} // namespace

// The tests are strict, so data exactly at a bound is left alone.
void RegistVerifySetupFlagDefaults(obcd version) {
    if (below(version, "3")) {
        for (const int flag : {32, 33, 36, 37, 38, 39})
            SetGSETUP_FLAG(flag, 0);
        SetGSETUP_FLAG(35, 129);
        SetGeometrySETUP_FLAG(0, 5);
        SetGeometrySETUP_FLAG(2, 2);
        SetGeometrySETUP_FLAG(3, 1);
        SetGeometrySETUP_FLAG(4, 3);
        SetGeometrySETUP_FLAG(5, 2);
    }
    if (below(version, V_3_0004()))
        SetGSETUP_FLAG(51, 0);
    if (below(version, RegistCurrentVersion()))
        SetGSETUP_FLAG(34, 0);
}

void RegistryDataVerify() {
    // A memory without its registry has no system data either (a reset of
    // earlier versions cleared it so, and the applications then opened on
    // nothing): it gets both as a new memory does.
    if (BMCSSearchVariable("@REV3", "Setup", nullptr, nullptr, nullptr, nullptr) != 0) {
        Resist_CheckMakeFile();
        RegistryDataInitialize();
    }
    GSETUP_MCS2GLB_FLAG();
    obcd version;
    GetRegVersion(&version);
    RegistVerifySetupFlagDefaults(version);
    // Version 3.0001 takes this step but neither of the two below, since it is not less than 3 or
    // 3.0001.
    if (below(version, "3.0002"))
        Resist_CheckMakeRuncasFile();
    if (below(version, "3")) {
        const int angle = GetGSETUP_FLAG(GSETUP_ANGLE);
        // The limits are half a turn either way in the current angle unit: pi for 1, 200 for 2 and
        // 180 otherwise.
        const char* low = angle == 1 ? "-3.14159265358979" : angle == 2 ? "-200" : "-180";
        const char* high = angle == 1 ? "3.14159265358979" : angle == 2 ? "200" : "180";
        createReal(0xE4D7, low);
        createReal(0xE4D9, low);
        createReal(0xE4D8, high);
        createReal(0xE4DA, high);
    }
    if (below(version, "3.0001")) {
        // The remainder keeps the text to one digit; angle setting 2 is stored as "2".
        const char angle[2] = {static_cast<char>('0' + GetGSETUP_FLAG(GSETUP_ANGLE) % 10), 0};
        createReal(0xE4DB, angle);
    }
    RegistInitVersionFlag();
}

void RegistInitializeNewDefaults() { RegistryDataVerify(); }
