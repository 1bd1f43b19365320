// The graph window's statistics and sequence drawing commands: statistics
// graphs from a set of descriptions carried by the command or prepared
// from the "STATSYS" settings, and sequence plots from the recursion
// table. Cls repeats them through lastCommand.
#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/GraphWindowCommandCodes.h"
#include "apps/graph-app/SequenceDrawDialog.h"
#include "apps/graph-app/StatGraphPreparation.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/StatGraphData.h"
#include "apps/graph/StatGraphHiddenLists.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/stat-engine/StatRecords.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitSignal.h"

using namespace graph_window_codes;

namespace {

constexpr unsigned short kGsStatDraw = 3091;
constexpr unsigned short kGsStatRedraw = 3092;
constexpr unsigned short kGsWithFunctions = 3093;
constexpr unsigned short kGsRetained = 3209;
constexpr unsigned short kGsAutoRedraw = 3207;

} // namespace

// Prepares a set from the settings and sends it to this same window as a draw message, so prepared
// and carried sets are drawn by the same branch of StatSequenceCommand.
unsigned short GraphWindow::StatDrawFromSettings(unsigned short code) {
    if (GraphStatusBar* bar = Bar())
        bar->DefaultStatusBar();
    CloseEvent(0, true, false, false);
    DeleteGraphHideSystemVar();
    StatGraphData** set = nullptr;
    if (!MakeDrawStatGraphData(&set, code == kGsAutoRedraw, nullptr, false)) {
        // Without a set there is nothing to draw, so the old graphs go before the failure is
        // reported.
        drawEngine->DeleteAllGraph();
        return Fail();
    }
    const unsigned short draw = StatMCSSystemDataFlags::IsSelectedGraphFunc() ? kGsWithFunctions : kGsStatDraw;
    KitMessage now(SignalType(draw), nullptr, this, draw);
    // The set travels with the message and is not freed here; the engine takes it over when it
    // draws.
    now.pointer = set;
    return Message(now);
}

// Returns false only for a code that is neither a statistics nor a sequence drawing, leaving it to
// the caller. A failed drawing still counts as handled and is reported through answer.
bool GraphWindow::StatSequenceCommand(unsigned short code, const KitMessage& m, unsigned short* answer) {
    GraphDraw& g = *drawEngine;
    *answer = 0;
    if (code == kGsStatDraw || code == kGsWithFunctions) {
        // When the setting reads 0, both axes lose their log scale before the engine draws.
        if (GetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO) == 0) {
            SetXLog(0);
            SetYLog(0);
        }
        CloseEvent(0, true, false, false);
        penMode = Idle;
        // The engine takes the set over, whatever it answers.
        if (g.StatDraw(m) != 0) {
            *answer = Fail();
            return true;
        }
        // The redraw code is kept instead of the one received, since the set now belongs to the
        // engine and a repeat has to prepare a fresh one.
        lastCommand = kGsStatRedraw;
        return true;
    }
    if (IsStatisticsDraw(code)) {
        // A set handed over with 3209 is the statistics graph window's to
        // keep; here it is only freed.
        if (code == kGsRetained) {
            auto** carried = static_cast<StatGraphData**>(m.pointer);
            DeleteDrawStatGraphData(&carried);
        }
        *answer = StatDrawFromSettings(code);
        return true;
    }
    if (!IsSequenceDraw(code))
        return false;
    CloseEvent(0, true, false, false);
    const int sigma = GetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY);
    // The condition covers the whole chain of ors. Sigma 0 with code 3111 starts at 1 and table 3
    // makes it 3; code 3184 starts at 2 and table 1 makes it 3 as well.
    int columns = sigma != 0 || code == 3184 || code == 3185 ? 2 : 1;
    const int table = Table();
    if (table == 1 || table == 2 || table == 4)
        columns += 1;
    else if (table == 3)
        columns += 2;
    int way = code == 3184 || code == 3185 ? 1 : 0;
    // Only 3111 and 3112 ask, and way is still 0 for them at this point; its value after the
    // dialog picks the command kept below.
    if (sigma == 1 && (code == 3111 || code == 3112)) {
        auto* dialog = new SequenceDrawDialog(way);
        const unsigned short pressed = dialog->ExecuteFlush(true, false);
        delete dialog;
        if (pressed != 1002) {
            // Cancel leaves an empty screen and nothing to repeat, yet the command counts as
            // handled.
            lastCommand = 0;
            g.ClearScreen();
            return true;
        }
    }
    // 3112, 3183 and 3185 give 0 here.
    const int join = code == 3111 || code == 3135 || code == 3184 || code == kSequenceTrace ? 1 : 0;
    penMode = PanWait;
    if (g.RecursionPlot(columns, way, join, code == kSequenceTrace ? 1 : 0) != 0) {
        *answer = Fail();
        return true;
    }
    // The asking commands are stored as their direct counterparts, so a repeat draws the same plot
    // without the dialog. For example, 3111 with way 1 becomes 3184, which sets way and join to 1
    // by itself.
    if (code == 3111)
        lastCommand = way ? 3184 : 3135;
    else if (code == 3112)
        lastCommand = way ? 3185 : 3183;
    else
        lastCommand = code;
    // Tracing is requested only after the plot succeeded, as a failure has already returned.
    if (code == kSequenceTrace)
        PushCommand(kTrace, this);
    return true;
}
