// The tangent kind of the graph module: f with the points D and E on it,
// the secant through them, the tangent at the active point and the legs of
// rise and run. The active point moves along f in trace mode; every move
// is stored and told to the tangent module beside (53416).
#include <cstring>
#include <string>

#include "apps/diffcalc/IADiffCalcDocument.h"
#include "apps/diffcalc/IADiffCalcGraphModule.h"
#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcMisc.h"
#include "apps/diffcalc/IADiffCalcModules.h"
#include "apps/diffcalc/IADiffCalcTangentModule.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "core/storage/McsFolderNames.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitDrawBracket.h"

using namespace graphbcd;

namespace {

using GtMenu = IADiffCalcTangentMenu;

// OnMouseTangent compares these three with m.type, while the key codes below are compared with
// m.data, so the two uses of 13 never meet.
constexpr unsigned short kGtMsgPointerUp = 11;
constexpr unsigned short kGtMsgAltPointerUp = 13;
constexpr unsigned short kGtMsgPointerExit = 19;
constexpr unsigned short kGtKeyExe = 13;
constexpr unsigned short kGtKeyEsc = 27;
constexpr unsigned short kGtKeyPlus = 43;
constexpr unsigned short kGtKeyMinus = 45;
constexpr unsigned short kGtKeyUp = 606;
constexpr unsigned short kGtKeyDown = 607;
constexpr unsigned short kGtKeyLeft = 608;
constexpr unsigned short kGtKeyRight = 609;
// Values of penMode. The handlers read penMode before they pass a message to GraphWindow and then
// act on the mode in which the message arrived.
constexpr int kGtModeNone = 0;
constexpr int kGtModePan = 1;
constexpr int kGtModePanning = 2;
constexpr int kGtModeBoxFirst = 3;
constexpr int kGtModeBoxSecond = 4;
constexpr int kGtModeTrace = 5;
constexpr int kGtModeDrag = 39;

// A command type is 128 plus sixteen times the id plus a subcode in the low four bits. Type 219
// gives (219 - 128) >> 4 = 5 with subcode 219 & 15 = 11. Types below 128 are no commands and give
// 0, as do 128 to 143.
unsigned short GtCommandId(unsigned short type) {
    return type >= 128 ? static_cast<unsigned short>((type - 128) >> 4) : 0;
}

// One screen drawing bracket over the module.
using GtDrawing = KitDrawBracket;

// Holds the break check disabled for a scope. The destructor hands back the state that the
// constructor's call returned, so early returns restore it too. Copying is deleted because a copy
// would restore the state a second time.
class GtNoBreak {
public:
    GtNoBreak() : saved(BreakCheckDisableSetAndState(1)) {}
    ~GtNoBreak() { BreakCheckDisableSetAndState(saved); }
    GtNoBreak(const GtNoBreak&) = delete;
    GtNoBreak& operator=(const GtNoBreak&) = delete;

private:
    unsigned char saved;
};

// f can be undefined at a point, which leaves a coordinate that is not a number. The secant and
// every switch between D and E need all four coordinates.
bool GtAllDefined(const TS_IADC_TANGENT_PLOT_INFO& d, const TS_IADC_TANGENT_PLOT_INFO& e) {
    return IsNumber(d.x) && IsNumber(d.y) && IsNumber(e.x) && IsNumber(e.y);
}

// Draws at once instead of waiting for the next paint; without a screen it does nothing.
void GtDrawNow(KitThing* t) {
    if (KitScreen* screen = KitThing::Screen()) {
        screen->Invalidate(t->fullRect);
        t->Draw();
    }
}

} // namespace

// ---- menus -------------------------------------------------------------------

KitMenuDescriptionML* IADiffCalcGraphModule::GetTangentMainMenu() { return IADiffCalcTangentMenu::MenuDescription(); }

void IADiffCalcGraphModule::AddTangentToolMenu() {
    if (tangentMenu)
        tangentMenu->AddToolMenu(dynamic_cast<QDWindow*>(uiWindow));
}

void IADiffCalcGraphModule::UpdateTangentMenu() {
    if (tangentMenu)
        tangentMenu->LockGraphButton(true);
}

// The pointer is cleared because the other tangent methods test it before they use the menu; a
// second call then deletes null, which has no effect.
void IADiffCalcGraphModule::FreeTangentMenu() {
    delete tangentMenu;
    tangentMenu = nullptr;
}

void IADiffCalcGraphModule::SetTangentMainMenu() {
    if (!tangentMenu)
        return;
    // The default settings come before the flag, since TangentSetTangentDrawFlag reads the tool
    // index from the menu.
    tangentMenu->SetMainMenu(menuBar);
    tangentMenu->SetDefaultSetting();
    TangentSetTangentDrawFlag();
}

// Tool index 0 means the tangent is drawn. Without a menu the flag becomes false.
void IADiffCalcGraphModule::TangentSetTangentDrawFlag() {
    tangentLine = tangentMenu && tangentMenu->GetTangentToolIndex() == 0;
}

// ---- state in main memory ------------------------------------------------------

int IADiffCalcGraphModule::TangentLoadMcs() {
    // The x values live in "system" and the y values in the work folder. TangentSaveMcs uses the
    // same pairs of folder and key, so a change here must be made there too.
    const char* work = CONST_MCS_APLWORK_FOLDER_NAME;
    IADiffCalcMcs::LoadObcd("system", gStrCoordDxKey, pointD.x);
    IADiffCalcMcs::LoadObcd("system", gStrCoordExKey, pointE.x);
    IADiffCalcMcs::LoadObcd(work, gStrCoordDyKey, pointD.y);
    IADiffCalcMcs::LoadObcd(work, gStrCoordEyKey, pointE.y);
    return 0;
}

int IADiffCalcGraphModule::TangentSaveMcs() {
    const char* work = CONST_MCS_APLWORK_FOLDER_NAME;
    // The initialiser runs all four saves, in order, before any result is looked at, so one
    // failure does not stop the later saves. With results 0, 5, 0, 7 the 5 is the one passed to
    // CheckMemoryError.
    const int results[] = {
        IADiffCalcMcs::SaveObcd("system", gStrCoordDxKey, pointD.x),
        IADiffCalcMcs::SaveObcd("system", gStrCoordExKey, pointE.x),
        IADiffCalcMcs::SaveObcd(work, gStrCoordDyKey, pointD.y),
        IADiffCalcMcs::SaveObcd(work, gStrCoordEyKey, pointE.y),
    };
    for (int r : results)
        if (r)
            return IADiffCalcMisc::CheckMemoryError(r);
    return 0;
}

void IADiffCalcGraphModule::Report(int drawError, int saveError) {
    if (drawError)
        ErrorClose(drawError);
    if (saveError)
        ErrorClose(saveError);
}

// ---- drawing -------------------------------------------------------------------

int IADiffCalcGraphModule::TangentTraceSetting() {
    // Builds the tangent graph from nothing; ExecuteTangentDrawGraph calls it while firstDraw is
    // -1. The old graphs are deleted first, so that f takes index 0 and the secant index 1, the
    // index TangentDrawSecantLine later looks up. If drawing fails, it returns before trace mode
    // is set and before the points are added.
    CloseEvent(0, true, false, false);
    tool->SetBitmapLayer(0);
    tool->DeleteAllGraph();
    tool->EnableModifyBitmap(true);
    tool->ClearModifyBitmap();
    tool->AddGraphOrignal(0);
    tool->AddGraphSecant(1);
    if (int e = tool->DrawGraphs(1, 0, nullptr))
        return e;
    SetMode(kGtModeTrace);
    closeAfterPanZoom = 0;
    traceDragAllowed = 1;
    activePoint = 1;
    if (tangentMenu)
        tangentMenu->SetActivePointIndex(1);
    // The engine is given the address of the label inside this object, not a text of its own.
    // TangentMovePointDtoE and TangentMovePointEtoD point it at the other label when the active
    // point changes.
    drawEngine->pointImage = &pointE.label;
    drawEngine->pointImageMode = 1;
    int px = 0, py = 0;
    // The order matters: D becomes plot 0 and E plot 1, the same numbers as activePoint, and later
    // calls pass activePoint as the plot index. px and py merely receive results that are not used
    // here.
    tool->AddPlot(0, &pointD.x, &pointD.y, &px, &py, &pointD.label, true, false, true, false);
    tool->AddPlot(0, &pointE.x, &pointE.y, &px, &py, &pointE.label, true, false, true, true);
    tool->AddCursor(0, pointE.x, pointE.y, false, true, true);
    return TangentSaveMcs();
}

int IADiffCalcGraphModule::TangentDrawSecantLine(bool redrawAll) {
    // Tells whether graph 1 already exists. An existing secant is hidden or given a new formula in
    // place, and a missing one is added once both points allow it.
    const bool layer = tool->CheckRegisteredFormula(1);
    // No secant through an undefined or a doubled point; the graphs are
    // still drawn again, as the axes beneath them may just have been.
    if (!GtAllDefined(pointD, pointE) || (Equal(pointD.x, pointE.x) && Equal(pointD.y, pointE.y))) {
        if (layer)
            tool->HiddenGraph(1, true);
    } else {
        // The points differ here. For D = (1, 1) and E = (3, 9), the line to be expressed has
        // slope 8 / 2 = 4, that is y = 4x - 3.
        const std::string text = IADiffCalcMisc::SecantCalc(pointD.x, pointD.y, pointE.x, pointE.y);
        if (layer) {
            tool->HiddenGraph(1, false);
            tool->ChangeGraph(1, QDString(text.c_str()));
        } else {
            // AddGraphSecant is given just the index, so the formula text is stored under the
            // secant key before the call.
            IADiffCalcMcs::SaveString(CONST_MCS_APLWORK_FOLDER_NAME, gStrEqSecantKey, text);
            tool->AddGraphSecant(1);
        }
    }
    // The flag is raised for the redraw alone. It is lowered before the error is returned, so a
    // failed redraw does not leave it set.
    zoomInProgress = 1;
    const int e = tool->ReDrawGraphs(redrawAll);
    zoomInProgress = 0;
    return e;
}

void IADiffCalcGraphModule::TangentDrawTangentLine() {
    if (tangentLine)
        tool->AddGraphTangentLine(1);
    else
        tool->InitClient(fullHeight);
}

// The legs are skipped when f is undefined at either point.
void IADiffCalcGraphModule::TangentAuxiliaryLine(int flag) {
    if (IsNumber(pointD.y) && IsNumber(pointE.y))
        tool->AuxiliaryLine(pointD.x, pointD.y, pointE.x, pointE.y, fullHeight, kLegColour, kLegWidth, flag);
}

// Rebuilds everything that depends on the points, from the bottom up: secant, tangent, legs, then
// the points on top. Callers pass true when the view window may have changed and false when just a
// point or a setting did. An error from the secant step returns before the other layers are drawn.
int IADiffCalcGraphModule::TangentSetModifyBitmap(bool redrawAll) {
    tool->ClearModifyBitmap();
    if (int e = TangentDrawSecantLine(redrawAll))
        return e;
    TangentDrawTangentLine();
    TangentAuxiliaryLine(1);
    tool->DrawPlot();
    return 0;
}

void IADiffCalcGraphModule::TangentMoveCursor() { tool->MoveCursor(&Active()); }

// Counterpart of TangentHideCursor. Callers place the cursor with TangentMoveCursor first, so that
// it appears at the active point.
void IADiffCalcGraphModule::TangentShowCursor() {
    drawEngine->GraphDispCursor(0);
    drawEngine->GraphDispIntersectionImage();
}

void IADiffCalcGraphModule::TangentHideCursor() {
    drawEngine->GraphPopCursor(false);
    drawEngine->GraphPopIntersectionVariable();
}

// In trace mode the cursor stands on the active point, so its plot is hidden; pan and box zoom
// show no cursor and make the plot visible again.
void IADiffCalcGraphModule::TangentCursorIntersection(bool hidden) { tool->SetPlotHidden(0, activePoint, hidden); }

int IADiffCalcGraphModule::TangentRehome(bool check) {
    // Both points are recomputed even when check is false; the short circuit below then skips the
    // off-screen test, and nothing is saved.
    tool->PlotUpdate(0, 0, &pointD);
    tool->PlotUpdate(0, 1, &pointE);
    if (!check || tool->OffScreenForTangent(activePoint) == 0)
        return 0;
    // The off-screen test works on the tool's own plots, so the members are read back before
    // saving. Otherwise the old positions would be stored and sent to the editor.
    tool->GetPlot(0, 0, &pointD);
    tool->GetPlot(0, 1, &pointE);
    const int e = TangentSaveMcs();
    SendUpdateMessageToEditor(this);
    return e;
}

unsigned short IADiffCalcGraphModule::ExecuteTangentDrawGraph(const KitMessage& m) {
    AutoZoomViewWindow(m);
    TangentLoadMcs();
    int drawError = 0, saveError = 0;
    {
        GtDrawing drawing(this);
        // The setup runs on the first draw and makes E active. Later draws skip it and keep the
        // active point the user chose.
        if (firstDraw == -1)
            drawError = TangentTraceSetting();
        if (!drawError) {
            saveError = TangentRehome(true);
            // The inactive point is shown as a plot and the active one is left to the cursor. With
            // activePoint 1, plot 0 is shown and plot 1 is not.
            tool->SetShowPlot(0, activePoint ? 0 : 1, true);
            tool->SetShowPlot(0, activePoint, false);
            const int graphIndex = tangentMenu ? tangentMenu->GetGraphIndex() : 0;
            // Index 1 redraws the layers with the active point as a plain mark and no cursor, and
            // index 0 redraws them with the trace cursor. For other values the layers stay as they
            // are. Without a menu the graph is drawn as for trace.
            if (graphIndex == 1) {
                TangentHideCursor();
                tool->SetPlotHidden(0, activePoint, false);
                TangentSetModifyBitmap(true);
                TangentMoveCursor();
                drawEngine->GraphPopCursor(false);
            } else if (graphIndex == 0) {
                TangentSetModifyBitmap(true);
                TangentMoveCursor();
                TangentShowCursor();
            }
            if (firstDraw == -1) {
                // Cleared after a successful setup only, so a failed first draw leaves -1 and the
                // next execution builds the graphs again.
                firstDraw = 0;
                SendUpdateMessageToEditor(this);
            }
        }
        GtDrawNow(this);
    }
    // Errors are reported after the inner scope has ended the drawing bracket; the other handlers
    // keep the same order.
    Report(drawError, saveError);
    return 0;
}

// ---- points ----------------------------------------------------------------------

int IADiffCalcGraphModule::TangentTrace() {
    int e = 0;
    {
        GtDrawing drawing(this);
        SetMode(kGtModeTrace);
        // The hidden flag must be set before the layers are rebuilt, because
        // TangentSetModifyBitmap ends by drawing the plots.
        TangentCursorIntersection(true);
        e = TangentSetModifyBitmap(false);
        TangentMoveCursor();
        TangentShowCursor();
        GtDrawNow(this);
    }
    if (e)
        ErrorClose(e);
    return e;
}

int IADiffCalcGraphModule::TangentMoveCursorPos() {
    // Takes the place the cursor has already reached as the new active point, then redraws, saves
    // and tells the editor. When both the redraw and the save fail, the drawing error is the one
    // returned.
    tool->GetCursorPlot(0, activePoint, &Active());
    const int e = TangentSetModifyBitmap(false);
    GtDrawNow(this);
    const int s = TangentSaveMcs();
    SendUpdateMessageToEditor(this);
    Report(e, s);
    return e ? e : s;
}

void IADiffCalcGraphModule::TangentMovePoint(short key) {
    // A nonzero index means E is fixed. That stops moves of E alone; D can still be moved.
    const bool fixed = tangentMenu && tangentMenu->GetMovePointEIndex() != 0;
    if (activePoint == 1 && fixed)
        return;
    // The step is computed on a copy, so that SetCursorPlot receives both the current point and
    // the next one.
    TS_IADC_TANGENT_PLOT_INFO next = Active();
    int px = 0, py = 0;
    tool->GetMoveCursorPosition(key, &next.x, &next.y, &px, &py);
    next.px = px;
    next.py = py;
    tool->SetCursorPlot(0, activePoint, &Active(), &next);
    tool->MoveCursor(next.x, next.y);
}

// Flips the menu's choice, 1 to 0 or 0 to 1, without touching activePoint. TangentChangePoint
// carries the choice out afterwards, or calls this again to undo it.
void IADiffCalcGraphModule::TangentUpdateActivePointMenu() {
    if (!tangentMenu)
        return;
    const bool toD = tangentMenu->GetActivePointIndex() != 0;
    tangentMenu->SetActivePointIndex(toD ? 0 : 1);
    // As the button's own choice: shown here and handed to the editor.
    KitMessage m(SignalType(toD ? GtMenu::ActiveD : GtMenu::ActiveE), nullptr, this);
    tangentMenu->UpdateActivePointMenu(m, this);
}

// Flips between a free E (0) and a fixed E (1), in the menu and at the editor.
void IADiffCalcGraphModule::TangentUpdateMovePointEMenu() {
    if (!tangentMenu)
        return;
    const bool toMove = tangentMenu->GetMovePointEIndex() == 1;
    tangentMenu->UpdateMovePointEMenu(static_cast<unsigned short>(toMove ? 0 : 1));
    KitMessage forward(SignalType(toMove ? GtMenu::MovePointE : GtMenu::FixPointE));
    SendMessageToEditor(forward, this, static_cast<unsigned short>(toMove ? 0 : 1));
}

void IADiffCalcGraphModule::TangentUpdateTangentMenu(const KitMessage& m) {
    if (!tangentMenu)
        return;
    const unsigned short id = GtCommandId(m.type);
    int index = 0;
    bool known = id == GtMenu::TangentOn || id == GtMenu::TangentOff;
    // Subcode 11 selects the index of the main menu, any other that of the tool menu. The state is
    // then flipped: index 1 gives to = 0 and TangentOn, index 0 gives to = 1 and TangentOff. An
    // unknown id ends as off.
    if (known)
        index = (m.type & 15) == 11 ? tangentMenu->GetTangentMainIndex() : tangentMenu->GetTangentToolIndex();
    const unsigned short to = known && index != 0 ? 0 : 1;
    tangentMenu->UpdateTangentMenu(to);
    KitMessage forward(SignalType(to == 0 ? GtMenu::TangentOn : GtMenu::TangentOff));
    SendMessageToEditor(forward, this, to);
}

// Makes E the active point and returns its position for the cursor; either pointer may be null. If
// a coordinate of D or E is undefined, it returns -1 with nothing changed, and the caller has to
// put the menu back.
int IADiffCalcGraphModule::TangentMovePointDtoE(obcd* x, obcd* y) {
    if (!GtAllDefined(pointD, pointE))
        return -1;
    if (x)
        *x = pointE.x;
    if (y)
        *y = pointE.y;
    activePoint = 1;
    tool->SetShowPlot(0, 0, true);
    tool->SetShowPlot(0, 1, false);
    drawEngine->pointImage = &pointE.label;
    return 0;
}

// Mirror of TangentMovePointDtoE with D as the new active point.
int IADiffCalcGraphModule::TangentMovePointEtoD(obcd* x, obcd* y) {
    if (!GtAllDefined(pointD, pointE))
        return -1;
    if (x)
        *x = pointD.x;
    if (y)
        *y = pointD.y;
    activePoint = 0;
    tool->SetShowPlot(0, 1, true);
    tool->SetShowPlot(0, 0, false);
    drawEngine->pointImage = &pointD.label;
    return 0;
}

void IADiffCalcGraphModule::TangentChangePoint() {
    if (!tangentMenu)
        return;
    // The menu already holds the wanted point when this runs. With E fixed the choice is flipped
    // back: D active, index 0, an arrow key makes it 1, and this call returns it to 0.
    if (tangentMenu->GetMovePointEIndex() != 0) {
        TangentUpdateActivePointMenu();
        return;
    }
    obcd x{}, y{};
    const int r = tangentMenu->GetActivePointIndex() == 1 ? TangentMovePointDtoE(&x, &y) : TangentMovePointEtoD(&x, &y);
    // An undefined point refuses the switch, so the menu is flipped back to agree with
    // activePoint.
    if (r == -1)
        TangentUpdateActivePointMenu();
    else
        tool->MoveCursor(x, y);
}

// A fixed E cannot stay active, so activity passes to D. There is nothing to do when E is free or
// D is already active.
void IADiffCalcGraphModule::TangentChangeMoveEPoint() {
    if (!tangentMenu || tangentMenu->GetMovePointEIndex() == 0 || activePoint != 1)
        return;
    obcd x{}, y{};
    if (TangentMovePointEtoD(&x, &y) == -1) {
        // D cannot take over, so fixing E is itself taken back.
        TangentUpdateMovePointEMenu();
        return;
    }
    tangentMenu->SetActivePointIndex(0);
    KitMessage forward(SignalType(GtMenu::ActiveD));
    SendMessageToEditor(forward, this, 0);
    tool->MoveCursor(x, y);
}

bool IADiffCalcGraphModule::TangentCheckChangePointRange(KitPoint p, int column, int row, int radius) const {
    const int dx = column - p.x;
    // The stored row is relative to the window and the pen position is not, hence the offset. With
    // row 30, top 20 and a pen y of 60, dy = 30 + 20 + 1 - 60 = -9, inside a radius of 10. The
    // edge counts as a hit: 10 passes and 11 does not.
    const int dy = row + fullRect.top + 1 - p.y;
    return dx <= radius && dx >= -radius && dy <= radius && dy >= -radius;
}

int IADiffCalcGraphModule::TangentCheckChangePoint(KitPoint p) {
    if (penMode != kGtModeTrace)
        return -1;
    const bool d = TangentCheckChangePointRange(p, pointD.px, pointD.py, pickRadius);
    const bool e = TangentCheckChangePointRange(p, pointE.px, pointE.py, pickRadius);
    // 1 means both points are in reach, 2 D alone, 3 E alone and -1 neither. OnMouseTangent relies
    // on these codes.
    return d && e ? 1 : d ? 2 : e ? 3 : -1;
}

// ---- graph commands ------------------------------------------------------------

unsigned short IADiffCalcGraphModule::TangentZoomIn(const KitMessage& m) {
    unsigned short answer = 0;
    int e = 0;
    {
        GtDrawing drawing(this);
        // If a box zoom is waiting for its first corner, savedMode already holds the mode from
        // before the box and must not be overwritten.
        if (penMode != kGtModeBoxFirst)
            savedMode = penMode;
        TangentHideCursor();
        closeBeforeZoomIn = 0;
        {
            GtNoBreak noBreak;
            answer = GraphWindow::Message(m);
        }
        closeBeforeZoomIn = 1;
        // The pitch follows the new view window, so it is set before the points are recomputed.
        // Zooming in can push a point off the screen, hence the check in the next step.
        tool->SetGraphPitch();
        e = TangentRehome(true);
        if (savedMode == kGtModeTrace) {
            SetMode(kGtModeTrace);
            TangentCursorIntersection(true);
            TangentSetModifyBitmap(true);
            TangentMoveCursor();
            TangentShowCursor();
        } else if (savedMode == kGtModePan) {
            SetMode(kGtModePan);
            TangentSetModifyBitmap(true);
            TangentMoveCursor();
        }
        GtDrawNow(this);
    }
    if (e)
        ErrorClose(e);
    return answer;
}

unsigned short IADiffCalcGraphModule::TangentZoomOut(const KitMessage& m) {
    unsigned short answer = 0;
    {
        GtDrawing drawing(this);
        if (penMode != kGtModeBoxFirst)
            savedMode = penMode;
        TangentHideCursor();
        closeBeforeZoomOut = 0;
        {
            GtNoBreak noBreak;
            answer = GraphWindow::Message(m);
        }
        closeBeforeZoomOut = 1;
        tool->SetGraphPitch();
        // Zooming out never leaves a point outside: nothing is re-homed.
        TangentRehome(false);
        // The base class may have changed penMode during the zoom, so the earlier mode is set
        // again. Pan gets its layers back without the trace cursor.
        if (savedMode == kGtModeTrace) {
            SetMode(kGtModeTrace);
            TangentCursorIntersection(true);
            TangentSetModifyBitmap(true);
            TangentMoveCursor();
            TangentShowCursor();
        } else if (savedMode == kGtModePan) {
            SetMode(kGtModePan);
            TangentSetModifyBitmap(true);
            TangentMoveCursor();
        }
        GtDrawNow(this);
    }
    return answer;
}

unsigned short IADiffCalcGraphModule::TangentZoomBoxStart(const KitMessage& m) {
    unsigned short answer = 0;
    GtDrawing drawing(this);
    if (penMode != kGtModeBoxFirst)
        savedMode = penMode;
    TangentHideCursor();
    // The cursor has just been removed, so the active point gets its plain mark back while the box
    // is drawn. The view window has not changed yet, so the graphs need no full redraw.
    TangentCursorIntersection(false);
    TangentSetModifyBitmap(false);
    closeAfterPanZoom = 0;
    {
        GtNoBreak noBreak;
        answer = GraphWindow::Message(m);
    }
    GtDrawNow(this);
    return answer;
}

int IADiffCalcGraphModule::TangentZoomBoxEnd(const KitMessage&) {
    if (tangentMenu) {
        KitMessage done(SignalType(GtMenu::ZoomBox), this, this);
        const unsigned short five = 5;
        // Copies the two bytes of the value to the start of raw, whatever type that field is
        // declared with.
        std::memcpy(&done.raw, &five, sizeof five);
        tangentMenu->UpdateGraphMenu(done, this);
    }
    tool->SetGraphPitch();
    if (const int e = TangentRehome(true))
        return e;
    // Returns to the mode that TangentZoomBoxStart recorded. No drawing bracket is opened here, as
    // OnMouseTangent calls this inside its own.
    SetMode(savedMode);
    int e = 0;
    if (savedMode == kGtModeTrace) {
        TangentCursorIntersection(true);
        e = TangentSetModifyBitmap(true);
        TangentMoveCursor();
        TangentShowCursor();
    } else if (savedMode == kGtModePan) {
        TangentCursorIntersection(false);
        e = TangentSetModifyBitmap(true);
        TangentMoveCursor();
    }
    GtDrawNow(this);
    return e;
}

unsigned short IADiffCalcGraphModule::TangentPanPinchinOut(const KitMessage& m) {
    unsigned short answer = 0;
    GtDrawing drawing(this);
    TangentHideCursor();
    // The layers are rebuilt with the active point as a plain mark before the base class takes
    // over the pan or pinch.
    TangentCursorIntersection(false);
    TangentSetModifyBitmap(true);
    closeAfterPanZoom = 0;
    answer = GraphWindow::Message(m);
    GtDrawNow(this);
    return answer;
}

// ---- handlers --------------------------------------------------------------------

unsigned short IADiffCalcGraphModule::OnMenuTangent(const KitMessage& m) {
    const unsigned short id = GtCommandId(m.type);
    const bool tracing = penMode == kGtModeTrace;
    // A change of the points or the tangent line, then the layers redrawn
    // inside one drawing; a drawing error closes the graph.
    auto redrawAfter = [this](auto change, bool now) {
        int e = 0;
        {
            GtDrawing drawing(this);
            change();
            e = TangentSetModifyBitmap(false);
            if (now)
                GtDrawNow(this);
        }
        if (e)
            ErrorClose(e);
    };
    switch (id) {
    case GtMenu::Trace:
        tool->SetGraphPitch();
        if (tangentMenu)
            tangentMenu->UpdateGraphMenu(m, this);
        TangentTrace();
        return 0;
    case GtMenu::Pinch:
        if (tangentMenu)
            tangentMenu->UpdateGraphMenu(m, this);
        return TangentPanPinchinOut(m);
    case GtMenu::ZoomBox:
        if (tangentMenu)
            tangentMenu->UpdateGraphMenu(m, this);
        return TangentZoomBoxStart(m);
    case GtMenu::ZoomIn:
    case GtMenu::ZoomOut:
        if (tangentMenu)
            tangentMenu->UpdateGraphMenu(m, this);
        return id == GtMenu::ZoomIn ? TangentZoomIn(m) : TangentZoomOut(m);
    case GtMenu::ViewWindow: {
        const unsigned short answer = GraphWindow::Message(m);
        // The Esc that closed the dialog is no break of the points' redraw.
        GtNoBreak noBreak;
        tool->SetGraphPitch();
        tool->PlotUpdate(0, 0, &pointD);
        tool->PlotUpdate(0, 1, &pointE);
        // The same steps as TangentRehome(true), with the save error shown at once. When no point
        // had to be brought back, tracing resumes if the menu's graph index is 0.
        if (tool->OffScreenForTangent(activePoint) != 0) {
            tool->GetPlot(0, 0, &pointD);
            tool->GetPlot(0, 1, &pointE);
            if (const int e = TangentSaveMcs())
                ErrorClose(e);
            SendUpdateMessageToEditor(this);
        } else if (tangentMenu && tangentMenu->GetGraphIndex() == 0) {
            TangentTrace();
        }
        return answer;
    }
    case GtMenu::MovePointE:
    case GtMenu::FixPointE: {
        if (tangentMenu)
            tangentMenu->UpdateMovePointEMenu(m, this);
        // Outside trace mode the points do not change: the choice is flipped once more and nothing
        // is redrawn.
        if (!tracing) {
            TangentUpdateMovePointEMenu();
            return 0;
        }
        redrawAfter([this] { TangentChangeMoveEPoint(); }, false);
        return 0;
    }
    case GtMenu::ActiveD:
    case GtMenu::ActiveE: {
        if (tangentMenu)
            tangentMenu->UpdateActivePointMenu(m, this);
        if (!tracing) {
            TangentUpdateActivePointMenu();
            return 0;
        }
        redrawAfter([this] { TangentChangePoint(); }, false);
        return 0;
    }
    case GtMenu::TangentOn:
    case GtMenu::TangentOff: {
        if (tangentMenu)
            tangentMenu->UpdateTangentMenu(m, this);
        if (!tracing)
            TangentUpdateTangentMenu(m);
        // TangentDrawTangentLine reads this flag, so it is refreshed from the menu before the
        // redraw. No point changes, hence the empty change function.
        TangentSetTangentDrawFlag();
        redrawAfter([] {}, true);
        return 0;
    }
    default: return GraphWindow::Message(m);
    }
}

unsigned short IADiffCalcGraphModule::OnMouseTangent(const KitMessage& m) {
    if (m.type != kGtMsgPointerUp && m.type != kGtMsgAltPointerUp && m.type != kGtMsgPointerExit)
        return GraphWindow::Message(m);
    int drawError = 0, saveError = 0;
    unsigned short answer = 0;
    {
        GtDrawing drawing(this);
        // Both values are taken before the base class handles the release, since a finished drag
        // is recognised by comparing them with the state afterwards.
        const int mode = penMode;
        const bool dragging = traceDragActive != 0;
        {
            GtNoBreak noBreak;
            answer = GraphWindow::Message(m);
        }
        // The view has moved, so a point may now lie outside: the points are brought back first
        // and all graphs are redrawn after that.
        if (mode == kGtModePanning || mode == kGtModeDrag) {
            saveError = TangentRehome(true);
            drawError = TangentSetModifyBitmap(true);
        } else if (mode == kGtModeBoxSecond) {
            drawError = TangentZoomBoxEnd(m);
        } else if (mode == kGtModeTrace) {
            // The drag was active before the message and is not any more, so this release ended
            // it. The cursor's place becomes the active point; any other release in trace mode is
            // treated as a tap.
            if (dragging && !traceDragActive) {
                tool->GetCursorPlot(0, activePoint, &Active());
                drawError = TangentSetModifyBitmap(false);
                saveError = TangentSaveMcs();
                SendUpdateMessageToEditor(this);
            } else if (tangentMenu) {
                const int g = TangentCheckChangePoint(m.point);
                const int a = tangentMenu->GetActivePointIndex();
                const int e = tangentMenu->GetMovePointEIndex();
                // A tap switches to the point that was hit if it is not active yet, and to E only
                // while E is free. Where both points are in reach, the tap goes to the other one.
                // With D active and E fixed, no tap switches.
                const bool change = (g == 3 && a == 0 && e == 0) || (g == 2 && a == 1) ||
                                    (g == 1 && (a == 1 || (a == 0 && e == 0)));
                if (change) {
                    TangentUpdateActivePointMenu();
                    TangentChangePoint();
                    drawError = TangentSetModifyBitmap(false);
                }
            }
        }
        GtDrawNow(this);
    }
    Report(drawError, saveError);
    return answer;
}

unsigned short IADiffCalcGraphModule::OnKeyTangent(const KitMessage& m) {
    const unsigned short key = m.data;
    const int mode = penMode;
    switch (key) {
    // Either key switches to the other point, since there are just two. The menu is flipped first
    // because TangentChangePoint reads the wanted point from it.
    case kGtKeyUp:
    case kGtKeyDown: {
        if (mode == kGtModeNone)
            return 0;
        if (mode != kGtModeTrace)
            return GraphWindow::Message(m);
        int e = 0;
        {
            GtDrawing drawing(this);
            TangentUpdateActivePointMenu();
            TangentChangePoint();
            e = TangentSetModifyBitmap(false);
        }
        if (e)
            ErrorClose(e);
        return 0;
    }
    case kGtKeyLeft:
    case kGtKeyRight: {
        if (mode == kGtModeNone)
            return 0;
        if (mode != kGtModeTrace)
            return GraphWindow::Message(m);
        int e = 0, s = 0;
        {
            GtDrawing drawing(this);
            TangentMovePoint(static_cast<short>(key));
            e = TangentSetModifyBitmap(false);
            GtDrawNow(this);
            s = TangentSaveMcs();
        }
        SendUpdateMessageToEditor(this);
        Report(e, s);
        return 0;
    }
    case kGtKeyExe:
    case kGtKeyEsc: return 0;
    case kGtKeyPlus:
    case kGtKeyMinus: {
        // In trace mode the base class gets the key; in pan mode it becomes a zoom command, and in
        // other modes it is swallowed.
        if (mode == kGtModeTrace)
            return GraphWindow::Message(m);
        if (mode != kGtModePan)
            return 0;
        const bool in = key == kGtKeyPlus;
        KitMessage zoom(SignalType(in ? GtMenu::ZoomIn : GtMenu::ZoomOut), this, nullptr, in ? GtMenu::ZoomIn : GtMenu::ZoomOut);
        return in ? TangentZoomIn(zoom) : TangentZoomOut(zoom);
    }
    default: break;
    }
    const unsigned short answer = GraphWindow::Message(m);
    // The mode from before the call decides. A drawable key that the base class handled while
    // tracing may have moved the cursor, so the active point is brought to it.
    if (mode == kGtModeTrace && IsDrawableKey(static_cast<short>(key)))
        TangentMoveCursorPos();
    return answer;
}
