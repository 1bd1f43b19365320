// The operating-system functions that the applications call for device
// controls, storage add-ins, remote information and the model. The
// desktop has no device behind most of them: they answer fixed values or
// keep a byte, and their callers work with those answers.
#pragma once

#include <cstddef>

// ---- stored bytes -----------------------------------------------------------

// 255 reads the 38k-serial flag byte; any other value stores it and
// answers 255.
int QD_Clib_COMM38KFlagInfo(int v);
// The heap-error display byte; stores v unless it is 255.
int QD_Hlib_sbrkControl(int v);
void GetOSVersionOfAddin(unsigned char* a, unsigned char* b);
void SetOSVersionOfAddin(unsigned char a, unsigned char b);

// ---- storage add-ins (none on the desktop) ------------------------------------

int Glib_Strage_AddinNum();
void Glib_Strage_AddinName(int index, char* name);
void Glib_Strage_AddinNameExtension(int index, char* extension);
int Glib_Strage_AddinSize();
int Glib_ApplicationSize();
int Glib_BuidinApplicatinSize();
void Glib_Strage_GetCapacity(int* total, int* a, int* b);
int Glib_AddinExecute(int index);
int Glib_AddinBitmapAdr(int index, const void** address);
int Glib_BuiltinDelete();
int Glib_ApplicationDelete();
int Glib_AddinDelete(int index);
void Glib_AddinSwap();
void Glib_BuiltinSwap();
void Glib_ApplicationSwap();

// ---- device controls with nothing to do ---------------------------------------

void Glib_InitializeAllandBoot();
void Glib_UserFlashInitialize();
void Glib_FactryCheckAuto();
void Glib_FactryCheck();
void Glib_FactoryCheck_AgeingMenu();
void QD_Clib_RimonInfoRenewAll();
void QD_Clib_RimonInfoRenew(int n, int v);
void RimoteOnEnableSet();
void CalibrationAdjustment();
void* SaveSystemDataToFlash(int kind);
void SetDramOFFTime(int t);
void QD_Hlib_KeyWaitOFFandEXE();
void SysOS_Update();
void Glib_RemoteOnCheck();
void MenuPreInitial();
void Initialize_APPLICATION_TOP();
void Initialize_APPLICATION_END();
void Initialize_BOOT_MCSKEEP();
void IconMenuInfo_JudgeSet();
void Debug_malloc_main();
void InitStkArea();
int OS_UpdateMain();
int MenuLinkCheckQD();
int GetRemoteOnConditionAndCLR();
int LibGetMenuIconQD();

// ---- launcher information ----------------------------------------------------

// Marks left for the launcher's next start. The desktop sets only the first
// start's: the shell marks a start whose settings hold no answers yet, and
// the launcher then asks for the language, keyboard and battery first.
constexpr int kIconMenuInfoFirstStart = 0x100;
// Sets the bits of mask; safe from any thread.
void IconMenuInfo_Set(int mask);
// 1 when a bit of mask was set, 0 otherwise; the bits of mask are cleared.
int IconMenuInfo_CheckAndClear(int mask);
// 1 when a bit of mask is set, without clearing it.
int IconMenuInfo_Check(int mask);

// ---- identity ---------------------------------------------------------------

// The desktop edition is neither the US nor the French model.
int ModelTypeUSA_ExOUT();
int ModelTypeUSA();
int ModelTypeFR();
