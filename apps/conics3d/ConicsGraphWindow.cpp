/*
 * Turns commands sent to the conics graph window into a drawn conic, a G-Solve answer on it, or a
 * drop of dragged text, and passes what is left to GraphWindow. Message recovers the command code
 * and picks the path. The draw engine holds the drawn items, the current coordinate record and,
 * through ConicSolveStateOf, the state of the running solve; penMode tells whether that record
 * belongs to a solve. On MsgQuit an answer or trace on show is copied into a process-wide slot.
 * KeepResultForNextDraw must then approve it before the next DrawConic, which takes it and shows
 * it again.
 */
#include "apps/conics3d/ConicsGraphWindow.h"

#include <optional>
#include <utility>

#include "apps/conics3d/ConicFeatures.h"
#include "apps/conics3d/ConicsDraw.h"
#include "apps/conics3d/ConicsSolve.h"
#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/GraphWindowMenu.h"
#include "apps/graph-app/GraphWindowMenuArt.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/ViewWindowFlags.h"
#include "core/storage/ClibFolders.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/DroppedText.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// Fills the message field of menu entries that have no language text of their own: separators and
// the icon title.
constexpr uint32_t kCgTextOnly = 0xFFFFFFFF;
constexpr unsigned short kCgItem = 0x8000;
constexpr unsigned short kCgSeparator = 0x0100;
// Equals 136 + 16 * 211, so it is the message type that command 211, the first toolbar button,
// arrives with.
constexpr unsigned short kMsgSwitch = 3512;
constexpr unsigned short kDrawConic = 3098;
constexpr unsigned short kRedrawConic = 3225;
constexpr unsigned short kClearGraph = 3013;
constexpr unsigned short kRedrawGraph = 3014;
constexpr unsigned short kTraceCommand = 3008;
constexpr uint16_t kSolveColour = 0xF99B;
const char kCgIconTitle[] = "\xEE\x83";

constexpr KitMenuDescriptionML CgItem(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kCgItem), nullptr};
}
constexpr KitMenuDescriptionML CgSub(uint32_t message, KitMenuDescriptionML* sub) {
    return {nullptr, message, KitMenuIdStyle(0, kCgItem), sub};
}
constexpr KitMenuDescriptionML CgSeparator() { return {nullptr, kCgTextOnly, KitMenuIdStyle(0, kCgSeparator), nullptr}; }
constexpr KitMenuDescriptionML CgEnd() { return {nullptr, 0, 0, nullptr}; }

// Sub-menus stand before the tables that point to them, and each table ends with CgEnd, whose
// message and style are both 0.
KitMenuDescriptionML gCgOther[] = {
    CgItem(670, kRedrawConic), CgSeparator(),     CgItem(749, 3226),  CgSeparator(), CgItem(2694, 3222),
    CgSeparator(),             CgItem(2587, 3219), CgItem(2586, 3087), CgItem(2585, 3088), CgEnd(),
};
KitMenuDescriptionML gCgSketch[] = {
    CgItem(695, 3028), CgItem(703, 3027), CgItem(704, 3025), CgItem(150, 3021),
    CgItem(698, 3019), CgItem(700, 3015), CgItem(694, 3013), CgEnd(),
};
KitMenuDescriptionML gCgSolveXY[] = {CgItem(713, ConicYCal), CgItem(712, ConicXCal), CgEnd()};
// UpdateMenu finds these entries and those of gCgSolveXY by their text numbers, so an entry added
// here also needs its number in kSolveTexts and a bit in SolveMask to be switched with the conic
// type.
KitMenuDescriptionML gCgSolve[] = {
    CgItem(714, ConicYIntercept), CgItem(844, ConicXIntercept), CgItem(843, ConicEccentricity),
    CgItem(842, ConicAsymptotes), CgItem(841, ConicRadius),     CgItem(840, ConicCenter),
    CgItem(846, ConicLatusRectum), CgItem(839, ConicSymmetry),  CgItem(838, ConicDirectrix),
    CgItem(837, ConicVertex),      CgItem(836, ConicFocus),      CgSub(2684, gCgSolveXY),
    CgEnd(),
};
KitMenuDescriptionML gCgAnalysis[] = {CgSub(706, gCgSolve), CgSub(701, gCgSketch), CgItem(674, 3008), CgEnd()};
KitMenuDescriptionML gCgZoomQuick[] = {
    CgItem(691, 3051), CgItem(690, 3050), CgItem(689, 3049), CgItem(688, 3048), CgItem(687, 3047), CgItem(686, 3046), CgEnd(),
};
KitMenuDescriptionML gCgZoom[] = {
    CgSub(1676, gCgZoomQuick), CgItem(499, 3045), CgItem(679, 3044), CgItem(677, 3043), CgItem(680, 3042),
    CgItem(681, 3041),         CgItem(678, 3040), CgItem(114, 3039), CgItem(684, 3038), CgItem(683, 3037),
    CgItem(675, 3036),         CgItem(115, 3035), CgEnd(),
};
KitMenuDescriptionML gCgEdit[] = {CgItem(48, 1914), CgEnd()};
KitMenuDescriptionML gCgMain[] = {
    {kCgIconTitle, kCgTextOnly, KitMenuIdStyle(0, kCgItem), gCgOther},
    CgSub(759, gCgAnalysis),
    CgSub(682, gCgZoom),
    CgSub(41, gCgEdit),
    CgEnd(),
};

// The G-Solve entries in the order of the mask's bits.
constexpr int kSolveTexts[13] = {836, 837, 838, 839, 846, 840, 841, 842, 843, 844, 714, 712, 713};

// The range covers the solves whose codes lie from ConicXIntercept to ConicFocus; the other three
// are tested by name. A code renumbered out of the range would no longer reach SolveCommand.
bool IsSolveCommand(unsigned code) {
    return code == ConicYIntercept || code == ConicYCal || code == ConicXCal ||
           (code >= ConicXIntercept && code <= ConicFocus);
}

// The command's code, or 0 for any other message.
unsigned short CommandOf(const KitMessage& m) {
    // Command signals have the type 136 + 16 * code and repeat the code in data. Type 49704 gives
    // (49704 - 136) / 16 = 3098, accepted only when data is 3098 too; a type between two steps of
    // 16 is no command.
    if (m.type < 136 || (m.type - 136) % 16 != 0)
        return 0;
    const unsigned code = (m.type - 136) / 16;
    return m.data == code ? static_cast<unsigned short>(code) : 0;
}

// The G-Solve result or the trace shown when the last run ended, with
// where its keys stand, and whether the next drawing shows it again.
struct KeptResult {
    // A copy, not a pointer: the engine's own record is deleted when a solve starts or a kept one
    // is put back.
    _COORD_ record;
    ConicSolveState state;
    bool trace = false;
};
// One slot for the process, so that the result can pass from one run to the next; it is not tied
// to a window.
std::optional<KeptResult> resultAtQuit;
bool resultForNextDraw = false;

// The kept result, taken by the first drawing whatever its outcome.
std::optional<KeptResult> TakeKeptResult() {
    // Both the slot and the permission are emptied here, so a result can be shown again at most
    // once, and one that was not approved is dropped instead of turning up on a later drawing.
    std::optional<KeptResult> kept = std::exchange(resultAtQuit, std::nullopt);
    if (!std::exchange(resultForNextDraw, false))
        kept.reset();
    return kept;
}

} // namespace

void ConicsGraphWindow::KeepResultForNextDraw(bool keep) {
    // The permission is set only when there is a result to go with it. Call this after MsgQuit has
    // filled the slot and before the next DrawConic; refusing also forgets the result.
    resultForNextDraw = keep && resultAtQuit.has_value();
    if (!resultForNextDraw)
        resultAtQuit.reset();
}

ConicsGraphWindow::ConicsGraphWindow(KitRect rect, QDMainFrame* frame) : GraphWindow(rect, frame, false) {
    windowKind = kWindowKind;
}

KitMenuDescriptionML* ConicsGraphWindow::GetMenuDescriptionML() { return gCgMain; }

void ConicsGraphWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    AddToolbarButtons(toolbar, {
        {211, &gbGraphWindowEditor, "ModConicsEditor"}, {3226, &gbGraphDynamic, "SliderWin"},
        {kRedrawConic, &gbGraphDraw, "StatRedraw"},     {1905, &gbGraphViewWindow, "VWindow"},
        {3008, &gbGraphWindowTrace, "TraceMode"},       {3035, &gbGraphWindowZoomBox, "ZoomBox"},
        {3039, &gbGraphWindowZoomFit, "ZoomFit"},       {3037, &gbGraphWindowZoomIn, "ZoomIn"},
        {3038, &gbGraphWindowZoomOut, "ZoomOut"},
    }, 1);
}

// Calls QDModuleWindow directly, not GraphWindow, and then sets the G-Solve entries, which depend
// on the conic drawn.
void ConicsGraphWindow::OnAddToFrame() {
    QDModuleWindow::OnAddToFrame();
    UpdateMenu();
}

// Bit i stands for kSolveTexts[i]. For example 0x1E60 has bits 5, 6 and 9 to 12 set: centre,
// radius, both intercepts and both Cal entries. 0x1FA3 is 0x1F23 with bit 7, the asymptotes,
// added. Bits 9 to 12 are set for every type listed; an unlisted type, such as the 0 for no conic,
// disables all entries.
unsigned ConicsGraphWindow::SolveMask(int type) {
    if (type >= 2 && type <= 6)
        return 0x1F1F;
    if (type == 7 || type == 8)
        return 0x1E60;
    if (type == 9 || type == 10)
        return 0x1F23;
    if (type >= 11 && type <= 13)
        return 0x1FA3;
    if (type >= 14 && type <= 17)
        return 0x1E00;
    return 0;
}

int ConicsGraphWindow::SelectedConicType() const {
    const int i = drawEngine ? FirstConicItem(*drawEngine) : -1;
    return i < 0 ? 0 : ConicTypeOf(*drawEngine->items[i]);
}

void ConicsGraphWindow::UpdateMenu() {
    GraphWindow::UpdateMenu();
    KitMenuBar* bar = menuBar;
    if (!bar)
        return;
    // Buttons are looked up by their displayed text, so these numbers must be the ones gCgMain and
    // gCgAnalysis use.
    KitMenuButton* analysis = bar->FindButton(GetLangText(759));
    KitMenuButton* solve = analysis ? analysis->FindButton(GetLangText(706)) : nullptr;
    if (!solve)
        return;
    KitMenuButton* xy = solve->FindButton(GetLangText(2684));
    const unsigned mask = SolveMask(SelectedConicType());
    for (int i = 0; i < 13; ++i) {
        const int enabled = (mask >> i) & 1;
        // Two of the thirteen entries, 712 and 713, sit in the nested x-/y-Cal menu, so each text
        // is tried in both menus.
        FindButtonSetEnabled(solve, kSolveTexts[i], enabled);
        if (xy)
            FindButtonSetEnabled(xy, kSolveTexts[i], enabled);
    }
}

unsigned short ConicsGraphWindow::DrawConic() {
    // Taken before anything can fail, so that a failed drawing also uses the kept result up.
    const std::optional<KeptResult> kept = TakeKeptResult();
    SliderClose(true);
    CloseEvent(0, true, true, false);
    penMode = BusyMode;
    drawEngine->conicsFirst = 1;
    const int r = ConicsDraw(*drawEngine, false, nullptr);
    penMode = PanWait;
    if (r != 0) {
        // With lastCommand at 0 the MsgQuit branch keeps nothing from a window whose conic could
        // not be drawn.
        lastCommand = 0;
        drawEngine->ClearScreen();
        UpdateMenu();
        return 1;
    }
    lastCommand = kDrawConic;
    // Drawn anew: no lines of an earlier answer.
    ConicSolveStateOf(*drawEngine).linesDrawn = false;
    UpdateMenu();
    if (kept && kept->trace) {
        // The trace goes on from its point, its values and cursor shown.
        penMode = TraceMode;
        if (!drawEngine->ReshowTrace(kept->record))
            CloseEvent(0, true, false, false);
    } else if (kept) {
        // The engine owns its record through a plain pointer, so the old one is deleted and a new
        // copy handed over. Record and state must both be in place before ConicsSolveAgain, which
        // reads the command, the solution index and any x-/y-Cal value from them and so opens no
        // dialog.
        delete drawEngine->coordRecord;
        drawEngine->coordRecord = new _COORD_(kept->record);
        ConicSolveStateOf(*drawEngine) = kept->state;
        penMode = ConicsSolveMode;
        if (ConicsSolveAgain(*drawEngine, GraphDraw::GetSketchColor()) != 0)
            CloseEvent(0, true, false, false);
    }
    return 0;
}

unsigned short ConicsGraphWindow::SolveCommand(unsigned short code) {
    // The slider may belong to the graph window the frame holds for this module type, so it is
    // looked up there and closed before the solve.
    if (QDMainFrame* frame = mainFrame)
        if (auto* graph = dynamic_cast<GraphWindow*>(frame->GetModuleOfType(kModuleType)); graph && graph->sliderShown)
            graph->SliderClose(true);
    if (entryLine)
        entryLine->DataSet("");
    CloseEvent(0, true, false, false);
    // Lines an earlier answer drew are in the graph itself: the graph is
    // drawn again without them before the new answer is shown.
    ConicSolveState& before = ConicSolveStateOf(*drawEngine);
    if (before.linesDrawn) {
        // The redraw goes to GraphWindow::Message directly, past this class's own kRedrawGraph
        // branch, whose purpose is to bring the old answer back.
        before.linesDrawn = false;
        GraphWindow::Message(KitMessage(SignalType(kRedrawGraph), nullptr, nullptr, kRedrawGraph));
    }
    if (drawEngine->count > 0) {
        const bool lines = code == ConicAsymptotes || code == ConicSymmetry || code == ConicDirectrix;
        const int r = ConicsSolve(*drawEngine, code, nullptr, lines ? GraphDraw::GetSketchColor() : kSolveColour);
        // 2 means there is no answer to step through: the x-/y-Cal dialog was cancelled, or the
        // feature or solution was not found.
        if (r == 2)
            CloseEvent(0, true, false, false);
        else
            penMode = ConicsSolveMode;
    }
    // ConicsSolve leaves the plot and entry line undrawn for a new command, so the whole window is
    // drawn here.
    if (KitScreen* screen = Screen())
        screen->Invalidate(fullRect);
    Draw();
    return 0;
}

int ConicsGraphWindow::DropConics(const QDString& dropped) {
    const bool changed = ClibReDrawCheck(kModuleType) != 0;
    if (KitPresentationManager* pm = Presentation())
        pm->MoveFocusTree(this);
    // Messages still queued for this window are discarded before the graph changes under them.
    if (KitMessageQueue* queue = MessageQueue())
        queue->Purge(this);
    CloseEvent(0, true, false, false);
    // Stored changes are drawn first; a redraw that fails ends the drop.
    if (changed) {
        KitMessage redraw(SignalType(kClearGraph), nullptr, nullptr, kClearGraph);
        if (Message(redraw) != 0)
            return 1;
    }
    QDString text = dropped;
    int offset = 0;
    // Text without an equals sign is taken as an expression set to zero: "x+y" becomes "x+y=0",
    // while "y=x" stays as it is.
    if (!InterMediate_SearchCode(text.Text(), '=', &offset))
        text += "=0";
    if (ConicsDrawEquation(*drawEngine, text) != 0) {
        lastCommand = 0;
        drawEngine->ClearScreen();
        UpdateMenu();
        return 1;
    }
    SetUndefined(0);
    UpdateMenu();
    return 0;
}

unsigned short ConicsGraphWindow::RedrawKeepingSolve(const KitMessage& m) {
    // The graph is drawn again without ending the solve; its result, whose
    // lines and pointer went with the old drawing, is then shown anew.
    const unsigned char closing = closeAfterPanZoom;
    // Held at 0 only while GraphWindow redraws, so that the redraw does not end the solve, and
    // then put back for later pans and zooms.
    closeAfterPanZoom = 0;
    const unsigned short answer = GraphWindow::Message(m);
    closeAfterPanZoom = closing;
    // If the redraw left another pen mode, or the record is gone, there is no solve to resume.
    if (penMode != RestingMode() || !drawEngine->coordRecord)
        return answer;
    // The answer is computed again from the kept record and index, so a user who had stepped to
    // the second of two foci still sees the second.
    penMode = ConicsSolveMode;
    if (ConicsSolveAgain(*drawEngine, GraphDraw::GetSketchColor()) != 0)
        CloseEvent(0, true, false, false);
    return answer;
}

unsigned short ConicsGraphWindow::Message(const KitMessage& m) {
    if (m.type == MsgQuit) {
        // An older result is cleared first, so the slot holds only what this window shows now. The
        // copy is made before GraphWindow handles the quit at the end of this method.
        resultAtQuit.reset();
        const bool drawn = lastCommand == kDrawConic && drawEngine->coordRecord && drawEngine->count > 0 && IsVisible();
        if (drawn && penMode == ConicsSolveMode)
            resultAtQuit = KeptResult{*drawEngine->coordRecord, ConicSolveStateOf(*drawEngine)};
        else if (drawn && TraceShownToKeep())
            resultAtQuit = KeptResult{*drawEngine->coordRecord, {}, true};
    }
    const unsigned short code = CommandOf(m);
    if (code && IsSolveCommand(code))
        return SolveCommand(code);
    if (code == kDrawConic || code == kRedrawConic)
        return DrawConic();
    // Outside a running solve this redraw needs no special care and falls through to GraphWindow.
    if (code == kRedrawGraph && penMode == ConicsSolveMode)
        return RedrawKeepingSolve(m);
    // A trace walks the graph itself: lines a G-Solve answer drew into it
    // go first, its answer shown or ended.
    if (code == kTraceCommand && ConicSolveStateOf(*drawEngine).linesDrawn) {
        CloseEvent(0, true, false, false);
        ConicSolveStateOf(*drawEngine).linesDrawn = false;
        GraphWindow::Message(KitMessage(SignalType(kRedrawGraph), nullptr, nullptr, kRedrawGraph));
    }
    // A pen lifted over the window while another one has the focus drops
    // what was dragged from there; a plain tap goes on as a tap.
    if (m.type == MsgPointerUp && inactive) {
        const QDString text = DroppedText(this);
        if (!text.IsEmpty()) {
            // The message ends here whether or not the conic could be drawn, so a drop is not also
            // handled as a tap.
            DropConics(text);
            return 0;
        }
    }
    // Compared by type alone, with the module to switch to read from data.
    if (m.type == kMsgSwitch) {
        ReplaceModuleWindow(static_cast<short>(m.data), nullptr, 1, false);
        return 0;
    }
    return GraphWindow::Message(m);
}
