/*
 * Runs the one-line editor for the conic equation and its commands. The text lives in two places,
 * the math line and the stored record: gaining focus loads the record into the line, while losing
 * focus, drawing or closing writes the line back. The draw and slider commands store first and
 * then hand over to the graph window, which works from the record. They clear storeOnLeave before
 * the switch, so the focus loss that follows does not store a second time. Inserting or fitting a
 * form changes the line through the chooser, and Message routes the commands to these methods.
 */
#include "apps/conics3d/ConicsEditorWindow.h"

#include <string>

#include "apps/conics3d/ConicFrame.h"
#include "apps/conics3d/ConicsDialog.h"
#include "apps/conics3d/ConicsToolbarArt.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/graph-app/ConicsRecord.h"
#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"

namespace {

constexpr uint32_t kCeTextOnly = 0xFFFFFFFF;
constexpr unsigned short kCeItem = 0x8000;
constexpr unsigned short kCeSeparator = 0x0100;
// Command ids. Message compares them through SignalType, and the menus and the toolbar below use
// the same ids, so a changed value has to fit all three.
constexpr unsigned short kCeDraw = 3098, kCeDynamic = 3226, kCeForm = 3099, kCeFit = 3100, kCeClearAll = 3158,
                         kCeChanged = 3121, kCeSelf = 211;
constexpr unsigned short kMsgResize = 4, kMsgRedrawAfterTurn = 14, kMsgSideways = 66, kMsgTurn = 67,
                         kMsgSettings = 3841, kMsgHeight = 3848;
const char kCeIconTitle[] = "\xEE\x83";

constexpr KitMenuDescriptionML CeItem(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kCeItem), nullptr};
}
constexpr KitMenuDescriptionML CeSub(uint32_t message, KitMenuDescriptionML* sub) {
    return {nullptr, message, KitMenuIdStyle(0, kCeItem), sub};
}
// The all-zero entry that closes each menu array below; a new item has to go before it.
constexpr KitMenuDescriptionML CeEnd() { return {nullptr, 0, 0, nullptr}; }

KitMenuDescriptionML gCeEdit[] = {
    CeItem(44, 1026), CeItem(45, 1027), CeItem(46, 1028), CeItem(47, 1030),
    {nullptr, kCeTextOnly, KitMenuIdStyle(0, kCeSeparator), nullptr}, CeItem(48, kCeClearAll), CeEnd(),
};
KitMenuDescriptionML gCeForm[] = {CeItem(853, kCeForm), CeEnd()};
KitMenuDescriptionML gCeFit[] = {CeItem(854, kCeFit), CeEnd()};
KitMenuDescriptionML gCeIcon[] = {CeItem(749, kCeDynamic), CeEnd()};
// The submenus are linked by address, so their arrays are defined ahead of this one.
KitMenuDescriptionML gCeMain[] = {
    CeSub(41, gCeEdit), CeSub(130, gCeForm), CeSub(851, gCeFit),
    {kCeIconTitle, kCeTextOnly, KitMenuIdStyle(0, kCeItem), gCeIcon}, CeEnd(),
};

// Runs the dialog and answers the form number, or -1 unless it was closed with 1002. The dialog
// writes into the local form, which outlives it because the dialog is deleted first.
int DialogChooser() {
    int form = 0;
    auto* dialog = new ConicsDialog(form);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    delete dialog;
    return answer == 1002 ? form : -1;
}

// Answers null without a frame, without a graph module, or when the module found is of another
// class; callers test for it.
GraphWindow* GraphOf(QDMainFrame* frame) {
    return frame ? dynamic_cast<GraphWindow*>(frame->GetModuleOfType(GraphWindow::kModuleType)) : nullptr;
}

} // namespace

// The chooser is a replaceable function pointer, so a form can be supplied without opening the
// dialog. InsertForm treats a null pointer like a cancelled choice.
int (*ConicsEditorWindow::formChooser)() = &DialogChooser;

ConicsEditorWindow* CreateConicsEditorWindow(const KitRect& rect, QDMainFrame* frame) {
    return new ConicsEditorWindow(rect, nullptr, nullptr, frame);
}

ConicsEditorWindow::ConicsEditorWindow(const KitRect& rect, QDModuleWindow* owner, QDDocument* document,
                                       QDMainFrame* frame)
    : QDModuleWindow(rect, owner, document, frame) {
    type = kModuleType;
    const KitRect c = clientRect;
    prompt = new KitPrompt(KitRect(c.left, static_cast<short>(c.top + 1), c.right, static_cast<short>(c.top + 21)),
                           GetLangText(852), 0, 0x4041);
    Add(prompt, 0);
    mathWindow = new TabArrowMathWindowQD(KitRect(static_cast<short>(c.left + 3), static_cast<short>(c.top + 25),
                                                  static_cast<short>(c.right - 25), c.bottom),
                                          TabArrowMathWindowQD::JustifyLeft, kMathWindowId, KitThing::BorderNone,
                                          false, MathWindowSingleLine, kConicsTextSize, kConicsTextSize, 0, 0, 0);
    QDString stored;
    // When the record cannot be read, the line simply stays as it was created.
    if (ConicsRecordRead(stored))
        mathWindow->SetMathOrText(stored.Text(), false, false);
    Add(mathWindow, 0);
    SetDefaultFocus(mathWindow);
}

// Closing stores the equation a last time. This has to happen in this body, while mathWindow can
// still be read for the text.
ConicsEditorWindow::~ConicsEditorWindow() {
    // Whatever the flag says, the line is what the record keeps.
    ConicsRecordStore(Equation());
}

// Answers an empty text when the math line or its inner window does not exist, so callers cannot
// tell that case from an empty line.
QDString ConicsEditorWindow::Equation() const {
    MathWindowQD* inner = mathWindow ? mathWindow->GetMathWindow() : nullptr;
    return inner ? inner->GetRawText(false) : QDString("");
}

void ConicsEditorWindow::SetEquation(const QDString& text) {
    if (!mathWindow)
        return;
    mathWindow->SetMathOrText(text.Text(), false, false);
    // The cursor after the whole equation, where typing goes on (the new
    // content would keep the old cursor's place, inside its text).
    if (MathWindowQD* w = mathWindow->GetMathWindow())
        w->SetCursorLocationToTextIndex(static_cast<short>(w->GetRawText(false).ByteLength()), true);
}

void ConicsEditorWindow::RedrawEditor() {
    if (KitScreen* screen = Screen())
        screen->Invalidate(fullRect);
    Draw();
}

// Writes the line's text back into the line, redraws and then stores it. The answer is the
// record's error number, 0 on success; on a failure the typed text is still in the line.
int ConicsEditorWindow::StoreEquation() {
    const QDString text = Equation();
    SetEquation(text);
    RedrawEditor();
    return ConicsRecordStore(text);
}

bool ConicsEditorWindow::SliderShown() const {
    GraphWindow* graph = GraphOf(mainFrame);
    return graph && graph->sliderShown;
}

// Only the right edge of the line follows the window, with the same 25 units of margin as in the
// constructor. Left, top and bottom keep their values.
void ConicsEditorWindow::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    if (mathWindow) {
        KitRect m = mathWindow->fullRect;
        m.right = static_cast<short>(clientRect.right - 25);
        mathWindow->Resize(m);
    }
}

void ConicsEditorWindow::OnGetFocus() {
    flags |= FlagFocus;
    QDString stored;
    // The record wins over whatever the line holds, which picks up an equation changed elsewhere.
    // Text in the line that was not stored before is replaced.
    if (ConicsRecordRead(stored))
        SetEquation(stored);
    if (auto* bar = dynamic_cast<GraphStatusBar*>(statusBar))
        bar->UpdateStatus();
    RedrawEditor();
}

void ConicsEditorWindow::OnLoseFocus() {
    // The flag works once: a command that has already stored sets it to 0, the next focus loss
    // skips the store and sets it back to 1, and later losses store again.
    if (storeOnLeave) {
        const QDString text = Equation();
        // An unchanged text is not written again. The redraw happens just when a changed text
        // could not be stored.
        if (!ConicsRecordUnchanged(text) && ConicsRecordStore(text) != 0)
            RedrawEditor();
    } else {
        storeOnLeave = 1;
    }
    flags &= static_cast<unsigned char>(~FlagFocus);
}

KitStatusBar* ConicsEditorWindow::CreateStatusBar() { return new GraphStatusBar(0); }

KitMenuDescriptionML* ConicsEditorWindow::GetMenuDescriptionML() { return gCeMain; }

void ConicsEditorWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    // Each entry pairs a command id with its picture and name; the ids reach Message as signals,
    // like those of the menu.
    AddToolbarButtons(toolbar, {
        {kCeDraw, &gbGraphDraw, "ModConicsDraw"}, {kCeDynamic, &gbGraphDynamic, "SliderWin"},
        {kCeForm, &gbb_0200Bitmap, "ConicsForm"}, {kCeFit, &gbb_0201Bitmap, "ConicsFit"},
        {1905, &gbGraphViewWindow, "VWindow"},
    }, 1);
}

// Rewrites text in the chosen form. It is assigned after the last check, so on the answer 72 the
// caller still has the old equation. Form 4, for example, is sent to conicsForm as mode 7.
int ConicsEditorWindow::ConicsConvert(QDString& text, int form) {
    QDString equation;
    if (ConicsEquationText(text, equation) != 0)
        return 72;
    const std::string result =
        ConicEvaluate("conicsForm(" + std::string(equation.Text()) + "," + std::to_string(ConicsFormMode(form)) + ")");
    // Element 7 of the answer is the equation in the requested form. A failed evaluation gives an
    // empty text and so ends here too.
    const QDString converted = GetListData(QDString(result.c_str()), 7);
    if (converted.IsEmpty())
        return 72;
    text = converted;
    return 0;
}

unsigned short ConicsEditorWindow::Draw3098() {
    // An open slider is closed before the equation is stored and drawn.
    if (GraphWindow* graph = GraphOf(mainFrame); graph && graph->sliderShown)
        graph->SliderClose(true);
    CalcBusyDispON();
    const QDString text = Equation();
    const int e = StoreEquation();
    // The empty line has been stored by now, so the record is updated, but no graph window is
    // opened and no error is shown.
    if (text.IsEmpty())
        return 0;
    if (e != 0) {
        ErrWin(e, 0);
        RedrawEditor();
        return 0;
    }
    // Cleared before the switch below, because that switch can take the focus away and OnLoseFocus
    // would store again.
    storeOnLeave = 0;
    // The switch hands the command to the graph window it opens or finds
    // beside the editor; one that is already the active window gets it here.
    QDModuleWindow* active = mainFrame ? mainFrame->ActiveWindow() : nullptr;
    // The active window was noted before this call, since the switch may change it. Comparing the
    // two afterwards tells whether the graph was already active and needs the command pushed by
    // hand.
    KitThing* graph = ReplaceModuleWindow(kCeDraw, nullptr, 1, false);
    if (graph && graph == active)
        if (KitMessageQueue* queue = MessageQueue()) {
            KitMessage draw(SignalType(kCeDraw), graph, this, kCeDraw);
            queue->Push(&draw);
        }
    return 0;
}

unsigned short ConicsEditorWindow::DynamicGraph(const KitMessage& m) {
    CalcBusyDispON();
    const QDString text = Equation();
    const int e = StoreEquation();
    if (text.IsEmpty())
        return 0;
    // Checked after the empty case, so an empty line ends quietly even if storing it failed.
    if (e != 0) {
        // The line keeps the equation: nothing typed is lost.
        ErrWin(e, 0);
        RedrawEditor();
        return 0;
    }
    storeOnLeave = 0;
    QDKeyboardInstance::HideKeypad();
    // An existing graph window gets the command directly. The message is copied because the
    // incoming one is constant and its target has to be the graph.
    if (GraphWindow* graph = GraphOf(mainFrame)) {
        KitMessage copy = m;
        copy.target = graph;
        return graph->Message(copy);
    }
    // Without a graph window the switch is asked for one with command 3097 instead.
    ReplaceModuleWindow(3097, nullptr, 1, false);
    return 0;
}

unsigned short ConicsEditorWindow::InsertForm(bool fit) {
    QDString text = Equation();
    // Fitting needs an equation, so an empty line returns before the chooser opens. Inserting
    // works on an empty line as well.
    if (fit && text.IsEmpty())
        return 0;
    // Read before the chooser runs, so the steps after it go by the state in which the command was
    // given.
    const bool slider = SliderShown();
    const int form = formChooser ? formChooser() : -1;
    if (form >= 0) {
        if (fit) {
            const int e = ConicsConvert(text, form);
            // A failed fit leaves the line untouched and also skips the slider steps at the end.
            if (e != 0) {
                ErrWin(e, 0);
                return 0;
            }
            SetEquation(text);
        } else {
            SetEquation(QDString(ConicsFormTemplate(form)));
        }
        RedrawEditor();
        // The fitted equation is the same conic's: a graph shown beside the
        // editor is drawn from it at once, as from one stored with EXE (it
        // kept the old equation's graph until Draw).
        if (fit && !slider)
            if (GraphWindow* graph = GraphOf(mainFrame); graph && graph->parent == mainFrame && StoreEquation() == 0)
                graph->RedrawChangedFunctions();
    }
    // With the slider open the line is stored even when the choice was cancelled, and the focus is
    // then moved to the editor. Clearing storeOnLeave for a stored, nonempty equation keeps the
    // next focus loss from storing it again.
    if (slider) {
        CalcBusyDispON();
        const QDString now = Equation();
        const int e = StoreEquation();
        if (e != 0) {
            ErrWin(e, 0);
            RedrawEditor();
        } else if (!now.IsEmpty()) {
            storeOnLeave = 0;
        }
        if (KitPresentationManager* pm = Presentation())
            pm->MoveFocusTree(this);
    }
    return 0;
}

unsigned short ConicsEditorWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case SignalType(kMathWindowId): {
        KitPresentationManager* pm = Presentation();
        // The signal counts just when the input is in the math line or its inner window; otherwise
        // nothing is stored.
        if (pm && mathWindow && (pm->inputThing == mathWindow || pm->inputThing == mathWindow->GetMathWindow())) {
            if (StoreEquation() != 0) {
                // A failed store is shown here as error 4, whatever number the record answered.
                ErrWin(4, 0);
                RedrawEditor();
            }
        }
        return 0;
    }
    case SignalType(kCeDraw):
        return Draw3098();
    case SignalType(kCeDynamic):
        return DynamicGraph(m);
    case SignalType(kCeForm):
        return InsertForm(false);
    case SignalType(kCeFit):
        return InsertForm(true);
    case SignalType(kCeClearAll):
        // Clearing empties the line after the prompt is answered with 1002. The record itself
        // changes when the line is next stored.
        if (ClearAll() == 1002) {
            SetEquation(QDString(""));
            RedrawEditor();
        }
        return 0;
    // The record was changed from elsewhere: the line is reloaded from it, and the redraw follows
    // even when the read fails.
    case SignalType(kCeChanged): {
        QDString stored;
        if (ConicsRecordRead(stored))
            SetEquation(stored);
        RedrawEditor();
        return 0;
    }
    case SignalType(kCeSelf):
        ReplaceModuleWindow(kCeSelf, nullptr, 1, false);
        return 0;
    case kMsgSettings:
        // Among the settings, just these two data values refresh the status bar.
        if (m.data == 1907 || m.data == 1911)
            if (auto* bar = dynamic_cast<GraphStatusBar*>(statusBar))
                bar->UpdateStatus();
        return 0;
    case kMsgHeight:
        RedrawEditor();
        return 0;
    case kMsgSideways:
        // Drawing is opened here and closed in kMsgRedrawAfterTurn, so the screen stays in one
        // drawing pass through the turn. The sideways flag links the two ends.
        if (mainFrame && mainFrame->CheckModuleTypeForSideway()) {
            if (KitScreen* screen = Screen())
                screen->BeginDraw(this);
            QDKeyboardInstance::HideKeypad();
            if (KitMessageQueue* queue = MessageQueue()) {
                KitMessage turn(kMsgTurn);
                queue->Push(&turn);
            }
            sideways = 1;
            if (GraphWindow* graph = GraphOf(mainFrame))
                graph->sidewaysPending = 1;
        } else {
            SidewayErrWin(1);
        }
        return 0;
    case kMsgResize:
        // The follow-up message is queued instead of handled at once, so that the base class
        // finishes the resize first.
        if (sideways)
            if (KitMessageQueue* queue = MessageQueue()) {
                KitMessage again(kMsgRedrawAfterTurn, this, this, 0);
                queue->Push(&again);
            }
        return QDModuleWindow::Message(m);
    case kMsgRedrawAfterTurn:
        // Clearing the flag before EndDraw makes the pair close once: a second message of this
        // type finds 0 and goes straight to the base class.
        if (sideways) {
            sideways = 0;
            if (KitScreen* screen = Screen())
                screen->EndDraw();
        }
        return QDModuleWindow::Message(m);
    default:
        return QDModuleWindow::Message(m);
    }
}
