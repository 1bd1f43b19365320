/*
 * Maps a two-byte command code to the function that runs it, and says which commands may run
 * outside a program. The lookup table has one slot per code and is built on first use: slots start
 * as argument words or as the not-built guard, and the listed commands are then written over them.
 * SentenceComFunction reads that table. SentenceOutsideCheck does not; it works from its own code
 * ranges, so a new command has to be entered in both places if it may run on an entry line.
 */
#include "apps/program/SentenceComTable.h"

#include "apps/program/LinkCommands.h"

#include <array>

#include "apps/program/GraphComCallOnly.h"
#include "apps/program/GraphComDraw.h"
#include "apps/program/GraphComFunction.h"
#include "apps/program/GraphComPicture.h"
#include "apps/program/GraphComSheets.h"
#include "apps/program/GraphComView.h"
#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceMain.h"
#include "apps/program/SentenceStrings.h"
#include "apps/program/SetupCommands.h"
#include "apps/program/StatComDistributions.h"
#include "apps/program/StatComLists.h"
#include "apps/program/StatComTests.h"
#include "apps/program/SentenceUserFunc.h"
#include "apps/program/ProgIOCommands.h"
#include "apps/program/VariableCommands.h"

namespace {

// A command code with its function. The list need not be sorted, as the code itself gives the
// slot, and two codes may share a function: 0xE8AB and 0xE928 both run Com_InvNorm. If a code were
// listed twice, the later entry would win.
struct Slot {
    unsigned short code;
    SentenceComFn fn;
};

// The commands of the table; the other slots are words that only occur
// inside other commands' arguments (Com_DAMMY).
constexpr Slot kBuilt[] = {
    // Input and output (ProgIOCommands).
    {0xE909, Com_Getkey},     {0xE90A, Com_GetPen},    {0xE90B, Com_Locate},    {0xE90C, Com_Input},
    {0xE90D, Com_InputStr},   {0xE90E, Com_InputFunc}, {0xE90F, Com_Print},     {0xE910, Com_ClrText},
    {0xE911, Com_DispText},   {0xE912, Com_Message},   {0xE913, Com_PrintNatural},
    {0xE8EB, Com_Local},     {0xE917, Com_Define},    {0xE8F5, Com_randSeed},  {0xE8F6, Com_ChrToNum},
    {0xE8F7, Com_ExpToStr},  {0xE8F8, Com_NumToChr},  {0xE8F9, Com_StrJoin},   {0xE8FA, Com_StrCmp},
    {0xE8FB, Com_StrInv},    {0xE8FC, Com_StrLeft},   {0xE8FD, Com_StrLen},    {0xE901, Com_StrLwr},
    {0xE902, Com_StrMid},    {0xE903, Com_StrNform},  {0xE904, Com_StrRight},  {0xE905, Com_StrRotate},
    {0xE906, Com_StrShift},  {0xE907, Com_StrSrc},    {0xE908, Com_StrUpr},    {0xE916, Com_Send},
    {0xE915, Com_Receive},   {0xE919, Com_Send38k},   {0xE91A, Com_Receive38k}, {0xE91F, Com_SendVar},
    {0xE920, Com_GetVar},    {0xE8D9, Com_OpenComPort38k}, {0xE8DA, Com_CloseComPort38k},
    {0xE829, Com_Circle},
    {0xE82C, Com_Plot},
    {0xE831, Com_Distance},
    {0xE83D, Com_Horizontal},
    {0xE83F, Com_Line},
    {0xE841, Com_PlotChg},
    {0xE842, Com_PlotOff},
    {0xE843, Com_PlotOn},
    {0xE84A, Com_PxlChg},
    {0xE84B, Com_PxlOff},
    {0xE84C, Com_PxlOn},
    {0xE85B, Com_Text},
    {0xE84E, Com_RclPict},
    {0xE857, Com_StoPict},
    {0xE93A, Com_ClearPict},
    {0xE85C, Com_Vertical},
    {0xE835, Com_DrawGraph},
    {0xE82B, Com_Cls},
    {0xE832, Com_ZAuto},
    {0xE82A, Com_ClrGraph},
    {0xE83E, Com_Inverse},
    {0xE840, Com_NormalLine},
    {0xE85A, Com_TangentLine},
    {0xE921, Com_DrawShade},
    // Graph commands on functions, sheets, sequences, memories, the view
    // window and colours; the tables; the 3D words.
    {0xE83B, Com_GTSelOff}, {0xE83C, Com_GTSelOn}, {0xE844, Com_PTCross}, {0xE845, Com_PTDot},
    {0xE846, Com_PTNormal}, {0xE847, Com_PTSquare}, {0xE848, Com_PTWideBroken}, {0xE849, Com_PTWideLine},
    {0xE935, Com_PTThin}, {0xE85F, Com_SmryTSelOn}, {0xE83A, Com_GraphType}, {0xE852, Com_SeqType},
    {0xE850, Com_SeqSelOff}, {0xE851, Com_SeqSelOn}, {0xE853, Com_SheetActive}, {0xE854, Com_SheetName},
    {0xE859, Com_ClearSheet}, {0xE84D, Com_RclGMEM}, {0xE84F, Com_RclVWin}, {0xE856, Com_StoGMEM},
    {0xE858, Com_StoVWin}, {0xE85E, Com_ViewWindow}, {0xE860, Com_ZFactor}, {0xE937, Com_SetPlotLineColor},
    {0xE936, Com_SetIneqPlot}, {0xE938, Com_SetGraphColor}, {0xE82E, Com_DispFTable}, {0xE82F, Com_DispSeqTbl},
    {0xE865, Com_DispDfrTbl}, {0xE8CC, Com_DispQutTbl}, {0xE8D7, Com_DispDQTbl}, {0xE8E3, Com_DispFibTbl},
    {0xE830, Com_DispSmryTbl}, {0xE833, Com_DrawFTGCon}, {0xE834, Com_DrawFTGPlot}, {0xE836, Com_DrawSeqCon},
    {0xE837, Com_DrawSeqPlt}, {0xE838, Com_DrawSeqEtrCon}, {0xE839, Com_DrawSeqEtrPlt}, {0xE918, Com_DrawConics},
    {0xE862, Com_Draw3D}, {0xE863, Com_SelOn3D}, {0xE864, Com_ClearSheet3D},
    {0xE866, Com_SheetName3D}, {0xE867, Com_SheetActive3D}, {0xE868, Com_Viewwindow3D},
    // Calculations, StatGraphs, sorting and the list editor.
    {0xE869, Com_LinearReg}, {0xE86A, Com_MedMedLine}, {0xE86B, Com_QuadReg}, {0xE86C, Com_CubicReg},
    {0xE86D, Com_QuartReg}, {0xE86E, Com_LogReg}, {0xE86F, Com_ExpReg}, {0xE870, Com_bExpReg},
    {0xE871, Com_PowerReg}, {0xE872, Com_SinReg}, {0xE873, Com_LogisticReg}, {0xE874, Com_OneVariable},
    {0xE875, Com_TwoVariable}, {0xE876, Com_DispStat}, {0xE877, Com_StatGraph}, {0xE878, Com_StatSPSel},
    {0xE891, Com_DrawStat}, {0xE892, Com_MultiSortA}, {0xE893, Com_MultiSortD}, {0xE894, Com_DispListEditor},
    {0xE897, Com_DefaultListEditor},
    // Tests and intervals.
    {0xE898, Com_OneSampleZTest}, {0xE899, Com_TwoSampleZTest}, {0xE89A, Com_OnePropZTest},
    {0xE89B, Com_TwoPropZTest}, {0xE89C, Com_OneSampleTTest}, {0xE89D, Com_TwoSampleTTest},
    {0xE89E, Com_LinRegTTest}, {0xE89F, Com_ChiTest}, {0xE8A0, Com_TwoSampleFTest}, {0xE8A1, Com_OneWayANOVA},
    {0xE8A2, Com_TwoWayANOVA}, {0xE8A3, Com_OneSampleZInt}, {0xE8A4, Com_TwoSampleZInt},
    {0xE8A5, Com_OnePropZInt}, {0xE8A6, Com_TwoPropZInt}, {0xE8A7, Com_OneSampleTInt},
    {0xE8A8, Com_TwoSampleTInt}, {0xE934, Com_ChiGOFTest},
    // Distributions.
    {0xE8A9, Com_NormPD}, {0xE8AA, Com_NormCD}, {0xE8AB, Com_InvNorm}, {0xE8AC, Com_TPD}, {0xE8AD, Com_TCD},
    {0xE8AE, Com_ChiPD}, {0xE8AF, Com_ChiCD}, {0xE8B0, Com_FPD}, {0xE8B1, Com_FCD}, {0xE8B2, Com_BinomialPD},
    {0xE8B3, Com_BinomialCD}, {0xE8B4, Com_PoissonPD}, {0xE8B5, Com_PoissonCD}, {0xE8B6, Com_GeoPD},
    {0xE8B7, Com_GeoCD}, {0xE922, Com_InvChi}, {0xE923, Com_InvT}, {0xE924, Com_InvF},
    {0xE925, Com_InvBinomial}, {0xE926, Com_InvPoisson}, {0xE927, Com_InvGeo}, {0xE928, Com_InvNorm},
    {0xE92B, Com_HypergeoPD}, {0xE92C, Com_HypergeoCD}, {0xE92D, Com_InvHypergeo},
    // Set-up commands.
    {0xE895, Com_SetSmryTable}, {0xE8BA, Com_SetDispGCon}, {0xE8BB, Com_SetAutoWin}, {0xE8BC, Com_SetAxes},
    {0xE8BD, Com_SetAxes3D}, {0xE8BE, Com_SetBG}, {0xE8C0, Com_SetCellWidth}, {0xE8C1, Com_SetComplex},
    {0xE8C2, Com_SetCoord}, {0xE8C3, Com_SetCoordOff3D}, {0xE8C4, Com_SetCoordPol3D}, {0xE8C5, Com_SetCoordRect3D},
    {0xE8C6, Com_SetDecimal}, {0xE8C7, Com_SetDegree}, {0xE8C8, Com_SetDeriv}, {0xE8C9, Com_SetFix},
    {0xE8CA, Com_SetFunc}, {0xE8CB, Com_SetGrid}, {0xE8CD, Com_SetLabel}, {0xE8CE, Com_SetLabel3D},
    {0xE8CF, Com_SetLeadCursor}, {0xE8D0, Com_SetNormal}, {0xE8D1, Com_SetRadian}, {0xE8D2, Com_SetReal},
    {0xE8D3, Com_SetSci}, {0xE8D4, Com_SetSequence}, {0xE8D5, Com_SetSimulGraph}, {0xE8D6, Com_SetStandard},
    {0xE8D8, Com_SetSigmadisp}, {0xE8E2, Com_DefaultSetup}, {0xE8E5, Com_SetTVariable},
    {0xE91B, Com_SetSmryTableQD}, {0xE91C, Com_SetDrawCon}, {0xE91E, Com_SetDrawPlt}, {0xE92A, Com_SetGrad},
    {0xE92E, Com_PmtBgn}, {0xE92F, Com_PmtEnd}, {0xE930, Com_DateMode365}, {0xE931, Com_DateMode360},
    {0xE932, Com_PeriodsAnnual}, {0xE933, Com_PeriodsSemi},
    // Variables and folders of main memory.
    {0xE8E7, Com_DelFolder}, {0xE8E8, Com_DelVar}, {0xE8E9, Com_GetFolder}, {0xE8EA, Com_GetType},
    {0xE8EC, Com_Lock}, {0xE8ED, Com_MoveVar}, {0xE8EE, Com_NewFolder}, {0xE8EF, Com_Rename},
    {0xE8F0, Com_SetFolder}, {0xE8F1, Com_Unlock}, {0xE8F2, Com_CopyVar}, {0xE8F3, Com_LockFolder},
    {0xE8F4, Com_UnlockFolder}, {0xE91D, Com_Clear_a_z},
};

// The codes of words that are no commands by themselves. A code left out both here and in kBuilt
// gets Com_NotBuilt and so stops with an error, whereas one listed here is skipped without any.
// For that reason a code should be added here only when skipping its statement is right.
bool isDummy(unsigned short c) {
    switch (c) {
    case 0xE82D: case 0xE855: case 0xE85D: case 0xE861: case 0xE896: case 0xE8B8: case 0xE8B9:
    case 0xE8BF: case 0xE8E4: case 0xE8E6: case 0xE914: case 0xE929: case 0xE939: case 0xE942: case 0xE943:
        return true;
    default:
        return (c >= 0xE879 && c <= 0xE890) || (c >= 0xE8DB && c <= 0xE8E1) || (c >= 0xE8FE && c <= 0xE900) ||
               (c >= 0xE93B && c <= 0xE941);
    }
}

// Works in two passes so that no slot stays null: the first fills the whole range, the second puts
// the commands in place. The order matters, because the first pass run last would wipe out the
// commands.
std::array<SentenceComFn, SENTENCE_COM_COUNT> buildTable() {
    std::array<SentenceComFn, SENTENCE_COM_COUNT> t{};
    for (int i = 0; i < SENTENCE_COM_COUNT; ++i) {
        const auto code = static_cast<unsigned short>(SENTENCE_COM_FIRST + i);
        // For example, i = 4 gives code 0xE82D, which isDummy lists, so slot 4 gets Com_DAMMY.
        t[static_cast<size_t>(i)] = isDummy(code) ? Com_DAMMY : Com_NotBuilt;
    }
    // 0xE909 goes to slot 0xE909 - 0xE829 = 224. The index is not checked, so a code in kBuilt
    // must lie between SENTENCE_COM_FIRST and SENTENCE_COM_LAST; one beyond them would write
    // outside the array. A new code past the end needs SENTENCE_COM_LAST raised first, which
    // enlarges the table too.
    for (const Slot& s : kBuilt) t[s.code - SENTENCE_COM_FIRST] = s.fn;
    return t;
}

const std::array<SentenceComFn, SENTENCE_COM_COUNT>& pCom() {
    // A local static is initialised once, at the first call, even when several threads arrive
    // together; later calls only return the reference.
    static const std::array<SentenceComFn, SENTENCE_COM_COUNT> table = buildTable();
    return table;
}

// The gaps between the ranges are deliberate refusals. 0xE8EB (Com_Local) is left out although the
// codes on both sides of it are allowed, and so are 0xE877 (Com_StatGraph), just after the
// calculations, and 0xE8FE to 0xE900, argument words amid the string commands. A code not named
// here is refused, so a new command stays limited to programs until it is added.
bool allowedOutside(unsigned short c) {
    return c == 0xE855 || (c >= 0xE869 && c <= 0xE876) || (c >= 0xE898 && c <= 0xE8B7) ||
           (c >= 0xE8E7 && c <= 0xE8EA) || (c >= 0xE8EC && c <= 0xE8FD) || (c >= 0xE901 && c <= 0xE908) ||
           c == 0xE917 || c == 0xE91D || (c >= 0xE922 && c <= 0xE928) || (c >= 0xE92B && c <= 0xE92D) ||
           c == 0xE934;
}

} // namespace

SentenceComFn SentenceComFunction(unsigned short code) {
    // Both ends belong to the table, and this test is what keeps the unchecked index below inside
    // it. Callers must be ready for null.
    if (code < SENTENCE_COM_FIRST || code > SENTENCE_COM_LAST) return nullptr;
    return pCom()[code - SENTENCE_COM_FIRST];
}

int SentenceOutsideCheck(unsigned short code) {
    // Codes outside these bounds get 41 without a look at the ranges, so allowing one above 0xE934
    // means raising this bound as well as extending allowedOutside.
    if (code < 0xE855 || code > 0xE934) return 41;
    return allowedOutside(code) ? 0 : 41;
}

// Leaves the holder where it is, since the statement is not read at all.
int Com_NotBuilt(void* /*holder*/) { return SENTENCE_NOT_AVAILABLE; }
