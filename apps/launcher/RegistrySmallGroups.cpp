// The system data of the Setup, Solve, Runcas (Main) and Calc groups.
#include <cstring>

#include "apps/addins/numsolve/NumSolveBounds.h"
#include "apps/shared/registry/Registry.h"
#include "apps/launcher/RegistryGroupHandlers.h"
#include "apps/shared/registry/RegistryGroups.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "kernel/random/Random.h"
#include "runtime/CalculatorHooks.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/QDWindow.h"

namespace {


// Resets, measures and marks the stored variables of four groups, each through the same five entry
// points. Coded entries are deleted or ignored, file entries are claimed by answering 1, and
// special entries are recognised by their item and word and turned into the variables behind them.
// The name tables in the unnamed namespace are shared by the handlers of a group, so that its size
// and link results cover the same variables. Some resets also change running state, namely the
// system flags, the numeric solver, the random generator and the toolkit's clipboard.
bool same(const unsigned char* a, const char* b) { return std::strcmp(reinterpret_cast<const char*>(a), b) == 0; }

// Passes no initial contents, only the size in bytes. The result is handed back, but the handlers
// here do not look at it.
int zeroVariable(const char* folder, const char* name, uint32_t size) {
    return BMCSCreateVariable(folder, name, MCS_TYPE_STRING, size, nullptr);
}

// The Main group's special entries: the variables each one stands for.
struct RuncasEntry {
    // An entry is found only when both item and word match.
    const char* item;
    const char* word;
    // Up to three variables; unused places have a null name, which the visitor skips.
    struct {
        const char* folder;
        const char* name;
    } variables[3];
};

// The item texts are keys compared as spelled, "Clipboad" included. Regist_RuncasInitTokubetuCode
// repeats that one, so the two must change together.
const RuncasEntry kRuncas[] = {
    {"Ans Memory", "ANSMEM", {{"@APLWORK", "Answer"}}},
    {"Main History", "HISTRY", {{"@APLWORK", "History"}}},
    {"eZet", "EZE_TEMP", {{"@REV3", "eZetSave"}, {"@REV2", "InitSys"}}},
    {"Geometry", "GEO_TEMP", {{kRegistrySystemFolder, "GSave"}}},
    {"Diff Eq Graph", "DEQ_TEMP", {{kRegistrySystemFolder, "VFSave"}}},
    {"Clipboad", "CLIP", {{"@APLWORK", "ClipData"}}},
    {"Spreadsheet", "SS_TEMP", {{kRegistrySystemFolder, "SSOpts"}, {kRegistrySystemFolder, "SSSave"}, {kRegistrySystemFolder, "SSLoad"}}},
    {"Finance", "FIN_TEMP", {{kRegistrySystemFolder, "finance"}, {kRegistrySystemFolder, "FinaForm"}}},
    {"Verify", "VER_TEMP", {{kRegistrySystemFolder, "VSave"}}},
};

// Null for an unknown pair, which makes the reset, size and link handlers do nothing for it.
const RuncasEntry* runcasEntry(const unsigned char* item, const unsigned char* word) {
    for (const RuncasEntry& e : kRuncas)
        if (RegistryNameEquals(item, e.item) && RegistryNameEquals(word, e.word))
            return &e;
    return nullptr;
}

// The one path from an entry to its variables: "Spreadsheet" with "SS_TEMP" visits SSOpts, SSSave
// and SSLoad, while an unknown pair visits nothing and so measures 0.
template <class Visit>
void eachRuncasVariable(const unsigned char* item, const unsigned char* word, Visit visit) {
    if (const RuncasEntry* e = runcasEntry(item, word))
        for (const auto& v : e->variables)
            if (v.name)
                visit(v.folder, v.name);
}

// The calculator's clipboard is emptied unless the eZettel window is the
// active one (it keeps its own copy). Only the toolkit's item is dropped:
// the desktop clipboard is never touched from the calculator thread.
void resetClipboard() {
    // Without a main frame the clipboard is left as it is.
    if (!QDWindow::GetMainFrame())
        return;
    ModuleExecuteFacts facts;
    const CalculatorHooks& hooks = calculatorHooks();
    // The facts are read only after the hook has reported success. When the hook is not set or
    // answers false, the clipboard is emptied as usual.
    if (hooks.activeModuleFacts && hooks.activeModuleFacts(&facts) && facts.moduleType == 201)
        return;
    if (KitPresentationManager* pm = KitThing::Presentation())
        pm->SetClipboard(nullptr, false);
}

// The two coded variables behind "CalRandom".
const unsigned short kRandomSeeds[] = {0xE4CD, 0xE4CE};
// The three variables that "NumericSolveData" stands for; size and link both walk this list.
const char* const kSolveVariables[] = {"SolveEq", "SolveUpr", "SolveLwr"};

} // namespace

// ---- Setup -------------------------------------------------------------------------

void Regist_SetupInitCode(unsigned short, const unsigned char* name) { RegistryDelete(kRegistrySystemFolder, name); }

// Creates the four set-up variables of the system folder. The answer 1 tells the caller that the
// entry was handled; another folder or name gives 0 and changes nothing.
int Regist_SetupInitFile(const unsigned char* folder, const unsigned char* name) {
    if (!RegistryNameEquals(folder, kRegistrySystemFolder))
        return 0;
    char f[9] = "system";
    char n[9] = {};
    // Eight characters at most go into nine zeroed bytes, so the copy is always terminated. The
    // names tested below are all exactly eight long and fit uncut.
    std::strncpy(n, reinterpret_cast<const char*>(name), 8);
    if (same(name, "StupList")) {
        ClibCreateList(f, n, 12, 4, 5);
    } else if (same(name, "StupPict")) {
        ClibCreateList(f, n, 12, 2, 5);
    } else if (same(name, "StupFLG1")) {
        zeroVariable(kRegistrySystemFolder, n, 40);
    } else if (same(name, "StupFLG3")) {
        zeroVariable(kRegistrySystemFolder, n, 4);
    } else {
        return 0;
    }
    return 1;
}

void Regist_SetupInitTokubetuCode(const unsigned char* item, const unsigned char* word) {
    // This variable lives in "@REV3", not in the system folder, and is created before the system
    // flags are initialised.
    if (same(word, "StupFLG2") && RegistryNameEquals(item, "Setup")) {
        zeroVariable("@REV3", "StupFLG2", 12);
        Initial_GSYSTEM_FLAG();
    }
    // The soft-key assignments ("shiftK") are rebuilt by their owner.
}

// The folder depends on the word: StupFLG2 is looked up in "@REV3", shiftK in the system folder.
// Other words measure 0.
unsigned Regist_SetupSizeTokubetuCode(const unsigned char*, const unsigned char* word) {
    if (same(word, "StupFLG2"))
        return RegistryVariableSize("@REV3", "StupFLG2");
    if (same(word, "shiftK"))
        return RegistryVariableSize(kRegistrySystemFolder, "shiftK");
    return 0;
}

void Regist_SetupLinkTokubetuCode(const unsigned char*, const unsigned char* word) {
    if (same(word, "shiftK"))
        RegistryMark(kRegistrySystemFolder, "shiftK");
}

// ---- Solve -------------------------------------------------------------------------

void Regist_SolveInitCode(unsigned short, const unsigned char*) {}

// No entry of this group is handled by folder and name.
int Regist_SolveInitFile(const unsigned char*, const unsigned char*) { return 0; }

// Both item and word must match before anything is reset, whereas the size and link handlers look
// at the word alone.
void Regist_SolveInitTokubetuCode(const unsigned char* item, const unsigned char* word) {
    if (!RegistryNameEquals(item, "Numeric Solve") || !RegistryNameEquals(word, "NumericSolveData"))
        return;
    // SolveEq is made as a four-byte variable before InitNumSolve runs; keep this order.
    zeroVariable(kRegistrySystemFolder, "SolveEq", 4);
    InitNumSolve();
}

unsigned Regist_SolveSizeTokubetuCode(const unsigned char*, const unsigned char* word) {
    if (!RegistryNameEquals(word, "NumericSolveData"))
        return 0;
    unsigned size = 0;
    // Missing variables add 0: with only a four-byte SolveEq present the total is 24.
    for (const char* name : kSolveVariables)
        size += RegistryVariableSize(kRegistrySystemFolder, name);
    return size;
}

void Regist_SolveLinkTokubetuCode(const unsigned char*, const unsigned char* word) {
    if (RegistryNameEquals(word, "NumericSolveData"))
        for (const char* name : kSolveVariables)
            RegistryMark(kRegistrySystemFolder, name);
}

// ---- Runcas ------------------------------------------------------------------------

void Regist_RuncasInitCode(unsigned short, const unsigned char* name) { RegistryDelete(kRegistrySystemFolder, name); }

int Regist_RuncasInitFile(const unsigned char*, const unsigned char*) { return 0; }

void Regist_RuncasInitTokubetuCode(const unsigned char* item, const unsigned char* word) {
    // Resetting a Main entry means deleting its variables; none is created again here.
    eachRuncasVariable(item, word, [](const char* folder, const char* name) { RegistryDelete(folder, name); });
    // Deleting ClipData removes only the stored copy, so the clipboard held in memory is emptied
    // separately.
    if (RegistryNameEquals(item, "Clipboad") && RegistryNameEquals(word, "CLIP"))
        resetClipboard();
}

unsigned Regist_RuncasSizeTokubetuCode(const unsigned char* item, const unsigned char* word) {
    unsigned size = 0;
    eachRuncasVariable(item, word,
                       [&size](const char* folder, const char* name) { size += RegistryVariableSize(folder, name); });
    return size;
}

void Regist_RuncasLinkTokubetuCode(const unsigned char* item, const unsigned char* word) {
    eachRuncasVariable(item, word, [](const char* folder, const char* name) { RegistryMark(folder, name); });
}

// ---- Calc --------------------------------------------------------------------------

void Regist_CalcInitCode(unsigned short, const unsigned char* name) { RegistryDelete(kRegistrySystemFolder, name); }

// An empty entry is claimed so that it is neither handled elsewhere nor
// deleted.
int Regist_CalcInitFile(const unsigned char* folder, const unsigned char* name) {
    // A null pointer and an empty text count alike, but both parts must be empty. A folder without
    // a name, or a name without a folder, gives 0.
    return (!folder || !folder[0]) && (!name || !name[0]) ? 1 : 0;
}

// Starts the random generator afresh through its own initialiser instead of deleting the seed
// variables.
void Regist_CalcInitTokubetuCode(const unsigned char* item, const unsigned char* word) {
    if (RegistryNameEquals(item, "Random Value") && RegistryNameEquals(word, "CalRandom"))
        Cal_Inintial();
}

unsigned Regist_CalcSizeTokubetuCode(const unsigned char*, const unsigned char* word) {
    if (!RegistryNameEquals(word, "CalRandom"))
        return 0;
    unsigned size = 0;
    // Sizes can be asked for by code, while marking below needs the code turned into a name first.
    for (const unsigned short code : kRandomSeeds)
        size += Registry::SizeCode(code);
    return size;
}

void Regist_CalcLinkTokubetuCode(const unsigned char*, const unsigned char* word) {
    if (!RegistryNameEquals(word, "CalRandom"))
        return;
    for (const unsigned short code : kRandomSeeds) {
        unsigned char name[3];
        RegistryCodeName(code, name);
        RegistryMark(kRegistrySystemFolder, name);
    }
}
