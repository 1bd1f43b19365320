// What the graph benchmarks set up alike: a toolkit over a 320 by 528 frame
// buffer, the graph sheet's names and view window in main memory, y=
// functions stored and checked as the editor stores them, a graph window
// in the presentation, and a clock of the thread's own CPU time (other
// programs on the machine do not stretch it).
#pragma once

#include <ctime>
#include <cstring>

#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/launcher/RegistryGroupHandlers.h"
#include "benchmarks/support/BenchToolkit.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "numbers/obcd.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/L16Screen.h"
#include "toolkit/kit/KitSignal.h"

namespace benchgraph {

// The toolkit, made once for the program.
inline void StartToolkit() { benchkit::StartToolkit(); }

// The sheet's names and a zero view window with linear axes; the caller
// sets the window it wants (InitialViewWin) before drawing.
inline void PrepareGraphSheet() {
    const auto* system = reinterpret_cast<const unsigned char*>("system");
    for (const char* word : {"Sheet", "Sheet3D", "Graph2D", "ViewWindow", "Graph3D", "Sequence", "f1-f100"})
        Regist_GraphInitTokubetuCode(system, reinterpret_cast<const unsigned char*>(word));
    const obcd zero{};
    for (int i = 0; i < 11; ++i) CreateSystemReal(ViewWindowRealName(i), &zero);
    CreateSystemReal(ViewWindowAngleUnitName(), &zero);
    SetXLog(0);
    SetYLog(0);
    SetUndefined(0);
    SetGSETUP_FLAG(GSETUP_LEADING_CURSOR, 0);
}

// A checked y= function, as the editor stores it.
inline void StoreFunction(const char* name, const char* text) {
    _GRAPHTYPE flags;
    flags.type = 3123;
    flags.lineType = 0;
    flags.checked = 1;
    flags.color = 0x633F;
    unsigned char bytes[8];
    std::memcpy(bytes, &flags, 8);
    int position = 0;
    InterMediate_ConvertMacro2("system", name, text, InterMediate_GraphArg(name), bytes, &position);
}

// A graph window at the application's place, shown.
inline GraphWindow* OpenGraphWindow() {
    auto* window = new GraphWindow(KitRect(0, 28, 319, 467), nullptr, false);
    KitThing::Presentation()->Add(window, 0);
    KitThing::MessageQueue()->Flush();
    return window;
}

// A message handled by the window, then whatever it posted.
inline unsigned short Send(GraphWindow* window, const KitMessage& m) {
    const unsigned short answer = window->Message(m);
    KitThing::MessageQueue()->Flush();
    return answer;
}

inline unsigned short SendCommand(GraphWindow* window, unsigned short code) {
    return Send(window, KitMessage(SignalType(code), window, nullptr, code));
}

// Milliseconds of CPU time this thread has used.
inline double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

} // namespace benchgraph
