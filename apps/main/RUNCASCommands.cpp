// The Main window's commands on one line (Approx, Simplify, UnEval, the
// re-evaluation button), the base-N selection, the module launcher that
// opens another application's window beside the column, and the display
// rotation.
#include <vector>

#include "apps/graph-app/ModuleWindowHooks.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/shared/ClearAllVariables.h"
#include "apps/main/DrawBracket.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "apps/main/RUNCASStatusBar.h"
#include "apps/shared/TextToMath.h"
#include "cas/kernel/Modes.h"
#include "core/QDString.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/MathStateQD.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/RTFHandler.h"

namespace {

// The interpolation divides by this count, so the outline drawn at step 125 lies exactly on the
// target rectangle.
constexpr int kZoomSteps = 125;
constexpr uint16_t kZoomColour = 0x45BC;


// Launcher positions of the module types 204.. (the upright launcher's
// order); -1 where the type has no entry.
const int kButtonPositions[33] = {
    0,  -1, 4,  2,  1,  3,  13, 7,  8,  -1, -1, -1, -1, 12, -1, -1, -1,  // 204-220
    -1, 6,  -1, -1, -1, -1, -1, 5,  -1, 14, 11, -1, -1, -1, 9,  10,      // 221-236
};

// The zoom frame of the launcher: a 2-pixel outline in the highlight
// colour, drawn from the button's rectangle to the target in steps. (Kept
// in this file's own namespace: the toolkit has a window of its own for the
// general zoom, and two classes of one name would share their members.)
class LauncherZoomFrame {
public:
    LauncherZoomFrame(const KitRect& from, const KitRect& to) : from(from), to(to) {}
    // Blocks until all the outlines are drawn. Each one gets its own BeginDraw/EndDraw pair, and
    // step starts at 1, so the button's own rectangle is not outlined.
    void Run(KitThing* on) {
        owner = on;
        for (step = 1; step <= kZoomSteps; ++step) {
            mainapp::BeginDraw(owner);
            Draw();
            mainapp::EndDraw();
        }
    }
    void Draw() {
        KitScreen* scr = KitThing::Screen();
        if (!scr || !owner) return;
        // Multiplies before dividing, because step / kZoomSteps alone would be 0 in whole numbers
        // until the last step. With a = 10, b = 260 and step = 50 the edge is 10 + 250 * 50 / 125
        // = 110.
        auto at = [&](short a, short b) { return static_cast<short>(a + (b - a) * step / kZoomSteps); };
        const KitRect r(at(from.left, to.left), at(from.top, to.top), at(from.right, to.right),
                        at(from.bottom, to.bottom));
        scr->Rectangle(owner, r, KitColor(kZoomColour, kZoomColour), 2, 0, 0);
    }

private:
    KitThing* owner = nullptr;
    KitRect from;
    KitRect to;
    int step = 0;
};

} // namespace

// Turns a module type into its place in the upright launcher. Type 222 gives index 18 and so
// position 6; type 205 has no entry and gives -1, as does any type outside 204 to 236. CallModule
// relies on the -1 to refuse a type.
int RUNCASModuleWindow::check_button_position(unsigned short moduleType) {
    const int i = moduleType - 204;
    return i >= 0 && i < 33 ? kButtonPositions[i] : -1;
}

// True means the message is used up, even where nothing could be done, such as a command given
// with no calculation line in focus. Types 68 and MsgRedraw do their work here and still return
// false.
bool RUNCASModuleWindow::applyToolbarCommand(const KitMessage& m) {
    switch (m.type) {
    case MsgRunCasUnEval: DisplayMathWindow(); return true;
    case MsgRunCasClearVars: ClearAllVariablesPopup(); return true;
    // An unlisted data value keeps the present radix, but the line and the status bar are still
    // refreshed from it. Radix 0 stands for no base, and UpdateSetup then writes no base name.
    case MsgRunCasBaseN: {
        switch (m.data) {
        case 0: RunCasBaseRadix() = 0; break;
        case 4: RunCasBaseRadix() = 10; break;
        case 5: RunCasBaseRadix() = 2; break;
        case 6: RunCasBaseRadix() = 8; break;
        case 7: RunCasBaseRadix() = 16; break;
        default: break;
        }
        // The radix has to be stored before these two calls, since both read it back through
        // RunCasBaseRadix().
        ChangeObjectMode(Presentation() ? Presentation()->inputThing : nullptr);
        UpdateSetup();
        return true;
    }
    case MsgRunCasModule:
        // Kept for ChangeObject, which hands it to the upright launcher as the selected index.
        moduleButtonIndex = check_button_position(m.data);
        CallModule(m.data);
        return true;
    case MsgRunCasApprox:
    case MsgRunCasReevaluate:
    case MsgRunCasSimplify: {
        KitThing* focus = GetFocus();
        // With a result in focus the command works on the entry line before it, so the user need
        // not move back up first.
        KitThing* target = IsOutputMathWindow(focus) ? GetPrevious(focus) : focus;
        if (!target || target->type != KindCalculationLine) return true;
        auto* line = static_cast<EZettelMathWindowQD*>(target);
        KitThing* inner = line->GetMathWindow();
        KitThing* start = nullptr;
        // The line as the user left it, for an evaluation that fails or is
        // cancelled: the wrapping is the command's, not the user's text.
        MathStateQD typed;
        // Stays null for Approx and re-evaluation, which leave the text unwrapped; the failure
        // branch below uses it to tell whether there is wrapping to undo.
        MathWindowQD* wrappedIn = nullptr;
        if (m.type == MsgRunCasSimplify) {
            mainapp::BeginDraw(this);
            MathWindowQD* w = line->GetMathWindow();
            // Asked before RefreshAns runs, so the choice of "ans" below rests on the line as it
            // stood when the command arrived.
            const bool empty = w->GetRawText(false).IsEmpty();
            RefreshAns(inner, &start);
            w->SaveState(typed);
            wrappedIn = w;
            const QDString text = w->GetRawText(false);
            // An entry of x+x becomes simplify(x+x), and an empty one becomes simplify(ans), which
            // works on the last answer.
            const std::string wrapped = "simplify(" + std::string(empty ? "ans" : text.Text()) + ")";
            // If the wrapped text does not convert to a math object, it is set as plain text
            // instead, and the evaluation below still runs on it.
            CLinearMathObject object = QDString_to_LinearMathObject(QDString(wrapped.c_str()), false, false, false);
            if (object.IsValidObject())
                w->SetMathObject(object, true);
            else
                w->SetMathObject(QDString(wrapped.c_str()), true);
            mainapp::EndDraw();
        } else {
            RefreshAns(inner, &start);
            if (m.type == MsgRunCasApprox)
                line->ToggleEvalMode();
            else
                line->ResetEvalMode();
        }
        if (!EvaluateMathWindow(line)) {
            // The saved state belongs to the math window it was taken from. If the evaluation gave
            // the line another one, nothing is restored and the old pointer is not used.
            if (wrappedIn && line->GetMathWindow() == wrappedIn) {
                mainapp::BeginDraw(this);
                wrappedIn->RestoreState(typed, false);
                wrappedIn->Draw();
                mainapp::EndDraw();
            }
            return true;
        }
        if (m.type == MsgRunCasApprox) UpdateSetup();
        mainapp::BeginDraw(this);
        PositionChildren();
        Resize(fullRect);
        // The line after the entry is its result and the one after that the next entry, so typing
        // goes on there. If either is missing, the focus is left alone.
        if (KitThing* next = GetNext(line))
            if (KitThing* entry = GetNext(next)) SetFocus(entry);
        if (KitScreen* scr = Screen()) scr->Invalidate(fullRect);
        if (IsVisible()) Draw();
        mainapp::EndDraw();
        return true;
    }
    // The BeginDraw here has no EndDraw in this case: a nonzero rotationState records that the
    // bracket is open, and the MsgRedraw case closes it once the new layout is drawn. Any change
    // to this path must keep the two paired.
    case 66:
        if (mainFrame && mainFrame->CheckModuleTypeForSideway()) {
            mainapp::BeginDraw(this);
            // The keypad of the other orientation lies elsewhere.
            mainFrame->HideKeypad();
            rotationState = 1;
            if (mainFrame->LayoutState() == 3) {
                QDModuleWindow* other =
                    mainFrame->TopWindow() == this ? mainFrame->BottomWindow() : mainFrame->TopWindow();
                if (other && (other->ModuleType() == 204 || other->ModuleType() == 222)) rotationState = 2;
            }
            // A copy is sent on as type 67, straight to the base class, so this class's own
            // Message is not entered again.
            KitMessage turned = m;
            turned.type = 67;
            QDModuleWindow::Message(turned);
        } else {
            SidewayErrWin(1);
        }
        return true;
    case 68:
        // Back to upright: the upright launcher returns, the base goes on.
        if (shownLauncher) ShowLauncher(false);
        return false;
    case MsgRedraw:
        // Cleared before EndDraw so that one turn ends its drawing once; later redraws find 0 and
        // leave the brackets alone.
        if (rotationState) {
            rotationState = 0;
            mainapp::EndDraw();
        }
        return false;
    default: return false;
    }
}

// Shows the entry in its result line without evaluating it. A read-only or empty line changes
// nothing in the column, and only the focus moves on.
void RUNCASModuleWindow::DisplayMathWindow() {
    KitThing* focus = GetFocus();
    if (!focus || focus->type != KindCalculationLine) return;
    auto* line = static_cast<EZettelMathWindowQD*>(focus);
    mainapp::BeginDraw(this);
    line->ResetEvalMode();
    KitThing* next = GetNext(line);
    KitThing* focusTo = next;
    MathWindowQD* inner = line->GetMathWindow();
    const QDString raw = inner->GetRawText(true);
    if (!line->IsReadOnlyLine() && !raw.IsEmpty()) {
        inner->SetCursorLocationToTextIndex(0, true);
        const QDString text = RemoveSelect(raw);
        // The switch is put back after the conversion.
        const int decimal = get_decimal_calc_ok();
        set_decimal_calc_ok(0);
        CLinearMathObject object = QDString_to_LinearMathObject(text, false, false, false);
        set_decimal_calc_ok(decimal);
        // Text that does not parse is still shown, as a plain string.
        if (!object.IsValidObject()) object = CLinearMathObject(new StringMathObject(text));
        // Must run before the column changes. It stores the present history and estimates the room
        // the new result needs; on refusal it shows an error and the column stays as it was. On
        // success it may delete the stored variable, so the StoreHistory call below is what puts
        // the history back.
        if (!CheckHistory(0, text.CharCount(), next, object)) {
            focusTo = next;
        } else if (IsOutputMathWindow(next)) {
            // The entry already has a result, so that line is reused and the column does not grow.
            ChangeMathWindow(next, object, EvalShownUnevaluated);
            focusTo = currentIndex < lineCount - 1 ? GetNext(next) : next;
        } else {
            // No result follows, so one is appended together with a fresh empty entry, which keeps
            // the column alternating and ending in an entry. The trimming sits between the two
            // additions.
            AddMathWindow(object, EZettelMathWindowQD::StyleResult, EvalShownUnevaluated);
            if (lineCount > 60) DeleteFirstMathWindow();
            AddMathWindow(CLinearMathObject(new StringMathObject(QDString(""))), EZettelMathWindowQD::StyleEntry,
                          EvalFollowSetup);
            focusTo = next;
        }
        // The column changed: written back at once.
        StoreHistory();
    }
    SetFocus(focusTo);
    PositionChildren();
    Resize(fullRect);
    if (KitScreen* scr = Screen()) scr->Invalidate(fullRect);
    if (IsVisible()) Draw();
    mainapp::EndDraw();
}

// Carries the current radix to the line that holds the given window; ChangeObject goes the other
// way. Without such a line only the status bar's lock is updated.
void RUNCASModuleWindow::ChangeObjectMode(KitThing* thing) {
    KitThing* line = thing && (thing->type == 'X' || thing->type == 'Y') ? FindDocumentObject(thing) : nullptr;
    if (line && line->type == KindCalculationLine)
        static_cast<EZettelMathWindowQD*>(line)->evalMode = RadixToEvalMode(RunCasBaseRadix());
    if (auto* bar = dynamic_cast<RUNCASButtonStatusBar*>(statusBar)) bar->baseNLock = RunCasBaseRadix();
}

// Takes the radix from the line that is now current, then brings the drop-down, status bar and
// launchers into step with it.
void RUNCASModuleWindow::ChangeObject(KitThing* thing) {
    KitThing* line = thing && (thing->type == 'X' || thing->type == 'Y') ? FindDocumentObject(thing) : nullptr;
    if (line && line->type == KindCalculationLine) {
        const int mode = static_cast<EZettelMathWindowQD*>(line)->evalMode;
        // Modes above EvalBaseHex say nothing about a base, so the radix and the drop-down keep
        // their values.
        if (mode <= EvalBaseHex) {
            RunCasBaseRadix() = EvalModeToRadix(mode);
            // Indexed by the radix itself, hence 17 places: 2, 8, 10 and 16 give entries 1, 2, 3
            // and 4, and 0 gives entry 0. This order differs from the data codes of
            // MsgRunCasBaseN, where 10 comes before 2.
            static const int entryOfRadix[17] = {0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 3, 0, 0, 0, 0, 0, 4};
            if (baseNDropDown) baseNDropDown->SetIndex(entryOfRadix[RunCasBaseRadix()]);
        }
    }
    if (auto* bar = dynamic_cast<RUNCASButtonStatusBar*>(statusBar)) bar->baseNLock = RunCasBaseRadix();
    if (uprightLauncher) uprightLauncher->SetIndex(moduleButtonIndex);
    if (shownLauncher) SelectSidewaysModule();
}

void RUNCASModuleWindow::UpdateSetup() {
    auto* bar = dynamic_cast<RUNCASButtonStatusBar*>(statusBar);
    if (!bar) return;
    mainapp::BeginDraw(bar);
    bar->UpdateStatus();
    // Has to follow UpdateStatus, because the base name replaces what that put in field 2 and
    // fields 3 to 5 are blanked. With radix 0 the fields stay as UpdateStatus left them.
    if (const int radix = RunCasBaseRadix()) {
        bar->SetTextField(2, radix == 2 ? "Bin" : radix == 8 ? "Oct" : radix == 10 ? "Dec" : "Hex");
        for (unsigned short f = 3; f <= 5; ++f) bar->SetTextField(f, "");
    }
    mainapp::EndDraw();
}

// An entry in focus stands for the result after it. The column is redrawn only when the result
// reports that its display changed.
void RUNCASModuleWindow::UpdateDecimalDisplay() {
    KitThing* line = GetFocus();
    if (IsInputMathWindow(line)) line = GetNext(line);
    if (!IsOutputMathWindow(line)) return;
    if (GetMathWindow(line)->UpdateOBCDDisplay(true)) {
        PutMathWindowCursorOnScreen();
        if (IsVisible()) Draw();
    }
}


void RUNCASModuleWindow::CallModule(unsigned short moduleType) {
    if (!mainFrame || check_button_position(moduleType) < 0) return;
    const KitRect target = mainFrame->AccompanyWindowRectangle(this);
    const KitRect button = uprightLauncher ? uprightLauncher->fullRect : GetToolbarButtonRect();
    // The narrowing to one byte loses nothing, since the check above lets through only types from
    // 204 to 236.
    if (mainFrame->CheckForModuleType(static_cast<unsigned char>(moduleType))) {
        LauncherZoomFrame(button, target).Run(this);
        ReplaceModuleWindow(static_cast<short>(moduleType), nullptr, 1, false);
        return;
    }
    QDModuleWindow* window =
        moduleWindowHooks().Launch ? moduleWindowHooks().Launch(moduleType, target, mainFrame) : nullptr;
    // With no Launch hook, or when it returns no window, the call ends before any zoom is drawn.
    if (!window) return;
    if (moduleType != 230) LauncherZoomFrame(button, target).Run(this);
    mainapp::BeginDraw(mainFrame);
    // The window joins the frame before it receives the focus, and for type 230 before the keypad
    // and cursor are set up in it.
    mainFrame->AccompanyWindow(this, window, 0);
    MoveFocusTree(window);
    if (moduleType == 230) ReadyVerifyWindow(window);
    mainapp::EndDraw();
}

void RUNCASModuleWindow::ReadyVerifyWindow(QDModuleWindow* window) {
    // Verify is typed into at once: the keypad up on the window's own page
    // and the cursor in its first row.
    const ModuleWindowHooks& h = moduleWindowHooks();
    QDKeyboardInstance::ShowKeypad();
    // Without the hook the page is -1, which fails the range test below, so the keypad keeps its
    // current tab.
    const int page = h.KeypadPageOf ? h.KeypadPageOf(window) : -1;
    if (QDKeyboardManager* keypad = QDKeyboardInstance::Keypad())
        if (page >= 0 && page < keypad->pageCount && keypad->currentPage != page)
            keypad->AppSelectTab(static_cast<unsigned char>(page));
    if (h.CursorToFirst) h.CursorToFirst(window);
    // The keypad took the lower part of the screen: the frame lays its
    // windows over it and is drawn whole again.
    if (KitScreen* screen = Screen()) screen->Invalidate(mainFrame->fullRect);
    static_cast<KitThing*>(mainFrame)->Redraw();
}

void RUNCASModuleWindow::Resize(KitRect r) {
    mainapp::BeginDraw(this);
    SetScrollMode(10);
    KitWindow::Resize(r);
    SetScrollMode(ScrollVertical);
    // A hidden window takes its whole rectangle as client area, so PositionChildren below lays the
    // lines out over that.
    if (!IsVisible()) clientRect = fullRect;
    PositionChildren();
    if (vScroll) vScroll->Message(KitMessage(MsgParentResized, vScroll));
    ShowLauncher(IsSideway() != 0);
    // Laid out for a turn under way: the redraw that follows the layout
    // ends the turn's drawing (the screen shows nothing of the turn before).
    if (rotationState) Redraw();
    mainapp::EndDraw();
}

void RUNCASModuleWindow::SelectSidewaysModule() {
    // The shorter list holds the module at another place: it is found by
    // its type.
    if (uprightLauncher && sidewaysLauncher) sidewaysLauncher->ButtonId(uprightLauncher->ButtonId(), false);
}

// Swaps the two launcher buttons in the toolbar. It does nothing if the wanted one is already in
// place or the shown one is not in this toolbar, so Resize can call it every time.
void RUNCASModuleWindow::ShowLauncher(bool sideways) {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    QDDropDownButton* shown = shownLauncher ? sidewaysLauncher : uprightLauncher;
    QDDropDownButton* wanted = sideways ? sidewaysLauncher : uprightLauncher;
    if (!toolbar || !shown || !wanted || shown == wanted || shown->parent != toolbar) return;
    // The other launcher takes the same place in the row.
    const KitRect place = shown->fullRect;
    // Only taken out of the toolbar, not deleted: the same button is put back on the next turn.
    toolbar->Remove(shown, 0);
    KitRect r = wanted->fullRect;
    // Keeps the wanted button's own width but starts it where the other stood: with place.left =
    // 40 and a button from 0 to 90, it runs from 40 to 130.
    r.right = static_cast<short>(place.left + (r.right - r.left));
    r.left = place.left;
    r.top = place.top;
    r.bottom = place.bottom;
    wanted->Resize(r);
    toolbar->Add(wanted, 0);
    shownLauncher = sideways ? -1 : 0;
    if (sideways) SelectSidewaysModule();
    if (toolbar->IsVisible())
        if (KitScreen* scr = Screen()) {
            scr->Invalidate(toolbar->fullRect);
            toolbar->Draw();
        }
}

int RUNCASModuleWindow::OutputToRTF(RTFHandler& writer) {
    // Each calculation line as a picture of a copy, entry lines at the left
    // and results at the right.
    for (EZettelMathWindowQD* line : lines) {
        if (!line) continue;
        const int alignment = line->MathStyleOf();
        if (alignment == 1) writer.AddRightAlignment();
        else if (alignment == 0) writer.AddLeftAlignment();
        EZettelMathWindowQD* copy = line->Clone();
        if (!copy) continue;
        writer.ResizeToPrintableWidth(copy);
        // Messages already queued for the copy's math window are dropped before the copy goes to
        // the writer.
        if (KitMessageQueue* q = MessageQueue())
            if (MathWindowQD* math = copy->GetMathWindow()) q->Purge(math);
        writer.AddKitThing(copy);
    }
    return 1;
}

KitStatusBar* RUNCASModuleWindow::CreateStatusBar() { return new RUNCASButtonStatusBar(); }

void RUNCASModuleWindow::OnAddToFrame() {
    QDModuleWindow::OnAddToFrame();
    UpdateSetup();
}
