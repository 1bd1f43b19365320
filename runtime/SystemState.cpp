/*
 * Holds the run state around the shared system record and implements the functions that change it.
 * Starting a busy period sets the phase byte, which the clock check then steps and the break check
 * tests, until the matching off call returns it to 0. Changes that show on the screen end in a
 * symbol redraw with a code for the occasion. The desktop's battery tick posts such a code instead
 * of drawing, and the calculator thread collects it later. The last larger group manages a single
 * long-jump target, which nested calculations borrow and give back.
 */
#include "runtime/SystemState.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "core/storage/MCSPrimitives.h"
#include "core/storage/SystemServices.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorUtilizer.h"
#include "runtime/EndingScreen.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "runtime/ToolkitHostServices.h"
#include "system/OsHooks.h"
#include "toolkit/kit/KitScreen.h"


namespace {

// The run state beside the record. The calculator thread owns all of it
// except the posted refresh, which the desktop's tick sets.
struct SystemStateValues {
    int quitCode = 0;
    // Counts the off calls made while nothing was running; it paces their redraws.
    unsigned idleOffCount = 0;
    int statusUpdate = 0;
    int symbolUpdate = 0;
    // One saved copy of the two flags above, not a stack.
    int savedStatusUpdate = 0;
    int savedSymbolUpdate = 0;
    unsigned char ohpTransForbidden = 0;
    unsigned char captureFlag = 0;
    unsigned char hardIconDisable = 0;
    int powerOffs = 0;
    // Null stands for the real wait, Bevt_Wait.
    SystemWaitFunction powerOffWait = nullptr;
    // Nonzero while algJump may be jumped to. The jumping functions test it first, because a jump
    // through an unfilled buffer is undefined.
    unsigned char algMark = 0;
    std::jmp_buf algJump{};
    std::atomic<int> postedSymbolDisp{0};  // refresh code the desktop asked for
};

SystemStateValues& sys() {
    static SystemStateValues v;
    return v;
}

// The count is one 32-bit word inside the byte record. An atomic_ref needs its target aligned for
// the type, so kSysBreakCount and the record's own alignment must keep to that.
std::atomic_ref<uint32_t> breakCount() {
    return std::atomic_ref<uint32_t>(*reinterpret_cast<uint32_t*>(QDSYSGLOBAL + kSysBreakCount));
}

void countBreakCheck() { breakCount().fetch_add(1, std::memory_order_relaxed); }

struct UtcTime {
    int minute;
    int second;
};

// gmtime_r fills a local struct rather than a buffer shared between threads. The results are just
// compared for change, so the time zone does not matter.
UtcTime utcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    return {parts.tm_min, parts.tm_sec};
}

constexpr int kBatteryTicks = 120;
constexpr int kEndingWidth = 320;
constexpr int kEndingHeight = 528;

} // namespace

// ---- run-loop start -------------------------------------------------------

unsigned char AppTopInitialize() {
    SysGlobalSet(kSysBusyPhase, 0);
    SysGlobalSet(kSysBreakDisable, 0);
    SysGlobalSet(kSysCommandPause, 0);
    // Starting at the limit makes the very next tick ask for a refresh (120 + 1 is above 120)
    // instead of waiting for a full round.
    SysGlobalSet(kSysBatteryTick, kBatteryTicks);
    SysGlobalSet(kSysPaused, 0);
    SysGlobalSet(kSysReserved, 1);
    SysGlobalSet(kSysDebugDisplay, 0);
    // Read before it is cleared, so a capture flag is reported to one pass of the run loop.
    const unsigned char capture = sys().captureFlag;
    sys().captureFlag = 0;
    return capture;
}

// ---- busy indicator -------------------------------------------------------

int CalcBusyDispON() {
    if (SysGlobalGet(kSysBusyPhase) != 0)
        return 0;
    SysGlobalSet(kSysBusyPhase, 1);
    SysGlobalSet(kSysBreakSeen, 0);
    // The desktop's busy-display clock rests while nothing is calculated.
    shellHooks().calculationStarted();
    QD_SymbolDisp(1);
    countBreakCheck();
    // The start time is stored so that the clock check reports changes since this period began,
    // not since an earlier one.
    const UtcTime t = utcNow();
    SysGlobalSet(kSysBusySecond, static_cast<unsigned char>(t.second));
    SysGlobalSet(kSysBusyMinute, static_cast<unsigned char>(t.minute));
    return SetCalcBusy(1);
}

int CalcBusyDispOFF() {
    SysGlobalSet(kSysBreakDisable, 0);
    if (SysGlobalGet(kSysBusyPhase) == 0) {
        // Idle calls redraw in pairs: counts 2 and 3 draw, 4 and 5 do not, 6 and 7 draw again.
        if (++sys().idleOffCount & 2)
            QD_SymbolDisp(1);
        return 0;
    }
    SetCalcBusy(0);
    CalcDisplay();
    SysGlobalSet(kSysBreakSeen, 0);
    SysGlobalSet(kSysBusyPhase, 0);
    SysGlobalSet(kSysBatteryTick, 0);
    QD_SymbolDisp(SysGlobalGet(kSysCommandPause) ? 10 : 3);
    return 1;
}

int QD_CalcDisplay() { return CalcDisplay(); }

int QD_GetCalcBusy() { return GetCalcBusy(); }

int QD_SymbolDispTimeSetCheck(int check) {
    // Counted before anything is tested, so calls made while idle or with check 0 count too.
    countBreakCheck();
    const UtcTime t = utcNow();
    if (check == 0) {
        SysGlobalSet(kSysBusySecond, static_cast<unsigned char>(t.second));
        SysGlobalSet(kSysBusyMinute, static_cast<unsigned char>(t.minute));
        return 0;
    }
    const unsigned char phase = SysGlobalGet(kSysBusyPhase);
    if (phase == 0)
        return 0;
    int bits = 0;
    // Tested for difference, not order, so the step from 59 to 0 counts as a change. With 4:59
    // stored and 5:00 now, both bits are set and the answer is 3.
    if (SysGlobalGet(kSysBusySecond) != t.second) {
        SysGlobalSet(kSysBusySecond, static_cast<unsigned char>(t.second));
        // The phase alternates between 1 and 2 and does not pass through 0, which would mean that
        // no calculation runs.
        SysGlobalSet(kSysBusyPhase, phase == 1 ? 2 : 1);
        bits |= 1;
    }
    if (SysGlobalGet(kSysBusyMinute) != t.minute) {
        SysGlobalSet(kSysBusyMinute, static_cast<unsigned char>(t.minute));
        bits |= 2;
    }
    return bits;
}

// ---- break control ----------------------------------------------------------

void BreakCheckDisableSet(int state) { SysGlobalSet(kSysBreakDisable, static_cast<unsigned char>(state)); }

// The swap is one atomic step, so no store from elsewhere can slip in between reading the old
// value and writing the new one.
unsigned char BreakCheckDisableSetAndState(int state) {
    return std::atomic_ref<unsigned char>(QDSYSGLOBAL[kSysBreakDisable])
        .exchange(static_cast<unsigned char>(state), std::memory_order_relaxed);
}

unsigned char BreakCheckDisableGet() { return SysGlobalGet(kSysBreakDisable); }

// ---- pause and battery symbols ----------------------------------------------

void CommandPauseSymbolSet(int state) {
    SysGlobalSet(kSysCommandPause, static_cast<unsigned char>(state));
    QD_SymbolDisp(8);
}

int CommandPauseSymbolGet() { return SysGlobalGet(kSysCommandPause); }

void QD_BatteryCheckDisp() {
    auto tick = std::atomic_ref<unsigned char>(QDSYSGLOBAL[kSysBatteryTick]);
    // fetch_add answers the value before the addition, and the sum is an int: a byte of 255 gives
    // 256 here and still passes the limit, although the stored byte wraps to 0.
    if (tick.fetch_add(1, std::memory_order_relaxed) + 1 <= kBatteryTicks)
        return;
    tick.store(0, std::memory_order_relaxed);
    // Drawing belongs to the calculator thread: the refresh waits for it to
    // wake, which the desktop's tick does right after.
    sys().postedSymbolDisp.store(2, std::memory_order_release);
}

void QD_RunPostedSymbolDisp() {
    // Taking the code and clearing it is one step, so a refresh posted during the drawing stays
    // for the next call. Several posts before the calculator thread wakes merge into one redraw.
    if (const int code = sys().postedSymbolDisp.exchange(0, std::memory_order_acquire))
        QD_SymbolDisp(code);
}

bool QD_SymbolDispPosted() { return sys().postedSymbolDisp.load(std::memory_order_acquire) != 0; }

// Zeroing the tick puts the next timed refresh a full 121 ticks away. The paused byte takes
// precedence over the command pause when both are 1.
void BatteryDispRenew() {
    SysGlobalSet(kSysBatteryTick, 0);
    if (SysGlobalGet(kSysPaused) == 1)
        QD_SymbolDisp(6);
    else if (SysGlobalGet(kSysCommandPause) == 1)
        QD_SymbolDisp(10);
    else
        QD_SymbolDisp(3);
}

int BatteryCheckNG() { return 0; }

void Qd_InitBatteryInfo() {}

int Qd_GetBatteryNo() { return LibB_GetBattery_Message(); }

void Qd_SetBatteryNo(int n) { LibB_SetBattery_Message(n); }

// ---- shift state ------------------------------------------------------------

int GetShiftState() { return SysGlobalGet(kSysShiftState); }

int SetShiftState(int state) {
    // Cut to a byte before the comparison, because the record holds a byte: state 256 counts as 0
    // and is answered as 0.
    const auto v = static_cast<unsigned char>(state);
    if (SysGlobalGet(kSysShiftState) == v)
        return v;
    SysGlobalSet(kSysShiftState, v);
    QD_SymbolDisp(2);
    return v;
}

// ---- quit codes -------------------------------------------------------------

void SetQuitCode(int code) { sys().quitCode = code; }
int GetQuitCode() { return sys().quitCode; }
void SetQuitOK() { sys().quitCode = 0; }
void CancelQuit() { sys().quitCode = -1; }
int CanQuit() { return sys().quitCode == 0 ? 1 : 0; }

// ---- display-control flags --------------------------------------------------

void QD_Enable_StatusUpdate() { sys().statusUpdate = 0; }
// The update flags hold the disabled state: 1 forbids, and 0, the starting value, allows.
void QD_Disable_StatusUpdate() { sys().statusUpdate = 1; }
int QD_Get_StatusUpdateFlag() { return sys().statusUpdate; }
void QD_Enable_SymbolUpdate() { sys().symbolUpdate = 0; }
void QD_Disable_SymbolUpdate() { sys().symbolUpdate = 1; }
int QD_Get_SymbolUpdateFlag() { return sys().symbolUpdate; }

// A second save overwrites the first, so save and restore pairs must not nest. A restore without
// an earlier save sets both flags to 0, which enables both updates.
int QD_Control_StatusUpdateFlags(int restore) {
    SystemStateValues& s = sys();
    if (restore) {
        s.statusUpdate = s.savedStatusUpdate;
        s.symbolUpdate = s.savedSymbolUpdate;
    } else {
        s.savedStatusUpdate = s.statusUpdate;
        s.savedSymbolUpdate = s.symbolUpdate;
    }
    return s.symbolUpdate;
}

void QD_Enable_OhpTrans() { sys().ohpTransForbidden = 0; }
void QD_Disable_OhpTrans() { sys().ohpTransForbidden = 1; }
int QD_Get_OhpTransFlag() { return sys().ohpTransForbidden ? 2 : 0; }

void SetDebugInformationDisplayFlag(int on) { SysGlobalSet(kSysDebugDisplay, static_cast<unsigned char>(on)); }
int GetDebugInformationDisplayON() { return SysGlobalGet(kSysDebugDisplay); }

// Any other value, such as 2, makes the call a plain query.
int PreCaptFlagInfo(int v) {
    const int before = sys().captureFlag;
    if (v == 0 || v == 1)
        sys().captureFlag = static_cast<unsigned char>(v);
    return before;
}

int HardIconDisableSet(int v) {
    if (v != 255)
        sys().hardIconDisable = static_cast<unsigned char>(v);
    return sys().hardIconDisable;
}

// ---- the record -------------------------------------------------------------

SysGlobalBytes GetSysGlobal() {
    SysGlobalBytes out{};
    // The bytes before the count are loaded one by one, and the count as a whole word, to match
    // how other threads may write them. The copy is therefore not a snapshot of a single moment.
    for (int i = 0; i < kSysBreakCount; ++i)
        out.b[i] = SysGlobalGet(i);
    const uint32_t count = breakCount().load(std::memory_order_relaxed);
    std::memcpy(out.b + kSysBreakCount, &count, 4);
    return out;
}

void SetSysGlobal(uint64_t first8, uint64_t last8) {
    // The two words are laid out in the host's byte order: on a little-endian machine a first8 of
    // 0x0201 puts 1 in bytes[0] and 2 in bytes[1]. The record must be at least 16 bytes long for
    // both copies to fit.
    unsigned char bytes[QDSYSGLOBAL_SIZE];
    std::memcpy(bytes, &first8, 8);
    std::memcpy(bytes + 8, &last8, 8);
    for (int i = 0; i < kSysBreakCount; ++i)
        SysGlobalSet(i, bytes[i]);
    uint32_t count;
    std::memcpy(&count, bytes + kSysBreakCount, 4);
    breakCount().store(count, std::memory_order_relaxed);
}

uint32_t GetBreakCheckCountUpNumber() { return breakCount().load(std::memory_order_relaxed); }

// ---- power off and launcher ---------------------------------------------------

void POWEROFF_APPLICATION() {
    CalcBusyDispOFF();
    QD_SymbolDisp(13);
    uint32_t redraw[4];
    // Read before the ending screen is drawn and written back after the wait, so whatever happens
    // to the flags in between is undone.
    BMCSReadReDrawFlag(redraw);
    POWEROFF_APPLICATION_NoBatteryDisp();
    BMCSWriteReDrawFlag(redraw);
    QD_SymbolDisp(2);
}

int POWEROFF_APPLICATION_NoBatteryDisp() {
    ++sys().powerOffs;
    int width = 0, height = 0;
    QD_Bdisp_DispSize_DD(&width, &height);
    // The ending screen always draws a full 320 x 528 picture.
    const size_t pixels = static_cast<size_t>(std::max(width, kEndingWidth)) *
                          static_cast<size_t>(std::max(height, kEndingHeight));
    std::vector<uint16_t> image;
    bool allocated = true;
    // Running out of memory costs just the picture: the wait below still takes place and its
    // result is still answered.
    try {
        image.resize(pixels);
    } catch (const std::bad_alloc&) {
        allocated = false;
    }
    if (allocated) {
        QD_Bdisp_SaveDispAll();
        SetEndingScreen(image.data());
        QD_Bdisp_GraphicDisp(image.data());
    }
    const SystemWaitFunction wait = sys().powerOffWait ? sys().powerOffWait : Bevt_Wait;
    return wait(1000);
}

int QD_PowerOffCount() { return sys().powerOffs; }

// The answer may be null, when the real wait was in place; passing it back here restores that
// state.
SystemWaitFunction SetPowerOffWait(SystemWaitFunction wait) {
    const SystemWaitFunction previous = sys().powerOffWait;
    sys().powerOffWait = wait;
    return previous;
}

void LaunchIconMenu() { Bevt_Request_LaunchMenu(); }

// ---- CAS break mark -----------------------------------------------------------

std::jmp_buf& ALGSETJMP_BUF() { return sys().algJump; }

void AlgMarkFlagClear() { sys().algMark = 0; }

// Answers 1 to the outermost caller, which then owns the mark. Handing that answer to
// AlgMarkFirstSetAFTER lets the owner clear it, while an inner caller, which got 0, leaves it set.
int AlgMarkFirstSetPRE() {
    if (sys().algMark)
        return 0;
    sys().algMark = 1;
    return 1;
}

void AlgMarkFirstSetAFTER(int owned) {
    if (owned)
        sys().algMark = 0;
}

// Lets an inner calculation set its own jump target: the outer one is copied to save first, and
// AlgMarkSetAFTER puts it back if this answered 1. jmp_buf is an array type and cannot be
// assigned, hence the byte copy.
int AlgMarkSetPRE(std::jmp_buf* save) {
    if (!sys().algMark)
        return 0;
    std::memcpy(save, &sys().algJump, sizeof(std::jmp_buf));
    return 1;
}

void AlgMarkSetAFTER(int saved, std::jmp_buf* save) {
    if (saved)
        std::memcpy(&sys().algJump, save, sizeof(std::jmp_buf));
}

// Does not return while the mark is set. The code arrives at setjmp as 16 bits, so -1 becomes
// 65535, and 0 arrives as 1 because longjmp cannot deliver 0. The function that called setjmp must
// still be active, and the frames jumped over must hold no objects that need destroying.
int AlgMarkReturn(int code) {
    if (sys().algMark)
        std::longjmp(sys().algJump, static_cast<unsigned short>(code));
    return 0;
}

void AlgBreakCheck() {
    // Outside a busy period BreakCheck is not even asked.
    if (SysGlobalGet(kSysBusyPhase) == 0)
        return;
    const int answer = BreakCheck();
    // Without a mark there is nowhere to jump, and the calculation goes on.
    if (answer && sys().algMark)
        std::longjmp(sys().algJump, answer);
}

// ---- desktop stubs ------------------------------------------------------------

void QUERYQUIT_CHECK() {}
void QUERYQUIT_APPLICATION() {}
void POWERON_CHECK() {}
void BusySymbolAreaCheck() {}
void ApplicationQuitAndBootIconmenu() {}
void InsfficientSystemMemoryToRunDisp() {}
int GLibAddinHardwareLimitCheck() { return 1; }
int ModelTypeFR_Ex() { return 0; }
int ModelTypeUSA_Ex() { return ModelTypeUSA(); }

void* GetLangAddress(int* size) {
    // The size is optional; a null pointer skips it.
    if (size)
        *size = 65536;
    return nullptr;
}

int HeapErrorDisplay() { return QD_Hlib_sbrkControl(255); }

void* malloc_no_abort(unsigned long n) {
    // malloc reports failure with null rather than by throwing, so the second call is reached
    // either way and the byte does not stay set.
    QD_Hlib_sbrkControl(1);
    void* block = std::malloc(n);
    QD_Hlib_sbrkControl(0);
    return block;
}
