#include "apps/system/SystemState.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "host/ToolkitHostServices.h"
#include "toolkit/kit/KitScreen.h"

unsigned char QDSYSGLOBAL[QDSYSGLOBAL_SIZE];

namespace {
struct SystemStateValues {
    int shiftState = 0;
    int quitCode = 0;
    unsigned offCounter = 0;
    unsigned busyCalls = 0;
    std::chrono::steady_clock::time_point busyStart{};
    int powerOffs = 0;
    int sidewayErrorShown = 0;
    std::atomic<int> imaginaryChar{-1};  // -1: not read yet
    int fontSetting = 0;
    int symbolUpdateFlag = 0;
};

SystemStateValues& sysValues() {
    static SystemStateValues v;
    return v;
}
}

void AppTopInitialize() {
    QDSYSGLOBAL[0] = 0;
    QDSYSGLOBAL[1] = 0;
    QDSYSGLOBAL[2] = 0;
    QDSYSGLOBAL[4] = 0;
    QDSYSGLOBAL[5] = 0;
    QDSYSGLOBAL[9] = 0;
}

unsigned char BreakCheckDisableSetAndState(int state) {
    const unsigned char previous = QDSYSGLOBAL[1];
    QDSYSGLOBAL[1] = (unsigned char)state;
    return previous;
}

void BreakCheckDisableSet(int state) { QDSYSGLOBAL[1] = (unsigned char)state; }

unsigned char BreakCheckDisableGet() { return QDSYSGLOBAL[1]; }

void SetDebugInformationDisplayFlag(int on) { QDSYSGLOBAL[9] = (unsigned char)on; }

int GetDebugInformationDisplayON() { return QDSYSGLOBAL[9]; }

int CalcBusyDispON() {
    if (QDSYSGLOBAL[0]) return 0;
    QDSYSGLOBAL[0] = 1;
    QDSYSGLOBAL[3] = 0;
    QD_SymbolDisp(1);
    ++sysValues().busyCalls;
    sysValues().busyStart = std::chrono::steady_clock::now();
    return SetCalcBusy(1);
}

int CalcBusyDispOFF() {
    QDSYSGLOBAL[1] = 0;
    if (!QDSYSGLOBAL[0]) {
        if (++sysValues().offCounter & 2) QD_SymbolDisp(1);
        return 0;
    }
    SetCalcBusy(0);
    CalcDisplay();
    QDSYSGLOBAL[4] = 0;
    QDSYSGLOBAL[0] = 0;
    QDSYSGLOBAL[3] = 0;
    QD_SymbolDisp(QDSYSGLOBAL[2] ? 10 : 3);
    return 1;
}

int QD_CalcDisplay() { return CalcDisplay(); }

int QD_GetCalcBusy() { return GetCalcBusy(); }

int GetShiftState() { return sysValues().shiftState; }

void SetShiftState(int state) {
    if (sysValues().shiftState == state) return;
    sysValues().shiftState = state;
    QDSYSGLOBAL[10] = (unsigned char)(state != 0);
    QD_SymbolDisp(4);
}

int GetQuitCode() { return sysValues().quitCode; }
void SetQuitCode(int code) { sysValues().quitCode = code; }
void SetQuitOK() { sysValues().quitCode = 0; }
int CanQuit() { return sysValues().quitCode == 0; }

void POWEROFF_APPLICATION() {
    SetCalcBusy(0);
    ++sysValues().powerOffs;
}

int QD_PowerOffCount() { return sysValues().powerOffs; }

int SidewayErrWin(int) {
    if (sysValues().sidewayErrorShown) return 1002;
    sysValues().sidewayErrorShown = 1;
    return 0;
}

// The integer variable "imgchar" of "@REV3", read once.
int GetImaginaryCharInfo() {
    int v = sysValues().imaginaryChar.load();
    if (v >= 0) return v;
    unsigned char kind = 0, *data = nullptr;
    MCSDirEntry* entry = nullptr;
    uint32_t size = 0;
    v = 0;
    if (!MCSGetMCSTopAddress()) return v;  // not kept: main memory may come later
    if (BMCSSearchVariable("@REV3", "imgchar", &kind, &entry, &data, &size) == 0 && data && size >= 4) {
        int32_t stored = 0;
        std::memcpy(&stored, data, 4);
        v = stored == 1 ? 1 : 0;
    }
    sysValues().imaginaryChar = v;
    return v;
}
void SetImaginaryCharInfo(int second) { sysValues().imaginaryChar = second ? 1 : 0; }

int GetFontInfo() { return sysValues().fontSetting; }
void SetFontInfo(int setting) { sysValues().fontSetting = setting; }

int QD_Get_SymbolUpdateFlag() { return sysValues().symbolUpdateFlag; }
