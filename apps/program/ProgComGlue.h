// The screen side of the input and output commands: the program output
// window found or opened beside the active window, the modal dialogs, and
// the host's waits for keys, pen taps and time. Every function answers an
// interpreter error number (0 success).
#pragma once

#include <cstdint>

struct SentenceTarget;
struct ProgFuncDesc;

// Operations of ProgCom_QDMWindow.
constexpr int PROG_WINDOW_SHOW = 1;
constexpr int PROG_WINDOW_CLEAR = 2;
constexpr int PROG_WINDOW_PRINT = 3;
constexpr int PROG_WINDOW_LOCATE = 4;

// Finds or opens the output window and performs the operation; nothing
// without a main frame.
int ProgCom_QDMWindow(int operation, const char* text, int x, int y, int ignored, uint16_t colour);
int ProgCom_ClrText();
int ProgCom_DispText();
int ProgCom_Print(const char* text, int style, uint16_t colour);
// 8 when x or y is above 580.
int ProgCom_Locate(int x, int y, const char* text, uint16_t colour);
int ProgCom_Msg(const char* title, const char* text);
int ProgCom_PrintN(const char* title, const char* expression);
// mode 1 a value, 2 a string, 3 a real number.
int ProgCom_input(const char* title, const char* prompt, const SentenceTarget* target, int mode);
int ProgCom_Finput(const char* title, const char* prompt, const ProgFuncDesc* function);
// The calculator-side wait of the Wait command; 0.
int ProgCom_Wait(int seconds);
// The key pressed within the host's poll (code unchanged when none).
int ProgCom_GetKey(int* code);
// The pen tap (0, 0 when none came).
int ProgCom_GetPen(int* x, int* y);

// The GetKey code of host button 8 to 42 (slot button - 8).
extern const int kProgGetKeyCodes[35];
