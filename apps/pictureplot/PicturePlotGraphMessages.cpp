// The picture-plot graph window's message handler: the commands of its
// menus and toolbar, the frame's notices and the keys.
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PPViewWindowDialog.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModes.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/pictureplot/PicturePlotSetupBracket.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace {


// Sends each message through one entry point, Message, in stages. Steps common to many messages
// come first: showing the command's item, ending trace mode, stopping the slider's animation. One
// switch then deals with notices, timers and keys, a second with commands, and two tables cover
// the regression and frame commands; what is left goes to the base class. Commands that need the
// sheet ask NeedsSheet before they touch application. Many commands finish with
// SelectModeAfterCommand and SetLockedButton(0), which put the window back to selecting.
constexpr unsigned short kMsgResize = 4, kMsgQuit = 6, kMsgDeactivate = 7, kMsgFocusGained = 16,
                         kMsgFocusLost = 17, kMsgPointerEnter = 18, kMsgPointerExit = 19, kMsgKey = 31,
                         kMsgReload = 44, kMsgActivate = 50, kMsgFormat = 66, kMsgSetting = 3841,
                         kMsgViewChanged = 3849, kMsgClosing = 3881, kMsgClear = 47, kActivateUndo = 3885,
                         kMsgCutKey = 33, kMsgCopyKey = 34, kMsgPasteKey = 35;
// Compared with the data of a kMsgSetting message. The same number is also a command id in
// kFrameCommands, where it is matched through SignalType.
constexpr unsigned short kDefaultSetupDone = 1907;
// The variable slider's messages, the clear key's, and the state in which
// the slider takes the keys.
constexpr unsigned short kMsgTimer = 30, kMsgSliderClosed = 70, kMsgSliderGone = 72,
                         kMsgSliderChanged = 76, kMsgSliderAnimate = 77;
// A value of cursorState, tested in OnKeyMessage.
constexpr int kSliderKeys = 38;
// The fade slider's move and OK, its removal, and the screen's resize.
constexpr unsigned short kMsgFadeMoved = 33737, kMsgFadeOk = 12568, kMsgRemoveFade = 2903, kMsgScreenResized = 23;
constexpr int kGraphErrorTitle = 340, kNoSheet = 2788;

// The regression commands and the kinds they add.
struct RegressionCommand {
    // The bare command id; it is turned into a message type with SignalType when it is compared.
    unsigned short id;
    // Passed on to MakeRegression.
    int kind;
};
// The kinds do not follow the ids, so the pairs have to be listed: 2288 is kind 7 but 2287 is kind
// 8, and kind 5 does not occur.
constexpr RegressionCommand kRegressionCommands[] = {
    {2281, 1}, {2282, 2}, {2283, 3}, {2284, 4},  {2286, 6},  {2288, 7},
    {2287, 8}, {2303, 9}, {2304, 10}, {2305, 11}, {2306, 12},
};

// The frame's commands after which the graph goes back to selecting.
constexpr unsigned short kFrameCommands[] = {1904, 1907, 1910, 1911, 1950, 1952, 1953};

// A menu or toolbar command (also a check item's), not the view's notice
// that it was drawn.
bool IsCommand(unsigned short t) {
    // Each id owns a block of 16 types and its signal is the place within the block. For t =
    // 48280, 48152 % 16 is 8, a command, and (t - 136) / 16 gives the id 3009. Type 34264 also
    // comes out as signal 8 and therefore has to be excluded by name.
    const int signal = (t - 128) % 16;
    return t >= 136 && t != 34264 && signal >= 8 && signal <= 10;
}

void Post(KitThing* target, KitThing* source, unsigned short type) {
    // The message is queued, not handled on the spot, and without a queue it is dropped. A null
    // target is passed on as it is.
    if (KitMessageQueue* q = KitThing::MessageQueue()) {
        KitMessage m(type, target, source, 0);
        q->Push(&m);
    }
}

} // namespace

bool PicturePlotGraphModuleWindow::NeedsSheet() {
    // True means that the sheet is missing and the user has already been told, so callers just
    // return. After false, application can be used without a further check.
    if (application) return false;
    ErrorWindow(GetLangText(kGraphErrorTitle), GetLangText(kNoSheet), true);
    return true;
}

unsigned short PicturePlotGraphModuleWindow::Message(const KitMessage& m) {
    PQDModuleWindow self(this);
    // Lasts until Message returns, by whichever path. Style 2 is used while there is no geometry
    // window, the same style that OnDefaultSetup sets.
    const PicturePlotSetupBracket bracket(geomWindow ? geomWindow->graphStyle : 2);
    const unsigned short t = m.type;
    // A command shows its item in the drop-down that holds it.
    if ((status & StatusVisible) && !FadeSliderShown() && t >= 136)
        LockButton(static_cast<unsigned short>((t - 136) / 16));
    // Any other command ends trace mode first: the view moves again, and
    // the command works on the calculated graph.
    if (traceOn && t != SignalType(3019) && IsCommand(t)) GetCalcGraph();
    // Anything but time, keys and the statistics check stops the variable
    // slider's animation.
    if ((status & StatusVisible) && animating && !(t >= 30 && t <= 32) && t != 34264 && t != SignalType(2302, 9) &&
        t != SignalType(2302, 10))
        StopSliderModifyAnimation();

    // The cases here return on their own; only types not listed go on to the commands below.
    switch (t) {
    // ---- the frame's notices
    case kMsgResize: {
        if (!traceOn) return QDModuleWindow::Message(m);
        // The trace cursor comes off before the base class resizes the window, and the graph is
        // redrawn at the new size afterwards.
        PicturePlotTraceCursorOff(TraceFields());
        const unsigned short answer = QDModuleWindow::Message(m);
        FullRedraw();
        return answer;
    }
    case kMsgQuit:
    case kMsgReload:
    case kMsgClosing:
        // The document is brought up to date first, while the graph and its mode are still intact.
        UpdateDocumentFromWindow();
        if (application) {
            // A movie records the sheet's GetMaxCellRowAnd value as its shown frame; otherwise the
            // window's own shownFrame is handed over.
            application->shownFrame = application->isMovie == 1 ? application->GetMaxCellRowAnd() : shownFrame;
            if (application->mode == 1 || application->mode == 3) {
                KitScreen* s = Screen();
                if (s) s->BeginDraw(this);
                // RemoveUI has to come before MenuRedraw, which reads the new mode and fills the
                // button fields afresh.
                RemoveUI();
                application->mode = 0;
                MenuRedraw();
                SelectModeAfterCommand();
                SetLockedButton(0);
                // Loads the graph again from the stored description, so that the window does not
                // close on a frame of the play or fade.
                if (description) LoadGraph(*description.Get(), true, false, false, true);
                frameIndex = 0;
                if (s) s->EndDraw();
            }
        }
        DestroyPicture();
        SetViewWindow();
        // From here on, focus and activation notices skip the restoring work below.
        closing = 1;
        return QDModuleWindow::Message(m);
    case kMsgDeactivate:
        UpdateDocumentFromWindow();
        ClearSelection();
        CloseEvent(0, false, false);
        SelectModeAfterCommand();
        SetLockedButton(0);
        return QDModuleWindow::Message(m);
    case kMsgFocusGained:
    case kMsgActivate:
        if (!closing) {
            UpdateMenu();
            // Focus also returns while a colour is being chosen in the middle of plotting; going
            // back to select mode then would end the plotting.
            if (!plotAfterColour && !FadeSliderShown()) SelectModeAfterCommand();
            if (geomWindow && geomWindow->worldWindow) {
                KitScreen* s = Screen();
                if (s) s->BeginDraw(this);
                // Brings the drawn view back to the bounds stored in viewWindow.
                geomWindow->Zoom(s_region(SCReal(viewWindow.xmin), SCReal(viewWindow.ymin), SCReal(viewWindow.xmax),
                                          SCReal(viewWindow.ymax)));
                if (s) s->EndDraw();
            }
            DispEnableMenu();
        }
        return QDModuleWindow::Message(m);
    case kMsgFocusLost:
        UpdateDocumentFromWindow();
        ClearSelection();
        // skipRedraw works once: it suppresses this single redraw and is then cleared.
        if (skipRedraw) skipRedraw = 0;
        else if (IsVisible()) Draw();
        // Without focus the window waits for a drop, until the focus notice puts the select mode
        // back.
        if (!FadeSliderShown() && geomWindow) geomWindow->SetMode(new PicturePlotGraphWaitForDropMode(this));
        return QDModuleWindow::Message(m);
    case kMsgPointerEnter:
    case kMsgPointerExit:
        if (geomWindow) geomWindow->Message(m);
        return 0;
    case kMsgSetting:
        if (m.data == kDefaultSetupDone) OnDefaultSetup();
        return 0;
    case kMsgViewChanged: SetViewWindow(); return 0;
    case kMsgClear:
        // The animation stops even when the fade slider is up, though nothing is deleted in that
        // case.
        StopSliderModifyAnimation(1);
        if (FadeSliderShown()) return 0;
        // A running play is ended before the deletion.
        if (application && application->mode == 1) OnEsc(false);
        CloseEvent(0, false, false);
        OnDelete();
        return 0;
    case kActivateUndo: ActivateUndo(); return 0;
    case kPlayStep: OnPlayStepMessage(); return 0;
    case kMsgKey: return OnKeyMessage(m);
    case kMsgTimer:
        // Timers other than the slider's own belong to the base class.
        if (m.data != kAnimationTimer) return QDModuleWindow::Message(m);
        OnSliderAnimationTimer();
        return 0;
    case kMsgSliderClosed:
    case kMsgSliderGone:
    case kMsgSliderChanged:
    case kMsgSliderAnimate: {
        unsigned short answer = 0;
        // The handler hands its answer back through the second argument.
        OnVariableSliderMessage(m, answer);
        return answer;
    }
    case kMsgFadeMoved: OnFadeSliderMoved(m.number); return 0;
    case kMsgFadeOk: OnFadeSliderOK(); return 0;
    case kMsgRemoveFade: DestroySliderBar(false); return 0;
    case kMsgScreenResized:
        DestroySliderBar(true);
        CloseEvent(0, false, false);
        return QDModuleWindow::Message(m);
    default: break;
    }

    switch (t) {
    // ---- File
    case SignalType(1039): // New: the sheet hands the clearing back (Clear All)
        // The test comes first because application is dereferenced on the next line.
        if (NeedsSheet()) return 0;
        application->OnFileNew(0);
        DestroySliderBar(true);
        return 0;
    case SignalType(3000): // Open
        if (NeedsSheet()) return 0;
        // Opening is left to the sheet and queued, so it happens after this handler has finished.
        Post(application, this, SignalType(3000));
        SetLockedButton(0);
        return 0;
    case SignalType(3001): { // Save
        if (NeedsSheet()) return 0;
        const bool failed = application->OnFileSave();
        SetLockedButton(0);
        // A failed save answers 32, so the sender can tell it from a successful one.
        return failed ? 32 : 0;
    }

    case SignalType(3003): // Play Auto
    case SignalType(3004): // Play Manual
        if (!NeedsSheet()) OnPlayCommand(t == SignalType(3004));
        return 0;

    // ---- Edit
    case SignalType(2653): TapGraphColorSetting(); return 0;
    case SignalType(1027): // Copy
    case kMsgCopyKey:
        // The menu command and the key share this path. The graph's own copy runs only when
        // RouteEditMessage has not taken the message; cut and paste work alike.
        if (!RouteEditMessage(m)) OnCopy();
        return 0;
    case SignalType(1026): // Cut
    case kMsgCutKey:
        if (!RouteEditMessage(m)) OnCut();
        return 0;
    case SignalType(1028): // Paste
    case kMsgPasteKey:
        if (!RouteEditMessage(m)) OnPaste();
        return 0;
    case SignalType(1029): // Delete
        OnDelete();
        CloseEvent(0, false, false);
        return 0;
    case SignalType(1914): // Clear All
        if (!NeedsSheet()) OnClearAll(m);
        return 0;
    case SignalType(3008): // Edit Plot(Animation)
        if (!NeedsSheet()) OnEditPlotAnimation();
        return 0;

    // ---- View
    case SignalType(1905): // View Window
        if (NeedsSheet()) return 0;
        // Called before the dialog because OnViewWindow takes its starting bounds from viewWindow.
        SetViewWindow();
        CloseEvent(0, false, false);
        ClearStatusBar(false);
        OnViewWindow();
        if (!FadeSliderShown()) {
            SelectModeAfterCommand();
            SetLockedButton(0);
        }
        return 0;
    case SignalType(3009): // Select
        UpdateStatusFromSelection(false);
        SelectModeAfterCommand();
        SetLockedButton(0);
        return 0;
    case SignalType(3010): // Zoom Box
        CloseEvent(0, false, false);
        // Unlike the zoom steps below, the box and the pan do not go back to select mode, since
        // the user still has to drag.
        if (geomWindow) geomWindow->OnZoomBox();
        SetLockedButton(0);
        return 0;
    case SignalType(3011): // Pan
        CloseEvent(0, false, false);
        if (geomWindow) geomWindow->OnPan();
        SetLockedButton(0);
        return 0;
    case SignalType(3012): // Zoom In
    case SignalType(3013): // Zoom Out
        CloseEvent(0, false, false);
        if (geomWindow) {
            if (t == SignalType(3012)) geomWindow->OnZoomIn();
            else geomWindow->OnZoomOut();
        }
        // The view has just changed, so viewWindow is brought into line before the mode is reset.
        SetViewWindow();
        SelectModeAfterCommand();
        SetLockedButton(0);
        return 0;
    case SignalType(3014): OnAxes(); return 0;

    // ---- Graph
    case SignalType(2255): // Scatter (from the chart layer)
        // A graph that is already a scatter graph is left alone, along with its regressions, which
        // MakeScatter would remove.
        if (PPCalcGraph* g = GetCalcGraph())
            if (g->Type() != CalcGraph::TypeScatter) MakeScatter();
        return 0;
    case SignalType(2302, 9):
    case SignalType(2302, 10):
        // Signal 9 switches the statistics on and 10 switches them off. The sheet gets the same
        // value; curves already drawn are not touched here.
        showStats = t == SignalType(2302, 9) ? 1 : 0;
        if (application) application->showStats = showStats;
        return 0;
    case SignalType(3016): // t-y
    case SignalType(3017): // t-x
        if (NeedsSheet()) return 0;
        // Passes the type on unchanged, so the sheet can tell the two transforms apart.
        Post(application, this, t);
        return 0;
    case SignalType(3018): // Time Setting
        if (NeedsSheet()) return 0;
        Post(application, this, t);
        SetLockedButton(0);
        return 0;

    case SignalType(3002): OnFadeSliderCommand(); return 0;
    case SignalType(3019): OnTrace(); return 0;
    case SignalType(3015): OnGraphEditorCommand(); return 0;

    case SignalType(3060): // Root
    case SignalType(3061): // Max
    case SignalType(3062): // Min
    case SignalType(3063): // y-Intercept
        // The mode is reset before the solve starts, not after it as with other commands, because
        // solving goes on to use the cursor state and the keys.
        SelectModeAfterCommand();
        OnGraphSolveCommand(t);
        return 0;

    // ---- toolbar
    case SignalType(2656): ShowSheet(); return 0;
    case SignalType(2655):
        // A refused plot has shown its message; passed on, the frame would
        // bring the signal back and show it again.
        OnPlotButton();
        return 0;
    case SignalType(3020): OnPreviousFrame(); return 0;
    case SignalType(3021):
        if (!NeedsSheet()) OnStop();
        return 0;
    case SignalType(3022): OnNextFrame(); return 0;
    default: break;
    }

    for (const RegressionCommand& r : kRegressionCommands)
        if (t == SignalType(r.id)) {
            // Command 2282, for example, adds kind 2.
            MakeRegression(r.kind);
            SetLockedButton(0);
            return 0;
        }
    for (unsigned short id : kFrameCommands)
        if (t == SignalType(id)) {
            // These commands are only prepared for here; the base class still carries them out.
            CloseEvent(0, false, false);
            if (!FadeSliderShown()) {
                SelectModeAfterCommand();
                SetLockedButton(0);
            }
            return QDModuleWindow::Message(m);
        }
    // The same preparation as for the frame's commands, after which the message goes on to the
    // base class below.
    if (t == kMsgFormat) {
        CloseEvent(0, false, false);
        if (!FadeSliderShown()) {
            SelectModeAfterCommand();
            SetLockedButton(0);
        }
    }
    return QDModuleWindow::Message(m);
}

unsigned short PicturePlotGraphModuleWindow::OnKeyMessage(const KitMessage& m) {
    // The cut to 16 bits makes large codes negative: 60856 becomes -4680, which is how that case
    // below is matched.
    const auto k = static_cast<short>(m.data);
    // In cursor states 6 and 7 the arrows and Enter go to OnKey.
    const bool solving = cursorState == 6 || cursorState == 7;
    const bool steppingByHand = application && application->mode == 1 && manualPlay == 1;
    switch (k) {
    case 27:
        // The first press stops an animation even if the fade slider is shown; the rest of the
        // escape handling is then skipped.
        StopSliderModifyAnimation(1);
        if (FadeSliderShown()) return 0;
        if (application && (application->mode == 1 || application->mode == 3)) OnEsc(false);
        if (cursorState == 7) {
            // The state is cleared before CloseEvent runs, so that call already finds the solve
            // finished.
            cursorState = 0;
            CloseEvent(0, false, false);
        }
        return 0;
    case 8:
        if (cursorState == 7) {
            cursorState = 0;
            CloseEvent(0, false, false);
        }
        // Deletes in any cursor state, once a solve in state 7 has been closed.
        OnDelete();
        return 0;
    case 40:
    case 41:
    case 44:
    case 61:
    case 120:
    case -4680:
        // These characters mean something only to the variable slider; otherwise the base class
        // gets them.
        if (cursorState != kSliderKeys) return QDModuleWindow::Message(m);
        // A busy slider ignores the key, and a slider that is not shown takes only the comma (44).
        if (modifySlider && !modifySlider->busy && (modifySlider->shown || k == 44)) modifySlider->OnKey(m);
        return 0;
    case 606:
    case 607:
    case 608:
    case 609:
        // In manual play 608 steps back and 609 forward. The other two arrows do not step and are
        // tried on the slider next.
        if ((k == 608 || k == 609) && steppingByHand) {
            if (k == 608) OnPreviousFrame();
            else OnNextFrameKey();
            return 1;
        }
        if (cursorState == kSliderKeys) {
            // The key counts as used even when there is no slider.
            if (modifySlider) modifySlider->OnKey(m);
            return 1;
        }
        [[fallthrough]];
    case 13:
        // Arrows that nobody has claimed arrive here together with Enter (13).
        if (solving) {
            OnKey(m);
            return 1;
        }
        // The arrows never pass on; in trace mode they move its cursor.
        if (traceOn && k != 13) PicturePlotTraceKey(geomWindow, TraceFields(), k);
        // Answers 1 in trace mode and 0 otherwise, for Enter as well as for the arrows.
        return static_cast<unsigned short>(traceOn);
    default: return QDModuleWindow::Message(m);
    }
}

void PicturePlotGraphModuleWindow::OnDefaultSetup() {
    if (geomWindow) {
        // Style 2 is set on the window before UpdateStyle, which applies it.
        geomWindow->graphStyle = 2;
        geomWindow->UpdateStyle();
    }
    // The preset is loaded first, since the steps that follow adjust viewWindow in place.
    QuickZoom(viewWindow, kPresetInitial);
    InitRangeSub(viewWindow);
    // Worked out before the widening, which needs to know whether the window has its full height.
    fullHeight = IsFullHeight(fullRect) ? 1 : 0;
    YViewWindowWiden2(viewWindow, 0, fullHeight ? 0 : 1, 0);
    if (geomWindow)
        geomWindow->Zoom(s_region(SCReal(viewWindow.xmin), SCReal(viewWindow.ymin), SCReal(viewWindow.xmax),
                                  SCReal(viewWindow.ymax)));
    // Follows the zoom, so that the stored window matches the view actually reached.
    SetViewWindow();
}

// ---- the sheet beside the graph ------------------------------------------------------------

void PicturePlotGraphModuleWindow::ShowSheet() {
    if (!mainFrame) return;
    KitScreen* s = Screen();
    // With a sheet already attached, the two windows are only arranged and the focus moved;
    // nothing is created.
    if (application) {
        if (s) s->BeginDraw(this);
        mainFrame->ShowTopAndBottomWindows();
        QDModuleWindow* active = mainFrame->ActiveWindow();
        const KitRect full = QDMainFrame::FullAppRectangle();
        const KitRect bottom = mainFrame->ActualBottomWindowRect();
        // The windows swap places only if the active one is laid out for the whole application
        // area and this graph has the bottom place.
        if (active && active->fullRect == full && fullRect == bottom) mainFrame->SwapActiveWindows();
        if (KitPresentationManager* pm = Presentation()) pm->MoveFocusTree(application);
        mainFrame->Draw();
        if (s) s->EndDraw();
        UpdateMenu();
        SetLockedButton(0);
        return;
    }
    // Empty folder and file names are passed as null, not as empty text.
    auto* sheet = new PicturePlotModuleWindow(mainFrame->AccompanyWindowRectangle(this), mainFrame,
                                              folderName.ByteLength() ? folderName.Text() : nullptr,
                                              fileName.ByteLength() ? fileName.Text() : nullptr, false);
    // The links between graph and sheet are set in both directions before the frame shows the
    // sheet and before OnDataChanged runs, so either window can find the other during those calls.
    application = sheet;
    sheet->graphWindow = this;
    mainFrame->AccompanyWindow(this, sheet, 0);
    if (KitPresentationManager* pm = Presentation()) pm->MoveFocusTree(sheet);
    sheet->OnDataChanged();
    mainFrame->Draw();
    UpdateMenu();
    SetLockedButton(0);
    // Queued without a target and with this window as its source, so it is dealt with after the
    // sheet has been drawn.
    Post(nullptr, this, SignalType(2657));
}
