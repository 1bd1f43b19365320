/*
 * Runs the wizard as a state machine over one current page: step 1 is the start page, 2 the
 * arguments, 3 the same page after NextMode, 4 the results and 5 the output. Next and Back choose
 * the transition, the Launch methods build or reuse a page, and ChangePanels swaps it in and
 * records the step. Widgets taken off the screen stay allocated, so being a child, not having a
 * pointer, tells what is shown. ResetToolbar replaces the toolbar window, so SetAlpha has to come
 * after it.
 */
#include "apps/statwizard/StatWizardPanel.h"

#include <initializer_list>
#include <vector>

#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/stat-engine/StatSheetHooks.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/statwizard/SWAnovaPanels.h"
#include "apps/statwizard/SWArgPanel.h"
#include "apps/statwizard/SWCaptions.h"
#include "apps/statwizard/SWDistributionSource.h"
#include "apps/statwizard/SWLayout.h"
#include "apps/statwizard/SWOperations.h"
#include "apps/statwizard/SWOutputPanel.h"
#include "apps/statwizard/SWResultPanel.h"
#include "apps/statwizard/SWTestTable.h"
#include "apps/statwizard/SWToolbarArt.h"
#include "apps/statwizard/SWWindowLookup.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

constexpr int kWizBackCaption = 3, kWizNextCaption = 2, kWizHelpCaption = 46;
constexpr int kOutputMessage = 2248, kPasteMessage = 46, kCloseMessage = 105;
constexpr unsigned short kWideButtonStyle = 0xA000;
constexpr unsigned short kHelpCheckStyle = 0x8000;
constexpr unsigned short kHelpBoxStyle = 0x8401;
constexpr unsigned short kHelpBoxLength = 1000;
constexpr unsigned short kToolButtonStyle = 0x8000;
constexpr unsigned short kStatusField = 1;
// Frame commands: close the active window, hide the second window.
constexpr unsigned short kFrameClose = 61656;
constexpr unsigned short kFrameHideSecond = 3842;
// The graph window and its Cls command (without a target it deletes the
// drawing).
constexpr unsigned char kGraphModuleType = 204;
constexpr unsigned short kGraphClsCommand = 3013;

// These must stay constant expressions, because Message uses them as case labels.
constexpr unsigned short kCloseClicked = SignalType(StatWizardPanel::kCloseId);
constexpr unsigned short kNextClicked = SignalType(StatWizardPanel::kNextId);
constexpr unsigned short kBackClicked = SignalType(StatWizardPanel::kBackId);
constexpr unsigned short kOutputClicked = SignalType(StatWizardPanel::kOutputId);
constexpr unsigned short kPasteClicked = SignalType(StatWizardPanel::kPasteId);
constexpr unsigned short kHelpChecked = SignalType(StatWizardPanel::kHelpId, 9);
constexpr unsigned short kHelpUnchecked = SignalType(StatWizardPanel::kHelpId, 10);
constexpr unsigned short kWizTypeChosen = SignalType(SWStartPanel::kTypeId, 13);
constexpr unsigned short kSheetCommandMessage = SignalType(StatWizardPanel::kSheetCommand);
constexpr unsigned short kGraphCommandMessage = SignalType(StatWizardPanel::kGraphCommand);

// The rectangle spans 97 units across; RealignPanelControls relies on that when it centres the
// paste button with an offset of 48.
KitTextButton* MakeMessageButton(int message, unsigned short id) {
    return new KitTextButton(KitRect(0, 0, 97, 34), GetLangText(message), id, kWideButtonStyle, 0xFFFF);
}

// Moves a widget and keeps its size: a rectangle from 0 to 97 placed at x 112 runs from 112 to
// 209.
void PlaceWidgetAt(KitThing* thing, int x, int y) {
    const KitRect r = thing->fullRect;
    thing->Resize(KitRect(static_cast<short>(x), static_cast<short>(y), static_cast<short>(x + r.right - r.left),
                          static_cast<short>(y + r.bottom - r.top)));
}

KitRect RaisedBottom(const KitRect& r, int margin) {
    return KitRect(r.left, r.top, r.right, static_cast<short>(r.bottom - margin));
}

// Looks at the frame as it is now and counts the base window too. sheetMode is different: it is
// settled in the constructor and also depends on where the wizard was opened from.
bool WizardSheetPresent() { return IsInSpreadsheet(true); }

// Does nothing while there is no screen or the widget is not visible, so it may be called during
// construction or for widgets set aside.
void RedrawWidget(KitThing* thing) {
    KitScreen* screen = KitThing::Screen();
    if (!thing || !screen || !thing->IsVisible()) return;
    screen->Invalidate(thing->fullRect);
    thing->Draw();
}

} // namespace

int StatWizardPanel::KindOfCode(short code) {
    switch (code) {
    case kIntervalCode: return kSWInterval;
    case kDistributionCode: return kSWDistribution;
    case kInverseCode: return kSWInverse;
    // A code that matches none of the three above opens the wizard on the tests.
    default: return kSWTest;
    }
}

StatWizardPanel::StatWizardPanel(const KitRect& r, QDMainFrame* frame, int kind)
    : QDModuleWindow(r, nullptr, nullptr, frame) {
    type = kModuleType;
    pageRect = RaisedBottom(fullRect, kMargin);
    // Opened from the list editor, the wizard works on lists even with a
    // sheet beside it.
    sheetMode = WizardSheetPresent() && !CalledFromStat();
    startPanel = new SWStartPanel(pageRect, kind, sheetMode ? 1 : 0);
    Add(startPanel, 0);
    currentPanel = startPanel;
    // Made but not added: step 1 has nothing to go back to, and UpdateBackButton shows the button
    // from the second page on. The output, paste and close buttons and the help box wait in the
    // same way.
    backButton = MakeTextButton(kWizBackCaption);
    nextButton = MakeTextButton(kWizNextCaption);
    Add(nextButton, 0);
    outputButton = MakeMessageButton(kOutputMessage, kOutputId);
    pasteButton = MakeMessageButton(kPasteMessage, kPasteId);
    closeButton = MakeMessageButton(kCloseMessage, kCloseId);
    helpCheck = new KitCheckBox(0, 0, GetCaptionText(kWizHelpCaption), kHelpId, kHelpCheckStyle);
    Add(helpCheck, 0);
    helpBox = new KitTextBox(KitRect(0, 0, 100, 100), 0, kHelpBoxStyle, nullptr, kHelpBoxLength);
    helpBox->SetScrollMode(KitWindow::ScrollVerticalAuto);
    step = 1;
    // Has to follow the creation of all the widgets, since RealignPanelControls uses the back and
    // paste buttons, the help check and the help box without testing them for null.
    Resize(r);
    helpWasShown = false;
}

StatWizardPanel::~StatWizardPanel() {
    // Children die with the window; the pages and buttons set aside are
    // the wizard's to delete.
    for (KitThing* thing : {static_cast<KitThing*>(startPanel), static_cast<KitThing*>(argPanel),
                            static_cast<KitThing*>(resultPanel), static_cast<KitThing*>(outputPanel),
                            static_cast<KitThing*>(backButton), static_cast<KitThing*>(nextButton),
                            static_cast<KitThing*>(outputButton), static_cast<KitThing*>(pasteButton),
                            static_cast<KitThing*>(closeButton), static_cast<KitThing*>(helpCheck),
                            static_cast<KitThing*>(helpBox)})
        if (thing && !IsChild(thing)) delete thing;
}

KitThing* StatWizardPanel::CreateUIWindow() {
    const KitRect r = mainFrame ? mainFrame->AppUIRectangle() : KitRect(0, 28, 320, 63);
    // The hook's toolbar is preferred; without the hook the plain one of the base class is used,
    // and the alpha hooks may then be absent as well.
    if (statSheetHooks().makeToolbar) return statSheetHooks().makeToolbar(r);
    return QDModuleWindow::CreateUIWindow();
}

// Builds the toolbar anew instead of changing it, so the two arguments state the complete set of
// buttons wanted. The sheet button also needs sheetMode, so a wizard that works on lists does not
// get it even when a caller asks for it.
void StatWizardPanel::ResetToolbar(bool graph, bool sheet) {
    if (uiWindow) {
        // Taken out of its parent before the delete, so that no parent keeps a pointer to the dead
        // window.
        SafeRemove(uiWindow);
        delete uiWindow;
        uiWindow = nullptr;
    }
    uiWindow = CreateUIWindow();
    if (!uiWindow) return;
    uiWindow->AddStatus(StatusNonClient);
    // If the hook supplied something that is not a QDWindow this is null, and both buttons are
    // left out.
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    auto addButton = [&](KitBitmap* picture, unsigned short id) {
        KitRect r(0, 0, 21, 15);
        toolbar->AddToolbarButton(new KitBitmapButton(r, picture, id, kToolButtonStyle,
                                                      KitBitmapButton::TypeToolbarButton, 1),
                                  0);
    };
    if (toolbar && graph) addButton(&gbb_0005Bitmap, kGraphCommand);
    if (toolbar && sheet && sheetMode) addButton(&gbSWSpreadSheetBitmap, kSheetCommand);
    // Only the active window's toolbar is in the frame.
    if (!(flags & FlagFocus) || !mainFrame) return;
    ShowUIWindow();
    if (KitScreen* screen = Screen()) screen->Invalidate(QDMainFrame::MenuUIRectangle());
    mainFrame->Draw();
}

// Acts on the present uiWindow, so a call made before ResetToolbar is lost with the old toolbar.
// Either hook may be unset, and then nothing happens.
void StatWizardPanel::SetAlpha(bool open) {
    StatSheetHooks& hooks = statSheetHooks();
    if (!uiWindow) return;
    if (open && hooks.activateAlpha) hooks.activateAlpha(uiWindow);
    if (!open && hooks.disableAlpha) hooks.disableAlpha(uiWindow);
}

// Adding is skipped for a widget that is already a child, so callers may ask repeatedly without
// keeping track; Hide mirrors this. Neither one deletes anything.
void StatWizardPanel::Show(KitThing* thing) {
    if (thing && !IsChild(thing)) Add(thing, 0);
}

void StatWizardPanel::Hide(KitThing* thing) {
    if (thing && IsChild(thing)) Remove(thing, 0);
}

// Recomputes the layout from fullRect, clientRect and bottomMargin; whoever changes the margin
// must call this for it to take effect.
void StatWizardPanel::RealignPanelControls() {
    pageRect = RaisedBottom(fullRect, bottomMargin);
    // Pages that are set aside are resized too, so one that is returned to later already fits the
    // window.
    for (SWPanel* page : {static_cast<SWPanel*>(startPanel), static_cast<SWPanel*>(argPanel), static_cast<SWPanel*>(resultPanel), static_cast<SWPanel*>(outputPanel)})
        if (page) page->Resize(pageRect);
    const KitRect& c = clientRect;
    const int y = c.bottom - 40;
    PlaceWidgetAt(backButton, c.left + 5, y);
    // Their right edges line up, whatever a translation's width.
    for (KitTextButton* button : {nextButton, outputButton, closeButton})
        if (button) PlaceWidgetAt(button, c.right - 2 - button->fullRect.Width(), y);
    // Centres the button: with a client area from 0 to 319 this gives 160 - 48 = 112, so the
    // button runs from 112 to 209.
    PlaceWidgetAt(pasteButton, c.left + (c.right - c.left + 1) / 2 - 48, y);
    AlignTo(helpCheck, fullRect, kSWAlignBottom, 0, 10);
    // The box takes the strip below the page that the larger help margin leaves free: it starts 6
    // under the page and is 120 high.
    helpBox->Resize(KitRect(static_cast<short>(pageRect.left + 6), static_cast<short>(pageRect.bottom + 6),
                            static_cast<short>(pageRect.right - 2), static_cast<short>(pageRect.bottom + 126)));
}

void StatWizardPanel::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    // A window of this height or less does not keep the help box. HideHelp also resets
    // bottomMargin, so it runs before the controls are placed.
    if (ClientHeight() <= kHelpMinHeight) HideHelp();
    RealignPanelControls();
}

void StatWizardPanel::SetStatusBarText(const char* text) {
    if (!statusBar) return;
    statusBar->SetTextField(kStatusField, text ? text : "");
    if (KitThing* field = statusBar->GetPrompt(kStatusField)) RedrawWidget(field);
}

void StatWizardPanel::ShowHelp() {
    if (mainFrame && mainFrame->KeypadOn()) mainFrame->HideKeypad();
    helpShown = true;
    bottomMargin = kHelpMargin;
    helpBox->DataSet(currentPanel ? currentPanel->GetDescription() : "");
    SetStatusBarText("");
    // When the box is already up, just its text is replaced and the page redrawn. That is why the
    // refresh message can call ShowHelp again.
    if (!IsChild(helpBox)) {
        Add(helpBox, 0);
        // Marked without a signal: the check box did not change by hand.
        helpCheck->style |= KitButton::StylePressed;
        RealignPanelControls();
    }
    RefreshPanel();
}

void StatWizardPanel::HideHelp() {
    if (!helpShown) return;
    // The margin is reset before RealignPanelControls, which derives the page's height from it;
    // the other way round the page would stay short.
    bottomMargin = kMargin;
    Hide(helpBox);
    helpShown = false;
    // The mark is cleared in the style bits, so no unchecked signal comes back to Message.
    // HideHelp is also reached from Resize and the graph command, where the user did not touch the
    // box.
    helpCheck->style &= static_cast<unsigned short>(~KitButton::StylePressed);
    RedrawWidget(helpCheck);
    RealignPanelControls();
    RefreshPanel();
}

// Brings the text in line with the current page without touching the layout. Next and Back end
// with it, since the description changes with the page or its mode.
void StatWizardPanel::SetHelpText() {
    if (!helpShown) return;
    helpBox->DataSet(currentPanel ? currentPanel->GetDescription() : "");
    SetStatusBarText("");
    RedrawWidget(helpBox);
}

void StatWizardPanel::RefreshPanel() {
    // The window is drawn first and the page after it, so the page's contents end up on top.
    RedrawWidget(this);
    if (currentPanel) RedrawWidget(currentPanel);
}

void StatWizardPanel::AddNextButton() { Show(nextButton); }
void StatWizardPanel::RemoveNextButton() { Hide(nextButton); }
void StatWizardPanel::AddOutputButton() { Show(outputButton); }
void StatWizardPanel::RemoveOutputButton() { Hide(outputButton); }

void StatWizardPanel::AddOutputPanelButtons() {
    Show(closeButton);
    Show(pasteButton);
    Hide(helpCheck);
}

void StatWizardPanel::RemoveOutputPanelButtons() {
    Hide(closeButton);
    Hide(pasteButton);
    Show(helpCheck);
}

void StatWizardPanel::UpdateBackButton(int newStep) {
    if (newStep == 1) Hide(backButton);
    else Show(backButton);
}

void StatWizardPanel::ChangePanels(SWPanel* panel, int newStep) {
    if (!panel) return;
    // Hiding before currentPanel is overwritten is what takes the old page off the screen. A null
    // currentPanel is fine here, as LaunchOutputPanel leaves it when it deletes the page shown.
    Hide(currentPanel);
    currentPanel = panel;
    Show(panel);
    UpdateBackButton(newStep);
    // Set after the swap; a null panel returns before this, so the step never names a page that
    // was not shown.
    step = newStep;
    panel->FocusCurrentThing();
    // The new page and buttons replace the old ones on the screen.
    RefreshPanel();
}

SWArgPanel* StatWizardPanel::CreateArgPanel() {
    constexpr int kChiSquare = 7, kOneWayAnova = 9, kTwoWayAnova = 10;
    switch (operation) {
    case kTwoWayAnova: return new SWTwoWayAnovaPanel(pageRect, sheetMode);
    case kOneWayAnova: return new SWOneWayAnovaPanel(pageRect, sheetMode);
    case kChiSquare: return new SWChiSquaredPanel(pageRect, sheetMode);
    // Operations without a page of their own share the general one, which is told the operation
    // and mode; the three above are not passed the mode.
    default: return new SWArgPanel(pageRect, operation, argumentMode, sheetMode);
    }
}

void StatWizardPanel::LaunchResultsPanel() {
    constexpr int kInverseNormal = 19, kTwoWayAnova = 10, kLinRegTTest = 6, kGoodnessOfFit = 56;
    constexpr short kTwoWayWithInteraction = 111;
    if (!argPanel) return;
    StatCalculation* calculations = nullptr;
    int count = 0;
    // The array comes back through the reference and is this method's to free, on the failing path
    // as well. After a failure the step is unchanged, so Next simply tries again.
    if (const int code = argPanel->Calculate(calculations, count)) {
        delete[] calculations;
        ErrWin(code, 0);
        // A field left empty (C-Level, say) is the likely cause: it takes
        // the focus, and the help line names it.
        argPanel->FocusEmptyField();
        return;
    }
    // Results are rebuilt on each calculation. The arguments page is the current one at this
    // point, so deleting the old result page leaves currentPanel valid.
    if (resultPanel) {
        Hide(resultPanel);
        delete resultPanel;
        resultPanel = nullptr;
    }
    int option = argPanel->GetOptionFlag();
    if (operation == kInverseNormal) {
        // Both bounds are shown unless the calculation gave one.
        APCalcRecord record;
        calculations[0].GetAnswer(&record);
        // For the inverse normal the option from the arguments page is overridden: a one-bound
        // answer gives 0, which hides the entries flagged 3, and a two-bound answer gives 1.
        option = record.oneBound ? 0 : 1;
    } else if (operation == kTwoWayAnova) {
        option = calculations[0].GetCalcType() == kTwoWayWithInteraction ? 1 : 0;
    }
    // These two tests are always passed on as one calculation; the others take the number from the
    // arguments page.
    const int calcs = operation == kLinRegTTest || operation == kGoodnessOfFit ? 1 : argPanel->GetRangedResults();
    const std::vector<QDString>& commands = argPanel->CommandTexts();
    resultPanel = MakeResultPanel(pageRect, operation, argumentMode, calculations, calcs, option,
                                  commands.empty() ? QDString("") : commands[0], argPanel->GetCondition(), argPanel);
    // Freed last, because the option and the new page are both made from these calculations.
    delete[] calculations;
    ResetToolbar(IsGraphable(operation), true);
    if (WizardSheetPresent()) {
        SetAlpha(false);
        AddOutputButton();
    }
    RemoveNextButton();
    ChangePanels(resultPanel, 4);
    FollowShownGraph();
}

void StatWizardPanel::FollowShownGraph() {
    auto* graph = mainFrame ? dynamic_cast<GraphWindow*>(mainFrame->GetModuleOfType(kGraphModuleType)) : nullptr;
    // Without a graph window there is nothing to update, and calculating alone does not draw one.
    if (!graph) return;
    // A graph beside the wizard showed the results before: it is drawn
    // for the new ones, or cleared when they have no graph.
    if (!IsGraphable(operation) || !DrawWizardGraph(argPanel, resultPanel)) {
        graph->ClearValuePrompts();
        graph->Message(KitMessage(SignalType(kGraphClsCommand), nullptr, nullptr, kGraphClsCommand));
    }
    // The wizard keeps the keys: the user is still stepping through it.
    if (KitPresentationManager* pm = Presentation()) pm->MoveFocusTree(this);
}

void StatWizardPanel::LaunchOutputPanel() {
    if (!resultPanel) return;
    ResetToolbar(false, false);
    if (WizardSheetPresent()) SetAlpha(true);
    RemoveOutputButton();
    RemoveNextButton();
    AddOutputPanelButtons();
    // The page is made again on each visit, from the current arguments and results. The old one
    // leaves the window first, and currentPanel is cleared if it pointed there, so ChangePanels
    // does not touch a deleted page.
    if (outputPanel) {
        if (IsChild(outputPanel)) Remove(outputPanel, 0);
        if (currentPanel == outputPanel) currentPanel = nullptr;
        delete outputPanel;
    }
    outputPanel = new SWOutputPanel(pageRect, argPanel, resultPanel, IsDistribution(operation));
    ChangePanels(outputPanel, 5);
}

void StatWizardPanel::LaunchArgumentsPanel() {
    operation = startPanel->Operation();
    argumentMode = startPanel->ArgumentMode();
    SetStatusBarText(GetOperationCommand(operation));
    if (QDModuleWindow* sheet = GetSpreadsheetIfExists(true)) {
        SetAlpha(true);
        // The folder and name are remembered so that OpenSpreadsheet can open the same sheet after
        // its window is gone.
        if (statSheetHooks().sheetFile) statSheetHooks().sheetFile(sheet, &sheetFolder, &sheetName);
    }
    // The page is kept while operation and mode are the same, so going back to the start page and
    // on again does not discard it. Changing either one replaces the page.
    if (!argPanel || argOperation != operation || argMode != argumentMode) {
        if (argPanel && IsChild(argPanel)) Remove(argPanel, 0);
        delete argPanel;
        argPanel = CreateArgPanel();
        argOperation = operation;
        argMode = argumentMode;
    }
    if (!argPanel) return;
    // Asked for on every entry, also when the page is reused. Operation 10, the two-way analysis
    // of variance, is left out.
    if (GetSpreadsheetIfExists(true) && operation != 10) argPanel->GetDefaultsFromSpreadSheet();
    ChangePanels(argPanel, 2);
    argPanel->GiveTopArgFocus();
}

// An arguments page with modes passes through steps 1, 2, 3, 4; one without goes from 2 straight
// to 4. Step 5 is not reached from here but by the output button.
void StatWizardPanel::Next() {
    CalcBusyDispON();
    if (step == 1) {
        // Comes before LaunchArgumentsPanel, which may switch alpha on for the toolbar made here.
        ResetToolbar(false, true);
        LaunchArgumentsPanel();
    } else if (step == 2 && argPanel && argPanel->HasModes()) {
        argPanel->NextMode();
        step = 3;
    } else if (step == 2 || step == 3) {
        LaunchResultsPanel();
    }
    SetHelpText();
}

void StatWizardPanel::Back() {
    switch (step) {
    case 2:
        SetStatusBarText("");
        ResetToolbar(false, false);
        SetAlpha(false);
        RemoveOutputButton();
        ChangePanels(startPanel, 1);
        break;
    case 3:
        // Step 3 shows the same page as step 2, so the page changes its own mode and ChangePanels
        // is not needed.
        argPanel->PrevMode();
        step = 2;
        break;
    case 4:
        ResetToolbar(false, true);
        AddNextButton();
        RemoveOutputButton();
        if (WizardSheetPresent()) SetAlpha(true);
        // The arguments page still stands in the mode it was calculated from, so with modes the
        // step must become 3; with 2, the next press would call NextMode once more.
        ChangePanels(argPanel, argPanel->HasModes() ? 3 : 2);
        break;
    case 5:
        ResetToolbar(IsGraphable(operation), true);
        SetAlpha(false);
        RemoveOutputPanelButtons();
        if (WizardSheetPresent()) AddOutputButton();
        ChangePanels(resultPanel, 4);
        if (helpWasShown && ClientHeight() > kHelpMinHeight) ShowHelp();
        break;
    default: break;
    }
    SetHelpText();
}

void StatWizardPanel::OpenSpreadsheet() {
    // A sheet already in the frame is brought up again; otherwise the hook opens the remembered
    // one as the wizard's companion and the focus moves to it.
    if (WizardSheetPresent()) {
        ReplaceModuleWindow(kSWSpreadsheetType, nullptr, 1, false);
    } else if (mainFrame && statSheetHooks().openSheet) {
        QDModuleWindow* sheet = statSheetHooks().openSheet(mainFrame->AccompanyWindowRectangle(this), mainFrame,
                                                           sheetFolder.Text(), sheetName.Text());
        mainFrame->AccompanyWindow(this, sheet, 0);
        if (KitPresentationManager* pm = Presentation()) pm->MoveFocusTree(sheet);
    }
    // The result page can send its output now that a sheet has been asked for.
    if (step == 4) AddOutputButton();
}

unsigned short StatWizardPanel::Message(const KitMessage& m) {
    switch (m.type) {
    case SWPanel::kRefreshHelp:
        if (helpShown) ShowHelp();
        return 0;
    case MsgGainFocus: {
        // The base class handles the focus first and its answer is what is returned; the
        // adjustments below come on top.
        const unsigned short answer = QDModuleWindow::Message(m);
        // The sheet may have been opened or closed while another window had the focus, so alpha
        // and the output button are matched to the frame here.
        if (WizardSheetPresent()) {
            if (step == 2 || step == 3 || step == 5) SetAlpha(true);
        } else {
            SetAlpha(false);
            if (step == 4) RemoveOutputButton();
        }
        return answer;
    }
    case kCloseClicked:
        if (KitMessageQueue* queue = MessageQueue(); queue && mainFrame) {
            KitMessage close(kFrameClose, mainFrame, this);
            // Queued instead of sent, so that the wizard is not closed while its own handler is
            // still running.
            queue->Push(&close);
        }
        return 0;
    case kNextClicked: Next(); return 0;
    case kBackClicked: Back(); return 0;
    case kHelpChecked:
        if (mainFrame) {
            if (mainFrame->KeypadOn()) mainFrame->HideKeypad();
            // The keypad and the second window go before ShowHelp, so that any resize they cause
            // is over when the page and help box are laid out.
            mainFrame->Message(KitMessage(kFrameHideSecond, mainFrame, this));
        }
        ShowHelp();
        return 0;
    case kHelpUnchecked: HideHelp(); return 0;
    case kWizTypeChosen:
        step = 1;
        SetHelpText();
        // The buttons are restored and redrawn just when they differ from those of the start page,
        // so choosing types repeatedly does not redraw the whole panel.
        if (!IsChild(nextButton) || IsChild(outputButton)) {
            AddNextButton();
            RemoveOutputButton();
            RefreshPanel();
        }
        return 0;
    case kGraphCommandMessage:
        HideHelp();
        if (resultPanel) {
            // With the statistics window's automatic view the density is
            // drawn over linear axes, whatever the view window held.
            if (GetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO) == 0) {
                SetXLog(0);
                SetYLog(0);
            }
            DrawWizardGraph(argPanel, resultPanel);
        }
        // Tested after the drawing, so the button follows the windows as the graph left them.
        if (!WizardSheetPresent()) RemoveOutputButton();
        return 0;
    case kOutputClicked: LaunchOutputPanel(); return 0;
    case kPasteClicked:
        // outputPanel stays allocated after Back, so the step is tested too: the pointer alone
        // does not mean the page is on the screen.
        if (outputPanel && step == 5) outputPanel->PasteToSpreadsheet();
        return 0;
    case kSheetCommandMessage: OpenSpreadsheet(); return 0;
    default: break;
    }
    return QDModuleWindow::Message(m);
}

QDModuleWindow* CreateStatWizard(short code, const KitRect& r, QDMainFrame* frame) {
    return new StatWizardPanel(r, frame, StatWizardPanel::KindOfCode(code));
}
