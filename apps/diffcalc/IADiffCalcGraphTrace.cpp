// The derivative-trace kind of the graph module: f with f' and f'' as the
// table-change choice says, traced together with the D Trace tab's table.
// A trace step is one table step and moves the table's cursor one row; a
// move of the table's cursor moves the trace; an x typed during the trace
// must be one of the table's.
#include <cstring>
#include <string>

#include "apps/diffcalc/IADiffCalcDerivativeTraceModule.h"
#include "apps/diffcalc/IADiffCalcDocument.h"
#include "apps/diffcalc/IADiffCalcGraphModule.h"
#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcMisc.h"
#include "apps/diffcalc/IADiffCalcModules.h"
#include "apps/diffcalc/IADiffCalcTableMenus.h"
#include "apps/diffcalc/IADiffCalcTangentModule.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/ViewWindow.h"
#include "apps/table/TableScrollWindow.h"
#include "core/storage/McsFolderNames.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRounding.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitDrawBracket.h"

using namespace graphbcd;

namespace {

using GtrTraceMenu = IADiffCalcDerivativeTraceMenu;

constexpr unsigned short kGtrMsgPointerMove = 9;
constexpr unsigned short kGtrMsgPointerDown = 10;
constexpr unsigned short kGtrMsgPointerUp = 11;
constexpr unsigned short kGtrMsgAltPointerUp = 13;
constexpr unsigned short kGtrMsgPointerExit = 19;
constexpr unsigned short kGtrMsgKey = 31;
constexpr unsigned short kGtrKeyEsc = 27;
constexpr unsigned short kGtrKeyPlus = 43;
constexpr unsigned short kGtrKeyMinus = 45;
constexpr unsigned short kGtrKeyNone = 602;
constexpr unsigned short kGtrKeyUp = 606;
constexpr unsigned short kGtrKeyDown = 607;
constexpr unsigned short kGtrKeyLeft = 608;
constexpr unsigned short kGtrKeyRight = 609;
constexpr int kGtrModeNone = 0;
constexpr int kGtrModePan = 1;
constexpr int kGtrModePanning = 2;
constexpr int kGtrModeBoxFirst = 3;
constexpr int kGtrModeBoxSecond = 4;
constexpr int kGtrModeTrace = 5;
constexpr int kGtrModeDrag = 39;
constexpr int kGtrErrDomain = 16;
constexpr int kGtrErrMemory = 4;
constexpr int kGtrErrBreak = 1;
constexpr int kGtrMaxScan = 10001;
constexpr const char* kGtrWork = CONST_MCS_APLWORK_FOLDER_NAME;

// Command types start at 128 and lie 16 apart, so type 176 gives (176 - 128) >> 4 = 3. A type
// below 128 is no command and gives 0, which sends the menu handler to its default case.
unsigned short GtrCommandId(unsigned short type) {
    return type >= 128 ? static_cast<unsigned short>((type - 128) >> 4) : 0;
}

using GtrDrawing = KitDrawBracket;

// Keeps break checking off for one scope. The destructor puts back the state the constructor was
// handed rather than simply switching checking on, so an inner scope does not end the protection
// of an outer one, and early returns restore it as well.
class GtrNoBreak {
public:
    GtrNoBreak() : saved(BreakCheckDisableSetAndState(1)) {}
    ~GtrNoBreak() { BreakCheckDisableSetAndState(saved); }
    GtrNoBreak(const GtrNoBreak&) = delete;
    GtrNoBreak& operator=(const GtrNoBreak&) = delete;

private:
    unsigned char saved;
};

// Draws at once instead of leaving the invalidated rectangle for a later pass. Without a screen
// nothing is drawn.
void GtrDrawNow(KitThing* t) {
    if (KitScreen* screen = KitThing::Screen()) {
        screen->Invalidate(t->fullRect);
        t->Draw();
    }
}

int GtrMemory(int e) { return IADiffCalcMisc::CheckMemoryError(e); }

// Works on a copy because Cal_int_OBC changes its argument in place.
int32_t GtrTruncated(const obcd& v) {
    obcd t = v;
    Cal_int_OBC(&t);
    int32_t n = 0;
    Cal_tolong_OBC(&t, &n);
    return n;
}

// Both edges of the window count as inside. An undefined x counts as outside, so callers need no
// separate test for it.
bool GtrWithin(const obcd& x, const _ViewWindow& w) { return IsNumber(x) && !Less(x, w.xmin) && !Less(w.xmax, x); }

obcd GtrMagnitude(const obcd& v) { return IsNegative(v) ? Sub(Num(0), v) : v; }

} // namespace

// The table is looked up in the frame on each call and is not cached. The answer is null without a
// frame or when the other window is not a derivative-trace table, so callers test it before use.
IADiffCalcDerivativeTraceModule* IADiffCalcGraphModule::TraceTable() const {
    return frame ? dynamic_cast<IADiffCalcDerivativeTraceModule*>(frame->OtherWindow(const_cast<IADiffCalcGraphModule*>(this)))
                 : nullptr;
}

// ---- menus -------------------------------------------------------------------

KitMenuDescriptionML* IADiffCalcGraphModule::GetDerivativeTraceMainMenu() {
    return IADiffCalcDerivativeTraceMenu::GetMainMenu();
}

void IADiffCalcGraphModule::AddDerivativeTraceToolMenu() {
    if (derivativeTraceMenu)
        derivativeTraceMenu->AddToolMenu(dynamic_cast<QDWindow*>(uiWindow));
}

void IADiffCalcGraphModule::UpdateDerivativeTraceMenu() {
    if (!derivativeTraceMenu)
        return;
    const int index = derivativeTraceMenu->LoadTableChangeIndex();
    // -1 means there is no index to apply, so the menu keeps the choice it shows.
    if (index != -1)
        derivativeTraceMenu->SetTableChangeIndex(index);
    derivativeTraceMenu->LockGraphButton(true);
}

// The pointer is cleared because the other methods take a non-null derivativeTraceMenu as a live
// menu.
void IADiffCalcGraphModule::FreeDerivativeTraceMenu() {
    delete derivativeTraceMenu;
    derivativeTraceMenu = nullptr;
}

void IADiffCalcGraphModule::SetDerivativeTraceMainMenu() {}

// ---- drawing -------------------------------------------------------------------

int IADiffCalcGraphModule::ExecuteDerivativeTraceDrawGraph(unsigned short command) {
    // While the prompt is set nothing is redrawn and displayFlags keeps its value; the caller gets
    // -1.
    if (topRightPrompt)
        return -1;
    // No choice has been made yet, so the stored one is turned into a command. Once displayFlags
    // is set, a command of 0, as the tab passes, matches none of the tests below and redraws the
    // same curves.
    if (displayFlags == 0) {
        int32_t index = 0;
        // With write-back on, the code returned is that of the save, so a missing variable is no
        // error: it is created with 0.
        if (const int e = IADiffCalcMcs::LoadInteger("system", gStrTableChangeKey, index, 0, true))
            return GtrMemory(e);
        if (index < 0 || index > 2)
            index = 0;
        // Relies on the three Change commands having consecutive ids: stored index 2 becomes
        // Change1 + 2, which is Change3.
        command = static_cast<unsigned short>(GtrTraceMenu::Change1 + index);
    }
    // displayFlags is a bit set: 1 shows f, 2 shows f', 4 shows f''. So 3 is f with f', 6 is both
    // derivatives without f, and 7 is all three.
    if (command == GtrTraceMenu::Change1)
        displayFlags = 3;
    else if (command == GtrTraceMenu::Change2)
        displayFlags = 6;
    else if (command == GtrTraceMenu::Change3)
        displayFlags = 7;
    int e = 0;
    {
        // The inner block ends the drawing bracket before the method returns, so a caller that
        // reports an error does so outside this bracket.
        GtrDrawing drawing(this);
        tool->DeleteAllGraph();
        tool->SetBitmapLayer(0);
        tool->EnableModifyBitmap(true);
        tool->ClearModifyBitmap();
        // f is added even when it is not to be seen, and is then only hidden. It therefore stays
        // item 0 for every choice, and the derivatives follow it.
        tool->AddGraphOrignal(0);
        if (!(displayFlags & 1))
            tool->HiddenGraph(0, true);
        if (displayFlags & 2)
            tool->AddGraphDifferential1();
        if (displayFlags & 4)
            tool->AddGraphDifferential2();
        e = tool->DrawGraphs(1, 0, nullptr);
        if (!e) {
            formulaLine[0] = function;
            // The trace is set up only after a draw without error, and after formulaLine[0] has
            // been given the function's text.
            tool->AddGraphTangent(3231, 0x50000000, 0);
        }
        GtrDrawNow(this);
    }
    return e;
}

unsigned short IADiffCalcGraphModule::ExecuteDerivativeTraceTab(const KitMessage&) {
    int e = 0, r = 0;
    {
        GtrDrawing drawing(this);
        e = ExecuteDerivativeTraceDrawGraph(0);
        if (!e) {
            // The trace needs the coordinate record, so it is placed only after the curves were
            // drawn without error; without a record the call does nothing.
            r = SetViewWindowDerivativeTraceTangent();
            traceRow = 0;
        }
    }
    // Errors are kept until the bracket has closed. Any drawing error is reported, but from the
    // trace only the memory error.
    if (e)
        ErrorClose(e);
    else if (r == kGtrErrMemory)
        ErrorClose(kGtrErrMemory);
    return 0;
}

// The table range the engine's trace steps by.
void IADiffCalcGraphModule::LoadTraceRange() {
    // LoadObcd clears its target before reading, so a value that cannot be read becomes zero and
    // never keeps the previous range.
    obcd* range = drawEngine->traceScroll;  // step, start, end
    IADiffCalcMcs::LoadObcd("system", gStrTableInputPitchKey, range[0]);
    IADiffCalcMcs::LoadObcd("system", gStrTableInputStartKey, range[1]);
    IADiffCalcMcs::LoadObcd("system", gStrTableInputEndKey, range[2]);
}

// Makes sure the trace stands inside the view window, then brings table and trace together through
// ExecuteDerivativeTraceButton. An x already inside is kept. Otherwise the trace goes to the table
// x nearest the middle of the window, or to the middle itself if there is no table or none of its
// values is visible.
int IADiffCalcGraphModule::SetViewWindowDerivativeTraceTangent() {
    _COORD_* c = drawEngine->coordRecord;
    if (!c)
        return 0;
    _ViewWindow w{};
    LoadVWin(w);
    if (!GtrWithin(c->x, w)) {
        // The fallback position: the middle pixel column, turned back into an x.
        c->column = drawEngine->clientLeft + (drawEngine->clientRight - drawEngine->clientLeft) / 2;
        obcd middle{};
        drawEngine->Xitoo(middle, c->column);
        middle = Round(middle);
        c->x = middle;
        if (TraceTable()) {
            // A zero step marks the cached range as stale. Code that changes the stored step
            // clears it for this reason, and the range is then read again here.
            if (IsZero(drawEngine->traceScroll[0]))
                LoadTraceRange();
            const obcd step = drawEngine->traceScroll[0];
            obcd x = drawEngine->traceScroll[1];
            bool taken = false;
            obcd lastD{};
            // Walks the table's x values from the start. The count limit ends the walk if rounding
            // makes it miss the end value, and a zero step skips it altogether.
            for (int i = 0; i < kGtrMaxScan && IsPositive(GtrMagnitude(step)); ++i) {
                const obcd d = GtrMagnitude(graphbcd::Sub(x, middle));
                if (GtrWithin(x, w)) {
                    // The distance to the middle falls until the nearest value is passed, so the
                    // first one that does not fall ends the search. With start -5, step 1 and a
                    // window from -2.3 to 3.3 the middle is 0.5: -2, -1 and 0 are taken in turn,
                    // then 1 is just as far away as 0, so 0 stays.
                    if (!taken || Less(d, lastD)) {
                        c->x = x;
                        taken = true;
                    } else {
                        break;
                    }
                } else if (taken) {
                    // Having left the window again, the walk can find no further candidate.
                    break;
                }
                lastD = d;
                if (Equal(x, drawEngine->traceScroll[2]))
                    break;
                x = Round(graphbcd::Add(x, step));
            }
        }
    }
    // The column must follow x, since either the search or the earlier trace may have set an x
    // that differs from the column's own.
    drawEngine->Xotoi(c->column, c->x);
    return ExecuteDerivativeTraceButton(0, 0, 0);
}

// Moves table and trace together. An arrow key makes one step. Key 0 means a request: 0 after a
// window change, 1 after a typed key, 2 after the table's cursor moved, and any other value a pen
// release at penColumn. The table side is settled first, then the engine's trace is run with the
// table's step. Answers 0, an error code, or -1 when a step is refused.
int IADiffCalcGraphModule::ExecuteDerivativeTraceButton(unsigned short key, int request, int penColumn) {
    GtrNoBreak noBreak;
    CalcBusyDispON();
    IADiffCalcDerivativeTraceModule* t = TraceTable();
    _COORD_* c = drawEngine->coordRecord;
    if (!c)
        return 0;
    int result = 0;
    unsigned short step3Key = key;
    if (t && key >= kGtrKeyUp && key <= kGtrKeyRight) {
        // The active window decides which arrows count: left and right on the graph, up and down
        // in the table. The other pair is swallowed.
        const bool graphActive = frame && frame->ActiveWindow() == this;
        if (graphActive) {
            if (key == kGtrKeyUp || key == kGtrKeyDown)
                return 0;
            obcd s{}, st{};
            IADiffCalcMcs::LoadObcd("system", gStrTableInputStartKey, s);
            IADiffCalcMcs::LoadObcd("system", gStrTableInputPitchKey, st);
            const int row = t->CurrentRow() + (key == kGtrKeyRight ? 1 : -1);
            const unsigned short tableKey = key == kGtrKeyRight ? kGtrKeyDown : kGtrKeyUp;
            // Rows count from 1. With start -5 and step 0.5, a right key on row 3 aims at row 4,
            // so x = -5 + 3 * 0.5 = -3.5.
            const obcd x = Round(graphbcd::Add(s, Mul(Num(row - 1), st)));
            savedTraceX = x;
            _ViewWindow w{};
            LoadVWin(w);
            // Both refusals come before the table is touched, so a rejected step moves neither the
            // table nor the trace.
            if (!GtrWithin(x, w))
                return -1;
            if (!t->CheckTableIndex(static_cast<short>(tableKey)))
                return -1;
            // The table moves by rows, so right is sent to it as down and left as up. The same key
            // is translated back for the engine further down.
            KitMessage k(kGtrMsgKey, t, this, tableKey);
            t->TableShiftKey(k);
            step3Key = tableKey;
        } else {
            if (key == kGtrKeyLeft || key == kGtrKeyRight)
                return 0;
        }
    } else if (t && key == 0) {
        const bool typedPending = IsNumber(drawEngine->typedX);
        // Carries out a typed x. GetMovePos looks it up in the table and gives the distance in
        // rows; the table's cursor moves first and the trace follows by the rows actually moved.
        auto typedStep = [&] {
            short distance = 0;
            const int answer = t->GetMovePos(&distance, drawEngine->typedX);
            if (answer == -2) {
                // The x is not one of the table's: the trace returns to the last cursor value
                // saved, and the domain error is shown.
                IADiffCalcMcs::LoadObcd(kGtrWork, gStrCusrorValueKey, c->x);
                ErrWin(kGtrErrDomain, 0);
            } else if (answer == 0) {
                const int moved = t->MoveTableCursor(distance);
                // If the record already holds the typed x, adding the rows would carry it past the
                // target. Otherwise, from 1 with step 0.5, three rows lead to 2.5.
                if (!Equal(drawEngine->typedX, c->x))
                    c->x = Round(graphbcd::Add(c->x, Mul(Num(moved), drawEngine->traceScroll[0])));
                if (t->ScrollArea())
                    t->ScrollArea()->CheckAutoScroll(t);
                t->DispTable();
            }
            // Cleared whatever the outcome, so the next request does not take the same x as still
            // pending.
            drawEngine->typedX = Undefined();
        };
        if (request == 2) {
            // A typed x that is still pending takes precedence over the table's row.
            if (!typedPending) {
                c->x = t->RowX(t->CurrentRow());
                result = GtrMemory(IADiffCalcMcs::SaveObcd(kGtrWork, gStrCusrorValueKey, c->x));
            }
        } else if (request == 1) {
            typedStep();
        } else if (request == 0) {
            if (typedPending) {
                typedStep();
            } else {
                _ViewWindow w{};
                LoadVWin(w);
                // The window is stored before the table is told of the change, and the row's x is
                // read only afterwards, because the table may have handled the change by moving
                // its rows.
                result = GtrMemory(IADiffCalcMcs::SaveViewWin(kGtrWork, gStrViewWindowKey, w));
                KitMessage changed(IADiffCalc::kGraphChanged, t, this);
                t->Message(changed);
                c->x = t->RowX(t->CurrentRow());
                if (const int e = GtrMemory(IADiffCalcMcs::SaveObcd(kGtrWork, gStrCusrorValueKey, c->x)))
                    result = e;
            }
        } else {
            _ViewWindow w{};
            LoadVWin(w);
            obcd x{};
            drawEngine->Xitoo(x, penColumn - 4);
            // A pen beyond the edge counts as being on the edge, so dragging cannot lead out of
            // the view window.
            if (Less(x, w.xmin))
                x = w.xmin;
            if (Less(w.xmax, x))
                x = w.xmax;
            const obcd st = drawEngine->traceScroll[0];
            // Whole rows between the trace and the pen; the sign gives the direction. From x = 1
            // to 2.3 with step 0.5 the quotient is 2.6, hence 2 rows. A zero step gives 0 rows
            // instead of a division by zero.
            const int rows = IsZero(st) ? 0 : GtrTruncated(Div(graphbcd::Sub(x, c->x), st));
            const int moved = t->MoveTableCursor(rows);
            // Uses the rows the table really moved, which keeps the trace on the table's row even
            // if the table stops at its end.
            c->x = Round(graphbcd::Add(c->x, Mul(Num(moved), st)));
            if (t->ScrollArea())
                t->ScrollArea()->CheckAutoScroll(t);
            t->DispTable();
        }
        drawEngine->Xotoi(c->column, c->x);
        // The position is already in the record, so the engine gets the key that stands for no
        // step; an arrow would move the trace a second time.
        step3Key = kGtrKeyNone;
    }
    LoadTraceRange();
    // Turns the table's up and down back into the engine's left and right.
    const unsigned short traceKey = step3Key == kGtrKeyUp ? kGtrKeyLeft : step3Key == kGtrKeyDown ? kGtrKeyRight : step3Key;
    const obcd pitch = drawEngine->tracePitch;
    // The engine's own pitch is replaced by the table's step for this one call and put back
    // afterwards, so other tracing keeps its pixel pitch.
    drawEngine->tracePitch = drawEngine->traceScroll[0];
    KitMessage k(kGtrMsgKey, this, this, traceKey ? traceKey : kGtrKeyNone);
    const int answer = drawEngine->Trace(k, false);
    drawEngine->tracePitch = pitch;
    // Saved only after a successful trace. This is the value a typed x outside the table falls
    // back to.
    if (answer == 0 && drawEngine->coordRecord)
        if (const int e = GtrMemory(IADiffCalcMcs::SaveObcd(kGtrWork, gStrCusrorValueKey, drawEngine->coordRecord->x)))
            result = e;
    return result == kGtrErrMemory ? kGtrErrMemory : result;
}

// Zooms the window and scales the table's step with it, then refreshes the table and places the
// trace again. A memory error while storing ends the method before the trace is placed.
int IADiffCalcGraphModule::ExecuteDerivativeTraceZoomInOut(const KitMessage& m) {
    int result = 0;
    GtrDrawing drawing(this);
    // The two close flags are off only while the base class zooms, and are on again before
    // anything else runs.
    closeBeforeZoomIn = 0;
    closeBeforeZoomOut = 0;
    {
        GtrNoBreak noBreak;
        GraphWindow::Message(m);
    }
    closeBeforeZoomIn = 1;
    closeBeforeZoomOut = 1;
    obcd step{};
    IADiffCalcMcs::LoadObcd("system", gStrTableInputPitchKey, step, Text("0.5"), false);
    // Zooming in halves the step and any other type doubles it: 0.5 becomes 0.25 or 1. If no step
    // is stored, 0.5 is the starting value.
    step = Round(Mul(step, m.type == SignalType(GtrTraceMenu::ZoomIn) ? Text("0.5") : Num(2)));
    int e1 = GtrMemory(IADiffCalcMcs::SaveObcd("system", gStrTableInputPitchKey, step));
    int e2 = 0;
    if (IADiffCalcDerivativeTraceModule* t = TraceTable()) {
        _ViewWindow w{};
        LoadVWin(w);
        e2 = GtrMemory(IADiffCalcMcs::SaveViewWin(kGtrWork, gStrViewWindowKey, w));
        KitMessage changed(IADiffCalc::kGraphChanged, t, this);
        t->Message(changed);
    }
    // Marks the cached range as stale, because the stored step has just changed.
    drawEngine->traceScroll[0] = obcd{};
    if (e1 == kGtrErrMemory || e2 == kGtrErrMemory)
        return kGtrErrMemory;
    result = SetViewWindowDerivativeTraceTangent();
    return result;
}

// Step 10 x xdot and the view window stored, and the table told.
int IADiffCalcGraphModule::StoreTraceRange() {
    // Without a table nothing is stored and the answer is 0.
    IADiffCalcDerivativeTraceModule* t = TraceTable();
    if (!t)
        return 0;
    _ViewWindow w{};
    LoadVWin(w);
    // Ten pixels of the window make one table step: an xdot of 0.05 gives a step of 0.5.
    int e = GtrMemory(IADiffCalcMcs::SaveObcd("system", gStrTableInputPitchKey, Round(Mul(Num(10), w.xdot))));
    // An error in storing the window replaces one from the step, but success here does not hide
    // the earlier error.
    if (const int v = GtrMemory(IADiffCalcMcs::SaveViewWin(kGtrWork, gStrViewWindowKey, w)))
        e = v;
    drawEngine->traceScroll[0] = obcd{};
    KitMessage changed(IADiffCalc::kGraphChanged, t, this);
    t->Message(changed);
    return e;
}

// Leaves closeAfterPanZoom at 0; the callers set it to 1 again once the base class has answered.
unsigned short IADiffCalcGraphModule::MessageDerivativeTrace(const KitMessage& m) {
    closeAfterPanZoom = 0;
    GtrNoBreak noBreak;
    return GraphWindow::Message(m);
}

// ---- handlers --------------------------------------------------------------------

unsigned short IADiffCalcGraphModule::OnMenuDerivativeTrace(const KitMessage& m) {
    const unsigned short id = GtrCommandId(m.type);
    auto graphCommand = [&] {
        const unsigned short answer = MessageDerivativeTrace(m);
        closeAfterPanZoom = 1;
        if (derivativeTraceMenu)
            derivativeTraceMenu->UpdateGraphMenu(m, this);
        return answer;
    };
    switch (id) {
    case GtrTraceMenu::ViewWindow: {
        const unsigned short answer = GraphWindow::Message(m);
        // The Esc that closed the dialog is no break of the redraw.
        GtrNoBreak noBreak;
        // Runs after the dialog has been answered, and before StoreTraceRange derives the table's
        // step from the window.
        AutoZoomViewWindow(m);
        if (TraceTable()) {
            if (const int e = StoreTraceRange())
                ErrorClose(e);
            SendDrawMessageToGraph(this);
        }
        return answer;
    }
    case GtrTraceMenu::TableRange:
        if (derivativeTraceMenu)
            derivativeTraceMenu->UpdateTableChangeMenu(m, this);
        return 0;
    case GtrTraceMenu::Trace:
        if (derivativeTraceMenu)
            derivativeTraceMenu->UpdateGraphMenu(m, this);
        SetMode(kGtrModeTrace);
        return 0;
    case GtrTraceMenu::Pinch:
        SetMode(kGtrModePan);
        return graphCommand();
    case GtrTraceMenu::ZoomBox:
        // A repeated box command must not save the box mode itself, since savedMode is what the
        // pen returns to when the box is finished.
        if (penMode != kGtrModeBoxFirst)
            savedMode = penMode;
        return graphCommand();
    case GtrTraceMenu::ZoomIn:
    case GtrTraceMenu::ZoomOut: {
        if (derivativeTraceMenu)
            derivativeTraceMenu->UpdateGraphMenu(m, this);
        if (penMode != kGtrModeBoxFirst)
            savedMode = penMode;
        const int e = ExecuteDerivativeTraceZoomInOut(m);
        if (e == kGtrErrMemory || e == kGtrErrBreak)
            ErrorClose(e);
        else if (savedMode == kGtrModeTrace || savedMode == kGtrModePan)
            SetMode(savedMode);
        return 0;
    }
    case GtrTraceMenu::Change1:
    case GtrTraceMenu::Change2:
    case GtrTraceMenu::Change3: {
        if (derivativeTraceMenu)
            derivativeTraceMenu->UpdateTableChangeMenu(m, this);
        // The command id itself selects the curves, and displayFlags keeps that choice for later
        // redraws.
        const int e = ExecuteDerivativeTraceDrawGraph(id);
        if (e)
            ErrorClose(e);
        return static_cast<unsigned short>(e);
    }
    default: return GraphWindow::Message(m);
    }
}

// The message carries two 16-bit words in its raw field: the row, which is stored in any case, and
// a flag. Only a flag of 1 makes the trace follow the table's cursor.
unsigned short IADiffCalcGraphModule::TraceRowMessage(const KitMessage& m) {
    unsigned short words[2] = {};
    std::memcpy(words, &m.raw, sizeof words);
    traceRow = words[0];
    if (words[1] == 1)
        ExecuteDerivativeTraceButton(0, 2, 0);
    return 0;
}

unsigned short IADiffCalcGraphModule::OnMouseDerivativeTrace(const KitMessage& m) {
    const int mode = penMode;
    switch (m.type) {
    case kGtrMsgPointerMove:
    case kGtrMsgAltPointerUp:
        if (mode == kGtrModeDrag) {
            const unsigned short answer = MessageDerivativeTrace(m);
            int e = 0;
            if (IADiffCalcDerivativeTraceModule* t = TraceTable()) {
                // The x of the current row is taken before StoreTraceRange replaces the step and
                // informs the table, after which the same row may stand for another x.
                if (drawEngine->coordRecord)
                    drawEngine->coordRecord->x = t->RowX(t->CurrentRow());
                e = StoreTraceRange();
            }
            if (e)
                ErrorClose(e);
            SetViewWindowDerivativeTraceTangent();
            closeAfterPanZoom = 1;
            SetMode(kGtrModePan);
            return answer;
        }
        return GraphWindow::Message(m);
    case kGtrMsgPointerDown:
        if (mode == kGtrModeTrace && drawEngine->coordRecord) {
            const int column = drawEngine->coordRecord->column;
            const int dx = m.point.x - (bitmapWindow ? bitmapWindow->fullRect.left : 0) - column;
            // The cursor can be caught from 21 pixels left to 27 right of its column. With the
            // bitmap's left edge at 10 and the column at 100, presses from 89 to 137 count. A
            // catch starts a drag and does not reach the base class.
            if (dx >= -21 && dx <= 27 && m.point.y >= clientRect.top && m.point.y <= clientRect.bottom) {
                closeAfterPanZoom = 0;
                traceDragging = true;
                dragColumn = m.point.x;
                return 0;
            }
        }
        return GraphWindow::Message(m);
    case kGtrMsgPointerUp:
    case kGtrMsgPointerExit:
        // Panning shifts the window but leaves the table's step alone, so StoreTraceRange is not
        // called. The trace only has to be brought back if it has left the window.
        if (mode == kGtrModePanning) {
            const unsigned short answer = MessageDerivativeTrace(m);
            SetViewWindowDerivativeTraceTangent();
            closeAfterPanZoom = 1;
            return answer;
        }
        if (mode == kGtrModeBoxSecond) {
            int e = 0, r = 0;
            {
                GtrDrawing drawing(this);
                if (derivativeTraceMenu) {
                    KitMessage done(SignalType(GtrTraceMenu::ZoomBox), this, this);
                    const unsigned short five = 5;
                    std::memcpy(&done.raw, &five, sizeof five);
                    derivativeTraceMenu->UpdateGraphMenu(done, this);
                }
                // The order matters: the base class applies the box, then step and window are
                // stored from the result, and only then is the trace placed.
                MessageDerivativeTrace(m);
                closeAfterPanZoom = 1;
                e = StoreTraceRange();
                r = SetViewWindowDerivativeTraceTangent();
            }
            if (e == kGtrErrMemory)
                ErrorClose(e);
            if (r == kGtrErrMemory || r == kGtrErrBreak)
                ErrorClose(r);
            SetMode(savedMode);
            return 0;
        }
        // The trace does not follow the pen during the drag; the whole distance is covered on
        // release. A release in the starting column moves nothing.
        if (mode == kGtrModeTrace && traceDragging) {
            traceDragging = false;
            const int column = m.point.x;
            if (column > dragColumn)
                ExecuteDerivativeTraceButton(0, kGtrKeyRight, column - (bitmapWindow ? bitmapWindow->fullRect.left : 0));
            else if (column < dragColumn)
                ExecuteDerivativeTraceButton(0, kGtrKeyLeft, column - (bitmapWindow ? bitmapWindow->fullRect.left : 0));
            return 0;
        }
        return GraphWindow::Message(m);
    default: return GraphWindow::Message(m);
    }
}

unsigned short IADiffCalcGraphModule::OnKeyDerivativeTrace(const KitMessage& m) {
    const unsigned short key = m.data;
    // Read before the base class handles the key, so the test at the end uses the mode in which
    // the key arrived.
    const int mode = penMode;
    if (key >= kGtrKeyUp && key <= kGtrKeyRight) {
        // In the remaining modes, such as drawing a zoom box, the arrows belong to the base class.
        if (mode == kGtrModeNone || mode == kGtrModePan || mode == kGtrModeTrace) {
            const int e = ExecuteDerivativeTraceButton(key, 0, 0);
            if (e == kGtrErrMemory)
                ErrorClose(e);
            return 0;
        }
        return GraphWindow::Message(m);
    }
    if (key == kGtrKeyEsc)
        return 0;
    if (key == kGtrKeyPlus || key == kGtrKeyMinus) {
        // During a trace plus and minus go to the base class and do not zoom; only pan mode zooms
        // with them.
        if (mode == kGtrModeTrace)
            return GraphWindow::Message(m);
        if (mode != kGtrModePan)
            return 0;
        savedMode = kGtrModePan;
        const bool in = key == kGtrKeyPlus;
        // Built with the signal type of the menu command, because the zoom method compares that
        // type to choose between halving and doubling the step.
        KitMessage zoom(SignalType(in ? GtrTraceMenu::ZoomIn : GtrTraceMenu::ZoomOut), this, nullptr,
                        in ? GtrTraceMenu::ZoomIn : GtrTraceMenu::ZoomOut);
        ExecuteDerivativeTraceZoomInOut(zoom);
        SetMode(savedMode);
        return 0;
    }
    const unsigned short answer = GraphWindow::Message(m);
    // The base class takes the key first; request 1 then looks up in the table the x it has left
    // in typedX.
    if (mode == kGtrModeTrace && IsDrawableKey(static_cast<short>(key)))
        ExecuteDerivativeTraceButton(0, 1, 0);
    return answer;
}
