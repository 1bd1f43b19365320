/*
 * Edits the cable, speed and wake-up settings held in flags 47 to 49, and separately offers a
 * confirmed reset of the system. The dialog loads the flags into three lists when built and stores
 * them again in WriteSettings; ShowDefaults only changes the lists.
 */
#include "apps/system/setup/SETupCMMain.h"

#include "apps/graph-app/InitialViewWin3D.h"
#include "apps/graph/ViewWindow.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/ConfirmationWindow.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitComboBox.h"

SETupCMMain::SETupCMMain(int m) : SetupDialog(11, 2), mode(m) {
    AddButtons(true);
    defaultFocusesSet = false;
    const KitRect c = clientRect;
    const short x = static_cast<short>(c.left + 10), right = static_cast<short>(c.right - 10);
    KitPrompt* cableLabel = AddLabel(this, x, static_cast<short>(c.top + 4), 291);
    KitPrompt* speedLabel = AddLabel(this, x, static_cast<short>(c.top + 54), 295);
    KitPrompt* wakeupLabel = AddLabel(this, x, static_cast<short>(c.top + 104), 299);
    // Built from the lowest list upwards, so an open list covers those below it.
    wakeup = AddCombo(this, wakeupLabel, x, right, 88, WakeupId, {141, 140});
    speed = AddCombo(this, speedLabel, x, right, 112, SpeedId, {296, 297, 298});
    cable = AddCombo(this, cableLabel, x, right, 88, CableId, {292, 294});
    SetDataComboBox();
}

void SETupCMMain::SetDataComboBox() {
    const int kind = GetGSETUP_FLAG(47);
    // The list has two entries while the flag uses 0 and 2, so 2 is shown as entry 1 and written
    // back as 2.
    SelectIndex(cable, kind == 2 ? 1 : kind);
    SelectIndex(speed, GetGSETUP_FLAG(48));
    SelectIndex(wakeup, GetGSETUP_FLAG(49) == 1 ? 0 : 1);
}

void SETupCMMain::WriteSettings() {
    const short c = SelectedIndex(cable) < 0 ? 0 : SelectedIndex(cable);
    SetGSETUP_FLAG(47, c == 1 ? 2 : 0);
    SetGSETUP_FLAG(48, SelectedIndex(speed) < 0 ? 0 : SelectedIndex(speed));
    const short w = SelectedIndex(wakeup);
    // Without a selection flag 49 keeps its value, whereas cable and speed fall back to entry 0.
    if (w == 0 || w == 1)
        SetGSETUP_FLAG(49, w == 0 ? 1 : 0);
}

void SETupCMMain::ShowDefaults() {
    SelectIndex(cable, 1);
    SelectIndex(speed, 2);
    SelectIndex(wakeup, 0);
}

int SETupDFwindow() {
    // Both windows must return 1002 before anything is reset; any other answer leaves flags and
    // view windows as they were.
    if (ConfirmationWindow(GetLangText(497), GetLangText(300)) != 1002)
        return 1003;
    if (ErrorWindow(GetLangText(497), GetLangText(301), false) != 1002)
        return 1003;
    Initial_GSYSTEM_FLAG();
    InitialViewWin();
    InitialViewWin3D();
    return 1002;
}
