// The input and output commands of the program language. Each reads and
// checks its arguments and hands the screen work to the glue
// (ProgComGlue.h): Print and Locate write into the output window, Message
// and PrintNatural show boxes, Input, InputStr and InputFunc ask in a
// dialog, GetKey and GetPen read the keys and the pen.
#pragma once

#include <cstdint>

int Com_Print(void* holder);
int Com_Locate(void* holder);
int Com_ClrText(void* holder);
int Com_DispText(void* holder);
int Com_Message(void* holder);
int Com_PrintNatural(void* holder);
int Com_Input(void* holder);
int Com_InputStr(void* holder);
int Com_InputFunc(void* holder);
int Com_Getkey(void* holder);
int Com_GetPen(void* holder);

// A colour word given as raw argument text: 0 with its colour, 3 when the
// text is not 2 bytes long, 2 when it is no word of that group, 1 when it
// is another word of the group.
int GetColorFromCommand2(const char* text, int length, uint16_t* colour);

// The longest Locate text in bytes before the cut (a two-byte character
// at the cut is kept whole).
constexpr int PROG_LOCATE_MAX = 98;
