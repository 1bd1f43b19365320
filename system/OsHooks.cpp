#include "system/OsHooks.h"

#include <atomic>
#include <cstring>

namespace {

// Set by the shell's thread, read and cleared by the calculator's.
std::atomic<int> gIconMenuInfo{0};

struct OsHookBytes {
    unsigned char comm38k = 0;
    unsigned char heapErrorDisplay = 0;
    unsigned char addinOsVersion[2] = {0, 0};
};

OsHookBytes& hookBytes() {
    static OsHookBytes bytes;
    return bytes;
}

} // namespace

int QD_Clib_COMM38KFlagInfo(int v) {
    if (v == 255)
        return hookBytes().comm38k;
    hookBytes().comm38k = static_cast<unsigned char>(v);
    return 255;
}

int QD_Hlib_sbrkControl(int v) {
    const int stored = hookBytes().heapErrorDisplay;
    if (v != 255)
        hookBytes().heapErrorDisplay = static_cast<unsigned char>(v);
    return stored;
}

void GetOSVersionOfAddin(unsigned char* a, unsigned char* b) {
    if (a)
        *a = hookBytes().addinOsVersion[0];
    if (b)
        *b = hookBytes().addinOsVersion[1];
}

void SetOSVersionOfAddin(unsigned char a, unsigned char b) {
    hookBytes().addinOsVersion[0] = a;
    hookBytes().addinOsVersion[1] = b;
}

int Glib_Strage_AddinNum() { return 0; }

void Glib_Strage_AddinName(int, char* name) {
    if (name)
        name[0] = '\0';
}

void Glib_Strage_AddinNameExtension(int, char* extension) {
    if (extension)
        std::strcpy(extension, ".PVA");
}

int Glib_Strage_AddinSize() { return 0; }
int Glib_ApplicationSize() { return 0; }
int Glib_BuidinApplicatinSize() { return 0; }

void Glib_Strage_GetCapacity(int* total, int* a, int* b) {
    constexpr int kA = 1262161, kB = 50123;
    if (a)
        *a = kA;
    if (b)
        *b = kB;
    if (total)
        *total = kA + kB;
}

int Glib_AddinExecute(int) { return 0; }

int Glib_AddinBitmapAdr(int, const void** address) {
    if (address)
        *address = nullptr;
    return 1;
}

int Glib_BuiltinDelete() { return 1; }
int Glib_ApplicationDelete() { return 1; }
int Glib_AddinDelete(int) { return 1; }
void Glib_AddinSwap() {}
void Glib_BuiltinSwap() {}
void Glib_ApplicationSwap() {}

void Glib_InitializeAllandBoot() {}
void Glib_UserFlashInitialize() {}
void Glib_FactryCheckAuto() {}
void Glib_FactryCheck() {}
void Glib_FactoryCheck_AgeingMenu() {}
void QD_Clib_RimonInfoRenewAll() {}
void QD_Clib_RimonInfoRenew(int, int) {}
void RimoteOnEnableSet() {}
void CalibrationAdjustment() {}
void* SaveSystemDataToFlash(int) { return nullptr; }
void SetDramOFFTime(int) {}
void QD_Hlib_KeyWaitOFFandEXE() {}
void SysOS_Update() {}
void Glib_RemoteOnCheck() {}
void MenuPreInitial() {}
void Initialize_APPLICATION_TOP() {}
void Initialize_APPLICATION_END() {}
void Initialize_BOOT_MCSKEEP() {}
void IconMenuInfo_JudgeSet() {}
void Debug_malloc_main() {}
void InitStkArea() {}
int OS_UpdateMain() { return 0; }
int MenuLinkCheckQD() { return 0; }
int GetRemoteOnConditionAndCLR() { return 0; }
void IconMenuInfo_Set(int mask) { gIconMenuInfo.fetch_or(mask); }
int IconMenuInfo_CheckAndClear(int mask) { return (gIconMenuInfo.fetch_and(~mask) & mask) != 0 ? 1 : 0; }
int IconMenuInfo_Check(int mask) { return (gIconMenuInfo.load() & mask) != 0 ? 1 : 0; }
int LibGetMenuIconQD() { return 1; }

// ---- identity ---------------------------------------------------------------

int ModelTypeUSA_ExOUT() { return 0; }

int ModelTypeUSA() { return ModelTypeUSA_ExOUT(); }

int ModelTypeFR() { return 0; }
