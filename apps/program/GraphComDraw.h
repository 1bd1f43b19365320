// The program language's drawing commands on the graph window: points,
// pixels, lines, circles, vertical and horizontal lines and distances, each
// with an optional colour word, Text, DrawGraph, Cls, ZAuto and ClrGraph. Each returns 0, 135 (the graph
// window could not be brought up to date) or an error number.
#pragma once

#include <cstdint>

struct obcd;

// Reads up to five arguments (numbers and one colour word) and draws the
// figure of code: 8 for too few or too many arguments, 16 for a pixel
// coordinate that is not a whole number from 0, 104 for another code.
int GraphCom_AllObcdEval(void* holder, unsigned short code);
// The colour of a colour word (two bytes 0xE9 0x3B-0x41), or -1.
int GetColorFromCommand(const char* text, int length);
// 1 for a list-graph name (0xE45D-0xE462), which draws its list as a
// graph.
int IsListGraph(const char* text, int length);
// A function number 1 to 100 into *n; 16 for any other value.
int GraphCom_GraphNoGet(obcd* value, uint32_t* n);

int Com_Circle(void* holder);
int Com_Plot(void* holder);
int Com_Distance(void* holder);
int Com_Horizontal(void* holder);
int Com_Line(void* holder);
int Com_PlotChg(void* holder);
int Com_PlotOff(void* holder);
int Com_PlotOn(void* holder);
int Com_PxlChg(void* holder);
int Com_PxlOff(void* holder);
int Com_PxlOn(void* holder);
int Com_Vertical(void* holder);
// Text column, row, "text" [, colour word].
int Com_Text(void* holder);
// DrawGraph [expression or colour word [, colour word]]: one expression,
// or every graph function of the sheet.
int Com_DrawGraph(void* holder);
// Cls (the graph window's last drawing again), ZAuto (Zoom Auto) and
// ClrGraph (no graphs, the initial window).
int Com_Cls(void* holder);
int Com_ZAuto(void* holder);
int Com_ClrGraph(void* holder);
