#include "core/storage/SystemServices.h"

#include <chrono>
#include <thread>

#include "core/SystemHooks.h"
#include "core/storage/SystemState.h"

SystemServiceState& systemServiceState() {
    static SystemServiceState state;
    return state;
}

int LibB_SetLang_Message(int language, int check) {
    if (check != 1)
        return 0;
    systemServiceState().Country = language;
    return 1;
}

int LibB_GetLang_Message() { return systemServiceState().Country; }

int LibB_Search_Message(int n, const char** text, int check) {
    if (check != 1)
        return 0;
    const int language = systemServiceState().Country;
    if (language < 0 || language > 5) {
        if (text)
            *text = "";
        return 0;
    }
    if (text)
        *text = systemHooks().MessageTableText(language, n);
    return 1;
}

void LibB_SetBattery_Message(int value) { systemServiceState().battery = value; }
int LibB_GetBattery_Message() { return systemServiceState().battery; }

int Bdisp_ContrastOut_DD() { return 38; }
void Bdisp_ContrastSet_DD(int) {}
void Bdisp_GetContrast_MinMax(int* a, int* b, int* c) {
    if (a) *a = 30;
    if (b) *b = 0;
    if (c) *c = 10;
}
void Bdisp_set_brightness(int) {}
int Bdisp_get_brightness() { return 7; }

void Bevt_Set_APOTime(int time) { systemServiceState().apotime = time; }
int Bevt_Get_APOTime() { return systemServiceState().apotime; }
void Bevt_Set_BackLightDurationTime(int) {}
int Bevt_Get_BackLightDurationTime() { return 60; }
void Bevt_Set_PowerSaveModeTime() {}
int Bevt_Get_PowerSaveModeTime() { return 60; }

// Sleeps instead of polling so that a wait leaves the processor to others.
int Bevt_Wait(int milliseconds) {
    using clock = std::chrono::steady_clock;
    const auto end = clock::now() + std::chrono::milliseconds(milliseconds > 0 ? milliseconds : 0);
    for (auto now = clock::now(); now < end; now = clock::now())
        std::this_thread::sleep_for(end - now);
    return 1;
}
