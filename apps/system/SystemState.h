// The calculator's system state record and the small services around it:
// busy display, shift state, quit code, power-off, the imaginary-unit
// symbol setting and the font setting.
#pragma once

// Bytes: 0 busy, 1 break test disabled (exactly 1), 2 program pause,
// 3 cleared with busy, 4 break occurred, 5 calculation pause, 9 debug
// information shown, 10 shift.
constexpr int QDSYSGLOBAL_SIZE = 16;
extern unsigned char QDSYSGLOBAL[QDSYSGLOBAL_SIZE];

// Resets the record for a new run.
void AppTopInitialize();

int CalcBusyDispON();
int CalcBusyDispOFF();
int QD_CalcDisplay();
int QD_GetCalcBusy();

// The break-check-disable byte: while it is exactly 1 the host's break test
// reports no break. The previous value comes back from SetAndState so that
// sections that must not be broken off can restore it.
unsigned char BreakCheckDisableSetAndState(int state);
void BreakCheckDisableSet(int state);
unsigned char BreakCheckDisableGet();

// The debug-information display byte; the system clears it at start and has
// no command that sets it.
void SetDebugInformationDisplayFlag(int on);
int GetDebugInformationDisplayON();

int GetShiftState();
void SetShiftState(int state);

int GetQuitCode();
void SetQuitCode(int code);
void SetQuitOK();
int CanQuit();

void POWEROFF_APPLICATION();
int QD_PowerOffCount();

int SidewayErrWin(int kind);

// 1 when 0xEE01 shows as the second imaginary-unit symbol: the integer
// variable "imgchar" of "@REV3" (1), read once and then kept.
int GetImaginaryCharInfo();
// Replaces the kept setting (the set-up dialog, after storing it).
void SetImaginaryCharInfo(int second);

// The font setting (0, 1 or 2) that chooses the toolkit's role fonts; 0
// until it is set in this run.
int GetFontInfo();
// Replaces the kept setting (the set-up dialog, after storing it).
void SetFontInfo(int setting);

// 0: the battery indicator is drawn with each refresh.
int QD_Get_SymbolUpdateFlag();
