/*
 * Connects the tutor's window to its worksheet: it builds the menus and toolbar, turns messages
 * into calls on the Arrays instance, and guards the start and the end of a session. A new window
 * starts with blank rows, and a one-tick timer later gives the first line the keys and loads the
 * autosave. Quit saves, destroys the worksheet and puts the setup flags back, but is held while a
 * command is running and finished by FinishHeldQuit. The flags startPending, quitDone and
 * gHeldQuit keep these steps from overlapping.
 */
#include "apps/addins/vexo/VexoModule.h"

#include "apps/addins/vexo/Arrays.h"
#include "apps/addins/vexo/CUserInterface.h"
#include "apps/addins/vexo/VexoToolbarArt.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

constexpr unsigned short kSettingsChanged = 3841;
constexpr unsigned short kKeyboardShown = 3844;
constexpr unsigned short kMathResized = 3848;
constexpr unsigned short kLineChanged = 3849;
// Must stay equal to VexoMessages::Exe, which the row windows send up.
constexpr unsigned short kExe = 2505;

// The module a quit was held for while a command ran.
VexoModule* gHeldQuit = nullptr;

constexpr uint32_t item(unsigned short id) { return KitMenuIdStyle(id, 0x8000); }
constexpr uint32_t kSeparator = KitMenuIdStyle(0, 0x0100);

// Menus are listed from the bottom up and the bar from the right.
KitMenuDescriptionML* vexoMenu() {
    // The tables are static because the caller gets a pointer to them and the bar points at the
    // other menus. Each list ends with an entry whose fields are all null or zero; a separator
    // also has no label but carries its own style.
    static KitMenuDescriptionML file[] = {
        {"Save", 0xFFFFFFFF, item(VexoModule::CmdSave), nullptr},
        {"Open", 0xFFFFFFFF, item(VexoModule::CmdOpen), nullptr},
        {"New", 0xFFFFFFFF, item(VexoModule::CmdNew), nullptr},
        {nullptr, 0, 0, nullptr},
    };
    static KitMenuDescriptionML edit[] = {
        {"Clear All", 0xFFFFFFFF, item(VexoModule::CmdClearAll), nullptr},
        {"Clear a to Z", 0xFFFFFFFF, item(VexoModule::CmdClearVariables), nullptr},
        {nullptr, 0xFFFFFFFF, kSeparator, nullptr},
        {"Delete Zone", 0xFFFFFFFF, item(VexoModule::CmdDeleteZone), nullptr},
        {"Insert Zone", 0xFFFFFFFF, item(VexoModule::CmdInsertZone), nullptr},
        {"Clear Zone", 0xFFFFFFFF, item(VexoModule::CmdClearZone), nullptr},
        {"Duplicate Zone", 0xFFFFFFFF, item(VexoModule::CmdDuplicateZone), nullptr},
        {"New Zone", 0xFFFFFFFF, item(VexoModule::CmdNewZone), nullptr},
        {nullptr, 0xFFFFFFFF, kSeparator, nullptr},
        {"Delete Line", 0xFFFFFFFF, item(VexoModule::CmdDeleteLine), nullptr},
        {"Insert Line", 0xFFFFFFFF, item(VexoModule::CmdInsertLine), nullptr},
        {nullptr, 0xFFFFFFFF, kSeparator, nullptr},
        {"Paste", 0xFFFFFFFF, item(VexoModule::CmdPaste), nullptr},
        {"Copy", 0xFFFFFFFF, item(VexoModule::CmdCopy), nullptr},
        {"Cut", 0xFFFFFFFF, item(VexoModule::CmdCut), nullptr},
        {nullptr, 0, 0, nullptr},
    };
    static KitMenuDescriptionML check[] = {
        {"Clear All Marks", 0xFFFFFFFF, item(VexoModule::CmdClearAllMarks), nullptr},
        {"Clear Marks", 0xFFFFFFFF, item(VexoModule::CmdClearMarks), nullptr},
        {nullptr, 0xFFFFFFFF, kSeparator, nullptr},
        {"All Vs Previous", 0xFFFFFFFF, item(VexoModule::CmdAllVsPrevious), nullptr},
        {"All Vs Top", 0xFFFFFFFF, item(VexoModule::CmdAllVsTop), nullptr},
        {nullptr, 0xFFFFFFFF, kSeparator, nullptr},
        {"Vs Previous", 0xFFFFFFFF, item(VexoModule::CmdVsPrevious), nullptr},
        {"Vs Top", 0xFFFFFFFF, item(VexoModule::CmdVsTop), nullptr},
        {nullptr, 0, 0, nullptr},
    };
    static KitMenuDescriptionML help[] = {
        {"How To Use", 0xFFFFFFFF, item(VexoModule::CmdHelp), nullptr},
        {nullptr, 0, 0, nullptr},
    };
    // Labels of the symbol menu; x, a and b in the condition items are the
    // calculator's two-byte letters.
    static KitMenuDescriptionML symbols[] = {
        {"\xEE\x01", 0xFFFFFFFF, item(2091), nullptr},
        {"\xEE\x04", 0xFFFFFFFF, item(2090), nullptr},
        {"\xEE\x11", 0xFFFFFFFF, item(2089), nullptr},
        {"\xEE\x12", 0xFFFFFFFF, item(2088), nullptr},
        {"\xEE\x13", 0xFFFFFFFF, item(2087), nullptr},
        {"<", 0xFFFFFFFF, item(2086), nullptr},
        {">", 0xFFFFFFFF, item(2085), nullptr},
        {"|\xED\xA1<\xED\xB8<\xED\xA2", 0xFFFFFFFF, item(2084), nullptr},
        {"|\xED\xB8<0", 0xFFFFFFFF, item(2083), nullptr},
        {"|\xED\xB8>0", 0xFFFFFFFF, item(2082), nullptr},
        {"|", 0xFFFFFFFF, item(2081), nullptr},
        {nullptr, 0, 0, nullptr},
    };
    static KitMenuDescriptionML bar[] = {
        {"\xEE\x83", 0xFFFFFFFF, KitMenuIdStyle(0, 0x8000), symbols},
        {"Help", 0xFFFFFFFF, KitMenuIdStyle(0, 0x8000), help},
        {"Check", 0xFFFFFFFF, KitMenuIdStyle(0, 0x8000), check},
        {"Edit", 0xFFFFFFFF, KitMenuIdStyle(0, 0x8000), edit},
        {"File", 0xFFFFFFFF, KitMenuIdStyle(0, 0x8000), file},
        {nullptr, 0, 0, nullptr},
    };
    return bar;
}

} // namespace

// The texts are indexed by distance from CmdSymbolFirst, so their order has to follow the command
// ids upwards, the reverse of the menu's order. An id outside the range gives an empty text.
const char* VexoModule::SymbolText(unsigned short id) {
    static const char* const texts[] = {"|",  "|x>0",     "|x<0",     "|a<x<b",   ">",        "<",
                                        "\xEE\x13", "\xEE\x12", "\xEE\x11", "\xEE\x04", "\xEE\x01"};
    return id >= CmdSymbolFirst && id <= CmdSymbolLast ? texts[id - CmdSymbolFirst] : "";
}

VexoModule::VexoModule(KitRect rect, QDMainFrame* frame, bool restored) : QDModuleWindow(rect, nullptr, nullptr, frame) {
    // Taken before the worksheet is set up, so that the values put back at the end are those from
    // before the tutor ran.
    saveGlobalFlags();
    Arrays* sheet = Arrays::Instance();
    sheet->SetPointerToVexoModule(this);
    // A new window gets two blank rows to show at once. Giving the keys to the first line and
    // loading the autosave are left to the timer message, and startPending tells Quit that this
    // has not happened yet.
    if (!restored) {
        sheet->AddRow(-1);
        sheet->AddRow(-1);
        startPending = true;
        startOneShotTimer(kStartTimer, 1);
        sheet->LayoutObjectsAndRepositionViewport();
    }
}

VexoModule::~VexoModule() {
    // Otherwise FinishHeldQuit would call Quit on a destroyed module.
    if (gHeldQuit == this)
        gHeldQuit = nullptr;
    // A completed Quit has already put the flags back; this covers a window destroyed without one,
    // or after a save that failed.
    if (!quitDone)
        restoreGlobalFlags();
    // The worksheet is shared through a static pointer, so it is destroyed here just when it still
    // belongs to this module.
    if (Arrays::pInstance && Arrays::pInstance->GetModule() == this)
        Arrays::Destroy();
    // The status bar goes with the window.
    CUserInterface::m_pVsTopOrVsPrevPrompt = nullptr;
    CUserInterface::m_pStandardDecimalPrompt = nullptr;
    CUserInterface::m_pComplexFormatPrompt = nullptr;
    CUserInterface::m_pAnglePrompt = nullptr;
}

// Keeps the raw flags for restoring and also translates them into zone modes that count from 1.
// Flag 2 at 0, 1 or 2 gives mode 1, 2 or 3; flag 4 at 1 gives mode 2. Other values fall to mode 1,
// so flag 3 at 0 is saved as 0 while savedMode2 becomes 1.
void VexoModule::saveGlobalFlags() {
    savedFlags[0] = GetGSETUP_FLAG(2);
    savedFlags[1] = GetGSETUP_FLAG(3);
    savedFlags[2] = GetGSETUP_FLAG(4);
    savedMode1 = savedFlags[2] == 1 ? 2 : 1;
    savedMode2 = savedFlags[1] == 2 ? 2 : 1;
    savedMode3 = savedFlags[0] == 2 ? 3 : savedFlags[0] == 1 ? 2 : 1;
}

// The flags exactly as they were: a value outside the zone modes (flag 3
// at 0, say) comes back too, not its nearest mode.
void VexoModule::restoreGlobalFlags() {
    SetGSETUP_FLAG(2, savedFlags[0]);
    SetGSETUP_FLAG(3, savedFlags[1]);
    SetGSETUP_FLAG(4, savedFlags[2]);
}

KitStatusBar* VexoModule::CreateStatusBar() {
    auto* bar = new VexoStatusBar;
    // Points the static fields of CUserInterface at this bar, so later text updates go to the
    // newest one.
    CUserInterface::initialiseStatusBar(bar);
    return bar;
}

void VexoModule::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    // The buttons send the same command ids as the menu items, so New Zone or Vs Top reaches the
    // same case in Message from either place.
    const struct {
        KitBitmap* picture;
        unsigned short id;
        const char* tag;
    } buttons[] = {
        {&gbVexoNewZone, CmdNewZone, "VexoNew"}, {&gbVexoTop, CmdVsTop, "VexoTop"},
        {&gbVexoPrev, CmdVsPrevious, "VexoPrev"}, {&gbVexoAnd, CmdAnd, "VexoAND"},
        {&gbVexoOr, CmdOr, "VexoOR"}, {&gbVexoNoSolution, CmdNoSolution, "VexoNos"},
        {&gbVexoXinR, CmdXinR, "VexoXinR"},
    };
    for (const auto& b : buttons) {
        KitRect r(0, 0, 42, 30);
        auto* button = new KitBitmapButton(r, b.picture, b.id, 0xA000, KitBitmapButton::TypeToolbarButton, 0);
        button->SetAnalyticsMessage(b.tag);
        toolbar->AddToolbarButton(button, 0);
    }
}

KitMenuDescriptionML* VexoModule::GetMenuDescriptionML() { return vexoMenu(); }

void VexoModule::Draw() {
    KitScreen* scr = Screen();
    // Leaves before BeginDraw, so that each BeginDraw here is matched by the EndDraw below.
    if (!IsVisible() || !scr)
        return;
    scr->BeginDraw(this);
    DrawFrame(1);
    DrawChildren();
    scr->EndDraw();
}

void VexoModule::sendMessage(KitThing* thing, unsigned short type) {
    // There may be nothing to receive a cut, copy or paste; the command then does nothing.
    if (!thing)
        return;
    KitMessage m(type, thing, this);
    thing->Message(m);
}

// False just when something outside this window has the keys, such as an open menu. No
// presentation manager or no input thing counts as true, so the start is not put off in those
// cases.
bool VexoModule::keysInWorksheet() {
    KitPresentationManager* pm = Presentation();
    return !pm || !pm->inputThing || IsChild(pm->inputThing);
}

void VexoModule::startOneShotTimer(unsigned short id, int ticks) {
    if (KitMessageQueue* q = MessageQueue())
        q->SetTimer(this, id, ticks, 0);
}

void VexoModule::ClearAllVariables(bool confirm) {
    if (confirm) {
        // The box runs a message loop of its own, in which a quit may arrive. The scope makes Quit
        // see a running command and hold itself until the box is done.
        Arrays::CommandScope scope;
        if (!CUserInterface::confirmBox("Clear All Variables", "Are you sure you want\nto clear all variables?",
                                        Presentation()))
            return;
    }
    // Each single-letter variable of the current folder is removed from
    // main memory directly; no command text is run for it.
    char folder[9] = {};
    // Without the folder's name there is nothing to address, so no variable is removed.
    if (BMCSGetCurrentFolder(folder, nullptr, nullptr) != 0)
        return;
    // Upper and lower case are separate names here, which makes 52 deletions.
    for (const char* letters : {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"})
        for (const char* p = letters; *p; ++p) {
            const char name[2] = {*p, 0};
            BMCSDeleteVariable(folder, name);
        }
}

// Ends in one of three ways: held because a command is running, stopped because the save failed,
// or completed. quitDone is set in the last case alone, so after the other two a later call goes
// through everything again, the save included.
void VexoModule::Quit() {
    if (quitDone)
        return;
    // Until the start has loaded the last worksheet, the one on screen is
    // the blank one made with the window: saved, it would take the last
    // work's place.
    Arrays* sheet = startPending ? nullptr : Arrays::pInstance;
    if (Arrays::CommandRunning()) {
        // Save at once, so nothing is lost, and finish when the command
        // that holds the worksheet is done with it.
        if (sheet)
            sheet->Save_HighLevel("autosave");
        // Remembering the module is enough: FinishHeldQuit calls Quit again from the beginning.
        gHeldQuit = this;
        return;
    }
    KitScreen* scr = Screen();
    if (scr)
        scr->BeginDraw(this);
    int error = 0;
    // A failed save must give a nonzero error, or the worksheet would be destroyed below; 16
    // stands in when lastSaveError is 0. Without a worksheet, or before the start has finished,
    // error stays 0 and the quit completes unsaved.
    if (sheet && !sheet->Save_HighLevel("autosave"))
        error = sheet->lastSaveError ? sheet->lastSaveError : 16;
    if (error) {
        // Main memory full: the worksheet stays, and the quit code makes
        // the system show why the application cannot be left as it is
        // (the user may free memory and leave again).
        SetQuitCode(error);
    } else {
        // Set first, so that a repeated Quit returns at once and the destructor does not restore
        // the flags a second time.
        quitDone = true;
        Arrays::Destroy();
        restoreGlobalFlags();
    }
    if (scr)
        scr->EndDraw();
}

void VexoModule::FinishHeldQuit() {
    VexoModule* held = gHeldQuit;
    // Cleared before the call, because Quit may find another command running and store the module
    // here again; clearing afterwards would lose that.
    gHeldQuit = nullptr;
    if (held)
        held->Quit();
}

// Sorts messages in two stages: fixed types first, then command ids unpacked from the type. A
// result of 0 means the message ends here; what is not recognised goes to the base class.
unsigned short VexoModule::Message(const KitMessage& m) {
    Arrays* sheet = Arrays::pInstance;
    // Handled before the CommandScope below is opened. Inside it Quit would find a command
    // running, namely this very message, and hold itself.
    if (m.type == MsgQuit) {
        Quit();
        return QDModuleWindow::Message(m);
    }
    if (!sheet)
        return QDModuleWindow::Message(m);
    // A quit that arrives while this message is handled (from inside a box)
    // waits until the handling is over.
    Arrays::CommandScope scope;
    switch (m.type) {
    case MsgTimer:
        if (m.data == kStartTimer) {
            // A menu or window opened before the first tick (an entry
            // tapped at once, or on a loaded machine) keeps the keys and its
            // place in front: the first line takes them only from the
            // worksheet, so the start waits until they are back.
            if (!keysInWorksheet()) {
                // The timer fires once, so it has to be set again for each further try.
                startOneShotTimer(kStartTimer, 1);
                return 0;
            }
            // From here on a quit saves the worksheet.
            startPending = false;
            sheet->GiveInputFocusToRowZeroMathsObject();
            sheet->Load_HighLevel("autosave");
            if (KitScreen* scr = Screen())
                scr->EndDraw();
        }
        return 0;
    case kSettingsChanged:
        return 0;
    case MsgFocusLeaving:
        // The worksheet hears of the focus change before the base class handles it.
        sheet->VexoModuleLosingFocus(m.target);
        return QDModuleWindow::Message(m);
    case MsgFocusArriving:
        sheet->VexoModuleGainingFocus();
        return QDModuleWindow::Message(m);
    case kExe:
        sheet->UserPressedExe();
        return 0;
    case kKeyboardShown:
        sheet->UserPressedKeyboardButton();
        return 0;
    case kMathResized:
        sheet->LayoutObjectsAndRepositionViewport();
        return 0;
    case kLineChanged:
        // Marks from an earlier check say nothing about a line that has since changed, so the zone
        // loses them and is redrawn.
        sheet->ClearAnswersInCurrentZone();
        Redraw();
        return 0;
    default:
        break;
    }
    // A command's type is 128 + 16 * id + 8: for 33272, taking off 128 leaves 33144, whose low
    // four bits are 8 and whose upper part is id 2071. The fixed types have to be caught above,
    // since kMathResized (3848) would pass this test as id 232.
    if (m.type < 128 || ((m.type - 128) & 15) != 8)
        return QDModuleWindow::Message(m);
    const unsigned short id = static_cast<unsigned short>((m.type - 128) >> 4);
    switch (id) {
    case CmdClearMarks: sheet->ClearAnswersInCurrentZone(); Redraw(); return 0;
    case CmdClearAllMarks: sheet->ClearAnswersInAllZones(); Redraw(); return 0;
    // 1 checks against the top line and 2 against the previous one, the same numbers that
    // CUserInterface::CheckText turns into "vTop" and "vPrev".
    case CmdVsTop: sheet->CheckCurrentZone(1); return 0;
    case CmdVsPrevious: sheet->CheckCurrentZone(2); return 0;
    case CmdAllVsTop: sheet->CheckAllZones(1); return 0;
    case CmdAllVsPrevious: sheet->CheckAllZones(2); return 0;
    case CmdNew:
    case CmdClearAll: sheet->ClearAll(true, 2); return 0;
    // A null name is passed for the user's own open and save, where the start and Quit pass
    // "autosave".
    case CmdOpen: sheet->Load_HighLevel(nullptr); return 0;
    case CmdSave: sheet->Save_HighLevel(nullptr); return 0;
    case CmdCut:
    case CmdCopy:
    case CmdPaste:
        // The clipboard commands go to whatever is current in the presentation manager, which then
        // receives an ordinary cut, copy or paste message.
        if (KitPresentationManager* pm = Presentation())
            sendMessage(pm->GetSafeCurrentThing(),
                        id == CmdCut ? MsgCut : id == CmdCopy ? MsgCopy : MsgPaste);
        return 0;
    case CmdInsertLine: sheet->InsertLine(); return 0;
    case CmdDeleteLine: sheet->DeleteLine(); return 0;
    case CmdNewZone: sheet->NewZone(); return 0;
    case CmdClearZone: sheet->ClearZone(); return 0;
    case CmdInsertZone: sheet->InsertZone(); return 0;
    case CmdDeleteZone: sheet->DeleteZone(); return 0;
    case CmdDuplicateZone: sheet->DuplicateZone(); return 0;
    case CmdClearVariables: ClearAllVariables(true); return 0;
    case CmdHelp: {
        Arrays::CommandScope scope;
        CUserInterface::ShowHelpDialog();
        return 0;
    }
    case CmdAnd: sheet->AddTextAtCursor(QDString(" and ")); return 0;
    case CmdOr: sheet->AddTextAtCursor(QDString(" or ")); return 0;
    case CmdNoSolution: sheet->AddTextAtCursor(QDString("No solution")); return 0;
    case CmdXinR: {
        // The letter depends on the zone, so the text is put together here: with x as the first
        // variable it reads "x in R".
        const char text[] = {sheet->GetAlphabeticallyFirstVariableInCurrentZone(), ' ', 'i', 'n', ' ', 'R', 0};
        sheet->AddTextAtCursor(QDString(text));
        return 0;
    }
    case CmdMode1: sheet->ToggleMode1ForCurrentZone(); return 0;
    case CmdMode2: sheet->ToggleMode2ForCurrentZone(); return 0;
    case CmdMode3: sheet->ToggleMode3ForCurrentZone(); return 0;
    // The source is the row window itself, since passUp names the sender, and that tells the
    // worksheet which line is meant.
    case CmdLineGained: sheet->MathObjectGainingFocus(m.source); return 0;
    case CmdLineLost: sheet->MathObjectLosingFocus(m.source); return 0;
    default:
        if (id >= CmdSymbolFirst && id <= CmdSymbolLast) {
            sheet->AddTextAtCursor(QDString(SymbolText(id)));
            return 0;
        }
        return QDModuleWindow::Message(m);
    }
}

QDModuleWindow* CreateVexoModule(const KitRect& rect, QDMainFrame* frame) {
    // Passing false for restored makes the window start with blank rows and load the autosave from
    // its timer.
    return new VexoModule(rect, frame, false);
}
