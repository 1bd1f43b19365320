/*
 * Draws statistical graphs for callers outside the graph window. Both draws build a set of ten
 * descriptions, open the window through ReplaceModuleWindow(3002) and pass the set in a message's
 * pointer. DrawStat() gets its set from the stored settings, while GraphHistogramFromList() fills
 * one from two lists. Until the message is sent the set belongs to the function, so an earlier
 * exit has to free it.
 */
#include "apps/graph-app/StatGraphDraw.h"

#include <cstring>
#include <vector>

#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph-app/StatGraphPreparation.h"
#include "apps/graph-app/StatGraphWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/StatGraphData.h"
#include "apps/stat-engine/StatRecords.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelListReals.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// Entry 0 is the previous regression and 1 to 9 are the StatGraphs. DeleteDrawStatGraphData()
// frees ten entries, so an array built here must have as many.
constexpr int kSdSets = 10;
constexpr unsigned short kSdStatDraw = 3091;
constexpr unsigned short kSdWithFunctions = 3093;
constexpr unsigned short kSdRetained = 3209;

// The numbers of a list of "system", exact ones at their decimal values;
// elements that are no real numbers are left out.
std::vector<obcd> SdSystemReals(const char* name) {
    std::vector<obcd> out;
    uint32_t size = 0, count = 0;
    unsigned char* data = nullptr;
    MCSDirEntry* entry = nullptr;
    if (!name || ClibGetListInfo("system", name, &size, &data, &entry, &count) != 0)
        return out;
    for (uint32_t i = 0; i < count; ++i) {
        obcd v{};
        // A skipped element leaves no gap, so the result can be shorter than count.
        if (KernelListReal(CalListRef{"system", name}, i, &v) == 0)
            out.push_back(v);
    }
    return out;
}

} // namespace

char* QD_StringDup(const char* text) {
    if (!text || !text[0])
        return nullptr;
    const size_t n = std::strlen(text) + 1;
    char* copy = new char[n];
    std::memcpy(copy, text, n);
    return copy;
}

void CopyStatData(StatGraphData** from, StatGraphData*** to) {
    if (!to)
        return;
    // A null from gives ten defaults, so no entry of the new array is null. The former *to is
    // overwritten, not freed.
    auto** set = new StatGraphData*[kSdSets];
    for (int i = 0; i < kSdSets; ++i)
        set[i] = from && from[i] ? new StatGraphData(*from[i]) : new StatGraphData;
    *to = set;
}

int DrawStat() {
    StatGraphData** set = nullptr;
    int error = 0;
    if (!MakeDrawStatGraphData(&set, true, &error, true))
        return error != 0 ? error : 134;
    ClibReDrawCheck(GraphWindow::kModuleType);
    auto* window = dynamic_cast<GraphWindow*>(ReplaceModuleWindow(3002, nullptr, 1, false));
    if (!window) {
        DeleteDrawStatGraphData(&set);
        return 135;
    }
    if (KitMessageQueue* queue = KitThing::MessageQueue())
        queue->Purge(window);
    window->CloseEvent(0, true, false, false);
    if (window->bitmapWindow)
        window->bitmapWindow->UpdateButton();
    // At 0 preparation fits the view window itself, so the redraw check is made only at 1.
    if (GetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO) == 1 && RedrawCheck(window)) {
        DeleteDrawStatGraphData(&set);
        return 135;
    }
    const unsigned short code = StatMCSSystemDataFlags::IsSelectedGraphFunc() ? kSdWithFunctions : kSdStatDraw;
    KitMessage m(SignalType(code), window, nullptr, code);
    m.pointer = set;
    return window->Message(m) != 0 ? 135 : 0;
}

int GraphHistogramFromList(const char* list, const char* frequencies) {
    StatMCSSystemData kept;
    // StatGraph1's stored record is switched on while the message is handled, then written back
    // from kept. If it cannot be read, neither write happens.
    const bool read = kept.ReadMCS(1) == 0;
    if (read) {
        StatMCSSystemData on = kept;
        on.draw = 1;
        on.SaveMCS(1);
    }
    auto** set = new StatGraphData*[kSdSets];
    for (int i = 0; i < kSdSets; ++i)
        set[i] = new StatGraphData;
    StatGraphData& bars = *set[1];
    bars.on = 1;
    bars.graphType = 4;
    bars.mark = 1;
    // MakeHideList() sets this field to step / 2, so 0.5 stands for bars one unit wide.
    bars.halfClassWidth = graphbcd::Text("0.5");
    bars.x = SdSystemReals(list);
    bars.y = SdSystemReals(frequencies);
    // Both lists are cut to the shorter one: 5 bars with 3 frequencies keep 3, and so do 3 bars
    // with 5.
    if (bars.y.size() < bars.x.size())
        bars.x.resize(bars.y.size());
    bars.y.resize(bars.x.size());
    auto* window = dynamic_cast<GraphWindow*>(ReplaceModuleWindow(3002, nullptr, 1, false));
    if (window) {
        KitMessage m(SignalType(kSdRetained), window, nullptr, kSdRetained);
        m.pointer = set;
        window->Message(m);
    } else {
        DeleteDrawStatGraphData(&set);
    }
    if (read)
        kept.SaveMCS(1);
    return 0;
}
