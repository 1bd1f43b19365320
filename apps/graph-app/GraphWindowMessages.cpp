// The graph window's message handler: toolkit messages (show, focus,
// sizes, the sideways turn, settings changed), keys, drops, then the
// commands of GraphWindowCommands.cpp.
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/GraphWindowCommandCodes.h"
#include "apps/graph-app/GraphWindowMenu.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "cas/kernel/GraphChecks.h"
#include "core/storage/ClibFolders.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

using namespace graph_window_codes;

namespace {

constexpr unsigned short kMsgResize = 4;
constexpr unsigned short kMsgShow = 8;
constexpr unsigned short kMsgPenUp = 11;
constexpr unsigned short kMsgCurrent = 16;
constexpr unsigned short kMsgNotCurrent = 17;
constexpr unsigned short kMsgScreenResized = 23;
constexpr unsigned short kMsgKey = 31;
constexpr unsigned short kMsgSideways = 66;
constexpr unsigned short kMsgTurn = 67;
constexpr unsigned short kMsgSettingsChanged = 3841;
constexpr unsigned short kMsgEndInteraction = 3881;
constexpr unsigned short kValuePromptId = 2500;
constexpr unsigned short kAreaPromptId = 2501;
constexpr int kAreaMessage = 1660;

// The command's code, or 0 for any other message.
unsigned short CommandOf(const KitMessage& m) {
    // A command's type is 136 + 16 * code. Type 48360 gives (48360 - 136) / 16 = 3014; a type that
    // leaves a remainder is another event or a toolkit message.
    if (m.type < 136 || (m.type - 136) % 16 != 0)
        return 0;
    const unsigned code = (m.type - 136) / 16;
    // The data must repeat the code, so a sender has to fill in both fields.
    return m.data == code ? static_cast<unsigned short>(code) : 0;
}

// Held outside the window object so that it outlives the window that quit.
unsigned short drawnAtQuit = 0;
// The G-Solve point shown at that quit, and whether the next drawing shows
// it again.
std::optional<GraphSolveKept> solveAtQuit;
bool solveForNextDraw = false;

} // namespace

// Reading clears the value, so a quit is reported once.
unsigned short GraphWindow::TakeDrawnAtQuit() { return std::exchange(drawnAtQuit, 0); }

void GraphWindow::KeepSolveForNextDraw(bool keep) {
    // Without a kept point there is nothing to show, so the flag stays false even when keep is
    // true.
    solveForNextDraw = keep && solveAtQuit.has_value();
    if (!solveForNextDraw)
        solveAtQuit.reset();
}

std::optional<GraphSolveKept> GraphWindow::TakeKeptSolve() {
    std::optional<GraphSolveKept> kept = std::exchange(solveAtQuit, std::nullopt);
    // Both the point and the flag are used up by this call. A point not marked for the next
    // drawing is dropped, and a second call returns nothing.
    if (!std::exchange(solveForNextDraw, false))
        kept.reset();
    return kept;
}

bool GraphWindow::TraceShownToKeep() const {
    const _COORD_* rec = drawEngine ? drawEngine->coordRecord : nullptr;
    // Trace mode alone is not enough: the coordinate record must also come from the trace command.
    return penMode == TraceMode && rec && rec->command == kTrace;
}

// Needs a drawEngine. If the trace can't be shown again, the interaction is closed so that the
// window does not stay in trace mode.
void GraphWindow::ResumeTrace(const _COORD_& kept) {
    penMode = TraceMode;
    if (!drawEngine->ReshowTrace(kept))
        CloseEvent(0, true, false, false);
}

// Offers the message to one stage after another, and the first that answers ends the search. The
// order is part of the behaviour: pen mode hooks come before mouse and toolkit handling, commands
// after it, and the base class last.
unsigned short GraphWindow::Message(const KitMessage& m) {
    if (m.type == MsgQuit) {
        // Only a visible drawing with at least one graph counts, and only when the last command
        // was one of these two.
        const bool drawn = !statisticsOnly && (lastCommand == kDrawGraph || lastCommand == kConicsDraw) &&
                           drawEngine && drawEngine->count > 0 && IsVisible();
        drawnAtQuit = drawn ? lastCommand : 0;
        // Drops the point of an earlier quit. A new one is kept for kDrawGraph but not for
        // kConicsDraw. The quit message itself then goes on through the stages below.
        solveAtQuit.reset();
        if (drawn && lastCommand == kDrawGraph && (SolveShownToKeep() || TraceShownToKeep()))
            solveAtQuit = drawEngine->KeepSolve();
    }
    if (m.type == kMsgKey && keyPassedOn)
        return QDModuleWindow::Message(m);
    if (unsigned short sliderAnswer = 0; SliderMessage(m, &sliderAnswer))
        return sliderAnswer;
    if (unsigned short pictureAnswer = 0; PictureMessage(m, &pictureAnswer))
        return pictureAnswer ? pictureAnswer : CommonEnding();
    // The limits keep both indexes inside the ranges used for hookTable: modes 1 to 39, types 1 to
    // 77.
    if (penMode >= 1 && penMode <= 39 && m.type >= 1 && m.type <= 77) {
        const PenHook hook = hookTable[penMode][m.type];
        // A hook that returns 0 ends the handling here at the base class; any other result lets
        // the message go on.
        if (hook && (this->*hook)(penMode, m.type, m) == 0)
            return QDModuleWindow::Message(m);
    }
    if (m.type == 9 || m.type == 10 || m.type == 11 || m.type == 19)
        return OnMouse(m);
    bool handled = false;
    const unsigned short answer = ToolkitMessage(m, &handled);
    if (handled)
        return answer;
    if (const unsigned short code = CommandOf(m)) {
        unsigned short commandAnswer = 0;
        // A code that Command declines falls through, which is how the dialog commands further
        // down are reached.
        if (Command(code, m, &commandAnswer))
            return commandAnswer;
    }
    if (m.type == SignalType(kValuePromptId, 8) || m.type == SignalType(kAreaPromptId, 8)) {
        // A tapped value shows in full precision on the entry line.
        auto* prompt = dynamic_cast<OBCDPrompt*>(m.source);
        // The cast gives null if the sender is not a value prompt; the tap is then answered
        // without touching the entry line.
        if (prompt && entryLine) {
            // An area value gets its label in front; other values stand alone.
            std::string text = m.type == SignalType(kAreaPromptId, 8) ? GetLang(kAreaMessage) : "";
            text += prompt->DataGet15();
            entryLine->DataSet(text.c_str());
            if (KitScreen* screen = Screen())
                screen->Invalidate(entryLine->fullRect);
            entryLine->Draw();
        }
        return CommonEnding();
    }
    if (m.type == SignalType(kEntryLineId, 13)) {
        if (KitMessageQueue* queue = MessageQueue()) {
            // The entry line's signal is turned into key 13 and queued, so it arrives as an
            // ordinary key message after this one is finished.
            KitMessage exe(kMsgKey, this, this, 13);
            queue->Push(&exe);
        }
        return CommonEnding();
    }
    if (unsigned short result = 0; GraphWindowDialogCommand(this, m, &result))
        return result;
    return QDModuleWindow::Message(m);
}

// Cases that break clear *handled, so the base class can still see the message; cases that return
// have answered it completely.
unsigned short GraphWindow::ToolkitMessage(const KitMessage& m, bool* handled) {
    *handled = true;
    switch (m.type) {
    case kMsgResize:
        // A size change leads to a redraw here only while a sideways turn is under way.
        if (sidewaysPending)
            PushCommand(kReDraw, this);
        break;
    case kMsgShow:
        if (firstShowPending) {
            // The layers take drawing from the first show on.
            gb_bFirstTime = 0;
            SetBackground();
            drawEngine->ClearScreen();
            // Cleared after the set-up, so later shows take the other branch and redraw only if a
            // change is waiting.
            firstShowPending = 0;
        } else if (redrawWhenShown) {
            redrawWhenShown = 0;
            RedrawChangedFunctions();
        }
        break;
    case kMsgPenUp:
        // Text dragged from another application arrives with the drag
        // hand-over of the desktop; until then a pen up is only a pen up.
        break;
    case kMsgCurrent:
        inactive = 0;
        break;
    case kMsgNotCurrent:
        inactive = 1;
        // A blinking selection is undone and drawn once more before the window loses its current
        // state, so no half-blinked graph stays behind.
        if (bitmapWindow && bitmapWindow->blinkActive) {
            drawEngine->PopSellectGraph();
            bitmapWindow->Draw();
            bitmapWindow->blinkActive = 0;
        }
        break;
    case kMsgScreenResized:
        screenResized = 1;
        break;
    case kMsgKey:
        return KeyMessage(m);
    case kMsgSideways: {
        // Refused with an error window when there is no main frame or its module can't turn;
        // nothing has been changed by then.
        if (!mainFrame || !mainFrame->CheckModuleTypeForSideway()) {
            SidewayErrWin(1);
            return 0;
        }
        // The drawing stays open until the redraw after the turn.
        if (KitScreen* screen = Screen())
            screen->BeginDraw(this);
        CloseEvent(0, true, false, false);
        QDKeyboardInstance::HideKeypad();
        if (KitMessageQueue* queue = MessageQueue()) {
            KitMessage turn(kMsgTurn);
            queue->Push(&turn);
        }
        // Tells the kMsgResize case that the coming size change belongs to a turn and needs a
        // redraw.
        sidewaysPending = 1;
        return 0;
    }
    case kMsgSettingsChanged:
        return SettingsChanged(m.data);
    case kMsgEndInteraction:
        CloseEvent(0, true, false, false);
        break;
    default:
        break;
    }
    *handled = false;
    return 0;
}

unsigned short GraphWindow::SettingsChanged(unsigned short what) {
    // The menu is updated in any case, but no redraw is pushed to a stopped queue.
    auto refresh = [this] {
        UpdateMenu();
        KitMessageQueue* queue = MessageQueue();
        if (queue && !queue->IsStopped())
            PushCommand(kReDraw, this);
    };
    auto dropTables = [this] {
        // Does nothing unless the last command drew from a table. Otherwise it removes those
        // graphs and forgets the command.
        if (!IsTableDrawing(lastCommand))
            return;
        CloseEvent(0, true, false, false);
        ClearEditBox();
        lastCommand = 0;
        drawEngine->DeleteAllGraph();
        drawEngine->ClearScreen();
    };
    switch (what) {
    case 1904:
        refresh();
        dropTables();
        break;
    case 1905:
        refresh();
        break;
    case 1907:
    case 1909:
    case 1910:
        if (bitmapWindow)
            bitmapWindow->UpdateButton();
        UpdateStatus();
        refresh();
        dropTables();
        break;
    case 1911:
        UpdateStatus();
        refresh();
        dropTables();
        break;
    // Unlike the codes above, this one neither updates the menu nor asks for a redraw.
    case 1914:
        dropTables();
        break;
    case 1955:
        RemoveBackgroundPicture();
        break;
    default:
        break;
    }
    return CommonEnding();
}

unsigned short GraphWindow::KeyMessage(const KitMessage& m) {
    const unsigned key = m.data;
    // The keys +, - and =. They zoom only when idle; in any other pen mode they go to the
    // interaction in progress.
    if (key == 43 || key == 45 || key == 61) {
        if (penMode == Idle)
            PushCommand(key == 43 ? kZoomIn : key == 45 ? kZoomOut : kZoomAuto, this);
        else
            OnKey(m);
        return CommonEnding();
    }
    if (key == 120 || key == 0xEDB8) {
        if (penMode == Idle) {
            // Axes with numbers, axes, nothing; the grid comes and goes
            // with the numbered axes.
            const int axes = GetGSETUP_FLAG(GSETUP_AXES);
            // Successive presses step the axes through 2, 1, 0 and back to 2.
            if (axes == 2) {
                SetGSETUP_FLAG(GSETUP_AXES, 1);
            } else if (axes == 1) {
                SetGSETUP_FLAG(GSETUP_AXES, 0);
            } else {
                SetGSETUP_FLAG(GSETUP_AXES, 2);
                const int grid = GetGSETUP_FLAG(GSETUP_GRID);
                // The grid flips only on the step back to 2: 1 or 2 becomes 0, anything else 2.
                // Starting from grid 0, one round turns it on and the next turns it off.
                SetGSETUP_FLAG(GSETUP_GRID, grid == 1 || grid == 2 ? 0 : 2);
            }
            drawEngine->ClearIntersectionData();
            // On failure the last command is forgotten and the partial drawing cleared.
            if (drawEngine->GraphCls(1, 1, nullptr) != 0) {
                lastCommand = 0;
                drawEngine->ClearScreen();
            }
        }
        OnKey(m);
        return 0;
    }
    OnKey(m);
    return 0;
}

// Returns 0 when the text was drawn and 1 on failure. Needs a drawEngine.
int GraphWindow::DropText(const QDString& dropped) {
    // Asked before focus, queue and interaction are touched; the answer decides below whether the
    // old drawing is cleared first.
    const bool changed = ClibReDrawCheck(kModuleType) != 0;
    if (KitPresentationManager* pm = Presentation())
        pm->MoveFocusTree(this);
    if (KitMessageQueue* queue = MessageQueue())
        queue->Purge(this);
    CloseEvent(0, true, false, false);
    if (changed) {
        KitMessage cls(SignalType(kCls), nullptr, nullptr, kCls);
        if (Message(cls) != 0)
            return 1;
    }
    QDString text = dropped;
    int offset = 0;
    // 0x3D is the equals sign. Text without one is drawn as it stands; text with one is first
    // converted to a graph expression, and goes to DropConics if that gives nothing.
    if (InterMediate_SearchCode(text.Text(), 0x3D, &offset)) {
        const char* graph = extern_graph_check_from_string(text.Text(), 0);
        if (!graph)
            return DropConics(text) != 0 ? 1 : 0;
        text = QDString(graph);
    }
    if (drawEngine->DrawDropGraph(text, 0x100, 0, drawEngine->loopColour) != 0) {
        lastCommand = 0;
        drawEngine->ClearScreen();
        CloseEvent(0, true, false, false);
        return 1;
    }
    SetUndefined(0);
    // Reached only on success, so a failed drop does not use up a colour.
    drawEngine->SetLoopColor();
    return 0;
}
