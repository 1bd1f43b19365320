/*
 * Builds the popups that confirm and report an erase, and carries the erase out. OK in ResetPopup
 * opens a warning; if that is confirmed, RunInitializingPopup shows the working popup, does the
 * mode's work and takes the popup down before it returns. The radio choice becomes the warning's
 * kind and the working mode under the same number, so the two numberings must stay in step. The
 * popups keep little state: a pending flag that stops the work from running twice, and a flag of
 * the caller's that tells whether main memory was cleared.
 */
#include "apps/system/sysapp/ResetPopups.h"

#include <string>

#include "apps/shared/PersonalSettings.h"
#include "apps/storage/StorageManager.h"
#include "apps/storage/StorageReset.h"
#include "apps/system/EZettelMemoryList.h"
#include "apps/system/LauncherHooks.h"
#include "apps/system/dialogs/PopupParts.h"
#include "apps/system/dialogs/StartupPopups.h"
#include "apps/system/dialogs/SystemPopupArt.h"
#include "core/storage/SystemServices.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "runtime/McsAreaClear.h"
#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/SmartKitWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace reset_popups {

// The answer that counts as consent. The confirming buttons below are added with this same id
// 1002, the refusing ones with 1003.
constexpr unsigned short kResetOk = 1002;

unsigned short runResetModal(KitWindow* w) {
    SmartKitWindow handle(w);
    return handle.DoModal();
}

// Both offsets are measured from the top of c, so bottom is not a height. With c.top at 50,
// rowRect(c, 20, 80) runs from 70 to 130. Four pixels stay free on either side.
KitRect rowRect(const KitRect& c, int top, int bottom) {
    return KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + top), static_cast<short>(c.right - 4),
                   static_cast<short>(c.top + bottom));
}

struct Mode {
    int title, text;
};
// Indexed by the working mode, so the order of the rows is fixed. Mode 5 has texts here but no
// work in DoWork.
constexpr Mode kModes[8] = {{499, 500}, {497, 498}, {497, 498}, {497, 498},
                            {497, 498}, {985, 979}, {499, 500}, {497, 498}};

// A mode outside 0 to 7 gets an empty title instead of a read past the table; the constructor
// below leaves out the body text for the same range.
const char* modeTitle(int mode) { return mode >= 0 && mode <= 7 ? GetLangText(kModes[mode].title) : ""; }

// The flags are reset after either kind of clearing; done earlier, they could be read again from
// the old memory.
void clearMainMemory(bool toLauncher) {
    if (toLauncher) Glib_McsAreaClearAndGotoICONMENU();
    else Glib_ClearMcsAreaAndSave();
    // The kept values of "@REV3" are read again from the new memory.
    ResetModeFlags();
}

// Works on a list of its own, so a list that a page already holds does not learn of the deletion
// here. SystemAppFrame::RunReset refreshes its page afterwards.
void deleteDocuments() {
    eZet list(false);
    list.DelAll();
}

} // namespace reset_popups

using namespace reset_popups;

// --------------------------------------------------------------------- choice

ResetPopup::ResetPopup(int, int, bool* clearedFlag) : QDDialog(1, 0, GetLangText(497), nullptr, 0, KeypadLeave), cleared(clearedFlag) {
    // Set to false first, so a caller that sees the dialog cancelled reads a definite answer. The
    // pointer may be null.
    if (cleared) *cleared = false;
    const KitRect& c = clientRect;
    popup::AddText(this, rowRect(c, 20, 80), GetLangText(993), 1089);
    // In the order of the ids from VariablesId on: the third text, 2329, belongs to id 202. The
    // rows stand 30 pixels apart, so the last one starts 170 below the client top.
    const int texts[4] = {464, 465, 2329, 2330};
    for (int i = 0; i < 4; ++i) {
        radios[i] = new KitRadioButton(static_cast<short>(c.left + 20), static_cast<short>(c.top + 80 + 30 * i),
                                       GetLangText(texts[i]), static_cast<unsigned short>(VariablesId + i), 0x8000);
        Add(radios[i], 0);
    }
    // One choice is set from the start. Message tests only the first two buttons and takes
    // anything else as the last two.
    radios[0]->SetSelected(1);
    popup::AddButton(this, popup::Place::Left, 1021, 1002);
    popup::AddButton(this, popup::Place::Right, 94, 1003);
}

unsigned short ResetPopup::Message(const KitMessage& m) {
    // The battery is checked only for the OK signal, because the test on the left fails first for
    // other messages. With a non-zero answer nothing is erased and the message goes to the base
    // class.
    if (m.type == SignalType(1002) && LowBatCheckWin() == 0) {
        if (radios[0]->IsSelected()) {
            if (runResetModal(new InitWarningPopup(1)) == kResetOk) {
                // Shown while it works and taken down after: the launcher
                // request that ends the work need not reach it.
                RunInitializingPopup(1);
                // OK reaches the base class even when the warning was refused, so the dialog's
                // result alone does not show that memory was cleared; this flag does.
                if (cleared) *cleared = true;
            }
        } else if (radios[1]->IsSelected()) {
            // The battery is checked again because the warning may have stood open for a while
            // since the first check.
            if (runResetModal(new InitWarningPopup(2)) == kResetOk && LowBatCheckWin() == 0) {
                RunInitializingPopup(2);
                runResetModal(new FinishResetPopup(497));
            }
        } else {
            // Returning here keeps OK from the base class, so this choice does not end the dialog
            // through it.
            ShowFeatureIsQDOnlyDialog();
            return 0;
        }
    }
    return QDDialog::Message(m);
}

// -------------------------------------------------------------------- warning

InitWarningPopup::InitWarningPopup(int kind) : QDDialog(IsSideway() ? 1 : 2, 0, GetLangText(450), nullptr, 0, KeypadLeave) {
    const KitRect& c = clientRect;
    const bool sideways = IsSideway() != 0;
    Add(new KitPrompt(rowRect(c, 20, 50), GetLangText(450), 0, 24705), 0);
    // Kinds 0 and 6 have texts of their own. The others share one layout, in which only the line
    // naming what goes differs.
    if (kind == 0) {
        popup::AddText(this, rowRect(c, 90, 150), GetLangText(2598), 1089);
    } else if (kind == 6) {
        popup::AddText(this, rowRect(c, 70, 134), GetLangText(461), 1089)->SetScrollMode(2);
        popup::AddText(this, rowRect(c, 140, 220), GetLangText(1413), 1089)->SetScrollMode(2);
    } else {
        // Used for kinds without a line of their own below, such as 4.
        int list = 2348;
        if (kind == 1) list = 464;
        if (kind == 2) list = 465;
        if (kind == 3) list = 2329;
        if (kind == 7) list = 474;
        // Sideways, the block moves up by 25 pixels: the text at 90 to 150 stands at 65 to 125.
        const int up = sideways ? 25 : 0;
        popup::AddText(this, rowRect(c, 90 - up, 150 - up), GetLangText(463), 1089);
        // Text 2348 gets 74 pixels of height instead of 60, by starting higher; the lower edge is
        // the same for all.
        const int top = list == 2348 ? 146 : 160;
        popup::AddText(this, rowRect(c, top - up, 220 - up), GetLangText(list), 1089);
    }
    popup::AddText(this, sideways ? rowRect(c, 185, 207) : rowRect(c, 220, 280), GetLangText(462), 1089);
    popup::AddButton(this, popup::Place::Left, 93, 1002);
    popup::AddButton(this, popup::Place::Right, 94, 1003);
}

void InitWarningPopup::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    // One pass over the dialog and its sign: the dialog's own pass ends the
    // area to draw, so a sign drawn after it would not reach the screen.
    scr->BeginDraw(this);
    QDDialog::Draw();
    if (IsVisible())
        scr->Bitmap(this, KitPoint(static_cast<short>(clientRect.left + 12), static_cast<short>(clientRect.top + 3)),
                    &gbwarningBitmap, 0, 0);
    scr->EndDraw();
}

// ------------------------------------------------------------------- working

InitializingPopup::InitializingPopup(int workMode)
    : QDDialog(0, 1, modeTitle(workMode), nullptr, 0, KeypadLeave), mode(workMode) {
    SetPlainTitle();
    // Such a popup stays without text, and DoWork does nothing for its mode.
    if (mode < 0 || mode > 7) return;
    char text[96];
    popup::AddText(this,
                   KitRect(static_cast<short>(clientRect.left + 4), static_cast<short>(clientRect.top + 10),
                           static_cast<short>(clientRect.right - 4), static_cast<short>(clientRect.bottom - 10)),
                   popup::WithEllipsis(kModes[mode].text, text, sizeof text));
}

void InitializingPopup::DoWork() {
    // DoWork is reached from the focus message and again from RunInitializingPopup. The flag falls
    // before the work starts, so a focus message arriving during the work cannot start it a second
    // time.
    if (!pending) return;
    pending = false;
    switch (mode) {
    // The two full initializations differ only in the last argument of DeleteAllFlashData, which
    // is 1 for mode 6.
    case 0:
    case 6: {
        QDClearAllData();
        int count = 0;
        DeleteAllFlashData(nullptr, &count, 0, mode == 6 ? 1 : 0);
        InitialLastData();
        LauncherInitIconPage();
        clearMainMemory(false);
        CreateSameConditionAfterInit().CreateSameConditionAfterInit_Main(0);
        return;
    }
    case 1:
        LauncherInitIconPage();
        clearMainMemory(true);
        return;
    case 2:
        deleteDocuments();
        return;
    case 3: {
        int count = 0;
        DeleteAllFlashData(nullptr, &count, 0, 0);
        return;
    }
    // The work of modes 1, 2 and 3 together. Clearing main memory comes last because that call
    // also asks for the launcher.
    case 4: {
        deleteDocuments();
        int count = 0;
        DeleteAllFlashData(nullptr, &count, 0, 0);
        LauncherInitIconPage();
        clearMainMemory(true);
        return;
    }
    // Unlike mode 4, this leaves the flash data and the icon page alone and does not ask for the
    // launcher.
    case 7:
        deleteDocuments();
        clearMainMemory(false);
        return;
    default:
        return;
    }
}

unsigned short InitializingPopup::Message(const KitMessage& m) {
    // The work runs inside the focus message, before the base class sees it.
    if (m.type == MsgGainFocus && pending) DoWork();
    return QDDialog::Message(m);
}

// The popup is created, unlinked and deleted here, so no caller may keep a pointer to it. Without
// a presentation manager nothing is shown, but the work is still done.
void RunInitializingPopup(int mode) {
    auto* popup = new InitializingPopup(mode);
    KitPresentationManager* pm = KitThing::Presentation();
    if (pm) {
        pm->Add(popup, 1);
        pm->MoveFocusTree(popup);
    }
    // Whether or not the focus reached it, the work is done once.
    popup->DoWork();
    // The parent is tested because the popup may never have been added.
    if (pm && popup->parent) pm->Remove(popup, 1);
    delete popup;
}

// ----------------------------------------------------------------------- end

FinishResetPopup::FinishResetPopup(int titleMessage) : QDDialog(0, 1, GetLangText(titleMessage), nullptr, 0, KeypadLeave) {
    Add(new KitPrompt(rowRect(clientRect, 10, 50), GetLangText(120), 0, 24705), 0);
    popup::AddButton(this, popup::Place::Centre, 93, 1002);
}

FinishInitializePopup::FinishInitializePopup(int mode) : QDDialog(3, 0, GetLangText(499), nullptr, 0, KeypadLeave) {
    SetPlainTitle();
    const KitRect& c = clientRect;
    auto* done = new KitPrompt(rowRect(c, 10, 50), GetLangText(501), 0, 24705);
    done->SetFont(KitTextThing::GetBoldFont());
    Add(done, 0);
    // Mode 1 adds a second text far lower down; the other modes show the first text alone, with
    // style 1153 instead of 1089.
    if (mode == 1) {
        popup::AddText(this, rowRect(c, 50, 134), GetLangText(502), 1089);
        popup::AddText(this, rowRect(c, 300, 384), GetLangText(1403), 1089);
    } else {
        popup::AddText(this, rowRect(c, 50, 134), GetLangText(502), 1153);
    }
    popup::AddButton(this, popup::Place::Centre, 93, 1002);
}

void FinishInitializePopup::Draw() {
    if (KitScreen* scr = Screen()) {
        // The picture in the dialog's own pass (see InitWarningPopup::Draw).
        scr->BeginDraw(this);
        QDDialog::Draw();
        // Centres the picture: half of what the screen width leaves over goes to its left.
        const short x = static_cast<short>((KIT_VIRTUAL_XSIZE - gbinit2Bitmap.width) / 2);
        if (IsVisible()) scr->Bitmap(this, KitPoint(x, static_cast<short>(fullRect.top + 10)), &gbinit2Bitmap, 0, 0);
        scr->EndDraw();
    }
    // Outside the test above, so it happens on each draw even when there is no screen.
    Bdisp_set_brightness(7);
}

// Only asks: the left button answers 1002, the right one 1003, and the caller has to act on it.
MemoryManagementPopup::MemoryManagementPopup() : QDDialog(1, 0, GetLangText(985), nullptr, 0, KeypadLeave) {
    popup::AddText(this, rowRect(clientRect, 40, 100), GetLangText(978), 1089);
    popup::AddText(this, rowRect(clientRect, 120, 180), GetLangText(462), 1089);
    popup::AddButton(this, popup::Place::Left, 98, 1002);
    popup::AddButton(this, popup::Place::Right, 99, 1003);
}

// Has no buttons and no moving part, only the title and text that kModes also holds for mode 5.
MemoryManagementProgreeBar::MemoryManagementProgreeBar() : QDDialog(1, 0, GetLangText(985), nullptr, 0, KeypadLeave) {
    char text[64];
    popup::AddText(this, rowRect(clientRect, 40, 100), popup::WithEllipsis(979, text, sizeof text), 1089);
}
