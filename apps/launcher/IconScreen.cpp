/*
 * Runs the launcher's top screen and starts it. KitAppInitialize_ICONMENU asks the first-start
 * questions when their flag is set, then builds an IconScreen, whose constructor adds the MENU
 * prompt and the MenuIcons grid. Message turns a press on the prompt into a KitMenu popup; a
 * choice there comes back as a signal to PopupCommand, which closes the popup before it runs the
 * command. Swipe ends and rotation requests go on to the grid's page window. The redraw and
 * restart flags shared with the grid live in LauncherState.
 */
#include "apps/launcher/IconScreen.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "apps/launcher/AppStartFunctions.h"
#include "apps/launcher/IconPageWindow.h"
#include "apps/launcher/LauncherState.h"
#include "apps/launcher/MenuIcons.h"
#include "apps/storage/BackupRestore.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/system/OSVersionDetailPopup.h"
#include "apps/system/dialogs/StartupPopups.h"
#include "core/storage/cFile.h"
#include "numbers/Primitives.h"
#include "numbers/QDStringFunctions.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/OsHooks.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMenu.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace {

// Compared with the message type, whereas kEscape is compared with the key data of a MsgKeyDown.
constexpr unsigned short kMenuKey = 41;
constexpr unsigned short kEscape = 27;
constexpr uint32_t kUntitled = 0xFFFFFFFF;

// In table order (the reverse of the display order).
KitMenuDescriptionML gLauncherMenu[] = {
    {nullptr, 496, KitMenuIdStyle(314, 0x8000), nullptr},
    {nullptr, kUntitled, KitMenuIdStyle(0, 0x0100), nullptr},
    {nullptr, 987, KitMenuIdStyle(312, 0x8000), nullptr},
    {nullptr, kUntitled, KitMenuIdStyle(0, 0x0100), nullptr},
    {nullptr, 1076, KitMenuIdStyle(317, 0x8000), nullptr},
    {nullptr, 143, KitMenuIdStyle(316, 0x8000), nullptr},
    {nullptr, 137, KitMenuIdStyle(315, 0x8000), nullptr},
    {nullptr, 0, 0, nullptr},
};

// The bounds are inclusive and start at the prompt's own corner (11, 7), so moving the prompt in
// the constructor means changing this test too: x = 70 still hits, x = 71 does not.
bool inMenuPrompt(KitPoint p) { return p.x >= 11 && p.x <= 70 && p.y >= 7 && p.y <= 21; }

} // namespace

IconScreen::IconScreen(const KitRect& r) : KitWindow(r, BorderNone) {
    style |= 0x8000;
    status |= 516;
    // On a mismatch neither the prompt nor the grid is built. The grid then stays null, which is
    // why Message tests it before each use.
    osMismatch = !CheckOS();
    if (!osMismatch) {
        firstFocus = true;
        KitColor colour(0x0000, 0xFFFF);
        auto* prompt = new KitPrompt(11, 7, GetLang(2732), 0, 0x6041, &basic_font, &colour, nullptr, 1, 0xE71C);
        Add(prompt, 0);
        // The grid starts 34 rows down to leave the title strip free. The MsgParentResized case
        // repeats this offset, and the two must stay equal.
        KitRect gridRect = clientRect;
        gridRect.top = static_cast<short>(gridRect.top + 34);
        grid = new MenuIcons(gridRect);
        grid->id = 10;
        grid->status |= 8 | 64;
        Add(grid, 0);
    }
    serviceState = 0;
}

void IconScreen::AddPopupMenu() {
    KitScreen* scr = Screen();
    KitPresentationManager* pm = Presentation();
    if (!pm)
        return;
    if (scr)
        scr->BeginDraw(this);
    launcherState().need_redraw = 1;
    // The menu is kept until RemovePopupMenu deletes it, so opening it again while it exists
    // reuses the same object.
    if (!popup) {
        popup = new KitMenu(gLauncherMenu, 0, 0);
        popup->SetOwner(this);
    }
    popup->Popup(static_cast<short>(fullRect.left + 2), static_cast<short>(fullRect.top + 32));
    if (scr)
        scr->EndDraw();
}

void IconScreen::RemovePopupMenu() {
    if (!popup)
        return;
    launcherState().need_redraw = 2;
    // The menu is taken out of its parent before the delete, so that the parent keeps no pointer
    // to freed memory. Setting popup to null afterwards makes a second call return at once.
    if (popup->parent)
        popup->parent->Remove(popup, 1);
    delete popup;
    popup = nullptr;
    Redraw();
}

void IconScreen::ConvertPath(char* path) {
    // The name is copied out first because path is both source and target. The sizes fit exactly:
    // 7 characters of prefix, up to 258 of name and the closing zero make 266. An empty name gives
    // the drive alone, without a trailing backslash.
    char name[259];
    std::strncpy(name, path, 258);
    // strncpy writes no terminator when the name has 258 characters or more.
    name[258] = 0;
    if (name[0])
        std::snprintf(path, 266, "\\\\fls0\\%s", name);
    else
        std::strcpy(path, "\\\\fls0");
}

void IconScreen::AdvanceServiceToggle(unsigned short id) {
#ifndef NDEBUG
    // Debug builds only: Version, Touch Panel Alignment, Version, Touch
    // Panel Alignment switches the number back end.
    static const unsigned short sequence[4] = {314, 312, 314, 312};
    // Counts how many ids of the sequence have come in a row. A wrong id drops the count to 0, but
    // a wrong 314 counts as a new start: 314, 312, 314, 314 leaves it at 1.
    serviceState = id == sequence[serviceState] ? serviceState + 1 : (id == sequence[0] ? 1 : 0);
    if (serviceState == 4) {
        serviceState = 0;
        alg_set_obcd_mode(!alg_get_obcd_mode());
        KitMessageWindow box("Mode change", nullptr, alg_get_obcd_mode() ? "emulator mode" : "long double mode", 0x22,
                             0, nullptr, 0, MessageWindowPlain);
        box.Execute();
    }
#else
    (void)id;
#endif
}

void IconScreen::OpenBackup() {
    QDString file(GetLastFileName()), folder(GetLastFolderPath());
    auto* dialog = new FlashFileDialog(&file, &folder, 7, 143, 3, this);
    const unsigned short chosen = dialog->Execute();
    // A dialog that ran is gone with its run; one that could not be built
    // never ran.
    if (chosen == 0xFFFF) delete dialog;
    if (chosen != 1002) return;
    // The popup gets a pointer to kind, so kind must outlive it. The inner block ends the popup
    // before the restore starts.
    int kind = 201;
    {
        SmartKitWindow ask(new SelectTypePopup(&kind, GetLangText(143), 1));
        if (ask.DoModal() != 1002) return;
    }
    if (LowBatCheckWin()) return;
    char path[266];
    // The precision cuts the folder to the 258 characters ConvertPath keeps, and the buffer has
    // the 266 bytes it needs.
    std::snprintf(path, sizeof path, "%.258s", folder.Text());
    ConvertPath(path);
    const int r = BackupRestore(kind).RestoreVQD(path, file.Text(), GetLangText(143), GetLangText(142), this);
    // 1 has a message of its own and any other nonzero result goes to ErrWin as an error number.
    // The folder and file are remembered only after a result of 0.
    if (r == 1) {
        ErrorWindow(GetLangText(907), GetLangText(376), true);
    } else if (r != 0) {
        ErrWin(r, 0);
    } else {
        SetLastFolderPath(folder.Text());
        std::string name = file.Text();
        // The size test must come first: for a name such as "ab", size() - 4 would wrap round and
        // substr would throw. "ab" becomes "ab.vqd", while "ab.vqd" stays as it is.
        if (name.size() < 4 || QD_StringCmpi(name.substr(name.size() - 4).c_str(), ".vqd") != 0) name += ".vqd";
        SetLastFileName(name.c_str());
        KitMessageWindow done(GetLangText(907), nullptr, GetLangText(120), 0x22, 0, nullptr, 0, MessageWindowPlain);
        done.Execute();
    }
}

void IconScreen::PopupCommand(unsigned short id) {
    RemovePopupMenu();
    switch (id) {
    case 314:
        RunOSVersionDetailPopup();
        break;
    case 316:
        OpenBackup();
        break;
    case 312:
    case 315:
    case 317:
    case 300:
    case 301:
    case 302:
    case 313:
        ShowFeatureIsQDOnlyDialog();
        break;
    default:
        break;
    }
    // Called for every id, also those without a command, so that an id outside the sequence breaks
    // it.
    AdvanceServiceToggle(id);
}

unsigned short IconScreen::Message(const KitMessage& m) {
    KitPresentationManager* pm = Presentation();
    switch (m.type) {
    case MsgPointerDown:
    case kLauncherPenDownEcho:
        if (osMismatch)
            return 0;
        if (inMenuPrompt(m.point)) {
            if (pm) {
                focused = pm->GetSafeCurrentThing();
                if (focused)
                    KillFocus(focused);
            }
            AddPopupMenu();
            return 0;
        }
        if (popup && popup->parent) {
            RemovePopupMenu();
            // The echo stops here, because the grid goes on with its own pen down after sending
            // it. A direct pen down continues to KitWindow.
            if (m.type == kLauncherPenDownEcho)
                return 0;
        }
        break;
    case kMenuKey:
        AddPopupMenu();
        return 0;
    case kLauncherRemovePopup:
        RemovePopupMenu();
        return 0;
    case MsgPointerUp:
        // During a swipe the release goes straight to the page window, so the gesture can end
        // there even when the screen is the one that gets the message.
        if (launcherState().swaipping && grid && grid->PageWindow())
            return grid->PageWindow()->Message(m);
        break;
    case kLauncherRotationRequest:
        if (grid && grid->PageWindow())
            return grid->PageWindow()->Message(m);
        return 0;
    case MsgGainFocus:
        // Only the first gain of focus is redirected to the grid; later ones take the normal path.
        // The flag is cleared before the focus moves, so a gain of focus caused by the move is not
        // redirected again.
        if (firstFocus && grid) {
            firstFocus = false;
            if (pm)
                if (KitThing* f = pm->GetSafeCurrentThing())
                    KillFocus(f);
            if (pm)
                pm->MoveFocusTree(grid);
            return 0;
        }
        break;
    case MsgParentResized: {
        KitRect whole(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), static_cast<short>(KIT_VIRTUAL_YSIZE - 1));
        Resize(whole);
        if (grid) {
            KitRect g = clientRect;
            g.top = static_cast<short>(g.top + 34);
            grid->Resize(g);
        }
        return 0;
    }
    case MsgKeyDown:
        if (m.data == kEscape) {
            if (grid)
                grid->SaveDispInfo(-1);
            if (pm)
                if (KitThing* f = pm->GetSafeCurrentThing())
                    KillFocus(f);
            RemovePopupMenu();
            return 0;
        }
        break;
    default: {
        unsigned short id = 0, signal = 0;
        // Only signal 8 with an id from 300 to 317 is a menu command; the popup's own entries use
        // 312 and 314 to 317. Other messages fall through to KitWindow.
        if (SeparateSignal(static_cast<short>(m.type), id, signal) && signal == 8 && id >= 300 && id <= 317) {
            PopupCommand(id);
            return 0;
        }
        break;
    }
    }
    return KitWindow::Message(m);
}

void IconScreen::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible())
        return;
    scr->BeginDraw(this);
    // The strip pattern is painted before the children, since the MENU prompt lies on it and would
    // otherwise be covered.
    scr->MenubarPatternBkQD(this, KitRect(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), 27));
    DrawChildren();
    scr->UpdateBatteryDisplay(0);
    scr->EndDraw();
    LauncherState& s = launcherState();
    if (s.main_menu_rotate_flag) {
        s.main_menu_rotate_flag = 0;
        scr->EndDraw();
    }
}

namespace {

// The first start's questions over a blank screen; the icons are built
// afterwards, so that their names come in the language chosen. Cut short
// by the program's end or a restart, they are asked at the next start.
void RunFirstStartScreens(KitPresentationManager* pm, const KitRect& whole) {
    auto* before = new IconScreenBefore(whole);
    pm->Add(before, 1);
    CalcBusyDispOFF();
    // The caller's IconMenuInfo_CheckAndClear has already cleared the flag, so an unfinished run
    // has to set it again. This must happen before the save below.
    if (!RunStartupSequence())
        IconMenuInfo_Set(kIconMenuInfoFirstStart);
    else if (auto answered = calculatorHooks().firstStartAnswered)
        answered();
    SaveSystemDataToFlash(2);
    pm->Destroy(before);
}

} // namespace

void KitAppInitialize_ICONMENU(KitPresentationManager* pm) {
    if (!pm)
        return;
    if (!CheckOS())
        SetGSETUP_FLAG(49, 0);
    const KitRect whole(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), static_cast<short>(KIT_VIRTUAL_YSIZE - 1));
    if (IconMenuInfo_CheckAndClear(kIconMenuInfoFirstStart))
        RunFirstStartScreens(pm, whole);
    // The device's heap-error and battery screens never apply here: the
    // kernel's heap information and battery checks answer 0.
    cFile_StartDisk();
    auto* screen = new IconScreen(whole);
    // restart_flag is read after the constructor on purpose: MenuIcons clears it and sets it again
    // if its layout calls for a restart. In that case the screen is added with 0 instead of 1.
    pm->Add(screen, launcherState().restart_flag ? 0 : 1);
}
