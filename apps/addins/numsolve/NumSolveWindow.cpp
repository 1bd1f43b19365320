/*
 * Runs the solver's screen: an equation line on top and, below it, the rows made from that
 * equation. Message routes menu, toolbar and key signals to the commands. EXE stores the equation
 * and ReSetItems then rebuilds the rows; editing the line removes them, so SolveCommand takes a
 * missing first radio button as a sign that the equation must be laid out first. Commands that
 * change stored values do so before ReSetItems, and Refresh then paints the result. The
 * convergence criterion is kept both in the window and in a system variable, and UpdateSetup
 * carries it to the status bar.
 */
#include "apps/addins/numsolve/NumSolveWindow.h"

#include <cstring>
#include <memory>

#include "apps/addins/numsolve/NumSolveBounds.h"
#include "apps/addins/numsolve/NumSolveDialogs.h"
#include "apps/addins/numsolve/NumSolveEquation.h"
#include "apps/addins/numsolve/NumSolveString.h"
#include "apps/addins/numsolve/NumericSolverStatusBar.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/shared/RUNCASToolbarArt.h"
#include "apps/shared/ProgToolbarArt.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"

namespace {

constexpr unsigned short kNsMenuItem = 0x8000;
constexpr unsigned short kNsSeparator = 0x0100;
constexpr uint32_t kNsTextOnly = 0xFFFFFFFF;
constexpr unsigned short kNsSettingsChanged = 3841, kNsChildResized = 3848;
constexpr short kNsLineLimit = 30720;
const char kNsConvergenceName[] = "SolveConv";

constexpr KitMenuDescriptionML NsItem(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kNsMenuItem), nullptr};
}
constexpr KitMenuDescriptionML NsSub(uint32_t message, KitMenuDescriptionML* sub) {
    return {nullptr, message, KitMenuIdStyle(0, kNsMenuItem), sub};
}
// Tables are handed over as bare pointers with no length, so each one closes with this empty
// entry.
constexpr KitMenuDescriptionML NsEnd() { return {nullptr, 0, 0, nullptr}; }

// Menus show their table from the last entry up: the tables list the items
// bottom first.
KitMenuDescriptionML gNsSymbol[] = {
    NsItem(1545, NumSolveWindow::IdConvergence), NsItem(871, NumSolveWindow::IdInitBounds),
    NsItem(119, NumSolveWindow::IdClearAZ), NsEnd(),
};
KitMenuDescriptionML gNsSolve[] = {NsItem(127, NumSolveWindow::IdExecute), NsEnd()};
KitMenuDescriptionML gNsEdit[] = {
    NsItem(48, NumSolveWindow::IdClearAll), {nullptr, kNsTextOnly, KitMenuIdStyle(0, kNsSeparator), nullptr},
    NsItem(47, 1030), NsItem(46, 1028), NsItem(45, 1027), NsItem(44, 1026), NsEnd(),
};
KitMenuDescriptionML gNsMenus[] = {NsSub(110, gNsSymbol), NsSub(870, gNsSolve), NsSub(41, gNsEdit), NsEnd()};

KitColor gNsPromptColour(0x633F, 0xFFFF);

} // namespace

NumSolveWindow::NumSolveWindow(const KitRect& rect, QDMainFrame* frame) : QDModuleWindow(rect, nullptr, nullptr, frame) {
    type = kModuleType;
    const KitRect c = clientRect;
    prompt = new KitPrompt(static_cast<short>(c.left + 2), static_cast<short>(c.top + 2), GetLangText(126), IdPrompt,
                           0x4041, KitTextThing::GetBoldFont(), &gNsPromptColour);
    Add(prompt, 0);
    // Taken from the prompt's finished rectangle, so the line follows its height: a prompt ending
    // at 18 puts the top of the line at 20.
    const short top = static_cast<short>(prompt->fullRect.bottom + 2);
    line = new TabArrowMathWindowQD(KitRect(static_cast<short>(c.left + 3), top, static_cast<short>(c.right - 27),
                                            static_cast<short>(top + 4)),
                                    TabArrowMathWindowQD::JustifyLeft, IdEquation, KitThing::BorderNone, false,
                                    MathWindowSingleLine, kNsLineLimit, kNsLineLimit, 0, 0, 0);
    Add(line, 0);
    // A stored equation comes back in its 2D form.
    line->SetMathOrText(ReadSolveEq().c_str(), false, false);
    if (MathWindowQD* inner = line->GetMathWindow())
        inner->signalMask |= 0x0006;
    SetScrollMode(ScrollVerticalAuto);
    CheckAutoScroll();
    SetDefaultFocus(line);
    // Must come after the line has received the stored equation, since the rows are built from it.
    // With showErrors at 0, an equation that cannot be laid out does not raise an error while the
    // window opens.
    ReSetItems(0, 0);
    // A nonzero result means that no stored criterion could be read: the default is used and
    // stored under the same name for the next time.
    if (ReadSystemRealData(kNsConvergenceName, &criterion) != 0) {
        criterion = NumSolveCriterion(10);
        CreateSystemReal(kNsConvergenceName, &criterion);
    }
}

NumSolveWindow::~NumSolveWindow() { BMCSDeleteVariable("@APLWORK", "num_vlst"); }

QDString NumSolveWindow::Equation() const {
    MathWindowQD* inner = line ? line->GetMathWindow() : nullptr;
    return inner ? inner->GetRawText(false) : QDString("");
}

void NumSolveWindow::SetEquation(const char* text) {
    if (line)
        line->SetMathOrText(text ? text : "", false, false);
}

// The scroll state is settled before the area is invalidated and drawn, so callers change the
// layout first and call this last.
void NumSolveWindow::Refresh() {
    CheckAutoScroll();
    if (KitScreen* scr = Screen())
        scr->Invalidate(fullRect);
    Redraw();
}

void NumSolveWindow::FocusOn(KitThing* t) {
    SetDefaultFocus(t);
    // Before the window is placed in the frame, the frame's first focus
    // reaches the default focus.
    if (parent && t)
        MoveFocusTree(t);
}

// Unlike FocusOn, this records the outer line as default focus but moves the live focus to the
// math window inside it, where the typing goes.
void NumSolveWindow::FocusLine() {
    SetDefaultFocus(line);
    if (parent && line && line->GetMathWindow())
        MoveFocusTree(line->GetMathWindow());
}

// Storing comes first, so a failure returns with the line and the focus untouched. An empty
// equation is stored too, but skips the redisplay. Otherwise the focus leaves the line before its
// content is replaced by the same text in 2D form.
int NumSolveWindow::CreateSolveExpression() {
    const QDString text = Equation();
    if (WriteSolveEq(text.Text()) != 0) {
        ErrWin(4, 0);
        return 4;
    }
    if (!text.IsEmpty()) {
        if (parent)
            MoveFocusTree(this);
        SetEquation(text.Text());
        if (line)
            line->Justify();
        Refresh();
    }
    // A newly stored equation starts without a name left over from the one before.
    std::memset(solvedName, 0, sizeof solvedName);
    return 0;
}

void NumSolveWindow::EquationExe() {
    if (CreateSolveExpression() == 0)
        ReSetItems(1, 0);
    // Also runs when storing failed, to repaint after the error window; the rows are not rebuilt
    // in that case.
    Refresh();
}

void NumSolveWindow::ReDrawItems(int refreshOnly) {
    // The two flags are opposites here: 1 gives ReSetItems(0, 1), silent and with the focus kept,
    // while 0 gives ReSetItems(1, 0), a full rebuild that reports errors.
    ReSetItems(!refreshOnly, refreshOnly);
    Refresh();
}

void NumSolveWindow::UpdateSetup() {
    // The cast also yields null while there is no status bar, so this may be called at any stage
    // of the window's life.
    if (auto* bar = dynamic_cast<NumericSolverStatusBar*>(statusBar)) {
        bar->UpdateStatus(&criterion);
        bar->Redraw();
    }
}

void NumSolveWindow::OnAddToFrame() {
    QDModuleWindow::OnAddToFrame();
    // The constructor loads the criterion but does not show it; this first display waits until the
    // base class has done its part.
    UpdateSetup();
}

KitStatusBar* NumSolveWindow::CreateStatusBar() { return new NumericSolverStatusBar(); }

KitMenuDescriptionML* NumSolveWindow::GetMenuDescriptionML() { return gNsMenus; }

void NumSolveWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    const struct {
        KitBitmap* picture;
        unsigned short id;
        const char* usage;
    } buttons[] = {
        {&gbRunCasModSolve, IdSolve, "NumSolveSolve"},
        {&gbRunCasModGraph, 204, "ModGraph"},
        {&gbProgMain, 203, "ModRunCas"},
    };
    for (const auto& b : buttons) {
        // Asked for inside the loop, because each rectangle is requested only after the button
        // before it has been added.
        KitRect r = GetToolbarButtonRect();
        auto* button = new KitBitmapButton(r, b.picture, b.id, 0x8000, KitBitmapButton::TypeToolbarButton, 0);
        button->SetAnalyticsMessage(b.usage);
        toolbar->AddToolbarButton(button, 0);
    }
}

void NumSolveWindow::Draw() {
    QDModuleWindow::Draw();
    KitScreen* scr = Screen();
    if (!scr || !IsVisible() || !line)
        return;
    // The rule is drawn one pixel below the equation's current bottom edge, so it moves along when
    // the line grows. It comes after the base drawing, which could otherwise cover it.
    const short y = static_cast<short>(line->fullRect.bottom + 1);
    scr->BeginDraw(this);
    scr->Line(this, clientRect.left, y, clientRect.right, y, KitColor(0x0000, 0xFFFF), 1, 0);
    scr->EndDraw();
}

void NumSolveWindow::ClearAToZ() {
    auto box = std::make_unique<KitMessageWindow>(GetLangText(119), nullptr, GetLangText(113), 0x422, 0, nullptr, 0,
                                                  MessageWindowPlain);
    if (NumSolveRunModal(box.get()) != 1002)
        return;
    char folder[9] = {};
    BMCSGetCurrentFolder(folder, nullptr, nullptr);
    // Lower and upper case are separate names, so 52 variables are tried, from a to z and then A
    // to Z, in the current folder only. Deletion results are ignored, so names that do not exist
    // are simply passed over.
    for (char first : {'a', 'A'})
        for (int i = 0; i < 26; ++i) {
            const char name[2] = {static_cast<char>(first + i), 0};
            BMCSDeleteVariable(folder, name);
        }
    // Without rows no values are on display, so there is nothing to rebuild.
    if (!rows.empty()) {
        ReSetItems(1, 0);
        Refresh();
    }
}

void NumSolveWindow::ClearEverything() {
    auto box = std::make_unique<KitMessageWindow>(GetLangText(48), nullptr, GetLangText(161), 0x422, 0, nullptr, 0,
                                                  MessageWindowPlain);
    if (NumSolveRunModal(box.get()) != 1002)
        return;
    // The equation and the solver's settings are reset before ReSetItems, which would otherwise
    // lay out rows from the old state.
    DeleteSolveEq();
    SetEquation("");
    InitNumSolve();
    ReSetItems(1, 0);
    Refresh();
}

void NumSolveWindow::ConvergenceCommand() {
    for (;;) {
        auto popup = std::make_unique<NumsolvePopup>(criterion);
        if (NumSolveRunModal(popup.get()) != 1002)
            return;
        // The entry is evaluated into a copy, so a faulty one leaves the criterion in use
        // unchanged. The dialog is destroyed before the error shows, and the next pass opens a
        // fresh one with the old criterion.
        obcd chosen = criterion;
        if (const int e = popup->GetString(&chosen)) {
            popup.reset();
            ErrWin(e, 0);
            continue;
        }
        criterion = chosen;
        UpdateSetup();
        // Creating is tried only when writing to an existing variable fails. If both fail, the
        // user sees error 4, yet the window goes on with the new criterion.
        if (WriteSystemRealData(kNsConvergenceName, &criterion) != 0 &&
            CreateSystemReal(kNsConvergenceName, &criterion) != 0)
            ErrWin(4, 0);
        return;
    }
}

void NumSolveWindow::SolveCommand() {
    // No first radio button means that no rows are laid out, as after an edit. Solve then acts
    // like EXE and only brings up the rows; a second Solve does the calculation.
    if (!Radio(0)) {
        // Solve over an empty line has nothing to solve: the user is told
        // so, where the line's own EXE stays quiet.
        if (Equation().IsEmpty()) {
            ErrWin(2, 0);
            return;
        }
        EquationExe();
        return;
    }
    // Walks a copy of the list, so a change to rows while a value is being stored cannot
    // invalidate the loop's iterators. Radio buttons and empty fields are skipped.
    for (KitThing* t : std::vector<KitThing*>(rows)) {
        auto* field = dynamic_cast<NumSolveString*>(t);
        if (!field || field->Length() == 0)
            continue;
        const int e = ReSetValData(field);
        // A locked variable (47) does not stop the solve. Any other error ends it with the focus
        // on the field concerned, and kNrRefused does so without an error window.
        if (e != 0 && e != 47) {
            FocusOn(field);
            if (e != kNrRefused)
                ErrWin(e, 0);
            return;
        }
    }
    int again = 0;
    do {
        again = SolveExecute();
        // Rebuilt after every pass, so the fields show what that pass stored before a continued
        // calculation starts.
        ReSetItems(1, 0);
        Refresh();
    } while (again == 1);
}

// Looks first for the row that sent the message, then for the row that has the input focus. A
// radio button found by either search gives null, because the cast fails and the search ends
// there.
NumSolveString* NumSolveWindow::SignallingField(const KitMessage& m) const {
    for (KitThing* t : rows)
        if (t == m.source)
            return dynamic_cast<NumSolveString*>(t);
    KitPresentationManager* pm = Presentation();
    for (KitThing* t : rows)
        if (pm && t == pm->inputThing)
            return dynamic_cast<NumSolveString*>(t);
    return nullptr;
}

// Steps over radio buttons until it meets a field. With rows of radio, field, radio, field,
// starting at index 1 with step 1 passes index 2 and returns index 3. Null means that field is not
// in the list or that no field lies that way.
NumSolveString* NumSolveWindow::Neighbour(NumSolveString* field, int step) const {
    int at = -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == field)
            at = static_cast<int>(i);
    if (at < 0)
        return nullptr;
    for (int i = at + step; i >= 0 && i < static_cast<int>(rows.size()); i += step)
        if (auto* f = dynamic_cast<NumSolveString*>(rows[static_cast<size_t>(i)]))
            return f;
    return nullptr;
}

// Accepts null, so the result of Neighbour can be passed straight in; at the end of the list
// nothing happens.
void NumSolveWindow::MoveToField(KitThing* target) {
    auto* field = dynamic_cast<NumSolveString*>(target);
    if (!field || field->id != IdValue)
        return;
    FocusOn(field);
    const KitRect& c = clientRect;
    const KitRect& r = field->fullRect;
    if (r.top < c.top || r.bottom > c.bottom) {
        // Scrolls just far enough to show the field. With a client area from 20 to 200, a field
        // from -10 to 10 moves down by 30; one from 210 to 230 gives down = -190, so it moves by
        // 200 - 230 = -30 instead.
        const short down = static_cast<short>(c.top - r.top);
        MoveClientObjects(0, down >= 0 ? down : static_cast<short>(c.bottom - r.bottom), 0);
    }
    Refresh();
}

// Codes 11 and 12 go to the previous and next field without storing anything. Code 13 stores the
// value first and moves on only if that succeeded; an empty field ignores it.
void NumSolveWindow::FieldKey(const KitMessage& m, int n) {
    NumSolveString* field = SignallingField(m);
    if (!field)
        return;
    if (n == 11) {
        // Row 1 has no field before it. The bounds, 3002 and 3003, pass this test too, so from the
        // lower bound the focus goes back to the last variable.
        if (field->row >= 2)
            MoveToField(Neighbour(field, -1));
    } else if (n == 12) {
        if (field->row <= NumSolveString::RowLower)
            MoveToField(Neighbour(field, 1));
    } else if (n == 13 && field->Length() > 0) {
        if (const int e = ReSetValData(field)) {
            if (e != kNrRefused)
                ErrWin(e, 0);
            return;
        }
        // The upper bound is the last field, so the focus goes to the window itself.
        if (field->row == NumSolveString::RowUpper) {
            FocusOn(this);
            Refresh();
        } else {
            MoveToField(Neighbour(field, 1));
        }
    }
}

void NumSolveWindow::FrameResized() {
    // Alone in the frame it takes the whole area; beside another window the
    // frame's layout keeps its place.
    if (!mainFrame || !mainFrame->OtherWindow(this))
        Resize(QDMainFrame::FullAppRectangle());
    // Read after Resize, because the prompt, the line and the rows are placed from the new client
    // area, each below the one before.
    const KitRect c = clientRect;
    if (prompt) {
        KitRect p = prompt->fullRect;
        const short h = static_cast<short>(p.bottom - p.top);
        prompt->Resize(KitRect(static_cast<short>(c.left + 2), static_cast<short>(c.top + 2),
                               static_cast<short>(c.right - 2), static_cast<short>(c.top + 2 + h)));
    }
    if (line && prompt) {
        const short top = static_cast<short>(prompt->fullRect.bottom + 2);
        // The right margin is 27 while no scroll bar is attached and 2 once one is: for a client
        // edge at 300 the line ends at 273 or 298.
        const short right = static_cast<short>(vScroll && vScroll->parent ? c.right - 2 : c.right - 27);
        line->Resize(KitRect(static_cast<short>(c.left + 3), top, right, static_cast<short>(top + 4)));
    }
    // A resize keeps the focus where it is and reports no errors.
    ReSetItems(0, 1);
    Refresh();
}

unsigned short NumSolveWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case SignalType(IdEquation, 1):
        // Editing the equation: the rows come back with its EXE.
        DeleteValItems();
        Refresh();
        return 0;
    case SignalType(IdEquation, 8):
        EquationExe();
        return 0;
    case SignalType(IdValue, 11):
        FieldKey(m, 11);
        return 0;
    case SignalType(IdValue, 12):
        FieldKey(m, 12);
        return 0;
    case SignalType(IdValue, 13):
        FieldKey(m, 13);
        return 0;
    case SignalType(IdClearAll, 8):
        ClearEverything();
        return 0;
    case SignalType(IdExecute, 8):
    case SignalType(IdSolve, 8):
        SolveCommand();
        return 0;
    case SignalType(IdClearAZ, 8):
        ClearAToZ();
        return 0;
    case SignalType(IdInitBounds, 8):
        // The bounds are reset first, so that the rows laid out by EquationExe show the new
        // values.
        InitNumSolve();
        EquationExe();
        return 0;
    case SignalType(IdConvergence, 8):
        ConvergenceCommand();
        return 0;
    case SignalType(203, 8):
    case SignalType(204, 8):
    case SignalType(207, 8):
        ReplaceModuleWindow(static_cast<short>((m.type - 136) / 16), nullptr, 1, false);
        return 0;
    case MsgGainFocus:
        // The first focus goes where the constructor put the default focus. Later ones go to the
        // equation line only if ClibReDrawCheck returns true.
        if (firstFocus)
            firstFocus = 0;
        else if (ClibReDrawCheck(kModuleType))
            FocusLine();
        UpdateSetup();
        return QDModuleWindow::Message(m);
    case MsgLoseFocus:
        ClibReDrawCheck(kModuleType);
        return QDModuleWindow::Message(m);
    case MsgParentResized:
        FrameResized();
        return 0;
    case kNsSettingsChanged:
        UpdateSetup();
        return 0;
    case kNsChildResized:
        Refresh();
        return 0;
    default:
        return QDModuleWindow::Message(m);
    }
}
