// The table and sequence plots of the graph window read what main memory
// holds: the table and recursion matrices, the stored functions and the
// sequence formula records, which whole-state files and documents fill
// with any bytes. Loading and drawing them must end with a result code,
// never a crash or a hang. A budget of break tests bounds every evaluation.
//
// Byte 0: bits 0-1 the table's graph type, bit 2 the table flag (curves
// drawn too), bit 3 derivative columns, bits 4-5 the recursion type, bit 6
// web plot, bit 7 joined points. Byte 1: rows (high half) and columns (low
// half) of both matrices, 1 to 8 each. Byte 2: bits 0-2 which sequences
// are selected, bit 3 the explicit sheet, bits 4-5 columns per term less
// one, bit 6 the sum column. Then the matrices' 12-byte elements, then up
// to three zero-separated texts: the stored function(s) and the sequence
// formulas.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/SequenceRecords.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/launcher/RegistryGroupHandlers.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/SystemHooks.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

long breakTestsLeft = 0;

const unsigned char* U(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

// Error messages are answered at once: a modal window would wait for input.
int noWindow(const char*, const char*, bool) { return 1002; }

// A matrix of rows x columns real elements from the input (zeros past its end).
void makeMatrix(const char* name, uint32_t rows, uint32_t columns, const uint8_t*& p, const uint8_t* end) {
    char folder[9] = "system";
    char n[9] = {};
    std::strncpy(n, name, 8);
    BMCSDeleteVariable("system", name);
    if (ClibCreateMatrix(folder, n, 12, rows, columns, MCS_TYPE_REAL) != 0) return;
    for (uint32_t r = 0; r < rows; ++r)
        for (uint32_t c = 0; c < columns; ++c) {
            unsigned char element[12] = {};
            for (int k = 0; k < 12 && p < end; ++k) element[k] = *p++;
            ClibSetMatData(folder, n, 12, r, c, MCS_TYPE_REAL, element);
        }
}

// Stores function 1 of the form as the graph editor does; texts that do
// not convert store nothing.
void storeFunction(const char* form, short type, const std::string& text) {
    unsigned char name[12] = {};
    GraphFunctionName(form, 1, name);
    BMCSDeleteVariable("system", name);
    _GRAPHTYPE flags;
    flags.type = type;
    flags.checked = 1;
    flags.color = 0x633F;
    unsigned char bytes[8];
    std::memcpy(bytes, &flags, 8);
    const char* plain = reinterpret_cast<const char*>(name);
    int position = 0;
    InterMediate_ConvertMacro2("system", plain, text.c_str(), InterMediate_GraphArg(plain), bytes, &position);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3 || size > 2048) return 0;
    static GraphWindow* window = [] {
        fuzz::startCasHeap();
        fuzz::startToolkit();
        SetErrorWindowPresenter(noWindow);
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        const obcd zero{};
        for (int i = 0; i < 11; ++i) CreateSystemReal(ViewWindowRealName(i), &zero);
        CreateSystemReal(ViewWindowAngleUnitName(), &zero);
        InitialViewWin();
        for (const char* word : {"Sheet", "Graph2D"}) Regist_GraphInitTokubetuCode(U("system"), U(word));
        auto* w = new GraphWindow(KitRect(0, 28, 319, 460), nullptr, false);
        KitThing::Presentation()->Add(w, 0);
        return w;
    }();
    const unsigned mode = data[0], shape = data[1], sequences = data[2];
    breakTestsLeft = 4000;
    SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, static_cast<int>(mode & 3));
    SetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE, static_cast<int>((mode >> 4) & 3));
    const uint32_t rows = ((shape >> 4) & 7) + 1, columns = (shape & 7) + 1;
    const uint8_t* p = data + 3;
    const uint8_t* end = data + size;
    makeMatrix("\xE4\x2F", rows, columns, p, end);
    makeMatrix("\xE4\x47", rows, columns, p, end);

    std::vector<std::string> texts;
    while (p < end && texts.size() < 3) {
        const uint8_t* stop = static_cast<const uint8_t*>(std::memchr(p, 0, static_cast<size_t>(end - p)));
        if (!stop) stop = end;
        texts.emplace_back(reinterpret_cast<const char*>(p), static_cast<size_t>(stop - p));
        p = stop < end ? stop + 1 : end;
    }
    texts.resize(3);

    // The table's function in the form of its graph type.
    static const char* const kForms[4] = {"y", "xt", "r", "x"};
    for (const char* form : {"y", "xt", "yt", "r", "x"}) {
        unsigned char name[12] = {};
        GraphFunctionName(form, 1, name);
        BMCSDeleteVariable("system", name);
    }
    storeFunction(kForms[mode & 3], static_cast<short>(3123 + (mode & 3)), texts[0]);
    if ((mode & 3) == 1) storeFunction("yt", 3124, texts[1]);

    // The sequence records: the list "Sequence" with its sheet and
    // selections, and a formula record per sequence of the current kind.
    char folder[9] = "system";
    char list[9] = "Sequence";
    BMCSDeleteVariable("system", "Sequence");
    if (ClibCreateList(folder, list, 12, 5, MCS_TYPE_REAL) == 0) {
        for (uint32_t k = 0; k < 4; ++k) {
            unsigned char element[12] = {};
            // Element 0 holds the sheet; a sequence's element a byte per kind.
            if (k == 0)
                element[0] = (sequences >> 3) & 1;
            else
                element[1] = element[2] = element[3] = (sequences >> (k - 1)) & 1;
            ClibSetListData(folder, list, 12, k, MCS_TYPE_REAL, element);
        }
    }
    const int kind = (sequences & 8) ? 3140 : 3136 + static_cast<int>((mode >> 4) & 3);
    for (int n = 1; n <= 3; ++n) {
        unsigned char name[3];
        if (!SequenceFormulaName(n, kind, name)) continue;
        BMCSDeleteVariable("system", name);
        // Records take whole words; a text that fills them has no end.
        std::string bytes = texts[static_cast<size_t>(n - 1)];
        bytes.resize((bytes.size() + 3) / 4 * 4, '\0');
        if (!bytes.empty())
            BMCSCreateVariable("system", name, MCS_TYPE_STRING, static_cast<uint32_t>(bytes.size()), bytes.data());
    }

    GraphDraw& engine = *window->drawEngine;
    SysGlobalSet(kSysBusyPhase, 1);
    SysGlobalSet(kSysBreakSeen, 0);
    const int table = engine.TablePlot((mode >> 2) & 1, ((mode >> 3) & 1) != 0);
    if (table != 0 && table != 1) std::abort();
    breakTestsLeft = 4000;
    SysGlobalSet(kSysBreakSeen, 0);
    const int recursion = engine.RecursionPlot(static_cast<int>((sequences >> 4) & 3) + 1, (sequences >> 6) & 1,
                                               (mode >> 7) & 1, (mode >> 6) & 1);
    if (recursion != 0 && recursion != 1) std::abort();
    engine.DeleteAllGraph();
    SysGlobalSet(kSysBusyPhase, 0);
    SysGlobalSet(kSysBreakSeen, 0);
    do_free_all();
    return 0;
}
