// The conic equation record comes from main memory, which a loaded document
// may have filled, and conics arrive dropped as text: any bytes, of any
// size and without a zero byte, must end in a drawing or an error, then
// survive every G-Solve that asks nothing, never a crash or a hang. A
// budget of break tests bounds every evaluation.
//
// Byte 0: bits 0-3 the solve (of the eleven that open no dialog), bit 4 a
// drop instead of the record, bits 5-7 the break-test budget (in
// thousands, plus one). The rest is the record or the dropped text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/conics3d/ConicsDraw.h"
#include "apps/conics3d/ConicsGraphWindow.h"
#include "apps/conics3d/ConicsSolve.h"
#include "apps/graph-app/ConicsRecord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/QDString.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

long breakTestsLeft = 0;

constexpr int kModes[11] = {3063, 3077, 3078, 3079, 3080, 3081, 3082, 3083, 3084, 3085, 3086};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 300) return 0;
    static ConicsGraphWindow* window = [] {
        fuzz::startCasHeap();
        fuzz::startToolkit();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        // Errors are answered at once: a message window would wait.
        SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        const obcd zero{};
        for (int i = 0; i < 11; ++i) CreateSystemReal(ViewWindowRealName(i), &zero);
        CreateSystemReal(ViewWindowAngleUnitName(), &zero);
        unsigned char folder = 0;
        BMCSCreateFolder("system", &folder);
        CreateSystemReal("\xE4" "0", &zero);
        CreateSystemReal("\xE4" "1", &zero);
        InitialViewWin();
        auto* w = new ConicsGraphWindow(KitRect(0, 28, 319, 460), nullptr);
        KitThing::Presentation()->Add(w, 0);
        return w;
    }();
    const unsigned setup = data[0];
    breakTestsLeft = (static_cast<long>(setup >> 5) + 1) * 1000;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (bytes.find('\0') != std::string::npos) return 0;

    GraphDraw& engine = *window->drawEngine;
    SysGlobalSet(kSysBusyPhase, 1);
    SysGlobalSet(kSysBreakSeen, 0);
    int code = 0;
    if (setup & 0x10) {
        code = window->DropConics(QDString(bytes.c_str()));
        if (code != 0 && code != 1) std::abort();
    } else {
        BMCSDeleteVariable("system", kConicsRecordName);
        // Main memory keeps sizes in whole words: the text is padded with
        // blanks, so the record holds no zero byte at all.
        std::string record = bytes;
        record.resize((record.size() + 3) & ~size_t{3}, ' ');
        if (!record.empty() &&
            BMCSCreateVariable("system", kConicsRecordName, 5, static_cast<uint32_t>(record.size()), record.data()) != 0)
            std::abort();
        engine.conicsFirst = 1;
        code = ConicsDraw(engine, false, nullptr);
    }
    if (code == 0 && engine.count > 0) {
        const int r = ConicsSolve(engine, kModes[(setup & 15) % 11], nullptr, 0xF99B);
        if (r < 0 || r > 2) std::abort();
        if (r == 0) {
            const KitMessage right(31, window, nullptr, 609);
            ConicsSolve(engine, 0, &right, 0xF99B);
        }
    }
    window->CloseEvent(0, true, false, false);
    engine.DeleteAllGraph();
    SysGlobalSet(kSysBusyPhase, 0);
    SysGlobalSet(kSysBreakSeen, 0);
    do_free_all();
    return 0;
}
