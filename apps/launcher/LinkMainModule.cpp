/*
 * Shows the communication settings as four text lines and answers the window's commands.
 * LinkAPPFrame creates the LinkMainModule, which caches the set-up flags, turns them into texts
 * and puts those into its prompts. Draw reads the flags afresh, so running it after the set-up
 * dialog is enough to show new settings. Menu and toolbar commands arrive in Message as signals;
 * the exam commands go through their dialogs in RunExamCommand. The menu tables are built once and
 * kept for the rest of the program.
 */
#include "apps/launcher/LinkMainModule.h"

#include <deque>
#include <vector>

#include "apps/launcher/ExamPopup.h"
#include "apps/shared/LinkToolbarArt.h"
#include "core/SystemHooks.h"
#include "runtime/AppTable.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDSetupDialogs.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace {

constexpr int kFlagCapture = 46;
constexpr int kFlagCable = 47;
constexpr int kFlagSpeed = 48;
constexpr int kFlagWakeup = 49;
constexpr int kCableUsb = 2;
constexpr int kCableSerial = 1;
// The frame menu's command that runs the communication set-up dialog.
constexpr unsigned short kCommunicationSetup = 1912;
constexpr unsigned short kOk = 1002;

// Indexed by the cached cable type and, below, by the speed, both 0 to 2. mendFlag must have run
// on the value before it is used as an index.
const int kCableTexts[] = {292, 293, 294};
const int kSpeedTexts[] = {296, 297, 298};

// Puts an out-of-range cached value right, in the cache and the flag.
void mendFlag(int& cached, int flag, int highest, int fallback) {
    // Values from 0 to highest stay as they are. For the cable, with highest 2 and fallback 2, a
    // stored 3 or -1 becomes 2 in both places.
    if (cached >= 0 && cached <= highest) return;
    cached = fallback;
    SetGSETUP_FLAG(flag, fallback);
}

KitPrompt* linePrompt(short top, short left, const char* text) {
    auto* p = new KitPrompt(KitRect(left, top, 310, static_cast<short>(top + 18)), text, 0,
                            KitThing::BorderNone | KitPrompt::StyleLeftAligned | KitPrompt::StyleCopyText);
    p->SetFont(KitTextThing::GetBoldFont());
    return p;
}

// The button draws the toolbar face itself; the picture goes on it.
KitBitmapButton* toolbarButton(unsigned short id, KitBitmap* picture, const char* usageName) {
    // The size is the same for every button; the position is left at 0, 0 because the button has
    // no parent until AddUI hands it to the toolbar.
    KitRect r(0, 0, 42, 30);
    auto* b = new KitBitmapButton(r, picture, id, 0x8000, KitBitmapButton::TypeToolbarButton, 0);
    b->SetAnalyticsMessage(usageName);
    return b;
}

// Menus in screen order, reversed into table order as the menus read them.
struct Entry {
    unsigned short message;
    unsigned short id;  // 0: separator
};

// A deque leaves its existing elements in place on push_back, so the data() pointers handed out by
// keepTable stay valid as more tables are added. Nothing removes a table.
std::deque<std::vector<KitMenuDescriptionML>>& menuTables() {
    static std::deque<std::vector<KitMenuDescriptionML>> all;
    return all;
}

KitMenuDescriptionML* keepTable(std::vector<KitMenuDescriptionML> t) {
    // The all-zero entry closes the table. It has to be added before data() is taken, because
    // push_back may move a vector's storage.
    t.push_back({nullptr, 0, 0, nullptr});
    menuTables().push_back(std::move(t));
    return menuTables().back().data();
}

KitMenuDescriptionML* submenu(const std::vector<Entry>& entries) {
    std::vector<KitMenuDescriptionML> t;
    // Walks backwards to turn screen order into table order: Transmit, Receive, separator, OS
    // update are stored as OS update, separator, Receive, Transmit. An id of 0 yields the
    // separator entry, whatever its message number.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->id)
            t.push_back({nullptr, it->message, KitMenuIdStyle(it->id, 0x8000), nullptr});
        else
            t.push_back({nullptr, 0xFFFFFFFF, KitMenuIdStyle(0, 0x0100), nullptr});
    }
    return keepTable(std::move(t));
}

KitMenuDescriptionML* linkMenu() {
    // The static initialiser runs on the first call only; later calls return the same table. The
    // submenus come first because the bar's entries point to them.
    static KitMenuDescriptionML* menu = [] {
        KitMenuDescriptionML* exam = submenu({{3196, LinkCmdEnterExam}, {3197, LinkCmdUnlockExam}, {3199, LinkCmdExamHelp}});
        KitMenuDescriptionML* setup = submenu({{940, LinkCmdSetup}});
        KitMenuDescriptionML* link =
            submenu({{924, LinkCmdTransmit}, {927, LinkCmdReceive}, {0, 0}, {950, LinkCmdOSUpdate}});
        // Bar order Exam, Setup, Link; the table holds them reversed.
        return keepTable({{nullptr, 939, KitMenuIdStyle(0, 0x8000), link},
                          {nullptr, 58, KitMenuIdStyle(0, 0x8000), setup},
                          {nullptr, 3195, KitMenuIdStyle(0, 0x8000), exam}});
    }();
    return menu;
}

} // namespace

// ---------------------------------------------------------------- status bar

LinkAplStatusBar::LinkAplStatusBar() { AddTextField(260, 1, GetLang(923)); }

void LinkAplStatusBar::UpdateStatus() { SetTextField(1, GetLang(923)); }

// -------------------------------------------------------------------- window

LinkMainModule::LinkMainModule(const KitRect& rect, QDMainFrame* frame)
    : QDModuleWindow(rect, nullptr, nullptr, frame) {
    // The buttons are only created here. They have no parent until AddUI places them, which is
    // what AddUI and the destructor test for.
    transmitButton = toolbarButton(LinkCmdTransmit, &gbLinkTransmit, "LinkTxUnit");
    receiveButton = toolbarButton(LinkCmdReceive, &gbLinkReceive, "LinkRxUnit");
    variableButton = toolbarButton(LinkCmdVariableManager, &gbLinkVariableManager, "SetupValMan");
    if (GetGSETUP_FLAG(kFlagCapture) > 1) SetGSETUP_FLAG(kFlagCapture, 0);
    // Fills the cache that GetCableSelectText works from; without it the texts would come from the
    // members' initial zeros.
    ReadFlags();
    char *heading, *cable, *speedText, *wakeupText;
    GetCableSelectText(&heading, &cable, &speedText, &wakeupText);
    // The lines stand 20 apart and are 18 high, which leaves a gap of 2. The three settings are
    // indented by 16 more than the heading.
    headingPrompt = linePrompt(74, 4, heading);
    cablePrompt = linePrompt(94, 20, cable);
    speedPrompt = linePrompt(114, 20, speedText);
    wakeupPrompt = linePrompt(134, 20, wakeupText);
    for (KitPrompt* p : {headingPrompt, cablePrompt, speedPrompt, wakeupPrompt}) Add(p, 0);
    shownHeading = heading;
    shownCable = cable;
}

LinkMainModule::~LinkMainModule() {
    // Buttons that never reached the toolbar strip are still ours.
    for (KitBitmapButton* b : {transmitButton, receiveButton, variableButton})
        if (b && !b->parent) delete b;
}

void LinkMainModule::ReadFlags() {
    cableType = GetGSETUP_FLAG(kFlagCable);
    speed = GetGSETUP_FLAG(kFlagSpeed);
    wakeup = GetGSETUP_FLAG(kFlagWakeup);
}

void LinkMainModule::GetCableSelectText(char** heading, char** cable, char** speedText, char** wakeupText) {
    // The three repairs come before any lookup, since the cached values index the text arrays.
    mendFlag(cableType, kFlagCable, 2, kCableUsb);
    mendFlag(speed, kFlagSpeed, 2, 2);
    mendFlag(wakeup, kFlagWakeup, 1, 1);
    if (heading) *heading = const_cast<char*>(GetLang(938));
    if (cable) *cable = const_cast<char*>(GetLang(kCableTexts[cableType]));
    // A USB cable (2) has no speed line and a serial one (1) has no wake-up line; type 0 has both.
    // For example, a stored type of 7 is mended to 2, so the cable text is 294 and the speed line
    // is null.
    if (speedText) *speedText = cableType == kCableUsb ? nullptr : const_cast<char*>(GetLang(kSpeedTexts[speed]));
    if (wakeupText)
        *wakeupText = cableType == kCableSerial ? nullptr : const_cast<char*>(GetLang(wakeup ? 936 : 937));
}

void LinkMainModule::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    // Read again on each draw, because the set-up dialog may have changed the flags since the
    // constructor or the last draw.
    ReadFlags();
    scr->Invalidate(fullRect);
    scr->BeginDraw(this);
    DrawFrame(1);
    char *heading, *cable, *speedText, *wakeupText;
    GetCableSelectText(&heading, &cable, &speedText, &wakeupText);
    // Compares pointers, not letters: the heading is set again only when GetLang returns another
    // string. The other three lines are set on every draw.
    if (heading != shownHeading) {
        headingPrompt->DataSet(heading);
        shownHeading = heading;
    }
    cablePrompt->DataSet(cable);
    speedPrompt->DataSet(speedText);
    wakeupPrompt->DataSet(wakeupText);
    shownCable = cable;
    DrawChildren();
    scr->EndDraw();
    systemHooks().CalcBusyDispOFF();
}

KitStatusBar* LinkMainModule::CreateStatusBar() { return new LinkAplStatusBar(); }

void LinkMainModule::AddUI() {
    // The cast gives null when there is no UI window or it is not a QDWindow; the buttons then
    // stay with this module and its destructor deletes them.
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar) return;
    // The parent test makes a repeated call harmless, since a button already in a toolbar is
    // skipped.
    for (KitBitmapButton* b : {transmitButton, receiveButton, variableButton})
        if (b && !b->parent) toolbar->AddToolbarButton(b, 0);
}

KitMenuDescriptionML* LinkMainModule::GetMenuDescriptionML() { return linkMenu(); }

void LinkMainModule::RunExamCommand(unsigned short command) {
    auto ask = [](QDDialog* dialog) {
        // The handle lives only for this call, so one dialog is finished before the next is
        // created.
        SmartKitWindow handle(dialog);
        return handle.DoModal();
    };
    switch (command) {
    case LinkCmdEnterExam:
        // Both dialogs must be closed with OK, in this order; any other answer ends the command
        // without a message.
        if (ask(new ExamPopup(2, 0, GetLang(3203), GetLang(3204), 0)) != kOk) return;
        if (ask(new ExamPopupWarning(3, 0, GetLang(3203), GetLang(3206), 0)) != kOk) return;
        ShowFeatureIsQDOnlyDialog();
        return;
    case LinkCmdUnlockExam:
        if (ask(new ExamPopup(2, 0, GetLang(3218), GetLang(3219), 0)) != kOk) return;
        ShowFeatureIsQDOnlyDialog();
        return;
    case LinkCmdExamHelp:
        // The answer is not looked at, as the help leads to no further step.
        ask(new ExamPopup(3, 0, GetLang(3200), GetLang(3201), 1));
        return;
    default:
        return;
    }
}

unsigned short LinkMainModule::Message(const KitMessage& m) {
    if (m.type == MsgShow) {
        // Cleared before the base class sees the message, so code that runs during the first show
        // already finds it false.
        firstShow = false;
        return QDModuleWindow::Message(m);
    }
    switch (m.type) {
    case SignalType(LinkCmdRedraw):
        Draw();
        return 0;
    case SignalType(LinkCmdSetup):
        // Draw follows the dialog to bring the lines up to date, whether or not anything was
        // changed.
        RunSetupDialog(kCommunicationSetup);
        Draw();
        return 0;
    case SignalType(LinkCmdTransmit):
    case SignalType(LinkCmdReceive):
    case SignalType(LinkCmdReceive2):
    case SignalType(LinkCmdOSUpdate):
        ShowFeatureIsQDOnlyDialog();
        return 0;
    case SignalType(LinkCmdNothing):
        return 0;
    case SignalType(LinkCmdEnterExam):
        RunExamCommand(LinkCmdEnterExam);
        return 0;
    case SignalType(LinkCmdUnlockExam):
        RunExamCommand(LinkCmdUnlockExam);
        return 0;
    case SignalType(LinkCmdExamHelp):
        RunExamCommand(LinkCmdExamHelp);
        return 0;
    default:
        // Everything without a case above ends here, including the command of the variable manager
        // button.
        return QDModuleWindow::Message(m);
    }
}

// --------------------------------------------------------------------- frame

LinkAPPFrame::LinkAPPFrame(const KitRect& rect) : AppFrame(rect, 16) {
    module = new LinkMainModule(QDMainFrame::FullAppRectangle(), this);
    SetTopWindow(module, true);
    // The one module serves as both the top and the base window of the frame.
    SetBaseWindow(module);
}
