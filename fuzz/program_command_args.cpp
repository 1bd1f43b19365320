// The argument readers of the statistics, graph and set-up commands of the
// program language over arbitrary statement code: programs come from user
// files, so a command may meet any bytes after its code. Each command must
// end with a status and leave no work list behind.
//
// Byte 0 picks the command; the rest is its argument code, ended by the
// statement's end.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "apps/launcher/RegistryGroupHandlers.h"
#include "apps/program/GraphComFunction.h"
#include "apps/program/GraphComSheets.h"
#include "apps/program/GraphComView.h"
#include "apps/program/ProgramState.h"
#include "apps/program/SentenceActiveFolder.h"
#include "apps/program/SetupCommands.h"
#include "apps/program/StatComDistributions.h"
#include "apps/program/StatComLists.h"
#include "apps/program/StatComTests.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasState.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"

namespace {

using Command = int (*)(void*);

const Command kCommands[] = {
    // Statistics.
    Com_NormPD, Com_NormCD, Com_InvNorm, Com_TCD, Com_BinomialCD, Com_PoissonCD, Com_GeoCD, Com_HypergeoCD,
    Com_InvHypergeo, Com_InvBinomial,
    Com_OneSampleZTest, Com_TwoSampleZTest, Com_OnePropZTest, Com_TwoPropZTest, Com_OneSampleTTest,
    Com_TwoSampleTTest, Com_LinRegTTest, Com_ChiTest, Com_TwoSampleFTest, Com_OneWayANOVA, Com_TwoWayANOVA,
    Com_OneSampleZInt, Com_TwoSampleZInt, Com_OnePropZInt, Com_TwoPropZInt, Com_OneSampleTInt,
    Com_TwoSampleTInt, Com_ChiGOFTest,
    // Graph functions, sheets, sequences, memories, the view window.
    Com_GTSelOff, Com_PTDot, Com_SmryTSelOn, Com_GraphType, Com_SeqType, Com_SeqSelOn, Com_SheetActive,
    Com_SheetName, Com_ClearSheet, Com_StoGMEM, Com_RclGMEM, Com_StoVWin, Com_RclVWin, Com_ViewWindow,
    Com_ZFactor, Com_SetPlotLineColor, Com_SetIneqPlot, Com_SetGraphColor,
    // Set-up.
    Com_SetFix, Com_SetNormal, Com_SetAxes, Com_SetTVariable, Com_SetSmryTable, Com_SetRadian,
    Com_DefaultSetup, Com_PmtBgn,
    // Calculations over lists, StatGraphs and sorting (the commands that
    // open windows are left out: there is no frame here).
    Com_OneVariable, Com_TwoVariable, Com_LinearReg, Com_MedMedLine, Com_QuadReg, Com_LogReg, Com_SinReg,
    Com_LogisticReg, Com_StatGraph, Com_StatSPSel, Com_MultiSortA, Com_MultiSortD,
};

int statementsLeft = 0;

unsigned short budgetedBreak() { return statementsLeft-- <= 0 ? 1 : 0; }

const unsigned char* U(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 4000) return 0;
    fuzz::startCasHeap();
    do_free_all();
    if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
    SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
    programState().breakCheck = &budgetedBreak;
    statementsLeft = 2000;
    g_cas.variables.CAS_Prog = 1;
    SentenceSetActiveFolVar("", "");
    for (const char* word : {"Sheet", "Graph2D", "ViewWindow", "Sequence"})
        Regist_GraphInitTokubetuCode(U("system"), U(word));

    const Command command = kCommands[data[0] % (sizeof kCommands / sizeof kCommands[0])];
    std::vector<char> code(data + 1, data + size);
    code.push_back(0);
    const char* cursor = code.data();
    command(&cursor);
    // The holder stays inside the statement.
    if (cursor < code.data() || cursor > code.data() + code.size() - 1) std::abort();
    for (const char* work : {"prg_k1", "prg_k2", "prg_k3", "prg_k4"})
        if (BMCSSearchVariable("@APLWORK", work, nullptr, nullptr, nullptr, nullptr) == 0) std::abort();

    programState().breakCheck = nullptr;
    g_cas.variables.CAS_Prog = 0;
    SentenceSetActiveFolVar("", "");
    QD_destroy_system();
    BMCSFreeBlock();
    do_free_all();
    return 0;
}
