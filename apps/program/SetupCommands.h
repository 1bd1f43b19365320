// The set-up commands of the program language: number format, angle unit,
// complex and decimal modes, table, graph and sequence options, the graph
// background and the financial options. Each reads its argument as raw
// text and sets one or two set-up flags, a financial flag or the table
// lists of "StupList". Three conventions:
//   a word or digit argument: missing, extra or unknown gives 2;
//   no argument: any argument gives 2;
//   the 3D commands: always 2.
// A command that fails changes no flag.
#pragma once

int Com_SetNormal(void* holder);
int Com_SetFix(void* holder);
int Com_SetSci(void* holder);
int Com_SetDegree(void* holder);
int Com_SetRadian(void* holder);
int Com_SetGrad(void* holder);
int Com_SetReal(void* holder);
int Com_SetComplex(void* holder);
int Com_SetStandard(void* holder);
int Com_SetDecimal(void* holder);
int Com_SetCellWidth(void* holder);
int Com_SetSigmadisp(void* holder);
// TableInput or VWin, list1 to list6, or a list variable outside "system"
// and the local folders (38 for a name that does not resolve, 8 for a
// missing variable, one that is no list or lies in a barred folder).
int Com_SetTVariable(void* holder);
int Com_SetSmryTable(void* holder);
int Com_SetSmryTableQD(void* holder);
int Com_SetFunc(void* holder);
int Com_SetCoord(void* holder);
int Com_SetGrid(void* holder);
int Com_SetAxes(void* holder);
int Com_SetLabel(void* holder);
int Com_SetLeadCursor(void* holder);
int Com_SetSimulGraph(void* holder);
int Com_SetDeriv(void* holder);
int Com_SetDispGCon(void* holder);
int Com_SetAutoWin(void* holder);
int Com_SetDrawCon(void* holder);
int Com_SetDrawPlt(void* holder);
int Com_SetSequence(void* holder);
// No argument or Off: no background picture; a picture path: as RclPict.
int Com_SetBG(void* holder);
int Com_DefaultSetup(void* holder);
int Com_PmtEnd(void* holder);
int Com_PmtBgn(void* holder);
int Com_DateMode365(void* holder);
int Com_DateMode360(void* holder);
int Com_PeriodsAnnual(void* holder);
int Com_PeriodsSemi(void* holder);
int Com_SetAxes3D(void* holder);
int Com_SetLabel3D(void* holder);
int Com_SetCoordOff3D(void* holder);
int Com_SetCoordPol3D(void* holder);
int Com_SetCoordRect3D(void* holder);

// The removal of a table plot or a recursion table plot from the graph
// window, after settings that change what such a plot shows.
void Com_DeleteTablePlot();
void Com_RecDeleteTablePlot();
