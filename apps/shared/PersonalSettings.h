// The single-value settings kept as items of main-memory folder "@REV3":
// soft-keyboard layout, imaginary-unit letter, echo of Ans, font set,
// power-save mode, free-form mode flags and the launcher's start-up record.
// Results of the setters are main-memory error numbers (0 success).
#pragma once

int SetSoftkeyType(int type);
// 4 on the USA model; 1 when not stored or not a layout 1-4 in either byte
// order.
int GetSoftkeyType();
int IsSoftKeyData(int v);

// 0 shows the imaginary unit as i (0xEE01), 1 as j (0xEEAF).
int SetImaginaryCharInfo(int v);
int GetImaginaryCharInfo();
unsigned short GetImaginaryChar();

int SetEchoAns(int v);
// 1 when not stored.
int GetEchoAns();

int SetFontInfo(int v);
// The font set given since the start (0 until then); the stored item is
// not read.
int GetFontInfo();

int SetPowerSaveMode(int mode);
// 3 when not stored.
int GetPowerSaveMode();

int SetModeFlag(const char* name, int v);
// -1 when the flag is not stored, else 0 or 1.
int GetModeFlagEx(const char* name);
int GetModeFlag();

// The 8-byte "ICONBOOT" record.
int GetIconData(unsigned char* buffer);
int SetIconData(const unsigned char* buffer);

// Forgets the kept font set, imaginary unit and echo setting, so the next
// reads go to main memory (after main memory was replaced).
void ResetModeFlags();
