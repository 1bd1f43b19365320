// The graph and table commands without arguments that put a window into
// the main frame: the number, sequence and summary tables; and the 3D
// commands, which programs cannot use.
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

// Draw3D, SelOn3D, ClearSheet3D, SheetName3D, SheetActive3D and
// ViewWindow3D: 2 at once.
int Com_Draw3D(void* holder);
int Com_SelOn3D(void* holder);
int Com_ClearSheet3D(void* holder);
int Com_SheetName3D(void* holder);
int Com_SheetActive3D(void* holder);
int Com_Viewwindow3D(void* holder);
