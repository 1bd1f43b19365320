// The statistics commands of the program language that work on lists and
// StatGraphs: the one- and two-variable calculations and the regressions,
// DispStat, the StatGraph settings and selection, DrawStat, the sorts of
// several lists together and the list editor's opening and reset. Each
// takes the program-counter holder after its code and answers 0 or an
// error number.
#pragma once

#include "apps/stat-engine/StatHideLists.h"

int Com_LinearReg(void* holder);
int Com_MedMedLine(void* holder);
int Com_QuadReg(void* holder);
int Com_CubicReg(void* holder);
int Com_QuartReg(void* holder);
int Com_LogReg(void* holder);
int Com_ExpReg(void* holder);
int Com_bExpReg(void* holder);
int Com_PowerReg(void* holder);
int Com_SinReg(void* holder);
int Com_LogisticReg(void* holder);
int Com_OneVariable(void* holder);
int Com_TwoVariable(void* holder);
int Com_DispStat(void* holder);
int Com_StatGraph(void* holder);
int Com_StatSPSel(void* holder);
int Com_DrawStat(void* holder);
int Com_MultiSortA(void* holder);
int Com_MultiSortD(void* holder);
int Com_DispListEditor(void* holder);
int Com_DefaultListEditor(void* holder);

// The calculation commands: type 1 one-variable, 2 two-variable, 3-13 the
// regressions (3 the linear one, 14 when the set-up asks for a+b·x).
int Com_RegressionS(void* holder, int type);
// MultiSortA (ascending) and MultiSortD.
int SortMain(void* holder, bool ascending);

// A copy-formula argument: the graph function yN it names.
struct StatFormulaArg {
    char name[5] = {};
    int number = 0;
    unsigned char given = 0;
};

// Kind 4 an On/Off word into *onOff (absent Off), kind 5 a graph function
// yN into formula (absent: none); 2 for anything else, 45 for another kind.
int statCom_ListRead(int kind, StatFormulaArg* formula, int* onOff, void* holder, int* flags);
// A mark word: absent or "Square" 1, "Cross" 2, "Ldot" 3, "Dot" 4; 2 for
// any other text.
int statCom_PlotRead(void* holder, int* flags, int* mark);
// Refreshes the menu checks of the open list editors.
void ResetListModuleSwitchs();
