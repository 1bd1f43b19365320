/*
 * Draws statistical graphs in a graph window and handles its menus, toolbar and commands. Commands
 * arrive in Message, which answers the statistical ones and leaves the rest to GraphWindow. The
 * redraw commands meet in Redraw, which builds a fresh set of descriptions from the stored
 * settings, or copies the retained set if there is one, and gives it to GraphWindow's drawing.
 * Setting changes and dialogs do not draw directly but queue a command that leads to Redraw. The
 * window mode and the graph function choice live in system flags, so the button and menu check are
 * brought back in step with them.
 */
#include "apps/graph-app/StatGraphWindow.h"

#include <cstdint>

#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/GraphWindowMenu.h"
#include "apps/graph-app/GraphWindowMenuArt.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph-app/StatGraphDraw.h"
#include "apps/graph-app/StatGraphPreparation.h"
#include "apps/graph-app/StatToolbarArt.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/StatGraphData.h"
#include "apps/graph/StatGraphHiddenLists.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/stat-engine/StatRecords.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "toolkit/widgets/QDMultiButtonDescription.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"

namespace {

constexpr uint32_t kSgTextOnly = 0xFFFFFFFF;
constexpr unsigned short kSgItem = 0x8000;
constexpr unsigned short kSgCheckItem = 0x8200;
constexpr unsigned short kSgSeparator = 0x0100;
// Serves both as the title of the first menu and as the key UpdateMenu finds that menu by, so both
// uses must keep the same text.
const char kSgIconTitle[] = "\xEE\x83";
constexpr int kSgGraphFunctionText = 270;
constexpr unsigned short kSgGraphFunctionItem = 1401;
constexpr unsigned short kSgSettingsChanged = 3841;
constexpr unsigned short kSgPan = 3012;
constexpr unsigned short kSgCls = 3013;
constexpr unsigned short kSgStatDraw = 3091;
constexpr unsigned short kSgStatRedraw = 3092;
constexpr unsigned short kSgWithFunctions = 3093;
constexpr unsigned short kSgStatSetup = 3094;
// This code and the next must stay consecutive: Message stores the code minus this one as the
// window mode flag, 3095 giving 0 and 3096 giving 1.
constexpr unsigned short kSgAutoWindow = 3095;
constexpr unsigned short kSgMenuWindow = 3096;
constexpr unsigned short kSgAutoRedraw = 3207;
constexpr unsigned short kSgRetained = 3209;
constexpr unsigned short kSgDispStat = 1300;

constexpr KitMenuDescriptionML SgItem(uint32_t message, unsigned short id, unsigned short style = kSgItem) {
    return {nullptr, message, KitMenuIdStyle(id, style), nullptr};
}
constexpr KitMenuDescriptionML SgSub(uint32_t message, KitMenuDescriptionML* sub) {
    return {nullptr, message, KitMenuIdStyle(0, kSgItem), sub};
}
constexpr KitMenuDescriptionML SgSeparator() { return {nullptr, kSgTextOnly, KitMenuIdStyle(0, kSgSeparator), nullptr}; }
// The all-zero entry that closes each menu table; a table without it would have no end mark.
constexpr KitMenuDescriptionML SgEnd() { return {nullptr, 0, 0, nullptr}; }

KitMenuDescriptionML gSgOther[] = {
    SgItem(48, 1914),   SgSeparator(),      SgItem(670, 3014),  SgSeparator(),
    SgItem(kSgGraphFunctionText, kSgGraphFunctionItem, kSgCheckItem), SgSeparator(),
    SgItem(2694, 3222), SgSeparator(),      SgItem(2587, 3219), SgItem(2586, 3087),
    SgItem(2585, 3088), SgEnd(),
};
KitMenuDescriptionML gSgRegression[] = {
    SgItem(555, 1301), SgItem(554, 1302), SgItem(553, 1303), SgItem(552, 1304), SgItem(551, 1305),
    SgItem(550, 1306), SgItem(549, 1307), SgItem(548, 1308), SgItem(547, 1309), SgItem(546, 1310),
    SgItem(545, 1311), SgEnd(),
};
KitMenuDescriptionML gSgCalc[] = {
    SgItem(569, kSgDispStat), SgSeparator(), SgSub(2240, gSgRegression), SgSeparator(),
    SgItem(544, 1312),      SgItem(543, 1313), SgEnd(),
};
KitMenuDescriptionML gSgSketch[] = {
    SgItem(695, 3028), SgItem(703, 3027), SgItem(704, 3025), SgItem(697, 3024), SgItem(699, 3023),
    SgItem(702, 3022), SgItem(150, 3021), SgItem(698, 3019), SgItem(700, 3015), SgItem(694, 3013), SgEnd(),
};
KitMenuDescriptionML gSgAnalysis[] = {SgItem(751, 3007), SgSub(701, gSgSketch), SgItem(674, 3008), SgEnd()};

// Built on the first call rather than at program start, since one entry needs the result of
// GW_ZoomMenu(). All windows of this kind share the one table.
KitMenuDescriptionML* SgMainMenu() {
    static KitMenuDescriptionML menu[] = {
        {kSgIconTitle, kSgTextOnly, KitMenuIdStyle(0, kSgItem), gSgOther},
        SgSub(116, gSgCalc),
        SgSub(759, gSgAnalysis),
        SgSub(682, GW_ZoomMenu()),
        SgEnd(),
    };
    return menu;
}

const QDMultiButtonDescription kSgPanStates[] = {
    {&gbStatPan, kSgPan, "Pan"}, {&gbStatPan2, kSgPan, "Pan2"}, {nullptr, 0, nullptr},
};
// The order matters: FollowWindowMode uses the flag value as the index, so the automatic window
// must be entry 0 and the menu window entry 1.
const QDMultiButtonDescription kSgWindowModes[] = {
    {&gbStatAutoWindow, kSgAutoWindow, "StatAutoWindow"}, {&gbStatMenuWindow, kSgMenuWindow, "StatMenuWindow"},
    {nullptr, 0, nullptr},
};

// The command's code, or 0 for any other message.
unsigned short SgCommandOf(const KitMessage& m) {
    // A command with code c has type 136 + 16c and carries c again in data. For 3092 the type is
    // 49608, and (49608 - 136) / 16 gives 3092 back. A smaller type, a remainder or a different
    // data value means it is no command.
    if (m.type < 136 || (m.type - 136) % 16 != 0)
        return 0;
    const unsigned code = (m.type - 136) / 16;
    return m.data == code ? static_cast<unsigned short>(code) : 0;
}

// The calculation type of a Calc menu command.
int SgCalculationType(unsigned short code) {
    if (code == 1311)
        return GetGSETUP_FLAG(GSETUP_LINREG_FORM) == 1 ? 14 : 3;
    if (code == 1312)
        return 2;
    if (code == 1313)
        return 1;
    return 13 - (code - 1301);
}

} // namespace

StatGraphWindowHooks& statGraphWindowHooks() {
    // One set of hooks for the whole program: the reference lets a caller replace an entry, and
    // every window uses it from then on.
    static StatGraphWindowHooks hooks;
    return hooks;
}

StatGraphWindow::StatGraphWindow(KitRect rect, QDMainFrame* frame) : GraphWindow(rect, frame, false) {
    windowKind = kWindowKind;
    penMode = Idle;
    showPanPrompt = 0;
}

StatGraphWindow::~StatGraphWindow() { FreeRetained(); }

// The call also sets the pointer to null, which is what makes Redraw go back to the stored
// settings.
void StatGraphWindow::FreeRetained() { DeleteDrawStatGraphData(&retained); }

void StatGraphWindow::SetRetainedData(StatGraphData** set) {
    // Handing in the set already held must do nothing, otherwise it would be freed and then kept
    // as a dangling pointer.
    if (set == retained)
        return;
    FreeRetained();
    retained = set;
}

KitStatusBar* StatGraphWindow::CreateStatusBar() { return new GraphStatusBar(1); }

KitMenuDescriptionML* StatGraphWindow::GetMenuDescriptionML() { return SgMainMenu(); }

void StatGraphWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    // Without a toolbar both button pointers stay null, which is why they are tested wherever they
    // are used.
    if (!toolbar)
        return;
    AddToolbarButtons(toolbar, {
        {212, &gbStatList, "ModList"},          {3204, &gbGraphWindowEditor, "ModYEditor"},
        {kSgStatRedraw, &gbGraphDraw, "StatRedraw"}, {1905, &gbGraphViewWindow, "VWindow"},
        {3008, &gbGraphWindowTrace, "TraceMode"}, {kSgStatSetup, &gbStatSetup, "StatSetup"},
        {203, &gbStatRun, "ModRunCas"},         {3035, &gbGraphWindowZoomBox, "ZoomBox"},
        {3037, &gbGraphWindowZoomIn, "ZoomIn"}, {3038, &gbGraphWindowZoomOut, "ZoomOut"},
    }, 1);
    KitRect r = GetToolbarButtonRect();
    panButton = new QDToggleButton(r, kSgPanStates, 0x8000, false);
    panButton->SetAnalyticsMessage("Pan");
    toolbar->AddToolbarButton(panButton, 1);
    r = GetToolbarButtonRect();
    windowModeButton = new QDMultiButton(r, kSgWindowModes, 0x8000, false);
    toolbar->AddToolbarButton(windowModeButton, 1);
    FollowWindowMode();
}

// Shows the stored mode on the button: flag value 1 selects entry 1, any other value entry 0.
void StatGraphWindow::FollowWindowMode() {
    if (windowModeButton)
        windowModeButton->SetIndex(GetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO) == 1 ? 1 : 0);
}

void StatGraphWindow::OnAddToFrame() {
    QDModuleWindow::OnAddToFrame();
    UpdateMenu();
    FollowWindowMode();
}

void StatGraphWindow::UpdateStatus() {
    GraphWindow::UpdateStatus();
    FollowWindowMode();
}

void StatGraphWindow::UpdateMenu() {
    // The base update runs first so that the changes below have the last word. Menus are found by
    // their displayed text, so the numbers used here must match those in the menu tables.
    GraphWindow::UpdateMenu();
    KitMenuBar* bar = menuBar;
    if (!bar)
        return;
    if (KitMenuButton* zoom = bar->FindButton(GetLangText(682)))
        FindButtonSetEnabled(zoom, 114, 0);
    if (KitMenuButton* other = bar->FindButton(kSgIconTitle))
        if (KitMenuButton* item = other->FindButton(GetLangText(kSgGraphFunctionText)))
            item->SetCheck(StatMCSSystemDataFlags::IsSelectedGraphFunc());
}

// Queues the redraw instead of drawing at once, so the message being handled is finished first.
// While another window is active nothing is queued.
void StatGraphWindow::RequestRedraw() {
    KitMessageQueue* queue = MessageQueue();
    if (!queue || queue->IsStopped() || !mainFrame || mainFrame->ActiveWindow() != this)
        return;
    KitMessage m(SignalType(kSgAutoRedraw), this, this, kSgAutoRedraw);
    queue->Push(&m);
}

// Returns 1 when there is nothing to draw or the preparation failed, otherwise the result of
// GraphWindow's drawing. With code 3209 the message's pointer is a set whose ownership passes to
// this window.
unsigned short StatGraphWindow::Redraw(unsigned short code, const KitMessage& m) {
    if (code == kSgRetained)
        SetRetainedData(static_cast<StatGraphData**>(m.pointer));
    if (GraphStatusBar* bar = Bar())
        bar->DefaultStatusBar();
    CloseEvent(0, true, false, false);
    StatGraphData** set = nullptr;
    unsigned short draw = kSgStatDraw;
    if (retained) {
        SetUndefined(0);
        // The drawing gets a copy, so the retained set is still there for the next redraw.
        CopyStatData(retained, &set);
    } else {
        // Must come before the preparation, which writes the hidden lists anew; afterwards it
        // would remove the lists just made.
        DeleteGraphHideSystemVar();
        // Only the automatic redraw (3207) is quiet, and with no errOut its error is dropped;
        // redraws by the other codes show theirs. On failure the set is already freed and null, so
        // only the old graphs have to be cleared.
        if (!MakeDrawStatGraphData(&set, code == kSgAutoRedraw, nullptr, false)) {
            drawEngine->DeleteAllGraph();
            lastCommand = 0;
            drawEngine->ClearScreen();
            return 1;
        }
        // Graph functions are drawn along only with a set made from the settings; a retained set
        // is always drawn with 3091.
        if (StatMCSSystemDataFlags::IsSelectedGraphFunc())
            draw = kSgWithFunctions;
    }
    KitMessage now(SignalType(draw), nullptr, this, draw);
    now.pointer = set;
    // Straight to the graph window's drawing: this window's own 3091 would
    // let go of the retained set.
    return GraphWindow::Message(now);
}

unsigned short StatGraphWindow::Message(const KitMessage& m) {
    // A change notice has this number as its plain type and the changed setting in data, so it is
    // handled before the commands are decoded. The cases fall through from most to least work:
    // 1907 updates the bitmap window's button, status, menu and redraw, 1911 leaves out the
    // button, and 1904 needs only menu and redraw.
    if (m.type == kSgSettingsChanged) {
        switch (m.data) {
        case 1907:
        case 1909:
        case 1910:
            if (bitmapWindow)
                bitmapWindow->UpdateButton();
            [[fallthrough]];
        case 1911:
            UpdateStatus();
            [[fallthrough]];
        case 1904:
        case 1905:
            UpdateMenu();
            RequestRedraw();
            return 0;
        case 1914:
            CloseEvent(0, true, false, false);
            if (entryLine)
                entryLine->DataSet("");
            lastCommand = 0;
            drawEngine->DeleteAllGraph();
            drawEngine->ClearScreen();
            return 0;
        default:
            return 0;
        }
    }
    // Variant 9 switches the graph functions on and variant 10 off. No redraw is requested here;
    // Redraw reads the choice the next time it runs.
    if (m.type == SignalType(kSgGraphFunctionItem, 9) || m.type == SignalType(kSgGraphFunctionItem, 10)) {
        StatMCSSystemDataFlags::GraphFuncSelected(m.type == SignalType(kSgGraphFunctionItem, 9));
        return 0;
    }
    if (m.type == SignalType(kSgPan, 9)) {
        // Switching the button on is turned into the plain pan command and sent through Message
        // again, so button and command share the case below.
        KitMessage pan(SignalType(kSgPan), this, m.source, kSgPan);
        return Message(pan);
    }
    if (m.type == SignalType(kSgPan, 10)) {
        CloseEvent(0, true, false, false);
        return 0;
    }
    const unsigned short code = SgCommandOf(m);
    switch (code) {
    case 203:
    case 212:
    case 3204:
        ReplaceModuleWindow(static_cast<short>(code), nullptr, 1, false);
        return 0;
    case kSgPan:
        // The command can also come from elsewhere than the button, which then has to be shown as
        // pressed.
        if (panButton)
            panButton->SetSelected(true);
        break;
    case kSgCls: {
        // Clearing means drawing afresh from the settings or the retained set. Unlike
        // RequestRedraw, this queues the redraw even if the window is not the active one.
        KitMessage redraw(SignalType(kSgAutoRedraw), this, this, kSgAutoRedraw);
        if (KitMessageQueue* queue = MessageQueue())
            queue->Push(&redraw);
        return 0;
    }
    case kSgDispStat: {
        // No calculation recorded: nothing to show.
        const int calcType = StatCalcData::GetCalcType();
        if (calcType == 0) {
            ErrWin(33, 0);
            return 0;
        }
        statGraphWindowHooks().showResults(calcType);
        return 0;
    }
    case 1914:
        ClearStatGraphData();
        break;
    case kSgStatDraw:
    case kSgWithFunctions:
        // A set drawn from outside replaces the retained one, so later redraws use the stored
        // settings again.
        FreeRetained();
        break;
    case kSgStatSetup:
        // OK leads to a redraw in two queued steps: 3013 is handled first and queues 3207. After
        // Cancel the picture stays as it is.
        if (statGraphWindowHooks().runGraphSettings() == 1002) {
            KitMessage cls(SignalType(kSgCls), this, this, kSgCls);
            if (KitMessageQueue* queue = MessageQueue())
                queue->Push(&cls);
        }
        return 0;
    case kSgAutoWindow:
    case kSgMenuWindow:
        // The flag has to be stored before Redraw, because the preparation reads it to decide
        // whether to fit the view window.
        SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, code - kSgAutoWindow);
        FollowWindowMode();
        UpdateStatus();
        return Redraw(code, m);
    case kSgStatRedraw:
    case kSgAutoRedraw:
    case kSgRetained:
        return Redraw(code, m);
    default:
        if (code >= 1301 && code <= 1313) {
            // The keypad stays as the user left it, as around the list
            // editor's calculations: hiding it for the dialog and showing
            // it again would bring the list editor into the keypad's half
            // in place of this window. A keypad the dialog brought goes.
            const bool keypad = mainFrame && mainFrame->KeypadOn();
            const unsigned short result = statGraphWindowHooks().runCalculation(SgCalculationType(code));
            if (mainFrame && !keypad && mainFrame->KeypadOn())
                mainFrame->HideKeypad();
            // Only a calculation that ran changes what is drawn (its
            // formula may have been copied); after an error or Cancel a
            // redraw would only ask for the histogram interval again.
            if (result == 1002)
                DrawStat();
            return 0;
        }
        break;
    }
    // Reached by commands that left the switch with break, such as pan and 3091, and by every
    // message not handled above, including those that are no command (code 0).
    return GraphWindow::Message(m);
}
