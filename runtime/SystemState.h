// The calculator's run state: the system state record and the free
// functions around it (busy indicator, break control, pause and battery
// symbols, shift state, quit codes, display-control flags, power-off and
// the CAS break mark).
//
// Everything runs on the calculator thread, except that the desktop reads
// the busy and paused bytes, writes the paused byte and ticks the battery
// symbol from its own thread. So every byte of the record is read and
// written through the atomic accessors below, and the desktop's tick never
// draws: it leaves the redraw for the calculator thread to pick up.
#pragma once

#include <atomic>
#include <csetjmp>
#include <cstdint>

#include "core/SystemHooks.h"

// The record, its byte numbers and SysGlobalGet/SysGlobalSet are in
// core/SystemHooks.h, below the toolkit that reads them.

// ---- run-loop start -------------------------------------------------------

// Resets the busy, break, pause and debug bytes for a new pass of the run
// loop; answers the capture flag and clears it.
unsigned char AppTopInitialize();

// ---- busy indicator -------------------------------------------------------

// Starts a busy period: 0 when one runs already (calls do not nest), else
// the screen's answer.
int CalcBusyDispON();
// Ends it: 1 when a busy period ended, else 0. Always clears the
// break-check disable.
int CalcBusyDispOFF();
int QD_CalcDisplay();
int QD_GetCalcBusy();
// The clock check: with 0 it stores the time and answers 0; otherwise bit 0
// when the second changed (the busy phase steps) and bit 1 when the minute
// changed, both only while a calculation runs.
int QD_SymbolDispTimeSetCheck(int check);

// ---- break control ----------------------------------------------------------

void BreakCheckDisableSet(int state);
// Stores state and answers the previous value, so that a section that must
// not be broken off can put it back.
unsigned char BreakCheckDisableSetAndState(int state);
unsigned char BreakCheckDisableGet();

// ---- pause and battery symbols ----------------------------------------------

void CommandPauseSymbolSet(int state);
int CommandPauseSymbolGet();
// The desktop's 55 ms tick while the calculator is idle (desktop thread):
// every 121st tick asks for a battery-symbol refresh on the calculator
// thread.
void QD_BatteryCheckDisp();
// Calculator thread: draws the refresh that the desktop's tick asked for.
void QD_RunPostedSymbolDisp();
// Whether a refresh was asked for and not drawn yet.
bool QD_SymbolDispPosted();
void BatteryDispRenew();
int BatteryCheckNG();
void Qd_InitBatteryInfo();
int Qd_GetBatteryNo();
void Qd_SetBatteryNo(int n);

// ---- shift state ------------------------------------------------------------

int GetShiftState();
// Answers the state; redraws the symbols only when it changed.
int SetShiftState(int state);

// ---- quit codes -------------------------------------------------------------

// 0: the running application may quit; another value is the error number
// that keeps it; -1: quitting cancelled.
void SetQuitCode(int code);
int GetQuitCode();
void SetQuitOK();
void CancelQuit();
int CanQuit();

// ---- display-control flags --------------------------------------------------

void QD_Enable_StatusUpdate();
void QD_Disable_StatusUpdate();
int QD_Get_StatusUpdateFlag();
void QD_Enable_SymbolUpdate();
void QD_Disable_SymbolUpdate();
// 0: the desktop redraws the battery and status symbols before each frame.
int QD_Get_SymbolUpdateFlag();
// restore != 0 puts both flags back from their saved copies, 0 saves them;
// answers the symbol-update flag.
int QD_Control_StatusUpdateFlags(int restore);
void QD_Enable_OhpTrans();
void QD_Disable_OhpTrans();
// 2 when the projector transfer is forbidden, else 0.
int QD_Get_OhpTransFlag();
void SetDebugInformationDisplayFlag(int on);
int GetDebugInformationDisplayON();
// The capture flag before the call; stores v only when it is 0 or 1.
int PreCaptFlagInfo(int v);
// The stored byte after the call; stores v unless it is 255.
int HardIconDisableSet(int v);

// ---- the record -------------------------------------------------------------

struct SysGlobalBytes {
    unsigned char b[QDSYSGLOBAL_SIZE];
};
SysGlobalBytes GetSysGlobal();
void SetSysGlobal(uint64_t first8, uint64_t last8);
uint32_t GetBreakCheckCountUpNumber();

// ---- power off and launcher ---------------------------------------------------

// Ends a busy period, shows the ending screen for a second and restores the
// main-memory redraw flags.
void POWEROFF_APPLICATION();
// Draws the ending screen into an image of the display's size and waits;
// answers the wait's result.
int POWEROFF_APPLICATION_NoBatteryDisp();
// Number of power-off sequences run (the presentation manager's tests).
int QD_PowerOffCount();
// The power-off pause; tests put a wait of no time in its place. Answers
// the previous one; null puts the real wait back.
using SystemWaitFunction = int (*)(int milliseconds);
SystemWaitFunction SetPowerOffWait(SystemWaitFunction wait);
void LaunchIconMenu();

// ---- CAS break mark (calculator thread only) ----------------------------------

void AlgMarkFlagClear();
int AlgMarkFirstSetPRE();
void AlgMarkFirstSetAFTER(int owned);
int AlgMarkSetPRE(std::jmp_buf* save);
void AlgMarkSetAFTER(int saved, std::jmp_buf* save);
int AlgMarkReturn(int code);
void AlgBreakCheck();
// The jump buffer that AlgMarkReturn and AlgBreakCheck jump to.
std::jmp_buf& ALGSETJMP_BUF();

// ---- desktop stubs ------------------------------------------------------------

void QUERYQUIT_CHECK();
void QUERYQUIT_APPLICATION();
void POWERON_CHECK();
void BusySymbolAreaCheck();
void ApplicationQuitAndBootIconmenu();
void InsfficientSystemMemoryToRunDisp();
int GLibAddinHardwareLimitCheck();
int ModelTypeFR_Ex();
int ModelTypeUSA_Ex();
// The language data lie in no device memory here: the size is 65536 and the
// answer null.
void* GetLangAddress(int* size);
int HeapErrorDisplay();
// Allocates from the process heap with the heap-error display byte set for
// the duration; null when it fails.
void* malloc_no_abort(unsigned long n);
