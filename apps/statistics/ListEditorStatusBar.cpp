/*
 * Keeps three text fields in step with the set-up flags and turns a touch on the angle or mode
 * field into a change of the setting itself. The new mode goes through the CAS first and is posted
 * as a system change; UpdateStatus then takes the texts from the flags, not from the value that
 * was asked for.
 */
#include "apps/statistics/ListEditorStatusBar.h"

#include "cas/kernel/Modes.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/kit/KitSignal.h"

namespace {


}  // namespace

ListEditorStatusBar::ListEditorStatusBar() {
    AddTextField(50, FieldAngle, "");
    AddTextField(60, FieldAuto, "");
    AddTextField(90, FieldMode, "");
}

const char* ListEditorStatusBar::FieldText(unsigned short field) {
    KitPrompt* p = GetPrompt(field);
    if (!p) return nullptr;
    return p->GetText() ? p->GetText() : "";
}

void ListEditorStatusBar::UpdateStatus() {
    const int angle = GetGSETUP_FLAG(GSETUP_ANGLE);
    SetTextField(FieldAngle, GetLangText(angle == 0 ? 67 : angle == 1 ? 68 : angle == 2 ? 1526 : 67));
    SetTextField(FieldAuto, GetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO) == 0 ? GetLangText(114) : "");
    SetTextField(FieldMode, GetLangText(GetGSETUP_FLAG(GSETUP_DECIMAL) == 0 ? 69 : 70));
    KitScreen* scr = Screen();
    // The texts are already set by now, so a hidden or detached bar misses only the painting.
    if (!scr || !IsVisible()) return;
    scr->Invalidate(fullRect);
    scr->BeginDraw(this);
    Draw();
    scr->EndDraw();
}

unsigned short ListEditorStatusBar::Message(const KitMessage& m) {
    if (m.type == SignalType(FieldAngle)) {
        // Degrees, then grads, then radians.
        const int a = GetGSETUP_FLAG(GSETUP_ANGLE);
        // Steps 0 to 2, 2 to 1 and 1 to 0; other values are handed back unchanged.
        alg_set_angle_mode(a == 0 ? 2 : a == 1 ? 0 : a == 2 ? 1 : a);
        alg_update_system_angles_from_mode();
    } else if (m.type == SignalType(FieldMode)) {
        const int mode = GetGSETUP_FLAG(GSETUP_DECIMAL);
        alg_set_calc_mode(mode == 0 ? 1 : mode == 1 ? 0 : mode);
    } else {
        return KitButtonStatusBar::Message(m);
    }
    PushSysChangedMessage(1911);
    UpdateStatus();
    return 0;
}
