// The program commands on the graph's view window, its memories and its
// colours: graph and view-window memories, ViewWindow, ZFactor, the sketch
// colour, the inequality plot and the colour of one graph function. Each
// returns 0 or an error number.
#pragma once

#include "numbers/obcd.h"

// A memory name, optionally with a folder (a missing folder of a store is
// created). code: 0xE84D RclGMem, 0xE84F RclVWin, 0xE856 StoGMem, 0xE858
// StoVWin; 104 for another.
int GraphCom_Mem(void* holder, unsigned short code);
int Com_RclGMEM(void* holder);
int Com_RclVWin(void* holder);
int Com_StoGMEM(void* holder);
int Com_StoVWin(void* holder);
// No argument: the initial window. Otherwise an optional keyword (the
// automatic window, or logarithmic axes) and up to nine numbers: xmin,
// xmax, x scale, ymin, ymax, y scale, tθmin, tθmax, tθstep; an empty
// argument keeps its value. The dots follow the new bounds. 84 for a value
// out of range.
int Com_ViewWindow(void* holder);
// x factor [, y factor].
int Com_ZFactor(void* holder);
// A colour word: set-up flag 52.
int Com_SetPlotLineColor(void* holder);
// Intersection or Union: set-up flag 33.
int Com_SetIneqPlot(void* holder);
// colour word, function number: both halves of a parametric pair.
int Com_SetGraphColor(void* holder);

// The dots of a view window of these bounds on the present screen: (max -
// min) / 308 across and / 184 down on the upright screen.
obcd GraphComXDot(const obcd& xmin, const obcd& xmax);
obcd GraphComYDot(const obcd& ymin, const obcd& ymax);
