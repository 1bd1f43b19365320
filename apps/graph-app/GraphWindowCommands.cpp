// The graph window's handling of commands, keys and toolkit messages: each
// command sets the window's mode, starts the engine operation it names and
// records the drawing command so that Cls can repeat it.
#include "apps/graph-app/GraphFunctionChanged.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/GraphWindowMenu.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphDraw.h"
#include "numbers/obcd.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitMessageQueue.h"

namespace {

constexpr unsigned short kKeyMessage = 31;
constexpr unsigned short kDrawGraph = 3097;
constexpr unsigned short kCls = 3013;
constexpr unsigned short kReDraw = 3014;
constexpr unsigned short kZoomIn = 3037;
constexpr unsigned short kZoomOut = 3038;
constexpr unsigned short kSequenceTrace = 3189;
constexpr int kPanWait = 1;
constexpr int kBusy = 37;

// The command's code, or 0 for any other message.
unsigned short CommandOf(const KitMessage& m) {
    if (m.type < 136 || (m.type - 136) % 16 != 0)
        return 0;
    const unsigned code = (m.type - 136) / 16;
    return m.data == code ? static_cast<unsigned short>(code) : 0;
}

void PushCommand(KitThing* target, unsigned short code) {
    if (KitMessageQueue* queue = KitThing::MessageQueue()) {
        KitMessage m(CommandMessageType(code), target, target, code);
        queue->Push(&m);
    }
}

// A zoom factor of the system reals (x: E4 24, y: E4 25), 2 when unreadable.
obcd ZoomFactor(char second) {
    const char name[3] = {'\xE4', second, 0};
    obcd v;
    if (ReadSystemRealData(name, &v) != 0 || !graphbcd::IsNumber(v) || graphbcd::IsZero(v))
        return graphbcd::Num(2);
    return v;
}

// Zoom In narrows by 1/f, Zoom Out widens by f; a negative factor reverses.
obcd ZoomScale(const obcd& f, bool in) {
    const bool negative = graphbcd::IsNegative(f);
    const obcd magnitude = negative ? graphbcd::Sub(graphbcd::Num(0), f) : f;
    const bool divide = in != negative;
    return divide ? graphbcd::Div(graphbcd::Num(1), magnitude) : magnitude;
}

} // namespace

unsigned short GraphWindow::Message(const KitMessage& m) {
    // Answers for a drawing that failed: no mode left open, graph cleared.
    auto fail = [this] {
        lastCommand = 0;
        drawEngine->ClearScreen();
        return static_cast<unsigned short>(1);
    };
    auto runNow = [this](unsigned short code) {
        KitMessage sync(CommandMessageType(code), nullptr, nullptr, code);
        return Message(sync);
    };

    if (m.type == kKeyMessage) {
        const unsigned key = m.data;
        if (penMode != 0)
            return QDModuleWindow::Message(m);
        if (key == 43 || key == 45) {
            PushCommand(this, key == 43 ? kZoomIn : kZoomOut);
            return 0;
        }
        if (key == 120 || key == 0xEDB8) {
            // Axes with numbers, axes, nothing; the grid comes and goes
            // with the numbered axes.
            const int axes = GetGSETUP_FLAG(GSETUP_AXES);
            if (axes == 2) {
                SetGSETUP_FLAG(GSETUP_AXES, 1);
            } else if (axes == 1) {
                SetGSETUP_FLAG(GSETUP_AXES, 0);
            } else {
                SetGSETUP_FLAG(GSETUP_AXES, 2);
                const int grid = GetGSETUP_FLAG(GSETUP_GRID);
                SetGSETUP_FLAG(GSETUP_GRID, grid == 1 || grid == 2 ? 0 : 2);
            }
            drawEngine->ClearIntersectionData();
            if (drawEngine->GraphCls(1, 1, nullptr) != 0) {
                lastCommand = 0;
                drawEngine->ClearScreen();
            }
            return 0;
        }
        return QDModuleWindow::Message(m);
    }

    switch (CommandOf(m)) {
    case kDrawGraph: {
        drawEngine->loopColour = 0x633F;
        penMode = kBusy;
        if (drawEngine->MCSGraphDraw() != 0) {
            fail();
            drawEngine->DeleteCoordBox();
            penMode = kPanWait;
            return 1;
        }
        lastCommand = kDrawGraph;
        penMode = IsStatGraph() ? 0 : kPanWait;
        return 0;
    }
    case kCls:
        if (lastCommand == kSequenceTrace)
            return runNow(kReDraw);
        if (lastCommand != 0)
            return runNow(lastCommand);
        if (m.target == this)
            return runNow(kReDraw);
        drawEngine->DeleteAllGraph();
        drawEngine->ClearScreen();
        return 0;
    case kReDraw: {
        penMode = kBusy;
        zoomInProgress = 1;
        const int r = drawEngine->GraphCls(1, 1, nullptr);
        zoomInProgress = 0;
        penMode = RestingMode();
        return r != 0 ? fail() : 0;
    }
    case kZoomIn:
    case kZoomOut: {
        const bool in = CommandOf(m) == kZoomIn;
        zoomInProgress = 1;
        if (drawEngine->Zoom(ZoomScale(ZoomFactor('\x24'), in), ZoomScale(ZoomFactor('\x25'), in)) != 0) {
            lastCommand = 0;
            drawEngine->ClearScreen();
        }
        zoomInProgress = 0;
        return 0;
    }
    default:
        break;
    }
    if (unsigned short result = 0; GraphWindowDialogCommand(this, m, &result))
        return result;
    return QDModuleWindow::Message(m);
}
