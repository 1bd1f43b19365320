// Device services the calculator system expects: the language of system
// messages and their lookup, display and event settings and waits. On the
// desktop most of them keep a value or answer a fixed one.
#pragma once

// Message-table language: 0 and 1 English, 2 French, 3 German, 4 Finnish,
// 5 Spanish. Stored only when check is 1 (then answers 1).
int LibB_SetLang_Message(int language, int check);
int LibB_GetLang_Message();
// Entry n (below 3232) of the current language's table; 0 and an empty text
// for a language without a table, 0 and nothing for a check other than 1.
int LibB_Search_Message(int n, const char** text, int check);
void LibB_SetBattery_Message(int value);
int LibB_GetBattery_Message();

int Bdisp_ContrastOut_DD();
void Bdisp_ContrastSet_DD(int value);
void Bdisp_GetContrast_MinMax(int* a, int* b, int* c);
void Bdisp_set_brightness(int value);
int Bdisp_get_brightness();

void Bevt_Set_APOTime(int time);
int Bevt_Get_APOTime();
void Bevt_Set_BackLightDurationTime(int value);
int Bevt_Get_BackLightDurationTime();
void Bevt_Set_PowerSaveModeTime();
int Bevt_Get_PowerSaveModeTime();

// Blocks the calling thread for that many milliseconds on a monotonic clock;
// answers 1.
int Bevt_Wait(int milliseconds);
