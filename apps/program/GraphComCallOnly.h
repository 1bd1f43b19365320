// The graph and table commands without arguments that put a window into
// the main frame: the number, sequence and summary tables (their stored
// matrix deleted first, so that they are built afresh), the plots of the
// number table and of the sequences on the graph, the stored conic; and the
// 3D commands, which programs cannot use.
// Any text after a command is passed over.
#pragma once

// 0, 135 (the window could not be brought up to date or there is no
// frame), or 104 for a code it does not serve.
int GraphCom_CallOnly(void* holder, unsigned short code);

int Com_DispFTable(void* holder);
int Com_DispSeqTbl(void* holder);
int Com_DispDfrTbl(void* holder);
int Com_DispQutTbl(void* holder);
int Com_DispDQTbl(void* holder);
int Com_DispFibTbl(void* holder);
int Com_DispSmryTbl(void* holder);
// The number table's points, connected or as dots.
int Com_DrawFTGCon(void* holder);
int Com_DrawFTGPlot(void* holder);
// The terms of the selected sequences; the Etr forms with the sums, set-up
// flag 7 as it was afterwards.
int Com_DrawSeqCon(void* holder);
int Com_DrawSeqPlt(void* holder);
int Com_DrawSeqEtrCon(void* holder);
int Com_DrawSeqEtrPlt(void* holder);
// The conics application's equation on the conics graph window: 49 without
// one, 2 when it does not read back as one equation, 135 when it is no
// conic (the error was shown) or the redraw failed.
int Com_DrawConics(void* holder);

// Draw3D, SelOn3D, ClearSheet3D, SheetName3D, SheetActive3D and
// ViewWindow3D: 2 at once.
int Com_Draw3D(void* holder);
int Com_SelOn3D(void* holder);
int Com_ClearSheet3D(void* holder);
int Com_SheetName3D(void* holder);
int Com_SheetActive3D(void* holder);
int Com_Viewwindow3D(void* holder);
