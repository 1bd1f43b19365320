#include "apps/program/GraphComCallOnly.h"

#include "apps/graph-app/ConicsRecord.h"
#include "apps/graph-app/GraphConics.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ModuleWindowHooks.h"
#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphSystemNames.h"
#include "apps/program/SentenceArgs.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr int kRedrawFailed = 135;

// Sends window the command h and waits for its answer: non-zero is 135.
int SendCommand(KitThing* window, unsigned short h) {
    KitMessage m(SignalType(h), window, nullptr, h);
    return window->Message(m) != 0 ? kRedrawFailed : 0;
}

// Puts the window of module type into the main frame, its pending
// messages dropped; null without a frame.
KitThing* PutWindow(short type) {
    KitThing* w = ReplaceModuleWindow(type, nullptr, 1, false);
    if (w && gKit.messageQueue)
        gKit.messageQueue->Purge(w);
    return w;
}

// A table shown afresh: its stored table deleted first, then the window
// of type asked for command h.
int ShowTable(const char* variable, short type, unsigned short h) {
    BMCSDeleteVariable("system", variable);
    KitThing* w = PutWindow(type);
    return w ? SendCommand(w, h) : kRedrawFailed;
}

// Opens the graph window of module type (204, or 3000 for sequences) for
// a program's plot: its pointer mode ended, its buttons refreshed, brought
// up to the present settings. Null when that failed.
GraphWindow* OpenGraph(short type) {
    auto* g = dynamic_cast<GraphWindow*>(PutWindow(type));
    if (!g || !g->drawEngine)
        return nullptr;
    g->CloseEvent(0, true, false, false);
    if (g->bitmapWindow)
        g->bitmapWindow->UpdateButton();
    return RedrawCheck(g) ? nullptr : g;
}

// A table built off screen for its values only: the window that command h
// wants (3102 the number table, 3104 the recursion table) is made, asked
// for h and destroyed. 135 when there is no frame or it failed. The tables
// are an application beside this one, so the window comes through the
// launcher-filled module window table.
int BuildOffScreen(unsigned short h) {
    const short code = static_cast<short>(h);
    QDMainFrame* frame = QDWindow::GetMainFrame();
    auto build = moduleWindowHooks().Build;
    if (!frame || !build)
        return kRedrawFailed;
    int type = 0, kind = 0;
    ReplaceModuleWindowWants(code, &type, &kind);
    QDModuleWindow* table = build(code, type, kind, QDMainFrame::FullAppRectangle(), frame, false);
    if (!table)
        return kRedrawFailed;
    const int e = SendCommand(table, h);
    delete table;
    return e;
}

// DrawFTGCon and DrawFTGPlot: the number table's points on the graph.
int DrawTablePlot(bool connected) {
    if (BuildOffScreen(3102))
        return kRedrawFailed;
    GraphWindow* g = OpenGraph(204);
    if (!g)
        return kRedrawFailed;
    // The window's Cls and the table's changes act on it as on a table plot.
    g->lastCommand = connected ? 3109 : 3110;
    if (g->drawEngine->TablePlot(connected ? 1 : 0, false) != 0) {
        g->lastCommand = 0;
        g->drawEngine->ClearScreen();
        return kRedrawFailed;
    }
    return 0;
}

// DrawSeqCon, DrawSeqPlt and, with the sums (explicit), DrawSeqEtrCon and
// DrawSeqEtrPlt: the terms of the selected sequences on the graph.
int DrawSequencePlot(bool connected, bool sums) {
    const int savedSigma = GetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY);
    if (sums)
        SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, 1);
    int e = BuildOffScreen(3104);
    GraphWindow* g = e ? nullptr : OpenGraph(3000);
    if (!g) {
        e = kRedrawFailed;
    } else {
        const int columns = GetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY) ? 2 : 1;
        g->lastCommand = sums ? (connected ? 3184 : 3185) : (connected ? 3135 : 3183);
        if (g->drawEngine->RecursionPlot(sums ? 2 : columns, sums ? 1 : 0, connected ? 1 : 0, 0) != 0) {
            g->lastCommand = 0;
            g->drawEngine->ClearScreen();
            e = kRedrawFailed;
        }
    }
    if (sums)
        SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, savedSigma);
    return e ? kRedrawFailed : 0;
}

// DrawConics: the conics application's equation, kept in its own record,
// drawn in place of every item of the conics graph window.
int DrawStoredConic() {
    GraphWindow* g = OpenGraph(3001);
    if (!g)
        return kRedrawFailed;
    QDString stored;
    if (!ConicsRecordRead(stored))
        return 49;
    QDString equation;
    if (ConicsEquationText(stored, equation) != 0)
        return 2;
    GraphDraw& d = *g->drawEngine;
    d.DeleteAllGraph();
    g->lastCommand = 0;
    // A conic that does not classify has shown its error already.
    if (AddConicsGraph(equation, &d) != 0)
        return kRedrawFailed;
    if (d.GraphCls(1, 1, nullptr) != 0)
        return kRedrawFailed;
    // As after the conics editor's drawing: the window draws the record
    // again when it redraws, and its G-Solve entries follow the conic.
    g->lastCommand = 3098;
    g->UpdateMenu();
    return 0;
}

} // namespace

int GraphCom_CallOnly(void* holder, unsigned short code) {
    Com_DAMMY(holder);
    switch (code) {
    case 0xE82E: return ShowTable(graphnames::kTableMatrix, 205, 3102);
    case 0xE82F: return ShowTable(graphnames::kSequenceMatrix, 3003, 3104);
    case 0xE865: return ShowTable(graphnames::kSequenceMatrix, 3003, 3105);
    case 0xE8CC: return ShowTable(graphnames::kSequenceMatrix, 3003, 3106);
    case 0xE8D7: return ShowTable(graphnames::kSequenceMatrix, 3003, 3107);
    case 0xE8E3: return ShowTable(graphnames::kSequenceMatrix, 3003, 3108);
    case 0xE830: return ShowTable("summary", 218, 3103);
    case 0xE833: return DrawTablePlot(true);
    case 0xE834: return DrawTablePlot(false);
    case 0xE836: return DrawSequencePlot(true, false);
    case 0xE837: return DrawSequencePlot(false, false);
    case 0xE838: return DrawSequencePlot(true, true);
    case 0xE839: return DrawSequencePlot(false, true);
    case 0xE918: return DrawStoredConic();
    default: return 104;
    }
}

int Com_DispFTable(void* h) { return GraphCom_CallOnly(h, 0xE82E); }
int Com_DispSeqTbl(void* h) { return GraphCom_CallOnly(h, 0xE82F); }
int Com_DispDfrTbl(void* h) { return GraphCom_CallOnly(h, 0xE865); }
int Com_DispQutTbl(void* h) { return GraphCom_CallOnly(h, 0xE8CC); }
int Com_DispDQTbl(void* h) { return GraphCom_CallOnly(h, 0xE8D7); }
int Com_DispFibTbl(void* h) { return GraphCom_CallOnly(h, 0xE8E3); }
int Com_DispSmryTbl(void* h) { return GraphCom_CallOnly(h, 0xE830); }
int Com_DrawFTGCon(void* h) { return GraphCom_CallOnly(h, 0xE833); }
int Com_DrawFTGPlot(void* h) { return GraphCom_CallOnly(h, 0xE834); }
int Com_DrawSeqCon(void* h) { return GraphCom_CallOnly(h, 0xE836); }
int Com_DrawSeqPlt(void* h) { return GraphCom_CallOnly(h, 0xE837); }
int Com_DrawSeqEtrCon(void* h) { return GraphCom_CallOnly(h, 0xE838); }
int Com_DrawSeqEtrPlt(void* h) { return GraphCom_CallOnly(h, 0xE839); }
int Com_DrawConics(void* h) { return GraphCom_CallOnly(h, 0xE918); }

// The 3D graph is not drawn from programs.
int Com_Draw3D(void*) { return 2; }
int Com_SelOn3D(void*) { return 2; }
int Com_ClearSheet3D(void*) { return 2; }
int Com_SheetName3D(void*) { return 2; }
int Com_SheetActive3D(void*) { return 2; }
int Com_Viewwindow3D(void*) { return 2; }
