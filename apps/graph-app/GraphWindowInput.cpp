// Pen and key input of the graph window, by pen mode: panning by dragging,
// box zoom, the tap mark in the resting statistics graph, dragging the
// trace point, the figure modes' presses and releases, and the keys of
// trace, graph selection and the resting graph (which pan 12 pixels).
#include <cstdlib>

#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/SketchFigures.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphConicsHooks.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/ViewWindow.h"
#include "core/storage/ClibFolders.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/kit/KitSignal.h"

namespace gw_input {

constexpr unsigned short kMarkColour = 0xF99B;
constexpr int kPointStatusId = 2580;

// Pan preview: the press and the first moves of a pan draw nothing.
int gWaitPanDraw = 1;
// The counter is raised before it is compared, so with 5 the first four counted events are
// swallowed and the fifth is the first to draw.
int gWaitPanDrawCountMax = 5;
int gWaitPanDrawCount = 0;
// Despite the name, a non-zero value lets the pan preview draw. A press in PanWait sets it.
int skip_draw = 0;


using W = GraphWindow;

// A press in one of these modes advances with ++penMode, so in the enumeration each must be
// followed directly by the mode its press leads to.
bool WaitMode(int m) {
    return m == W::LineWait || m == W::LineWait2 || m == W::PlotWait || m == W::TextWait ||
           m == W::CircleWait || m == W::CircleWait2 || m == W::VerticalWait ||
           m == W::HorizontalWait || m == W::DistanceWait || m == W::DistanceWait2;
}

// Modes whose figure is completed by the release.
bool CompletingMode(int m) {
    // LineStart and CircleCentre are missing on purpose: their release fixes the first point and
    // leads to a second wait mode instead of finishing the figure.
    return m == W::LineDrag || m == W::PlotDown || m == W::TextDown || m == W::CircleDrag ||
           m == W::VerticalDrag || m == W::HorizontalDrag || m == W::DistanceStart ||
           m == W::DistanceEnd;
}

// Modes that show the figure under way while the pen moves.
bool PreviewMode(int m) {
    // These are the completing modes plus LineStart and CircleCentre, where the first point is
    // still being placed.
    return m == W::LineStart || m == W::LineDrag || m == W::PlotDown || m == W::TextDown ||
           m == W::CircleCentre || m == W::CircleDrag || m == W::VerticalDrag ||
           m == W::HorizontalDrag || m == W::DistanceStart || m == W::DistanceEnd;
}

// In these modes OnKey acts on key 13, which shows the figure's values, and on 27, which cancels;
// other keys are swallowed.
bool StepMode(int m) {
    return m == W::LineStep || m == W::CircleStep || m == W::VerticalStep ||
           m == W::HorizontalStep;
}

// The value dialog each waiting figure mode opens for a typed key.
unsigned short TypedFigureCommand(int m) {
    // Modes that already have their first point, such as LineWait2, have no dialog. Neither has
    // TextWait; 0 lets the key go on to the later tests in OnKey.
    switch (m) {
    case W::LineWait: return 3030;
    case W::PlotWait: return 3029;
    case W::CircleWait: return 3031;
    case W::VerticalWait: return 3032;
    case W::HorizontalWait: return 3033;
    case W::DistanceWait: return 3034;
    default: return 0;
    }
}

KitPoint PenOf(const KitMessage& m) { return m.point; }

} // namespace gw_input
using namespace gw_input;

// The cells are null until the constructor of hookTableFill runs during static initialisation.
GraphWindow::PenHook GraphWindow::hookTable[GraphWindow::kHookModes][GraphWindow::kHookTypes] = {};

namespace gw_input {

// Fills the hook table once: StateNop everywhere, the pan and pinch
// handlers in their cells.
struct HookTableFill {
    HookTableFill() {
        for (auto& row : GraphWindow::hookTable)
            for (auto& cell : row)
                cell = &GraphWindow::StateNop;
        // These cells must be set after the loop, which would overwrite them. Since the loop has
        // filled the rest, a lookup never meets a null handler.
        auto& t = GraphWindow::hookTable;
        t[W::PanWait][W::PointMove] = &W::PanWait_PointMove;
        t[W::PanWait][W::LbtnDown] = &W::PanWait_LbtnDown;
        t[W::PanWait][W::RbtnDown] = &W::PanWait_RbtnDown;
        t[W::PanMove][W::PointMove] = &W::PanMove_PointMove;
        t[W::PanMove][W::LbtnDown] = &W::PanMove_LbtnDown;
        t[W::PanMove][W::RbtnDown] = &W::PanMove_RbtnDown;
        t[W::Pinch][W::PointMove] = &W::Pinch_PointMove;
        t[W::Pinch][W::RbtnDown] = &W::Pinch_RbtnDown;
        t[W::Pinch][W::RbtnUp] = &W::Pinch_RbtnUp;
        t[W::Pinch][W::PointMove2] = &W::Pinch_PointMove2;
    }
};
// The object is there for its constructor alone.
const HookTableFill hookTableFill;

} // namespace gw_input
using namespace gw_input;

// One axis is enough, and the limit is exclusive: from (100,50) to (109,41) both distances are 9
// and it is still a tap; one pixel more on either axis makes it a pan.
bool GraphWindow::IsDoPanMove() const {
    return std::abs(penStart.x - penCurrent.x) > 9 || std::abs(penStart.y - penCurrent.y) > 9;
}

// The mark is three horizontal strokes, centred one pixel above the point. For (50,50) the short
// ones run from x 49 to 51 at y 46 and 52, the long one from 46 to 54 at y 49.
void GraphWindow::DrawCross(KitPoint p) {
    KitScreen* screen = Screen();
    if (!screen || !bitmapWindow)
        return;
    const KitColor mark(kMarkColour, 0xFFFF, 0);
    screen->Line(bitmapWindow, static_cast<short>(p.x - 1), static_cast<short>(p.y - 4), static_cast<short>(p.x + 1),
                 static_cast<short>(p.y - 4), mark, 3, 0);
    screen->Line(bitmapWindow, static_cast<short>(p.x - 4), static_cast<short>(p.y - 1), static_cast<short>(p.x + 4),
                 static_cast<short>(p.y - 1), mark, 3, 0);
    screen->Line(bitmapWindow, static_cast<short>(p.x - 1), static_cast<short>(p.y + 2), static_cast<short>(p.x + 1),
                 static_cast<short>(p.y + 2), mark, 3, 0);
}

// Just the horizontal distance counts, so the point can be grabbed at any height. A pen at x 104
// gives 100, if that lies within the client range: a trace column of 108 is 8 away and is grabbed,
// 111 is 11 away and is not. The offset is stored even when the grab is refused.
bool GraphWindow::CheckPenDragPoint(const KitPoint& p, int column, int) {
    if (penMode != TraceMode)
        return false;
    const GraphDraw& g = *drawEngine;
    int c = p.x - 4;
    c = c < g.clientLeft ? g.clientLeft : (c < g.clientRight ? c : g.clientRight);
    traceDragOffset = column - c;
    return traceDragOffset >= -10 && traceDragOffset <= 10;
}

unsigned short GraphWindow::OnMouse(const KitMessage& m) {
    // The window's existence is enough here, whereas OnKey also wants the slider shown or key 44.
    if (sliderWindow)
        penMode = SliderMode;
    // An event that arrives in PanWait resets the counter, so the next pan again holds back its
    // first events.
    if (gWaitPanDraw && penMode == PanWait)
        gWaitPanDrawCount = 0;
    // Type 10 is the press and 9 the move; 11 and 19 share the release path below. The base class
    // gets everything else.
    if (m.type != 9 && m.type != 10 && m.type != 11 && m.type != 19)
        return QDModuleWindow::Message(m);
    const KitPoint pen = PenOf(m);
    KitScreen* screen = Screen();
    GraphDraw& g = *drawEngine;

    auto statusStep = [&]() {
        GraphStatusBar* bar = Bar();
        if (bar)
            bar->UpdateStatus(KitPoint(pen.x, static_cast<short>(pen.y - 1)), this);
        // The tap mark needs the resting mode, the point status bar and a zero redraw check.
        // tapMarkShown records that it is on screen, so that the release can paint it over.
        if (penMode == Idle && bar && bar->id == kPointStatusId && ClibReDrawCheck(kModuleType) == 0 &&
            screen && bitmapWindow) {
            screen->BeginDraw(bitmapWindow);
            screen->Invalidate(bitmapWindow->clientRect);
            KitColor mark(kMarkColour, 0xFFFF, 0);
            // Radii 11 and 12 form the outer ring, and 1 to 3 the dot in the middle.
            for (short r : {11, 12, 1, 2, 3})
                screen->Circle(bitmapWindow, pen.x, pen.y, r, mark, 1, 0);
            tapMarkShown = 1;
            screen->EndDraw();
        } else {
            tapMarkShown = 0;
        }
        return QDModuleWindow::Message(m);
    };

    if (m.type == 10 || m.type == 9) {
        if (m.type == 10) {
            if (penMode == Idle) {
                if (GraphStatusBar* bar = Bar())
                    bar->PointStatusBar();
            } else if (penMode == PanWait || penMode == BoxWait) {
                if (penMode == PanWait)
                    skip_draw = 1;
                // Start and current point begin equal, so without further movement IsDoPanMove
                // sees a distance of 0.
                penStart = penCurrent = pen;
                // This relies on the order of the enumeration, with PanMove right after PanWait
                // and BoxDrag right after BoxWait.
                ++penMode;
                panEvents = 0;
                if (GraphStatusBar* bar = Bar())
                    bar->PointStatusBar();
            } else if (WaitMode(penMode)) {
                ++penMode;
                if (GraphStatusBar* bar = Bar())
                    bar->PointStatusBar();
            } else if (penMode == TraceMode && traceDragAllowed) {
                // The drag starts inactive and is allowed if the press lies near the traced
                // column. The pen's x is first made relative to the left edge of the bitmap
                // window, where the column is counted.
                traceDragActive = 0;
                if (g.coordRecord)
                    traceDragActive = CheckPenDragPoint(
                        KitPoint(static_cast<short>(pen.x - (bitmapWindow ? bitmapWindow->fullRect.left : 0)), pen.y),
                        g.coordRecord->column, 0);
            }
        }
        if (gWaitPanDraw) {
            if (penMode == PanWait) {
                // A press has already left PanWait above, so this is a move that came without one;
                // the pan starts from its position.
                penStart = penCurrent = pen;
                penMode = PanMove;
                panEvents = 0;
            } else if (penMode == PanMove) {
                ++panEvents;
                if (++gWaitPanDrawCount < gWaitPanDrawCountMax)
                    return QDModuleWindow::Message(m);
            }
        }
        if (penMode > 35)
            return QDModuleWindow::Message(m);
        if (penMode == BoxDrag && screen && bitmapWindow) {
            screen->BeginDraw(bitmapWindow);
            // The bitmap is painted again first, which wipes the box of the previous move.
            screen->Invalidate(bitmapWindow->fullRect);
            bitmapWindow->Draw();
            // The corners are sorted so that the box can be dragged in any direction: from (80,60)
            // to (20,90) it becomes left 20, top 60, right 80, bottom 90.
            const KitRect box(std::min(penStart.x, pen.x), std::min(penStart.y, pen.y), std::max(penStart.x, pen.x),
                              std::max(penStart.y, pen.y));
            screen->Rectangle(bitmapWindow, box, KitColor(kMarkColour, 0xFFFF, 0), 3, 0, 0);
            screen->EndDraw();
            return statusStep();
        }
        if (PreviewMode(penMode)) {
            SketchPreview(pen);
            return statusStep();
        }
        if (penMode == Idle)
            return statusStep();
        if (penMode == PanMove) {
            if (!skip_draw)
                return 0;
            if (screen && bitmapWindow) {
                screen->BeginDraw(bitmapWindow);
                // The point is stored with the preview, and on release IsDoPanMove compares this
                // stored point with the start.
                penCurrent = pen;
                g.GraphDispPanCursor(pen);
                screen->Invalidate(bitmapWindow->fullRect);
                bitmapWindow->Draw();
                screen->EndDraw();
            }
            return statusStep();
        }
        return QDModuleWindow::Message(m);
    }

    // Release, or the pointer left the window.
    if (tapMarkShown && screen && bitmapWindow) {
        screen->BeginDraw(bitmapWindow);
        // Painting the bitmap again removes the circles of the tap mark.
        screen->Invalidate(bitmapWindow->clientRect);
        bitmapWindow->Draw();
        screen->EndDraw();
    }
    tapMarkShown = 0;
    if (!bitmapWindow)
        return QDModuleWindow::Message(m);
    KitRect hit = bitmapWindow->fullRect;
    if (penMode != Idle)
        hit = KitRect(static_cast<short>(hit.left + 2), static_cast<short>(hit.top + 1),
                      static_cast<short>(hit.right - 1), hit.bottom);
    // A release outside the area goes to the base class with penMode unchanged, so a pan, box or
    // figure under way remains open.
    if (pen.x < hit.left || pen.x > hit.right || pen.y < hit.top || pen.y > hit.bottom)
        return QDModuleWindow::Message(m);
    if (penMode == Idle) {
        if (GraphStatusBar* bar = Bar())
            bar->DefaultStatusBar();
    } else if (penMode == PanMove) {
        g.GraphPopPanCursor();
        // The release point is not stored yet, so the test uses the last stored position. A pan
        // that ended before its first preview therefore counts as a tap.
        if (!IsDoPanMove()) {
            // A tap: nothing moves.
            if (entryLine)
                entryLine->DataSet("");
            // PanWait is not Idle, so the CloseEvent that may follow does its full cleanup.
            penMode = PanWait;
            if (closeAfterPanZoom && windowKind != 3002)
                CloseEvent(1, true, false, false);
        } else {
            if (screen)
                screen->BeginDraw(bitmapWindow);
            penMode = Idle;
            penCurrent = pen;
            zoomInProgress = 1;
            _ViewWindow kept{};
            // The view window is saved so that a pan that fails can be undone completely.
            LoadVWin(kept);
            // The graph follows the pen, so x is start minus pen, and y is reversed because screen
            // rows grow downwards. From (100,100) to (130,80) the call is Pan(-30, -20).
            const int e = g.Pan(static_cast<int16_t>(penStart.x - pen.x), static_cast<int16_t>(pen.y - penStart.y), 1);
            if (e != 0) {
                lastCommand = 0;
                StoreVWin(kept);
                g.ClearScreen();
                // Drawing is closed while the error window is up and opened again afterwards, so
                // that the EndDraw at the end of this branch still has its partner.
                if (screen)
                    screen->EndDraw();
                ErrWin(e, 0);
                if (screen)
                    screen->BeginDraw(bitmapWindow);
            }
            zoomInProgress = 0;
            g.DeleteCoordBox();
            // The mode is still Idle from above, so this close takes the short path; PanWait is
            // restored after it.
            if (closeAfterPanZoom && windowKind != 3002)
                CloseEvent(0, true, false, false);
            if (GraphStatusBar* bar = Bar())
                bar->DefaultStatusBar();
            if (screen)
                screen->EndDraw();
            if (windowKind == 3002 || !IsStatGraph())
                penMode = PanWait;
        }
        penStart = penCurrent = pen;
    } else if (penMode == BoxDrag) {
        // The corners are made relative to the client area but keep their drag order: with the
        // client area at (0,10), a drag from (80,60) to (20,90) passes 80, 50, 20, 80.
        KitRect box(static_cast<short>(penStart.x - clientRect.left), static_cast<short>(penStart.y - clientRect.top),
                    static_cast<short>(pen.x - clientRect.left), static_cast<short>(pen.y - clientRect.top));
        zoomInProgress = 1;
        if (g.BoxZoom(box) != 0) {
            lastCommand = 0;
            g.ClearScreen();
        }
        zoomInProgress = 0;
        if (closeAfterPanZoom)
            CloseEvent(0, true, false, false);
        if (GraphStatusBar* bar = Bar())
            bar->DefaultStatusBar();
    } else if (penMode == TraceMode && traceDragAllowed && traceDragActive) {
        // Trace gets a copy with the data replaced, while the base class below still receives the
        // message as it came.
        KitMessage drag = m;
        drag.data = 609;
        g.Trace(drag, true);
        traceDragActive = 0;
    } else if (penMode == LineStart || penMode == CircleCentre) {
        // The first point is fixed here, and the next press moves on from the second wait mode.
        penStart = pen;
        penMode = penMode == LineStart ? LineWait2 : CircleWait2;
    } else if (CompletingMode(penMode)) {
        CompleteFigure(pen);
    }
    return QDModuleWindow::Message(m);
}

unsigned short GraphWindow::PassKeyOn(const KitMessage& m) {
    // The frame hands a key that it does not take to its active window,
    // this one, which has handled it already: that second delivery only
    // goes on up (GraphWindow::Message).
    const unsigned char kept = keyPassedOn;
    // The old value is saved and put back instead of cleared, so a nested call does not end the
    // state of the outer one.
    keyPassedOn = 1;
    const unsigned short answer = QDModuleWindow::Message(m);
    keyPassedOn = kept;
    return answer;
}

unsigned short GraphWindow::OnKey(const KitMessage& m) {
    const short key = static_cast<short>(m.data);
    GraphDraw& g = *drawEngine;
    // Key 44 brings in the slider even while it is hidden. This comes before the modify test, so a
    // visible slider gets the key first.
    if (sliderWindow && (sliderShown || key == 44))
        penMode = SliderMode;
    if (penMode == ModifyMode || penMode == Modify2Mode)
        return ModifyKey(m);
    if (penMode == SliderMode && sliderWindow)
        return SliderKey(m);
    // For four trace commands the temporary vertical line is drawn again at the column worked out
    // from the record's x. If the conversion fails the line is left out, but the window is still
    // redrawn.
    auto redraw = [this, &g]() {
        if (penMode == TraceMode && g.coordRecord) {
            const int c = g.coordRecord->command;
            if (c == 3070 || c == 3071 || c == 3075 || c == 3076) {
                int column = 0;
                if (g.Xotoi(column, g.coordRecord->x) == 0)
                    g.DrawTempVerticalLine(column);
            }
        }
        RedrawWindow();
    };
    switch (penMode) {
    case TraceMode: {
        traceDragActive = 0;
        // A result of 2 ends the trace, 3 ends it and clears the screen, and 5 means that an
        // integral has its bounds. Anything else leaves the trace running.
        const int t = g.Trace(m, true);
        if (t == 2) {
            CloseEvent(0, true, false, false);
        } else if (t == 3) {
            lastCommand = 0;
            g.ClearScreen();
            CloseEvent(0, true, false, false);
        } else if (t == 5) {
            // The integral shows its bounds where the step's name
            // ("Upper") stood: the name goes with the trace.
            RemoveNamePrompts();
            // This repeats a part of CloseEvent by hand, because the full close with its clearing
            // would also remove the result. The command is read before the record is deleted, and
            // just 3213 and 3216 are remembered.
            penMode = Idle;
            if (g.coordRecord) {
                const int c = g.coordRecord->command;
                g.integralCommand = c == 3213 || c == 3216 ? c : 0;
                delete g.coordRecord;
                g.coordRecord = nullptr;
            }
            if (!IsStatGraph())
                penMode = PanWait;
        }
        // A step redraws only what moved; an ended trace or a bound step
        // redraws the window.
        const int code = g.coordRecord ? g.coordRecord->command : 0;
        // The tangent preview moves with the point over the whole area.
        if (t != 0 || penMode != TraceMode || code == 3070 || code == 3071 || code == 3075 || code == 3076 ||
            code == 3022 || code == 3023)
            redraw();
        return 0;
    }
    case SelectGraph: {
        if (g.coordRecord && g.coordRecord->command == 3024 && g.coordRecord->stepFlag &&
            g.coordRecord->position == -1) {
            // The inverse is drawn; EXE shows its equation and ends.
            if (key == 13) {
                // InverseChosen made the first call and left stepFlag set; this second one goes on
                // from there. The close follows because it deletes the record.
                g.InverseDraw();
                CloseEvent(0, true, false, false);
            } else if (key == 27) {
                ClearEditBox();
                CloseEvent(1, true, false, false);
            }
            redraw();
            return 0;
        }
        // A result of 5 means a graph was chosen and 2 that the choice was cancelled; otherwise
        // the mode goes on waiting.
        const int s = g.ShikiSellect(m);
        if (s == 5) {
            GSolveStart();
        } else if (s == 2) {
            cancelled = 1;
            CloseEvent(0, true, false, false);
        }
        redraw();
        return 0;
    }
    case GSolveMode:
        GSolveKey(m);
        redraw();
        return 0;
    case ConicsSolveMode:
        if (GraphConicsSolve(g, 0, &m, GraphDraw::GetSketchColor()) == 2)
            CloseEvent(0, true, false, false);
        return 0;
    default: break;
    }
    if (TypedFigureCommand(penMode) != 0 && IsDrawableKey(key)) {
        if (KitMessageQueue* queue = MessageQueue()) {
            // The dialog is opened through the queue, and the typed key travels in raw. Without a
            // queue the key is dropped, though it still counts as handled.
            const unsigned short d = TypedFigureCommand(penMode);
            KitMessage typed(SignalType(d, 8), this, nullptr, d);
            typed.raw = static_cast<uint16_t>(key);
            queue->Push(&typed);
        }
        return 0;
    }
    if (StepMode(penMode)) {
        if (key == 13 && g.coordRecord) {
            // The record holds world values (position code set) or pixels.
            _COORD_& rec = *g.coordRecord;
            // The second point is held in deriv2 and deriv3. Copies are used, so the conversion
            // from pixels leaves the record as it was.
            obcd x = rec.x, y = rec.y, x2 = rec.deriv2, y2 = rec.deriv3;
            if (rec.position == 0) {
                g.Xitoo(x, rec.column);
                g.Yitoo(y, rec.row);
                g.Xitoo(x2, rec.column2);
                g.Yitoo(y2, rec.row2);
            }
            // The radius is taken as it stands, even when the points had to be converted.
            obcd r = rec.r;
            switch (penMode) {
            case LineStep: DispLine(x, y, x2, y2, this); break;
            case CircleStep: DispCircle(x, y, r, this); break;
            case VerticalStep: DispVertical(x, this); break;
            case HorizontalStep: DispHorizontal(y, this); break;
            default: break;
            }
            // This must come last, because it deletes the record that rec refers to.
            CloseEvent(1, true, false, false);
        } else if (key == 27) {
            ClearEditBox();
            CloseEvent(1, true, false, false);
        }
        return 0;
    }
    if (key == 27 && (WaitMode(penMode) || penMode == Idle || penMode == PanWait)) {
        ClearEditBox();
        CloseEvent(1, true, false, false);
        return 0;
    }
    // Panning by key needs the Idle mode; in PanWait the same keys are passed on.
    if (penMode != Idle || key < 606 || key > 609)
        return PassKeyOn(m);
    // The arrow keys move the graph 12 pixels.
    const int e = CloseEvent(0, true, false, false);
    if (e != 0) {
        ErrWin(e, 0);
        return 0;
    }
    penMode = BusyMode;
    _ViewWindow kept{};
    LoadVWin(kept);
    // The row is the key minus 606: 606 gives (0,12), 607 (0,-12), 608 (-12,0) and 609 (12,0). The
    // range test above keeps the index within 0 to 3.
    static const short kSteps[4][2] = {{0, 12}, {0, -12}, {-12, 0}, {12, 0}};
    zoomInProgress = 1;
    const int r = g.Pan(kSteps[key - 606][0], kSteps[key - 606][1], 1);
    zoomInProgress = 0;
    penMode = Idle;
    if (r != 0) {
        ErrWin(r, 0);
        // The saved view window is put back, and with lastCommand at 0 Cls does not repeat the
        // drawing that failed.
        StoreVWin(kept);
        lastCommand = 0;
        g.ClearScreen();
    }
    if (!IsStatGraph())
        penMode = PanWait;
    return 0;
}
