// The graph window's handling of commands: each command ends the
// interaction that runs, sets the window's mode, starts the engine
// operation it names and records the drawing command so that Cls can
// repeat it. Toolkit messages and keys are in GraphWindowMessages.cpp.
#include <optional>

#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/GraphWindowCommandCodes.h"
#include "apps/graph-app/GraphWindowMenu.h"
#include "apps/graph-app/GraphWindowQueries.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphTableHooks.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "core/storage/ClibFolders.h"
#include "numbers/obcd.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/kit/KitSignal.h"

using namespace graph_window_codes;

namespace {

// Zoom In narrows by 1/f, Zoom Out widens by f; a negative factor reverses.
obcd ZoomScale(const obcd& f, bool in) {
    // The sign is taken off first and decides just the direction; the size of the factor comes
    // from the magnitude.
    const bool negative = graphbcd::IsNegative(f);
    obcd magnitude = negative ? graphbcd::Sub(graphbcd::Num(0), f) : f;
    // A zero factor would divide by zero: it counts as the default 2.
    if (graphbcd::IsZero(magnitude))
        magnitude = graphbcd::Num(2);
    // Direction and sign cancel out: in with 2 gives 1/2, out with 2 gives 2, in with -2 gives 2,
    // and out with -2 gives 1/2.
    const bool divide = in != negative;
    return divide ? graphbcd::Div(graphbcd::Num(1), magnitude) : magnitude;
}

// Both ends belong to the range. A code of 0, used for "nothing traced", falls outside every range
// asked for here.
bool In(unsigned c, unsigned low, unsigned high) { return c >= low && c <= high; }

// The view window of the "Initialize" preset with the t range of the angle
// unit, stored.
void InitialRange(GraphDraw& g) {
    // The changes are made on a copy, so the engine's view window takes them in one step through
    // SetVWin. InitRangeSub comes after QuickZoom because it adjusts the preset's result.
    _ViewWindow w = g.viewWindow;
    QuickZoom(w, 3045);
    InitRangeSub(w);
    g.SetVWin(w);
}

} // namespace

// Without a screen the invalidation is skipped, but Draw still runs.
void GraphWindow::RedrawWindow() {
    if (KitScreen* screen = Screen())
        screen->Invalidate(clientRect);
    Draw();
}

// Unlike a bare CloseEvent call, this reports the error to the user and returns false. Callers
// then stop before they change the graph.
bool GraphWindow::CloseAndCheck() {
    const int e = CloseEvent(0, true, false, false);
    if (e != 0)
        ErrWin(e, 0);
    return e == 0;
}

// Clearing lastCommand keeps Cls from repeating a drawing that has just failed. The 1 is meant to
// be passed on as the command's answer.
unsigned short GraphWindow::Fail() {
    lastCommand = 0;
    drawEngine->ClearScreen();
    return 1;
}

// The command runs inside this call and its answer comes back at once, while PushCommand leaves it
// to the queue. The source and raw value of the given message go along, but the target is null and
// its pointer is not copied.
unsigned short GraphWindow::RunNow(unsigned short code, const KitMessage& like) {
    KitMessage sync(SignalType(code), nullptr, like.source, code);
    sync.raw = like.raw;
    return Message(sync);
}

// Without a message queue the command is dropped silently.
void GraphWindow::PushCommand(unsigned short code, KitThing* target) {
    if (KitMessageQueue* queue = MessageQueue()) {
        KitMessage m(SignalType(code), target, this, code);
        queue->Push(&m);
    }
}

// The answer is 0 in every case, so a command that failed must set its own answer instead. In
// PanWait and SliderMode the slider stays; a command that needs it gone there has to call
// SliderClose itself.
unsigned short GraphWindow::CommonEnding() {
    if (penMode != PanWait && penMode != SliderMode)
        SliderClose(true);
    return 0;
}

// The return value tells whether the code was taken here, and the result goes to answer. As answer
// starts at 0, a plain "return true" reports success.
bool GraphWindow::Command(unsigned short code, const KitMessage& m, unsigned short* answer) {
    GraphDraw& g = *drawEngine;
    *answer = 0;
    switch (code) {
    case kGraphEditor:
    case kTableRange:
        CloseEvent(0, true, false, false);
        ReplaceModuleWindow(static_cast<short>(code), nullptr, 1, false);
        *answer = CommonEnding();
        return true;
    case kNumberTable:
    case kSummaryTable:
        // CommonEnding would spare the slider in PanWait, the mode in which CloseEvent can leave
        // the window, so it is closed explicitly.
        SliderClose(true);
        CloseEvent(0, true, false, false);
        ReplaceModuleWindow(static_cast<short>(code), nullptr, 1, false);
        *answer = CommonEnding();
        return true;
    case kDynamicGraph:
        *answer = DynamicGraph();
        return true;
    case kClearAll:
        // Any other result than 1002 leaves the graphs, the view window and lastCommand untouched.
        if (ClearAll() == 1002) {
            CloseEvent(0, true, true, false);
            g.DeleteAllGraph();
            SetUndefined(0);
            SetXLog(0);
            SetYLog(0);
            // Both log bits are masked out of the style along with the two settings above, and the
            // other style bits survive.
            g.style = static_cast<uint16_t>(g.style & ~(kStyleXLog | kStyleYLog));
            InitialRange(g);
            g.ClearScreen();
            lastCommand = 0;
            UpdateMenu();
            g.loopColour = 0x633F;
        }
        *answer = CommonEnding();
        return true;
    case kDrawGraph: {
        // A point kept over a new layout shows only after this drawing.
        const std::optional<GraphSolveKept> kept = TakeKeptSolve();
        // This is asked before SliderClose, which would otherwise have closed the slider already.
        if (SliderReopens()) {
            *answer = DynamicGraph(true);
            return true;
        }
        SliderClose(true);
        g.loopColour = 0x633F;
        CloseEvent(0, true, true, false);
        // BusyMode is set after CloseEvent, which would take it for an interaction to end and
        // replace it. The exits below put a resting or solving mode in its place.
        penMode = BusyMode;
        // A Dynamic Graph left open would take over here; it comes with its
        // slider window.
        if (g.MCSGraphDraw() != 0) {
            Fail();
            g.DeleteCoordBox();
            penMode = PanWait;
            *answer = 1;
            return true;
        }
        // The command is recorded after the drawing succeeded, so Cls repeats a drawing that is
        // known to work.
        lastCommand = kDrawGraph;
        if (IsStatGraph()) {
            penMode = Idle;
            SliderClose(true);
        } else {
            penMode = PanWait;
            if (kept && kept->record.command == kTrace)
                ResumeTrace(kept->record);
            else if (kept && g.ReshowSolve(*kept))
                penMode = GSolveMode;
        }
        return true;
    }
    case kCls:
        if (GraphStatusBar* bar = Bar())
            bar->DefaultStatusBar();
        if (redrawForEditor) {
            // The flag is lowered before the work, so one change in the editor rebuilds the list
            // once. It is lowered even when the last drawing was another command and nothing is
            // rebuilt.
            redrawForEditor = 0;
            if (lastCommand == kDrawGraph) {
                CloseEvent(0, true, false, false);
                // The list is emptied and filled again from the editor's functions. If none is
                // left, the screen is cleared and the command ends, as there is nothing to draw.
                g.DeleteAllGraph();
                g.AddAllMCSGraphs();
                if (g.count == 0) {
                    lastCommand = 0;
                    g.ClearScreen();
                    *answer = CommonEnding();
                    return true;
                }
            }
        }
        // A sequence trace is not started over; its drawing is refreshed through kReDraw.
        if (lastCommand == kSequenceTrace) {
            *answer = RunNow(kReDraw, KitMessage());
            return true;
        }
        if (lastCommand != 0) {
            *answer = RunNow(lastCommand, KitMessage());
            return true;
        }
        // With nothing to repeat, a Cls aimed at this window redraws it, while one without that
        // target deletes the graphs and clears the screen.
        if (m.target == this) {
            *answer = RunNow(kReDraw, KitMessage());
            return true;
        }
        if (CloseAndCheck()) {
            g.DeleteAllGraph();
            g.ClearScreen();
        }
        *answer = CommonEnding();
        return true;
    case kReDraw: {
        // This and the trace copy below must be taken first: both depend on redrawForLayout, which
        // is cleared next, and on the record, which CloseEvent deletes.
        const bool keepSolve = redrawForLayout && SolveShownToKeep();
        // A trace starts again from its point once the new layers are drawn.
        std::optional<_COORD_> trace;
        if (redrawForLayout && TraceShownToKeep())
            trace = *g.coordRecord;
        redrawForLayout = 0;
        // A solve to be kept skips the close, because the close would delete its record. A trace
        // can be closed regardless, since its record has been copied.
        if ((closeAfterPanZoom && !keepSolve) || trace)
            CloseEvent(0, true, false, false);
        penMode = BusyMode;
        if (sidewaysPending) {
            // The drawing opened by the sideways request ends here.
            if (KitScreen* screen = Screen())
                screen->EndDraw();
            UpdateMenu();
            sidewaysPending = 0;
        }
        zoomInProgress = 1;
        const int r = g.GraphCls(1, 1, nullptr);
        // The flag is lowered before the result is looked at, so the failure path cannot leave it
        // raised.
        zoomInProgress = 0;
        if (r != 0) {
            if (keepSolve) {
                penMode = GSolveMode;
                CloseEvent(0, true, false, false);
            }
            lastCommand = 0;
            g.ClearScreen();
            penMode = RestingMode();
            *answer = screenResized && IsResizeableMode() ? 0 : 1;
            // The flag is cleared after the answer has used it: a redraw that fails after a resize
            // answers 0 in a resizeable mode, and 1 otherwise.
            screenResized = 0;
            return true;
        }
        penMode = RestingMode();
        if (trace) {
            ResumeTrace(*trace);
            *answer = CommonEnding();
            return true;
        }
        // The record is checked again because the redraw ran in between.
        if (keepSolve && g.coordRecord) {
            if (g.ReshowSolve(g.KeepSolve())) {
                penMode = GSolveMode;
            } else {
                // The resting mode may be Idle, and CloseEvent would then leave the record in
                // place. Setting GSolveMode first makes it do the full cleanup.
                penMode = GSolveMode;
                CloseEvent(0, true, false, false);
            }
            *answer = CommonEnding();
            return true;
        }
        if (sliderWindow && sliderShown) {
            // The slider stays in charge after the redraw, so the command ends without passing
            // through CommonEnding.
            penMode = SliderMode;
            return true;
        }
        *answer = CommonEnding();
        return true;
    }
    case kZoomIn:
    case kZoomOut: {
        const bool in = code == kZoomIn;
        // The close before a zoom depends on a separate flag for each direction. If it fails, the
        // error has been shown and the zoom is dropped with answer 0.
        if ((in ? closeBeforeZoomIn : closeBeforeZoomOut) && !CloseAndCheck())
            return true;
        obcd fx, fy;
        GetZoomFactors(fx, fy);
        zoomInProgress = 1;
        // The axes are scaled independently: factors 2 and 4 give 1/2 and 1/4 for Zoom In, 2 and 4
        // for Zoom Out.
        if (g.Zoom(ZoomScale(fx, in), ZoomScale(fy, in)) != 0) {
            lastCommand = 0;
            g.ClearScreen();
        }
        zoomInProgress = 0;
        *answer = CommonEnding();
        return true;
    }
    case kFactor:
        CloseEvent(1, true, false, false);
        GraphWindowDialogCommand(this, m, answer);
        *answer = CommonEnding();
        return true;
    case kDropGraph: {
        // The text travels with the command and is the handler's to free.
        char* text = static_cast<char*>(m.pointer);
        CloseEvent(0, true, false, false);
        if (ClibReDrawCheck(kModuleType)) {
            g.ClearIntersectionData();
            if (g.GraphCls(1, 1, nullptr) != 0) {
                lastCommand = 0;
                g.ClearScreen();
                // Every way out of this case has to free the text, this early one included.
                delete[] text;
                return true;
            }
        }
        if (text) {
            if (g.DrawDropGraph(QDString(text), 0x100, 0, g.loopColour) == 0)
                SetUndefined(0);
            else
                g.ClearScreen();
            g.SetLoopColor();
        }
        // A dropped graph is not a repeatable command, so Cls must not find an older drawing
        // recorded here.
        lastCommand = 0;
        delete[] text;
        *answer = CommonEnding();
        return true;
    }
    case kCloseOnly:
        CloseEvent(0, true, false, false);
        *answer = CommonEnding();
        return true;
    case kPan:
        SketchStart();
        if (closeAfterPanZoom) {
            // The redraw flag is set because no drawing follows; the graph has to be shown without
            // the overlay before panning starts.
            const int e = CloseEvent(1, true, false, false);
            if (e != 0) {
                ErrWin(e, 0);
                *answer = CommonEnding();
                return true;
            }
        }
        penMode = PanWait;
        return true;
    default:
        break;
    }

    if (In(code, kZoomAuto, kZoomInitialize) || In(code, kQuickFirst, kQuickLast) || code == kQuickDistribution) {
        // For 3041 to 3043 an error from the close stops the zoom; for the other presets the
        // close's result is ignored.
        if (In(code, kZoomSquare, kZoomInteger)) {
            if (!CloseAndCheck())
                return true;
        } else {
            CloseEvent(0, true, false, false);
        }
        zoomInProgress = 1;
        // The code itself selects the preset, and the single int argument picks this form of Zoom
        // over the two-factor one.
        if (g.Zoom(static_cast<int>(code)) != 0) {
            lastCommand = 0;
            g.ClearScreen();
        }
        zoomInProgress = 0;
        *answer = CommonEnding();
        return true;
    }
    if (code == kTableLink) {
        // The table beside moved its cursor: a linked trace follows it.
        const int traced = penMode == TraceMode && g.coordRecord ? g.coordRecord->command : 0;
        if (In(traced, kTraceTableLink, kSequenceTraceStep))
            OnKey(m);
        *answer = 0;
        return true;
    }
    if (In(code, kTrace, kSequenceTraceStep)) {
        ClearEditBox();
        CloseEvent(1, true, false, false);
        // The count is read after CloseEvent, because that may delete temporary items from a full
        // list.
        if (g.count == 0) {
            *answer = CommonEnding();
            return true;
        }
        penMode = TraceMode;
        if (g.Trace(code, -1, true, true) != 0) {
            CloseEvent(0, true, false, false);
        } else if (code != kTrace && mainFrame) {
            // The window that asked for the trace shows its side of it.
            if (QDModuleWindow* other = mainFrame->OtherWindow(this))
                if (KitMessageQueue* queue = MessageQueue()) {
                    // This is reached for 3009 to 3011; a plain trace (3008) tells no other
                    // window.
                    KitMessage home(31, other, this, 602);
                    queue->Push(&home);
                }
        }
        RedrawWindow();
        *answer = CommonEnding();
        return true;
    }
    if (IsGraphSolve(code)) {
        ClearEditBox();
        CloseEvent(0, true, false, false);
        penMode = SelectGraph;
        // A result of 5 means the graph is already chosen and the solve starts at once. With 0 the
        // window stays in SelectGraph, and OnKey calls GSolveStart when the choice is made. Other
        // results end the command.
        const int s = g.GraphSolve(static_cast<int>(code));
        if (s == 5)
            GSolveStart();
        else if (s != 0)
            CloseEvent(0, true, false, false);
        RedrawWindow();
        *answer = CommonEnding();
        return true;
    }
    if (In(code, kTangent, kInverse)) {
        SliderClose(true);
        ClearEditBox();
        CloseEvent(0, true, false, false);
        // The inverse waits for a graph to be chosen, while the tangent follows a point and so
        // shares the trace's key handling.
        penMode = code == kInverse ? SelectGraph : TraceMode;
        // Inverse with a single graph takes it at once.
        const int s = g.Sketch(static_cast<int>(code), true, true);
        // For a tangent, 5 has no special meaning and closes the interaction like any other
        // non-zero result.
        if (code == kInverse && s == 5)
            InverseChosen();
        else if (s != 0)
            CloseEvent(0, true, false, false);
        RedrawWindow();
        *answer = CommonEnding();
        return true;
    }
    if (IsSketchMode(code)) {
        *answer = SketchCommand(code);
        return true;
    }
    // ShadeCommand is asked only if ModifyCommand did not take the code.
    if (ModifyCommand(code, answer) || ShadeCommand(code, answer))
        return true;
    if (In(code, kTypedFigureFirst, kTypedFigureLast)) {
        TypedFigure(code, m);
        *answer = CommonEnding();
        return true;
    }
    if (StatSequenceCommand(code, m, answer))
        return true;
    if (code == kTablePlotConnected || code == kTablePlotDots) {
        // The points of the table shown beside the graph, joined or not.
        CloseEvent(0, true, false, false);
        if (drawEngine->TablePlot(code == kTablePlotConnected ? 1 : 0, GraphTableDerivativeShown()) != 0) {
            *answer = Fail();
            return true;
        }
        // The exact code is stored, so Cls brings back the same style: 3109 joined, 3110 as dots.
        lastCommand = code;
        *answer = CommonEnding();
        return true;
    }
    if (code == kConicsDraw || code == kConicsRedraw) {
        // Their drawing passes come with the conics work: the window only
        // ends what ran.
        CloseEvent(0, true, false, false);
        *answer = CommonEnding();
        return true;
    }
    return false;
}

// This clears what a new pen interaction would otherwise draw over. It neither changes penMode nor
// deletes the record; the caller has to do that.
void GraphWindow::SketchStart() {
    SliderClose(true);
    if (entryLine)
        entryLine->DataSet("");
    drawEngine->DeleteCoordBox();
    drawEngine->GraphPopAreaBitmap();
    ClearEditBox();
}
